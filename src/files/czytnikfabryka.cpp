/*
 * Makes the blank instances that the JSON model reader then fills. The program's factory first
 * picks, by exact class, the types it builds with chosen arguments or dummy owners, and hands the
 * rest to the base, which goes by the construction description from FTypy. Members are read
 * between Nowy and PoOdczycie, so whatever depends on a read value belongs in the latter.
 */
#include "files/czytnikfabryka.h"

#include "files/parserj.h"
#include "generation/tekspert.h"
#include "generation/tkryterium_oceny.h"
#include "model/tgrupakompetencji.h"
#include "model/tmacierztpz.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tpracownik.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "model/twariantoperacjizlec.h"
#include "schedule/ttablicazdarzen.h"

void* TFabrykaOdczytu::Nowy(const TOpisKlasy& klasa)
{
    const TKonstrukcja k = FTypy.KonstrukcjaDoOdczytu(klasa);
    // Checked before any creator is tried, so a class whose declared constructor takes parameters
    // fails here instead of being built past it; TFabrykaProgramu has to handle such a class
    // itself.
    if (k.Poziom != nullptr && k.TylkoZParametrami())
        throw EOdczytJSON(QStringLiteral("klasa ") + klasa.Nazwa +
                          QStringLiteral(": konstruktor z parametrami, brak w fabryce odczytu"));
    if (k.Nowy)
        return k.Nowy();
    // No level declares a constructor: a plain instance.
    if (klasa.Nowy)
        return klasa.Nowy();
    if (klasa.Wzor)
        return klasa.Wzor();
    throw EOdczytJSON(QStringLiteral("klasa ") + klasa.Nazwa + QStringLiteral(": brak w fabryce odczytu"));
}

void TFabrykaOdczytu::PoOdczycie(void*, const TOpisKlasy&) {}

namespace {

// Matches the exact class only: a class derived from T gives false and goes on to the base
// factory, so it is not built as its ancestor.
template <class T>
bool Jest(const TOpisKlasy& klasa)
{
    return klasa.Typ != nullptr && *klasa.Typ == typeid(T);
}

class TFabrykaProgramu final : public TFabrykaOdczytu {
public:
    explicit TFabrykaProgramu(const TTypyModelu& typy)
        : TFabrykaOdczytu(typy), FAtrapaWO(nullptr), FAtrapaOZ(&FAtrapaOT)
    {
    }

    void* Nowy(const TOpisKlasy& klasa) override
    {
        if (Jest<TStanowisko>(klasa))
            return new TStanowisko(TListaStanowisk());
        if (Jest<TPracownik>(klasa))
            return new TPracownik(TListaPracownikow());
        if (Jest<TGrupaKompetencji>(klasa))
            return new TGrupaKompetencji(TListaGrupKompetencji());
        if (Jest<TMacierzTpz>(klasa))
            return new TMacierzTpz(QString());
        if (Jest<TZdarzenie>(klasa))
            return new TZdarzenie();
        if (Jest<TWariantOperacji>(klasa))
            return new TWariantOperacji(nullptr);
        if (Jest<TEkspert>(klasa))
            return new TEkspert(QString());
        if (Jest<TKryterium_Oceny>(klasa))
            return new TKryterium_Oceny(QString(), 0, QString());
        if (Jest<TProcesZlec>(klasa)) {
            // The dummy only satisfies the constructor. Left in place, the pointer would lead into
            // the factory and dangle once the factory is freed.
            auto* p = new TProcesZlec(&FAtrapaPT);
            p->wProcesuT = nullptr;
            return p;
        }
        if (Jest<TOperacjaZlec>(klasa)) {
            auto* o = new TOperacjaZlec(&FAtrapaOT);
            o->wOperacjiTech = nullptr;
            return o;
        }
        if (Jest<TWariantOperacjiZlec>(klasa)) {
            auto* w = new TWariantOperacjiZlec(&FAtrapaWO, &FAtrapaOZ);
            w->wOperacjiZlec = nullptr;
            w->wWariantuOperacji = nullptr;
            return w;
        }
        return TFabrykaOdczytu::Nowy(klasa);
    }

    void PoOdczycie(void* obiekt, const TOpisKlasy& klasa) override
    {
        // The instance number is known only after the members are read, so Nowy could not do this.
        if (Jest<TOperacjaZlec>(klasa))
            TOperacjaZlec::PodniesLiczbeInstancji(static_cast<TOperacjaZlec*>(obiekt)->NrInstancji);
    }

private:
    // Declaration order is construction order: FAtrapaOT must stay above FAtrapaOZ, whose
    // constructor receives its address.
    TProcesTech FAtrapaPT;
    TOperacjaTech FAtrapaOT;
    TWariantOperacji FAtrapaWO;
    TOperacjaZlec FAtrapaOZ;
};

} // namespace

std::unique_ptr<TFabrykaOdczytu> FabrykaOdczytuProgramu(const TTypyModelu& typy)
{
    return std::make_unique<TFabrykaProgramu>(typy);
}
