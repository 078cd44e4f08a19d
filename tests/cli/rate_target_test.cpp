// `tkz rate --target WHICH --hours H`: the loads scaled to a prescribed life, the case rated
// with them, and the refusals of a bad target.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "kernel/numtext.h"
#include "kernel/rounding.h"
#include "rate_fixture.h"

namespace tkz::test {
namespace {

// Two duty levels at n1 = 2800 with torques 45 and 30.5 and ka = 1.25; each test puts a geometry
// line before it that points at the shipped file2.
const char* const kCase =
    "factors = 1\nmethod = \"iso\"\nversion = \"standard\"\n[duty]\nka = 1.25\n"
    "levels = [{ n1 = 2800, t1 = 45, hours = 3000 }, { n1 = 2800, t1 = 30.5, hours = 9000 }]\n";

// "name = value" items of the printed target lines ("m", "T1 1", "P1 2" ...).
std::map<std::string, double> targetValues(const std::string& out) {
    std::map<std::string, double> v;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        // The prefix "load multiplier m = " is 20 characters long, so substr(20) starts right at
        // the number.
        if (line.rfind("load multiplier m = ", 0) == 0) {
            v["m"] = lenientNumber(line.substr(20));
        } else if (line.rfind("level ", 0) == 0) {
            // Only the one character after "level " is kept, giving the keys "T1 1", "T1 2", "P1
            // 1" and "P1 2" for kCase's two levels.
            const std::string level = line.substr(6, 1);
            const auto t = line.find("T1 = ");
            const auto p = line.find("P1 = ");
            // An offset of 5 skips "T1 = " (or "P1 = " on the next line), and the rest of the line
            // goes to lenientNumber.
            if (t != std::string::npos) v["T1 " + level] = lenientNumber(line.substr(t + 5));
            if (p != std::string::npos) v["P1 " + level] = lenientNumber(line.substr(p + 5));
        }
    }
    return v;
}

// The figure printed after a summary line's label (decimal comma): column 1 pinion, 2 wheel.
double summaryFigure(const std::string& summary, const std::string& label, int column) {
    const auto at = summary.find(label);
    EXPECT_NE(at, std::string::npos) << label;
    std::istringstream rest(summary.substr(at + label.size()));
    std::string word;
    // Each read overwrites word, so after the loop word holds the column-th word after the label:
    // 1 gives the first, 2 the second.
    for (int k = 0; k < column; ++k) rest >> word;
    return fp(word);
}

class RateTarget : public TkzRun {};

TEST_F(RateTarget, ScalesTheLoadsAndRatesWithThem) {
    const fs::path work = workFolder();
    put(root_ / "case.toml", "geometry = " + quoted(kDataDir / "file2") + "\n" + kCase);
    struct Case {
        const char* which;
        const char* lifeLabel;
        int column;
    };
    // Each target is paired with the summary line and column that show it: pitting life of the
    // pinion in column 1, bending life of the wheel in column 2.
    for (const Case& c : {Case{"rh-pinion", "Durata cumulativa fino a pitting, ore", 1},
                          Case{"rf-wheel", "Durata cumulativa fino a rottura, ore", 2}}) {
        SCOPED_TRACE(c.which);
        const Outcome o = tkzRun("rate case.toml --dir work --summary --target " +
                                 std::string(c.which) + " --hours 20000");
        ASSERT_EQ(o.status, 0) << o.err;
        const auto v = targetValues(o.out);
        ASSERT_EQ(v.count("m"), 1u) << o.out;
        const double m = v.at("m");
        EXPECT_GT(m, 0.1);
        // The printed torque is the duty torque times m with ka divided back out: for example m =
        // 2 gives 45 · 2 / 1.25 = 72.
        EXPECT_DOUBLE_EQ(v.at("T1 1"), 45 * m / 1.25);
        EXPECT_DOUBLE_EQ(v.at("T1 2"), 30.5 * m / 1.25);
        // Power in kW from torque in Nm and speed in rpm: 9549.297 is 60000 / 2π, so 72 Nm at 2800
        // rpm gives about 21.1 kW.
        EXPECT_DOUBLE_EQ(v.at("P1 2"), v.at("T1 2") * 2800 / 9549.297);
        // The summary is that of the new loads, and shows the prescribed life within the jumps
        // that the rounding of the overload factors (0.001) gives the lives.
        EXPECT_NE(o.out.find("Elaborazione n."), std::string::npos);
        // 400 h is 2 % of the 20000 h target.
        EXPECT_NEAR(summaryFigure(o.out, c.lifeLabel, c.column), 20000, 400) << o.out;
        // The level 1 torque, passed through fs5, fq5 and fVq, must appear in the output followed
        // by " Nm".
        const std::string torque = fVq(fq5(fs5(v.at("T1 1"))));
        EXPECT_NE(o.out.find(torque + " Nm"), std::string::npos) << torque;
    }
    // The files hold the scaled loads too (WXY was written by the last run).
    EXPECT_TRUE(fs::exists(work / "WXY"));
}

TEST_F(RateTarget, BadTargetsAreRefused) {
    // Called only so that the "work" folder exists for --dir work.
    workFolder();
    put(root_ / "case.toml", "geometry = " + quoted(kDataDir / "file2") + "\n" + kCase);
    const struct {
        const char* args;
        const char* said;
    } rows[] = {
        {"--target rh-pinion", "--target needs --hours"},
        {"--hours 100", "--hours goes with --target"},
        {"--target rh-gear --hours 100", "--target \"rh-gear\": rh-pinion, rh-wheel"},
        {"--target rf-wheel --hours 0", "--hours \"0\": a number of hours above 0 expected"},
        {"--target rf-wheel --hours -5", "--hours \"-5\""},
        {"--target rf-wheel --hours abc", "--hours \"abc\""},
        {"--target rf-wheel --hours 1000abc", "--hours \"1000abc\""},  // never read as 1000
        {"--target rf-wheel --hours 1.5.3", "--hours \"1.5.3\""},
        {"--target rf-wheel --hours inf", "--hours \"inf\""},
        {"--target rf-wheel --hours", "--hours needs a value"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.args);
        const Outcome o = tkzRun("rate case.toml --dir work " + std::string(row.args));
        // Every refusal ends with exit status 2 and also prints the usage line checked just below.
        EXPECT_EQ(o.status, 2);
        EXPECT_NE(o.err.find(std::string("tkz rate: ") + row.said), std::string::npos) << o.err;
        EXPECT_NE(o.err.find("--target rh-pinion|rh-wheel|rf-pinion|rf-wheel --hours H"),
                  std::string::npos);
    }
    // Well-formed numbers: a decimal comma, an exponent.
    for (const char* hours : {"2E+04", "20000,0"}) {
        SCOPED_TRACE(hours);
        const Outcome o =
            tkzRun("rate case.toml --dir work --target rf-wheel --hours " + std::string(hours));
        EXPECT_EQ(o.status, 0) << o.err;
        // Both spellings must be taken as 20000 hours.
        EXPECT_NE(o.out.find("= 20000 h"), std::string::npos) << o.out;
    }
}

TEST_F(RateTarget, AnUnreachableTargetIsNeverReportedAsSolved) {
    workFolder();
    // The same two levels as kCase but with torques 100 times higher.
    const std::string heavy =
        "factors = 1\nmethod = \"iso\"\n[duty]\nka = 1.25\n"
        "levels = [{ n1 = 2800, t1 = 4500, hours = 3000 }, { n1 = 2800, t1 = 3050, hours = 9000 "
        "}]\n";
    put(root_ / "case.toml", "geometry = " + quoted(kDataDir / "file2") + "\n" + heavy);
    // 1e6 hours is out of reach even at m ≈ .09, so the run must end with status 3 and write
    // nothing to standard output.
    const Outcome low = tkzRun("rate case.toml --dir work --target rh-pinion --hours 1e6");
    EXPECT_EQ(low.status, 3);
    EXPECT_EQ(low.out, "");
    EXPECT_NE(low.err.find("tkz rate: case.toml: --target: the pitting life (RH) of the pinion "
                           "cannot be brought to 1000000 h: even with the torques lowered to "
                           "7.2 % of the duty's (load multiplier m = .09"),
              std::string::npos)
        << low.err;

    // The light duty is restored so that the next refusals come from lives that are unlimited, not
    // from overload.
    put(root_ / "case.toml", "geometry = " + quoted(kDataDir / "file2") + "\n" + kCase);
    for (const char* hours : {"1e12", "9999999"}) {
        const Outcome high =
            tkzRun("rate case.toml --dir work --target rf-pinion --hours " + std::string(hours));
        EXPECT_EQ(high.status, 3);
        EXPECT_NE(high.err.find("on are unlimited (\" illimitata\")"), std::string::npos)
            << high.err;
    }
    // The root folder is new for each test, so this checks that none of this test's refused runs
    // wrote an RH file.
    EXPECT_FALSE(fs::exists(root_ / "work" / "RH"));
}

}  // namespace
}  // namespace tkz::test
