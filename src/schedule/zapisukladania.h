// The build record of a schedule: one line per step of its scheduling run.
// A search places thousands of fields whose lines nobody reads, so the line
// of a field insertion, and that of an order or a process placed, keeps only
// the facts its text is made of (the field's OpisFull, or the order's or
// process's Opis, as it stood when the line was written) and is formatted
// when the record is read. Reading gives the same lines a record of ready
// texts gave.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "model/ttermin.h"
#include "schedule/faktyopisow.h"
#include "schedule/opisyhpol.h"
#include "schedule/tuzupelnieniehpola.h"

class THarm_RS;
class THPole;
class THProces;
class THZlecenie;

class TZapisUkladania {
public:
    void append(const QString& linia);
    TZapisUkladania& operator<<(const QString& linia)
    {
        append(linia);
        return *this;
    }
    // The line poczatek + " - whpo: " + OpisFull(whpo), with whpo as it is
    // now.
    void DopiszHPole(const QString& poczatek, const THPole& whpo);
    // The line poczatek + Opis(whz), with whz as it is now.
    void DopiszHZlecenie(const QString& poczatek, const THZlecenie& whz);
    // The line poczatek + Opis(whp), with whp as it is now.
    void DopiszHProces(const QString& poczatek, const THProces& whp);
    void clear();

    // The lines, formatted on the first read after a change.
    const QStringList& Teksty() const;
    operator const QStringList&() const { return Teksty(); }

    qsizetype size() const { return static_cast<qsizetype>(wpisy_.size()); }
    bool isEmpty() const { return wpisy_.empty(); }
    QStringList::const_iterator begin() const { return Teksty().cbegin(); }
    QStringList::const_iterator end() const { return Teksty().cend(); }
    const QString& first() const { return Teksty().first(); }
    const QString& last() const { return Teksty().last(); }
    const QString& operator[](qsizetype i) const { return Teksty()[i]; }
    bool contains(const QString& linia) const { return Teksty().contains(linia); }
    qsizetype count(const QString& linia) const { return Teksty().count(linia); }
    QStringList mid(qsizetype od, qsizetype ile = -1) const { return Teksty().mid(od, ile); }
    QString join(const QString& separator) const { return Teksty().join(separator); }

    friend bool operator==(const TZapisUkladania& a, const QStringList& b) { return a.Teksty() == b; }

private:
    enum class TRodzaj : uint8_t { Tekst, Pole, Zlecenie, Proces };
    // A ready text, or the start of a line whose facts are the fakty-th of
    // their kind.
    struct TWpis {
        QString tekst;
        TRodzaj rodzaj = TRodzaj::Tekst;
        int32_t fakty = -1;
    };
    // A field's facts; its complements are uzupelnienia_[odUzupelnienia,
    // doUzupelnienia).
    struct TPole {
        TFaktyOpisuFull fakty;
        std::size_t odUzupelnienia = 0;
        std::size_t doUzupelnienia = 0;
    };
    // A complement's facts; its slots are terminy_[odTerminu, doTerminu).
    struct TUzupelnienie {
        TFaktyOpisuUzupelnienia fakty;
        std::size_t odTerminu = 0;
        std::size_t doTerminu = 0;
    };

    // Room for a line of every field, order and process of wh.
    void Rezerwuj(const THarm_RS& wh);
    QString Tekst(const TWpis& wpis) const;
    QString OpisUzupelnien(const TPole& pole) const;

    std::vector<TWpis> wpisy_;
    std::vector<TPole> pola_;
    std::vector<TUzupelnienie> uzupelnienia_;
    std::vector<TTermin> terminy_;
    std::vector<TFaktyOpisuHZlecenia> zlecenia_;
    std::vector<TFaktyOpisuHProcesu> procesy_;
    mutable QStringList teksty_;
    mutable bool aktualne_ = true;
};
