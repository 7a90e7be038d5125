/*
 * Shows the progress of a computation in a fixed-size window whose texts, bars, charts and choice
 * of panels come from a core state object. The core changes a part of that state, and the part's
 * OnChange callback updates the matching widget; clicks and Esc go the other way, to the progress
 * functions or the displayed schedule. ZainstalujOknoPostepu puts this window behind the core's
 * show and hide hooks, which pass other windows on to the hooks found there before, and
 * UsunOknoPostepu restores those. The callbacks hold pointers to widgets and the state may outlive
 * the window, so the destructor has to detach them.
 */
#include "ui/tform9.h"

#include <QBarSeries>
#include <QBarSet>
#include <QBitmap>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "app/gui/rejestrokien.h"
#include "app/obslugaT.h"
#include "app/oknopostepu.h"
#include "app/postepgeneratora.h"
#include "app/stanform9.h"
#include "model/tbazowa.h"
#include "platform/gui/chartpainter.h"
#include "platform/gui/tchartwidget.h"
#include "platform/resourcestrings.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "views/ganttharmonogramu.h"

namespace {

// The width is shared by the window and all its panels. The heights are fixed because Rozmiesc
// derives both the window's height and each panel's position from them.
constexpr int kSzerokosc = 640;
constexpr int kWysokoscPanel1 = 600;
constexpr int kWysokoscPanel2 = 220;
constexpr int kWysokoscPanel3 = 64;
constexpr int kWysokoscPaska = 40;
constexpr uint16_t kNumerOkna = 11;

QWidget* Panel(QWidget* rodzic, const char* nazwa, int wysokosc)
{
    auto* panel = new QWidget(rodzic);
    panel->setObjectName(QString::fromLatin1(nazwa));
    panel->setFixedHeight(wysokosc);
    return panel;
}

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const QString& napis)
{
    auto* b = new QPushButton(napis, rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setAutoDefault(false);
    return b;
}

// The core's texts break lines with a carriage return.
QString TekstEtykiety(const QString& tekst)
{
    QString t = tekst;
    return t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// The swatches and captions under the ratings chart.
struct TPozycjaLegendy {
    // Blue is in the high byte and red in the low one, as the captions below confirm: 0xFF0000 is
    // the blue entry and 0x0000FF the red one. ToQColor has to convert the value before Qt can use
    // it.
    TColor kolor;
    const char* napis;
};
const TPozycjaLegendy kLegenda[] = {
    {0xFF0000, "niebieski - algorytmy A1-A10"},
    {0x0000FF, "czerwony - algorytm losowy (A12)"},
    {0x00FF00, "zielony - najlepsze rozwiązanie wg algorytmu losowego A12"},
    {0x00FFFF, "żółty - to samo rozwiązanie (suma kontrolna MD5)"},
    {0x000080, "bordowy - inne rozwiązanie z taką samą oceną"},
    {0x00FF00, "wyniki bieżące:"},
};

// A chart axis needs some width. Equal bounds are opened by one unit, so 0 and 0 become 0 to 1,
// and 5 and 5 become 5 to 6.
void Zakres(QValueAxis* os, double lo, double hi)
{
    if (hi <= lo)
        hi = lo + 1;
    os->setRange(lo, hi);
}

} // namespace

TForm9::TForm9(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(ResStr("Obliczenia"));
    TStanForm9& stan = OtworzOkno<TStanForm9>();
    stan_ = std::static_pointer_cast<TStanForm9>(stan.shared_from_this());
    // The panels come before the event filters and the first drawing: findChildren sees only
    // widgets that already exist, and the Pokaz methods use the charts built here.
    Panel3 = UtworzPanel3();
    Panel1 = UtworzPanel1();
    Panel2 = UtworzPanel2();
    PanelProgressBar = UtworzPanelProgressBar();
    // Key preview: Esc reaches the window from whichever control has focus.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // The state may hold points from before this window existed, and OnChange reports only later
    // changes, so everything is drawn once by hand.
    PokazWyniki();
    PokazSlupkiZbieznosci();
    PokazLinieZbieznosci();
    Rozmiesc();
}

TForm9::~TForm9()
{
    // These callbacks capture this window or its widgets. If the state lives on and changes later,
    // they would reach freed objects.
    for (TStanKontrolki* k : std::initializer_list<TStanKontrolki*>{
             &stan_->ProgressBar1, &stan_->Gauge1, &stan_->Series1, &stan_->Series2, &stan_->Series3,
             &stan_->Series4, &stan_->CheckBox1, &stan_->ComboBox1})
        k->SetOnChange({});
    // The chart widget is a child, deleted in the QWidget destructor, and by then the member
    // wyniki_ is already gone. It must let go of the chart while both still exist.
    Chart_wyniki->SetChart(nullptr);
    // Closes the registered state only if it is still the one this window took, so that a state
    // opened since then is left alone.
    if (Okno<TStanForm9>() == stan_.get())
        ZamknijOkno<TStanForm9>();
}

// The text passes through TekstEtykiety both now and on every later change, so line breaks look
// the same in either case.
QLabel* TForm9::Etykieta(TStanTekstu& tekst, const char* nazwa, QWidget* rodzic)
{
    QLabel* etykieta = powiazania_.Etykieta(tekst, QString::fromLatin1(nazwa), rodzic);
    etykieta->setText(TekstEtykiety(tekst.Text()));
    tekst.SetOnChange([etykieta, &tekst] { etykieta->setText(TekstEtykiety(tekst.Text())); });
    return etykieta;
}

QProgressBar* TForm9::Pasek(TStanPozycji& pozycja, const char* nazwa, QWidget* rodzic)
{
    auto* pasek = new QProgressBar(rodzic);
    pasek->setObjectName(QString::fromLatin1(nazwa));
    pasek->setRange(0, 100);
    pasek->setTextVisible(false);
    pasek->setValue(pozycja.Position());
    pozycja.SetOnChange([this, pasek, &pozycja] {
        // QProgressBar ignores a value outside its range and would stay at its old position.
        // Clamped, 130 shows as a full bar and -5 as an empty one.
        pasek->setValue(std::clamp(pozycja.Position(), 0, 100));
        // The mask is cut from a picture of the window, so it has to be made again after the bar
        // has moved.
        UstawPrzezroczystosc();
    });
    return pasek;
}

QWidget* TForm9::UtworzPanel3()
{
    QWidget* panel = Panel(this, "Panel3", kWysokoscPanel3);
    // The white ground has a purpose: UstawPrzezroczystosc cuts white pixels out of the window,
    // which leaves the bar and the text when the layout asks for transparency.
    panel->setAutoFillBackground(true);
    QPalette paleta = panel->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    panel->setPalette(paleta);
    auto* uklad = new QVBoxLayout(panel);
    uklad->addWidget(Pasek(stan_->ProgressBar1, "ProgressBar1", panel));
    QLabel* tekst = Etykieta(stan_->Label1, "Label1", panel);
    tekst->setAlignment(Qt::AlignCenter);
    // Set again after Etykieta, because a new text in this panel must also renew the mask.
    stan_->Label1.SetOnChange([this, tekst] {
        tekst->setText(stan_->Label1.Text());
        UstawPrzezroczystosc();
    });
    uklad->addWidget(tekst);
    return panel;
}

QWidget* TForm9::UtworzPanel1()
{
    QWidget* panel = Panel(this, "Panel1", kWysokoscPanel1);
    auto* uklad = new QVBoxLayout(panel);
    // PanelProgressBar lies over the bottom of this panel.
    uklad->setContentsMargins(6, 6, 6, kWysokoscPaska + 4);
    // The texts, both charts, the legend and Stop share the panel's height:
    // tight spacing keeps them from lying over one another.
    uklad->setSpacing(2);
    QWidget* panel5 = Panel(panel, "Panel5", 150);
    auto* teksty = new QVBoxLayout(panel5);
    teksty->setContentsMargins(0, 0, 0, 0);
    teksty->addWidget(Etykieta(stan_->Label2, "Label2", panel5));
    teksty->addWidget(Etykieta(stan_->Label3, "Label3", panel5));
    teksty->addWidget(Etykieta(stan_->Label_CoJestGrane, "Label_CoJestGrane", panel5));
    uklad->addWidget(panel5);

    // The only series of this chart, which PokazWyniki reaches as number 0. Another series added
    // before it would take that place.
    TChartSeries& seria = wyniki_.AddSeries(TSeriesKind::Bar, QStringLiteral("Series1"));
    seria.Title = QStringLiteral("Random alg.");
    seria.Marks.Visible = false;
    wyniki_.Title.Text = QStringList{QStringLiteral("evaluation of best schedules list")};
    wyniki_.Title.Visible = false;
    wyniki_.BottomAxis().LabelsVisible = false;
    Chart_wyniki = new TChartWidget(panel);
    Chart_wyniki->setObjectName(QStringLiteral("Chart_wyniki"));
    Chart_wyniki->setMinimumHeight(105);
    Chart_wyniki->AllowZoom = false;
    // The widget only points at the chart, which is a member of the window; the destructor undoes
    // this link.
    Chart_wyniki->SetChart(&wyniki_);
    Chart_wyniki->OnClickSeries = [this](TChartSeries&, int index, Qt::MouseButton, QPoint) {
        Chart_wynikiClickSeries(index);
    };
    stan_->Series1.SetOnChange([this] { PokazWyniki(); });
    uklad->addWidget(Chart_wyniki, 1);
    uklad->addWidget(UtworzLegende(panel));
    // Adds its view to the panel's layout by itself, so the place of this call decides the
    // position: below the legend and above Stop.
    UtworzWykresZbieznosci(panel);
    QPushButton* stop = Przycisk(panel, "Button1", QStringLiteral("Stop"));
    connect(stop, &QPushButton::clicked, this, &TForm9::Button1Click);
    uklad->addWidget(stop, 0, Qt::AlignRight);
    return panel;
}

QWidget* TForm9::UtworzLegende(QWidget* rodzic)
{
    auto* legenda = new QWidget(rodzic);
    legenda->setObjectName(QStringLiteral("Panel10"));
    auto* siatka = new QGridLayout(legenda);
    siatka->setContentsMargins(0, 0, 0, 0);
    siatka->setVerticalSpacing(0);
    int wiersz = 0;
    for (const TPozycjaLegendy& p : kLegenda) {
        auto* probka = new QLabel(legenda);
        probka->setFixedSize(14, 10);
        // name() gives the colour as #rrggbb, a form that style sheets accept.
        probka->setStyleSheet(QStringLiteral("background: %1;").arg(ToQColor(p.kolor).name()));
        siatka->addWidget(probka, wiersz, 0);
        siatka->addWidget(new QLabel(ResStr(p.napis), legenda), wiersz, 1);
        ++wiersz;
    }
    return legenda;
}

void TForm9::UtworzWykresZbieznosci(QWidget* rodzic)
{
    auto* wykres = new QChart;
    wykres->legend()->hide();
    auto* slupki = new QBarSeries(wykres);
    slupki->setObjectName(QStringLiteral("Series2"));
    slupki->setName(ResStr("wyniki bieżące"));
    slupkiZbieznosci_ = new QBarSet(ResStr("wyniki bieżące"), slupki);
    slupkiZbieznosci_->setColor(QColor(0, 255, 0));
    slupki->append(slupkiZbieznosci_);
    Series3 = new QLineSeries(wykres);
    Series3->setObjectName(QStringLiteral("Series3"));
    Series3->setName(ResStr("wyniki maksymalne"));
    Series3->setColor(Qt::blue);
    Series3->setPointsVisible(true);
    Series4 = new QLineSeries(wykres);
    Series4->setObjectName(QStringLiteral("Series4"));
    Series4->setName(ResStr("wyniki minimalne"));
    Series4->setColor(Qt::red);
    Series4->setPointsVisible(true);
    wykres->addSeries(slupki);
    wykres->addSeries(Series3);
    wykres->addSeries(Series4);
    // Bars and lines each have their own pair of axes. Bars stand at their positions 0, 1, 2 and
    // so on, while the lines use the x values of their points, so one shared x axis would not fit
    // both. The bars' x axis is hidden, as it shows nothing but positions.
    osX_ = new QValueAxis(wykres);
    osY_ = new QValueAxis(wykres);
    osXSlupkow_ = new QValueAxis(wykres);
    osYSlupkow_ = new QValueAxis(wykres);
    osXSlupkow_->setVisible(false);
    wykres->addAxis(osX_, Qt::AlignBottom);
    wykres->addAxis(osY_, Qt::AlignLeft);
    wykres->addAxis(osXSlupkow_, Qt::AlignBottom);
    wykres->addAxis(osYSlupkow_, Qt::AlignRight);
    // attachAxis works only when the series and the axis are both in the chart already, so it
    // comes after addSeries and addAxis.
    for (QLineSeries* linia : {Series3, Series4}) {
        linia->attachAxis(osX_);
        linia->attachAxis(osY_);
    }
    slupki->attachAxis(osXSlupkow_);
    slupki->attachAxis(osYSlupkow_);
    // The view takes over the chart, and with it the series and axes that were given the chart as
    // parent.
    auto* widok = new QChartView(wykres, rodzic);
    widok->setObjectName(QStringLiteral("Chart_wyniki2"));
    widok->setMinimumHeight(165);
    rodzic->layout()->addWidget(widok);
    stan_->Series2.SetOnChange([this] { PokazSlupkiZbieznosci(); });
    // Either line redraws both, because they share axes whose range depends on the points of the
    // two together.
    for (TStanSerii* s : {&stan_->Series3, &stan_->Series4})
        s->SetOnChange([this] { PokazLinieZbieznosci(); });
}

QWidget* TForm9::UtworzPanel2()
{
    QWidget* panel = Panel(this, "Panel2", kWysokoscPanel2);
    auto* uklad = new QVBoxLayout(panel);
    uklad->addWidget(Etykieta(stan_->Label4, "Label4", panel));
    SG_HPoleParameters = new QTableWidget(2, 4, panel);
    SG_HPoleParameters->setObjectName(QStringLiteral("SG_HPoleParameters"));
    connect(SG_HPoleParameters, &QTableWidget::cellClicked, this, &TForm9::SG_HPoleParametersSelectCell);
    uklad->addWidget(SG_HPoleParameters);
    // A child of the viewport and in no layout, so the box can be laid over a cell and opened in
    // its place.
    ComboBox1 = new QComboBox(SG_HPoleParameters->viewport());
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->hide();
    ComboBox1->addItems(stan_->ComboBox1.Items());
    stan_->ComboBox1.SetOnChange([this] {
        ComboBox1->clear();
        ComboBox1->addItems(stan_->ComboBox1.Items());
    });
    // activated comes only from a choice made by the user. Refilling the list from the state, just
    // above, does not set it off.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Wybor(true); });
    CheckBox1 = new QCheckBox(QStringLiteral("block process up to this operation"), panel);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(stan_->CheckBox1.Checked());
    stan_->CheckBox1.SetOnChange([this] { CheckBox1->setChecked(stan_->CheckBox1.Checked()); });
    // clicked, not toggled: the state's own changes arrive through setChecked, and toggled would
    // send them back to the schedule as if the user had made them.
    connect(CheckBox1, &QCheckBox::clicked, this, &TForm9::CheckBox1Click);
    uklad->addWidget(CheckBox1);
    auto* przyciski = new QHBoxLayout;
    QPushButton* ustaw = Przycisk(panel, "Button3", QStringLiteral("Set"));
    // The history may be missing and the displayed schedule may no longer exist, so both are
    // tested at the time of the click. Without them the button does nothing.
    connect(ustaw, &QPushButton::clicked, this, [] {
        if (THistoriaRS* h = HistoriaRS(); h && LiveAs<THarm_RS>(h->WyswietlanyHarmonogram))
            RysujGantta(h->WyswietlanyHarmonogram, true);
    });
    QPushButton* ok = Przycisk(panel, "Button2", QStringLiteral("OK"));
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    przyciski->addWidget(ustaw);
    przyciski->addWidget(ok);
    uklad->addLayout(przyciski);
    return panel;
}

QWidget* TForm9::UtworzPanelProgressBar()
{
    QWidget* panel = Panel(this, "PanelProgressBar", kWysokoscPaska);
    auto* uklad = new QHBoxLayout(panel);
    uklad->setContentsMargins(6, 4, 6, 4);
    uklad->addWidget(Etykieta(stan_->Label5, "Label5", panel));
    QProgressBar* gauge = Pasek(stan_->Gauge1, "Gauge1", panel);
    QPalette paleta = gauge->palette();
    paleta.setColor(QPalette::Highlight, Qt::blue);
    gauge->setPalette(paleta);
    uklad->addWidget(gauge, 1);
    QPushButton* stop = Przycisk(panel, "Button4", QStringLiteral("Stop"));
    connect(stop, &QPushButton::clicked, this, &TForm9::Button1Click);
    uklad->addWidget(stop);
    return panel;
}

// Replaces all bars with the state's points, each in its own colour. With 5 points the axis runs
// from -1 to 5; with none it runs from -1 to 1, so the range is never empty.
void TForm9::PokazWyniki()
{
    TChartSeries& seria = wyniki_.Series(0);
    const TChartRepaintHold wstrzymanie(wyniki_);
    seria.Clear();
    for (const TPunktSerii& p : stan_->Series1.Punkty())
        seria.AddXY(p.x, p.y, QString(), p.kolor);
    // A bar's width of room on either side of the bars.
    wyniki_.BottomAxis().SetMinMax(-1, std::max(1, seria.Count()));
    Chart_wyniki->update();
}

// The bars go in as one batch: the chart lays all its bars out again
// after every change of the set, so bars added one by one would cost the
// square of their number.
void TForm9::PokazSlupkiZbieznosci()
{
    const auto& slupki = stan_->Series2.Punkty();
    QList<qreal> wartosci;
    wartosci.reserve(static_cast<qsizetype>(slupki.size()));
    // Both bounds start at zero, so the base line of the bars stays in view: values 3 and 7 give 0
    // to 7, and -2 and 4 give -2 to 4.
    double lo = 0;
    double hi = 0;
    for (const TPunktSerii& p : slupki) {
        wartosci.append(p.y);
        lo = std::min(lo, p.y);
        hi = std::max(hi, p.y);
    }
    slupkiZbieznosci_->remove(0, slupkiZbieznosci_->count());
    slupkiZbieznosci_->append(wartosci);
    // Bar i is centred on i and needs half a unit on either side. Four bars give -0.5 to 3.5; none
    // gives -0.5 to 0.5.
    Zakres(osXSlupkow_, -0.5, std::max<double>(slupki.size(), 1) - 0.5);
    Zakres(osYSlupkow_, lo, hi);
}

void TForm9::PokazLinieZbieznosci()
{
    double xlo = 0;
    double xhi = 0;
    double ylo = 0;
    double yhi = 0;
    // The first point sets all four bounds, so zero is not forced into the range: heights 40 and
    // 55 give 40 to 55. The flag is not reset between the lines, which makes the range cover both.
    bool pierwszy = true;
    for (const auto& [linia, stanSerii] : {std::pair{Series3, &stan_->Series3}, std::pair{Series4, &stan_->Series4}}) {
        QList<QPointF> punkty;
        punkty.reserve(static_cast<qsizetype>(stanSerii->Punkty().size()));
        for (const TPunktSerii& p : stanSerii->Punkty()) {
            punkty.append(QPointF(p.x, p.y));
            xlo = pierwszy ? p.x : std::min(xlo, p.x);
            xhi = pierwszy ? p.x : std::max(xhi, p.x);
            ylo = pierwszy ? p.y : std::min(ylo, p.y);
            yhi = pierwszy ? p.y : std::max(yhi, p.y);
            pierwszy = false;
        }
        // replace swaps all the points in one step, so the chart is not updated for each point. An
        // empty list clears the line.
        linia->replace(punkty);
    }
    // With no points at all the bounds are still 0 and 0, which Zakres turns into 0 to 1.
    Zakres(osX_, xlo, xhi);
    Zakres(osY_, ylo, yhi);
}

void TForm9::PokazUklad()
{
    const TUkladForm9& u = stan_->Uklad;
    Qt::WindowFlags flagi = Qt::Dialog;
    flagi |= u.BorderStyle == TRamkaOkna::Brak ? Qt::FramelessWindowHint
                                               : Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // setWindowFlags hides a window that is on screen, so it is called only for a real change. The
    // show() further down brings the window back.
    if (windowFlags() != flagi)
        setWindowFlags(flagi);
    setWindowTitle(u.Caption);
    Panel1->setVisible(u.Panel1Visible);
    Panel2->setVisible(u.Panel2Visible);
    Panel3->setVisible(u.Panel3Visible);
    PanelProgressBar->setVisible(u.PanelProgressBarVisible);
    Rozmiesc();
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
    show();
    // Last, because the mask is cut from a picture of the window with its final size and panels.
    UstawPrzezroczystosc();
}

// The layout's height panel goes to the top and gives the client height;
// the other panels shown lie along the bottom edge.
void TForm9::Rozmiesc()
{
    // Takes its height from the panel named in the layout. With Panel1 named, the window is 600
    // high and PanelProgressBar, 40 high, lies at y = 560 over its lower edge. With no name, or
    // one that matches no widget, the height is that of Panel3, 64. Hidden panels are placed too,
    // ready to be shown.
    const QString& nazwa = stan_->Uklad.PanelWysokosci;
    QWidget* wysokosci = nazwa.isEmpty() ? nullptr : findChild<QWidget*>(nazwa);
    const int wysokosc = wysokosci ? wysokosci->height() : kWysokoscPanel3;
    setFixedSize(kSzerokosc, wysokosc);
    for (QWidget* panel : {Panel1, Panel2, Panel3, PanelProgressBar}) {
        const int y = panel == wysokosci ? 0 : wysokosc - panel->height();
        panel->setGeometry(0, y, kSzerokosc, panel->height());
    }
    // The height panel fills the whole window, so it goes behind the others; otherwise it could
    // cover the panel lying along its bottom edge.
    if (wysokosci)
        wysokosci->lower();
}

void TForm9::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Asking for the size the window already has causes no further resize, so this call does not
    // repeat itself.
    Rozmiesc();
}

void TForm9::UstawPrzezroczystosc()
{
    if (!stan_->Uklad.TransparentColor) {
        clearMask();
        return;
    }
    // The old mask goes first, so that pixels it cut away can return when the text or the bar has
    // grown.
    clearMask();
    // Only pure white, 255 in all three channels, counts as transparent. Nearly white pixels, such
    // as the smoothed edges of letters, remain part of the window.
    const QImage obraz = grab().toImage();
    // The bitmap's set bits are the white pixels: the region keeps the rest.
    const QRegion biale(QBitmap::fromImage(obraz.createMaskFromColor(qRgb(255, 255, 255), Qt::MaskOutColor)));
    setMask(QRegion(rect()).subtracted(biale));
}

void TForm9::Button1Click()
{
    // The stop request goes out before O_S is looked at, so whatever it changes there is taken
    // into account. If Next is still set, the window stays open; KoniecGeneratora hides it at the
    // end of the run.
    StopOknaPostepu();
    if (!O_S || !O_S->Next)
        hide();
}

// The common end of two paths: keys pressed on the window itself come from keyPressEvent, and
// those pressed on a child control come from eventFilter.
void TForm9::FormKeyDown(int key)
{
    if (key == Qt::Key_Escape)
        EscOknaPostepu();
}

void TForm9::keyPressEvent(QKeyEvent* event)
{
    FormKeyDown(event->key());
    QWidget::keyPressEvent(event);
}

bool TForm9::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // The key is looked at but not consumed, so the focused control still receives it.
    if (zdarzenie->type() == QEvent::KeyPress)
        FormKeyDown(static_cast<QKeyEvent*>(zdarzenie)->key());
    return QWidget::eventFilter(obiekt, zdarzenie);
}

void TForm9::closeEvent(QCloseEvent* event)
{
    // Closing only hides the window and does not stop the computation. The object stays alive with
    // its callbacks, goes on following the state, and PokazUklad can show it again.
    event->ignore();
    hide();
}

// Finds the schedule behind a bar. The bars are counted through two lists, one after the other:
// with 10 schedules in the first and 4 in the second, index 12 is item 2 of the second. An index
// past both lists only clears the tooltip.
void TForm9::Chart_wynikiClickSeries(int index)
{
    const THistoriaRS* historia = HistoriaRS();
    if (!historia || index < 0)
        return;
    const auto& zachowane = historia->ListaHarmonogramowTymczasowa2;
    const auto& losowe = historia->ListaHarmonogramowTymczasowaRandom;
    const auto i = static_cast<std::size_t>(index);
    if (i < zachowane.size()) {
        if (const THarm_RS* wh = LiveAs<THarm_RS>(zachowane[i]))
            Chart_wyniki->setToolTip(OpisShort(*wh, 50));
        return;
    }
    Chart_wyniki->setToolTip(QString());
    if (i - zachowane.size() < losowe.size())
        Chart_wyniki->setToolTip(OpisShort(*losowe[i - zachowane.size()], 50));
}

void TForm9::CheckBox1Click()
{
    const bool zaznaczone = CheckBox1->isChecked();
    // The state is updated even when no schedule is displayed. The block itself is set only if the
    // displayed schedule and its changed field both still exist.
    stan_->CheckBox1.SetChecked(zaznaczone);
    if (THistoriaRS* h = HistoriaRS()) {
        if (THarm_RS* wh = LiveAs<THarm_RS>(h->WyswietlanyHarmonogram); wh && LiveAs<THPole>(wh->HPoleZmieniane))
            wh->HPoleZmieniane->Zablokowane = zaznaczone;
    }
    // A blocked operation must not be edited, so the table is locked for as long as the box is
    // ticked.
    SG_HPoleParameters->setEnabled(!zaznaczone);
}

void TForm9::SG_HPoleParametersSelectCell(int kolumna, int wiersz)
{
    if (kolumna == 0 && wiersz == 1) {
        const QRect komorka = SG_HPoleParameters->visualRect(SG_HPoleParameters->model()->index(wiersz, kolumna));
        ComboBox1->setGeometry(komorka.x(), komorka.y(), komorka.width(), ComboBox1->sizeHint().height());
        const QTableWidgetItem* item = SG_HPoleParameters->item(wiersz, kolumna);
        // findText gives -1 when the cell's text is not in the list, and the box then opens with
        // nothing chosen.
        ComboBox1->setCurrentIndex(ComboBox1->findText(item ? item->text() : QString()));
        ComboBox1->show();
        ComboBox1->raise();
        ComboBox1->setFocus();
        // Opens the list at once, so one click on the cell is enough to reach the choices. The box
        // has to be visible first.
        ComboBox1->showPopup();
    }
    SG_HPoleParameters->resizeColumnsToContents();
}

// Writes the chosen text into the table's current cell. The box is hidden first, so it also goes
// away when nothing is chosen.
void TForm9::ComboBox1Wybor(bool klikniecie)
{
    ComboBox1->hide();
    if (ComboBox1->currentIndex() < 0)
        return;
    const int wiersz = SG_HPoleParameters->currentRow();
    const int kolumna = SG_HPoleParameters->currentColumn();
    // The table owns its items: setItem deletes the one it replaces, and the new one must not be
    // freed here.
    if (wiersz >= 0 && kolumna >= 0)
        SG_HPoleParameters->setItem(wiersz, kolumna, new QTableWidgetItem(ComboBox1->currentText()));
    // Moves on to column 1 of the same row. With no current cell the row is -1, which max turns
    // into 0.
    if (klikniecie)
        SG_HPoleParameters->setCurrentCell(std::max(wiersz, 0), 1);
}

QWidget* UtworzForm9(QWidget* glowne)
{
    return new TForm9(glowne);
}

namespace {

// The show and hide hooks that were in place before this window's own. They are called for windows
// of other kinds and put back on removal; either may be empty.
struct THakiOkna {
    std::function<void(TStanOkna&)> pokaz;
    std::function<void(TStanOkna&)> ukryj;
};

THakiOkna& Poprzednie()
{
    static THakiOkna haki;
    return haki;
}

// Installed twice, the hooks would find themselves as the previous ones and
// call themselves without end.
bool& Zainstalowane()
{
    static bool tak = false;
    return tak;
}

// The hooks are called with any kind of window state, so the class name decides which ones belong
// to this window.
bool JestPostepem(const TStanOkna& okno)
{
    return okno.ClassName() == QLatin1String(TStanForm9::kKlasa);
}

TForm9* Form9()
{
    // Gives null both when no window is open under the number and when it is of another type, so
    // every caller tests the result.
    return qobject_cast<TForm9*>(FormaNr(kNumerOkna));
}

void PokazPostep(TStanOkna& okno)
{
    if (!JestPostepem(okno)) {
        if (Poprzednie().pokaz)
            Poprzednie().pokaz(okno);
        return;
    }
    // Creates the window if needed, then lays it out. okno serves only for the test above:
    // PokazUklad reads the layout from the state that the window itself holds.
    UtworzFormeJesliNieMa(kNumerOkna, true);
    if (TForm9* f = Form9())
        f->PokazUklad();
}

void UkryjPostep(TStanOkna& okno)
{
    if (!JestPostepem(okno)) {
        if (Poprzednie().ukryj)
            Poprzednie().ukryj(okno);
        return;
    }
    // Hiding never creates the window; if none is open there is nothing to do.
    if (TForm9* f = Form9())
        f->hide();
}

// The end of a run: this window hidden, the schedule window opened when
// missing and its chart repainted.
void KoniecGeneratora()
{
    if (TForm9* f = Form9())
        f->hide();
    UtworzFormeJesliNieMa(3, true);
    // update() only queues a repaint, which is drawn once control returns to the event loop.
    if (QWidget* harmonogram = FormaNr(3))
        harmonogram->update();
}

} // namespace

void ZainstalujOknoPostepu()
{
    // exchange sets the mark and returns its old value in one step, so a second call ends here and
    // leaves the saved hooks as they are.
    if (std::exchange(Zainstalowane(), true))
        return;
    // Each exchange puts in the new hook and hands back the old one, so the earlier hooks are
    // saved in the same step that replaces them.
    Poprzednie() = {std::exchange(PokazOknoHook(), PokazPostep), std::exchange(UkryjOknoHook(), UkryjPostep)};
    HakiPostepu().KoniecGeneratora = KoniecGeneratora;
}

void UsunOknoPostepu()
{
    if (!std::exchange(Zainstalowane(), false))
        return;
    // Puts back what was found at installation. Hooks that someone else placed on top in the
    // meantime would be lost, so those must be removed before this call.
    PokazOknoHook() = std::move(Poprzednie().pokaz);
    UkryjOknoHook() = std::move(Poprzednie().ukryj);
    Poprzednie() = {};
    // Cleared, not restored: no earlier end-of-run handler was saved at installation.
    HakiPostepu().KoniecGeneratora = nullptr;
}
