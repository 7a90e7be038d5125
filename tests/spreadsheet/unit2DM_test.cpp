/*
 * Checks the staged tables of the import, their field layout and the verification of the operation
 * and relation model held in them. The Weryfikacja fixture fills operations and relations
 * directly, without a spreadsheet, and the tests then ask the module for missing ends and for
 * loops. A plain search kept here serves as the reference: random models go through both it and
 * the module's own search, and the two must name the same operation. The order of the operations
 * matters throughout, because a loop is reported at the first operation in the table from which it
 * can be reached backwards.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <optional>
#include <functional>
#include <utility>
#include <vector>

#include "platform/random.h"
#include "spreadsheet/unit2DM.h"

namespace {

// One expected field. The size counts for text fields only, so whole-number fields carry 0.
struct TOczekiwanePole {
    const char* Nazwa;
    TRodzajPolaTabeli Rodzaj;
    int Rozmiar;
};

constexpr TRodzajPolaTabeli S = TRodzajPolaTabeli::Tekst;
constexpr TRodzajPolaTabeli I = TRodzajPolaTabeli::Calkowita;

void SprawdzPola(const TTabelaPamieci& t, const std::vector<TOczekiwanePole>& oczekiwane, const char* tabela)
{
    // An ASSERT, because the loop below indexes the table's fields by the length of the expected
    // list.
    ASSERT_EQ(t.Pola().size(), oczekiwane.size()) << tabela;
    for (size_t i = 0; i < oczekiwane.size(); ++i) {
        EXPECT_EQ(t.Pola()[i].Nazwa, QLatin1String(oczekiwane[i].Nazwa)) << tabela << " " << i;
        EXPECT_EQ(t.Pola()[i].Rodzaj, oczekiwane[i].Rodzaj) << tabela << " " << oczekiwane[i].Nazwa;
        if (oczekiwane[i].Rodzaj == S) {
            EXPECT_EQ(t.Pola()[i].Rozmiar, oczekiwane[i].Rozmiar) << tabela << " " << oczekiwane[i].Nazwa;
        }
    }
}

// The staged model of a test: operations by id, relations as (from, to).
class Weryfikacja : public ::testing::Test {
protected:
    // Fills in nothing but the Id. Repeated calls add to the table, as they do for relations.
    void Operacje(const QStringList& ids)
    {
        for (const QString& id : ids) {
            const int r = dm.FDMemTable_Operacje.Dopisz();
            dm.FDMemTable_Operacje.UstawTekst(r, QStringLiteral("Id"), id);
        }
    }
    void Relacje(const std::vector<std::pair<QString, QString>>& relacje)
    {
        for (const auto& [z, do_] : relacje) {
            const int r = dm.FDMemTable_Relacje.Dopisz();
            // The row number follows the index in the table, also across calls: index 0 becomes
            // Excel row 5 and the third relation row 7, which the messages about missing ends
            // repeat.
            dm.FDMemTable_Relacje.UstawLiczbe(r, QStringLiteral("Wiersz_Excel"), r + 5);
            dm.FDMemTable_Relacje.UstawTekst(r, QStringLiteral("ID_Poprzednia"), z);
            dm.FDMemTable_Relacje.UstawTekst(r, QStringLiteral("ID_Nastepna"), do_);
        }
    }
    // A module of the test's own, so rows put in here do not reach the shared one from
    // DataModule1().
    TDataModule1 dm;
    QStringList memo;
};

// The search as first written: backwards along relations with the current
// path, no memory of ids already cleared; every operation searched in turn.
bool PetlaWzorcowa(const TTabelaPamieci& relacje, const QString& id, QStringList& sciezka)
{
    // Meeting an id that is already on the current path closes a loop. An id seen on another road
    // does not count, since it has left the path by then.
    if (sciezka.contains(id, Qt::CaseInsensitive))
        return true;
    sciezka << id;
    // Collects the sources of all relations that end in this operation. With none, the loop below
    // does nothing and the operation is clear.
    QStringList poprzednicy;
    for (int r = 0; r < relacje.LiczbaRekordow(); ++r)
        if (relacje.Tekst(r, QStringLiteral("ID_Nastepna")) == id)
            poprzednicy << relacje.Tekst(r, QStringLiteral("ID_Poprzednia"));
    bool wynik = false;
    for (const QString& p : poprzednicy)
        if (PetlaWzorcowa(relacje, p, sciezka)) {
            wynik = true;
            break;
        }
    // Taken off whether or not a loop was found, so the caller gets its path back unchanged and
    // can try the next road.
    sciezka.removeOne(id);
    return wynik;
}

std::optional<QString> PierwszaPetlaWzorcowa(const TDataModule1& dm)
{
    // One path serves all the searches, as each hands it back empty.
    QStringList sciezka;
    for (int o = 0; o < dm.FDMemTable_Operacje.LiczbaRekordow(); ++o) {
        const QString id = dm.FDMemTable_Operacje.Tekst(o, QStringLiteral("Id"));
        if (PetlaWzorcowa(dm.FDMemTable_Relacje, id, sciezka))
            return id;
    }
    return std::nullopt;
}

} // namespace

TEST(DataModule1, TheSixTablesHaveTheirFieldsInOrderWithTheirSizes)
{
    const TDataModule1& dm = DataModule1();
    SprawdzPola(dm.FDMemTable_Zasoby,
                {{"Wiersz_Excel", I, 0}, {"Wczytywana", S, 3}, {"Id", S, 50}, {"Kod", S, 100}, {"Nazwa", S, 100},
                 {"Workcenter", S, 100}, {"Kalendarz_Id", S, 50}, {"Pojemnosc", I, 0}},
                "Zasoby");
    SprawdzPola(dm.FDMemTable_Operacje,
                {{"Wiersz_Excel", I, 0}, {"Wczytywana", S, 3}, {"Id", S, 50}, {"Kod_Operacji", S, 100},
                 {"Nazwa_Operacji", S, 100}, {"Zasob_Id", S, 100}, {"Tj", I, 0}, {"LPrac", I, 0}},
                "Operacje");
    SprawdzPola(dm.FDMemTable_Relacje,
                {{"Wiersz_Excel", I, 0}, {"Wczytywana", S, 3}, {"Id", S, 50}, {"ID_Poprzednia", S, 50},
                 {"ID_Nastepna", S, 50}, {"TypRelacji", I, 0}, {"Opoznienie", I, 0}},
                "Relacje");
    SprawdzPola(dm.FDMemTable_GrupyP,
                {{"Wiersz_Excel", I, 0}, {"Wczytywana", S, 3}, {"Id", S, 50}, {"Symbol", S, 100}, {"Nazwa", S, 100}},
                "GrupyP");
    SprawdzPola(dm.FDMemTable_Pracownicy,
                {{"Wiersz_Excel", I, 0}, {"Wczytywana", S, 3}, {"Id", S, 50}, {"Symbol", S, 100}, {"Nazwa", S, 100},
                 {"Gniazdo", S, 100}, {"Kalendarz_Id", S, 50}, {"Grupa_Id", S, 50}, {"Wartosc", I, 0}},
                "Pracownicy");
    SprawdzPola(dm.FDMemTable_Zlecenia,
                {{"Wiersz_Excel", I, 0}, {"Wczytywana", S, 3}, {"Liczba_Zlecen", I, 0}, {"Id", S, 50},
                 {"Symbol", S, 100}, {"Nazwa", S, 100}, {"Proces_Gl", S, 100}, {"Last_Oper", S, 100},
                 {"Strategia", S, 50}, {"Liczba_Szt", I, 0}, {"Szt_w_partii", I, 0}, {"Przeplyw", S, 50},
                 {"Rozp_int", I, 0}, {"Termin_int", I, 0}, {"Priorytet", I, 0}, {"Kara", I, 0}},
                "Zlecenia");
    // Repeated calls must give the same object, because the tables are shared through it.
    EXPECT_EQ(&DataModule1(), &dm);
}

TEST_F(Weryfikacja, ALoopIsReportedAtTheFirstOperationOfTheTable)
{
    // All three operations lie on the loop, so the answer depends on table order alone: A comes
    // first.
    Operacje({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    Relacje({{QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("B"), QStringLiteral("C")},
             {QStringLiteral("C"), QStringLiteral("A")}});
    EXPECT_EQ(dm.PelnaWeryfikacjaModelu(memo),
              QStringLiteral("BŁĘDY W MODELU:\r\n- Wykryto zapętlenie logiczne dla operacji: A\r\n"));
    EXPECT_EQ(memo, QStringList({QStringLiteral("Sprawdzanie integralności danych: operacje-relacje "),
                                 QStringLiteral("Sprawdzanie pętli"),
                                 QStringLiteral("- Wykryto zapętlenie logiczne dla operacji: A")}));
}

TEST_F(Weryfikacja, TwoRoadsToOneOperationAreNoLoop)
{
    // Going back from C, A is reached directly and again through B. A search that took any second
    // visit for a loop would fail here.
    Operacje({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    Relacje({{QStringLiteral("A"), QStringLiteral("C")}, {QStringLiteral("B"), QStringLiteral("C")},
             {QStringLiteral("A"), QStringLiteral("B")}});
    EXPECT_EQ(dm.PelnaWeryfikacjaModelu(memo), QStringLiteral("SUKCES: Model jest poprawny."));
    EXPECT_EQ(memo.last(), QStringLiteral("OK"));
}

TEST_F(Weryfikacja, MissingEndsAreListedAndKeepTheLoopSearchOut)
{
    Operacje({QStringLiteral("A"), QStringLiteral("B")});
    // A and B form a loop on purpose. The report names just the missing X and Y, which shows that
    // the loop search does not run while ends are missing.
    Relacje({{QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("B"), QStringLiteral("A")},
             {QStringLiteral("X"), QStringLiteral("Y")}});
    EXPECT_EQ(dm.PelnaWeryfikacjaModelu(memo),
              QStringLiteral("BŁĘDY W MODELU:\r\n- Brak operacji: X\r\n- Brak operacji: Y\r\n"));
    EXPECT_EQ(dm.WeryfikujRelacje(), QStringLiteral("Analiza XLS. ZNALEZIONO BŁĘDY W RELACJACH:\r\n"
                                                    "- Brak operacji: X (Relacja w wierszu Excel: 7)\r\n"
                                                    "- Brak operacji: Y (Relacja w wierszu Excel: 7)"));
    // With no relations left there is nothing to miss, so the model counts as consistent even
    // though its operations remain.
    dm.FDMemTable_Relacje.Oproznij();
    EXPECT_EQ(dm.WeryfikujRelacje(),
              QStringLiteral("Analiza XLS. Model jest spójny. Wszystkie relacje mają swoje operacje."));
}

TEST_F(Weryfikacja, ALoopBehindAnOperationIsReportedAtItAndARelationToItselfIsALoop)
{
    Operacje({QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("C")});
    Relacje({{QStringLiteral("C"), QStringLiteral("D")}, {QStringLiteral("B"), QStringLiteral("B")}});
    // D leads back to C and stops there, so D is clear and the relation of B to itself is the
    // first loop.
    EXPECT_EQ(dm.CzyIstniejePetla(), QStringLiteral("B"));
    // This links C back to B, so the way back from D now ends in B's loop. D is reported although
    // it is not on the loop, since it stands before B in the table.
    Relacje({{QStringLiteral("B"), QStringLiteral("C")}});
    EXPECT_EQ(dm.CzyIstniejePetla(), QStringLiteral("D"));
}

// Forty levels of two operations, each linked to both of the level below:
// 2^40 roads for a search that forgets what it has cleared.
TEST_F(Weryfikacja, ALatticeOfManyRoadsIsClearedQuickly)
{
    QStringList ids;
    std::vector<std::pair<QString, QString>> relacje;
    for (int poziom = 0; poziom < 40; ++poziom)
        for (int i = 0; i < 2; ++i) {
            ids << QStringLiteral("L%1_%2").arg(poziom).arg(i);
            // Level 0 has no level below it, so its two operations have no predecessors and end
            // every road.
            if (poziom > 0)
                for (int j = 0; j < 2; ++j)
                    relacje.emplace_back(QStringLiteral("L%1_%2").arg(poziom - 1).arg(j), ids.last());
        }
    // Puts the top level first, starting with L39_1. In the original order the search would begin
    // at the bottom, where there is nothing to go back to.
    std::reverse(ids.begin(), ids.end());
    Operacje(ids);
    Relacje(relacje);
    EXPECT_EQ(dm.PelnaWeryfikacjaModelu(memo), QStringLiteral("SUKCES: Model jest poprawny."));
    // Closes a loop from the bottom to the top. L39_1 is not on it but leads back to L0_1 and from
    // there to L39_0, and it is first in the table.
    Relacje({{QStringLiteral("L39_0"), QStringLiteral("L0_1")}});
    EXPECT_EQ(dm.CzyIstniejePetla(), QStringLiteral("L39_1"));
}

TEST_F(Weryfikacja, TheOneSearchReportsWhatSearchingEveryOperationAloneReports)
{
    // A fixed seed makes the 500 models the same on each run, so a failing "proba" number can be
    // repeated.
    RandSeed = 20261217;
    int zPetla = 0;
    for (int proba = 0; proba < 500; ++proba) {
        dm.OproznijTabele();
        // Between 1 and 8 operations. Their ids are drawn from n + 2 names, so the same id can
        // occur twice in a table.
        const int n = 1 + Random(8);
        QStringList ids;
        for (int i = 0; i < n; ++i)
            ids << QStringLiteral("O%1").arg(Random(n + 2));
        Operacje(ids);
        std::vector<std::pair<QString, QString>> relacje;
        const int m = Random(2 * n + 1);
        // Both ends come from the ids in the table, so no end is missing. Repeated relations and
        // relations of an operation to itself can occur.
        for (int r = 0; r < m; ++r)
            relacje.emplace_back(ids[Random(n)], ids[Random(n)]);
        Relacje(relacje);
        const std::optional<QString> oczekiwana = PierwszaPetlaWzorcowa(dm);
        zPetla += oczekiwana.has_value();
        ASSERT_EQ(dm.CzyIstniejePetla(), oczekiwana) << "proba " << proba;
    }
    // Guards the sample itself: if almost all the models had a loop, or almost none, agreement
    // between the two searches would prove little.
    EXPECT_GT(zPetla, 50);
    EXPECT_LT(zPetla, 450);
}
