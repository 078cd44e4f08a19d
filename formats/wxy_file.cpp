/*
 * Builds the six-integer WXY record from the options and tools, and writes or reads it. wxyBytes
 * and writeWxy share one writer, so they produce the same bytes. sFileWXY passes the cutter flag
 * through results, so a later run without cutter data repeats the last flag written.
 */
#include "formats/wxy_file.h"

#include "formats/seqfile.h"

namespace tkz {

int wxyCutterFlag(const Tools& tools, int previous) {
    const int flag = tools.cutterFlag();
    // A flag of 0 means no gear has cutter data. For example, with previous 3: a tools flag of 0
    // gives 3, and a tools flag of 2 gives 2.
    return flag != 0 ? flag : previous;
}

WxyFile wxyFromState(const Options& options, const Tools& tools, int previousCutterFlag) {
    WxyFile f;
    // Any nonzero geometryPrint selects 307; only 0 selects 306.
    f.geometryCode = options.geometryPrint != 0 ? kWxyWithGeometry : kWxyWithoutGeometry;
    f.cutterFlag = wxyCutterFlag(tools, previousCutterFlag);
    return f;
}

namespace {

SeqWriter wxyWriter(const WxyFile& f) {
    SeqWriter w;
    w.record().i(f.geometryCode).i(f.cutterFlag);
    for (int i : f.rest) w.i(i);
    return w;
}

}  // namespace

std::string wxyBytes(const WxyFile& file) {
    return wxyWriter(file).bytes();
}

void writeWxy(const std::filesystem::path& path, const WxyFile& file) {
    wxyWriter(file).commit(path);
}

WxyFile readWxy(const std::filesystem::path& path) {
    SeqReader r = SeqReader::open(path);
    WxyFile f;
    f.geometryCode = r.readInt16();
    f.cutterFlag = r.readInt16();
    for (int& i : f.rest) i = r.readInt16();
    return f;
}

void sFileWXY(const std::filesystem::path& folder, const Options& options, const Tools& tools,
              Results& results) {
    const WxyFile f = wxyFromState(options, tools, results.wxyCutterFlag);
    writeWxy(folder / kWxyFileName, f);
    // This is stored after the write, so if writeWxy throws, results keep the previous flag.
    results.wxyCutterFlag = f.cutterFlag;
}

}  // namespace tkz
