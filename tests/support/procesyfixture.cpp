/*
 * Builds the model behind the process grid tests in dependency order: resources first, then the
 * linked processes and their operations, then the order, and last the window, which so opens on a
 * complete model. Edytuj then imitates a user's edit on a grid.
 */
#include "support/procesyfixture.h"

#include "model/tgrupakompetencji.h"

namespace zorv::test {

namespace {

void Nazwij(TProcesTech* p, const char* symbol, const char* nazwa)
{
    p->Symbol = QString::fromUtf8(symbol);
    p->Nazwa = QString::fromUtf8(nazwa);
    p->KolorNaGancie = clWhite;
}

} // namespace

void ProcesyTest::SetUp()
{
    ModelTest::SetUp();
    m1 = System().DodajStanowisko(nullptr, nullptr);
    m1->Nazwa = QStringLiteral("Tokarka");
    m2 = System().DodajStanowisko(nullptr, nullptr);
    m2->Nazwa = QStringLiteral("Frezarka");
    g1 = System().DodajGrupeKompetencji(nullptr);
    g1->Nazwa = QStringLiteral("Spawacze");
    g2 = System().DodajGrupeKompetencji(nullptr);
    g2->Nazwa = QStringLiteral("123");

    // With one middle process the diamond is a chain from p1 over p2 to p3; the extra link below
    // makes p1 a direct predecessor of p3 too.
    const Diament d = ZbudujDiament(Program(), 1, m1);
    p1 = d.gora;
    p2 = d.srodek.front();
    p3 = d.dol;
    Polacz(p1, p3);
    Nazwij(p1, "S1", "Korpus");
    Nazwij(p2, "S2", "Pokrywa");
    Nazwij(p3, "S3", "Zespół");
    // The builder has already given p3 this operation.
    op1 = p3->ListaOperacjiTechnol.front().get();
    op2 = p3->DodajOperacje(true);
    TWariantOperacji* w = op2->DodajUsunWariant(m2, true);
    w->t = 7;
    w->tpz = 2;
    w->Koszt = 3;
    w->NastepnaPoProcentach = 50;
    w->NastepnaOpoznienie = 4;
    zlecenie = Program().DodajZlecenieP(p3, nullptr, true);
    okno = &OtworzOkno<TStanForm_k1>();
}

void ProcesyTest::Edytuj(TStringGrid& sg, int32_t col, int32_t row, const QString& tekst)
{
    // The text is in place before the selection moves, so whatever reacts to the move finds the
    // new value.
    sg.SetCells(col, row, tekst);
    sg.SetRow(row);
    sg.SetCol(col);
}

} // namespace zorv::test
