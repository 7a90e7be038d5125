/*
 * Builds a two-page window over a shared core state object: one page draws the state's Gantt
 * chart, the other stacks one widget for each load chart the state holds. Control changes go into
 * the state or its chart objects, and the widgets redraw from there. A callback registered in the
 * state makes the window recreate its load chart widgets. Core code reaches the window through a
 * hook that creates and raises it, and passes requests for other windows on to the handler
 * installed before it.
 */
#include "ui/tformganttprac.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

#include "app/gui/ganttpictures.h"
#include "app/gui/rejestrokien.h"
#include "app/stanformganttprac.h"
#include "app/stronaganttaprac.h"
#include "app/wykresyobciazenia.h"
#include "platform/dialogservice.h"
#include "platform/formatdatetime.h"
#include "platform/gui/chartpictures.h"
#include "platform/gui/tchartwidget.h"
#include "platform/resourcestrings.h"
#include "platform/tdatetime.h"

namespace {

constexpr uint16_t kNumerOkna = 5;

// Keeps the handler that was installed before PokazWykresy. As a function-local static it is
// constructed on first use, and the returned reference lets install and remove overwrite it.
std::function<void(TStanOkna&)>& PoprzedniePokazanie()
{
    static std::function<void(TStanOkna&)> poprzednie;
    return poprzednie;
}

// The hook itself. A state of another class goes to the earlier handler, if there is one; a
// TStanFormGanttPrac makes the window appear, created first when it does not exist yet.
void PokazWykresy(TStanOkna& okno)
{
    if (okno.ClassName() != QLatin1String(TStanFormGanttPrac::kKlasa)) {
        if (PoprzedniePokazanie())
            PoprzedniePokazanie()(okno);
        return;
    }
    UtworzFormeJesliNieMa(kNumerOkna, true);
    if (QWidget* w = FormaNr(kNumerOkna)) {
        w->show();
        w->raise();
    }
}

} // namespace

TFormGanttPrac::TFormGanttPrac(QWidget* parent) : QWidget(parent, Qt::Window)
{
    TStanFormGanttPrac& stan = OtworzOkno<TStanFormGanttPrac>();
    // The shared pointer keeps the state alive for as long as this window holds it, even after the
    // destructor has called ZamknijOkno.
    stan_ = std::static_pointer_cast<TStanFormGanttPrac>(stan.shared_from_this());
    setObjectName(QStringLiteral("FormGanttPrac"));
    setWindowTitle(ResStr("Wykresy"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* uklad = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    uklad->addWidget(PageControl1);
    UtworzStroneGantta();
    UtworzStroneObciazenia();
    // Registered only after both pages exist, because the handler adds widgets to ukladWykresow_,
    // which UtworzStroneObciazenia creates. The direct call that follows shows the charts the
    // state already holds.
    stan.OnWykresyObciazenia = [this] { PokazWykresyObciazenia(); };
    PokazWykresyObciazenia();
}

// The state outlives the widgets only as long as they let go of its charts.
TFormGanttPrac::~TFormGanttPrac()
{
    // The callback captures this, so it goes first. The charts are detached here because stan_ is
    // released before the QWidget base destructor deletes the child widgets, which would otherwise
    // still point at charts that may be gone.
    stan_->OnWykresyObciazenia = nullptr;
    ChartPrac->SetChart(nullptr);
    for (TChartWidget* w : wykresy_)
        w->SetChart(nullptr);
    ZamknijOkno<TStanFormGanttPrac>();
}

// Creates a named check box owned by rodzic. The initial state is set before the signal is
// connected, so klik runs only for later changes, including those made by code, since toggled
// reports both.
QCheckBox* TFormGanttPrac::Pole(QWidget* rodzic, const char* nazwa, const char* napis, bool zaznaczone,
                                std::function<void(bool)> klik)
{
    auto* pole = new QCheckBox(ResStr(napis), rodzic);
    pole->setObjectName(QString::fromLatin1(nazwa));
    pole->setChecked(zaznaczone);
    connect(pole, &QCheckBox::toggled, this, std::move(klik));
    return pole;
}

QPushButton* TFormGanttPrac::Przycisk(QWidget* rodzic, const char* nazwa, const char* napis,
                                      std::function<void()> klik)
{
    auto* p = new QPushButton(ResStr(napis), rodzic);
    p->setObjectName(QString::fromLatin1(nazwa));
    connect(p, &QPushButton::clicked, this, std::move(klik));
    return p;
}

void TFormGanttPrac::UtworzStroneGantta()
{
    auto* strona = new QWidget(PageControl1);
    strona->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(strona, ResStr("Wykres Gantta"));
    auto* uklad = new QVBoxLayout(strona);
    auto* pasek = new QHBoxLayout;
    uklad->addLayout(pasek);
    // These references name objects inside the state, not locals, so the lambdas below may keep
    // them after this method returns, as long as stan_ holds the state.
    TChart& chart = stan_->ChartPrac;
    TChartSeries& seria = stan_->Series1;
    pasek->addWidget(Pole(strona, "CheckBox7", "3D", false, [&chart](bool on) {
        chart.View3D.View3D = on;
        chart.Repaint();
    }));
    pasek->addWidget(Pole(strona, "CheckBox_Gantt_ShowTitle", "Title", true, [&chart](bool on) {
        chart.Title.Visible = on;
        chart.LeftAxis().TitleVisible = on;
        chart.Invalidate();
    }));
    pasek->addWidget(new QLabel(ResStr("Bars height"), strona));
    auto* wysokosc = new QSpinBox(strona);
    wysokosc->setObjectName(QStringLiteral("SpinEdit_wysokoscBara"));
    wysokosc->setToolTip(ResStr("height of bars "));
    wysokosc->setRange(1, 200);
    // Set before the connection is made, so the initial 10 is not written to the series;
    // PointerVertSize changes only when the value is edited.
    wysokosc->setValue(10);
    connect(wysokosc, &QSpinBox::valueChanged, this, [&seria](int v) {
        seria.PointerVertSize = v;
        seria.Chart().Repaint();
    });
    pasek->addWidget(wysokosc);
    pasek->addWidget(Pole(strona, "CheckBox3", "marks.visible", true, [&seria](bool on) {
        seria.Marks.Visible = on;
        seria.Chart().Repaint();
    }));
    pasek->addWidget(Pole(strona, "CheckBox4", "transparent", false, [&seria](bool on) {
        seria.Marks.Transparent = on;
        seria.Chart().Repaint();
    }));
    pasek->addWidget(Pole(strona, "CheckBox_DateTimeFormat", "DateTime", stan_->CheckBox_DateTimeFormat,
                          [this](bool on) { CheckBox_DateTimeFormatClick(*stan_, on); }));
    pasek->addWidget(Pole(strona, "CheckBox_ShowBreaks", "Show Breaks", false, [](bool) { CheckBox_ShowBreaksClick(); }));
    pasek->addWidget(Przycisk(strona, "Button5", "wg Zleceń", WgZlecenClick));
    pasek->addWidget(Pole(strona, "CheckBox15", "Vertical scroll", false, [](bool) {}));
    pasek->addWidget(new QLabel(QStringLiteral("v.a.l.s."), strona));
    auto* vals = new QSpinBox(strona);
    vals->setObjectName(QStringLiteral("SpinEdit1"));
    pasek->addWidget(vals);
    pasek->addStretch();

    ChartPrac = new TChartWidget(strona);
    ChartPrac->setObjectName(QStringLiteral("ChartPrac"));
    ChartPrac->setMinimumSize(200, 150);
    ChartPrac->SetChart(&chart);
    ChartPrac->setContextMenuPolicy(Qt::CustomContextMenu);
    uklad->addWidget(ChartPrac, 1);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    connect(PopupMenu1->addAction(ResStr("save chart as: *.bmp, *.wmf, *.emf")), &QAction::triggered, this,
            [&chart] { ExportGanttPicture(chart); });
    for (const char* napis : {"Kopiuj do schowka (emf)", "Kopiuj do schowka (wmf)", "Kopiuj do schowka (bmp)"})
        connect(PopupMenu1->addAction(ResStr(napis)), &QAction::triggered, this,
                [&chart] { CopyChartToClipboard(chart); });
    // The signal gives the point in the chart widget's coordinates, while popup expects screen
    // coordinates.
    connect(ChartPrac, &QWidget::customContextMenuRequested, this,
            [this](QPoint p) { PopupMenu1->popup(ChartPrac->mapToGlobal(p)); });
}

void TFormGanttPrac::UtworzStroneObciazenia()
{
    auto* strona = new QWidget(PageControl1);
    strona->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(strona, ResStr("Obciążenie zasobów i grup"));
    auto* uklad = new QVBoxLayout(strona);
    auto* pasek = new QHBoxLayout;
    uklad->addLayout(pasek);
    pasek->addWidget(Przycisk(strona, "Button1", "Odśwież", [this] { BudujWykresyObciazenia(*stan_); }));
    ScrollBar1 = new QScrollBar(Qt::Horizontal, strona);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    // The range must come before the value, because a scroll bar clips its value to the current
    // range and the default one ends at 99. The connection comes last: UstawWykresy also reads
    // CheckBox1, which is still null at this point.
    ScrollBar1->setRange(TStanFormGanttPrac::kWysokoscMin, TStanFormGanttPrac::kWysokoscMax);
    ScrollBar1->setValue(stan_->ScrollBar1);
    ScrollBar1->setMinimumWidth(120);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { UstawWykresy(); });
    pasek->addWidget(ScrollBar1);
    CheckBox1 = Pole(strona, "CheckBox1", "tytuł wykresu", stan_->CheckBox1, [this](bool) { UstawWykresy(); });
    pasek->addWidget(CheckBox1);
    pasek->addWidget(Przycisk(strona, "Button2", "bmp", [this] { ZapiszWykresy(TChartPictureFormat::Bmp, ".bmp"); }));
    pasek->addWidget(Przycisk(strona, "Button3", "wmf", [this] { ZapiszWykresy(TChartPictureFormat::Svg, ".svg"); }));
    pasek->addWidget(Przycisk(strona, "Button4", "emf", [this] { ZapiszWykresy(TChartPictureFormat::Pdf, ".pdf"); }));
    pasek->addWidget(new QLabel(ResStr("Font"), strona));
    auto* czcionka = new QSpinBox(strona);
    czcionka->setObjectName(QStringLiteral("SpinEdit_fontSize"));
    czcionka->setRange(0, 100);
    czcionka->setValue(stan_->SpinEdit_fontSize);
    // The font size is only stored in the state here; this handler neither rebuilds nor redraws
    // the charts.
    connect(czcionka, &QSpinBox::valueChanged, this, [this](int v) { stan_->SpinEdit_fontSize = v; });
    pasek->addWidget(czcionka);
    pasek->addStretch();

    ScrollBox1 = new QScrollArea(strona);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    // The inner widget follows the width of the scroll area, so the charts stretch sideways, while
    // their fixed heights make the area scroll vertically.
    ScrollBox1->setWidgetResizable(true);
    auto* wnetrze = new QWidget(ScrollBox1);
    ukladWykresow_ = new QVBoxLayout(wnetrze);
    // Without this, a few charts would be spread over the free height instead of standing together
    // at the top.
    ukladWykresow_->setAlignment(Qt::AlignTop);
    ukladWykresow_->setSpacing(0);
    ScrollBox1->setWidget(wnetrze);
    uklad->addWidget(ScrollBox1, 1);
}

// Throws away the load chart widgets and makes new ones from the state's list, one per chart and
// in the same order. The widgets only point at the charts; the state owns them.
void TFormGanttPrac::PokazWykresyObciazenia()
{
    for (TChartWidget* w : wykresy_) {
        w->SetChart(nullptr);
        delete w;
    }
    wykresy_.clear();
    for (const auto& chart : stan_->WykresyObciazenia) {
        auto* w = new TChartWidget(ukladWykresow_->parentWidget());
        // The size is read before the push_back below, so the first widget is named
        // WykresObciazenia1, the second WykresObciazenia2.
        w->setObjectName(QStringLiteral("WykresObciazenia%1").arg(wykresy_.size() + 1));
        w->SetChart(chart.get());
        w->setFixedHeight(stan_->ScrollBar1);
        ukladWykresow_->addWidget(w);
        wykresy_.push_back(w);
    }
}

// Copies both controls into the state first, because UstawWykresyObciazenia is given nothing but
// the state. The existing widgets are kept and only take the new height.
void TFormGanttPrac::UstawWykresy()
{
    stan_->ScrollBar1 = ScrollBar1->value();
    stan_->CheckBox1 = CheckBox1->isChecked();
    UstawWykresyObciazenia(*stan_);
    for (TChartWidget* w : wykresy_)
        w->setFixedHeight(stan_->ScrollBar1);
}

void TFormGanttPrac::ZapiszWykresy(TChartPictureFormat format, const QString& rozszerzenie)
{
    QString folder = QDir::currentPath();
    if (!Dialogs().ChooseFolder(ResStr("Katalog zapisu wykresów obciążenia"), folder))
        return;
    // A root folder already ends with a slash, so one is added only when it is missing.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const auto& wykresy = stan_->WykresyObciazenia;
    QStringList tytuly;
    // Titles are collected from the last chart to the first, and the saving loop must walk the
    // charts in the same direction to keep names and pictures paired.
    for (auto it = wykresy.rbegin(); it != wykresy.rend(); ++it)
        tytuly << PierwszaLiniaTytulu(**it);
    // The time is read once, so all names of one save are built from the same stamp.
    const QStringList nazwy =
        NazwyPlikowWykresow(folder, tytuly, FormatDateTime(QStringLiteral("yyyymmdd_hhnnss"), Now()), rozszerzenie);
    for (qsizetype i = 0; i < nazwy.size(); ++i) {
        QString blad;
        // Turns the name index into the reversed chart index: with three charts, i = 0 saves
        // wykresy[2] and i = 2 saves wykresy[0]. This relies on one name per title, in the order
        // of the titles.
        if (!SaveChartPicture(*wykresy[wykresy.size() - 1 - static_cast<std::size_t>(i)], nazwy[i], format, &blad)) {
            // The first failure ends the whole save. Files written before it stay on disk, and the
            // closing message is not shown.
            ShowMessage(blad);
            return;
        }
    }
    ShowMessage(ResStr("pliki zapisano w katalogu: ") + folder);
}

QWidget* UtworzFormGanttPrac(QWidget* parent)
{
    return new TFormGanttPrac(parent);
}

void ZainstalujOknoWykresow()
{
    // Puts PokazWykresy into the hook and stores what was there. Call it once per removal: a
    // second install would store PokazWykresy as its own predecessor, and a request for another
    // window would then recurse without end.
    PoprzedniePokazanie() = std::exchange(PokazOknoHook(), PokazWykresy);
}

void UsunOknoWykresow()
{
    PokazOknoHook() = std::move(PoprzedniePokazanie());
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    PoprzedniePokazanie() = nullptr;
}
