// The work trace: the last 200 lines of what the program did, each stamped
// with the time of day, and the record of the last named operation. It is
// always on, costs one time formatting per line and never grows; the problem
// report packs both. One lock guards everything, because failure handling
// may read the trace from inside the traced work.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>

#include "platform/tdatetime.h"

struct TOperacjaSladu {
    QString Nazwa;
    TDateTime Start;
    TDateTime Koniec; // 0 while the operation runs
    int32_t RandSeedStart = 0;
    uint32_t Tik0 = 0;
    uint32_t CzasMs = 0; // end tick minus Tik0, wrapping; 0 while it runs
    bool Zakonczona = false;
    int32_t Licznik = 0; // operations started since start-up
};

// Start-up and shut-down of the trace: the lock and an empty ring with the
// operation counter at 0. Before start-up and after shut-down writing does
// nothing and reading gives the empty trace.
void UtworzSladPracy();
void ZwolnijSladPracy();

// Never raise: tracing must not disturb the traced work.
void AddTraceLine(const QString& text);
void TraceOperationStart(const QString& name);
void TraceOperationEnd(const QString& name);

// The ring, oldest line first, each line ended by CR LF.
QString TraceText();
// The operation record as one line of JSON.
QString LastOperationJson();

// The text as a JSON string: backslash, double quote and every control
// character escaped, so a name with a line break still gives valid JSON.
QString JsonQuote(const QString& text);
// The local "yyyy-mm-ddThh:nn:ss", fixed separators, no zone.
QString IsoLocalDateTime(TDateTime value);
// "null" for 0, otherwise the local "yyyy-mm-ddThh:nn:ss.zzz" in quotes.
QString JsonDateTimeOrNull(TDateTime value);

// The millisecond tick count the durations are measured with; tests put a
// clock of their own in its place (empty restores the system's).
void SetTraceTickSource(std::function<uint32_t()> source);
