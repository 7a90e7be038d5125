// Texts from model data or input files that become part of a file name.
#pragma once
#include <QString>

// The text as one harmless part of a file name: path separators, the
// characters that Windows forbids in names and control characters become
// "_", as do leading dots (so neither "." nor ".." nor a hidden name can
// come out), and it is cut to kDlugoscCzesciNazwy characters.
QString SafeFileNamePart(const QString& text);

constexpr int kDlugoscCzesciNazwy = 100;
