/*
 * Builds the two chart option pages, mostly from static tables: a row gives a control's object
 * name, caption, starting value and action, and the page builders turn rows into widgets with
 * handlers. A handler writes a setting in the global O_S, doing nothing while that is null, or
 * changes the open chart through NaWykresieGantta and its wrappers. Starting values are put in
 * before the signals are connected, so building the pages changes neither settings nor chart. The
 * pages must be built before WypelnijStronyOpcjiWykresu or PokazStroneOpcjiWykresuI runs, because
 * both look the controls up by name.
 */
#include "ui/stronyopcjiwykresu.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "app/ganttseries.h"
#include "app/obslugaT.h"
#include "app/opcjewykresu.h"
#include "app/stanform_k3.h"
#include "app/stanform_opcje.h"
#include "platform/gui/tstringgridview.h"
#include "platform/resourcestrings.h"
#include "platform/tchart.h"
#include "platform/textparsing.h"

namespace {

using W = Ustawienia_INI_wykresy;

// A check box over a drawing setting: writes it, then draws as it asks.
struct TPoleUstawienia {
    const char* Nazwa;
    const char* Napis;
    // A starting tick only: it is set before the handler is connected, so it does not reach the
    // setting.
    bool Zaznaczone;
    // A function rather than a member pointer, because ShowSetupTimes sits in TO_S itself while
    // the other flags sit in its UstawieniaINI_wykresy.
    bool& (*Pole)(TO_S&);
    TSkutekUstawienia Skutek;
    // 0 puts the box on the first page, 1 on the second; DodajPolaWyboru filters by it.
    int Strona;
};

// The member is a template argument, so each flag gets a plain function of its own that fits
// TPoleUstawienia::Pole. The function's address thereby tells which flag a row holds, and
// DodajPolaWyboru uses that to single out the chart title.
template <bool W::*P>
bool& PoleWykresu(TO_S& os)
{
    return os.UstawieniaINI_wykresy.*P;
}

bool& PokazTpz(TO_S& os)
{
    return os.ShowSetupTimes;
}

using S = TSkutekUstawienia;
const std::vector<TPoleUstawienia>& PolaUstawien()
{
    // The boxes' handlers keep references to these rows, so the vector is static and must not be
    // altered once built. Row order is the order of the boxes on a page.
    static const std::vector<TPoleUstawienia> pola{
        {"CheckBox_ZaznaczaniePol_Ramki", "Ramki operacji w procesie", true,
         &PoleWykresu<&W::ZaznaczajObramowaniePol>, S::Odmaluj, 0},
        {"CheckBox_ZaznaczaniePol_Polaczenia", "Połączenia operacji w procesie", true,
         &PoleWykresu<&W::ZaznaczajPolaczeniaPol>, S::Odmaluj, 0},
        {"CheckBox_ZaznaczaniePol_Elipsa", "Elipsa zaznaczonej operacji", true, &PoleWykresu<&W::ZaznaczajPoleElipsa>,
         S::Odmaluj, 0},
        {"CheckBox_KolorTpz", "kolory tpz", false, &PoleWykresu<&W::KoloryTPZ>, S::Przerysuj, 0},
        {"CheckBox_ShowBreaks", "Przerwy (kalendarze)", false, &PoleWykresu<&W::ShowBreaks>, S::Przerysuj, 0},
        // The schedule window's variant list draws the chosen schedule again.
        {"CheckBox_ShowSetupTimes", "Tpz-ty", false, &PokazTpz, S::PokazWybrany, 0},
        {"CheckBox_koloryKompetencji", "Kolory wg Grup kompetencji", false,
         &PoleWykresu<&W::KoloryOperacjiPracWgGrupKompetencji>, S::Przerysuj, 0},
        {"CheckBox_Gantt_ShowTitle", "Tytuł wykresu", true, &PoleWykresu<&W::Gantt_ShowTitle>, S::Nic, 0},
        {"CheckBox_DateTimeFormat", "Oś czasu w formie daty", false, &PoleWykresu<&W::DateTimeFormat>, S::Przerysuj,
         0},
        {"CheckBox_PokazTylkoZajeteStanowiska", "Tylko obciążone zasoby", false,
         &PoleWykresu<&W::Gantt_PokazTylkoZajeteStanowiska>, S::Nic, 0},
        {"CheckBox_NiePokazujZlecenZeStatusemB", "Tylko zlecenia ze stat. \"p\"", false,
         &PoleWykresu<&W::WykresGantta_PokazZleceniaTylkoZeStatusemP>, S::Przerysuj, 0},
        {"CheckBox_ZleceniaBnaBialo", "Zlecenia 'b' jak przerwy", false,
         &PoleWykresu<&W::WykresGantta_ZleceniaBjakPrzerwy>, S::PrzerysujCalosc, 0},
        {"CheckBox_ZasobyNa1Gancie", "Wszystkie zasoby razem", false, &PoleWykresu<&W::WszystkieZasobyNa1Gancie>,
         S::PrzerysujCalosc, 0},
        {"CheckBox_OdZera", "wykres od \"0\"", true, &PoleWykresu<&W::OdZera>, S::Przerysuj, 0},
        {"CheckBox_DrawTimeLine", "DrawTimeLine", true, &PoleWykresu<&W::DrawTimeLine>, S::Nic, 1},
    };
    return pola;
}

// A check box that only changes the look of the open schedule chart.
struct TPoleWygladu {
    const char* Nazwa;
    const char* Napis;
    bool Zaznaczone;
    // Lambdas without captures convert to this pointer, so whatever Ustaw needs must come through
    // its two arguments.
    void (*Ustaw)(TChart&, bool);
    int Strona;
};

const std::vector<TPoleWygladu>& PolaWygladu()
{
    // By their captions, series 1 carries the labels of operations, 3 those of tpz and 4 those of
    // breaks. The chart takes a value only when a box is toggled, and nothing from this table is
    // written to O_S.
    static const std::vector<TPoleWygladu> pola{
        {"CheckBox_MarksVisible", "Etykiety operacji", true, [](TChart& c, bool on) { c.Series(1).Marks.Visible = on; },
         0},
        {"CheckBox_opisPrzerw", "Etykiety przerw", false, [](TChart& c, bool on) { c.Series(4).Marks.Visible = on; },
         0},
        {"CheckBox_OpisTpz", "Etykiety tpz", false, [](TChart& c, bool on) { c.Series(3).Marks.Visible = on; }, 0},
        {"CheckBox15", "vertical scroll", false,
         [](TChart& c, bool on) { c.AllowPanning = on ? TChartPanning::Both : TChartPanning::Horizontal; }, 0},
        {"CheckBox14", "Monochrome", false, [](TChart& c, bool on) { c.Monochrome = on; }, 0},
        {"CheckBox6", "background", false, [](TChart& c, bool on) { c.BackGradient = on; }, 0},
        {"CheckBox5", "Ramki tekstu", false, [](TChart& c, bool on) { c.Series(1).Marks.Frame = on; }, 0},
        {"CheckBox_MarksTransparent", "Tekst bez tła", false,
         [](TChart& c, bool on) { c.Series(1).Marks.Transparent = on; }, 0},
        {"CheckBox_PenVisible", "Ramki operacji", true, [](TChart& c, bool on) { c.Series(1).PenVisible = on; }, 0},
        {"CheckBox7", "3D", false, [](TChart& c, bool on) { c.View3D.View3D = on; }, 0},
        {"CheckBox9", "Orthogonal", true, [](TChart& c, bool on) { c.View3D.Orthogonal = on; }, 1},
    };
    return pola;
}

// A spin edit acting on the chart (and, for the bar heights, a setting).
struct TPoleLiczby {
    const char* Nazwa;
    const char* Napis;
    int Min;
    int Max;
    // Put in after the range and before the handler is connected, so showing it does not call
    // Ustaw.
    int Wartosc;
    void (*Ustaw)(int);
};

// For changes that need the chart redrawn. dzialanie is captured by reference, as are the texts
// some callers pass, so it has to run before this returns. Paging and zooming call
// NaWykresieGantta directly, without this Invalidate.
void NaWykresie(const std::function<void(TChart&)>& dzialanie)
{
    NaWykresieGantta([&](TChart& c) {
        dzialanie(c);
        c.Invalidate();
    });
}

const std::vector<TPoleLiczby>& PolaLiczb()
{
    static const std::vector<TPoleLiczby> pola{
        {"SpinEdit6", "Lewy", 0, 1000, 4, [](int v) { NaWykresie([v](TChart& c) { c.MarginLeft = v; }); }},
        {"SpinEdit1", "Prawy", 0, 1000, 8, [](int v) { NaWykresie([v](TChart& c) { c.MarginRight = v; }); }},
        {"SpinEdit4", "Dolny", 0, 1000, 4, [](int v) { NaWykresie([v](TChart& c) { c.MarginBottom = v; }); }},
        {"SpinEdit_wysokoscBara", "Wysokość pola operacji", 1, 200, 10, &UstawWysokoscBara},
        {"SpinEdit2", "Wysokość pola przerwy", 1, 200, 10, &UstawWysokoscBaraPrzerwy},
        {"SpinEdit5", "%", 1, 100, 1, [](int v) { NaWykresie([v](TChart& c) { c.View3D.Chapter3DPercent = v; }); }},
        {"SpinEdit_vals", "v.a.l.s.", 0, 100, 0, [](int v) {
             NaWykresie([v](TChart& c) {
                 // Both side axes get the same separation, so their labels stay alike.
                 c.LeftAxis().LabelsSeparation = v;
                 c.RightAxis().LabelsSeparation = v;
             });
         }},
    };
    return pola;
}

// An edit whose Enter sets something on the chart.
struct TPoleTekstu {
    const char* Nazwa;
    const char* Napis;
    const char* Tekst;
    // Gets the raw text when Enter is pressed; an action that needs a number goes through
    // NaWykresieLiczba.
    void (*Ustaw)(const QString&);
    int Strona;
};

// NaWykresieLiczba hands the typed text over as the number n, so nothing is parsed here. One
// Invalidate after the loop redraws the changed series together.
void UstawCzcionkeEtykiet(const QString& t)
{
    NaWykresieLiczba(t, [](TChart& c, int32_t n) {
        for (int s : {1, 0, 2, 4})
            c.Series(s).Marks.FontSize = n;
        c.Invalidate();
    });
}

void UstawCzcionkeOsi(const QString& t)
{
    NaWykresieLiczba(t, [](TChart& c, int32_t n) {
        for (TChartAxis* os : {&c.LeftAxis(), &c.BottomAxis(), &c.RightAxis()})
            os->LabelsFontSize = n;
        c.Invalidate();
    });
}

// The same text as the starting value of Edit5. Button4 puts it back into that edit and onto the
// left axis, so the table row and this constant have to be changed together.
const QString kFormatOsiZasobow = QStringLiteral("M# ##0");

const std::vector<TPoleTekstu>& PolaTekstow()
{
    static const std::vector<TPoleTekstu> pola{
        {"Edit7", "font size", "8", &UstawCzcionkeEtykiet, 0},
        {"Edit11", "font - osie", "8", &UstawCzcionkeOsi, 0},
        {"Edit1", "Okno czasowe", "100", &UstawOknoCzasowe, 0},
        {"Edit5", "LeftAxis.AxisValuesFormat", "M# ##0",
         [](const QString& t) { NaWykresie([&t](TChart& c) { c.LeftAxis().ValueFormat = t; }); }, 1},
        {"Edit3", "BottomAxis.Title.Caption", "Time",
         [](const QString& t) { NaWykresie([&t](TChart& c) { c.BottomAxis().Title = t; }); }, 1},
        {"Edit2", "LeftAxis.Title.Caption", "Machines",
         [](const QString& t) { NaWykresie([&t](TChart& c) { c.LeftAxis().Title = t; }); }, 1},
        {"Edit13", "Chart.title", "Schedule",
         [](const QString& t) { NaWykresie([&t](TChart& c) { c.Title.Text = QStringList{t}; }); }, 1},
        {"Edit8", "ArrowLength", "0",
         [](const QString& t) {
             NaWykresieLiczba(t, [](TChart& c, int32_t n) {
                 c.Series(1).Marks.ArrowLength = n;
                 c.Invalidate();
             });
         },
         1},
    };
    return pola;
}

// The 3D scroll bars: range, start, what the chart takes and whether the
// label follows without a schedule window.
struct TPasek3D {
    const char* Nazwa;
    const char* Napis;
    int Min;
    int Max;
    int Pozycja;
    // Added to the bar's position to give the chart's value: the Rotation bar at 90 gives 90 + 270
    // = 360, at 0 it gives 270.
    int Przesuniecie;
    // The TChart3D member the bar writes, which lets one handler serve all the rows.
    int TChart3D::*Pole;
    bool EtykietaZawsze;
};

// Min, Max and Pozycja are in bar units, before the offset is added. The handlers hold references
// to the rows, so the array has to last as long as the bars.
constexpr TPasek3D kPaski3D[] = {
    {"ScrollBar1", "Zoom:", 1, 500, 100, 0, &TChart3D::Zoom, true},
    {"ScrollBar4", "Rotation:", 0, 90, 90, 270, &TChart3D::Rotation, false},
    {"ScrollBar5", "Elevetion:", 0, 90, 90, 270, &TChart3D::Elevation, false},
    {"ScrollBar6", "Horiz. offset:", -1500, 1500, 0, 0, &TChart3D::HorizOffset, false},
    {"ScrollBar7", "Vert. offset:", -1500, 1500, 0, 0, &TChart3D::VertOffset, false},
    {"ScrollBar8", "Perspective:", 0, 100, 0, 0, &TChart3D::Perspective, false},
};

// The object name matters beyond styling: controls are found again with findChild by exactly this
// text.
template <class T>
T* Nowy(QWidget* rodzic, const QString& nazwa)
{
    auto* w = new T(rodzic);
    w->setObjectName(nazwa);
    return w;
}

// The button is its own connection context, so klik goes away together with it.
QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const char* napis, std::function<void()> klik)
{
    auto* p = new QPushButton(ResStr(napis), rodzic);
    p->setObjectName(QString::fromLatin1(nazwa));
    QObject::connect(p, &QPushButton::clicked, p, std::move(klik));
    return p;
}

// Typing alone changes nothing; enter gets the whole text once Enter is pressed. Text set from
// code does not emit returnPressed either, so such code has to apply the value itself, as Button4
// does.
QLineEdit* EdycjaEnter(QWidget* rodzic, const char* nazwa, const char* tekst, std::function<void(const QString&)> enter)
{
    auto* e = Nowy<QLineEdit>(rodzic, QString::fromLatin1(nazwa));
    e->setText(QString::fromUtf8(tekst));
    QObject::connect(e, &QLineEdit::returnPressed, e, [e, enter = std::move(enter)] { enter(e->text()); });
    return e;
}

} // namespace

// Button ids run from 0 in the order of pozycje, and callers store or cast them directly, so
// reordering the captions changes what a choice means. A negative wybrana leaves no item ticked;
// otherwise it must be below the number of items, since the button is looked up by that id. The
// object name goes to the frame, not to the returned button group.
QButtonGroup* GrupaRadiowa(QWidget* rodzic, QLayout* uklad, const char* nazwa, const char* napis,
                           const QStringList& pozycje, int wybrana)
{
    auto* grupa = new QGroupBox(ResStr(napis), rodzic);
    grupa->setObjectName(QString::fromLatin1(nazwa));
    auto* ukladGrupy = new QVBoxLayout(grupa);
    auto* przyciski = new QButtonGroup(grupa);
    for (int i = 0; i < pozycje.size(); ++i) {
        auto* r = new QRadioButton(ResStr(pozycje[i].toUtf8().constData()), grupa);
        przyciski->addButton(r, i);
        ukladGrupy->addWidget(r);
    }
    if (wybrana >= 0)
        przyciski->button(wybrana)->setChecked(true);
    // Called through the QLayout base, so the same function serves box layouts and form layouts.
    uklad->addWidget(grupa);
    return przyciski;
}

namespace {

// Adds the boxes of one page from both tables, setting boxes first and look boxes after them. On
// page 1 that gives CheckBox_DrawTimeLine and then CheckBox9.
void DodajPolaWyboru(QWidget* strona, QVBoxLayout* uklad, int nrStrony)
{
    for (const TPoleUstawienia& p : PolaUstawien()) {
        if (p.Strona != nrStrony)
            continue;
        auto* pole = new QCheckBox(ResStr(p.Napis), strona);
        pole->setObjectName(QString::fromLatin1(p.Nazwa));
        pole->setChecked(p.Zaznaczone);
        uklad->addWidget(pole);
        // Connected after setChecked, so the starting tick does not overwrite the setting. The
        // reference to p stays valid because the table is static.
        QObject::connect(pole, &QCheckBox::toggled, pole, [&p](bool on) {
            if (!O_S)
                return;
            p.Pole(*O_S) = on;
            // The title's row asks for no redraw (S::Nic), so its visibility is switched on the
            // chart right here. The row is recognised by the address of its accessor.
            if (p.Pole == &PoleWykresu<&W::Gantt_ShowTitle>)
                NaWykresie([on](TChart& c) { c.Title.Visible = on; });
            // Comes after the write, so that a redraw finds the new value in O_S.
            PoZmianieUstawieniaWykresu(p.Skutek);
        });
    }
    for (const TPoleWygladu& p : PolaWygladu()) {
        if (p.Strona != nrStrony)
            continue;
        auto* pole = new QCheckBox(ResStr(p.Napis), strona);
        pole->setObjectName(QString::fromLatin1(p.Nazwa));
        pole->setChecked(p.Zaznaczone);
        uklad->addWidget(pole);
        // These boxes work without O_S: they act on the chart alone, and NaWykresie redraws it
        // afterwards.
        QObject::connect(pole, &QCheckBox::toggled, pole,
                         [&p](bool on) { NaWykresie([&p, on](TChart& c) { p.Ustaw(c, on); }); });
    }
}

void DodajPolaTekstow(QWidget* strona, QFormLayout* uklad, int nrStrony)
{
    for (const TPoleTekstu& p : PolaTekstow())
        if (p.Strona == nrStrony)
            uklad->addRow(ResStr(p.Napis), EdycjaEnter(strona, p.Nazwa, p.Tekst, p.Ustaw));
}

// The first column holds the check boxes and operation colours, the second the edits and chart
// controls, the third the operation description. Only the third uses stan; the others work through
// O_S, the chart or the schedule window.
void DodajStroneI(QTabWidget* strony, TStanForm_Opcje& stan)
{
    auto* strona = new QWidget(strony);
    strona->setObjectName(QStringLiteral("TabSheet_OpcjeWykresu_I"));
    strony->addTab(strona, ResStr("Opcje wykresu I"));
    auto* uklad = new QHBoxLayout(strona);
    auto* kolumna1 = new QVBoxLayout;
    auto* kolumna2 = new QFormLayout;
    auto* kolumna3 = new QVBoxLayout;
    uklad->addLayout(kolumna1);
    uklad->addLayout(kolumna2);
    uklad->addLayout(kolumna3);

    DodajPolaWyboru(strona, kolumna1, 0);
    // Starts with no item ticked (-1); WypelnijStronyOpcjiWykresu ticks one from the settings.
    QButtonGroup* kolory = GrupaRadiowa(strona, kolumna1, "RadioGroup_KoloryOperacji", " Kolory pól operacji ",
                                        {ResStr("wg procesów"), ResStr("wg zleceń")}, -1);
    // idClicked comes only from a user's click, so ticking a button from code neither writes the
    // setting nor redraws.
    QObject::connect(kolory, &QButtonGroup::idClicked, kolory, [](int i) {
        if (!O_S)
            return;
        // Item 0, by processes, stores false; item 1, by orders, stores true.
        O_S->UstawieniaINI_wykresy.KoloryOperacjiWgZlecen = i != 0;
        PoZmianieUstawieniaWykresu(S::Przerysuj);
    });

    // Creates Edit1 among others. It is looked up by name further down to be tied to Fix view, so
    // this call has to come first.
    DodajPolaTekstow(strona, kolumna2, 0);
    for (const TPoleLiczby& p : PolaLiczb()) {
        auto* liczba = Nowy<QSpinBox>(strona, QString::fromLatin1(p.Nazwa));
        liczba->setRange(p.Min, p.Max);
        liczba->setValue(p.Wartosc);
        kolumna2->addRow(ResStr(p.Napis), liczba);
        // Runs on every change, not just at the end of typing: with keyboard tracking at its
        // default, typing 120 over a selected 10 calls Ustaw with 1, 12 and 120.
        QObject::connect(liczba, &QSpinBox::valueChanged, liczba, p.Ustaw);
    }
    // Has no handler of its own; its text is read when CheckBox_noPages is clicked.
    QLineEdit* punkty = Nowy<QLineEdit>(strona, QStringLiteral("Edit_PointsPerPage"));
    punkty->setText(QStringLiteral("10"));
    kolumna2->addRow(punkty);
    auto* bezStron = new QCheckBox(QStringLiteral("CheckBox_noPages"), strona);
    bezStron->setObjectName(QStringLiteral("CheckBox_noPages"));
    QObject::connect(bezStron, &QCheckBox::clicked, bezStron, [punkty] { UstawPunktyNaStronie(punkty->text()); });
    kolumna2->addRow(bezStron);
    kolumna2->addRow(Przycisk(strona, "Button3", "Poprz.",
                              [] { NaWykresieGantta([](TChart& c) { c.PreviousPage(); }); }),
                     Przycisk(strona, "Button1", "Nast.", [] { NaWykresieGantta([](TChart& c) { c.NextPage(); }); }));
    // Read at the moment either arrow button is clicked. The flag passed along gives the
    // direction: false for \"<\", true for \">\".
    QLineEdit* procent = Nowy<QLineEdit>(strona, QStringLiteral("Edit6"));
    procent->setText(QStringLiteral("10"));
    auto* wczesniej = Nowy<QToolButton>(strona, QStringLiteral("SpeedButton2"));
    auto* pozniej = Nowy<QToolButton>(strona, QStringLiteral("SpeedButton3"));
    wczesniej->setText(QStringLiteral("<"));
    pozniej->setText(QStringLiteral(">"));
    QObject::connect(wczesniej, &QToolButton::clicked, wczesniej,
                     [procent] { PrzesunZakresCzasu(procent->text(), false); });
    QObject::connect(pozniej, &QToolButton::clicked, pozniej, [procent] { PrzesunZakresCzasu(procent->text(), true); });
    kolumna2->addRow(ResStr("  Przesunięcie w %  "), procent);
    kolumna2->addRow(wczesniej, pozniej);
    auto* fix = new QCheckBox(QStringLiteral("Fix view"), strona);
    fix->setObjectName(QStringLiteral("CheckBox_FixView"));
    QObject::connect(fix, &QCheckBox::toggled, fix, &UstawFixView);
    kolumna2->addRow(fix);
    // "Okno czasowe" clears Fix view first; its handler runs in the core.
    auto* okno = strona->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    okno->setToolTip(QStringLiteral("Set range"));
    QObject::connect(okno, &QLineEdit::returnPressed, fix, [fix] {
        // Slots run in the order they were connected, so UstawOknoCzasowe has already run and only
        // the tick is left to clear. Without the block, clearing it would emit toggled and call
        // UstawFixView(false) as well.
        const QSignalBlocker blokada(fix);
        fix->setChecked(false);
    });
    QButtonGroup* zoom = GrupaRadiowa(strona, kolumna2, "RadioGroup3", "Zoom wykresu",
                                      {QStringLiteral("Tylko poziomy (Horiz.)"), QStringLiteral("Tylko pionowy (Vert.)"),
                                       QStringLiteral("Poziomy i pionowy (Both)")},
                                      0);
    QObject::connect(zoom, &QButtonGroup::idClicked, zoom, [](int i) {
        // The id is cast straight to TZoomDirection, so the order of the three captions has to
        // follow the enum's values.
        NaWykresieGantta([i](TChart& c) { c.ZoomDirection = static_cast<TZoomDirection>(i); });
    });
    auto* pasek = new QCheckBox(ResStr("ScrollBar wykresu"), strona);
    pasek->setObjectName(QStringLiteral("CheckBox2"));
    pasek->setChecked(true);
    QObject::connect(pasek, &QCheckBox::toggled, pasek, [](bool on) {
        // Without an open schedule window the tick has no effect.
        if (TStanForm_k3* k3 = Okno<TStanForm_k3>()) {
            // The whole value is read, one field changed and the value set again, so the bar's
            // other properties keep what they had.
            TUstawieniaPaska u = k3->ScrollBar1.Value();
            u.Visible = on;
            k3->ScrollBar1.Set(u);
        }
    });
    kolumna2->addRow(pasek);

    auto* siatka = new TStringGridView(stan.UdzialSiatki(stan.SG_OznaczeniaOperacjiNaGancie), strona);
    // The view emits entered for a mere hover only with mouse tracking on; without it the column
    // hints would not follow the pointer.
    siatka->setMouseTracking(true);
    QObject::connect(siatka, &QAbstractItemView::entered, siatka, [siatka](const QModelIndex& komorka) {
        static const QStringList kPodpowiedzi{
            QStringLiteral(" Numer opcji"), QStringLiteral(" Nazwa opcji"), QStringLiteral(" Symbol opcji"),
            ResStr(" Pozycja: 1...n (integer) jeśli opcja ma wystąpić w opisie"),
            QStringLiteral(" Separator (dowolne znaki)"), QStringLiteral(" Nowa linia: t/n (y/n). ")};
        // Columns 0 to 5 have a hint each; for a column beyond them value() falls back to \"x\",
        // the same text the empty area of the grid shows.
        siatka->setToolTip(kPodpowiedzi.value(komorka.column(), QStringLiteral("x")));
    });
    QObject::connect(siatka, &QAbstractItemView::viewportEntered, siatka,
                     [siatka] { siatka->setToolTip(QStringLiteral("x")); });
    kolumna3->addWidget(siatka);
    auto* tresc = Nowy<QLabel>(strona, QStringLiteral("Label_TrescOznaczeniaOperacji"));
    // Filled by hand once, because the callback below runs only on later changes of the text.
    tresc->setText(stan.Label_TrescOznaczeniaOperacji.Text());
    stan.Label_TrescOznaczeniaOperacji.SetOnChange(
        [tresc, &stan] { tresc->setText(stan.Label_TrescOznaczeniaOperacji.Text()); });
    kolumna3->addWidget(tresc);
    // The four buttons below keep this address, so the state has to outlive the page.
    TStanForm_Opcje* s = &stan;
    kolumna3->addWidget(Przycisk(strona, "Button_OznaczeniaOperacjiDomyslne", "Domyślne, 2 linie",
                                 [s] { s->DomyslneOznaczenia(true); }));
    kolumna3->addWidget(Przycisk(strona, "Button_oznaczenieOperacjiKrotkie", "Domyślne, 1 linia",
                                 [s] { s->DomyslneOznaczenia(false); }));
    kolumna3->addWidget(Przycisk(strona, "Button8", "Wyczyść", [s] { s->WyczyscOznaczenia(); }));
    kolumna3->addWidget(Przycisk(strona, "Button6", "Ustaw", [s] { s->UstawOznaczenia(); }));
}

// Needs no window state: the handlers here reach the settings through O_S and the chart through
// the helpers.
void DodajStroneII(QTabWidget* strony)
{
    auto* strona = new QWidget(strony);
    strona->setObjectName(QStringLiteral("TabSheet_OpcjeWykresu_II"));
    strony->addTab(strona, ResStr("Opcje wykresu II"));
    auto* uklad = new QHBoxLayout(strona);
    auto* kolumna1 = new QFormLayout;
    auto* kolumna2 = new QVBoxLayout;
    uklad->addLayout(kolumna1);
    uklad->addLayout(kolumna2);

    DodajPolaTekstow(strona, kolumna1, 1);
    // setText does not emit returnPressed, so Edit5's own handler stays silent and the format has
    // to be given to the axis separately.
    kolumna1->addRow(Przycisk(strona, "Button4", "set default", [strona] {
        strona->findChild<QLineEdit*>(QStringLiteral("Edit5"))->setText(kFormatOsiZasobow);
        NaWykresie([](TChart& c) { c.LeftAxis().ValueFormat = kFormatOsiZasobow; });
    }));
    auto* kolory = new QCheckBox(QStringLiteral("colors"), strona);
    kolory->setObjectName(QStringLiteral("CheckBox4"));
    kolory->setChecked(true);
    QObject::connect(kolory, &QCheckBox::toggled, kolory, [] {
        if (GanttChart())
            FillGanttPalette();
    });
    kolumna1->addRow(kolory);
    QButtonGroup* zasoby = GrupaRadiowa(
        strona, kolumna1, "RadioGroup_showResources", "Show resources by ",
        {QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Code"), QStringLiteral("Workcenter")}, 0);
    // The item's position is the stored code, from 0 for ID to 3 for Workcenter, so a new caption
    // belongs at the end.
    QObject::connect(zasoby, &QButtonGroup::idClicked, zasoby, [](int i) {
        if (O_S)
            O_S->SetShowResources(static_cast<uint16_t>(i));
    });
    // Both store the whole text on every change, so no typed character waits
    // for the next key.
    auto* przerwa = Nowy<QLineEdit>(strona, QStringLiteral("Edit9"));
    przerwa->setText(ResStr("Przerwa"));
    // Connected after the starting text is set, so building the page does not replace the stored
    // text.
    QObject::connect(przerwa, &QLineEdit::textChanged, przerwa, [](const QString& t) {
        if (O_S)
            O_S->UstawieniaINI_wykresy.Edit_strPrzerwa = t;
    });
    kolumna1->addRow(QStringLiteral("StrPrzerwa"), przerwa);
    auto* pioro = Nowy<QLineEdit>(strona, QStringLiteral("Edit_SelectionPenWidth"));
    pioro->setText(QStringLiteral("3"));
    QObject::connect(pioro, &QLineEdit::textChanged, pioro, [](const QString& t) {
        if (O_S)
            O_S->UstawieniaINI_wykresy.Edit_SelectionPenWidth =
                static_cast<uint16_t>(std::clamp<int32_t>(StrToIntDef(t, 2), 0, std::numeric_limits<uint16_t>::max()));
    });
    kolumna1->addRow(QStringLiteral("Pen.Width"), pioro);
    kolumna1->addRow(Przycisk(strona, "Button10", "--", [] { NaWykresieGantta([](TChart& c) { c.ZoomPercent(95); }); }),
                     Przycisk(strona, "Button12", "+", [] { NaWykresieGantta([](TChart& c) { c.ZoomPercent(105); }); }));
    kolumna1->addRow(Przycisk(strona, "Button9", "zoom reset", [] {
        NaWykresieGantta([](TChart& c) {
            // Steps back until no zoom is left, as a single UndoZoom need not return to the full
            // view. The loop ends only when Zoomed() turns false.
            while (c.Zoomed())
                c.UndoZoom();
        });
    }));

    auto* uklad3D = new QVBoxLayout;
    DodajPolaWyboru(strona, uklad3D, 1);
    auto* grupa3D = new QGroupBox(QStringLiteral(" 3D "), strona);
    auto* siatka3D = new QGridLayout(grupa3D);
    int wiersz = 0;
    for (const TPasek3D& p : kPaski3D) {
        auto* pasek = Nowy<QScrollBar>(grupa3D, QString::fromLatin1(p.Nazwa));
        pasek->setOrientation(Qt::Horizontal);
        // The range has to come before the value: a new scroll bar spans 0 to 99, so the Zoom
        // start of 100 would be cut to 99.
        pasek->setRange(p.Min, p.Max);
        pasek->setValue(p.Pozycja);
        auto* etykieta = Nowy<QLabel>(grupa3D, QString::fromLatin1(p.Nazwa) + QStringLiteral("_Wartosc"));
        etykieta->setText(QString::number(p.Pozycja));
        siatka3D->addWidget(new QLabel(QString::fromLatin1(p.Napis), grupa3D), wiersz, 0);
        siatka3D->addWidget(pasek, wiersz, 1);
        siatka3D->addWidget(etykieta, wiersz, 2);
        ++wiersz;
        QObject::connect(pasek, &QScrollBar::valueChanged, pasek, [&p, etykieta](int v) {
            // The Zoom label follows the bar even with no chart open. The other labels change only
            // inside the chart action below, so without a chart they keep their text.
            if (p.EtykietaZawsze)
                etykieta->setText(QString::number(v));
            NaWykresie([&p, etykieta, v](TChart& c) {
                // The label shows what the chart gets, not the bar's position: Elevation moved to
                // 45 stores and shows 45 + 270 = 315. Zoom has offset 0, so its two label writes
                // agree.
                c.View3D.*p.Pole = v + p.Przesuniecie;
                etykieta->setText(QString::number(v + p.Przesuniecie));
            });
        });
    }
    uklad3D->addWidget(grupa3D);
    kolumna2->addLayout(uklad3D);
}

} // namespace

void DodajStronyOpcjiWykresu(QTabWidget* strony, TStanForm_Opcje& stan)
{
    DodajStroneI(strony, stan);
    DodajStroneII(strony);
}

// Copies a selected set of settings into the controls and changes neither settings nor chart.
// Controls not named here keep the starting values from the tables. Without O_S the pages stay as
// they were built.
void WypelnijStronyOpcjiWykresu(QWidget* okno)
{
    if (!O_S)
        return;
    const W& w = O_S->UstawieniaINI_wykresy;
    const auto zaznacz = [okno](const char* nazwa, bool on) {
        auto* pole = okno->findChild<QCheckBox*>(QString::fromLatin1(nazwa));
        // Unblocked, a changed tick would run the box's handler, which writes the setting back and
        // may redraw the chart. The name must belong to a box on one of the pages.
        const QSignalBlocker blokada(pole);
        pole->setChecked(on);
    };
    zaznacz("CheckBox_Gantt_ShowTitle", w.Gantt_ShowTitle);
    zaznacz("CheckBox_koloryKompetencji", w.KoloryOperacjiPracWgGrupKompetencji);
    zaznacz("CheckBox_KolorTpz", w.KoloryTPZ);
    zaznacz("CheckBox_opisPrzerw", w.OpisPrzerw);
    zaznacz("CheckBox_OpisTpz", w.OpisTpz);
    zaznacz("CheckBox_OdZera", w.OdZera);
    auto* wysokosc = okno->findChild<QSpinBox*>(QStringLiteral("SpinEdit_wysokoscBara"));
    {
        // Keeps valueChanged from calling UstawWysokoscBara. The spin box also holds the shown
        // value within 1 to 200, so a stored 0 would show as 1 while the setting stays 0.
        const QSignalBlocker blokada(wysokosc);
        wysokosc->setValue(w.WysokoscBara);
    }
    // Found as a QGroupBox because GrupaRadiowa names the frame and leaves the button group
    // without a name.
    auto* kolory = okno->findChild<QGroupBox*>(QStringLiteral("RadioGroup_KoloryOperacji"));
    // Children are listed in the order they were created, so index 0 is by processes and 1 by
    // orders, matching the ids.
    const QList<QRadioButton*> przyciski = kolory->findChildren<QRadioButton*>();
    // No blocker is needed: the group's handler listens to idClicked, which setChecked does not
    // emit.
    przyciski[w.KoloryOperacjiWgZlecen ? 1 : 0]->setChecked(true);
}

// Unlike WypelnijStronyOpcjiWykresu, this leaves the signals on, so a tick that really changes
// also runs its handler. A box that already has the right state emits nothing.
void PokazStroneOpcjiWykresuI(QWidget* okno)
{
    if (!O_S)
        return;
    // When this tick changes, the handler stores the same value again and asks for
    // S::PrzerysujCalosc.
    okno->findChild<QCheckBox*>(QStringLiteral("CheckBox_ZasobyNa1Gancie"))
        ->setChecked(O_S->UstawieniaINI_wykresy.WszystkieZasobyNa1Gancie);
    // When this tick changes, the handler switches the marks of series 4 on the open chart,
    // bringing them in line with the setting.
    okno->findChild<QCheckBox*>(QStringLiteral("CheckBox_opisPrzerw"))->setChecked(O_S->UstawieniaINI_wykresy.OpisPrzerw);
}
