/*
 * Builds a sheet's convenience calls on its virtual ones: writes wrap text, number or date in a
 * TKomorkaArkusza for UstawWartosc, and counts come from the used range's ends.
 */
#include "platform/arkusz.h"

TArkusz::~TArkusz() = default;

QString TArkusz::Komorka(int wiersz, int kolumna) const
{
    return TekstKomorki(Wartosc(wiersz, kolumna));
}

void TArkusz::UstawKomorke(int wiersz, int kolumna, const QString& tekst)
{
    UstawWartosc(wiersz, kolumna, TKomorkaArkusza::ZTekstu(tekst));
}

void TArkusz::UstawLiczbe(int wiersz, int kolumna, double liczba)
{
    UstawWartosc(wiersz, kolumna, TKomorkaArkusza::ZLiczby(liczba));
}

void TArkusz::UstawDateCzas(int wiersz, int kolumna, TDateTime wartosc)
{
    UstawWartosc(wiersz, kolumna, TKomorkaArkusza::ZDatyCzasu(wartosc));
}

int TArkusz::LiczbaWierszy() const
{
    const int ostatni = OstatniWiersz();
    // Both ends count: rows 3 to 7 give 5. Without the 0 case an empty sheet would count 1.
    return ostatni == 0 ? 0 : ostatni - PierwszyWiersz() + 1;
}

int TArkusz::LiczbaKolumn() const
{
    const int ostatnia = OstatniaKolumna();
    return ostatnia == 0 ? 0 : ostatnia - PierwszaKolumna() + 1;
}
