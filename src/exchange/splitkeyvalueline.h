// One line of the key-colon-value files of LEKIN and JQ.
#pragma once
#include <QString>
#include <QStringView>

struct DwaStringi {
    QString Parametr; // the key
    QString Wartosc;  // the value
};

// Blanks (spaces only, not tabs) go from the line's start; the key is the
// text before the first ":", blanks before the colon included; the value is
// the text after it with blanks gone from both ends. A line without ":" has
// an empty key and is all value.
DwaStringi SplitKeyValueLine(QStringView linia);
