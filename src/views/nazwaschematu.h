// The file name proposed for a saved graph picture, made from the
// drawing's caption.
#pragma once
#include <QString>

// Control characters and the characters a file name may not hold become
// blanks, never two blanks in a row nor one at the start; at most 100
// characters, trimmed, without trailing dots; "graf" when nothing is left.
QString ProponowanaNazwaSchematu(const QString& nazwa);
