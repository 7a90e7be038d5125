/*
 * Checks the options that make up an operation's label on the chart: their defaults, sorting,
 * editing in a grid and storage in an ini file. One list owns all options, and a second refers to
 * those with a position above 0, sorted by it; the label pattern is built from the second.
 * Changing an option does not update the pattern by itself, so tests that edit options directly
 * call UtworzListeOznaczenOperacji before reading it. Reading an ini file replaces the options and
 * rebuilds the pattern in one go.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/oznaczeniaoperacji.h"
#include "platform/tinifile.h"
#include "platform/tstringgrid.h"

namespace {

const QString kDomyslnyWzor = QStringLiteral("<idZl>.<idP>.<nrOp>.<f/b/c/d>");

// Gives the option numbers in the order of the active list, which is the order in which they
// appear in the label.
QList<int32_t> OpcjeAktywne(const TOznaczeniaOperacji& o)
{
    QList<int32_t> nr;
    for (const TPozycjaOpisuOp* p : o.ListaOznaczenOperacji)
        nr << p->NrOpcji;
    return nr;
}

class OznaczeniaOperacji : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test works without its
        // folder.
        ASSERT_TRUE(folder_.isValid());
        o_.UtworzDomyslneOznaczenia();
    }

    QString IniPath() const { return folder_.filePath(QStringLiteral("ZoRV.ini")); }

    void WriteIni(const QByteArray& text) const
    {
        // The file is closed when this local object goes out of scope, so the text is on disk
        // before a test opens it as an ini file.
        QFile file(IniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Option numbers start at 1 and list indexes at 0. This works only while the list is in option
    // order, as the defaults create it. The reference dies when the list is cleared or read again,
    // so call this anew after either.
    TPozycjaOpisuOp& Opcja(int32_t nr) { return *o_.ListaOznaczenOperacji_Wszystkie[static_cast<size_t>(nr - 1)]; }

    QTemporaryDir folder_;
    TOznaczeniaOperacji o_;
};

TEST_F(OznaczeniaOperacji, DefaultsGiveElevenOptionsAndTheStandardPattern)
{
    struct Oczekiwana {
        const char* nazwa;
        const char* symbol;
        int32_t pozycja;
        const char* separator;
    };
    // Position 0 marks an option that is not shown. The separator belongs to its option and
    // follows the symbol, so the last shown option, 11, has none and the pattern ends without a
    // dot.
    const Oczekiwana oczekiwane[] = {
        {"Zlecenie  Id", "idZl", 1, "."},       {"Zlecenie  Nazwa", "nazZl", 0, ""},
        {"Proces Id", "idP", 2, "."},           {"Proces Nazwa", "nazP", 0, ""},
        {"Proces Symbol", "symP", 0, ""},       {"Operacja  Id", "idOp", 0, ""},
        {"Operacja  Nr", "nrOp", 3, "."},       {"Operacja  Opis", "txtOp", 0, ""},
        {"Operacja  Kod", "kodOp", 0, ""},      {"Zużyty Tj", "zuzTj", 0, ""},
        {"Strategia f/b/c/d", "f/b/c/d", 4, ""},
    };
    // Must stop the test when it fails, since the loop below indexes the list up to 11.
    ASSERT_EQ(o_.ListaOznaczenOperacji_Wszystkie.size(), 11u);
    for (int32_t n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        const Oczekiwana& e = oczekiwane[n - 1];
        const TPozycjaOpisuOp& p = Opcja(n);
        EXPECT_EQ(p.NrOpcji, n);
        EXPECT_EQ(p.Nazwa, QString::fromUtf8(e.nazwa));
        EXPECT_EQ(p.symbol, QString::fromUtf8(e.symbol));
        EXPECT_EQ(p.Pozycja, e.pozycja);
        EXPECT_EQ(p.Separator, QString::fromUtf8(e.separator));
        EXPECT_FALSE(p.NowaLinia);
    }
    EXPECT_EQ(OpcjeAktywne(o_), QList<int32_t>({1, 3, 7, 11}));
    EXPECT_EQ(o_.TrescOznaczenia, kDomyslnyWzor);
    EXPECT_EQ(o_.EtykietaTresciOznaczenia(), QStringLiteral("Treść oznaczenia:\r\n") + kDomyslnyWzor);
}

TEST_F(OznaczeniaOperacji, AddingCutsTheSeparatorToTenCharacters)
{
    // Option 6 already exists from the defaults, but adding does not look for duplicates: a
    // twelfth item goes to the end, and the returned pointer refers to that item, still owned by
    // the list.
    const TPozycjaOpisuOp* p = o_.DodajPozycjeOznaczeniaOperacji(6, 5, true, QStringLiteral("0123456789abc"));
    ASSERT_EQ(o_.ListaOznaczenOperacji_Wszystkie.size(), 12u);
    EXPECT_EQ(o_.ListaOznaczenOperacji_Wszystkie.back().get(), p);
    EXPECT_EQ(p->symbol, QStringLiteral("idOp"));
    EXPECT_EQ(p->Separator, QStringLiteral("0123456789"));
    EXPECT_EQ(p->Pozycja, 5);
    EXPECT_TRUE(p->NowaLinia);
}

TEST_F(OznaczeniaOperacji, ActiveListIsSortedByPositionAndEqualPositionsKeepOptionOrder)
{
    // Options 3, 10 and 11 share position 5 and stay in option order, then come 1 at 9 and 2 at
    // 20. Option 7 drops out because a negative position counts as not shown.
    Opcja(1).Pozycja = 9;
    Opcja(2).Pozycja = 20;
    Opcja(3).Pozycja = 5;
    Opcja(7).Pozycja = -1;
    Opcja(10).Pozycja = 5;
    Opcja(10).NowaLinia = true;
    Opcja(11).Pozycja = 5;
    EXPECT_FALSE(o_.UtworzListeOznaczenOperacji());
    EXPECT_EQ(OpcjeAktywne(o_), QList<int32_t>({3, 10, 11, 1, 2}));
    // Separators travel with their options: 11 has none, so it touches the symbol of option 1,
    // which brings its dot along. The line break of option 10 comes after its separator, which is
    // empty here.
    EXPECT_EQ(o_.TrescOznaczenia, QStringLiteral("<idP>.<zuzTj>\r\n<f/b/c/d><idZl>.<nazZl>"));
}

TEST_F(OznaczeniaOperacji, ClearingFreesEveryItemAndLeavesNoActiveReference)
{
    // The active list holds plain pointers to items owned by the full list, so both have to be
    // emptied together or the active one would point at freed items.
    o_.WyczyscListeOznaczenOperacji();
    EXPECT_TRUE(o_.ListaOznaczenOperacji_Wszystkie.empty());
    EXPECT_TRUE(o_.ListaOznaczenOperacji.empty());
    o_.UtworzListeOznaczenOperacji();
    EXPECT_EQ(o_.TrescOznaczenia, QString());
}

TEST_F(OznaczeniaOperacji, GridShowsHeadingsAndOneRowPerOption)
{
    Opcja(2).NowaLinia = true;
    TStringGrid sg;
    o_.DaneDoSG_OznaczeniaOperacjiNaGancie(sg);
    EXPECT_EQ(sg.ColCount(), 6);
    // One heading row plus eleven options, so row n shows option n and edits can be matched by
    // row.
    EXPECT_EQ(sg.RowCount(), 12);
    EXPECT_EQ(sg.Rows(0), QStringList({"Nr", "Nazwa", "Symbol", "Pozycja", "Separator", "Nowa linia"}));
    EXPECT_EQ(sg.Rows(1), QStringList({"1", "Zlecenie  Id", "idZl", "1", ".", ""}));
    // Position 0 is shown as an empty cell and a line break as "t", which is also the form that
    // reading the grid expects.
    EXPECT_EQ(sg.Rows(2), QStringList({"2", "Zlecenie  Nazwa", "nazZl", "", "", "t"}));
    EXPECT_EQ(sg.Rows(11), QStringList({"11", "Strategia f/b/c/d", "f/b/c/d", "4", "", ""}));
}

TEST_F(OznaczeniaOperacji, GridEditsAreReadBackAndShownAgain)
{
    struct Przypadek {
        int32_t opcja;
        const char* pozycja;
        const char* separator;
        const char* nowaLinia;
        int32_t oczekPozycja;
        const char* oczekSeparator;
        bool oczekNowaLinia;
    };
    // A position may have a leading blank, so " 1" is read as 1, but the line break cell must be
    // exactly "t": "T", "tak" and " t" all count as no break.
    const Przypadek przypadki[] = {
        {1, "0", ".", "t", 0, ".", true},                       // position 0 drops the option
        {3, "", "-", "T", 0, "-", false},                       // empty position; only "t" breaks the line
        {7, "abc", "", "tak", 0, "", false},                    // not an integer
        {11, "2", "0123456789xyz", " t", 2, "0123456789", false}, // long separator is cut
        {5, " 1", "/", "t", 1, "/", true},
    };
    TStringGrid sg;
    o_.DaneDoSG_OznaczeniaOperacjiNaGancie(sg);
    for (const Przypadek& c : przypadki) {
        sg.SetCells(3, c.opcja, QString::fromUtf8(c.pozycja));
        sg.SetCells(4, c.opcja, QString::fromUtf8(c.separator));
        sg.SetCells(5, c.opcja, QString::fromUtf8(c.nowaLinia));
    }
    // All rows are edited before this single read, so it has to handle good and bad rows side by
    // side.
    o_.DaneZeSG_OznaczeniaOperacjiNaGancie(sg);
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opcja);
        const TPozycjaOpisuOp& p = Opcja(c.opcja);
        EXPECT_EQ(p.Pozycja, c.oczekPozycja);
        EXPECT_EQ(p.Separator, QString::fromUtf8(c.oczekSeparator));
        EXPECT_EQ(p.NowaLinia, c.oczekNowaLinia);
        // Reading also refreshes the grid, so the user sees the accepted value: "abc" turns into
        // an empty cell, and " 1" into "1".
        EXPECT_EQ(sg.Cells(3, c.opcja), c.oczekPozycja > 0 ? QString::number(c.oczekPozycja) : QString());
        EXPECT_EQ(sg.Cells(4, c.opcja), QString::fromUtf8(c.oczekSeparator));
        EXPECT_EQ(sg.Cells(5, c.opcja), c.oczekNowaLinia ? QStringLiteral("t") : QString());
    }
    o_.UtworzListeOznaczenOperacji();
    // Only options 5 (position 1) and 11 (position 2) are left. The separator of the last option
    // is written too; it is not dropped at the end of the pattern.
    EXPECT_EQ(o_.TrescOznaczenia, QStringLiteral("<symP>/\r\n<f/b/c/d>0123456789"));
}

TEST_F(OznaczeniaOperacji, IniRoundTripKeepsTheLayout)
{
    // The new order is 9 at 1, 3 at 2, 7 at 3, 11 at 4 and 4 at 7, while option 1 disappears. The
    // final pattern below follows from this.
    Opcja(1).Pozycja = 0;
    Opcja(4).Pozycja = 7;
    Opcja(4).Separator = QStringLiteral("|");
    Opcja(4).NowaLinia = true;
    Opcja(9).Pozycja = 1;
    Opcja(9).Separator = QStringLiteral("::");
    {
        // Keys have the form i, option number, underscore, grid column: 3 is the position, 4 the
        // separator and 5 the line break. The break is stored as 1 or 0, not as the "t" of the
        // grid. The block ends this object before the file is opened again.
        TIniFile ini(IniPath());
        ASSERT_TRUE(o_.INI_Save_OpisOperacjiNaGancie(&ini));
        EXPECT_EQ(ini.ReadString(QStringLiteral("Opis_Operacji"), QStringLiteral("i4_3"), QString()), QStringLiteral("7"));
        EXPECT_EQ(ini.ReadString(QStringLiteral("Opis_Operacji"), QStringLiteral("i4_4"), QString()), QStringLiteral("|"));
        EXPECT_EQ(ini.ReadString(QStringLiteral("Opis_Operacji"), QStringLiteral("i4_5"), QString()), QStringLiteral("1"));
        EXPECT_EQ(ini.ReadString(QStringLiteral("Opis_Operacji"), QStringLiteral("i11_5"), QString()), QStringLiteral("0"));
    }
    // No defaults are created here, so all eleven items must come from the reading itself.
    TOznaczeniaOperacji wczytane;
    const TIniFile ini(IniPath());
    EXPECT_TRUE(wczytane.INI_Open_OpisOperacjiNaGancie(&ini));
    ASSERT_EQ(wczytane.ListaOznaczenOperacji_Wszystkie.size(), 11u);
    for (size_t i = 0; i < 11; ++i) {
        SCOPED_TRACE(i + 1);
        const TPozycjaOpisuOp& a = *o_.ListaOznaczenOperacji_Wszystkie[i];
        const TPozycjaOpisuOp& b = *wczytane.ListaOznaczenOperacji_Wszystkie[i];
        EXPECT_EQ(b.NrOpcji, a.NrOpcji);
        EXPECT_EQ(b.Nazwa, a.Nazwa);
        EXPECT_EQ(b.Pozycja, a.Pozycja);
        EXPECT_EQ(b.Separator, a.Separator);
        EXPECT_EQ(b.NowaLinia, a.NowaLinia);
    }
    EXPECT_EQ(wczytane.TrescOznaczenia, QStringLiteral("<kodOp>::<idP>.<nrOp>.<f/b/c/d><nazP>|\r\n"));
}

TEST_F(OznaczeniaOperacji, ReadingReplacesTheItemsAndFillsMissingKeysWithDefaults)
{
    // The unreadable position of option 1 is treated like a missing key and keeps the default 1.
    // Option 3 is removed by its 0, option 2 moves to 5 with its separator cut to ten characters,
    // and 2 counts as true for the line break.
    WriteIni("[Opis_Operacji]\r\ni1_3=x\r\ni3_3=0\r\ni2_3=5\r\ni2_4=ABCDEFGHIJKLMN\r\ni2_5=2\r\n");
    // Option 7 has no keys in the file. Its return at position 3 with a dot shows that the old
    // items are discarded and not merged with the file.
    Opcja(7).Pozycja = 0;
    Opcja(7).Separator = QStringLiteral("#");
    const TIniFile ini(IniPath());
    EXPECT_TRUE(o_.INI_Open_OpisOperacjiNaGancie(&ini));
    ASSERT_EQ(o_.ListaOznaczenOperacji_Wszystkie.size(), 11u);
    EXPECT_EQ(Opcja(2).Separator, QStringLiteral("ABCDEFGHIJ"));
    EXPECT_TRUE(Opcja(2).NowaLinia);
    EXPECT_EQ(o_.TrescOznaczenia, QStringLiteral("<idZl>.<nrOp>.<f/b/c/d><nazZl>ABCDEFGHIJ\r\n"));
}

TEST_F(OznaczeniaOperacji, FileWithoutTheSectionGivesTheDefaultPattern)
{
    WriteIni("[Main]\r\nOwner=zorv\r\n");
    // Changes one set of options away from the defaults, to show that a separately read object is
    // not affected by it.
    Opcja(1).Pozycja = 0;
    o_.UtworzListeOznaczenOperacji();
    for (const QString& plik : {IniPath(), folder_.filePath(QStringLiteral("brak.ini"))}) {
        SCOPED_TRACE(plik.toStdString());
        TOznaczeniaOperacji wczytane;
        const TIniFile ini(plik);
        // Reading reports success even when the section or the whole file is absent, since every
        // missing key has a default.
        EXPECT_TRUE(wczytane.INI_Open_OpisOperacjiNaGancie(&ini));
        EXPECT_EQ(wczytane.ListaOznaczenOperacji_Wszystkie.size(), 11u);
        EXPECT_EQ(wczytane.TrescOznaczenia, kDomyslnyWzor);
    }
}

TEST_F(OznaczeniaOperacji, WithoutAnIniFileNothingHappens)
{
    Opcja(1).Pozycja = 0;
    o_.UtworzListeOznaczenOperacji();
    // Remembers the address, because a rebuilt list could hold equal values in new items. Position
    // 0 is a second sign: a reload would bring back the default 1.
    const TPozycjaOpisuOp* pierwsza = &Opcja(1);
    EXPECT_FALSE(o_.INI_Open_OpisOperacjiNaGancie(nullptr));
    EXPECT_FALSE(o_.INI_Save_OpisOperacjiNaGancie(nullptr));
    EXPECT_EQ(&Opcja(1), pierwsza);
    EXPECT_EQ(Opcja(1).Pozycja, 0);
    EXPECT_EQ(o_.TrescOznaczenia, QStringLiteral("<idP>.<nrOp>.<f/b/c/d>"));
}

TEST_F(OznaczeniaOperacji, AFailedSaveIsNotReportedAsSuccess)
{
    // The folder "brak" is never created, so the file cannot be written and the save has to answer
    // false.
    TIniFile ini(folder_.filePath(QStringLiteral("brak/ZoRV.ini")));
    EXPECT_FALSE(o_.INI_Save_OpisOperacjiNaGancie(&ini));
}

} // namespace
