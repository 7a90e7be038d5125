// The resource-charts window ("Wykresy"): the page "Wykres Gantta" with the
// workers' or orders' chart ChartPrac and its display controls, and the
// page "Obciążenie zasobów i grup" with the load charts of the displayed
// schedule, built on demand and saved as pictures. It opens its core
// state when created, closes it when it goes, and is freed on close.
#pragma once
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QMenu;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;
class TChartWidget;
class TStanFormGanttPrac;
enum class TChartPictureFormat;

class TFormGanttPrac : public QWidget {
    Q_OBJECT
public:
    explicit TFormGanttPrac(QWidget* parent = nullptr);
    ~TFormGanttPrac() override;

    // The load charts' widgets, in the order the charts were built.
    const std::vector<TChartWidget*>& WykresyObciazenia() const { return wykresy_; }

private:
    void UtworzStroneGantta();
    void UtworzStroneObciazenia();
    QCheckBox* Pole(QWidget* rodzic, const char* nazwa, const char* napis, bool zaznaczone,
                    std::function<void(bool)> klik);
    QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const char* napis, std::function<void()> klik);
    // The load charts' widgets again from the state's list.
    void PokazWykresyObciazenia();
    // Every load chart's height and title from the controls.
    void UstawWykresy();
    // Every load chart as a file of the format in a folder the planner
    // picks, the last chart first.
    void ZapiszWykresy(TChartPictureFormat format, const QString& rozszerzenie);

    std::shared_ptr<TStanFormGanttPrac> stan_;
    QTabWidget* PageControl1 = nullptr;
    TChartWidget* ChartPrac = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QVBoxLayout* ukladWykresow_ = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    std::vector<TChartWidget*> wykresy_;
};

// Creates the resource-charts window; the main window's registry calls it.
QWidget* UtworzFormGanttPrac(QWidget* parent);
// Shows the window (creating it) when core code opens its state to draw
// on it; chained before whatever shows other windows.
void ZainstalujOknoWykresow();
void UsunOknoWykresow();
