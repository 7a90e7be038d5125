// The complements a field is placed with, in the order they were given. A
// placed field mostly has one: that one is held in the list itself, and
// only a second takes a block of memory, so placing a field and freeing it
// ask the heap nothing (a search places and frees every field of every
// schedule it tries). Reads as a std::vector of the pointers does.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class TUzupelnienieHPola;

class TListaUzupelnienPola {
public:
    using value_type = TUzupelnienieHPola*;
    using size_type = std::size_t;
    using iterator = value_type*;
    using const_iterator = value_type const*;
    using reference = value_type&;
    using const_reference = const value_type&;

    TListaUzupelnienPola() = default;
    TListaUzupelnienPola(const TListaUzupelnienPola& inna);
    TListaUzupelnienPola(TListaUzupelnienPola&& inna) noexcept;
    TListaUzupelnienPola& operator=(const TListaUzupelnienPola& inna);
    TListaUzupelnienPola& operator=(TListaUzupelnienPola&& inna) noexcept;
    ~TListaUzupelnienPola() { Zwolnij(); }

    iterator begin() { return data(); }
    iterator end() { return data() + rozmiar_; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + rozmiar_; }
    value_type* data() { return WeWlasnymBloku() ? blok_ : &jeden_; }
    const value_type* data() const { return WeWlasnymBloku() ? blok_ : &jeden_; }
    size_type size() const { return rozmiar_; }
    size_type capacity() const { return pojemnosc_; }
    bool empty() const { return rozmiar_ == 0; }
    reference operator[](size_type i) { return data()[i]; }
    const_reference operator[](size_type i) const { return data()[i]; }
    reference front() { return data()[0]; }
    const_reference front() const { return data()[0]; }
    reference back() { return data()[rozmiar_ - 1]; }
    const_reference back() const { return data()[rozmiar_ - 1]; }

    void push_back(value_type wuz)
    {
        if (rozmiar_ == pojemnosc_)
            Powieksz(rozmiar_ + 1);
        data()[rozmiar_++] = wuz;
    }
    // [od, do_) put before pos, as std::vector::insert does; the range may
    // be of this list.
    template <class It>
    void insert(const_iterator pos, It od, It do_)
    {
        const std::vector<value_type> nowe(od, do_);
        WstawKopie(static_cast<size_type>(pos - begin()), nowe.data(), nowe.size());
    }
    void clear() { rozmiar_ = 0; }
    // The memory beyond the items let go; one item goes back into the list.
    void shrink_to_fit();
    // Takes every wuz off the list, the others keeping their order; how
    // many went.
    size_type Usun(const TUzupelnienieHPola* wuz);

    // Whether the items lie in a block of memory of their own (data() is
    // then that block); otherwise in the list itself.
    bool WeWlasnymBloku() const { return pojemnosc_ > 1; }

    operator std::vector<value_type>() const { return std::vector<value_type>(begin(), end()); }
    friend bool operator==(const TListaUzupelnienPola& a, const TListaUzupelnienPola& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const TListaUzupelnienPola& a, const std::vector<value_type>& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    // Room for at least n items.
    void Powieksz(size_type n);
    void WstawKopie(size_type pozycja, const value_type* nowe, size_type ile);
    // Takes over the items of inna, which is left empty; what this list
    // held is already let go.
    void Przejmij(TListaUzupelnienPola& inna) noexcept;
    void Zwolnij()
    {
        if (WeWlasnymBloku())
            delete[] blok_;
    }

    union {
        value_type jeden_ = nullptr;
        value_type* blok_;
    };
    uint32_t rozmiar_ = 0;
    // 1 while the items lie in jeden_.
    uint32_t pojemnosc_ = 1;
};
