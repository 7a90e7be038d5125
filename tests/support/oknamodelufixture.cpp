/*
 * Sets up a model, one accepted schedule and four open windows, then offers the grids as named
 * groups that can be filled from the model or applied back to it. A test moves the selection,
 * applies one group or all of them, and checks the model and the history. The groups work on
 * global window state, so the selected rows and list items decide which object some of them touch.
 * Objects that tests look at are kept in the fixture's fields, while the model itself owns them.
 */
#include "support/oknamodelufixture.h"

#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "app/stanform_testowy.h"
#include "app/stanform_zleceniadoharm.h"
#include "app/stanformzasoby.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "schedule/thistoriars.h"
#include "support/modelbuilder.h"
#include "views/odswiezanieokien.h"
#include "views/sg_kalendarze.h"
#include "views/sg_kompetencjeoperacji.h"
#include "views/sg_operacje.h"
#include "views/sg_procesy.h"
#include "views/sg_systemprodukcyjny.h"
#include "views/sg_zlecenia.h"
#include "views/sg_zleceniadoharm.h"
#include "views/sg_zleceniatest.h"

namespace zorv::test {

namespace {

// Compares addresses, not contents, and gives -1 when the object is not in the list.
template <class Lista, class T>
int32_t Pozycja(const Lista& lista, const T* obiekt)
{
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (lista[i].get() == obiekt)
            return static_cast<int32_t>(i);
    return -1;
}

TSystemProdukcyjny& Sp()
{
    return *SystemProdukcyjny();
}

TProgramProdukcji& Pp()
{
    return *ProgramProdukcji();
}

// Dereferences without a check, so the window must be open; SetUp opens it.
TStanForm_k1& K1()
{
    return *Okno<TStanForm_k1>();
}

TStanForm_testowy& OknoTestowe()
{
    return *Okno<TStanForm_testowy>();
}

// The operation the list's selected row names, in the process the list box
// names.
TOperacjaTech* WybranaOperacja()
{
    // The list box may have no selection (-1) or point past the end after a change to the model,
    // so the index is checked before use.
    const int32_t p = K1().ListBox_ProcesyT.ItemIndex();
    if (p < 0 || p >= static_cast<int32_t>(Pp().ListaProcesowT.size()))
        return nullptr;
    const auto& operacje = Pp().ListaProcesowT[static_cast<std::size_t>(p)]->ListaOperacjiTechnol;
    // Grid row 0 is the heading, so row 1 means operation 0. A row on the heading or past the last
    // operation gives nullptr.
    const int32_t o = K1().SG_OpisProcesow_ListaOperacji.Row() - 1;
    return o >= 0 && o < static_cast<int32_t>(operacje.size()) ? operacje[static_cast<std::size_t>(o)].get()
                                                               : nullptr;
}

// Looked up on each call, so it stays right if applying a grid rebuilds the list. The list must
// not be empty; ZbudujProgram fills it.
TZlecenieDoHarm& PierwszaPartia()
{
    return *Pp().ListaZlecenDoHarmonogramowania.front();
}

} // namespace

// Each builder uses pointers stored by the one before: the system needs k1 and k2, the programme
// needs s1, s3 and g1. The windows open last, when the model and the schedule they show exist.
void OknaModeluTest::SetUp()
{
    KalendarzTest::SetUp();
    ZainstalujOdswiezanieOkien();
    ZbudujKalendarze();
    ZbudujSystem();
    ZbudujProgram();
    HistoriaRS()->HistoriaZmianHarmonogramu.push_back(HistoriaRS()->UtworzHarmonogramRS(nullptr));
    harmonogram = HistoriaRS()->HistoriaZmianHarmonogramu.back().get();
    OtworzOkno<TStanFormZasoby>();
    OtworzOkno<TStanForm_k1>();
    OtworzOkno<TStanForm_testowy>();
    OtworzOkno<TStanForm_ZleceniaDoHarm>();
}

void OknaModeluTest::TearDown()
{
    UsunOdswiezanieOkien();
    KalendarzTest::TearDown();
}

// k1 gets one period in the cyclic list and two in the non-cyclic one, of which one is positive
// with an efficiency of 87.5 and one negative. k2 is left as the adder makes it. The list of
// breaks is built after the periods are in place.
void OknaModeluTest::ZbudujKalendarze()
{
    TBazaKalendarzy& baza = *BazaKalendarzy();
    k1 = baza.DodajKalendarz(nullptr);
    k1->KolorNaGancie = clRed;
    TOkres* praca = k1->KopiujOkres_DodajPozytywny(nullptr, k1->ListaOkresowCyklicznych);
    praca->SetPoczatekInt(480);
    praca->SetKoniecInt(960);
    k1->DodajNowyOkres(QString(), true, 3480, 3600, k1->ListaOkresowNiecykl)->Wydajnosc = Currency::FromDouble(87.5);
    k1->DodajNowyOkres(QString(), false, 5000, 5100, k1->ListaOkresowNiecykl);
    k2 = baza.DodajKalendarz(nullptr);
    baza.TworzenieListyPrzerw();
}

// The objects cover different link patterns: s2 has no calendar but a linked resource, s3 uses k2,
// g3 stays without members, p1 belongs to two groups and p2 to one.
void OknaModeluTest::ZbudujSystem()
{
    TSystemProdukcyjny& sp = Sp();
    s1 = sp.DodajStanowisko(nullptr, k1);
    s1->Nazwa = QStringLiteral("Tokarka");
    s1->Kod = QStringLiteral("T1");
    s1->Pojemnosc = 2;
    s1->Komentarz = QStringLiteral("stara");
    TOkres* przerwa = s1->DodajOkres(nullptr, s1->ListaOkresowN);
    przerwa->SetPoczatekInt(60);
    przerwa->SetKoniecInt(120);
    przerwa->Pozytywny = true;
    s2 = sp.DodajStanowisko(nullptr, nullptr);
    s2->Nazwa = QStringLiteral("Frezarka");
    s2->wZasoboPowiazanego = s1;
    s3 = sp.DodajStanowisko(nullptr, k2);
    s3->Nazwa = QStringLiteral("Wiertarka");

    g1 = sp.DodajGrupeKompetencji(nullptr);
    g1->Nazwa = QStringLiteral("Spawacze");
    g2 = sp.DodajGrupeKompetencji(nullptr);
    g2->Nazwa = QStringLiteral("Monterzy");
    g3 = sp.DodajGrupeKompetencji(nullptr);
    g3->Nazwa = QStringLiteral("Pusta");

    p1 = sp.DodajPracownika(nullptr, k1, true);
    p1->Nazwa = QStringLiteral("Jan");
    linkG1 = p1->DodajKompetencje(p1, g1, 3);
    linkG1->tWlasny = 5;
    g1->ListaKompetencji.push_back(linkG1);
    linkG2 = p1->DodajKompetencje(p1, g2, 1);
    // Makes s3 a dependent resource of p1's second competence, while linkG1 has none but carries
    // its own time.
    linkG2->ListaZasobowZaleznych.push_back(s3);
    g2->ListaKompetencji.push_back(linkG2);
    p2 = sp.DodajPracownika(nullptr, nullptr, true);
    p2->Nazwa = QStringLiteral("Anna");
    p2->Komentarz = QStringLiteral("uwaga");
    g2->ListaKompetencji.push_back(p2->DodajKompetencje(p2, g2, 2));
    TOkres* urlop = p2->DodajOkres(nullptr, p2->ListaOkresowN);
    urlop->SetPoczatekInt(30);
    urlop->SetKoniecInt(45);

    // Sets a single relation off the diagonal, from group 0 to position 1, so a transposed read
    // shows up.
    sp.DodajMacierzTpz(QStringLiteral("A"), 3)->ListaGrupTpz[0]->ListaRelacjiTpz[1]->Tpz = 7;
    sp.TworzenieListyPrzerw();
}

// Orders are added after the process structure is complete, and the batch list after both orders,
// since it is made from them.
void OknaModeluTest::ZbudujProgram()
{
    TProgramProdukcji& pp = Pp();
    const Diament d = ZbudujDiament(pp, 2, s1);
    // A direct link beside the two middle ones: dol now has three predecessors and gora three
    // successors, so gora is reached by more than one path.
    Polacz(d.gora, d.dol);
    gora = d.gora;
    dol = d.dol;
    gora->Nazwa = QStringLiteral("Proces o nazwie dłuższej niż trzydzieści znaków");
    // ZbudujDiament already gave dol one operation, so this is its second, the one with two
    // variants and a competence requirement.
    operacja = dol->DodajOperacje(true);
    operacja->DodajUsunWariant(s1, true)->t = 4;
    TWariantOperacji* w = operacja->DodajUsunWariant(s3, true);
    w->t = 6;
    w->tpz = 2;
    w->Koszt = 9;
    operacja->LiczbaZasobowMax = 5;
    operacja->Preemption = true;
    operacja->DodajKompetencje(nullptr, g1, 1, 2, -1, -1, 0);

    z1 = pp.DodajZlecenieP(dol, nullptr, true);
    z1->SetReleaseDate(100);
    z1->SetDueDate(5000);
    z1->wZasobuKrytycznego = s2;
    z1->ObliczSciezkeKrytyczna_i_Luzy();
    auto& operacjeZ = z1->wProcesuZ->ListaOperacjiZ;
    // Marked by hand after the critical path has been computed, so that computation cannot
    // overwrite the flags.
    operacjeZ.front()->Krytyczna = true;
    operacjeZ.back()->Krytyczna = true;
    z1->wOperacjiZ_Krytycznej = operacjeZ.front().get();
    z2 = pp.DodajZlecenieP(gora, nullptr, true);
    z2->Status = QLatin1Char('b');
    z2->RodzajPrzeplywu = 2;
    // 10 pieces in batches of 4 leave a remainder of 2.
    z2->LiczbaSztuk_wZleceniu = 10;
    z2->LiczbaSztuk_wPartii = 4;
    pp.UtworzListeZlecenDoHarmonogramowania();
}

// Each entry holds a name, a fill step and an apply step. Applying reads the grids into the model
// and then fills them again, so the grids show what the model kept. Some lambdas capture this, so
// the entries must not outlive the fixture.
std::vector<TGrupaSiatek> OknaModeluTest::GrupySiatek()
{
    return {
        {QStringLiteral("przerwy rozstawione"), [this] { PrzerwyDoSG(*s1); },
         [this] {
             PrzerwyZeSG(*s1);
             DaneZeSG(Sp(), 1);
             PrzerwyDoSG(*s1);
         }},
        {QStringLiteral("system produkcyjny"), [] { DaneDoSG(Sp()); },
         [] {
             DaneZeSG(Sp(), 0);
             DaneDoSG(Sp());
         }},
        {QStringLiteral("kalendarze"), [] { DaneDoSG(*BazaKalendarzy()); },
         [] {
             DaneZeSG(*BazaKalendarzy());
             DaneDoSG(*BazaKalendarzy());
         }},
        {QStringLiteral("zlecenia"), [] { ZleceniaDoSG(Pp()); },
         [] {
             ZleceniaZeSG(Pp());
             ZleceniaDoSG(Pp());
         }},
        {QStringLiteral("procesy"), [] { ProcesyDoSG(Pp()); },
         [] {
             // Refills the orders grid too, since it shows data of the processes.
             ProcesyZeSG(Pp());
             ProcesyDoSG(Pp());
             ZleceniaDoSG(Pp());
         }},
        {QStringLiteral("operacje"), [this] { ProcesDoSG_A(Pp(), Pozycja(Pp().ListaProcesowT, dol)); },
         [] {
             // Filling shows dol, but applying uses whatever process is selected now. The index is
             // read once, before the model changes, so reading and refilling concern the same
             // process.
             const int32_t p = K1().ListBox_ProcesyT.ItemIndex();
             ProcesZeSG_A(Pp(), p);
             ProcesDoSG_A(Pp(), p);
         }},
        {QStringLiteral("kadra operacji"),
         [] {
             // Does nothing without a selected operation, so this group depends on the list that
             // the "operacje" group fills.
             if (TOperacjaTech* op = WybranaOperacja())
                 KompetencjeDoSG(*op);
         },
         [] {
             if (TOperacjaTech* op = WybranaOperacja())
                 KompetencjeZeSG(*op);
         }},
        {QStringLiteral("podprocesy"), [] { PokazPodprocesyZlecenia(Pp(), K1().SG_ZleceniaP.Row() - 1); },
         [] {
             // The row is kept from before the apply, so the same order is shown again; on the
             // heading row there is nothing to apply.
             const int32_t r = K1().SG_ZleceniaP.Row();
             if (r < 1)
                 return;
             PodprocesyZleceniaZeSG(Pp(), K1().SG_ZleceniaPodprocesy, r - 1);
             PokazPodprocesyZlecenia(Pp(), r - 1);
         }},
        {QStringLiteral("stanowiska testowe"), [] { DaneDoSG2(Sp()); },
         [] {
             DaneZeSG2(Sp(), 0);
             DaneDoSG2(Sp());
         }},
        {QStringLiteral("macierz Tpz"),
         [] {
             // The list of matrices is filled first, then the grid with the matrix at index 0.
             MacierzeTpzDoListBox(Sp(), OknoTestowe().ListBox1);
             MacierzTPzDoSG(Sp(), &OknoTestowe().StringGrid_MacierzTpz, 0);
         },
         [] {
             MacierzTpzZeSG(Sp());
             MacierzTPzDoSG(Sp(), &OknoTestowe().StringGrid_MacierzTpz, 0);
         }},
        {QStringLiteral("zlecenia testowe"), [] { ZleceniaDoSG2(Pp()); },
         [] {
             ZleceniaZeSG2(Pp());
             ZleceniaDoSG2(Pp());
         }},
        {QStringLiteral("partie"),
         [] {
             ZleceniaDoHarmDoSG(Pp());
             ProcesyDoHarmDoSG(PierwszaPartia());
         },
         [] {
             ZleceniaDoHarmZeSG(Pp());
             ProcesyDoHarmZeSG(PierwszaPartia());
             ZleceniaDoHarmDoSG(Pp());
             ProcesyDoHarmDoSG(PierwszaPartia());
         }},
    };
}

// Runs in list order, which matters: the staff group reads the selection in grids filled by an
// earlier group.
void OknaModeluTest::WypelnijWszystkie()
{
    for (const TGrupaSiatek& g : GrupySiatek())
        g.wypelnij();
}

void OknaModeluTest::ZastosujWszystkie()
{
    for (const TGrupaSiatek& g : GrupySiatek())
        g.zastosuj();
}

namespace {

// Gathers non-owning pointers to the grids of the four windows; a window that is not open is
// skipped.
std::vector<TStringGrid*> SiatkiOtwartychOkien()
{
    std::vector<TStringGrid*> siatki;
    for (const TStanOkna* okno : std::initializer_list<const TStanOkna*>{
             Okno<TStanFormZasoby>(), Okno<TStanForm_k1>(), Okno<TStanForm_testowy>(),
             Okno<TStanForm_ZleceniaDoHarm>()})
        if (okno)
            siatki.insert(siatki.end(), okno->Siatki().begin(), okno->Siatki().end());
    return siatki;
}

} // namespace

// Puts the same cell in each grid, whatever its size or content, which moves the selection that
// the apply steps rely on.
void OknaModeluTest::WybierzKomorke(int32_t col, int32_t row)
{
    for (TStringGrid* sg : SiatkiOtwartychOkien()) {
        sg->SetRow(row);
        sg->SetCol(col);
    }
}

void OknaModeluTest::WybierzKolumne(int32_t col)
{
    for (TStringGrid* sg : SiatkiOtwartychOkien())
        sg->SetCol(col);
}

// Compares the count and the address of the schedule made in SetUp. A replaced or added schedule
// is noticed, a change inside the same object is not.
bool OknaModeluTest::HistoriaNietknieta() const
{
    const auto& historia = HistoriaRS()->HistoriaZmianHarmonogramu;
    return historia.size() == 1 && historia.front().get() == harmonogram;
}

} // namespace zorv::test
