#include <gtest/gtest.h>

#include <limits>

#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tprocesszlec.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "schedule/problemyharmonogramu.h"
#include "schedule/terminygraniczne.h"
#include "support/harmonogramrecznyfixture.h"

namespace {

constexpr int32_t MaxInt = std::numeric_limits<int32_t>::max();

// Order A: Op1 (t 2) on the first workstation 0-10, Op2 (t 3) on the
// second 10-25, Op3 (t 1) on the first 25-30.
class TerminyGraniczne : public zorv::test::HarmonogramRecznyTest {
protected:
    TOperacjaZlec& Operacja(std::size_t i) const { return *PoleA(i).wOperacjiZ; }
};

TEST_F(TerminyGraniczne, EarliestStartIsTheLatestOfTheDatesLimitsAndCorrectedStart)
{
    Operacja(0).wProcesZlec->SetReleaseDate(10);
    zA_->SetReleaseDate(20);
    ProcesA().NajwczesniejszaDataRozpoczecia = 15;
    DWIE_LICZBY w = UstalMinTRozp(wh_, PoleA(0), false);
    EXPECT_EQ(w.TBegin, 20);
    EXPECT_EQ(w.TEnd, 20) << "without predecessors the latest end is the dates' start";
    EXPECT_EQ(PoleA(0).tRozp(), 20);

    Operacja(0).SetDataStartMin(30);
    EXPECT_EQ(UstalMinTRozp(wh_, PoleA(0), false).TBegin, 30);

    // A smaller corrected start does not lower the bound, though written
    // into the field it wins as always.
    PoleA(0).skorygowanyTRozp = 25;
    EXPECT_EQ(UstalMinTRozp(wh_, PoleA(0), false).TBegin, 30);
    EXPECT_EQ(PoleA(0).tRozp(), 25);
    PoleA(0).skorygowanyTRozp = 45;
    EXPECT_EQ(UstalMinTRozp(wh_, PoleA(0), false).TBegin, 45);
    PoleA(0).skorygowanyTRozp = 0;

    PoleA(0).WstrzymaneDo = 50;
    EXPECT_EQ(UstalMinTRozp(wh_, PoleA(0), false).TBegin, 50);
    UstawCzas(60);
    EXPECT_EQ(UstalMinTRozp(wh_, PoleA(0), false).TBegin, 60);
}

TEST_F(TerminyGraniczne, EarliestStartFollowsThePredecessorFields)
{
    // After the field before it, overlap and delay included.
    PoleA(0).wWariantu->NastepnaOpoznienie = 4;
    DWIE_LICZBY w = UstalMinTRozp(wh_, PoleA(1), true);
    EXPECT_EQ(w.TBegin, 14);
    EXPECT_EQ(w.TEnd, 10);

    // The first field of a process: the last fields of the predecessor
    // processes, ending at 9 and 9 (their starts 7 and 6).
    THPole& dol = *ProcesB(diament_.dol).ListaHPol.front();
    ProcesB(diament_.srodek[1]).ListaHPol.front()->tZak = 11;
    w = UstalMinTRozp(wh_, dol, true);
    EXPECT_EQ(w.TBegin, 11);
    EXPECT_EQ(w.TEnd, 11);
    EXPECT_EQ(dol.tRozp(), 9) << "test mode leaves the start";

    // An earlier part of the same operation lets the later start with it.
    auto czesc = THPole::CreateK(PoleA(1));
    czesc->wHProcesu = &ProcesA();
    ProcesA().ListaHPol.insert(ProcesA().ListaHPol.begin() + 2, std::move(czesc));
    PoleA(1).SettRozp(12);
    EXPECT_EQ(UstalMinTRozp(wh_, PoleA(2), true).TBegin, 12);
}

TEST_F(TerminyGraniczne, LaterPartOfAnOperationSplitByADisturbance)
{
    auto czesc = THPole::CreateK(PoleA(1));
    czesc->wHProcesu = &ProcesA();
    THPole& pozniejsza = **ProcesA().ListaHPol.insert(ProcesA().ListaHPol.begin() + 2, std::move(czesc));
    alignas(8) static char zdarzenie[8];
    pozniejsza.wZaklocenia = reinterpret_cast<TZdarzenie*>(zdarzenie);
    KoniecZaklocenia() = nullptr;
    EXPECT_EQ(UstalMinTRozp(wh_, pozniejsza, true).TBegin, 10) << "while nothing tells when a disturbance ends";

    KoniecZaklocenia() = [](const TZdarzenie&) { return 77; };
    EXPECT_EQ(UstalMinTRozp(wh_, pozniejsza, true).TBegin, 77) << "on the same workstation";
    pozniejsza.wWariantu = PoleA(2 + 1).wWariantu;
    EXPECT_EQ(UstalMinTRozp(wh_, pozniejsza, true).TBegin, 10) << "moved to another workstation";
    KoniecZaklocenia() = nullptr;
}

TEST_F(TerminyGraniczne, ControlPointOfACriticalOperation)
{
    TOperacjaZlec& oz = Operacja(0);
    oz.Krytyczna = true;
    oz.PunktKontrolny = 40;
    oz.SetDataStartMin(50);
    const QString uwaga = QStringLiteral("<br> przekroczona wartość z punktu kontrolnego (<data>40) wąskiego gardła "
                                         "dla operacji: <op>") +
                          oz.wOperacjiTech->Id;

    DWIE_LICZBY w = UstalMinTRozp(wh_, PoleA(0), true);
    EXPECT_EQ(w.TBegin, 50);
    EXPECT_EQ(wh_.Uwagi, uwaga) << "the note is written in test mode too";
    EXPECT_EQ(LiczbaProblemow(wh_, 0), 0) << "but no problem";
    EXPECT_EQ(PoleA(0).tRozp(), 0);

    w = UstalMinTRozp(wh_, PoleA(0), false);
    EXPECT_EQ(w.TBegin, 50);
    EXPECT_EQ(wh_.Uwagi, uwaga + uwaga);
    ASSERT_EQ(wh_.ListaProblemow.size(), 1u);
    const TProblemHarm& pkt = *wh_.ListaProblemow.front();
    EXPECT_EQ(pkt.Kod, "PKT");
    EXPECT_EQ(pkt.Waga, 2);
    EXPECT_EQ(pkt.Opis, "Przekroczony punkt kontrolny wąskiego gardła");
    EXPECT_EQ(pkt.Przyczyna, QStringLiteral("operacja zaczyna się %1, a punkt kontrolny to %2.")
                                 .arg(TimeUnitsToDateText(50), TimeUnitsToDateText(40)));
    EXPECT_EQ(pkt.Podpowiedz, "Sprawdź kolejność zleceń na wąskim gardle i punkt kontrolny operacji.");

    // Starting before the control point: the start waits for it, no note.
    wh_.Uwagi.clear();
    oz.SetDataStartMin(30);
    EXPECT_EQ(UstalMinTRozp(wh_, PoleA(0), false).TBegin, 40);
    EXPECT_TRUE(wh_.Uwagi.isEmpty());

    // The workstation's buffer before a critical operation comes first.
    ws_[0]->BuforCzasowyPrzed = 5;
    oz.PunktKontrolny = 0;
    oz.SetDataStartMin(0);
    EXPECT_EQ(UstalMinTRozp(wh_, PoleA(1), true).TBegin, 10) << "not critical";
    Operacja(1).Krytyczna = true;
    ws_[1]->BuforCzasowyPrzed = 5;
    EXPECT_EQ(UstalMinTRozp(wh_, PoleA(1), true).TBegin, 15);
}

// Serial-independent flow: the second operation (t 3) may take the first
// one's (t 2 or 5) last transfer batch as soon as it is done.
struct TPrzypadekPartii {
    int32_t q;
    int32_t b;
    int32_t tPoprzedniej;
    int32_t oczekiwany;
};

class PartieSzeregowoNiezalezne : public TerminyGraniczne,
                                  public testing::WithParamInterface<TPrzypadekPartii> {};

TEST_P(PartieSzeregowoNiezalezne, StartAfterTheLastTransferBatch)
{
    const TPrzypadekPartii p = GetParam();
    zA_->RodzajPrzeplywu = 3;
    zA_->LiczbaSztuk_wZleceniu = p.q;
    zA_->LiczbaSztuk_wPartii = p.b;
    hzA_->LiczbaSztuk = p.q;
    PoleA(0).wWariantu->t = p.tPoprzedniej;
    PoleA(0).tZak = 100;
    EXPECT_EQ(UstalMinTRozp(wh_, PoleA(1), true).TBegin, p.oczekiwany);
}

// A slower predecessor: its start plus its last batch (r x 2). A faster
// one: its end less the work of this one before that batch ((q - r) x 3).
// Without a batch size the order is one batch: the whole of it must be
// done first.
INSTANTIATE_TEST_SUITE_P(Tabela, PartieSzeregowoNiezalezne,
                         testing::Values(TPrzypadekPartii{10, 4, 2, 4}, TPrzypadekPartii{8, 4, 2, 8},
                                         TPrzypadekPartii{10, 0, 2, 20}, TPrzypadekPartii{10, -3, 2, 20},
                                         TPrzypadekPartii{10, 4, 5, 100 - 24},
                                         TPrzypadekPartii{10, 0, 5, 100}));

TEST_F(TerminyGraniczne, LatestEndFromTheDueDates)
{
    ProcesA().NajpozniejszaDataZakonczenia = 100;
    Operacja(1).wProcesZlec->SetDueDate(80);
    EXPECT_EQ(UstalMaxTZak(wh_, PoleA(1), false), 80);
    EXPECT_EQ(PoleA(1).tZak, 80);

    // The order's due date binds its last operation only.
    zA_->SetDueDate(70);
    EXPECT_EQ(UstalMaxTZak(wh_, PoleA(1), true), 80);
    EXPECT_EQ(UstalMaxTZak(wh_, PoleA(2), true), 70);
    EXPECT_EQ(PoleA(2).tZak, 30) << "test mode leaves the end";

    PoleA(2).skorygowanyTRozp = 90;
    EXPECT_EQ(UstalMaxTZak(wh_, PoleA(2), true), 90);
}

TEST_F(TerminyGraniczne, LatestEndBeforeThePlacedSuccessor)
{
    ProcesA().NajpozniejszaDataZakonczenia = 100;
    // Not placed: only the dates count, and the earliest start of the
    // following fields is reset.
    PoleA(1).NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD = 3;
    EXPECT_EQ(UstalMaxTZak(wh_, PoleA(1), true), 100);
    EXPECT_EQ(PoleA(1).NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD, MaxInt);

    PoleA(2).Ustawione = true;
    EXPECT_EQ(UstalMaxTZak(wh_, PoleA(1), true), 25);
    EXPECT_EQ(PoleA(1).NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD, 25);
    PoleA(1).wWariantu->NastepnaOpoznienie = 4;
    EXPECT_EQ(UstalMaxTZak(wh_, PoleA(1), true), 21);

    // Under overlap the successor's end bounds it, then the delay.
    PoleA(1).wWariantu->NastepnaPoProcentach = 50;
    EXPECT_EQ(UstalMaxTZak(wh_, PoleA(1), true), 26);

    // A critical successor keeps its workstation's buffer free before it.
    Operacja(2).Krytyczna = true;
    ws_[0]->BuforCzasowyPrzed = 6;
    EXPECT_EQ(UstalMaxTZak(wh_, PoleA(1), true), 20);

    // A placed field outside test mode keeps the dates' bound.
    PoleA(1).Ustawione = true;
    EXPECT_EQ(UstalMaxTZak(wh_, PoleA(1), false), 100);
    EXPECT_EQ(PoleA(1).tZak, 100);
}

} // namespace
