// Puts a fuzz input where a reader expects a file.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "app/obslugaT.h"
#include "platform/programpaths.h"

inline bool ZapiszWejscieFuzz(const QString& sciezka, const uint8_t* dane, std::size_t rozmiar)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly))
        return false;
    return plik.write(reinterpret_cast<const char*>(dane), static_cast<qint64>(rozmiar))
           == static_cast<qint64>(rozmiar);
}

// The application, a folder of the run's own for the program's files, its
// Documents and temporary files, and the central object with an empty model.
inline QTemporaryDir* PrzygotujModelFuzz(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    auto* folder = new QTemporaryDir;
    SetProgramFilePath(folder->filePath(QStringLiteral("zorv")));
    SetDocumentsFolder(folder->filePath(QStringLiteral("Dokumenty")));
    qputenv("TMPDIR", QFile::encodeName(folder->path()));
    UtworzO_S();
    O_S->KonstruktoryRPX();
    return folder;
}
