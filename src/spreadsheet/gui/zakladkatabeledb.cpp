/*
 * Keeps a page's widgets and a shared state record in step: most user actions run a function on
 * the record, after which Pokaz copies the window title and the list entries back to the widgets.
 * One object owned by the window holds the connections and a share of the record. Two of the combo
 * boxes serve as cell editors: a double click lays one over the current cell, and choosing an
 * entry or leaving the list hides it and hands its text to the record.
 */
#include "spreadsheet/gui/zakladkatabeledb.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include "app/stanform_db.h"
#include "app/stringgridroutines.h"
#include "exchange/tdane_wejsciowe.h"
#include "platform/gui/tstringgridview.h"
#include "platform/pump.h"
#include "spreadsheet/mapowaniebazy.h"

namespace {

class TZakladkaTabeleDB : public QObject {
public:
    TZakladkaTabeleDB(QWidget* okno, std::shared_ptr<TStanForm_db> stan)
        : QObject(okno), okno_(okno), stan_(std::move(stan))
    {
        Przycisk("Button2", [this] { OtworzPlikBazy(*stan_); });
        Przycisk("BitBtn_CzytKonfADO", [this] { CzytajPlikKonf(*stan_); });
        Przycisk("BitBtn_ZapisKonfADO", [this] { ZapiszPlikKonf(*stan_); });
        Przycisk("Button1", [this] { PobierzDaneDB(*stan_); });
        // The grid views come before the lists, because ComboBox2 and ComboBox3 are moved onto the
        // viewports of the first two.
        StringGrid1 = Siatka(stan_->TabeleDB.StringGrid1);
        StringGrid2 = Siatka(stan_->TabeleDB.StringGrid2);
        DBGrid1 = Siatka(stan_->TabeleDB.DBGrid1);
        ComboBox1 = Lista("ComboBox1", nullptr);
        ComboBox2 = Lista("ComboBox2", StringGrid1->viewport());
        ComboBox3 = Lista("ComboBox3", StringGrid2->viewport());
        connect(ComboBox1, &QComboBox::activated, this, [this] {
            Polecenie([this] { PokazTabeleDB(*stan_, ComboBox1->currentText()); });
        });
        connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Wybor(); });
        connect(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Wybor(); });
        // The current index can also become invalid, for instance when the model is reset; then
        // there is no row to pass on.
        connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& biezacy) {
                    if (biezacy.isValid())
                        StringGrid1SelectCell(*stan_, biezacy.row());
                });
        connect(StringGrid1, &QAbstractItemView::doubleClicked, this, [this] { StringGrid1DblClick(); });
        connect(StringGrid2, &QAbstractItemView::doubleClicked, this, [this] { StringGrid2DblClick(); });
        // The function is stored in the record itself, so it holds only a weak pointer: a shared
        // one would make the record own itself and never be freed.
        stan_->RozlaczPolaczenie = [stan = std::weak_ptr<TStanForm_db>(stan_)] {
            if (const auto s = stan.lock())
                RozlaczBazeDB(*s);
        };
        DaneConfDoSG(1, stan_->TabeleDB.StringGrid1, stan_->TabeleDB.StringGrid2);
        Pokaz();
    }

protected:
    // Leaving a list laid over a cell hides it and takes its choice.
    bool eventFilter(QObject* obiekt, QEvent* e) override
    {
        // Opening its popup also takes the focus from a list. That is not leaving it, and without
        // this test the list would vanish as soon as NadKomorka opens it.
        if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
            // Hiding a list moves the focus as well; the visibility test keeps that second focus
            // loss from handing the choice over again.
            if (obiekt == ComboBox2 && ComboBox2->isVisible())
                ComboBox2Exit();
            else if (obiekt == ComboBox3 && ComboBox3->isVisible())
                ComboBox3Exit();
        }
        return QObject::eventFilter(obiekt, e);
    }

private:
    template <class F>
    void Przycisk(const char* nazwa, F polecenie)
    {
        auto* p = okno_->findChild<QPushButton*>(QString::fromLatin1(nazwa));
        p->setEnabled(true);
        connect(p, &QPushButton::clicked, this, [this, polecenie] { Polecenie(polecenie); });
    }
    // Pokaz follows even when RunIfIdle has refused the command, so the widgets always end up
    // showing the record.
    void Polecenie(const std::function<void()>& polecenie)
    {
        RunIfIdle(polecenie);
        Pokaz();
    }
    // The placeholder of the grid of that name gives its place to a view
    // of the state's grid.
    TStringGridView* Siatka(TStringGrid& siatka)
    {
        // The placeholder must carry the same object name as the grid's Name(), since that is the
        // only link between them.
        auto* widok = WidokZamiast(okno_->findChild<QTableWidget*>(siatka.Name()), stan_->UdzialSiatki(siatka));
        widok->setMinimumHeight(160);
        return widok;
    }
    // A list of that name; one laid over the cells of a grid (nad) moves
    // onto it and stays hidden until called.
    QComboBox* Lista(const char* nazwa, QWidget* nad)
    {
        auto* lista = okno_->findChild<QComboBox*>(QString::fromLatin1(nazwa));
        lista->setEnabled(true);
        if (nad) {
            // The list leaves its layout because from now on NadKomorka sets its position and size
            // by hand.
            lista->parentWidget()->layout()->removeWidget(lista);
            lista->setParent(nad);
            lista->hide();
            lista->installEventFilter(this);
        }
        return lista;
    }
    // Refills a list only when its entries differ, since Pokaz runs after every command and a
    // refill loses the choice. With a, b shown and b chosen, a new a, b changes nothing, while a,
    // b, c refills the list and leaves the index at -1.
    static void Pozycje(QComboBox* lista, const QStringList& pozycje)
    {
        QStringList biezace;
        for (int i = 0; i < lista->count(); ++i)
            biezace << lista->itemText(i);
        if (biezace == pozycje)
            return;
        // Clearing and adding entries moves the current index, and the blocker keeps those changes
        // from reaching any handler.
        const QSignalBlocker blokada(lista);
        lista->clear();
        lista->addItems(pozycje);
        lista->setCurrentIndex(-1);
    }
    // The caption and the lists as the state has them.
    void Pokaz()
    {
        const TTabeleDB& t = stan_->TabeleDB;
        if (!t.Caption.isEmpty())
            okno_->setWindowTitle(t.Caption);
        // The entries of ComboBox1 come from the input-data record, not from stan_; while there is
        // none, the list stays as it is.
        if (const TDane_Wejsciowe* dane = Dane_Wejsciowe())
            Pozycje(ComboBox1, dane->Kontrolki.ComboBox1);
        Pozycje(ComboBox2, t.ComboBox2);
        Pozycje(ComboBox3, t.ComboBox3);
    }
    // The list shown over the current cell of the grid, on the cell's text.
    static void NadKomorka(QComboBox* lista, TStringGridView* siatka, const QString& tekst)
    {
        // visualRect answers in viewport coordinates, and the list is a child of that viewport, so
        // the rectangle needs no conversion.
        const QRect komorka = siatka->visualRect(siatka->currentIndex());
        lista->setGeometry(komorka.x(), komorka.y(), komorka.width(), lista->sizeHint().height());
        // A text that is not among the entries gives -1, which shows the list with no choice.
        // Setting the index from code does not emit activated, so the choice handlers stay quiet.
        lista->setCurrentIndex(lista->findText(tekst));
        lista->show();
        lista->raise();
        lista->setFocus();
        lista->showPopup();
    }
    void StringGrid1DblClick()
    {
        TStringGrid& sg = stan_->TabeleDB.StringGrid1;
        // The :: is needed to reach the free function, as the method of the same name hides it
        // here.
        if (!::StringGrid1DblClick(*stan_))
            return;
        // Fitted first, so the list lies over the cell where it ends up.
        AutoFitStringGridColumns(sg);
        NadKomorka(ComboBox2, StringGrid1, sg.Cells(sg.Col(), sg.Row()));
    }
    void StringGrid2DblClick()
    {
        TStringGrid& sg = stan_->TabeleDB.StringGrid2;
        bool pokaz = false;
        // When RunIfIdle refuses, pokaz stays false and no list opens. Pokaz comes before the list
        // is shown, so that findText searches the fresh entries.
        RunIfIdle([this, &pokaz] { pokaz = ::StringGrid2DblClick(*stan_); });
        Pokaz();
        if (!pokaz)
            return;
        AutoFitStringGridColumns(sg);
        NadKomorka(ComboBox3, StringGrid2, sg.Cells(sg.Col(), sg.Row()));
    }
    void ComboBox2Wybor()
    {
        // The change is applied before the list is closed. If it alters the list's entries, Pokaz
        // refills them and ComboBox2Exit then passes an empty text.
        Polecenie([this] { ComboBox2Change(*stan_, ComboBox2->currentText()); });
        ComboBox2Exit();
    }
    void ComboBox3Wybor()
    {
        AutoFitDBGridColumns(stan_->TabeleDB.DBGrid1);
        ComboBox3Exit();
    }
    void ComboBox2Exit()
    {
        ComboBox2->hide();
        ::ComboBox2Exit(*stan_, ComboBox2->currentIndex() >= 0 ? ComboBox2->currentText() : QString());
    }
    void ComboBox3Exit()
    {
        ComboBox3->hide();
        ::ComboBox3Exit(*stan_, ComboBox3->currentIndex() >= 0 ? ComboBox3->currentText() : QString());
    }

    QWidget* okno_;
    std::shared_ptr<TStanForm_db> stan_;
    TStringGridView* StringGrid1 = nullptr;
    TStringGridView* StringGrid2 = nullptr;
    TStringGridView* DBGrid1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
};

} // namespace

void ZakladkaTabeleDB(QWidget* okno, const std::shared_ptr<TStanForm_db>& stan)
{
    // No pointer is kept: the object is a child of okno, which deletes it.
    new TZakladkaTabeleDB(okno, stan);
}
