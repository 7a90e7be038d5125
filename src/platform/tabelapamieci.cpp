/*
 * Keeps rows of values against a list of typed fields that is fixed at construction. The typed
 * setters and getters turn a field name into a position through Pole, which also checks the kind,
 * and then reach the value through Komorka, which checks the record. A setter clears the null mark
 * as it stores the value.
 */
#include "platform/tabelapamieci.h"

#include <utility>

TPoleTabeli PoleTekstowe(const QString& nazwa, int rozmiar)
{
    return {nazwa, TRodzajPolaTabeli::Tekst, rozmiar};
}

TPoleTabeli PoleCalkowite(const QString& nazwa)
{
    return {nazwa, TRodzajPolaTabeli::Calkowita, 0};
}

TPoleTabeli PoleDaty(const QString& nazwa)
{
    return {nazwa, TRodzajPolaTabeli::Data, 0};
}

TTabelaPamieci::TTabelaPamieci(std::vector<TPoleTabeli> pola) : FPola(std::move(pola))
{
}

int TTabelaPamieci::IndeksPola(const QString& nazwa) const
{
    // Of two fields whose names differ only in letter case, the first is found.
    for (size_t i = 0; i < FPola.size(); ++i)
        if (FPola[i].Nazwa.compare(nazwa, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

int TTabelaPamieci::Dopisz()
{
    // One default value per field, each null; every row is therefore as long as FPola.
    FRekordy.emplace_back(FPola.size());
    return LiczbaRekordow() - 1;
}

int TTabelaPamieci::Pole(const QString& nazwa, TRodzajPolaTabeli rodzaj) const
{
    const int i = IndeksPola(nazwa);
    if (i < 0)
        throw std::out_of_range("tabela nie ma pola " + nazwa.toStdString());
    if (FPola[static_cast<size_t>(i)].Rodzaj != rodzaj)
        throw std::logic_error("pole " + nazwa.toStdString() + " jest innego rodzaju");
    return i;
}

void TTabelaPamieci::SprawdzRekord(int rekord) const
{
    if (rekord < 0 || rekord >= LiczbaRekordow())
        throw std::out_of_range("tabela nie ma rekordu " + std::to_string(rekord));
}

// Checks the record only. The position must already be valid, from Pole, IndeksPola or the
// caller's own range test.
const TTabelaPamieci::TWartosc& TTabelaPamieci::Komorka(int rekord, int pole) const
{
    SprawdzRekord(rekord);
    return FRekordy[static_cast<size_t>(rekord)][static_cast<size_t>(pole)];
}

TTabelaPamieci::TWartosc& TTabelaPamieci::Komorka(int rekord, int pole)
{
    SprawdzRekord(rekord);
    return FRekordy[static_cast<size_t>(rekord)][static_cast<size_t>(pole)];
}

void TTabelaPamieci::UstawTekst(int rekord, const QString& pole, const QString& tekst)
{
    const int i = Pole(pole, TRodzajPolaTabeli::Tekst);
    TWartosc& w = Komorka(rekord, i);
    w.Null = false;
    // A field of size 4 keeps "abcd" of "abcdef".
    w.Tekst = tekst.left(FPola[static_cast<size_t>(i)].Rozmiar);
}

void TTabelaPamieci::UstawLiczbe(int rekord, const QString& pole, int32_t liczba)
{
    TWartosc& w = Komorka(rekord, Pole(pole, TRodzajPolaTabeli::Calkowita));
    w.Null = false;
    w.Liczba = liczba;
}

void TTabelaPamieci::UstawDate(int rekord, const QString& pole, const QDate& dzien)
{
    TWartosc& w = Komorka(rekord, Pole(pole, TRodzajPolaTabeli::Data));
    w.Null = false;
    w.Dzien = dzien;
}

bool TTabelaPamieci::Null(int rekord, const QString& pole) const
{
    // Nulls can be asked of a field of any kind, so the name is looked up here and not by Pole,
    // which demands one kind.
    const int i = IndeksPola(pole);
    if (i < 0)
        throw std::out_of_range("tabela nie ma pola " + pole.toStdString());
    return Komorka(rekord, i).Null;
}

QString TTabelaPamieci::Tekst(int rekord, const QString& pole) const
{
    // Needs no null test: the text starts empty, and UstawTekst, which fills it, also clears the
    // mark.
    return Komorka(rekord, Pole(pole, TRodzajPolaTabeli::Tekst)).Tekst;
}

std::optional<int32_t> TTabelaPamieci::Liczba(int rekord, const QString& pole) const
{
    const TWartosc& w = Komorka(rekord, Pole(pole, TRodzajPolaTabeli::Calkowita));
    return w.Null ? std::nullopt : std::optional<int32_t>(w.Liczba);
}

std::optional<QDate> TTabelaPamieci::Data(int rekord, const QString& pole) const
{
    const TWartosc& w = Komorka(rekord, Pole(pole, TRodzajPolaTabeli::Data));
    return w.Null ? std::nullopt : std::optional<QDate>(w.Dzien);
}

QString TTabelaPamieci::TekstWartosci(int rekord, int pole) const
{
    // A position outside the fields gives an empty text, but with a valid position a bad record
    // still throws.
    if (pole < 0 || pole >= static_cast<int>(FPola.size()))
        return {};
    const TWartosc& w = Komorka(rekord, pole);
    if (w.Null)
        return {};
    switch (FPola[static_cast<size_t>(pole)].Rodzaj) {
    case TRodzajPolaTabeli::Tekst:
        return w.Tekst;
    case TRodzajPolaTabeli::Calkowita:
        return QString::number(w.Liczba);
    case TRodzajPolaTabeli::Data:
        return w.Dzien.toString(QStringLiteral("yyyy-MM-dd"));
    }
    return {};
}
