// The developer test window ("Form_testowy"): the model's raw grids behind
// the editors (orders with their processes, operation and variant
// instances; relations between operations; workstations), the break
// fields, the selective rating of the displayed schedule, the set-up
// matrices with their groups, and a test Gantt chart. Its handlers call
// the grid views and commands of app/oknotestowe.h; it binds its core state
// (TStanForm_testowy) and closes it when it goes.
#pragma once
#include <QWidget>
#include <memory>

#include "ui/powiazaniakontrolek.h"

class QBoxLayout;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TChartWidget;
class TProgramProdukcji;
class TStanForm_testowy;
class TStringGrid;
class TStringGridView;
class TSystemProdukcyjny;

class TForm_testowy : public QWidget {
    Q_OBJECT
public:
    TForm_testowy(TProgramProdukcji& program, TSystemProdukcyjny& system, QWidget* parent = nullptr);
    ~TForm_testowy() override;

private:
    QVBoxLayout* DodajStrone(const char* nazwa, const QString& tytul);
    TStringGridView* DodajSiatke(QBoxLayout* uklad, TStringGrid& siatka);
    QPushButton* DodajPrzycisk(QBoxLayout* uklad, const char* nazwa, const QString& napis);
    void StronaZlecen();
    void StronaRelacji();
    void StronaZasobow();
    void StronaHPolP();
    void StronaOceny();
    void StronaMacierzy();
    void StronaWykresu();
    void PokazProcesyWybranegoZlecenia();

    TProgramProdukcji& program_;
    TSystemProdukcyjny& system_;
    std::shared_ptr<TStanForm_testowy> stan_;
    TPowiazaniaKontrolek powiazania_;
    QTabWidget* PageControl1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    TChartWidget* Chart1 = nullptr;
};

// Creates the window on the central object's model with the main window as
// its parent unless one is open, and shows it; returns it (nullptr without
// a model). The window registry calls this.
TForm_testowy* UtworzForm_testowy(QWidget* glowne);
