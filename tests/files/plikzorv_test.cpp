/*
 * Checks saving and opening .zorv packages as the user meets them: the model and settings
 * afterwards, the report text, the dialogs and the trace. A typical test saves the open model with
 * Zapisz or a changed copy with Zmieniona, empties the model with Oproznij, queues answers in the
 * scripted dialogs and opens the package. Packages are written from the open model, so one that
 * needs its full content must be made before it is emptied. O_S and the scripted dialogs are
 * shared, so the tests that loop over cases reset them before each.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "app/obslugaT.h"
#include "app/stanoknaglownego.h"
#include "files/pakietzorv.h"
#include "files/pisarz.h"
#include "files/plikzorv.h"
#include "files/sladpracy.h"
#include "files/tekstlokalny.h"
#include "pakietfixture.h"
#include "support/testenvironment.h"

namespace zorv::test {
namespace {

using TWpisy = QList<std::pair<QString, QByteArray>>;

// What a writer of the JSON files gives for the open model.
QByteArray Json(bool (*pisz)(QIODevice&, QString&))
{
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    QString statystyka;
    // EXPECT and not ASSERT, because an ASSERT can only be used in a function that returns void.
    EXPECT_TRUE(pisz(bufor, statystyka)) << statystyka.toStdString();
    return bajty;
}

QByteArray ModelJson()
{
    // The pointer type in Json picks the form that takes no scope, which writes the program's own
    // model.
    return Json(WriteModelJson);
}

QByteArray UstawieniaJson()
{
    return Json(WriteSettingsJson);
}

// Usun and Zamien are used as the change step of a rewritten package. A name that is not in the
// list changes nothing, and Zamien does not add an entry for it.
void Usun(TWpisy& wpisy, const QString& nazwa)
{
    wpisy.removeIf([&](const auto& w) { return w.first == nazwa; });
}

void Zamien(TWpisy& wpisy, const QString& nazwa, const QByteArray& dane)
{
    for (auto& w : wpisy)
        if (w.first == nazwa)
            w.second = dane;
}

class PlikZorvTest : public PakietTest {
protected:
    void SetUp() override
    {
        PakietTest::SetUp();
        OknaPlikuZorv() = {};
    }

    // A model package of the open model.
    QString Zapisz(const QString& nazwa)
    {
        // The path is returned even when the save failed; the failed EXPECT then marks the test.
        const QString plik = Plik(nazwa);
        QString wynik;
        EXPECT_TRUE(SaveModelPackage(plik, wynik)) << wynik.toStdString();
        return plik;
    }

    // The package `nazwa` as the saved one with its entries changed.
    QString Zmieniona(const QString& nazwa, const std::function<void(TWpisy&)>& zmien)
    {
        // The base package is saved anew on each call, so the change step sees the model and
        // settings as they are at that moment.
        const QString wzor = Zapisz(QStringLiteral("wzor.zorv"));
        PrzepiszPaczke(wzor, Plik(nazwa), zmien);
        return Plik(nazwa);
    }

    // The caller of an open empties the model; a name left over shows
    // whether a failed open clears it.
    static void Oproznij()
    {
        // Answers are queued after this call in the tests, so that each case starts with empty
        // records and its own answers.
        O_S->RPX_Zamknij();
        O_S->SetNazwaBazy(QStringLiteral("poprzedni"));
        ScriptedDialogs().Clear();
    }

    // The texts of the questions and windows, each cut to its first line.
    static QStringList Pytania()
    {
        QStringList p;
        for (const QString& t : ScriptedDialogs().Texts())
            p << t.section(QStringLiteral("\r\n"), 0, 0);
        return p;
    }
};

TEST_F(PlikZorvTest, OpeningTable)
{
    const QString odczyt = QStringLiteral("Odczyt pliku ");
    const QString kopia = QStringLiteral("Nie udało się odczytać modelu z pliku ");
    // Przygotuj makes the file and returns its path, and Odpowiedzi are given to the dialogs in
    // order. The two report lists hold fragments that must or must not occur, while Pytania is the
    // exact list of first lines, so an extra or missing window fails the case.
    const struct {
        const char* Nazwa;
        std::function<QString()> Przygotuj;
        QList<TModalResult> Odpowiedzi;
        bool Wynik;
        QStringList WRaporcie;
        QStringList NieWRaporcie;
        QStringList Pytania;
    } przypadki[] = {
        {"a clean model package shows nothing",
         [&] { return Zapisz(QStringLiteral("m.zorv")); }, {}, true,
         {QStringLiteral("Plik: ") + Plik(QStringLiteral("m.zorv")) + QStringLiteral("\r\nRodzaj: model\r\nZapisany przez: "),
          QStringLiteral("\r\nModel wczytany.\r\nODCZYT;model;ok=1")},
         {QStringLiteral("UWAGA")}, {}},
        {"a package without a manifest",
         [&] { return Zmieniona(QStringLiteral("bez.zorv"), [](TWpisy& w) { Usun(w, QStringLiteral("manifest.json")); }); },
         {}, true, {QStringLiteral("Model wczytany.\r\nUWAGA: brak manifest.json albo błąd jego składni\r\n")},
         {QStringLiteral("Rodzaj:")}, {odczyt + QStringLiteral("bez.zorv")}},
        {"a text file named .zorv",
         [&] {
             ZapiszPlik(Plik(QStringLiteral("tekst.zorv")), "to jest tekst");
             return Plik(QStringLiteral("tekst.zorv"));
         },
         {}, false, {QStringLiteral("Modelu nie wczytano.\r\nBłąd odczytu: EPlikZorv: to nie jest plik .zorv (ZIP)\r\n")},
         {}, {odczyt + QStringLiteral("tekst.zorv")}},
        {"a missing file", [&] { return Plik(QStringLiteral("brak.zorv")); }, {}, false,
         {QStringLiteral("Błąd odczytu: EPlikZorv: nie ma pliku ") + Plik(QStringLiteral("brak.zorv"))}, {},
         {odczyt + QStringLiteral("brak.zorv")}},
        {"a clean crash report still shows the window",
         [&] {
             // An exception passed to WritePackage gives the kind "raport-awarii" and its message
             // in the report. The file opens without any UWAGA, yet the window is shown.
             const std::runtime_error blad("dzielenie przez zero");
             QString wynik;
             EXPECT_TRUE(WritePackage(&blad, false, false, wynik, Plik(QStringLiteral("awaria.zorv"))));
             return Plik(QStringLiteral("awaria.zorv"));
         },
         {}, true,
         {QStringLiteral("\r\nRodzaj: raport-awarii\r\n"),
          QStringLiteral("\r\nBłąd w raporcie: std::runtime_error: dzielenie przez zero\r\nModel wczytany.\r\n")},
         {QStringLiteral("UWAGA")}, {odczyt + QStringLiteral("awaria.zorv")}},
        {"a broken model file with a control copy, answered yes",
         [&] {
             // Both JSON files are broken here. The model comes from the .mro copy, and the report
             // must not name ustawienia.json at all, not even to say that it is unreadable.
             return Zmieniona(QStringLiteral("kopia.zorv"), [](TWpisy& w) {
                 Zamien(w, QStringLiteral("model.json"), "{\"format\":");
                 Zamien(w, QStringLiteral("ustawienia.json"), "zepsute");
             });
         },
         {TModalResult::mrYes}, true,
         {QStringLiteral("\r\nModel wczytany z kopii .mro.\r\n"), QStringLiteral("Odczyt model.json nieudany: ODCZYT;model;ok=0"),
          QStringLiteral("Model wczytano z kontrolnej kopii .mro z paczki")},
         {QStringLiteral("ustawienia.json")}, {kopia + QStringLiteral("kopia.zorv."), odczyt + QStringLiteral("kopia.zorv")}},
        {"a broken model file with a control copy, answered no",
         [&] {
             // The copy in this package is intact, but the answer is no: the open then fails, and
             // the report says nothing of a copy.
             return Zmieniona(QStringLiteral("kopia2.zorv"),
                              [](TWpisy& w) { Zamien(w, QStringLiteral("model.json"), "{\"format\":"); });
         },
         {TModalResult::mrNo}, false, {QStringLiteral("\r\nModelu nie wczytano.\r\n")}, {QStringLiteral("kopii")},
         {kopia + QStringLiteral("kopia2.zorv."), odczyt + QStringLiteral("kopia2.zorv")}},
    };
    // Every file is made from the full model before any open empties it.
    QStringList pliki;
    for (const auto& p : przypadki)
        pliki << p.Przygotuj();
    for (qsizetype i = 0; i < pliki.size(); ++i) {
        const auto& p = przypadki[i];
        SCOPED_TRACE(p.Nazwa);
        const QString& plik = pliki[i];
        Oproznij();
        for (const TModalResult odpowiedz : p.Odpowiedzi)
            ScriptedDialogs().AnswerButton(odpowiedz);
        QString raport;
        EXPECT_EQ(OpenModelPackage(plik, wuPytaj, false, raport), p.Wynik);
        for (const QString& t : p.WRaporcie)
            EXPECT_TRUE(raport.contains(t)) << t.toStdString() << "\n in \n" << raport.toStdString();
        for (const QString& t : p.NieWRaporcie)
            EXPECT_FALSE(raport.contains(t)) << t.toStdString() << "\n in \n" << raport.toStdString();
        // For a broken model file this means two windows in order: first the question about the
        // copy, then the report.
        EXPECT_EQ(Pytania(), p.Pytania);
        // There is no half-loaded state: the model is empty exactly when the open has failed.
        EXPECT_EQ(ModelPusty(), !p.Wynik);
        if (!p.Wynik) {
            // Oproznij left the name "poprzedni", so an empty name shows that the failed open
            // cleared it.
            EXPECT_TRUE(O_S->NazwaBazy().isEmpty());
        }
        // A clean open leaves no record at all. Where there are records, the last is the report
        // window, an information after success and an error after failure.
        if (!ScriptedDialogs().Records().isEmpty()) {
            const TDialogRecord& okno = ScriptedDialogs().Records().last();
            EXPECT_EQ(okno.Type, p.Wynik ? TMsgDlgType::mtInformation : TMsgDlgType::mtError);
            EXPECT_TRUE(okno.Text.contains(p.Wynik ? QStringLiteral("\r\n\r\nModel wczytany") : QStringLiteral("\r\n\r\nModelu nie wczytano.")));
        }
        // Checked after each case, since temporary files must be gone after a failed open as well.
        EXPECT_TRUE(Tymczasowe().isEmpty()) << Tymczasowe().join(u' ').toStdString();
    }
    // The trace grows over all the cases, so it is read once at the end. The line for a failed
    // open has nothing after its colon when no model file was ever read.
    const QString slad = TraceText();
    EXPECT_TRUE(slad.contains(QStringLiteral("otwieranie .zorv: tekst.zorv\r\n")));
    EXPECT_TRUE(slad.contains(QStringLiteral(".zorv NIE wczytany: \r\n")));
    EXPECT_TRUE(slad.contains(QStringLiteral(".zorv wczytany: ODCZYT;model;ok=1")));
}

TEST_F(PlikZorvTest, TheReportSpeaksEnglishUnderTheEnglishInterface)
{
    ZapiszPlik(Plik(QStringLiteral("tekst.zorv")), "to jest tekst");
    Oproznij();
    // Set after Oproznij and before the open, since the texts are chosen while the report is being
    // made.
    O_S->Language = QStringLiteral("ENG");
    QString raport;
    EXPECT_FALSE(OpenModelPackage(Plik(QStringLiteral("tekst.zorv")), wuPytaj, false, raport));
    EXPECT_TRUE(raport.startsWith(QStringLiteral("File: ")));
    EXPECT_TRUE(raport.contains(QStringLiteral("The model was not loaded.\r\nRead error: EPlikZorv: this is not a .zorv file (ZIP)")))
        << raport.toStdString();
    // The window title changes language too, while the error's class name in the report above
    // stays as it is.
    EXPECT_EQ(Pytania(), QStringList{QStringLiteral("Reading file tekst.zorv")});
}

TEST(LocalizedTextTest, EnglishOnlyUnderTheEnglishInterface)
{
    // O_S is created only on the next line, so this is the answer without a central object: the
    // first text, in Polish.
    EXPECT_EQ(LocalizedText(QStringLiteral("tak"), QStringLiteral("yes")), QStringLiteral("tak"));
    UtworzO_S();
    EXPECT_EQ(LocalizedText(QStringLiteral("tak"), QStringLiteral("yes")), QStringLiteral("tak"));
    O_S->Language = QStringLiteral("ENG");
    EXPECT_EQ(LocalizedText(QStringLiteral("tak"), QStringLiteral("yes")), QStringLiteral("yes"));
    // The comparison is exact, so small letters do not count as the English interface.
    O_S->Language = QStringLiteral("eng");
    EXPECT_EQ(LocalizedText(QStringLiteral("tak"), QStringLiteral("yes")), QStringLiteral("tak"));
    // This test has no fixture, so it frees the central object that it made.
    ZwolnijO_S();
}

TEST(IsModelPackageFileTest, TheLastExtensionInAnyCase)
{
    // Only the end of the file name counts: "x.zorv.bak" has another last extension, "zorv" has no
    // dot, and in "katalog.zorv/m" the extension belongs to the folder.
    const struct {
        const char* Nazwa;
        bool Wynik;
    } przypadki[] = {
        {"X.ZORV", true},      {"/a/b/model.zorv", true}, {"m.Zorv", true}, {"x.zorv.bak", false},
        {"x.zorvx", false},    {"zorv", false},           {"a.mro", false}, {"", false},
        {"katalog.zorv/m", false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(IsModelPackageFile(QString::fromUtf8(p.Nazwa)), p.Wynik) << p.Nazwa;
}

TEST_F(PlikZorvTest, PackageKindOfFiles)
{
    const QString model = Zapisz(QStringLiteral("m.zorv"));
    QString wynik;
    // Written without an exception, so its kind is "raport" and not the "raport-awarii" of a
    // crash.
    ASSERT_TRUE(WritePackage(nullptr, false, false, wynik, Plik(QStringLiteral("r.zorv"))));
    ZapiszPlik(Plik(QStringLiteral("t.zorv")), "tekst");
    const QString bez = Zmieniona(QStringLiteral("bez.zorv"), [](TWpisy& w) { Usun(w, QStringLiteral("manifest.json")); });
    EXPECT_EQ(PackageKind(model), QStringLiteral("model"));
    EXPECT_EQ(PackageKind(Plik(QStringLiteral("r.zorv"))), QStringLiteral("raport"));
    EXPECT_EQ(PackageKind(Plik(QStringLiteral("t.zorv"))), QString());
    // This package has all its other entries, so the empty answer shows that the kind comes from
    // the manifest alone.
    EXPECT_EQ(PackageKind(bez), QString());
    EXPECT_EQ(PackageKind(Plik(QStringLiteral("brak.zorv"))), QString());
    // A folder is answered like a missing file, with an empty kind and no error.
    EXPECT_EQ(PackageKind(FolderPath(QString())), QString());
}

class UstawieniaPaczki : public PlikZorvTest {
protected:
    void SetUp() override
    {
        PlikZorvTest::SetUp();
        // Both values are taken before the package is saved, so they are the ones it holds and can
        // serve as the expected result after opening.
        czasZero_ = O_S->CzasZero();
        zapisane_ = O_S->UstawieniaINI.RandomLiczbaIteracji;
        plik_ = Zapisz(QStringLiteral("m.zorv"));
        Oproznij();
        // After saving, the current settings and time zero differ from the package's.
        O_S->UstawieniaINI.RandomLiczbaIteracji = 4321;
        O_S->SetCzasZero(czasZero_ + 3.0);
    }
    // The report starts empty for each open and is kept in raport_, so that a failing ASSERT_TRUE
    // around this call can still print it.
    bool Otworz(int wybor, bool cichy)
    {
        QString raport;
        const bool ok = OpenModelPackage(plik_, wybor, cichy, raport);
        raport_ = raport;
        return ok;
    }
    TDateTime czasZero_;
    int32_t zapisane_ = 0;
    QString plik_;
    QString raport_;
};

TEST_F(UstawieniaPaczki, TheChoiceDecidesTheRecordsTimeZeroAlwaysComesFromTheFile)
{
    const int32_t zapisane = zapisane_;
    // Pyta tells whether the question must appear, and Przyjete whether the package's settings are
    // taken. In quiet mode wuPytaj cannot ask and behaves like keeping the current settings.
    const struct {
        const char* Nazwa;
        int Wybor;
        bool Cichy;
        QList<TModalResult> Odpowiedzi;
        bool Pyta;
        bool Przyjete;
    } przypadki[] = {
        {"ask, answered yes", wuPytaj, false, {TModalResult::mrYes}, true, true},
        {"ask, answered no", wuPytaj, false, {TModalResult::mrNo}, true, false},
        {"ask, quiet", wuPytaj, true, {}, false, false},
        {"take, quiet", wuZPliku, true, {}, false, true},
        {"take", wuZPliku, false, {}, false, true},
        {"keep", wuBiezace, false, {}, false, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        Oproznij();
        // Set again for each case, because an earlier one may have taken both values from the
        // package.
        O_S->UstawieniaINI.RandomLiczbaIteracji = 4321;
        O_S->SetCzasZero(czasZero_ + 3.0);
        for (const TModalResult odpowiedz : p.Odpowiedzi)
            ScriptedDialogs().AnswerButton(odpowiedz);
        ASSERT_TRUE(Otworz(p.Wybor, p.Cichy)) << raport_.toStdString();
        // Time zero was moved three days away and must come back in every row, even where the
        // settings are declined or kept.
        EXPECT_EQ(O_S->CzasZero(), czasZero_);
        // RandomLiczbaIteracji stands for the whole group of settings: 4321 means the current ones
        // stayed.
        EXPECT_EQ(O_S->UstawieniaINI.RandomLiczbaIteracji, p.Przyjete ? zapisane : 4321);
        const QStringList pytania = Pytania();
        const QString pytanie = QStringLiteral("Plik ") + QStringLiteral("m.zorv")
                                + QStringLiteral(" zawiera ustawienia harmonogramowania (algorytmy, wybór wariantów, "
                                                 "ustawienia wykresów i generatora) inne niż bieżące.");
        // The question has to be the first window, before the report.
        EXPECT_EQ(!pytania.isEmpty() && pytania.first() == pytanie, p.Pyta) << pytania.join(u'|').toStdString();
        EXPECT_EQ(raport_.contains(QStringLiteral("Ustawienia harmonogramowania przyjęte z pliku.")), p.Przyjete);
        // A taken choice is a note, so the report window shows it.
        EXPECT_EQ(pytania.contains(QStringLiteral("Odczyt pliku m.zorv")), p.Przyjete && !p.Cichy);
    }
}

TEST_F(UstawieniaPaczki, SettingsEqualToTheCurrentOnesAskNothing)
{
    // Now only time zero differs, by the three days from SetUp, and that alone must not raise the
    // question.
    O_S->UstawieniaINI.RandomLiczbaIteracji = zapisane_;
    ASSERT_TRUE(Otworz(wuPytaj, false)) << raport_.toStdString();
    EXPECT_TRUE(ScriptedDialogs().Records().isEmpty()) << Pytania().join(u'|').toStdString();
    EXPECT_TRUE(SettingsEqualCurrent(UstawieniaJson()));
    // The comparison is by bytes: a single space at the end makes the settings count as different.
    EXPECT_FALSE(SettingsEqualCurrent(UstawieniaJson() + ' '));
    EXPECT_FALSE(SettingsEqualCurrent(QByteArray()));
}

TEST_F(UstawieniaPaczki, AMissingSettingsFileLeavesTimeZeroAndSettings)
{
    const QString bez = Zmieniona(QStringLiteral("bez.zorv"), [](TWpisy& w) { Usun(w, QStringLiteral("ustawienia.json")); });
    Oproznij();
    O_S->UstawieniaINI.RandomLiczbaIteracji = 4321;
    O_S->SetCzasZero(czasZero_ + 3.0);
    QString raport;
    // The choice is to take the settings from the file, but with no settings file there is nothing
    // to take: the open succeeds with a note, and the shifted time zero and 4321 stay.
    ASSERT_TRUE(OpenModelPackage(bez, wuZPliku, true, raport));
    EXPECT_TRUE(raport.contains(QStringLiteral("UWAGA: brak ustawienia.json - ustawienia i czas zero bez zmian\r\n")));
    EXPECT_EQ(O_S->CzasZero(), czasZero_ + 3.0);
    EXPECT_EQ(O_S->UstawieniaINI.RandomLiczbaIteracji, 4321);
}

TEST_F(PlikZorvTest, AQuietOpenGivesBackTheSavedModelAndFinishNamesIt)
{
    // Taken from the open model before anything is saved; the same writers run again after the
    // open, and equal bytes mean that nothing was lost on the way.
    const QByteArray model = ModelJson();
    const QByteArray ustawienia = UstawieniaJson();
    const TDateTime czasZero = O_S->CzasZero();
    const QString plik = Zapisz(QStringLiteral("fabryka.zorv"));
    EXPECT_EQ(Wpis(plik, QStringLiteral("model.json")), model);
    Oproznij();
    // Cleared so that the value checked after FinishModelOpen can only have been set after this
    // point.
    O_S->SymbolPakietu.clear();
    ASSERT_TRUE(ModelPusty());
    QString raport;
    ASSERT_TRUE(OpenModelPackage(plik, wuZPliku, true, raport)) << raport.toStdString();
    EXPECT_TRUE(ScriptedDialogs().Records().isEmpty());
    EXPECT_EQ(ModelJson(), model);
    EXPECT_EQ(UstawieniaJson(), ustawienia);
    EXPECT_EQ(O_S->CzasZero(), czasZero);

    int kontrole = 0;
    // The hook stands in for the check of all data, and the test counts how often it is called and
    // with what argument.
    HakKontrolaWszystkichDanych() = [&](bool sprawdzaj) {
        EXPECT_FALSE(sprawdzaj);
        ++kontrole;
    };
    FinishModelOpen(plik);
    // The hook refers to the local counter, so it must be removed before the test ends.
    HakKontrolaWszystkichDanych() = {};
    EXPECT_EQ(O_S->SymbolPakietu, QStringLiteral("RPX"));
    EXPECT_TRUE(O_S->ZmianaLiczbyMaszyn);
    // The shown name is the file name alone, while the full path is kept separately for the next
    // save.
    EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("fabryka.zorv"));
    EXPECT_EQ(O_S->NazwaBazyZeSciezka, plik);
    EXPECT_TRUE(StanOknaGlownego().Caption.startsWith(QStringLiteral("fabryka.zorv - ")));
    EXPECT_EQ(kontrole, 1);
}

TEST_F(PlikZorvTest, MalformedPackages)
{
    const QString wzor = Zapisz(QStringLiteral("wzor.zorv"));
    const QByteArray bajty = Bajty(wzor);
    // The offset of the named entry's header in the central directory.
    const auto naglowekCentralny = [&](const QByteArray& b, const QByteArray& nazwa) {
        // Steps through the central directory records by their signature and compares the file
        // name, which begins 46 bytes into a record. The result is -1 when the name is not found.
        for (qsizetype i = b.indexOf("PK\x01\x02"); i >= 0; i = b.indexOf("PK\x01\x02", i + 4))
            if (b.mid(i + 46, nazwa.size()) == nazwa)
                return i;
        return qsizetype(-1);
    };
    const auto zapiszUint32 = [](QByteArray& b, qsizetype gdzie, uint32_t v) {
        // ZIP numbers are little-endian, so 0xFFFFFFF0 is written as the bytes F0 FF FF FF.
        for (int k = 0; k < 4; ++k)
            b[gdzie + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
    };
    // The first entry, "model.json", with its declared size changed in both headers.
    const auto rozmiar = [&](uint32_t nowy) {
        QByteArray b = bajty;
        // The uncompressed size is at offset 22 of a local header and at 24 of a central one. The
        // entry is the first in the file, so its local header begins at byte 0. Changing both
        // keeps the two headers in agreement, and only the data contradicts them.
        zapiszUint32(b, 22, nowy);
        zapiszUint32(b, naglowekCentralny(b, "model.json") + 24, nowy);
        return b;
    };
    const auto zepsuty = [&](qsizetype gdzie) {
        QByteArray b = bajty;
        // XOR with a nonzero value is sure to change the byte, whatever it was.
        b[gdzie] = static_cast<char>(b[gdzie] ^ 0x55);
        return b;
    };
    // The data begins after the 30 fixed bytes of the local header, the 10 letters of "model.json"
    // and an extra field, whose length is read from bytes 28 and 29, low byte first. Without an
    // extra field that is offset 40.
    const qsizetype daneModelu = 30 + 10 + (uchar(bajty[28]) | uchar(bajty[29]) << 8);
    // The same entries stored, so a changed byte meets only the checksum.
    const QByteArray zapisane = PaczkaBezKompresji(wzor, Plik(QStringLiteral("zapisana.zorv")));
    const QByteArray zlaSuma = [&] {
        QByteArray b = zapisane;
        // Worked out again for the stored package, as its extra field may have another length.
        const qsizetype dane = 30 + 10 + (uchar(b[28]) | uchar(b[29]) << 8);
        b[dane + 5] = static_cast<char>(b[dane + 5] ^ 0x01);
        return b;
    }();
    // Each package is either bytes of its own or the saved one with its
    // entries changed.
    const struct {
        const char* Nazwa;
        std::function<QByteArray()> Bajty;
        std::function<void(TWpisy&)> Zmiana;
        QString Uwaga;
    } przypadki[] = {
        {"a truncated central directory", [&] { return bajty.left(bajty.size() - 30); }, {},
         QStringLiteral("Błąd odczytu: EPlikZorv: to nie jest plik .zorv (ZIP)")},
        {"damaged compressed data", [&] { return zepsuty(daneModelu + 40); }, {},
         QStringLiteral("Błąd odczytu: EArchiwumZip: model.json: ")},
        {"a checksum error", [&] { return zlaSuma; }, {}, QStringLiteral("Błąd odczytu: EArchiwumZip: model.json: CRC error")},
        {"a declared size larger than the data",
         [&] { return rozmiar(static_cast<uint32_t>(Wpis(wzor, QStringLiteral("model.json")).size() + 100)); }, {},
         QStringLiteral("Błąd odczytu: ")},
        {"a huge declared size", [&] { return rozmiar(0xFFFFFFF0u); }, {}, QStringLiteral("Błąd odczytu: ")},
        {"a manifest that is no JSON", {},
         [](TWpisy& w) {
             // A missing manifest alone does not stop an open, as OpeningTable shows, so the model
             // is replaced by "[]" too: valid JSON, but no model.
             Zamien(w, QStringLiteral("manifest.json"), "<xml/>");
             Zamien(w, QStringLiteral("model.json"), "[]");
         },
         QStringLiteral("UWAGA: brak manifest.json albo błąd jego składni")},
        {"no model file", {}, [](TWpisy& w) { Usun(w, QStringLiteral("model.json")); },
         QStringLiteral("Brak model.json w paczce.")},
        {"an empty model file", {}, [](TWpisy& w) { Zamien(w, QStringLiteral("model.json"), {}); },
         QStringLiteral("Odczyt model.json nieudany: ODCZYT;model;ok=0")},
        {"entry names that climb out of the folder", {},
         [](TWpisy& w) {
             // An entry called "../model.json" does not count as model.json, so the package is
             // treated as one without a model.
             for (auto& wpis : w)
                 wpis.first = QStringLiteral("../") + wpis.first;
         },
         QStringLiteral("Brak model.json w paczce.")},
        {"a broken control copy", {},
         [](TWpisy& w) {
             // The model, its .mro copy and the file beside the copy are all replaced, so that
             // answering yes to the copy fails as well.
             Zamien(w, QStringLiteral("model.json"), "{");
             Zamien(w, QStringLiteral("model.mro"), "52\r\nto nie model\r\n");
             // The length is given because the data contains zero bytes, which would otherwise end
             // it after the first character.
             Zamien(w, QStringLiteral("model.mro!"), QByteArray("\x34\0\0\0zle", 7));
         },
         QStringLiteral("Kopia .mro z paczki też nie dała się wczytać.")},
        {"a version newer than this program's", {},
         [](TWpisy& w) {
             // A newer format is only a note, here format 7 against 1. The open fails because of
             // the empty object put in as the model.
             Zamien(w, QStringLiteral("manifest.json"), "{\"rodzaj\":\"model\",\"wersjaFormatu\":7}");
             Zamien(w, QStringLiteral("model.json"), "{}");
         },
         QStringLiteral("UWAGA: plik z nowszej wersji programu (format 7, ta wersja czyta 1) - wczytano, co się dało")},
    };
    QStringList pliki;
    for (const auto& p : przypadki) {
        pliki << Plik(QStringLiteral("z%1.zorv").arg(pliki.size()));
        // An empty std::function tests as false, which selects the rewritten package.
        if (p.Bajty)
            ZapiszPlik(pliki.last(), p.Bajty());
        else
            PrzepiszPaczke(wzor, pliki.last(), p.Zmiana);
    }
    for (qsizetype i = 0; i < pliki.size(); ++i) {
        const auto& p = przypadki[i];
        SCOPED_TRACE(p.Nazwa);
        const QString& plik = pliki[i];
        Oproznij();
        // The intact control copy of a package is declined; the broken one
        // is tried.
        ScriptedDialogs().AnswerButton(p.Uwaga.startsWith(QStringLiteral("Kopia")) ? TModalResult::mrYes
                                                                                  : TModalResult::mrNo);
        QString raport;
        EXPECT_FALSE(OpenModelPackage(plik, wuPytaj, false, raport));
        EXPECT_TRUE(raport.contains(QStringLiteral("\r\nModelu nie wczytano.\r\n")));
        EXPECT_TRUE(raport.contains(p.Uwaga)) << raport.toStdString();
        EXPECT_TRUE(ModelPusty());
        EXPECT_TRUE(O_S->NazwaBazy().isEmpty());
        EXPECT_TRUE(Tymczasowe().isEmpty()) << Tymczasowe().join(u' ').toStdString();
        // Meant above all for the "../" names: no entry may end up in the program's own folder.
        EXPECT_FALSE(QFile::exists(FolderPath(QStringLiteral("model.json"))));
    }
}

class ZapisPaczki : public PlikZorvTest {};

TEST_F(ZapisPaczki, SaveModelOverwritesAModelPackageInPlace)
{
    const QString plik = Zapisz(QStringLiteral("m.zorv"));
    // SaveModel goes by this path. The file there is a model package, so it is replaced without a
    // file dialog.
    O_S->NazwaBazyZeSciezka = plik;
    // Changes the content of ustawienia.json, so that comparing the entry before and after proves
    // that the file was really written.
    O_S->UstawieniaINI.RandomLiczbaIteracji = 77;
    const QByteArray przed = Wpis(plik, QStringLiteral("ustawienia.json"));
    ScriptedDialogs().Clear();
    SaveModel();
    EXPECT_EQ(Pytania(), QStringList{QStringLiteral("Zapisano:")});
    EXPECT_EQ(ScriptedDialogs().Records().first().Type, TMsgDlgType::mtInformation);
    EXPECT_NE(Wpis(plik, QStringLiteral("ustawienia.json")), przed);
    EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("m.zorv"));
}

TEST_F(ZapisPaczki, AReportPackageIsNeverOverwrittenItsNameGetsModel)
{
    QString wynik;
    const QString raport = Plik(QStringLiteral("awaria_1.zorv"));
    ASSERT_TRUE(WritePackage(nullptr, false, false, wynik, raport));
    const QByteArray przed = Bajty(raport);
    O_S->NazwaBazyZeSciezka = raport;
    ScriptedDialogs().Clear();
    // The report package makes SaveModel ask for a file name. Cancelling that dialog must leave
    // the file as it was, byte for byte.
    ScriptedDialogs().AnswerCancel();
    SaveModel();
    ASSERT_EQ(ScriptedDialogs().Records().size(), 1);
    EXPECT_EQ(ScriptedDialogs().Records().first().Kind, TDialogKind::SaveFile);
    EXPECT_EQ(Bajty(raport), przed);

    // The dialog proposes the name; the chosen file is written.
    TFileDialogRequest zadanie;
    // Keeps a copy of the request, so that its title, filter and folder can be checked, and leaves
    // the answer to the scripted base class.
    struct TPodgladajacy : TScriptedDialogs {
        TFileDialogRequest* Zadanie;
        TFileDialogResult SaveFile(const TFileDialogRequest& r) override
        {
            *Zadanie = r;
            return TScriptedDialogs::SaveFile(r);
        }
    };
    auto podgladajacy = std::make_unique<TPodgladajacy>();
    podgladajacy->Zadanie = &zadanie;
    // Ownership moves into SetDialogService on the next line, so the answer is queued through this
    // reference, which is valid while the service stays installed.
    TPodgladajacy& p = *podgladajacy;
    auto poprzedni = SetDialogService(std::move(podgladajacy));
    TDialogAnswer odpowiedz;
    odpowiedz.Files = {Plik(QStringLiteral("nowy.zorv"))};
    p.Answer(odpowiedz);
    SaveModel();
    // Put back before the local request goes out of scope, because the peeking service holds a
    // pointer to it.
    SetDialogService(std::move(poprzedni));
    // The added "_model" keeps the proposal from being the report's own name, in the same folder.
    EXPECT_EQ(zadanie.FileName, QStringLiteral("awaria_1_model.zorv"));
    EXPECT_EQ(zadanie.InitialDir, QFileInfo(raport).absolutePath());
    EXPECT_EQ(zadanie.Title, QStringLiteral("Zapisz jako .zorv (pełny model)"));
    EXPECT_EQ(zadanie.Filter, QStringLiteral("Model ZoRV (*.zorv)|*.zorv"));
    EXPECT_EQ(zadanie.DefaultExt, QStringLiteral("zorv"));
    EXPECT_EQ(Bajty(raport), przed);
    EXPECT_EQ(PackageKind(Plik(QStringLiteral("nowy.zorv"))), QStringLiteral("model"));
    // The file chosen in the dialog becomes the current one, so the next save goes there.
    EXPECT_EQ(O_S->NazwaBazyZeSciezka, Plik(QStringLiteral("nowy.zorv")));
}

TEST_F(ZapisPaczki, ProposedNames)
{
    // Only the last extension is replaced, so "a.b.zorv" keeps its "a.b". A readable model package
    // is proposed under its own name, and without a current file the name is "model.zorv".
    const struct {
        QString Biezacy;
        QString Propozycja;
    } przypadki[] = {
        {QString(), QStringLiteral("model.zorv")},
        {QStringLiteral("/x/fabryka.mro"), QStringLiteral("fabryka.zorv")},
        // A package that cannot be read is no model package either.
        {QStringLiteral("/x/a.b.zorv"), QStringLiteral("a.b_model.zorv")},
        {Zapisz(QStringLiteral("m.zorv")), QStringLiteral("m.zorv")},
    };
    for (const auto& p : przypadki) {
        O_S->NazwaBazyZeSciezka = p.Biezacy;
        ScriptedDialogs().Clear();
        // The dialog is cancelled in each case, so nothing is written and only the proposed name
        // is looked at.
        ScriptedDialogs().AnswerCancel();
        SaveModelPackageAs();
        ASSERT_EQ(ScriptedDialogs().Records().size(), 1);
        EXPECT_EQ(ScriptedDialogs().Records().first().Kind, TDialogKind::SaveFile);
        EXPECT_EQ(ScriptedDialogs().Records().first().Text, p.Propozycja) << p.Biezacy.toStdString();
    }
}

TEST_F(ZapisPaczki, WithoutAnOpenModelThereIsNothingToSave)
{
    // An empty symbol is what tells SaveModelPackageAs that no model is open; the message is then
    // the only window, with no file dialog before it.
    O_S->SymbolPakietu.clear();
    SaveModelPackageAs();
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{QStringLiteral("Brak otwartego modelu do zapisania.")});
}

TEST_F(ZapisPaczki, TheUserIsToldHowTheSaveWent)
{
    const QString dobry = Plik(QStringLiteral("d.zorv"));
    // "plik.txt" is written as an ordinary file on the next line, so no file can be created
    // beneath it and the save has to fail.
    const QString zly = Plik(QStringLiteral("plik.txt/x.zorv"));
    ZapiszPlik(Plik(QStringLiteral("plik.txt")), "x");
    O_S->SetNazwaBazy(QStringLiteral("stary"));
    SaveModelPackageTo(zly);
    ASSERT_EQ(ScriptedDialogs().Records().size(), 1);
    EXPECT_EQ(ScriptedDialogs().Records()[0].Type, TMsgDlgType::mtError);
    EXPECT_TRUE(ScriptedDialogs().Records()[0].Text.startsWith(QStringLiteral("Nie udało się zapisać pliku ") + zly
                                                                + QStringLiteral("\r\n\r\n")));
    EXPECT_TRUE(ScriptedDialogs().Records()[0].Text.contains(QStringLiteral("raport; BLAD; ")));
    // A failed save leaves the old name, so the program does not point to a file that was never
    // written.
    EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("stary"));

    // Puts in a settings writer that fails, while the rest of the package is written normally.
    // This is the middle outcome: the file exists, but one part of it is bad.
    PisarzePakietu().Ustawienia = [](QIODevice&, QString& s) {
        s = QStringLiteral("ZAPIS;ustawienia;ok=0");
        return false;
    };
    ScriptedDialogs().Clear();
    SaveModelPackageTo(dobry);
    ASSERT_EQ(ScriptedDialogs().Records().size(), 1);
    EXPECT_EQ(ScriptedDialogs().Records()[0].Type, TMsgDlgType::mtWarning);
    EXPECT_TRUE(ScriptedDialogs().Records()[0].Text.startsWith(
        QStringLiteral("Zapisano, ale części pliku zapisały się z błędem:\r\n") + dobry + QStringLiteral("\r\n\r\n")));
    EXPECT_TRUE(ScriptedDialogs().Records()[0].Text.contains(QStringLiteral("ustawienia.json; BLAD; ZAPIS;ustawienia;ok=0")));
    // A save with a faulty part still counts as a save: the user gets a warning, and both the name
    // and the path move to the new file.
    EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("d.zorv"));
    EXPECT_EQ(O_S->NazwaBazyZeSciezka, dobry);
}

TEST_F(PlikZorvTest, AtStartTheModelIsEmptiedAndTheUserAsked)
{
    // Oproznij is not called here, so the model is still open when OpenModelPackageAtStart begins.
    const QString plik = Zapisz(QStringLiteral("m.zorv"));
    // Set after the save, so the package holds other settings and the question has a reason to
    // appear. The answer no must then keep 4321.
    O_S->UstawieniaINI.RandomLiczbaIteracji = 4321;
    ScriptedDialogs().Clear();
    ScriptedDialogs().AnswerButton(TModalResult::mrNo);
    EXPECT_TRUE(OpenModelPackageAtStart(plik));
    EXPECT_EQ(O_S->UstawieniaINI.RandomLiczbaIteracji, 4321);
    ASSERT_FALSE(Pytania().isEmpty());
    EXPECT_TRUE(Pytania().first().startsWith(QStringLiteral("Plik m.zorv zawiera")));
}

} // namespace
} // namespace zorv::test
