#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

#include "app/obslugaT.h"
#include "app/oknopostepu.h"
#include "app/postepgeneratora.h"
#include "app/przebieggeneracji.h"
#include "app/stanform_k3.h"
#include "app/zegaryobliczen.h"
#include "generation/miaryharmonogramu.h"
#include "generation/przebiegreharmonogramowania.h"
#include "generation/tbazaalgorytmow.h"
#include "generation/tbaza_kryteriow.h"
#include "schedule/thpole.h"
#include "schedule/tproblemharm.h"
#include "support/gniazdofixture.h"
#include "support/pompazzegarem.h"
#include "support/testenvironment.h"

namespace {

// The texts a planner reads of a generated schedule (its build record, its
// two kinds of notes, its problems) and the insertion log of the run, as
// digests kept from a run before the placement path was made lean: each
// text must stay as it was wherever it is shown, however late it is
// formatted. The digest of the lines leaves each operation's instance
// number out: the model numbers its objects among all it ever made.
QString Skrot(const QStringList& linie)
{
    static const QRegularExpression instancja(QStringLiteral("IOp:\\d+"));
    const QString tekst = linie.join(QLatin1Char('\n')).replace(instancja, QStringLiteral("IOp:"));
    return QString::fromLatin1(QCryptographicHash::hash(tekst.toUtf8(), QCryptographicHash::Md5).toHex());
}

QStringList Problemy(const THarm_RS& wh)
{
    QStringList linie;
    for (const auto& p : wh.ListaProblemow)
        linie << p->Kod + QLatin1Char('|') + p->Opis + QLatin1Char('|') + p->Przyczyna;
    return linie;
}

// The log without the clock readings that head its lines.
QStringList LogBezCzasow()
{
    static const QRegularExpression naglowek(QStringLiteral("^\\d{4}\\.\\d\\d\\.\\d\\d_[^)]*\\)"));
    QStringList linie;
    for (const QString& linia : O_S->Log)
        linie << QString(linia).remove(naglowek);
    return linie;
}

// "<n> <algorithm> <text> <digest>" per schedule of the current list and
// text, then the log's line.
QStringList SkrotyTekstow(const TListaHarmonogramow& lista)
{
    QStringList wynik;
    int32_t n = 0;
    for (const auto& wh : lista) {
        const QString przed = QString::number(++n) + QLatin1Char(' ') + wh->NazwaAlgorytmu + QLatin1Char(' ');
        wynik << przed + QStringLiteral("zapis ") + Skrot(wh->ZapisUkladaniaHarmonogramu.Teksty());
        wynik << przed + QStringLiteral("uwagi ") + Skrot({wh->Uwagi, wh->UwagiHarmPoprawnego});
        wynik << przed + QStringLiteral("problemy ") + Skrot(Problemy(*wh));
    }
    wynik << QStringLiteral("log ") + Skrot(LogBezCzasow());
    return wynik;
}

QStringList WzorzecTekstow()
{
    QFile plik(QStringLiteral(ZORV_TEST_DATA "/tekstyharmonogramow.txt"));
    if (!plik.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(plik.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Whole generation runs of the rules on the job shop, headless, on a clock
// and a pump of the test's own.
class GeneracjaGniazda : public zorv::test::GniazdoTest {
protected:
    void SetUp() override
    {
        GniazdoTest::SetUp();
        ZainstalujReHarmonogramowanie();
        ZbudujGniazdo(true);
        BazaKryteriow()->DodajDomyslneGrupyKryteriow();
        BazaKryteriow()->DodajEksperta();
        O_S->UstawieniaINI.MetodaSortowaniaProcesowPoprzednikow = QStringLiteral("LuzCPM");
        for (bool Ustawienia_INI::*p : PrzelacznikiRegul())
            O_S->UstawieniaINI.*p = true;
        pompa_ = std::make_unique<zorv::test::TPompaZZegarem>(EncodeDateTime(2024, 5, 6, 8, 0, 0, 0));
    }

    void TearDown() override
    {
        pompa_.reset();
        HakiPostepu() = {};
        ZegaryDataModule1() = {};
        UsunReHarmonogramowanie();
        GniazdoTest::TearDown();
    }

    static TListaHarmonogramow& Biezaca() { return HistoriaRS()->BiezacaListaHarmonogramow(); }

    std::unique_ptr<zorv::test::TPompaZZegarem> pompa_;
};

TEST_F(GeneracjaGniazda, TheThirteenRulesListThirteenFinishedSchedules)
{
    OtworzOkno<TStanForm_k3>();

    GenerujHarmonogramy();

    EXPECT_TRUE(zorv::test::ScriptedDialogs().Texts().isEmpty());
    ASSERT_EQ(Biezaca().size(), 13u);
    const std::vector<THarm_RS*>& deterministyczne = HistoriaRS()->ListaHarmonogramowTymczasowa2;
    for (std::size_t i = 0; i < Biezaca().size(); ++i) {
        THarm_RS& wh = *Biezaca()[i];
        const std::string opis = wh.NazwaAlgorytmu.toStdString();
        EXPECT_EQ(wh.Nr, static_cast<int32_t>(i) + 1) << opis;
        EXPECT_GT(wh.OcenaPorownawcza, 0.0f) << opis;
        EXPECT_EQ(wh.MD5str.size(), 32) << opis;
        EXPECT_GT(wh.ObowiazujeDo, 0) << opis;
        EXPECT_EQ(wh.ObowiazujeDo, Cmax(wh, wh.ListaHZlecen, false, false)) << opis;
        EXPECT_EQ(std::count(deterministyczne.begin(), deterministyczne.end(), &wh), 1) << opis;
        EXPECT_TRUE(wh.Poprawny) << opis;
    }
    EXPECT_EQ(deterministyczne.size(), 13u);
    EXPECT_EQ(Okno<TStanForm_k3>()->ComboBox_Warianty.Count(), 14);
    EXPECT_EQ(Okno<TStanForm_k3>()->StatusBar1.Panels(0), "Rozmiar listy wyników: 13, poprawnych: 13");
}

TEST_F(GeneracjaGniazda, EveryRuleAndSearchWritesTheTextsItWroteBefore)
{
    Ustawienia_INI& u = O_S->UstawieniaINI;
    u.Algorithm_Random = true;
    u.Random_Operacje = true;
    u.Algorithm_Mrowkowy = true;
    O_S->UstawieniaINI_YV.Algorithm_YV = true;
    u.RandomLiczbaIteracji = 3;
    O_S->UstawieniaBuforowYV.Edit_RandomLiczbaIteracji_YV = QStringLiteral("3");
    O_S->UstawieniaINI_Mrowki.LCykli = 1;
    O_S->UstawieniaINI_Mrowki.LMrowek = 3;
    O_S->RozmiarListyH = 100;
    O_S->Log_Rejestracja = true;
    O_S->Log.clear();
    // The complements are numbered run-wide, and their numbers are in the
    // texts.
    O_S->IndeksOstatniegoUzupelnieniaHPola = 0;
    RandSeed = 7;

    GenerujHarmonogramy();

    O_S->Log_Rejestracja = false;
    const QStringList wzorzec = WzorzecTekstow();
    ASSERT_FALSE(wzorzec.isEmpty()) << "tekstyharmonogramow.txt is missing";
    const QStringList skroty = SkrotyTekstow(Biezaca());
    O_S->Log.clear();
    EXPECT_EQ(skroty.size(), wzorzec.size());
    for (qsizetype i = 0; i < std::min(skroty.size(), wzorzec.size()); ++i)
        EXPECT_EQ(skroty[i], wzorzec[i]);
}

TEST_F(GeneracjaGniazda, TheTimeLimitLeavesItsProblemOnTheInterruptedSchedule)
{
    O_S->MaxCzasTworzeniaRozwiazania = 1;
    int konce = 0;
    HakiPostepu().KoniecGeneratora = [&] { ++konce; };
    // Once the algorithms are prepared every pump lets 7 s pass: the limit
    // falls while the first rule places its orders.
    pompa_->Skrypt = [this] {
        if (!BazaAlgorytmow()->ListaAlgorytmow.empty())
            pompa_->Przesun(7000);
    };

    GenerujHarmonogramy();

    ASSERT_EQ(Biezaca().size(), 1u) << "the interrupted schedule is kept, no rule runs after it";
    const THarm_RS& ostatni = *Biezaca().back();
    const bool czas = std::any_of(ostatni.ListaProblemow.begin(), ostatni.ListaProblemow.end(),
                                  [](const auto& p) { return p->Kod == QLatin1String("CZAS"); });
    EXPECT_TRUE(czas);
    EXPECT_EQ(konce, 2) << "once at the limit, once at the end of the run";
    EXPECT_TRUE(O_S->StopPrzedCzasem);
}

TEST_F(GeneracjaGniazda, StopDuringARandomSearchEndsThatSearchOnlyAndTheNextAlgorithmRuns)
{
    Ustawienia_INI& u = O_S->UstawieniaINI;
    for (bool Ustawienia_INI::*p : PrzelacznikiRegul())
        u.*p = false;
    u.Algorithm_Palmer = true;
    u.Algorithm_Random = true;
    u.Algorithm_Mrowkowy = true;
    u.RandomLiczbaIteracji = 0;
    O_S->UstawieniaINI_Mrowki.LCykli = 1;
    O_S->UstawieniaINI_Mrowki.LMrowek = 2;
    O_S->RozmiarListyH = 100;
    // The random search runs until stopped: Stop on its third solution.
    std::optional<int32_t> przedLosowym;
    bool zatrzymany = false;
    pompa_->Skrypt = [&] {
        if (O_S->CoJestTerazWykonywane.endsWith(QLatin1String("alg.A_12")))
            przedLosowym = O_S->li;
        if (przedLosowym && !zatrzymany && O_S->li >= *przedLosowym + 3) {
            zatrzymany = true;
            StopOknaPostepu();
        }
    };

    GenerujHarmonogramy();

    QStringList nazwy;
    for (const auto& wh : Biezaca())
        if (!nazwy.contains(wh->NazwaAlgorytmu))
            nazwy << wh->NazwaAlgorytmu;
    EXPECT_EQ(nazwy, (QStringList{"Palmer", "Random", "Mrowkowy"}));
}

TEST_F(GeneracjaGniazda, TheReschedulingRunLeavesOutOnlyTheRandomSearchOverOrders)
{
    Ustawienia_INI& u = O_S->UstawieniaINI;
    u.Algorithm_Random = true;
    u.Algorithm_Mrowkowy = true;
    O_S->UstawieniaINI_YV.Algorithm_YV = true;
    u.RandomLiczbaIteracji = 2;
    O_S->UstawieniaBuforowYV.Edit_RandomLiczbaIteracji_YV = QStringLiteral("2");
    O_S->RozmiarListyH = 100;
    TBazaAlgorytmow& baza = *BazaAlgorytmow();
    baza.TworzenieListyAlgorytmow();
    ASSERT_EQ(baza.ListaAlgorytmow.size(), 16u);
    std::unique_ptr<THarm_RS> wh = HistoriaRS()->UtworzHarmonogramRS(nullptr);

    TListaHarmonogramow wyniki = baza.Harmonogramowanie({wh.get()}, false);

    QStringList nazwy;
    std::vector<THarm_RS*> nowe;
    for (const auto& w : wyniki) {
        if (!nazwy.contains(w->NazwaAlgorytmu))
            nazwy << w->NazwaAlgorytmu;
        nowe.push_back(w.get());
    }
    EXPECT_EQ(nazwy, (QStringList{"List", "ListOP", "revList", "minPR", "maxPR", "EDD", "LDD", "ERD", "LRD", "LPT",
                                  "SPT", "Gupta", "Palmer", "Mrowkowy", "YV"}));
    EXPECT_EQ(HistoriaRS()->ListaHarmonogramowTymczasowa2, nowe) << "each new schedule once";
    // The result becomes the current list and goes with the history, each
    // schedule freed once.
    HistoriaRS()->SetBiezacaListaHarmonogramow(std::move(wyniki));
    wh.reset();
    HistoriaRS()->Czyszczenie();
}

} // namespace
