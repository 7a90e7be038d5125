/*
 * Computes window rectangles and cascade points from plain numbers and keeps no state between
 * calls. The arrangements for three and four windows widen each rectangle by the invisible frame,
 * so that the visible edges meet while the frames overlap. WObszarze settles the size of a frame
 * first and then places each axis on its own through WsunOs and Wsun.
 */
#include "app/ukladokien.h"

#include <algorithm>

#include "platform/rounding.h"

namespace {
int Ulamek(int W, double czesc)
{
    return static_cast<int>(RoundHalfEven(W * czesc));
}

// The start of a span of length dl moved the least way into [od, od + zakres),
// or to od when it does not fit.
int Wsun(int poz, int dl, int od, int zakres)
{
    // The outer max wins when the span is too long. In the range 0 to 100, a span of 30 at 90
    // moves to 70, while a span of 120 gets min(90, -20) and is lifted back to 0.
    return std::max(od, std::min(poz, od + zakres - dl));
}

int WsunOs(int poz, int dl, int obszarOd, int obszarZakres, int ekranOd, int ekranZakres)
{
    return dl <= obszarZakres ? Wsun(poz, dl, obszarOd, obszarZakres) : Wsun(poz, dl, ekranOd, ekranZakres);
}
} // namespace

TUkladOkien UkladDwochOkien(const TMiaryGlownego& m)
{
    const int panel = m.PanelNawigacjiVisible ? m.PanelNawigacjiWidth + m.SplitterWidth : 0;
    const int w = m.ClientWidth - panel - 4;
    const int h = m.ClientHeight - m.ControlBarHeight - m.StatusBarHeight;
    // Both windows get the same height, so a client height of 600 gives 298 each and leaves 4
    // pixels free at the bottom; 601 leaves 5.
    const int h1 = h / 2 - 2;
    TUkladOkien u;
    u.Okno1 = QRect(0, 0, w, h1);
    u.Okno3 = QRect(0, h1, w, h1);
    return u;
}

TUkladOkien UkladTrzechOkien(const TObszarUkladu& o)
{
    const QMargins& m = o.Ramka;
    const int w1 = Ulamek(o.W, 0.65);
    // With W 1000 and side frames of 8, w1 is 650 and w2 is 382. Window 2 then ends at X + 374 and
    // window 1 starts at X + 358: they overlap by 16, exactly the two invisible frames.
    const int w2 = o.W + 2 * m.right() + 2 * m.left() - w1;
    const int h1 = o.H / 2 + m.bottom();
    TUkladOkien u;
    u.Okno2 = QRect(o.X - m.left(), o.Y, w2, h1);
    u.Okno1 = QRect(o.X + w2 - m.right() - 2 * m.left(), o.Y, w1, h1);
    u.Okno3 = QRect(o.X - m.left(), o.Y + h1 - m.bottom(), o.W + m.left() + m.right(), h1);
    return u;
}

TUkladOkien UkladCzterechOkien(const TObszarUkladu& o)
{
    const QMargins& m = o.Ramka;
    const int a1 = Ulamek(o.W, 0.75);
    const int a2 = Ulamek(o.W, 0.3);
    const int h = o.H / 2;
    const int szer = o.W + m.left() + m.right();
    TUkladOkien u;
    u.Okno1 = QRect(o.X - m.left(), o.Y, a1 + m.left() + m.right(), h + m.bottom());
    u.Okno4 = QRect(o.X + a1 - m.left(), o.Y, szer - a1, h + m.bottom());
    // The lower row takes what the halving left over: for H 601 the upper row has 300 and the
    // lower 301, each plus the bottom frame.
    u.Okno2 = QRect(o.X - m.left(), o.Y + h, a2 + m.left() + m.right(), o.H + m.bottom() - h);
    u.Okno3 = QRect(o.X + a2 - m.left(), o.Y + h, szer - a2, o.H + m.bottom() - h);
    return u;
}

std::vector<QPoint> Kaskada(QPoint start, int n)
{
    std::vector<QPoint> punkty;
    for (int i = 0; i < n; ++i)
        punkty.push_back(start + QPoint(30 * i, 30 * i));
    return punkty;
}

QPoint StartKaskadyMenu(int lewaKrawedzEkranu, bool panelVisible, int panelWidth, int dolPaskowNaEkranie)
{
    return {lewaKrawedzEkranu + (panelVisible ? panelWidth : 0) + 10, dolPaskowNaEkranie + 10};
}

QPoint StartKaskadyPaska(bool panelVisible, int panelWidth)
{
    return {panelVisible ? panelWidth + 20 : 20, 50};
}

QRect WObszarze(const QRect& ramka, const QSize& minimum, const QRect& obszar, const QRect& ekran)
{
    // The minimum is applied again after the screen limit because it outranks it: width 200 with
    // minimum 300 on a screen of 250 goes 300, 250, 300.
    const QSize rozmiar = ramka.size().expandedTo(minimum).boundedTo(ekran.size()).expandedTo(minimum);
    // A client area partly off the screen counts only where it is on it.
    const QRect o = obszar.intersected(ekran);
    // When the area lies wholly off the screen, its width is 0, nothing fits, and the screen's
    // range is used instead.
    const int x = WsunOs(ramka.x(), rozmiar.width(), o.x(), o.width(), ekran.x(), ekran.width());
    const int y = WsunOs(ramka.y(), rozmiar.height(), o.y(), o.height(), ekran.y(), ekran.height());
    return {QPoint(x, y), rozmiar};
}
