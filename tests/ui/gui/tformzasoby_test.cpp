#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "app/obslugaT.h"
#include "app/stanformzasoby.h"
#include "app/stringgridroutines.h"
#include "model/tbazakalendarzy.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"
#include "support/kalendarzfixture.h"
#include "ui/tformzasoby.h"

namespace {

class OknoZasobow : public zorv::test::KalendarzTest {
protected:
    void SetUp() override
    {
        KalendarzTest::SetUp();
        TKalendarz* k = BazaKalendarzy()->DodajKalendarz(nullptr);
        sp = std::make_unique<TSystemProdukcyjny>();
        s1 = sp->DodajStanowisko(nullptr, k);
        s1->Nazwa = QStringLiteral("Tokarka");
        sp->DodajStanowisko(nullptr, k)->Nazwa = QStringLiteral("Frezarka");
    }
    void TearDown() override
    {
        okno.reset();
        sp.reset();
        GridTextWidthHook() = nullptr;
        KalendarzTest::TearDown();
    }

    std::unique_ptr<TSystemProdukcyjny> sp;
    TStanowisko* s1 = nullptr;
    std::unique_ptr<TFormZasoby> okno;
};

TEST_F(OknoZasobow, ShowsTheFilledStationGridTakesAnEditAndAppliesItWithEnter)
{
    okno = std::make_unique<TFormZasoby>(*sp);
    okno->show();
    QApplication::processEvents();
    EXPECT_EQ(okno->objectName(), QStringLiteral("FormZasoby"));
    EXPECT_TRUE(JestForma(QStringLiteral("TFormZasoby")));

    auto* widok = okno->findChild<TStringGridView*>(QStringLiteral("SG_Stanowiska"));
    ASSERT_NE(widok, nullptr);
    TStringGridModel* model = widok->GridModel();
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->data(model->index(1, 1)).toString(), QStringLiteral("Tokarka"));
    auto* etykieta = okno->findChild<QLabel*>(QStringLiteral("Label_Resources"));
    ASSERT_NE(etykieta, nullptr);
    EXPECT_EQ(etykieta->text(), QStringLiteral("Stanowiska (2)"));

    const QModelIndex komorka = model->index(1, 1);
    widok->setCurrentIndex(komorka);
    widok->edit(komorka);
    auto* editor = qobject_cast<QLineEdit*>(widok->indexWidget(komorka));
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("Tokarka CNC"));

    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    QApplication::processEvents();

    EXPECT_EQ(s1->Nazwa, QStringLiteral("Tokarka CNC"));
    EXPECT_EQ(model->data(model->index(1, 1)).toString(), QStringLiteral("Tokarka CNC"));
}

TEST_F(OknoZasobow, ClosingTheWindowClosesItsCoreState)
{
    okno = std::make_unique<TFormZasoby>(*sp);
    auto* widok = okno->findChild<TStringGridView*>(QStringLiteral("SG_Pracownicy"));
    ASSERT_NE(widok, nullptr);
    okno.reset();
    EXPECT_FALSE(JestForma(QStringLiteral("TFormZasoby")));
}

} // namespace
