/*
 * Shows the programme's list of batches for scheduling on two tabs, as a grid and as a list with
 * the processes and operations of the batch clicked. The constructor opens the shared core state,
 * then builds the pages as views bound to it. Buttons and clicks call the programme or the grid
 * functions, which work on that state. The programme is held by reference and must outlive the
 * window.
 */
#include "ui/tform_zleceniadoharm.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/gui/rejestrokien.h"
#include "app/gui/tform5.h"
#include "app/stanform_zleceniadoharm.h"
#include "model/tprogramprodukcji.h"
#include "platform/gui/tstringgridview.h"
#include "platform/resourcestrings.h"
#include "ui/otwarteokno.h"
#include "views/sg_zleceniadoharm.h"

TForm_ZleceniaDoHarm::TForm_ZleceniaDoHarm(TProgramProdukcji& program, QWidget* parent)
    : QWidget(parent, FlagiOknaPodleglego(Qt::Window)), program_(program)
{
    setAttribute(Qt::WA_DeleteOnClose);
    TStanForm_ZleceniaDoHarm& stan = OtworzOkno<TStanForm_ZleceniaDoHarm>();
    // The window's own share keeps the state alive until after the destructor body, where
    // ZamknijOkno runs.
    stan_ = std::static_pointer_cast<TStanForm_ZleceniaDoHarm>(stan.shared_from_this());
    setObjectName(QStringLiteral("Form_ZleceniaDoHarm"));
    setWindowTitle(QStringLiteral("Form_ZleceniaDoHarm"));
    auto* uklad = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    uklad->addWidget(PageControl1);
    PageControl1->addTab(StronaPartii(), QStringLiteral("ZleceniaDoHarm"));
    QWidget* procesy = StronaProcesow();
    PageControl1->addTab(procesy, QStringLiteral("ProcesyDoHarm"));
    // Connected after both tabs are in place, so adding the first one does not trigger it. The
    // list is loaded again at each switch to this page, which brings in batches rebuilt on the
    // other. Comparing the page pointer instead of an index keeps this right if tabs are
    // reordered.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this, procesy](int) {
        if (PageControl1->currentWidget() == procesy)
            ZaladujListeZlecenDoHarm(program_);
    });
}

TForm_ZleceniaDoHarm::~TForm_ZleceniaDoHarm()
{
    ZamknijOkno<TStanForm_ZleceniaDoHarm>();
}

QWidget* TForm_ZleceniaDoHarm::StronaPartii()
{
    auto* strona = new QWidget(PageControl1);
    strona->setObjectName(QStringLiteral("TabSheet_ZleceniaDoHarm"));
    auto* uklad = new QVBoxLayout(strona);
    auto* utworz = new QPushButton(ResStr("Utworz"), strona);
    utworz->setObjectName(QStringLiteral("Button_utworzZdH"));
    connect(utworz, &QPushButton::clicked, this, [this] {
        // The batches are rebuilt first, because the grid is then filled from the programme's new
        // list.
        program_.UtworzListeZlecenDoHarmonogramowania();
        ZleceniaDoHarmDoSG(program_);
    });
    auto* aktualizacja = new QPushButton(ResStr("Aktualizacja"), strona);
    aktualizacja->setObjectName(QStringLiteral("Button_Aktualizacja"));
    connect(aktualizacja, &QPushButton::clicked, this, [this] { ZleceniaDoHarmZeSG(program_); });
    uklad->addWidget(utworz);
    uklad->addWidget(aktualizacja);
    uklad->addWidget(powiazania_.Etykieta(stan_->LabeL_ZleceniaDoHarm, QStringLiteral("LabeL_ZleceniaDoHarm"), strona));
    uklad->addWidget(new TStringGridView(stan_->UdzialSiatki(stan_->SG_ZleceniaDoHarmonogramowania), strona), 1);
    return strona;
}

QWidget* TForm_ZleceniaDoHarm::StronaProcesow()
{
    auto* strona = new QWidget(PageControl1);
    strona->setObjectName(QStringLiteral("TabSheet_ProcesyDoHarm"));
    auto* uklad = new QHBoxLayout(strona);
    ListBox_ZleceniaDoHarm = powiazania_.Lista(stan_->ListBox_ZleceniaDoHarm, QStringLiteral("ListBox_ZleceniaDoHarm"), strona);
    connect(ListBox_ZleceniaDoHarm, &QListWidget::itemClicked, this, [this] { ListBoxClick(); });
    uklad->addWidget(ListBox_ZleceniaDoHarm);
    auto* prawa = new QVBoxLayout;
    uklad->addLayout(prawa, 1);
    prawa->addWidget(powiazania_.Etykieta(stan_->Label_ProcesyDoHarm, QStringLiteral("Label_ProcesyDoHarm"), strona));
    prawa->addWidget(new TStringGridView(stan_->UdzialSiatki(stan_->SG_ProcesyDoHarm), strona), 1);
    prawa->addWidget(new TStringGridView(stan_->UdzialSiatki(stan_->SG_OperacjeDoHarm), strona), 1);
    return strona;
}

// Item i of the list stands for batch i of the programme, so the two must be in the same order.
// The programme's list can have become shorter since the items were loaded: with item 4 selected
// and three batches left, 4 >= 3 and the click is ignored. No selection gives a negative index and
// ends the same way.
void TForm_ZleceniaDoHarm::ListBoxClick()
{
    const TStanListy& lista = stan_->ListBox_ZleceniaDoHarm;
    const int32_t i = lista.ItemIndex();
    const auto& partie = program_.ListaZlecenDoHarmonogramowania;
    if (lista.Count() == 0 || i < 0 || i >= static_cast<int32_t>(partie.size()))
        return;
    ProcesyDoHarmDoSG(*partie[static_cast<std::size_t>(i)]);
}

// The programme given here is used only if a window has to be created; one already open keeps the
// reference it was built with.
TForm_ZleceniaDoHarm* UtworzForm_ZleceniaDoHarm(TProgramProdukcji& program)
{
    // Owned by the main window, so it stays in front of it.
    return PokazLubUtworz<TForm_ZleceniaDoHarm>([&program] { return new TForm_ZleceniaDoHarm(program, Form5); });
}
