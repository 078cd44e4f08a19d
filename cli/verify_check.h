#pragma once
// `tkz verify`: the sample cases rated by each method against their recorded results (bit
// for bit: the same code on the same inputs gives the same doubles), and the published
// examples against the values they publish (within the tolerance of each quantity, around
// the deviation its known difference accounts for).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/verify_references.h"

namespace tkz::cli {

enum class Verdict {
    Agrees,       // within the tolerance, no known difference
    Explained,    // within the tolerance around the deviation the known difference gives
    Input,        // the example's value is an input of the case (shown, checked like the rest)
    NotCompared,  // shown only: the example lacks what the value depends on
    NotComputed,  // the suite has no such quantity
    Deviation,    // beyond the tolerance: the verification fails
};

struct VerifyLine {
    PublishedQuantity quantity;
    std::optional<double> suite;
    std::optional<double> deviation;  // %, of the suite's value from the published one
    Verdict verdict = Verdict::Agrees;
    std::string problem;  // a value the suite could not give
};

struct ExampleOutcome {
    ReferenceExample example;
    std::string method;   // the method the case is rated by ("ISO 6336:2006")
    std::string failure;  // the case could not be read or rated
    std::vector<VerifyLine> lines;
};

struct SampleOutcome {
    std::string name;
    int methodCode = 0;
    std::string method;
    std::size_t compared = 0;              // numbers compared
    std::vector<std::string> differences;  // "path: suite X, recorded Y (D %)"
    std::string failure;
};

struct Verification {
    std::vector<SampleOutcome> samples;
    std::vector<ExampleOutcome> examples;
    bool passed() const;
};

// The method as the page names it.
std::string methodName(int methodCode, bool edition2006);

// Everything in the folder (the verify/ folder of the shipped data). Throws FileError when
// the folder cannot be listed; a reference that cannot be read or rated fails on its own.
Verification runVerification(const std::filesystem::path& verifyDir);

}  // namespace tkz::cli
