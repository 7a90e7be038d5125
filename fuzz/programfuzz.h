// The program as a fuzz target over a reader needs it: an application
// object, a temporary program and documents folder, and the central object
// with its model singletons.
#pragma once

#include <QCoreApplication>
#include <QTemporaryDir>

#include "app/obslugaT.h"
#include "platform/programpaths.h"

// The folder of the program file; set up once, by UstawProgramFuzz.
inline QTemporaryDir*& FolderFuzz()
{
    static QTemporaryDir* folder = nullptr;
    return folder;
}

inline void UstawProgramFuzz(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    FolderFuzz() = new QTemporaryDir;
    SetProgramFilePath(FolderFuzz()->filePath(QStringLiteral("zorv")));
    SetDocumentsFolder(FolderFuzz()->filePath(QStringLiteral("Dokumenty")));
    UtworzO_S();
    O_S->KonstruktoryRPX();
}
