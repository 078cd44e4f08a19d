// tkzdati: the factor-archive editor. Its sheet goes to a PDF in the working folder
// ("tkzdati-7.pdf"), or to the printer TKZ_PRINTER names.
#include <filesystem>
#include <memory>

#include "archive/editor.h"
#include "ui/qt/print_sinks.h"
#include "ui/qt/run_program.h"

int main(int argc, char** argv) {
    const std::filesystem::path folder = std::filesystem::current_path();
    tkz::archive::Editor editor(folder, [folder](const std::string& document) {
        return tkz::ui::qt::makePrintSink(folder / (document + ".pdf"));
    });
    return tkz::ui::qt::runProgram(editor, argc, argv);
}
