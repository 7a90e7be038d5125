// An occupancy list: the busy intervals of a resource in time order. It
// owns its intervals.
//
// Lists are emptied and refilled before every placement, so an emptied
// list keeps its intervals aside and hands them out again to whatever is
// written into it next: once a list has held its largest content, filling,
// cutting and copying take no memory from the heap. The intervals set
// aside stay alive until the list goes; a slot that still names one of
// them (TTermin.HPoleB_ZListyZaj) never names freed memory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "schedule/thpole_b.h"

class TListaZajetosci {
public:
    using Wpis = std::unique_ptr<THPole_B>;
    using iterator = std::vector<Wpis>::iterator;
    using const_iterator = std::vector<Wpis>::const_iterator;

    TListaZajetosci() = default;
    TListaZajetosci(TListaZajetosci&&) noexcept = default;
    TListaZajetosci& operator=(TListaZajetosci&&) noexcept = default;

    iterator begin() { return wpisy_.begin(); }
    iterator end() { return wpisy_.end(); }
    const_iterator begin() const { return wpisy_.begin(); }
    const_iterator end() const { return wpisy_.end(); }
    std::size_t size() const { return wpisy_.size(); }
    bool empty() const { return wpisy_.empty(); }
    Wpis& front() { return wpisy_.front(); }
    const Wpis& front() const { return wpisy_.front(); }
    Wpis& back() { return wpisy_.back(); }
    const Wpis& back() const { return wpisy_.back(); }
    Wpis& operator[](std::size_t i) { return wpisy_[i]; }
    const Wpis& operator[](std::size_t i) const { return wpisy_[i]; }

    void push_back(Wpis wpis) { wpisy_.push_back(std::move(wpis)); }
    // Frees the last interval.
    void pop_back() { wpisy_.pop_back(); }
    // Empties the list, setting its intervals aside for reuse.
    void clear() { Przygotuj(0); }
    // Empties the list and makes sure that `ile` intervals can then be
    // written in without taking memory, so that filling it cannot fail
    // halfway. When memory runs out here, the list is left as it was.
    void Przygotuj(std::size_t ile);

    // Appends an interval with these values, reusing one set aside.
    THPole_B& Dopisz(int32_t tRozp, int32_t tZak, int32_t PojemnoscCalkowita, int32_t LiczbaZajPrzezOp,
                     int32_t LiczbaZajPrzezKal, bool OdKalendarza, bool ResumPossible);
    // Inserts at `indeks` an interval with the values of wzor (a copy,
    // never wzor itself), reusing one set aside.
    THPole_B& Wstaw(std::size_t indeks, const THPole_B& wzor);

    // The position of the interval that holds chwila: the last one that
    // starts at or before it (0 when none does; the list must not be empty).
    // Binary search: the list must be in time order.
    std::size_t IndeksChwili(int32_t chwila) const;

private:
    Wpis Wez();

    std::vector<Wpis> wpisy_;
    std::vector<Wpis> zapas_;
};
