/*
 * Sets up the processes page, with its button bar, colour dialog, cell editing and painting, and
 * the structure page with its help and blocked diagonal. The process handlers find their target
 * through BiezacyProces, from the current row of SG_ProcesyT, and then change the programme. Moves
 * and colour changes refill the grid with ProcesyDoSG afterwards. Both setup functions cast the
 * page's layout to QVBoxLayout without a check, so the page must already have such a layout.
 */
#include "ui/tform_k1procesy.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "app/stanform_k1.h"
#include "model/gui/menutonacji.h"
#include "model/odswiezaniewidokow.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "platform/dialogservice.h"
#include "platform/gui/malowaniekomorek.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"
#include "platform/resourcestrings.h"
#include "ui/tform_k1.h"
#include "ui/tform_k1operacje.h"
#include "views/odswiezanieokien.h"
#include "views/sg_procesy.h"

namespace {

// Divides the processes grid: columns 0 to 2 can be edited in place, column 3 shows the colour and
// opens the dialog, and those beyond are painted grey and not edited.
constexpr int32_t kKolumnaKoloru = 3;

template <class T>
T* Nazwany(T* w, const char* nazwa)
{
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

// The process of the grid's current row; -1 without processes.
int32_t BiezacyProces(const TForm_k1& okno)
{
    const auto n = static_cast<int32_t>(okno.Program().ListaProcesowT.size());
    if (n == 0)
        return -1;
    // Row 1 is process 0. A row outside the list is pulled to the nearest process: with three
    // processes, row 0 gives 0 and row 5 gives 2. The empty list is handled first because the
    // upper limit would fall below 0.
    return std::clamp(okno.Stan().SG_ProcesyT.Row() - 1, 0, n - 1);
}

// A copy of the current row's process; the row stays where the planner
// left it.
void KopiujProces(TForm_k1& okno, const std::function<void(TProgramProdukcji&, int32_t)>& kopiuj)
{
    const int32_t i = BiezacyProces(okno);
    if (i < 0)
        return;
    const int32_t wiersz = okno.Stan().SG_ProcesyT.Row();
    kopiuj(okno.Program(), i);
    okno.Stan().SG_ProcesyT.SetRow(wiersz);
}

void WybierzKolorProcesu(TForm_k1& okno)
{
    const int32_t i = BiezacyProces(okno);
    if (i < 0)
        return;
    TProcesTech& p = *okno.Program().ListaProcesowT[static_cast<std::size_t>(i)];
    // The dialog works on a copy, so cancelling leaves the process's colour as it was.
    TColor kolor = p.KolorNaGancie;
    if (!Dialogs().ChooseColour(kolor, false))
        return;
    p.KolorNaGancie = kolor;
    ProcesyDoSG(okno.Program());
}

void PrzesunProces(TForm_k1& okno, bool wGore)
{
    int32_t wiersz = okno.Stan().SG_ProcesyT.Row();
    okno.Program().PrzesunProcesNaLiscie(wGore, wiersz);
    ProcesyDoSG(okno.Program());
    // The row is set once the grid has been refilled in the new order; set earlier, it could be
    // lost in the refill.
    okno.Stan().SG_ProcesyT.SetRow(wiersz);
}

void SetEditing(TStringGrid& sg, bool edycja)
{
    // goEditing is an option of the whole grid, not of a cell, which is why EdycjaWgKomorki
    // switches it again whenever the current cell changes. The other options are kept.
    sg.SetOptions(edycja ? (sg.Options() | goEditing) : (sg.Options() & ~TGridOptions(goEditing)));
}

// Editing follows the current cell: rule(col, row) says whether it may.
void EdycjaWgKomorki(TStringGridView& widok, std::function<bool(int32_t, int32_t)> wolno)
{
    const auto ustaw = [&widok, wolno](const QModelIndex& k) {
        if (const auto sg = widok.GridModel()->Grid())
            SetEditing(*sg, wolno(k.column(), k.row()));
    };
    // The connection belongs to the selection model the view has now. Setting another model on the
    // view later would bring a new selection model, and this function would have to be called
    // again.
    QObject::connect(widok.selectionModel(), &QItemSelectionModel::currentChanged, &widok, ustaw);
    // currentChanged reports changes only, so the starting cell is handled here. With no current
    // cell both coordinates are -1: the processes rule (col < 3) then allows editing, the
    // structure rule (col != row) does not.
    ustaw(widok.currentIndex());
}

// Double-clicks on the colour column open the colour dialog instead of an
// editor.
class TKlikKoloru : public QObject {
public:
    // The view is the parent, so the filter lives as long as the view. It is installed on the
    // viewport because that is where a scroll area's mouse events arrive.
    TKlikKoloru(TForm_k1& okno, TStringGridView& widok) : QObject(&widok), okno_(okno), widok_(widok)
    {
        widok.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() != QEvent::MouseButtonDblClick)
            return false;
        const QModelIndex k = widok_.indexAt(static_cast<QMouseEvent*>(zdarzenie)->position().toPoint());
        if (!k.isValid() || k.row() == 0 || k.column() != kKolumnaKoloru)
            return false;
        // The row has to be set before the dialog opens, because WybierzKolorProcesu takes its
        // process from the current row, not from the click.
        if (const auto sg = widok_.GridModel()->Grid())
            sg->SetRow(k.row());
        WybierzKolorProcesu(okno_);
        // Reporting the event as handled keeps it from the view, so no cell editor opens on the
        // colour.
        return true;
    }

private:
    TForm_k1& okno_;
    TStringGridView& widok_;
};

} // namespace

int32_t DodajNowyProces(TForm_k1& okno, bool naKoniec)
{
    TProgramProdukcji& pp = okno.Program();
    // A list index counted from 0, not a grid row; -1 stands for an empty programme.
    const int32_t wiersz = pp.ListaProcesowT.empty() ? -1 : BiezacyProces(okno);
    TProcesTech* p = pp.DodajProcesT(nullptr, true, false, naKoniec, wiersz);
    // A new process starts with one operation, in line with UsunOperacje, which refuses to remove
    // the last one.
    p->DodajUsunOperacje(1);
    pp.DodajOperacjeZOdOperacjiTech(p->ListaOperacjiTechnol.back().get());
    int32_t indeks = 0;
    // Where the process lands depends on naKoniec and wiersz, so its index is found by comparing
    // pointers. The loop has no end test and relies on DodajProcesT having put p in the list.
    while (pp.ListaProcesowT[static_cast<std::size_t>(indeks)].get() != p)
        ++indeks;
    OdswiezOkna(TWidokModelu::SystemProdukcyjny, -1);
    ProcesyDoSG(pp);
    // Comes after the refreshes because PokazProcesOperacji ignores an index the list box does not
    // yet have.
    PokazProcesOperacji(okno, indeks);
    return indeks;
}

void UzupelnijStroneProcesow(TForm_k1& okno, QWidget* strona, TStringGridView& SG_ProcesyT)
{
    auto* pasek = Nazwany(new QWidget(strona), "Panel_Procesy");
    auto* uklad = new QHBoxLayout(pasek);
    uklad->setContentsMargins(0, 0, 0, 0);
    // Returns the button in its own type, so that setArrowType can be called on the result for a
    // QToolButton. Buttons appear in the bar in the order of these calls.
    const auto przycisk = [&](auto* p, const char* nazwa, const std::function<void()>& klik) {
        Nazwany(p, nazwa);
        uklad->addWidget(p);
        QObject::connect(p, &QAbstractButton::clicked, pasek, klik);
        return p;
    };
    // Created before the buttons because their handlers capture it, but added to the layout only
    // after "P-". Its state is read at the click, not here.
    auto* naKoniec = new QCheckBox(ResStr("Dodawaj na koniec listy"), pasek);
    naKoniec->setChecked(true);
    przycisk(new QToolButton(pasek), "UpDown2_Gora", [&okno] { PrzesunProces(okno, true); })
        ->setArrowType(Qt::UpArrow);
    przycisk(new QToolButton(pasek), "UpDown2_Dol", [&okno] { PrzesunProces(okno, false); })
        ->setArrowType(Qt::DownArrow);
    przycisk(new QPushButton(QStringLiteral("P+"), pasek), "Button_P0_Add",
             [&okno, naKoniec] { DodajNowyProces(okno, naKoniec->isChecked()); });
    przycisk(new QPushButton(QStringLiteral("Copy P"), pasek), "Button_P_Add", [&okno, naKoniec] {
        const bool koniec = naKoniec->isChecked();
        KopiujProces(okno, [koniec](TProgramProdukcji& pp, int32_t i) { pp.KopiujZaznaczonyProcesT(i, koniec); });
    });
    przycisk(new QPushButton(ResStr("Copy P (nowa struktura)"), pasek), "btn1", [&okno] {
        KopiujProces(okno,
                     [](TProgramProdukcji& pp, int32_t i) { pp.KopiujZaznaczonyProcesTZProcesamiPodrzednymi(i); });
    });
    przycisk(new QPushButton(QStringLiteral("P-"), pasek), "Button_P_Remove", [&okno] {
        const int32_t i = BiezacyProces(okno);
        if (i >= 0)
            okno.Program().UsunZaznaczonyProcesT(i);
    });
    uklad->addWidget(Nazwany(naKoniec, "CheckBox_DodawajProcesNaKoniecListy"));
    przycisk(new QPushButton(ResStr("Nowe kolory"), pasek), "BitBtn1", [&okno] {
        // The colours change only when the tone menu calls back with a choice, so the refill
        // belongs inside the callback.
        ShowToneMenu([&okno](int32_t tonacja, TColor bazowy) {
            okno.Program().GenerateProcessesColors(tonacja, bazowy);
            ProcesyDoSG(okno.Program());
        });
    });
    przycisk(new QPushButton(ResStr("Skala szarości"), pasek), "Button3", [&okno] {
        okno.Program().GenerateProcessesGrayColors();
        ProcesyDoSG(okno.Program());
    });
    uklad->addStretch(1);
    // Position 0 puts the bar above everything already on the page.
    static_cast<QVBoxLayout*>(strona->layout())->insertWidget(0, pasek);

    new TKlikKoloru(okno, SG_ProcesyT);
    EdycjaWgKomorki(SG_ProcesyT, [](int32_t col, int32_t) { return col < kKolumnaKoloru; });
    TMalowanieKomorek::Zainstaluj(SG_ProcesyT, [&okno](int32_t col, int32_t row) {
        const TProgramProdukcji& pp = okno.Program();
        // Row 1 asks for position 0 in the process list. Colour cells outside the list, the
        // heading among them, fall through to the plain window colour because 3 is not greater
        // than kKolumnaKoloru.
        if (col == kKolumnaKoloru && row >= 1 && row <= static_cast<int32_t>(pp.ListaProcesowT.size()))
            return TMalowanieKomorek::TloKomorki(pp.KolorProcesuByPozycjaNaLiscie(row - 1));
        return TMalowanieKomorek::TloKomorki(col > kKolumnaKoloru ? clBtnFace : clWindow);
    });
}

void UzupelnijStroneStruktury(TForm_k1&, QWidget* strona, TStringGridView& SG_ProcessesStructure)
{
    auto* pomoc = Nazwany(new QPushButton(QStringLiteral("?"), strona), "Button_StrukturyInfo");
    QObject::connect(pomoc, &QPushButton::clicked, strona, [] {
        MessageDlg(ResStr("Struktury procesów") + QLatin1Char('\n')
                       + ResStr("Zestawienie zawiera powiązania (relacje) typu nadrzędny-podrzędny między procesami "
                                "w strukturze.")
                       + QLatin1Char('\n')
                       + ResStr("Zlecenie na dany proces będzie zawierało również wszystkie jego procesy podrzędne "
                                "(poprzedniki).")
                       + QLatin1Char('\n')
                       + ResStr("Znak 'x' oznacza, że proces w wierszu jest wykonywany przed procesem w kolumnie - "
                                "w wierszach są poprzedniki, w kolumnach następniki."),
                   TMsgDlgType::mtInformation, mbOK);
    });
    static_cast<QVBoxLayout*>(strona->layout())->insertWidget(1, pomoc, 0, Qt::AlignLeft);
    SG_ProcessesStructure.setToolTip(
        ResStr("Znak 'x' oznacza, że proces w wierszu jest wykonywany przed procesem w kolumnie - w wierszach są "
               "poprzedniki, w kolumnach następniki"));
    // The diagonal would make a process its own predecessor, so cells such as column 2, row 2 are
    // not editable; the painting below greys the same cells and must follow the same rule.
    EdycjaWgKomorki(SG_ProcessesStructure, [](int32_t col, int32_t row) { return col != row; });
    TMalowanieKomorek::Zainstaluj(SG_ProcessesStructure, [](int32_t col, int32_t row) {
        return TMalowanieKomorek::TloKomorki(col == row ? clBtnFace : clWindow);
    });
}
