#include "app/obslugaT.h"

#include "app/plikini.h"
#include "app/stanoknaglownego.h"
#include "app/stanyokien.h"
#include "app/ustawieniaoperacje.h"
#include "model/tbazakalendarzy.h"
#include "model/procedury.h"
#include "platform/resourcestrings.h"

TO_S* O_S = nullptr;
std::function<void(THarm_RS*)> OnScheduleProblems;
std::function<void()> OnAfterGeneration;

TO_S::TO_S()
{
    LogDT = Now();
    UstawienieParametrowGeneratoraDanych(true);
    AlgMrowkowySetDefalutValues();
}

// Frees the singletons in the order F_K, event table, buffer, reaction base,
// GUI, criteria base, algorithm base, schedule history, programme,
// production system, calendar base; then the logs, the LEKIN data holder,
// the graph drawing, the ERP input, the label lists and last the
// assembly-line handler. Each singleton joins here when it is built.
TO_S::~TO_S()
{
    delete BazaKalendarzy;
    BazaKalendarzy = nullptr;
}

// Creates the singletons in the order calendar base, production system,
// programme, schedule history, algorithm base, buffer, reaction base,
// criteria base, event table, F_K, assembly-line handler. Each singleton
// joins here when it is built.
void TO_S::KonstruktoryRPX()
{
    if (!BazaKalendarzy)
        BazaKalendarzy = new TBazaKalendarzy();
}

// Empties the model: the problems window first, then the algorithm base,
// buffer, reaction base, criteria base, event table, schedule history,
// programme, production system and calendar base, in this order. F_K and
// the assembly-line handler keep their state. Each singleton joins here.
bool TO_S::RPX_LikwidacjaStrukturObiektowych()
{
    if (OnScheduleProblems)
        OnScheduleProblems(nullptr);
    if (BazaKalendarzy)
        BazaKalendarzy->Czyszczenie();
    return true;
}

void TO_S::OpenINI_0()
{
    CzytajINI_Start(*this);
}

void TO_S::INI_Open()
{
    CzytajINI_Pelny(*this);
}

bool TO_S::INI_Save()
{
    return ZapiszINI(*this);
}

bool TO_S::SaveLangINI()
{
    return ZapiszPlikPodpisow();
}

void TO_S::UstawienieParametrowGeneratoraDanych(bool losowo)
{
    ::UstawienieParametrowGeneratoraDanych(UstGenDanych, losowo);
}

void TO_S::AlgMrowkowySetDefalutValues()
{
    ::AlgMrowkowySetDefalutValues(UstawieniaINI_Mrowki);
}

double TO_S::KorektaCzasuZero() const
{
    return TModelCzasu::KorektaCzasuZero(UstawieniaINI_wykresy.DateTimeFormat);
}

bool TO_S::JestForma(const QString& className) const
{
    return ::JestForma(className);
}

void TO_S::SetNazwaBazy(const QString& value)
{
    pNazwaBazy = value;
    SetMainCaption(value + QStringLiteral(" - ") + ResStr("ZoRV"));
}

// The owner modes: "Zuqa" shows its hidden menu item and names the model
// "Lopravi"; any other owner becomes the model name, caption unchanged.
void TO_S::SetLogin(const QString& value)
{
    TStanOknaGlownego& okno = StanOknaGlownego();
    okno.ZuqaADO1Visible = false;
    if (value != QLatin1String("Zuqa")) {
        pNazwaBazy = value;
        okno.Changed();
        return;
    }
    pNazwaBazy = QStringLiteral("Lopravi");
    okno.ZuqaADO1Visible = true;
    SetMainCaption(pNazwaBazy + QStringLiteral(" - ") + ResStr("ZoRV"));
}

void UtworzO_S()
{
    ZwolnijO_S();
    O_S = new TO_S();
    InterfaceLanguageHook() = [] { return O_S ? O_S->Language : QString(); };
}

void ZwolnijO_S()
{
    InterfaceLanguageHook() = nullptr;
    delete O_S;
    O_S = nullptr;
}
