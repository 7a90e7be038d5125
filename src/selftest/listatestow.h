// Which of the built-in tests a run takes, the switches that start a run
// from the command line, the result folder of a run and the fields of the
// report lines the runner and the tests read.
#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

constexpr int kLiczbaTestow = 11;

// The name of test nr (1..11); empty for any other number.
QString NazwaTestu(int nr);

// The numbers a list text selects, ascending, each once: "", "all" and
// "wszystko" take every test; otherwise items split at commas, each a number
// or a range "a-b" (a missing or non-numeric end counts 0); numbers outside
// 1..11 and ranges ending below their start select nothing.
QList<int> ParseTestList(const QString& lista);

struct TPrzelacznikiTestow {
    bool Testy = false;   // "/testy" or "/testy=<list>" was given
    QString Lista;        // the list of the last such switch, its case kept
    bool Zamknij = false; // "/zamknij" was given
};
// The switches among the arguments (without the program's own name), in any
// letter case; other arguments are left alone.
TPrzelacznikiTestow ReadTestSwitches(const QStringList& argumenty);

// The model's part of a result folder's name: the file name without its
// extension, every character but "-", digits, ASCII letters and "_" made
// "_", "bez_nazwy" when nothing is left, at most 40 characters.
QString TestFolderPart(const QString& nazwaBazyZeSciezka);
// base + "/ZoRV/Raporty/testy_" + yyyymmdd_hhnnss + "_" + model part + "/".
QString TestResultFolder(const QString& baza, const QDateTime& czas, const QString& nazwaBazyZeSciezka);

// A field of a report text: the text after ";" + name + "=" up to the next
// ";" or the end; empty when absent.
QString PoleRaportu(const QString& tekst, const QString& nazwa);
// The first line that begins with the prefix; empty when none.
QString LiniaZPrefiksem(const QString& tekst, const QString& prefiks);
// The lines of a text split at CR LF, LF or CR; a closing line break makes
// no empty last line.
QStringList LinieTekstu(const QString& tekst);
// An integer as the reports write it; the default for anything else.
int CalkowitaDef(const QString& tekst, int domyslna);

// The exit code of an unattended run: the summary's "bledy", 1 when it is
// missing or no number (a folder error, for one).
int KodWyjscia(const QString& podsumowanie);
