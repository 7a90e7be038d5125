#include "platform/gui/malowaniekomorek.h"

#include <QHeaderView>
#include <QPainter>

#include "platform/gui/chartpainter.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"

TMalowanieKomorek* TMalowanieKomorek::Zainstaluj(TStringGridView& view, TRegula regula, TOpcjeMalowania opcje)
{
    auto* malowanie = new TMalowanieKomorek(view, std::move(regula), std::move(opcje));
    view.setItemDelegate(malowanie);
    view.verticalHeader()->setMinimumSectionSize(1);
    connect(view.GridModel(), &TStringGridModel::GridLayoutChanged, malowanie,
            [malowanie] { malowanie->PokazWysokosci(); });
    malowanie->PokazWysokosci();
    return malowanie;
}

TMalowanieKomorek::TMalowanieKomorek(TStringGridView& view, TRegula regula, TOpcjeMalowania opcje)
    : QStyledItemDelegate(&view), view_(view), regula_(std::move(regula)), opcje_(std::move(opcje))
{
}

TWygladKomorki TMalowanieKomorek::Wyglad(int32_t col, int32_t row) const
{
    const auto g = view_.GridModel()->Grid();
    const bool stala = g && (col < g->FixedCols() || row < g->FixedRows());
    if (stala && opcje_.KolorStalych)
        return WygladKomorki(*opcje_.KolorStalych, true);
    return regula_ ? regula_(col, row) : TloKomorki(clWhite);
}

void TMalowanieKomorek::paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& komorka) const
{
    if (opcje_.Rysuj && !opcje_.Rysuj())
        return;
    // An exception must not leave a paint: the painter would stay active on
    // the viewport, and the next paint of the window would fail. A rule that
    // cannot tell a cell's look (a row the model no longer has) leaves the
    // cell empty.
    TWygladKomorki w;
    try {
        w = Wyglad(komorka.column(), komorka.row());
    } catch (...) {
        p->fillRect(opcje.rect, ToQColor(clWindow));
        return;
    }
    p->save();
    p->fillRect(opcje.rect, ToQColor(w.Tlo));
    QFont czcionka = opcje.font;
    czcionka.setBold(w.Pogrubiona);
    // Solid glyphs: the text is exactly the colour chosen for it.
    czcionka.setStyleStrategy(QFont::NoAntialias);
    p->setFont(czcionka);
    p->setPen(ToQColor(w.Tekst));
    const int flagi = Qt::AlignLeft | Qt::AlignTop | (opcje_.Mnemonik ? Qt::TextShowMnemonic : 0);
    QRect zajete;
    p->drawText(opcje.rect.adjusted(4, 2, -4, -2), flagi, komorka.data().toString(), &zajete);
    p->restore();
    if (zajete.height() > opcje.rect.height() - 2)
        DopasujWiersz(komorka.row(), zajete.height());
}

void TMalowanieKomorek::DopasujWiersz(int row, int wysokoscTekstu) const
{
    if (const auto g = view_.GridModel()->Grid())
        g->SetRowHeights(row, wysokoscTekstu + 4);
    view_.setRowHeight(row, wysokoscTekstu + 4);
}

void TMalowanieKomorek::PokazWysokosci() const
{
    const auto g = view_.GridModel()->Grid();
    if (!g)
        return;
    view_.verticalHeader()->setDefaultSectionSize(g->DefaultRowHeight());
    for (int32_t r = 0; r < g->RowCount(); ++r)
        view_.setRowHeight(r, g->RowHeights(r));
}
