// `tkz init DIR`: seeds a working folder with the shipped factor sets Dhf1..Dhf5 and the code
// file CODICI. A file that is already there (whatever the case of its name) is left alone.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/command.h"
#include "formats/atomic_write.h"
#include "formats/codici.h"
#include "formats/data_dir.h"
#include "formats/factor_set_file.h"
#include "formats/file_lookup.h"
#include "formats/format_error.h"
#include "formats/plain_file.h"
#include "formats/seqfile.h"

namespace tkz::cli {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> seedNames() {
    std::vector<std::string> names;
    for (int k = 1; k <= kShippedSets; ++k) names.push_back(archiveFileName(k));
    names.emplace_back(kCodiciFileName);
    return names;
}

std::string fileBytes(const fs::path& path) {
    return readPlainFile(path, SeqReader::kMaxFileSize);
}

int init(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::cerr << "usage: tkz init DIR\n";
        return kBadInput;
    }
    const fs::path target = args[0];
    const auto data = findDataDir();
    if (!data) {
        std::cerr << "tkz init: shipped data not found (set TKZ_DATA_DIR to the folder that "
                     "holds Dhf1..Dhf5 and CODICI)\n";
        return kFileError;
    }

    // Check every shipped file first, so that a damaged installation seeds nothing.
    std::vector<std::pair<std::string, std::string>> seeds;
    try {
        for (const std::string& name : seedNames()) {
            const auto source = findFileNoCase(*data, name);
            if (!source) throw FileError((*data / name).string(), "not found");
            if (name == kCodiciFileName) {
                readCodici(*source);
            } else {
                readFactorSetRaw(*source);
            }
            seeds.emplace_back(name, fileBytes(*source));
        }
    } catch (const std::exception& e) {
        std::cerr << "tkz init: shipped data unusable: " << e.what() << "\n";
        return kFileError;
    }

    std::error_code ec;
    fs::create_directories(target, ec);
    if (ec || !fs::is_directory(target, ec)) {
        std::cerr << "tkz init: cannot create the folder " << target << "\n";
        return kFileError;
    }
    int status = kOk;
    for (const auto& [name, bytes] : seeds) {
        if (const auto existing = findFileNoCase(target, name)) {
            std::cout << "kept    " << existing->string() << " (already there)\n";
            continue;
        }
        try {
            writeFileAtomically(target / name, bytes);
            std::cout << "written " << (target / name).string() << "\n";
        } catch (const std::exception& e) {
            std::cerr << "tkz init: " << e.what() << "\n";
            status = kFileError;
        }
    }
    return status;
}

const Registrar registrar("init", "init DIR    seed a working folder with Dhf1..Dhf5 and CODICI",
                          init);

}  // namespace
}  // namespace tkz::cli
