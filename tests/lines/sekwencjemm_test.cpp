// The sequence readers over workbooks written here: the rows read, the
// orders made, the crane line's table rotation with its copies, and a
// vehicle type without a process.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/obslugaT.h"
#include "lines/UnitModeleZewnetrzne.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tprocesszlec.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/arkuszpamieci.h"
#include "platform/skoroszyt.h"
#include "platform/tstringgrid.h"
#include "platform/zapisxlsx.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"
#include "support/wzorcemmfixture.h"

namespace {

using zorv::test::ScriptedDialogs;

// A vehicle: its order identifier (empty: no order) and type.
struct TPojazdSekwMM {
    QString Zlecenie;
    QString Typ;
};

// The fixture writes each workbook into its own temporary directory and hands the path to a
// reader. Results are then checked in three places: the grid the reader filled, the orders of the
// global production programme, and the scripted dialog texts.
class SekwencjeMM : public zorv::test::CentralObjectTest {
protected:
    // Sheet 2 row 1 headers, then one row per vehicle: "DK" + row,
    // the order, four shown columns, the type.
    QString Sekwencja(const std::vector<TPojazdSekwMM>& pojazdy)
    {
        TSkoroszyt s;
        // A filler sheet comes first so that the sequence lands on sheet 2, where the readers look
        // for it.
        s.DodajArkusz(QStringLiteral("Opis")).UstawKomorke(1, 1, QStringLiteral("-"));
        TArkuszPamieci& a = s.DodajArkusz(QStringLiteral("Sekwencja"));
        a.UstawKomorke(1, 1, QStringLiteral("Id DK"));
        for (std::size_t i = 0; i < pojazdy.size(); ++i) {
            // Row 1 holds the heading, so vehicle 0 goes to row 2 and is named DK1, vehicle 1 to
            // row 3 as DK2, and so on.
            const int w = static_cast<int>(i) + 2;
            a.UstawKomorke(w, 1, QStringLiteral("DK%1").arg(w - 1));
            a.UstawKomorke(w, 2, pojazdy[i].Zlecenie);
            // Of the four shown columns only column 3 gets a value. Columns 4 to 6 stay blank and
            // are expected back in the grid as empty strings.
            a.UstawLiczbe(w, 3, 3);
            a.UstawKomorke(w, 7, pojazdy[i].Typ);
        }
        // The name is fixed, so a second call within one test replaces the earlier workbook.
        const QString plik = dir.filePath(QStringLiteral("sekwencja.xlsx"));
        // EXPECT is used because ASSERT returns without a value and so cannot stand in a function
        // that returns a string.
        EXPECT_TRUE(ZapiszXlsx(s, plik));
        return plik;
    }

    // The crane line with its templates and the assembly processes of A1
    // and A2, one variant per table, 60 and 120 seconds.
    void LiniaSuwnic()
    {
        // The order matters: building the system starts a new model, the transport templates are
        // then put into it, and the assembly processes are added last.
        ObslugaMM().UtworzSystem_MM(1);
        ObslugaMM().UtworzProcesyWzorcoweTransportuZawieszek_Suwnice_V5(zorv::test::SiatkaPetliMM(30));
        ObslugaMM().PobierzDane_CzasyMontazu_iTworzenieStrukturProcesow_Suwnice_V3(siatka, CzasyTypow());
        // Messages of the build are dropped here, so the first text a test finds afterwards comes
        // from the reader it calls.
        ScriptedDialogs().Clear();
    }

    // Vehicle types A1 and A2, one and two minutes.
    QString CzasyTypow()
    {
        TSkoroszyt s;
        TArkuszPamieci& a = s.DodajArkusz(QStringLiteral("Czasy"));
        a.UstawKomorke(1, 1, QStringLiteral("FZGTYP"));
        a.UstawKomorke(2, 1, QStringLiteral("A1"));
        a.UstawKomorke(3, 1, QStringLiteral("A2"));
        // The minutes stand in column 5; columns 2 to 4 are left blank.
        a.UstawLiczbe(2, 5, 1);
        a.UstawLiczbe(3, 5, 2);
        const QString plik = dir.filePath(QStringLiteral("czasy.xlsx"));
        EXPECT_TRUE(ZapiszXlsx(s, plik));
        return plik;
    }

    // Puts each order on one line as name, process symbol, due date and strategy, for example
    // "DK1|A1|50000|Backward". The symbol is empty when the order has no process instance or the
    // instance has no process.
    static QStringList Zlecenia()
    {
        QStringList l;
        for (const auto& z : ProgramProdukcji()->ListaZlecenP)
            l << z->Nazwa + u'|' + (z->wProcesuZ && z->wProcesuZ->wProcesuT ? z->wProcesuZ->wProcesuT->Symbol : QString()) + u'|'
                     + QString::number(z->DueDate()) + u'|' + z->StrategiaHarm;
        return l;
    }

    QTemporaryDir dir;
    // The same grid serves the assembly times and then the sequence, so what a test checks in it
    // is what the last reader left there.
    TStringGrid siatka{QStringLiteral("SG_tovMM_Perla")};
};

TEST_F(SekwencjeMM, OnlyTheFirstRowsAreReadAndAnEmptyOrderMakesNoOrder)
{
    LiniaSuwnic();
    // The limit counts vehicles without the heading: with 3, sheet rows 2 to 4 are read and DK4 is
    // left out.
    ObslugaMM().LiczbaWierszySekwencja = 3;
    ObslugaMM().PobierzDane_Sekwencja(siatka, Sekwencja({{"Z1", "A1"}, {"", "A2"}, {"Z3", "A2"}, {"Z4", "A1"}}),
                                      QString(), 0);
    // The heading plus three vehicles make four rows. This one is an ASSERT because the rows are
    // indexed below.
    ASSERT_EQ(siatka.RowCount(), 4);
    // The workbook leaves the heading of column 7 blank, so this title does not come from it. Grid
    // columns count from 0, which puts sheet column 7 at index 6.
    EXPECT_EQ(siatka.Rows(0).value(6), "TYPNUM");
    EXPECT_EQ(siatka.Rows(1), (QStringList{"DK1", "Z1", "3", "", "", "", "A1"}));
    EXPECT_EQ(siatka.Rows(3), (QStringList{"DK3", "Z3", "3", "", "", "", "A2"}));
    // DK2 is shown in the grid but has no order identifier, so it is passed over. The order takes
    // its name from the DK column, not from Z1 or Z3.
    EXPECT_EQ(Zlecenia(), (QStringList{"DK1|A1|50000|Backward", "DK3|A2|50000|Backward"}));
    EXPECT_EQ(ScriptedDialogs().Texts().last(), "koniec wczytywania " + dir.filePath("sekwencja.xlsx"));
}

TEST_F(SekwencjeMM, ThePlainReaderFallsBackToTheFirstProcessAfterTheMessage)
{
    LiniaSuwnic();
    ObslugaMM().PobierzDane_Sekwencja(siatka, Sekwencja({{"Z1", "B7"}}), QString(), 0);
    EXPECT_EQ(ScriptedDialogs().Texts().value(0), "ProgramProdukcji.ProcesBySymbol('B7') = nil");
    // The fallback is compared with whatever process stands first in the list, so the test does
    // not depend on that template's symbol. The order is still made despite the message.
    EXPECT_EQ(Zlecenia(), QStringList{"DK1|" + ProgramProdukcji()->ListaProcesowT.front()->Symbol + "|50000|Backward"});
}

TEST_F(SekwencjeMM, CraneOrdersTakeTheTablesInTurnEachWithItsOwnCopies)
{
    LiniaSuwnic();
    std::vector<TPojazdSekwMM> pojazdy;
    // Odd vehicles are of type A1 and even ones of A2; only the third has no order identifier.
    for (int i = 1; i <= 8; ++i)
        pojazdy.push_back({i == 3 ? QString() : QStringLiteral("Z%1").arg(i), i % 2 ? "A1" : "A2"});
    ObslugaMM().PobierzDane_Sekwencja_Suwnice_V5(siatka, Sekwencja(pojazdy), QStringLiteral("Pr-"), 1);
    // The expected table of each row, with 0 for the row without an order. That row does not use
    // up a turn: the cycle 6, 2, 5, 3, 4, 1 goes on with table 5 in row 4 and starts again with
    // table 6 in row 8.
    const int stoly[] = {6, 2, 0, 5, 3, 4, 1, 6};
    QStringList oczekiwane;
    // The expected symbol joins the table's transport process, the type and the row number. Row 1
    // gives "DK1|PrS6-A11|50000|Backward" and row 8 gives "DK8|PrS6-A28|50000|Backward", so two
    // orders on table 6 still have different processes.
    for (int r = 1; r <= 8; ++r)
        if (stoly[r - 1] > 0)
            oczekiwane << QStringLiteral("DK%1|PrS%2-").arg(r).arg(stoly[r - 1]) + (r % 2 ? "A1" : "A2")
                              + QString::number(r) + "|50000|Backward";
    EXPECT_EQ(Zlecenia(), oczekiwane);
    for (int r = 1; r <= 8; ++r) {
        if (stoly[r - 1] == 0)
            continue;
        const QString symbol = QStringLiteral("%1%2").arg(r % 2 ? "A1" : "A2").arg(r);
        // The assembly copy is named by type and row number, such as A11 for row 1 or A24 for row
        // 4.
        TProcesTech* kopia = ProgramProdukcji()->ProcesBySymbol(symbol, false);
        ASSERT_TRUE(kopia) << symbol.toStdString();
        const auto& warianty = kopia->ListaOperacjiTechnol.front()->ListaWariantow;
        // The process it was copied from has one variant per table; the copy keeps just the one of
        // the table its order took.
        ASSERT_EQ(warianty.size(), 1u);
        EXPECT_EQ(warianty.front()->wStanowiska->Id, QStringLiteral("St%1").arg(stoly[r - 1]));
        // The single successor shows that the copy is tied to one transport process and is not
        // shared between orders.
        EXPECT_EQ(kopia->ListaNastepnikowProcesu.size(), 1u);
    }
}

// A member of the rotation family on its line: the templates and assembly
// processes it needs, the tables seven orders take (none: every variant
// stays), the transport template ("%1": the table) and the due date.
struct TRotacjaTestMM {
    const char* Nazwa;
    int Wersja;
    // The three member pointers let one test body drive every line. They are called in the order
    // declared: templates, assembly processes, sequence.
    void (TTovMM_Obsluga::*Wzorce)(const TStringGrid&);
    void (TTovMM_Obsluga::*Montaz)(TStringGrid&, const QString&);
    void (TTovMM_Obsluga::*Czytnik)(TStringGrid&, const QString&, const QString&, int32_t);
    // Entry r - 1 is the table of row r. When the list is empty the check compares variant counts
    // and does not use the workstation pattern.
    std::vector<int> Stoly;
    const char* Stanowisko;
    const char* Transport;
    // Symbol pattern of the first predecessor of the order's process; the second predecessor is
    // the assembly copy.
    const char* Podrzedny;
    int Termin;
};

QString ZeStolemMM(const char* wzor, int t)
{
    const QString s = QString::fromLatin1(wzor);
    // The marker is looked for first because QString::arg warns when there is none to replace.
    // "WPS%1-L" with 6 gives "WPS6-L", while "wPM-L" comes back unchanged.
    return s.contains(QStringLiteral("%1")) ? s.arg(t) : s;
}

TEST_F(SekwencjeMM, EachRotationReaderGivesEveryOrderItsTableAndTransportCopies)
{
    // With seven orders the six tables of the first case wrap round, so the last order is on table
    // 6 again. The ten tables of the second case are only used down to 4.
    const TRotacjaTestMM przypadki[] = {
        {"Luki_V2", 1, &TTovMM_Obsluga::UtworzProcesyWzorcoweTransportuZawieszek_Luki_V3,
         &TTovMM_Obsluga::PobierzDane_CzasyMontazu_iTworzenieStrukturProcesow_Suwnice_V3,
         &TTovMM_Obsluga::PobierzDane_Sekwencja_Luki_V2, {6, 5, 4, 3, 2, 1, 6}, "St%1", "WPS%1-L", "WP0-S%1", 50000},
        {"Luki_ZIR25", 3, &TTovMM_Obsluga::UtworzProcesyWzorcoweTransportuZawieszek_Luki_V3_ZIR2025,
         &TTovMM_Obsluga::PobierzDane_CzasyMontazu_iTworzenieStrukturProcesow_ZIR25,
         &TTovMM_Obsluga::PobierzDane_Sekwencja_Luki_ZIR25, {10, 9, 8, 7, 6, 5, 4}, "M%1", "wPM%1-L", "wP1-M%1",
         90000},
        {"Luki_ZIR25v2", 4, &TTovMM_Obsluga::UtworzProcesyWzorcoweTransportuZawieszek_Luki_V3_ZIR2025v2,
         &TTovMM_Obsluga::PobierzDane_CzasyMontazu_iTworzenieStrukturProcesow_ZIR25,
         &TTovMM_Obsluga::PobierzDane_Sekwencja_Luki_ZIR25v2, {}, "", "wPM-L", "wP1-M", 90000},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        // Version 4 takes its machine count from this edit while it is being built, so the text
        // has to be set before the system is made.
        ObslugaMM().Okno.Edit23 = QStringLiteral("2");
        ObslugaMM().UtworzSystem_MM(p.Wersja);
        (ObslugaMM().*p.Wzorce)(zorv::test::SiatkaPetliMM(30));
        (ObslugaMM().*p.Montaz)(siatka, CzasyTypow());
        // The variant count is taken before the reader runs. It is the yardstick for the case
        // without tables, where the copies must keep them all.
        const std::size_t wariantow =
            ProgramProdukcji()->ProcesBySymbol(QStringLiteral("A1"), false)->ListaOperacjiTechnol.front()->ListaWariantow.size();
        ScriptedDialogs().Clear();
        std::vector<TPojazdSekwMM> pojazdy;
        for (int i = 1; i <= 7; ++i)
            pojazdy.push_back({QStringLiteral("Z%1").arg(i), i % 2 ? "A1" : "A2"});
        (ObslugaMM().*p.Czytnik)(siatka, Sekwencja(pojazdy), QStringLiteral("Pr-"), 1);
        // The whole list is compared, so a failed look-up, which would add a message, fails the
        // test too.
        EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{"koniec wczytywania " + dir.filePath("sekwencja.xlsx")});
        // Exactly seven also shows that orders of the case before did not survive the rebuilding
        // of the system.
        ASSERT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 7u);
        for (int r = 1; r <= 7; ++r) {
            SCOPED_TRACE(r);
            const TZlecenieProd& z = *ProgramProdukcji()->ListaZlecenP[r - 1];
            const int t = p.Stoly.empty() ? 0 : p.Stoly[r - 1];
            const QString kopia = QStringLiteral("%1%2").arg(r % 2 ? "A1" : "A2").arg(r);
            const TProcesTech* pr = z.wProcesuZ->wProcesuT;
            // For row 1 of the first case this is "WPS6-L-A11": the table's transport template, a
            // dash, then the name of the assembly copy.
            EXPECT_EQ(pr->Symbol, ZeStolemMM(p.Transport, t) + "-" + kopia);
            EXPECT_EQ(z.DueDate(), p.Termin);
            EXPECT_EQ(z.Nazwa, QStringLiteral("DK%1").arg(r));
            ASSERT_EQ(pr->ListaPoprzednikowProcesu.size(), 2u);
            // The first predecessor carries the table but no type or row number, "WP0-S6" for that
            // same order.
            EXPECT_EQ(pr->ListaPoprzednikowProcesu[0]->Symbol, ZeStolemMM(p.Podrzedny, t));
            const TProcesTech* montaz = pr->ListaPoprzednikowProcesu[1];
            EXPECT_EQ(montaz->Symbol, kopia);
            const auto& warianty = montaz->ListaOperacjiTechnol.front()->ListaWariantow;
            if (p.Stoly.empty()) {
                EXPECT_EQ(warianty.size(), wariantow);
            } else {
                ASSERT_EQ(warianty.size(), 1u);
                EXPECT_EQ(warianty.front()->wStanowiska->Id, ZeStolemMM(p.Stanowisko, t));
            }
        }
    }
}

TEST_F(SekwencjeMM, ATypeWithoutAProcessEndsTheReadingAndKeepsTheOrdersBefore)
{
    LiniaSuwnic();
    // X9 is the second vehicle and so stands in sheet row 3, the row named in the closing message.
    const QString plik = Sekwencja({{"Z1", "A1"}, {"Z2", "X9"}, {"Z3", "A1"}});
    ObslugaMM().PobierzDane_Sekwencja_Suwnice_V5(siatka, plik, QStringLiteral("Pr-"), 1);
    // DK3 has a known type but comes after the failing row, so it is never reached.
    EXPECT_EQ(Zlecenia(), QStringList{"DK1|PrS6-A11|50000|Backward"});
    const QString koniec = ScriptedDialogs().Texts().last();
    EXPECT_TRUE(koniec.startsWith("Nie wczytano pliku " + plik + ", arkusz 2, wiersz 3: ")) << koniec.toStdString();
    EXPECT_TRUE(koniec.contains("X9"));
}

TEST_F(SekwencjeMM, AWorkbookWithoutASecondSheetIsNamedAndMakesNoOrder)
{
    TSkoroszyt s;
    // The value stands where an order would be on a sequence sheet, yet on sheet 1. No order may
    // come of it.
    s.DodajArkusz(QStringLiteral("Jeden")).UstawKomorke(2, 2, QStringLiteral("Z1"));
    const QString plik = dir.filePath(QStringLiteral("jeden.xlsx"));
    ASSERT_TRUE(ZapiszXlsx(s, plik));
    LiniaSuwnic();
    ObslugaMM().PobierzDane_Sekwencja(siatka, plik, QString(), 0);
    EXPECT_TRUE(ProgramProdukcji()->ListaZlecenP.empty());
    EXPECT_EQ(ScriptedDialogs().Texts().last(),
              QString::fromUtf8("Nie wczytano pliku ") + plik + QString::fromUtf8(": skoroszyt nie ma arkusza 2\n"
                                                                                 "Model zawiera to, co zbudowano przed błędem."));
}

TEST_F(SekwencjeMM, TheIndependentSequenceReadsItsCountOfRowsAndSkipsUnknownProcesses)
{
    LiniaSuwnic();
    // The reader puts "G" before the process cell, so this renaming makes the cell "7" find a
    // process and "8" find none.
    ProgramProdukcji()->ListaProcesowT.front()->Symbol = QStringLiteral("G7");
    const QString plik = dir.filePath(QStringLiteral("procesy.xlsx"));
    // Writes the same four rows each time and varies only the count in cell C1. The ASSERT inside
    // leaves the lambda, not the test.
    auto zapisz = [&](const QString& liczba) {
        TSkoroszyt s;
        TArkuszPamieci& a = s.DodajArkusz(QStringLiteral("Procesy"));
        a.UstawKomorke(1, 1, QStringLiteral("poz."));
        a.UstawKomorke(1, 2, QStringLiteral("Proces"));
        a.UstawKomorke(1, 3, liczba);
        const char* const procesy[] = {"7", "8", "7", "7"};
        for (int w = 2; w <= 5; ++w) {
            a.UstawLiczbe(w, 1, w - 1);
            a.UstawKomorke(w, 2, QString::fromUtf8(procesy[w - 2]));
        }
        ASSERT_TRUE(ZapiszXlsx(s, plik));
    };
    zapisz(QStringLiteral("2"));
    ObslugaMM().PobierzDane_Niezalezna_Sekwencja_Zlecen_wg_Procesow(siatka, plik);
    // A count of 2 gives the heading and two rows, although the sheet has four.
    ASSERT_EQ(siatka.RowCount(), 3);
    EXPECT_EQ(siatka.Rows(0), (QStringList{"poz.", "Proces"}));
    EXPECT_EQ(siatka.Rows(2), (QStringList{"2", "8"}));
    // "GProces" and "G8" name nothing: one order, on G7.
    EXPECT_EQ(ScriptedDialogs().Texts().mid(0, 2),
              (QStringList{"ProgramProdukcji.ProcesBySymbol('GProces') = nil", "ProgramProdukcji.ProcesBySymbol('G8') = nil"}));
    // The heading is looked up like a row, which explains "GProces". Of the two counted rows, the
    // one with 7 makes the order and the one with 8 is skipped.
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 1u);

    // Zero, a text that is no number, and a count far beyond the sheet. In each case reading must
    // come to its normal end.
    for (const QString& liczba : {QStringLiteral("0"), QStringLiteral("x"), QStringLiteral("2000000000")}) {
        SCOPED_TRACE(liczba.toStdString());
        zapisz(liczba);
        ScriptedDialogs().Clear();
        ObslugaMM().PobierzDane_Niezalezna_Sekwencja_Zlecen_wg_Procesow(siatka, plik);
        // Five is the heading plus the four rows written. The bound keeps a huge count from sizing
        // the grid.
        EXPECT_LE(siatka.RowCount(), 5);
        EXPECT_EQ(ScriptedDialogs().Texts().last(), "koniec wczytywania " + plik);
    }
}

} // namespace
