// The graph picture painted off screen and checked by pixels: node, box and
// edge colours, the critical path, arrowheads, black and white, the small
// scale, small boxes and pictures too large to make.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QTemporaryDir>

#include "platform/gui/chartpictures.h"
#include "support/modelbuilder.h"
#include "support/zleceniegrafu.h"
#include "views/geometriarysunku.h"
#include "views/gui/rysowaniegrafu.h"
#include "views/rysunekgrafu.h"

namespace zorv::test {
namespace {

// Paints a small order's graph into images and samples pixels at places computed from the same
// layout and edge shapes the painter uses. The fixture builds and lays out the graph once per
// test; tests then flip drawing flags and paint again, so coordinates taken earlier still hold
// unless the graph is rebuilt. Colours are judged by channel thresholds, which tolerate smoothed
// outlines, while white must match exactly. The last tests cover small boxes, very large pictures
// and a missing drawing.
bool Niebieski(QRgb c)
{
    return qBlue(c) > 180 && qRed(c) < 120 && qGreen(c) < 120;
}
bool Czerwony(QRgb c)
{
    return qRed(c) > 180 && qGreen(c) < 120 && qBlue(c) < 120;
}
bool Limonka(QRgb c)
{
    return qGreen(c) > 180 && qRed(c) < 120 && qBlue(c) < 120;
}
bool Bialy(QRgb c)
{
    // The alpha byte is masked off, so image formats with and without alpha compare alike.
    return (c & 0xFFFFFFu) == 0xFFFFFFu;
}

class RysowanieGrafuTest : public ModelTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the order is created in its program and system. The
        // graph must then be built before it is laid out, and laid out before coordinates are
        // read.
        ModelTest::SetUp();
        z = UtworzZlecenieGrafu(Program(), System());
        rysunek.RandomWysWezla = false;
        rysunek.iZlecenia = 0;
        rysunek.UtworzGraf(false);
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // dereference the drawing.
        ASSERT_NE(rysunek.wRysZlecenia, nullptr);
        rysunek.wRysZlecenia->UlozGraf(true);
    }

    // The process must already be part of the drawing, because the search result is dereferenced
    // directly.
    const TRysProcesuT& Rys(const TProcesTech* p) const { return *rysunek.wRysZlecenia->JestJuzNaLiscie(p); }
    const TKrawedz& Krawedz(const TProcesTech* p, const TProcesTech* n) const
    {
        // Edges are matched by the addresses of the process drawings at both ends. If none
        // matches, the failure is recorded, but a reference must still be returned, so the first
        // edge stands in and the list may not be empty.
        for (const auto& k : rysunek.ListaKrawedzi)
            if (k->wRysProcesuP == &Rys(p) && k->wRysProcesuN == &Rys(n))
                return *k;
        ADD_FAILURE() << "no edge";
        return *rysunek.ListaKrawedzi.front();
    }
    // The bottom of a node's circle, at scale 1.
    static QPoint DolWezla(const TWezel& w, const TUstawieniaGrafu& u)
    {
        return {w.x + u.rozmiarWezla / 2, w.y + u.rozmiarWezla};
    }
    // The middle of the filled arrowhead of an edge, at scale 1.
    QPoint SrodekGrotu(const TKrawedz& k) const
    {
        const TKsztaltKrawedzi ks = KsztaltKrawedzi(k, rysunek, 1);
        const auto grot = GrotStrzalki(ks.Podstawa, ks.Punkty.back(), 1);
        // ASSERT needs a function returning void, so a missing head is recorded with EXPECT and a
        // default point is returned. Otherwise the mean of the tip and the two back corners lies
        // inside the filled triangle, away from its smoothed edges.
        EXPECT_TRUE(grot.has_value());
        return grot ? ((*grot)[0] + (*grot)[1] + (*grot)[2]) / 3 : QPoint();
    }

    ZlecenieGrafu z;
    TRysunekGrafu rysunek;
};

TEST_F(RysowanieGrafuTest, PictureShowsNodesBoxesAndTheCriticalPathInTheirColours)
{
    const QImage obraz = ObrazGrafu(rysunek, 1);
    ASSERT_FALSE(obraz.isNull());
    EXPECT_EQ(obraz.size(), RozmiarObrazu(rysunek.wRysZlecenia.get(), rysunek, 1,
                                          QFontMetrics(CzcionkaGrafu(1)).horizontalAdvance(
                                              rysunek.wRysZlecenia->Nazwa)));
    QTemporaryDir katalog;
    const QString plik = QDir(katalog.path()).filePath(QStringLiteral("graf.png"));
    ASSERT_TRUE(SaveBitmapAsPng(obraz, plik));
    // Most of the colour checks read the picture loaded back from the PNG, so they cover saving as
    // well as painting.
    const QImage p(plik);
    ASSERT_EQ(p.size(), obraz.size());

    const TRysProcesuT& r1 = Rys(z.p1);
    const TRysProcesuT& r2 = Rys(z.p2);
    // These conditions are fatal because the colour comparison below means nothing unless p1 is
    // critical and p2 is not.
    ASSERT_TRUE(r1.bCrPatch);
    ASSERT_FALSE(r2.bCrPatch);
    ASSERT_TRUE(r1.ListaWezlow[0]->Krytyczny);
    EXPECT_TRUE(Niebieski(p.pixel(DolWezla(*r2.ListaWezlow[0], rysunek)))) << "a plain node's outline";
    EXPECT_TRUE(Czerwony(p.pixel(DolWezla(*r1.ListaWezlow[1], rysunek)))) << "a critical node's outline";
    EXPECT_TRUE(Limonka(p.pixel(r2.px0 + 20, r2.py1))) << "a plain box's bottom edge past its corner";
    EXPECT_TRUE(Czerwony(p.pixel(r1.px0 + 20, r1.py1))) << "a critical box";
    EXPECT_TRUE(Czerwony(p.pixel(SrodekGrotu(Krawedz(z.p1, z.p3))))) << "a critical edge's arrowhead";
    EXPECT_TRUE(Niebieski(p.pixel(SrodekGrotu(Krawedz(z.p2, z.p3))))) << "a plain edge's arrowhead";
    EXPECT_TRUE(Bialy(p.pixel(1, 1)));
    EXPECT_TRUE(Bialy(p.pixel(r2.px0 + 4, r2.py1 - 4))) << "inside a box";
    EXPECT_TRUE(Bialy(p.pixel(r2.px0 - 4, r2.py1 + 4))) << "between the boxes";

    // The flag is changed without building the graph again, so r1 and the edge keep their
    // positions and only the colours differ.
    rysunek.ZaznaczSciezkeKrytyczna = false;
    const QImage bez = ObrazGrafu(rysunek, 1);
    EXPECT_TRUE(Limonka(bez.pixel(r1.px0 + 20, r1.py1))) << "the critical path unmarked";
    EXPECT_TRUE(Niebieski(bez.pixel(SrodekGrotu(Krawedz(z.p1, z.p3)))));
}

TEST_F(RysowanieGrafuTest, BlackAndWhiteLeavesNoColour)
{
    rysunek.Rysowac_B_and_W = true;
    // The frame is lime in a coloured picture, so turning it on puts one more colour under the
    // test.
    rysunek.Rysowac_RamkeZlecenia = true;
    const QImage obraz = ObrazGrafu(rysunek, 1);
    ASSERT_FALSE(obraz.isNull());
    int szare = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            const QRgb c = obraz.pixel(x, y);
            // Smoothed black lines give greys, whose three channels are equal; the assertion stops
            // at the first pixel with a tint.
            ASSERT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) << x << ", " << y;
            szare += qRed(c) < 128;
        }
    EXPECT_GT(szare, 100) << "the graph is there, in black";
    EXPECT_LT(qRed(obraz.pixel(SrodekGrotu(Krawedz(z.p1, z.p3)))), 60) << "the critical edge in black";
}

TEST_F(RysowanieGrafuTest, OrderFrameAndHandlesAreDrawnOnlyWhenAskedFor)
{
    const TRysZlecenia& rz = *rysunek.wRysZlecenia;
    const QPoint ramka(rz.px0, (rz.py0 + rz.py1 - 10) / 2);
    const TRysProcesuT& r2 = Rys(z.p2);
    const TWezel& w = *r2.ListaWezlow[0];
    const QImage bez = ObrazGrafu(rysunek, 1);
    // These points are white without the options, so a colour found there later can come only from
    // the frame or the handles.
    EXPECT_TRUE(Bialy(bez.pixel(ramka)));
    EXPECT_TRUE(Bialy(bez.pixel(r2.px0, r2.py0))) << "outside the rounded corner";
    EXPECT_TRUE(Bialy(bez.pixel(w.x, w.y))) << "outside the node's circle";

    rysunek.Rysowac_RamkeZlecenia = true;
    rysunek.RysowacUchwyt = true;
    const QImage obraz = ObrazGrafu(rysunek, 1);
    EXPECT_TRUE(Limonka(obraz.pixel(ramka)));
    EXPECT_TRUE(Limonka(obraz.pixel(r2.px0, r2.py0))) << "a box's handle in its colour";
    EXPECT_EQ(obraz.pixel(w.x, w.y) & 0xFFFFFFu, 0u) << "a node's handle in black";
}

TEST_F(RysowanieGrafuTest, AtAFifthTheFontIsFourPixelsAndArrowheadsKeepTheirSize)
{
    EXPECT_EQ(CzcionkaGrafu(0.2).pixelSize(), 4);
    const QImage obraz = ObrazGrafu(rysunek, 0.2);
    ASSERT_FALSE(obraz.isNull());
    EXPECT_EQ(obraz.height(), S(std::max(rysunek.wRysZlecenia->py1, 100) + 20, 0.2));
    const TKsztaltKrawedzi ks = KsztaltKrawedzi(Krawedz(z.p1, z.p3), rysunek, 0.2);
    const auto grot = GrotStrzalki(ks.Podstawa, ks.Punkty.back(), 0.2);
    ASSERT_TRUE(grot.has_value());
    // The middle of the back edge gives the head's length against the tip. Corners are rounded to
    // whole pixels, so the minimum of 6 by 4 is checked with a tolerance.
    const QPoint tyl = ((*grot)[1] + (*grot)[2]) / 2;
    EXPECT_NEAR(std::hypot(tyl.x() - ks.Punkty.back().x(), tyl.y() - ks.Punkty.back().y()), 6.0, 1.0);
    EXPECT_NEAR(std::hypot((*grot)[1].x() - (*grot)[2].x(), (*grot)[1].y() - (*grot)[2].y()), 4.0, 1.5);
    const QRgb c = obraz.pixel(((*grot)[0] + (*grot)[1] + (*grot)[2]) / 3);
    // At this size smoothing mixes white into the few pixels of the head, so red only has to
    // exceed green clearly instead of passing the strict colour test.
    EXPECT_GT(qRed(c), qGreen(c) + 60) << "the small head is still filled red";
}

// Black text pixels (not an edge's blue or red) within d of p.
int CzarneWokol(const QImage& obraz, QPoint p, int d)
{
    // Counts over a square of 2d + 1 pixels a side, 9 x 9 for d = 4; the square must lie wholly
    // inside the image.
    int n = 0;
    for (int y = p.y() - d; y <= p.y() + d; ++y)
        for (int x = p.x() - d; x <= p.x() + d; ++x) {
            const QRgb c = obraz.pixel(x, y);
            n += qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100;
        }
    return n;
}

TEST_F(RysowanieGrafuTest, EdgeLabelsStandAtTheirPlacedSpotOrBesideTheirAnchor)
{
    rysunek.RodzajGrafu = 2;
    rysunek.iProcesuT = 2;
    // The new kind of graph takes effect only by building it again, which also needs a new layout.
    // Edge pointers are therefore collected after this point.
    rysunek.UtworzGraf(true);
    rysunek.wRysZlecenia->UlozGraf(true);
    std::vector<TKrawedz*> etykiety;
    for (const auto& k : rysunek.ListaKrawedzi)
        if (!k->Etykieta.isEmpty())
            etykiety.push_back(k.get());
    ASSERT_EQ(etykiety.size(), 2u) << "P1 and P2 into P3, each labelled";
    for (TKrawedz* k : etykiety)
        ASSERT_TRUE(k->EtykietaUlozona);
    const QImage ulozone = ObrazGrafu(rysunek, 1);
    for (TKrawedz* k : etykiety)
        EXPECT_GT(CzarneWokol(ulozone, {k->EtykietaX, k->EtykietaY}, 4), 0) << "the label at its placed centre";

    // Not placed: beside the curve's anchor, up and to the right of it.
    for (TKrawedz* k : etykiety)
        k->EtykietaUlozona = false;
    const QImage obok = ObrazGrafu(rysunek, 1);
    for (TKrawedz* k : etykiety) {
        const QPoint kotwica = KsztaltKrawedzi(*k, rysunek, 1).Kotwica;
        const QFontMetrics fm(CzcionkaGrafu(1));
        // The label's top left corner is 4 right of and 14 above the anchor, and half the text
        // size leads to its centre. A text 20 wide and 14 high would be centred at (14, -7) from
        // the anchor.
        const QPoint srodek = kotwica + QPoint(4 + fm.horizontalAdvance(k->Etykieta) / 2, -14 + fm.height() / 2);
        EXPECT_GT(CzarneWokol(obok, srodek, 4), 0) << "the label beside its anchor";
        EXPECT_EQ(CzarneWokol(obok, {k->EtykietaX, k->EtykietaY}, 2), 0) << "nothing at the placed spot";
    }
}

TEST(RysowanieGrafu, ABoxSmallerThanItsCornersIsAsRoundAsItsSmallerSide)
{
    TUstawieniaGrafu u;
    QImage obraz(40, 40, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    {
        // The inner scope ends the canvas before the image's pixels are read.
        TPlotnoGrafu c(obraz, u, 1);
        TRysProcesuT rp(u, nullptr, 0);
        rp.px0 = 10;
        rp.py0 = 10;
        rp.px1 = 20;
        rp.py1 = 20;
        RysujProces(c, rp, false);
    }
    // A circle of diameter 10: its sides touch the middle of the box's
    // sides, its corners stay empty.
    EXPECT_TRUE(Limonka(obraz.pixel(15, 10)));
    EXPECT_TRUE(Limonka(obraz.pixel(10, 15)));
    EXPECT_TRUE(Limonka(obraz.pixel(15, 20)));
    EXPECT_TRUE(Bialy(obraz.pixel(10, 10)));
    EXPECT_TRUE(Bialy(obraz.pixel(11, 10)));
    EXPECT_TRUE(Bialy(obraz.pixel(20, 20)));
}

TEST_F(RysowanieGrafuTest, APictureTooLargeToMakeIsNull)
{
    // Only the drawing's extent is widened, (20000 + 20) * 2 = 40040, so the boxes stay where the
    // layout put them and r3 can still be sampled.
    rysunek.wRysZlecenia->px1 = 20000;
    const QImage szeroki = ObrazGrafu(rysunek, 2);
    ASSERT_EQ(szeroki.width(), 40040) << "beyond 16-bit coordinates a picture is still made";
    const TRysProcesuT& r3 = Rys(z.p3);
    EXPECT_TRUE(Czerwony(szeroki.pixel(2 * r3.px0 + 40, 2 * r3.py1))) << "the critical box at scale 2";
    // Both sides become (8000 + 20) * 2 = 16040 pixels; at 4 bytes each that is about 1.03 billion
    // bytes, and a null image is returned instead of a picture.
    rysunek.wRysZlecenia->px1 = 8000;
    rysunek.wRysZlecenia->py1 = 8000;
    EXPECT_TRUE(ObrazGrafu(rysunek, 2).isNull()) << "about a gigabyte";
}

TEST(RysowanieGrafu, WithoutADrawingThePictureIsABlankPlaceholder)
{
    // No graph is built here, so there is nothing to measure and the size falls back to 100 x 50
    // times the scale of 2.
    TRysunekGrafu rysunek;
    const QImage obraz = ObrazGrafu(rysunek, 2);
    EXPECT_EQ(obraz.size(), QSize(200, 100));
    EXPECT_TRUE(Bialy(obraz.pixel(100, 50)));
}

} // namespace
} // namespace zorv::test
