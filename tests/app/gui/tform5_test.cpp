#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <memory>
#include <cstdlib>
#include <set>

#include "app/gui/oknaprogramu.h"
#include "support/oknoglownefixture.h"
#include "app/gui/rejestrokien.h"
#include "app/gui/tform5.h"
#include "app/gui/tuistate.h"
#include "app/interfacelanguage.h"
#include "app/obslugaT.h"
#include "app/otwarciestartowe.h"
#include "app/stanoknaglownego.h"
#include "files/gui/raportproblemu.h"
#include "files/pisarz.h"
#include "files/plikzorv.h"
#include "generation/przebiegreharmonogramowania.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/pump.h"
#include "platform/random.h"
#include "platform/scripteddialogs.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"
#include "schedule/tuzupelnieniehpola.h"
#include "support/kontrolkiokna.h"
#include "support/oknaprogramutestu.h"
#include "support/programfolder.h"
#include "support/testenvironment.h"
#include "ui/tform9.h"
#include "ui/tform_generator.h"
#include "ui/tform_k3.h"
#include "ui/tform_k6.h"
#include "ui/tformproblemyharm.h"
#include "views/ganttharmonogramu.h"

namespace {

// A stand-in for a window of the registry that this program does not have
// yet: a plain window, with a check box where the generator has one.
QWidget* Zastepca(QWidget* glowne, const char* nazwa)
{
    auto* okno = new QWidget(glowne, Qt::Window);
    okno->setObjectName(QString::fromLatin1(nazwa));
    // Closing posts a deferred deletion instead of deleting at once. A test that closes such a
    // window calls Usuniete before it expects the window to be gone.
    okno->setAttribute(Qt::WA_DeleteOnClose);
    okno->resize(200, 100);
    // The comparison goes by text and not by pointer. The check box has the object name by which
    // the cascade test finds and ticks it.
    if (QLatin1String(nazwa) == QLatin1String("Generator")) {
        auto* kaskadowo = new QCheckBox(okno);
        kaskadowo->setObjectName(QStringLiteral("CheckBox_OkienkaKaskadowo"));
    }
    return okno;
}

class OknoGlowne : public zorv::test::OknoGlowneTest {
protected:
    void Zastepuj(uint16_t nr, const char* nazwa)
    {
        // The factory keeps the bare pointer to the name and reads it when the window is asked
        // for, which may be much later. The name must therefore outlive the registration, as a
        // string literal does.
        ZarejestrujOkno(nr, [nazwa](QWidget* glowne) { return Zastepca(glowne, nazwa); });
    }
    // Delivers the deletions that closing has posted, for every receiver. Processing events is not
    // enough for this, because Qt holds deferred deletions back until control returns to a
    // suitable event loop level.
    static void Usuniete() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    QString Panel(int i) const
    {
        // A missing label yields "(brak)", so a check for an empty panel cannot pass merely
        // because the label is not there.
        const auto* panel = okno->findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(i));
        return panel ? panel->text() : QStringLiteral("(brak)");
    }
};

// Every command as the window starts (the package items put in and the
// open item retitled): component name, caption, visible, enabled, ticked.
// Commands of work still to come stand disabled.
struct Pozycja {
    // The object name, by which Akcja finds the command and which the Polecenie signal carries
    // when the command runs.
    const char* nazwa;
    // Stored as UTF-8 and compared in full, with the ampersand of the access key and the trailing
    // dots.
    const char* caption;
    bool widoczna;
    // The command's own enabled state, measured while it is shown. ZoRVXML1, for example, is
    // hidden yet enabled, while ZuqaADO1 is hidden and disabled.
    bool wlaczona;
    bool zaznaczona;
};

// Rows are looked up by name, so their order does not matter to the first pass of the test. The
// second pass fires the commands in this order on one and the same window, so there an earlier
// command can affect a later one.
const Pozycja kPozycje[] = {
    {"MenuG_Pliki", "&Plik", true, true, false},
    {"Nowyjq1", "&Nowy...", true, true, false},
    {"Nowyharmonogramowaniewwarunkachzakloce1", "Harmonogramowanie produkcji", true, true, false},
    {"MenuPlik_Otworz", "&Otwórz...", true, true, false},
    {"jqfilessjqpjq1", "jq-data files (*.rjq, *.pjq)", false, false, false},
    {"BazSWSPP1", "format ZoRV (*.zorv; *.mro + *.mro!)", true, true, false},
    {"ZoRVXML1", "ZoRV XML (*.xml)", false, true, false},
    {"ZuqaADO1", "Zuqa (ADO)", false, false, false},
    {"BazMSAccess1", "Interfejs wymiany danych", true, true, false},
    {"Lekinfiles1", "Lekin files (*.mch, *.job)", false, false, false},
    {"KalVe_XML_Odczyt", "KalVetra XML", false, true, false},
    {"WirtaLONXML1", "Wirtalon XML", false, true, false},
    {"Zapisz1", "Zapi&sz", true, true, false},
    {"MenuPlik_Zapisz", "&Zapisz jako", true, true, false},
    {"mniZapiszJakoZorv", "Model ZoRV - pełny (*.zorv)...", true, true, false},
    {"ZorvBasemro1", "Plik .mro (dla starszych wersji programu)...", true, true, false},
    {"Zapisz_DaneDoLekina", "Data: Lekin files (*.mch; *.job)", false, true, false},
    {"DataADOmdf1", "Dane: ADO (*.mdf)", false, true, false},
    {"KalvetraXMLxml1", "Kalvetra - XML (*.xml)", false, true, false},
    {"XMLfilexml1", "test XML file (*.xml)", false, true, false},
    {"INIFileini1", "Ustawienia: plik INI (*.ini)", true, true, false},
    {"WirtalonXML2", "Wirtalon XML (*.xml)", false, true, false},
    {"ZoRVXMLxml1", "Dane: ZoRV XML (*.xml)", false, true, false},
    {"Eksportuj1", "Eksportuj", true, true, false},
    {"xlsFlexsim1", "xls Flexsim", true, true, false},
    {"Wzorzecxls1", "Wzorzec xls", true, true, false},
    {"MenuPlik_Zamknij", "Zamknij", true, true, false},
    {"Zakocz1", "Wyjście", true, true, false},
    {"MenuG_Widok1", "&Widok", false, true, false},
    {"wygldklasyczny1", "Wygląd klasyczny", true, true, true},
    {"Paskinarzedzi1", "Paski narzędzi", true, true, false},
    {"NoweMM", "Nowy/Otwórz/Zapisz", true, true, true},
    {"CzytajZapisz", "Polecenia", true, true, true},
    {"Pomocniczy1", "Pomocniczy", true, true, true},
    {"PanelNawigMM", "Panel nawigacji", true, true, false},
    {"PanelPropertiesMM", "Panel parametrów", true, true, false},
    {"StatusbarsShowing", "Paski stanu", true, true, true},
    {"zakadkiwprowadzaniadanych1", "Dane wejściowe", true, false, false},
    {"zakadkiharmonogramowania1", "Harmonogramy", true, false, false},
    {"test1", "test - Procesy Z", false, true, false},
    {"Zleceniadoharm1", "test - Zlecenia do harm", false, true, false},
    {"testRysunek1", "test - Rysunek", true, false, false},
    {"testAlgMrwkowy1", "test - Alg. Mrówkowy", true, false, false},
    {"testPokrycieModelu1", "test - Pokrycie modelu (.zorv)", false, true, false},
    {"MenuG_Schedule1", "&Harmonogramowanie", false, true, false},
    {"Action11", "Ustawienia", true, false, false},
    {"Generateschedules1", "Tworzenie harmonogramów", true, true, false},
    {"MenuG_Narzedzia1", "&Narzędzia", false, true, false},
    {"Opcje1", "Opcje wykresów", true, true, false},
    {"RysujGantta1", "Rysowanie Gantta z pliku", true, true, false},
    {"Language1", "Language", true, true, false},
    {"Polski1", "Polski", true, true, false},
    {"English1", "English", true, true, false},
    {"saveLangfile1", "save Lang. file", false, true, false},
    {"MenuG_Reports", "&Raporty", false, true, false},
    {"Oknoraportu1", "Okno raportu", true, false, false},
    {"Kalendarze1", "Kalendarze", true, true, false},
    {"Resources1", "Zasoby", true, true, false},
    {"Machines1", "Stanowiska", true, true, false},
    {"groupsofcompetences1", "Grupy kompetencji", true, true, false},
    {"Workers1", "Pracownicy", true, true, false},
    {"kalendarzezzasobw1", "kalendarzez zasobów", true, true, false},
    {"echnology1", "Technologia", true, true, false},
    {"Orders1", "Zlecenia", true, true, false},
    {"Wszystkie1", "Zlecenia i procesy", true, true, false},
    {"Samezlecenia1", "Tylko zlecenia", true, true, false},
    {"Kryteriaoceny1", "Kryteria oceny", true, true, false},
    {"wgkryteriw1", "wg kryteriów", true, true, false},
    {"wgekspertw1", "wg ekspertów", true, true, false},
    {"Schedule1", "Harmonogram", true, true, false},
    {"byMachines1", "wg Stanowisk - z przerwami", true, true, false},
    {"wgStanowisksameoperacje1", "wg Stanowisk - same operacje", true, true, false},
    {"byWorkers1", "wg Pracowników - z przerwami", true, true, false},
    {"wgPracownikwsameoperacje1", "wg Pracowników - same operacje", true, true, false},
    {"byOrders1", "wg Zleceń", true, true, false},
    {"Kolejnooperacji1", "Kolejność operacji", true, true, false},
    {"Kolejnoprocesw1", "Kolejność procesów", true, true, false},
    {"Zleceniazgodnodat1", "Zlecenia - zgodność dat", true, true, false},
    {"Stanowiskazgodnodat1", "Stanowiska - zgodność dat", true, true, false},
    {"Szczegy1", "Parametry harmonogramu", true, true, false},
    {"mniParametrylistyharmonogramow1", "Parametry listy harmonogramów", true, true, false},
    {"Listaharmonogramw1", "Lista harmonogramów", true, true, false},
    {"rappracown1", "Obciążenie grup kompetencji", true, true, false},
    {"Obcieniestanowisk1", "Obciążenie stanowisk", true, true, false},
    {"Listaocenharmonogramw1", "Lista ocen harmonogramów", true, true, false},
    {"Zdarzenia1", "Zdarzenia", true, true, false},
    {"Inne1", "Inne", true, true, false},
    {"Infsystemowe1", "Inf. systemowe", true, true, false},
    {"MenuG_Okna", "&Okna", false, true, false},
    {"MenuOkna_StanowiskaKalendarze", "Stanowiska, kalendarze", true, true, false},
    {"MenuOkna_ProcesyZlecenia", "Procesy, zlecenia", true, false, false},
    {"Scheduling1", "Harmonogramy", true, false, false},
    {"Evaluation1", "Ocena wielokryterialna", true, false, false},
    {"MenuOkna_Cascade", "Kaskadowo", true, true, false},
    {"MenuOkna_sasiadujaco", "Sąsiadująco", true, true, false},
    {"N2W1", "2W - Procesy/Zlecenia i Harmonogramy", true, true, false},
    {"N3W1", "3W - System produkcyjny, Procesy/Zlecenia i Kryteria oceny", true, true, false},
    {"N4W1", "4W - System produkcyjny, Procesy/Zlecenia, Kryteria oceny, Harmonogramy", true, true, false},
    {"MenuG_Pomoc", "&Pomoc", true, true, false},
    {"POL1", "POL", false, false, false},
    {"Pomoc2", "ZoRV Help", true, false, false},
    {"Informacje1", "O programie", true, true, false},
    {"Paskinarzdzi1", "Paski narzędzi", true, true, false},
    {"czytajzapisz1", "Nowy/Otwórz/Zapisz", true, true, true},
    {"nowe1", "Polecenia", true, true, true},
    {"csv1", "csv", true, true, false},
    {"Panelnawigacji1", "Panel nawigacji", true, true, false},
    {"PanelDolny1", "Panel podpowiedzi", true, false, true},
    {"ToolButton16", "Nowy", true, true, false},
    {"ToolButton1", "Otwórz", true, true, false},
    {"ToolButton3", "Zapisz", true, true, false},
    {"ToolButton8", "Naw.", true, true, false},
    {"ToolButton9", "DB", true, true, false},
    {"ToolButton10", "gantt", true, false, false},
    {"ToolButton11", "3 Okna (S,P,K) sąsiadująco", true, true, false},
    {"ToolButton18", "4 Okna (S,P,K,H) sąsiadująco", true, true, false},
    {"ToolButton13", "Okna kaskadowo", true, true, false},
    {"ToolButton15", "Okna sąsiadująco", true, true, false},
    {"ToolButton12", "Aktualizacja wprowadzonych danych", true, true, false},
    {"ToolButton6", "Generator danych losowych", true, true, false},
    {"ToolButton19", "Ustawienia harmonogramowania", true, false, false},
    {"ToolButton14", "Start harmonogramowania", true, true, false},
    {"ToolButton_ShowRaport", "Okno raportu", true, false, false},
    {"ToolButton4", "Opcje", true, true, false},
    {"ToolButton2", "Pomoc", true, true, false},
    {"Action_WidokOknoNawigacji", "Wyswietlanie okna nawigacji", true, true, false},
    {"Action_LekinOdczytMch", "Action_LekinOdczytMch", true, true, false},
    {"Action_LekinOdczytJob", "Action_LekinOdczytJob", true, true, false},
    {"Action_Zapis", "Action_Zapis", true, true, false},
    {"Action_PanelProperties", "Action_PanelProperties", true, true, false},
};

// Commands that start a new model, a run or the end of the program are
// tried in their own tests; the package save item is the package unit's.
const std::set<QString> kNieWywolywane = {
    "mniZapiszJakoZorv", "Zakocz1", "ToolButton16", "Nowyharmonogramowaniewwarunkachzakloce1", "Generateschedules1", "ToolButton14",
    "ToolButton6"};

TEST_F(OknoGlowne, PolecenieWStaniePoczatkowym)
{
    ZarejestrujOkno(2, [](QWidget* g) { return Zastepca(g, "Zasoby"); });
    ZarejestrujOkno(8, [](QWidget* g) { return Zastepca(g, "Opcje"); });
    ZarejestrujOkno(10, [](QWidget* g) { return Zastepca(g, "Info"); });
    ZarejestrujOkno(12, [](QWidget* g) { return Zastepca(g, "Db"); });
    ZarejestrujOkno(16, [](QWidget* g) { return Zastepca(g, "Testowy"); });
    Otworz();
    // A hidden command counts as disabled while hidden: whether it is
    // enabled shows once it is shown.
    const auto wlaczona = [](QAction* a) {
        // The visibility is put back afterwards, so that measuring one command does not change
        // what is checked for the next.
        const bool widoczna = a->isVisible();
        a->setVisible(true);
        const bool wynik = a->isEnabled();
        a->setVisible(widoczna);
        return wynik;
    };
    // All start states are checked before the first command is fired, because commands may alter
    // captions, ticks and visibility.
    for (const Pozycja& p : kPozycje) {
        SCOPED_TRACE(p.nazwa);
        QAction* a = Akcja(p.nazwa);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromUtf8(p.caption));
        EXPECT_EQ(a->isVisible(), p.widoczna);
        EXPECT_EQ(wlaczona(a), p.wlaczona);
        EXPECT_EQ(a->isChecked(), p.zaznaczona);
    }
    // The signal carries the name of the command. The spy therefore shows both that a command
    // reached its handler and that it was the right one.
    QSignalSpy polecenia(okno.data(), &TForm5::Polecenie);
    for (const Pozycja& p : kPozycje) {
        QAction* a = Akcja(p.nazwa);
        // An entry with a submenu only opens it, so there is nothing to fire.
        if (a->menu() || kNieWywolywane.count(QString::fromLatin1(p.nazwa)))
            continue;
        SCOPED_TRACE(p.nazwa);
        polecenia.clear();
        // Hidden commands are shown first: Qt counts a hidden action as disabled, and its trigger
        // would do nothing whatever the table says.
        a->setVisible(true);
        a->trigger();
        // A disabled command reaches no handler.
        EXPECT_EQ(polecenia.size(), p.wlaczona ? 1 : 0);
        if (!polecenia.isEmpty()) {
            EXPECT_EQ(polecenia.front().front().toString(), QString::fromLatin1(p.nazwa));
        }
    }
}

TEST_F(OknoGlowne, StartBezModelu)
{
    for (const bool testowy : {false, true}) {
        SCOPED_TRACE(testowy);
        // The settings file is written before the window is made, so each pass starts up with its
        // own value of Test.
        WriteIni(testowy ? "[Main]\r\nTest=1\r\n" : "[Main]\r\nTest=0\r\n");
        Otworz();
        QStringList menu;
        for (QAction* a : okno->menuBar()->actions()) {
            if (a->isVisible())
                menu << a->text();
        }
        // The tests menu stands right after the help menu in test mode.
        const QStringList oczekiwane = testowy ? QStringList{"&Plik", "&Pomoc", "Testy"} : QStringList{"&Plik", "&Pomoc"};
        EXPECT_EQ(menu, oczekiwane);
        EXPECT_TRUE(Kontrolka<QWidget>("ControlBar1")->isVisible());
        for (const char* pasek : {"ToolBar_Pliki", "ToolBar_widok", "ToolBar3"})
            EXPECT_FALSE(Kontrolka<QToolBar>(pasek)->isVisible()) << pasek;
        EXPECT_FALSE(Kontrolka<QWidget>("PanelNawigacji")->isVisible());
        // The first status panel shows the mode too: "TT" in test mode, "Info" otherwise.
        EXPECT_EQ(Panel(0), testowy ? "TT" : "Info");
        EXPECT_EQ(okno->windowTitle(), "ZoRV");
        EXPECT_EQ(O_S->RozmiarListyH, 100);
        EXPECT_TRUE(dialogi->Records().isEmpty());
        // A second installation changes nothing.
        const int pozycje = static_cast<int>(okno->menuBar()->actions().size());
        // Called again with the same menus and the same command; the number of menu bar entries
        // must not grow.
        InstallProblemReport(Kontrolka<QMenu>("MenuG_Pomoc"), Akcja("Informacje1"), Kontrolka<QMenu>("MenuG_Widok1"));
        EXPECT_EQ(okno->menuBar()->actions().size(), pozycje);
        // Both the window and the problem report go at the end of a pass, so that the next Otworz
        // starts from nothing.
        delete okno;
        UninstallProblemReport();
    }
}

TEST_F(OknoGlowne, InterfejsPakietuWlaczanyIWylaczany)
{
    Otworz();
    // The panels get a text beforehand; without it, finding them empty at the end would not show
    // that switching off clears them.
    for (int i = 1; i <= 5; ++i)
        SetMainStatusText(i, QStringLiteral("x"));
    // Switches the model's part of the interface on: the hidden menus, the tool bars and the
    // navigation panel appear and the window is maximized.
    O_S->RPX_ObslugaGui(false);
    QStringList menu;
    for (QAction* a : okno->menuBar()->actions()) {
        if (a->isVisible())
            menu << a->text();
    }
    EXPECT_EQ(menu, (QStringList{"&Plik", "&Widok", "&Harmonogramowanie", "&Narzędzia", "&Raporty", "&Okna",
                                 "&Pomoc"}));
    for (const char* pasek : {"ToolBar_Pliki", "ToolBar_widok", "ToolBar3"})
        EXPECT_TRUE(Kontrolka<QToolBar>(pasek)->isVisible()) << pasek;
    EXPECT_TRUE(Kontrolka<QWidget>("PanelNawigacji")->isVisible());
    EXPECT_TRUE(Akcja("PanelNawigMM")->isChecked());
    EXPECT_TRUE(okno->windowState() & Qt::WindowMaximized);
    // Turned on by hand, so that switching off has an entry to hide which is invisible at start.
    StanOknaGlownego().ZuqaADO1Visible = true;
    O_S->RPX_LikwidacjaGui();
    for (const char* nazwa : {"MenuG_Widok1", "MenuG_Schedule1", "MenuG_Narzedzia1", "MenuG_Reports", "MenuG_Okna",
                              "ZuqaADO1"})
        EXPECT_FALSE(Akcja(nazwa)->isVisible()) << nazwa;
    EXPECT_FALSE(Kontrolka<QWidget>("PanelNawigacji")->isVisible());
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(Panel(i), QString()) << i;
}

TEST_F(OknoGlowne, OtwarcieZParametruUkladaOknaPrzyPierwszejBezczynnosci)
{
    Zastepuj(2, "Zasoby");
    // Two parameters are given, and the file path is the one kept as pending. Its file name
    // already stands in the title, while the windows wait for the first idle call.
    Otworz({QStringLiteral("/testy"), FolderPath("m.mro")});
    // Read during creation; nothing arranged yet.
    EXPECT_EQ(PendingOpenPath, FolderPath("m.mro"));
    EXPECT_EQ(okno->windowTitle(), "m.mro - ZoRV");
    EXPECT_FALSE(JestFormaNaEkranie(QStringLiteral("TFormZasoby")));
    okno->AppIdle();
    EXPECT_TRUE(PendingOpenPath.isEmpty());
    EXPECT_TRUE(JestFormaNaEkranie(QStringLiteral("TFormZasoby")));
    EXPECT_TRUE(Akcja("MenuG_Okna")->isVisible());
    EXPECT_TRUE(dialogi->Records().isEmpty());
}

TEST_F(OknoGlowne, KaskadaZGeneratoraOtwieraOkna321)
{
    Zastepuj(1, "Procesy");
    Zastepuj(2, "Zasoby");
    Zastepuj(3, "Harmonogram");
    Zastepuj(9, "Generator");
    Otworz();
    // The generator window has to exist with its box ticked before the interface is switched on,
    // because the layout is decided at that point.
    ASSERT_TRUE(UtworzFormeJesliNieMa(9, true));
    FormaNr(9)->findChild<QCheckBox*>(QStringLiteral("CheckBox_OkienkaKaskadowo"))->setChecked(true);
    O_S->RPX_ObslugaGui(false);
    // A set of pairs sorts by x and then by y and drops duplicates. Four entries therefore mean
    // four different places, already in cascade order.
    std::set<std::pair<int, int>> miejsca;
    for (uint16_t nr : {1, 2, 3, 9}) {
        ASSERT_NE(FormaNr(nr), nullptr) << nr;
        miejsca.insert({FormaNr(nr)->x(), FormaNr(nr)->y()});
    }
    // Four windows a step of 30 apart, starting right of the panel.
    ASSERT_EQ(miejsca.size(), 4u);
    // The first pair is the top left window. From 200, 150 the others must stand at 230, 180, then
    // 260, 210, then 290, 240.
    const auto [x0, y0] = *miejsca.begin();
    int k = 0;
    for (const auto& [x, y] : miejsca) {
        EXPECT_EQ(x, x0 + 30 * k);
        EXPECT_EQ(y, y0 + 30 * k);
        ++k;
    }
    EXPECT_EQ(FormaNr(4), nullptr);
}

TEST_F(OknoGlowne, Rejestr)
{
    Zastepuj(4, "Ocena");
    Otworz();
    // The first request makes and shows the window, the second leaves it.
    ASSERT_TRUE(UtworzFormeJesliNieMa(4, true));
    // True is returned when the call made the window. Once it exists the answer is false, and a
    // hidden window stays hidden even though showing was asked for.
    QWidget* ocena = FormaNr(4);
    EXPECT_TRUE(ocena->isVisible());
    EXPECT_EQ(ocena->pos(), QPoint(20, 60));
    EXPECT_TRUE(Akcja("Evaluation1")->isChecked());
    ocena->hide();
    EXPECT_FALSE(UtworzFormeJesliNieMa(4, true));
    EXPECT_FALSE(ocena->isVisible());
    // None of these numbers has a window here: nothing is made and the answer is false. For 13 the
    // same shows in its commands, Action11 and ToolButton19, which stay disabled, while
    // Evaluation1 is enabled because number 4 was registered.
    for (uint16_t nr : {0, 17, 13})
        EXPECT_FALSE(UtworzFormeJesliNieMa(nr, true)) << nr;
    EXPECT_FALSE(Akcja("Action11")->isEnabled());
    EXPECT_FALSE(Akcja("ToolButton19")->isEnabled());
    EXPECT_TRUE(Akcja("Evaluation1")->isEnabled());
}

TEST_F(OknoGlowne, OknaProgramuPoKlasach)
{
    ZarejestrujOknaProgramu();
    Otworz();
    for (uint16_t nr : {2, 3, 6, 7, 8, 10, 16}) {
        SCOPED_TRACE(nr);
        ASSERT_TRUE(UtworzFormeJesliNieMa(nr, true));
        EXPECT_TRUE(FormaNr(nr)->isVisible());
        EXPECT_EQ(QLatin1String(FormaNr(nr)->metaObject()->className()), KlasaOkna(nr));
    }
    // The class name matches exactly.
    EXPECT_TRUE(JestFormaNaEkranie(QStringLiteral("TFormZasoby")));
    EXPECT_FALSE(JestFormaNaEkranie(QStringLiteral("tformzasoby")));
    // Closed windows go, and the next request makes them again.
    FormaNr(2)->close();
    // Without this the closed window would still count as present, and the next request would make
    // nothing.
    Usuniete();
    EXPECT_FALSE(JestFormaNaEkranie(QStringLiteral("TFormZasoby")));
    EXPECT_TRUE(UtworzFormeJesliNieMa(2, true));
}

// Both commands of a run and the settings window's button go through one
// entry: a note that keeps the run from starting is shown once per press.
TEST_F(OknoGlowne, UstawieniaHarmonogramowaniaIStartPrzezJednoWejscie)
{
    // With the real windows registered, number 13 has a factory, so the settings button is enabled
    // in this test.
    ZarejestrujOknaProgramu();
    Otworz();
    ASSERT_TRUE(Akcja("ToolButton19")->isEnabled());
    Akcja("ToolButton19")->trigger();
    QWidget* ustawienia = FormaNr(13);
    ASSERT_NE(ustawienia, nullptr);
    EXPECT_TRUE(ustawienia->isVisible());
    EXPECT_EQ(ustawienia->windowTitle(), "Ustawienia harmonogramowania");

    // The text in Uwagi is what holds the run back. Logging is switched on as well, because the
    // last check looks for the start line in the log, and a log that is not kept would pass it
    // without proof.
    O_S->Uwagi = QStringLiteral("Ustawienia harmonogramowania przyjęte z pliku.");
    O_S->Log_Rejestracja = true;
    QStringList oczekiwane;
    // The record is not cleared between presses, so the expected list grows with them: one note
    // after the first command, two after the second, three after the settings window's button.
    for (const char* nazwa : {"ToolButton14", "Generateschedules1"}) {
        Akcja(nazwa)->trigger();
        oczekiwane << O_S->Uwagi;
        EXPECT_EQ(dialogi->Texts(), oczekiwane) << nazwa;
    }
    zorv::test::Kontrolka<QAbstractButton>(ustawienia, "BitBtn_GenerateSchedules")->click();
    oczekiwane << O_S->Uwagi;
    EXPECT_EQ(dialogi->Texts(), oczekiwane);
    EXPECT_FALSE(O_S->Log.join(QLatin1Char('\n')).contains(QStringLiteral("Start Generatora"))) << "no run started";
}

TEST_F(OknoGlowne, LikwidacjaOkienZostawiaGeneratorIPostep)
{
    Zastepuj(2, "Zasoby");
    Zastepuj(9, "Generator");
    Zastepuj(11, "Postep");
    Otworz();
    for (uint16_t nr : {2, 9, 11})
        ASSERT_TRUE(UtworzFormeJesliNieMa(nr, true));
    O_S->RPX_OknaLikwidacja();
    // Windows closed by the clean-up are still waiting for deletion, so this runs before the
    // registry is asked. The generator and progress windows have to survive even that.
    Usuniete();
    EXPECT_EQ(FormaNr(2), nullptr);
    EXPECT_NE(FormaNr(9), nullptr);
    EXPECT_NE(FormaNr(11), nullptr);
    EXPECT_TRUE(okno->isVisible());
}

TEST_F(OknoGlowne, KaskadyMenuIPaska)
{
    Otworz();
    QWidget* widoczne = Zastepca(okno, "A");
    QWidget* ukryte = Zastepca(okno, "B");
    // Both windows start far from any cascade position, so a changed position shows a move and an
    // unchanged one shows that the window was passed over.
    widoczne->move(500, 500);
    ukryte->move(600, 600);
    widoczne->show();
    okno->CascadeWindows();
    EXPECT_EQ(ukryte->pos(), QPoint(600, 600));
    EXPECT_NE(widoczne->pos(), QPoint(500, 500));
    // The lower edge of the tool bars in screen coordinates, since top-level windows are placed on
    // the screen. With the bars at y 50 and 60 high the edge is 110, and the first window of the
    // cascade stands at 120.
    const int dolPaskow = Kontrolka<QWidget>("ControlBar1")->mapToGlobal(QPoint(0, 0)).y()
                          + Kontrolka<QWidget>("ControlBar1")->height();
    EXPECT_EQ(widoczne->y(), dolPaskow + 10);
    // The tool-bar cascade moves hidden windows too, from its own start,
    // 30 and 30 apart, into the client area below the tool bars.
    okno->ToolButton13Click();
    const QWidget* klient = Kontrolka<QWidget>("PanelGlownyAlClient");
    // Also in screen coordinates, and compared with frame geometry, so that title bars and borders
    // must fit inside as well.
    const QRect obszar(klient->mapToGlobal(QPoint(0, 0)), klient->size());
    for (const QWidget* w : {widoczne, ukryte})
        EXPECT_TRUE(obszar.contains(w->frameGeometry())) << w->objectName().toStdString();
    // Which of the two windows comes first is left open, so the step may be 30, 30 or -30, -30,
    // and absolute values are compared.
    const QPoint krok = widoczne->pos() - ukryte->pos();
    EXPECT_EQ(QPoint(std::abs(krok.x()), std::abs(krok.y())), QPoint(30, 30));
}

TEST_F(OknoGlowne, DwaOknaNaSzerokoscKlienta)
{
    Zastepuj(1, "Procesy");
    Zastepuj(3, "Harmonogram");
    Zastepuj(4, "Ocena");
    Otworz();
    // Window 4 is opened beforehand so that the layout has a window to close; the two-window
    // layout must leave just numbers 1 and 3.
    ASSERT_TRUE(UtworzFormeJesliNieMa(4, true));
    okno->N2W1Click();
    Usuniete();
    ASSERT_NE(FormaNr(1), nullptr);
    ASSERT_NE(FormaNr(3), nullptr);
    EXPECT_EQ(FormaNr(4), nullptr);
    // Frames one below the other from the client area's corner, below the
    // tool bars.
    const QWidget* klient = Kontrolka<QWidget>("PanelGlownyAlClient");
    const QRect r1 = FormaNr(1)->frameGeometry();
    const QRect r3 = FormaNr(3)->frameGeometry();
    EXPECT_EQ(r1.topLeft(), klient->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(r1.width(), okno->width() - 4);
    EXPECT_EQ(r3.width(), okno->width() - 4);
    // The bottom of a QRect is its last pixel row: a frame at y 100 and 300 high ends at 399, so
    // the next one starts at 400 with neither gap nor overlap.
    EXPECT_EQ(r3.top(), r1.bottom() + 1);
    EXPECT_EQ(r3.left(), r1.left());
}

TEST_F(OknoGlowne, EscZatrzymujePraceAPoleceniaModeluCzekaja)
{
    Otworz();
    O_S->RPX_ObslugaGui(false);
    // The name and the package symbol are the marks by which the end of the test sees whether the
    // model was closed, replaced or left alone.
    O_S->SetNazwaBazy(QStringLiteral("m"));
    QWidget* kontrolka = Kontrolka<QWidget>("PanelGlownyAlClient");
    int pompy = 0;
    // The hook runs inside ProcessMessages and so plays the user who acts while work goes on. The
    // counter limits the actions to the first call.
    SetPumpHook([&] {
        if (++pompy == 1) {
            // A planner tries to close, renew or fill the model meanwhile.
            dialogi->AnswerButton(TModalResult::mrYes);
            for (const char* nazwa : {"MenuPlik_Zamknij", "ToolButton16", "ToolButton6", "Zapisz1"})
                Akcja(nazwa)->trigger();
            QTest::keyClick(kontrolka, Qt::Key_Escape);
        }
    });
    // Cleared before the work starts, so that a true value afterwards comes from the Escape key.
    O_S->Stop = false;
    {
        // The guard marks the program as busy for the length of this block, which is what holds
        // the model commands back. The Yes given in the hook means that a question, if one were
        // asked, would be agreed to, so an unchanged model is not due to a refusal.
        const TBusyGuard praca;
        // The limit of 100 ends the loop if Escape does not arrive. The expected count of 1 shows
        // that the stop took effect within the very first call.
        while (!O_S->Stop && pompy < 100)
            ProcessMessages();
    }
    EXPECT_TRUE(O_S->Stop);
    EXPECT_EQ(pompy, 1);
    EXPECT_EQ(O_S->SymbolPakietu, "RPX");
    EXPECT_EQ(O_S->NazwaBazy(), "m");
}

TEST_F(OknoGlowne, CtrlKropkaKlawiaturyNumerycznejNowyModel)
{
    Zastepuj(9, "Generator");
    Otworz();
    // The key is sent to three different widgets, because the shortcut has to work wherever the
    // focus is.
    for (const char* nazwa : {"PanelGlownyAlClient", "ControlBar1", "StatusBar1"}) {
        SCOPED_TRACE(nazwa);
        // The period of the main keyboard differs from the one on the keypad by the keypad
        // modifier alone, and must open nothing.
        QTest::keyClick(Kontrolka<QWidget>(nazwa), Qt::Key_Period, Qt::ControlModifier);
        EXPECT_EQ(FormaNr(9), nullptr);
        QTest::keyClick(Kontrolka<QWidget>(nazwa), Qt::Key_Period, Qt::ControlModifier | Qt::KeypadModifier);
        ASSERT_NE(FormaNr(9), nullptr);
        // Removed at once, so that the next widget starts without a generator window again.
        delete FormaNr(9);
    }
}

TEST_F(OknoGlowne, NowyOtwieraOknoGeneratoraPoPotwierdzeniu)
{
    ZarejestrujOkno(9, UtworzForm_generator);
    Otworz();
    // The answer is queued before the command, because the question is asked and answered while
    // the command runs.
    dialogi->AnswerButton(TModalResult::mrNo);
    Akcja("ToolButton16")->trigger();
    EXPECT_EQ(FormaNr(9), nullptr);
    EXPECT_TRUE(O_S->SymbolPakietu.isEmpty()) << "no model is built before Utwórz";
    // The first pass makes the window. The second finds it existing but hidden and must bring it
    // up again, which is why each pass ends with hide().
    for (int i = 0; i < 2; ++i) {
        dialogi->AnswerButton(TModalResult::mrYes);
        Akcja("ToolButton16")->trigger();
        ASSERT_NE(qobject_cast<TForm_generator*>(FormaNr(9)), nullptr);
        EXPECT_TRUE(FormaNr(9)->isVisible());
        FormaNr(9)->hide();
    }
    EXPECT_TRUE(O_S->SymbolPakietu.isEmpty());
}

TEST_F(OknoGlowne, ZamkniecieZapisujeIniTylkoZModelem)
{
    for (const bool zModelem : {false, true}) {
        SCOPED_TRACE(zModelem);
        // An ini file left from earlier would make the check below meaningless, so each pass
        // starts without one.
        QFile::remove(IniPath());
        Otworz();
        // A package symbol set by hand is enough to count as a model here. It is cleared again at
        // the end of the pass.
        if (zModelem)
            O_S->SymbolPakietu = QStringLiteral("RPX");
        // Cleared first, so that the true value found later is the work of closing, which also
        // asks running work to stop.
        O_S->Stop = false;
        okno->close();
        EXPECT_TRUE(O_S->Stop);
        EXPECT_TRUE(O_S->Zamykamy);
        EXPECT_EQ(QFile::exists(IniPath()), zModelem);
        delete okno;
        O_S->SymbolPakietu.clear();
    }
}

TEST_F(OknoGlowne, PrzelacznikiPaskowWParach)
{
    Otworz();
    O_S->RPX_ObslugaGui(false);
    struct Para {
        const char* menu;
        const char* popup;
        const char* pasek;
    };
    // Each tool bar has one command in the view menu and one in the popup menu. One switches the
    // bar off and the other on again, and both ticks must follow each time, whichever of the two
    // was used.
    for (const Para& p : {Para{"NoweMM", "czytajzapisz1", "ToolBar_Pliki"}, Para{"CzytajZapisz", "nowe1", "ToolBar3"}}) {
        SCOPED_TRACE(p.pasek);
        Akcja(p.menu)->trigger();
        EXPECT_FALSE(Akcja(p.menu)->isChecked());
        EXPECT_FALSE(Akcja(p.popup)->isChecked());
        EXPECT_FALSE(Kontrolka<QToolBar>(p.pasek)->isVisible());
        Akcja(p.popup)->trigger();
        EXPECT_TRUE(Akcja(p.menu)->isChecked());
        EXPECT_TRUE(Akcja(p.popup)->isChecked());
        EXPECT_TRUE(Kontrolka<QToolBar>(p.pasek)->isVisible());
    }
    // Three commands switch the same panel, so each pass starts from where the last one ended:
    // shown, hidden, shown, hidden. The state beforehand is read anew each time, and both ticks
    // have to agree with the result.
    for (const char* przelacznik : {"ToolButton8", "Panelnawigacji1", "Action_WidokOknoNawigacji"}) {
        SCOPED_TRACE(przelacznik);
        const bool przed = Kontrolka<QWidget>("PanelNawigacji")->isVisible();
        Akcja(przelacznik)->trigger();
        EXPECT_NE(Kontrolka<QWidget>("PanelNawigacji")->isVisible(), przed);
        EXPECT_EQ(Akcja("Panelnawigacji1")->isChecked(), !przed);
        EXPECT_EQ(Akcja("PanelNawigMM")->isChecked(), !przed);
    }
    // The status bar is switched by a single command, so there is one tick to check.
    Akcja("StatusbarsShowing")->trigger();
    EXPECT_FALSE(okno->statusBar()->isVisible());
    EXPECT_FALSE(Akcja("StatusbarsShowing")->isChecked());
    // A command that does nothing keeps its tick.
    Akcja("wygldklasyczny1")->trigger();
    EXPECT_TRUE(Akcja("wygldklasyczny1")->isChecked());
}

TEST_F(OknoGlowne, JezykZaznaczanyTylkoPoZapisie)
{
    Otworz();
    // Polish is chosen first so that a tick exists, which the failed choice of English must leave
    // in place.
    Akcja("Polski1")->trigger();
    EXPECT_TRUE(Akcja("Polski1")->isChecked());
    EXPECT_FALSE(Akcja("English1")->isChecked());
    // Without the English module the choice fails and nothing changes.
    dialogi->Clear();
    Akcja("English1")->trigger();
    EXPECT_TRUE(Akcja("Polski1")->isChecked());
    EXPECT_FALSE(Akcja("English1")->isChecked());
    // Exactly one message, counted from the clearing above: the failure is reported, and not
    // twice.
    EXPECT_EQ(dialogi->Records().size(), 1);
}

TEST_F(OknoGlowne, JezykZaznaczonyPrzyStarcie)
{
    for (const char* jezyk : {"POL", "ENG", ""}) {
        SCOPED_TRACE(jezyk);
        // The language is set before the window is made, because the ticks are read from it at
        // start. An empty value leaves both entries without a tick.
        CurrentInterfaceLanguage = QString::fromLatin1(jezyk);
        Otworz();
        EXPECT_EQ(Akcja("Polski1")->isChecked(), QLatin1String(jezyk) == QLatin1String("POL"));
        EXPECT_EQ(Akcja("English1")->isChecked(), QLatin1String(jezyk) == QLatin1String("ENG"));
        delete okno;
    }
    // The language is a global variable, so it is emptied again for the tests that follow.
    CurrentInterfaceLanguage.clear();
}

TEST_F(OknoGlowne, ZapisUstawienMowiCoSieStalo)
{
    Otworz();
    for (const bool nadpisane : {false, true}) {
        SCOPED_TRACE(nadpisane);
        // The flag says that settings from loaded input data are in force. The command then
        // reports that nothing was saved, and otherwise names the file it wrote.
        O_S->UstawieniaNadpisaneZDanychWejsciowych = nadpisane;
        dialogi->Clear();
        Akcja("INIFileini1")->trigger();
        EXPECT_EQ(dialogi->Texts(),
                  QStringList{nadpisane ? QStringLiteral("Ustawienia nie zostały zapisane - w tej sesji obowiązują "
                                                         "ustawienia z wczytanych danych wejściowych.")
                                        : QStringLiteral("Ustawienia zostały zapisane w pliku 'ZoRV.ini'.")});
    }
}

TEST_F(OknoGlowne, OknoInformacji)
{
    ZarejestrujOkno(10, UtworzForm_k6);
    Otworz();
    auto* timer2 = okno->findChild<QTimer*>(QStringLiteral("Timer2"));
    // A period of 100 seconds keeps the timer from firing during the test, so finding it inactive
    // later shows that closing the information window stopped it.
    timer2->start(100000);
    Akcja("Informacje1")->trigger();
    // A QPointer turns null when its window is deleted, which lets the test see the end of the
    // window without touching freed memory.
    QPointer<QWidget> info = FormaNr(10);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->size(), QSize(462, 234));
    QTest::mouseClick(info->findChild<QWidget*>(QStringLiteral("Image1")), Qt::LeftButton);
    Usuniete();
    EXPECT_TRUE(info.isNull());
    EXPECT_FALSE(timer2->isActive());
    // Losing activation closes it too.
    Akcja("Informacje1")->trigger();
    info = FormaNr(10);
    ASSERT_NE(info, nullptr);
    info->activateWindow();
    // The window has to be active before it can lose activation; without this wait, activating the
    // main window might change nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(info));
    okno->activateWindow();
    // Waits for up to a hundred steps of 10 ms, about a second, and leaves as soon as the window
    // is gone.
    for (int i = 0; i < 100 && info; ++i)
        QTest::qWait(10);
    EXPECT_TRUE(info.isNull());
}

// The whole model as JSON text, so that two states can be compared byte for byte. A failed write
// is recorded as a test failure, but the method still returns what it has.
QByteArray JsonModelu()
{
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    QString statystyka;
    EXPECT_TRUE(WriteModelJson(bufor, statystyka));
    return bufor.data();
}

// Fingerprints in list order. Two equal lists mean the same schedules in the same sequence, which
// is how one run is compared with another.
QStringList Odciski()
{
    QStringList odciski;
    for (const auto& wh : HistoriaRS()->BiezacaListaHarmonogramow())
        odciski << wh->MD5str;
    return odciski;
}

// The status bar counts the problems of the schedule on view, else of the
// first one listed.
void SprawdzPanelProblemow()
{
    ASSERT_NE(FormProblemyHarm, nullptr);
    // Without a schedule on view the first of the list stands in, so one of the two must exist;
    // callers have a finished run behind them.
    const THarm_RS* naWidoku = HistoriaRS()->WyswietlanyHarmonogram
                                   ? HistoriaRS()->WyswietlanyHarmonogram
                                   : HistoriaRS()->BiezacaListaHarmonogramow().front().get();
    const QString problemy = FormProblemyHarm->Stan().TekstPanelu();
    // An empty list has a fixed text. With 3 problems the panel must begin with "Problemy: 3", and
    // whatever follows is left open.
    if (naWidoku->ListaProblemow.empty())
        EXPECT_EQ(problemy, "Problemy: brak");
    else
        EXPECT_TRUE(problemy.startsWith(QStringLiteral("Problemy: %1").arg(naWidoku->ListaProblemow.size())))
            << problemy.toStdString();
}

// The planner's road: a new random model from the keypad's key through the
// generator window, a run of every rule from the tool bar, a schedule
// picked in the navigation panel shown in the schedule window, the model
// saved as a package and closed, opened again equal to what was saved and
// run again to the same schedules; then a save of the native pair.
TEST_F(OknoGlowne, DrogaPlanisty)
{
    // The program draws charts through the unit its start-up installs.
    ZainstalujRysowanieGantta();
    // All hooks and the factory of window 3 are in place before the model is made and scheduled,
    // since that run already uses them.
    ZainstalujReHarmonogramowanie();
    ZainstalujProblemyHarmonogramu();
    ZarejestrujOkno(3, UtworzForm_k3);
    NowyModelZaplanowany();
    ASSERT_EQ(O_S->SymbolPakietu, "RPX");
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), 3u);
    // The generator window is hidden after its work and not deleted, so it still answers under its
    // number.
    ASSERT_NE(FormaNr(9), nullptr);
    EXPECT_FALSE(FormaNr(9)->isVisible());
    EXPECT_TRUE(okno->windowState() & Qt::WindowMaximized);
    const QStringList odciski = Odciski();
    // At least two schedules are needed, because the second one of the list is picked below.
    ASSERT_GE(odciski.size(), 2);
    EXPECT_FALSE(odciski.front().isEmpty());
    SprawdzPanelProblemow();
    EXPECT_NE(okno->statusBar()->findChild<QWidget*>(QStringLiteral("StatusPanel6")), nullptr);
    const auto* lista = Kontrolka<QListWidget>("ListBox_ScheduleList");
    ASSERT_EQ(static_cast<size_t>(lista->count()), HistoriaRS()->BiezacaListaHarmonogramow().size());
    // A schedule picked in the list (a click does what a double click does)
    // becomes the displayed one.
    ASSERT_GE(lista->count(), 2);
    // The list is on the second page of the panel. It must be brought to the front before its item
    // rectangles can be clicked.
    Kontrolka<QTabWidget>("PageControl_PN")->setCurrentIndex(1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(1)).center());
    EXPECT_EQ(HistoriaRS()->WyswietlanyHarmonogram, HistoriaRS()->BiezacaListaHarmonogramow()[1].get());
    // The schedule window shows it: its variant list at the position after
    // the last accepted schedule.
    ASSERT_NE(FormaNr(3), nullptr);
    const auto* warianty = FormaNr(3)->findChild<QComboBox*>(QStringLiteral("ComboBox_Warianty"));
    ASSERT_NE(warianty, nullptr);
    // The first entry of the variants is the last accepted schedule, which shifts the run's
    // schedules by one: list row 1 is found at index 2.
    EXPECT_EQ(warianty->currentIndex(), 2);
    EXPECT_TRUE(warianty->isEnabled());
    // and its chart holds the schedule's bars.
    const THPole& pole =
        *HistoriaRS()->WyswietlanyHarmonogram->ListaHZlecen.front()->ListaHProcesow.front()->ListaHPol.front();
    // The number of the bar on the chart; zero or more shows that the field was really drawn.
    EXPECT_GE(pole.ListaUzupelnien.front()->ListaZajmowanychTerminow.front()->IdNaGancie, 0);

    // The package's own windows stand aside: the dialog service answers.
    OknaPlikuZorv() = {};
    // A model without a name is saved as a new package.
    const QString pakiet = FolderPath("plan.zorv");
    TDialogAnswer nazwa;
    nazwa.Files = {pakiet};
    dialogi->Answer(nazwa);
    Akcja("Zapisz1")->trigger();
    ASSERT_TRUE(QFile::exists(pakiet));
    // Taken while the model is still open, as the reference for what comes back from the package.
    const QByteArray zapisany = JsonModelu();
    Akcja("MenuPlik_Zamknij")->trigger();
    EXPECT_TRUE(O_S->SymbolPakietu.isEmpty());
    // The file name in front of the dash is empty once the model is closed. The maximized state
    // and the windows menu go away with it.
    EXPECT_EQ(okno->windowTitle(), " - ZoRV");
    EXPECT_FALSE(okno->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(Akcja("MenuG_Okna")->isVisible());

    // The open command asks for a file, so the answer is queued first, with the package just saved
    // and a filter index of 1.
    TDialogAnswer otwierany;
    otwierany.Files = {pakiet};
    otwierany.FilterIndex = 1;
    dialogi->Answer(otwierany);
    Akcja("BazSWSPP1")->trigger();
    ASSERT_EQ(O_S->SymbolPakietu, "RPX");
    EXPECT_EQ(JsonModelu(), zapisany);
    // Seeded immediately before the run, so that nothing between can draw random numbers. The
    // opened model must then give the same fingerprints in the same order as before saving.
    RandSeed = 99u;
    Akcja("ToolButton14")->trigger();
    EXPECT_EQ(Odciski(), odciski);

    // An empty file is enough to start with: together with the full path in O_S it makes the save
    // go to the native pair without asking for a name. The second file of the pair has the same
    // name with an exclamation mark.
    QFile(FolderPath("X.MRO")).open(QIODevice::WriteOnly);
    O_S->NazwaBazyZeSciezka = FolderPath("X.MRO");
    dialogi->Clear();
    Akcja("Zapisz1")->trigger();
    EXPECT_TRUE(QFile::exists(FolderPath("X.MRO!")));
    EXPECT_EQ(dialogi->Texts(), QStringList{QStringLiteral("Zapisano: \n") + FolderPath("X.MRO")});
    // Takes out what was installed at the start of the test.
    OdinstalujRysowanieGantta();
    UsunReHarmonogramowanie();
    OdinstalujProblemyHarmonogramu();
}

// A model from the generator window, then a run set up and started in the
// scheduling settings window: the rules ticked there are the ones that run,
// the schedule window lists the run's schedules and the status bar counts
// the problems.
TEST_F(OknoGlowne, HarmonogramowanieZOknaUstawien)
{
    // Installs the run together with its windows in one call, in place of the single hooks the
    // previous test uses.
    ZainstalujPrzebiegZOknami();
    NowyModelZaplanowany();
    ASSERT_EQ(O_S->SymbolPakietu, "RPX");
    EXPECT_EQ(SystemProdukcyjny()->ListaStanowisk.size(), 3u) << "the model of the generator window";
    Akcja("ToolButton19")->trigger();
    QWidget* ustawienia = FormaNr(13);
    ASSERT_NE(ustawienia, nullptr);
    // Finds a control of the settings window by its object name, so the steps below read like the
    // planner's clicks.
    const auto pole = [ustawienia](const char* nazwa) {
        return zorv::test::Kontrolka<QAbstractButton>(ustawienia, nazwa);
    };
    // Every rule but the two cleared and the random search, which would run
    // until stopped; no ant colony.
    pole("CheckBox10")->click();
    for (const char* nazwa : {"CheckBox_Alg_Random", "CheckBox_Alg_LPT", "CheckBox_Alg_SPT"})
        pole(nazwa)->click();
    // A click toggles the box, so it is clicked only when ticked; clicking without looking would
    // switch the ant colony on if it were off.
    if (pole("CheckBox_Alg_Mrowkowy")->isChecked())
        pole("CheckBox_Alg_Mrowkowy")->click();

    // Set directly before the start so that the random draws of the run are repeatable.
    RandSeed = 99u;
    pole("BitBtn_GenerateSchedules")->click();

    const auto& lista = HistoriaRS()->BiezacaListaHarmonogramow();
    ASSERT_EQ(lista.size(), 11u) << "thirteen rules less the two cleared";
    // The algorithm names show which rules ran. The count alone would also fit if two other rules
    // had been left out.
    QStringList nazwy;
    for (const auto& wh : lista)
        nazwy << wh->NazwaAlgorytmu;
    EXPECT_FALSE(nazwy.contains(QStringLiteral("LPT")));
    EXPECT_FALSE(nazwy.contains(QStringLiteral("SPT")));
    ASSERT_NE(FormaNr(3), nullptr);
    EXPECT_TRUE(FormaNr(3)->isVisible());
    const auto* warianty = FormaNr(3)->findChild<QComboBox*>(QStringLiteral("ComboBox_Warianty"));
    ASSERT_NE(warianty, nullptr);
    // Eleven schedules make twelve entries, the extra one being the place of the last accepted
    // schedule.
    EXPECT_EQ(static_cast<size_t>(warianty->count()), lista.size() + 1) << "the run's schedules are its variants";
    SprawdzPanelProblemow();
    // The progress window followed the run in the generator's layout and
    // was hidden at its end (its labels follow the 100 ms timer, which a run
    // this short may not reach: the progress window's own tests drive it).
    QWidget* postep = FormaNr(11);
    ASSERT_NE(postep, nullptr);
    EXPECT_FALSE(postep->isVisible());
    EXPECT_EQ(postep->windowTitle(), QStringLiteral("Generowanie harmonogramów"));
    OdinstalujPrzebiegZOknami();
}

TEST_F(OknoGlowne, ZamkniecieOknaCzysciHakiPrzedObiektemCentralnym)
{
    Otworz();
    // Checked while the window lives, so that the empty hooks afterwards are known to have been
    // filled before.
    EXPECT_TRUE(static_cast<bool>(HakiInterfejsuPakietu().UlozOknaModelu));
    // The hooks lead into the window, so they have to be emptied when it goes, or the core would
    // call into a deleted object. The central object must outlive the window, as the calls below
    // use it.
    delete okno;
    EXPECT_FALSE(static_cast<bool>(HakiInterfejsuPakietu().UlozOknaModelu));
    EXPECT_FALSE(static_cast<bool>(HakiInterfejsuPakietu().ZamknijOkna));
    EXPECT_NE(O_S, nullptr);
    // The core goes on without the window.
    O_S->RPX_ObslugaGui(false);
    O_S->RPX_Zamknij();
}

} // namespace
