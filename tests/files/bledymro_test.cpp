/*
 * Damages a saved model pair, the text file .mro and the integer file .mro!, and checks how
 * PobierzDane2 and ZapiszDane2 fail. BledyMro saves a good pair once, keeps its bytes and lets
 * each test read an altered copy; ZapisMroNieudany keeps the bytes of a good save and checks that
 * a failed later save leaves them in place. The two files are read side by side, so a test that
 * changes one usually passes the other unchanged. Results are judged by the return value, the
 * texts collected by ScriptedDialogs and the model behind the global accessors.
 */
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "files/pobierzdane2.h"
#include "files/zapisdanych2.h"
#include "generation/tbaza_kryteriow.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "support/filesizelimit.h"
#include "support/modelmrofixture.h"
#include "support/testenvironment.h"

namespace zorv::test {
namespace {

// Only the start of the read failure's message, since the error's details follow it; the save
// failure's text below is compared whole.
const QString kNieUdaloSie = QStringLiteral("Nie udalo sie pobrac wszystkich wymaganych danych z pliku");
const QString kNieMoznaZapisac = QStringLiteral("can't save data to the file!");

// The file is closed, and so flushed, when plik goes out of scope, which makes the bytes available
// to the read that follows. A failed ASSERT leaves this helper only; the calling test goes on.
void Zapisz(const QString& sciezka, const QByteArray& dane)
{
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write(dane);
}

// Splits at LF and leaves the CR on each line, so searches and replacements must include it:
// "52\r\nA\r\n" gives "52\r" and "A\r". The empty piece after the final LF is dropped, so the text
// must end with LF or its last line would be lost.
QList<QByteArray> Linie(const QByteArray& tekst)
{
    QList<QByteArray> linie = tekst.split('\n');
    linie.removeLast();
    return linie;
}

// The inverse of Linie: an unchanged list gives back the same bytes.
QByteArray ZLinii(const QList<QByteArray>& linie)
{
    QByteArray tekst;
    for (const QByteArray& linia : linie)
        tekst += linia + '\n';
    return tekst;
}

// Holds the bytes of a good pair in t_ and i_. Tests pass altered copies to Czytaj and leave these
// two as they are.
class BledyMro : public ModelMroTest {
protected:
    void SetUp() override
    {
        ModelMroTest::SetUp();
        ASSERT_TRUE(ZapiszDane2(Plik("wzor.mro")));
        t_ = ZawartoscPliku(Plik("wzor.mro"));
        i_ = ZawartoscPliku(Plik("wzor.mro!"));
        ScriptedDialogs().Clear();
    }

    // Reads the pair (t, i) into an emptied model; the messages shown.
    bool Czytaj(const QByteArray& t, const QByteArray& i)
    {
        Zapisz(Plik("x.mro"), t);
        Zapisz(Plik("x.mro!"), i);
        O_S->RPX_Zamknij();
        // Cleared after the model is closed, so the texts found later come from the read alone.
        ScriptedDialogs().Clear();
        return PobierzDane2(Plik("x.mro"));
    }

    // Returns a copy of the integer file with one 32-bit little-endian value replaced; i_ itself
    // is unchanged. pozycja counts integers, not bytes: 3 changes bytes 12 to 15. Position 0 is
    // the version, and 1 to 4 are the counts of calendars, workstations, orders and processes. The
    // position must lie within the file.
    QByteArray ZLiczba(int pozycja, int32_t wartosc) const
    {
        QByteArray i = i_;
        qToLittleEndian(wartosc, i.data() + 4 * pozycja);
        return i;
    }

    QByteArray t_;
    QByteArray i_;
};

// The last message is the read failure's, starting with its fixed text.
::testing::AssertionResult KonczySieBledemOdczytu(const QStringList& teksty)
{
    // The empty list is tested first, because last() may not be called on it.
    if (teksty.isEmpty() || !teksty.last().startsWith(kNieUdaloSie))
        return ::testing::AssertionFailure() << teksty.join(u'|').toStdString();
    return ::testing::AssertionSuccess();
}

// The control case: with it passing, the failures in the other tests come from the damage done and
// not from the way Czytaj writes and reads the pair.
TEST_F(BledyMro, TheUntouchedPairReads)
{
    EXPECT_TRUE(Czytaj(t_, i_));
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

// Every few lines (each section is longer than the stride), and each of the
// last lines, where the short sections lie.
TEST_F(BledyMro, TextFileTruncatedInsideEverySectionFails)
{
    const QList<QByteArray> linie = Linie(t_);
    // With 100 lines, n runs 0, 6, ... 66, 72 and then 73, 74 and so on to 99. The full length is
    // left out, since that text would read; n = 0 is the empty text.
    for (qsizetype n = 0; n < linie.size(); n += (n + 30 < linie.size() ? 6 : 1)) {
        EXPECT_FALSE(Czytaj(ZLinii(linie.mid(0, n)), i_)) << "lines " << n;
        EXPECT_TRUE(KonczySieBledemOdczytu(ScriptedDialogs().Texts())) << "lines " << n;
    }
}

// Inside and between integers, every few bytes, and at each of the last
// integers, where the experts' and criteria groups' counts lie.
TEST_F(BledyMro, IntegerFileTruncatedInsideEverySectionFails)
{
    // 17 leaves a remainder of 1 when divided by 4, so the cuts 0, 17, 34, 51 fall at each of the
    // four byte offsets within an integer. Within the last 70 integers the step is 4, so none of
    // them is passed over.
    for (qsizetype n = 0; n < i_.size(); n += (n + 4 * 70 < i_.size() ? 17 : 4)) {
        EXPECT_FALSE(Czytaj(t_, i_.left(n))) << "bytes " << n;
        EXPECT_TRUE(KonczySieBledemOdczytu(ScriptedDialogs().Texts())) << "bytes " << n;
    }
}

TEST_F(BledyMro, MalformedPairsFailWithTheMessage)
{
    QList<QByteArray> linie = Linie(t_);
    // Gives the text with line n, counted from 0, replaced. It works on a copy, so the cases do
    // not add up, and it restores the CR that Linie leaves on each line.
    const auto zamien = [&linie](qsizetype n, const QByteArray& nowa) {
        QList<QByteArray> kopia = linie;
        kopia[n] = nowa + '\r';
        return ZLinii(kopia);
    };
    // Line 2 is time zero as a real; the line after the first cyclic
    // period's name is its "positive" Boolean.
    const qsizetype pozytywny = linie.indexOf(QByteArray("Pn-Pt\r")) + 1;
    // A name that is not found gives -1 + 1 = 0, so this also catches a missing period.
    ASSERT_GT(pozytywny, 0);
    // An empty komunikat is contained in any text, so for the two bad versions only the fixed
    // start of the message is checked. 2147483647 is the largest 32-bit count; the expected error
    // has the same class as the one for an empty file.
    const struct {
        const char* opis;
        QByteArray t;
        QByteArray i;
        const char* komunikat;
    } przypadki[] = {
        {"unparsable real", zamien(2, "4,6,1"), i_, "EConvertError"},
        {"unknown Boolean of a period", zamien(pozytywny, "tak"), i_, "EConvertError"},
        {"huge count of calendars", t_, ZLiczba(1, 2147483647), "EInOutError"},
        {"huge count of workstations", t_, ZLiczba(2, 2147483647), "EInOutError"},
        {"huge count of orders", t_, ZLiczba(3, 2147483647), "EInOutError"},
        {"huge count of processes", t_, ZLiczba(4, 2147483647), "EInOutError"},
        {"version 0", t_, ZLiczba(0, 0), ""},
        {"negative version", t_, ZLiczba(0, -5), ""},
        {"empty text file", QByteArray(), i_, "EInOutError"},
        {"empty integer file", t_, QByteArray(), "EInOutError"},
    };
    for (const auto& p : przypadki) {
        EXPECT_FALSE(Czytaj(p.t, p.i)) << p.opis;
        const QStringList teksty = ScriptedDialogs().Texts();
        // Stops here on an empty list, as teksty.last() below needs an element.
        ASSERT_FALSE(teksty.isEmpty()) << p.opis;
        EXPECT_TRUE(KonczySieBledemOdczytu(teksty)) << p.opis;
        EXPECT_TRUE(teksty.last().contains(QString::fromLatin1(p.komunikat))) << p.opis;
    }
}

TEST_F(BledyMro, ABooleanReadsInAnyLetterCase)
{
    QList<QByteArray> linie = Linie(t_);
    const qsizetype pozytywny = linie.indexOf(QByteArray("Pn-Pt\r")) + 1;
    linie[pozytywny] = "TRUE\r";
    EXPECT_TRUE(Czytaj(ZLinii(linie), i_));
}

TEST_F(BledyMro, AHugeCountInsideASectionFails)
{
    // The integers end with the experts' two counts, the criteria groups'
    // count with two integers for each of the four stored groups, and the 53
    // integers of the settings block.
    const qsizetype eksperci = i_.size() / 4 - 53 - 2 * 4 - 1 - 2;
    // 53 settings, 8 group integers, 1 group count and 2 expert counts make 64, so the index is 64
    // from the end: 936 in a file of 1000 integers. The stored 2 confirms it; if the layout after
    // the experts changes, this check fails and the offset must be counted again.
    EXPECT_EQ(qFromLittleEndian<int32_t>(i_.constData() + 4 * eksperci), 2);
    EXPECT_FALSE(Czytaj(t_, ZLiczba(static_cast<int>(eksperci), 2147483647)));
    EXPECT_TRUE(KonczySieBledemOdczytu(ScriptedDialogs().Texts()));
}

TEST_F(BledyMro, AVariantOnAnUnknownWorkstationIsReportedAndLeftOut)
{
    QList<QByteArray> linie = Linie(t_);
    // The last line naming M2 is the last operation's second variant.
    const qsizetype wariant = linie.lastIndexOf(QByteArray("M2\r"));
    // Both searches give -1 when M2 is absent and the same index when it occurs once; either way
    // the test stops instead of changing the wrong line.
    ASSERT_GT(wariant, linie.indexOf(QByteArray("M2\r")));
    linie[wariant] = "M9\r";
    // An unknown workstation does not fail the read: it returns true, shows one message and drops
    // only that variant.
    ASSERT_TRUE(Czytaj(ZLinii(linie), i_));
    EXPECT_EQ(ScriptedDialogs().Texts(),
              QStringList{QStringLiteral("TSystemProdukcyjny.StanowiskoById - Resource ID: M9 = nil")});
    const TOperacjaTech& op = *ProgramProdukcji()->ListaProcesowT[1]->ListaOperacjiTechnol[1];
    ASSERT_EQ(op.ListaWariantow.size(), 1u);
    // The variant that remains is told by its time of 22.
    EXPECT_EQ(op.ListaWariantow[0]->t, 22);
}

TEST_F(BledyMro, UndefinedBytesReadAsReplacementCharacters)
{
    QList<QByteArray> linie = Linie(t_);
    const qsizetype nazwa = linie.indexOf(QByteArray("Zmiana ranna\r"));
    ASSERT_GE(nazwa, 0);
    // 0x81 and 0x98 have no character in CP1250. Each gives one U+FFFD, so the name keeps its
    // length of eight characters.
    linie[nazwa] = "Zmiana\x81\x98\r";
    ASSERT_TRUE(Czytaj(ZLinii(linie), i_));
    EXPECT_EQ(BazaKalendarzy()->ListaKalendarzy[0]->Nazwa, QStringLiteral("Zmiana\uFFFD\uFFFD"));
}

TEST_F(BledyMro, NewerVersionIsRefusedAndTheModelUntouched)
{
    // The model is built and PobierzDane2 is called directly, because Czytaj empties the model
    // first and there would be nothing left to compare.
    ZbudujModelMro();
    const auto zlecen = ProgramProdukcji()->ListaZlecenP.size();
    ASSERT_TRUE(t_.startsWith("52\r\n"));
    // The version stands in both files, as the first text line and as integer 0. Both must say 53,
    // or the pair would be refused as no pair instead of as a newer version.
    Zapisz(Plik("x.mro"), "53" + t_.mid(2));
    Zapisz(Plik("x.mro!"), ZLiczba(0, 53));
    ScriptedDialogs().Clear();
    EXPECT_FALSE(PobierzDane2(Plik("x.mro")));
    EXPECT_EQ(ScriptedDialogs().Texts(),
              QStringList{QStringLiteral("Ten zbiór danych zapisano w nowszej wersji tego programu. W tej wersji "
                                         "nie można go poprawnie odczytać")});
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), zlecen);
    EXPECT_EQ(O_S->CzasZero(), EncodeDateTime(2026, 3, 2, 6, 30, 0, 0));
}

TEST_F(BledyMro, AMissingFileOfThePairIsNamedAndTheModelUntouched)
{
    ZbudujModelMro();
    const auto zlecen = ProgramProdukcji()->ListaZlecenP.size();
    Zapisz(Plik("tylkot.mro"), t_);
    Zapisz(Plik("tylkoi.mro!"), i_);
    // A folder bearing the integer file's name exists but is not a file, so it has to be reported
    // as missing.
    QDir().mkdir(Plik("katalog.mro!"));
    Zapisz(Plik("katalog.mro"), t_);
    const struct {
        const char* Nazwa;
        QStringList Brak;
    } przypadki[] = {
        {"tylkot.mro", {"tylkot.mro!"}},
        {"tylkoi.mro", {"tylkoi.mro"}},
        {"brak.mro", {"brak.mro", "brak.mro!"}},
        {"katalog.mro", {"katalog.mro!"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        ScriptedDialogs().Clear();
        EXPECT_FALSE(PobierzDane2(Plik(QString::fromLatin1(p.Nazwa))));
        // All missing files go into one message, a line for each, with the .mro before the .mro!.
        QStringList oczekiwane;
        for (const QString& b : p.Brak)
            oczekiwane << QStringLiteral("brak pliku ") + Plik(b);
        EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{oczekiwane.join(QStringLiteral("\r\n"))});
        EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), zlecen);
        EXPECT_EQ(O_S->CzasZero(), EncodeDateTime(2026, 3, 2, 6, 30, 0, 0));
    }
}

// Files that are no pair (a text renamed, any bytes) are called so, not a
// newer version, and the model is not touched.
TEST_F(BledyMro, FilesThatAreNoPairAreCalledSo)
{
    ZbudujModelMro();
    const auto zlecen = ProgramProdukcji()->ListaZlecenP.size();
    const QByteArray tekst = "Lista zakupow\r\nchleb\r\nmleko\r\n";
    const QString niePara = QStringLiteral("to nie jest plik modelu .mro (para .mro i .mro!): ") + Plik("x.mro");
    // Taken as an integer file, the shopping list has the version 1953720652, the bytes of "List"
    // in little-endian order, which must not pass for a newer version. In the last row the
    // integers say 53 while the text still says 52; this disagreement is what sets it apart from a
    // truly newer pair.
    const struct {
        const char* Opis;
        QByteArray T;
        QByteArray I;
    } przypadki[] = {
        {"a text and a text", tekst, tekst},
        {"a text beside a version far beyond", tekst, ZLiczba(0, 1000000)},
        {"the pair's text beside a text", t_, tekst},
        {"a text beside the pair's integer file", tekst, i_},
        {"a newer version whose line says another", t_, ZLiczba(0, 53)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        Zapisz(Plik("x.mro"), p.T);
        Zapisz(Plik("x.mro!"), p.I);
        ScriptedDialogs().Clear();
        EXPECT_FALSE(PobierzDane2(Plik("x.mro")));
        EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{niePara});
        EXPECT_EQ(ProgramProdukcji()->ListaZlecenP.size(), zlecen);
        EXPECT_EQ(O_S->CzasZero(), EncodeDateTime(2026, 3, 2, 6, 30, 0, 0));
    }
}

// Starts each test with a good pair on disk and a model that has since changed, so a save that got
// through would alter the files and be noticed.
class ZapisMroNieudany : public ModelMroTest {
protected:
    void SetUp() override
    {
        ModelMroTest::SetUp();
        ASSERT_TRUE(ZapiszDane2(Plik("stary.mro")));
        t_ = ZawartoscPliku(Plik("stary.mro"));
        i_ = ZawartoscPliku(Plik("stary.mro!"));
        // The model changes after the good save.
        SystemProdukcyjny()->ListaStanowisk[0]->Nazwa = QStringLiteral("zmienione");
        ScriptedDialogs().Clear();
    }

    // What a failed save must leave: one message, both files byte for byte as before, and no third
    // file with "stary" in its name, such as a half-written copy.
    void OczekujStarejParyIJednegoKomunikatu()
    {
        EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{kNieMoznaZapisac});
        EXPECT_EQ(ZawartoscPliku(Plik("stary.mro")), t_);
        EXPECT_EQ(ZawartoscPliku(Plik("stary.mro!")), i_);
        EXPECT_EQ(QDir(FolderPath(QString())).entryList(QDir::Files).filter(QStringLiteral("stary")).size(), 2);
    }

    QByteArray t_;
    QByteArray i_;
};

TEST_F(ZapisMroNieudany, FailureMidwayLeavesThePreviousPair)
{
    // A second expert with fewer criteria than the first cannot be written.
    BazaKryteriow()->ListaEkspertow[1]->ListaWszystkichKryteriow.pop_back();
    EXPECT_FALSE(ZapiszDane2(Plik("stary.mro")));
    OczekujStarejParyIJednegoKomunikatu();
}

TEST_F(ZapisMroNieudany, WriteErrorInTheTextFileLeavesThePreviousPair)
{
    // Guarantees that the limit below falls between the two sizes: with 4000 bytes of integers the
    // limit is 4100 and the text has more than 4200.
    ASSERT_LT(i_.size() + 200, t_.size());
    {
        // The integer file fits under the limit, the text file does not.
        const FileSizeLimit limit(i_.size() + 100);
        // The limit is lifted at the end of this block, before the files are checked.
        EXPECT_FALSE(ZapiszDane2(Plik("stary.mro")));
    }
    OczekujStarejParyIJednegoKomunikatu();
}

TEST_F(ZapisMroNieudany, IntegerFileThatCannotBeReplacedLeavesThePreviousPair)
{
    ASSERT_TRUE(QFile::remove(Plik("stary.mro!")));
    // A folder now stands where the integer file has to go, so that file cannot be put in place.
    // The text file must then stay old as well, or the two would come from different saves.
    ASSERT_TRUE(QDir().mkdir(Plik("stary.mro!")));
    EXPECT_FALSE(ZapiszDane2(Plik("stary.mro")));
    // The shared check does not fit here, since it expects stary.mro! to be a file with the old
    // bytes.
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{kNieMoznaZapisac});
    EXPECT_EQ(ZawartoscPliku(Plik("stary.mro")), t_);
}

// A reader takes CR and LF each as a line end: a text stored unchanged that
// holds one would shift every later line, so the pair would not read back.
TEST_F(ZapisMroNieudany, ALineBreakInAStoredTextIsRefusedBeforeAnythingIsWritten)
{
    struct Pole {
        const char* Nazwa;
        std::function<void(const QString&)> Ustaw;
        QString Oczekiwane; // what the reason names: the object and the field
    };
    // Each setter reaches its object through the global accessors when it is called, because the
    // model is rebuilt before every case and a pointer kept here would go stale. The %1 takes the
    // visible form of the text, with its breaks shown as \r and \n.
    const std::vector<Pole> pola = {
        {"calendar id", [](const QString& t) { BazaKalendarzy()->ListaKalendarzy[0]->Id = t; },
         QStringLiteral("kalendarz \"%1\", pole Id")},
        {"calendar period id",
         [](const QString& t) { BazaKalendarzy()->ListaKalendarzy[0]->ListaOkresowNiecykl[0]->Id = t; },
         QStringLiteral("okres \"%1\", pole Id")},
        {"workstation id", [](const QString& t) { SystemProdukcyjny()->ListaStanowisk[1]->Id = t; },
         QStringLiteral("stanowisko \"%1\", pole Id")},
        {"worker competence id",
         [](const QString& t) { SystemProdukcyjny()->ListaPracownikow[0]->ListaKompetencji[0]->Id = t; },
         QStringLiteral("kompetencja \"%1\", pole Id")},
        {"process id", [](const QString& t) { ProgramProdukcji()->ListaProcesowT[0]->Id = t; },
         QStringLiteral("proces \"%1\", pole Id")},
        {"order id", [](const QString& t) { ProgramProdukcji()->ListaZlecenP[0]->Id = t; },
         QStringLiteral("zlecenie \"%1\", pole Id")},
        {"order strategy", [](const QString& t) { ProgramProdukcji()->ListaZlecenP[0]->StrategiaHarm = t; },
         QStringLiteral("pole StrategiaHarm: tekst \"%1\"")},
        {"setting", [](const QString& t) { O_S->UstawieniaINI.MetodaSortowaniaProcesowPoprzednikow = t; },
         QStringLiteral("pole MetodaSortowaniaProcesowPoprzednikow (ustawienia): tekst \"%1\"")},
    };
    // Each text, and how the message shows it.
    const std::vector<std::pair<QString, QString>> teksty = {
        {QStringLiteral("Z\r1"), QStringLiteral("Z\\r1")},
        {QStringLiteral("Z\n1"), QStringLiteral("Z\\n1")},
        {QStringLiteral("Z\r\n1"), QStringLiteral("Z\\r\\n1")},
        {QStringLiteral("Z1\r"), QStringLiteral("Z1\\r")},
        {QStringLiteral("\nZ1"), QStringLiteral("\\nZ1")},
        {QStringLiteral("\n\r"), QStringLiteral("\\n\\r")},
    };
    for (const Pole& pole : pola) {
        for (const auto& [tekst, widoczny] : teksty) {
            SCOPED_TRACE(std::string(pole.Nazwa) + " " + widoczny.toStdString());
            // Removes the bad text of the previous case, so the reason can name only the field set
            // now. The rebuild has to cover the setting too, as the save at the end of the test
            // succeeds.
            ZbudujModelMro();
            pole.Ustaw(tekst);
            ScriptedDialogs().Clear();
            QString powod;
            EXPECT_FALSE(ZapiszDane2Powod(Plik("stary.mro"), powod));
            // The reason comes back through powod, while the dialog still shows only the general
            // text, which the shared check below compares whole.
            EXPECT_TRUE(powod.contains(pole.Oczekiwane.arg(widoczny))) << powod.toStdString();
            EXPECT_TRUE(powod.endsWith(QStringLiteral("zawiera znak konca wiersza, ktorego plik .mro nie przenosi")))
                << powod.toStdString();
            OczekujStarejParyIJednegoKomunikatu();
        }
    }
    // The status is one character, so it is a line break alone.
    ZbudujModelMro();
    ProgramProdukcji()->ListaZlecenP[0]->Status = QLatin1Char('\n');
    ScriptedDialogs().Clear();
    EXPECT_FALSE(ZapiszDane2(Plik("stary.mro")));
    OczekujStarejParyIJednegoKomunikatu();
    // Free texts lose their breaks instead, and other control characters are
    // carried as they are.
    ZbudujModelMro();
    ProgramProdukcji()->ListaZlecenP[0]->Nazwa = QStringLiteral("Z\r\n1");
    ProgramProdukcji()->ListaZlecenP[0]->Id = QStringLiteral("Z\t\f\v1");
    EXPECT_TRUE(ZapiszDane2(Plik("nowy.mro")));
    // The model is closed before the read, so the Id compared next can come only from the file.
    O_S->RPX_Zamknij();
    ASSERT_TRUE(PobierzDane2(Plik("nowy.mro")));
    EXPECT_EQ(ProgramProdukcji()->ListaZlecenP[0]->Id, QStringLiteral("Z\t\f\v1"));
}

TEST_F(ZapisMroNieudany, FolderThatCannotBeWrittenFails)
{
    // One path lies in a folder that does not exist, which the save does not create; the other is
    // under /proc, where Linux lets no file be made.
    for (const QString& sciezka : {Plik("brak/x.mro"), QStringLiteral("/proc/self/x.mro")}) {
        ScriptedDialogs().Clear();
        EXPECT_FALSE(ZapiszDane2(sciezka)) << sciezka.toStdString();
        EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{kNieMoznaZapisac});
    }
}

} // namespace
} // namespace zorv::test
