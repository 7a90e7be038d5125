/*
 * Sets up a schedule by direct writes, with no planning step, so a test knows the position of the
 * fields in advance. SetUp creates the workstation twins first, then the two orders, and places
 * their fields through Ustaw. PoleA and ProcesB search the orders SetUp stored, so they work only
 * after it. Przerwa and Relacja extend the finished schedule from within a test.
 */
#include "support/harmonogramrecznyfixture.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/trelacjaoperacji.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"

namespace zorv::test {

void HarmonogramRecznyTest::SetUp()
{
    HarmonogramTest::SetUp();
    ws_ = DodajStanowiska(System(), 2);
    // The twins follow the order of ws_, so index 0 below is the twin of ws_[0]; wh_ owns them and
    // whs1_ and whs2_ only point at them.
    for (TStanowisko* ws : ws_)
        wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws));
    whs1_ = wh_.ListaHStanowisk[0].get();
    whs2_ = wh_.ListaHStanowisk[1].get();

    TProcesTech* pA = DodajProces(Program(), {}, nullptr);
    for (const auto& [ws, t] : {std::pair{ws_[0], 2}, std::pair{ws_[1], 3}, std::pair{ws_[0], 1}})
        pA->DodajOperacje(true)->DodajUsunWariant(ws, true)->t = t;
    zA_ = Program().DodajZlecenieP(pA, nullptr, true);
    hzA_ = DodajHZlecenie(wh_, zA_, 1);
    // The spans are written, not calculated: they are five times the unit times (2 gives 0-10, 3
    // gives 10-25, 1 gives 25-30), although the order is made with one piece.
    Ustaw(PoleA(0), *whs1_, 0, 10);
    Ustaw(PoleA(1), *whs2_, 10, 25);
    Ustaw(PoleA(2), *whs1_, 25, 30);

    diament_ = ZbudujDiament(Program(), 2, ws_[1]);
    zB_ = Program().DodajZlecenieP(diament_.dol, nullptr, true);
    hzB_ = DodajHZlecenie(wh_, zB_, 1);
    // Fields join the workstation's list in call order, not by start: whs2_ holds starts 10, 0, 7,
    // 6, 9. Spans may also overlap, as 9-12 does with 10-25 of order A.
    Ustaw(*ProcesB(diament_.gora).ListaHPol.front(), *whs2_, 0, 5);
    Ustaw(*ProcesB(diament_.srodek[0]).ListaHPol.front(), *whs2_, 7, 9);
    Ustaw(*ProcesB(diament_.srodek[1]).ListaHPol.front(), *whs2_, 6, 9);
    Ustaw(*ProcesB(diament_.dol).ListaHPol.front(), *whs2_, 9, 12);
}

// Does no check for overlap or for an earlier placement; a second call for the same field lists it
// again.
TUzupelnienieHPola* HarmonogramRecznyTest::Ustaw(THPole& pole, THStanowisko& whs, int32_t s, int32_t e)
{
    pole.SettRozp(s);
    pole.tZak = e;
    pole.wHStanowiska = &whs;
    whs.ListaHPol.push_back(&pole);
    return DodajUzupelnienie(whs, pole, {{s, e}});
}

THPole& HarmonogramRecznyTest::Przerwa(THZasob& zasob, int32_t s, int32_t e)
{
    auto przerwa = std::make_shared<TPrzerwa>();
    przerwa->Opis = QStringLiteral("Postój");
    przerwa->t = e - s;
    std::unique_ptr<THPole> nowe = THPole::CreateP(przerwa);
    nowe->SettRozp(s);
    nowe->tZak = e;
    // The cast gives nullptr for a worker, so a worker's break has no workstation.
    nowe->wHStanowiska = dynamic_cast<THStanowisko*>(&zasob);
    // The move leaves nowe empty, so the returned pointer is the one to use from here on.
    THPole* pole = zasob.DodajPolePrzerwy(std::move(nowe));
    DodajUzupelnienie(zasob, *pole, {{s, e}});
    return *pole;
}

// The relation joins the technological operations behind the two fields, so other orders built
// from the same operations share it.
TRelacjaOperacji* HarmonogramRecznyTest::Relacja(const THPole& poprzednie, const THPole& nastepne, int32_t procent,
                                                 int32_t opoznienie)
{
    TOperacjaTech* opp = poprzednie.wOperacjiZ->wOperacjiTech;
    TOperacjaTech* opn = nastepne.wOperacjiZ->wOperacjiTech;
    TRelacja wr;
    wr.Procent = procent;
    wr.Opoznienie = opoznienie;
    TRelacjaOperacji* r = Program().DodajRelacjeOperacji(wr, opp, opn);
    opp->ListaRelacji_Nastepniki.push_back(r);
    opn->ListaRelacji_Poprzedniki.push_back(r);
    return r;
}

THProces& HarmonogramRecznyTest::ProcesA() const
{
    return *hzA_->ListaHProcesow.front();
}

// An index past the last operation throws std::out_of_range.
THPole& HarmonogramRecznyTest::PoleA(std::size_t i) const
{
    return *ProcesA().ListaHPol.at(i);
}

// Matches by the identity of the technological process, not by name, and throws rather than return
// a null.
THProces& HarmonogramRecznyTest::ProcesB(const TProcesTech* wpt) const
{
    for (const auto& p : hzB_->ListaHProcesow)
        if (p->wProcesuZ->wProcesuT == wpt)
            return *p;
    throw std::logic_error("no scheduled process for the technological process");
}

} // namespace zorv::test
