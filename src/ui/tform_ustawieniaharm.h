// The scheduling settings window ("Ustawienia harmonogramowania"): which
// rules and searches a generation runs, the random search's parameters, how
// a resource is chosen among parallel ones with the weights of its
// indicator, and the scheduling options. Every control writes its setting
// of the central object the moment its state changes, also when the window
// sets it while showing; nothing is kept here and no file is written. The
// window opens its core state when it is created, closes it when it goes,
// and is freed on close.
#pragma once
#include <QStringList>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "ui/powiazaniakontrolek.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class TStanForm_UstawieniaHarm;
struct TPoleUstawieniaHarm;

class TForm_UstawieniaHarm : public QWidget {
    Q_OBJECT
public:
    explicit TForm_UstawieniaHarm(QWidget* parent = nullptr);
    ~TForm_UstawieniaHarm() override;

protected:
    // Every control from the settings.
    void showEvent(QShowEvent* event) override;

private:
    QWidget* PanelNarzedzi();
    QGroupBox* GrupaRegul();
    QGroupBox* GrupaLosowego();
    QGroupBox* GrupaWyboruWariantu();
    QGroupBox* GrupaOpcji();
    QCheckBox* DodajPole(const TPoleUstawieniaHarm& pole, QWidget* rodzic);
    // A radio group added to rodzic's layout whose item, when it is
    // checked, goes through zapis.
    QButtonGroup* GrupaPozycji(QWidget* rodzic, const char* nazwa, const char* napis, const QStringList& pozycje,
                               int poczatkowa, void (*zapis)(int32_t));
    void Wypelnij();
    // The iteration edit checked (when left, and before a run): text that
    // is no whole number becomes 0 and the planner is told; false then.
    bool SprawdzLiczbeIteracji();

    std::shared_ptr<TStanForm_UstawieniaHarm> stan_;
    TPowiazaniaKontrolek powiazania_;
    std::vector<std::pair<QCheckBox*, const TPoleUstawieniaHarm*>> pola_;
    QLineEdit* Edit_RandomLiczbaIteracji = nullptr;
    QButtonGroup* RadioGroup_wyborWariantu = nullptr;
    QButtonGroup* RadioGroup_PriorytetKontynuacjiNaZasobie = nullptr;
    QButtonGroup* RadioGroup_MetdaWyboruProcesowRownoleglych = nullptr;
};

// Creates the window with the main window as its parent; the registry calls
// it.
QWidget* UtworzForm_UstawieniaHarm(QWidget* glowne);
