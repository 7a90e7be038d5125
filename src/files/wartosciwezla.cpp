/*
 * Turns parsed JSON nodes into typed values, one overload for each target type, and throws
 * EOdczytJSON when the kind or the text of a node does not fit. A number is still text in its node
 * and is parsed for the target type; a date is read as a double first.
 */
#include "files/wartosciwezla.h"

#include "files/liczbyj.h"

namespace {

// A number node read as T; `oczekiwano` names what was expected.
template <class T>
void Liczba(const TWezel& w, T& wynik, const QString& oczekiwano)
{
    if (w.Rodzaj != TRodzajJ::rjLiczba)
        throw EOdczytJSON(oczekiwano);
    if (!LiczbaZTekstuJ(w.Tekst, wynik))
        throw EOdczytJSON(oczekiwano + QStringLiteral(": ") + w.Tekst);
}

template <class T>
void Rzeczywista(const TWezel& w, T& wynik)
{
    if (w.Rodzaj == TRodzajJ::rjLiczba)
        return Liczba(w, wynik, QStringLiteral("oczekiwano liczby"));
    if (w.Rodzaj != TRodzajJ::rjNapis)
        throw EOdczytJSON(QStringLiteral("oczekiwano liczby"));
    // Only the three special texts: a number written as a string is refused.
    const bool specjalna = w.Tekst == u"NaN" || w.Tekst == u"+Inf" || w.Tekst == u"-Inf";
    // The comparison is exact, so "nan" and "Inf" are refused, while "+Inf" goes on to the
    // conversion.
    if (!specjalna || !LiczbaZTekstuJ(w.Tekst, wynik))
        throw EOdczytJSON(QStringLiteral("oczekiwano liczby: \"") + w.Tekst + u'"');
}

} // namespace

void CzytajWezel(const TWezel& w, int64_t& wynik)
{
    Liczba(w, wynik, QStringLiteral("oczekiwano liczby calkowitej"));
}

void CzytajWezel(const TWezel& w, float& wynik)
{
    Rzeczywista(w, wynik);
}

void CzytajWezel(const TWezel& w, double& wynik)
{
    Rzeczywista(w, wynik);
}

void CzytajWezel(const TWezel& w, long double& wynik)
{
    Rzeczywista(w, wynik);
}

void CzytajWezel(const TWezel& w, TDateTime& wynik)
{
    // Read into a local first, so wynik keeps its old value when the node is refused.
    double dni = 0;
    Rzeczywista(w, dni);
    wynik = TDateTime(dni);
}

void CzytajWezel(const TWezel& w, Currency& wynik)
{
    // Not Rzeczywista: a string node, "NaN" included, is no amount.
    Liczba(w, wynik, QStringLiteral("oczekiwano liczby"));
}

void CzytajWezel(const TWezel& w, bool& wynik)
{
    // Nothing is converted: 0, 1 and the string "true" are refused.
    if (w.Rodzaj != TRodzajJ::rjPrawda && w.Rodzaj != TRodzajJ::rjFalsz)
        throw EOdczytJSON(QStringLiteral("oczekiwano true/false"));
    wynik = w.Rodzaj == TRodzajJ::rjPrawda;
}

void CzytajWezel(const TWezel& w, QString& wynik)
{
    if (w.Rodzaj != TRodzajJ::rjNapis)
        throw EOdczytJSON(QStringLiteral("oczekiwano napisu"));
    wynik = w.Tekst;
}

void CzytajWezel(const TWezel& w, QChar& wynik)
{
    QString tekst;
    CzytajWezel(w, tekst);
    // An empty string gives the null character, a longer one its first UTF-16 unit: "abc" gives a.
    wynik = tekst.isEmpty() ? QChar() : tekst[0];
}
