// The workstations page of the production-system window, and the own break
// and overtime periods of workstations and workers (both breaks grids work
// alike).
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "app/stanformzasoby.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/dialogservice.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"
#include "platform/resourcestrings.h"
#include "ui/tform_k1.h"
#include "ui/tformzasoby.h"
#include "views/sg_kalendarze.h"
#include "views/sg_operacje.h"
#include "views/sg_procesy.h"
#include "views/sg_systemprodukcyjny.h"
#include "views/sg_zlecenia.h"

namespace {

// Builds the workstations page and holds the breaks code used for both workstations and workers,
// with the flag stanowiska choosing the side. WybranyZasob and SiatkaPrzerw turn that flag into
// the selected resource and its breaks grid, and the break commands rest on this pair. Changes to
// the list of workstations run through the system object, and adding, copying or deleting one then
// refreshes the programme editor if it is open. The file also stores which column names a
// resource, chosen from a grid header.
constexpr int kKolumnaKoloru = 10;

// What adding a workstation would clear away: the processes without
// operations and the orders of those processes.
struct TPusteProcesy {
    int procesy = 0;
    int zlecenia = 0;
};

// Only counts and changes nothing, so it can run before the user is asked. For each process
// without operations the whole list of orders is searched; two such processes with 3 and 1 orders
// give 2 and 4.
TPusteProcesy PusteProcesy(const TProgramProdukcji& pp)
{
    TPusteProcesy puste;
    for (const auto& p : pp.ListaProcesowT) {
        if (!p->ListaOperacjiTechnol.empty())
            continue;
        ++puste.procesy;
        puste.zlecenia += static_cast<int>(std::count_if(pp.ListaZlecenP.begin(), pp.ListaZlecenP.end(),
                                                         [&p](const auto& z) {
                                                             // An order may have no process of its own yet; the
                                                             // first test keeps it out of the count and avoids
                                                             // following a null pointer.
                                                             return z->wProcesuZ && z->wProcesuZ->wProcesuT == p.get();
                                                         }));
    }
    return puste;
}

// The programme editor's orders, processes and the operations of the
// process selected in its list, when that window is open.
void OdswiezEdytorProgramu()
{
    TProgramProdukcji* pp = ProgramProdukcji();
    const TStanForm_k1* k1 = Okno<TStanForm_k1>();
    if (!pp || !k1)
        return;
    ZleceniaDoSG(*pp);
    // The selection is read before ProcesyDoSG refills the processes, so the refill cannot alter
    // the answer. No selection is -1 and is raised to 0, the first process.
    const int32_t proces = std::max(k1->ListBox_ProcesyT.ItemIndex(), 0);
    ProcesyDoSG(*pp);
    ProcesDoSG_A(*pp, proces);
}

} // namespace

// Supplies the calendar for newly added workstations and workers. Null comes back when there is no
// base or it is empty, and is passed on to the model as it is.
TKalendarz* TFormZasoby::PierwszyKalendarz()
{
    TBazaKalendarzy* baza = BazaKalendarzy();
    return baza && !baza->ListaKalendarzy.empty() ? baza->ListaKalendarzy.front().get() : nullptr;
}

void TFormZasoby::UtworzStroneStanowisk()
{
    TStanFormZasoby& stan = *stan_;
    QVBoxLayout* strona = DodajStrone(PageControl1, ResStr("Stanowiska"), "TabSheet_Stanowiska");
    QHBoxLayout* pasek = DodajPasekListy(strona, stan.Label_Resources, "Label_Resources", "SpinButton_Stanowiska",
                                         [this](bool wGore) { PrzesunStanowisko(wGore); },
                                         {{"R+", "Button_StanowiskoDodaj", [this] { DodajStanowisko(); }},
                                          {"copy R", "Button_StanowiskoKopiuj", [this] { KopiujStanowisko(); }},
                                          {"R-", "Button_StanowiskoUsun", [this] { UsunStanowisko(); }}});
    auto* pokazPrzerwy = new QCheckBox(ResStr("Pokaż przerwy"), strona->parentWidget());
    pokazPrzerwy->setObjectName(QStringLiteral("CheckBox_Stanowiska_Przerwy"));
    pokazPrzerwy->setChecked(true);
    pasek->addWidget(pokazPrzerwy);
    DodajInformacje(pasek, "Button4",
                    ResStr("Stanowiska\r\n   Pojemność: maksymalna liczba jednocześnie wykonywanych zadań "
                           "(operacji)\r\n"));
    pasek->addStretch();

    TStringGridView* stanowiska = DodajSiatke(strona, stan.SG_Stanowiska, [this] {
        Zastosuj(&stan_->SG_Stanowiska, [this] { DaneZeSG(system_, 1); });
    });
    connect(stanowiska, &QAbstractItemView::clicked, this, [this] { StanowiskoKlik(); });
    // Lets the form's eventFilter see the events of this grid before the grid handles them.
    stanowiska->installEventFilter(this);

    // The title, buttons and grid of the breaks share one panel, so the check box can hide them
    // with a single connection. The box starts checked to agree with a panel that starts visible.
    auto* panel = new QWidget(strona->parentWidget());
    panel->setObjectName(QStringLiteral("Panel_Przerwy"));
    strona->addWidget(panel);
    auto* przerwy = new QVBoxLayout(panel);
    przerwy->addWidget(new QLabel(ResStr("Przerwy i nadgodziny"), panel));
    DodajSiatkePrzerw(przerwy, true);
    connect(pokazPrzerwy, &QCheckBox::toggled, panel, &QWidget::setVisible);
}

// Called once for each page. The handlers keep only the flag and not a resource, so the same
// buttons serve whichever workstation or worker is current when they are pressed. Object names
// differ by side to keep the controls distinguishable.
TStringGridView* TFormZasoby::DodajSiatkePrzerw(QBoxLayout* uklad, bool stanowiska)
{
    auto* pasek = new QHBoxLayout;
    uklad->addLayout(pasek);
    DodajPrzycisk(pasek, QStringLiteral("B+"), stanowiska ? "Button_PrzerwaAdd" : "Button_PracPrzerwaDodaj",
                  [this, stanowiska] { DodajPrzerwe(stanowiska); });
    DodajPrzycisk(pasek, QStringLiteral("B-"), stanowiska ? "Button_PrzerwaDel" : "Button_PracPrzerwaUsun",
                  [this, stanowiska] { UsunPrzerwe(stanowiska); });
    if (stanowiska)
        DodajInformacje(pasek, "Button7",
                        ResStr("Przerwy lub nadgodziny\r\nSłużą do dodawania okresów pracy do zaznaczonego "
                               "stanowiska, poza kalendarzem czasu pracy, który może być wspólny dla większej liczby "
                               "zasobów.\r\nOkres negatywny oznacza przerwę, pozytywny - nadgodziny.\r\n"));
    else
        DodajInformacje(pasek, "Button8",
                        ResStr("Przerwy i nadgodziny\r\nOkresy pracy nieuwzględniane w kalendarzu czasu pracy. "
                               "Przypisywane są wyłącznie do wskazanego zasobu.\r\nOkres negatywny oznacza "
                               "przerwę, pozytywny - nadgodziny.\r\n"));
    pasek->addStretch();
    TStringGridView* widok = DodajSiatke(uklad, SiatkaPrzerw(stanowiska), [this, stanowiska] {
        ZastosujPrzerwe(stanowiska);
    });
    // The colour is picked in a dialog by double click, so typing into its column is switched off.
    RegulaEdycji(widok, [](int col) { return col != kKolumnaKoloru; });
    connect(widok, &QAbstractItemView::doubleClicked, this, [this, stanowiska](const QModelIndex& i) {
        if (i.column() == kKolumnaKoloru)
            KolorPrzerwy(stanowiska, i.row());
    });
    return widok;
}

// Returns null when the header is current or the row lies past the list; row 1 is position 0. The
// result is the common base type, and a caller needing a worker may cast it only after asking with
// false.
ZASOB* TFormZasoby::WybranyZasob(bool stanowiska) const
{
    if (stanowiska) {
        const int32_t i = stan_->SG_Stanowiska.Row() - 1;
        return i >= 0 && i < static_cast<int32_t>(system_.ListaStanowisk.size())
                   ? system_.ListaStanowisk[static_cast<std::size_t>(i)].get()
                   : nullptr;
    }
    const int32_t i = stan_->SG_Pracownicy.Row() - 1;
    return i >= 0 && i < static_cast<int32_t>(system_.ListaPracownikow.size())
               ? system_.ListaPracownikow[static_cast<std::size_t>(i)].get()
               : nullptr;
}

// The method can be const and still return a grid open to changes, because the grids are reached
// through the pointer stan_ and are not part of the form object itself.
TStringGrid& TFormZasoby::SiatkaPrzerw(bool stanowiska) const
{
    return stanowiska ? stan_->SG_ResourceBreaks : stan_->sg_PracownikPrzerwyNadgodziny;
}

void TFormZasoby::PrzerwyWypelnij(bool stanowiska)
{
    TStringGrid& siatka = SiatkaPrzerw(stanowiska);
    // The entry is dropped even when no resource is current, while the grid is refilled only when
    // there is one.
    edycje_.erase(&siatka);
    ZASOB* z = WybranyZasob(stanowiska);
    if (!z)
        return;
    ++wypelnianie_;
    OkresyN_DoSG(*z, siatka);
    --wypelnianie_;
}

void TFormZasoby::DodajPrzerwe(bool stanowiska)
{
    ZASOB* z = WybranyZasob(stanowiska);
    if (!z)
        return;
    // Null stands for no period to copy from; the new one goes into the resource's own list, not
    // into its calendar, which other resources may share.
    Zastosuj(&SiatkaPrzerw(stanowiska), [z] { z->DodajOkres(nullptr, z->ListaOkresowN); });
}

void TFormZasoby::UsunPrzerwe(bool stanowiska)
{
    ZASOB* z = WybranyZasob(stanowiska);
    if (!z)
        return;
    TStringGrid& siatka = SiatkaPrzerw(stanowiska);
    const int32_t wiersz = siatka.Row();
    Zastosuj(&siatka, [z, wiersz] { z->UsunOkres(z->ListaOkresowN, wiersz - 1); });
    // Keeps the current row inside the grid: after the second of two periods is deleted and 2 rows
    // remain with the header, the smaller of 2 and 1 is taken.
    siatka.SetRow(std::min(wiersz, siatka.RowCount() - 1));
}

void TFormZasoby::ZastosujPrzerwe(bool stanowiska)
{
    ZASOB* z = WybranyZasob(stanowiska);
    TStringGrid& siatka = SiatkaPrzerw(stanowiska);
    Zastosuj(&siatka, [z, &siatka] {
        // The test sits inside the lambda, so Zastosuj is still called for the grid when no
        // resource is selected and only the reading is left out.
        if (z)
            OkresyZeSG(*z, siatka, siatka.Row());
    });
}

void TFormZasoby::KolorPrzerwy(bool stanowiska, int row)
{
    ZASOB* z = WybranyZasob(stanowiska);
    const int32_t i = row - 1;
    if (!z || i < 0 || i >= static_cast<int32_t>(z->ListaOkresowN.size()))
        return;
    const TStringGrid& zasoby = stanowiska ? stan_->SG_Stanowiska : stan_->SG_Pracownicy;
    TColor kolor = system_.KolorPrzerwyByPozycjaNaLiscie(i, stanowiska, zasoby.Row());
    if (!WybierzKolor(kolor))
        return;
    TStringGrid& siatka = SiatkaPrzerw(stanowiska);
    // The double-clicked row is made current first, because OkresyZeSG below is told the row by
    // the grid. Otherwise it could be given a row other than the one whose colour was set.
    siatka.SetRow(row);
    Zastosuj(&siatka, [z, i, kolor, &siatka] {
        z->ListaOkresowN[static_cast<std::size_t>(i)]->KolorNaGancie = kolor;
        OkresyZeSG(*z, siatka, siatka.Row());
    });
}

void TFormZasoby::StanowiskoKlik()
{
    if (WybranyZasob(true))
        PrzerwyWypelnij(true);
}

// Adding a workstation lets the programme take note of it, which clears
// away the processes without operations with their orders: the planner is
// asked first, and on No nothing of the programme goes.
void TFormZasoby::DodajStanowisko()
{
    TProgramProdukcji* pp = ProgramProdukcji();
    // Starts as true whenever there is a programme, so with no empty processes the programme is
    // informed without a question. Without a programme it stays false, which also guards the use
    // of pp in the lambda.
    bool porzadkuj = pp != nullptr;
    if (pp) {
        const TPusteProcesy puste = PusteProcesy(*pp);
        if (puste.procesy > 0) {
            const QString pytanie =
                ResStr("Procesy technologiczne bez operacji (%1) zostaną usunięte razem ze zleceniami (%2). Usunąć?")
                    .arg(puste.procesy)
                    .arg(puste.zlecenia);
            porzadkuj = MessageDlg(pytanie, TMsgDlgType::mtConfirmation, mbYesNo) == TModalResult::mrYes;
        }
    }
    Zastosuj(&stan_->SG_Stanowiska, [this, pp, porzadkuj] {
        // The workstation is added whatever the answer was; No only skips the call to the
        // programme that follows.
        TStanowisko* ws = system_.DodajStanowisko(nullptr, PierwszyKalendarz());
        if (porzadkuj)
            pp->KopiujUsunStanowisko(nullptr, ws, true);
    });
    OdswiezEdytorProgramu();
}

void TFormZasoby::KopiujStanowisko()
{
    const int32_t i = stan_->SG_Stanowiska.Row() - 1;
    Zastosuj(&stan_->SG_Stanowiska, [this, i] { system_.KopiujZaznaczoneStanowisko(i); });
    // Comes after the change has been applied, so the editor's grids are filled from the system
    // with the copy already in it.
    OdswiezEdytorProgramu();
}

void TFormZasoby::UsunStanowisko()
{
    const int32_t i = stan_->SG_Stanowiska.Row() - 1;
    Zastosuj(&stan_->SG_Stanowiska, [this, i] { system_.UsunZaznaczoneStanowisko(i); });
    OdswiezEdytorProgramu();
}

void TFormZasoby::PrzesunStanowisko(bool wGore)
{
    // With the header current there is nothing to move. The row is passed on by reference, so the
    // model method can set it to the new place.
    if (!WybranyZasob(true))
        return;
    PrzesunWiersz(stan_->SG_Stanowiska,
                  [this, wGore](int32_t& wiersz) { system_.PrzesunStanowiskoNaLiscie(wGore, wiersz); });
}

// Leaving the workstations grid applies what the programme editor's
// navigation element holds, as its "Zapisz (Ctrl + S)" does.
void TFormZasoby::OpuszczenieStanowisk()
{
    // The programme editor may not be open, and its element is applied only when the window
    // exists.
    if (JestForma(QString::fromLatin1(TStanForm_k1::kKlasa)))
        TForm_k1::ZastosujWybranyElement();
}

void TFormZasoby::NaglowekPrawymPrzyciskiem(TStringGridView* widok, int col)
{
    const auto g = widok->GridModel()->Grid();
    if (!g || !O_S)
        return;
    // The placeholder is %s and not a numbered one, so it is filled with replace instead of arg.
    // Row 0 holds the headers, so the question names the column that was clicked.
    const QString pytanie = ResStr("Oznaczać zasoby wg: %s?").replace(QStringLiteral("%s"), g->Cells(col, 0));
    if (MessageDlg(pytanie, TMsgDlgType::mtConfirmation, mbYesNo) != TModalResult::mrYes)
        return;
    // The grid is recognised by its address. A grid other than the workstations one is taken for
    // the workers, so this handler suits only the views of those two.
    if (g.get() == &stan_->SG_Stanowiska)
        O_S->UstawieniaINI.iWybranejNazwyStanowiska = col;
    else
        O_S->UstawieniaINI.iWybranejNazwyPracownika = col;
}
