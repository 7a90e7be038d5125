// A table in memory as ";"-separated UTF-8 text: a heading line of field
// names, then one line per record. A field holding ";", a quote or a line
// break is quoted (a quote inside doubled); dates read and write as
// "yyyy-MM-dd"; a null is an empty field. The reader takes whatever the
// writer writes, and lines ending in CR LF or LF alike.
#pragma once
#include <QByteArray>
#include <QString>

class TTabelaPamieci;

// The whole table, lines ending in CR LF.
QByteArray CsvZTabeli(const TTabelaPamieci& tabela);

// Fills the emptied table from the text; the heading names fields of the
// table (letter case ignored, in any order, not necessarily all of them).
// On any fault (no heading, a column the table lacks, a line with too few
// or too many fields, a value not of its field's kind, an unterminated
// quote, a NUL byte, text that is not UTF-8) the table is left empty, blad
// says what and where, and false is returned.
bool TabelaZCsv(const QByteArray& dane, TTabelaPamieci& tabela, QString& blad);
