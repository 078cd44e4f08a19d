#pragma once
// The built-in reference cases of `tkz verify`, in the folder verify/ of the shipped data:
//
//   samples/NAME.toml          a case without a method, rated by each of the four
//   samples/NAME_mM.json       and compared with the results recorded for method code M
//   NAME.toml                  a published example entered as a self-contained case (the
//                              inputs the example does not give are chosen in its comments)
//   NAME.published.toml        what the example publishes and how each value compares:
//
//     example = "E1"
//     title = "ISO/TR 6336-30:2017, Example 1 ..."
//     standard = "ISO 6336-2:2006"        # the standard of every line unless a line names one
//     case = "NAME.toml"
//     [[quantity]]
//     label = "Ft, N"                     # as the example names it
//     suite = "Ft"                        # the suite's quantity (cli/verify_rating.h); none:
//                                         # the suite does not compute it (why says so)
//     published = 127352
//     expected = -0.2306                  # the deviation in % that `why` accounts for (0)
//     tolerance = 0.05                    # allowed around it, in % (required when compared)
//     why = "..."                         # the known difference of the suite's method, or why
//                                         # a value is not compared or not computed
//     note = "..."                        # any other remark (what the tolerance allows for)
//     input = true                        # the example's value is an input of the case
//     compared = false                    # shown, not checked
//     standard = "..."
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tkz::cli {

struct PublishedQuantity {
    std::string label;
    std::string suite;
    std::optional<double> published;
    double expected = 0.0;
    double tolerance = 0.0;
    std::string why;
    std::string note;
    bool input = false;
    bool compared = true;
    std::string standard;
};

struct ReferenceExample {
    std::filesystem::path file;  // the .published.toml
    std::string id;
    std::string title;
    std::string standard;
    std::filesystem::path caseFile;
    std::vector<PublishedQuantity> quantities;
};

// The published examples of the folder (NAME.published.toml, by name). Throws FileError when
// the folder cannot be listed.
std::vector<std::filesystem::path> referenceFiles(const std::filesystem::path& verifyDir);

// Reads one; throws FileError, TomlInputError (naming the key).
ReferenceExample readReferenceExample(const std::filesystem::path& publishedFile);

struct RecordedSample {
    std::string name;
    std::filesystem::path caseFile;
    std::vector<std::pair<int, std::filesystem::path>> recorded;  // method code, NAME_mM.json
};

// The sample cases of samples/ with the recorded results each has.
std::vector<RecordedSample> recordedSamples(const std::filesystem::path& verifyDir);

}  // namespace tkz::cli
