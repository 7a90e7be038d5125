/*
 * Keeps a square matrix of changeover values between groups: every group owns the relations that
 * lead into it, one from each group including itself. DodajGrupeTpz extends the matrix by a row
 * and a column, and UsunGrupe takes both out again and renumbers what is left. Relations point at
 * groups by address, so a group's incoming and outgoing relations must go together with it.
 */
#include "model/tmacierztpz.h"

#include <algorithm>

#include "model/polamodelu.h"

namespace {

// Starting values: 1 for a relation into the new group, its relation to itself included, and 3 for
// one leading from it to an older group.
constexpr int32_t TpzDoNowejGrupy = 1;
constexpr int32_t TpzZNowejGrupy = 3;

QString IdRelacji(int32_t nrPartnera)
{
    return QStringLiteral("RTpz") + QString::number(nrPartnera);
}

} // namespace

TMacierzTpz::TMacierzTpz(const QString& n)
{
    Id = n;
    Nazwa = n;
}

void TMacierzTpz::UtworzGrupy(int32_t rozmiar)
{
    // Groups are appended to those already present; a size of zero or less adds none.
    for (int32_t i = 0; i < rozmiar; ++i)
        DodajGrupeTpz();
}

void TMacierzTpz::DodajRelacje(TGrupaTpz& Do, TGrupaTpz& Z, int32_t Tpz, int32_t nrPartnera)
{
    auto r = std::make_unique<TRelacjaTpz>();
    r->wGrupyZ = &Z;
    r->wGrupyDo = &Do;
    r->Tpz = Tpz;
    r->Id = IdRelacji(nrPartnera);
    Do.ListaRelacjiTpz.push_back(std::move(r));
}

TGrupaTpz* TMacierzTpz::DodajGrupeTpz()
{
    // The group goes into the list first, so the loop below also meets it and creates its relation
    // to itself.
    ListaGrupTpz.push_back(std::make_unique<TGrupaTpz>());
    TGrupaTpz& G = *ListaGrupTpz.back();
    const auto liczba = static_cast<int32_t>(ListaGrupTpz.size());
    G.Id = QStringLiteral("GTpz") + QString::number(liczba);
    G.indeksGrupy = liczba - 1;
    for (int32_t k = 0; k < liczba; ++k) {
        TGrupaTpz& X = *ListaGrupTpz[static_cast<std::size_t>(k)];
        // For a third group, k = 0 adds "RTpz1" in both directions, k = 1 adds "RTpz2" in both,
        // and k = 2 only its own "RTpz3". Relations in a list thus follow the order of their
        // source groups.
        DodajRelacje(G, X, TpzDoNowejGrupy, k + 1);
        if (&X != &G)
            DodajRelacje(X, G, TpzZNowejGrupy, k + 1);
    }
    return &G;
}

void TMacierzTpz::UsunGrupe(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(ListaGrupTpz.size()))
        return;
    const TGrupaTpz* G = ListaGrupTpz[static_cast<std::size_t>(index)].get();
    // The callback runs while the group and its relations are still intact, so it can look up and
    // detach its own references.
    if (PrzedUsunieciemGrupy)
        PrzedUsunieciemGrupy(G);
    for (const auto& P : ListaGrupTpz) {
        auto& relacje = P->ListaRelacjiTpz;
        const auto od = std::find_if(relacje.rbegin(), relacje.rend(), [G](const auto& r) { return r->wGrupyZ == G; });
        // A reverse iterator's base() lies one element past it, hence the step forward before
        // converting to the iterator erase needs.
        if (od != relacje.rend())
            relacje.erase(std::next(od).base());
    }
    // Destroys the group along with its own incoming relations; the loop above has already removed
    // those leading from it to others.
    ListaGrupTpz.erase(ListaGrupTpz.begin() + index);
    Ponumeruj();
}

int32_t TMacierzTpz::PozycjaGrupy(const TGrupaTpz* g) const
{
    for (std::size_t i = 0; i < ListaGrupTpz.size(); ++i)
        if (ListaGrupTpz[i].get() == g)
            return static_cast<int32_t>(i);
    return -1;
}

// Identifiers follow positions, as a matrix built in one go numbers them: a
// group is "GTpz" + position from 1, a relation "RTpz" + the position from 1
// of the earlier of its two groups. So a later DodajGrupeTpz never repeats
// an Id, and indeksGrupy keeps addressing the group's grid row.
void TMacierzTpz::Ponumeruj()
{
    for (std::size_t i = 0; i < ListaGrupTpz.size(); ++i) {
        TGrupaTpz& g = *ListaGrupTpz[i];
        g.indeksGrupy = static_cast<int32_t>(i);
        g.Id = QStringLiteral("GTpz") + QString::number(i + 1);
    }
    // Runs after the removal, since a relation to an absent group would get position -1 and the Id
    // "RTpz0". With the first of three groups gone, the relations between the other two change
    // from "RTpz2" to "RTpz1".
    for (const auto& g : ListaGrupTpz)
        for (const auto& r : g->ListaRelacjiTpz)
            r->Id = IdRelacji(std::min(PozycjaGrupy(r->wGrupyZ), PozycjaGrupy(r->wGrupyDo)) + 1);
}

const TFieldTable<TMacierzTpz>& TMacierzTpz::Pola()
{
    static const TFieldTable<TMacierzTpz> pola = TabelaPolModelu<TMacierzTpz>({});
    return pola;
}

TOpisKlasy TMacierzTpz::OpisKlasy()
{
    // The constructor requires a name, so the class description supplies its own factory, which
    // passes an empty one.
    return TBudowaOpisuKlasy<TMacierzTpz, TBazowa>("TMacierzTpz", "TBazowa", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TMacierzTpz, ListaGrupTpz))
        .Pomocnicze(ZORV_POLE_KLASY(TMacierzTpz, PrzedUsunieciemGrupy))
        .Create(1)
        .Wzor([] { return static_cast<void*>(new TMacierzTpz(QString())); })
        .Opis();
}
