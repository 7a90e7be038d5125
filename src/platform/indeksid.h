// An index by Id over a list of owned items, for look-ups that placement
// makes many times per field and that a scan would answer with a string
// compare per item.
//
// An Id is a public field that anything may write, and items come and go,
// so the index never answers on its own word. Two ways to ask:
//
// A list of a few items is simply scanned.
//
// - Znajdz, one look-up: a position the index gives is taken only while the
//   list still has an item there that holds the Id looked for. Anything
//   else (an Id the index does not know, a position that no longer fits) is
//   answered by the scan, and the index is built again when the scan finds
//   what the index missed. It answers only over a list where no two items
//   shared an Id when it was built, so the item it finds is the one the
//   scan finds first; a list whose Ids repeat is always scanned.
// - Sprawdzony, for several look-ups in a row, also of Ids no item has:
//   the index is first checked against the whole list, item by item, by
//   address alone (the same items in the same places, each Id still the
//   very text the index keeps a share of: a text changed in place would
//   have been copied away from that share), and built again when anything
//   differs. Its answers are then the scan's, found or not.
//
// One index per thread serves a few lists at a time, told apart by their
// address; an index that meets another list at the same address checks
// every answer all the same.
#pragma once
#include <QString>
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

template <class Element>
class TIndeksId {
    // Declared ahead: the read-only view below refers to it.
    struct TIndeks;

public:
    // The first item of lista whose Id (idElementu(item): a QString
    // pointer, nullptr for none) equals id; nullptr when none has it.
    template <class Lista, class IdElementu>
    static Element* Znajdz(const Lista& lista, const QString& id, IdElementu&& idElementu);
    // Znajdz of element's own Id (which it must have), answered without
    // hashing the text when the index already holds element where the list
    // does, under the very text it then had: the look-up would end there.
    // An element found that the index did not hold has the index built
    // again.
    template <class Lista, class IdElementu>
    static Element* ZnajdzJak(const Lista& lista, const Element& element, IdElementu&& idElementu);

    // Answers for a list checked by Sprawdzony, valid while the list and
    // its items' Ids do not change and no other look-up of these items
    // is made.
    class TOdczyt {
    public:
        Element* Znajdz(const QString& id) const
        {
            const std::size_t i = indeks_.Pozycja(id);
            return i == TIndeksId::kBrak ? nullptr : indeks_.stan[i].element;
        }

    private:
        friend class TIndeksId;
        explicit TOdczyt(const typename TIndeksId::TIndeks& indeks)
            : indeks_(indeks)
        {
        }
        const typename TIndeksId::TIndeks& indeks_;
    };
    template <class Lista, class IdElementu>
    static TOdczyt Sprawdzony(const Lista& lista, IdElementu&& idElementu);

private:
    struct TIndeks {
        const void* lista = nullptr;
        bool zbudowany = false;
        // Built over a list where no two items share an Id.
        bool jednoznaczny = false;
        // The hash of each Id with its position, in order of both: a
        // look-up takes the first position whose Id is the one asked for.
        // Kept in vectors, so that an index built again over a list of the
        // same length takes no memory.
        std::vector<std::pair<std::size_t, std::size_t>> pozycje;
        // The items and where each one's Id text lay, if it had one, as
        // they stood when built, side by side for a quick check; `udzialy`
        // keeps a share of every such text, so that none of them can be
        // changed in place or freed and its memory reused.
        struct TStan {
            Element* element = nullptr;
            const QChar* dane = nullptr;
            qsizetype dlugosc = 0;
            bool maId = false;
        };
        std::vector<TStan> stan;
        std::vector<QString> udzialy;
        // Each item's position by its address: open addressing over at
        // least twice as many slots as items, so that a probe for an
        // address not there meets an empty slot soon.
        std::vector<std::pair<const Element*, std::size_t>> adresy;

        std::size_t PozycjaElementu(const Element* element) const
        {
            const std::size_t maska = adresy.size() - 1;
            for (std::size_t k = SkrotAdresu(element) & maska;; k = (k + 1) & maska) {
                if (adresy[k].first == element)
                    return adresy[k].second;
                if (!adresy[k].first)
                    return kBrak;
            }
        }

        std::size_t Pozycja(const QString& id) const
        {
            const std::pair<std::size_t, std::size_t> klucz{Skrot(id.cbegin(), id.size()), 0};
            for (auto it = std::lower_bound(pozycje.begin(), pozycje.end(), klucz);
                 it != pozycje.end() && it->first == klucz.first; ++it) {
                const TStan& s = stan[it->second];
                if (s.dlugosc == id.size() && std::equal(s.dane, s.dane + s.dlugosc, id.cbegin()))
                    return it->second;
            }
            return kBrak;
        }
    };
    static constexpr std::size_t kBrak = static_cast<std::size_t>(-1);

    // A short list is scanned: that costs less than any look-up.
    static constexpr std::size_t kKrotka = 16;
    // Ids are short: a hash of a few steps per character, inline.
    static std::size_t Skrot(const QChar* znaki, qsizetype ile)
    {
        std::size_t h = 14695981039346656037ULL;
        for (qsizetype i = 0; i < ile; ++i)
            h = (h ^ znaki[i].unicode()) * 1099511628211ULL;
        return h;
    }
    // Items are allocated apart: the bits above the alignment, spread.
    static std::size_t SkrotAdresu(const void* adres)
    {
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(adres) >> 4) * 0x9E3779B97F4A7C15ULL >> 32);
    }
    // Compared inline: a scan meets many Ids of the same length, which
    // mostly share a prefix and differ towards the end, so the end is
    // compared first.
    static bool Rowne(const QString* a, const QString& b)
    {
        if (!a || a->size() != b.size())
            return false;
        const QChar* x = a->constData();
        const QChar* y = b.constData();
        if (x == y)
            return true;
        for (qsizetype i = b.size(); i-- > 0;)
            if (x[i] != y[i])
                return false;
        return true;
    }
    template <class Lista>
    static TIndeks& IndeksListy(const Lista& lista);
    template <class Lista, class IdElementu>
    static void Zbuduj(TIndeks& indeks, const Lista& lista, IdElementu& idElementu);
    template <class Lista, class IdElementu>
    static Element* Przeszukaj(const Lista& lista, const QString& id, IdElementu& idElementu)
    {
        for (const auto& element : lista)
            if (Rowne(idElementu(*element), id))
                return &*element;
        return nullptr;
    }
    template <class Lista, class IdElementu>
    static bool Aktualny(const TIndeks& indeks, const Lista& lista, IdElementu& idElementu);
};

template <class Element>
template <class Lista>
typename TIndeksId<Element>::TIndeks& TIndeksId<Element>::IndeksListy(const Lista& lista)
{
    thread_local std::array<TIndeks, 8> indeksy;
    thread_local std::size_t nastepny = 0;
    for (TIndeks& indeks : indeksy)
        if (indeks.lista == &lista)
            return indeks;
    TIndeks& indeks = indeksy[nastepny];
    nastepny = (nastepny + 1) % indeksy.size();
    indeks.lista = &lista;
    indeks.zbudowany = false;
    indeks.jednoznaczny = false;
    return indeks;
}

template <class Element>
template <class Lista, class IdElementu>
void TIndeksId<Element>::Zbuduj(TIndeks& indeks, const Lista& lista, IdElementu& idElementu)
{
    indeks.pozycje.clear();
    indeks.stan.clear();
    indeks.udzialy.clear();
    indeks.zbudowany = true;
    indeks.jednoznaczny = true;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        Element* element = &*lista[i];
        const QString* id = idElementu(*element);
        indeks.stan.push_back({element, id ? id->constData() : nullptr, id ? id->size() : 0, id != nullptr});
        if (!id)
            continue;
        indeks.udzialy.push_back(*id);
        indeks.pozycje.emplace_back(Skrot(id->cbegin(), id->size()), i);
    }
    std::sort(indeks.pozycje.begin(), indeks.pozycje.end());
    indeks.adresy.assign(std::bit_ceil(2 * lista.size() + 1), {nullptr, 0});
    const std::size_t maska = indeks.adresy.size() - 1;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        std::size_t k = SkrotAdresu(indeks.stan[i].element) & maska;
        while (indeks.adresy[k].first)
            k = (k + 1) & maska;
        indeks.adresy[k] = {indeks.stan[i].element, i};
    }
    // Equal Ids have equal hashes: each is compared with those before it
    // under its hash.
    for (std::size_t k = 1, poczatek = 0; k < indeks.pozycje.size(); ++k) {
        if (indeks.pozycje[k].first != indeks.pozycje[k - 1].first)
            poczatek = k;
        const typename TIndeks::TStan& b = indeks.stan[indeks.pozycje[k].second];
        for (std::size_t m = poczatek; m < k; ++m) {
            const typename TIndeks::TStan& a = indeks.stan[indeks.pozycje[m].second];
            if (a.dlugosc == b.dlugosc && std::equal(a.dane, a.dane + a.dlugosc, b.dane))
                indeks.jednoznaczny = false;
        }
    }
}

template <class Element>
template <class Lista, class IdElementu>
bool TIndeksId<Element>::Aktualny(const TIndeks& indeks, const Lista& lista, IdElementu& idElementu)
{
    if (!indeks.zbudowany || indeks.stan.size() != lista.size())
        return false;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const typename TIndeks::TStan& s = indeks.stan[i];
        const Element* element = &*lista[i];
        if (element != s.element)
            return false;
        const QString* id = idElementu(*element);
        if ((id != nullptr) != s.maId || (id && (id->constData() != s.dane || id->size() != s.dlugosc)))
            return false;
    }
    return true;
}

template <class Element>
template <class Lista, class IdElementu>
Element* TIndeksId<Element>::Znajdz(const Lista& lista, const QString& id, IdElementu&& idElementu)
{
    if (lista.size() <= kKrotka)
        return Przeszukaj(lista, id, idElementu);
    TIndeks& indeks = IndeksListy(lista);
    if (indeks.jednoznaczny) {
        const std::size_t i = indeks.Pozycja(id);
        if (i != kBrak && i < lista.size() && Rowne(idElementu(*lista[i]), id))
            return &*lista[i];
    }
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (Rowne(idElementu(*lista[i]), id)) {
            // A list whose Ids repeat keeps being scanned.
            if (!indeks.zbudowany || indeks.jednoznaczny)
                Zbuduj(indeks, lista, idElementu);
            return &*lista[i];
        }
    return nullptr;
}

// With no two Ids alike when built, only position p keeps the text looked
// for, so the hashed look-up would find p, where element still stands.
template <class Element>
template <class Lista, class IdElementu>
Element* TIndeksId<Element>::ZnajdzJak(const Lista& lista, const Element& element, IdElementu&& idElementu)
{
    const QString& id = *idElementu(element);
    if (lista.size() > kKrotka) {
        const TIndeks& indeks = IndeksListy(lista);
        const std::size_t p = indeks.jednoznaczny ? indeks.PozycjaElementu(&element) : kBrak;
        if (p != kBrak) {
            const typename TIndeks::TStan& s = indeks.stan[p];
            if (p < lista.size() && &*lista[p] == &element && s.maId && s.dane == id.constData() &&
                s.dlugosc == id.size())
                return &*lista[p];
        }
    }
    Element* znaleziony = Znajdz(lista, id, idElementu);
    // Found where the index did not have it: another list at the same
    // address, or this one changed. Built again, as a scan that finds what
    // the index missed does, so that the next look-up by it is quick.
    if (znaleziony == &element && lista.size() > kKrotka) {
        TIndeks& indeks = IndeksListy(lista);
        if (!indeks.zbudowany || indeks.jednoznaczny)
            Zbuduj(indeks, lista, idElementu);
    }
    return znaleziony;
}

template <class Element>
template <class Lista, class IdElementu>
typename TIndeksId<Element>::TOdczyt TIndeksId<Element>::Sprawdzony(const Lista& lista, IdElementu&& idElementu)
{
    TIndeks& indeks = IndeksListy(lista);
    if (!Aktualny(indeks, lista, idElementu))
        Zbuduj(indeks, lista, idElementu);
    return TOdczyt(indeks);
}
