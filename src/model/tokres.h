// A period of a calendar or a resource: working or non-working time, cyclic
// (part of the weekly pattern) or dated, with an efficiency. Its start and
// end are kept both as time units from time zero and as date-times; the
// setters keep the two in step.
#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/tbazowa.h"
#include "platform/currency.h"
#include "platform/tcolor.h"
#include "platform/tdatetime.h"

enum class TypTerminu : uint16_t { zmiana, przeglad, awaria, nadgodziny, urlop, chorobowe, dzien_wolny };

class TOkres : public TBazowa {
public:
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

    void SetPoczatekInt(int32_t value);
    void SetKoniecInt(int32_t value);
    void SetPoczatekDT(TDateTime value);
    void SetKoniecDT(TDateTime value);
    void SetTypOkresu(const QString& value);

    void KopiujZ(const TOkres& wt0);
    QString Opis() const;

private:
    int32_t BgnDate = 0;
    int32_t EndDate = 0;
    TDateTime BgnDateDT;
    TDateTime EndDateDT;
    QString TypOkr;
};

// A list of periods that owns them.
using TListaOkresow = std::vector<std::unique_ptr<TOkres>>;
