/*
 * Builds the orders page, where two grids show the program's order list and the process instances
 * of the current order, and the buttons, menus and mouse change that list. Commands change the
 * program's data first and then refill the grids from it through ZleceniaDoSG. Grid row 0 is the
 * header, so order i stands in row i + 1 and the code keeps converting between the two.
 * Double-clicks pass through the event filter, which either sorts, opens the colour dialog or lays
 * a combo box over the cell; PokazListe remembers that cell for WyborZListy, which writes the
 * choice into the order.
 */
#include "ui/tform_k1zlecenia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "app/hakoknagrafu.h"
#include "app/interfejs.h"
#include "app/poleceniazlecen.h"
#include "app/stanform_k1.h"
#include "model/gui/menutonacji.h"
#include "model/tprogramprodukcji.h"
#include "model/tzlecenieprod.h"
#include "platform/dialogservice.h"
#include "platform/gui/malowaniekomorek.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"
#include "platform/resourcestrings.h"
#include "platform/textparsing.h"
#include "ui/tform_k1.h"
#include "views/kolumnyzlecen.h"
#include "views/sg_zlecenia.h"

namespace {

// Passed to AktualizacjaDanychZeSG as the key when the grid applies its edits, since that handler
// has no key press of its own to hand on.
constexpr uint16_t kEnter = 13;
// The event filter, the double-click dispatch and the painting all test this column, so it has to
// follow the grid's column layout.
constexpr int32_t kKolumnaKoloru = 17;
// The instances grid edits only from this column on.
constexpr int32_t kPierwszaEdytowanaPodprocesu = 5;

// The columns whose double-click opens the in-cell list.
bool KolumnaListy(int32_t col)
{
    // Keep this set in step with the switches in PokazListe and WyborZListy. A column added here
    // alone would land in the default case of PokazListe and offer the flow kinds.
    return col == 2 || col == 3 || col == 4 || col == 5 || col == 8;
}

// The program is fetched when the item is triggered, not when the menu is built, so the action
// works on the one the window holds at that moment. The window is captured by reference and must
// outlive the menu. The grid is refilled after each action, even one whose input box was
// cancelled.
template <class F>
QAction* Polecenie(QMenu* menu, const QString& tytul, TForm_k1& okno, F dzialanie)
{
    QAction* a = menu->addAction(tytul);
    QObject::connect(a, &QAction::triggered, menu, [&okno, dzialanie] {
        dzialanie(okno.Program());
        ZleceniaDoSG(okno.Program());
    });
    return a;
}

// The popup owns the submenu, so the returned pointer is valid only as long as that menu lives.
QMenu* Podmenu(QMenu& popup, const char* nazwa, const char* tytul)
{
    QMenu* m = popup.addMenu(ResStr(tytul));
    m->setObjectName(QString::fromLatin1(nazwa));
    return m;
}

// Touches the goEditing bit alone; the grid's other options stay as they were.
void SetEditing(TStringGrid& sg, bool edycja)
{
    sg.SetOptions(edycja ? (sg.Options() | goEditing) : (sg.Options() & ~TGridOptions(goEditing)));
}

// Returns the pointer with its concrete type, so that a widget can be created, named and stored in
// one expression.
template <class T>
T* Nazwany(T* w, const char* nazwa)
{
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

} // namespace

// The array holds the submenus in the order they are added: strategy, flow, due dates, statuses,
// criteria group. A caller that picks one by index depends on this order.
std::array<QMenu*, 5> DodajPodmenuZlecen(QMenu& popup, TForm_k1& okno)
{
    std::array<QMenu*, 5> m{};
    m[0] = Podmenu(popup, "ZmianaStrategii1", "Zmiana strategii");
    // The same word serves as the caption's ending and as the value given to the orders, so
    // "Forward" makes the item "Wszystkie Forward" and sets exactly "Forward".
    for (const char* strategia : {"Forward", "Backward"})
        Polecenie(m[0], ResStr("Wszystkie ") + QString::fromLatin1(strategia), okno,
                  [s = QString::fromLatin1(strategia)](TProgramProdukcji& pp) { ZmienStrategieZlecen(pp, s); });
    m[1] = Podmenu(popup, "ZmianaPrzeplywu1", "Zmiana przepływu");
    const char* const przeplywy[] = {"Szeregowy", "Niezależny", "Szereg.-Niezal"};
    // Flow kinds count from 1 and the captions from 0: kind 3 takes przeplywy[2],
    // "Szereg.-Niezal". WyborZListy numbers the kinds from 1 as well.
    for (uint16_t rodzaj = 1; rodzaj <= 3; ++rodzaj)
        Polecenie(m[1], ResStr(przeplywy[rodzaj - 1]), okno,
                  [rodzaj](TProgramProdukcji& pp) { ZmienPrzeplywZlecen(pp, rodzaj); });
    m[2] = Podmenu(popup, "ZmianaTerminowDyrektywnych1", "Zmiana terminów dyrektywnych");
    Polecenie(m[2], ResStr("Wszystkich zleceń"), okno, [](TProgramProdukcji& pp) {
        QString odpowiedz;
        // The date goes on as the text that was typed; nothing is checked or converted here.
        if (Dialogs().InputQuery(ResStr("Ustalanie nowego terminu dyrektywnego dla wszystkich zleceń:"),
                                 ResStr("Nowy termin:"), odpowiedz))
            ZmienTerminyZlecen(pp, odpowiedz);
    });
    m[3] = Podmenu(popup, "ZmianaStatusowZlecen1", "Zmiana statusów zleceń");
    for (const char* zmiana : {"p->n", "b->n", "n->p", "n->b"})
        Polecenie(m[3], QString::fromLatin1(zmiana), okno, [zmiana](TProgramProdukcji& pp) {
            // Characters 0 and 3 of the caption are the old and the new status: "p->n" gives 'p'
            // and 'n'. The captured pointer stays valid because it points at a string literal. A
            // caption of another shape would break the indexing.
            ZmienStatusyZlecen(pp, QLatin1Char(zmiana[0]), QLatin1Char(zmiana[3]));
        });
    m[4] = Podmenu(popup, "ZmianaGrupyKryteriowOceny1", "Zmiana Grupy Kryteriów Oceny");
    for (int32_t grupa : {0, 1})
        Polecenie(m[4], ResStr("Wszystkie do grupy ") + QString::number(grupa), okno,
                  [grupa](TProgramProdukcji& pp) { ZmienGrupeKryteriowZlecen(pp, grupa); });
    // A cancelled box changes nothing.
    Polecenie(m[4], ResStr("Wszystkie do grupy ..."), okno, [](TProgramProdukcji& pp) {
        // The prefilled 1 is also the fallback for text that is no number: " 4 " gives group 4,
        // "abc" gives group 1.
        QString odpowiedz = QStringLiteral("1");
        if (Dialogs().InputQuery(ResStr("Zmiana Grup Kryteriow Oceny wszystkim zleceniom"),
                                 ResStr("Podaj numer grupy:"), odpowiedz))
            ZmienGrupeKryteriowZlecen(pp, StrToIntDef(odpowiedz.trimmed(), 1));
    });
    return m;
}

TStronaZlecen::TStronaZlecen(TForm_k1& okno, QWidget* rodzic) : QWidget(rodzic), okno_(okno)
{
    setObjectName(QStringLiteral("TabSheet_Orders"));
    auto* uklad = new QVBoxLayout(this);
    // The bar comes before panelPodprocesow_ is set. Its checkbox reads that member only when
    // clicked, so this order works as long as nothing in the bar uses the panel while being built.
    uklad->addWidget(UtworzPasekPrzyciskow());
    auto* splitter = Nazwany(new QSplitter(Qt::Vertical, this), "Splitter_Zlecenia");
    uklad->addWidget(splitter, 1);
    SG_ZleceniaP = okno_.DodajSiatke(splitter, Stan().SG_ZleceniaP, TRodzajSiatki_k1::Wlasna);
    panelPodprocesow_ = UtworzPanelPodprocesow();
    // The splitter becomes the panel's parent here, although the panel was created as a child of
    // the page.
    splitter->addWidget(panelPodprocesow_);

    SG_ZleceniaP->OnZastosuj = [this] {
        if (const auto sg = SG_ZleceniaP->GridModel()->Grid())
            AktualizacjaDanychZeSG(*sg, kEnter, false, false);
    };
    // An item view receives its mouse events on the viewport, so the filter belongs there and not
    // on the view. Without tracking, moves would arrive only while a button is held and the header
    // hints would not follow the pointer.
    SG_ZleceniaP->viewport()->installEventFilter(this);
    SG_ZleceniaP->viewport()->setMouseTracking(true);
    connect(SG_ZleceniaP, &QAbstractItemView::clicked, this, &TStronaZlecen::Klikniecie);
    // The combo box belongs to one cell, so it is hidden as soon as another cell becomes current.
    connect(SG_ZleceniaP->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        SetEditing(Stan().SG_ZleceniaP, true);
        ComboBox_ProcesZlecenia->hide();
    });

    // As a child of the viewport the box can take the rectangle from visualRect unchanged. The
    // selection handler above uses this pointer without a test, so the current cell must not
    // change before the box exists.
    ComboBox_ProcesZlecenia = Nazwany(new QComboBox(SG_ZleceniaP->viewport()), "ComboBox_ProcesZlecenia");
    ComboBox_ProcesZlecenia->hide();
    // The activated signal comes only from the user's choice, so the setCurrentIndex in PokazListe
    // does not write anything into an order.
    connect(ComboBox_ProcesZlecenia, &QComboBox::activated, this, &TStronaZlecen::WyborZListy);
    UstawMalowanie();
}

QWidget* TStronaZlecen::UtworzPasekPrzyciskow()
{
    auto* pasek = Nazwany(new QWidget(this), "Panel_Zlecenia");
    auto* uklad = new QHBoxLayout(pasek);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(okno_.Powiazania().Etykieta(Stan().LabeL_ZleceniaProdukcyjne,
                                                 QStringLiteral("LabeL_ZleceniaProdukcyjne"), pasek));
    // Names the button, appends it to the bar and connects its click. It returns the concrete
    // type, which is what lets setArrowType follow the call; the bar's order is the order of these
    // calls.
    const auto przycisk = [&](auto* p, const char* nazwa, const std::function<void()>& klik) {
        Nazwany(p, nazwa);
        uklad->addWidget(p);
        connect(p, &QAbstractButton::clicked, this, klik);
        return p;
    };
    przycisk(new QToolButton(pasek), "UpDown1_Gora", [this] { PrzesunZlecenie(true); })->setArrowType(Qt::UpArrow);
    przycisk(new QToolButton(pasek), "UpDown1_Dol", [this] { PrzesunZlecenie(false); })->setArrowType(Qt::DownArrow);
    przycisk(new QPushButton(QStringLiteral("Z+"), pasek), "Button_Z_Add", [this] {
        // With no orders BiezaceZlecenie gives -1, which becomes 0 here, so the command is still
        // called on an empty list.
        Program().KopiujZaznaczoneZlecenie(std::max(BiezaceZlecenie(), 0), false);
        Wypelnij();
    });
    przycisk(new QPushButton(QStringLiteral("Z-"), pasek), "Button_Z_Remove", [this] {
        if (BiezaceZlecenie() >= 0)
            Program().UsunZaznaczoneZlecenie(BiezaceZlecenie());
        Wypelnij();
    });
    auto* podprocesy = new QCheckBox(ResStr("Procesy w zleceniu"), pasek);
    podprocesy->setChecked(true);
    przycisk(podprocesy, "CheckBox_ZleceniaPodProcesy",
             [this, podprocesy] { panelPodprocesow_->setVisible(podprocesy->isChecked()); });
    przycisk(new QPushButton(ResStr("Nowe kolory"), pasek), "BitBtn3", [this] {
        // The refill sits inside the callback because the colours change only once a tone has been
        // picked, not when the menu opens.
        ShowToneMenu([this](int32_t tonacja, TColor bazowy) {
            Program().GenerateOrdersColors(tonacja, bazowy);
            Wypelnij();
        });
    });
    przycisk(new QPushButton(ResStr("Skala szarości"), pasek), "Button2", [this] {
        Program().GenerateOrdersGrayColors();
        Wypelnij();
    });
    Edit_ZwielokrotnieniePakietuZlecen = Nazwany(new QLineEdit(QStringLiteral("1"), pasek),
                                                 "Edit_ZwielokrotnieniePakietuZlecen");
    Edit_ZwielokrotnieniePakietuZlecen->setMaximumWidth(40);
    uklad->addWidget(Edit_ZwielokrotnieniePakietuZlecen);
    // The command fills the grids itself, once after the last copy.
    przycisk(new QPushButton(QStringLiteral("Z++"), pasek), "Button6",
             [this] { ZwielokrotnijPakietZlecen(Program(), Edit_ZwielokrotnieniePakietuZlecen->text()); });
    przycisk(new QPushButton(QStringLiteral("?"), pasek), "Button9",
             [] { MessageDlg(InformacjaOZleceniach(), TMsgDlgType::mtInformation, mbOK); });
    auto* aut = new QCheckBox(ResStr("Aut. aktualizacja (reset czasów rozp.)"), pasek);
    // The state gives the box its starting value; from then on each click carries the box's value
    // back into the state.
    aut->setChecked(Stan().CheckBox1.Checked());
    przycisk(aut, "CheckBox1", [this, aut] { Stan().CheckBox1.SetChecked(aut->isChecked()); });
    uklad->addStretch(1);
    return pasek;
}

QWidget* TStronaZlecen::UtworzPanelPodprocesow()
{
    auto* panel = Nazwany(new QWidget(this), "Panel_ZleceniaPodprocesy");
    auto* uklad = new QVBoxLayout(panel);
    uklad->setContentsMargins(0, 0, 0, 0);
    auto* naglowek = new QHBoxLayout;
    uklad->addLayout(naglowek);
    naglowek->addWidget(okno_.Powiazania().Etykieta(Stan().Label14, QStringLiteral("Label14"), panel));
    auto* pomoc = Nazwany(new QPushButton(QStringLiteral("?"), panel), "Button7");
    connect(pomoc, &QPushButton::clicked, this,
            [] { MessageDlg(InformacjaOProcesachWZleceniu(), TMsgDlgType::mtInformation, mbOK); });
    naglowek->addWidget(pomoc);
    naglowek->addStretch(1);
    SG_ZleceniaPodprocesy = okno_.DodajSiatke(panel, Stan().SG_ZleceniaPodprocesy, TRodzajSiatki_k1::Wlasna);
    // Applied here, not through the navigation tree.
    SG_ZleceniaPodprocesy->OnZastosuj = [this] {
        // Grid row 3 means order 2; on the header row the index passed is -1.
        PodprocesyZleceniaZeSG(Program(), Stan().SG_ZleceniaPodprocesy, Stan().SG_ZleceniaP.Row() - 1);
    };
    connect(SG_ZleceniaPodprocesy, &QAbstractItemView::clicked, this,
            [this] { PokazPodprocesyZlecenia(Program(), Stan().SG_ZleceniaP.Row() - 1); });
    connect(SG_ZleceniaPodprocesy->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& komorka) {
                // The editing option holds for the whole grid, so it is switched for each new
                // current cell: column 4 turns it off, column 5 turns it on.
                SetEditing(Stan().SG_ZleceniaPodprocesy, komorka.column() >= kPierwszaEdytowanaPodprocesu);
            });
    // Editing starts off because no cell has been checked by the handler above yet.
    SetEditing(Stan().SG_ZleceniaPodprocesy, false);
    return panel;
}

void TStronaZlecen::UstawMalowanie()
{
    TOpcjeMalowania mnemoniki;
    mnemoniki.Mnemonik = true;
    TMalowanieKomorek::Zainstaluj(
        *SG_ZleceniaP,
        [this](int32_t col, int32_t row) {
            const TProgramProdukcji& pp = Program();
            // With three orders, rows 1 to 3 give i from 0 to 2. The header gives -1 and row 4
            // gives 3, and both get the plain window background instead of reaching into the list.
            const int32_t i = row - 1;
            if (i < 0 || i >= static_cast<int32_t>(pp.ListaZlecenP.size()))
                return TMalowanieKomorek::TloKomorki(clWindow);
            if (col == kKolumnaKoloru)
                return TMalowanieKomorek::TloKomorki(pp.ListaZlecenP[static_cast<std::size_t>(i)]->KolorNaGancie);
            return TWygladKomorki{ColorToRGB(clWindow), pp.KolorCzcionkiZleceniaByStatus(i)};
        },
        mnemoniki);
    // The grey columns are the same ones in which the selection handler switches editing off, as
    // both use the one constant.
    TMalowanieKomorek::Zainstaluj(*SG_ZleceniaPodprocesy, [](int32_t col, int32_t) {
        return TMalowanieKomorek::TloKomorki(col < kPierwszaEdytowanaPodprocesu ? clBtnFace : clWindow);
    });
}

TStanForm_k1& TStronaZlecen::Stan() const
{
    return okno_.Stan();
}

TProgramProdukcji& TStronaZlecen::Program() const
{
    return okno_.Program();
}

int32_t TStronaZlecen::BiezaceZlecenie() const
{
    // Has to come before the clamp: with an empty list the upper bound would be -1, below the
    // lower bound 0, which std::clamp does not allow.
    if (Program().ListaZlecenP.empty())
        return -1;
    // Rows outside the orders go to the nearest one: with three orders, row 0 gives 0 and row 9
    // gives 2.
    return std::clamp(Stan().SG_ZleceniaP.Row() - 1, 0, static_cast<int32_t>(Program().ListaZlecenP.size()) - 1);
}

void TStronaZlecen::Wypelnij()
{
    ZleceniaDoSG(Program());
}

// Returning false lets the grid handle the event as well; true keeps it from the grid.
bool TStronaZlecen::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt != SG_ZleceniaP->viewport())
        return QWidget::eventFilter(obiekt, zdarzenie);
    switch (zdarzenie->type()) {
    case QEvent::MouseButtonPress: {
        const QPoint p = static_cast<QMouseEvent*>(zdarzenie)->position().toPoint();
        // The press is stored in the window because the double-click below looks up its cell from
        // this point and not from its own position.
        okno_.xMD = p.x();
        okno_.yMD = p.y();
        return false;
    }
    case QEvent::MouseButtonDblClick: {
        const QModelIndex komorka = SG_ZleceniaP->indexAt(QPoint(okno_.xMD, okno_.yMD));
        if (!komorka.isValid())
            return false;
        if (komorka.row() == 0 || komorka.column() == kKolumnaKoloru || KolumnaListy(komorka.column())) {
            PodwojneKlikniecie(QPoint(okno_.xMD, okno_.yMD));
            // Swallowed so that the grid does not also treat the double-click as its own, for
            // instance by starting to edit the cell.
            return true;
        }
        return false;
    }
    case QEvent::MouseMove: {
        const QModelIndex komorka = SG_ZleceniaP->indexAt(static_cast<QMouseEvent*>(zdarzenie)->position().toPoint());
        // Anywhere but on the header the hint is emptied; otherwise the last column's hint would
        // stay over the order rows.
        SG_ZleceniaP->setToolTip(komorka.isValid() && komorka.row() == 0 ? PodpowiedzKolumnyZlecen(komorka.column())
                                                                         : QString());
        return false;
    }
    default:
        return false;
    }
}

// The order's instances, then the graph window (when there is one) draws
// the current order and process and the planner stays here.
void TStronaZlecen::Klikniecie()
{
    PokazPodprocesyZlecenia(Program(), Stan().SG_ZleceniaP.Row() - 1);
    if (UtworziNarysujGrafZleceniaHook) {
        UtworziNarysujGrafZleceniaHook();
        okno_.activateWindow();
    }
}

void TStronaZlecen::PodwojneKlikniecie(QPoint p)
{
    const QModelIndex komorka = SG_ZleceniaP->indexAt(p);
    // The header is tested first, so a double-click on the colour column's header sorts and does
    // not open the colour dialog. The last branch relies on the filter having let through list
    // columns only.
    if (komorka.row() == 0) {
        Sortuj(komorka.column());
    } else if (komorka.column() == kKolumnaKoloru) {
        WybierzKolor();
    } else {
        PokazListe(komorka.column(), komorka.row());
    }
}

void TStronaZlecen::Sortuj(int32_t col)
{
    // The value returned by the sort is kept in AdoZ and passed to the next one, so each sort
    // starts from what the last one left.
    okno_.AdoZ = Program().SortowanieBabelkoweZlecenProdukcyjnych(KluczSortowaniaZlecen(col), okno_.AdoZ);
    Wypelnij();
}

void TStronaZlecen::WybierzKolor()
{
    const int32_t i = BiezaceZlecenie();
    if (i < 0)
        return;
    TZlecenieProd& z = *Program().ListaZlecenP[static_cast<std::size_t>(i)];
    // The dialog works on a copy, so cancelling leaves the order's colour as it was.
    TColor kolor = z.KolorNaGancie;
    if (!Dialogs().ChooseColour(kolor, false))
        return;
    z.KolorNaGancie = kolor;
    Wypelnij();
}

// Fills the box with the choices for the column, places it over the cell and opens it. Column 8 is
// served by the default case.
void TStronaZlecen::PokazListe(int32_t col, int32_t row)
{
    TStanListy lista;
    const TProgramProdukcji& pp = Program();
    switch (col) {
    case 2: ProcesyDoCombo(pp, lista); break;
    case 3: Procesy_NazwyDoCombo(pp, lista); break;
    case 4: Procesy_SymboleDoCombo(pp, lista); break;
    case 5: StrategieDoCombo(pp, lista); break;
    default: RodzajPrzeplywuDoCombo(pp, lista); break;
    }
    colListy_ = col;
    rowListy_ = row;
    ComboBox_ProcesZlecenia->clear();
    ComboBox_ProcesZlecenia->addItems(lista.Items());
    ComboBox_ProcesZlecenia->setGeometry(SG_ZleceniaP->visualRect(SG_ZleceniaP->GridModel()->index(row, col)));
    // A cell text missing from the list gives -1, and the box opens with nothing selected.
    ComboBox_ProcesZlecenia->setCurrentIndex(ComboBox_ProcesZlecenia->findText(Stan().SG_ZleceniaP.Cells(col, row)));
    ComboBox_ProcesZlecenia->show();
    ComboBox_ProcesZlecenia->raise();
    ComboBox_ProcesZlecenia->setFocus();
    ComboBox_ProcesZlecenia->showPopup();
}

// Writes the choice into the cell and then into the order. Strategy and flow kind need no refill,
// since the cell already shows them. A new process does: the id, name and symbol columns all
// describe it, and only one of them was set here.
void TStronaZlecen::WyborZListy(int indeks)
{
    ComboBox_ProcesZlecenia->hidePopup();
    ComboBox_ProcesZlecenia->hide();
    if (indeks < 0)
        return;
    TStringGrid& sg = Stan().SG_ZleceniaP;
    TProgramProdukcji& pp = Program();
    const int32_t col = colListy_;
    const int32_t row = rowListy_;
    const QString tekst = ComboBox_ProcesZlecenia->itemText(indeks);
    sg.SetCells(col, row, tekst);
    // The order is found by the id in column 0, not by its place in the list; if there is none,
    // only the cell text changes.
    if (TZlecenieProd* z = pp.ZlecenieById(sg.Cells(0, row))) {
        TProcesTech* wpt = nullptr;
        switch (col) {
        case 2: wpt = pp.ProcesById(tekst, true); break;
        case 3: wpt = pp.ProcesByName(tekst, true); break;
        case 4: wpt = pp.ProcesBySymbol(tekst, true); break;
        case 5: z->StrategiaHarm = tekst; break;
        // The first name gives kind 1; a name that is not in the list gives indexOf -1 and so kind
        // 0.
        case 8: z->RodzajPrzeplywu = static_cast<uint16_t>(NazwyPrzeplywow().indexOf(tekst) + 1); break;
        default: break;
        }
        if (wpt) {
            z->UaktualnienieProcesuGlownego(wpt, true);
            PokazPodprocesyZlecenia(pp, row - 1);
            Wypelnij();
        }
    }
    SG_ZleceniaP->viewport()->update();
}

void TStronaZlecen::PrzesunZlecenie(bool wGore)
{
    if (Program().ListaZlecenP.empty())
        return;
    int32_t wiersz = Stan().SG_ZleceniaP.Row();
    // This call takes the grid row with the header counted, unlike the calls that pass Row() - 1.
    // The same variable sets the current row again, after the refill.
    Program().PrzesunZlecenieNaLiscie(wGore, wiersz);
    Wypelnij();
    Stan().SG_ZleceniaP.SetRow(wiersz);
}
