// The trees of plain data the ERP exchange travels in: the input data (orders
// to plan with their operations, resource groups and resources, operations
// already planned, relations and resource calendars) and the generated
// schedules that go back. Times are integers of time units from time zero.
//
// Every class holds fields only; a new object has every number 0, every
// flag false, every text empty and every object nil. A list is nil until
// someone makes it, and owns its items; Elementy reads a nil list as empty.
// Objects are never shared, so a tree is freed by freeing its root
// (FreeObjectTree, jsonserializer.h).
#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "model/trelacja.h"
#include "platform/currency.h"

template <class T>
using TObjectList = std::vector<std::unique_ptr<T>>;
template <class T>
using TObjectListPtr = std::unique_ptr<TObjectList<T>>;

// The items of a list, none for a nil list.
template <class T>
std::span<const std::unique_ptr<T>> Elementy(const TObjectListPtr<T>& lista)
{
    if (!lista)
        return {};
    return {lista->data(), lista->size()};
}

// A new item at the end of the list, the list made first when nil.
template <class T>
T& DodajElement(TObjectListPtr<T>& lista)
{
    if (!lista)
        lista = std::make_unique<TObjectList<T>>();
    lista->push_back(std::make_unique<T>());
    return *lista->back();
}

class TGrupa;

// A resource of a group, with the operation's times on it.
class TZasob {
public:
    int32_t Id = 0;
    int32_t Czas = 0;
    int32_t CzasTpz = 0;
    std::unique_ptr<TGrupa> GrupaZalezna;
    int32_t BuforPrzed = 0;
    int32_t BuforPo = 0;
};

// A resource group of an operation: the first of an operation holds its
// workstations, every further one additional resources.
class TGrupa {
public:
    int32_t Id = 0;
    QString IdentyfikatorKompetencji;
    int32_t Min = 0;
    int32_t Max = 0;
    bool Zamienne = false;
    bool ZamienneWZleceniu = false;
    bool WydajnoscAuto = false;
    TObjectListPtr<TZasob> Zasoby;
};

// An operation to plan.
class TOperacja {
public:
    int32_t Id = 0;
    int32_t Id_Zlecenie = 0;
    int32_t DataStartMin = 0;
    int32_t DataStartMax = 0;
    int32_t DataStopMax = 0;
    bool Podzielnosc = false;
    TObjectListPtr<TGrupa> GrupyZasobow;
    bool Krytyczna = false;
    int32_t PunktKontrolny = 0;
    // Below 1: none.
    int32_t Id_GrupaWiodaca = 0;
    int32_t Priorytet = 0;
};

// An order to plan.
class TZlecenie {
public:
    int32_t Id = 0;
    QString Strategia;
    int32_t DataStopMax = 0;
    int32_t Priorytet = 0;
    TObjectListPtr<TOperacja> OperacjeDoPlanowania;
};

// One booking of an operation already planned.
class TZasobZaplanowany {
public:
    int32_t Id = 0;
    int32_t DataStart = 0;
    int32_t DataStop = 0;
};

class TOperacjaZaplanowana {
public:
    int32_t Id = 0;
    TObjectListPtr<TZasobZaplanowany> ZasobyZaplanowane;
};

// An available window of a resource, with its efficiency in per cent.
class TZasobCzasWolny {
public:
    Currency Wydajnosc;
    int32_t CzasOd = 0;
    int32_t CzasDo = 0;
};

// A resource's calendar: its windows in ascending time order.
class TZasobKal {
public:
    int32_t Id = 0;
    int32_t Pojemnosc = 0;
    TObjectListPtr<TZasobCzasWolny> ZasobCzasyWolne;
};

class TDaneWejsciowe {
public:
    int32_t DataStop = 0;
    TObjectListPtr<TZlecenie> ZleceniaDoPlan;
    TObjectListPtr<TOperacjaZaplanowana> OperacjeZaplanowane;
    TObjectListPtr<TRelacja> Relacje;
    TObjectListPtr<TZasobKal> Kalendarz;
};

// A schedule's measures.
class TWskazniki {
public:
    int32_t Cmax = 0;
    Currency Csr;
    int32_t Fmax = 0;
    Currency Fsr;
    int32_t Fsum = 0;
    int32_t Lmax = 0;
    Currency Lsr;
    int32_t Tmax = 0;
    Currency Tsr;
    int32_t Tsum = 0;
    int32_t Emax = 0;
    Currency Esr;
    int32_t U = 0;
};

// One booking of a planned operation, in the resource group IdGrupy.
class TZasobWy {
public:
    int32_t Id = 0;
    int32_t IdGrupy = 0;
    int32_t DataStart = 0;
    int32_t DataStop = 0;
    int32_t TjZuzyty = 0;
    int32_t TpzZuzyty = 0;
    bool Poprawnosc = false;
    QString Uwagi;
};

class TOperacjaWy {
public:
    int32_t Id = 0;
    TObjectListPtr<TZasobWy> Zasoby;
    bool Poprawnosc = false;
    QString Uwagi;
};

class THarmonogram {
public:
    QString Nazwa;
    TObjectListPtr<TOperacjaWy> Operacje;
    bool Poprawnosc = false;
    bool Czesciowy = false;
    // Remarks separated by "<br>".
    QString Uwagi;
    std::unique_ptr<TWskazniki> Wskazniki;
};

class TDaneWyjsciowe {
public:
    TObjectListPtr<THarmonogram> Harmonogramy;
};

// The ERP's algorithm switches: one per algorithm, then the iterations of
// the random search.
class TParametryHarmonogramu {
public:
    bool WgListy = false;
    bool WgListyOdKonca = false;
    bool MinPriorytetu = false;
    bool MaxPriorytetu = false;
    bool EDD = false;
    bool LDD = false;
    bool LPT = false;
    bool SPT = false;
    bool RegGupty = false;
    bool RegPalmera = false;
    bool Losowe = false;
    int32_t LiczbaIteracjiLos = 0;
};

// The ERP's weights of the evaluation criteria.
class TKryteriaOcen {
public:
    Currency Cmax;
    Currency Csr;
    Currency Fmax;
    Currency Fsr;
    Currency Lmax;
    Currency Lsr;
    Currency Tmax;
    Currency Tsr;
    Currency Emax;
    Currency Esr;
    Currency U;
};
