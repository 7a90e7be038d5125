// How many times each address was counted, in one flat table.
//
// A placement pass counts the fields it takes, field after field, and
// forgets them at its end: a hash map of nodes would allocate and free a
// node for every field of every schedule a search builds. Here the entries
// lie in one array (open addressing, linear probing, an entry leaving
// shifts its followers back), which keeps its size when emptied, so a pass
// allocates only while the table grows past the largest it has held. A
// counter let go of leaves its table, emptied, to the next one on its
// thread, as a search counts anew for every schedule it builds.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class TLicznikAdresow {
public:
    TLicznikAdresow() = default;
    ~TLicznikAdresow();
    TLicznikAdresow(const TLicznikAdresow&) = default;
    TLicznikAdresow& operator=(const TLicznikAdresow&) = default;
    TLicznikAdresow(TLicznikAdresow&&) noexcept = default;
    TLicznikAdresow& operator=(TLicznikAdresow&&) noexcept = default;

    // One more count of p; the count after it.
    int32_t Dodaj(const void* p);
    // One count less of p; at none p leaves. An address not held is left
    // as it is.
    void Odejmij(const void* p);
    bool Zawiera(const void* p) const { return Liczba(p) > 0; }
    // The count of p, 0 when not held.
    int32_t Liczba(const void* p) const;
    // Every address leaves; the table keeps its size.
    void clear();
    std::size_t size() const { return liczba_ + (zerowych_ > 0 ? 1 : 0); }

private:
    struct TWpis {
        const void* adres = nullptr;
        int32_t ile = 0;
    };

    std::size_t Miejsce(const void* p) const;
    std::size_t Nastepne(std::size_t i) const { return (i + 1) & (wpisy_.size() - 1); }
    void Powieksz();

    // A power of two in size, at most half full; a free entry has no
    // address. The null address, which a list may hold too, is counted
    // apart.
    std::vector<TWpis> wpisy_;
    std::size_t liczba_ = 0;
    int32_t zerowych_ = 0;
};
