// The fields a scheduled resource holds (references, not owned). Every
// change goes through this class, so that the resource's change stamp
// follows it: the occupancy list and the booked time of the resource are
// counted from these fields.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "schedule/stempelzmian.h"

class THPole;

class TListaHPol {
public:
    using value_type = THPole*;
    using const_iterator = std::vector<THPole*>::const_iterator;
    using const_reverse_iterator = std::vector<THPole*>::const_reverse_iterator;

    TListaHPol() = default;
    // A copy is a change of the list it goes into: it never takes the
    // stamp of the list it came from.
    TListaHPol(const TListaHPol& inna)
        : pola_(inna.pola_)
        , stempel_(NowyStempelZmian())
    {
    }
    TListaHPol& operator=(const TListaHPol& inna)
    {
        pola_ = inna.pola_;
        Przestawiona();
        return *this;
    }

    const_iterator begin() const { return pola_.begin(); }
    const_iterator end() const { return pola_.end(); }
    const_reverse_iterator rbegin() const { return pola_.rbegin(); }
    const_reverse_iterator rend() const { return pola_.rend(); }
    std::size_t size() const { return pola_.size(); }
    bool empty() const { return pola_.empty(); }
    THPole* front() const { return pola_.front(); }
    THPole* back() const { return pola_.back(); }
    THPole* operator[](std::size_t i) const { return pola_[i]; }

    void push_back(THPole* pole);
    // Room for n fields; the content and its stamp stay.
    void reserve(std::size_t n) { pola_.reserve(n); }
    void insert(const_iterator miejsce, THPole* pole);
    void assign(std::initializer_list<THPole*> pola) { assign(pola.begin(), pola.end()); }
    template <class It>
    void assign(It od, It do_);
    void clear();
    // Takes every listing of pole off the list.
    void Usun(const THPole* pole);
    // Takes off every field from position od on for which pred holds; the
    // others keep their order. Returns how many went.
    template <class P>
    std::size_t UsunJesliOd(std::size_t od, P pred);
    // Lets f reorder the list (a std::vector of the fields); it must
    // neither add nor drop one. The stamp stays: nothing counted from the
    // fields depends on their order. What was swept is read again.
    template <class F>
    void Przestaw(F&& f);

    friend bool operator==(const TListaHPol& a, const std::vector<THPole*>& b) { return a.pola_ == b; }

    // The stamp of the last change; 0 before the first.
    uint64_t Stempel() const { return stempel_; }
    // The leading fields the list had when last marked as swept for
    // unplaced fields (usuwanienieustawionych.h), in place since: the list
    // has at most had fields appended.
    std::size_t Przejrzanych() const { return przejrzanych_; }
    void OznaczPrzejrzana() { przejrzanych_ = pola_.size(); }

private:
    void Oznacz() { stempel_ = NowyStempelZmian(); }
    // A change other than an append.
    void Przestawiona()
    {
        Oznacz();
        przejrzanych_ = 0;
    }

    std::vector<THPole*> pola_;
    uint64_t stempel_ = 0;
    std::size_t przejrzanych_ = 0;
};

template <class It>
void TListaHPol::assign(It od, It do_)
{
    pola_.assign(od, do_);
    Przestawiona();
}

template <class P>
std::size_t TListaHPol::UsunJesliOd(std::size_t od, P pred)
{
    const auto poczatek = pola_.begin() + static_cast<std::ptrdiff_t>(std::min(od, pola_.size()));
    const auto koniec = std::remove_if(poczatek, pola_.end(), pred);
    const auto n = static_cast<std::size_t>(pola_.end() - koniec);
    pola_.erase(koniec, pola_.end());
    if (n != 0) {
        Oznacz();
        przejrzanych_ = std::min(przejrzanych_, od);
    }
    return n;
}

template <class F>
void TListaHPol::Przestaw(F&& f)
{
    const std::size_t n = pola_.size();
    f(pola_);
    if (pola_.size() != n)
        Oznacz();
    przejrzanych_ = 0;
}
