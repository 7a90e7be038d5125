/*
 * Checks, character by character, the texts that describe a schedule, its orders and its
 * processes, and the build record that stores such lines. Each test fills the schedule wh_ through
 * Partie or DodajHZlecenie, sets the data that a text draws on, and compares the describing
 * function's result with a literal or with text put together from the model. The second fixture
 * adds a placed, dated order and moves the clock with UstawCzas, because a described state depends
 * on the time. Messages about broken links are gathered by ScriptedDialogs, so the tests can also
 * prove how many reports were made and in what order.
 */
#include <gtest/gtest.h>

#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "model/toperacjazlec.h"
#include "platform/tstringgrid.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/ttablicazdarzen.h"
#include "schedule/zapisukladania.h"
#include "support/harmonogramfixture.h"
#include "support/testenvironment.h"

using namespace zorv::test;

namespace {

// Two production orders, A ("Alfa") and B ("Beta"), of one process with
// two operations each, and a schedule whose batches the tests choose.
class OpisyHarmonogramu : public HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        // The station has to come first: Zlecenie passes ws_ on to ZlecenieP, which would
        // otherwise receive the initial null.
        ws_ = System().DodajStanowisko(nullptr, nullptr);
        A_ = Zlecenie("A", "Alfa");
        B_ = Zlecenie("B", "Beta");
    }

    // The list {1, 2} gives the process two operations, so each batch made from the order later
    // holds two fields, ListaHPol[0] and ListaHPol[1]. The Id and the name differ so that a test
    // can tell which of them a text used.
    TZlecenieProd* Zlecenie(const char* id, const char* nazwa)
    {
        TZlecenieProd* z = ZlecenieP({1, 2}, ws_);
        z->Id = QString::fromUtf8(id);
        z->Nazwa = QString::fromUtf8(nazwa);
        return z;
    }

    // Appends one batch for each entry and clears nothing, so a pointer named twice gives two
    // batches of the same order, and a test that wants a fresh list must empty it first.
    void Partie(std::initializer_list<TZlecenieProd*> zlecenia)
    {
        for (TZlecenieProd* z : zlecenia)
            DodajHZlecenie(wh_, z, 1);
    }

    TStanowisko* ws_ = nullptr;
    TZlecenieProd* A_ = nullptr;
    TZlecenieProd* B_ = nullptr;
    THarm_RS wh_;
};

// The expected texts fit a comma after each written name whose batch is not the last one. In A,A,B
// the second A adds nothing and B ends the list, giving "A,B"; in A,B,B the name B is written at
// the middle batch, so its comma stays and nothing follows it.
TEST_F(OpisyHarmonogramu, TheOrderListNamesEachRunOfBatchesOnce)
{
    struct Przypadek {
        std::initializer_list<TZlecenieProd*> zlecenia;
        const char* oczekiwany;
    };
    // The rows keep initializer lists, whose elements live as long as this named array does; a
    // list copied out to something longer-lived would refer to elements that are gone.
    const Przypadek przypadki[] = {
        {{}, "Alg[]"},
        {{A_}, "Alg[A]"},
        {{A_, B_, B_}, "Alg[A,B,]"},
        {{A_, B_, A_}, "Alg[A,B,A]"},
        {{A_, A_, B_}, "Alg[A,B]"},
    };
    for (const Przypadek& p : przypadki) {
        // The rows share one schedule, so without this the batches of earlier rows would appear in
        // the later texts.
        wh_.ListaHZlecen.clear();
        wh_.NazwaAlgorytmu = QStringLiteral("Alg");
        Partie(p.zlecenia);
        EXPECT_EQ(OpisListyHProcesow(wh_), QString::fromUtf8(p.oczekiwany));
    }
}

// The second argument picks the datum: 1 writes the order's Id, 2 its name. Here a semicolon
// closes every entry, the last one too, and an empty list still leaves the "1.2: " prefix made
// from NrHist and Nr.
TEST_F(OpisyHarmonogramu, TheNumberedOrderListGivesIdsOrNames)
{
    Partie({A_, B_});
    wh_.NrHist = 1;
    wh_.Nr = 2;
    EXPECT_EQ(OpisListyHZlecen(wh_, 1), QStringLiteral("1.2: A;B;"));
    EXPECT_EQ(OpisListyHZlecen(wh_, 2), QStringLiteral("1.2: Alfa;Beta;"));
    wh_.ListaHZlecen.clear();
    EXPECT_EQ(OpisListyHZlecen(wh_, 2), QStringLiteral("1.2: "));
}

// "H", "kk", "12.3;", "Algorytm_12345[A]", "," and "ABCDEFGH" make 34
// characters; one more character of the comment makes 35.
TEST_F(OpisyHarmonogramu, TheShortCaptionIsCutOnlyPastItsLengthAndFour)
{
    Partie({A_});
    wh_.NrHist = 12;
    wh_.Nr = 3;
    wh_.NazwaAlgorytmu = QStringLiteral("Algorytm_12345");
    wh_.KomentarzKrotki = QStringLiteral("kk");
    wh_.MD5str = QStringLiteral("ABCDEFGH");
    const QString caly = QStringLiteral("Hkk12.3;Algorytm_12345[A],ABCDEFGH");
    ASSERT_EQ(caly.size(), 34);
    // The limit is 30, and 30 + 4 = 34 characters still pass whole, because a cut text would be no
    // shorter.
    EXPECT_EQ(OpisShort(wh_, 30), caly);

    // At 35 characters the cut applies: the first 30, up to "ABC", are kept and the four
    // characters "...]" are added, so the result is 34 long, the same as the longest text left
    // whole.
    wh_.KomentarzKrotki = QStringLiteral("kkk");
    const QString obciety = OpisShort(wh_, 30);
    EXPECT_EQ(obciety, QStringLiteral("Hkkk12.3;Algorytm_12345[A],ABC...]"));
    EXPECT_EQ(obciety.size(), 34);
    EXPECT_EQ(OpisShort(wh_, 90), QStringLiteral("Hkkk12.3;Algorytm_12345[A],ABCDEFGH"));
}

TEST_F(OpisyHarmonogramu, TheFullCaptionHasNoFingerprint)
{
    Partie({A_, B_});
    wh_.NrHist = 4;
    wh_.Nr = 5;
    wh_.NazwaAlgorytmu = QStringLiteral("SPT");
    // Set so that its absence from the expected text means something; an empty MD5str would let
    // the test pass even if the caption included it.
    wh_.MD5str = QStringLiteral("ABC");
    EXPECT_EQ(OpisFull(wh_), QStringLiteral("H4.5;SPT[A,B]"));
}

TEST_F(OpisyHarmonogramu, TheFullCaptionEndsWithTheEndingEvent)
{
    Partie({A_});
    wh_.NrHist = 1;
    wh_.Nr = 2;
    wh_.NazwaAlgorytmu = QStringLiteral("A");
    const TStringGrid sg;
    TZdarzenie D5(5, sg);
    // wh_ is a fixture member and outlives the local D5, so the pointer has to be reset before the
    // test ends. The reset below also shows that the "; D5" part disappears with it.
    wh_.wZdarzeniaKonczacego = &D5;
    EXPECT_EQ(OpisFull(wh_), QStringLiteral("H1.2;A[A]; D5"));
    EXPECT_EQ(OpisShort(wh_, 90), QStringLiteral("H1.2;A[A],")) << "the event stays out of the short caption";
    wh_.wZdarzeniaKonczacego = nullptr;
    EXPECT_EQ(OpisFull(wh_), QStringLiteral("H1.2;A[A]"));
}

TEST_F(OpisyHarmonogramu, ProcessAndFieldListsEndEveryEntryWithASeparator)
{
    Partie({A_});
    const THZlecenie& hz = *wh_.ListaHZlecen.front();
    const THProces& hp = *hz.ListaHProcesow.front();
    EXPECT_EQ(ListaHProcesowToString(hz), A_->wProcesuZ->wProcesuT->Id + QStringLiteral(","));
    EXPECT_EQ(OpisListyHPol(hp), QStringLiteral("Opracje HProcesu: ") + hp.ListaHPol[0]->wWariantu->wOpTech->Id
                                     + QStringLiteral(";") + hp.ListaHPol[1]->wWariantu->wOpTech->Id
                                     + QStringLiteral(";"));
    // Neither of these two descriptions has anything to say here: both return an empty string,
    // even though a field and a station are passed in.
    EXPECT_EQ(OpisListyWybranych(wh_, hp.ListaHPol[0].get()), QString());
    wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws_));
    EXPECT_EQ(Opis(*wh_.ListaHStanowisk.front()), QString());
}

// Order A of two fields placed 10-20 and 20-30, due at 100, waiting at 5.
class OpisyZlecenIProcesow : public OpisyHarmonogramu {
protected:
    void SetUp() override
    {
        OpisyHarmonogramu::SetUp();
        A_->SetDueDate(100);
        Partie({A_});
        wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws_));
        // The batch and its process exist only after Partie has run, and Umiesc below needs the
        // fields they hold.
        hz_ = wh_.ListaHZlecen.front().get();
        hp_ = hz_->ListaHProcesow.front().get();
        Umiesc(*wh_.ListaHStanowisk.front(), *hp_->ListaHPol[0], 10, 20);
        Umiesc(*wh_.ListaHStanowisk.front(), *hp_->ListaHPol[1], 20, 30);
        // Time 5 lies before the first start at 10, which makes the state "Oczekuje"; the tests
        // move the clock on to reach the other states.
        UstawCzas(5);
        pt_ = A_->wProcesuZ->wProcesuT;
    }

    // Borrowed from the lists in wh_, which own the objects; clearing wh_.ListaHZlecen would leave
    // both pointers dangling.
    THZlecenie* hz_ = nullptr;
    THProces* hp_ = nullptr;
    const TProcesTech* pt_ = nullptr;
};

TEST_F(OpisyZlecenIProcesow, AnOrderIsDescribedByItsBatchDatesMainProcessAndState)
{
    EXPECT_EQ(Opis(*hz_), "Id=A, N=Alfa, NrPartii=1, BgnDate=10, DueDate=100, ProcesGłówny= " + pt_->Nazwa + " (" +
                              pt_->Id + "), Stan:Oczekuje");
    // 30 is the end of the second field, so the order counts as finished at that very moment, not
    // one unit later.
    UstawCzas(30);
    EXPECT_TRUE(Opis(*hz_).endsWith(QStringLiteral("), Stan:Zakończone")));
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

TEST_F(OpisyZlecenIProcesow, AProcessIsDescribedByItsMeasuresDatesStateAndNeighbours)
{
    // The measures are read from the model, not written as literals, so the test fixes their place
    // and format in the text and not how they are calculated.
    const TOperacjaZlec& oz = *hp_->ListaHPol.front()->wOperacjiZ;
    const QString miary = QStringLiteral("Luz:%1, ES:%2, EF:%3, LS:%4, LF:%5")
                              .arg(oz.Luz)
                              .arg(oz.ES)
                              .arg(oz.EF)
                              .arg(oz.LS)
                              .arg(oz.LF);
    EXPECT_EQ(Opis(*hp_), "PT: " + pt_->Id + ", A, " + miary +
                              ", Najwcz.Data Rozp.: 0, Najpozn.Data Zak.: 100,CzasRozp. = 10 (0) ,CzasZak. = 30 "
                              "( 100), ustawiony = tak, Stan:Oczekuje, Poprzedniki: , Następniki: ");

    // One unset field is enough to turn the whole process to "ustawiony = nie". At time 15 the
    // share fits 5 of the 20 units between 10 and 30, which is 25%.
    hp_->ListaHPol.back()->Ustawione = false;
    UstawCzas(15);
    EXPECT_TRUE(Opis(*hp_).contains(QStringLiteral("ustawiony = nie, Stan:Realizowany (25%),")));

    // A process without fields has no operation to take the measures from, so their place between
    // the commas stays empty. Its order link is set by hand, since a null wHZlecenia would be
    // reported and the check for no messages would fail.
    THProces pusty(hp_->wProcesuZ, hp_);
    pusty.wHZlecenia = hz_;
    EXPECT_TRUE(Opis(pusty).startsWith("PT: " + pt_->Id + ", A, , Najwcz.Data Rozp.: 0,"));
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

TEST_F(OpisyZlecenIProcesow, ProcessesNameTheirPredecessorsAndSuccessors)
{
    const Diament d = ZbudujDiament(Program(), 2, ws_);
    const THZlecenie& hz = *DodajHZlecenie(wh_, Program().DodajZlecenieP(d.dol, nullptr, true), 1);
    // Joins the Ids in list order with a comma after each, the form in which Opis writes
    // neighbours; an empty list gives an empty string.
    const auto idy = [](const std::vector<THProces*>& procesy) {
        QString wynik;
        for (const THProces* hp : procesy)
            wynik += hp->wProcesuZ->wProcesuT->Id + ",";
        return wynik;
    };
    ASSERT_EQ(hz.ListaHProcesow.size(), 4u);
    for (const auto& hp : hz.ListaHProcesow) {
        const QString opis = Opis(*hp);
        EXPECT_TRUE(opis.endsWith(", Poprzedniki: " + idy(hp->ListaPoprzednikowHProcesu) +
                                  ", Następniki: " + idy(hp->ListaNastepnikowHProcesu)))
            << opis.toStdString();
        const TProcesTech* pt = hp->wProcesuZ->wProcesuT;
        // Pins the shape of the diamond: two predecessors for d.dol, none for d.gora, one for each
        // of the two between. Without it the text comparison could pass on lists that are all
        // empty.
        EXPECT_EQ(hp->ListaPoprzednikowHProcesu.size(), pt == d.dol ? 2u : pt == d.gora ? 0u : 1u);
    }
}

// A broken link is reported; the text still says what is known.
TEST_F(OpisyZlecenIProcesow, AMissingOrderLinkIsReportedAndLeftEmpty)
{
    // What comes from the order (Id, name, due date) turns empty, while the batch number, start
    // and main process are still found without it.
    hz_->wZleceniaP = nullptr;
    EXPECT_EQ(Opis(*hz_), "Id=, N=, NrPartii=1, BgnDate=10, DueDate=, ProcesGłówny= " + pt_->Nazwa + " (" +
                              pt_->Id + "), Stan:Oczekuje");
    EXPECT_TRUE(Opis(*hp_).startsWith("PT: " + pt_->Id + ", , Luz:"));
    hp_->wHZlecenia = nullptr;
    EXPECT_TRUE(Opis(*hp_).startsWith("PT: " + pt_->Id + ", , Luz:"));
    // One message for each of the three calls, in call order; the wording tells a batch without
    // its order from a process without its batch.
    EXPECT_EQ(ScriptedDialogs().Texts(),
              QStringList({"wZleceniaP = nil", "wHZlecenia.wZleceniaP = nil", "wHZlecenia = nil"}));
}

// The build record keeps what an order's and a process's lines are made of
// and formats them when read: the lines show them as they stood when
// written, and a broken link is reported once, when its line is written.
TEST_F(OpisyZlecenIProcesow, TheBuildRecordShowsOrdersAndProcessesAsTheyStoodWhenWritten)
{
    THProces pusty(hp_->wProcesuZ, hp_);
    pusty.wHZlecenia = hz_;
    TZapisUkladania zapis;
    zapis.DopiszHZlecenie(QStringLiteral("Zlecenie"), *hz_);
    zapis.DopiszHProces(QStringLiteral("   OK - HProces "), *hp_);
    zapis << QStringLiteral("tekst");
    zapis.DopiszHProces(QStringLiteral("pusty "), pusty);
    // The expected lines are formatted now, while the objects are unchanged, because the
    // comparisons further down happen after their data has been altered.
    QStringList oczekiwane{QStringLiteral("Zlecenie") + Opis(*hz_), QStringLiteral("   OK - HProces ") + Opis(*hp_),
                           QStringLiteral("tekst"), QStringLiteral("pusty ") + Opis(pusty)};
    ASSERT_TRUE(oczekiwane[1].contains(QStringLiteral("Luz:")));
    ASSERT_FALSE(oczekiwane[3].contains(QStringLiteral("Luz:")));
    EXPECT_EQ(zapis, oczekiwane);

    hz_->wZleceniaP = nullptr;
    zapis.DopiszHZlecenie(QStringLiteral("Zlecenie"), *hz_);
    zapis.DopiszHProces(QStringLiteral("P "), *hp_);
    oczekiwane << QStringLiteral("Zlecenie") + Opis(*hz_) << QStringLiteral("P ") + Opis(*hp_);
    // Four messages: one for each of the two lines written with the link broken, and one for each
    // of the two Opis calls that built the expected texts. The list is kept to show that later
    // reads add none.
    const QStringList komunikaty = ScriptedDialogs().Texts();
    ASSERT_EQ(komunikaty.size(), 4);

    // The last two lines have not been read yet, so they are first formatted after all these
    // changes and must still show the missing order.
    hz_->wZleceniaP = A_;
    A_->Id = QStringLiteral("Inne");
    A_->SetDueDate(7);
    hz_->NrPartiiTr = 3;
    hp_->NajwczesniejszaDataRozpoczecia = 4;
    hp_->wProcesuZ->wProcesuT->Id = QStringLiteral("PX");
    hp_->ListaHPol.front()->wOperacjiZ->Luz = 99;
    hp_->ListaHPol.back()->Ustawione = false;
    hp_->ListaHPol.back()->tZak = 40;
    UstawCzas(25);
    // The offsets skip the prefixes: "Zlecenie" has 8 characters and "   OK - HProces " has 16.
    // Both checks make sure the changes really alter a fresh description; otherwise the comparison
    // below would prove nothing.
    ASSERT_NE(Opis(*hz_), oczekiwane[0].mid(8));
    ASSERT_NE(Opis(*hp_), oczekiwane[1].mid(16));
    EXPECT_EQ(zapis, oczekiwane);
    EXPECT_EQ(ScriptedDialogs().Texts(), komunikaty) << "reading reports nothing again";
    zapis.clear();
    EXPECT_TRUE(zapis.isEmpty());
}

// A packed record (as a schedule kept in a ranked list holds it) reads as
// it did before it was packed, whatever became of the schedule since, and
// grows and empties as an unpacked one.
TEST_F(OpisyZlecenIProcesow, APackedBuildRecordReadsAndGrowsAsItDidUnpacked)
{
    TZapisUkladania zapis;
    zapis.Spakuj();
    EXPECT_FALSE(zapis.Spakowany()) << "an empty record has nothing to pack";
    zapis.DopiszHZlecenie(QStringLiteral("Zlecenie"), *hz_);
    zapis.DopiszHProces(QStringLiteral("P "), *hp_);
    // A null string and a letter outside ASCII are lines that packing could easily lose or
    // distort.
    zapis << QString() << QStringLiteral("tekst \u0105");
    for (const auto& whpo : hp_->ListaHPol)
        zapis.DopiszHPole(QStringLiteral("Pole"), *whpo);
    const QStringList oczekiwane = zapis.Teksty();
    ASSERT_EQ(oczekiwane.size(), 6);
    ASSERT_TRUE(oczekiwane[5].contains(QStringLiteral("terminy: [20-30"))) << oczekiwane[5].toStdString();

    zapis.Spakuj();
    EXPECT_TRUE(zapis.Spakowany());
    EXPECT_EQ(zapis.size(), 6);
    EXPECT_FALSE(zapis.isEmpty());
    // Changed while the record is packed, so a read that went back to the live objects would give
    // different lines.
    hp_->ListaHPol.back()->tZak = 40;
    hp_->ListaHPol.back()->Ustawione = false;
    hz_->NrPartiiTr = 3;
    UstawCzas(25);
    EXPECT_EQ(zapis, oczekiwane);
    EXPECT_FALSE(zapis.Spakowany()) << "a read record stays unpacked";

    // Packed once more so that the next two lines are appended to a packed record; the six old
    // lines must keep their places in front of them.
    zapis.Spakuj();
    zapis << QStringLiteral("dalej");
    zapis.DopiszHPole(QStringLiteral("Pole"), *hp_->ListaHPol.back());
    ASSERT_EQ(zapis.size(), 8);
    EXPECT_EQ(zapis.mid(0, 7), oczekiwane + QStringList{QStringLiteral("dalej")});
    EXPECT_NE(zapis.last(), oczekiwane[5]) << "a line written after the pack shows the field as it is now";

    zapis.Spakuj();
    zapis.clear();
    EXPECT_TRUE(zapis.isEmpty());
    EXPECT_FALSE(zapis.Spakowany());
    EXPECT_EQ(zapis, QStringList{});
}

// A dropped record leaves its room to the next one written: that one reads
// only its own lines, those written before its first field included.
TEST_F(OpisyZlecenIProcesow, ARecordWrittenAfterOneWasDroppedReadsOnlyItsOwnLines)
{
    // Without a link to the schedule the fields would not lead to the shared room, and the test
    // would not reach the case it is about.
    ASSERT_EQ(hp_->ListaHPol.front()->wh, &wh_) << "the room is taken at the first field of a schedule";
    {
        // Writes nine lines, six of them for fields, against five in the record that follows, so
        // anything left over would show. The inner block ends its life before the next record is
        // created.
        TZapisUkladania porzucony;
        porzucony << QStringLiteral("stary");
        for (int i = 0; i < 3; ++i)
            for (const auto& whpo : hp_->ListaHPol)
                porzucony.DopiszHPole(QStringLiteral("Stare"), *whpo);
        porzucony.DopiszHZlecenie(QStringLiteral("Z"), *hz_);
        porzucony.DopiszHProces(QStringLiteral("P"), *hp_);
    }
    TZapisUkladania zapis;
    zapis << QStringLiteral("tekst");
    zapis.DopiszHZlecenie(QStringLiteral("Zlecenie"), *hz_);
    zapis.DopiszHProces(QStringLiteral("P "), *hp_);
    for (const auto& whpo : hp_->ListaHPol)
        zapis.DopiszHPole(QStringLiteral("Pole"), *whpo);
    QStringList oczekiwane{QStringLiteral("tekst"), QStringLiteral("Zlecenie") + Opis(*hz_),
                           QStringLiteral("P ") + Opis(*hp_)};
    for (const auto& whpo : hp_->ListaHPol)
        oczekiwane << QStringLiteral("Pole - whpo: ") + OpisFull(*whpo);
    EXPECT_EQ(zapis, oczekiwane);
}

// The look-ups name the order in their messages through the central object.
TEST_F(OpisyZlecenIProcesow, MessagesAboutAnOrderCarryItsDescription)
{
    // Built by hand and without processes, so Cj has nothing to work on: it returns 0 and reports.
    // The start date then reads as the largest int32_t, 2147483647, and the main process has an
    // empty name and Id.
    THZlecenie bezProcesow(A_, 1);
    bezProcesow.wZleceniaP = A_;
    EXPECT_EQ(bezProcesow.Cj(), 0);
    EXPECT_EQ(ScriptedDialogs().Texts(),
              QStringList{"ListaHProcesow.Count = 0 : Id=A, N=Alfa, NrPartii=1, BgnDate=2147483647, DueDate=100, "
                          "ProcesGłówny=  (), Stan:Oczekuje"});
}

} // namespace
