// `tkz rate` and `tkz geometry` on input that cannot be rated: one row per check, each message
// naming the key or the item and its value; a run that fails for any reason leaves the working
// folder byte for byte as it was (result files, CODICI, INDUR); files that are not plain files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "formats/factor_set_file.h"
#include "formats/geometry_file.h"
#include "rate_fixture.h"

namespace tkz::test {
namespace {

// Every file of a folder with its bytes (sub-folders by name only).
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        files[name] = e.is_regular_file() ? bytesOf(e.path()) : std::string("(not a file)");
    }
    return files;
}

const char* const kDuty =
    "method = \"iso\"\n[duty]\nka = 1.25\nlevels = [{ n1 = 2800, t1 = 45, hours = 3000 }]\n";

class RefusedInputs : public TkzRun {
protected:
    // A work folder that holds the files of an earlier run and the case-depth files.
    fs::path usedFolder() {
        const fs::path work = workFolder();
        put(root_ / "good.toml", goodCase());
        const Outcome o = tkzRun("rate good.toml --dir work");
        EXPECT_EQ(o.status, 0) << o.err;
        put(work / "INDUR1", "earlier check\r\n");
        put(work / "INDUR2", "earlier check\r\n");
        return work;
    }
    std::string goodCase(const std::string& geometry = "") const {
        return "geometry = " + quoted(geometry.empty() ? kDataDir / "file2" : fs::path(geometry)) +
               "\nfactors = 1\n" + kDuty;
    }
    // A geometry file like `sample` with one value changed, as another program could write it.
    fs::path geometryWith(const char* sample, const std::function<void(GearPair&)>& edit) {
        GeometryFile f = readGeometryFile(kDataDir / sample);
        edit(f.pair);
        const fs::path path =
            root_ / (std::string(sample) + "-edited-" + std::to_string(++edited_));
        writeGeometryFile(path, f);
        return path;
    }
    int edited_ = 0;
};

TEST_F(RefusedInputs, EveryRefusalNamesTheKeyOrTheItemAndChangesNothing) {
    const fs::path work = usedFolder();
    const auto before = snapshot(work);
    FactorSet set = readFactorSetRaw(kDataDir / "Dhf1");
    set.SigmaFlimT[1] = -1;
    writeFactorSet(root_ / "bad-set", set);
    const std::string geometry = "geometry = " + quoted(kDataDir / "file2") + "\n";
    const std::string duty = "method = \"iso\"\n[duty]\n";
    const std::string level = "levels = [{ n1 = 2800, t1 = 45, hours = 3000 }]\n";
    const struct {
        std::string name;
        std::string text;
        std::string said;
    } rows[] = {
        {"KA 0", geometry + "factors = 1\n" + duty + "ka = 0\n" + level, "\"duty.ka\""},
        {"KA < 0", geometry + "factors = 1\n" + duty + "ka = -1.25\n" + level,
         "key \"duty.ka\" (line 5): KA must be above 0"},
        {"hours < 0",
         geometry + "factors = 1\n" + duty +
             "ka = 1\nlevels = [{ n1 = 2800, t1 = 45, hours = 3000 }, "
             "{ n1 = 2800, t1 = 30, hours = -100 }]\n",
         "\"duty.levels[2].hours\""},
        {"contacts < 1", goodCase() + "[drive]\nc1 = -4\n", "\"drive.c1\""},
        {"rim < 0", goodCase() + "[iso]\nrim1 = -1\n", "\"iso.rim1\""},
        {"global Km < 0", goodCase() + "[iso]\nkm = -1\n", "\"iso.km\""},
        {"cutter radius < 0", goodCase() + "[tools]\npinion = { z0 = 20, x0 = 0, rho = -0.2 }\n",
         "\"tools.pinion.rho\""},
        {"cutter teeth < 0", goodCase() + "[tools]\nwheel = { z0 = -3, x0 = 0, rho = 0.2 }\n",
         "\"tools.wheel.z0\""},
        {"external a too large",
         goodCase(geometryWith("file1", [](GearPair& p) { p.a = 400; }).string()),
         "\": a = 400: the contact ratio comes out as -2.526"},
        {"internal a too large",
         goodCase(geometryWith("file3", [](GearPair& p) { p.a = 1000; }).string()),
         "\": wheel.da = 419.6: with the centre distance a = 1000 mm"},
        {"Bu < 0 in the file",
         goodCase(geometryWith("file2", [](GearPair& p) { p.Bu = -22; }).string()),
         "Bu = -22: the useful face width must not be negative"},
        {"mn 0 in the file",
         goodCase(geometryWith("file2", [](GearPair& p) { p.mn = 0; }).string()), "mn = 0:"},
        {"αn 0 in the file",
         goodCase(geometryWith("file2", [](GearPair& p) { p.alphaN = 0; }).string()),
         "alpha_n = 0:"},
        {"a limit stress < 0", geometry + "factors = " + quoted(root_ / "bad-set") + "\n" + kDuty,
         "bad-set\": SigmaFlimT_1 = -1: must be above 0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        put(root_ / "case.toml", row.text);
        const Outcome o = tkzRun("rate case.toml --dir work --json out.json");
        EXPECT_EQ(o.status, 2) << o.err;
        EXPECT_EQ(o.err.rfind("tkz rate: case.toml: ", 0), 0u) << o.err;
        EXPECT_NE(o.err.find(row.said), std::string::npos) << o.err;
        EXPECT_EQ(snapshot(work), before);
        EXPECT_FALSE(fs::exists(root_ / "out.json"));
    }
}

TEST_F(RefusedInputs, GeometryWriteAndShowRefuseAPairThatCannotExist) {
    const std::string pair = bytesOf(kDataDir / "file1.toml");
    const std::string internal = bytesOf(kDataDir / "file3.toml");
    const auto edited = [](std::string text, const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    const struct {
        std::string toml;
        std::string said;
    } rows[] = {
        {edited(pair, "mn = 8", "mn = 0"), "key \"mn\": mn = 0: the normal module"},
        {edited(pair, "alpha_n = 20", "alpha_n = 0"), "key \"alpha_n\": alpha_n = 0:"},
        {edited(pair, "beta = 0", "beta = -12"), "key \"beta\": beta = -12:"},
        {edited(pair, "Bu = 90", "Bu = -90"), "key \"Bu\": Bu = -90:"},
        {edited(pair, "a = 355.4747845863672", "a = 400"), "key \"a\": a = 400:"},
        {edited(internal, "a = 144.88011831959312", "a = 1000"), "key \"wheel.da\": wheel.da ="},
        {edited(pair, "da = 188.6", "da = 150"), "key \"pinion.da\": pinion.da = 150:"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.said);
        put(root_ / "pair.toml", row.toml);
        const Outcome o = tkzRun("geometry write pair.toml out");
        EXPECT_EQ(o.status, 2) << o.err;
        EXPECT_NE(o.err.find(row.said), std::string::npos) << o.err;
        EXPECT_FALSE(fs::exists(root_ / "out"));
    }
    // Bu = 0 is a file without it (the intake asks for it): written.
    put(root_ / "pair.toml", edited(pair, "Bu = 90", "Bu = 0"));
    EXPECT_EQ(tkzRun("geometry write pair.toml out").status, 0);

    const fs::path bad = geometryWith("file1", [](GearPair& p) { p.a = 400; });
    const Outcome shown = tkzRun("geometry show " + quoted(bad));
    EXPECT_EQ(shown.status, 2);
    EXPECT_NE(shown.err.find("a = 400: the contact ratio"), std::string::npos) << shown.err;
}

TEST_F(RefusedInputs, AFailedRunLeavesTheWorkingFolderAsItWas) {
    const fs::path work = usedFolder();
    const auto before = snapshot(work);
    const std::string good = goodCase();
    const struct {
        std::string name;
        std::string caseText;
        std::string args;
        int status;
        std::string said;
    } rows[] = {
        {"JSON in a missing folder", good, "--json " + quoted(root_ / "none" / "o.json"), 1,
         "does not exist"},
        {"refused KA", goodCase() + "", "--json out.json", 0, ""},  // replaced below
        {"calculation error", good + "[tools]\npinion = { z0 = 20, x0 = 0, rho = 5 }\n",
         "--json out.json", 3, "level 1, pinion, ISO 6336 bending (root fillet)"},
        {"tool refused", good + "[tools]\npinion = { z0 = 100, x0 = 3, rho = 0.5 }\n",
         "--json out.json", 4, "cannot generate the root"},
        {"target beyond the lives", good, "--target rf-pinion --hours 1e12", 3,
         "cannot be brought to"},
        {"target the load cannot reach",
         "geometry = " + quoted(kDataDir / "file2") +
             "\nfactors = 1\nmethod = \"iso\"\n[duty]\nka = 1.25\n"
             "levels = [{ n1 = 2800, t1 = 4500, hours = 3000 }]\n",
         "--target rh-pinion --hours 1e6", 3, "even with the torques lowered"},
    };
    for (auto row : rows) {
        if (row.name == "refused KA") {
            row.caseText = "geometry = " + quoted(kDataDir / "file2") +
                           "\nfactors = 1\nmethod = \"iso\"\n[duty]\nka = 0\n"
                           "levels = [{ n1 = 2800, t1 = 45, hours = 3000 }]\n";
            row.status = 2;
            row.said = "\"duty.ka\"";
        }
        SCOPED_TRACE(row.name);
        put(root_ / "case.toml", row.caseText);
        const Outcome o = tkzRun("rate case.toml --dir work " + row.args);
        EXPECT_EQ(o.status, row.status) << o.err;
        EXPECT_NE(o.err.find(row.said), std::string::npos) << o.err;
        EXPECT_EQ(snapshot(work), before);
        EXPECT_FALSE(fs::exists(root_ / "out.json"));
    }

    // A folder in the place of a result file, or of CODICI: told before the rating.
    for (const char* name : {"RF", "CODICI"}) {
        SCOPED_TRACE(name);
        const fs::path saved = root_ / "saved";
        fs::rename(work / name, saved);
        fs::create_directory(work / name);
        const auto withFolder = snapshot(work);
        put(root_ / "case.toml", good);
        const Outcome o = tkzRun("rate case.toml --dir work");
        EXPECT_EQ(o.status, 1) << o.err;
        EXPECT_NE(o.err.find(std::string(name) + "\": is a folder, not a file"), std::string::npos)
            << o.err;
        EXPECT_EQ(snapshot(work), withFolder);
        fs::remove(work / name);
        fs::rename(saved, work / name);
    }

    // The run that succeeds takes the next number and ends the earlier check's files.
    put(root_ / "case.toml", good);
    const Outcome ok = tkzRun("rate case.toml --dir work");
    ASSERT_EQ(ok.status, 0) << ok.err;
    EXPECT_NE(ok.out.find("Elaborazione n. 2:"), std::string::npos) << ok.out;
    EXPECT_FALSE(fs::exists(work / "INDUR1"));
    EXPECT_FALSE(fs::exists(work / "INDUR2"));
}

TEST_F(RefusedInputs, FilesThatAreNotPlainFiles) {
    const fs::path work = usedFolder();
    const auto before = snapshot(work);
    put(root_ / "case.toml", goodCase());
    const fs::path fifo = root_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::vector<fs::path> specials = {fifo};
    const fs::path device = root_ / "device";  // like the null device, where allowed
    if (::mknod(device.c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0) specials.push_back(device);

    // --json never replaces a FIFO or a device; nothing else is written either.
    for (const fs::path& p : specials) {
        SCOPED_TRACE(p.string());
        const Outcome o = tkzRun("rate case.toml --dir work --json " + quoted(p));
        EXPECT_EQ(o.status, 1) << o.err;
        EXPECT_NE(o.err.find("not a plain file"), std::string::npos) << o.err;
        EXPECT_FALSE(fs::is_regular_file(p));
        EXPECT_EQ(snapshot(work), before);
    }

    // Inputs: refused at once with their name (`timeout` turns a hang into a failure).
    fs::create_directory(root_ / "folder");
    const struct {
        std::string args;
        std::string said;
    } inputs[] = {
        {"rate folder --dir work", "\"folder\": is a folder, not a file"},
        {"rate fifo --dir work", "\"fifo\": is a FIFO"},
        {"rate /dev/zero --dir work", "\"/dev/zero\": is a device"},
        {"geometry show fifo", "\"fifo\": is a FIFO"},
    };
    for (const auto& in : inputs) {
        SCOPED_TRACE(in.args);
        const Outcome o = shell("TKZ_DATA_DIR=" + quoted(kDataDir) + " timeout 20 " +
                                quoted(tkz()) + " " + in.args);
        EXPECT_EQ(o.status, 1) << o.err;
        EXPECT_NE(o.err.find(in.said), std::string::npos) << o.err;
    }
    put(root_ / "fifo-case.toml", goodCase(fifo.string()));
    const Outcome geometry =
        shell("timeout 20 " + quoted(tkz()) + " rate fifo-case.toml --dir work");
    EXPECT_EQ(geometry.status, 1) << geometry.err;
    EXPECT_NE(geometry.err.find("is a FIFO"), std::string::npos) << geometry.err;

    // The case file has the size limit of every file of the suite.
    put(root_ / "big.toml", "");
    fs::resize_file(root_ / "big.toml", (std::uintmax_t{16} << 20) + 1);
    const Outcome big = tkzRun("rate big.toml --dir work");
    EXPECT_EQ(big.status, 1) << big.err;
    EXPECT_NE(big.err.find("larger than 16 MiB"), std::string::npos) << big.err;
    EXPECT_EQ(snapshot(work), before);
}

}  // namespace
}  // namespace tkz::test
