/*
 * Creates a competence group with its own number, colour and name, copies its descriptive fields,
 * and searches, prunes and prints the list of links to its workers. The links are held as bare
 * pointers, so the code here takes them out of the list but does not free them. Both field tables
 * describe the same scalar fields, and OpisKlasy adds the superior workstation and the links.
 */
#include "model/tgrupakompetencji.h"

#include <algorithm>

#include "model/numeracjaseryjna.h"
#include "model/polamodelu.h"
#include "model/procedury.h"
#include "model/tpracownik.h"
#include "platform/resourcestrings.h"

TGrupaKompetencji::TGrupaKompetencji(const TListaGrupKompetencji& ListaGrupKompetencji)
{
    Nazwa = ResStr("Gr. Kompetencji");
    KolorNaGancie = ColorFromRgbText(RandomColourText());
    NadajIdentyfikator(*this, QStringLiteral("GrPr"), NowyNrInstancji(ListaGrupKompetencji));
}

void TGrupaKompetencji::KopiujZ(const TGrupaKompetencji& wgp)
{
    // The identifier and instance number stay the target's own, and so does its member list,
    // because the links in it belong to workers.
    Nazwa = wgp.Nazwa;
    Kod = wgp.Kod;
    KolorNaGancie = wgp.KolorNaGancie;
    Id_zewnetrzny = wgp.Id_zewnetrzny;
    Komentarz = wgp.Komentarz;
}

int32_t TGrupaKompetencji::PozycjaZasobuNaLiscie(const TPracownik* wp) const
{
    // Workers are compared by address, not by Id, and the position counts from 0.
    for (std::size_t i = 0; i < ListaKompetencji.size(); ++i)
        if (ListaKompetencji[i]->wPracownika == wp)
            return static_cast<int32_t>(i);
    return -1;
}

void TGrupaKompetencji::WyrejestrujKompetencje(const TKompetencja* wk)
{
    std::erase(ListaKompetencji, wk);
}

QString TGrupaKompetencji::Opis() const
{
    QString s = Id + QStringLiteral(", Nazwa: ") + Nazwa + QStringLiteral(", Kod: ") + Kod;
    for (const TKompetencja* k : ListaKompetencji) {
        // A link may have no worker; its line is still written, with an empty Id and name.
        const TPracownik* wp = k->wPracownika;
        s += QStringLiteral("\r\n        Id: ") + (wp ? wp->Id : QString()) + QStringLiteral(", Nazwa: ")
            + (wp ? wp->Nazwa : QString()) + QStringLiteral(", ") + Nazwa + u'(' + k->Opis() + QStringLiteral("), ");
    }
    return s;
}

#define POLE(field) ZORV_POLE_MODELU(TGrupaKompetencji, TGrupaKompetencji, field)

const TFieldTable<TGrupaKompetencji>& TGrupaKompetencji::Pola()
{
    static const TFieldTable<TGrupaKompetencji> pola = TabelaPolModelu<TGrupaKompetencji>({
        POLE(IdentyfikatorKompetencji),
        POLE(Kod),
        POLE(Id_zewnetrzny),
        POLE(Zalezna),
        ZORV_POLE_KOLORU(TGrupaKompetencji, TGrupaKompetencji, KolorNaGancie),
    });
    return pola;
}
#undef POLE

TOpisKlasy TGrupaKompetencji::OpisKlasy()
{
    // The constructor needs a list of groups, so the description gets a function that makes an
    // object against an empty one.
    return TBudowaOpisuKlasy<TGrupaKompetencji, TBazowa>("TGrupaKompetencji", "TBazowa", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TGrupaKompetencji, IdentyfikatorKompetencji))
        .Pole(ZORV_POLE_KLASY(TGrupaKompetencji, Kod))
        .Pole(ZORV_POLE_KLASY(TGrupaKompetencji, Id_zewnetrzny))
        .Pole(ZORV_POLE_KLASY(TGrupaKompetencji, Zalezna))
        .Pole(ZORV_POLE_KLASY(TGrupaKompetencji, ZasobNadrzedny))
        .Pole(ZORV_POLE_KLASY(TGrupaKompetencji, ListaKompetencji))
        .Pole(ZORV_POLE_KLASY(TGrupaKompetencji, KolorNaGancie), OpisTypuKoloru())
        .Create(1)
        .Wzor([] { return static_cast<void*>(new TGrupaKompetencji(TListaGrupKompetencji())); })
        .Opis();
}
