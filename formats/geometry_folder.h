#pragma once
// Where the geometry files are: the folder TKZ_GEOMETRY_DIR names, else Corvuwd in the
// user's home folder (the fixed geometry folder of the system the files come from, moved
// to a system without drive letters), and while that folder does not exist the shipped
// sample files (data_dir.h), so a fresh installation can rate its samples. The files are
// file1, file2 and file3.
#include <filesystem>

namespace tkz {

// The geometry folder. Throws FileError when TKZ_GEOMETRY_DIR and HOME are not set and the
// shipped data is not found.
std::filesystem::path geometryFolder();

// The geometry file of the given number (1..3): folder / "file1" ...; the readers match the
// name without regard to case. Throws std::out_of_range for another number.
std::filesystem::path geometryFilePath(int number);

}  // namespace tkz
