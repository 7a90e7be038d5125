// Times the programme window off screen on 10,000 orders (then 20,000 and
// 40,000) of processes of 10 operations over 20 workstations: opening it
// (every grid filled) with its first paint, applying the orders grid
// without an edit (read back and filled again) and sorting by the
// "Priorytet" heading (sort and refill). Each step is linear in the orders,
// so the time per order should stay about the same from row to row. Each
// step shows the best of three rounds.
#include <QApplication>
#include <algorithm>
#include <cstdio>

#include "app/poleceniazlecen.h"
#include "app/stanform_k1.h"
#include "danepomiarow.h"
#include "platform/gui/tstringgridview.h"
#include "pomiar.h"
#include "ui/tform_k1.h"
#include "views/odswiezanieokien.h"
#include "views/sg_zlecenia.h"

namespace {

constexpr int32_t kZlecen = 10000;
constexpr int32_t kRund = 3;

struct TPomiary {
    double otwarcie = 0;
    double zastosowanie = 0;
    double sortowanie = 0;
    std::size_t pol = 0;
};

TPomiary ZmierzRaz(int32_t zlecen)
{
    TPomiary w;
    w.pol = static_cast<std::size_t>(zlecen);
    TProgramProdukcji& pp = *ProgramProdukcji();
    TForm_k1* okno = nullptr;
    WyczyscPamiecPodreczna();
    w.otwarcie = Czas([&] {
        okno = new TForm_k1(pp);
        okno->resize(1200, 700);
        okno->show();
        okno->Widok(okno->Stan().SG_ZleceniaP)->viewport()->repaint();
    });
    WyczyscPamiecPodreczna();
    w.zastosowanie = Czas([&] {
        ZleceniaZeSG(pp);
        ZleceniaDoSG(pp);
        QApplication::processEvents();
    });
    WyczyscPamiecPodreczna();
    w.sortowanie = Czas([&] {
        okno->AdoZ = pp.SortowanieBabelkoweZlecenProdukcyjnych(QStringLiteral("Priorytet"), okno->AdoZ);
        ZleceniaDoSG(pp);
        okno->Widok(okno->Stan().SG_ZleceniaP)->viewport()->repaint();
    });
    delete okno;
    return w;
}

void LosowyPriorytet(TZlecenieProd& z)
{
    OdJednejDoStuSztuk(z);
    z.Priorytet = Random(1000);
}

TPomiary Zmierz(int32_t skala)
{
    const int32_t zlecen = kZlecen * skala;
    ZbudujProgram(zlecen, JedenLosowyWariant, LosowyPriorytet);
    TPomiary najlepsze = ZmierzRaz(zlecen);
    for (int32_t runda = 1; runda < kRund; ++runda) {
        const TPomiary w = ZmierzRaz(zlecen);
        najlepsze.otwarcie = std::min(najlepsze.otwarcie, w.otwarcie);
        najlepsze.zastosowanie = std::min(najlepsze.zastosowanie, w.zastosowanie);
        najlepsze.sortowanie = std::min(najlepsze.sortowanie, w.sortowanie);
    }
    return najlepsze;
}

// "Z++" on a package of 10 orders with the window open: `razy` copies of the
// package, shown in the grid once at the end. Milliseconds, the least of
// three rounds.
double ZmierzPakiet(int32_t razy, int& wierszy)
{
    constexpr int32_t kPakiet = 10;
    double najlepszy = 0;
    for (int32_t runda = 0; runda < kRund; ++runda) {
        ZbudujProgram(kPakiet, JedenLosowyWariant, LosowyPriorytet);
        TProgramProdukcji& pp = *ProgramProdukcji();
        auto* okno = new TForm_k1(pp);
        okno->resize(1200, 700);
        okno->show();
        QApplication::processEvents();
        // The refresh the command holds to its end fills the open grid, as in
        // the program.
        ZainstalujOdswiezanieOkien();
        const double t = Czas([&] { ZwielokrotnijPakietZlecen(pp, QString::number(razy)); });
        UsunOdswiezanieOkien();
        wierszy = okno->Widok(okno->Stan().SG_ZleceniaP)->model()->rowCount();
        delete okno;
        najlepszy = runda == 0 ? t : std::min(najlepszy, t);
    }
    return najlepszy;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TRdzenPomiaru rdzen;
    DodajStanowiska();
    std::printf("orders of processes of %d operations over %d workstations (per order)\n", kOperacji, kStanowisk);
    DrukujKolumny(ZmierzWSkalach(Zmierz), {{"open and first paint", &TPomiary::otwarcie},
                                           {"apply without edits", &TPomiary::zastosowanie},
                                           {"sort by a heading", &TPomiary::sortowanie}});
    std::printf("\n\"Z++\" on a 10-order package, the orders grid open\n");
    for (const int32_t razy : {1000, 2000, 4000}) {
        int wierszy = 0;
        const double ms = ZmierzPakiet(razy, wierszy);
        std::printf("%5d copies: %8.1f ms, %6.2f us per new order, %d grid rows\n", razy, ms,
                    ms * 1e3 / (razy * 10.0), wierszy);
    }
    return 0;
}
