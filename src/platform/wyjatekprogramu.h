// The base every exception class of the program derives from, beside its
// standard exception. Its constructor asks the installed provider for a
// record of the call stack where the exception is raised; when the last copy
// of the exception goes, the record is handed to the provider that keeps the
// freed ones. Until a provider is installed an exception carries no record,
// and exceptions of the standard library never carry one.
#pragma once
#include <cstdint>
#include <exception>
#include <memory>

#include "platform/tdatetime.h"

// Marks the code that builds an exception object: the record starts at the
// first frame outside it, so it begins where the exception was raised
// whether or not the compiler inlined the constructors.
#define ZORV_KOD_WYJATKU __attribute__((section("zorv_kod_wyjatku"), noinline))

// One fixed block per captured stack.
struct TRekordStosu {
    static constexpr int kAdresy = 48;
    static constexpr int kKlasa = 63;
    TDateTime Czas;
    uint32_t Kod = 0;              // the signal number of a hardware fault, 0 for an exception object
    char Klasa[kKlasa + 1] = {};   // empty for a hardware fault
    int32_t Liczba = 0;            // 1 to kAdresy
    uintptr_t Adresy[kAdresy] = {}; // [0] is where the failure was raised
};

// Whether an address lies in the code marked ZORV_KOD_WYJATKU.
bool WKodzieWyjatkow(uintptr_t adres);

// The providers; empty until the problem report installs them.
struct TDostawcyStosu {
    // A new record for an exception of the named class, or null.
    TRekordStosu* (*GetExceptionStackInfoProc)(const char* klasa) = nullptr;
    // Takes over a record whose exception was freed.
    void (*CleanUpStackInfoProc)(TRekordStosu* rekord) = nullptr;
};
TDostawcyStosu& DostawcyStosu();

class EWyjatekProgramu {
public:
    // The class name given by the derived class, and the record, or null.
    const char* ClassName() const { return klasa_; }
    const TRekordStosu* StackInfo() const { return stos_.get(); }

protected:
    ZORV_KOD_WYJATKU explicit EWyjatekProgramu(const char* klasa);
    ~EWyjatekProgramu() = default;
    EWyjatekProgramu(const EWyjatekProgramu&) = default;
    EWyjatekProgramu& operator=(const EWyjatekProgramu&) = default;

private:
    const char* klasa_;
    // Shared between the copies the language makes while the exception
    // travels; the last one hands the record on.
    std::shared_ptr<TRekordStosu> stos_;
};

// The program's base of an exception, or null for any other exception.
const EWyjatekProgramu* WyjatekProgramu(const std::exception& e);
