// The main window: menus, tool bars, the navigation panel and the status
// bar, the start-up that reads a model named on the command line, the idle
// work, the keys seen before any control, closing, and the arrangements of
// the other windows over its client area. Its caption, status texts and the
// parts the package interface switches follow the core's main window state.
#pragma once
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/otwarciestartowe.h"
#include "app/ukladokien.h"

class QAction;
class QCloseEvent;
class QLabel;
class QListWidget;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class TStringGrid;
struct TPozycjaForm5;

class TForm5 : public QMainWindow {
    Q_OBJECT
public:
    // The program's window: the arguments of its command line, the native
    // pair reader.
    explicit TForm5(QWidget* parent = nullptr);
    // With the arguments (without the program's name) and readers given.
    TForm5(const QStringList& argumenty, TCzytnikiStartu czytniki, QWidget* parent = nullptr);
    ~TForm5() override;

    // Idle: a pending command-line open finished, the UI state refreshed.
    void AppIdle();
    void DokonczOtwarcieZParametru();

    // The arrangements of the other windows.
    void CascadeWindows();
    void ToolButton13Click();
    void N2W1Click();
    void N3W1Click();
    void N4W1Click();
    // The window side of the package interface for a newly open model.
    void UlozOknaModelu();

    // New model from the generator window, else a new random model of the
    // generator's counts.
    void Nowyharmonogramowaniewwarunkachzakloce1Click();
    void ListBox_ScheduleListDblClick();
    // Enables the commands that open windows by whether these are
    // registered.
    void OdswiezDostepnosc();

signals:
    // A command's handler was reached (its component name).
    void Polecenie(const QString& nazwa);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static const std::vector<TPozycjaForm5>& Pozycje();

    void Zbuduj();
    void ZbudujPanelNawigacji(QSplitter* splitter);
    void ZbudujPolecenia();
    QAction* DodajPozycje(const TPozycjaForm5& p);
    void Wykonaj(const TPozycjaForm5& p);
    void FormCreate(const QStringList& argumenty, const TCzytnikiStartu& czytniki);
    void FormClose();
    void CentreOnScreen();
    void BuildStatusBar();
    void ShowState();
    void PokazListeHarmonogramow();
    void UstawWidocznoscPakietu(bool menu, bool paski);
    QAction* Akcja(const char* nazwa) const;
    // The area the other windows are laid over, in screen coordinates.
    TObszarUkladu Obszar() const;
    // The client area in screen coordinates.
    QRect ObszarKlienta() const;
    QWidget* Kontrolka(const char* nazwa) const;

    // Commands.
    void Nic() {}
    void OknoPolecenia(uint16_t nr, bool pokaz);
    void PrzelaczOkno(uint16_t nr);
    // The "Okna" menu ticks the windows that are open.
    void OdswiezZaznaczeniaOkien();
    void PrzelaczPasek(const char* menu, const char* popup, const char* pasek);
    void Nowy();
    void Zapisz();
    void OtworzZFiltrem(int n);
    void Otworz1() { OtworzZFiltrem(1); }
    void Otworz5() { OtworzZFiltrem(5); }
    void Otworz7() { OtworzZFiltrem(7); }
    void Otworz11() { OtworzZFiltrem(11); }
    void Otworz12() { OtworzZFiltrem(12); }
    void Otworz13() { OtworzZFiltrem(13); }
    void Otworz14() { OtworzZFiltrem(14); }
    void OtworzBiezacy() { OtworzZFiltrem(0); }
    void ZapiszJakoMro();
    void ZapiszIni();
    // The ERP's XML of bookings of the displayed schedule.
    void ZapiszWirtaXML();
    // The own XML of the whole model.
    void ZapiszXmlZorv();
    // The production-system document of the displayed schedule.
    void ZapiszSystemXml();
    // The planned dates written back into the PDM document that was read.
    void ZapiszKalvetraXml();
    // The model into the database open in the external-data window.
    void ZapiszDaneADO();
    // The LEKIN files of the model, which writes nothing.
    void ZapiszDaneDoLekina();
    // The import template, written where the user chooses.
    void WzorzecXls();
    // The simulator workbook of the displayed schedule.
    void XlsFlexsim();
    void Zamknij();
    void Generuj();
    void DaneLosowe();
    void WidokOknoNawigacji();
    void PaskiStanu();
    void Jezyk(const char* pozycja, const char* lng);
    void ZapiszJezyk();
    void ZleceniaDoHarm();
    void MenuWidokOtwierane();
    void Okno1Pokaz() { OknoPolecenia(1, true); }
    void Okno3Pokaz() { OknoPolecenia(3, true); }
    void Okno8Pokaz() { OknoPolecenia(8, true); }
    void Okno8() { OknoPolecenia(8, false); }
    void Okno6Pokaz() { OknoPolecenia(6, true); }
    void Okno10Pokaz() { OknoPolecenia(10, true); }
    void Okno12Pokaz();
    void Okno13Pokaz() { OknoPolecenia(13, true); }
    void Okno14() { OknoPolecenia(14, false); }
    void Okno15() { OknoPolecenia(15, false); }
    void Okno16() { OknoPolecenia(16, false); }
    void Toggle1() { PrzelaczOkno(1); }
    void Toggle2() { PrzelaczOkno(2); }
    void Toggle3() { PrzelaczOkno(3); }
    void Toggle4() { PrzelaczOkno(4); }
    void PaskiPliki() { PrzelaczPasek("NoweMM", "czytajzapisz1", "ToolBar_Pliki"); }
    void PaskiPolecenia() { PrzelaczPasek("CzytajZapisz", "nowe1", "ToolBar3"); }
    void Polski() { Jezyk("Polski1", "POL"); }
    void English() { Jezyk("English1", "ENG"); }
    void Wyjscie() { close(); }
    // The report commands of app/raportyglowne.h; what they write shows in
    // the report window.
    void DoRaportu(void (*polecenie)());
    template <void (*Komenda)()>
    void Raport() { DoRaportu(Komenda); }
    void RysujGanttaZPliku();
    void PokrycieModelu();
    void AktualizacjaDanych();

    std::array<QLabel*, 6> statusPanels_{};
    QWidget* ControlBar1 = nullptr;
    QWidget* PanelNawigacji = nullptr;
    QListWidget* ListBox_ScheduleList = nullptr;
    QTabWidget* PageControl_PN = nullptr;
    std::array<QToolBar*, 3> paski_{};
    bool menuPakietu_ = false;
    // At design the control bar shows, empty: its tool bars are hidden.
    bool paskiPakietu_ = false;
    bool zmaksymalizowane_ = false;
    // The page the core last asked for; the planner may turn it meanwhile.
    int stronaPN_ = -1;
    // This window installed the problem report.
    bool raport_ = false;
    // Its close has run; a second close only answers questions left open.
    bool zamkniete_ = false;
    QPointer<QObject> filtrKlawiszy_;
};

// A command of the main window: where it sits, its component name and
// caption, its design state, the window it opens (0: none; enabled only
// while that window is registered) and its handler (none: it stays
// disabled until its work joins the program).
struct TPozycjaForm5 {
    enum : unsigned {
        Menu = 1u << 0,
        Separator = 1u << 1,
        Ukryta = 1u << 2,
        Wylaczona = 1u << 3,
        Zaznaczona = 1u << 4,
        Radio = 1u << 5,
        Przelacznik = 1u << 6,
    };
    const char* Rodzic;
    const char* Nazwa;
    const char* Caption;
    unsigned Flagi;
    uint16_t Okno;
    void (TForm5::*Handler)();
    const char* Podpowiedz = nullptr;
};

// The one main window while it exists; every window and command reads it.
extern TForm5* Form5;
