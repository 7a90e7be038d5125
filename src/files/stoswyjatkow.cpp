/*
 * Captures call stacks for exceptions and keeps the last eight records that were freed.
 * ZainstalujStosWyjatkow registers CaptureExceptionStack, which hands out a record, and
 * KeepFreedStackInfo, which takes one back and puts it into a ring. ZwolnioneStosy copies that
 * ring for the report. Freed records are kept only after UtworzBlokadeRaportu has made the ring
 * and while g_zapisRaportu is false; otherwise they are simply deleted.
 */
#include "files/stoswyjatkow.h"

#include <unwind.h>

#include <array>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>

#include "files/adresykodu.h"
#include "platform/formatdatetime.h"

namespace {

constexpr int kPierscien = 8;
// Frames of the unwinder and of the exception's construction above the
// place of raising; more means something else went wrong.
constexpr int kMaksPominietych = 64;

struct TPierscien {
    std::mutex Blokada;
    std::array<std::unique_ptr<TRekordStosu>, kPierscien> Sloty;
    // The slot to be replaced next, which in a full ring holds the oldest record.
    int Pozycja = 0;
};

std::unique_ptr<TPierscien>& Pierscien()
{
    static std::unique_ptr<TPierscien> pierscien;
    return pierscien;
}

// Captures in progress in the whole process, not per thread.
std::atomic<int> g_wejscia{0};
std::atomic<bool> g_zapisRaportu{false};

struct TZbieranie {
    TRekordStosu* Rekord;
    int Pominiete = 0;
    bool WKodzie = false; // inside the exception's construction
    bool Poza = false;    // past it: frames are recorded
};

// Called by _Unwind_Backtrace for each frame, innermost first; the state between calls is in
// TZbieranie.
_Unwind_Reason_Code Ramka(_Unwind_Context* kontekst, void* dane)
{
    auto& z = *static_cast<TZbieranie*>(dane);
    const uintptr_t ip = _Unwind_GetIP(kontekst);
    if (ip == 0)
        return _URC_END_OF_STACK;
    if (!z.Poza) {
        // Frames before and inside the exception code are skipped. The first one after it sets
        // Poza and is recorded in the same call: two unwinder frames, two of the exception code,
        // then A and B give four skipped and A, B kept.
        if (WKodzieWyjatkow(ip))
            z.WKodzie = true;
        else if (z.WKodzie)
            z.Poza = true;
        // The 65th skipped frame ends the walk with nothing recorded, and CaptureExceptionStack
        // then returns null.
        if (!z.Poza)
            return ++z.Pominiete > kMaksPominietych ? _URC_END_OF_STACK : _URC_NO_REASON;
    }
    TRekordStosu& r = *z.Rekord;
    r.Adresy[r.Liczba++] = ip;
    return r.Liczba == TRekordStosu::kAdresy ? _URC_END_OF_STACK : _URC_NO_REASON;
}

// fetch_add returns the old value, so only an entry that finds 0 is the first. The destructor also
// runs for refused entries, which keeps the counter balanced.
struct TWejscie {
    bool Pierwsze = g_wejscia.fetch_add(1) == 0;
    ~TWejscie() { g_wejscia.fetch_sub(1); }
};

} // namespace

void UtworzBlokadeRaportu()
{
    g_zapisRaportu = false;
    Pierscien() = std::make_unique<TPierscien>();
}

void ZwolnijBlokadeRaportu()
{
    // The order matters: the flag first makes KeepFreedStackInfo delete records and leave the ring
    // alone, then the providers are removed, and only then does the ring go.
    g_zapisRaportu = true;
    UsunStosWyjatkow();
    Pierscien().reset();
    g_zapisRaportu = false;
}

bool ZainstalujStosWyjatkow()
{
    UstawKodProgramu(EnumerateCodeSections());
    // With an empty code layout the providers are not set and the caller gets false.
    if (KodProgramu().Pusty())
        return false;
    DostawcyStosu().GetExceptionStackInfoProc = CaptureExceptionStack;
    DostawcyStosu().CleanUpStackInfoProc = KeepFreedStackInfo;
    return true;
}

void UsunStosWyjatkow()
{
    DostawcyStosu() = {};
}

TRekordStosu* CaptureExceptionStack(const char* klasa)
{
    // An exception raised during a capture would otherwise start another one. It gets null
    // instead, and so does one from another thread at that moment.
    const TWejscie wejscie;
    if (!wejscie.Pierwsze)
        return nullptr;
    try {
        auto rekord = std::make_unique<TRekordStosu>();
        TZbieranie zbieranie{rekord.get()};
        _Unwind_Backtrace(Ramka, &zbieranie);
        if (rekord->Liczba == 0)
            return nullptr;
        rekord->Czas = Now();
        if (klasa)
            std::strncpy(rekord->Klasa, klasa, TRekordStosu::kKlasa);
        // The record now belongs to the caller; KeepFreedStackInfo is where its ownership comes
        // back.
        return rekord.release();
    } catch (...) {
        return nullptr;
    }
}

void KeepFreedStackInfo(TRekordStosu* rekord)
{
    // Ownership is taken at once, so the early return below deletes the record.
    std::unique_ptr<TRekordStosu> nowy(rekord);
    TPierscien* pierscien = Pierscien().get();
    if (!nowy || g_zapisRaportu || !pierscien)
        return;
    {
        const std::lock_guard blokada(pierscien->Blokada);
        std::swap(nowy, pierscien->Sloty[static_cast<size_t>(pierscien->Pozycja)]);
        pierscien->Pozycja = (pierscien->Pozycja + 1) % kPierscien;
    }
    // nowy now holds the pushed-out record, freed outside the lock.
}

void UstawZapisRaportu(bool wlaczony)
{
    g_zapisRaportu = wlaczony;
}

QString StackInfoText(const TRekordStosu& rekord)
{
    QString tekst;
    for (int i = 0; i < rekord.Liczba && i < TRekordStosu::kAdresy; ++i)
        tekst += QStringLiteral("  [%1] ").arg(i, 2, 10, QLatin1Char('0')) + AddressText(rekord.Adresy[i])
                 + QStringLiteral("\r\n");
    return tekst;
}

QString StackInfoSummary(const TRekordStosu& rekord)
{
    return FormatDateTime(QStringLiteral("hh:nn:ss.zzz"), rekord.Czas) + QStringLiteral("  ") + KlasaRekordu(rekord);
}

QString KlasaRekordu(const TRekordStosu& rekord)
{
    // strncpy writes no terminator when the name fills all kKlasa characters, so the length is
    // measured with the same limit.
    const auto dlugosc = static_cast<qsizetype>(strnlen(rekord.Klasa, TRekordStosu::kKlasa));
    return dlugosc > 0 ? QString::fromLatin1(rekord.Klasa, dlugosc)
                       : QStringLiteral("kod ") + HexAddressText(rekord.Kod);
}

std::vector<TRekordStosu> ZwolnioneStosy()
{
    std::vector<TRekordStosu> wynik;
    TPierscien* pierscien = Pierscien().get();
    if (!pierscien)
        return wynik;
    const std::lock_guard blokada(pierscien->Blokada);
    for (int k = 1; k <= kPierscien; ++k) {
        // Goes from the newest back to the oldest: with Pozycja at 2 the slots are 1, 0, 7 and so
        // on down to 2. Slots not yet filled are passed over.
        const auto& slot = pierscien->Sloty[static_cast<size_t>((pierscien->Pozycja - k + kPierscien) % kPierscien)];
        if (slot)
            wynik.push_back(*slot);
    }
    return wynik;
}
