// The writer of the native model pair: NAME.mro (text) and NAME.mro! (32-bit
// integers), the whole production model and a block of working settings at
// format version 52.
#pragma once
#include <QString>

// The version this program writes and the newest it reads.
constexpr int32_t kWersjaMro = 52;

// Writes the pair under NazwaPliku and NazwaPliku + "!". Both files are
// built in memory and moved over the targets only when complete, the integer
// file first, so a failure leaves the previous pair as it was; it shows
// "can't save data to the file!" and returns false.
bool ZapiszDane2(const QString& NazwaPliku);
