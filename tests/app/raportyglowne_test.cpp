// The report commands of the main window over a current list of three
// copies of the hand-made schedule: what each schedule report needs of the
// chosen index, the parameter report's lines, the list of schedules and the
// coverage report's file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "app/obslugaT.h"
#include "app/raportyglowne.h"
#include "app/stanform_k3.h"
#include "app/stanformreport.h"
#include "generation/tbaza_kryteriow.h"
#include "generation/tgrupakryteriowoceny.h"
#include "model/tzlecenieprod.h"
#include "platform/cp1250codec.h"
#include "platform/programpaths.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/thistoriars.h"
#include "support/ganttharmonogramufixture.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::ScriptedDialogs;

// Start of the message shown after a report is saved; the file's path follows it.
const QString kZapisany = QStringLiteral("Raport został zapisany w pliku: ");

// The window's index counts from 1 and the list from 0: index i stands for list entry i - 1, and
// index 0 for no choice. The displayed schedule is kept apart from the chosen one, so a command
// may depend on either or on both.
class RaportyGlowne : public zorv::test::GanttHarmonogramuTest {
protected:
    void SetUp() override
    {
        GanttHarmonogramuTest::SetUp();
        ListaKopii(3);
        // Displays the first copy, so that in most tests only the chosen index decides whether a
        // command reports.
        HistoriaRS()->UstawWyswietlany(HistoriaRS()->BiezacaListaHarmonogramow()[0].get());
    }

    static void Wybierz(int32_t i) { Okno<TStanForm_k3>()->ComboBox_Warianty.SetItemIndex(i); }
    // The report window's lines since the last call.
    static QStringList NoweLinie()
    {
        // Reading empties the window's memo, so each call gives just what came since the one
        // before. Tests also call it and drop the result to get rid of older lines. A window that
        // was never opened counts as no lines.
        TStanFormReport* okno = Okno<TStanFormReport>();
        if (!okno)
            return {};
        const QStringList linie = okno->Memo1.Lines();
        okno->Memo1.Clear();
        return linie;
    }
};

// What a command gave: the messages shown and whether the report window got
// lines. A message is compared by its start: a report also saved as a file
// names the file after it.
struct Wynik {
    // Null means that no message at all may appear.
    const char* komunikat;
    bool linie;
};

struct Pozycja {
    const char* nazwa;
    void (*polecenie)();
    // The place in the array is the index chosen in the window before the command runs.
    Wynik przy[3]; // i = 0, 1, 2
};

// The two prompts differ only in their first letter. The comparison is case-sensitive, so each
// command is held to its own spelling.
constexpr Wynik kNic{nullptr, false};
constexpr Wynik kLinie{nullptr, true};
constexpr Wynik kWybierz{"Wybierz harmonogram", false};
constexpr Wynik kwybierz{"wybierz harmonogram", false};
constexpr Wynik kPlik{"Raport został zapisany w pliku: ", true};

// Commands with lines in all three columns need no chosen index. Of the rest, some answer index 0
// with a prompt and others stay silent. Szczegy1 is silent at index 1 too and reports at index 2,
// and byOrders1 also saves a file.
const Pozycja kHarmonogram[] = {
    {"byMachines1", byMachines1Click, {kLinie, kLinie, kLinie}},
    {"wgStanowisksameoperacje1", wgStanowisksameoperacje1Click, {kwybierz, kLinie, kLinie}},
    {"byWorkers1", byWorkers1Click, {kWybierz, kLinie, kLinie}},
    {"wgPracownikwsameoperacje1", wgPracownikwsameoperacje1Click, {kwybierz, kLinie, kLinie}},
    {"byOrders1", byOrders1Click, {kNic, kPlik, kPlik}},
    {"Kolejnooperacji1", Kolejnooperacji1Click, {kNic, kLinie, kLinie}},
    {"Kolejnoprocesw1", Kolejnoprocesw1Click, {kNic, kLinie, kLinie}},
    {"Zleceniazgodnodat1", Zleceniazgodnodat1Click, {kNic, kLinie, kLinie}},
    {"Stanowiskazgodnodat1", Stanowiskazgodnodat1Click, {kNic, kLinie, kLinie}},
    {"Szczegy1", Szczegy1Click, {kNic, kNic, kLinie}},
    {"mniParametrylistyharmonogramow1", mniParametrylistyharmonogramow1Click, {kwybierz, kLinie, kLinie}},
    {"Listaharmonogramw1", Listaharmonogramw1Click, {kLinie, kLinie, kLinie}},
    {"rappracown1", rappracown1Click, {kLinie, kLinie, kLinie}},
    {"Obcieniestanowisk1", Obcieniestanowisk1Click, {kwybierz, kLinie, kLinie}},
    {"Listaocenharmonogramw1", Listaocenharmonogramw1Click, {kLinie, kLinie, kLinie}},
};

void Sprawdz(const Wynik& oczekiwany, const QStringList& komunikaty, const QStringList& linie)
{
    // A failed assertion leaves only this function, so the loop that called it goes on with its
    // next case. Exactly one message is allowed, and the texts are printed on failure.
    if (oczekiwany.komunikat) {
        ASSERT_EQ(komunikaty.size(), 1) << komunikaty.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(komunikaty.front().startsWith(QString::fromUtf8(oczekiwany.komunikat)))
            << komunikaty.front().toStdString();
    } else {
        EXPECT_TRUE(komunikaty.isEmpty()) << komunikaty.join(QLatin1Char('|')).toStdString();
    }
    // Checked apart from the message, because a command may give both, as byOrders1 does.
    EXPECT_EQ(!linie.isEmpty(), oczekiwany.linie) << linie.join(QLatin1Char('|')).toStdString();
}

TEST_F(RaportyGlowne, EachScheduleReportNeedsTheChosenIndexItsItemNames)
{
    for (const Pozycja& p : kHarmonogram) {
        for (int32_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << p.nazwa << " i=" << i);
            Wybierz(i);
            // Drops the lines and messages left by the case before, so that what is checked below
            // belongs to this command alone.
            NoweLinie();
            ScriptedDialogs().Clear();
            p.polecenie();
            Sprawdz(p.przy[i], ScriptedDialogs().Texts(), NoweLinie());
        }
    }
}

// Without a displayed schedule the commands that report it say so, even
// with a schedule chosen; those that read the list entry still report.
TEST_F(RaportyGlowne, WithoutADisplayedScheduleTheDisplayedReportsRefuse)
{
    // A valid index stays chosen below, so a refusal can come only from the missing displayed
    // schedule.
    HistoriaRS()->UstawWyswietlany(nullptr);
    Wybierz(2);
    const std::pair<void (*)(), Wynik> przypadki[] = {
        {byMachines1Click, kWybierz},
        {wgStanowisksameoperacje1Click, kwybierz},
        {byWorkers1Click, kWybierz},
        {Obcieniestanowisk1Click, kwybierz},
        {Szczegy1Click, kNic},
        {kalendarzezzasobw1Click, kNic},
        {Kolejnooperacji1Click, kLinie},
    };
    for (std::size_t k = 0; k < std::size(przypadki); ++k) {
        SCOPED_TRACE(k);
        NoweLinie();
        ScriptedDialogs().Clear();
        przypadki[k].first();
        Sprawdz(przypadki[k].second, ScriptedDialogs().Texts(), NoweLinie());
    }
    // This command does not use a message: its refusal is a line in the report window.
    rappracown1Click();
    EXPECT_EQ(NoweLinie(), QStringList{QStringLiteral("Nie wybrano harmonogramu.")});
}

// A chosen index past the end of the list (the list shrank under the
// window) reads no entry.
TEST_F(RaportyGlowne, AnIndexPastTheListReadsNoEntry)
{
    // The index counts from 1, so 3 gives the last of the three entries, while 0 and 4 fall
    // outside on either side.
    EXPECT_EQ(WybranyHarmonogramListy(3), HistoriaRS()->BiezacaListaHarmonogramow()[2].get());
    EXPECT_EQ(WybranyHarmonogramListy(4), nullptr);
    EXPECT_EQ(WybranyHarmonogramListy(0), nullptr);
    // The extra item gives the window an index 4 while the list still ends at 3.
    Okno<TStanForm_k3>()->ComboBox_Warianty.Add(QStringLiteral("extra"));
    Wybierz(4);
    NoweLinie();
    byOrders1Click();
    EXPECT_TRUE(NoweLinie().isEmpty());
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

TEST_F(RaportyGlowne, WhileTheScheduleWindowIsClosedIndexZeroAndDefaultDecimals)
{
    Wybierz(2);
    // Unlike the default of 2, so the two checks of the decimal places can't pass for the same
    // reason.
    Okno<TStanForm_k3>()->SpinEdit_MiejscPoPrzec = 5;
    EXPECT_EQ(WybranyIndeksHarmonogramu(), 2);
    EXPECT_EQ(MiejscaPoPrzecinkuRaportow(), 5);
    ZamknijOkno<TStanForm_k3>();
    EXPECT_EQ(WybranyIndeksHarmonogramu(), 0);
    EXPECT_EQ(MiejscaPoPrzecinkuRaportow(), 2);
    // With the window closed the index reads as 0, so the command prompts just as it does when
    // nothing is chosen.
    wgStanowisksameoperacje1Click();
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{QStringLiteral("wybierz harmonogram")});
    NoweLinie();
    Szczegy1Click();
    EXPECT_TRUE(NoweLinie().isEmpty());
}

// Order A ends at 30, released at 5 and due at 20; order B ends at 12,
// released at 0 and due at 20. Means: Csr 21, Fsr 18.5, Tsr 5, Esr 4.
TEST_F(RaportyGlowne, TheParameterReportGivesTheMeasuresWithTheDecimalPlaces)
{
    TBaza_Kryteriow& baza = *BazaKryteriow();
    // Switches on every measure in the group of order A, adding a group under that order's number
    // when there is none. A measure left off could be missing from the expected lines.
    TGrupaKryteriowOceny* grupa = baza.GrupaKryteriowOceny(zA_->IdGrupyKryteriowOceny);
    TGrupaKryteriowOceny::TPrzelaczniki wszystkie;
    wszystkie.fill(true);
    if (grupa)
        grupa->UstawPrzelaczniki(wszystkie);
    else
        baza.DodajGrupeKryteriowOceny(QStringLiteral("g"), zA_->IdGrupyKryteriowOceny, wszystkie);
    // The dates change after SetUp made the copies, so the report has to work from the orders as
    // they are when the command runs.
    zA_->SetReleaseDate(5);
    zA_->SetDueDate(20);
    zB_->SetReleaseDate(0);
    zB_->SetDueDate(20);
    THarm_RS& wh = *HistoriaRS()->BiezacaListaHarmonogramow()[1];
    // The schedule at list position 1 is both displayed and, through index 2 below, chosen,
    // because the command stays silent when it lacks either.
    HistoriaRS()->UstawWyswietlany(&wh);
    struct Przypadek {
        int32_t miejsca;
        const char* pomiary;
    };
    // The decimal places apply to the means only, and the maxima stay whole. (25 + 12) / 2 = 18.5
    // rounds to 19 with no places and shows as 18,5 with one.
    const Przypadek przypadki[] = {
        {0, " Cmax= 30; Csr= 21; Fsr= 19; Tsr= 5; Esr= 4; Cmax= 30; Fmax= 25; Emax= 8; Tmax= 10"},
        {1, " Cmax= 30; Csr= 21,0; Fsr= 18,5; Tsr= 5,0; Esr= 4,0; Cmax= 30; Fmax= 25; Emax= 8; Tmax= 10"},
        {3, " Cmax= 30; Csr= 21,000; Fsr= 18,500; Tsr= 5,000; Esr= 4,000; Cmax= 30; Fmax= 25; Emax= 8; Tmax= 10"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.miejsca);
        Wybierz(2);
        Okno<TStanForm_k3>()->SpinEdit_MiejscPoPrzec = p.miejsca;
        NoweLinie();
        Szczegy1Click();
        // The report opens with an empty line, then names the schedule, gives the measures and
        // ends with one line for each order, A before B.
        const QStringList oczekiwane{QString(), QStringLiteral("Schedule ") + OpisShort(wh, 30),
                                     QString::fromUtf8(p.pomiary),
                                     zA_->Id + QStringLiteral(": Cj=30, Fj=25, Lj=10, Tj=10, Ej=0, Uj=1"),
                                     zB_->Id + QStringLiteral(": Cj=12, Fj=12, Lj=8, Tj=0, Ej=8, Uj=0")};
        EXPECT_EQ(NoweLinie(), oczekiwane);
    }
}

TEST_F(RaportyGlowne, TheListOfSchedulesNamesEveryScheduleOfTheCurrentList)
{
    Listaharmonogramw1Click();
    QStringList oczekiwane{QStringLiteral("List of schedules:")};
    for (const auto& wh : HistoriaRS()->BiezacaListaHarmonogramow())
        oczekiwane << QStringLiteral("     ") + OpisFull(*wh);
    EXPECT_EQ(NoweLinie(), oczekiwane);
    // The expected lines are built with the same OpisFull as the report, so comparing them can't
    // show whether the right copies are listed. This check ties line k + 1, past the heading, to
    // copy k.
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(oczekiwane[k + 1].contains(QStringLiteral("v%1").arg(k))) << oczekiwane[k + 1].toStdString();
}

// The other report items: what each puts first into the report window.
TEST_F(RaportyGlowne, TheOtherReportItemsStartTheirListings)
{
    // Two known entries, so the listing of the log can be compared whole, with its opening and
    // closing lines.
    O_S->Log = QStringList{QStringLiteral("wpis 1"), QStringLiteral("wpis 2")};
    const std::pair<void (*)(), QStringList> przypadki[] = {
        {kalendarzezzasobw1Click, {QString(), QStringLiteral("Lista kalendarzy zasobów:")}},
        {Wszystkie1Click, {QStringLiteral("Zlecenia i procesy:")}},
        {Inne1Click, {QStringLiteral("Raport:"), QStringLiteral("wpis 1"), QStringLiteral("wpis 2"),
                      QStringLiteral("/Raport.")}},
        {Infsystemowe1Click, {QStringLiteral("Raport:"), QStringLiteral("# OS")}},
    };
    for (std::size_t k = 0; k < std::size(przypadki); ++k) {
        SCOPED_TRACE(k);
        NoweLinie();
        przypadki[k].first();
        const QStringList linie = NoweLinie();
        // Stops before the slice below when there are too few lines; more lines than listed here
        // are fine, since only the beginning is compared.
        ASSERT_GE(linie.size(), przypadki[k].second.size());
        EXPECT_EQ(linie.mid(0, przypadki[k].second.size()), przypadki[k].second);
        // Each listing reaches past its heading.
        EXPECT_GT(linie.size(), 1);
    }
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

TEST_F(RaportyGlowne, TheCoverageReportWritesItsFourLinesToAReportFile)
{
    // The path comes back as the first line of the report.
    O_S->NazwaBazyZeSciezka = QStringLiteral("/dane/model.zorv");
    EXPECT_EQ(RaportPokryciaModelu().size(), 4);
    const QString plik = testPokrycieModelu1Click();
    ASSERT_FALSE(plik.isEmpty());
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{kZapisany + plik});
    EXPECT_TRUE(plik.startsWith(DocumentsFolder() + QStringLiteral("/ZoRV/Raporty/"))) << plik.toStdString();
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is in code page 1250, so it has to be decoded before its text is compared.
    const QString tekst = DecodeCp1250(f.readAll());
    ASSERT_TRUE(tekst.endsWith(QStringLiteral("\r\n")));
    // Cuts off the final line break first; otherwise the split would add an empty last line and
    // linie.back() would not be the folder line.
    const QStringList linie = tekst.chopped(2).split(QStringLiteral("\r\n"));
    ASSERT_GE(linie.size(), 4);
    EXPECT_EQ(linie.front(), QStringLiteral("MODEL;/dane/model.zorv"));
    EXPECT_TRUE(linie[1].startsWith(QStringLiteral("POKRYCIE;typy;"))) << linie[1].toStdString();
    // The line is searched for because the check before it writes a report of its own length.
    const qsizetype instancje = linie.indexOf(QRegularExpression(QStringLiteral("^POKRYCIE;instancje;.*")));
    ASSERT_GT(instancje, 1);
    // Each check's report ends in its result line.
    EXPECT_TRUE(linie[instancje - 1].startsWith(QStringLiteral("KONIEC;"))) << linie[instancje - 1].toStdString();
    // The folder line is last, so the second check's result stands just before it.
    EXPECT_TRUE(linie[linie.size() - 2].startsWith(QStringLiteral("KONIEC;")));
    const QString katalog = linie.back();
    ASSERT_TRUE(katalog.startsWith(QStringLiteral("KATALOG;"))) << katalog.toStdString();
    // The prefix KATALOG; is 8 characters long, and the path of the folder follows it.
    const QDir zrzut(katalog.mid(8));
    EXPECT_TRUE(zrzut.path().startsWith(DocumentsFolder())) << zrzut.path().toStdString();
    // The folder must hold the model and the settings, and also the anonymised model with its
    // dictionary.
    for (const char* nazwa : {"model.json", "ustawienia.json", "model_anonim.json", "slownik_anonim.txt"})
        EXPECT_TRUE(QFileInfo::exists(zrzut.filePath(QString::fromLatin1(nazwa)))) << nazwa;
}

} // namespace
