/*
 * Checks how a disturbance typed into the main window's grid becomes an event in the event table,
 * and how the schedule window then lists it. Dodaj writes the fields into the grid and has the
 * grid turned into an event: acceptance clears the values and puts the new count in the label,
 * while refusal leaves grid and label as they were. The fixture adds one workstation first,
 * because an entry with an empty station id is refused. Copying the events into the schedule
 * window's grid is a separate call that has to follow each change of the list.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stanoknaglownego.h"
#include "app/stanyokien.h"
#include "model/tstanowisko.h"
#include "schedule/ttablicazdarzen.h"
#include "support/modelbuilder.h"
#include "support/testenvironment.h"
#include "support/zaklocenia.h"
#include "views/sg_zaklocenia.h"

namespace {

using zorv::test::Awaria;
using zorv::test::ScriptedDialogs;

class SiatkiZaklocen : public zorv::test::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        ws_ = zorv::test::DodajStanowiska(System(), 1).front()->Id;
    }

    bool Dodaj(const zorv::test::TZaklocenieSG& z)
    {
        zorv::test::Wpisz(Siatka(), z);
        return DodajZaklocenieIZdarzenie(*TablicaZdarzen());
    }

    static TStringGrid& Siatka() { return StanOknaGlownego().SG_Disturbance; }

    QString ws_;
};

TEST_F(SiatkiZaklocen, TheDisturbanceGridIsCaptioned)
{
    SGDisturbance_Opisz();
    EXPECT_EQ(Siatka().RowCount(), 9);
    EXPECT_EQ(Siatka().Cols(0), (QStringList{"Type", "Resource", "Order", "Process", "Operation", "Begin time",
                                             "Duration", "Operation Id", "Description"}));
    // Cells takes the column before the row, so this is the value beside "Type".
    EXPECT_EQ(Siatka().Cells(1, 0), QString(33, ' '));
}

TEST_F(SiatkiZaklocen, DisturbancesBecomeEventsInOrderOfTimeNumberedInOrderOfEntry)
{
    TStanForm_k3& okno = OtworzOkno<TStanForm_k3>();
    okno.WprowadzZdarzenieEnabled = false;
    // Times given out of order tell the two rules apart: the ids follow entry (D1 at 30, D2 at 10,
    // D3 at 20), while the list runs by time and so reads D2, D3, D1.
    for (int32_t t : {30, 10, 20})
        EXPECT_TRUE(Dodaj(Awaria(ws_, t, 5)));

    QStringList zdarzenia;
    for (const auto& E : TablicaZdarzen()->ListaZdarzen)
        zdarzenia << E->IdZakl + QLatin1Char('@') + QString::number(E->CzasWystapienia);
    EXPECT_EQ(zdarzenia, (QStringList{"D2@10", "D3@20", "D1@30"}));
    EXPECT_EQ(StanOknaGlownego().Label1.Text(), "Disturbances (3)");
    EXPECT_TRUE(okno.WprowadzZdarzenieEnabled);
    QStringList wartosci(9);
    wartosci[1] = QString(24, ' ');
    EXPECT_EQ(Siatka().Cols(1), wartosci) << "the values are cleared for the next one";
}

TEST_F(SiatkiZaklocen, ARefusedDisturbanceAddsNothing)
{
    EXPECT_FALSE(Dodaj(Awaria(QString(), 10, 5)));
    EXPECT_TRUE(TablicaZdarzen()->ListaZdarzen.empty());
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{"Correct the data!Err: Id Stanowiska "});
    EXPECT_EQ(Siatka().Cells(1, 5), "10") << "the grid keeps what the user typed";
    EXPECT_EQ(StanOknaGlownego().Label1.Text(), "Zaklócenia");
}

TEST_F(SiatkiZaklocen, TheScheduleWindowListsTheEvents)
{
    Dodaj(Awaria(ws_, 20, 5));
    zorv::test::TZaklocenieSG z = Awaria(ws_, 10, 7);
    z.opis = "przegląd";
    Dodaj(z);
    ZdarzeniaDoSG(*TablicaZdarzen());  // the window is closed: nothing to do

    TStringGrid& sg = OtworzOkno<TStanForm_k3>().SG_ListaZaklocen;
    // The list runs by time, so back() is D1 at 20 although D2 at 10 was entered last; it is D1
    // that must read "Yes".
    TablicaZdarzen()->ListaZdarzen.back()->Zalatwione = true;
    ZdarzeniaDoSG(*TablicaZdarzen());
    EXPECT_EQ(sg.RowCount(), 3);
    EXPECT_EQ(sg.Rows(0), (QStringList{"Id", "Type", "Resource", "Order", "Process", "Tw", "?Ct", "Operation Id",
                                       "In schedule"}));
    EXPECT_EQ(sg.Rows(1), (QStringList{"D2", "Machine Breakdown", ws_, "", "", "10", "7", "przegląd", "No"}))
        << "the description stands under \"Operation Id\"";
    EXPECT_EQ(sg.Rows(2), (QStringList{"D1", "Machine Breakdown", ws_, "", "", "20", "5", "", "Yes"}));

    // Refilling after the clearing must also wipe the text of the old D2 row, not only cut the
    // grid from 3 rows to 2.
    TablicaZdarzen()->Czyszczenie();
    ZdarzeniaDoSG(*TablicaZdarzen());
    EXPECT_EQ(sg.RowCount(), 2);
    EXPECT_EQ(sg.Cells(0, 1), "") << "no event leaves an empty row";
}

TEST_F(SiatkiZaklocen, TheTypesOffered)
{
    TStanListy combo;
    // The stale entry shows that loading replaces the list instead of appending to it.
    combo.Add("stare");
    ZaladujTypyZaklocenDoCombo(combo);
    EXPECT_EQ(combo.Items(), (QStringList{"Machine Breakdown", "Operation dist."}));
}

} // namespace
