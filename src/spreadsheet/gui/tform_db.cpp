/*
 * Builds the external-data window from a table of tabs and controls, which loops turn into
 * widgets; the functions of the separate tabs then find those widgets by object name and give them
 * commands. The data live in TStanForm_db and the window shows them: single texts through change
 * hooks, the XLS reading through PokazOdczytXLS, progress through the PostepImportu hooks. The
 * order counts: the state is opened first, the tabs are built next, the wiring follows, and the
 * destructor takes the hooks away before it closes the state.
 */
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
#include "spreadsheet/gui/zakladkatovmm.h"
#include "spreadsheet/gui/zakladkabc.h"
#include "spreadsheet/gui/zakladkafiredac.h"
#include "spreadsheet/gui/zakladkadqf.h"
#include "spreadsheet/gui/zakladkalekin.h"
#include "spreadsheet/gui/zakladkawirtalon.h"
#include "spreadsheet/gui/zakladkayv.h"
#include "spreadsheet/gui/zakladkiarkuszy.h"
#include "spreadsheet/gui/skoroszytyokna_db.h"
#include "spreadsheet/gui/zakladkatabeledb.h"
#include "spreadsheet/gui/zakladkawendax.h"
#include "spreadsheet/siatkatabeli.h"
#include "spreadsheet/uModelProdukcyjnyFD.h"
#include "spreadsheet/unit2DM.h"
#include "ui/otwarteokno.h"

// A control of a tab whose commands are still to come: shown with its name
// and caption, disabled. A group opens a group box that holds what follows
// up to its end.
enum class TRodzajKontrolkiDb { Przycisk, Pole, PoleZaznaczone, Etykieta, Edycja, Siatka, Memo, Lista, Rozwijana,
                                Opcje, Grupa, KoniecGrupy };

// Holds plain pointers to string literals, which last as long as the program, so records can be
// copied without any question of ownership.
struct TKontrolkaDb {
    TRodzajKontrolkiDb Rodzaj;
    // The object name by which the wiring and the bound texts find the widget; with an empty one
    // the widget stays unnamed and cannot be found that way.
    const char* Nazwa;
    // Read according to the kind: a caption for buttons, boxes, labels and groups, the starting
    // text of Edycja, the placeholder of Rozwijana, the choices of Opcje divided by "|". Siatka,
    // Memo and Lista ignore it.
    const char* Napis = "";
};

namespace {

using KDb = TRodzajKontrolkiDb;

// One page of PageControl1. Nazwa becomes the page's object name, which the owner's view of the
// tabs and the wiring search for, so it must change together with them; Napis is the visible
// title. Kontrolki are laid out in the order given.
struct TZakladkaDb {
    const char* Nazwa;
    const char* Napis;
    std::vector<TKontrolkaDb> Kontrolki;
};

// The tabs in their order, "ObslugaXLS" first and built apart.
const std::vector<TZakladkaDb>& ZakladkiDb()
{
    // Built once, at the first call, and shared afterwards. The control lists are flat: what
    // stands between Grupa and KoniecGrupy goes into that group box, and whatever follows returns
    // to the page itself.
    static const std::vector<TZakladkaDb> zakladki = {
        {"TabSheet_Wendax", "Wendax",
         {{KDb::Grupa, "", "Wendax projekt 1 - analiza obciążenia baza 2012"},
          {KDb::Przycisk, "Button5", "3. Pobierz dane"},
          {KDb::Przycisk, "Button3", "4. Utwórz raport"},
          {KDb::Etykieta, "", "Liczba minut na zmianę"},
          {KDb::Edycja, "LabeledEdit3", ""},
          {KDb::KoniecGrupy, ""},
          {KDb::Grupa, "", "Wendax harmonogram"},
          {KDb::Przycisk, "Button6", "2. pobierz dane"},
          {KDb::KoniecGrupy, ""},
          {KDb::Grupa, "", "Wendax projekt 2"},
          {KDb::Przycisk, "Button10", "2. Pobierz dane"},
          {KDb::Przycisk, "Button11", "3. Utwórz raport"},
          {KDb::Edycja, "Edit3", ""},
          {KDb::Edycja, "Edit4", ""},
          {KDb::Edycja, "LabeledEdit_wendax_duedate", ""},
          {KDb::Pole, "CheckBox3", "wstecz"},
          {KDb::Pole, "CheckBox_WEndax2_operacjePodzielne", "operacje podzielne"},
          {KDb::KoniecGrupy, ""}}},
        {"TabSheet_wirtaS", "WirtaLon",
         {{KDb::Etykieta, "Label6", ""},
          {KDb::Etykieta, "Label7", ""},
          {KDb::Przycisk, "Button7", "JSON Odczyt DaneWe"},
          {KDb::Przycisk, "Button9", "JSON Odczyt Parametrów"},
          {KDb::Przycisk, "Button12", "JSON Odczyt Kryteriów"},
          {KDb::Przycisk, "Button8", "Zapis  DaneWY JSON"},
          {KDb::Przycisk, "Button15", "Zapis  DaneWE JSON"},
          {KDb::Pole, "", "Zapsiz do pliku"},
          {KDb::Grupa, "", " Odczyt bezpośredni "},
          {KDb::Przycisk, "Button_OdczytJSON_bezposredni", "odczyt"},
          {KDb::KoniecGrupy, ""},
          {KDb::Memo, "Memo1"}}},
        {"Tabsheet_Interfejs_YV", "Interfejs_YV",
         {{KDb::PoleZaznaczone, "CheckBox_Alg_YV", "Tylko algorytm A_YV"},
          {KDb::Pole, "CheckBox_UstalonyCyklRozpOperacji", "*Stały cykl rozpoczęcia operacji"},
          {KDb::Edycja, "Edit_UstalonyCyklRozpOperacji", ""},
          {KDb::Opcje, "RadioGroup_bufory_jakie", "ustalone|dowolne"},
          {KDb::Przycisk, "", "Harmonogramowanie YV"}}},
        {"TabSheet_DQF", "DQF",
         {{KDb::Pole, "", "A_03 - operations sequences on resources"},
          {KDb::Pole, "", "A_01 - RUW - separately (repetitive production)"},
          {KDb::Grupa, "", "A_0 - operations sequences on resources  "},
          {KDb::Siatka, "StringGrid3"},
          {KDb::Przycisk, "", "read *.seq"},
          {KDb::Przycisk, "", "read *.skk"},
          {KDb::Rozwijana, "", "Load input sequence"},
          {KDb::Etykieta, "", "Sequence label:"},
          {KDb::Pole, "CheckBox11", "numbers of batches"},
          {KDb::Pole, "", "RUW"},
          {KDb::KoniecGrupy, ""}}},
        {"TabSheet_Lekin", "Lekin",
         {{KDb::Grupa, "", "Odczyt danych z plików "},
          {KDb::Przycisk, "Button16", "Wczytaj *.mch"},
          {KDb::Etykieta, "Label9", "wybierz plik"},
          {KDb::Przycisk, "Button17", "Wczytaj *.job"},
          {KDb::Etykieta, "Label8", "wybierz plik"},
          {KDb::Przycisk, "Button18", "Struktura wczytanych danych"},
          {KDb::Przycisk, "Button19", "Dalej"},
          {KDb::KoniecGrupy, ""},
          {KDb::Memo, "Memo2"}}},
        {"TabSheet_Excel", "ZTaGW Excel_WK",
         {{KDb::Przycisk, "Button14", "1. Otwórz plik xls"},
          {KDb::Przycisk, "Button21", "2. Pobierz zlecenia"},
          {KDb::Przycisk, "BitBtn3", "Zapisz do CSV  ' ;'"},
          {KDb::Przycisk, "btn_ExportDanychDoSG", "Dane do Tabeli"},
          {KDb::Opcje, "RadioGroup5", "Nadpisz|Dodaj"},
          {KDb::Etykieta, "Label10", ""},
          {KDb::Siatka, "StringGrid_Excel"}}},
        {"TabSheet1", "Excel M + P",
         {{KDb::Przycisk, "Button23", "1. Otwórz plik xls _ M + Kal"},
          {KDb::Przycisk, "Button24", "1. Otwórz plik xls _ Proc Zlec"},
          {KDb::Przycisk, "Button22", "2. Import danych TPX - zlec."},
          {KDb::Siatka, "StringGrid_XLS_Maszyny"},
          {KDb::Siatka, "StringGrid_XLS_Procesy"}}},
        {"TabSheet2", "Import xls",
         {{KDb::Przycisk, "Button25", "1. Otwórz plik xls"},
          {KDb::Przycisk, "Button_xlsM", "-> Stanowiska"},
          {KDb::Przycisk, "Button27", "-> Procesy + t1op"},
          {KDb::Przycisk, "Button28", "-> Operacje"},
          {KDb::Przycisk, "Button90", "Pobierz sekwencję zleceń"},
          {KDb::Siatka, "StringGrid_ImportXls"},
          {KDb::Siatka, "StringGrid5"}}},
        {"TabSheet_Kelu", "Kelu xls",
         {{KDb::Etykieta, "Label11", ""},
          {KDb::Etykieta, "Label12", ""},
          {KDb::Przycisk, "Button_KeluProcOtworz", "1. Wczytaj procesy z pliku"},
          {KDb::Przycisk, "Button29", "2. Utwórz wzorce procesów"},
          {KDb::Przycisk, "Button_wczytajZlecenia_z_BOM_Kelu", "1. Wczytaj zlecenia z pliku BOM (xls)"},
          {KDb::Przycisk, "Button30", "Karty pracy -> xlsx"},
          {KDb::Pole, "CheckBox_Kelu_operacjePodzielne", "Operacje podzielne"},
          {KDb::Pole, "CheckBox_UsuwajWczesniejszeZlecenia_Kelu", "usuń wcześniejsze zlecenia"},
          {KDb::Pole, "CheckBox_ExcelPodgladWypelniania", "podgląd wypełniania"},
          {KDb::Siatka, "StringGrid_Kelu"}}},
        {"TabSheet_Perdun", "UV",
         {{KDb::Przycisk, "Button_wczytajZlecenia_Perdun", "1. Wczytaj zlecenia z pliku (xls)"},
          {KDb::Pole, "CheckBox_UsuwajWczesniejszeZlecenia_Per_Dun", "usuń wcześniejsze zlecenia"},
          {KDb::Pole, "CheckBox_PerDun_wczytajDaty", "Wczytaj daty rozpoczęcia"},
          {KDb::Siatka, "StringGrid_Per_Dun"}}},
        {"TabSheet_BC_Interface", "BC_Interface",
         {{KDb::Grupa, "Panel37", "Resources"},
          {KDb::Lista, "ListBox_Zasoby"},
          {KDb::KoniecGrupy, ""},
          {KDb::Grupa, "Panel28", ""},
          {KDb::Lista, "ListBox_Operations"},
          {KDb::KoniecGrupy, ""},
          {KDb::Grupa, "Panel31", "BC of resource"},
          {KDb::Siatka, "SG_BC"},
          {KDb::Przycisk, "Button_BCResCancellation", "Cancel reservation"},
          {KDb::Przycisk, "Button44", "Del. temp.B"},
          {KDb::Przycisk, "Button45", "Rate one"},
          {KDb::Przycisk, "Button46", "Rate all"},
          {KDb::KoniecGrupy, ""},
          {KDb::Grupa, "", "Reservations"},
          {KDb::Siatka, "SG_BC_Reservations"},
          {KDb::Przycisk, "", "Reservation"},
          {KDb::KoniecGrupy, ""},
          {KDb::Grupa, "", "Rating"},
          {KDb::Siatka, "SG_BC_Rating"},
          {KDb::Siatka, "SG_BC_RatingSzczegoly"},
          {KDb::Memo, "Memo4"},
          {KDb::KoniecGrupy, ""},
          {KDb::Grupa, "", " BC "},
          {KDb::Przycisk, "Button33", "Read MyNodes"},
          {KDb::Przycisk, "Button38", "Read Update"},
          {KDb::Przycisk, "", "Validate"},
          {KDb::KoniecGrupy, ""},
          {KDb::Grupa, "", " Operations "},
          {KDb::Edycja, "Edit_BC_Owner", ""},
          {KDb::Przycisk, "Button_TworzenieBlokowNaBazieHarmonogramu", "Create blocs from schedule"},
          {KDb::Przycisk, "Button42", "Reservations -> Breaks"},
          {KDb::KoniecGrupy, ""},
          {KDb::Grupa, "", " BC out "},
          {KDb::Przycisk, "Button41", "Save BC"},
          {KDb::KoniecGrupy, ""},
          {KDb::Grupa, "", "  BC in "},
          {KDb::Przycisk, "Button37", "Read BC"},
          {KDb::KoniecGrupy, ""},
          {KDb::Grupa, "", " Options "},
          {KDb::Pole, "", "Add resource hash"},
          {KDb::Pole, "CheckBox18", "show operations list"},
          {KDb::KoniecGrupy, ""},
          {KDb::Grupa, "", " Info "},
          {KDb::Etykieta, "Label_BC_T1min", ""},
          {KDb::Etykieta, "Label_BC_T2max", ""},
          {KDb::Etykieta, "Label_BC_LiczbaBlokow", ""},
          {KDb::Etykieta, "Label39", "BC_count:"},
          {KDb::KoniecGrupy, ""},
          {KDb::Grupa, "", " BC Resources rating "},
          {KDb::Edycja, "Edit_BC_vT1", ""},
          {KDb::Edycja, "Edit_BC_vT2", ""},
          {KDb::Edycja, "Edit_BC_T1", ""},
          {KDb::Edycja, "Edit_BC_T2", ""},
          {KDb::Przycisk, "Button43", "Rate "},
          {KDb::KoniecGrupy, ""},
          {KDb::Przycisk, "BitBtn1", ">>"},
          {KDb::Przycisk, "BitBtn5", "<<"}}},
        {"TabSheet_FlexSim", "FlexSim",
         {{KDb::Przycisk, "Button35", "Zapisz do xls"}, {KDb::Przycisk, "Button36", "Wczytaj bieżący harmonogram"}}},
        {"Tov_MM", "Tov MM",
         {{KDb::Przycisk, "Button66", "0c. Utw. system MM"},
          {KDb::Przycisk, "Button72", "0z. Utw. system MM"},
          {KDb::Przycisk, "Button88", "0. Utw. Zasoby"},
          {KDb::Przycisk, "Button51", "Perła na stanowiskach"},
          {KDb::Przycisk, "Button67", "Opis cyklu"},
          {KDb::Etykieta, "", "Sekwencja"},
          {KDb::Edycja, "Edit_LiczbaWczytywanychWierszySekwencji", "134"},
          {KDb::Etykieta, "", "Takt"},
          {KDb::Edycja, "Edit_Takt", "240"},
          {KDb::Etykieta, "", "liczba M"},
          {KDb::Edycja, "Edit23", "14"},
          {KDb::Przycisk, "Button59", "1. Czasy montażu"},
          {KDb::Przycisk, "Button52", "2. Sekwencja (perła)"},
          {KDb::Przycisk, "Button64", "1a. Czasy: pętla ze zwrotnicami"},
          {KDb::Przycisk, "Button60", "2a. Czasy montażu"},
          {KDb::Przycisk, "Button62", "3a. Sekwencja Zwrot."},
          {KDb::Przycisk, "Button63", "1b. Czasy: pętla z łukami"},
          {KDb::Przycisk, "Button61", "1c. Czasy: pętla z suwnicami"},
          {KDb::Przycisk, "Button68", "3c. Sekwencja (perła)"},
          {KDb::Przycisk, "Button73", "1z. Czasy: pętla z łukami"},
          {KDb::Przycisk, "Button65", "2bc. Czasy montażu - Suwnice"},
          {KDb::Grupa, "", "ZIR2025"},
          {KDb::Przycisk, "Button89", "1. Czasy: pętla z łukami"},
          {KDb::KoniecGrupy, ""},
          {KDb::Przycisk, "Button69", "3b. Sekwencja Łuki"},
          {KDb::Siatka, "SG_tovMM_CzasyMontazu"},
          {KDb::Siatka, "SG_tovMM_CzasyPetli"},
          {KDb::Siatka, "SG_tovMM_Perla"}}},
        {"TabSheet_tabeleDB", "Tabele DB",
         {{KDb::Przycisk, "Button2", "1. Otwórz plik bazy"},
          {KDb::Przycisk, "BitBtn_CzytKonfADO", "2. Plik .conf"},
          {KDb::Przycisk, "Button1", "3. Pobierz dane"},
          {KDb::Przycisk, "BitBtn_ZapisKonfADO", "& conf"},
          {KDb::Rozwijana, "ComboBox1", "select table"},
          {KDb::Rozwijana, "ComboBox2", "Select table"},
          {KDb::Rozwijana, "ComboBox3", "Select column"},
          {KDb::Siatka, "StringGrid1"},
          {KDb::Siatka, "StringGrid2"},
          {KDb::Siatka, "DBGrid1"}}},
        {"TabSheet_FireDac", "TabSheet_FireDac", {{KDb::Przycisk, "Button91", "Button91"}}},
    };
    return zakladki;
}

// For texts that are values or need splitting, so that they do not pass through ResStr as captions
// do.
QString UtfDb(const char* tekst)
{
    return QString::fromUtf8(tekst);
}

// Returns the pointer in its own type, so the caller can go on to setChecked or setPlaceholderText
// without a cast.
template <class W>
W* NazwanaDb(W* w, const char* nazwa)
{
    if (*nazwa)
        w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

// Makes one widget as a child of rodzic, which owns it. The two group kinds give null, because
// they change where the following controls go and DodajKontrolki deals with them itself.
QWidget* KontrolkaDb(const TKontrolkaDb& k, QWidget* rodzic)
{
    switch (k.Rodzaj) {
    case KDb::Przycisk:
        return NazwanaDb(new QPushButton(ResStr(k.Napis), rodzic), k.Nazwa);
    case KDb::Pole:
    case KDb::PoleZaznaczone: {
        auto* pole = NazwanaDb(new QCheckBox(ResStr(k.Napis), rodzic), k.Nazwa);
        // Both kinds of box share this branch; only PoleZaznaczone starts ticked.
        pole->setChecked(k.Rodzaj == KDb::PoleZaznaczone);
        return pole;
    }
    case KDb::Etykieta:
        return NazwanaDb(new QLabel(ResStr(k.Napis), rodzic), k.Nazwa);
    case KDb::Edycja:
        // The starting text is a value, such as "240" for the takt, and is shown unchanged.
        return NazwanaDb(new QLineEdit(UtfDb(k.Napis), rodzic), k.Nazwa);
    case KDb::Siatka:
        return NazwanaDb(new QTableWidget(rodzic), k.Nazwa);
    case KDb::Memo:
        return NazwanaDb(new QPlainTextEdit(rodzic), k.Nazwa);
    case KDb::Lista:
        return NazwanaDb(new QListWidget(rodzic), k.Nazwa);
    case KDb::Rozwijana: {
        auto* lista = NazwanaDb(new QComboBox(rodzic), k.Nazwa);
        lista->setPlaceholderText(ResStr(k.Napis));
        return lista;
    }
    // "ustalone|dowolne" gives two radio buttons with the first one chosen. They exclude each
    // other because they share the group box as parent. An empty text still splits into one empty
    // entry, so front() has something to return.
    case KDb::Opcje: {
        auto* grupa = NazwanaDb(new QGroupBox(rodzic), k.Nazwa);
        auto* uklad = new QVBoxLayout(grupa);
        const QStringList opcje = UtfDb(k.Napis).split(u'|');
        for (const QString& opcja : opcje) {
            auto* przycisk = new QRadioButton(ResStr(opcja.toUtf8().constData()), grupa);
            przycisk->setChecked(opcja == opcje.front());
            uklad->addWidget(przycisk);
        }
        return grupa;
    }
    case KDb::Grupa:
    case KDb::KoniecGrupy:
        break;
    }
    return nullptr;
}

} // namespace

// The order of the steps is binding: stan_ is needed by the tabs, PageControl1 by Zakladki(), and
// the named controls by the functions that wire them. PokazOdczytXLS() comes last, as it writes to
// widgets made along the way.
TForm_db::TForm_db(QWidget* parent) : QWidget(parent, Qt::Window)
{
    // Closing the window deletes it, so the destructor is the place where the links to outside
    // state are undone.
    setAttribute(Qt::WA_DeleteOnClose);
    TStanForm_db& stan = OtworzOkno<TStanForm_db>();
    // The window shares ownership of its state, so the state is still there in the destructor
    // after ZamknijOkno has been called.
    stan_ = std::static_pointer_cast<TStanForm_db>(stan.shared_from_this());
    setObjectName(QStringLiteral("Form_db"));
    setWindowTitle(ResStr("ZoRV interfejs danych zewnętrznych"));
    auto* uklad = new QVBoxLayout(this);
    Panel1();
    // Panel1() returns nothing, so the panel it made as a child of the window is fetched by its
    // name.
    uklad->addWidget(findChild<QWidget*>(QStringLiteral("Panel1")));
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 100);
    uklad->addWidget(Gauge1);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The stretch of 1 gives the tabs the height left over by the panel, the gauge and the status
    // bar.
    uklad->addWidget(PageControl1, 1);
    Zakladki();
    PowiazZakladkiArkuszy(this, PageControl1, stan_);
    PodlaczSkoroszytyOkna(*this, stan);
    auto* pasek = new QStatusBar(this);
    pasek->setObjectName(QStringLiteral("StatusBar1"));
    for (int i = 0; i < 2; ++i) {
        StatusBar1Panels[i] = new QLabel(pasek);
        StatusBar1Panels[i]->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i));
        StatusBar1Panels[i]->setMinimumWidth(50);
        // The index serves as the stretch: panel 0 gets 0 and keeps its small width, panel 1 gets
        // 1 and takes the rest of the bar for the progress texts.
        pasek->addWidget(StatusBar1Panels[i], i);
    }
    uklad->addWidget(pasek);
    // Only set up here; once something starts it, a tick comes every 500 ms.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // Four pairs of name and pattern, counted from 1: index 2 preselects Access_accdb. The same
    // request serves several commands, so a command that wants another filter sets its own index
    // before it opens the dialog.
    stan.OdczytXLS.OpenDialog1.Filter =
        QStringLiteral("Access_mdb|*.mdb|Access_accdb|*.accdb|wszystkie pliki|*.*|Excel xls*|*.xls*");
    stan.OdczytXLS.OpenDialog1.FilterIndex = 2;
    // These calls look up controls made by Zakladki(), so they cannot move above it.
    ZakladkaTabeleDB(this, stan_);
    ZakladkaWendax(this, stan_);
    PodlaczZakladkeBC(*this, stan_);
    PodlaczZakladkeFireDac(*this);
    PodlaczZakladkeWirtaLon(*this, PageControl1);
    PodlaczZakladkeYV(*this);
    PodlaczZakladkeDQF(*this);
    PodlaczZakladkeLekin(*this);
    // The hooks are shared by imports and exports, not owned by the window. They hold QPointers,
    // so a call after the label or gauge has died changes nothing.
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

// Undoes what the constructor tied to objects outside the window. The child widgets still exist
// during this body, since QWidget deletes them only afterwards.
TForm_db::~TForm_db()
{
    PostepImportu() = {};
    // The texts belong to the state, which others may still hold, so their hooks are emptied here.
    // The pointers are valid because stan_ has not been released yet.
    for (TStanTekstu* tekst : powiazaneTeksty_)
        tekst->SetOnChange({});
    RozlaczBazeDB(*stan_);
    stan_->RozlaczPolaczenie = nullptr;
    // Comes last, after the database has been disconnected through the state; stan_ itself is
    // released when the members are destroyed.
    ZamknijOkno<TStanForm_db>();
}

// Must run before anything that reads Edit_WlascicielDanych, which is created here.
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
    // textChanged comes with each edit, so the visible tabs follow the typing; the owner is stored
    // only by the OK button.
    connect(Edit_WlascicielDanych, &QLineEdit::textChanged, this, [this] { Edit_WlascicielDanychChange(); });
    uklad->addWidget(Edit_WlascicielDanych);
    auto* ok = new QPushButton(QStringLiteral("OK"), panel);
    ok->setObjectName(QStringLiteral("Button_ZapiszWlascicielaDoINI"));
    connect(ok, &QPushButton::clicked, this, [this] { Button_ZapiszWlascicielaDoINIClick(); });
    uklad->addWidget(ok);
    uklad->addStretch();
}

// Creates the pages, then ties nine controls to the texts of the state. The binding searches by
// name under PageControl1, so it has to follow the loop that fills the pages.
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
    // Pairs the object name of a label or edit with the text of the state it displays; each name
    // must match its entry in the table of tabs.
    const std::pair<const char*, TStanTekstu*> teksty[] = {
        {"Edit_BC_Owner", &s.Edit_BC_Owner},       {"Edit_BC_T1", &s.Edit_BC_T1},
        {"Edit_BC_T2", &s.Edit_BC_T2},             {"Edit_BC_vT1", &s.Edit_BC_vT1},
        {"Edit_BC_vT2", &s.Edit_BC_vT2},           {"Label_BC_LiczbaBlokow", &s.Label_BC_LiczbaBlokow},
        {"Label_BC_T1min", &s.Label_BC_T1min},     {"Label_BC_T2max", &s.Label_BC_T2max},
        {"LabeledEdit3", &s.LabeledEdit3}};
    for (const auto& [nazwa, tekst] : teksty)
        PowiazTekst(nazwa, *tekst);
    PodlaczZakladkeTovMM(PageControl1->findChild<QWidget*>(QStringLiteral("Tov_MM")), this);
    // The memo of the WirtaLon page, made disabled like the other tools, is enabled here. It is
    // used without a test, so the entry "Memo1" must stay in the table of tabs.
    Memo1 = PageControl1->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    Memo1->setEnabled(true);
    // Sends the memo's events through eventFilter() first, which handles Ctrl+A.
    Memo1->installEventFilter(this);
}

// Lays out one page inside a scroll area. Controls other than captions start disabled, and a tool
// becomes usable when its wiring enables it, so a newly added entry is visible but dead until it
// is connected.
void TForm_db::DodajKontrolki(QWidget* strona, const std::vector<TKontrolkaDb>& kontrolki)
{
    // A tab's tools scroll on a screen too low for them.
    auto* tresc = new QWidget;
    auto* uklad = new QVBoxLayout(tresc);
    // biezacy and rodzic say where the next control goes, and they must change together: a widget
    // needs the parent whose layout holds it.
    QBoxLayout* biezacy = uklad;
    QWidget* rodzic = tresc;
    for (const TKontrolkaDb& k : kontrolki) {
        // A group is added to the page's column and its contents run in a row. Groups do not nest:
        // a second Grupa before KoniecGrupy would open a box below the first, not inside it. On
        // the Wendax page, Button5 and Button3 stand side by side in the first box, and the next
        // box comes under it.
        if (k.Rodzaj == KDb::Grupa) {
            auto* grupa = NazwanaDb(new QGroupBox(ResStr(k.Napis), tresc), k.Nazwa);
            uklad->addWidget(grupa);
            biezacy = new QHBoxLayout(grupa);
            rodzic = grupa;
        } else if (k.Rodzaj == KDb::KoniecGrupy) {
            biezacy = uklad;
            rodzic = tresc;
        } else if (QWidget* w = KontrolkaDb(k, rodzic)) {
            // A caption stays readable: it titles a tool that may be wired.
            w->setEnabled(k.Rodzaj == KDb::Etykieta);
            biezacy->addWidget(w);
        }
    }
    // Takes up the spare height, so the tools stay together at the top of a tall page.
    uklad->addStretch();
    auto* przewijana = new QScrollArea(strona);
    przewijana->setFrameShape(QFrame::NoFrame);
    przewijana->setWidgetResizable(true);
    // tresc was made without a parent; the scroll area takes ownership of it here. Its layout is
    // already in place, as setWidget() expects.
    przewijana->setWidget(tresc);
    auto* zewnetrzny = new QVBoxLayout(strona);
    zewnetrzny->setContentsMargins(0, 0, 0, 0);
    zewnetrzny->addWidget(przewijana);
}

// Makes a widget follow a text of the state. The flow is one way: what the user types into the
// edit is not carried back to the state by this method.
void TForm_db::PowiazTekst(const char* nazwa, TStanTekstu& tekst)
{
    QWidget* w = PageControl1->findChild<QWidget*>(QString::fromLatin1(nazwa));
    const QPointer<QWidget> widok(w);
    // Captures the state's text by reference and the widget by QPointer, so the function can be
    // kept as a hook: the text outlives the window's use of it, and a dead widget is passed over.
    // An edit that already shows the text is left alone, as setText() would move the cursor.
    const auto pokaz = [widok, &tekst] {
        if (auto* etykieta = qobject_cast<QLabel*>(widok.data()))
            etykieta->setText(tekst.Text());
        else if (auto* edycja = qobject_cast<QLineEdit*>(widok.data()); edycja && edycja->text() != tekst.Text())
            edycja->setText(tekst.Text());
    };
    // The hook runs on later changes, so the present text has to be shown once by hand.
    pokaz();
    tekst.SetOnChange(pokaz);
    // Remembered for the destructor, which empties the hook again.
    powiazaneTeksty_.push_back(&tekst);
}

// Needs a layout already set on the page, because parentWidget() supplies the parent of the
// controls. The buttons form a row at the top, with the label, the grid and the memo below.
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
    // Ticked before the signal is connected, so the handler does not hear of it; the next line
    // therefore sets the flag in the state to match.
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
    // activated comes only from the user's choice, so refilling the list in PokazOdczytXLS() does
    // not start the reading of a sheet.
    connect(ComboBox_Arkusze, &QComboBox::activated, this, [this] { ComboBox_ArkuszeChange(); });
    przyciski->addWidget(ComboBox_Arkusze);
    Label_StanPostepu = new QLabel(rodzic);
    Label_StanPostepu->setObjectName(QStringLiteral("Label_StanPostepu"));
    przyciski->addWidget(Label_StanPostepu);
    przyciski->addStretch();
    LabelXLS_1 = new QLabel(rodzic);
    LabelXLS_1->setObjectName(QStringLiteral("LabelXLS_1"));
    strona->addWidget(LabelXLS_1);
    // The view displays the state's own grid, shared through UdzialSiatki, which is why
    // PokazOdczytXLS() has no cells to copy.
    auto* siatka = new TStringGridView(stan_->UdzialSiatki(stan_->OdczytXLS.StringGrid_FDMemTable), rodzic);
    siatka->setObjectName(QStringLiteral("StringGrid_FDMemTable"));
    // Stretch 2 here against 1 for the memo divides the spare height two to one in favour of the
    // grid.
    strona->addWidget(siatka, 2);
    Memo_OdczytXLS = new QPlainTextEdit(rodzic);
    Memo_OdczytXLS->setObjectName(QStringLiteral("Memo_OdczytXLS"));
    Memo_OdczytXLS->setReadOnly(true);
    strona->addWidget(Memo_OdczytXLS, 1);
}

// Fills in the data owner whenever the program shows the window. A spontaneous event comes from
// the window system, for example on restoring a minimized window, and must not overwrite an owner
// being typed.
void TForm_db::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;
    // With signals blocked, setText() does not call the change handler. It is called once below
    // instead, which also covers an unchanged text, for which textChanged would not be sent at
    // all.
    const QSignalBlocker blokada(Edit_WlascicielDanych);
    Edit_WlascicielDanych->setText(PokazanieFormDb());
    Edit_WlascicielDanychChange();
}

// Catches Ctrl+A in Memo1 and selects its whole text; returning true keeps the key from the memo,
// and other events go on to the base class. Alt is excluded because on Windows AltGr arrives as
// Ctrl with Alt, and AltGr+A types "ą" on a Polish keyboard.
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

// Turns the owner's text into a set of visible tabs. Pages not listed in kZakladkiKluczy are left
// as they are, and the tab of the XLS reading is passed over, so this method does not hide it.
void TForm_db::Edit_WlascicielDanychChange()
{
    const TWidokZakladek widok = WidokZakladek(Edit_WlascicielDanych->text());
    for (const TZakladkaKlucza& z : kZakladkiKluczy) {
        const QString nazwa = QLatin1String(z.Zakladka);
        if (nazwa == QLatin1String("TabSheet_ObslugaXLS"))
            continue;
        // The index is looked up by page each time, so the order of kZakladkiKluczy need not match
        // the order of the tabs.
        const int i = PageControl1->indexOf(PageControl1->findChild<QWidget*>(nazwa));
        PageControl1->setTabVisible(i, widok.Widoczne.contains(nazwa));
    }
    // Done after the loop, when the page to be opened has its new visibility. An empty name means
    // that the current tab is kept.
    if (!widok.Aktywna.isEmpty())
        PageControl1->setCurrentWidget(PageControl1->findChild<QWidget*>(widok.Aktywna));
}

void TForm_db::Button_ZapiszWlascicielaDoINIClick()
{
    // The text is read inside the command, so when another command is running nothing is read or
    // stored.
    RunIfIdle([this] { ZapiszWlascicielaDanych(Edit_WlascicielDanych->text()); });
}

// Polls the database progress and shows it in the same gauge and status panel that the
// PostepImportu hooks write to.
void TForm_db::Timer1Timer()
{
    Gauge1->setValue(ProcentPostepuDb());
    StatusBar1Panels[1]->setText(TekstPostepuDb());
}

// The read changes only the state, so the window is refreshed afterwards. When another command is
// running and the read does not start, the refresh just shows the present state again.
void TForm_db::Button_LoadXLSClick()
{
    RunIfIdle([this] { WczytajXLS(stan_->OdczytXLS, DataModule1()); });
    PokazOdczytXLS();
}

void TForm_db::ComboBox_ArkuszeChange()
{
    // The leading :: picks the free function; without it the member of the same name, which takes
    // no arguments, would hide it and the call would not compile.
    RunIfIdle([this] { ::ComboBox_ArkuszeChange(stan_->OdczytXLS, DataModule1(), ComboBox_Arkusze->currentText()); });
}

void TForm_db::Button_TworzenieModeluTradClick()
{
    // The result decides only about the window: memo and labels are refreshed either way, while
    // the window comes to the front just after a model has been built.
    const bool zbudowany = UtworzModelXLS(stan_->OdczytXLS, DataModule1());
    PokazOdczytXLS();
    if (zbudowany) {
        show();
        raise();
        activateWindow();
    }
}

// Copies the state of the XLS reading into the widgets. For the gauge, a range of 0 to 400 rows
// with 100 read gives 100 * 100 / 400 = 25 percent; the 64-bit product avoids overflow with large
// counts, and an empty range leaves the gauge as it was, so nothing is divided by zero.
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
    // The list of sheets is refilled only when it differs, so a refresh with the same sheets keeps
    // the user's choice. After a refill the index -1 leaves no sheet chosen.
    QStringList biezace;
    for (int i = 0; i < ComboBox_Arkusze->count(); ++i)
        biezace << ComboBox_Arkusze->itemText(i);
    if (biezace != s.ComboBox_Arkusze) {
        ComboBox_Arkusze->clear();
        ComboBox_Arkusze->addItems(s.ComboBox_Arkusze);
        ComboBox_Arkusze->setCurrentIndex(-1);
    }
}

// The factory is passed to PokazLubUtworz, which decides whether it is needed. The main window
// becomes the parent and deletes this one with itself, while the Qt::Window flag keeps it a
// separate top-level window.
TForm_db* UtworzForm_db(QWidget* glowne)
{
    return PokazLubUtworz<TForm_db>([glowne] { return new TForm_db(glowne); });
}
