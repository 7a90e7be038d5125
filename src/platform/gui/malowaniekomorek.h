// The one way the editors paint their string grids. Each grid brings its
// own rule for a data cell's look (background, and a text colour when the
// rule wants one other than the background's complement); fixed cells are
// black on the grid's fixed colour. The text sits 4 pixels in from the
// sides and 2 from top and bottom; a text taller than its row (line breaks
// start new lines) grows the row to the text's height + 4, in the grid too.
#pragma once
#include <QStyledItemDelegate>
#include <functional>
#include <optional>

#include "platform/wygladkomorki.h"

class TStringGridView;

struct TOpcjeMalowania {
    // The fixed cells' colour; none: the rule paints fixed cells too.
    std::optional<TColor> KolorStalych = clBtnFace;
    // An ampersand underlines the next letter ("&&" draws one) instead of
    // being drawn as it is.
    bool Mnemonik = false;
    // Nothing is painted while this answers false.
    std::function<bool()> Rysuj;
};

class TMalowanieKomorek : public QStyledItemDelegate {
public:
    using TRegula = std::function<TWygladKomorki(int32_t col, int32_t row)>;

    // Paints the view's cells by the rule from now on; the view owns it.
    static TMalowanieKomorek* Zainstaluj(TStringGridView& view, TRegula regula, TOpcjeMalowania opcje = {});

    // A data cell's look when the grid's rule names only its background.
    static TWygladKomorki TloKomorki(TColor tlo) { return WygladKomorki(tlo, false); }

    void paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& komorka) const override;

private:
    TMalowanieKomorek(TStringGridView& view, TRegula regula, TOpcjeMalowania opcje);
    TWygladKomorki Wyglad(int32_t col, int32_t row) const;
    void DopasujWiersz(int row, int wysokoscTekstu) const;
    void PokazWysokosci() const;

    TStringGridView& view_;
    TRegula regula_;
    TOpcjeMalowania opcje_;
};
