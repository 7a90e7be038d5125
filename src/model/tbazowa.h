// The base of every object of the production and schedule models: the
// identifier, the name texts and the instance number identifiers are built
// from. Every live object is kept in a registry, so code holding a bare
// pointer can ask whether it still points at a model object, and of which
// class, without touching freed memory.
#pragma once
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/napis.h"
#include "platform/opisklas.h"
#include "platform/random.h"

// Finds the smallest number >= 1 not taken by any of the marked numbers.
// Only numbers up to count + 1 can matter, so a bitmap of that size does.
class TWolnyNumer {
public:
    explicit TWolnyNumer(std::size_t count);
    void Zajmij(int32_t nr);
    int32_t Najmniejszy() const;

private:
    std::vector<bool> zajete_;
};

class TBazowa {
public:
    TNapis Id;
    TNapis Nazwa;
    TNapis Symbol;
    TNapis Komentarz;
    int32_t idw = 0;
    int32_t NrInstancji = 0;

    TBazowa();
    virtual ~TBazowa();
    // Model objects are owned by their lists and copied field by field
    // (KopiujZ), never as whole objects.
    TBazowa(const TBazowa&) = delete;
    TBazowa& operator=(const TBazowa&) = delete;

    // True while p is the address of a constructed, not yet destroyed object.
    static bool IsLive(const void* p);
    // The object at p while IsLive(p), else nullptr.
    static TBazowa* Zywy(const void* p);

    // The smallest i >= 1 that no object of the list has as NrInstancji
    // (1 for an empty list). Works on lists of raw pointers and on owning
    // lists of unique_ptr; null entries are skipped.
    template <class Lista>
    static int32_t NadajNrInstancji(const Lista& ListaObiektow);
    template <class Lista>
    static int32_t NadajNrInstancjiObiektowi(const Lista& ListaObiektow)
    {
        return NadajNrInstancji(ListaObiektow);
    }

    // Shuffles the list in place: for each position i a position j is drawn
    // and, when the items differ, item i is moved (not swapped) to j.
    template <class Lista>
    static bool SortujLosowoListe(Lista& ListaObiektow);

    // 1-based position of the first text equal to Element; -1 when absent.
    static int32_t PozycjaWArray(const QStringList& Tablica, const QString& Element);

    static TOpisKlasy OpisKlasy();
};

// p as T* when p is a live model object of class T (or a descendant);
// nullptr for a freed or foreign pointer and for another class.
template <class T>
T* LiveAs(const void* p)
{
    TBazowa* obiekt = TBazowa::Zywy(p);
    if (!obiekt)
        return nullptr;
    // Mostly asked of an object of exactly that class: the cast is then
    // known without searching the class tree.
    if (typeid(*obiekt) == typeid(T))
        return static_cast<T*>(obiekt);
    return dynamic_cast<T*>(obiekt);
}

// NrInstancji := nr and Id := prefix + nr in decimal.
void NadajIdentyfikator(TBazowa& obiekt, const QString& prefix, int32_t nr);

template <class Lista>
int32_t TBazowa::NadajNrInstancji(const Lista& ListaObiektow)
{
    TWolnyNumer wolny(static_cast<std::size_t>(std::size(ListaObiektow)));
    for (const auto& item : ListaObiektow) {
        if (const TBazowa* obiekt = std::to_address(item))
            wolny.Zajmij(obiekt->NrInstancji);
    }
    return wolny.Najmniejszy();
}

template <class Lista>
bool TBazowa::SortujLosowoListe(Lista& ListaObiektow)
{
    const auto count = static_cast<int32_t>(std::size(ListaObiektow));
    if (count < 2)
        return true;
    const auto first = std::begin(ListaObiektow);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t j = Random(count);
        if (std::to_address(first[j]) == std::to_address(first[i]))
            continue;
        if (i < j)
            std::rotate(first + i, first + i + 1, first + j + 1);
        else
            std::rotate(first + j, first + i, first + i + 1);
    }
    return true;
}
