/*
 * Checks the planning of a screenshot before any window is touched: whether an entry's stage and
 * condition allow it, what size it gets, how its steps are split, which keys reach a menu entry
 * and what a chart's parameters mean. Functions that can refuse return false and give the reason
 * through a QString argument, and the tests compare that text exactly. Log lines are compared the
 * same way, since their fields are separated by position.
 */
#include <gtest/gtest.h>

#include "selftest/klawiszemenu.h"
#include "selftest/parametrywykresu.h"
#include "selftest/planzrzutu.h"

namespace {

TEST(PlanZrzutu, StagesOtherThanOneAndTwoAreSkippedWithTheirReason)
{
    // An empty stage is refused like an unknown one, which leaves two blanks in its message. Stage
    // R has a reason of its own because it is done by hand.
    const struct {
        const char* etap;
        bool automat;
        const char* powod;
    } przypadki[] = {
        {"1", true, ""}, {"2", true, ""}, {"R", false, "recznie (etap R)"},
        {"3", false, "etap 3 - nie w automacie"}, {"", false, "etap  - nie w automacie"},
    };
    for (const auto& p : przypadki) {
        QString powod;
        EXPECT_EQ(EtapAutomatu(QString::fromUtf8(p.etap), powod), p.automat) << p.etap;
        EXPECT_EQ(powod, QString::fromUtf8(p.powod)) << p.etap;
    }
}

TEST(PlanZrzutu, ConditionsNameTheModelsAndNeedOrders)
{
    // A model named after '@' is compared with the open file's name without extension and in any
    // case: "Demo_B" fits "demo_b.zorv". Without '@' the list's model applies, and if that is
    // empty too, any model will do. Both model and harm need orders, while an unknown word such as
    // "inne" is met even without them.
    const struct {
        const char* warunek;
        const char* modelListy;
        const char* plik;
        bool zlecenia;
        const char* powod; // empty: met
    } przypadki[] = {
        {"", "", "a.zorv", false, ""},
        {"model", "", "a.zorv", false, "brak modelu (zlecen) - warunek model"},
        {" HARM ", "", "a.zorv", false, "brak modelu (zlecen) - warunek harm"},
        {"harm", "", "a.zorv", true, ""},
        {"model @ Demo_B", "", "demo_b.zorv", true, ""},
        {"model@demo_B", "", "inny.zorv", true, "inny model - pozycja dla demo_B, otwarty: inny.zorv"},
        {"model", "demo", "inny.zorv", true, "inny model - pozycja dla demo, otwarty: inny.zorv"},
        {"inne", "demo", "DEMO.zorv", false, ""},
    };
    for (const auto& p : przypadki) {
        const TWarunekPozycji w = CzytajWarunek(QString::fromUtf8(p.warunek), QString::fromUtf8(p.modelListy));
        QString powod;
        const bool spelniony = WarunekSpelniony(w, QString::fromUtf8(p.plik), p.zlecenia, powod);
        EXPECT_EQ(spelniony, *p.powod == 0) << p.warunek;
        EXPECT_EQ(powod, QString::fromUtf8(p.powod)) << p.warunek;
    }
}

TEST(PlanZrzutu, TheEntrySizeFallsBackToTheListsPerPart)
{
    // "ax600" takes the width 1024 from the list and keeps its own 600, while "600" has no 'x' and
    // changes nothing. "naturalny" gives 0x0 rather than the list's size.
    const QSize listy(1024, 700);
    EXPECT_EQ(RozmiarPozycji(QString(), listy), listy);
    EXPECT_EQ(RozmiarPozycji(QStringLiteral("-"), listy), listy);
    EXPECT_EQ(RozmiarPozycji(QStringLiteral("NATURALNY"), listy), QSize(0, 0));
    EXPECT_EQ(RozmiarPozycji(QStringLiteral("800X600"), listy), QSize(800, 600));
    EXPECT_EQ(RozmiarPozycji(QStringLiteral("ax600"), listy), QSize(1024, 600));
    EXPECT_EQ(RozmiarPozycji(QStringLiteral("600"), listy), listy);
}

TEST(PlanZrzutu, StepsSplitIntoKindFormAndComponent)
{
    EXPECT_EQ(KrokiPozycji(QStringLiteral(" forma:3 + klik: Form_k3.Button1 ")),
              (QStringList{"forma:3", "klik: Form_k3.Button1"}));
    // The first colon ends the kind, so later colons stay in the argument, as in "Zlecenia:
    // lista". The first dot of the argument ends the form, and further dots belong to the
    // component: "Form_k3.Panel.Button1" gives "Form_k3" and "Panel.Button1". An empty argument is
    // accepted here; a missing colon is not.
    const struct {
        const char* tekst;
        bool ok;
        const char* rodzaj;
        const char* argument;
        const char* forma;
        const char* skladnik;
    } przypadki[] = {
        {"KLIK : Form_k3.Panel.Button1", true, "klik", "Form_k3.Panel.Button1", "Form_k3", "Panel.Button1"},
        {"wezel: Zlecenia: lista", true, "wezel", "Zlecenia: lista", "Zlecenia: lista", ""},
        {"forma:", true, "forma", "", "", ""},
        {"forma2", false, "", "", "", ""},
    };
    for (const auto& p : przypadki) {
        // A new step for each case, so that the empty fields expected after a failure cannot be
        // leftovers of the case before.
        TKrok k;
        QString blad;
        EXPECT_EQ(CzytajKrok(QString::fromUtf8(p.tekst), k, blad), p.ok) << p.tekst;
        EXPECT_EQ(k.Rodzaj, p.rodzaj) << p.tekst;
        EXPECT_EQ(k.Argument, QString::fromUtf8(p.argument)) << p.tekst;
        EXPECT_EQ(k.Forma, QString::fromUtf8(p.forma)) << p.tekst;
        EXPECT_EQ(k.Skladnik, QString::fromUtf8(p.skladnik)) << p.tekst;
        EXPECT_EQ(blad, p.ok ? QString() : QStringLiteral("nieznany krok \"") + p.tekst + '"');
    }
    // These kinds are allowed only as the last step of an entry; the kinds in the next loop may be
    // followed by others.
    for (const char* rodzaj : {"menu", "popup", "os", "rozwin", "wykres"})
        EXPECT_TRUE(KrokTylkoOstatni(QString::fromUtf8(rodzaj))) << rodzaj;
    for (const char* rodzaj : {"forma", "okno", "kontrolka", "wybierz", "klik", "wezel"})
        EXPECT_FALSE(KrokTylkoOstatni(QString::fromUtf8(rodzaj))) << rodzaj;
    EXPECT_EQ(BladKrokuNieOstatniego(QStringLiteral("menu"), QStringLiteral("menu:Form5.Plik + forma:2")),
              "krok menu musi byc ostatni w \"menu:Form5.Plik + forma:2\"");
}

TEST(PlanZrzutu, WindowNumbersAndListChoicesReadOnlyWhatTheyMean)
{
    // Numbers from 1 to 16 are accepted, with blanks around them; 0 is the answer for anything
    // else, so it can never be a window number.
    const std::pair<const char*, int> numery[] = {{"1", 1}, {"16", 16}, {"17", 0}, {"0", 0}, {"x", 0}, {" 9 ", 9}};
    for (const auto& [tekst, nr] : numery)
        EXPECT_EQ(NumerFormy(QString::fromUtf8(tekst)), nr) << tekst;
    QString lista;
    int indeks = -1;
    EXPECT_TRUE(CzytajWybor(QStringLiteral("ComboBox_Warianty = 2"), lista, indeks));
    EXPECT_EQ(lista, "ComboBox_Warianty");
    EXPECT_EQ(indeks, 2);
    // A choice that is not a number still succeeds and gives index 0, replacing the 2 of the call
    // before. Only a missing '=' makes the reading fail.
    EXPECT_TRUE(CzytajWybor(QStringLiteral("Lista=drugi"), lista, indeks));
    EXPECT_EQ(indeks, 0);
    EXPECT_FALSE(CzytajWybor(QStringLiteral("Lista"), lista, indeks));
}

TEST(PlanZrzutu, LogLinesKeepTheirFieldsApart)
{
    // A ';' inside the message becomes ',' and a line break becomes " | ", with "\r\n" counted as
    // one break. The entry thus stays on one line with four fields.
    EXPECT_EQ(LiniaZrzutu(QStringLiteral("a.png"), QStringLiteral("BLAD"), QStringLiteral("x;y\r\nz\nw")),
              "ZRZUT;a.png;BLAD;x,y | z | w");
    EXPECT_EQ(LiniaPodsumowaniaZrzutow(3, 1, 2, 0, false), "PODSUMOWANIE;zrzuty=3;braki=1;pominiete=2;bledy=0");
    EXPECT_EQ(LiniaPodsumowaniaZrzutow(0, 0, 0, 1, true),
              "PODSUMOWANIE;zrzuty=0;braki=0;pominiete=0;bledy=1;PRZERWANE (Esc)");
    // The list path contains "%1", which must reach the log unchanged and not be filled with a
    // later value.
    EXPECT_EQ(LiniaNaglowkaZrzutow(QStringLiteral("2026-01-02 03:04:05"), QStringLiteral("/d/%1zrzuty.txt"),
                                   QStringLiteral("demo.zorv"), QStringLiteral("demo"), QSize(1024, 700),
                                   QStringLiteral("okno,menu")),
              "ZRZUTY;ZoRV;2026-01-02 03:04:05;lista=/d/%1zrzuty.txt;model=demo.zorv;model_listy=demo;"
              "rozmiar=1024x700;filtr=okno,menu");
}

// Builds an entry without a submenu; pomijana marks one that the arrow keys pass over and that
// cannot be chosen.
TPozycjaMenu Pozycja(const char* nazwa, bool pomijana = false)
{
    TPozycjaMenu p;
    p.Nazwa = QString::fromLatin1(nazwa);
    p.Pomijana = pomijana;
    return p;
}

TPozycjaMenu Podmenu(const char* nazwa, const QList<TPozycjaMenu>& pozycje)
{
    TPozycjaMenu p = Pozycja(nazwa);
    p.Podmenu = true;
    p.Pozycje = pozycje;
    return p;
}

// A menu bar's "File" menu: a hidden and a disabled entry, separators, a
// submenu with a submenu.
TPozycjaMenu MenuPlik()
{
    const TPozycjaMenu otworz = Podmenu("Otworz", {Pozycja("Pjq", true), Pozycja("Mro"), Pozycja("Xml")});
    const TPozycjaMenu arkusze = Podmenu("Arkusze", {Pozycja("Karty"), Pozycja("-", true), Pozycja("Rejestr")});
    const TPozycjaMenu eksport = Podmenu("Eksport", {Pozycja("Json"), arkusze});
    return Podmenu("Plik", {Pozycja("Nowy"), otworz, Pozycja("-", true), eksport, Pozycja("Wyjscie")});
}

TEST(PlanZrzutu, MenuKeysWalkDownAndIntoEachSubmenu)
{
    constexpr int D = kKlawiszWDol;
    constexpr int R = kKlawiszWPrawo;
    // No entry is highlighted when the menu opens, so the first Down reaches "Nowy". Right opens a
    // submenu with its first usable entry highlighted. For "Otworz", "Xml" that means Down twice,
    // Right onto "Mro" because "Pjq" is skipped, then Down once. The separator costs no key, so
    // "Wyjscie" takes four. The levels count the open menus, starting at 1 for an empty chain.
    const struct {
        QStringList lancuch;
        QList<int> klawisze;
        int poziomy;
    } przypadki[] = {
        {{}, {}, 1},
        {{"Nowy"}, {D}, 1},
        {{"wyjscie"}, {D, D, D, D}, 1},
        {{"Otworz", "Xml"}, {D, D, R, D}, 2},
        {{"Eksport", "Arkusze", "Rejestr"}, {D, D, D, R, D, R, D}, 3},
    };
    for (const auto& p : przypadki) {
        TPlanMenu plan;
        QString blad;
        ASSERT_TRUE(PlanMenuKeys(MenuPlik(), p.lancuch, plan, blad)) << p.lancuch.join('/').toStdString();
        EXPECT_EQ(plan.Klawisze, p.klawisze) << p.lancuch.join('/').toStdString();
        EXPECT_EQ(plan.Poziomy, p.poziomy) << p.lancuch.join('/').toStdString();
    }
    TPlanMenu plan;
    QString blad;
    // A skipped entry is reported just like a name that does not exist, as no key sequence can
    // stop on it.
    EXPECT_FALSE(PlanMenuKeys(MenuPlik(), {"Otworz", "Pjq"}, plan, blad));
    EXPECT_EQ(blad, "pozycji Pjq nie ma w otwartym menu");
    EXPECT_FALSE(PlanMenuKeys(MenuPlik(), {"Zapisz"}, plan, blad));
    EXPECT_EQ(blad, "pozycji Zapisz nie ma w otwartym menu");
}

TEST(PlanZrzutu, ChartParametersAndTheirSizeLimits)
{
    // Parameter names are read in any case with blanks around them, and the unknown "kolor" is
    // ignored.
    const TParametryWykresu pelne =
        ParseChartParameters(QStringLiteral(" 1200X700 ; FONT = 18; slad=Z-7; tytul=1; wiersze=2-5; czas=10-250; kolor=1"));
    EXPECT_EQ(pelne.Szer, 1200);
    EXPECT_EQ(pelne.Wys, 700);
    EXPECT_EQ(pelne.Font, 18);
    EXPECT_EQ(pelne.Slad, "Z-7");
    EXPECT_TRUE(pelne.Tytul);
    EXPECT_TRUE(pelne.Wiersze());
    EXPECT_EQ(pelne.WierszOd, 2);
    EXPECT_EQ(pelne.WierszDo, 5);
    EXPECT_TRUE(pelne.ZakresCzasu());
    EXPECT_EQ(pelne.CzasOd, 10);
    EXPECT_EQ(pelne.CzasDo, 250);

    // Values that cannot be used leave the defaults: the font stays 26, the title stays off, and a
    // row range from 0 is dropped because rows count from 1. "czas=slad" sets a mode of its own
    // and not a time range.
    const TParametryWykresu domyslne = ParseChartParameters(QStringLiteral("800x600;font=duzy;tytul=tak;wiersze=0-3;czas=slad"));
    EXPECT_EQ(domyslne.Font, 26);
    EXPECT_FALSE(domyslne.Tytul);
    EXPECT_FALSE(domyslne.Wiersze());
    EXPECT_TRUE(domyslne.CzasSladu());
    EXPECT_FALSE(domyslne.ZakresCzasu());
    // A range whose end lies before its start counts as not given.
    EXPECT_FALSE(ParseChartParameters(QStringLiteral("800x600;czas=50-20")).ZakresCzasu());
    EXPECT_FALSE(ParseChartParameters(QStringLiteral("800x600;wiersze=4-3")).Wiersze());

    // Both limits are inclusive and hold for each side: 100 and 8000 pass, 90 and 8001 do not. A
    // text without a size fails as well, so a chart has no default size.
    const struct {
        const char* tekst;
        bool ok;
    } rozmiary[] = {{"90x600", false}, {"8000x8000", true}, {"100x100", true}, {"8001x700", false}, {"font=20", false}};
    for (const auto& r : rozmiary) {
        QString blad;
        const QString tekst = QString::fromUtf8(r.tekst);
        EXPECT_EQ(SprawdzRozmiarWykresu(ParseChartParameters(tekst), tekst, blad), r.ok) << r.tekst;
        if (!r.ok) {
            EXPECT_EQ(blad, "wykres: rozmiar \"" + tekst + "\" - oczekiwane <szer>x<wys> (100..8000)");
        }
    }
}

} // namespace
