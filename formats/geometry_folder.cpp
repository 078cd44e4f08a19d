#include "formats/geometry_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "formats/format_error.h"

namespace tkz {

std::filesystem::path geometryFolder() {
    if (const char* dir = std::getenv("TKZ_GEOMETRY_DIR"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / "Corvuwd";
    }
    throw FileError("Corvuwd", "no geometry folder: neither TKZ_GEOMETRY_DIR nor HOME is set");
}

std::filesystem::path geometryFilePath(int number) {
    if (number < 1 || number > 3) {
        throw std::out_of_range("geometry file number must be 1, 2 or 3");
    }
    return geometryFolder() / ("file" + std::string(1, static_cast<char>('0' + number)));
}

}  // namespace tkz
