/*
 * Turns a disturbance event into a rescheduling run. Both concrete reactions recognise their event
 * by its type text and hand Wariantowanie to WariantyPoZmianie, which calls the virtual Wykonaj
 * and then reschedules the working schedule. The workstation id kept in the object links the two
 * steps. Only the breakdown reaction changes the model; the operation reaction inherits the empty
 * Wykonaj.
 */
#include "generation/treakcja.h"

#include <stdexcept>

#include "app/obslugaT.h"
#include "model/procedury.h"
#include "model/tokres.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/resourcestrings.h"
#include "schedule/reharmonogramowanie.h"
#include "schedule/ttablicazdarzen.h"

TReakcja::TReakcja(const QString& a, const QString& b, [[maybe_unused]] const QString& c, [[maybe_unused]] int32_t d)
    : Nazwa(b)
    , kod(a)
{
}

bool TReakcja::SprawdzWarunki([[maybe_unused]] const TZdarzenie& E) const
{
    return false;
}

uint16_t TReakcja::Wariantowanie([[maybe_unused]] const TZdarzenie& E, [[maybe_unused]] THarm_RS& wh)
{
    return 0;
}

void TReakcja::Wykonaj([[maybe_unused]] const TZdarzenie& E)
{
}

QString TReakcja::NazwaKlasy() const
{
    return QStringLiteral("TReakcja");
}

uint16_t TReakcja::WariantyPoZmianie(const TZdarzenie& E, THarm_RS& wh)
{
    // Must come before Wykonaj: the breakdown reaction looks its workstation up by this member,
    // not by E, and would otherwise stop the one left from an earlier event.
    IdStanowiska = E.IdHStanowiska;
    // An exception thrown here leaves before any rescheduling starts.
    Wykonaj(E);
    // The rescheduling merges every resource's breaks first, so the change
    // holds in every variant.
    if (THistoriaRS* historia = HistoriaRS())
        Reharmonogramowanie(*historia, wh);
    return 1;
}

TR_M_WSTRZ::TR_M_WSTRZ()
    : TReakcja(QStringLiteral("rMa"), ResStr("Stop the Resource"), QStringLiteral("mwM"), 1)
{
}

bool TR_M_WSTRZ::SprawdzWarunki(const TZdarzenie& E) const
{
    return E.TypZaklocenia == ResStr("Machine Breakdown");
}

uint16_t TR_M_WSTRZ::Wariantowanie(const TZdarzenie& E, THarm_RS& wh)
{
    return WariantyPoZmianie(E, wh);
}

void TR_M_WSTRZ::Wykonaj(const TZdarzenie& E)
{
    const TSystemProdukcyjny* sp = SystemProdukcyjny();
    TStanowisko* ws = sp ? sp->StanowiskoById(IdStanowiska, true) : nullptr;
    if (!ws)
        throw std::runtime_error("TR_M_WSTRZ.Wykonaj: no workstation " + IdStanowiska.toStdString());
    TOkres* okres = ws->DodajOkres(nullptr, ws->ListaOkresowN);
    okres->Id = QStringLiteral("MB");
    okres->Nazwa = E.Opis;
    okres->Pozytywny = false;
    okres->SetPoczatekInt(E.CzasWystapienia);
    // An event at 100 expected to last 50 ends at 150; the saturating sum keeps a huge duration
    // from wrapping round to an end before the start.
    okres->SetKoniecInt(SaturatingAdd(E.CzasWystapienia, E.PrzewCzasTrwZakl));
    // The end was computed from the event's own time, not from this raised start.
    if (O_S && okres->PoczatekDT() < O_S->CzasZero())
        okres->SetPoczatekDT(O_S->CzasZero());
}

QString TR_M_WSTRZ::NazwaKlasy() const
{
    return QStringLiteral("TR_M_WSTRZ");
}

TR_O_WSTRZ::TR_O_WSTRZ()
    : TReakcja(QStringLiteral("rOp"), ResStr("Stop the operation"), QStringLiteral("mwO"), 2)
{
}

bool TR_O_WSTRZ::SprawdzWarunki(const TZdarzenie& E) const
{
    return E.TypZaklocenia == ResStr("Operation dist.");
}

uint16_t TR_O_WSTRZ::Wariantowanie(const TZdarzenie& E, THarm_RS& wh)
{
    return WariantyPoZmianie(E, wh);
}

QString TR_O_WSTRZ::NazwaKlasy() const
{
    return QStringLiteral("TR_O_WSTRZ");
}
