/*
 * Keeps intervals in time order in blocks of up to 128, so an insert shifts one block's entries.
 * Beside its intervals a block has copies of their starts and a table of figures, current only
 * while its epoch equals the list's. A search by time bisects the blocks' first starts, then one
 * block's starts, and checks the hit against the interval itself, as a holder of an interval can
 * change it behind the copies. A search by position uses the blocks' starting positions, summed
 * again from the first changed block. Cursors pass whole blocks by their figures. Removed
 * intervals and emptied blocks serve again.
 */
#include "schedule/tlistazajetosci.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/sprawdzanie.h"
#include "platform/zapaspamieci.h"
#include "schedule/stempelzmian.h"

namespace {

// A block is cut in two halves once it grows past this.
constexpr std::size_t kNajwiekszyBlok = 128;

// The intervals a dropped list leaves made for the next list, at most: a
// search drops the lists of every schedule it rates and fills as many
// again, and making an interval registers a model object. The bound keeps
// what a long list leaves as small as what the interval pool keeps.
constexpr std::size_t kZachowanychWpisow = 2 * kNajwiekszyBlok;

// Overwrites an interval that already exists, which lets a spare one be used again instead of
// making a new model object.
void Przepisz(THPole_B& cel, const THPole_B& wzor)
{
    cel.tRozp = wzor.tRozp;
    cel.tZak = wzor.tZak;
    cel.PojemnoscCalkowita = wzor.PojemnoscCalkowita;
    cel.LiczbaZajPrzezOp = wzor.LiczbaZajPrzezOp;
    cel.LiczbaZajPrzezKal = wzor.LiczbaZajPrzezKal;
    cel.IloscWsaduLacznie = wzor.IloscWsaduLacznie;
    cel.ResumPossible = wzor.ResumPossible;
    cel.OdKalendarza = wzor.OdKalendarza;
}

// Room for `ile` items, growing by doubling so that repeated small
// reservations do not reallocate each time.
template <class T>
void Pomiesc(std::vector<T>& v, std::size_t ile)
{
    // With a capacity of 8, a request for 9 reserves 16, while one for 40 reserves exactly 40.
    if (ile > v.capacity())
        v.reserve(std::max(ile, 2 * v.capacity()));
}

// The last position of v whose value is at or before x; 0 when none is.
std::size_t Ostatni(const std::vector<int32_t>& v, int32_t x)
{
    // Most lists are one block: its first start needs no search.
    if (v.size() < 2)
        return 0;
    // Among equal starts the last one wins: for 10, 20, 20, 30 and x = 20 the search stops at the
    // 30, and the answer is 2.
    const auto za = std::upper_bound(v.begin(), v.end(), x);
    return za == v.begin() ? 0 : static_cast<std::size_t>(za - v.begin()) - 1;
}

} // namespace

// What a dropped list hands on. bloki, pierwsze and poczatki arrive empty and serve for their
// capacity; wolneBloki holds emptied blocks and zapas holds made intervals with old values in
// them.
struct TListaZajetosci::TPamiec {
    std::vector<TBlok> bloki;
    std::vector<int32_t> pierwsze;
    std::vector<TBlok> wolneBloki;
    std::vector<Wpis> zapas;
    std::vector<std::size_t> poczatki;
};

// The counters are zeroed in inna so that they agree with its emptied vectors. The epoch is copied
// along with the blocks, since their tables are compared with it.
TListaZajetosci::TListaZajetosci(TListaZajetosci&& inna) noexcept
    : bloki_(std::move(inna.bloki_))
    , pierwsze_(std::move(inna.pierwsze_))
    , wolneBloki_(std::move(inna.wolneBloki_))
    , zapas_(std::move(inna.zapas_))
    , rozmiar_(std::exchange(inna.rozmiar_, 0))
    , poczatki_(std::move(inna.poczatki_))
    , aktualnePoczatki_(std::exchange(inna.aktualnePoczatki_, 0))
    , zrodlo_(std::exchange(inna.zrodlo_, {}))
    , wersja_(std::exchange(inna.wersja_, 0))
    , zmiany_(std::exchange(inna.zmiany_, {}))
    , epoka_(inna.epoka_)
{
}

TListaZajetosci& TListaZajetosci::operator=(TListaZajetosci&& inna) noexcept
{
    // Without this check the list would give away the very storage it is about to take over.
    if (this == &inna)
        return *this;
    // Gives the old storage on before the members are overwritten; whatever it leaves in place is
    // freed by the assignments below.
    OddajPamiec();
    bloki_ = std::move(inna.bloki_);
    pierwsze_ = std::move(inna.pierwsze_);
    wolneBloki_ = std::move(inna.wolneBloki_);
    zapas_ = std::move(inna.zapas_);
    rozmiar_ = std::exchange(inna.rozmiar_, 0);
    poczatki_ = std::move(inna.poczatki_);
    aktualnePoczatki_ = std::exchange(inna.aktualnePoczatki_, 0);
    zrodlo_ = std::exchange(inna.zrodlo_, {});
    wersja_ = std::exchange(inna.wersja_, 0);
    zmiany_ = std::exchange(inna.zmiany_, {});
    epoka_ = inna.epoka_;
    return *this;
}

TListaZajetosci::~TListaZajetosci()
{
    OddajPamiec();
}

// Runs from the destructor and from move assignment, so it must not throw.
void TListaZajetosci::OddajPamiec() noexcept
{
    if (bloki_.capacity() == 0 && wolneBloki_.empty())
        return;
    // The spares alone can exceed the bound, for example after a long list was cut down.
    if (zapas_.size() > kZachowanychWpisow)
        zapas_.resize(kZachowanychWpisow);
    // Both reservations come before anything is moved, so the push_backs below take no memory. If
    // one fails, the storage is simply freed with the members.
    try {
        wolneBloki_.reserve(wolneBloki_.size() + bloki_.size());
        zapas_.reserve(std::min(zapas_.size() + rozmiar_, kZachowanychWpisow));
    } catch (...) {
        return;
    }
    // The intervals stay made for the next list, up to the bound (the rest
    // are freed to their pool); the blocks keep only their room.
    for (TBlok& blok : bloki_) {
        // With 200 spares and 100 intervals listed, 56 are kept to reach 256 and the clear below
        // frees the other 44.
        for (Wpis& wpis : blok.w)
            if (zapas_.size() < kZachowanychWpisow)
                zapas_.push_back(std::move(wpis));
        // The figures table is not cleared here: WezBlok marks it out of date when the block is
        // used again.
        blok.w.clear();
        blok.t.clear();
    }
    std::move(bloki_.begin(), bloki_.end(), std::back_inserter(wolneBloki_));
    bloki_.clear();
    pierwsze_.clear();
    poczatki_.clear();
    rozmiar_ = 0;
    TPamiec pamiec{std::move(bloki_), std::move(pierwsze_), std::move(wolneBloki_), std::move(zapas_),
                   std::move(poczatki_)};
    TZapasPamieci<TPamiec>::Oddaj(pamiec);
}

// Takes over a dropped list's storage, if there is any, for a list that has none of its own; a
// list with blocks or spares would lose them.
void TListaZajetosci::WezPamiec()
{
    if (bloki_.capacity() != 0 || !wolneBloki_.empty() || !zapas_.empty())
        return;
    TPamiec pamiec;
    if (!TZapasPamieci<TPamiec>::Wez(pamiec))
        return;
    bloki_ = std::move(pamiec.bloki);
    pierwsze_ = std::move(pamiec.pierwsze);
    wolneBloki_ = std::move(pamiec.wolneBloki);
    zapas_ = std::move(pamiec.zapas);
    poczatki_ = std::move(pamiec.poczatki);
    // poczatki_ arrives empty, so no block's position counts as summed yet.
    aktualnePoczatki_ = 0;
    ostatniBlok_ = 0;
}

// 0 stands for no stamp: one is drawn at the first call and returned until wersja_ is reset.
uint64_t TListaZajetosci::Wersja() const
{
    if (wersja_ == 0)
        wersja_ = NowyStempelZmian();
    return wersja_;
}

// Counts as a change even if the caller only reads, because the interval it hands out can be
// altered. Reading through a const list avoids that.
TListaZajetosci::Wpis& TListaZajetosci::operator[](std::size_t i)
{
    Zmieniana();
    const TMiejsce m = MiejscePozycji(i);
    return bloki_[m.blok].w[m.w];
}

const TListaZajetosci::Wpis& TListaZajetosci::operator[](std::size_t i) const
{
    const TMiejsce m = MiejscePozycji(i);
    return bloki_[m.blok].w[m.w];
}

void TListaZajetosci::push_back(Wpis wpis)
{
    DopiszNowy(std::move(wpis));
    // The caller may still hold the interval and change it.
    Zmieniana();
}

// The list must not be empty. The interval is freed here, not set aside as in Usun.
void TListaZajetosci::pop_back()
{
    Zmieniana();
    bloki_.back().t.pop_back();
    bloki_.back().w.pop_back();
    --rozmiar_;
    // No block may stay empty: the searches and OdczytajPoczatki read the first start of each one.
    if (bloki_.back().w.empty()) {
        wolneBloki_.push_back(std::move(bloki_.back()));
        bloki_.pop_back();
        pierwsze_.pop_back();
        Zmieniono(bloki_.size());
    }
}

// Empties the list and sets aside enough intervals and blocks for ile appends. For ile = 300 that
// is 300 / 128 + 1 = 3 blocks, with room for 384.
void TListaZajetosci::Przygotuj(std::size_t ile)
{
    Zmieniana();
    WezPamiec();
    // Everything that can take memory comes first; then the intervals and
    // blocks are only moved aside.
    const std::size_t blokow = ile / kNajwiekszyBlok + 1;
    Pomiesc(bloki_, blokow);
    Pomiesc(pierwsze_, blokow);
    // Every block ends up set aside: those there are, and new ones up to
    // blokow in all.
    Pomiesc(wolneBloki_, std::max(bloki_.size() + wolneBloki_.size(), blokow));
    Pomiesc(zapas_, std::max(rozmiar_ + zapas_.size(), ile));
    // The intervals now listed count too, since they become spares below: with 100 listed, 50
    // spare and ile = 200, only 50 are made.
    while (zapas_.size() + rozmiar_ < ile)
        zapas_.push_back(std::make_unique<THPole_B>(0, 0, 0, 0, 0, false, false));
    while (bloki_.size() + wolneBloki_.size() < blokow)
        wolneBloki_.push_back(NowyBlok());
    for (TBlok& blok : bloki_) {
        for (Wpis& wpis : blok.w)
            zapas_.push_back(std::move(wpis));
        blok.w.clear();
        blok.t.clear();
        wolneBloki_.push_back(std::move(blok));
    }
    bloki_.clear();
    pierwsze_.clear();
    rozmiar_ = 0;
    Zmieniono(0);
}

// A spare interval still carries the values of its former use, so the caller has to set its
// fields.
TListaZajetosci::Wpis TListaZajetosci::Wez()
{
    if (zapas_.empty())
        return std::make_unique<THPole_B>(0, 0, 0, 0, 0, false, false);
    Wpis wpis = std::move(zapas_.back());
    zapas_.pop_back();
    return wpis;
}

// The one place over the limit is for Wstaw, which puts in the 129th interval before it cuts the
// block in two.
TListaZajetosci::TBlok TListaZajetosci::NowyBlok()
{
    TBlok blok;
    blok.t.reserve(kNajwiekszyBlok + 1);
    blok.w.reserve(kNajwiekszyBlok + 1);
    blok.miary.reserve(kNajwiekszyBlok + 1);
    return blok;
}

TListaZajetosci::TBlok TListaZajetosci::WezBlok()
{
    if (wolneBloki_.empty())
        return NowyBlok();
    TBlok blok = std::move(wolneBloki_.back());
    wolneBloki_.pop_back();
    // The block may come with a table and an epoch from another list, and that epoch could happen
    // to equal this list's.
    blok.epoka = 0;
    return blok;
}

void TListaZajetosci::Dopisz(int32_t tRozp, int32_t tZak, int32_t PojemnoscCalkowita, int32_t LiczbaZajPrzezOp,
                             int32_t LiczbaZajPrzezKal, bool OdKalendarza, bool ResumPossible)
{
    Wpis wpis = Wez();
    wpis->tRozp = tRozp;
    wpis->tZak = tZak;
    wpis->PojemnoscCalkowita = PojemnoscCalkowita;
    wpis->LiczbaZajPrzezOp = LiczbaZajPrzezOp;
    wpis->LiczbaZajPrzezKal = LiczbaZajPrzezKal;
    // Not a parameter, yet it must be set, as a spare interval may hold an amount from its last
    // use.
    wpis->IloscWsaduLacznie = 0;
    wpis->OdKalendarza = OdKalendarza;
    wpis->ResumPossible = ResumPossible;
    DopiszNowy(std::move(wpis));
}

void TListaZajetosci::DopiszKopie(const THPole_B& wzor)
{
    Wpis wpis = Wez();
    Przepisz(*wpis, wzor);
    DopiszNowy(std::move(wpis));
}

// Appends without comparing starts, so the caller must add intervals in time order. Dopisz and
// DopiszKopie hand out no pointer to the interval, so the figures added here stay good after them.
void TListaZajetosci::DopiszNowy(Wpis wpis)
{
    ZmienionaTresc();
    WezPamiec();
    if (bloki_.empty() || bloki_.back().w.size() >= kNajwiekszyBlok) {
        // The start and the figures are read from wpis before it is moved into the block.
        pierwsze_.push_back(wpis->tRozp);
        bloki_.push_back(WezBlok());
        Zmieniono(bloki_.size() - 1);
        // The figures of no interval, right from here on.
        Podsumuj(bloki_.size() - 1);
    }
    TBlok& b = bloki_.back();
    // Only a current table is extended. One that is out of date would gain a row without being
    // right; Podsumuj builds it anew when needed.
    if (b.epoka == epoka_)
        Wlicz(b, *wpis);
    b.t.push_back(wpis->tRozp);
    b.w.push_back(std::move(wpis));
    ++rozmiar_;
}

// Positions below aktualnePoczatki_ are right, and the minimum keeps an earlier mark. A block that
// changes size keeps its own position, so its callers pass the number of the block after it.
void TListaZajetosci::Zmieniono(std::size_t blok)
{
    aktualnePoczatki_ = std::min(aktualnePoczatki_, blok);
}

// Blocks of 128, 64 and 65 intervals start at 0, 128 and 192. If only the first two positions
// still count, just the 192 is summed again.
void TListaZajetosci::PrzeliczPoczatki() const
{
    poczatki_.resize(bloki_.size());
    for (std::size_t b = aktualnePoczatki_; b < bloki_.size(); ++b)
        poczatki_[b] = b == 0 ? 0 : poczatki_[b - 1] + bloki_[b - 1].w.size();
    aktualnePoczatki_ = bloki_.size();
}

TListaZajetosci::Kursor TListaZajetosci::KursorW(TMiejsce m) const
{
    OdswiezPoczatki();
    return {*this, m.blok, m.w, poczatki_[m.blok] + m.w};
}

// Reads the interval itself when the table is out of date, so the answer is right without building
// the table.
TListaZajetosci::TMiara TListaZajetosci::MiaraW(TMiejsce m) const
{
    const TBlok& b = bloki_[m.blok];
    return b.epoka == epoka_ ? b.miary[m.w] : TMiara::Z(*b.w[m.w]);
}

// m must not be the first place of the list, which has nothing before it. Since no block is empty,
// the last place of the previous block exists.
TListaZajetosci::TMiejsce TListaZajetosci::Poprzednie(TMiejsce m) const
{
    if (m.w > 0)
        return {m.blok, m.w - 1};
    return {m.blok - 1, bloki_[m.blok - 1].w.size() - 1};
}

// i must be below the list's size. Walks by position mostly stay in one block or enter the next,
// so the block found last and its successor are tried first.
TListaZajetosci::TMiejsce TListaZajetosci::MiejscePozycji(std::size_t i) const
{
    OdswiezPoczatki();
    for (std::size_t blok = ostatniBlok_; blok < bloki_.size() && blok <= ostatniBlok_ + 1; ++blok)
        if (i >= poczatki_[blok] && i - poczatki_[blok] < bloki_[blok].w.size()) {
            ostatniBlok_ = blok;
            return {blok, i - poczatki_[blok]};
        }
    // Just the first bloki_.size() entries are searched. With starts 0, 128 and 192, position 150
    // stops at the 192 and gives block 1, offset 22.
    const auto koniec = poczatki_.begin() + static_cast<std::ptrdiff_t>(bloki_.size());
    const auto blok = static_cast<std::size_t>(std::upper_bound(poczatki_.begin(), koniec, i) - poczatki_.begin()) - 1;
    // Merely a hint: it is checked against the positions before use, so a stale value costs one
    // search.
    ostatniBlok_ = blok;
    return {blok, i - poczatki_[blok]};
}

// Inlined: it is most of a search that finds its place at once.
[[gnu::always_inline]] inline bool TListaZajetosci::Trafiona(TMiejsce m, int32_t chwila) const
{
    const TBlok& b = bloki_[m.blok];
    const TMiara wpis = MiaraW(m);
    // Both kept copies must agree with the source: the interval's start with t, and the block's
    // first start with pierwsze_.
    if (wpis.tRozp != b.t[m.w] || pierwsze_[m.blok] != b.t.front())
        return false;
    // In a list without gaps the interval found holds chwila, unless
    // chwila lies before the first or after the last; anything else means
    // a start changed from outside.
    const bool pierwszy = m.blok == 0 && m.w == 0;
    const bool ostatni = m.blok + 1 == bloki_.size() && m.w + 1 == b.w.size();
    // Ends are exclusive: with 10-20 and 20-30, moment 20 must hit the second. Moment 5 still
    // counts as a hit on the first and 35 as one on the last.
    return !((chwila < wpis.tRozp && !pierwszy) || (chwila >= wpis.tZak && !ostatni));
}

// The list must not be empty. An empty result means that the kept starts cannot be relied on or
// that chwila lies in a gap, and the caller needs another way.
std::optional<TListaZajetosci::TMiejsce> TListaZajetosci::SzukajChwili(int32_t chwila) const
{
    const std::size_t blok = Ostatni(pierwsze_, chwila);
    const TBlok& b = bloki_[blok];
    const std::size_t w = Ostatni(b.t, chwila);
    if (!Trafiona({blok, w}, chwila))
        return std::nullopt;
    return TMiejsce{blok, w};
}

// Walks forward from m, which should start at or before chwila, and makes at most 8 steps. An
// empty result, when a ninth would be needed or the check fails, does not mean that no place
// exists.
std::optional<TListaZajetosci::TMiejsce> TListaZajetosci::SzukajChwiliOd(TMiejsce m, int32_t chwila) const
{
    // A booking spans a few intervals; a longer stretch is searched.
    constexpr int kNajwiecejKrokow = 8;
    for (int krok = 0;; ++krok) {
        TMiejsce n{m.blok, m.w + 1};
        if (n.w == bloki_[n.blok].t.size())
            n = {m.blok + 1, 0};
        // The kept starts are in time order: the last one at or before
        // chwila is the one the binary search finds.
        if (n.blok == bloki_.size() || (n.w == 0 ? pierwsze_[n.blok] : bloki_[n.blok].t[n.w]) > chwila)
            break;
        if (krok == kNajwiecejKrokow)
            return std::nullopt;
        m = n;
    }
    if (!Trafiona(m, chwila))
        return std::nullopt;
    return m;
}

// While checking is switched on, compares a place found by the short walk with the full search. It
// only counts differences; the place itself is used as it is.
void TListaZajetosci::SprawdzMiejsce(TMiejsce m, int32_t chwila) const
{
    TSprawdzanie& sprawdzanie = SprawdzanieCiecOdMiejsca();
    if (!sprawdzanie.sprawdzaj)
        return;
    ++sprawdzanie.porownane;
    const std::optional<TMiejsce> szukane = SzukajChwili(chwila);
    if (!szukane || szukane->blok != m.blok || szukane->w != m.w)
        ++sprawdzanie.bledne;
}

TSprawdzanie& SprawdzanieCiecOdMiejsca()
{
    static TSprawdzanie sprawdzanie;
    return sprawdzanie;
}

// Copies the starts from the intervals again, after one was changed from outside.
void TListaZajetosci::OdczytajPoczatki()
{
    for (std::size_t blok = 0; blok < bloki_.size(); ++blok) {
        TBlok& b = bloki_[blok];
        for (std::size_t w = 0; w < b.w.size(); ++w)
            b.t[w] = b.w[w]->tRozp;
        pierwsze_[blok] = b.t.front();
    }
}

// The list must not be empty. After the starts are read anew the result is not checked, so the
// interval returned may end before chwila; PrzetnijW tests for that itself.
TListaZajetosci::TMiejsce TListaZajetosci::MiejsceChwili(int32_t chwila)
{
    if (const auto m = SzukajChwili(chwila))
        return *m;
    OdczytajPoczatki();
    // A list with gaps: the last interval starting at or before chwila.
    const std::size_t blok = Ostatni(pierwsze_, chwila);
    return {blok, Ostatni(bloki_[blok].t, chwila)};
}

TListaZajetosci::Kursor TListaZajetosci::KursorChwili(int32_t chwila) const
{
    if (!empty())
        if (const auto m = SzukajChwili(chwila))
            return KursorW(*m);
    // A const list cannot repair its kept starts, so IndeksChwili looks at the intervals
    // themselves. For an empty list this is the end cursor.
    return {*this, IndeksChwili(chwila)};
}

// Finds the first interval that ends after chwila, or the end of the list. It relies on the ends
// rising along the list.
TListaZajetosci::Kursor TListaZajetosci::KonczacySiePo(int32_t chwila) const
{
    const auto konczySie = [chwila](const Wpis& e) { return e->tZak <= chwila; };
    // One block: the search by position without finding the block at each
    // step.
    const auto wBloku = [&] {
        const std::vector<Wpis>& w = bloki_.front().w;
        const auto za = std::partition_point(w.begin(), w.end(), konczySie);
        // When every end is at or before chwila, the offset equals the block's size; the position
        // is then the list's size and a cursor walk steps on to the end.
        return KursorW({0, static_cast<std::size_t>(za - w.begin())});
    };
    // A short list of one block, the most common, is searched here with no
    // frame kept for the longer ways.
    if (rozmiar_ <= kNajwiekszyBlok && bloki_.size() == 1)
        return wBloku();
    return [&]() __attribute__((noinline)) -> Kursor {
        // On a long list most often the interval holding chwila, found by
        // the starts the list keeps; else the ends searched by position.
        if (rozmiar_ > kNajwiekszyBlok) {
            if (const auto m = SzukajChwili(chwila)) {
                const bool pierwszy = m->blok == 0 && m->w == 0;
                // The hit may be the last interval although chwila lies past its end, so both
                // sides of the boundary are tested before it is accepted.
                if (MiaraW(*m).tZak > chwila && (pierwszy || MiaraW(Poprzednie(*m)).tZak <= chwila))
                    return KursorW(*m);
            } else {
                const std::size_t j = IndeksChwili(chwila);
                if ((*this)[j]->tZak > chwila && (j == 0 || (*this)[j - 1]->tZak <= chwila))
                    return {*this, j};
            }
        }
        if (bloki_.size() == 1)
            return wBloku();
        return {*this, static_cast<std::size_t>(std::partition_point(begin(), end(), konczySie) - begin())};
    }();
}

std::size_t TListaZajetosci::IndeksChwili(int32_t chwila) const
{
    if (empty())
        return 0;
    if (const auto m = SzukajChwili(chwila)) {
        // Called for its side effect: it brings poczatki_ up to date before the next line reads
        // it.
        MiejscePozycji(0);
        return poczatki_[m->blok] + m->w;
    }
    // Bisects the real starts, which holds even when the kept ones are stale, at the price of
    // finding a block by position in each step.
    const auto za = std::partition_point(begin(), end(), [chwila](const Wpis& w) { return w->tRozp <= chwila; });
    return za == begin() ? 0 : static_cast<std::size_t>(za - begin()) - 1;
}

void TListaZajetosci::Uwzglednij(const TBlok& b, const TMiara& m)
{
    b.najmniejZajetych = std::min(b.najmniejZajetych, m.Zajete());
    b.najwiecejZajetych = std::max(b.najwiecejZajetych, m.Zajete());
    b.najdluzszy = std::max(b.najdluzszy, m.Dlugosc());
}

void TListaZajetosci::Wlicz(const TBlok& b, const THPole_B& e)
{
    const TMiara m = TMiara::Z(e);
    Uwzglednij(b, m);
    // Within the room every block is made with.
    b.miary.push_back(m);
}

// Starts from the opposite extremes, so the first row replaces all three figures, and a block
// without rows matches no cursor search.
void TListaZajetosci::ZsumujTabele(const TBlok& b) const
{
    b.najmniejZajetych = std::numeric_limits<int64_t>::max();
    b.najwiecejZajetych = std::numeric_limits<int64_t>::min();
    b.najdluzszy = std::numeric_limits<int64_t>::min();
    for (const TMiara& m : b.miary)
        Uwzglednij(b, m);
    b.epoka = epoka_;
    b.zsumowany = true;
}

// Builds the table from the intervals themselves, so changes made from outside are taken in.
const TListaZajetosci::TBlok& TListaZajetosci::Podsumuj(std::size_t blok) const
{
    const TBlok& b = bloki_[blok];
    b.miary.clear();
    for (const Wpis& wpis : b.w)
        b.miary.push_back(TMiara::Z(*wpis));
    ZsumujTabele(b);
    return b;
}

// An index past the list is cut to its size. The end is marked by blok_ equal to the number of
// blocks, where every walk stops.
TListaZajetosci::Kursor::Kursor(const TListaZajetosci& lista, std::size_t i)
    : lista_(&lista)
    , i_(std::min(i, lista.rozmiar_))
{
    if (i_ == lista.rozmiar_) {
        blok_ = lista.bloki_.size();
        return;
    }
    const TMiejsce m = lista.MiejscePozycji(i_);
    blok_ = m.blok;
    w_ = m.w;
}

// Moves to the first interval, from the current one on, that pasuje accepts. blokMoze may let
// through a block without a match, but must not reject one that has it.
template <class BlokMoze, class Pasuje>
void TListaZajetosci::Kursor::Do(BlokMoze&& blokMoze, Pasuje&& pasuje)
{
    for (; blok_ < lista_->bloki_.size(); ++blok_, w_ = 0) {
        const TBlok& b = lista_->Podsumowany(blok_);
        if (blokMoze(b))
            for (; w_ < b.w.size(); ++w_, ++i_)
                if (pasuje(b.miary[w_]))
                    return;
        // Adds what was not walked: at offset 30 of a block of 100, position 130 becomes 200.
        // After a full walk it adds 0.
        i_ += b.w.size() - w_;
    }
}

// Passes at most kroki intervals. With kroki = 2 it passes two, and if the third also ends by
// chwila it returns false and stays on that one. True may also mean the end of the list.
bool TListaZajetosci::Kursor::DoKonczacegoSiePo(int32_t chwila, int kroki)
{
    for (; blok_ < lista_->bloki_.size(); ++blok_, w_ = 0) {
        // The block's table, read once for all its intervals walked.
        const TBlok& b = lista_->Podsumowany(blok_);
        for (; w_ < b.w.size(); ++w_, ++i_) {
            if (b.miary[w_].tZak > chwila)
                return true;
            if (kroki-- == 0)
                return false;
        }
    }
    return true;
}

// The block's two figures can come from different intervals: one with 0 taken and length 5,
// another with 3 taken and length 50. Asked for 0 taken and length 20, the block passes but
// neither interval does.
void TListaZajetosci::Kursor::DoZMiejscem(int64_t najwiecejZajetych, int64_t najkrotszy)
{
    Do([&](const TBlok& b) { return b.najmniejZajetych <= najwiecejZajetych && b.najdluzszy >= najkrotszy; },
       [&](const TMiara& m) { return m.Zajete() <= najwiecejZajetych && m.Dlugosc() >= najkrotszy; });
}

void TListaZajetosci::Kursor::DoZajetego(int64_t ponadZajetych)
{
    Do([&](const TBlok& b) { return b.najwiecejZajetych > ponadZajetych; },
       [&](const TMiara& m) { return m.Zajete() > ponadZajetych; });
}

// Pushes y forward through adjoining taken intervals. With y = 10, taken 5-20, 20-30 and 40-50,
// and a distant granica, y becomes 20, then 30, and the cursor stops at 40-50. With granica = 25
// it stops at 20-30, y stays 20 and zaGranica is set. The flag is never cleared here, so the
// caller does that first.
void TListaZajetosci::Kursor::PrzezZajete(int32_t& y, int64_t ponadZajetych, int64_t granica, bool& zaGranica)
{
    // A block whose last interval ends by y, or with none taken enough, is
    // passed whole: the ends rise.
    Do([&](const TBlok& b) {
        // y is taken by reference, so each block is judged by y as moved so far.
        return b.najwiecejZajetych > ponadZajetych && (b.miary.empty() || b.miary.back().tZak > y);
    },
       [&](const TMiara& m) {
           if (m.tZak <= y || m.Zajete() <= ponadZajetych)
               return false;
           if (m.tRozp > y)
               return true;
           if (m.tZak > granica) {
               zaGranica = true;
               return true;
           }
           y = m.tZak;
           return false;
       });
}

// Returns the list's size when no interval fits.
std::size_t TListaZajetosci::NastepnyZMiejscem(std::size_t i, int64_t najwiecejZajetych, int64_t najkrotszy) const
{
    Kursor k(*this, i);
    k.DoZMiejscem(najwiecejZajetych, najkrotszy);
    return k.Pozycja();
}

std::size_t TListaZajetosci::NastepnyZajety(std::size_t i, int64_t ponadZajetych) const
{
    Kursor k(*this, i);
    k.DoZajetego(ponadZajetych);
    return k.Pozycja();
}

// m.w may equal the block's size, which puts the interval at its end. The block must exist.
void TListaZajetosci::Wstaw(TMiejsce m, Wpis wpis)
{
    TBlok& blok = bloki_[m.blok];
    const bool podsumowany = DoEdycji(blok);
    if (podsumowany)
        blok.miary.insert(blok.miary.begin() + static_cast<std::ptrdiff_t>(m.w), TMiara::Z(*wpis));
    blok.t.insert(blok.t.begin() + static_cast<std::ptrdiff_t>(m.w), wpis->tRozp);
    blok.w.insert(blok.w.begin() + static_cast<std::ptrdiff_t>(m.w), std::move(wpis));
    ++rozmiar_;
    // An insert at offset 0 changes the block's first start.
    pierwsze_[m.blok] = blok.t.front();
    Zmieniono(m.blok + 1);
    if (blok.w.size() <= kNajwiekszyBlok) {
        if (podsumowany)
            TabelaAktualna(blok);
        return;
    }
    TBlok druga = WezBlok();
    // Of 129 intervals 64 stay and 65 move to the new block.
    const std::size_t polowa = blok.w.size() / 2;
    const auto od = static_cast<std::ptrdiff_t>(polowa);
    std::move(blok.t.begin() + od, blok.t.end(), std::back_inserter(druga.t));
    std::move(blok.w.begin() + od, blok.w.end(), std::back_inserter(druga.w));
    blok.t.resize(polowa);
    blok.w.resize(polowa);
    if (podsumowany) {
        druga.miary.assign(blok.miary.begin() + od, blok.miary.end());
        blok.miary.resize(polowa);
        TabelaAktualna(blok);
        TabelaAktualna(druga);
    }
    pierwsze_.insert(pierwsze_.begin() + static_cast<std::ptrdiff_t>(m.blok + 1), druga.t.front());
    // Comes last because it makes the reference blok invalid, and after pierwsze_ has read the
    // first start of druga.
    bloki_.insert(bloki_.begin() + static_cast<std::ptrdiff_t>(m.blok + 1), std::move(druga));
}

void TListaZajetosci::Przetnij(int32_t chwila)
{
    ZmienianaW(chwila, chwila);
    if (empty())
        return;
    PrzetnijW(MiejsceChwili(chwila), chwila);
}

// Cuts only strictly inside: 10-30 at 20 becomes 10-20 and 20-30 with the same loads, while a cut
// at 10 or 30 changes nothing and returns false.
bool TListaZajetosci::PrzetnijW(TMiejsce m, int32_t chwila)
{
    THPole_B& b = *bloki_[m.blok].w[m.w];
    if (!(b.tRozp < chwila && chwila < b.tZak))
        return false;
    // b refers to the interval object, not to its slot in the block, so it stays valid while
    // entries shift.
    Wpis reszta = Wez();
    Przepisz(*reszta, b);
    reszta->tRozp = chwila;
    b.tZak = chwila;
    // The table follows the shortened interval; the insert sums it.
    if (bloki_[m.blok].epoka == epoka_)
        bloki_[m.blok].miary[m.w].tZak = chwila;
    Wstaw({m.blok, m.w + 1}, std::move(reszta));
    return true;
}

void TListaZajetosci::Usun(TMiejsce m)
{
    TBlok& blok = bloki_[m.blok];
    // The table still has a row for the interval that goes, so it no longer counts.
    blok.epoka = 0;
    zapas_.push_back(std::move(blok.w[m.w]));
    blok.w.erase(blok.w.begin() + static_cast<std::ptrdiff_t>(m.w));
    blok.t.erase(blok.t.begin() + static_cast<std::ptrdiff_t>(m.w));
    --rozmiar_;
    if (!blok.w.empty()) {
        pierwsze_[m.blok] = blok.t.front();
        Zmieniono(m.blok + 1);
        return;
    }
    wolneBloki_.push_back(std::move(blok));
    bloki_.erase(bloki_.begin() + static_cast<std::ptrdiff_t>(m.blok));
    pierwsze_.erase(pierwsze_.begin() + static_cast<std::ptrdiff_t>(m.blok));
    // The block after the removed one now has its number, so positions are summed again from here,
    // not from the next.
    Zmieniono(m.blok);
}

// Replaces the intervals from i up to j by copies of those from zi up to zj. The shared part is
// overwritten in place, then the rest is inserted or the surplus removed. zrodlo is read while
// this list changes, so it must be another list.
void TListaZajetosci::ZastapWpisy(std::size_t i, std::size_t j, const TListaZajetosci& zrodlo, std::size_t zi,
                                  std::size_t zj)
{
    Zmieniana();
    const std::size_t wspolne = std::min(j - i, zj - zi);
    for (std::size_t k = 0; k < wspolne; ++k) {
        const TMiejsce m = MiejscePozycji(i + k);
        TBlok& blok = bloki_[m.blok];
        blok.epoka = 0;
        Przepisz(*blok.w[m.w], *zrodlo[zi + k]);
        blok.t[m.w] = blok.w[m.w]->tRozp;
        pierwsze_[m.blok] = blok.t.front();
    }
    for (std::size_t k = wspolne; k < zj - zi; ++k) {
        Wpis wpis = Wez();
        Przepisz(*wpis, *zrodlo[zi + k]);
        // The position at the end has no interval to insert before, and an empty list has no block
        // at all.
        if (i + k == rozmiar_)
            push_back(std::move(wpis));
        else
            Wstaw(MiejscePozycji(i + k), std::move(wpis));
    }
    // Each removal brings the next surplus interval to the same position. Replacing 5 by 3 removes
    // twice at i + 3.
    for (std::size_t k = j - i; k > wspolne; --k)
        Usun(MiejscePozycji(i + wspolne));
}
