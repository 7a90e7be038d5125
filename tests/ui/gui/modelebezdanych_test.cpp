#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <sstream>

#include "app/gui/rejestrokien.h"
#include "app/obslugaT.h"
#include "app/stanformzasoby.h"
#include "model/tbazakalendarzy.h"
#include "model/tzlecenieprod.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"
#include "platform/scripteddialogs.h"
#include "support/kontrolkiokna.h"
#include "support/modelbuilder.h"
#include "support/oknaprogramutestu.h"
#include "support/testenvironment.h"
#include "views/odswiezanieokien.h"

namespace {

using zorv::test::Kontrolka;

// What the model lacks; everything else it has: a calendar, two
// workstations, a worker in a group, a process of two operations and two
// orders of it.
enum class TBrak { Kalendarzy, Stanowisk, Zlecen };

void PrintTo(TBrak brak, std::ostream* os)
{
    *os << (brak == TBrak::Kalendarzy ? "Kalendarzy" : brak == TBrak::Stanowisk ? "Stanowisk" : "Zlecen");
}

// The windows of the registry, opened on such a model with the main
// window, its navigation tree and the grid views as the program has them.
class ModelBezDanych : public zorv::test::ModelTest, public testing::WithParamInterface<TBrak> {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        zorv::test::PrzygotujOknaProgramuTestu();
        Zbuduj(GetParam());
        ZainstalujOdswiezanieOkien();
        glowne_ = zorv::test::OtworzGlowneZDrzewem();
    }
    void TearDown() override
    {
        O_S->UsunGUI();
        delete glowne_;
        zorv::test::ZamknijOknaProgramuTestu();
        UsunOdswiezanieOkien();
        ModelTest::TearDown();
    }

    void Zbuduj(TBrak brak)
    {
        TKalendarz* kalendarz = brak == TBrak::Kalendarzy ? nullptr : BazaKalendarzy()->DodajKalendarz(nullptr);
        TStanowisko* stanowisko = nullptr;
        if (brak != TBrak::Stanowisk) {
            stanowisko = System().DodajStanowisko(nullptr, kalendarz);
            System().DodajStanowisko(nullptr, kalendarz);
        }
        System().DodajGrupeKompetencji(nullptr);
        System().DodajPracownika(nullptr, kalendarz, true);
        TProcesTech* proces = zorv::test::DodajProces(Program(), {3, 4}, stanowisko);
        if (brak != TBrak::Zlecen)
            for (int i = 0; i < 2; ++i)
                Program().DodajZlecenieP(proces, nullptr, true);
    }

    // Every page of every page control of every window shown painted off
    // screen, as the planner turns to it.
    static void MalujWszystko()
    {
        for (QWidget* okno : QApplication::topLevelWidgets()) {
            if (!okno->isVisible())
                continue;
            for (QTabWidget* karty : okno->findChildren<QTabWidget*>())
                for (int i = 0; i < karty->count(); ++i) {
                    karty->setCurrentIndex(i);
                    QApplication::processEvents();
                    EXPECT_NO_THROW(okno->grab()) << okno->objectName().toStdString() << " page " << i;
                }
            EXPECT_NO_THROW(okno->grab()) << okno->objectName().toStdString();
        }
    }

    TForm5* glowne_ = nullptr;
};

TEST_P(ModelBezDanych, EveryWindowOpensAndPaintsEveryPage)
{
    for (uint16_t nr = 1; nr <= 16; ++nr) {
        SCOPED_TRACE(nr);
        EXPECT_NO_THROW(UtworzFormeJesliNieMa(nr, true));
        QApplication::processEvents();
    }
    MalujWszystko();
}

INSTANTIATE_TEST_SUITE_P(Kazdy, ModelBezDanych,
                         testing::Values(TBrak::Kalendarzy, TBrak::Stanowisk, TBrak::Zlecen),
                         [](const auto& info) {
                             std::ostringstream nazwa;
                             PrintTo(info.param, &nazwa);
                             return nazwa.str();
                         });

class BezKalendarzy : public ModelBezDanych {};

// The calendars grid keeps one empty row under its heading: its colour
// cell has no calendar to take a colour from and is drawn empty. The
// model is edited as any other: a workstation added and applied, then a
// first calendar added.
TEST_P(BezKalendarzy, TheProductionSystemWindowShowsAndEditsAModelWithoutCalendars)
{
    ASSERT_TRUE(UtworzFormeJesliNieMa(2, true));
    QWidget* okno = FormaNr(2);
    ASSERT_NE(okno, nullptr);
    QApplication::processEvents();
    auto* kalendarze = Kontrolka<TStringGridView>(okno, "SG_BazaKalendarzy");
    auto* karty = Kontrolka<QTabWidget>(okno, "PageControl1");
    karty->setCurrentIndex(0);
    QApplication::processEvents();
    const QImage obraz = kalendarze->viewport()->grab().toImage();
    const QRect kolor = kalendarze->visualRect(kalendarze->GridModel()->index(1, 4));
    ASSERT_TRUE(kolor.isValid());
    EXPECT_EQ(obraz.pixel(kolor.left() + 1, kolor.bottom() - 1), qRgb(255, 255, 255));

    karty->setCurrentWidget(Kontrolka<QWidget>(okno, "TabSheet_Stanowiska"));
    QApplication::processEvents();
    QTest::mouseClick(Kontrolka<QPushButton>(okno, "Button_StanowiskoDodaj"), Qt::LeftButton);
    auto* stanowiska = Kontrolka<TStringGridView>(okno, "SG_Stanowiska");
    stanowiska->setCurrentIndex(stanowiska->GridModel()->index(3, 1));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(stanowiska, &enter);
    QApplication::processEvents();
    EXPECT_EQ(System().ListaStanowisk.size(), 3u);
    EXPECT_NO_THROW(okno->grab());

    karty->setCurrentIndex(0);
    QTest::mouseClick(Kontrolka<QPushButton>(okno, "Button_C_Add"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(BazaKalendarzy()->ListaKalendarzy.size(), 1u);
    MalujWszystko();
}

INSTANTIATE_TEST_SUITE_P(Model, BezKalendarzy, testing::Values(TBrak::Kalendarzy));

} // namespace
