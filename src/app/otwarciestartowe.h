// The model named on the command line: chosen among the arguments, read
// while the main window is created, and finished (its interface built and
// its windows arranged) on the first idle.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The path of a model named on the command line whose opening is still to
// be finished; empty otherwise.
extern QString PendingOpenPath;

// The first argument that is not a switch of the built-in tests ("/testy",
// "/testy=...", "/zamknij", in any case); empty when there is none. The
// arguments come without the program's own name.
QString ArgumentModelu(const QStringList& argumenty);

// The readers the start-up chooses between: a package, and the native pair.
struct TCzytnikiStartu {
    std::function<bool(const QString&)> Pakiet;
    std::function<bool(const QString&)> Para;
};

// Reads the model P (a package by its ending, else the native pair). Read,
// it becomes the open model ("RPX", named after the file) and its open is
// left pending; not read, nothing more happens (the reader has said why).
// Returns whether it was read.
bool OtworzModelZParametru(const QString& P, const TCzytnikiStartu& czytniki);

// Finishes the pending open once: the path is taken and cleared, the
// command-line mode ends and finish gets the path. Nothing when none is
// pending.
void DokonczOtwarcieZParametru(const std::function<void(const QString&)>& finish);
