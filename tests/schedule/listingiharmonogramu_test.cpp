/*
 * Compares the text listings of a schedule, line by line, with expected string lists: by
 * workstations, workers, competence groups, orders and insertion order, and the reports on due
 * dates. The tests mostly add a workstation or an order to the hand-made schedule of the base
 * fixture, place fields on it, and build the expected lines from the describing functions, so
 * layout, order and selection are checked rather than the descriptions themselves. Some listings
 * return or fill a string list; the others write to the report window, whose lines are read back
 * through Memo. A test that makes two reports clears the window between them.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QDirIterator>

#include "app/obslugaT.h"
#include "app/stanformreport.h"
#include "model/tgrupakompetencji.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tpracownik.h"
#include "model/tprocestech.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/cp1250codec.h"
#include "platform/formatdatetime.h"
#include "schedule/listingiharmonogramu.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/opisyhpol.h"
#include "schedule/sortowania.h"
#include "schedule/zapytaniaharmonogramu.h"
#include "support/harmonogramrecznyfixture.h"

using namespace zorv::test;

namespace {

// Compared whole, dashes included, so even a changed width of the title fails the test.
const QString kTytulStanowisk = QStringLiteral(
    "--------------------------------------- Harmonogram wg Stanowisk i pracowników "
    "-----------------------------------------");

// The schedule wh_ with its orders A and B comes from the base class. What a test adds goes to the
// end of the schedule's lists, so the fixture's own resources keep their places and the lines of
// an added one can be read from the tail of a listing.
class Listingi : public HarmonogramRecznyTest {
protected:
    // A third scheduled workstation, in the schedule's list.
    THStanowisko& NoweStanowisko()
    {
        // The workstation is made in the system first, since the scheduled one only refers to it.
        // The reference returned outlives later calls: the list holds pointers, so its growth
        // moves these and not the workstations.
        TStanowisko* ws = DodajStanowiska(System(), 1).front();
        wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws));
        return *wh_.ListaHStanowisk.back();
    }

    // A new scheduled order of one process with an operation per unit time,
    // due at termin.
    THZlecenie& NoweZlecenie(std::initializer_list<int32_t> czasy, int32_t termin)
    {
        // The operations are all planned on the first workstation; a test that needs a field
        // elsewhere moves it with Ustaw.
        TZlecenieProd* z = ZlecenieP(czasy, ws_[0]);
        z->SetDueDate(termin);
        return *DodajHZlecenie(wh_, z, 1);
    }

    // The order must have a process, as front() of an empty list is undefined; an index past the
    // last field throws instead.
    static THPole& Pole(THZlecenie& whz, std::size_t i) { return *whz.ListaHProcesow.front()->ListaHPol.at(i); }

    QStringList Memo() const
    {
        // Without a report window the result is an empty list, so a report that was not made shows
        // as a failed comparison and not as a null access.
        const TStanFormReport* okno = Okno<TStanFormReport>();
        return okno ? okno->Memo1.Lines() : QStringList();
    }
};

// Both section headings stand even with no resource under them, and each section is closed by its
// own empty line.
TEST_F(Listingi, AScheduleWithoutResourcesGivesItsSevenLines)
{
    THarm_RS pusty;
    EXPECT_EQ(ZawartoscHarmonogramuDoTStringList(pusty, true),
              QStringList({"", kTytulStanowisk, "Harmonogram " + OpisShort(pusty, 30), "Stanowiska", "",
                           "Pracownicy", ""}));
}

// The same two entries, a field and a break, are read through both lists of the resource: its
// fields and its complements. The lines under the heading are the same for both; only the heading
// differs.
TEST_F(Listingi, BreaksAreListedOnlyWithZPrzerwami)
{
    THStanowisko& whs = NoweStanowisko();
    THPole& pole = *ProcesB(diament_.dol).ListaHPol.front();
    TUzupelnienieHPola* wuzPola = Ustaw(pole, whs, 30, 33);
    THPole& przerwa = Przerwa(whs, 40, 50);
    // Przerwa has just put the break on the workstation, so its complement is the last one there.
    const TUzupelnienieHPola* wuzPrzerwy = whs.ListaUzupelnienHPol.back().get();
    // The loads are taken from SumaryczneObciazenie itself, so the heading is checked for its
    // wording and for which load goes where, not for the sums. The four values are filled in by
    // one arg call, which keeps a percent sign within an Id from being taken for a place marker.
    const auto naglowek = [&](const char* wzor, std::size_t liczba) {
        return QString::fromUtf8(wzor).arg(IdZasobu(whs), QString::number(liczba),
                                           QString::number(SumaryczneObciazenie(whs, true)),
                                           QString::number(SumaryczneObciazenie(whs, false)));
    };
    const QString linia = "  [" + OpisShort(pole, wuzPola) + "]";
    const QString liniaPrzerwy = "  [" + OpisShort(przerwa, wuzPrzerwy) + "]";

    // The count is 2 with and without the breaks: it is the length of the list, and leaving out
    // the break's line does not lower it.
    const QString wgPol = naglowek(" Zasób(%1), ListaHPol.Count: %2, sumaryczne obciążenie: %3, bez tpz: %4", 2);
    EXPECT_EQ(ZawartoscListyWhpo_DoTStringList(whs, false), QStringList({wgPol, linia}));
    EXPECT_EQ(ZawartoscListyWhpo_DoTStringList(whs, true), QStringList({wgPol, linia, liniaPrzerwy}));

    const QString wgUzup =
        naglowek(" Zasób %1, ListaUzupelnienHPol.Count: %2, sumaryczne obciążenie: %3, bez tpz: %4", 2);
    EXPECT_EQ(ZawartoscListyWuz_DoTStringList(whs, false), QStringList({wgUzup, linia}));
    EXPECT_EQ(ZawartoscListyWuz_DoTStringList(whs, true), QStringList({wgUzup, linia, liniaPrzerwy}));

    // The schedule lists the workstations, then the (absent) workers.
    const QStringList calosc = ZawartoscHarmonogramuDoTStringList(wh_, false);
    // The new workstation is the last in the schedule, so its two lines come right before the
    // empty line that ends the section. Only the last five lines are compared, as those before
    // them belong to the fixture's workstations. The break is left out here too, as the argument
    // is false.
    EXPECT_EQ(calosc.mid(calosc.size() - 5), QStringList({wgPol, linia, "", "Pracownicy", ""}));
}

// The field is put in the workstation's list by hand, while its complement stays on the
// workstation where the fixture placed it. Only the heading is left, hence one line.
TEST_F(Listingi, AFieldWithoutAComplementOnTheResourceGivesNoLine)
{
    THStanowisko& whs = NoweStanowisko();
    whs.ListaHPol.push_back(&PoleA(0));
    EXPECT_EQ(ZawartoscListyWhpo_DoTStringList(whs, true).size(), 1);
}

// One field has two complements on this workstation, the later slot added first, and one on
// another workstation. The listing gives 30-40 before 5-8, as they were added, and never the 0-50
// of the other workstation.
TEST_F(Listingi, AFieldsComplementsOnTheResourceComeInTheResourcesOrder)
{
    THStanowisko& whs = NoweStanowisko();
    THStanowisko& inne = NoweStanowisko();
    whs.ListaHPol.push_back(&PoleA(0));
    const TUzupelnienieHPola* pozniejszy = DodajUzupelnienie(whs, PoleA(0), {{30, 40}});
    DodajUzupelnienie(inne, PoleA(0), {{0, 50}});
    const TUzupelnienieHPola* wczesniejszy = DodajUzupelnienie(whs, PoleA(0), {{5, 8}});
    const auto linia = [&](const TUzupelnienieHPola* wuz) { return "  [" + OpisShort(PoleA(0), wuz) + "]"; };
    EXPECT_EQ(ZawartoscListyWhpo_DoTStringList(whs, true).mid(1),
              QStringList({linia(pozniejszy), linia(wczesniejszy)}));
    // Sorting the workstation's complements by start turns the two lines round, which shows that
    // the listing follows the resource's list as it stands and does no sorting of its own.
    SortowanieHUzupelnienWgTRozp(whs);
    EXPECT_EQ(ZawartoscListyWhpo_DoTStringList(whs, true).mid(1),
              QStringList({linia(wczesniejszy), linia(pozniejszy)}));
}

// The worker's fields are put in backwards, Op3, Op2, Op1, so the listing has to sort them to give
// Op1 at 0 before Op3 at 25.
TEST_F(Listingi, TheWorkersListingComesInStartOrderAndLeavesTheListSorted)
{
    DodajGrupe(System(), 1);
    // The group was made with one worker, who is now the last in the system's list.
    TPracownik* pracownik = System().ListaPracownikow.back().get();
    wh_.ListaHPracownikow.push_back(std::make_unique<THPracownik>(pracownik));
    THPracownik& whp = *wh_.ListaHPracownikow.back();
    whp.ListaHPol.assign({&PoleA(2), &PoleA(1), &PoleA(0)});
    const TUzupelnienieHPola* u2 = DodajUzupelnienie(whp, PoleA(2), {{25, 30}});
    DodajUzupelnienie(whp, PoleA(1), {{10, 25}});
    const TUzupelnienieHPola* u0 = DodajUzupelnienie(whp, PoleA(0), {{0, 10}});
    // Op2 is left without this flag and gets no line, though it has a complement on the worker
    // just as the other two have.
    PoleA(0).Ustawione = true;
    PoleA(2).Ustawione = true;

    EXPECT_EQ(ZajetoscPracownikow(wh_, true),
              QStringList({"",
                           "+-------------------------------------- Harmonogram wg Pracowników "
                           "------------------------------------------------------",
                           "Harmonogram " + OpisShort(wh_, 30), "Pracownik: " + pracownik->Opis(),
                           " " + OpisShort(PoleA(0), u0), " " + OpisShort(PoleA(2), u2)}));
    // The sort is done on the worker's own list and stays after the call. Op2 is in it as well, in
    // its place by start, although it was not listed.
    EXPECT_EQ(whp.ListaHPol, std::vector<THPole*>({&PoleA(0), &PoleA(1), &PoleA(2)}));
}

// The listing is appended to the list it is given: the line already there stays first, and a
// schedule without groups adds one line saying so.
TEST_F(Listingi, CompetenceGroupsListTheirBusyIntervals)
{
    QStringList sl{QStringLiteral("przed")};
    ObciazenieGrupPracownikowDoStringList(wh_, sl);
    EXPECT_EQ(sl, QStringList({"przed", "Brak grup kompetencji"}));

    TGrupaKompetencji* grupa = DodajGrupe(System(), 2);
    wh_.ListaHGrupKompetencji.push_back(std::make_unique<THGrupaKompetencji>(grupa));
    THGrupaKompetencji& whg = *wh_.ListaHGrupKompetencji.back();
    // A name unlike that of the system's group tells the two apart: the first line of the listing
    // takes the group's name, the second the scheduled group's.
    whg.Nazwa = QStringLiteral("hg");
    // Emptied so that the two intervals below are the only ones, whatever the constructor put
    // there.
    whg.ListaZajetosci.clear();
    // The fourth and fifth arguments come out as the numbers before Op and K, and the sixth picks
    // the closing letter, O for false and K for true. The third, 2 in both intervals, is not
    // printed. So 0, 10, 2, 1, 0, false gives [0-10;1Op,0K,O]. Both intervals share one line with
    // nothing between them.
    whg.ListaZajetosci.push_back(std::make_unique<THPole_B>(0, 10, 2, 1, 0, false, false));
    whg.ListaZajetosci.push_back(std::make_unique<THPole_B>(10, 15, 2, 0, 2, true, false));
    sl.clear();
    ObciazenieGrupPracownikowDoStringList(wh_, sl);
    EXPECT_EQ(sl, QStringList({"Obciążenie grupy kompetencji: " + grupa->Nazwa,
                               "[tRozp-tZak;Liczba " + whg.Nazwa + ",opis]", "[0-10;1Op,0K,O][10-15;0Op,2K,K]"}));
}

// The first workstation holds Op1 and Op3 of order A, in that order, each with one complement.
// These lists have no heading, so a resource without fields gives an empty list.
TEST_F(Listingi, ResourceListsDescribeEveryFieldAndComplement)
{
    EXPECT_EQ(ListaHPolDoTStrings(*whs1_), QStringList({OpisFull(PoleA(0)), OpisFull(PoleA(2))}));
    EXPECT_EQ(ListaUzupelnienHPolDoTStrings(*whs1_), QStringList({whs1_->ListaUzupelnienHPol[0]->Opis(),
                                                                   whs1_->ListaUzupelnienHPol[1]->Opis()}));
    THStanowisko& pusty = NoweStanowisko();
    EXPECT_TRUE(ListaHPolDoTStrings(pusty).isEmpty());
    EXPECT_TRUE(ListaUzupelnienHPolDoTStrings(pusty).isEmpty());
}

TEST_F(Listingi, TheScheduleByOrdersListsOrdersProcessesFieldsAndComplements)
{
    O_S->Komentarz = QStringLiteral("Dane testowe");
    wh_.NazwaAlgorytmu = QStringLiteral("SPT");
    // Op1 of order A, the first field listed; the values set here differ from one another or from
    // the defaults where they can, so that each shows in its own part of the line.
    THPole& pole = PoleA(0);
    pole.indeksGlobalny = 7;
    pole.tjZuzyty = 2;
    pole.Ustawione = true;
    // An order without processes is listed all the same.
    TZlecenieProd* zC = Program().DodajZlecenieP(nullptr, nullptr, true);
    wh_.ListaHZlecen.push_back(std::make_unique<THZlecenie>(zC, 1));
    wh_.ListaHZlecen.back()->wZleceniaP = zC;

    const QStringList sl = Harmonogram_ByOrders(wh_);

    const QString data = QStringLiteral("dd.mm.yyyy hh.nn.ss ");
    // The date pattern ends with a space, which is why a blank stands before the comma and the
    // closing bracket.
    const QString liniaPola =
        QString(14, ' ') + pole.wOperacjiZ->wOperacjiTech->Id + ", " + ws_[0]->Id + ", iG = 7, tr = 0, t = 2"
        + ", tjZ = 2, tZak = 10, Stan: Oczekuje, Ustawione, [rozp: " + FormatDateTime(data, pole.TerminRozpoczecia())
        + ", zak: " + FormatDateTime(data, pole.TerminZakonczenia()) + "]";
    // Four heading lines, then one line each for the order, its process, its first field and that
    // field's complement: eight lines that show each level of the listing and its indent once.
    ASSERT_GE(sl.size(), 8);
    EXPECT_EQ(sl.mid(0, 8),
              QStringList({"", "Dane testowe",
                           "--------------------------------------- Harmonogram wg Zleceń "
                           "------------------------------------------------------",
                           OpisShort(wh_, 30) + " (, algorytm SPT", "  Zlecenie " + zA_->Id + ",  " + Opis(*hzA_),
                           "     Proces " + zA_->wProcesuZ->wProcesuT->Id + ",  " + Opis(ProcesA()), liniaPola,
                           QString(21, ' ') + pole.ListaUzupelnien.front()->Opis()}));
    // The order without processes is the last in the schedule, so its single line comes just
    // before the closing empty line.
    EXPECT_EQ(sl.mid(sl.size() - 2),
              QStringList({"  Zlecenie " + zC->Id + ",  " + Opis(*wh_.ListaHZlecen.back()), ""}));
    // The heading; A with its process and three fields; B with four
    // processes of a field each; C; the closing empty line. Each field
    // has one complement.
    EXPECT_EQ(sl.size(), 4 + (2 + 3 * 2) + (1 + 4 + 4 * 2) + 1 + 1);
}

// The listing made again after the report must equal what was reported, so writing it out may not
// change the schedule's text.
TEST_F(Listingi, TheScheduleByOrdersGoesToTheReportWindowAndAReportFile)
{
    O_S->Komentarz_krotki = QStringLiteral("wg zleceń");
    HarmonogramDoMemoByOrders(wh_);

    const QStringList sl = Harmonogram_ByOrders(wh_);
    // The window gets the lines between an opening and a closing mark; the file below gets the
    // lines alone.
    EXPECT_EQ(Memo(), QStringList({"Raport:"}) + sl + QStringList({"/Raport."}));
    QDirIterator it(FolderPath(QStringLiteral("Dokumenty/ZoRV/Raporty")), QDir::Files);
    ASSERT_TRUE(it.hasNext());
    QFile plik(it.next());
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    // The bytes are compared, not the text: code page 1250, CR LF between the lines and one more
    // after the last. Polish letters in the listing would differ in any other encoding.
    EXPECT_EQ(plik.readAll(), EncodeCp1250(sl.join("\r\n") + "\r\n"));
    // One report makes one file, with nothing else left in the folder.
    EXPECT_FALSE(it.hasNext());
}

TEST_F(Listingi, InsertionOrderListsFieldsOrProcesses)
{
    O_S->Komentarz = QStringLiteral("K");
    wh_.NazwaAlgorytmu = QStringLiteral("LPT");
    // Op3, which starts at 25, is put before Op1, which starts at 0, and Op2 is left out. The
    // report has to follow this list and not the times or the order's own fields.
    wh_.ListaHPolwgKolejnosciWstawiania = {&PoleA(2), &PoleA(0)};
    wh_.ListaHProcesowWgKolejnosciWstawiania = {&ProcesA()};
    // The heading is the same for both reports but for one word, the thing that was inserted.
    const auto naglowek = [&](const QString& czego) {
        return QStringList({"", "K",
                            "--------------------------------------- kolejność wstawiania " + czego
                                + " do Harmonogramu ------------------------------------------------------",
                            OpisListyHZlecen(wh_, 1), OpisListyHZlecen(wh_, 2), OpisShort(wh_, 30) + " (, algorytm LPT"});
    };

    HarmonogramDoMemoWgOperacji(wh_);
    EXPECT_EQ(Memo(), QStringList({"Raport:"}) + naglowek("operacji")
                          + QStringList({OpisFull(PoleA(2)), OpisFull(PoleA(0)), "/Raport."}));

    // Without this the second comparison would still see the lines of the first report.
    OtworzOkno<TStanFormReport>().Memo1.Clear();
    HarmonogramDoMemoWgHProcesow(wh_);
    EXPECT_EQ(Memo(), QStringList({"Raport:"}) + naglowek("procesów") + QStringList({Opis(ProcesA()), "/Raport."}));
}

TEST_F(Listingi, DatesByOrdersJudgeTheLastFieldOfTheLastProcessAndSurviveEmptyOrders)
{
    wh_.NazwaAlgorytmu = QStringLiteral("EDD");
    // A ends at 30 (its third field), exactly; B's last process ends a unit
    // late.
    zA_->SetDueDate(30);
    // The due date is set from the field's own end, one unit before it, so B is late by exactly
    // one whatever times the fixture gives it.
    const THPole& ostatnieB = *hzB_->ListaHProcesow.back()->ListaHPol.back();
    zB_->SetDueDate(ostatnieB.tZakonczenia() - 1);
    // An order without processes, and one whose only process has no field.
    TZlecenieProd* zC = Program().DodajZlecenieP(nullptr, nullptr, true);
    wh_.ListaHZlecen.push_back(std::make_unique<THZlecenie>(zC, 1));
    wh_.ListaHZlecen.back()->wZleceniaP = zC;
    // Due at 0, so that an end taken as 0 for want of fields would pass for punctual; the report
    // gives the warning all the same.
    THZlecenie& bezPol = NoweZlecenie({1}, 0);
    // The process itself stays, which makes this a different case from C: the last process exists
    // but has no last field.
    bezPol.ListaHProcesow.front()->ListaHPol.clear();

    HarmonogramZgodnoscDat(wh_, true, false);

    const QString uwaga = QStringLiteral("- uwaga! Zakończenie zlecenia w innym terminie!");
    // The orders without a last field keep their lines, with nothing where the workstation's Id
    // would stand.
    EXPECT_EQ(Memo(),
              QStringList({"Raport:", "",
                           "Informuje o terminowym (OK) lub nieterminowym (wcześniejszym lub późniejszym) zaplanowanym "
                           "zakończeniu zlecenia",
                           OpisShort(wh_, 30) + " (harmonogram: EDD)",
                           " Zlecenie " + zA_->Id + ", ostatnie stanowisko: " + ws_[0]->Id + " - OK",
                           " Zlecenie " + zB_->Id + ", ostatnie stanowisko: " + ws_[1]->Id + uwaga,
                           " Zlecenie " + zC->Id + ", ostatnie stanowisko: " + uwaga,
                           " Zlecenie " + bezPol.wZleceniaP->Id + ", ostatnie stanowisko: " + uwaga, "/Raport."}));
}

// Every field is set against its order's due date, not just the last one. Order c is due at 10 and
// its fields end at 8 and 13: two deviations, 2 + 3 = 5, the early one counted by its size. Order
// d ends at 20 as due and adds nothing, and neither does the break.
TEST_F(Listingi, DatesByWorkstationsCountAndSumEveryOperationField)
{
    THStanowisko& whs = NoweStanowisko();
    THZlecenie& c = NoweZlecenie({1, 1}, 10);
    THZlecenie& d = NoweZlecenie({1}, 20);
    Ustaw(Pole(c, 0), whs, 0, 8);
    Ustaw(Pole(d, 0), whs, 0, 20);
    Ustaw(Pole(c, 1), whs, 8, 13);
    Przerwa(whs, 40, 60);
    const QString ws = whs.wStanowiska->Id;
    const QString idC = c.wZleceniaP->Id;

    HarmonogramZgodnoscDat(wh_, false, false);
    // The report leaves its results in the workstation: the number of deviating fields in cecha1
    // and the sum of the distances in cecha2.
    EXPECT_EQ(whs.cecha1, 2);
    EXPECT_EQ(whs.cecha2, 5);
    const QStringList szczegoly = Memo();
    // Only the tail is compared, since the lines before it are those of the fixture's
    // workstations.
    EXPECT_EQ(szczegoly.mid(szczegoly.size() - 3),
              QStringList({" Stanowisko: " + ws + " Zlecenie: " + idC + ", DD(raport) <> termin ułożony: 10 <> 8",
                           " Stanowisko: " + ws + " Zlecenie: " + idC + ", DD(raport) <> termin ułożony: 10 <> 13",
                           "/Raport."}));
    EXPECT_EQ(szczegoly.mid(0, 3),
              QStringList({"Raport:", "",
                           "-------- Szczegółowe zestawienie nieterminowości zleceń - wg stanowisk "
                           "------------------------------------------------------"}));

    OtworzOkno<TStanFormReport>().Memo1.Clear();
    // Values no run can give, so the checks at the end prove that the short report computes both
    // again and does not reuse those of the detailed one.
    whs.cecha1 = whs.cecha2 = -1;
    HarmonogramZgodnoscDat(wh_, false, true);
    const QStringList ogolnie = Memo();
    // Two opening lines, two of heading, one for each of the three workstations and the closing
    // mark make 8. The added workstation is the third, hence index 6 below.
    ASSERT_EQ(ogolnie.size(), 2 + 2 + 3 + 1);
    EXPECT_EQ(ogolnie.mid(2, 2), QStringList({"Niezgodność terminów w harmonogramie - wg stanowisk",
                                              "Stanowisko;liczba nieterminowych ustawień;sumaryczna wartość "
                                              "przesunięć"}));
    EXPECT_EQ(ogolnie[6], ws + ";2;5");
    EXPECT_EQ(whs.cecha1, 2);
    EXPECT_EQ(whs.cecha2, 5);
}

// The call reports success without opening the report window.
TEST_F(Listingi, TheListingForWorkersIsTrueAndDoesNothing)
{
    EXPECT_TRUE(HarmonogramDlaPracownikow(wh_));
    EXPECT_EQ(Okno<TStanFormReport>(), nullptr);
}

} // namespace
