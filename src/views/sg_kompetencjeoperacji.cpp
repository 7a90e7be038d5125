/*
 * Fills the staff grid with one row per competence group of the system and turns those rows back
 * into the operation's requirements. Both directions use the same column table, built anew for
 * each call, whose cells work on a pair of a group and an optional requirement. Reading first
 * builds a temporary list, compares it with what the operation holds and replaces the real list
 * only when they differ. Rows are matched to groups by position alone, so the grid must have been
 * filled from the same order of groups before it is read.
 */
#include "views/sg_kompetencjeoperacji.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "app/stringgridroutines.h"
#include "views/kolumnysg.h"
#include "model/tgrupakompetencji.h"
#include "model/toperacjatech.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "model/usuwanieobiektow.h"
#include "platform/resourcestrings.h"

namespace {

// The first seven columns end at "Czas prop."; the test mode adds the five from "Korekta
// rozpoczęcia" on. Both numbers follow the order of the table in KolumnyWymagan and must be
// changed with it.
constexpr int32_t kKolumny = 7;
constexpr int32_t kKolumnyTestowe = 12;

// A row of the staff grid: a group of the system and what the operation
// requires of it (nothing when it requires nothing).
struct TWierszWymagania {
    // Neither pointer owns its object. The group must be set for every row, while a null
    // requirement is allowed only for showing.
    const TGrupaKompetencji* grupa = nullptr;
    TKompetencja* wymaganie = nullptr;
};

// A requirement's column in its group's row; empty without a requirement.
TKolumnaSG<TWierszWymagania> Wymagania(const TKolumnaSG<TKompetencja>& k)
{
    TKolumnaSG<TWierszWymagania> w;
    w.Naglowek = k.Naglowek;
    // The functions are captured by value, because the column passed in is usually a temporary
    // that is gone when the cell is drawn.
    w.Pokaz = [p = k.Pokaz](const TWierszWymagania& r) { return r.wymaganie ? p(*r.wymaganie) : QString(); };
    // A column without a reader must stay without one: a wrapper around an empty function would
    // look readable and throw when called. The wrapped reader does not test the requirement, so a
    // row may be read only with one in place.
    if (k.Czytaj)
        w.Czytaj = [c = k.Czytaj](TWierszWymagania& r, const QString& t) { c(*r.wymaganie, t); };
    return w;
}

// Without the application settings the answer is false, which gives the short set of columns.
bool TrybTestowy()
{
    return O_S && O_S->TrybTestowy;
}

// The group name is shown only: nothing in the row guards or rewrites it.
TKolumnySG<TWierszWymagania> KolumnyWymagan()
{
    using K = TKompetencja;
    using W = TWierszWymagania;
    return TKolumnySG<W>(
        {
            {ResStr("Id"), [](const W& w) { return w.grupa->Id; }, {}},
            {ResStr("Nazwa grupy"), [](const W& w) { return w.grupa->Nazwa; }, {}},
            Wymagania(KolumnaLiczby<K>(ResStr("min. zasobów"), &K::LiczbaLubPriorytetMin, 0)),
            Wymagania(KolumnaLiczby<K>(ResStr("maks. zasobów"), &K::LiczbaLubPriorytetMax, 0)),
            Wymagania(KolumnaLiczby<K>(ResStr("Inny czas trwania (-1 bez zmian)"), &K::tWlasny, -1)),
            Wymagania(KolumnaLogiczna<K>(ResStr("Zamienność zasobów"), &K::ZamianaZasobow, false)),
            Wymagania(KolumnaLogiczna<K>(ResStr("Czas prop."), &K::WydajnoscAuto, false)),
            Wymagania(KolumnaLiczby<K>(ResStr("Korekta rozpoczęcia"), &K::korektaRozpoczecia, 0)),
            Wymagania(KolumnaLiczby<K>(ResStr("Inny tpz (-1 bez zmian)"), &K::tpzWlasny, -1)),
            {ResStr("Zależna"),
             [](const W& w) { return w.wymaganie ? YesNoText(w.grupa->Zalezna).toLower() : QString(); }, {}},
            Wymagania({ResStr("Identyfikator Kompetencji"), [](const K& k) { return k.IdentyfikatorKompetencji; }, {}}),
            Wymagania(KolumnaLogiczna<K>(ResStr("ZamianaZas w Zlec."), &K::ZamianaZasobowWGrupieOperacjiZlecenia,
                                         false)),
        },
        TrybTestowy() ? kKolumnyTestowe : kKolumny);
}

using TWymagania = std::vector<std::unique_ptr<TKompetencja>>;

// The requirements the rows ask for, in the order of the groups; the
// columns out of view keep the defaults of a new requirement.
TWymagania WymaganiaZeSG(const TSystemProdukcyjny& sp, const TStringGrid& sg)
{
    const auto kolumny = KolumnyWymagan();
    TWymagania wymagania;
    const auto& grupy = sp.ListaGrupKompetencji;
    // Row 0 holds the headings, so group i is read from row i + 1, and the loop ends at whichever
    // is shorter, the group list or the grid.
    for (int32_t i = 0; i < static_cast<int32_t>(grupy.size()) && i + 1 < sg.RowCount(); ++i) {
        auto k = std::make_unique<TKompetencja>();
        k->wGrupyKompetencji = grupy[static_cast<std::size_t>(i)].get();
        TWierszWymagania wiersz{k->wGrupyKompetencji, k.get()};
        kolumny.ZeSG(wiersz, sg, i + 1);
        // A minimum of 0 or less means that the group is not required; the temporary object is
        // dropped with whatever else its row says. With a minimum of 2 and a maximum of 0, the
        // requirement is kept and its maximum becomes 2.
        if (k->LiczbaLubPriorytetMin <= 0)
            continue;
        k->LiczbaLubPriorytetMax = std::max(k->LiczbaLubPriorytetMax, k->LiczbaLubPriorytetMin);
        wymagania.push_back(std::move(k));
    }
    return wymagania;
}

// Whether the existing requirement is what DodajKompetencje would make of
// the one read.
bool TakieSamo(const TKompetencja& jest, const TKompetencja& ma)
{
    // A requirement tied to a worker never matches, since the rows can express groups only.
    return !jest.wPracownika && jest.wGrupyKompetencji == ma.wGrupyKompetencji
           && jest.LiczbaLubPriorytet == ma.LiczbaLubPriorytetMin
           && jest.LiczbaLubPriorytetMin == ma.LiczbaLubPriorytetMin
           && jest.LiczbaLubPriorytetMax == ma.LiczbaLubPriorytetMax && jest.tWlasny == ma.tWlasny
           && jest.tpzWlasny == ma.tpzWlasny && jest.korektaRozpoczecia == ma.korektaRozpoczecia
           && jest.ZamianaZasobow == ma.ZamianaZasobow && jest.WydajnoscAuto == ma.WydajnoscAuto
           && jest.ZamianaZasobowWGrupieOperacjiZlecenia == ma.ZamianaZasobowWGrupieOperacjiZlecenia;
}

// Lists of different length are unequal, and so are equal requirements in another order, because
// those read from the grid follow the order of the groups.
bool TeSame(const TOperacjaTech& op, const TWymagania& wymagania)
{
    return std::equal(op.ListaKompetencji.begin(), op.ListaKompetencji.end(), wymagania.begin(), wymagania.end(),
                      [](const auto& a, const auto& b) { return TakieSamo(*a, *b); });
}

} // namespace

int32_t KompetencjeDoSG(const TOperacjaTech& op)
{
    TStanForm_k1* okno = Okno<TStanForm_k1>();
    if (!okno)
        return 0;
    TStringGrid& sg = okno->SG_OperationsStaff;
    ClearGridFrom(sg, 0, 0);
    const TSystemProdukcyjny* sp = SystemProdukcyjny();
    if (!sp || sp->ListaGrupKompetencji.empty()) {
        sg.SetColCount(2);
        sg.SetRowCount(2);
        return 0;
    }
    const auto& grupy = sp->ListaGrupKompetencji;
    const auto kolumny = KolumnyWymagan();
    kolumny.NaglowkiDoSG(sg);
    sg.SetRowCount(static_cast<int32_t>(grupy.size()) + 1);
    // The first pass draws all groups without a requirement, the second draws over the rows of
    // those that have one. A requirement whose group is not in the system has no row and is
    // skipped; of two for the same group the later one shows.
    for (std::size_t i = 0; i < grupy.size(); ++i)
        kolumny.DoSG({grupy[i].get(), nullptr}, sg, static_cast<int32_t>(i) + 1);
    for (const auto& k : op.ListaKompetencji) {
        const auto it = std::find_if(grupy.begin(), grupy.end(),
                                     [&](const auto& g) { return g.get() == k->wGrupyKompetencji; });
        if (it != grupy.end())
            kolumny.DoSG({it->get(), k.get()}, sg, static_cast<int32_t>(it - grupy.begin()) + 1);
    }
    AutoFitGridColumns(sg);
    return 0;
}

int32_t KompetencjeZeSG(TOperacjaTech& op)
{
    TStanForm_k1* okno = Okno<TStanForm_k1>();
    const TSystemProdukcyjny* sp = SystemProdukcyjny();
    if (!okno || !sp)
        return 0;
    // These objects only carry values: the operation gets its own through DodajKompetencje, and
    // these are freed on return.
    const TWymagania wymagania = WymaganiaZeSG(*sp, okno->SG_OperationsStaff);
    // Requirements are freed only when the rows change them: schedules may
    // refer to them, and freeing empties the schedules.
    if (TeSame(op, wymagania))
        return 0;
    // The notice has to come before the list is cleared, while the objects still exist. An empty
    // list frees nothing and needs no notice.
    if (!op.ListaKompetencji.empty())
        PrzedUsunieciemObiektuModelu();
    op.ListaKompetencji.clear();
    for (const auto& k : wymagania) {
        TKompetencja* nowa = op.DodajKompetencje(nullptr, k->wGrupyKompetencji, k->LiczbaLubPriorytetMin,
                                                 k->LiczbaLubPriorytetMax, k->tWlasny, k->tpzWlasny,
                                                 k->korektaRozpoczecia);
        // The three switches are not among the arguments of DodajKompetencje. Left out here, they
        // would differ from the rows and the next reading could replace the list again.
        nowa->ZamianaZasobow = k->ZamianaZasobow;
        nowa->WydajnoscAuto = k->WydajnoscAuto;
        nowa->ZamianaZasobowWGrupieOperacjiZlecenia = k->ZamianaZasobowWGrupieOperacjiZlecenia;
    }
    return 0;
}

bool PokazWymaganeKompetencjeOperacji(TProgramProdukcji& pp, int32_t IndexOperacji, int32_t IndexProcesu)
{
    const auto& procesy = pp.ListaProcesowT;
    // The indexes are tested for negative values before the casts to an unsigned size. A selected
    // heading row reaches this as operation -1 and leaves the grid as it is.
    if (IndexProcesu < 0 || IndexOperacji < 0 || IndexProcesu >= static_cast<int32_t>(procesy.size()))
        return true;
    const auto& operacje = procesy[static_cast<std::size_t>(IndexProcesu)]->ListaOperacjiTechnol;
    if (IndexOperacji < static_cast<int32_t>(operacje.size()))
        KompetencjeDoSG(*operacje[static_cast<std::size_t>(IndexOperacji)]);
    return true;
}
