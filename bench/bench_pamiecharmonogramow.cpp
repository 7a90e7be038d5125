// The memory of the schedules a search keeps: the random search over orders
// (A_12) keeps its ranked list of 100 schedules on the generated model of
// the rescheduling package (see modelpakietu.h) with 250, 500 and 1,000
// orders of one piece, 2,500 to 10,000 operation fields, human-resource
// planning on (as a package start without the setting reads it), for 100
// schedules from the same seed.
//
// For each size it prints what the kept schedules hold on the C heap once
// the search is over, per kept schedule and operation field (bytes as the
// allocator sizes the blocks, and blocks), the most the process's heap held
// at once during the search and the process's peak resident memory, the
// processor time, and the best makespan and the start of a digest of the
// kept schedules' fingerprints in rank order (the same on every run of the
// same code: a change that should leave every result alone must leave these
// alone). Then it takes the kept schedules apart to show where those bytes
// go: their build records, then the occupancy lists of their resources and
// competence groups (the rest is their fields, complements and slots, and
// whatever else they keep). With `klasy` it lists the bytes per kind of
// object, and, the kept schedules freed, what the search itself still
// holds (its stores and memories for the next search).
//
// `bench_pamiecharmonogramow 1000` runs the 1,000 orders only, `off` among
// the arguments with human-resource planning off, a second number sets the
// schedules built (`1000 20`).
#include <QCryptographicHash>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <memory>
#include <vector>

#define ZORV_LICZ_MALLOC
#define ZORV_LICZ_BAJTY
#include "licznikalokacji.h"
#include "danepomiarow.h"
#include "modelpakietu.h"
#include "app/obslugaT.h"
#include "generation/przebiegreharmonogramowania.h"
#include "generation/tbazaalgorytmow.h"
#include "schedule/thistoriars.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"

namespace {

// What one kind of object of the kept schedules holds: the objects, the
// heap blocks they own alone (the objects themselves, their vectors and
// unshared texts), and the texts they hold that are not empty.
struct TKlasa {
    const char* nazwa = "";
    int64_t obiektow = 0;
    int64_t bajtow = 0;
    int64_t blokow = 0;
    int64_t tekstow = 0;
    int64_t tekstowWlasnych = 0;
};

void DoliczBlok(TKlasa& k, const void* p)
{
    if (!p)
        return;
    k.bajtow += static_cast<int64_t>(malloc_usable_size(const_cast<void*>(p)));
    ++k.blokow;
}

template <class V>
void DoliczWektor(TKlasa& k, const V& v)
{
    if (v.capacity() > 0)
        DoliczBlok(k, v.data());
}

// A text shared with others is counted as a text, its block with nobody.
void DoliczTekst(TKlasa& k, const QString& s)
{
    if (s.isEmpty())
        return;
    ++k.tekstow;
    const auto* d = const_cast<QString&>(s).data_ptr().d_ptr();
    if (d && !d->isShared()) {
        ++k.tekstowWlasnych;
        DoliczBlok(k, d);
    }
}

void DoliczBazowa(TKlasa& k, const TBazowa& b)
{
    DoliczTekst(k, b.Id);
    DoliczTekst(k, b.Nazwa);
    DoliczTekst(k, b.Symbol);
    DoliczTekst(k, b.Komentarz);
}

void DoliczPole(TKlasa& pola, const THPole& whpo)
{
    ++pola.obiektow;
    DoliczBlok(pola, &whpo);
    // One complement is held in the field itself.
    if (whpo.ListaUzupelnien.WeWlasnymBloku())
        DoliczBlok(pola, whpo.ListaUzupelnien.data());
    DoliczBazowa(pola, whpo);
    DoliczTekst(pola, whpo.RUW);
    DoliczTekst(pola, whpo.PozOdniesienia);
}

void DoliczUzupelnienie(TKlasa& uzup, TKlasa& terminy, const TUzupelnienieHPola& wuz)
{
    ++uzup.obiektow;
    DoliczBlok(uzup, &wuz);
    DoliczBazowa(uzup, wuz);
    // The slots are held in one block per complement.
    terminy.obiektow += static_cast<int64_t>(wuz.ListaZajmowanychTerminow.size());
    DoliczBlok(terminy, wuz.ListaZajmowanychTerminow.Blok());
}

template <class Lista>
void DoliczZasoby(TKlasa& zasoby, TKlasa& przerwy, TKlasa& uzup, TKlasa& terminy, const Lista& lista)
{
    for (const auto& z : lista) {
        ++zasoby.obiektow;
        DoliczBlok(zasoby, z.get());
        DoliczBazowa(zasoby, *z);
        for (const auto& wuz : z->ListaUzupelnienHPol)
            DoliczUzupelnienie(uzup, terminy, *wuz);
        for (const auto& pp : z->PolaPrzerw())
            DoliczPole(przerwy, *pp);
    }
}

template <class T>
void DoliczPule(TKlasa& k)
{
    const auto wolnych = static_cast<int64_t>(TPulaBlokow<T>::Wolnych());
    k.obiektow += wolnych;
    k.blokow += wolnych;
    if (void* p = std::malloc(sizeof(T))) {
        k.bajtow += wolnych * static_cast<int64_t>(malloc_usable_size(p));
        std::free(p);
    }
}

// The freed blocks the pools of the schedules' objects keep for the next
// search.
TKlasa Pule()
{
    TKlasa pule{"pools"};
    DoliczPule<THPole>(pule);
    DoliczPule<THPole_B>(pule);
    DoliczPule<THProces>(pule);
    DoliczPule<THStanowisko>(pule);
    DoliczPule<THZlecenie>(pule);
    DoliczPule<THarm_RS>(pule);
    DoliczPule<TTermin>(pule);
    DoliczPule<TUzupelnienieHPola>(pule);
    return pule;
}

// Prints, per kept schedule and field, what each kind of object holds, and
// the freed blocks the pools keep for the next search (counted with the
// kept schedules, as they are held from the heap as well).
void RozlozKlasy(const TListaHarmonogramow& tl, double naPole)
{
    TKlasa harm{"schedule"}, zlec{"orders"}, proc{"processes"}, pola{"fields"}, przerwy{"break fields"},
        uzup{"complements"}, terminy{"slots"}, zasoby{"resources"}, problemy{"problems"};
    TKlasa pule = Pule();
    for (const auto& wh : tl) {
        ++harm.obiektow;
        DoliczBlok(harm, wh.get());
        DoliczWektor(harm, wh->ListaHPolwgKolejnosciWstawiania);
        DoliczWektor(harm, wh->ListaHProcesowWgKolejnosciWstawiania);
        DoliczWektor(harm, wh->SekwencjaOperacji);
        for (const QString* t : {&wh->NazwaAlgorytmu, &wh->Uwagi, &wh->UwagiHarmPoprawnego, &wh->Komentarz,
                                 &wh->KomentarzKrotki, &wh->MD5str})
            DoliczTekst(harm, *t);
        DoliczWektor(problemy, wh->ListaProblemow);
        for (const auto& pr : wh->ListaProblemow) {
            ++problemy.obiektow;
            DoliczBlok(problemy, pr.get());
            for (const QString* t : {&pr->Kod, &pr->IdZlecenia, &pr->IdOperacji, &pr->KodOperacji, &pr->NazwaOperacji,
                                     &pr->IdStanowiska, &pr->Opis, &pr->Przyczyna, &pr->Podpowiedz})
                DoliczTekst(problemy, *t);
        }
        for (const auto& hz : wh->ListaHZlecen) {
            ++zlec.obiektow;
            DoliczBlok(zlec, hz.get());
            DoliczWektor(zlec, hz->ListaHProcesow);
            for (const auto& hp : hz->ListaHProcesow) {
                ++proc.obiektow;
                DoliczBlok(proc, hp.get());
                DoliczWektor(proc, hp->ListaHPol);
                DoliczWektor(proc, hp->ListaPoprzednikowHProcesu);
                DoliczWektor(proc, hp->ListaNastepnikowHProcesu);
                for (const auto& whpo : hp->ListaHPol)
                    DoliczPole(pola, *whpo);
            }
        }
        DoliczZasoby(zasoby, przerwy, uzup, terminy, wh->ListaHStanowisk);
        DoliczZasoby(zasoby, przerwy, uzup, terminy, wh->ListaHPracownikow);
        DoliczZasoby(zasoby, przerwy, uzup, terminy, wh->ListaHGrupKompetencji);
    }
    std::printf("  %-14s %12s %12s %12s %12s %12s\n", "kind", "objects/f", "bytes/f", "blocks/f", "texts/f",
                "own texts/f");
    for (const TKlasa* k : {&harm, &zlec, &proc, &pola, &przerwy, &uzup, &terminy, &zasoby, &problemy, &pule})
        std::printf("  %-14s %12.3f %12.1f %12.3f %12.3f %12.3f\n", k->nazwa, k->obiektow / naPole,
                    k->bajtow / naPole, k->blokow / naPole, k->tekstow / naPole, k->tekstowWlasnych / naPole);
}

constexpr int32_t kZlecenia[] = {250, 500, 1000};
constexpr int32_t kHarmonogramow = 100;
constexpr double kMiB = 1024.0 * 1024.0;
bool g_klasy = false;

double CzasProcesoraMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return 1000.0 * static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e6;
}

// The peak resident memory of the process starts again from what it holds
// now.
void ZacznijSzczytRezydentny()
{
    QFile plik(QStringLiteral("/proc/self/clear_refs"));
    if (plik.open(QIODevice::WriteOnly))
        plik.write("5");
}

// The peak resident memory of the process in MiB (VmHWM); 0 when unknown.
double SzczytRezydentnyMiB()
{
    QFile plik(QStringLiteral("/proc/self/status"));
    if (!plik.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& wiersz : plik.readAll().split('\n'))
        if (wiersz.startsWith("VmHWM:"))
            return wiersz.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    return 0;
}

int32_t PolaOperacji(const THarm_RS& wh)
{
    int32_t pol = 0;
    for (const auto& hz : wh.ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow)
            pol += static_cast<int32_t>(hp->ListaHPol.size());
    return pol;
}

struct TPomiarPamieci {
    std::size_t zachowanych = 0;
    int32_t pol = 0;
    double bajtowNaPole = 0;
    double blokowNaPole = 0;
    double szczytStertyMiB = 0;
    double szczytRezydentnyMiB = 0;
    double msProcesora = 0;
    int32_t najlepszyCmax = 0;
    QString odcisk;
    double zapisuNaPole = 0;
    double listNaPole = 0;
};

template <class Lista>
void ZwolnijListyZajetosci(Lista& zasoby)
{
    for (auto& z : zasoby)
        z->ListaZajetosci = TListaZajetosci();
}

TKlasa Pule();

// Frees the kept schedules' resources and prints what they held per field:
// their complements and slots, and the lists and indexes that hold these
// (the rest of the kept schedule is its orders, processes and fields).
void ZwolnijZasoby(TListaHarmonogramow& tl, double naPole)
{
    // Freed objects that go to their pools stay on the heap: counted as
    // freed.
    const TKlasa przed = Pule();
    const int64_t bajtow = g_zyweBajty;
    const int64_t blokow = g_zyweBloki;
    for (auto& wh : tl) {
        wh->ListaHStanowisk.clear();
        wh->ListaHPracownikow.clear();
        wh->ListaHGrupKompetencji.clear();
    }
    const TKlasa po = Pule();
    std::printf("  %-14s %12s %12.1f %12.3f   (with their complements and slots)\n", "resources all", "",
                static_cast<double>(bajtow - g_zyweBajty + po.bajtow - przed.bajtow) / naPole,
                static_cast<double>(blokow - g_zyweBloki + po.blokow - przed.blokow) / naPole);
}

// Frees the kept schedules and prints what the search still holds on the
// heap per kept schedule and field: the stores and memories it keeps for
// the next search and the fingerprints (the freed blocks of the pools not
// counted: they are the pools row above). bajtowPrzed and pulPrzed as the
// search began.
void ZwolnijHarmonogramy(TListaHarmonogramow& tl, double naPole, int64_t bajtowPrzed, const TKlasa& pulPrzed)
{
    tl.clear();
    TKlasa pule = Pule();
    std::printf("  %-14s %12s %12.1f   (held by the search, not by the kept schedules)\n", "search stores", "",
                static_cast<double>(g_zyweBajty - pule.bajtow - bajtowPrzed + pulPrzed.bajtow) / naPole);
}

// The bytes per field of the kept schedules' build records and occupancy
// lists, freed one kind after the other.
void Rozloz(TPomiarPamieci& p, TListaHarmonogramow& tl)
{
    const double naPole = std::max(1.0, static_cast<double>(p.zachowanych) * p.pol);
    const int64_t przed = g_zyweBajty;
    for (auto& wh : tl)
        wh->ZapisUkladaniaHarmonogramu = TZapisUkladania();
    const int64_t bezZapisu = g_zyweBajty;
    for (auto& wh : tl) {
        ZwolnijListyZajetosci(wh->ListaHStanowisk);
        ZwolnijListyZajetosci(wh->ListaHPracownikow);
        ZwolnijListyZajetosci(wh->ListaHGrupKompetencji);
        wh->ListaZajetosciGrupyHStanowisk = TListaZajetosci();
        wh->ListaZajetosciGrupyHStanowisk_Wzorcowa = TListaZajetosci();
    }
    p.zapisuNaPole = static_cast<double>(przed - bezZapisu) / naPole;
    p.listNaPole = static_cast<double>(bezZapisu - g_zyweBajty) / naPole;
}

void Zmierz(TPomiarPamieci& p, const TListaHarmonogramow& tl, int64_t bajtowPrzed, int64_t blokowPrzed)
{
    p.zachowanych = tl.size();
    p.pol = tl.empty() ? 0 : PolaOperacji(*tl.front());
    const double naPole = std::max(1.0, static_cast<double>(p.zachowanych) * p.pol);
    p.bajtowNaPole = static_cast<double>(g_zyweBajty - bajtowPrzed) / naPole;
    p.blokowNaPole = static_cast<double>(g_zyweBloki - blokowPrzed) / naPole;
    p.najlepszyCmax = std::numeric_limits<int32_t>::max();
    QCryptographicHash odciski(QCryptographicHash::Md5);
    for (const auto& h : tl) {
        p.najlepszyCmax = std::min(p.najlepszyCmax, h->ObowiazujeDo);
        odciski.addData(h->MD5str.toUtf8());
    }
    p.odcisk = QString::fromLatin1(odciski.result().toHex().left(8));
}

// The random search over orders on the model, for `harmonogramow`
// schedules, its ranked list held until measured.
TPomiarPamieci Szukaj(int32_t harmonogramow)
{
    Ustawienia_INI& u = O_S->UstawieniaINI;
    for (bool Ustawienia_INI::*przelacznik : PrzelacznikiRegul())
        u.*przelacznik = false;
    u.Algorithm_Random = true;
    u.Random_Operacje = false;
    u.RandomLiczbaIteracji = harmonogramow;
    u.RandomUsunIdentyczneRozwiazania = true;
    O_S->RozmiarListyH = 100;
    O_S->li = 0;
    O_S->Stop = false;
    RandSeed = 1;
    TBazaAlgorytmow& baza = *BazaAlgorytmow();
    baza.TworzenieListyAlgorytmow();
    THistoriaRS& historia = *HistoriaRS();
    TPomiarPamieci p;
    TListaHarmonogramow tl;
    const int64_t bajtowPrzed = g_zyweBajty;
    const int64_t blokowPrzed = g_zyweBloki;
    const TKlasa pulPrzed = Pule();
    ZacznijSzczyt();
    ZacznijSzczytRezydentny();
    const double start = CzasProcesoraMs();
    std::unique_ptr<THarm_RS> wh = historia.UtworzHarmonogramRS(nullptr);
    baza.ListaAlgorytmow.front()->Harmonogramowanie(wh, tl);
    p.msProcesora = CzasProcesoraMs() - start;
    p.szczytStertyMiB = static_cast<double>(g_szczytBajtow) / kMiB;
    p.szczytRezydentnyMiB = SzczytRezydentnyMiB();
    wh.reset();
    historia.ListaHarmonogramowTymczasowa2.clear();
    Zmierz(p, tl, bajtowPrzed, blokowPrzed);
    if (g_klasy)
        RozlozKlasy(tl, std::max(1.0, static_cast<double>(p.zachowanych) * p.pol));
    Rozloz(p, tl);
    if (g_klasy) {
        const double naPole = std::max(1.0, static_cast<double>(p.zachowanych) * p.pol);
        ZwolnijZasoby(tl, naPole);
        ZwolnijHarmonogramy(tl, naPole, bajtowPrzed, pulPrzed);
    }
    return p;
}

struct TArgumentyPamieci {
    int32_t zlecen = 0;
    int32_t harmonogramow = kHarmonogramow;
    bool pracownicy = true;
};

TArgumentyPamieci ArgumentyPamieci(int argc, char** argv)
{
    TArgumentyPamieci a;
    bool liczbaZlecen = true;
    for (int i = 1; i < argc; ++i) {
        const QLatin1String arg(argv[i]);
        if (arg == QLatin1String("klasy"))
            g_klasy = true;
        else if (arg == QLatin1String("on") || arg == QLatin1String("off"))
            a.pracownicy = arg == QLatin1String("on");
        else if (std::atoi(argv[i]) > 0) {
            (liczbaZlecen ? a.zlecen : a.harmonogramow) = std::atoi(argv[i]);
            liczbaZlecen = false;
        }
    }
    return a;
}

} // namespace

int main(int argc, char** argv)
{
    const TArgumentyPamieci a = ArgumentyPamieci(argc, argv);
    TRdzenPomiaru rdzen;
    ZainstalujReHarmonogramowanie();
    std::vector<int32_t> rozmiary(std::begin(kZlecenia), std::end(kZlecenia));
    if (a.zlecen > 0)
        rozmiary = {a.zlecen};
    std::printf("random search over orders, %d schedules from seed 1, ranked list of 100, human-resource planning "
                "%s\n%8s %8s %6s %14s %14s %14s %14s %10s %9s %9s   %s\n",
                a.harmonogramow, a.pracownicy ? "on" : "off", "orders", "fields", "kept", "bytes/field",
                "blocks/field", "heap peak MiB", "RSS peak MiB", "CPU s", "best Cmax", "list MD5",
                "bytes/field of: build record, occupancy lists");
    for (const int32_t zlecen : rozmiary) {
        ZbudujModelPakietu(zlecen, a.pracownicy);
        const TPomiarPamieci p = Szukaj(a.harmonogramow);
        std::printf("%8d %8d %6zu %14.0f %14.2f %14.0f %14.0f %10.1f %9d %9s   %6.0f %6.0f\n", zlecen, p.pol,
                    p.zachowanych, p.bajtowNaPole, p.blokowNaPole, p.szczytStertyMiB, p.szczytRezydentnyMiB,
                    p.msProcesora / 1000.0, p.najlepszyCmax, qPrintable(p.odcisk), p.zapisuNaPole, p.listNaPole);
        std::fflush(stdout);
    }
    UsunReHarmonogramowanie();
    return 0;
}
