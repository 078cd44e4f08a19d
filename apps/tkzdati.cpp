// tkzdati: the factor-archive editor.
#include <filesystem>
#include <memory>

#include "archive/editor.h"
#include "ui/printing.h"
#include "ui/qt/run_program.h"

int main(int argc, char** argv) {
    const std::filesystem::path folder = std::filesystem::current_path();
    // The sheet goes to a text file in the working folder until a page back-end is wired.
    tkz::archive::Editor editor(folder, [folder](const std::string& document) {
        return std::make_unique<tkz::ui::TextPrintSink>(folder / (document + ".txt"));
    });
    return tkz::ui::qt::runProgram(editor, argc, argv);
}
