// What the line's workbook readers share: the workbook opened once, cells
// read as texts, times read as decimal numbers, and the common end. A fault
// met while reading (a file that cannot be read, a missing sheet, a sheet
// shorter than the rows it must hold, text where a number belongs) ends the
// reading with a message naming the file, sheet, row and reason; whatever
// the model got before that row stays in it, and the message says so.
#pragma once
#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class TArkuszPamieci;
class TProcesTech;
class TSkoroszyt;
class TStringGrid;
struct TStanTovMM;

// A reading stopped at a row (0: not at a row).
class EOdczytMM : public std::runtime_error {
public:
    EOdczytMM(int32_t wiersz, const QString& powod);
    int32_t Wiersz() const { return wiersz_; }
    QString Powod() const;

private:
    int32_t wiersz_;
};

class TOdczytSkoroszytuMM {
public:
    // Reads the whole workbook; EOdczytMM when it cannot be read or has no
    // sheet of that number.
    TOdczytSkoroszytuMM(const QString& plik, int32_t numerArkusza);
    ~TOdczytSkoroszytuMM();

    const TArkuszPamieci& Arkusz() const { return *arkusz_; }
    QString Tekst(int32_t wiersz, int32_t kolumna) const;
    // Minutes or seconds as a decimal number under the platform's
    // separator, rounded up; 0 for an empty cell. EOdczytMM for a text that
    // is not a number.
    int32_t CzasWGore(int32_t wiersz, int32_t kolumna, double mnoznik = 1.0) const;
    // The same, with nothing for a text that is not a number.
    std::optional<int32_t> CzasWGoreLubNic(int32_t wiersz, int32_t kolumna, double mnoznik = 1.0) const;
    // EOdczytMM when the sheet ends above that row.
    void WymagajWiersza(int32_t wiersz) const;

private:
    std::unique_ptr<TSkoroszyt> skoroszyt_;
    const TArkuszPamieci* arkusz_ = nullptr;
};

// Runs a reading of plik (sheet numerArkusza) into SG and ends it: the
// ledger's range start kept within its end, the grid's columns fitted, then
// "koniec wczytywania " + the file, or on a fault the failure message in its
// place.
void CzytajSkoroszytMM(const TStanTovMM& okno, TStringGrid& SG, const QString& plik, int32_t numerArkusza,
                       const std::function<void(const TOdczytSkoroszytuMM&)>& czytanie);

// Every cell emptied, headers included; the sizes stay.
void WyczyscSiatkeMM(TStringGrid& SG);

// Rows done of all, as a percentage to the window's gauge (none for no
// rows), then pending events run.
void PostepMM(const TStanTovMM& okno, int32_t zrobione, int32_t wszystkie);

// The programme's processes by symbol as they stand when made: a reader
// looks up a symbol per row, and a scan over a programme that grows by a
// few processes per row would make the reading quadratic. The first process
// of a symbol is found, as the programme's own look-up finds it.
class TIndeksProcesowMM {
public:
    TIndeksProcesowMM();
    // nullptr when none, after the programme's look-up message.
    TProcesTech* ProcesBySymbol(const QString& Symbol) const;

private:
    QHash<QString, TProcesTech*> procesy_;
};
