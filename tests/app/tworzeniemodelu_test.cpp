/*
 * Checks how a production model is generated from the texts of an order form.
 * ZapiszLiczbyGeneratora turns the texts into counts on the central object O_S, and
 * UtworzModelZGeneratora builds a model of that size, may give it a standard calendar, and
 * switches on the list rule and the random search. The tests watch the build through global hooks
 * for the message pump, the hiding of a window and the data checks. A stopped build must leave
 * none of the final marks behind.
 */
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "app/stanyokien.h"
#include "app/tworzeniemodelu.h"
#include "files/plikzorv.h"
#include "model/tbazakalendarzy.h"
#include "model/tkalendarz.h"
#include "model/tokres.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/pump.h"
#include "support/licznikigeneratora.h"
#include "support/programfolder.h"

namespace {

// Starts from small generator counts and replaces the data checks with a recorder, so a test can
// see whether they were requested and with which flag.
class TworzenieModelu : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        zorv::test::UstawLicznikiGeneratora({.zasoby = 2, .zlecenia = 2, .procesy = 2, .operacjeMin = 2,
                                             .operacjeMax = 3, .grupyPracownikow = 1, .pracownicy = 1});
        HakKontrolaWszystkichDanych() = [this](bool zKontrola) { kontrole_ << zKontrola; };
    }
    void TearDown() override
    {
        // The hooks are global: a pump hook left in place would raise Stop during later tests, and
        // the data check hook holds a pointer to this fixture.
        SetPumpHook(nullptr);
        UkryjOknoHook() = nullptr;
        HakKontrolaWszystkichDanych() = nullptr;
        CentralObjectTest::TearDown();
    }

    // The counts are texts, as typed into edits, so the cases can pass unreadable ones too; the
    // remaining fields hold small fixed counts.
    static TZamowienieModelu Zamowienie(const char* stanowiska, const char* zlecenia)
    {
        TZamowienieModelu z;
        z.LStanowisk = QString::fromLatin1(stanowiska);
        z.LZlecen = QString::fromLatin1(zlecenia);
        z.LProcesow = QStringLiteral("2");
        z.LOperacjiMin = QStringLiteral("2");
        z.LOperacji = QStringLiteral("2");
        z.LGrupPracownikow = QStringLiteral("1");
        z.LPracownikow = QStringLiteral("2");
        return z;
    }

    // Adds up the lengths of the calendar's cyclic periods in minutes. Five days with one shift of
    // eight hours give 5 * 8 * 60 = 2400.
    static int32_t MinutyCykliczne(const TKalendarz& k)
    {
        int32_t suma = 0;
        for (const auto& okres : k.ListaOkresowCyklicznych)
            suma += okres->KoniecInt() - okres->PoczatekInt();
        return suma;
    }

    // One entry per call of the data check hook, holding the flag it was given.
    QList<bool> kontrole_;
};

TEST_F(TworzenieModelu, TheCountsComeFromTheEditsWithTheCurrentCountForUnreadableText)
{
    const struct {
        const char* tekst;
        // Zero and negative numbers are raised to 1, unreadable text keeps the current 2, and
        // 70000 is cut to 65535, the largest value a uint16_t can hold.
        uint16_t liczba;
    } przypadki[] = {{"7", 7}, {"1", 1}, {"0", 1}, {"-3", 1}, {"", 2}, {"x", 2}, {"70000", 65535}};
    for (const auto& p : przypadki) {
        // Set anew in every round, because the call overwrites the very counts that serve as the
        // fallback.
        O_S->NumberOfResources = 2;
        O_S->NumberOfOrders = 2;
        TZamowienieModelu z = Zamowienie(p.tekst, p.tekst);
        ZapiszLiczbyGeneratora(z);
        EXPECT_EQ(O_S->NumberOfResources, p.liczba) << p.tekst;
        EXPECT_EQ(O_S->NumberOfOrders, p.liczba) << p.tekst;
    }
}

TEST_F(TworzenieModelu, TheMaximumOperationsAreAtLeastTheNewMinimum)
{
    const struct {
        const char* min;
        const char* max;
        uint16_t wynikMin, wynikMax;
    } przypadki[] = {{"4", "3", 4, 4}, {"2", "6", 2, 6}, {"5", "", 5, 5}, {"", "x", 2, 3}, {"0", "0", 1, 1}};
    for (const auto& p : przypadki) {
        O_S->NumberOfOperationsMin = 2;
        O_S->NumberOfOperationsMax = 3;
        TZamowienieModelu z = Zamowienie("2", "2");
        z.LOperacjiMin = QString::fromLatin1(p.min);
        z.LOperacji = QString::fromLatin1(p.max);
        ZapiszLiczbyGeneratora(z);
        EXPECT_EQ(O_S->NumberOfOperationsMin, p.wynikMin) << p.min << "-" << p.max;
        EXPECT_EQ(O_S->NumberOfOperationsMax, p.wynikMax) << p.min << "-" << p.max;
    }
}

TEST_F(TworzenieModelu, ABuiltModelIsNamedCalendaredMarkedAndReadyForTheListRuleAndTheRandomSearch)
{
    TZamowienieModelu z = Zamowienie("3", "5");
    z.KalendarzSzczegolowy = true;
    z.LiczbaZmian = 2;

    // An assertion, because the lines below dereference the model that a failed build would not
    // leave behind.
    ASSERT_TRUE(UtworzModelZGeneratora(z));

    ASSERT_NE(SystemProdukcyjny(), nullptr);
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), 3u);
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), 5u);
    EXPECT_EQ(O_S->NazwaBazy(), "bez nazwy");
    ASSERT_FALSE(BazaKalendarzy()->ListaKalendarzy.empty());
    EXPECT_EQ(MinutyCykliczne(*BazaKalendarzy()->ListaKalendarzy.front()), 5 * 2 * 8 * 60)
        << "two shifts of eight hours from Monday to Friday";
    EXPECT_EQ(kontrole_, QList<bool>{false}) << "marked valid without the data checks";
    EXPECT_TRUE(O_S->UstawieniaINI.Algorithm_List);
    EXPECT_TRUE(O_S->UstawieniaINI.Algorithm_Random);
    EXPECT_TRUE(ReadIni().contains("NumberOfResources=3")) << "the counts were saved before the start";
    EXPECT_TRUE(ReadIni().contains("NumberOfOrders=5"));
}

TEST_F(TworzenieModelu, OnlyADetailedCalendarMakesTheFirstCalendarAStandardWeek)
{
    // Without the detailed calendar the form's shift count does not bring about the 2400-minute
    // week, which the second build then has to produce.
    ASSERT_TRUE(UtworzModelZGeneratora(Zamowienie("2", "2")));
    EXPECT_NE(MinutyCykliczne(*BazaKalendarzy()->ListaKalendarzy.front()), 5 * 8 * 60) << "left as built";
    TZamowienieModelu z = Zamowienie("2", "2");
    z.KalendarzSzczegolowy = true;
    z.LiczbaZmian = 1;
    ASSERT_TRUE(UtworzModelZGeneratora(z));
    EXPECT_EQ(MinutyCykliczne(*BazaKalendarzy()->ListaKalendarzy.front()), 5 * 8 * 60);
}

// Stop pressed while the model is built; in the second case whatever hides
// the progress window clears the flag again, so only the closed model tells
// that nothing was built.
TEST_F(TworzenieModelu, AStoppedOrFailedBuildEndsAfterThePackageStart)
{
    for (const bool stopZdjety : {false, true}) {
        // A successful build switches both on, so finding them still off shows that the final
        // steps were not reached.
        O_S->UstawieniaINI.Algorithm_List = false;
        O_S->UstawieniaINI.Algorithm_Random = false;
        kontrole_.clear();
        // Raises Stop whenever the build pumps messages, as a press of the button in the middle of
        // the work would.
        SetPumpHook([] { O_S->Stop = true; });
        UkryjOknoHook() = [stopZdjety](TStanOkna&) {
            if (stopZdjety)
                O_S->Stop = false;
        };
        TZamowienieModelu z = Zamowienie("3", "5");
        z.KalendarzSzczegolowy = true;

        EXPECT_FALSE(UtworzModelZGeneratora(z)) << stopZdjety;

        // Confirms that the second round really ran with the flag cleared; the checks below must
        // hold in both rounds.
        EXPECT_EQ(O_S->Stop, !stopZdjety);
        EXPECT_TRUE(O_S->SymbolPakietu.isEmpty()) << stopZdjety;
        EXPECT_TRUE(O_S->NazwaBazy().isEmpty()) << stopZdjety;
        EXPECT_TRUE(kontrole_.isEmpty()) << stopZdjety;
        EXPECT_FALSE(O_S->UstawieniaINI.Algorithm_List) << stopZdjety;
        EXPECT_FALSE(O_S->UstawieniaINI.Algorithm_Random) << stopZdjety;
    }
}

} // namespace
