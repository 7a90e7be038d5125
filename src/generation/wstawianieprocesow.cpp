#include "generation/wstawianieprocesow.h"

#include <QDir>
#include <algorithm>

#include "app/obslugaT.h"
#include "generation/wstawianiehpola.h"
#include "generation/wyjatkiukladania.h"
#include "model/tprocesszlec.h"
#include "model/tprocestech.h"
#include "model/tzlecenieprod.h"
#include "placement/krokiwstawiania.h"
#include "platform/formatdatetime.h"
#include "platform/pump.h"
#include "platform/safewrite.h"
#include "platform/zapaspamieci.h"
#include "platform/zbioradresow.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/problemyharmonogramu.h"
#include "schedule/sasiedzihpola.h"
#include "schedule/tekstyharmonogramu.h"
#include "schedule/tharm_rs.h"
#include "schedule/wstrzymania.h"

namespace {

constexpr TRodzajProblemu kCyklProcesow{
    "CYKL_PROC", kWagaBlad, "Cykliczne powiązanie procesów zlecenia",
    "proces %s jest pośrednio swoim własnym poprzednikiem - powiązanie zamykające cykl pominięto.",
    "Usuń cykl z powiązań procesów (poprzedniki i następniki) w procesach technologicznych zlecenia."};

bool Zatrzymano()
{
    return O_S && O_S->Stop;
}

bool FazaPrzypietych()
{
    return O_S && O_S->PlanowanieOperacjiPrzypietych;
}

// The processes of one walk over an order: those whose neighbours are being
// placed (the path) and those already placed by it. A walk runs for every
// order of every schedule: its sets take over the storage of an earlier
// walk's.
class TObchodProcesow {
public:
    explicit TObchodProcesow(THarm_RS& wh)
        : wh_(wh)
    {
        TZapasPamieci<TZbiory>::Wez(zbiory_);
    }
    ~TObchodProcesow()
    {
        zbiory_.naSciezce.clear();
        zbiory_.zakonczone.clear();
        zbiory_.zgloszone.clear();
        TZapasPamieci<TZbiory>::Oddaj(zbiory_);
    }
    TObchodProcesow(const TObchodProcesow&) = delete;
    TObchodProcesow& operator=(const TObchodProcesow&) = delete;

    // Whether the walk is to place whp now: not when it placed whp already,
    // nor when whp is on the path, which closes a cycle and is reported.
    bool Wejdz(THProces& whp)
    {
        if (zbiory_.zakonczone.Zawiera(&whp))
            return false;
        if (zbiory_.naSciezce.Zawiera(&whp)) {
            ZglosCykl(whp);
            return false;
        }
        zbiory_.naSciezce.Wstaw(&whp);
        return true;
    }
    void Wyjdz(THProces& whp)
    {
        zbiory_.naSciezce.Usun(&whp);
        zbiory_.zakonczone.Wstaw(&whp);
    }

private:
    struct TZbiory {
        TZbiorAdresow<THProces> naSciezce;
        TZbiorAdresow<THProces> zakonczone;
        TZbiorAdresow<THProces> zgloszone;
    };

    void ZglosCykl(THProces& whp)
    {
        if (!zbiory_.zgloszone.Wstaw(&whp))
            return;
        THPole* pole = whp.ListaHPol.empty() ? nullptr : whp.ListaHPol.front().get();
        const QString idProcesu = whp.wProcesuZ && whp.wProcesuZ->wProcesuT ? whp.wProcesuZ->wProcesuT->Id
                                                                              : QString();
        const QString idZlecenia =
            whp.wHZlecenia && whp.wHZlecenia->wZleceniaP ? whp.wHZlecenia->wZleceniaP->Id : QString();
        DodajProblem(wh_, kCyklProcesow, pole, nullptr, idZlecenia, {idProcesu});
    }

    THarm_RS& wh_;
    TZbiory zbiory_;
};

// Enters a process for the span of one placement and leaves it however the
// placement ends.
class TWejscie {
public:
    TWejscie(TObchodProcesow& obchod, THProces& whp) : obchod_(obchod), whp_(whp), wszedl_(obchod.Wejdz(whp)) {}
    ~TWejscie()
    {
        if (wszedl_)
            obchod_.Wyjdz(whp_);
    }
    TWejscie(const TWejscie&) = delete;
    TWejscie& operator=(const TWejscie&) = delete;
    explicit operator bool() const { return wszedl_; }

private:
    TObchodProcesow& obchod_;
    THProces& whp_;
    bool wszedl_;
};

// Where a walk over the process's fields goes on after an insertion: past
// the run of consecutive parts of the inserted field's operation, at its
// last part forward or its first part backward, since the insertion may
// have split the field or joined its parts. The old position when the
// field is gone. A field placed before is passed over by the insertion,
// which then splits and joins nothing: the walk goes on from it, so the
// rest of a field split at a disturbance still gets its turn.
int32_t PozycjaPoWstawieniu(const THProces& whp, const THPole* pole, int32_t dotad, bool wprzod)
{
    int32_t p = pole ? PozycjaWProcesie(*pole) : -1;
    if (p < 0)
        return dotad;
    const auto& pola = whp.ListaHPol;
    const auto tejOperacji = [pole](const auto& inne) { return inne->wOperacjiZ == pole->wOperacjiZ; };
    if (!pole->wOperacjiZ)
        return p;
    if (wprzod)
        while (p + 1 < static_cast<int32_t>(pola.size()) && tejOperacji(pola[static_cast<size_t>(p) + 1]))
            ++p;
    else
        while (p > 0 && tejOperacji(pola[static_cast<size_t>(p) - 1]))
            --p;
    return p;
}

// The trace of a failed predecessor goes to a file in the current folder,
// so that the failure can be looked into.
void ZapiszSladBleduForward(int32_t ig, const THProces& poprzednik)
{
    O_S->tslG << QStringLiteral("ig= ") + QString::number(ig) + QStringLiteral(", ") + Opis(poprzednik)
              << QStringLiteral(
                     "--------------------------------------------- błąd (Forward)-----------------------------------");
    const QString nazwa =
        QStringLiteral("_zorv_logE1_") + FormatDateTime(QStringLiteral("dd.mm.yyyy_hh,nn,ss"), Now()) +
        QStringLiteral(".txt");
    WriteFileSafely(QDir::current().filePath(nazwa), (O_S->tslG.join(u'\n') + u'\n').toUtf8());
}

void WstawForward(THarm_RS& wh, THProces& whp, bool ZmianaWariantu, TObchodProcesow& obchod);

void WstawPoprzednikiForward(THarm_RS& wh, THProces& whp, bool ZmianaWariantu, TObchodProcesow& obchod)
{
    const std::vector<THProces*> poprzedniki = whp.ListaPoprzednikowHProcesu;
    int32_t ig = 0;
    try {
        for (; ig < static_cast<int32_t>(poprzedniki.size()); ++ig) {
            THProces* q = poprzedniki[static_cast<size_t>(ig)];
            if (q == &whp)
                continue;
            ProcessMessages();
            if (Zatrzymano())
                break;
            if (TWejscie wejscie(obchod, *q); wejscie)
                WstawForward(wh, *q, ZmianaWariantu, obchod);
        }
    } catch (const std::exception& e) {
        ZapiszPominietyWyjatek(QStringLiteral("WstawHProcesForward (poprzedniki)"), e);
        ZapiszSladBleduForward(ig, *poprzedniki[static_cast<size_t>(ig)]);
    }
}

void WstawHPolaForward(THarm_RS& wh, THProces& whp, bool ZmianaWariantu)
{
    for (int32_t i = 0; i < static_cast<int32_t>(whp.ListaHPol.size()); ++i) {
        THPole* pole = whp.ListaHPol[static_cast<size_t>(i)].get();
        const bool byloUstawione = pole->Ustawione;
        WstawHPoleForward(wh, pole, ZmianaWariantu);
        if (!byloUstawione)
            i = PozycjaPoWstawieniu(whp, pole, i, true);
    }
}

void WstawForward(THarm_RS& wh, THProces& whp, bool ZmianaWariantu, TObchodProcesow& obchod)
{
    WstawPoprzednikiForward(wh, whp, ZmianaWariantu, obchod);
    if (Zatrzymano())
        return;
    UstalMinTRozpoczeciaHProcesu(whp);
    whp.HwPrzod = true;
    WstawHPolaForward(wh, whp, ZmianaWariantu);
    wh.ListaHProcesowWgKolejnosciWstawiania.push_back(&whp);
    wh.ZapisUkladaniaHarmonogramu.DopiszHProces(QStringLiteral("   OK - HProces "), whp);
}

bool WstawHPolaBackward(THarm_RS& wh, THProces& whp, bool ZmianaWariantu)
{
    for (int32_t j = static_cast<int32_t>(whp.ListaHPol.size()) - 1; j >= 0; --j) {
        THPole* pole = whp.ListaHPol[static_cast<size_t>(j)].get();
        const bool byloUstawione = pole->Ustawione;
        const bool ok = WstawHPoleBackward(wh, pole, ZmianaWariantu) || FazaPrzypietych();
        if (!ok)
            return false;
        if (!byloUstawione)
            j = std::min(PozycjaPoWstawieniu(whp, pole, j, false), static_cast<int32_t>(whp.ListaHPol.size()));
    }
    return true;
}

bool WstawBackward(THarm_RS& wh, THProces& whp, bool ZmianaWariantu, TObchodProcesow& obchod);

bool WstawPoprzednikiBackward(THarm_RS& wh, THProces& whp, bool ZmianaWariantu, TObchodProcesow& obchod)
{
    const std::vector<THProces*> poprzedniki = whp.ListaPoprzednikowHProcesu;
    for (THProces* q : poprzedniki) {
        if (q == &whp)
            continue;
        q->NajpozniejszaDataZakonczenia = std::min(q->NajpozniejszaDataZakonczenia, whp.CzasRozpoczecia(false));
        if (!FazaPrzypietych() && !WszystkieNastepnikiUstawione(*q))
            continue;
        TWejscie wejscie(obchod, *q);
        if (!wejscie)
            continue;
        const bool ok = WstawBackward(wh, *q, ZmianaWariantu, obchod) || FazaPrzypietych();
        if (!ok)
            return false;
    }
    return true;
}

bool WstawBackward(THarm_RS& wh, THProces& whp, bool ZmianaWariantu, TObchodProcesow& obchod)
{
    whp.HwPrzod = false;
    bool wynik = true;
    if (!Zatrzymano() && !whp.Zakonczony() && !whp.Ustawiony())
        wynik = WstawHPolaBackward(wh, whp, ZmianaWariantu);
    wh.ListaHProcesowWgKolejnosciWstawiania.push_back(&whp);
    return wynik && WstawPoprzednikiBackward(wh, whp, ZmianaWariantu, obchod);
}

// The start of an order's planning, read from the clock for the log only.
TDateTime StartPlanowaniaZlecenia()
{
    return LogWstawiania() ? Now() : TDateTime();
}

void ZapiszCzasPlanowaniaZlecenia(TDateTime t0)
{
    if (O_S)
        O_S->LogAddRoznica(t0, QStringLiteral(" ******************************************-> Czas planowania Zlecenia"));
}

} // namespace

int32_t UstalMinTRozpoczeciaHProcesu(THProces& wskHp)
{
    if (wskHp.ListaHPol.empty())
        return wskHp.NajwczesniejszaDataRozpoczecia;
    const THPole& pierwsze = *wskHp.ListaHPol.front();
    for (const THProces* q : wskHp.ListaPoprzednikowHProcesu)
        if (!q->ListaHPol.empty())
            wskHp.NajwczesniejszaDataRozpoczecia =
                std::max(wskHp.NajwczesniejszaDataRozpoczecia, q->ListaHPol.back()->TZakonczeniaZaz(pierwsze));
    return wskHp.NajwczesniejszaDataRozpoczecia;
}

bool WstawHProcesForward(THarm_RS& wh, THProces& whp, bool ZmianaWariantu)
{
    TObchodProcesow obchod(wh);
    TWejscie wejscie(obchod, whp);
    WstawForward(wh, whp, ZmianaWariantu, obchod);
    return true;
}

bool WstawHProcesBackward(THarm_RS& wh, THProces& whp, [[maybe_unused]] int32_t DataZakonczenia, bool ZmianaWariantu)
{
    TObchodProcesow obchod(wh);
    TWejscie wejscie(obchod, whp);
    return WstawBackward(wh, whp, ZmianaWariantu, obchod);
}

bool WstawHZlecenieForward(THarm_RS& wh, THZlecenie& whz, bool ZmianaWariantu)
{
    const TDateTime t0 = StartPlanowaniaZlecenia();
    if (whz.wZleceniaP && whz.wZleceniaP->Status == QLatin1Char('p'))
        ProcessMessages();
    THProces* glowny = whz.wHProcesuGlownego;
    if (!glowny || !whz.wZleceniaP)
        return false;
    const int32_t releaseProcesu = glowny->wProcesuZ ? glowny->wProcesuZ->ReleaseDate() : 0;
    glowny->NajwczesniejszaDataRozpoczecia = std::max(whz.wZleceniaP->ReleaseDate(), releaseProcesu);
    const bool wynik = WstawHProcesForward(wh, *glowny, ZmianaWariantu);
    ZapiszCzasPlanowaniaZlecenia(t0);
    return wynik;
}

bool WstawHZlecenieBackward(THarm_RS& wh, THZlecenie& whz, int32_t DataBackward, bool ZmianaWariantu)
{
    const TDateTime t0 = StartPlanowaniaZlecenia();
    if (!whz.wHProcesuGlownego || !whz.wZleceniaP)
        return false;
    for (const auto& hp : whz.ListaHProcesow) {
        hp->NajpozniejszaDataZakonczenia = DataBackward;
        const int32_t releaseProcesu = hp->wProcesuZ ? hp->wProcesuZ->ReleaseDate() : 0;
        hp->NajwczesniejszaDataRozpoczecia =
            std::max({releaseProcesu, whz.wZleceniaP->ReleaseDate(), CzasTablicyZdarzen()});
    }
    ProcessMessages();
    const bool wynik = WstawHProcesBackward(wh, *whz.wHProcesuGlownego, DataBackward, ZmianaWariantu);
    ZapiszCzasPlanowaniaZlecenia(t0);
    return wynik;
}
