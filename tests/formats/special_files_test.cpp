// Files that are not plain files: readers refuse a folder, a FIFO or a device at once and
// name it; writers never replace one, and write through a symbolic link to its target; a set
// of files is written all or nothing; a folder in the place of CODICI is told as such.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "formats/atomic_write.h"
#include "formats/codici.h"
#include "formats/plain_file.h"
#include "formats/seqfile.h"
#include "temp_dir.h"

namespace tkz {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// A FIFO, a character device of our own (like the null device; only where the system lets
// us make one) and a folder, each under its name in dir.
struct SpecialFiles {
    explicit SpecialFiles(const test::TempDir& dir) {
        fifo = dir / "fifo";
        EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const fs::path dev = dir / "device";
        if (::mknod(dev.c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0) device = dev;
        folder = dir / "folder";
        fs::create_directory(folder);
    }
    std::vector<fs::path> all() const {
        std::vector<fs::path> v{fifo, folder};
        if (!device.empty()) v.push_back(device);
        return v;
    }
    fs::path fifo;
    fs::path device;  // empty when mknod is not allowed
    fs::path folder;
};

TEST(SpecialFiles, ReadersRefuseThemAtOnceAndNameThem) {
    test::TempDir dir;
    const SpecialFiles special(dir);
    // A FIFO with no writer would block an ordinary open: this one must come back at once.
    for (const fs::path& p : special.all()) {
        SCOPED_TRACE(p.string());
        try {
            SeqReader::open(p);
            ADD_FAILURE() << "read";
        } catch (const FileError& e) {
            EXPECT_EQ(e.file(), p.string());
            EXPECT_NE(std::string(e.what()).find(p == special.folder ? "is a folder"
                                                                     : "not a plain file"),
                      std::string::npos)
                << e.what();
        }
    }
    // The zero device never ends: refused by its kind, not read.
    EXPECT_THROW(readPlainFile("/dev/zero", SeqReader::kMaxFileSize), FileError);
}

TEST(SpecialFiles, ReadersStopAtTheSizeLimit) {
    test::TempDir dir;
    test::writeBytes(dir / "big", "");
    fs::resize_file(dir / "big", SeqReader::kMaxFileSize + 1);  // sparse: nothing is written
    EXPECT_THROW(readPlainFile(dir / "big", SeqReader::kMaxFileSize), FormatError);
    fs::resize_file(dir / "big", 10);
    EXPECT_EQ(readPlainFile(dir / "big", SeqReader::kMaxFileSize).size(), 10u);
}

TEST(SpecialFiles, WritersNeverReplaceThem) {
    test::TempDir dir;
    const SpecialFiles special(dir);
    for (const fs::path& p : special.all()) {
        SCOPED_TRACE(p.string());
        const fs::file_type before = fs::symlink_status(p).type();
        EXPECT_THROW(writeFileAtomically(p, "1\r\n"), FileError);
        EXPECT_THROW(checkWritable(p), FileError);
        // Through a link too.
        const fs::path link = dir / ("link-to-" + p.filename().string());
        fs::create_symlink(p, link);
        EXPECT_THROW(writeFileAtomically(link, "1\r\n"), FileError);
        EXPECT_EQ(fs::symlink_status(p).type(), before);
        EXPECT_TRUE(fs::is_symlink(link));
    }
    // No temporary file is left behind.
    for (const std::string& name : dir.names()) EXPECT_EQ(name.find(".tmp-"), std::string::npos);
}

TEST(SpecialFiles, WritersWriteThroughASymbolicLink) {
    test::TempDir dir;
    fs::create_directory(dir / "real");
    test::writeBytes(dir / "real" / "out.json", "old");
    fs::create_symlink("real/out.json", dir / "out.json");
    writeFileAtomically(dir / "out.json", "new");
    EXPECT_TRUE(fs::is_symlink(dir / "out.json"));
    EXPECT_EQ(test::readBytes(dir / "real" / "out.json"), "new");
    // A link to a file not there yet: the file is made where the link points.
    fs::create_symlink("real/fresh", dir / "fresh");
    writeFileAtomically(dir / "fresh", "x");
    EXPECT_TRUE(fs::is_symlink(dir / "fresh"));
    EXPECT_EQ(test::readBytes(dir / "real" / "fresh"), "x");
    EXPECT_EQ(dir.names(), (Names{"fresh", "out.json", "real"}));
}

TEST(SpecialFiles, ASetIsWrittenWholeOrNotAtAll) {
    test::TempDir dir;
    test::writeBytes(dir / "SUPPL", "old suppl");
    test::writeBytes(dir / "WXY", "old wxy");
    fs::create_directory(dir / "RF");
    {
        AtomicFileSet set;
        set.add(dir / "SUPPL", "new suppl");
        set.add(dir / "WXY", "new wxy");
        EXPECT_THROW(set.add(dir / "RF", "new rf"), FileError);
    }
    EXPECT_EQ(test::readBytes(dir / "SUPPL"), "old suppl");
    EXPECT_EQ(test::readBytes(dir / "WXY"), "old wxy");
    EXPECT_EQ(dir.names(), (Names{"RF", "SUPPL", "WXY"}));

    AtomicFileSet set;
    set.add(dir / "SUPPL", "new suppl");
    set.add(dir / "WXY", "new wxy");
    EXPECT_EQ(test::readBytes(dir / "SUPPL"), "old suppl");  // nothing before the commit
    set.commit();
    EXPECT_EQ(test::readBytes(dir / "SUPPL"), "new suppl");
    EXPECT_EQ(test::readBytes(dir / "WXY"), "new wxy");
    EXPECT_EQ(dir.names(), (Names{"RF", "SUPPL", "WXY"}));
}

TEST(SpecialFiles, AFolderInThePlaceOfCodiciIsToldAsSuch) {
    test::TempDir dir;
    fs::create_directory(dir / "CODICI");
    EXPECT_THROW(nextRun(dir.path()), FileError);
    const CodiciOutcome out = sCodici(dir.path());
    EXPECT_TRUE(out.notAFile);
    EXPECT_FALSE(out.freshCodici);  // nothing was made anew
    EXPECT_FALSE(out.saved);
    EXPECT_NE(out.problem.find("is a folder"), std::string::npos) << out.problem;
    EXPECT_TRUE(fs::is_directory(dir / "CODICI"));

    // nextRun reads and writes nothing.
    test::TempDir other;
    writeCodici(other / "CODICI", CodiciFile{});
    const std::string bytes = test::readBytes(other / "CODICI");
    const NextRun next = nextRun(other.path());
    EXPECT_EQ(next.label.text, "Elaborazione n. 1");
    EXPECT_EQ(test::readBytes(other / "CODICI"), bytes);
}

}  // namespace
}  // namespace tkz
