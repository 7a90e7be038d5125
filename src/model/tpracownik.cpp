/*
 * Manages a worker's identity and competence links. The worker owns the links through
 * ListaKompetencji, while each linked group keeps plain pointers to the same objects. Creating a
 * link and registering it in the group are therefore separate steps, and a registered link has to
 * leave its group before it is destroyed.
 */
#include "model/tpracownik.h"

#include "model/numeracjaseryjna.h"
#include "model/tgrupakompetencji.h"
#include "model/tkalendarz.h"
#include "model/usuwanieobiektow.h"
#include "platform/resourcestrings.h"

TPracownik::TPracownik(const TListaPracownikow& ListaPracownikow)
{
    Pojemnosc = 1;
    // The number depends on the list as it stands now, so append this worker before creating the
    // next one, or both get the same number.
    NadajIdentyfikator(*this, QStringLiteral("Pr"), NowyNrInstancji(ListaPracownikow));
}

void TPracownik::KopiujZ(const TPracownik& wp)
{
    Nazwa = wp.Nazwa;
    Kod = wp.Kod;
    Workcenter = wp.Workcenter;
    wKalendarza = wp.wKalendarza;
    Pojemnosc = wp.Pojemnosc;
    Komentarz = wp.Komentarz;
    BuforCzasowyPrzed = wp.BuforCzasowyPrzed;
    BuforCzasowyPo = wp.BuforCzasowyPo;
    for (const auto& wzor : wp.ListaKompetencji) {
        // Links are added to those already present, not put in their place. The 0 is provisional;
        // the source's value overwrites it below.
        TKompetencja* k = DodajKompetencje(this, wzor->wGrupyKompetencji, 0);
        k->tWlasny = wzor->tWlasny;
        k->tpzWlasny = wzor->tpzWlasny;
        k->LiczbaLubPriorytetMin = wzor->LiczbaLubPriorytetMin;
        k->LiczbaLubPriorytetMax = wzor->LiczbaLubPriorytetMax;
        k->LiczbaLubPriorytet = wzor->LiczbaLubPriorytet;
        k->ZamianaZasobow = wzor->ZamianaZasobow;
        k->ZamianaZasobowWGrupieOperacjiZlecenia = wzor->ZamianaZasobowWGrupieOperacjiZlecenia;
        // DodajKompetencje leaves the group untouched, so the registration happens here; a link
        // without a group is still copied.
        if (k->wGrupyKompetencji)
            k->wGrupyKompetencji->ListaKompetencji.push_back(k);
    }
}

TKompetencja* TPracownik::DodajKompetencje(TPracownik* wPr, TGrupaKompetencji* wgk, int32_t LiczbaLubPrior)
{
    return TKompetencja::Dodaj(ListaKompetencji, wPr, wgk, LiczbaLubPrior);
}

int32_t TPracownik::MaKompetencje(const TGrupaKompetencji* wgk) const
{
    // Links to wgk valued -1, 3 and 5 give 3, while -1 and -2 give -2. A result of -1 can mean
    // either no link or a last link holding -1.
    int32_t wynik = -1;
    for (const auto& k : ListaKompetencji) {
        if (k->wGrupyKompetencji != wgk)
            continue;
        wynik = k->LiczbaLubPriorytet;
        if (wynik >= 0)
            break;
    }
    return wynik;
}

TKompetencja* TPracownik::KompetencjaByWGrupyKompetencji(const TGrupaKompetencji* wgk) const
{
    for (const auto& k : ListaKompetencji)
        if (k->wGrupyKompetencji == wgk)
            return k.get();
    return nullptr;
}

void TPracownik::UsunWszystkieKompetencje()
{
    // With nothing to destroy, the notice of a coming deletion is not sent either.
    if (ListaKompetencji.empty())
        return;
    PrzedUsunieciemObiektuModelu();
    // Groups must drop their pointers while the links still exist; clearing the list first would
    // leave them pointing at freed objects.
    for (const auto& k : ListaKompetencji)
        if (k->wGrupyKompetencji)
            k->wGrupyKompetencji->WyrejestrujKompetencje(k.get());
    ListaKompetencji.clear();
}

void TPracownik::UsunKompetencjeDoGrupy(const TGrupaKompetencji* wgk)
{
    // wgk is compared by address and not dereferenced, so null removes the links that have no
    // group.
    std::erase_if(ListaKompetencji, [wgk](const auto& k) { return k->wGrupyKompetencji == wgk; });
}

void TPracownik::WypiszLosowo(int32_t i)
{
    // Position 0 gives "PR1" and "WCR1"; values already filled in are kept.
    const QString n = QString::number(i + 1);
    if (Nazwa.isEmpty())
        Nazwa = ResStr("Pracownik ") + n;
    if (Kod.isEmpty())
        Kod = QStringLiteral("PR") + n;
    if (Workcenter.isEmpty())
        Workcenter = QStringLiteral("WCR") + n;
}

// A worker without links yields an empty text, even when its name and code are set.
QString TPracownik::Opis() const
{
    if (ListaKompetencji.empty())
        return QString();
    return QStringLiteral("Pr:") + QString::number(NrInstancji) + QStringLiteral(", Id: ") + Id
        + QStringLiteral(", Nazwa: ") + Nazwa + QStringLiteral(", Kod: ") + Kod + QStringLiteral(", Symbol: ") + Symbol
        + QStringLiteral(", kompetencje: (...)") + QStringLiteral(", Kalendarz: ")
        + (wKalendarza ? wKalendarza->Nazwa : QString());
}

#define POLE(field) ZORV_POLE_MODELU(TPracownik, TPracownik, field)

const TFieldTable<TPracownik>& TPracownik::Pola()
{
    static const TFieldTable<TPracownik> pola = TabelaPolModelu<TPracownik>(PolaZASOB<TPracownik>(), {
        POLE(Kod),
        POLE(Workcenter),
    });
    return pola;
}
#undef POLE

void TPracownik::SumowanieKalendarzaZPrzerwami(TSystemProdukcyjny& sp)
{
    PrzebudujPrzerwy(sp, wKalendarza);
}

TOpisKlasy TPracownik::OpisKlasy()
{
    // The constructor needs a list to number against, and an empty temporary is enough because the
    // reference is not kept.
    return TBudowaOpisuKlasy<TPracownik, ZASOB>("TPracownik", "ZASOB", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TPracownik, Kod))
        .Pole(ZORV_POLE_KLASY(TPracownik, Workcenter))
        .Pole(ZORV_POLE_KLASY(TPracownik, ListaKompetencji))
        .Pole(ZORV_POLE_KLASY(TPracownik, wKalendarza))
        .Create(1)
        .Wzor([] { return static_cast<void*>(new TPracownik(TListaPracownikow())); })
        .Opis();
}
