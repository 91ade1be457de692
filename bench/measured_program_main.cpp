// The program as installed, plus the start-up report that the program benchmark reads. Only this
// build of it reacts to the report's variable; the installed program never does.

#include "app/gui/program_main.h"
#include "startup_report.h"

int main(int argc, char** argv) {
    return tq::ProgramMain(argc, argv, tq::ReportStartupWhenAsked);
}
