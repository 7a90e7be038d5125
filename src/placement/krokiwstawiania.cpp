/*
 * Carries out the small steps shared by both directions of inserting a field. Candidates are
 * gathered into the schedule's chosen lists, variants first and competences after, because the
 * first step empties both lists. A field then gets its times from the ERP plan, from a single
 * moment or from an assignment's result, and each of these ways marks it placed. A failed pass is
 * undone by joining the pieces, unplacing the field and clearing unplaced fields from the
 * resources.
 */
#include "placement/krokiwstawiania.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>

#include "app/obslugaT.h"
#include "coverage/budowalistzajetosci.h"
#include "coverage/najblizszeograniczenie.h"
#include "model/tgrupakompetencji.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "placement/operacjezaplanowane.h"
#include "platform/rounding.h"
#include "schedule/kontroleharmonogramu.h"
#include "schedule/laczeniehpol.h"
#include "schedule/nieustawianiehpol.h"
#include "schedule/problemyharmonogramu.h"
#include "schedule/resultof_whpo_ttrwania.h"
#include "schedule/dwie_liczby.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole_b.h"
#include "schedule/usuwanienieustawionych.h"
#include "schedule/wyszukiwanie.h"

namespace {

constexpr TRodzajProblemu kGrupaBrak{
    "GRUPA_BRAK", kWagaOstrzezenie, "Grupa pracowników spoza harmonogramu",
    "grupa %s nie występuje w tym harmonogramie (dodana do modelu po jego utworzeniu) - operacja ułożona bez "
    "pracowników tej grupy.",
    "Wygeneruj harmonogram od nowa (nie z kopii istniejącego harmonogramu)."};

// A workstation's or worker's list is mostly current: asked as such, the
// resource is not first told from a competence group.
void ZapewnijListeZasobu(THZasob& whz)
{
    if (!ListaZajetosciAktualna(whz))
        BudujListeZajetosci(whz);
}

} // namespace

void LogujWstawianie(const QString& tekst)
{
    if (LogWstawiania())
        O_S->LogAddTime(tekst);
}

// O_S must be set: it is used unchecked, because the inline overload that calls this has already
// asked LogWstawiania.
void DopiszDoLoguWstawiania(const char16_t* tekst)
{
    O_S->LogAddTime(QStringView(tekst).toString());
}

int32_t NasyconeDoInt32(int64_t x)
{
    return ClampToInt32(x);
}

int32_t SufitInt32(double x)
{
    // Rounds towards plus infinity, so 2.1 gives 3 and -2.1 gives -2. The clamp to 32 bits comes
    // after the cast, so x itself has to fit in 64 bits.
    return ClampToInt32(static_cast<int64_t>(std::ceil(x)));
}

TZlecenieProd* ZleceniePola(const THPole& whpo)
{
    const THZlecenie* hz = whpo.wHProcesu ? whpo.wHProcesu->wHZlecenia : nullptr;
    return hz ? hz->wZleceniaP : nullptr;
}

bool KorektaListWybranych(const THPole& whpo)
{
    const TZlecenieProd* zlecenie = ZleceniePola(whpo);
    // A field without an order counts as not blocked and gets the narrowing trial.
    return !(zlecenie && zlecenie->Status == u'b');
}

// Written in place, so that a pass takes no memory for it: every pass
// writes it, so its pieces are copied into the text's room at once, the
// fixed ones by their known length, and the room is sized again only when
// the length changes (writing through data() still leaves a text another
// holder shares as it was).
void PokazPostepWstawiania(const TOperacjaTech& op, const TZlecenieProd* zlecenie)
{
    if (!O_S)
        return;
    static constexpr char16_t kOperacja[] = u"Operacja Id:";
    static constexpr char16_t kPrzecinek[] = u", ";
    // The array's size counts the closing zero, which must not land in the text.
    constexpr qsizetype nOperacja = std::size(kOperacja) - 1;
    constexpr qsizetype nPrzecinek = std::size(kPrzecinek) - 1;
    const QStringView id = op.Id.Tekst();
    const QStringView idZlecenia = zlecenie ? QStringView(zlecenie->Id.Tekst()) : QStringView();
    // With Id "A1" and order "Z7" this is 12 + 2 + 2 + 2 = 18 characters. The pieces below must
    // fill exactly that many, since nothing else sets the text's end.
    const qsizetype dlugosc = nOperacja + id.size() + nPrzecinek + idZlecenia.size();
    QString& tekst = O_S->CoJestTerazWykonywane_szczegoly;
    if (tekst.size() != dlugosc)
        tekst.resize(dlugosc);
    // Taken only after the resize, which may move the buffer.
    QChar* d = tekst.data();
    std::memcpy(d, kOperacja, sizeof kOperacja - sizeof(char16_t));
    d = std::copy(id.begin(), id.end(), d + nOperacja);
    std::memcpy(d, kPrzecinek, sizeof kPrzecinek - sizeof(char16_t));
    std::copy(idZlecenia.begin(), idZlecenia.end(), d + nPrzecinek);
}

const THPole_B* OgraniczenieDoPrzydzialu(const TOgraniczenie* o)
{
    if (!o)
        return nullptr;
    // One record per thread, made on first use and never handed over to the caller.
    thread_local std::unique_ptr<THPole_B> b;
    if (!b)
        b = std::make_unique<THPole_B>(0, 0, 0, 0, 0, false, false);
    // The kept record is overwritten, so a pointer obtained from an earlier call on this thread
    // now shows these values.
    b->tRozp = o->tRozp;
    b->tZak = o->tZak;
    b->PojemnoscCalkowita = o->PojemnoscCalkowita;
    b->LiczbaZajPrzezOp = o->LiczbaZajPrzezOp;
    b->LiczbaZajPrzezKal = o->LiczbaZajPrzezKal;
    b->OdKalendarza = o->OdKalendarza;
    b->ResumPossible = o->ResumPossible;
    return b.get();
}

const THStanowisko* StanowiskoDoSzukania(const THarm_RS& wh, const THPole& whpo)
{
    // Only the schedule is taken from the workstation given.
    const THStanowisko* whs = whpo.wHStanowiska ? whpo.wHStanowiska : HStanowiskoWariantu(wh, whpo.wWariantu);
    // The last resort is any workstation at all; with an empty list the result stays nil.
    if (!whs && !wh.ListaHStanowisk.empty())
        whs = wh.ListaHStanowisk.front().get();
    return whs;
}

bool OperacjaZerowa(const THPole& whpo)
{
    const bool setupy = O_S && O_S->UstawieniaINI.UseSetupTimes;
    // The field must have a variant. With t = 0 and tpz = 5 the operation is zero while set-up
    // times are off, but not while they are on.
    return whpo.wWariantu->t == 0 && (!setupy || whpo.wWariantu->tpz == 0);
}

void UstawZaplanowana(THarm_RS& wh, THPole& whpo, const TOperacjaTech& op, DWIE_LICZBY& wynik, const QString& log)
{
    // The booking may return early, without setting times, when the workstation is not in the
    // schedule. The lines below set them again from op, so the field is placed either way.
    UstawOperacjeZaplanowana(wh, whpo);
    wynik.TBegin = op.WirtaLonDataStart;
    wynik.TEnd = op.WirtaLonDataStop;
    whpo.SettRozp(wynik.TBegin);
    whpo.tZak = wynik.TEnd;
    whpo.Ustawione = true;
    wynik.CzasyOK = true;
    LogujWstawianie(log);
}

void UstawZerowa(THPole& whpo, int32_t t, DWIE_LICZBY& wynik, const QString& log)
{
    // Start and stop coincide, and no resource list is touched.
    wynik.TBegin = t;
    wynik.TEnd = t;
    whpo.SettRozp(t);
    whpo.tZak = t;
    whpo.Ustawione = true;
    wynik.CzasyOK = true;
    LogujWstawianie(log);
}

void WybierzWszystkieWarianty(THarm_RS& wh, const TOperacjaTech& op)
{
    // Both lists are emptied here, while WybierzKompetencje only appends; called in the other
    // order, the chosen competences would be lost.
    wh.ListaWybranychWariantow.clear();
    wh.ListaWybranychKompetencji.clear();
    for (const auto& v : op.ListaWariantow) {
        // The list borrows the pointer, and the operation keeps ownership. A variant whose
        // workstation is not scheduled is still chosen; only the building of a list is skipped for
        // it.
        wh.ListaWybranychWariantow.push_back(v.get());
        if (THStanowisko* whs = HStanowiskoWariantu(wh, v.get()))
            ZapewnijListeZasobu(*whs);
    }
}

void WybierzKompetencje(THarm_RS& wh, THPole* whpo, const TOperacjaTech& op)
{
    // Without worker planning the chosen competences stay as they were left, that is, empty after
    // WybierzWszystkieWarianty.
    if (!O_S || !O_S->UstawieniaINI.UseHRPlanning)
        return;
    for (const auto& wk : op.ListaKompetencji) {
        THGrupaKompetencji* whgk = HGrupaKompetencji(wh, wk->wGrupyKompetencji);
        if (!whgk) {
            // A requirement that names no group at all is passed over silently, as there is no
            // name to report.
            if (wk->wGrupyKompetencji)
                DodajProblem(wh, kGrupaBrak, whpo, nullptr, QString(), {wk->wGrupyKompetencji->Nazwa});
            continue;
        }
        wh.ListaWybranychKompetencji.push_back(wk.get());
        ProblemCzasuWlasnegoZero(wh, whpo, wk.get(), whgk);
        // Replaces whatever choice an earlier pass narrowed, so every worker of the group is a
        // candidate again.
        whgk->ListaWybranychHPracownikow.assign(whgk->ListaHPracownikow.begin(), whgk->ListaHPracownikow.end());
        for (THPracownik* whp : whgk->ListaHPracownikow)
            ZapewnijListeZasobu(*whp);
        // Unlike the workers' lists, the group's is rebuilt on every call, once theirs are up to
        // date.
        BudujListeZajetosci(*whgk);
    }
}

void UstawZWyniku(THPole& pole, const ResultOf_whpo_tTrwania& r, int32_t PozWstaw, const TNapis& PozOdniesienia)
{
    // The field starts with its set-up, not with the work that follows it.
    pole.SettRozp(r.PoczatekTpz);
    pole.tZak = r.koniec;
    pole.tjZuzyty = r.tjZuzyty;
    pole.tjZuzytyR = r.tjZuzytyR;
    pole.tpzZuzyty = r.tpzZuzyty;
    pole.PozWstaw = PozWstaw;
    pole.PozOdniesienia = PozOdniesienia;
    pole.Ustawione = true;
}

void PolaczKawalki(THPole*& whpo, const TOperacjaTech& op, bool byloForward)
{
    // A nil result leaves whpo naming the field it named before.
    if (THPole* K = PolaczHPolaDlaOperacji(*whpo->wHProcesu, &op, byloForward))
        whpo = K;
}

void CofnijUstawienie(THarm_RS& wh, THPole*& whpo, const TOperacjaTech& op, bool byloForward)
{
    PolaczKawalki(whpo, op, byloForward);
    // Recorded after the join, which may make whpo name another field, and before the unplacing,
    // because the removal below is given the state from before it.
    const TPrzedZdjeciem przed(*whpo);
    UstawioneFalseJesliMozliwe(*whpo, CzasTablicyZdarzen());
    UsunNieUstawioneHPolaPoZdjeciu(wh, przed);
}
