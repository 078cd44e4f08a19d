/*
 * Finds the geometry folder by trying, in this order: the folder TKZ_GEOMETRY_DIR names, Corvuwd
 * under HOME when it is a directory, the shipped data folder, and finally the Corvuwd path even
 * though it does not exist.
 */
#include "formats/geometry_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include "formats/data_dir.h"
#include "formats/format_error.h"

namespace tkz {

std::filesystem::path geometryFolder() {
    // A variable that is set but empty is treated as unset.
    if (const char* dir = std::getenv("TKZ_GEOMETRY_DIR"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    std::filesystem::path corvu;
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        corvu = std::filesystem::path(home) / "Corvuwd";
        std::error_code ec;
        if (std::filesystem::is_directory(corvu, ec)) return corvu;
    }
    if (const auto shipped = findDataDir()) return *shipped;
    // The path is returned even though the folder is absent, so the later read reports a missing
    // file.
    if (!corvu.empty()) return corvu;  // the reader tells that the file is missing
    throw FileError("Corvuwd",
                    "no geometry folder: neither TKZ_GEOMETRY_DIR nor HOME is set, and the "
                    "shipped sample files are not found");
}

std::filesystem::path geometryFilePath(int number) {
    if (number < 1 || number > 3) {
        throw std::out_of_range("geometry file number must be 1, 2 or 3");
    }
    // The number becomes a single digit character, so 2 gives "file2".
    return geometryFolder() / ("file" + std::string(1, static_cast<char>('0' + number)));
}

}  // namespace tkz
