// Puts a fuzz input where a reader expects a file.
#pragma once

#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>

inline bool ZapiszWejscieFuzz(const QString& sciezka, const uint8_t* dane, std::size_t rozmiar)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly))
        return false;
    return plik.write(reinterpret_cast<const char*>(dane), static_cast<qint64>(rozmiar))
           == static_cast<qint64>(rozmiar);
}

// An input of two files: the first one's length in its first two bytes,
// little-endian (modulo what follows), that many bytes of the first file,
// then the second file. False when the input is too short or a file cannot
// be written.
inline bool ZapiszDwaPlikiFuzz(const uint8_t* dane, std::size_t rozmiar, const QString& pierwszy,
                               const QString& drugi)
{
    if (rozmiar < 2)
        return false;
    const std::size_t reszta = rozmiar - 2;
    const std::size_t dlugosc = (static_cast<std::size_t>(dane[0]) | (static_cast<std::size_t>(dane[1]) << 8))
                                % (reszta + 1);
    return ZapiszWejscieFuzz(pierwszy, dane + 2, dlugosc)
           && ZapiszWejscieFuzz(drugi, dane + 2 + dlugosc, reszta - dlugosc);
}
