/*
 * Builds ERP input trees node by node and runs the import steps over them. Each Dodaj function
 * appends one element to a list of the tree or of a parent element, fills it in and returns a
 * reference to it, so a test can change further fields in place. Orders come before their
 * operations, which are added through the order's reference. ZbudujModelERP then takes the
 * finished tree, while WyjscieERP makes an output tree with fixed values and needs no input.
 */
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

// Takes the list itself, so it can add further groups to an operation after the one that
// DodajOperacjeERP creates. The resources all get the run time 10; a test that needs another sets
// it through the returned group.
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
    // Copied once, so the order's Id has to be final before operations are added to it.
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

// Each pair becomes a booking of its own on the same resource: {{0, 5}, {8, 10}} gives two entries
// with Id zasob. An empty list leaves the operation without bookings.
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
    // The first two names differ only in the case of one letter but are separate steps: one
    // returns a truth value, the other a number that counts as failure when negative. The && chain
    // keeps the order and skips the steps after a failure.
    return DaneZ_JSON_Wirtalon(d) && DaneZ_JSON_WirtaLon(d) >= 0 && ProcesyT_JSON_Wirtalon(d)
           && ProcesyT_Wirtalon_UzupelnianieStruktur(d) && ZleceniaP_JSON_Wirtalon(d);
}

std::unique_ptr<TDaneWyjsciowe> WyjscieERP(const QString& uwagi)
{
    auto d = std::make_unique<TDaneWyjsciowe>();
    THarmonogram& h = DodajElement(d->Harmonogramy);
    h.Nazwa = QStringLiteral("EDD");
    h.Poprawnosc = true;
    h.Uwagi = uwagi;
    h.Wskazniki = std::make_unique<TWskazniki>();
    h.Wskazniki->Cmax = 50;
    h.Wskazniki->Csr = Currency::FromDouble(12.25);
    h.Wskazniki->U = 1;
    TOperacjaWy& o = DodajElement(h.Operacje);
    o.Id = 1011;
    TZasobWy& z = DodajElement(o.Zasoby);
    z.Id = 3;
    z.IdGrupy = 1;
    z.DataStart = 10;
    z.DataStop = 50;
    // Agrees with the booking above: 50 - 10 = 40. Cmax is the same 50 at which the booking ends.
    z.TjZuzyty = 40;
    z.Poprawnosc = true;
    // Gets a name and nothing else here, next to the filled schedule before it.
    DodajElement(d->Harmonogramy).Nazwa = QStringLiteral("nie wygenerowany");
    return d;
}

} // namespace zorv::test
