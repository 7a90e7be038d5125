// The operation labels set in the options window's label grid reach the
// bars of the next drawing: the grid edited through its view, "Ustaw"
// clicked, the schedule drawn, the bar's label read from the chart model.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <memory>
#include <vector>

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tzlecenieprod.h"
#include "platform/gui/chartpainter.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"
#include "schedule/thpole.h"
#include "schedule/thstanowisko.h"
#include "schedule/tuzupelnieniehpola.h"
#include "support/ganttharmonogramufixture.h"
#include "ui/tform_opcje.h"
#include "views/ganttharmonogramu.h"

namespace {

class EtykietyZOknaOpcji : public zorv::test::GanttHarmonogramuTest {
protected:
    void SetUp() override
    {
        GanttHarmonogramuTest::SetUp();
        O_S->UtworzDomyslneOznaczenia();
        PoleA(0).wOperacjiZ->wOperacjiTech->Nazwa = QStringLiteral("Toczenie");
        okno = std::make_unique<TForm_Opcje>();
        okno->setAttribute(Qt::WA_DeleteOnClose, false);
        okno->show();
        okno->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(3);
        QApplication::processEvents();
        widok = okno->findChild<TStringGridView*>(QStringLiteral("SG_OznaczeniaOperacjiNaGancie"));
        ASSERT_NE(widok, nullptr);
    }
    void TearDown() override
    {
        okno.reset();
        GanttHarmonogramuTest::TearDown();
    }
    void Klik(const char* nazwa)
    {
        auto* b = okno->findChild<QAbstractButton*>(QString::fromLatin1(nazwa));
        ASSERT_NE(b, nullptr) << nazwa;
        b->click();
    }
    // Types into a cell through the grid view's editor, then Enter.
    void Wpisz(int wiersz, int kolumna, const QString& tekst)
    {
        const QModelIndex komorka = widok->GridModel()->index(wiersz, kolumna);
        widok->setCurrentIndex(komorka);
        widok->edit(komorka);
        auto* edytor = qobject_cast<QLineEdit*>(widok->indexWidget(komorka));
        ASSERT_NE(edytor, nullptr) << "the cell is not editable";
        edytor->setText(tekst);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(edytor, &enter);
        QApplication::processEvents();
    }
    QString EtykietaPierwszegoPola() const
    {
        const int id = Uzup(*whs1_, PoleA(0)).ListaZajmowanychTerminow.front()->IdNaGancie;
        EXPECT_GE(id, 0);
        return id >= 0 ? Chart().Series(1).Value(id).Label : QString();
    }

    // Pixels inside the first field's bar (its edges left out) that are
    // not the bar's colour: the label's text.
    int PikseleTekstu() const
    {
        const int id = Uzup(*whs1_, PoleA(0)).ListaZajmowanychTerminow.front()->IdNaGancie;
        const QRect bar = Chart().ValueRect(Chart().Series(1), id).adjusted(2, 2, -2, -2);
        const QImage obraz = RenderChart(Chart(), Chart().ClientSize());
        int n = 0;
        for (int y = bar.top(); y <= bar.bottom(); ++y)
            for (int x = bar.left(); x <= bar.right(); ++x)
                n += obraz.pixelColor(x, y) != ToQColor(clRed);
        return n;
    }

    std::unique_ptr<TForm_Opcje> okno;
    TStringGridView* widok = nullptr;
};

// Rows of the grid are the items by option number: 7 the operation's
// number, 8 its name; columns 3 to 5 position, separator and line end.
TEST_F(EtykietyZOknaOpcji, AfterUstawADrawnBarCarriesTheNewLabel)
{
    const QString nr = QString::number(PoleA(0).wOperacjiZ->wOperacjiTech->NrOperacji);
    struct Komorka {
        int wiersz;
        int kolumna;
        QString tekst;
    };
    const struct {
        std::vector<Komorka> wpisy;
        QString etykieta;
    } przypadki[] = {
        {{{8, 3, "1"}, {8, 4, "/"}, {7, 3, "2"}}, QStringLiteral("Toczenie/") + nr},
        {{{8, 3, "2"}, {7, 3, "1"}, {7, 4, "-"}, {7, 5, "t"}}, nr + QStringLiteral("-\r\nToczenie")},
        {{}, QString()},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.etykieta.toStdString());
        Klik("Button8");
        for (const Komorka& k : p.wpisy)
            Wpisz(k.wiersz, k.kolumna, k.tekst);
        Klik("Button6");
        RysujGantta(&wh_, true);
        EXPECT_EQ(EtykietaPierwszegoPola(), p.etykieta);
    }
}

// The label set in the grid is painted on the bar in text pixels; none
// without a label or with "Etykiety operacji" off.
TEST_F(EtykietyZOknaOpcji, TheNewLabelIsPaintedUnlessOperationLabelsAreOff)
{
    zA_->KolorNaGancie = clRed;
    auto* etykiety = okno->findChild<QCheckBox*>(QStringLiteral("CheckBox_MarksVisible"));
    ASSERT_NE(etykiety, nullptr);
    const struct {
        bool zEtykieta;
        bool etykietyWlaczone;
        bool tekst;
    } przypadki[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.zEtykieta << p.etykietyWlaczone);
        Klik("Button8");
        if (p.zEtykieta)
            Wpisz(8, 3, QStringLiteral("1"));
        Klik("Button6");
        if (etykiety->isChecked() != p.etykietyWlaczone)
            etykiety->click();
        RysujGantta(&wh_, true);
        ASSERT_EQ(Chart().Series(1).Marks.Visible, p.etykietyWlaczone);
        EXPECT_EQ(PikseleTekstu() > 10, p.tekst) << PikseleTekstu();
    }
}

} // namespace
