// tkzaut_m: the rating workstation with the target-life load adjustment.
#include "ui/qt/run_program.h"
#include "workstation/workstation.h"

int main(int argc, char** argv) {
    tkz::workstation::Workstation w(tkz::workstation::Variant::WithTargetLife);
    return tkz::ui::qt::runProgram(w, argc, argv);
}
