// The assembly-line controls of the external-data window's tab "Tov MM",
// on the real window opened from the main window.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "lines/UnitModeleZewnetrzne.h"
#include "model/tsystemprodukcyjny.h"
#include "support/oknodanychfixture.h"

namespace {

// Checks the assembly-line controls of the "Tov_MM" tab by clicking its buttons and typing into
// its edits, then reading the workstations, the window titles and the values held by ObslugaMM().
// The fixture shows the tab only when the base SetUp succeeded, since a failed ASSERT there leaves
// just that function.
class OknoTovMM : public zorv::test::OknoDanychTest {
protected:
    void SetUp() override
    {
        OknoDanychTest::SetUp();
        if (!HasFatalFailure())
            Pokaz("Tov_MM");
    }
    // Replaces the edit's text as typing does.
    void Wpisz(const char* nazwa, const char* tekst) const
    {
        auto* e = W<QLineEdit>(nazwa);
        // With the old text selected, the first typed key replaces it and the rest follow one by
        // one, so the window sees each change as it would from a keyboard.
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(tekst));
    }
};

TEST_F(OknoTovMM, TheLineControlsAndTheReadingButtonsWork)
{
    for (const char* nazwa : {"Button66", "Button72", "Button88", "Button64", "Button51", "Button67", "Button69"})
        EXPECT_TRUE(W<QPushButton>(nazwa)->isEnabled()) << nazwa;
    for (const char* nazwa : {"Edit_Takt", "Edit_LiczbaWczytywanychWierszySekwencji", "Edit23"})
        EXPECT_TRUE(W<QLineEdit>(nazwa)->isEnabled()) << nazwa;
    // The machine count offered before anything is typed.
    EXPECT_EQ(W<QLineEdit>("Edit23")->text(), QStringLiteral("14"));
    EXPECT_NE(W<QTableView>("SG_tovMM_CzasyPetli"), nullptr);
}

TEST_F(OknoTovMM, ButtonZBuildsVersionTwoAndShowsTheWindowAgain)
{
    QTest::mouseClick(W<QPushButton>("Button72"), Qt::LeftButton);
    const auto& lista = SystemProdukcyjny()->ListaStanowisk;
    // Asserted because the next line reads entry 6.
    ASSERT_EQ(lista.size(), 15u);
    EXPECT_EQ(lista[6]->Id, QStringLiteral("SM8"));
    EXPECT_TRUE(db->isVisible());
    EXPECT_TRUE(dialogi->Texts().isEmpty());
}

TEST_F(OknoTovMM, ButtonZeroBuildsAsManyMachinesAsTheEditSays)
{
    Wpisz("Edit23", "3");
    QTest::mouseClick(W<QPushButton>("Button88"), Qt::LeftButton);
    // The edit counts machines and not workstations: 3 typed there gives a list of nine.
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), 9u);
    QTest::mouseClick(W<QPushButton>("Button66"), Qt::LeftButton);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("TovMM_przesuwnice - ZoRV"));
}

TEST_F(OknoTovMM, TheTaktAndSequenceEditsFallBackToTheirDefaults)
{
    // Values other than the defaults come first, so the later 240 and 134 prove a real fallback
    // and not a value that was never changed.
    Wpisz("Edit_Takt", "300");
    Wpisz("Edit_LiczbaWczytywanychWierszySekwencji", "50");
    EXPECT_EQ(ObslugaMM().Takt, 300);
    EXPECT_EQ(ObslugaMM().LiczbaWierszySekwencja, 50);
    // Text that is no number puts the default back and does not keep the last valid 300.
    Wpisz("Edit_Takt", "abc");
    Wpisz("Edit_LiczbaWczytywanychWierszySekwencji", "abc");
    EXPECT_EQ(ObslugaMM().Takt, 240);
    EXPECT_EQ(ObslugaMM().LiczbaWierszySekwencja, 134);
}

} // namespace
