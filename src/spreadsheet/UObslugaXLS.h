// The template reader: every sheet of a filled import template whose cell
// A1 holds a known tag is read into its staging table, rows marked "tak"
// in the column "Wczytywana" only; the relations are then checked. It
// reports into a TStanOdczytuXLS and lets events run at each step.
//
// Cells reach the tables as their texts (komorkaarkusza.h); an integer
// column takes its default when the text is not a whole number, so a
// fraction or a date gives the default.
#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "platform/komorkaarkusza.h"

class TDataModule1;
class TSkoroszyt;
class TArkuszPamieci;
class TStringGrid;
class TTabelaPamieci;
struct TStanOdczytuXLS;
struct TStanWskaznika;

class TObslugaXLS {
public:
    TObslugaXLS(TDataModule1& modul, TStanOdczytuXLS& stan);
    ~TObslugaXLS();
    TObslugaXLS(const TObslugaXLS&) = delete;
    TObslugaXLS& operator=(const TObslugaXLS&) = delete;

    // Opens FPlikDanych; nothing when a workbook is open. ESkoroszyt when
    // it cannot be read.
    void Connect();
    // Closes the workbook; nothing when none is open.
    void Disconnect();
    // Reads every sheet of FPlikDanych; false when the file is not there.
    // The grid and the flag are accepted and not used; the label, when
    // given, shows the file's name or that it is missing. A workbook that
    // cannot be read raises its exception after the workbook is closed.
    bool WczytajWszystkieArkusze(TStringGrid* AGrid, QString* ALabel, bool APokazujWizualnie);
    // The column from 1 whose first-row text equals Header, letter case
    // ignored, the leftmost of equal ones; -1 when none does.
    int FindColumn(const QString& Header) const;

    void ImportujZasoby(TTabelaPamieci* AMemTable, TStanWskaznika* AGauge);
    void ImportujGrupyP(TTabelaPamieci* AMemTable, TStanWskaznika* AGauge);
    void ImportujPracownikow(TTabelaPamieci* AMemTable, TStanWskaznika* AGauge);
    void ImportujOperacje(TTabelaPamieci* AMemTable, TStanWskaznika* AGauge);
    void ImportujRelacje(TTabelaPamieci* AMemTable, TStanWskaznika* AGauge);
    void ImportujZlecenia(TTabelaPamieci* AMemTable, TStanWskaznika* AGauge);

    QString FPlikDanych;

private:
    struct TKolumnyImportu;
    void Importuj(TTabelaPamieci* tabela, TStanWskaznika* wskaznik, const TKolumnyImportu& kolumny);
    void UstawEtykiete(const QString& tekst);

    TDataModule1& FModul;
    TStanOdczytuXLS& FStan;
    std::unique_ptr<TSkoroszyt> FWorkbook;
    TArkuszPamieci* FWorksheet = nullptr;
    bool FConnected = false;
    // The current sheet from A1 to its last used cell, [row - 1][column - 1].
    std::vector<std::vector<TKomorkaArkusza>> DataMatrix;
};

// The read of the button "1. Wczytaj XLS": asks for the file through the
// window's open dialog, empties the staging tables and reads the template
// into them; O_S.bXLSWczytanyOK tells whether the read went through. A
// cancelled dialog changes nothing; a workbook that cannot be read shows
// its message and leaves every table empty.
void WczytajXLS(TStanOdczytuXLS& stan, TDataModule1& modul);
