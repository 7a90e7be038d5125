/*
 * Carries out the report window's commands and returns texts or lines, so that the window only has
 * to show them. The schedule commands start from the history's displayed schedule and answer with
 * a fixed line when there is none. Both saving commands build a name from the moment, write
 * through one helper that adds the path to a failure, and return a message with the full path. The
 * job-card export is reached through a replaceable hook.
 */
#include "app/oknoraportu.h"

#include <QDir>

#include "app/obslugaT.h"
#include "app/plikraportu.h"
#include "platform/einouterror.h"
#include "platform/formatdatetime.h"
#include "platform/resourcestrings.h"
#include "platform/textparsing.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "spreadsheet/kartypracy.h"

namespace {

// Null in two cases, no history at all or a history that displays no schedule; callers need only
// one test.
const THarm_RS* Wyswietlany()
{
    const THistoriaRS* historia = HistoriaRS();
    return historia ? historia->WyswietlanyHarmonogram : nullptr;
}

// Writes the lines to the full path; a failure names the path.
void ZapiszPodSciezka(const QString& sciezka, const QStringList& linie)
{
    try {
        ZapiszLinie(sciezka, linie);
    } catch (const EInOutError& e) {
        // Thrown again as the same type, so a caller's handler for EInOutError still catches it,
        // now with the path in front of the original message.
        throw EInOutError(QStringLiteral("Nie można zapisać pliku: ") + sciezka + QStringLiteral(" (")
                          + e.Message() + QLatin1Char(')'));
    }
}

} // namespace

QString NazwaPlikuRaportuOkna(TDateTime moment)
{
    // In this format mm is the month and nn the minutes. The time is parted by commas because
    // Windows allows no colon in a file name: 14:07:09 ends the name in "_14,07,09.txt".
    return QStringLiteral("Raport_zorv_") + FormatDateTime(QStringLiteral("dd.mm.yyyy_hh,nn,ss"), moment)
           + QStringLiteral(".txt");
}

QString ZapiszRaportOkna(const QStringList& linie, TDateTime moment)
{
    const QString folder = QDir::currentPath();
    const QString nazwa = NazwaPlikuRaportuOkna(moment);
    ZapiszPodSciezka(QDir(folder).filePath(nazwa), linie);
    return ResStr("Raport został zapisany w bieżącym katalogu, w pliku: ") + folder + QLatin1Char('/') + nazwa;
}

QString NieWybranoHarmonogramu()
{
    return ResStr("nie wybrano harmonogramu");
}

QStringList UwagiWyswietlanegoHarmonogramu()
{
    const THarm_RS* wh = Wyswietlany();
    if (!wh)
        return {NieWybranoHarmonogramu()};
    const QString opis = OpisShort(*wh, 30);
    if (wh->Uwagi.isEmpty())
        return {opis + ResStr(", brak uwag.")};
    // The remarks start on a line of their own.
    return (opis + ResStr(", uwagi: ") + QStringLiteral("\r\n") + wh->Uwagi).split(QStringLiteral("\r\n"));
}

QStringList ZapisUkladaniaWyswietlanego()
{
    const THarm_RS* wh = Wyswietlany();
    return wh ? wh->ZapisUkladaniaHarmonogramu : QStringList{NieWybranoHarmonogramu()};
}

QString ZapiszTslG(TDateTime moment)
{
    const QString temp = O_S && !O_S->SciezkaDoTemp.isEmpty() ? O_S->SciezkaDoTemp : QDir::currentPath();
    // Made absolute so that a relative temporary folder still gives a full path in the message.
    const QString folder = QDir(temp).absolutePath();
    // The file name below already contains "_Raporty/", so the subfolder is made first, under the
    // same base folder.
    UtworzKatalogJesliNieMa(folder, QStringLiteral("_Raporty"));
    const QString nazwa = QStringLiteral("_Raporty/zorv_tslg_")
                          + FormatDateTime(QStringLiteral("dd.mm.yyyy_hh.nn.ss"), moment) + QStringLiteral(".txt");
    // Without O_S an empty list is written, and the file and message are still produced.
    ZapiszPodSciezka(QDir(folder).filePath(nazwa), O_S ? O_S->tslG : QStringList{});
    return ResStr("raport został zapisany w pliku: ") + folder + QLatin1Char('/') + nazwa;
}

QString MinutyTekstuJakoCzas(const QString& tekst)
{
    return TModelCzasu::MinutyToCzas(StrToIntDef(tekst, 1));
}

QStringList ListaOkien(const std::vector<TOpisOkna>& okna, const QStringList& klasyRamek)
{
    // The count covers hidden windows too, since every entry passed in gets a line.
    QStringList linie{QStringLiteral("=== FORMY === (") + QString::number(okna.size()) + QLatin1Char(')')};
    for (const TOpisOkna& o : okna) {
        QString linia = QStringLiteral("Visible: ") + (o.Visible ? QStringLiteral("True") : QStringLiteral("False"))
                        + QStringLiteral(" Form: ") + o.Name + QLatin1Char('/') + o.ClassName
                        + QStringLiteral(", Caption: ") + o.Caption;
        if (o.Active)
            linia += QStringLiteral("<== ACTIVE");
        linie << linia;
    }
    linie << QString() << QStringLiteral("=== RAMKI (Frames) w Form5 ===");
    for (const QString& klasa : klasyRamek)
        linie << QStringLiteral("Frame: ") + klasa;
    linie << QStringLiteral("--- KONIEC ---");
    return linie;
}

std::function<void(THarm_RS&)>& EksportKartPracyHook()
{
    // Built on the first call and then shared: assigning through the returned reference changes
    // the export for every later caller. Test it before calling, as an empty std::function throws
    // when called.
    static std::function<void(THarm_RS&)> hook = [](THarm_RS& wh) { ExportJobCardsToExcel(wh); };
    return hook;
}
