// The documentation screenshot run: a timer-driven state machine that goes
// through the entries of a list, brings each entry's window into view (open
// by number, click, choose, turn tabs, size) and writes its picture, so the
// message loop keeps running and windows open, paint and settle between
// steps. Watchdogs capture and close modal dialogs and menus from inside
// their modal loops; Esc ends the run at the next step.
#pragma once
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <functional>

#include "selftest/klawiszemenu.h"
#include "selftest/listazrzutow.h"

class QAction;
class QMenu;
struct TKrok;

class TAutomatZrzutow : public QObject {
    Q_OBJECT
public:
    TAutomatZrzutow();
    ~TAutomatZrzutow() override;

    // Reads the list and starts the run; false with the reason when it
    // cannot start.
    bool Start(const QString& APlikListy, const QString& AFiltr, QString& powod);
    bool Zakonczony() const { return FZakonczony; }
    // The result folder, ending in "/".
    QString Katalog() const { return FKat; }

    // Called at the start of each capture; a test makes it throw to see
    // the prepared window released.
    std::function<void()> PrzedZrzutem;

private:
    void StepTick();
    void Rearm(int ms);
    void TickFailed(const QString& opis);
    void PrepareItem();
    bool RunStep(const QString& tekst, bool ostatni);
    bool StepForma(const TKrok& k);
    bool StepOkno(const TKrok& k, bool kontrolka);
    bool StepWybierz(const TKrok& k);
    bool StepKlik(const TKrok& k, bool wezel, bool ostatni);
    bool StepOtwarcie(const TKrok& k, bool ostatni);
    void Wybierz(QWidget* okno, bool zamknijPoZrzucie);
    bool Generate(QString& opis);
    bool WarunekHarm();
    void ClickWatchdog();
    bool PrepareWindow(QWidget* okno, QString& opis);
    void CaptureItem();
    void Capture(QString& werdykt, QString& opis);
    bool CaptureRect(const QRect& r, const QList<QWidget*>& okna, QString& opis);
    void ReleaseWindow();
    void Finish();
    void Record(const QString& werdykt, const QString& opis);
    void Info(const QString& tekst);
    void SaveLog();
    QString PlikZrzutu() const;
    // The visible forms now.
    void Snapshot();
    // Runs a click or a generation with the click watchdog on; with
    // tylkoCzas the watchdog only keeps the time limit.
    void UnderWatchdog(bool tylkoCzas, const std::function<void()>& dzialanie);
    void ClearChoices();
    QWidget* NoweOkno(QWidget* zrodlo) const;

    // The openings of menus and lists, and the charts.
    bool PrepareOpening(const QString& rodzaj, const QString& argument, QWidget* forma);
    void OpenAndCapture(QString& werdykt, QString& opis);
    void OpenList(QString& werdykt, QString& opis);
    bool PlanOpening(QPoint& punkt, QWidget*& kontrolka, QMenu*& menu, QString& opis);
    void OpenMenu(QWidget* kontrolka, QMenu* menu, QPoint punkt);
    void MenuWatchdog();
    void EndMenu();
    bool PlanKeys(QString& blad);

    QList<TPozycja> FPozycje;
    int FIdx = -1;
    QString FKat;
    QStringList FLog;
    QTimer FTimer;
    QTimer FStraz;
    int FFaza = 0;
    QString FModel;
    int FSzer = 1280;
    int FWys = 800;
    QStringList FFiltr;
    QPointer<QWidget> FOkno;
    QPointer<QWidget> FKontrolka;
    bool FZamknij = false;
    bool FUkryj = false;
    bool FPrzywroc = false;
    QRect FPoprzednie;
    Qt::WindowStates FPoprzedniStan;
    int FSzerPoz = 0;
    int FWysPoz = 0;
    bool FWKliku = false;
    bool FWStrazy = false;
    bool FZrobionyWKliku = false;
    bool FStopUstawiony = false;
    QElapsedTimer FStoperKlik;
    QList<QPointer<QWidget>> FWidocznePrzed;
    QPointer<QWidget> FZrodlo;
    QString FRozw;
    QPointer<QObject> FRozwSkl;
    QString FRozwArg;
    QTimer FStrazMenu;
    bool FWMenu = false;
    bool FWStrazyMenu = false;
    QElapsedTimer FMenuStoper;
    QList<QPointer<QObject>> FMenuLancuch;
    int FMenuStart = 0;
    QPointer<QMenu> FMenuKorzen;
    QList<int> FKlawisze;
    int FKlawiszIdx = 0;
    int FMenuPoziomy = 1;
    qint64 FMenuWidocznyMs = -1;
    qint64 FOstatniKlawiszMs = 0;
    bool FMenuZrobiony = false;
    QString FMenuStatus;
    QString FMenuOpis;
    QPointer<QObject> FWykres;
    QString FWykresArg;
    int FOk = 0;
    int FBraki = 0;
    int FPominiete = 0;
    int FBledy = 0;
    QString FTytul;
    bool FPrzerwane = false;
    bool FZakonczony = false;
    // Esc seen by the program during the run.
    bool FEsc = false;
    int FInterwal = 300;
    QObject* FFiltrEsc = nullptr;

    friend class TFiltrEscZrzutow;
};
