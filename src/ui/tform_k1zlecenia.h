// The orders page of the programme window ("Zlecenia"): the orders grid
// with its in-cell lists, colour choice, header sorting and hints, the
// selected order's process instances below it, the buttons that add,
// copy, remove, move and recolour orders, and the submenus of the window's
// pop-up menu that change every order at once.
#pragma once
#include <QWidget>
#include <array>
#include <cstdint>

class QComboBox;
class QLineEdit;
class QMenu;
class TForm_k1;
class TProgramProdukcji;
class TStanForm_k1;
class TStringGridView;

// The five submenus for all orders, added to the pop-up menu.
std::array<QMenu*, 5> DodajPodmenuZlecen(QMenu& popup, TForm_k1& okno);

class TStronaZlecen : public QWidget {
    Q_OBJECT
public:
    TStronaZlecen(TForm_k1& okno, QWidget* rodzic);

    // The orders grid and the selected order's process instances again.
    void Wypelnij();

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QWidget* UtworzPasekPrzyciskow();
    QWidget* UtworzPanelPodprocesow();
    void UstawMalowanie();
    void Klikniecie();
    void PodwojneKlikniecie(QPoint p);
    void PokazListe(int32_t col, int32_t row);
    void WyborZListy(int indeks);
    void Sortuj(int32_t col);
    void WybierzKolor();
    void PrzesunZlecenie(bool wGore);
    // The order of the grid's current row; -1 without orders.
    int32_t BiezaceZlecenie() const;
    TStanForm_k1& Stan() const;
    TProgramProdukcji& Program() const;

    TForm_k1& okno_;
    TStringGridView* SG_ZleceniaP = nullptr;
    TStringGridView* SG_ZleceniaPodprocesy = nullptr;
    QComboBox* ComboBox_ProcesZlecenia = nullptr;
    QLineEdit* Edit_ZwielokrotnieniePakietuZlecen = nullptr;
    QWidget* panelPodprocesow_ = nullptr;
    // The cell the in-cell list stands over.
    int32_t colListy_ = 0;
    int32_t rowListy_ = 0;
};
