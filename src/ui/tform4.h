// The evaluation window ("Ocena wielokryterialna"): the ratings of the
// current list of schedules, the experts, their criteria, the criteria
// groups of orders and the pairwise comparison of criteria. It opens its
// core state when created, closes it when it goes, and is freed on close.
// Every command runs in the core; the window shows the state again after.
#pragma once
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TStanForm4;
class TStanListy;
class TStringGrid;
class TStringGridView;

class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;

    // The controls from the core state.
    void Odswiez();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QWidget* DodajStrone(const char* nazwa, const char* tytul);
    TStringGridView* DodajSiatke(QWidget* strona, TStringGrid& siatka);
    QComboBox* DodajListe(QWidget* rodzic, const char* nazwa, TStanListy& lista, std::function<void()> zmiana);
    QPushButton* DodajPrzycisk(QWidget* rodzic, const char* nazwa, const char* napis, std::function<void()> klik);
    // Calls dzialanie with the grid's current cell whenever it moves.
    void PrzyWyborzeKomorki(TStringGridView* widok, std::function<void(int32_t col, int32_t row)> dzialanie);
    void UtworzStroneOcen();
    void UtworzStroneEkspertow();
    void UtworzStroneKryteriow();
    void UtworzStroneGrup();
    void UtworzStronePorownania();
    // Runs a core command, then shows the state.
    void Polecenie(const std::function<void()>& dzialanie);
    void OcenyMouseDown(QPoint pozycja);
    void OcenyDblClick();
    void OdczytajEkspertow();

    std::shared_ptr<TStanForm4> stan_;
    QTabWidget* PageControl2 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    TStringGrid* BSG = nullptr;
    TStringGridView* SG_OcenioneWariantyH = nullptr;
    TStringGridView* SG_Eksperci = nullptr;
    TStringGridView* SG_StopnieWaznosci = nullptr;
    QCheckBox* CheckBox_ZWagami = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QSpinBox* SpinEdit_MiejscPoPrzec = nullptr;
    QComboBox* ComboBox_StopnieWaznosci = nullptr;
    QPushButton* Button_DStopnieWaznosci = nullptr;
    QPushButton* Button_SetStopnieWaznosci = nullptr;
    // Each combo box with the state it shows.
    std::vector<std::pair<QComboBox*, TStanListy*>> listy_;
    bool odswiezanie_ = false;
};

// Creates the evaluation window; the main window's registry calls it.
// Nothing without a criteria base.
QWidget* UtworzForm4(QWidget* parent);
