#include "platform/opiswyjatku.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

QString KlasaWyjatku(const std::exception& e)
{
    const char* surowa = typeid(e).name();
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> nazwa(abi::__cxa_demangle(surowa, nullptr, nullptr, &status),
                                                       std::free);
    return QString::fromLatin1(status == 0 && nazwa ? nazwa.get() : surowa);
}

QString OpisWyjatku(const std::exception& e)
{
    return KlasaWyjatku(e) + QStringLiteral(": ") + QString::fromUtf8(e.what());
}
