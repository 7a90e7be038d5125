/*
 * Builds, describes and registers links between a worker and a competence group. A link made
 * through Dodaj is constructed first, then numbered against its target list, filled and handed to
 * that list, which owns it from then on. The worker, the group and the dependent resources are
 * held as plain pointers, so Opis has to cope with null ones. The two tables at the end differ on
 * purpose: Pola lists scalar and text fields, while OpisKlasy also registers the three reference
 * members.
 */
#include "model/tkompetencja.h"

#include "model/numeracjaseryjna.h"
#include "model/polamodelu.h"
#include "model/procedury.h"
#include "model/tgrupakompetencji.h"
#include "model/zasob.h"

TKompetencja::TKompetencja(const TListaGrupKompetencji* ListaGrupKompetencji)
{
    // Without a list the number is simply 1, which is what Dodaj gets from its default
    // construction before it renumbers the link.
    const int32_t nr = ListaGrupKompetencji ? NowyNrInstancji(*ListaGrupKompetencji) : 1;
    NadajIdentyfikator(*this, QStringLiteral("Kp"), nr);
}

TKompetencja* TKompetencja::Dodaj(std::vector<std::unique_ptr<TKompetencja>>& DoListy, TPracownik* wPr,
                                  TGrupaKompetencji* wgk, int32_t wartosc)
{
    auto k = std::make_unique<TKompetencja>();
    // The number is taken before the push_back, so the new link's own provisional number is not in
    // the list being consulted.
    NadajIdentyfikator(*k, QStringLiteral("Kp"), NowyNrInstancji(DoListy));
    k->wPracownika = wPr;
    k->wGrupyKompetencji = wgk;
    // One value fills all three fields, so wartosc 3 gives 3 with limits 3 to 3, replacing the
    // default limits 0 and 2.
    k->LiczbaLubPriorytet = wartosc;
    k->LiczbaLubPriorytetMin = wartosc;
    k->LiczbaLubPriorytetMax = wartosc;
    DoListy.push_back(std::move(k));
    // The list owns the object; the returned pointer survives growth of the vector, but not
    // removal of the link.
    return DoListy.back().get();
}

QString TKompetencja::Opis() const
{
    // A link without a group prints an empty group name. Own times are printed raw, so an unset
    // one shows as -1.
    QString s = Nazwa + QStringLiteral(" grupa: ") + (wGrupyKompetencji ? wGrupyKompetencji->Nazwa : QString())
        + QStringLiteral(", Liczba/Prior = ") + QString::number(LiczbaLubPriorytet)
        + QStringLiteral(", min = ") + QString::number(LiczbaLubPriorytetMin)
        + QStringLiteral(", max = ") + QString::number(LiczbaLubPriorytetMax)
        + QStringLiteral(", tWlasny = ") + QString::number(tWlasny)
        + QStringLiteral(", tpzWlasny = ") + QString::number(tpzWlasny)
        + QStringLiteral(", Zamiana zasobów: ") + YesNoText(ZamianaZasobow)
        + QStringLiteral(", czas proporcjonalny: ") + YesNoText(WydajnoscAuto);
    if (!ListaZasobowZaleznych.empty()) {
        // Every entry is followed by a comma and a space, the last one too: resources A and B give
        // "(2):A, B, ". A null entry counts in the number but prints an empty Id.
        s += QStringLiteral(", Zasoby zależne (") + QString::number(ListaZasobowZaleznych.size()) + QStringLiteral("):");
        for (const ZASOB* z : ListaZasobowZaleznych)
            s += (z ? z->Id : QString()) + QStringLiteral(", ");
    }
    return s;
}

#define POLE(field) ZORV_POLE_MODELU(TKompetencja, TKompetencja, field)

const TFieldTable<TKompetencja>& TKompetencja::Pola()
{
    // Built on the first call and shared by all later ones, so the returned reference stays valid.
    static const TFieldTable<TKompetencja> pola = TabelaPolModelu<TKompetencja>({
        POLE(IdentyfikatorKompetencji),
        POLE(LiczbaLubPriorytet),
        POLE(LiczbaLubPriorytetMax),
        POLE(LiczbaLubPriorytetMin),
        POLE(tWlasny),
        POLE(tpzWlasny),
        POLE(korektaRozpoczecia),
        POLE(IdGrupyZasobowOperacji),
        POLE(ZamianaZasobow),
        POLE(ZamianaZasobowWGrupieOperacjiZlecenia),
        POLE(WydajnoscAuto),
    });
    return pola;
}
#undef POLE

TOpisKlasy TKompetencja::OpisKlasy()
{
    return TBudowaOpisuKlasy<TKompetencja, TBazowa>("TKompetencja", "TBazowa", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TKompetencja, IdentyfikatorKompetencji))
        .Pole(ZORV_POLE_KLASY(TKompetencja, wPracownika))
        .Pole(ZORV_POLE_KLASY(TKompetencja, wGrupyKompetencji))
        .Pole(ZORV_POLE_KLASY(TKompetencja, ListaZasobowZaleznych))
        .Pole(ZORV_POLE_KLASY(TKompetencja, LiczbaLubPriorytet))
        .Pole(ZORV_POLE_KLASY(TKompetencja, LiczbaLubPriorytetMax))
        .Pole(ZORV_POLE_KLASY(TKompetencja, LiczbaLubPriorytetMin))
        .Pole(ZORV_POLE_KLASY(TKompetencja, tWlasny))
        .Pole(ZORV_POLE_KLASY(TKompetencja, tpzWlasny))
        .Pole(ZORV_POLE_KLASY(TKompetencja, korektaRozpoczecia))
        .Pole(ZORV_POLE_KLASY(TKompetencja, IdGrupyZasobowOperacji))
        .Pole(ZORV_POLE_KLASY(TKompetencja, ZamianaZasobow))
        .Pole(ZORV_POLE_KLASY(TKompetencja, ZamianaZasobowWGrupieOperacjiZlecenia))
        .Pole(ZORV_POLE_KLASY(TKompetencja, WydajnoscAuto))
        .Create(0)
        .Opis();
}
