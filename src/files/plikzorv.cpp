/*
 * Opens and saves .zorv packages, ZIP archives holding a manifest, the model as JSON, the settings
 * as JSON and possibly a .mro control copy. An open passes one TOdczyt through its steps: archive,
 * manifest and model first, then either the settings or, after a failed model read, the cleanup
 * and the control copy; its notes and flags become the report at the end. Readers and windows are
 * reached through replaceable tables of functions, with plain message boxes as the fallback for
 * windows. Opening and naming are separate: FinishModelOpen sets the name and path that SaveModel
 * later relies on, and OpenModelPackage does not call it.
 */
#include "files/plikzorv.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "app/obslugaT.h"
#include "files/czytnik.h"
#include "files/manifestzorv.h"
#include "files/pakietzorv.h"
#include "files/pisarz.h"
#include "files/pobierzdane2.h"
#include "files/sladpracy.h"
#include "files/tekstlokalny.h"
#include "files/zapissiatkicsv.h"
#include "files/zmianymodelu.h"
#include "platform/archiwumzip.h"
#include "platform/dialogservice.h"
#include "platform/einouterror.h"
#include "platform/safewrite.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kModelJson = QStringLiteral("model.json");
const QString kUstawieniaJson = QStringLiteral("ustawienia.json");
const QString kManifest = QStringLiteral("manifest.json");
// The control copy is a pair of entries: this name and the same name with '!' appended, so
// model.mro and model.mro!.
const QString kMro = QStringLiteral("model.mro");

QString L(const QString& polski, const QString& angielski)
{
    return LocalizedText(polski, angielski);
}

// Wraps the unpacked bytes in a memory device, because the readers take a QIODevice. The data must
// be set before the buffer is opened: QBuffer ignores setData on an open buffer.
bool CzytajModel(const QByteArray& bajty, QStringList& uwagi, QString& statystyka)
{
    QBuffer bufor;
    bufor.setData(bajty);
    bufor.open(QIODevice::ReadOnly);
    return CzytnikiPakietu().Model(bufor, &uwagi, statystyka);
}

// With `zUstawieniami` false the settings records are left alone and the rest of the file is still
// read; CzytajUstawieniaZPaczki uses that for its first pass.
bool CzytajUstawienia(const QByteArray& bajty, bool zUstawieniami, QStringList& uwagi, QString& statystyka)
{
    QBuffer bufor;
    bufor.setData(bajty);
    bufor.open(QIODevice::ReadOnly);
    return CzytnikiPakietu().Ustawienia(bufor, zUstawieniami, &uwagi, statystyka);
}

// What one open found out, for the report at its end.
struct TOdczyt {
    // Notes in the order they arise, one report line each. Any note is enough to bring up the
    // report window of a non-silent open.
    QStringList Uwagi;
    TOpisPaczki Opis;
    QString StatystykaModelu;
    QString StatystykaUstawien;
    // True once a model is in, whether from model.json or from the control copy. It is also the
    // result of OpenModelPackage.
    bool Wczytany = false;
    // Set together with Wczytany when the copy was the source, so it is not true without it.
    bool ZKopii = false;
    // True when both entries of the control copy are in the archive; one alone does not count.
    bool JestKopia = false;
};

// Steps a to f: the archive, its manifest and the model file.
std::unique_ptr<TZipOdczyt> CzytajModelZPaczki(const QString& plik, TOdczyt& o)
{
    // Declared outside the try so that an archive that did open is still returned when a later
    // step raises; PoNieudanymOdczycie needs it to reach the control copy. The result is null when
    // the file is missing or could not be opened as a ZIP.
    std::unique_ptr<TZipOdczyt> zip;
    try {
        if (!QFileInfo(plik).isFile())
            throw EPlikZorv(L(QStringLiteral("nie ma pliku "), QStringLiteral("file not found: ")) + plik);
        // The inner try gives a failed opening its own readable message. Errors of the archive
        // raised further down go straight to the outer catch and keep their own text.
        try {
            zip = std::make_unique<TZipOdczyt>(plik);
        } catch (const EArchiwumZip&) {
            throw EPlikZorv(L(QStringLiteral("to nie jest plik .zorv (ZIP)"), QStringLiteral("this is not a .zorv file (ZIP)")));
        }
        // Checked before the manifest and the model are read, so an error in either still leaves
        // the copy known as available.
        o.JestKopia = zip->Jest(kMro) && zip->Jest(kMro + u'!');
        if (zip->Jest(kManifest))
            ReadManifest(zip->Czytaj(kManifest), o.Opis);
        if (!o.Opis.JestManifest)
            o.Uwagi << L(QStringLiteral("UWAGA: brak manifest.json albo błąd jego składni"),
                         QStringLiteral("NOTE: manifest.json missing or malformed"));
        // A newer format adds a note but does not stop the reading. With kWersjaFormatuZorv at 1,
        // for instance, a package of format 2 is still tried and the user is told that it may be
        // incomplete.
        if (o.Opis.WersjaFormatu > kWersjaFormatuZorv)
            o.Uwagi << L(QStringLiteral("UWAGA: plik z nowszej wersji programu (format %1, ta wersja czyta %2) - "
                                        "wczytano, co się dało"),
                         QStringLiteral("NOTE: file from a newer program version (format %1, this version reads %2) - "
                                        "loaded what could be loaded"))
                           .arg(o.Opis.WersjaFormatu)
                           .arg(kWersjaFormatuZorv);
        if (!zip->Jest(kModelJson)) {
            o.Uwagi << L(QStringLiteral("Brak model.json w paczce."), QStringLiteral("model.json missing in the package."));
        } else {
            o.Wczytany = CzytajModel(zip->Czytaj(kModelJson), o.Uwagi, o.StatystykaModelu);
            if (!o.Wczytany)
                o.Uwagi << L(QStringLiteral("Odczyt model.json nieudany: "), QStringLiteral("Reading model.json failed: "))
                                + o.StatystykaModelu;
        }
    } catch (...) {
        // Whatever was raised, the open counts as failed and the text of the error becomes a note;
        // no exception leaves this catch as the result of a bad package.
        o.Wczytany = false;
        o.Uwagi << L(QStringLiteral("Błąd odczytu: "), QStringLiteral("Read error: ")) + OpisBiezacegoBledu();
    }
    return zip;
}

// A failed read leaves an empty model without a name; with a control copy
// and the user's yes, the model comes from the copy.
void PoNieudanymOdczycie(const QString& plik, const TZipOdczyt* zip, bool cichy, TOdczyt& o)
{
    // Half-read objects may remain after a failure, so the name and structures are cleared before
    // anything else, including the question to the user. An error in the clearing is noted and
    // does not block the attempt with the copy.
    try {
        O_S->SetNazwaBazy(QString());
        O_S->RPX_LikwidacjaStrukturObiektowych();
    } catch (...) {
        o.Uwagi << QStringLiteral("RPX_LikwidacjaStrukturObiektowych: ") + OpisBiezacegoBledu();
    }
    // A silent open cannot ask, so it stays without a model even when the package holds a copy.
    if (!zip || !o.JestKopia || cichy)
        return;
    const QString pytanie = L(QStringLiteral("Nie udało się odczytać modelu z pliku "),
                              QStringLiteral("The model could not be read from the file "))
                            + QFileInfo(plik).fileName() + QStringLiteral(".") + kCrLf + kCrLf
                            + L(QStringLiteral("Paczka zawiera kontrolną kopię modelu w formacie .mro. Wczytać model z tej kopii?"),
                                QStringLiteral("The package contains a control copy of the model in .mro format. Load the "
                                               "model from this copy?"));
    if (MessageDlg(pytanie, TMsgDlgType::mtWarning, mbYesNo) != TModalResult::mrYes)
        return;
    o.Wczytany = ReadControlCopy(*zip, o.Uwagi);
    o.ZKopii = o.Wczytany;
    // The copy may also have failed partway, so the structures are cleared a second time. An error
    // here is dropped: ReadControlCopy has already put the failure into the notes.
    if (!o.Wczytany) {
        try {
            O_S->RPX_LikwidacjaStrukturObiektowych();
        } catch (...) {
        }
    }
}

// Time zero, the time unit and the program state always come from the
// package; the settings records as chosen.
void CzytajUstawieniaZPaczki(const QString& plik, const TZipOdczyt& zip, int wybor, bool cichy, TOdczyt& o)
{
    // Up to two passes over the same bytes. The first applies what is taken from the package in
    // every case, the second adds the settings records if they were accepted. An exception becomes
    // a note and leaves Wczytany as it was, so the model stays loaded.
    try {
        if (!zip.Jest(kUstawieniaJson)) {
            o.Uwagi << L(QStringLiteral("UWAGA: brak ustawienia.json - ustawienia i czas zero bez zmian"),
                         QStringLiteral("NOTE: ustawienia.json missing - settings and time zero unchanged"));
            return;
        }
        const QByteArray bajty = zip.Czytaj(kUstawieniaJson);
        QStringList uwagi;
        bool ok = CzytajUstawienia(bajty, false, uwagi, o.StatystykaUstawien);
        bool przyjete = false;
        // The choice is made only after a successful first pass. For wuPytaj the tests run from
        // left to right: equal settings need no question, a silent open declines without asking,
        // and otherwise the user decides. Example: wuPytaj with `cichy` true and differing
        // settings gives false, so the current records stay. The comparison comes after the first
        // pass, so values already taken from the package do not count as a difference.
        if (ok) {
            if (wybor == wuZPliku)
                przyjete = true;
            else if (wybor == wuPytaj)
                przyjete = !SettingsEqualCurrent(bajty) && !cichy && AskSettingsChoice(QFileInfo(plik).fileName());
        }
        if (przyjete) {
            // The second pass reads the whole file again and would repeat the notes of the first,
            // so those are dropped.
            uwagi.clear();
            ok = CzytajUstawienia(bajty, true, uwagi, o.StatystykaUstawien);
        }
        if (!uwagi.isEmpty())
            o.Uwagi << QStringLiteral("ustawienia.json:") << uwagi;
        if (!ok)
            o.Uwagi << L(QStringLiteral("Odczyt ustawienia.json nieudany: "), QStringLiteral("Reading ustawienia.json failed: "))
                            + o.StatystykaUstawien;
        // Said only of settings that were read in full.
        else if (przyjete)
            o.Uwagi << L(QStringLiteral("Ustawienia harmonogramowania przyjęte z pliku."),
                         QStringLiteral("Scheduling settings taken from the file."));
    } catch (...) {
        o.Uwagi << QStringLiteral("ustawienia.json: ") + OpisBiezacegoBledu();
    }
}

// Builds the top of the report from the manifest. Fields that are empty add no line, so a package
// without a manifest gives just the file path.
QString Naglowek(const QString& plik, const TOpisPaczki& opis)
{
    QString n = L(QStringLiteral("Plik: "), QStringLiteral("File: ")) + plik;
    if (!opis.Rodzaj.isEmpty())
        n += kCrLf + L(QStringLiteral("Rodzaj: "), QStringLiteral("Kind: ")) + opis.Rodzaj;
    if (opis.Tryb == QLatin1String("anonimowy"))
        n += kCrLf + L(QStringLiteral("Raport zanonimizowany - nazwy w modelu są pseudonimami."),
                       QStringLiteral("Anonymised report - names in the model are pseudonyms."));
    if (!opis.Program_.isEmpty())
        n += kCrLf + L(QStringLiteral("Zapisany przez: "), QStringLiteral("Saved by: ")) + opis.Program_.trimmed()
             + QStringLiteral(", ") + opis.DataZapisu;
    if (!opis.Wyjatek.isEmpty())
        n += kCrLf + L(QStringLiteral("Błąd w raporcie: "), QStringLiteral("Error in the report: ")) + opis.Wyjatek;
    return n;
}

// The failed case must be tested first, then the copy, since a model from the copy has Wczytany
// set as well.
QString Status(const TOdczyt& o)
{
    if (!o.Wczytany)
        return L(QStringLiteral("Modelu nie wczytano."), QStringLiteral("The model was not loaded."));
    if (o.ZKopii)
        return L(QStringLiteral("Model wczytany z kopii .mro."), QStringLiteral("Model loaded from the .mro copy."));
    return L(QStringLiteral("Model wczytany."), QStringLiteral("Model loaded."));
}

// Ends each line with CR LF, the last one too; an empty list gives an empty text.
QString Linie(const QStringList& linie)
{
    QString tekst;
    for (const QString& l : linie)
        tekst += l + kCrLf;
    return tekst;
}

// Tells three outcomes apart: a failed save, a save whose statistics contain the marker "; BLAD;",
// and a plain success. In the middle case the file exists, but the user is warned and sees the
// statistics.
void InformacjaOZapisie(const QString& sciezka, bool ok, const QString& wynik)
{
    if (!ok) {
        MessageDlg(L(QStringLiteral("Nie udało się zapisać pliku "), QStringLiteral("The file could not be saved: ")) + sciezka
                       + kCrLf + kCrLf + wynik,
                   TMsgDlgType::mtError, mbOK);
    } else if (wynik.contains(QLatin1String("; BLAD;"))) {
        MessageDlg(L(QStringLiteral("Zapisano, ale części pliku zapisały się z błędem:"),
                     QStringLiteral("Saved, but some parts of the file were saved with an error:"))
                       + kCrLf + sciezka + kCrLf + kCrLf + wynik,
                   TMsgDlgType::mtWarning, mbOK);
    } else {
        MessageDlg(L(QStringLiteral("Zapisano:"), QStringLiteral("Saved:")) + kCrLf + sciezka, TMsgDlgType::mtInformation,
                   mbOK);
    }
}

// Shows the hourglass while it lives, also when the work raises.
struct TKlepsydra {
    TKlepsydra() { Ustaw(true); }
    ~TKlepsydra() { Ustaw(false); }
    // The hook may be unset, for instance in a run without windows; then the hourglass is skipped
    // without an error.
    static void Ustaw(bool wlaczona)
    {
        if (HakKursoraKlepsydry())
            HakKursoraKlepsydry()(wlaczona);
    }
};

} // namespace

// The message is stored in the std::runtime_error base as UTF-8, which is what toStdString
// produces, so Polish letters survive in what().
EPlikZorv::EPlikZorv(const QString& message)
    : std::runtime_error(message.toStdString()), EWyjatekProgramu("EPlikZorv")
{
}

// The default table: each entry forwards to the program's own reader. The copy is read by
// PobierzDane2, the JSON files by the two Read functions.
TCzytnikiPakietu TCzytnikiPakietu::Program()
{
    TCzytnikiPakietu c;
    c.Model = [](QIODevice& d, QStringList* raport, QString& s) { return ReadModelJson(d, raport, s); };
    c.Ustawienia = [](QIODevice& d, bool zRekordami, QStringList* raport, QString& s) {
        return ReadSettingsJson(d, zRekordami, raport, s);
    };
    c.KopiaKontrolna = [](const QString& plik) { return PobierzDane2(plik); };
    return c;
}

// Returns a reference to one shared table, built on the first call. Assigning to a member replaces
// that reader for later opens until it is put back.
TCzytnikiPakietu& CzytnikiPakietu()
{
    static TCzytnikiPakietu czytniki = TCzytnikiPakietu::Program();
    return czytniki;
}

// The windows start out unset. Each user of the table tests its entry first and falls back to
// MessageDlg or the platform's save dialog.
TOknaPlikuZorv& OknaPlikuZorv()
{
    static TOknaPlikuZorv okna;
    return okna;
}

// Empty until someone assigns it; FinishModelOpen tests it before the call.
std::function<void(bool)>& HakKontrolaWszystkichDanych()
{
    static std::function<void(bool)> hak;
    return hak;
}

// Judges by the text after the last dot, without regard to case and without touching the disk.
// "plan.ZORV" passes, "plan.zorv.bak" and a name without a dot do not.
bool IsModelPackageFile(const QString& plik)
{
    const qsizetype kropka = plik.lastIndexOf(u'.');
    return kropka >= 0 && plik.mid(kropka).compare(QLatin1String(".zorv"), Qt::CaseInsensitive) == 0;
}

// Answers with the kind from the manifest, or with an empty text when the file is missing, is no
// ZIP, has no manifest or cannot be read. Callers compare with "model", so every such failure
// counts as "not a model package".
QString PackageKind(const QString& plik)
{
    try {
        if (!QFileInfo(plik).isFile())
            return {};
        const TZipOdczyt zip(plik);
        if (!zip.Jest(kManifest))
            return {};
        TOpisPaczki opis;
        ReadManifest(zip.Czytaj(kManifest), opis);
        return opis.Rodzaj;
    } catch (...) {
        return {};
    }
}

// Writes the current settings to memory with the same writer that makes the file and compares byte
// for byte. A difference in layout alone therefore counts as different, and so does a failed
// write; in both cases the user is asked rather than the difference being passed over.
bool SettingsEqualCurrent(const QByteArray& bajty)
{
    try {
        QByteArray biezace;
        QBuffer bufor(&biezace);
        bufor.open(QIODevice::WriteOnly);
        QString statystyka;
        return WriteSettingsJson(bufor, statystyka) && biezace == bajty;
    } catch (...) {
        return false;
    }
}

QString TekstPytaniaOUstawienia(const QString& plik)
{
    return L(QStringLiteral("Plik "), QStringLiteral("The file ")) + plik
           + L(QStringLiteral(" zawiera ustawienia harmonogramowania (algorytmy, wybór wariantów, ustawienia wykresów i "
                              "generatora) inne niż bieżące."),
               QStringLiteral(" contains scheduling settings (algorithms, variant selection, chart and generator "
                              "settings) that differ from the current ones."))
           + kCrLf + kCrLf
           + L(QStringLiteral("Czas zero i jednostka czasu są zawsze przyjmowane z pliku - bez nich czasy modelu znaczyłyby "
                              "co innego."),
               QStringLiteral("Time zero and the time unit are always taken from the file - without them the times in the "
                              "model would mean something else."));
}

QString TytulRaportuOdczytu(const QString& plik)
{
    return L(QStringLiteral("Odczyt pliku "), QStringLiteral("Reading file ")) + plik;
}

// Returns true when the user wants the settings from the file. A window set in OknaPlikuZorv gets
// the bare text, since it supplies the choice itself.
bool AskSettingsChoice(const QString& plik)
{
    const QString tekst = TekstPytaniaOUstawienia(plik);
    if (const auto& okno = OknaPlikuZorv().UstawieniaZPliku)
        return okno(plik, tekst);
    // Without the window's two answers the text ends in the question itself.
    const QString pytanie = tekst + kCrLf + kCrLf
                            + L(QStringLiteral("Przyjąć ustawienia z pliku?"), QStringLiteral("Use the settings from the file?"));
    return MessageDlg(pytanie, TMsgDlgType::mtConfirmation, mbYesNo) == TModalResult::mrYes;
}

void ShowReadReport(const QString& plik, const QString& tekst, bool blad)
{
    const QString tytul = TytulRaportuOdczytu(plik);
    if (const auto& okno = OknaPlikuZorv().RaportOdczytu)
        return okno(tytul, tekst, blad);
    MessageDlg(tytul + kCrLf + kCrLf + tekst, blad ? TMsgDlgType::mtError : TMsgDlgType::mtInformation, mbOK);
}

// Unpacks the pair of entries into a temporary folder, because the reader of the copy takes a file
// path and not a device. Every outcome leaves a note and errors do not get out, so the caller can
// rely on the returned flag. QTemporaryDir removes the folder when it goes out of scope, so the
// reader must be done with the files before the return.
bool ReadControlCopy(const TZipOdczyt& zip, QStringList& uwagi)
{
    try {
        // A private folder of a name nobody can take in advance; only the
        // two named entries go into it, under names of our own.
        const QTemporaryDir katalog(QDir::tempPath() + QStringLiteral("/zorv_odczyt_XXXXXX"));
        if (!katalog.isValid())
            throw EInOutError(QStringLiteral("nie mozna utworzyc katalogu ") + katalog.path());
        const QString mro = katalog.filePath(kMro);
        QString blad;
        // Both files must be written before the reading starts. If the first write fails the
        // second is not tried, and `blad` holds the text of the one that failed.
        if (!WriteFileSafely(mro, zip.Czytaj(kMro), &blad) || !WriteFileSafely(mro + u'!', zip.Czytaj(kMro + u'!'), &blad))
            throw EInOutError(blad);
        const bool ok = CzytnikiPakietu().KopiaKontrolna(mro);
        if (ok)
            uwagi << L(QStringLiteral("Model wczytano z kontrolnej kopii .mro z paczki (ustawienia jak przy otwieraniu .mro: "
                                      "ZoRV.ini + plik)."),
                       QStringLiteral("The model was loaded from the control .mro copy in the package (settings as when "
                                      "opening .mro: ZoRV.ini + file)."));
        else
            uwagi << L(QStringLiteral("Kopia .mro z paczki też nie dała się wczytać."),
                       QStringLiteral("The .mro copy from the package could not be read either."));
        return ok;
    } catch (...) {
        uwagi << L(QStringLiteral("Kopia .mro: "), QStringLiteral(".mro copy: ")) + OpisBiezacegoBledu();
        return false;
    }
}

// Returns whether a model is loaded and fills `raport` in silent runs too; `cichy` suppresses the
// questions and the window. A model from the control copy skips ustawienia.json, because the
// settings branch is taken only when model.json itself was read.
bool OpenModelPackage(const QString& plik, int wybor, bool cichy, QString& raport)
{
    AddTraceLine(QStringLiteral("otwieranie .zorv: ") + QFileInfo(plik).fileName());
    TOdczyt o;
    std::unique_ptr<TZipOdczyt> zip = CzytajModelZPaczki(plik, o);
    if (!o.Wczytany)
        PoNieudanymOdczycie(plik, zip.get(), cichy, o);
    else if (zip)
        CzytajUstawieniaZPaczki(plik, *zip, wybor, cichy, o);
    // The archive is no longer needed; it is released before the report window can keep the user
    // waiting.
    zip.reset();

    const QString naglowek = Naglowek(plik, o.Opis);
    const QString status = Status(o);
    raport = naglowek + kCrLf + status + kCrLf + Linie(o.Uwagi);
    if (!o.StatystykaModelu.isEmpty())
        raport += o.StatystykaModelu + kCrLf;
    if (!o.StatystykaUstawien.isEmpty())
        raport += o.StatystykaUstawien + kCrLf;
    AddTraceLine((o.Wczytany ? QStringLiteral(".zorv wczytany: ") : QStringLiteral(".zorv NIE wczytany: "))
                 + o.StatystykaModelu);
    // A package of another kind, such as a report, is worth showing even when it was read without
    // notes. An empty kind does not count here, as a missing manifest already has its own note.
    const bool inny = !o.Opis.Rodzaj.isEmpty() && o.Opis.Rodzaj != QLatin1String("model");
    // A package of kind "model" read without notes opens with no window. Accepting the settings
    // adds a note, so that case does show one. The window text leaves out the statistics lines
    // that `raport` carries.
    if (!cichy && (!o.Wczytany || !o.Uwagi.isEmpty() || inny))
        ShowReadReport(QFileInfo(plik).fileName(), naglowek + kCrLf + kCrLf + status + kCrLf + kCrLf + Linie(o.Uwagi),
                       !o.Wczytany);
    return o.Wczytany;
}

// To be called after a successful open. It sets the package symbol that SaveModelPackageAs
// requires and the path that SaveModel uses as its target.
void FinishModelOpen(const QString& sciezka)
{
    O_S->SymbolPakietu = QStringLiteral("RPX");
    O_S->ZmianaLiczbyMaszyn = true;
    O_S->SetNazwaBazy(QFileInfo(sciezka).fileName());
    O_S->NazwaBazyZeSciezka = sciezka;
    O_S->RPX_ObslugaGui(false);
    if (HakKontrolaWszystkichDanych())
        HakKontrolaWszystkichDanych()(false);
    // Comes last, so that the state remembered as saved is the one left by the GUI step and the
    // data check.
    ZapamietajModelJakoZapisany();
}

// Starts at 1 because argument 0 is the program itself. The match is on the beginning and ignores
// case: "/TESTY:5" counts, "-testy" does not.
bool HasTestSwitch()
{
    const QStringList argumenty = QCoreApplication::arguments();
    for (qsizetype i = 1; i < argumenty.size(); ++i) {
        if (argumenty[i].toLower().startsWith(QLatin1String("/testy")))
            return true;
    }
    return false;
}

// Clears the structures up front, as PoNieudanymOdczycie does so only after a failure. In a test
// run the settings come from the file and nothing is asked or shown; otherwise the user decides.
// The report text is dropped here.
bool OpenModelPackageAtStart(const QString& sciezka)
{
    O_S->RPX_LikwidacjaStrukturObiektowych();
    const bool testy = HasTestSwitch();
    QString raport;
    return OpenModelPackage(sciezka, testy ? wuZPliku : wuPytaj, testy, raport);
}

void SaveModelPackageTo(const QString& sciezka)
{
    QString wynik;
    // The inner block ends the hourglass before the message box appears, also when the save
    // raises.
    bool ok = false;
    {
        const TKlepsydra klepsydra;
        ok = SaveModelPackage(sciezka, wynik);
    }
    // The name and path change only after a successful save. After a failure the model keeps its
    // former path, and the next SaveModel still aims at the old file.
    if (ok) {
        O_S->SetNazwaBazy(QFileInfo(sciezka).fileName());
        O_S->NazwaBazyZeSciezka = sciezka;
        ZapamietajModelJakoZapisany();
    }
    InformacjaOZapisie(sciezka, ok, wynik);
}

void SaveModelPackageAs()
{
    if (!O_S || O_S->SymbolPakietu != QLatin1String("RPX")) {
        MessageDlg(L(QStringLiteral("Brak otwartego modelu do zapisania."), QStringLiteral("There is no open model to save.")),
                   TMsgDlgType::mtInformation, mbOK);
        return;
    }
    const QString biezacy = O_S->NazwaBazyZeSciezka;
    TFileDialogRequest dialog;
    dialog.Title = L(QStringLiteral("Zapisz jako .zorv (pełny model)"), QStringLiteral("Save as .zorv (full model)"));
    dialog.Filter = L(QStringLiteral("Model ZoRV (*.zorv)|*.zorv"), QStringLiteral("ZoRV model (*.zorv)|*.zorv"));
    dialog.DefaultExt = QStringLiteral("zorv");
    // Proposes a name from the current path: "plan.mro" gives "plan.zorv" in the same folder. A
    // report "raport.zorv" gives "raport_model.zorv", so that accepting the proposal does not
    // overwrite the report. A .zorv whose kind cannot be read gets the suffix as well.
    if (biezacy.isEmpty()) {
        dialog.FileName = QStringLiteral("model.zorv");
    } else {
        const QFileInfo info(biezacy);
        QString nazwa = info.completeBaseName();
        // A report package keeps its name; the model gets one of its own.
        if (IsModelPackageFile(biezacy) && PackageKind(biezacy) != QLatin1String("model"))
            nazwa += QStringLiteral("_model");
        dialog.FileName = nazwa + QStringLiteral(".zorv");
        dialog.InitialDir = info.absolutePath();
    }
    const auto& okno = OknaPlikuZorv().ZapiszJako;
    const TFileDialogResult wybor = okno ? okno(dialog) : Dialogs().SaveFile(dialog);
    // Cancelling the dialog or returning an empty name ends here with nothing written and no
    // message.
    if (wybor.Accepted && !wybor.FileName().isEmpty())
        SaveModelPackageTo(wybor.FileName());
}

// Overwrites without asking only when the current path is an existing package of kind "model". A
// .mro file, a report or a file that has since gone leads to the dialog. Without O_S the path is
// empty, and SaveModelPackageAs then reports that no model is open.
void SaveModel()
{
    const QString biezacy = O_S ? O_S->NazwaBazyZeSciezka : QString();
    if (!biezacy.isEmpty() && QFileInfo(biezacy).isFile() && PackageKind(biezacy) == QLatin1String("model"))
        SaveModelPackageTo(biezacy);
    else
        SaveModelPackageAs();
}
