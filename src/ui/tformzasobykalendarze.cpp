// The calendars page of the production-system window: the calendar base,
// the working week and exceptions of the selected calendar, its derived
// efficiency periods (shown only), the planning horizon and the standard
// week of one to three shifts.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/obslugaT.h"
#include "app/stanformzasoby.h"
#include "model/tbazakalendarzy.h"
#include "model/tkalendarz.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/dialogservice.h"
#include "platform/econverterror.h"
#include "platform/gui/tstringgridview.h"
#include "platform/resourcestrings.h"
#include "platform/textparsing.h"
#include "ui/tformzasoby.h"
#include "views/sg_kalendarze.h"

namespace {

// Builds the calendars page and carries out its commands. The grids live in the window state
// behind stan_ and the data in the base returned by BazaKalendarzy(); the current row of the
// calendars grid decides which calendar the period commands work on. Adding, copying and deleting
// go through Zastosuj, which is given the grid concerned and a lambda that changes the model.
// Cyclic and non-cyclic periods share one set of methods, told apart by the cykliczne flag. A
// click on a calendar or a move in the list refills the period grids through OkresyWypelnij.
constexpr int kKolumnaKoloruKalendarza = 4;

// Hands out the calendar's own list by reference, so what the callers add or delete changes the
// calendar itself and not a copy.
TListaOkresow& ListaOkresow(TKalendarz& k, bool cykliczne)
{
    return cykliczne ? k.ListaOkresowCyklicznych : k.ListaOkresowNiecykl;
}

} // namespace

void TFormZasoby::UtworzStroneKalendarzy()
{
    TStanFormZasoby& stan = *stan_;
    QVBoxLayout* strona = DodajStrone(PageControl1, ResStr("Kalendarze"), "TabSheet_Kalendarze");
    QHBoxLayout* pasek = DodajPasekListy(strona, stan.Label_Calendars, "Label_Calendars", "SpinButton_Kalendarze",
                                         [this](bool wGore) { PrzesunKalendarz(wGore); },
                                         {{"C+", "Button_C_Add", [this] { DodajKalendarz(); }},
                                          {"copy C", "Button_C_Copy", [this] { KopiujKalendarz(); }},
                                          {"C-", "Button_C_Del", [this] { UsunKalendarz(); }}});
    pasek->addWidget(new QLabel(ResStr("Liczba tygodni"), strona->parentWidget()));
    Edit_LiczbaTygodni = new QLineEdit(QStringLiteral("5"), strona->parentWidget());
    Edit_LiczbaTygodni->setObjectName(QStringLiteral("Edit_LiczbaTygodni"));
    pasek->addWidget(Edit_LiczbaTygodni);
    // The number of weeks travels both ways: a text set in the state is copied to the field here,
    // and typing reaches the model through textEdited. Qt does not emit textEdited for setText, so
    // the copy does not come back as an edit.
    stan.Edit_LiczbaTygodni.SetOnChange([this] { Edit_LiczbaTygodni->setText(stan_->Edit_LiczbaTygodni.Text()); });
    connect(Edit_LiczbaTygodni, &QLineEdit::textEdited, this, [this] { LiczbaTygodniZmiana(); });
    CheckBox_OkresPozytywnyZaKalendarzem = new QCheckBox(QStringLiteral("OkresPozytywnyZaKalendarzem"),
                                                         strona->parentWidget());
    CheckBox_OkresPozytywnyZaKalendarzem->setObjectName(QStringLiteral("CheckBox_OkresPozytywnyZaKalendarzem"));
    // The clicked signal is not sent by setChecked, so the setting is written only when the user
    // operates the box. Without O_S the click changes no setting.
    connect(CheckBox_OkresPozytywnyZaKalendarzem, &QCheckBox::clicked, this, [](bool zaznaczony) {
        if (O_S)
            O_S->UstawieniaINI.OkresPozytywnyZaKalendarzem = zaznaczony;
    });
    pasek->addWidget(CheckBox_OkresPozytywnyZaKalendarzem);
    QPushButton* zapisz = DodajPrzycisk(pasek, QString(), "BitBtn1", [this] {
        Zastosuj(&stan_->SG_BazaKalendarzy, [] { DaneZeSG(*BazaKalendarzy()); });
    });
    zapisz->setToolTip(ResStr("Zapisz wprowadzone dane"));
    zapisz->setVisible(false);
    pasek->addStretch();

    TStringGridView* kalendarze = DodajSiatke(strona, stan.SG_BazaKalendarzy, [this] {
        // The calendars grid reads the selected calendar's periods too.
        edycje_.erase(&stan_->SG_KalendarzTerminyCykliczne);
        edycje_.erase(&stan_->SG_KalendarzTerminy);
        Zastosuj(&stan_->SG_BazaKalendarzy, [] { DaneZeSG(*BazaKalendarzy()); });
    });
    connect(kalendarze, &QAbstractItemView::clicked, this, [this] { OkresyWypelnij(); });
    connect(kalendarze, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        // Only the column is taken from the index; KolorKalendarza finds the calendar by the
        // grid's current row.
        if (i.column() == kKolumnaKoloruKalendarza)
            KolorKalendarza();
    });

    auto* karty = new QTabWidget(strona->parentWidget());
    karty->setObjectName(QStringLiteral("PageControl_Kalendarz"));
    strona->addWidget(karty);
    // The order of the values is the order of the tabs: working week first, exceptions second. The
    // flag is captured by value in the handlers because each pass of the loop has its own
    // variable, gone long before a button is pressed.
    for (const bool cykliczne : {true, false}) {
        QVBoxLayout* okresy = cykliczne ? DodajStrone(karty, ResStr("Tydzień roboczy"), "TabSheet_TydzienRoboczy")
                                        : DodajStrone(karty, ResStr("Wyjątki"), "TabSheet_Wyjatki");
        QHBoxLayout* pasekOkresow = DodajPasekListy(
            okresy, cykliczne ? stan.Label18 : stan.Label4, cykliczne ? "Label18" : "Label4",
            cykliczne ? "SpinButton_OkresyCykliczne" : "SpinButton_OkresyNiecykliczne",
            [this, cykliczne](bool wGore) { PrzesunOkres(cykliczne, wGore); },
            {{"T+", cykliczne ? "Button_AddTerminCykl" : "Button_AddTerminNiecykl",
              [this, cykliczne] { DodajOkres(cykliczne); }},
             {"copy T", cykliczne ? "Button_CopyTerminCykl" : "Button_CopyTerminNiecykl",
              [this, cykliczne] { KopiujOkres(cykliczne); }},
             {"T-", cykliczne ? "Button_DelTerminCykl" : "Button_DelTerminNiecykl",
              [this, cykliczne] { UsunOkres(cykliczne); }}});
        pasekOkresow->addStretch();
        TStringGrid& siatka = cykliczne ? stan.SG_KalendarzTerminyCykliczne : stan.SG_KalendarzTerminy;
        // Capturing siatka by reference is sound after the loop has ended, since it names a grid
        // inside *stan_ and not a local object. The handler therefore needs that state to stay in
        // place as long as the view can call it.
        DodajSiatke(okresy, siatka, [this, cykliczne, &siatka] {
            Zastosuj(&siatka, [this, cykliczne] {
                // The calendar is looked up when the change is applied, so the periods go to the
                // calendar current at that moment; with none selected nothing is read.
                if (TKalendarz* k = WybranyKalendarz())
                    Okresy_ZeSG(*k, cykliczne);
            });
        });
        if (!cykliczne)
            continue;
        auto* standard = new QHBoxLayout;
        okresy->addLayout(standard);
        standard->addWidget(new QLabel(ResStr("Kalendarz standardowy"), karty));
        auto* zmiany = new QGroupBox(ResStr(" Liczba zmian "), karty);
        zmiany->setObjectName(QStringLiteral("RadioGroup_LiczbaZmian"));
        auto* ukladZmian = new QHBoxLayout(zmiany);
        RadioGroup_LiczbaZmian = new QButtonGroup(zmiany);
        for (int n = 0; n < 3; ++n) {
            auto* przycisk = new QRadioButton(QString::number(n + 1), zmiany);
            przycisk->setObjectName(QStringLiteral("RadioButton_Zmiany%1").arg(n + 1));
            przycisk->setChecked(n == 0);
            // The button id is the number of shifts less one: the button captioned 2 has id 1.
            // KalendarzStandardowy adds the one back, so ids and captions must change together.
            RadioGroup_LiczbaZmian->addButton(przycisk, n);
            ukladZmian->addWidget(przycisk);
        }
        standard->addWidget(zmiany);
        standard->addWidget(new QLabel(ResStr("dł. zmiany [h]"), karty));
        LabeledEdit_dlg_zmiany = new QLineEdit(QStringLiteral("8"), karty);
        LabeledEdit_dlg_zmiany->setObjectName(QStringLiteral("LabeledEdit_dlg_zmiany"));
        standard->addWidget(LabeledEdit_dlg_zmiany);
        DodajPrzycisk(standard, ResStr("Utwórz"), "Button_Utworz", [this] { KalendarzStandardowy(); });
        standard->addStretch();
    }
    QVBoxLayout* wydajnosc = DodajStrone(karty, ResStr("Wydajność"), "TabSheet_Wydajnosc");
    DodajSiatke(wydajnosc, stan.SG_KalendarzWydajnosci, {});
}

// Row 0 of the grid is the header, so row 1 stands for list position 0. With three calendars row 3
// gives position 2, while row 0 and row 4 give null, as does a missing base; callers test for it.
// The list keeps ownership of the calendar returned.
TKalendarz* TFormZasoby::WybranyKalendarz() const
{
    TBazaKalendarzy* baza = BazaKalendarzy();
    const int32_t i = stan_->SG_BazaKalendarzy.Row() - 1;
    return baza && i >= 0 && i < static_cast<int32_t>(baza->ListaKalendarzy.size())
               ? baza->ListaKalendarzy[static_cast<std::size_t>(i)].get()
               : nullptr;
}

// Shows the periods of the current calendar. The edycje_ entries of both period grids are dropped
// first, as they belong to the contents about to be replaced. The counter wypelnianie_ is raised
// for the time of the filling and must be lowered again by the same amount; being a counter, it
// allows one filling inside another.
void TFormZasoby::OkresyWypelnij()
{
    edycje_.erase(&stan_->SG_KalendarzTerminyCykliczne);
    edycje_.erase(&stan_->SG_KalendarzTerminy);
    ++wypelnianie_;
    PokazTerminyKalendarza(*BazaKalendarzy(), stan_->SG_BazaKalendarzy.Row() - 1);
    --wypelnianie_;
}

void TFormZasoby::DodajKalendarz()
{
    // A null source asks for a calendar that copies no other, so no row has to be selected;
    // KopiujKalendarz calls the same model method with the selected calendar.
    Zastosuj(&stan_->SG_BazaKalendarzy, [] { BazaKalendarzy()->DodajKalendarz(nullptr); });
}

void TFormZasoby::KopiujKalendarz()
{
    TKalendarz* k = WybranyKalendarz();
    if (!k)
        return;
    Zastosuj(&stan_->SG_BazaKalendarzy, [k] { BazaKalendarzy()->DodajKalendarz(k); });
}

void TFormZasoby::UsunKalendarz()
{
    TKalendarz* k = WybranyKalendarz();
    if (!k)
        return;
    Zastosuj(&stan_->SG_BazaKalendarzy, [k] { BazaKalendarzy()->UsunKalendarz(k); });
}

void TFormZasoby::PrzesunKalendarz(bool wGore)
{
    if (!WybranyKalendarz())
        return;
    PrzesunWiersz(stan_->SG_BazaKalendarzy, [wGore](int32_t& wiersz) {
        // The model counts positions from 0 and the grid rows from 1, hence the shift both ways.
        // Row 3 is passed as position 2; if the model answers 1, the current row becomes 2 and
        // follows the calendar.
        wiersz = BazaKalendarzy()->PrzesunKalendarzNaLiscie(wiersz - 1, wGore) + 1;
    });
    OkresyWypelnij();
}

void TFormZasoby::KolorKalendarza()
{
    TKalendarz* k = WybranyKalendarz();
    if (!k)
        return;
    // The dialog works on a copy of the colour, so cancelling it leaves the calendar as it was.
    TColor kolor = k->KolorNaGancie;
    if (!WybierzKolor(kolor))
        return;
    Zastosuj(&stan_->SG_BazaKalendarzy, [this, k, kolor] {
        k->KolorNaGancie = kolor;
        // Must follow the assignment above: the system is given only the calendar, not the colour,
        // and has to find the new one in it.
        system_.UaktualnienieKolorowPrzerw(k);
    });
}

void TFormZasoby::LiczbaTygodniZmiana()
{
    // Each typed character writes straight to the base, without Zastosuj. Text that is no whole
    // number, an emptied field included, counts as 5, the same value the field starts with.
    if (TBazaKalendarzy* baza = BazaKalendarzy())
        baza->LiczbaTygodni = StrToIntDef(Edit_LiczbaTygodni->text(), 5);
}

void TFormZasoby::DodajOkres(bool cykliczne)
{
    TKalendarz* k = WybranyKalendarz();
    if (!k)
        return;
    TStringGrid& siatka = cykliczne ? stan_->SG_KalendarzTerminyCykliczne : stan_->SG_KalendarzTerminy;
    // The target list is passed along because one model method serves both kinds of period; null
    // means there is no period to copy from.
    Zastosuj(&siatka, [k, cykliczne] { k->KopiujOkres_DodajPozytywny(nullptr, ListaOkresow(*k, cykliczne)); });
}

void TFormZasoby::KopiujOkres(bool cykliczne)
{
    TKalendarz* k = WybranyKalendarz();
    TStringGrid& siatka = cykliczne ? stan_->SG_KalendarzTerminyCykliczne : stan_->SG_KalendarzTerminy;
    const int32_t i = siatka.Row() - 1;
    // The calendar is tested first, since the size of its list cannot be asked for without it. The
    // header row gives -1 and is refused, as is a row past the last period.
    if (!k || i < 0 || i >= static_cast<int32_t>(ListaOkresow(*k, cykliczne).size()))
        return;
    Zastosuj(&siatka, [k, cykliczne, i] {
        TListaOkresow& lista = ListaOkresow(*k, cykliczne);
        k->KopiujOkres_DodajPozytywny(lista[static_cast<std::size_t>(i)].get(), lista);
    });
    siatka.SetRow(static_cast<int32_t>(ListaOkresow(*k, cykliczne).size()) - 1);
}

void TFormZasoby::UsunOkres(bool cykliczne)
{
    TKalendarz* k = WybranyKalendarz();
    if (!k)
        return;
    TStringGrid& siatka = cykliczne ? stan_->SG_KalendarzTerminyCykliczne : stan_->SG_KalendarzTerminy;
    const int32_t wiersz = siatka.Row();
    Zastosuj(&siatka, [k, cykliczne, wiersz] { k->UsunTermin(ListaOkresow(*k, cykliczne), wiersz - 1); });
    // Deleting the last period would leave the current row past the end. If row 4 was deleted and
    // the grid now has 4 rows with the header, the smaller of 4 and 3 makes row 3 current.
    siatka.SetRow(std::min(wiersz, siatka.RowCount() - 1));
}

void TFormZasoby::PrzesunOkres(bool cykliczne, bool wGore)
{
    TKalendarz* k = WybranyKalendarz();
    if (!k)
        return;
    TStringGrid& siatka = cykliczne ? stan_->SG_KalendarzTerminyCykliczne : stan_->SG_KalendarzTerminy;
    // The model method receives the grid itself and not a row number, so here, unlike for
    // calendars, the row is not converted by the window.
    Zastosuj(&siatka, [k, cykliczne, wGore, &siatka] { k->PrzesunOkresNaLiscie(ListaOkresow(*k, cykliczne), siatka, wGore); });
}

// The shift length is read in the current number format; a text that is
// no number stops here with the conversion error and the calendar as it was.
void TFormZasoby::KalendarzStandardowy()
{
    TKalendarz* k = WybranyKalendarz();
    if (!k)
        return;
    double godziny = 0.0;
    try {
        godziny = StrToFloat(LabeledEdit_dlg_zmiany->text());
    } catch (const EConvertError& e) {
        ShowMessage(e.Message());
        return;
    }
    // checkedId gives -1 when no button is checked; the lower limit of 0 turns that into one
    // shift. Id 2 becomes three shifts, so the result lies between 1 and 3.
    const auto zmiany = static_cast<uint16_t>(std::max(RadioGroup_LiczbaZmian->checkedId(), 0) + 1);
    Zastosuj(&stan_->SG_KalendarzTerminyCykliczne,
             [k, zmiany, godziny] { k->KalendarzStandardowyPoz(zmiany, static_cast<float>(godziny)); });
}
