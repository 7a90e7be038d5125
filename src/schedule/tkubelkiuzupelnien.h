// The two look-up indexes of a resource's complement list (see
// TListaUzupelnien) and the nodes they chain.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class TUzupelnienieHPola;

// Where a listed complement is filed: the keys it was filed under (its
// field and that field's process then), its place in the list's order
// (larger is later), and the next and previous complement of the same key
// in each index, as node numbers. The nodes live in the list, not in the
// complement, so that a list that lets its indexes go lets them go too.
struct TWezelUzupelnienia {
    static constexpr uint32_t kBrak = UINT32_MAX;
    // The index by field and the index by process.
    static constexpr int kPole = 0;
    static constexpr int kProces = 1;

    TUzupelnienieHPola* wuz = nullptr;
    uint64_t porzadek = 0;
    const void* klucz[2] = {nullptr, nullptr};
    uint32_t nastepny[2] = {kBrak, kBrak};
    uint32_t poprzedni[2] = {kBrak, kBrak};
};

// Complements of the list grouped by a key: an open-addressing table from
// the key to the first and last of its complements' nodes, which are
// chained both ways in the order of the list, so that appending or taking
// one off costs the same however many the key has (a long process holds
// thousands on one resource). The nodes are the list's; the table reads and
// links those of its own index (TWezelUzupelnienia::kPole or kProces).
class TKubelkiUzupelnien {
public:
    using TWezly = std::vector<TWezelUzupelnienia>;

    explicit TKubelkiUzupelnien(int indeks)
        : indeks_(indeks)
    {
    }

    // Files node nr under its key, at its place in the list's order.
    void Dodaj(uint32_t nr, TWezly& wezly);
    // Takes off node nr, which must be filed.
    void Usun(uint32_t nr, TWezly& wezly);
    // The first node of the key; kBrak when it has none.
    uint32_t Pierwszy(const void* klucz) const;
    uint32_t Nastepny(const TWezelUzupelnienia& w) const { return w.nastepny[indeks_]; }
    // Forgets every key; the nodes are the list's to drop.
    void Wyczysc();
    // Empties the table and gives its memory back.
    void Zwolnij();
    bool Zwolniona() const { return tablica_.empty(); }
    // Room for kluczy keys in all, so that filing them takes no memory.
    void Rezerwuj(std::size_t kluczy);

private:
    struct TKomorka {
        const void* klucz = nullptr;
        uint32_t pierwszy = TWezelUzupelnienia::kBrak;
        uint32_t ostatni = TWezelUzupelnienia::kBrak;
        bool zajeta = false;
    };

    // The cell of the key, or the free cell where it would go.
    std::size_t Komorka(const void* klucz) const;
    // A larger table (or the same one without the keys left with nothing)
    // when it would be more than half full, with room for at least kluczy
    // keys.
    void Powieksz(std::size_t kluczy = 0);

    std::vector<TKomorka> tablica_;
    unsigned bity_ = 0;
    int indeks_;
    std::size_t zajetych_ = 0;
};
