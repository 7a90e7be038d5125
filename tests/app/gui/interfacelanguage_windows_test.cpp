// Windows opened while the English module is in use speak English: their
// captions, tabs, buttons, menu items and the messages they ask the dialog
// service to show.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTreeView>
#include <QStackedWidget>
#include <QTabWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/interfacelanguage.h"
#include "app/interfejs.h"
#include "app/stanoknaglownego.h"
#include "platform/tdatetime.h"
#include "app/stanform4.h"
#include "app/stanyokien.h"
#include "app/stanformproblemyharm.h"
#include "schedule/thistoriars.h"
#include "selftest/gui/turuchamiaczzrzutow.h"
#include "support/oknoprogramufixture.h"
#include "ui/tformganttprac.h"
#include "ui/tform_zleceniadoharm.h"
#include "ui/tformproblemyharm.h"

namespace {

using zorv::test::ScriptedDialogs;

// The text a planner reads on a control: a window's title, a page's tab, a
// button's, label's, frame's or menu item's caption.
QString Napis(const QWidget* okno, const char* nazwa)
{
    // Tries the window itself, then actions, then widgets by type. The result is always a string:
    // a name that is not found, or a control with no caption, comes back as a text naming it, so
    // the failed comparison says what is wrong.
    const QString n = QString::fromLatin1(nazwa);
    if (okno->objectName() == n)
        return okno->windowTitle();
    if (const auto* a = okno->findChild<QAction*>(n))
        return a->text();
    const auto* w = okno->findChild<QWidget*>(n);
    if (!w)
        return QStringLiteral("<%1 missing>").arg(n);
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    if (const auto* m = qobject_cast<const QMenu*>(w))
        return m->title();
    // QTabWidget keeps its pages in an inner QStackedWidget, so a page's parent is that stack and
    // its grandparent is the tab control that holds the caption.
    if (qobject_cast<const QStackedWidget*>(w->parentWidget()))
        if (const auto* karty = qobject_cast<const QTabWidget*>(w->parentWidget()->parentWidget()))
            return karty->tabText(karty->indexOf(const_cast<QWidget*>(w)));
    return QStringLiteral("<%1 has no caption>").arg(n);
}

class OknaPoAngielsku : public zorv::test::OknoProgramuTest {
protected:
    // The order matters: the base fixture starts first, then the module is copied and the ini file
    // written, and only then is the language selected from them. The final assertion stops a test
    // whose module did not load, which would otherwise fail caption by caption.
    void SetUp() override
    {
        OknoProgramuTest::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZORV_ENG_MODULE), FolderPath(QStringLiteral("zorv.ENG"))));
        WriteIni("[Main]\r\nInterfaceLanguage=ENG\r\n");
        SelectInterfaceLanguage();
        ASSERT_EQ(CurrentInterfaceLanguage, "ENG");
    }
    // The language is state shared by the whole process, so it is released before the base fixture
    // closes down; a later test would otherwise start in English.
    void TearDown() override
    {
        UninstallScreenshotMenuItem();
        ReleaseInterfaceLanguage();
        OknoProgramuTest::TearDown();
    }

    // EXPECT is used because ASSERT cannot stand in a function that returns a value. A window that
    // could not be created is caught by the caller's own null check.
    static QWidget* Zarejestrowane(uint16_t nr)
    {
        EXPECT_TRUE(UtworzFormeJesliNieMa(nr, true));
        return FormaNr(nr);
    }

    // One window to check. The opener is a function, so a window is created only when the loop
    // reaches its entry, with English already in use.
    struct OknoDoSprawdzenia {
        const char* opis;
        std::function<QWidget*()> otworz;
        // Pairs of an object name, looked up by Napis, and the caption expected there.
        std::vector<std::pair<const char*, const char*>> napisy;
        // A control whose click shows a message, and how the message starts.
        const char* przycisk;
        // Null together with przycisk for a window whose messages are not checked.
        const char* komunikat;
    };
};

TEST_F(OknaPoAngielsku, EachWindowShowsItsCaptionsAndMessagesInEnglish)
{
    // Declared ahead of the table, like menuTestow, because the openers capture both by reference
    // and run later in the loop.
    THarm_RS pusty;
    QMenu menuTestow;
    O_S->TrybTestowy = true;
    const std::vector<OknoDoSprawdzenia> okna = {
        {"programme",
         [] { return Zarejestrowane(1); },
         {{"Form_k1", "Processes and orders"},
          {"TabSheet_ProcessesStructure", "Process structures"},
          {"TabSheet_tpz", "Set-up times"},
          {"BitBtn1", "New colours"},
          {"Zapisz1", "Save (Ctrl + S)"},
          {"ZmianaRelacji1Pozycja", "Change relation"},
          {"ZmianaGrupyKryteriowOceny1", "Change evaluation criteria group"}},
         "Button_StrukturyInfo",
         "Process structures\nThe table holds the parent-child links"},
        {"production system",
         [] { return Zarejestrowane(2); },
         {{"FormZasoby", "Production system"},
          {"TabSheet_Stanowiska", "Workstations"},
          {"TabSheet_TydzienRoboczy", "Working week"},
          {"Button_Utworz", "Create"},
          {"DaneLosowe1", "Random data"}},
         "Button4",
         "Workstations\r\n   Capacity: the maximum number of tasks"},
        {"evaluation",
         [] { return Zarejestrowane(4); },
         {{"Form4", "Multi-criteria evaluation"},
          {"TabSh_Eksperci", "Experts"},
          {"Compare_Criteria", "Criteria comparison"},
          {"Button2", "Recalculate ratings"},
          {"Button_SetStopnieWaznosci", "Equal"},
          {"ZapiszdoCSV1", "Save to *.csv"}},
         nullptr,
         nullptr},
        {"resource charts",
         [] { return UtworzFormGanttPrac(nullptr); },
         {{"FormGanttPrac", "Charts"}, {"Button1", "Refresh"}, {"CheckBox1", "chart title"}},
         "Button5",
         "The schedule has not been generated yet."},
        {"schedule problems",
         [&pusty] {
             TFormProblemyHarm* okno = TFormProblemyHarm::CreateOkno(nullptr);
             okno->Ustaw(&pusty);
             okno->PokazOkno();
             return okno;
         },
         {{"cbBledy", "Errors"},
          {"cbInformacje", "Information"},
          {"btnKopiuj", "Copy"},
          {"lblSuma", "Errors: 0, warnings: 0, information: 0"}},
         nullptr,
         nullptr},
        {"documentation screenshots",
         [&menuTestow] {
             InstallScreenshotMenuItem(&menuTestow);
             return &menuTestow;
         },
         {{"mniZrzutyDok", "test - Documentation screenshots..."}},
         "mniZrzutyDok",
         "Screenshot list (zorv-docs\\narzedzia\\zrzuty.txt)"},
    };
    for (const OknoDoSprawdzenia& o : okna) {
        SCOPED_TRACE(o.opis);
        // QPointer does not own the widget, which suits the menu on the stack, and it turns null
        // if the widget is destroyed.
        QPointer<QWidget> okno = o.otworz();
        ASSERT_NE(okno, nullptr);
        for (const auto& [nazwa, napis] : o.napisy)
            EXPECT_EQ(Napis(okno, nazwa), QString::fromUtf8(napis)) << nazwa;
        if (!o.przycisk)
            continue;
        // Cleared after the window has opened, so that the first record below belongs to the
        // click.
        ScriptedDialogs().Clear();
        // A name may belong to a menu action or to a button. The screenshots entry is an action,
        // the others that have a message are buttons.
        if (auto* a = okno->findChild<QAction*>(QString::fromLatin1(o.przycisk)))
            a->trigger();
        else
            zorv::test::Kontrolka<QAbstractButton>(okno, o.przycisk)->click();
        // Must stop the test here, since front() on an empty list is not allowed.
        ASSERT_FALSE(ScriptedDialogs().Records().isEmpty()) << o.przycisk;
        const TDialogRecord& r = ScriptedDialogs().Records().front();
        // For a file dialog the text to compare is its caption, for other dialogs the message.
        // Only the beginning is compared, so the rest of a long help text can change freely.
        const QString pokazany = r.Kind == TDialogKind::OpenFile ? r.Caption : r.Text;
        EXPECT_TRUE(pokazany.startsWith(QString::fromUtf8(o.komunikat))) << pokazany.toStdString();
    }
    // Grid headers set in code follow the language too.
    const TStanForm4* ocena = Okno<TStanForm4>();
    ASSERT_NE(ocena, nullptr);
    EXPECT_EQ(ocena->SG_Eksperci.Rows(0), (QStringList{"Id", "Expert", "Weight of opinion"}));
    // mid(1, 3) takes columns 1, 2 and 3 and leaves out column 0 and whatever follows the third.
    EXPECT_EQ(ocena->SG_OcenioneWariantyH.Rows(0).mid(1, 3), (QStringList{"schedule", "Total", "Expert's"}));
    // Built directly as a state object with no window, which checks that the texts follow the
    // language without a widget.
    const TStanFormProblemyHarm bezHarmonogramu;
    EXPECT_EQ(bezHarmonogramu.Caption(), "Schedule problems");
    EXPECT_EQ(bezHarmonogramu.TekstBrakuWpisow(), "The shown schedule has no problems.");
}

// The screenshot run asks for its list and its filter and reports a list it
// cannot use, all in English.
TEST_F(OknaPoAngielsku, ScreenshotRunAsksAndReportsInEnglish)
{
    QMenu menuTestow;
    O_S->TrybTestowy = true;
    InstallScreenshotMenuItem(&menuTestow);
    const QString lista = FolderPath(QStringLiteral("zrzuty.txt"));
    QFile plik(lista);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    // The file can be read but holds only a comment line, so it gives the "no items" report. The
    // second path in the loop is never created and gives the "cannot read" report.
    plik.write("# nothing\n");
    plik.close();
    for (const QString& wybrana : {lista, FolderPath(QStringLiteral("brak.txt"))}) {
        ScriptedDialogs().Clear();
        TDialogAnswer odpowiedz;
        odpowiedz.Files = QStringList{wybrana};
        // Two answers are queued in the order the run asks: first the list file, then an empty
        // reply to the question about chosen items.
        ScriptedDialogs().Answer(odpowiedz);
        ScriptedDialogs().Answer({});
        menuTestow.findChild<QAction*>(QStringLiteral("mniZrzutyDok"))->trigger();
        const QList<TDialogRecord>& r = ScriptedDialogs().Records();
        // An ASSERT, because the lines below index records 1 and 2. The three are the file dialog,
        // the filter question and the report.
        ASSERT_EQ(r.size(), 3) << wybrana.toStdString();
        EXPECT_EQ(r[1].Caption, "Documentation screenshots");
        EXPECT_EQ(r[1].Text, "Only chosen items - parts of file names separated by commas (empty = all of stages 1 and 2):");
        EXPECT_TRUE(r[2].Text.startsWith(wybrana == lista ? QStringLiteral("Screenshots: the list has no items")
                                                          : QStringLiteral("Screenshots: cannot read the list: ")))
            << r[2].Text.toStdString();
    }
}


// Words of the program's Polish texts that have no Polish letter; a text
// with one of them, or with a Polish letter, or that is a source text the
// English module translates, is a Polish text left untranslated.
bool PolskiTekst(const QString& tekst)
{
    // Kept in lower case and without Polish letters, since the comparison lowers each word first.
    // Only whole words match, so every inflected form that should be caught needs an entry of its
    // own, as with "harmonogram" and "harmonogramu".
    static const QStringList kSlowa = {
        "harmonogram", "harmonogramy", "harmonogramu", "harmonogramow", "okna", "okno", "plik", "pliku", "pomoc",
        "widok", "raporty", "raport", "zlecenia", "zlecenie", "opcje", "kalendarze", "stanowiska", "procesy",
        "zasoby", "dodatkowe", "wykresu", "wykres", "wykresy", "historia", "ustawienia", "kaskadowo", "nowy",
        "zapisz", "zamknij", "nawigator", "nawigacji", "dane", "kryteria", "oceny", "ocena", "tworzenie",
        "operacje", "operacji", "czas", "jednostka", "wybr", "dla", "lub", "oraz", "tylko", "wszystkie",
        "brak", "bez", "jako", "wg", "kolor", "kolory", "przerwa", "aktualizuj", "zapis", "odczyt", "wczytaj",
        "szczegoly", "wykonaj", "usun", "dodaj", "pracownicy", "grupy", "kompetencji", "zmiana", "zmiany",
        "liczba", "nazwa", "opis", "uwagi", "wyniki", "obliczenia", "rysunek", "graf", "schemat", "skala",
        "przerysuj", "kopiuj", "pokaz", "ukryj", "polecenia", "pomocniczy", "paski", "narzedzi", "stanu",
        "zdarzenia", "inne", "technologia", "zasob", "okienka", "zawijanie", "wierszy", "zlecen", "procesow",
        "wstecz", "losowo", "losowe", "zakres", "mnoznik", "konfiguracja", "strategie", "planowania",
        "eksperci", "wagi", "wyswietlanie", "odstepy", "przelicz", "wartosci", "tabela", "wiersz", "kolumna",
    };
    // translate() returns its argument when it finds no translation, so a different result means
    // that a Polish source text is being shown as it stands. A source text whose translation is
    // identical is not caught by this test.
    if (QCoreApplication::translate("ZoRV", tekst.toUtf8().constData()) != tekst)
        return true;
    static const QRegularExpression kLitery(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
    if (tekst.contains(kLitery))
        return true;
    // Splits at anything but plain letters: "Zapisz1 (Ctrl + S)" gives Zapisz, Ctrl and S, and the
    // first, lowered to "zapisz", is in the list. Digits and punctuation therefore do not hide a
    // word.
    static const QRegularExpression kSlowo(QStringLiteral("[A-Za-z]+"));
    for (auto it = kSlowo.globalMatch(tekst); it.hasNext();)
        if (kSlowa.contains(it.next().captured().toLower()))
            return true;
    return false;
}

// Shown to the planner: not hidden, except as a page of a page control
// (a planner turns to it).
bool Widoczna(const QWidget* w)
{
    // Climbs from the widget to its window, so a control inside a hidden frame counts as hidden
    // too. QTabWidget hides the pages that are not current; their parent is a QStackedWidget,
    // which is what exempts them. The window's own visibility is not tested here.
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget()))
            return false;
    return true;
}

// Every text a planner reads in a window: its title, the captions and
// tips of its controls, the pages of its page controls, the items of its
// lists and trees, its menus and actions.
QStringList TekstyOkna(const QWidget* okno)
{
    QStringList teksty{okno->windowTitle()};
    // The window itself is on the list because findChildren returns only descendants, and a window
    // can be a menu with a title of its own.
    QList<const QWidget*> kontrolki{okno};
    for (const QWidget* w : okno->findChildren<QWidget*>())
        kontrolki.append(w);
    for (const QWidget* w : kontrolki) {
        if (!Widoczna(w))
            continue;
        teksty << w->toolTip();
        // The first matching type decides which text is read, so each widget goes through at most
        // one branch.
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            teksty << b->text();
        else if (const auto* l = qobject_cast<const QLabel*>(w))
            teksty << l->text();
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            teksty << g->title();
        else if (const auto* m = qobject_cast<const QMenu*>(w))
            teksty << m->title();
        else if (const auto* k = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < k->count(); ++i)
                teksty << k->tabText(i);
        else if (const auto* c = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                teksty << c->itemText(i);
        else if (const auto* v = qobject_cast<const QTreeView*>(w)) {
            // Walks the tree level by level. The invalid index stands for the invisible root; each
            // node's rows are read and queued in turn until the queue is empty. Only column 0 is
            // read.
            QList<QModelIndex> wezly{QModelIndex()};
            while (!wezly.isEmpty()) {
                const QModelIndex rodzic = wezly.takeFirst();
                for (int r = 0; r < v->model()->rowCount(rodzic); ++r) {
                    const QModelIndex i = v->model()->index(r, 0, rodzic);
                    teksty << i.data().toString();
                    wezly << i;
                }
            }
        }
    }
    // Taken whether or not the action's menu or window is showing, so menus that were never opened
    // are covered. Separators are left out.
    for (const QAction* a : okno->findChildren<QAction*>())
        if (!a->isSeparator())
            teksty << a->text() << a->toolTip();
    return teksty;
}

// The English walk: the main window built under English with the package
// interface shown, every registered window and the two windows outside the
// registry open; every text they show is English. Left as they are on
// purpose: the model's own names, the language's own name in the language
// menu, the model's symbol.
TEST_F(OknaPoAngielsku, NoPolishTextIsLeftInAnyWindow)
{
    // The main window from the base fixture was built before English was selected, so it is
    // replaced by one whose texts are created under the module. The GUI object is removed before
    // the window it works with and created again after the new one.
    O_S->UsunGUI();
    delete glowne;
    glowne = new TForm5(QStringList(), {nullptr, [](const QString&) { return true; }});
    glowne->show();
    O_S->GUI = new INTERFEJS();
    O_S->GUI->RPX_DrzewoCreate();
    // Switches on the package menu, the toolbars and the navigation panel, because Widoczna leaves
    // out the texts of hidden controls. Changed() comes after all three flags are set.
    TStanOknaGlownego& stan = StanOknaGlownego();
    stan.MenuPakietuVisible = true;
    stan.PaskiNarzedziVisible = true;
    stan.PanelNawigacjiVisible = true;
    stan.Changed();
    // Gives the model a unit and a time zero, so that texts showing dates have a moment to show.
    O_S->SetJednostkaCzasu(J_C{TModelCzasu::kMinuta, 1});
    O_S->SetCzasZero(EncodeDateTime(2026, 12, 14, 0, 0, 0, 0));
    for (uint16_t nr = 1; nr <= kLiczbaOkien; ++nr)
        if (JestZarejestrowane(nr) && nr != 10)
            UtworzFormeJesliNieMa(nr, true);
    // Has to outlive its use by the schedule problems window, which is given a null schedule again
    // at the end of the test.
    THarm_RS pusty;
    ShowScheduleProblems(&pusty);
    UtworzForm_ZleceniaDoHarm(Program());
    // Lets pending events run before the texts are collected, so that updates put off to the event
    // loop are included.
    QApplication::processEvents();

    // The sorting methods are codes kept in the settings file.
    QStringList nazwyModelu{QStringLiteral("Polski"), QStringLiteral("POL"), QStringLiteral("Losowo")};
    for (const auto& s : System().ListaStanowisk)
        nazwyModelu << s->Nazwa;
    for (const auto& p : Program().ListaProcesowT)
        nazwyModelu << p->Nazwa;
    for (const auto& z : Program().ListaZlecenP)
        nazwyModelu << z->Nazwa;
    // Looks for a model name anywhere in the text, because captions can carry a name inside a
    // longer sentence; one such name excuses the whole text. Empty names are skipped, since every
    // string contains the empty string and one unnamed object would excuse everything.
    const auto zModelu = [&nazwyModelu](const QString& tekst) {
        for (const QString& n : nazwyModelu)
            if (!n.isEmpty() && tekst.contains(n))
                return true;
        return false;
    };
    QStringList pozostale;
    // Hidden top-level windows are passed over, except the main window, which is checked in either
    // state.
    for (QWidget* okno : QApplication::topLevelWidgets()) {
        if (!okno->isVisible() && okno != glowne)
            continue;
        for (const QString& tekst : TekstyOkna(okno))
            if (!tekst.isEmpty() && !zModelu(tekst) && PolskiTekst(tekst))
                pozostale << okno->objectName() + QStringLiteral(": ") + tekst;
    }
    // An action's tooltip defaults to its text, so one untranslated caption can be collected
    // twice. The failure message lists each text once, with the object name of its window.
    pozostale.removeDuplicates();
    EXPECT_TRUE(pozostale.isEmpty()) << pozostale.join(QLatin1Char('\n')).toStdString();
    // Done while pusty still exists, so that the window is not left with a schedule that ends with
    // this test.
    ShowScheduleProblems(nullptr);
}

} // namespace
