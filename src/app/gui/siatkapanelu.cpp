/*
 * Shows grids whose cell selections by mouse or key are told apart from those made by code, and
 * ties a drop-down list to such a grid. A selection goes to a callback that updates the core state
 * and says whether to lay the list over the cell; the list is then refilled from that state. A
 * choice in the list, or Esc, takes the reverse path: state first, then callback, then redisplay.
 */
#include "app/gui/siatkapanelu.h"

#include <QComboBox>
#include <QKeyEvent>

#include "app/stanykontrolek.h"
#include "platform/gui/malowaniekomorek.h"
#include "platform/gui/tstringgridmodel.h"

namespace {

// Esc in the list or its drop-down chooses nothing.
class TEscListy : public QObject {
public:
    TEscListy(QComboBox& lista, TStanListy& stan, std::function<void()> wybor)
        : QObject(&lista), lista_(lista), stan_(stan), wybor_(std::move(wybor))
    {
    }

protected:
    // The type is tested before the cast, since only key events may be read as QKeyEvent.
    // Returning true swallows Esc, so the combo box does not handle it as well.
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() != QEvent::KeyPress
            || static_cast<QKeyEvent*>(zdarzenie)->key() != Qt::Key_Escape)
            return QObject::eventFilter(obiekt, zdarzenie);
        lista_.hidePopup();
        stan_.SetItemIndex(-1);
        wybor_();
        return true;
    }

private:
    QComboBox& lista_;
    TStanListy& stan_;
    std::function<void()> wybor_;
};

} // namespace

namespace {
// The deleter does nothing, so this handle never frees the grid; the caller's grid must outlive
// the view.
std::shared_ptr<TStringGrid> Uchwyt(TStringGrid& grid)
{
    return {&grid, [](TStringGrid*) {}};
}
} // namespace

TSiatkaPanelu::TSiatkaPanelu(TStringGrid& grid, TWyglad wyglad, std::function<bool()> rysuj, QWidget* parent)
    : TSiatkaPanelu(Uchwyt(grid), std::move(wyglad), std::move(rysuj), parent)
{
}

TSiatkaPanelu::TSiatkaPanelu(std::shared_ptr<TStringGrid> grid, TWyglad wyglad, std::function<bool()> rysuj,
                             QWidget* parent)
    : TStringGridView(grid, parent), grid_(std::move(grid))
{
    // The core's look covers the fixed cells too.
    TMalowanieKomorek::Zainstaluj(*this, std::move(wyglad), {std::nullopt, false, std::move(rysuj)});
}

// The flag is up only while the base class handles the press. A current cell changed inside that
// call counts as the planner's; one changed by code at another time is not reported.
void TSiatkaPanelu::mousePressEvent(QMouseEvent* event)
{
    planista_ = true;
    TStringGridView::mousePressEvent(event);
    planista_ = false;
}

void TSiatkaPanelu::keyPressEvent(QKeyEvent* event)
{
    planista_ = true;
    TStringGridView::keyPressEvent(event);
    planista_ = false;
}

void TSiatkaPanelu::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    TStringGridView::currentChanged(current, previous);
    if (planista_ && current.isValid() && OnSelectCell)
        OnSelectCell(current.column(), current.row());
}

void PokazListe(QComboBox& lista, const TStanListy& stan, bool widoczna, const TSiatkaPanelu* polozNad)
{
    {
        // Signals are blocked only for the refill, so it is not heard as a change of selection.
        const QSignalBlocker cicho(lista);
        lista.clear();
        lista.addItems(stan.Items());
        lista.setCurrentIndex(stan.ItemIndex());
    }
    if (!widoczna) {
        lista.hidePopup();
        lista.hide();
        return;
    }
    // Without a grid to lie over, a visible list is only refilled; it is neither moved nor
    // focused.
    if (!polozNad)
        return;
    const QRect komorka = polozNad->visualRect(polozNad->currentIndex());
    const QWidget* rodzic = lista.parentWidget();
    // The cell's rectangle is in viewport coordinates and move takes the parent's, hence the way
    // through global ones.
    lista.move(rodzic->mapFromGlobal(polozNad->viewport()->mapToGlobal(komorka.topLeft())));
    lista.resize(komorka.width(), lista.height());
    lista.show();
    lista.raise();
    lista.setFocus();
    lista.showPopup();
}

// The grid, stan and widoczna are captured by reference and must outlive the binding. widoczna is
// read anew at each refresh, so it shows what the callbacks have just set.
void PodlaczListe(TSiatkaPanelu& siatka, const char* nazwa, TStanListy& stan, const bool& widoczna,
                  std::function<bool(int32_t col, int32_t row)> wybierz, std::function<void()> wybor)
{
    const QString nazwaListy = QString::fromLatin1(nazwa);
    const auto po = [&siatka, &stan, &widoczna](QComboBox& lista, bool poloz) {
        PokazListe(lista, stan, widoczna, poloz ? &siatka : nullptr);
        siatka.viewport()->update();
    };
    const auto lista = [&siatka, &stan, nazwaListy, po, wybor = std::move(wybor)]() -> QComboBox* {
        auto* l = siatka.window()->findChild<QComboBox*>(nazwaListy);
        if (!l || l->property("zorvWybor").toBool())
            return l;
        // The mark on the list keeps later look-ups from connecting it twice, which would run
        // wybor twice for one choice.
        l->setProperty("zorvWybor", true);
        const auto wybrano = [l, po, wybor] {
            wybor();
            po(*l, false);
        };
        auto* esc = new TEscListy(*l, stan, wybrano);
        l->installEventFilter(esc);
        // The open drop-down has its own view, which receives the keys, so it needs the filter
        // too.
        l->view()->installEventFilter(esc);
        QObject::connect(l, &QComboBox::activated, l, [&stan, wybrano](int indeks) {
            stan.SetItemIndex(indeks);
            wybrano();
        });
        return l;
    };
    siatka.OnSelectCell = [lista, po, wybierz = std::move(wybierz)](int32_t col, int32_t row) {
        // The callback runs even when the window has no such list; only the display step is
        // skipped.
        const bool poloz = wybierz(col, row);
        if (QComboBox* l = lista())
            po(*l, poloz);
    };
}
