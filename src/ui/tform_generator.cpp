/*
 * Lets the user set up a new production model and starts its construction. Options with a handler
 * write into the shared O_S at once, while typed values go through checks collected in kontrole_,
 * which replace unacceptable text and, for the generator settings, also store the number. The
 * counts stay as text in their edits until Button1Click reruns the checks, hides the window and
 * hands the texts to UtworzModelZGeneratora. Showing the window copies settings from O_S back into
 * the controls. That refresh finds edits and check boxes by object name, so the names given while
 * building must match those it looks up.
 */
#include "ui/tform_generator.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/gui/oknonaekranie.h"
#include "app/gui/rejestrokien.h"
#include "app/obslugaT.h"
#include "app/tworzeniemodelu.h"
#include "platform/dialogservice.h"
#include "platform/pump.h"
#include "platform/resourcestrings.h"
#include "platform/textparsing.h"
#include "ui/grupaopcji.h"
#include "ui/przewijanatresc.h"
#include "views/bledykomorek.h"

namespace {

// The lines of the help text with their indents.
const struct {
    // Number of spaces TekstPomocy puts before the line; 0 with an empty text gives a blank line.
    int wciecie;
    const char* linia;
} kPomoc[] = {
    {0, "Okno służy do wstępnego konfigurowania środowiska produkcyjnego. Wszystkie wprowadzone tu wartości można "
        "później zmienić."},
    {0, ""},
    {0, "System produkcyjny"},
    {3, "System produkcyjny składa się z zasobów podstawowych (stanowisk) i dodatkowych (np. pracowników) "},
    {6, "Liczba stanowisk: należy wprowadzić wartość > 0"},
    {3, "Zasoby dodatkowe: ich stosowanie jest opcjonalne, można je później wyłączyć z planowania"},
    {6, "Grupy kompetencji (> 0) określają zakresy umiejętności lub zastosowania zasobów dodatkowych"},
    {6, "Liczba pracowników (> 0) - zasoby dodatkowe, którym przypisywane są kompetencje wg zdefiniowanych grup "
        "kompetencji"},
    {0, "Technologia - jest zbiorem dostępnych procesów technologicznych. Procesy te wykorzystywane są w zleceniach "
        "produkcyjnych."},
    {6, "Liczba procesów technologicznych: należy wprowadzić wartość > 0"},
    {6, "Liczba operacji w procesie: w tworzonych procesach ustalana jest liczba operacji z przedziału min-max (> 0)"},
    {6, "Konfiguracja job shop/flow shop - procesy tworzone są dla systemu gniazdowego/przepływowego"},
    {0, "Zlecenia produkcyjne"},
    {6, "Liczba zleceń: należy wprowadzić wartość > 0"},
    {6, "Strategie planowania - przydzielane są niezależnie do każdego zlecenia."},
    {6, "Terminy dyrektywne: obliczane w każdym zleceniu na podstawie czasów operacji procesu technologicznego."},
    {0, "Operacje"},
    {6, "przypisywanie wartości wybranych parametrów operacji - identyczne lub losowo z podanych przedziałów"},
    {0, "Kalendarz czasu pracy"},
    {6, "bez szczegółowego kalendarza wszystkie zasoby są dostępne przez cały okres planowania"},
};

// The pages "Utwórz" selects in the windows that are open.
const struct {
    // The number FormaNr takes; strony is the object name of a QTabWidget in that window and
    // indeks its zero-based page, so the last entry selects the third page of PageControl2 in
    // window 4.
    uint16_t okno;
    const char* strony;
    int indeks;
} kPierwszeStrony[] = {{1, "PageControl1", 0}, {2, "PageControl1", 1}, {3, "PageControl1", 0}, {4, "PageControl2", 2}};

// The label is created without a parent: addWidget hands it to the widget that carries the grid,
// which then deletes it. The grid must therefore already be installed on a widget, as the
// constructor does with tresc.
QLabel* Napis(QGridLayout* siatka, int wiersz, int kolumna, const QString& tekst)
{
    auto* l = new QLabel(tekst);
    siatka->addWidget(l, wiersz, kolumna);
    return l;
}

} // namespace

// Builds the controls once. UtworzLiczniki has to run before UtworzUstawienia, which places its
// rows below whatever the grid already holds, and the size is computed last, when the contents and
// the button row exist.
TForm_generator::TForm_generator(QWidget* parent) : QWidget(parent, Qt::Window)
{
    // Closing deletes the window together with its controls and the checks that point at them, so
    // a pointer to it must not be used after a close. Hiding keeps it alive.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Form_generator"));
    setWindowTitle(ResStr("Tworzenie nowego modelu środowiska produkcyjnego "));
    auto* uklad = new QVBoxLayout(this);
    // The settings scroll on a screen too low for them; the buttons stay
    // below them, always in reach.
    auto* tresc = new QWidget(this);
    auto* siatka = new QGridLayout(tresc);
    siatka->setContentsMargins(0, 0, 0, 0);
    UtworzLiczniki(siatka);
    UtworzUstawienia(siatka);
    PrzewijanaTresc(uklad, tresc, QStringLiteral("ScrollBox_Generator"));
    auto* przyciski = new QHBoxLayout;
    auto* pomoc = new QPushButton(QStringLiteral("?"), this);
    pomoc->setObjectName(QStringLiteral("Button8"));
    connect(pomoc, &QPushButton::clicked, this, &TForm_generator::Button8Click);
    auto* utworz = new QPushButton(ResStr("Utwórz"), this);
    utworz->setObjectName(QStringLiteral("Button1"));
    connect(utworz, &QPushButton::clicked, this, &TForm_generator::Button1Click);
    przyciski->addWidget(pomoc);
    przyciski->addStretch();
    przyciski->addWidget(utworz);
    uklad->addLayout(przyciski);
    // Opens as large as its settings, as far as the screen allows.
    RozmiarWedlugTresci(this, uklad, tresc, przyciski->sizeHint().height());
}

// Creates an edit that findChild can reach by nazwa. The grid moves it from this window to the
// scrolled contents, but findChild searches the whole tree below the window, so the lookup still
// succeeds.
QLineEdit* TForm_generator::Edit(QGridLayout* siatka, int wiersz, int kolumna, const char* nazwa,
                                 const QString& tekst)
{
    auto* e = new QLineEdit(tekst, this);
    e->setObjectName(QString::fromLatin1(nazwa));
    siatka->addWidget(e, wiersz, kolumna);
    return e;
}

// Adds a check box across the grid. An empty zmiana, passed as nullptr, leaves the box without a
// handler; its state is then read or connected elsewhere, if at all.
QCheckBox* TForm_generator::Pole(QGridLayout* siatka, int wiersz, const char* nazwa, const QString& napis,
                                 bool zaznaczone, std::function<void(bool)> zmiana)
{
    auto* c = new QCheckBox(napis, this);
    c->setObjectName(QString::fromLatin1(nazwa));
    // Set before the handler is connected, so the starting state is only displayed and does not
    // overwrite O_S while the window is being built.
    c->setChecked(zaznaczone);
    // Set from code or by the user, as a click on the box would.
    if (zmiana)
        connect(c, &QCheckBox::toggled, this, std::move(zmiana));
    // Spans columns 0 to 3, the full width used by the operations row with its minimum and maximum
    // edits.
    siatka->addWidget(c, wiersz, 0, 1, 4);
    return c;
}

// pozycja must be the id of an existing button, since the result of button() is used without a
// null check. As in Pole, the first choice is made before the handler is attached and so is not
// reported to it.
QButtonGroup* TForm_generator::Grupa(QGridLayout* siatka, int wiersz, const char* nazwa, const QString& tytul,
                                     const QStringList& pozycje, int pozycja, std::function<void(int)> klikniecie)
{
    QButtonGroup* grupa = UtworzGrupeOpcji(this, nazwa, tytul, pozycje);
    grupa->button(pozycja)->setChecked(true);
    PoWyborzeOpcji(grupa, this, std::move(klikniecie));
    // The cast relies on UtworzGrupeOpcji making the visible box the parent of the button group;
    // with another parent type it would be undefined behaviour.
    siatka->addWidget(static_cast<QWidget*>(grupa->parent()), wiersz, 0, 1, 4);
    return grupa;
}

// Registers a check twice: in kontrole_ for the full pass before building, and on editingFinished
// for immediate feedback. A check returns an empty string when the text is accepted, otherwise the
// line to show, having already replaced the text. The order of registration is the order in which
// SprawdzEdity runs the checks.
void TForm_generator::Kontroluj(QLineEdit* edit, TKontrola kontrola)
{
    kontrole_.push_back(kontrola);
    connect(edit, &QLineEdit::editingFinished, this, [kontrola] {
        const QString linia = kontrola();
        if (!linia.isEmpty())
            ShowMessage(linia);
    });
}

// Runs the whole list without stopping at the first complaint, because a check also corrects its
// edit or stores its value. The lines are joined into one message, and false means that at least
// one text was replaced.
bool TForm_generator::SprawdzEdity()
{
    QStringList linie;
    for (const TKontrola& k : kontrole_) {
        const QString linia = k();
        if (!linia.isEmpty())
            linie << linia;
    }
    if (!linie.isEmpty())
        ShowMessage(linie.join(QLatin1Char('\n')));
    return linie.isEmpty();
}

namespace {

QString Zakres(int min, int max)
{
    return QStringLiteral("liczba całkowita od %1 do %2").arg(min).arg(max);
}

// Shows the text in force and returns the line that tells it.
QString Zastap(QLineEdit* edit, const QString& opis, const QString& dozwolone, const QString& tekst)
{
    // Read before setText, or the message would quote the replacement as the text that was typed.
    // setText does not emit editingFinished, so the check is not started again from here.
    const QString wpisany = edit->text();
    edit->setText(tekst);
    return OpisBledu(QLatin1Char('"') + opis + QLatin1Char('"'), wpisany, dozwolone, tekst);
}

} // namespace

// Checks a count against min..max without storing it in O_S. The lambda outlives this call and
// keeps the domyslny pointer itself, so that must point to a string that stays valid, such as a
// literal.
void TForm_generator::Licznik(QLineEdit* edit, const QString& opis, int min, int max, const char* domyslny,
                              uint16_t TO_S::*biezaca)
{
    Kontroluj(edit, [=]() -> QString {
        const QString tekst = edit->text();
        int32_t v = 0;
        // A readable number outside the range becomes the default, not the nearest limit: 1500
        // stations with a limit of 1000 turns into "5".
        if (TryStrToInt(tekst, v))
            return v < min || v > max ? Zastap(edit, opis, Zakres(min, max), QString::fromLatin1(domyslny))
                                      : QString();
        // Unreadable text stands for the current count: shown, not hidden
        // behind an empty edit.
        v = O_S->*biezaca;
        // With "abc" typed and a current count of 12 the edit shows "12"; with a current count of
        // 0, which is below the minimum of 1, it shows the default.
        return Zastap(edit, opis, Zakres(min, max),
                      v < min || v > max ? QString::fromLatin1(domyslny) : QString::number(v));
    });
}

// Checks the maximum number of operations against the minimum edit as well as the range 1 to 100.
// It expects the minimum to have been checked already, because its text may be copied over as it
// stands.
QString TForm_generator::KontrolaMaksOperacji(const QString& opis)
{
    const QString dozwolone = Zakres(1, 100) + QStringLiteral(", nie mniejsza niż minimum");
    int32_t v = 0;
    const bool liczba = TryStrToInt(Edit_LOperacji->text(), v);
    // Unreadable text is judged by the current maximum from O_S. Even when that value passes both
    // tests below, the last line still writes it into the edit and reports the replacement.
    if (!liczba)
        v = O_S->NumberOfOperationsMax;
    // With a minimum of 8 and a maximum of 3, 3 < 8 holds and the maximum becomes "8". If the
    // minimum cannot be read, the one in O_S is used for the comparison.
    if (v < StrToIntDef(Edit_LOperacjiMin->text(), O_S->NumberOfOperationsMin))
        return Zastap(Edit_LOperacji, opis, dozwolone, Edit_LOperacjiMin->text());
    if (v < 1 || v > 100)
        return Zastap(Edit_LOperacji, opis, dozwolone, QStringLiteral("5"));
    return liczba ? QString() : Zastap(Edit_LOperacji, opis, dozwolone, QString::number(v));
}

// Unlike Licznik, this check stores its result: a readable integer goes into the given field of
// UstGenDanych with no range test, and unreadable text puts domyslna into both the field and the
// edit. Rerunning it is harmless, as it writes the same value again.
void TForm_generator::Ustawienie(QLineEdit* edit, const QString& opis, int32_t Ustawienia_Generator::*pole,
                                 int32_t domyslna)
{
    Kontroluj(edit, [=]() -> QString {
        int32_t v = 0;
        if (TryStrToInt(edit->text(), v)) {
            O_S->UstGenDanych.*pole = v;
            return QString();
        }
        O_S->UstGenDanych.*pole = domyslna;
        return Zastap(edit, opis, QStringLiteral("liczba całkowita"), QString::number(domyslna));
    });
}

void TForm_generator::UtworzLiczniki(QGridLayout* siatka)
{
    // tekst is what the edit starts with, domyslny what replaces a bad value, and they may differ:
    // the groups start at "3" but fall back to "4". The position in the table is also the grid
    // row.
    const struct {
        const char* napis;
        const char* nazwa;
        const char* tekst;
        int max;
        const char* domyslny;
        QLineEdit* TForm_generator::*edit;
        uint16_t TO_S::*biezaca;
    } liczniki[] = {
        {"Liczba stanowisk", "Edit_LStanowisk", "5", 1000, "5", &TForm_generator::Edit_LStanowisk,
         &TO_S::NumberOfResources},
        {"Liczba grup / kompetencji", "Edit_LGrupPracownikow", "3", 100, "4",
         &TForm_generator::Edit_LGrupPracownikow, &TO_S::NumberOfGrupPracownikow},
        {"Liczba pracowników", "Edit_LPracownikow", "6", 1000, "6", &TForm_generator::Edit_LPracownikow,
         &TO_S::NumberOfPracownikow},
        {"Liczba procesów technologicznych", "Edit_LProcesow", "5", 1000, "5", &TForm_generator::Edit_LProcesow,
         &TO_S::NumberOfProcesses},
        {"Liczba operacji w procesie", "Edit_LOperacjiMin", "4", 100, "5", &TForm_generator::Edit_LOperacjiMin,
         &TO_S::NumberOfOperationsMin},
        {"Liczba zleceń", "Edit_LZlecen", "10", 1000, "10", &TForm_generator::Edit_LZlecen, &TO_S::NumberOfOrders},
    };
    int wiersz = 0;
    // The edits are all created before a check is registered, since the checks of the second loop
    // need the member pointers filled in here.
    for (const auto& l : liczniki) {
        Napis(siatka, wiersz, 0, ResStr(l.napis));
        this->*l.edit = Edit(siatka, wiersz, 1, l.nazwa, QString::fromLatin1(l.tekst));
        ++wiersz;
    }
    // The maximum operations sit beside the minimum and never fall below it.
    Napis(siatka, 4, 2, ResStr("min-max (losowo)"));
    // Row 4 is the zero-based position of Edit_LOperacjiMin in the table above; inserting an entry
    // before it means changing this row and that of the label.
    Edit_LOperacji = Edit(siatka, 4, 3, "Edit_LOperacji", QStringLiteral("5"));
    // Checked in the window's order: the maximum after the minimum it is
    // compared with.
    for (const auto& l : liczniki) {
        Licznik(this->*l.edit, ResStr(l.napis), 1, l.max, l.domyslny, l.biezaca);
        if (l.edit == &TForm_generator::Edit_LOperacjiMin) {
            Kontroluj(Edit_LOperacji, [this] {
                return KontrolaMaksOperacji(QStringLiteral("Liczba operacji w procesie (maks.)"));
            });
        }
    }
}

// Adds the options and generator settings below the counts. Texts and states given here are only
// initial ones: showEvent refreshes many of them from O_S before the user works with the window.
void TForm_generator::UtworzUstawienia(QGridLayout* siatka)
{
    using U = Ustawienia_Generator;
    // The first free row: the six counts occupy rows 0 to 5, so this starts at 6. From here on,
    // w++ moves to the next row after the last control placed in the current one.
    int w = siatka->rowCount();
    RadioGroup_rodzajPrzeplywu = Grupa(siatka, w++, "RadioGroup_rodzajPrzeplywu", ResStr(" Konfiguracja "),
                                       {QStringLiteral("Job shop"), QStringLiteral("Flow shop")}, 0,
                                       [](int i) { O_S->SetFlowShop(i != 0); });
    // Ignores the index it is given and reads the strategy group itself. The group of shifts
    // passes the same handler, so a choice there writes the current strategy again; the number of
    // shifts is read in Button1Click.
    const auto strategia = [this](int) {
        O_S->SchedulingStrategy = static_cast<uint16_t>(RadioGroup_SchedulingStrategy->checkedId());
    };
    RadioGroup_SchedulingStrategy =
        Grupa(siatka, w++, "RadioGroup_SchedulingStrategy", ResStr(" Strategie planowania  "),
              {ResStr("w przód"), ResStr("wstecz"), ResStr("losowo")}, 2, strategia);
    Napis(siatka, w, 0, ResStr("Suma czasów +"));
    Ustawienie(Edit(siatka, w, 1, "Edit_DueDatePercent", QStringLiteral("50")),
               ResStr("Suma czasów + %"), &U::DueDatePercent, 50);
    Napis(siatka, w++, 2, QStringLiteral("%"));
    Pole(siatka, w++, "CheckBox1", ResStr("Dane losowe"), true, nullptr);
    // Connected to clicked, not toggled, so that only a click on the box resets the generator
    // parameters, not a change of state made by code. The parameters change in O_S first, and the
    // refresh then shows them.
    connect(findChild<QCheckBox*>(QStringLiteral("CheckBox1")), &QCheckBox::clicked, this, [this](bool losowo) {
        O_S->UstawienieParametrowGeneratoraDanych(losowo);
        UaktualnijOknoGeneratora();
    });
    // Each with the name a message gives it: "do" alone says too little.
    const struct {
        const char* napis;
        const char* opis;
        const char* nazwa;
        int32_t U::*pole;
        int32_t domyslna;
    } ustawienia[] = {
        {"Zakres czasów jednostkowych od", "Zakres czasów jednostkowych od", "Edit_TMin", &U::Tmin, 1},
        {"do", "Zakres czasów jednostkowych do", "Edit_TMax", &U::Tmax, 10},
        {"mnożnik", "Zakres czasów jednostkowych - mnożnik", "Edit_TMnoznik", &U::MnoznikT, 1},
        {"Zakres tpz od", "Zakres tpz od", "Edit_TpzMin", &U::TpzMin, 1},
        {"do", "Zakres tpz do", "Edit_TpzMax", &U::TpzMax, 10},
        {"Zakres kosztów od", "", "Edit_KosztMin", nullptr, 0},
        {"do", "", "Edit_KosztMax", nullptr, 0},
        {"Zakres zrównoleglenia operacji od", "Zakres zrównoleglenia operacji od", "Edit_ParallelMin",
         &U::ParallelOpMin, 100},
        {"do", "Zakres zrównoleglenia operacji do", "Edit_ParallelMax", &U::ParallelOpMax, 100},
        {"% stanowisk", "% stanowisk", "Edit_procentZer", &U::ProcentZasAlternatywnych, 100},
    };
    // The edits start empty and get their text from UaktualnijOknoGeneratora. An entry with a null
    // pole gets an edit without a check.
    for (const auto& s : ustawienia) {
        Napis(siatka, w, 0, ResStr(s.napis));
        QLineEdit* e = Edit(siatka, w++, 1, s.nazwa, QString());
        if (s.pole)
            Ustawienie(e, QString::fromUtf8(s.opis), s.pole, s.domyslna);
    }
    Pole(siatka, w++, "CheckBox_KosztyProporcjonalneDoTj",
         ResStr("Koszty odwrotnie proporcjonalne do czasów operacji"), false,
         [](bool v) { O_S->UstGenDanych.KosztyOdwrProporcjonalneDoTj = v; });
    Pole(siatka, w++, "CheckBox_Parallel_flow", ResStr("Dopuszczalne zrównoleglenie operacji"), true,
         [](bool v) { O_S->SetZazebianieOperacji(v); })
        ->setToolTip(QStringLiteral("Enables execution of the next operation before finishing of some operation"));
    // Has to come after the loop above, which creates this edit; earlier the lookup would return
    // null and the handler below would dereference it.
    QLineEdit* procent = findChild<QLineEdit*>(QStringLiteral("Edit_procentZer"));
    Pole(siatka, w++, "CheckBox_StanowiskaAlternatywne", ResStr("Stanowiska równoległe"), true,
         [procent](bool v) {
             O_S->SetAlternativeMachines(v);
             // The percentage can be edited only while parallel stations are allowed. The box
             // starts checked and the edit enabled, so the two agree before the first toggle.
             procent->setEnabled(v);
         });
    Pole(siatka, w++, "CheckBox_JednakoweCzasyNaStanowiskachRownoleglych",
         ResStr("Jednakowe czasy na stanowiskach równoległych"), true,
         [](bool v) { O_S->UstGenDanych.JednakoweCzasyNaStanowiskachRownoleglych = v; });
    Pole(siatka, w++, "CheckBox_Generator_BrakNawrotow", ResStr("Brak nawrotów"), false,
         [](bool v) { O_S->UstGenDanych.BrakNawrotow = v; });
    Pole(siatka, w++, "CheckBox_Generator_OperacjePrzerywalne", ResStr("Operacje przerywalne"), false,
         [](bool v) { O_S->UstGenDanych.OperacjePrzerywalne = v; });
    Pole(siatka, w++, "CheckBox_Generator_OperacjePodzielne", ResStr("Operacje wywłaszczalne"), false,
         [](bool v) { O_S->UstGenDanych.OperacjePodzielne = v; });
    CheckBox_Generator_UtworzKalendarz =
        Pole(siatka, w++, "CheckBox_Generator_UtworzKalendarz", ResStr("Kalendarz szczegółowy"), false,
             [](bool v) {
                 O_S->UstawieniaINI.UseCalendars = v;
                 O_S->UstawieniaINI_wykresy.ShowBreaks = v;
             });
    RadioGroup_Generator_LiczbaZmian8h =
        Grupa(siatka, w++, "RadioGroup_Generator_LiczbaZmian8h", ResStr(" Liczba zmian (8h) "),
              {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, 0, strategia);
    Pole(siatka, w++, "CheckBox_OkienkaKaskadowo", ResStr("Okna programu - kaskadowo"), false, nullptr);
}

// Copies the settings from O_S into the controls, leaving the counts as typed. Both tables copy
// the values before a control is changed, so handlers that run during the update cannot alter what
// is still to be shown.
void TForm_generator::UaktualnijOknoGeneratora()
{
    const Ustawienia_Generator& u = O_S->UstGenDanych;
    const struct {
        const char* nazwa;
        int32_t wartosc;
    } edity[] = {{"Edit_TMin", u.Tmin},
                 {"Edit_TMax", u.Tmax},
                 {"Edit_TMnoznik", u.MnoznikT},
                 {"Edit_TpzMin", u.TpzMin},
                 {"Edit_TpzMax", u.TpzMax},
                 {"Edit_KosztMin", u.KosztOpMin},
                 {"Edit_KosztMax", u.KosztOpMax},
                 {"Edit_ParallelMin", u.ParallelOpMin},
                 {"Edit_ParallelMax", u.ParallelOpMax},
                 {"Edit_procentZer", u.ProcentZasAlternatywnych},
                 {"Edit_DueDatePercent", u.DueDatePercent}};
    // setText does not emit editingFinished, so the checks stay quiet. Each name must belong to an
    // existing edit, as the lookup result is used without a null check.
    for (const auto& e : edity)
        findChild<QLineEdit*>(QString::fromLatin1(e.nazwa))->setText(QString::number(e.wartosc));
    const struct {
        const char* nazwa;
        bool zaznaczone;
    } pola[] = {{"CheckBox_KosztyProporcjonalneDoTj", u.KosztyOdwrProporcjonalneDoTj},
                {"CheckBox_Parallel_flow", O_S->ZazebianieOperacji()},
                {"CheckBox_StanowiskaAlternatywne", O_S->AlternativeMachines()},
                {"CheckBox_Generator_BrakNawrotow", u.BrakNawrotow},
                {"CheckBox_JednakoweCzasyNaStanowiskachRownoleglych", u.JednakoweCzasyNaStanowiskachRownoleglych}};
    // A box that changes state emits toggled, and its handler writes the same value back to O_S.
    // This also updates dependent controls: clearing the box for parallel stations disables
    // Edit_procentZer.
    for (const auto& p : pola)
        findChild<QCheckBox*>(QString::fromLatin1(p.nazwa))->setChecked(p.zaznaczone);
    // A strategy number without a button of its own leaves the present selection unchanged.
    if (QAbstractButton* b = RadioGroup_SchedulingStrategy->button(O_S->SchedulingStrategy))
        b->setChecked(true);
    RadioGroup_rodzajPrzeplywu->button(O_S->FlowShop() ? 1 : 0)->setChecked(true);
}

// Places the window 50 pixels right of and 30 below the corner of the main window's client panel;
// without a parent or that panel it stays where it is. The fit to the screen comes after the move,
// since the move could push part of the window off it. The refresh is repeated here because O_S
// may have changed while the window was hidden.
void TForm_generator::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const QWidget* glowne = parentWidget();
    if (const auto* panel = glowne ? glowne->findChild<QWidget*>(QStringLiteral("PanelGlownyAlClient")) : nullptr)
        move(panel->mapToGlobal(QPoint(50, 30)));
    ZmiescNaEkranie(this);
    UaktualnijOknoGeneratora();
}

// Checks the texts, orders the model and, on success, selects the starting pages. SprawdzEdity
// also stores settings from edits that have not yet emitted editingFinished.
void TForm_generator::Button1Click()
{
    // A replaced text is shown before anything is built: the planner sees
    // the model that would come out and may change it first.
    if (!SprawdzEdity())
        return;
    // Hidden, not closed: a close would bring the deletion set by WA_DeleteOnClose, while the
    // controls are still read below.
    hide();
    TZamowienieModelu z;
    z.LStanowisk = Edit_LStanowisk->text();
    z.LProcesow = Edit_LProcesow->text();
    z.LOperacjiMin = Edit_LOperacjiMin->text();
    z.LOperacji = Edit_LOperacji->text();
    z.LZlecen = Edit_LZlecen->text();
    z.LGrupPracownikow = Edit_LGrupPracownikow->text();
    z.LPracownikow = Edit_LPracownikow->text();
    z.KalendarzSzczegolowy = CheckBox_Generator_UtworzKalendarz->isChecked();
    // Button ids count from 0, so the choice "1" with id 0 gives 1 shift and "3" with id 2 gives
    // 3.
    z.LiczbaZmian = static_cast<uint16_t>(RadioGroup_Generator_LiczbaZmian8h->checkedId() + 1);
    // Stays false if RunIfIdle does not run the lambda or the build reports failure; the pages are
    // then left alone. The capture by reference relies on the lambda running before RunIfIdle
    // returns.
    bool zbudowany = false;
    RunIfIdle([&] { zbudowany = UtworzModelZGeneratora(z); });
    if (zbudowany)
        WybierzPierwszeStrony();
}

// A window that FormaNr does not return, or one without the named tab widget, is skipped, so it
// does not matter which windows are open.
void TForm_generator::WybierzPierwszeStrony()
{
    for (const auto& s : kPierwszeStrony) {
        const QWidget* okno = FormaNr(s.okno);
        if (auto* strony = okno ? okno->findChild<QTabWidget*>(QString::fromLatin1(s.strony)) : nullptr)
            strony->setCurrentIndex(s.indeks);
    }
}

// Joins the table into one text, ending each line with a newline. The lines are decoded as UTF-8
// because they contain Polish letters; an indent of 3 becomes three leading spaces.
QString TForm_generator::TekstPomocy()
{
    QString tekst;
    for (const auto& l : kPomoc)
        tekst += QString(l.wciecie, QLatin1Char(' ')) + QString::fromUtf8(l.linia) + QLatin1Char('\n');
    return tekst;
}

void TForm_generator::Button8Click()
{
    MessageDlg(TekstPomocy(), TMsgDlgType::mtInformation, mbOK);
}

// The main window becomes the parent: it deletes the generator if it is still there at the end,
// and showEvent uses it to find the place for the window.
QWidget* UtworzForm_generator(QWidget* glowne)
{
    return new TForm_generator(glowne);
}
