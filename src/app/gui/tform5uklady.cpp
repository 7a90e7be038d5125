// The arrangements of the other windows over the main window's client
// area; the geometry is app/ukladokien's, here the windows are moved.
#include <QApplication>
#include <QCheckBox>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>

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
        const bool forma = w->windowType() == Qt::Window || w->windowType() == Qt::Dialog;
        if (forma && w != glowne && (w->isVisible() || !tylkoWidoczne))
            formy.append(w);
    }
    return formy;
}

void Utworz(std::initializer_list<uint16_t> numery)
{
    for (uint16_t nr : numery)
        UtworzFormeJesliNieMa(nr, true);
}

void Przesun(uint16_t nr, const QRect& miejsce)
{
    if (QWidget* okno = FormaNr(nr)) {
        okno->move(miejsce.topLeft());
        okno->resize(miejsce.size());
    }
}

void Przesun(const TUkladOkien& u)
{
    Przesun(1, u.Okno1);
    Przesun(2, u.Okno2);
    Przesun(3, u.Okno3);
    Przesun(4, u.Okno4);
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

void TForm5::CascadeWindows()
{
    const QScreen* ekran = screen();
    const int lewa = ekran ? ekran->availableGeometry().left() : 0;
    const int dolPaskow = ControlBar1->mapToGlobal(QPoint(0, ControlBar1->height())).y();
    const QWidgetList formy = Formy(this, true);
    const auto punkty = Kaskada(
        StartKaskadyMenu(lewa, PanelNawigacji->isVisible(), PanelNawigacji->width(), dolPaskow),
        static_cast<int>(formy.size()));
    for (qsizetype i = 0; i < formy.size(); ++i)
        formy[i]->move(punkty[static_cast<size_t>(i)]);
}

void TForm5::ToolButton13Click()
{
    const QWidgetList formy = Formy(this, false);
    const auto punkty = Kaskada(StartKaskadyPaska(PanelNawigacji->isVisible(), PanelNawigacji->width()),
                                static_cast<int>(formy.size()));
    for (qsizetype i = 0; i < formy.size(); ++i) {
        formy[i]->move(punkty[static_cast<size_t>(i)]);
        formy[i]->raise();
    }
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
    Przesun(UkladDwochOkien(m));
}

void TForm5::N3W1Click()
{
    Utworz({1, 3, 2});
    Przesun(UkladTrzechOkien(Obszar()));
}

void TForm5::N4W1Click()
{
    Utworz({1, 2, 3, 4});
    Przesun(UkladCzterechOkien(Obszar()));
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
