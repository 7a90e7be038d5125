/*
 * Moves time zero and has the stored dates recounted against it. TKorektaCzasuZero gathers the
 * earliest reported start before the current zero; Zastosuj hands it to PrzesunCzasZero, which
 * sets the new zero first and then updates the calendars directly, and the production system and
 * programme through their slots when these are set.
 */
#include "model/czaszero.h"

#include "app/obslugaT.h"
#include "model/tbazakalendarzy.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/dialogservice.h"
#include "platform/formatdatetime.h"

TPrzeliczanieCzasow& PrzeliczanieCzasow()
{
    static TPrzeliczanieCzasow sloty;
    return sloty;
}

void PrzeliczCzasyOkresow(TListaOkresow& lista)
{
    for (auto& okres : lista) {
        if (okres->Cykliczny)
            continue;
        // Writing the value back makes the setter recount the units from the current time zero, so
        // the new zero must already be set.
        okres->SetPoczatekDT(okres->PoczatekDT());
        okres->SetKoniecDT(okres->KoniecDT());
    }
}

void PrzeliczCzasyKalendarzy(TBazaKalendarzy& baza)
{
    for (auto& kalendarz : baza.ListaKalendarzy)
        PrzeliczCzasyOkresow(kalendarz->ListaOkresowNiecykl);
}

void PrzeliczCzasyZasobow(TSystemProdukcyjny& system)
{
    for (auto& stanowisko : system.ListaStanowisk)
        PrzeliczCzasyOkresow(stanowisko->ListaOkresowN);
    for (auto& pracownik : system.ListaPracownikow)
        PrzeliczCzasyOkresow(pracownik->ListaOkresowN);
}

void PrzesunCzasZero(TDateTime nowyCzasZero)
{
    if (!O_S)
        return;
    O_S->SetCzasZero(nowyCzasZero);
    if (BazaKalendarzy())
        PrzeliczCzasyKalendarzy(*BazaKalendarzy());
    const TPrzeliczanieCzasow& sloty = PrzeliczanieCzasow();
    if (sloty.SystemProdukcyjny)
        sloty.SystemProdukcyjny();
    if (sloty.ProgramProdukcji)
        sloty.ProgramProdukcji();
}

void TKorektaCzasuZero::Zglos(TDateTime poczatek)
{
    if (!O_S || poczatek >= O_S->CzasZero())
        return;
    if (!jest_ || poczatek < najwczesniejszy_) {
        najwczesniejszy_ = poczatek;
        jest_ = true;
    }
}

bool TKorektaCzasuZero::Zastosuj(const QString& komunikat)
{
    return Zastosuj([&komunikat] { return komunikat; });
}

bool TKorektaCzasuZero::Zastosuj(const std::function<QString()>& komunikat)
{
    if (!jest_)
        return false;
    // Cleared first, so a second call does nothing until an earlier date is reported again.
    jest_ = false;
    PrzesunCzasZero(najwczesniejszy_);
    const TDateTime zero = O_S->CzasZero();
    // The text is built after the shift, so the callback can already read the new time zero.
    ShowMessage(komunikat() + DateToStr(zero) + QLatin1Char(' ') + TimeToStr(zero));
    return true;
}
