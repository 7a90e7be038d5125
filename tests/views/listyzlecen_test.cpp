/*
 * Checks the two text listings of production orders: a semicolon table in the report window and a
 * detailed list with process instances, operations and variants. The fixture supplies the orders
 * kolo and rama and the processes of diament, and the tests change the technology or add orders
 * before listing. Expected lines are put together from the model's own names and Opis texts, so
 * they test the layout and the choice of entries, not those descriptions.
 */
#include <gtest/gtest.h>

#include "app/stanformreport.h"
#include "views/listyzlecen.h"
#include "model/tgrupakompetencji.h"
#include "model/tprogramprodukcji.h"
#include "support/zleceniafixture.h"

using namespace zorv::test;

namespace {

class ListyZlecen : public ZleceniaTest {};

TEST_F(ListyZlecen, TheOrdersAreATableInTheReportWindow)
{
    ZleceniaDoMemo(Program());
    // Dates appear twice, as units from time zero and as a calendar date. With minutes from
    // 2024-01-01, a release of 60 reads 01:00:00 and a due date of 1440 reads midnight of the next
    // day.
    EXPECT_EQ(Okno<TStanFormReport>()->Memo1.Lines(),
              QStringList({"Zlecenia produkcyjne (2):",
                           "Id;Nazwa;Priorytet;Batch Size;Lot Size;ReleaseDate;ReleaseDateDT;DueDate;DueDateDT;Kara;"
                           "Nazwa Procesu;Strategia;Przepływ;Status;",
                           "Z1;Kolo;3;5;2;60;01.01.2024 01:00:00;600;01.01.2024 10:00:00;4;" + diament.dol->Nazwa
                               + ";Forward;Niezależny;p;",
                           "Z2;Rama;5;1;1;120;01.01.2024 02:00:00;1440;02.01.2024 00:00:00;1;"
                               + diament.srodek.front()->Nazwa + ";Backward;Szeregowy;b;"}));
}

// The entries of one process instance with one operation instance of one
// variant instance.
QStringList Instancja(const TProcesZlec& pz, const QString& zasoby)
{
    const TProcesTech& pt = *pz.wProcesuT;
    const TOperacjaZlec& oz = *pz.ListaOperacjiZ.front();
    return {pt.Id + "," + pt.Nazwa + "; Liczba operacji:1; Release:0, 01.01.2024 00:00:00",
            "Lista Operacji (Z)",
            "   Op 1, rel.: " + QString::number(oz.ReleaseDate) + ", due: " + QString::number(oz.DueDate) + ", "
                + zasoby,
            "Lista Wariantów Operacji Z. Count = 1",
            oz.ListaWariantowOZ.front()->Opis()};
}

TEST_F(ListyZlecen, TheOrdersAreListedWithTheirInstancesOperationsAndVariants)
{
    TOperacjaTech* srodkowa = diament.srodek.front()->ListaOperacjiTechnol.front().get();
    TGrupaKompetencji* grupa = DodajGrupe(System(), 1);
    TKompetencja* potrzebna = srodkowa->DodajKompetencje(nullptr, grupa, 2, 2, -1, -1, 0);
    // The count of 2 makes the requirement appear, and the one dependent resource gives the ending
    // LZasZależnych:1. The second requirement, with a count of 0, must leave no trace.
    potrzebna->LiczbaLubPriorytet = 2;
    potrzebna->ListaZasobowZaleznych.push_back(ws);
    srodkowa->DodajKompetencje(nullptr, grupa, 0, 0, -1, -1, 0)->LiczbaLubPriorytet = 0;
    // A process without operations gives an order whose operation list is replaced by the line
    // brak Operacji Z.
    TProcesTech* pusty = DodajProces(Program(), {}, ws);
    TZlecenieProd* bezOperacji = Program().DodajZlecenieP(pusty, nullptr, true);

    // The entry already in the list must stay first, since the listing appends and does not clear.
    QStringList tsl{"przed"};
    EXPECT_EQ(ZleceniaZProcesamiDoTStringList(Program(), tsl), 1);

    // The middle operation lists its variant and the requirement with a
    // count; the one without a count is left out.
    const auto zasoby = [&](const TProcesZlec& pz) {
        // The line breaks belong to the entry itself: variants and requirements are joined to the
        // operation's text and do not become separate items of the list.
        const TOperacjaTech& op = *pz.wProcesuT->ListaOperacjiTechnol.front();
        const QString wariant = op.ListaWariantow.front()->Opis() + "\r\n";
        return &op == srodkowa ? wariant + potrzebna->Opis() + "\r\n, LZasZależnych:1\r\n" : wariant;
    };
    QStringList oczekiwane{"przed", "Lista zleceń produkcyjnych (3):"};
    for (const TZlecenieProd* z : {kolo, rama}) {
        oczekiwane << "Zlecenie: " + z->Nazwa;
        for (const auto& pz : z->ListaProcesowZ)
            oczekiwane << Instancja(*pz, zasoby(*pz));
    }
    oczekiwane << "Zlecenie: " + bezOperacji->Nazwa
               << pusty->Id + "," + pusty->Nazwa + "; Liczba operacji:0; Release:0, 01.01.2024 00:00:00"
               << "Lista Operacji (Z)"
               << "brak Operacji Z";
    EXPECT_EQ(tsl, oczekiwane);
}

TEST_F(ListyZlecen, AVariantWithoutUnitTimeLeavesOnlyItsLineBreak)
{
    TOperacjaTech* op = diament.gora->ListaOperacjiTechnol.front().get();
    // A unit time of 0 makes the variant's description vanish while the break after it is still
    // added, so the entry ends in a comma, a blank and the break.
    op->ListaWariantow.front()->t = 0;
    QStringList tsl;
    ZleceniaZProcesamiDoTStringList(Program(), tsl);
    const TProcesZlec* pz = TZlecenieProd::ProcesZByProcesT(kolo->ListaProcesowZ, diament.gora);
    const TOperacjaZlec& oz = *pz->ListaOperacjiZ.front();
    // QStringList::contains compares whole entries, so this also proves that nothing follows the
    // line break.
    EXPECT_TRUE(tsl.contains("   Op 1, rel.: " + QString::number(oz.ReleaseDate) + ", due: "
                             + QString::number(oz.DueDate) + ", \r\n"))
        << tsl.join('|').toStdString();
}

} // namespace
