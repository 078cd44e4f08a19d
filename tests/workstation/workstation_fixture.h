#pragma once
// A workstation on the form model in a fresh working folder of its own, started and past
// its splash, with a launcher that only records; helpers to read the text area back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "ui/launcher.h"
#include "ui/text_area.h"
#include "workstation/workstation.h"

namespace tkz::workstation::testing {

namespace fs = std::filesystem;

// A folder named after the running test, emptied.
inline fs::path freshFolder(const std::string& suffix = "") {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        std::string("tkz_ws_") + info->test_suite_name() + "_" + info->name() + suffix;
    for (char& c : name)
        if (c == '/') c = '_';
    const fs::path dir = fs::path(::testing::TempDir()) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

inline void touch(const fs::path& file, const std::string& content = "x") {
    std::ofstream(file, std::ios::binary) << content;
}

// The whole file ("" when it cannot be read).
inline std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class RecordingLauncher : public ui::Launcher {
public:
    bool accept = true;
    std::vector<std::string> started;
    bool launch(std::string_view program) override {
        if (!accept) return false;
        started.emplace_back(program);
        return true;
    }
};

struct SessionSetup {
    Variant variant = Variant::WithTargetLife;
    int widthPx = 1280;
    bool pastSplash = true;
};

class Session {
public:
    explicit Session(const SessionSetup& o = {}, fs::path folder = freshFolder())
        : dir(std::move(folder)), w(o.variant, dir) {
        w.setScreenSize(o.widthPx, 1024);
        w.setWindowSize(o.widthPx, 1000);
        w.setLauncher(&launcher);
        w.start();
        if (o.pastSplash) w.advanceClock(4000);
    }
    ~Session() { w.setLauncher(nullptr); }

    WorkstationState& st() { return w.state(); }
    // The state after the three steps, as the dialogues leave it, and back to the menu.
    void allSteps(int pinionCode = 20, int wheelCode = 20) {
        st().geometryFlag = st().dutyFlag = st().factorFlag = 1;
        st().factorMode = 2;
        st().factors().materialCode[1] = pinionCode;
        st().factors().materialCode[2] = wheelCode;
        w.sCommSi();
    }

    fs::path dir;
    RecordingLauncher launcher;
    Workstation w;
};

// Every text drawn since the last clear, in order.
inline std::vector<ui::TextItem> texts(const Workstation& w) {
    std::vector<ui::TextItem> out;
    for (const ui::DrawItem& item : w.textArea().items())
        if (const auto* t = std::get_if<ui::TextItem>(&item)) out.push_back(*t);
    return out;
}

inline std::string allText(const Workstation& w) {
    std::string s;
    for (const ui::TextItem& t : texts(w)) s += t.text + "\n";
    return s;
}

inline bool drew(const Workstation& w, const std::string& text) {
    for (const ui::TextItem& t : texts(w))
        if (t.text == text) return true;
    return false;
}

// Names of the commands in the given state.
inline std::vector<int> commands(Workstation& w, bool enabledOnly) {
    std::vector<int> out;
    for (int n = 1; n <= 22; ++n) {
        const ui::Control& c = w.command(n);
        if (c.visible && (!enabledOnly || c.enabled)) out.push_back(n);
    }
    return out;
}

}  // namespace tkz::workstation::testing
