// The navigation object behind the main window's tree: one navigation
// element per node (the window, tab sheets and grid that hold a kind of
// data), the tree's nodes with their images and selection, and the data
// checks that apply a group of grids to the model. It lives while the
// package interface is built (O_S.GUI). The tree widget shows this state;
// the windows are reached through hooks the windowed program fills, so a
// window that is not there opens nothing.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TStringGrid;

class ELEMENT_I {
public:
    ELEMENT_I(const QString& N, const QString& S, uint16_t Poziom, const QString& SGNazwa,
              const QString& TabSheetANazwa, const QString& TabSheetBNazwa, uint16_t Fk, uint16_t NumerFormy,
              uint16_t TnI);

    QString Nazwa;
    QString Symbol;
    QString SGName;
    QString TabSheetAName;
    // "nil" when the element has no page of the inner page control.
    QString TabSheetBName;
    bool ZaktualizowaneDane = false;
    uint16_t TreeNodeIndex = 0;
    uint16_t NrFunkcjiKontrolnej = 0;
    uint16_t FormNr = 0;
    uint16_t PoziomWDrzewie = 0;
};

// A stored name that names no component.
bool NazwaPusta(const QString& nazwa);

// One node of the tree: its caption, parent (−1 for a root), image and
// whether it is expanded.
struct TWezelNawigacji {
    QString Caption;
    int32_t Rodzic = -1;
    int32_t ImageIndex = -1;
    bool Expanded = false;
};

// Node images.
constexpr int32_t kObrazekZmienione = 0;
constexpr int32_t kObrazekZastosowane = 1;
constexpr int32_t kObrazekBezStanu = 2;
// The last node with a data state.
constexpr uint16_t kOstatniWezelDanych = 16;

// The window side of the navigation, filled by the windowed program while
// its tree exists; empty headless (nothing opens, nothing matches).
struct THakiNawigacji {
    // Opens the element's window on its pages and fits its grid.
    std::function<void(const ELEMENT_I&)> PokazElement;
    // Whether the element stands for the active window and its pages.
    std::function<bool(const ELEMENT_I&)> PasujeDoAktywnegoOkna;
    // The nodes, their images or the selection changed.
    std::function<void()> OnZmiana;
};
THakiNawigacji& HakiNawigacji();

class INTERFEJS {
public:
    // The 30 elements, in node order.
    INTERFEJS();
    ~INTERFEJS();
    INTERFEJS(const INTERFEJS&) = delete;
    INTERFEJS& operator=(const INTERFEJS&) = delete;

    std::vector<std::unique_ptr<ELEMENT_I>> Drzewo;
    // The grid whose context menu a data window opened last; not owned.
    TStringGrid* BSG = nullptr;

    // The tree: roots 0, 17, 23 and 29, the groups expanded, image 2 from
    // node 16 on. The navigation panel is shown.
    void RPX_DrzewoCreate();
    void RPX_PanelNawigacjiHide();
    // Opens the element of node k; nothing while the tree has at most one
    // node or k is no node.
    void RPX_PokazOdpowiedniTabSheet(int32_t k);
    // Selects the node of the active window and page and returns it; −1
    // (the selection kept) when only element 0 or 1 matches, or none.
    int32_t RPX_PokazOdpowiedniTreeNode();
    // The element of the selected node; nullptr when none is selected.
    ELEMENT_I* BiezacyElement() const;
    // Node i gets image 1 when Ok, else 0; nodes above 16 always 2.
    void TwImageIndeksy(uint16_t i, bool Ok);
    // A group shows image 1 only when every child with a data state does;
    // nodes without a data state keep image 2.
    void UaktualnienieTNObrazkowWDrzewie();
    // Applies the grids of one group to the model and shows them again.
    // False when nothing was applied: a loop in the process structures
    // keeps the processes out (checks 3 and 6).
    bool KontrolaDanych(uint16_t NrFunkcji);
    // Every data node applied: with tak the checks run in their order and
    // each node shows the result of its own check; without, all valid.
    void KontrolaWszystkichDanych(bool tak);
    // Enter or Ctrl+S in a data grid: the current element's check runs and
    // its node shows the result.
    void RPX_AktualizacjaDanychZeSG();
    // Any other key: the current element's data changed, not applied.
    void DezaktualizacjaBiezacegoElementu();
    // A data node shows data changed and not applied.
    bool SaNiezastosowaneDane() const;

    // The tree's nodes, by absolute index.
    const std::vector<TWezelNawigacji>& Wezly() const { return wezly_; }
    int32_t Zaznaczony() const { return zaznaczony_; }
    // Selects node k and runs the tree's change (no change when it is
    // selected already).
    void Zaznacz(int32_t k);
    // The tree's change for node k: its element opened and the status
    // panel naming it.
    void TreeView1Change(int32_t k);

private:
    void Zmiana() const;
    void UstawObrazek(uint16_t i, int32_t obrazek);
    int32_t ObrazekPochodny(int32_t rodzic) const;

    std::vector<TWezelNawigacji> wezly_;
    int32_t zaznaczony_ = -1;
    bool otwieranie_ = false;
};

// The shared key handler of the data grids: Enter (13), or Ctrl+S (83)
// without Alt, applies the data of the current element, any other key marks
// them changed; the grid's columns are then fitted.
void AktualizacjaDanychZeSG(TStringGrid& Sender, uint16_t Key, bool ctrl, bool alt);

// The check of all data after a model is read, and a change in a data
// grid, reach the navigation object of the central object when there is
// one.
void PodlaczHakiDanychNawigacji();
