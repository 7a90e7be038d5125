// The schedule window after the package start and a generation run: the
// variant list holds the generated schedules, item 2 draws the second one,
// and a picture of the chart shows one of its fields at its mapped pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <QTemporaryDir>
#include <memory>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/przebieggeneracji.h"
#include "app/stanform_k3.h"
#include "app/zegaryobliczen.h"
#include "generation/przebiegreharmonogramowania.h"
#include "platform/gui/chartpainter.h"
#include "platform/gui/tchartwidget.h"
#include "platform/pump.h"
#include "platform/random.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzlecenie.h"
#include "schedule/tuzupelnieniehpola.h"
#include "support/licznikigeneratora.h"
#include "support/programfolder.h"
#include "ui/tform_k3.h"
#include "views/ganttharmonogramu.h"

namespace {

class PakietWOknie : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        ZainstalujReHarmonogramowanie();
        ZainstalujRysowanieGantta();
        ZainstalujGeneracje();
        O_S->RozmiarListyH = 100;
        zorv::test::UstawLicznikiGeneratora({.zasoby = 3, .zlecenia = 4, .procesy = 2, .operacjeMin = 2,
                                             .operacjeMax = 3, .grupyPracownikow = 1, .pracownicy = 2});
        // Three quick rules, nothing that searches.
        QByteArray ini = "[Algorithms]\r\n";
        for (const char* klucz :
             {"Algorithm_List", "Algorithm_ListOP", "Algorithm_revList", "Algorithm_minPR", "Algorithm_maxPR",
              "Algorithm_EDD", "Algorithm_LDD", "Algorithm_ERD", "Algorithm_LRD", "Algorithm_LPT", "Algorithm_SPT",
              "Algorithm_Gupta", "Algorithm_Palmer", "Algorithm_Random", "Algorithm_MR", "Algorithm_YV"}) {
            const QByteArray k(klucz);
            ini += k + (k == "Algorithm_EDD" || k == "Algorithm_SPT" || k == "Algorithm_LPT" ? "=1\r\n" : "=0\r\n");
        }
        WriteIni(ini);
    }
    // The window as the package start leaves it: the start closes every
    // window's record, so the window opens after it.
    void Otworz()
    {
        okno = std::make_unique<TForm_k3>();
        okno->setAttribute(Qt::WA_DeleteOnClose, false);
        okno->resize(900, 600);
        okno->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        okno.reset();
        ZegarObliczen() = nullptr;
        UsunGeneracje();
        OdinstalujRysowanieGantta();
        UsunReHarmonogramowanie();
        CentralObjectTest::TearDown();
    }

    std::unique_ptr<TForm_k3> okno;
};

TEST_F(PakietWOknie, ItemTwoDrawsTheSecondGeneratedScheduleAtItsMappedPixels)
{
    RandSeed = 4242u;
    O_S->WyborPakietu(QStringLiteral("RPX"));
    Otworz();
    GenerujHarmonogramy();
    const TListaHarmonogramow& blh = HistoriaRS()->BiezacaListaHarmonogramow();
    ASSERT_GE(blh.size(), 2u);
    auto* lista = okno->findChild<QComboBox*>(QStringLiteral("ComboBox_Warianty"));
    ASSERT_EQ(lista->count(), static_cast<int>(blh.size()) + 1);
    lista->setCurrentIndex(2);
    emit lista->activated(2);
    QApplication::processEvents();
    const THarm_RS& wh = *blh[1];
    ASSERT_EQ(HistoriaRS()->WyswietlanyHarmonogram, &wh);
    EXPECT_EQ(lista->currentText(), OpisShort(wh, 30));

    // The first field of the first order, at the centre of its slot's bar.
    const THPole& pole = *wh.ListaHZlecen.front()->wHProcesuGlownego->ListaHPol.front();
    const TTermin& termin = *pole.ListaUzupelnien.front()->ListaZajmowanychTerminow.front();
    TChart& chart = Okno<TStanForm_k3>()->Chart1;
    chart.Series(1).Marks.Visible = false;
    ASSERT_GE(termin.IdNaGancie, 0);
    const QRect bar = chart.ValueRect(chart.Series(1), termin.IdNaGancie);
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("pakiet.png"));
    ASSERT_TRUE(okno->findChild<TChartWidget*>(QStringLiteral("Chart1"))->grab().save(plik));
    const QImage obraz(plik);
    EXPECT_EQ(obraz.pixelColor(bar.center()), ToQColor(chart.Series(1).ValueColour(termin.IdNaGancie)));
    EXPECT_EQ(chart.BottomAxis().CalcPosValue(termin.Trozp), bar.left());
}

// A generated model of 300 orders in the maximised window, zoomed in by
// the wheel, its bars clicked one after another with the event loop's
// pump in force: every paint only paints (debug builds stop at a pump
// inside one), Qt warns of no paint inside a paint, and the window stays
// within the screen.
TEST_F(PakietWOknie, ThreeHundredOrdersClickedInTheMaximisedWindowPaintOnly)
{
    zorv::test::UstawLicznikiGeneratora({.zasoby = 8, .zlecenia = 300, .procesy = 4, .operacjeMin = 2,
                                         .operacjeMax = 4, .grupyPracownikow = 1, .pracownicy = 3});
    RandSeed = 300u;
    O_S->WyborPakietu(QStringLiteral("RPX"));
    const TPumpHook pompa = SetPumpHook({});
    InstallEventLoopPump();
    static QStringList ostrzezenia;
    ostrzezenia.clear();
    const QtMessageHandler poprzedni = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& t) {
        if (t.contains(QLatin1String("Recursive repaint")) || t.contains(QLatin1String("active painter")))
            ostrzezenia << t;
    });
    Otworz();
    okno->showMaximized();
    QApplication::processEvents();
    GenerujHarmonogramy();
    auto* lista = okno->findChild<QComboBox*>(QStringLiteral("ComboBox_Warianty"));
    ASSERT_GE(lista->count(), 2);
    lista->setCurrentIndex(1);
    emit lista->activated(1);
    QApplication::processEvents();
    auto* wykres = okno->findChild<TChartWidget*>(QStringLiteral("Chart1"));
    TChart& chart = Okno<TStanForm_k3>()->Chart1;
    for (int i = 0; i < 10; ++i) {
        QWheelEvent kolko(QPointF(wykres->rect().center()), wykres->mapToGlobal(QPointF(wykres->rect().center())),
                          QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(wykres, &kolko);
    }
    const THarm_RS& wh = *HistoriaRS()->WyswietlanyHarmonogram;
    const int szerokosc = okno->width();
    int klikniete = 0;
    for (const auto& hz : wh.ListaHZlecen) {
        const THProces* hp = hz->wHProcesuGlownego;
        if (!hp || hp->ListaHPol.empty() || hp->ListaHPol.front()->ListaUzupelnien.empty() ||
            hp->ListaHPol.front()->ListaUzupelnien.front()->ListaZajmowanychTerminow.empty())
            continue;
        const int id =
            hp->ListaHPol.front()->ListaUzupelnien.front()->ListaZajmowanychTerminow.front()->IdNaGancie;
        if (id < 0 || !chart.PlotRect().contains(chart.ValueRect(chart.Series(1), id).center()))
            continue;
        QTest::mouseClick(wykres, Qt::LeftButton, Qt::NoModifier, chart.ValueRect(chart.Series(1), id).center());
        QApplication::processEvents();
        if (++klikniete == 10)
            break;
    }
    qInstallMessageHandler(poprzedni);
    SetPumpHook(pompa);
    EXPECT_GE(klikniete, 5);
    EXPECT_FALSE(wh.ListaZaznaczonychNaGancie_Whut.empty());
    EXPECT_EQ(ostrzezenia, QStringList());
    EXPECT_EQ(okno->width(), szerokosc);
    EXPECT_LE(okno->frameGeometry().width(), okno->screen()->availableGeometry().width() + 16);
}

} // namespace
