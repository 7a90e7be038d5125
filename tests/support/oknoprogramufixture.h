// The programme window on a small programme, with the main window, its
// navigation tree and the window registry as the program has them: two
// workstations ("Tokarka", "Frezarka"); three processes in a diamond (P1
// needed by P2 and P3, P2 by P3; symbols S1 to S3, names "Korpus",
// "Pokrywa", "Zespół"), P3 with two operations; four orders of P3 named
// "Alfa", "Beta", "Gamma", "Delta" with the statuses p, b, n, p and four
// different colours. The window opens through the registry, as the
// navigation tree opens it. Window tests only (it needs the gui library).
#pragma once
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include "app/gui/oknaprogramu.h"
#include "app/gui/rejestrokien.h"
#include "app/gui/tform5.h"
#include "app/gui/tuistate.h"
#include "app/interfejs.h"
#include "app/obslugaT.h"
#include "app/otwarciestartowe.h"
#include "app/stanform_k1.h"
#include "model/toperacjatech.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/gui/tstringgridview.h"
#include "support/kontrolkiokna.h"
#include "support/modelbuilder.h"
#include "support/oknaprogramutestu.h"
#include "support/testenvironment.h"
#include "ui/tform_k1.h"
#include "views/sg_operacje.h"

namespace zorv::test {

class OknoProgramuTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        PrzygotujOknaProgramuTestu();
        m1 = System().DodajStanowisko(nullptr, nullptr);
        m1->Nazwa = QStringLiteral("Tokarka");
        m2 = System().DodajStanowisko(nullptr, nullptr);
        m2->Nazwa = QStringLiteral("Frezarka");
        const Diament d = ZbudujDiament(Program(), 1, m1);
        p1 = d.gora;
        p2 = d.srodek.front();
        p3 = d.dol;
        const char* const symbole[] = {"S1", "S2", "S3"};
        const char* const nazwy[] = {"Korpus", "Pokrywa", "Zespół"};
        TProcesTech* procesy[] = {p1, p2, p3};
        for (int i = 0; i < 3; ++i) {
            procesy[i]->Symbol = QString::fromLatin1(symbole[i]);
            procesy[i]->Nazwa = QString::fromUtf8(nazwy[i]);
        }
        op2 = p3->DodajOperacje(true);
        op2->Nazwa = QStringLiteral("Frezowanie");
        op2->DodajUsunWariant(m2, true)->t = 7;
        const char* const zlecen[] = {"Alfa", "Beta", "Gamma", "Delta"};
        const char statusy[] = {'p', 'b', 'n', 'p'};
        const TColor kolory[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};
        for (int i = 0; i < 4; ++i) {
            zlecenia[i] = Program().DodajZlecenieP(p3, nullptr, true);
            zlecenia[i]->Nazwa = QString::fromLatin1(zlecen[i]);
            zlecenia[i]->Status = QLatin1Char(statusy[i]);
            zlecenia[i]->KolorNaGancie = kolory[i];
        }
        glowne = OtworzGlowneZDrzewem();
    }
    void TearDown() override
    {
        O_S->UsunGUI();
        delete glowne;
        ZamknijOknaProgramuTestu();
        ModelTest::TearDown();
    }

    // The programme window, opened through the registry; nullptr when it
    // did not open.
    TForm_k1* Otworz()
    {
        UtworzFormeJesliNieMa(1, true);
        okno = qobject_cast<TForm_k1*>(FormaNr(1));
        QApplication::processEvents();
        return okno;
    }
    TStanForm_k1& Stan() const { return okno->Stan(); }
    TStringGridView* Widok(const char* nazwa) const { return Kontrolka<TStringGridView>(okno, nazwa); }
    QTabWidget* Zakladki(const char* nazwa) const { return Kontrolka<QTabWidget>(okno, nazwa); }
    // Turns the page control to the page and makes it the page the planner
    // works on.
    void PokazStrone(const char* pageControl, const char* strona) const
    {
        QTabWidget* pc = Zakladki(pageControl);
        QWidget* s = pc->findChild<QWidget*>(QString::fromLatin1(strona));
        ASSERT_NE(s, nullptr) << strona;
        pc->setCurrentWidget(s);
        UIState()->UpdateFrom(s);
    }
    // The programme window in front and active, so that focus moves as a
    // planner's clicks move it.
    void Aktywuj() const
    {
        okno->raise();
        okno->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno));
    }
    // The operation grids show the process at that index, as a click in
    // the process list shows it.
    void PokazProces(int32_t i) const
    {
        Stan().ListBox_ProcesyT.SetItemIndex(i);
        ProcesDoSG_A(Program(), i);
    }
    // The centre of cell (col, row) of the view, in viewport coordinates.
    static QPoint Srodek(const TStringGridView* widok, int col, int row)
    {
        return widok->visualRect(widok->model()->index(row, col)).center();
    }
    // Types into cell (col, row) as a planner does: a click on the cell,
    // the cell's editor cleared and typed into key by key, then Enter,
    // which ends the editing and applies the grid.
    static void Wpisz(TStringGridView* widok, int col, int row, const QString& tekst)
    {
        const QModelIndex komorka = widok->model()->index(row, col);
        widok->scrollTo(komorka);
        QTest::mouseClick(widok->viewport(), Qt::LeftButton, {}, Srodek(widok, col, row));
        widok->edit(komorka);
        auto* edytor = qobject_cast<QLineEdit*>(widok->indexWidget(komorka));
        ASSERT_NE(edytor, nullptr) << "cell " << col << "," << row << " is not editable";
        edytor->clear();
        QTest::keyClicks(edytor, tekst);
        QTest::keyClick(edytor, Qt::Key_Return);
        QApplication::processEvents();
    }

    TForm5* glowne = nullptr;
    TForm_k1* okno = nullptr;
    TStanowisko* m1 = nullptr;
    TStanowisko* m2 = nullptr;
    TProcesTech* p1 = nullptr;
    TProcesTech* p2 = nullptr;
    TProcesTech* p3 = nullptr;
    TOperacjaTech* op2 = nullptr;
    TZlecenieProd* zlecenia[4] = {};
};

} // namespace zorv::test
