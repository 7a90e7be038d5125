/*
 * Mirrors the navigation object's node list in a tree widget and sends the user's choices back to
 * it. The constructor points the navigation hooks at this tree, so a change there runs Odswiez,
 * which rebuilds the items when the node count differs and then copies text, image, expansion and
 * selection. Each item carries its node's index, and TreeView1Change and Klikniecie hand that
 * index to O_S->GUI. The odswiezanie_ flag keeps selection changes made by a refresh from being
 * reported as the user's.
 */
#include "app/gui/drzewonawigacji.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>
#include <array>

#include "app/gui/oknanawigacji.h"
#include "app/interfejs.h"
#include "app/obslugaT.h"

namespace {

constexpr int kRozmiarObrazka = 16;
constexpr int kRolaIndeksu = Qt::UserRole;

const INTERFEJS* Nawigacja()
{
    return O_S ? O_S->GUI : nullptr;
}

QIcon Obrazek(int32_t i)
{
    if (i < 0 || i > kObrazekBezStanu)
        return {};
    static std::array<QIcon, 3> obrazki;
    QIcon& obrazek = obrazki[static_cast<size_t>(i)];
    if (obrazek.isNull()) {
        QPixmap p(kRozmiarObrazka, kRozmiarObrazka);
        p.fill(TDrzewoNawigacji::KolorObrazka(i));
        // The selected node shows its image unchanged.
        obrazek = QIcon(p);
        obrazek.addPixmap(p, QIcon::Selected);
    }
    return obrazek;
}

// The tree the navigation hooks point at.
TDrzewoNawigacji* Biezace = nullptr;

int32_t Indeks(const QTreeWidgetItem* wezel)
{
    return wezel ? wezel->data(0, kRolaIndeksu).toInt() : -1;
}

} // namespace

TDrzewoNawigacji::TDrzewoNawigacji(QWidget* parent)
    : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("TreeView1"));
    setHeaderHidden(true);
    setIndentation(19);
    setIconSize(QSize(kRozmiarObrazka, kRozmiarObrazka));
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* wezel) { TreeView1Change(wezel); });
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* wezel) { Klikniecie(wezel); });
    Biezace = this;
    THakiNawigacji& haki = HakiNawigacji();
    haki.OnZmiana = [this] { Odswiez(); };
    haki.PokazElement = PokazElement;
    haki.PasujeDoAktywnegoOkna = PasujeDoAktywnegoOkna;
    Odswiez();
}

TDrzewoNawigacji::~TDrzewoNawigacji()
{
    // A tree made later has taken over the hooks; destroying this one must not cut them off.
    if (Biezace != this)
        return;
    Biezace = nullptr;
    HakiNawigacji() = {};
}

QColor TDrzewoNawigacji::KolorObrazka(int32_t i)
{
    switch (i) {
    case kObrazekZmienione:
        return {0xE0, 0x30, 0x30};
    case kObrazekZastosowane:
        return {0x30, 0xA0, 0x40};
    default:
        return {0x80, 0x80, 0xC0};
    }
}

QTreeWidgetItem* TDrzewoNawigacji::Wezel(int32_t k) const
{
    return k >= 0 && k < static_cast<int32_t>(wezly_.size()) ? wezly_[static_cast<size_t>(k)] : nullptr;
}

void TDrzewoNawigacji::Przebuduj()
{
    // clear() deletes the items wezly_ points at, so both are emptied together.
    clear();
    wezly_.clear();
    const INTERFEJS* nawigacja = Nawigacja();
    if (!nawigacja)
        return;
    for (const TWezelNawigacji& w : nawigacja->Wezly()) {
        // Only items already made can be found, so a parent has to come before its children in
        // Wezly(). The third node with Rodzic 0 hangs under the first; with Rodzic -1 or 5 it
        // becomes a top-level node.
        QTreeWidgetItem* rodzic = Wezel(w.Rodzic);
        auto* wezel = rodzic ? new QTreeWidgetItem(rodzic) : new QTreeWidgetItem(this);
        wezel->setData(0, kRolaIndeksu, static_cast<int>(wezly_.size()));
        wezly_.push_back(wezel);
    }
}

void TDrzewoNawigacji::Odswiez()
{
    odswiezanie_ = true;
    const INTERFEJS* nawigacja = Nawigacja();
    const size_t liczba = nawigacja ? nawigacja->Wezly().size() : 0;
    if (liczba != wezly_.size())
        Przebuduj();
    for (size_t k = 0; k < liczba; ++k) {
        const TWezelNawigacji& w = nawigacja->Wezly()[k];
        QTreeWidgetItem* wezel = wezly_[k];
        wezel->setText(0, w.Caption);
        wezel->setIcon(0, Obrazek(w.ImageIndex));
        wezel->setExpanded(w.Expanded);
    }
    // A selection of -1, or no navigation object, gives nullptr and so leaves no current item.
    setCurrentItem(Wezel(nawigacja ? nawigacja->Zaznaczony() : -1));
    odswiezanie_ = false;
}

void TDrzewoNawigacji::TreeView1Change(QTreeWidgetItem* wezel)
{
    if (!odswiezanie_ && wezel && O_S && O_S->GUI)
        O_S->GUI->Zaznacz(Indeks(wezel));
}

// A click on the node already selected opens it again; a click that
// changes the selection has opened it through the change.
void TDrzewoNawigacji::Klikniecie(QTreeWidgetItem* wezel)
{
    const bool bylZaznaczony = wezel && wezel == przedKliknieciem_;
    przedKliknieciem_ = nullptr;
    if (bylZaznaczony && O_S && O_S->GUI)
        O_S->GUI->TreeView1Change(Indeks(wezel));
}

void TDrzewoNawigacji::mousePressEvent(QMouseEvent* event)
{
    // Taken before the base handler, which may move the current item to the clicked node; read
    // afterwards, a click that changes the selection would look like one on the selected node.
    przedKliknieciem_ = currentItem();
    QTreeWidget::mousePressEvent(event);
}
