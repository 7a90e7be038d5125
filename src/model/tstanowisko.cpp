/*
 * Creates, copies and describes workstations. The constructor sets the capacity defaults and an
 * identifier, and KopiujZ later transfers the data but not that identifier. Before scheduling,
 * SumowanieKalendarzaZPrzerwami hands the calendar to the inherited rebuild of breaks.
 */
#include "model/tstanowisko.h"

#include <limits>

#include "app/obslugaT.h"
#include "model/numeracjaseryjna.h"
#include "model/tkalendarz.h"
#include "platform/resourcestrings.h"

TStanowisko::TStanowisko(const TListaStanowisk& ListaStanowisk)
{
    Pojemnosc = 1;
    PojemnoscWsaduMin = 1;
    // The largest int32_t stands for no upper limit on the batch until one is set.
    PojemnoscWsaduMax = std::numeric_limits<int32_t>::max();
    NadajIdentyfikator(*this, QStringLiteral("M"), NowyNrInstancji(ListaStanowisk));
}

void TStanowisko::KopiujZ(const TStanowisko& ws)
{
    Nazwa = ws.Nazwa;
    Kod = ws.Kod;
    Workcenter = ws.Workcenter;
    // Only the pointer is copied, so both workstations share one calendar and a change to it
    // affects both.
    wKalendarza = ws.wKalendarza;
    Pojemnosc = ws.Pojemnosc;
    PojemnoscWsaduMin = ws.PojemnoscWsaduMin;
    PojemnoscWsaduMax = ws.PojemnoscWsaduMax;
    BuforWyjsciowy = ws.BuforWyjsciowy;
    BuforCzasowyPrzed = ws.BuforCzasowyPrzed;
    BuforCzasowyPo = ws.BuforCzasowyPo;
    Komentarz = ws.Komentarz;
}

void TStanowisko::WypiszLosowo(int32_t i)
{
    // Positions count from 0 but names from 1: position 0 gives RM1 and WCR1. Texts already filled
    // in are kept.
    const QString n = QString::number(i + 1);
    if (Nazwa.isEmpty())
        Nazwa = ResStr("Stanowisko ") + n;
    if (Kod.isEmpty())
        Kod = QStringLiteral("RM") + n;
    if (Workcenter.isEmpty())
        Workcenter = QStringLiteral("WCR") + n;
}

QString TStanowisko::Opis() const
{
    // A workstation without a calendar shows an empty text in its place.
    return Id + QStringLiteral(", Nazwa: ") + Nazwa + QStringLiteral(", Kod: ") + Kod + QStringLiteral(", Gniazdo: ")
        + Workcenter + QStringLiteral(", Kalendarz: ") + (wKalendarza ? wKalendarza->Id : QString())
        + QStringLiteral(", Pojemność: ") + QString::number(Pojemnosc) + QStringLiteral(", Wydajność: ")
        + QString::number(Wydajnosc);
}

#define POLE(field) ZORV_POLE_MODELU(TStanowisko, TStanowisko, field)

const TFieldTable<TStanowisko>& TStanowisko::Pola()
{
    static const TFieldTable<TStanowisko> pola = TabelaPolModelu<TStanowisko>(PolaZASOB<TStanowisko>(), {
        POLE(Kod),
        POLE(Workcenter),
        POLE(ReschedulingOffset),
        POLE(Wydajnosc),
        POLE(BuforWyjsciowy),
    });
    return pola;
}
#undef POLE

void TStanowisko::SumowanieKalendarzaZPrzerwami(TSystemProdukcyjny& sp)
{
    // Without the application object only the log entry is skipped; the breaks are still rebuilt.
    if (O_S)
        O_S->LogAddTime(QStringLiteral("SumowanieKalendarzaZPrzerwami: ") + Opis());
    PrzebudujPrzerwy(sp, wKalendarza);
}

TOpisKlasy TStanowisko::OpisKlasy()
{
    // The constructor needs a list to number against, so the sample object is made with an empty
    // temporary one, which is needed only while the constructor runs.
    return TBudowaOpisuKlasy<TStanowisko, ZASOB>("TStanowisko", "ZASOB", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TStanowisko, Kod))
        .Pole(ZORV_POLE_KLASY(TStanowisko, Workcenter))
        .Pole(ZORV_POLE_KLASY(TStanowisko, ReschedulingOffset))
        .Pole(ZORV_POLE_KLASY(TStanowisko, Wydajnosc))
        .Pole(ZORV_POLE_KLASY(TStanowisko, BuforWyjsciowy))
        .Pole(ZORV_POLE_KLASY(TStanowisko, wKalendarza))
        .Pole(ZORV_POLE_KLASY(TStanowisko, wMacierzyTpz))
        .Pole(ZORV_POLE_KLASY(TStanowisko, wGrupyPoczatkowejTpz))
        .Create(1)
        .Wzor([] { return static_cast<void*>(new TStanowisko(TListaStanowisk())); })
        .Opis();
}
