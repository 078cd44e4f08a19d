// Vidu: the rating report in English.
#include "report_main.h"

int main(int argc, char** argv) {
    return reportMain(tkz::report::Language::English, argc, argv);
}
