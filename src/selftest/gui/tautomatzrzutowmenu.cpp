// The openings of the screenshot run: a main-menu submenu, a pop-up menu of
// a control or of a chart axis, a dropped-down list. Each exists only while
// it is open, so the run opens it, leads it down with posted keys from a
// 50 ms watchdog, takes the window together with the menu or list windows
// and closes them again.
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

#include "platform/gui/tchartwidget.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"
#include "selftest/gui/oknazrzutow.h"
#include "selftest/gui/tautomatzrzutow.h"
#include "selftest/planzrzutu.h"

namespace {

// Compared directly with the stopwatch that each attempt restarts, so both attempts get the full
// limit. The pauses and waits below go through CzasZrzutow or CzekajZrzuty instead.
constexpr int kLimitMenuMs = 15000;
constexpr int kMiedzyKlawiszami = 150;
constexpr int kOsiadanieMenu = 600;
constexpr int kPonownaProba = 700;
constexpr int kRozwijanie = 600;
// A pop-up call returns at once here: a menu not seen this long after it
// did not open.
constexpr int kPojawienieMenu = 1000;
// Pixels from the edge of the plot area to the point clicked for an axis, so that the point falls
// on the axis side and not inside the plot.
constexpr int kOdsuniecieOsi = 12;

// Accepts null because callers pass guarded pointers whose object may be gone by the time a
// message is built.
QString Nazwa(const QObject* o)
{
    return o ? o->objectName() : QString();
}

// A submenu is an item of its parent through its menuAction(), so menus and plain actions can be
// looked up the same way. Null for an object that is neither.
QAction* AkcjaPozycji(QObject* pozycja)
{
    if (auto* menu = qobject_cast<QMenu*>(pozycja))
        return menu->menuAction();
    return qobject_cast<QAction*>(pozycja);
}

// The menu or menu bar that shows the item.
QWidget* Zawierajacy(QObject* pozycja)
{
    QAction* akcja = AkcjaPozycji(pozycja);
    if (!akcja)
        return nullptr;
    // An action can also be attached to other objects, such as a toolbar or a form, and those are
    // passed over. When several menus hold it, the first one found counts.
    for (QObject* o : akcja->associatedObjects()) {
        if (qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o))
            return static_cast<QWidget*>(o);
    }
    return nullptr;
}

// The chain from the topmost item down to the item; korzen gets the menu or
// menu bar the topmost item shows in.
QList<QObject*> Lancuch(QObject* pozycja, QWidget*& korzen)
{
    // Climbs from the item to its container, and on to that container's own container. For an item
    // in submenu B of menu A on the menu bar, the chain is A, B, item and korzen is the bar. For
    // an item in submenu S of a pop-up menu P, the chain is S, item and korzen is P.
    QList<QObject*> lancuch;
    korzen = nullptr;
    QObject* biezaca = pozycja;
    while (biezaca) {
        lancuch.prepend(biezaca);
        QWidget* zawierajacy = Zawierajacy(biezaca);
        korzen = zawierajacy;
        auto* menu = qobject_cast<QMenu*>(zawierajacy);
        // A menu that nothing shows is the root: it ends the climb and is returned in korzen, not
        // in the chain. A menu bar ends it too, because the cast to QMenu fails.
        biezaca = menu && Zawierajacy(menu) ? menu : nullptr;
    }
    return lancuch;
}

// Describes the menu as the arrow keys meet it, submenus recursively, as input for PlanMenuKeys.
// Hidden items are left out altogether, while separators stay in the list marked as skipped.
TPozycjaMenu OpisMenu(QMenu* menu)
{
    TPozycjaMenu opis;
    opis.Nazwa = menu->objectName();
    opis.Podmenu = true;
    // In styles with this hint the highlight also stops on disabled items, so they must count as
    // key presses there. Without it the arrows jump over them.
    const bool nieaktywne = menu->style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, menu) != 0;
    for (QAction* a : menu->actions()) {
        if (!a->isVisible())
            continue;
        if (QMenu* pod = a->menu()) {
            // The entry carries the object name of the submenu, not of its action. PlanKeys builds
            // its names from the menus in the chain, so the two sides match.
            TPozycjaMenu p = OpisMenu(pod);
            p.Pomijana = !a->isEnabled() && !nieaktywne;
            opis.Pozycje.append(p);
            continue;
        }
        TPozycjaMenu p;
        p.Nazwa = a->objectName();
        p.Pomijana = a->isSeparator() || (!a->isEnabled() && !nieaktywne);
        opis.Pozycje.append(p);
    }
    return opis;
}

Qt::Key KlawiszQt(int klawisz)
{
    return klawisz == kKlawiszWPrawo ? Qt::Key_Right : Qt::Key_Down;
}

void ZamknijMenu()
{
    for (QWidget* m : WidoczneMenu())
        m->close();
}

// The widget that gets a control's context-menu event.
QWidget* CelZdarzenia(QWidget* kontrolka)
{
    // A scroll area gets its mouse and context-menu events on the viewport. PlanOpening computes
    // the point in this same widget's coordinates and OpenMenu sends the event to it, so both must
    // take the widget from here.
    if (auto* obszar = qobject_cast<QAbstractScrollArea*>(kontrolka))
        return obszar->viewport();
    return kontrolka;
}

bool Pokazuje(const QWidget* w)
{
    return w->isVisible() && w->window()->isVisible();
}

// The middle of a grid cell ("col,row", by default the first cell that is
// not fixed), in the widget that gets the event; false when it lies
// outside the grid.
bool PunktKomorki(TStringGridView* siatka, const QString& argument, QPoint& punkt)
{
    const auto grid = siatka->GridModel() ? siatka->GridModel()->Grid() : nullptr;
    int kol = grid ? grid->FixedCols() : 0;
    int wiersz = grid ? grid->FixedRows() : 0;
    const QStringList czesci = argument.split(QLatin1Char(','));
    bool ok = false;
    // Each part is parsed on its own: "2,x" gives column 2 with the default row. Text without
    // exactly one comma leaves both defaults.
    if (czesci.size() == 2) {
        if (const int k = czesci[0].trimmed().toInt(&ok); ok)
            kol = k;
        if (const int w = czesci[1].trimmed().toInt(&ok); ok)
            wiersz = w;
    }
    // The argument gives the column first, the model takes the row first: "2,5" becomes index(5,
    // 2).
    const QModelIndex komorka = siatka->model() ? siatka->model()->index(wiersz, kol) : QModelIndex();
    const QRect r = komorka.isValid() ? siatka->visualRect(komorka) : QRect();
    // An invalid index also ends here with an empty rectangle, and the caller then keeps its
    // general point.
    if (r.isEmpty())
        return false;
    punkt = r.center();
    return true;
}

} // namespace

// Checks the opening step and stores what it needs, but opens nothing yet: the menu or list exists
// only during the capture, in OpenAndCapture. Each refusal is recorded here before false is
// returned. The step must be the last one of the entry.
bool TAutomatZrzutow::StepOtwarcie(const TKrok& k, bool ostatni)
{
    const QString& otworz = FPozycje[FIdx].Otworz;
    if (!ostatni) {
        Record(QStringLiteral("BLAD"), BladKrokuNieOstatniego(k.Rodzaj, otworz));
        return false;
    }
    QWidget* forma = FormaPoNazwie(k.Forma);
    if (!forma) {
        Record(QStringLiteral("BRAK"), QStringLiteral("brak formy ") + k.Forma);
        return false;
    }
    if (k.Rodzaj == QLatin1String("wykres")) {
        // Splits "name=argument" at the first equals sign, so the argument may contain further
        // ones. Without the sign the whole text is the chart name and the argument is empty.
        const qsizetype rowna = k.Skladnik.indexOf(QLatin1Char('='));
        const QString nazwa = (rowna < 0 ? k.Skladnik : k.Skladnik.left(rowna)).trimmed();
        auto* wykres = dynamic_cast<TChartWidget*>(SkladnikFormy(forma, nazwa));
        if (!wykres || !wykres->Chart()) {
            Record(QStringLiteral("BRAK"), QStringLiteral("brak wykresu ") + k.Argument);
            return false;
        }
        FWykres = wykres;
        FWykresArg = rowna < 0 ? QString() : k.Skladnik.mid(rowna + 1).trimmed();
    } else if (!PrepareOpening(k.Rodzaj, k.Skladnik, forma)) {
        return false;
    }
    // A window already chosen for this entry stays as it was chosen. Otherwise the form is taken
    // with false, so it is not closed after the capture.
    if (FOkno != forma)
        Wybierz(forma, false);
    return true;
}

// Finds the component, checks that it suits the kind of opening and stores the plan for
// OpenAndCapture. FRozw, FRozwSkl and FRozwArg are set only after the last check, so a refusal
// leaves them unchanged.
bool TAutomatZrzutow::PrepareOpening(const QString& rodzaj, const QString& argument, QWidget* forma)
{
    QString nazwa = argument.trimmed();
    QString arg;
    if (rodzaj == QLatin1String("popup") || rodzaj == QLatin1String("os")) {
        // A pop-up splits at the first "=", an axis at the last ".": "Grid1=2,5" gives Grid1 and
        // "2,5", "Chart1.Lewa" gives Chart1 and "lewa". An axis without a dot has an empty
        // argument and is refused below.
        const qsizetype dzielnik = rodzaj == QLatin1String("popup") ? argument.indexOf(QLatin1Char('='))
                                                                     : argument.lastIndexOf(QLatin1Char('.'));
        if (dzielnik >= 0) {
            nazwa = argument.left(dzielnik).trimmed();
            arg = argument.mid(dzielnik + 1).trimmed().toLower();
        }
    }
    QObject* skladnik = SkladnikFormy(forma, nazwa);
    if (!skladnik) {
        Record(QStringLiteral("BRAK"), QStringLiteral("brak skladnika ") + forma->objectName() + QLatin1Char('.') + nazwa);
        return false;
    }
    // From here on a submenu is represented by its QMenu, not its action. The names in PlanKeys
    // and the cast of the first chain element in PlanOpening rely on it.
    if (auto* akcja = qobject_cast<QAction*>(skladnik); akcja && akcja->menu())
        skladnik = akcja->menu();
    const bool pozycjaMenu = Zawierajacy(skladnik) != nullptr;
    QWidget* korzen = nullptr;
    const QList<QObject*> lancuch = pozycjaMenu ? Lancuch(skladnik, korzen) : QList<QObject*>();
    const auto blad = [&](const QString& werdykt, const QString& opis) {
        Record(werdykt, opis);
        return false;
    };
    if (rodzaj == QLatin1String("menu")) {
        // The cast also fails on a null root, so a component that is in no menu is refused here as
        // well.
        if (!qobject_cast<QMenuBar*>(korzen))
            return blad(QStringLiteral("BLAD"), nazwa + QStringLiteral(" - nie jest pozycja menu glownego"));
    } else if (rodzaj == QLatin1String("rozwin")) {
        auto* lista = qobject_cast<QComboBox*>(skladnik);
        if (!lista)
            return blad(QStringLiteral("BLAD"),
                        nazwa + QStringLiteral(" (") + KlasaSkladnika(skladnik) + QStringLiteral(") - nie lista rozwijana"));
        // An empty combo box opens no list, so it is reported now instead of after the wait in
        // OpenList.
        if (!lista->isEnabled() || lista->count() == 0)
            return blad(QStringLiteral("BRAK"), QStringLiteral("lista ") + nazwa + QStringLiteral(" nieaktywna albo pusta"));
    } else if (rodzaj == QLatin1String("os")) {
        if (!dynamic_cast<TChartWidget*>(skladnik))
            return blad(QStringLiteral("BLAD"), nazwa + QStringLiteral(" (") + KlasaSkladnika(skladnik) + QStringLiteral(") - nie wykres"));
        if (arg != QLatin1String("lewa") && arg != QLatin1String("dolna"))
            return blad(QStringLiteral("BLAD"), QStringLiteral("os \"") + arg + QStringLiteral("\" - lewa albo dolna"));
    } else if (pozycjaMenu) {
        // An item that leads up to a menu bar belongs to the "menu" kind. What remains for a
        // pop-up is an item of a pop-up menu, a menu itself or a control.
        if (qobject_cast<QMenuBar*>(korzen))
            return blad(QStringLiteral("BLAD"), nazwa + QStringLiteral(" - nie jest pozycja menu podrecznego"));
    } else if (!qobject_cast<QWidget*>(skladnik)) {
        return blad(QStringLiteral("BLAD"),
                    nazwa + QStringLiteral(" (") + KlasaSkladnika(skladnik) + QStringLiteral(") - nie menu podreczne ani kontrolka"));
    }
    FMenuLancuch.clear();
    // One hidden link is enough to make the item unreachable with the keys, so the whole chain is
    // checked.
    for (QObject* p : lancuch) {
        if (!AkcjaPozycji(p)->isVisible())
            return blad(QStringLiteral("BRAK"), QStringLiteral("pozycja menu ") + Nazwa(p) + QStringLiteral(" niewidoczna"));
        FMenuLancuch.append(p);
    }
    // Null when the root is a menu bar; PlanOpening then puts the topmost menu here.
    FMenuKorzen = qobject_cast<QMenu*>(korzen);
    FRozw = rodzaj;
    FRozwSkl = skladnik;
    FRozwArg = arg;
    return true;
}

// Opens the menu and waits for MenuWatchdog, which does the key presses and the capture from the
// event loop and leaves its result in FMenuStatus and FMenuOpis. Lists go to OpenList, which needs
// no watchdog.
void TAutomatZrzutow::OpenAndCapture(QString& werdykt, QString& opis)
{
    // The starting verdict is an error, so OpenList can return early or fail its capture without
    // setting one.
    werdykt = QStringLiteral("BLAD");
    opis.clear();
    FOkno->raise();
    FOkno->activateWindow();
    if (FRozw == QLatin1String("rozwin")) {
        OpenList(werdykt, opis);
        return;
    }
    QPoint punkt;
    QWidget* kontrolka = nullptr;
    QMenu* menu = nullptr;
    if (!PlanOpening(punkt, kontrolka, menu, opis)) {
        werdykt = QStringLiteral("BRAK");
        return;
    }
    // The second attempt is only for a menu that never appeared. One that was seen but failed, by
    // a wrong item or the time limit, is not tried again.
    for (int proba = 1; proba <= 2; ++proba) {
        ZamknijMenu();
        if (proba == 2)
            CzekajZrzuty(kPonownaProba);
        FOkno->raise();
        QCoreApplication::processEvents();
        // All of this must be reset before the watchdog starts, because its first tick may come
        // while OpenMenu is still running. The verdict set here stands if no menu ever shows.
        FKlawisze.clear();
        FKlawiszIdx = 0;
        FMenuPoziomy = 1;
        FMenuZrobiony = false;
        FMenuStatus = QStringLiteral("BRAK");
        FMenuOpis = QStringLiteral("menu sie nie pojawilo");
        FMenuWidocznyMs = -1;
        FOstatniKlawiszMs = 0;
        FMenuStoper.start();
        FWMenu = true;
        FStrazMenu.start();
        try {
            OpenMenu(kontrolka, menu, punkt);
            // OpenMenu may return at once or only after the menu closes. Until a menu is seen the
            // wait ends after kPojawienieMenu; after that only the watchdog ends it, at the latest
            // by its time limit, even if the menu closes by itself.
            while (!FMenuZrobiony && (FMenuWidocznyMs >= 0 || FMenuStoper.elapsed() < CzasZrzutow(kPojawienieMenu)))
                CzekajZrzuty(15);
        } catch (...) {
            // An exception must not leave the watchdog running or a menu open over the next entry.
            FStrazMenu.stop();
            FWMenu = false;
            ZamknijMenu();
            throw;
        }
        FStrazMenu.stop();
        FWMenu = false;
        ZamknijMenu();
        QCoreApplication::processEvents();
        if (FMenuWidocznyMs >= 0)
            break;
        // The text is reset for each attempt, so the result carries only the second attempt's
        // note; the first goes out through Info.
        FMenuOpis += QStringLiteral(" (proba %1, %2 ms)").arg(proba).arg(FMenuStoper.elapsed());
        if (proba == 1)
            Info(FMenuOpis + QStringLiteral(" - ponowna proba"));
    }
    QCoreApplication::processEvents();
    werdykt = FMenuStatus;
    opis = FMenuOpis;
}

void TAutomatZrzutow::OpenList(QString& werdykt, QString& opis)
{
    auto* lista = qobject_cast<QComboBox*>(FRozwSkl.data());
    if (!lista) {
        opis = QStringLiteral("lista zniknela przed zrzutem");
        return;
    }
    // Closes the list on every way out, including an exception from the wait or the capture.
    struct TZwin {
        QComboBox* l;
        ~TZwin() { l->hidePopup(); }
    } zwin{lista};
    if (lista->focusPolicy() != Qt::NoFocus)
        lista->setFocus();
    lista->showPopup();
    CzekajZrzuty(kRozwijanie);
    const QList<QWidget*> listy = WidoczneListyRozwiniete();
    if (!lista->view()->isVisible() || listy.isEmpty()) {
        werdykt = QStringLiteral("BRAK");
        opis = QStringLiteral("lista ") + lista->objectName() + QStringLiteral(" sie nie rozwinela");
        return;
    }
    // The list may reach beyond the window's edge, so the picture covers the rectangle enclosing
    // both. With a window ending at y 600 and a list ending at y 720, it reaches to 720.
    QRect r = WidocznaRamka(FOkno);
    for (QWidget* w : listy)
        r |= WidocznaRamka(w);
    // On a failed capture the verdict stays the error set by the caller, with the reason left in
    // opis.
    if (CaptureRect(r, QList<QWidget*>{FOkno} + listy, opis)) {
        opis += QStringLiteral("; lista rozwinieta (%1 pozycji)").arg(lista->count());
        werdykt = QStringLiteral("OK");
    }
}

// Works out how to open the menu. An axis yields a control and a point, a main menu only the menu,
// a pop-up a control and a point. It also sets FMenuStart, the first chain element to be reached
// by keys.
bool TAutomatZrzutow::PlanOpening(QPoint& punkt, QWidget*& kontrolka, QMenu*& menu, QString& opis)
{
    FMenuStart = 0;
    if (FRozw == QLatin1String("os")) {
        auto* wykres = dynamic_cast<TChartWidget*>(FRozwSkl.data());
        // Checked again because the guarded pointer may have been cleared since the step was
        // prepared.
        if (!wykres || !wykres->OnClickAxis || !wykres->Chart()) {
            opis = QStringLiteral("wykres ") + Nazwa(wykres) + QStringLiteral(" bez OnClickAxis");
            return false;
        }
        const QRect plot = wykres->Chart()->PlotRect();
        // For a plot spanning x 50 to 450 and y 20 to 220, the bottom axis is clicked at (250,
        // 232) and the left one at (38, 120).
        punkt = FRozwArg == QLatin1String("dolna") ? QPoint(plot.center().x(), plot.bottom() + kOdsuniecieOsi)
                                                   : QPoint(plot.left() - kOdsuniecieOsi, plot.center().y());
        kontrolka = wykres;
        return true;
    }
    if (FRozw == QLatin1String("menu")) {
        // value(0) gives null for an empty chain. A plain action placed directly on the bar fails
        // here too, as it has no menu to drop down.
        auto* pierwsza = qobject_cast<QMenu*>(FMenuLancuch.value(0).data());
        auto* pasek = pierwsza ? qobject_cast<QMenuBar*>(Zawierajacy(pierwsza)) : nullptr;
        if (!pasek || pasek->window() != FOkno) {
            opis = QStringLiteral("pozycja ") + Nazwa(FMenuLancuch.value(0)) +
                   QStringLiteral(" nie jest rozwijana w pasku menu okna ") + FOkno->objectName();
            return false;
        }
        // The bar opens the topmost menu itself, so the keys start inside it and the chain is
        // followed from its second element.
        FMenuKorzen = pierwsza;
        FMenuStart = 1;
        menu = pierwsza;
        return true;
    }
    // A pop-up menu, given by one of its items, by itself or by the control
    // that shows it.
    menu = FMenuKorzen;
    // A pop-up menu named directly has no container, so its chain is empty and it becomes the root
    // itself. PlanKeys then plans no keys and the menu is taken as it opens.
    if (!menu && qobject_cast<QMenu*>(FRozwSkl.data()))
        menu = FMenuKorzen = static_cast<QMenu*>(FRozwSkl.data());
    kontrolka = menu ? nullptr : qobject_cast<QWidget*>(FRozwSkl.data());
    if (!kontrolka) {
        // With only the menu known, the largest visible child with a custom context menu is taken:
        // 200x100 (20000) wins over 100x150 (15000). On equal areas the first one found stays.
        int najwiekszy = -1;
        for (QWidget* w : FOkno->findChildren<QWidget*>()) {
            const int pole = w->width() * w->height();
            if (!w->isWindow() && w->contextMenuPolicy() == Qt::CustomContextMenu && Pokazuje(w) && pole > najwiekszy) {
                najwiekszy = pole;
                kontrolka = w;
            }
        }
        if (!kontrolka) {
            opis = QStringLiteral("brak widocznej kontrolki z menu ") + Nazwa(menu) + QStringLiteral(" w ") +
                   FOkno->objectName();
            return false;
        }
    } else if (!Pokazuje(kontrolka)) {
        opis = QStringLiteral("kontrolka ") + kontrolka->objectName() + QStringLiteral(" niewidoczna");
        return false;
    } else if (kontrolka->contextMenuPolicy() == Qt::NoContextMenu
               || kontrolka->contextMenuPolicy() == Qt::PreventContextMenu) {
        opis = QStringLiteral("kontrolka ") + kontrolka->objectName() + QStringLiteral(" bez menu podrecznego");
        return false;
    }
    QWidget* cel = CelZdarzenia(kontrolka);
    // A general point inside the control: (100, 50) for 300x150. A grid replaces it with the
    // middle of a cell when that can be found.
    punkt = QPoint(cel->width() / 3, cel->height() / 3);
    if (auto* siatka = qobject_cast<TStringGridView*>(kontrolka)) {
        if (QPoint komorka; PunktKomorki(siatka, FRozwArg, komorka))
            punkt = komorka;
    }
    return true;
}

// Runs the opening planned by PlanOpening. A handler that runs its menu modally keeps this call
// from returning until EndMenu closes the menu, which is why the watchdog must already be running.
void TAutomatZrzutow::OpenMenu(QWidget* kontrolka, QMenu* menu, QPoint punkt)
{
    if (FRozw == QLatin1String("menu")) {
        // The bar opens its own menu, with its item highlighted.
        auto* pasek = qobject_cast<QMenuBar*>(Zawierajacy(menu));
        pasek->setActiveAction(menu->menuAction());
        // If activating the item did not show the menu, it is popped up just under that item.
        if (!menu->isVisible())
            menu->popup(pasek->mapToGlobal(pasek->actionGeometry(menu->menuAction()).bottomLeft()));
        return;
    }
    if (FRozw == QLatin1String("os")) {
        auto* wykres = static_cast<TChartWidget*>(kontrolka);
        TChartAxis& os = FRozwArg == QLatin1String("dolna") ? wykres->Chart()->BottomAxis() : wykres->Chart()->LeftAxis();
        // The chart's handler is called directly, with the axis and button a real click would
        // bring, so no mouse event is involved.
        wykres->OnClickAxis(os, Qt::LeftButton, punkt);
        return;
    }
    if (kontrolka) {
        QWidget* cel = CelZdarzenia(kontrolka);
        QContextMenuEvent zdarzenie(QContextMenuEvent::Mouse, punkt, cel->mapToGlobal(punkt));
        // Sent, not posted: the control's handler runs inside this call.
        QCoreApplication::sendEvent(cel, &zdarzenie);
        return;
    }
    menu->popup(FOkno->mapToGlobal(QPoint(FOkno->width() / 3, FOkno->height() / 3)));
}

// Plans the keys from the root menu to the wanted item. It is called only once the menu is
// visible, so it describes the items as they are then.
bool TAutomatZrzutow::PlanKeys(QString& blad)
{
    FKlawisze.clear();
    FKlawiszIdx = 0;
    FMenuPoziomy = 1;
    // With no item to reach, an empty plan is a success: one menu window is expected and the
    // capture follows after the settling time.
    if (!FMenuKorzen || FMenuStart >= FMenuLancuch.size())
        return true;
    QStringList nazwy;
    for (qsizetype i = FMenuStart; i < FMenuLancuch.size(); ++i)
        nazwy.append(Nazwa(FMenuLancuch[i]));
    TPlanMenu plan;
    if (!PlanMenuKeys(OpisMenu(FMenuKorzen), nazwy, plan, blad))
        return false;
    FKlawisze = plan.Klawisze;
    FMenuPoziomy = plan.Poziomy;
    return true;
}

// One tick does at most one thing: note the menu and plan the keys, post one key, or take the
// picture. With unscaled times, a menu seen at 50 ms and three keys, the keys go out at about 200,
// 350 and 500 ms and the picture is taken at about 1100 ms.
void TAutomatZrzutow::MenuWatchdog()
{
    // Keeps a tick that arrives while another is still working, or after the attempt has ended,
    // from acting.
    if (FWStrazyMenu || !FWMenu)
        return;
    FWStrazyMenu = true;
    const qint64 ms = FMenuStoper.elapsed();
    const QList<QWidget*> menu = WidoczneMenu();
    // Checked before the visible menus, so it also ends an attempt whose menu has vanished. A
    // result already reached is not overwritten.
    if (ms > kLimitMenuMs) {
        if (!FMenuZrobiony) {
            FMenuStatus = QStringLiteral("BLAD");
            FMenuOpis = QStringLiteral("limit czasu menu %1 ms (okna menu: %2, klawisze %3/%4)")
                            .arg(kLimitMenuMs)
                            .arg(menu.size())
                            .arg(FKlawiszIdx)
                            .arg(FKlawisze.size());
        }
        FMenuZrobiony = true;
        EndMenu();
    } else if (!menu.isEmpty()) {
        QString blad;
        if (FMenuZrobiony) {
            EndMenu();
        } else if (FMenuWidocznyMs < 0) {
            FMenuWidocznyMs = ms;
            FOstatniKlawiszMs = ms;
            if (!PlanKeys(blad)) {
                FMenuStatus = QStringLiteral("BRAK");
                FMenuOpis = blad;
                FMenuZrobiony = true;
                EndMenu();
            }
        } else if (FKlawiszIdx < FKlawisze.size()) {
            if (ms - FOstatniKlawiszMs >= CzasZrzutow(kMiedzyKlawiszami)) {
                // The active pop-up is the one opened last, so after a submenu opens the next key
                // goes to it.
                QWidget* cel = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : menu.first();
                // Posted, so the menu handles the key in its own loop after this tick has
                // returned. The event queue takes ownership of the event.
                QCoreApplication::postEvent(cel, new QKeyEvent(QEvent::KeyPress, KlawiszQt(FKlawisze[FKlawiszIdx]),
                                                               Qt::NoModifier));
                ++FKlawiszIdx;
                FOstatniKlawiszMs = ms;
            }
        } else if (ms - FOstatniKlawiszMs >= CzasZrzutow(kOsiadanieMenu)) {
            QRect r = WidocznaRamka(FOkno);
            for (QWidget* m : menu)
                r |= WidocznaRamka(m);
            QString zrzut;
            FMenuStatus = CaptureRect(r, QList<QWidget*>{FOkno} + menu, zrzut) ? QStringLiteral("OK")
                                                                                : QStringLiteral("BLAD");
            FMenuOpis = zrzut + QStringLiteral("; menu: okna %1, klawisze %2").arg(menu.size()).arg(FKlawisze.size());
            // A different number of menu windows only adds a warning to the description; the
            // verdict stays that of the capture.
            if (menu.size() != FMenuPoziomy)
                FMenuOpis += QStringLiteral(" - UWAGA: oczekiwano %1 okien menu (podmenu nierozwiniete?)").arg(FMenuPoziomy);
            FMenuZrobiony = true;
            EndMenu();
        }
    }
    FWStrazyMenu = false;
}

// Stops the timer before closing the menus. Closing them lets a modal menu call return to
// OpenMenu, and callers set FMenuZrobiony first so that the wait in OpenAndCapture ends.
void TAutomatZrzutow::EndMenu()
{
    FStrazMenu.stop();
    ZamknijMenu();
}
