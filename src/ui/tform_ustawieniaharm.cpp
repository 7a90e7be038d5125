/*
 * Puts the scheduling settings on screen and writes each change straight back to the central
 * object O_S. The constructor opens the core state and builds the groups of controls, whose
 * handlers are connected as they are made; the values come later, when showEvent calls Wypelnij.
 * Filling therefore runs the same handlers as a click does, storing the value just read. Handlers
 * that write settings test O_S first, so without it the controls still move but nothing is stored.
 * The start button checks the iteration count before it begins a generation.
 */
#include "ui/tform_ustawieniaharm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/obslugaT.h"
#include "app/runschedulegeneration.h"
#include "app/stanform_ustawieniaharm.h"
#include "platform/gui/tstringgridview.h"
#include "platform/dialogservice.h"
#include "platform/resourcestrings.h"
#include "platform/textparsing.h"
#include "ui/przewijanatresc.h"
#include "ui/stronyopcjiwykresu.h"
#include "views/bledykomorek.h"

namespace {

// A group's item, when the group has it; anything else leaves the group as
// it is.
void UstawPozycje(QButtonGroup* grupa, int pozycja)
{
    if (QAbstractButton* przycisk = grupa->button(pozycja))
        przycisk->setChecked(true);
}

} // namespace

// stan_ must be set before GrupaWyboruWariantu runs, as that group binds its label, grid and
// normalisation box to the state. The start button may be built before the iteration edit because
// it touches the edit only when clicked.
TForm_UstawieniaHarm::TForm_UstawieniaHarm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    TStanForm_UstawieniaHarm& stan = OtworzOkno<TStanForm_UstawieniaHarm>();
    stan_ = std::static_pointer_cast<TStanForm_UstawieniaHarm>(stan.shared_from_this());
    setObjectName(QStringLiteral("Form_UstawieniaHarm"));
    setWindowTitle(ResStr("Ustawienia harmonogramowania"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* uklad = new QVBoxLayout(this);
    // The page the navigation tree's "Harmonogramowanie" element shows; it
    // scrolls on a screen too low for it, the start button staying above.
    QWidget* narzedzia = PanelNarzedzi();
    uklad->addWidget(narzedzia);
    auto* strona = new QWidget(this);
    strona->setObjectName(QStringLiteral("TabSheet_SchedulingParameters"));
    auto* kolumny = new QHBoxLayout(strona);
    auto* lewa = new QVBoxLayout;
    lewa->addWidget(GrupaRegul());
    lewa->addWidget(GrupaLosowego());
    kolumny->addLayout(lewa);
    auto* prawa = new QVBoxLayout;
    prawa->addWidget(GrupaWyboruWariantu());
    prawa->addWidget(GrupaOpcji());
    kolumny->addLayout(prawa);
    PrzewijanaTresc(uklad, strona, QStringLiteral("ScrollBox_UstawieniaHarm"));
    // The tools panel lies outside the scrolled page, so its height is passed separately for the
    // window's size to allow for it.
    RozmiarWedlugTresci(this, uklad, strona, narzedzia->sizeHint().height());
}

// The hooks that show the state point at this window's controls.
TForm_UstawieniaHarm::~TForm_UstawieniaHarm()
{
    stan_->CheckBox_wyborWariantu_normalizacja.SetOnChange({});
    ZamknijOkno<TStanForm_UstawieniaHarm>();
}

// Filling on each show, not once in the constructor, picks up settings that changed while the
// window was hidden.
void TForm_UstawieniaHarm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Wypelnij();
}

QWidget* TForm_UstawieniaHarm::PanelNarzedzi()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel_Narzedzia"));
    auto* uklad = new QHBoxLayout(panel);
    auto* start = new QPushButton(ResStr("Harmonogramowanie"), panel);
    start->setObjectName(QStringLiteral("BitBtn_GenerateSchedules"));
    // Letters left in the iteration edit would start a search that runs
    // until stopped: the planner sees the replaced count first.
    connect(start, &QPushButton::clicked, this, [this] {
        if (SprawdzLiczbeIteracji())
            RunScheduleGeneration();
    });
    uklad->addWidget(start);
    uklad->addStretch();
    return panel;
}

// Keeps both a reference to pole, in the handler, and its address, in pola_, so the entry must
// outlive the window. The parent must already have a layout, since the box is added through
// rodzic->layout(). Wypelnij later walks pola_ to read the settings back.
QCheckBox* TForm_UstawieniaHarm::DodajPole(const TPoleUstawieniaHarm& pole, QWidget* rodzic)
{
    auto* box = new QCheckBox(ResStr(pole.Napis), rodzic);
    box->setObjectName(QString::fromLatin1(pole.Nazwa));
    // Set before the handler is connected, so the starting state is not written over the stored
    // setting.
    box->setChecked(pole.Poczatkowo);
    connect(box, &QCheckBox::toggled, this, [&pole](bool on) {
        if (O_S)
            pole.Zapis(on);
    });
    rodzic->layout()->addWidget(box);
    pola_.emplace_back(box, &pole);
    return box;
}

QGroupBox* TForm_UstawieniaHarm::GrupaRegul()
{
    auto* grupa = new QGroupBox(ResStr("Algorytmy"), this);
    grupa->setObjectName(QStringLiteral("GroupBox_Algorytmy"));
    // The layout becomes the group's own through its parent argument; DodajPole reaches it by
    // layout() and would meet a null pointer without it.
    new QVBoxLayout(grupa);
    // This box drives the rules one way only. Clearing a single rule leaves it checked, and as it
    // is not in pola_, Wypelnij does not set it either.
    auto* wszystkie = new QCheckBox(ResStr("wszystkie"), grupa);
    wszystkie->setObjectName(QStringLiteral("CheckBox10"));
    grupa->layout()->addWidget(wszystkie);
    std::vector<QCheckBox*> reguly;
    for (const TPoleUstawieniaHarm& pole : RegulyHarmonogramowania())
        reguly.push_back(DodajPole(pole, grupa));
    // Each rule box's own handler writes its setting.
    connect(wszystkie, &QCheckBox::toggled, this, [reguly](bool on) {
        // A box already in the wanted state emits no toggled signal, so only the rules that really
        // change write their settings.
        for (QCheckBox* box : reguly)
            box->setChecked(on);
    });
    // Shown in no layout of the program's: a two-machine rule without a
    // handler.
    auto* johnson = new QCheckBox(ResStr("A_11 - algorytm Johnsona (2M)"), grupa);
    johnson->setObjectName(QStringLiteral("CheckBox_Alg_Johnson"));
    johnson->setEnabled(false);
    johnson->hide();
    return grupa;
}

QGroupBox* TForm_UstawieniaHarm::GrupaLosowego()
{
    auto* grupa = new QGroupBox(ResStr("Random"), this);
    grupa->setObjectName(QStringLiteral("GroupBox_Random"));
    auto* uklad = new QVBoxLayout(grupa);
    uklad->addWidget(new QLabel(ResStr("liczba iteracji:"), grupa));
    Edit_RandomLiczbaIteracji = new QLineEdit(grupa);
    Edit_RandomLiczbaIteracji->setObjectName(QStringLiteral("Edit_RandomLiczbaIteracji"));
    uklad->addWidget(Edit_RandomLiczbaIteracji);
    // The label and its edit stay together at the top of a tall group.
    uklad->addStretch();
    // A whole number is taken as typed; anything else waits until the
    // planner leaves the edit, so that clearing it to type anew works.
    connect(Edit_RandomLiczbaIteracji, &QLineEdit::textChanged, this, [](const QString& tekst) {
        int32_t v = 0;
        // v serves only as the test; the text itself is passed on. Typing 250 into an empty edit
        // stores 2, 25 and 250 in turn, while an emptied edit fails the test and leaves the last
        // number stored.
        if (O_S && TryStrToInt(tekst, v))
            UstawLiczbeIteracji(tekst);
    });
    connect(Edit_RandomLiczbaIteracji, &QLineEdit::editingFinished, this, [this] { SprawdzLiczbeIteracji(); });
    return grupa;
}

// Returns true when the text is a whole number that fits int32_t, or when there is no central
// object to correct. For "abc" the replacement is stored and shown, the planner gets the message
// and the result is false; a second call then finds a number and returns true.
bool TForm_UstawieniaHarm::SprawdzLiczbeIteracji()
{
    const QString tekst = Edit_RandomLiczbaIteracji->text();
    int32_t v = 0;
    if (!O_S || TryStrToInt(tekst, v))
        return true;
    const QString liczba = UstawLiczbeIteracji(tekst);
    // The edit is corrected before the message appears. If the message takes the focus and
    // editingFinished fires again, the check finds a valid number and does not report twice.
    Edit_RandomLiczbaIteracji->setText(liczba);
    ShowMessage(OpisBledu(QStringLiteral("\"liczba iteracji\""), tekst,
                          QStringLiteral("liczba całkowita (0 lub mniej: przeszukiwanie do zatrzymania)"), liczba));
    return false;
}

// The handler is connected after GrupaRadiowa has set up the group, so choosing the starting item
// writes nothing.
QButtonGroup* TForm_UstawieniaHarm::GrupaPozycji(QWidget* rodzic, const char* nazwa, const char* napis,
                                                 const QStringList& pozycje, int poczatkowa, void (*zapis)(int32_t))
{
    QButtonGroup* przyciski = GrupaRadiowa(rodzic, rodzic->layout(), nazwa, napis, pozycje, poczatkowa);
    // A change of choice gives two signals, one for the item left and one for the item taken.
    // Going from 0 to 2 brings (0, false) and (2, true); testing on lets only zapis(2) through.
    connect(przyciski, &QButtonGroup::idToggled, this, [zapis](int id, bool on) {
        if (on && O_S)
            zapis(id);
    });
    return przyciski;
}

QGroupBox* TForm_UstawieniaHarm::GrupaWyboruWariantu()
{
    auto* grupa = new QGroupBox(ResStr("Wybór wariantu"), this);
    grupa->setObjectName(QStringLiteral("GroupBox_WyborWariantu"));
    auto* uklad = new QVBoxLayout(grupa);
    RadioGroup_wyborWariantu = GrupaPozycji(grupa, "RadioGroup_wyborWariantu", " Wybór zasobu z równoległych ",
                                            PozycjeWyboruWariantu(), 0, UstawWyborWariantu);

    auto* normalizacja = new QCheckBox(ResStr("Normalizacja"), grupa);
    normalizacja->setObjectName(QStringLiteral("CheckBox_wyborWariantu_normalizacja"));
    uklad->addWidget(normalizacja);
    TStanForm_UstawieniaHarm* s = stan_.get();
    // State and box follow each other. A click sets the state, whose hook may set the box again,
    // but setChecked with an unchanged value emits nothing, so the circle ends there.
    s->CheckBox_wyborWariantu_normalizacja.SetOnChange(
        [s, normalizacja] { normalizacja->setChecked(s->CheckBox_wyborWariantu_normalizacja.Checked()); });
    connect(normalizacja, &QCheckBox::toggled, this, [s](bool on) {
        // The state is updated even without the central object, so that it agrees with the box;
        // only the settings call needs O_S.
        s->CheckBox_wyborWariantu_normalizacja.SetChecked(on);
        if (O_S)
            s->NormalizacjaClick(on);
    });
    uklad->addWidget(powiazania_.Etykieta(s->Label_wzorWyboruWariantu, QStringLiteral("Label_wzorWyboruWariantu"), grupa));
    auto* wagi = new TStringGridView(s->UdzialSiatki(s->SG_VariantsWeights), grupa);
    // Applying an edit in the grid and pressing the button below do the same thing: the weights
    // are read from the state's grid.
    wagi->OnZastosuj = [s] {
        if (O_S)
            s->OdczytajWagi();
    };
    uklad->addWidget(wagi);
    auto* zapisz = new QPushButton(ResStr("Zapisz"), grupa);
    zapisz->setObjectName(QStringLiteral("Button1"));
    connect(zapisz, &QPushButton::clicked, this, [s] {
        if (O_S)
            s->OdczytajWagi();
    });
    uklad->addWidget(zapisz);

    RadioGroup_PriorytetKontynuacjiNaZasobie =
        GrupaPozycji(grupa, "RadioGroup_PriorytetKontynuacjiNaZasobie", "Priorytet kontynuacji zlecenia na zasobie",
                     PozycjePriorytetuKontynuacji(), -1, UstawPriorytetKontynuacji);
    return grupa;
}

QGroupBox* TForm_UstawieniaHarm::GrupaOpcji()
{
    auto* grupa = new QGroupBox(ResStr("Opcje"), this);
    grupa->setObjectName(QStringLiteral("GroupBox_Opcje"));
    new QVBoxLayout(grupa);
    for (const TPoleUstawieniaHarm& pole : OpcjeHarmonogramowania())
        DodajPole(pole, grupa);
    // The boxes come from a table, so one is found by the object name DodajPole gave it, and the
    // pointer is tested in case the table has no such entry. Disabling stops only the user:
    // Wypelnij can still set the box.
    if (auto* operacje = findChild<QCheckBox*>(QStringLiteral("CheckBox_RandomOperations")))
        operacje->setEnabled(false);
    if (auto* osobne = findChild<QCheckBox*>(QStringLiteral("CheckBox_PrzydzialOsobnychZasobow")))
        osobne->setToolTip(ResStr("Zasób o pojemności > 1 nie zastępuje drugiego zasobu"));
    RadioGroup_MetdaWyboruProcesowRownoleglych =
        GrupaPozycji(grupa, "RadioGroup_MetdaWyboruProcesowRownoleglych", " Kolejność procesów równoległych ",
                     PozycjeKolejnosciProcesow(), 4, UstawKolejnoscProcesow);
    return grupa;
}

// Without the central object the controls keep their starting values. The normalisation box is not
// set here, because it follows the state through its hook.
void TForm_UstawieniaHarm::Wypelnij()
{
    if (!O_S)
        return;
    const Ustawienia_INI& u = O_S->UstawieniaINI;
    for (const auto& [box, pole] : pola_)
        box->setChecked(pole->Odczyt());
    Edit_RandomLiczbaIteracji->setText(QString::number(u.RandomLiczbaIteracji));
    UstawPozycje(RadioGroup_wyborWariantu, u.SposobWyboruWariantuOperacji);
    // This setting is translated into an item number first, whereas the other two groups use the
    // stored value directly as the item. A value without an item leaves the group's choice
    // unchanged.
    UstawPozycje(RadioGroup_MetdaWyboruProcesowRownoleglych,
                 PozycjaKolejnosciProcesow(u.MetodaSortowaniaProcesowPoprzednikow));
    UstawPozycje(RadioGroup_PriorytetKontynuacjiNaZasobie, u.OpcjaPriorytetuZasobuKtoryByl);
    FillVariantWeightsGrid();
}

// Only builds the window; its controls receive the settings at the first show. It deletes itself
// on close, so a kept pointer does not stay valid.
QWidget* UtworzForm_UstawieniaHarm(QWidget* glowne)
{
    return new TForm_UstawieniaHarm(glowne);
}
