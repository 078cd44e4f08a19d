// `tkz report`: the text back-end of a rated case, the PDF beside it, and the exit status of
// missing files (1, the file named), a GEOCAR that cannot be computed (3) and bad options (2).
#include <gtest/gtest.h>

#include "rate_fixture.h"

namespace tkz::test {
namespace {

class ReportCli : public TkzRun {
protected:
    // file1 rated by ISO 6336 with the geometry section, in a folder of its own.
    fs::path rated() {
        const fs::path work = workFolder();
        std::string c = bytesOf(kDataDir / "examples" / "file1.toml");
        const std::string from = "geometry = \"../file1\"";
        c.replace(c.find(from), from.size(), "geometry = " + quoted(kDataDir / "file1"));
        const std::string print = "geometry_print = false";
        c.replace(c.find(print), print.size(), "geometry_print = true");
        put(root_ / "case.toml", c);
        const Outcome o = tkzRun("rate case.toml --dir " + quoted(work));
        EXPECT_EQ(o.status, 0) << o.err;
        return work;
    }
};

TEST_F(ReportCli, WritesTheTextAndThePdfAndNamesThem) {
    const fs::path work = rated();
    const Outcome text = tkzRun("report --lang en --dir " + quoted(work) + " --text out.txt");
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, "out.txt\n");
    EXPECT_TRUE(fs::exists(root_ / "out.txt"));
    const Outcome pdf = tkzRun("report --dir " + quoted(work));
    if (pdf.status == 2 && pdf.err.find("no PDF output") != std::string::npos) {
        GTEST_SKIP() << "built without Qt: no PDF output";
    }
    EXPECT_EQ(pdf.status, 0) << pdf.err;
    // A report with pages names its PDF ("Vuvori-<job>.pdf" in the working folder).
    if (!pdf.out.empty()) {
        EXPECT_NE(pdf.out.find("Vuvori-"), std::string::npos) << pdf.out;
        EXPECT_TRUE(fs::exists(pdf.out.substr(0, pdf.out.size() - 1)));
    }
}

TEST_F(ReportCli, MissingFilesNameTheFile) {
    const fs::path work = rated();
    fs::remove(work / "RF");
    const Outcome noRf = tkzRun("report --dir " + quoted(work) + " --text out.txt");
    EXPECT_EQ(noRf.status, 1);
    EXPECT_NE(noRf.err.find("RF"), std::string::npos) << noRf.err;
    EXPECT_FALSE(fs::exists(root_ / "out.txt"));
    fs::remove(work / "WXY");
    const Outcome noWxy = tkzRun("report --dir " + quoted(work) + " --text out.txt");
    EXPECT_EQ(noWxy.status, 1);
    EXPECT_NE(noWxy.err.find("WXY"), std::string::npos) << noWxy.err;
}

TEST_F(ReportCli, AGeocarThatCannotBeComputedIsACalculationError) {
    const fs::path work = rated();
    // z2 = 0: the wheel's speed ratio divides by it.
    std::string g = bytesOf(work / "GEOCAR");
    const std::size_t line2 = g.find('\n') + 1;
    g.replace(line2, g.find(',', line2) - line2, "0");
    put(work / "GEOCAR", g);
    const Outcome o = tkzRun("report --dir " + quoted(work) + " --text out.txt");
    EXPECT_EQ(o.status, 3) << o.err;
    EXPECT_NE(o.err.find("Errore.  Imporre l'uscita col mouse."), std::string::npos) << o.err;
}

TEST_F(ReportCli, BadOptions) {
    EXPECT_EQ(tkzRun("report --lang fr").status, 2);
    EXPECT_EQ(tkzRun("report --dir").status, 2);
}

}  // namespace
}  // namespace tkz::test
