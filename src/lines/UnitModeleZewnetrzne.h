// The assembly-line handler: the line's takt and sequence length, the
// creation of a line model in one of its versions, the links of tables to
// their transport sections and the template transport processes of
// hangers, AGVs and cranes. One instance for the whole run, kept by the
// central object (ObslugaMM()); emptying the model leaves it as it is.
#pragma once
#include <QString>
#include <cstdint>

#include "lines/stantovmm.h"

class TArkuszPamieci;
class THarm_RS;
class TStringGrid;
struct TFileDialogRequest;

class TTovMM_Obsluga {
public:
    TTovMM_Obsluga() = default;

    // The last workbook chosen for reading.
    QString plikDanych;
    // Model time units of one line step.
    int32_t Takt = 240;
    int32_t LiczbaWierszySekwencja = 134;
    // What the tab "Tov MM" of the external-data window shows.
    TStanTovMM Okno;

    // A new line model of version 1 to 4 in place of the open one; any
    // other version leaves the emptied skeleton (calendar and expert).
    void UtworzSystem_MM(int32_t WersjaSystemu);
    // The resources of versions 1, 2, 3, 4 and 0 added to the production
    // system; Opcja has no effect.
    void UtworzStanowiskaIZasobyDodatkowe_V2(int32_t Opcja);
    void UtworzStanowiskaIZasobyDodatkowe_Zozezovu(int32_t Opcja);
    void UtworzStanowiskaIZasobyDodatkowe_ZIR25(int32_t Opcja);
    void UtworzStanowiskaIZasobyDodatkowe_ZIR25_V2(int32_t Opcja);
    void UtworzStanowiskaIZasobyDodatkowe(int32_t Opcja);

    // Table i with transport section i (positions i and i + 8, i = 0..5),
    // both ways, and the linked-resource option on. A model without those
    // positions or without a competence group is reported and left as it is.
    void PowiazanieZasobow();

    // The template transport processes read from the loop-time grid, by
    // the kind of loop reader that calls them.
    void UtworzProcesyWzorcoweTransportuZawieszek_Zwrotnice(const TStringGrid& SG);        // 3
    void UtworzProcesyWzorcoweTransportuZawieszek_Luki_V3(const TStringGrid& SG);          // 6
    void UtworzProcesyWzorcoweTransportuZawieszek_Luki_V3_Zozezovu(const TStringGrid& SG); // 11
    void UtworzProcesyWzorcoweTransportuZawieszek_Luki_V3_ZIR2025(const TStringGrid& SG);  // 12
    void UtworzProcesyWzorcoweTransportuZawieszek_Luki_V3_ZIR2025v2(const TStringGrid& SG); // 15
    void UtworzProcesyWzorcoweTransportuZawieszek_Suwnice_V5(const TStringGrid& SG);       // 7
    // The six table processes "PrS1" to "PrS6" built from the crane
    // templates "PrP1S" and "PrSP1"; 24 new processes.
    void TworzenieStrukturProcesow_Suwnice_V5();

    // Asks for a workbook through the external-data window's open dialog
    // (filter 4; the choice stays in it) and hands its full path, kept in
    // plikDanych, to the reader of the kind with that reader's grid. The
    // window's caption becomes "Excel: " first. A cancelled dialog, or a
    // kind no reader has, reads nothing.
    void OdczytDanychXLS(int32_t TypZbioruDanych, TFileDialogRequest& OpenDialog1);

    // The assembly-time readers, by kind: vehicle types from sheet 1, row 2
    // on, into the grid, each building its assembly process. Kind 1 first
    // removes the programme's processes, each after the user's OK.
    void PobierzDane_CzasyMontazu(TStringGrid& SG, const QString& plik);                               // 1
    void PobierzDane_CzasyMontazu_iTworzenieStrukturProcesow(TStringGrid& SG, const QString& plik);     // 4
    void PobierzDane_CzasyMontazu_iTworzenieStrukturProcesow_Suwnice_V3(TStringGrid& SG, const QString& plik); // 8
    void PobierzDane_CzasyMontazu_iTworzenieStrukturProcesow_ZIR25(TStringGrid& SG, const QString& plik); // 13

    // The loop-time readers, by kind: phases from sheet 1, row 23 on, into
    // the grid, then the links and templates of that loop.
    void PobierzDane_CzasyPetliTransportowej_Zwrotnice(TStringGrid& SG, const QString& plik);        // 3
    void PobierzDane_CzasyPetliTransportowej_Luki(TStringGrid& SG, const QString& plik);             // 6
    void PobierzDane_CzasyPetliTransportowej_Suwnice(TStringGrid& SG, const QString& plik);          // 7
    void PobierzDane_CzasyPetliTransportowej_Luki_Zozezovu(TStringGrid& SG, const QString& plik);    // 11
    void PobierzDane_CzasyPetliTransportowej_Luki_ZIR25(TStringGrid& SG, const QString& plik);       // 12
    void PobierzDane_CzasyPetliTransportowej_Luki_ZIR25v2(TStringGrid& SG, const QString& plik);     // 15

    // The sequence readers: vehicles from sheet 2, row 2 on, the first
    // LiczbaWierszySekwencja of them, into the grid; each row with an order
    // identifier (column 2) becomes an order named by column 1, due at
    // 50000, scheduled backward. The plain reader puts it on the process
    // prefiks + type (the first process when there is none); the crane
    // line's reader on copies of its own, taking the tables 6, 2, 5, 3, 4,
    // 1 in turn. opcja has no effect.
    void PobierzDane_Sekwencja(TStringGrid& SG, const QString& plik, const QString& prefiks, int32_t opcja); // 2, 5
    void PobierzDane_Sekwencja_Suwnice_V5(TStringGrid& SG, const QString& plik, const QString& prefiks,
                                          int32_t opcja); // 9
    // The gap loops: tables 6, 5, ... 1 with "WPS" + t + "-L"; machines 10,
    // 9, ... 1 with "wPM" + t + "-L", due 90000; one machine "wPM-L", the
    // assembly copy keeping all its variants, due 90000.
    void PobierzDane_Sekwencja_Luki_V2(TStringGrid& SG, const QString& plik, const QString& prefiks,
                                       int32_t opcja); // 10
    void PobierzDane_Sekwencja_Luki_ZIR25(TStringGrid& SG, const QString& plik, const QString& prefiks,
                                          int32_t opcja); // 14
    void PobierzDane_Sekwencja_Luki_ZIR25v2(TStringGrid& SG, const QString& plik, const QString& prefiks,
                                            int32_t opcja); // 16
    // Sheet 1: the count M in C1, then rows 1 to M + 1 (none for M = 0),
    // each whose column 2 names a process "G" + that text making an order
    // on it.
    void PobierzDane_Niezalezna_Sekwencja_Zlecen_wg_Procesow(TStringGrid& SG, const QString& plik); // 100

    // "Obciążenie stanowisk": per scheduled order the table its first
    // field lies on, as the 1-based position in the production system's
    // workstation list. zPrzerwami has no effect.
    void SekwencjeZHarmonogramuDoXLS_wgStanowisk(const THarm_RS& wh, bool zPrzerwami);
    // "Cykl": the operations of the programme's first order with their
    // codes, names, resources and unit times.
    void OpisCykluDoXLS_wgOperacji();
    void OpisCyklu_ko_DoArkuszaXLS(TArkuszPamieci& xmlSheet);

    // Edit texts as the edits' change handlers take them.
    void UstawTakt(const QString& tekst);
    void UstawLiczbeWierszySekwencji(const QString& tekst);
};

// The one handler, made on first use and kept by the central object.
TTovMM_Obsluga& ObslugaMM();
