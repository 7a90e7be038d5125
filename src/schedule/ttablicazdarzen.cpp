/*
 * Keeps a list of schedule disturbances and a clock held both as a count of time units and as a
 * date. An event is read from a grid, appended, and, when the first unsettled one is asked for,
 * becomes BiezaceZdarzenie and is accepted or rejected; acceptance runs a hook that takes over
 * from there. The screen is reached through hooks that may be unset. The board also puts callbacks
 * into shared places while it lives and takes them out when it goes.
 */
#include "schedule/ttablicazdarzen.h"

#include <algorithm>
#include <limits>

#include "app/obslugaT.h"
#include "model/procedury.h"
#include "model/tprogramprodukcji.h"
#include "platform/dialogservice.h"
#include "platform/formatdatetime.h"
#include "platform/resourcestrings.h"
#include "platform/textparsing.h"
#include "platform/tstringgrid.h"
#include "schedule/porownaniaharmonogramu.h"
#include "schedule/terminygraniczne.h"
#include "schedule/thistoriars.h"
#include "schedule/wyszukiwanie.h"

// Owns nothing: it points at an event held by ListaZdarzen, or is null.
TZdarzenie* BiezaceZdarzenie = nullptr;

// The values come from cells whose first index is 1; the second picks the field. Text that is no
// number gives 0 for the time or duration. The identifier is "D" and the number, so 3 gives "D3".
TZdarzenie::TZdarzenie(int32_t IdZaklocenia, const TStringGrid& SG_Disturbance)
    : CzasWystapienia(StrToIntDef(SG_Disturbance.Cells(1, 5), 0)),
      PrzewCzasTrwZakl(StrToIntDef(SG_Disturbance.Cells(1, 6), 0)),
      TypZaklocenia(SG_Disturbance.Cells(1, 0)),
      Opis(SG_Disturbance.Cells(1, 8)),
      IdZakl(QStringLiteral("D") + QString::number(IdZaklocenia)),
      IdHStanowiska(SG_Disturbance.Cells(1, 1)),
      IdHZlecenia(SG_Disturbance.Cells(1, 2)),
      IdHProcesu(SG_Disturbance.Cells(1, 3)),
      IdOperacji(SG_Disturbance.Cells(1, 4))
{
}

// Returned by reference, so a hook set by one caller is the one that later calls find.
TPowiazaniaTablicyZdarzen& PowiazaniaTablicyZdarzen()
{
    static TPowiazaniaTablicyZdarzen powiazania;
    return powiazania;
}

void WprowadzZdarzenieEnabled(bool wlaczone)
{
    if (const auto& hak = PowiazaniaTablicyZdarzen().WprowadzZdarzenieEnabled)
        hak(wlaczone);
}

TTablicaZdarzen::TTablicaZdarzen()
{
    SetCzas(0);
    // The callback holds this board's address, so it must not outlive the board; the destructor
    // takes it out.
    if (TProgramProdukcji* pp = ProgramProdukcji())
        pp->Harmonogramy.CzasTablicyZdarzen = [this] { return czas_; };
    // A start of 100 and a duration of 30 end at 130; a sum too large stops at the limit instead
    // of wrapping round.
    KoniecZaklocenia() = [](const TZdarzenie& E) { return SaturatingAdd(E.CzasWystapienia, E.PrzewCzasTrwZakl); };
}

TTablicaZdarzen::~TTablicaZdarzen()
{
    Czyszczenie();
    KoniecZaklocenia() = nullptr;
    if (TProgramProdukcji* pp = ProgramProdukcji())
        pp->Harmonogramy.CzasTablicyZdarzen = nullptr;
}

// LiczbaInstancjiZaklocen is not reset: after D1 to D3 and a clearing, the next event is D4.
void TTablicaZdarzen::Czyszczenie()
{
    // The current event is one of ours: it goes before they do.
    BiezaceZdarzenie = nullptr;
    while (!ListaZdarzen.empty())
        ListaZdarzen.pop_back();
    ListaTypowZaklocen.clear();
}

// Appends at the end without sorting. The list holds pointers, so the returned reference outlives
// growth and sorting of the list, until the event itself is removed.
TZdarzenie& TTablicaZdarzen::DodajZdarzenie(const TStringGrid& SG_Disturbance)
{
    ++LiczbaInstancjiZaklocen;
    ListaZdarzen.push_back(std::make_unique<TZdarzenie>(LiczbaInstancjiZaklocen, SG_Disturbance));
    return *ListaZdarzen.back();
}

// Only the owning pointers move, so BiezaceZdarzenie stays valid while positions in the list may
// change.
void TTablicaZdarzen::SortujZdarzenia()
{
    SortujListe(ListaZdarzen, CompareEventsByTime);
}

// Takes the first unsettled event in list order, which is the earliest only if the list was sorted
// before. An empty list gives null with no message.
TZdarzenie* TTablicaZdarzen::ZnajdzZdarzenieNiez()
{
    if (ListaZdarzen.empty())
        return nullptr;
    const auto it = std::find_if(ListaZdarzen.begin(), ListaZdarzen.end(),
                                 [](const auto& E) { return !E->Zalatwione; });
    if (it == ListaZdarzen.end())
        ShowMessage(QStringLiteral("TTablicaZdarzen.ZnajdzZdarzenieNiez = false"));
    // Entry is switched off when nothing was found or the event found stands last: with three
    // events and two settled at the front, the third is returned and entry goes off. The end must
    // be tested first, since it has no next element.
    if (it == ListaZdarzen.end() || std::next(it) == ListaZdarzen.end())
        WprowadzZdarzenieEnabled(false);
    return it == ListaZdarzen.end() ? nullptr : it->get();
}

// False leaves BiezaceZdarzenie null or at the rejected event. An accepted event is not marked
// settled here, so until something else does that, the next call finds it again.
bool TTablicaZdarzen::ZdarzenieDoSystemu()
{
    BiezaceZdarzenie = ZnajdzZdarzenieNiez();
    if (!BiezaceZdarzenie || !ZdarzenieNieOdrzucone())
        return false;
    if (const auto& reakcje = PowiazaniaTablicyZdarzen().TworzenieListyWariantowH)
        reakcje();
    return true;
}

// Types are matched against resource texts, so an event must carry exactly the same text; one that
// matches neither is rejected.
bool TTablicaZdarzen::ZdarzenieNieOdrzucone()
{
    TZdarzenie* E = BiezaceZdarzenie;
    if (!E)
        return false;
    bool przyjete = false;
    if (E->TypZaklocenia == ResStr("Operation dist.")) {
        // Without a displayed schedule there is no field to interrupt.
        const THistoriaRS* historia = HistoriaRS();
        const THarm_RS* D = historia ? historia->WyswietlanyHarmonogram : nullptr;
        // The disturbance of an operation counts only if the displayed schedule has a field for
        // that workstation, order, process and operation at the time it occurs.
        przyjete = D && HPole(*D, E->IdHStanowiska, E->IdHZlecenia, E->IdHProcesu, E->IdOperacji,
                              E->CzasWystapienia);
    }
    if (E->TypZaklocenia == ResStr("Machine Breakdown"))
        przyjete = true;
    if (!przyjete) {
        // Marking the rejected event settled lets the next search pass over it. The message counts
        // from 1, so position 0 is shown as number 1.
        E->Zalatwione = true;
        ShowMessage(QStringLiteral("zdarzenie nr ") + QString::number(PozycjaZdarzenia(E) + 1) +
                    QStringLiteral(" nie zostało uwzględnione"));
    }
    return przyjete;
}

// A line of dots opens and closes the text, so two events give four lines, and an empty list gives
// three with its notice.
QStringList TTablicaZdarzen::ListaZdarzenDoMemo() const
{
    QStringList linie{QStringLiteral("...")};
    if (ListaZdarzen.empty())
        linie << QStringLiteral("There are no Events!");
    for (const auto& E : ListaZdarzen)
        linie << QStringLiteral(" TZ:") + E->TypZaklocenia + QStringLiteral(" HZ:") + E->IdZakl +
                     QStringLiteral(" HS:") + E->IdHStanowiska + QStringLiteral(" HZ:") + E->IdHZlecenia +
                     QStringLiteral(" HP:") + E->IdHProcesu + QStringLiteral(" tB:") +
                     QString::number(E->CzasWystapienia) + QStringLiteral(" tF:") +
                     QString::number(E->PrzewCzasTrwZakl) + QStringLiteral(" zal:") +
                     (E->Zalatwione ? QStringLiteral("-1") : QStringLiteral("0"));
    linie << QStringLiteral("...");
    return linie;
}

// Both forms of the time are set before the display hook runs, so it sees them agree. Without O_S
// the date is a default one.
void TTablicaZdarzen::SetCzas(int32_t v)
{
    czas_ = v;
    czas_dt = O_S ? O_S->IncJednostkeCzasu(O_S->CzasZero(), v) : TDateTime();
    PokazCzas();
}

void TTablicaZdarzen::SetCzasDT(TDateTime d)
{
    czas_dt = d;
    // A date far from time zero would not fit: it stops at the largest time.
    const double jednostek = O_S ? O_S->JednostekCzasuBetween(O_S->CzasZero(), d) : 0.0;
    // The cast drops any fraction, so 7.9 units become 7 while czas_dt keeps the full date.
    czas_ = static_cast<int32_t>(std::min(jednostek, static_cast<double>(std::numeric_limits<int32_t>::max())));
    PokazCzas();
}

QString TTablicaZdarzen::OpisCzasu() const
{
    return QStringLiteral("(") + QString::number(czas_) + QStringLiteral(") ") + DateTimeToStr(czas_dt);
}

void TTablicaZdarzen::PokazCzas() const
{
    if (const auto& pokaz = PowiazaniaTablicyZdarzen().PokazCzas)
        pokaz(*this);
}

// Compares addresses, not contents, and gives -1 for an event that is not in the list.
int32_t TTablicaZdarzen::PozycjaZdarzenia(const TZdarzenie* E) const
{
    const auto it = std::find_if(ListaZdarzen.begin(), ListaZdarzen.end(),
                                 [E](const auto& z) { return z.get() == E; });
    return it == ListaZdarzen.end() ? -1 : static_cast<int32_t>(it - ListaZdarzen.begin());
}

// The two forms of the time are separate entries here, though SetCzas and SetCzasDT set them
// together.
TOpisKlasy TTablicaZdarzen::OpisKlasy()
{
    return TBudowaOpisuKlasy<TTablicaZdarzen>("TTablicaZdarzen", "", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TTablicaZdarzen, LiczbaInstancjiZaklocen))
        .Pole(ZORV_POLE_KLASY(TTablicaZdarzen, Ofset))
        .Pole(ZORV_POLE_KLASY(TTablicaZdarzen, ListaTypowZaklocen))
        .Pole(ZORV_POLE_KLASY(TTablicaZdarzen, ListaZdarzen))
        .Pole(ZORV_POLE_KLASY(TTablicaZdarzen, WprowadzanieZdarzeniaDoSystemu))
        .Pole(ZORV_POLE_KLASY(TTablicaZdarzen, czas_))
        .Pole(ZORV_POLE_KLASY(TTablicaZdarzen, czas_dt))
        .Create(0)
        .Opis();
}

// Zalatwione and KodReakcji are described too, though the constructor takes neither from the grid.
TOpisKlasy TZdarzenie::OpisKlasy()
{
    return TBudowaOpisuKlasy<TZdarzenie>("TZdarzenie", "", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TZdarzenie, CzasWystapienia))
        .Pole(ZORV_POLE_KLASY(TZdarzenie, PrzewCzasTrwZakl))
        .Pole(ZORV_POLE_KLASY(TZdarzenie, Zalatwione))
        .Pole(ZORV_POLE_KLASY(TZdarzenie, TypZaklocenia))
        .Pole(ZORV_POLE_KLASY(TZdarzenie, Opis))
        .Pole(ZORV_POLE_KLASY(TZdarzenie, IdZakl))
        .Pole(ZORV_POLE_KLASY(TZdarzenie, IdHStanowiska))
        .Pole(ZORV_POLE_KLASY(TZdarzenie, IdHZlecenia))
        .Pole(ZORV_POLE_KLASY(TZdarzenie, IdHProcesu))
        .Pole(ZORV_POLE_KLASY(TZdarzenie, IdOperacji))
        .Pole(ZORV_POLE_KLASY(TZdarzenie, KodReakcji))
        .Create(2)
        .Opis();
}
