/*
 * Turns the schedules of the current result list into an output tree and its JSON text, and the
 * current model into an input tree for tests. TWypelnianieHarmonogramu fills one schedule:
 * measures first, then the deadline of the whole schedule, then the bookings on workstations by
 * order, then those of the workers. Both booking passes look up their operation entry in the same
 * two maps, so workstations and workers of one operation meet in one entry. The export checks and
 * dumps the finished tree before making the text, and frees it afterwards. The description
 * functions at the end render the same tree as readable lines.
 */
#include "exchange/eksportjsonaps.h"

#include <QDir>
#include <QHash>

#include "app/obslugaT.h"
#include "exchange/jsonserializer.h"
#include "exchange/kontrolaustawieniaoperacji.h"
#include "exchange/zrzutwejscia.h"
#include "generation/miaryharmonogramu.h"
#include "model/tbazakalendarzy.h"
#include "model/tgrupakompetencji.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tprocesszlec.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/dialogservice.h"
#include "platform/cp1250codec.h"
#include "platform/formatdatetime.h"
#include "platform/safewrite.h"
#include "platform/textparsing.h"
#include "schedule/tharm_rs.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/thistoriars.h"
#include "schedule/thpole.h"
#include "schedule/thpracownik.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzlecenie.h"
#include "schedule/tuzupelnieniehpola.h"
#include "schedule/uzupelnieniahpola.h"
#include "schedule/wyszukiwanie.h"

namespace {

const QString kBr = QStringLiteral("<br>");

// The reported numbers that stand for an Id that is no integer.
constexpr int32_t kOperacjaStanowiskaBezNumeru = 1111;
constexpr int32_t kStanowiskoBezNumeru = 2222;
constexpr int32_t kOperacjaPracownikaBezNumeru = 4444;
constexpr int32_t kPracownikBezNumeru = 5555;

bool NumerId(const QString& id, int32_t& n)
{
    return TryStrToInt(id, n);
}

int32_t NumerLubZastepczy(const QString& id, int32_t zastepczy)
{
    int32_t n = 0;
    return NumerId(id, n) ? n : zastepczy;
}

Currency Ulamek(float v)
{
    return Currency::FromDouble(static_cast<double>(v));
}

// The schedule being filled: its output entry and the operations reported
// so far.
class TWypelnianieHarmonogramu {
public:
    // Keeps references, so the schedule and its output entry must outlive the object. One object
    // serves one schedule: its maps start empty and point into that entry's operations.
    TWypelnianieHarmonogramu(THarm_RS& h, THarmonogram& H) : h_(h), H_(H) {}

    void Wypelnij()
    {
        H_.Nazwa = h_.NazwaAlgorytmu;
        H_.Operacje = std::make_unique<TObjectList<TOperacjaWy>>();
        H_.Wskazniki = Wskazniki();
        H_.Uwagi = h_.Uwagi;
        H_.Czesciowy = h_.CzesciowoUlozony;
        H_.Poprawnosc = h_.Poprawny;
        if (!O_S->Uwagi.isEmpty())
            H_.Uwagi += kBr + O_S->Uwagi;
        TerminOczekiwany();
        // Put in front only after TerminOczekiwany has tested the remarks for emptiness, so these
        // remarks do not by themselves make the schedule incorrect. Moving this line up would
        // change Poprawnosc.
        H_.Uwagi = h_.UwagiHarmPoprawnego + H_.Uwagi;
        // With the option set, an unfinished order is left out entirely: neither its bookings nor
        // its missed deadline are reported. Pracownik applies the same option to the workers'
        // bookings.
        for (const auto& z : h_.ListaHZlecen)
            if (!O_S->JsonWy_TylkoSkonczoneZlecenia || z->Ustawione())
                Zlecenie(*z);
        for (const auto& hp : h_.ListaHPracownikow)
            Pracownik(*hp);
    }

private:
    std::unique_ptr<TWskazniki> Wskazniki() const
    {
        auto w = std::make_unique<TWskazniki>();
        const TWidokHZlecen l(h_.ListaHZlecen);
        w->Cmax = Cmax(h_, l);
        w->Csr = Ulamek(CSr(h_, l));
        w->Fmax = Fmax(h_, l);
        w->Fsr = Ulamek(FSr(h_, l));
        w->Fsum = static_cast<int32_t>(Fsum(l));
        w->Lmax = Lmax(l);
        w->Lsr = Ulamek(LSr(l));
        w->Tmax = Tmax(l);
        w->Tsr = Ulamek(TSr(l));
        w->Tsum = static_cast<int32_t>(TSum(l));
        w->Emax = Emax(l);
        w->Esr = Ulamek(ESr(l));
        w->U = U(l);
        return w;
    }

    // Within the expected date, the schedule stays correct only if it was so before and carries no
    // remark. Past it, the text depends on the end of the calendar: with an expected date of 80
    // and a Cmax of 95, a calendar ending at 100 gives the "later than expected" remark, and one
    // ending at 95 or earlier the "calendar runs out" remark.
    void TerminOczekiwany()
    {
        const int32_t cmax = H_.Wskazniki->Cmax;
        if (cmax <= O_S->WirtaLonDataStop) {
            H_.Poprawnosc = H_.Poprawnosc && H_.Uwagi.isEmpty();
            return;
        }
        H_.Poprawnosc = false;
        const int32_t koniec = BazaKalendarzy()->koniec;
        if (cmax < koniec)
            H_.Uwagi += kBr + QStringLiteral("Ułożony harmonogram kończy się w <data>%1 - później niż przewidziana data "
                                             "zakończenia (<data>%2). Możliwy powód to zbyt ograniczony lub niespójny "
                                             "kalendarz czasu pracy zasobów. ")
                                  .arg(cmax)
                                  .arg(O_S->WirtaLonDataStop);
        else
            H_.Uwagi += kBr + QStringLiteral("Terminy kalendarza kończą się w <data>%1 - do tego czasu nie udało się "
                                             "zaplanować wszystkich zleceń. Możliwy powód to zbyt ograniczony lub "
                                             "niespójny kalendarz czasu pracy zasobów. ")
                                  .arg(koniec);
    }

    // A late order makes the whole schedule incorrect whatever its status; the status merely
    // selects the remark, and one other than 'p' or 'b' adds none. Finishing exactly on the due
    // date is in time. The caller must have checked wZleceniaP, which is dereferenced here at
    // once.
    void TerminZlecenia(const THZlecenie& z)
    {
        const TZlecenieProd& zp = *z.wZleceniaP;
        const int32_t cj = z.Cj();
        if (cj <= zp.DueDate())
            return;
        H_.Poprawnosc = false;
        const int32_t koniec = BazaKalendarzy()->koniec;
        if (zp.Status == u'p') {
            if (cj <= koniec)
                H_.Uwagi += kBr + QStringLiteral("Zlecenie <zl>%1 kończy się w <data>%2 i przekroczyło termin "
                                                 "dyrektywny <data>%3")
                                      .arg(zp.Id)
                                      .arg(cj)
                                      .arg(zp.DueDate());
            else
                H_.Uwagi += kBr + QStringLiteral("Zlecenia <zl>%1 nie udało się zaplanować w przyjętym kalendarzu "
                                                 "czasu pracy. Terminy kalendarza kończą się w <data>%2 ")
                                      .arg(zp.Id)
                                      .arg(koniec);
        } else if (zp.Status == u'b') {
            // For status 'b' the order's Id is tagged as an operation, and its release and due
            // dates are shown as the planned interval beside the one actually taken.
            H_.Uwagi += kBr + QStringLiteral("Operacja zaplanowana <op>%1 planowana na (<data>%2 - <data>%3) została "
                                             "ustawiona w przedziale (<data>%4 - <data>%5)")
                                  .arg(zp.Id)
                                  .arg(zp.ReleaseDate())
                                  .arg(zp.DueDate())
                                  .arg(z.TerminRozpoczeciaReczywisty())
                                  .arg(cj);
        }
    }

    // The deadline is checked before the status filter, so that orders of status 'b' can still be
    // reported as moved. Bookings are written for status 'p' alone.
    void Zlecenie(const THZlecenie& z)
    {
        if (!z.wZleceniaP)
            return;
        TerminZlecenia(z);
        if (z.wZleceniaP->Status != u'p')
            return;
        for (const auto& p : z.ListaHProcesow)
            for (const auto& pole : p->ListaHPol)
                PoleNaStanowiskach(*pole);
    }

    // Null when either link is missing. Both booking passes skip such a field, and a non-null
    // result also guarantees that pole.wOperacjiZ may be dereferenced.
    static const TOperacjaTech* Operacja(const THPole& pole)
    {
        return pole.wOperacjiZ ? pole.wOperacjiZ->wOperacjiTech : nullptr;
    }

    // Goes from the operation's variants to the workstations of this schedule, and there to the
    // complements belonging to the field. Variants without a workstation, with the symbol "w" or
    // with a workstation absent from the schedule add nothing. Complements with a competence group
    // are left to Pracownik, which would otherwise report them a second time. Those without
    // occupied terms are dropped here, so no operation entry is opened without a booking.
    void PoleNaStanowiskach(const THPole& pole)
    {
        const TOperacjaTech* ot = Operacja(pole);
        if (!ot || ot->WirtaLonZaplanowana)
            return;
        for (const auto& w : ot->ListaWariantow) {
            const TStanowisko* ws = w->wStanowiska;
            if (!ws || ws->Symbol == QLatin1String("w"))
                continue;
            const THStanowisko* hs = HStanowiskoByIDStanowiska(h_, ws->Id);
            if (!hs)
                continue;
            for (const TUzupelnienieHPola* u : ZnajdzUzupelnienieHPola(*hs, pole))
                if (!u->whGrupyKompetencji && !u->ListaZajmowanychTerminow.empty())
                    RezerwacjeStanowiska(pole, *ot, *w, *u);
        }
    }

    // Writes one resource entry per occupied term, so a booking split into three terms gives three
    // entries with the same resource Id. The operation's remark is handed over for the case that
    // the entry is opened now; an entry found already keeps its own.
    void RezerwacjeStanowiska(const THPole& pole, const TOperacjaTech& ot, const TWariantOperacji& w,
                              const TUzupelnienieHPola& u)
    {
        TOperacjaWy& o = OperacjaWy(ot, kOperacjaStanowiskaBezNumeru, pole.wOperacjiZ->Uwagi);
        const int32_t id = NumerLubZastepczy(w.wStanowiska->Id, kStanowiskoBezNumeru);
        for (const TTermin* t : u.ListaZajmowanychTerminow) {
            TZasobWy& r = Rezerwacja(o, *t, id, w.ID_zewnetrzny);
            // On workstations the used Tj is taken from terms of Typ 1 and is 0 for the others.
            r.TjZuzyty = t->Typ == 1 ? t->tjZuzyty : 0;
            r.Poprawnosc = true;
            if (r.DataStop > O_S->WirtaLonDataStop) {
                r.Poprawnosc = false;
                r.Uwagi += kBr + UwagaTerminuOczekiwanego(o.Id, r);
            }
            // A limit of 0 or less means that the operation has none. The two tests are
            // independent: with an expected date of 80 and a limit of 50, a booking ending at 60
            // breaks the second alone, and one ending at 90 collects both remarks.
            if (ot.WirtaLonDataStopMax > 0 && r.DataStop > ot.WirtaLonDataStopMax) {
                r.Poprawnosc = false;
                r.Uwagi += kBr + QStringLiteral("Przekroczenie maksymalnego terminu zakończenia operacji. Operacja "
                                                "<op>%1 na zasobie kończy się w <data>%2 i przekracza przyjętą datę "
                                                "zakończenia: <data>%3. ")
                                     .arg(o.Id)
                                     .arg(r.DataStop)
                                     .arg(ot.WirtaLonDataStopMax);
            }
        }
    }

    // Walks the worker's own fields rather than the orders, so the filters that Zlecenie applies
    // to whole orders are repeated field by field. The number comes from the model's worker when
    // linked, otherwise from the schedule's own Id.
    void Pracownik(const THPracownik& hp)
    {
        const int32_t id = NumerLubZastepczy(hp.wPracownika ? hp.wPracownika->Id : hp.Id, kPracownikBezNumeru);
        for (const THPole* pole : hp.ListaHPol) {
            if (pole->JestPrzerwa())
                continue;
            const TOperacjaTech* ot = Operacja(*pole);
            if (!ot || ot->WirtaLonZaplanowana)
                continue;
            // A field whose chain up to its order is broken counts as unfinished and is left out
            // when finished orders alone are wanted.
            if (O_S->JsonWy_TylkoSkonczoneZlecenia &&
                !(pole->wHProcesu && pole->wHProcesu->wHZlecenia && pole->wHProcesu->wHZlecenia->Ustawione()))
                continue;
            for (const TUzupelnienieHPola* u : ZnajdzUzupelnienieHPola(hp, *pole))
                if (u->whGrupyKompetencji && !u->ListaZajmowanychTerminow.empty())
                    RezerwacjePracownika(*ot, *u, id);
        }
    }

    // Joins the entry opened by the workstation pass where there is one. IdGrupy is the external
    // number of the competence group, or 0 without a group. Unlike on workstations, the used Tj is
    // taken from terms of every Typ, and the operation's own maximum date is not tested.
    void RezerwacjePracownika(const TOperacjaTech& ot, const TUzupelnienieHPola& u, int32_t id)
    {
        TOperacjaWy& o = OperacjaWy(ot, kOperacjaPracownikaBezNumeru, QString());
        const TGrupaKompetencji* gk = u.whGrupyKompetencji->wGrupyKompetencji;
        for (const TTermin* t : u.ListaZajmowanychTerminow) {
            TZasobWy& r = Rezerwacja(o, *t, id, gk ? gk->Id_zewnetrzny : 0);
            r.TjZuzyty = t->tjZuzyty;
            r.Poprawnosc = true;
            if (r.DataStop > O_S->WirtaLonDataStop) {
                r.Poprawnosc = false;
                r.Uwagi = UwagaTerminuOczekiwanego(o.Id, r);
            }
        }
    }

    // Fills what workstations and workers have in common; the callers add Tj, correctness and
    // remarks. The used Tpz is the length of a term of Typ 2: from 10 to 14 it is 4, while another
    // Typ gives 0.
    static TZasobWy& Rezerwacja(TOperacjaWy& o, const TTermin& t, int32_t id, int32_t grupa)
    {
        TZasobWy& r = DodajElement(o.Zasoby);
        r.Id = id;
        r.IdGrupy = grupa;
        r.DataStart = t.Trozp;
        r.DataStop = t.Tzak;
        r.TpzZuzyty = t.Typ == 2 ? t.Tzak - t.Trozp : 0;
        return r;
    }

    static QString UwagaTerminuOczekiwanego(int32_t op, const TZasobWy& r)
    {
        return QStringLiteral("Przekroczenie spodziewanego terminu zakończenia harmonogramu. Operacja <op>%1 na "
                              "zasobie %2 kończy się w <data>%3 i przekracza przyjętą datę zakończenia "
                              "harmonogramu: <data>%4. ")
            .arg(op)
            .arg(r.Id)
            .arg(r.DataStop)
            .arg(O_S->WirtaLonDataStop);
    }

    // The entry of the operation: the first of its number, or one per
    // operation whose Id is no number (reported under the stand-in number,
    // not correct).
    TOperacjaWy& OperacjaWy(const TOperacjaTech& ot, int32_t zastepczy, const QString& uwagi)
    {
        int32_t id = 0;
        const bool numer = NumerId(ot.Id, id);
        if (TOperacjaWy* o = numer ? wgNumeru_.value(id) : bezNumeru_.value(&ot))
            return *o;
        TOperacjaWy& o = DodajElement(H_.Operacje);
        o.Id = numer ? id : zastepczy;
        o.Zasoby = std::make_unique<TObjectList<TZasobWy>>();
        o.Uwagi = uwagi;
        // The flag is set once, from the Id and the remark. A booking that ends too late is marked
        // on the booking itself and does not change the operation's flag.
        o.Poprawnosc = numer && uwagi.isEmpty();
        // The maps hold plain pointers to entries owned by H_.Operacje, so no entry may be removed
        // from that list while the schedule is being filled.
        if (numer)
            wgNumeru_.insert(id, &o);
        else
            bezNumeru_.insert(&ot, &o);
        return o;
    }

    THarm_RS& h_;
    THarmonogram& H_;
    // The first entry of each number, and the entry of each operation
    // without one.
    QHash<int32_t, TOperacjaWy*> wgNumeru_;
    QHash<const TOperacjaTech*, TOperacjaWy*> bezNumeru_;
};

// --- The input tree from the model ---

void GrupyOperacji(TOperacja& op, const TOperacjaTech& ot)
{
    // Group 1 holds the operation's variants as resources with their times. The competences follow
    // as groups of their own.
    TGrupa& g = DodajElement(op.GrupyZasobow);
    g.Id = 1;
    g.Min = ot.LiczbaZasobowMin;
    g.Max = ot.LiczbaZasobowMax;
    g.Zamienne = ot.ZamianaZasobow;
    g.WydajnoscAuto = ot.WydajnoscAuto;
    g.Zasoby = std::make_unique<TObjectList<TZasob>>();
    const auto& stanowiska = SystemProdukcyjny()->ListaStanowisk;
    for (const auto& w : ot.ListaWariantow) {
        TZasob& z = DodajElement(g.Zasoby);
        // The exported Id is the workstation's position in the system's list counted from 1, not
        // its own Id: the third workstation becomes 3. The pointers are compared, so the variant
        // must refer to an object of that very list; without a match Id keeps its initial value.
        for (std::size_t i = 0; i < stanowiska.size(); ++i)
            if (stanowiska[i].get() == w->wStanowiska)
                z.Id = static_cast<int32_t>(i + 1);
        z.Czas = w->t;
    }
    int32_t c = 0;
    for (const auto& k : ot.ListaKompetencji) {
        TGrupa& gk = DodajElement(op.GrupyZasobow);
        // Competence groups continue after the workstations' group: the first gets 2, the next 3.
        gk.Id = c++ + 2;
        // One model field supplies both bounds, so the exported group asks for an exact number.
        // Its resource list is created but left empty.
        gk.Min = k->LiczbaLubPriorytetMax;
        gk.Max = k->LiczbaLubPriorytetMax;
        gk.Zamienne = k->ZamianaZasobow;
        gk.WydajnoscAuto = k->WydajnoscAuto;
        gk.Zasoby = std::make_unique<TObjectList<TZasob>>();
    }
}

// Builds the tree with fresh running numbers instead of the model's Ids, so those may be any text.
// The lists of relations, planned operations and calendar are created empty.
std::unique_ptr<TDaneWejsciowe> DaneWejscioweZModelu()
{
    auto d = std::make_unique<TDaneWejsciowe>();
    d->DataStop = 80;
    d->ZleceniaDoPlan = std::make_unique<TObjectList<TZlecenie>>();
    d->Relacje = std::make_unique<TObjectList<TRelacja>>();
    d->OperacjeZaplanowane = std::make_unique<TObjectList<TOperacjaZaplanowana>>();
    d->Kalendarz = std::make_unique<TObjectList<TZasobKal>>();
    int32_t k = 0;
    for (const auto& zp : ProgramProdukcji()->ListaZlecenP) {
        TZlecenie& z = DodajElement(d->ZleceniaDoPlan);
        z.Id = ++k;
        z.Strategia = zp->StrategiaHarm;
        z.DataStopMax = zp->DueDate();
        z.Priorytet = zp->Priorytet;
        z.OperacjeDoPlanowania = std::make_unique<TObjectList<TOperacja>>();
        int32_t p = 0;
        for (const auto& pz : zp->ListaProcesowZ) {
            ++p;
            int32_t o = 0;
            for (const auto& oz : pz->ListaOperacjiZ) {
                TOperacja& op = DodajElement(z.OperacjeDoPlanowania);
                // Puts order, process and operation into one number: the third operation of the
                // first process of the second order gets 2000 + 10 + 3 = 2013. The operation
                // counter starts again with each process.
                op.Id = 1000 * k + 10 * p + ++o;
                op.DataStartMin = oz->DataStartMin();
                op.DataStartMax = oz->DataStartMax;
                op.GrupyZasobow = std::make_unique<TObjectList<TGrupa>>();
                // An operation without a technological counterpart keeps an empty group list, not
                // a missing one.
                if (oz->wOperacjiTech)
                    GrupyOperacji(op, *oz->wOperacjiTech);
            }
        }
    }
    return d;
}

QString TakNie(bool b)
{
    return b ? QStringLiteral("Tak") : QStringLiteral("Nie");
}

// Appends a line for the operation, one for each of its bookings or a note that there are none,
// and a blank line that separates it from the next operation.
void OpiszOperacje(const TOperacjaWy& o, QStringList& l)
{
    l << QStringLiteral(" Operacja:  Id = %1, Liczba Zasobów = %2, Poprawnosc = ")
                 .arg(o.Id)
                 .arg(Elementy(o.Zasoby).size()) +
             TakNie(o.Poprawnosc) + QStringLiteral(", Uwagi = ") + o.Uwagi;
    if (Elementy(o.Zasoby).empty())
        l << QStringLiteral("Zasoby.count = 0");
    for (const auto& z : Elementy(o.Zasoby))
        l << QStringLiteral("  Zasób:  Id = %1, IdGrupy = %2, DataStart = %3, DataStop = %4, TjZuzyty = %5, "
                            "TpzZuzyty = %6, Poprawnosc = ")
                     .arg(z->Id)
                     .arg(z->IdGrupy)
                     .arg(z->DataStart)
                     .arg(z->DataStop)
                     .arg(z->TjZuzyty)
                     .arg(z->TpzZuzyty) +
                 TakNie(z->Poprawnosc) + QStringLiteral(", Uwagi = ") + z->Uwagi;
    l << QString();
}

// The averages are Currency values and go through CurrToStr; the other measures are plain numbers.
QString OpisWskaznikow(const TWskazniki& w)
{
    return QStringLiteral("Wskazniki:  Cmax = ") + QString::number(w.Cmax) + QStringLiteral(", Csr = ") +
           CurrToStr(w.Csr) + QStringLiteral(", Fmax = ") + QString::number(w.Fmax) + QStringLiteral(", Fsr = ") +
           CurrToStr(w.Fsr) + QStringLiteral(", Fsum = ") + QString::number(w.Fsum) + QStringLiteral(", Lmax = ") +
           QString::number(w.Lmax) + QStringLiteral(", Lsr = ") + CurrToStr(w.Lsr) + QStringLiteral(", Tmax = ") +
           QString::number(w.Tmax) + QStringLiteral(", Tsr = ") + CurrToStr(w.Tsr) + QStringLiteral(", Tsum = ") +
           QString::number(w.Tsum) + QStringLiteral(", Emax = ") + QString::number(w.Emax) +
           QStringLiteral(", Esr = ") + CurrToStr(w.Esr) + QStringLiteral(", U = ") + QString::number(w.U);
}

// The folder is taken relative to the current directory at the moment of the call, and the time
// stamp keeps dumps of different moments apart.
QString PlikRaportu(const QString& poczatek)
{
    return QDir::current().filePath(QStringLiteral("_Raporty/") + poczatek + TO_S::BiezacyDataCzasToString() +
                                    QStringLiteral(".txt"));
}

} // namespace

// Without schedules the single entry has no measures, which is why OpisDanychWyjsciowych tests
// Wskazniki before describing them. Its remark comes from O_S->Uwagi, where the JSON import leaves
// its report on looped relations. Null schedules in the list are passed over without an entry.
bool ZapisDanychDoStruktury_WirtaJSON(THistoriaRS& historia, TDaneWyjsciowe& dane)
{
    dane.Harmonogramy = std::make_unique<TObjectList<THarmonogram>>();
    const TListaHarmonogramow& blh = historia.BiezacaListaHarmonogramow();
    if (blh.empty()) {
        THarmonogram& H = DodajElement(dane.Harmonogramy);
        H.Nazwa = QStringLiteral("nie wygenerowany");
        H.Operacje = std::make_unique<TObjectList<TOperacjaWy>>();
        H.Uwagi = O_S->Komentarz + QStringLiteral(" <br> ") + O_S->Uwagi;
        return true;
    }
    for (const auto& h : blh)
        if (h)
            TWypelnianieHarmonogramu(*h, DodajElement(dane.Harmonogramy)).Wypelnij();
    return true;
}

// Errors found by the check are shown to the user but do not hold back the text, and the result of
// the dump is ignored. Without a history object the tree is still checked, dumped and serialised,
// with no schedule list filled in.
QString WriteApsOutputJson()
{
    if (!O_S->wDaneWejsciowe) {
        ShowMessage(QStringLiteral("Brak danych wejściowych z importu JSON: harmonogramów nie można sprawdzić ani "
                                   "przekazać. Najpierw wczytaj dane wejściowe."));
        return {};
    }
    auto wy = std::make_unique<TDaneWyjsciowe>();
    if (HistoriaRS())
        ZapisDanychDoStruktury_WirtaJSON(*HistoriaRS(), *wy);
    if (!KontrolaUstawieniaOperacji(O_S->wDaneWejsciowe, wy.get(), false,
                                    PlikRaportu(QStringLiteral("WirtaS_Kontrola_wDaneWE-wDaneWY_"))))
        ShowMessage(QStringLiteral("Znaleziono błędy"));
    WriteApsOutputDump(wy.get(), PlikRaportu(QStringLiteral("WirtaS_preJSON_wDaneWY_")));
    const QString tekst = ObjectToJsonText(wy.get());
    // FreeObjectTree takes a raw pointer, so ownership is given up first. The text must be
    // complete by then, as it is made from this tree.
    TDaneWyjsciowe* drzewo = wy.release();
    FreeObjectTree(drzewo);
    return tekst;
}

QString TekstDanychWejsciowychZModelu()
{
    const std::unique_ptr<TDaneWejsciowe> d = DaneWejscioweZModelu();
    return ObjectToJsonText(d.get());
}

bool WriteApsInputJson()
{
    TDaneWejsciowe* d = DaneWejscioweZModelu().release();
    WriteApsInputDump(d, QDir::current().filePath(QStringLiteral("DaneWejscioweDoJSON.txt")));
    const QString tekst = ObjectToJsonText(d);
    FreeObjectTree(d);
    const QString plik = QDir::current().filePath(QStringLiteral("DaneWE_test_") +
                                                  FormatDateTime(QStringLiteral("dd.mm.yyyy_hh-nn-ss"), Now()) +
                                                  QStringLiteral(".txt"));
    QString blad;
    // A failed write is noted in the run log alone; the result stays true, so callers cannot learn
    // of it from the return value.
    if (!WriteFileSafely(plik, EncodeCp1250(tekst), &blad))
        O_S->LogAddText(QStringLiteral("nie zapisano ") + plik + QStringLiteral(": ") + blad);
    return true;
}

// A null tree gives an empty list, which WriteApsOutputDump hands on to the writer like any other
// description.
QStringList OpisDanychWyjsciowych(const TDaneWyjsciowe* dane)
{
    QStringList l;
    if (!dane)
        return l;
    l << QStringLiteral("wDaneWyjsciowe")
      << QStringLiteral("Liczba harmonogramów = ") + QString::number(Elementy(dane->Harmonogramy).size());
    for (const auto& H : Elementy(dane->Harmonogramy)) {
        l << QStringLiteral("Harmonogram:  Nazwa = ") + H->Nazwa + QStringLiteral(", Liczba Operacji = ") +
                 QString::number(Elementy(H->Operacje).size()) + QStringLiteral(", Poprawnosc = ") +
                 TakNie(H->Poprawnosc) + QStringLiteral(", Czesciowy = ") + TakNie(H->Czesciowy) +
                 QStringLiteral(", Uwagi = ") + H->Uwagi
          << QStringLiteral("Operacje - opis szczegółowy");
        if (Elementy(H->Operacje).empty())
            l << QStringLiteral("Operacje.count = 0");
        for (const auto& o : Elementy(H->Operacje))
            OpiszOperacje(*o, l);
        if (H->Wskazniki)
            l << OpisWskaznikow(*H->Wskazniki);
    }
    return l;
}

bool WriteApsOutputDump(const TDaneWyjsciowe* dane, const QString& nazwaPliku)
{
    return ZapiszZrzutAPS(OpisDanychWyjsciowych(dane), nazwaPliku, QStringLiteral("danych wyjściowych"));
}
