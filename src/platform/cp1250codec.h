// Windows-1250, the code page in which the older files of the system are
// written. Our own table, so the result never depends on which codecs the
// installed Qt or ICU happens to provide.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringView>

// One byte per character. A character outside the code page becomes '?';
// a surrogate pair (one character outside the Basic Multilingual Plane) and a
// lone surrogate become a single '?'.
QByteArray EncodeCp1250(const QString& text);
// The same into out, which is emptied first and keeps its capacity, so a
// caller encoding many texts reuses one buffer.
void EncodeCp1250(QStringView text, QByteArray& out);

// One character per byte. The five bytes the code page leaves undefined
// (0x81, 0x83, 0x88, 0x90, 0x98) decode to the control character of the same
// value, as the Windows conversion does, and encode back to the same byte, so
// any byte string survives a decode and encode unchanged.
QString DecodeCp1250(const QByteArray& bytes);
