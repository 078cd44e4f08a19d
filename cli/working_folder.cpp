/*
 * Seeds a working folder with the shipped factor sets and CODICI, and picks the default working
 * folder from the environment. seedWorkingFolder first finds, parses and reads every shipped file
 * into memory; only then does it create the target and write the files it lacks. A missing or
 * unparsable shipped file therefore returns kFileError before anything is written, while a failed
 * write is reported and the remaining files are still tried.
 */
#include "cli/working_folder.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <system_error>
#include <utility>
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

namespace fs = std::filesystem;

namespace {

std::vector<std::string> seedNames() {
    std::vector<std::string> names;
    // The archives 1 to kShippedSets come first, then CODICI.
    for (int k = 1; k <= kShippedSets; ++k) names.push_back(archiveFileName(k));
    names.emplace_back(kCodiciFileName);
    return names;
}

std::string fileBytes(const fs::path& path) {
    // Reading is capped at the largest size SeqReader accepts.
    return readPlainFile(path, SeqReader::kMaxFileSize);
}

}  // namespace

int seedWorkingFolder(const fs::path& target, std::ostream& out, const std::string& who) {
    const auto data = findDataDir();
    if (!data) {
        std::cerr << who
                  << ": shipped data not found (set TKZ_DATA_DIR to the folder that holds "
                     "Dhf1..Dhf5 and CODICI)\n";
        return kFileError;
    }

    // Check every shipped file first, so that a damaged installation seeds nothing.
    std::vector<std::pair<std::string, std::string>> seeds;
    try {
        for (const std::string& name : seedNames()) {
            // The lookup ignores case, so the shipped files may be named in any case.
            const auto source = findFileNoCase(*data, name);
            if (!source) throw FileError((*data / name).string(), "not found");
            if (name == kCodiciFileName) {
                // Parsed only to prove the file usable; the result is dropped, and a parse error
                // reaches the catch below.
                readCodici(*source);
            } else {
                readFactorSetRaw(*source);
            }
            seeds.emplace_back(name, fileBytes(*source));
        }
    } catch (const std::exception& e) {
        std::cerr << who << ": shipped data unusable: " << e.what() << "\n";
        return kFileError;
    }

    std::error_code ec;
    fs::create_directories(target, ec);
    // The is_directory check also rejects a target that exists as a plain file.
    if (ec || !fs::is_directory(target, ec)) {
        std::cerr << who << ": cannot create the folder " << target << "\n";
        return kFileError;
    }
    int status = kOk;
    for (const auto& [name, bytes] : seeds) {
        // An existing file with the same name in any case is kept and not checked.
        if (const auto existing = findFileNoCase(target, name)) {
            out << "kept    " << existing->string() << " (already there)\n";
            continue;
        }
        try {
            writeFileAtomically(target / name, bytes);
            out << "written " << (target / name).string() << "\n";
        } catch (const std::exception& e) {
            std::cerr << who << ": " << e.what() << "\n";
            // The status records the failure, but the loop goes on with the other files.
            status = kFileError;
        }
    }
    return status;
}

fs::path defaultWorkingFolder() {
    // An empty TKZ_WORK counts as unset, as does an empty HOME below.
    if (const char* work = std::getenv("TKZ_WORK"); work != nullptr && *work != '\0') return work;
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return fs::path(home) / "TKZ";
    return {};
}

}  // namespace tkz::cli
