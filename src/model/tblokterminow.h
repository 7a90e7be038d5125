// Slots held by value in one heap block that begins with their count and
// room: an empty list costs one pointer, a list of one slot one block no
// larger than the slot's own would be. The members that a list of slots is
// changed through bear the standard vector's names and meanings.
#pragma once
#include <cstddef>
#include <cstdint>

#include "model/ttermin.h"

class TBlokTerminow {
public:
    TBlokTerminow() = default;
    TBlokTerminow(const TBlokTerminow&) = delete;
    TBlokTerminow& operator=(const TBlokTerminow&) = delete;
    ~TBlokTerminow();

    TTermin* data() { return blok_ ? Terminy(blok_) : nullptr; }
    const TTermin* data() const { return blok_ ? Terminy(blok_) : nullptr; }
    TTermin* begin() { return data(); }
    TTermin* end() { return data() + size(); }
    const TTermin* begin() const { return data(); }
    const TTermin* end() const { return data() + size(); }
    std::size_t size() const { return blok_ ? blok_->rozmiar : 0; }
    std::size_t capacity() const { return blok_ ? blok_->pojemnosc : 0; }
    bool empty() const { return size() == 0; }
    TTermin& operator[](std::size_t i) { return data()[i]; }
    const TTermin& operator[](std::size_t i) const { return data()[i]; }
    TTermin& front() { return data()[0]; }
    const TTermin& front() const { return data()[0]; }
    TTermin& back() { return data()[size() - 1]; }
    const TTermin& back() const { return data()[size() - 1]; }
    // The heap block, nullptr when there is none.
    const void* Blok() const { return blok_; }

    // t may be one of the slots.
    void push_back(const TTermin& t);
    // The slots after the one at p move one place back.
    void erase(const TTermin* p);
    // The room stays.
    void clear();
    void reserve(std::size_t n);
    void shrink_to_fit();
    // Drops the slots from n on, or adds default ones up to n.
    void resize(std::size_t n);

private:
    struct TNaglowek {
        uint32_t rozmiar = 0;
        uint32_t pojemnosc = 0;
    };
    static_assert(sizeof(TNaglowek) % alignof(TTermin) == 0, "the slots follow the header aligned");

    static TTermin* Terminy(TNaglowek* blok) { return reinterpret_cast<TTermin*>(blok + 1); }
    static const TTermin* Terminy(const TNaglowek* blok) { return reinterpret_cast<const TTermin*>(blok + 1); }
    static std::size_t Bajtow(std::size_t pojemnosc);
    // Moves the slots to a block with room for pojemnosc (none: no block).
    void Przenies(std::size_t pojemnosc);

    TNaglowek* blok_ = nullptr;
};
