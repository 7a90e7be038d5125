#include "generation/wstawianiehpola.h"

#include <algorithm>

#include "app/obslugaT.h"
#include "coverage/licznikisilnika.h"
#include "coverage/listyzajetosci.h"
#include "coverage/najblizszeograniczenie.h"
#include "model/toperacjatech.h"
#include "placement/krokiwstawiania.h"
#include "placement/wstawianiewprzod.h"
#include "placement/wstawianiewstecz.h"
#include "platform/dialogservice.h"
#include "platform/tdatetime.h"
#include "schedule/nieustawianiehpol.h"
#include "schedule/opisyhpol.h"
#include "schedule/pamiecstanowiskwariantow.h"
#include "schedule/terminygraniczne.h"
#include "schedule/tharm_rs.h"
#include "schedule/usuwanienieustawionych.h"
#include "schedule/wstrzymania.h"
#include "schedule/wyszukiwanie.h"

namespace {

bool Stop()
{
    return O_S && O_S->Stop;
}

THZlecenie* HZleceniePola(const THPole& whpo)
{
    return whpo.wHProcesu ? whpo.wHProcesu->wHZlecenia : nullptr;
}

// Whether the field belongs to the phase of the run: pinned fields are
// placed in the pinned-operations phase, and only then.
bool PasujeDoFazy(const THPole& whpo)
{
    const bool fazaPrzypietych = O_S && O_S->PlanowanieOperacjiPrzypietych;
    return HPolePrzypiete(whpo) == fazaPrzypietych;
}

bool MoznaWstawic(const THPole* whpo)
{
    return !Stop() && whpo && whpo->wWariantu && !whpo->Ustawione && !whpo->Wstrzymane && PasujeDoFazy(*whpo);
}

// One insertion of one field, from its bounds to its result.
class TWstawianieHPola {
public:
    TWstawianieHPola(THarm_RS& wh, THPole*& whpo, bool test, bool wprzod, bool zkorekta)
        : wh_(wh), whpo_(whpo), test_(test), wprzod_(wprzod), zkorekta_(zkorekta)
    {
    }

    DWIE_LICZBY Wykonaj();

private:
    void UstalGranice();
    void WstawDoGrupy();
    void WstawAwaryjnieWstecz();
    void BezMiejsca();
    void Wstecz(int32_t maxTZak)
    {
        wynik_ = WstawHPoleWsteczDoGrupyZasobow(wh_, whpo_, test_, zkorekta_, maxTZak, wynik_);
    }
    // The place just found is given up: the parts join, and the field
    // leaves the resources as far as the unplacing rule lets it go.
    void Wycofaj();
    void LogujKoniec(TDateTime start) const;

    THarm_RS& wh_;
    THPole*& whpo_;
    bool test_;
    bool wprzod_;
    bool zkorekta_;
    DWIE_LICZBY wynik_;
    // The earliest start, and the latest end of the fields before this one
    // (forward) or the latest end (backward).
    int32_t najwczesniejszy_ = 0;
    int32_t L_ = 0;
};

DWIE_LICZBY TWstawianieHPola::Wykonaj()
{
    // The clock is read for the insertion log only.
    const TDateTime start = LogWstawiania() ? Now() : TDateTime();
    THStanowisko* whs = HStanowiskoWariantu(wh_, whpo_->wWariantu);
    whpo_->wHStanowiska = whs;
    UstalGranice();
    const TOperacjaTech* op = OperacjaTechHPola(*whpo_);
    if (whs && !(op && op->WirtaLonZaplanowana) && O_S && O_S->HistoriaRS())
        BudujMapeZajetosciDlaHPola(*O_S->HistoriaRS(), *whpo_, *whs);
    if (whs && whpo_->wHProcesu) {
        if (whs->Wstrzymane)
            WstrzymajWznowHPolaOd(*whpo_->wHProcesu, whpo_, true);
        else
            WstawDoGrupy();
    } else {
        ShowMessage(QStringLiteral("THarm_RS.WstawDoHarmonogramu(whpo...) > ((whs = nil) or (whp = nil))"));
    }
    LogujKoniec(start);
    return wynik_;
}

void TWstawianieHPola::UstalGranice()
{
    if (wprzod_) {
        const DWIE_LICZBY granice = UstalMinTRozp(wh_, *whpo_, test_);
        wynik_.TBegin = granice.TBegin;
        wynik_.TEnd = granice.TEnd;
    } else {
        wynik_.TEnd = UstalMaxTZak(wh_, *whpo_, test_);
    }
    if (const TOperacjaTech* op = OperacjaTechHPola(*whpo_))
        wynik_.TBegin = std::max(wynik_.TBegin, op->WirtaLonDataStartMin);
    najwczesniejszy_ = wynik_.TBegin;
    L_ = wynik_.TEnd;
}

void TWstawianieHPola::WstawDoGrupy()
{
    if (wprzod_) {
        wynik_ = WstawHPoleWPrzodDoGrupyZasobow(wh_, whpo_, test_, wynik_.TBegin, wynik_.TEnd);
        if (!wynik_.CzasyOK)
            WstawAwaryjnieWstecz();
    } else {
        Wstecz(wynik_.TEnd);
    }
    if (wynik_.CzasyOK)
        AktualizujListyWzorcoweZajetosciZasobow_i_Grup_Z_ListZajetosci(wh_);
    else if (wprzod_ && !test_ && !whpo_->Ustawione)
        BezMiejsca();
}

// What the failed trials left in an unplaced field's times is no place: it
// takes no time at its earliest start, so that the fields after it start no
// earlier than the fields before it allow.
void TWstawianieHPola::BezMiejsca()
{
    whpo_->SettRozp(najwczesniejszy_);
    whpo_->tZak = najwczesniejszy_;
}

// A field that does not fit forward goes backward to the latest end of the
// fields before it. Such a place lies mostly before the field's earliest
// start, ahead of its predecessors or its release: it is taken back then,
// and the field stays unplaced for the checks of the schedule to report.
void TWstawianieHPola::WstawAwaryjnieWstecz()
{
    // Without an operation the forward insertion tried nothing.
    const TOperacjaTech* op = OperacjaTechHPola(*whpo_);
    if (!op)
        return;
    CofnijUstawienie(wh_, whpo_, *op, true);
    Wstecz(L_);
    if (wynik_.CzasyOK && wynik_.TBegin < najwczesniejszy_) {
        Wycofaj();
        wynik_.TBegin = najwczesniejszy_;
        wynik_.TEnd = L_;
        wynik_.CzasyOK = false;
    }
}

void TWstawianieHPola::Wycofaj()
{
    CofnijUstawienie(wh_, whpo_, *OperacjaTechHPola(*whpo_), true);
    if (whpo_->Ustawione && UstawioneFalseJesliMozliwe(*whpo_, 0))
        UsunNieUstawioneHPola(wh_);
}

void TWstawianieHPola::LogujKoniec(TDateTime start) const
{
    if (!LogWstawiania())
        return;
    O_S->LogAddTime(QStringLiteral("ustawiono operację (") + (wprzod_ ? QStringLiteral("Fwd") : QStringLiteral("Bwd"))
                    + QStringLiteral(",OK:") + (wynik_.CzasyOK ? QStringLiteral("Tak") : QStringLiteral("Nie"))
                    + QStringLiteral("), ") + OpisFull(*whpo_));
    O_S->LogAddRoznica(
        start, QStringLiteral(" ++++++++++++++++++++++++++----> to jest sumaryczny czas planowania operacji"));
}

// Guarded insertion of one field with its build-record line.
bool WstawHPole(THarm_RS& wh, THPole*& whpo, bool ZmianaWariantu, bool wprzod, const QString& nok)
{
    if (!MoznaWstawic(whpo))
        return false;
    ++LicznikiSilnika().Przebiegi;
    const bool ok = WstawDoHarmonogramu(wh, whpo, false, wprzod, ZmianaWariantu).CzasyOK;
    if (ok)
        ++LicznikiSilnika().Zatwierdzenia;
    // Both texts named, so that the line's start is no text made and dropped.
    static const QString kOk = QStringLiteral("      OK");
    wh.ZapisUkladaniaHarmonogramu.DopiszHPole(ok ? kOk : nok, *whpo);
    return ok;
}

} // namespace

bool WstawHPoleForward(THarm_RS& wh, THPole*& whpo, bool ZmianaWariantu)
{
    return WstawHPole(wh, whpo, ZmianaWariantu, true, QStringLiteral("-------! NOK"));
}

bool WstawHPoleBackward(THarm_RS& wh, THPole*& whpo, bool ZmianaWariantu)
{
    return WstawHPole(wh, whpo, ZmianaWariantu, false, QStringLiteral("-------! NOK BWD"));
}

DWIE_LICZBY WstawDoHarmonogramu(THarm_RS& wh, THPole*& whpo, bool test, bool HarmWPrzod, bool zkorektaListyZasobow)
{
    if (LogWstawiania())
        LogujWstawianie(QStringLiteral("ustawianie operacji: ") + (whpo ? OpisFull(*whpo) : QString()));
    if (!whpo)
        return {};
    DWIE_LICZBY wynik;
    if (!Stop()) {
        const TPamiecStanowiskWariantow stanowiskaWariantow;
        wynik = TWstawianieHPola(wh, whpo, test, HarmWPrzod, zkorektaListyZasobow).Wykonaj();
    }
    if (!test)
        wh.ListaHPolwgKolejnosciWstawiania.push_back(whpo);
    if (wynik.CzasyOK)
        if (const THZlecenie* whz = HZleceniePola(*whpo))
            whpo->MetodaHarm = whz->MetodaHarm;
    return wynik;
}
