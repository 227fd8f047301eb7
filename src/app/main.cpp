/*
 * Hands the untouched arguments to RunCorvane, whose result becomes the exit status.
 */
#include "app/startup.h"

int main(int argc, char** argv) {
    return app::RunCorvane(argc, argv);
}
