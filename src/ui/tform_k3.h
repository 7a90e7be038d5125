// The schedule window ("Harmonogram"): the Gantt chart of the chosen
// schedule with the variant list, the history position and the scroll bar;
// the pages of disturbances, indicators and details; the chart's and the
// grids' menus. It opens its core state when created, closes it when it
// goes, and is freed on close. Every command runs in the core and the
// window shows the state again afterwards.
#pragma once
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QMenu;
class QTabWidget;
class TChartWidget;
class TStanForm_k3;
class TStringGrid;
class TStringGridView;

class TForm_k3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm_k3(QWidget* parent = nullptr);
    ~TForm_k3() override;

    // The controls from the core state.
    void Odswiez();
    // The axis menu, built on first use; nullptr before.
    QMenu* MenuOsi() const { return FMenuOsiGantta; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void UtworzStroneWykresu();
    void UtworzStronyDanych();
    void UtworzPopupMenu1();
    void UtworzPopupMenu3();
    QWidget* DodajStrone(const char* nazwa, const char* tytul);
    TStringGridView* DodajSiatke(QWidget* strona, TStringGrid& siatka);
    QAction* Pozycja(QMenu* menu, const char* nazwa, const QString& napis, std::function<void()> dzialanie);
    // Runs a core command, then shows the state.
    void Polecenie(const std::function<void()>& dzialanie);
    void Chart1ClickAxis(int os, QPoint pixel);
    void ZapiszSerie(bool historia);

    std::shared_ptr<TStanForm_k3> stan_;
    QTabWidget* PageControl1 = nullptr;
    TChartWidget* Chart1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QMenu* FMenuOsiGantta = nullptr;
    TStringGrid* BSG = nullptr;
    bool odswiezanie_ = false;
};

// Creates the schedule window; the main window's registry calls it.
QWidget* UtworzForm_k3(QWidget* parent);
