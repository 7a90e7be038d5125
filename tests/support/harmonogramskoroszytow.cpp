/*
 * Prepares orders and workstations whose names and contents are awkward to export, and plans them
 * on request. SetUp builds only the model; Zaplanuj creates the schedule, adds the order without
 * processes and registers the result as the displayed one. TearDown undoes this in reverse,
 * because the history holds a plain pointer to a schedule that wh_ owns.
 */
#include "support/harmonogramskoroszytow.h"

#include "app/obslugaT.h"
#include "generation/przebiegreharmonogramowania.h"
#include "generation/regulypriorytetowe.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tskladnikprocesunieplanowany.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "schedule/thistoriars.h"
#include "schedule/thzlecenie.h"
#include "support/sprawdzeniaharmonogramu.h"

namespace zorv::test {

void HarmonogramSkoroszytowTest::SetUp()
{
    HarmonogramTest::SetUp();
    // Paired with UsunReHarmonogramowanie in TearDown.
    ZainstalujReHarmonogramowanie();
    O_S->SetCzasZero(EncodeDateTime(2024, 1, 1, 0, 0, 0, 0));
    O_S->SetJednostkaCzasu({TModelCzasu::kMinuta, 1});
    const auto ws = DodajStanowiska(System(), 6);
    // Two pairs differ only in letter case and one Id contains a slash, which matters where names
    // are compared without case or used as sheet names.
    const char* ids[] = {"A/B", "S1", "s1", "W1", "w1", "M9"};
    for (int i = 0; i < 6; ++i) {
        ws[i]->Id = QString::fromLatin1(ids[i]);
        ws[i]->Nazwa = QStringLiteral("Stanowisko ") + ws[i]->Id;
    }
    ws[0]->Przerwy_Dodaj(System(), ws[0], 2, 3, QStringLiteral("a"), QStringLiteral("clRed"));
    TProcesTech* p1 = DodajProces(Program(), {3}, ws[0]);
    p1->Nazwa = QStringLiteral("Korpus");
    const std::pair<TStanowisko*, int32_t> dalej[] = {{ws[1], 2}, {ws[2], 4}, {ws[0], 1}};
    // Continues the route after the first operation: unit times 3, 2, 4, 1, with the last step
    // back on the workstation of the first.
    for (const auto& [s, t] : dalej)
        p1->DodajOperacje(true)->DodajUsunWariant(s, true)->t = t;
    auto skladnik = std::make_unique<TSkladnikProcesuNieplanowany>();
    skladnik->Projekt = QStringLiteral("PRJ-7");
    skladnik->NumerS = QStringLiteral("0042");
    skladnik->Ilosc = 5;
    skladnik->Opis = QStringLiteral("blacha");
    skladnik->DoWyciecia = QStringLiteral("tak");
    skladnik->Uwagi = QStringLiteral("pilne");
    p1->ListaSkladnikowNieplanowanych.push_back(std::move(skladnik));
    TProcesTech* p2 = DodajProces(Program(), {2}, ws[3]);
    p2->Nazwa = QStringLiteral("Pokrywa");
    p2->DodajOperacje(true)->DodajUsunWariant(ws[4], true)->t = 3;
    z1_ = Program().DodajZlecenieP(p1, nullptr, true);
    z1_->Id = QStringLiteral("Z1");
    z2_ = Program().DodajZlecenieP(p2, nullptr, true);
    z2_->Id = QStringLiteral("Z2");
    // Z3 shares its process with Z2; its status is what sets it apart in the model.
    z3_ = Program().DodajZlecenieP(p2, nullptr, true);
    z3_->Id = QStringLiteral("Z3");
    z3_->Status = QLatin1Char('n');
}

void HarmonogramSkoroszytowTest::TearDown()
{
    // The displayed schedule is cleared before wh_ is destroyed, or the history would keep a
    // dangling pointer.
    if (HistoriaRS())
        HistoriaRS()->WyswietlanyHarmonogram = nullptr;
    wh_.reset();
    UsunReHarmonogramowanie();
    HistoriaRS()->ListaHarmonogramowTymczasowa2.clear();
    HarmonogramTest::TearDown();
}

// A second call replaces wh_ and destroys the earlier schedule, so a reference from the first call
// must not be used afterwards.
THarm_RS& HarmonogramSkoroszytowTest::Zaplanuj()
{
    wh_ = ZaplanujRegulaA3();
    // This order gets its links to the model order and the schedule but no processes, so an export
    // meets an empty process list.
    auto hz = std::make_unique<THZlecenie>(z3_, 1);
    hz->wZleceniaP = z3_;
    hz->wh = wh_.get();
    wh_->ListaHZlecen.push_back(std::move(hz));
    HistoriaRS()->WyswietlanyHarmonogram = wh_.get();
    return *wh_;
}

} // namespace zorv::test
