/*
 * Defines the fields of the staging tables and checks the relations staged in them. The full check
 * first gathers relation ends that match no operation, and only when there are none does it turn
 * the relations into a graph and search it for a loop. The graph is built anew for each loop
 * check, but its colours last over all starting operations of that check. The checks only read the
 * tables, so they can be repeated without a new import.
 */
#include "spreadsheet/unit2DM.h"

#include <QHash>
#include <QSet>
#include <cstdint>
#include <vector>

namespace {

// The three fields every staging table begins with; the orders table puts
// its count between the second and the third.
std::vector<TPoleTabeli> Pola(std::vector<TPoleTabeli> dalsze, std::vector<TPoleTabeli> przedId = {})
{
    std::vector<TPoleTabeli> pola = {PoleCalkowite(QStringLiteral("Wiersz_Excel")),
                                     PoleTekstowe(QStringLiteral("Wczytywana"), 3)};
    pola.insert(pola.end(), przedId.begin(), przedId.end());
    pola.push_back(PoleTekstowe(QStringLiteral("Id"), 50));
    pola.insert(pola.end(), dalsze.begin(), dalsze.end());
    return pola;
}

TPoleTabeli T(const char* nazwa, int rozmiar)
{
    return PoleTekstowe(QLatin1String(nazwa), rozmiar);
}

TPoleTabeli C(const char* nazwa)
{
    return PoleCalkowite(QLatin1String(nazwa));
}

const QString kPoprzednia = QStringLiteral("ID_Poprzednia");
const QString kNastepna = QStringLiteral("ID_Nastepna");
const QString kBrak = QStringLiteral("- Brak operacji: ");

// The relations as a graph over the ids they name, each id's predecessors
// listed in relation order.
class TGrafRelacji {
public:
    // Edges lead backwards, from an operation to those before it. A first relation with A as
    // predecessor and B as successor makes B node 0 and A node 1, and stores 1 in the list of node
    // 0.
    explicit TGrafRelacji(const TTabelaPamieci& relacje)
    {
        for (int r = 0; r < relacje.LiczbaRekordow(); ++r) {
            const int nastepna = Wezel(relacje.Tekst(r, kNastepna));
            const int poprzednia = Wezel(relacje.Tekst(r, kPoprzednia));
            // Both indexes are fetched before this access because Wezel may grow FPoprzednicy,
            // which would invalidate a reference taken earlier.
            FPoprzednicy[static_cast<size_t>(nastepna)].push_back(poprzednia);
        }
    }
    // -1 for an id that no relation names.
    int Znajdz(const QString& id) const { return FIndeksy.value(id, -1); }
    // Whether a loop is reached backwards from wezel; the colours carry over
    // from call to call, so all calls together visit each id once.
    bool DochodziDoPetli(int wezel);

private:
    // Gives the index of an id, adding an unvisited node without predecessors when the id is new.
    // The three vectors grow together, so one index is valid in all of them.
    int Wezel(const QString& id)
    {
        const auto it = FIndeksy.constFind(id);
        if (it != FIndeksy.constEnd())
            return *it;
        // The size is read before the vectors grow, so it is the index of the element added next.
        FIndeksy.insert(id, static_cast<int>(FPoprzednicy.size()));
        FPoprzednicy.emplace_back();
        FKolory.push_back(TKolor::Bialy);
        FPetla.push_back(false);
        return static_cast<int>(FPoprzednicy.size()) - 1;
    }
    // Bialy is not yet visited, Szary is on the stack of the running search, Czarny is finished
    // and its FPetla entry is final.
    enum class TKolor : uint8_t { Bialy, Szary, Czarny };
    QHash<QString, int> FIndeksy;
    std::vector<std::vector<int>> FPoprzednicy;
    std::vector<TKolor> FKolory;
    // Set on an id once it is black: a loop is reached from it.
    std::vector<bool> FPetla;
};

// Depth first with its own stack, so long chains cannot exhaust the call
// stack. A grey predecessor closes a loop; a black one passes on what it
// reaches.
bool TGrafRelacji::DochodziDoPetli(int wezel)
{
    // Finished by an earlier call, so the stored answer is final. No node stays grey between
    // calls, because a search ends only when its stack is empty.
    if (FKolory[static_cast<size_t>(wezel)] == TKolor::Czarny)
        return FPetla[static_cast<size_t>(wezel)];
    // One node on the current path, with the position of the predecessor to try next, so the node
    // resumes where it stopped once a deeper one is done.
    struct TKrok {
        int Wezel;
        size_t Nastepny;
    };
    std::vector<TKrok> stos = {{wezel, 0}};
    FKolory[static_cast<size_t>(wezel)] = TKolor::Szary;
    while (!stos.empty()) {
        TKrok& krok = stos.back();
        const auto w = static_cast<size_t>(krok.Wezel);
        if (krok.Nastepny < FPoprzednicy[w].size()) {
            const auto p = static_cast<size_t>(FPoprzednicy[w][krok.Nastepny++]);
            if (FKolory[p] == TKolor::Szary) {
                // The predecessor is still on the stack, so this edge closes a loop. With A before
                // B and B before A, a start at B pushes A, finds B grey and flags A; B gets the
                // flag when A is popped. An operation that precedes itself is caught here too,
                // being grey already.
                FPetla[w] = true;
            } else if (FKolory[p] == TKolor::Czarny) {
                FPetla[w] = FPetla[w] || FPetla[p];
            } else {
                FKolory[p] = TKolor::Szary;
                // This may move the stack's elements and leave krok dangling; the loop goes
                // straight on to a new iteration, which fetches it again.
                stos.push_back({static_cast<int>(p), 0});
            }
            continue;
        }
        // All predecessors are done, so the flag can no longer change. It is handed to the node
        // that pushed this one, which is how operations that merely lead back to a loop get
        // flagged as well.
        FKolory[w] = TKolor::Czarny;
        stos.pop_back();
        if (!stos.empty()) {
            const auto rodzic = static_cast<size_t>(stos.back().Wezel);
            FPetla[rodzic] = FPetla[rodzic] || FPetla[w];
        }
    }
    return FPetla[static_cast<size_t>(wezel)];
}

} // namespace

// The checks look fields up by name, so a rename here must be repeated there; ID_Poprzednia and
// ID_Nastepna must match kPoprzednia and kNastepna.
TDataModule1::TDataModule1()
    : FDMemTable_Operacje(Pola({T("Kod_Operacji", 100), T("Nazwa_Operacji", 100), T("Zasob_Id", 100), C("Tj"),
                                C("LPrac")})),
      FDMemTable_Relacje(Pola({T("ID_Poprzednia", 50), T("ID_Nastepna", 50), C("TypRelacji"), C("Opoznienie")})),
      FDMemTable_Zasoby(Pola({T("Kod", 100), T("Nazwa", 100), T("Workcenter", 100), T("Kalendarz_Id", 50),
                              C("Pojemnosc")})),
      FDMemTable_GrupyP(Pola({T("Symbol", 100), T("Nazwa", 100)})),
      FDMemTable_Pracownicy(Pola({T("Symbol", 100), T("Nazwa", 100), T("Gniazdo", 100), T("Kalendarz_Id", 50),
                                  T("Grupa_Id", 50), C("Wartosc")})),
      FDMemTable_Zlecenia(Pola({T("Symbol", 100), T("Nazwa", 100), T("Proces_Gl", 100), T("Last_Oper", 100),
                                T("Strategia", 50), C("Liczba_Szt"), C("Szt_w_partii"), T("Przeplyw", 50),
                                C("Rozp_int"), C("Termin_int"), C("Priorytet"), C("Kara")},
                               {C("Liczba_Zlecen")}))
{
}

void TDataModule1::OproznijTabele()
{
    for (TTabelaPamieci* t : {&FDMemTable_Operacje, &FDMemTable_Relacje, &FDMemTable_Zasoby, &FDMemTable_GrupyP,
                              &FDMemTable_Pracownicy, &FDMemTable_Zlecenia})
        t->Oproznij();
}

template <class F>
QStringList TDataModule1::BrakujaceKonce(F dopisek) const
{
    // The ids are gathered into a set first, so each relation end costs one lookup. A relation
    // with both ends unknown gives two lines, the predecessor first, and an id missing in several
    // relations is listed for each of them.
    QSet<QString> operacje;
    for (int o = 0; o < FDMemTable_Operacje.LiczbaRekordow(); ++o)
        operacje.insert(FDMemTable_Operacje.Tekst(o, QStringLiteral("Id")));
    QStringList linie;
    for (int r = 0; r < FDMemTable_Relacje.LiczbaRekordow(); ++r)
        for (const QString& pole : {kPoprzednia, kNastepna}) {
            const QString id = FDMemTable_Relacje.Tekst(r, pole);
            if (!operacje.contains(id))
                linie << kBrak + id + dopisek(r);
        }
    return linie;
}

std::optional<QString> TDataModule1::CzyIstniejePetla() const
{
    TGrafRelacji graf(FDMemTable_Relacje);
    // Table order decides which operation is named, and it need not lie on the loop itself. With A
    // before B, B before A and B before C, a table that starts with C reports C.
    for (int o = 0; o < FDMemTable_Operacje.LiczbaRekordow(); ++o) {
        const QString id = FDMemTable_Operacje.Tekst(o, QStringLiteral("Id"));
        const int wezel = graf.Znajdz(id);
        // An operation that no relation names has no node and cannot lead to a loop.
        if (wezel >= 0 && graf.DochodziDoPetli(wezel))
            return id;
    }
    return std::nullopt;
}

QString TDataModule1::PelnaWeryfikacjaModelu(QStringList& memo) const
{
    memo << QStringLiteral("Sprawdzanie integralności danych: operacje-relacje ");
    QStringList linie = BrakujaceKonce([](int) { return QString(); });
    memo << QStringLiteral("Sprawdzanie pętli");
    // One unknown end is enough to skip the loop search, although its heading is already in the
    // memo.
    if (linie.isEmpty()) {
        if (const std::optional<QString> petla = CzyIstniejePetla())
            linie << QStringLiteral("- Wykryto zapętlenie logiczne dla operacji: ") + *petla;
    }
    if (linie.isEmpty()) {
        memo << QStringLiteral("OK");
        return QStringLiteral("SUKCES: Model jest poprawny.");
    }
    memo << linie;
    return QStringLiteral("BŁĘDY W MODELU:\r\n") + linie.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString TDataModule1::WeryfikujRelacje() const
{
    const QStringList linie = BrakujaceKonce([this](int r) {
        // The row number is optional; without one the text after the colon stays empty instead of
        // showing 0.
        const std::optional<int32_t> wiersz = FDMemTable_Relacje.Liczba(r, QStringLiteral("Wiersz_Excel"));
        return QStringLiteral(" (Relacja w wierszu Excel: ") + (wiersz ? QString::number(*wiersz) : QString())
               + u')';
    });
    if (linie.isEmpty())
        return QStringLiteral("Analiza XLS. Model jest spójny. Wszystkie relacje mają swoje operacje.");
    return QStringLiteral("Analiza XLS. ZNALEZIONO BŁĘDY W RELACJACH:\r\n") + linie.join(QStringLiteral("\r\n"));
}

TDataModule1& DataModule1()
{
    // Created at the first call and shared by all later ones, so the rows one caller stages are
    // seen by the next.
    static TDataModule1 modul;
    return modul;
}
