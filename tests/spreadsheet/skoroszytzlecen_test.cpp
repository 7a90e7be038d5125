// Orders from a client's order workbook: the first sheet copied into
// StringGrid_Excel, and the grid's rows split into batches of 3000 kg on
// the processes of their product line, over a model of one workstation and
// the nine line processes.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "app/obslugaT.h"
#include "generation/przebiegreharmonogramowania.h"
#include "generation/tbaza_kryteriow.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/regionalsettings.h"
#include "platform/scripteddialogs.h"
#include "platform/skoroszyt.h"
#include "platform/zapisxlsx.h"
#include "spreadsheet/arkuszeklienta.h"
#include "spreadsheet/skoroszytzlecen.h"
#include "support/programfolder.h"
#include "support/sprawdzeniaharmonogramu.h"
#include "support/testenvironment.h"

namespace {

// Three processes a line, by batch mass: up to 1000 kg, up to 2000 kg and above. The cases below
// show P1, P28, P29 for Pr1, then P2, P10, P11 for Pr2 and P3, P17, P18 for Pr3. An id dropped
// here makes batches of that size fail to find their process.
const char* const kProcesySZT[] = {"P1", "P2", "P3", "P10", "P11", "P17", "P18", "P28", "P29"};

// A row of the order list by its columns 1 to 9.
QStringList WierszSZT(const QString& numer, const QString& masa, const QString& linia,
                      const QString& rodzaj = QStringLiteral("MTS"), const QString& start = QStringLiteral("05.05.2026"),
                      const QString& termin = QStringLiteral("20.05.2026"))
{
    // The three empty strings hold the places of columns 3, 5 and 7, so that mass lands in column
    // 6 and line in column 8. Column 0 is not in the list; Siatka puts the row number in front.
    return {numer, start, QString(), termin, QString(), masa, QString(), linia, rodzaj};
}

// "Nazwa@process" of each order, in the programme's order.
QStringList ZleceniaSZT()
{
    // The process is reached through the order's own process, with no null check, so this works
    // only for orders that were given one. The id after the @ is what shows which process a batch
    // was put on.
    QStringList l;
    for (const auto& z : ProgramProdukcji()->ListaZlecenP)
        l << z->Nazwa + u'@' + z->wProcesuZ->wProcesuT->Id;
    return l;
}

// Each test starts from a fresh model holding the nine processes and an empty dialog log. Tests
// fill the grid through Siatka, import it and then look at the global programme, so an order
// reference must not be kept across an import that replaces the orders.
class SkoroszytZlecen : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        // Paired with UsunReHarmonogramowanie in TearDown, which has to run before the base class
        // takes the central object down.
        ZainstalujReHarmonogramowanie();
        O_S->RPX_LikwidacjaStrukturObiektowych();
        O_S->RPX_TworzenieNowejStrukturyObiektowej(1, 1, 0, 0, 0, 0, 0, 0);
        // The old structure is dropped and a new one built first, because the processes below need
        // a workstation to attach their variant to; front() relies on the new structure having at
        // least one.
        TStanowisko* ws = SystemProdukcyjny()->ListaStanowisk.front().get();
        // Each process gets its own time, from 10 for P1 up to 18 for P29, so no two of them are
        // alike in the schedule.
        int32_t t = 10;
        for (const char* id : kProcesySZT) {
            TProcesTech& p = *ProgramProdukcji()->DodajProcesT(nullptr, false, false, true, -1);
            p.Id = QString::fromLatin1(id);
            // One operation with one variant on the shared workstation is enough to make a process
            // that can be planned.
            p.DodajOperacje(false)->DodajUsunWariant(ws, true)->t = t++;
        }
        // Drops whatever the set-up may have shown, so that a test counts only its own messages.
        zorv::test::ScriptedDialogs().Clear();
    }
    void TearDown() override
    {
        UsunReHarmonogramowanie();
        CentralObjectTest::TearDown();
    }
    // Headings in row 0, the rows from 1; column 0 numbers them.
    void Siatka(const std::vector<QStringList>& wiersze)
    {
        // The grid is sized before it is filled: one row more than the data for the headings, and
        // ten columns for the row number and columns 1 to 9.
        TStringGrid& sg = stan.StringGrid_Excel;
        sg.SetRowCount(static_cast<int>(wiersze.size()) + 1);
        sg.SetColCount(10);
        sg.SetRows(0, {"0", "Nr", "Start", "", "Termin", "", "Masa", "", "Linia", "Rodzaj"});
        for (std::size_t r = 0; r < wiersze.size(); ++r)
            sg.SetRows(static_cast<int>(r) + 1, QStringList(QString::number(r + 1)) + wiersze[r]);
    }
    int32_t Pobierz(const std::vector<QStringList>& wiersze)
    {
        // Replaces the whole grid, so rows of an earlier call never mix with the new ones. The
        // value returned is the number of orders made, not of rows read: one row of 7500 kg gives
        // 3.
        Siatka(wiersze);
        return PobierzZleceniaZSiatki(stan);
    }
    static QStringList Komunikaty()
    {
        // Only records of the message kind are taken, in the order shown; they pile up over
        // several imports until the log is cleared.
        QStringList l;
        for (const TDialogRecord& r : zorv::test::ScriptedDialogs().Records())
            if (r.Kind == TDialogKind::Message)
                l << r.Text;
        return l;
    }
    // at() throws on an index past the end, so a missing order shows as a failed test instead of a
    // read outside the list.
    static const TZlecenieProd& Zlecenie(std::size_t i) { return *ProgramProdukcji()->ListaZlecenP.at(i); }

    // RadioGroup5 is left at its initial value by most tests, and in that state an import replaces
    // the earlier orders.
    TStanArkuszyKlienta stan;
};

// A mass is cut into full batches of 3000 kg and a remainder, and each batch then picks its
// process by its own mass. For 7500 that is 3000 + 3000 on P29 and 1500 on P28. An empty mass or
// one that is no number counts as 3000, while zero and negative masses give no order.
TEST_F(SkoroszytZlecen, MassesSplitIntoBatchesOnTheProcessesOfTheirLine)
{
    const struct {
        const char* linia;
        const char* masa;
        QStringList zlecenia;
    } przypadki[] = {
        {"Pr1", "7500", {"Z10/1/MTS/3000kg@P29", "Z10/2/MTS/3000kg@P29", "Z10/3/MTS/1500kg@P28"}},
        {"Pr2", "3000", {"Z10/1/MTS/3000kg@P11"}},
        {"Pr3", "9001",
         {"Z10/1/MTS/3000kg@P18", "Z10/2/MTS/3000kg@P18", "Z10/3/MTS/3000kg@P18", "Z10/4/MTS/1kg@P3"}},
        {"Pr1", "", {"Z10/1/MTS/3000kg@P29"}},
        {"Pr1", "ok. 500", {"Z10/1/MTS/3000kg@P29"}},
        {"Pr2", "1000", {"Z10/1/MTS/1000kg@P2"}},
        {"Pr2", "1001", {"Z10/1/MTS/1001kg@P10"}},
        {"Pr3", "2000", {"Z10/1/MTS/2000kg@P17"}},
        {"Pr3", "2001", {"Z10/1/MTS/2001kg@P18"}},
        {"Pr1", "3001", {"Z10/1/MTS/3000kg@P29", "Z10/2/MTS/1kg@P1"}},
        {"Pr1", "0", {}},
        {"Pr1", "-5", {}},
    };
    // The cases share one fixture: each import deletes the orders of the case before, so the list
    // compared below holds the current case alone.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.linia) + " " + p.masa);
        const int32_t zrobione = Pobierz({WierszSZT("Z10", QString::fromLatin1(p.masa), QString::fromLatin1(p.linia))});
        EXPECT_EQ(ZleceniaSZT(), p.zlecenia);
        EXPECT_EQ(zrobione, p.zlecenia.size());
        for (const auto& z : ProgramProdukcji()->ListaZlecenP) {
            // A batch is one order of one piece whatever its mass; 3000 kg and 1 kg both give a
            // quantity of 1.
            EXPECT_EQ(z->LiczbaSztuk_wZleceniu, 1);
            EXPECT_EQ(z->LiczbaSztuk_wPartii, 1);
            EXPECT_EQ(z->RodzajPrzeplywu, 1);
        }
    }
    // last() is used because twelve imports have added their messages. The final case is the mass
    // of -5, so a row without a positive mass is not reported after the closing message, unlike a
    // row whose line is unknown.
    EXPECT_EQ(Komunikaty().last(), QString::fromUtf8("zakończono wprowadzanie zleceń"));
    EXPECT_EQ(stan.Gauge1, 100);
    EXPECT_TRUE(stan.Label10.startsWith(QStringLiteral("Odczytano dane z wiersza: 1 / Liczba wierszy z danymi w arkuszu: 1")));
}

TEST_F(SkoroszytZlecen, TheOrderKindChoosesStrategyAndCriteriaGroup)
{
    // Set beforehand so that the check further down proves the import switches it off; left at
    // false it would pass without any work done.
    O_S->SetForceBackward(true);
    Pobierz({WierszSZT("A", "100", "Pr1", "MTO"), WierszSZT("B", "100", "Pr1", "MTS"),
             WierszSZT("C", "100", "Pr1", "ETO"), WierszSZT("D", "100", "Pr1", "inny")});
    ASSERT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 4u);
    const struct {
        const char* strategia;
        // The expected rows follow the imported orders A to D: MTO gives group 6, MTS 5 and ETO 7,
        // and a kind that is none of these falls back to group 1 and Forward.
        int32_t grupa;
    } oczekiwane[] = {{"Backward", 6}, {"Forward", 5}, {"Forward", 7}, {"Forward", 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Zlecenie(i).StrategiaHarm, QString::fromLatin1(oczekiwane[i].strategia)) << i;
        EXPECT_EQ(Zlecenie(i).IdGrupyKryteriowOceny, oczekiwane[i].grupa) << i;
    }
    EXPECT_FALSE(O_S->ForceBackward());
    // Bound to the list itself, not to a copy, so the size read after the second import is the
    // current one.
    const auto& grupy = BazaKryteriow()->ListaGrupKryteriowOceny;
    // Four default groups and the three added ones. The added ones sit at indexes 4 to 6 with Idi
    // 5 to 7, the numbers the orders above refer to.
    ASSERT_EQ(grupy.size(), 7u);
    // The trailing space belongs to the names and is compared with them.
    const char* const nazwy[] = {"Grupa MTS ", "Grupa MTO ", "Grupa ETO "};
    for (int i = 0; i < 3; ++i) {
        const TGrupaKryteriowOceny& g = *grupy[static_cast<std::size_t>(4 + i)];
        EXPECT_EQ(g.Nazwa, QString::fromLatin1(nazwy[i]));
        EXPECT_EQ(g.Idi, 5 + i);
        // The added groups have each switch on except the last one.
        TGrupaKryteriowOceny::TPrzelaczniki wlaczone;
        wlaczone.fill(true);
        wlaczone.back() = false;
        EXPECT_EQ(g.Przelaczniki(), wlaczone);
    }
    // A second import restores the defaults before adding the three again.
    Pobierz({WierszSZT("A", "100", "Pr1", "MTO")});
    // Without the reset the list would have grown to ten groups, and the numbers 5 to 7 would no
    // longer be sure to mean the newest ones.
    EXPECT_EQ(grupy.size(), 7u);
}

TEST_F(SkoroszytZlecen, DatesReleaseTheOrdersAndTheEarliestStartIsTimeZero)
{
    // A has a time of day, which is dropped from its release. B is due on 8 May but starts on 10
    // May, so its due date decides. C has the earliest start, 3 May, and sets time zero for the
    // whole import.
    Pobierz({WierszSZT("A", "100", "Pr1", "MTS", "07.05.2026 14:30:00", "20.05.2026"),
             WierszSZT("B", "100", "Pr1", "MTS", "10.05.2026", "08.05.2026"),
             WierszSZT("C", "100", "Pr1", "MTS", "03.05.2026", "04.05.2026")});
    ASSERT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 3u);
    EXPECT_EQ(O_S->CzasZero(), EncodeDate(2026, 5, 3));
    EXPECT_EQ(Zlecenie(0).ReleaseDateDT(), EncodeDate(2026, 5, 7));
    EXPECT_EQ(Zlecenie(0).DueDateDT(), EncodeDate(2026, 5, 20));
    // Due before the start: released the day before the due date.
    EXPECT_EQ(Zlecenie(1).ReleaseDateDT(), EncodeDate(2026, 5, 7));
    EXPECT_EQ(Zlecenie(1).DueDateDT(), EncodeDate(2026, 5, 8));
    // ReleaseDate counts from time zero, while ReleaseDateDT is the calendar date; the order that
    // sets time zero therefore has 0.
    EXPECT_EQ(Zlecenie(2).ReleaseDate(), 0);
    // A start that is no date counts as today.
    Pobierz({WierszSZT("D", "100", "Pr1", "MTS", "jutro", "")});
    // The empty due date does not pull the release back as an early one would: the order is still
    // released today, and today becomes time zero.
    EXPECT_EQ(Zlecenie(0).ReleaseDateDT(), Date());
    EXPECT_EQ(O_S->CzasZero(), Date());
}

TEST_F(SkoroszytZlecen, DodajKeepsTheEarlierOrdersAndNadpiszDeletesThem)
{
    Pobierz({WierszSZT("A", "100", "Pr1", "MTS", "10.05.2026", "20.05.2026")});
    // 1 keeps the orders already in the programme, and 0, set further down, deletes them before
    // the new ones are added.
    stan.RadioGroup5 = 1;
    Pobierz({WierszSZT("B", "100", "Pr2", "MTS", "05.05.2026", "20.05.2026")});
    EXPECT_EQ(ZleceniaSZT(), (QStringList{"A/1/MTS/100kg@P1", "B/1/MTS/100kg@P2"}));
    // The kept order keeps its date under the new time zero.
    EXPECT_EQ(Zlecenie(0).ReleaseDateDT(), EncodeDate(2026, 5, 10));
    // Time zero moves from 10 to 5 May with the second import. B now sits at 0, and the offset of
    // A, which was 0 before, must grow by those five days or A would be released too early.
    EXPECT_EQ(Zlecenie(1).ReleaseDate(), 0);
    EXPECT_GT(Zlecenie(0).ReleaseDate(), 0);
    stan.RadioGroup5 = 0;
    Pobierz({WierszSZT("C", "100", "Pr3")});
    EXPECT_EQ(ZleceniaSZT(), (QStringList{"C/1/MTS/100kg@P3"}));
}

TEST_F(SkoroszytZlecen, RowsThatFindNoProcessMakeNoOrderAndAreTold)
{
    // Renaming P28 takes away the process for a 1500 kg batch, so row B can place its two full
    // batches but not the remainder.
    ProgramProdukcji()->ProcesById(QStringLiteral("P28"), false)->Id = QStringLiteral("X28");
    // A names an unknown line, and C shows that the line is compared with its case. The mass of D
    // does not fit a signed 32-bit integer and ends as one batch of 3000 kg, just as text does.
    // The mass of E does fit, but would need 1001 batches and is refused whole.
    Pobierz({WierszSZT("A", "100", "Pr4"), WierszSZT("B", "7500", "Pr1"), WierszSZT("C", "100", "pr1"),
             WierszSZT("D", "3000000001", "Pr1"), WierszSZT("E", "3000001", "Pr1"), WierszSZT("F", "100", "Pr2")});
    // The missing remainder process is told once; the full batches stay.
    EXPECT_EQ(ZleceniaSZT(), (QStringList{"B/1/MTS/3000kg@P29", "B/2/MTS/3000kg@P29", "D/1/MTS/3000kg@P29",
                                          "F/1/MTS/100kg@P2"}));
    const QStringList k = Komunikaty();
    // The order is fixed: the look-up's message comes during the import, then the closing message,
    // then the list of rows that made nothing. B is not on that list, as two of its batches became
    // orders.
    ASSERT_EQ(k.size(), 3) << k.join(u'|').toStdString();
    EXPECT_EQ(k[0], QStringLiteral("ProgramProdukcji.ProcesById(P28) = nil"));
    EXPECT_EQ(k[1], QString::fromUtf8("zakończono wprowadzanie zleceń"));
    EXPECT_EQ(k[2], QString::fromUtf8("Nie utworzono zleceń z wierszy:\nwiersz 1: linia produkcyjna \"Pr4\"\n"
                                      "wiersz 3: linia produkcyjna \"pr1\"\nwiersz 5: masa 3000001 kg"));
}

TEST_F(SkoroszytZlecen, WithoutAnOrderNumberNothingChanges)
{
    Pobierz({WierszSZT("A", "100", "Pr1", "MTS", "10.05.2026")});
    const TDateTime zero = O_S->CzasZero();
    // The first import has shown its own closing message, which must not be counted below.
    zorv::test::ScriptedDialogs().Clear();
    // Both an empty number and one of blanks alone count as missing. The start in 2020 would have
    // moved time zero had the row been used, and the replacing mode would have deleted order A.
    EXPECT_EQ(Pobierz({WierszSZT("", "100", "Pr1", "MTS", "01.01.2020"), WierszSZT("  ", "100", "Pr2")}), 0);
    EXPECT_EQ(ZleceniaSZT(), (QStringList{"A/1/MTS/100kg@P1"}));
    EXPECT_EQ(O_S->CzasZero(), zero);
    ASSERT_EQ(Komunikaty().size(), 1);
    EXPECT_TRUE(Komunikaty().front().contains(QStringLiteral("czas zero bez zmian")));
}

TEST_F(SkoroszytZlecen, TheOrdersScheduleWithEveryRule)
{
    Pobierz({WierszSZT("A", "7500", "Pr1", "MTS", "05.05.2026", "20.05.2026"),
             WierszSZT("B", "2500", "Pr2", "MTO", "06.05.2026", "09.05.2026"),
             WierszSZT("C", "4000", "Pr3", "ETO", "05.05.2026", "30.05.2026")});
    // 7500 kg gives three orders, 2500 one and 4000 two. The MTO row brings a backward order in
    // among the forward ones.
    ASSERT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 6u);
    zorv::test::KazdaRegulaPlanujePoprawnieBezPracownikow();
}

// The first sheet of a workbook, through the open dialog, into the grid.
class SkoroszytZlecenPlik : public SkoroszytZlecen {
protected:
    QString Plik(const TSkoroszyt& s, const QString& nazwa = QStringLiteral("zlecenia.xlsx")) const
    {
        // The file goes to the test's folder. EXPECT is used since the ASSERT macros return
        // without a value and cannot stand in a function that returns one.
        const QString plik = FolderPath(nazwa);
        EXPECT_TRUE(ZapiszXlsx(s, plik));
        return plik;
    }
    bool Otworz(const QString& plik)
    {
        // The answer has to be queued before the call, because the open dialog takes it from the
        // script while the reader runs.
        TDialogAnswer odpowiedz;
        odpowiedz.Files = {plik};
        zorv::test::ScriptedDialogs().Answer(odpowiedz);
        return WczytajSkoroszytZlecen(stan, dialog);
    }
    // Headings in row 1 and the rows from 2: order, start and due dates as
    // date cells, mass as a number.
    static TSkoroszyt ListaZlecen(int wierszy)
    {
        TSkoroszyt s;
        TArkuszPamieci& a = s.DodajArkusz(QStringLiteral("Zlecenia"));
        const char* const naglowki[] = {"Nr", "Start", "Klient", "Termin", "Wyrób", "Masa", "Uwagi", "Linia", "Rodzaj"};
        for (int c = 0; c < 9; ++c)
            a.UstawKomorke(1, c + 1, QString::fromLatin1(naglowki[c]));
        // w is the sheet row, so the first order is Z2. For w = 2 the start is 3 May, the due date
        // 3 June, the mass 1000 + 700 * 2 = 2400 and the line Pr3.
        for (int w = 2; w < wierszy + 2; ++w) {
            a.UstawKomorke(w, 1, QStringLiteral("Z%1").arg(w));
            a.UstawDateCzas(w, 2, EncodeDate(2026, 5, 1 + w % 5));
            a.UstawDateCzas(w, 4, EncodeDate(2026, 6, 1 + w % 7));
            a.UstawLiczbe(w, 6, 1000 + 700 * (w % 9));
            a.UstawKomorke(w, 8, QStringLiteral("Pr%1").arg(1 + w % 3));
            a.UstawKomorke(w, 9, QStringLiteral("MTS"));
        }
        // A second sheet with one cell, there to show that only the first one reaches the grid.
        s.DodajArkusz(QStringLiteral("Drugi")).UstawKomorke(1, 1, QStringLiteral("x"));
        return s;
    }

    TFileDialogRequest dialog;
};

TEST_F(SkoroszytZlecenPlik, TheFirstSheetFillsTheGridAndItsRowsBecomeOrders)
{
    const QString plik = Plik(ListaZlecen(3));
    EXPECT_TRUE(Otworz(plik));
    const TStringGrid& sg = stan.StringGrid_Excel;
    // One heading row, three data rows and a blank row at the end. The label checked below counts
    // the heading too, hence 3 / 4.
    EXPECT_EQ(sg.RowCount(), 5);
    EXPECT_EQ(sg.ColCount(), 10);
    // Sheet row 2 is grid row 1. Date cells arrive as text in day, month, year order and the
    // numeric mass as plain digits, the form the import reads.
    EXPECT_EQ(sg.Rows(1), (QStringList{"1", "Z2", "03.05.2026", "", "03.06.2026", "", "2400", "", "Pr3", "MTS"}));
    EXPECT_EQ(stan.Label10, QStringLiteral("wczytano wiersz danych nr 3 / 4"));
    EXPECT_EQ(Komunikaty(), QStringList(QStringLiteral("koniec wczytywania ") + plik));
    // The masses are 2400, 3100 and 3800, which give 1 + 2 + 2 batches; the blank last row adds
    // nothing.
    EXPECT_EQ(PobierzZleceniaZSiatki(stan), 5);
    EXPECT_EQ(ZleceniaSZT().first(), QStringLiteral("Z2/1/MTS/2400kg@P18"));
    EXPECT_EQ(O_S->CzasZero(), EncodeDate(2026, 5, 3));
}

TEST_F(SkoroszytZlecenPlik, AFailedReadEmptiesTheGridAndACancelShowsNothing)
{
    // A good file is read first so that the grid has rows to lose.
    EXPECT_TRUE(Otworz(Plik(ListaZlecen(3))));
    const QString zly = FolderPath(QStringLiteral("zly.xlsx"));
    {
        // The inner block closes the file, and so writes its text out, before the reader opens it.
        QFile f(zly);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("to nie jest skoroszyt");
    }
    zorv::test::ScriptedDialogs().Clear();
    EXPECT_FALSE(Otworz(zly));
    // An emptied grid keeps its heading row and one blank row rather than shrinking to nothing.
    EXPECT_EQ(stan.StringGrid_Excel.RowCount(), 2);
    EXPECT_EQ(stan.StringGrid_Excel.Cells(1, 1), QString());
    ASSERT_EQ(Komunikaty().size(), 1);
    EXPECT_TRUE(Komunikaty().front().startsWith(QStringLiteral("Nie wczytano pliku ") + zly));
    zorv::test::ScriptedDialogs().Clear();
    zorv::test::ScriptedDialogs().AnswerCancel();
    // Called directly, since Otworz would queue a file name as well as the cancel.
    EXPECT_FALSE(WczytajSkoroszytZlecen(stan, dialog));
    EXPECT_TRUE(Komunikaty().isEmpty());
}

// Malformed order workbooks: a clear message, no half-built order, no hang.
TEST_F(SkoroszytZlecenPlik, MalformedWorkbooks)
{
    const auto naglowek = [](TArkuszPamieci& a) { a.UstawKomorke(1, 1, QStringLiteral("Nr")); };
    const struct {
        const char* nazwa;
        std::function<void(TArkuszPamieci&)> wypelnij;
        QStringList zlecenia;
        const char* komunikat;
    } przypadki[] = {
        {"no rows", [](TArkuszPamieci&) {}, {}, "Żaden wiersz"},
        {"header only", naglowek, {}, "Żaden wiersz"},
        {"dates as text in another format",
         [&](TArkuszPamieci& a) {
             // Neither date is in the expected form, yet the row has a number, a mass and a line,
             // so it still becomes an order.
             naglowek(a);
             for (const auto& [c, t] : std::vector<std::pair<int, const char*>>{
                      {1, "Z1"}, {2, "2026/05/31x"}, {4, "31-05-2026"}, {6, "100"}, {8, "Pr1"}, {9, "MTS"}})
                 a.UstawKomorke(2, c, QString::fromLatin1(t));
         },
         {"Z1/1/MTS/100kg@P1"},
         "zakończono"},
        // A cell merged over the key columns keeps its text in the first only.
        {"a merged cell over the key columns",
         [&](TArkuszPamieci& a) {
             naglowek(a);
             // The text in column 1 passes as an order number, but the line column is empty. The
             // import therefore runs to its closing message without making an order, instead of
             // saying that no row was found.
             a.UstawKomorke(2, 1, QStringLiteral("Zlecenia z maja"));
         },
         {},
         "zakończono"},
        {"10,000 empty rows",
         [&](TArkuszPamieci& a) {
             naglowek(a);
             // A single blank in row 10002 stretches the sheet over the 10,000 empty rows between
             // it and the headings.
             a.UstawKomorke(10002, 12, QStringLiteral(" "));
         },
         {},
         "Żaden wiersz"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // An import that finds no order number leaves the earlier orders alone, so they are
        // removed here to keep one case out of the next.
        ProgramProdukcji()->UsunWszystkieZleceniaP();
        TSkoroszyt skoroszyt;
        p.wypelnij(skoroszyt.DodajArkusz(QStringLiteral("Zlecenia")));
        Otworz(Plik(skoroszyt));
        // The reader's own message goes, so that front() below is the first one of the import.
        zorv::test::ScriptedDialogs().Clear();
        PobierzZleceniaZSiatki(stan);
        EXPECT_EQ(ZleceniaSZT(), p.zlecenia);
        ASSERT_FALSE(Komunikaty().isEmpty());
        EXPECT_TRUE(Komunikaty().front().startsWith(QString::fromUtf8(p.komunikat)))
            << Komunikaty().join(u'|').toStdString();
    }
}

} // namespace
