// A table held in memory: ordered typed fields and rows of values, what the
// spreadsheet import stages its sheets in before a model is built from them.
//
// Fields are texts of a given size, integers or dates; every value may be
// null (a new record is all nulls). A text longer than its field is cut to the
// field's size: the staged rows are only read back by the model builders,
// and cutting keeps a long cell from failing a whole import.
#pragma once
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

enum class TRodzajPolaTabeli { Tekst, Calkowita, Data };

struct TPoleTabeli {
    QString Nazwa;
    TRodzajPolaTabeli Rodzaj = TRodzajPolaTabeli::Tekst;
    // Characters of a text field; unused for integers.
    int Rozmiar = 0;
};

// A text field of that size, an integer field, a date field.
TPoleTabeli PoleTekstowe(const QString& nazwa, int rozmiar);
TPoleTabeli PoleCalkowite(const QString& nazwa);
TPoleTabeli PoleDaty(const QString& nazwa);

class TTabelaPamieci {
public:
    struct TWartosc {
        bool Null = true;
        QString Tekst;
        int32_t Liczba = 0;
        QDate Dzien;
    };
    using TRekord = std::vector<TWartosc>;

    explicit TTabelaPamieci(std::vector<TPoleTabeli> pola = {});

    const std::vector<TPoleTabeli>& Pola() const { return FPola; }
    // The field's position, letter case ignored; -1 when there is none.
    int IndeksPola(const QString& nazwa) const;

    int LiczbaRekordow() const { return static_cast<int>(FRekordy.size()); }
    bool Pusta() const { return FRekordy.empty(); }
    void Oproznij() { FRekordy.clear(); }
    // A new record of nulls after the others; returns its number from 0.
    int Dopisz();

    // Setting a field: std::out_of_range for a record or a field name that
    // does not exist, std::logic_error for a value of the other kind.
    void UstawTekst(int rekord, const QString& pole, const QString& tekst);
    void UstawLiczbe(int rekord, const QString& pole, int32_t liczba);
    void UstawDate(int rekord, const QString& pole, const QDate& dzien);

    // Reading, with the same errors: a null text reads as empty, a null
    // integer as nullopt.
    bool Null(int rekord, const QString& pole) const;
    QString Tekst(int rekord, const QString& pole) const;
    std::optional<int32_t> Liczba(int rekord, const QString& pole) const;
    std::optional<QDate> Data(int rekord, const QString& pole) const;
    // A value as shown in a grid: a text as stored, an integer's digits, a
    // date as "yyyy-MM-dd", a null as empty.
    QString TekstWartosci(int rekord, int pole) const;

    const std::vector<TRekord>& Rekordy() const { return FRekordy; }
    std::vector<TRekord>::const_iterator begin() const { return FRekordy.begin(); }
    std::vector<TRekord>::const_iterator end() const { return FRekordy.end(); }

private:
    // The value and its field, checked.
    int Pole(const QString& nazwa, TRodzajPolaTabeli rodzaj) const;
    void SprawdzRekord(int rekord) const;
    const TWartosc& Komorka(int rekord, int pole) const;
    TWartosc& Komorka(int rekord, int pole);

    std::vector<TPoleTabeli> FPola;
    std::vector<TRekord> FRekordy;
};
