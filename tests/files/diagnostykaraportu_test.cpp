/*
 * Fills the sources of a diagnostic report, namely the log, the work trace, the window picture,
 * the current operation and an exception, then checks the entries built from them. An entry
 * carries its path, bytes and description with two flags: Dodany tells whether it goes into the
 * report, Ok whether that outcome counts as normal. The sources are program-wide, so the fixture
 * creates the trace after the central object and clears up in reverse. Anonymised reports get
 * special attention, since they replace names and leave some sources out.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "app/obslugaT.h"
#include "files/diagnostykaraportu.h"
#include "files/sladpracy.h"
#include "platform/random.h"
#include "support/programfolder.h"

namespace {

class DiagnostykaRaportu : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        UtworzSladPracy();
    }
    // The picture is released too; it lives outside the fixture and would otherwise show up in the
    // next test's entries.
    void TearDown() override
    {
        ZwolnijZrzutOkna();
        ZwolnijSladPracy();
        CentralObjectTest::TearDown();
    }

    // Marking the skipped entries in the name lets one list comparison check the order, the
    // presence and the state of all entries.
    static QStringList Nazwy(const std::vector<TWpisDiagnostyki>& wpisy)
    {
        QStringList nazwy;
        for (const TWpisDiagnostyki& w : wpisy)
            nazwy << w.Plik + (w.Dodany ? QString() : QStringLiteral(" (pominiety)"));
        return nazwy;
    }
    // Returns a reference into the caller's vector, which therefore has to outlive it.
    static const TWpisDiagnostyki& Wpis(const std::vector<TWpisDiagnostyki>& wpisy, const QString& plik)
    {
        for (const TWpisDiagnostyki& w : wpisy)
            if (w.Plik == plik)
                return w;
        // A missing entry fails the test, but the caller still gets a valid empty one; being
        // static, it outlasts the call.
        ADD_FAILURE() << plik.toStdString();
        static const TWpisDiagnostyki brak;
        return brak;
    }
    static QString Utf8BezBom(const QByteArray& dane)
    {
        // The text entries start with the three-byte UTF-8 mark. It is cut off here so that
        // callers compare the bare text.
        EXPECT_TRUE(dane.startsWith("\xEF\xBB\xBF"));
        return QString::fromUtf8(dane.mid(3));
    }
};

TEST_F(DiagnostykaRaportu, TheOperationRecordIsOneJsonLine)
{
    // The seed is unsigned, but the record shows it as signed: 0xFFFFFFFB is 2^32 - 5 and appears
    // as -5.
    RandSeed = 0xFFFFFFFBu;
    O_S->CoJestTerazWykonywane = QStringLiteral("generowanie \"A\"\r\nkrok 2");
    O_S->Stop = true;
    EXPECT_EQ(LastOperationReportJson(),
              QStringLiteral(R"({"format":"zorv-operacja","wersjaFormatu":1,"ostatnia":{"nazwa":null,"licznik":0},)"
                             R"("randSeedTeraz":-5,"etap":"generowanie \"A\"\u000d\u000akrok 2","stop":true})"));
    TraceOperationStart(QStringLiteral("Generowanie"));
    QJsonParseError blad;
    // Parsing with Qt's own reader proves that the escapes are valid JSON and give back the
    // original stage, line break included.
    const QJsonObject rekord = QJsonDocument::fromJson(LastOperationReportJson().toUtf8(), &blad).object();
    ASSERT_EQ(blad.error, QJsonParseError::NoError);
    EXPECT_EQ(rekord.value("ostatnia").toObject().value("nazwa").toString(), "Generowanie");
    EXPECT_EQ(rekord.value("etap").toString(), "generowanie \"A\"\r\nkrok 2");
}

// A plain TEST without the fixture, as the fixture would create the central object.
TEST(DiagnostykaBezObiektu, WithoutTheCentralObjectThereIsNoStageAndNoLog)
{
    ASSERT_EQ(O_S, nullptr);
    RandSeed = 7;
    // The stage and the stop flag are absent altogether, not written as null.
    EXPECT_EQ(LastOperationReportJson(), QStringLiteral(R"({"format":"zorv-operacja","wersjaFormatu":1,)"
                                                         R"("ostatnia":{"nazwa":null,"licznik":0},"randSeedTeraz":7})"));
    EXPECT_EQ(RunLogText(true), QString());
    const TWpisDiagnostyki log = RunLogEntry(false, {});
    EXPECT_FALSE(log.Dodany);
    // Having no log is a normal outcome, so the entry is skipped without counting as failed.
    EXPECT_TRUE(log.Ok);
}

TEST_F(DiagnostykaRaportu, TheRunLogEntryFollowsTheReportMode)
{
    // The pseudonym comes first in a pair and the real name second.
    const TParyPseudonimow pary{{QStringLiteral("STAN_0001"), QStringLiteral("Tokarka")}};
    // An empty os.Log keeps its heading when tslG has lines, while an empty tslG leaves no
    // heading. In an anonymised report tslG is dropped, so lines in it alone do not produce an
    // entry, as the last case shows.
    const struct {
        QStringList log;
        QStringList tslG;
        bool anonimowy;
        bool dodany;
        QString tekst;
        QString opis;
    } przypadki[] = {
        {{"start", "Tokarka wolna"}, {"g1", "g2"}, false, true,
         "==== os.Log ====\r\nstart\r\nTokarka wolna\r\n\r\n==== os.tslG ====\r\ng1\r\ng2\r\n", "os.Log + os.tslG"},
        {{"start"}, {}, false, true, "==== os.Log ====\r\nstart\r\n", "os.Log + os.tslG"},
        {{}, {"g1"}, false, true, "==== os.Log ====\r\n\r\n==== os.tslG ====\r\ng1\r\n", "os.Log + os.tslG"},
        {{"Tokarka wolna"}, {"Tokarka g1"}, true, true, "==== os.Log ====\r\nSTAN_0001 wolna\r\n",
         "os.Log; tslG pominiety (zanonimizowany)"},
        {{}, {}, false, false, "", ""},
        {{}, {"g1"}, true, false, "", ""},
    };
    for (const auto& p : przypadki) {
        O_S->Log = p.log;
        O_S->tslG = p.tslG;
        const TWpisDiagnostyki wpis = RunLogEntry(p.anonimowy, pary);
        SCOPED_TRACE(p.tekst.toStdString());
        EXPECT_EQ(wpis.Plik, "diagnostyka/log.txt");
        EXPECT_EQ(wpis.Dodany, p.dodany);
        EXPECT_TRUE(wpis.Ok);
        EXPECT_EQ(wpis.Opis, p.opis);
        // A skipped entry is not unpacked, because the helper expects the UTF-8 mark at its start.
        if (p.dodany) {
            EXPECT_EQ(Utf8BezBom(wpis.Dane), p.tekst);
        }
    }
}

TEST_F(DiagnostykaRaportu, AnAnonymisedLogOverTheLimitIsLeftOutAsFailed)
{
    // "==== os.Log ====\r\n" is 18 characters; one line of n characters adds n + 2.
    const TParyPseudonimow pary(1999, TParaPseudonimu{QStringLiteral("X_0001"), QStringLiteral("nigdzie")});
    // The divisor is the 1999 pairs plus one, so the limit applies to the text length multiplied
    // by 2000.
    const qint64 naPare = kLimitZamianyLogu / 2000; // the longest text still replaced
    // The full text is 18 + (naPare - 20) + 2 = naPare characters, exactly at the limit. The line
    // below with naPare - 19 makes it one character too long.
    O_S->Log = QStringList{QString(naPare - 20, u'a')};
    const TWpisDiagnostyki wGranicy = RunLogEntry(true, pary);
    EXPECT_TRUE(wGranicy.Dodany);
    EXPECT_TRUE(wGranicy.Ok);

    O_S->Log = QStringList{QString(naPare - 19, u'a')};
    const TWpisDiagnostyki zaDuzy = RunLogEntry(true, pary);
    EXPECT_FALSE(zaDuzy.Dodany);
    // Unlike an empty log, this one existed and had to be left out, so Ok is false.
    EXPECT_FALSE(zaDuzy.Ok);
    EXPECT_EQ(zaDuzy.Opis, "pominiety w raporcie zanonimizowanym (za duzy do zamiany nazw)");
    // A full report keeps it whatever its size.
    EXPECT_TRUE(RunLogEntry(false, pary).Dodany);

    // Only the log and the picture drop out. The exception entry stays even though no exception is
    // passed.
    const std::vector<TWpisDiagnostyki> wpisy = DiagnosticEntries(nullptr, true, pary);
    EXPECT_EQ(Nazwy(wpisy), (QStringList{"diagnostyka/wyjatek.txt", "diagnostyka/slad.txt", "diagnostyka/operacja.json",
                                         "diagnostyka/log.txt (pominiety)", "diagnostyka/zrzut.png (pominiety)"}));
}

TEST_F(DiagnostykaRaportu, AFullReportCarriesEveryEntryInOrder)
{
    O_S->Log = QStringList{QStringLiteral("start")};
    AddTraceLine(QStringLiteral("menu: Plik > Otworz [mniOtworz]"));
    UstawZrzutOkna(QByteArray("\x89PNG obraz"));
    const std::runtime_error wyjatek("dzielenie przez zero");
    const std::vector<TWpisDiagnostyki> wpisy = DiagnosticEntries(&wyjatek, false, {});
    EXPECT_EQ(Nazwy(wpisy), (QStringList{"diagnostyka/wyjatek.txt", "diagnostyka/slad.txt", "diagnostyka/operacja.json",
                                         "diagnostyka/log.txt", "diagnostyka/zrzut.png"}));
    for (const TWpisDiagnostyki& w : wpisy)
        EXPECT_TRUE(w.Ok) << w.Plik.toStdString();
    EXPECT_TRUE(Utf8BezBom(Wpis(wpisy, "diagnostyka/wyjatek.txt").Dane).contains("komunikat: dzielenie przez zero\r\n"));
    EXPECT_TRUE(Utf8BezBom(Wpis(wpisy, "diagnostyka/slad.txt").Dane).contains("menu: Plik > Otworz [mniOtworz]\r\n"));
    EXPECT_EQ(Wpis(wpisy, "diagnostyka/slad.txt").Opis, "200 ostatnich zdarzen");
    // The record starts directly with its brace, so unlike the text entries it has no UTF-8 mark.
    EXPECT_TRUE(Wpis(wpisy, "diagnostyka/operacja.json").Dane.startsWith("{\"format\":\"zorv-operacja\""));
    // The picture's bytes are passed on unchanged; they need not form a real image.
    EXPECT_EQ(Wpis(wpisy, "diagnostyka/zrzut.png").Dane, QByteArray("\x89PNG obraz"));
}

TEST_F(DiagnostykaRaportu, ThePictureEntryTellsWhyItIsMissing)
{
    const struct {
        QByteArray zrzut;
        bool anonimowy;
        bool dodany;
        QString opis;
    } przypadki[] = {
        {"\x89PNG", false, true, ""},
        {"", false, false, "brak zrzutu"},
        {"\x89PNG", true, false, "pominiety (zanonimizowany)"},
    };
    for (const auto& p : przypadki) {
        UstawZrzutOkna(p.zrzut);
        // Relies on the picture being the last entry, and copies it because the vector is gone
        // after this statement.
        const TWpisDiagnostyki w = DiagnosticEntries(nullptr, p.anonimowy, {}).back();
        EXPECT_EQ(w.Plik, "diagnostyka/zrzut.png");
        EXPECT_EQ(w.Dodany, p.dodany) << p.opis.toStdString();
        // For the picture both flags go together: a missing or withheld one counts as not Ok,
        // whereas an empty log does.
        EXPECT_EQ(w.Ok, p.dodany);
        EXPECT_EQ(w.Opis, p.opis);
    }
}

TEST_F(DiagnostykaRaportu, AnAnonymisedReportReplacesNamesInEveryText)
{
    const TParyPseudonimow pary{{QStringLiteral("STAN_0001"), QStringLiteral("Tokarka")}};
    // The model's file name has no pair of its own, so its removal has to come from this path. It
    // is set before the trace line below makes use of it.
    O_S->NazwaBazyZeSciezka = FolderPath(QStringLiteral("Zaklad.mro"));
    O_S->CoJestTerazWykonywane = QStringLiteral("Tokarka");
    AddTraceLine(QStringLiteral("okno: Tokarka w ") + O_S->NazwaBazyZeSciezka);
    TraceOperationStart(QStringLiteral("otwarcie Zaklad.mro"));
    const std::runtime_error wyjatek("Tokarka zajeta");
    for (const TWpisDiagnostyki& w : DiagnosticEntries(&wyjatek, true, pary)) {
        const QString tekst = QString::fromUtf8(w.Dane);
        EXPECT_FALSE(tekst.contains("Tokarka")) << w.Plik.toStdString();
        // The comparison ignores case, so a path written in other letters would be caught as well.
        EXPECT_FALSE(tekst.contains("Zaklad", Qt::CaseInsensitive)) << w.Plik.toStdString();
    }
    // Entry 1 is the trace. The name is replaced and the line kept, and the folders of the path
    // disappear together with the file name.
    EXPECT_TRUE(QString::fromUtf8(DiagnosticEntries(nullptr, true, pary)[1].Dane).contains("okno: STAN_0001 w <model>.mro"));
}

TEST_F(DiagnostykaRaportu, ReportFilesGoToTheReportsFolderUnderDocuments)
{
    // The groups are the documents folder, the opening word, the date and time, and the optional
    // suffix, as in awaria_20260101_120000_anonim.zorv.
    const QRegularExpression czas(QStringLiteral(R"(^(.*)/ZoRV/Raporty/([a-z]+)_(\d{8}_\d{6})(_anonim)?\.zorv$)"));
    const struct {
        bool wyjatek;
        bool anonimowy;
        QString poczatek;
    } przypadki[] = {{true, false, "awaria"}, {true, true, "awaria"}, {false, false, "raport"}, {false, true, "raport"}};
    for (const auto& p : przypadki) {
        const QRegularExpressionMatch m = czas.match(ReportFileName(p.wyjatek, p.anonimowy));
        ASSERT_TRUE(m.hasMatch()) << ReportFileName(p.wyjatek, p.anonimowy).toStdString();
        EXPECT_EQ(QDir(m.captured(1)), QDir(FolderPath("Dokumenty")));
        EXPECT_EQ(m.captured(2), p.poczatek);
        // The fourth group takes part in the match only when the suffix is there, which makes it a
        // direct test of the anonymised form.
        EXPECT_EQ(m.hasCaptured(4), p.anonimowy);
    }
}

} // namespace
