#pragma once
// Writes a whole file under a temporary name in the same folder and renames it into
// place, so a failed write never leaves half a file. Only a plain file is replaced: a
// folder, a FIFO or a device in its place is refused (false), and a symbolic link is written
// through to its target.
#include <string>
#include <string_view>

namespace tkz::ui {

// False (and the old file untouched) when the file could not be written; errno then says
// why (EISDIR when something other than a plain file stands in its place).
bool writeFileAtomically(const std::string& path, std::string_view content);

}  // namespace tkz::ui
