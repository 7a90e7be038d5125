/*
 * Gives the window's workbook buttons their commands. The exports need nothing from the window and
 * are passed as plain functions, while the two register readers share CzytajRejestr, which asks
 * for a file, fills the grid SG_BC of the window's state and fits its columns. The view put in
 * place of the table placeholder shows that same grid.
 */
#include "spreadsheet/gui/skoroszytyokna_db.h"
#include "spreadsheet/gui/polecenieprzycisku.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QPushButton>
#include <QTableWidget>

#include "app/stanform_db.h"
#include "app/stringgridroutines.h"
#include "platform/dialogservice.h"
#include "platform/gui/tstringgridview.h"
#include "platform/pump.h"
#include "platform/resourcestrings.h"
#include "spreadsheet/kartypracy.h"
#include "spreadsheet/pobierzdanebc.h"
#include "spreadsheet/rejestryzasobow.h"
#include "spreadsheet/skoroszytflexsim.h"

namespace {

// Filters count from 1, and the Excel entry is the last of the four the window sets.
constexpr int kFiltrExcela = 4;

QPushButton* PrzyciskOkna(QWidget& okno, const char* nazwa)
{
    return okno.findChild<QPushButton*>(QString::fromLatin1(nazwa));
}

// The "UV" tab shares the job-card command of "Kelu xls"; its button is
// made here when the tab has none.
QPushButton* PrzyciskKartUV(QWidget& okno)
{
    auto* strona = okno.findChild<QWidget*>(QStringLiteral("TabSheet_Perdun"));
    if (!strona)
        return nullptr;
    // Looked up first, so a repeated call returns the button already made instead of adding a
    // second one.
    if (auto* jest = strona->findChild<QPushButton*>(QStringLiteral("Button30_UV")))
        return jest;
    auto* wzor = strona->findChild<QWidget*>(QStringLiteral("Button_wczytajZlecenia_Perdun"));
    QWidget* rodzic = wzor ? wzor->parentWidget() : strona;
    auto* przycisk = new QPushButton(ResStr("Karty pracy -> xlsx"), rodzic);
    przycisk->setObjectName(QStringLiteral("Button30_UV"));
    // The index of the order-reading button plus 1 places the new button directly after it; in a
    // layout that is no box layout nothing is inserted.
    if (auto* uklad = qobject_cast<QBoxLayout*>(rodzic->layout()))
        uklad->insertWidget(uklad->indexOf(wzor) + 1, przycisk);
    return przycisk;
}

// The placeholder table of SG_BC gives way to a view of the window's grid.
void PokazSiatkeBC(QWidget& okno, TStanForm_db& stan)
{
    WidokZamiast(okno.findChild<QTableWidget*>(QStringLiteral("SG_BC")), stan.UdzialSiatki(stan.SG_BC));
}

// Works on the dialog request kept in the window's state, so the accepted file and filter are
// there for the next dialog. The filter and the window title are set before the question and stay
// so after a cancel.
void CzytajRejestr(QWidget& okno, TStanForm_db& stan, const QString& tytul)
{
    TFileDialogRequest& dialog = stan.OdczytXLS.OpenDialog1;
    dialog.FilterIndex = kFiltrExcela;
    okno.setWindowTitle(tytul);
    const TFileDialogResult wynik = Dialogs().OpenFile(dialog);
    if (!wynik.Accepted || wynik.FileName().isEmpty())
        return;
    dialog.FileName = wynik.FileName();
    dialog.FilterIndex = wynik.FilterIndex;
    PobierzDane_BC(stan.SG_BC, QFileInfo(wynik.FileName()).absoluteFilePath());
    AutoFitGridColumns(stan.SG_BC);
}

} // namespace

void PodlaczSkoroszytyOkna(QWidget& okno, TStanForm_db& stan)
{
    PokazSiatkeBC(okno, stan);
    PodlaczPolecenie(&okno, PrzyciskOkna(okno, "Button35"), FlexSimWyswietlanego);
    PodlaczPolecenie(&okno, PrzyciskOkna(okno, "Button30"), KartyPracyWyswietlanego);
    PodlaczPolecenie(&okno, PrzyciskKartUV(okno), KartyPracyWyswietlanego);
    PodlaczPolecenie(&okno, PrzyciskOkna(okno, "Button41"), ExportResourceRegisters);
    // The lambdas outlive this call, so they hold pointers by value; with the window as context,
    // no click reaches them after it is gone.
    QWidget* o = &okno;
    TStanForm_db* s = &stan;
    PodlaczPolecenie(&okno, PrzyciskOkna(okno, "Button37"), [o, s] { CzytajRejestr(*o, *s, QStringLiteral("Excel: ")); });
    PodlaczPolecenie(&okno, PrzyciskOkna(okno, "Button33"), [o, s] { CzytajRejestr(*o, *s, QStringLiteral("BC interface ")); });
}
