// The core side of the simple controls that model operations write into: a
// text (a label's caption, an edit box), the items of a list box or combo
// box, and the lines of a memo. A window shows them and follows their
// changes through the change hook; headless code and tests read them
// directly.
#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/tcolor.h"

class TBazowa;

class TStanKontrolki {
public:
    // Called after every change; an empty hook is fine.
    void SetOnChange(std::function<void()> hook) { onChange_ = std::move(hook); }

protected:
    void Changed() const
    {
        if (onChange_)
            onChange_();
    }

private:
    std::function<void()> onChange_;
};

class TStanTekstu : public TStanKontrolki {
public:
    const QString& Text() const { return text_; }
    void SetText(const QString& text);

private:
    QString text_;
};

// A check box's mark.
class TStanPolaWyboru : public TStanKontrolki {
public:
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

private:
    bool checked_ = false;
};

// A position: a progress bar's or a gauge's.
class TStanPozycji : public TStanKontrolki {
public:
    int32_t Position() const { return position_; }
    void SetPosition(int32_t position);

private:
    int32_t position_ = 0;
};

// Items with an optional model object each, and the selected index (-1 for
// none).
class TStanListy : public TStanKontrolki {
public:
    const QStringList& Items() const { return items_; }
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    // Not owned; compare through LiveAs before use.
    TBazowa* Objects(int32_t index) const;
    void Clear();
    // Returns the new item's index.
    int32_t Add(const QString& text, TBazowa* object = nullptr);
    // Before the item at index (clamped to the list); the selection stays
    // on its item.
    void Insert(int32_t index, const QString& text, TBazowa* object = nullptr);
    // Nothing for an index outside the items; the selection stays on its
    // item, or is lost with it.
    void Delete(int32_t index);

    int32_t ItemIndex() const { return itemIndex_; }
    // An index outside the items selects nothing (-1).
    void SetItemIndex(int32_t index);

    // The control's width in pixels where model code sizes it; -1 leaves
    // the window's own width.
    int32_t Width() const { return width_; }
    void SetWidth(int32_t width);

private:
    QStringList items_;
    std::vector<TBazowa*> objects_;
    int32_t itemIndex_ = -1;
    int32_t width_ = -1;
};

// Lines appended at the end; between BeginUpdate and EndUpdate the window
// is told once, at the last EndUpdate.
class TStanMemo : public TStanKontrolki {
public:
    const QStringList& Lines() const { return lines_; }
    void Append(const QString& line);
    void Clear();
    void BeginUpdate() { ++updating_; }
    void EndUpdate();
    // Counts the clears, so a view that shows the lines can tell "more
    // lines" from "cleared and filled again" and append only what is new.
    int32_t Clears() const { return clears_; }

private:
    void Notify();

    QStringList lines_;
    int32_t clears_ = 0;
    int32_t updating_ = 0;
    bool pending_ = false;
};

// Status-bar panel texts.
class TStanPaskaStanu : public TStanKontrolki {
public:
    explicit TStanPaskaStanu(int32_t panels) : panels_(static_cast<std::size_t>(panels)) {}
    int32_t Count() const { return static_cast<int32_t>(panels_.size()); }
    QString Panels(int32_t index) const;
    // Indexes outside the panels are ignored.
    void SetPanels(int32_t index, const QString& text);

private:
    std::vector<QString> panels_;
};

// A scroll bar: its range, position, steps and whether it shows.
struct TUstawieniaPaska {
    int32_t Min = 0;
    int32_t Max = 100;
    int32_t Position = 0;
    int32_t PageSize = 0;
    int32_t SmallChange = 1;
    int32_t LargeChange = 1;
    bool Visible = true;

    bool operator==(const TUstawieniaPaska&) const = default;
};

class TStanPaskaPrzewijania : public TStanKontrolki {
public:
    const TUstawieniaPaska& Value() const { return value_; }
    // The window is told when something changed.
    void Set(const TUstawieniaPaska& value);

private:
    TUstawieniaPaska value_;
};

// A chart series: its points in the order added, each with its colour.
struct TPunktSerii {
    double x = 0;
    double y = 0;
    TColor kolor = 0;
};

class TStanSerii : public TStanKontrolki {
public:
    const std::vector<TPunktSerii>& Punkty() const { return punkty_; }
    void Clear();
    // All the points at once, the window told once.
    void Assign(std::vector<TPunktSerii> punkty);

private:
    std::vector<TPunktSerii> punkty_;
};

// Cells of the columns that a grid keeps out of view, beside the grid.
class TKomorkiPozaWidokiem {
public:
    QString Cells(int32_t col, int32_t row) const { return cells_.value(Klucz(col, row)); }
    void SetCells(int32_t col, int32_t row, const QString& text) { cells_.insert(Klucz(col, row), text); }
    void Clear() { cells_.clear(); }

private:
    static quint64 Klucz(int32_t col, int32_t row)
    {
        return (quint64(quint32(col)) << 32) | quint32(row);
    }

    QHash<quint64, QString> cells_;
};
