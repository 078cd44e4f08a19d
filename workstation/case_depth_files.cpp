#include "workstation/case_depth_files.h"

#include "formats/indur_file.h"

namespace tkz::workstation {

void deleteCaseDepthFiles(const std::filesystem::path& folder) {
    deleteIndurFiles(folder);
}

}  // namespace tkz::workstation
