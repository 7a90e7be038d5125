/*
 * Builds a tabbed window over one shared core state: the state holds the grids, labels, list and
 * chart, and the widgets made here are views bound to them. The constructor opens the state and
 * then runs one page builder after another, each relying on the Dodaj helpers for its tab, grid
 * views and buttons. Click handlers pass the model or parts of the state to free functions; none
 * of them fills a grid itself. The model is kept by reference, so it must outlive the window. The
 * destructor unbinds the chart and closes the state.
 */
#include "ui/tform_testowy.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/obslugaT.h"
#include "app/oknotestowe.h"
#include "app/stanform_testowy.h"
#include "app/wykrestestowy.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/gui/tchartwidget.h"
#include "platform/gui/tstringgridview.h"
#include "platform/resourcestrings.h"
#include "schedule/thistoriars.h"
#include "ui/otwarteokno.h"
#include "ui/tform_zleceniadoharm.h"
#include "views/sg_systemprodukcyjny.h"
#include "views/sg_zlecenia.h"
#include "views/sg_zleceniatest.h"
#include "views/widokiwskaznikow.h"

// The order inside matters: the state is opened and PageControl1 is created before the page
// builders run, because they dereference stan_ and add their tabs to PageControl1. The tabs appear
// in the order of the calls.
TForm_testowy::TForm_testowy(TProgramProdukcji& program, TSystemProdukcyjny& system, QWidget* parent)
    : QWidget(parent, Qt::Window), program_(program), system_(system)
{
    setAttribute(Qt::WA_DeleteOnClose);
    TStanForm_testowy& stan = OtworzOkno<TStanForm_testowy>();
    // OtworzOkno gives only a reference, so the window takes its own share. Members are destroyed
    // after the destructor body, hence the state is still there when ZamknijOkno has run.
    stan_ = std::static_pointer_cast<TStanForm_testowy>(stan.shared_from_this());
    setObjectName(QStringLiteral("Form_testowy"));
    setWindowTitle(QStringLiteral("Form_testowy"));
    // The starting series are added only to an empty chart, so a state that already has some does
    // not get them twice.
    if (stan.Chart1.SeriesCount() == 0)
        DodajSeriePoczatkowe(stan.Chart1);

    auto* uklad = new QVBoxLayout(this);
    auto* przyciski = new QHBoxLayout;
    uklad->addLayout(przyciski);
    // The window is the context object of the connections, so Qt drops them with it and no handler
    // runs on a deleted window.
    connect(DodajPrzycisk(przyciski, "Button_Odswiez", ResStr("Odśwież")), &QPushButton::clicked, this,
            [this] { OdswiezOknoTestowe(program_, system_); });
    connect(DodajPrzycisk(przyciski, "Button_Aktualizacja", ResStr("Aktualizacja")), &QPushButton::clicked, this,
            [this] { AktualizujOknoTestowe(program_, system_); });
    connect(DodajPrzycisk(przyciski, "Button3", QStringLiteral("ZleceniaDoHarm")), &QPushButton::clicked, this,
            [this] { UtworzForm_ZleceniaDoHarm(program_); });
    connect(DodajPrzycisk(przyciski, "Button11", QStringLiteral("Button11")), &QPushButton::clicked, this,
            [this] { ObliczSciezkiKrytyczne(program_); });
    przyciski->addStretch();

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    uklad->addWidget(PageControl1, 1);
    StronaZlecen();
    StronaRelacji();
    StronaZasobow();
    StronaHPolP();
    DodajPrzycisk(DodajStrone("Lekin_interfejs", QStringLiteral("Lekin_interfejs")), "Button2",
                  ResStr("Pobierz dane z lekina"));
    StronaOceny();
    StronaMacierzy();
    StronaWykresu();
}

TForm_testowy::~TForm_testowy()
{
    // The chart widget is a Qt child, deleted by the QWidget base destructor after stan_ has given
    // up its share. It was handed the address of the state's chart, so that address is taken away
    // while the chart still exists.
    Chart1->SetChart(nullptr);
    ZamknijOkno<TStanForm_testowy>();
}

// The returned layout is installed on the new page, which is why the page builders can get the
// page back as strona->parentWidget() and use it as the parent of further controls.
QVBoxLayout* TForm_testowy::DodajStrone(const char* nazwa, const QString& tytul)
{
    auto* strona = new QWidget(PageControl1);
    strona->setObjectName(QString::fromLatin1(nazwa));
    PageControl1->addTab(strona, tytul);
    return new QVBoxLayout(strona);
}

// The view gets a share of the grid from the state instead of a bare reference. A nested layout
// has a parentWidget() only once it has been added to a layout installed on a widget, so add it
// there before calling this.
TStringGridView* TForm_testowy::DodajSiatke(QBoxLayout* uklad, TStringGrid& siatka)
{
    auto* widok = new TStringGridView(stan_->UdzialSiatki(siatka), uklad->parentWidget());
    uklad->addWidget(widok, 1);
    return widok;
}

QPushButton* TForm_testowy::DodajPrzycisk(QBoxLayout* uklad, const char* nazwa, const QString& napis)
{
    // A layout not yet installed anywhere has no parent widget; the window then becomes the
    // parent, so the button is owned in either case.
    QWidget* rodzic = uklad->parentWidget() ? uklad->parentWidget() : this;
    auto* przycisk = new QPushButton(napis, rodzic);
    przycisk->setObjectName(QString::fromLatin1(nazwa));
    uklad->addWidget(przycisk);
    return przycisk;
}

// Reads the row from the orders grid whichever grid was clicked; the relations and rating pages
// use it too. Grid rows run one ahead of order indexes: row 3 means order 2.
void TForm_testowy::PokazProcesyWybranegoZlecenia()
{
    PokazPodprocesyZlecenia2(program_, stan_->SG_ZleceniaP_Produkcyjne.Row() - 1);
}

// The grids go from the general to the detailed, and a click in one of the first three calls the
// function that follows up the row chosen there. The variants grid comes last and has no click
// handler.
void TForm_testowy::StronaZlecen()
{
    QVBoxLayout* strona = DodajStrone("TabSheet_ZleceniaP_ProcesyZ", QStringLiteral("ZleceniaP/ProcesyZ"));
    QWidget* rodzic = strona->parentWidget();
    strona->addWidget(powiazania_.Etykieta(stan_->LabeL_ZleceniaProd, QStringLiteral("LabeL_ZleceniaProd"), rodzic));
    TStanForm_testowy& s = *stan_;
    connect(DodajSiatke(strona, s.SG_ZleceniaP_Produkcyjne), &QTableView::clicked, this,
            [this] { PokazProcesyWybranegoZlecenia(); });
    TStringGridView* procesy = DodajSiatke(strona, s.SG_ProcesyZ_ZlecenProdukcyjnych);
    connect(procesy, &QTableView::clicked, this, [this] { SG_ProcesyZ_ZlecenProdukcyjnychClick(program_); });
    // The order's row is read when the edit is applied, not when the page is built, so the
    // processes go to the order selected at that moment, with the same shift by one as in
    // PokazProcesyWybranegoZlecenia.
    procesy->OnZastosuj = [this] {
        PodprocesyZleceniaZeSG(program_, stan_->SG_ProcesyZ_ZlecenProdukcyjnych,
                               stan_->SG_ZleceniaP_Produkcyjne.Row() - 1);
    };
    connect(DodajSiatke(strona, s.SG_OperacjeZ_ProcesowZ), &QTableView::clicked, this,
            [this] { SG_OperacjeZ_ProcesowZClick(program_); });
    DodajSiatke(strona, s.SG_WariantyOperacjiZ);
}

void TForm_testowy::StronaRelacji()
{
    QVBoxLayout* strona = DodajStrone("TabSheet_RelacjeOperacji", ResStr("Relacje operacji"));
    strona->addWidget(powiazania_.Etykieta(stan_->Label_RelacjeOperacji, QStringLiteral("Label_RelacjeOperacji"),
                                           strona->parentWidget()));
    connect(DodajSiatke(strona, stan_->StringGrid_RelacjeOperacji), &QTableView::clicked, this,
            [this] { PokazProcesyWybranegoZlecenia(); });
}

void TForm_testowy::StronaZasobow()
{
    QVBoxLayout* strona = DodajStrone("Zasoby_podstawowe", ResStr("Zasoby_podstawowe"));
    QWidget* rodzic = strona->parentWidget();
    strona->addWidget(powiazania_.Etykieta(stan_->Label_Resources_test, QStringLiteral("Label_Resources_test"), rodzic));
    DodajSiatke(strona, stan_->SG_Stanowiska_Test);
    strona->addWidget(new QLabel(QStringLiteral("   Macierz tpz"), rodzic));
    DodajSiatke(strona, stan_->StringGrid_StanowiskoMacierzTpz);
}

void TForm_testowy::StronaHPolP()
{
    QVBoxLayout* strona = DodajStrone("TabSheet1", QStringLiteral("TabSheet1"));
    Memo1 = new QPlainTextEdit(strona->parentWidget());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Lines are appended and the memo is not cleared, so a second press puts the list below the
    // first one.
    connect(DodajPrzycisk(strona, "Button1", QStringLiteral("ListaHPolP")), &QPushButton::clicked, this, [this] {
        for (const QString& linia : ListaHPolP(system_))
            Memo1->appendPlainText(linia);
    });
    strona->addWidget(Memo1, 1);
}

void TForm_testowy::StronaOceny()
{
    QVBoxLayout* strona = DodajStrone("OcenaSelektywna_FWD_BWD_FULL", ResStr("Ocena Selektywna FWD_BWD_FULL"));
    // HistoriaRS() is asked at each press because there may be no schedule history yet; a null
    // result makes the press do nothing.
    connect(DodajPrzycisk(strona, "Button4", ResStr("Oceń bieżący harm.")), &QPushButton::clicked, this, [] {
        if (const THistoriaRS* historia = HistoriaRS())
            PokazWskazniki2(*historia);
    });
    connect(DodajSiatke(strona, stan_->StringGrid_OcenaSelektywna), &QTableView::clicked, this,
            [this] { PokazProcesyWybranegoZlecenia(); });
}

void TForm_testowy::StronaMacierzy()
{
    QVBoxLayout* strona = DodajStrone("TabSheet_TpzZmienny", QStringLiteral("TpzZmienny"));
    QWidget* rodzic = strona->parentWidget();
    auto* gora = new QHBoxLayout;
    // Added to the page before it is filled: DodajPrzycisk and DodajSiatke find the parent widget
    // through this chain of layouts.
    strona->addLayout(gora, 1);
    auto* lewa = new QVBoxLayout;
    gora->addLayout(lewa);
    QListWidget* lista = powiazania_.Lista(stan_->ListBox1, QStringLiteral("ListBox1"), rodzic);
    connect(lista, &QListWidget::itemClicked, this, [this] { PokazWybranaMacierzTpz(system_); });
    lewa->addWidget(lista, 1);
    connect(DodajPrzycisk(lewa, "Button7", QStringLiteral("+")), &QPushButton::clicked, this,
            [this] { DodajMacierzTpzZPytaniem(system_); });
    DodajPrzycisk(lewa, "Button8", QStringLiteral("-"));
    DodajSiatke(gora, stan_->StringGrid_MacierzTpz);
    auto* dol = new QHBoxLayout;
    strona->addLayout(dol);
    connect(DodajPrzycisk(dol, "Button6", ResStr("Aktualizuj")), &QPushButton::clicked, this,
            [this] { MacierzTpzZeSG(system_); });
    // This button and Button9 share one function and differ only in the step, 1 or -1.
    connect(DodajPrzycisk(dol, "Button5", QStringLiteral("+")), &QPushButton::clicked, this,
            [this] { ZmienLiczbeGrupTpz(system_, 1); });
    connect(DodajPrzycisk(dol, "Button9", QStringLiteral("-")), &QPushButton::clicked, this,
            [this] { ZmienLiczbeGrupTpz(system_, -1); });
    dol->addWidget(powiazania_.Etykieta(stan_->Label5, QStringLiteral("Label5"), rodzic));
    dol->addStretch();
}

void TForm_testowy::StronaWykresu()
{
    QVBoxLayout* strona = DodajStrone("TabSheet2", QStringLiteral("TabSheet2"));
    Chart1 = new TChartWidget(strona->parentWidget());
    Chart1->setObjectName(QStringLiteral("Chart1"));
    // The widget is given the address of the state's chart, so what is changed in stan_->Chart1 is
    // what it draws.
    Chart1->SetChart(&stan_->Chart1);
    strona->addWidget(Chart1, 1);
    connect(DodajPrzycisk(strona, "Button10", QStringLiteral("Button10")), &QPushButton::clicked, this, [this] {
        Chart1->setToolTip(QStringLiteral("gantt chart"));
        UstawWykresTestowy(stan_->Chart1);
        // UstawWykresTestowy is given the state's chart and not the widget, so the repaint is
        // requested here.
        Chart1->update();
    });
}

TForm_testowy* UtworzForm_testowy(QWidget* glowne)
{
    // The model is tested inside the factory because the constructor takes references: both
    // pointers must be non-null before they are dereferenced.
    return PokazLubUtworz<TForm_testowy>([glowne]() -> TForm_testowy* {
        if (!ProgramProdukcji() || !SystemProdukcyjny())
            return nullptr;
        return new TForm_testowy(*ProgramProdukcji(), *SystemProdukcyjny(), glowne);
    });
}
