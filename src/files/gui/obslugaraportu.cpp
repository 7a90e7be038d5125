/*
 * Traces what the user does and routes exceptions from the application's hook to the report
 * window. While a TObslugaRaportu lives, it filters the events of the whole application, listens
 * to menus and focus changes and holds the exception hook. Keys, clicks, commands and window
 * changes become trace lines, worded by the describing functions here. Failures inside the event
 * and signal handlers are swallowed, and FOknoOtwarte keeps a second report window from opening
 * over the first.
 */
#include "files/gui/obslugaraportu.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>
#include <QWindow>

#include "app/gui/zorvapplication.h"
#include "files/gui/oknoawarii.h"
#include "files/raportwyjatku.h"
#include "files/sladpracy.h"
#include "files/sladzmianmodelu.h"

namespace {

// "&Plik" as "Plik", "A && B" as "A & B".
QString BezSkrotow(const QString& tekst)
{
    QString wynik;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        // The character after an ampersand is taken as it stands, so of "&&" the second one is
        // kept; a lone ampersand at the end is dropped.
        if (tekst[i] == u'&' && i + 1 < tekst.size())
            ++i;
        else if (tekst[i] == u'&')
            continue;
        wynik += tekst[i];
    }
    return wynik;
}

QString Klasa(const QObject* obiekt)
{
    return QString::fromLatin1(obiekt->metaObject()->className());
}

QString Podpis(QWidget* kontrolka)
{
    // QToolButton comes first since it is a QAbstractButton too; in the other order the tool tip
    // of an icon-only button would not be reached.
    if (auto* narzedzie = qobject_cast<QToolButton*>(kontrolka))
        return narzedzie->text().isEmpty() ? narzedzie->toolTip() : narzedzie->text();
    if (auto* przycisk = qobject_cast<QAbstractButton*>(kontrolka))
        return przycisk->text();
    return {};
}

bool KlawiszSpecjalny(int klawisz)
{
    return (klawisz >= Qt::Key_F1 && klawisz <= Qt::Key_F12) || klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter
           || klawisz == Qt::Key_Escape || klawisz == Qt::Key_Delete;
}

// The menu that lists the item (not the menu the item opens).
QMenu* MenuZPozycja(const QAction* akcja)
{
    for (QObject* obiekt : akcja->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(obiekt);
        // Without the second test MenuItemPath could be handed the same menu again and climb
        // without end.
        if (menu && menu->menuAction() != akcja)
            return menu;
    }
    return nullptr;
}

} // namespace

void TraceKey(const QKeyEvent& klawisz, QWidget* kontrolka)
{
    const int kod = klawisz.key();
    if (kod == Qt::Key_Shift || kod == Qt::Key_Control || kod == Qt::Key_Alt || kod == Qt::Key_Meta
        || kod == Qt::Key_AltGr || kod == 0 || kod == Qt::Key_unknown)
        return;
    const Qt::KeyboardModifiers zmiana =
        klawisz.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    // Shift alone does not make a shortcut: A and Shift+A are skipped as ordinary typing, while
    // Ctrl+S, F5 and Shift+F5 are recorded.
    if (!(zmiana & (Qt::ControlModifier | Qt::AltModifier)) && !KlawiszSpecjalny(kod))
        return;
    const QString skrot = QKeySequence(QKeyCombination(zmiana, static_cast<Qt::Key>(kod))).toString(QKeySequence::PortableText);
    AddTraceLine(QStringLiteral("klawisz: ") + skrot + QStringLiteral(" w ") + ControlDescription(kontrolka));
}

void TraceClick(QWidget* kontrolka)
{
    AddTraceLine(QStringLiteral("klik: ") + ControlDescription(kontrolka));
}

QString ControlDescription(QWidget* kontrolka)
{
    if (!kontrolka)
        return {};
    QString opis;
    // A top-level widget is its own window() and gets no prefix. A button in a window reads like
    // Okno.btnOk (QPushButton) "OK".
    if (QWidget* okno = kontrolka->window(); okno != kontrolka)
        opis = okno->objectName() + u'.';
    opis += kontrolka->objectName() + QStringLiteral(" (") + Klasa(kontrolka) + u')';
    const QString podpis = BezSkrotow(Podpis(kontrolka));
    if (!podpis.isEmpty())
        opis += QStringLiteral(" \"") + podpis + u'"';
    return opis;
}

QString MenuItemPath(const QAction* akcja)
{
    if (!akcja)
        return {};
    QString sciezka = BezSkrotow(akcja->text());
    for (QMenu* menu = MenuZPozycja(akcja); menu; menu = MenuZPozycja(menu->menuAction()))
        sciezka = BezSkrotow(menu->title()) + QStringLiteral(" > ") + sciezka;
    return sciezka;
}

TObslugaRaportu::TObslugaRaportu()
{
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TObslugaRaportu::OnActiveFormChangeHook);
    // Menus that already exist are connected here; those filled later are caught by ActionAdded in
    // OnMessageHook.
    for (QWidget* widget : QApplication::allWidgets())
        PodlaczMenu(widget);
    FPoprzedniOnException = ApplicationExceptionHook();
    ApplicationExceptionHook() = [this](const std::exception& wyjatek) { OnExceptionHook(wyjatek); };
}

TObslugaRaportu::~TObslugaRaportu()
{
    ApplicationExceptionHook() = FPoprzedniOnException;
    qApp->removeEventFilter(this);
}

void TObslugaRaportu::OnExceptionHook(const std::exception& wyjatek)
{
    TraceException(wyjatek);
    // An exception raised while a report window is open gets the standard message and does not
    // reach the previous hook.
    if (FOknoOtwarte) {
        ShowStandardFailure(wyjatek);
        return;
    }
    FOknoOtwarte = true;
    try {
        ShowReportWindow(&wyjatek);
    } catch (...) {
        ShowStandardFailure(wyjatek);
    }
    FOknoOtwarte = false;
    if (FPoprzedniOnException)
        FPoprzedniOnException(wyjatek);
}

void TObslugaRaportu::ReportMenuClick()
{
    if (FOknoOtwarte)
        return;
    FOknoOtwarte = true;
    try {
        ShowReportWindow(nullptr);
    } catch (...) {
        // The flag must fall before the exception goes on, or no report window could open again.
        FOknoOtwarte = false;
        throw;
    }
    FOknoOtwarte = false;
}

bool TObslugaRaportu::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    // An exception must not cross Qt's event delivery. The base filter returns false, so the event
    // still reaches its receiver.
    try {
        OnMessageHook(obiekt, zdarzenie);
    } catch (...) {
    }
    return QObject::eventFilter(obiekt, zdarzenie);
}

bool TObslugaRaportu::Pierwszy(QObject* obiekt, const QEvent* zdarzenie)
{
    // Window objects receive input events too; refusing non-widgets is also what makes the casts
    // to QWidget in OnMessageHook valid.
    auto* widget = qobject_cast<QWidget*>(obiekt);
    if (!widget)
        return false;
    const auto* wejscie = static_cast<const QInputEvent*>(zdarzenie);
    // An event that a widget ignores is passed up to its parents and meets the filter again. The
    // same address and timestamp, at an ancestor of the last receiver, mark such a repeat: a key
    // ignored by an edit field counts for the field, not for the panel around it. ostatnie_ is
    // only compared, not dereferenced, as that event may be gone.
    if (zdarzenie == ostatnie_ && wejscie->timestamp() == czas_ && odbiorca_ && widget != odbiorca_
        && widget->isAncestorOf(odbiorca_))
        return false;
    ostatnie_ = zdarzenie;
    czas_ = wejscie->timestamp();
    odbiorca_ = widget;
    return true;
}

void TObslugaRaportu::OnMessageHook(QObject* obiekt, QEvent* zdarzenie)
{
    switch (zdarzenie->type()) {
    case QEvent::KeyPress:
        if (Pierwszy(obiekt, zdarzenie))
            TraceKey(*static_cast<QKeyEvent*>(zdarzenie), static_cast<QWidget*>(obiekt));
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(zdarzenie)->button() == Qt::LeftButton && Pierwszy(obiekt, zdarzenie))
            TraceClick(static_cast<QWidget*>(obiekt));
        break;
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
        // Forgetting the last event lets the next key press or button release count even if its
        // address and timestamp happen to match.
        ostatnie_ = nullptr;
        break;
    case QEvent::ActionAdded:
        PodlaczMenu(obiekt);
        break;
    default:
        break;
    }
    TraceModelChange(FOstatniModel);
}

void TObslugaRaportu::PodlaczMenu(QObject* obiekt)
{
    // ActionAdded comes for each added action, so the same menu arrives here repeatedly;
    // UniqueConnection keeps a single connection, without which one command would be traced
    // several times.
    if (auto* menu = qobject_cast<QMenu*>(obiekt))
        connect(menu, &QMenu::triggered, this, &TObslugaRaportu::MenuCommand, Qt::UniqueConnection);
    else if (auto* pasek = qobject_cast<QMenuBar*>(obiekt))
        connect(pasek, &QMenuBar::triggered, this, &TObslugaRaportu::MenuCommand, Qt::UniqueConnection);
}

void TObslugaRaportu::MenuCommand(QAction* akcja)
{
    try {
        // A command chosen in a submenu is announced by every menu above it
        // as well: it is traced by the menu that lists it.
        const auto* nadawca = qobject_cast<QWidget*>(sender());
        if (!akcja || !nadawca || !nadawca->actions().contains(akcja))
            return;
        AddTraceLine(QStringLiteral("menu: ") + MenuItemPath(akcja) + QStringLiteral(" [") + akcja->objectName()
                     + u']');
        TraceModelChange(FOstatniModel);
    } catch (...) {
    }
}

void TObslugaRaportu::OnActiveFormChangeHook(QWindow* okno)
{
    try {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // okno is null when no window of the program has the focus; nothing is traced then.
            if (okno && widget->windowHandle() == okno) {
                AddTraceLine(QStringLiteral("okno: ") + widget->objectName() + QStringLiteral(" (") + Klasa(widget)
                             + u')');
                return;
            }
        }
    } catch (...) {
    }
}
