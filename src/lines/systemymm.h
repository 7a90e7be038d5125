// The line versions as data: rows of workstations, then competence groups
// with their workers, created in row order through the production model's
// adders. Later readers find these resources by workcenter, identifier or
// list position, so every text below is a contract.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

// A row of objects numbered Od..Do; "#" in a text stands for the number.
// Do of kZmiennaLiczba takes the count given to the builder.
struct TWierszStanowiskMM {
    QString Id;
    QString Nazwa;
    QString Kod;
    QString Workcenter;
    int32_t Od = 1;
    int32_t Do = 1;
    int32_t Pojemnosc = 1;
};

struct TGrupaMM {
    QString Id;
    QString Nazwa;
    // Workers "#"-numbered 1..LiczbaPracownikow.
    QString IdPracownika;
    QString NazwaPracownika;
    QString KodPracownika;
    int32_t LiczbaPracownikow = 1;
};

struct TWersjaSystemuMM {
    std::vector<TWierszStanowiskMM> Stanowiska;
    std::vector<TGrupaMM> Grupy;
};

inline constexpr int32_t kZmiennaLiczba = -1;

// Versions 0 to 4 of the line.
const TWersjaSystemuMM& WersjaSystemuMM(int32_t wersja);

// Adds the version's resources to the open production system, on its first
// calendar; LiczbaMaszyn stands for kZmiennaLiczba (0 or less: no row).
void DodajZasobyWersjiMM(const TWersjaSystemuMM& w, int32_t LiczbaMaszyn);
