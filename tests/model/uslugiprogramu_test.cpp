/*
 * Tests the services the program offers over its lists of processes and orders: look-ups, display
 * names, moving rows, colours, bulk changes, a proposed start date and the largest operation
 * count. The fixture creates three processes and one order for each, and the expected positions
 * and Ids depend on that order of creation. Several results also depend on shared state outside
 * the program, such as the settings in O_S, the random seed and the scripted dialogs, so a test
 * sets or clears these just before the call it checks.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <vector>

#include "app/obslugaT.h"
#include "model/paletytonow.h"
#include "model/procedury.h"
#include "model/tprogramprodukcji.h"
#include "model/tzleceniedoharm.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/random.h"
#include "support/modelbuilder.h"
#include "support/testenvironment.h"

using namespace zorv::test;

namespace {

// P1 "Toczenie"/"T" with Op1, Op2; P2 "Frezowanie"/"F" with Op1 and an
// operation "X9"; P3 "Toczenie"/"t" with three operations. Orders Z1 (P1),
// Z2 (P2), Z3 (P3).
class UslugiProgramu : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        auto& pp = Program();
        ws = System().DodajStanowisko(nullptr, nullptr);
        // The first and third processes share a name, and their symbols differ only in case. A
        // look-up by name thus has to return the first match, and one by symbol has to respect
        // case.
        p[0] = Proces(QStringLiteral("Toczenie"), QStringLiteral("T"), {1, 2});
        p[1] = Proces(QStringLiteral("Frezowanie"), QStringLiteral("F"), {3, 4});
        // After this renaming, Op2 is left in P1 and P3, so its first match is in P1, while Op3
        // occurs in P3 alone.
        p[1]->ListaOperacjiTechnol[1]->Id = QStringLiteral("X9");
        p[2] = Proces(QStringLiteral("Toczenie"), QStringLiteral("t"), {5, 6, 7});
        for (TProcesTech* proces : p)
            pp.DodajZlecenieP(proces, nullptr, true);
    }

    TProcesTech* Proces(const QString& nazwa, const QString& symbol, std::initializer_list<int32_t> czasy)
    {
        TProcesTech* proces = DodajProces(Program(), czasy, ws);
        proces->Nazwa = nazwa;
        proces->Symbol = symbol;
        return proces;
    }

    TStanowisko* ws = nullptr;
    TProcesTech* p[3] = {};
};

// One look-up with its expected outcome. The positions count from 0; operacja at -1 means the
// process itself is expected, and proces at -1 means nothing is found. An empty komunikat means
// that no dialog may appear even when reporting is asked for.
struct Wyszukanie {
    // Returning const void* lets processes and operations share one table, as results are compared
    // only by address.
    std::function<const void*(const TProgramProdukcji&, bool)> szukaj;
    int32_t proces; // -1: none
    int32_t operacja;
    QString komunikat;
};

TEST_F(UslugiProgramu, LookUpsFindTheFirstExactMatchAndReportAMissOnlyWhenAsked)
{
    const auto& pp = Program();
    using P = const TProgramProdukcji&;
    const std::vector<Wyszukanie> przypadki = {
        {[](P pp, bool i) { return pp.ProcesByName(QStringLiteral("Toczenie"), i); }, 0, -1, {}},
        {[](P pp, bool i) { return pp.ProcesByName(QStringLiteral("toczenie"), i); }, -1, -1,
         "ProgramProdukcji.ProcesByName(toczenie) = nil"},
        {[](P pp, bool i) { return pp.ProcesBySymbol(QStringLiteral("t"), i); }, 2, -1, {}},
        {[](P pp, bool i) { return pp.ProcesBySymbol(QStringLiteral("Q"), i); }, -1, -1,
         "ProgramProdukcji.ProcesBySymbol('Q') = nil"},
        {[](P pp, bool i) { return pp.OpTechById(QStringLiteral("Op2"), i); }, 0, 1, {}},
        {[](P pp, bool i) { return pp.OpTechById(QStringLiteral("X9"), i); }, 1, 1, {}},
        {[](P pp, bool i) { return pp.OpTechById(QStringLiteral("Op3"), i); }, 2, 2, {}},
        {[](P pp, bool i) { return pp.OpTechById(QStringLiteral("x9"), i); }, -1, -1,
         "TProgramProdukcji.OpTechById(Id:x9) = nil"},
    };
    for (std::size_t i = 0; i < przypadki.size(); ++i) {
        const Wyszukanie& k = przypadki[i];
        SCOPED_TRACE(i);
        const void* oczekiwany = nullptr;
        if (k.proces >= 0) {
            const TProcesTech* proces = p[k.proces];
            // The cast gives the conditional expression a common type, to which the operation
            // pointer can convert.
            oczekiwany = k.operacja < 0 ? static_cast<const void*>(proces)
                                        : proces->ListaOperacjiTechnol[static_cast<std::size_t>(k.operacja)].get();
        }
        // Messages pile up between cases, so they are cleared to let each case see only its own.
        ScriptedDialogs().Clear();
        // Each look-up runs twice: first silently, when even a miss must show nothing, then with
        // reporting on, when only a miss may show its message.
        EXPECT_EQ(k.szukaj(pp, false), oczekiwany);
        EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
        EXPECT_EQ(k.szukaj(pp, true), oczekiwany);
        EXPECT_EQ(ScriptedDialogs().Texts(), k.komunikat.isEmpty() ? QStringList() : QStringList{k.komunikat});
    }
    // On empty lists a miss is not reported even when asked for, unlike a miss among existing
    // entries.
    Program().Czyszczenie();
    ScriptedDialogs().Clear();
    EXPECT_EQ(pp.ProcesByName(QStringLiteral("A"), true), nullptr);
    EXPECT_EQ(pp.ProcesBySymbol(QStringLiteral("A"), true), nullptr);
    EXPECT_EQ(pp.OpTechById(QStringLiteral("Op1"), true), nullptr);
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

TEST_F(UslugiProgramu, DisplayNamesFollowTheChosenName)
{
    auto& pp = Program();
    pp.ListaZlecenP[1]->Nazwa = QStringLiteral("Wałki");
    // For orders the choice comes from the settings: 1 gives the name and 2 the Id.
    O_S->UstawieniaINI.iWybranejNazwyZleceniaP = 1;
    EXPECT_EQ(pp.WybranaNazwaZleceniaP(1), QStringLiteral("Wałki"));
    O_S->UstawieniaINI.iWybranejNazwyZleceniaP = 2;
    EXPECT_EQ(pp.WybranaNazwaZleceniaP(1), QStringLiteral("Z2"));
    // Here the choice is passed as the first argument, with 1 for the name, 2 for the symbol and 3
    // for the Id. The second is a position counted from 0.
    EXPECT_EQ(pp.WybranaNazwaProcesuT(1, 1), QStringLiteral("Frezowanie"));
    EXPECT_EQ(pp.WybranaNazwaProcesuT(2, 1), QStringLiteral("F"));
    EXPECT_EQ(pp.WybranaNazwaProcesuT(3, 1), QStringLiteral("P2"));

    // The list of orders for scheduling is empty until it is built from the program's orders, so
    // this has to come before front().
    pp.UtworzListeZlecenDoHarmonogramowania();
    ASSERT_FALSE(pp.ListaZlecenDoHarmonogramowania.empty());
    TZlecenieDoHarm& partia = *pp.ListaZlecenDoHarmonogramowania.front();
    partia.Nazwa = QStringLiteral("Partia");
    partia.Symbol = QStringLiteral("PA");
    for (const auto& [ustawienie, oczekiwana] : std::vector<std::pair<int32_t, QString>>{
             {1, QStringLiteral("Partia")}, {2, QStringLiteral("PA")}, {0, partia.Id}}) {
        // Entries of this list follow the setting for process names, not the one for order names
        // used above. The value 0 falls back to the Id.
        O_S->UstawieniaINI.iWybranejNazwyProcesuT = ustawienie;
        EXPECT_EQ(pp.WybranaNazwaZleceniaDoHarm(0), oczekiwana) << ustawienie;
    }
}

TEST_F(UslugiProgramu, MovesFollowTheSelectedRowAndStopAtTheEnds)
{
    auto& pp = Program();
    // Rows count from 1, so row 2 is the order Z2. The row is passed by reference and follows the
    // moved entry, which keeps the selection on it.
    int32_t wiersz = 2;
    pp.PrzesunZlecenieNaLiscie(true, wiersz);
    EXPECT_EQ(wiersz, 1);
    EXPECT_EQ(Identyfikatory(pp.ListaZlecenP), (QStringList{"Z2", "Z1", "Z3"}));
    // Z2 is already at the top; neither the row nor the list may change.
    pp.PrzesunZlecenieNaLiscie(true, wiersz);
    EXPECT_EQ(wiersz, 1);
    wiersz = 3;
    pp.PrzesunZlecenieNaLiscie(false, wiersz);
    EXPECT_EQ(wiersz, 3);
    EXPECT_EQ(Identyfikatory(pp.ListaZlecenP), (QStringList{"Z2", "Z1", "Z3"}));

    wiersz = 1;
    pp.PrzesunProcesNaLiscie(false, wiersz);
    EXPECT_EQ(wiersz, 2);
    EXPECT_EQ(Identyfikatory(pp.ListaProcesowT), (QStringList{"P2", "P1", "P3"}));
    pp.Czyszczenie();
    DodajProces(pp, {}, nullptr);
    wiersz = 1;
    // A single process has no neighbour to change places with.
    pp.PrzesunProcesNaLiscie(false, wiersz);
    EXPECT_EQ(wiersz, 1);
}

TEST_F(UslugiProgramu, ColoursOfOrdersAndProcesses)
{
    auto& pp = Program();
    const std::vector<std::pair<QChar, TColor>> statusy = {{'b', clRed}, {'n', clSilver}, {'p', clBlack}};
    for (const auto& [status, kolor] : statusy) {
        pp.ListaZlecenP[0]->Status = status;
        EXPECT_EQ(pp.KolorCzcionkiZleceniaByStatus(0), kolor) << status.toLatin1();
    }
    pp.ListaZlecenP[2]->KolorNaGancie = 0x010203;
    p[1]->KolorNaGancie = 0x040506;
    EXPECT_EQ(pp.KolorZleceniaByPozycjaNaLiscie(2), 0x010203u);
    EXPECT_EQ(pp.KolorProcesuByPozycjaNaLiscie(1), 0x040506u);
    // With three entries, -1 and 3 lie just outside both ends. They must give white instead of
    // reading past the list.
    for (const int32_t poza : {-1, 3}) {
        EXPECT_EQ(pp.KolorZleceniaByPozycjaNaLiscie(poza), clWhite);
        EXPECT_EQ(pp.KolorCzcionkiZleceniaByStatus(poza), clWhite);
        EXPECT_EQ(pp.KolorProcesuByPozycjaNaLiscie(poza), clWhite);
    }
    pp.Czyszczenie();
    EXPECT_EQ(pp.KolorZleceniaByPozycjaNaLiscie(0), clWhite);
    EXPECT_EQ(pp.KolorCzcionkiZleceniaByStatus(0), clWhite);
    EXPECT_EQ(pp.KolorProcesuByPozycjaNaLiscie(0), clWhite);
}

// Collects the colours in list order. It is a template because orders and processes sit in lists
// of different types but both have KolorNaGancie.
template <class Lista>
std::vector<TColor> Kolory(const Lista& lista)
{
    std::vector<TColor> k;
    for (const auto& o : lista)
        k.push_back(o->KolorNaGancie);
    return k;
}

TEST_F(UslugiProgramu, GeneratedColoursComeFromThePaletteOrAtRandom)
{
    auto& pp = Program();
    // The 3 in the expected palette is the number of orders. Both grey variants correspond to
    // palette 6 with base colour 0.
    pp.GenerateOrdersColors(5, 0x3366CC);
    EXPECT_EQ(Kolory(pp.ListaZlecenP), GenerateTonePalette(5, 3, 0x3366CC));
    pp.GenerateProcessesGrayColors();
    EXPECT_EQ(Kolory(pp.ListaProcesowT), GenerateTonePalette(6, 3, 0));
    pp.GenerateOrdersGrayColors();
    EXPECT_EQ(Kolory(pp.ListaZlecenP), GenerateTonePalette(6, 3, 0));

    // The same seed is set twice: once to predict the numbers here, once before the call under
    // test, which must then draw the same sequence.
    RandSeed = 77;
    std::vector<TColor> losowe;
    for (int i = 0; i < 3; ++i) {
        // Each draw has its own statement because C++ does not fix the order in which operands of
        // | are evaluated. Red is drawn first and goes into the lowest byte.
        const int32_t r = Random(256);
        const int32_t g = Random(256);
        const int32_t b = Random(256);
        losowe.push_back(static_cast<TColor>(r | g << 8 | b << 16));
    }
    RandSeed = 77;
    // Palette 0 means random colours, so the base colour passed here has no influence on the
    // result.
    pp.GenerateProcessesColors(0, 0x3366CC);
    EXPECT_EQ(Kolory(pp.ListaProcesowT), losowe);
}

TEST_F(UslugiProgramu, BulkChangesReachEveryOrderOrOperation)
{
    auto& pp = Program();
    pp.ZmianaStrategiiZlecen(false);
    pp.ZmianaPrzeplywuZlecen(2);
    pp.ZmianaGrupKryteriowOceny(4);
    pp.ListaZlecenP[1]->SetDueDate(50);
    // A due date of 0 means no change: the 50 set just before must remain.
    pp.ZmianaTerminowDyrektywnychWszystkichZlecen(0);
    EXPECT_EQ(pp.ListaZlecenP[1]->DueDate(), 50);
    pp.ZmianaTerminowDyrektywnychWszystkichZlecen(120);
    for (const auto& z : pp.ListaZlecenP) {
        EXPECT_EQ(z->StrategiaHarm, QStringLiteral("Backward"));
        EXPECT_EQ(z->RodzajPrzeplywu, 2);
        EXPECT_EQ(z->IdGrupyKryteriowOceny, 4);
        EXPECT_EQ(z->DueDate(), 120);
    }
    // A separate order given the same 120 units supplies the expected date-time. Both go through
    // the same conversion, so exact equality can be asked for.
    TZlecenieProd wzor;
    wzor.SetDueDate(120);
    EXPECT_EQ(pp.ListaZlecenP[1]->DueDateDT(), wzor.DueDateDT());
    pp.ZmianaStrategiiZlecen(true);
    EXPECT_EQ(pp.ListaZlecenP[2]->StrategiaHarm, QStringLiteral("Forward"));

    pp.ZmianaRelacjiProcesowTech(3);
    pp.ZmianaProcesowTech_OperacjePrzerywalne(true);
    EXPECT_TRUE(pp.ZmienParametryWszystkichOperacjiWProcesie(1, false, false, false, false, false, true, false,
                                                             true, 0));
    // Position 3 is past the last of the three processes, which is reported by false.
    EXPECT_FALSE(pp.ZmienParametryWszystkichOperacjiWProcesie(3, false, false, false, false, false, true, false,
                                                              true, 0));
    EXPECT_TRUE(pp.ZmienParametryWszystkichOperacjiWeWszystkichProcesach(false, false, true, false, false, false,
                                                                         false, false, 2));
    for (const TProcesTech* proces : p)
        for (const auto& op : proces->ListaOperacjiTechnol) {
            EXPECT_EQ(op->Relacja_z_Nastepna, 3);
            EXPECT_TRUE(op->Resumability);
            // Only the process at position 1 was given this change, so it must be true there and
            // false in the others.
            EXPECT_EQ(op->WydajnoscAuto, proces == p[1]);
            EXPECT_EQ(op->LiczbaZasobowMin, 2);
            EXPECT_EQ(op->LiczbaZasobowMax, 1);
        }
}

TEST_F(UslugiProgramu, ProposedStartIsTheEarliestActiveReleaseOrNow)
{
    auto& pp = Program();
    auto& z = pp.ListaZlecenP;
    // This is the earliest release, but the status 'n' set next takes the order out of the choice,
    // leaving 2000 as the earliest.
    z[0]->SetReleaseDateDT(TDateTime(1000.0));
    z[0]->Status = QLatin1Char('n');
    z[1]->SetReleaseDateDT(TDateTime(2000.0));
    z[2]->SetReleaseDateDT(TDateTime(1e6));
    EXPECT_EQ(pp.ProponowanaDataRozpoczecia(), TDateTime(2000.0));
    // Only Z3 remains active, and its release lies thousands of years ahead. The present moment is
    // earlier, so it is proposed instead. The second round checks that an empty list gives the
    // same answer.
    z[1]->Status = QLatin1Char('n');
    for (bool bezZlecen : {false, true}) {
        if (bezZlecen)
            pp.UsunWszystkieZleceniaP();
        // The clock moves on during the call, so the result is held between two readings instead
        // of being compared with one.
        const TDateTime przed = Now();
        const TDateTime data = pp.ProponowanaDataRozpoczecia();
        EXPECT_GE(data, przed);
        EXPECT_LE(data, Now());
    }
}

TEST_F(UslugiProgramu, LargestNumberOfOperationsOverTheOrdersInstances)
{
    auto& pp = Program();
    EXPECT_EQ(pp.maxLiczbaOperacji(), 3);
    TProcesTech* wiekszy = DodajProces(pp, {1, 1, 1, 1}, ws);
    // The new process has four operations but no order uses it yet, so the largest count stays at
    // 3, from P3.
    EXPECT_EQ(pp.maxLiczbaOperacji(), 3);
    Polacz(wiekszy, p[0]);
    // Linking alone does not alter existing orders. The update gives Z1 an instance of the new
    // predecessor, and only then does the count reach 4.
    pp.AktualizacjaStrukturProcesowWZleceniach(true);
    EXPECT_EQ(pp.maxLiczbaOperacji(), 4);
    pp.UsunWszystkieZleceniaP();
    EXPECT_EQ(pp.maxLiczbaOperacji(), 0);
}

} // namespace
