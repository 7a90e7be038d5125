#include <gtest/gtest.h>

#include <QFile>

#include "app/obslugaT.h"
#include "app/stanoknaglownego.h"
#include "files/otwieraniedanych.h"
#include "files/pakietzorv.h"
#include "files/plikzorv.h"
#include "files/pobierzdane2.h"
#include "files/zapisdanych2.h"
#include "pakietfixture.h"
#include "support/testenvironment.h"

namespace zorv::test {
namespace {

class OpenDataFileTest : public PakietTest {
protected:
    void SetUp() override
    {
        PakietTest::SetUp();
        CzytnikiDanych() = {};
        OknaPlikuZorv() = {};
        ASSERT_TRUE(ZapiszDane2(Plik(QStringLiteral("m.mro"))));
        QString wynik;
        ASSERT_TRUE(SaveModelPackage(Plik(QStringLiteral("MODEL.ZORV")), wynik));
        for (const char* nazwa : {"model.MRO", "plant.dbConf", "d.xml", "l.mch"})
            ZapiszPlik(Plik(QString::fromLatin1(nazwa)), "dane");
        Otwarty();
    }
    // The model open again under a name of its own.
    void Otwarty()
    {
        O_S->RPX_Zamknij();
        StanOknaGlownego().MenuPakietuVisible = false;
        ASSERT_TRUE(PobierzDane2(Plik(QStringLiteral("m.mro"))));
        O_S->SymbolPakietu = QStringLiteral("RPX");
        O_S->SetNazwaBazy(QStringLiteral("otwarty"));
        O_S->NazwaBazyZeSciezka = QStringLiteral("/x/otwarty.mro");
        CzytnikiDanych() = {};
        ScriptedDialogs().Clear();
    }
    void TearDown() override
    {
        CzytnikiDanych() = {};
        HakKontrolaWszystkichDanych() = {};
        PakietTest::TearDown();
    }
    static void Wybierz(const QString& plik, int filtr)
    {
        TDialogAnswer odpowiedz;
        odpowiedz.Files = {plik};
        odpowiedz.FilterIndex = filtr;
        ScriptedDialogs().Answer(odpowiedz);
    }
};

TEST_F(OpenDataFileTest, TheEndingChoosesTheReader)
{
    QStringList czytane;
    const struct {
        const char* Plik;
        int Filtr;
        bool Wynik;
        bool Pusty;       // the model afterwards
        bool Odmowa;      // refused before the model was closed
        bool ZCzytnikiem; // the ".mch" slot is filled
    } przypadki[] = {
        {"m.mro", 1, true, false, false, false},
        {"MODEL.ZORV", 1, true, false, false, false},
        {"model.MRO", 1, false, true, false, false},
        {"plant.dbConf", 9, false, true, false, false},
        {"d.xml", 10, false, true, false, false},
        {"d.xml", 13, false, false, true, false},
        {"l.mch", 5, false, false, true, false},
        {"l.mch", 5, true, true, false, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Plik);
        Otwarty();
        if (p.ZCzytnikiem)
            CzytnikiDanych().LekinMch = [&](const QString& plik) {
                czytane << plik;
                return true;
            };
        int kontrole = 0;
        HakKontrolaWszystkichDanych() = [&](bool) { ++kontrole; };
        const QString plik = Plik(QString::fromLatin1(p.Plik));
        Wybierz(plik, p.Filtr);
        TFileDialogRequest dialog = OpenDialog2();
        EXPECT_EQ(OpenDataFile(dialog), p.Wynik);
        EXPECT_EQ(dialog.FilterIndex, p.Filtr);
        EXPECT_EQ(ModelPusty(), p.Pusty);
        if (p.Wynik) {
            EXPECT_EQ(O_S->SymbolPakietu, QStringLiteral("RPX"));
            EXPECT_EQ(O_S->NazwaBazy(), QString::fromLatin1(p.Plik));
            EXPECT_EQ(O_S->NazwaBazyZeSciezka, plik);
            EXPECT_TRUE(StanOknaGlownego().MenuPakietuVisible);
            EXPECT_EQ(kontrole, 1);
        } else {
            EXPECT_EQ(O_S->NazwaBazy(), p.Odmowa ? QStringLiteral("otwarty") : QString());
            EXPECT_EQ(kontrole, 0);
        }
        EXPECT_EQ(ScriptedDialogs().Texts().contains(QStringLiteral("Tego rodzaju pliku nie można jeszcze wczytać: ")
                                                     + QString::fromLatin1(p.Plik)),
                  p.Odmowa);
    }
    EXPECT_EQ(czytane, QStringList{Plik(QStringLiteral("l.mch"))});
}

TEST_F(OpenDataFileTest, ACancelledDialogChangesNothing)
{
    ScriptedDialogs().AnswerCancel();
    TFileDialogRequest& dialog = OpenDialog2();
    dialog.FilterIndex = 11;
    EXPECT_FALSE(OpenDataFile(dialog));
    EXPECT_EQ(dialog.FilterIndex, 11);
    EXPECT_FALSE(ModelPusty());
    EXPECT_EQ(O_S->NazwaBazy(), QStringLiteral("otwarty"));
    ASSERT_EQ(ScriptedDialogs().Records().size(), 1);
    EXPECT_EQ(ScriptedDialogs().Records()[0].Kind, TDialogKind::OpenFile);
    dialog.FilterIndex = 1;
}

TEST(OpenDialog2Test, FourteenFiltersTheNativePairFirst)
{
    const QStringList czesci = FiltrOpenDialog2().split(u'|');
    ASSERT_EQ(czesci.size(), 28);
    EXPECT_EQ(czesci[0], QStringLiteral("*.mro + *.mro! (dane)"));
    EXPECT_EQ(czesci[1], QStringLiteral("*.mro"));
    EXPECT_EQ(czesci[18], QStringLiteral("Wszystkie pliki"));
    EXPECT_EQ(czesci[20], QStringLiteral("KalVetra XML"));
    EXPECT_EQ(czesci[24], QStringLiteral("ZoRV XML"));
    EXPECT_EQ(czesci[27], QStringLiteral("*.job"));
}

} // namespace
} // namespace zorv::test
