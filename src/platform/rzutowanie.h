// dynamic_cast for hot paths over a small class family. Searching the
// class tree costs a few hundred instructions, most of it to answer "no"
// for a sibling class; an object of exactly the asked class, or of
// exactly one of the named classes that are no kind of it, is answered by
// comparing its type alone. Any other object takes the plain cast.
#pragma once
#include <type_traits>
#include <typeinfo>

template <class T, class... Inne, class B>
T* Rzutuj(B* p)
{
    using Cel = std::remove_cv_t<T>;
    static_assert((!std::is_base_of_v<Cel, std::remove_cv_t<Inne>> && ...), "a named class must be no kind of T");
    if (!p)
        return nullptr;
    const std::type_info& typ = typeid(*p);
    // A class's one type record is found by its address first: telling two
    // records apart by their names costs a string comparison per class.
    if (&typ == &typeid(Cel))
        return static_cast<T*>(p);
    if ((... || (&typ == &typeid(Inne))))
        return nullptr;
    if (typ == typeid(Cel))
        return static_cast<T*>(p);
    if ((... || (typ == typeid(Inne))))
        return nullptr;
    return dynamic_cast<T*>(p);
}
