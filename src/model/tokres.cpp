/*
 * Keeps a period's start and end twice, as int32 unit counts and as date-times, and derives one
 * from the other through the global O_S. The integer setters write the count, then the date-time,
 * then the weekday of a cyclic period; the date-time setters go the other way and stop at the
 * count. KopiujZ passes through the integer setters, while KlonujZ copies members as they are. The
 * field table and the class description at the end must be kept in step with the class by hand.
 */
#include "model/tokres.h"

#include <array>
#include <utility>

#include "app/obslugaT.h"
#include "model/polamodelu.h"
#include "model/procedury.h"
#include "platform/rounding.h"

namespace {

const std::array<QString, 7>& NazwyTypowTerminu()
{
    // The position of a name is the ordinal of its enumerator, so the order must match TypTerminu.
    // The spelling has no diacritics, unlike the names in SetTypOkresu.
    static const std::array<QString, 7> nazwy = {
        QStringLiteral("zmiana"),    QStringLiteral("przeglad"),  QStringLiteral("awaria"),
        QStringLiteral("nadgodziny"), QStringLiteral("urlop"),     QStringLiteral("chorobowe"),
        QStringLiteral("dzien_wolny"),
    };
    return nazwy;
}

// Without a central object there is no time model: the twin keeps its value.
void UstawDate(TDateTime& data, int32_t jednostki)
{
    if (O_S != nullptr)
        data = O_S->IncJednostkeCzasu(O_S->CzasZero(), jednostki);
}

void UstawJednostki(int32_t& jednostki, TDateTime data)
{
    // Trunc drops a started unit: a distance of 7.9 units gives 7.
    if (O_S != nullptr)
        jednostki = ClampToInt32(Trunc(O_S->JednostekCzasuBetween(data, O_S->CzasZero())));
}

// The enumeration goes to files by name; an ordinal is accepted on reading.
TFieldDescriptor<TOkres> PoleKodu()
{
    return {QStringLiteral("Kod"), QStringLiteral("TOkres"), TFieldKind::Text,
            [](const TOkres& r) { return TFieldValue(TypTerminuToString(r.Kod)); },
            [](TOkres& r, const TFieldValue& v) {
                // Text is tried first, and an unknown name leaves Kod as it was. An ordinal counts
                // only from 0 to 6: 2 gives awaria, 7 changes nothing.
                if (const QString* s = std::get_if<QString>(&v))
                    StringToTypTerminu(*s, r.Kod);
                else if (const int64_t* i = std::get_if<int64_t>(&v); i && *i >= 0 && *i < 7)
                    r.Kod = static_cast<TypTerminu>(*i);
            },
            &OpisTypuTypTerminu(), [](TOkres& r) -> void* { return &r.Kod; }};
}

} // namespace

QString TypTerminuToString(TypTerminu kod)
{
    // at() throws std::out_of_range for a value outside the seven names.
    return NazwyTypowTerminu().at(static_cast<std::size_t>(kod));
}

bool StringToTypTerminu(const QString& nazwa, TypTerminu& kod)
{
    const auto& nazwy = NazwyTypowTerminu();
    // The match is exact, case and diacritics included: "przeglad" is found at index 1, "przegląd"
    // is not found.
    for (std::size_t i = 0; i < nazwy.size(); ++i) {
        if (nazwy[i] == nazwa) {
            kod = static_cast<TypTerminu>(i);
            return true;
        }
    }
    return false;
}

TOkres::TOkres() = default;

void TOkres::SetPoczatekInt(int32_t value)
{
    BgnDate = value;
    UstawDate(BgnDateDT, value);
    // The weekday is read from the date-time, so UstawDate has to run first. A period that is not
    // cyclic keeps its weekday.
    if (Cykliczny)
        DzienTygodniaPocz = static_cast<uint16_t>(DayOfTheWeek(BgnDateDT));
}

void TOkres::SetKoniecInt(int32_t value)
{
    EndDate = value;
    UstawDate(EndDateDT, value);
    if (Cykliczny)
        DzienTygodniaKon = static_cast<uint16_t>(DayOfTheWeek(EndDateDT));
}

void TOkres::SetPoczatekDT(TDateTime value)
{
    BgnDateDT = value;
    // The date-time keeps its exact value while the count is truncated, so the twins can differ by
    // part of a unit.
    UstawJednostki(BgnDate, value);
}

void TOkres::SetKoniecDT(TDateTime value)
{
    EndDateDT = value;
    UstawJednostki(EndDate, value);
}

void TOkres::SetTypOkresu(const QString& value)
{
    static const std::pair<QString, QString> kody[] = {
        {QStringLiteral("#00CC33"), QStringLiteral("zmiana")},
        {QStringLiteral("#00CCCC"), QStringLiteral("przegląd")},
        {QStringLiteral("#CC0033"), QStringLiteral("awaria")},
        {QStringLiteral("#CC9933"), QStringLiteral("nadgodziny")},
        {QStringLiteral("#FFCC33"), QStringLiteral("urlop")},
        {QStringLiteral("#FFE4E1"), QStringLiteral("chorobowe")},
        {QStringLiteral("#FFFF00"), QStringLiteral("dzień wolny")},
    };
    // The default goes in first and a matching code overwrites it. Only TypOkr changes here; Kod
    // keeps its value.
    TypOkr = QStringLiteral("nieokreślony");
    for (const auto& [kod, nazwa] : kody) {
        if (kod == value)
            TypOkr = nazwa;
    }
}

void TOkres::KopiujZ(const TOkres& wt0)
{
    Kod = wt0.Kod;
    Pozytywny = wt0.Pozytywny;
    Cykliczny = wt0.Cykliczny;
    Wydajnosc = wt0.Wydajnosc;
    DzienTygodniaPocz = wt0.DzienTygodniaPocz;
    DzienTygodniaKon = wt0.DzienTygodniaKon;
    // Cykliczny must already be copied, because the setters test it. For a cyclic period they work
    // out the weekdays again over the copied ones; otherwise the copied weekdays stand.
    SetPoczatekInt(wt0.PoczatekInt());
    SetKoniecInt(wt0.KoniecInt());
}

void TOkres::KlonujZ(const TOkres& wt0)
{
    // No setter is used, so the date-times stay equal to the source's even if time zero has moved
    // since they were set. A member added to the class needs its own line here.
    Id = wt0.Id;
    Nazwa = wt0.Nazwa;
    Symbol = wt0.Symbol;
    Komentarz = wt0.Komentarz;
    idw = wt0.idw;
    NrInstancji = wt0.NrInstancji;
    Pozytywny = wt0.Pozytywny;
    Cykliczny = wt0.Cykliczny;
    DzienTygodniaPocz = wt0.DzienTygodniaPocz;
    DzienTygodniaKon = wt0.DzienTygodniaKon;
    Kod = wt0.Kod;
    Wydajnosc = wt0.Wydajnosc;
    KolorNaGancie = wt0.KolorNaGancie;
    BgnDate = wt0.BgnDate;
    EndDate = wt0.EndDate;
    BgnDateDT = wt0.BgnDateDT;
    EndDateDT = wt0.EndDateDT;
    TypOkr = wt0.TypOkr;
    KopiaZBudowy = wt0.KopiaZBudowy;
}

QString TOkres::Opis() const
{
    return QStringLiteral("p:") + QString::number(BgnDate) + QStringLiteral(", k:") + QString::number(EndDate)
           + QStringLiteral(", poz:") + YesNoText(Pozytywny) + QStringLiteral(", cykl:") + YesNoText(Cykliczny)
           + QStringLiteral(", wyd:") + CurrToStr(Wydajnosc);
}

#define ZORV_POLE_OKRESU(field) Field<TOkres>(#field, "TOkres", &TOkres::field)

const TFieldTable<TOkres>& TOkres::Pola()
{
    // Built once, on the first call. Both twins have their own entries bound to the members, so
    // the setters play no part in access through the table.
    static const TFieldTable<TOkres> pola = [] {
        TFieldTable<TOkres> t = PolaTBazowa<TOkres>();
        t.push_back(ZORV_POLE_OKRESU(Pozytywny));
        t.push_back(ZORV_POLE_OKRESU(Cykliczny));
        t.push_back(ZORV_POLE_OKRESU(DzienTygodniaPocz));
        t.push_back(ZORV_POLE_OKRESU(DzienTygodniaKon));
        t.push_back(PoleKodu());
        t.push_back(ZORV_POLE_OKRESU(Wydajnosc));
        t.push_back(PoleKoloru<TOkres>("KolorNaGancie", "TOkres", &TOkres::KolorNaGancie));
        t.push_back(ZORV_POLE_OKRESU(BgnDate));
        t.push_back(ZORV_POLE_OKRESU(EndDate));
        t.push_back(ZORV_POLE_OKRESU(BgnDateDT));
        t.push_back(ZORV_POLE_OKRESU(EndDateDT));
        t.push_back(ZORV_POLE_OKRESU(TypOkr));
        return t;
    }();
    return pola;
}

TOpisKlasy TOkres::OpisKlasy()
{
    // KopiaZBudowy is entered as an auxiliary member, which matches its absence from Pola().
    return TBudowaOpisuKlasy<TOkres, TBazowa>("TOkres", "TBazowa", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TOkres, Pozytywny))
        .Pole(ZORV_POLE_KLASY(TOkres, Cykliczny))
        .Pole(ZORV_POLE_KLASY(TOkres, DzienTygodniaPocz))
        .Pole(ZORV_POLE_KLASY(TOkres, DzienTygodniaKon))
        .Pole(ZORV_POLE_KLASY(TOkres, Kod), OpisTypuTypTerminu())
        .Pole(ZORV_POLE_KLASY(TOkres, Wydajnosc))
        .Pole(ZORV_POLE_KLASY(TOkres, KolorNaGancie), OpisTypuKoloru())
        .Pole(ZORV_POLE_KLASY(TOkres, BgnDate))
        .Pole(ZORV_POLE_KLASY(TOkres, EndDate))
        .Pole(ZORV_POLE_KLASY(TOkres, BgnDateDT))
        .Pole(ZORV_POLE_KLASY(TOkres, EndDateDT))
        .Pole(ZORV_POLE_KLASY(TOkres, TypOkr))
        .Pomocnicze(ZORV_POLE_KLASY(TOkres, KopiaZBudowy))
        .Create(0)
        .Opis();
}

const TOpisTypu& OpisTypuTypTerminu()
{
    static const TOpisTypu opis = [] {
        QStringList nazwy;
        // The bound is the last enumerator, so a kind added after dzien_wolny needs a new bound
        // here as well as a name in NazwyTypowTerminu.
        for (int i = 0; i <= static_cast<int>(TypTerminu::dzien_wolny); ++i)
            nazwy << TypTerminuToString(static_cast<TypTerminu>(i));
        return OpisWyliczenia<TypTerminu>("TypTerminu", nazwy);
    }();
    return opis;
}
