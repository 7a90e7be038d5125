/*
 * Turns the measures of the displayed schedule into text columns for string grids, and the ratings
 * of a list of schedules into lines for the report window. Each grid view clears and sizes its
 * grid, sets the headings, and with a displayed schedule builds one QStringList per resource,
 * order or criteria group, which SetCols writes as a column. Values are tied to their headings by
 * position alone, so a heading list and the code that builds the matching column must change
 * together, and a missing value is held by an empty string. Views that call measures taking the
 * schedule itself first create a TZachowaneWskazniki, whose destructor puts the recorded
 * indicators back when its block ends.
 */
#include "views/widokiwskaznikow.h"

#include <QStringList>
#include <functional>

#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stanform_testowy.h"
#include "app/stringgridroutines.h"
#include "generation/miaryharmonogramu.h"
#include "generation/miaryzlecengrup.h"
#include "generation/tbaza_kryteriow.h"
#include "model/tzlecenieprod.h"
#include "platform/formatfloat.h"
#include "platform/resourcestrings.h"
#include "schedule/odciskharmonogramu.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/thistoriars.h"
#include "schedule/zapytaniaharmonogramu.h"
#include "views/zachowanewskazniki.h"

namespace {

using G = TGrupaKryteriowOceny;

QString L(int64_t wartosc)
{
    return QString::number(wartosc);
}

// Shows up to three decimals and drops trailing zeros, so a mean of 2.5 keeps one decimal and a
// mean of 4 has none.
QString Srednia(float wartosc)
{
    return FormatFloat(QStringLiteral("0.###"), wartosc);
}

QString Procent(int64_t czesc, int64_t calosc)
{
    // The cast comes before the division, because 3 / 8 in integers would be 0 instead of 37.5 per
    // cent. An empty whole gives an empty cell and avoids dividing by zero.
    return calosc == 0 ? QString() : FormatFloat(QStringLiteral("0.0##"), static_cast<long double>(czesc) / calosc * 100);
}

// "<short> (<full>)".
QString Podpis(const THarm_RS& wh)
{
    return OpisShort(wh, 30) + QStringLiteral(" (") + OpisFull(wh) + QStringLiteral(")");
}

// The title is a key for ResStr, while the separator is read as Latin-1 and must stay within that
// character set. The parts give "<title><separator><Harmonogram>: <short> (<full>)".
void Podpisz(TStanTekstu& etykieta, const char* tytul, const char* separator, const THarm_RS& wh)
{
    etykieta.SetText(ResStr(tytul) + QString::fromLatin1(separator) + ResStr("Harmonogram") + QStringLiteral(": ") +
                     Podpis(wh));
}

// --- Resources ---

// The first slot's start and the last slot's end of the resource's
// complements of one field; false when the field has no slot on it.
bool GraniceNaZasobie(const THPole& pole, const THZasob& whz, int32_t& od, int32_t& do_)
{
    // No minimum or maximum is taken: od comes from the first matching complement and do_ from the
    // last one, so the result relies on the order of ListaUzupelnien and of the slots inside each
    // complement. When the answer is false, od and do_ are left untouched.
    bool jest = false;
    for (const TUzupelnienieHPola* wuz : pole.ListaUzupelnien) {
        // The emptiness test must stay ahead of front() and back() below, which are undefined on
        // an empty vector.
        if (wuz->wHZasob != &whz || wuz->ListaZajmowanychTerminow.empty())
            continue;
        if (!jest)
            od = wuz->ListaZajmowanychTerminow.front()->Trozp;
        // Overwritten by each further match, so the last complement on this resource decides the
        // end.
        do_ = wuz->ListaZajmowanychTerminow.back()->Tzak;
        jest = true;
    }
    return jest;
}

// The span of the resource's work: from its first field's first slot to
// its last field's last slot, over the fields that have slots on it.
bool OkresPracy(const THZasob& whz, int32_t& od, int32_t& do_)
{
    int32_t koniec = 0;
    bool jest = false;
    // Fields are taken in list order, not sorted by time. With slots 10-20 in the first field,
    // none in the second and 30-45 in the third, the span is 10-45 and the idle time 20-30 counts
    // as part of it.
    for (const THPole* pole : whz.ListaHPol) {
        int32_t poczatek = 0;
        // A field without slots here must change neither end. Without this skip, a leading one
        // would set od to the 0 that poczatek starts with.
        if (!GraniceNaZasobie(*pole, whz, poczatek, koniec))
            continue;
        if (!jest)
            od = poczatek;
        do_ = koniec;
        jest = true;
    }
    return jest;
}

// Starts with a space because it is appended straight to a heading text; 0 and 480 give "
// [0-480]".
QString Przedzial(int32_t Hpocz, int32_t Hkoniec)
{
    return QStringLiteral(" [") + L(Hpocz) + QLatin1Char('-') + L(Hkoniec) + QLatin1Char(']');
}

QStringList NaglowkiZasobow(int32_t Hpocz, int32_t Hkoniec)
{
    const QString przedzial = Przedzial(Hpocz, Hkoniec);
    // Fifteen entries, one per row of the resource grid. PokazWskaznikiZasobu fills its column in
    // this same order, so an entry added or moved here needs the same change there and in the row
    // count.
    return {QStringLiteral("Id"),
            ResStr("Nazwa"),
            ResStr("Kod"),
            ResStr("praca od"),
            ResStr("praca do"),
            ResStr("dlg okresu"),
            ResStr("suma tj"),
            QStringLiteral("Suma Przerw"),
            ResStr("suma tpz + tj"),
            ResStr("% udział tj") + QStringLiteral(" w [od-do]"),
            ResStr("% udział tj + tpz") + QStringLiteral(" w [od-do]"),
            ResStr("tj w przedziale") + przedzial,
            ResStr("tpz + tj w przedziale") + przedzial,
            QStringLiteral("%tj w przedziale") + przedzial,
            QStringLiteral("%tpz + tj w przedziale") + przedzial};
}

// --- Orders ---

QStringList NaglowkiZlecen()
{
    // Seventeen entries that name the rows of the order grid. NazwyZlecen and KolumnaZlecenia
    // follow the same order, and PokazWskazniki2 takes the first sixteen.
    return {ResStr("Zlecenia"), QStringLiteral("rj"), QStringLiteral("rRj"), QStringLiteral("Cj"),
            QStringLiteral("Fj"), QStringLiteral("Fs-e"), QStringLiteral("Lj"), QStringLiteral("Tj"),
            QStringLiteral("Ej"), QStringLiteral("Uj"), QStringLiteral("K"), QStringLiteral("KLj"),
            QStringLiteral("KTj"), QStringLiteral("KEj"), QStringLiteral("MovOp"), QStringLiteral("CrOp"),
            QStringLiteral("t.MOp")};
}

QStringList NazwyZlecen()
{
    return {QString(),
            ResStr("Termin gotowości"),
            ResStr("Rozpoczęcie"),
            ResStr("Zakończenie"),
            ResStr("Czas przepływu Cj-rj"),
            ResStr("Okres pobytu bgn-end"),
            ResStr("Nieterminowość"),
            ResStr("Opóźnienie"),
            ResStr("Wyprzedzenie"),
            ResStr("Zlecenie spóźnione"),
            ResStr("Koszt operacji"),
            ResStr("Koszt") + QStringLiteral(" Lj"),
            ResStr("Koszt") + QStringLiteral(" Tj"),
            ResStr("Koszt") + QStringLiteral(" Ej"),
            QStringLiteral("MovOp"),
            QStringLiteral("CrOp"),
            QStringLiteral("Przerwy M.Op.")};
}

// The order's Id, release date and real start.
QStringList PoczatekKolumnyZlecenia(const THZlecenie& hz)
{
    // An order without wZleceniaP still yields three entries, the first two empty, so that the
    // measures appended after them stay in their rows.
    return {hz.wZleceniaP ? hz.wZleceniaP->Id : QString(), hz.wZleceniaP ? L(hz.wZleceniaP->ReleaseDate()) : QString(),
            L(hz.TerminRozpoczeciaReczywisty())};
}

// An order's own measures, each only where its group switches it on.
QStringList KolumnaZlecenia(const THZlecenie& hz)
{
    // One switch out of the list is enough to show the measure. The measure is passed as a
    // function so that it is computed only when a switch is on; otherwise the cell becomes an
    // empty string and the rows below keep their place.
    const auto jesli = [&hz](std::initializer_list<bool G::*> przelaczniki, const std::function<int64_t()>& miara) {
        for (bool G::*p : przelaczniki)
            if (PrzelacznikGrupy(hz, p))
                return L(miara());
        return QString();
    };
    QStringList kolumna = PoczatekKolumnyZlecenia(hz);
    // Eleven switched measures follow the three opening entries. The two empty strings then hold
    // the rows MovOp and CrOp, so that the breaks between operations land in the seventeenth row.
    kolumna << jesli({&G::bCmax, &G::bCsr}, [&] { return hz.Cj(); })
            << jesli({&G::bFmax, &G::bFsr}, [&] { return hz.Fj(); })
            << jesli({&G::bCmax, &G::bCsr}, [&] { return hz.Fs_e(); })
            << jesli({&G::bLmax, &G::bLsr}, [&] { return hz.Lj(); })
            << jesli({&G::bTmax, &G::bTsr}, [&] { return hz.Tj(); })
            << jesli({&G::bEmax, &G::bEsr}, [&] { return hz.Ej(); })
            << jesli({&G::bU}, [&] { return hz.Uj(); }) << jesli({&G::bKsum}, [&] { return Kj(hz); })
            << jesli({&G::bKlat}, [&] { return KLj(hz); }) << jesli({&G::bKtar}, [&] { return KTj(hz); })
            << jesli({&G::bKear}, [&] { return KEj(hz); }) << QString() << QString()
            << (hz.wHProcesuGlownego ? L(hz.wHProcesuGlownego->CzasPrzerwMiedzyoperacyjnych()) : QString());
    // The breaks depend on no switch, only on the order having a main process.
    return kolumna;
}

// --- Criteria groups ---

// A measure of the group grid with the switch that shows it in a group's
// column.
struct TMiaraGrupy {
    // A pointer to a bool member of the group, applied later with ->* to whichever group the
    // column belongs to.
    bool G::*przelacznik;
    std::function<QString(THarm_RS&, TWidokHZlecen)> wartosc;
};

// The table is built on the first call and lives until the program ends, so handing out a
// reference is fine. Its order is that of NaglowkiGrup and NazwyGrup from their fourth entry on: 3
// leading rows and 19 measures make the 22 rows of the grid.
const std::vector<TMiaraGrupy>& MiaryGrup()
{
    using W = TWidokHZlecen;
    // Several measures share a switch: bFmax shows the maximum flow time and also its sum, and the
    // maximum and sum of Fs-e. Some measures need the schedule besides the list, which is why each
    // function accepts both even when it uses only the list.
    static const std::vector<TMiaraGrupy> miary = {
        {&G::bCmax, [](THarm_RS& wh, W l) { return L(Cmax(wh, l)); }},
        {&G::bCsr, [](THarm_RS& wh, W l) { return Srednia(CSr(wh, l)); }},
        {&G::bFmax, [](THarm_RS& wh, W l) { return L(Fmax(wh, l)); }},
        {&G::bFsr, [](THarm_RS& wh, W l) { return Srednia(FSr(wh, l)); }},
        {&G::bFmax, [](THarm_RS&, W l) { return L(Fsum(l)); }},
        {&G::bFmax, [](THarm_RS&, W l) { return L(Fs_eMax(l)); }},
        {&G::bFsr, [](THarm_RS&, W l) { return Srednia(Fs_esr(l)); }},
        {&G::bFmax, [](THarm_RS&, W l) { return L(Fs_eSum(l)); }},
        {&G::bLmax, [](THarm_RS&, W l) { return L(Lmax(l)); }},
        {&G::bLsr, [](THarm_RS&, W l) { return Srednia(LSr(l)); }},
        {&G::bTmax, [](THarm_RS&, W l) { return L(Tmax(l)); }},
        {&G::bTsr, [](THarm_RS&, W l) { return Srednia(TSr(l)); }},
        {&G::bEmax, [](THarm_RS&, W l) { return L(Emax(l)); }},
        {&G::bEsr, [](THarm_RS&, W l) { return Srednia(ESr(l)); }},
        {&G::bU, [](THarm_RS&, W l) { return L(U(l)); }},
        {&G::bKsum, [](THarm_RS&, W l) { return L(Ksum(l)); }},
        {&G::bKlat, [](THarm_RS&, W l) { return L(KLat(l)); }},
        {&G::bKtar, [](THarm_RS&, W l) { return L(KTar(l)); }},
        {&G::bKear, [](THarm_RS&, W l) { return L(KEar(l)); }},
    };
    return miary;
}

QStringList NaglowkiGrup()
{
    // The third entry is an empty row between the group's data and its measures; both the headings
    // and the columns must keep it.
    return {ResStr("Grupa "), QString(), QString(), QStringLiteral("Cmax"), QStringLiteral("Cśr"),
            QStringLiteral("Fmax"), QStringLiteral("Fśr"), QStringLiteral("Fsum"), QStringLiteral("Fs-eMax"),
            QStringLiteral("Fs-eŚr"), QStringLiteral("Fs-eSum"), QStringLiteral("Lmax"), QStringLiteral("Lśr"),
            QStringLiteral("Tmax"), QStringLiteral("Tśr"), QStringLiteral("Emax"), QStringLiteral("Eśr"),
            QStringLiteral("U"), QStringLiteral("Ksum"), QStringLiteral("KLat"), QStringLiteral("KTar"),
            QStringLiteral("KEar")};
}

QStringList NazwyGrup()
{
    const auto z = [](const char* a, const QString& b) { return ResStr(a) + QLatin1Char(' ') + b; };
    const QString maks = ResStr("Maks.");
    const QString sr = ResStr("Śr.");
    return {QStringLiteral("Id"),
            QStringLiteral("Liczba zleceń w grupie"),
            QString(),
            z("Zakończenie", maks),
            z("Zakończenie", sr),
            z("Czas przepływu", QStringLiteral(" Cj-rj maks.")),
            z("Czas przepływu", QStringLiteral(" Cj-rj śr")),
            z("Czas przepływu", QStringLiteral(" Cj-rj sum.")),
            z("Okres pobytu", QStringLiteral(" bgn-end maks.")),
            z("Okres pobytu", QStringLiteral(" bgn-end śr")),
            z("Okres pobytu", QStringLiteral(" bgn-end sum.")),
            ResStr("Nieterminowość"),
            z("Nieterminowość", QStringLiteral("śr")),
            z("Opóźnienie", maks),
            z("Opóźnienie", sr),
            z("Wyprzedzenie", maks),
            z("Wyprzedzenie", sr),
            ResStr("Zlecenie spóźnione"),
            ResStr("Koszt operacji"),
            z("Koszt", QStringLiteral("L")),
            z("Koszt", QStringLiteral("T")),
            z("Koszt", QStringLiteral("E"))};
}

// The group grid's measures over lista: all of them (grupa nil), or those
// the group switches on.
QStringList KolumnaGrupy(THarm_RS& wh, TWidokHZlecen lista, const G* grupa)
{
    // The null test comes first in the condition, so the switch is read only through a real group.
    // A measure that is switched off is not computed and leaves an empty string in its row.
    QStringList kolumna;
    for (const TMiaraGrupy& miara : MiaryGrup())
        kolumna << (!grupa || grupa->*miara.przelacznik ? miara.wartosc(wh, lista) : QString());
    return kolumna;
}

// Empties the values, and the headings of the value columns from the
// first one on (they belong to the schedule shown before).
void Wyczysc(TStringGrid& sg, uint16_t pierwszaKolumnaWartosci)
{
    // This call spares row 0 and column 0; the next one reaches into row 0, but only from the
    // first value column on, so the fixed headings to its left survive.
    ClearGridFrom(sg, 1, 1);
    ClearGridFrom(sg, 0, pierwszaKolumnaWartosci);
}

// Fills a grid that has heading columns 0 and 1.
void Wypelnij(TStringGrid& sg, int32_t wiersze, int32_t kolumny, const QStringList& naglowki, const QStringList& nazwy)
{
    // The first value column is 2 because columns 0 and 1 hold the symbols and the full names. The
    // column count given by the caller is the one that stays when no schedule is displayed.
    Wyczysc(sg, 2);
    sg.SetRowCount(wiersze);
    sg.SetColCount(kolumny);
    sg.SetCols(0, naglowki);
    sg.SetCols(1, nazwy);
}

} // namespace

void PokazWskaznikiZasobow(const THistoriaRS& historia, TStringGrid& sg)
{
    // Only column 0 holds headings here, so values and their captions start at column 1.
    Wyczysc(sg, 1);
    sg.SetColCount(2);
    sg.SetRowCount(15);
    if (THarm_RS* wh = historia.WyswietlanyHarmonogram) {
        // Must be created before Cmax and live to the end of this block, since its destructor
        // writes the saved indicators back.
        TZachowaneWskazniki zachowane(*wh);
        const int32_t Hpocz = 0;
        const int32_t Hkoniec = Cmax(*wh, wh->ListaHZlecen, false, true);
        // Without the settings object, workers are left out just as when HR planning is off.
        const bool pracownicy = O_S && O_S->UstawieniaINI.UseHRPlanning;
        const auto stanowisk = static_cast<int32_t>(wh->ListaHStanowisk.size());
        // One heading column, then workstations, then workers: 3 workstations and 2 workers give 6
        // columns.
        sg.SetColCount(1 + stanowisk + (pracownicy ? static_cast<int32_t>(wh->ListaHPracownikow.size()) : 0));
        // The caption belongs to the schedule window and is skipped when that is closed, while the
        // grid passed by the caller is filled either way.
        if (TStanForm_k3* okno = Okno<TStanForm_k3>())
            Podpisz(okno->Label4, "Szczegóły zasobów", " ", *wh);
        sg.SetCols(0, NaglowkiZasobow(Hpocz, Hkoniec));
        for (int32_t k = 0; k < stanowisk; ++k)
            PokazWskaznikiZasobu(*wh->ListaHStanowisk[static_cast<std::size_t>(k)], sg, k, Hpocz, Hkoniec);
        // Workers continue the numbering after the workstations, so with 3 workstations the first
        // worker has index 3 and lands in column 4.
        if (pracownicy)
            for (std::size_t k = 0; k < wh->ListaHPracownikow.size(); ++k)
                PokazWskaznikiZasobu(*wh->ListaHPracownikow[k], sg, stanowisk + static_cast<int32_t>(k), Hpocz,
                                     Hkoniec);
    }
    AutoFitGridColumns(sg);
}

void PokazWskaznikiZasobu(const THZasob& whz, TStringGrid& sg, int32_t i, int32_t Hpocz, int32_t Hkoniec)
{
    // Column 0 holds the row headings, hence the shift by one.
    const int32_t c = i + 1;
    QStringList kolumna{IdZasobu(whz), NazwaZasobu(whz), KodZasobu(whz)};
    int32_t od = 0;
    int32_t do_ = 0;
    // A resource without any slot gets just its three identifying cells.
    if (OkresPracy(whz, od, do_)) {
        // The flag tells whether set-up is counted: a and b cover the resource's own span, d and e
        // the range common to the whole grid.
        const int32_t a = ObciazenieWPrzedziale(whz, false, od, do_);
        const int32_t b = ObciazenieWPrzedziale(whz, true, od, do_);
        const int32_t d = ObciazenieWPrzedziale(whz, false, Hpocz, Hkoniec);
        const int32_t e = ObciazenieWPrzedziale(whz, true, Hpocz, Hkoniec);
        // One operand is widened before the subtraction so that the difference is computed in 64
        // bits and cannot overflow int32_t.
        const int64_t okres = int64_t{do_} - od;
        const int64_t przedzial = int64_t{Hkoniec} - Hpocz;
        // The gaps are the span less the work without set-up, so set-up time counts as a gap. For
        // a span of 100 to 580 and a = 360, the length is 480, the gaps are 120 and the share is
        // 75 per cent.
        kolumna << L(od) << L(do_) << L(okres) << L(a) << L(okres - a) << L(b) << Procent(a, okres)
                << Procent(b, okres) << L(d) << L(e) << Procent(d, przedzial) << Procent(e, przedzial);
    }
    sg.SetCols(c, kolumna);
}

void PokazWskaznikiZlecen(const THistoriaRS& historia)
{
    TStanForm_k3* okno = Okno<TStanForm_k3>();
    if (!okno)
        return;
    TStringGrid& sg = okno->SG_Details;
    // Five columns are the two heading columns and the maximum, mean and sum; orders are added
    // after them once a schedule is known.
    Wypelnij(sg, 17, 5, NaglowkiZlecen(), NazwyZlecen());
    if (THarm_RS* wh = historia.WyswietlanyHarmonogram) {
        // Covers each measure taken below, including those for the single orders, and restores the
        // indicators when the block is left.
        TZachowaneWskazniki zachowane(*wh);
        const TWidokHZlecen l(wh->ListaHZlecen);
        sg.SetColCount(5 + static_cast<int32_t>(wh->ListaHZlecen.size()));
        Podpisz(okno->Label3, "Szczegóły zleceń", ". ", *wh);
        // The empty strings stand for release date and real start, which have no summary. The
        // maxima and the means stop at Ej, while the sums go on through Uj and the costs.
        sg.SetCols(2, {ResStr("Maks."), QString(), QString(), L(Cmax(*wh, l, false, false)), L(Fmax(*wh, l)),
                       L(Fs_eMax(l)), L(Lmax(l)), L(Tmax(l)), L(Emax(l))});
        sg.SetCols(3, {ResStr("Śr."), QString(), QString(), Srednia(CSr(*wh, l)), Srednia(FSr(*wh, l)),
                       Srednia(Fs_esr(l)), Srednia(LSr(l)), Srednia(TSr(l)), Srednia(ESr(l))});
        sg.SetCols(4, {ResStr("Suma"), QString(), QString(), L(Csum(l)), L(Fsum(l)), L(Fs_eSum(l)), L(LSum(l)),
                       L(TSum(l)), L(ESum(l)), L(U(l)), L(Ksum(l)), L(KLat(l)), L(KTar(l)), L(KEar(l))});
        // Order k goes to column 5 + k, in the order of the schedule's own list.
        for (std::size_t k = 0; k < wh->ListaHZlecen.size(); ++k)
            sg.SetCols(5 + static_cast<int32_t>(k), KolumnaZlecenia(*wh->ListaHZlecen[k]));
    }
    AutoFitGridColumns(sg);
}

void PokazWskaznikiGrupZlecen(const THistoriaRS& historia)
{
    TStanForm_k3* okno = Okno<TStanForm_k3>();
    if (!okno)
        return;
    TStringGrid& sg = okno->SG_Szczegoly_GrupZlecen;
    Wypelnij(sg, 22, 5, NaglowkiGrup(), NazwyGrup());
    THarm_RS* wh = historia.WyswietlanyHarmonogram;
    TBaza_Kryteriow* baza = BazaKryteriow();
    // Without a schedule or without the criteria base, the grid keeps its headings and empty
    // values.
    if (wh && baza) {
        TZachowaneWskazniki zachowane(*wh);
        // Registration has to come before the groups are read, because the counts and measures
        // below use each group's ListaZlecen.
        baza->RejestracjaZlecenWGrupachKryteriow(wh);
        // Two heading columns and one for all orders come before the groups, so 4 groups give 7
        // columns.
        sg.SetColCount(3 + static_cast<int32_t>(baza->ListaGrupKryteriowOceny.size()));
        Podpisz(okno->Label5, "Szczegóły grup zleceń", ". ", *wh);
        // A null group means that no switch is tested, so this column shows every measure.
        sg.SetCols(2, QStringList{ResStr("wszystkie gr."), QString(), QString()} +
                          KolumnaGrupy(*wh, wh->ListaHZlecen, nullptr));
        for (std::size_t g = 0; g < baza->ListaGrupKryteriowOceny.size(); ++g) {
            const G& grupa = *baza->ListaGrupKryteriowOceny[g];
            QStringList kolumna{L(grupa.Idi), L(static_cast<int64_t>(grupa.ListaZlecen.size())), QString()};
            // A group without orders shows only its Id and the count 0; no maximum or mean is
            // asked of an empty list.
            if (!grupa.ListaZlecen.empty())
                kolumna += KolumnaGrupy(*wh, grupa.ListaZlecen, &grupa);
            sg.SetCols(3 + static_cast<int32_t>(g), kolumna);
        }
    }
    AutoFitGridColumns(sg);
}

void PokazWskazniki2(const THistoriaRS& historia)
{
    TStanForm_testowy* okno = Okno<TStanForm_testowy>();
    if (!okno)
        return;
    TStringGrid& sg = okno->StringGrid_OcenaSelektywna;
    // Leaves out the seventeenth row, the breaks between operations, which this grid does not
    // show.
    QStringList naglowki = NaglowkiZlecen().mid(0, 16);
    QStringList nazwy = NazwyZlecen().mid(0, 16);
    // Indices 4 and 5 are the flow time and the stay; they must be moved along if rows are
    // inserted before them in NazwyZlecen.
    nazwy[4] = ResStr("Czas przepływu") + QStringLiteral("Cj-rj");
    nazwy[5] = ResStr("Okres pobytu") + QStringLiteral("bgn-end");
    naglowki[0] = QStringLiteral("Zlecenia");
    Wypelnij(sg, 16, 3, naglowki, nazwy);
    if (const THarm_RS* wh = historia.WyswietlanyHarmonogram) {
        // There are no summary columns here, so order k goes to column 2 + k, right after the
        // headings.
        sg.SetColCount(2 + static_cast<int32_t>(wh->ListaHZlecen.size()));
        okno->Label2.SetText(ResStr("Harmonogram") + QStringLiteral(": ") + Podpis(*wh));
        for (std::size_t k = 0; k < wh->ListaHZlecen.size(); ++k) {
            const THZlecenie& hz = *wh->ListaHZlecen[k];
            QStringList kolumna = PoczatekKolumnyZlecenia(hz);
            const int32_t Cj = hz.Cj();
            // Fs-e is worked out on the spot as completion less real start: an order that starts
            // at 30 and ends at 120 gives 90. The widening keeps the subtraction in 64 bits.
            kolumna << L(Cj) << L(hz.Fj()) << L(int64_t{Cj} - hz.TerminRozpoczeciaReczywisty()) << L(hz.Lj())
                    << L(hz.Tj()) << L(hz.Ej()) << L(hz.Uj()) << L(Kj(hz)) << L(KLj(hz)) << L(KTj(hz)) << L(KEj(hz));
            sg.SetCols(2 + static_cast<int32_t>(k), kolumna);
        }
    }
    AutoFitGridColumns(sg);
}

void BiezacaListaOcenHarmDoR2(const THistoriaRS& historia)
{
    const auto rzeczywista = [](float v) { return FloatToStr(static_cast<long double>(v)); };
    // These two lines are sent even when the list has no schedule.
    QStringList linie{QStringLiteral("Lista ocen harmonogramów:"),
                      QStringLiteral("Id harm.;Lista;ocena por.;MD5;Cmax;Csr;Fmax;Fsr;TotF;Lmax;Lsr;Tmax;Tsr;TotT;"
                                     "Emax;Esr;U;")};
    for (const auto& wh : historia.BiezacaListaHarmonogramow()) {
        if (!wh)
            continue;
        // Created anew for each schedule, so its indicators are back in place before the loop
        // moves to the next one.
        TZachowaneWskazniki zachowane(*wh);
        const TWidokHZlecen l(wh->ListaHZlecen);
        // Follows the names in the heading line from "ocena por." on; a measure added here needs
        // its name there at the same position.
        const QStringList wartosci{rzeczywista(wh->OcenaPorownawcza),
                                   OdciskMD5(*wh),
                                   L(Cmax(*wh, l, false, false)),
                                   rzeczywista(CSr(*wh, l)),
                                   L(Fmax(*wh, l)),
                                   rzeczywista(FSr(*wh, l)),
                                   L(Fsum(l)),
                                   L(Lmax(l)),
                                   rzeczywista(LSr(l)),
                                   L(Tmax(l)),
                                   rzeczywista(TSr(l)),
                                   L(TSum(l)),
                                   L(Emax(l)),
                                   rzeczywista(ESr(l)),
                                   L(U(l))};
        linie << OpisFull(*wh) + QLatin1Char(';') + wartosci.join(QLatin1Char(';')) + QLatin1Char(';');
    }
    AppendToReportWindow(linie);
}
