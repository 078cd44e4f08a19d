#pragma once
// File names are matched without regard to case, as on the system the files come from:
// "GEOCAR", "geocar" and "Geocar" are one file.
#include <filesystem>
#include <optional>
#include <string>

namespace tkz {

// folder / name when that exact name exists; else the case-insensitive match in the folder
// (only regular files, ASCII letters folded; with several variants the first in byte order);
// else nothing. Only the last component is matched this way, the folder must be exact.
std::optional<std::filesystem::path> findFileNoCase(const std::filesystem::path& folder,
                                                    const std::string& name);

// The path under which a file is to be read or rewritten: the existing file that matches the
// last component of path without regard to case, or path itself when none does. Writers use
// it too, so rewriting "GEOCAR" replaces an existing "geocar" in place instead of creating a
// second file beside it.
std::filesystem::path resolveFileName(const std::filesystem::path& path);

// Deletes every file of the folder that matches name without regard to case, so that no stale
// variant ("dhf" beside "Dhf") is found by the next lookup; a missing file is no error.
// Returns what could not be deleted ("path: why", several joined by "; "), empty when all
// went well.
std::string deleteFileNoCase(const std::filesystem::path& folder, const std::string& name);

}  // namespace tkz
