// The job cards and the simulator workbook of a schedule built by a rule,
// and the export frame they go through.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/obslugaT.h"
#include "exchange/postepimportu.h"
#include "platform/arkuszpamieci.h"
#include "platform/czytnikxlsx.h"
#include "platform/formatdatetime.h"
#include "platform/scripteddialogs.h"
#include "platform/skoroszyt.h"
#include "platform/zapisxlsx.h"
#include "schedule/thpole.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzlecenie.h"
#include "spreadsheet/eksportskoroszytu.h"
#include "spreadsheet/kartypracy.h"
#include "spreadsheet/skoroszytflexsim.h"
#include "support/harmonogramskoroszytow.h"
#include "support/testenvironment.h"

using namespace zorv::test;

namespace {

// Lists the names in sheet order, counting from 1, so a comparison checks both the order and the
// number of sheets.
QStringList NazwyArkuszySH(const TSkoroszyt& s)
{
    QStringList n;
    for (int i = 1; i <= s.LiczbaArkuszy(); ++i)
        n << s.NazwaArkusza(i);
    return n;
}

// Reads the columns od to dokad, both included, as text. Cells that were not written come out as
// empty strings, so a range may reach past the last column to prove that nothing follows.
QStringList WierszSH(const TArkusz& a, int w, int od = 1, int dokad = 16)
{
    QStringList k;
    for (int c = od; c <= dokad; ++c)
        k << a.Komorka(w, c);
    return k;
}

// What the hooks of the external-data window were told, in order.
struct TZapisPostepu {
    // The hooks keep a pointer to this object, so it has to stay in one place while they are set.
    // It must also exist before the export it listens to, and a second recorder would replace the
    // hooks of the first.
    TZapisPostepu()
    {
        PostepImportu().Status = [this](const QString& t) { zdarzenia << QStringLiteral("status ") + t; };
        PostepImportu().Procent = [this](int p) { zdarzenia << QStringLiteral("gauge %1").arg(p); };
    }
    // Clears the hooks before the list they write to is destroyed.
    ~TZapisPostepu() { PostepImportu() = {}; }
    QStringList zdarzenia;
};

class SkoroszytyHarmonogramu : public HarmonogramSkoroszytowTest {
protected:
    // These hooks outlive a single test, and one of them refers to a local counter. Resetting them
    // here also covers a test that an assertion ends early.
    void TearDown() override
    {
        ZapisXlsxPrzedPrzeniesieniem() = nullptr;
        HakOknaDanychZewnetrznych() = nullptr;
        HarmonogramSkoroszytowTest::TearDown();
    }
    QString Plik(const QString& nazwa) const { return FolderPath(nazwa); }
    // Writes nothing itself: it only queues the file name as the answer to the next save dialog.
    // Each export that should reach a file needs its own call beforehand.
    void Zapisz(const QString& plik) const
    {
        TDialogAnswer odp;
        odp.Files = {plik};
        ScriptedDialogs().Answer(odp);
    }
    // An unreadable file and an empty one both give an empty array, so the existence of the file
    // is checked separately.
    static QByteArray Bajty(const QString& plik)
    {
        QFile f(plik);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Builds the cards in memory, past the dialogs and the file. It dereferences wh_, so the tests
    // call Zaplanuj first. The notes about renamed sheets are dropped when no list is passed.
    std::unique_ptr<TSkoroszyt> KartyPracy(QStringList* uwagi = nullptr)
    {
        auto s = std::make_unique<TSkoroszyt>();
        QStringList u;
        BudujKartyPracy(*wh_, *s, u);
        if (uwagi)
            *uwagi = u;
        return s;
    }
};

// Runs the export five times against one path: cancelled, written, refused, failed and replaced.
// The steps depend on each other, since the refusal and the failure need the file that the second
// export left.
TEST_F(SkoroszytyHarmonogramu, TheFrameAsksWritesAtomicallyAndReportsFailures)
{
    Zaplanuj();
    const QString plik = Plik(QStringLiteral("karty.xlsx"));
    // The flag starts as true so that both outcomes show: a cancelled export leaves it alone, a
    // written one clears it.
    O_S->Log_Rejestracja = true;
    int otwarcia = 0;
    HakOknaDanychZewnetrznych() = [&] { ++otwarcia; };

    // Cancelled: nothing written, the closing message with an empty name.
    ScriptedDialogs().AnswerCancel();
    ExportJobCardsToExcel(*wh_);
    EXPECT_FALSE(QFile::exists(plik));
    EXPECT_EQ(ScriptedDialogs().Texts().last(), QStringLiteral("Zakończono tworzenie kart pracy: "));
    // The external-data window is opened only once a file has been written, so cancelling must not
    // count.
    EXPECT_EQ(otwarcia, 0);
    EXPECT_TRUE(O_S->Log_Rejestracja);

    // Written, then "No" to the question leaves the file byte for byte.
    Zapisz(plik);
    ExportJobCardsToExcel(*wh_);
    ASSERT_TRUE(QFile::exists(plik));
    EXPECT_FALSE(O_S->Log_Rejestracja);
    EXPECT_EQ(otwarcia, 1);
    QFile::resize(plik, QFile(plik).size());
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::Append));
        // The extra byte makes the file differ from what the export writes. Without it, a rewrite
        // with the same content could pass for an untouched file.
        f.write("!");
    }
    const QByteArray stare = Bajty(plik);
    ScriptedDialogs().Clear();
    Zapisz(plik);
    ScriptedDialogs().AnswerButton(TModalResult::mrNo);
    ExportJobCardsToExcel(*wh_);
    EXPECT_EQ(Bajty(plik), stare);
    // Three dialogs are expected: the file name, the question about replacing and the closing
    // message. Refusing to replace still ends with that message and the chosen name.
    ASSERT_EQ(ScriptedDialogs().Records().size(), 3);
    EXPECT_EQ(ScriptedDialogs().Records()[1].Text,
              QStringLiteral("Plik o wybranej nazwie już istnieje.\r Czy zastąpić istniejący plik?"));
    EXPECT_EQ(ScriptedDialogs().Records()[2].Text, QStringLiteral("Zakończono tworzenie kart pracy: ") + plik);

    // A save that fails at the last step keeps the old file, leaves no
    // temporary file and says so instead of the closing text.
    ScriptedDialogs().Clear();
    // This hook runs just before the finished file is moved into place, and false makes that last
    // step fail. The new content exists by then, so the test can see whether the old file
    // survives.
    ZapisXlsxPrzedPrzeniesieniem() = [] { return false; };
    Zapisz(plik);
    ScriptedDialogs().AnswerButton(TModalResult::mrYes);
    ExportJobCardsToExcel(*wh_);
    EXPECT_EQ(Bajty(plik), stare);
    // The pattern also catches a leftover whose name starts like the target, so the one name
    // expected means the folder holds no half-finished copy of that kind.
    EXPECT_EQ(QDir(FolderPath(QString())).entryList({QStringLiteral("karty*")}, QDir::Files),
              QStringList{QStringLiteral("karty.xlsx")});
    const QString ostatni = ScriptedDialogs().Texts().last();
    EXPECT_TRUE(ostatni.startsWith(QStringLiteral("Nie zapisano pliku: ") + plik)) << ostatni.toStdString();
    EXPECT_FALSE(ScriptedDialogs().Texts().join(u'|').contains(QStringLiteral("Zakończono")));

    // "Yes" replaces it with a workbook that reads back.
    ZapisXlsxPrzedPrzeniesieniem() = nullptr;
    Zapisz(plik);
    ScriptedDialogs().AnswerButton(TModalResult::mrYes);
    ExportJobCardsToExcel(*wh_);
    QString blad;
    // The reader gives null on failure and puts the reason in blad, which the assertion prints
    // before s is used.
    const auto s = CzytajXlsx(plik, blad);
    ASSERT_TRUE(s) << blad.toStdString();
    EXPECT_EQ(NazwyArkuszySH(*s).first(), QStringLiteral("Zlecenia"));
}

TEST_F(SkoroszytyHarmonogramu, TheGaugeEndsAtZeroOnlyWhereTheExportSaysSo)
{
    Zaplanuj();
    // With the window closed nobody listens, and nothing breaks.
    Zapisz(Plik(QStringLiteral("a.xlsx")));
    ExportFlexSimWorkbook(*wh_);
    EXPECT_TRUE(QFile::exists(Plik(QStringLiteral("a.xlsx"))));

    // Created only after the first export, so that one ran with no hooks set at all.
    TZapisPostepu postep;
    Zapisz(Plik(QStringLiteral("b.xlsx")));
    ExportFlexSimWorkbook(*wh_);
    // The simulator export finishes without a single status or gauge call, so it cannot be relied
    // on to reset a gauge left by something else.
    EXPECT_TRUE(postep.zdarzenia.isEmpty()) << postep.zdarzenia.join(u'|').toStdString();
    EXPECT_EQ(ScriptedDialogs().Texts().last(), QStringLiteral("Utworzono plik: ") + Plik(QStringLiteral("b.xlsx")));

    ScriptedDialogs().AnswerCancel();
    ExportJobCardsToExcel(*wh_);
    // A cancelled job card export builds no sheets and so reports no steps, yet it still sends the
    // final 0.
    EXPECT_EQ(postep.zdarzenia, QStringList{QStringLiteral("gauge 0")});
}

TEST_F(SkoroszytyHarmonogramu, JobCardsListEveryWorkFieldOfEveryWorkstation)
{
    THarm_RS& wh = Zaplanuj();
    // The recorder must be in place before the cards are built, since the steps are reported
    // during the build.
    TZapisPostepu postep;
    QStringList uwagi;
    const auto s = KartyPracy(&uwagi);
    const int n = static_cast<int>(wh.ListaHStanowisk.size());
    ASSERT_EQ(n, 6);
    // Excel does not allow "/" in a sheet name and treats names that differ only in case as equal.
    // So "A/B" becomes "A_B", and "s1" after "S1" gets a number. Each changed name leaves one
    // note, in sheet order.
    EXPECT_EQ(NazwyArkuszySH(*s), (QStringList{"Zlecenia", "A_B", "S1", "s1 (2)", "W1", "w1 (2)", "M9"}));
    EXPECT_EQ(uwagi, (QStringList{QStringLiteral("zakładka \"A/B\" zapisana jako \"A_B\""),
                                  QStringLiteral("zakładka \"s1\" zapisana jako \"s1 (2)\""),
                                  QStringLiteral("zakładka \"w1\" zapisana jako \"w1 (2)\"")}));
    // The steps equal 100 * k / 6, rounded, plus 1: for k = 1 that is 17 + 1 = 18, and for k = 6
    // it is 101. The gauge may thus pass 100, and the builder sends no closing 0.
    const int procenty[] = {18, 34, 51, 68, 84, 101};
    QStringList oczekiwane;
    // The total of 7 covers the six workstations and the order sheet, while k runs over the
    // workstations only, so the status ends at 6 / 7.
    for (int k = 1; k <= n; ++k)
        oczekiwane << QStringLiteral("status zakładka xlsx %1 / 7").arg(k) << QStringLiteral("gauge %1").arg(procenty[k - 1]);
    EXPECT_EQ(postep.zdarzenia, oczekiwane);

    // The order sheet is number 1, so workstation i of the schedule, counted from 0, is on sheet i
    // + 2.
    const TArkuszPamieci& ab = *s->Arkusz(2);
    EXPECT_EQ(WierszSH(ab, 1, 1, 14),
              (QStringList{"Projekt", "Numer", "Ilość", "Nazwa części Głównej", "Opis", "Do wycięcia", "Uwagi",
                           "Stanowisko", "Gniazdo", "Podpis", "Data start", "Data STOP", "Materiał użyty",
                           "Stanowisko A/B"}));
    const TStylKomorki n1 = ab.StylKomorki(1, 14);
    EXPECT_EQ(n1.Wypelnienie, std::optional<TColor>(65535));
    EXPECT_EQ(n1.RozmiarCzcionki, std::optional<double>(18));
    EXPECT_TRUE(n1.Krawedzie());
    EXPECT_EQ(ab.StylKomorki(1, 1).Wypelnienie, std::optional<TColor>(12900829));
    EXPECT_EQ(ab.StylKomorki(1, 13).KolorKrawedzi, std::optional<TColor>(0));
    EXPECT_FALSE(ab.StylKomorki(2, 1).Wypelnienie);
    EXPECT_TRUE(ab.KolumnaDopasowana(14) && ab.KolumnaWysrodkowana(1));

    // Two work fields of Z1 on A/B, the break leaves no row; the first goes
    // on to "S1" (H), the last has no next field.
    int robocze = 0;
    // A field without a process is a break, so only fields with one are expected as rows.
    for (const THPole* p : wh.ListaHStanowisk[0]->ListaHPol)
        robocze += p->wHProcesu ? 1 : 0;
    ASSERT_EQ(robocze, 2);
    // Makes sure that the schedule really holds a break here; otherwise the row count below would
    // prove nothing about leaving it out.
    EXPECT_GT(static_cast<int>(wh.ListaHStanowisk[0]->ListaHPol.size()), robocze);
    EXPECT_EQ(ab.OstatniWiersz(), 3);
    EXPECT_EQ(WierszSH(ab, 2, 1, 10),
              (QStringList{"PRJ-7", "0042", "5", "Korpus", "blacha", "tak", "pilne", "S1", "", ""}));
    EXPECT_EQ(WierszSH(ab, 3, 8, 9), (QStringList{"-", "-"}));
    for (int w = 2; w <= 3; ++w) {
        // Columns 15 and 16 hold the start and end as minutes from 1 January 2024, and columns 11
        // and 12 show the same moments as text. A start of 5 gives "01.01.2024 00.05.00 ", with
        // the trailing space as part of the cell.
        const TKomorkaArkusza start = ab.Wartosc(w, 15);
        const TKomorkaArkusza koniec = ab.Wartosc(w, 16);
        // The kind is asserted first, because the number field is used below to work out the
        // expected text.
        ASSERT_EQ(start.Rodzaj, TRodzajKomorki::Liczba);
        ASSERT_EQ(koniec.Rodzaj, TRodzajKomorki::Liczba);
        const TDateTime zero = EncodeDateTime(2024, 1, 1, 0, 0, 0, 0);
        EXPECT_EQ(ab.Komorka(w, 11), FormatDateTime(QStringLiteral("dd.mm.yyyy hh.nn.ss"),
                                                    IncMinute(zero, static_cast<int64_t>(start.Liczba)))
                                         + u' ');
        EXPECT_EQ(ab.Komorka(w, 12), FormatDateTime(QStringLiteral("dd.mm.yyyy hh.nn.ss"),
                                                    IncMinute(zero, static_cast<int64_t>(koniec.Liczba)))
                                         + u' ');
        EXPECT_TRUE(ab.Wartosc(w, 14).Pusta());
    }
    // The break from 2 to 5 pushes the first operation behind it.
    EXPECT_EQ(ab.Komorka(2, 11), QStringLiteral("01.01.2024 00.05.00 "));
    // "S1" hands on to "s1" (I); "s1" to "A/B" (I).
    EXPECT_EQ(WierszSH(*s->Arkusz(3), 2, 8, 9), (QStringList{"", "s1"}));
    EXPECT_EQ(WierszSH(*s->Arkusz(4), 2, 8, 9), (QStringList{"", "A/B"}));
    // A process without components leaves the component cells empty.
    EXPECT_EQ(WierszSH(*s->Arkusz(5), 2, 1, 9), (QStringList{"", "", "", "Pokrywa", "", "", "", "", "w1"}));
    // An unused workstation: row 1 only.
    EXPECT_EQ(s->Arkusz(7)->OstatniWiersz(), 1);
}

TEST_F(SkoroszytyHarmonogramu, OrderTimesCarryTheLegendAndTheOrderWithoutProcesses)
{
    Zaplanuj();
    const auto s = KartyPracy();
    const TArkuszPamieci& z = *s->Arkusz(1);
    EXPECT_EQ(WierszSH(z, 1, 1, 13),
              (QStringList{"Projekt", "Rel_int", "Rel_DT", "Bgn_int", "Bgn_DT", "End_int", "End_DT", "Due_int",
                           "Due_DT", "Opóźnienie_int ", "Opóźnienie_DT", "Wyprzedzenie_int", "Wyprzedzenie_DT"}));
    EXPECT_EQ(z.Komorka(1, 15), QStringLiteral("Opis pól:"));
    EXPECT_EQ(z.Komorka(7, 15), QStringLiteral("_DT - data/czas"));
    EXPECT_EQ(z.StylKomorki(1, 13).Wypelnienie, std::optional<TColor>(12900829));
    // Three orders reach only to row 4. The legend in column 15 runs on to row 7, so the last row
    // of this sheet says nothing about the number of orders.
    ASSERT_EQ(z.OstatniWiersz(), 7);
    EXPECT_EQ(z.Komorka(2, 1), QStringLiteral("Z1"));
    // Z1 shows the mix of kinds in one row: text for the release, a number for the start in
    // minutes, a date cell for the same start and text for the delay.
    EXPECT_EQ(z.Wartosc(2, 2).Rodzaj, TRodzajKomorki::Tekst);
    EXPECT_EQ(z.Wartosc(2, 4).Rodzaj, TRodzajKomorki::Liczba);
    EXPECT_EQ(z.Wartosc(2, 5).Rodzaj, TRodzajKomorki::DataCzas);
    EXPECT_EQ(z.Wartosc(2, 11).Rodzaj, TRodzajKomorki::Tekst);
    // Z3 has no scheduled process.
    int wiersz = 0;
    // The row is searched by name, so the test does not depend on the order in which the orders
    // are listed.
    for (int w = 2; w <= 4; ++w)
        if (z.Komorka(w, 1) == QStringLiteral("Z3"))
            wiersz = w;
    ASSERT_GT(wiersz, 0);
    // With no process to take times from, the start stays at the largest signed 32-bit value and
    // the end at 0. Whoever reads these cells must not treat them as times.
    EXPECT_EQ(z.Wartosc(wiersz, 4).Liczba, 2147483647.0);
    EXPECT_EQ(z.Wartosc(wiersz, 6).Liczba, 0.0);
    EXPECT_TRUE(ScriptedDialogs().Texts().join(u'|').contains(QStringLiteral("ListaHProcesow.Count = 0 : ")));
}

TEST_F(SkoroszytyHarmonogramu, TheSimulatorWorkbookShowsSequencesAndMatrices)
{
    THarm_RS& wh = Zaplanuj();
    TSkoroszyt s;
    BudujSkoroszytFlexSim(wh, s);
    EXPECT_EQ(NazwyArkuszySH(s), (QStringList{"Tj", "Marszruty", "Kolejność na zasobach",
                                              "Kolejność planowania operacji", "Kolejność Zleceń"}));
    const TArkuszPamieci& zlecenia = *s.Arkusz(5);
    EXPECT_EQ(WierszSH(zlecenia, 1, 1, 1), QStringList{"Sekwencja"});
    EXPECT_EQ(zlecenia.Komorka(4, 1), QStringLiteral("Nazwa"));
    // Every scheduled order; "Nr zlecenia" is the place in the programme.
    ASSERT_EQ(zlecenia.OstatniaKolumna(), static_cast<int>(wh.ListaHZlecen.size()) + 1);
    for (int k = 2; k <= zlecenia.OstatniaKolumna(); ++k) {
        const QString id = zlecenia.Komorka(3, k);
        EXPECT_EQ(zlecenia.Komorka(1, k), QString::number(k - 1));
        // The expected number follows from the name and not from the column, since the rule
        // decides the sequence. Row 1 gives the place in that sequence, k - 1.
        EXPECT_EQ(zlecenia.Komorka(2, k), id == "Z1" ? "1" : id == "Z2" ? "2" : "3") << id.toStdString();
    }
    EXPECT_EQ(zlecenia.StylKomorki(1, zlecenia.OstatniaKolumna()).Wypelnienie, std::optional<TColor>(12632256));
    EXPECT_EQ(zlecenia.StylKomorki(4, 1).Wypelnienie, std::optional<TColor>(12632256));

    // Work fields only: four of Z1, two of Z2.
    const TArkuszPamieci& operacje = *s.Arkusz(4);
    // One label column and six operations make 7.
    EXPECT_EQ(operacje.OstatniaKolumna(), 7);
    QStringList ids = WierszSH(operacje, 3, 2, 7);
    // Sorted before comparing, so the test fixes how many operations each order has and leaves
    // their sequence open.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QStringList{"Z1", "Z1", "Z1", "Z1", "Z2", "Z2"}));

    const TArkuszPamieci& zasoby = *s.Arkusz(3);
    EXPECT_EQ(WierszSH(zasoby, 1, 1, 3), (QStringList{"", "1", "2"}));
    // The range goes one column past the two fields of Z1, so the empty fourth cell shows that the
    // break was not listed.
    EXPECT_EQ(WierszSH(zasoby, 2, 1, 4), (QStringList{"A/B", "Z1", "Z1", ""}));
    // Row 7 is the sixth workstation under the header; an unused one keeps its row, with no orders
    // in it.
    EXPECT_EQ(WierszSH(zasoby, 7, 1, 2), (QStringList{"M9", ""}));

    // Every model workstation has a column; A/B shows Z1's later step.
    const TArkuszPamieci& marszruty = *s.Arkusz(2);
    const TArkuszPamieci& tj = *s.Arkusz(1);
    // The columns carry the workstations' own names, "s1" and "A/B" included, since the renaming
    // applies to sheet names only.
    EXPECT_EQ(WierszSH(marszruty, 1, 1, 7), (QStringList{"", "A/B", "S1", "s1", "W1", "w1", "M9"}));
    EXPECT_EQ(WierszSH(tj, 1, 1, 7), WierszSH(marszruty, 1, 1, 7));
    for (int w = 2; w <= 4; ++w) {
        const QString id = marszruty.Komorka(w, 1);
        const QStringList m = WierszSH(marszruty, w, 2, 7);
        const QStringList t = WierszSH(tj, w, 2, 7);
        if (id == "Z1") {
            // Z1 visits A/B as step 1 and again as step 4. There is one cell per workstation, so
            // the later step replaces the earlier and no 1 appears in the row.
            EXPECT_EQ(m, (QStringList{"4", "2", "3", "", "", ""}));
            EXPECT_EQ(t, (QStringList{"1", "2", "4", "", "", ""}));
        } else if (id == "Z2") {
            EXPECT_EQ(m, (QStringList{"", "", "", "1", "2", ""}));
            EXPECT_EQ(t, (QStringList{"", "", "", "2", "3", ""}));
        } else {
            EXPECT_EQ(id, "Z3");
            // This constructor makes six empty strings: an order without processes has a row with
            // nothing in it.
            EXPECT_EQ(m, QStringList(6));
        }
    }
    EXPECT_EQ(tj.StylKomorki(1, 7).Wypelnienie, std::optional<TColor>(12632256));
    EXPECT_EQ(tj.StylKomorki(4, 1).Wypelnienie, std::optional<TColor>(12632256));
    // Sequence numbers, steps and times are text here too, unlike the job cards, which hold real
    // numbers and dates.
    for (int n = 1; n <= 5; ++n)
        for (const auto& [w, kolumny] : s.Arkusz(n)->Wiersze())
            for (const auto& [k, v] : kolumny)
                EXPECT_EQ(v.Rodzaj, TRodzajKomorki::Tekst) << n << " " << w << " " << k;
}

TEST_F(SkoroszytyHarmonogramu, AnEmptyScheduleGetsTheFixedCellsAndIsWritten)
{
    // A schedule made by default has no orders and no workstations, so only what does not depend
    // on them can appear. The export takes it as const and leaves it unchanged.
    const THarm_RS pusty;
    const QString plik = Plik(QStringLiteral("pusty.xlsx"));
    Zapisz(plik);
    ExportFlexSimWorkbook(pusty);
    QString blad;
    const auto s = CzytajXlsx(plik, blad);
    ASSERT_TRUE(s) << blad.toStdString();
    EXPECT_EQ(WierszSH(*s->Arkusz(5), 1, 1, 2), (QStringList{"Sekwencja", ""}));
    EXPECT_EQ(s->Arkusz(5)->OstatniaKolumna(), 1);
    // The sheet of sequences per resource has no cells at all, and still the workbook is written
    // and reads back with this sheet in its place.
    EXPECT_EQ(s->Arkusz(3)->OstatniWiersz(), 0);
    EXPECT_EQ(s->Arkusz(1)->OstatniWiersz(), 1);
}

TEST_F(SkoroszytyHarmonogramu, WithoutADisplayedScheduleTheCommandsSaySo)
{
    // No dialog answer is queued, because both commands should stop at the message. The exact list
    // of two texts shows that neither went on to a closing message.
    HistoriaRS()->WyswietlanyHarmonogram = nullptr;
    KartyPracyWyswietlanego();
    FlexSimWyswietlanego();
    EXPECT_EQ(ScriptedDialogs().Texts(), (QStringList{"Nie wybrano harmonogramu do zapisu kart pracy",
                                                      "Nie wybrano harmonogramu do zapisu sekwencji."}));
}

} // namespace
