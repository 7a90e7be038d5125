/*
 * Grades the text typed into grid cells and words the complaints about cells not taken as typed.
 * The grading functions only classify text, and their callers act on the grade. TBledyKomorek
 * collects one finished line per cell through Dodaj, and Pokaz joins them under a title into a
 * single message.
 */
#include "views/bledykomorek.h"

#include "platform/dialogservice.h"
#include "platform/textparsing.h"

namespace {

// A box taller than the screen helps nobody: a pasted column of junk is
// told by its first cells and a count.
constexpr int32_t kNajwiecejLinii = 15;

QString WCudzyslowie(const QString& tekst)
{
    return QLatin1Char('"') + tekst + QLatin1Char('"');
}

} // namespace

TOcenaKomorki OcenaLiczby(const QString& tekst)
{
    int32_t v = 0;
    return TryStrToInt(tekst, v) ? TOcenaKomorki::Dobra : TOcenaKomorki::Domyslna;
}

TOcenaKomorki OcenaLiczbyOd(const QString& tekst, int32_t minimum)
{
    int32_t v = 0;
    if (!TryStrToInt(tekst, v))
        return TOcenaKomorki::Domyslna;
    // The bound itself is accepted. With minimum 1, "1" is Dobra, "0" is Odrzucona and "abc" has
    // already left as Domyslna.
    return v < minimum ? TOcenaKomorki::Odrzucona : TOcenaKomorki::Dobra;
}

TOcenaKomorki OcenaNazwy(const QString& tekst)
{
    // Trimming serves the test only; the caller's text keeps its spaces.
    return tekst.trimmed().isEmpty() ? TOcenaKomorki::Odrzucona : TOcenaKomorki::Dobra;
}

QString DozwolonaLiczba()
{
    return QStringLiteral("liczba całkowita");
}

QString DozwolonaLiczbaOd(int32_t minimum)
{
    return QStringLiteral("liczba całkowita od %1 do %2").arg(minimum).arg(INT32_MAX);
}

QString DozwolonaNazwa()
{
    return QStringLiteral("tekst niepusty");
}

QString OpisBledu(const QString& miejsce, const QString& wpisany, const QString& dozwolone,
                  const QString& przyjety)
{
    return miejsce + QStringLiteral(": wpisano ") + WCudzyslowie(wpisany) + QStringLiteral(", dozwolona wartość: ")
        + dozwolone + QStringLiteral("; obowiązuje ") + WCudzyslowie(przyjety) + QLatin1Char('.');
}

void TBledyKomorek::Dodaj(int32_t wiersz, const QString& obiekt, const QString& kolumna, const QString& wpisany,
                          const QString& dozwolone, const QString& przyjety)
{
    QString komorka = QStringLiteral("wiersz %1").arg(wiersz);
    // Without an object name the brackets are left out too, so the place reads "wiersz 3, kolumna
    // ...".
    if (!obiekt.isEmpty())
        komorka += QStringLiteral(" (") + obiekt + QLatin1Char(')');
    linie_ << OpisBledu(komorka + QStringLiteral(", kolumna ") + WCudzyslowie(kolumna), wpisany, dozwolone,
                        przyjety);
}

QString TBledyKomorek::Tekst(const QString& tytul) const
{
    QString tekst = tytul + QStringLiteral(" - niepoprawne wartości:");
    // Both limits are needed: the list may be shorter than the cap. With 18 lines, 15 are written
    // and the tail says 3 more.
    for (int32_t i = 0; i < Liczba() && i < kNajwiecejLinii; ++i)
        tekst += QLatin1Char('\n') + linie_.at(i);
    if (Liczba() > kNajwiecejLinii)
        tekst += QStringLiteral("\n... i %1 więcej.").arg(Liczba() - kNajwiecejLinii);
    return tekst;
}

void TBledyKomorek::Pokaz(const QString& tytul) const
{
    if (!Puste())
        ShowMessage(Tekst(tytul));
}
