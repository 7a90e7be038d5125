// The build record of a schedule: one line per step of its scheduling run.
// A search places thousands of fields whose lines nobody reads, so the line
// of a field insertion, and that of an order or a process placed, keeps only
// the facts its text is made of (the field's OpisFull, or the order's or
// process's Opis, as it stood when the line was written) and is formatted
// when the record is read. Reading gives the same lines a record of ready
// texts gave.
//
// A record that is kept but seldom read (that of a schedule in a search's
// ranked list) can be packed: its facts are then held compressed in one
// block, and unpacked as they were when the record is next read or
// written.
#pragma once
#include <QByteArray>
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
    TZapisUkladania() = default;
    TZapisUkladania(const TZapisUkladania&) = default;
    TZapisUkladania(TZapisUkladania&&) = default;
    TZapisUkladania& operator=(const TZapisUkladania&) = default;
    TZapisUkladania& operator=(TZapisUkladania&&) = default;
    // The room of the facts, emptied, waits for the next record.
    ~TZapisUkladania();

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
    // Holds the facts compressed until the next read or write; a record
    // that has already formatted its lines lets them go.
    void Spakuj();
    bool Spakowany() const { return !spakowane_.isEmpty(); }

    // The lines, formatted on the first read after a change.
    const QStringList& Teksty() const;
    operator const QStringList&() const { return Teksty(); }

    qsizetype size() const { return Spakowany() ? wpisowSpakowanych_ : static_cast<qsizetype>(f_.wpisy.size()); }
    bool isEmpty() const { return size() == 0; }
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
    friend struct TPakowanieZapisu;

    enum class TRodzaj : uint8_t { Tekst, Pole, Zlecenie, Proces };
    // A ready text, or the start of a line whose facts are the fakty-th of
    // their kind.
    struct TWpis {
        TWpis() = default;
        // Made where the record keeps it.
        TWpis(const QString& t, TRodzaj r, int32_t f) : tekst(t), rodzaj(r), fakty(f) {}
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

    struct TFakty {
        std::vector<TWpis> wpisy;
        // What the lines of fields, orders and processes are made of.
        std::vector<TPole> pola;
        std::vector<TUzupelnienie> uzupelnienia;
        std::vector<TTermin> terminy;
        std::vector<TFaktyOpisuHZlecenia> zlecenia;
        std::vector<TFaktyOpisuHProcesu> procesy;
    };

    // Room for a line of every field, order and process of wh, taken over
    // from a record dropped before where one left its room.
    void Rezerwuj(const THarm_RS& wh);
    QString Tekst(const TWpis& wpis) const;
    QString OpisPola(const TPole& pole) const;
    QString OpisUzupelnien(const TPole& pole) const;
    // The facts as they were packed, the packed block let go.
    void Rozpakuj() const;
    // The facts, unpacked first when packed.
    TFakty& Fakty()
    {
        // Asked at every line written: the call only when there is work.
        if (Spakowany())
            Rozpakuj();
        return f_;
    }

    // Unpacked by readers, hence mutable.
    mutable TFakty f_;
    mutable QByteArray spakowane_;
    qsizetype wpisowSpakowanych_ = 0;
    mutable QStringList teksty_;
    mutable bool aktualne_ = true;
};
