/*
 * Tests the window that edits the ant algorithm's parameters, where the settings object behind O_S
 * is the state shared by the grid, the buttons and the checks. Values go from the settings to the
 * grid when the window is shown, and from the grid back to the settings when the update button is
 * pressed. Column 1 holds the values and row 0 the headings.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/obslugaT.h"
#include "app/stanformmrowki.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"
#include "platform/regionalsettings.h"
#include "support/kontrolkiokna.h"
#include "support/programfolder.h"
#include "ui/tformmrowki.h"

namespace {

using zorv::test::Kontrolka;

class OknoMrowek : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        // The number format is global to the process and a test changes it, so it is kept here and
        // put back in TearDown.
        ustawienia_ = FormatSettings();
        okno = new TFormMrowki;
        okno->show();
    }
    void TearDown() override
    {
        // The pointer is null if a test has closed the window, and deleting null does nothing.
        delete okno.data();
        SetFormatSettings(ustawienia_);
        CentralObjectTest::TearDown();
    }
    TStringGridView* Siatka() const { return Kontrolka<TStringGridView>(okno, "SG_AlgMR_parametry"); }
    QString Komorka(int wiersz) const
    {
        return Siatka()->model()->index(wiersz, 1).data().toString();
    }
    // What a planner types into the value cell of a row.
    void Wpisz(int wiersz, const QString& tekst) const
    {
        Siatka()->model()->setData(Siatka()->model()->index(wiersz, 1), tekst, Qt::EditRole);
    }
    void Kliknij(const char* nazwa) const
    {
        QTest::mouseClick(Kontrolka<QPushButton>(okno, nazwa), Qt::LeftButton);
    }

    QPointer<TFormMrowki> okno;
    TFormatSettings ustawienia_;
};

TEST_F(OknoMrowek, TheGridShowsTheParametersWhenShown)
{
    EXPECT_EQ(okno->windowTitle(), "FormMrowki");
    // Showing the window again is what refreshes the grid, so the settings are changed while it is
    // hidden.
    okno->hide();
    O_S->UstawieniaINI_Mrowki.LMrowek = 17;
    O_S->UstawieniaINI_Mrowki.Beta = 0.25;
    okno->show();
    EXPECT_EQ(Siatka()->model()->index(0, 1).data().toString(), "Wartość");
    EXPECT_EQ(Siatka()->model()->index(1, 0).data().toString(), "Liczba mrówek");
    EXPECT_EQ(Komorka(1), "17");
    EXPECT_TRUE(Siatka()->model()->flags(Siatka()->model()->index(4, 1)) & Qt::ItemIsEditable);
}

TEST_F(OknoMrowek, UpdateReadsRealsWithTheUsersDecimalSeparatorAndKeepsWhatDoesNotParse)
{
    const struct {
        QChar separator;
        const char* tekst;
        double alfa;
    } przypadki[] = {{u',', "0,7", 0.7}, {u',', "x", 0.5}, {u'.', "0.7", 0.7}, {u',', "", 0.5}};
    for (const auto& p : przypadki) {
        TFormatSettings f = ustawienia_;
        f.DecimalSeparator = p.separator;
        // Both separators must differ, or a comma could be read either way.
        f.ThousandSeparator = p.separator == u',' ? u' ' : u',';
        SetFormatSettings(f);
        O_S->UstawieniaINI_Mrowki.Alfa = 0.5;
        Wpisz(3, QString::fromLatin1(p.tekst));
        // A valid value in another row must still be stored when row 3 does not parse.
        Wpisz(1, QStringLiteral("12"));
        Kliknij("ButtonAktualizuj");
        EXPECT_DOUBLE_EQ(O_S->UstawieniaINI_Mrowki.Alfa, p.alfa) << p.tekst;
        EXPECT_EQ(O_S->UstawieniaINI_Mrowki.LMrowek, 12);
    }
}

TEST_F(OknoMrowek, DefaultGivesTenAntsAndFiveCyclesAndShowsThem)
{
    O_S->UstawieniaINI_Mrowki.LMrowek = 15;
    O_S->UstawieniaINI_Mrowki.LCykli = 10;
    O_S->UstawieniaINI_Mrowki.RemainingFer = 0.1;
    Kliknij("ButtonSetDefault");
    EXPECT_EQ(O_S->UstawieniaINI_Mrowki.LMrowek, 10);
    EXPECT_EQ(O_S->UstawieniaINI_Mrowki.LCykli, 5);
    EXPECT_DOUBLE_EQ(O_S->UstawieniaINI_Mrowki.RemainingFer, 0.9);
    EXPECT_EQ(Komorka(1), "10");
    EXPECT_EQ(Komorka(2), "5");
}

TEST_F(OknoMrowek, ClosingFreesTheWindowAndItsState)
{
    ASSERT_NE(Okno<TStanFormMrowki>(), nullptr);
    okno->close();
    // Closing only queues the deletion, and without an event loop the queue has to be flushed by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(okno.isNull());
    EXPECT_EQ(Okno<TStanFormMrowki>(), nullptr);
}

} // namespace
