// The calendar step of the ERP build (declared in budowaerp.h).
#include <QDir>
#include <exception>

#include "app/obslugaT.h"
#include "exchange/budowaerp.h"
#include "exchange/ustrukturaaps.h"
#include "exchange/zasobyerp.h"
#include "exchange/zrzutwejscia.h"
#include "model/tbazakalendarzy.h"
#include "model/tstanowisko.h"
#include "platform/dialogservice.h"

namespace {

// Turns the resource's availability windows into one-off positive periods of its calendar and
// gathers their bounds, from which the breaks outside them are then added at zero efficiency.
void DodajOknaDostepnosci(TKalendarz& k, const TZasobKal& zk)
{
    std::vector<std::pair<int32_t, int32_t>> okna;
    for (const auto& okno : Elementy(zk.ZasobCzasyWolne)) {
        TOkres* o = k.KopiujOkres_DodajPozytywny(nullptr, k.ListaOkresowPozytywnych_Wydajnosci);
        o->Id = QStringLiteral("OPN") + QString::number(o->NrInstancji);
        o->Nazwa = QStringLiteral("OkresPNc_") + QString::number(o->NrInstancji);
        o->Pozytywny = true;
        o->Cykliczny = false;
        o->SetPoczatekInt(okno->CzasOd);
        o->SetKoniecInt(okno->CzasDo);
        o->Wydajnosc = okno->Wydajnosc;
        okna.emplace_back(okno->CzasOd, okno->CzasDo);
    }
    const int32_t koniec = DodajPrzerwyPozaOknami(k, okna, Currency(0));
    TBazaKalendarzy& bk = *BazaKalendarzy();
    // The common end only ever grows, so the resource reaching furthest decides it; a resource
    // without windows leaves it alone.
    if (!okna.empty())
        bk.koniec = std::max(bk.koniec, koniec);
}

} // namespace

void ZglosBladBudowy(const TDaneWejsciowe& dane, const char* zrzut, const QString& wpisLogu)
{
    WriteApsInputDump(&dane, QDir::current().filePath(QString::fromLatin1(zrzut)));
    O_S->LogAddText(wpisLogu);
}

// A missing section shows a message but still returns true, so the caller does not see it as a
// failed stage; an empty section passes silently.
bool DaneZ_JSON_Wirtalon(const TDaneWejsciowe& dane)
{
    if (!dane.Kalendarz) {
        ShowMessage(QStringLiteral("Odczyt JSON: brak danych w sekcji 'Kalendarz'"));
        return true;
    }
    try {
        // One index serves the whole loop, so stations are looked up across all resources of this
        // run.
        TIndeksyERP indeksy;
        for (const auto& zk : *dane.Kalendarz) {
            const QString n = TekstN(zk->Id);
            TKalendarz* k = BazaKalendarzy()->DodajKalendarz(nullptr);
            k->Id = n;
            k->Nazwa = QStringLiteral("Kalendarz zasobu ") + n;
            TStanowisko* ws = indeksy.StanowiskoLubNowe(n);
            ws->Pojemnosc = zk->Pojemnosc;
            ws->wKalendarza = k;
            DodajOknaDostepnosci(*k, *zk);
        }
        return true;
    } catch (const std::exception&) {
        // The failure is dumped and logged without a message here, and calendars added before the
        // exception are not taken back.
        ZglosBladBudowy(dane, kZrzutKalendarzy, QStringLiteral("błąd! (BazaKalendarzy.DaneZ_JSON_Wirtalon)"));
        return false;
    }
}
