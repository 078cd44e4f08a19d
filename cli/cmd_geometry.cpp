// `tkz geometry write PAIR.toml OUT` builds a geometry file from plain pair data;
// `tkz geometry show FILE` prints what a geometry file holds and the pair derived from it.
// FILE is a path, or a digit 1 to 3 for file1..file3 of the geometry folder
// (TKZ_GEOMETRY_DIR, else $HOME/Corvuwd); write ./1 for a file named "1" here.
#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/pair_toml.h"
#include "cli/toml_input.h"
#include "engine/calc_failure.h"
#include "formats/file_lookup.h"
#include "formats/format_error.h"
#include "formats/geometry_file.h"
#include "formats/geometry_folder.h"
#include "formats/geometry_listing.h"
#include "kernel/checked.h"
#include "model/pair_checks.h"
#include "model/pair_derivation.h"

namespace tkz::cli {
namespace {

int writeCommand(const std::vector<std::string>& args) {
    if (args.size() != 3) {
        std::cerr << "usage: tkz geometry write PAIR.toml OUT\n";
        return kBadInput;
    }
    try {
        const GeometryFile file = geometryFromToml(readTomlFile(args[1]));
        // No file of a pair that cannot exist: every reader would refuse to rate it.
        if (const auto r = checkPairData(file.pair)) {
            std::cerr << "tkz geometry write: " << args[1] << ": key \"" << r->item
                      << "\": " << refusalText(*r) << '\n';
            return kBadInput;
        }
        writeGeometryFile(args[2], file);
        std::cout << "geometry file written: " << args[2] << '\n';
        return kOk;
    } catch (const FileError& e) {
        std::cerr << "tkz geometry write: " << e.what() << '\n';
        return kFileError;
    } catch (const FormatError& e) {
        std::cerr << "tkz geometry write: " << e.what() << '\n';
        return kFileError;
    } catch (const TomlInputError& e) {
        std::cerr << "tkz geometry write: " << e.what() << '\n';
        return kBadInput;
    } catch (const TransformError& e) {
        std::cerr << "tkz geometry write: key \"" << e.name() << "\": " << e.what() << '\n';
        return kBadInput;
    }
}

int showCommand(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::cerr << "usage: tkz geometry show FILE|1|2|3\n";
        return kBadInput;
    }
    const std::string& arg = args[1];
    GeometryFile file;
    std::filesystem::path path;
    try {
        if (arg == "1" || arg == "2" || arg == "3") {
            path = geometryFilePath(arg[0] - '0');
        } else {
            path = arg;
        }
        path = resolveFileName(path);
        file = readGeometryFile(path);
    } catch (const FileError& e) {
        std::cerr << "tkz geometry show: " << e.what() << '\n';
        return kFileError;
    } catch (const FormatError& e) {
        std::cerr << "tkz geometry show: " << e.what() << '\n';
        return kFileError;
    }
    std::cout << "# geometry file " << path.string() << '\n' << geometryFileListing(file);
    if (const auto r = checkPairData(file.pair)) {
        std::cerr << "tkz geometry show: file \"" << path.string() << "\": " << refusalText(*r)
                  << "\nthe pair cannot be rated\n";
        return kBadInput;
    }
    try {
        std::cout << derivedPairListing(derivePair(file.pair));
    } catch (const CalcError& e) {
        std::cerr << "tkz geometry show: the pair cannot be derived: " << operationText(e.what())
                  << '\n';
        return kCalcError;
    }
    return kOk;
}

int geometry(const std::vector<std::string>& args) {
    if (!args.empty() && args[0] == "write") return writeCommand(args);
    if (!args.empty() && args[0] == "show") return showCommand(args);
    std::cerr << "usage: tkz geometry write PAIR.toml OUT | tkz geometry show FILE|1|2|3\n";
    return kBadInput;
}

const Registrar registrar(
    {.name = "geometry",
     .usage = {"write PAIR.toml OUT", "show FILE|1|2|3"},
     .summary = "write a geometry file from pair data, or show what one holds",
     .description =
         "`write` builds a geometry file, in the format the workstation reads, from the plain "
         "pair data of a TOML file: tooth numbers, normal module, pressure and helix angles, "
         "centre distance, face width, and for each gear the profile shift, the diameters and "
         "the tool values; {data}/file1.toml shows every key.\n\n"
         "`show` lists what a geometry file holds and the pair derived from it. FILE is a path, "
         "or 1 to 3 for file1 to file3 of the geometry folder (TKZ_GEOMETRY_DIR, else Corvuwd "
         "in the home folder, else the shipped samples); write ./1 for a file named 1 here.",
     .subcommands = {"write", "show"},
     .examples = {"tkz geometry show 1", "tkz geometry write {data}/file2.toml /tmp/file2"}},
    geometry);

}  // namespace
}  // namespace tkz::cli
