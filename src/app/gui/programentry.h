// The program's entry: unit start-up in order, the main window, the message
// loop, and shut-down in reverse order.
#pragma once

int RunProgram(int argc, char** argv);
