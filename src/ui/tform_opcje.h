// The options window ("Opcje"): the time unit and time zero, the size of the
// list of best schedules, placement tolerances, the indicators the schedule
// window lists and how names show in grids and charts. Every control writes
// its setting as soon as it changes. The window opens its core state when it
// is created and closes it when it goes; it is freed on close.
#pragma once
#include <QWidget>
#include <memory>

class QTabWidget;
class TStanForm_Opcje;

class TForm_Opcje : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Opcje(QWidget* parent = nullptr);
    ~TForm_Opcje() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UtworzStroneHarmonogramowanie();
    void UtworzStroneWskaznikow();
    void UtworzStroneNazw();
    void PowiazStanZKontrolkami();
    // The controls from the settings (after DaneDoFormOpcje filled the state).
    void Wypelnij();
    void PokazStroneNazw();
    void PokazPickery();

    std::shared_ptr<TStanForm_Opcje> stan_;
    QTabWidget* PageControl1 = nullptr;
};

// Creates the options window; the main window's registry calls it.
QWidget* UtworzFormOpcje(QWidget* parent);
// Shows the open options window, or a new one, on the page of this object
// name (the page shown stays when no page has it).
QWidget* PokazFormOpcjeNaStronie(QWidget* parent, const QString& strona);
