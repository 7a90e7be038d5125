#include "coverage/pulamapyterminow.h"

#include <vector>

#include "coverage/tmapaterminow.h"
#include "coverage/tptgrupy.h"
#include "coverage/tptrezerwacjaterminu.h"
#include "coverage/tptzasobu.h"


namespace {

// Freed entries of one kind. While an entry waits here the sanitizer treats
// it as freed memory, so a reference kept past the free is still caught.
template <class T>
class TPula {
public:
    TPula() = default;
    TPula(const TPula&) = delete;
    TPula& operator=(const TPula&) = delete;
    ~TPula()
    {
        for (auto& wpis : wolne_)
            ZORV_WPIS_ODSLON(wpis.get(), sizeof(T));
    }

    T* Wez()
    {
        if (wolne_.empty())
            return new T;
        T* wpis = wolne_.back().release();
        wolne_.pop_back();
        ZORV_WPIS_ODSLON(wpis, sizeof(T));
        return wpis;
    }

    void Oddaj(T* wpis) noexcept
    {
        wpis->Wyczysc();
        try {
            wolne_.push_back(std::unique_ptr<T>(wpis));
        } catch (...) {
            return; // no room to keep it: the entry was freed instead
        }
        ZORV_WPIS_ZASLON(wpis, sizeof(T));
    }

private:
    std::vector<std::unique_ptr<T>> wolne_;
};

template <class T>
TPula<T>& Pula()
{
    static TPula<T> pula;
    return pula;
}

} // namespace

void TZwrotDoPuli::operator()(TMapaTerminow* wpis) const noexcept
{
    Pula<TMapaTerminow>().Oddaj(wpis);
}

void TZwrotDoPuli::operator()(TPTGrupy* wpis) const noexcept
{
    Pula<TPTGrupy>().Oddaj(wpis);
}

void TZwrotDoPuli::operator()(TPTZasobu* wpis) const noexcept
{
    Pula<TPTZasobu>().Oddaj(wpis);
}

void TZwrotDoPuli::operator()(TPTRezerwacjaTerminu* wpis) const noexcept
{
    Pula<TPTRezerwacjaTerminu>().Oddaj(wpis);
}

template <class T>
TWpisMapy<T> NowyWpisMapy()
{
    return TWpisMapy<T>(Pula<T>().Wez());
}

template TWpisMapy<TMapaTerminow> NowyWpisMapy<TMapaTerminow>();
template TWpisMapy<TPTGrupy> NowyWpisMapy<TPTGrupy>();
template TWpisMapy<TPTZasobu> NowyWpisMapy<TPTZasobu>();
template TWpisMapy<TPTRezerwacjaTerminu> NowyWpisMapy<TPTRezerwacjaTerminu>();
