#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <functional>
#include <tuple>

#include "model/tzlecenieprod.h"
#include "platform/cp1250codec.h"
#include "schedule/budowaharmonogramu.h"
#include "schedule/odciskharmonogramu.h"
#include "schedule/opisyhpol.h"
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

} // namespace
