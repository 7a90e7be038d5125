// The programme window ("Procesy i zlecenia"): the orders, processes,
// process structure and operations pages over the grids of its core state.
// The window owns no model data: the programme's grid views fill and read
// its grids, and applying an edit applies the element selected in the main
// window's navigation tree. It opens its core state when created, closes it
// when it goes, and is freed on close.
#pragma once
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ui/powiazaniakontrolek.h"
#include "ui/pozycjamenuokna.h"

class QAction;
class QMenu;
class QTabWidget;
class TPopupMenu_k1;
class TProgramProdukcji;
class TStanForm_k1;
class TStringGrid;
class TStringGridView;
class TStronaZlecen;

// How a grid of this window takes part in the navigation: what a key does
// and whether leaving it applies.
enum class TRodzajSiatki_k1 {
    // Any key marks the element changed, Enter or Ctrl+S applies it.
    Danych,
    // As Danych; leaving the grid applies, a typed cell marks changed.
    Macierz,
    // As Macierz, without marking on a typed cell.
    Opuszczana,
    // Keys are the page's own business.
    Wlasna,
};

class TForm_k1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm_k1(TProgramProdukcji& program, QWidget* parent = nullptr);
    ~TForm_k1() override;

    TStanForm_k1& Stan() const { return *stan_; }
    TProgramProdukcji& Program() const { return program_; }

    // Every grid from the model: orders, processes and the operations of
    // the list box's process.
    void Wypelnij();

    // The grid whose context menu was asked for last: the navigation's
    // BSG while the navigation lives.
    TStringGrid* BSG() const;
    void UstawBSG(TStringGrid* sg);
    // Applies the element selected in the navigation tree, as Enter does.
    static void ZastosujWybranyElement();

    // The view of one of the state's grids.
    TStringGridView* Widok(const TStringGrid& sg) const;
    QMenu* PopupMenu1() const;
    // The context menu asked for over zrodlo (a grid, list or page).
    void PokazPopupMenu1(QWidget* zrodlo, QPoint globalnie);

    // On the structure grid and the five operation matrices, a fixed cell
    // at p (viewport coordinates) opens the naming menu; true then.
    bool PokazMenuNaglowkaSG(TStringGridView* widok, QPoint p);
    // The naming menu; nullptr until first used.
    QMenu* MenuNaglowkaSG() const { return FMenuNaglowkaSG; }
    void MenuNaglowkaSGClick(int32_t tag);
    void OdswiezOpisyMacierzyOperacji();
    void OdswiezOpisyStrukturyProcesow();

    // The grid's part in the shared protocol, the window's context menu on
    // it, and the layout of the page it stands on.
    TStringGridView* DodajSiatke(QWidget* strona, TStringGrid& sg, TRodzajSiatki_k1 rodzaj);
    TPowiazaniaKontrolek& Powiazania() { return powiazania_; }

    // Where the mouse went down last in the orders grid.
    int32_t xMD = 0;
    int32_t yMD = 0;
    // The direction of the next sort of the orders grid (A to Z first).
    bool AdoZ = true;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QWidget* DodajStrone(QTabWidget* zakladki, const char* nazwa, const char* tytul);
    void UtworzStroneProcesow();
    void UtworzStroneStruktury();
    void UtworzStroneOperacji();
    void UtworzStronyOperacji(QTabWidget* PageControl2);
    void MyszWSiatce(TStringGridView* widok);
    void OpuszczenieSiatki(QWidget* stary, QWidget* nowy);
    void PodlaczPanelNawigacji();
    void OdlaczPanelNawigacji();
    bool JestMacierza(const TStringGrid& sg) const;

    std::shared_ptr<TStanForm_k1> stan_;
    TProgramProdukcji& program_;
    TPowiazaniaKontrolek powiazania_;
    QTabWidget* PageControl1 = nullptr;
    std::vector<TStringGridView*> widoki_;
    // Leaving these applies the selected element.
    std::vector<TStringGridView*> opuszczane_;
    std::unique_ptr<TPopupMenu_k1> popup_;
    QMenu* FMenuNaglowkaSG = nullptr;
    TStringGrid* bsg_ = nullptr;
    QPointer<QWidget> panelNawigacji_;
    std::optional<TPozycjaMenuOkna> pozycjaMenu_;
    TStronaZlecen* stronaZlecen_ = nullptr;
};

// Creates the programme window for the registry; nullptr without a
// programme.
QWidget* UtworzForm_k1(QWidget* glowne);
