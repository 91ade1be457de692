/*
 * Starts the program by handing its command line to ProgramMain.
 */
#include "app/gui/program_main.h"

int main(int argc, char** argv) {
    return tq::ProgramMain(argc, argv);
}
