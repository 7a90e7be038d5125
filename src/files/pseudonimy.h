// The pseudonyms of the anonymised model file: one dictionary for the whole
// file, so a text gets the same pseudonym in every field and class. A new
// pseudonym is the holding class's short name, "_" and the dictionary's size
// ("STAN_0003"); each one adds "pseudonym TAB source text" to the caller's
// list, with TAB, CR and LF of the source written as \t, \r and \n.
#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

class TPseudonimy {
public:
    // The list is the caller's and must outlive this dictionary.
    explicit TPseudonimy(QStringList& slownik) : FSlownik(slownik) {}

    // The pseudonym of `tekst` held by an object of class `klasa`; texts of
    // 0 or 1 characters stay as they are.
    QString Pseudonim(const QString& klasa, const QString& tekst);
    int Rozmiar() const { return static_cast<int>(FAnonim.size()); }

private:
    QHash<QString, QString> FAnonim;
    QStringList& FSlownik;
};
