/*
 * Runs three database imports through one helper, which obtains the session and calls the import
 * function handed to it, and makes two reports that end up in a text file saved from the report
 * window's memo. The general report is appended to the window piece by piece while the memo is
 * held in an update; the project report is gathered in a string list and handed over whole. Both
 * take their schedule sections from the schedule HistoriaRS currently displays, and go without
 * them when there is none.
 */
#include "app/polecenia_wendax.h"

#include <functional>

#include "app/obslugaT.h"
#include "app/oknoraportu.h"
#include "app/stanform_db.h"
#include "app/stanformreport.h"
#include "app/stanyokien.h"
#include "app/stringgridroutines.h"
#include "app/tabeledb.h"
#include "model/tprogramprodukcji.h"
#include "platform/dialogservice.h"
#include "platform/einouterror.h"
#include "platform/formatfloat.h"
#include "platform/textparsing.h"
#include "schedule/listingiharmonogramu.h"
#include "schedule/thistoriars.h"
#include "spreadsheet/dane_db_wendax.h"
#include "spreadsheet/dane_db_wendaxprez.h"
#include "spreadsheet/dane_db_wendaxproj2.h"
#include "views/raportywendax.h"

namespace {

using TImportWendax = std::function<bool(TSesjaBazy&, const TOpcjeWendax&, const QString&)>;

// False means either that no session could be had, in which case the message has been shown, or
// that the import itself returned false.
bool ImportWendax(TStanForm_db& s, const TImportWendax& import)
{
    TSesjaBazy* baza = nullptr;
    try {
        baza = &SesjaTabelDB(s.TabeleDB);
    } catch (const EBazaDanych& e) {
        ShowMessage(e.Message());
        return false;
    }
    // The session is held for the whole import: nothing may close it while
    // the import pumps.
    const std::shared_ptr<TSesjaBazy> trzymana = s.TabeleDB.Baza;
    return import(*baza, s.Wendax, s.OdczytXLS.OpenDialog1.FileName);
}

// The report window's memo, its window open, for one update.
class TAktualizacjaRaportuWx {
public:
    TAktualizacjaRaportuWx()
    {
        AppendToReportWindow(QStringList{});
        memo_ = &OtworzOkno<TStanFormReport>().Memo1;
        memo_->BeginUpdate();
    }
    // Being in the destructor, EndUpdate matches BeginUpdate on every way out of the block, an
    // exception included.
    ~TAktualizacjaRaportuWx() { memo_->EndUpdate(); }
    // A copy would call EndUpdate a second time for one BeginUpdate.
    TAktualizacjaRaportuWx(const TAktualizacjaRaportuWx&) = delete;
    TAktualizacjaRaportuWx& operator=(const TAktualizacjaRaportuWx&) = delete;

private:
    TStanMemo* memo_;
};

// The report window's save: its memo into a text file, the message naming
// it.
void ZapiszRaportWx()
{
    // Both outcomes end in a message and nothing is returned, so callers go on in the same way
    // whether or not the file was written.
    try {
        ShowMessage(ZapiszRaportOkna(OtworzOkno<TStanFormReport>().Memo1.Lines(), Now()));
    } catch (const EInOutError& e) {
        ShowMessage(e.Message());
    }
}

// The calls stand in the order their parts take in the report, with the headings appended between
// them, so moving a call moves its section. The date check runs three times, each time with
// different flags.
void SzczegolyRaportuOgolnegoWx(THarm_RS& wh, const QString& nazwa)
{
    WEndax_ObciazenieStanowiskDoR2(wh);
    HarmonogramZgodnoscDat(wh, false, true);
    AppendToReportWindow(QStringList{QString(), QStringLiteral("Harmonogram na zbiorze danych: ") + nazwa, QString(),
                                     QStringLiteral("*********************** Raport szczegółowy wg stanowisk "
                                                    "***********************")});
    ZawartoscHarmonogramuDoR2(wh, false);
    HarmonogramZgodnoscDat(wh, false, false);
    AppendToReportWindow(
        QStringLiteral("*********************** Raport szczegółowy wg zleceń ***********************"));
    HarmonogramDoMemoByOrders(wh);
    HarmonogramZgodnoscDat(wh, true, false);
}

// An edit's text that must be an integer; a message naming the edit when
// it is not.
bool CalkowitaEdycjiWx(const QString& edycja, const QString& tekst, int32_t& wartosc)
{
    // Spaces around the number are accepted, and wartosc is used by the caller only after true.
    // Zero and negative integers pass too; the message quotes the text as typed, untrimmed.
    if (TryStrToInt(tekst.trimmed(), wartosc))
        return true;
    ShowMessage(QStringLiteral("Pole %1: \"%2\" nie jest liczbą całkowitą minut; raportu nie utworzono.")
                    .arg(edycja, tekst));
    return false;
}

// The long double divisor keeps the fraction: 90 minutes give 1.5, 100 are rounded to 1.67 and 60
// show as a bare 1.
QString GodzinyWx(int32_t minuty)
{
    return FormatFloat(QStringLiteral("0.##"), minuty / 60.0L);
}

// Puts the short comment and the run's settings into one line, with no separator after the
// comment. With comment "X", process 110 alone present, 12 orders, planning forward, indivisible
// operations, no staff and calendars on, it gives "X110 , l_zleceń 12, w przód, op niepodzielne,
// bez Pracow, z kal, ".
QString OpisProjektuWx(const TOpcjeWendax& o)
{
    const TProgramProdukcji* pp = ProgramProdukcji();
    // Without an open programme every process counts as absent, and the order count below is 0.
    const auto jest = [pp](const char* id) { return pp && pp->ProcesById(QString::fromLatin1(id), false); };
    const Ustawienia_INI& u = O_S->UstawieniaINI;
    QString opis = O_S->Komentarz_krotki;
    opis += jest("110") ? QStringLiteral("110 ") : QString();
    opis += jest("przyg110 v1") ? QStringLiteral("przyg110 ") : QString();
    opis += jest("121") ? QStringLiteral("121 ") : QString();
    opis += jest("przyg121 v1") ? QStringLiteral("przyg121 ") : QString();
    opis += QStringLiteral(", l_zleceń ") + QString::number(pp ? pp->ListaZlecenP.size() : 0);
    opis += o.CheckBox3 ? QStringLiteral(", wstecz, ") : QStringLiteral(", w przód, ");
    opis += o.CheckBox_WEndax2_operacjePodzielne ? QStringLiteral("op podzielne, ") : QStringLiteral("op niepodzielne, ");
    opis += u.UseHRPlanning ? QStringLiteral("z Pracow, ") : QStringLiteral("bez Pracow, ");
    opis += u.UseCalendars ? QStringLiteral("z kal, ") : QStringLiteral("bez kal, ");
    return opis;
}

} // namespace

bool PobierzDaneWendax(TStanForm_db& s)
{
    s.OdczytXLS.OpenDialog1.FilterIndex = 1;
    return ImportWendax(s, PobierzDane_DB_Wendax);
}

bool PobierzDaneWendaxPrez(TStanForm_db& s)
{
    s.OdczytXLS.OpenDialog1.FilterIndex = 1;
    return ImportWendax(s, PobierzDane_DB_Wendax_prez);
}

bool PobierzDaneWendaxProj2(TStanForm_db& s)
{
    // With no file chosen the && stops before ImportWendax, so no session is asked for and no
    // message about one appears.
    const bool zbudowany =
        !s.OdczytXLS.OpenDialog1.FileName.isEmpty() && ImportWendax(s, PobierzDane_DB_Wendax_proj2);
    // ImportWendax has returned by now and given up its own hold on the session.
    RozlaczBazeDB(s);
    return zbudowany;
}

void RaportOgolnyWendax()
{
    {
        // The inner block ends the memo's update before ZapiszRaportWx reads the lines.
        const TAktualizacjaRaportuWx aktualizacja;
        QString nazwa = O_S->Komentarz_krotki;
        if (!O_S->UstawieniaINI.UseSetupTimes)
            nazwa += QStringLiteral("_bezTpz");
        AppendToReportWindow(QStringList{
            nazwa, QString(), QStringLiteral("*********************** Raport Ogólny ***********************"), QString(),
            nazwa, QString(), QStringLiteral("Harmonogram na zbiorze danych: ") + nazwa, O_S->Komentarz});
        if (THistoriaRS* h = HistoriaRS(); h && h->WyswietlanyHarmonogram)
            SzczegolyRaportuOgolnegoWx(*h->WyswietlanyHarmonogram, nazwa);
    }
    ZapiszRaportWx();
}

bool RaportProjektuWendax(const TStanForm_db& s)
{
    const TOpcjeWendax& o = s.Wendax;
    int32_t wydanie = 0;
    int32_t termin = 0;
    // The || stops at the first bad edit, so one message is shown even when both are wrong.
    if (!CalkowitaEdycjiWx(QStringLiteral("Edit3"), o.Edit3, wydanie)
        || !CalkowitaEdycjiWx(QStringLiteral("Edit4"), o.Edit4, termin))
        return false;
    const QString opis = OpisProjektuWx(o);
    QStringList sl{QStringLiteral("*********************** Raport WENDAX proj2 ***********************"), QString(),
                   QStringLiteral("Harmonogram na zbiorze danych: ") + opis, opis};
    // Set only after both edits were read, so a refused report leaves the short comment as it was.
    O_S->Komentarz_krotki = opis;
    sl << QString();
    // The minutes are the edit's own text, the hours come from the parsed number: "480" reads "co
    // 480 min. (8h)".
    sl << QStringLiteral("Uruchamianie pakietów zleceń co ") + o.Edit3 + QStringLiteral(" min. (")
              + GodzinyWx(wydanie) + QStringLiteral("h)");
    sl << QStringLiteral("Terminy dyrektywne pakietów zleceń co ") + o.Edit4 + QStringLiteral(" min. (")
              + GodzinyWx(termin) + QStringLiteral("h) od ") + o.LabeledEdit_wendax_duedate
       << QString();
    // Without a displayed schedule the report consists of the heading and the two increment lines;
    // it is still saved and the result is still true.
    if (THistoriaRS* h = HistoriaRS(); h && h->WyswietlanyHarmonogram) {
        THarm_RS& wh = *h->WyswietlanyHarmonogram;
        WEndax_Projekt2_ObciazenieStanowiskDoR2(wh, sl);
        sl << QString();
        WEndax_Projekt2_ZleceniaDoR2(wh, sl);
        sl << QString();
        ObciazenieGrupPracownikowDoStringList(wh, sl);
    }
    TO_S::ZrzutDoMemo(sl);
    ZapiszRaportWx();
    return true;
}
