// How the built-in tests judge what they read: the coverage guard's report,
// a writer's statistics line, a JSON file's syntax, a problem report's lines,
// names that leaked into an anonymised model, and the first line in which
// two listings differ.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

// The three verdicts of a test.
inline const QString kOK = QStringLiteral("OK");
inline const QString kUWAGA = QStringLiteral("UWAGA");
inline const QString kBLAD = QStringLiteral("BLAD");

struct TWerdykt {
    QString Werdykt;
    QString Opis;
};

// From the guard's "KONIEC;" line: "C=<C>, Z=<Z>" (-1 for a missing or
// non-numeric count); OK when both are 0, BLAD when C is not 0, else UWAGA.
TWerdykt GuardVerdict(const QString& raport);
// The line itself as the detail; OK exactly when ok=1 and bledy, poza,
// podwojne and bez_obslugi are all 0 (a missing field fails).
TWerdykt WriterVerdict(const QString& liniaStatystyki);
// All the bytes parse as one JSON value.
bool JsonSyntaxOk(const QByteArray& bajty);
bool JsonFileSyntaxOk(const QString& plik);
// A problem report writer's report without the parts left out of an
// anonymised report: BLAD when it says BLAD, else UWAGA when it says UWAGA,
// else OK.
QString ReportLinesVerdict(const QString& raport);

// The guard's "obiektow w modelu" count; -1 without that line.
int GuardObjectCount(const QString& raport);
// The sum of the guard's counts of the calendars' positive-efficiency
// period lists (a non-number counts 0).
int64_t EfficiencyListSum(const QString& raport);

// Clear texts of a pseudonym dictionary that stand in the anonymised JSON as
// whole strings more often than as a "$klasa" value.
struct TWyciek {
    int Liczba = 0;
    QString Przyklady; // the first three, each a blank and the text in quotes
};
TWyciek LeakSearch(const QString& json, const QStringList& slownik);

// "linia N: [a] / [b]" for the first line that differs (a missing line is
// "(brak)", each side cut to 160 characters); empty when none does.
QString FirstDifference(const QString& a, const QString& b);
