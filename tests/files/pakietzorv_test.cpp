/*
 * Checks the writing of packages through their archive entries, the manifest and the report text.
 * A save passes each part to a replaceable writer in PisarzePakietu, notes per part whether it
 * worked, builds the archive under a temporary name and then moves it into place. The tests
 * replace single writers or the hook before the move to separate two outcomes: a failing part is
 * recorded and the package is still written, while a failure of the whole save leaves the target
 * as it was. The last test calls WritePackage directly, with callbacks that add diagnostic parts.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <stdexcept>

#include "app/obslugaT.h"
#include "model/tprogramprodukcji.h"
#include "files/manifestzorv.h"
#include "files/pakietzorv.h"
#include "files/pisarz.h"
#include "files/plikzorv.h"
#include "files/parserj.h"
#include "files/sladpracy.h"
#include "pakietfixture.h"
#include "platform/archiwumzip.h"
#include "support/testenvironment.h"

namespace zorv::test {
namespace {

// The order counts, as it is compared with the archive order. The manifest comes last because it
// records how the other parts went. model.mro and model.mro! are two entries but a single part.
const QStringList kWpisyModelu = {"model.json", "ustawienia.json", "model.mro", "model.mro!", "manifest.json"};

// Reads the manifest as a raw tree, which shows the order of names and the null values. In a call
// such as Zawartosc(*Manifest(plik)) the tree lives until the end of the full expression, long
// enough because Zawartosc returns texts of its own.
std::unique_ptr<TWezel> Manifest(const QString& plik)
{
    TParserJ parser;
    return parser.Parsuj(TekstJ(Wpis(plik, QStringLiteral("manifest.json"))));
}

// The "zawartosc" list of a manifest as "plik=ok" texts.
QStringList Zawartosc(const TWezel& manifest)
{
    QStringList czesci;
    // Only a JSON true becomes 1; a value of another kind counts as 0.
    for (const auto& c : manifest.Pole(QStringLiteral("zawartosc"))->Dzieci)
        czesci << c->Pole(QStringLiteral("plik"))->Tekst + u'='
                      + (c->Pole(QStringLiteral("ok"))->Rodzaj == TRodzajJ::rjPrawda ? u'1' : u'0');
    return czesci;
}

using SaveModelPackageTest = PakietTest;

TEST_F(SaveModelPackageTest, AModelPackageHoldsItsPartsDeflatedInOrder)
{
    // This test does not make the folder "wynik" itself, so the save has to create it.
    const QString plik = Plik(QStringLiteral("wynik/fabryka.zorv"));
    QString wynik;
    ASSERT_TRUE(SaveModelPackage(plik, wynik)) << wynik.toStdString();

    const TZipOdczyt zip(plik);
    QStringList nazwy;
    for (const TWpisZip& w : zip.Wpisy()) {
        nazwy << w.Nazwa;
        // 8 is the ZIP method number for deflate.
        EXPECT_EQ(w.Metoda, 8) << w.Nazwa.toStdString();
    }
    EXPECT_EQ(nazwy, kWpisyModelu);

    // The manifest is checked twice: here through the reader that opening uses, and below as a
    // tree. An absent exception is an empty text in the first and a null in the second.
    TOpisPaczki opis;
    ReadManifest(zip.Czytaj(QStringLiteral("manifest.json")), opis);
    EXPECT_TRUE(opis.JestManifest);
    EXPECT_EQ(opis.Rodzaj, QStringLiteral("model"));
    EXPECT_EQ(opis.Tryb, QStringLiteral("pelny"));
    EXPECT_EQ(opis.WersjaFormatu, 1);
    EXPECT_TRUE(opis.Wyjatek.isEmpty());

    const auto m = Manifest(plik);
    EXPECT_EQ(m->Nazwy, (QStringList{"format", "wersjaFormatu", "wersjaRaportu", "rodzaj", "tryb", "dataZapisu",
                                     "program", "komputer", "model", "wyjatek", "zawartosc"}));
    EXPECT_EQ(m->Pole(QStringLiteral("wyjatek"))->Rodzaj, TRodzajJ::rjNull);
    EXPECT_EQ(m->Pole(QStringLiteral("model"))->Pole(QStringLiteral("plik"))->Tekst, Plik(QStringLiteral("fabryka.mro")));
    EXPECT_EQ(Zawartosc(*m), (QStringList{"model.json=1", "ustawienia.json=1", "model.mro=1"}));

    // The report has a line for each part, not for each entry: the native pair shares one and the
    // manifest has none, so five entries give three lines.
    const QStringList linie = wynik.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linie.size(), 3) << wynik.toStdString();
    for (const QString& l : linie)
        EXPECT_TRUE(l.contains(QStringLiteral("; ok; "))) << l.toStdString();
    EXPECT_TRUE(linie[2].startsWith(QStringLiteral("model.mro; ok; kopia kontrolna (ZapiszDane2) + model.mro!")));

    EXPECT_TRUE(TraceText().contains(QStringLiteral("model zapisany (.zorv): fabryka.zorv")));
    EXPECT_FALSE(QFile::exists(plik + QStringLiteral(".tmp")));
    EXPECT_TRUE(Tymczasowe().isEmpty()) << Tymczasowe().join(u' ').toStdString();
    EXPECT_TRUE(ScriptedDialogs().Records().isEmpty());
}

TEST_F(SaveModelPackageTest, AFolderThatCannotBeMadeWritesNothing)
{
    // An ordinary file stands where a folder is needed, so the path below it cannot be created.
    QFile przeszkoda(Plik(QStringLiteral("plik")));
    ASSERT_TRUE(przeszkoda.open(QIODevice::WriteOnly));
    przeszkoda.close();
    const QString plik = Plik(QStringLiteral("plik/pod/m.zorv"));
    QString wynik;
    EXPECT_FALSE(SaveModelPackage(plik, wynik));
    EXPECT_TRUE(wynik.contains(QStringLiteral("raport; BLAD; EInOutError: nie mozna utworzyc katalogu: ")))
        << wynik.toStdString();
    EXPECT_FALSE(QFile::exists(plik));
    EXPECT_FALSE(QFile::exists(plik + QStringLiteral(".tmp")));
    EXPECT_TRUE(TraceText().contains(QStringLiteral("zapis .zorv nieudany: m.zorv")));
}

TEST_F(SaveModelPackageTest, AFailureBeforeTheMoveLeavesTheOldPackageAsItWas)
{
    const QString plik = Plik(QStringLiteral("m.zorv"));
    QString wynik;
    ASSERT_TRUE(SaveModelPackage(plik, wynik));
    const QByteArray przed = Bajty(plik);
    // The model's path is written into the manifest, so a second package would differ from the
    // first. Equal bytes afterwards therefore prove that the old file was not replaced.
    O_S->SetNazwaBazy(QStringLiteral("inna.mro"));
    O_S->NazwaBazyZeSciezka = Plik(QStringLiteral("inna.mro"));
    bool bylTymczasowy = false;
    // The hook runs when the temporary archive is complete but not yet moved. Its presence has to
    // be checked in here, because it is removed once the exception has ended the save.
    PisarzePakietu().PrzedPrzeniesieniem = [&](const QString& tymczasowy) {
        bylTymczasowy = tymczasowy == plik + QStringLiteral(".tmp") && JestArchiwumZip(tymczasowy);
        throw std::runtime_error("przerwane");
    };
    EXPECT_FALSE(SaveModelPackage(plik, wynik));
    EXPECT_TRUE(bylTymczasowy);
    // The lines of the parts written earlier stay in the text, and the failure of the whole save
    // is added as the last line.
    EXPECT_TRUE(wynik.endsWith(QStringLiteral("raport; BLAD; std::runtime_error: przerwane\r\n"))) << wynik.toStdString();
    EXPECT_EQ(Bajty(plik), przed);
    EXPECT_FALSE(QFile::exists(plik + QStringLiteral(".tmp")));
}

TEST_F(SaveModelPackageTest, AFailingPartIsRecordedAndThePackageStillWritten)
{
    // Each case breaks one writer with Psuj and lists the part that must be marked failed, the
    // reason given and the entries that remain.
    const struct {
        const char* Nazwa;
        std::function<void(TPisarzePakietu&)> Psuj;
        QString Czesc;
        QString Opis;
        QStringList Wpisy;
    } przypadki[] = {
        {"settings report a failure",
         [](TPisarzePakietu& p) {
             // The writer leaves half a JSON object and reports failure through its result. The
             // entry stays in the package, is marked failed, and the text put into s becomes the
             // reason.
             p.Ustawienia = [](QIODevice& d, QString& s) {
                 d.write("{\"czesc\":");
                 s = QStringLiteral("ZAPIS;ustawienia;ok=0");
                 return false;
             };
         },
         QStringLiteral("ustawienia.json"), QStringLiteral("ZAPIS;ustawienia;ok=0"), kWpisyModelu},
        {"settings raise",
         [](TPisarzePakietu& p) {
             // The carriage return and the line feed each turn into a space, hence the two spaces
             // in the expected text; a raw break would split the report line. The entry is listed
             // even though nothing was written to it.
             p.Ustawienia = [](QIODevice&, QString&) -> bool { throw std::runtime_error("brak\r\npamieci"); };
         },
         QStringLiteral("ustawienia.json"), QStringLiteral("std::runtime_error: brak  pamieci"), kWpisyModelu},
        // A native write that fails midway leaves both files behind; they are
        // not shipped as a sound copy.
        {"control copy fails after writing both files",
         [](TPisarzePakietu& p) {
             p.KopiaKontrolna = [](const QString& plik, QString&) {
                 for (const QString& f : {plik, plik + u'!'}) {
                     QFile q(f);
                     q.open(QIODevice::WriteOnly);
                     q.write("polowa");
                 }
                 return false;
             };
         },
         QStringLiteral("model.mro"), QStringLiteral("ZapiszDane2 nie utworzyl plikow"),
         {"model.json", "ustawienia.json", "manifest.json"}},
        {"control copy raises",
         [](TPisarzePakietu& p) {
             p.KopiaKontrolna = [](const QString&, QString&) -> bool { throw std::logic_error("zly model"); };
         },
         QStringLiteral("model.mro"), QStringLiteral("std::logic_error: zly model"),
         {"model.json", "ustawienia.json", "manifest.json"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        // The writers are shared by the whole program, so without this reset the fault of the
        // previous case would still be active.
        PisarzePakietu() = TPisarzePakietu::Program();
        p.Psuj(PisarzePakietu());
        const QString plik = Plik(QStringLiteral("m.zorv"));
        QString wynik;
        // A failed part does not fail the save, so the result is true in all the cases.
        ASSERT_TRUE(SaveModelPackage(plik, wynik)) << wynik.toStdString();
        EXPECT_TRUE(wynik.contains(p.Czesc + QStringLiteral("; BLAD; ") + p.Opis + QStringLiteral("\r\n")))
            << wynik.toStdString();
        EXPECT_EQ(NazwyWpisow(plik), p.Wpisy);
        EXPECT_TRUE(Zawartosc(*Manifest(plik)).contains(p.Czesc + QStringLiteral("=0")));
        EXPECT_TRUE(Tymczasowe().isEmpty()) << Tymczasowe().join(u' ').toStdString();
    }
    // The file still holds the package of the last case, in which the control copy raised.
    EXPECT_EQ(Wpis(Plik(QStringLiteral("m.zorv")), QStringLiteral("model.mro")), QByteArray());
}

// A text the native pair cannot carry leaves the package without its control
// copy, marked failed with the reason; the JSON model carries the text.
TEST_F(SaveModelPackageTest, ALineBreakInAnIdentifierFailsOnlyTheControlCopy)
{
    // The native files cannot hold this line break inside an identifier, while JSON can escape it.
    ProgramProdukcji()->ListaZlecenP[0]->Id = QStringLiteral("Z\r\n1");
    // Serialises the open model. It is called before the save and again after the package has been
    // opened, and equal bytes show that nothing was lost on the way.
    const auto modelJson = [] {
        QByteArray bajty;
        QBuffer bufor(&bajty);
        bufor.open(QIODevice::WriteOnly);
        QString statystyka;
        EXPECT_TRUE(WriteModelJson(bufor, statystyka));
        return bajty;
    };
    const QByteArray model = modelJson();
    const QString plik = Plik(QStringLiteral("fabryka.zorv"));
    QString wynik;
    ASSERT_TRUE(SaveModelPackage(plik, wynik)) << wynik.toStdString();
    // The reason quotes the identifier with its break escaped, so the report line stays whole.
    EXPECT_TRUE(wynik.contains(QStringLiteral("model.mro; BLAD; ZapiszDane2 nie utworzyl plikow: zlecenie "
                                              "\"Z\\r\\n1\", pole Id")))
        << wynik.toStdString();
    EXPECT_EQ(NazwyWpisow(plik), (QStringList{"model.json", "ustawienia.json", "manifest.json"}));
    const auto m = Manifest(plik);
    EXPECT_EQ(Zawartosc(*m), (QStringList{"model.json=1", "ustawienia.json=1", "model.mro=0"}));
    EXPECT_TRUE(Tymczasowe().isEmpty()) << Tymczasowe().join(u' ').toStdString();

    // The original model is closed first, so what is found afterwards must have come from the
    // package.
    O_S->RPX_Zamknij();
    QString raport;
    ASSERT_TRUE(OpenModelPackage(plik, wuZPliku, true, raport)) << raport.toStdString();
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP[0]->Id, QStringLiteral("Z\r\n1"));
    EXPECT_EQ(modelJson(), model);
}

TEST_F(SaveModelPackageTest, AnAnonymisedReportWithAnExceptionHasNoControlCopy)
{
    const std::runtime_error blad("dysk pelny");
    QStringList dodane;
    TCzesciRaportu raport;
    // The callback runs while the package is being written, after the dictionary of replaced texts
    // is filled and before the manifest is made: the copy taken here is not empty, and the message
    // set here is the one the manifest shows.
    raport.Diagnostyka = [&](TZapisPakietu& p) {
        dodane = p.Slownik;
        p.KomunikatWyjatku = QStringLiteral("dysk <anonim>");
        p.DodajCzesc(QStringLiteral("diagnostyka/slad.txt"), [] { return QByteArray("slad"); }, QStringLiteral("200"));
        // The content comes from a function, so an exception in it fails this part alone. The part
        // is listed in the manifest as failed but gets no entry in the archive.
        p.DodajCzesc(QStringLiteral("diagnostyka/log.txt"), []() -> QByteArray { throw std::runtime_error("za duzy"); });
    };
    bool poZapisie = false;
    raport.PoZapisie = [&](TZapisPakietu&) { poZapisie = true; };
    const QString plik = Plik(QStringLiteral("r.zorv"));
    QString wynik;
    ASSERT_TRUE(WritePackage(&blad, false, true, wynik, plik, raport)) << wynik.toStdString();
    EXPECT_TRUE(poZapisie);
    EXPECT_FALSE(dodane.isEmpty());
    // The control copy is left out of an anonymised package, yet the manifest and the report still
    // list it as failed, with the reason that it was skipped.
    EXPECT_EQ(NazwyWpisow(plik), (QStringList{"model.json", "ustawienia.json", "diagnostyka/slad.txt", "manifest.json"}));
    const auto m = Manifest(plik);
    EXPECT_EQ(m->Pole(QStringLiteral("rodzaj"))->Tekst, QStringLiteral("raport-awarii"));
    EXPECT_EQ(m->Pole(QStringLiteral("tryb"))->Tekst, QStringLiteral("anonimowy"));
    EXPECT_EQ(m->Pole(QStringLiteral("model"))->Pole(QStringLiteral("plik"))->Tekst, QStringLiteral("<model>.mro"));
    EXPECT_EQ(m->Pole(QStringLiteral("wyjatek"))->Pole(QStringLiteral("komunikat"))->Tekst, QStringLiteral("dysk <anonim>"));
    // The manifest carries the number of dictionary entries, compared here with the copy taken in
    // the callback.
    EXPECT_EQ(m->Pole(QStringLiteral("pseudonimy"))->Tekst, QString::number(dodane.size()));
    EXPECT_EQ(Zawartosc(*m), (QStringList{"model.json=1", "ustawienia.json=1", "model.mro=0", "diagnostyka/slad.txt=1",
                                          "diagnostyka/log.txt=0"}));
    EXPECT_TRUE(wynik.contains(QStringLiteral("model.mro; BLAD; pominiety (zanonimizowany)\r\n")));
    EXPECT_TRUE(wynik.contains(QStringLiteral("diagnostyka/log.txt; BLAD; std::runtime_error: za duzy\r\n")));
}

} // namespace
} // namespace zorv::test
