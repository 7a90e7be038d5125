/*
 * Places one order in the schedule by two separate routes that both act directly on the order and
 * return nothing. The strategy route passes a success flag from the backward step on, and that
 * flag decides whether the order is freed, placed forward and then shifted back. The two-sided
 * route fixes one critical field first, then alternates backward and forward list scheduling over
 * lists built around it. A std::exception from either route ends as a run log line. The global O_S
 * supplies the log, the stop flag and the options.
 */
#include "generation/wstawianiezlecen.h"

#include <algorithm>
#include <vector>

#include "app/obslugaT.h"
#include "generation/listykandydatow.h"
#include "generation/metodaharm.h"
#include "generation/przesuwaniewstecz.h"
#include "generation/szeregowanielistowe.h"
#include "generation/wstawianiehpola.h"
#include "generation/wstawianieprocesow.h"
#include "generation/wyjatkiukladania.h"
#include "model/tzlecenieprod.h"
#include "platform/pump.h"
#include "schedule/laczeniehpol.h"
#include "schedule/nieustawianiehpol.h"
#include "schedule/tekstyharmonogramu.h"
#include "schedule/tharm_rs.h"
#include "schedule/usuwanienieustawionych.h"
#include "schedule/wyszukiwanie.h"
#include "schedule/zapominaniehpol.h"

namespace {

void Log(const QString& s)
{
    if (O_S)
        O_S->LogAddTime(s);
}

QString IdZlecenia(const THZlecenie& whz)
{
    // The catch handlers call this, so it must also cope with an order that has no wZleceniaP; the
    // message then carries an empty identifier.
    return whz.wZleceniaP ? whz.wZleceniaP->Id : QString();
}

bool Zatrzymano()
{
    // Without O_S there is no stop flag to read and the answer is false.
    return O_S && O_S->Stop;
}

// The order's fields unplaced where allowed from the event time, taken off
// the resources and their split parts joined: the order starts afresh.
void ZwolnijZlecenie(THarm_RS& wh, THZlecenie& whz)
{
    // The order of the three calls matters: the removal works on the fields left unplaced by the
    // first call, and the joining comes after they are off the resources.
    HPolaNieUstawione(whz, CzasTablicyZdarzen());
    UsunNieUstawioneHPola(wh);
    PolaczHPolaOperacjiTech(whz);
}

// True when the backward insertion placed the order.
bool UlozWstecz(THarm_RS& wh, THZlecenie& whz, bool ZmianaWariantu)
{
    Log(QStringLiteral("zadeklarowane harmonogramowanie wstecz"));
    whz.MetodaHarm = MetodaHarm::Wstecz;
    whz.HwPrzod = false;
    // Reads the due date through wZleceniaP, which must not be null; ReHarmonogramowanieHZlecenia2
    // checks it before any strategy step.
    const bool ok = WstawHZlecenieBackward(wh, whz, whz.wZleceniaP->DueDate(), ZmianaWariantu);
    // Only a failed attempt is undone, so the forward placement that follows does not build on
    // half-placed fields.
    if (!ok)
        ZwolnijZlecenie(wh, whz);
    return ok;
}

void UlozWprzod(THarm_RS& wh, THZlecenie& whz, bool ZmianaWariantu)
{
    Log(QStringLiteral("harmonogramowanie wprzód"));
    whz.MetodaHarm = MetodaWprzod(whz);
    whz.HwPrzod = true;
    // No result is passed on; the caller learns how far the placement got by asking Ustawione()
    // afterwards.
    WstawHZlecenieForward(wh, whz, ZmianaWariantu);
}

bool DrugiPrzebiegDozwolony(const THZlecenie& whz)
{
    // The stop flag is asked again because a stop can arrive during the insertion that has just
    // run. O_S must exist here, unlike in Log and Zatrzymano.
    return !Zatrzymano() && !O_S->PlanowanieOperacjiPrzypietych && whz.wZleceniaP->Status != QLatin1Char('b')
           && O_S->ForceBackward();
}

void DrugiPrzebiegZDosuwaniem(THarm_RS& wh, THZlecenie& whz)
{
    Log(QStringLiteral("harmonogramowanie wstecz - drugi przebieg z dosuwaniem"));
    ZapisywanieWynikowHarmonogramowania(wh, QStringLiteral("drugi przebieg z dosuwaniem"));
    whz.MetodaHarm = MetodaHarm::DrugiPrzebieg;
    whz.HwPrzod = false;
    // The end has to be set before the shifting pass, which pushes the fields back against it.
    UstawKoniecDrugiegoPrzebiegu(whz);
    PrzesunHPolaNaBackward_WgCzasowZak(wh, whz);
}

void UlozWgStrategii(THarm_RS& wh, THZlecenie& whz, bool ZmianaWariantu)
{
    const bool wstecz = StrategiaWstecz(whz);
    // For a forward order the backward attempt is skipped and ok is true. So wstecz false goes
    // forward, wstecz and ok true is finished, and wstecz true with ok false goes forward after
    // being freed.
    const bool ok = !wstecz || UlozWstecz(wh, whz, ZmianaWariantu);
    if (!wstecz || !ok)
        UlozWprzod(wh, whz, ZmianaWariantu);
    if (DrugiPrzebiegDozwolony(whz) && (!wstecz || !ok))
        DrugiPrzebiegZDosuwaniem(wh, whz);
    // Tested last, so it sees the result of whichever steps ran. The flag is only ever set here,
    // not cleared, and one such order is enough.
    if (whz.Ustawione() && whz.wZleceniaP->Status == QLatin1Char('p'))
        wh.CzesciowoUlozony = true;
}

// The two-sided insertion's lists, the critical field kept in a list of its
// own so that a join freeing it leaves no stale reference.
struct TListyDwustronne {
    explicit TListyDwustronne(THarm_RS& wh) : rejF(wh, F), rejB(wh, B), rejK(wh, K) {}
    std::vector<THPole*> F;
    std::vector<THPole*> B;
    std::vector<THPole*> K;
    // Declared after the vectors, so they are constructed later and destroyed earlier: a
    // registration never outlives the list it refers to.
    TZgloszenieListyHPol rejF;
    TZgloszenieListyHPol rejB;
    TZgloszenieListyHPol rejK;

    // Ask again after every scheduling pass instead of keeping the pointer: a join may have
    // emptied K, and the answer is then null.
    THPole* Krytyczne() const { return K.empty() ? nullptr : K.front(); }
};

void UlozDwustronnie(THarm_RS& wh, THZlecenie& whz, const TAlgorytm& algorytm)
{
    ProcessMessages();
    UsunNieUstawioneHPola(wh);
    PolaczHPolaOperacjiTech(whz);
    TListyDwustronne listy(wh);
    // Looked up after the join, which can free fields, so the pointer is to a field that survived
    // it.
    THPole* kf = HPole_Krytyczna(whz);
    ProcessMessages();
    if (!kf)
        return;
    // A critical field that could not be placed only misses its mark; the passes around it still
    // run. kf is tested again after the call and once more below, before it enters the list.
    if (WstawHPoleForward(wh, kf, true) && kf)
        kf->MetodaHarm = MetodaHarm::Krytyczna;
    if (!kf)
        return;
    listy.K.push_back(kf);
    DodajHPolaMozliweDoHarmonogramowania(whz, listy.Krytyczne(), listy.B, false);
    ScheduleListBackward(wh, whz, algorytm, listy.B, listy.F);
    // Fields handed over by the backward pass take precedence: the fields after the critical one
    // are collected only when F came back empty.
    if (listy.F.empty() && listy.Krytyczne())
        DodajHPolaMozliweDoHarmonogramowania(whz, listy.Krytyczne(), listy.F, true);
    ScheduleListForward(wh, whz, algorytm, listy.F);
    if (listy.Krytyczne())
        DodajHPolaMozliweDoHarmonogramowania(whz, listy.Krytyczne(), listy.B, false);
    ScheduleListBackward(wh, whz, algorytm, listy.B, listy.F);
}

} // namespace

void ReHarmonogramowanieHZlecenia2(THarm_RS& wh, THZlecenie& whz, bool ZmianaWariantu)
{
    try {
        wh.ZapisUkladaniaHarmonogramu.DopiszHZlecenie(QStringLiteral("Zlecenie"), whz);
        ProcessMessages();
        // The build record above is written even for an order skipped here. The wZleceniaP test
        // protects the later steps, which read its status and due date unchecked.
        if (Zatrzymano() || whz.Zakonczone() || !whz.wZleceniaP)
            return;
        UlozWgStrategii(wh, whz, ZmianaWariantu);
    } catch (const std::exception& e) {
        ZapiszPominietyWyjatek(QStringLiteral("ReHarmonogramowanieHZlecenia2, zlecenie ") + IdZlecenia(whz), e);
    }
}

void ReHarmonogramowanieHZlecenia_Dwustronne_BWD_FWD(THarm_RS& wh, THZlecenie& whz, const TAlgorytm& algorytm,
                                                     [[maybe_unused]] bool ZmianaWariantu,
                                                     [[maybe_unused]] bool Przypiete,
                                                     [[maybe_unused]] bool Zablokowane)
{
    try {
        UlozDwustronnie(wh, whz, algorytm);
    } catch (const std::exception& e) {
        ZapiszPominietyWyjatek(QStringLiteral("ReHarmonogramowanieHZlecenia_Dwustronne_BWD_FWD, zlecenie ")
                                   + IdZlecenia(whz),
                               e);
    }
}
