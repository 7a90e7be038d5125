/*
 * Ties the pages of the tab widget to the window's record. Placeholder grids are replaced by views
 * of the record's grids, then the progress label and the window hook are set, and last the buttons
 * and check boxes are connected to the import commands. Most handlers hold the record by
 * reference, so it must outlive the controls; the connection to the window's destroyed signal
 * keeps a shared pointer for that. Controls are looked up by page and object name, so a renamed
 * control loses its binding.
 */
#include "spreadsheet/gui/zakladkiarkuszy.h"
#include "spreadsheet/gui/polecenieprzycisku.h"
#include "spreadsheet/gui/zakladkaexcelwk.h"

#include <QAbstractScrollArea>
#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include "app/gui/rejestrokien.h"
#include "app/przepisywaniezexcela.h"
#include "app/stanform_db.h"
#include "platform/gui/tstringgridview.h"
#include "platform/pump.h"
#include "platform/resourcestrings.h"
#include "platform/tcolor.h"
#include "spreadsheet/arkuszeklienta.h"
#include "spreadsheet/strukturyzexcela.h"
#include "spreadsheet/wzorcekelu.h"
#include "spreadsheet/zleceniazpliku.h"

namespace {

// The search stays inside one page because the same name can occur on several: "Button24" is used
// on both "TabSheet1" and "TabSheet2". The result is null when the page or the control is missing.
QWidget* NaStronieZA(QTabWidget* strony, const char* strona, const char* nazwa)
{
    QWidget* s = strony->findChild<QWidget*>(QString::fromLatin1(strona));
    return s ? s->findChild<QWidget*>(QString::fromLatin1(nazwa)) : nullptr;
}

// The placeholder grid gives way to a view of the window state's grid.
QAbstractScrollArea* ZamienSiatkeZA(QTabWidget* strony, const char* strona, TStringGrid& siatka, TStanForm_db& stan)
{
    // The grid's own Name() is the search key, so the placeholder on the page must carry the same
    // object name as the grid in the record.
    return WidokZamiast(NaStronieZA(strony, strona, siatka.Name().toLatin1().constData()),
                        stan.UdzialSiatki(siatka));
}

// A second button of the same command beside another one of its tab.
QPushButton* DodajPrzyciskZA(QTabWidget* strony, const char* strona, const char* obok, const char* nazwa,
                             const char* napis)
{
    QWidget* sasiad = NaStronieZA(strony, strona, obok);
    if (!sasiad)
        return nullptr;
    // The name given here is how PrzyciskZA finds the button later, so a button has to be added
    // before its command is connected.
    auto* przycisk = new QPushButton(ResStr(napis), sasiad->parentWidget());
    przycisk->setObjectName(QString::fromLatin1(nazwa));
    // The new button takes the neighbour's index and pushes the neighbour along. Several buttons
    // added beside the same neighbour therefore stand in the order of the calls, all ahead of it.
    if (auto* uklad = qobject_cast<QBoxLayout*>(sasiad->parentWidget()->layout()))
        uklad->insertWidget(uklad->indexOf(sasiad), przycisk);
    return przycisk;
}

// Also null when the named control exists but is not a push button.
QPushButton* PrzyciskZA(QTabWidget* strony, const char* strona, const char* nazwa)
{
    return qobject_cast<QPushButton*>(NaStronieZA(strony, strona, nazwa));
}

// A mouse press on any client grid fits the columns of StringGrid_Excel.
class TKlikSiatkiZA : public QObject {
public:
    TKlikSiatkiZA(QObject* rodzic, std::function<void()> klik) : QObject(rodzic), klik_(std::move(klik)) {}

protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            klik_();
        // The base class returns false, so the press still reaches the grid and its normal
        // handling goes on after the columns are fitted.
        return QObject::eventFilter(obiekt, e);
    }

private:
    std::function<void()> klik_;
};

void PokazPlikKeluZA(QLabel* etykieta, const TPlikKelu& plik)
{
    if (!etykieta)
        return;
    etykieta->setEnabled(true);
    etykieta->setText(plik.Tekst);
    QPalette paleta = etykieta->palette();
    const TColor kolor = plik.Jest ? clGreen : clRed;
    // A TColor keeps red in its lowest byte, then green, then blue. Pure red, 0x0000FF, is thus
    // unpacked to QColor(255, 0, 0); passing the number straight to QColor would swap red and
    // blue.
    paleta.setColor(QPalette::WindowText, QColor(kolor & 0xFF, (kolor >> 8) & 0xFF, (kolor >> 16) & 0xFF));
    etykieta->setPalette(paleta);
}

// TabSheet_KeluShow.
void TabSheet_KeluShowZA(QTabWidget* strony)
{
    // The file texts and their found flags are asked for anew each time the page is shown; the
    // first goes to Label11 and the second to Label12.
    const auto [procesy, bom] = PlikiKelu();
    PokazPlikKeluZA(qobject_cast<QLabel*>(NaStronieZA(strony, "TabSheet_Kelu", "Label11")), procesy);
    PokazPlikKeluZA(qobject_cast<QLabel*>(NaStronieZA(strony, "TabSheet_Kelu", "Label12")), bom);
}

void PowiazSiatkiZA(QWidget* okno, QTabWidget* strony, TStanForm_db& stan)
{
    TStanArkuszyKlienta& ak = stan.ArkuszeKlienta;
    const std::pair<const char*, TStringGrid*> siatki[] = {{"TabSheet1", &ak.StringGrid_XLS_Maszyny},
                                                           {"TabSheet1", &ak.StringGrid_XLS_Procesy},
                                                           {"TabSheet2", &ak.StringGrid_ImportXls},
                                                           {"TabSheet_Kelu", &ak.StringGrid_Kelu},
                                                           {"TabSheet_Excel", &ak.StringGrid_Excel}};
    // Collects every grid whose click should fit the columns: the replaced ones and the two
    // placeholders that stay. Entries may be null when a page lacks the control, and the last loop
    // skips those.
    std::vector<QAbstractScrollArea*> klikane;
    for (const auto& [strona, siatka] : siatki)
        klikane.push_back(ZamienSiatkeZA(strony, strona, *siatka, stan));
    const std::pair<const char*, const char*> zastepcze[] = {{"TabSheet2", "StringGrid5"},
                                                             {"TabSheet_Perdun", "StringGrid_Per_Dun"}};
    for (const auto& [strona, nazwa] : zastepcze)
        klikane.push_back(qobject_cast<QAbstractScrollArea*>(NaStronieZA(strony, strona, nazwa)));
    // One filter object serves all the grids. It is a child of the window and is deleted with it.
    auto* klik = new TKlikSiatkiZA(okno, [&ak] { ak.Dopasuj(ak.StringGrid_Excel); });
    for (QAbstractScrollArea* s : klikane) {
        if (!s)
            continue;
        s->setEnabled(true);
        // A scroll area receives its mouse events on the viewport, so a filter on the area itself
        // would miss the presses on cells.
        s->viewport()->installEventFilter(klik);
    }
}

void PowiazPostepZA(QWidget* okno, const std::shared_ptr<TStanForm_db>& stan)
{
    TStanArkuszyKlienta& ak = stan->ArkuszeKlienta;
    // The record can call PokazPostep after the label is gone. QPointer turns null when the label
    // is deleted, which the test inside the slot relies on.
    const QPointer<QLabel> etykieta = okno->findChild<QLabel*>(QStringLiteral("Label10"));
    ak.PokazPostep = [etykieta, &ak] {
        if (etykieta)
            etykieta->setText(ak.Label10);
    };
    // This hook is reached through a function and is not part of the window, so it has to be
    // cleared when the window is destroyed, together with PokazPostep.
    HakOtwarciaOknaRejestru() = [](uint16_t nr) { UtworzFormeJesliNieMa(nr, true); };
    // The record may outlive the window's members: the slot keeps it.
    QObject::connect(okno, &QObject::destroyed, [stan] {
        stan->ArkuszeKlienta.PokazPostep = nullptr;
        HakOtwarciaOknaRejestru() = nullptr;
    });
}

// A check box of a tab kept in a flag of the window's record.
void PowiazPoleZA(QWidget* okno, QTabWidget* strony, const char* strona, const char* nazwa, bool& pole)
{
    auto* pudelko = qobject_cast<QCheckBox*>(NaStronieZA(strony, strona, nazwa));
    if (!pudelko)
        return;
    pudelko->setEnabled(true);
    // The flag is shown before the signal is connected, so setting the box does not write back.
    // From then on the box changes the flag through a reference, so the flag must live as long as
    // the connection.
    pudelko->setChecked(pole);
    QObject::connect(pudelko, &QCheckBox::toggled, okno, [&pole](bool z) { pole = z; });
}

// After a build the package interface was rebuilt: the window comes up again.
void PokazOknoZA(QWidget* okno)
{
    okno->show();
    okno->raise();
}

void PowiazPrzyciskiZA(QWidget* okno, QTabWidget* strony, TStanForm_db& stan)
{
    TStanArkuszyKlienta& ak = stan.ArkuszeKlienta;
    TFileDialogRequest& dialog = stan.OdczytXLS.OpenDialog1;
    // Makes a load command for one grid. The inner lambda refers to the grid itself and not to
    // this helper's parameter, so it stays valid after the helper has returned.
    const auto wczytaj = [&ak, &dialog](TStringGrid& sg) {
        return [&ak, &dialog, &sg] { PobierzDaneDoExcela_OpenDialog(ak, sg, dialog); };
    };
    const auto buduj = [okno, &ak] {
        TworzenieStrukturZExcela(ak);
        PokazOknoZA(okno);
    };
    PodlaczPolecenie(okno, PrzyciskZA(strony, "TabSheet1", "Button23"), wczytaj(ak.StringGrid_XLS_Maszyny));
    // These two buttons must exist before the loop below, which looks them up on "TabSheet2" by
    // name. Both go in ahead of Button_xlsM, so the row reads Button24, Button22, Button_xlsM.
    DodajPrzyciskZA(strony, "TabSheet2", "Button_xlsM", "Button24", "1. Otwórz plik xls _ Proc Zlec");
    DodajPrzyciskZA(strony, "TabSheet2", "Button_xlsM", "Button22", "2. Import danych TPX - zlec.");
    // Both pages run the same commands on the same data: loading from either one fills
    // StringGrid_XLS_Procesy.
    for (const char* strona : {"TabSheet1", "TabSheet2"}) {
        PodlaczPolecenie(okno, PrzyciskZA(strony, strona, "Button24"), wczytaj(ak.StringGrid_XLS_Procesy));
        PodlaczPolecenie(okno, PrzyciskZA(strony, strona, "Button22"), buduj);
    }
    // Fills StringGrid_ImportXls, the grid that the next three commands read, so a file has to be
    // loaded here before they have rows to work on.
    PodlaczPolecenie(okno, PrzyciskZA(strony, "TabSheet2", "Button25"), wczytaj(ak.StringGrid_ImportXls));
    PodlaczPolecenie(okno, PrzyciskZA(strony, "TabSheet2", "Button_xlsM"),
              [&ak] { PrzepisywanieTabelki_StanowiskaZExcela(ak.StringGrid_ImportXls); });
    PodlaczPolecenie(okno, PrzyciskZA(strony, "TabSheet2", "Button27"),
              [&ak] { PrzepisywanieTabelki_Procesy_it1op_ZExcela(ak.StringGrid_ImportXls); });
    PodlaczPolecenie(okno, PrzyciskZA(strony, "TabSheet2", "Button28"),
              [&ak] { PrzepisywanieTabelki_Operacje_ZExcela(ak.StringGrid_ImportXls); });
    // As on "TabSheet2", the added buttons come before the loop that connects them, and their
    // captions 1 and 2 follow the order of insertion.
    DodajPrzyciskZA(strony, "TabSheet_Perdun", "Button_wczytajZlecenia_Perdun", "Button_KeluProcOtworz",
                    "1. Wczytaj procesy z pliku");
    DodajPrzyciskZA(strony, "TabSheet_Perdun", "Button_wczytajZlecenia_Perdun", "Button29",
                    "2. Utwórz wzorce procesów");
    for (const char* strona : {"TabSheet_Kelu", "TabSheet_Perdun"}) {
        PodlaczPolecenie(okno, PrzyciskZA(strony, strona, "Button_KeluProcOtworz"), [okno, &ak, &dialog] {
            okno->setWindowTitle(QStringLiteral("Excel: "));
            WczytajProcesyKelu(ak, dialog);
        });
        PodlaczPolecenie(okno, PrzyciskZA(strony, strona, "Button29"), [okno, &ak] {
            TworzenieStrukturZExcela_Kelu(ak, ak.StringGrid_Kelu);
            PokazOknoZA(okno);
        });
    }
    // Makes an order command around one import function, held by value. The window is brought up
    // only when the load returns true, unlike after the structure builds, where it is shown each
    // time.
    const auto zlecenia = [okno, &ak, &dialog](TImportZlecenZP import) {
        return [okno, &ak, &dialog, import] {
            okno->setWindowTitle(QStringLiteral("Excel: "));
            if (WczytajZleceniaZPliku(ak, dialog, import))
                PokazOknoZA(okno);
        };
    };
    PodlaczPolecenie(okno, PrzyciskZA(strony, "TabSheet_Kelu", "Button_wczytajZlecenia_z_BOM_Kelu"),
              zlecenia(&PobierzDane_Zlecenia_zPliku_xls_Kelu_BOM_v2_bezposrednia));
    PodlaczPolecenie(okno, PrzyciskZA(strony, "TabSheet_Perdun", "Button_wczytajZlecenia_Perdun"),
              zlecenia(&PobierzDane_Zlecenia_zPliku_xls_Perdun));
    PowiazPoleZA(okno, strony, "TabSheet_Kelu", "CheckBox_Kelu_operacjePodzielne", ak.CheckBox_Kelu_operacjePodzielne);
    PowiazPoleZA(okno, strony, "TabSheet_Kelu", "CheckBox_UsuwajWczesniejszeZlecenia_Kelu",
                 ak.CheckBox_UsuwajWczesniejszeZlecenia_Kelu);
    PowiazPoleZA(okno, strony, "TabSheet_Perdun", "CheckBox_PerDun_wczytajDaty", ak.CheckBox_PerDun_wczytajDaty);
}

} // namespace

void PowiazZakladkiArkuszy(QWidget* okno, QTabWidget* PageControl1, const std::shared_ptr<TStanForm_db>& stan)
{
    PowiazSiatkiZA(okno, PageControl1, *stan);
    // Takes the shared pointer and not a reference, because it keeps a share of the record until
    // the window is destroyed.
    PowiazPostepZA(okno, stan);
    PowiazPrzyciskiZA(okno, PageControl1, *stan);
    PodlaczZakladkeExcelWK(okno, PageControl1, *stan);
    QObject::connect(PageControl1, &QTabWidget::currentChanged, okno, [PageControl1] {
        // The current widget is null when the last page is removed. The page is recognised by
        // object name, so the order of the tabs does not matter.
        if (PageControl1->currentWidget() && PageControl1->currentWidget()->objectName() == QLatin1String("TabSheet_Kelu"))
            TabSheet_KeluShowZA(PageControl1);
    });
}
