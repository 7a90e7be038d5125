// The capture phase of the screenshot run: the click watchdog, the window
// prepared for its picture, the picture, the window given back, the log and
// the end of the run.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolTip>

#include "app/gui/tform5.h"
#include "app/obslugaT.h"
#include "app/stanoknaglownego.h"
#include "files/sladpracy.h"
#include "platform/dialogservice.h"
#include "platform/resourcestrings.h"
#include "platform/safewrite.h"
#include "selftest/gui/oknazrzutow.h"
#include "selftest/gui/tautomatzrzutow.h"
#include "selftest/gui/wykreszrzutu.h"
#include "selftest/planzrzutu.h"

namespace {

// Compared with the raw elapsed milliseconds, while kStrazPoMs and the waits go through
// CzasZrzutow or CzekajZrzuty.
constexpr int kLimitKlikuMs = 60000;
constexpr int kStrazPoMs = 1500;
constexpr int kDoZrzutu = 1200;
constexpr int kKrok = 300;
constexpr int kOsiadanieGlownego = 600;

// Puts the stay-on-top flag on or takes it off. The early return also covers a window that already
// has the wanted state, so a repeated call causes no flicker.
void UstawNaWierzchu(QWidget* okno, bool naWierzchu)
{
    // A modal window already lies over its owner, and changing its flags
    // would end its modal loop.
    if (okno->isModal() || okno->testAttribute(Qt::WA_ShowModal)
        || okno->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == naWierzchu)
        return;
    // Qt hides a window when its flags change, so the visibility is read first and a visible
    // window is shown again below.
    const bool widoczne = okno->isVisible();
    okno->setWindowFlag(Qt::WindowStaysOnTopHint, naWierzchu);
    if (widoczne) {
        // Taking the flag off shows the window without activating it, so the focus stays where it
        // is. Putting it on lets the window become active for its picture.
        okno->setAttribute(Qt::WA_ShowWithoutActivating, !naWierzchu);
        okno->show();
        okno->setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
}

// Brings the named tab page to the front. QTabWidget keeps its pages in an inner QStackedWidget,
// so the tab widget is the page's grandparent. The result is false when the name is not found or
// the widget is not such a page.
bool AktywujZakladke(QWidget* okno, const QString& nazwa)
{
    auto* strona = qobject_cast<QWidget*>(SkladnikFormy(okno, nazwa));
    auto* stos = strona ? qobject_cast<QStackedWidget*>(strona->parentWidget()) : nullptr;
    auto* zakladki = stos ? qobject_cast<QTabWidget*>(stos->parentWidget()) : nullptr;
    if (!zakladki)
        return false;
    zakladki->setCurrentWidget(strona);
    return true;
}

// The main window's tests menu, while it shows on its menu bar.
QAction* MenuTestowNaPasku()
{
    auto* testy = Form5 ? Form5->findChild<QMenu*>(QStringLiteral("MenuG_Testy")) : nullptr;
    if (!testy || !testy->menuAction()->isVisible() || !Form5->menuBar()->actions().contains(testy->menuAction()))
        return nullptr;
    return testy->menuAction();
}

} // namespace

// Acts only while a Click has not returned, which is the case when the clicked handler opened a
// modal window or runs a long computation. FWStrazy keeps a nested call out while this one waits
// for the picture or closes the window.
void TAutomatZrzutow::ClickWatchdog()
{
    if (FWStrazy || !FWKliku)
        return;
    FWStrazy = true;
    const qint64 ms = FStoperKlik.elapsed();
    // The trace line is written once, but Stop is set again on each later call past the limit, so
    // a computation that cleared it in between is still told to end.
    if (ms > kLimitKlikuMs) {
        if (!FStopUstawiony)
            AddTraceLine(QStringLiteral("ZRZUTY: limit czasu 60 s - Stop"));
        FStopUstawiony = true;
        if (O_S)
            O_S->Stop = true;
    }
    QWidget* modalne = QApplication::activeModalWidget();
    // A modal window is photographed once per click, after the delay, and only if it is not in
    // FWidocznePrzed. That list keeps windows that were there earlier from being taken for the
    // result of the click.
    if (!FZrobionyWKliku && ms >= CzasZrzutow(kStrazPoMs) && modalne && modalne->isVisible()
        && !FWidocznePrzed.contains(modalne)) {
        FZrobionyWKliku = true;
        // This branch closes the window itself further down, so the closing in ReleaseWindow is
        // switched off.
        FZamknij = false;
        QString opis;
        if (PrepareWindow(modalne, opis)) {
            CzekajZrzuty(kDoZrzutu);
            QString zrzut;
            if (CaptureRect(WidocznaRamka(modalne), {modalne}, zrzut))
                Record(QStringLiteral("OK"),
                       zrzut + QStringLiteral("; okno=") + KlasaFormy(modalne) + QStringLiteral(" (w trakcie Click)"));
            else
                Record(QStringLiteral("BLAD"), zrzut);
        } else {
            Record(QStringLiteral("BRAK"), opis + QStringLiteral(" (okno w trakcie Click)"));
        }
        // The window must go whatever the picture gave, because the Click returns only after its
        // modal loop ends. For a QDialog, reject ends exec with the Rejected result.
        if (auto* dialog = qobject_cast<QDialog*>(modalne))
            dialog->reject();
        else
            modalne->close();
        // PrepareWindow stored the geometry of the modal window. Without this reset ReleaseWindow
        // would apply that geometry to FOkno.
        FPrzywroc = false;
    }
    FWStrazy = false;
}

// Opens the tabs of the current entry, remembers the window's place and state, then moves it to
// the top left corner of the work area and gives it the asked size. A missing tab returns false
// before the geometry is touched, with the reason in opis.
bool TAutomatZrzutow::PrepareWindow(QWidget* okno, QString& opis)
{
    const TPozycja& p = FPozycje[FIdx];
    if (!p.Zakladki.isEmpty() && p.Zakladki != QLatin1String("-")) {
        // The names are taken from left to right, so a tab that lies inside another is listed
        // after it: "A,B" opens A and then B. An empty field or "-" leaves the tabs as they are.
        for (const QString& surowa : p.Zakladki.split(QLatin1Char(','))) {
            const QString nazwa = surowa.trimmed();
            if (!AktywujZakladke(okno, nazwa)) {
                opis = QStringLiteral("brak zakladki ") + nazwa + QStringLiteral(" w ") + okno->objectName();
                return false;
            }
        }
    }
    // Stored before the state is set to normal, because the lines below change both the state and
    // the geometry.
    FPoprzednie = okno->geometry();
    FPoprzedniStan = okno->windowState();
    FPrzywroc = true;
    okno->setWindowState(Qt::WindowNoState);
    QScreen* ekran = okno->screen() ? okno->screen() : QGuiApplication::primaryScreen();
    const QRect obszar = ekran ? ekran->availableGeometry() : QRect(0, 0, 1280, 800);
    // Without a full size in the entry, or for a window that cannot be stretched, the window is
    // moved and keeps its own size.
    if (FSzerPoz < 1 || FWysPoz < 1 || !Rozciagalne(okno)) {
        okno->move(obszar.topLeft());
    } else {
        const QSize chciany(FSzerPoz, FWysPoz);
        okno->move(obszar.topLeft());
        okno->resize(chciany);
        // The asked size is that of the visible frame, while resize sets the inner area. For
        // 1000x700 the first resize may give a frame of 1002x731; the correction then sets
        // 998x669, and the frame comes out at 1000x700. The position is corrected by the same
        // difference.
        const QRect ramka = WidocznaRamka(okno);
        if (ramka.size() != chciany || ramka.topLeft() != obszar.topLeft()) {
            okno->resize(okno->size() + chciany - ramka.size());
            okno->move(okno->pos() + obszar.topLeft() - ramka.topLeft());
        }
        // Too small a work area is noted in the log and does not stop the entry.
        if (obszar.width() < FSzerPoz || obszar.height() < FWysPoz)
            Info(QStringLiteral("obszar roboczy ekranu %1x%2 mniejszy niz %3x%4")
                     .arg(obszar.width())
                     .arg(obszar.height())
                     .arg(FSzerPoz)
                     .arg(FWysPoz));
    }
    okno->show();
    okno->raise();
    UstawNaWierzchu(okno, true);
    // A tooltip left over from the mouse would lie over the window in the picture.
    QToolTip::hideText();
    okno->repaint();
    return true;
}

// Takes the picture of the prepared window, records one verdict and arms the next step. The
// destructor of zwolnij runs last, after Record and Rearm, and also when Capture throws.
void TAutomatZrzutow::CaptureItem()
{
    FFaza = 0;
    // The prepared window goes back to its place and size however the
    // capture ends.
    struct TZwolnij {
        TAutomatZrzutow& a;
        ~TZwolnij() { a.ReleaseWindow(); }
    } zwolnij{*this};
    // The verdict starts as an error, so a path that sets nothing is counted as one.
    QString werdykt = QStringLiteral("BLAD");
    QString opis;
    if (!FOkno || !FOkno->isVisible())
        opis = QStringLiteral("okno zniknelo przed zrzutem");
    else
        Capture(werdykt, opis);
    Record(werdykt, opis);
    Rearm(kKrok);
}

// Chooses what to photograph and undoes its own changes to the other windows and the menu, both on
// the normal path and on an exception, which is passed on.
void TAutomatZrzutow::Capture(QString& werdykt, QString& opis)
{
    // Guarded pointers, since a hidden window may be destroyed before its turn to be shown again;
    // such an entry is skipped.
    QList<QPointer<QWidget>> ukryte;
    QAction* menuTestow = nullptr;
    const auto przywroc = [&] {
        if (menuTestow)
            menuTestow->setVisible(true);
        for (const QPointer<QWidget>& w : ukryte) {
            if (!w)
                continue;
            w->setAttribute(Qt::WA_ShowWithoutActivating, true);
            w->show();
            w->setAttribute(Qt::WA_ShowWithoutActivating, false);
        }
    };
    try {
        if (PrzedZrzutem)
            PrzedZrzutem();
        // The main window is pictured alone: the other forms are hidden and its caption is set to
        // FTytul.
        if (FOkno == Form5) {
            SetMainCaption(FTytul);
            for (QWidget* w : FormyNaEkranie(true)) {
                if (w != FOkno) {
                    ukryte.append(w);
                    w->hide();
                }
            }
            // Null when the menu was not showing, so przywroc does not reveal a menu that was
            // hidden before the picture.
            menuTestow = MenuTestowNaPasku();
            if (menuTestow)
                menuTestow->setVisible(false);
            CzekajZrzuty(kOsiadanieGlownego);
        }
        FOkno->repaint();
        bool ok = false;
        // The first choice that is set wins: FRozw, then the chart, then a single control, and
        // otherwise the whole visible frame.
        if (!FRozw.isEmpty()) {
            OpenAndCapture(werdykt, opis);
        } else if (FWykres) {
            // The chart is rendered by CaptureChart and not copied from the screen, so its size
            // does not depend on the window.
            ok = CaptureChart(FWykres, FWykresArg, FKat, FPozycje[FIdx].Plik, opis);
            werdykt = ok ? QStringLiteral("OK") : QStringLiteral("BLAD");
        } else if (FKontrolka) {
            // The control's own corner (0, 0) is turned into screen coordinates, which is what
            // CaptureRect expects.
            ok = CaptureRect(QRect(FKontrolka->mapToGlobal(QPoint(0, 0)), FKontrolka->size()), {FKontrolka}, opis);
            werdykt = ok ? QStringLiteral("OK") : QStringLiteral("BLAD");
        } else {
            ok = CaptureRect(WidocznaRamka(FOkno), {FOkno}, opis);
            werdykt = ok ? QStringLiteral("OK") : QStringLiteral("BLAD");
        }
    } catch (...) {
        przywroc();
        throw;
    }
    przywroc();
    if (werdykt == QLatin1String("OK") && FOkno)
        opis += QStringLiteral("; okno=") + KlasaFormy(FOkno);
}

// The rectangle is in screen coordinates. An empty one is refused here with its own reason;
// otherwise the result and opis come from ZapiszObraz.
bool TAutomatZrzutow::CaptureRect(const QRect& r, const QList<QWidget*>& okna, QString& opis)
{
    if (r.isEmpty()) {
        opis = QStringLiteral("pusty prostokat okna");
        return false;
    }
    return ZapiszObraz(ObrazEkranu(r, okna), PlikZrzutu(), opis);
}

// Gives the window back in the order on-top flag, then either closing or geometry, state and
// hiding. It is called from a destructor in CaptureItem, where an exception that got out would end
// the program, hence the catch around the window calls. The choices are cleared even when the
// window is gone.
void TAutomatZrzutow::ReleaseWindow()
{
    if (QWidget* okno = FOkno) {
        try {
            UstawNaWierzchu(okno, false);
            if (FZamknij) {
                okno->close();
            } else {
                if (FPrzywroc) {
                    // The geometry comes before the state, so a maximised window is maximised
                    // last.
                    okno->setGeometry(FPoprzednie);
                    if (FPoprzedniStan != Qt::WindowNoState)
                        okno->setWindowState(FPoprzedniStan);
                }
                if (FUkryj)
                    okno->hide();
            }
        } catch (...) {
            // The run goes on with the next entry whatever the window did.
        }
    }
    ClearChoices();
}

// Stops the timers before the message box, whose event loop would otherwise let them fire. The log
// is saved before the box names it, and FZakonczony is set after the box closes, so the run counts
// as going while the box is open.
void TAutomatZrzutow::Finish()
{
    FTimer.stop();
    FStraz.stop();
    FStrazMenu.stop();
    // The filter is removed at once, and the object itself is freed later from the event loop.
    if (FFiltrEsc) {
        qApp->removeEventFilter(FFiltrEsc);
        FFiltrEsc->deleteLater();
        FFiltrEsc = nullptr;
    }
    if (Form5)
        SetMainCaption(FTytul);
    const QString podsumowanie = LiniaPodsumowaniaZrzutow(FOk, FBraki, FPominiete, FBledy, FPrzerwane);
    FLog.append(podsumowanie);
    SaveLog();
    AddTraceLine(QStringLiteral("ZRZUTY koniec: ") + podsumowanie);
    if (Form5) {
        Form5->raise();
        Form5->activateWindow();
    }
    MessageDlg(ResStr("Zrzuty do dokumentacji zakonczone.\n\nzrzuty: %1, braki: %2, pominiete: %3, bledy: %4\n\n")
                       .arg(FOk)
                       .arg(FBraki)
                       .arg(FPominiete)
                       .arg(FBledy)
                   + FKat + QStringLiteral("log.txt"),
               TMsgDlgType::mtInformation, mbOK);
    FZakonczony = true;
}

// Counts the verdict and logs it. A word other than OK, BRAK or POMINIETY counts as an error. The
// log is saved after each entry, so a run that breaks off leaves the entries made so far.
void TAutomatZrzutow::Record(const QString& werdykt, const QString& opis)
{
    if (werdykt == QLatin1String("OK"))
        ++FOk;
    else if (werdykt == QLatin1String("BRAK"))
        ++FBraki;
    else if (werdykt == QLatin1String("POMINIETY"))
        ++FPominiete;
    else
        ++FBledy;
    FLog.append(LiniaZrzutu(FPozycje[FIdx].Plik, werdykt, opis));
    SaveLog();
}

// Adds a remark that is not counted. It reaches the file with the next SaveLog.
void TAutomatZrzutow::Info(const QString& tekst)
{
    FLog.append(QStringLiteral("INFO;") + FPozycje[FIdx].Plik + QLatin1Char(';') + tekst);
}

// Rewrites the whole file from FLog, with a UTF-8 byte order mark and CRLF line ends.
void TAutomatZrzutow::SaveLog()
{
    QByteArray bajty("\xEF\xBB\xBF");
    for (const QString& linia : FLog)
        bajty += linia.toUtf8() + "\r\n";
    // A log that cannot be written must not stop the pictures.
    WriteFileSafely(FKat + QStringLiteral("log.txt"), bajty);
}
