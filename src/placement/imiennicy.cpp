/*
 * Tells whether an Id may also belong to a resource of the other kind, from a per-thread set of
 * Ids that is refilled when its source changes. MozeMiecImiennika first answers "maybe" where no
 * set is worth asking; otherwise WsrodIdow picks the other kind's list and Idy hands back its set.
 * A true is only a maybe, while a false spares the look-up.
 */
#include "placement/imiennicy.h"

#include <QSet>
#include <cstddef>
#include <cstdint>

#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "schedule/pamiecstanowiskwariantow.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpracownik.h"
#include "schedule/thstanowisko.h"
#include "schedule/wyszukiwanie.h"

namespace {

// A short list is scanned by the look-up about as fast as its Ids would
// be hashed.
constexpr std::size_t kKrotka = 16;

// The Ids of one list of one schedule, as they stood in a build.
struct TIdyListy {
    uint64_t zakres = 0;
    const THarm_RS* wh = nullptr;
    const void* lista = nullptr;
    std::size_t dlugosc = 0;
    QSet<QString> idy;
};

// One set for each kind, so that bookings alternating between workers and workstations do not keep
// emptying each other's set.
thread_local TIdyListy idyPracownikow_;
thread_local TIdyListy idyStanowisk_;

TSprawdzanie sprawdzanie_;

template <class Lista, class IdElementu>
const QSet<QString>& Idy(TIdyListy& m, uint64_t zakres, const THarm_RS& wh, const Lista& lista,
                         IdElementu idElementu)
{
    // All four must match, since an address alone may come back for another list once the first is
    // freed.
    if (m.zakres == zakres && m.wh == &wh && m.lista == lista.data() && m.dlugosc == lista.size())
        return m.idy;
    m.zakres = zakres;
    m.wh = &wh;
    m.lista = lista.data();
    m.dlugosc = lista.size();
    m.idy.clear();
    // A resource with no model object behind it has no Id to give and is left out.
    for (const auto& element : lista)
        if (const QString* id = idElementu(*element))
            m.idy.insert(*id);
    return m.idy;
}

bool WsrodIdow(const THarm_RS& wh, bool stanowisko, const QString& id, uint64_t zakres)
{
    // The kinds cross here: a workstation's Id is sought among the workers.
    if (stanowisko)
        return Idy(idyPracownikow_, zakres, wh, wh.ListaHPracownikow, [](const THPracownik& p) {
                   return p.wPracownika ? &p.wPracownika->Id.Tekst() : nullptr;
               }).contains(id);
    return Idy(idyStanowisk_, zakres, wh, wh.ListaHStanowisk, [](const THStanowisko& s) {
               return s.wStanowiska ? &s.wStanowiska->Id.Tekst() : nullptr;
           }).contains(id);
}

} // namespace

// Out of line: the booking loop that asks keeps its registers.
[[gnu::noinline]] bool MozeMiecImiennika(const THarm_RS& wh, bool stanowisko, const QString& id)
{
    const uint64_t zakres = ZakresPamieciStanowisk();
    const std::size_t dlugosc = stanowisko ? wh.ListaHPracownikow.size() : wh.ListaHStanowisk.size();
    // A zero stamp is answered before the sets are touched. Up to 16 entries go to the plain
    // look-up; 17 is the first length hashed.
    if (zakres == 0 || dlugosc <= kKrotka || WsrodIdow(wh, stanowisko, id, zakres))
        return true;
    if (!sprawdzanie_.sprawdzaj)
        return false;
    ++sprawdzanie_.porownane;
    const bool jest = stanowisko ? HPracownikByIDPracownika(wh, id) != nullptr
                                 : HStanowiskoByIDStanowiska(wh, id) != nullptr;
    if (jest)
        ++sprawdzanie_.bledne;
    // Even a confirmed "none" is answered true here, so that the caller makes its own look-up.
    return true;
}

TSprawdzanie& SprawdzanieImiennikow()
{
    return sprawdzanie_;
}
