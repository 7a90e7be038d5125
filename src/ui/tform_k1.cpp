/*
 * Builds the window's tab pages over the grids of the core state and passes mouse, focus, key and
 * context-menu events on to the main window's navigation. The constructor opens the state first,
 * because the pages bind their controls to it, then builds the pages, hooks into the application
 * and fills the grids. DodajSiatke registers a view in widoki_, where Widok finds it, and for some
 * kinds also in opuszczane_, which OpuszczenieSiatki reads on a focus change. The destructor
 * undoes the hooks before it closes the state.
 */
#include "ui/tform_k1.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/gui/autofitgrid.h"
#include "app/gui/oknanawigacji.h"
#include "app/gui/tform5.h"
#include "app/gui/tuistate.h"
#include "app/interfejs.h"
#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "app/stanformzasoby.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"
#include "platform/resourcestrings.h"
#include "ui/tform_k1macierze.h"
#include "ui/tform_k1menu.h"
#include "ui/tform_k1operacje.h"
#include "ui/tform_k1procesy.h"
#include "ui/tform_k1zlecenia.h"
#include "views/sg_kalendarze.h"
#include "views/sg_procesy.h"
#include "views/sg_systemprodukcyjny.h"
#include "views/sg_zlecenia.h"

TForm_k1::TForm_k1(TProgramProdukcji& program, QWidget* parent) : QWidget(parent, Qt::Window), program_(program)
{
    TStanForm_k1& stan = OtworzOkno<TStanForm_k1>();
    // The window holds its own share of the state, so the references that pages and handlers take
    // from stan_ stay good even after the destructor has closed the state in the registry.
    stan_ = std::static_pointer_cast<TStanForm_k1>(stan.shared_from_this());
    setObjectName(QStringLiteral("Form_k1"));
    setWindowTitle(ResStr("Procesy i zlecenia"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 600);
    popup_ = std::make_unique<TPopupMenu_k1>(*this);
    auto* uklad = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PageControl1, &QWidget::customContextMenuRequested, this,
            [this](QPoint p) { PokazPopupMenu1(PageControl1, PageControl1->mapToGlobal(p)); });
    uklad->addWidget(PageControl1);
    stronaZlecen_ = new TStronaZlecen(*this, PageControl1);
    PageControl1->addTab(stronaZlecen_, ResStr("Zlecenia"));
    UtworzStroneProcesow();
    UtworzStroneStruktury();
    UtworzStroneOperacji();
    DodajPoleceniaOperacji(*this, *popup_);

    // The filter sits on the application, since a key press goes to the focused child or cell
    // editor and a filter on the window alone would not see it. Both hooks reach beyond this
    // window, so the handlers sort out what belongs to it.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &TForm_k1::OpuszczenieSiatki);
    pozycjaMenu_.emplace(Form5, "MenuOkna_ProcesyZlecenia");
    PodlaczPanelNawigacji();
    Wypelnij();
}

// The state closes before the widgets go; the navigation forgets a grid of
// it and the main window's pane and menu item are given back.
TForm_k1::~TForm_k1()
{
    // The application outlives the window, and widgets going away can still move the focus.
    // Unhooking first keeps OpuszczenieSiatki and eventFilter from running on a partly destroyed
    // window.
    qApp->removeEventFilter(this);
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // Pages going with the widgets are no page change.
    PageControl1->disconnect(this);
    OdlaczPanelNawigacji();
    pozycjaMenu_.reset();
    if (O_S && O_S->GUI) {
        const auto& siatki = stan_->Siatki();
        // Only a BSG among this state's own grids is cleared; one that another window has set
        // stays as it is. The comparison needs stan_, so it comes before the state is closed.
        if (std::find(siatki.begin(), siatki.end(), O_S->GUI->BSG) != siatki.end())
            O_S->GUI->BSG = nullptr;
    }
    ZamknijOkno<TStanForm_k1>();
}

void TForm_k1::Wypelnij()
{
    ZleceniaDoSG(program_);
    ProcesyDoSG(program_);
}

// While the navigation lives, its BSG wins over bsg_, so the result may be a grid that has no view
// in this window, for which Widok gives nullptr. It is also nullptr before any grid was set.
TStringGrid* TForm_k1::BSG() const
{
    return O_S && O_S->GUI ? O_S->GUI->BSG : bsg_;
}

// Written to both places, so that BSG() still has the last grid set here when the navigation is
// not there.
void TForm_k1::UstawBSG(TStringGrid* sg)
{
    bsg_ = sg;
    if (O_S && O_S->GUI)
        O_S->GUI->BSG = sg;
}

// Without the navigation nothing is applied and nobody is told, so callers need not check for it
// first.
void TForm_k1::ZastosujWybranyElement()
{
    if (O_S && O_S->GUI)
        O_S->GUI->RPX_AktualizacjaDanychZeSG();
}

// Grids are compared by address, not by content. The result is nullptr for a grid that has not
// gone through DodajSiatke, so page code that uses the view at once must run after the grid was
// added.
TStringGridView* TForm_k1::Widok(const TStringGrid& sg) const
{
    for (TStringGridView* w : widoki_)
        if (w->GridModel()->Grid().get() == &sg)
            return w;
    return nullptr;
}

QMenu* TForm_k1::PopupMenu1() const
{
    return popup_->Menu;
}

void TForm_k1::PokazPopupMenu1(QWidget* zrodlo, QPoint globalnie)
{
    // Set before the menu opens: popup() returns without waiting for a choice, so a command that
    // runs later can learn only from Zrodlo what was clicked.
    popup_->Zrodlo = zrodlo;
    popup_->Menu->popup(globalnie);
}

// Each page gets a QVBoxLayout, which DodajSiatke fills and UtworzStroneOperacji relies on in its
// cast. The name becomes the object name by which other code finds the page, as with
// "TabSheet_FlowShop"; renaming one breaks such a lookup.
QWidget* TForm_k1::DodajStrone(QTabWidget* zakladki, const char* nazwa, const char* tytul)
{
    auto* strona = new QWidget(zakladki);
    strona->setObjectName(QString::fromLatin1(nazwa));
    new QVBoxLayout(strona);
    zakladki->addTab(strona, ResStr(tytul));
    return strona;
}

// The kinds build on one another through early returns. Wlasna gets only the mouse handler and the
// context menu; Danych adds the shared keys; Opuszczana also goes into opuszczane_; Macierz does
// all this and marks typed cells as well. A new kind has to be placed with these returns in mind.
TStringGridView* TForm_k1::DodajSiatke(QWidget* strona, TStringGrid& sg, TRodzajSiatki_k1 rodzaj)
{
    auto* widok = new TStringGridView(stan_->UdzialSiatki(sg), strona);
    // A splitter arranges its children itself and takes the view directly. With neither a splitter
    // nor a layout the view is only a child of strona, and the caller has to place it.
    if (auto* splitter = qobject_cast<QSplitter*>(strona))
        splitter->addWidget(widok);
    else if (strona->layout())
        strona->layout()->addWidget(widok);
    widoki_.push_back(widok);
    widok->OnMouseDown = [this, widok] { MyszWSiatce(widok); };
    widok->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widok, &QWidget::customContextMenuRequested, this, [this, widok, &sg](QPoint p) {
        // Set before either menu opens, so that its commands can ask BSG() for the grid that was
        // clicked.
        UstawBSG(&sg);
        // The naming menu goes first on the structure grid and the matrices; when it reports that
        // it did not open, the ordinary menu follows.
        if ((JestMacierza(sg) || &sg == &stan_->SG_ProcessesStructure) && PokazMenuNaglowkaSG(widok, p))
            return;
        // A scroll area reports the point in viewport coordinates, so it is mapped through the
        // viewport; mapping through the view itself would be off by its frame and headers.
        PokazPopupMenu1(widok, widok->viewport()->mapToGlobal(p));
    });
    if (rodzaj == TRodzajSiatki_k1::Wlasna)
        return widok;
    PodlaczSiatkeDanych(*widok);
    if (rodzaj == TRodzajSiatki_k1::Danych)
        return widok;
    opuszczane_.push_back(widok);
    if (rodzaj == TRodzajSiatki_k1::Macierz) {
        // A cell's text committed from its editor (the editor is still
        // there while its text goes into the grid).
        connect(widok->GridModel(), &QAbstractItemModel::dataChanged, widok,
                [widok](const QModelIndex& od, const QModelIndex& d) {
                    // A change of one cell that has an editor open is the planner's typing. A
                    // refill from the model, which writes cells without an editor, must not mark
                    // the element as changed.
                    if (od == d && widok->indexWidget(od) && O_S && O_S->GUI)
                        O_S->GUI->DezaktualizacjaBiezacegoElementu();
                });
    }
    return widok;
}

void TForm_k1::UtworzStroneProcesow()
{
    QWidget* strona = DodajStrone(PageControl1, "TabSheet_TechnProcesses", "Procesy");
    strona->layout()->addWidget(powiazania_.Etykieta(stan_->Label_Procesy, QStringLiteral("Label_Procesy"), strona));
    UzupelnijStroneProcesow(*this, strona, *DodajSiatke(strona, stan_->SG_ProcesyT, TRodzajSiatki_k1::Danych));
}

void TForm_k1::UtworzStroneStruktury()
{
    QWidget* strona = DodajStrone(PageControl1, "TabSheet_ProcessesStructure", "Struktury procesów");
    auto* naglowek = new QLabel(ResStr("Struktury procesów"), strona);
    naglowek->setObjectName(QStringLiteral("Panel_StrukturyProcesow"));
    naglowek->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(naglowek, &QWidget::customContextMenuRequested, this,
            [this, naglowek](QPoint p) { PokazPopupMenu1(naglowek, naglowek->mapToGlobal(p)); });
    strona->layout()->addWidget(naglowek);
    UzupelnijStroneStruktury(*this, strona,
                             *DodajSiatke(strona, stan_->SG_ProcessesStructure, TRodzajSiatki_k1::Opuszczana));
}

// The left column holds the process list and the choice of how it is labelled, the right one the
// process combo box above the inner tabs. The right column takes the spare width.
void TForm_k1::UtworzStroneOperacji()
{
    QWidget* strona = DodajStrone(PageControl1, "TabSheet_Operations", "Operacje");
    auto* uklad = new QHBoxLayout;
    // The cast holds because DodajStrone has just given the page a QVBoxLayout.
    static_cast<QVBoxLayout*>(strona->layout())->addLayout(uklad, 1);
    auto* lewa = new QVBoxLayout;
    uklad->addLayout(lewa);
    auto* grupa = new QGroupBox(ResStr(" Procesy "), strona);
    grupa->setObjectName(QStringLiteral("RadioGroup_ProcesyWListBox"));
    auto* radia = new QHBoxLayout(grupa);
    const char* const nazwy[] = {"Id", "Nazwa", "Symbol"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(ResStr(nazwy[i]), grupa);
        // The state keeps the choice as an index into nazwy: 1 checks "Nazwa". Buttons with the
        // same parent exclude one another, so no button group is needed.
        r->setChecked(i == stan_->RadioGroup_ProcesyWListBox);
        radia->addWidget(r);
    }
    lewa->addWidget(grupa);
    QListWidget* lista = powiazania_.Lista(stan_->ListBox_ProcesyT, QStringLiteral("ListBox_ProcesyT"), strona);
    lista->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lista, &QWidget::customContextMenuRequested, this,
            [this, lista](QPoint p) { PokazPopupMenu1(lista, lista->mapToGlobal(p)); });
    lewa->addWidget(lista, 1);

    auto* prawa = new QVBoxLayout;
    uklad->addLayout(prawa, 1);
    auto* gora = new QHBoxLayout;
    prawa->addLayout(gora);
    gora->addWidget(powiazania_.Rozwijana(stan_->ComboBox_ListaProcesow, QStringLiteral("ComboBox_ListaProcesow"),
                                          strona));
    gora->addWidget(powiazania_.Etykieta(stan_->Label_operacje, QStringLiteral("Label_operacje"), strona));
    gora->addStretch(1);
    auto* PageControl2 = new QTabWidget(strona);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    prawa->addWidget(PageControl2, 1);
    UtworzStronyOperacji(PageControl2);
    UzupelnijStroneOperacji(*this, gora);
    // Comes after UtworzStronyOperacji, because it looks up the matrix views through Widok and the
    // flow-shop page by name, and uses both without a null check.
    UzupelnijMacierze(*this);
}

void TForm_k1::UtworzStronyOperacji(QTabWidget* PageControl2)
{
    TStanForm_k1& s = *stan_;
    QWidget* strona = DodajStrone(PageControl2, "TabSheet_OperationNames", "Lista operacji");
    DodajSiatke(strona, s.SG_OpisProcesow_ListaOperacji, TRodzajSiatki_k1::Danych);
    strona->layout()->addWidget(new QLabel(ResStr("Grupy zasobów dodatkowych"), strona));
    DodajSiatke(strona, s.SG_OperationsStaff, TRodzajSiatki_k1::Danych);

    // One inner page: its object name and title, an optional label bound to the state, its grid
    // and the grid's kind. A page without a label has nullptr in both label fields.
    struct TMacierz {
        const char* strona;
        const char* tytul;
        TStanTekstu* etykieta;
        const char* nazwaEtykiety;
        TStringGrid* sg;
        TRodzajSiatki_k1 rodzaj;
    };
    const TMacierz macierze[] = {
        {"TabSheet_t", "Czasy jednostkowe", &s.Label_NazwaProcesu_w_tj, "Label_NazwaProcesu_w_tj", &s.SG_OpisProcesow_t,
         TRodzajSiatki_k1::Opuszczana},
        {"TabSheet_tpz", "Tpz", &s.Label_NazwaProcesu_w_tpz, "Label_NazwaProcesu_w_tpz", &s.SG_OpisProcesow_tpz,
         TRodzajSiatki_k1::Macierz},
        {"TabSheet_OpCost", "Koszty operacji", &s.Label_NazwaProcesu_w_kosztyOp, "Label_NazwaProcesu_w_kosztyOp",
         &s.SG_OpisProcesow_koszt, TRodzajSiatki_k1::Opuszczana},
        {"TabSheet_Parallel", "Przebiegi równoległe", nullptr, nullptr, &s.SG_OpisProcesow_ZachodzenieOperacji,
         TRodzajSiatki_k1::Macierz},
        {"TabSheet_przebiegiRownolegle_czas", "Opóźnienie następnej operacji", nullptr, nullptr,
         &s.SG_OpisProcesow_OpoznienieNastepnejOp, TRodzajSiatki_k1::Macierz},
        {"TabSheet_FlowShop", "Flow shop - Operation times", nullptr, nullptr, &s.SG_NoAlternatives,
         TRodzajSiatki_k1::Opuszczana},
    };
    for (const TMacierz& m : macierze) {
        strona = DodajStrone(PageControl2, m.strona, m.tytul);
        if (m.etykieta)
            strona->layout()->addWidget(
                powiazania_.Etykieta(*m.etykieta, QString::fromLatin1(m.nazwaEtykiety), strona));
        DodajSiatke(strona, *m.sg, m.rodzaj);
    }
}

bool TForm_k1::JestMacierza(const TStringGrid& sg) const
{
    const auto macierze = stan_->MacierzeOperacji();
    return std::find(macierze.begin(), macierze.end(), &sg) != macierze.end();
}

// Runs on a mouse press in any grid added by DodajSiatke. The UI state learns of the clicked view
// before the navigation is asked to show the matching tree node.
void TForm_k1::MyszWSiatce(TStringGridView* widok)
{
    AutoFitGridOnMouseDown(widok);
    if (UIState())
        UIState()->UpdateFrom(widok);
    if (O_S && O_S->GUI)
        O_S->GUI->RPX_PokazOdpowiedniTreeNode();
}

// Leaving a grid for its own cell editor is not leaving it; the window
// losing the focus to another program is not either.
void TForm_k1::OpuszczenieSiatki(QWidget* stary, QWidget* nowy)
{
    // Qt passes null when no widget had the focus or none gets it, as on a switch to another
    // program.
    if (!stary || !nowy)
        return;
    const auto w = [](const QWidget* siatka, const QWidget* x) { return x == siatka || siatka->isAncestorOf(x); };
    for (const TStringGridView* siatka : opuszczane_) {
        // The viewport and a cell editor are descendants of the view and count as the grid. Going
        // from one registered grid to another applies once, for the grid left, and the search ends
        // there.
        if (w(siatka, stary) && !w(siatka, nowy)) {
            ZastosujWybranyElement();
            return;
        }
    }
}

// Key preview: Esc anywhere in the window asks long computations to stop;
// the key still goes where it was going.
bool TForm_k1::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (zdarzenie->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(zdarzenie)->key() == Qt::Key_Escape) {
        const auto* w = qobject_cast<QWidget*>(obiekt);
        // The filter sees the keys of every window of the program. An Esc pressed in a dialog or
        // another top-level window has a different window() and leaves Stop alone.
        if (w && w->window() == this && O_S)
            O_S->Stop = true;
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

// While the window lives, its pop-up menu is the navigation pane's too.
void TForm_k1::PodlaczPanelNawigacji()
{
    // Without the main window or its pane the pointer stays null, and both this method and
    // OdlaczPanelNawigacji do nothing more. As a QPointer it also turns null if the pane is
    // destroyed before this window.
    panelNawigacji_ = Form5 ? Form5->findChild<QWidget*>(QStringLiteral("PanelNawigacji")) : nullptr;
    if (!panelNawigacji_)
        return;
    panelNawigacji_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(panelNawigacji_, &QWidget::customContextMenuRequested, this, [this](QPoint p) {
        if (panelNawigacji_)
            PokazPopupMenu1(panelNawigacji_, panelNawigacji_->mapToGlobal(p));
    });
}

void TForm_k1::OdlaczPanelNawigacji()
{
    if (!panelNawigacji_)
        return;
    disconnect(panelNawigacji_, &QWidget::customContextMenuRequested, this, nullptr);
    // Hands context-menu requests back to the pane's own event handler; with the custom policy
    // left on, they would only emit a signal.
    panelNawigacji_->setContextMenuPolicy(Qt::DefaultContextMenu);
}

QWidget* UtworzForm_k1(QWidget* glowne)
{
    if (!ProgramProdukcji())
        return nullptr;
    // The production-system window shows the workstations the operation
    // matrices are labelled with.
    if (Okno<TStanFormZasoby>()) {
        if (BazaKalendarzy())
            DaneDoSG(*BazaKalendarzy());
        if (SystemProdukcyjny())
            DaneDoSG(*SystemProdukcyjny());
    }
    // The window keeps a reference to the programme, not a copy, so the programme has to outlive
    // it.
    return new TForm_k1(*ProgramProdukcji(), glowne);
}
