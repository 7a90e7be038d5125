// Small programme structures for tests: processes with operations of given
// unit times, structure links, chains and diamonds, and a fixture with a
// fresh central object whose model singletons exist.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "support/programfolder.h"

namespace zorv::test {

// A fresh central object with its production system and programme.
class ModelTest : public CentralObjectTest {
protected:
    TProgramProdukcji& Program() const;
    TSystemProdukcyjny& System() const;
};

// A new numbered process at the end of the programme with one operation
// per time, each with one variant of that unit time on ws (no variant when
// ws is nullptr).
TProcesTech* DodajProces(TProgramProdukcji& pp, std::initializer_list<int32_t> czasy, TStanowisko* ws);

// A variant of an operation on a workstation (of the model, or its twin in
// a schedule): unit time, set-up time and cost.
template <class Stanowisko>
struct TWariantNa {
    Stanowisko* stanowisko = nullptr;
    int32_t t = 1;
    int32_t tpz = 0;
    int32_t koszt = 0;
};

// An operation's requirement of a competence group (of the model, or its
// twin); tWlasny -1 means the variant's time applies.
template <class Grupa>
struct TWymaganieGrupy {
    Grupa* grupa = nullptr;
    int32_t min = 1;
    int32_t max = 1;
    int32_t tWlasny = -1;
};

using TWariantModelu = TWariantNa<TStanowisko>;
using TWymaganieModelu = TWymaganieGrupy<TGrupaKompetencji>;

struct TOperacjaModelu {
    std::vector<TWariantModelu> warianty;
    std::vector<TWymaganieModelu> wymagania = {};
};

// A new numbered process at the end of the programme with these operations,
// their variants and requirements, through the model's adders.
TProcesTech* DodajProcesOperacji(TProgramProdukcji& pp, const std::vector<TOperacjaModelu>& operacje);

// poprzednik becomes a predecessor of nastepnik (both links).
void Polacz(TProcesTech* poprzednik, TProcesTech* nastepnik);

// n processes of one operation each (unit time 1 on ws), each the
// predecessor of the next; the last is the main process.
std::vector<TProcesTech*> Lancuch(TProgramProdukcji& pp, int32_t n, TStanowisko* ws);

// A top process needed by `szerokosc` middle processes, all of them needed
// by the bottom (main) process; one operation each of unit time 1 on ws.
struct Diament {
    TProcesTech* gora = nullptr;
    std::vector<TProcesTech*> srodek;
    TProcesTech* dol = nullptr;
};
Diament ZbudujDiament(TProgramProdukcji& pp, int32_t szerokosc, TStanowisko* ws);

// n new workstations at the end of the system's list.
std::vector<TStanowisko*> DodajStanowiska(TSystemProdukcyjny& sp, int32_t n);

// A new competence group with `czlonkow` new workers as its members.
TGrupaKompetencji* DodajGrupe(TSystemProdukcyjny& sp, int32_t czlonkow);

// Counts the calls of the hook that empties the schedules before a model
// object is deleted, while it lives.
class LicznikUsuwania {
public:
    LicznikUsuwania();
    ~LicznikUsuwania();
    LicznikUsuwania(const LicznikUsuwania&) = delete;
    LicznikUsuwania& operator=(const LicznikUsuwania&) = delete;

    int liczba = 0;
};

// The Ids of the items of a list (raw or owning pointers).
template <class Lista>
QStringList Identyfikatory(const Lista& lista)
{
    QStringList ids;
    for (const auto& obiekt : lista)
        ids << obiekt->Id;
    return ids;
}

// The Ids of the technological processes of an order's instances.
QStringList ProcesyInstancji(const TZlecenieProd& z);

} // namespace zorv::test
