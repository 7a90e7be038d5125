/*
 * Adds process entries to a batch and fills their texts from the technological process behind an
 * instance. The batch owns its entries through ListaProcesowDoHarmonogramowania, and each entry
 * points back to it without owning. Pola offers just the number fields, while OpisKlasy also names
 * the links and the list.
 */
#include "model/tzleceniedoharm.h"

#include "model/polamodelu.h"
#include "model/tprocesszlec.h"
#include "model/tprocestech.h"

TZlecenieDoHarm::~TZlecenieDoHarm()
{
    // Taking entries from the back destroys them last to first, an order the vector's own
    // destructor does not promise.
    while (!ListaProcesowDoHarmonogramowania.empty())
        ListaProcesowDoHarmonogramowania.pop_back();
}

TProcesDoHarm* TZlecenieDoHarm::DodajProcesDoHarm(const TProcesZlec* wpZ)
{
    auto p = std::make_unique<TProcesDoHarm>();
    // Only the back link and the texts are filled in here; LiczbaSztuk and Wsad stay 0.
    p->wZleceniaDH = this;
    // Without an instance or its process the entry is still added, with these texts left as
    // constructed.
    if (wpZ && wpZ->wProcesuT) {
        const TProcesTech& pt = *wpZ->wProcesuT;
        const QString h = QStringLiteral("h");
        p->Id = pt.Id + h;
        p->Nazwa = pt.Nazwa + h;
        p->Symbol = pt.Symbol + h;
    }
    // The move leaves p null, so the result is taken from the list. It stays valid while the
    // vector grows, because the vector stores pointers and the entries themselves do not move.
    ListaProcesowDoHarmonogramowania.push_back(std::move(p));
    return ListaProcesowDoHarmonogramowania.back().get();
}

const TFieldTable<TProcesDoHarm>& TProcesDoHarm::Pola()
{
    static const TFieldTable<TProcesDoHarm> pola = TabelaPolModelu<TProcesDoHarm>({
        ZORV_POLE_MODELU(TProcesDoHarm, TProcesDoHarm, LiczbaSztuk),
        ZORV_POLE_MODELU(TProcesDoHarm, TProcesDoHarm, Wsad),
    });
    return pola;
}

const TFieldTable<TZlecenieDoHarm>& TZlecenieDoHarm::Pola()
{
    static const TFieldTable<TZlecenieDoHarm> pola = TabelaPolModelu<TZlecenieDoHarm>({
        ZORV_POLE_MODELU(TZlecenieDoHarm, TZlecenieDoHarm, ReleaseDateZh),
        ZORV_POLE_MODELU(TZlecenieDoHarm, TZlecenieDoHarm, DueDateZh),
        ZORV_POLE_MODELU(TZlecenieDoHarm, TZlecenieDoHarm, LiczbaSztuk),
        ZORV_POLE_MODELU(TZlecenieDoHarm, TZlecenieDoHarm, Wsad),
    });
    return pola;
}

TOpisKlasy TZlecenieDoHarm::OpisKlasy()
{
    return TBudowaOpisuKlasy<TZlecenieDoHarm, TBazowa>("TZlecenieDoHarm", "TBazowa", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TZlecenieDoHarm, wZleceniaP))
        .Pole(ZORV_POLE_KLASY(TZlecenieDoHarm, ReleaseDateZh))
        .Pole(ZORV_POLE_KLASY(TZlecenieDoHarm, DueDateZh))
        .Pole(ZORV_POLE_KLASY(TZlecenieDoHarm, LiczbaSztuk))
        .Pole(ZORV_POLE_KLASY(TZlecenieDoHarm, Wsad))
        .Pole(ZORV_POLE_KLASY(TZlecenieDoHarm, ListaProcesowDoHarmonogramowania))
        .Create(0)
        .Opis();
}

TOpisKlasy TProcesDoHarm::OpisKlasy()
{
    return TBudowaOpisuKlasy<TProcesDoHarm, TBazowa>("TProcesDoHarm", "TBazowa", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TProcesDoHarm, wZleceniaDH))
        .Pole(ZORV_POLE_KLASY(TProcesDoHarm, LiczbaSztuk))
        .Pole(ZORV_POLE_KLASY(TProcesDoHarm, Wsad))
        .Create(0)
        .Opis();
}
