#include "files/otwieraniedanych.h"

#include <QFileInfo>

#include "app/obslugaT.h"
#include "files/plikzorv.h"
#include "files/pobierzdane2.h"
#include "files/tekstlokalny.h"

namespace {

using TCzytnik = std::function<bool(const QString&)>;

// The reader of a file and whether the dispatcher knows one at all; a known
// reader may still be missing (its slot empty).
struct TWyborCzytnika {
    bool Znany = false;
    TCzytnik Czytnik;
};

TWyborCzytnika CzytnikXml(int indeksFiltra)
{
    const TCzytnikiDanych& c = CzytnikiDanych();
    switch (indeksFiltra) {
    case 11: return {true, c.KalVetraXml};
    case 12: return {true, c.WirtalonXml};
    case 13: return {true, c.ZorvXml};
    default: return {};
    }
}

// The ending is compared with its letter case, the package's in any case.
TWyborCzytnika WybierzCzytnik(const QString& plik, int indeksFiltra)
{
    const QString koncowka = plik.right(4);
    const TCzytnikiDanych& c = CzytnikiDanych();
    if (koncowka == QLatin1String(".mro"))
        return {true, [](const QString& p) { return PobierzDane2(p); }};
    if (plik.endsWith(QLatin1String(".zorv"), Qt::CaseInsensitive))
        return {true, [](const QString& p) {
                    QString raport;
                    return OpenModelPackage(p, wuPytaj, false, raport);
                }};
    if (koncowka == QLatin1String(".mch"))
        return {true, c.LekinMch};
    if (koncowka == QLatin1String(".job"))
        return {true, c.LekinJob};
    if (koncowka == QLatin1String(".rjq"))
        return {true, c.JQ};
    if (koncowka == QLatin1String(".ado"))
        return {true, c.KonfADO};
    if (koncowka == QLatin1String(".xml"))
        return CzytnikXml(indeksFiltra);
    return {};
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
    const QString plik = wybor.FileName();
    dialog.FilterIndex = wybor.FilterIndex;
    dialog.FileName = plik;
    const TWyborCzytnika czytnik = WybierzCzytnik(plik, wybor.FilterIndex);
    if (czytnik.Znany && !czytnik.Czytnik) {
        MessageDlg(LocalizedText(QStringLiteral("Tego rodzaju pliku nie można jeszcze wczytać: "),
                                 QStringLiteral("This kind of file cannot be read yet: "))
                       + QFileInfo(plik).fileName(),
                   TMsgDlgType::mtInformation, mbOK);
        return false;
    }
    O_S->RPX_Zamknij();
    if (!czytnik.Czytnik || !czytnik.Czytnik(plik))
        return false;
    FinishModelOpen(plik);
    return true;
}
