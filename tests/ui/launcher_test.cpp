#include "ui/launcher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tkz::ui {
namespace {

TEST(Launcher, OnlyTheSuitesProgramsByTheirClassicNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"Vuvori.exe", "Vuvori"},    {"VUVORI.EXE", "Vuvori"},   {"vuvori", "Vuvori"},
        {"Vidu.exe", "Vidu"},        {"Tkzdati.exe", "tkzdati"}, {"tkzdati", "tkzdati"},
        {"Tkzaut.exe", nullptr},     {"../Vuvori", nullptr},     {"/bin/sh", nullptr},
        {"Vuvori.exe --x", nullptr}, {".exe", nullptr},          {"", nullptr},
    };
    for (const auto& [name, exe] : cases) {
        const auto got = siblingProgram(name);
        if (exe) {
            EXPECT_EQ(got, exe) << name;
        } else {
            EXPECT_FALSE(got) << name;
        }
    }
}

TEST(Launcher, RecordModeAppendsTheProgramsName) {
    const auto file = std::filesystem::path(::testing::TempDir()) / "tkz_launch_record.txt";
    std::filesystem::remove(file);
    RecordLauncher launcher(file.string());
    EXPECT_TRUE(launcher.launch("Vidu.exe"));
    EXPECT_FALSE(launcher.launch("rm -rf"));
    EXPECT_TRUE(launcher.launch("Tkzdati.exe"));
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "Vidu\ntkzdati\n");
    std::filesystem::remove(file);

    RecordLauncher unwritable("/nonexistent/folder/record.txt");
    EXPECT_FALSE(unwritable.launch("Vidu.exe"));
}

}  // namespace
}  // namespace tkz::ui
