/*
 * Supplies both sides of a comparison of template processes: a grid of loop times as input, and
 * text lines for the processes as they are and as they are expected. OpisProcesowMM walks the
 * programme and joins the lines OpisProcesuMM makes for each process, while WzorceSuwnicMM writes
 * the expected lines out by hand in the same layout. A change to the layout in one must be made in
 * the other.
 */
#include "support/wzorcemmfixture.h"

#include "app/obslugaT.h"
#include "model/tgrupakompetencji.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"

namespace zorv::test {

// Row 0 gets no time, hence the extra row: wierszy 3 makes four rows, with 101, 102 and 103 in
// rows 1 to 3. As the times differ, a time found in a process tells which row it was read from.
TStringGrid SiatkaPetliMM(int wierszy)
{
    TStringGrid siatka;
    siatka.SetColCount(3);
    siatka.SetRowCount(wierszy + 1);
    for (int r = 1; r <= wierszy; ++r)
        siatka.SetCells(2, r, QString::number(100 + r));
    return siatka;
}

QStringList OpisProcesuMM(const TProcesTech& p)
{
    QStringList poprzednicy;
    for (const TProcesTech* q : p.ListaPoprzednikowProcesu)
        poprzednicy << q->Symbol;
    // A process without predecessors still ends in a bar, as the first expected crane line does.
    QStringList l{p.Symbol + u'|' + p.Nazwa + u'|' + poprzednicy.join(u',')};
    for (const auto& op : p.ListaOperacjiTechnol) {
        QStringList warianty;
        for (const auto& w : op->ListaWariantow)
            warianty << w->wStanowiska->Id + u'=' + QString::number(w->t);
        QStringList grupy;
        for (const auto& k : op->ListaKompetencji)
            grupy << k->wGrupyKompetencji->Id;
        // Five fields are joined even when some are empty, so an operation 5 with no variants and
        // no groups reads "5|Nazwa|Kod||".
        l << QStringList{QString::number(op->NrOperacji), op->Nazwa, op->Kod, warianty.join(u','), grupy.join(u',')}
                 .join(u'|');
    }
    return l;
}

QStringList OpisProcesowMM()
{
    QStringList l;
    for (const auto& p : ProgramProdukcji()->ListaProcesowT)
        l << OpisProcesuMM(*p);
    return l;
}

QStringList WzorceSuwnicMM(int t24)
{
    // Operations 21 and 22 share T16 and their times add up to 240: a t24 of 100 leaves 140 for
    // the second. The other times are fixed and match grid rows, 127 being row 27, so a grid from
    // SiatkaPetliMM needs at least 27 rows to yield them.
    const QString t22 = QString::number(240 - t24);
    return {
        "PrP1S|Przejazd zawieszki P1->S|",
        "2|Przejazd pustej zawieszki P1->C2_0|P1->C2_0|sysTP1=102|gZaw",
        "3|Przejazd pustej zawieszki C2_0->Bout|C2:C2_0->Bout|sysTBo=103|gZaw,gSuwC2",
        "4|rozładunek zawieszki C2+Bout|C2(Bout)|Bo1=101,Bo2=101|gZaw,gSuwC2",
        "5|Przejazd C2 do Bout->C2_0|C2:Bout->C2_0|sysTBo=103|gSuwC2",
        "6| C3: Przejazd po zawieszkę P2->Bout|P2->Bout|sysTBo=105|gSuwC3",
        "7|Załadunek zawieszki na C3|C3(Bout)|Bo1=101,Bo2=101|gZaw,gSuwC3",
        "8|C3: Przejazd z zawieszką przez P2|C3:Bout->P2>|sysTBo=107|gZaw,gSuwC3",
        "9|C3: Dojazd z P2 do stołu S1-3|>P2->S13|sysT1=109,sysT2=110,sysT3=111|gZaw,gSuwC3",
        "PrSP1|Mocowanie i przejazd do P1|",
        "10|Mocowanie wiązki na zawieszce (Down-Assembly-Up)|MocWiS13|St1=127,St2=127,St3=127|gZaw,gSuwC3",
        "11|Mocowanie wiązki na zawieszce (Down-Assembly-Up)|MocWiS46|St4=127,St5=127,St6=127|gZaw,gSuwC4",
        "12|Załadunek do C34|C3->C34|sysT1=101,sysT2=101,sysT3=101|gZaw,gSuwC3",
        "13|Przejazd po szynie C3-C4|C34|sysTC34=112|gZaw",
        "14|Rozładunek z C34|C34->C4|sysT4=101,sysT5=101,sysT6=101|gZaw,gSuwC4",
        "15|C4: Przejazd z S przez P3|S->P3>|sysT4=116,sysT5=117,sysT6=118|gZaw,gSuwC4",
        "16|C4:przejazd przez P3 do BIn|C4:>P3->Bin|sysTBi=119|gZaw,gSuwC4",
        "17|C4: Rozładunek zawieszki do Bin|C4(Bin)|Bi1=101,Bi2=101|gZaw,gSuwC4",
        "18|C1: Załadunek zawieszki z Bin|C1(Bin)|Bi1=101,Bi2=101|gZaw,gSuwC1",
        "19|C1:Przejazd z Bin do P0|C1:Bin->P0|sysTBi=121|gZaw,gSuwC1",
        "20|C1:Przejazd z P0 na Linię(T16)|C1:P0->T16|sysTBi=123|gZaw,gSuwC1",
        "21|C1: Rozładunek zawieszki na T16|C1:>T16a>|T16=" + QString::number(t24) + "|gZaw,gSuwC1",
        "22|Przejazd zawieszki przez T16 c.d.|>T16b>|T16=" + t22 + "|gZaw",
        "23|Przejazd T17-P1|>T17->P1|T17=240|gZaw",
    };
}

} // namespace zorv::test
