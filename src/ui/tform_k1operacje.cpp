/*
 * Runs the operations page around one shared value, the item selected in ListBox_ProcesyT.
 * PokazProcesOperacji sets that item and KlikListy then loads its process into the grids. The
 * buttons fetch the process through ProcesListy, change the model and call PokazPonownie to show
 * the result. Edits typed into the operation list travel the other way, into the model, when the
 * focus leaves that list. UzupelnijStroneOperacji must run after the page's widgets exist, because
 * they are found by object name.
 */
#include "ui/tform_k1operacje.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <optional>

#include "app/stanform_k1.h"
#include "app/stringgridroutines.h"
#include "model/procedury.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "platform/dialogservice.h"
#include "platform/gui/tstringgridmodel.h"
#include "platform/gui/tstringgridview.h"
#include "platform/resourcestrings.h"
#include "platform/textparsing.h"
#include "ui/tform_k1.h"
#include "ui/tform_k1menu.h"
#include "views/sg_kompetencjeoperacji.h"
#include "views/sg_operacje.h"
#include "views/sg_procesy.h"

namespace {

// The attribute a bulk command sets.
enum class TCecha { Wywlaszczalna, Wznawialna, MinZasobow, MaksZasobow, Zamiennosc, CzasProp, Relacja };

// The list's process; nullptr when none is selected.
TProcesTech* ProcesListy(const TForm_k1& okno)
{
    // ItemIndex is -1 without a selection. The upper bound also covers an index left over from a
    // longer process list. The process stays owned by the programme.
    const int32_t i = okno.Stan().ListBox_ProcesyT.ItemIndex();
    const auto& lista = okno.Program().ListaProcesowT;
    return i >= 0 && i < static_cast<int32_t>(lista.size()) ? lista[static_cast<std::size_t>(i)].get() : nullptr;
}

// The operation of the operation list's current row.
TOperacjaTech* BiezacaOperacja(const TForm_k1& okno)
{
    // Row 0 holds the headings, so row 1 is operation 0. The heading row gives i = -1 and, like a
    // missing process, yields nullptr.
    TProcesTech* p = ProcesListy(okno);
    const int32_t i = okno.Stan().SG_OpisProcesow_ListaOperacji.Row() - 1;
    if (!p || i < 0 || i >= static_cast<int32_t>(p->ListaOperacjiTechnol.size()))
        return nullptr;
    return p->ListaOperacjiTechnol[static_cast<std::size_t>(i)].get();
}

void PokazPonownie(TForm_k1& okno)
{
    ProcesT_DaneDoSG(okno.Program(), ProcesListy(okno));
}

// No index is passed in: the click works from the list's own selection, so PokazProcesOperacji
// sets ItemIndex before it comes here.
void KlikListy(TForm_k1& okno)
{
    TProgramProdukcji& pp = okno.Program();
    okno.Stan().ListBox_ProcesyTClick(static_cast<int32_t>(pp.ListaProcesowT.size()),
                                      [&pp](int32_t i) { ProcesDoSG_A(pp, i); });
}

// Reloads list and combo, keeping the list's selection (the first process
// when it had none) and showing it again.
void ZaladujListe(TForm_k1& okno)
{
    // The selection is read before the reload, which may reset it. With an empty list the index 0
    // is harmless, since PokazProcesOperacji ignores an index outside the list.
    const int32_t i = std::max(okno.Stan().ListBox_ProcesyT.ItemIndex(), 0);
    ZaladujListeProcesowT(okno.Program(), okno.Stan().ComboBox_ListaProcesow);
    PokazProcesOperacji(okno, i);
}

void WejscieNaStrone(TForm_k1& okno)
{
    const auto n = static_cast<int32_t>(okno.Program().ListaProcesowT.size());
    if (n == 0)
        return;
    // Grid row 4 becomes index 3, and the heading row 0 is raised to index 0. The early return
    // above is needed because std::clamp requires its upper limit, n - 1, not to be below 0.
    PokazProcesOperacji(okno, std::clamp(okno.Stan().SG_ProcesyT.Row() - 1, 0, n - 1));
}

void PrzesunOperacje(TForm_k1& okno, bool wGore)
{
    TProcesTech* p = ProcesListy(okno);
    if (!p)
        return;
    TStringGrid& sg = okno.Stan().SG_OpisProcesow_ListaOperacji;
    int32_t wiersz = sg.Row();
    p->PrzesunOperacjeNaLiscie(wGore, wiersz);
    PokazPonownie(okno);
    // Set after the refill, which may itself move the current row, so that the selection ends on
    // wiersz.
    sg.SetRow(wiersz);
}

void DodajOperacje(TForm_k1& okno)
{
    TProcesTech* p = ProcesListy(okno);
    if (!p)
        return;
    p->DodajUsunOperacje(1);
    // back() is taken to be the operation just added, so this relies on DodajUsunOperacje(1)
    // appending at the end. The new operation is then handed to the programme as well.
    okno.Program().DodajOperacjeZOdOperacjiTech(p->ListaOperacjiTechnol.back().get());
    PokazPonownie(okno);
}

// The last operation of a process stays.
void UsunOperacje(TForm_k1& okno)
{
    TProcesTech* p = ProcesListy(okno);
    if (!p || p->ListaOperacjiTechnol.size() < 2)
        return;
    // The size check above guarantees at least two operations, so the limits are valid. The
    // heading row 0 counts as row 1.
    const int32_t wiersz =
        std::clamp(okno.Stan().SG_OpisProcesow_ListaOperacji.Row(), 1, static_cast<int32_t>(p->ListaOperacjiTechnol.size()));
    // The sign selects the action: 1 adds an operation, while a negative value removes the one at
    // that row, counted from 1. With row 3 current the call gets -3.
    p->DodajUsunOperacje(static_cast<int16_t>(-wiersz));
    PokazPonownie(okno);
}

void SortujOperacje(TForm_k1& okno)
{
    TProcesTech* p = ProcesListy(okno);
    if (!p)
        return;
    // A stable sort keeps operations with equal numbers in their present order, so sorting twice
    // changes nothing more.
    std::stable_sort(p->ListaOperacjiTechnol.begin(), p->ListaOperacjiTechnol.end(),
                     [](const auto& a, const auto& b) { return CompareOperationsByNumber(a.get(), b.get()) < 0; });
    PokazPonownie(okno);
}

void NumerujOperacje(TForm_k1& okno)
{
    TProcesTech* p = ProcesListy(okno);
    if (!p)
        return;
    int32_t nr = 0;
    // The number is raised before it is assigned, so the operations get 10, 20, 30 and so on in
    // list order, with nine free numbers between neighbours.
    for (const auto& op : p->ListaOperacjiTechnol)
        op->NrOperacji = nr += 10;
    PokazPonownie(okno);
}

// The staff grid's rows become the current operation's requirements.
void ZastosujKompetencje(TForm_k1& okno)
{
    if (TOperacjaTech* op = BiezacaOperacja(okno)) {
        // Read first, then written back, so that the grid shows what the operation now holds.
        // Swapping the two calls would overwrite the planner's entries before they are read.
        KompetencjeZeSG(*op);
        KompetencjeDoSG(*op);
    }
}

// Reads the shown process back as the planner leaves its operation list.
void OpuszczenieListyOperacji(TForm_k1& okno, const QWidget* lista, QWidget* stary, QWidget* nowy)
{
    // A cell editor is a child of the grid view, so moving between the grid and its editor counts
    // as staying inside. A null stary or nowy, as when the application loses the focus, is not
    // treated as leaving, and nothing is read back then.
    const auto w = [lista](const QWidget* x) { return x && (x == lista || lista->isAncestorOf(x)); };
    if (!stary || !nowy || !w(stary) || w(nowy))
        return;
    ProcesZeSG_A(okno.Program(), okno.Stan().ListBox_ProcesyT.ItemIndex());
    AutoFitGridColumns(okno.Stan().SG_OpisProcesow_ListaOperacji);
}

QPushButton* Przycisk(QHBoxLayout* pasek, const QString& tytul, const char* nazwa, const QString& podpowiedz = {})
{
    auto* p = new QPushButton(tytul, pasek->parentWidget());
    p->setObjectName(QString::fromLatin1(nazwa));
    p->setToolTip(podpowiedz);
    // Inserting at count() - 1 puts the button before the bar's last item, which therefore stays
    // last. If the bar starts with one item, the first button goes to position 0, the next to 1,
    // in the order of the calls.
    pasek->insertWidget(pasek->count() - 1, p);
    return p;
}

void UtworzPrzyciski(TForm_k1& okno, QHBoxLayout* pasek)
{
    for (const bool wGore : {true, false}) {
        auto* s = new QToolButton(pasek->parentWidget());
        s->setObjectName(wGore ? QStringLiteral("UpDown3_Gora") : QStringLiteral("UpDown3_Dol"));
        s->setArrowType(wGore ? Qt::UpArrow : Qt::DownArrow);
        pasek->insertWidget(pasek->count() - 1, s);
        QObject::connect(s, &QToolButton::clicked, s, [&okno, wGore] { PrzesunOperacje(okno, wGore); });
    }
    QObject::connect(Przycisk(pasek, QStringLiteral("O+"), "Button_OperPlus"), &QPushButton::clicked, &okno,
                     [&okno] { DodajOperacje(okno); });
    QObject::connect(Przycisk(pasek, QStringLiteral("O-"), "Button_OperMinus"), &QPushButton::clicked, &okno,
                     [&okno] { UsunOperacje(okno); });
    QObject::connect(Przycisk(pasek, ResStr("Sort. wg nr"), "Button4", ResStr("Sortowanie operacji wg ustalonych nr")),
                     &QPushButton::clicked, &okno, [&okno] { SortujOperacje(okno); });
    QObject::connect(Przycisk(pasek, ResStr("Nowe numery Op."), "Button5", ResStr("Nadaj nowe numery operacjom")),
                     &QPushButton::clicked, &okno, [&okno] { NumerujOperacje(okno); });
}

void PodlaczWyborProcesu(TForm_k1& okno)
{
    auto* lista = okno.findChild<QListWidget*>(QStringLiteral("ListBox_ProcesyT"));
    // itemClicked here and activated below are sent for the user's actions only, so setting the
    // selection from code does not come back through these handlers.
    QObject::connect(lista, &QListWidget::itemClicked, &okno, [&okno] { KlikListy(okno); });
    auto* combo = okno.findChild<QComboBox*>(QStringLiteral("ComboBox_ListaProcesow"));
    QObject::connect(combo, &QComboBox::activated, &okno, [&okno](int i) { PokazProcesOperacji(okno, i); });
    auto* grupa = okno.findChild<QGroupBox*>(QStringLiteral("RadioGroup_ProcesyWListBox"));
    // The position of a radio button among the group's children is the value stored in the state,
    // so the order in which the buttons are created matters. The list is reloaded because the
    // stored value decides how processes are named in it.
    const auto radia = grupa->findChildren<QRadioButton*>();
    for (int i = 0; i < radia.size(); ++i)
        QObject::connect(radia[i], &QRadioButton::clicked, &okno, [&okno, i] {
            okno.Stan().RadioGroup_ProcesyWListBox = i;
            ZaladujListe(okno);
        });
}

// The processes and structure pages show the processes again; the
// operations page shows the processes grid's current process.
void PodlaczStrony(TForm_k1& okno)
{
    auto* strony = okno.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    QObject::connect(strony, &QTabWidget::currentChanged, &okno, [&okno, strony](int i) {
        // Pages are recognised by object name rather than by index, so tabs can be reordered
        // without touching this handler, but renaming a page breaks the match.
        const QString nazwa = strony->widget(i)->objectName();
        if (nazwa == QLatin1String("TabSheet_TechnProcesses") || nazwa == QLatin1String("TabSheet_ProcessesStructure"))
            ProcesyDoSG(okno.Program());
        else if (nazwa == QLatin1String("TabSheet_Operations"))
            WejscieNaStrone(okno);
    });
}

void PodlaczSiatki(TForm_k1& okno)
{
    TStanForm_k1& s = okno.Stan();
    TStringGridView* lista = okno.Widok(s.SG_OpisProcesow_ListaOperacji);
    QObject::connect(lista, &QAbstractItemView::clicked, &okno, [&okno] {
        // The grid row is turned into an operation index by subtracting the heading row; a click
        // in the heading row passes -1.
        PokazWymaganeKompetencjeOperacji(okno.Program(), okno.Stan().SG_OpisProcesow_ListaOperacji.Row() - 1,
                                         okno.Stan().ListBox_ProcesyT.ItemIndex());
    });
    // The window's own context: it cuts its focus connections as it goes.
    QObject::connect(qApp, &QApplication::focusChanged, &okno,
                     [&okno, lista](QWidget* stary, QWidget* nowy) { OpuszczenieListyOperacji(okno, lista, stary, nowy); });
    // Only Enter or Ctrl+S mean something in the staff grid.
    TStringGridView* kadra = okno.Widok(s.SG_OperationsStaff);
    kadra->OnZmiana = nullptr;
    kadra->OnZastosuj = [&okno] { ZastosujKompetencje(okno); };
}

// Asks for a number; nullopt when cancelled.
std::optional<int32_t> Liczba(const char* tytul, int32_t domyslna)
{
    QString odpowiedz;
    if (!Dialogs().InputQuery(ResStr(tytul), ResStr("Podaj nową wartość") + QLatin1Char(':'), odpowiedz))
        return std::nullopt;
    // Confirming an empty or non-numeric answer gives domyslna, so only Cancel leaves the
    // attribute alone. An empty answer to "Min liczba zasobów", for example, sets 1.
    return StrToIntDef(odpowiedz.trimmed(), domyslna);
}

// Sets one attribute of every operation of the process at indeks, or of
// every process when indeks is -1.
void Zmien(TProgramProdukcji& pp, int32_t indeks, TCecha c, bool b, int32_t i)
{
    // Exactly one flag is true, the one for c. The order of the flags has to match the parameters
    // of both model methods: MinZasobow sets f[2] and leaves the other six false. The yes/no
    // attributes take their value from b, the numeric ones from i.
    const bool f[] = {c == TCecha::Wywlaszczalna, c == TCecha::Wznawialna, c == TCecha::MinZasobow,
                      c == TCecha::MaksZasobow,   c == TCecha::Zamiennosc, c == TCecha::CzasProp,
                      c == TCecha::Relacja};
    if (indeks < 0)
        pp.ZmienParametryWszystkichOperacjiWeWszystkichProcesach(f[0], f[1], f[2], f[3], f[4], f[5], f[6], b, i);
    else
        pp.ZmienParametryWszystkichOperacjiWProcesie(indeks, f[0], f[1], f[2], f[3], f[4], f[5], f[6], b, i);
}

// One menu command: the attribute it sets and how its value is obtained. With pytanie set, a
// number is asked for.
struct TPolecenieCechy {
    const char* tytul;
    TCecha cecha;
    // An input box's caption; nullptr for the "Tak" / "Nie" pair.
    const char* pytanie;
    // Used when the typed text is not a number; the "Tak" / "Nie" commands ignore it.
    int32_t domyslna;
};

// The items of one scope; zakres -1 for every process, else the list's.
void DodajPolecenia(QMenu* menu, TForm_k1& okno, bool wszystkie, std::initializer_list<TPolecenieCechy> polecenia)
{
    // Copied into the handlers below, because this local is gone when they run. The selected
    // process is read at the click, so the command applies to whatever the list shows then.
    const auto wykonaj = [&okno, wszystkie](TCecha c, bool b, int32_t i) {
        const int32_t indeks = wszystkie ? -1 : okno.Stan().ListBox_ProcesyT.ItemIndex();
        // This guard matters beyond the missing process: an unselected list has index -1, which
        // Zmien would take as the sign for every process.
        if (!wszystkie && !ProcesListy(okno))
            return;
        Zmien(okno.Program(), indeks, c, b, i);
        // After a change to all processes the page goes back to the first one; a change to a
        // single process keeps the selection and only refills the grids.
        if (wszystkie)
            PokazProcesOperacji(okno, 0);
        else
            PokazPonownie(okno);
    };
    for (const TPolecenieCechy& p : polecenia) {
        if (p.pytanie) {
            // p is captured by value because the list of commands ends with the caller's
            // statement. Its text pointers stay valid, since they point to string literals.
            QObject::connect(menu->addAction(ResStr(p.tytul)), &QAction::triggered, menu, [wykonaj, p] {
                if (const auto n = Liczba(p.pytanie, p.domyslna))
                    wykonaj(p.cecha, false, *n);
            });
            continue;
        }
        QMenu* pod = menu->addMenu(ResStr(p.tytul));
        // The chosen answer travels in b and the number is a dummy 0; the numeric commands above
        // do the reverse and pass false for b.
        for (const bool tak : {true, false})
            QObject::connect(pod->addAction(ResStr(tak ? "Tak" : "Nie")), &QAction::triggered, menu,
                             [wykonaj, p, tak] { wykonaj(p.cecha, tak, 0); });
    }
}

} // namespace

// The central entry for showing a process. The limit is the list box's Count, not the model's, so
// after processes are added the list must be reloaded before their index is accepted here. An
// index out of range leaves the page as it was.
void PokazProcesOperacji(TForm_k1& okno, int32_t indeks)
{
    TStanForm_k1& s = okno.Stan();
    if (indeks < 0 || indeks >= s.ListBox_ProcesyT.Count())
        return;
    s.ListBox_ProcesyT.SetItemIndex(indeks);
    KlikListy(okno);
}

void UzupelnijStroneOperacji(TForm_k1& okno, QHBoxLayout* pasek)
{
    UtworzPrzyciski(okno, pasek);
    PodlaczWyborProcesu(okno);
    PodlaczStrony(okno);
    PodlaczSiatki(okno);
}

void DodajPoleceniaOperacji(TForm_k1& okno, const TPopupMenu_k1& popup)
{
    // The number is both the start of the caption and the argument to the model, so 0 and 1 each
    // give one item.
    for (const int32_t relacja : {0, 1})
        QObject::connect(popup.ZmianaRelacji->addAction(QString::number(relacja) + ResStr(" we wszystkich procesach")),
                         &QAction::triggered, popup.Menu, [&okno, relacja] {
                             okno.Program().ZmianaRelacjiProcesowTech(relacja);
                             PokazProcesOperacji(okno, 0);
                         });
    // Resumability for all processes has its own model method, so it is built separately instead
    // of going through Zmien like the commands below.
    QMenu* wznawialne = popup.ZmienWeWszystkichProcesach->addMenu(ResStr("Operacje wznawialne"));
    for (const bool tak : {true, false})
        QObject::connect(wznawialne->addAction(ResStr(tak ? "Tak" : "Nie")), &QAction::triggered, popup.Menu,
                         [&okno, tak] {
                             okno.Program().ZmianaProcesowTech_OperacjePrzerywalne(tak);
                             PokazProcesOperacji(okno, 0);
                         });
    DodajPolecenia(popup.ZmienWeWszystkichProcesach, okno, true,
                   {{"Operacje wywłaszczalne", TCecha::Wywlaszczalna, nullptr, 0},
                    {"Min liczba zasobów", TCecha::MinZasobow, "Minimalna liczba zasobów: ", 1},
                    {"Maks liczba zasobów", TCecha::MaksZasobow, "Maksymalna liczba zasobów: ", 1},
                    {"Zamienność zasobów", TCecha::Zamiennosc, nullptr, 0},
                    {"Czas proporcjonalny", TCecha::CzasProp, nullptr, 0},
                    {"Relacja z następną Op.", TCecha::Relacja, "Relacja z następną operacją: ", 1}});
    DodajPolecenia(popup.ZmienWeWszystkichOperacjach, okno, false,
                   {{"Wznawialna", TCecha::Wznawialna, nullptr, 0},
                    {"Wywłaszczalna", TCecha::Wywlaszczalna, nullptr, 0},
                    {"Min liczba zasobów dod.", TCecha::MinZasobow, "Minimalna liczba zasobów: ", 1},
                    {"Maks liczba zasobów dod.", TCecha::MaksZasobow, "Maksymalna liczba zasobów: ", 1},
                    {"Zamienność zasobów", TCecha::Zamiennosc, nullptr, 0},
                    {"Czas proporcjonalny", TCecha::CzasProp, nullptr, 0},
                    {"Relacja z następną", TCecha::Relacja, "Typ relacji z następną: ", 0}});
}
