// Where the program lives, where its INI file is and the user's Documents
// folder.
#pragma once
#include <QString>

// The running program's file (absolute path). Tests may point it elsewhere.
QString ProgramFilePath();
void SetProgramFilePath(const QString& path);
// The folder of the program's file.
QString ProgramFolder();
// "ZoRV.ini": in the program folder when it is there or the folder is
// writable, otherwise in the user's configuration folder.
QString IniFilePath();
// The user's own data folder of the program (created when missing); tests
// may point it elsewhere.
QString UserDataFolder();
void SetUserDataFolder(const QString& path);
// The user's Documents folder; empty when the system knows none. Tests may
// point it elsewhere.
QString DocumentsFolder();
void SetDocumentsFolder(const QString& path);
