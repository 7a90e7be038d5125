#include "files/otwieraniedanych.h"

#include <QFile>
#include <QFileInfo>

#include "files/plikzorv.h"
#include "files/pobierzdane2.h"
#include "files/tekstlokalny.h"
#include "files/wczytaniezamiast.h"

namespace {

using TCzytnik = std::function<bool(const QString&)>;

// The reader of a file and whether the dispatcher knows one at all; a known
// reader may still be missing (its slot empty). `Plik` is what it reads: a
// pair's text file also when its number file was chosen.
struct TWyborCzytnika {
    bool Znany = false;
    TCzytnik Czytnik;
    QString Plik;
};

bool CzytajPare(const QString& p)
{
    return PobierzDane2(p);
}

bool CzytajPaczke(const QString& p)
{
    QString raport;
    return OpenModelPackage(p, wuPytaj, false, raport);
}

// What the file's first bytes say it is: a ZIP archive (a package), the text
// file of a native pair (its format version alone on the first line, its
// number file beside it), or neither.
enum class TZawartosc { Inna, Paczka, Para };

TZawartosc Zawartosc(const QString& plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return TZawartosc::Inna;
    const QByteArray poczatek = f.read(32);
    if (poczatek.startsWith(QByteArrayLiteral("PK\x03\x04")))
        return TZawartosc::Paczka;
    const qsizetype koniec = poczatek.indexOf('\n');
    bool liczba = false;
    const int wersja = koniec > 0 ? poczatek.left(koniec).trimmed().toInt(&liczba) : 0;
    if (liczba && wersja > 0 && QFileInfo(plik + u'!').isFile())
        return TZawartosc::Para;
    return TZawartosc::Inna;
}

TWyborCzytnika CzytnikXml(int indeksFiltra)
{
    const TCzytnikiDanych& c = CzytnikiDanych();
    switch (indeksFiltra) {
    case 11: return {true, c.KalVetraXml, {}};
    case 12: return {true, c.WirtalonXml, {}};
    case 13: return {true, c.ZorvXml, {}};
    default: return {};
    }
}

// By its ending, compared with its letter case; a package's in any case.
TWyborCzytnika CzytnikWgNazwy(const QString& plik, int indeksFiltra)
{
    const QString koncowka = plik.right(4);
    const TCzytnikiDanych& c = CzytnikiDanych();
    if (koncowka == QLatin1String(".mro"))
        return {true, CzytajPare, {}};
    if (plik.endsWith(QLatin1String(".zorv"), Qt::CaseInsensitive))
        return {true, CzytajPaczke, {}};
    if (koncowka == QLatin1String(".mch"))
        return {true, c.LekinMch, {}};
    if (koncowka == QLatin1String(".job"))
        return {true, c.LekinJob, {}};
    if (koncowka == QLatin1String(".rjq"))
        return {true, c.JQ, {}};
    if (koncowka == QLatin1String(".ado"))
        return {true, c.KonfADO, {}};
    if (koncowka == QLatin1String(".xml"))
        return CzytnikXml(indeksFiltra);
    return {};
}

// The model formats of this program are known by their content, whatever
// the name and the filter; any other file by its name.
TWyborCzytnika WybierzCzytnik(const QString& wybrany, int indeksFiltra)
{
    const bool plikLiczb = wybrany.endsWith(u'!') && QFileInfo(wybrany.chopped(1)).isFile();
    const QString plik = plikLiczb ? wybrany.chopped(1) : wybrany;
    TWyborCzytnika wybor;
    switch (Zawartosc(plik)) {
    case TZawartosc::Paczka: wybor = {true, CzytajPaczke, {}}; break;
    case TZawartosc::Para: wybor = {true, CzytajPare, {}}; break;
    case TZawartosc::Inna: wybor = CzytnikWgNazwy(plik, indeksFiltra); break;
    }
    wybor.Plik = plik;
    return wybor;
}

// The filter's description as the dialog shows it.
QString OpisFiltra(const TFileDialogRequest& dialog, int indeksFiltra)
{
    const QStringList czesci = dialog.Filter.split(u'|');
    const qsizetype i = 2 * (static_cast<qsizetype>(indeksFiltra) - 1);
    return i >= 0 && i < czesci.size() ? czesci[i] : QString();
}

void Odmow(const QString& polski, const QString& angielski, const QString& plik)
{
    MessageDlg(LocalizedText(polski, angielski) + QFileInfo(plik).fileName(), TMsgDlgType::mtInformation, mbOK);
}

} // namespace

QString FiltrOpenDialog2()
{
    return QStringLiteral("*.mro + *.mro! (dane)|*.mro|*.zak (lista zakłóceń)|*.zak|*.har1 (harmonogram)|*.har1|"
                          "*.bkr (baza kryteriów)|*.bkr|Lekin files: *.mch|*.mch|Lekin seq file: *.seq|*.seq|"
                          "JQ files: *.rjq, *.pjq|*.rjq|JQ sched files: *.sjq|*.sjq|"
                          "DB configuration: *.dbConf|*.dbConf|Wszystkie pliki|*.*|KalVetra XML|*.xml|"
                          "Wirtalon XML|*.xml|ZoRV XML|*.xml|Lekin files: *.job|*.job");
}

TFileDialogRequest& OpenDialog2()
{
    static TFileDialogRequest dialog = [] {
        TFileDialogRequest d;
        d.Filter = FiltrOpenDialog2();
        d.FilterIndex = 1;
        d.DefaultExt = QStringLiteral("mro");
        return d;
    }();
    return dialog;
}

TCzytnikiDanych& CzytnikiDanych()
{
    static TCzytnikiDanych czytniki;
    return czytniki;
}

bool OpenDataFile(TFileDialogRequest& dialog)
{
    const TFileDialogResult wybor = Dialogs().OpenFile(dialog);
    if (!wybor.Accepted || wybor.FileName().isEmpty())
        return false;
    const QString wybrany = wybor.FileName();
    dialog.FilterIndex = wybor.FilterIndex;
    dialog.FileName = wybrany;
    const TWyborCzytnika czytnik = WybierzCzytnik(wybrany, wybor.FilterIndex);
    if (czytnik.Znany && !czytnik.Czytnik) {
        Odmow(QStringLiteral("Tego rodzaju pliku nie można jeszcze wczytać: "),
              QStringLiteral("This kind of file cannot be read yet: "), wybrany);
        return false;
    }
    if (!czytnik.Czytnik) {
        const QString filtr = OpisFiltra(dialog, wybor.FilterIndex);
        Odmow(QStringLiteral("Ten plik nie jest modelem ZoRV (*.zorv, *.mro + *.mro!) ani plikiem filtru \"%1\": ")
                  .arg(filtr),
              QStringLiteral("This file is neither a ZoRV model (*.zorv, *.mro + *.mro!) nor a file of the filter "
                             "\"%1\": ")
                  .arg(filtr),
              wybrany);
        return false;
    }
    if (!WczytajZamiastOtwartego([&czytnik] { return czytnik.Czytnik(czytnik.Plik); }))
        return false;
    FinishModelOpen(czytnik.Plik);
    return true;
}
