// A set of addresses kept sorted in one vector. The engine's walks mark the
// processes they enter for every order of every schedule they build: a
// set of nodes would ask the heap for each mark, this one only when it
// outgrows its storage, which clear() keeps.
#pragma once
#include <algorithm>
#include <functional>
#include <vector>

template <class T>
class TZbiorAdresow {
public:
    // Adds p; false when it is in the set already.
    bool Wstaw(const T* p)
    {
        const auto it = Miejsce(p);
        if (it != adresy_.end() && *it == p)
            return false;
        adresy_.insert(it, p);
        return true;
    }
    bool Zawiera(const T* p) const
    {
        const auto it = Miejsce(p);
        return it != adresy_.end() && *it == p;
    }
    void Usun(const T* p)
    {
        const auto it = Miejsce(p);
        if (it != adresy_.end() && *it == p)
            adresy_.erase(it);
    }
    void clear() { adresy_.clear(); }

private:
    typename std::vector<const T*>::const_iterator Miejsce(const T* p) const
    {
        return std::lower_bound(adresy_.begin(), adresy_.end(), p, std::less<>());
    }

    std::vector<const T*> adresy_;
};
