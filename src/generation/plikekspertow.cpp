/*
 * Converts the experts to text lines and back, and wraps both directions in file dialogs. Writing
 * goes from TekstEkspertow through the Windows-1250 encoding to WriteFileSafely; reading goes from
 * LinieZPliku to EksperciZTekstu. While reading, one TCzytnikLinii is handed down through the
 * expert, criterion and degree readers, so they share its position and must take lines in exactly
 * the order they were written. Bad input is thrown as an exception and caught in
 * DaneEkspertowZPliku, before the base is touched.
 */
#include "generation/plikekspertow.h"

#include <QFile>
#include <exception>

#include "generation/tbaza_kryteriow.h"
#include "platform/cp1250codec.h"
#include "platform/dialogservice.h"
#include "platform/econverterror.h"
#include "platform/formatfloat.h"
#include "platform/safewrite.h"
#include "platform/textparsing.h"

namespace {

const QString kWersja = QStringLiteral("wersja=1");
constexpr int32_t kLiczbaKryteriow = 16;
// The degree written for a criterion that holds fewer than n of them.
constexpr float kDomyslnyStopien = 0.5F;

// A criterion's weight and its importance degrees.
QString DwaMiejsca(long double wartosc)
{
    return FormatFloat(QStringLiteral("0.00"), wartosc);
}

// A file may come from a machine of the other decimal separator: a comma
// and a point both separate the decimals.
double LiczbaZTekstu(QString tekst)
{
    // Works on a copy of the regional settings, with both marks turned into a point: "0,75" and
    // "0.75" both read as 0.75.
    TFormatSettings kropka = FormatSettings();
    kropka.DecimalSeparator = u'.';
    return StrToFloat(tekst.trimmed().replace(u',', u'.'), kropka);
}

// The lines of a file, one after another; running out is an error.
class TCzytnikLinii {
public:
    explicit TCzytnikLinii(const QStringList& linie) : linie_(linie) {}

    bool Koniec() const { return poz_ >= linie_.size(); }
    QString Tekst()
    {
        if (Koniec())
            throw EConvertError(QStringLiteral("plik ekspertów kończy się za wcześnie"));
        return linie_[poz_++];
    }
    void Pomin() { Tekst(); }
    double Liczba() { return LiczbaZTekstu(Tekst()); }
    // Zero is a valid count and gives an empty list; a negative one is refused here, since the
    // loops that use it would silently read nothing.
    int32_t Licznik()
    {
        const int32_t n = StrToInt(Tekst().trimmed());
        if (n < 0)
            throw EConvertError(QStringLiteral("ujemna liczba w pliku ekspertów"));
        return n;
    }

private:
    // Only a reference is held, so the list must outlive the reader.
    const QStringList& linie_;
    qsizetype poz_ = 0;
};

// The count comes from the file: the degrees are taken one by one, so a
// count beyond the file's lines ends at the file's end, having reserved
// nothing for it.
void CzytajStopnie(TCzytnikLinii& plik, int32_t n, std::vector<float>& stopnie)
{
    stopnie.clear();
    for (int32_t i = 0; i < n; ++i)
        stopnie.push_back(static_cast<float>(plik.Liczba()));
}

// One criterion's block; wersja: the written layout, else the older one.
void CzytajKryterium(TCzytnikLinii& plik, bool wersja, int32_t n, TKryterium_Oceny& k)
{
    k.Nazwa = plik.Tekst();
    if (!wersja) {
        plik.Pomin();
        k.ParametryFT.a = static_cast<float>(plik.Liczba());
        k.ParametryFT.g1 = static_cast<float>(plik.Liczba());
        k.ParametryFT.g2 = static_cast<float>(plik.Liczba());
        k.ParametryFT.b = static_cast<float>(plik.Liczba());
    }
    k.Waga = plik.Liczba();
    CzytajStopnie(plik, n, k.StopnieWaznosci);
}

// The one n is both the number of criteria and the number of degrees of each. In the written
// layout with n = 16 a criterion takes 2 + 16 = 18 lines, and an expert 2 + 16 * 18 = 290.
std::unique_ptr<TEkspert> CzytajEksperta(TCzytnikLinii& plik, bool wersja, int32_t n)
{
    auto ekspert = std::make_unique<TEkspert>(plik.Tekst());
    if (wersja)
        ekspert->Waga = static_cast<float>(plik.Liczba());
    // Criteria beyond the standard ones are read into a spare and dropped.
    TKryterium_Oceny zbedne(QString(), 0, QString());
    for (int32_t i = 0; i < n; ++i) {
        const auto pozycja = static_cast<std::size_t>(i);
        // With n = 18 and sixteen standard criteria, blocks 16 and 17 go to the spare. They still
        // have to be read, or the next expert would start in the middle of this one. With a
        // smaller n the remaining criteria keep their standard values.
        TKryterium_Oceny& k =
            pozycja < ekspert->ListaWszystkichKryteriow.size() ? *ekspert->ListaWszystkichKryteriow[pozycja] : zbedne;
        CzytajKryterium(plik, wersja, n, k);
    }
    return ekspert;
}

QStringList LinieZPliku(const QString& sciezka)
{
    QFile plik(sciezka);
    // Thrown as the same kind of error as bad content, so the caller handles both in one place.
    if (!plik.open(QIODevice::ReadOnly))
        throw EConvertError(plik.errorString());
    QString tresc = DecodeCp1250(plik.readAll());
    // Without this each line would keep its CR, and the names are not trimmed later. The end of
    // the last line leaves one empty line, which the reader never asks for.
    tresc.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return tresc.split(QLatin1Char('\n'));
}

} // namespace

QStringList TekstEkspertow(const TBaza_Kryteriow& baza)
{
    const auto& eksperci = baza.ListaEkspertow;
    // The file has room for one n only, so it is taken from the first expert and the layout relies
    // on the others having as many criteria. Without experts the standard 16 is written.
    const int32_t n =
        eksperci.empty() ? kLiczbaKryteriow : static_cast<int32_t>(eksperci.front()->ListaWszystkichKryteriow.size());
    QStringList linie{kWersja, QString::number(eksperci.size()), QString::number(n)};
    for (const auto& ekspert : eksperci) {
        linie << ekspert->Nazwa << FloatToStr(ekspert->Waga);
        for (const auto& k : ekspert->ListaWszystkichKryteriow) {
            linie << k->Nazwa << DwaMiejsca(k->Waga);
            for (int32_t j = 0; j < n; ++j) {
                const auto pozycja = static_cast<std::size_t>(j);
                // Missing degrees are filled in, because the reader expects exactly n lines here.
                linie << DwaMiejsca(pozycja < k->StopnieWaznosci.size() ? k->StopnieWaznosci[pozycja] : kDomyslnyStopien);
            }
        }
    }
    return linie;
}

std::vector<std::unique_ptr<TEkspert>> EksperciZTekstu(const QStringList& linie)
{
    TCzytnikLinii plik(linie);
    // The older layout starts with a plain number, so it cannot match the version line. The end is
    // tested first, as an empty list has no front.
    const bool wersja = !plik.Koniec() && linie.front().trimmed() == kWersja;
    if (wersja)
        plik.Pomin();
    const int32_t eksperci = plik.Licznik();
    const int32_t n = plik.Licznik();
    std::vector<std::unique_ptr<TEkspert>> wynik;
    for (int32_t e = 0; e < eksperci; ++e)
        wynik.push_back(CzytajEksperta(plik, wersja, n));
    return wynik;
}

bool ZapisEkspertowDoPliku(const TBaza_Kryteriow& baza)
{
    TFileDialogRequest pytanie;
    pytanie.Filter = QStringLiteral("Pliki tekstowe|*.txt|wszystkie pliki|*.*");
    pytanie.DefaultExt = QStringLiteral("txt");
    const TFileDialogResult plik = Dialogs().SaveFile(pytanie);
    if (!plik.Accepted || plik.FileName().isEmpty())
        return false;
    QByteArray tresc;
    for (const QString& linia : TekstEkspertow(baza))
        tresc += EncodeCp1250(linia) + QByteArrayLiteral("\r\n");
    if (!WriteFileSafely(plik.FileName(), tresc)) {
        ShowMessage(QStringLiteral("Nie udalo sie zapisac kryteriów :("));
        return false;
    }
    return true;
}

bool DaneEkspertowZPliku(TBaza_Kryteriow& baza)
{
    TFileDialogRequest pytanie;
    pytanie.Filter = QStringLiteral("Pliki tekstowe|*.txt|wszystkie pliki|*.*");
    const TFileDialogResult plik = Dialogs().OpenFile(pytanie);
    if (!plik.Accepted || plik.FileName().isEmpty())
        return false;
    std::vector<std::unique_ptr<TEkspert>> eksperci;
    try {
        // The whole file is parsed into a local list first; an error halfway through leaves the
        // base's experts untouched.
        eksperci = EksperciZTekstu(LinieZPliku(plik.FileName()));
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("Nie udalo sie pobrac danych do bazy kryteriów"));
        return false;
    }
    baza.UsunListeEkspertow();
    baza.ListaEkspertow = std::move(eksperci);
    ShowMessage(QStringLiteral("Gproc.DodanoEksperta"));
    return true;
}
