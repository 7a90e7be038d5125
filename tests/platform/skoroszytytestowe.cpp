/*
 * Builds sample workbooks and works out the text that their cells should show. SkoroszytyTestowe
 * pairs names with builders; a workbook is made only when Buduj is called, and each call gives the
 * caller a new one to own. The three sheet functions fill the larger workbook with values first
 * and styles after, by row and column numbers that start at 1. TekstWyswietlany goes the other
 * way, from a cell and the styles over it to a text.
 */
#include "skoroszytytestowe.h"

#include "platform/formatdatetime.h"
#include "platform/formatfloat.h"

namespace {

constexpr TColor kNaglowek = 12900829;
constexpr TColor kKlucz = 12632256;
constexpr TColor kWyroznienie = 65535;

TStylKomorki Naglowek()
{
    TStylKomorki s;
    s.Wypelnienie = kNaglowek;
    s.KolorKrawedzi = clBlack;
    s.GruboscKrawedzi = TGruboscKrawedzi::Gruba;
    return s;
}

// Sets the number format alone, the one style field that TekstWyswietlany looks at.
TStylKomorki Format(const QString& kod)
{
    TStylKomorki s;
    s.FormatLiczby = kod;
    return s;
}

// In columns 6 to 9 the heading is itself the number format given to the cells below, so a heading
// and its UstawStyl call have to change together.
void Zlecenia(TArkuszPamieci& a)
{
    const QStringList naglowki = {QStringLiteral("Projekt"),         QStringLiteral("Numer"),
                                  QStringLiteral("Ilość"),           QStringLiteral("Liczba"),
                                  QStringLiteral("Data"),            QStringLiteral("0.0#"),
                                  QStringLiteral("##,##0.####"),     QStringLiteral("#0.####"),
                                  QStringLiteral("0.0"),             QStringLiteral("Data jako tekst"),
                                  QStringLiteral("Opóźnienie_int "), QStringLiteral("Zawinięty")};
    for (int k = 0; k < naglowki.size(); ++k)
        a.UstawKomorke(1, k + 1, naglowki[k]);
    a.UstawKomorke(1, 14, QStringLiteral("Stanowisko tokarskie"));
    // A range is first row, first column, last row, last column. Column 13 has no heading text, so
    // the style also covers a blank cell.
    a.UstawStyl({1, 1, 1, 13}, Naglowek());
    TStylKomorki wyroznienie;
    wyroznienie.Wypelnienie = kWyroznienie;
    wyroznienie.RozmiarCzcionki = 18;
    a.UstawStyl({1, 14, 1, 14}, wyroznienie);
    // Row 2 takes the first value of each choice and row 3 the second: P-1, "007", 42 and then
    // P-2, "1,5", -3.
    for (int w = 2; w <= 3; ++w) {
        a.UstawKomorke(w, 1, QStringLiteral("P-%1").arg(w - 1));
        // Both look like numbers but are stored as text, so the leading zero and the comma have to
        // survive.
        a.UstawKomorke(w, 2, w == 2 ? QStringLiteral("007") : QStringLiteral("1,5"));
        a.UstawLiczbe(w, 3, w == 2 ? 42 : -3);
        a.UstawLiczbe(w, 4, w == 2 ? 2147483647 : 0);
        // The second value is a bare date; TekstWyswietlany still shows its time, as 1999-12-31
        // 00:00:00.
        a.UstawDateCzas(w, 5, w == 2 ? EncodeDateTime(2024, 1, 15, 8, 30, 0, 0) : EncodeDate(1999, 12, 31));
        a.UstawLiczbe(w, 6, w == 2 ? 2.5 : 3);
        a.UstawLiczbe(w, 7, w == 2 ? 12345.678 : 0.5);
        a.UstawLiczbe(w, 8, w == 2 ? 0.125 : 7);
        a.UstawLiczbe(w, 9, w == 2 ? 45306.5 : 0.04);
        a.UstawKomorke(w, 10, QStringLiteral("2024-01-15"));
        a.UstawKomorke(w, 11, QStringLiteral("Ważne; \"cytat\""));
        a.UstawKomorke(w, 12, QStringLiteral("długi tekst zawinięty w komórce"));
    }
    // A 0 always shows its digit and a # only when needed, so "0.0#" turns 2.5 into 2.5 and 3 into
    // 3.0.
    a.UstawStyl({2, 6, 3, 6}, Format(QStringLiteral("0.0#")));
    a.UstawStyl({2, 7, 3, 7}, Format(QStringLiteral("##,##0.####")));
    a.UstawStyl({2, 8, 3, 8}, Format(QStringLiteral("#0.####")));
    a.UstawStyl({2, 9, 3, 9}, Format(QStringLiteral("0.0")));
    TStylKomorki wazne;
    wazne.Pogrubienie = true;
    wazne.Kursywa = true;
    wazne.KolorCzcionki = clRed;
    a.UstawStyl({2, 11, 3, 11}, wazne);
    TStylKomorki zawijany;
    zawijany.Zawijanie = true;
    a.UstawStyl({2, 12, 3, 12}, zawijany);
    a.DopasujKolumny(1, 14);
    a.WysrodkujKolumny(1, 14);
    a.UstawWysokoscWiersza(1, 30);
    // Column 12 was also in the range given to DopasujKolumny, so it has both a fitted and a fixed
    // width asked for.
    a.UstawSzerokoscKolumny(12, 20);
}

void Stanowisko(TArkuszPamieci& a)
{
    a.UstawKomorke(1, 1, QStringLiteral("Stanowisko"));
    a.UstawKomorke(1, 2, QStringLiteral("Nazwa"));
    a.UstawKomorke(2, 1, QStringLiteral("S-1"));
    a.UstawKomorke(2, 2, QStringLiteral("Tokarka"));
    a.UstawLiczbe(2, 3, 120);
    a.UstawStyl({1, 1, 1, 2}, Naglowek());
    TStylKomorki klucz;
    klucz.Wypelnienie = kKlucz;
    // Reaches a row below the values: a styled cell without a value.
    a.UstawStyl({2, 1, 3, 2}, klucz);
    a.DopasujKolumny(1, 3);
    a.WysrodkujKolumny(1, 3);
    a.UstawKomentarz(1, 1, QStringLiteral("Identyfikator — \"wymagany\"."));
    a.UstawKomentarz(1, 2, QStringLiteral("pierwszy"));
    // A second comment on the same cell, with characters that the XML inside an .xlsx file must
    // escape.
    a.UstawKomentarz(1, 2, QStringLiteral("Nazwa <wyświetlana> & opis"));
    a.DodajWalidacje({{5, 2, 500, 2}, TWalidacja::TRodzaj::Lista, {QStringLiteral("x")}, 0, 0, {}, {}});
    // Covers the same cells as the rule before it, but with the rows given backwards, from 500 to
    // 5.
    a.DodajWalidacje({{500, 2, 5, 2}, TWalidacja::TRodzaj::Lista, {QStringLiteral("tak"), QStringLiteral("nie")}, 0, 0,
                      QStringLiteral("Nieprawidłowa wartość"), QStringLiteral("Wpisz \"tak\" lub \"nie\".")});
    // The limits are the full signed 32-bit range.
    a.DodajWalidacje({{5, 3, 500, 3}, TWalidacja::TRodzaj::Calkowita, {}, -2147483648LL, 2147483647LL,
                      QStringLiteral("Nieprawidłowa wartość"), QStringLiteral("Kolumna \"C\" przyjmuje liczby.")});
    a.ZamrozWiersze(2);
    TStylKomorki notatka;
    notatka.Wypelnienie = 16775885;
    notatka.KolorCzcionki = 6710784;
    notatka.Kursywa = true;
    a.UstawKomorke(4, 4, QStringLiteral("notatka"));
    a.UstawStyl({4, 4, 4, 4}, notatka);
    a.UstawWysokoscWiersza(4, 50);
}

void Czasy(TArkuszPamieci& a)
{
    a.UstawKomorke(1, 1, QStringLiteral("Czas"));
    // A time is a fraction of a day: 7:30 is 7.5 / 24 = 0.3125. The kind is given by hand and
    // makes it show as 07:30:00.
    a.UstawWartosc(2, 1, {TRodzajKomorki::Czas, EncodeTime(7, 30, 0, 0).Value(), {}});
    a.UstawDateCzas(3, 1, EncodeDate(2024, 2, 29));
    // In .xlsx texts _x0041_ is the escape for the letter A, so the writer has to protect it for
    // it to stay these seven characters.
    a.UstawKomorke(4, 1, QStringLiteral("_x0041_ i \t tabulator"));
    a.UstawKomentarz(4, 1, QStringLiteral("drugi arkusz"));
}

} // namespace

std::vector<TSkoroszytTestowy> SkoroszytyTestowe()
{
    return {
        {QStringLiteral("trzy_arkusze"),
         [] {
             auto s = std::make_unique<TSkoroszyt>();
             Zlecenia(s->DodajArkusz(QStringLiteral("Zlecenia")));
             Stanowisko(s->DodajArkusz(QStringLiteral("S-1")));
             Czasy(s->DodajArkusz(QStringLiteral("Zażółć gęślą jaźń")));
             s->UstawAktywnyArkusz(2);
             return s;
         }},
        {QStringLiteral("jeden_arkusz"),
         [] {
             auto s = std::make_unique<TSkoroszyt>();
             TArkuszPamieci& a = s->DodajArkusz(QStringLiteral("Arkusz"));
             a.UstawKomorke(1, 1, QStringLiteral("tylko tekst"));
             // Lies diagonally from the first cell, with (1, 2) and (2, 1) left empty. It has no
             // number format, so TekstWyswietlany uses FloatToStr.
             a.UstawLiczbe(2, 2, 1e-3);
             return s;
         }},
    };
}

QString TekstWyswietlany(const TArkuszPamieci& arkusz, int wiersz, int kolumna)
{
    const TKomorkaArkusza k = arkusz.Wartosc(wiersz, kolumna);
    QString format;
    // There is no break: the last style that covers the cell and has a format wins, and one
    // without a format leaves the earlier choice. Both ends of a range count, so {2, 6, 3, 6}
    // covers rows 2 and 3.
    for (const auto& [zakres, styl] : arkusz.Style())
        if (styl.FormatLiczby && wiersz >= zakres.Wiersz1 && wiersz <= zakres.Wiersz2 && kolumna >= zakres.Kolumna1
            && kolumna <= zakres.Kolumna2)
            format = *styl.FormatLiczby;
    const TFormatSettings kropka = EnglishFormatSettings();
    // The format found above serves plain numbers only. Dates and times keep fixed patterns, where
    // "nn" means minutes because "mm" is the month.
    switch (k.Rodzaj) {
    case TRodzajKomorki::Liczba:
        return format.isEmpty() ? FloatToStr(k.Liczba, kropka) : FormatFloat(format, k.Liczba, kropka);
    case TRodzajKomorki::DataCzas:
        return FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), TDateTime(k.Liczba), kropka);
    case TRodzajKomorki::Czas:
        return FormatDateTime(QStringLiteral("hh:nn:ss"), TDateTime(k.Liczba), kropka);
    default:
        return TekstKomorki(k, kropka);
    }
}
