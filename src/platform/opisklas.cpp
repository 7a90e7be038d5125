/*
 * Keeps one process-wide map from object addresses to functions that tell an object's type, with
 * each access under its mutex. The function is stored rather than the type, and called only at
 * lookup, because registration happens while the object is still being built.
 */
#include "platform/opisklas.h"

#include <mutex>
#include <unordered_map>

namespace {

using TTypObiektu = const std::type_info& (*)(const void*);

struct TRejestrObiektow {
    std::mutex mutex;
    std::unordered_map<std::uintptr_t, TTypObiektu> obiekty;
};

// Never destroyed: objects alive at exit unregister after the statics go.
TRejestrObiektow& Rejestr()
{
    static auto* rejestr = new TRejestrObiektow;
    return *rejestr;
}

} // namespace

void RejestrujObiekt(std::uintptr_t adres, TTypObiektu typ)
{
    TRejestrObiektow& r = Rejestr();
    const std::lock_guard lock(r.mutex);
    r.obiekty[adres] = typ;
}

void WyrejestrujObiekt(std::uintptr_t adres)
{
    TRejestrObiektow& r = Rejestr();
    const std::lock_guard lock(r.mutex);
    r.obiekty.erase(adres);
}

const std::type_info* TypZarejestrowanego(const void* p)
{
    if (p == nullptr)
        return nullptr;
    TRejestrObiektow& r = Rejestr();
    const std::lock_guard lock(r.mutex);
    const auto it = r.obiekty.find(reinterpret_cast<std::uintptr_t>(p));
    // typ runs under the lock, so it must not call back into the registry: std::mutex is not
    // recursive.
    return it == r.obiekty.end() ? nullptr : &it->second(p);
}
