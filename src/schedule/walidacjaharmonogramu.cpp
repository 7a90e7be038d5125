#include "schedule/walidacjaharmonogramu.h"

#include <QStringList>
#include <array>

#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tzlecenieprod.h"
#include "schedule/nakladanienastanowisku.h"
#include "schedule/normytjzuzytego.h"
#include "schedule/problemyharmonogramu.h"
#include "schedule/tharm_rs.h"

namespace {

constexpr TRodzajProblemu kErr1{
    "ERR1", kWagaBlad, "Zlecenie rozpoczęte przed terminem dostępności (ERR 1)",
    "zlecenie rozpoczęto %s, a termin dostępności (release date) to %s.",
    "Sprawdź termin dostępności zlecenia oraz operacje przypięte lub zablokowane."};
constexpr TRodzajProblemu kErr2{
    "ERR2", kWagaBlad, "Operacja zaczyna się przed zakończeniem poprzedniej (ERR 2)",
    "poprzednia operacja %s kończy się (z zazębieniem) %s, a ta zaczyna się %s.",
    "Sprawdź relacje między operacjami procesu (zazębienie, opóźnienie) oraz operacje przypięte lub zablokowane."};
constexpr TRodzajProblemu kErr3{
    "ERR3", kWagaBlad, "Operacja nie została zaplanowana (ERR 3)",
    "dla operacji nie znaleziono miejsca w harmonogramie.",
    "Sprawdź, czy operacja ma stanowisko z kalendarzem pracy i czy zakres harmonogramowania jest wystarczający."};

const TOperacjaTech* Operacja(const THPole& pole)
{
    return pole.wOperacjiZ ? pole.wOperacjiZ->wOperacjiTech : nullptr;
}

QString IdOperacji(const THPole& pole)
{
    return Operacja(pole) ? Operacja(pole)->Id : QString();
}

QString KodOperacji(const THPole& pole)
{
    return Operacja(pole) ? Operacja(pole)->Kod : QString();
}

// The numbers of the failed checks (1 to 5).
class TNieudaneSprawdzenia {
public:
    void Dodaj(int numer) { nieudane_[static_cast<std::size_t>(numer)] = true; }
    bool Puste() const
    {
        return std::none_of(nieudane_.begin(), nieudane_.end(), [](bool b) { return b; });
    }
    // "ERR!(1,3) ".
    QString Komentarz() const
    {
        QStringList numery;
        for (std::size_t i = 0; i < nieudane_.size(); ++i)
            if (nieudane_[i])
                numery << QString::number(i);
        return QStringLiteral("ERR!(") + numery.join(QLatin1Char(',')) + QStringLiteral(") ");
    }

private:
    std::array<bool, 6> nieudane_{};
};

// ERR1: the order's real start against its release date.
bool SprawdzStartZlecenia(THarm_RS& wh, const THZlecenie& hz)
{
    if (!hz.wZleceniaP)
        return true;
    const int32_t start = hz.TerminRozpoczeciaReczywisty();
    const int32_t release = hz.wZleceniaP->ReleaseDate();
    if (start >= release)
        return true;
    DodajProblem(wh, kErr1, nullptr, nullptr, hz.wZleceniaP->Id,
                 {TimeUnitsToDateText(start), TimeUnitsToDateText(release)});
    return false;
}

// ERR2 over the order's processes, up to the first that fails. An order
// without processes has no field out of order: it passes.
bool SprawdzKolejnoscWZleceniu(const THZlecenie& hz, QString& s)
{
    return std::all_of(hz.ListaHProcesow.begin(), hz.ListaHProcesow.end(),
                       [&](const auto& hp) { return SprawdzRozstawienieHPol(*hp, s); });
}

bool SprawdzNormyZlecenia(const THZlecenie& hz, QString& s)
{
    return std::all_of(hz.ListaHProcesow.begin(), hz.ListaHProcesow.end(),
                       [&](const auto& hp) { return SprawdzTjZuzytyOperacji(*hp, s); });
}

// ERR4 up to the first failing workstation. A schedule without
// workstations has nothing that could overlap: it passes.
bool SprawdzStanowiska(const THarm_RS& wh, QString& s)
{
    return std::all_of(wh.ListaHStanowisk.begin(), wh.ListaHStanowisk.end(),
                       [&](const auto& whs) { return SprawdzRozstawienieHPol(*whs, s); });
}

} // namespace

bool SprawdzPoprawnoscRozstawieniaHPol(THarm_RS& wh)
{
    TNieudaneSprawdzenia nieudane;
    QString s;
    for (const auto& hz : wh.ListaHZlecen) {
        if (!SprawdzStartZlecenia(wh, *hz))
            nieudane.Dodaj(1);
        if (!SprawdzKolejnoscWZleceniu(*hz, s))
            nieudane.Dodaj(2);
        if (!SprawdzPoprawnoscRozstawieniaHPol(*hz, s))
            nieudane.Dodaj(3);
        const bool zablokowane = hz->wZleceniaP && hz->wZleceniaP->Status == QLatin1Char('b');
        if (nieudane.Puste() && !zablokowane && !SprawdzNormyZlecenia(*hz, s))
            nieudane.Dodaj(5);
    }
    if (nieudane.Puste() && !SprawdzStanowiska(wh, s))
        nieudane.Dodaj(4);
    if (nieudane.Puste()) {
        wh.Komentarz.clear();
        return true;
    }
    wh.Poprawny = false;
    wh.Komentarz = nieudane.Komentarz();
    return false;
}

bool SprawdzPoprawnoscRozstawieniaHPol(const THZlecenie& hz, QString& s)
{
    bool wynik = true;
    for (const auto& hp : hz.ListaHProcesow) {
        for (const auto& pole : hp->ListaHPol) {
            if (pole->Ustawione)
                continue;
            wynik = false;
            s = QStringLiteral("ERR3 ") + IdOperacji(*pole);
            if (hz.wh)
                DodajProblem(*hz.wh, kErr3, pole.get(), nullptr, QString(), {});
        }
    }
    return wynik;
}

bool SprawdzRozstawienieHPol(const THProces& whp, QString& s)
{
    for (std::size_t i = 1; i < whp.ListaHPol.size(); ++i) {
        const THPole& A = *whp.ListaHPol[i - 1];
        THPole& B = *whp.ListaHPol[i];
        if (Operacja(A) == Operacja(B))
            continue;
        const int32_t Z = A.TZakonczeniaZaz(B);
        if (B.tRozp() >= Z)
            continue;
        if (A.wOperacjiZ)
            A.wOperacjiZ->Uwagi = QStringLiteral("Niezgodność czasu zakończenia operacji <op>") + IdOperacji(A)
                                  + QStringLiteral(" z czasem rozpoczęcia kolejnej operacji <op>") + IdOperacji(B);
        s = A.wOperacjiZ ? A.wOperacjiZ->Uwagi : QString();
        if (whp.wh)
            DodajProblem(*whp.wh, kErr2, &B, nullptr, QString(),
                         {KodOperacji(A), TimeUnitsToDateText(Z), TimeUnitsToDateText(B.tRozp())});
        return false;
    }
    return true;
}
