/*
 * Gives the external-data window its starting texts and prepares its grids, so that reports and
 * imports find named, registered grids.
 */
#include "app/stanform_db.h"

#include "app/stringgridroutines.h"
#include "model/wierszksiegi.h"

// The edits' texts as the window is designed.
TStanForm_db::TStanForm_db() : TStanOkna(QString::fromLatin1(kKlasa))
{
    Edit_BC_Owner.SetText(QStringLiteral("Enterprise1"));
    Edit_BC_T1.SetText(QStringLiteral("0"));
    Edit_BC_T2.SetText(QStringLiteral("10000"));
    Edit_BC_vT1.SetText(QStringLiteral("0,3"));
    Edit_BC_vT2.SetText(QStringLiteral("1"));
    LabeledEdit3.SetText(QStringLiteral("450"));
    ArkuszeKlienta.DopasujKolumny = AutoFitGridColumns;
    SG_BC.SetName(QStringLiteral("SG_BC"));
    SG_BC.SetRowCount(2);
    BC_SGOpisKolumn(SG_BC);
    SG_BC_Reservations.SetName(QStringLiteral("SG_BC_Reservations"));
    SG_BC_Rating.SetName(QStringLiteral("SG_BC_Rating"));
    SG_BC_RatingSzczegoly.SetName(QStringLiteral("SG_BC_RatingSzczegoly"));
    DodajSiatki({&SG_BC_Reservations, &SG_BC_Rating, &SG_BC_RatingSzczegoly});
    // The ledger grid and three grids inside TabeleDB are registered by address; as members they
    // last until the window object is destroyed.
    DodajSiatki({&SG_BC, &TabeleDB.StringGrid1, &TabeleDB.StringGrid2, &TabeleDB.DBGrid1});
}
