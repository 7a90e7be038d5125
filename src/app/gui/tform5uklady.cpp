// The arrangements of the other windows over the main window's client
// area; the geometry is app/ukladokien's, here the windows are moved.
#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>

#include "app/gui/oknonaekranie.h"
#include "app/gui/rejestrokien.h"
#include "app/gui/tform5.h"
#include "app/stanform_k3.h"
#include "app/stanyokien.h"

namespace {

// The program's windows other than the main one (visible ones only, or
// all), in the screen's order.
QWidgetList Formy(const QWidget* glowne, bool tylkoWidoczne)
{
    QWidgetList formy;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (JestOknem(w) && w != glowne && (w->isVisible() || !tylkoWidoczne))
            formy.append(w);
    }
    return formy;
}

void Utworz(std::initializer_list<uint16_t> numery)
{
    for (uint16_t nr : numery)
        UtworzFormeJesliNieMa(nr, true);
}

// The arrangement's place is the window's frame; a window that needs more
// room than its place gets it, inside the client area where it fits and on
// the screen always, and comes in front of the main window.
void Przesun(uint16_t nr, const QRect& miejsce, const QRect& obszar)
{
    if (miejsce.isNull())
        return;
    if (QWidget* okno = FormaNr(nr)) {
        UmiescOkno(okno, miejsce, obszar);
        PokazNaWierzchu(okno);
    }
}

void Przesun(const TUkladOkien& u, const QRect& obszar)
{
    Przesun(1, u.Okno1, obszar);
    Przesun(2, u.Okno2, obszar);
    Przesun(3, u.Okno3, obszar);
    Przesun(4, u.Okno4, obszar);
}

// Each cascaded window keeps its size, within the client area when it fits.
void Kaskadowo(const QWidgetList& formy, QPoint start, const QRect& obszar)
{
    // The start is reckoned from the screen's edge; with the main window
    // away from it the cascade starts at the client area's corner instead,
    // keeping its steps rather than piling up against the area's edge.
    start = QPoint(std::max(start.x(), obszar.left()), std::max(start.y(), obszar.top()));
    const auto punkty = Kaskada(start, static_cast<int>(formy.size()));
    for (qsizetype i = 0; i < formy.size(); ++i) {
        QWidget* okno = formy[i];
        UmiescOkno(okno, QRect(punkty[static_cast<size_t>(i)], okno->frameGeometry().size()), obszar);
        if (okno->isVisible())
            PokazNaWierzchu(okno);
    }
}

void UkryjZakladke(uint16_t nr, const char* zakladki, int strona)
{
    if (QWidget* okno = FormaNr(nr)) {
        if (auto* z = okno->findChild<QTabWidget*>(QString::fromLatin1(zakladki)))
            z->setTabVisible(strona, false);
    }
}

} // namespace

TObszarUkladu TForm5::Obszar() const
{
    const QWidget* klient = Kontrolka("PanelGlownyAlClient");
    TObszarUkladu o;
    o.W = klient->width();
    o.H = klient->height();
    const QPoint poczatek = klient->mapToGlobal(QPoint(0, 0));
    o.X = poczatek.x();
    o.Y = poczatek.y();
    o.Ramka = GetWindowVisibleMargin(FormaNr(1));
    return o;
}

QRect TForm5::ObszarKlienta() const
{
    const QWidget* klient = Kontrolka("PanelGlownyAlClient");
    return {klient->mapToGlobal(QPoint(0, 0)), klient->size()};
}

void TForm5::CascadeWindows()
{
    const QScreen* ekran = screen();
    const int lewa = ekran ? ekran->availableGeometry().left() : 0;
    const int dolPaskow = ControlBar1->mapToGlobal(QPoint(0, ControlBar1->height())).y();
    Kaskadowo(Formy(this, true),
              StartKaskadyMenu(lewa, PanelNawigacji->isVisible(), PanelNawigacji->width(), dolPaskow),
              ObszarKlienta());
}

void TForm5::ToolButton13Click()
{
    Kaskadowo(Formy(this, false), StartKaskadyPaska(PanelNawigacji->isVisible(), PanelNawigacji->width()),
              ObszarKlienta());
}

void TForm5::N2W1Click()
{
    Utworz({1, 3});
    if (QWidget* ocena = FormaNr(4))
        ocena->close();
    TMiaryGlownego m;
    m.ClientWidth = width();
    m.ClientHeight = height() - menuBar()->height();
    m.PanelNawigacjiVisible = PanelNawigacji->isVisible();
    m.PanelNawigacjiWidth = PanelNawigacji->width();
    m.SplitterWidth = findChild<QSplitter*>(QStringLiteral("Splitter1"))->handleWidth();
    m.ControlBarHeight = ControlBar1->isVisible() ? ControlBar1->height() : 0;
    m.StatusBarHeight = statusBar()->isVisible() ? statusBar()->height() : 0;
    // The places count from the client area's corner, below the tool bars.
    const QRect obszar = ObszarKlienta();
    TUkladOkien u = UkladDwochOkien(m);
    u.Okno1.translate(obszar.topLeft());
    u.Okno3.translate(obszar.topLeft());
    Przesun(u, obszar);
}

void TForm5::N3W1Click()
{
    Utworz({1, 3, 2});
    Przesun(UkladTrzechOkien(Obszar()), ObszarKlienta());
}

void TForm5::N4W1Click()
{
    Utworz({1, 2, 3, 4});
    Przesun(UkladCzterechOkien(Obszar()), ObszarKlienta());
}

void TForm5::UlozOknaModelu()
{
    const QWidget* generator = FormaNr(9);
    const auto* kaskadowo =
        generator ? generator->findChild<QCheckBox*>(QStringLiteral("CheckBox_OkienkaKaskadowo")) : nullptr;
    if (kaskadowo && kaskadowo->isChecked()) {
        Utworz({3, 2, 1});
        CascadeWindows();
    } else {
        N4W1Click();
    }
    if (TStanForm_k3* okno3 = Okno<TStanForm_k3>()) {
        okno3->ComboBox_Warianty.SetItemIndex(0);
        UkryjZakladke(3, "PageControl1", 1);
    }
    UkryjZakladke(1, "PageControl2", 6);
    show();
}
