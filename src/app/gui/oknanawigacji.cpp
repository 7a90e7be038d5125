/*
 * Leads from a navigation element to its window, pages and grid, and back. PokazElement creates
 * the window if needed, turns its page controls to the sheets the element names and shows it;
 * PasujeDoAktywnegoOkna uses the same lookups to tell whether the active form already stands on
 * them. SledzStronyOkna reports page changes to O_S->GUI, and PodlaczSiatkeDanych passes grid
 * edits to AktualizacjaDanychZeSG. Pages and grids are found by object name, so renaming a
 * component breaks its link without a compile error.
 */
#include "app/gui/oknanawigacji.h"

#include <QTabWidget>
#include <QWidget>

#include "app/gui/rejestrokien.h"
#include "app/gui/tuistate.h"
#include "app/hakoknagrafu.h"
#include "app/interfejs.h"
#include "app/obslugaT.h"
#include "app/stringgridroutines.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"

namespace {

const char* const kPageControl1 = "PageControl1";
const char* const kPageControl2 = "PageControl2";

QTabWidget* Zakladki(const QWidget* okno, const char* nazwa)
{
    return okno ? okno->findChild<QTabWidget*>(QString::fromLatin1(nazwa)) : nullptr;
}

void PokazStrone(const QWidget* okno, const char* zakladki, QWidget* strona)
{
    QTabWidget* pc = Zakladki(okno, zakladki);
    // A sheet of another page control is ignored, as is a missing one; the page shown then stays.
    if (pc && strona && pc->indexOf(strona) >= 0)
        pc->setCurrentWidget(strona);
}

bool JestAktywnaStrona(const QWidget* okno, const char* zakladki, const QWidget* strona)
{
    const QTabWidget* pc = Zakladki(okno, zakladki);
    return pc && strona && pc->currentWidget() == strona;
}

void KlawiszWSiatce(const TStringGridView& widok, uint16_t klawisz)
{
    if (const auto siatka = widok.GridModel()->Grid())
        AktualizacjaDanychZeSG(*siatka, klawisz, false, false);
}

// The window becomes the one the program works in.
void Aktywuj(QWidget* okno)
{
    okno->raise();
    okno->activateWindow();
}

} // namespace

QWidget* FormaElementu(const ELEMENT_I& e)
{
    switch (e.FormNr) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
        return FormaNr(e.FormNr);
    default:
        return nullptr;
    }
}

QWidget* TabSheet(const ELEMENT_I& e, const QString& nazwa)
{
    const QWidget* okno = FormaElementu(e);
    if (!okno || NazwaPusta(nazwa))
        return nullptr;
    return okno->findChild<QWidget*>(nazwa);
}

TStringGridView* SG(const ELEMENT_I& e)
{
    const QWidget* okno = FormaElementu(e);
    if (!okno || NazwaPusta(e.SGName))
        return nullptr;
    return okno->findChild<TStringGridView*>(e.SGName);
}

void PokazElement(const ELEMENT_I& e)
{
    UtworzFormeJesliNieMa(e.FormNr, true);
    QWidget* okno = FormaNr(e.FormNr);
    if (!okno)
        return;
    switch (e.FormNr) {
    case 1:
        PokazStrone(okno, kPageControl1, TabSheet(e, e.TabSheetAName));
        PokazStrone(okno, kPageControl2, TabSheet(e, e.TabSheetBName));
        Aktywuj(okno);
        break;
    case 2:
    case 3:
        PokazStrone(okno, kPageControl1, TabSheet(e, e.TabSheetAName));
        Aktywuj(okno);
        break;
    case 4:
        // Window 4 keeps the sheet named by TabSheetAName in PageControl2, unlike windows 1 to 3;
        // PasujeDoAktywnegoOkna has to use the same control.
        PokazStrone(okno, kPageControl2, TabSheet(e, e.TabSheetAName));
        Aktywuj(okno);
        break;
    case 14:
        if (QTabWidget* pc = Zakladki(okno, kPageControl1); pc && pc->count() > 0)
            pc->setCurrentIndex(0);
        if (UtworziNarysujGrafZleceniaHook)
            UtworziNarysujGrafZleceniaHook();
        Aktywuj(okno);
        break;
    default:
        break;
    }
    okno->show();
    // SG finds nothing for window 14, since FormaElementu leaves that number out, so no columns
    // are fitted there.
    if (TStringGridView* widok = SG(e))
        if (const auto siatka = widok->GridModel()->Grid())
            AutoFitGridColumns(*siatka);
}

bool PasujeDoAktywnegoOkna(const ELEMENT_I& e)
{
    const TUIState* stan = UIState();
    const QWidget* F = stan ? stan->ActiveForm() : nullptr;
    if (!F || F != FormaNr(e.FormNr))
        return false;
    switch (e.FormNr) {
    case 1: {
        // The second sheet counts only if it is found: an element without one matches on
        // PageControl1 alone, whatever page PageControl2 shows.
        const QWidget* B = TabSheet(e, e.TabSheetBName);
        return JestAktywnaStrona(F, kPageControl1, TabSheet(e, e.TabSheetAName))
               && (!B || JestAktywnaStrona(F, kPageControl2, B));
    }
    case 2:
    case 3:
        return JestAktywnaStrona(F, kPageControl1, TabSheet(e, e.TabSheetAName));
    case 4:
        return JestAktywnaStrona(F, kPageControl2, TabSheet(e, e.TabSheetAName));
    case 6:
    case 13:
    case 14:
        return true;
    default:
        return false;
    }
}

void SledzStronyOkna(QWidget* okno)
{
    for (const char* nazwa : {kPageControl1, kPageControl2}) {
        // The page control is also the connection's context, so the link ends with it. Each call
        // connects anew, so a second call for the same window would report each change twice.
        if (QTabWidget* pc = Zakladki(okno, nazwa))
            QObject::connect(pc, &QTabWidget::currentChanged, pc, [] {
                if (O_S && O_S->GUI)
                    O_S->GUI->RPX_PokazOdpowiedniTreeNode();
            });
    }
}

void PodlaczSiatkeDanych(TStringGridView& widok)
{
    constexpr uint16_t kEnter = 13;
    constexpr uint16_t kInny = 0;
    // The handlers hold a reference to the view that stores them, so they must not be copied to
    // anything that outlives it.
    widok.OnZmiana = [&widok] { KlawiszWSiatce(widok, kInny); };
    widok.OnZastosuj = [&widok] { KlawiszWSiatce(widok, kEnter); };
}
