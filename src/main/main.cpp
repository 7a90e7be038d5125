// The program: everything it does is in the start-up sequence of the gui library.
#include "app/gui/programentry.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv);
}
