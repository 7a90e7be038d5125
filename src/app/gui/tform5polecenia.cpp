// The handlers of the main window's commands. Commands that change the
// model stay out while work pumps messages (the busy guard).
#include <QAction>
#include <QStatusBar>
#include <QToolBar>

#include "app/gui/oknonaekranie.h"
#include "app/gui/rejestrokien.h"
#include "app/gui/tform5.h"
#include "app/gui/zorvapplication.h"
#include "app/interfacelanguage.h"
#include "app/obslugaT.h"
#include "app/plikini.h"
#include "app/runschedulegeneration.h"
#include "app/stanoknaglownego.h"
#include "app/tabeledb.h"
#include "app/zapisglowny.h"
#include "exchange/dane_xml.h"
#include "exchange/tdane_z_lekina.h"
#include "files/otwieraniedanych.h"
#include "files/zapismodelumro.h"
#include "model/danelosowe.h"
#include "platform/dialogservice.h"
#include "platform/pump.h"
#include "platform/resourcestrings.h"
#include "spreadsheet/UGeneratorWzorca.h"
#include "spreadsheet/skoroszytflexsim.h"
#include "ui/tform_zleceniadoharm.h"

namespace {
const QString kRPX = QStringLiteral("RPX");
} // namespace

// Creates window nr if it is not there, then looks it up by number, so a window that still can't
// be found is passed over. With pokaz false nothing is raised here: Okno14 only makes sure of its
// window, while Okno3Pokaz also brings its own to the front.
void TForm5::OknoPolecenia(uint16_t nr, bool pokaz)
{
    UtworzFormeJesliNieMa(nr, true);
    QWidget* okno = FormaNr(nr);
    if (pokaz && okno)
        PokazNaWierzchu(okno);
}

void TForm5::Okno12Pokaz()
{
    // Maximising comes first, so window 12 is raised after the main window has been shown again.
    showMaximized();
    OknoPolecenia(12, true);
}

// An open window closes; a closed one opens in front. The tick then
// says which it is.
void TForm5::PrzelaczOkno(uint16_t nr)
{
    // A window that exists but is hidden counts as closed and takes the second branch.
    QWidget* okno = FormaNr(nr);
    if (okno && okno->isVisible()) {
        okno->close();
    } else {
        UtworzFormeJesliNieMa(nr, true);
        // Looked up again, since the pointer taken before the creation may be null.
        if ((okno = FormaNr(nr)))
            PokazNaWierzchu(okno);
    }
    // The ticks are read back from the windows after either branch, so a close that was refused or
    // a window that did not appear still shows correctly.
    OdswiezZaznaczeniaOkien();
}

void TForm5::OdswiezZaznaczeniaOkien()
{
    // Each name must belong to an existing action, because the result of Akcja is used unchecked.
    const std::pair<const char*, uint16_t> pozycje[] = {
        {"MenuOkna_ProcesyZlecenia", 1}, {"MenuOkna_StanowiskaKalendarze", 2}, {"Scheduling1", 3}, {"Evaluation1", 4}};
    for (const auto& [nazwa, nr] : pozycje) {
        const QWidget* okno = FormaNr(nr);
        Akcja(nazwa)->setChecked(okno && okno->isVisible());
    }
}

void TForm5::PrzelaczPasek(const char* menu, const char* popup, const char* pasek)
{
    // The menu item's tick alone decides; the popup item and the bar are set from it, which also
    // brings them back into step if they differed.
    const bool v = !Akcja(menu)->isChecked();
    Akcja(menu)->setChecked(v);
    Akcja(popup)->setChecked(v);
    findChild<QToolBar*>(QString::fromLatin1(pasek))->setVisible(v);
}

void TForm5::Nowyharmonogramowaniewwarunkachzakloce1Click()
{
    // A true result ends the command; otherwise window 9, if there is one, is just brought to the
    // front.
    if (UtworzFormeJesliNieMa(9, true))
        return;
    if (QWidget* generator = FormaNr(9))
        PokazNaWierzchu(generator);
}

void TForm5::Nowy()
{
    if (MessageDlg(ResStr("Czy utworzyć nowy system?"), TMsgDlgType::mtConfirmation, mbYesNo)
        == TModalResult::mrYes)
        Nowyharmonogramowaniewwarunkachzakloce1Click();
}

void TForm5::Zapisz()
{
    RunIfIdle(ZapiszOtwartyModel);
}

// Open with filter n; the tool bar's open keeps the index the last open
// left. Unsaved changes are asked about first; a failed open keeps the model.
void TForm5::OtworzZFiltrem(int n)
{
    RunIfIdle([n] {
        // Asked inside the guard and before the dialog's filter is touched, so a refusal leaves
        // the filter index as it was.
        if (!PytajOZapisPrzedZamknieciem())
            return;
        // RysujGanttaZPliku stores its chosen index in the same request, so OtworzBiezacy, with n
        // = 0, can start from that one.
        if (n > 0)
            OpenDialog2().FilterIndex = n;
        OpenDataFile(OpenDialog2());
    });
}

void TForm5::ZapiszJakoMro()
{
    RunIfIdle(SaveModelAsMro);
}

void TForm5::ZapiszDaneDoLekina()
{
    TDane_z_Lekina::ZapiszDane_FormatLekina();
}

void TForm5::ZapiszWirtaXML()
{
    ZapiszDaneWirtaXML(StanOknaGlownego().SaveDialog2);
}

void TForm5::ZapiszXmlZorv()
{
    ZapiszDaneXmlZorv(StanOknaGlownego().SaveDialog2);
}

void TForm5::ZapiszSystemXml()
{
    ZapiszDaneSystemuXml(StanOknaGlownego().SaveDialog2);
}

void TForm5::ZapiszKalvetraXml()
{
    ZapiszDaneKalVeXML();
}

void TForm5::ZapiszDaneADO()
{
    ZapiszDaneDoBazyDB();
}

void TForm5::WzorzecXls()
{
    DeliverAtBoundary([] {
        ZapiszWzorzecXls(StanOknaGlownego().SaveDialog2);
        return true;
    });
}

void TForm5::XlsFlexsim()
{
    DeliverAtBoundary([] {
        FlexSimWyswietlanego();
        return true;
    });
}

void TForm5::ZapiszIni()
{
    try {
        // There are three outcomes: true for written, false when the settings in force came from
        // the input data, and EIniWriteError for a failed write, which shows its own text.
        if (O_S->INI_Save())
            ShowMessage(ResStr("Ustawienia zostały zapisane w pliku 'ZoRV.ini'."));
        else
            ShowMessage(ResStr("Ustawienia nie zostały zapisane - w tej sesji obowiązują ustawienia z "
                               "wczytanych danych wejściowych."));
    } catch (const EIniWriteError& e) {
        MessageDlg(e.Message(), TMsgDlgType::mtError, mbOK);
    }
}

void TForm5::Zamknij()
{
    RunIfIdle([] {
        if (!PytajOZapisPrzedZamknieciem())
            return;
        if (O_S->SymbolPakietu == kRPX)
            O_S->RPX_Zamknij();
        TStanOknaGlownego& stan = StanOknaGlownego();
        // Only the state is changed here; Changed() announces it and the window follows.
        stan.Zmaksymalizowane = false;
        stan.Changed();
    });
}

void TForm5::Generuj()
{
    RunScheduleGeneration();
}

void TForm5::DaneLosowe()
{
    if (MessageDlg(ResStr("Wygenerować dane losowe? \r Wprowadzone dane zostaną nadpisane"),
                   TMsgDlgType::mtConfirmation, mbOKCancel)
        != TModalResult::mrOk)
        return;
    RunIfIdle([] {
        // Tested when the work runs, after the question; without a system and a programme an
        // accepted question changes nothing.
        if (SystemProdukcyjny() && ProgramProdukcji())
            GenerateRandomModelData(*SystemProdukcyjny(), *ProgramProdukcji());
    });
}

void TForm5::WidokOknoNawigacji()
{
    TStanOknaGlownego& stan = StanOknaGlownego();
    stan.PanelNawigacjiVisible = !stan.PanelNawigacjiVisible;
    stan.Changed();
}

void TForm5::PaskiStanu()
{
    QAction* a = Akcja("StatusbarsShowing");
    // The bar must be set before the tick is flipped, as both lines read it. Ticked: the bar
    // hides, then the tick clears; in the reverse order the bar would stay visible.
    statusBar()->setVisible(!a->isChecked());
    a->setChecked(!a->isChecked());
}

void TForm5::Jezyk(const char* pozycja, const char* lng)
{
    // If the language can't be saved, the ticks keep showing the former one.
    if (!SaveInterfaceLanguage(QString::fromLatin1(lng)))
        return;
    TStanOknaGlownego& stan = StanOknaGlownego();
    const QString nazwa = QString::fromLatin1(pozycja);
    // Both ticks are worked out from one name, so "English1" gives false here and true below.
    stan.Polski1Checked = nazwa == QLatin1String("Polski1");
    stan.English1Checked = nazwa == QLatin1String("English1");
    stan.Changed();
}

void TForm5::ZapiszJezyk()
{
    O_S->SaveLangINI();
}

void TForm5::ZleceniaDoHarm()
{
    // The window takes the programme by reference, so without one nothing opens.
    if (ProgramProdukcji())
        UtworzForm_ZleceniaDoHarm(*ProgramProdukcji());
}

void TForm5::MenuWidokOtwierane()
{
    // Set in both directions on each call, so a change of TrybTestowy shows the next time this
    // runs.
    for (const char* nazwa : {"test1", "Zleceniadoharm1", "testPokrycieModelu1"})
        Akcja(nazwa)->setVisible(O_S->TrybTestowy);
}
