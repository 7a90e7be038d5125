// The transport-loop readers over workbooks written here: the fixed rows
// from 23 whatever else the sheet holds, the grid's rows and headers, the
// templates built from what was read, the links of kind 12, and workbooks
// that cannot be read.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/obslugaT.h"
#include "lines/UnitModeleZewnetrzne.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/arkuszpamieci.h"
#include "platform/skoroszyt.h"
#include "platform/tstringgrid.h"
#include "platform/zapisxlsx.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"
#include "support/wzorcemmfixture.h"

namespace {

using TCzytnikPetliTestMM = void (TTovMM_Obsluga::*)(TStringGrid&, const QString&);

// One reader with what it needs and what it should leave in the grid, so that all loop readers can
// pass through the same test.
struct TPrzypadekPetliMM {
    const char* Nazwa;
    TCzytnikPetliTestMM Czytnik;
    // The builder called directly on the grid, to compare with what the reader built by itself.
    void (TTovMM_Obsluga::*Wzorce)(const TStringGrid&);
    // Passed to UtworzSystem_MM before the reading and again before the direct build.
    int Wersja;
    // Includes the header row, so the number of phases is one less: 22 grid rows stand for the
    // sheet rows 23 to 43.
    int WierszySiatki;
    // Sheet column of the position; the phase name is one to the right, the seconds two.
    int Kolumna;
    // Expected headers of the first two grid columns, which differ in wording between the readers.
    const char* Pozycja;
    const char* Faza;
};

// Phase r (sheet row 22 + r) in columns k, k + 1, k + 2: "P" + r, "faza " + r
// and the seconds 100 + r - 0.25, which round up to 100 + r. Rows above 23
// and below the fixed ones hold values too, which no reader may take.
void ArkuszPetliMM(TArkuszPamieci& a, int kolumna, int faz)
{
    a.UstawKomorke(1, 1, QStringLiteral("Czasy pętli"));
    // Sits right above the first phase, so a reader that starts one row early would take 9999.
    a.UstawLiczbe(22, kolumna + 2, 9999);
    for (int r = 1; r <= faz; ++r) {
        a.UstawKomorke(22 + r, kolumna, QStringLiteral("P%1").arg(r));
        a.UstawKomorke(22 + r, kolumna + 1, QStringLiteral("faza %1").arg(r));
        // The first phase holds 100.75 and must be read as 101; plain truncation would give 100
        // and be noticed.
        a.UstawLiczbe(22 + r, kolumna + 2, 100 + r - 0.25);
    }
    // Sits right below the last phase: with 21 phases these end in row 43 and this value stands in
    // row 44.
    a.UstawLiczbe(23 + faz, kolumna + 2, 7777);
}

// Creates a workbook with one sheet, lets the caller fill it, and returns the path. A failed save
// is reported, but the path still comes back and the test goes on.
QString ZapiszSkoroszytMM(const QTemporaryDir& dir, const QString& nazwa, const std::function<void(TArkuszPamieci&)>& wypelnij)
{
    TSkoroszyt s;
    wypelnij(s.DodajArkusz(QStringLiteral("Arkusz1")));
    const QString plik = dir.filePath(nazwa);
    EXPECT_TRUE(ZapiszXlsx(s, plik));
    return plik;
}

class CzasyPetliMM : public zorv::test::CentralObjectTest {
protected:
    QTemporaryDir dir;
    TStringGrid siatka{QStringLiteral("SG_tovMM_CzasyPetli")};
};

// The last two readers take their columns one further to the right, from 10 instead of 9, and the
// number of phases runs from 20 to 27. ArkuszPetliMM is given both values, so each reader meets
// its own layout.
const TPrzypadekPetliMM kPetleMM[] = {
    {"Zwrotnice", &TTovMM_Obsluga::PobierzDane_CzasyPetliTransportowej_Zwrotnice,
     &TTovMM_Obsluga::UtworzProcesyWzorcoweTransportuZawieszek_Zwrotnice, 2, 22, 9, "poz.", "Dane cyklu"},
    {"Luki", &TTovMM_Obsluga::PobierzDane_CzasyPetliTransportowej_Luki,
     &TTovMM_Obsluga::UtworzProcesyWzorcoweTransportuZawieszek_Luki_V3, 1, 22, 9, "Pozycja", "Dane cyklu"},
    {"Zozezovu", &TTovMM_Obsluga::PobierzDane_CzasyPetliTransportowej_Luki_Zozezovu,
     &TTovMM_Obsluga::UtworzProcesyWzorcoweTransportuZawieszek_Luki_V3_Zozezovu, 2, 21, 9, "Pozycja", "Dane cyklu"},
    {"Suwnice", &TTovMM_Obsluga::PobierzDane_CzasyPetliTransportowej_Suwnice,
     &TTovMM_Obsluga::UtworzProcesyWzorcoweTransportuZawieszek_Suwnice_V5, 1, 28, 9, "Pozycja", "Dane cyklu"},
    {"ZIR25", &TTovMM_Obsluga::PobierzDane_CzasyPetliTransportowej_Luki_ZIR25,
     &TTovMM_Obsluga::UtworzProcesyWzorcoweTransportuZawieszek_Luki_V3_ZIR2025, 3, 28, 10, "Poz.", "Faza cyklu"},
    {"ZIR25v2", &TTovMM_Obsluga::PobierzDane_CzasyPetliTransportowej_Luki_ZIR25v2,
     &TTovMM_Obsluga::UtworzProcesyWzorcoweTransportuZawieszek_Luki_V3_ZIR2025v2, 4, 28, 10, "Poz.", "Faza cyklu"},
};

// Checks two things for each reader: that the grid holds exactly the fixed rows, and that the
// processes built during the reading are the ones its builder makes from that grid.
TEST_F(CzasyPetliMM, EveryReaderTakesItsFixedRowsAndBuildsItsTemplatesFromThem)
{
    for (const TPrzypadekPetliMM& p : kPetleMM) {
        SCOPED_TRACE(p.Nazwa);
        const int faz = p.WierszySiatki - 1;
        // Each pass writes over the same file, with as many phases as its reader takes.
        const QString plik = ZapiszSkoroszytMM(dir, QStringLiteral("petla.xlsx"),
                                               [&](TArkuszPamieci& a) { ArkuszPetliMM(a, p.Kolumna, faz); });
        ObslugaMM().UtworzSystem_MM(p.Wersja);
        zorv::test::ScriptedDialogs().Clear();
        (ObslugaMM().*p.Czytnik)(siatka, plik);

        ASSERT_EQ(siatka.RowCount(), p.WierszySiatki);
        ASSERT_EQ(siatka.ColCount(), 3);
        EXPECT_EQ(siatka.Rows(0), (QStringList{p.Pozycja, p.Faza, "t [s]"}));
        EXPECT_EQ(siatka.Rows(1), (QStringList{"P1", "faza 1", "101"}));
        // The last phase proves the lower end: with 27 phases it reads P27, faza 27 and 127, not
        // the 7777 below it.
        EXPECT_EQ(siatka.Rows(faz), (QStringList{QStringLiteral("P%1").arg(faz), QStringLiteral("faza %1").arg(faz),
                                                 QString::number(100 + faz)}));
        ASSERT_FALSE(zorv::test::ScriptedDialogs().Texts().isEmpty());
        EXPECT_EQ(zorv::test::ScriptedDialogs().Texts().last(), "koniec wczytywania " + plik);

        // The same templates as built straight from the grid read.
        const QStringList zbudowane = zorv::test::OpisProcesowMM();
        // Two empty lists would be equal, so the comparison below means something only if
        // processes were built.
        EXPECT_FALSE(zbudowane.isEmpty());
        // The builder gets a copy of the grid as it was read, and the system is made anew so that
        // the first set of processes is not listed twice.
        const TStringGrid odczytana = siatka;
        ObslugaMM().UtworzSystem_MM(p.Wersja);
        (ObslugaMM().*p.Wzorce)(odczytana);
        EXPECT_EQ(zbudowane, zorv::test::OpisProcesowMM());
    }
}

TEST_F(CzasyPetliMM, TheMachineLoopLinksEachMachineWithItsTransportAndSetsTheOption)
{
    // 27 phases from column 10, the layout of this reader in the table above.
    const QString plik = ZapiszSkoroszytMM(dir, QStringLiteral("zir25.xlsx"),
                                           [](TArkuszPamieci& a) { ArkuszPetliMM(a, 10, 27); });
    ObslugaMM().UtworzSystem_MM(3);
    // Set to 0 beforehand, so the 1 found at the end can only have been put there during the
    // reading.
    O_S->UstawieniaINI.OpcjaPriorytetuZasobuPowiazanegoKtoryByl = 0;
    ObslugaMM().PobierzDane_CzasyPetliTransportowej_Luki_ZIR25(siatka, plik);
    const auto& ws = SystemProdukcyjny()->ListaStanowisk;
    for (int k = 1; k <= 10; ++k) {
        TStanowisko* m = SystemProdukcyjny()->StanowiskoById(QStringLiteral("M%1").arg(k), false);
        TStanowisko* t = SystemProdukcyjny()->StanowiskoById(QStringLiteral("T.M%1").arg(k), false);
        ASSERT_TRUE(m && t);
        // The link must run both ways: machine M1 points to T.M1 and T.M1 points back to M1, and
        // so on up to 10.
        EXPECT_EQ(m->wZasoboPowiazanego, t);
        EXPECT_EQ(t->wZasoboPowiazanego, m);
    }
    // The eleventh station of the list has no partner, which shows that the linking does not run
    // on past the ten machines.
    EXPECT_EQ(ws[10]->wZasoboPowiazanego, nullptr);
    EXPECT_EQ(O_S->UstawieniaINI.OpcjaPriorytetuZasobuPowiazanegoKtoryByl, 1);
}

struct TZlySkoroszytMM {
    const char* Nazwa;
    const char* Plik;
    // Puts the file at the given path. In the last case it does nothing, so the reader meets a
    // path without a file.
    std::function<void(const QString&)> Zapisz;
    // The text expected straight after the path in the message. Where it is just a colon, the test
    // asks that a reason follows but not how it is worded.
    const char* Powod;
};

// Writes raw bytes past the workbook writer, for contents that ZapiszXlsx would not produce. It
// returns nothing because ASSERT_TRUE can be used only in a void function.
void ZapiszBajtyMM(const QString& plik, const QByteArray& bajty)
{
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bajty);
}

// Runs faulty files through one reader, which needs the sheet rows 23 to 43 with the seconds in
// column 11. Each must end in a single message and leave no process behind.
TEST_F(CzasyPetliMM, AWorkbookThatCannotBeReadIsNamedWithItsRowAndBuildsNothing)
{
    // Turns a function that fills a sheet into one that saves a workbook. f is captured by value,
    // because the returned function is called later, when the argument no longer exists.
    auto arkusz = [](const std::function<void(TArkuszPamieci&)>& f) {
        return [f](const QString& plik) {
            TSkoroszyt s;
            f(s.DodajArkusz(QStringLiteral("A")));
            ASSERT_TRUE(ZapiszXlsx(s, plik));
        };
    };
    const TZlySkoroszytMM przypadki[] = {
        {"short sheet", "krotki.xlsx", arkusz([](TArkuszPamieci& a) {
             // 20 phases end in row 42, one short of what the reader takes. The value that
             // ArkuszPetliMM leaves below them in row 43 has to be emptied by the next line, or it
             // would pass for the missing phase.
             ArkuszPetliMM(a, 9, 20);
             a.UstawWartosc(43, 11, TKomorkaArkusza());
         }),
         ", arkusz 1, wiersz 43: arkusz kończy się w wierszu 42"},
        {"text for seconds", "tekst.xlsx", arkusz([](TArkuszPamieci& a) {
             // All 21 phases are present and one time is then replaced by a text, so seven good
             // rows, 23 to 29, come before the fault.
             ArkuszPetliMM(a, 9, 21);
             a.UstawKomorke(30, 11, QStringLiteral("dwie minuty"));
         }),
         ", arkusz 1, wiersz 30: w kolumnie 11 nie ma czasu, tylko \"dwie minuty\""},
        {"legacy xls", "stary.xls", [](const QString& p) {
             ZapiszBajtyMM(p, QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(600, '\0'));
         }, ": "},
        {"corrupt zip", "zepsuty.xlsx", [](const QString& p) { ZapiszBajtyMM(p, "PK\x03\x04 to nie jest archiwum"); },
         ": "},
        {"missing file", "brak.xlsx", [](const QString&) {}, ": "},
    };
    for (const TZlySkoroszytMM& z : przypadki) {
        SCOPED_TRACE(z.Nazwa);
        const QString plik = dir.filePath(QString::fromUtf8(z.Plik));
        z.Zapisz(plik);
        // A new system for each case, so the empty list of processes below speaks for this file
        // alone.
        ObslugaMM().UtworzSystem_MM(2);
        zorv::test::ScriptedDialogs().Clear();
        ObslugaMM().PobierzDane_CzasyPetliTransportowej_Zwrotnice(siatka, plik);
        // Nothing may be built, not even from the rows read before the faulty one.
        EXPECT_TRUE(zorv::test::OpisProcesowMM().isEmpty());
        const QStringList teksty = zorv::test::ScriptedDialogs().Texts();
        // Exactly one message: the one about the end of reading must not appear after a failure.
        ASSERT_EQ(teksty.size(), 1);
        EXPECT_TRUE(teksty[0].startsWith("Nie wczytano pliku " + plik + QString::fromUtf8(z.Powod))) << teksty[0].toStdString();
        EXPECT_TRUE(teksty[0].endsWith(QString::fromUtf8("Model zawiera to, co zbudowano przed błędem.")));
    }
}

} // namespace
