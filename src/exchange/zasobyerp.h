// What the ERP builders share: look-ups of workstations and workers by Id,
// indexed once per build step, and the calendars and workstations the ERP
// data implies.
#pragma once
#include <QHash>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/currency.h"

class TKalendarz;
class TStanowisko;
class TPracownik;

// The text an ERP number becomes in the model.
inline QString TekstN(int32_t n)
{
    return QString::number(n);
}

// The first workstation and worker of each Id, as the production system
// holds them when made; what the build adds goes in through Dodaj.
class TIndeksyERP {
public:
    TIndeksyERP();
    TStanowisko* Stanowisko(const QString& id) const { return stanowiska_.value(id); }
    TPracownik* Pracownik(const QString& id) const { return pracownicy_.value(id); }
    void Dodaj(TStanowisko* ws);
    void Dodaj(TPracownik* wp);

    // The workstation of that Id; a new one (Id and Nazwa id, carried into
    // the programme, no calendar) when there is none.
    TStanowisko* StanowiskoLubNowe(const QString& id);
    // The workstation of that Id; a new one on the first calendar of the
    // calendar base, Id id and Nazwa nazwa (carried into the programme
    // doProgramu), when there is none.
    TStanowisko* StanowiskoNaPierwszymKalendarzu(const QString& id, const QString& nazwa, bool doProgramu = false);

private:
    QHash<QString, TStanowisko*> stanowiska_;
    QHash<QString, TPracownik*> pracownicy_;
};

// A calendar of a resource the calendars do not list: Id id, Nazwa id +
// "- brak wolnych terminów", one negative period "Niedostępny" over all time
// with the efficiency given.
TKalendarz* KalendarzNiedostepny(const QString& id, Currency wydajnosc);

// The breaks around available windows (from, to; ascending): one before each
// window that starts after the end of the one before (or after 0), and one
// from the end of the last to the end of time; each non-cyclic, named
// "Przerwa(<from>-<to>)". The end of the last window, 0 without windows.
int32_t DodajPrzerwyPozaOknami(TKalendarz& k, const std::vector<std::pair<int32_t, int32_t>>& okna,
                               Currency wydajnosc);
