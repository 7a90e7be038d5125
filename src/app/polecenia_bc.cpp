/*
 * Carries out the ledger tab's commands on the block list of the chosen resource. A typical
 * command finds the resource, turns the grid row into a block, changes ListaBC_Historia and then
 * fills the grid again from that list, so the change must come before the redraw. Block numbers,
 * the time range and the owner are shared through O_S and apply across resources. "Rate all" goes
 * through TOcenyWszystkichBC, which collects removals and applies them at the end. The hash chain
 * works on the grid's texts alone.
 */
#include "app/polecenia_bc.h"

#include <QCryptographicHash>
#include <algorithm>
#include <deque>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/obslugaT.h"
#include "app/stanform_db.h"
#include "app/stringgridroutines.h"
#include "coverage/uzupelnieniazasobu.h"
#include "model/ksiegarezerwacji.h"
#include "model/tgrupakompetencji.h"
#include "model/tkompetencja.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/dialogservice.h"
#include "platform/random.h"
#include "platform/textparsing.h"
#include "platform/tstringgrid.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thpracownik.h"
#include "schedule/thstanowisko.h"
#include "views/ksiegarezerwacjisg.h"
#include "views/sg_systemprodukcyjny.h"

namespace {

// The digest column lies just past the hashed columns 0 to 9, so a digest is never part of its own
// input.
constexpr int32_t kKolumnaSkrotuBC = 10;
constexpr int32_t kKolumnyTresciBC = 10;
constexpr int32_t kZakresOcenyBC = 10000;

bool SaZasobyBC(const TSystemProdukcyjny* sp)
{
    return sp && (!sp->ListaStanowisk.empty() || !sp->ListaPracownikow.empty());
}

void PokazBlokiBC(TStanForm_db& s, const ZASOB& zasob)
{
    BC_AllDoSG(zasob, s.SG_BC, 0);
}

// The row's block, or nullptr without a chosen resource and a valid row.
TBC_Block* BlokWierszaBC(TStanForm_db& s, ZASOB*& zasob)
{
    // zasob is set even when no block is found, and may then be nullptr; callers test the returned
    // block first. Row 0 holds the headings, so row 1 is list index 0.
    zasob = WybranyZasobBC(s);
    const int32_t r = zasob ? WybranyWierszBC(s, *zasob) : 0;
    return r > 0 ? zasob->ListaBC_Historia[static_cast<std::size_t>(r - 1)].get() : nullptr;
}

// A block made from wbc0 with the next block number.
TBC_Block* NowyBlokBC(ZASOB& zasob, const TBC_Block* wbc0, int32_t typ)
{
    // wbc0 may be nullptr, as for reservations made from a schedule. The counter holds the last
    // number given out, so it is raised before use: at 7, the new block gets 8.
    TBC_Block* b = DodajBC_Blok(wbc0, zasob.ListaBC_Historia);
    b->Block_typeInt = typ;
    b->Block_Id = ++O_S->BC_IndeksOstatniegoBloku;
    return b;
}

// A new block of the given type from the row's block, then the grid again.
void BlokZWierszaBC(TStanForm_db& s, int32_t typ, void (*uzupelnij)(TBC_Block&))
{
    ZASOB* zasob = nullptr;
    TBC_Block* wbc0 = BlokWierszaBC(s, zasob);
    if (!wbc0)
        return;
    TBC_Block* b = NowyBlokBC(*zasob, wbc0, typ);
    // The block is already in the ledger when uzupelnij runs, and the grid is filled afterwards so
    // that it shows what uzupelnij set.
    if (uzupelnij)
        uzupelnij(*b);
    PokazBlokiBC(s, *zasob);
}

// Blocks are matched by address, not by number. The caller must not use b after this call.
void UsunBlokBC(ZASOB& zasob, const TBC_Block* b)
{
    auto& lista = zasob.ListaBC_Historia;
    lista.erase(std::remove_if(lista.begin(), lista.end(), [b](const auto& x) { return x.get() == b; }), lista.end());
}

void RezerwacjeZasobuBC(TStanForm_db& s, const THZasob& whz, ZASOB* zasob)
{
    if (!zasob)
        return;
    // The panel is overwritten for each resource, so after a whole schedule it names the last one
    // handled.
    s.Panel31.SetText(QStringLiteral("BC for resource: ") + zasob->Nazwa);
    for (const THPole* whpo : whz.ListaHPol) {
        if (whpo->JestPrzerwa())
            continue;
        TBC_Block* b = NowyBlokBC(*zasob, nullptr, TBC_Block::Rezerwacja);
        b->wOkresu->SetPoczatekInt(whpo->tRozp());
        b->wOkresu->SetKoniecInt(whpo->tZak);
        b->Competence = KompetencjaZasobuWHPolu(whz, *whpo);
        // The range only grows here: 100 to 200 with a field from 50 to 150 becomes 50 to 200.
        O_S->BC_RangeT1 = std::min(O_S->BC_RangeT1, b->wOkresu->PoczatekInt());
        O_S->BC_RangeT2 = std::max(O_S->BC_RangeT2, b->wOkresu->KoniecInt());
    }
}

// One "Rate all" pass over a resource's ledger, kept linear on long
// ledgers: the ratings by the block they rate and the free instance numbers
// are kept up to date instead of searched for every block, and the ratings
// taken out leave the list together at the end, in the order they stood.
class TOcenyWszystkichBC {
public:
    explicit TOcenyWszystkichBC(ZASOB& zasob) : zasob_(zasob)
    {
        const auto& lista = zasob.ListaBC_Historia;
        // The smallest free number never exceeds the list's largest size + 1.
        granica_ = static_cast<int32_t>(2 * lista.size() + 2);
        // With 3 blocks granica_ is 8. At most 3 reservations add one rating each, so the list
        // stays within 6 blocks and a free number is found by 7. Index 0 is unused, hence the
        // extra element.
        std::vector<bool> zajete(static_cast<std::size_t>(granica_) + 1, false);
        for (const auto& b : lista) {
            if (b->NrInstancji >= 1 && b->NrInstancji <= granica_)
                zajete[static_cast<std::size_t>(b->NrInstancji)] = true;
            // Filled in ledger order, so the front of each queue is the earliest rating of that
            // block.
            if (b->Block_typeInt == TBC_Block::Ocena)
                oceny_[b->ReferenceBlock_Id].push_back(b.get());
        }
        for (int32_t nr = 1; nr <= granica_; ++nr)
            if (!zajete[static_cast<std::size_t>(nr)])
                wolne_.insert(nr);
    }

    // A block taken out stays in the ledger until Zakoncz, so a walk over the list has to ask here
    // before using it.
    bool Usunieta(const TBC_Block* b) const { return usuniete_.count(b) > 0; }

    void Ocen(const TBC_Block& rezerwacja)
    {
        // The set is ordered, so its first element is the smallest free number. It cannot be empty
        // as long as each reservation from the start of the pass is rated at most once.
        const int32_t nr = *wolne_.begin();
        wolne_.erase(wolne_.begin());
        TBC_Block* ocena = DodajBC_Blok(&rezerwacja, zasob_.ListaBC_Historia, nr);
        ocena->Block_typeInt = TBC_Block::Ocena;
        ocena->Block_Id = ++O_S->BC_IndeksOstatniegoBloku;
        // Random(70) gives 0 to 69, so a draw of 35 becomes 0.35 + 0.31 = 0.66.
        ocena->Value = static_cast<float>(Random(70)) / 100.0f + 0.31f;
        // Queued at once, so that a cancellation later in the same pass can find this rating.
        oceny_[ocena->ReferenceBlock_Id].push_back(ocena);
    }

    // The first rating of the cancelled reservation, as the ledger's search
    // finds it, is taken out.
    void UsunOcene(const TBC_Block& anulowanie)
    {
        TBC_Block* ocena = nullptr;
        if (anulowanie.ReferenceBlock_Id < 0) {
            // Without a reference the ledger's search takes the first block
            // that starts at 0, of any type.
            for (const auto& b : zasob_.ListaBC_Historia)
                if (!Usunieta(b.get()) && b->wOkresu->PoczatekInt() == 0) {
                    ocena = b.get();
                    break;
                }
            // A rating found this way must also leave its queue, or a later cancellation that
            // refers to its block would take it a second time.
            if (ocena && ocena->Block_typeInt == TBC_Block::Ocena)
                std::erase(oceny_[ocena->ReferenceBlock_Id], ocena);
        } else if (auto it = oceny_.find(anulowanie.ReferenceBlock_Id); it != oceny_.end() && !it->second.empty()) {
            // Taking the front off lets a second cancellation of the same reservation reach the
            // next rating.
            ocena = it->second.front();
            it->second.pop_front();
        }
        if (!ocena)
            return;
        // Only marked here: erasing from the list now would cost a shift for each rating and could
        // leave the caller's block pointers dangling.
        usuniete_.insert(ocena);
        // Numbers outside the tracked range were never in wolne_ and stay out. A returned number
        // can be the very next one that Ocen gives out.
        if (ocena->NrInstancji >= 1 && ocena->NrInstancji <= granica_)
            wolne_.insert(ocena->NrInstancji);
    }

    // Ends the pass and has to be called, or the marked blocks stay in the ledger. The pointers
    // kept in oceny_ and usuniete_ may dangle afterwards, so the object is not to be used again.
    void Zakoncz()
    {
        auto& lista = zasob_.ListaBC_Historia;
        lista.erase(std::remove_if(lista.begin(), lista.end(), [this](const auto& b) { return Usunieta(b.get()); }),
                    lista.end());
    }

private:
    ZASOB& zasob_;
    int32_t granica_ = 0;
    std::set<int32_t> wolne_;
    std::unordered_map<int32_t, std::deque<TBC_Block*>> oceny_;
    std::unordered_set<const TBC_Block*> usuniete_;
};

const QStringList& NaglowkiSzczegolowBC()
{
    static const QStringList naglowki = {QStringLiteral("Block_Id"), QStringLiteral("TimeStamp"),
                                         QStringLiteral("Owner"),    QStringLiteral("Begin"),
                                         QStringLiteral("End"),      QStringLiteral("Length"),
                                         QStringLiteral("Value"),    QStringLiteral("μ(Te)"),
                                         QStringLiteral("θ(Te)")};
    return naglowki;
}

// The competence whose ratings the details list: a worker's at the rating
// grid's row; for a workstation every rating (true with an empty id).
bool KompetencjaSzczegolowBC(const TStanForm_db& s, const ZASOB& zasob, QString& id)
{
    const auto* pracownik = dynamic_cast<const TPracownik*>(&zasob);
    if (!pracownik)
        return true;
    // Row 1 of the rating grid is the worker's first competence, so the heading row gives -1 and
    // is refused below.
    const int32_t i = s.SG_BC_Rating.Row() - 1;
    if (i < 0 || i >= static_cast<int32_t>(pracownik->ListaKompetencji.size()))
        return false;
    // A competence without a group gives an empty id, which then matches only ratings whose
    // Competence is empty.
    const TGrupaKompetencji* grupa = pracownik->ListaKompetencji[static_cast<std::size_t>(i)]->wGrupyKompetencji;
    id = grupa ? grupa->Id : QString();
    return true;
}

// The edit's text as a number of the setting's kind, in the system's
// number format; a text that is not one leaves the setting.
template <class T>
void LiczbaZEdycjiBC(const TStanTekstu& edycja, T& ustawienie)
{
    // Parsed into a local value, so a failed attempt cannot disturb the setting. The setting's own
    // type selects real or whole-number parsing.
    T v{};
    bool ok = false;
    if constexpr (std::is_same_v<T, double>)
        ok = TryStrToFloat(edycja.Text(), v);
    else
        ok = TryStrToInt(edycja.Text(), v);
    if (ok)
        ustawienie = v;
}

} // namespace

ZASOB* WybranyZasobBC(const TStanForm_db& s)
{
    const TSystemProdukcyjny* sp = SystemProdukcyjny();
    if (!SaZasobyBC(sp) || s.ListBox_Zasoby.Count() == 0)
        return nullptr;
    return BC_ZasobWgListyZbiorowej(*sp, s.ListBox_Zasoby.ItemIndex());
}

int32_t WybranyWierszBC(const TStanForm_db& s, const ZASOB& zasob)
{
    const int32_t r = s.SG_BC.Row();
    // With 5 blocks rows 1 to 5 are valid; the heading row and a blank row below the blocks give
    // 0.
    return r >= 1 && r <= static_cast<int32_t>(zasob.ListaBC_Historia.size()) ? r : 0;
}

void Panel37Click(TStanForm_db& s)
{
    if (const TSystemProdukcyjny* sp = SystemProdukcyjny())
        DaneDoListBox(*sp, s.ListBox_Zasoby);
}

void ListBox_ZasobyClick(TStanForm_db& s)
{
    // Cleared before the resource is looked up, so the operations list empties even when nothing
    // is chosen.
    s.ListBox_Operations.Clear();
    const ZASOB* zasob = WybranyZasobBC(s);
    if (!zasob)
        return;
    BC_AllDoSG(*zasob, s.SG_BC, 0);
    BC_AllDoSG(*zasob, s.SG_BC_Reservations, 1);
    BC_Rating_DoSG(*zasob, s.SG_BC_Rating, 0, kZakresOcenyBC);
}

void SG_BCKeyDown(TStanForm_db& s)
{
    ZASOB* zasob = nullptr;
    TBC_Block* b = BlokWierszaBC(s, zasob);
    if (!b)
        return;
    // The typed texts must be read back first, because the redraw fills the grid from the blocks
    // and would overwrite them.
    BC_ZeSG(*zasob, *b, s.SG_BC, s.SG_BC.Row());
    PokazBlokiBC(s, *zasob);
}

void Button_BCResCancellationClick(TStanForm_db& s)
{
    BlokZWierszaBC(s, TBC_Block::Anulowanie, nullptr);
}

void Button44Click(TStanForm_db& s)
{
    ZASOB* zasob = nullptr;
    const TBC_Block* b = BlokWierszaBC(s, zasob);
    if (!b)
        return;
    UsunBlokBC(*zasob, b);
    PokazBlokiBC(s, *zasob);
}

void Button45Click(TStanForm_db& s)
{
    // The rating block already exists when the box opens, so cancelling does not undo it: it stays
    // with the offered 4.
    BlokZWierszaBC(s, TBC_Block::Ocena, [](TBC_Block& b) {
        // A cancelled box answers what it offered.
        QString ocena = QStringLiteral("4");
        Dialogs().InputQuery(QStringLiteral("Ocena operacji"), QStringLiteral("wprowadź ocenę (0-5):"), ocena);
        // A text that is not a whole number, such as "4.5" or an empty one, counts as 3.
        b.Value = static_cast<float>(StrToIntDef(ocena.trimmed(), 3));
    });
}

void Button46Click(TStanForm_db& s)
{
    ZASOB* zasob = WybranyZasobBC(s);
    if (!zasob)
        return;
    TOcenyWszystkichBC przebieg(*zasob);
    // The pass walks a copy of the pointers because Ocen appends to the ledger, which could
    // invalidate iterators over it. The copy also keeps the new ratings out of the walk.
    std::vector<TBC_Block*> bloki;
    for (const auto& b : zasob->ListaBC_Historia)
        bloki.push_back(b.get());
    for (TBC_Block* b : bloki) {
        // A cancellation without a reference can take out a block of any type, even a reservation
        // still ahead in the walk; such a block must no longer be rated or obeyed.
        if (przebieg.Usunieta(b))
            continue;
        if (b->Block_typeInt == TBC_Block::Rezerwacja)
            przebieg.Ocen(*b);
        else if (b->Block_typeInt == TBC_Block::Anulowanie)
            przebieg.UsunOcene(*b);
    }
    przebieg.Zakoncz();
    PokazBlokiBC(s, *zasob);
}

void Button43Click(TStanForm_db&)
{
    if (const TSystemProdukcyjny* sp = SystemProdukcyjny())
        BC_RateResources(*sp);
}

void Button42Click(TStanForm_db&)
{
    TSystemProdukcyjny* sp = SystemProdukcyjny();
    if (!sp)
        return;
    const int32_t dodane = BC_ObceRezerwacjeNaPrzerwy(*sp);
    ShowMessage(QStringLiteral("Liczba dodanych przerw: ") + QString::number(dodane));
}

void Button_TworzenieBlokowNaBazieHarmonogramuClick(TStanForm_db& s)
{
    const THistoriaRS* historia = HistoriaRS();
    const THarm_RS* wh = historia ? historia->WyswietlanyHarmonogram : nullptr;
    if (!SaZasobyBC(SystemProdukcyjny()) || !wh)
        return;
    // Blocks are added without looking for earlier ones, so running the command twice enters the
    // same reservations twice.
    for (const auto& whs : wh->ListaHStanowisk)
        RezerwacjeZasobuBC(s, *whs, whs->wStanowiska);
    for (const auto& whp : wh->ListaHPracownikow)
        RezerwacjeZasobuBC(s, *whp, whp->wPracownika);
    // Range limits that are still crossed after the widening collapse onto the upper one: 500 and
    // 300 become 300 and 300.
    if (O_S->BC_RangeT1 >= O_S->BC_RangeT2)
        O_S->BC_RangeT1 = O_S->BC_RangeT2;
    // Called after the range has settled, so the form is updated from the final limits.
    O_S->BC_AktualizacjaFromularza();
    s.PageControl_BC.SetPosition(0);
}

void LancuchSkrotowBC(TStringGrid& sg)
{
    if (sg.RowCount() < 2 || sg.ColCount() <= kKolumnaSkrotuBC)
        return;
    sg.SetCells(kKolumnaSkrotuBC, 1, QStringLiteral("Genesis block"));
    QCryptographicHash lancuch(QCryptographicHash::Sha1);
    // The first row with an empty column 1 ends the chain; rows below it keep whatever column 10
    // held.
    for (int32_t r = 2; r < sg.RowCount() && !sg.Cells(1, r).isEmpty(); ++r) {
        // result() finishes a copy of the state, so the running hash goes on.
        sg.SetCells(kKolumnaSkrotuBC, r, QString::fromLatin1(lancuch.result().toHex()));
        for (int32_t k = 0; k < kKolumnyTresciBC; ++k)
            lancuch.addData(sg.Cells(k, r).toUtf8());
    }
}

void Button38Click(TStanForm_db& s)
{
    // The chain is built from the cells as they stand, so typed text not yet read back into a
    // block counts too.
    LancuchSkrotowBC(s.SG_BC);
}

void CheckBox18Click(TStanForm_db& s)
{
    s.Panel28Widoczny.SetChecked(s.CheckBox18.Checked());
}

void Label39Click(TStanForm_db&)
{
    O_S->BC_AktualizacjaFromularza();
}

void Label_BC_LiczbaBlokowClick(TStanForm_db& s)
{
    s.Label_BC_LiczbaBlokow.SetText(QString::number(O_S->BC_IndeksOstatniegoBloku));
}

void Edit_BC_OwnerChange(const TStanForm_db& s)
{
    O_S->BC_Owner = s.Edit_BC_Owner.Text();
}

void Edit_BC_vT1Change(const TStanForm_db& s)
{
    // Runs on each change of the text, so a half-typed number such as "-" keeps the last good
    // value. The other three range edits work the same way.
    LiczbaZEdycjiBC(s.Edit_BC_vT1, O_S->BC_Range_vT1);
}

void Edit_BC_vT2Change(const TStanForm_db& s)
{
    LiczbaZEdycjiBC(s.Edit_BC_vT2, O_S->BC_Range_vT2);
}

void Edit_BC_T1Change(const TStanForm_db& s)
{
    LiczbaZEdycjiBC(s.Edit_BC_T1, O_S->BC_RangeT1);
}

void Edit_BC_T2Change(const TStanForm_db& s)
{
    LiczbaZEdycjiBC(s.Edit_BC_T2, O_S->BC_RangeT2);
}

void SG_BC_RatingClick(TStanForm_db& s)
{
    TStringGrid& sg = s.SG_BC_RatingSzczegoly;
    // The grid is reset before any check, so without a valid choice it shows the headings and one
    // blank row instead of the previous details.
    ClearGridFrom(sg, 0, 0);
    sg.SetColCount(static_cast<int32_t>(NaglowkiSzczegolowBC().size()));
    sg.SetRowCount(2);
    sg.SetRows(0, NaglowkiSzczegolowBC());
    int32_t zapisane = 0;
    const ZASOB* zasob = WybranyZasobBC(s);
    QString kompetencja;
    // A valid row in SG_BC is required here although the competence comes from the rating grid's
    // row.
    if (zasob && WybranyWierszBC(s, *zasob) > 0 && KompetencjaSzczegolowBC(s, *zasob, kompetencja)) {
        const bool pracownik = dynamic_cast<const TPracownik*>(zasob) != nullptr;
        for (const auto& b : zasob->ListaBC_Historia) {
            // The worker flag is needed because a workstation leaves kompetencja empty, and
            // comparing with that would drop ratings that do name a competence.
            if (b->Block_typeInt != TBC_Block::Ocena || (pracownik && b->Competence != kompetencja))
                continue;
            // The row must exist before it is written: the first rating needs 2 rows and goes to
            // row 1, the second needs 3 and goes to row 2.
            sg.SetRowCount(std::max(zapisane + 2, 2));
            BC_RatingSzczDoSG(*zasob, *b, sg, ++zapisane);
        }
    }
    sg.SetRowCount(std::max(zapisane + 1, 2));
    AutoFitGridColumns(sg);
}
