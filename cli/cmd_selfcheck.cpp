// `tkz selfcheck`: a handful of known kernel figures, recomputed on this machine, so a
// build with different arithmetic (fused multiply-add, another libm) shows up at once.
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "kernel/angles.h"
#include "kernel/checked.h"
#include "kernel/numtext.h"
#include "kernel/rounding.h"

namespace tkz::cli {
namespace {

struct Check {
    std::string name;
    std::string got;
    std::string expected;
    bool ok;
};

std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::vector<Check> runChecks() {
    std::vector<Check> checks;
    const double involute = fnv(20.0);
    const double involuteExpected = 0.014904383867336446;
    checks.push_back({"fnv(20)", numberText(involute), numberText(involuteExpected),
                      involute == involuteExpected});

    const double angle = sAlfa(involute);
    checks.push_back(
        {"sAlfa(fnv(20))", numberText(angle), numberText(20.0), std::fabs(angle - 20.0) <= 1e-12});

    const double rounded = fq2(2.675);
    checks.push_back({"fq2(2.675)", numberText(rounded), numberText(2.68), rounded == 2.68});

    const std::string display = fVq(-0.5);
    checks.push_back({"fVq(-0.5)", '"' + display + '"', "\" -0,5\"", display == " -0,5"});

    std::string typed = "12,5";
    const double value = fp(typed);
    checks.push_back({"fp(\"12,5\")", numberText(value) + " \"" + typed + '"', " 12.5 \"12.5\"",
                      value == 12.5 && typed == "12.5"});
    return checks;
}

int selfcheck(const std::vector<std::string>& args) {
    if (!args.empty()) {
        std::cerr << "tkz selfcheck: no arguments expected\n";
        return kBadInput;
    }
    std::vector<Check> checks;
    try {
        checks = runChecks();
    } catch (const CalcError& e) {
        std::cout << "selfcheck: calculation error: " << e.what() << ", FAIL\n";
        return kCalcError;
    }
    int passed = 0;
    for (const Check& c : checks) {
        std::cout << padded(c.name, 16) << padded(c.got, 24) << "expected "
                  << padded(c.expected, 24) << (c.ok ? "OK" : "FAIL") << '\n';
        if (c.ok) ++passed;
    }
    const bool allPassed = passed == static_cast<int>(checks.size());
    std::cout << "selfcheck: " << std::to_string(passed) << " of " << std::to_string(checks.size())
              << " passed, " << (allPassed ? "OK" : "FAIL") << '\n';
    return allPassed ? kOk : kCalcError;
}

const Registrar registrar(
    {.name = "selfcheck",
     .usage = {""},
     .summary = "recompute a few known figures of the numeric kernel on this machine",
     .description =
         "Recomputes a handful of known figures of the numeric kernel (involute function and its "
         "inverse, rounding, number text, typed numbers) and compares them bit for bit with the "
         "expected ones, so that a build whose arithmetic differs shows at once. Exit status 3 "
         "when one differs.",
     .examples = {"tkz selfcheck"}},
    selfcheck);

}  // namespace
}  // namespace tkz::cli
