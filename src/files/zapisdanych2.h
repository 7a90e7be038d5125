// The writer of the native model pair: NAME.mro (text) and NAME.mro! (32-bit
// integers), the whole production model and a block of working settings at
// format version 52.
#pragma once
#include <QString>

// The version this program writes and the newest it reads.
constexpr int32_t kWersjaMro = 52;

// Writes the pair under NazwaPliku and NazwaPliku + "!". Both files are
// built in memory and replace the previous pair together only when complete
// (an interrupted replacement is undone at the next open), so a failure
// leaves the previous pair as it was; it shows "can't save data to the
// file!" and returns false. A text the line format cannot carry (a line
// break in an identifier) is refused before anything is written.
bool ZapiszDane2(const QString& NazwaPliku);
// The same, with the reason of a failure in `powod` (the message names the
// object and the field of a refused text).
bool ZapiszDane2Powod(const QString& NazwaPliku, QString& powod);
