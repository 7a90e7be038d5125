/*
 * Draws the graph of a production order or a technological process as an image in a scrolling box,
 * with controls that write their choices straight into the shared TRysunekGrafu held by O_S.
 * Drawing has two stages: Narysuj clears and rebuilds the graph and lays it out, then RysujGraf
 * renders the graph at hand into obraz_, which the paint box shows. Changes of scale or window
 * size need just the second stage, while a new object or kind of graph needs both. O_S and its
 * wRysunekGrafu must exist before the window is created, since the constructor already reads and
 * writes the settings.
 */
#include "ui/tform_rysunek.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

#include "app/hakoknagrafu.h"
#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tzlecenieprod.h"
#include "platform/dialogservice.h"
#include "platform/gui/chartpictures.h"
#include "platform/resourcestrings.h"
#include "platform/textparsing.h"
#include "ui/grupaopcji.h"
#include "views/geometriarysunku.h"
#include "views/gui/rysowaniegrafu.h"
#include "views/nazwaschematu.h"
#include "views/rysunekgrafu.h"

namespace {


// Runs parallel to kPozycjeSkali: a combo index picks the factor here, so both tables must keep
// the same order and length. 0.0 stands for the fit-to-window entry.
const double kSkale[] = {0.0, 0.25, 0.5, 0.75, 1.0, 1.5, 2.0};
const char* const kPozycjeSkali[] = {"Dopasuj", "25 %", "50 %", "75 %", "100 %", "150 %", "200 %"};

// The spacing edits, the setting each writes and its value for a text that
// is not a number.
const struct {
    // Object name of the edit; PokazUstawienia finds the control again by it, so it must stay
    // unique in the window.
    const char* nazwa;
    const char* napis;
    int32_t TUstawieniaGrafu::*pole;
    int32_t zamiast;
} kOdstepy[] = {
    {"Edit_rozmiarWezla", "Rozmiar węzła", &TUstawieniaGrafu::rozmiarWezla, 36},
    {"Edit_dystWwPoziomie", "Odstęp w poziomie", &TUstawieniaGrafu::dystWwPoziomie, 80},
    {"Edit_dystWwPionie", "Odstęp w pionie", &TUstawieniaGrafu::dystWwPionie, 80},
    {"Edit_dXWezla", "dX węzła", &TUstawieniaGrafu::dXWezla, 10},
    {"Edit_dYWezla", "dY węzła", &TUstawieniaGrafu::dYWezla, 10},
    {"Edit_dXnapisuZlecenia", "dX napisu zlecenia", &TUstawieniaGrafu::dXnapisuZlec, 10},
    {"Edit_dYnapisuZlecenia", "dY napisu zlecenia", &TUstawieniaGrafu::dYnapisuZlec, 10},
    {"Edit_dXnapisuProc", "dX napisu procesu", &TUstawieniaGrafu::dXnapisuProc, 10},
    {"Edit_dYnapisuProc", "dY napisu procesu", &TUstawieniaGrafu::dYnapisuProc, 10},
    {"Edit_dXnapisuWez", "dX napisu węzła", &TUstawieniaGrafu::dXnapisuWez, 10},
    {"Edit_dYnapisuWez", "dY napisu węzła", &TUstawieniaGrafu::dYnapisuWez, 10},
};

// The display boxes and their flags; "Zlecenie" is not shown from its flag.
const struct {
    const char* nazwa;
    const char* napis;
    bool TUstawieniaGrafu::*pole;
    // False keeps PokazUstawienia from setting the box; toggling it still writes the flag.
    bool pokazywane;
} kOpcje[] = {
    {"CheckBox2", "Uchwyty", &TUstawieniaGrafu::RysowacUchwyt, true},
    {"CheckBox3", "B && W", &TUstawieniaGrafu::Rysowac_B_and_W, true},
    {"CheckBox4", "R", &TUstawieniaGrafu::RandomWysWezla, true},
    {"CheckBox8", "Czas operacji", &TUstawieniaGrafu::Rysowac_czas, true},
    {"CheckBox5", "Procesy", &TUstawieniaGrafu::RysowacProcesy, true},
    {"CheckBox12", "Zlecenie", &TUstawieniaGrafu::Rysowac_RamkeZlecenia, false},
    {"CheckBox6", "Węzły", &TUstawieniaGrafu::RysowacWezly, true},
    {"CheckBox7", "Krawędzie", &TUstawieniaGrafu::RysowacKrawedzie, true},
};

// The parts of a process caption, each redrawing while the window shows.
const struct {
    const char* nazwa;
    const char* napis;
    bool TUstawieniaGrafu::*pole;
} kNapisyProcesow[] = {
    {"CheckBox9", "Id", &TUstawieniaGrafu::NapisProcesuId},
    {"CheckBox10", "Symbol", &TUstawieniaGrafu::NapisProcesuSymbol},
    {"CheckBox11", "Nazwa", &TUstawieniaGrafu::NapisProcesuNazwa},
};

// Shows the picture at its own size, or the button colour without a
// drawing.
class TPoleRysunku : public QWidget {
public:
    // Takes the image by reference, so the window's obraz_ must outlive this widget, and a new
    // image assigned to it shows at the next repaint.
    TPoleRysunku(const QImage& obraz, std::function<bool()> jest, QWidget* rodzic)
        : QWidget(rodzic), obraz_(obraz), jest_(std::move(jest))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        // The image may still hold an earlier picture when no graph is built, so the condition is
        // asked at each paint instead of testing the image.
        if (jest_())
            p.drawImage(0, 0, obraz_);
    }

private:
    const QImage& obraz_;
    std::function<bool()> jest_;
};

// A drop-down list refilled each time it drops down.
class TListaRozwijana : public QComboBox {
public:
    TListaRozwijana(std::function<void()> wypelnij, QWidget* rodzic)
        : QComboBox(rodzic), wypelnij_(std::move(wypelnij))
    {
    }
    // Refills first, so that the base class sizes and opens the popup for the new items.
    void showPopup() override
    {
        wypelnij_();
        QComboBox::showPopup();
    }

private:
    std::function<void()> wypelnij_;
};

// A list whose lines are dragged onto other lines of the same list; the
// drop reports the line pressed and the line under the release.
class TListaPrzestawiania : public QListWidget {
public:
    TListaPrzestawiania(std::function<void(int, int)> upusc, QWidget* rodzic)
        : QListWidget(rodzic), upusc_(std::move(upusc))
    {
    }

protected:
    // Remembers where the press fell and on which line; a press beside the lines gives row -1,
    // which the release then ignores.
    void mousePressEvent(QMouseEvent* e) override
    {
        start_ = e->position().toPoint();
        wiersz_ = indexAt(start_).row();
        QListWidget::mousePressEvent(e);
    }
    // Reports a move only when a line was pressed, the mouse went at least the platform's drag
    // distance, and the release is over a line. A shorter movement stays an ordinary click.
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QListWidget::mouseReleaseEvent(e);
        const QPoint tu = e->position().toPoint();
        // The pressed line is taken and reset before the callback runs, so a second release
        // without a new press reports nothing.
        const int z = wiersz_;
        wiersz_ = -1;
        if (z < 0 || (tu - start_).manhattanLength() < QApplication::startDragDistance())
            return;
        // A release below the last line finds no item, gives -1 and moves nothing.
        const int na = indexAt(tu).row();
        if (na >= 0)
            upusc_(z, na);
    }

private:
    std::function<void(int, int)> upusc_;
    QPoint start_;
    // The line pressed, or -1 while none is.
    int wiersz_ = -1;
};

// The width in miejsce is a minimum: a longer caption widens the button. Code that places a
// neighbour should therefore read the button's geometry afterwards instead of the width it asked
// for.
QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const QString& napis, QRect miejsce)
{
    auto* b = new QPushButton(napis, rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    // Wide enough for its caption in either language.
    miejsce.setWidth(std::max(miejsce.width(), b->sizeHint().width()));
    b->setGeometry(miejsce);
    return b;
}

// Names and places a list the caller has created, on the common line of the top bar, and returns
// the same pointer so that creation and assignment fit one expression.
QComboBox* Lista(QComboBox* c, const char* nazwa, int x, int szerokosc, const QString& podpowiedz)
{
    c->setObjectName(QString::fromLatin1(nazwa));
    c->setGeometry(x, 7, szerokosc, 21);
    c->setToolTip(podpowiedz);
    return c;
}

} // namespace

// Turns a stored scale into an index of the scale list. Zero or less means fit, and a factor
// within half a percent of an entry matches it: 0.752 is 75.2 %, 0.2 from 75 %, so the result is
// 3. A factor that matches nothing, such as 0.6, falls back to 4, the 100 % entry.
int IndeksSkali(double SkalaWybrana)
{
    if (SkalaWybrana <= 0)
        return 0;
    for (int i = 1; i < static_cast<int>(std::size(kSkale)); ++i)
        if (std::fabs(kSkale[i] * 100 - SkalaWybrana * 100) <= 0.5)
            return i;
    return 4;
}

TForm_Rysunek::TForm_Rysunek(QWidget* parent) : QWidget(parent, Qt::Window)
{
    // The window frees itself on close, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Form_Rysunek"));
    setWindowTitle(ResStr("Graf (test)"));
    // Qt holds back the resize event of a hidden widget until it is shown, so resizeEvent does not
    // run here, before ScrollBox1, Label5 and the other controls it uses exist.
    resize(1200, 700);
    auto* uklad = new QVBoxLayout(this);
    UtworzPanelGorny(uklad);
    auto* srodek = new QHBoxLayout;
    uklad->addLayout(srodek, 1);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    // The paint box keeps the size RysujGraf gives it; stretched to the viewport, it would leave
    // the scroll bars nothing to scroll.
    ScrollBox1->setWidgetResizable(false);
    PaintBox1 = new TPoleRysunku(obraz_, [this] { return JestRysunek(); }, ScrollBox1);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->resize(1, 1);
    ScrollBox1->setWidget(PaintBox1);
    srodek->addWidget(ScrollBox1, 1);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedWidth(340);
    auto* panel = new QVBoxLayout(Panel1);
    panel->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QTabWidget(Panel1);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    panel->addWidget(PageControl1);
    srodek->addWidget(Panel1);

    // The settings are taller than a small screen: they scroll.
    auto* ustawienia = new QScrollArea;
    ustawienia->setObjectName(QStringLiteral("TabSheet_Graf_Ustawienia"));
    ustawienia->setWidgetResizable(true);
    ustawienia->setFrameShape(QFrame::NoFrame);
    ustawienia->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ustawienia->setWidget(UtworzStroneUstawien());
    PageControl1->addTab(ustawienia, ResStr("Ustawienia"));
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* opis = new QWidget;
    opis->setObjectName(QStringLiteral("TabSheet_Graf_Opis"));
    (new QVBoxLayout(opis))->addWidget(Memo1);
    PageControl1->addTab(opis, ResStr("Opis"));
    auto* przestawianie = new QWidget;
    przestawianie->setObjectName(QStringLiteral("TabSheet3"));
    ListBox1 = new TListaPrzestawiania([this](int z, int na) { PrzestawProces(z, na); }, przestawianie);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    (new QVBoxLayout(przestawianie))->addWidget(ListBox1);
    PageControl1->addTab(przestawianie, ResStr("Przestawianie"));
    // The list of processes is filled when its page opens; while the page stays open, Narysuj
    // refills it.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this, przestawianie](int) {
        if (PageControl1->currentWidget() == przestawianie)
            PokazGraf_wListBox();
    });
    PageControl1->setCurrentWidget(opis);

    // The process captions show Id, Symbol and Nazwa; nodes are labelled
    // by their Id until the planner chooses otherwise.
    for (const auto& n : kNapisyProcesow)
        R().*n.pole = true;
    // Matches the "Id" button that UtworzGrupy checks before its handler is connected, since that
    // check writes no setting.
    R().OznaczenieOperacji = 0;
    // Lets other code draw the selected object and bring this window up without knowing its class.
    // The lambda holds this, so the destructor has to clear the hook.
    UtworziNarysujGrafZleceniaHook = [this] {
        UtworziNarysujGrafZlecenia();
        show();
    };
}

TForm_Rysunek::~TForm_Rysunek()
{
    // Without this the hook would keep a pointer to a freed window and the next call would run
    // into it.
    UtworziNarysujGrafZleceniaHook = nullptr;
}

// Dereferences without a test, so it needs O_S and wRysunekGrafu to be set. JestRysunek is the
// check that copes with either of them missing.
TRysunekGrafu& TForm_Rysunek::R() const
{
    return *O_S->wRysunekGrafu;
}

// True when a graph has been built, whatever obraz_ holds; the pointers are tested from the
// outside in, so none is followed while null.
bool TForm_Rysunek::JestRysunek() const
{
    return O_S && O_S->wRysunekGrafu && O_S->wRysunekGrafu->wRysZlecenia;
}

// Builds the bar from left to right. From the save button on, each visible control starts where
// the previous one really ends, so the creation order matters and longer translated captions push
// the rest along.
void TForm_Rysunek::UtworzPanelGorny(QLayout* uklad)
{
    auto* Panel20 = new QWidget(this);
    Panel20->setObjectName(QStringLiteral("Panel20"));
    Panel20->setFixedHeight(36);
    uklad->addWidget(Panel20);
    auto* przerysuj = Przycisk(Panel20, "Button3", ResStr("Przerysuj"), {8, 5, 75, 25});
    przerysuj->setToolTip(ResStr("Rysuj zlecenie / proces zaznaczony w oknie głównym"));
    connect(przerysuj, &QPushButton::clicked, this, &TForm_Rysunek::UtworziNarysujGrafZlecenia);
    auto* panelUstawien = new QCheckBox(ResStr("Panel ustawień"), Panel20);
    panelUstawien->setObjectName(QStringLiteral("CheckBox1"));
    panelUstawien->setGeometry(92, 9, std::max(110, panelUstawien->sizeHint().width()), 17);
    panelUstawien->setChecked(true);
    connect(panelUstawien, &QCheckBox::toggled, this, [this](bool widoczny) {
        Panel1->setVisible(widoczny);
        update();
    });
    auto* zapisz = Przycisk(Panel20, "Button4", ResStr("Zapisz schemat"), {208, 5, 100, 25});
    connect(zapisz, &QPushButton::clicked, this, &TForm_Rysunek::ZapiszSchemat);
    auto* edit = new QLineEdit(Panel20);
    edit->setObjectName(QStringLiteral("Edit_SkalaPodgladu"));
    edit->hide();

    // QRect::right() is the last pixel inside, hence the + 1 before each gap: a save button at 208
    // that is 100 wide has right() 307, so the copy button starts at 312.
    const QRect z = zapisz->geometry();
    auto* kopiuj = Przycisk(Panel20, "Button_Kopiuj", ResStr("Kopiuj do schowka"),
                            {z.right() + 1 + 4, z.top(), 105, z.height()});
    kopiuj->setToolTip(ResStr("Schemat jako obraz do schowka (w wybranej skali - 200 % daje obraz o większej rozdzielczości)"));
    connect(kopiuj, &QPushButton::clicked, this, &TForm_Rysunek::KopiujDoSchowka);

    ComboBox_Skala = Lista(new QComboBox(Panel20), "ComboBox_Skala", kopiuj->geometry().right() + 1 + 8, 80,
                           ResStr("Skala podglądu (Dopasuj - cały rysunek w oknie)"));
    // Comparing pointers is enough here, because s is copied from the same array; only the first
    // entry is a word to translate, the others are percentages.
    for (const char* s : kPozycjeSkali)
        ComboBox_Skala->addItem(s == kPozycjeSkali[0] ? ResStr(s) : QString::fromUtf8(s));
    ComboBox_Skala->setCurrentIndex(IndeksSkali(R().SkalaWybrana));
    // activated comes from a user's choice, not from setCurrentIndex, so setting the list from
    // code does not redraw.
    connect(ComboBox_Skala, &QComboBox::activated, this, [this](int i) {
        if (i < 0 || i >= static_cast<int>(std::size(kSkale)))
            return;
        R().SkalaWybrana = kSkale[i];
        // A newly chosen scale may again be too large, and the user should be told once more.
        zaDuzy_ = false;
        RysujGraf();
    });

    ComboBox_RodzajGrafu = Lista(new QComboBox(Panel20), "ComboBox_RodzajGrafu",
                                 ComboBox_Skala->geometry().right() + 1 + 8, 250, QString());
    // The index is stored directly as RodzajGrafu: 0 draws an order and higher values a process,
    // so the entries cannot be reordered alone.
    ComboBox_RodzajGrafu->addItems({ResStr("Graf zlecenia (procesy zlecenia)"),
                                    ResStr("Graf procesu technologicznego (operacje)"),
                                    ResStr("Struktura technologii (x / liczba)")});
    ComboBox_RodzajGrafu->setCurrentIndex(R().RodzajGrafu);
    connect(ComboBox_RodzajGrafu, &QComboBox::activated, this, [this](int i) {
        R().RodzajGrafu = i;
        Narysuj();
    });

    ComboBox_Obiekt = Lista(new TListaRozwijana([this] { UstawListeObiektow(); }, Panel20), "ComboBox_Obiekt",
                            ComboBox_RodzajGrafu->geometry().right() + 1 + 8, 320,
                            ResStr("Zlecenie albo proces technologiczny do narysowania (Przerysuj - "
                                   "zaznaczony w oknie głównym)"));
    ComboBox_Obiekt->setMaxVisibleItems(30);
    // The index is a position in ListaZlecenP or ListaProcesowT, because UstawListeObiektow adds
    // every element in list order. The conditional picks which of the two settings receives it.
    connect(ComboBox_Obiekt, &QComboBox::activated, this, [this](int i) {
        (R().RodzajGrafu == 0 ? R().iZlecenia : R().iProcesuT) = i;
        Narysuj();
    });
    // The controls sit at fixed places: the bar is as wide as they need.
    Panel20->setMinimumWidth(ComboBox_Obiekt->geometry().right() + 9);
}

QWidget* TForm_Rysunek::UtworzStroneUstawien()
{
    auto* strona = new QWidget;
    strona->setObjectName(QStringLiteral("Panel_Graf_Ustawienia"));
    auto* uklad = new QVBoxLayout(strona);
    UtworzOdstepy(uklad);
    UtworzOpcjeWyswietlania(uklad);
    UtworzGrupy(uklad);
    Label5 = new QLabel(strona);
    Label5->setObjectName(QStringLiteral("Label5"));
    uklad->addWidget(Label5);
    uklad->addStretch();
    return strona;
}

void TForm_Rysunek::UtworzOdstepy(QLayout* uklad)
{
    auto* ramka = new QGroupBox(ResStr("Odstępy"), this);
    ramka->setObjectName(QStringLiteral("GroupBox_Odstepy"));
    auto* siatka = new QGridLayout(ramka);
    int i = 0;
    // The handlers keep a reference to the table entry; the table is static, so the reference
    // stays valid long after this loop.
    for (const auto& o : kOdstepy) {
        auto* e = new QLineEdit(ramka);
        e->setObjectName(QString::fromLatin1(o.nazwa));
        // One distance a row: the labels keep their whole text.
        siatka->addWidget(new QLabel(ResStr(o.napis), ramka), i, 0);
        siatka->addWidget(e, i, 1);
        // Each edit of the text writes the setting at once but draws nothing; the change shows
        // with a later drawing. Clearing the node size field, for instance, sets 36 until a number
        // is typed.
        connect(e, &QLineEdit::textChanged, this,
                [this, &o](const QString& tekst) { R().*o.pole = StrToIntDef(tekst, o.zamiast); });
        ++i;
    }
    uklad->addWidget(ramka);
}

QCheckBox* TForm_Rysunek::Pole(QWidget* rodzic, QLayout* uklad, const char* nazwa, const QString& napis)
{
    auto* c = new QCheckBox(napis, rodzic);
    c->setObjectName(QString::fromLatin1(nazwa));
    uklad->addWidget(c);
    return c;
}

// Three behaviours live here: the plain display boxes just store their flag, the critical path box
// renders the present graph again, and the caption boxes rebuild the graph through Narysuj.
void TForm_Rysunek::UtworzOpcjeWyswietlania(QLayout* uklad)
{
    auto* ramka = new QGroupBox(ResStr("Wyświetlanie"), this);
    ramka->setObjectName(QStringLiteral("GroupBox_Wyswietlanie"));
    auto* pola = new QVBoxLayout(ramka);
    for (const auto& o : kOpcje) {
        QCheckBox* c = Pole(ramka, pola, o.nazwa, ResStr(o.napis));
        connect(c, &QCheckBox::toggled, this, [this, &o](bool zaznaczone) { R().*o.pole = zaznaczone; });
    }
    CheckBox_SciezkaKrytyczna = Pole(ramka, pola, "CheckBox_SciezkaKrytyczna", ResStr("Ścieżka krytyczna"));
    CheckBox_SciezkaKrytyczna->setToolTip(
        ResStr("Graf zlecenia: procesy, operacje i krawędzie ścieżki krytycznej na czerwono"));
    // Set before the handler is connected, so the initial state is neither written back nor drawn.
    CheckBox_SciezkaKrytyczna->setChecked(R().ZaznaczSciezkeKrytyczna);
    connect(CheckBox_SciezkaKrytyczna, &QCheckBox::toggled, this, [this](bool zaznaczone) {
        R().ZaznaczSciezkeKrytyczna = zaznaczone;
        // While the window is hidden the setting alone is stored, as showEvent draws anyway.
        if (isVisible())
            RysujGraf();
    });
    uklad->addWidget(ramka);

    auto* napisy = new QGroupBox(ResStr("Oznaczenia procesów "), this);
    napisy->setObjectName(QStringLiteral("GroupBox_OznaczeniaProcesow"));
    auto* wiersz = new QHBoxLayout(napisy);
    for (const auto& n : kNapisyProcesow) {
        QCheckBox* c = Pole(napisy, wiersz, n.nazwa, ResStr(n.napis));
        // Checked without a handler yet; the constructor sets the matching flags to true itself.
        c->setChecked(true);
        connect(c, &QCheckBox::toggled, this, [this, &n](bool zaznaczone) {
            R().*n.pole = zaznaczone;
            if (isVisible())
                Narysuj();
        });
    }
    uklad->addWidget(napisy);
}

QButtonGroup* TForm_Rysunek::Grupa(QLayout* uklad, const char* nazwa, const QString& tytul,
                                   const QStringList& pozycje)
{
    QButtonGroup* grupa = UtworzGrupeOpcji(this, nazwa, tytul, pozycje);
    // The group's parent is the box that goes into the layout. The cast is unchecked, so
    // UtworzGrupeOpcji has to give the group a widget as its parent.
    uklad->addWidget(static_cast<QWidget*>(grupa->parent()));
    return grupa;
}

// Creates the radio groups and ties the button index to a setting. Both direction groups are
// created before the first gets its handler, because that handler relabels the buttons of the
// second.
void TForm_Rysunek::UtworzGrupy(QLayout* uklad)
{
    RadioGroup2 = Grupa(uklad, "RadioGroup2", ResStr(" Oznaczenie operacji "),
                        {QStringLiteral("Id"), ResStr("Kod"), ResStr("Nazwa")});
    RadioGroup2->button(0)->setChecked(true);
    PoWyborzeOpcji(RadioGroup2, this, [this](int i) { R().OznaczenieOperacji = i; });
    RadioGroup_GrafPoziomoPionowo = Grupa(uklad, "RadioGroup_GrafPoziomoPionowo", ResStr("Kierunek grafu "),
                                          {ResStr("Poziomy"), ResStr("Pionowy")});
    RadioGroup_GrafDoLewejPrawej = Grupa(uklad, "RadioGroup_GrafDoLewejPrawej",
                                         ResStr("Dosunięcie procesów"),
                                         {ResStr("Do lewej"), ResStr("Do prawej")});
    PoWyborzeOpcji(RadioGroup_GrafPoziomoPionowo, this, [this](int i) {
        // Button 0 means horizontal. In a vertical graph the same GrafDoLewej flag is captioned as
        // up or down, so only the texts change and not the stored value.
        R().GrafPoziomo = i == 0;
        RadioGroup_GrafDoLewejPrawej->button(0)->setText(i == 0 ? ResStr("Do lewej")
                                                                : ResStr("Do góry"));
        RadioGroup_GrafDoLewejPrawej->button(1)->setText(i == 0 ? ResStr("Do prawej")
                                                                : ResStr("Do dołu"));
    });
    PoWyborzeOpcji(RadioGroup_GrafDoLewejPrawej, this, [this](int i) { R().GrafDoLewej = i == 0; });
    RadioGroup1 = Grupa(uklad, "RadioGroup1", ResStr(" Pozycja procesu w poziomie"),
                        {QStringLiteral("L"), QStringLiteral("C"), QStringLiteral("R")});
    // The setting counts from 1 and the buttons from 0: L stores 1, C stores 2 and R stores 3.
    // PokazUstawienia subtracts the 1 again.
    PoWyborzeOpcji(RadioGroup1, this, [this](int i) { R().justowanieProcesowWPoziomie = i + 1; });
    RadioGroup3 = Grupa(uklad, "RadioGroup3", ResStr(" Pozycja procesu w pionie "),
                        {QStringLiteral("U"), QStringLiteral("C"), QStringLiteral("D")});
    RadioGroup3->button(1)->setChecked(true);
    PoWyborzeOpcji(RadioGroup3, this, [this](int i) { R().justowanieProcesowWPionie = i + 1; });
}

void TForm_Rysunek::OdnowRozmiar()
{
    Label5->setText(ResStr("rozmiar ") + QString::number(PaintBox1->width()) + QStringLiteral(" x ")
                    + QString::number(PaintBox1->height()));
}

// Copies the settings into the controls. Their handlers are connected by now and write the same
// values back, which changes nothing. The controls are looked up by name without a null test, so
// the names in the tables must match those given at creation.
void TForm_Rysunek::PokazUstawienia()
{
    TRysunekGrafu& r = R();
    for (const auto& o : kOdstepy)
        findChild<QLineEdit*>(QString::fromLatin1(o.nazwa))->setText(QString::number(r.*o.pole));
    for (const auto& o : kOpcje)
        if (o.pokazywane)
            findChild<QCheckBox*>(QString::fromLatin1(o.nazwa))->setChecked(r.*o.pole);
    // A stored value without a button of its own leaves the choice as it was.
    if (QAbstractButton* b = RadioGroup1->button(r.justowanieProcesowWPoziomie - 1))
        b->setChecked(true);
    RadioGroup_GrafPoziomoPionowo->button(r.GrafPoziomo ? 0 : 1)->setChecked(true);
    RadioGroup_GrafDoLewejPrawej->button(r.GrafDoLewej ? 0 : 1)->setChecked(true);
}

// Each show reloads the controls, returns to the settings page, takes the selection from the main
// window and draws. The settings come first so that the drawing and the controls agree.
void TForm_Rysunek::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    OdnowRozmiar();
    PokazUstawienia();
    PageControl1->setCurrentIndex(0);
    ComboBox_RodzajGrafu->setCurrentIndex(R().RodzajGrafu);
    UtworziNarysujGrafZlecenia();
}

void TForm_Rysunek::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    OdnowRozmiar();
    // The fit scale depends on the viewport, so the image is rendered again, but the graph itself
    // need not be rebuilt.
    RysujGraf();
}

void TForm_Rysunek::UtworziNarysujGrafZlecenia()
{
    WybierzZOknaGlownego();
    Narysuj();
}

// Takes the rows marked in the main window as list positions: grid row 1 is element 0, and row 0
// gives -1, no selection. Without an open main window the previous choice stays.
void TForm_Rysunek::WybierzZOknaGlownego()
{
    if (const TStanForm_k1* program = Okno<TStanForm_k1>()) {
        R().iZlecenia = program->SG_ZleceniaP.Row() - 1;
        R().iProcesuT = program->SG_ProcesyT.Row() - 1;
    }
}

// Rebuilds everything for the kind and object now in the settings, without looking at the main
// window. The graph must be laid out before RysujGraf renders it; when none could be built, the
// title asks for a choice instead.
void TForm_Rysunek::Narysuj()
{
    TRysunekGrafu& r = R();
    r.Clear();
    // Kinds 1 and 2 both pass true; only the order graph passes false.
    r.UtworzGraf(r.RodzajGrafu > 0);
    if (r.wRysZlecenia) {
        r.wRysZlecenia->UlozGraf(true);
        setWindowTitle(r.wRysZlecenia->Nazwa);
    } else {
        setWindowTitle(r.RodzajGrafu <= 0 ? ResStr("Graf - wybierz zlecenie z listy u góry okna")
                                          : ResStr("Graf - wybierz proces technologiczny z listy u góry okna"));
    }
    UstawListeObiektow();
    // A list left from the previous drawing would move the wrong boxes.
    if (PageControl1->currentIndex() == 2)
        PokazGraf_wListBox();
    // This is a new graph, so a failure to render it deserves its own message.
    zaDuzy_ = false;
    RysujGraf();
}

// Renders the graph already built and shows its description. On failure the earlier image and the
// size of the paint box stay, while the description has already been cleared.
void TForm_Rysunek::RysujGraf(bool proces)
{
    TRysunekGrafu& r = R();
    Memo1->clear();
    // SkalaWybrana is the user's choice, where 0 means fit; SkalaPodgladu is the factor worked out
    // from it, the graph and the visible area.
    r.SkalaPodgladu = SkalaPodgladuDoRysunku(r.SkalaWybrana, r.wRysZlecenia.get(), ScrollBox1->viewport()->size());
    QImage obraz = ObrazGrafu(r, r.SkalaPodgladu, proces);
    if (obraz.isNull()) {
        // Resizing calls this method again and again, so the message appears once and zaDuzy_
        // silences it until a rendering succeeds or a new scale or graph is chosen.
        if (!zaDuzy_)
            MessageDlg(ResStr("Rysunek w tej skali jest za duży, aby go utworzyć. Wybierz mniejszą skalę."),
                       TMsgDlgType::mtError, mbOK);
        zaDuzy_ = true;
        return;
    }
    zaDuzy_ = false;
    obraz_ = std::move(obraz);
    if (r.wRysZlecenia)
        Memo1->setPlainText(r.wRysZlecenia->Opis());
    // An empty image still gives the paint box one pixel each way.
    PaintBox1->resize(std::max(1, obraz_.width()), std::max(1, obraz_.height()));
    // A new image of the same size changes no geometry, so the repaint has to be asked for.
    PaintBox1->update();
}

// Lists the processes in the order of ListaRysProcesuT; PrzestawProces relies on a line number
// being the index in that vector.
void TForm_Rysunek::PokazGraf_wListBox()
{
    ListBox1->clear();
    if (!JestRysunek())
        return;
    for (const auto& rp : R().wRysZlecenia->ListaRysProcesuT)
        ListBox1->addItem(rp->Nazwa);
}

// Refills the object list for the present kind of graph and marks the stored choice. It runs after
// each rebuild and again whenever the list drops down, so the list follows changes in the
// programme. Without a programme it stays empty.
void TForm_Rysunek::UstawListeObiektow()
{
    const TRysunekGrafu& r = R();
    // Clearing and filling would otherwise send index changes to whoever listens to the list.
    const QSignalBlocker blokada(ComboBox_Obiekt);
    ComboBox_Obiekt->clear();
    const TProgramProdukcji* pp = ProgramProdukcji();
    if (pp && r.RodzajGrafu != 0) {
        for (const auto& p : pp->ListaProcesowT)
            ComboBox_Obiekt->addItem(p->Id + QStringLiteral(", ") + p->Symbol + QStringLiteral(", ") + p->Nazwa);
    } else if (pp) {
        for (const auto& z : pp->ListaZlecenP)
            ComboBox_Obiekt->addItem(z->Id + QStringLiteral(", ") + z->Nazwa);
    }
    // An index outside the list shows no selection: with five objects, a stored 7 becomes -1 here
    // while the setting itself keeps 7.
    const int i = r.RodzajGrafu != 0 ? r.iProcesuT : r.iZlecenia;
    ComboBox_Obiekt->setCurrentIndex(i >= 0 && i < ComboBox_Obiekt->count() ? i : -1);
}

// Moves line z to position na, both in the list and in the drawing, then lays out and renders
// again. With A, B, C, moving 0 to 2 gives B, C, A, and moving 2 to 0 gives C, A, B. Narysuj is
// not used, because it would clear the drawing that has just been reordered.
void TForm_Rysunek::PrzestawProces(int z, int na)
{
    if (ListBox1->count() < 2 || z < 0 || na < 0 || z >= ListBox1->count() || na >= ListBox1->count()
        || !JestRysunek())
        return;
    auto& procesy = R().wRysZlecenia->ListaRysProcesuT;
    // The list may be older than the drawing, so the indices are checked against the vector as
    // well.
    if (static_cast<std::size_t>(std::max(z, na)) >= procesy.size())
        return;
    // takeItem runs before insertItem, so na counts in the shortened list; the erase and insert
    // below follow the same rule and keep both orders equal.
    ListBox1->insertItem(na, ListBox1->takeItem(z));
    auto rp = std::move(procesy[static_cast<std::size_t>(z)]);
    procesy.erase(procesy.begin() + z);
    procesy.insert(procesy.begin() + na, std::move(rp));
    R().wRysZlecenia->UlozGraf(false);
    RysujGraf();
}

// Saves the image as last rendered, so the chosen scale decides its resolution. A cancelled dialog
// ends without a message.
void TForm_Rysunek::ZapiszSchemat()
{
    if (obraz_.isNull() || !JestRysunek()) {
        ShowMessage(ResStr("Błąd: Rysunek jest pusty!"));
        return;
    }
    TFileDialogRequest pytanie;
    pytanie.Title = QStringLiteral("Zapisz schemat grafu");
    pytanie.DefaultExt = QStringLiteral("png");
    pytanie.Filter = QStringLiteral("Obraz PNG (*.png)|*.png|Bitmapa Windows (*.bmp)|*.bmp");
    pytanie.FileName = ProponowanaNazwaSchematu(R().wRysZlecenia->Nazwa);
    const TFileDialogResult odpowiedz = Dialogs().SaveFile(pytanie);
    if (!odpowiedz.Accepted || odpowiedz.FileName().isEmpty())
        return;
    QString blad;
    // The filter chosen in the dialog decides the format, counted from 1: 2 is the bitmap entry
    // and any other value writes PNG.
    const bool zapisany = odpowiedz.FilterIndex == 2 ? SaveBitmapAsBmp(obraz_, odpowiedz.FileName(), &blad)
                                                     : SaveBitmapAsPng(obraz_, odpowiedz.FileName(), &blad);
    if (zapisany)
        ShowMessage(ResStr("Plik został zapisany pomyślnie!"));
    else
        MessageDlg(ResStr("Nie udało się zapisać pliku ") + odpowiedz.FileName() + QStringLiteral(": ") + blad,
                   TMsgDlgType::mtError, mbOK);
}

void TForm_Rysunek::KopiujDoSchowka()
{
    if (obraz_.isNull() || !JestRysunek()) {
        ShowMessage(ResStr("Błąd: Rysunek jest pusty!"));
        return;
    }
    // The clipboard gets its own value of the image, so later drawings do not alter what was
    // copied.
    QApplication::clipboard()->setImage(obraz_);
}

// The caller gets a hidden window; showing it triggers the first drawing.
QWidget* UtworzForm_Rysunek(QWidget* glowne)
{
    return new TForm_Rysunek(glowne);
}
