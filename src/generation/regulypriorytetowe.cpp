/*
 * Implements the priority rules as one shared course driven by a constant description per rule. A
 * run prepares the schedule, sorts its orders and their process trees as the description says,
 * lets the installed driver place them, and finishes the schedule before handing it to the result
 * list. The sort has to come before the driver, which takes the orders in list order. The
 * operation-level rule also breaks ties between fields by the position of their orders in the
 * programme, found through a cached index.
 */
#include "generation/regulypriorytetowe.h"

#include <algorithm>
#include <unordered_map>

#include "app/obslugaT.h"
#include "generation/hakreharmonogramowania.h"
#include "generation/porownaniaprocesow.h"
#include "model/toperacjazlec.h"
#include "model/tprocesszlec.h"
#include "model/tprogramprodukcji.h"
#include "platform/resourcestrings.h"
#include "schedule/pamiecstanowiskwariantow.h"
#include "schedule/sortowania.h"
#include "schedule/thpole.h"
#include "schedule/thzlecenie.h"

namespace {

using K = TKolejnoscZlecen;

// The rules keep references to these descriptions, which live as long as the program. The key is
// null where the sequence is not made by key, since it is read only under WgKlucza.
constexpr TOpisReguly kA_1{"A_1", "A1", "List", "processes sequence given by user", true, K::Programowa, nullptr,
                           CompareProcessesByTechIndexAsc};
constexpr TOpisReguly kA_1_OP{"A_1_OP", "A1_OP", "ListOP", "A1_OP", false, K::Programowa, nullptr,
                              CompareProcessesByTechIndexAsc};
constexpr TOpisReguly kA_2{"A_2", "A2", "revList", "reverce processes sequence given by user", true, K::Odwrotna,
                           nullptr, CompareProcessesByTechIndexDesc};
constexpr TOpisReguly kA_3{"A_3", "A3", "minPR", "min. priority first", true, K::WgKlucza, "minPrior",
                           CompareProcessesByOrderIndexAsc};
constexpr TOpisReguly kA_4{"A_4", "A4", "maxPR", "max. priority first", true, K::WgKlucza, "maxPrior",
                           CompareProcessesByOrderIndexDesc};
constexpr TOpisReguly kA_5{"A_5", "A5", "EDD", "the Earliest Due Date first", true, K::WgKlucza, "MinDueDate",
                           CompareProcessesByReleaseAsc};
constexpr TOpisReguly kA_6{"A_6", "A6", "LDD", "the Latest Due Date first", true, K::WgKlucza, "MaxDueDate",
                           CompareProcessesByReleaseDesc};
constexpr TOpisReguly kA_5a{"A_5a", "A5a", "ERD", "the Earliest Release Date first", true, K::WgKlucza,
                            "MinReleaseDate", CompareProcessesByReleaseAsc};
constexpr TOpisReguly kA_6a{"A_6a", "A6a", "LRD", "the Latest Release Date first", true, K::WgKlucza,
                            "MaxReleaseDate", CompareProcessesByReleaseDesc};
constexpr TOpisReguly kA_7{"A_7", "A7", "LPT", "the Longest Processing Time first", true, K::WgKlucza, "LPT",
                           CompareProcessesByProcessingTimeDesc};
constexpr TOpisReguly kA_8{"A_8", "A8", "SPT", "the Shortest Processing Time first", true, K::WgKlucza, "SPT",
                           CompareProcessesByProcessingTimeAsc};
// The description is a literal here, so the flag is false and the text skips the resource lookup.
constexpr TOpisReguly kA_9{"A_9", "A9", "Gupta", "algorytm Gupty", false, K::WgKlucza, "Gupta",
                           CompareProcessesByGuptaIndex};
constexpr TOpisReguly kA_10{"A_10", "A10", "Palmer", "algorytm Palmera", false, K::WgKlucza, "Palmer",
                            CompareProcessesByPalmerIndex};

QString Opis(const TOpisReguly& opis)
{
    return opis.OpisZZasobow ? ResStr(opis.Opis) : QString::fromUtf8(opis.Opis);
}

// Gives the zero-based position, or -1 when the programme, the field's order or its place in the
// list is missing.
int32_t PozycjaZleceniaWProgramie(const THPole& whpo)
{
    const TProgramProdukcji* pp = ProgramProdukcji();
    if (!pp || !whpo.wOperacjiZ || !whpo.wOperacjiZ->wProcesZlec)
        return -1;
    const TZlecenieProd* z = whpo.wOperacjiZ->wProcesZlec->wZleceniaP;
    const auto& lista = pp->ListaZlecenP;
    // The sorts ask this for every comparison of a tie: an index of the
    // programme's orders, checked against the list at every answer and
    // rebuilt when the list has changed, keeps each question constant.
    thread_local std::unordered_map<const TZlecenieProd*, int32_t> indeks;
    // An entry counts only if the list still holds the same order at that position. If the order
    // at 0 was removed, one indexed at 3 now sits at 2, so the check at 3 fails and gives -1. The
    // bounds test comes first because the list may have become shorter than the stored position.
    const auto zIndeksu = [&]() -> int32_t {
        const auto it = indeks.find(z);
        if (it == indeks.end() || static_cast<std::size_t>(it->second) >= lista.size()
            || lista[static_cast<std::size_t>(it->second)].get() != z)
            return -1;
        return it->second;
    };
    if (const int32_t pozycja = zIndeksu(); pozycja >= 0)
        return pozycja;
    // A stale entry and an unknown order look alike here, so both cause a rebuild. An order
    // outside the programme therefore costs a full rebuild at each question and still ends as -1.
    indeks.clear();
    for (std::size_t i = 0; i < lista.size(); ++i)
        indeks.emplace(lista[i].get(), static_cast<int32_t>(i));
    return zIndeksu();
}

} // namespace

// Only a reference to the description is kept, so it must outlive the rule; a temporary would not
// do.
TRegulaPriorytetowa::TRegulaPriorytetowa(const TOpisReguly& opis)
    : TAlgorytm(QString::fromLatin1(opis.Kod), QString::fromLatin1(opis.Nazwa), Opis(opis))
    , opis_(opis)
{
}

bool TRegulaPriorytetowa::Harmonogramowanie(std::unique_ptr<THarm_RS>& wh, TListaHarmonogramow& tl)
{
    // Without a schedule the result is false and tl stays untouched.
    if (!wh)
        return false;
    ProceduryInicjujace(*wh);
    {
        // Every placement of the schedule resolves the same workstations.
        const TPamiecStanowiskWariantow stanowiskaWariantow;
        SortowanieWgReguly(*wh);
        // Set before the driver runs, because the driver chooses between order level and operation
        // level by the algorithm.
        wh->Algorytm = this;
        ReHarmonogramowanieAlgorytmu(*wh, true);
    }
    WspolnaProcedura(*wh);
    // Ownership passes only here, so an exception in any earlier step leaves the schedule with the
    // caller.
    tl.push_back(std::move(wh));
    return true;
}

QString TRegulaPriorytetowa::NazwaKlasy() const
{
    // The driver recognises A_1_OP by this name, so the text in the description must match the
    // class name exactly.
    return QString::fromLatin1(opis_.Klasa);
}

bool TRegulaPriorytetowa::SortowanieWgReguly(THarm_RS& wh) const
{
    auto& zlecenia = wh.ListaHZlecen;
    if (opis_.Kolejnosc == TKolejnoscZlecen::Odwrotna) {
        // Walking from the last order and moving each to the end reverses
        // the sequence.
        for (auto it = zlecenia.rbegin(); it != zlecenia.rend(); ++it)
            SortowanieDrzewaZlecenia(**it);
        // Orders 1, 2, 3 become 3, 2, 1. The trees were sorted in that same sequence, and
        // reversing only afterwards keeps the iterators of the walk valid.
        std::reverse(zlecenia.begin(), zlecenia.end());
        return true;
    }
    // Under Programowa neither branch applies and the orders keep the sequence they came in; only
    // their trees are sorted.
    if (opis_.Kolejnosc == TKolejnoscZlecen::WgKlucza)
        SortowanieBabelkoweHZlecen(wh, QString::fromLatin1(opis_.Klucz));
    for (const auto& whz : zlecenia)
        SortowanieDrzewaZlecenia(*whz);
    return true;
}

void TRegulaPriorytetowa::SortowanieDrzewaZlecenia(THZlecenie& whz) const
{
    // The sort method is a setting of the central object, so without that object, or without a
    // main process, the tree stays as it is.
    if (whz.wHProcesuGlownego && O_S)
        SortowanieDrzewaHProcesow(opis_.Porownanie, *whz.wHProcesuGlownego,
                                  O_S->UstawieniaINI.MetodaSortowaniaProcesowPoprzednikow);
}

// Pastes k before the class name, so A_1 is built from kA_1; a new rule needs a constant named in
// this way.
#define ZORV_KONSTRUKTOR(Klasa)                                                                                       \
    Klasa::Klasa() : TRegulaPriorytetowa(k##Klasa) {}

ZORV_KONSTRUKTOR(A_1)
ZORV_KONSTRUKTOR(A_1_OP)
ZORV_KONSTRUKTOR(A_2)
ZORV_KONSTRUKTOR(A_3)
ZORV_KONSTRUKTOR(A_4)
ZORV_KONSTRUKTOR(A_5)
ZORV_KONSTRUKTOR(A_6)
ZORV_KONSTRUKTOR(A_5a)
ZORV_KONSTRUKTOR(A_6a)
ZORV_KONSTRUKTOR(A_7)
ZORV_KONSTRUKTOR(A_8)
ZORV_KONSTRUKTOR(A_9)
ZORV_KONSTRUKTOR(A_10)

#undef ZORV_KONSTRUKTOR

TKluczePorownania A_1_OP::PorownanieOperacji(const THPole& whpo1, const THPole& whpo2, bool wprzod) const
{
    const TKluczePorownania klucze = TRegulaPriorytetowa::PorownanieOperacji(whpo1, whpo2, wprzod);
    if (klucze.w1 != klucze.w2)
        return klucze;
    // Positions 4 and 1 give the keys 4 and 1 whichever way wprzod points. A field without a
    // programme order gets -1, below every real position, and two orders that are both unknown
    // stay equal.
    return {PozycjaZleceniaWProgramie(whpo1), PozycjaZleceniaWProgramie(whpo2)};
}
