#pragma once
// Starting a sibling program of the suite. Only the suite's own programs can be started,
// by their classic names; a name never becomes a path or a command line.
#include <optional>
#include <string>
#include <string_view>

namespace tkz::ui {

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts the program without waiting for it; false when it could not be started
    // (the caller tells the user). Never blocks.
    virtual bool launch(std::string_view program) = 0;
};

// The executable of a sibling program, from the name a program asks for:
// "Vuvori.exe" -> "Vuvori", "Vidu.exe" -> "Vidu", "Tkzdati.exe" -> "tkzdati", with or
// without ".exe", in any case. Nothing for any other name.
std::optional<std::string> siblingProgram(std::string_view requested);

// Writes the executable's name as one line to a file instead of starting anything:
// what every test uses (TKZ_LAUNCH=record:FILE).
class RecordLauncher final : public Launcher {
public:
    explicit RecordLauncher(std::string file) : file_(std::move(file)) {}
    bool launch(std::string_view program) override;
    const std::string& file() const { return file_; }

private:
    std::string file_;
};

// Starts nothing and says so: for runs without a window system behind them.
class RefusingLauncher final : public Launcher {
public:
    bool launch(std::string_view program) override;
};

// FILE of TKZ_LAUNCH=record:FILE, when that is set.
std::optional<std::string> launchRecordFile();

}  // namespace tkz::ui
