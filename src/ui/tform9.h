// The progress window ("Obliczenia"): the core fills its state while a
// generation or a long save runs, and this window shows it in one of four
// layouts: the bare progress bar (borderless, its white see-through), the
// generation's statistics with the ratings and convergence charts, the
// operation-parameters panel, or an empty frame while data are generated.
// Its own work is small: Stop, Esc and the hint of a ratings bar. It is
// created once by the window registry; closing only hides it.
#pragma once
#include <QWidget>
#include <memory>

#include "platform/tchart.h"
#include "ui/powiazaniakontrolek.h"

class QBarSet;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineSeries;
class QProgressBar;
class QTableWidget;
class QValueAxis;
class TChartWidget;
class TStanForm9;
class TStanPozycji;
class TStanTekstu;

class TForm9 : public QWidget {
    Q_OBJECT
public:
    explicit TForm9(QWidget* parent = nullptr);
    ~TForm9() override;

    // The layout the core chose: border, caption, visible panels, height;
    // then the window is shown.
    void PokazUklad();

    // Stop (Button1 and Button4): the computation stopped; unless another
    // algorithm follows, the progress display ends and the window hides.
    void Button1Click();
    // Esc: only the flag; the window and the timer are left to the run.
    void FormKeyDown(int key);
    // The hint of the ratings bar at index.
    void Chart_wynikiClickSeries(int index);

    // The ratings chart's model.
    TChart& Wyniki() { return wyniki_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* UtworzPanel3();
    QWidget* UtworzPanel1();
    QWidget* UtworzPanel2();
    QWidget* UtworzPanelProgressBar();
    QWidget* UtworzLegende(QWidget* rodzic);
    void UtworzWykresZbieznosci(QWidget* rodzic);
    QLabel* Etykieta(TStanTekstu& tekst, const char* nazwa, QWidget* rodzic);
    QProgressBar* Pasek(TStanPozycji& pozycja, const char* nazwa, QWidget* rodzic);
    void Rozmiesc();
    void PokazWyniki();
    void PokazSlupkiZbieznosci();
    void PokazLinieZbieznosci();
    // In the borderless layout white parts of the window let through what
    // lies below: the mask leaves them out.
    void UstawPrzezroczystosc();
    void CheckBox1Click();
    void SG_HPoleParametersSelectCell(int kolumna, int wiersz);
    void ComboBox1Wybor(bool klikniecie);

    std::shared_ptr<TStanForm9> stan_;
    TChart wyniki_;
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* Panel3 = nullptr;
    QWidget* PanelProgressBar = nullptr;
    TChartWidget* Chart_wyniki = nullptr;
    QBarSet* slupkiZbieznosci_ = nullptr;
    QLineSeries* Series3 = nullptr;
    QLineSeries* Series4 = nullptr;
    QValueAxis* osX_ = nullptr;
    QValueAxis* osXSlupkow_ = nullptr;
    QValueAxis* osY_ = nullptr;
    QValueAxis* osYSlupkow_ = nullptr;
    QTableWidget* SG_HPoleParameters = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    // Declared last: the bindings go before the state they bind.
    TPowiazaniaKontrolek powiazania_;
};

// Creates the progress window; the registry calls it once.
QWidget* UtworzForm9(QWidget* glowne);

// The core shows and hides the progress window through the window hooks,
// and ends a run by hiding it and repainting the schedule chart; these fill
// those hooks and give them back.
void ZainstalujOknoPostepu();
void UsunOknoPostepu();
