/*
 * Holds the Id look-ups of TIndeksId to the answers of a plain scan of the list. Small wrappers
 * ask it in three ways: by Id, through a checked index, and by an item. The tests rename, insert,
 * remove and replace items without telling the index, so an outdated answer has to be noticed at
 * the look-up itself. In the random test the checked index must always match the scan, while the
 * plain look-up must do so only as long as the Ids are distinct.
 */
#include "platform/indeksid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/random.h"

namespace zorv::test {
namespace {

struct TRzecz {
    QString Id;
};
using TRzeczy = std::vector<std::unique_ptr<TRzecz>>;

// The list is passed anew on each call and the tests keep no index object, so whatever is
// remembered between calls lives inside TIndeksId. The lambda gives the address of the item's own
// Id, not a copy.
TRzecz* Znajdz(const TRzeczy& lista, const QString& id)
{
    return TIndeksId<TRzecz>::Znajdz(lista, id, [](const TRzecz& r) { return &r.Id; });
}

// The checked index is asked for afresh on every call, after the latest change to the list, and
// used for one look-up only.
TRzecz* ZeSprawdzonego(const TRzeczy& lista, const QString& id)
{
    return TIndeksId<TRzecz>::Sprawdzony(lista, [](const TRzecz& r) { return &r.Id; }).Znajdz(id);
}

TRzecz* JakRzecz(const TRzeczy& lista, const TRzecz& rzecz)
{
    return TIndeksId<TRzecz>::ZnajdzJak(lista, rzecz, [](const TRzecz& r) { return &r.Id; });
}

// The reference answer: the first item in list order under the Id, or null.
TRzecz* PierwszaPoKolei(const TRzeczy& lista, const QString& id)
{
    for (const auto& r : lista)
        if (r->Id == id)
            return r.get();
    return nullptr;
}

// Random(ile) stays below ile, so LosoweId(40) gives S0 to S39.
QString LosoweId(int32_t ile)
{
    return QStringLiteral("S%1").arg(Random(ile));
}

// Sorting copies of the Ids brings equal ones next to each other and leaves the list's own order
// alone.
bool IdPowtarzaja(const TRzeczy& lista)
{
    std::vector<QString> id;
    for (const auto& r : lista)
        id.push_back(r->Id);
    std::sort(id.begin(), id.end());
    return std::adjacent_find(id.begin(), id.end()) != id.end();
}

TEST(IndeksId, AnswersAsTheScanThroughRenamesAndChangesOfTheList)
{
    // A fixed seed makes a failing step come up again at the same number.
    RandSeed = 11;
    TRzeczy lista;
    for (int i = 0; i < 20; ++i)
        lista.push_back(std::make_unique<TRzecz>(TRzecz{QStringLiteral("S%1").arg(i)}));
    for (int krok = 0; krok < 500; ++krok) {
        const auto rozmiar = static_cast<int32_t>(lista.size());
        // An empty list still needs a positive bound. The position is then 0, which only the
        // insertion uses, since the other changes check the size first.
        const auto gdzie = static_cast<std::ptrdiff_t>(Random(std::max(rozmiar, 1)));
        switch (Random(6)) {
        case 0:
            // Renamed in place, the text itself changed.
            if (!lista.empty())
                lista[static_cast<std::size_t>(gdzie)]->Id = LosoweId(40);
            break;
        case 1:
            if (!lista.empty())
                lista.erase(lista.begin() + gdzie);
            break;
        case 2:
            lista.insert(lista.begin() + std::min<std::ptrdiff_t>(gdzie, rozmiar),
                         std::make_unique<TRzecz>(TRzecz{LosoweId(40)}));
            break;
        case 3:
            // Replaced by another item under the same or another Id, which
            // may take the freed item's address.
            if (!lista.empty()) {
                // Freed before the new item is made. A plain assignment would build the new item
                // while the old one still held its memory, so the address could never be reused.
                lista[static_cast<std::size_t>(gdzie)].reset();
                lista[static_cast<std::size_t>(gdzie)] = std::make_unique<TRzecz>(TRzecz{LosoweId(40)});
            }
            break;
        case 4:
            // No Id changes here, only the order, which decides the first item where Ids repeat.
            // Both positions may be the same.
            if (lista.size() > 1)
                std::swap(lista[static_cast<std::size_t>(gdzie)], lista[static_cast<std::size_t>(Random(rozmiar))]);
            break;
        default:
            // The text grows where it stands, say from S5 to S5x. Random Ids never look like that,
            // so only a question taken from the list can hit it.
            if (!lista.empty())
                lista[static_cast<std::size_t>(gdzie)]->Id.append(QLatin1Char('x'));
            break;
        }
        const bool powtarzaja = IdPowtarzaja(lista);
        for (int pytanie = 0; pytanie < 8; ++pytanie) {
            // The first question takes an Id from the list, so a list that isn't empty gets at
            // least one hit. The others draw S0 to S44 while the changes give no number above S39,
            // so S40 to S44 are sure misses.
            const QString id = pytanie == 0 && !lista.empty() ? lista[static_cast<std::size_t>(Random(
                                                                     static_cast<int32_t>(lista.size())))]
                                                                    ->Id
                                                              : LosoweId(45);
            TRzecz* znaleziona = Znajdz(lista, id);
            TRzecz* pierwsza = PierwszaPoKolei(lista, id);
            // Whether anything is found must agree with the scan even where Ids repeat; which twin
            // is found is compared only when they are distinct.
            ASSERT_EQ(znaleziona == nullptr, pierwsza == nullptr) << "step " << krok << " Id " << id.toStdString();
            if (!znaleziona)
                continue;
            // Never an item gone from the list or one under another Id.
            ASSERT_EQ(znaleziona->Id, id);
            ASSERT_NE(std::find_if(lista.begin(), lista.end(), [&](const auto& r) { return r.get() == znaleziona; }),
                      lista.end());
            if (!powtarzaja) {
                ASSERT_EQ(znaleziona, pierwsza) << "step " << krok << " Id " << id.toStdString();
            }
        }
        // The checked index answers as the scan, repeats or not.
        for (int pytanie = 0; pytanie < 8; ++pytanie) {
            const QString id = LosoweId(45);
            ASSERT_EQ(ZeSprawdzonego(lista, id), PierwszaPoKolei(lista, id))
                << "step " << krok << " Id " << id.toStdString();
        }
        for (const auto& r : lista)
            ASSERT_EQ(ZeSprawdzonego(lista, r->Id), PierwszaPoKolei(lista, r->Id)) << "step " << krok;
        // By an item: the look-up of its Id, also where Ids came to repeat.
        for (const auto& r : lista) {
            TRzecz* jak = JakRzecz(lista, *r);
            ASSERT_EQ(jak, Znajdz(lista, r->Id)) << "step " << krok;
            if (!powtarzaja) {
                ASSERT_EQ(jak, r.get()) << "step " << krok;
            }
        }
    }
}

TEST(IndeksId, AListWhoseIdsRepeatGivesTheFirstItem)
{
    TRzeczy lista;
    for (const char* id : {"A", "B", "A", "C", "B"})
        lista.push_back(std::make_unique<TRzecz>(TRzecz{QString::fromLatin1(id)}));
    // The second pass asks the same again, when the first may have left something remembered about
    // this list.
    for (int powtorzenie = 0; powtorzenie < 2; ++powtorzenie) {
        EXPECT_EQ(Znajdz(lista, QStringLiteral("A")), lista[0].get());
        EXPECT_EQ(Znajdz(lista, QStringLiteral("B")), lista[1].get());
        EXPECT_EQ(Znajdz(lista, QStringLiteral("C")), lista[3].get());
        EXPECT_EQ(Znajdz(lista, QStringLiteral("D")), nullptr);
        // A null QString equals an empty one, and no item here has an empty Id.
        EXPECT_EQ(Znajdz(lista, QString()), nullptr);
        EXPECT_EQ(ZeSprawdzonego(lista, QStringLiteral("A")), lista[0].get());
        EXPECT_EQ(ZeSprawdzonego(lista, QStringLiteral("B")), lista[1].get());
        EXPECT_EQ(ZeSprawdzonego(lista, QStringLiteral("D")), nullptr);
    }
    // The repeat taken away: still the first item under each Id.
    lista[2]->Id = QStringLiteral("E");
    lista[4]->Id = QStringLiteral("F");
    EXPECT_EQ(Znajdz(lista, QStringLiteral("B")), lista[1].get());
    EXPECT_EQ(Znajdz(lista, QStringLiteral("F")), lista[4].get());
    EXPECT_EQ(Znajdz(lista, QStringLiteral("E")), lista[2].get());
}

TEST(IndeksId, ListsAtTheSameAddressInTurnAreNotMistakenForEachOther)
{
    // Each list is freed at the end of its round, so the next may get the same address, with the
    // same number of items. The round number in the Ids gives away an answer from the old list: in
    // round 1, R0-3 must not be found.
    for (int runda = 0; runda < 3; ++runda) {
        auto lista = std::make_unique<TRzeczy>();
        for (int i = 0; i < 5; ++i)
            lista->push_back(std::make_unique<TRzecz>(TRzecz{QStringLiteral("R%1-%2").arg(runda).arg(i)}));
        EXPECT_EQ(Znajdz(*lista, QStringLiteral("R%1-3").arg(runda)), (*lista)[3].get());
        EXPECT_EQ(Znajdz(*lista, QStringLiteral("R%1-3").arg(runda - 1)), nullptr);
        EXPECT_EQ(ZeSprawdzonego(*lista, QStringLiteral("R%1-4").arg(runda)), (*lista)[4].get());
        EXPECT_EQ(ZeSprawdzonego(*lista, QStringLiteral("R%1-4").arg(runda - 1)), nullptr);
    }
}

// The item asked by is not always the one found: an earlier twin, an item
// outside the list, or a rename since the index was built.
TEST(IndeksId, ByAnItemFindsTheFirstItemUnderItsIdAsItNowStands)
{
    TRzeczy lista;
    for (int i = 0; i < 24; ++i)
        lista.push_back(std::make_unique<TRzecz>(TRzecz{QStringLiteral("S%1").arg(i)}));
    // Shares its Id with item 7 but isn't in the list, so item 7 is the answer and never this
    // object.
    const TRzecz obca{QStringLiteral("S7")};
    const TRzecz bezBliznieka{QStringLiteral("S99")};
    const struct {
        const char* przypadek;
        // Before the look-ups: -1 none, else the item renamed to S5.
        int przemianowana;
        const TRzecz* pytana;
        // Position of the item that all the look-ups must give, or -1 for null.
        int oczekiwana;
    } kPrzypadki[] = {
        {"itself", -1, lista[9].get(), 9},
        {"an item outside, by its Id", -1, &obca, 7},
        {"an item outside, Id unknown", -1, &bezBliznieka, -1},
        {"renamed to an earlier item's Id", 12, lista[12].get(), 5},
        // The look-up of the Id trusts an index built over distinct Ids.
        {"renamed to a later item's Id", 2, lista[5].get(), 5},
        {"renamed, asked by the one renamed", 2, lista[2].get(), 5},
    };
    for (const auto& p : kPrzypadki) {
        // The cases share one list, so the rename made by the case before is undone first.
        for (std::size_t i = 0; i < lista.size(); ++i)
            lista[i]->Id = QStringLiteral("S%1").arg(i);
        // The index built over distinct Ids, then the rename.
        ASSERT_EQ(ZeSprawdzonego(lista, QStringLiteral("S3")), lista[3].get());
        // With item 2 renamed to S5, a scan would now stop at item 2. The index was built while S5
        // meant item 5, and item 5 still bears that Id, so 5 is expected even when asked by item
        // 2.
        if (p.przemianowana >= 0)
            lista[static_cast<std::size_t>(p.przemianowana)]->Id = QStringLiteral("S5");
        TRzecz* oczekiwana = p.oczekiwana < 0 ? nullptr : lista[static_cast<std::size_t>(p.oczekiwana)].get();
        EXPECT_EQ(JakRzecz(lista, *p.pytana), oczekiwana) << p.przypadek;
        EXPECT_EQ(Znajdz(lista, p.pytana->Id), oczekiwana) << p.przypadek << ", by the Id";
        // Asked once more because the look-ups above may have changed what the index remembers.
        EXPECT_EQ(JakRzecz(lista, *p.pytana), oczekiwana) << p.przypadek << ", asked again";
    }
}

// Ids of one length that differ at one place only, first, inside or last,
// or not at all.
TEST(IndeksId, IdsOfOneLengthAreToldApartAtEveryPlace)
{
    TRzeczy lista;
    for (const char* id : {"ab1", "xb1", "aX1", "ab2", "ab1", ""})
        lista.push_back(std::make_unique<TRzecz>(TRzecz{QString::fromLatin1(id)}));
    // "ab1" stands at positions 0 and 4, and the first is expected. The last two differ from it in
    // letter case alone and must not match.
    const struct {
        const char* id;
        int pozycja;
    } kPrzypadki[] = {{"ab1", 0}, {"xb1", 1}, {"aX1", 2}, {"ab2", 3}, {"", 5}, {"ab3", -1}, {"Ab1", -1}, {"aB1", -1}};
    for (const auto& p : kPrzypadki) {
        // A text of its own, never one the list's items share.
        const QString id = QString::fromUtf8(QByteArray(p.id));
        TRzecz* oczekiwana = p.pozycja < 0 ? nullptr : lista[static_cast<std::size_t>(p.pozycja)].get();
        EXPECT_EQ(Znajdz(lista, id), oczekiwana) << p.id;
        EXPECT_EQ(ZeSprawdzonego(lista, id), oczekiwana) << p.id;
    }
}

} // namespace
} // namespace zorv::test
