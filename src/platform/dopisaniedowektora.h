// Appending to a vector that seldom grows. Growing is kept out of line, so
// that a small function appending in its common path keeps no frame and
// saves no registers for the rare reallocation.
#pragma once
#include <utility>
#include <vector>

template <class T, class U>
[[gnu::noinline]] void DopiszRosnac(std::vector<T>& v, U&& x)
{
    v.push_back(std::forward<U>(x));
}

template <class T, class U>
inline void DopiszDoWektora(std::vector<T>& v, U&& x)
{
    if (v.size() == v.capacity())
        DopiszRosnac(v, std::forward<U>(x));
    else
        v.push_back(std::forward<U>(x));
}
