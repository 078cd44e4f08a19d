#pragma once
// Random events on a window program's form: clicks, keys, typed numbers (valid and not),
// mouse moves over any control, the clock, now and then the window closed. After every event the driver checks what must
// always hold on any window of the suite:
//   - no exception leaves a handler;
//   - the focus is on a visible, enabled control or on the key line;
//   - every visible prompt box has its caption shown;
//   - no output command is enabled before its steps are done (the program says which);
//   - in the working folder no file is made, changed or deleted but the program's own
//     (the program says which names), and no half-written temporary file stays.
// A program that ends is started afresh (in the same folder) and the count goes on.
//
// A failure names the seed and the event that show it and the way to replay that seed:
//     TKZ_EVENT_SEED=17 TKZ_EVENTS=2000 <test binary> --gtest_filter=<test>
// TKZ_EVENTS sets the number of events per program (default kDefaultEvents); the events go
// in runs of kEventsPerSeed, one seed each, seeds 1, 2, 3 ... TKZ_EVENT_TRACE=1 prints every
// event with the program's state before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ui/form.h"
#include "ui/keys.h"

namespace tkz::testing::events {

namespace fs = std::filesystem;

inline constexpr long kDefaultEvents = 100000;
inline constexpr long kEventsPerSeed = 2000;

// What a test tells the driver about its program.
class Program {
public:
    virtual ~Program() = default;
    // What the test puts in the working folder before a start (the files another program
    // hands over ...); not checked.
    virtual void prepare(std::mt19937& /*rng*/) {}
    // A fresh program in folder() (first start and after the program ended); rng chooses
    // how it starts (alone, with the steps done ...).
    virtual void restart(std::mt19937& rng) = 0;
    virtual ui::Form& form() = 0;
    // The working folder of the current run (made afresh for each seed by newFolder).
    virtual fs::path folder() const = 0;
    // A fresh working folder for a seed, as an installation has it.
    virtual void newFolder(unsigned seed) = 0;
    // The key line's name; "" when the keys go to the window itself.
    virtual std::string keyLine() const = 0;
    // The prompt boxes and their captions ({"Text1", "Label1"} ...).
    virtual std::vector<std::pair<std::string, std::string>> prompts() const = 0;
    // Whether the visible box may show now with its caption shown empty (the program's design).
    virtual bool captionMayBeEmpty(const std::string& /*box*/) { return false; }
    // What is wrong with the enabled output commands; "" when nothing is.
    virtual std::string outputFault() = 0;
    // Whether the program may write or delete this file of the working folder (lower case).
    virtual bool ownFile(const std::string& lowerName) const = 0;
    // Whether Esc on this control (or "window") does nothing but end the program: such an Esc
    // is never sent.
    virtual bool escOnlyEnds(const std::string& name) const = 0;
    // Whether a click on this control ends the program: it is sent seldom, so that runs go on.
    virtual bool clickEnds(const std::string& /*name*/) const { return false; }
    // The user closes the window at one event in this many (the host then ends the program).
    virtual unsigned closeOneIn() const { return 1000; }
    // The program's state in a line, for a failure message.
    virtual std::string describe() { return {}; }
    // What must hold at the end of a seed's run (the program can get back to work ...);
    // "" when it does.
    virtual std::string afterRun() { return {}; }
    // What the runs reached (programs started, pages printed ...), for the figures.
    virtual std::string reached() { return {}; }
};

inline std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The suite's own temporary files while a file is written (".name.tmp-XXXX").
inline bool halfWritten(const std::string& name) {
    return name.size() > 1 && name[0] == '.' && name.find(".tmp-") != std::string::npos;
}

inline bool ownName(const Program& p, const std::string& name) {
    return halfWritten(name) || p.ownFile(lower(name));
}

// Names and, for the files the program must leave alone, their bytes.
class FolderSnapshot {
public:
    FolderSnapshot() = default;
    FolderSnapshot(const fs::path& dir, const Program& p) {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir, ec)) {
            const std::string name = e.path().filename().string();
            std::string bytes;
            if (!ownName(p, name) && e.is_regular_file()) {
                std::ifstream in(e.path(), std::ios::binary);
                bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
            files_.emplace(name, std::move(bytes));
        }
    }
    // What changed from `before` that the program must not change; "" when nothing did.
    std::string faultSince(const FolderSnapshot& before, const Program& p) const {
        std::string out;
        for (const auto& [name, bytes] : files_) {
            if (halfWritten(name)) out += " left behind: " + name + ";";
            if (ownName(p, name)) continue;
            const auto it = before.files_.find(name);
            if (it == before.files_.end()) {
                out += " made: " + name + ";";
            } else if (it->second != bytes) {
                out += " changed: " + name + ";";
            }
        }
        for (const auto& [name, bytes] : before.files_)
            if (!files_.count(name) && !ownName(p, name)) out += " deleted: " + name + ";";
        return out;
    }

private:
    std::map<std::string, std::string> files_;
};

// Files a user may keep in the working folder, with names close to the suite's own.
inline void addUserFiles(const fs::path& dir) {
    for (const char* name : {"r2", "rx", "RH.bak", "wxy.txt", "Dhf0", "Dhf26", "dhf100", "INDUR3",
                             "CODICI.old", "notes.txt", "Vuvori.pdf"})
        std::ofstream(dir / name, std::ios::binary) << "user's own " << name << "\n";
}

// Typed numbers, valid and not.
inline const char* const kNumbers[] = {
    "",     "0",     "-1",    "-0,5",  "1e999", "1E999", "-1e999", "99999999999999999999",
    "1,5",  "1.5",   "2,",    ",5",    ".",     ",",     "1,2,3",  "1.2.3",
    "-",    "+3",    "1e-999", "3",    "7",     "1",     "2",      "8",
    "1000", "0,0001", "abc",  "12a",   "1 5",   "25",    "1500",   "3000",
    "0,3",  "-0",    "1e5",   "4,5e2", "nan",   "inf",   "1d3",    "  7"};

inline const int kKeys[] = {'0', '1', '2', '3', '5', '7', '9', ',', '.', '-', 'a', 'e', 'M', 'm',
                            'I', 'A', 'F', 'x', ' ', '\\', '+', ui::kKeyEnter, ui::kKeyEnter,
                            ui::kKeyEnter, ui::kKeyBackspace, ui::kKeyTab, ui::kKeyEsc};

class Driver {
public:
    Driver(Program& p, unsigned seed) : p_(p), seed_(seed), rng_(seed) {}

    // Runs `events` events; the first fault ends the run. "" when none was found.
    std::string run(long events) {
        limit_ = events;
        p_.newFolder(seed_);
        if (std::string f = startRunning(); !f.empty()) return f;
        for (event_ = 0; event_ < events; ++event_) {
            if (std::string f = oneEvent(); !f.empty()) return f;
            if (p_.form().quitRequested()) {
                ++restarts_;
                if (std::string f = startRunning(); !f.empty()) return f;
            }
        }
        if (std::string f = p_.afterRun(); !f.empty()) return fault(f);
        return {};
    }
    int restarts() const { return restarts_; }

private:
    // Starts until a run waits for the user (a report printer may print and end at once).
    std::string startRunning() {
        for (int tries = 0; tries < 1000; ++tries) {
            if (std::string f = start(); !f.empty()) return f;
            if (!p_.form().quitRequested()) return {};
            ++restarts_;
        }
        return fault("every start ends at once");
    }

    std::string start() {
        try {
            p_.prepare(rng_);
        } catch (const std::exception& e) {
            return fault(std::string("the test's preparation failed: ") + e.what());
        }
        before_ = FolderSnapshot(p_.folder(), p_);
        try {
            p_.restart(rng_);
        } catch (const std::exception& e) {
            return fault(std::string("start-up threw: ") + e.what());
        }
        log("(start)");
        return check();
    }

    std::vector<std::string> reachable(bool withLabels) {
        std::vector<std::string> out;
        for (const auto& [id, c] : p_.form().controls()) {
            if (!c.visible || !c.enabled) continue;
            if (c.kind() == ui::ControlKind::Label && !withLabels) continue;
            out.push_back(c.name);
        }
        return out;
    }

    std::string pick(const std::vector<std::string>& names) {
        return names.empty() ? std::string(ui::kWindow) : names[rng_() % names.size()];
    }

    // Where the keys go now: the focus, else the window.
    std::string keyTarget() {
        const std::string f = p_.form().focus();
        return f.empty() ? std::string(ui::kWindow) : f;
    }

    int randomKey(const std::string& target) {
        for (;;) {
            const int k = kKeys[rng_() % std::size(kKeys)];
            if (k != ui::kKeyEsc || !p_.escOnlyEnds(target)) return k;
        }
    }

    std::string oneEvent() {
        ui::Form& f = p_.form();
        const unsigned what = rng_() % 100;
        std::string line;
        try {
            if (rng_() % p_.closeOneIn() == 0) {
                log("close the window");
                f.close();
                if (std::string c = check(); !c.empty()) return c;
                f.quit();
                return {};
            }
            if (what < 25) {
                std::string name = rng_() % 10 == 0 ? std::string(ui::kWindow) : pick(reachable(false));
                if (p_.clickEnds(name) && rng_() % 8 != 0) name = std::string(ui::kWindow);
                line = "click " + name;
                log(line);
                f.click(name);
            } else if (what < 50) {
                const std::string target = keyTarget();
                const int k = randomKey(target);
                line = "key " + target + " " + ui::keyName(k);
                log(line);
                f.key(target, k);
            } else if (what < 60) {
                return typeNumber();
            } else if (what < 75) {
                // Over any control, shown or not, or the window.
                const auto& all = f.controls();
                std::string name(ui::kWindow);
                if (rng_() % 8 != 0) {
                    auto it = all.begin();
                    std::advance(it, static_cast<long>(rng_() % all.size()));
                    name = it->second.name;
                }
                line = "move " + name;
                log(line);
                f.move(name);
            } else if (what < 95) {
                const std::string target = pick(reachable(false));
                const int k = randomKey(target);
                line = "key " + target + " " + ui::keyName(k);
                log(line);
                f.key(target, k);
            } else {
                const long long ms = static_cast<long long>(rng_() % 5000);
                line = "clock +" + std::to_string(ms) + " ms";
                log(line);
                f.advanceClock(ms);
            }
        } catch (const std::exception& e) {
            return fault(std::string("handler threw: ") + e.what());
        }
        return check();
    }

    // A number typed into the box with the focus, one key an event, then Enter.
    std::string typeNumber() {
        std::string text = kNumbers[rng_() % std::size(kNumbers)];
        if (rng_() % 3 == 0) text = std::to_string(rng_() % 3000);
        std::vector<int> keys(text.begin(), text.end());
        keys.push_back(ui::kKeyEnter);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (i > 0 && ++event_ >= limit_) return {};
            const std::string target = keyTarget();
            if (target == ui::kWindow || target == p_.keyLine()) {
                // No box waits: the rest of the number goes nowhere.
                if (i == 0) keys.assign(1, ui::kKeyEnter);
            }
            log("key " + target + " " + ui::keyName(keys[i]) + " (typing \"" + text + "\")");
            try {
                p_.form().key(target, keys[i]);
            } catch (const std::exception& e) {
                return fault(std::string("handler threw: ") + e.what());
            }
            if (std::string f = check(); !f.empty()) return f;
            if (p_.form().quitRequested()) return {};
        }
        return {};
    }

    std::string check() {
        ui::Form& f = p_.form();
        const FolderSnapshot now(p_.folder(), p_);
        if (std::string files = now.faultSince(before_, p_); !files.empty())
            return fault("files:" + files);
        before_ = now;
        if (f.quitRequested()) return {};
        const std::string focus = f.focus();
        const std::string keyLine = p_.keyLine();
        if (focus.empty() && !keyLine.empty()) return fault("the focus is on no usable control");
        for (const auto& [box, label] : p_.prompts()) {
            if (!f.hasControl(box) || !f.control(box).visible) continue;
            const ui::Control& l = f.control(label);
            if (!l.visible || (l.text.empty() && !p_.captionMayBeEmpty(box)))
                return fault(box + " is shown without its caption " + label);
        }
        if (std::string out = p_.outputFault(); !out.empty()) return fault(out);
        return {};
    }

    void log(std::string line) {
        if (trace_) std::printf("%ld: %s   [%s]\n", event_, line.c_str(), p_.describe().c_str());
        recent_.push_back(std::to_string(event_) + ": " + std::move(line));
        if (recent_.size() > 25) recent_.pop_front();
    }

    std::string fault(const std::string& what) {
        std::ostringstream s;
        s << "seed " << seed_ << ", event " << event_ << ": " << what << "\n  state: "
          << p_.describe() << "\n  focus: \"" << p_.form().focus() << "\"\n  last events:\n";
        for (const std::string& l : recent_) s << "    " << l << "\n";
        return s.str();
    }

    Program& p_;
    unsigned seed_;
    std::mt19937 rng_;
    long event_ = 0;
    long limit_ = 0;
    int restarts_ = 0;
    FolderSnapshot before_;
    std::deque<std::string> recent_;
    bool trace_ = std::getenv("TKZ_EVENT_TRACE") != nullptr;
};

inline long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    return end && *end == '\0' && n > 0 ? n : fallback;
}

inline std::string thisBinary() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("<test binary>") : self.string();
}

inline std::string replayLine(unsigned seed, long events) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return "replay: TKZ_EVENT_SEED=" + std::to_string(seed) +
           " TKZ_EVENTS=" + std::to_string(events) + " " + thisBinary() + " --gtest_filter=" +
           info->test_suite_name() + "." + info->name();
}

// One seed's run; a fault fails the test with its seed, event and replay line.
inline bool runSeed(Program& p, unsigned seed, long events, int* restarts = nullptr) {
    Driver d(p, seed);
    const std::string f = d.run(events);
    if (restarts) *restarts += d.restarts();
    if (f.empty()) return true;
    ADD_FAILURE() << f << "  " << replayLine(seed, events);
    return false;
}

// Seeds that once found a fault, run with the number of events that showed it. A seed holds
// for the driver as it draws its events now: a change to the drawing needs them found again
// (with the fault put back).
struct FoundFault {
    unsigned seed;
    long events;
};

inline void replayFound(Program& p, std::initializer_list<FoundFault> found) {
    for (const FoundFault& f : found) runSeed(p, f.seed, f.events);
}

// The events of TKZ_EVENTS (or `fallback`) in runs of kEventsPerSeed, or only the seed that
// TKZ_EVENT_SEED names; prints the figures.
inline void runEvents(Program& p, const std::string& program, long fallback = kDefaultEvents) {
    const long total = envNumber("TKZ_EVENTS", fallback);
    const long onlySeed = envNumber("TKZ_EVENT_SEED", 0);
    const auto t0 = std::chrono::steady_clock::now();
    int restarts = 0;
    long done = 0;
    if (onlySeed > 0) {
        runSeed(p, static_cast<unsigned>(onlySeed), total, &restarts);
        done = total;
    } else {
        for (unsigned seed = 1; done < total; ++seed) {
            const long n = std::min(kEventsPerSeed, total - done);
            done += n;
            if (!runSeed(p, seed, n, &restarts)) break;
        }
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("[ events   ] %s: %ld events, %d restarts, %.1f s, %.0f events/s; %s\n",
                program.c_str(), done, restarts, s, s > 0 ? done / s : 0.0, p.reached().c_str());
}

}  // namespace tkz::testing::events
