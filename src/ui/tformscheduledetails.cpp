/*
 * Builds a two-page window over a core state object: one page lists orders with their visibility
 * on the chart, the other the operations of the schedule. The constructor opens the state first,
 * because both page builders take its grids and tie its methods to the widgets' signals. From then
 * on clicks, keys and cell changes are passed on to the state. Text travels the other way, from
 * the state's label through a change hook, which the destructor empties before it closes the
 * state.
 */
#include "ui/tformscheduledetails.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/obslugaT.h"
#include "app/stanformscheduledetails.h"
#include "files/zapissiatkicsv.h"
#include "platform/dialogservice.h"
#include "platform/einouterror.h"
#include "platform/gui/chartpainter.h"
#include "platform/gui/tstringgridview.h"
#include "platform/resourcestrings.h"
#include "schedule/thistoriars.h"

namespace {

// The order grid's cells in the colours the core state gives them.
class TMalowanieZlecen : public QStyledItemDelegate {
public:
    TMalowanieZlecen(TStanFormScheduleDetails& stan, QObject* rodzic) : QStyledItemDelegate(rodzic), stan_(stan) {}

    // Without a history or a displayed schedule, and for the header row 0, the standard painting
    // is used, so KolorKomorki is asked only about data rows while a schedule is shown. Other
    // cells are drawn entirely here, so the base class's selection and focus marking does not
    // appear in them.
    void paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& komorka) const override
    {
        const THistoriaRS* historia = HistoriaRS();
        if (!historia || !historia->WyswietlanyHarmonogram || komorka.row() < 1) {
            QStyledItemDelegate::paint(p, opcje, komorka);
            return;
        }
        const TKolorKomorki k = stan_.KolorKomorki(komorka.column(), komorka.row());
        p->fillRect(opcje.rect, ToQColor(k.Tlo));
        p->setPen(ToQColor(k.Tekst));
        // Only the left and top edges move: a cell whose corner is at 100, 50 gets its text from
        // 104, 52. The background has to be filled before this, as it covers the whole cell.
        p->drawText(opcje.rect.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, komorka.data().toString());
    }

private:
    TStanFormScheduleDetails& stan_;
};

// The caption goes through ResStr, but the name is read as Latin-1, so it must not contain Polish
// letters. The parent owns the button and deletes it.
QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const char* napis)
{
    auto* p = new QPushButton(ResStr(napis), rodzic);
    p->setObjectName(QString::fromLatin1(nazwa));
    return p;
}

// A page: its buttons in a row at the top, the grid below.
struct TStrona {
    QWidget* Strona;
    QVBoxLayout* Uklad;
    QHBoxLayout* Gora;
};

// The button row joins the page's layout before the return, so whatever the caller adds to Uklad
// later lands below it. The pointers returned are not owned by the caller.
TStrona DodajStrone(QTabWidget* strony, const char* nazwa, const char* tytul)
{
    auto* strona = new QWidget(strony);
    strona->setObjectName(QString::fromLatin1(nazwa));
    strony->addTab(strona, ResStr(tytul));
    auto* uklad = new QVBoxLayout(strona);
    auto* gora = new QHBoxLayout;
    uklad->addLayout(gora);
    return {strona, uklad, gora};
}

// Called from click handlers, and Qt does not support exceptions leaving a slot, so a failed write
// reported as EInOutError becomes a message here. Other exception types still pass through.
void ZapiszCsv(const TStringGrid& siatka)
{
    try {
        SaveGridAsCsv(&siatka);
    } catch (const EInOutError& e) {
        ShowMessage(e.Message());
    }
}

} // namespace

TFormScheduleDetails::TFormScheduleDetails(QWidget* parent) : QWidget(parent, Qt::Window)
{
    TStanFormScheduleDetails& stan = OtworzOkno<TStanFormScheduleDetails>();
    // The window takes its own share of the state, so the object stays in memory after ZamknijOkno
    // until stan_ itself is destroyed.
    stan_ = std::static_pointer_cast<TStanFormScheduleDetails>(stan.shared_from_this());
    setObjectName(QStringLiteral("FormScheduleDetails"));
    setWindowTitle(ResStr("Szczegóły harmonogramu"));
    // Closing deletes the window, which runs the destructor and so closes the state; the window
    // therefore has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* uklad = new QVBoxLayout(this);
    auto* strony = new QTabWidget(this);
    strony->setObjectName(QStringLiteral("PageControl1"));
    uklad->addWidget(strony);
    UtworzStroneZlecen(strony);
    UtworzStroneOperacji(strony);
    // Index 1 is the operations page, as the pages are numbered in the order they were added.
    strony->setCurrentIndex(1);
}

// The state closes before the widgets go; its hooks point at them.
TFormScheduleDetails::~TFormScheduleDetails()
{
    // An empty function replaces the hook, so a text change made while the state closes no longer
    // reaches the label.
    stan_->Label1.SetOnChange({});
    ZamknijOkno<TStanFormScheduleDetails>();
}

void TFormScheduleDetails::UtworzStroneZlecen(QTabWidget* strony)
{
    auto [strona, uklad, gora] = DodajStrone(strony, "TabSheet1", "Zlecenia na wykresie Gantta");
    auto* tytul = new QLabel(ResStr("Widok zleceń"), strona);
    QFont gruby = tytul->font();
    gruby.setBold(true);
    tytul->setFont(gruby);
    QPushButton* odswiez = Przycisk(strona, "Button_PrzerysujHarmonogram", "Odśwież");
    QPushButton* csv = Przycisk(strona, "Button3", "Zapisz do *.csv");
    auto* wszystkie = new QCheckBox(ResStr("Pokaż/ukryj wszystkie zlecenia"), strona);
    wszystkie->setObjectName(QStringLiteral("CheckBox_PokazUkryjZlecenia"));
    QPushButton* pomoc = Przycisk(strona, "Button9", "?");
    for (QWidget* w : std::initializer_list<QWidget*>{tytul, odswiez, csv, wszystkie, pomoc})
        gora->addWidget(w);
    gora->addStretch();
    // The handlers below hold this bare pointer; stan_ is what keeps the object alive for them.
    TStanFormScheduleDetails* s = stan_.get();
    auto* siatka = new TStringGridView(s->UdzialSiatki(s->SG_HZlecenia), strona);
    siatka->setItemDelegate(new TMalowanieZlecen(*s, siatka));
    uklad->addWidget(siatka);

    // The history is looked up at each click instead of being captured, so a click does nothing
    // when there is none.
    connect(odswiez, &QPushButton::clicked, this, [] {
        if (HistoriaRS())
            HistoriaRS()->OdswiezGantta();
    });
    connect(csv, &QPushButton::clicked, this, [s] { ZapiszCsv(s->SG_HZlecenia); });
    connect(wszystkie, &QCheckBox::toggled, this, [s](bool on) { s->CheckBox_PokazUkryjZleceniaClick(on); });
    connect(pomoc, &QPushButton::clicked, this, [] {
        MessageDlg(ResStr("Widok zleceń na wykresie Gantta\r\nTak/Nie w kolumnie \"Widok\" pozwala na wyświetlanie lubu "
                          "ukrywanie wybranych zleceń na wykresie Gantta \r\nwpisać \"T\" lub \"N\", zatwierdzić przez "
                          "ENTER lub przycisk \"Odśwież\"\r\n\r\n"),
                   TMsgDlgType::mtInformation, mbOK);
    });
    // Keys typed into an open cell editor reach the grid too; rewriting the
    // row then would put the old text back into the editor.
    siatka->OnZmiana = [s, siatka] {
        // Qt returns an open editor as the index widget of its cell, so a null result means nobody
        // is typing in the current cell.
        if (!siatka->indexWidget(siatka->currentIndex()))
            s->SG_HZleceniaKeyDown(false);
    };
    siatka->OnZastosuj = [this, s] {
        s->SG_HZleceniaKeyDown(true);
        activateWindow();
    };
    // The selection model belongs to the view's current model, so this has to follow the view's
    // creation. When no cell is current the index is invalid and the column passed on is -1.
    connect(siatka->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [s](const QModelIndex& komorka) { s->SG_HZleceniaSelectCell(komorka.column()); });
    connect(siatka, &QAbstractItemView::clicked, this, [s] { s->SG_HZleceniaClick(); });
    connect(siatka, &QAbstractItemView::doubleClicked, this, [s] { s->SG_HZleceniaDblClick(); });
}

void TFormScheduleDetails::UtworzStroneOperacji(QTabWidget* strony)
{
    auto [strona, uklad, gora] =
        DodajStrone(strony, "TabSheet_ZestawienieZaplanowanychOperacji", "Operacje na wykresie Gantta");
    TStanFormScheduleDetails* s = stan_.get();
    auto* opis = new QLabel(ResStr("Zestawienie operacji w harmonogramie"), strona);
    opis->setObjectName(QStringLiteral("Label1"));
    // The label starts with the fixed caption above and takes the state's text when a change is
    // reported. The hook holds a bare pointer to the label, which is why the destructor must clear
    // it.
    s->Label1.SetOnChange([opis, s] { opis->setText(s->Label1.Text()); });
    QPushButton* odswiez = Przycisk(strona, "Button1", "Odśwież");
    QPushButton* csv = Przycisk(strona, "Button2", "Zapisz do *.csv");
    gora->addWidget(opis);
    gora->addWidget(odswiez);
    gora->addWidget(csv);
    gora->addStretch();
    uklad->addWidget(new TStringGridView(s->UdzialSiatki(s->StringGrid_OperacjeWHarmonogramie), strona));
    connect(odswiez, &QPushButton::clicked, this, [s] { s->Button1Click(); });
    connect(csv, &QPushButton::clicked, this, [s] { ZapiszCsv(s->StringGrid_OperacjeWHarmonogramie); });
}

QWidget* UtworzFormScheduleDetails(QWidget* parent)
{
    // Nobody has to delete the result: it frees itself on close, or goes with its parent. A caller
    // that keeps the pointer must allow for both.
    return new TFormScheduleDetails(parent);
}
