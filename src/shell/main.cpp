/*
 * Hands the process arguments to RunCorvane and returns its status.
 */
#include "shell/startup.h"

int main(int argc, char** argv) {
    return shell::RunCorvane(argc, argv);
}
