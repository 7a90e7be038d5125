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
