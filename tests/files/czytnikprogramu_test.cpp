#include <gtest/gtest.h>

#include <QBuffer>

#include "app/obslugaT.h"
#include "files/czytnik.h"
#include "files/pisarz.h"
#include "model/tbazakalendarzy.h"
#include "model/tkalendarz.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tprocesszlec.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/tzlecenieprod.h"
#include "platform/random.h"
#include "platform/tdatetime.h"
#include "support/licznikigeneratora.h"
#include "support/programfolder.h"

namespace {

QByteArray ZapiszModel()
{
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    QString statystyka;
    EXPECT_TRUE(WriteModelJson(bufor, statystyka)) << statystyka.toStdString();
    return bufor.data();
}

QByteArray ZapiszUstawienia()
{
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    QString statystyka;
    EXPECT_TRUE(WriteSettingsJson(bufor, statystyka)) << statystyka.toStdString();
    return bufor.data();
}

struct TOdczyt {
    bool Ok = false;
    QString Statystyka;
    QStringList Raport;
};

TOdczyt CzytajModel(const QByteArray& tekst)
{
    QBuffer bufor;
    bufor.setData(tekst);
    bufor.open(QIODevice::ReadOnly);
    TOdczyt o;
    o.Ok = ReadModelJson(bufor, &o.Raport, o.Statystyka);
    return o;
}

TOdczyt CzytajUstawienia(const QByteArray& tekst, bool zRekordami)
{
    QBuffer bufor;
    bufor.setData(tekst);
    bufor.open(QIODevice::ReadOnly);
    TOdczyt o;
    o.Ok = ReadSettingsJson(bufor, zRekordami, &o.Raport, o.Statystyka);
    return o;
}

class CzytnikProgramu : public zorv::test::CentralObjectTest {
protected:
    // A generated model of the rescheduling package, seeded.
    static void Generuj()
    {
        zorv::test::UstawLicznikiGeneratora({.zasoby = 4, .zlecenia = 5, .procesy = 3, .operacjeMin = 2,
                                             .operacjeMax = 4, .grupyPracownikow = 2, .pracownicy = 4});
        RandSeed = 4711;
        O_S->WyborPakietu(QStringLiteral("RPX"));
    }
};

TEST_F(CzytnikProgramu, TheGeneratedModelReadsBackToTheSameBytes)
{
    Generuj();
    ASSERT_FALSE(ProgramProdukcji()->ListaZlecenP.empty());
    const QByteArray tekst = ZapiszModel();
    int32_t najwyzszy = 0;
    for (const auto& z : ProgramProdukcji()->ListaZlecenP)
        for (const auto& p : z->ListaProcesowZ)
            for (const auto& oz : p->ListaOperacjiZ)
                najwyzszy = std::max(najwyzszy, oz->NrInstancji);
    ASSERT_GT(najwyzszy, 0);

    O_S->RPX_LikwidacjaStrukturObiektowych();
    TOperacjaZlec::LiczbaInstancjiOperacjiZ = 0;
    const TOdczyt o = CzytajModel(tekst);
    EXPECT_TRUE(o.Ok) << o.Statystyka.toStdString();
    EXPECT_TRUE(o.Statystyka.contains(";nierozwiazane=0;poza=0;pominiete=0;bledy=0;nieznane_pola=0;"))
        << o.Statystyka.toStdString();
    EXPECT_TRUE(o.Raport.isEmpty()) << o.Raport.join('\n').toStdString();
    EXPECT_EQ(ZapiszModel(), tekst);

    // A new operation instance takes a number above every one read.
    TOperacjaTech ot;
    const TOperacjaZlec nowa(&ot);
    EXPECT_GT(nowa.NrInstancji, najwyzszy);
}

TEST_F(CzytnikProgramu, SettingsRecordsAreTakenOnlyWhenAskedFor)
{
    O_S->SetCzasZero(EncodeDateTime(2026, 1, 1, 12, 0, 0, 0));
    O_S->SetJednostkaCzasu(J_C{2, 1});
    O_S->UstawieniaINI_wykresy.WysokoscBara = 17;
    const QByteArray tekst = ZapiszUstawienia();

    O_S->SetCzasZero(EncodeDateTime(2030, 5, 5, 0, 0, 0, 0));
    O_S->SetJednostkaCzasu(J_C{1, 15});
    O_S->UstawieniaINI_wykresy.WysokoscBara = 40;
    TOdczyt o = CzytajUstawienia(tekst, false);
    EXPECT_TRUE(o.Ok) << o.Statystyka.toStdString();
    EXPECT_TRUE(o.Statystyka.startsWith("ODCZYT;ustawienia;ok=1;")) << o.Statystyka.toStdString();
    EXPECT_EQ(O_S->CzasZero(), EncodeDateTime(2026, 1, 1, 12, 0, 0, 0));
    EXPECT_EQ(O_S->JednostkaCzasu().Podstawowa, 2);
    EXPECT_EQ(O_S->JednostkaCzasu().Krotnosc, 1);
    EXPECT_EQ(O_S->UstawieniaINI_wykresy.WysokoscBara, 40);

    o = CzytajUstawienia(tekst, true);
    EXPECT_TRUE(o.Ok);
    EXPECT_EQ(O_S->UstawieniaINI_wykresy.WysokoscBara, 17);
    EXPECT_EQ(ZapiszUstawienia(), tekst);
}

// A damaged file that names a period as a workstation's calendar, or owns
// one process twice: the reader keeps to what the fields admit and the
// model closes without a fault.
TEST_F(CzytnikProgramu, ADamagedFileLeavesAModelThatClosesCleanly)
{
    const QByteArray tekst =
        "{\"format\":\"zorv-model\",\"wersjaFormatu\":1,\"korzenie\":{"
        "\"BazaKalendarzy\":{\"ListaKalendarzy\":[{\"$id\":1,\"ListaOkresowNiecykl\":[{\"$id\":2}]}]},"
        "\"SystemProdukcyjny\":{\"ListaStanowisk\":[{\"wKalendarza\":{\"$ref\":2}},{\"wKalendarza\":{\"$ref\":1}}]},"
        "\"ProgramProdukcji\":{\"ListaProcesowT\":[{\"$id\":3},{\"$ref\":3}],"
        "\"ListaZlecenP\":[{\"ListaProcesowZ\":[{\"$id\":4,\"wProcesuT\":{\"$ref\":3},\"ListaOperacjiZ\":[{"
        "\"NrInstancji\":4294967297}]}]}]}}}";
    const TOdczyt o = CzytajModel(tekst);
    EXPECT_TRUE(o.Ok) << o.Statystyka.toStdString();
    const auto& stanowiska = SystemProdukcyjny()->ListaStanowisk;
    ASSERT_EQ(stanowiska.size(), 2U);
    EXPECT_EQ(stanowiska[0]->wKalendarza, nullptr);
    EXPECT_EQ(stanowiska[1]->wKalendarza, BazaKalendarzy()->ListaKalendarzy.at(0).get());
    ASSERT_EQ(ProgramProdukcji()->ListaProcesowT.size(), 1U);
    const TProcesZlec& pz = *ProgramProdukcji()->ListaZlecenP.at(0)->ListaProcesowZ.at(0);
    EXPECT_EQ(pz.wProcesuT, ProgramProdukcji()->ListaProcesowT[0].get());
    ASSERT_EQ(pz.ListaOperacjiZ.size(), 1U);
    EXPECT_EQ(pz.ListaOperacjiZ[0]->wOperacjiTech, nullptr);
    EXPECT_NE(pz.ListaOperacjiZ[0]->NrInstancji, 1);
    const QString raport = o.Raport.join('\n');
    EXPECT_TRUE(raport.contains("$ref 2: obiekt klasy TOkres nie pasuje do pola TStanowisko.wKalendarza")) << raport.toStdString();
    EXPECT_TRUE(raport.contains("ProgramProdukcji.ListaProcesowT[1]: $ref w liscie wlasnej"));
    EXPECT_TRUE(raport.contains(".NrInstancji: EOdczytJSON: liczba 4294967297 poza zakresem typu Integer"));
    O_S->RPX_LikwidacjaStrukturObiektowych();
}

} // namespace
