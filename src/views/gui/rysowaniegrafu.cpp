#include "views/gui/rysowaniegrafu.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QPolygon>

#include "views/geometriarysunku.h"
#include "views/rysunekgrafu.h"

namespace {

// A picture of more than half a gigabyte is not worth risking the program
// for (a large structure at 200 % asks for several).
constexpr int64_t kMaksBajtow = int64_t{1} << 29;

const QColor kLimonka(0, 255, 0);

// Shapes drawn smooth with pixel centres at whole coordinates, so a
// one-pixel outline through whole points covers whole pixels.
class TGladko {
public:
    explicit TGladko(QPainter& p, const QColor& kolor) : p_(p)
    {
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing, true);
        p_.translate(0.5, 0.5);
        p_.setPen(QPen(kolor, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    ~TGladko() { p_.restore(); }
    TGladko(const TGladko&) = delete;
    TGladko& operator=(const TGladko&) = delete;

private:
    QPainter& p_;
};

QPainterPath ZaokraglonyProstokat(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t d)
{
    QPainterPath sciezka;
    sciezka.arcMoveTo(x0, y0, d, d, 180);
    sciezka.arcTo(x0, y0, d, d, 180, -90);
    sciezka.arcTo(x1 - d, y0, d, d, 90, -90);
    sciezka.arcTo(x1 - d, y1 - d, d, d, 0, -90);
    sciezka.arcTo(x0, y1 - d, d, d, 270, -90);
    sciezka.closeSubpath();
    return sciezka;
}

QPainterPath SciezkaKrawedzi(const TKsztaltKrawedzi& ks)
{
    const std::vector<QPoint>& p = ks.Punkty;
    QPainterPath sciezka(p.front());
    switch (ks.Rodzaj) {
    case TRodzajKrawedzi::Bezier:
        sciezka.cubicTo(p[1], p[2], p[3]);
        break;
    case TRodzajKrawedzi::Krzywa:
        for (const TBezier& b : OdcinkiKrzywej(p, ks.Napiecie))
            sciezka.cubicTo(b.c1, b.c2, b.p3);
        break;
    case TRodzajKrawedzi::Linia:
        sciezka.lineTo(p.back());
        break;
    }
    return sciezka;
}

bool MoznaUtworzyc(QSize rozmiar)
{
    return rozmiar.width() >= 1 && rozmiar.height() >= 1
           && int64_t{rozmiar.width()} * rozmiar.height() * 4 <= kMaksBajtow;
}

} // namespace

TPlotnoGrafu::TPlotnoGrafu(QImage& obraz, const TUstawieniaGrafu& ustawienia, double s)
    : u(ustawienia), skala(s), p(&obraz)
{
    p.setFont(CzcionkaGrafu(skala));
}

int32_t TPlotnoGrafu::S(double v) const
{
    return ::S(v, skala);
}

void TPlotnoGrafu::Tekst(int32_t x, int32_t y, const QString& tekst, bool nieprzezroczysty)
{
    const QFontMetrics fm(p.font());
    const QRect r(x, y, fm.horizontalAdvance(tekst), fm.height());
    if (nieprzezroczysty)
        p.fillRect(r, Qt::white);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextSingleLine, tekst);
}

void TPlotnoGrafu::Uchwyt(int32_t x, int32_t y)
{
    p.fillRect(x - 1, y - 1, 3, 3, Pioro);
}

QColor TPlotnoGrafu::Kolor(bool krytyczny, const QColor& zwykly) const
{
    if (u.Rysowac_B_and_W)
        return Qt::black;
    return krytyczny && u.ZaznaczSciezkeKrytyczna ? QColor(Qt::red) : zwykly;
}

QFont CzcionkaGrafu(double skala)
{
    QFont f;
    f.setPixelSize(WysokoscCzcionki(skala));
    return f;
}

void RysujZlecenie(TPlotnoGrafu& c, const TRysZlecenia& rz, bool uchwyt)
{
    if (c.u.Rysowac_RamkeZlecenia) {
        const int32_t x0 = c.S(rz.px0);
        const int32_t y0 = c.S(rz.py0);
        c.p.setPen(c.Pioro);
        c.p.setBrush(c.PedzelPelny ? QBrush(Qt::white) : QBrush());
        c.p.drawRect(x0, y0, c.S(rz.px1) - x0 - 1, c.S(rz.py1 - 10) - y0 - 1);
        c.p.setBrush(QBrush());
    }
    c.Tekst(c.S(c.u.dXnapisuZlec + rz.px0), c.S(rz.py0 - c.u.dYnapisuZlec), rz.Nazwa, c.PedzelPelny);
    if (uchwyt)
        c.Uchwyt(c.S(rz.px0), c.S(rz.py0));
}

void RysujProces(TPlotnoGrafu& c, const TRysProcesuT& rp, bool uchwyt)
{
    if (!c.u.RysowacProcesy)
        return;
    c.Pioro = c.Kolor(rp.bCrPatch, kLimonka);
    const int32_t x0 = c.S(rp.px0);
    const int32_t y0 = c.S(rp.py0);
    const int32_t x1 = c.S(rp.px1);
    const int32_t y1 = c.S(rp.py1);
    const int32_t d = SrednicaNaroznika(c.S(16), x1 - x0, y1 - y0);
    {
        TGladko gladko(c.p, c.Pioro);
        c.p.setBrush(c.PedzelPelny ? QBrush(Qt::white) : QBrush());
        c.p.drawPath(ZaokraglonyProstokat(x0, y0, x1, y1, d));
    }
    if (uchwyt)
        c.Uchwyt(x0, y0);
    c.Pioro = kLimonka;
}

void RysujNapisProcesu(TPlotnoGrafu& c, const TRysProcesuT& rp)
{
    if (c.u.RysowacProcesy)
        c.Tekst(c.S(c.u.dXnapisuProc + rp.px0), c.S(rp.py0 - c.u.dYnapisuProc), rp.Nazwa, true);
}

void RysujWezel(TPlotnoGrafu& c, const TWezel& w, bool uchwyt, bool czas)
{
    const int32_t bok = c.S(c.u.rozmiarWezla);
    {
        TGladko gladko(c.p, c.Kolor(w.Krytyczny, Qt::blue));
        c.p.setBrush(QBrush());
        c.p.drawEllipse(c.S(w.x), c.S(w.y), bok, bok);
    }
    c.Tekst(c.S(w.x + c.u.dXnapisuWez), c.S(w.y + c.u.dYnapisuWez + 4), w.Nazwa, c.PedzelPelny);
    if (uchwyt)
        c.Uchwyt(c.S(w.x), c.S(w.y));
    if (czas)
        c.Tekst(c.S(w.x + 2 * c.u.dXnapisuWez), c.S(w.y - c.u.dYnapisuWez + 4), QStringLiteral(" ") + w.Cecha1,
                c.PedzelPelny);
}

void RysujKrawedz(TPlotnoGrafu& c, const TKrawedz& k)
{
    const TKsztaltKrawedzi ks = KsztaltKrawedzi(k, c.u, c.skala);
    if (ks.Rysowac) {
        const QColor kolor = c.Kolor(k.Krytyczna, Qt::blue);
        TGladko gladko(c.p, kolor);
        c.p.setBrush(QBrush());
        c.p.drawPath(SciezkaKrawedzi(ks));
        if (const auto grot = GrotStrzalki(ks.Podstawa, ks.Punkty.back(), c.skala)) {
            c.p.setBrush(kolor);
            c.p.drawPolygon(QPolygon(QList<QPoint>(grot->begin(), grot->end())));
        }
    }
    if (!k.Etykieta.isEmpty() && !k.EtykietaUlozona)
        c.Tekst(ks.Kotwica.x() + c.S(4), ks.Kotwica.y() - c.S(14), k.Etykieta, false);
}

void RysujEtykieteKrawedzi(TPlotnoGrafu& c, const TKrawedz& k)
{
    if (k.Etykieta.isEmpty() || !k.EtykietaUlozona)
        return;
    const QFontMetrics fm(c.p.font());
    const int32_t x = c.S(k.EtykietaX) - fm.horizontalAdvance(k.Etykieta) / 2;
    const int32_t y = c.S(k.EtykietaY) - fm.height() / 2;
    c.Tekst(x, y, k.Etykieta, true);
}

QImage ObrazGrafu(const TRysunekGrafu& rysunek, double skala, bool proces)
{
    const TRysZlecenia* rz = rysunek.wRysZlecenia.get();
    const QFontMetrics fm(CzcionkaGrafu(skala));
    const QSize rozmiar = RozmiarObrazu(rz, rysunek, skala, rz ? fm.horizontalAdvance(rz->Nazwa) : 0);
    if (!MoznaUtworzyc(rozmiar))
        return {};
    QImage obraz(rozmiar, QImage::Format_RGB32);
    if (obraz.isNull())
        return {};
    obraz.fill(Qt::white);
    if (!rz)
        return obraz;
    TPlotnoGrafu c(obraz, rysunek, skala);
    const bool bw = rysunek.Rysowac_B_and_W;
    c.Pioro = bw ? QColor(Qt::black) : kLimonka;
    if (!proces) {
        RysujZlecenie(c, *rz, rysunek.RysowacUchwyt);
        for (const auto& rp : rz->ListaRysProcesuT)
            RysujProces(c, *rp, rysunek.RysowacUchwyt);
    }
    c.Pioro = bw ? QColor(Qt::black) : QColor(Qt::red);
    if (rysunek.RysowacKrawedzie)
        for (const auto& k : rysunek.ListaKrawedzi)
            RysujKrawedz(c, *k);
    c.Pioro = Qt::black;
    if (rysunek.RysowacWezly)
        for (const auto& w : rysunek.ListaWezlow)
            RysujWezel(c, *w, rysunek.RysowacUchwyt, rysunek.Rysowac_czas);
    if (rysunek.RysowacKrawedzie)
        for (const auto& k : rysunek.ListaKrawedzi)
            RysujEtykieteKrawedzi(c, *k);
    if (!proces)
        for (const auto& rp : rz->ListaRysProcesuT)
            RysujNapisProcesu(c, *rp);
    return obraz;
}
