#pragma once
// WXY: one record of six integers that tells the report printer what to print: 307 with the
// geometry section, 306 without; the cutter-data flag; four zeros.
#include <filesystem>
#include <string>

#include "model/array1.h"
#include "model/options.h"
#include "model/results.h"
#include "model/tools.h"

namespace tkz {

inline constexpr const char* kWxyFileName = "WXY";
inline constexpr int kWxyWithGeometry = 307;
inline constexpr int kWxyWithoutGeometry = 306;

struct WxyFile {
    int geometryCode = kWxyWithoutGeometry;  // the printer's runCode + 48
    int cutterFlag = 0;                      // 1 pinion only, 2 wheel only, 3 both have cutter data
    Array1<int, 4> rest{};

    bool operator==(const WxyFile&) const = default;
};

// The cutter-data flag to write: the tools' flag, or the previous one when no gear has
// cutter data.
int wxyCutterFlag(const Tools& tools, int previous);
WxyFile wxyFromState(const Options& options, const Tools& tools, int previousCutterFlag);

std::string wxyBytes(const WxyFile& file);
void writeWxy(const std::filesystem::path& path, const WxyFile& file);
WxyFile readWxy(const std::filesystem::path& path);

// Writes folder/WXY from the state and keeps the written cutter flag in results.
void sFileWXY(const std::filesystem::path& folder, const Options& options, const Tools& tools,
              Results& results);

}  // namespace tkz
