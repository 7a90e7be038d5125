/*
 * Works through a list of screenshot entries on a single-shot timer, so the program's message loop
 * runs between steps. A tick either prepares the next entry, by checking its conditions and
 * running its opening steps until a window is chosen, or captures the window prepared by the tick
 * before. Clicks and schedule generation run under repeating watchdog timers, because a modal
 * window or a long computation would hold up the main timer's step. Each click is preceded by a
 * snapshot of the visible forms, from which the newly opened window is told afterwards. Failures
 * become log records of their entry and the run goes on to the next one.
 */
#include "selftest/gui/tautomatzrzutow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "app/gui/rejestrokien.h"
#include "app/gui/tform5.h"
#include "app/obslugaT.h"
#include "app/przebieggeneracji.h"
#include "app/stanoknaglownego.h"
#include "files/sladpracy.h"
#include "platform/opiswyjatku.h"
#include "platform/programpaths.h"
#include "platform/resourcestrings.h"
#include "schedule/thistoriars.h"
#include "selftest/gui/oknazrzutow.h"
#include "selftest/planzrzutu.h"
#include "selftest/ttesty.h"

namespace {

constexpr int kKrok = 300;
constexpr int kDoZrzutu = 1200;
constexpr int kStrazMs = 250;
constexpr int kStrazMenuMs = 50;

// Windows of these classes may be closed after their picture when the run itself opened them;
// Wybierz looks the class up here.
const QStringList& ZamykaneKlasy()
{
    static const QStringList klasy = {QStringLiteral("TForm_Opcje"), QStringLiteral("TForm_UstawieniaHarm"),
                                      QStringLiteral("TForm_generator"), QStringLiteral("TFormScheduleDetails")};
    return klasy;
}

// A window of this class is hidden after its picture, not closed.
const QString kKlasaPostepu = QStringLiteral("TForm9");

QString NazwaPlikuModelu()
{
    return O_S ? QFileInfo(O_S->NazwaBazyZeSciezka).fileName() : QString();
}

// QPointer becomes null when its window is destroyed, so a new window that happens to get the same
// address is not taken for an old one.
bool Zawiera(const QList<QPointer<QWidget>>& lista, const QWidget* w)
{
    for (const QPointer<QWidget>& p : lista) {
        if (p == w)
            return true;
    }
    return false;
}

QList<QPointer<QWidget>> Wskazniki(const QList<QWidget*>& okna)
{
    QList<QPointer<QWidget>> lista;
    for (QWidget* w : okna)
        lista.append(w);
    return lista;
}

// A widget clicked as the mouse clicks it, in its middle.
void KliknijMysza(QWidget* w)
{
    const QPointF srodek = QRectF(w->rect()).center();
    const QPointF globalnie = w->mapToGlobal(srodek);
    QMouseEvent wcisniecie(QEvent::MouseButtonPress, srodek, globalnie, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once: the handlers of the press have run before the release is built,
    // and a modal loop started by a handler ends before this call returns.
    QCoreApplication::sendEvent(w, &wcisniecie);
    QMouseEvent zwolnienie(QEvent::MouseButtonRelease, srodek, globalnie, Qt::LeftButton, Qt::NoButton,
                           Qt::NoModifier);
    QCoreApplication::sendEvent(w, &zwolnienie);
}

} // namespace

// Sees Esc anywhere in the program during the run, and keeps tool tips
// from lying over the pictures.
class TFiltrEscZrzutow : public QObject {
public:
    explicit TFiltrEscZrzutow(TAutomatZrzutow& automat)
        : automat_(automat)
    {
    }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        // The key only raises a flag and still reaches its receiver. StepTick reads the flag at
        // its next tick, so an entry is never cut off in the middle of a step.
        if (zdarzenie->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(zdarzenie)->key() == Qt::Key_Escape)
            automat_.FEsc = true;
        if (zdarzenie->type() == QEvent::ToolTip)
            return true;
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    TAutomatZrzutow& automat_;
};

TAutomatZrzutow::TAutomatZrzutow()
{
    // Single shot: after every tick the next one has to be requested through Rearm, or the run
    // stands still. The two watchdogs repeat by themselves once started. Their intervals are
    // scaled here, so a time scale changed after construction does not reach them.
    FTimer.setSingleShot(true);
    connect(&FTimer, &QTimer::timeout, this, &TAutomatZrzutow::StepTick);
    FStraz.setInterval(CzasZrzutow(kStrazMs));
    connect(&FStraz, &QTimer::timeout, this, &TAutomatZrzutow::ClickWatchdog);
    FStrazMenu.setInterval(CzasZrzutow(kStrazMenuMs));
    connect(&FStrazMenu, &QTimer::timeout, this, &TAutomatZrzutow::MenuWatchdog);
}

TAutomatZrzutow::~TAutomatZrzutow()
{
    FTimer.stop();
    FStraz.stop();
    FStrazMenu.stop();
    if (FFiltrEsc)
        qApp->removeEventFilter(FFiltrEsc);
    delete FFiltrEsc;
}

// Everything that can fail comes first, the folder and then the list. A false return therefore
// leaves no event filter installed, no caption changed and no timer running, with the reason in
// powod.
bool TAutomatZrzutow::Start(const QString& APlikListy, const QString& AFiltr, QString& powod)
{
    const QDateTime teraz = QDateTime::currentDateTime();
    QString baza = DocumentsFolder();
    if (baza.isEmpty())
        baza = ProgramFolder();
    FKat = baza + QStringLiteral("/ZoRV/Raporty/zrzuty_") + teraz.toString(QStringLiteral("yyyyMMdd_HHmmss"))
        + QLatin1Char('/');
    if (!QDir().mkpath(FKat)) {
        powod = ResStr("nie mozna utworzyc katalogu ") + FKat;
        return false;
    }
    TListaZrzutow lista;
    if (!ReadScreenshotList(APlikListy, lista, powod))
        return false;
    FPozycje = lista.Pozycje;
    FModel = lista.Model;
    FSzer = lista.Szer;
    FWys = lista.Wys;
    // QFile::copy does not overwrite an existing file, so an old copy has to go first.
    QFile::remove(FKat + QStringLiteral("zrzuty_uzyte.txt"));
    QFile::copy(APlikListy, FKat + QStringLiteral("zrzuty_uzyte.txt"));
    FFiltr = ParseScreenshotFilter(AFiltr);
    FLog.append(LiniaNaglowkaZrzutow(teraz.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), APlikListy,
                                     NazwaPlikuModelu(), FModel, QSize(FSzer, FWys), AFiltr));
    AddTraceLine(QStringLiteral("ZRZUTY start: ") + APlikListy);
    // StepTick advances the index before using it, so -1 makes the first tick take entry 0.
    FIdx = -1;
    FFaza = 0;
    FFiltrEsc = new TFiltrEscZrzutow(*this);
    qApp->installEventFilter(FFiltrEsc);
    // The original caption is kept because the progress texts are built on it; taking the current
    // caption each time would pile them up.
    FTytul = StanOknaGlownego().Caption;
    if (Form5) {
        SetMainCaption(FTytul + ResStr(" - ZRZUTY DO DOKUMENTACJI: nie klikaj (Esc przerywa)"));
        Form5->raise();
        Form5->activateWindow();
    }
    Rearm(kKrok);
    return true;
}

void TAutomatZrzutow::Rearm(int ms)
{
    // The unscaled delay is remembered, so that TickFailed can pass it back here without the time
    // scale being applied twice.
    FInterwal = ms;
    FTimer.start(CzasZrzutow(ms));
}

// One step of the run. Phase 0 moves on to the next entry and prepares it, phase 1 means a
// prepared window is waiting for its picture. Exceptions are caught here because they must not
// travel through Qt's event loop.
void TAutomatZrzutow::StepTick()
{
    FTimer.stop();
    if (FZakonczony)
        return;
    try {
        // Esc comes before the capture, so a window still waiting for its picture is released
        // without one.
        if (FEsc) {
            FPrzerwane = true;
            if (FFaza == 1)
                ReleaseWindow();
            Finish();
            return;
        }
        if (FFaza == 1) {
            CaptureItem();
            return;
        }
        ++FIdx;
        if (FIdx >= FPozycje.size()) {
            Finish();
            return;
        }
        if (!FilterTakes(FFiltr, FPozycje[FIdx].Plik)) {
            // A filtered entry costs one short tick instead of a loop, which keeps the window
            // responsive and Esc readable even in a long list.
            Rearm(1);
            return;
        }
        if (Form5)
            SetMainCaption(FTytul + ResStr(" - ZRZUTY %1/%2: %3 (Esc przerywa)")
                                        .arg(FIdx + 1)
                                        .arg(FPozycje.size())
                                        .arg(FPozycje[FIdx].Plik));
        PrepareItem();
        // PrepareItem sets phase 1 only when a window is ready. That window gets 1200 ms to settle
        // and paint before the capture; after a skipped or failed entry the next one follows in
        // 300 ms.
        Rearm(FFaza == 1 ? kDoZrzutu : kKrok);
    } catch (const std::exception& e) {
        TickFailed(OpisWyjatku(e));
    } catch (...) {
        TickFailed(QStringLiteral("nieznany wyjatek"));
    }
}

// An exception in a tick is the entry's error; the run goes on.
void TAutomatZrzutow::TickFailed(const QString& opis)
{
    // The index is outside the list before the first entry and after the last, where there is no
    // entry to record against. Phase 0 afterwards makes the next tick move on instead of trying
    // the same capture again.
    if (FIdx >= 0 && FIdx < FPozycje.size())
        Record(QStringLiteral("BLAD"), opis);
    if (FFaza == 1)
        ReleaseWindow();
    FFaza = 0;
    if (!FZakonczony)
        Rearm(FInterwal);
}

QString TAutomatZrzutow::PlikZrzutu() const
{
    return FKat + FPozycje[FIdx].Plik;
}

// Must run before an entry's steps: a window or a close flag left from the previous entry would
// otherwise be captured or closed in its place.
void TAutomatZrzutow::ClearChoices()
{
    FOkno = nullptr;
    FKontrolka = nullptr;
    FZamknij = FUkryj = FPrzywroc = false;
    FRozw.clear();
    FRozwSkl = nullptr;
    FWykres = nullptr;
    FWykresArg.clear();
}

void TAutomatZrzutow::PrepareItem()
{
    ClearChoices();
    const TPozycja& p = FPozycje[FIdx];
    QString powod;
    if (!EtapAutomatu(p.Etap, powod)) {
        Record(QStringLiteral("POMINIETY"), powod);
        return;
    }
    const TWarunekPozycji warunek = CzytajWarunek(p.Warunek, FModel);
    if (!WarunekSpelniony(warunek, NazwaPlikuModelu(), ModelMaZlecenia(), powod)) {
        Record(QStringLiteral("POMINIETY"), powod);
        return;
    }
    // Generation may take long, so it is considered only for an entry that has passed the stage
    // and model checks. A false return has already written its record.
    if (warunek.Warunek == QLatin1String("harm") && !WarunekHarm())
        return;
    const QSize rozmiar = RozmiarPozycji(p.Rozmiar, QSize(FSzer, FWys));
    FSzerPoz = rozmiar.width();
    FWysPoz = rozmiar.height();
    const QStringList kroki = KrokiPozycji(p.Otworz);
    for (int i = 0; i < kroki.size(); ++i) {
        // A failing step ends the entry without a further record here. The flag for the last step
        // lets a click that opens nothing be tolerated earlier in the chain.
        if (!RunStep(kroki[i], i == kroki.size() - 1))
            return;
    }
    if (!FOkno) {
        Record(QStringLiteral("BRAK"), QStringLiteral("kroki \"") + p.Otworz + QStringLiteral("\" nie wskazaly okna"));
        return;
    }
    QString opis;
    if (PrepareWindow(FOkno, opis)) {
        FFaza = 1;
        return;
    }
    Record(QStringLiteral("BRAK"), opis);
    // Phase 1 was not reached, so no capture will follow for this window and it has to be put away
    // here.
    if (FZamknij)
        FOkno->close();
    else if (FUkryj)
        FOkno->hide();
}

// Makes sure a schedule exists and one is chosen. Schedules already present are reused; generation
// runs only when the current list is empty.
bool TAutomatZrzutow::WarunekHarm()
{
    THistoriaRS* historia = HistoriaRS();
    if (!historia || historia->BiezacaListaHarmonogramow().empty()) {
        QString opis;
        if (!Generate(opis)) {
            Record(QStringLiteral("BLAD"), QStringLiteral("warunek harm - generowanie: ") + opis);
            return false;
        }
        Info(QStringLiteral("generowanie przed zrzutem: ") + opis);
    }
    if (!FormaPoNazwie(QStringLiteral("Form_k3")))
        UtworzFormeJesliNieMa(3, false);
    QWidget* k3 = FormaPoNazwie(QStringLiteral("Form_k3"));
    auto* warianty = k3 ? qobject_cast<QComboBox*>(SkladnikFormy(k3, QStringLiteral("ComboBox_Warianty"))) : nullptr;
    // Index 0 or -1 counts as no schedule chosen. setCurrentIndex does not emit activated, which
    // Qt keeps for the user's own choice, so the signal is emitted by hand for the handlers behind
    // it.
    if (warianty && warianty->currentIndex() <= 0 && warianty->count() > 1) {
        warianty->setCurrentIndex(1);
        emit warianty->activated(1);
        QCoreApplication::processEvents();
        Info(QStringLiteral("wybrany harmonogram: ") + warianty->currentText());
    }
    return true;
}

bool TAutomatZrzutow::Generate(QString& opis)
{
    if (O_S && !O_S->Uwagi.isEmpty()) {
        opis = QStringLiteral("os.Uwagi niepuste - generowanie nie ruszy: ") + O_S->Uwagi;
        return false;
    }
    // The watchdog only watches the time here.
    UnderWatchdog(true, [] {
        if (HakiTestow().Generuj)
            HakiTestow().Generuj();
        else
            GenerujHarmonogramy();
    });
    THistoriaRS* historia = HistoriaRS();
    const bool jest = historia && !historia->BiezacaListaHarmonogramow().empty();
    opis = QStringLiteral("%1 ms").arg(FStoperKlik.elapsed());
    if (FStopUstawiony)
        opis += QStringLiteral(", zatrzymane limitem 60 s");
    if (!jest)
        opis += QStringLiteral(", brak harmonogramow");
    // Only the presence of schedules decides: a generation stopped by the limit still succeeds
    // when it left at least one.
    return jest;
}

bool TAutomatZrzutow::RunStep(const QString& tekst, bool ostatni)
{
    TKrok k;
    QString blad;
    if (!CzytajKrok(tekst, k, blad)) {
        Record(QStringLiteral("BLAD"), blad);
        return false;
    }
    if (k.Rodzaj == QLatin1String("forma"))
        return StepForma(k);
    if (k.Rodzaj == QLatin1String("okno") || k.Rodzaj == QLatin1String("kontrolka"))
        return StepOkno(k, k.Rodzaj == QLatin1String("kontrolka"));
    if (k.Rodzaj == QLatin1String("wybierz"))
        return StepWybierz(k);
    if (k.Rodzaj == QLatin1String("klik") || k.Rodzaj == QLatin1String("wezel"))
        return StepKlik(k, k.Rodzaj == QLatin1String("wezel"), ostatni);
    if (KrokTylkoOstatni(k.Rodzaj))
        return StepOtwarcie(k, ostatni);
    Record(QStringLiteral("BLAD"), QStringLiteral("nieznany rodzaj \"") + k.Rodzaj + QLatin1Char('"'));
    return false;
}

// Decides what happens to the window after its picture; the two flags are never both set. With
// zamknijPoZrzucie a TForm_Opcje is closed, a TForm9 hidden, and a window of a class named in
// neither place stays open. The control is cleared too, so a caller that wants one sets it after
// this call.
void TAutomatZrzutow::Wybierz(QWidget* okno, bool zamknijPoZrzucie)
{
    const QString klasa = KlasaFormy(okno);
    FOkno = okno;
    FKontrolka = nullptr;
    FZamknij = zamknijPoZrzucie && ZamykaneKlasy().contains(klasa);
    FUkryj = zamknijPoZrzucie && !FZamknij && klasa == kKlasaPostepu;
}

bool TAutomatZrzutow::StepForma(const TKrok& k)
{
    const int nr = NumerFormy(k.Argument);
    if (nr == 0) {
        Record(QStringLiteral("BLAD"), QStringLiteral("nieznany numer formy: ") + k.Argument);
        return false;
    }
    QWidget* przed = FormaNr(static_cast<uint16_t>(nr));
    // Visibility is read before the form is created or shown, so a form that was already open is
    // left open after its picture.
    const bool bylaWidoczna = przed && przed->isVisible();
    UtworzFormeJesliNieMa(static_cast<uint16_t>(nr), false);
    QWidget* okno = FormaNr(static_cast<uint16_t>(nr));
    if (!okno) {
        Record(QStringLiteral("BRAK"),
               QStringLiteral("forma ") + k.Argument + QStringLiteral(" (") + KlasaOkna(static_cast<uint16_t>(nr))
                   + QStringLiteral(") nie powstala"));
        return false;
    }
    okno->show();
    Wybierz(okno, !bylaWidoczna);
    return true;
}

bool TAutomatZrzutow::StepOkno(const TKrok& k, bool kontrolka)
{
    QWidget* forma = FormaPoNazwie(k.Forma);
    if (!forma) {
        Record(QStringLiteral("BRAK"), QStringLiteral("brak formy ") + k.Forma);
        return false;
    }
    QWidget* skladnik = nullptr;
    if (kontrolka) {
        skladnik = qobject_cast<QWidget*>(SkladnikFormy(forma, k.Skladnik));
        if (!skladnik) {
            Record(QStringLiteral("BRAK"), QStringLiteral("brak kontrolki ") + k.Argument);
            return false;
        }
        // isHidden tells of the control's own hiding, so a control in a form not yet shown passes;
        // the form is shown just below.
        if (skladnik->isHidden()) {
            Record(QStringLiteral("BRAK"), QStringLiteral("kontrolka ") + k.Argument + QStringLiteral(" niewidoczna"));
            return false;
        }
    }
    forma->show();
    Wybierz(forma, false);
    FKontrolka = skladnik;
    return true;
}

bool TAutomatZrzutow::StepWybierz(const TKrok& k)
{
    QWidget* forma = FormaPoNazwie(k.Forma);
    QString nazwa;
    int indeks = 0;
    QComboBox* lista = nullptr;
    if (forma && CzytajWybor(k.Skladnik, nazwa, indeks))
        lista = qobject_cast<QComboBox*>(SkladnikFormy(forma, nazwa));
    if (!lista) {
        Record(QStringLiteral("BRAK"), QStringLiteral("brak listy ") + k.Argument);
        return false;
    }
    // An index out of range or already current changes nothing, and the step still succeeds.
    if (indeks >= 0 && indeks < lista->count() && indeks != lista->currentIndex()) {
        lista->setCurrentIndex(indeks);
        emit lista->activated(indeks);
    }
    // A window chosen by an earlier step stays the one to be captured.
    if (!FOkno)
        Wybierz(forma, false);
    return true;
}

// Runs an action that may block, with the watchdog timer ticking inside whatever event loop the
// action starts. The snapshot must precede the action, because NoweOkno compares against it. The
// flags are reset for each call, so results of an earlier click do not leak into this one.
void TAutomatZrzutow::UnderWatchdog(bool tylkoCzas, const std::function<void()>& dzialanie)
{
    Snapshot();
    FZrobionyWKliku = tylkoCzas;
    FStopUstawiony = false;
    FStoperKlik.start();
    FWKliku = true;
    FStraz.start();
    // Runs on the normal path and before an exception is passed on. A stop request set during the
    // action is withdrawn, or it would still stand when the next generation starts.
    const auto koniec = [this] {
        FStraz.stop();
        FWKliku = false;
        if (FStopUstawiony && O_S)
            O_S->Stop = false;
    };
    try {
        dzialanie();
    } catch (...) {
        koniec();
        throw;
    }
    koniec();
    // Lets pending show and activation events through, so that windows opened by the action are
    // visible when they are looked for.
    QCoreApplication::processEvents();
}

void TAutomatZrzutow::Snapshot()
{
    FWidocznePrzed = Wskazniki(FormyNaEkranie(true));
}

bool TAutomatZrzutow::StepKlik(const TKrok& k, bool wezel, bool ostatni)
{
    QObject* skladnik = nullptr;
    QTreeWidgetItem* wezelDrzewa = nullptr;
    QTreeWidget* drzewo = Form5 ? Form5->findChild<QTreeWidget*>(QStringLiteral("TreeView1")) : nullptr;
    if (wezel) {
        for (QTreeWidgetItemIterator it(drzewo); drzewo && *it; ++it) {
            if ((*it)->text(0).trimmed().compare(k.Argument, Qt::CaseInsensitive) == 0) {
                wezelDrzewa = *it;
                break;
            }
        }
        if (!wezelDrzewa) {
            Record(QStringLiteral("BRAK"), QStringLiteral("brak wezla nawigatora \"") + k.Argument + QLatin1Char('"'));
            return false;
        }
        FZrodlo = Form5;
    } else {
        QWidget* forma = FormaPoNazwie(k.Forma);
        if (!forma) {
            Record(QStringLiteral("BRAK"), QStringLiteral("brak formy ") + k.Forma);
            return false;
        }
        skladnik = SkladnikFormy(forma, k.Skladnik);
        if (!skladnik) {
            Record(QStringLiteral("BRAK"), QStringLiteral("brak skladnika ") + k.Argument);
            return false;
        }
        auto* akcja = qobject_cast<QAction*>(skladnik);
        // Triggering a disabled action does nothing in Qt, so it is reported here as the cause
        // instead of a missing window later.
        if (akcja && !akcja->isEnabled()) {
            Record(QStringLiteral("BRAK"), QStringLiteral("pozycja menu ") + k.Argument + QStringLiteral(" nieaktywna"));
            return false;
        }
        if (!akcja && !qobject_cast<QWidget*>(skladnik)) {
            Record(QStringLiteral("BLAD"), QStringLiteral("skladnik ") + k.Argument + QStringLiteral(" (")
                                               + KlasaSkladnika(skladnik)
                                               + QStringLiteral(") - nie wiem, jak kliknac"));
            return false;
        }
        FZrodlo = forma;
    }
    UnderWatchdog(false, [&] {
        if (wezelDrzewa) {
            // Selecting the node again opens its window again.
            if (drzewo->currentItem() == wezelDrzewa)
                drzewo->setCurrentItem(nullptr);
            drzewo->setCurrentItem(wezelDrzewa);
        } else if (auto* akcja = qobject_cast<QAction*>(skladnik)) {
            akcja->trigger();
        } else if (auto* przycisk = qobject_cast<QAbstractButton*>(skladnik)) {
            przycisk->click();
        } else {
            // The check above let only actions and widgets through, and actions are handled before
            // this branch, which makes the cast valid.
            KliknijMysza(static_cast<QWidget*>(skladnik));
        }
    });
    // The flag set during the click means the entry is already dealt with, so the remaining steps
    // are dropped without a record from here.
    if (FZrobionyWKliku)
        return false;
    if (QWidget* nowe = NoweOkno(FZrodlo)) {
        Wybierz(nowe, true);
        return true;
    }
    // A click may open nothing when more steps follow or when a window is already chosen, for
    // instance one that only switches a page in it.
    if (!FOkno && ostatni) {
        Record(QStringLiteral("BRAK"), k.Rodzaj + QLatin1Char(' ') + k.Argument + QStringLiteral(" nie otworzyl nowego okna"));
        return false;
    }
    return true;
}

// Candidates are tried from the surest to the weakest: a new modal window, a new active form, then
// any new visible form.
QWidget* TAutomatZrzutow::NoweOkno(QWidget* zrodlo) const
{
    QWidget* modalne = QApplication::activeModalWidget();
    if (modalne && modalne->isVisible() && !Zawiera(FWidocznePrzed, modalne))
        return modalne;
    QWidget* aktywne = QApplication::activeWindow();
    if (aktywne && aktywne->isVisible() && !Zawiera(FWidocznePrzed, aktywne) && FormyNaEkranie(true).contains(aktywne))
        return aktywne;
    for (QWidget* w : FormyNaEkranie(true)) {
        if (!Zawiera(FWidocznePrzed, w))
            return w;
    }
    // A click may also just bring forward a form that was visible before. It is accepted only
    // while no window is chosen, and never when it is the clicked form or the main window, which
    // are active anyway.
    if (!FOkno && aktywne && aktywne->isVisible() && aktywne != zrodlo && aktywne != Form5
        && FormyNaEkranie(true).contains(aktywne))
        return aktywne;
    return nullptr;
}
