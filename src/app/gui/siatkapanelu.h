// The owner-drawn grids of the main window's navigation panel (the details
// grid and the disturbance grid) and the drop-down list laid over the cell
// being edited. Each cell is painted in the look the core gives it, its
// text 4 pixels in from the sides and 2 from top and bottom; a text taller
// than its row grows the row to the text's height + 4. A cell the planner
// selects (mouse or keys) is reported, so the core can fill the list.
#pragma once
#include <functional>
#include <memory>

#include "platform/wygladkomorki.h"
#include "platform/gui/tstringgridview.h"

class QComboBox;
class TStanListy;

class TSiatkaPanelu : public TStringGridView {
    Q_OBJECT
public:
    using TWyglad = std::function<TWygladKomorki(int32_t col, int32_t row)>;

    // A grid of the main window's state, which lives as long as the
    // program. Nothing is painted while rysuj answers false.
    TSiatkaPanelu(TStringGrid& grid, TWyglad wyglad, std::function<bool()> rysuj, QWidget* parent = nullptr);

    // A cell selected by the planner: (col, row).
    std::function<void(int32_t col, int32_t row)> OnSelectCell;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    TSiatkaPanelu(std::shared_ptr<TStringGrid> grid, TWyglad wyglad, std::function<bool()> rysuj, QWidget* parent);
    // The view holds its grid weakly; this keeps the handle it holds.
    std::shared_ptr<TStringGrid> grid_;
    bool planista_ = false;
};

// The list follows its core state: the items and selection; hidden unless
// widoczna; with polozNad, laid over that grid's current cell (its width
// the cell's, its own height kept), shown in front, focused and dropped
// down.
void PokazListe(QComboBox& lista, const TStanListy& stan, bool widoczna, const TSiatkaPanelu* polozNad);
// Binds the grid to the window's list of that name (found when first
// needed): a cell the planner selects goes to wybierz, which answers
// whether the list is to be laid over it; the planner's choice of an item,
// or Esc, which chooses nothing (the core index -1), goes to wybor. After
// each the list follows stan and widoczna, and the grid is repainted.
void PodlaczListe(TSiatkaPanelu& siatka, const char* nazwa, TStanListy& stan, const bool& widoczna,
                  std::function<bool(int32_t col, int32_t row)> wybierz, std::function<void()> wybor);
