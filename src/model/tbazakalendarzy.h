// The calendar base: one per process, emptied (never recreated) with the
// model. It owns the calendars and builds their derived period lists before
// each generation run.
//
// A calendar taken out of the list (UsunKalendarz) is not destroyed, since
// workstations and workers may still refer to it: the base keeps it in a
// list of detached calendars, which Czyszczenie and the destructor free with
// the rest of the model.
#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/tbazowa.h"
#include "model/tkalendarz.h"
#include "model/tokres.h"
#include "platform/fielddescriptor.h"
#include "platform/tcolor.h"

using TListaKalendarzy = std::vector<std::unique_ptr<TKalendarz>>;

class TBazaKalendarzy : public TBazowa {
public:
    static TOpisKlasy OpisKlasy();

    int32_t LiczbaTygodni = 5;
    int32_t koniec = 0;
    TListaKalendarzy ListaKalendarzy;

    TBazaKalendarzy();
    ~TBazaKalendarzy() override;

    // Frees every calendar, the detached ones too; LiczbaTygodni stays.
    void Czyszczenie();
    // A new calendar "K" + number at the end of the list; with wk0 a copy of
    // it placed right after it, else the always-available default calendar.
    TKalendarz* DodajKalendarz(const TKalendarz* wk0);
    // Takes wk0 out of the list, unless it is the only calendar; it stays
    // alive as a detached calendar.
    void UsunKalendarz(TKalendarz* wk0);
    // The first calendar with exactly this Id. When none has it, shows a
    // message only with InfoShowMessage, and gives the first calendar with
    // NoNil, else nullptr (nullptr for an empty base either way).
    TKalendarz* KalendarzById(const QString& IDentyfikator, bool NoNil, bool InfoShowMessage) const;
    // Moves the calendar at the position one place up or down and returns
    // its position afterwards (the grid selects that row + 1).
    int32_t PrzesunKalendarzNaLiscie(int32_t pozycja, bool wGore);
    // Builds the derived lists of every calendar (only drops their negative
    // periods when calendars are switched off). False when a build failed;
    // calendars not yet reached keep their previous lists.
    bool TworzenieListyPrzerw();
    // The Gantt colour of the calendar at the position; a position with no
    // calendar (an empty base under a grid's empty row) gives white, as the
    // other colour look-ups by position do, so a painter draws it empty.
    TColor KolorKalendarzaByPozycjaNaLiscie(int32_t Indeks) const;

    // Both exist and have the same start and end in time units.
    static bool PorownajOkresy(const TOkres* wo0, const TOkres* wo1);
    // True when either calendar is missing, else whether their efficiency
    // lists are equal period by period.
    static bool PorownajListyOkresowPozytywnych_Wydajnosci(const TKalendarz* wkal0, const TKalendarz* wkal1);

    const TListaKalendarzy& KalendarzeOdlaczone() const { return odlaczone_; }

    static const TFieldTable<TBazaKalendarzy>& Pola();

private:
    TListaKalendarzy odlaczone_;
};
