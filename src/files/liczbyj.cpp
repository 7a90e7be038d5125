/*
 * Writes numbers as JSON texts and reads them back, without going through the regional settings.
 * Binary reals and integers share one strict reader, which the writer also uses to test whether
 * its short text is enough. Currency takes a separate path: its text is split into decimal digits
 * and a power of ten and rounded in integers, so no binary fraction gets in between.
 */
#include "files/liczbyj.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/formatfloat.h"

namespace {

// Default-constructed settings are used instead of FormatSettings(), so a regional decimal comma
// can't get into the JSON text.
const TFormatSettings& FormatKropka()
{
    static const TFormatSettings kropka;
    return kropka;
}

template <class T>
bool Odczytaj(const std::string& tekst, T& wynik)
{
    // Refuses an empty text and one that starts with a plus, a blank, a letter or a point;
    // from_chars alone would take ".5" as a real.
    if (tekst.empty() || (tekst[0] != '-' && (tekst[0] < '0' || tekst[0] > '9')))
        return false;
    T wartosc{};
    const char* koniec = tekst.data() + tekst.size();
    const auto [ptr, ec] = std::from_chars(tekst.data(), koniec, wartosc);
    // The whole text must be used up, so "12x" fails. The caller's variable is written only after
    // success and keeps its old value otherwise.
    if (ec != std::errc() || ptr != koniec)
        return false;
    wynik = wartosc;
    return true;
}

template <class T>
bool LiczbaRzeczywista(const QString& tekst, T& wynik)
{
    // The special names are compared without the quotes that the writer puts around them, and in
    // this exact letter case.
    if (tekst == u"NaN")
        wynik = std::numeric_limits<T>::quiet_NaN();
    else if (tekst == u"+Inf")
        wynik = std::numeric_limits<T>::infinity();
    else if (tekst == u"-Inf")
        wynik = -std::numeric_limits<T>::infinity();
    else
        return Odczytaj(tekst.toStdString(), wynik);
    return true;
}

// The general text of at most `krotka` significant digits when it reads back
// to the same value, else of `dluga` digits.
template <class T>
QString TekstRzeczywisty(T wartosc, int krotka, int dluga)
{
    // JSON has no number form for NaN or the infinities, so they go out as quoted strings.
    if (std::isnan(wartosc))
        return QStringLiteral("\"NaN\"");
    if (std::isinf(wartosc))
        return wartosc > 0 ? QStringLiteral("\"+Inf\"") : QStringLiteral("\"-Inf\"");
    const QString tekst = FloatToStrF(wartosc, TFloatFormat::ffGeneral, krotka, 0, FormatKropka());
    // As a double, 0.1 + 0.2 gives "0.3" at 15 digits, which reads back as a different value, so
    // the 17-digit "0.30000000000000004" is written. Plain 0.1 passes the test and stays "0.1".
    T z_powrotem{};
    if (Odczytaj(tekst.toStdString(), z_powrotem) && z_powrotem == wartosc)
        return tekst;
    return FloatToStrF(wartosc, TFloatFormat::ffGeneral, dluga, 0, FormatKropka());
}

// A JSON number split into its digits without leading zeros and the power of
// ten they are scaled by: value = +-cyfry * 10^wykladnik.
struct TLiczbaDziesietna {
    bool ujemna = false;
    std::string cyfry;
    long long wykladnik = 0;
};

// Digits are appended and the exponent is adjusted in place, so d must arrive freshly constructed.
// "-12.50e1" gives ujemna, cyfry "1250" and wykladnik -2 + 1 = -1, that is -125.
bool Rozloz(const std::string& t, TLiczbaDziesietna& d)
{
    std::size_t i = 0;
    d.ujemna = i < t.size() && t[i] == '-';
    if (d.ujemna)
        ++i;
    const auto cyfra = [&](std::size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };
    if (!cyfra(i))
        return false;
    for (; cyfra(i); ++i)
        d.cyfry += t[i];
    if (i < t.size() && t[i] == '.') {
        // Steps over the point and requires a digit after it, so "5." is refused.
        if (!cyfra(++i))
            return false;
        for (; cyfra(i); ++i, --d.wykladnik)
            d.cyfry += t[i];
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        const bool minus = i < t.size() && t[i] == '-';
        if (i < t.size() && (t[i] == '-' || t[i] == '+'))
            ++i;
        if (!cyfra(i))
            return false;
        long long e = 0;
        for (; cyfra(i); ++i)
            e = std::min(e * 10 + (t[i] - '0'), 1000000000LL); // saturates far past any range
        d.wykladnik += minus ? -e : e;
    }
    // For a zero nothing but '0' is found, and the minimum turns npos into the full length: cyfry
    // ends up empty.
    d.cyfry.erase(0, std::min(d.cyfry.find_first_not_of('0'), d.cyfry.size()));
    return i == t.size();
}

} // namespace

QString TekstLiczbyJ(float wartosc)
{
    return TekstRzeczywisty(wartosc, 7, 9);
}

QString TekstLiczbyJ(double wartosc)
{
    return TekstRzeczywisty(wartosc, 15, 17);
}

QString TekstLiczbyJ(long double wartosc)
{
    return TekstRzeczywisty(wartosc, 15, 18);
}

QString TekstLiczbyJ(TDateTime wartosc)
{
    return TekstLiczbyJ(wartosc.Value());
}

QString TekstLiczbyJ(Currency wartosc)
{
    return CurrToStr(wartosc, u'.');
}

bool LiczbaZTekstuJ(const QString& tekst, float& wynik)
{
    return LiczbaRzeczywista(tekst, wynik);
}

bool LiczbaZTekstuJ(const QString& tekst, double& wynik)
{
    return LiczbaRzeczywista(tekst, wynik);
}

bool LiczbaZTekstuJ(const QString& tekst, long double& wynik)
{
    return LiczbaRzeczywista(tekst, wynik);
}

bool LiczbaZTekstuJ(const QString& tekst, Currency& wynik)
{
    TLiczbaDziesietna d;
    if (!Rozloz(tekst.toStdString(), d))
        return false;
    // Ten-thousandths: the digits shifted by four places more.
    const long long przesuniecie = d.wykladnik + 4;
    // Counts the digits that stay in the result. "1.23456" has six digits and exponent -5, so the
    // shift is -1 and five stay: 12345, with "6" left for rounding.
    const long long zostaje = static_cast<long long>(d.cyfry.size()) + std::min(przesuniecie, 0LL);
    // More than 19 kept digits, or a non-zero value shifted by more than 19 places, is beyond 64
    // bits. Within these limits the product stays below 10^38 and fits 128 bits. A zero passes
    // with any exponent.
    if (zostaje > 19 || (zostaje > 0 && przesuniecie > 19))
        return false;
    unsigned __int128 surowa = 0;
    for (long long k = 0; k < zostaje; ++k)
        surowa = surowa * 10 + static_cast<unsigned>(d.cyfry[static_cast<std::size_t>(k)] - '0');
    // Stopping at zero spares a text like "0e999999999" a billion empty rounds.
    for (long long k = 0; k < przesuniecie && surowa != 0; ++k)
        surowa *= 10;
    // A negative count means the value is below a tenth of the smallest unit and rounds to zero.
    // An exact half goes to the even neighbour: "0.00005" gives 0, "0.00015" gives 2
    // ten-thousandths.
    if (zostaje >= 0 && static_cast<std::size_t>(zostaje) < d.cyfry.size()) {
        const std::string reszta = d.cyfry.substr(static_cast<std::size_t>(zostaje));
        const bool ponadPolowe = reszta[0] > '5' || (reszta[0] == '5' && reszta.find_first_not_of('0', 1) != std::string::npos);
        const bool polowa = reszta[0] == '5' && !ponadPolowe;
        if (ponadPolowe || (polowa && (surowa & 1) != 0))
            ++surowa;
    }
    // The negative side reaches one further, to -2^63; the negation below is done in 128 bits so
    // that this value doesn't overflow.
    const unsigned __int128 granica = static_cast<unsigned __int128>(std::numeric_limits<int64_t>::max()) + (d.ujemna ? 1 : 0);
    if (surowa > granica)
        return false;
    const int64_t wartosc = d.ujemna ? static_cast<int64_t>(-static_cast<__int128>(surowa)) : static_cast<int64_t>(surowa);
    wynik = Currency::FromRaw(wartosc);
    return true;
}

bool LiczbaZTekstuJ(const QString& tekst, int64_t& wynik)
{
    // The integer reader stops at a point or an exponent, so "1.0" and "1e3" are refused.
    return Odczytaj(tekst.toStdString(), wynik);
}
