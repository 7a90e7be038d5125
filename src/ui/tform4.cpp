/*
 * Shows a set of tabbed evaluation pages over one shared core state object. A user's change is
 * written to that state, then a core function runs through Polecenie, which ends by calling
 * Odswiez to copy the state back into the controls. The flag odswiezanie_ marks changes made by
 * the program, so the signals they raise are dropped instead of starting another command. The
 * pages have to be built before the first Polecenie, because Odswiez uses widgets that they
 * create.
 */
#include "ui/tform4.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/gui/autofitgrid.h"
#include "app/gui/rejestrokien.h"
#include "app/gui/tform5.h"
#include "app/obslugaT.h"
#include "app/stanform4.h"
#include "app/stronyoceny.h"
#include "files/zapissiatkicsv.h"
#include "generation/tbaza_kryteriow.h"
#include "platform/dialogservice.h"
#include "platform/einouterror.h"
#include "platform/gui/malowaniekomorek.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"
#include "platform/resourcestrings.h"
#include "views/sg_eksperci.h"
#include "views/sg_grupykryteriow.h"

namespace {

constexpr int kNumerHarmonogramu = 3;

// Needs a criteria base to exist. UtworzForm4 tests for one before it creates the window, so the
// commands here use the base without testing again.
TBaza_Kryteriow& Baza() { return *BazaKryteriow(); }

// The cast relies on the QVBoxLayout that DodajStrone gives every page. Called before DodajSiatke,
// so the bar lies above the grid.
QHBoxLayout* Pasek(QWidget* strona)
{
    auto* pasek = new QHBoxLayout;
    static_cast<QVBoxLayout*>(strona->layout())->addLayout(pasek);
    return pasek;
}

// Runs after every command, so the items are rebuilt only when their texts differ from the
// state's. The index is set in either case; -1 leaves nothing chosen.
void PokazListe(QComboBox* widok, const TStanListy& lista)
{
    // clear() and addItems() move the current index by themselves: to -1, then to 0 once the first
    // item goes in. Blocked signals keep those steps from being taken for the planner's choice.
    const QSignalBlocker blokada(widok);
    QStringList teraz;
    for (int i = 0; i < widok->count(); ++i)
        teraz << widok->itemText(i);
    if (teraz != lista.Items()) {
        widok->clear();
        widok->addItems(lista.Items());
    }
    widok->setCurrentIndex(lista.ItemIndex());
}

} // namespace

TForm4::TForm4(QWidget* parent) : QWidget(parent, Qt::Window)
{
    TStanForm4& stan = OtworzOkno<TStanForm4>();
    // The window takes its own share of the state, since the pages built below keep references to
    // its grids and lists.
    stan_ = std::static_pointer_cast<TStanForm4>(stan.shared_from_this());
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(ResStr("Ocena wielokryterialna"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* uklad = new QVBoxLayout(this);
    PageControl2 = new QTabWidget(this);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    uklad->addWidget(PageControl2);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* csv = PopupMenu1->addAction(ResStr("Zapisz do *.csv"));
    csv->setObjectName(QStringLiteral("ZapiszdoCSV1"));
    // One menu serves the grids of all pages; BSG is the one last right-clicked, set just before
    // the menu opens. The error is caught here because an exception must not travel out through
    // Qt's event handling.
    connect(csv, &QAction::triggered, this, [this] {
        try {
            SaveGridAsCsv(BSG);
        } catch (const EInOutError& e) {
            ShowMessage(e.Message());
        }
    });
    UtworzStroneOcen();
    UtworzStroneEkspertow();
    UtworzStroneKryteriow();
    UtworzStroneGrup();
    UtworzStronePorownania();
    // Connected only after the pages are added, because the first tab added becomes current and
    // emits this signal. The index stored is the tab's position, so the page constants in
    // TStanForm4 depend on the order of the calls above: the groups page is fourth, index 3. Its
    // grid is filled from the base again on each visit.
    connect(PageControl2, &QTabWidget::currentChanged, this, [this](int strona) {
        if (odswiezanie_)
            return;
        stan_->PageControl2_ActivePageIndex = strona;
        if (strona == TStanForm4::kTabSheet_GrupyKryteriowOceny)
            Polecenie([this] { GrupyKryteriowOcenyDoSG(Baza(), stan_->SG_GrupyKryteriow); });
    });
    Polecenie([this] { Form4Utworzenie(Baza(), *stan_); });
}

// Closes the state in the registry, while stan_ keeps its share until this body has ended. The
// child widgets go later still, in the QWidget destructor.
TForm4::~TForm4()
{
    ZamknijOkno<TStanForm4>();
}

// The new layout installs itself in the page. Pasek and DodajSiatke both take it back through
// strona->layout().
QWidget* TForm4::DodajStrone(const char* nazwa, const char* tytul)
{
    auto* strona = new QWidget(PageControl2);
    strona->setObjectName(QString::fromLatin1(nazwa));
    new QVBoxLayout(strona);
    PageControl2->addTab(strona, ResStr(tytul));
    return strona;
}

// The handler keeps a reference to siatka, so pass only a grid that belongs to stan_, not a
// temporary one.
TStringGridView* TForm4::DodajSiatke(QWidget* strona, TStringGrid& siatka)
{
    auto* widok = new TStringGridView(stan_->UdzialSiatki(siatka), strona);
    // Reading the experts back goes by row: rows must stay where they are.
    widok->verticalHeader()->setSectionsMovable(false);
    widok->setDragDropMode(QAbstractItemView::NoDragDrop);
    widok->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widok, &QWidget::customContextMenuRequested, this, [this, widok, &siatka](QPoint p) {
        BSG = &siatka;
        // A scroll area reports this point in the coordinates of its viewport. Mapping it from the
        // view itself would shift the menu by the size of the headers.
        PopupMenu1->popup(widok->viewport()->mapToGlobal(p));
    });
    strona->layout()->addWidget(widok);
    return widok;
}

// Registers the box in listy_, which is how Odswiez finds it, so no member is needed for a box
// that is only filled. lista is kept by pointer and by reference and must live as long as the
// window.
QComboBox* TForm4::DodajListe(QWidget* rodzic, const char* nazwa, TStanListy& lista, std::function<void()> zmiana)
{
    auto* widok = new QComboBox(rodzic);
    widok->setObjectName(QString::fromLatin1(nazwa));
    widok->setMinimumContentsLength(16);
    listy_.emplace_back(widok, &lista);
    connect(widok, &QComboBox::currentIndexChanged, this, [this, &lista, zmiana = std::move(zmiana)](int i) {
        if (odswiezanie_)
            return;
        // Stored before the command runs, because the command reads the choice from the state and
        // does not see the widget.
        lista.SetItemIndex(i);
        Polecenie(zmiana);
    });
    return widok;
}

// The button is not put in any layout; the caller does that. Its click runs through Polecenie, so
// the controls follow the state afterwards.
QPushButton* TForm4::DodajPrzycisk(QWidget* rodzic, const char* nazwa, const char* napis, std::function<void()> klik)
{
    auto* przycisk = new QPushButton(ResStr(napis), rodzic);
    przycisk->setObjectName(QString::fromLatin1(nazwa));
    connect(przycisk, &QPushButton::clicked, this, [this, klik = std::move(klik)] { Polecenie(klik); });
    return przycisk;
}

// Unlike Polecenie, this does not call Odswiez after the action: choosing a cell updates the state
// but leaves the other controls as they are.
void TForm4::PrzyWyborzeKomorki(TStringGridView* widok, std::function<void(int32_t, int32_t)> dzialanie)
{
    connect(widok->GridModel(), &TStringGridModel::GridPositionChanged, this,
            [this, widok, dzialanie = std::move(dzialanie)] {
                const auto siatka = widok->GridModel()->Grid();
                if (!siatka || odswiezanie_)
                    return;
                // Raised so that an action which itself moves the cell does not come back here
                // through the same signal.
                odswiezanie_ = true;
                dzialanie(siatka->Col(), siatka->Row());
                odswiezanie_ = false;
            });
}

void TForm4::UtworzStroneOcen()
{
    QWidget* strona = DodajStrone("TabSh_Oceny", "Wyniki");
    QHBoxLayout* pasek = Pasek(strona);
    pasek->addWidget(DodajPrzycisk(strona, "Button2", "Przelicz oceny", [this] { PrzeliczOceny(Baza(), *stan_); }));
    pasek->addWidget(
        DodajListe(strona, "Combo_Oceny", stan_->Combo_Oceny, [this] { Combo_OcenyChange(Baza(), *stan_); }));
    CheckBox_ZWagami = new QCheckBox(ResStr("Uwzgl. wag"), strona);
    CheckBox_ZWagami->setObjectName(QStringLiteral("CheckBox_ZWagami"));
    pasek->addWidget(CheckBox_ZWagami);
    pasek->addWidget(new QLabel(ResStr("Sortowanie wg:"), strona));
    pasek->addWidget(DodajListe(strona, "ComboBox_SortowanieOcen", stan_->ComboBox_SortowanieOcen,
                                [this] { ComboBox_SortowanieOcenChange(*stan_); }));
    pasek->addWidget(new QLabel(ResStr("miejsca po przecinku "), strona));
    SpinEdit_MiejscPoPrzec = new QSpinBox(strona);
    SpinEdit_MiejscPoPrzec->setObjectName(QStringLiteral("SpinEdit_MiejscPoPrzec"));
    SpinEdit_MiejscPoPrzec->setRange(0, 10);
    pasek->addWidget(SpinEdit_MiejscPoPrzec);
    pasek->addStretch();
    SG_OcenioneWariantyH = DodajSiatke(strona, stan_->SG_OcenioneWariantyH);
    // Mouse events go to the viewport of a scroll area, not to the view, so the filter has to sit
    // there. eventFilter compares against the same object.
    SG_OcenioneWariantyH->viewport()->installEventFilter(this);

    connect(CheckBox_ZWagami, &QCheckBox::toggled, this, [this](bool on) {
        if (odswiezanie_)
            return;
        stan_->CheckBox_ZWagami.SetChecked(on);
        Polecenie([this] { PokazOcenyEksperta(Baza(), *stan_); });
    });
    connect(SpinEdit_MiejscPoPrzec, &QSpinBox::valueChanged, this, [this](int v) {
        if (odswiezanie_)
            return;
        stan_->SpinEdit_MiejscPoPrzec = v;
        Polecenie([this] { PokazOcenyEksperta(Baza(), *stan_); });
    });
}

// Edited experts are read back on two occasions, when the grid applies an edit and when focus
// leaves it. Both end in OdczytajEkspertow.
void TForm4::UtworzStroneEkspertow()
{
    QWidget* strona = DodajStrone("TabSh_Eksperci", "Eksperci");
    QHBoxLayout* pasek = Pasek(strona);
    pasek->addWidget(DodajPrzycisk(strona, "Button_DodajEksperta", "E+", [this] { DodajEksperta(Baza(), *stan_); }));
    pasek->addWidget(DodajPrzycisk(strona, "Button_UsunEksperta", "E-", [this] { UsunEksperta(Baza(), *stan_); }));
    pasek->addStretch();
    SG_Eksperci = DodajSiatke(strona, stan_->SG_Eksperci);
    stan_->SG_Eksperci.SetOptions(stan_->SG_Eksperci.Options() | goEditing);
    SG_Eksperci->OnMouseDown = [this] { AutoFitGridOnMouseDown(SG_Eksperci); };
    SG_Eksperci->OnZastosuj = [this] { OdczytajEkspertow(); };
    // Installed on the view itself, since the focus belongs to it and not to its viewport.
    SG_Eksperci->installEventFilter(this);
}

void TForm4::UtworzStroneKryteriow()
{
    QWidget* strona = DodajStrone("TabSh_KryteriaOcen", "Kryteria ocen");
    QHBoxLayout* pasek = Pasek(strona);
    pasek->addWidget(DodajListe(strona, "ComboBox_Eksperci", stan_->ComboBox_Eksperci,
                                [this] { ComboBox_EksperciChange(Baza(), *stan_); }));
    pasek->addStretch();
    TStringGridView* widok = DodajSiatke(strona, stan_->SG_KryteriaOceny);
    // Captures the local pointer by value. The view holds this callback itself, so the pointer is
    // valid whenever it is called.
    widok->OnMouseDown = [widok] { AutoFitGridOnMouseDown(widok); };
    widok->OnZastosuj = [this] { Polecenie([this] { SG_KryteriaOcenyZastosuj(Baza(), *stan_); }); };
    PrzyWyborzeKomorki(widok, [this](int32_t c, int32_t r) { SG_KryteriaOcenySelectCell(*stan_, c, r); });
}

void TForm4::UtworzStroneGrup()
{
    QWidget* strona = DodajStrone("TabSheet_GrupyKryteriowOceny", "Grupy Kryteriów Oceny");
    QHBoxLayout* pasek = Pasek(strona);
    pasek->addWidget(new QLabel(ResStr("Grupy Kryteriów do Zleceń "), strona));
    pasek->addWidget(DodajPrzycisk(strona, "Button7", "GR+", [this] { DodajGrupeKryteriow(Baza(), *stan_); }));
    pasek->addWidget(DodajPrzycisk(strona, "Button8", "GR-", [this] { UsunGrupeKryteriow(Baza(), *stan_); }));
    pasek->addWidget(DodajPrzycisk(strona, "Button5", "Domyślne", [this] { PrzywrocGrupyKryteriow(Baza(), *stan_); }));
    // Runs the same command as OnZastosuj of the grid below, and stays hidden from the planner.
    QPushButton* zapis = DodajPrzycisk(strona, "Button6", "Zapis",
                                       [this] { GrupyKryteriowOcenyZeSG(Baza(), stan_->SG_GrupyKryteriow); });
    zapis->setVisible(false);
    pasek->addWidget(zapis);
    pasek->addStretch();
    TStringGridView* widok = DodajSiatke(strona, stan_->SG_GrupyKryteriow);
    widok->OnZastosuj = [this] {
        Polecenie([this] { GrupyKryteriowOcenyZeSG(Baza(), stan_->SG_GrupyKryteriow); });
    };
    PrzyWyborzeKomorki(widok, [this](int32_t c, int32_t r) { SG_GrupyKryteriowSelectCell(*stan_, c, r); });
    TMalowanieKomorek::Zainstaluj(
        *widok,
        [this](int32_t c, int32_t r) {
            return TMalowanieKomorek::TloKomorki(TloGrupyKryteriow(stan_->SG_GrupyKryteriow, c, r));
        },
        {clBtnFace, true, {}});
}

void TForm4::UtworzStronePorownania()
{
    QWidget* strona = DodajStrone("Compare_Criteria", "Porównanie kryteriów");
    QHBoxLayout* pasek = Pasek(strona);
    CheckBox2 = new QCheckBox(ResStr("wagi przez porównanie kryteriów"), strona);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    pasek->addWidget(CheckBox2);
    // The empty action still passes through Polecenie, so a new choice is stored in the state and
    // the controls are refreshed. The box and the two buttons after it are kept as members because
    // Odswiez enables and disables them.
    ComboBox_StopnieWaznosci =
        DodajListe(strona, "ComboBox_StopnieWaznosci", stan_->ComboBox_StopnieWaznosci, [] {});
    pasek->addWidget(ComboBox_StopnieWaznosci);
    Button_DStopnieWaznosci =
        DodajPrzycisk(strona, "Button_DStopnieWaznosci", "Losowo", [this] { LosoweStopnieWaznosci(*stan_); });
    Button_SetStopnieWaznosci =
        DodajPrzycisk(strona, "Button_SetStopnieWaznosci", "Równe", [this] { RowneStopnieWaznosci(*stan_); });
    pasek->addWidget(Button_DStopnieWaznosci);
    pasek->addWidget(Button_SetStopnieWaznosci);
    pasek->addWidget(DodajPrzycisk(strona, "Button1", "Ustaw", [this] { UstawWagiZMacierzy(*stan_); }));
    pasek->addStretch();
    SG_StopnieWaznosci = DodajSiatke(strona, stan_->SG_StopnieWaznosci);
    SG_StopnieWaznosci->OnZastosuj = [this] { Polecenie([this] { NormalizujStopnieWaznosci(*stan_); }); };
    PrzyWyborzeKomorki(SG_StopnieWaznosci,
                       [this](int32_t c, int32_t r) { SG_StopnieWaznosciSelectCell(*stan_, c, r); });
    TMalowanieKomorek::Zainstaluj(
        *SG_StopnieWaznosci,
        [this](int32_t c, int32_t r) {
            return TMalowanieKomorek::TloKomorki(TloStopniWaznosci(stan_->SG_StopnieWaznosci, c, r));
        },
        {clBtnFace, false, {}});
    // The new value goes to the command as an argument and is not written to stan_ here. Odswiez
    // then sets the box from stan.CheckBox2, so the tick stays only if the state agrees with it.
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) {
        if (!odswiezanie_)
            Polecenie([on] { CheckBox2Click(Baza(), on); });
    });
}

void TForm4::Odswiez()
{
    // Without the flag, setCurrentIndex, setChecked and setValue below would set off their
    // handlers, which run Polecenie and so come back here.
    odswiezanie_ = true;
    TStanForm4& stan = *stan_;
    PageControl2->setCurrentIndex(stan.PageControl2_ActivePageIndex);
    for (const auto& [widok, lista] : listy_)
        PokazListe(widok, *lista);
    CheckBox_ZWagami->setChecked(stan.CheckBox_ZWagami.Checked());
    SpinEdit_MiejscPoPrzec->setValue(stan.SpinEdit_MiejscPoPrzec);
    CheckBox2->setChecked(stan.CheckBox2.Checked());
    SG_StopnieWaznosci->setEnabled(stan.SG_StopnieWaznosci.Enabled());
    ComboBox_StopnieWaznosci->setEnabled(stan.ComboBox_StopnieWaznosciEnabled);
    Button_DStopnieWaznosci->setEnabled(stan.Button_DStopnieWaznosciEnabled);
    Button_SetStopnieWaznosci->setEnabled(stan.Button_SetStopnieWaznosciEnabled);
    odswiezanie_ = false;
}

// The grids' cells move while a command fills them: only the planner's
// moves choose a cell.
void TForm4::Polecenie(const std::function<void()>& dzialanie)
{
    // The earlier value is put back rather than plain false, so a command started while the flag
    // is up does not lower it before Odswiez takes over.
    const bool bylo = odswiezanie_;
    odswiezanie_ = true;
    dzialanie();
    odswiezanie_ = bylo;
    Odswiez();
}

void TForm4::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Only a show asked for by the program runs the core's show command.
    if (!event->spontaneous())
        Polecenie([this] { Form4Pokazanie(Baza(), *stan_); });
}

void TForm4::closeEvent(QCloseEvent* event)
{
    // Unticks the main window's action so that it agrees with the closed window. The main window
    // or the action may be absent, and then nothing is done. setChecked does not emit triggered.
    if (Form5)
        if (auto* item = Form5->findChild<QAction*>(QStringLiteral("Evaluation1")))
            item->setChecked(false);
    QWidget::closeEvent(event);
}

bool TForm4::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // A double click arrives as a press first and the double click after it, so OcenyMouseDown has
    // already passed on the cell when OcenyDblClick runs. The events are not consumed, and the
    // grid still handles them itself.
    if (obiekt == SG_OcenioneWariantyH->viewport()) {
        if (zdarzenie->type() == QEvent::MouseButtonPress)
            OcenyMouseDown(static_cast<QMouseEvent*>(zdarzenie)->position().toPoint());
        else if (zdarzenie->type() == QEvent::MouseButtonDblClick)
            OcenyDblClick();
    } else if (obiekt == SG_Eksperci && zdarzenie->type() == QEvent::FocusOut) {
        // Leaving the grid, not opening an editor inside it.
        if (!SG_Eksperci->isAncestorOf(QApplication::focusWidget()))
            OdczytajEkspertow();
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

void TForm4::OcenyMouseDown(QPoint pozycja)
{
    const QModelIndex komorka = SG_OcenioneWariantyH->indexAt(pozycja);
    // A press below or beside the cells has no index and must not reach the core.
    if (!komorka.isValid())
        return;
    Polecenie([this, komorka] { SG_OcenioneWariantyHMouseDown(Baza(), *stan_, komorka.column(), komorka.row()); });
}

void TForm4::OcenyDblClick()
{
    // The schedule window is created, shown and raised before the rated schedule is chosen, so it
    // is there to receive it. An existing window may be hidden or covered, hence both calls.
    UtworzFormeJesliNieMa(kNumerHarmonogramu, true);
    if (QWidget* harmonogram = FormaNr(kNumerHarmonogramu)) {
        harmonogram->show();
        harmonogram->raise();
    }
    WybierzOcenionyHarmonogram(*stan_);
}

void TForm4::OdczytajEkspertow()
{
    Polecenie([this] { Eksperci_ZeSG(Baza(), *stan_); });
}

QWidget* UtworzForm4(QWidget* parent)
{
    // The constructor already runs commands that dereference the base, so the test has to come
    // before it.
    if (!BazaKryteriow())
        return nullptr;
    return new TForm4(parent);
}
