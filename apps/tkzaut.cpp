// tkzaut: the rating workstation without the target-life load adjustment.
#include "ui/qt/run_program.h"
#include "workstation/workstation.h"

int main(int argc, char** argv) {
    tkz::workstation::Workstation w(tkz::workstation::Variant::Base);
    return tkz::ui::qt::runProgram(w, argc, argv);
}
