/*
 * Writes and reads values as two parallel streams: Windows-1250 lines and little-endian 32-bit
 * integers. The typed text methods convert their value and pass through Tekst, while list counts
 * pass through Int. Neither stream marks what a value is, so reading must follow the order and
 * kinds of writing exactly.
 */
#include "files/strumienmro.h"

#include <QtEndian>
#include <limits>

#include "files/kodowaniemro.h"
#include "platform/cp1250codec.h"
#include "platform/econverterror.h"
#include "platform/einouterror.h"

void TZapisMro::Int(int32_t value)
{
    char bajty[4];
    qToLittleEndian(value, bajty);
    liczby_.append(bajty, 4);
}

void TZapisMro::Liczba(std::size_t count)
{
    // A count above 2147483647 would turn negative in the cast, so it is refused.
    if (count > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        throw EInOutError(QStringLiteral("List too long"));
    Int(static_cast<int32_t>(count));
}

namespace {

// A text in a message, its line breaks made visible.
QString Widoczny(QString text)
{
    return u'"' + text.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n")) + u'"';
}

} // namespace

// Keeps the object's name on a stack for error messages while the scope lives. Scopes must end in
// reverse order, as the destructor removes the last name.
TZapisMro::TObiekt::TObiekt(TZapisMro& z, const QString& rodzaj, const QString& id) : z_(z)
{
    z_.obiekty_ << rodzaj + u' ' + Widoczny(id);
}

TZapisMro::TObiekt::~TObiekt()
{
    z_.obiekty_.removeLast();
}

void TZapisMro::Tekst(const QString& text, const char* pole)
{
    // A line break inside a text would be read back as two lines and shift every value after it,
    // so the write stops before anything is appended.
    if (text.contains(u'\r') || text.contains(u'\n')) {
        QString gdzie = obiekty_.join(QStringLiteral(", "));
        if (pole)
            gdzie += (gdzie.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("pole ")
                     + QString::fromLatin1(pole);
        throw EInOutError(gdzie + QStringLiteral(": tekst ") + Widoczny(text)
                          + QStringLiteral(" zawiera znak konca wiersza, ktorego plik .mro nie przenosi"));
    }
    EncodeCp1250(text, linia_);
    tekst_.append(linia_);
    tekst_.append("\r\n", 2);
}

void TZapisMro::TekstWolny(const QString& text)
{
    // Breaks are stripped first, so such a text is shortened where Tekst would raise.
    Tekst(StripLineBreaks(text));
}

void TZapisMro::Bool(bool value)
{
    Tekst(TekstBoolMro(value));
}

void TZapisMro::Real(double value)
{
    Tekst(TekstRealuMro(value));
}

void TZapisMro::Data(TDateTime value)
{
    Tekst(TekstDatyMro(value));
}

void TZapisMro::Kolor(TColor value)
{
    Tekst(ColorToString(value));
}

TOdczytMro::TOdczytMro(QByteArray plikT, QByteArray plikI) : tekst_(std::move(plikT)), liczby_(std::move(plikI)) {}

namespace {

[[noreturn]] void KoniecPliku()
{
    throw EInOutError(QStringLiteral("Read beyond end of file"));
}

// The five bytes Windows-1250 leaves undefined.
bool Niezdefiniowany(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x81 || u == 0x83 || u == 0x88 || u == 0x90 || u == 0x98;
}

} // namespace

int32_t TOdczytMro::Int()
{
    if (liczby_.size() - pozI_ < 4)
        KoniecPliku();
    const auto wartosc = qFromLittleEndian<int32_t>(liczby_.constData() + pozI_);
    pozI_ += 4;
    return wartosc;
}

int32_t TOdczytMro::Liczba()
{
    // A negative count is read as an empty list.
    return std::max(Int(), 0);
}

QString TOdczytMro::Tekst()
{
    // Only the end of the data raises; an empty line is a valid empty text, and a last line
    // without a line end is accepted.
    if (pozT_ >= tekst_.size())
        KoniecPliku();
    qsizetype koniec = pozT_;
    while (koniec < tekst_.size() && tekst_[koniec] != '\r' && tekst_[koniec] != '\n')
        ++koniec;
    QString linia = DecodeCp1250(tekst_.mid(pozT_, koniec - pozT_));
    for (QChar& c : linia) {
        if (Niezdefiniowany(c))
            c = QChar::ReplacementCharacter;
    }
    pozT_ = koniec;
    // CR LF, a lone CR and a lone LF each end one line, so "a", CR LF, CR LF, "b" gives "a", an
    // empty text and "b".
    if (pozT_ < tekst_.size() && tekst_[pozT_] == '\r')
        ++pozT_;
    if (pozT_ < tekst_.size() && tekst_[pozT_] == '\n')
        ++pozT_;
    return linia;
}

bool TOdczytMro::Bool()
{
    return BoolZTekstuMro(Tekst());
}

double TOdczytMro::Real()
{
    return ParseRealDotOrComma(Tekst());
}

QChar TOdczytMro::Znak()
{
    const QString linia = Tekst();
    // An empty line gives a blank; characters after the first are ignored.
    return linia.isEmpty() ? QChar(u' ') : linia.at(0);
}

void TOdczytMro::PominTekst(int ile)
{
    for (int i = 0; i < ile; ++i)
        Tekst();
}

void TOdczytMro::PominInt(int ile)
{
    for (int i = 0; i < ile; ++i)
        Int();
}

// Lets a caller reject an impossible count before looping over it.
void TOdczytMro::Wymagaj(int64_t liczba, int64_t linii, int64_t liczb) const
{
    // Each line takes at least one byte (its line end), each integer four.
    const int64_t zostaloT = tekst_.size() - pozT_;
    const int64_t zostaloI = (liczby_.size() - pozI_) / 4;
    if (liczba <= 0)
        return;
    // Dividing avoids the overflow that multiplying a huge count could cause. With 10 bytes left
    // and 3 lines per element, 10 / 3 gives 3, so a count of 4 raises.
    if ((linii > 0 && liczba > zostaloT / linii) || (liczb > 0 && liczba > zostaloI / liczb))
        KoniecPliku();
}
