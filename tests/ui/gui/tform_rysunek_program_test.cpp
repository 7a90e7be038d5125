// The graph window beside the programme window: a click on an order row
// draws that order while the planner stays in the programme window.
#include <gtest/gtest.h>

#include "support/oknoprogramufixture.h"
#include "ui/tform_rysunek.h"
#include "views/rysunekgrafu.h"

namespace zorv::test {
namespace {

class RysunekZOknaProgramu : public OknoProgramuTest {};

TEST_F(RysunekZOknaProgramu, AClickOnAnOrderRowDrawsThatOrderAndLeavesTheFocusInTheProgrammeWindow)
{
    ASSERT_NE(Otworz(), nullptr);
    O_S->wRysunekGrafu->RandomWysWezla = false;
    TStringGridView* zlecen = Widok("SG_ZleceniaP");
    // Without the graph window a click draws nothing.
    QTest::mouseClick(zlecen->viewport(), Qt::LeftButton, {}, Srodek(zlecen, 1, 2));
    QApplication::processEvents();
    EXPECT_EQ(O_S->wRysunekGrafu->wRysZlecenia, nullptr);

    ASSERT_TRUE(UtworzFormeJesliNieMa(14, true));
    auto* graf = qobject_cast<TForm_Rysunek*>(FormaNr(14));
    ASSERT_NE(graf, nullptr);
    Aktywuj();
    QTest::mouseClick(zlecen->viewport(), Qt::LeftButton, {}, Srodek(zlecen, 1, 3));
    QApplication::processEvents();
    EXPECT_EQ(O_S->wRysunekGrafu->iZlecenia, 2);
    ASSERT_NE(O_S->wRysunekGrafu->wRysZlecenia, nullptr);
    EXPECT_EQ(graf->windowTitle(), "Graf zlecenia: " + zlecenia[2]->Id + ", Gamma");
    EXPECT_TRUE(graf->isVisible());
    EXPECT_EQ(graf->Obraz().size(), Kontrolka<QWidget>(graf, "PaintBox1")->size());
    EXPECT_TRUE(QTest::qWaitForWindowActive(okno));
    EXPECT_EQ(QApplication::activeWindow(), okno) << "the planner stays in the programme window";
}

} // namespace
} // namespace zorv::test
