#include "schedule/walidacjaharmonogramu.h"

#include <QStringList>
#include <array>
#include <utility>

#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "schedule/nakladanienastanowisku.h"
#include "schedule/normytjzuzytego.h"
#include "schedule/problemyharmonogramu.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"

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

// A field placed without the time its work takes: its variant has work per
// piece, yet the field is zero long or its order's quantity (which bad data
// may make negative) gives it no work. Such a field took no place.
bool BezCzasuPracy(const THPole& pole, const THZlecenie& hz)
{
    const TOperacjaTech* op = Operacja(pole);
    if (pole.JestPrzerwa() || !pole.wWariantu || pole.wWariantu->t <= 0 || (op && op->WirtaLonZaplanowana))
        return false;
    return hz.LiczbaSztuk < 1 || pole.tZak <= pole.tRozp();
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

// ERR2 over every process of the order, so that each field out of order is
// named. An order without processes has no field out of order: it passes.
bool SprawdzKolejnoscWZleceniu(const THZlecenie& hz, QString& s)
{
    bool wynik = true;
    for (const auto& hp : hz.ListaHProcesow)
        wynik = SprawdzRozstawienieHPol(*hp, s) && wynik;
    return wynik;
}

// Of two placed fields (either may be missing), the one that ends later.
const THPole* KonczaceSiePozniej(const THPole* a, const THPole* b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    return b->tZak > a->tZak ? b : a;
}

// The earlier operations of a process as its walk passes them: of the
// nearest one with a placed field, the placed field that ends last; of all
// before it, the one placed field that ends last.
class TPoprzednieOperacje {
public:
    // B's bound and the field that sets it: the later of the allowed starts
    // after those two fields (the relation to B's operation decides it for
    // the nearest one; a field out of order further back is caught too).
    std::pair<const THPole*, int32_t> Granica(const THPole& B) const
    {
        std::pair<const THPole*, int32_t> g{nullptr, 0};
        for (const THPole* A : {poprzednia_, wczesniejsze_})
            if (A && (!g.first || A->TZakonczeniaZaz(B) > g.second))
                g = {A, A->TZakonczeniaZaz(B)};
        return g;
    }
    // B, a placed field, comes next in the walk.
    void Dalej(const THPole& B)
    {
        if (Operacja(B) != operacja_) {
            if (biezaca_) {
                wczesniejsze_ = KonczaceSiePozniej(wczesniejsze_, poprzednia_);
                poprzednia_ = biezaca_;
            }
            operacja_ = Operacja(B);
            biezaca_ = nullptr;
        }
        biezaca_ = KonczaceSiePozniej(biezaca_, &B);
    }

private:
    const TOperacjaTech* operacja_ = nullptr;
    const THPole* biezaca_ = nullptr;
    const THPole* poprzednia_ = nullptr;
    const THPole* wczesniejsze_ = nullptr;
};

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
            if (pole->Ustawione && !BezCzasuPracy(*pole, hz))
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
    bool wynik = true;
    TPoprzednieOperacje poprzednie;
    for (const auto& pole : whp.ListaHPol) {
        THPole& B = *pole;
        // An unplaced field starts nowhere; ERR3 names it.
        if (!B.Ustawione)
            continue;
        poprzednie.Dalej(B);
        const auto [A, Z] = poprzednie.Granica(B);
        if (!A || B.tRozp() >= Z)
            continue;
        wynik = false;
        if (A->wOperacjiZ)
            A->wOperacjiZ->Uwagi = QStringLiteral("Niezgodność czasu zakończenia operacji <op>") + IdOperacji(*A)
                                   + QStringLiteral(" z czasem rozpoczęcia kolejnej operacji <op>") + IdOperacji(B);
        s = A->wOperacjiZ ? A->wOperacjiZ->Uwagi : QString();
        if (whp.wh)
            DodajProblem(*whp.wh, kErr2, &B, nullptr, QString(),
                         {KodOperacji(*A), TimeUnitsToDateText(Z), TimeUnitsToDateText(B.tRozp())});
    }
    return wynik;
}
