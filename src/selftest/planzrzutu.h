// The planning of one documentation picture that needs no window: its
// stage, its condition, its size, its steps split into kind and argument,
// and the lines of "log.txt".
#pragma once
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

struct TPozycja;

// True for the stages the run takes ("1" and "2"); else the reason the
// entry is skipped.
bool EtapAutomatu(const QString& etap, QString& powod);

struct TWarunekPozycji {
    QString Warunek; // "model", "harm" or anything else (lower-cased)
    QString Model;   // fragment of the model file name, empty for any
};
// The condition split at its first "@"; without "@" the list's model.
TWarunekPozycji CzytajWarunek(const QString& warunek, const QString& modelListy);
// False with the reason of the skip when the open model (its file name and
// whether it has orders) does not meet the condition.
bool WarunekSpelniony(const TWarunekPozycji& w, const QString& plikModelu, bool saZlecenia, QString& powod);

// The entry's picture size: the list's, 0 x 0 for "naturalny", or the
// entry's "width x height" (each the list's where not a number).
QSize RozmiarPozycji(const QString& rozmiar, QSize listy);

struct TKrok {
    QString Rodzaj;   // lower-cased
    QString Argument; // trimmed
    QString Forma;    // before the argument's first "."
    QString Skladnik; // after it; empty without "."
};
// The steps of Otworz, split at "+" and trimmed.
QStringList KrokiPozycji(const QString& otworz);
// A step "kind:argument"; false with the error detail when it has no ":".
bool CzytajKrok(const QString& tekst, TKrok& krok, QString& blad);
// The kinds of step that only the last step may have ("menu", "popup",
// "os", "rozwin", "wykres"); the error text of one that is not last.
bool KrokTylkoOstatni(const QString& rodzaj);
QString BladKrokuNieOstatniego(const QString& rodzaj, const QString& otworz);
// The window number of "forma:n" (1..16), 0 for anything else.
int NumerFormy(const QString& argument);

// "wybierz": component "combo=index"; false without "=". An index that is
// not a number counts as 0.
bool CzytajWybor(const QString& skladnik, QString& lista, int& indeks);

// The lines of "log.txt".
QString LiniaNaglowkaZrzutow(const QString& start, const QString& lista, const QString& model,
                             const QString& modelListy, QSize rozmiar, const QString& filtr);
QString LiniaZrzutu(const QString& plik, const QString& werdykt, const QString& opis);
QString LiniaPodsumowaniaZrzutow(int ok, int braki, int pominiete, int bledy, bool przerwane);
