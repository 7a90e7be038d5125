// The diagnostics a problem report carries beside the model: where the
// failure was raised, the work trace, the last operation, the run log and
// the picture of the main window, each as the bytes of its package entry,
// and the name under which a report is saved.
#pragma once
#include <QByteArray>
#include <QString>
#include <exception>
#include <vector>

#include "files/anonimizacja.h"

// One diagnostics entry as the package writer adds it: Dodany false leaves
// the entry out of the package; Ok and Opis go to the contents list.
struct TWpisDiagnostyki {
    QString Plik;
    QByteArray Dane;
    bool Dodany = false;
    bool Ok = false;
    QString Opis;
};

// The entries "diagnostyka/wyjatek.txt", "slad.txt", "operacja.json",
// "log.txt" (only when there is a log) and "zrzut.png", in that order. Each
// is composed under its own failure handler: a failing one is recorded with
// the exception's class and message and the others still come. An
// anonymised report passes the texts through the pairs and carries no
// picture and no scheduling trace.
std::vector<TWpisDiagnostyki> DiagnosticEntries(const std::exception* wyjatek, bool anonimowy,
                                                const TParyPseudonimow& pary);

// The operation record: the last operation, the generator's seed now and,
// with the central object, the stage and the stop flag, as one JSON line.
QString LastOperationReportJson();

// The run log text ("==== os.Log ====" and its lines; in a full report the
// scheduling trace list after it); empty without a central object or when
// both are empty.
QString RunLogText(bool zTslG);
// The run log entry. An anonymised log is passed through the pairs only
// while its length times (pairs + 1) stays within kLimitZamianyLogu;
// a longer one is left out and recorded as failed.
constexpr qint64 kLimitZamianyLogu = 200'000'000;
TWpisDiagnostyki RunLogEntry(bool anonimowy, const TParyPseudonimow& pary);

// Documents (the program folder when there is none) + "/ZoRV/Raporty/" +
// "awaria_" or "raport_" + the local "yyyymmdd_hhnnss" + "_anonim" for an
// anonymised report + ".zorv".
QString ReportFileName(bool zWyjatkiem, bool anonimowy);

// The picture of the main window as PNG bytes, kept while a report window
// is open; empty when none could be taken. The windows fill it.
void UstawZrzutOkna(QByteArray png);
const QByteArray& ZrzutOkna();
void ZwolnijZrzutOkna();
