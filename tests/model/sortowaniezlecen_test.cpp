/*
 * Checks how TProgramProdukcji sorts its orders by a named key in either direction. An exchange
 * sort written out here is the reference: the main test takes the comparison from
 * PorownanieZlecenWgKryterium, sorts a copy of the order pointers with it, then lets the program
 * sort itself and expects the same sequence, ties included. The other tests fix how values of each
 * key compare, what an unknown key does, and the returned flag, which is the opposite of the
 * direction passed in.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "model/sortowaniezlecen.h"
#include "model/tprogramprodukcji.h"
#include "platform/random.h"
#include "support/modelbuilder.h"

using namespace zorv::test;

namespace {

const QStringList kKlucze = {"Id",     "Nazwa",      "ProcesGl",      "Rozp", "Termin", "Priorytet", "Strategia",
                             "LSztuk", "sztWPartii", "Przepływ", "Kara", "Kolor",  "Status",    "GrupaK"};

// The exchange sort the orders grid was specified with, step by step: a
// pass compares neighbours from s to e, the first exchange moves s there,
// the last one bounds the next pass.
void SortowanieBabelkoweWzorcowe(std::vector<TZlecenieProd*>& l, const TPorownanieZlecen& porownaj, bool AdoZ)
{
    // s and e are the right-hand positions of the first and last pair to compare, hence the start
    // at 1. An empty list gives e = 0, so no pair is looked at. For 3, 1, 2 ascending, the first
    // pass swaps at 1 and 2 and gives 1, 2, 3; the second, with e = 1, finds nothing and ends the
    // loop.
    std::size_t s = 1;
    std::size_t e = l.size() > 0 ? l.size() - 1 : 0;
    bool zamiana = true;
    while (zamiana) {
        zamiana = false;
        std::size_t m = 0;
        for (std::size_t j = s; j <= e && j < l.size(); ++j) {
            const int32_t c = porownaj(l[j - 1], l[j]);
            // Both tests are strict, so equal neighbours stay put and ties keep their order in
            // both directions.
            if (AdoZ ? c > 0 : c < 0) {
                std::swap(l[j - 1], l[j]);
                if (!zamiana)
                    s = j;
                zamiana = true;
                m = j;
            }
        }
        // The item that the first exchange moved left may also belong before its new left
        // neighbour, so the next pass starts one pair earlier.
        if (s > 1)
            --s;
        // Behind the last exchange the pairs were already in order, so the next pass can stop just
        // before it. Zero means that nothing was exchanged.
        e = m > 0 ? m - 1 : 0;
    }
}

class SortowanieZlecen : public ModelTest {
protected:
    // Returns pointers and not values, so that orders with equal keys can still be told apart.
    // They are valid until the program removes its orders.
    std::vector<TZlecenieProd*> Kolejnosc() const
    {
        std::vector<TZlecenieProd*> l;
        for (const auto& z : Program().ListaZlecenP)
            l.push_back(z.get());
        return l;
    }

    std::vector<int32_t> Priorytety() const
    {
        std::vector<int32_t> w;
        for (const auto& z : Program().ListaZlecenP)
            w.push_back(z->Priorytet);
        return w;
    }
};

TEST_F(SortowanieZlecen, PrioritiesBothWaysAndTheNextDirection)
{
    auto& pp = Program();
    for (const int32_t pr : {3, 1, 2})
        pp.DodajZlecenieP(nullptr, nullptr, true)->Priorytet = pr;
    EXPECT_FALSE(pp.SortowanieBabelkoweZlecenProdukcyjnych(QStringLiteral("Priorytet"), true));
    EXPECT_EQ(Priorytety(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(pp.SortowanieBabelkoweZlecenProdukcyjnych(QStringLiteral("Priorytet"), false));
    EXPECT_EQ(Priorytety(), (std::vector<int32_t>{3, 2, 1}));

    // The list now stands at 3, 2, 1, so an ascending sort would show. A key in the wrong case or
    // an unknown one leaves the order alone but still returns the opposite direction.
    const auto przed = Kolejnosc();
    EXPECT_FALSE(pp.SortowanieBabelkoweZlecenProdukcyjnych(QStringLiteral("priorytet"), true));
    EXPECT_TRUE(pp.SortowanieBabelkoweZlecenProdukcyjnych(QStringLiteral("Ilosc"), false));
    EXPECT_EQ(Kolejnosc(), przed);
}

// Each key with the order a set greater than b.
struct KluczPary {
    QString kryterium;
    // Sets both orders at once; a caller that needs just the values of b passes a spare order for
    // a.
    std::function<void(TZlecenieProd&, TZlecenieProd&)> ustaw;
};

TEST_F(SortowanieZlecen, EachKeyComparesAsItsTypeAndEqualKeysKeepTheirOrder)
{
    auto& pp = Program();
    TProcesTech* p2 = DodajProces(pp, {}, nullptr);
    pp.ListaProcesowT.back()->Id = QStringLiteral("P2");
    TProcesTech* p10 = DodajProces(pp, {}, nullptr);
    p10->Id = QStringLiteral("P10");
    using Z = TZlecenieProd;
    // The pairs are chosen so that a wrong type would turn them round. Texts compare by character
    // code: "Z2" is above "Z10", "a" above "B" and "ą" above "z". An order with a main process is
    // above one without. The flow 40000 would be negative as a signed 16-bit number, and the
    // colour 0x80000005 is below 1 because colours compare as signed.
    const std::vector<KluczPary> przypadki = {
        {"Id", [](Z& a, Z& b) { a.Id = "Z2", b.Id = "Z10"; }},
        {"Nazwa", [](Z& a, Z& b) { a.Nazwa = "a", b.Nazwa = "B"; }},
        {"Nazwa", [](Z& a, Z& b) { a.Nazwa = "ą", b.Nazwa = "z"; }},
        {"ProcesGl", [&](Z& a, Z& b) { a.wProcesuZ = a.UtworzProcesZ(p2), b.wProcesuZ = b.UtworzProcesZ(p10); }},
        {"ProcesGl", [&](Z& a, Z&) { a.wProcesuZ = a.UtworzProcesZ(p2); }},
        {"Rozp", [](Z& a, Z& b) { a.SetReleaseDate(5), b.SetReleaseDate(-5); }},
        {"Termin", [](Z& a, Z& b) { a.SetDueDate(7), b.SetDueDate(6); }},
        {"Priorytet", [](Z& a, Z& b) { a.Priorytet = 0, b.Priorytet = -1; }},
        {"Strategia", [](Z& a, Z& b) { a.StrategiaHarm = "Forward", b.StrategiaHarm = "Backward"; }},
        {"LSztuk", [](Z& a, Z& b) { a.LiczbaSztuk_wZleceniu = 10, b.LiczbaSztuk_wZleceniu = 9; }},
        {"sztWPartii", [](Z& a, Z& b) { a.LiczbaSztuk_wPartii = 3, b.LiczbaSztuk_wPartii = 2; }},
        {"Przepływ", [](Z& a, Z& b) { a.RodzajPrzeplywu = 40000, b.RodzajPrzeplywu = 3; }},
        {"Kara", [](Z& a, Z& b) { a.Kara = 2, b.Kara = 1; }},
        {"Kolor", [](Z& a, Z& b) { a.KolorNaGancie = 0x00000001, b.KolorNaGancie = 0x80000005; }},
        {"Status", [](Z& a, Z& b) { a.Status = 'p', b.Status = 'n'; }},
        {"Status", [](Z& a, Z& b) { a.Status = 'n', b.Status = 'b'; }},
        {"GrupaK", [](Z& a, Z& b) { a.IdGrupyKryteriowOceny = 2, b.IdGrupyKryteriowOceny = 1; }},
    };
    for (std::size_t i = 0; i < przypadki.size(); ++i) {
        const KluczPary& k = przypadki[i];
        SCOPED_TRACE((k.kryterium + QString::number(i)).toStdString());
        pp.UsunWszystkieZleceniaP();
        // c and d equal to b, to show that ties keep their order.
        TZlecenieProd* c = pp.DodajZlecenieP(nullptr, nullptr, false);
        TZlecenieProd* a = pp.DodajZlecenieP(nullptr, nullptr, false);
        TZlecenieProd* b = pp.DodajZlecenieP(nullptr, nullptr, false);
        TZlecenieProd* d = pp.DodajZlecenieP(nullptr, nullptr, false);
        // Takes the values meant for a, so that c and d receive those of b. It is not in the
        // program's list and so takes no part in the sort.
        TZlecenieProd zbedne;
        k.ustaw(*a, *b);
        k.ustaw(zbedne, *c);
        k.ustaw(zbedne, *d);
        // The orders start as c, a, b, d. Ascending, a moves to the end; descending, it moves to
        // the front. The equal c, b, d keep their sequence both times, where reversing the
        // ascending result would give a, d, b, c.
        pp.SortowanieBabelkoweZlecenProdukcyjnych(k.kryterium, true);
        EXPECT_EQ(Kolejnosc(), (std::vector<TZlecenieProd*>{c, b, d, a}));
        pp.SortowanieBabelkoweZlecenProdukcyjnych(k.kryterium, false);
        EXPECT_EQ(Kolejnosc(), (std::vector<TZlecenieProd*>{a, c, b, d}));
    }
}

// Orders with few distinct values per key, so ties are common.
void LosoweZlecenia(TProgramProdukcji& pp, const std::vector<TProcesTech*>& procesy, int32_t liczba)
{
    static const QStringList teksty = {"", "a", "B", "b", "ab", "Ą", "Z10", "Z2"};
    static const TColor kolory[] = {0, 5, 0x00FFFFFF, 0x1FFFFFFF, 0x80000000, 0x80000005};
    static const char statusy[] = {'p', 'n', 'b'};
    auto tekst = [] { return teksty[Random(static_cast<int32_t>(teksty.size()))]; };
    pp.UsunWszystkieZleceniaP();
    for (int32_t i = 0; i < liczba; ++i) {
        // One draw more than there are processes: the highest value stands for an order without a
        // main process. With four processes that is 4.
        const int32_t wybor = Random(static_cast<int32_t>(procesy.size()) + 1);
        TZlecenieProd* z = wybor < static_cast<int32_t>(procesy.size())
                               ? pp.DodajZlecenieP(procesy[static_cast<std::size_t>(wybor)], nullptr, true)
                               : pp.DodajZlecenieP(nullptr, nullptr, true);
        z->Id = tekst();
        z->Nazwa = tekst();
        z->StrategiaHarm = tekst();
        z->SetReleaseDate(Random(5) - 2);
        z->SetDueDate(Random(4));
        z->Priorytet = Random(6) - 3;
        z->LiczbaSztuk_wZleceniu = Random(3);
        z->LiczbaSztuk_wPartii = Random(3);
        z->RodzajPrzeplywu = static_cast<uint16_t>(Random(2) * 65535);
        z->Kara = Random(3);
        // The bounds 6 here and 3 for the status must match the lengths of the two arrays above.
        z->KolorNaGancie = kolory[Random(6)];
        z->Status = QLatin1Char(statusy[Random(3)]);
        z->IdGrupyKryteriowOceny = Random(3);
    }
}

TEST_F(SortowanieZlecen, SameOrderAsTheExchangeSortForEveryKeyAndDirection)
{
    auto& pp = Program();
    std::vector<TProcesTech*> procesy;
    for (const char* id : {"P1", "P10", "P2", "p1"})
        (procesy.emplace_back(DodajProces(pp, {}, nullptr)))->Id = QString::fromLatin1(id);
    RandSeed = 20240611;
    for (const int32_t liczba : {0, 1, 2, 3, 17, 120}) {
        for (int proba = 0; proba < 3; ++proba) {
            LosoweZlecenia(pp, procesy, liczba);
            for (const QString& kryterium : kKlucze) {
                const TPorownanieZlecen porownaj = PorownanieZlecenWgKryterium(kryterium);
                // Stops the test before the reference sort would call an empty comparison.
                ASSERT_TRUE(porownaj) << kryterium.toStdString();
                for (const bool AdoZ : {true, false}) {
                    SCOPED_TRACE((kryterium + (AdoZ ? " A-Z " : " Z-A ") + QString::number(liczba)).toStdString());
                    // Copied before the program sorts, so both sorts start from the same sequence,
                    // which is the one the previous key and direction left behind.
                    std::vector<TZlecenieProd*> wzor = Kolejnosc();
                    SortowanieBabelkoweWzorcowe(wzor, porownaj, AdoZ);
                    EXPECT_EQ(pp.SortowanieBabelkoweZlecenProdukcyjnych(kryterium, AdoZ), !AdoZ);
                    EXPECT_EQ(Kolejnosc(), wzor);
                }
            }
        }
    }
}

} // namespace
