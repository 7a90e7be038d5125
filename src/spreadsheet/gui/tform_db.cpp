#include "spreadsheet/gui/tform_db.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/obslugaT.h"
#include "app/polecenia_db.h"
#include "app/stanform_db.h"
#include "exchange/postepimportu.h"
#include "platform/gui/tstringgridview.h"
#include "platform/pump.h"
#include "platform/resourcestrings.h"
#include "spreadsheet/UObslugaXLS.h"
#include "spreadsheet/siatkatabeli.h"
#include "spreadsheet/uModelProdukcyjnyFD.h"
#include "spreadsheet/unit2DM.h"
#include "ui/otwarteokno.h"

// A control of a tab whose commands are still to come: shown with its name
// and caption, disabled. A group opens a group box that holds what follows
// up to its end.
enum class TRodzajKontrolkiDb { Przycisk, Pole, PoleZaznaczone, Etykieta, Edycja, Siatka, Memo, Lista, Rozwijana,
                                Opcje, Grupa, KoniecGrupy };

struct TKontrolkaDb {
    TRodzajKontrolkiDb Rodzaj;
    const char* Nazwa;
    const char* Napis = "";
};

namespace {

using R = TRodzajKontrolkiDb;

struct TZakladkaDb {
    const char* Nazwa;
    const char* Napis;
    std::vector<TKontrolkaDb> Kontrolki;
};

// The tabs in their order, "ObslugaXLS" first and built apart.
const std::vector<TZakladkaDb>& ZakladkiDb()
{
    static const std::vector<TZakladkaDb> zakladki = {
        {"TabSheet_Wendax", "Wendax",
         {{R::Grupa, "", "Wendax projekt 1 - analiza obciążenia baza 2012"},
          {R::Przycisk, "Button5", "3. Pobierz dane"},
          {R::Przycisk, "Button3", "4. Utwórz raport"},
          {R::Etykieta, "", "Liczba minut na zmianę"},
          {R::Edycja, "LabeledEdit3", ""},
          {R::KoniecGrupy, ""},
          {R::Grupa, "", "Wendax harmonogram"},
          {R::Przycisk, "Button6", "2. pobierz dane"},
          {R::KoniecGrupy, ""},
          {R::Grupa, "", "Wendax projekt 2"},
          {R::Przycisk, "Button10", "2. Pobierz dane"},
          {R::Przycisk, "Button11", "3. Utwórz raport"},
          {R::Edycja, "Edit3", ""},
          {R::Edycja, "Edit4", ""},
          {R::Edycja, "LabeledEdit_wendax_duedate", ""},
          {R::Pole, "CheckBox3", "wstecz"},
          {R::Pole, "CheckBox_WEndax2_operacjePodzielne", "operacje podzielne"},
          {R::KoniecGrupy, ""}}},
        {"TabSheet_wirtaS", "WirtaLon",
         {{R::Etykieta, "Label6", ""},
          {R::Etykieta, "Label7", ""},
          {R::Przycisk, "Button7", "JSON Odczyt DaneWe"},
          {R::Przycisk, "Button9", "JSON Odczyt Parametrów"},
          {R::Przycisk, "Button12", "JSON Odczyt Kryteriów"},
          {R::Przycisk, "Button8", "Zapis  DaneWY JSON"},
          {R::Przycisk, "Button15", "Zapis  DaneWE JSON"},
          {R::Pole, "", "Zapsiz do pliku"},
          {R::Grupa, "", " Odczyt bezpośredni "},
          {R::Przycisk, "Button_OdczytJSON_bezposredni", "odczyt"},
          {R::KoniecGrupy, ""},
          {R::Memo, "Memo1"}}},
        {"Tabsheet_Interfejs_YV", "Interfejs_YV",
         {{R::PoleZaznaczone, "CheckBox_Alg_YV", "Tylko algorytm A_YV"},
          {R::Pole, "CheckBox_UstalonyCyklRozpOperacji", "*Stały cykl rozpoczęcia operacji"},
          {R::Edycja, "Edit_UstalonyCyklRozpOperacji", ""},
          {R::Opcje, "RadioGroup_bufory_jakie", "ustalone|dowolne"},
          {R::Przycisk, "", "Harmonogramowanie YV"}}},
        {"TabSheet_DQF", "DQF",
         {{R::Pole, "", "A_03 - operations sequences on resources"},
          {R::Pole, "", "A_01 - RUW - separately (repetitive production)"},
          {R::Grupa, "", "A_0 - operations sequences on resources  "},
          {R::Siatka, "StringGrid3"},
          {R::Przycisk, "", "read *.seq"},
          {R::Przycisk, "", "read *.skk"},
          {R::Rozwijana, "", "Load input sequence"},
          {R::Etykieta, "", "Sequence label:"},
          {R::Pole, "CheckBox11", "numbers of batches"},
          {R::Pole, "", "RUW"},
          {R::KoniecGrupy, ""}}},
        {"TabSheet_Lekin", "Lekin",
         {{R::Grupa, "", "Odczyt danych z plików "},
          {R::Przycisk, "Button16", "Wczytaj *.mch"},
          {R::Etykieta, "Label9", "wybierz plik"},
          {R::Przycisk, "Button17", "Wczytaj *.job"},
          {R::Etykieta, "Label8", "wybierz plik"},
          {R::Przycisk, "Button18", "Struktura wczytanych danych"},
          {R::Przycisk, "Button19", "Dalej"},
          {R::KoniecGrupy, ""},
          {R::Memo, "Memo2"}}},
        {"TabSheet_Excel", "ZTaGW Excel_WK",
         {{R::Przycisk, "Button14", "1. Otwórz plik xls"},
          {R::Przycisk, "Button21", "2. Pobierz zlecenia"},
          {R::Przycisk, "BitBtn3", "Zapisz do CSV  ' ;'"},
          {R::Przycisk, "btn_ExportDanychDoSG", "Dane do Tabeli"},
          {R::Opcje, "RadioGroup5", "Nadpisz|Dodaj"},
          {R::Etykieta, "Label10", ""},
          {R::Siatka, "StringGrid_Excel"}}},
        {"TabSheet1", "Excel M + P",
         {{R::Przycisk, "Button23", "1. Otwórz plik xls _ M + Kal"},
          {R::Przycisk, "Button24", "1. Otwórz plik xls _ Proc Zlec"},
          {R::Przycisk, "Button22", "2. Import danych TPX - zlec."},
          {R::Siatka, "StringGrid_XLS_Maszyny"},
          {R::Siatka, "StringGrid_XLS_Procesy"}}},
        {"TabSheet2", "Import xls",
         {{R::Przycisk, "Button25", "1. Otwórz plik xls"},
          {R::Przycisk, "Button_xlsM", "-> Stanowiska"},
          {R::Przycisk, "Button27", "-> Procesy + t1op"},
          {R::Przycisk, "Button28", "-> Operacje"},
          {R::Przycisk, "Button90", "Pobierz sekwencję zleceń"},
          {R::Siatka, "StringGrid_ImportXls"},
          {R::Siatka, "StringGrid5"}}},
        {"TabSheet_Kelu", "Kelu xls",
         {{R::Etykieta, "Label11", ""},
          {R::Etykieta, "Label12", ""},
          {R::Przycisk, "Button_KeluProcOtworz", "1. Wczytaj procesy z pliku"},
          {R::Przycisk, "Button29", "2. Utwórz wzorce procesów"},
          {R::Przycisk, "Button_wczytajZlecenia_z_BOM_Kelu", "1. Wczytaj zlecenia z pliku BOM (xls)"},
          {R::Przycisk, "Button30", "Karty pracy -> xlsx"},
          {R::Pole, "CheckBox_Kelu_operacjePodzielne", "Operacje podzielne"},
          {R::Pole, "CheckBox_UsuwajWczesniejszeZlecenia_Kelu", "usuń wcześniejsze zlecenia"},
          {R::Pole, "CheckBox_ExcelPodgladWypelniania", "podgląd wypełniania"},
          {R::Siatka, "StringGrid_Kelu"}}},
        {"TabSheet_Perdun", "UV",
         {{R::Przycisk, "Button_wczytajZlecenia_Perdun", "1. Wczytaj zlecenia z pliku (xls)"},
          {R::Pole, "CheckBox_UsuwajWczesniejszeZlecenia_Per_Dun", "usuń wcześniejsze zlecenia"},
          {R::Pole, "CheckBox_PerDun_wczytajDaty", "Wczytaj daty rozpoczęcia"},
          {R::Siatka, "StringGrid_Per_Dun"}}},
        {"TabSheet_BC_Interface", "BC_Interface",
         {{R::Grupa, "Panel37", "Resources"},
          {R::Lista, "ListBox_Zasoby"},
          {R::KoniecGrupy, ""},
          {R::Grupa, "Panel28", ""},
          {R::Lista, "ListBox_Operations"},
          {R::KoniecGrupy, ""},
          {R::Grupa, "Panel31", "BC of resource"},
          {R::Siatka, "SG_BC"},
          {R::Przycisk, "Button_BCResCancellation", "Cancel reservation"},
          {R::Przycisk, "Button44", "Del. temp.B"},
          {R::Przycisk, "Button45", "Rate one"},
          {R::Przycisk, "Button46", "Rate all"},
          {R::KoniecGrupy, ""},
          {R::Grupa, "", "Reservations"},
          {R::Siatka, "SG_BC_Reservations"},
          {R::Przycisk, "", "Reservation"},
          {R::KoniecGrupy, ""},
          {R::Grupa, "", "Rating"},
          {R::Siatka, "SG_BC_Rating"},
          {R::Siatka, "SG_BC_RatingSzczegoly"},
          {R::Memo, "Memo4"},
          {R::KoniecGrupy, ""},
          {R::Grupa, "", " BC "},
          {R::Przycisk, "Button33", "Read MyNodes"},
          {R::Przycisk, "Button38", "Read Update"},
          {R::Przycisk, "", "Validate"},
          {R::KoniecGrupy, ""},
          {R::Grupa, "", " Operations "},
          {R::Edycja, "Edit_BC_Owner", ""},
          {R::Przycisk, "Button_TworzenieBlokowNaBazieHarmonogramu", "Create blocs from schedule"},
          {R::Przycisk, "Button42", "Reservations -> Breaks"},
          {R::KoniecGrupy, ""},
          {R::Grupa, "", " BC out "},
          {R::Przycisk, "Button41", "Save BC"},
          {R::KoniecGrupy, ""},
          {R::Grupa, "", "  BC in "},
          {R::Przycisk, "Button37", "Read BC"},
          {R::KoniecGrupy, ""},
          {R::Grupa, "", " Options "},
          {R::Pole, "", "Add resource hash"},
          {R::Pole, "CheckBox18", "show operations list"},
          {R::KoniecGrupy, ""},
          {R::Grupa, "", " Info "},
          {R::Etykieta, "Label_BC_T1min", ""},
          {R::Etykieta, "Label_BC_T2max", ""},
          {R::Etykieta, "Label_BC_LiczbaBlokow", ""},
          {R::Etykieta, "Label39", "BC_count:"},
          {R::KoniecGrupy, ""},
          {R::Grupa, "", " BC Resources rating "},
          {R::Edycja, "Edit_BC_vT1", ""},
          {R::Edycja, "Edit_BC_vT2", ""},
          {R::Edycja, "Edit_BC_T1", ""},
          {R::Edycja, "Edit_BC_T2", ""},
          {R::Przycisk, "Button43", "Rate "},
          {R::KoniecGrupy, ""},
          {R::Przycisk, "BitBtn1", ">>"},
          {R::Przycisk, "BitBtn5", "<<"}}},
        {"TabSheet_FlexSim", "FlexSim",
         {{R::Przycisk, "Button35", "Zapisz do xls"}, {R::Przycisk, "Button36", "Wczytaj bieżący harmonogram"}}},
        {"Tov_MM", "Tov MM",
         {{R::Przycisk, "Button66", "0c. Utw. system MM"},
          {R::Przycisk, "Button72", "0z. Utw. system MM"},
          {R::Przycisk, "Button88", "0. Utw. Zasoby"},
          {R::Przycisk, "Button51", "Perła na stanowiskach"},
          {R::Przycisk, "Button67", "Opis cyklu"},
          {R::Etykieta, "", "Sekwencja"},
          {R::Edycja, "Edit_LiczbaWczytywanychWierszySekwencji", "134"},
          {R::Etykieta, "", "Takt"},
          {R::Edycja, "Edit_Takt", "240"},
          {R::Etykieta, "", "liczba M"},
          {R::Edycja, "Edit23", "14"},
          {R::Przycisk, "Button59", "1. Czasy montażu"},
          {R::Przycisk, "Button52", "2. Sekwencja (perła)"},
          {R::Przycisk, "Button64", "1a. Czasy: pętla ze zwrotnicami"},
          {R::Przycisk, "Button60", "2a. Czasy montażu"},
          {R::Przycisk, "Button62", "3a. Sekwencja Zwrot."},
          {R::Przycisk, "Button63", "1b. Czasy: pętla z łukami"},
          {R::Przycisk, "Button61", "1c. Czasy: pętla z suwnicami"},
          {R::Przycisk, "Button68", "3c. Sekwencja (perła)"},
          {R::Przycisk, "Button73", "1z. Czasy: pętla z łukami"},
          {R::Przycisk, "Button65", "2bc. Czasy montażu - Suwnice"},
          {R::Grupa, "", "ZIR2025"},
          {R::Przycisk, "Button89", "1. Czasy: pętla z łukami"},
          {R::KoniecGrupy, ""},
          {R::Przycisk, "Button69", "3b. Sekwencja Łuki"},
          {R::Siatka, "SG_tovMM_CzasyMontazu"},
          {R::Siatka, "SG_tovMM_CzasyPetli"},
          {R::Siatka, "SG_tovMM_Perla"}}},
        {"TabSheet_tabeleDB", "Tabele DB",
         {{R::Przycisk, "Button2", "1. Otwórz plik bazy"},
          {R::Przycisk, "BitBtn_CzytKonfADO", "2. Plik .conf"},
          {R::Przycisk, "Button1", "3. Pobierz dane"},
          {R::Przycisk, "BitBtn_ZapisKonfADO", "& conf"},
          {R::Rozwijana, "ComboBox1", "select table"},
          {R::Rozwijana, "ComboBox2", "Select table"},
          {R::Rozwijana, "ComboBox3", "Select column"},
          {R::Siatka, "StringGrid1"},
          {R::Siatka, "StringGrid2"},
          {R::Siatka, "DBGrid1"}}},
        {"TabSheet_FireDac", "TabSheet_FireDac", {{R::Przycisk, "Button91", "Button91"}}},
    };
    return zakladki;
}

QString Utf(const char* tekst)
{
    return QString::fromUtf8(tekst);
}

template <class W>
W* Nazwana(W* w, const char* nazwa)
{
    if (*nazwa)
        w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

QWidget* KontrolkaDb(const TKontrolkaDb& k, QWidget* rodzic)
{
    switch (k.Rodzaj) {
    case R::Przycisk:
        return Nazwana(new QPushButton(ResStr(k.Napis), rodzic), k.Nazwa);
    case R::Pole:
    case R::PoleZaznaczone: {
        auto* pole = Nazwana(new QCheckBox(ResStr(k.Napis), rodzic), k.Nazwa);
        pole->setChecked(k.Rodzaj == R::PoleZaznaczone);
        return pole;
    }
    case R::Etykieta:
        return Nazwana(new QLabel(ResStr(k.Napis), rodzic), k.Nazwa);
    case R::Edycja:
        return Nazwana(new QLineEdit(Utf(k.Napis), rodzic), k.Nazwa);
    case R::Siatka:
        return Nazwana(new QTableWidget(rodzic), k.Nazwa);
    case R::Memo:
        return Nazwana(new QPlainTextEdit(rodzic), k.Nazwa);
    case R::Lista:
        return Nazwana(new QListWidget(rodzic), k.Nazwa);
    case R::Rozwijana: {
        auto* lista = Nazwana(new QComboBox(rodzic), k.Nazwa);
        lista->setPlaceholderText(ResStr(k.Napis));
        return lista;
    }
    case R::Opcje: {
        auto* grupa = Nazwana(new QGroupBox(rodzic), k.Nazwa);
        auto* uklad = new QVBoxLayout(grupa);
        const QStringList opcje = Utf(k.Napis).split(u'|');
        for (const QString& opcja : opcje) {
            auto* przycisk = new QRadioButton(ResStr(opcja.toUtf8().constData()), grupa);
            przycisk->setChecked(opcja == opcje.front());
            uklad->addWidget(przycisk);
        }
        return grupa;
    }
    case R::Grupa:
    case R::KoniecGrupy:
        break;
    }
    return nullptr;
}

} // namespace

TForm_db::TForm_db(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    TStanForm_db& stan = OtworzOkno<TStanForm_db>();
    stan_ = std::static_pointer_cast<TStanForm_db>(stan.shared_from_this());
    setObjectName(QStringLiteral("Form_db"));
    setWindowTitle(ResStr("ZoRV interfejs danych zewnętrznych"));
    auto* uklad = new QVBoxLayout(this);
    Panel1();
    uklad->addWidget(findChild<QWidget*>(QStringLiteral("Panel1")));
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 100);
    uklad->addWidget(Gauge1);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    uklad->addWidget(PageControl1, 1);
    Zakladki();
    auto* pasek = new QStatusBar(this);
    pasek->setObjectName(QStringLiteral("StatusBar1"));
    for (int i = 0; i < 2; ++i) {
        StatusBar1Panels[i] = new QLabel(pasek);
        StatusBar1Panels[i]->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i));
        StatusBar1Panels[i]->setMinimumWidth(50);
        pasek->addWidget(StatusBar1Panels[i], i);
    }
    uklad->addWidget(pasek);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    stan.OdczytXLS.OpenDialog1.Filter =
        QStringLiteral("Access_mdb|*.mdb|Access_accdb|*.accdb|wszystkie pliki|*.*|Excel xls*|*.xls*");
    stan.OdczytXLS.OpenDialog1.FilterIndex = 2;
    // Nothing to disconnect before the database tools join.
    stan.RozlaczPolaczenie = [] {};
    PostepImportu().Status = [panel = QPointer<QLabel>(StatusBar1Panels[1])](const QString& tekst) {
        if (panel)
            panel->setText(tekst);
    };
    PostepImportu().Procent = [gauge = QPointer<QProgressBar>(Gauge1)](int procent) {
        if (gauge)
            gauge->setValue(procent);
    };
    PokazOdczytXLS();
}

TForm_db::~TForm_db()
{
    PostepImportu() = {};
    for (TStanTekstu* tekst : powiazaneTeksty_)
        tekst->SetOnChange({});
    stan_->RozlaczPolaczenie = nullptr;
    ZamknijOkno<TStanForm_db>();
}

void TForm_db::Panel1()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* uklad = new QHBoxLayout(panel);
    auto* stop = new QPushButton(QStringLiteral("Stop"), panel);
    stop->setObjectName(QStringLiteral("Button4"));
    // Stop works while an import pumps: no busy guard.
    connect(stop, &QPushButton::clicked, this, [] { O_S->Stop = true; });
    uklad->addWidget(stop);
    Edit_WlascicielDanych = new QLineEdit(panel);
    Edit_WlascicielDanych->setObjectName(QStringLiteral("Edit_WlascicielDanych"));
    connect(Edit_WlascicielDanych, &QLineEdit::textChanged, this, [this] { Edit_WlascicielDanychChange(); });
    uklad->addWidget(Edit_WlascicielDanych);
    auto* ok = new QPushButton(QStringLiteral("OK"), panel);
    ok->setObjectName(QStringLiteral("Button_ZapiszWlascicielaDoINI"));
    connect(ok, &QPushButton::clicked, this, [this] { Button_ZapiszWlascicielaDoINIClick(); });
    uklad->addWidget(ok);
    uklad->addStretch();
}

void TForm_db::Zakladki()
{
    auto* xls = new QWidget(PageControl1);
    xls->setObjectName(QStringLiteral("TabSheet_ObslugaXLS"));
    PageControl1->addTab(xls, QStringLiteral("ObslugaXLS"));
    ZakladkaObslugaXLS(new QVBoxLayout(xls));
    for (const TZakladkaDb& z : ZakladkiDb()) {
        auto* strona = new QWidget(PageControl1);
        strona->setObjectName(QString::fromLatin1(z.Nazwa));
        PageControl1->addTab(strona, ResStr(z.Napis));
        DodajKontrolki(strona, z.Kontrolki);
    }
    TStanForm_db& s = *stan_;
    const std::pair<const char*, TStanTekstu*> teksty[] = {
        {"Edit_BC_Owner", &s.Edit_BC_Owner},       {"Edit_BC_T1", &s.Edit_BC_T1},
        {"Edit_BC_T2", &s.Edit_BC_T2},             {"Edit_BC_vT1", &s.Edit_BC_vT1},
        {"Edit_BC_vT2", &s.Edit_BC_vT2},           {"Label_BC_LiczbaBlokow", &s.Label_BC_LiczbaBlokow},
        {"Label_BC_T1min", &s.Label_BC_T1min},     {"Label_BC_T2max", &s.Label_BC_T2max},
        {"LabeledEdit3", &s.LabeledEdit3}};
    for (const auto& [nazwa, tekst] : teksty)
        PowiazTekst(nazwa, *tekst);
    Memo1 = PageControl1->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    Memo1->setEnabled(true);
    Memo1->installEventFilter(this);
}

void TForm_db::DodajKontrolki(QWidget* strona, const std::vector<TKontrolkaDb>& kontrolki)
{
    // A tab's tools scroll on a screen too low for them.
    auto* tresc = new QWidget;
    auto* uklad = new QVBoxLayout(tresc);
    QBoxLayout* biezacy = uklad;
    QWidget* rodzic = tresc;
    for (const TKontrolkaDb& k : kontrolki) {
        if (k.Rodzaj == R::Grupa) {
            auto* grupa = Nazwana(new QGroupBox(ResStr(k.Napis), tresc), k.Nazwa);
            uklad->addWidget(grupa);
            biezacy = new QHBoxLayout(grupa);
            rodzic = grupa;
        } else if (k.Rodzaj == R::KoniecGrupy) {
            biezacy = uklad;
            rodzic = tresc;
        } else if (QWidget* w = KontrolkaDb(k, rodzic)) {
            w->setEnabled(false);
            biezacy->addWidget(w);
        }
    }
    uklad->addStretch();
    auto* przewijana = new QScrollArea(strona);
    przewijana->setFrameShape(QFrame::NoFrame);
    przewijana->setWidgetResizable(true);
    przewijana->setWidget(tresc);
    auto* zewnetrzny = new QVBoxLayout(strona);
    zewnetrzny->setContentsMargins(0, 0, 0, 0);
    zewnetrzny->addWidget(przewijana);
}

void TForm_db::PowiazTekst(const char* nazwa, TStanTekstu& tekst)
{
    QWidget* w = PageControl1->findChild<QWidget*>(QString::fromLatin1(nazwa));
    const QPointer<QWidget> widok(w);
    const auto pokaz = [widok, &tekst] {
        if (auto* etykieta = qobject_cast<QLabel*>(widok.data()))
            etykieta->setText(tekst.Text());
        else if (auto* edycja = qobject_cast<QLineEdit*>(widok.data()))
            edycja->setText(tekst.Text());
    };
    pokaz();
    tekst.SetOnChange(pokaz);
    powiazaneTeksty_.push_back(&tekst);
}

void TForm_db::ZakladkaObslugaXLS(QVBoxLayout* strona)
{
    QWidget* rodzic = strona->parentWidget();
    auto* przyciski = new QHBoxLayout;
    strona->addLayout(przyciski);
    auto* wczytaj = new QPushButton(ResStr("1. Wczytaj XLS"), rodzic);
    wczytaj->setObjectName(QStringLiteral("Button_LoadXLS"));
    connect(wczytaj, &QPushButton::clicked, this, [this] { Button_LoadXLSClick(); });
    przyciski->addWidget(wczytaj);
    auto* pokazDane = new QCheckBox(ResStr("Pokaż dane"), rodzic);
    pokazDane->setObjectName(QStringLiteral("CheckBox_PokazDaneFD_w_SG"));
    pokazDane->setChecked(true);
    stan_->OdczytXLS.CheckBox_PokazDaneFD_w_SG = true;
    connect(pokazDane, &QCheckBox::toggled, this, [this](bool t) { stan_->OdczytXLS.CheckBox_PokazDaneFD_w_SG = t; });
    przyciski->addWidget(pokazDane);
    auto* buduj = new QPushButton(ResStr("2. Utworz model"), rodzic);
    buduj->setObjectName(QStringLiteral("Button_TworzenieModeluTrad"));
    connect(buduj, &QPushButton::clicked, this, [this] { Button_TworzenieModeluTradClick(); });
    przyciski->addWidget(buduj);
    ComboBox_Arkusze = new QComboBox(rodzic);
    ComboBox_Arkusze->setObjectName(QStringLiteral("ComboBox_Arkusze"));
    connect(ComboBox_Arkusze, &QComboBox::activated, this, [this] { ComboBox_ArkuszeChange(); });
    przyciski->addWidget(ComboBox_Arkusze);
    Label_StanPostepu = new QLabel(rodzic);
    Label_StanPostepu->setObjectName(QStringLiteral("Label_StanPostepu"));
    przyciski->addWidget(Label_StanPostepu);
    przyciski->addStretch();
    LabelXLS_1 = new QLabel(rodzic);
    LabelXLS_1->setObjectName(QStringLiteral("LabelXLS_1"));
    strona->addWidget(LabelXLS_1);
    auto* siatka = new TStringGridView(stan_->UdzialSiatki(stan_->OdczytXLS.StringGrid_FDMemTable), rodzic);
    siatka->setObjectName(QStringLiteral("StringGrid_FDMemTable"));
    strona->addWidget(siatka, 2);
    Memo_OdczytXLS = new QPlainTextEdit(rodzic);
    Memo_OdczytXLS->setObjectName(QStringLiteral("Memo_OdczytXLS"));
    Memo_OdczytXLS->setReadOnly(true);
    strona->addWidget(Memo_OdczytXLS, 1);
}

void TForm_db::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;
    const QSignalBlocker blokada(Edit_WlascicielDanych);
    Edit_WlascicielDanych->setText(PokazanieFormDb());
    Edit_WlascicielDanychChange();
}

bool TForm_db::eventFilter(QObject* obiekt, QEvent* e)
{
    if (obiekt == Memo1 && e->type() == QEvent::KeyPress) {
        const auto* klawisz = static_cast<QKeyEvent*>(e);
        if (klawisz->key() == Qt::Key_A && (klawisz->modifiers() & Qt::ControlModifier)
            && !(klawisz->modifiers() & Qt::AltModifier)) {
            Memo1->selectAll();
            return true;
        }
    }
    return QWidget::eventFilter(obiekt, e);
}

void TForm_db::Edit_WlascicielDanychChange()
{
    const TWidokZakladek widok = WidokZakladek(Edit_WlascicielDanych->text());
    for (const TZakladkaKlucza& z : kZakladkiKluczy) {
        const QString nazwa = QLatin1String(z.Zakladka);
        if (nazwa == QLatin1String("TabSheet_ObslugaXLS"))
            continue;
        const int i = PageControl1->indexOf(PageControl1->findChild<QWidget*>(nazwa));
        PageControl1->setTabVisible(i, widok.Widoczne.contains(nazwa));
    }
    if (!widok.Aktywna.isEmpty())
        PageControl1->setCurrentWidget(PageControl1->findChild<QWidget*>(widok.Aktywna));
}

void TForm_db::Button_ZapiszWlascicielaDoINIClick()
{
    RunIfIdle([this] { ZapiszWlascicielaDanych(Edit_WlascicielDanych->text()); });
}

void TForm_db::Timer1Timer()
{
    Gauge1->setValue(ProcentPostepuDb());
    StatusBar1Panels[1]->setText(TekstPostepuDb());
}

void TForm_db::Button_LoadXLSClick()
{
    RunIfIdle([this] { WczytajXLS(stan_->OdczytXLS, DataModule1()); });
    PokazOdczytXLS();
}

void TForm_db::ComboBox_ArkuszeChange()
{
    RunIfIdle([this] { ::ComboBox_ArkuszeChange(stan_->OdczytXLS, DataModule1(), ComboBox_Arkusze->currentText()); });
}

void TForm_db::Button_TworzenieModeluTradClick()
{
    const bool zbudowany = UtworzModelXLS(stan_->OdczytXLS, DataModule1());
    PokazOdczytXLS();
    if (zbudowany) {
        show();
        raise();
        activateWindow();
    }
}

void TForm_db::PokazOdczytXLS()
{
    const TStanOdczytuXLS& s = stan_->OdczytXLS;
    Memo_OdczytXLS->setPlainText(s.Memo_OdczytXLS.join(u'\n'));
    Label_StanPostepu->setText(s.Label_StanPostepu);
    LabelXLS_1->setText(s.LabelXLS_1);
    // The gauge counts in percent; the read counts rows.
    if (s.Gauge1.MaxValue > s.Gauge1.MinValue)
        Gauge1->setValue(static_cast<int>(static_cast<qint64>(s.Gauge1.Progress - s.Gauge1.MinValue) * 100
                                          / (s.Gauge1.MaxValue - s.Gauge1.MinValue)));
    QStringList biezace;
    for (int i = 0; i < ComboBox_Arkusze->count(); ++i)
        biezace << ComboBox_Arkusze->itemText(i);
    if (biezace != s.ComboBox_Arkusze) {
        ComboBox_Arkusze->clear();
        ComboBox_Arkusze->addItems(s.ComboBox_Arkusze);
        ComboBox_Arkusze->setCurrentIndex(-1);
    }
}

TForm_db* UtworzForm_db(QWidget* glowne)
{
    return PokazLubUtworz<TForm_db>([glowne] { return new TForm_db(glowne); });
}
