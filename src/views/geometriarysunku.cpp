#include "views/geometriarysunku.h"

#include <algorithm>
#include <cmath>

#include "views/ryszlecenia.h"

namespace {

double Odleglosc(QPoint a, QPoint b)
{
    return std::hypot(static_cast<double>(b.x()) - a.x(), static_cast<double>(b.y()) - a.y());
}

// a moved by d toward b; a itself when the two are one point.
QPoint PrzesunKu(QPoint a, QPoint b, double d)
{
    const double dl = Odleglosc(a, b);
    if (dl == 0.0)
        return a;
    return {ZaokraglijWspolrzedna(a.x() + d * (b.x() - a.x()) / dl),
            ZaokraglijWspolrzedna(a.y() + d * (b.y() - a.y()) / dl)};
}

QPoint Srodek(const TWezel& w, const TUstawieniaGrafu& u, double skala)
{
    return {S(w.x + u.rozmiarWezla / 2, skala), S(w.y + u.rozmiarWezla / 2, skala)};
}

// An end of a Bezier or a curve moved onto its node: onto the port when the
// edge has an offset there, else by the radius toward its neighbour.
QPoint KoniecNaWezle(QPoint srodek, int32_t przes, QPoint sasiad, int32_t rr, const TUstawieniaGrafu& u,
                     bool poczatek)
{
    if (przes != 0)
        return PunktPortu(srodek, przes, sasiad, rr, u.RysowacWezly, u.GrafPoziomo, poczatek);
    return u.RysowacWezly ? PrzesunKu(srodek, sasiad, rr) : srodek;
}

} // namespace

int32_t S(double v, double skala)
{
    return ZaokraglijWspolrzedna(v * skala);
}

double SkalaPodgladuDoRysunku(double SkalaWybrana, const TRysZlecenia* rysunek, QSize klient)
{
    double a = SkalaWybrana;
    if (a <= 0 && rysunek) {
        const double h = rysunek->py1 <= 100 ? 120.0 : rysunek->py1 + 20.0;
        const double w = std::max(1.0, rysunek->px1 + 20.0);
        a = std::min({1.0, (klient.width() - 8) / w, (klient.height() - 8) / h});
    }
    if (a <= 0)
        return 1.0;
    return a < 0.05 ? 0.05 : a;
}

int32_t WysokoscCzcionki(double skala)
{
    return std::max(4, S(11, skala));
}

int32_t SrednicaNaroznika(int32_t d, int32_t szerokosc, int32_t wysokosc)
{
    return std::min(std::max(d, 2), std::min(szerokosc, wysokosc));
}

QPoint PunktPortu(QPoint srodek, int32_t c, QPoint sasiad, int32_t rr, bool wezly, bool poziomo, bool poczatek)
{
    int32_t g = 0;
    if (wezly && rr > 0) {
        c = std::clamp(c, 1 - rr, std::max(1 - rr, rr - 1));
        g = ZaokraglijWspolrzedna(std::sqrt(static_cast<double>(rr) * rr - static_cast<double>(c) * c));
    }
    const int32_t wlasna = poziomo ? srodek.x() : srodek.y();
    const int32_t obca = poziomo ? sasiad.x() : sasiad.y();
    const int32_t s = wlasna < obca ? 1 : obca < wlasna ? -1 : poczatek ? 1 : -1;
    if (poziomo)
        return {srodek.x() + g * s, srodek.y() + c};
    return {srodek.x() + c, srodek.y() + g * s};
}

double DlugoscGrotu(double skala)
{
    return std::max(12 * skala, 6.0);
}

double PolszerokoscGrotu(double skala)
{
    return std::max(3 * skala, 2.0);
}

QPoint PodstawaNaBezierze(const TBezier& b, QPoint podstawa, QPoint zamiast, double L)
{
    for (int32_t i = 49; i >= 1; --i) {
        const QPoint p = PunktBeziera(b, i * 0.02);
        if (Odleglosc(p, b.p3) >= L) {
            podstawa = p;
            break;
        }
    }
    return podstawa == b.p3 ? zamiast : podstawa;
}

std::optional<std::array<QPoint, 4>> GrotStrzalki(QPoint podstawa, QPoint koniec, double skala)
{
    const double dl = Odleglosc(podstawa, koniec);
    if (dl == 0.0)
        return std::nullopt;
    const double ux = (koniec.x() - podstawa.x()) / dl;
    const double uy = (koniec.y() - podstawa.y()) / dl;
    const double L = DlugoscGrotu(skala);
    const double w = PolszerokoscGrotu(skala);
    const QPoint tyl = koniec - QPoint(ZaokraglijWspolrzedna(L * ux), ZaokraglijWspolrzedna(L * uy));
    const QPoint bok(ZaokraglijWspolrzedna(w * uy), ZaokraglijWspolrzedna(-w * ux));
    return std::array<QPoint, 4>{koniec, tyl + bok, tyl - bok, koniec};
}

TKsztaltKrawedzi KsztaltKrawedzi(const TKrawedz& k, const TUstawieniaGrafu& u, double skala)
{
    TKsztaltKrawedzi ks;
    const int32_t rr = S(u.rozmiarWezla, skala) / 2;
    const QPoint p0 = Srodek(*k.WezelPoczatkowy, u, skala);
    const QPoint p3 = Srodek(*k.WezelKoncowy, u, skala);
    const bool bezier = k.Bezier && k.Punkty.size() == 2;
    const bool krzywa = !bezier && k.wRysProcesuP && k.wRysProcesuN && !k.Punkty.empty();
    if (!bezier && !krzywa) {
        ks.Punkty = {p0, p3};
        ks.Rysowac = p0 != p3;
        if (u.RysowacWezly && ks.Rysowac)
            ks.Punkty = {PrzesunKu(p0, p3, rr), PrzesunKu(p3, p0, rr)};
        ks.Podstawa = ks.Punkty[0];
        ks.Kotwica = {(ks.Punkty[0].x() + ks.Punkty[1].x()) / 2, (ks.Punkty[0].y() + ks.Punkty[1].y()) / 2};
        return ks;
    }
    std::vector<QPoint> p{p0};
    for (const QPoint& q : k.Punkty)
        p.emplace_back(S(q.x(), skala), S(q.y(), skala));
    p.push_back(p3);
    const std::size_t n = p.size();
    QPoint nastepny = p[1];
    QPoint poprzedni = p[n - 2];
    if (bezier) {
        if (nastepny == p0)
            nastepny = p3;
        if (poprzedni == p3)
            poprzedni = p0;
    }
    p.front() = KoniecNaWezle(p0, S(k.PrzesP, skala), nastepny, rr, u, true);
    p.back() = KoniecNaWezle(p3, S(k.PrzesN, skala), poprzedni, rr, u, false);
    const double L = DlugoscGrotu(skala);
    if (bezier) {
        const TBezier b{p[0], p[1], p[2], p[3]};
        ks.Rodzaj = TRodzajKrawedzi::Bezier;
        ks.Kotwica = PunktBeziera(b, 0.5);
        ks.Podstawa = PodstawaNaBezierze(b, b.c2, b.p0, L);
    } else {
        ks.Rodzaj = TRodzajKrawedzi::Krzywa;
        ks.Napiecie = Napiecie(k.NapiecieKrzywej);
        ks.Kotwica = p[n / 2];
        const TBezier ostatni = OdcinkiKrzywej(p, ks.Napiecie).back();
        ks.Podstawa = PodstawaNaBezierze(ostatni, ostatni.p0, p[0], L);
    }
    ks.Punkty = std::move(p);
    return ks;
}

QSize RozmiarObrazu(const TRysZlecenia* rysunek, const TUstawieniaGrafu& u, double skala, int32_t szerokoscNazwy)
{
    if (!rysunek)
        return {200, 100};
    const int32_t w = std::max(S(rysunek->px1 + 20, skala),
                               szerokoscNazwy + S(2 * u.dXnapisuZlec + 20, skala));
    const int32_t h = S(std::max(rysunek->py1, 100) + 20, skala);
    return {w, h};
}
