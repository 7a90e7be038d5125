// The package writer: a model with its settings, a control copy in the
// native format and the manifest, as one ZIP file. The same writer serves
// the problem report, which adds its diagnostics parts. The package is
// written to the target name + ".tmp", flushed and moved over the target
// only when complete, so a failed save leaves an existing package as it was.
#pragma once
#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

#include "files/manifestzorv.h"

class TZipZapis;

// The package being written, as the report's parts see it.
class TZapisPakietu {
public:
    // The contents list is the caller's, so it outlives a failed write.
    TZapisPakietu(TZipZapis& zip, QList<TCzescRaportu>& zawartosc, const std::exception* wyjatek, bool anonimowy);

    const std::exception* Wyjatek() const { return FWyjatek; }
    bool Anonimowy() const { return FAnonimowy; }
    // Anonymised: the dictionary lines of the model file ("pseudonym TAB text").
    QStringList Slownik;
    // The exception's message as the manifest gives it; a report may
    // anonymise it.
    QString KomunikatWyjatku;

    // Adds an entry; a failure here fails the whole write.
    void Dodaj(const QString& nazwa, const QByteArray& dane);
    // Records a part in the contents list.
    void Zapisz(const QString& plik, bool ok, const QString& opis);
    // A part composed by `sklad` and added with ok and `opis`; a failure of
    // the composition is recorded for it and the part left out.
    void DodajCzesc(const QString& plik, const std::function<QByteArray()>& sklad, const QString& opis = QString());
    const QList<TCzescRaportu>& Zawartosc() const { return FZawartosc; }

private:
    TZipZapis& FZip;
    QList<TCzescRaportu>& FZawartosc;
    const std::exception* FWyjatek;
    bool FAnonimowy;
};

// What a report adds to the common writer: its diagnostics parts, written
// after the control copy, and what it writes once the package is in place
// (a failure there fails the write).
struct TCzesciRaportu {
    std::function<void(TZapisPakietu&)> Diagnostyka;
    std::function<void(TZapisPakietu&)> PoZapisie;
};

// The writers a package is made of. The program's by default; tests put a
// failing one in place of any of them.
struct TPisarzePakietu {
    std::function<bool(QIODevice&, QString&)> Model;
    std::function<bool(QIODevice&, QStringList*, QString&)> ModelAnonimowy;
    std::function<bool(QIODevice&, QString&)> Ustawienia;
    // The native pair under the given name; false, with the reason when one
    // is known, when it was not written.
    std::function<bool(const QString&, QString&)> KopiaKontrolna;
    // Called with the temporary name just before it is moved over the target.
    std::function<void(const QString&)> PrzedPrzeniesieniem;

    static TPisarzePakietu Program();
};
TPisarzePakietu& PisarzePakietu();

// "Class: message" of the exception being handled.
QString OpisBiezacegoBledu();

// The common writer: kind "model" (rodzajModel), else "raport-awarii" with
// an exception and "raport" without. True when the package is in place;
// `wynik` gets one line per part, and the line "raport; BLAD; ..." when the
// whole write failed.
bool WritePackage(const std::exception* wyjatek, bool rodzajModel, bool anonimowy, QString& wynik,
                  const QString& plik, const TCzesciRaportu& raport = {});
// A model package of the open model (full, no diagnostics); the work trace
// notes the save or its failure.
bool SaveModelPackage(const QString& plik, QString& wynik);
