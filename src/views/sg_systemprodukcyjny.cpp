/*
 * Fills the resource grids from the production system and reads them back: workstations, workers,
 * competence groups, a worker's links to the groups, and the set-up matrices. Column tables pair a
 * getter with an optional setter, so one table serves both directions, and a grid row stands for
 * the object at that position in its list; grids must be refilled after a list changes. Detail
 * grids show the row selected in the main grid, so main lists are handled before their details. A
 * worker owns its competence links while groups hold plain pointers to them, which is why adding
 * or removing a link touches both sides.
 */
#include "views/sg_systemprodukcyjny.h"

#include <algorithm>

#include "app/obslugaT.h"
#include "app/stanform_testowy.h"
#include "app/stanformreport.h"
#include "app/stanformzasoby.h"
#include "app/stringgridroutines.h"
#include "views/kolumnysg.h"
#include "views/sg_kalendarze.h"
#include "model/tbazakalendarzy.h"
#include "model/tsystemprodukcyjny.h"
#include "model/usuwanieobiektow.h"
#include "platform/resourcestrings.h"
#include "platform/textparsing.h"

namespace {

// Texts of the production-system window come from the resources, those of
// the test window are fixed.
QString Tekst(const char* polski, bool zasoby)
{
    return zasoby ? ResStr(polski) : QString::fromUtf8(polski);
}

template <class Lista>
int32_t Liczba(const Lista& lista)
{
    return static_cast<int32_t>(lista.size());
}

// The object of a grid row's position, or nullptr.
template <class Lista>
auto ObiektWiersza(const Lista& lista, int32_t row) -> decltype(lista.front().get())
{
    // Row 0 is the heading, so row 1 is object 0. The heading row, a row of -1 and rows past the
    // end give nullptr, which callers use as "nothing selected".
    const int32_t i = row - 1;
    return i >= 0 && i < Liczba(lista) ? lista[static_cast<std::size_t>(i)].get() : nullptr;
}

QString IdKalendarza(const TKalendarz* k)
{
    return k ? k->Id : QString();
}

// A calendar Id that matches none gives the first calendar, silently.
void CzytajKalendarz(TKalendarz*& wKalendarza, const QString& id)
{
    // Without a calendar base the present calendar is kept.
    if (BazaKalendarzy())
        wKalendarza = BazaKalendarzy()->KalendarzById(id, true, false);
}

template <class T>
TKolumnaSG<T> KolumnaKalendarza(const QString& naglowek)
{
    // Works for a type with a wKalendarza member; workstations and workers share it. The cell
    // holds the calendar's Id, and reading turns that Id back into a pointer.
    return {naglowek, [](const T& o) { return IdKalendarza(o.wKalendarza); },
            [](T& o, const QString& t) { CzytajKalendarz(o.wKalendarza, t); }};
}

template <class T>
TKolumnaSG<T> KolumnaId()
{
    return {ResStr("Id"), [](const T& o) { return o.Id; }, {}};
}

TKolumnySG<TStanowisko> KolumnyStanowisk()
{
    using S = TStanowisko;
    // The info column shows the Id of the linked resource, empty without one, and has no reader.
    // Buffers and batch limits are absent here, so reading this grid leaves them as they are;
    // KolumnyStanowiskTest carries them.
    return TKolumnySG<S>({
        KolumnaId<S>(),
        KolumnaTekstu<S>(ResStr("Nazwa"), &S::Nazwa),
        KolumnaTekstu<S>(ResStr("Kod"), &S::Kod),
        KolumnaTekstu<S>(ResStr("Gniazdo"), &S::Workcenter),
        KolumnaKalendarza<S>(ResStr("Id kalendarza")),
        KolumnaLiczby<S>(ResStr("Pojemność"), &S::Pojemnosc, 1),
        {ResStr("info"), [](const S& s) { return s.wZasoboPowiazanego ? s.wZasoboPowiazanego->Id : QString(); }, {}},
        KolumnaTekstu<S>(ResStr("Opis"), &S::Komentarz),
    });
}

// Eleven shown columns; the comment stays out of view in column 11.
TKolumnySG<TStanowisko> KolumnyStanowiskTest()
{
    using S = TStanowisko;
    const auto t = [](const char* s) { return QString::fromUtf8(s); };
    return TKolumnySG<S>(
        {
            {t("Id"), [](const S& s) { return s.Id; }, {}},
            KolumnaTekstu<S>(t("Nazwa"), &S::Nazwa),
            KolumnaTekstu<S>(t("Symbol"), &S::Kod),
            KolumnaTekstu<S>(t("Gniazdo"), &S::Workcenter),
            KolumnaKalendarza<S>(t("Id kalendarza")),
            KolumnaLiczby<S>(t("Pojemność"), &S::Pojemnosc, 1),
            KolumnaLiczby<S>(t("Bufor wyjściowy"), &S::BuforWyjsciowy, 1),
            KolumnaLiczby<S>(t("Wsad min"), &S::PojemnoscWsaduMin, 1),
            KolumnaLiczby<S>(t("Wsad max"), &S::PojemnoscWsaduMax, 1),
            KolumnaLiczby<S>(t("Bufor Czasowy Przed"), &S::BuforCzasowyPrzed, 0),
            KolumnaLiczby<S>(t("Bufor Czasowy Po"), &S::BuforCzasowyPo, 0),
            KolumnaTekstu<S>(QString(), &S::Komentarz),
        },
        11);
}

// Five shown columns; the comment stays out of view in column 5.
TKolumnySG<TPracownik> KolumnyPracownikow()
{
    using P = TPracownik;
    // The off-view comment has a companion grid, SG_Pracownicy_PozaWidokiem, which is passed both
    // when filling and when reading the workers.
    return TKolumnySG<P>(
        {
            KolumnaId<P>(),
            KolumnaTekstu<P>(ResStr("Nazwa"), &P::Nazwa),
            KolumnaTekstu<P>(ResStr("Symbol"), &P::Kod),
            KolumnaTekstu<P>(ResStr("Gniazdo"), &P::Workcenter),
            KolumnaKalendarza<P>(ResStr("Id kalendarza")),
            KolumnaTekstu<P>(QString(), &P::Komentarz),
        },
        5);
}

// The member count and the colour are shown only.
TKolumnySG<TGrupaKompetencji> KolumnyGrup(int32_t widoczne)
{
    using G = TGrupaKompetencji;
    // The full fill shows five columns and the short one of DaneDoSG2 four, leaving out the
    // colour.
    return TKolumnySG<G>(
        {
            KolumnaId<G>(),
            KolumnaTekstu<G>(ResStr("Nazwa"), &G::Nazwa),
            KolumnaTekstu<G>(ResStr("Symbol"), &G::Kod),
            {ResStr("Liczba osób"), [](const G& g) { return QString::number(g.ListaKompetencji.size()); }, {}},
            {ResStr("Kolor"), [](const G& g) { return ColorToString(g.KolorNaGancie); }, {}},
        },
        widoczne);
}

QString NieujemnaLubPusta(int32_t v)
{
    // A negative time means the link has none of its own. It shows as an empty cell, and an empty
    // cell reads back as -1, so the state survives a round trip; 0 is a real time and shows as
    // "0".
    return v < 0 ? QString() : QString::number(v);
}

// The given first columns, then the value columns of a link (empty without
// one): the value, and in test mode the own set-up and unit times.
template <class W>
TKolumnySG<W> ZWartosciamiKompetencji(std::vector<TKolumnaSG<W>> kolumny)
{
    // Serves both row types, as each has a member named link. The getters accept a row without a
    // link, but the setters use it unchecked, so a row must have its link before it is read.
    const auto link = [](const W& w) { return w.link; };
    const auto wartosc = [link](const W& w) {
        return link(w) ? QString::number(link(w)->LiczbaLubPriorytet) : QString();
    };
    // Text that is not a number gives 1 here. Kompetencje_ZeSG parses the same cell with 0 as the
    // default and drops the link before this setter is reached, so the 1 matters for the reading
    // of a single link.
    kolumny.push_back({ResStr("Wartość"), wartosc,
                       [link](W& w, const QString& t) { link(w)->LiczbaLubPriorytet = StrToIntDef(t, 1); }});
    kolumny.push_back({ResStr("Tpz własny"),
                       [link](const W& w) { return link(w) ? NieujemnaLubPusta(link(w)->tpzWlasny) : QString(); },
                       [link](W& w, const QString& t) { link(w)->tpzWlasny = StrToIntDef(t, -1); }});
    kolumny.push_back({ResStr("Tj własny"),
                       [link](const W& w) { return link(w) ? NieujemnaLubPusta(link(w)->tWlasny) : QString(); },
                       [link](W& w, const QString& t) { link(w)->tWlasny = StrToIntDef(t, -1); }});
    // The two time columns belong to the table in both modes; the mode changes just how many are
    // shown, 5 or 3.
    return TKolumnySG<W>(std::move(kolumny), O_S && O_S->TrybTestowy ? 5 : 3);
}

// A row of the worker's competence grid: a group of the system and the
// worker's link to it (none when the worker has none). The row's position
// is its group.
struct TWierszKompetencji {
    const TGrupaKompetencji* grupa = nullptr;
    TKompetencja* link = nullptr;
};

TKolumnySG<TWierszKompetencji> KolumnyKompetencji()
{
    using W = TWierszKompetencji;
    // The group's Id and name have no readers: a row belongs to its group by position, and typing
    // over these cells changes nothing in the group.
    return ZWartosciamiKompetencji<W>({
        {ResStr("Id"), [](const W& w) { return w.grupa->Id; }, {}},
        {ResStr("Kompetencje"), [](const W& w) { return w.grupa->Nazwa; }, {}},
    });
}

// One link in a row of its own: its number, its group's name ("(G)" when
// resources depend on it), its values.
struct TWierszLinku {
    const TSystemProdukcyjny* sp = nullptr;
    TKompetencja* link = nullptr;
};

TKolumnySG<TWierszLinku> KolumnyLinku()
{
    using W = TWierszLinku;
    return ZWartosciamiKompetencji<W>({
        {ResStr("Id"), [](const W& w) { return QString::number(w.link->NrInstancji); },
         [](W& w, const QString& t) {
             // An Id that names no group keeps the link's group: the column
             // shows the link's number, not its group's Id.
             if (TGrupaKompetencji* g = w.sp->GrupaKompetencjiByNameOrId(QString(), t, QString(), false))
                 w.link->wGrupyKompetencji = g;
         }},
        {ResStr("Kompetencje"),
         [](const W& w) {
             const TGrupaKompetencji* g = w.link->wGrupyKompetencji;
             const QString nazwa = g ? g->Nazwa : QString();
             // The mark is added to the shown text, not to the group's name, and the column has no
             // reader, so it cannot get into the model.
             return w.link->ListaZasobowZaleznych.empty() ? nazwa : nazwa + QStringLiteral("(G)");
         },
         {}},
    });
}

// The worker's links to the group go (the schedules first: they may refer
// to the links).
void UsunKompetencjeDoGrupy(TPracownik& wp, TGrupaKompetencji& grupa)
{
    PrzedUsunieciemObiektuModelu();
    // The group lets go of the links while they still exist. The worker owns them, so once they
    // are removed below, a pointer left in the group's list would dangle.
    for (const auto& k : wp.ListaKompetencji)
        if (k->wGrupyKompetencji == &grupa)
            grupa.WyrejestrujKompetencje(k.get());
    wp.UsunKompetencjeDoGrupy(&grupa);
}

// A new link of the worker to the group from the group's row, registered
// in the group.
void DodajKompetencjeZWiersza(TPracownik& wp, TGrupaKompetencji& grupa, const TStringGrid& sg, int32_t row)
{
    TKompetencja* link = wp.DodajKompetencje(&wp, nullptr, 0);
    TWierszKompetencji wiersz{&grupa, link};
    // The values are read through the same columns as for an existing link, so both cases follow
    // the same defaults.
    KolumnyKompetencji().ZeSG(wiersz, sg, row);
    // Both directions have to be set. The group's list gives its member count and member grid,
    // while wGrupyKompetencji is what the removal above compares to find the link.
    grupa.ListaKompetencji.push_back(link);
    link->wPracownika = &wp;
    link->wGrupyKompetencji = &grupa;
}

// A member of a group: the link and its position, from 0.
struct TCzlonekGrupy {
    const TKompetencja* link = nullptr;
    int32_t lp = 0;
};

TKolumnySG<TCzlonekGrupy> KolumnyCzlonkow()
{
    using C = TCzlonekGrupy;
    // A link without a worker still gets a row, with empty Id and name. The own times are shown as
    // stored here, so a time that is not set appears as -1 rather than as an empty cell.
    const auto pracownik = [](const C& c) { return c.link->wPracownika; };
    return TKolumnySG<C>(
        {
            {ResStr("Lp"), [](const C& c) { return QString::number(c.lp); }, {}},
            {ResStr("Id"), [pracownik](const C& c) { return pracownik(c) ? pracownik(c)->Id : QString(); }, {}},
            {ResStr("Nazwa"), [pracownik](const C& c) { return pracownik(c) ? pracownik(c)->Nazwa : QString(); }, {}},
            {ResStr("Wartość kompetencji"), [](const C& c) { return QString::number(c.link->LiczbaLubPriorytet); }, {}},
            {ResStr("Tpz własny"), [](const C& c) { return QString::number(c.link->tpzWlasny); }, {}},
            {ResStr("Tj własny"), [](const C& c) { return QString::number(c.link->tWlasny); }, {}},
        },
        O_S && O_S->TrybTestowy ? 6 : 4);
}

QString Licznik(const char* tekst, int32_t n, bool zasoby = true)
{
    // For 12 workstations the label reads "Stanowiska (12)" in the untranslated form.
    return Tekst(tekst, zasoby) + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')');
}

// Workers and groups of the production-system window. The grids are
// refilled even without workers, so a later read never meets rows of
// objects that are gone.
void PracownicyIGrupyDoSG(TSystemProdukcyjny& sp, TStanFormZasoby& okno, bool pelny)
{
    const int32_t pracownicy = Liczba(sp.ListaPracownikow);
    if (pelny)
        okno.Label_Pracownicy.SetText(Licznik("Pracownicy", pracownicy));
    // The list comes before its details, so the row number taken below is that of the refilled
    // grid. Row 3 means worker 2; on the heading row the index is -1, and the competence grid is
    // cleared.
    ListaDoSiatki(sp.ListaPracownikow, KolumnyPracownikow(), okno.SG_Pracownicy, &okno.SG_Pracownicy_PozaWidokiem);
    PokazKompetencjePracownika(sp, okno.SG_Pracownicy.Row() - 1);
    AutoFitGridColumns(okno.SG_Pracownicy);
    AutoFitGridColumns(okno.SG_PracownikKompetencje);
    // The short fill leaves out breaks, overtime and the labels with counts.
    if (pelny)
        PokazPrzerwyNadgodzinyPracownika(sp, okno.SG_Pracownicy.Row() - 1);

    const int32_t grupy = Liczba(sp.ListaGrupKompetencji);
    if (pelny)
        okno.Label_GrupyPracownikow.SetText(Licznik("Grupy pracowników", grupy));
    ListaDoSiatki(sp.ListaGrupKompetencji, KolumnyGrup(pelny ? 5 : 4), okno.SG_GrupyKompetencji);
    if (grupy > 0)
        PokazPracownikowWGrupie(sp, okno.SG_GrupyKompetencji.Row() - 1);
}

void StanowiskaDoSG(TSystemProdukcyjny& sp, TStanFormZasoby& okno)
{
    ListaDoSiatki(sp.ListaStanowisk, KolumnyStanowisk(), okno.SG_Stanowiska);
    okno.Label_Resources.SetText(Licznik("Stanowiska", Liczba(sp.ListaStanowisk)));
    // With no workstation in the selected row an empty period list is written, so the breaks of an
    // earlier one do not stay in view.
    if (const TStanowisko* s = ObiektWiersza(sp.ListaStanowisk, okno.SG_Stanowiska.Row()))
        OkresyN_DoSG(*s, okno.SG_ResourceBreaks);
    else
        OkresyN_DoSG(TListaOkresow(), okno.SG_ResourceBreaks);
}

void PracownicyGrupyKompetencjeZeSG(TSystemProdukcyjny& sp, TStanFormZasoby& okno, int32_t rodzaj)
{
    // Kind 0 reads everything, 2 the workers, 3 the groups and 4 the competences. Kind 1 is for
    // workstations, which the callers read themselves, so it passes through here without effect.
    if (rodzaj == 0 || rodzaj == 2)
        ListaZeSiatki(sp.ListaPracownikow, KolumnyPracownikow(), okno.SG_Pracownicy, &okno.SG_Pracownicy_PozaWidokiem);
    if (rodzaj == 0 || rodzaj == 3)
        ListaZeSiatki(sp.ListaGrupKompetencji, KolumnyGrup(5), okno.SG_GrupyKompetencji);
    if (rodzaj == 0 || rodzaj == 4) {
        // The competence grid holds one worker at a time, so only the worker in the selected row
        // is read; the cells must not be applied to another one.
        if (TPracownik* wp = ObiektWiersza(sp.ListaPracownikow, okno.SG_Pracownicy.Row()))
            Kompetencje_ZeSG(sp, *wp, okno.SG_PracownikKompetencje);
    }
}

// The position of a group in its matrix; -1 when it is not one of its
// groups. Positions, not the stored indeksGrupy, address rows: the number
// may be stale after groups were removed or read from a file.
int32_t PozycjaGrupy(const TMacierzTpz& macierz, const TGrupaTpz* grupa)
{
    const auto& lista = macierz.ListaGrupTpz;
    for (int32_t i = 0; i < Liczba(lista); ++i) {
        // Compared by address; a linear search is repeated for each relation written or read.
        if (lista[static_cast<std::size_t>(i)].get() == grupa)
            return i;
    }
    return -1;
}

void ListaDoMemo(const QString& naglowek, const QString& tytul, const QStringList& opisy)
{
    AppendToReportWindow(QString());
    QStringList linie;
    // An empty heading is left out rather than written as a blank line; the blank line that
    // separates lists in the report is the one appended above.
    if (!naglowek.isEmpty())
        linie << naglowek;
    linie << tytul;
    for (const QString& opis : opisy)
        linie << QStringLiteral("     ") + opis;
    AppendToReportWindow(linie);
}

template <class Lista>
QStringList Opisy(const Lista& lista)
{
    // One line per object, in list order. The list may hold objects of different kinds, as long as
    // each has Opis().
    QStringList opisy;
    for (const auto& obiekt : lista)
        opisy << obiekt->Opis();
    return opisy;
}

} // namespace

void DaneDoSG(TSystemProdukcyjny& sp)
{
    TStanFormZasoby* okno = Okno<TStanFormZasoby>();
    if (!okno)
        return;
    StanowiskaDoSG(sp, *okno);
    PracownicyIGrupyDoSG(sp, *okno, true);
}

void DaneDoSG2(TSystemProdukcyjny& sp)
{
    // The two windows are tested apart, so closing one does not stop the other from being
    // refilled.
    StanowiskaTestDoSG(sp);
    if (TStanFormZasoby* okno = Okno<TStanFormZasoby>())
        PracownicyIGrupyDoSG(sp, *okno, false);
}

void StanowiskaTestDoSG(TSystemProdukcyjny& sp)
{
    TStanForm_testowy* test = Okno<TStanForm_testowy>();
    if (!test)
        return;
    ListaDoSiatki(sp.ListaStanowisk, KolumnyStanowiskTest(), test->SG_Stanowiska_Test,
                  &test->SG_Stanowiska_Test_PozaWidokiem);
    test->Label_Resources_test.SetText(Licznik("Stanowiska", Liczba(sp.ListaStanowisk), false));
}

void DaneZeSG(TSystemProdukcyjny& sp, int32_t RodzajZasobow)
{
    TStanFormZasoby* okno = Okno<TStanFormZasoby>();
    if (!okno)
        return;
    if (RodzajZasobow == 0 || RodzajZasobow == 1) {
        ListaZeSiatki(sp.ListaStanowisk, KolumnyStanowisk(), okno->SG_Stanowiska);
        TStanowisko* s = ObiektWiersza(sp.ListaStanowisk, okno->SG_Stanowiska.Row());
        // Breaks are read for the workstation in the selected row, and only if it has periods. A
        // workstation without periods was shown from an empty list, so its grid holds nothing to
        // take over.
        if (s && !s->ListaOkresowN.empty())
            OkresyZeSG(*s, okno->SG_ResourceBreaks, okno->SG_ResourceBreaks.Row());
    }
    PracownicyGrupyKompetencjeZeSG(sp, *okno, RodzajZasobow);
}

void DaneZeSG2(TSystemProdukcyjny& sp, int32_t RodzajZasobow)
{
    TStanForm_testowy* test = Okno<TStanForm_testowy>();
    // Unlike DaneZeSG, no breaks are read with the workstations here. An open test window is not
    // needed for the workers, groups and competences below.
    if (test && (RodzajZasobow == 0 || RodzajZasobow == 1))
        ListaZeSiatki(sp.ListaStanowisk, KolumnyStanowiskTest(), test->SG_Stanowiska_Test,
                      &test->SG_Stanowiska_Test_PozaWidokiem);
    if (TStanFormZasoby* okno = Okno<TStanFormZasoby>())
        PracownicyGrupyKompetencjeZeSG(sp, *okno, RodzajZasobow);
}

int32_t Kompetencje_DoSG(const TSystemProdukcyjny& sp, const TPracownik& wp, TStringGrid& sg)
{
    const auto kolumny = KolumnyKompetencji();
    const auto& grupy = sp.ListaGrupKompetencji;
    ClearGridFrom(sg, 0, 0);
    // One row per group of the system, not per link, so the planner can add a competence by typing
    // a value in the row of a group the worker lacks.
    sg.SetRowCount(Wiersze(Liczba(grupy)));
    kolumny.NaglowkiDoSG(sg);
    for (int32_t i = 0; i < Liczba(grupy); ++i) {
        const TGrupaKompetencji* g = grupy[static_cast<std::size_t>(i)].get();
        // Without a link the value cells stay empty, and Kompetencje_ZeSG takes an empty value as
        // "no competence", so an untouched row changes nothing. Row i + 1 must stay group i for
        // that reading.
        kolumny.DoSG({g, wp.KompetencjaByWGrupyKompetencji(g)}, sg, i + 1);
    }
    AutoFitGridColumns(sg);
    return 1;
}

int32_t Kompetencje_ZeSG(TSystemProdukcyjny& sp, TPracownik& wp, const TStringGrid& sg)
{
    const auto& grupy = sp.ListaGrupKompetencji;
    // The heading row is not counted. If the grid has fewer rows than there are groups, the groups
    // beyond it keep their links instead of being taken for emptied.
    const int32_t wiersze = std::min(Liczba(grupy), sg.RowCount() - 1);
    // Column 2 is the value, after the group's Id and name. Values "2", "" and "x" for three
    // groups give 2, 0 and 0: the first link is kept or made, the other two are removed where they
    // exist.
    const auto wartosc = [&sg](int32_t i) { return StrToIntDef(sg.Cells(2, i + 1), 0); };
    // Removals first, so a new link takes the smallest number they free.
    for (int32_t i = 0; i < wiersze; ++i) {
        TGrupaKompetencji& grupa = *grupy[static_cast<std::size_t>(i)];
        if (wartosc(i) <= 0 && wp.KompetencjaByWGrupyKompetencji(&grupa))
            UsunKompetencjeDoGrupy(wp, grupa);
    }
    const auto kolumny = KolumnyKompetencji();
    for (int32_t i = 0; i < wiersze; ++i) {
        TGrupaKompetencji& grupa = *grupy[static_cast<std::size_t>(i)];
        if (wartosc(i) <= 0)
            continue;
        // An existing link is changed in place and not replaced, so pointers to it held elsewhere
        // stay valid and its number is kept.
        if (TKompetencja* link = wp.KompetencjaByWGrupyKompetencji(&grupa)) {
            TWierszKompetencji wiersz{&grupa, link};
            kolumny.ZeSG(wiersz, sg, i + 1);
        } else {
            DodajKompetencjeZWiersza(wp, grupa, sg, i + 1);
        }
    }
    return 1;
}

void DaneDoSG(const TSystemProdukcyjny& sp, TKompetencja& link, int32_t ARow)
{
    TStanFormZasoby* okno = Okno<TStanFormZasoby>();
    if (!okno)
        return;
    const auto kolumny = KolumnyLinku();
    // The column count follows the present mode, 3 or 5, since the headings are not written here
    // and the grid may have been set up in another mode.
    okno->SG_PracownikKompetencje.SetColCount(kolumny.Widoczne());
    kolumny.DoSG({&sp, &link}, okno->SG_PracownikKompetencje, ARow);
}

void DaneZeSG(const TSystemProdukcyjny& sp, TKompetencja& link, int32_t ARow)
{
    TStanFormZasoby* okno = Okno<TStanFormZasoby>();
    if (!okno)
        return;
    TWierszLinku wiersz{&sp, &link};
    // The row struct is a temporary view; the setters write through its pointer into the caller's
    // link.
    KolumnyLinku().ZeSG(wiersz, okno->SG_PracownikKompetencje, ARow);
}

void Pracownicy_DoSG(const TGrupaKompetencji& grupa, TStringGrid& sg)
{
    TStanFormZasoby* okno = Okno<TStanFormZasoby>();
    if (!okno)
        return;
    const auto kolumny = KolumnyCzlonkow();
    TStringGrid& czlonkowie = okno->SG_PracownicyWGrupie;
    const int32_t n = Liczba(grupa.ListaKompetencji);
    ClearGridFrom(czlonkowie, 0, 0);
    czlonkowie.SetRowCount(Wiersze(n));
    kolumny.NaglowkiDoSG(czlonkowie);
    // Row i + 1 carries position i, so the first member is shown with number 0.
    for (int32_t i = 0; i < n; ++i)
        kolumny.DoSG({grupa.ListaKompetencji[static_cast<std::size_t>(i)], i}, czlonkowie, i + 1);
    // For three members the label reads, for example, "Pracownicy w grupie G1 (Montaż): 3"; it
    // takes its count from the links, as the rows do.
    okno->Label_PracownicyWGrupie.SetText(ResStr("Pracownicy w grupie") + QLatin1Char(' ') + grupa.Id
                                          + QStringLiteral(" (") + grupa.Nazwa + QStringLiteral("): ")
                                          + QString::number(n));
    AutoFitGridColumns(sg);
}

void PokazKompetencjePracownika(TSystemProdukcyjny& sp, int32_t IndexPracownika)
{
    TStanFormZasoby* okno = Okno<TStanFormZasoby>();
    if (!okno)
        return;
    // Indexes here start at 0 and ObiektWiersza takes grid rows, hence the + 1. An index of -1
    // becomes row 0 and gives no worker.
    const TPracownik* wp = ObiektWiersza(sp.ListaPracownikow, IndexPracownika + 1);
    if (!wp) {
        ClearGridFrom(okno->SG_PracownikKompetencje, 0, 0);
        return;
    }
    Kompetencje_DoSG(sp, *wp, okno->SG_PracownikKompetencje);
    okno->Label_PracownikKompetencje.SetText(ResStr("Kompetencje pracownika") + QLatin1Char(' ') + wp->Id
                                             + QStringLiteral(" (") + wp->Nazwa + QLatin1Char(')'));
}

void PokazPrzerwyNadgodzinyPracownika(TSystemProdukcyjny& sp, int32_t IndexPracownika)
{
    TStanFormZasoby* okno = Okno<TStanFormZasoby>();
    if (!okno)
        return;
    if (const TPracownik* wp = ObiektWiersza(sp.ListaPracownikow, IndexPracownika + 1))
        OkresyN_DoSG(*wp, okno->sg_PracownikPrzerwyNadgodziny);
    else
        ClearGridFrom(okno->sg_PracownikPrzerwyNadgodziny, 0, 0);
}

void PokazPracownikowWGrupie(TSystemProdukcyjny& sp, int32_t IndexGrupy)
{
    TStanFormZasoby* okno = Okno<TStanFormZasoby>();
    if (!okno)
        return;
    // An index that names no group leaves the member grid and its label unchanged.
    if (const TGrupaKompetencji* g = ObiektWiersza(sp.ListaGrupKompetencji, IndexGrupy + 1))
        Pracownicy_DoSG(*g, okno->SG_PracownicyWGrupie);
}

void KompetencjeDoCombo(const TSystemProdukcyjny& sp, const TPracownik* wprac, TStanListy& cb)
{
    cb.Clear();
    for (const auto& g : sp.ListaGrupKompetencji) {
        // Offers the groups the worker has no link to, so one group cannot be picked for a second
        // link; without a worker all groups are offered.
        if (!wprac || !wprac->KompetencjaByWGrupyKompetencji(g.get()))
            cb.Add(g->Nazwa);
    }
}

void ZaladujListeStanowisk(const TSystemProdukcyjny& sp, TStanListy& cb)
{
    cb.Clear();
    // Without the application object naming 0 is used.
    const int32_t naz = O_S ? O_S->UstawieniaINI.iWybranejNazwyStanowiska : 0;
    for (int32_t i = 0; i < Liczba(sp.ListaStanowisk); ++i)
        cb.Add(sp.WybranaNazwaStanowiska(naz, i));
    cb.SetItemIndex(0);
}

void DaneDoListBox(const TSystemProdukcyjny& sp, TStanListy& wLB)
{
    if (!JestForma(QStringLiteral("TForm_db")))
        return;
    wLB.Clear();
    // Workstations come first and workers after them in one list: with 4 workstations, item 4 is
    // the first worker. Code that maps an item back to an object must use the same order.
    for (const auto& s : sp.ListaStanowisk)
        wLB.Add(s->Nazwa);
    for (const auto& p : sp.ListaPracownikow)
        wLB.Add(p->Nazwa);
}

void MacierzeTpzDoListBox(TSystemProdukcyjny& sp, TStanListy& lb)
{
    lb.Clear();
    for (const auto& m : sp.ListaMacierzyTpz)
        lb.Add(m->Nazwa, m.get());
    lb.SetItemIndex(0);
}

void MacierzTPzDoSG(const TSystemProdukcyjny& sp, TStringGrid* SG, int32_t indeks)
{
    // A missing grid or an index outside the list leaves everything as it was, the group count
    // included.
    if (!SG || indeks < 0 || indeks >= Liczba(sp.ListaMacierzyTpz))
        return;
    const TMacierzTpz& macierz = *sp.ListaMacierzyTpz[static_cast<std::size_t>(indeks)];
    const int32_t n = Liczba(macierz.ListaGrupTpz);
    // Cleared first because DaneDoSg writes only cells that have a relation; a number from the
    // matrix shown before would otherwise remain and look like one of this matrix.
    ClearGridFrom(*SG, 0, 0);
    SG->SetRowCount(Wiersze(n));
    SG->SetColCount(Wiersze(n));
    for (int32_t p = 0; p < n; ++p) {
        // Each group fills its own column and also its row heading, so after the last group both
        // heading lines are complete.
        DaneDoSg(macierz, *macierz.ListaGrupTpz[static_cast<std::size_t>(p)], *SG, p + 1);
        AutoFitGridColumns(*SG);
    }
    if (TStanForm_testowy* test = Okno<TStanForm_testowy>())
        test->Label5.SetText(QStringLiteral("Liczba grup: ") + QString::number(n));
}

void MacierzTpzZeSG(TSystemProdukcyjny& sp)
{
    TStanForm_testowy* test = Okno<TStanForm_testowy>();
    if (!test)
        return;
    TMacierzTpz* macierz = LiveAs<TMacierzTpz>(test->ListBox1.Objects(test->ListBox1.ItemIndex()));
    // The selected item may belong to another system or be missing. The pointer is only compared
    // by address here and is used after it has been found among this system's matrices.
    const bool wSystemie = std::any_of(sp.ListaMacierzyTpz.begin(), sp.ListaMacierzyTpz.end(),
                                       [&](const auto& m) { return m.get() == macierz; });
    if (macierz && wSystemie)
        DaneZeSG(*macierz, test->StringGrid_MacierzTpz);
}

void DaneZeSG(TMacierzTpz& macierz, const TStringGrid& SG)
{
    // Group p is read from column p + 1, the place MacierzTPzDoSG gave it, so SG must hold this
    // same matrix with its groups in the same order.
    for (int32_t p = 0; p < Liczba(macierz.ListaGrupTpz); ++p)
        DaneZeSg(macierz, *macierz.ListaGrupTpz[static_cast<std::size_t>(p)], SG, p + 1);
}

void DaneDoSg(const TMacierzTpz& macierz, const TGrupaTpz& grupa, TStringGrid& SG, int32_t ACol)
{
    // A group has the same position across and down, so its Id heads both column ACol and row
    // ACol.
    SG.SetCells(ACol, 0, grupa.Id);
    SG.SetCells(0, ACol, grupa.Id);
    for (const auto& relacja : grupa.ListaRelacjiTpz) {
        // The column is this group and the row is the relation's wGrupyZ. For the group at
        // position 0, a relation to the group at position 2 with Tpz 15 puts "15" in column 1, row
        // 3. A relation to a group outside this matrix has no row and is passed over.
        const int32_t z = PozycjaGrupy(macierz, relacja->wGrupyZ);
        if (z >= 0)
            SG.SetCells(ACol, z + 1, QString::number(relacja->Tpz));
    }
}

void DaneZeSg(const TMacierzTpz& macierz, TGrupaTpz& grupa, const TStringGrid& SG, int32_t kolumna)
{
    // Walks the relations and not the cells, so reading never creates or removes one: a number
    // typed where the group has no relation is ignored.
    for (const auto& relacja : grupa.ListaRelacjiTpz) {
        const int32_t z = PozycjaGrupy(macierz, relacja->wGrupyZ);
        if (z >= 0)
            relacja->Tpz = StrToIntDef(SG.Cells(kolumna, z + 1), 0);
    }
}

void StanowiskaDoMemo(const TSystemProdukcyjny& sp, const QString& Naglowek)
{
    ListaDoMemo(Naglowek, QStringLiteral("Lista Stanowisk:"), Opisy(sp.ListaStanowisk));
}

void PracownicyDoMemo(const TSystemProdukcyjny& sp)
{
    ListaDoMemo(QString(), QStringLiteral("Lista zasobów dodatkowych:"), Opisy(sp.ListaPracownikow));
}

void GrupyPracownikowDoMemo(const TSystemProdukcyjny& sp)
{
    ListaDoMemo(QString(), QStringLiteral("Lista Grup Kompetencji:"), Opisy(sp.ListaGrupKompetencji));
}
