/*
 * Works out the program's file and folders anew on each call: an override kept in a function-local
 * static wins while it is not empty, otherwise Qt is asked. The INI path is derived from the
 * program file, so overriding that file moves the INI lookup too, while the Documents and user
 * data overrides stand apart from it.
 */
#include "platform/programpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString& OverriddenProgramFile()
{
    static QString path;
    return path;
}

QString& OverriddenDocumentsFolder()
{
    static QString path;
    return path;
}

QString& OverriddenUserDataFolder()
{
    static QString path;
    return path;
}
} // namespace

QString ProgramFilePath()
{
    if (!OverriddenProgramFile().isEmpty())
        return OverriddenProgramFile();
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

void SetProgramFilePath(const QString& path)
{
    // An empty path drops the override and brings back Qt's answer.
    OverriddenProgramFile() = path;
}

QString ProgramFolder()
{
    return QFileInfo(ProgramFilePath()).absolutePath();
}

QString IniFilePath()
{
    const QString folder = ProgramFolder();
    const QString beside = QDir(folder).filePath(QStringLiteral("ZoRV.ini"));
    // An INI file already there wins even in a read-only folder; in a writable folder the returned
    // path may name a file that does not exist yet.
    if (QFileInfo::exists(beside) || QFileInfo(folder).isWritable())
        return beside;
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(config);
    return QDir(config).filePath(QStringLiteral("ZoRV.ini"));
}

QString UserDataFolder()
{
    const QString folder = OverriddenUserDataFolder().isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                               : OverriddenUserDataFolder();
    QDir().mkpath(folder);
    return folder;
}

void SetUserDataFolder(const QString& path)
{
    OverriddenUserDataFolder() = path;
}

QString DocumentsFolder()
{
    if (!OverriddenDocumentsFolder().isEmpty())
        return OverriddenDocumentsFolder();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void SetDocumentsFolder(const QString& path)
{
    OverriddenDocumentsFolder() = path;
}
