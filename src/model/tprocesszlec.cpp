/*
 * Holds one process instance of an order and builds its operation instances from the technological
 * process. Adding an operation creates its variant instances at the same time, and copying a
 * process goes through that same path before overlaying the values. Release and due dates are
 * stored in two forms, which the setters keep in step.
 */
#include "model/tprocesszlec.h"

#include "model/blizniakidat.h"
#include "model/polamodelu.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"

TProcesZlec::TProcesZlec(TProcesTech* wpt) : wProcesuT(wpt), IloscWsadu(wpt ? wpt->IloscWsadu : 0)
{
    // Going through the setters derives the date-time twins from 0 instead of leaving them at
    // their own default.
    SetReleaseDate(0);
    SetDueDate(0);
}

TProcesZlec::~TProcesZlec()
{
    // Frees the operation instances from the last to the first, an order the vector's own
    // destructor does not promise.
    while (!ListaOperacjiZ.empty())
        ListaOperacjiZ.pop_back();
}

void TProcesZlec::SetReleaseDate(int32_t value)
{
    UstawJednostki(RelDate, RelDateDT, value);
}

void TProcesZlec::SetReleaseDateDT(TDateTime value)
{
    UstawDate(RelDate, RelDateDT, value);
}

void TProcesZlec::SetDueDate(int32_t value)
{
    UstawJednostki(DDate, DDateDT, value);
}

void TProcesZlec::SetDueDateDT(TDateTime value)
{
    UstawDate(DDate, DDateDT, value);
}

TOperacjaZlec* TProcesZlec::DodajOperacjeZ(TOperacjaTech* wot)
{
    // wot must not be null: the TOperacjaZlec constructor and the loop below both read it.
    auto oz = std::make_unique<TOperacjaZlec>(wot);
    oz->wProcesZlec = this;
    for (const auto& w : wot->ListaWariantow)
        oz->ListaWariantowOZ.push_back(std::make_unique<TWariantOperacjiZlec>(w.get(), oz.get()));
    // Moving the unique_ptr does not move the instance, so the address given to the variants stays
    // valid as the list grows.
    ListaOperacjiZ.push_back(std::move(oz));
    return ListaOperacjiZ.back().get();
}

void TProcesZlec::KopiujWartosciZ(const TProcesZlec& wpz0)
{
    Nazwa = wpz0.Nazwa;
    Id = wpz0.Id;
    // Both forms are copied as a pair, so no conversion is needed to keep them in step.
    RelDate = wpz0.RelDate;
    RelDateDT = wpz0.RelDateDT;
    IloscWsadu = wpz0.IloscWsadu;
    wProcesuT = wpz0.wProcesuT;
    // wpz0 must be a different object, since its operations are read after this list is emptied.
    ListaOperacjiZ.clear();
    // Each copy takes a new serial number and fresh variant instances; its critical-path values
    // start again at their defaults.
    for (const auto& oz0 : wpz0.ListaOperacjiZ)
        DodajOperacjeZ(oz0->wOperacjiTech)->KopiujWartosciZ(*oz0);
}

int32_t TProcesZlec::NadajIndeksyGlobalneOperacjomZ(int32_t nrOstatniejInstancji)
{
    // Starting from 10, three operations get 11, 12 and 13, and 13 is returned for numbering the
    // next process. The class-wide counter of TOperacjaZlec is not changed here.
    for (const auto& oz : ListaOperacjiZ)
        oz->NrInstancji = ++nrOstatniejInstancji;
    return nrOstatniejInstancji;
}

#define POLE(field) ZORV_POLE_MODELU(TProcesZlec, TProcesZlec, field)

const TFieldTable<TProcesZlec>& TProcesZlec::Pola()
{
    static const TFieldTable<TProcesZlec> pola = TabelaPolModelu<TProcesZlec>({
        POLE(IloscWsadu),
        POLE(LuzCPM),
        POLE(RelDate),
        POLE(RelDateDT),
        POLE(DDate),
        POLE(DDateDT),
    });
    return pola;
}
#undef POLE

TOpisKlasy TProcesZlec::OpisKlasy()
{
    return TBudowaOpisuKlasy<TProcesZlec, TBazowa>("TProcesZlec", "TBazowa", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TProcesZlec, wProcesuT))
        .Pole(ZORV_POLE_KLASY(TProcesZlec, wZleceniaP))
        .Pole(ZORV_POLE_KLASY(TProcesZlec, ListaOperacjiZ))
        .Pole(ZORV_POLE_KLASY(TProcesZlec, ListaPoprzednikowProcesuZ))
        .Pole(ZORV_POLE_KLASY(TProcesZlec, ListaNastepnikowProcesuZ))
        .Pole(ZORV_POLE_KLASY(TProcesZlec, IloscWsadu))
        .Pole(ZORV_POLE_KLASY(TProcesZlec, LuzCPM))
        .Pole(ZORV_POLE_KLASY(TProcesZlec, RelDate))
        .Pole(ZORV_POLE_KLASY(TProcesZlec, RelDateDT))
        .Pole(ZORV_POLE_KLASY(TProcesZlec, DDate))
        .Pole(ZORV_POLE_KLASY(TProcesZlec, DDateDT))
        .Create(1)
        .Wzor([] { TProcesTech wzor; return static_cast<void*>(new TProcesZlec(&wzor)); })
        .Opis();
}
