// A period of a calendar or a resource: working or non-working time, cyclic
// (part of the weekly pattern) or dated, with an efficiency. Its start and
// end are kept both as time units from time zero and as date-times; the
// setters keep the two in step through the central object's time model.
#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/tbazowa.h"
#include "platform/currency.h"
#include "platform/fielddescriptor.h"
#include "platform/tcolor.h"
#include "platform/tdatetime.h"

enum class TypTerminu : uint16_t { zmiana, przeglad, awaria, nadgodziny, urlop, chorobowe, dzien_wolny };

// The enumeration's names as files spell them ("zmiana", "przeglad", ...).
QString TypTerminuToString(TypTerminu kod);
// False (and kod unchanged) for an unknown name.
bool StringToTypTerminu(const QString& nazwa, TypTerminu& kod);
const TOpisTypu& OpisTypuTypTerminu();

class TOkres : public TBazowa {
public:
    static TOpisKlasy OpisKlasy();

    bool Pozytywny = false;
    bool Cykliczny = false;
    uint16_t DzienTygodniaPocz = 0;
    uint16_t DzienTygodniaKon = 0;
    TypTerminu Kod = TypTerminu::zmiana;
    Currency Wydajnosc = 100;
    TColor KolorNaGancie = clWhite;

    TOkres();

    int32_t PoczatekInt() const { return BgnDate; }
    int32_t KoniecInt() const { return EndDate; }
    TDateTime PoczatekDT() const { return BgnDateDT; }
    TDateTime KoniecDT() const { return EndDateDT; }
    QString TypOkresu() const { return TypOkr; }

    // The integer setters put the date-time twin at that many units after
    // time zero and, for a cyclic period, its ISO weekday (Monday 1).
    void SetPoczatekInt(int32_t value);
    void SetKoniecInt(int32_t value);
    // The date-time setters count whole units from time zero, never
    // negative (a date before time zero gives its distance); the weekdays
    // stay as they are.
    void SetPoczatekDT(TDateTime value);
    void SetKoniecDT(TDateTime value);
    // A kind name from a colour code of the PDM exchange ("#00CC33" is
    // "zmiana"); "nieokreślony" for any other text.
    void SetTypOkresu(const QString& value);

    // Data of wt0 without its name, colour and kind name; start and end go
    // through the integer setters, so they follow the current time zero.
    void KopiujZ(const TOkres& wt0);
    // Everything of wt0, identity and both time twins included.
    void KlonujZ(const TOkres& wt0);
    // "p:<start>, k:<end>, poz:Tak, cykl:Nie, wyd:100".
    QString Opis() const;

    static const TFieldTable<TOkres>& Pola();

private:
    int32_t BgnDate = 0;
    int32_t EndDate = 0;
    TDateTime BgnDateDT;
    TDateTime EndDateDT;
    QString TypOkr;

public:
    // Not a model field: set on the periods a calendar's build puts into
    // its efficiency list, so the next build can tell them from the
    // periods a reader put there.
    bool KopiaZBudowy = false;
};

// A list of periods that owns them.
using TListaOkresow = std::vector<std::unique_ptr<TOkres>>;
