// Processes, operations and the production system's cascades of the
// programme (declared in tprogramprodukcji.h).
#include <algorithm>

#include "model/procedury.h"
#include "model/tgrupakompetencji.h"
#include "model/tprogramprodukcji.h"
#include "model/usuwanieobiektow.h"
#include "platform/resourcestrings.h"

namespace {

// Moves the last item of the list to the position.
template <class Lista>
void OstatniNaPozycje(Lista& lista, std::size_t pozycja)
{
    // The guard also covers an empty list, so end() - 1 is only formed when an item exists. With
    // [a b c d] and position 1 the rotation gives [a d b c]: the last item lands at 1 and the
    // others keep their order.
    if (pozycja < lista.size())
        std::rotate(lista.begin() + static_cast<std::ptrdiff_t>(pozycja), lista.end() - 1, lista.end());
}

// Compares addresses, not contents. An object that is not in the list yields lista.size(), which
// callers must be ready to take as a position.
template <class Lista, class T>
std::size_t PozycjaObiektu(const Lista& lista, const T* obiekt)
{
    const auto it = std::find_if(lista.begin(), lista.end(), [obiekt](const auto& p) { return p.get() == obiekt; });
    return static_cast<std::size_t>(it - lista.begin());
}

} // namespace

TProcesTech* TProgramProdukcji::DodajProcesT(TProcesTech* wProcesuTdoSkopiowania, bool NadajCechy,
                                             bool NowaStruktura, bool NaKoniecListy, int32_t indeksPozycji)
{
    TProcesTech* s = wProcesuTdoSkopiowania;
    auto nowy = std::make_unique<TProcesTech>();
    TProcesTech* p = nowy.get();
    p->wPT_Odniesienia = s;
    // The counter advances on each call, even when NadajCechy is false and n goes unused, so a
    // number is not handed out twice by this method.
    const int32_t n = ++IndexOstatniegoProcesu;
    if (NadajCechy) {
        NadajIdentyfikator(*p, QStringLiteral("P"), n);
        if (s) {
            p->Symbol = s->Symbol;
            p->Nazwa = s->Nazwa;
            p->KolorNaGancie = s->KolorNaGancie;
        } else {
            p->Symbol = ResStr("Proc.") + QString::number(n);
            p->Nazwa = ResStr("Proces T. ") + QString::number(n);
            p->KolorNaGancie = ColorFromRgbText(RandomColourText());
        }
    }
    // indeksPozycji counts only for a process made without a pattern. A copy ignores it and goes
    // either to the end or directly behind its pattern.
    if (!s) {
        ListaProcesowT.push_back(std::move(nowy));
        if (!NaKoniecListy && indeksPozycji >= 0)
            OstatniNaPozycje(ListaProcesowT, static_cast<std::size_t>(indeksPozycji));
    } else {
        if (NowaStruktura)
            for (const auto& ot0 : s->ListaOperacjiTechnol)
                p->DodajOperacje(true)->KopiujZ(*ot0);
        else
            p->KopiowanieRownolegle(*s);
        // Taken before the push. For a pattern at position 1 the copy goes to 2. If the pattern is
        // not in a list of 3, the result is 4; after the push the size is 4 as well, so
        // OstatniNaPozycje leaves the copy at the end.
        const std::size_t zaWzorem = PozycjaObiektu(ListaProcesowT, s) + 1;
        ListaProcesowT.push_back(std::move(nowy));
        if (!NaKoniecListy)
            OstatniNaPozycje(ListaProcesowT, zaWzorem);
    }
    // This Id is the position from 1, so it can only be read once the process stands in its final
    // place: index 2 gives "3". The processes moved down by the insertion keep the Id they had.
    if (!NadajCechy)
        p->Id = QString::number(PozycjaObiektu(ListaProcesowT, p) + 1);
    return p;
}

TProcesTech* TProgramProdukcji::KopiujProcesTZProcesamiPodrzednymi(int32_t IndexProcesuT)
{
    if (IndexProcesuT < 0 || static_cast<std::size_t>(IndexProcesuT) >= ListaProcesowT.size())
        return nullptr;
    // The raw pointer survives the push inside DodajProcesT: a growing list moves the smart
    // pointers, not the processes they own.
    TProcesTech* wzor = ListaProcesowT[static_cast<std::size_t>(IndexProcesuT)].get();
    std::vector<TProcesTech*> utworzone;
    TProcesTech* kopia = DodajProcesT(wzor, true, true, true, -1);
    kopia->KopiowaneStruktury(*wzor, utworzone);
    return kopia;
}

void TProgramProdukcji::UsunZleceniaDlaProcesu(const TProcesTech* wpt)
{
    // Runs from the end, so an erase shifts only orders already visited. An order is matched
    // through its wProcesuZ alone; one without it stays.
    for (std::size_t i = ListaZlecenP.size(); i-- > 0;) {
        const TZlecenieProd& z = *ListaZlecenP[i];
        if (!z.wProcesuZ || z.wProcesuZ->wProcesuT != wpt)
            continue;
        // The order must still exist while its scheduling orders are removed, because z refers to
        // the object that the erase below frees.
        PrzedUsunieciemObiektuModelu();
        UsunZleceniaDoHarmZlecenia(&z);
        ListaZlecenP.erase(ListaZlecenP.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void TProgramProdukcji::UsunSladProcesuTZeSrukturProcesow(const TProcesTech* wpt0)
{
    // With one process or none there is no other process whose lists could name this one.
    if (ListaProcesowT.size() < 2)
        return;
    for (const auto& p : ListaProcesowT) {
        std::erase(p->ListaPoprzednikowProcesu, wpt0);
        std::erase(p->ListaNastepnikowProcesu, wpt0);
    }
}

TRelacjaOperacji* TProgramProdukcji::DodajRelacjeOperacji(const TRelacja& wr, TOperacjaTech* opp, TOperacjaTech* opn)
{
    auto r = std::make_unique<TRelacjaOperacji>();
    // Assigning through the base reference copies just the TRelacja fields, so wr may be a plain
    // relation. The two operations are set separately.
    static_cast<TRelacja&>(*r) = wr;
    r->Poprzednia = opp;
    r->Nastepna = opn;
    // r is empty after the move, hence the pointer is read back from the list, which owns the
    // relation.
    ListaRelacjiMiedzyOperacjami.push_back(std::move(r));
    return ListaRelacjiMiedzyOperacjami.back().get();
}

void TProgramProdukcji::DodajOperacjeZOdOperacjiTech(TOperacjaTech* wot)
{
    const TProcesTech* proces = wot->wProcesuT;
    // The operation must already stand in its final place in the process, as that index is
    // repeated in the orders. For index 1, order operations [x y] become [x y new] and then [x new
    // y]; this relies on DodajOperacjeZ appending.
    const std::size_t indeks = proces ? PozycjaObiektu(proces->ListaOperacjiTechnol, wot) : 0;
    for (const auto& z : ListaZlecenP)
        for (const auto& pz : z->ListaProcesowZ)
            if (pz->wProcesuT == proces) {
                pz->DodajOperacjeZ(wot);
                OstatniNaPozycje(pz->ListaOperacjiZ, indeks);
            }
}

void TProgramProdukcji::UsunOperacjeZOdOperacjiTech(const TOperacjaTech* wot)
{
    ZaKazdymZleceniem([wot](TZlecenieProd& z) {
        for (const auto& pz : z.ListaProcesowZ) {
            auto& lista = pz->ListaOperacjiZ;
            for (std::size_t i = lista.size(); i-- > 0;) {
                if (lista[i]->wOperacjiTech != wot)
                    continue;
                PrzedUsunieciemObiektuModelu();
                // The order's pointer to its critical operation is cleared before the erase, or it
                // would be left pointing at a freed object.
                if (z.wOperacjiZ_Krytycznej == lista[i].get())
                    z.wOperacjiZ_Krytycznej = nullptr;
                lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    });
}

void TProgramProdukcji::KopiujUsunStanowisko(TStanowisko* wStanowiska0, TStanowisko* wStanowiska, bool dodaj)
{
    // Stays empty when wStanowiska0 is null. A removal then drops no process, while an addition
    // still sweeps out the empty ones.
    std::vector<const TProcesTech*> oproznione;
    if (wStanowiska0)
        for (const auto& p : ListaProcesowT)
            if (PrzeniesStanowiskoDoOperacji(*p, wStanowiska0, wStanowiska, dodaj))
                oproznione.push_back(p.get());
    // Adding a workstation clears away every process without operations:
    // the readers and importers pass each workstation they add through here
    // for that. A removal takes only the processes it emptied; one that was
    // empty before may be the user's work in progress.
    for (std::size_t i = ListaProcesowT.size(); i-- > 0;) {
        const TProcesTech* p = ListaProcesowT[i].get();
        if (!p->ListaOperacjiTechnol.empty())
            continue;
        if (!dodaj && std::find(oproznione.begin(), oproznione.end(), p) == oproznione.end())
            continue;
        // Orders go first and the neighbours' lists next, both found by the pointer p. The process
        // leaves the list last, and backwards iteration keeps the remaining indices valid.
        PrzedUsunieciemObiektuModelu();
        UsunZleceniaDlaProcesu(p);
        UsunSladProcesuTZeSrukturProcesow(p);
        OdlaczProces(i);
    }
}

bool TProgramProdukcji::PrzeniesStanowiskoDoOperacji(TProcesTech& p, TStanowisko* wStanowiska0,
                                                     TStanowisko* wStanowiska, bool dodaj)
{
    auto& operacje = p.ListaOperacjiTechnol;
    const bool bylyOperacje = !operacje.empty();
    for (std::size_t i = operacje.size(); i-- > 0;) {
        TOperacjaTech& op = *operacje[i];
        const TWariantOperacji* w0 = op.WariantByWStanowiska(wStanowiska0);
        if (!w0)
            continue;
        if (dodaj) {
            if (!wStanowiska)
                continue;
            // The workstation is set again after the copy, so the new variant belongs to
            // wStanowiska whatever KopiujZ brought over from the source variant.
            TWariantOperacji* v = op.DodajUsunWariant(wStanowiska, true);
            v->KopiujZ(*w0);
            v->wStanowiska = wStanowiska;
            continue;
        }
        // Only an operation that loses its last variant here goes with it.
        op.DodajUsunWariantDlaStanowiska(wStanowiska0, nullptr, false);
        if (op.ListaWariantow.empty())
            p.UsunOperacje(i);
    }
    // True only when this call took the last operation away. A process that was empty on entry
    // gives false, which is how the caller tells the two apart.
    return bylyOperacje && operacje.empty();
}

void TProgramProdukcji::OdlaczProces(std::size_t indeks)
{
    // The process is kept, not freed: ownership moves to odlaczoneProcesy_ and the address stays
    // the same, so pointers to it remain valid. The erase then removes the emptied slot.
    odlaczoneProcesy_.push_back(std::move(ListaProcesowT[indeks]));
    ListaProcesowT.erase(ListaProcesowT.begin() + static_cast<std::ptrdiff_t>(indeks));
}

void TProgramProdukcji::UsunInstancjeWariantu(const TWariantOperacji* ww)
{
    // Only the instances of this variant go; the order's operation stays even if it is left with
    // no variants.
    ZaKazdymZleceniem([ww](TZlecenieProd& z) {
        for (const auto& pz : z.ListaProcesowZ)
            for (const auto& oz : pz->ListaOperacjiZ)
                if (oz->wOperacjiTech == ww->wOpTech)
                    std::erase_if(oz->ListaWariantowOZ, [ww](const auto& w) { return w->wWariantuOperacji == ww; });
    });
}

void TProgramProdukcji::OdlaczOperacje(const TOperacjaTech* wot)
{
    // The relation itself stays in the list with a null end. Both ends are tested separately, so a
    // relation from an operation to itself loses both.
    for (const auto& r : ListaRelacjiMiedzyOperacjami) {
        if (r->Poprzednia == wot)
            r->Poprzednia = nullptr;
        if (r->Nastepna == wot)
            r->Nastepna = nullptr;
    }
}

void TProgramProdukcji::OdlaczZasob(const ZASOB* z)
{
    ZaKazdaOperacja([z](TOperacjaTech& op) {
        for (const auto& w : op.ListaWariantow)
            std::erase(w->ListaZasobowZaleznych, z);
        for (const auto& k : op.ListaKompetencji)
            std::erase(k->ListaZasobowZaleznych, z);
    });
    ZaKazdymZleceniem([z](TZlecenieProd& zl) {
        if (zl.wZasobuKrytycznego == z)
            zl.wZasobuKrytycznego = nullptr;
    });
}

void TProgramProdukcji::UsunKompetencjeGrupy(const TGrupaKompetencji* wgk)
{
    ZaKazdaOperacja([wgk](TOperacjaTech& op) { op.UsunKompetencjeGrupy(wgk); });
}

void TProgramProdukcji::PorzadkowanieWariantowWgListyStanowisk(const TListaStanowisk& ListaStanowisk)
{
    for (const auto& p : ListaProcesowT)
        for (const auto& op : p->ListaOperacjiTechnol)
            op->PorzadkowanieWariantowWgListyStanowisk(ListaStanowisk);
}
