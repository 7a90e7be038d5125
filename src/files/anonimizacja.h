// Names out of the texts of an anonymised problem report: the dictionary
// of the anonymised model file turned into replacement pairs, the texts
// passed through them, and the dictionary file that stays with the user.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct TParaPseudonimu {
    QString Pseudonim;
    QString Oryginal;
};
using TParyPseudonimow = std::vector<TParaPseudonimu>;

// "pseudonym TAB replaced text" lines as pairs, longest replaced text first
// (the list order kept among equal lengths), so a full name is replaced
// before the first name inside it. Lines without a TAB and replaced texts
// under 3 characters are dropped: such short texts occur everywhere.
TParyPseudonimow ParsePseudonymDictionary(const QStringList& slownik);

// Every occurrence of each replaced text (letter case counts) by its
// pseudonym, in the pairs' order; then the open model's full file name and
// its name without folder, letter case ignored, by "<model>" and the
// extension.
QString AnonymiseText(const QString& tekst, const TParyPseudonimow& pary);
// "<model>" and the extension of the open model's file; empty text when no
// model file is known.
QString AnonymousModelName();

// The package's name without its extension, "_slownik.txt" appended.
QString DictionaryFileName(const QString& plikPakietu);
// The dictionary file: two "#" lines naming the package, then the lines;
// UTF-8 with byte-order mark, CR LF line ends.
QByteArray DictionaryFileText(const QString& plikPakietu, const QStringList& slownik);
// Writes it beside the package; false with the reason in blad.
bool WriteDictionaryFile(const QString& plikPakietu, const QStringList& slownik, QString* blad = nullptr);
