// The list of documentation pictures: one entry per line naming the file to
// write, its stage, the steps that bring the wanted window into view, its
// tabs, its condition and its size; comments after "#", directives after
// "!" ("model" and "rozmiar"). Read here without any window, so the list
// and the entry's planning can be checked headless.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// One entry of the list.
struct TPozycja {
    QString Plik;
    QString Etap;
    QString Otworz;
    QString Zakladki;
    QString Warunek;
    QString Strony;
    QString Stary;
    QString Rozmiar;
    int Linia = 0;
};

struct TListaZrzutow {
    QList<TPozycja> Pozycje;
    QString Model;
    int Szer = 1280;
    int Wys = 800;
};

// The list from its text (trimmed lines; empty ones, comments, unknown
// directives and entries without a file are passed over).
TListaZrzutow ParseScreenshotList(const QString& tekst);
// The list from its file, read as UTF-8; false with the reason when the
// file cannot be read or holds no entry.
bool ReadScreenshotList(const QString& plik, TListaZrzutow& lista, QString& blad);

// The filter text split at commas, trimmed, without empty parts.
QStringList ParseScreenshotFilter(const QString& filtr);
// The entry is taken: no filter, or one of its fragments occurs in Plik.
bool FilterTakes(const QStringList& filtr, const QString& plik);
