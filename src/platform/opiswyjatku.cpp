/*
 * Names an exception by first asking WyjatekProgramu for one of the program's own, and only
 * otherwise demangling the dynamic type name.
 */
#include "platform/opiswyjatku.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/wyjatekprogramu.h"

QString NazwaCzytelna(const char* symbol)
{
    int stan = 0;
    // __cxa_demangle allocates its result with malloc, so the owner must release it with
    // std::free, not delete.
    const std::unique_ptr<char, void (*)(void*)> czytelna(abi::__cxa_demangle(symbol, nullptr, nullptr, &stan),
                                                          std::free);
    return QString::fromUtf8(stan == 0 && czytelna ? czytelna.get() : symbol);
}

QString KlasaWyjatku(const std::exception& e)
{
    if (const EWyjatekProgramu* wlasny = WyjatekProgramu(e))
        return QString::fromLatin1(wlasny->ClassName());
    return NazwaCzytelna(typeid(e).name());
}

QString OpisWyjatku(const std::exception& e)
{
    return KlasaWyjatku(e) + QStringLiteral(": ") + QString::fromUtf8(e.what());
}
