// What the client's three database imports share: a client table read by
// its fixed column names, the steps before and after each import's own
// reading, the stages with their messages, and the progress counters that
// the external-data window's timer shows.
//
// A failed stage shows its message and ends the import there: the model
// stays as built and no package interface is built, so that later stages
// never work on what an earlier one left unfinished. Stop does the same,
// silently, where an import polls it.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/tdatetime.h"

class TSesjaBazy;

// Every row of a client table, only the columns named (found by name,
// letter case aside). A missing table or column throws EBazaDanych; a value
// that is not of the kind read throws EConvertError naming the table, the
// column and the row.
class TTabelaWendax {
public:
    TTabelaWendax(TSesjaBazy& baza, const QString& tabela, const QStringList& kolumny);

    int32_t Wierszy() const { return static_cast<int32_t>(wiersze_.size()); }
    // k indexes the columns as they were named.
    const QString& Tekst(int32_t w, int32_t k) const { return wiersze_[static_cast<std::size_t>(w)][k]; }
    int32_t Calkowita(int32_t w, int32_t k) const;
    // A number as the database writes it (a point) or as the regional
    // settings do.
    double Liczba(int32_t w, int32_t k) const;
    TDateTime DataCzas(int32_t w, int32_t k) const;

private:
    [[noreturn]] void ZlaWartosc(int32_t w, int32_t k, const char* rodzaj) const;

    QString tabela_;
    QStringList kolumny_;
    std::vector<QStringList> wiersze_;
};

// Thrown where an import polls Stop: ends the stage as a failure, without a
// message.
struct TPrzerwanieWendax {};

// Before the reading: the descriptions, the progress text "start " at 1
// of 10, time zero with the minute as the time unit and calendars on, the
// open model closed and a skeleton of one calendar (Stop cleared first, so
// a stopped run before cannot leave it empty).
void OtwarcieWendax(const QString& dlugi, const QString& krotki, TDateTime czasZero);
// One stage: its progress text, then etap. A failure shows komunikat (the
// cause on a second line; only the cause when komunikat is empty); Stop (TPrzerwanieWendax) shows nothing. True when
// the stage finished.
bool EtapWendax(const QString& postep, const QString& komunikat, const std::function<void()>& etap);
// The progress of a stage over n rows, nothing made yet, Stop cleared.
void PoczatekPetliWendax(int32_t n);
// Row poz of a stage reached: the counter moves and the queue is pumped.
// Returns whether Stop is set.
bool WierszWendax(int32_t poz);
// The order loop over n items: zlecenie(i) for i from 0, the progress
// moving; a failure becomes "Błąd przy tworzeniu zleceń, indeks:" + i with
// its cause. With stop, Stop ends it as TPrzerwanieWendax.
void PetlaZlecenWendax(int32_t n, bool stop, const std::function<void(int32_t)>& zlecenie);
// The end of an import whose stages went as zbudowany says: when they all
// finished, "Brak wpisów dla wybranych kryteriów" for a programme without
// processes where procesyWymagane, else ZamkniecieWendax. True when the
// interface was started.
bool KoniecWendax(bool zbudowany, bool procesyWymagane, const QString& plik);
// The time zero of the client's 2012 data: 2011-11-01 01:33:04.
TDateTime CzasZeroWendax2012();
// After the reading: the package "RPX" with its interface, the model named
// after plik and the data checks run. A failure shows "Błąd przy
// uruchamianiu interfejsu".
void ZamkniecieWendax(const QString& plik);
// minuty made whole (nearest, halves to even), at least minimum; huge
// values stop at the integer range.
int32_t CalkowiteMinutyWendax(double minuty, int32_t minimum);
// The first calendar of the skeleton, which every workstation takes.
class TKalendarz;
TKalendarz* KalendarzWendax();
