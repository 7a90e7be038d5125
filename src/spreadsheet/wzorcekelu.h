// The process templates of the processes-by-workstations sheet ("Kelu xls"
// and "UV"): workstations from the headers of columns F onward, the
// planning workstation "!sP", and a process per marked row whose times of
// day in columns F to AE become operations, by the family of its symbol.
// The order workbooks copy these processes.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

class TStanowisko;
class TStringGrid;
struct TStanArkuszyKlienta;

// "2. Utwórz wzorce procesów": a new model from SG. Time cells whose column
// header names no workstation add nothing; they are listed once in the
// report window at the end. Always false.
bool TworzenieStrukturZExcela_Kelu(TStanArkuszyKlienta& stan, const TStringGrid& SG);

// The process of row `wiersz`; kolumnaZa is the column after the last
// header read, whose (empty) header names a placeholder operation.
// Resumability of its operations from "Operacje podzielne". Time cells
// without a workstation are appended to `bezStanowiska` as
// "wiersz r, kolumna c, nagłówek h".
void TworzenieProcesuZWiersza_Kelu(const TStringGrid& SG, int32_t kolumnaZa, int32_t wiersz, TStanowisko* wsPlan,
                                   bool podzielne, QStringList& bezStanowiska);
