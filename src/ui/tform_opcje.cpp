/*
 * Builds the options window and keeps three things in step: its controls, the core state in stan_
 * and the settings in the global O_S. The constructor opens the state, builds the pages and only
 * then ties the state's change hooks to the controls, which it finds by object name. User input
 * goes the other way, through signals that write either to the state or straight to O_S. Each show
 * fills the controls again from O_S, mostly with their signals blocked so that showing a value
 * does not store it. The destructor takes the hooks off before the controls are destroyed.
 */
#include "ui/tform_opcje.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <array>

#include "app/obslugaT.h"
#include "app/stanform_opcje.h"
#include "app/wykresharmonogramu.h"
#include "platform/gui/tstringgridview.h"
#include "platform/resourcestrings.h"
#include "ui/otwarteokno.h"
#include "ui/stronyopcjiwykresu.h"

namespace {

// One row ties a check box to one bool setting. Pole is the tail of the object name, so "wybCmax"
// gives "CheckBox_wybCmax", and the member pointer lets the same loops build, fill and store every
// row.
struct TPoleWskaznika {
    const char* Pole;
    const char* Napis;
    bool Ustawienia_PlikZDanymi::*Wartosc;
};

using U = Ustawienia_PlikZDanymi;
// Rows before this index go to the first group box and the rest to the second: 0 to 19 there, 20
// to 23 here. A row added to the first part must raise this number as well as the array size.
constexpr int kWskaznikiHarmonogramowania = 20;
constexpr std::array<TPoleWskaznika, 24> kWskazniki = {{
    {"wybCmax", "Cmax", &U::wybCmax},       {"wybCsr", "Csr", &U::wybCsr},
    {"wybFmax", "Fmax", &U::wybFmax},       {"wybFsr", "Fsr", &U::wybFsr},
    {"wybFsum", "Fsum", &U::wybFsum},       {"wybLmax", "Lmax", &U::wybLmax},
    {"wybLsr", "Lsr", &U::wybLsr},          {"wybTmax", "Tmax", &U::wybTmax},
    {"wybTsr", "Tsr", &U::wybTsr},          {"wybTsum", "Tsum", &U::wybTsum},
    {"wybKsum", "Ksum", &U::wybKsum},       {"wybKLat", "KLat", &U::wybKLat},
    {"wybKTar", "KTar", &U::wybKTar},       {"wybKEar", "KEar", &U::wybKEar},
    {"wybYVLPC", "YV_LPC", &U::wybYVLPC},   {"wybYVSumPC", "YV_SumPC", &U::wybYVSumPC},
    {"wybYVSrPC", "YV_SrPC", &U::wybYVSrPC}, {"wybU", "U", &U::wybU},
    {"wybEsr", "Esr", &U::wybEsr},          {"wybEmax", "Emax", &U::wybEmax},
    {"wybTSTD", "TSTD", &U::wybTSTD},       {"wybMovOp", "MovOp", &U::wybMovOp},
    {"wybCrOp", "CrOp", &U::wybCrOp},       {"wybmIddle", "mIddle", &U::wybmIddle},
}};

// A naming choice: a combo or a radio group, its items and its setting.
struct TWyborNazwy {
    // Object name of the control; the fill methods look it up by this text, so both sides must use
    // the same row.
    const char* Kontrolka;
    const char* Napis;
    QStringList Pozycje;
    // The setting holds the position in Pozycje, not its text: 1 means "Nazwa" in the lists below.
    // Reordering the items would change the meaning of values already stored.
    int32_t Ustawienia_INI::*Wartosc;
};

const QStringList kIdNazwaKod{QStringLiteral("Id"), QStringLiteral("Nazwa"), QStringLiteral("Kod")};

// The list must stay static: the signal handlers in UtworzStroneNazw keep references to its rows
// for as long as the window lives.
const std::vector<TWyborNazwy>& ListyNazw()
{
    static const std::vector<TWyborNazwy> listy{
        {"ComboBox_DisplayOrderName", "Zlecenia produkcyjne", kIdNazwaKod, &Ustawienia_INI::iWybranejNazwyZleceniaP},
        {"ComboBox_DisplayProcesName", "Procesy", {"Id", "Nazwa", "Symbol"}, &Ustawienia_INI::iWybranejNazwyProcesuT},
        {"ComboBox_DisplayResourceName", "Stanowiska", kIdNazwaKod + QStringList{"Workcenter"},
         &Ustawienia_INI::iWybranejNazwyStanowiska},
        {"ComboBox_DisplayPracName", "Pracownicy", kIdNazwaKod, &Ustawienia_INI::iWybranejNazwyPracownika},
    };
    return listy;
}

// Static for the same reason as ListyNazw. These rows become radio groups, which Wypelnij fills,
// while the combos of ListyNazw are filled by PokazStroneNazw.
const std::vector<TWyborNazwy>& GrupyNazw()
{
    static const std::vector<TWyborNazwy> grupy{
        {"RadioGroup_NazwyKolumny_OperacjeTj", "Stanowiska w Operacje: tj/tpz/koszt ",
         kIdNazwaKod + QStringList{"Gniazdo"}, &Ustawienia_INI::iWybranejNazwyStanowiska_Operacje_TjTpzKoszt},
        {"RadioGroup_NazwyKolumny_StrukturyProcesow", " Procesy w Strukturach procesów", kIdNazwaKod,
         &Ustawienia_INI::iWybranejNazwyProcesow_StrukturyProcesow},
        {"RadioGroup_NazwyStanowiskNaGancie", " Stanowiska na wykresie Gantta", kIdNazwaKod + QStringList{"Gniazdo"},
         &Ustawienia_INI::iWybranejNazwyStanowiska_WykresGantta},
    };
    return grupy;
}

// The values are tab positions, so they must follow the order in which the constructor adds the
// pages. The chart page is expected straight after the three built here.
enum Strona { kStronaHarmonogramowania = 0, kStronaWskaznikow = 1, kStronaNazw = 2, kStronaWykresuI = 3 };

QLineEdit* Edycja(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* edycja = new QLineEdit(tekst, rodzic);
    edycja->setObjectName(QString::fromLatin1(nazwa));
    return edycja;
}

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const char* napis)
{
    auto* przycisk = new QPushButton(ResStr(napis), rodzic);
    przycisk->setObjectName(QString::fromLatin1(nazwa));
    return przycisk;
}

} // namespace

TForm_Opcje::TForm_Opcje(QWidget* parent) : QWidget(parent, Qt::Window)
{
    TStanForm_Opcje& stan = OtworzOkno<TStanForm_Opcje>();
    // The shared pointer keeps the state object alive for the whole life of the window, so the
    // handlers can use plain pointers to it.
    stan_ = std::static_pointer_cast<TStanForm_Opcje>(stan.shared_from_this());
    setObjectName(QStringLiteral("Form_Opcje"));
    setWindowTitle(ResStr("Opcje"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* uklad = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    uklad->addWidget(PageControl1);
    UtworzStroneHarmonogramowanie();
    UtworzStroneWskaznikow();
    UtworzStroneNazw();
    DodajStronyOpcjiWykresu(PageControl1, stan);
    // Has to come after the pages are built, because it looks up their controls by name and uses
    // the results at once.
    PowiazStanZKontrolkami();
    // The schedule window's time-axis menu ticks the date box here; the
    // box's own handler draws again.
    HakDatyWOknieOpcji() = [this](bool daty) {
        auto* pole = findChild<QCheckBox*>(QStringLiteral("CheckBox_DateTimeFormat"));
        // The result tells the caller whether there was a box to tick. Setting a value the box
        // already has emits no signal, so nothing is drawn again then.
        if (!pole)
            return false;
        pole->setChecked(daty);
        return true;
    };
    // Connected after the pages are added, since adding the first tab already emits
    // currentChanged. The stored index is what Wypelnij uses to select the page on the next show.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int strona) {
        stan_->PageControl1_ActivePageIndex = strona;
        if (strona == kStronaHarmonogramowania)
            PokazPickery();
        else if (strona == kStronaNazw)
            PokazStroneNazw();
        else if (strona == kStronaWykresuI)
            PokazStroneOpcjiWykresuI(this);
    });
}

// The state closes before the controls go; its hooks point at them.
TForm_Opcje::~TForm_Opcje()
{
    // The hooks hold plain pointers to child controls, which the base class destroys after this
    // body. Six of these entries are set in PowiazStanZKontrolkami; a hook added there needs an
    // entry here too.
    for (TStanKontrolki* k : std::initializer_list<TStanKontrolki*>{
             &stan_->DateTimePicker_Data, &stan_->DateTimePicker_Czas, &stan_->ComboBox_JednostkaCzasuPodstawowa,
             &stan_->Edit_JednostkaCzasuKrotnosc, &stan_->GroupBox_StartDateTime, &stan_->Edit_SolutionListSize,
             &stan_->Label_TrescOznaczeniaOperacji})
        k->SetOnChange({});
    // This hook captures the window itself, so it must not stay set once the window is gone.
    HakDatyWOknieOpcji() = nullptr;
    ZamknijOkno<TStanForm_Opcje>();
}

void TForm_Opcje::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Runs before Wypelnij, which then reads its values from O_S. Without O_S both steps do
    // nothing and the controls keep what they had.
    if (O_S)
        O_S->DaneDoFormOpcje();
    Wypelnij();
}

void TForm_Opcje::UtworzStroneHarmonogramowanie()
{
    auto* strona = new QWidget(PageControl1);
    PageControl1->addTab(strona, ResStr("Harmonogramowanie"));
    auto* uklad = new QFormLayout(strona);

    auto* jednostka = new QComboBox(strona);
    jednostka->setObjectName(QStringLiteral("ComboBox_JednostkaCzasuPodstawowa"));
    uklad->addRow(jednostka);
    QLineEdit* krotnosc = Edycja(strona, "Edit_JednostkaCzasuKrotnosc", QStringLiteral("1"));
    uklad->addRow(ResStr("Krotność:"), krotnosc);
    QPushButton* ustaw = Przycisk(strona, "Button_SetUnitOfTime", "Ustaw");
    uklad->addRow(ustaw);

    auto* grupa = new QGroupBox(stan_->GroupBox_StartDateTime.Text(), strona);
    grupa->setObjectName(QStringLiteral("GroupBox_StartDateTime"));
    auto* ukladGrupy = new QVBoxLayout(grupa);
    QPushButton* tydzien = Przycisk(grupa, "Button2", "Z początkiem tygodnia");
    QPushButton* teraz = Przycisk(grupa, "Button7", "Od teraz");
    auto* data = new QDateEdit(grupa);
    data->setObjectName(QStringLiteral("DateTimePicker_Data"));
    data->setCalendarPopup(true);
    auto* czas = new QTimeEdit(grupa);
    czas->setObjectName(QStringLiteral("DateTimePicker_Czas"));
    czas->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    for (QWidget* w : std::initializer_list<QWidget*>{tydzien, teraz, data, czas})
        ukladGrupy->addWidget(w);
    uklad->addRow(grupa);

    QLineEdit* lista = Edycja(strona, "Edit_SolutionListSize", stan_->Edit_SolutionListSize.Text());
    uklad->addRow(ResStr("Rozmiar listy najlepszych harmonogramów "), lista);
    QLineEdit* niezgodnosc = Edycja(strona, "Edit_PoziomNiezgodnosciTerminowWGrupachZasobow", QString());
    uklad->addRow(ResStr("Poziom niezgodności terminów w grupach zasobów*"), niezgodnosc);
    uklad->addRow(new QLabel(ResStr("0 - wszystkie terminy zgodne"), strona));
    QLineEdit* priorytet = Edycja(strona, "Edit_OpcjaPriorytetuZasobuPowiazanegoKtoryByl", QString());
    uklad->addRow(ResStr("Priorytet użytego zasobu powiązanego (0 - brak, 1 - dowolna operacja, 2 - sąsiednia)"),
                  priorytet);
    auto* losowe = new QCheckBox(ResStr("Losowe procesy podrzędne"), strona);
    losowe->setObjectName(QStringLiteral("CheckBox_RandomSubProcesses"));
    uklad->addRow(losowe);

    // The connections come after the controls have their first values, so building the page writes
    // nothing to the state.
    TStanForm_Opcje* s = stan_.get();
    connect(jednostka, &QComboBox::currentIndexChanged, this,
            [s](int i) { s->ComboBox_JednostkaCzasuPodstawowa.SetItemIndex(i); });
    connect(krotnosc, &QLineEdit::textChanged, this, [s](const QString& t) { s->Edit_JednostkaCzasuKrotnosc.SetText(t); });
    connect(ustaw, &QPushButton::clicked, this, [s] { s->UstawJednostkeCzasu(); });
    connect(tydzien, &QPushButton::clicked, this, [s] { s->ZPoczatkiemTygodnia(); });
    connect(teraz, &QPushButton::clicked, this, [s] { s->OdTeraz(); });
    // The new value is put in the state before ZmianaPickera runs. Changes coming from the state
    // are shown with signals blocked and so do not enter here.
    connect(data, &QDateEdit::dateChanged, this, [s](const QDate& d) {
        s->DateTimePicker_Data.SetValue(QDateToDateTime(d));
        s->ZmianaPickera();
    });
    connect(czas, &QTimeEdit::timeChanged, this, [s](const QTime& t) {
        // Milliseconds are passed as 0, in line with the HH:mm:ss format of the box.
        s->DateTimePicker_Czas.SetValue(EncodeTime(t.hour(), t.minute(), t.second(), 0));
        s->ZmianaPickera();
    });
    // The size is taken only on Enter. Typing 150 passes through 1 and 15, and neither reaches the
    // state.
    connect(lista, &QLineEdit::returnPressed, this, [s, lista] {
        s->Edit_SolutionListSize.SetText(lista->text());
        s->ZatwierdzRozmiarListy();
    });
    // Unlike the list size, these two fields hand over their text at every edit, so the receivers
    // also get empty and half-typed text.
    connect(niezgodnosc, &QLineEdit::textChanged, this, &TStanForm_Opcje::UstawNiezgodnoscTerminow);
    connect(priorytet, &QLineEdit::textChanged, this, &TStanForm_Opcje::UstawOpcjePriorytetuZasobu);
    connect(losowe, &QCheckBox::toggled, this, [](bool on) {
        if (O_S)
            O_S->SetRandomSubProcesses(on);
    });
}

void TForm_Opcje::UtworzStroneWskaznikow()
{
    auto* strona = new QWidget(PageControl1);
    PageControl1->addTab(strona, ResStr("Wskaźniki oceny"));
    auto* uklad = new QHBoxLayout(strona);
    auto* harmonogramowanie = new QGroupBox(ResStr(" Harmonogramowanie "), strona);
    auto* reharmonogramowanie = new QGroupBox(ResStr("Reharmonogramowanie"), strona);
    auto* ukladH = new QVBoxLayout(harmonogramowanie);
    auto* ukladR = new QVBoxLayout(reharmonogramowanie);
    uklad->addWidget(harmonogramowanie);
    uklad->addWidget(reharmonogramowanie);
    for (size_t i = 0; i < kWskazniki.size(); ++i) {
        const TPoleWskaznika& w = kWskazniki[i];
        // The index alone picks the group: 19 (wybEmax) is the last on the left, 20 (wybTSTD) the
        // first on the right.
        QGroupBox* grupa = i < kWskaznikiHarmonogramowania ? harmonogramowanie : reharmonogramowanie;
        auto* pole = new QCheckBox(QString::fromLatin1(w.Napis), grupa);
        pole->setObjectName(QStringLiteral("CheckBox_") + QString::fromLatin1(w.Pole));
        // Ticked before the signal is connected, so this starting value does not overwrite the
        // setting; Wypelnij puts in the real one.
        pole->setChecked(true);
        (i < kWskaznikiHarmonogramowania ? ukladH : ukladR)->addWidget(pole);
        // The reference to the row outlives the loop because the table has static storage.
        connect(pole, &QCheckBox::toggled, this, [&w](bool on) {
            if (O_S)
                O_S->UstawieniaPlikZDanymi.*w.Wartosc = on;
        });
    }
}

void TForm_Opcje::UtworzStroneNazw()
{
    auto* strona = new QWidget(PageControl1);
    PageControl1->addTab(strona, ResStr("Wyświetlane nazwy"));
    auto* uklad = new QFormLayout(strona);
    for (const TWyborNazwy& l : ListyNazw()) {
        auto* lista = new QComboBox(strona);
        lista->setObjectName(QString::fromLatin1(l.Kontrolka));
        // Adding the first item to an empty combo selects it and emits currentIndexChanged. The
        // handler is connected afterwards, so the stored choice is not reset to 0.
        for (const QString& pozycja : l.Pozycje)
            lista->addItem(ResStr(pozycja.toUtf8().constData()));
        uklad->addRow(ResStr(l.Napis), lista);
        connect(lista, &QComboBox::currentIndexChanged, this, [&l](int i) {
            if (O_S)
                O_S->UstawieniaINI.*l.Wartosc = i;
        });
    }
    auto* grupyPracownikow = new QComboBox(strona);
    grupyPracownikow->setObjectName(QStringLiteral("ComboBox_WyswietlanaNazwaGrupyKompetencji"));
    for (const QString& pozycja : kIdNazwaKod)
        grupyPracownikow->addItem(ResStr(pozycja.toUtf8().constData()));
    uklad->addRow(ResStr("Grupy pracowników"), grupyPracownikow);
    for (const TWyborNazwy& g : GrupyNazw()) {
        QButtonGroup* przyciski = GrupaRadiowa(strona, uklad, g.Kontrolka, g.Napis, g.Pozycje, -1);
        // idClicked answers to clicks and not to setChecked, so Wypelnij can select a button
        // without blocking signals.
        connect(przyciski, &QButtonGroup::idClicked, this, [&g](int i) {
            if (O_S)
                O_S->UstawieniaINI.*g.Wartosc = i;
        });
    }
}

void TForm_Opcje::PowiazStanZKontrolkami()
{
    auto* jednostka = findChild<QComboBox*>(QStringLiteral("ComboBox_JednostkaCzasuPodstawowa"));
    TStanListy& lista = stan_->ComboBox_JednostkaCzasuPodstawowa;
    // Without the blocker, clear() would send index -1 to the state and lose the selection about
    // to be shown. The items are loaded when the counts differ, as on the first call with an empty
    // combo; otherwise only the selection moves.
    const auto pokazJednostki = [jednostka, &lista] {
        const QSignalBlocker blokada(jednostka);
        if (jednostka->count() != lista.Count()) {
            jednostka->clear();
            jednostka->addItems(lista.Items());
        }
        jednostka->setCurrentIndex(lista.ItemIndex());
    };
    lista.SetOnChange(pokazJednostki);
    // The direct call shows the present state at once, without waiting for a change.
    pokazJednostki();

    auto* data = findChild<QDateEdit*>(QStringLiteral("DateTimePicker_Data"));
    auto* czas = findChild<QTimeEdit*>(QStringLiteral("DateTimePicker_Czas"));
    TStanForm_Opcje* s = stan_.get();
    // Blocked because setDate would emit dateChanged, and a value coming from the state would then
    // run ZmianaPickera as if the user had entered it.
    const auto pokazDate = [data, s] {
        const QSignalBlocker blokada(data);
        data->setDate(DateToQDate(s->DateTimePicker_Data.Value()));
    };
    const auto pokazCzas = [czas, s] {
        const QSignalBlocker blokada(czas);
        // Only the time of day is taken from the value; its date part is dropped.
        czas->setTime(DateTimeToQDateTime(s->DateTimePicker_Czas.Value()).time());
    };
    s->DateTimePicker_Data.SetOnChange(pokazDate);
    s->DateTimePicker_Czas.SetOnChange(pokazCzas);
    pokazDate();
    pokazCzas();

    // The hook keeps a reference to the text object, which lives inside the state, and reads the
    // text anew at each change.
    const auto wiazTekst = [](TStanTekstu& tekst, auto ustaw) {
        tekst.SetOnChange([&tekst, ustaw] { ustaw(tekst.Text()); });
    };
    auto* grupa = findChild<QGroupBox*>(QStringLiteral("GroupBox_StartDateTime"));
    wiazTekst(s->GroupBox_StartDateTime, [grupa](const QString& t) { grupa->setTitle(t); });
    auto* krotnosc = findChild<QLineEdit*>(QStringLiteral("Edit_JednostkaCzasuKrotnosc"));
    wiazTekst(s->Edit_JednostkaCzasuKrotnosc, [krotnosc](const QString& t) {
        // This field writes to the state at every edit, so its own text can come back here.
        // Setting it again would move the cursor to the end while the user types in the middle.
        if (krotnosc->text() != t)
            krotnosc->setText(t);
    });
    auto* rozmiar = findChild<QLineEdit*>(QStringLiteral("Edit_SolutionListSize"));
    // No comparison is needed here, as edits of this field are not sent to the state until Enter.
    wiazTekst(s->Edit_SolutionListSize, [rozmiar](const QString& t) { rozmiar->setText(t); });
}

// Copies the settings into the controls. It relies on the names given when the pages were built,
// and leaves everything as it is when O_S is null.
void TForm_Opcje::Wypelnij()
{
    if (!O_S)
        return;
    {
        // The block covers only the page selection and ends with the braces. The currentChanged
        // handler is skipped, so the work it does for the page is done at the end of this method.
        const QSignalBlocker blokada(PageControl1);
        PageControl1->setCurrentIndex(stan_->PageControl1_ActivePageIndex);
    }
    for (const TPoleWskaznika& w : kWskazniki) {
        auto* pole = findChild<QCheckBox*>(QStringLiteral("CheckBox_") + QString::fromLatin1(w.Pole));
        // Without the blocker, each box that changes would write the value just read back into the
        // settings.
        const QSignalBlocker blokada(pole);
        pole->setChecked(O_S->UstawieniaPlikZDanymi.*w.Wartosc);
    }
    for (const TWyborNazwy& g : GrupyNazw()) {
        auto* grupa = findChild<QGroupBox*>(QString::fromLatin1(g.Kontrolka));
        const QList<QRadioButton*> przyciski = grupa->findChildren<QRadioButton*>();
        const int32_t i = O_S->UstawieniaINI.*g.Wartosc;
        // A stored index outside the group leaves the selection alone: with four buttons, 0 to 3
        // are accepted and 4 or -1 are passed over. The position relies on the buttons being found
        // in the order they were created.
        if (i >= 0 && i < przyciski.size())
            przyciski[i]->setChecked(true);
    }
    const Ustawienia_INI& u = O_S->UstawieniaINI;
    for (const auto& [nazwa, wartosc] :
         {std::pair{"Edit_PoziomNiezgodnosciTerminowWGrupachZasobow", u.NiezgodnoscPokryciaTerminowWGrupachZasobow},
          std::pair{"Edit_OpcjaPriorytetuZasobuPowiazanegoKtoryByl", u.OpcjaPriorytetuZasobuPowiazanegoKtoryByl}}) {
        auto* edycja = findChild<QLineEdit*>(QString::fromLatin1(nazwa));
        // Blocked so that showing the number does not call the setter connected to textChanged.
        const QSignalBlocker blokada(edycja);
        edycja->setText(QString::number(wartosc));
    }
    auto* losowe = findChild<QCheckBox*>(QStringLiteral("CheckBox_RandomSubProcesses"));
    const QSignalBlocker blokada(losowe);
    losowe->setChecked(O_S->RandomSubProcesses());
    WypelnijStronyOpcjiWykresu(this);
    // Stands in for the currentChanged handler blocked above. A page that needs refreshing when it
    // appears must be listed both here and in the constructor.
    if (PageControl1->currentIndex() == kStronaNazw)
        PokazStroneNazw();
    else if (PageControl1->currentIndex() == kStronaHarmonogramowania)
        PokazPickery();
    else if (PageControl1->currentIndex() == kStronaWykresuI)
        PokazStroneOpcjiWykresuI(this);
}

// Runs each time the names page comes up, so the combos follow the settings even if these changed
// while another page was shown. Without O_S the first item is selected.
void TForm_Opcje::PokazStroneNazw()
{
    for (const TWyborNazwy& l : ListyNazw()) {
        auto* lista = findChild<QComboBox*>(QString::fromLatin1(l.Kontrolka));
        const QSignalBlocker blokada(lista);
        lista->setCurrentIndex(O_S ? O_S->UstawieniaINI.*l.Wartosc : 0);
    }
    findChild<QComboBox*>(QStringLiteral("ComboBox_WyswietlanaNazwaGrupyKompetencji"))->setCurrentIndex(0);
}

void TForm_Opcje::PokazPickery()
{
    // Only the state is asked to change; the date and time boxes are updated through the hooks set
    // in PowiazStanZKontrolkami.
    stan_->UstawPickeryNaCzasZero();
}

QWidget* UtworzFormOpcje(QWidget* parent)
{
    // The caller need not delete the window: it is freed on close, or together with its parent if
    // that goes first.
    return new TForm_Opcje(parent);
}

QWidget* PokazFormOpcjeNaStronie(QWidget* parent, const QString& strona)
{
    auto* okno = PokazLubUtworz<TForm_Opcje>([parent] { return new TForm_Opcje(parent); });
    auto* strony = okno->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    // The text is an object name, not a tab caption. indexOf accepts only a page itself, so an
    // unknown name or that of a control inside a page leaves the current page. A real change of
    // page emits currentChanged, which stores the index and refreshes the page.
    if (QWidget* s = okno->findChild<QWidget*>(strona); s && strony && strony->indexOf(s) >= 0)
        strony->setCurrentWidget(s);
    return okno;
}
