// A calendar: the dated and the weekly (cyclic) periods a user edits, and the
// lists derived from them before each generation run: the working week, the
// negative periods over the horizon and the positive periods with their
// efficiencies.
#pragma once
#include <QString>
#include <cstdint>
#include <utility>

#include "model/tbazowa.h"
#include "model/tokres.h"
#include "platform/currency.h"
#include "platform/fielddescriptor.h"
#include "platform/tcolor.h"

class TStringGrid;

class TKalendarz : public TBazowa {
public:
    static TOpisKlasy OpisKlasy();

    QString Kod;
    TListaOkresow ListaOkresowNiecykl;
    TListaOkresow ListaOkresowCyklicznych;
    TListaOkresow ListaOkresowNegatywnych;
    TListaOkresow ListaOkresowPozytywnych_Wydajnosci;
    TListaOkresow TydzienRoboczy;
    TColor KolorNaGancie = clWhite;

    // A new period at the end of DoListy (one of this calendar's lists),
    // numbered against it: "ON"/"Okres Niecykl. " in the non-cyclic list,
    // "OC"/"Okres Cykliczny " in any other. Nazwa is not used.
    TOkres* DodajNowyOkres(const QString& Nazwa, bool Pozytywny, int32_t PoczatekInt, int32_t KoniecInt,
                           TListaOkresow& DoListy);
    // A copy of wt0 (its name and kind too) numbered against DoListy; without
    // a template a positive period from 0 to one week.
    TOkres* KopiujOkres_DodajPozytywny(const TOkres* wt0, TListaOkresow& DoListy);
    // Takes out and destroys the period at the position; an empty list or a
    // position outside it is left alone.
    void UsunTermin(TListaOkresow& Lista, int32_t iTerminu);
    // Moves the period of the grid's selected row (row r is position r - 1)
    // one place up or down and selects its new row.
    void PrzesunOkresNaLiscie(TListaOkresow& Lista, TStringGrid& SG, bool wGore);
    // Name, code and comment, and copies of wk0's non-cyclic, cyclic,
    // negative and efficiency periods. The working week is derived and
    // rebuilt before every run, so it is not copied.
    void KopiujZ(const TKalendarz& wk0);

    // The weekly cycle in time units (0 for months and years).
    int32_t KoniecCyklu() const;
    // The efficiency of the first overlapping efficiency period above 0,
    // else of the last overlapping one; -1 when none overlaps.
    Currency WydajnoscWOkresie(int32_t poczatek, int32_t koniec) const;
    QString Opis() const;
    QString ListaOkresowPozytywnych_WydajnosciOpis() const;

    // Replaces the cyclic periods with LiczbaZmian shifts of dlg_zmiany_w_h
    // hours from Monday to Friday, and moves time zero to Monday 00:00 of
    // its week.
    void KalendarzStandardowyPoz(uint16_t LiczbaZmian, float dlg_zmiany_w_h);
    bool KalendarzStandardowyNeg(uint16_t LiczbaZmian, float dlg_zmiany_w_h);

    // The builds of the derived lists. Each ends at a failure inside without
    // a message and then returns False.
    bool TworzenieTygodniaRoboczegoZCyklicznych();
    bool TworzenieListyOkresowNegatywnych(int32_t LiczbaTygodni);
    // Periods a reader put into the efficiency list are kept (see
    // OkresyWydajnosciZDanych); the copies of the previous build are dropped
    // first, so repeated builds give the same list.
    bool TworzenieListyOkresowPozytywnych_Wydajnosci(int32_t LiczbaTygodni);

    // Sorts by start and joins overlapping or touching periods into one,
    // the names joined with the separator ("+" for calendars, "/" for the
    // breaks of resources). The result has no overlaps.
    static bool SumowanieOkresow(TListaOkresow& ListaOkr, const QString& separator = QStringLiteral("+"));
    // Sorts by start and splits overlapping periods at every start and end
    // inside the overlap; each piece is a copy of the period that wins
    // there: a non-cyclic one over a cyclic one, else the one later in the
    // sorted list. The result has no overlaps.
    static bool SumowanieOkresowWydajnosc(TListaOkresow& ListaOkr);

    // The periods readers put into the efficiency list, as they were before
    // the first build after they were added; every build starts from them.
    // Emptied when a build finds no period of the previous build in the
    // list (the list was replaced or read since); periods of such a list
    // that lie inside a copy the build makes, with its name, kind and
    // efficiency, count as the saved copies, not as data.
    const TListaOkresow& OkresyWydajnosciZDanych() const { return okresyWydajnosciZDanych_; }

    static const TFieldTable<TKalendarz>& Pola();

private:
    // Smallest free numbers of a list, one after another: a build adds
    // thousands of periods and must not rescan the list for each.
    class TNumeracja {
    public:
        explicit TNumeracja(const TListaOkresow& lista);
        int32_t Nastepny();

    private:
        std::vector<int32_t> zajete_;
        std::size_t i_ = 0;
        int32_t nastepny_ = 1;
    };

    bool JestNiecykliczna(const TListaOkresow& lista) const { return &lista == &ListaOkresowNiecykl; }
    TOkres* DodajOkres(TListaOkresow& DoListy, int32_t nr);
    TOkres* DodajKopie(const TOkres& wzor, TListaOkresow& DoListy, TNumeracja& numeracja);
    void KopiujListe(const TListaOkresow& z, TListaOkresow& DoListy);
    TOkres* DodajPrzesunietaKopie(const TOkres& wzor, int32_t tydzien, TListaOkresow& DoListy,
                                  TNumeracja& numeracja);
    void BudujTydzienRoboczy();
    void BudujListeOkresowNegatywnych(int32_t LiczbaTygodni);
    void WytnijOkresPozytywny(const TOkres& P, TNumeracja& numeracja);
    void BudujListeOkresowPozytywnych(int32_t LiczbaTygodni);
    void DodajKopieZBudowy(int32_t LiczbaTygodni, TListaOkresow& lista, TNumeracja& numeracja);
    void PrzejmijOkresyZDanych(int32_t LiczbaTygodni);
    void PominZapisaneKopieZBudowy(int32_t LiczbaTygodni);

    TListaOkresow okresyWydajnosciZDanych_;
};
