/*
 * Attaches a stack record to each program exception as it is constructed, if a provider is
 * installed, and gives the record back when the last copy goes.
 */
#include "platform/wyjatekprogramu.h"

// Bounds of the marked code, placed by the linker.
extern "C" const char __start_zorv_kod_wyjatku[];
extern "C" const char __stop_zorv_kod_wyjatku[];

namespace {

void OddajRekord(TRekordStosu* rekord)
{
    // The provider is looked up when the record is released, not when it was captured.
    if (const auto oddaj = DostawcyStosu().CleanUpStackInfoProc)
        oddaj(rekord);
    else
        delete rekord;
}

} // namespace

bool WKodzieWyjatkow(uintptr_t adres)
{
    // The stop symbol is one past the section, hence the strict comparison.
    return adres >= reinterpret_cast<uintptr_t>(__start_zorv_kod_wyjatku)
           && adres < reinterpret_cast<uintptr_t>(__stop_zorv_kod_wyjatku);
}

TDostawcyStosu& DostawcyStosu()
{
    static TDostawcyStosu dostawcy;
    return dostawcy;
}

EWyjatekProgramu::EWyjatekProgramu(const char* klasa)
    : klasa_(klasa)
{
    if (const auto zlap = DostawcyStosu().GetExceptionStackInfoProc) {
        if (TRekordStosu* rekord = zlap(klasa))
            stos_ = std::shared_ptr<TRekordStosu>(rekord, OddajRekord);
    }
}

const EWyjatekProgramu* WyjatekProgramu(const std::exception& e)
{
    // A cross-cast between sibling bases, which needs the polymorphic std::exception.
    return dynamic_cast<const EWyjatekProgramu*>(&e);
}
