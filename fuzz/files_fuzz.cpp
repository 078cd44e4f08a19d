// Every file reader of the suite on arbitrary bytes: the first byte chooses the reader, the
// rest is the file. A reader may only return or throw its own errors (format, file,
// calculation); anything else, a crash or a hang is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "formats/codici.h"
#include "formats/factor_set_file.h"
#include "formats/format_error.h"
#include "formats/geocar_file.h"
#include "formats/geometry_file.h"
#include "formats/indur_file.h"
#include "formats/rf_file.h"
#include "formats/rh_file.h"
#include "formats/suppl_file.h"
#include "formats/wxy_file.h"
#include "kernel/checked.h"

namespace {

std::filesystem::path scratchFile() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tkz-fuzz-" + std::to_string(::getpid()));
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto path = scratchFile();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    try {
        switch (data[0] % 10) {
            case 0: tkz::readCodici(path); break;
            case 1: tkz::readFactorSetRaw(path); break;
            case 2: tkz::readFactorSet(path); break;
            case 3: tkz::readGeocar(path); break;
            case 4: tkz::readIndur(path); break;
            case 5: tkz::readRf(path); break;
            case 6: tkz::readRh(path); break;
            case 7: tkz::readSuppl(path); break;
            case 8: tkz::readWxy(path); break;
            default: tkz::readGeometryPair(path); break;
        }
    } catch (const tkz::FormatError&) {
    } catch (const tkz::FileError&) {
    } catch (const tkz::CalcError&) {
    }
    return 0;
}
