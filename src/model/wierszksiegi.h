// The ledger row: the 18 columns in which a resource's blocks are shown in
// grids (columns 0-17) and written to worksheets (columns 1-18), and the
// nine texts of a rating detail row. Grids and worksheets differ only in the
// formats of the value and of the time stamp as a number.
#pragma once
#include <QString>
#include <QStringList>

class ZASOB;
class TBC_Block;
class TStringGrid;

// Grid columns of the ledger row (worksheet column = grid column + 1).
enum KolumnaKsiegi : int {
    kkBlockId,
    kkTimestamp,
    kkZasob,
    kkTyp,
    kkPoczatekInt,
    kkPoczatekData,
    kkPoczatekCzas,
    kkKoniecInt,
    kkKoniecData,
    kkKoniecCzas,
    kkKompetencja,
    kkWartosc,
    kkOwner,
    kkInfo,
    kkHash,
    kkTimestampDouble,
    kkReferenceBlock,
    kkBlockTypeInt,
    kkLiczbaKolumn
};

enum class TCelWiersza { Siatka, Arkusz };

// "Block ID", "Timestamp", "Resoruce", ... "BlockTypeInt".
const QStringList& BC_NaglowkiKsiegi();
// Empties every cell of the grid, 18 columns, the headings in row 0: the
// register import and the ledger's grid view share the layout.
void BC_SGOpisKolumn(TStringGrid& sg);

// The block's row of the resource's ledger, kkLiczbaKolumn texts.
QStringList BC_WierszKsiegi(const ZASOB& zasob, const TBC_Block& wbc, TCelWiersza cel);

// A rating value in the pattern; empty for a negative value (no rating).
QString BC_TekstWartosci(float Value, const QString& wzorzec);

// Block_Id, time stamp, owner, start, end, length, value ("0.##"), μ(end)
// and θ_b of the block's own competence over the ledger range ("0.####").
QStringList BC_WierszOcenySzczegolowej(const ZASOB& zasob, const TBC_Block& wbc);
