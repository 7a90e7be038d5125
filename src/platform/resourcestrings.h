// Texts the program takes from its string resources: Polish in the program,
// English from the English module when it is loaded.
#pragma once
#include <QString>

QString ResStr(const char* polish);
