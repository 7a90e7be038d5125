/*
 * Fills the model with a diamond of processes and two orders that differ in nearly every field, so
 * that values taken from the wrong order or column show up. Edytuj imitates a user's entry in a
 * grid cell.
 */
#include "support/zleceniafixture.h"

#include "app/obslugaT.h"
#include "platform/tstringgrid.h"

namespace zorv::test {

TDateTime ZleceniaTest::CzasZeroTestow()
{
    return EncodeDateTime(2024, 1, 1, 0, 0, 0, 0);
}

void ZleceniaTest::Edytuj(TStringGrid& sg, int32_t col, int32_t row, const QString& tekst)
{
    // The text is in place before the cell becomes current.
    sg.SetCells(col, row, tekst);
    sg.SetRow(row);
    sg.SetCol(col);
}

void ZleceniaTest::SetUp()
{
    ModelTest::SetUp();
    O_S->SetCzasZero(CzasZeroTestow());
    O_S->SetJednostkaCzasu({TModelCzasu::kMinuta, 1});
    ws = DodajStanowiska(System(), 1).front();
    diament = ZbudujDiament(Program(), 1, ws);
    // This direct link from top to bottom is added to the diamond the builder made.
    Polacz(diament.gora, diament.dol);

    kolo = Program().DodajZlecenieP(diament.dol, nullptr, true);
    kolo->Nazwa = QStringLiteral("Kolo");
    kolo->RodzajPrzeplywu = 2;
    // Five pieces do not divide evenly into batches of two.
    kolo->LiczbaSztuk_wZleceniu = 5;
    kolo->LiczbaSztuk_wPartii = 2;
    kolo->SetReleaseDate(60);
    kolo->SetDueDate(600);
    kolo->Priorytet = 3;
    kolo->Kara = 4;
    kolo->KolorNaGancie = clRed;

    rama = Program().DodajZlecenieP(diament.srodek.front(), nullptr, true);
    rama->Nazwa = QStringLiteral("Rama");
    rama->StrategiaHarm = QStringLiteral("Backward");
    rama->SetReleaseDate(120);
    rama->SetDueDate(1440);
    rama->Priorytet = 5;
    rama->Kara = 1;
    rama->Status = QLatin1Char('b');
    rama->KolorNaGancie = clBlue;
}

} // namespace zorv::test
