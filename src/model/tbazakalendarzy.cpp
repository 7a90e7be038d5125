/*
 * Owns the calendars in an ordered list and adds, copies, detaches, finds and moves them.
 * UsunKalendarz does not destroy a calendar but moves it to odlaczone_, where it lives until
 * Czyszczenie, so pointers to it stay usable. It also refuses to take the last calendar, because
 * KalendarzById falls back on the first one. TworzenieListyPrzerw has each calendar rebuild its
 * week and then its period lists. Pola and OpisKlasy describe the class's members to other code.
 */
#include "model/tbazakalendarzy.h"

#include <algorithm>

#include "app/obslugaT.h"
#include "model/numeracjaseryjna.h"
#include "model/odswiezaniewidokow.h"
#include "model/polamodelu.h"
#include "model/procedury.h"
#include "platform/dialogservice.h"
#include "platform/pump.h"
#include "platform/resourcestrings.h"

namespace {

// Frees the calendars last to first.
void ZwolnijOdKonca(TListaKalendarzy& lista)
{
    // Popping one by one fixes the order; a single clear() need not go from last to first.
    while (!lista.empty())
        lista.pop_back();
}

} // namespace

TBazaKalendarzy::TBazaKalendarzy() = default;

TBazaKalendarzy::~TBazaKalendarzy()
{
    Czyszczenie();
}

void TBazaKalendarzy::Czyszczenie()
{
    ZwolnijOdKonca(ListaKalendarzy);
    ZwolnijOdKonca(odlaczone_);
}

TKalendarz* TBazaKalendarzy::DodajKalendarz(const TKalendarz* wk0)
{
    // Taken before the new calendar joins the list, so it does not count itself.
    const int32_t nr = NowyNrInstancji(ListaKalendarzy);
    auto nowy = std::make_unique<TKalendarz>();
    // Kept because nowy gives up its pointer when it is moved into the list.
    TKalendarz* kalendarz = nowy.get();
    NadajIdentyfikator(*kalendarz, QStringLiteral("K"), nr);
    if (wk0 == nullptr) {
        kalendarz->Nazwa = ResStr("Kalendarz_") + QString::number(nr) + QStringLiteral(" - ")
                           + ResStr("Zasób zawsze dostępny");
        kalendarz->Kod = ResStr("Kod") + QString::number(nr);
        kalendarz->Komentarz = ResStr("Ogólny");
        ListaKalendarzy.push_back(std::move(nowy));
        return kalendarz;
    }
    kalendarz->KopiujZ(*wk0);
    // A copy goes right after its pattern: copying the second of three makes the copy third. A
    // pattern that is not in the list, such as a detached one, sends the copy to the end.
    const auto wzor = std::find_if(ListaKalendarzy.begin(), ListaKalendarzy.end(),
                                   [wk0](const auto& k) { return k.get() == wk0; });
    if (wzor == ListaKalendarzy.end())
        ListaKalendarzy.push_back(std::move(nowy));
    else
        ListaKalendarzy.insert(wzor + 1, std::move(nowy));
    return kalendarz;
}

void TBazaKalendarzy::UsunKalendarz(TKalendarz* wk0)
{
    if (ListaKalendarzy.size() <= 1)
        return;
    const auto it = std::find_if(ListaKalendarzy.begin(), ListaKalendarzy.end(),
                                 [wk0](const auto& k) { return k.get() == wk0; });
    if (it == ListaKalendarzy.end())
        return;
    // The pointer is moved out before its slot is erased; erasing first would destroy the
    // calendar.
    odlaczone_.push_back(std::move(*it));
    ListaKalendarzy.erase(it);
}

TKalendarz* TBazaKalendarzy::KalendarzById(const QString& IDentyfikator, bool NoNil, bool InfoShowMessage) const
{
    for (const auto& kalendarz : ListaKalendarzy) {
        if (kalendarz->Id == IDentyfikator)
            return kalendarz.get();
    }
    if (InfoShowMessage) {
        ShowMessage(ResStr("Nie ma kalendarza o podanym Id: ") + QStringLiteral("[") + IDentyfikator
                    + QStringLiteral("]! ") + ResStr(" Przyjęto kalendarz domyślny."));
    }
    // Even with NoNil an empty list gives null.
    if (NoNil && !ListaKalendarzy.empty())
        return ListaKalendarzy.front().get();
    return nullptr;
}

int32_t TBazaKalendarzy::PrzesunKalendarzNaLiscie(int32_t pozycja, bool wGore)
{
    const int32_t nowa = PrzesunGoraDolNaLiscie(wGore, ListaKalendarzy, pozycja);
    // The view is given a position counted from 1, and is refreshed even when nothing moved:
    // moving position 2 up gives nowa = 1 and passes 2.
    OdswiezWidok(TWidokModelu::Kalendarze, nowa + 1);
    return nowa;
}

bool TBazaKalendarzy::TworzenieListyPrzerw()
{
    // With calendars switched off only the negative periods are emptied; the positive lists stay
    // as they were.
    if (!O_S->UstawieniaINI.UseCalendars) {
        for (const auto& kalendarz : ListaKalendarzy)
            kalendarz->ListaOkresowNegatywnych.clear();
        return true;
    }
    // The first failure ends the loop: calendars before it keep their new lists, those after it
    // are not touched.
    for (const auto& kalendarz : ListaKalendarzy) {
        if (!kalendarz->TworzenieTygodniaRoboczegoZCyklicznych())
            return false;
        O_S->CoJestTerazWykonywane = QStringLiteral(" Baza Kalendarzy: Tworzenie Listy Okresow Negatywnych");
        // The loop is walking ListaKalendarzy during this call, so nothing run from here may add
        // or remove calendars.
        ProcessMessages();
        if (!kalendarz->TworzenieListyOkresowNegatywnych(LiczbaTygodni)
            || !kalendarz->TworzenieListyOkresowPozytywnych_Wydajnosci(LiczbaTygodni))
            return false;
    }
    return true;
}

TColor TBazaKalendarzy::KolorKalendarzaByPozycjaNaLiscie(int32_t Indeks) const
{
    // A position outside the list gives white instead of an error.
    if (Indeks < 0 || static_cast<std::size_t>(Indeks) >= ListaKalendarzy.size())
        return clWhite;
    return ListaKalendarzy[static_cast<std::size_t>(Indeks)]->KolorNaGancie;
}

bool TBazaKalendarzy::PorownajOkresy(const TOkres* wo0, const TOkres* wo1)
{
    // A null period equals nothing, not even another null.
    return wo0 != nullptr && wo1 != nullptr && wo0->PoczatekInt() == wo1->PoczatekInt()
           && wo0->KoniecInt() == wo1->KoniecInt();
}

bool TBazaKalendarzy::PorownajListyOkresowPozytywnych_Wydajnosci(const TKalendarz* wkal0, const TKalendarz* wkal1)
{
    // Unlike in PorownajOkresy, a missing calendar counts as equal.
    if (wkal0 == nullptr || wkal1 == nullptr)
        return true;
    const TListaOkresow& a = wkal0->ListaOkresowPozytywnych_Wydajnosci;
    const TListaOkresow& b = wkal1->ListaOkresowPozytywnych_Wydajnosci;
    // Lists of different lengths are unequal. Periods are paired by position and only their start
    // and end are compared, so the same periods in another order also differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return PorownajOkresy(x.get(), y.get()); });
}

const TFieldTable<TBazaKalendarzy>& TBazaKalendarzy::Pola()
{
    // The lambda builds the table once, with the six inherited fields ahead of the class's own
    // two.
    static const TFieldTable<TBazaKalendarzy> pola = [] {
        TFieldTable<TBazaKalendarzy> t = PolaTBazowa<TBazaKalendarzy>();
        t.push_back(Field<TBazaKalendarzy>("LiczbaTygodni", "TBazaKalendarzy", &TBazaKalendarzy::LiczbaTygodni));
        t.push_back(Field<TBazaKalendarzy>("koniec", "TBazaKalendarzy", &TBazaKalendarzy::koniec));
        return t;
    }();
    return pola;
}

TOpisKlasy TBazaKalendarzy::OpisKlasy()
{
    // Beyond the two fields of Pola this also describes the calendar list, and enters odlaczone_
    // through Pomocnicze instead of Pole.
    return TBudowaOpisuKlasy<TBazaKalendarzy, TBazowa>("TBazaKalendarzy", "TBazowa", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TBazaKalendarzy, LiczbaTygodni))
        .Pole(ZORV_POLE_KLASY(TBazaKalendarzy, koniec))
        .Pole(ZORV_POLE_KLASY(TBazaKalendarzy, ListaKalendarzy))
        .Pomocnicze(ZORV_POLE_KLASY(TBazaKalendarzy, odlaczone_))
        .Create(0)
        .Opis();
}
