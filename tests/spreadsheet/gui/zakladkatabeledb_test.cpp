// The tab "Tabele DB" of the external-data window as a planner uses it:
// opening a SQLite file and each Access file, the mapping grids with the
// lists laid over their cells, the rows of a table, the mapping file read
// and written, and the session let go when the window, the program or a
// computation stops.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "app/oknopostepu.h"
#include "app/stanform_db.h"
#include "exchange/tdane_wejsciowe.h"
#include "spreadsheet/mapowaniebazy.h"
#include "support/bazytestowe.h"
#include "support/oknodanychfixture.h"

namespace {

// Opens real SQLite and Access files through the "Tabele DB" tab and checks the table lists, the
// mapping grids, the rows shown and the life of the database session. A test queues a file answer,
// clicks the open button and then works on the grids and combo boxes as the mouse would. The
// mapping in DB_CONF() and the file name in O_S are shared by the whole program, so the fixture
// starts with both empty and cleans them up afterwards. A mapping file has to lie beside the
// database before the database is opened, because opening is what loads it.
class TabeleDB : public zorv::test::OknoDanychTest {
protected:
    void PrzedOtwarciem() override
    {
        // Sets the current mapping aside before emptying it; TearDown writes zachowana back, so no
        // table name chosen in one test reaches the next.
        zachowana = DB_CONF();
        DB_CONF() = TDB_CONF();
        O_S->NazwaPlikuBazy.clear();
    }
    void SetUp() override
    {
        OknoDanychTest::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so without this check the
        // code below would go on without a window.
        if (HasFatalFailure())
            return;
        Pokaz("TabSheet_tabeleDB");
        // The name has two dots on purpose for the mapping tests: the file that belongs to
        // "zakład.v2.db" is "zakład.dbConf", cut at the first dot and not at the last.
        sqlite = FolderPath(QStringLiteral("zakład.v2.db"));
        zorv::test::UtworzSQLiteTestowa(sqlite);
    }
    void TearDown() override
    {
        DB_CONF() = zachowana;
        O_S->NazwaPlikuBazy.clear();
        OknoDanychTest::TearDown();
    }
    TStanForm_db& Stan() const { return *Okno<TStanForm_db>(); }
    void Otworz1(const QString& plik)
    {
        // The answer is queued first, because the file dialog is answered while the click is still
        // being handled.
        TDialogAnswer odpowiedz;
        odpowiedz.Files = {plik};
        dialogi->Answer(odpowiedz);
        QTest::mouseClick(W<QPushButton>("Button2"), Qt::LeftButton);
    }
    static QStringList Pozycje(const QComboBox* lista)
    {
        QStringList p;
        for (int i = 0; i < lista->count(); ++i)
            p << lista->itemText(i);
        return p;
    }
    // A double click on a cell of a grid view, as the mouse gives it.
    void DwuklikW(const char* siatka, int wiersz, int kolumna) const
    {
        auto* widok = W<QTableView>(siatka);
        const QModelIndex komorka = widok->model()->index(wiersz, kolumna);
        // visualRect gives viewport coordinates, so the mouse events must go to the viewport and
        // not to the view itself.
        const QPoint srodek = widok->visualRect(komorka).center();
        // The single click has to come first: an item view treats a double click on a cell that
        // was not pressed before as a plain press and reports no double click.
        QTest::mouseClick(widok->viewport(), Qt::LeftButton, {}, srodek);
        QTest::mouseDClick(widok->viewport(), Qt::LeftButton, {}, srodek);
    }
    static void Wybierz(QComboBox* lista, const QString& tekst)
    {
        const int i = lista->findText(tekst);
        // findText gives -1 for a missing text. The ASSERT leaves only this helper, so the calling
        // test goes on after the failure.
        ASSERT_GE(i, 0) << tekst.toStdString();
        lista->setCurrentIndex(i);
        // QComboBox sends activated only for a choice made by the user, not for setCurrentIndex,
        // so the signal is sent by hand.
        emit lista->activated(i);
    }
    // The mapping beside the SQLite file: workstations in its first table.
    void MapowanieObokSQLite() const
    {
        TDB_CONF m;
        m.TabStanowiska = QString::fromUtf8("Stanowiska źródłowe");
        m.StanowiskoId = QStringLiteral("Id");
        // ZapiszDane_KonfADO takes no mapping and writes the shared one, so m is swapped in for
        // the call and the earlier mapping put back. Should the ASSERT leave early, TearDown still
        // restores the shared mapping.
        const TDB_CONF przed = DB_CONF();
        DB_CONF() = m;
        ASSERT_TRUE(ZapiszDane_KonfADO(FolderPath(QString::fromUtf8("zakład.dbConf"))));
        DB_CONF() = przed;
    }

    QString sqlite;
    TDB_CONF zachowana;
};

TEST_F(TabeleDB, OpeningEachDatabaseListsItsTablesAndNamesTheWindow)
{
    const struct {
        QString plik;
        QStringList tabele;
    } przypadki[] = {
        {sqlite, zorv::test::TabeleSQLiteTestowej()},
        {zorv::test::PlikAccess(QStringLiteral("testV1997.mdb")), {"Table1", "Table2", "Table3", "Table4"}},
        {zorv::test::PlikAccess(QStringLiteral("testUnicodeCompV2003.mdb")), {"Table"}},
        {zorv::test::PlikAccess(QStringLiteral("odbcLinkerTestV2007.accdb")), {"Lokal"}},
    };
    // The files are opened one after another in the same window, so each round also proves that
    // the lists of the previous database are replaced and not added to.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik.toStdString());
        Otworz1(p.plik);
        EXPECT_EQ(Pozycje(W<QComboBox>("ComboBox1")), p.tabele);
        EXPECT_EQ(Pozycje(W<QComboBox>("ComboBox2")), p.tabele);
        EXPECT_EQ(Dane_Wejsciowe()->Kontrolki.ComboBox1, p.tabele) << "the shared list";
        EXPECT_EQ(db->windowTitle(), p.plik);
        EXPECT_EQ(O_S->NazwaPlikuBazy, p.plik);
        // An ASSERT, because the next line dereferences the session.
        ASSERT_TRUE(Stan().TabeleDB.Baza);
        EXPECT_TRUE(Stan().TabeleDB.Baza->Otwarta());
    }
    EXPECT_TRUE(W<QPushButton>("Button1")->isEnabled()) << "\"3. Pobierz dane\" imports";
}

TEST_F(TabeleDB, TheMappingBesideTheDatabaseFillsTheGrids)
{
    MapowanieObokSQLite();
    Otworz1(sqlite);
    const QAbstractItemModel* tabele = W<QTableView>("StringGrid1")->model();
    const QAbstractItemModel* kolumny = W<QTableView>("StringGrid2")->model();
    // Row 0 of both grids is the heading, so the first mapping entry is in row 1, with its name in
    // column 0 and the chosen table or column in column 1.
    EXPECT_EQ(tabele->index(1, 0).data().toString(), QStringLiteral("Tab.Stanowiska"));
    EXPECT_EQ(tabele->index(1, 1).data().toString(), QString::fromUtf8("Stanowiska źródłowe"));
    EXPECT_EQ(kolumny->index(1, 0).data().toString(), QStringLiteral("StanowiskoId"));
    EXPECT_EQ(kolumny->index(1, 1).data().toString(), QStringLiteral("Id"));
    EXPECT_EQ(DB_CONF().TabStanowiska, QString::fromUtf8("Stanowiska źródłowe"));
}

TEST_F(TabeleDB, ACancelledOrFailedOpenLeavesNoDatabase)
{
    // A cancelled dialog must leave the window as it was, with no session and the title "Database:
    // None".
    dialogi->AnswerCancel();
    QTest::mouseClick(W<QPushButton>("Button2"), Qt::LeftButton);
    EXPECT_EQ(db->windowTitle(), QStringLiteral("Database: None"));
    EXPECT_FALSE(Stan().TabeleDB.Baza);
    const QString zly = FolderPath(QStringLiteral("zly.mdb"));
    QFile f(zly);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 5000 equal bytes under an Access extension: the file exists and can be read, but it is no
    // database, so the open fails after the file was chosen.
    f.write(QByteArray(5000, 'z'));
    f.close();
    dialogi->Clear();
    Otworz1(zly);
    // The refused file gives two texts, and the second names it. The size is asserted first
    // because the next line indexes the list.
    ASSERT_EQ(dialogi->Texts().size(), 2);
    EXPECT_TRUE(dialogi->Texts()[1].contains(zly));
    EXPECT_EQ(db->windowTitle(), QStringLiteral("Database: None"));
    EXPECT_FALSE(Stan().TabeleDB.Baza);
    EXPECT_TRUE(O_S->NazwaPlikuBazy.isEmpty());
    dialogi->Clear();
    // Without an open database the save button must give its message and write nothing, not even
    // beside the file just refused.
    QTest::mouseClick(W<QPushButton>("BitBtn_ZapisKonfADO"), Qt::LeftButton);
    EXPECT_EQ(dialogi->Texts(), QStringList{QString::fromUtf8("Nie połączono z bazą danych!")});
    EXPECT_FALSE(QFile::exists(FolderPath(QStringLiteral("zly.dbConf"))));
}

TEST_F(TabeleDB, ADoubleClickBeforeOpeningSaysThereIsNoDatabase)
{
    dialogi->Clear();
    // No list may be laid over the cell, as there are no table names to offer yet.
    DwuklikW("StringGrid1", 1, 1);
    EXPECT_EQ(dialogi->Texts(), QStringList{QString::fromUtf8("Nie połączono z bazą danych!")});
    EXPECT_FALSE(W<QComboBox>("ComboBox2")->isVisible());
}

TEST_F(TabeleDB, ATableNamePickedOverTheCellGoesIntoTheMapping)
{
    MapowanieObokSQLite();
    Otworz1(sqlite);
    DwuklikW("StringGrid1", 2, 1);
    auto* lista = W<QComboBox>("ComboBox2");
    ASSERT_TRUE(lista->isVisible());
    auto* widok = W<QTableView>("StringGrid1");
    // With the viewport as its parent the list shares the coordinates of visualRect, so its
    // position can be compared with the cell directly.
    EXPECT_EQ(lista->parentWidget(), widok->viewport());
    const QRect komorka = widok->visualRect(widok->model()->index(2, 1));
    EXPECT_EQ(lista->x(), komorka.x());
    EXPECT_EQ(lista->y(), komorka.y());
    EXPECT_EQ(lista->width(), komorka.width());
    EXPECT_EQ(lista->currentIndex(), -1) << "the cell was empty";
    // The table name holds a space and double quotes, and a later value an apostrophe, so reading
    // its columns and rows shows that such names survive the query.
    const QString zlecenia = QStringLiteral("Zlecenia \"pilne\"");
    Wybierz(lista, zlecenia);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(DB_CONF().TabProcesyT, zlecenia);
    EXPECT_EQ(DB_CONF().TabStanowiska, QString::fromUtf8("Stanowiska źródłowe")) << "the other rows kept";
    EXPECT_EQ(widok->model()->index(2, 1).data().toString(), zlecenia);
    // Picking the table also loads it: its columns become the choices of ComboBox3 and its records
    // appear in DBGrid1, where row 1 is the first record below the headings.
    EXPECT_EQ(Pozycje(W<QComboBox>("ComboBox3")),
              (QStringList{"Numer", QString::fromUtf8("Ilość sztuk"), "Kod \"wyrobu\""}));
    EXPECT_EQ(Stan().TabeleDB.DBGrid1.Rows(1), (QStringList{"Z1", "10", "A'1"}));
}

TEST_F(TabeleDB, AColumnNamePickedOverTheCellGoesIntoTheMapping)
{
    MapowanieObokSQLite();
    Otworz1(sqlite);
    // Makes the workstation table the current row, so that StringGrid2 and ComboBox3 hold its
    // columns before a column is picked.
    DwuklikW("StringGrid1", 1, 0);
    DwuklikW("StringGrid2", 2, 1);
    auto* lista = W<QComboBox>("ComboBox3");
    ASSERT_TRUE(lista->isVisible());
    EXPECT_EQ(Pozycje(lista), (QStringList{"Id", "Nazwa stanowiska", QString::fromUtf8("Wydajność")}));
    Wybierz(lista, QStringLiteral("Nazwa stanowiska"));
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(DB_CONF().StanowiskoNazwa, QStringLiteral("Nazwa stanowiska"));
    EXPECT_EQ(DB_CONF().StanowiskoId, QStringLiteral("Id"));
    // "& conf" writes the mapping beside the database.
    QTest::mouseClick(W<QPushButton>("BitBtn_ZapisKonfADO"), Qt::LeftButton);
    // Read into a separate object, so the check sees what is in the file and not what the shared
    // mapping still holds.
    TDB_CONF czytana;
    ASSERT_TRUE(CzytajKonfADO(FolderPath(QString::fromUtf8("zakład.dbConf")), czytana));
    EXPECT_EQ(czytana.StanowiskoNazwa, QStringLiteral("Nazwa stanowiska"));
    EXPECT_EQ(czytana.TabStanowiska, QString::fromUtf8("Stanowiska źródłowe"));
}

TEST_F(TabeleDB, SelectingATableRowShowsItsColumns)
{
    Otworz1(sqlite);
    auto* widok = W<QTableView>("StringGrid1");
    widok->setCurrentIndex(widok->model()->index(3, 1));
    const TStringGrid& kolumny = Stan().TabeleDB.StringGrid2;
    // mid(1) drops the heading row. Row 3 is the table entry whose mapping has these two columns.
    EXPECT_EQ(kolumny.Cols(0).mid(1), (QStringList{"ProcesPoprzednik", "ProcesNastepnik"}));
}

TEST_F(TabeleDB, TheConfButtonReadsTheFileChosen)
{
    Otworz1(sqlite);
    DB_CONF().TabOperacje = QStringLiteral("Operacje");
    const QString inny = FolderPath(QStringLiteral("inny.dbConf"));
    ASSERT_TRUE(ZapiszDane_KonfADO(inny));
    // Emptied after saving, so "Operacje" can come back only from the chosen file.
    DB_CONF() = TDB_CONF();
    TDialogAnswer odpowiedz;
    odpowiedz.Files = {inny};
    odpowiedz.FilterIndex = 9;
    dialogi->Answer(odpowiedz);
    QTest::mouseClick(W<QPushButton>("BitBtn_CzytKonfADO"), Qt::LeftButton);
    EXPECT_EQ(DB_CONF().TabOperacje, QStringLiteral("Operacje"));
    EXPECT_EQ(W<QTableView>("StringGrid1")->model()->index(4, 1).data().toString(), QStringLiteral("Operacje"));
}

TEST_F(TabeleDB, ChoosingATableShowsItsRowsWithFittedColumns)
{
    Otworz1(zorv::test::PlikAccess(QStringLiteral("testV1997.mdb")));
    Wybierz(W<QComboBox>("ComboBox1"), QStringLiteral("Table1"));
    const TStringGrid& g = Stan().TabeleDB.DBGrid1;
    // Three rows are the headings and two records. The sizes are asserted because the checks below
    // index into the grid.
    ASSERT_EQ(g.RowCount(), 3);
    ASSERT_EQ(g.ColCount(), 9);
    EXPECT_EQ(g.Rows(0), (QStringList{"A", "B", "C", "D", "E", "F", "G", "H", "I"}));
    EXPECT_EQ(g.Cells(1, 2), QStringLiteral("hijklmnop"));
    // The expected width is worked out again from the texts: the widest one in the column, heading
    // included, plus 8.
    for (int k = 0; k < g.ColCount(); ++k) {
        int32_t szerokosc = 0;
        for (int r = 0; r < g.RowCount(); ++r)
            szerokosc = std::max(szerokosc, GridTextWidth(g.Cells(k, r)));
        EXPECT_EQ(g.ColWidths(k), szerokosc + 8) << k;
    }
    // The view's model takes the row first, so this is record 2, column "G", the reverse of the
    // order in Cells.
    EXPECT_EQ(W<QTableView>("DBGrid1")->model()->index(2, 6).data().toString(), QStringLiteral("1974-09-21 00:00:00"));
}

TEST_F(TabeleDB, StopClosingTheWindowAndClosingTheProgramLetGoOfTheDatabase)
{
    // Three ways to end a session: stopping a computation, closing this window and closing the
    // main window. They run in this order because the last one closes the window the others depend
    // on.
    const std::function<void()> kroki[] = {
        [] {
            // Next is false only while the stop is handled and then set again, so the following
            // steps find the program running.
            O_S->Next = false;
            StopOknaPostepu();
            O_S->Next = true;
        },
        [this] {
            db->close();
            // A widget deleted on close goes only when its deferred delete is handled, so that
            // event is sent at once; otherwise FormaNr(12) could still return the old window.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        },
        [this] { okno->close(); },
    };
    int krok = 0;
    for (const auto& zamknij : kroki) {
        SCOPED_TRACE(krok++);
        // The window may have gone with the previous step, in which case it is opened again from
        // the main window's menu action.
        if (!FormaNr(12)) {
            Akcja("BazMSAccess1")->trigger();
            db = FormaNr(12);
        }
        Otworz1(sqlite);
        // The test's own share keeps the session object alive after the window has dropped its
        // share, so Otwarta() can still be asked.
        const std::shared_ptr<TSesjaBazy> baza = Stan().TabeleDB.Baza;
        ASSERT_TRUE(baza && baza->Otwarta());
        zamknij();
        EXPECT_FALSE(baza->Otwarta());
    }
}

TEST_F(TabeleDB, AfterStopTheNextReadOpensTheDatabaseAgain)
{
    Otworz1(sqlite);
    O_S->Next = false;
    StopOknaPostepu();
    O_S->Next = true;
    EXPECT_FALSE(Stan().TabeleDB.Baza);
    // ComboBox1 still lists the tables after the stop, and choosing one is enough to open the
    // database again without another file dialog.
    Wybierz(W<QComboBox>("ComboBox1"), QStringLiteral("Pusta"));
    ASSERT_TRUE(Stan().TabeleDB.Baza);
    EXPECT_TRUE(Stan().TabeleDB.Baza->Otwarta());
    EXPECT_EQ(Stan().TabeleDB.DBGrid1.Rows(0), (QStringList{"id", "opis"}));
}

} // namespace
