/*
 * Binds one page's buttons and radio group to the client-sheet state inside the given record. The
 * handlers keep references into that record, so it must outlive the page's controls. Buttons run
 * their commands through PodlaczPolecenie, while the radio buttons write their index straight into
 * the state.
 */
#include "spreadsheet/gui/zakladkaexcelwk.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "app/stanform_db.h"
#include "files/zapissiatkicsv.h"
#include "platform/dialogservice.h"
#include "platform/einouterror.h"
#include "spreadsheet/gui/polecenieprzycisku.h"
#include "spreadsheet/skoroszytzlecen.h"
#include "views/modeldotabeli.h"

namespace {

void ZapiszCsvWK(const TStringGrid& siatka)
{
    // Only an EInOutError becomes a message; any other exception goes on to the caller.
    try {
        SaveGridAsCsv(&siatka);
    } catch (const EInOutError& e) {
        ShowMessage(e.Message());
    }
}

// "Nadpisz" and "Dodaj" in the record as the index of the chosen one.
void RadioGroup5WK(QWidget* strona, int32_t& wybor)
{
    auto* grupa = strona->findChild<QGroupBox*>(QStringLiteral("RadioGroup5"));
    if (!grupa)
        return;
    grupa->setEnabled(true);
    // The position in this list is the number stored, so reordering the radio buttons in the group
    // changes what a stored value means.
    const QList<QRadioButton*> opcje = grupa->findChildren<QRadioButton*>();
    for (int i = 0; i < opcje.size(); ++i) {
        opcje[i]->setChecked(i == wybor);
        QObject::connect(opcje[i], &QRadioButton::toggled, grupa, [&wybor, i](bool wybrana) {
            // A new choice toggles two buttons, and only the one switched on may write. Going from
            // 0 to 1, button 0 reports false and is ignored, button 1 stores 1.
            if (wybrana)
                wybor = i;
        });
    }
}

} // namespace

void PodlaczZakladkeExcelWK(QWidget* okno, QTabWidget* PageControl1, TStanForm_db& stan)
{
    QWidget* strona = PageControl1->findChild<QWidget*>(QStringLiteral("TabSheet_Excel"));
    if (!strona)
        return;
    const auto przycisk = [strona](const char* nazwa) {
        return strona->findChild<QPushButton*>(QString::fromLatin1(nazwa));
    };
    TStanArkuszyKlienta& ak = stan.ArkuszeKlienta;
    TFileDialogRequest& dialog = stan.OdczytXLS.OpenDialog1;
    PodlaczPolecenie(okno, przycisk("Button14"), [okno, &ak, &dialog] {
        okno->setWindowTitle(QStringLiteral("Excel: "));
        WczytajSkoroszytZlecen(ak, dialog);
    });
    PodlaczPolecenie(okno, przycisk("Button21"), [&ak] { PobierzZleceniaZSiatki(ak); });
    PodlaczPolecenie(okno, przycisk("BitBtn3"), [&ak] { ZapiszCsvWK(ak.StringGrid_Excel); });
    PodlaczPolecenie(okno, przycisk("btn_ExportDanychDoSG"), [&ak] { ModelToGrid(ak.StringGrid_Excel); });
    RadioGroup5WK(strona, ak.RadioGroup5);
}
