// The factor-set reader on arbitrary bytes, and the loading that follows it in the
// workstation: only the reader's own errors may come out; the set must go through the writer
// (with its seventh record when it has one) and read back the same.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "formats/factor_set_file.h"
#include "formats/format_error.h"
#include "fuzz/fuzz_support.h"
#include "model/factor_loading.h"

namespace {

std::string bytesOf(const tkz::FactorSet& set) {
    return set.hasRecord7 ? tkz::workingSetBytes(set, set.runLabel, set.pairDescription)
                          : tkz::factorSetBytes(set);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tkz;
    const auto& path = fuzz::scratchFile(fuzz::asBytes(data, size));
    // The archive listing reads the heading and must never throw.
    readSetHeading(path);
    FactorSet set;
    try {
        set = readFactorSetRaw(path);
    } catch (const FormatError&) {
        return 0;
    } catch (const FileError&) {
        return 0;
    }
    fuzz::checkRoundTrip(set, readFactorSetRaw, bytesOf);

    FactorSet loaded = readFactorSet(path);
    Options options;
    Results results;
    loadFactorSet(loaded, options, results);
    return 0;
}
