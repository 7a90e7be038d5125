/*
 * Carries disturbances from the main window's grid into the event table and lists the table in the
 * schedule window. The entry grid is an upright form, with captions in column 0 and the values in
 * column 1. Adding an event does not redraw the list; ZdarzeniaDoSG has to be called for that.
 */
#include "views/sg_zaklocenia.h"

#include <algorithm>

#include "app/f_k.h"
#include "app/obslugaT.h"
#include "app/stanform_k3.h"
#include "app/stanoknaglownego.h"
#include "app/stringgridroutines.h"
#include "platform/resourcestrings.h"
#include "schedule/ttablicazdarzen.h"

void SGDisturbance_Opisz()
{
    TStringGrid& sg = StanOknaGlownego().SG_Disturbance;
    sg.SetRowCount(9);
    sg.SetCols(0, {QStringLiteral("Type"), QStringLiteral("Resource"), QStringLiteral("Order"),
                   QStringLiteral("Process"), QStringLiteral("Operation"), QStringLiteral("Begin time"),
                   QStringLiteral("Duration"), QStringLiteral("Operation Id"), QStringLiteral("Description")});
    // Put in before the fit, so that column 1 has a text of 33 characters to be measured by.
    sg.SetCells(1, 0, QString(33, QLatin1Char(' ')));
    AutoFitGridColumns(sg);
}

bool DodajZaklocenieIZdarzenie(TTablicaZdarzen& tablica)
{
    TStanOknaGlownego& okno = StanOknaGlownego();
    TF_K* kontrola = F_K();
    // Without a checking form nothing is added, just as when its check fails.
    const bool dodane = kontrola && kontrola->KontrolaZaklocenia();
    if (dodane) {
        // The event is built from the grid's cells, so this must come before they are cleared.
        // Clearing starts at column 1 and leaves the captions in place.
        tablica.DodajZdarzenie(okno.SG_Disturbance);
        ClearGridFrom(okno.SG_Disturbance, 0, 1);
        okno.SG_Disturbance.SetCells(1, 1, QString(24, QLatin1Char(' ')));
        okno.Label1.SetText(QStringLiteral("Disturbances (") + QString::number(tablica.LiczbaInstancjiZaklocen) +
                            QStringLiteral(")"));
        WprowadzZdarzenieEnabled(true);
    }
    tablica.SortujZdarzenia();
    return dodane;
}

void ZdarzeniaDoSG(const TTablicaZdarzen& tablica)
{
    TStanForm_k3* okno = Okno<TStanForm_k3>();
    if (!okno)
        return;
    TStringGrid& sg = okno->SG_ListaZaklocen;
    // No events would give one row, which is raised to 2; three events give 4.
    sg.SetRowCount(std::max<int32_t>(static_cast<int32_t>(tablica.ListaZdarzen.size()) + 1, 2));
    sg.SetColCount(9);
    // With no events the loop below writes nothing, so without this the data row would keep its
    // old texts.
    ClearGridFrom(sg, 1, 0);
    sg.SetRows(0, {QStringLiteral("Id"), QStringLiteral("Type"), QStringLiteral("Resource"), QStringLiteral("Order"),
                   QStringLiteral("Process"), QStringLiteral("Tw"), QStringLiteral("?Ct"),
                   QStringLiteral("Operation Id"), QStringLiteral("In schedule")});
    int32_t wiersz = 1;
    // Entries are dereferenced without a test, so the table must hold no null ones.
    for (const auto& E : tablica.ListaZdarzen)
        sg.SetRows(wiersz++, {E->IdZakl, E->TypZaklocenia, E->IdHStanowiska, E->IdHZlecenia, E->IdHProcesu,
                              QString::number(E->CzasWystapienia), QString::number(E->PrzewCzasTrwZakl), E->Opis,
                              E->Zalatwione ? QStringLiteral("Yes") : QStringLiteral("No")});
    AutoFitGridColumns(sg);
}

void ZaladujTypyZaklocenDoCombo(TStanListy& ComboBox)
{
    // Emptied first, so that loading again does not double the items.
    ComboBox.Clear();
    ComboBox.Add(ResStr("Machine Breakdown"));
    ComboBox.Add(ResStr("Operation dist."));
}
