// The assembly-time readers over workbooks written here: seconds from
// minutes under both decimal separators, the rows read, the processes
// built per vehicle type, the confirmations of kind 1 and the copies of the
// switch loop's templates.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/obslugaT.h"
#include "lines/UnitModeleZewnetrzne.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "platform/arkuszpamieci.h"
#include "platform/regionalsettings.h"
#include "platform/skoroszyt.h"
#include "platform/tstringgrid.h"
#include "platform/zapisxlsx.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"
#include "support/wzorcemmfixture.h"

namespace {

using zorv::test::OpisProcesowMM;
using zorv::test::ScriptedDialogs;

// One arg call fills all six places, since arg replaces each occurrence of the same marker:
// arg(150) gives St1=150 up to St6=150.
const QString kStolyMontazuMM = QStringLiteral("St1=%1,St2=%1,St3=%1,St4=%1,St5=%1,St6=%1");

class CzasyMontazuMM : public zorv::test::CentralObjectTest {
protected:
    // Row 1 headers; A1 2.5 minutes, A2 2.51, A3 a text, then a row
    // without a type.
    QString Skoroszyt(int kolumn = 5)
    {
        // kolumn chooses the layout: from 5 upwards the times stand in column 5, below that in
        // column 2. The narrow sheet has a time for A1 alone, in a column where the reader does
        // not look for it.
        TSkoroszyt s;
        TArkuszPamieci& a = s.DodajArkusz(QStringLiteral("Czasy"));
        const int czas = kolumn >= 5 ? 5 : 2;
        const QStringList typy{"FZGTYP", "A1", "A2", "A3"};
        for (int w = 1; w <= typy.size(); ++w)
            a.UstawKomorke(w, 1, typy[w - 1]);
        a.UstawKomorke(1, czas, QStringLiteral("tj"));
        a.UstawLiczbe(2, czas, 2.5);
        if (czas == 5) {
            a.UstawLiczbe(3, czas, 2.51);
            a.UstawKomorke(4, czas, QString::fromUtf8("dużo"));
            // A time with no vehicle type beside it: the row must reach the grid but build no
            // process.
            a.UstawLiczbe(5, czas, 3);
        }
        // The name is the same at each call, so a later workbook replaces the earlier one in the
        // folder.
        const QString plik = dir.filePath(QStringLiteral("czasy.xlsx"));
        EXPECT_TRUE(ZapiszXlsx(s, plik));
        return plik;
    }

    QTemporaryDir dir;
    TStringGrid siatka{QStringLiteral("SG_tovMM_CzasyMontazu")};
};

// The line operation's variants on the stations coded "Linia", timed by
// the takt.
const QString kLiniaMontazuMM = QString::fromUtf8("2|Montaż wiązki na ramie pojazdu|Op2|T16=240,T17=240|");

// Reads the same workbook under both decimal separators. The separator may change just the text of
// the minutes in the grid; the seconds and the processes must be equal in both passes.
TEST_F(CzasyMontazuMM, MinutesBecomeSecondsRoundedUpUnderEitherSeparator)
{
    for (const bool angielskie : {false, true}) {
        SCOPED_TRACE(angielskie);
        // The settings last for one pass and are put back at the end of the block, so the second
        // pass does not leak into later tests.
        const TScopedFormatSettings ustawienia(angielskie ? EnglishFormatSettings() : FormatSettings());
        // The system is made anew in each pass. The expected list holds three vehicle types, so
        // processes left from the first pass would show up as extra lines.
        ObslugaMM().UtworzSystem_MM(1);
        ObslugaMM().PobierzDane_CzasyMontazu(siatka, Skoroszyt());
        const QString dwaIPol = angielskie ? "2.5" : "2,5";
        // One header row and the sheet rows 2 to 6, although the workbook ends at row 5.
        ASSERT_EQ(siatka.RowCount(), 6);
        EXPECT_EQ(siatka.Rows(0).mid(0, 3), (QStringList{"FZGTYP", "tj [min]", "tj [sek]"}));
        // 2.5 minutes are exactly 150 seconds, so nothing is rounded.
        EXPECT_EQ(siatka.Rows(1).mid(0, 3), (QStringList{"A1", dwaIPol, "150"}));
        // 2.51 minutes are 150.6 seconds, and the part of a second counts as a whole one: 151.
        EXPECT_EQ(siatka.Rows(2).mid(0, 3), (QStringList{"A2", angielskie ? "2.51" : "2,51", "151"}));
        // A text instead of a time stays visible in the grid and counts as 0 seconds; the type
        // still gets its process below.
        EXPECT_EQ(siatka.Rows(3).mid(0, 3), (QStringList{"A3", QString::fromUtf8("dużo"), "0"}));
        EXPECT_EQ(siatka.Rows(4).mid(0, 3), (QStringList{"", "3", "180"}));
        // Sheet row 6 lies below the used range: empty, no process.
        EXPECT_EQ(siatka.Rows(5).mid(0, 2), (QStringList{"", ""}));
        const QString stol = QString::fromUtf8("1|Przygotowanie gotowej wiązki na stole montażowym|Op1|");
        // Three lines for each type: the process, its operation on the six tables with the seconds
        // read, and the line operation, which does not depend on the workbook. The row without a
        // type adds nothing.
        EXPECT_EQ(OpisProcesowMM(),
                  (QStringList{"A1|A1|", stol + kStolyMontazuMM.arg(150) + "|", kLiniaMontazuMM,
                               "A2|A2|", stol + kStolyMontazuMM.arg(151) + "|", kLiniaMontazuMM,
                               "A3|A3|", stol + kStolyMontazuMM.arg(0) + "|", kLiniaMontazuMM}));
        EXPECT_EQ(ScriptedDialogs().Texts().last(), "koniec wczytywania " + dir.filePath("czasy.xlsx"));
    }
}

// Covers two departures from the normal sheet: a reader that does not multiply by 60, and a sheet
// too narrow to hold the time column.
TEST_F(CzasyMontazuMM, TheMachineReaderTakesTheCellAsSecondsAndATwoColumnSheetGivesNoTime)
{
    ObslugaMM().UtworzSystem_MM(1);
    ObslugaMM().PobierzDane_CzasyMontazu_iTworzenieStrukturProcesow_ZIR25(siatka, Skoroszyt());
    const QStringList opis = OpisProcesowMM();
    // Six lines for three types, against nine from the minutes reader: the line operation is not
    // built here.
    ASSERT_EQ(opis.size(), 6);
    // The cell holds 2.5, taken as seconds and rounded up to 3.
    EXPECT_EQ(opis[1], "1|Processing A1 on the machine|Module production|" + kStolyMontazuMM.arg(3) + "|");

    ObslugaMM().UtworzSystem_MM(1);
    ObslugaMM().PobierzDane_CzasyMontazu(siatka, Skoroszyt(2));
    // The type is still read, while minutes and seconds stay blank, and the process is built with
    // a time of 0.
    EXPECT_EQ(siatka.Rows(1).mid(0, 3), (QStringList{"A1", "", ""}));
    EXPECT_EQ(OpisProcesowMM().mid(0, 2),
              (QStringList{"A1|A1|", QString::fromUtf8("1|Przygotowanie gotowej wiązki na stole montażowym|Op1|")
                                         + kStolyMontazuMM.arg(0) + "|"}));
}

// Reads the same workbook twice without making the system anew, so the second reading meets the
// processes of the first and has to ask about each.
TEST_F(CzasyMontazuMM, KindOneAsksForEachOldProcessAndKeepsTheRefusedOne)
{
    ObslugaMM().UtworzSystem_MM(1);
    const QString plik = Skoroszyt();
    ObslugaMM().PobierzDane_CzasyMontazu(siatka, plik);
    // Drops the records of the first reading, so the count below covers the second one alone.
    ScriptedDialogs().Clear();
    // Removed from the last: A3 OK, A2 cancelled, A1 OK.
    ScriptedDialogs().AnswerButton(TModalResult::mrOk);
    // The answers are used up in the order they were queued, so this second one falls to A2.
    ScriptedDialogs().AnswerButton(TModalResult::mrCancel);
    ScriptedDialogs().AnswerButton(TModalResult::mrOk);
    ObslugaMM().PobierzDane_CzasyMontazu(siatka, plik);
    // Message boxes with a question are counted by kind, because the reader also shows other
    // texts, such as the one at its end.
    int pytania = 0;
    for (const TDialogRecord& r : ScriptedDialogs().Records())
        pytania += r.Kind == TDialogKind::MessageDlg ? 1 : 0;
    EXPECT_EQ(pytania, 3);
    QStringList symbole;
    for (const auto& p : ProgramProdukcji()->ListaProcesowT)
        symbole << p->Symbol;
    // The refused A2 stays at the front and the three new processes follow it, which leaves two
    // with the symbol A2.
    EXPECT_EQ(symbole, (QStringList{"A2", "A1", "A2", "A3"}));
}

// Each vehicle type gets an assembly process and copies of the templates, named with the type as a
// suffix. The test follows A2 through its three processes and the links between them.
TEST_F(CzasyMontazuMM, TheSwitchLoopReaderJoinsEachTypeToCopiesOfTheTemplates)
{
    ObslugaMM().UtworzSystem_MM(2);
    // The templates must exist before the reader runs, since it copies them; the next test shows
    // what happens without them.
    ObslugaMM().UtworzProcesyWzorcoweTransportuZawieszek_Zwrotnice(zorv::test::SiatkaPetliMM(30));
    const auto szablonow = ProgramProdukcji()->ListaProcesowT.size();
    ObslugaMM().PobierzDane_CzasyMontazu_iTworzenieStrukturProcesow(siatka, Skoroszyt());
    TProcesTech* pr = ProgramProdukcji()->ProcesBySymbol(QStringLiteral("Pr-A2"), false);
    TProcesTech* montaz = ProgramProdukcji()->ProcesBySymbol(QStringLiteral("A2"), false);
    TProcesTech* dojazd = ProgramProdukcji()->ProcesBySymbol(QStringLiteral("WP0-S-A2"), false);
    ASSERT_TRUE(pr && montaz && dojazd);
    // Three types with three processes each make nine new ones on top of the templates.
    EXPECT_EQ(ProgramProdukcji()->ListaProcesowT.size(), szablonow + 9);
    EXPECT_TRUE(pr->Nazwa.endsWith("-A2"));
    EXPECT_EQ(dojazd->Nazwa, QString::fromUtf8("Przejazd pustej zawieszki od 0 do Stołu 1-6-A2"));
    const auto& poprzednicy = pr->ListaPoprzednikowProcesu;
    // Each link is checked from both ends, as predecessor and as successor, because the two lists
    // are kept separately.
    EXPECT_NE(std::find(poprzednicy.begin(), poprzednicy.end(), montaz), poprzednicy.end());
    EXPECT_NE(std::find(poprzednicy.begin(), poprzednicy.end(), dojazd), poprzednicy.end());
    // The assembly process leads to this one process and nowhere else, so the whole list is
    // compared; for the approach run the test asks just that pr is among its successors.
    EXPECT_EQ(montaz->ListaNastepnikowProcesu, std::vector<TProcesTech*>{pr});
    EXPECT_NE(std::find(dojazd->ListaNastepnikowProcesu.begin(), dojazd->ListaNastepnikowProcesu.end(), pr),
              dojazd->ListaNastepnikowProcesu.end());
    // value returns an empty text when the line is missing, so a short description fails the
    // comparison instead of reading past the end. The stations are M1 to M6 here, and 151 again
    // comes from 2.51 minutes.
    EXPECT_EQ(zorv::test::OpisProcesuMM(*montaz).value(1),
              QString::fromUtf8("1|Przygotowanie gotowej wiązki A2 na stole montażowym|Op1|"
                                "M1=151,M2=151,M3=151,M4=151,M5=151,M6=151|"));
}

// The same reading without the templates. Each missing one is named in a message, and the reader
// goes on with new processes instead of copies.
TEST_F(CzasyMontazuMM, AMissingTemplateIsToldAndAFreshProcessTakesTheSuffixes)
{
    ObslugaMM().UtworzSystem_MM(2);
    ObslugaMM().PobierzDane_CzasyMontazu_iTworzenieStrukturProcesow(siatka, Skoroszyt());
    const QStringList teksty = ScriptedDialogs().Texts();
    EXPECT_TRUE(teksty.contains("ProgramProdukcji.ProcesBySymbol('WP0-S') = nil"));
    EXPECT_TRUE(teksty.contains("ProgramProdukcji.ProcesBySymbol('WP_S-L') = nil"));
    TProcesTech* pr = ProgramProdukcji()->ProcesBySymbol(QStringLiteral("Pr-A1"), false);
    ASSERT_TRUE(pr);
    EXPECT_TRUE(pr->Nazwa.endsWith("-A1"));
    // Both predecessors are linked even though there was no template to copy.
    EXPECT_EQ(pr->ListaPoprzednikowProcesu.size(), 2u);
}

} // namespace
