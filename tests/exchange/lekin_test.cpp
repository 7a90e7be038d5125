/*
 * Checks the reading of LEKIN machine and job files, from the split of one line up to whole files.
 * Two tables of cases feed single strings to SplitKeyValueLine and OperacjaLekina. The other tests
 * pass files to the readers behind Dane_Wejsciowe() and look at the records, labels, dialog texts
 * and listing that come out. Within a test the reads add to one shared DaneLekina, so their order
 * matters, and a refused file is tried after a good one to show that the earlier data stays.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "exchange/splitkeyvalueline.h"
#include "exchange/tdane_wejsciowe.h"
#include "model/tsystemprodukcyjny.h"
#include "app/obslugaT.h"
#include "platform/cp1250codec.h"
#include "support/modelmrofixture.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"

using namespace zorv::test;

namespace {

// The test compares only klucz and wartosc. The text in opis explains the case to whoever reads
// the table.
struct PrzypadekLinii {
    const char* opis;
    QString linia;
    QString klucz;
    QString wartosc;
};

class PodzialLinii : public testing::TestWithParam<PrzypadekLinii> {};

TEST_P(PodzialLinii, SplitsKeyAndValue)
{
    const DwaStringi d = SplitKeyValueLine(GetParam().linia);
    // QString treats a null and an empty string as equal, so a case that expects QString() accepts
    // either form of a missing key.
    EXPECT_EQ(d.Parametr, GetParam().klucz);
    EXPECT_EQ(d.Wartosc, GetParam().wartosc);
}

// For "  Job :  J 1  " the outer blanks go, the cut falls at the first colon and the blank before
// it stays, which gives "Job " and "J 1". Without a colon the key is empty and the trimmed text is
// all value. The tests are named by index because a gtest parameter name may hold only letters,
// digits and underscores, which rules out the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Linie, PodzialLinii,
    testing::Values(PrzypadekLinii{"leading blanks go, tabs stay", QStringLiteral("   \tKey: v"), QStringLiteral("\tKey"),
                                   QStringLiteral("v")},
                    PrzypadekLinii{"a blank before the colon stays in the key", QStringLiteral("  Job :  J 1  "),
                                   QStringLiteral("Job "), QStringLiteral("J 1")},
                    PrzypadekLinii{"value tabs are no blanks", QStringLiteral("K:\t v \t"), QStringLiteral("K"),
                                   QStringLiteral("\t v \t")},
                    PrzypadekLinii{"only the first colon splits", QStringLiteral("A: b:c "), QStringLiteral("A"),
                                   QStringLiteral("b:c")},
                    PrzypadekLinii{"no colon: all value", QStringLiteral("  some text  "), QString(),
                                   QStringLiteral("some text")},
                    PrzypadekLinii{"empty line", QString(), QString(), QString()},
                    PrzypadekLinii{"blanks only", QStringLiteral("    "), QString(), QString()}),
    [](const testing::TestParamInfo<PrzypadekLinii>& i) { return "case" + std::to_string(i.index); });

// When jest is false no operation is expected at all, and the remaining fields are not compared.
struct PrzypadekOperacji {
    QString wartosc;
    bool jest;
    QString stanowisko;
    int32_t t;
    QString status;
};

class WartoscOperacji : public testing::TestWithParam<PrzypadekOperacji> {};

TEST_P(WartoscOperacji, ParsesWorkCentreTimeAndStatus)
{
    const auto o = OperacjaLekina(GetParam().wartosc);
    ASSERT_EQ(o.has_value(), GetParam().jest);
    // The assertion above also passes when an empty result is expected, so the test has to leave
    // here before o is dereferenced.
    if (!o)
        return;
    EXPECT_EQ(o->IdStanowiska, GetParam().stanowisko);
    EXPECT_EQ(o->t, GetParam().t);
    EXPECT_EQ(o->Status, GetParam().status);
}

// The first two semicolons cut the value, and the rest belongs to the status: "WC;;A;B" gives time
// 0 and status "A;B". A time that is not wholly a number counts as 0, so "1x" does not become 1.
// With one semicolon the second part is the status, not the time, as "WC;12" shows. With none,
// "abc" is all status, while the one and two character cases and the empty one give no operation.
INSTANTIATE_TEST_SUITE_P(
    Operacje, WartoscOperacji,
    testing::Values(PrzypadekOperacji{QStringLiteral("WC;12;A"), true, QStringLiteral("WC"), 12, QStringLiteral("A")},
                    PrzypadekOperacji{QStringLiteral("WC;1x;A"), true, QStringLiteral("WC"), 0, QStringLiteral("A")},
                    PrzypadekOperacji{QStringLiteral("WC;;A;B"), true, QStringLiteral("WC"), 0, QStringLiteral("A;B")},
                    PrzypadekOperacji{QStringLiteral("WC;12"), true, QStringLiteral("WC"), 0, QStringLiteral("12")},
                    PrzypadekOperacji{QStringLiteral("abc"), true, QString(), 0, QStringLiteral("abc")},
                    PrzypadekOperacji{QStringLiteral("ab"), false, {}, 0, {}},
                    PrzypadekOperacji{QStringLiteral("a"), false, {}, 0, {}},
                    PrzypadekOperacji{QString(), false, {}, 0, {}}),
    [](const testing::TestParamInfo<PrzypadekOperacji>& i) { return "case" + std::to_string(i.index); });

// ZORV_TEST_DATA has to expand to a string literal, since it is joined with the file name at
// compile time.
const QString kMaszyny = QStringLiteral(ZORV_TEST_DATA "/lekin_maszyny.mch");
const QString kZadania = QStringLiteral(ZORV_TEST_DATA "/lekin_zadania.job");

class PlikiLekina : public CentralObjectTest {
protected:
    TDane_Wejsciowe& Dane() const { return *Dane_Wejsciowe(); }
    // Call this only after a successful read: DaneLekina is null at the start of a test and stays
    // null after a missing file.
    const TDane_z_Lekina& Lekina() const { return *Dane().DaneLekina; }
    // A file of the test's folder with these lines, Windows-1250, CR LF.
    QString Plik(const QString& nazwa, const QStringList& linie) const
    {
        const QString sciezka = FolderPath(nazwa);
        QFile f(sciezka);
        // A fatal assertion cannot stand in a function that returns a value, so a failed open is
        // recorded and the function carries on.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EncodeCp1250(linie.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        // The QFile is closed by its destructor on return, so the caller finds the whole text on
        // disk.
        return sciezka;
    }
    QStringList Listing() const
    {
        QStringList memo;
        // The list starts empty, so an index used by a test counts from the first line of the
        // listing.
        Lekina().DaneDoMemo(memo);
        return memo;
    }
};

TEST_F(PlikiLekina, TheHolderLivesWithTheCentralObject)
{
    ASSERT_NE(Dane_Wejsciowe(), nullptr);
    EXPECT_EQ(Dane().DaneLekina, nullptr);
}

TEST_F(PlikiLekina, ReadsTheMachineFile)
{
    ASSERT_TRUE(Dane().PobierzDaneM_FormatLekina(kMaszyny));
    // A successful read shows no dialog; it reports through Label9, checked at the end of this
    // test.
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
    const TDane_z_Lekina& d = Lekina();
    EXPECT_TRUE(d.Flexible);
    ASSERT_EQ(d.ListaWcr.size(), 3U);
    const TLekin_Workcenter& wc1 = d.ListaWcr[0];
    EXPECT_EQ(wc1.Id, QStringLiteral("WC01"));
    EXPECT_EQ(wc1.RGB, QStringLiteral("255;0;0"));
    ASSERT_EQ(wc1.ListaMaszyn.size(), 2U);
    EXPECT_EQ(wc1.ListaMaszyn[1].Nazwa, QStringLiteral("M02"));
    // A machine carries the Id of the work centre it is listed under.
    EXPECT_EQ(wc1.ListaMaszyn[1].Workcenter, QStringLiteral("WC01"));
    EXPECT_EQ(wc1.ListaMaszyn[1].Release, QStringLiteral("7"));
    EXPECT_EQ(wc1.ListaMaszyn[1].Status, QStringLiteral("C"));
    // Value lines under other keys, and no machine: one of its own name.
    const TLekin_Workcenter& wc2 = d.ListaWcr[1];
    EXPECT_EQ(wc2.RGB, QStringLiteral("0;255;0"));
    EXPECT_EQ(wc2.Release, QStringLiteral("3"));
    EXPECT_EQ(wc2.Status, QStringLiteral("D"));
    // The machine made up for a work centre without any also takes over its Release and Status,
    // here 3 and D.
    ASSERT_EQ(wc2.ListaMaszyn.size(), 1U);
    EXPECT_EQ(wc2.ListaMaszyn[0].Nazwa, QStringLiteral("WC02"));
    EXPECT_EQ(wc2.ListaMaszyn[0].Release, QStringLiteral("3"));
    EXPECT_EQ(wc2.ListaMaszyn[0].Status, QStringLiteral("D"));
    // These letters lie outside ASCII, so the comparison also covers the decoding of the file's
    // bytes.
    EXPECT_EQ(d.ListaWcr[2].Id, QStringLiteral("Frezarka łoś"));
    EXPECT_EQ(Dane().Kontrolki.Label9, QStringLiteral("lekin_maszyny.mch=OK"));
    EXPECT_EQ(SystemProdukcyjny()->DaneZ, QStringLiteral("Lekina"));
}

// The key of the first line decides the flag. The Flexible file is read first so that the second
// read has to clear a flag that is set, not just leave it at a starting value. The listing shows
// the key alone, without the x that follows "Ordinary:".
TEST_F(PlikiLekina, TheHeaderSetsOrClearsFlexible)
{
    const QStringList reszta = {QStringLiteral("Workcenter: W"), QStringLiteral("RGB: 1;1;1"),
                                QStringLiteral("Release: 0"), QStringLiteral("Status: A")};
    ASSERT_TRUE(Dane().PobierzDaneM_FormatLekina(Plik(QStringLiteral("f.mch"), QStringList{"Flexible:"} + reszta)));
    EXPECT_TRUE(Lekina().Flexible);
    EXPECT_EQ(Listing().value(1), QStringLiteral("Flexible:"));
    ASSERT_TRUE(Dane().PobierzDaneM_FormatLekina(Plik(QStringLiteral("o.mch"), QStringList{"Ordinary: x"} + reszta)));
    EXPECT_FALSE(Lekina().Flexible);
    EXPECT_EQ(Listing().value(1), QStringLiteral("Ordinary:"));
}

// Nothing is cleared or merged by Id between reads. The 3 work centres read twice make 6, so index
// 3 is WC01 again and index 4 is the second WC02, still with its single machine.
TEST_F(PlikiLekina, ASecondReadAppendsEverythingAgain)
{
    ASSERT_TRUE(Dane().PobierzDaneM_FormatLekina(kMaszyny));
    ASSERT_TRUE(Dane().PobierzDaneM_FormatLekina(kMaszyny));
    ASSERT_EQ(Lekina().ListaWcr.size(), 6U);
    EXPECT_EQ(Lekina().ListaWcr[3].Id, QStringLiteral("WC01"));
    EXPECT_EQ(Lekina().ListaWcr[4].ListaMaszyn.size(), 1U);
    ASSERT_TRUE(Dane().PobierzDaneJ_FormatLekina(kZadania));
    ASSERT_TRUE(Dane().PobierzDaneJ_FormatLekina(kZadania));
    EXPECT_EQ(Lekina().ListaJ.size(), 6U);
}

TEST_F(PlikiLekina, AMachineBeforeAnyWorkCentreReadsNothing)
{
    ASSERT_TRUE(Dane().PobierzDaneM_FormatLekina(kMaszyny));
    // The good read has just filled the label, so it is emptied here to show that a refused read
    // does not write it.
    Dane().Kontrolki.Label9.clear();
    const QString zly = Plik(QStringLiteral("zly.mch"), {QStringLiteral("Ordinary:"), QStringLiteral("Machine: M"),
                                                         QStringLiteral("Release: 0"), QStringLiteral("Status: A")});
    EXPECT_FALSE(Dane().PobierzDaneM_FormatLekina(zly));
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{QStringLiteral("błąd odczytu pliku: zly.mch")});
    EXPECT_EQ(Lekina().ListaWcr.size(), 3U);
    // The refused file starts with "Ordinary:", so a reader that stored values line by line would
    // have cleared the flag by now.
    EXPECT_TRUE(Lekina().Flexible);
    EXPECT_TRUE(Dane().Kontrolki.Label9.isEmpty());
}

// A missing file differs from a malformed one: no message appears, and DaneLekina is not even
// created.
TEST_F(PlikiLekina, AMissingFileGivesFalseQuietly)
{
    EXPECT_FALSE(Dane().PobierzDaneM_FormatLekina(FolderPath(QStringLiteral("brak.mch"))));
    EXPECT_FALSE(Dane().PobierzDaneJ_FormatLekina(FolderPath(QStringLiteral("brak.job"))));
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
    EXPECT_EQ(Dane().DaneLekina, nullptr);
}

TEST_F(PlikiLekina, ReadsTheJobFile)
{
    ASSERT_TRUE(Dane().PobierzDaneJ_FormatLekina(kZadania));
    const TDane_z_Lekina& d = Lekina();
    EXPECT_EQ(d.Shop, QStringLiteral("Job"));
    ASSERT_EQ(d.ListaJ.size(), 3U);
    const TLekin_Job& j1 = d.ListaJ[0];
    EXPECT_EQ(j1.Id, QStringLiteral("J01"));
    EXPECT_EQ(j1.RGB, QStringLiteral("10;20;30"));
    EXPECT_EQ(j1.Release, QStringLiteral("0"));
    EXPECT_EQ(j1.Due, QStringLiteral("50"));
    EXPECT_EQ(j1.Weight, QStringLiteral("2"));
    // The "Job:" line right after the operations is one, and so is the
    // line after it; the blank line ends the job.
    ASSERT_EQ(j1.ListaOperacji.size(), 5U);
    // The value J02 has no semicolon, so it goes whole into the status, as "abc" does in the table
    // above. The line after it has a value that starts with 1 and a semicolon, so 1 is taken for
    // the work centre.
    EXPECT_EQ(j1.ListaOperacji[3].Status, QStringLiteral("J02"));
    EXPECT_EQ(j1.ListaOperacji[4].IdStanowiska, QStringLiteral("1"));
    EXPECT_EQ(d.ListaJ[1].Id, QStringLiteral("J03"));
    EXPECT_EQ(d.ListaJ[1].ListaOperacji.at(0).Status, QStringLiteral("Ż"));
    // The last job ends with the file.
    EXPECT_EQ(d.ListaJ[2].ListaOperacji.size(), 1U);
    EXPECT_EQ(Dane().Kontrolki.Label8, QStringLiteral("lekin_zadania.job=OK"));
    EXPECT_EQ(SystemProdukcyjny()->DaneZ, QStringLiteral("Lekina"));
}

// The lines stop after Release, while a job also needs Due and Weight. The whole file is then
// dropped, J9 included, and the three jobs read before remain.
TEST_F(PlikiLekina, AJobFileEndingInsideAJobsValuesReadsNothing)
{
    ASSERT_TRUE(Dane().PobierzDaneJ_FormatLekina(kZadania));
    const QString zly = Plik(QStringLiteral("zly.job"), {QStringLiteral("Shop: Job"), QStringLiteral("Job: J9"),
                                                         QStringLiteral("RGB: 1;2;3"), QStringLiteral("Release: 0")});
    EXPECT_FALSE(Dane().PobierzDaneJ_FormatLekina(zly));
    ASSERT_EQ(ScriptedDialogs().Texts().size(), 1);
    EXPECT_TRUE(ScriptedDialogs().Texts()[0].startsWith(QStringLiteral("Lekin files: zly.job")));
    EXPECT_EQ(Lekina().ListaJ.size(), 3U);
    EXPECT_EQ(Lekina().Shop, QStringLiteral("Job"));
}

TEST_F(PlikiLekina, TheListingOfBothFilesMatchesTheGoldenOne)
{
    ASSERT_TRUE(Dane().PobierzDaneM_FormatLekina(kMaszyny));
    ASSERT_TRUE(Dane().PobierzDaneJ_FormatLekina(kZadania));
    // Skipping empty parts drops the piece after the final line feed, which would otherwise count
    // as one more line.
    const QStringList wzor = QString::fromUtf8(ZawartoscPliku(QStringLiteral(ZORV_TEST_DATA "/lekin_listing.txt")))
                                 .split(u'\n', Qt::SkipEmptyParts);
    const QStringList memo = Listing();
    // The sizes must agree before the loop, because it indexes both lists up to the length of the
    // golden one.
    ASSERT_EQ(memo.size(), wzor.size()) << memo.join(u'\n').toStdString();
    for (qsizetype i = 0; i < wzor.size(); ++i)
        EXPECT_EQ(memo[i], wzor[i]) << "line " << i + 1;
}

TEST_F(PlikiLekina, LineFeedsAloneEndLinesToo)
{
    const QString plik = FolderPath(QStringLiteral("lf.mch"));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The replacement works on raw bytes, so the encoding of the text stays as it was.
    f.write(ZawartoscPliku(kMaszyny).replace("\r\n", "\n"));
    // The file object is still alive when the reader opens the same path, so it must be closed
    // first or buffered data could be absent.
    f.close();
    ASSERT_TRUE(Dane().PobierzDaneM_FormatLekina(plik));
    EXPECT_EQ(Lekina().ListaWcr[2].Id, QStringLiteral("Frezarka łoś"));
    EXPECT_EQ(Lekina().ListaWcr[0].ListaMaszyn[0].Status, QStringLiteral("B"));
}

} // namespace
