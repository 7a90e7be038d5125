/*
 * Turns the text fields of a picture list entry into values and builds the lines of its log. The
 * functions keep no state between calls: what they need comes in as arguments, and results go out
 * as return values or through reference parameters. An entry's opening text goes through
 * KrokiPozycji first, then each piece through CzytajKrok, whose Argument or Skladnik suits
 * NumerFormy or CzytajWybor. Bad numbers fall back to a default, while refusals come back as
 * false, some with a Polish reason for the log.
 */
#include "selftest/planzrzutu.h"

#include <QRegularExpression>

namespace {

// The whole trimmed text must be a decimal number that fits an int. Empty text, "12px" or an
// overflow gives domyslna.
int LiczbaAlbo(const QString& tekst, int domyslna)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    return ok ? n : domyslna;
}

} // namespace

bool EtapAutomatu(const QString& etap, QString& powod)
{
    // The match is exact, with no trimming, so " 1" is refused. powod is written only on refusal.
    if (etap == QLatin1String("1") || etap == QLatin1String("2"))
        return true;
    powod = etap == QLatin1String("R") ? QStringLiteral("recznie (etap R)")
                                       : QStringLiteral("etap ") + etap + QStringLiteral(" - nie w automacie");
    return false;
}

TWarunekPozycji CzytajWarunek(const QString& warunek, const QString& modelListy)
{
    TWarunekPozycji w;
    const qsizetype malpa = warunek.indexOf(QLatin1Char('@'));
    w.Warunek = (malpa < 0 ? warunek : warunek.left(malpa)).trimmed().toLower();
    // "Harm@Abc" gives "harm" and "Abc". "harm@" gives an empty Model, which fits any file, so a
    // bare "@" lifts the list's model restriction.
    w.Model = malpa < 0 ? modelListy : warunek.mid(malpa + 1).trimmed();
    return w;
}

bool WarunekSpelniony(const TWarunekPozycji& w, const QString& plikModelu, bool saZlecenia, QString& powod)
{
    if (!w.Model.isEmpty() && !plikModelu.contains(w.Model, Qt::CaseInsensitive)) {
        powod = QStringLiteral("inny model - pozycja dla ") + w.Model + QStringLiteral(", otwarty: ") + plikModelu;
        return false;
    }
    // Other condition words pass here without a test, even when the model has no orders.
    if ((w.Warunek == QLatin1String("model") || w.Warunek == QLatin1String("harm")) && !saZlecenia) {
        powod = QStringLiteral("brak modelu (zlecen) - warunek ") + w.Warunek;
        return false;
    }
    return true;
}

QSize RozmiarPozycji(const QString& rozmiar, QSize listy)
{
    // Must come before the next test: "naturalny" holds no "x" and would otherwise get the list's
    // size.
    if (rozmiar.compare(QLatin1String("naturalny"), Qt::CaseInsensitive) == 0)
        return {0, 0};
    if (rozmiar.isEmpty() || rozmiar == QLatin1String("-") || !rozmiar.contains(QLatin1Char('x'), Qt::CaseInsensitive))
        return listy;
    // Lower-casing lets "800X600" split too. With a list size of 1024 x 768, "800x" gives 800 x
    // 768, and a third part is ignored.
    const QStringList czesci = rozmiar.toLower().split(QLatin1Char('x'));
    return {LiczbaAlbo(czesci.value(0), listy.width()), LiczbaAlbo(czesci.value(1), listy.height())};
}

QStringList KrokiPozycji(const QString& otworz)
{
    // Empty parts are kept, so an empty text yields one empty step, which CzytajKrok then refuses
    // for want of a ":".
    QStringList kroki = otworz.split(QLatin1Char('+'));
    for (QString& k : kroki)
        k = k.trimmed();
    return kroki;
}

bool CzytajKrok(const QString& tekst, TKrok& krok, QString& blad)
{
    const qsizetype dwukropek = tekst.indexOf(QLatin1Char(':'));
    if (dwukropek < 0) {
        blad = QStringLiteral("nieznany krok \"") + tekst + QLatin1Char('"');
        return false;
    }
    krok.Rodzaj = tekst.left(dwukropek).trimmed().toLower();
    krok.Argument = tekst.mid(dwukropek + 1).trimmed();
    // "wybierz:Okno.Lista=2" gives Forma "Okno" and Skladnik "Lista=2", ready for CzytajWybor.
    // Later dots stay in Skladnik.
    const qsizetype kropka = krok.Argument.indexOf(QLatin1Char('.'));
    krok.Forma = kropka < 0 ? krok.Argument : krok.Argument.left(kropka);
    krok.Skladnik = kropka < 0 ? QString() : krok.Argument.mid(kropka + 1);
    return true;
}

bool KrokTylkoOstatni(const QString& rodzaj)
{
    static const QStringList ostatnie = {QStringLiteral("menu"), QStringLiteral("popup"), QStringLiteral("os"),
                                         QStringLiteral("rozwin"), QStringLiteral("wykres")};
    return ostatnie.contains(rodzaj);
}

QString BladKrokuNieOstatniego(const QString& rodzaj, const QString& otworz)
{
    return QStringLiteral("krok ") + rodzaj + QStringLiteral(" musi byc ostatni w \"") + otworz + QLatin1Char('"');
}

int NumerFormy(const QString& argument)
{
    const int nr = LiczbaAlbo(argument, 0);
    return nr >= 1 && nr <= 16 ? nr : 0;
}

bool CzytajWybor(const QString& skladnik, QString& lista, int& indeks)
{
    const qsizetype rowna = skladnik.indexOf(QLatin1Char('='));
    if (rowna < 0)
        return false;
    lista = skladnik.left(rowna).trimmed();
    indeks = LiczbaAlbo(skladnik.mid(rowna + 1), 0);
    return true;
}

QString LiniaNaglowkaZrzutow(const QString& start, const QString& lista, const QString& model,
                             const QString& modelListy, QSize rozmiar, const QString& filtr)
{
    // Joined, not formatted: a path may hold "%".
    return QStringLiteral("ZRZUTY;ZoRV;") + start + QStringLiteral(";lista=") + lista + QStringLiteral(";model=") + model
        + QStringLiteral(";model_listy=") + modelListy + QStringLiteral(";rozmiar=") + QString::number(rozmiar.width())
        + QLatin1Char('x') + QString::number(rozmiar.height()) + QStringLiteral(";filtr=") + filtr;
}

QString LiniaZrzutu(const QString& plik, const QString& werdykt, const QString& opis)
{
    QString o = opis;
    // "\r\n" stands first in the pattern so that a Windows line break becomes one " | " and not
    // two.
    o.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QStringLiteral(" | "));
    // The semicolon separates the fields of the log line, so one inside the description would add
    // a field.
    o.replace(QLatin1Char(';'), QLatin1Char(','));
    return QStringLiteral("ZRZUT;") + plik + QLatin1Char(';') + werdykt + QLatin1Char(';') + o;
}

QString LiniaPodsumowaniaZrzutow(int ok, int braki, int pominiete, int bledy, bool przerwane)
{
    QString s = QStringLiteral("PODSUMOWANIE;zrzuty=%1;braki=%2;pominiete=%3;bledy=%4")
                    .arg(ok)
                    .arg(braki)
                    .arg(pominiete)
                    .arg(bledy);
    if (przerwane)
        s += QStringLiteral(";PRZERWANE (Esc)");
    return s;
}
