/*
 * Covers two ways of changing a schedule: rebuilding it from the event time, and editing one
 * chosen field before such a rebuild. In both, much of the work goes through slots, functions held
 * outside the fixtures, which the tests fill with recorders. The functions under test run their
 * real sequence, and the recorded words show which slots were called, in what order and with which
 * arguments. The results are then read from the history, the main window's list or the field
 * itself. Each TearDown empties the slots again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/obslugaT.h"
#include "app/stanoknaglownego.h"
#include "model/toperacjatech.h"
#include "model/tstanowisko.h"
#include "model/tzlecenieprod.h"
#include "schedule/budowaharmonogramu.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/reharmonogramowanie.h"
#include "schedule/wyszukiwanie.h"
#include "schedule/zmianacechhpola.h"
#include "support/harmonogramfixture.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::ScriptedDialogs;

// Every slot records its call; the algorithms make two variants of the
// copy they get.
class Reharmonogramowanie_ : public zorv::test::HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        TStanowisko* ws = zorv::test::DodajStanowiska(System(), 1).front();
        ZlecenieP({2}, ws);
        ZlecenieP({3}, ws);
        for (int i = 0; i < 2; ++i)
            Historia().BiezacaListaHarmonogramow().push_back(UtworzHarmonogramZProgramu());
        // The event time, which comes back as the 15 in "od 15" and in the validity limits of the
        // schedules.
        UstawCzas(15);

        TSlotyReharmonogramowania& s = SlotyReharmonogramowania();
        s.GeneratorStart = [this] { wywolania_ << "start"; };
        s.GeneratorEnd = [this] { wywolania_ << "koniec"; };
        s.HPolaNieUstawione = [this](THarm_RS&, int32_t c) { wywolania_ << "od " + QString::number(c); };
        s.HPolaNieUstawionePremp = [this](THarm_RS&, int32_t c) { wywolania_ << "premp " + QString::number(c); };
        s.TworzenieListyAlgorytmow = [this] { wywolania_ << "algorytmy"; };
        s.Harmonogramowanie = [this](const std::vector<THarm_RS*>& tl, bool useRandom) {
            wywolania_ << "harmonogramowanie " + QString::number(tl.size()) + (useRandom ? " z losowymi" : "");
            // The state is copied into the fixture during the call, because the schedule passed in
            // cannot be reached from the test afterwards and the one being reworked may be
            // destroyed with the current list.
            obowiazujeOdKopii_ = tl.front()->ObowiazujeOd;
            zdarzenieKopii_ = tl.front()->wZdarzeniaKonczacego;
            zlecenKopii_ = tl.front()->ListaHZlecen.size();
            obowiazujeDoPrzerabianego_ = przerabiany_->ObowiazujeDo;
            TListaHarmonogramow warianty;
            for (int i = 0; i < 2; ++i)
                warianty.push_back(UtworzKopieHarmonogramu(*tl.front()));
            return warianty;
        };
        const auto lista = [this](const char* nazwa) {
            return [this, nazwa](TListaHarmonogramow& l) {
                EXPECT_EQ(&l, &Historia().BiezacaListaHarmonogramow());
                wywolania_ << QString::fromLatin1(nazwa) + " " + QString::number(l.size());
            };
        };
        s.ListaHarmonogramowReakcji = lista("reakcje");
        s.ListaHarmonogramowDoCombo = lista("combo");
        s.ListaHarmonogramowDoTList = lista("tlist");
        s.WskaznikiHarmDoSG = lista("wskazniki");
        s.ObslugaListyHarmonogramow = [this](bool jestLista) { wywolania_ << "lista " + QString::number(jestLista); };
    }

    void TearDown() override
    {
        // The recorders capture this fixture by pointer; left in place, they could be called on a
        // destroyed object by whatever runs next.
        SlotyReharmonogramowania() = {};
        HarmonogramTest::TearDown();
    }

    static THistoriaRS& Historia() { return *HistoriaRS(); }

    QStringList wywolania_;
    THarm_RS* przerabiany_ = nullptr;
    // What the algorithms saw of the copy and of the schedule reworked.
    int32_t obowiazujeOdKopii_ = -1;
    const TZdarzenie* zdarzenieKopii_ = nullptr;
    std::size_t zlecenKopii_ = 0;
    int32_t obowiazujeDoPrzerabianego_ = -1;
};

TEST_F(Reharmonogramowanie_, TheVariantsOfACopyFromTheEventTimeReplaceTheCurrentList)
{
    przerabiany_ = Historia().BiezacaListaHarmonogramow().front().get();
    Historia().WyswietlanyHarmonogram = przerabiany_;
    przerabiany_->ListaHZlecen.pop_back();  // an order of the programme the copy gets back
    // przerabiany_ is not used after this call, which destroys the schedule with the earlier list;
    // its end of validity was saved by the algorithms' slot.
    EXPECT_TRUE(Reharmonogramowanie(Historia(), *przerabiany_));

    EXPECT_EQ(wywolania_, (QStringList{"start", "od 15", "algorytmy", "harmonogramowanie 1 z losowymi", "koniec",
                                       "reakcje 2", "combo 2", "tlist 2", "wskazniki 2", "lista 1"}));
    EXPECT_EQ(obowiazujeOdKopii_, 15);
    EXPECT_EQ(zdarzenieKopii_, nullptr);
    EXPECT_EQ(zlecenKopii_, 2u) << "the missing order was added";
    EXPECT_EQ(obowiazujeDoPrzerabianego_, 15);

    const TListaHarmonogramow& lista = Historia().BiezacaListaHarmonogramow();
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(Historia().WyswietlanyHarmonogram, nullptr) << "the earlier list is gone";
    QStringList opisy;
    for (const auto& wh : lista)
        opisy << OpisShort(*wh, 30);
    EXPECT_EQ(StanOknaGlownego().ListBox_ScheduleList.Items(), opisy);
}

TEST_F(Reharmonogramowanie_, PreemptionUnplacesWithSplitting)
{
    ProgramProdukcji()->WywlaszczanieProcesow = true;
    // The schedule goes into the change history and not the current list, so the replacement
    // leaves it alive and it can be read after the call.
    Historia().HistoriaZmianHarmonogramu.push_back(UtworzHarmonogramZProgramu());
    przerabiany_ = Historia().HistoriaZmianHarmonogramu.back().get();
    Reharmonogramowanie(Historia(), *przerabiany_);
    // Entry 0 is the start, so the one after it names the way of unplacing: premp in place of od.
    EXPECT_EQ(wywolania_.mid(1, 1), QStringList{"premp 15"});
    EXPECT_EQ(przerabiany_->ObowiazujeDo, 15) << "an accepted schedule stays in the change history";
    EXPECT_EQ(Historia().BiezacaListaHarmonogramow().size(), 2u);
}

TEST_F(Reharmonogramowanie_, WithoutAlgorithmsTheCurrentListStays)
{
    // Clears the recorders SetUp put in. With no slot to supply variants there is nothing to
    // replace the list with, and the first entry is still the same object.
    SlotyReharmonogramowania() = {};
    przerabiany_ = Historia().BiezacaListaHarmonogramow().front().get();
    EXPECT_TRUE(Reharmonogramowanie(Historia(), *przerabiany_));
    EXPECT_EQ(Historia().BiezacaListaHarmonogramow().size(), 2u);
    EXPECT_EQ(Historia().BiezacaListaHarmonogramow().front().get(), przerabiany_);
}

TEST_F(Reharmonogramowanie_, SettingTheCurrentListLetsGoOfTheEarlierOne)
{
    THarm_RS* pierwszy = Historia().BiezacaListaHarmonogramow().front().get();
    Historia().WyswietlanyHarmonogram = pierwszy;
    // Both this list and WyswietlanyHarmonogram refer to a schedule without owning it, so they
    // must be reset when its list is dropped.
    Historia().ListaHarmonogramowTymczasowa2 = {pierwszy};
    TListaHarmonogramow nowa;
    // The move leaves an empty pointer at the back of the old list; the schedule itself stays at
    // its address, so zachowany can be compared after the call.
    nowa.push_back(std::move(Historia().BiezacaListaHarmonogramow().back()));
    THarm_RS* zachowany = nowa.front().get();
    Historia().SetBiezacaListaHarmonogramow(std::move(nowa));

    ASSERT_EQ(Historia().BiezacaListaHarmonogramow().size(), 1u);
    EXPECT_EQ(Historia().BiezacaListaHarmonogramow().front().get(), zachowany);
    EXPECT_EQ(Historia().WyswietlanyHarmonogram, nullptr);
    EXPECT_TRUE(Historia().ListaHarmonogramowTymczasowa2.empty());
    EXPECT_EQ(StanOknaGlownego().ListBox_ScheduleList.Items(), QStringList{OpisShort(*zachowany, 30)});
}

// One order of two operations on the first workstation, placed 0-10 and
// 10-20, forward; the second is the field chosen in the details grid.
class ZmianaCechHPola : public zorv::test::HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        const auto ws = zorv::test::DodajStanowiska(System(), 2);
        for (TStanowisko* s : ws)
            wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(s));
        z_ = ZlecenieP({2, 2}, ws[0]);
        THProces& hp = *zorv::test::DodajHZlecenie(wh_, z_, 5)->ListaHProcesow.front();
        zorv::test::Umiesc(*wh_.ListaHStanowisk[0], *hp.ListaHPol[0], 0, 10);
        // The second field starts right at the end of the first, so 10 is the earliest start that
        // the requests below are measured against.
        zorv::test::Umiesc(*wh_.ListaHStanowisk[0], *hp.ListaHPol[1], 10, 20);
        F_ = hp.ListaHPol[1].get();
        wh_.HPoleZmieniane = F_;
        drugi_ = ws[1];
        // Moving the field to the second workstation needs a variant of its operation there; the
        // pointer returned is what the forced variant is compared with.
        wariantNaDrugim_ = OperacjaTechHPola(*F_)->DodajUsunWariant(drugi_, true);
        ws1_ = ws[0]->Id;

        TSlotyReharmonogramowania& s = SlotyReharmonogramowania();
        s.HPolaNieUstawioneOd = [this](THarm_RS& wh, THPole& whpo) {
            EXPECT_EQ(&wh, &wh_);
            EXPECT_EQ(&whpo, F_);
            wywolania_ << "nieustawione";
        };
        s.UsunZaznaczeniaNaGancie = [this](THarm_RS&) { wywolania_ << "zaznaczenia"; };
        // The recorder moves no field, so a new start the tests see comes from the function under
        // test itself.
        s.ReHarmonogramowanie = [this](THarm_RS&, bool ZmianaWariantu) {
            wywolania_ << (ZmianaWariantu ? "reharmonogramowanie ze zmiana" : "reharmonogramowanie");
            return true;
        };
        HakRysujGantta() = [this](THarm_RS&, bool WidokCalosci) {
            wywolania_ << (WidokCalosci ? "rysuj calosc" : "rysuj");
        };
    }

    void TearDown() override
    {
        SlotyReharmonogramowania() = {};
        HakRysujGantta() = nullptr;
        HarmonogramTest::TearDown();
    }

    // The calls of a request that takes effect, in order; a request that changes nothing leaves
    // the redraw alone.
    const QStringList pelnaZmiana_{"nieustawione", "zaznaczenia", "reharmonogramowanie ze zmiana", "rysuj"};
    THarm_RS wh_;
    TZlecenieProd* z_ = nullptr;
    THPole* F_ = nullptr;
    TStanowisko* drugi_ = nullptr;
    TWariantOperacji* wariantNaDrugim_ = nullptr;
    QString ws1_;
    QStringList wywolania_;
};

TEST_F(ZmianaCechHPola, AForwardStartIsKeptFromTheEarliestStart)
{
    // The start kept is the later of the request and 10: 4 becomes 10, while 17 below stays 17.
    ZmienCechyWyswietlanegoHPola(wh_, ws1_, "Auto", 4, F_->tjRed);
    EXPECT_EQ(F_->skorygowanyTRozp, 10) << "not before the first operation ends";
    EXPECT_EQ(F_->tRozp(), 10);
    EXPECT_EQ(wywolania_, pelnaZmiana_);

    ZmienCechyWyswietlanegoHPola(wh_, ws1_, "Auto", 17, F_->tjRed);
    EXPECT_EQ(F_->tRozp(), 17);

    ZmienCechyWyswietlanegoHPola(wh_, ws1_, "Auto", 0, F_->tjRed);
    EXPECT_EQ(F_->skorygowanyTRozp, 0) << "0 lets the start go";
    EXPECT_EQ(F_->tRozp(), 17) << "the start itself is left";
}

TEST_F(ZmianaCechHPola, ABackwardStartIsKeptUpToTheEarliestStart)
{
    // Backward turns the limit round and the earlier of the two values is kept: 14 comes down to
    // 10, and 4 stays 4 although the first operation is still running then.
    z_->StrategiaHarm = "Backward";
    ZmienCechyWyswietlanegoHPola(wh_, ws1_, "Auto", 14, F_->tjRed);
    EXPECT_EQ(F_->tRozp(), 10);
    ZmienCechyWyswietlanegoHPola(wh_, ws1_, "Auto", 4, F_->tjRed);
    EXPECT_EQ(F_->tRozp(), 4);
}

TEST_F(ZmianaCechHPola, ANewWorkstationForcesTheVariantThere)
{
    const int32_t tjRed = F_->tjRed + 3;
    ZmienCechyWyswietlanegoHPola(wh_, drugi_->Id, "Manual", F_->tRozp(), tjRed);
    EXPECT_EQ(F_->wWariantuWymuszonego, wariantNaDrugim_);
    EXPECT_FALSE(F_->MozliwaZmianaWariantu);
    EXPECT_EQ(F_->tjRed, tjRed);
    EXPECT_EQ(F_->tRozp(), 10);
    EXPECT_EQ(wywolania_, pelnaZmiana_);
}

TEST_F(ZmianaCechHPola, NothingChangesWithoutAChangeOrForAFieldThatHasStarted)
{
    ZmienCechyWyswietlanegoHPola(wh_, ws1_, "Manual", F_->tRozp(), F_->tjRed);
    EXPECT_EQ(wywolania_, QStringList{"rysuj"}) << "everything as it was";

    wywolania_.clear();
    // The field runs 10-20, so at time 12 it has started, and neither the other workstation nor
    // the start 15 is accepted.
    UstawCzas(12);
    ZmienCechyWyswietlanegoHPola(wh_, drugi_->Id, "Auto", 15, F_->tjRed);
    EXPECT_EQ(wywolania_, QStringList{"rysuj"}) << "running at the event time";
    EXPECT_EQ(F_->tRozp(), 10);
    EXPECT_EQ(F_->wWariantuWymuszonego, nullptr);

    wywolania_.clear();
    wh_.HPoleZmieniane = nullptr;
    ZmienCechyWyswietlanegoHPola(wh_, drugi_->Id, "Auto", 15, F_->tjRed);
    EXPECT_EQ(wywolania_, QStringList{"rysuj"}) << "no field chosen";
}

TEST_F(ZmianaCechHPola, TheResultIsTheValidationOfTheSchedule)
{
    // The rescheduling recorder returns true and does not place the field again, so the false
    // result comes from the validation that finds it unplaced.
    F_->Ustawione = false;
    EXPECT_FALSE(ZmienCechyWyswietlanegoHPola(wh_, ws1_, "Auto", F_->tRozp(), F_->tjRed));
    EXPECT_TRUE(ScriptedDialogs().Texts().contains("sprawdzPoprawnosc RozstawieniaHPol - błąd"));

    ScriptedDialogs().Clear();
    THarm_RS pusty;
    EXPECT_TRUE(ZmienCechyWyswietlanegoHPola(pusty, ws1_, "Auto", 0, 0));
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

} // namespace
