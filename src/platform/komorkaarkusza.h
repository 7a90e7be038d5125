// The value of one worksheet cell and its text as the program reads it.
//
// Texts of the cells, one rule per kind (TekstKomorki):
//   empty          ""
//   text           the text as stored
//   number         FloatToStr under the regional settings: a whole number its
//                  digits ("42", "-3"), any other up to 15 significant digits
//                  with the regional decimal separator ("2,5", "0,3", "1E20")
//   date-time      DateTimeToStr: the short date, and the long time unless it
//                  is exactly midnight (a number under a date format)
//   time           TimeToStr: the long time (a number under a pure time format)
//   Boolean        "True" or "False"
//   error          its code as stored ("#N/A")
#pragma once
#include <QString>
#include <cstdint>

#include "platform/regionalsettings.h"
#include "platform/tdatetime.h"

enum class TRodzajKomorki : uint8_t { Pusta, Tekst, Liczba, DataCzas, Czas, Logiczna, Blad };

struct TKomorkaArkusza {
    TRodzajKomorki Rodzaj = TRodzajKomorki::Pusta;
    // The number; for a date-time or time the TDateTime's day count; 1 or 0
    // for a Boolean.
    double Liczba = 0;
    // The text of a text or error cell.
    QString Tekst;

    static TKomorkaArkusza ZTekstu(const QString& tekst);
    static TKomorkaArkusza ZLiczby(double liczba);
    static TKomorkaArkusza ZDatyCzasu(TDateTime wartosc);
    bool Pusta() const { return Rodzaj == TRodzajKomorki::Pusta; }
    bool operator==(const TKomorkaArkusza&) const = default;
};

QString TekstKomorki(const TKomorkaArkusza& komorka, const TFormatSettings& settings = FormatSettings());

// What a number format shows a number as.
enum class TKlasaFormatu : uint8_t { Liczba, DataCzas, Czas };

// Built-in formats 14-17 and 22 are dates, 18-21 and 45-47 times. A format
// code is a date when it has d, y or m, a time when it has h or s and no d or
// y (m is then minutes), each counted only outside quoted text, brackets
// ("[Red]", but "[h]" counts) and escaped characters (\x, _x, *x).
TKlasaFormatu KlasaFormatuWbudowanego(int id);
TKlasaFormatu KlasaKoduFormatu(const QString& kod);
