#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

#include "app/obslugaT.h"
#include "app/przebieggeneracji.h"
#include "app/przebieggeneracji.h"
#include "generation/przebiegreharmonogramowania.h"
#include "generation/tbaza_kryteriow.h"
#include "generation/tbazaalgorytmow.h"
#include "schedule/thistoriars.h"
#include "schedule/tproblemharm.h"
#include "support/gniazdofixture.h"

namespace {

// The texts a planner reads of a generated schedule (its build record, its
// two kinds of notes, its problems) and the insertion log of the run, for
// every rule and for each search on the job shop, against digests kept from
// a run before the placement path was made lean: each text must stay as it
// was wherever it is shown, however late it is formatted.
class TekstyHarmonogramow : public zorv::test::GniazdoTest {
protected:
    void SetUp() override
    {
        GniazdoTest::SetUp();
        ZainstalujReHarmonogramowanie();
        ZbudujGniazdo(true);
        BazaKryteriow()->DodajDomyslneGrupyKryteriow();
        BazaKryteriow()->DodajEksperta();
        Ustawienia_INI& u = O_S->UstawieniaINI;
        u.MetodaSortowaniaProcesowPoprzednikow = QStringLiteral("LuzCPM");
        for (bool Ustawienia_INI::*p : PrzelacznikiRegul())
            u.*p = true;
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
        // The complements are numbered run-wide, and their numbers are in
        // the texts.
        O_S->IndeksOstatniegoUzupelnieniaHPola = 0;
    }

    void TearDown() override
    {
        O_S->Log_Rejestracja = false;
        O_S->Log.clear();
        UsunReHarmonogramowanie();
        GniazdoTest::TearDown();
    }

    // The digest of the lines, each operation's instance number left out:
    // the model numbers its objects among all it ever made.
    static QString Skrot(const QStringList& linie)
    {
        static const QRegularExpression instancja(QStringLiteral("IOp:\\d+"));
        const QString tekst = linie.join(QLatin1Char('\n')).replace(instancja, QStringLiteral("IOp:"));
        return QString::fromLatin1(QCryptographicHash::hash(tekst.toUtf8(), QCryptographicHash::Md5).toHex());
    }

    static QStringList Problemy(const THarm_RS& wh)
    {
        QStringList linie;
        for (const auto& p : wh.ListaProblemow)
            linie << p->Kod + QLatin1Char('|') + p->Opis + QLatin1Char('|') + p->Przyczyna;
        return linie;
    }

    // The log without the clock readings that head its lines.
    static QStringList LogBezCzasow()
    {
        static const QRegularExpression naglowek(QStringLiteral("^\\d{4}\\.\\d\\d\\.\\d\\d_[^)]*\\)"));
        QStringList linie;
        for (const QString& linia : O_S->Log)
            linie << QString(linia).remove(naglowek);
        return linie;
    }

    // "<n> <algorithm> <text> <digest>" per schedule of the list and text,
    // then the log's line.
    static QStringList Skroty()
    {
        QStringList wynik;
        int32_t n = 0;
        for (const auto& wh : HistoriaRS()->BiezacaListaHarmonogramow()) {
            const QString przed = QString::number(++n) + QLatin1Char(' ') + wh->NazwaAlgorytmu + QLatin1Char(' ');
            wynik << przed + QStringLiteral("zapis ") + Skrot(wh->ZapisUkladaniaHarmonogramu.Teksty());
            wynik << przed + QStringLiteral("uwagi ") + Skrot({wh->Uwagi, wh->UwagiHarmPoprawnego});
            wynik << przed + QStringLiteral("problemy ") + Skrot(Problemy(*wh));
        }
        wynik << QStringLiteral("log ") + Skrot(LogBezCzasow());
        return wynik;
    }

    static QStringList Wzorzec()
    {
        QFile plik(QStringLiteral(ZORV_TEST_DATA "/tekstyharmonogramow.txt"));
        if (!plik.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(plik.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

TEST_F(TekstyHarmonogramow, EveryRuleAndSearchWritesTheTextsItWroteBefore)
{
    RandSeed = 7;

    GenerujHarmonogramy();

    const QStringList wzorzec = Wzorzec();
    ASSERT_FALSE(wzorzec.isEmpty()) << "tekstyharmonogramow.txt is missing";
    const QStringList skroty = Skroty();
    EXPECT_EQ(skroty.size(), wzorzec.size());
    for (qsizetype i = 0; i < std::min(skroty.size(), wzorzec.size()); ++i)
        EXPECT_EQ(skroty[i], wzorzec[i]);
}

} // namespace
