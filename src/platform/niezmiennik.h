// Debug-only checks of what a header promises. On in the Debug and
// sanitizer builds, where a broken promise stops the program at once with
// the place and the promise; compiled out of the Release build.
#pragma once

#ifndef NDEBUG
#include <QtGlobal>
#define ZORV_NIEZMIENNIK(warunek, opis)                                                                            \
    do {                                                                                                           \
        if (!(warunek))                                                                                            \
            qFatal("invariant broken at %s:%d: %s (%s)", __FILE__, __LINE__, opis, #warunek);                      \
    } while (false)
#else
#define ZORV_NIEZMIENNIK(warunek, opis) ((void)0)
#endif
