#include "support/drzewoerp.h"

#include "exchange/budowaerp.h"
#include "exchange/procesyerp.h"
#include "exchange/zleceniaerp.h"

namespace zorv::test {

TZasobKal& DodajKalendarzERP(TDaneWejsciowe& d, int32_t id, std::initializer_list<std::pair<int32_t, int32_t>> okna,
                             int32_t pojemnosc)
{
    TZasobKal& k = DodajElement(d.Kalendarz);
    k.Id = id;
    k.Pojemnosc = pojemnosc;
    for (const auto& [od, do_] : okna) {
        TZasobCzasWolny& w = DodajElement(k.ZasobCzasyWolne);
        w.CzasOd = od;
        w.CzasDo = do_;
        w.Wydajnosc = Currency(100);
    }
    return k;
}

TZlecenie& DodajZlecenieERP(TDaneWejsciowe& d, int32_t id, const QString& strategia, int32_t dataStopMax)
{
    TZlecenie& z = DodajElement(d.ZleceniaDoPlan);
    z.Id = id;
    z.Strategia = strategia;
    z.DataStopMax = dataStopMax;
    return z;
}

TGrupa& DodajGrupeERP(TObjectListPtr<TGrupa>& grupy, int32_t id, std::initializer_list<int32_t> zasoby)
{
    TGrupa& g = DodajElement(grupy);
    g.Id = id;
    g.Min = 1;
    g.Max = 1;
    for (const int32_t z : zasoby) {
        TZasob& r = DodajElement(g.Zasoby);
        r.Id = z;
        r.Czas = 10;
    }
    return g;
}

TOperacja& DodajOperacjeERP(TZlecenie& z, int32_t id, std::initializer_list<std::pair<int32_t, int32_t>> zasoby,
                            int32_t grupa)
{
    TOperacja& o = DodajElement(z.OperacjeDoPlanowania);
    o.Id = id;
    o.Id_Zlecenie = z.Id;
    TGrupa& g = DodajElement(o.GrupyZasobow);
    g.Id = grupa;
    g.Min = 1;
    g.Max = 1;
    for (const auto& [zasob, czas] : zasoby) {
        TZasob& r = DodajElement(g.Zasoby);
        r.Id = zasob;
        r.Czas = czas;
    }
    return o;
}

TRelacja& DodajRelacjeERP(TDaneWejsciowe& d, int32_t pod, int32_t nad, double procent)
{
    TRelacja& r = DodajElement(d.Relacje);
    r.OperacjaPod = pod;
    r.OperacjaNad = nad;
    r.Procent = Currency::FromDouble(procent);
    return r;
}

TOperacjaZaplanowana& DodajZaplanowanaERP(TDaneWejsciowe& d, int32_t id,
                                          std::initializer_list<std::pair<int32_t, int32_t>> terminy, int32_t zasob)
{
    TOperacjaZaplanowana& o = DodajElement(d.OperacjeZaplanowane);
    o.Id = id;
    if (terminy.size() == 0)
        return o;
    for (const auto& [start, stop] : terminy) {
        TZasobZaplanowany& t = DodajElement(o.ZasobyZaplanowane);
        t.Id = zasob;
        t.DataStart = start;
        t.DataStop = stop;
    }
    return o;
}

bool ZbudujModelERP(const TDaneWejsciowe& d)
{
    return DaneZ_JSON_Wirtalon(d) && DaneZ_JSON_WirtaLon(d) >= 0 && ProcesyT_JSON_Wirtalon(d)
           && ProcesyT_Wirtalon_UzupelnianieStruktur(d) && ZleceniaP_JSON_Wirtalon(d);
}

} // namespace zorv::test
