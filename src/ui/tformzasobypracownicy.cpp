// The competence groups page and the workers page of the production-system
// window: groups with their members and Gantt colours, workers with their
// competences and their own breaks and overtime.
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/obslugaT.h"
#include "app/stanformzasoby.h"
#include "app/stanykontrolek.h"
#include "model/gui/menutonacji.h"
#include "model/tbazakalendarzy.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/dialogservice.h"
#include "platform/gui/tstringgridview.h"
#include "platform/resourcestrings.h"
#include "ui/tformzasoby.h"
#include "views/sg_systemprodukcyjny.h"

namespace {

// Builds the pages of competence groups and of workers and carries out their commands on system_.
// The current row of a list grid selects the object, and a click on it fills the dependent grids:
// the members of a group, or the competences and breaks of a worker. Changes to the model are
// handed to Zastosuj or PrzesunWiersz together with the grid they concern. A competence changes
// its group through a temporary list placed over the cell, opened by ListaKompetencji and finished
// by ZmienGrupeKompetencji.
constexpr int kKolumnaLiczbyOsob = 3;
constexpr int kKolumnaKoloruGrupy = 4;
constexpr int kKolumnaNazwyGrupy = 1;

// The position of the grid's current data row, or the first when the
// header is current.
int32_t PozycjaLubPierwsza(const TStringGrid& sg)
{
    return sg.Row() > 0 ? sg.Row() - 1 : 0;
}

} // namespace

void TFormZasoby::UtworzStroneGrup()
{
    TStanFormZasoby& stan = *stan_;
    QVBoxLayout* strona = DodajStrone(PageControl1, ResStr("Grupy Pracowników"), "TabSheet_GrupyPracownikow");
    QHBoxLayout* pasek = DodajPasekListy(
        strona, stan.Label_GrupyPracownikow, "Label_GrupyPracownikow", "SpinButton_Grupy",
        [this](bool wGore) {
            PrzesunWiersz(stan_->SG_GrupyKompetencji,
                          [this, wGore](int32_t& wiersz) { system_.PrzesunGrupeKompetencjiNaLiscie(wGore, wiersz); });
        },
        {{"R+", "Button3",
          [this] { Zastosuj(&stan_->SG_GrupyKompetencji, [this] { system_.DodajGrupeKompetencji(nullptr); }); }},
         {"copy R", "Button1", [this] { KopiujGrupe(); }},
         {"R-", "Button2", [this] { UsunGrupe(); }}});
    DodajPrzycisk(pasek, ResStr("Nowe kolory"), "BitBtn_GrupaNoweKolory", [this] {
        // The colours are generated inside the menu's callback, because the tone and the base
        // colour are known only there; pressing the button by itself changes nothing in the
        // groups.
        ShowToneMenu([this](int32_t tonacja, TColor bazowy) {
            Zastosuj(&stan_->SG_GrupyKompetencji,
                     [this, tonacja, bazowy] { system_.GenerujNoweKoloryGrup(tonacja, bazowy); });
        });
    });
    DodajPrzycisk(pasek, ResStr("Skala szarości"), "Button_GrupaNoweKolorySkalaSzarosci", [this] {
        Zastosuj(&stan_->SG_GrupyKompetencji, [this] { system_.GenerujNoweKoloryGrupSkalaSzarosci(); });
    });
    pasek->addStretch();

    TStringGridView* grupy = DodajSiatke(strona, stan.SG_GrupyKompetencji, [this] {
        // The number tells DaneZeSG which data to read: 3 goes with the groups grid here, as 1
        // does with workstations, 2 with workers and 4 with a worker's competences.
        Zastosuj(&stan_->SG_GrupyKompetencji, [this] { DaneZeSG(system_, 3); });
    });
    // These two columns are not typed into: the colour is set by a double click.
    RegulaEdycji(grupy, [](int col) { return col != kKolumnaLiczbyOsob && col != kKolumnaKoloruGrupy; });
    connect(grupy, &QAbstractItemView::clicked, this, [this] {
        // The members are only displayed, so the filling is bracketed by wypelnianie_ and the
        // model is not touched.
        ++wypelnianie_;
        PokazPracownikowWGrupie(system_, stan_->SG_GrupyKompetencji.Row() - 1);
        --wypelnianie_;
    });
    connect(grupy, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.column() == kKolumnaKoloruGrupy)
            KolorGrupy(i.row());
    });
    DodajEtykiete(strona, stan.Label_PracownicyWGrupie, "Label_PracownicyWGrupie");
    // The empty handler leaves this grid without a way to write back; it follows the group clicked
    // above.
    DodajSiatke(strona, stan.SG_PracownicyWGrupie, {});
}

void TFormZasoby::UtworzStronePracownikow()
{
    TStanFormZasoby& stan = *stan_;
    QVBoxLayout* strona = DodajStrone(PageControl1, ResStr("Pracownicy"), "TabSheet_Pracownicy");
    QHBoxLayout* pasek = DodajPasekListy(
        strona, stan.Label_Pracownicy, "Label_Pracownicy", "SpinButton_Pracownicy",
        [this](bool wGore) {
            PrzesunWiersz(stan_->SG_Pracownicy,
                          [this, wGore](int32_t& wiersz) { system_.PrzesunPracownikaNaLiscie(wGore, wiersz); });
        },
        {{"R+", "Button_R_New",
          [this] {
              // The last argument is the one KopiujPracownika takes from the check box. It is
              // fixed to true here, so the box has no influence on a new worker. The calendar may
              // be null when the base has none.
              Zastosuj(&stan_->SG_Pracownicy,
                       [this] { system_.DodajPracownika(nullptr, PierwszyKalendarz(), true); });
          }},
         {"copy R", "Button_R_Add", [this] { KopiujPracownika(); }},
         {"R-", "Button_R_Remove", [this] {
              const int32_t i = stan_->SG_Pracownicy.Row() - 1;
              Zastosuj(&stan_->SG_Pracownicy, [this, i] { system_.UsunZaznaczonegoPracownika(i); });
          }}});
    CheckBox_Pracownik_DodajNaKoniecListy = new QCheckBox(ResStr("Dodawaj na koniec listy"), strona->parentWidget());
    CheckBox_Pracownik_DodajNaKoniecListy->setObjectName(QStringLiteral("CheckBox_Pracownik_DodajNaKoniecListy"));
    CheckBox_Pracownik_DodajNaKoniecListy->setChecked(true);
    pasek->addWidget(CheckBox_Pracownik_DodajNaKoniecListy);
    pasek->addStretch();

    TStringGridView* pracownicy = DodajSiatke(strona, stan.SG_Pracownicy, [this] {
        Zastosuj(&stan_->SG_Pracownicy, [this] { DaneZeSG(system_, 2); });
    });
    connect(pracownicy, &QAbstractItemView::clicked, this, [this] { PracownikKlik(); });

    auto* karty = new QTabWidget(strona->parentWidget());
    karty->setObjectName(QStringLiteral("PageControl_Pracownik"));
    strona->addWidget(karty);
    QVBoxLayout* kompetencje = DodajStrone(karty, ResStr("Kompetencje pracownika"), "TabSheet_KompetencjePracownika");
    DodajEtykiete(kompetencje, stan.Label_PracownikKompetencje, "Label_PracownikKompetencje");
    TStringGridView* widokKompetencji = DodajSiatke(kompetencje, stan.SG_PracownikKompetencje, [this] {
        Zastosuj(&stan_->SG_PracownikKompetencje, [this] { DaneZeSG(system_, 4); });
    });
    // The group column is chosen from a list, never typed.
    RegulaEdycji(widokKompetencji, [](int col) { return col != kKolumnaNazwyGrupy; });
    connect(widokKompetencji, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { ListaKompetencji(i); });

    QVBoxLayout* przerwy = DodajStrone(karty, ResStr("Przerwy i nadgodziny"), "TabSheet_PracownikPrzerwy");
    // False selects the worker side of the breaks code shared with the workstations page.
    DodajSiatkePrzerw(przerwy, false);
}

void TFormZasoby::KopiujGrupe()
{
    // With the header current the first group is copied. In an empty list position 0 is already
    // past the end, so the test below stops the copy.
    const int32_t i = PozycjaLubPierwsza(stan_->SG_GrupyKompetencji);
    if (i >= static_cast<int32_t>(system_.ListaGrupKompetencji.size()))
        return;
    const TGrupaKompetencji* g = system_.ListaGrupKompetencji[static_cast<std::size_t>(i)].get();
    Zastosuj(&stan_->SG_GrupyKompetencji, [this, g] { system_.DodajGrupeKompetencji(g); });
}

void TFormZasoby::UsunGrupe()
{
    // Unlike copying, deleting does not fall back to the first group: the header row gives -1 and
    // ends here. The test comes before the question, so the user is not asked about a group that
    // does not exist.
    const int32_t i = stan_->SG_GrupyKompetencji.Row() - 1;
    if (i < 0 || i >= static_cast<int32_t>(system_.ListaGrupKompetencji.size()))
        return;
    if (MessageDlg(ResStr("Chcesz usunąć zaznaczoną grupę?"), TMsgDlgType::mtWarning, mbOKCancel)
        != TModalResult::mrOk)
        return;
    Zastosuj(&stan_->SG_GrupyKompetencji, [this, i] { system_.UsunGrupeKompetencji(i); });
}

void TFormZasoby::KolorGrupy(int row)
{
    const int32_t i = row - 1;
    if (i < 0 || i >= static_cast<int32_t>(system_.ListaGrupKompetencji.size()))
        return;
    TGrupaKompetencji* g = system_.ListaGrupKompetencji[static_cast<std::size_t>(i)].get();
    // The chosen colour reaches the group only after the dialog is confirmed; until then it is
    // held in this local copy.
    TColor kolor = g->KolorNaGancie;
    if (!WybierzKolor(kolor))
        return;
    Zastosuj(&stan_->SG_GrupyKompetencji, [g, kolor] { g->KolorNaGancie = kolor; });
}

void TFormZasoby::KopiujPracownika()
{
    const int32_t i = PozycjaLubPierwsza(stan_->SG_Pracownicy);
    if (i >= static_cast<int32_t>(system_.ListaPracownikow.size()))
        return;
    const TPracownik* wp = system_.ListaPracownikow[static_cast<std::size_t>(i)].get();
    const bool naKoniec = CheckBox_Pracownik_DodajNaKoniecListy->isChecked();
    // The copy is given the calendar of the worker it is made from, not the first one of the base
    // as a new worker is.
    Zastosuj(&stan_->SG_Pracownicy,
             [this, wp, naKoniec] { system_.DodajPracownika(wp, wp->wKalendarza, naKoniec); });
}

void TFormZasoby::PracownikKlik()
{
    // With no worker current both dependent grids keep what they show. Otherwise the competences
    // and then the breaks are replaced, each after its edycje_ entry is dropped, so that entries
    // of the previous worker are not left for the new one.
    if (!WybranyZasob(false))
        return;
    edycje_.erase(&stan_->SG_PracownikKompetencje);
    ++wypelnianie_;
    PokazKompetencjePracownika(system_, stan_->SG_Pracownicy.Row() - 1);
    --wypelnianie_;
    PrzerwyWypelnij(false);
}

// A list over the group cell of the competences grid with the groups the
// worker does not belong to; the choice moves the worker's competence in
// the row's group to the chosen group.
void TFormZasoby::ListaKompetencji(const QModelIndex& komorka)
{
    // The cast holds because WybranyZasob(false) returns elements of the workers list only; with
    // true it would be wrong.
    auto* wp = static_cast<TPracownik*>(WybranyZasob(false));
    if (komorka.column() != kKolumnaNazwyGrupy || !wp || komorka.row() < 1)
        return;
    TStanListy grupy;
    KompetencjeDoCombo(system_, wp, grupy);
    TStringGridView* widok = Widok(stan_->SG_PracownikKompetencje);
    // The list is a child of the viewport because visualRect answers in viewport coordinates; with
    // another parent it would not lie over the cell.
    auto* lista = new QComboBox(widok->viewport());
    lista->setObjectName(QStringLiteral("ComboBox_Kompetencje"));
    lista->addItems(grupy.Items());
    // Nothing is preselected, so the list does not suggest a group the worker has not been given.
    lista->setCurrentIndex(-1);
    lista->setGeometry(widok->visualRect(komorka));
    const int row = komorka.row();
    // The row is captured as a plain number, since a model index should not be kept until a later
    // event.
    connect(lista, &QComboBox::activated, this, [this, lista, row](int indeks) {
        const QString nazwa = lista->itemText(indeks);
        // The list is still sending its signal at this point, so it may only be marked for
        // deletion; destroying it at once would pull the sender away from under the call. The name
        // has been copied out before.
        lista->deleteLater();
        ZmienGrupeKompetencji(row, nazwa);
    });
    lista->show();
    lista->setFocus();
}

// Worker and groups are looked up afresh, as the selection may have changed while the list was
// open. The move needs a competence of the worker in the row's old group and an existing new group
// in which the worker has none yet; otherwise nothing changes. That last test keeps a worker from
// having two competences in one group.
void TFormZasoby::ZmienGrupeKompetencji(int row, const QString& nazwaGrupy)
{
    auto* wp = static_cast<TPracownik*>(WybranyZasob(false));
    const int32_t i = row - 1;
    if (!wp || i < 0 || i >= static_cast<int32_t>(system_.ListaGrupKompetencji.size()))
        return;
    TGrupaKompetencji* stara = system_.ListaGrupKompetencji[static_cast<std::size_t>(i)].get();
    TKompetencja* link = wp->KompetencjaByWGrupyKompetencji(stara);
    TGrupaKompetencji* nowa = system_.GrupaKompetencjiByNameOrId(nazwaGrupy, QString(), QString(), false);
    if (!link || !nowa || wp->KompetencjaByWGrupyKompetencji(nowa))
        return;
    Zastosuj(&stan_->SG_PracownikKompetencje, [link, stara, nowa] {
        // The same competence object is moved, so its other data stay with it. The three steps
        // belong together: the old group lets go of it, it points to the new group, and the new
        // group lists it. Leaving one out would make the groups and the competence disagree.
        stara->WyrejestrujKompetencje(link);
        link->wGrupyKompetencji = nowa;
        nowa->ListaKompetencji.push_back(link);
    });
}
