/*
 * Builds the main window in code, turns a table of commands into menu and tool-bar actions, and
 * runs the start-up and closing sequences. What is displayed comes from a shared state object: its
 * change callback calls ShowState, which copies the state to the widgets. Widgets and actions are
 * found again by object name, so the names given while building must match those used in later
 * look-ups. The central object O_S must exist before the window is constructed. A model named at
 * start-up can be finished later, when the message loop is about to wait.
 */
#include "app/gui/tform5.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/gui/drzewonawigacji.h"
#include "app/gui/klawiszeglownego.h"
#include "app/gui/rejestrokien.h"
#include "app/gui/signalcloser.h"
#include "app/gui/tuistate.h"
#include "app/gui/widoksg_cechy.h"
#include "app/gui/widokzaklocen.h"
#include "app/interfacelanguage.h"
#include "app/obslugaT.h"
#include "app/plikini.h"
#include "app/stanform_db.h"
#include "app/stanform_k3.h"
#include "app/stanoknaglownego.h"
#include "app/stronyharmonogramu.h"
#include "app/stanyokien.h"
#include "app/wariantyharmonogramu.h"
#include "app/zapisglowny.h"
#include "files/gui/menupakietu.h"
#include "files/gui/oknaplikuzorv.h"
#include "files/gui/raportproblemu.h"
#include "files/otwieraniedanych.h"
#include "files/plikzorv.h"
#include "files/pobierzdane2.h"
#include "generation/wynikiwyszukiwania.h"
#include "platform/dialogservice.h"
#include "platform/gui/tstringgridview.h"
#include "platform/pump.h"
#include "platform/random.h"
#include "platform/resourcestrings.h"
#include "schedule/thistoriars.h"

// Set at the start of the constructor, so a non-null value does not mean that the window is fully
// built.
TForm5* Form5 = nullptr;

namespace {
constexpr int kClientWidth = 1226;
constexpr int kClientHeight = 768;
// One width for each status panel, matched by index in BuildStatusBar.
constexpr std::array<int, TStanOknaGlownego::kLiczbaPaneli> kPanelWidths = {30, 200, 160, 250, 250, 50};
const QString kRPX = QStringLiteral("RPX");

// Hands the same widget back, so one can be made, named and passed on in a single expression.
QWidget* Nazwany(QWidget* w, const char* nazwa)
{
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

QWidget* Strona(QTabWidget* zakladki, const char* nazwa, const QString& tytul)
{
    auto* strona = Nazwany(new QWidget(zakladki), nazwa);
    zakladki->addTab(strona, tytul);
    return strona;
}
} // namespace

// mid(1) drops the program's own name: {"program", "model"} becomes {"model"}.
TForm5::TForm5(QWidget* parent)
    : TForm5(QCoreApplication::arguments().mid(1), TCzytnikiStartu{OpenModelPackageAtStart, PobierzDane2}, parent)
{
}

TForm5::TForm5(const QStringList& argumenty, TCzytnikiStartu czytniki, QWidget* parent)
    : QMainWindow(parent)
{
    Form5 = this;
    setObjectName(QStringLiteral("Form5"));
    Zbuduj();
    resize(kClientWidth, kClientHeight);
    CentreOnScreen();
    // The callbacks are set only after Zbuduj, because ShowState and the list refresh use widgets
    // made there.
    StanOknaGlownego().OnChange = [this] { ShowState(); };
    StanOknaGlownego().ListBox_ScheduleList.SetOnChange([this] { PokazListeHarmonogramow(); });
    HakiInterfejsuPakietu().UlozOknaModelu = [this] { UlozOknaModelu(); };
    HakiInterfejsuPakietu().ZamknijOkna = [this] { ZamknijOknaProgramu(this); };
    filtrKlawiszy_ = new TKlawiszeGlownego(this);
    // aboutToBlock comes each time the event loop is about to wait, which makes it the idle hook.
    // Without a dispatcher there is no idle work.
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TForm5::AppIdle);
    FormCreate(argumenty, czytniki);
    // Brings the widgets in line with whatever start-up left in the state, even if its last change
    // was not reported.
    ShowState();
}

// The hooks go before the central object, which outlives this window; the
// problem report goes with the window that installed it, so no hooks stay
// behind a window made and dropped.
TForm5::~TForm5()
{
    // raport_ is true only when no problem report was installed before this window's, so one
    // installed by others is left in place.
    if (raport_)
        UninstallProblemReport();
    HakiInterfejsuPakietu() = {};
    StanOknaGlownego().ListBox_ScheduleList.SetOnChange(nullptr);
    // These callbacks hold this window's pointer; a state change after its destruction would
    // otherwise call into a dead object.
    StanOknaGlownego().OnChange = nullptr;
    // Another window made later may have taken the pointer over, and then it must stay.
    if (Form5 == this)
        Form5 = nullptr;
}

// The commands come last, because they take the menu bar, tool bars and status bar made before
// them as parents or menu owners.
void TForm5::Zbuduj()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    auto* klient = Nazwany(new QWidget(this), "Klient");
    auto* uklad = new QVBoxLayout(klient);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    ControlBar1 = Nazwany(new QWidget(klient), "ControlBar1");
    ControlBar1->setToolTip(ResStr("paski narzędzi"));
    auto* paski = new QHBoxLayout(ControlBar1);
    paski->setContentsMargins(0, 0, 0, 0);
    const char* nazwyPaskow[] = {"ToolBar_Pliki", "ToolBar_widok", "ToolBar3"};
    for (size_t i = 0; i < paski_.size(); ++i) {
        paski_[i] = new QToolBar(ControlBar1);
        Nazwany(paski_[i], nazwyPaskow[i]);
        paski_[i]->setToolButtonStyle(Qt::ToolButtonTextOnly);
        paski_[i]->hide();
        paski->addWidget(paski_[i]);
    }
    paski->addStretch();
    // With its three bars hidden, the strip still keeps 4 pixels of height while it is shown
    // itself.
    ControlBar1->setMinimumHeight(4);
    uklad->addWidget(ControlBar1);
    auto* splitter = new QSplitter(Qt::Horizontal, klient);
    Nazwany(splitter, "Splitter1");
    ZbudujPanelNawigacji(splitter);
    splitter->addWidget(Nazwany(new QWidget(splitter), "PanelGlownyAlClient"));
    // Index 1 is the main area: it takes the width gained when the window grows, while the
    // navigation panel keeps its own.
    splitter->setStretchFactor(1, 1);
    uklad->addWidget(splitter, 1);
    setCentralWidget(klient);
    // These lists are in no layout, so code that shows them must also place them. As children of
    // the client area they can lie over the panels.
    for (const char* nazwa : {"ComboBox_HPole_Cechy", "ComboBox_Disturbances"})
        Nazwany(new QComboBox(klient), nazwa)->hide();
    auto* timer2 = new QTimer(this);
    timer2->setObjectName(QStringLiteral("Timer2"));
    BuildStatusBar();
    ZbudujPolecenia();
}

void TForm5::ZbudujPanelNawigacji(QSplitter* splitter)
{
    PanelNawigacji = Nazwany(new QWidget(splitter), "PanelNawigacji");
    PanelNawigacji->setToolTip(ResStr("panel nawigacji"));
    PanelNawigacji->setMinimumWidth(50);
    PanelNawigacji->resize(228, PanelNawigacji->height());
    splitter->addWidget(PanelNawigacji);
    auto* uklad = new QVBoxLayout(PanelNawigacji);
    uklad->setContentsMargins(0, 0, 0, 0);
    PageControl_PN = new QTabWidget(PanelNawigacji);
    Nazwany(PageControl_PN, "PageControl_PN");
    uklad->addWidget(PageControl_PN, 1);
    // The order in which pages are added fixes their indexes: TabSheet1 is 0, TabSheet2 is 1 and
    // TabSheet_OperationDetails is 2. ShowState passes the state's page number straight to the tab
    // widget, so inserting a page shifts the meaning of stored numbers.
    auto* drzewo = new TDrzewoNawigacji(Strona(PageControl_PN, "TabSheet1", ResStr("Nawigator")));
    (new QVBoxLayout(drzewo->parentWidget()))->addWidget(drzewo);
    ListBox_ScheduleList = new QListWidget(Strona(PageControl_PN, "TabSheet2", ResStr("Harmonogramy")));
    Nazwany(ListBox_ScheduleList, "ListBox_ScheduleList");
    (new QVBoxLayout(ListBox_ScheduleList->parentWidget()))->addWidget(ListBox_ScheduleList);
    // Both signals lead to one handler, so a double click can run it more than once. The handler
    // must bear repetition; a schedule window that already lives is not made again.
    connect(ListBox_ScheduleList, &QListWidget::itemClicked, this, &TForm5::ListBox_ScheduleListDblClick);
    connect(ListBox_ScheduleList, &QListWidget::itemDoubleClicked, this, &TForm5::ListBox_ScheduleListDblClick);
    QWidget* szczegoly = Strona(PageControl_PN, "TabSheet_OperationDetails", ResStr("Szczegóły"));
    auto* kolumna = new QVBoxLayout(szczegoly);
    auto* tytul = new QLabel(ResStr("Opis wybranej operacji (wykres)"), szczegoly);
    Nazwany(tytul, "Label_OperationDetails");
    QFont gruba = tytul->font();
    gruba.setBold(true);
    tytul->setFont(gruba);
    kolumna->addWidget(tytul);
    kolumna->addWidget(UtworzSG_Cechy(szczegoly), 1);
    auto* dolny = Nazwany(new QWidget(PanelNawigacji), "PanelN_Dolny");
    dolny->setFixedHeight(312);
    auto* zakladki = new QTabWidget(dolny);
    Nazwany(zakladki, "PageControl1");
    (new QVBoxLayout(dolny))->addWidget(zakladki);
    QWidget* zaklocenia = Strona(zakladki, "TabSheet_zaklocenia", ResStr("Zakłócenia"));
    (new QVBoxLayout(zaklocenia))->addWidget(UtworzPanelZaklocenia(zaklocenia));
    Strona(zakladki, "TabSheet4", QString());
    dolny->hide();
    uklad->addWidget(dolny);
    // Hidden until ShowState applies PanelNawigacjiVisible.
    PanelNawigacji->hide();
}

// Walks the table once, looking up each entry's parent by name in a map that grows as menus are
// made. A parent must therefore stand before its children; otherwise the look-up gives null, and
// the action belongs to no window and Akcja cannot find it.
void TForm5::ZbudujPolecenia()
{
    QHash<QString, QObject*> rodzice;
    rodzice.insert(QStringLiteral("MainMenu1"), menuBar());
    for (QToolBar* pasek : paski_)
        rodzice.insert(pasek->objectName(), pasek);
    for (const char* nazwa : {"PopupMenu1", "PopupMenu2"}) {
        auto* popup = new QMenu(this);
        popup->setObjectName(QString::fromLatin1(nazwa));
        rodzice.insert(popup->objectName(), popup);
    }
    // A plain object as parent takes the last branch below, which makes an action that appears in
    // no menu or tool bar.
    auto* lista = new QObject(this);
    lista->setObjectName(QStringLiteral("ActionList1"));
    rodzice.insert(lista->objectName(), lista);
    auto* jezyki = new QActionGroup(this);
    for (const TPozycjaForm5& p : Pozycje()) {
        QObject* rodzic = rodzice.value(QString::fromLatin1(p.Rodzic));
        QAction* a = nullptr;
        const QString caption = ResStr(p.Caption);
        if (auto* pasekMenu = qobject_cast<QMenuBar*>(rodzic)) {
            QMenu* menu = pasekMenu->addMenu(caption);
            rodzice.insert(QString::fromLatin1(p.Nazwa), menu);
            // The menu and its action get the same name. Look-ups tell them apart by type:
            // findChild<QMenu*> gives the menu, Akcja gives the action that shows or hides it.
            menu->setObjectName(QString::fromLatin1(p.Nazwa));
            a = menu->menuAction();
        } else if (auto* menu = qobject_cast<QMenu*>(rodzic)) {
            if (p.Flagi & TPozycjaForm5::Menu) {
                QMenu* pod = menu->addMenu(caption);
                pod->setObjectName(QString::fromLatin1(p.Nazwa));
                rodzice.insert(pod->objectName(), pod);
                a = pod->menuAction();
            } else {
                a = (p.Flagi & TPozycjaForm5::Separator) ? menu->addSeparator() : menu->addAction(caption);
            }
        } else if (auto* pasek = qobject_cast<QToolBar*>(rodzic)) {
            a = (p.Flagi & TPozycjaForm5::Separator) ? pasek->addSeparator() : pasek->addAction(caption);
            // An entry without a hint of its own shows its caption as the tool tip.
            a->setToolTip(p.Podpowiedz ? ResStr(p.Podpowiedz) : caption);
        } else {
            a = new QAction(caption, rodzic);
        }
        a->setObjectName(QString::fromLatin1(p.Nazwa));
        a->setVisible(!(p.Flagi & TPozycjaForm5::Ukryta));
        a->setCheckable(p.Flagi & TPozycjaForm5::Przelacznik);
        a->setChecked(p.Flagi & TPozycjaForm5::Zaznaczona);
        if (p.Flagi & TPozycjaForm5::Radio)
            jezyki->addAction(a);
        // The entry is captured by reference, so the table behind Pozycje() must last as long as
        // the actions.
        if (p.Handler)
            connect(a, &QAction::triggered, this, [this, &p] { Wykonaj(p); });
    }
    // An exclusive group would change the other actions' marks by itself. Here both language marks
    // come from the state through ShowState.
    jezyki->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    // The menus must be in the table under exactly these names, as the cast result is used as the
    // signal's sender.
    connect(qobject_cast<QMenu*>(rodzice.value(QStringLiteral("MenuG_Widok1"))), &QMenu::aboutToShow, this,
            &TForm5::MenuWidokOtwierane);
    connect(qobject_cast<QMenu*>(rodzice.value(QStringLiteral("MenuG_Okna"))), &QMenu::aboutToShow, this,
            &TForm5::OdswiezZaznaczeniaOkien);
    // The strip and the status bar open PopupMenu1, the window itself PopupMenu2. The position
    // arrives relative to the clicked widget, while popup wants a global one.
    for (QWidget* w : {static_cast<QWidget*>(ControlBar1), static_cast<QWidget*>(statusBar())}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint& gdzie) {
            findChild<QMenu*>(QStringLiteral("PopupMenu1"))->popup(w->mapToGlobal(gdzie));
        });
    }
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& gdzie) {
        findChild<QMenu*>(QStringLiteral("PopupMenu2"))->popup(mapToGlobal(gdzie));
    });
    OdswiezDostepnosc();
}

// Sets each command's availability from the registry as it is now, so window creators must be
// registered before this runs, or it must run again. It expects an action to exist for every entry
// that is not a menu or separator.
void TForm5::OdswiezDostepnosc()
{
    for (const TPozycjaForm5& p : Pozycje()) {
        if (p.Flagi & (TPozycjaForm5::Menu | TPozycjaForm5::Separator))
            continue;
        // A command needs a handler, and if it names a window, that window needs a creator. An
        // entry with Okno 4 stays disabled until window 4 is registered; Okno 0 depends on no
        // window.
        const bool gotowa = p.Handler && (p.Okno == 0 || JestZarejestrowane(p.Okno));
        Akcja(p.Nazwa)->setEnabled(gotowa && !(p.Flagi & TPozycjaForm5::Wylaczona));
    }
}

// Check marks are the handlers' to set: a click's own flip is undone first.
void TForm5::Wykonaj(const TPozycjaForm5& p)
{
    QAction* a = Akcja(p.Nazwa);
    if (a->isCheckable())
        a->setChecked(!a->isChecked());
    // Listeners are told before the handler runs, so they hear of the command even if the handler
    // ends by closing the window.
    emit Polecenie(QString::fromLatin1(p.Nazwa));
    (this->*p.Handler)();
}

// Searches all descendants and gives nullptr for an unknown name; callers here use the result
// unchecked, so a renamed table entry must be renamed in them too.
QAction* TForm5::Akcja(const char* nazwa) const
{
    return findChild<QAction*>(QString::fromLatin1(nazwa));
}

QWidget* TForm5::Kontrolka(const char* nazwa) const
{
    return findChild<QWidget*>(QString::fromLatin1(nazwa));
}

// Runs at the end of construction, with widgets and callbacks in place, because opening a model
// may already change the displayed state. The readers come from the caller, so the start-up open
// can be run with others than the default pair.
void TForm5::FormCreate(const QStringList& argumenty, const TCzytnikiStartu& czytniki)
{
    O_S->KonstruktoryRPX();
    O_S->OpenINI_0();
    SetMainStatusText(0, O_S->TrybTestowy ? QStringLiteral("TT") : QStringLiteral("Info"));
    O_S->RozmiarListyH = 100;
    ProgressTickCount = 0;
    O_S->SciezkaDoTemp = QDir::currentPath();
    TStanOknaGlownego& stan = StanOknaGlownego();
    stan.PageControl_PN_ActivePageIndex = TStanOknaGlownego::kTabSheet1;
    Randomize();
    stan.SaveDialog2.InitialDir = FolderZapisu();
    // The package's settings question comes while the model is read.
    ZainstalujOknaPlikuZorv();
    // An empty result means that no model was named, and the program starts without opening one.
    const QString P = ArgumentModelu(argumenty);
    if (!P.isEmpty())
        OtworzModelZParametru(P, czytniki);
    // Must be read before the install below, so that it tells whether a report was already there.
    raport_ = !ObslugaRaportu();
    InstallProblemReport(findChild<QMenu*>(QStringLiteral("MenuG_Pomoc")), Akcja("Informacje1"),
                         findChild<QMenu*>(QStringLiteral("MenuG_Widok1")));
    InstallPackageMenuItems(findChild<QMenu*>(QStringLiteral("MenuG_Pliki")),
                            findChild<QMenu*>(QStringLiteral("MenuPlik_Zapisz")), Akcja("BazSWSPP1"), &OpenDialog2());
    // A language code other than these two leaves both marks off.
    stan.Polski1Checked = CurrentInterfaceLanguage == QLatin1String("POL");
    stan.English1Checked = CurrentInterfaceLanguage == QLatin1String("ENG");
    stan.Changed();
}

// Can run many times, so it must stay cheap and repeatable. The pending open is tried only while a
// path is waiting, and the interface state is updated on each call while it exists.
void TForm5::AppIdle()
{
    if (!PendingOpenPath.isEmpty())
        DokonczOtwarcieZParametru();
    if (TUIState* stan = UIState())
        stan->Update();
}

// The leading :: reaches the free function; the plain name would find this method, which hides it.
void TForm5::DokonczOtwarcieZParametru()
{
    ::DokonczOtwarcieZParametru(FinishModelOpen);
}

// Closing is always allowed: running work sees the stop flag after one pass
// of the message loop and ends before the model goes with the program; the
// settings are kept when a model is open.
void TForm5::FormClose()
{
    // Set before anything that can process messages: a closing signal arriving from now on finds
    // it and does nothing more, and a window closed during start-up is neither shown nor given a
    // message loop.
    O_S->Zamykamy = true;
    if (O_S->SymbolPakietu == kRPX) {
        try {
            O_S->INI_Save();
        } catch (const EIniWriteError& e) {
            // A failed write is reported, but closing goes on.
            MessageDlg(e.Message(), TMsgDlgType::mtError, mbOK);
        }
    }
    // The flag must be up before the messages are processed, or the work given its turn there
    // would not see it.
    O_S->Stop = true;
    ProcessMessages();
    // Both the window's state and its disconnect callback may be absent.
    if (TStanForm_db* db = Okno<TStanForm_db>(); db && db->RozlaczPolaczenie)
        db->RozlaczPolaczenie();
    // Closing the program's windows spares window 11, so it is deleted here explicitly.
    if (QWidget* postep = FormaNr(11))
        delete postep;
}

// Unsaved changes are asked about unless a signal ends the program, which
// cannot wait for an answer; a question still open (the package's settings
// at start-up) is answered as cancelled, as is any that comes after.
void TForm5::closeEvent(QCloseEvent* event)
{
    // The question and FormClose belong to the first accepted close only. If the planner cancels,
    // zamkniete_ stays false and the next attempt asks again; once it is set, a repeated close
    // event goes straight to acceptance.
    if (!zamkniete_) {
        if (!ZamykanieBezPytan() && !PytajOZapisPrzedZamknieciem()) {
            event->ignore();
            return;
        }
        zamkniete_ = true;
        FormClose();
    }
    // Reached only when the close goes through; a cancelled close must not start dismissing the
    // modal windows shown later.
    OdrzucajOknaModalne(this);
    event->accept();
    // Told to end by a signal, the program ends with its main window, also
    // when a command that was running as it closed (the open on the first
    // idle) shows a window again afterwards.
    if (ZamykanieBezPytan())
        QCoreApplication::exit(0);
}

void TForm5::BuildStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    for (size_t i = 0; i < statusPanels_.size(); ++i) {
        statusPanels_[i] = new QLabel(statusBar());
        statusPanels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        // Fixed widths keep the panels from moving as their texts change.
        statusPanels_[i]->setFixedWidth(kPanelWidths[i]);
        statusBar()->addWidget(statusPanels_[i]);
    }
}

// Copies the whole state each time, whatever part of it changed, so it can be called at any moment
// after the widgets are built.
void TForm5::ShowState()
{
    const TStanOknaGlownego& stan = StanOknaGlownego();
    setWindowTitle(stan.Caption);
    for (size_t i = 0; i < statusPanels_.size(); ++i)
        statusPanels_[i]->setText(stan.StatusPanels[i]);
    UstawWidocznoscPakietu(stan.MenuPakietuVisible, stan.PaskiNarzedziVisible);
    PanelNawigacji->setVisible(stan.PanelNawigacjiVisible);
    Kontrolka("PanelZaklocenia")->setVisible(stan.PanelZakloceniaVisible);
    Akcja("Panelnawigacji1")->setChecked(stan.PanelNawigacjiVisible);
    Akcja("PanelNawigMM")->setChecked(stan.PanelNawigacjiVisible);
    Akcja("ZuqaADO1")->setVisible(stan.ZuqaADO1Visible);
    Akcja("Polski1")->setChecked(stan.Polski1Checked);
    Akcja("English1")->setChecked(stan.English1Checked);
    // The page is switched only when the state's number differs from the one last applied. With 0
    // applied, a planner who clicks page 1 stays there while a mere title change passes through
    // here.
    if (stan.PageControl_PN_ActivePageIndex != stronaPN_) {
        stronaPN_ = stan.PageControl_PN_ActivePageIndex;
        PageControl_PN->setCurrentIndex(stronaPN_);
    }
    // Applied only on a change, for the same reason, and also because both calls make the window
    // visible, which an unrelated update must not do.
    if (stan.Zmaksymalizowane != zmaksymalizowane_) {
        zmaksymalizowane_ = stan.Zmaksymalizowane;
        zmaksymalizowane_ ? showMaximized() : showNormal();
    }
}

// The package parts follow the state when it changes, so the tool-bar
// toggles keep their own choice in between.
void TForm5::UstawWidocznoscPakietu(bool menu, bool paski)
{
    // Compared with the last applied value, not with what the menus show now.
    if (menu != menuPakietu_) {
        menuPakietu_ = menu;
        for (const char* nazwa : {"MenuG_Okna", "MenuG_Widok1", "MenuG_Schedule1", "MenuG_Narzedzia1", "MenuG_Reports"})
            Akcja(nazwa)->setVisible(menu);
    }
    if (paski != paskiPakietu_) {
        paskiPakietu_ = paski;
        ControlBar1->setVisible(paski);
        for (QToolBar* pasek : paski_)
            pasek->setVisible(paski);
    }
}

// Clearing the list loses its selection, so the row is set again from the state; -1 selects
// nothing. Setting a row emits no click, so the schedule is not opened by a refresh.
void TForm5::PokazListeHarmonogramow()
{
    const TStanListy& lista = StanOknaGlownego().ListBox_ScheduleList;
    ListBox_ScheduleList->clear();
    ListBox_ScheduleList->addItems(lista.Items());
    ListBox_ScheduleList->setCurrentRow(lista.ItemIndex());
}

// The schedule picked in the list becomes the displayed one and the
// schedule window opens on it.
void TForm5::ListBox_ScheduleListDblClick()
{
    THistoriaRS* historia = HistoriaRS();
    const int wybrany = ListBox_ScheduleList->currentRow();
    // The current row is -1 when nothing is selected.
    if (!historia || wybrany < 0)
        return;
    const auto& lista = historia->BiezacaListaHarmonogramow();
    // A row beyond the current list leaves the displayed schedule as it was. The history keeps
    // ownership; only a plain pointer is taken, valid while the schedule stays in the list.
    if (wybrany < static_cast<int>(lista.size()))
        historia->WyswietlanyHarmonogram = lista[static_cast<size_t>(wybrany)].get();
    if (!historia->WyswietlanyHarmonogram || ListBox_ScheduleList->count() == 0)
        return;
    // The result is not needed: false also means that the window already lives. The state fetched
    // next decides whether to go on.
    UtworzFormeJesliNieMa(3, true);
    TStanForm_k3* okno3 = Okno<TStanForm_k3>();
    if (!okno3)
        return;
    // What is refreshed depends on the page open in the schedule window; pages not listed need
    // nothing more here.
    switch (okno3->PageControl1_ActivePageIndex) {
    case 0:
        okno3->ComboBox_WariantyEnabled = true;
        // The combo box is one ahead of the list: row 2 selects item 3, and item 0 is never chosen
        // from here. The change handler is then called directly to act on the new index.
        okno3->ComboBox_Warianty.SetItemIndex(wybrany + 1);
        ComboBox_WariantyChange();
        break;
    case 3:
    case 4:
    case 5:
        PokazSzczegolyStrony(okno3->PageControl1_ActivePageIndex);
        break;
    default:
        break;
    }
}

// Uses the primary screen's area without task bars. With an area of 1920 by 1040 at (0, 0), the
// centre is (959, 519) and a 1226 by 768 window goes to (347, 136). Without a screen the position
// is left alone.
void TForm5::CentreOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
