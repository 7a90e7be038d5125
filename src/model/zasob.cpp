/*
 * Rebuilds a resource's breaks from the calendar and from its own periods. The path runs from
 * clearing the old breaks, through copying and merging periods into ListaOkresowNZbiorcza, to one
 * break record and, where a hook is set, one break field per merged period. The fields belong to
 * the production system and are only listed here, so both lists have to change together.
 */
#include "model/zasob.h"

#include <algorithm>

#include "app/obslugaT.h"
#include "model/numeracjaseryjna.h"
#include "model/tkalendarz.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/pump.h"

ZASOB::ZASOB()
{
    Komentarz.clear();
}

ZASOB::~ZASOB() = default;

void ZASOB::UsunPrzerwy(TSystemProdukcyjny& sp)
{
    // A sorted copy of the addresses lets the pass over the system's whole list test each field by
    // binary search instead of scanning this resource's list every time.
    std::vector<const THPole*> moje(ListaHPolP.begin(), ListaHPolP.end());
    std::sort(moje.begin(), moje.end());
    std::erase_if(sp.ListaHPolPZbiorcza, [&moje](const THPolePrzerwy& pole) {
        return std::binary_search(moje.begin(), moje.end(), pole.get());
    });
    // The erase above has freed these fields, so the list now holds stale addresses and must be
    // emptied before anyone reads it.
    ListaHPolP.clear();
    ListaPrzerw.clear();
}

void ZASOB::Przerwy_UsunWszystkie(TSystemProdukcyjny& sp)
{
    UsunPrzerwy(sp);
    // The counter belongs to the programme, not to this resource; without a programme there is
    // nothing to restart.
    if (TProgramProdukcji* pp = ProgramProdukcji())
        pp->LiczbaInstancjiPrzerw = 0;
}

TPrzerwa* ZASOB::Przerwy_Dodaj(TSystemProdukcyjny& sp, ZASOB* ws, int32_t TRozp, int32_t TTrwania,
                               const QString& Opis, const QString& Kolor)
{
    auto przerwa = std::make_shared<TPrzerwa>();
    // The record names ws as its resource, but the record and its field are listed under the
    // object the method is called on.
    przerwa->wStanowiska = ws;
    przerwa->t = TTrwania;
    przerwa->Opis = Opis;
    przerwa->KolorNaGancie = StringToColorDef(Kolor, clWhite);
    ListaPrzerw.push_back(przerwa);
    // With no hook set only the record is made, and neither field list grows.
    if (const TUtworzHPolePrzerwy& utworz = HakUtworzHPolePrzerwy()) {
        THPolePrzerwy pole = utworz(przerwa, TRozp, TTrwania);
        // The address is noted before the move, which hands the field to the production system.
        ListaHPolP.push_back(pole.get());
        sp.ListaHPolPZbiorcza.push_back(std::move(pole));
    }
    return przerwa.get();
}

void ZASOB::PrzebudujPrzerwy(TSystemProdukcyjny& sp, const TKalendarz* kalendarz)
{
    // Old breaks go first, otherwise the new ones would be added to them.
    Przerwy_UsunWszystkie(sp);
    ZbudujOkresyNZbiorcze(kalendarz);
    const QString kolor = ColorToString(kalendarz ? kalendarz->KolorNaGancie : clWhite);
    for (const auto& okres : ListaOkresowNZbiorcza) {
        const int32_t dlugosc = okres->KoniecInt() - okres->PoczatekInt();
        // A period from 480 to 510 becomes a break at 480 lasting 30; one of zero or negative
        // length gives none.
        if (dlugosc > 0)
            Przerwy_Dodaj(sp, this, okres->PoczatekInt(), dlugosc, okres->Nazwa, kolor);
    }
}

void ZASOB::UsunOkres(TListaOkresow& Lista, int32_t iTerminu)
{
    if (iTerminu < 0 || iTerminu >= static_cast<int32_t>(Lista.size()))
        return;
    Lista.erase(Lista.begin() + iTerminu);
}

TOkres* ZASOB::DodajOkres(const TOkres* wt0, TListaOkresow& DoListy)
{
    // The free number is looked up in the target list; callers that already know it use the
    // private overload.
    return DodajOkres(wt0, DoListy, NowyNrInstancji(DoListy));
}

TOkres* ZASOB::DodajOkres(const TOkres* wt0, TListaOkresow& DoListy, int32_t nr)
{
    auto okres = std::make_unique<TOkres>();
    NadajIdentyfikator(*okres, QStringLiteral("Prz"), nr);
    if (wt0) {
        okres->KopiujZ(*wt0);
        // The name is copied, but the Id is the new period's own, made from nr.
        okres->Nazwa = wt0->Nazwa;
    } else {
        okres->Pozytywny = false;
        okres->SetPoczatekInt(0);
        okres->SetKoniecInt(0);
        // With the setting "Przerwa" and number 3 the name is "Przerwa3"; without the settings
        // object it is just "3".
        const QString nazwaPrzerwy = O_S ? O_S->UstawieniaINI_wykresy.Edit_strPrzerwa : QString();
        okres->Nazwa = nazwaPrzerwy + QString::number(nr);
    }
    DoListy.push_back(std::move(okres));
    return DoListy.back().get();
}

void ZASOB::SumowanieOkresow(TListaOkresow& ListaOkr)
{
    TKalendarz::SumowanieOkresow(ListaOkr, QStringLiteral("/"));
}

void ZASOB::ZbudujOkresyNZbiorcze(const TKalendarz* kalendarz)
{
    ListaOkresowNZbiorcza.clear();
    if (O_S)
        O_S->CoJestTerazWykonywane = QStringLiteral("System Produkcyjny: Tworzenie Listy Przerw - ") + Nazwa;
    // Pending events are handled here, so the new status text can appear. A handler that runs now
    // finds the merged list already emptied.
    ProcessMessages();
    // The list starts empty, so the k-th copy takes number k: no search.
    int32_t nr = 0;
    // Calendar periods are copied whatever their length. Numbering runs on into the next loop:
    // after two calendar periods the first own one takes number 3.
    if (kalendarz)
        for (const auto& okres : kalendarz->ListaOkresowNegatywnych)
            DodajOkres(okres.get(), ListaOkresowNZbiorcza, ++nr);
    // Own periods that are empty or reversed, such as 100-100, are left out before merging.
    for (const auto& okres : ListaOkresowN)
        if (okres->PoczatekInt() < okres->KoniecInt())
            DodajOkres(okres.get(), ListaOkresowNZbiorcza, ++nr);
    if (!ListaOkresowNZbiorcza.empty())
        SumowanieOkresow(ListaOkresowNZbiorcza);
}

const TFieldTable<ZASOB>& ZASOB::Pola()
{
    // The scalar fields come from the PolaZASOB template, which descendants use for their own
    // tables, so a field added there reaches them too.
    static const TFieldTable<ZASOB> pola = TabelaPolModelu<ZASOB>(PolaZASOB<ZASOB>(), {});
    return pola;
}

TOpisKlasy ZASOB::OpisKlasy()
{
    return TBudowaOpisuKlasy<ZASOB, TBazowa>("ZASOB", "TBazowa", "dziedzina")
        .Pole(ZORV_POLE_KLASY(ZASOB, ListaOkresowN))
        .Pole(ZORV_POLE_KLASY(ZASOB, ListaOkresowNZbiorcza))
        .Pole(ZORV_POLE_KLASY(ZASOB, ListaPrzerw))
        .Pole(ZORV_POLE_KLASY(ZASOB, ListaHPolP))
        .Pole(ZORV_POLE_KLASY(ZASOB, ListaBC_Historia))
        .Pole(ZORV_POLE_KLASY(ZASOB, wZasoboPowiazanego))
        .Pole(ZORV_POLE_KLASY(ZASOB, Pojemnosc))
        .Pole(ZORV_POLE_KLASY(ZASOB, BuforCzasowyPrzed))
        .Pole(ZORV_POLE_KLASY(ZASOB, BuforCzasowyPo))
        .Pole(ZORV_POLE_KLASY(ZASOB, PojemnoscWsaduMin))
        .Pole(ZORV_POLE_KLASY(ZASOB, PojemnoscWsaduMax))
        .Create(0)
        .Opis();
}
