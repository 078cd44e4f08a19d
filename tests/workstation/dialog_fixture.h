#pragma once
// The three steps on the real files: a working folder seeded with the shipped factor sets
// and CODICI, the geometry folder pointed at the shipped samples or at a folder of fixtures,
// and helpers that type into the prompt boxes as a user would (every key an event).
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>

#include "formats/geometry_file.h"
#include "tests/workstation/workstation_fixture.h"
#include "ui/keys.h"

namespace tkz::workstation::testing {

inline const fs::path kShippedData = fs::path(TKZ_SOURCE_DIR) / "data";
inline const fs::path kGeometryFixtures = fs::path(TKZ_TEST_DATA) / "geometry";

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A working folder with the shipped Dhf1..Dhf5 and CODICI, as an installation has it.
inline fs::path seededFolder(const std::string& suffix = "") {
    const fs::path dir = freshFolder(suffix);
    for (const char* name : {"Dhf1", "Dhf2", "Dhf3", "Dhf4", "Dhf5", "CODICI"})
        fs::copy_file(kShippedData / name, dir / name);
    return dir;
}

// A geometry folder holding the given fixtures as file1, file2, file3 (nullptr: no file).
inline fs::path fixtureGeometry(std::initializer_list<const char*> fixtures,
                                const std::string& suffix = "geometry") {
    const fs::path dir = freshFolder(suffix);
    int n = 0;
    for (const char* f : fixtures) {
        ++n;
        if (f) fs::copy_file(kGeometryFixtures / f, dir / ("file" + std::to_string(n)));
    }
    return dir;
}

class Steps {
public:
    explicit Steps(const fs::path& geometryDir = kShippedData, SessionSetup setup = {})
        : env_("TKZ_GEOMETRY_DIR", geometryDir.string()), s(setup, seededFolder()) {}

    WorkstationState& st() { return s.st(); }
    Workstation& w() { return s.w; }

    // One key on a control; the test fails when the control could not take it.
    void key(const std::string& box, int k) {
        const ui::Delivery d = s.w.key(box, k);
        ASSERT_EQ(d, ui::Delivery::Delivered) << box << " " << ui::ignoredReason(d);
    }
    void click(const std::string& name) {
        const ui::Delivery d = s.w.click(name);
        ASSERT_EQ(d, ui::Delivery::Delivered) << name << " " << ui::ignoredReason(d);
    }
    // Types the text into the box (ASCII) and confirms it with Enter.
    void enter(const std::string& box, const std::string& text) {
        for (char c : text) key(box, static_cast<unsigned char>(c));
        key(box, ui::kKeyEnter);
    }
    void keyLine(int k = ui::kKeyEnter) { key("Text88", k); }

    // Step 1 with geometry file n, back at the menu.
    void file(int n) {
        click("Command1");
        key("Text2", '0' + n);
        keyLine();
    }
    struct Level {
        const char* n1;
        const char* T1;
        const char* hours;
    };
    // Step 2: KA and the levels, torques typed.
    void duty(const char* KA, std::initializer_list<Level> levels) {
        click("Command2");
        enter("Text1", KA);
        enter("Text2", std::to_string(levels.size()));
        for (const Level& l : levels) {
            enter("Text3", l.n1);
            enter("Text4", l.T1);
            enter("Text5", l.hours);
        }
    }
    // Step 3: archive set k, read-only or checked in the editor.
    void factorSet(int k, bool check = false) {
        click("Command3");
        if (check) click("Text9");
        click("Text" + std::to_string(10 + k));
    }
    // The three steps on file n with a two-level duty and set k, read-only.
    void threeSteps(int n = 1, int k = 1) {
        file(n);
        duty("1,25", {{"1500", "3000", "1000"}, {"1500", "2000", "3000"}});
        factorSet(k);
    }

private:
    ScopedEnv env_;

public:
    Session s;
};

}  // namespace tkz::workstation::testing
