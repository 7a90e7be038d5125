/*
 * Keeps the navigation tree and the state of the data behind it. Drzewo holds the fixed
 * descriptions and wezly_ the nodes shown, joined by equal indexes; RPX_DrzewoCreate must fill
 * wezly_ before pages can be opened or images change. Selecting a node opens its page through a
 * hook, and a page turned elsewhere selects its node. KontrolaDanych applies the grids to the
 * model, its result becomes an image on the node, and UaktualnienieTNObrazkowWDrzewie carries the
 * images up to the groups. Zmiana tells the view.
 */
#include "app/interfejs.h"

#include <algorithm>
#include <array>

#include "app/dezaktualizacjadanych.h"
#include "app/f_k.h"
#include "app/obslugaT.h"
#include "app/stanform_k1.h"
#include "app/stanoknaglownego.h"
#include "app/stringgridroutines.h"
#include "files/plikzorv.h"
#include "files/zmianymodelu.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/dialogservice.h"
#include "platform/resourcestrings.h"
#include "views/sg_operacje.h"
#include "views/sg_procesy.h"
#include "views/sg_systemprodukcyjny.h"
#include "views/sg_zlecenia.h"

namespace {

// Stands in the table for a control that an element does not have; NazwaPusta treats it like an
// empty name.
const QString kNil = QStringLiteral("nil");

struct TOpisElementu {
    const char* Nazwa;
    const char* Symbol;
    uint16_t Poziom;
    uint16_t Okno;
    uint16_t Kontrola;
    const char* TabSheetA;
    const char* TabSheetB;
    const char* Siatka;
};

// The position of a row is its node index, on which RodzicWezla, kOstatniWezelDanych and the loop
// over nodes 1 to 15 depend, so a row inserted or moved shifts them all. Kontrola is the number
// passed to KontrolaDanych, where 0 and 7 have no check of their own and count as passed.
constexpr std::array<TOpisElementu, 30> kElementy = {{
    {"Dane wejściowe", "WprD", 0, 2, 1, "TabSheet_Stanowiska", "nil", "SG_Stanowiska"},
    {"System produkcyjny", "SP", 1, 2, 1, "TabSheet_Stanowiska", "nil", "SG_Stanowiska"},
    {"Kalendarze", "C", 2, 2, 5, "TabSheet_Kalendarze", "nil", "SG_BazaKalendarzy"},
    {"Stanowiska", "S", 2, 2, 1, "TabSheet_Stanowiska", "nil", "SG_Stanowiska"},
    {"Kompetencje", "KO", 2, 2, 1, "TabSheet_GrupyPracownikow", "nil", "SG_GrupyKompetencji"},
    {"Pracownicy", "PR", 2, 2, 1, "TabSheet_Pracownicy", "nil", "SG_Pracownicy"},
    {"Procesy technologiczne", "P", 1, 1, 3, "TabSheet_TechnProcesses", "nil", "SG_ProcesyT"},
    {"Lista procesów", "P", 2, 1, 3, "TabSheet_TechnProcesses", "nil", "SG_ProcesyT"},
    {"Struktury procesów", "P", 2, 1, 6, "TabSheet_ProcessesStructure", "nil", "SG_ProcessesStructure"},
    {"Lista operacji", "L", 2, 1, 4, "TabSheet_Operations", "TabSheet_OperationNames",
     "SG_OpisProcesow_ListaOperacji"},
    {"Czasy operacji", "T", 2, 1, 4, "TabSheet_Operations", "TabSheet_t", "SG_OpisProcesow_t"},
    {"Tpz-ty", "Tpz", 2, 1, 4, "TabSheet_Operations", "TabSheet_tpz", "SG_OpisProcesow_tpz"},
    {"Koszty operacji", "K", 2, 1, 4, "TabSheet_Operations", "TabSheet_OpCost", "SG_OpisProcesow_koszt"},
    {"Zrównoleglenie", "%", 2, 1, 4, "TabSheet_Operations", "TabSheet_Parallel",
     "SG_OpisProcesow_ZachodzenieOperacji"},
    {"Opóźnienia", "jc", 2, 1, 4, "TabSheet_Operations", "TabSheet_przebiegiRownolegle_czas",
     "SG_OpisProcesow_OpoznienieNastepnejOp"},
    {"Zlecenia produkcyjne", "O", 1, 1, 2, "TabSheet_Orders", "nil", "SG_ZleceniaP"},
    {"Graf zlecenia", "Gz", 2, 14, 7, "TabSheet_Graf_Ustawienia", "nil", "nil"},
    {"Harmonogramowanie", "H", 0, 13, 0, "TabSheet_SchedulingParameters", "nil", "SG_VariantsWeights"},
    {"Wykres Gantta", "H", 1, 3, 0, "TabSheet_GanttChart", "nil", "SG_ListaZaklocen"},
    {"Wskaźniki oceny", "wsk", 1, 3, 0, "TabSheet_ScheduleObjectives", "nil", "SG_WskaznikiOcenyH"},
    {"Szczegóły zleceń", "szZ", 1, 3, 0, "TabSheet_ProcessesFlowDetails", "nil", "SG_Details"},
    {"Szczegóły zasobów", "szM", 1, 3, 0, "TabSheet_SzczegolyZasobow", "nil", "SG_Szczegoly_Zasobow"},
    {"Szczegóły grup zleceń", "szG", 1, 3, 0, "TabScheet_szczegolyGrupZlecen", "nil", "SG_Szczegoly_GrupZlecen"},
    {"Ocena wielokryterialna", "OW", 0, 4, 0, "TabSh_KryteriaOcen", "nil", "SG_KryteriaOceny"},
    {"Wyniki", "Oc", 1, 4, 0, "TabSh_Oceny", "nil", "SG_OcenioneWariantyH"},
    {"Eksperci", "E", 1, 4, 0, "TabSh_Eksperci", "nil", "SG_Eksperci"},
    {"Kryteria ocen", "Ko", 1, 4, 0, "TabSh_KryteriaOcen", "nil", "SG_KryteriaOceny"},
    {"Grupy kryteriów", "Gko", 1, 4, 0, "TabSheet_GrupyKryteriowOceny", "nil", "SG_GrupyKryteriow"},
    {"Porównanie kryteriów", "Oc1", 1, 4, 0, "Compare_Criteria", "nil", "SG_StopnieWaznosci"},
    {"Raport", "R", 0, 6, 0, "TabSheet_ScheduleObjectives", "nil", "nil"},
}};

// The parent of each node in the tree built here: three input groups under
// "Dane wejściowe", the schedule and evaluation views under their roots.
int32_t RodzicWezla(int32_t k)
{
    if (k == 0 || k == 17 || k == 23 || k == 29)
        return -1;
    if (k == 1 || k == 6 || k == 15)
        return 0;
    // Node 1 was answered above, so 2 to 5 are left here: 4 gets parent 1, and further down 9 gets
    // 6, 20 gets 17 and 25 gets 23. A parent's index is lower than its children's, which the
    // upward pass over the images relies on.
    if (k <= 5)
        return 1;
    if (k <= 14)
        return 6;
    if (k == 16)
        return 15;
    return k < 23 ? 17 : 23;
}

// Whether the loop search refuses the process structures.
bool PetlaWStrukturze()
{
    // Without F_K() there is no search, and the structures count as free of loops.
    return F_K() && F_K()->WystepowaniePetliWStrukturzeProcesow();
}

} // namespace

ELEMENT_I::ELEMENT_I(const QString& N, const QString& S, uint16_t Poziom, const QString& SGNazwa,
                     const QString& TabSheetANazwa, const QString& TabSheetBNazwa, uint16_t Fk, uint16_t NumerFormy,
                     uint16_t TnI)
    : Nazwa(N), Symbol(S), SGName(SGNazwa), TabSheetAName(TabSheetANazwa), TabSheetBName(TabSheetBNazwa),
      TreeNodeIndex(TnI), NrFunkcjiKontrolnej(Fk), FormNr(NumerFormy), PoziomWDrzewie(Poziom)
{
}

bool NazwaPusta(const QString& nazwa)
{
    return nazwa.isEmpty() || nazwa == kNil;
}

THakiNawigacji& HakiNawigacji()
{
    static THakiNawigacji haki;
    return haki;
}

INTERFEJS::INTERFEJS()
{
    uint16_t k = 0;
    for (const TOpisElementu& e : kElementy) {
        // The constructor takes the check before the window, the reverse of the table's columns;
        // both are uint16_t, so the compiler would not notice a swap.
        Drzewo.push_back(std::make_unique<ELEMENT_I>(
            ResStr(e.Nazwa), QString::fromUtf8(e.Symbol), e.Poziom, QString::fromLatin1(e.Siatka),
            QString::fromLatin1(e.TabSheetA), QString::fromLatin1(e.TabSheetB), e.Kontrola, e.Okno, k));
        ++k;
    }
}

INTERFEJS::~INTERFEJS()
{
    // Elements go from last to first, and the view is told only once the nodes are gone too, so it
    // finds an empty tree.
    while (!Drzewo.empty())
        Drzewo.pop_back();
    wezly_.clear();
    Zmiana();
}

void INTERFEJS::Zmiana() const
{
    if (const auto& hak = HakiNawigacji().OnZmiana)
        hak();
}

void INTERFEJS::RPX_DrzewoCreate()
{
    wezly_.clear();
    zaznaczony_ = -1;
    for (size_t k = 0; k < Drzewo.size(); ++k) {
        TWezelNawigacji w;
        w.Caption = Drzewo[k]->Nazwa;
        w.Rodzic = RodzicWezla(static_cast<int32_t>(k));
        wezly_.push_back(w);
    }
    // The roots 0, 17 and 23 expanded with all their descendants.
    for (TWezelNawigacji& w : wezly_)
        w.Expanded = true;
    wezly_.back().Expanded = false;
    // From kOstatniWezelDanych on, that node included, nodes start without a data state.
    for (size_t k = kOstatniWezelDanych; k < wezly_.size(); ++k)
        wezly_[k].ImageIndex = kObrazekBezStanu;
    Zmiana();
    TStanOknaGlownego& okno = StanOknaGlownego();
    okno.PanelNawigacjiVisible = true;
    okno.Changed();
}

void INTERFEJS::RPX_PanelNawigacjiHide()
{
    TStanOknaGlownego& okno = StanOknaGlownego();
    okno.PanelNawigacjiVisible = false;
    okno.Changed();
}

void INTERFEJS::RPX_PokazOdpowiedniTabSheet(int32_t k)
{
    if (wezly_.size() <= 1 || k < 0 || k >= static_cast<int32_t>(Drzewo.size()))
        return;
    const auto& hak = HakiNawigacji().PokazElement;
    if (!hak)
        return;
    // Turning the window's pages must not send the tree after them.
    otwieranie_ = true;
    try {
        hak(*Drzewo[static_cast<size_t>(k)]);
    } catch (...) {
        // The flag is cleared on failure too; left set, RPX_PokazOdpowiedniTreeNode would return
        // -1 from then on.
        otwieranie_ = false;
        throw;
    }
    otwieranie_ = false;
}

// Searches from the end, so of several matching elements the one with the highest index wins.
// Nodes 0 and 1 are not tested: they name the same page and grid as node 3, which stands for that
// page. The node found is selected through Zaznacz; -1 means no match, no hook or a page being
// opened from the tree.
int32_t INTERFEJS::RPX_PokazOdpowiedniTreeNode()
{
    const auto& pasuje = HakiNawigacji().PasujeDoAktywnegoOkna;
    if (otwieranie_ || !pasuje || Drzewo.empty())
        return -1;
    auto k = static_cast<int32_t>(Drzewo.size()) - 1;
    while (k > 1 && !pasuje(*Drzewo[static_cast<size_t>(k)]))
        --k;
    if (k <= 1)
        return -1;
    Zaznacz(k);
    return k;
}

ELEMENT_I* INTERFEJS::BiezacyElement() const
{
    if (zaznaczony_ < 0 || zaznaczony_ >= static_cast<int32_t>(Drzewo.size()))
        return nullptr;
    return Drzewo[static_cast<size_t>(zaznaczony_)].get();
}

// An index beyond the nodes is ignored, as happens to every index before RPX_DrzewoCreate.
void INTERFEJS::UstawObrazek(uint16_t i, int32_t obrazek)
{
    if (i < wezly_.size())
        wezly_[i].ImageIndex = obrazek;
}

void INTERFEJS::TwImageIndeksy(uint16_t i, bool Ok)
{
    if (i <= kOstatniWezelDanych)
        UstawObrazek(i, Ok ? kObrazekZastosowane : kObrazekZmienione);
    else
        UstawObrazek(i, kObrazekBezStanu);
    Zmiana();
}

// −1: the group has no child with a data state and keeps its own image.
int32_t INTERFEJS::ObrazekPochodny(int32_t rodzic) const
{
    int32_t wynik = -1;
    for (const TWezelNawigacji& w : wezly_) {
        if (w.Rodzic != rodzic || (w.ImageIndex != kObrazekZmienione && w.ImageIndex != kObrazekZastosowane))
            continue;
        // Changed wins and stays: children applied, changed, applied take the result from -1
        // through applied to changed and keep it there.
        wynik = (wynik != kObrazekZmienione && w.ImageIndex == kObrazekZastosowane) ? kObrazekZastosowane
                                                                                      : kObrazekZmienione;
    }
    return wynik;
}

// Children before their groups: the last group node first, the root last.
void INTERFEJS::UaktualnienieTNObrazkowWDrzewie()
{
    for (auto k = static_cast<int32_t>(wezly_.size()) - 1; k >= 0; --k) {
        TWezelNawigacji& w = wezly_[static_cast<size_t>(k)];
        if (w.ImageIndex == kObrazekBezStanu)
            continue;
        const int32_t obrazek = ObrazekPochodny(k);
        if (obrazek >= 0)
            w.ImageIndex = obrazek;
    }
    Zmiana();
}

// Checks one group of data, chosen by number. The ZeSG calls come before the DoSG ones, so the
// grids are filled again after they were read. False comes only from a loop in the process
// structures; a missing model or window skips the work and still returns true.
bool INTERFEJS::KontrolaDanych(uint16_t NrFunkcji)
{
    TSystemProdukcyjny* sp = SystemProdukcyjny();
    TProgramProdukcji* pp = ProgramProdukcji();
    TStanForm_k1* okno1 = Okno<TStanForm_k1>();
    switch (NrFunkcji) {
    case 1:
        if (sp) {
            DaneZeSG(*sp, 1);
            DaneDoSG(*sp);
        }
        return true;
    case 2:
        if (pp) {
            ZleceniaZeSG(*pp);
            ZleceniaDoSG(*pp);
        }
        return true;
    case 3:
        if (PetlaWStrukturze())
            return false;
        if (pp) {
            ProcesyZeSG(*pp);
            ProcesyDoSG(*pp);
            ZleceniaDoSG(*pp);
        }
        return true;
    case 4:
        if (okno1 && pp) {
            // The index is taken once, so both calls work on the same process.
            const int32_t p = okno1->ListBox_ProcesyT.ItemIndex();
            ProcesZeSG_A(*pp, p);
            ProcesDoSG_A(*pp, p);
        }
        return true;
    case 5:
        // Row 0 holds no order: grid row 3 stands for order 2.
        if (okno1 && pp && okno1->SG_ZleceniaP.Row() >= 1) {
            const int32_t r = okno1->SG_ZleceniaP.Row();
            PodprocesyZleceniaZeSG(*pp, okno1->SG_ZleceniaPodprocesy, r - 1);
            PokazPodprocesyZlecenia(*pp, r - 1);
        }
        return true;
    case 6: {
        // Unlike check 3, a loop here holds back only the processes; the orders are still applied
        // and shown.
        const bool petla = PetlaWStrukturze();
        if (pp) {
            if (!petla)
                ProcesyZeSG(*pp);
            ZleceniaZeSG(*pp);
            ZleceniaDoSG(*pp);
        }
        return !petla;
    }
    default:
        return true;
    }
}

// With tak false no check runs and nodes 1 to 15 are all marked applied. Results are kept by check
// number, so nodes sharing one change together: while a loop is found, checks 3 and 6 fail and
// nodes 6, 7 and 8 are marked changed.
void INTERFEJS::KontrolaWszystkichDanych(bool tak)
{
    // The checks in the order that lets each group read what the one
    // before it applied; a check run twice shows its last result.
    std::array<bool, 8> wynik{};
    wynik.fill(true);
    if (tak) {
        for (uint16_t nr : {1, 3, 2, 4, 3, 5, 6})
            wynik[nr] = KontrolaDanych(nr);
    }
    for (uint16_t i = 1; i <= 15; ++i) {
        ELEMENT_I& e = *Drzewo[i];
        const bool ok = e.NrFunkcjiKontrolnej < wynik.size() ? wynik[e.NrFunkcjiKontrolnej] : true;
        e.ZaktualizowaneDane = ok;
        UstawObrazek(i, ok ? kObrazekZastosowane : kObrazekZmienione);
    }
    UaktualnienieTNObrazkowWDrzewie();
    if (!wynik[6])
        ShowMessage(ResStr("Nie wszystkie dane zostały zapisane!"));
}

void INTERFEJS::RPX_AktualizacjaDanychZeSG()
{
    ELEMENT_I* e = BiezacyElement();
    if (!e)
        return;
    // Only the selected node gets the result, not others with the same check number. For a group,
    // the upward pass then replaces its image with the one its children give.
    const bool ok = KontrolaDanych(e->NrFunkcjiKontrolnej);
    TwImageIndeksy(e->TreeNodeIndex, ok);
    e->ZaktualizowaneDane = ok;
    UaktualnienieTNObrazkowWDrzewie();
}

void INTERFEJS::DezaktualizacjaBiezacegoElementu()
{
    ELEMENT_I* e = BiezacyElement();
    if (!e)
        return;
    e->ZaktualizowaneDane = false;
    TwImageIndeksy(e->TreeNodeIndex, false);
    UaktualnienieTNObrazkowWDrzewie();
}

bool INTERFEJS::SaNiezastosowaneDane() const
{
    // Node 0 is left out, as a group only sums up its children; before the tree is created there
    // are no nodes and the answer is false.
    const size_t koniec = std::min<size_t>(kOstatniWezelDanych, wezly_.size());
    for (size_t i = 1; i < koniec; ++i)
        if (wezly_[i].ImageIndex == kObrazekZmienione)
            return true;
    return false;
}

void INTERFEJS::Zaznacz(int32_t k)
{
    if (k == zaznaczony_ || k < 0 || k >= static_cast<int32_t>(wezly_.size()))
        return;
    // Stored before the view is told, so a view that answers by selecting the same node again is
    // turned back above.
    zaznaczony_ = k;
    Zmiana();
    TreeView1Change(k);
}

void INTERFEJS::TreeView1Change(int32_t k)
{
    if (k < 0 || k >= static_cast<int32_t>(wezly_.size()))
        return;
    RPX_PokazOdpowiedniTabSheet(k);
    // For node 3 the Polish text reads "Wybr.: Stanowiska, i: 3".
    SetMainStatusText(4, ResStr("Wybr.: %1, i: %2").arg(wezly_[static_cast<size_t>(k)].Caption).arg(k));
}

void PodlaczHakiDanychNawigacji()
{
    // The hooks look O_S up at each call and keep no pointer, so they may stay connected while the
    // GUI is absent; they then do nothing, or answer false.
    HakKontrolaWszystkichDanych() = [](bool tak) {
        if (O_S && O_S->GUI)
            O_S->GUI->KontrolaWszystkichDanych(tak);
    };
    HakDezaktualizacjaElementuNawigacji() = [] {
        if (O_S && O_S->GUI)
            O_S->GUI->DezaktualizacjaBiezacegoElementu();
    };
    HakNiezastosowaneDane() = [] { return O_S && O_S->GUI && O_S->GUI->SaNiezastosowaneDane(); };
}

void AktualizacjaDanychZeSG(TStringGrid& Sender, uint16_t Key, bool ctrl, bool alt)
{
    constexpr uint16_t kEnter = 13;
    constexpr uint16_t kS = 83;
    // Windows reports AltGr as Ctrl with Alt, so S with Alt held is taken as typing, as in the
    // Polish ś, and goes the way of the other keys.
    if (Key == kEnter || (Key == kS && ctrl && !alt)) {
        if (O_S && O_S->GUI)
            O_S->GUI->RPX_AktualizacjaDanychZeSG();
    } else {
        RPX_DezaktualizacjaDanychZeSG();
    }
    AutoFitGridColumns(Sender);
}
