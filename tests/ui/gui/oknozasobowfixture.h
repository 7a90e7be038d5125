// The production-system window over the whole test model (OknaModeluTest),
// shown off screen, with scripted dialogs and helpers that act as the
// planner does: clicks on buttons and cells, typing into a cell, Enter.
#pragma once
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "app/stanformzasoby.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"
#include "platform/scripteddialogs.h"
#include "support/kontrolkiokna.h"
#include "support/oknamodelufixture.h"
#include "ui/tformzasoby.h"

namespace zorv::test {

// Puts the production-system window over the model the base fixture builds and lets a test act on
// it with Qt mouse and key events, then read back grid data or painted pixels. Widgets are looked
// up by object name under okno, so the helpers work only between SetUp and TearDown. The page,
// click and Enter helpers finish with processEvents, so queued work has run before the test checks
// anything.
class OknoZasobowTest : public OknaModeluTest {
protected:
    void SetUp() override
    {
        OknaModeluTest::SetUp();
        // The raw pointer is taken before the move, which empties d. The installed service then
        // owns the object, so dialogi must not be used once TearDown has put the previous service
        // back.
        auto d = std::make_unique<TScriptedDialogs>();
        dialogi = d.get();
        poprzednie = SetDialogService(std::move(d));
        NazwaKliknietegoSG().clear();
        okno = std::make_unique<TFormZasoby>(*SystemProdukcyjny());
        okno->resize(1400, 1000);
        okno->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The window goes first, while the model it holds by reference and the dialog service
        // still exist; the base fixture takes the model down last.
        okno.reset();
        GridTextWidthHook() = nullptr;
        SetDialogService(std::move(poprzednie));
        OknaModeluTest::TearDown();
    }

    static TSystemProdukcyjny& Sp() { return *SystemProdukcyjny(); }
    static TProgramProdukcji& Pp() { return *ProgramProdukcji(); }
    static TBazaKalendarzy& Baza() { return *BazaKalendarzy(); }
    static TStanFormZasoby& Stan() { return *Okno<TStanFormZasoby>(); }

    // Brings the page up (which fills the grids again, as the window does).
    void Strona(const char* nazwa) const
    {
        auto* karty = Kontrolka<QTabWidget>(okno.get(), "PageControl1");
        karty->setCurrentWidget(Kontrolka<QWidget>(okno.get(), nazwa));
        QApplication::processEvents();
    }
    TStringGridView* Widok(const char* nazwa) const { return Kontrolka<TStringGridView>(okno.get(), nazwa); }
    static TStringGrid& Siatka(TStringGridView* w) { return *w->GridModel()->Grid(); }
    void Kliknij(const char* przycisk) const
    {
        QTest::mouseClick(Kontrolka<QPushButton>(okno.get(), przycisk), Qt::LeftButton);
        QApplication::processEvents();
    }
    static QPoint Srodek(TStringGridView* w, int row, int col)
    {
        // The point is in viewport coordinates, which is why the clicks go to viewport() and not
        // to the view itself.
        return w->visualRect(w->GridModel()->index(row, col)).center();
    }
    static void KliknijKomorke(TStringGridView* w, int row, int col)
    {
        QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, Srodek(w, row, col));
        QApplication::processEvents();
    }
    static void DwuklikKomorki(TStringGridView* w, int row, int col)
    {
        // The plain click comes first, so the cell's own click handling has run before the double
        // click arrives.
        KliknijKomorke(w, row, col);
        QTest::mouseDClick(w->viewport(), Qt::LeftButton, {}, Srodek(w, row, col));
        QApplication::processEvents();
    }
    static void PrawyPrzycisk(TStringGridView* w, int row, int col)
    {
        QTest::mousePress(w->viewport(), Qt::RightButton, {}, Srodek(w, row, col));
        QTest::mouseRelease(w->viewport(), Qt::RightButton, {}, Srodek(w, row, col));
        QApplication::processEvents();
    }
    // A text typed into a cell and committed, not applied.
    static void Wpisz(TStringGridView* w, int row, int col, const QString& tekst)
    {
        w->setCurrentIndex(w->GridModel()->index(row, col));
        w->GridModel()->setData(w->GridModel()->index(row, col), tekst);
    }
    static void Enter(TStringGridView* w)
    {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w, &enter);
        QApplication::processEvents();
    }

    // The colour dialog's next answer.
    void OdpowiedzKolorem(TColor kolor) const
    {
        TDialogAnswer odpowiedz;
        odpowiedz.Colour = kolor;
        dialogi->Answer(odpowiedz);
    }
    // A pixel of a painted cell, inside the margin left of its text.
    static QRgb Piksel(TStringGridView* w, int row, int col)
    {
        // The viewport is grabbed, so visualRect coordinates match image pixels: a cell with left
        // 40 and bottom 59 is read at (41, 58). The cell must exist and be in view; an invalid
        // index gives an empty rectangle and a point outside the image.
        const QImage obraz = w->viewport()->grab().toImage();
        const QRect r = w->visualRect(w->GridModel()->index(row, col));
        return obraz.pixel(r.left() + 1, r.bottom() - 1);
    }

    TScriptedDialogs* dialogi = nullptr;
    std::unique_ptr<TDialogService> poprzednie;
    std::unique_ptr<TFormZasoby> okno;
};

} // namespace zorv::test
