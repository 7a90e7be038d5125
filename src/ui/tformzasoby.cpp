/*
 * Provides the frame shared by the pages of a resource window: it creates grids, labels and
 * buttons and carries data between grids and model. A change to a single cell is noted in edycje_
 * unless wypelnianie_ is above zero, which marks the window's own fills. Zastosuj reads one grid
 * into the model, refills the grids and puts back the texts noted for the others, while Polecenie
 * runs a command and refills without keeping them. The pages must exist before the first fill, and
 * the destructor cuts signals, filters and hooks before it closes the state.
 */
#include "ui/tformzasoby.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/interfejs.h"
#include "app/obslugaT.h"
#include "app/stanformzasoby.h"
#include "files/zapissiatkicsv.h"
#include "model/tbazakalendarzy.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/dialogservice.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"
#include "platform/resourcestrings.h"
#include "views/sg_kalendarze.h"
#include "views/sg_systemprodukcyjny.h"

namespace {

// The grid whose context menu was opened last, for "Zapisz do *.csv".
TStringGrid*& OstatniaSiatkaMenu()
{
    // Not owned, and null until a grid's menu has been asked for. The window's destructor resets
    // it when it points to one of its own grids.
    static TStringGrid* siatka = nullptr;
    return siatka;
}

// RAII counter: the window's own fills are no edits.
class TWypelnianie {
public:
    // A count lets fills nest: an inner one goes from 1 to 2 and back to 1, and edits stay ignored
    // until the outer one ends at 0. The destructor restores the count on an exception too.
    explicit TWypelnianie(int& licznik) : licznik_(licznik) { ++licznik_; }
    ~TWypelnianie() { --licznik_; }
    // A copy would lower the counter without having raised it: from 0, one increment and two
    // decrements leave -1, and ZapamietajEdycje, which tests for 0, would stop noting edits.
    TWypelnianie(const TWypelnianie&) = delete;
    TWypelnianie& operator=(const TWypelnianie&) = delete;

private:
    int& licznik_;
};

} // namespace

QString& NazwaKliknietegoSG()
{
    static QString nazwa;
    return nazwa;
}

TFormZasoby::TFormZasoby(TSystemProdukcyjny& system, QWidget* parent)
    : QWidget(parent, Qt::Window), system_(system)
{
    TStanFormZasoby& stan = OtworzOkno<TStanFormZasoby>();
    stan_ = std::static_pointer_cast<TStanFormZasoby>(stan.shared_from_this());
    setObjectName(QStringLiteral("FormZasoby"));
    setWindowTitle(ResStr("System produkcyjny"));
    UtworzMenu();
    auto* uklad = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    uklad->addWidget(PageControl1);

    UtworzStroneKalendarzy();
    UtworzStroneStanowisk();
    UtworzStroneGrup();
    UtworzStronePracownikow();
    UstawMalowanie();
    // Connected only after the pages are built, because adding the first tab already emits
    // currentChanged and would start a fill on unfinished pages.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { ZmianaStrony(); });

    Wypelnij();
    pozycjaMenu_.emplace(parent, "MenuOkna_StanowiskaKalendarze");
}

// The state closes before the views go; they hold its grids only weakly.
TFormZasoby::~TFormZasoby()
{
    // The widgets outlive this part of the window: nothing they send while
    // they go may reach it.
    disconnect(PageControl1, nullptr, this, nullptr);
    // The view, its grid model and its selection model are separate senders, so each is
    // disconnected by itself; event filters may sit on the view as well as on its viewport.
    for (const auto& [siatka, widok] : widoki_) {
        widok->removeEventFilter(this);
        widok->viewport()->removeEventFilter(this);
        disconnect(widok, nullptr, this, nullptr);
        disconnect(widok->GridModel(), nullptr, this, nullptr);
        disconnect(widok->selectionModel(), nullptr, this, nullptr);
    }
    pozycjaMenu_.reset();
    // Widok serves as a membership test here: a pointer is cleared only if it names a grid of this
    // window, and one set by another window stays. The same holds for BSG below.
    if (OstatniaSiatkaMenu() && Widok(*OstatniaSiatkaMenu()))
        OstatniaSiatkaMenu() = nullptr;
    if (O_S && O_S->GUI && O_S->GUI->BSG && Widok(*O_S->GUI->BSG))
        O_S->GUI->BSG = nullptr;
    // Hooks set by DodajEtykiete hold bare label pointers, so a state text newly shown that way
    // has to be added to this list.
    for (TStanTekstu* tekst :
         {&stan_->Label_Resources, &stan_->Label_Pracownicy, &stan_->Label_PracownikKompetencje,
          &stan_->Label_GrupyPracownikow, &stan_->Label_PracownicyWGrupie, &stan_->Label_Calendars,
          &stan_->Edit_LiczbaTygodni, &stan_->Label4, &stan_->Label18})
        tekst->SetOnChange({});
    ZamknijOkno<TStanFormZasoby>();
}

void TFormZasoby::Wypelnij()
{
    const TWypelnianie wypelnianie(wypelnianie_);
    // The refill overwrites the cells these notes point at, so they are dropped with it.
    edycje_.clear();
    if (BazaKalendarzy())
        DaneDoSG(*BazaKalendarzy());
    DaneDoSG(system_);
}

void TFormZasoby::showEvent(QShowEvent* event)
{
    // The grids and the check box are brought up to date on each show, as the model and settings
    // may have changed while the window was hidden. The inner block ends the fill guard before the
    // box is set.
    QWidget::showEvent(event);
    {
        const TWypelnianie wypelnianie(wypelnianie_);
        edycje_.clear();
        DaneDoSG(system_);
    }
    if (O_S)
        CheckBox_OkresPozytywnyZaKalendarzem->setChecked(O_S->UstawieniaINI.OkresPozytywnyZaKalendarzem);
}

// Goes through Wypelnij and not Zastosuj, so turning the page drops edits that were not applied.
void TFormZasoby::ZmianaStrony()
{
    if (O_S && O_S->GUI)
        O_S->GUI->RPX_PokazOdpowiedniTreeNode();
    Wypelnij();
}

// A null wlasna keeps the edits of all grids. Otherwise that grid's notes go first, since czytaj
// is about to take its contents and the refill should show what the model made of them.
void TFormZasoby::Zastosuj(TStringGrid* wlasna, const std::function<void()>& czytaj)
{
    const TWypelnianie wypelnianie(wypelnianie_);
    if (wlasna)
        edycje_.erase(wlasna);
    // The texts typed into the other grids, to be put back after the refill.
    std::map<const TStringGrid*, std::map<std::pair<int, int>, QString>> teksty;
    // The notes hold only positions, so the texts must be fetched before czytaj and the refill
    // overwrite the cells.
    for (const auto& [siatka, komorki] : edycje_)
        for (const auto& [col, row] : komorki)
            teksty[siatka][{col, row}] = siatka->Cells(col, row);
    czytaj();
    if (BazaKalendarzy())
        DaneDoSG(*BazaKalendarzy());
    DaneDoSG(system_);
    // A text typed at column 2, row 3 returns there, but is dropped if the refilled grid has only
    // 3 rows, as its last row is then 2. The guard is still on, and the notes remain in edycje_,
    // so the next Zastosuj keeps these texts again.
    for (const auto& [siatka, komorki] : teksty) {
        // The keys are const only by the map's type; ZapamietajEdycje registers them from
        // non-const grids.
        auto* s = const_cast<TStringGrid*>(siatka);
        for (const auto& [komorka, tekst] : komorki)
            if (komorka.first < s->ColCount() && komorka.second < s->RowCount())
                s->SetCells(komorka.first, komorka.second, tekst);
    }
}

void TFormZasoby::Polecenie(const std::function<void()>& polecenie)
{
    {
        // Covers grid changes made by the command itself. The block ends before Wypelnij, which
        // sets its own guard and forgets the noted edits.
        const TWypelnianie wypelnianie(wypelnianie_);
        polecenie();
    }
    Wypelnij();
}

void TFormZasoby::PrzesunWiersz(TStringGrid& siatka, const std::function<void(int32_t& wiersz)>& przesun)
{
    // Row 0 is the header, so nothing below 1 moves. With row 3 selected and przesun setting
    // wiersz to 2, row 2 is selected after the refill; selecting it earlier could be undone by the
    // fill. Capturing the local by reference works because Zastosuj calls the function before it
    // returns.
    int32_t wiersz = siatka.Row();
    if (wiersz < 1)
        return;
    Zastosuj(&siatka, [&przesun, &wiersz] { przesun(wiersz); });
    siatka.SetRow(wiersz);
}

void TFormZasoby::ZapamietajEdycje(TStringGrid& siatka, const QModelIndex& komorka)
{
    // Being a set, this holds one entry per cell however often the cell is retyped.
    if (wypelnianie_ == 0)
        edycje_[&siatka].insert({komorka.column(), komorka.row()});
}

void TFormZasoby::DaneLosowe()
{
    // An unrecognised or empty name runs no command, yet Polecenie still refills the grids.
    const QString& nazwa = NazwaKliknietegoSG();
    Polecenie([this, &nazwa] {
        if (nazwa == QLatin1String("SG_Stanowiska"))
            system_.WypiszStanowiska();
        else if (nazwa == QLatin1String("SG_GrupyKompetencji"))
            system_.WypiszGrupyKompetencji();
        else if (nazwa == QLatin1String("SG_Pracownicy"))
            system_.WypiszPracownikow();
        else if (nazwa == QLatin1String("SG_PracownikKompetencje")) {
            // The header takes row 0, so grid row 1 is worker 0. The check rejects the header
            // itself, which gives -1, and rows beyond the list.
            const int32_t i = stan_->SG_Pracownicy.Row() - 1;
            if (i >= 0 && i < static_cast<int32_t>(system_.ListaPracownikow.size()))
                system_.DodajIWypiszKompetencje(system_.ListaPracownikow[static_cast<std::size_t>(i)].get());
        }
    });
}

void TFormZasoby::ZapiszKlikniety()
{
    const QString& nazwa = NazwaKliknietegoSG();
    // The number tells DaneZeSG which grid to read: for SG_Pracownicy it is 2. Zero stands for no
    // known grid; then nothing is read, wlasna is null and the refill keeps all noted edits.
    int32_t rodzaj = 0;
    if (nazwa == QLatin1String("SG_GrupyKompetencji"))
        rodzaj = 3;
    else if (nazwa == QLatin1String("SG_Pracownicy"))
        rodzaj = 2;
    else if (nazwa == QLatin1String("SG_PracownikKompetencje"))
        rodzaj = 4;
    else if (nazwa == QLatin1String("SG_Stanowiska"))
        rodzaj = 1;
    TStringGrid* wlasna = rodzaj ? stan_->Siatka(nazwa) : nullptr;
    Zastosuj(wlasna, [this, rodzaj] {
        if (rodzaj)
            DaneZeSG(system_, rodzaj);
    });
}

void TFormZasoby::UtworzMenu()
{
    // One menu serves the grids added by DodajSiatke, so its commands must find their target when
    // chosen: the first two by NazwaKliknietegoSG, the CSV export by OstatniaSiatkaMenu.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto pozycja = [this](const char* tekst, const char* nazwa, auto akcja) {
        QAction* a = PopupMenu1->addAction(ResStr(tekst));
        a->setObjectName(QString::fromLatin1(nazwa));
        connect(a, &QAction::triggered, this, akcja);
    };
    pozycja("Dane losowe", "DaneLosowe1", [this] { DaneLosowe(); });
    pozycja("Zapisz (Ctrl + S)", "Zapisz1", [this] { ZapiszKlikniety(); });
    pozycja("Zapisz do *.csv", "ZapiszDoCsv1", [] { SaveGridAsCsv(OstatniaSiatkaMenu()); });
}

QVBoxLayout* TFormZasoby::DodajStrone(QTabWidget* karty, const QString& tytul, const char* nazwa)
{
    auto* strona = new QWidget(karty);
    strona->setObjectName(QString::fromLatin1(nazwa));
    karty->addTab(strona, tytul);
    return new QVBoxLayout(strona);
}

// The handlers capture siatka by reference and widoki_ is keyed by its address, so it has to be a
// grid that lives in the state, not a temporary. An empty zastosuj leaves the view's own
// OnZastosuj untouched.
TStringGridView* TFormZasoby::DodajSiatke(QBoxLayout* uklad, TStringGrid& siatka, std::function<void()> zastosuj)
{
    auto* widok = new TStringGridView(stan_->UdzialSiatki(siatka), uklad->parentWidget());
    widoki_[&siatka] = widok;
    if (zastosuj)
        widok->OnZastosuj = std::move(zastosuj);
    widok->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widok, &QWidget::customContextMenuRequested, this, [this, widok, &siatka](const QPoint& p) {
        OstatniaSiatkaMenu() = &siatka;
        if (O_S && O_S->GUI)
            O_S->GUI->BSG = &siatka;
        PopupMenu1->popup(widok->viewport()->mapToGlobal(p));
    });
    connect(widok->GridModel(), &QAbstractItemModel::dataChanged, this,
            [this, &siatka](const QModelIndex& od, const QModelIndex& do_) {
                // Typing changes one cell, so a change reported for a wider range is not taken as
                // an edit.
                if (od == do_)
                    ZapamietajEdycje(siatka, od);
            });
    // Qt delivers mouse presses to the viewport of a scrolling view, not to the view, so the
    // filter is needed there.
    widok->viewport()->installEventFilter(this);
    uklad->addWidget(widok);
    return widok;
}

TStringGridView* TFormZasoby::Widok(const TStringGrid& siatka) const
{
    const auto it = widoki_.find(&siatka);
    return it == widoki_.end() ? nullptr : it->second;
}

void TFormZasoby::RegulaEdycji(TStringGridView* widok, std::function<bool(int col)> edytowalna)
{
    connect(widok->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [widok, edytowalna = std::move(edytowalna)](const QModelIndex& biezaca) {
                // Editing is an option of the whole grid, so it is switched each time the current
                // cell moves. The goEditing bit is cleared first and set again only if the column
                // allows it, which leaves the other options alone.
                const auto g = widok->GridModel()->Grid();
                if (!g || !biezaca.isValid())
                    return;
                const TGridOptions bez = g->Options() & ~goEditing;
                g->SetOptions(edytowalna(biezaca.column()) ? bez | goEditing : bez);
            });
}

bool TFormZasoby::KomorkaPod(TStringGridView* widok, QPoint pozycja, int& col, int& row) const
{
    // The position is in viewport coordinates. On false, col and row keep the caller's values; the
    // header row counts as a cell too, with row 0.
    const QModelIndex i = widok->indexAt(pozycja);
    if (!i.isValid())
        return false;
    col = i.column();
    row = i.row();
    return true;
}

// A right-button press in a grid: the naming question on a header cell of
// the workstations or workers grid, and the grid's name for the pop-up
// commands.
void TFormZasoby::PrawyPrzycisk(TStringGridView* widok, QPoint pozycja)
{
    static const QStringList nazwane = {QStringLiteral("SG_Stanowiska"), QStringLiteral("SG_GrupyKompetencji"),
                                        QStringLiteral("SG_Pracownicy"), QStringLiteral("SG_PracownikKompetencje")};
    const QString nazwa = widok->objectName();
    if (!nazwane.contains(nazwa))
        return;
    // The press comes before any choice from the menu, so the commands already find the name of
    // this grid.
    NazwaKliknietegoSG() = nazwa;
    int col = 0;
    int row = 0;
    const bool naglowek = KomorkaPod(widok, pozycja, col, row) && row == 0;
    if (naglowek && (nazwa == QLatin1String("SG_Stanowiska") || nazwa == QLatin1String("SG_Pracownicy")))
        NaglowekPrawymPrzyciskiem(widok, col);
    widok->viewport()->update();
}

bool TFormZasoby::eventFilter(QObject* obj, QEvent* event)
{
    // An editor opening in a cell takes the focus without leaving the grid.
    TStringGridView* stanowiska = Widok(stan_->SG_Stanowiska);
    if (event->type() == QEvent::FocusOut && obj == stanowiska
        && !stanowiska->isAncestorOf(QApplication::focusWidget()))
        OpuszczenieStanowisk();
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mysz = static_cast<QMouseEvent*>(event);
        // A press in the viewport has the view as its parent; for other watched objects the cast
        // gives null and the press is ignored.
        auto* widok = qobject_cast<TStringGridView*>(obj->parent());
        if (widok && mysz->button() == Qt::RightButton)
            PrawyPrzycisk(widok, mysz->position().toPoint());
    }
    // The press is only observed: the event goes on to the grid, which can still select cells and
    // ask for its menu.
    return QWidget::eventFilter(obj, event);
}

bool TFormZasoby::WybierzKolor(TColor& kolor) const
{
    return Dialogs().ChooseColour(kolor, true);
}

void TFormZasoby::DodajEtykiete(QBoxLayout* uklad, TStanTekstu& tekst, const char* nazwa)
{
    auto* etykieta = new QLabel(tekst.Text(), uklad->parentWidget());
    etykieta->setObjectName(QString::fromLatin1(nazwa));
    // The hook reads the text when it runs, so tekst must outlive it.
    tekst.SetOnChange([etykieta, &tekst] { etykieta->setText(tekst.Text()); });
    uklad->addWidget(etykieta);
}

QPushButton* TFormZasoby::DodajPrzycisk(QBoxLayout* uklad, const QString& tekst, const char* nazwa,
                                        std::function<void()> akcja)
{
    auto* przycisk = new QPushButton(tekst, uklad->parentWidget());
    przycisk->setObjectName(QString::fromLatin1(nazwa));
    connect(przycisk, &QPushButton::clicked, this, std::move(akcja));
    uklad->addWidget(przycisk);
    return przycisk;
}

void TFormZasoby::DodajStrzalki(QBoxLayout* uklad, const char* nazwa, std::function<void(bool wGore)> akcja)
{
    for (const bool wGore : {true, false}) {
        auto* strzalka = new QToolButton(uklad->parentWidget());
        strzalka->setArrowType(wGore ? Qt::UpArrow : Qt::DownArrow);
        strzalka->setObjectName(QString::fromLatin1(nazwa) + (wGore ? QStringLiteral("_Up") : QStringLiteral("_Down")));
        // Each button gets its own copy of akcja; moving it into the first would leave the second
        // with nothing to call.
        connect(strzalka, &QToolButton::clicked, this, [akcja, wGore] { akcja(wGore); });
        uklad->addWidget(strzalka);
    }
}

void TFormZasoby::DodajInformacje(QBoxLayout* uklad, const char* nazwa, const QString& tekst)
{
    DodajPrzycisk(uklad, QStringLiteral("?"), nazwa,
                  [tekst] { MessageDlg(tekst, TMsgDlgType::mtInformation, mbOK); });
}

QHBoxLayout* TFormZasoby::DodajPasekListy(QBoxLayout* strona, TStanTekstu& etykieta, const char* nazwaEtykiety,
                                          const char* strzalki, std::function<void(bool wGore)> przesun,
                                          std::initializer_list<TPrzyciskPaska> przyciski)
{
    auto* pasek = new QHBoxLayout;
    // The bar must join the page's layout before anything is added, because the helpers take their
    // parent from parentWidget(), which is null for a layout not yet attached.
    strona->addLayout(pasek);
    DodajEtykiete(pasek, etykieta, nazwaEtykiety);
    DodajStrzalki(pasek, strzalki, std::move(przesun));
    // Unlike the menu's captions, these are read as Latin-1 and skip ResStr, so they suit plain
    // signs and unaccented text.
    for (const TPrzyciskPaska& p : przyciski)
        DodajPrzycisk(pasek, QString::fromLatin1(p.tekst), p.nazwa, p.akcja);
    return pasek;
}
