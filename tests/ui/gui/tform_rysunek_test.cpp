// The graph window driven as a planner drives it: its controls, the scale,
// kind and object lists, the settings it writes, reordering by dragging,
// drawing the programme window's choice, and saving and copying the
// picture.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/gui/rejestrokien.h"
#include "app/hakoknagrafu.h"
#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "model/tprocestech.h"
#include "model/tzlecenieprod.h"
#include "platform/scripteddialogs.h"
#include "support/kontrolkiokna.h"
#include "support/modelbuilder.h"
#include "support/oknaprogramutestu.h"
#include "support/testenvironment.h"
#include "support/zleceniegrafu.h"
#include "ui/tform_rysunek.h"
#include "views/rysunekgrafu.h"

namespace zorv::test {
namespace {

// Compared whole with the text the scripted dialogs recorded, as is the success message below, so
// rewording either in the window breaks these tests.
const QString kPusty = QStringLiteral("Błąd: Rysunek jest pusty!");
const QString kZapisany = QStringLiteral("Plik został zapisany pomyślnie!");

// Each test gets a fresh model with one order of three processes and then makes its own window.
// The graph settings and the window are separate: a test writes a setting through R(), creates or
// clicks something, and reads the result from the controls, from R() or from the picture that
// Obraz() returns.
class FormRysunekTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        dialogi = &ScriptedDialogs();
        // The dialogs object is reached by reference and not made here, so answers and records
        // from an earlier test are dropped before this one starts.
        dialogi->Clear();
        z = UtworzZlecenieGrafu(Program(), System());
        // These values are set before a window exists, because the window takes its controls from
        // them when it is created or shown. A test that needs other values overwrites them before
        // it calls Utworz() or Otworz().
        R().RandomWysWezla = false;
        R().iZlecenia = 0;
        R().SkalaWybrana = 1;
    }
    void TearDown() override
    {
        // The window goes first, while the order and processes it draws still exist. If the test
        // has already deleted it, the QPointer gives null and the delete does nothing.
        delete okno.data();
        UsunOknaNajwyzsze();
        ModelTest::TearDown();
    }

    static TRysunekGrafu& R() { return *O_S->wRysunekGrafu; }
    // Creates the window without showing it, for tests of what construction alone sets up. It
    // overwrites okno, so an earlier window must be deleted first or TearDown can no longer reach
    // it.
    TForm_Rysunek* Utworz()
    {
        okno = new TForm_Rysunek;
        return okno;
    }
    // Showing the window also makes it draw with the settings of that moment, so a test can read
    // Obraz() straight after this call.
    TForm_Rysunek* Otworz()
    {
        Utworz()->show();
        return okno;
    }
    // The lookup runs anew on each call and searches the window okno holds now, so a test that
    // creates several windows in turn gets the controls of the latest one.
    template <class T>
    T* K(const char* nazwa) const
    {
        return Kontrolka<T>(okno, nazwa);
    }
    // Buttons are found by their id in the group, counted from 0. Some settings behind them count
    // from 1, so the id is not always the stored value.
    QAbstractButton* Pozycja(const char* grupa, int i) const { return K<QButtonGroup>(grupa)->button(i); }
    QStringList Pozycje(const char* lista) const
    {
        QStringList s;
        for (int i = 0; i < K<QComboBox>(lista)->count(); ++i)
            s << K<QComboBox>(lista)->itemText(i);
        return s;
    }
    QStringList Linie() const
    {
        QStringList s;
        for (int i = 0; i < K<QListWidget>("ListBox1")->count(); ++i)
            s << K<QListWidget>("ListBox1")->item(i)->text();
        return s;
    }
    // Names of the drawn processes in drawing order, to compare with the lines of Linie(). It
    // needs a drawing: wRysZlecenia is null when no order or process is chosen.
    QStringList Procesy() const
    {
        QStringList s;
        for (const auto& rp : R().wRysZlecenia->ListaRysProcesuT)
            s << rp->Nazwa;
        return s;
    }

    // The save dialog answered with the file and filter given.
    void Zapisz(const QString& plik, int filtr) const
    {
        // The answer has to be ready before the click that opens the dialog, since the whole save
        // runs inside that click. Filters count from 1: 1 writes PNG and 2 writes BMP.
        TDialogAnswer odpowiedz;
        odpowiedz.Files = {plik};
        odpowiedz.FilterIndex = filtr;
        dialogi->Answer(odpowiedz);
    }

    TScriptedDialogs* dialogi = nullptr;
    ZlecenieGrafu z;
    // Turns null by itself when the window is destroyed, which lets tests delete the window early
    // without upsetting TearDown.
    QPointer<TForm_Rysunek> okno;
};

TEST_F(FormRysunekTest, ControlsBuiltAtCreationCarryTheirNamesHintsAndPlaces)
{
    // Set before creation to see which of them reach the controls: the critical path box and the
    // kind list must follow their settings, while the order frame box stays unchecked although its
    // flag is true.
    R().ZaznaczSciezkeKrytyczna = false;
    R().Rysowac_RamkeZlecenia = true;
    R().RodzajGrafu = 2;
    Utworz();
    EXPECT_EQ(okno->windowTitle(), "Graf (test)");
    EXPECT_EQ(K<QTabWidget>("PageControl1")->currentWidget()->objectName(), "TabSheet_Graf_Opis")
        << "the description page until shown";
    // The window is not shown yet, so isVisible() would be false for every control. isHidden()
    // tells a control hidden on purpose from one that only waits for its parent.
    EXPECT_TRUE(K<QLineEdit>("Edit_SkalaPodgladu")->isHidden());
    EXPECT_EQ(K<QPushButton>("Button3")->toolTip(), "Rysuj zlecenie / proces zaznaczony w oknie głównym");

    const QRect zapisz = K<QPushButton>("Button4")->geometry();
    auto* kopiuj = K<QPushButton>("Button_Kopiuj");
    EXPECT_EQ(kopiuj->text(), "Kopiuj do schowka");
    EXPECT_EQ(kopiuj->toolTip(),
              "Schemat jako obraz do schowka (w wybranej skali - 200 % daje obraz o większej rozdzielczości)");
    // At least its designed width, wider where its caption needs it.
    const int szerokoscKopiuj = std::max(105, kopiuj->sizeHint().width());
    EXPECT_EQ(kopiuj->geometry(),
              QRect(zapisz.x() + zapisz.width() + 4, zapisz.y(), szerokoscKopiuj, zapisz.height()));

    // The lists run in a row from the right edge of the copy button, with gaps of 8. With that
    // button at x 200 and 105 wide, they would start at 313, 401 and 659.
    const int zaKopiuj = kopiuj->x() + szerokoscKopiuj + 8;
    const struct {
        const char* nazwa;
        int x;
        int szerokosc;
    } listy[] = {{"ComboBox_Skala", zaKopiuj, 80},
                 {"ComboBox_RodzajGrafu", zaKopiuj + 80 + 8, 250},
                 {"ComboBox_Obiekt", zaKopiuj + 80 + 8 + 250 + 8, 320}};
    for (const auto& l : listy) {
        SCOPED_TRACE(l.nazwa);
        EXPECT_EQ(K<QComboBox>(l.nazwa)->x(), l.x);
        EXPECT_EQ(K<QComboBox>(l.nazwa)->y(), 7);
        EXPECT_EQ(K<QComboBox>(l.nazwa)->width(), l.szerokosc);
    }
    EXPECT_EQ(Pozycje("ComboBox_Skala"),
              (QStringList{"Dopasuj", "25 %", "50 %", "75 %", "100 %", "150 %", "200 %"}));
    EXPECT_EQ(K<QComboBox>("ComboBox_Skala")->toolTip(), "Skala podglądu (Dopasuj - cały rysunek w oknie)");
    EXPECT_EQ(Pozycje("ComboBox_RodzajGrafu"),
              (QStringList{"Graf zlecenia (procesy zlecenia)", "Graf procesu technologicznego (operacje)",
                           "Struktura technologii (x / liczba)"}));
    EXPECT_EQ(K<QComboBox>("ComboBox_RodzajGrafu")->currentIndex(), 2);
    EXPECT_EQ(K<QComboBox>("ComboBox_Obiekt")->maxVisibleItems(), 30);
    EXPECT_EQ(K<QComboBox>("ComboBox_Obiekt")->toolTip(),
              "Zlecenie albo proces technologiczny do narysowania (Przerysuj - zaznaczony w oknie głównym)");

    auto* sciezka = K<QCheckBox>("CheckBox_SciezkaKrytyczna");
    EXPECT_EQ(sciezka->text(), "Ścieżka krytyczna");
    EXPECT_EQ(sciezka->toolTip(), "Graf zlecenia: procesy, operacje i krawędzie ścieżki krytycznej na czerwono");
    EXPECT_FALSE(sciezka->isChecked());
    EXPECT_TRUE(K<QCheckBox>("CheckBox9")->isChecked());
    EXPECT_TRUE(K<QCheckBox>("CheckBox10")->isChecked());
    EXPECT_TRUE(K<QCheckBox>("CheckBox11")->isChecked());
    EXPECT_TRUE(R().NapisProcesuNazwa);
    EXPECT_TRUE(Pozycja("RadioGroup2", 0)->isChecked()) << "operations labelled by Id";
    EXPECT_TRUE(Pozycja("RadioGroup3", 1)->isChecked()) << "centred vertically";

    // From here on the window must be visible, because the panel can only report itself visible
    // when its parents are. Showing also switches from the description page to the settings page.
    okno->show();
    K<QCheckBox>("CheckBox1")->click();
    EXPECT_FALSE(K<QWidget>("Panel1")->isVisible()) << "the settings panel hidden";
    K<QCheckBox>("CheckBox1")->click();
    EXPECT_TRUE(K<QWidget>("Panel1")->isVisible());
    EXPECT_FALSE(K<QCheckBox>("CheckBox12")->isChecked()) << "the order frame box is not set from its flag";
    EXPECT_EQ(K<QTabWidget>("PageControl1")->currentWidget()->objectName(), "TabSheet_Graf_Ustawienia");
    // The critical-path box sits below every other box of its group.
    for (QCheckBox* c : sciezka->parentWidget()->findChildren<QCheckBox*>()) {
        if (c != sciezka) {
            EXPECT_GT(sciezka->y(), c->y()) << c->objectName().toStdString();
        }
    }
}

TEST_F(FormRysunekTest, ScaleListShowsTheChosenScaleAndRedrawsAtTheOnePicked)
{
    // Zero and below mean fit to window. A small rounding difference still finds its entry, as
    // 1.498 does for 150 %, but there is no search for the nearest one: 0.3 lies close to 25 % and
    // yet shows 100 %.
    const struct {
        double skala;
        const char* pozycja;
    } przypadki[] = {{0, "Dopasuj"}, {-1, "Dopasuj"}, {0.5, "50 %"},   {1.498, "150 %"},
                     {2.004, "200 %"}, {1.2, "100 %"}, {0.3, "100 %"}, {0.25, "25 %"}};
    for (const auto& p : przypadki) {
        R().SkalaWybrana = p.skala;
        Utworz();
        EXPECT_EQ(K<QComboBox>("ComboBox_Skala")->currentText(), p.pozycja) << p.skala;
        // Frees this window before the next pass creates another, since okno can hold only one.
        delete okno.data();
    }

    R().SkalaWybrana = 1;
    Otworz();
    const QSize przy1 = okno->Obraz().size();
    // End picks the last entry, 200 %, and Home further down picks the first, Dopasuj, which is
    // stored as scale 0. Keys are used because they act on the list as a user does, while setting
    // the index in code would not count as a user's choice.
    QTest::keyClick(K<QComboBox>("ComboBox_Skala"), Qt::Key_End);
    EXPECT_DOUBLE_EQ(R().SkalaWybrana, 2.0);
    // The tolerance of one pixel leaves room for rounding when the drawing is scaled to whole
    // pixels.
    EXPECT_NEAR(okno->Obraz().width(), 2 * przy1.width(), 1);
    EXPECT_EQ(K<QWidget>("PaintBox1")->size(), okno->Obraz().size());
    QTest::keyClick(K<QComboBox>("ComboBox_Skala"), Qt::Key_Home);
    EXPECT_DOUBLE_EQ(R().SkalaWybrana, 0.0);
    EXPECT_LE(okno->Obraz().width(), K<QScrollArea>("ScrollBox1")->viewport()->width()) << "fits the window";
}

TEST_F(FormRysunekTest, KindAndObjectListsChooseWhatIsDrawn)
{
    Otworz();
    EXPECT_EQ(okno->windowTitle(), R().wRysZlecenia->Nazwa);
    // The description is built with CRLF line ends, but the text box hands its text back with
    // plain line feeds, so the two match only after the replacement.
    EXPECT_EQ(K<QPlainTextEdit>("Memo1")->toPlainText(), R().wRysZlecenia->Opis().replace("\r\n", "\n"));
    EXPECT_EQ(Pozycje("ComboBox_Obiekt"), QStringList{z.zlecenie->Id + ", Wozek"});
    EXPECT_EQ(K<QComboBox>("ComboBox_Obiekt")->currentIndex(), 0);

    QTest::keyClick(K<QComboBox>("ComboBox_RodzajGrafu"), Qt::Key_Down);
    EXPECT_EQ(R().RodzajGrafu, 1);
    // Changing the kind does not fall back to the first process: the drawing is dropped, the
    // object list has no current row (-1), and the caption asks for a choice.
    EXPECT_EQ(R().wRysZlecenia, nullptr) << "no process chosen yet";
    EXPECT_EQ(okno->windowTitle(), "Graf - wybierz proces technologiczny z listy u góry okna");
    EXPECT_TRUE(K<QPlainTextEdit>("Memo1")->toPlainText().isEmpty());
    const QStringList procesy{z.p1->Id + ", " + z.p1->Symbol + ", " + z.p1->Nazwa,
                              z.p2->Id + ", " + z.p2->Symbol + ", " + z.p2->Nazwa,
                              z.p3->Id + ", " + z.p3->Symbol + ", " + z.p3->Nazwa};
    EXPECT_EQ(Pozycje("ComboBox_Obiekt"), procesy);
    EXPECT_EQ(K<QComboBox>("ComboBox_Obiekt")->currentIndex(), -1);

    QTest::keyClick(K<QComboBox>("ComboBox_Obiekt"), Qt::Key_End);
    // The row in the list is also the index of the process, so the last of three rows gives 2.
    EXPECT_EQ(R().iProcesuT, 2);
    EXPECT_EQ(okno->windowTitle(), "Proces technologiczny: " + procesy[2]);
    // The chosen process carries over to the third kind, so no new choice is needed. That drawing
    // shows three processes although only one was picked.
    QTest::keyClick(K<QComboBox>("ComboBox_RodzajGrafu"), Qt::Key_Down);
    EXPECT_EQ(okno->windowTitle(), "Struktura technologii: " + procesy[2]);
    EXPECT_EQ(R().wRysZlecenia->ListaRysProcesuT.size(), 3u);

    // The list follows the programme each time it drops down.
    DodajProces(Program(), {1}, nullptr);
    K<QComboBox>("ComboBox_Obiekt")->showPopup();
    EXPECT_EQ(K<QComboBox>("ComboBox_Obiekt")->count(), 4);
    // Refilling the list must keep the row of the process being drawn; a plain clear and refill
    // would lose it.
    EXPECT_EQ(K<QComboBox>("ComboBox_Obiekt")->currentIndex(), 2);
    K<QComboBox>("ComboBox_Obiekt")->hidePopup();

    // Home returns to the first kind. The order index was never touched while processes were
    // shown, so the same order is drawn again.
    QTest::keyClick(K<QComboBox>("ComboBox_RodzajGrafu"), Qt::Key_Home);
    EXPECT_EQ(okno->windowTitle(), R().wRysZlecenia->Nazwa) << "back to the order";
}

TEST_F(FormRysunekTest, WithoutADrawingTheCaptionPromptsAndThePaintAreaIsGrey)
{
    // The model has a single order, at index 0, so 5 points at nothing and the window opens
    // without a drawing.
    R().iZlecenia = 5;
    Otworz();
    EXPECT_EQ(okno->windowTitle(), "Graf - wybierz zlecenie z listy u góry okna");
    EXPECT_EQ(K<QComboBox>("ComboBox_Obiekt")->currentIndex(), -1);
    auto* pole = K<QWidget>("PaintBox1");
    const QImage szare = pole->grab().toImage();
    EXPECT_EQ(szare.pixelColor(pole->width() / 2, pole->height() / 2), pole->palette().color(QPalette::Button));

    // Writing the index does not reach the window by itself; the button click is what makes it
    // read the index and draw.
    R().iZlecenia = 0;
    QTest::mouseClick(K<QPushButton>("Button3"), Qt::LeftButton);
    const QImage rysunek = pole->grab().toImage();
    EXPECT_EQ(rysunek.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(pole->size(), okno->Obraz().size());
}

TEST_F(FormRysunekTest, ShowingSetsTheControlsFromTheGraphSettings)
{
    R().GrafPoziomo = false;
    R().GrafDoLewej = true;
    // The stored alignment counts from 1 and the buttons from 0, so 3 shows as button 2, and a
    // click on button 0 further down stores 1.
    R().justowanieProcesowWPoziomie = 3;
    R().RysowacUchwyt = true;
    R().RysowacWezly = false;
    R().dystWwPionie = 55;
    Otworz();
    EXPECT_TRUE(Pozycja("RadioGroup_GrafPoziomoPionowo", 1)->isChecked());
    EXPECT_TRUE(Pozycja("RadioGroup_GrafDoLewejPrawej", 0)->isChecked());
    // One flag serves both directions of the graph. Only the captions change: up and down while
    // the graph is vertical, left and right once it is horizontal.
    EXPECT_EQ(Pozycja("RadioGroup_GrafDoLewejPrawej", 0)->text(), "Do góry");
    EXPECT_EQ(Pozycja("RadioGroup_GrafDoLewejPrawej", 1)->text(), "Do dołu");
    EXPECT_TRUE(Pozycja("RadioGroup1", 2)->isChecked());
    EXPECT_TRUE(K<QCheckBox>("CheckBox2")->isChecked());
    EXPECT_FALSE(K<QCheckBox>("CheckBox6")->isChecked());
    EXPECT_EQ(K<QLineEdit>("Edit_dystWwPionie")->text(), "55");
    EXPECT_EQ(K<QLineEdit>("Edit_rozmiarWezla")->text(), "36");

    Pozycja("RadioGroup_GrafPoziomoPionowo", 0)->click();
    EXPECT_TRUE(R().GrafPoziomo);
    EXPECT_EQ(Pozycja("RadioGroup_GrafDoLewejPrawej", 0)->text(), "Do lewej");
    EXPECT_EQ(Pozycja("RadioGroup_GrafDoLewejPrawej", 1)->text(), "Do prawej");
    Pozycja("RadioGroup_GrafDoLewejPrawej", 1)->click();
    EXPECT_FALSE(R().GrafDoLewej);
    Pozycja("RadioGroup1", 0)->click();
    EXPECT_EQ(R().justowanieProcesowWPoziomie, 1);
    Pozycja("RadioGroup3", 2)->click();
    EXPECT_EQ(R().justowanieProcesowWPionie, 3);
    // Unlike the two alignment groups, this one stores the button id as it is: button 2 gives 2.
    Pozycja("RadioGroup2", 2)->click();
    EXPECT_EQ(R().OznaczenieOperacji, 2);
}

TEST_F(FormRysunekTest, SpacingEditsFallBackWhenTheTextIsNotANumberAndDoNotRedraw)
{
    Otworz();
    // A QImage gets a new cache key when its pixels are replaced or changed, while a plain copy
    // shares the key. An equal key later on therefore shows that nothing was redrawn.
    const qint64 obraz = okno->Obraz().cacheKey();
    const struct {
        const char* edit;
        int32_t TUstawieniaGrafu::*pole;
        int32_t zamiast;
    } przypadki[] = {
        {"Edit_rozmiarWezla", &TUstawieniaGrafu::rozmiarWezla, 36},
        {"Edit_dystWwPoziomie", &TUstawieniaGrafu::dystWwPoziomie, 80},
        {"Edit_dystWwPionie", &TUstawieniaGrafu::dystWwPionie, 80},
        {"Edit_dXWezla", &TUstawieniaGrafu::dXWezla, 10},
        {"Edit_dYWezla", &TUstawieniaGrafu::dYWezla, 10},
        {"Edit_dXnapisuZlecenia", &TUstawieniaGrafu::dXnapisuZlec, 10},
        {"Edit_dYnapisuZlecenia", &TUstawieniaGrafu::dYnapisuZlec, 10},
        {"Edit_dXnapisuProc", &TUstawieniaGrafu::dXnapisuProc, 10},
        {"Edit_dYnapisuProc", &TUstawieniaGrafu::dYnapisuProc, 10},
        {"Edit_dXnapisuWez", &TUstawieniaGrafu::dXnapisuWez, 10},
        {"Edit_dYnapisuWez", &TUstawieniaGrafu::dYnapisuWez, 10},
    };
    // The edits write their setting as the text changes. Typing over the selection gives 47; the
    // added x makes the text "47x", which is not a number, so the setting goes to the fallback in
    // the table and does not stay at 47.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.edit);
        auto* e = K<QLineEdit>(p.edit);
        e->selectAll();
        QTest::keyClicks(e, "47");
        EXPECT_EQ(R().*p.pole, 47);
        QTest::keyClicks(e, "x");
        EXPECT_EQ(R().*p.pole, p.zamiast);
    }
    EXPECT_EQ(okno->Obraz().cacheKey(), obraz);
}

TEST_F(FormRysunekTest, DisplayBoxesSetTheirFlagsAndOnlyTheCriticalPathRedraws)
{
    Otworz();
    const qint64 obraz = okno->Obraz().cacheKey();
    const struct {
        const char* pole;
        bool TUstawieniaGrafu::*flaga;
    } przypadki[] = {
        {"CheckBox2", &TUstawieniaGrafu::RysowacUchwyt},  {"CheckBox3", &TUstawieniaGrafu::Rysowac_B_and_W},
        {"CheckBox4", &TUstawieniaGrafu::RandomWysWezla}, {"CheckBox8", &TUstawieniaGrafu::Rysowac_czas},
        {"CheckBox5", &TUstawieniaGrafu::RysowacProcesy}, {"CheckBox12", &TUstawieniaGrafu::Rysowac_RamkeZlecenia},
        {"CheckBox6", &TUstawieniaGrafu::RysowacWezly},   {"CheckBox7", &TUstawieniaGrafu::RysowacKrawedzie},
    };
    // Two clicks per box check both directions whatever the starting value, and leave each flag as
    // it was for the picture comparison after the loop.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.pole);
        const bool przed = R().*p.flaga;
        K<QCheckBox>(p.pole)->click();
        EXPECT_NE(R().*p.flaga, przed);
        K<QCheckBox>(p.pole)->click();
        EXPECT_EQ(R().*p.flaga, przed);
    }
    EXPECT_EQ(okno->Obraz().cacheKey(), obraz);

    // The critical path setting starts switched on here, so one click clears it.
    K<QCheckBox>("CheckBox_SciezkaKrytyczna")->click();
    EXPECT_FALSE(R().ZaznaczSciezkeKrytyczna);
    EXPECT_NE(okno->Obraz().cacheKey(), obraz);

    // The caption boxes build the drawing again.
    K<QCheckBox>("CheckBox10")->click();
    EXPECT_FALSE(R().NapisProcesuSymbol);
    EXPECT_FALSE(Procesy().join(' ').contains(z.p1->Symbol));
    K<QCheckBox>("CheckBox10")->click();
    EXPECT_TRUE(Procesy().join(' ').contains(z.p1->Symbol));
}

TEST_F(FormRysunekTest, SizeLabelReadsThePaintBoxSize)
{
    Otworz();
    // The resize has to be delivered before the label is read, hence the processEvents() call.
    okno->resize(okno->width() + 40, okno->height() + 30);
    QApplication::processEvents();
    const QWidget* pole = K<QWidget>("PaintBox1");
    EXPECT_EQ(K<QLabel>("Label5")->text(),
              QStringLiteral("rozmiar %1 x %2").arg(pole->width()).arg(pole->height()));
}

TEST_F(FormRysunekTest, DraggingALineMovesItsProcessAndLaysTheDrawingOutInThatOrder)
{
    Otworz();
    // The page with the list must be the current one, so that the rows are laid out and have real
    // positions for the mouse.
    K<QTabWidget>("PageControl1")->setCurrentIndex(2);
    QListWidget* lista = K<QListWidget>("ListBox1");
    const QStringList przed = Linie();
    ASSERT_EQ(przed, Procesy());
    ASSERT_EQ(przed.size(), 3);
    // A reference, so it shows the new order after the drag. The raw pointer to the first process
    // then proves that the same object was moved and not a new one built in its place.
    const auto& procesy = R().wRysZlecenia->ListaRysProcesuT;
    const TRysProcesuT* przesuwany = procesy[0].get();

    const QPoint z0 = lista->visualItemRect(lista->item(0)).center();
    const QPoint na2 = lista->visualItemRect(lista->item(2)).center();
    QTest::mousePress(lista->viewport(), Qt::LeftButton, {}, z0);
    QTest::mouseMove(lista->viewport(), na2);
    QTest::mouseRelease(lista->viewport(), Qt::LeftButton, {}, na2);

    // The dragged line takes the place of the one it is dropped on and the lines between move up:
    // A, B, C becomes B, C, A. Swapping the two would have given C, B, A.
    EXPECT_EQ(Linie(), (QStringList{przed[1], przed[2], przed[0]}));
    EXPECT_EQ(Procesy(), Linie());
    ASSERT_EQ(procesy[2].get(), przesuwany);
    // Its layer keeps the list order: the moved box now comes after the
    // other box of its layer on the cross axis.
    for (const auto& rp : procesy) {
        if (rp.get() != przesuwany && rp->px0 == przesuwany->px0) {
            EXPECT_GT(przesuwany->py0, rp->py1) << rp->Nazwa.toStdString();
        }
    }
    EXPECT_EQ(okno->Obraz().size(), K<QWidget>("PaintBox1")->size());
}

TEST_F(FormRysunekTest, TheProgrammeWindowsChoiceIsDrawnWhileTheWindowExists)
{
    TZlecenieProd* drugie = Program().DodajZlecenieP(z.p2, nullptr, true);
    drugie->Nazwa = QStringLiteral("Rama");
    TStanForm_k1& program = OtworzOkno<TStanForm_k1>();
    // Row 0 of the grids is the header, so order index 1 sits in row 2 and process index 2 in row
    // 3. The row counts are raised first so that those rows exist.
    program.SG_ZleceniaP.SetRowCount(3);
    program.SG_ProcesyT.SetRowCount(4);
    Utworz();
    // Creating the window is enough to install the hook. The window is still hidden at this point,
    // and calling the hook is what shows it.
    ASSERT_TRUE(UtworziNarysujGrafZleceniaHook);
    program.SG_ZleceniaP.SetRow(2);
    program.SG_ProcesyT.SetRow(3);
    UtworziNarysujGrafZleceniaHook();
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(R().iZlecenia, 1);
    EXPECT_EQ(R().iProcesuT, 2);
    EXPECT_EQ(okno->windowTitle(), "Graf zlecenia: " + drugie->Id + ", Rama");

    delete okno.data();
    EXPECT_FALSE(UtworziNarysujGrafZleceniaHook) << "no window, no drawing";
    ZamknijOkno<TStanForm_k1>();
}

TEST_F(FormRysunekTest, TheProgramOpensItAsWindowFourteen)
{
    ZarejestrujOknaProgramu();
    EXPECT_TRUE(UtworzFormeJesliNieMa(14, true));
    // This window comes from the register of windows and is not held in okno, so K() cannot search
    // it and the test has to close it itself.
    QWidget* w = FormaNr(14);
    ASSERT_NE(qobject_cast<TForm_Rysunek*>(w), nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), R().wRysZlecenia->Nazwa) << "drawn as it shows";
    EXPECT_FALSE(UtworzFormeJesliNieMa(14, true)) << "one window at a time";
    w->close();
    QApplication::processEvents();
    // Closing only schedules the deletion. processEvents() does not carry out deferred deletes
    // when called outside a running event loop, so they are sent explicitly before the register is
    // asked again.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FormaNr(14), nullptr) << "closing frees it";
    EXPECT_FALSE(UtworziNarysujGrafZleceniaHook);
    ZamknijOknaProgramuTestu();
}

TEST_F(FormRysunekTest, PictureIsSavedAsPngOrBmpUnderTheProposedName)
{
    Otworz();
    QTemporaryDir katalog;
    const struct {
        int filtr;
        const char* plik;
        QByteArray format;
    } przypadki[] = {{1, "graf.png", "png"}, {2, "graf.bmp", "bmp"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik);
        dialogi->Clear();
        const QString sciezka = QDir(katalog.path()).filePath(QString::fromLatin1(p.plik));
        Zapisz(sciezka, p.filtr);
        QTest::mouseClick(K<QPushButton>("Button4"), Qt::LeftButton);
        // One record for the save dialog and one for the message after it.
        ASSERT_EQ(dialogi->Records().size(), 2);
        EXPECT_EQ(dialogi->Records()[0].Kind, TDialogKind::SaveFile);
        EXPECT_EQ(dialogi->Records()[0].Caption, "Zapisz schemat grafu");
        // The proposed file name leaves out the colon and the comma that stand in the window
        // caption.
        EXPECT_EQ(dialogi->Records()[0].Text, "Graf zlecenia " + z.zlecenie->Id + " Wozek");
        EXPECT_EQ(dialogi->Records()[1].Text, kZapisany);
        QImageReader czytnik(sciezka);
        EXPECT_EQ(czytnik.format(), p.format);
        EXPECT_EQ(czytnik.read().size(), okno->Obraz().size());
    }
}

TEST_F(FormRysunekTest, AFailedSaveIsReportedAsAnError)
{
    Otworz();
    QTemporaryDir katalog;
    // The folder "brak" is never created inside the temporary one, so the dialog accepts the path
    // but the write fails.
    const QString sciezka = QDir(katalog.path()).filePath(QStringLiteral("brak/graf.png"));
    Zapisz(sciezka, 1);
    QTest::mouseClick(K<QPushButton>("Button4"), Qt::LeftButton);
    ASSERT_EQ(dialogi->Records().size(), 2);
    EXPECT_EQ(dialogi->Records()[1].Type, TMsgDlgType::mtError);
    EXPECT_TRUE(dialogi->Records()[1].Text.contains(sciezka));
    EXPECT_NE(dialogi->Records()[1].Text, kZapisany);
    EXPECT_FALSE(QFile::exists(sciezka));

    dialogi->Clear();
    dialogi->AnswerCancel();
    QTest::mouseClick(K<QPushButton>("Button4"), Qt::LeftButton);
    EXPECT_EQ(dialogi->Records().size(), 1) << "cancelled: nothing more said";
}

TEST_F(FormRysunekTest, CopyPutsThePictureOnTheClipboardAndAnEmptyPictureIsRefused)
{
    Otworz();
    QApplication::clipboard()->clear();
    QTest::mouseClick(K<QPushButton>("Button_Kopiuj"), Qt::LeftButton);
    const QImage schowek = QApplication::clipboard()->image();
    EXPECT_EQ(schowek.size(), okno->Obraz().size());
    // QImage comparison also looks at the pixel format, and the clipboard may return another one,
    // so both sides are converted first.
    EXPECT_EQ(schowek.convertToFormat(QImage::Format_RGB32), okno->Obraz().convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(dialogi->Records().isEmpty());

    // No order has index 7, so the redraw leaves the window with an empty picture. Copy and save
    // then each refuse with the same message, which gives two texts.
    R().iZlecenia = 7;
    QTest::mouseClick(K<QPushButton>("Button3"), Qt::LeftButton);
    QTest::mouseClick(K<QPushButton>("Button_Kopiuj"), Qt::LeftButton);
    QTest::mouseClick(K<QPushButton>("Button4"), Qt::LeftButton);
    EXPECT_EQ(dialogi->Texts(), (QStringList{kPusty, kPusty})) << "no save dialog without a drawing";
}

TEST_F(FormRysunekTest, APictureTooLargeForTheScaleIsReportedOnceAndThePreviousOneStays)
{
    // Wide gaps both ways: a picture of tens of megabytes at 50 %, of more
    // than half a gigabyte at 200 %.
    R().dystWwPoziomie = 3000;
    R().dystWwPionie = 3000;
    R().SkalaWybrana = 0.5;
    Otworz();
    const QImage przed = okno->Obraz();
    ASSERT_TRUE(dialogi->Records().isEmpty());
    // Checks that the test really asks for too much. From 50 % to 200 % each side grows four
    // times, so there are 16 times the pixels at 4 bytes each; passing 512 MiB takes more than
    // 8,388,608 pixels at 50 %. The 64-bit start keeps the product from overflowing.
    ASSERT_GT(int64_t{przed.width()} * przed.height() * 16 * 4, int64_t{1} << 29);
    QTest::keyClick(K<QComboBox>("ComboBox_Skala"), Qt::Key_End);
    // The picked scale is kept even though it could not be drawn, so the setting and the picture
    // on screen differ until another scale is chosen.
    EXPECT_DOUBLE_EQ(R().SkalaWybrana, 2.0);
    ASSERT_EQ(dialogi->Records().size(), 1) << dialogi->Texts().join(" / ").toStdString();
    EXPECT_EQ(dialogi->Records()[0].Type, TMsgDlgType::mtError);
    EXPECT_EQ(okno->Obraz().cacheKey(), przed.cacheKey());
    EXPECT_EQ(K<QWidget>("PaintBox1")->size(), przed.size());
    // A resize could try the failed scale again, so the count of messages must still be one
    // afterwards.
    okno->resize(okno->width() + 10, okno->height());
    QApplication::processEvents();
    EXPECT_EQ(dialogi->Records().size(), 1) << "not again on every resize: " << dialogi->Texts().join(" / ").toStdString();
    QTest::keyClick(K<QComboBox>("ComboBox_Skala"), Qt::Key_Home);
    EXPECT_NE(okno->Obraz().cacheKey(), przed.cacheKey()) << "a scale that fits draws again";
}

} // namespace
} // namespace zorv::test
