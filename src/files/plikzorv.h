// Opening and saving model packages (".zorv"): the settings choice, the
// fallback on the package's control copy in the native format, the read
// report, and saving in place or under a new name. Opening never raises:
// every failure becomes a note, the result false and, unless quiet, the read
// report; a failed read leaves an empty model without a name.
#pragma once
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

#include "platform/dialogservice.h"
#include "platform/wyjatekprogramu.h"

class TZipOdczyt;

class EPlikZorv : public std::runtime_error, public EWyjatekProgramu {
public:
    ZORV_KOD_WYJATKU explicit EPlikZorv(const QString& message);
};

// What to do with the scheduling settings stored in a package.
enum TWyborUstawien : int { wuPytaj = 0, wuZPliku = 1, wuBiezace = 2 };

// The extension from the last point is ".zorv", in any letter case.
bool IsModelPackageFile(const QString& plik);
// The manifest's kind of a package file; empty when the file is missing, no
// ZIP, has no manifest, or anything fails.
QString PackageKind(const QString& plik);
// The current settings written as a settings file give exactly these bytes.
bool SettingsEqualCurrent(const QByteArray& bajty);
// Asks whether the package's settings replace the current ones; true for yes.
bool AskSettingsChoice(const QString& plik);
// The read report window (the error icon when `blad`).
void ShowReadReport(const QString& plik, const QString& tekst, bool blad);
// Reads the package's control copy into the model through a private
// temporary folder that goes afterwards; notes what happened.
bool ReadControlCopy(const TZipOdczyt& zip, QStringList& uwagi);
// Reads a package into the model, which the caller has emptied. `raport`
// gets the header, the status, the notes and the statistics lines.
bool OpenModelPackage(const QString& plik, int wybor, bool cichy, QString& raport);
// The open model takes the file's name and path; the package interface is
// built without reading the settings file.
void FinishModelOpen(const QString& sciezka);
// A command-line argument starts with "/testy" (any letter case).
bool HasTestSwitch();
// Empties the model and opens the package: quietly with the package's
// settings under the test switch, else asking.
bool OpenModelPackageAtStart(const QString& sciezka);
// Writes the open model as a package and tells the user how it went.
void SaveModelPackageTo(const QString& sciezka);
// Asks for a package name and saves there.
void SaveModelPackageAs();
// Overwrites the current model package in place; anything else (a report
// package, a native pair, no file) goes through SaveModelPackageAs.
void SaveModel();

// The readers a package is opened with. The program's by default; tests put
// failing ones in their place.
struct TCzytnikiPakietu {
    std::function<bool(QIODevice&, QStringList*, QString&)> Model;
    // The program state always; the settings records with `zUstawieniami`.
    std::function<bool(QIODevice&, bool, QStringList*, QString&)> Ustawienia;
    // The native pair named by the text file.
    std::function<bool(const QString&)> KopiaKontrolna;

    static TCzytnikiPakietu Program();
};
TCzytnikiPakietu& CzytnikiPakietu();

// The windows of the opener. The windowed program fills them; while they are
// empty the dialog service asks, so headless runs answer from a script.
struct TOknaPlikuZorv {
    std::function<bool(const QString& plik, const QString& tekst)> UstawieniaZPliku;
    std::function<void(const QString& tytul, const QString& tekst, bool blad)> RaportOdczytu;
    std::function<TFileDialogResult(const TFileDialogRequest&)> ZapiszJako;
};
TOknaPlikuZorv& OknaPlikuZorv();

// The navigation panel's check of all data (without the data checks, false);
// filled by the navigation panel while it exists.
std::function<void(bool)>& HakKontrolaWszystkichDanych();

// The texts of the settings question and the read report's caption.
QString TekstPytaniaOUstawienia(const QString& plik);
QString TytulRaportuOdczytu(const QString& plik);
