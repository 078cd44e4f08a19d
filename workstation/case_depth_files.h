#pragma once
// When the case-depth files INDUR1 and INDUR2 go: only once nothing can still need them —
// at the start of the next check, at the next calculation run and with a new run label
// (sCodici) — never when the result page is left after starting a report program, which
// reads them on its own time. The exit keeps them.
#include <filesystem>

namespace tkz::workstation {

// Deletes INDUR1 and INDUR2 (any case variant); a missing file is no error, and one that
// cannot be deleted is left: the next check writes both anew.
void deleteCaseDepthFiles(const std::filesystem::path& folder);

}  // namespace tkz::workstation
