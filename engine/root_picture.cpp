#include "engine/root_picture.h"

#include <cmath>

#include "kernel/angles.h"
#include "kernel/checked.h"
#include "kernel/rounding.h"
#include "model/options.h"

namespace tkz {

namespace {

constexpr int kFilletSteps = 60;
constexpr int kFlankSteps = 30;

// The common part: the tool, the fillet and the flank on the virtual gear of radius tool.rn.
// The flank is the finished one of the load passes, or for the AGMA rating of an internal gear
// the generated one its flank search walks.
RootPicture generatedForm(const GearPair& pair, const CurrentGear& cur, const RootTool& tool,
                          bool agmaFlank) {
    RootPicture pic;
    pic.g = cur.g;
    pic.sg = cur.sg;
    pic.mn = pair.mn;
    const double mn = pair.mn;
    pic.rn = tool.rn * mn;
    pic.pitchAngle = 360.0 / (2.0 * tool.rn);
    pic.rack = tool.rack;
    pic.toolTeeth = tool.z0;
    pic.toolTipRadius = tool.rho * mn;

    // The fillet: the tangent angle ϑ from the bottom of the root (90°) down to the tool's
    // generating pressure angle, where the tip round ends.
    const double end = tool.rack ? pair.alphaN : tool.alphaW0;
    for (int k = 0; k <= kFilletSteps; ++k) {
        const double vartheta = 90.0 - (90.0 - end) * k / kFilletSteps;
        const RootPoint p = rootPoint(cur, tool, vartheta);
        pic.fillet.push_back({p.sF / 2.0 * mn, p.yF * mn});
    }
    const PicturePoint bottom = pic.fillet.front();
    pic.rootRadius = std::hypot(bottom.x, bottom.y);

    // The flank: from the fillet's end to the tip, on the virtual gear (the real tip shifted as
    // the load passes shift the load point).
    const double tipDiameter = cur.Da != 0.0 ? cur.Da : cur.da;
    const double rTip = tool.rn + (tipDiameter - cur.d) / (2.0 * mn);
    pic.tipRadius = rTip * mn;
    const double rb = tool.rn * fcs(pair.alphaN);
    const PicturePoint last = pic.fillet.back();
    double rStart = std::hypot(last.x, last.y) / mn;
    if (rStart < rb) rStart = rb;
    for (int k = 0; k <= kFlankSteps; ++k) {
        const double r = rStart + (rTip - rStart) * k / kFlankSteps;
        if (r < rb) continue;
        if (agmaFlank && r > rb) {
            const AgmaSection p = agmaFlankPoint(pair, cur, tool, r);
            pic.flank.push_back({p.sF / 2.0 * mn, p.yF * mn});
            continue;
        }
        const double alpha = fac(fMin(rb / r, 1.0));
        const double psi = flankHalfAngle(pair, cur, tool.rn, alpha);
        pic.flank.push_back({r * fsn(psi) * mn, r * fcs(psi) * mn});
    }
    return pic;
}

}  // namespace

RootPicture isoRootPicture(const GearPair& pair, const CurrentGear& cur, const IsoRootGeometry& geo,
                           bool handbook) {
    RootPicture pic = generatedForm(pair, cur, geo.tool, false);
    const double mn = pair.mn;
    const IsoSection& s = geo.section;
    pic.sF = s.point.sF * mn;
    pic.yF = s.point.yF * mn;
    pic.tangentAngle = geo.tool.thetaT;
    pic.rhoF = s.rhoF * mn;
    const IsoLoadPass& load = geo.pass[handbook ? 2 : 4];
    pic.rF = load.rF * mn;
    pic.alphaFen = load.alphaFen;
    pic.hF = load.hFe * mn;
    pic.loadPoint = {load.re * fsn(load.gammaE) * mn, load.re * fcs(load.gammaE) * mn};
    pic.loadPointKnown = true;
    return pic;
}

RootPicture agmaRootPicture(const GearPair& pair, const CurrentGear& cur,
                            const AgmaRootGeometry& geo) {
    RootPicture pic = generatedForm(pair, cur, geo.tool, cur.sg < 0);
    const double mn = pair.mn;
    pic.agma = true;
    pic.sF = geo.section.sF * mn;
    pic.yF = geo.section.yF * mn;
    pic.rhoF = geo.rhoF * mn;
    pic.rF = geo.rF * mn;
    pic.alphaFen = geo.alphaFen;
    pic.hF = geo.hF * mn;
    pic.flankSection = geo.section.flank;
    return pic;
}

std::vector<RootPicture> runRootPictures(const RatingState& st) {
    std::vector<RootPicture> out;
    const int method = st.detail.method;
    for (int g = 1; g <= 2; ++g) {
        const CurrentGear cur = selectGear(g, st.pair);
        if (isAgmaMethod(method)) {
            out.push_back(agmaRootPicture(st.pair, cur, st.detail.agmaRoot[g]));
        } else {
            out.push_back(isoRootPicture(st.pair, cur, st.detail.isoRoot[g], method == 1));
        }
    }
    return out;
}

}  // namespace tkz
