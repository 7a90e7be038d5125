/*
 * Checks that experts and their criteria survive being saved to a text file and read back, and
 * that a failed or cancelled read leaves the current experts alone. File names come from scripted
 * dialogs, so an answer is queued before each save or load. Reading tests write their own lines in
 * Windows-1250 with CR LF, load them into the shared criteria base and inspect the result. Two
 * layouts are covered, one opening with a version line and an older one without it, along with
 * both decimal separators.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <chrono>
#include <utility>

#include "app/obslugaT.h"
#include "generation/plikekspertow.h"
#include "generation/tbaza_kryteriow.h"
#include "platform/cp1250codec.h"
#include "platform/regionalsettings.h"
#include "support/programfolder.h"
#include "support/terminwykonania.h"
#include "support/testenvironment.h"

namespace {

using namespace std::chrono_literals;

class PlikEkspertow : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        sciezka_ = FolderPath(QStringLiteral("eksperci.txt"));
    }

    // The application-wide base, not a copy: what a read puts here stays for the rest of the test.
    TBaza_Kryteriow& Baza() const { return *BazaKryteriow(); }

    // The next file dialog picks the test's file.
    void WybierzPlik() const { WybierzPlik(sciezka_); }
    // Queues one answer, so call it again before every further save or load.
    static void WybierzPlik(const QString& sciezka)
    {
        TDialogAnswer odpowiedz;
        odpowiedz.Files = {sciezka};
        zorv::test::ScriptedDialogs().Answer(odpowiedz);
    }

    // The last line gets its CR LF too, so an empty list still writes one empty line. A failed
    // ASSERT leaves only this function; the calling test goes on.
    void ZapiszPlik(const QStringList& linie) const
    {
        QFile plik(sciezka_);
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
        plik.write(EncodeCp1250(linie.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }

    // The file of these lines read: its one expert, nil when the read
    // failed or gave another number of experts.
    const TEkspert* JedenEkspertZPliku(const QStringList& linie) const
    {
        ZapiszPlik(linie);
        WybierzPlik();
        // The size is checked before front(), which needs a non-empty list. The returned expert
        // belongs to the base, so the pointer is good only until the list changes.
        if (!DaneEkspertowZPliku(Baza()) || Baza().ListaEkspertow.size() != 1)
            return nullptr;
        return Baza().ListaEkspertow.front().get();
    }

    QString sciezka_;
};

// Two experts with a Polish name, fractional weights and degrees (those of
// criteria in hundredths, as the file keeps them).
void DwochEkspertow(TBaza_Kryteriow& baza)
{
    TEkspert* a = baza.DodajEksperta();
    a->Nazwa = QStringLiteral("Główny technolog");
    a->Waga = 0.1F;
    // Criterion weights are written with two decimals, so only values such as 0.35 come back
    // equal; 0.355 would not.
    a->ListaWszystkichKryteriow[0]->Waga = 0.35;
    a->ListaWszystkichKryteriow[6]->Waga = 2.5;
    a->ListaWszystkichKryteriow[6]->Nazwa = QStringLiteral("opóźnienia");
    // The changed entries lie at scattered positions (criteria 0, 6 and 15, degrees 3 and 0), so a
    // read that slips by a line puts a value in the wrong place and fails the comparison.
    a->ListaWszystkichKryteriow[6]->StopnieWaznosci[3] = 0.75F;
    TEkspert* b = baza.DodajEksperta();
    b->Waga = 3;
    b->ListaWszystkichKryteriow[15]->StopnieWaznosci[0] = 0.25F;
}

void ExpectTheSameExperts(const TBaza_Kryteriow& zapisana, const TBaza_Kryteriow& odczytana)
{
    // Stops before the loop indexes odczytana by the positions of zapisana; a shorter list would
    // be read past its end.
    ASSERT_EQ(odczytana.ListaEkspertow.size(), zapisana.ListaEkspertow.size());
    for (std::size_t e = 0; e < zapisana.ListaEkspertow.size(); ++e) {
        const TEkspert& z = *zapisana.ListaEkspertow[e];
        const TEkspert& o = *odczytana.ListaEkspertow[e];
        EXPECT_EQ(o.Nazwa, z.Nazwa);
        EXPECT_EQ(o.Waga, z.Waga) << z.Nazwa.toStdString();
        ASSERT_EQ(o.ListaWszystkichKryteriow.size(), 16U);
        for (std::size_t k = 0; k < 16; ++k) {
            const TKryterium_Oceny& kz = *z.ListaWszystkichKryteriow[k];
            const TKryterium_Oceny& ko = *o.ListaWszystkichKryteriow[k];
            EXPECT_EQ(ko.Nazwa, kz.Nazwa);
            EXPECT_EQ(ko.Symbol, kz.Symbol);
            // Exact comparison of floating values is intended: the file must give back the very
            // same number, not a near one.
            EXPECT_EQ(ko.Waga, kz.Waga) << kz.Symbol.toStdString();
            EXPECT_EQ(ko.StopnieWaznosci, kz.StopnieWaznosci) << kz.Symbol.toStdString();
        }
    }
}

// Written under one decimal separator and read under each: a file moves
// between machines of both settings.
TEST_F(PlikEkspertow, TheFileWrittenAndReadBackGivesTheSameExpertsUnderEitherSeparator)
{
    const TFormatSettings przecinek = PolishFormatSettings();
    const TFormatSettings kropka = EnglishFormatSettings();
    const std::pair<TFormatSettings, TFormatSettings> pary[] = {
        {przecinek, kropka}, {kropka, przecinek}, {przecinek, przecinek}, {kropka, kropka}};
    for (const auto& [przyZapisie, przyOdczycie] : pary) {
        SCOPED_TRACE(QStringLiteral("written with '%1', read with '%2'")
                         .arg(przyZapisie.DecimalSeparator)
                         .arg(przyOdczycie.DecimalSeparator)
                         .toStdString());
        // Saved from a base of its own, so the comparison is between two separate sets of experts
        // and not of one with itself.
        TBaza_Kryteriow zapisana;
        DwochEkspertow(zapisana);
        {
            // Holds only to the end of this block, so the save's separator is gone before the read
            // sets its own.
            TScopedFormatSettings ustawienia(przyZapisie);
            WybierzPlik();
            ASSERT_TRUE(ZapisEkspertowDoPliku(zapisana));
        }
        // An expert already present must be replaced, not kept: otherwise the list would hold
        // three instead of the two in the file.
        Baza().DodajEksperta();

        TScopedFormatSettings ustawienia(przyOdczycie);
        WybierzPlik();
        ASSERT_TRUE(DaneEkspertowZPliku(Baza()));

        ExpectTheSameExperts(zapisana, Baza());
        EXPECT_EQ(zorv::test::ScriptedDialogs().Texts().last(), "Gproc.DodanoEksperta");
    }
}

TEST_F(PlikEkspertow, TheWrittenFileIsOneValueALineInWindows1250WithCrLf)
{
    Baza().DodajEksperta()->Nazwa = QStringLiteral("Żółw");
    WybierzPlik();
    ASSERT_TRUE(ZapisEkspertowDoPliku(Baza()));

    QFile plik(sciezka_);
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    const QByteArray tresc = plik.readAll();
    const QStringList linie = DecodeCp1250(tresc).split(QStringLiteral("\r\n"));
    // Version, counts, the expert (name, weight), 16 criteria of 2 + 16
    // lines, and the empty text after the last CR LF.
    ASSERT_EQ(linie.size(), 3 + 2 + 16 * 18 + 1);
    EXPECT_EQ(linie.mid(0, 5), (QStringList{"wersja=1", "1", "16", "Żółw", "1"}));
    // The first criterion's name, its weight and the first two of its 16 degrees; the expert's
    // weight above is written without decimals.
    EXPECT_EQ(linie.mid(5, 4), (QStringList{"czas zakończenia (Cmax)", "1,00", "0,50", "0,50"}))
        << "criterion weights and degrees with two decimals";
    // The lines above were checked after decoding; this looks at the raw bytes, where each Polish
    // letter takes a single byte.
    EXPECT_TRUE(tresc.contains(EncodeCp1250(QStringLiteral("Żółw\r\n"))));
}

// The older layout: no version line, no expert weight, and per criterion
// a line of no use and the transformation parameters a, g1, g2, b.
TEST_F(PlikEkspertow, TheOlderLayoutIsReadWithTheTransformationParameters)
{
    // One expert with two criteria. The criteria count also sets how many degrees follow each
    // criterion, so each takes 2 + 4 + 1 + 2 = 9 lines.
    QStringList linie{"1", "2", "Stary ekspert"};
    linie << "Cmax" << "x" << "1" << "2" << "3" << "4" << "0,5" << "0,5" << "0,25";
    linie << "CSr" << "x" << "0" << "0" << "0" << "0" << "1,5" << "0,75" << "0,5";
    const TEkspert* jedyny = JedenEkspertZPliku(linie);
    ASSERT_NE(jedyny, nullptr);
    const TEkspert& e = *jedyny;
    EXPECT_EQ(e.Nazwa, "Stary ekspert");
    // The file gives no expert weight, so the value comes from the newly made expert.
    EXPECT_EQ(e.Waga, 1.0F);
    const TKryterium_Oceny& cmax = *e.ListaWszystkichKryteriow[0];
    EXPECT_EQ(cmax.Nazwa, "Cmax");
    // The symbol is not in the file either: it stays that of the criterion at this position, while
    // the name is taken from the file.
    EXPECT_EQ(cmax.Symbol, "KCmax");
    EXPECT_EQ(cmax.Waga, 0.5);
    EXPECT_EQ(cmax.StopnieWaznosci, (std::vector<float>{0.5F, 0.25F}));
    // The four values differ, so two parameters read in swapped order would show.
    EXPECT_EQ(cmax.ParametryFT.a, 1.0F);
    EXPECT_EQ(cmax.ParametryFT.g1, 2.0F);
    EXPECT_EQ(cmax.ParametryFT.g2, 3.0F);
    EXPECT_EQ(cmax.ParametryFT.b, 4.0F);
    EXPECT_EQ(e.ListaWszystkichKryteriow[1]->Waga, 1.5);
    EXPECT_EQ(e.ListaWszystkichKryteriow[2]->Waga, 0.0) << "criteria the file lacks stay standard";
}

// Typed by hand with points, read under a decimal comma.
TEST_F(PlikEkspertow, AHandWrittenFileInTheWrittenLayoutReads)
{
    TScopedFormatSettings ustawienia(PolishFormatSettings());
    QStringList linie{"wersja=1", "1", "2", "Planista", "0.5"};
    linie << "Cmax" << "0.25" << "1.00" << "0.75";
    // Point and comma may be mixed within one file, and blanks around a number are ignored.
    linie << "CSr" << "2" << "0,5" << " 1.5 ";
    const TEkspert* jedyny = JedenEkspertZPliku(linie);
    ASSERT_NE(jedyny, nullptr);
    const TEkspert& e = *jedyny;
    EXPECT_EQ(e.Nazwa, "Planista");
    EXPECT_EQ(e.Waga, 0.5F);
    EXPECT_EQ(e.ListaWszystkichKryteriow[0]->Waga, 0.25);
    EXPECT_EQ(e.ListaWszystkichKryteriow[0]->StopnieWaznosci, (std::vector<float>{1.0F, 0.75F}));
    EXPECT_EQ(e.ListaWszystkichKryteriow[1]->Waga, 2.0);
    EXPECT_EQ(e.ListaWszystkichKryteriow[1]->StopnieWaznosci, (std::vector<float>{0.5F, 1.5F}));
}

TEST_F(PlikEkspertow, ABrokenFileLeavesTheExpertsAsTheyWere)
{
    // In turn: a weight that is no number, a second expert that never comes, a negative count, an
    // empty file, four with huge counts (the last of them in the older layout), and a number
    // holding both separators.
    const std::vector<QStringList> zepsute = {
        {"wersja=1", "1", "16", "Ekspert", "1", "Cmax", "nie liczba"},
        {"wersja=1", "2", "16", "Ekspert", "1"},
        {"wersja=1", "-1", "16"},
        {},
        // Counts far beyond the lines that follow them.
        {"wersja=1", "1", "999999999", "E", "1", "K", "1"},
        {"wersja=1", "1", "2147483647", "E", "1", "K", "1"},
        {"wersja=1", "2147483647", "1", "E", "1", "K", "1", "0"},
        {"2147483647", "2147483647", "E", "K", "x", "1", "2", "3", "4", "1"},
        {"wersja=1", "1", "1", "E", "1,5.5"},
    };
    // Added once for all the files, so damage done by any failed read is caught at once.
    Baza().DodajEksperta()->Nazwa = QStringLiteral("Obecny");
    for (const QStringList& linie : zepsute) {
        ZapiszPlik(linie);
        WybierzPlik();
        // A count from the file reserves nothing: the read ends at the
        // file's end at once.
        bool odczytany = true;
        // The flag starts as true, so if the read never assigns it the next check fails.
        zorv::test::ZakonczPrzed(5s, [&] { odczytany = DaneEkspertowZPliku(Baza()); });
        EXPECT_FALSE(odczytany) << linie.join(QLatin1Char('/')).toStdString();
        EXPECT_EQ(zorv::test::ScriptedDialogs().Texts().last(), "Nie udalo sie pobrac danych do bazy kryteriów");
        // Must stop the test here, as front() below needs an expert in the list.
        ASSERT_EQ(Baza().ListaEkspertow.size(), 1U);
        EXPECT_EQ(Baza().ListaEkspertow.front()->Nazwa, "Obecny");
    }
}

// Each cancel answers one dialog. A cancelled save returns false and creates no file; a cancelled
// load returns false and keeps the one expert.
TEST_F(PlikEkspertow, CancellingEitherDialogDoesNothing)
{
    Baza().DodajEksperta();
    zorv::test::ScriptedDialogs().AnswerCancel();
    EXPECT_FALSE(ZapisEkspertowDoPliku(Baza()));
    zorv::test::ScriptedDialogs().AnswerCancel();
    EXPECT_FALSE(DaneEkspertowZPliku(Baza()));
    EXPECT_FALSE(QFile::exists(sciezka_));
    EXPECT_EQ(Baza().ListaEkspertow.size(), 1U);
}

TEST_F(PlikEkspertow, AFileThatCannotBeWrittenIsReported)
{
    Baza().DodajEksperta();
    // The folders in this path are not created by the test, so the file cannot be opened for
    // writing.
    WybierzPlik(FolderPath(QStringLiteral("brak/folderu/eksperci.txt")));
    EXPECT_FALSE(ZapisEkspertowDoPliku(Baza()));
    EXPECT_EQ(zorv::test::ScriptedDialogs().Texts().last(), "Nie udalo sie zapisac kryteriów :(");
}

} // namespace
