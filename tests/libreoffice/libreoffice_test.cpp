// The outside check of the workbook writer: another spreadsheet program
// opens every workbook the writer's tests make and shows the same texts.
// All workbooks go through one call of the program, each sheet into a CSV
// file of its own, shown as formatted with a decimal point.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "platform/zapisxlsx.h"
#include "skoroszytytestowe.h"

namespace {

QString PoleCsv(const QString& tekst)
{
    if (!tekst.contains(u';') && !tekst.contains(u'"') && !tekst.contains(u'\n'))
        return tekst;
    return u'"' + QString(tekst).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

QStringList OczekiwaneWiersze(const TArkuszPamieci& arkusz)
{
    QStringList wiersze;
    for (int w = 1; w <= arkusz.OstatniWiersz(); ++w) {
        QStringList pola;
        for (int k = 1; k <= arkusz.OstatniaKolumna(); ++k)
            pola << PoleCsv(TekstWyswietlany(arkusz, w, k));
        wiersze << pola.join(u';');
    }
    return wiersze;
}

QStringList WierszeCsv(const QString& plik)
{
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("(brak pliku %1)").arg(plik)};
    QString tekst = QString::fromUtf8(f.readAll());
    tekst.remove(u'\r');
    if (tekst.endsWith(u'\n'))
        tekst.chop(1);
    return tekst.split(u'\n');
}

} // namespace

TEST(LibreOffice, ShowsEveryWorkbookOfTheWriterAsWritten)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    ASSERT_FALSE(soffice.isEmpty()) << "soffice is missing: scripts/install-deps.sh installs libreoffice-calc-nogui";
    QTemporaryDir folder;
    const QDir dir(folder.path());
    QStringList argumenty = {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.filePath(QStringLiteral("profil"))).toString(),
                             QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                             QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1,,1033,false,true,true,false,false,-1"),
                             QStringLiteral("--outdir"), dir.filePath(QStringLiteral("csv"))};
    std::vector<std::pair<QString, std::unique_ptr<TSkoroszyt>>> skoroszyty;
    for (const TSkoroszytTestowy& t : SkoroszytyTestowe()) {
        auto s = t.Buduj();
        const QString plik = dir.filePath(t.Nazwa + QStringLiteral(".xlsx"));
        QString blad;
        ASSERT_TRUE(ZapiszXlsx(*s, plik, &blad)) << blad.toStdString();
        argumenty << plik;
        skoroszyty.emplace_back(t.Nazwa, std::move(s));
    }
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(soffice, argumenty);
    ASSERT_TRUE(program.waitForFinished(240000)) << program.errorString().toStdString();
    const QString wyjscie = QString::fromLocal8Bit(program.readAll());
    ASSERT_EQ(program.exitCode(), 0) << wyjscie.toStdString();

    for (const auto& [nazwa, s] : skoroszyty)
        for (int n = 1; n <= s->LiczbaArkuszy(); ++n) {
            const QString csv = dir.filePath(QStringLiteral("csv/%1-%2.csv").arg(nazwa, s->NazwaArkusza(n)));
            EXPECT_EQ(WierszeCsv(csv), OczekiwaneWiersze(*s->Arkusz(n))) << csv.toStdString() << "\n"
                                                                         << wyjscie.toStdString();
        }
}
