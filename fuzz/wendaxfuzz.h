// The client's three database imports over a SQLite database made from the
// same fuzz bytes with the client's tables (see bazafuzz.h): a line's first
// byte picks the table ('0' workstations of 2012, '1' the reports, '2' the
// workstations of the other two imports, '3' routings, '4' the bill of
// materials, '5' the assembly table). The tab's choices come from the
// input's last byte, so the fuzzer reaches every mode.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "bazafuzz.h"
#include "platform/sesjabazy.h"
#include "spreadsheet/dane_db_wendax.h"
#include "spreadsheet/dane_db_wendaxprez.h"
#include "spreadsheet/dane_db_wendaxproj2.h"

inline std::vector<TTabelaFuzz> SchematWendaxFuzz()
{
    return {
        {QStringLiteral("Stanowiska_2012"),
         {"grupa", "STANOWISKO_ROB", "Rodzaj_stan", "Opis_stan", "Mistrz", "pojemnosc"}},
        {QStringLiteral("WENDAX_2012_ALL_grupy"),
         {"ILOSC_WYKONANA_RAPORT", "grupa", "NR_ZLECENIA_KLIENTA", "NR_ZLEC_PROD", "NR_OPERACJI", "CZAS_RAPORTU",
          "NAZWA_OPERACJI", "STANOWISKO_ROB", "Tj_MASZYNOWY", "TPZ_MASZYNOWY", "WLK_SERII"}},
        // One table serves both: the presentation's columns, then the
        // project's.
        {QStringLiteral("Stanowiska"),
         {"Stanowisko", "Rodzaj_stan", "Opis_stan", "Mistrz", "Oznacz", "Opis", QString::fromUtf8("Pojemność")}},
        {QStringLiteral("marszruty"),
         {QString::fromUtf8("Materiał"), QString::fromUtf8("Krótki tekst materiału"), "Nr zlec", "Op",
          "Nazwa operacji", "St rob", "Cz Zad Masz"}},
        {QStringLiteral("bom"), {QString::fromUtf8("Numer składnika"), "Nr poziomu"}},
        {QString::fromUtf8("Montaż"),
         {"proces", QString::fromUtf8("suwnica -czas zajęcia"), "LP", "Opera-cja", QString::fromUtf8("TREŚĆ OPERACJI"),
          QString::fromUtf8("transp - czas monterów"), "Pracownik-hakowy", QString::fromUtf8("L ślus"), "L hak",
          "Stanow", QString::fromUtf8("Czas zajęcia stanowiska"), "L spaw MAG", "L spaw SAW", "L DJ"}},
    };
}

inline TOpcjeWendax OpcjeWendaxFuzz(uint8_t b)
{
    TOpcjeWendax o;
    o.RadioGroup1 = b % 10;
    o.RadioGroup2 = (b / 10) % 3;
    o.RadioGroup4 = (b / 30) % 2;
    o.LabeledEdit1 = (b & 1) ? QStringLiteral("1") : QString();
    o.CheckBox1 = true;
    o.CheckBox4 = o.CheckBox5 = o.CheckBox6 = o.CheckBox7 = true;
    o.CheckBox_laczenieOperacji = (b & 2) != 0;
    o.CheckBox_WEndax2_operacjePodzielne = (b & 4) != 0;
    o.CheckBox3 = (b & 8) != 0;
    o.Edit2 = QStringLiteral("2");
    return o;
}

// Makes the client database at plik from the input and runs the three
// imports on it, each in place of the model before.
inline void ImportyWendaxFuzz(const QString& plik, const uint8_t* dane, std::size_t rozmiar)
{
    static const std::vector<TTabelaFuzz> schemat = SchematWendaxFuzz();
    if (!BazaZBajtowFuzz(plik, schemat, dane, rozmiar))
        return;
    const TOpcjeWendax o = OpcjeWendaxFuzz(rozmiar ? dane[rozmiar - 1] : 0);
    try {
        const auto baza = OtworzSesjeBazy(plik);
        PobierzDane_DB_Wendax(*baza, o, plik);
        PobierzDane_DB_Wendax_prez(*baza, o, plik);
        PobierzDane_DB_Wendax_proj2(*baza, o, plik);
    } catch (const EBazaDanych&) {
    }
}
