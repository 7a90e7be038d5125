// The entry of the line's workbook readers: the dialog and its caption,
// the kind's reader with its grid, and a table of workbooks that cannot be
// read, each named in the message with what the model kept.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/obslugaT.h"
#include "lines/UnitModeleZewnetrzne.h"
#include "model/tprogramprodukcji.h"
#include "model/tzlecenieprod.h"
#include "platform/arkuszpamieci.h"
#include "platform/dialogservice.h"
#include "platform/scripteddialogs.h"
#include "platform/skoroszyt.h"
#include "platform/tstringgrid.h"
#include "platform/zapisxlsx.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::ScriptedDialogs;

// Drives the readers through OdczytDanychXLS, as the window does: the file comes from a scripted
// dialog and the caption is caught in a field.
class OdczytDanychMM : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        // The function keeps a pointer to this fixture, while the object that holds it is reached
        // through ObslugaMM and not owned here. TearDown therefore has to remove it before the
        // fixture is gone.
        ObslugaMM().Okno.Caption = [this](const QString& t) { tytul = t; };
        // Four pairs of name and pattern; the Excel pair is the fourth, which is the 4 used as
        // FilterIndex in this class.
        dialog.Filter = QStringLiteral("Access_mdb|*.mdb|Access_accdb|*.accdb|wszystkie pliki|*.*|Excel xls*|*.xls*");
    }
    void TearDown() override
    {
        ObslugaMM().Okno.Caption = nullptr;
        CentralObjectTest::TearDown();
    }
    // Queues the answer for one open dialog. It has to be called before each reading, and a test
    // that leaves it out gets a cancelled dialog.
    void Wybierz(const QString& plik)
    {
        TDialogAnswer odp;
        odp.Files = {plik};
        odp.FilterIndex = 4;
        ScriptedDialogs().Answer(odp);
    }
    // Sheet 1: a loop's phases from row 23 in columns 9 to 12, vehicle
    // "A1" in row 2 with C1 = 1; sheet 2: one vehicle of type "A1".
    QString Skoroszyt()
    {
        // One workbook for all kinds of reader: times by type and loop phases on the first sheet,
        // the vehicle sequence on the second.
        TSkoroszyt s;
        TArkuszPamieci& a = s.DodajArkusz(QStringLiteral("Dane"));
        a.UstawLiczbe(1, 3, 1);
        a.UstawKomorke(2, 1, QStringLiteral("A1"));
        a.UstawKomorke(2, 2, QStringLiteral("1"));
        a.UstawLiczbe(2, 5, 2);
        // The rows reach to 50 and the columns to 12, so both loops with 21 phases and those with
        // 27, ending in row 49, find a number in each cell they need.
        for (int w = 23; w <= 50; ++w)
            for (int k = 9; k <= 12; ++k)
                a.UstawLiczbe(w, k, 10);
        TArkuszPamieci& b = s.DodajArkusz(QStringLiteral("Sekwencja"));
        b.UstawKomorke(2, 1, QStringLiteral("DK1"));
        b.UstawKomorke(2, 2, QStringLiteral("Z1"));
        b.UstawKomorke(2, 7, QStringLiteral("A1"));
        const QString plik = dir.filePath(QStringLiteral("dane.xlsx"));
        EXPECT_TRUE(ZapiszXlsx(s, plik));
        return plik;
    }

    QTemporaryDir dir;
    TFileDialogRequest dialog;
    // Last caption set by the reader, filled by the function installed in SetUp.
    QString tytul;
};

// No answer is queued, so the dialog is cancelled. The caption and the filter are set before it
// opens and stay set, while the file name and the grid must be as they were.
TEST_F(OdczytDanychMM, ACancelledDialogReadsNothingAfterTheCaption)
{
    // An earlier name is put in to show that cancelling does not overwrite it.
    ObslugaMM().plikDanych = QStringLiteral("poprzedni.xlsx");
    ObslugaMM().OdczytDanychXLS(1, dialog);
    EXPECT_EQ(tytul, QStringLiteral("Excel: "));
    EXPECT_EQ(dialog.FilterIndex, 4);
    ASSERT_EQ(ScriptedDialogs().Records().size(), 1);
    EXPECT_EQ(ScriptedDialogs().Records().front().Kind, TDialogKind::OpenFile);
    EXPECT_EQ(ObslugaMM().plikDanych, QStringLiteral("poprzedni.xlsx"));
    EXPECT_EQ(ObslugaMM().Okno.SG_tovMM_CzasyMontazu->Cells(0, 0), QString());
}

// Checks that the kind number leads to the right grid and leaves the other three alone.
TEST_F(OdczytDanychMM, EachKindFillsItsGridAndAnUnknownKindNone)
{
    TStanTovMM& okno = ObslugaMM().Okno;
    // Kinds that share a grid form one group. A heading, where given, must appear in the corner
    // cell; otherwise the test asks only that the corner has changed. The group with nullptr lists
    // kinds that may touch none of the grids.
    const struct {
        std::vector<int> Rodzaje;
        TStringGrid* Siatka;
        const char* Naglowek;
    } grupy[] = {
        {{1, 4, 8, 13}, okno.SG_tovMM_CzasyMontazu.get(), "FZGTYP"},
        {{3, 6, 7, 11, 12, 15}, okno.SG_tovMM_CzasyPetli.get(), ""},
        {{2, 5, 9, 10, 14, 16}, okno.SG_tovMM_Perla.get(), "Id DK"},
        {{100}, okno.StringGrid5.get(), ""},
        {{0, 17, 99}, nullptr, ""},
    };
    TStringGrid* siatki[] = {okno.SG_tovMM_CzasyMontazu.get(), okno.SG_tovMM_CzasyPetli.get(),
                             okno.SG_tovMM_Perla.get(), okno.StringGrid5.get()};
    const QString plik = Skoroszyt();
    for (const auto& g : grupy) {
        for (int rodzaj : g.Rodzaje) {
            SCOPED_TRACE(rodzaj);
            // Each grid is cut down to one cell with a dash before the reading, so contents left
            // by the previous kind cannot pass for the result of this one.
            for (TStringGrid* s : siatki) {
                s->SetRowCount(1);
                s->SetColCount(1);
                s->SetCells(0, 0, QStringLiteral("-"));
            }
            // Cleared so that the equality below shows this pass set it. The file name is taken
            // over even for a kind that reads nothing.
            ObslugaMM().plikDanych.clear();
            Wybierz(plik);
            ObslugaMM().OdczytDanychXLS(rodzaj, dialog);
            EXPECT_EQ(ObslugaMM().plikDanych, plik);
            for (TStringGrid* s : siatki) {
                if (s != g.Siatka)
                    EXPECT_EQ(s->Cells(0, 0), QStringLiteral("-")) << s->Name().toStdString();
                else if (*g.Naglowek)
                    EXPECT_EQ(s->Cells(0, 0), QString::fromUtf8(g.Naglowek));
                else
                    EXPECT_NE(s->Cells(0, 0), QStringLiteral("-"));
            }
        }
    }
}

// Uses a workbook file from the test data instead of one made by ZapiszXlsx, so the reading does
// not depend on how that writer lays out its files. The times are read first, then the sequence,
// on the same system.
TEST_F(OdczytDanychMM, AWorkbookSavedByAnotherProgramReadsItsTimesAndSequence)
{
    ObslugaMM().UtworzSystem_MM(1);
    ScriptedDialogs().Clear();
    const QString plik = QStringLiteral(ZORV_TEST_DATA "/xlsx/linia_mm.xlsx");
    Wybierz(plik);
    ObslugaMM().OdczytDanychXLS(1, dialog);
    const TStringGrid& czasy = *ObslugaMM().Okno.SG_tovMM_CzasyMontazu;
    ASSERT_EQ(czasy.RowCount(), 5);
    // Cells takes the column first, then the row: this is the seconds column for A1, A2 and A3,
    // with the text in A3 counted as 0.
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(czasy.Cells(2, r), (QStringList{"150", "151", "0"}[r - 1])) << r;
    EXPECT_EQ(czasy.Cells(0, 3), QStringLiteral("A3"));
    // Must be set before the sequence is read.
    ObslugaMM().LiczbaWierszySekwencja = 3;
    Wybierz(plik);
    ObslugaMM().OdczytDanychXLS(2, dialog);
    const TStringGrid& perla = *ObslugaMM().Okno.SG_tovMM_Perla;
    EXPECT_EQ(perla.Rows(1).mid(0, 4), (QStringList{"DK1", "Z1", "3", "P1"}));
    // The row is compared in two parts and the column with index 4 is left out. As mid(5) runs to
    // the end, this also fixes the row at seven columns.
    EXPECT_EQ(perla.Rows(1).mid(5), (QStringList{"240", "A1"}));
    EXPECT_EQ(perla.Cells(1, 2), QString());
    ASSERT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 2u);
    // The second order is DK3, not DK2.
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP[1]->Nazwa, QStringLiteral("DK3"));
    EXPECT_EQ(ScriptedDialogs().Texts().last(), QStringLiteral("koniec wczytywania ") + plik);
}

// A workbook of the case, written into the folder; the reader's kind.
struct TWadliwySkoroszytODX {
    const char* Nazwa;
    int Rodzaj;
    // Writes the file into the folder and returns its path, so each case can choose its own name
    // and extension.
    std::function<QString(const QDir&)> Zapisz;
    // Looked for anywhere in the message, not at a fixed place.
    const char* Powod;
};

QString ZapiszWadliwyODX(const QDir& d, const char* nazwa, const std::function<void(TSkoroszyt&)>& wypelnij)
{
    TSkoroszyt s;
    wypelnij(s);
    const QString plik = d.filePath(QString::fromLatin1(nazwa));
    EXPECT_TRUE(ZapiszXlsx(s, plik));
    return plik;
}

// Returns the path, which rules out ASSERT here, as it needs a void function; a file that cannot
// be opened is reported and the test continues. The file is closed when f goes out of scope.
QString ZapiszBajtyODX(const QDir& d, const char* nazwa, const QByteArray& bajty)
{
    QFile f(d.filePath(QString::fromLatin1(nazwa)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bajty);
    return f.fileName();
}

// Sends faulty workbooks through readers of several kinds. The system is not made anew between the
// cases, so the check is that the number of processes has not changed and no order was added.
TEST_F(OdczytDanychMM, AWorkbookThatCannotBeReadIsNamedAndTheModelKeepsWhatCameBefore)
{
    const TWadliwySkoroszytODX przypadki[] = {
        {"bez arkusza 2", 9,
         [](const QDir& d) {
             // Kind 9 reads the sequence from the second sheet, and this workbook has just one.
             return ZapiszWadliwyODX(d, "jeden.xlsx", [](TSkoroszyt& s) { s.DodajArkusz(QStringLiteral("A")); });
         },
         "skoroszyt nie ma arkusza 2"},
        {"pętla krótsza niż wiersz 43", 3,
         [](const QDir& d) {
             return ZapiszWadliwyODX(d, "krotka.xlsx", [](TSkoroszyt& s) {
                 // A single value in row 42 makes that the last row of the sheet, one before the
                 // row 43 the loop reader needs.
                 s.DodajArkusz(QStringLiteral("A")).UstawLiczbe(42, 11, 5);
             });
         },
         "arkusz 1, wiersz 43: arkusz kończy się w wierszu 42"},
        {"tekst w czasie pętli", 6,
         [](const QDir& d) {
             return ZapiszWadliwyODX(d, "tekst.xlsx", [](TSkoroszyt& s) {
                 TArkuszPamieci& a = s.DodajArkusz(QStringLiteral("A"));
                 // All the rows from 23 to 43 get a valid time first, so the text put into row 30
                 // is the one fault.
                 for (int w = 23; w <= 43; ++w)
                     a.UstawLiczbe(w, 11, 5);
                 a.UstawKomorke(30, 11, QStringLiteral("pięć"));
             });
         },
         "arkusz 1, wiersz 30: w kolumnie 11 nie ma czasu, tylko \"pięć\""},
        {"dawny .xls", 1, [](const QDir& d) { return ZapiszBajtyODX(d, "stary.xls", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)); },
         ""},
        {"uszkodzony ZIP", 2, [](const QDir& d) { return ZapiszBajtyODX(d, "zepsuty.xlsx", QByteArray("PK\x03\x04zepsuty", 12)); },
         ""},
    };
    const QDir d(dir.path());
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        // Counted before each case, as the processes already in the model must survive the failed
        // reading.
        const std::size_t procesow = ProgramProdukcji()->ListaProcesowT.size();
        const QString plik = p.Zapisz(d);
        ScriptedDialogs().Clear();
        Wybierz(plik);
        ObslugaMM().OdczytDanychXLS(p.Rodzaj, dialog);
        // The failure must be the last thing told, so no message about a finished reading may
        // follow it.
        const QString koniec = ScriptedDialogs().Texts().last();
        EXPECT_TRUE(koniec.startsWith(QStringLiteral("Nie wczytano pliku ") + plik)) << koniec.toStdString();
        EXPECT_TRUE(koniec.contains(QString::fromUtf8(p.Powod))) << koniec.toStdString();
        EXPECT_TRUE(koniec.endsWith(QString::fromUtf8("Model zawiera to, co zbudowano przed błędem."))) << koniec.toStdString();
        EXPECT_TRUE(ProgramProdukcji()->ListaZlecenP.empty());
        EXPECT_EQ(ProgramProdukcji()->ListaProcesowT.size(), procesow);
    }
}

} // namespace
