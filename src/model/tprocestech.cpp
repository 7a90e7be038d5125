/*
 * Maintains a technological process: its owned operations and its non-owning links to predecessor
 * and successor processes. A structure can be copied in two ways: CreateK duplicates a predecessor
 * once per path, while KopiowaneStruktury reuses copies already made. Both give a copy its links
 * in each direction. Removing an operation first withdraws what the orders hold for it. The
 * remaining methods walk the predecessor graph, or search, sum and change the operations.
 */
#include "model/tprocestech.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "app/obslugaT.h"
#include "model/numeracjaseryjna.h"
#include "model/polamodelu.h"
#include "model/procedury.h"
#include "model/tprogramprodukcji.h"
#include "model/usuwanieobiektow.h"
#include "platform/resourcestrings.h"

TProcesTech::~TProcesTech()
{
    while (!ListaOperacjiTechnol.empty())
        ListaOperacjiTechnol.pop_back();
}

std::unique_ptr<TProcesTech> TProcesTech::CreateK(const TProcesTech& wpt, TListaProcesowT& ListaProcesowT)
{
    // Depth first without recursion, so a deep chain cannot exhaust the
    // stack; a process still being copied closes a cycle and is skipped.
    struct Krok {
        const TProcesTech* wzor;
        std::unique_ptr<TProcesTech> kopia;
        // Index of the next predecessor to visit, so a process resumes where it stopped once a
        // predecessor's copy is finished.
        std::size_t nastepny = 0;
    };
    std::vector<Krok> stos;
    // Holds just the processes on the current path, not all those copied so far.
    std::unordered_set<const TProcesTech*> kopiowane{&wpt};
    stos.push_back({&wpt, std::make_unique<TProcesTech>()});
    for (;;) {
        Krok& krok = stos.back();
        const auto& poprzednicy = krok.wzor->ListaPoprzednikowProcesu;
        if (krok.nastepny < poprzednicy.size()) {
            // The index advances before push_back, because growing the stack may move its elements
            // and invalidate krok.
            const TProcesTech* x = poprzednicy[krok.nastepny++];
            if (x && kopiowane.insert(x).second)
                stos.push_back({x, std::make_unique<TProcesTech>()});
            continue;
        }
        // Data is copied after all predecessors are in the list, so the numbering takes them into
        // account. If A needs B and B needs C, an empty list gives C's copy P1, B's P2 and A's P3.
        krok.kopia->KopiujDaneK(*krok.wzor, ListaProcesowT);
        // Leaving the path allows another copy later: when B and C both need D, D is copied under
        // each of them.
        kopiowane.erase(krok.wzor);
        // The copy is taken out before the pop, which destroys the element krok refers to.
        std::unique_ptr<TProcesTech> gotowa = std::move(krok.kopia);
        stos.pop_back();
        if (stos.empty())
            return gotowa;
        // The new top of the stack is the process whose predecessor was just finished. Its copy
        // lives on the heap, so the pointer stored in the back link survives stack growth.
        TProcesTech& nastepnik = *stos.back().kopia;
        ListaProcesowT.push_back(std::move(gotowa));
        TProcesTech* poprzednik = ListaProcesowT.back().get();
        nastepnik.ListaPoprzednikowProcesu.push_back(poprzednik);
        poprzednik->ListaNastepnikowProcesu.push_back(&nastepnik);
    }
}

void TProcesTech::KopiujDaneK(const TProcesTech& wpt, const TListaProcesowT& ListaProcesowT)
{
    IloscWsadu = wpt.IloscWsadu;
    // This copy is not in the list yet, so the number is free only until another process is
    // appended.
    NadajIdentyfikator(*this, QStringLiteral("P"), NowyNrInstancji(ListaProcesowT));
    Symbol = wpt.Symbol;
    Nazwa = wpt.Nazwa;
    KolorNaGancie = wpt.KolorNaGancie;
    for (const auto& ot0 : wpt.ListaOperacjiTechnol)
        DodajOperacje(true)->KopiujZ(*ot0);
    for (const auto& s0 : wpt.ListaSkladnikowNieplanowanych)
        KopiujSkladnikNieplanowany(s0.get());
}

TOperacjaTech* TProcesTech::DodajOperacje(bool NadajNrInstancji)
{
    const auto pozycja = static_cast<int32_t>(ListaOperacjiTechnol.size()) + 1;
    // Number and position can differ: with Op1 and Op3 left, the new operation gets number 2 but
    // position 3, and its name and code use 3.
    const int32_t nr = NadajNrInstancji ? NowyNrInstancji(ListaOperacjiTechnol) : pozycja;
    auto op = std::make_unique<TOperacjaTech>();
    op->wProcesuT = this;
    NadajIdentyfikator(*op, QStringLiteral("Op"), nr);
    op->NrOperacji = pozycja;
    op->Nazwa = ResStr("Operacja ") + QString::number(pozycja);
    op->Kod = QStringLiteral("Op") + QString::number(pozycja);
    ListaOperacjiTechnol.push_back(std::move(op));
    return ListaOperacjiTechnol.back().get();
}

void TProcesTech::DodajUsunOperacje(int16_t Liczba)
{
    for (int16_t i = 0; i < Liczba; ++i)
        DodajOperacje(true);
    // The complement turns a negative argument into an index from 0: -1 removes the first
    // operation, -3 the third. Zero does nothing.
    if (Liczba < 0)
        UsunOperacje(static_cast<std::size_t>(~static_cast<int32_t>(Liczba)));
}

void TProcesTech::UsunOperacje(std::size_t indeks)
{
    if (indeks >= ListaOperacjiTechnol.size())
        return;
    const TOperacjaTech* wot = ListaOperacjiTechnol[indeks].get();
    PrzedUsunieciemObiektuModelu();
    // The orders are dealt with while wot still exists, since their instances point to it; erasing
    // first would leave them a freed operation. Without a programme there is nothing to withdraw.
    if (TProgramProdukcji* pp = ProgramProdukcji()) {
        pp->UsunOperacjeZOdOperacjiTech(wot);
        pp->OdlaczOperacje(wot);
    }
    ListaOperacjiTechnol.erase(ListaOperacjiTechnol.begin() + static_cast<std::ptrdiff_t>(indeks));
}

TSkladnikProcesuNieplanowany* TProcesTech::KopiujSkladnikNieplanowany(const TSkladnikProcesuNieplanowany* wspn0)
{
    // A component is appended in every case; a null wspn0 leaves it with its default values.
    ListaSkladnikowNieplanowanych.push_back(std::make_unique<TSkladnikProcesuNieplanowany>());
    TSkladnikProcesuNieplanowany* nowy = ListaSkladnikowNieplanowanych.back().get();
    if (wspn0)
        nowy->KopiujZ(*wspn0);
    return nowy;
}

void TProcesTech::KopiowanieRownolegle(TProcesTech& wpt)
{
    Nazwa = wpt.Nazwa;
    KolorNaGancie = wpt.KolorNaGancie;
    ListaPoprzednikowProcesu = wpt.ListaPoprzednikowProcesu;
    ListaNastepnikowProcesu = wpt.ListaNastepnikowProcesu;
    // Back links are added without checking for duplicates, so call this once on a new process; a
    // second call would list it twice in its neighbours. Symbol, batch quantity and unplanned
    // components are not taken from wpt.
    for (TProcesTech* p : ListaPoprzednikowProcesu)
        p->ListaNastepnikowProcesu.push_back(this);
    for (TProcesTech* n : ListaNastepnikowProcesu)
        n->ListaPoprzednikowProcesu.push_back(this);
    ListaOperacjiTechnol.clear();
    for (const auto& ot0 : wpt.ListaOperacjiTechnol)
        DodajOperacje(true)->KopiujZ(*ot0);
}

bool TProcesTech::KopiowaneStruktury(const TProcesTech& wpt, std::vector<TProcesTech*>& ListaUtworzonychPT)
{
    KolorNaGancie = wpt.KolorNaGancie;
    TProgramProdukcji* pp = ProgramProdukcji();
    for (TProcesTech* x : wpt.ListaPoprzednikowProcesu) {
        // A process listing itself is skipped, and without a programme no predecessor is copied.
        if (x == &wpt || !pp)
            continue;
        // Existing copies are recognised by their reference to the original. If Y and Z both need
        // W, the copy made under Y is found and linked again under Z.
        const auto znaleziona = std::find_if(ListaUtworzonychPT.begin(), ListaUtworzonychPT.end(),
                                             [x](const TProcesTech* p) { return p->wPT_Odniesienia == x; });
        TProcesTech* kopia = znaleziona != ListaUtworzonychPT.end() ? *znaleziona : nullptr;
        if (!kopia) {
            kopia = pp->DodajProcesT(x, true, true, true, -1);
            // The copy is recorded before the recursion, so a cycle leading back to x finds it
            // instead of creating copies without end.
            ListaUtworzonychPT.push_back(kopia);
            kopia->KopiowaneStruktury(*x, ListaUtworzonychPT);
        }
        ListaPoprzednikowProcesu.push_back(kopia);
        kopia->ListaNastepnikowProcesu.push_back(this);
    }
    return true;
}

std::vector<TProcesTech*> TProcesTech::UtworzListeWszystkichPoprzednikow() const
{
    std::vector<TProcesTech*> lista;
    for (TProcesTech* p : ListaPoprzednikowProcesu) {
        // Direct predecessors are added unconditionally, which is where repeats come from: if A
        // needs B and C, and B needs C, the list is B, C, C.
        lista.push_back(p);
        p->DodajPoprzednikiDoListy(lista);
    }
    return lista;
}

void TProcesTech::DodajPoprzednikiDoListy(std::vector<TProcesTech*>& Lista) const
{
    // Depth first without recursion, so deep chains cannot exhaust the
    // stack. A process already listed had its whole visit, so its
    // predecessors are listed too and it is not entered again; a process
    // still being visited closes a cycle and is not entered either.
    struct Krok {
        const TProcesTech* proces;
        std::size_t nastepny;
    };
    // Mirrors Lista for quick lookup and must be kept in step with it; entries supplied by the
    // caller count as already visited.
    std::unordered_set<const TProcesTech*> naLiscie(Lista.begin(), Lista.end());
    // Starting with this process marked keeps a cycle from entering it again.
    std::unordered_set<const TProcesTech*> odwiedzane{this};
    std::vector<Krok> stos{{this, 0}};
    while (!stos.empty()) {
        Krok& krok = stos.back();
        const auto& poprzednicy = krok.proces->ListaPoprzednikowProcesu;
        if (krok.nastepny < poprzednicy.size()) {
            TProcesTech* p = poprzednicy[krok.nastepny++];
            if (p && p != krok.proces && !naLiscie.contains(p) && !odwiedzane.contains(p)) {
                odwiedzane.insert(p);
                stos.push_back({p, 0});
            }
            continue;
        }
        // Saved before the pop, after which krok is no longer valid.
        const TProcesTech* zakonczony = krok.proces;
        stos.pop_back();
        // Listing a process on leaving it puts the deepest first: if A needs B and B needs C, a
        // call on A appends C, then B. The cast is sound because everything except this came from
        // lists of non-const pointers.
        if (zakonczony != this && naLiscie.insert(zakonczony).second)
            Lista.push_back(const_cast<TProcesTech*>(zakonczony));
    }
}

bool TProcesTech::JestNaLiscieProcesT(const std::vector<TProcesTech*>& Lista, const TProcesTech* wpt)
{
    // Null is reported as absent even if the list contains a null entry.
    return wpt && std::find(Lista.begin(), Lista.end(), wpt) != Lista.end();
}

QString TProcesTech::WybranaNazwaOperacji(int32_t iOperacji) const
{
    // An index outside the list throws std::out_of_range; a negative one becomes a huge unsigned
    // value and does the same.
    const TOperacjaTech& op = *ListaOperacjiTechnol.at(static_cast<std::size_t>(iOperacji));
    switch (O_S ? O_S->UstawieniaINI.iWybranejNazwyOperacji : 0) {
    case 1: return op.Nazwa;
    case 2: return op.Kod;
    default: return op.Id;
    }
}

bool TProcesTech::PrzesunOperacjeNaLiscie(bool wGore, int32_t& Wiersz)
{
    // Rows count from 1 and the list from 0, so row 3 is index 2; the returned index is turned
    // back into a row.
    Wiersz = PrzesunGoraDolNaLiscie(wGore, ListaOperacjiTechnol, Wiersz - 1) + 1;
    return true;
}

QString TProcesTech::ListaIdProcesowToString(const std::vector<TProcesTech*>& ListaPoprzednikow)
{
    QString s;
    for (const TProcesTech* p : ListaPoprzednikow)
        s += p->Id + u',';
    return s;
}

int32_t TProcesTech::MinSumaCzasowOperacji(const TOperacjaTech* wot, bool LacznieZPodanaOperacja) const
{
    const auto it = std::find_if(ListaOperacjiTechnol.begin(), ListaOperacjiTechnol.end(),
                                 [wot](const auto& op) { return op.get() == wot; });
    // An operation that is null or belongs to another process gives 0, not the sum of all times.
    if (it == ListaOperacjiTechnol.end())
        return 0;
    // The end is exclusive: with shortest times 5, 7 and 4 and wot second, the sum is 12 when wot
    // is included and 5 when it is not.
    const auto koniec = LacznieZPodanaOperacja ? it + 1 : it;
    int32_t suma = 0;
    for (auto op = ListaOperacjiTechnol.begin(); op != koniec; ++op)
        suma = SaturatingAdd(suma, (*op)->NajkrotszyMozliwyCzasOperacji());
    return suma;
}

TOperacjaTech* TProcesTech::WskaznikOpTech(int32_t NrOperacji) const
{
    // Returns the first operation with this number, so the list order decides if two share it.
    for (const auto& op : ListaOperacjiTechnol)
        if (op->NrOperacji == NrOperacji)
            return op.get();
    return nullptr;
}

TOperacjaTech* TProcesTech::OpTechWgId(const QString& id) const
{
    for (const auto& op : ListaOperacjiTechnol)
        if (op->Id == id)
            return op.get();
    return nullptr;
}

bool TProcesTech::ZmienParametryWszystkichOperacji(bool bPreempt, bool bResum, bool bMinZasobow, bool bMaxZasobow,
                                                   bool bZamiennoscZ, bool bCzasProporcj, bool bRelacjaZNast,
                                                   bool NowaWartoscB, int32_t NowaWartoscI)
{
    // Writes the field only when its flag is set. The four boolean fields share NowaWartoscB and
    // the three integer ones share NowaWartoscI, so choosing both resource limits in one call
    // makes them equal.
    const auto ustaw = [](bool wybrany, auto& pole, auto wartosc) {
        if (wybrany)
            pole = wartosc;
    };
    for (const auto& op : ListaOperacjiTechnol) {
        ustaw(bPreempt, op->Preemption, NowaWartoscB);
        ustaw(bResum, op->Resumability, NowaWartoscB);
        ustaw(bMinZasobow, op->LiczbaZasobowMin, NowaWartoscI);
        ustaw(bMaxZasobow, op->LiczbaZasobowMax, NowaWartoscI);
        ustaw(bZamiennoscZ, op->ZamianaZasobow, NowaWartoscB);
        ustaw(bCzasProporcj, op->WydajnoscAuto, NowaWartoscB);
        ustaw(bRelacjaZNast, op->Relacja_z_Nastepna, NowaWartoscI);
    }
    return true;
}

#define POLE(field) ZORV_POLE_MODELU(TProcesTech, TProcesTech, field)

const TFieldTable<TProcesTech>& TProcesTech::Pola()
{
    static const TFieldTable<TProcesTech> pola = TabelaPolModelu<TProcesTech>({
        ZORV_POLE_KOLORU(TProcesTech, TProcesTech, KolorNaGancie),
        POLE(IloscWsadu),
    });
    return pola;
}
#undef POLE

// Adds the structure links and owned lists that Pola leaves out; the colour is registered with an
// explicit type description.
TOpisKlasy TProcesTech::OpisKlasy()
{
    return TBudowaOpisuKlasy<TProcesTech, TBazowa>("TProcesTech", "TBazowa", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TProcesTech, ListaPoprzednikowProcesu))
        .Pole(ZORV_POLE_KLASY(TProcesTech, ListaNastepnikowProcesu))
        .Pole(ZORV_POLE_KLASY(TProcesTech, ListaSkladnikowNieplanowanych))
        .Pole(ZORV_POLE_KLASY(TProcesTech, ListaOperacjiTechnol))
        .Pole(ZORV_POLE_KLASY(TProcesTech, wPT_Odniesienia))
        .Pole(ZORV_POLE_KLASY(TProcesTech, KolorNaGancie), OpisTypuKoloru())
        .Pole(ZORV_POLE_KLASY(TProcesTech, IloscWsadu))
        .Create(0)
        .Opis();
}
