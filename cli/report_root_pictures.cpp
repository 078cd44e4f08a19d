#include "cli/report_root_pictures.h"

#include "engine/agma_root.h"
#include "engine/iso_root.h"
#include "engine/root_picture.h"
#include "engine/root_tool.h"
#include "engine/run_geometry.h"
#include "engine/tool_refused.h"
#include "kernel/checked.h"

namespace tkz::cli {

namespace {

// The cutters of the run: a shaper the files name for a gear that had cutter data (WXY; an
// external gear is otherwise cut by a rack, so a shaper there was the user's).
Tools toolsOf(const report::ReportData& d, const CurrentGear (&gears)[2], bool agma) {
    const RfFile& rf = *d.rf;
    Tools t;
    for (int g = 1; g <= 2; ++g) {
        const double z0 = agma ? rf.B[g] : rf.A[g];
        const bool flagged = d.toolFlag == g || d.toolFlag == 3;
        if (z0 >= kRackTeeth / 10.0 || !(gears[g - 1].sg > 0 || flagged)) continue;
        t.mode = 1;
        t.z0[g] = z0;
        t.x0[g] = agma ? rf.B[2 + g] : rf.A[2 + g];
        t.rho0[g] = agma ? rf.B[32 + g] : rf.A[62 + g];
    }
    return t;
}

}  // namespace

std::vector<RootPicture> reportRootPictures(const report::Report& r) {
    std::vector<RootPicture> out;
    const report::ReportData& d = r.data;
    if (!d.rf || r.rfLevels == 0) return out;
    const GearPair& pair = d.pair;
    const RunGeometry run = runGeometry(pair);
    const CurrentGear gears[2] = {d.gear(1), d.gear(2)};
    try {
        if (r.rfiOn) {
            const Tools tools = toolsOf(d, gears, false);
            for (int g = 1; g <= 2; ++g) {
                IsoRootInputs in;
                in.pair = &pair;
                in.cur = &gears[g - 1];
                in.gears[0] = &gears[0];
                in.gears[1] = &gears[1];
                in.tools = &tools;
                in.run = &run;
                in.rimRatio[1] = d.rf->A[65];
                in.rimRatio[2] = d.rf->A[66];
                in.AF = d.rf->A[50 + g];
                in.q12 = d.geocar.q[12];
                out.push_back(
                    isoRootPicture(pair, gears[g - 1], isoRootGeometry(in), r.rfiVersion == 18));
            }
        }
        if (r.rfaOn) {
            const Tools tools = toolsOf(d, gears, true);
            for (int g = 1; g <= 2; ++g) {
                out.push_back(agmaRootPicture(pair, gears[g - 1],
                                              agmaRootGeometry(pair, gears[g - 1], tools, run)));
            }
        }
    } catch (const ToolRefused& e) {
        throw CalcError(e.what());
    }
    return out;
}

}  // namespace tkz::cli
