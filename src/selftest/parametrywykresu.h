// The parameters of a chart rendered for the documentation: size, font
// height, traced order, title, rows and time range, written as items
// separated by ";" ("1200x700; font=20; slad=Z1; czas=slad").
#pragma once
#include <QString>

struct TParametryWykresu {
    int Szer = 0;
    int Wys = 0;
    int Font = 26;
    QString Slad;
    bool Tytul = false;
    // Rows a..b; used when WierszOd > 0 and WierszDo >= WierszOd.
    int WierszOd = 0;
    int WierszDo = 0;
    // "slad", "a-b" or empty, as written.
    QString Czas;
    // The time range a..b read from Czas; used when CzasDo > CzasOd.
    double CzasOd = 0;
    double CzasDo = 0;

    bool Wiersze() const { return WierszOd > 0 && WierszDo >= WierszOd; }
    bool ZakresCzasu() const { return CzasDo > CzasOd; }
    bool CzasSladu() const { return Czas.compare(QLatin1String("slad"), Qt::CaseInsensitive) == 0; }
};

// Reads the items; names compare lower-cased and unknown ones are ignored.
TParametryWykresu ParseChartParameters(const QString& tekst);
// False with the reason when the size lies outside 100..8000.
bool SprawdzRozmiarWykresu(const TParametryWykresu& p, const QString& tekst, QString& blad);
