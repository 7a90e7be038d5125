#include "files/testwychwytustosu.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <ucontext.h>
#include <unistd.h>
#include <unwind.h>

#include <cstring>
#include <optional>

#include "files/adresykodu.h"
#include "files/sladpracy.h"
#include "files/stoswyjatkow.h"
#include "platform/econverterror.h"

// The three routines stay whole, each in one piece of code of its own: not
// inlined, not cloned, the failing path not moved out to a cold part.
#if defined(__clang__)
#define ZORV_BEZ_OPTYMALIZACJI_WYWOLAN __attribute__((noinline))
#else
#define ZORV_BEZ_OPTYMALIZACJI_WYWOLAN __attribute__((noipa, optimize("no-reorder-blocks-and-partition")))
#endif

namespace {

// Opaque to the compiler, so the write below is not recognised as one
// through a null pointer and turned into a trap.
int* volatile g_zero = nullptr;

// The write end of the pipe on which the child reports its record, and the
// record itself: prepared before the fault, since the handler may neither
// allocate nor lock.
int g_potok = -1;
TRekordStosu g_rekordSygnalu;
uintptr_t g_miejsceBledu = 0;

ZORV_BEZ_OPTYMALIZACJI_WYWOLAN __attribute__((no_sanitize("undefined"))) void TestPoziom3(TRodzajTestuStosu rodzaj)
{
    if (rodzaj == TRodzajTestuStosu::ZapisPodZero)
        *g_zero = 1;
    else
        throw EConvertError(QStringLiteral("test stosu wywolan"));
}

ZORV_BEZ_OPTYMALIZACJI_WYWOLAN void TestPoziom2(TRodzajTestuStosu rodzaj)
{
    TestPoziom3(rodzaj);
    AddTraceLine(QStringLiteral("TestPoziom2 - za wyjatkiem (nie powinno sie pojawic)"));
}

ZORV_BEZ_OPTYMALIZACJI_WYWOLAN void TestPoziom1(TRodzajTestuStosu rodzaj)
{
    TestPoziom2(rodzaj);
    AddTraceLine(QStringLiteral("TestPoziom1 - za wyjatkiem (nie powinno sie pojawic)"));
}

// Frames of the handler and of the signal's return come before the
// faulting one; at most this many.
constexpr int kRamkiObslugi = 16;
int g_pominiete = 0;
bool g_poBledzie = false;

_Unwind_Reason_Code RamkaSygnalu(_Unwind_Context* kontekst, void*)
{
    const uintptr_t ip = _Unwind_GetIP(kontekst);
    if (ip == 0)
        return _URC_END_OF_STACK;
    if (!g_poBledzie) {
        g_poBledzie = ip == g_miejsceBledu; // already stored as [0]
        return ++g_pominiete > kRamkiObslugi ? _URC_END_OF_STACK : _URC_NO_REASON;
    }
    TRekordStosu& r = g_rekordSygnalu;
    r.Adresy[r.Liczba++] = ip;
    return r.Liczba == TRekordStosu::kAdresy ? _URC_END_OF_STACK : _URC_NO_REASON;
}

// The child's fault handler: the stack from the faulting instruction on, to
// the parent, then the end of the child.
void ObslugaBledu(int sygnal, siginfo_t*, void* kontekst)
{
    const auto* uc = static_cast<const ucontext_t*>(kontekst);
    g_miejsceBledu = static_cast<uintptr_t>(uc->uc_mcontext.gregs[REG_RIP]);
    g_rekordSygnalu.Kod = static_cast<uint32_t>(sygnal);
    g_rekordSygnalu.Adresy[0] = g_miejsceBledu;
    g_rekordSygnalu.Liczba = 1;
    g_pominiete = 0;
    g_poBledzie = false;
    if (DostawcyStosu().GetExceptionStackInfoProc)
        _Unwind_Backtrace(RamkaSygnalu, nullptr);
    else
        g_rekordSygnalu.Liczba = 0;
    const char* dane = reinterpret_cast<const char*>(&g_rekordSygnalu);
    size_t reszta = sizeof g_rekordSygnalu;
    while (reszta > 0) {
        const ssize_t zapisane = write(g_potok, dane, reszta);
        if (zapisane <= 0)
            break;
        dane += zapisane;
        reszta -= static_cast<size_t>(zapisane);
    }
    _exit(0);
}

[[noreturn]] void DzieckoZBledem()
{
    struct sigaction akcja {};
    akcja.sa_sigaction = ObslugaBledu;
    akcja.sa_flags = SA_SIGINFO;
    sigemptyset(&akcja.sa_mask);
    sigaction(SIGSEGV, &akcja, nullptr);
    sigaction(SIGBUS, &akcja, nullptr);
    TestPoziom1(TRodzajTestuStosu::ZapisPodZero);
    _exit(3);
}

// The child's record; none when the child reported nothing within a few
// seconds (then it is ended) or reported a record without addresses.
std::optional<TRekordStosu> RekordZDziecka(bool& bylBlad)
{
    int potok[2];
    if (pipe(potok) != 0)
        return std::nullopt;
    const pid_t dziecko = fork();
    if (dziecko == 0) {
        close(potok[0]);
        g_potok = potok[1];
        DzieckoZBledem();
    }
    close(potok[1]);
    TRekordStosu rekord;
    size_t odczytane = 0;
    char* dane = reinterpret_cast<char*>(&rekord);
    pollfd czekanie{potok[0], POLLIN, 0};
    while (dziecko > 0 && odczytane < sizeof rekord && poll(&czekanie, 1, 10000) > 0) {
        const ssize_t n = read(potok[0], dane + odczytane, sizeof rekord - odczytane);
        if (n <= 0)
            break;
        odczytane += static_cast<size_t>(n);
    }
    close(potok[0]);
    if (dziecko > 0) {
        kill(dziecko, SIGKILL);
        waitpid(dziecko, nullptr, 0);
    }
    bylBlad = odczytane == sizeof rekord;
    if (!bylBlad || rekord.Liczba <= 0 || rekord.Liczba > TRekordStosu::kAdresy)
        return std::nullopt;
    rekord.Czas = Now();
    return rekord;
}

std::optional<TRekordStosu> RekordWyjatku(bool& bylBlad)
{
    try {
        TestPoziom1(TRodzajTestuStosu::Wyjatek);
    } catch (const EConvertError& e) {
        bylBlad = true;
        if (const TRekordStosu* rekord = e.StackInfo())
            return *rekord;
    }
    return std::nullopt;
}

struct TZakres {
    uintptr_t Poczatek;
    // Whether the address belongs to the function that starts at Poczatek,
    // by the program's unwind tables.
    bool Zawiera(uintptr_t adres) const
    {
        return reinterpret_cast<uintptr_t>(_Unwind_FindEnclosingFunction(reinterpret_cast<void*>(adres)))
               == Poczatek;
    }
};

TZakres ZakresFunkcji(void (*funkcja)(TRodzajTestuStosu))
{
    return {reinterpret_cast<uintptr_t>(funkcja)};
}

} // namespace

int StackCaptureSelfTest(TRodzajTestuStosu rodzaj, QString& tekst)
{
    const TZakres poziom3 = ZakresFunkcji(TestPoziom3);
    const TZakres poziom2 = ZakresFunkcji(TestPoziom2);
    const TZakres poziom1 = ZakresFunkcji(TestPoziom1);
    // Each routine must be found by the look-up from inside itself.
    if (!poziom3.Zawiera(poziom3.Poczatek + 1) || !poziom2.Zawiera(poziom2.Poczatek + 1)
        || !poziom1.Zawiera(poziom1.Poczatek + 1)) {
        tekst = QStringLiteral("nieoczekiwany uklad procedur testowych w kodzie");
        return 2;
    }
    bool bylBlad = false;
    const std::optional<TRekordStosu> rekord =
        rodzaj == TRodzajTestuStosu::Wyjatek ? RekordWyjatku(bylBlad) : RekordZDziecka(bylBlad);
    if (!bylBlad) {
        tekst = QStringLiteral("wyjatek nie wystapil");
        return 2;
    }
    if (!rekord) {
        tekst = QStringLiteral("brak stosu (hak GetExceptionStackInfoProc nie zadzialal)");
        return 2;
    }
    // Return addresses may lie just past their call, the fault's address
    // is the faulting instruction itself.
    const auto miejsce = [&](int i) {
        const uintptr_t adres = rekord->Adresy[i];
        return i == 0 && rodzaj == TRodzajTestuStosu::ZapisPodZero ? adres : adres - 1;
    };
    const bool a = poziom3.Zawiera(miejsce(0));
    int r = -1;
    for (int i = 1; i < rekord->Liczba && r < 0; ++i)
        if (poziom2.Zawiera(miejsce(i)))
            r = i;
    int s = -1;
    for (int i = r + 1; r > 0 && i < rekord->Liczba && s < 0; ++i)
        if (poziom1.Zawiera(miejsce(i)))
            s = i;
    tekst = KlasaRekordu(*rekord) + QStringLiteral("; ramek=%1; [0] w TestPoziom3=%2; TestPoziom2 na [%3]; "
                                                   "TestPoziom1 na [%4]; map:")
                                        .arg(rekord->Liczba)
                                        .arg(a ? QStringLiteral("True") : QStringLiteral("False"))
                                        .arg(r)
                                        .arg(s);
    for (int j = 0; j < rekord->Liczba && j < 10; ++j) {
        const QString mapa = SectionOffsetText(rekord->Adresy[j]);
        tekst += QStringLiteral(" [%1]").arg(j) + (mapa.isEmpty() ? HexAddressText(rekord->Adresy[j]) : mapa);
    }
    if (a && r == 1 && s == 2)
        return 0;
    return a && r > 0 && r < s ? 1 : 2;
}
