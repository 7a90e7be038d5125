// Saves cut off at any moment: a child process saves version B over version
// A and is killed partway through. What is left must read as A or as B, and
// the next save leaves no temporary file behind.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "app/obslugaT.h"
#include "files/pakietzorv.h"
#include "files/pobierzdane2.h"
#include "files/zapisdanych2.h"
#include "model/tprogramprodukcji.h"
#include "pakietfixture.h"
#include "platform/safewrite.h"
#include "support/testenvironment.h"

namespace zorv::test {
namespace {

using Zegar = std::chrono::steady_clock;

// Kills per writer; ZORV_ZABICIA asks for a longer run.
int LiczbaZabic()
{
    bool ok = false;
    const int ile = qEnvironmentVariableIntValue("ZORV_ZABICIA", &ok);
    return ok && ile > 0 ? ile : 12;
}

// Runs `zapis` in a child process and kills it `po` after the child starts
// it; a negative `po` lets it run to its end.
void Uruchom(const std::function<void()>& zapis, Zegar::duration po)
{
    int rura[2];
    ASSERT_EQ(::pipe(rura), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(rura[0]);
        const char znak = 1;
        if (::write(rura[1], &znak, 1) != 1)
            ::_exit(2);
        zapis();
        ::_exit(0);
    }
    ::close(rura[1]);
    char znak = 0;
    const ssize_t przeczytano = ::read(rura[0], &znak, 1);
    ::close(rura[0]);
    if (przeczytano == 1 && po >= Zegar::duration::zero()) {
        // Waiting by turning round: a sleep of a fraction of a millisecond
        // would overshoot.
        const auto koniec = Zegar::now() + po;
        while (Zegar::now() < koniec) {
        }
        ::kill(pid, SIGKILL);
    }
    int stan = 0;
    ::waitpid(pid, &stan, 0);
}

Zegar::duration CzasZapisu(const std::function<void()>& zapis)
{
    Zegar::duration najkrotszy = Zegar::duration::max();
    for (int i = 0; i < 3; ++i) {
        const auto start = Zegar::now();
        zapis();
        najkrotszy = std::min(najkrotszy, Zegar::now() - start);
    }
    return najkrotszy;
}

// Moments spread over 1.2 times the save's duration, in an order that
// leaves no part of it long unvisited.
std::vector<Zegar::duration> Chwile(Zegar::duration czas, int ile)
{
    std::vector<Zegar::duration> chwile;
    for (int i = 0; i < ile; ++i) {
        const double czesc = std::fmod(0.5 + i * 0.6180339887498949, 1.0);
        chwile.push_back(std::chrono::duration_cast<Zegar::duration>(czas * 1.2 * czesc));
    }
    return chwile;
}

// The files of a folder whose names start with `przedrostek`.
QStringList Pliki(const QString& katalog, const QString& przedrostek)
{
    return QDir(katalog).entryList({przedrostek + u'*'}, QDir::Files | QDir::Hidden, QDir::Name);
}

// One writer under test: how it puts version A in place, how the child
// saves B, whether what is there reads as A or as B, and the names its
// files start with.
struct TPisarz {
    const char* Nazwa;
    std::function<void()> PolozA;
    std::function<void()> ZapiszB;
    std::function<::testing::AssertionResult()> AlboAlboB;
    QString Katalog;
    QString Przedrostek;
    QStringList PoZapisie; // what the folder holds after a whole save
};

class ZapisPrzerwany : public PakietTest {
protected:
    void SetUp() override
    {
        PakietTest::SetUp();
        ScriptedDialogs().Clear();
    }

    void TearDown() override
    {
        SafeWriteTrace() = {};
        PakietTest::TearDown();
    }

    // Version B of the model: other names and penalties.
    static void ZmienModel()
    {
        for (const auto& z : ProgramProdukcji()->ListaZlecenP) {
            z->Nazwa += QStringLiteral(" B");
            z->Kara += 5;
        }
    }

    // Kills the writer's save at spread moments, then saves once more.
    static void Zabijaj(const TPisarz& p)
    {
        SCOPED_TRACE(p.Nazwa);
        p.PolozA();
        const Zegar::duration czas = CzasZapisu(p.ZapiszB);
        int zabic = 0;
        for (const Zegar::duration chwila : Chwile(czas, LiczbaZabic())) {
            p.PolozA();
            Uruchom(p.ZapiszB, chwila);
            const auto wynik = p.AlboAlboB();
            EXPECT_TRUE(wynik) << "killed after " << std::chrono::duration<double, std::micro>(chwila).count()
                               << " us of " << std::chrono::duration<double, std::micro>(czas).count();
            if (!wynik)
                return;
            ++zabic;
        }
        p.ZapiszB();
        EXPECT_EQ(Pliki(p.Katalog, p.Przedrostek), p.PoZapisie);
        std::printf("[ %s ] %d kills over %.0f us\n", p.Nazwa, zabic,
                    1.2 * std::chrono::duration<double, std::micro>(czas).count());
    }
};

::testing::AssertionResult JednaZ(const QByteArray& jest, const QByteArray& a, const QByteArray& b)
{
    if (jest == a || jest == b)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "neither version: " << jest.size() << " bytes, A " << a.size()
                                         << ", B " << b.size();
}

TEST_F(ZapisPrzerwany, ThePairReadsAsTheOldOrTheNewAfterAStopAtEveryStep)
{
    const QString plik = Plik(QStringLiteral("m.mro"));
    ASSERT_TRUE(ZapiszDane2(plik));
    const QByteArray aT = Bajty(plik);
    const QByteArray aI = Bajty(plik + u'!');
    ZmienModel();
    ASSERT_TRUE(ZapiszDane2(Plik(QStringLiteral("b.mro"))));
    const QByteArray bT = Bajty(Plik(QStringLiteral("b.mro")));
    const QByteArray bI = Bajty(Plik(QStringLiteral("b.mro!")));
    ASSERT_NE(aT, bT);
    ASSERT_NE(aI, bI);

    QStringList kroki;
    SafeWriteTrace() = [&kroki](const QString& krok) { kroki << krok; };
    ASSERT_TRUE(ZapiszDane2(plik));
    SafeWriteTrace() = {};
    ASSERT_GE(kroki.filter(QStringLiteral("rename ")).size(), 3) << kroki.join(u'\n').toStdString();

    for (qsizetype k = 0; k < kroki.size(); ++k) {
        SCOPED_TRACE("stopped after " + kroki[k].toStdString());
        ASSERT_TRUE(WriteFilesSafely({{plik, aT}, {plik + u'!', aI}}));
        Uruchom(
            [&] {
                qsizetype krok = 0;
                SafeWriteTrace() = [&](const QString&) {
                    if (krok++ == k)
                        ::_exit(0);
                };
                ZapiszDane2(plik);
            },
            Zegar::duration(-1));
        // What an open does first.
        QString blad;
        ASSERT_TRUE(RecoverInterruptedWrite(plik, &blad)) << blad.toStdString();
        const bool staraPara = Bajty(plik) == aT && Bajty(plik + u'!') == aI;
        const bool nowaPara = Bajty(plik) == bT && Bajty(plik + u'!') == bI;
        EXPECT_TRUE(staraPara || nowaPara);
    }
    // The next save clears what the stops left, and the pair reads.
    ASSERT_TRUE(ZapiszDane2(plik));
    EXPECT_EQ(Pliki(Plik(QString()), QStringLiteral("m.mro")), (QStringList{"m.mro", "m.mro!"}));
    O_S->RPX_Zamknij();
    ScriptedDialogs().Clear();
    EXPECT_TRUE(PobierzDane2(plik));
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty()) << ScriptedDialogs().Texts().join(u'|').toStdString();
}

// A marker left by a stop is followed by the reader itself; one it cannot
// follow makes it say the pair is damaged and change nothing.
TEST_F(ZapisPrzerwany, TheReaderUndoesAnInterruptedSaveOrSaysThePairIsDamaged)
{
    const QString plik = Plik(QStringLiteral("m.mro"));
    ASSERT_TRUE(ZapiszDane2(plik));
    const QByteArray aT = Bajty(plik);
    ZmienModel();
    Uruchom(
        [&] {
            SafeWriteTrace() = [&](const QString& krok) {
                // Stopped with the text file replaced and the integer file not.
                if (krok.startsWith(QStringLiteral("sync-folder")) && Bajty(plik) != aT)
                    ::_exit(0);
            };
            ZapiszDane2(plik);
        },
        Zegar::duration(-1));
    ASSERT_NE(Bajty(plik), aT);
    O_S->RPX_Zamknij();
    ScriptedDialogs().Clear();
    ASSERT_TRUE(PobierzDane2(plik));
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
    EXPECT_EQ(Bajty(plik), aT);
    EXPECT_FALSE(ProgramProdukcji()->ListaZlecenP.front()->Nazwa.endsWith(QStringLiteral(" B")));

    ZapiszPlik(plik + QStringLiteral(".zorvzamiana"), "cokolwiek\n");
    const auto zlecen = ProgramProdukcji()->ListaZlecenP.size();
    ScriptedDialogs().Clear();
    EXPECT_FALSE(PobierzDane2(plik));
    ASSERT_EQ(ScriptedDialogs().Texts().size(), 1);
    EXPECT_TRUE(ScriptedDialogs().Texts().front().startsWith(
        QStringLiteral("para plikow .mro jest uszkodzona (przerwany zapis): ") + plik));
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), zlecen);
}

TEST_F(ZapisPrzerwany, EveryWriterKilledAtRandomMomentsLeavesTheOldOrTheNew)
{
    const QString katalog = Plik(QString());
    const QString mro = Plik(QStringLiteral("m.mro"));
    const QString zorv = Plik(QStringLiteral("m.zorv"));
    const QString plik = Plik(QStringLiteral("dane.bin"));

    // Version A of every file, then version B.
    ASSERT_TRUE(ZapiszDane2(mro));
    QString wynik;
    ASSERT_TRUE(SaveModelPackage(zorv, wynik));
    ASSERT_TRUE(O_S->INI_Save());
    const QByteArray aT = Bajty(mro);
    const QByteArray aI = Bajty(mro + u'!');
    const QByteArray aZorv = Bajty(zorv);
    const QByteArray aModel = Wpis(zorv, QStringLiteral("model.json"));
    const QByteArray aIni = ReadIni();
    const QByteArray aPlik(1 << 20, 'a');
    ZmienModel();
    O_S->UstawieniaINI.RandomLiczbaIteracji += 7;
    ASSERT_TRUE(ZapiszDane2(Plik(QStringLiteral("b.mro"))));
    ASSERT_TRUE(SaveModelPackage(Plik(QStringLiteral("b.zorv")), wynik));
    const QByteArray bT = Bajty(Plik(QStringLiteral("b.mro")));
    const QByteArray bI = Bajty(Plik(QStringLiteral("b.mro!")));
    const QByteArray bModel = Wpis(Plik(QStringLiteral("b.zorv")), QStringLiteral("model.json"));
    ASSERT_TRUE(O_S->INI_Save());
    const QByteArray bIni = ReadIni();
    const QByteArray bPlik((1 << 20) + 3, 'b');
    ASSERT_NE(aModel, bModel);
    ASSERT_NE(aIni, bIni);

    const QString ini = IniPath();
    const TPisarz pisarze[] = {
        {"pair", [&] { ASSERT_TRUE(WriteFilesSafely({{mro, aT}, {mro + u'!', aI}})); },
         [&] { ZapiszDane2(mro); },
         [&] {
             QString blad;
             if (!RecoverInterruptedWrite(mro, &blad))
                 return ::testing::AssertionFailure() << blad.toStdString();
             const QByteArray t = Bajty(mro);
             const QByteArray i = Bajty(mro + u'!');
             if ((t == aT && i == aI) || (t == bT && i == bI))
                 return ::testing::AssertionSuccess();
             return ::testing::AssertionFailure() << "a mixed or broken pair: text " << (t == aT ? "A" : t == bT ? "B" : "?")
                                                  << ", integers " << (i == aI ? "A" : i == bI ? "B" : "?");
         },
         katalog, QStringLiteral("m.mro"), {"m.mro", "m.mro!"}},
        {"package", [&] { ASSERT_TRUE(WriteFileSafely(zorv, aZorv)); },
         [&] {
             QString w;
             SaveModelPackage(zorv, w);
         },
         [&] { return JednaZ(Wpis(zorv, QStringLiteral("model.json")), aModel, bModel); }, katalog,
         QStringLiteral("m.zorv"), {"m.zorv"}},
        {"ZoRV.ini", [&] { ASSERT_TRUE(WriteFileSafely(ini, aIni)); }, [] { O_S->INI_Save(); },
         [&] { return JednaZ(ReadIni(), aIni, bIni); }, katalog, QStringLiteral("ZoRV.ini"), {"ZoRV.ini"}},
        {"safe write", [&] { ASSERT_TRUE(WriteFileSafely(plik, aPlik)); },
         [&] { WriteFileSafely(plik, bPlik); }, [&] { return JednaZ(Bajty(plik), aPlik, bPlik); }, katalog,
         QStringLiteral("dane.bin"), {"dane.bin"}},
    };
    for (const TPisarz& p : pisarze)
        Zabijaj(p);
}

} // namespace
} // namespace zorv::test
