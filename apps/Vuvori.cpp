// Vuvori: the rating report in Italian.
#include "report_main.h"

int main(int argc, char** argv) {
    return reportMain(tkz::report::Language::Italian, argc, argv);
}
