/*
 * Chooses between the program's Polish texts and an English translation, and keeps Qt's own texts
 * in step. SelectInterfaceLanguage reads the setting and installs at most one translator of each
 * kind; two function statics own them, and a null pointer means not in use. SaveInterfaceLanguage
 * only writes the setting, without touching the translators. ReleaseInterfaceLanguage drops both.
 */
#include "app/interfacelanguage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "platform/dialogservice.h"
#include "platform/programpaths.h"
#include "platform/tinifile.h"

QString CurrentInterfaceLanguage;

namespace {

const QString kSection = QStringLiteral("Main");
const QString kKey = QStringLiteral("InterfaceLanguage");

// The English texts while they are in use; null while the program's own
// (Polish) texts are.
std::unique_ptr<QTranslator>& EnglishTexts()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Outer spaces and letter case do not matter: " eng " is read as ENG. A missing entry gives an
// empty text, which SelectInterfaceLanguage matches to neither language.
QString ReadLanguageSetting()
{
    TIniFile ini(IniFilePath());
    return ini.ReadString(kSection, kKey, QString()).trimmed().toUpper();
}

// Qt's own texts (standard buttons, file dialogs) in Polish while the
// program speaks Polish; English is Qt's own language.
std::unique_ptr<QTranslator>& QtPolishTexts()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Takes a translation out of use, when it is in use.
void Drop(std::unique_ptr<QTranslator>& texts)
{
    if (!texts)
        return;
    // Removed first, while the object still exists, since the application keeps a plain pointer to
    // it.
    QCoreApplication::removeTranslator(texts.get());
    texts.reset();
}

void LoadQtPolishTexts()
{
    if (QtPolishTexts())
        return;
    // The static takes ownership only after loading and installing succeed; on failure the local
    // object is discarded and Qt's texts stay English.
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(translator.get()))
        QtPolishTexts() = std::move(translator);
}

void DropEnglishTexts()
{
    Drop(EnglishTexts());
}

void LoadEnglishTexts()
{
    const QString path = EnglishModulePath();
    if (!QFileInfo::exists(path))
        return;
    auto translator = std::make_unique<QTranslator>();
    // The module carries no ".qm" suffix, so it is loaded by its exact name.
    if (!translator->load(QFileInfo(path).fileName(), QFileInfo(path).absolutePath(), QString(),
                          QStringLiteral("")))
        return;
    if (QCoreApplication::installTranslator(translator.get()))
        EnglishTexts() = std::move(translator);
}

QString EnglishModuleFileName()
{
    return QFileInfo(EnglishModulePath()).fileName();
}

} // namespace

QString EnglishModulePath()
{
    const QFileInfo program(ProgramFilePath());
    // Only the last suffix is replaced: /opt/a.b.exe gives /opt/a.b.ENG.
    return program.absolutePath() + QLatin1Char('/') + program.completeBaseName() + QStringLiteral(".ENG");
}

void SelectInterfaceLanguage()
{
    if (!QCoreApplication::instance())
        return;
    const QString lng = ReadLanguageSetting();
    if (lng == QLatin1String("POL"))
        DropEnglishTexts();
    else if (lng == QLatin1String("ENG") && !EnglishTexts())
        LoadEnglishTexts();
    // Set by what was really loaded, not by the setting: with ENG chosen and the module absent the
    // value is POL, and Qt's texts below follow it.
    CurrentInterfaceLanguage = EnglishTexts() ? QStringLiteral("ENG") : QStringLiteral("POL");
    if (EnglishTexts())
        Drop(QtPolishTexts());
    else
        LoadQtPolishTexts();
}

bool SaveInterfaceLanguage(const QString& lng)
{
    // English without its module is refused before anything is written, so the stored choice stays
    // as it was.
    if (lng == QLatin1String("ENG") && !QFileInfo::exists(EnglishModulePath())) {
        const QString m = EnglishModuleFileName();
        ShowMessage(QStringLiteral("Brak pliku ") + m
                    + QStringLiteral(" - wersja angielska jest niedostępna.\r\nFile ") + m
                    + QStringLiteral(" not found - the English version is not available."));
        return false;
    }
    TIniFile ini(IniFilePath());
    if (!ini.WriteString(kSection, kKey, lng)) {
        ShowMessage(QStringLiteral(
            "Nie udało się zapisać wyboru języka w pliku ZoRV.ini (brak uprawnień do folderu programu?).\r\n"
            "The language choice could not be saved in ZoRV.ini (no write access to the program folder?)."));
        return false;
    }
    // Compared with the language in use, so choosing it again, or going back to it before a
    // restart, is stored without this message.
    if (lng != CurrentInterfaceLanguage)
        ShowMessage(QStringLiteral("Język interfejsu zmieni się po ponownym uruchomieniu programu.\r\n"
                                   "The interface language will change after restarting the program."));
    return true;
}

void ReleaseInterfaceLanguage()
{
    DropEnglishTexts();
    Drop(QtPolishTexts());
    CurrentInterfaceLanguage.clear();
}
