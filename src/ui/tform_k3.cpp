/*
 * Shows the schedule window: the Gantt chart, the objectives table and the detail tables, with
 * their menus and status bar. What it shows lives in a shared state object, not in the widgets. A
 * user's action usually goes through Polecenie, which runs an application function on that state
 * and then calls Odswiez to copy the state back into the widgets. While it copies, odswiezanie_ is
 * set, so that the signals the widgets send in response do not start commands again. Many widgets
 * and menu items are found by object name, so a name set while building must match the one looked
 * up later.
 */
#include "ui/tform_k3.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/dezaktualizacjadanych.h"
#include "app/gui/autofitgrid.h"
#include "app/gui/ganttpictures.h"
#include "app/obslugaT.h"
#include "app/seriawykresow.h"
#include "app/stanform_k3.h"
#include "app/stronyharmonogramu.h"
#include "app/wariantyharmonogramu.h"
#include "app/wykresharmonogramu.h"
#include "app/zapisdomes.h"
#include "files/zapissiatkicsv.h"
#include "platform/dialogservice.h"
#include "platform/gui/chartpictures.h"
#include "platform/gui/etykietaskracana.h"
#include "platform/gui/tchartwidget.h"
#include "platform/gui/tstringgridview.h"
#include "platform/resourcestrings.h"
#include "platform/einouterror.h"
#include "ui/tform_opcje.h"

namespace {

// The chart page comes first, the disturbance page second.
constexpr int kStronaZaklocen = 1;

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const QString& napis)
{
    auto* p = new QPushButton(napis, rodzic);
    p->setObjectName(QString::fromLatin1(nazwa));
    return p;
}

// Filters 1 to 3 have formats of their own; every other number, 0 included, gives PNG.
TChartPictureFormat FormatFiltra(int filtr)
{
    switch (filtr) {
    case 1:
        return TChartPictureFormat::Svg;
    case 2:
        return TChartPictureFormat::Pdf;
    case 3:
        return TChartPictureFormat::Bmp;
    default:
        return TChartPictureFormat::Png;
    }
}

} // namespace

TForm_k3::TForm_k3(QWidget* parent) : QWidget(parent, Qt::Window)
{
    // The state has to be open before any page is built, since the pages take their chart, grids
    // and starting values from it.
    TStanForm_k3& stan = OtworzOkno<TStanForm_k3>();
    // The window keeps its own share of the state, so the state's grids and chart stay alive until
    // the window itself is gone.
    stan_ = std::static_pointer_cast<TStanForm_k3>(stan.shared_from_this());
    setObjectName(QStringLiteral("Form_k3"));
    setWindowTitle(ResStr("Harmonogram"));
    setAttribute(Qt::WA_DeleteOnClose);
    move(10, 30);
    UstawWykresHarmonogramu(stan);
    auto* uklad = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    uklad->addWidget(PageControl1);
    UtworzStroneWykresu();
    UtworzStronyDanych();
    auto* pasek = new QStatusBar(this);
    pasek->setObjectName(QStringLiteral("StatusBar1"));
    for (int i = 0; i < 2; ++i) {
        // Panel 0 stretches and panel 1 keeps its natural width. Odswiez finds both by these
        // numbered names.
        auto* panel = new TEtykietaSkracana(pasek);
        panel->setObjectName(QStringLiteral("StatusBar1_Panel%1").arg(i));
        pasek->addWidget(panel, i == 0 ? 1 : 0);
    }
    // Stands until the chart's first resize, when eventFilter puts the size description here.
    stan.StatusBar1.SetPanels(1, ResStr("rozmiar wykresu:"));
    pasek->installEventFilter(this);
    uklad->addWidget(pasek);
    UtworzPopupMenu1();
    UtworzPopupMenu3();

    // The hooks refresh the window when the state changes outside a command of this window. They
    // are set only after the pages and menus exist, and a change made during a refresh ends at the
    // guard in Odswiez.
    stan.ComboBox_Warianty.SetOnChange([this] { Odswiez(); });
    stan.ScrollBar1.SetOnChange([this] { Odswiez(); });
    stan.StatusBar1.SetOnChange([this] { Odswiez(); });
    // Connected after the pages are added, because a tab widget also reports a new current page
    // when its first tab appears.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int strona) {
        if (odswiezanie_)
            return;
        // Stored before the command runs: the refresh at its end selects the page named in the
        // state and would otherwise jump back to the old one.
        stan_->PageControl1_ActivePageIndex = strona;
        Polecenie([strona] { PokazSzczegolyStrony(strona); });
    });
    Odswiez();
}

// The state closes before the widgets go; its hooks point at them.
TForm_k3::~TForm_k3()
{
    stan_->ComboBox_Warianty.SetOnChange({});
    stan_->ScrollBar1.SetOnChange({});
    stan_->StatusBar1.SetOnChange({});
    // The chart widget is a child and is destroyed by the QWidget base, after stan_ has been
    // released. Detaching it here keeps it from pointing at a chart that may be gone by then.
    Chart1->SetChart(nullptr);
    ZamknijOkno<TStanForm_k3>();
}

// Each page goes to the end, so the order of calls fixes the page numbers used by kStronaZaklocen,
// PokazSzczegolyStrony and the state's active page. The page comes without a layout, which the
// caller must add.
QWidget* TForm_k3::DodajStrone(const char* nazwa, const char* tytul)
{
    auto* strona = new QWidget(PageControl1);
    strona->setObjectName(QString::fromLatin1(nazwa));
    PageControl1->addTab(strona, ResStr(tytul));
    return strona;
}

// The page must already have a layout, as the view is added to it without a test. The menu handler
// captures the grid by reference, so siatka has to be a grid of the state and not a temporary.
TStringGridView* TForm_k3::DodajSiatke(QWidget* strona, TStringGrid& siatka)
{
    auto* widok = new TStringGridView(stan_->UdzialSiatki(siatka), strona);
    widok->setContextMenuPolicy(Qt::CustomContextMenu);
    widok->OnMouseDown = [widok] { AutoFitGridOnMouseDown(widok); };
    connect(widok, &QWidget::customContextMenuRequested, this, [this, widok, &siatka](QPoint p) {
        // One menu serves all the grids, so the grid under the pointer is noted before the menu
        // opens; the CSV item saves whichever grid BSG points at.
        BSG = &siatka;
        PopupMenu3->popup(widok->viewport()->mapToGlobal(p));
    });
    strona->layout()->addWidget(widok);
    return widok;
}

void TForm_k3::UtworzStroneWykresu()
{
    QWidget* strona = DodajStrone("TabSheet_GanttChart", "Wykres Gantta");
    auto* uklad = new QVBoxLayout(strona);
    auto* panel3 = new QWidget(strona);
    panel3->setObjectName(QStringLiteral("Panel3"));
    auto* gora = new QHBoxLayout(panel3);
    gora->addWidget(new QLabel(ResStr("Historia harm."), panel3));
    auto* historia = new QSpinBox(panel3);
    historia->setObjectName(QStringLiteral("SpinEdit_historiaH"));
    // Only 0 is possible until Odswiez sets the real upper limit from the state.
    historia->setRange(0, 0);
    gora->addWidget(historia);
    auto* warianty = new QComboBox(panel3);
    warianty->setObjectName(QStringLiteral("ComboBox_Warianty"));
    warianty->setMinimumContentsLength(30);
    gora->addWidget(warianty);
    QPushButton* opcje = Przycisk(panel3, "Button1", ResStr("Opcje wykresu"));
    auto* zasoby = new QCheckBox(ResStr("zasoby dodatkowe"), panel3);
    zasoby->setObjectName(QStringLiteral("CheckBox1"));
    QPushButton* obciazenie = Przycisk(panel3, "Button13", ResStr("obc. zasobów dodatkowych"));
    auto* label6 = new TEtykietaSkracana(panel3);
    label6->setObjectName(QStringLiteral("Label6"));
    QPushButton* pomoc = Przycisk(panel3, "Button5", QStringLiteral("?"));
    pomoc->setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{opcje, zasoby, obciazenie, label6, pomoc})
        gora->addWidget(w);
    gora->addStretch();
    uklad->addWidget(panel3);

    auto* panel7 = new QWidget(strona);
    panel7->setObjectName(QStringLiteral("Panel7"));
    auto* srodek = new QVBoxLayout(panel7);
    srodek->setContentsMargins(0, 0, 0, 10);
    Chart1 = new TChartWidget(panel7);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setMinimumSize(200, 150);
    // The widget shows the chart object of the state, so commands can change the chart without
    // knowing the widget.
    Chart1->SetChart(&stan_->Chart1);
    Chart1->setContextMenuPolicy(Qt::CustomContextMenu);
    Chart1->installEventFilter(this);
    // Needed for move events without a pressed button, on which OnMouseMove below depends.
    Chart1->setMouseTracking(true);
    srodek->addWidget(Chart1);
    uklad->addWidget(panel7, 1);
    auto* przewijanie = new QScrollBar(Qt::Horizontal, strona);
    przewijanie->setObjectName(QStringLiteral("ScrollBar1"));
    uklad->addWidget(przewijanie);

    // This signal reports only the user's choice, so unlike the spin box, checkbox and scroll bar
    // it needs no odswiezanie_ test. The index goes into the state first, because the command
    // takes no argument and the refresh shows the state's index.
    connect(warianty, &QComboBox::activated, this, [this](int i) {
        stan_->ComboBox_Warianty.SetItemIndex(i);
        Polecenie(ComboBox_WariantyChange);
    });
    // The signal also fires when Odswiez sets the range or the value; without the test each
    // refresh that changed the number would run the history command.
    connect(historia, &QSpinBox::valueChanged, this, [this](int v) {
        if (!odswiezanie_)
            Polecenie([v] { SpinEdit_historiaHChange(v); });
    });
    connect(opcje, &QPushButton::clicked, this,
            [this] { PokazFormOpcjeNaStronie(parentWidget(), QStringLiteral("TabSheet_OpcjeWykresu_I")); });
    connect(zasoby, &QCheckBox::toggled, this, [this](bool on) {
        if (!odswiezanie_)
            Polecenie([on] { CheckBox1Click(on); });
    });
    connect(obciazenie, &QPushButton::clicked, this, [this] { Polecenie(Button13Click); });
    connect(przewijanie, &QScrollBar::valueChanged, this, [this](int p) {
        if (!odswiezanie_)
            Polecenie([p] { ScrollBar1Scroll(p); });
    });
    connect(Chart1, &QWidget::customContextMenuRequested, this,
            [this](QPoint p) { PopupMenu1->popup(Chart1->mapToGlobal(p)); });

    Chart1->OnClickSeries = [this](TChartSeries& s, int i, Qt::MouseButton b, QPoint p) {
        // Capturing the series by reference is fine here because Polecenie calls the function
        // before it returns.
        Polecenie([&s, i, b, p] { Chart1ClickSeries(s, i, b == Qt::LeftButton, p); });
        // Read after the command, so that a zoom flag changed by the click takes effect in the
        // widget at once.
        Chart1->AllowZoom = ZoomWykresuWlaczony();
    };
    Chart1->OnDoubleClick = [this](QPoint) { Polecenie(Chart1DblClick); };
    Chart1->OnClickTitle = [this](Qt::MouseButton b, QPoint) {
        if (b == Qt::LeftButton)
            Polecenie(Chart1ClickTitle);
    };
    // Opens a menu without going through Polecenie, since nothing has changed yet; the refresh
    // comes with the item that is picked.
    Chart1->OnClickAxis = [this](TChartAxis& os, Qt::MouseButton b, QPoint p) {
        if (b == Qt::LeftButton)
            Chart1ClickAxis(static_cast<int>(os.Kind()), p);
    };
    Chart1->OnWheel = [](bool up) { Chart1MouseWheel(up); };
    // Moving the pointer turns zoom on again in both the shared flag and the widget, whatever the
    // last series click left there.
    Chart1->OnMouseMove = [this](QPoint) {
        ZoomWykresuWlaczony() = true;
        Chart1->AllowZoom = true;
    };
    Chart1->OnZoom = [this] { Polecenie(Chart1Zoom); };
}

void TForm_k3::UtworzStronyDanych()
{
    QWidget* strona = DodajStrone("TabSheet_Disturbances", "Zakłócenia");
    auto* uklad = new QVBoxLayout(strona);
    auto* przyciski = new QHBoxLayout;
    uklad->addLayout(przyciski);
    for (const auto& [nazwa, napis] : {std::pair{"Button2", "Czytaj"}, std::pair{"Button8", "Zapisz"}}) {
        QPushButton* p = Przycisk(strona, nazwa, ResStr(napis));
        p->setEnabled(false);
        przyciski->addWidget(p);
    }
    TStringGridView* zaklocenia = DodajSiatke(strona, stan_->SG_ListaZaklocen);
    zaklocenia->setEnabled(false);
    zaklocenia->OnZmiana = RPX_DezaktualizacjaDanychZeSG;
    // The hidden page still counts: the chart is page 0, this one 1, the objectives 2 and the
    // detail pages 3 to 5. Removing it would shift all the later numbers.
    PageControl1->setTabVisible(kStronaZaklocen, false);

    strona = DodajStrone("TabSheet_ScheduleObjectives", "Wskaźniki oceny");
    uklad = new QVBoxLayout(strona);
    auto* gora = new QHBoxLayout;
    uklad->addLayout(gora);
    auto* sortowanie = new QComboBox(strona);
    sortowanie->setObjectName(QStringLiteral("ComboBox_SortowanieWskaznikow"));
    // These labels serve until the box first gets the focus; eventFilter then replaces them with
    // the table's headers, if there are any.
    sortowanie->addItems({ResStr("Cmax"), ResStr("CŚr"), ResStr("Fmax"), ResStr("FŚr"),
                          ResStr("Lmax"), ResStr("LŚr"), ResStr("Tmax"), ResStr("TŚr"),
                          ResStr("Emax"), ResStr("EŚr"), QStringLiteral("U")});
    sortowanie->setCurrentIndex(-1);
    sortowanie->installEventFilter(this);
    auto* kierunek = new QCheckBox(ResStr("top min"), strona);
    kierunek->setObjectName(QStringLiteral("CheckBox_UpDown"));
    kierunek->setChecked(true);
    QPushButton* ocena = Przycisk(strona, "Button14", ResStr("Ocena wielokryterialna"));
    QPushButton* odswiez = Przycisk(strona, "Button11", ResStr("Odśwież"));
    auto* miejsca = new QSpinBox(strona);
    miejsca->setObjectName(QStringLiteral("SpinEdit_MiejscPoPrzec"));
    miejsca->setRange(0, 10);
    // Set before the signal is connected, so that building the page does not run a command.
    miejsca->setValue(stan_->SpinEdit_MiejscPoPrzec);
    gora->addWidget(sortowanie);
    gora->addWidget(kierunek);
    gora->addWidget(ocena);
    gora->addWidget(odswiez);
    gora->addWidget(new QLabel(ResStr("Miejsc po przec."), strona));
    gora->addWidget(miejsca);
    gora->addStretch();
    TStringGridView* wskazniki = DodajSiatke(strona, stan_->SG_WskaznikiOcenyH);
    wskazniki->setSelectionBehavior(QAbstractItemView::SelectRows);
    wskazniki->OnZmiana = RPX_DezaktualizacjaDanychZeSG;
    // Shared by the column list and the direction box, so a change of either sorts again with both
    // current values. The index is -1 when the direction is switched before a column has been
    // chosen.
    const auto sortuj = [this, sortowanie, kierunek] {
        Polecenie([sortowanie, kierunek] { SortujWskazniki(sortowanie->currentIndex(), kierunek->isChecked()); });
    };
    connect(sortowanie, &QComboBox::activated, this, sortuj);
    connect(kierunek, &QCheckBox::toggled, this, sortuj);
    connect(odswiez, &QPushButton::clicked, this, [this] { Polecenie(Button11Click); });
    // Needs no odswiezanie_ test because Odswiez does not write to this box. The number is stored
    // first, as Button11Click takes no argument.
    connect(miejsca, &QSpinBox::valueChanged, this, [this](int v) {
        stan_->SpinEdit_MiejscPoPrzec = v;
        Polecenie(Button11Click);
    });
    connect(wskazniki, &QAbstractItemView::doubleClicked, this, [this, wskazniki] {
        // The grid starts by selecting whole rows; from the first double-click on it selects
        // single cells.
        wskazniki->setSelectionBehavior(QAbstractItemView::SelectItems);
        const TStringGrid& sg = stan_->SG_WskaznikiOcenyH;
        ShowMessage(QStringLiteral("Form_k3.SG_WskaznikiOcenyH.row = %1, col = %2").arg(sg.Row()).arg(sg.Col()));
    });
    connect(ocena, &QPushButton::clicked, this, [this] { Polecenie(Button14Click); });

    // Each row describes one detail page; the pointer to member names the state's grid that the
    // page shows, so one loop can build all three.
    const struct {
        const char* Strona;
        const char* Tytul;
        const char* Przycisk;
        TStringGrid TStanForm_k3::*Siatka;
    } szczegoly[] = {
        {"TabSheet_ProcessesFlowDetails", "Szczegóły zleceń", "Button12", &TStanForm_k3::SG_Details},
        {"TabScheet_szczegolyGrupZlecen", "Szczegóły grup zleceń", "Button4", &TStanForm_k3::SG_Szczegoly_GrupZlecen},
        {"TabSheet_SzczegolyZasobow", "Szczegóły zasobów", "Button3", &TStanForm_k3::SG_Szczegoly_Zasobow},
    };
    for (const auto& s : szczegoly) {
        strona = DodajStrone(s.Strona, s.Tytul);
        // The layout attaches itself to the page, and both the button and DodajSiatke below need
        // it to be there.
        new QVBoxLayout(strona);
        QPushButton* p = Przycisk(strona, s.Przycisk, ResStr("Odśwież"));
        strona->layout()->addWidget(p);
        DodajSiatke(strona, stan_.get()->*s.Siatka);
        // The page number is taken from the tab widget and captured by value. The button thus runs
        // the same command as switching to the page, for example with 3 for "Szczegóły zleceń".
        const int numer = PageControl1->indexOf(strona);
        connect(p, &QPushButton::clicked, this, [this, numer] { Polecenie([numer] { PokazSzczegolyStrony(numer); }); });
    }
}

// The action runs through Polecenie, so each connected item refreshes the window when it is done.
// An empty function is tested for and leaves the item unconnected. The object name is what Odswiez
// uses to find the item.
QAction* TForm_k3::Pozycja(QMenu* menu, const char* nazwa, const QString& napis, std::function<void()> dzialanie)
{
    QAction* a = menu->addAction(napis);
    a->setObjectName(QString::fromLatin1(nazwa));
    if (dzialanie)
        connect(a, &QAction::triggered, this, [this, dzialanie = std::move(dzialanie)] { Polecenie(dzialanie); });
    return a;
}

void TForm_k3::UtworzPopupMenu1()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QMenu* zapis = PopupMenu1->addMenu(ResStr("Zapis/kopiowanie"));
    zapis->menuAction()->setObjectName(QStringLiteral("Zapiskopiowanie1"));
    TChart& chart = stan_->Chart1;
    Pozycja(zapis, "Zapiszwykresjakoobraz1", ResStr("Zapisz wykres jako obraz..."),
            [&chart] { ExportGanttPicture(chart); });
    // The clipboard takes a bitmap; the two metafile items give the same.
    for (const auto& [nazwa, napis] :
         {std::pair{"Kopiujwykresdoschowkajakobmp1", "Kopiuj wykres do schowka jako *.bmp"},
          std::pair{"Kopiujwykresdoschowkajakowmf1", "Kopiuj wykres do schowka jako *.wmf"},
          std::pair{"Kopiujwykresdoschowkajakoemf1", "Kopiuj wykres do schowka jako *.emf"}})
        Pozycja(zapis, nazwa, ResStr(napis), [&chart] { CopyChartToClipboard(chart); });
    Pozycja(zapis, "ZapiszwformacieWirtalonXML1", ResStr("Zapisz w formacie Wirtalon XML"), [] {
        // The export function is looked up at the moment of the click, so one registered after the
        // menu was built still counts. Odswiez greys the item out while there is none.
        if (const auto& zapisz = EksportyHarmonogramu().ZapiszDane_WirtaXML)
            zapisz();
    });
    Pozycja(zapis, "SavetoZuqa1", ResStr("Zapisz do Zuqa"), [] { SaveScheduleToMes(); });
    Pozycja(zapis, "Zapiszkolejnoscjakoseq1", ResStr("Zapisz kolejność jako *.seq"), ZapiszKolejnoscSeq);
    Pozycja(zapis, "Zapiszwszystkiebiezacewykresy1", ResStr("Zapisz wszystkie bieżące wykresy"),
            [this] { ZapiszSerie(false); });
    Pozycja(zapis, "Zapiszhistoriewykresow1", ResStr("Zapisz historię wykresów"), [this] { ZapiszSerie(true); });
    Pozycja(zapis, "Zapiszwykresjakotxt1", ResStr("Zapisz wykres jako *.txt"), {});
    PopupMenu1->addSeparator();
    Pozycja(PopupMenu1, "Wybranyharmonogram1", ResStr("Wybierz ten harmonogram"), Wybranyharmonogram1Click);
    Pozycja(PopupMenu1, "WprowadzZdarzenie", ResStr("nowe Zdarzenie"), WprowadzZdarzenieClick);
    Pozycja(PopupMenu1, "ZastosujWariant", ResStr("Select this variant"), ZastosujWariantClick);
    Pozycja(PopupMenu1, "Szczegolyharmonogramu1", ResStr("Szczegóły harmonogramu"), SzczegolyHarmonogramu1Click);
    PopupMenu1->addSeparator();
    Pozycja(PopupMenu1, "Copyschedule1", ResStr("Copy schedule"), Copyschedule1Click);
    Pozycja(PopupMenu1, "Deleteschedule1", ResStr("Delete schedule"), Deleteschedule1Click);
    Pozycja(PopupMenu1, "Checkschedule1", ResStr("Check schedule"), Checkschedule1Click);
    Pozycja(PopupMenu1, "SplitOperation1", ResStr("Split Operation"), SplitOperation1Click);
    QAction* n1 = PopupMenu1->addSeparator();
    // This separator has a name because Odswiez shows and hides it from the state.
    n1->setObjectName(QStringLiteral("N1"));
    Pozycja(PopupMenu1, "rysuj1", ResStr("show Gantt chart"), rysuj1Click);
    Pozycja(PopupMenu1, "showscheduleobjectives1", ResStr("show schedule objectives"), PokazWskaznikiWybranego);
    PopupMenu1->addSeparator();
    Pozycja(PopupMenu1, "Options1", ResStr("Options "), [this] {
        PokazFormOpcjeNaStronie(parentWidget(), QStringLiteral("TabSheet_OpcjeWykresu_I"));
    });
    // Runs the same function as choosing a variant, with the index that is already in the state.
    Pozycja(PopupMenu1, "ClearLines1", ResStr("Clear Lines"), ComboBox_WariantyChange);
    PopupMenu1->addSeparator();
    Pozycja(PopupMenu1, "Printersetup1", ResStr("Printer setup"), [] { Dialogs().PrinterDialog(false); });
    Pozycja(PopupMenu1, "Print1", ResStr("Print"), [] { Dialogs().PrinterDialog(true); });
}

void TForm_k3::UtworzPopupMenu3()
{
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Pozycja(PopupMenu3, "showGanttchart1", ResStr("show Gantt chart"), PokazGanttZeWskaznikow);
    Pozycja(PopupMenu3, "ZapiszdoCSV1", ResStr("Zapisz do *.csv"), [this] {
        // A failed write is reported here, inside the action, so the exception does not travel
        // through Qt's signal handling and the refresh still follows.
        try {
            SaveGridAsCsv(BSG);
        } catch (const EInOutError& e) {
            ShowMessage(e.Message());
        }
    });
}

// The command always comes first, since the refresh shows what it left in the state. If the
// command throws, the refresh is skipped.
void TForm_k3::Polecenie(const std::function<void()>& dzialanie)
{
    dzialanie();
    Odswiez();
}

void TForm_k3::Chart1ClickAxis(int os, QPoint pixel)
{
    // The menu is made on the first click and reused; each click empties it and fills it again for
    // the axis that was hit.
    if (!FMenuOsiGantta) {
        FMenuOsiGantta = new QMenu(this);
        FMenuOsiGantta->setObjectName(QStringLiteral("FMenuOsiGantta"));
    }
    FMenuOsiGantta->clear();
    for (const TPozycjaMenuOsi& p : MenuOsiGantta(static_cast<TAxisKind>(os))) {
        QAction* a = FMenuOsiGantta->addAction(p.Napis);
        a->setData(p.Tag);
        // A negative tag marks an entry that cannot be chosen: it stays greyed out and gets
        // neither a check mark, a group nor a handler.
        if (p.Tag < 0) {
            a->setEnabled(false);
            continue;
        }
        a->setCheckable(true);
        a->setChecked(p.Zaznaczona);
        // Tags with the same hundreds form one exclusive group: 201 and 205 both go to "Grupa2",
        // 310 to "Grupa3". Clearing the menu removes the actions but not the groups, which are its
        // children, so they are looked up by name and not created again on each click.
        auto* grupa = FMenuOsiGantta->findChild<QActionGroup*>(QStringLiteral("Grupa%1").arg(p.Tag / 100));
        if (!grupa) {
            grupa = new QActionGroup(FMenuOsiGantta);
            grupa->setObjectName(QStringLiteral("Grupa%1").arg(p.Tag / 100));
        }
        grupa->addAction(a);
        const int32_t tag = p.Tag;
        connect(a, &QAction::triggered, this, [this, tag] { Polecenie([tag] { MenuOsiGanttaClick(tag); }); });
    }
    // An axis without entries opens no menu.
    if (!FMenuOsiGantta->isEmpty())
        FMenuOsiGantta->popup(Chart1->mapToGlobal(pixel));
}

void TForm_k3::ZapiszSerie(bool historia)
{
    // The callback saves the chart as it stands under the given file name and reports success. On
    // failure it shows the message itself before returning false.
    ZapiszSerieWykresow(historia, [this](const QString& plik, int filtr) {
        QString blad;
        if (SaveChartPicture(stan_->Chart1, plik, FormatFiltra(filtr), &blad))
            return true;
        ShowMessage(blad);
        return false;
    });
}

void TForm_k3::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Without O_S there are no settings to apply, so the window just appears.
    if (!O_S)
        return;
    findChild<QLabel*>(QStringLiteral("Label6"))->setVisible(O_S->TrybTestowy);
    auto* zasoby = findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
    {
        // Bringing the box in line with the settings is not a user's choice, so toggled is held
        // back and CheckBox1Click does not run.
        const QSignalBlocker blokada(zasoby);
        zasoby->setChecked(O_S->UstawieniaINI_wykresy.WszystkieZasobyNa1Gancie);
    }
    // Outside the blocker on purpose of the signal: checking the box here sends toggled and so
    // runs CheckBox1Click(true). If the settings have already checked it, nothing more happens.
    if (O_S->UstawieniaINI.UseHRPlanning && !zasoby->isChecked())
        zasoby->setChecked(true);
    Odswiez();
}

bool TForm_k3::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == Chart1 && zdarzenie->type() == QEvent::Resize) {
        // The text goes into the state, from which Odswiez copies it to the panel label.
        stan_->StatusBar1.SetPanels(1, OpisRozmiaruWykresu(Chart1->size()));
    } else if (obiekt->objectName() == QStringLiteral("StatusBar1") &&
               zdarzenie->type() == QEvent::MouseButtonDblClick) {
        // The current window size goes in and the size to take comes back; the event ends here.
        resize(StatusBar1DblClick(size()));
        return true;
    } else if (obiekt->objectName() == QStringLiteral("ComboBox_SortowanieWskaznikow") &&
               zdarzenie->type() == QEvent::FocusIn) {
        auto* lista = static_cast<QComboBox*>(obiekt);
        const QStringList naglowki = NaglowkiWskaznikow();
        // With no headers the present labels stay. The refill runs with signals blocked and leaves
        // nothing selected, so a column has to be picked again.
        if (!naglowki.isEmpty()) {
            const QSignalBlocker blokada(lista);
            lista->clear();
            lista->addItems(naglowki);
            lista->setCurrentIndex(-1);
        }
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

void TForm_k3::Odswiez()
{
    // Stops nested calls: filling the widgets can send signals, and the state's hooks lead back
    // here.
    if (odswiezanie_)
        return;
    odswiezanie_ = true;
    const TStanForm_k3& s = *stan_;
    auto* warianty = findChild<QComboBox*>(QStringLiteral("ComboBox_Warianty"));
    if (warianty) {
        // The list is rebuilt only when it differs from the state. The counts are compared first,
        // so the texts are gathered only when the counts agree.
        if (QStringList pozycje; warianty->count() != s.ComboBox_Warianty.Count() ||
                                 [&] {
                                     for (int i = 0; i < warianty->count(); ++i)
                                         pozycje << warianty->itemText(i);
                                     return pozycje != s.ComboBox_Warianty.Items();
                                 }()) {
            warianty->clear();
            warianty->addItems(s.ComboBox_Warianty.Items());
        }
        warianty->setCurrentIndex(s.ComboBox_Warianty.ItemIndex());
        warianty->setEnabled(s.ComboBox_WariantyEnabled);
    }
    if (auto* historia = findChild<QSpinBox*>(QStringLiteral("SpinEdit_historiaH"))) {
        // The range must come before the value, because a spin box cuts the value to its present
        // range: with the old limit 0, a value of 5 would become 0. A negative maximum from the
        // state counts as 0.
        historia->setRange(0, std::max(0, s.SpinEdit_historiaH_MaxValue));
        historia->setValue(s.SpinEdit_historiaH_Value);
        historia->setEnabled(s.SpinEdit_historiaH_Enabled);
    }
    if (auto* pasek = findChild<QScrollBar*>(QStringLiteral("ScrollBar1"))) {
        const TUstawieniaPaska& p = s.ScrollBar1.Value();
        // Here too the range goes first. Steps below 1 are raised to 1 so that the bar still
        // moves, and a position past the end is held at Max.
        pasek->setRange(p.Min, p.Max);
        pasek->setPageStep(std::max(1, p.LargeChange));
        pasek->setSingleStep(std::max(1, p.SmallChange));
        pasek->setValue(std::min(p.Position, p.Max));
        pasek->setVisible(p.Visible);
    }
    if (auto* label6 = findChild<TEtykietaSkracana*>(QStringLiteral("Label6")))
        label6->UstawTekst(ScrollBar1Opis());
    for (int i = 0; i < 2; ++i)
        if (auto* panel = findChild<TEtykietaSkracana*>(QStringLiteral("StatusBar1_Panel%1").arg(i)))
            panel->UstawTekst(s.StatusBar1.Panels(i));
    const auto akcja = [this](const char* nazwa) { return findChild<QAction*>(QString::fromLatin1(nazwa)); };
    // The items are used without a test for null, so each name below must be the one given in
    // UtworzPopupMenu1.
    if (PopupMenu1) {
        akcja("WprowadzZdarzenie")->setEnabled(s.WprowadzZdarzenieEnabled);
        akcja("ZastosujWariant")->setEnabled(s.ZastosujWariantEnabled);
        akcja("Wybranyharmonogram1")->setVisible(s.Wybranyharmonogram1Visible);
        akcja("N1")->setVisible(s.N1Visible);
        akcja("SavetoZuqa1")->setEnabled(PolaczenieMESUstawione());
        akcja("ZapiszwformacieWirtalonXML1")->setEnabled(bool(EksportyHarmonogramu().ZapiszDane_WirtaXML));
        akcja("Zapiszkolejnoscjakoseq1")->setEnabled(bool(EksportyHarmonogramu().ZapiszDaneSEQ_FormatLekina));
    }
    // The state decides which page is open. As odswiezanie_ is still set, the page handler returns
    // at once and the page's command does not run.
    if (PageControl1->currentIndex() != s.PageControl1_ActivePageIndex)
        PageControl1->setCurrentIndex(s.PageControl1_ActivePageIndex);
    // Nothing above may return early once the flag is set, or every later refresh would stop at
    // the guard.
    odswiezanie_ = false;
}

// The window deletes itself when closed, so the caller must not use the returned pointer after
// that.
QWidget* UtworzForm_k3(QWidget* parent)
{
    return new TForm_k3(parent);
}
