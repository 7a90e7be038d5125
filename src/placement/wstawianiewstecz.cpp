#include "placement/wstawianiewstecz.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "app/obslugaT.h"
#include "coverage/budowalistzajetosci.h"
#include "coverage/licznikisilnika.h"
#include "coverage/najblizszeograniczenie.h"
#include "model/procedury.h"
#include "model/toperacjatech.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "placement/krokiwstawiania.h"
#include "placement/ostatniaproba.h"
#include "placement/przydzielhpoledohstanowiskbackward.h"
#include "platform/formattext.h"
#include "platform/pump.h"
#include "platform/rounding.h"
#include "schedule/jednostkizamienne.h"
#include "schedule/nawigacja.h"
#include "schedule/opisyhpol.h"
#include "schedule/podzial.h"
#include "schedule/problemyharmonogramu.h"
#include "schedule/resultof_whpo_ttrwania.h"
#include "schedule/sasiedzihpola.h"
#include "schedule/pamiecstanowiskwariantow.h"
#include "schedule/tharm_rs.h"
#include "schedule/wyszukiwanie.h"
#include "schedule/zazebienie.h"

namespace {

constexpr int32_t kMaxPrzebiegow = 100;

constexpr TRodzajProblemu kOknoBwd{
    "OKNO_BWD", kWagaOstrzezenie, "Nie udało się ułożyć operacji wstecz w zadanym przedziale",
    "zadany przedział rozpoczęcia %s - %s, nieprzydzielony czas operacji %d.",
    "Zlecenie mogło zostać ułożone w przód - sprawdź termin zakończenia zlecenia i kalendarz stanowisk."};

// What the placed field leaves its successors short of, over all of them.
struct TNiedobor {
    int32_t tj = 0;
    int32_t tpz = 0;
    int32_t czas = 0;
    bool Jest() const { return tj > 0 || tpz > 0; }
};

// One insertion: the state of its passes.
class TWstawianieWstecz {
public:
    TWstawianieWstecz(THarm_RS& wh, THPole*& whpo, int32_t maxTZak, const DWIE_LICZBY& wynik)
        : wh_(wh), whpo_(whpo), op_(*OperacjaTechHPola(*whpo)), koniec_(maxTZak), wynik_(wynik)
    {
    }

    DWIE_LICZBY Wykonaj();

private:
    // False when the passes end.
    bool Przebieg(int32_t nr);
    void UstawBezSzukania();
    void Ustaw();
    void Rozlicz(bool niepelne);
    // sumuj: the workstation group's list is summed (for the constraint
    // searches, which alone read it).
    void BudujListyWybranych(bool sumuj = true);
    void KorygujListyWybranych();
    void Faza22();
    void Fazy25i26();
    void Kawalek(int32_t c1, int32_t ct, int32_t ctpz);
    void Faza26();
    void NastepnyPunkt();
    void Faza24();
    bool Przyjety24() const;
    TNiedobor SprawdzNastepne() const;
    bool KoniecPrzebiegow(int32_t przebiegow, const TNiedobor& n) const;
    void OknoBwd(const TNiedobor& n);

    bool Podzielna() const { return op_.Preemption || op_.Resumability; }
    bool Stop() const { return O_S && O_S->Stop; }
    bool Ustawione() const { return whpo_->Ustawione; }
    int32_t Tpz() const { return whpo_->wWariantu ? whpo_->wWariantu->EwentualnyTpz() : 0; }
    int32_t ReleaseDate() const
    {
        const TZlecenieProd* zlecenie = ZleceniePola(*whpo_);
        return zlecenie ? zlecenie->ReleaseDate() : 0;
    }
    // Only a start placed in this pass is judged.
    bool PozaOknem() const
    {
        return poczatek_ && (wynik_.TBegin < op_.WirtaLonDataStartMin || wynik_.TBegin > op_.WirtaLonDataStartMax);
    }
    bool PrzedReleaseDate() const { return poczatek_ && wynik_.TBegin < ReleaseDate(); }
    // The start of the field's earliest part so far.
    void Poczatek(int32_t t)
    {
        wynik_.TBegin = t;
        poczatek_ = true;
    }
    // While the first placement of the pass is pending, it fixes the end.
    void Koniec(int32_t t)
    {
        if (pierwszyOczekuje_) {
            wynik_.TEnd = t;
            pierwszyOczekuje_ = false;
        }
    }
    void Odejmij(const ResultOf_whpo_tTrwania& r)
    {
        c_ = NasyconeDoInt32(int64_t{c_} - r.tjZuzyty - r.tpzZuzyty);
    }

    // A trial (nothing booked) or a commit of pole ending by ddo after ogr
    // (none: no constraint). The result record starts empty for every call,
    // so only what the call set is judged.
    void Probuj(int32_t ddo, const TOgraniczenie* ogr) { Przydziel(*whpo_, true, false, ddo, ogr); }
    void Zatwierdz(THPole& pole, int32_t ddo, const TOgraniczenie* ogr) { Przydziel(pole, false, false, ddo, ogr); }
    void Przydziel(THPole& pole, bool test, bool koryguj, int32_t ddo, const TOgraniczenie* ogr);
    // The nearest constraint before przed, or none.
    std::optional<TOgraniczenie> Szukaj(int32_t przed) const;
    void Najblizsze(int32_t przed) { ogr_ = Szukaj(przed); }
    const TOgraniczenie* Ogr() const { return ogr_ ? &*ogr_ : nullptr; }
    void Merge() { PolaczKawalki(whpo_, op_, false); }

    THarm_RS& wh_;
    THPole*& whpo_;
    const TOperacjaTech& op_;
    // The latest end of the current pass and of the next one.
    int32_t koniec_;
    int32_t nastepnyKoniec_ = 0;
    DWIE_LICZBY wynik_;
    ResultOf_whpo_tTrwania r_;
    std::optional<TOgraniczenie> ogr_;
    int32_t lokalneDo_ = 0;
    int32_t c_ = 0;
    bool znaleziono_ = false;
    bool pierwszyOczekuje_ = true;
    // A start was placed in this pass.
    bool poczatek_ = false;
    TNiedobor niedobor_;
};

DWIE_LICZBY TWstawianieWstecz::Wykonaj()
{
    LogujWstawianie(u"WHP_DGZ_BWD WstawHPoleWSTECZoGrupyZasobow ");
    c_ = SaturatingAdd(MaksymalnyTjWGrupach(*whpo_), Tpz());
    try {
        int32_t nr = 0;
        while (Przebieg(nr++)) {
            koniec_ = nastepnyKoniec_;
        }
        if (PrzedReleaseDate() || koniec_ < ReleaseDate())
            wynik_.CzasyOK = false;
        if ((!wynik_.CzasyOK || PozaOknem()) && ZleceniePola(*whpo_)
            && ZleceniePola(*whpo_)->StrategiaHarm == QStringLiteral("Backward") && !Stop())
            OknoBwd(niedobor_);
    } catch (...) {
        // Whatever was placed, the caller must not take it as a placement.
        wynik_.CzasyOK = false;
    }
    ogr_.reset();
    return wynik_;
}

bool TWstawianieWstecz::Przebieg(int32_t nr)
{
    const TPrzebiegZProbami proby;
    lokalneDo_ = koniec_;
    nastepnyKoniec_ = koniec_;
    if (LogWstawiania())
        LogujWstawianie(QStringLiteral("WHP_DGZ_B iteracja ") + QString::number(nr));
    PokazPostepWstawiania(op_, ZleceniePola(*whpo_));
    znaleziono_ = false;
    ogr_.reset();
    wynik_.CzasyOK = false;
    // The start of an earlier pass, or of the caller's record, is no start
    // of this one.
    wynik_.TBegin = 0;
    poczatek_ = false;
    pierwszyOczekuje_ = true;
    UstawBezSzukania();
    if (!Stop() && !Ustawione())
        Ustaw();
    // A field not wholly placed is no placement: what its commits booked
    // goes back below, as after a successor conflict.
    const bool niepelne = c_ > 0;
    if (niepelne) {
        whpo_->Ustawione = false;
        znaleziono_ = false;
    }
    wynik_.CzasyOK = Ustawione();
    ogr_.reset();
    ProcessMessages();
    Rozlicz(niepelne);
    return !KoniecPrzebiegow(nr + 1, niedobor_);
}

// The candidates, their lists and the constraints, then the phases.
void TWstawianieWstecz::Ustaw()
{
    WybierzWszystkieWarianty(wh_, op_);
    LogujWstawianie(u"WHPo_BWD: tworzenie listy wybranych Zasobow_i_Grup + BudujListyZajetosci");
    WybierzKompetencje(wh_, whpo_, op_);
    // A correction trial reads no group list: the list is summed after it.
    BudujListyWybranych(!KorektaListWybranych(*whpo_));
    // A correction trial runs with no constraint before the field and the
    // constraint is found again after it: found here only when none follows.
    if (!KorektaListWybranych(*whpo_))
        Najblizsze(lokalneDo_);
    LogujWstawianie(u"WHPo_BWD /WyznaczNajblizszeOgraniczenia DlaHPolaBackward");
    KorygujListyWybranych();
    c_ = SaturatingAdd(MaksymalnyTjWGrupach(*whpo_), Tpz());
    LogujWstawianie(u"WHPo_BWD faza 1");
    if (Ogr() && !Podzielna())
        Faza22();
    if (Ogr() && Podzielna())
        Fazy25i26();
    if (!Stop() && !Ustawione())
        Faza24();
}

// The successors, the window and what the next pass starts from.
void TWstawianieWstecz::Rozlicz(bool niepelne)
{
    niedobor_ = SprawdzNastepne();
    if (niedobor_.Jest() && poczatek_ && wynik_.TBegin > 0) {
        wynik_.CzasyOK = false;
        if (niedobor_.czas > 0) {
            const int32_t od = wynik_.TEnd > 0 && wynik_.TEnd < koniec_ ? wynik_.TEnd : koniec_;
            nastepnyKoniec_ = NasyconeDoInt32(int64_t{od} - niedobor_.czas);
        }
    }
    if (!wynik_.CzasyOK && (niedobor_.Jest() || niepelne))
        CofnijUstawienie(wh_, whpo_, op_, false);
    if (PozaOknem()) {
        nastepnyKoniec_ = koniec_;
        wynik_.CzasyOK = false;
    }
}

// Pre-planned and zero operations are placed without a search.
void TWstawianieWstecz::UstawBezSzukania()
{
    if (op_.WirtaLonZaplanowana) {
        UstawZaplanowana(wh_, *whpo_, op_, wynik_, QStringLiteral("WHPwpDGZ ustawiono: op zaplanowana"));
        poczatek_ = true;
        c_ = 0;
        znaleziono_ = true;
    }
    if (OperacjaZerowa(*whpo_)) {
        UstawZerowa(*whpo_, lokalneDo_, wynik_, QStringLiteral("WHPo_BWD ustawiono: op zerowa"));
        poczatek_ = true;
        c_ = 0;
        znaleziono_ = true;
    }
}

void TWstawianieWstecz::BudujListyWybranych(bool sumuj)
{
    LogujWstawianie(u"WHPo_BWD /tworzenie listy wybranych Zasobow_i_Grup + BudujListyZajetosci");
    // The chosen workstations' own lists were rebuilt at the start of this
    // pass and nothing has been booked since: the group's list is their sum,
    // taken over the moments each search reads.
    if (sumuj)
        SumujListeZajetosci_GrupyStanowiskNaZadanie(wh_);
    LogujWstawianie(u"WHPo_BWD /self.BudujListeZajetosci_GrupyStanowisk(whpo)");
}

// A trial that narrows the chosen candidates; their lists and the
// constraints are then found again. Not for a blocked order.
void TWstawianieWstecz::KorygujListyWybranych()
{
    if (!KorektaListWybranych(*whpo_))
        return;
    Przydziel(*whpo_, true, true, lokalneDo_, Ogr());
    // A trial books nothing: the lists of the resources are still those just
    // built; only the workstation group's list follows the narrowed choice.
    LogujWstawianie(u"WHPo_BWD /BudujListyZajetosciZasobow_i_Grup");
    BudujListyWybranych();
    Najblizsze(lokalneDo_);
    LogujWstawianie(u"WHPo_BWD /2 WyznaczNajblizszeOgraniczenia DlaHPolaBackward");
}

std::optional<TOgraniczenie> TWstawianieWstecz::Szukaj(int32_t przed) const
{
    ++LicznikiSilnika().Ograniczenia;
    const THStanowisko* whs = StanowiskoDoSzukania(wh_, *whpo_);
    if (!whs)
        return std::nullopt;
    return WyznaczNajblizszeOgraniczenieDlaHPolaBackward(*whpo_, *whs, przed);
}

void TWstawianieWstecz::Przydziel(THPole& pole, bool test, bool koryguj, int32_t ddo, const TOgraniczenie* ogr)
{
    r_ = ResultOf_whpo_tTrwania{};
    PrzydzielHPoleDoHStanowiskBackward(wh_, pole, test, koryguj, ddo, OgraniczenieDoPrzydzialu(ogr), r_);
}

// Phase 2.2: an indivisible field whole after the nearest constraint that
// leaves it room, else the search goes on below that constraint.
void TWstawianieWstecz::Faza22()
{
    static const TNapis k22(QStringLiteral("2.2. po whpoB_ogr <> nil"));
    do {
        const TOgraniczenie& ogr = *Ogr();
        Probuj(lokalneDo_, &ogr);
        // Only the whole field: one that left set-up unplaced would fail
        // the pass while room below may hold it.
        if (r_.OK && r_.poczatekTj >= ogr.tZak && int64_t{c_} - r_.tjZuzyty - r_.tpzZuzyty < 1) {
            Poczatek(r_.PoczatekTpz);
            Odejmij(r_);
            Koniec(r_.koniec);
            Zatwierdz(*whpo_, lokalneDo_, &ogr);
            UstawZWyniku(*whpo_, r_, 22, k22);
        }
        // A constraint starts before the point it was searched from.
        lokalneDo_ = ogr.tRozp;
        Najblizsze(lokalneDo_);
    } while (!Ustawione() && !znaleziono_ && Ogr());
}

// Phases 2.5 and 2.6: a divisible field piece by piece into the gaps after
// constraints, or its whole rest into the first gap that holds it.
void TWstawianieWstecz::Fazy25i26()
{
    bool kawalkiMozliwe = true;
    const auto dalej = [&] { return !Ustawione() && Ogr() && c_ > 0 && !znaleziono_; };
    do {
        kawalkiMozliwe = true;
        int32_t ct = MaksymalnyTjWGrupach(*whpo_);
        int32_t ctpz = Tpz();
        c_ = SaturatingAdd(ct, ctpz);
        pierwszyOczekuje_ = true;
        bool pierwszyWLuce = false;
        do {
            const TOgraniczenie& ogr = *Ogr();
            if (int64_t{lokalneDo_} - ogr.tZak > 0 && !Ustawione()) {
                if (pierwszyOczekuje_) {
                    Koniec(lokalneDo_);
                    pierwszyWLuce = true;
                }
                Probuj(lokalneDo_, &ogr);
                // A trial that failed laid nothing, whatever its record
                // holds.
                const int32_t tj = r_.OK ? SufitInt32(r_.tjZuzytyR) : 0;
                const int32_t tpz = r_.OK ? r_.tpzZuzyty : 0;
                ct = NasyconeDoInt32(int64_t{ct} - tj);
                ctpz = NasyconeDoInt32(int64_t{ctpz} - tpz);
                const int32_t c1 = NasyconeDoInt32(int64_t{c_} - tj - tpz);
                if (r_.OK && (r_.tjZuzyty > 0 || r_.tpzZuzyty > 0)) {
                    if (c1 < 1)
                        Faza26();
                    else if (op_.Preemption || !op_.Resumability || ogr.OdKalendarza)
                        Kawalek(c1, ct, ctpz);
                    else
                        // A resumable operation that this constraint, not
                        // coming from a calendar, may not interrupt.
                        kawalkiMozliwe = false;
                } else if (pierwszyWLuce) {
                    pierwszyOczekuje_ = true;
                    Merge();
                }
            }
            NastepnyPunkt();
            pierwszyWLuce = false;
        } while (!Ustawione() && !znaleziono_ && Ogr() && kawalkiMozliwe);
        if (!kawalkiMozliwe) {
            pierwszyOczekuje_ = true;
            Merge();
        }
        if (Stop())
            return;
    } while (op_.Resumability ? (dalej() || (!kawalkiMozliwe && Ogr()))
                              : !(Ustawione() || !Ogr() || c_ < 1 || znaleziono_));
}

// Phase 2.5: the part laid after the constraint becomes a placed piece
// after the field; the field keeps the rest.
void TWstawianieWstecz::Kawalek(int32_t c1, int32_t ct, int32_t ctpz)
{
    static const TNapis k25(QStringLiteral("2.5.b  za ost., podzielna, przycięta, backward"));
    c_ = c1;
    Poczatek(r_.PoczatekTpz);
    THPole* kawalek = PodzielHPole2(whpo_, 0, c1, ct, ctpz, r_.tpzZuzyty, r_.tjZuzyty, false, nullptr);
    if (!kawalek)
        return;
    Zatwierdz(*kawalek, lokalneDo_, Ogr());
    // The piece's mark is set after the commit, which marks what it books;
    // the commit also puts the piece on the workstation it booked.
    UstawZWyniku(*kawalek, r_, 251, k25);
}

// Phase 2.6: the whole rest fits after the constraint.
void TWstawianieWstecz::Faza26()
{
    static const TNapis k26(QStringLiteral("2.3.b przed ograniczeniem, w całości lub końcówka, backward"));
    Poczatek(r_.PoczatekTpz);
    wynik_.opis = QStringLiteral("2.6. przed ograniczeniem, w całości lub końcówka");
    Zatwierdz(*whpo_, lokalneDo_, Ogr());
    UstawZWyniku(*whpo_, r_, 231, k26);
    Odejmij(r_);
}

// From below the constraint just passed: the next constraint below it.
void TWstawianieWstecz::NastepnyPunkt()
{
    const TOgraniczenie& ogr = *Ogr();
    const bool jest = Szukaj(lokalneDo_).has_value();
    lokalneDo_ = jest ? ogr.tRozp : std::min(lokalneDo_, r_.PoczatekTpz);
    Najblizsze(lokalneDo_);
}

// Phase 2.4: what is left, below the last constraint or with none.
void TWstawianieWstecz::Faza24()
{
    static const TNapis k24(QStringLiteral("2.4. pierwsze. whpoB_ogr = nil"));
    Probuj(lokalneDo_, Ogr());
    if (!r_.OK) {
        znaleziono_ = false;
        return;
    }
    if (!Przyjety24() || r_.PoczatekTpz < 0)
        return;
    Koniec(r_.koniec);
    Poczatek(r_.PoczatekTpz);
    Odejmij(r_);
    Zatwierdz(*whpo_, lokalneDo_, Ogr());
    UstawZWyniku(*whpo_, r_, 24, k24);
}

// An indivisible field only when the trial laid exactly its whole
// normative work and set-up; a divisible one when it laid some of what it
// has.
bool TWstawianieWstecz::Przyjety24() const
{
    const TWariantOperacji& w = *whpo_->wWariantu;
    if (!Podzielna()) {
        const double norma = static_cast<double>(whpo_->tTrwaniaNormatywny(false)) * WspZamiennej(*whpo_, &w);
        return r_.tjZuzyty == RoundHalfEven(norma) && r_.tpzZuzyty == Tpz() - whpo_->tpzRed;
    }
    return (w.t > 0 && r_.tjZuzyty > 0) || (w.tpz > 0 && r_.tpzZuzyty > 0) || w.t == 0 || w.tpz == 0;
}

// The placed successors of the operation's last field that start before
// its overlap moment towards them.
TNiedobor TWstawianieWstecz::SprawdzNastepne() const
{
    TNiedobor n;
    THProces& proces = *whpo_->wHProcesu;
    THPole* ostatnie = HPoleOstatnieWOperacji(proces, whpo_);
    if (!ostatnie)
        return n;
    const int32_t tpzBrak = Tpz() - (whpo_->tpzRed + whpo_->tpzZuzyty);
    DlaHPolNastepnych(*ostatnie, [&](THPole& whpoN) {
        // An unplaced successor has no start to be late for.
        if (!whpoN.Ustawione)
            return;
        const int32_t doTerminu = ostatnie->TZakonczeniaZaz(whpoN);
        const int32_t start = whpoN.tRozp();
        if (start < doTerminu) {
            const int64_t K = int64_t{TjZuzytyDo(proces, *whpo_, doTerminu)} - TjZuzytyDo(proces, *whpo_, start);
            n.tj = std::max(n.tj, NasyconeDoInt32(std::max<int64_t>(K, 1)));
            n.czas = std::max(n.czas, NasyconeDoInt32(int64_t{doTerminu} - start));
        }
        n.tpz = std::max(n.tpz, tpzBrak);
    });
    return n;
}

bool TWstawianieWstecz::KoniecPrzebiegow(int32_t przebiegow, const TNiedobor& n) const
{
    return wynik_.CzasyOK || koniec_ <= 0 || nastepnyKoniec_ == koniec_ || n.tj == 0 || koniec_ < n.tj
           || przebiegow >= kMaxPrzebiegow || PrzedReleaseDate() || ReleaseDate() > koniec_ || Stop();
}

// A field of a "Backward" order that missed its bounds.
void TWstawianieWstecz::OknoBwd(const TNiedobor& n)
{
    QString uwaga = QStringLiteral("<br>")
                    + Format(QStringLiteral("Nie udało się ustalić terminu rozpoczęcia operacji metodą wstecz <op>%s w "
                                            "zadanym przedziale czasu. Data start min:<data>%d, data start "
                                            "max:<data>%d. Ustalona:<data>%d, nie ustawiony czas:%d, nie ustawiony "
                                            "tpz:%d "),
                             {op_.Id, op_.WirtaLonDataStartMin, op_.WirtaLonDataStartMax, whpo_->tRozp(), n.tj,
                              n.tpz});
    if (c_ > 0)
        uwaga += Format(QStringLiteral("nieprzydzielony czas operacji:%d "), {c_});
    uwaga += QStringLiteral("/ ") + OpisFull(*whpo_);
    wh_.UwagiHarmPoprawnego += uwaga;
    DodajProblem(wh_, kOknoBwd, whpo_, nullptr, QString(),
                 {TimeUnitsToDateText(op_.WirtaLonDataStartMin), TimeUnitsToDateText(op_.WirtaLonDataStartMax), c_});
}

} // namespace

DWIE_LICZBY WstawHPoleWsteczDoGrupyZasobow(THarm_RS& wh, THPole*& whpo, [[maybe_unused]] bool test,
                                           [[maybe_unused]] bool zkorektaListyZasobow, int32_t maxTZak,
                                           DWIE_LICZBY wynik)
{
    if (!whpo || !whpo->wWariantu || !OperacjaTechHPola(*whpo) || !whpo->wHProcesu) {
        wynik.CzasyOK = false;
        return wynik;
    }
    const TPamiecPojemnosciGrup pojemnosciGrup;
    const TPamiecStanowiskWariantow stanowiskaWariantow;
    return TWstawianieWstecz(wh, whpo, maxTZak, wynik).Wykonaj();
}
