/*
 * Dodaj files an id under each cell its rectangle covers, or in a separate list when the cells are
 * too many, and Kandydaci gathers the ids from the cells under the query. A stamp per query drops
 * repeats without clearing the marks. The result is a buffer that the next query overwrites, so it
 * must be used up before then.
 */
#include "views/siatkaprostokatow.h"

#include <algorithm>

namespace {

// Rectangles over more cells than this are kept aside and offered to
// every query, and queries over more cells scan every id: a far control
// point must not make a walk over millions of empty cells.
constexpr int64_t kNajwiecejKomorek = 256;

// Masking y keeps the sign bits of a negative row out of the half that holds x.
int64_t Klucz(int64_t x, int64_t y)
{
    return (x << 32) ^ (y & 0xffffffff);
}

// Rounds down below zero too: with bok 64, -1 and -64 give -1 and -65 gives -2, where plain
// division would fold -63 to 63 into cell 0.
int64_t Komorka(int32_t v, int32_t bok)
{
    const int64_t w = v;
    return w >= 0 ? w / bok : -((-w + bok - 1) / bok);
}

} // namespace

TSiatkaProstokatow::TSiatkaProstokatow(int32_t bok) : bok_(std::max(1, bok)) {}

TSiatkaProstokatow::TZakres TSiatkaProstokatow::Zakres(const TProstokat& r) const
{
    return {Komorka(std::min(r.lewo, r.prawo), bok_), Komorka(std::min(r.gora, r.dol), bok_),
            Komorka(std::max(r.lewo, r.prawo), bok_), Komorka(std::max(r.gora, r.dol), bok_)};
}

bool TSiatkaProstokatow::Rozlegly(const TZakres& z)
{
    return (z.x1 - z.x0 + 1) * (z.y1 - z.y0 + 1) > kNajwiecejKomorek;
}

void TSiatkaProstokatow::Dodaj(const TProstokat& r, int32_t id)
{
    liczba_ = std::max(liczba_, id + 1);
    const TZakres z = Zakres(r);
    if (Rozlegly(z)) {
        rozlegle_.push_back(id);
        return;
    }
    for (int64_t x = z.x0; x <= z.x1; ++x)
        for (int64_t y = z.y0; y <= z.y1; ++y)
            komorki_[Klucz(x, y)].push_back(id);
}

void TSiatkaProstokatow::Zbierz(int32_t id) const
{
    const auto i = static_cast<std::size_t>(id);
    if (znaczniki_[i] == znacznik_)
        return;
    znaczniki_[i] = znacznik_;
    wynik_.push_back(id);
}

const std::vector<int32_t>& TSiatkaProstokatow::Kandydaci(const TProstokat& r) const
{
    wynik_.clear();
    znaczniki_.resize(static_cast<std::size_t>(liczba_), 0);
    // After wrapping, the stamp would match marks that were never set, so the marks restart at 0
    // and the stamp at 1.
    if (++znacznik_ == 0) {
        std::fill(znaczniki_.begin(), znaczniki_.end(), 0);
        znacznik_ = 1;
    }
    const TZakres z = Zakres(r);
    if (Rozlegly(z)) {
        for (int32_t id = 0; id < liczba_; ++id)
            wynik_.push_back(id);
        return wynik_;
    }
    for (const int32_t id : rozlegle_)
        Zbierz(id);
    for (int64_t x = z.x0; x <= z.x1; ++x)
        for (int64_t y = z.y0; y <= z.y1; ++y) {
            const auto it = komorki_.find(Klucz(x, y));
            if (it != komorki_.end())
                for (const int32_t id : it->second)
                    Zbierz(id);
        }
    return wynik_;
}
