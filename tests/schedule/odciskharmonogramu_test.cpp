#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "model/tzlecenieprod.h"
#include "platform/cp1250codec.h"
#include "schedule/budowaharmonogramu.h"
#include "schedule/odciskharmonogramu.h"
#include "schedule/opisyhpol.h"
#include "schedule/skrottekstu.h"
#include "support/harmonogramfixture.h"

using namespace zorv::test;

namespace {

// A schedule of the show programme (four batches, two of them with two
// fields) with every field placed one after the other.
class OdciskHarmonogramu : public HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        const TProgramPokazowy p = ZbudujProgramPokazowy();
        p.calosc->Id = QStringLiteral("Zż");
        wh_ = UtworzHarmonogramZProgramu();
        int32_t t = 0;
        for (THPole* pole : Pola(*wh_)) {
            Umiesc(*wh_->ListaHStanowisk.front(), *pole, t, t + 5);
            t += 5;
        }
    }

    static std::vector<THPole*> Pola(const THarm_RS& wh)
    {
        std::vector<THPole*> pola;
        for (const auto& hz : wh.ListaHZlecen)
            for (const auto& hp : hz->ListaHProcesow)
                for (const auto& pole : hp->ListaHPol)
                    pola.push_back(pole.get());
        return pola;
    }

    QString Odcisk()
    {
        SetMD5(*wh_);
        return wh_->MD5str;
    }

    std::unique_ptr<THarm_RS> wh_;
};

// The quick hash of a text is the same however the text is cut into pieces
// added one after another or hashed apart and joined, pieces longer than
// the table of powers included; a byte changed or added changes it.
TEST(SkrotTekstu, IsTheSameHoweverTheTextIsCut)
{
    QByteArray tekst;
    for (int i = 0; i < 300; ++i)
        tekst.append(static_cast<char>((i * 37 + 11) % 256));
    const auto caly = [](QByteArrayView bajty) {
        TSkrotTekstu skrot;
        skrot.Dodaj(bajty);
        return skrot.Wynik();
    };
    const uint64_t oczekiwany = caly(tekst);
    const std::vector<int> ciecia[] = {{1}, {7}, {63}, {64}, {65}, {128}, {129, 1}, {0, 200}};
    for (const std::vector<int>& dlugosci : ciecia) {
        SCOPED_TRACE(::testing::PrintToString(dlugosci));
        TSkrotTekstu dodawany;
        TSkrotTekstu laczony;
        for (qsizetype od = 0, k = 0; od < tekst.size(); ++k) {
            const qsizetype n = std::min<qsizetype>(dlugosci[static_cast<std::size_t>(k) % dlugosci.size()], tekst.size() - od);
            const QByteArrayView kawalek = QByteArrayView(tekst).sliced(od, n);
            dodawany.Dodaj(kawalek);
            TSkrotTekstu czesc;
            czesc.Dodaj(kawalek);
            laczony.Dolacz(czesc);
            od += n;
        }
        EXPECT_EQ(dodawany.Wynik(), oczekiwany);
        EXPECT_EQ(laczony.Wynik(), oczekiwany);
    }
    QByteArray inny = tekst;
    inny[150] = static_cast<char>(inny[150] + 1);
    EXPECT_NE(caly(inny), oczekiwany);
    EXPECT_NE(caly(tekst + '\0'), oczekiwany);
}

TEST(OdciskPustegoHarmonogramu, IsTheDigestOfNoBytes)
{
    THarm_RS wh;
    SetMD5(wh);
    EXPECT_EQ(wh.MD5str, QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
}

// The fields are read order by order, process by process, field by field,
// joined without a separator and hashed as Windows-1250 bytes.
TEST_F(OdciskHarmonogramu, IsTheDigestOfTheJoinedFieldDescriptions)
{
    QString tekst;
    for (const THPole* pole : Pola(*wh_))
        tekst += OpisShort(*pole, nullptr);
    ASSERT_EQ(Pola(*wh_).size(), 7u);
    ASSERT_TRUE(tekst.contains(QStringLiteral("Zż")));
    const QByteArray md5 = QCryptographicHash::hash(EncodeCp1250(tekst), QCryptographicHash::Md5);
    EXPECT_EQ(Odcisk(), QString::fromLatin1(md5.toHex().toUpper()));
}

TEST_F(OdciskHarmonogramu, FollowsTheFieldsAndNothingElse)
{
    const QString przed = Odcisk();
    THPole& pole = *Pola(*wh_).back();
    const auto zamien = [this] { std::swap(wh_->ListaHZlecen[0], wh_->ListaHZlecen[3]); };
    // Each change, then its undoing.
    const std::tuple<const char*, std::function<void()>, std::function<void()>> zmiany[] = {
        {"tZak", [&] { pole.tZak += 1; }, [&] { pole.tZak -= 1; }},
        {"Ustawione", [&] { pole.Ustawione = false; }, [&] { pole.Ustawione = true; }},
        {"state", [&] { UstawCzas(pole.tRozp() + 1); }, [&] { UstawCzas(0); }},
        {"order of the batches", zamien, zamien},
    };
    for (const auto& [nazwa, zmiana, cofniecie] : zmiany) {
        zmiana();
        EXPECT_NE(Odcisk(), przed) << nazwa;
        cofniecie();
        ASSERT_EQ(Odcisk(), przed) << nazwa;
    }

    wh_->NazwaAlgorytmu = QStringLiteral("LPT");
    wh_->Nr = 7;
    wh_->NrHist = 3;
    wh_->Komentarz = QStringLiteral("inny");
    wh_->OcenaPorownawcza = 0.5f;
    wh_->ListaHStanowisk.back()->PolaPrzerw().front()->tZak += 1;
    EXPECT_EQ(Odcisk(), przed);
}

TEST_F(OdciskHarmonogramu, ACopyIsFingerprintedFromItsOwnFields)
{
    wh_->MD5str = QStringLiteral("stale");
    const std::unique_ptr<THarm_RS> kopia = UtworzKopieHarmonogramu(*wh_);
    const QString odciskKopii = kopia->MD5str;
    EXPECT_EQ(odciskKopii.size(), 32);
    SetMD5(*kopia);
    EXPECT_EQ(kopia->MD5str, odciskKopii);
    EXPECT_EQ(wh_->MD5str, QStringLiteral("stale"));
}

// An owed digest reads as the one worked out at once; the quick hash,
// worked out from the kept parts of the lines, is that of the bytes, for
// lines of every kind.
TEST_F(OdciskHarmonogramu, AnOwedDigestIsWorkedOutWhenReadAsItWouldHaveBeen)
{
    THPole& pole = *Pola(*wh_).back();
    const std::pair<const char*, std::function<void()>> stany[] = {
        {"every field placed", [] {}},
        {"a field not placed", [&] { pole.Ustawione = false; }},
        {"a field running", [&] { UstawCzas(pole.tRozp() + 1); }},
        {"a field of no operation", [&] { pole.wWariantu = nullptr; }},
    };
    for (const auto& [nazwa, zmiana] : stany) {
        SCOPED_TRACE(nazwa);
        zmiana();
        const QString odcisk = Odcisk();
        wh_->MD5str = QStringLiteral("stale");
        SprawdzanieOdciskow() = {.sprawdzaj = true};
        OdlozMD5(*wh_);
        EXPECT_TRUE(wh_->OdciskOdlozony);
        EXPECT_TRUE(wh_->MD5str.isEmpty());
        EXPECT_EQ(OdciskMD5(*wh_), odcisk);
        EXPECT_FALSE(wh_->OdciskOdlozony);
        EXPECT_EQ(wh_->MD5str, odcisk);
        const TSprawdzanie sprawdzanie = SprawdzanieOdciskow();
        SprawdzanieOdciskow() = {};
        EXPECT_EQ(sprawdzanie.porownane, 2u) << "the hash and the digest";
        EXPECT_EQ(sprawdzanie.bledne, 0u);
    }
    UstawCzas(0);
}

// Owed schedules told apart by their quick hashes keep their digests
// owed; equal hashes, or a side without one, are decided by the digests,
// and a side never fingerprinted differs from any.
TEST_F(OdciskHarmonogramu, TwinsAreFoundByTheDigestsAndOthersByTheQuickHashAlone)
{
    enum class TDrugi { Odlozony, Wyliczony, BezOdcisku, ZRecznymOdciskiem };
    struct TPrzypadek {
        const char* nazwa;
        bool inneUlozenie;
        TDrugi drugi;
        bool identyczne;
        bool pierwszyWyliczony;
    };
    const TPrzypadek przypadki[] = {
        {"both owed, twins", false, TDrugi::Odlozony, true, true},
        {"both owed, different", true, TDrugi::Odlozony, false, false},
        {"owed against worked out, twins", false, TDrugi::Wyliczony, true, true},
        {"owed against worked out, different", true, TDrugi::Wyliczony, false, true},
        {"owed against never fingerprinted", false, TDrugi::BezOdcisku, false, false},
        {"owed against a digest set by hand", false, TDrugi::ZRecznymOdciskiem, true, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const std::unique_ptr<THarm_RS> drugi = UtworzKopieHarmonogramu(*wh_, false);
        if (p.inneUlozenie)
            Pola(*drugi).back()->tZak += 1;
        switch (p.drugi) {
        case TDrugi::Odlozony: OdlozMD5(*drugi); break;
        case TDrugi::Wyliczony: SetMD5(*drugi); break;
        case TDrugi::BezOdcisku: break;
        case TDrugi::ZRecznymOdciskiem: drugi->MD5str = Odcisk(); break;
        }
        OdlozMD5(*wh_);
        EXPECT_EQ(TeSameOdciski(*wh_, *drugi), p.identyczne);
        EXPECT_EQ(TeSameOdciski(*drugi, *wh_), p.identyczne);
        EXPECT_EQ(wh_->OdciskOdlozony, !p.pierwszyWyliczony);
    }
}

} // namespace
