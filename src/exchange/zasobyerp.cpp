/*
 * Looks up workstations and workers by Id and creates the ones, and the calendars, that are
 * missing. The index is filled from the production system on construction, and both
 * look-up-or-create methods add to it, so asking again for an Id returns the same workstation. It
 * holds bare pointers, so the model objects have to outlive it.
 */
#include "exchange/zasobyerp.h"

#include "app/obslugaT.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"

TIndeksyERP::TIndeksyERP()
{
    for (const auto& ws : SystemProdukcyjny()->ListaStanowisk)
        Dodaj(ws.get());
    for (const auto& wp : SystemProdukcyjny()->ListaPracownikow)
        Dodaj(wp.get());
}

void TIndeksyERP::Dodaj(TStanowisko* ws)
{
    // The first object with an Id stays, since insert would replace it with a later duplicate.
    if (!stanowiska_.contains(ws->Id))
        stanowiska_.insert(ws->Id, ws);
}

void TIndeksyERP::Dodaj(TPracownik* wp)
{
    if (!pracownicy_.contains(wp->Id))
        pracownicy_.insert(wp->Id, wp);
}

TStanowisko* TIndeksyERP::StanowiskoLubNowe(const QString& id)
{
    if (TStanowisko* ws = Stanowisko(id))
        return ws;
    TStanowisko* ws = SystemProdukcyjny()->DodajStanowisko(nullptr, nullptr);
    ProgramProdukcji()->KopiujUsunStanowisko(nullptr, ws, true);
    // The Id has to be set before Dodaj, which uses it as the key.
    ws->Id = id;
    ws->Nazwa = id;
    Dodaj(ws);
    return ws;
}

TStanowisko* TIndeksyERP::StanowiskoNaPierwszymKalendarzu(const QString& id, const QString& nazwa, bool doProgramu)
{
    if (TStanowisko* ws = Stanowisko(id))
        return ws;
    const auto& kalendarze = BazaKalendarzy()->ListaKalendarzy;
    // front() on an empty list is undefined, so an empty calendar base gives a null calendar.
    TStanowisko* ws = SystemProdukcyjny()->DodajStanowisko(nullptr, kalendarze.empty() ? nullptr : kalendarze.front().get());
    if (doProgramu)
        ProgramProdukcji()->KopiujUsunStanowisko(nullptr, ws, true);
    ws->Id = id;
    ws->Nazwa = nazwa;
    Dodaj(ws);
    return ws;
}

TKalendarz* KalendarzNiedostepny(const QString& id, Currency wydajnosc)
{
    TKalendarz* k = BazaKalendarzy()->DodajKalendarz(nullptr);
    k->Id = id;
    k->Nazwa = id + QStringLiteral("- brak wolnych terminów");
    TOkres* o = k->DodajNowyOkres(QString(), false, 0, 2147483647, k->ListaOkresowNiecykl);
    o->Nazwa = QStringLiteral("Niedostępny");
    o->Wydajnosc = wydajnosc;
    return k;
}

namespace {

void DodajPrzerweERP(TKalendarz& k, int32_t od, int32_t do_, Currency wydajnosc)
{
    TOkres* o = k.DodajNowyOkres(QString(), false, od, do_, k.ListaOkresowNiecykl);
    o->Nazwa = QStringLiteral("Przerwa(") + QString::number(od) + QStringLiteral("-") + QString::number(do_)
               + QStringLiteral(")");
    o->Wydajnosc = wydajnosc;
}

} // namespace

int32_t DodajPrzerwyPozaOknami(TKalendarz& k, const std::vector<std::pair<int32_t, int32_t>>& okna,
                               Currency wydajnosc)
{
    int32_t p = 0;
    // p is the end of the previous window. Windows 10-20, 20-30 and 40-50 give breaks 0-10, 30-40
    // and 50-2147483647, and 50 is returned.
    for (const auto& [od, do_] : okna) {
        if (p < od)
            DodajPrzerweERP(k, p, od, wydajnosc);
        p = do_;
    }
    DodajPrzerweERP(k, p, 2147483647, wydajnosc);
    return p;
}
