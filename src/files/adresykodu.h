// Where an address of the running program lies: the executable sections of
// the program file, the loaded module that holds an address, and the texts
// the stack records are written with.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

struct TSekcjaKodu {
    int Nr = 0;         // position in the program file's section table
    QString Nazwa;      // at most 8 characters
    uintptr_t Od = 0;   // first address
    uintptr_t Koniec = 0; // first address after it
};

struct TKodProgramu {
    QString Plik;       // the program file's full name
    uintptr_t Baza = 0; // where the program is loaded
    std::vector<TSekcjaKodu> Sekcje;
    uintptr_t Od = 0;   // lowest section start
    uintptr_t Koniec = 0; // highest section end; empty range: no sections known
    bool Pusty() const { return Od >= Koniec; }
};

// Reads the executable sections from the section table of the file that
// holds the program's code (the executable, or the library a build links the
// code into); any failure gives an empty code range.
TKodProgramu EnumerateCodeSections();
// The result of the last EnumerateCodeSections kept for the texts below.
const TKodProgramu& KodProgramu();
void UstawKodProgramu(TKodProgramu kod);

// "$" and 16 upper-case hexadecimal digits.
QString HexAddressText(uint64_t value);
// Module file name without folder, "+", the offset from its base; "?" when
// no loaded module holds the address.
QString ModuleOffsetText(uintptr_t address);
// The address, its module and offset, for the program's own code also the
// section and offset ("map 0012:000001A0"), and the function's name where
// the program exports it.
QString AddressText(uintptr_t address);
// "nnnn:xxxxxxxx" for an address in one of the program's code sections,
// empty otherwise.
QString SectionOffsetText(uintptr_t address);
