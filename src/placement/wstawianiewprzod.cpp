#include "placement/wstawianiewprzod.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <memory>
#include <type_traits>
#include <vector>

#include "app/obslugaT.h"
#include "coverage/budowalistzajetosci.h"
#include "coverage/licznikisilnika.h"
#include "model/procedury.h"
#include "model/tgrupakompetencji.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "coverage/najblizszeograniczenie.h"
#include "coverage/terminydostepnosci.h"
#include "placement/krokiwstawiania.h"
#include "placement/lukazakrotka.h"
#include "placement/ostatniaproba.h"
#include "placement/przydzielhpoledohstanowiskforward.h"
#include "platform/formattext.h"
#include "platform/pump.h"
#include "schedule/czasytrwaniawydajnosc.h"
#include "schedule/jednostkizamienne.h"
#include "schedule/kontroleharmonogramu.h"
#include "schedule/podzial.h"
#include "schedule/problemyharmonogramu.h"
#include "schedule/relacjetypu2.h"
#include "schedule/resultof_whpo_ttrwania.h"
#include "schedule/pamiecstanowiskwariantow.h"
#include "schedule/tharm_rs.h"
#include "schedule/wyszukiwanie.h"

namespace {

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

constexpr TRodzajProblemu kRel2{
    "REL2", kWagaOstrzezenie, "Relacja typu 2 niespełniona",
    "operacja następna nie ma wspólnego stanowiska z tą operacją - rezerwacja stanowiska dla niej pominięta.",
    "Sprawdź warianty stanowisk obu operacji - relacja typu 2 wymaga wspólnego stanowiska."};
constexpr TRodzajProblemu kOkno{"OKNO", kWagaOstrzezenie, "Operacja poza zadanym przedziałem rozpoczęcia",
                                "zadany przedział rozpoczęcia %s - %s, ustalone rozpoczęcie %s.",
                                "Sprawdź zadane terminy rozpoczęcia operacji i kalendarz stanowisk."};

// A trial's result copied whole, padding and all: copied member by member,
// its odd length went byte by byte, at every commit of a field.
void Przepisz(ResultOf_whpo_tTrwania& cel, const ResultOf_whpo_tTrwania& zrodlo)
{
    static_assert(std::is_trivially_copyable_v<ResultOf_whpo_tTrwania>);
    std::memcpy(&cel, &zrodlo, sizeof cel);
}

constexpr ResultOf_whpo_tTrwania kBrakWyniku{};

// One insertion: the state of its passes.
class TWstawianieWPrzod {
public:
    TWstawianieWPrzod(THarm_RS& wh, THPole*& whpo, int32_t minTRozp, int32_t minTZak)
        : wh_(wh), whpo_(whpo), op_(*OperacjaTechHPola(*whpo)), minTRozp_(minTRozp), minTZak_(minTZak)
    {
    }

    DWIE_LICZBY Wykonaj();

private:
    void Przebieg(int32_t nr);
    void UstawBezSzukania();
    void WybierzWarianty();
    void SprawdzRelacjeTypu2();
    // sumuj: the workstation group's list is summed (for the constraint
    // searches, which alone read it).
    void BudujListyWybranych(bool sumuj = true);
    void SzukajOgraniczen();
    void KorygujListyWybranych();
    void Faza1();
    void Faza12();
    void Fazy15i16();
    void Kawalek(int32_t c1, int32_t ct, int32_t ctpz);
    void Faza16();
    void NastepnyPunkt();
    void Faza131();
    void Faza17();
    void Okno();
    void PoNieudanym();

    bool Podzielna() const { return op_.Preemption || op_.Resumability; }
    bool UstalonyCykl() const { return O_S && O_S->UstawieniaINI_YV.UstalonyCyklRozpOperacji; }
    bool Stop() const { return O_S && O_S->Stop; }
    bool Ustawione() const { return whpo_->Ustawione; }
    bool PozaOknem() const
    {
        return wynik_.TBegin < op_.WirtaLonDataStartMin || wynik_.TBegin > op_.WirtaLonDataStartMax;
    }
    int32_t Tpz() const { return whpo_->wWariantu ? whpo_->wWariantu->EwentualnyTpz() : 0; }

    // A trial (nothing booked) or a commit of pole from od before ogr (none:
    // no constraint). The result record starts empty for every call, so
    // only what the call set is judged.
    void Probuj(int32_t od, const TOgraniczenie* ogr) { Przydziel(*whpo_, true, false, od, ogr); }
    // A trial in the gap before ogr; one that cannot succeed is answered
    // without running it, with what it would have left behind. miara holds
    // what the answer reads, taken at the pass's first gap.
    void ProbujWLuce(const TOgraniczenie& ogr, std::optional<TMiaraLuk>& miara);
    // miara, taken anew when the field's variant is no longer the one it
    // was taken with.
    const TMiaraLuk& Miara(std::optional<TMiaraLuk>& miara) const;
    // A gap found too short, answered without its trial.
    void Pomin(TWariantOperacji* wariant);
    // While the gap before the constraint found is too short for the field
    // and passing it would leave the field's variant as it is, phase 1.2's
    // walk goes at once to the first gap it would try, or to the first
    // moment with no constraint ahead, and searches only there.
    void DoLuki(std::optional<TMiaraLuk>& miara);
    // The same walked gap by gap, for the check: it should come to za.
    void DoLukiKrokami(int32_t za, const TMiaraLuk& miara, TSprawdzanie& sprawdzanie);
    void Zatwierdz(THPole& pole, int32_t od, const TOgraniczenie* ogr) { Przydziel(pole, false, false, od, ogr); }
    // The commit from od with nothing ahead that takes over the correction
    // trial's map, as WynikKorekty found just before.
    void ZatwierdzZKorekty(int32_t od)
    {
        Przepisz(r_, kBrakWyniku);
        ZatwierdzWPrzodZProby(wh_, *whpo_, od, r_);
    }
    // The result of a trial from od with nothing ahead, when it is the
    // correction trial's: no assignment call came after that one, and the
    // commit from od would take over its map. False when the trial must run.
    // zMapa: the kept trial is still the correction trial, for the commit
    // (with the check on, the trial ran and is kept in its place).
    bool WynikKorekty(int32_t od, bool& zMapa);
    void Przydziel(THPole& pole, bool test, bool koryguj, int32_t od, const TOgraniczenie* ogr);
    // The nearest constraint at od, or none.
    std::optional<TOgraniczenie> Szukaj(int32_t od) const;
    // The same for phase 1.2's walk, whose trials book nothing: its
    // searcher is kept while the field keeps its variant and workstation.
    std::optional<TOgraniczenie> SzukajWMarszu(int32_t od);
    // While the constraint found holds the moment searched from, phase
    // 1.2's walk only goes on from its end, trying nothing: it goes at
    // once to the first moment no constraint holds, and searches there.
    void PrzezZajete();
    // The same walked from constraint to constraint, for the check: it
    // should come to za.
    void PrzezZajeteKrokami(int32_t za, TSprawdzanie& sprawdzanie);
    // whpoB_ogr := the nearest constraint at od.
    void Najblizsze(int32_t od) { ogr_ = Szukaj(od); }
    // The same as the pass's first search, just before phase 1: nothing is
    // booked between it and phase 1.2's walk, which goes on with its
    // searcher.
    void NajblizszeNaPoczatekMarszu(int32_t od)
    {
        marsz_.reset();
        ogr_ = SzukajWMarszu(od);
    }
    const TOgraniczenie* Ogr() const { return ogr_ ? &*ogr_ : nullptr; }
    void Zwolnij() { ogr_.reset(); }
    // The placed field's times, used amounts and mark from r.
    void UstawZWyniku(THPole& pole, int32_t PozWstaw, const TNapis& PozOdniesienia)
    {
        ::UstawZWyniku(pole, r_, PozWstaw, PozOdniesienia);
    }
    // The pieces placed so far join the field again.
    void Merge() { PolaczKawalki(whpo_, op_, true); }

    THarm_RS& wh_;
    THPole*& whpo_;
    const TOperacjaTech& op_;
    int32_t minTRozp_;
    int32_t minTZak_;
    DWIE_LICZBY wynik_;
    ResultOf_whpo_tTrwania r_;
    std::optional<TOgraniczenie> ogr_;
    // Phase 1.2's searcher and the field's variant and workstation it was
    // made for.
    std::optional<TSzukanieNaprzod> marsz_;
    const TWariantOperacji* marszWariant_ = nullptr;
    const THStanowisko* marszStanowisko_ = nullptr;
    int32_t lokalneOd_ = 0;
    int32_t c_ = 0;
    // The last gap before a constraint (phase 1.5), for the 1.7 mark.
    int32_t b_ = 0;
    bool znaleziono_ = false;
    bool pierwszyOczekuje_ = true;
    bool okno_ = false;
    // The candidates were searched for in this pass.
    bool szukano_ = false;
    // The field could not be placed: another pass would find the same.
    bool nieUstawione_ = false;
    // Once a pass failed with free-slot listings cut short at the set
    // number of slots, the passes after it list every slot.
    std::optional<TBezLimituTerminow> bezLimitu_;
    QString powod_;
    // This pass's correction trial: its result, when it listed every slot
    // it looked at, and the count of assignment calls after it.
    std::optional<ResultOf_whpo_tTrwania> korekta_;
    uint64_t probyPoKorekcie_ = 0;
};

DWIE_LICZBY TWstawianieWPrzod::Wykonaj()
{
    LogujWstawianie(u"WHP_DGZ_FWD WstawHPoleWPrzodDoGrupyZasobow ");
    ProcessMessages();
    c_ = SaturatingAdd(MaksymalnyTjWGrupach(*whpo_), Tpz());
    int32_t nr = 0;
    try {
        do {
            Przebieg(nr++);
        } while (!wynik_.CzasyOK && !okno_ && !nieUstawione_ && !Stop());
    } catch (...) {
        // Whatever was placed, the caller must not take it as a placement.
        wynik_.CzasyOK = false;
    }
    Zwolnij();
    if (okno_ && O_S)
        O_S->Stop = true;
    return wynik_;
}

void TWstawianieWPrzod::Przebieg(int32_t nr)
{
    const TPrzebiegZProbami proby;
    if (LogWstawiania())
        LogujWstawianie(QStringLiteral("WHPwpDGZ iteracja ") + QString::number(nr));
    PokazPostepWstawiania(op_, ZleceniePola(*whpo_));
    znaleziono_ = false;
    powod_.truncate(0);
    Zwolnij();
    wynik_.TBegin = minTRozp_;
    wynik_.TEnd = 0;
    wynik_.CzasyOK = true;
    szukano_ = false;
    korekta_.reset();
    marsz_.reset();
    const uint64_t uciete = ListowaniaUcieteLimitem();
    const int32_t minTRozp = minTRozp_;
    UstawBezSzukania();
    if (!Stop() && !Ustawione()) {
        szukano_ = true;
        WybierzWarianty();
        WybierzKompetencje(wh_, whpo_, op_);
        // A correction trial reads no group list: the list is summed after it.
        BudujListyWybranych(!KorektaListWybranych(*whpo_));
        SzukajOgraniczen();
        KorygujListyWybranych();
        // Without a constraint ahead the field was placed in phase 1 or not
        // at all: the later phases would only try the same again.
        const bool zOgraniczeniem = Ogr() != nullptr;
        Faza1();
        if (zOgraniczeniem && Podzielna() && !Ustawione() && !UstalonyCykl())
            Fazy15i16();
        if (zOgraniczeniem && !Podzielna() && !Ustawione())
            Faza131();
        if (zOgraniczeniem && Podzielna() && !Ustawione())
            Faza17();
    }
    Okno();
    Zwolnij();
    // The common slots of the field's groups may lie past the cut listings:
    // the pass runs again from the same start with every slot listed.
    const bool ponowBezLimitu = !Ustawione() && !bezLimitu_ && ListowaniaUcieteLimitem() != uciete && !okno_;
    if (!Ustawione()) {
        wynik_.CzasyOK = false;
        nieUstawione_ = !ponowBezLimitu;
    }
    if (!wynik_.CzasyOK)
        PoNieudanym();
    if (ponowBezLimitu) {
        bezLimitu_.emplace();
        minTRozp_ = minTRozp;
    }
    if (PozaOknem())
        wynik_.CzasyOK = false;
}

// Pre-planned and zero operations are placed without a search.
void TWstawianieWPrzod::UstawBezSzukania()
{
    if (op_.WirtaLonZaplanowana) {
        UstawZaplanowana(wh_, *whpo_, op_, wynik_, QStringLiteral("WHPwpDGZ ustawiono: op. zaplanowaną"));
        znaleziono_ = true;
    }
    if (OperacjaZerowa(*whpo_)) {
        UstawZerowa(*whpo_, minTRozp_, wynik_, QStringLiteral("WHPoFWD ustawiono: op. zerową"));
        znaleziono_ = true;
    }
}

void TWstawianieWPrzod::WybierzWarianty()
{
    WybierzWszystkieWarianty(wh_, op_);
    if (op_.Relacja_z_Nastepna == 2)
        SprawdzRelacjeTypu2();
}

void TWstawianieWPrzod::SprawdzRelacjeTypu2()
{
    auto& wybrane = wh_.ListaWybranychWariantow;
    const auto przyjete = std::count_if(wybrane.begin(), wybrane.end(), [this](const TWariantOperacji* v) {
        return StanowiskoWspolneDlaRelacjiTypu2(wh_, *whpo_, v->wStanowiska);
    });
    if (przyjete == 0) {
        const QString tekst = QStringLiteral("<br>")
                              + Format(QStringLiteral("Relacja typu 2 niespełniona: operacja następna po <op>%s nie "
                                                      "ma wspólnego zasobu, rezerwacja zasobu dla niej pominięta. "),
                                       {op_.Id});
        if (!wh_.UwagiHarmPoprawnego.contains(tekst))
            wh_.UwagiHarmPoprawnego += tekst;
        DodajProblem(wh_, kRel2, whpo_, nullptr, QString(), {});
        return;
    }
    for (auto i = static_cast<std::ptrdiff_t>(wybrane.size()) - 1; i >= 0; --i)
        if (!StanowiskoWspolneDlaRelacjiTypu2(wh_, *whpo_, wybrane[static_cast<size_t>(i)]->wStanowiska))
            wybrane.erase(wybrane.begin() + i);
}

void TWstawianieWPrzod::BudujListyWybranych(bool sumuj)
{
    LogujWstawianie(u"WHPo_FWD /tworzenie listy wybranych Zasobow_i_Grup + BudujListyZajetosci");
    // The chosen workstations' own lists were rebuilt at the start of this
    // pass and nothing has been booked since: the group's list is their sum,
    // taken over the moments each search reads.
    if (sumuj)
        SumujListeZajetosci_GrupyStanowiskNaZadanie(wh_);
    LogujWstawianie(u"WHPo_FWD /self.BudujListeZajetosci_GrupyStanowisk(whpo)");
}

// A correction trial runs with no constraint ahead and the constraint is
// found again after it: it is found here only when no correction follows.
void TWstawianieWPrzod::SzukajOgraniczen()
{
    if (!KorektaListWybranych(*whpo_))
        NajblizszeNaPoczatekMarszu(minTRozp_);
    LogujWstawianie(u"WHPo_FWD /WyznaczNajblizszeOgraniczenia DlaHPolaForward");
    LogujWstawianie(u"WHPo_FWD /r2DoMemo");
}

// A trial that narrows the chosen candidates; their lists and the
// constraints are then found again. Not for a blocked order.
void TWstawianieWPrzod::KorygujListyWybranych()
{
    if (!KorektaListWybranych(*whpo_))
        return;
    const uint64_t uciete = ListowaniaUcieteLimitem();
    Przydziel(*whpo_, true, true, wynik_.TBegin, Ogr());
    if (ListowaniaUcieteLimitem() == uciete) {
        korekta_ = r_;
        probyPoKorekcie_ = LicznikiSilnika().Proby;
    }
    // A trial books nothing, so the lists of the workstations, workers and
    // competence groups are still those just built (a group's list counts
    // all its workers, chosen or not): building them again would cost every
    // field they hold and change nothing. Only the workstation group's list
    // follows the narrowed choice.
    LogujWstawianie(u"WHPo_FWD /A_BudujListyZajetosci wybranych Zasobow_i_Grup");
    BudujListyWybranych();
    NajblizszeNaPoczatekMarszu(minTRozp_);
    LogujWstawianie(u"WHPo_FWD /2 WyznaczNajblizszeOgraniczenia DlaHPolaForward");
}

const TMiaraLuk& TWstawianieWPrzod::Miara(std::optional<TMiaraLuk>& miara) const
{
    if (!miara || miara->wariantPola != whpo_->wWariantu)
        miara = MiaraLuk(wh_, *whpo_);
    return *miara;
}

void TWstawianieWPrzod::ProbujWLuce(const TOgraniczenie& ogr, std::optional<TMiaraLuk>& miara)
{
    const TMiaraLuk& m = Miara(miara);
    if (!m.ZaKrotka(lokalneOd_, ogr.tRozp)) {
        Probuj(lokalneOd_, &ogr);
        return;
    }
    TSprawdzanieLuk& sprawdzanie = SprawdzanieLuk();
    ++sprawdzanie.pominiete;
    TWariantOperacji* const wariant = m.wariant ? m.wariant : whpo_->wWariantu;
    if (sprawdzanie.sprawdzaj) {
        Probuj(lokalneOd_, &ogr);
        if (r_.OK || whpo_->wWariantu != wariant)
            ++sprawdzanie.bledne;
        return;
    }
    Pomin(wariant);
}

void TWstawianieWPrzod::Pomin(TWariantOperacji* wariant)
{
    Przepisz(r_, kBrakWyniku);
    r_.OK = false;
    whpo_->wWariantu = wariant;
}

void TWstawianieWPrzod::DoLuki(std::optional<TMiaraLuk>& miara)
{
    // The checks of the gaps and of the busy stretches see every step.
    if (!marsz_ || marszWariant_ != whpo_->wWariantu || marszStanowisko_ != whpo_->wHStanowiska
        || SprawdzanieLuk().sprawdzaj || SprawdzanieZajetych().sprawdzaj)
        return;
    const TMiaraLuk& m = Miara(miara);
    if (!m.ZaKrotka(lokalneOd_, ogr_->tRozp) || (m.wariant && m.wariant != whpo_->wWariantu))
        return;
    uint64_t pominiete = 0;
    const int32_t za = marsz_->DoLuki(lokalneOd_, m.najkrotszaPraca, pominiete);
    if (za == lokalneOd_)
        return;
    TSprawdzanie& sprawdzanie = SprawdzanieDrogiDoLuki();
    if (sprawdzanie.sprawdzaj) {
        DoLukiKrokami(za, m, sprawdzanie);
        return;
    }
    SprawdzanieLuk().pominiete += pominiete;
    Pomin(whpo_->wWariantu);
    lokalneOd_ = za;
    ogr_ = SzukajWMarszu(za);
}

void TWstawianieWPrzod::DoLukiKrokami(int32_t za, const TMiaraLuk& miara, TSprawdzanie& sprawdzanie)
{
    const int32_t oknoOd = wh_.GrupaHStanowiskOd;
    const int32_t oknoDo = wh_.GrupaHStanowiskDo;
    const auto probowana = [&] { return lokalneOd_ < ogr_->tRozp && !miara.ZaKrotka(lokalneOd_, ogr_->tRozp); };
    while (ogr_ && lokalneOd_ < za && !probowana()) {
        if (lokalneOd_ < ogr_->tRozp) {
            ++SprawdzanieLuk().pominiete;
            Pomin(whpo_->wWariantu);
        }
        lokalneOd_ = ogr_->tZak;
        ogr_ = SzukajWMarszu(lokalneOd_);
        PrzezZajete();
    }
    ++sprawdzanie.porownane;
    if (lokalneOd_ != za || wh_.GrupaHStanowiskOd != oknoOd || wh_.GrupaHStanowiskDo != oknoDo)
        ++sprawdzanie.bledne;
}

std::optional<TOgraniczenie> TWstawianieWPrzod::Szukaj(int32_t od) const
{
    ++LicznikiSilnika().Ograniczenia;
    const THStanowisko* whs = StanowiskoDoSzukania(wh_, *whpo_);
    if (!whs)
        return std::nullopt;
    return WyznaczNajblizszeOgraniczenieDlaHPolaForward(*whpo_, *whs, od);
}

std::optional<TOgraniczenie> TWstawianieWPrzod::SzukajWMarszu(int32_t od)
{
    if (!marsz_ || marszWariant_ != whpo_->wWariantu || marszStanowisko_ != whpo_->wHStanowiska) {
        marsz_.reset();
        marszWariant_ = whpo_->wWariantu;
        marszStanowisko_ = whpo_->wHStanowiska;
        if (const THStanowisko* whs = StanowiskoDoSzukania(wh_, *whpo_))
            marsz_.emplace(*whpo_, *whs);
    }
    ++LicznikiSilnika().Ograniczenia;
    std::optional<TOgraniczenie> wynik = marsz_ ? marsz_->Najblizsze(od) : std::nullopt;
    TSprawdzanie& sprawdzanie = SprawdzanieSzukania();
    if (sprawdzanie.sprawdzaj) {
        ++sprawdzanie.porownane;
        if (Szukaj(od) != wynik)
            ++sprawdzanie.bledne;
    }
    return wynik;
}

void TWstawianieWPrzod::PrzezZajete()
{
    if (!marsz_ || !ogr_ || ogr_->tRozp > lokalneOd_ || !marsz_->WieleGrup())
        return;
    const int32_t za = marsz_->ZaZajetymi(lokalneOd_);
    if (za == lokalneOd_)
        return;
    TSprawdzanie& sprawdzanie = SprawdzanieZajetych();
    if (sprawdzanie.sprawdzaj) {
        PrzezZajeteKrokami(za, sprawdzanie);
        return;
    }
    lokalneOd_ = za;
    ogr_ = SzukajWMarszu(za);
}

void TWstawianieWPrzod::PrzezZajeteKrokami(int32_t za, TSprawdzanie& sprawdzanie)
{
    // Up to the search at the moment it stops at, the walk must leave the
    // workstation group's window as it found it.
    const int32_t oknoOd = wh_.GrupaHStanowiskOd;
    const int32_t oknoDo = wh_.GrupaHStanowiskDo;
    bool szukano = true;
    while (szukano && ogr_ && ogr_->tRozp <= lokalneOd_) {
        lokalneOd_ = ogr_->tZak;
        szukano = lokalneOd_ < za;
        if (szukano)
            ogr_ = SzukajWMarszu(lokalneOd_);
    }
    ++sprawdzanie.porownane;
    if (lokalneOd_ != za || wh_.GrupaHStanowiskOd != oknoOd || wh_.GrupaHStanowiskDo != oknoDo)
        ++sprawdzanie.bledne;
    if (!szukano)
        ogr_ = SzukajWMarszu(lokalneOd_);
}

void TWstawianieWPrzod::Przydziel(THPole& pole, bool test, bool koryguj, int32_t od, const TOgraniczenie* ogr)
{
    Przepisz(r_, kBrakWyniku);
    PrzydzielHPoleDoHStanowiskForward(wh_, pole, test, koryguj, od, OgraniczenieDoPrzydzialu(ogr), r_);
}

bool TWstawianieWPrzod::WynikKorekty(int32_t od, bool& zMapa)
{
    zMapa = false;
    if (!korekta_ || !korekta_->OK || LicznikiSilnika().Proby != probyPoKorekcie_
        || !ZatwierdzenieWPrzodPrzejmieProbe(wh_, *whpo_, od))
        return false;
    TSprawdzanie& sprawdzanie = SprawdzanieKorekty();
    if (sprawdzanie.sprawdzaj) {
        Probuj(od, nullptr);
        ++sprawdzanie.porownane;
        if (!(r_ == *korekta_))
            ++sprawdzanie.bledne;
        return true;
    }
    Przepisz(r_, *korekta_);
    zMapa = true;
    return true;
}

void TWstawianieWPrzod::Faza1()
{
    LogujWstawianie(u"WHPo_FWD faza 1");
    lokalneOd_ = minTRozp_;
    if (!Ogr()) {
        // Phase 1.1: nothing ahead, the field goes where the assignment puts it.
        Zatwierdz(*whpo_, wynik_.TBegin, nullptr);
        wynik_.TBegin = r_.PoczatekTpz;
        wynik_.TEnd = r_.koniec;
        wynik_.opis = QStringLiteral("1.1. pierwsze na stanowisku, bez ograniczenia, operacja zerowa lub zaplanowana. ");
        whpo_->SettRozp(wynik_.TBegin);
        whpo_->tZak = wynik_.TEnd;
        // A booking the assignment could not complete is no placement.
        whpo_->Ustawione = r_.OK;
    } else if (!Podzielna() && !UstalonyCykl()) {
        Faza12();
    }
}

// An indivisible field in the first gap before a constraint that holds it.
void TWstawianieWPrzod::Faza12()
{
    static const TNapis k12(QStringLiteral("1.2. przed ograniczeniem, niepodzielna"));
    std::optional<TMiaraLuk> miara;
    do {
        if (lokalneOd_ < Ogr()->tRozp)
            DoLuki(miara);
        if (!Ogr())
            break;
        const TOgraniczenie& ogr = *Ogr();
        if (lokalneOd_ < ogr.tRozp) {
            ProbujWLuce(ogr, miara);
            if (r_.OK && ogr.tRozp > 0 && ogr.tRozp >= r_.koniec && r_.czasTrwania > 0) {
                wynik_.TBegin = r_.PoczatekTpz;
                wynik_.TEnd = r_.koniec;
                wynik_.opis = k12;
                Zatwierdz(*whpo_, lokalneOd_, &ogr);
                whpo_->SettRozp(wynik_.TBegin);
                whpo_->tZak = wynik_.TEnd;
                whpo_->PozWstaw = 12;
                whpo_->PozOdniesienia = k12;
                whpo_->Ustawione = true;
            }
        }
        lokalneOd_ = ogr.tZak;
        // Placed, the field needs no constraint ahead; and after the
        // booking the searcher's figures no longer hold.
        if (Ustawione())
            break;
        ogr_ = SzukajWMarszu(lokalneOd_);
        PrzezZajete();
    } while (!znaleziono_ && Ogr() && !Stop());
    marsz_.reset();
}

// A divisible field piece by piece into the gaps before constraints, or
// whole into the first gap that holds the rest.
void TWstawianieWPrzod::Fazy15i16()
{
    bool kawalkiMozliwe = true;
    const auto dalej = [&] { return !Ustawione() && Ogr() && c_ > 0 && !znaleziono_; };
    do {
        kawalkiMozliwe = true;
        pierwszyOczekuje_ = true;
        bool pierwszyWLuce = false;
        int32_t ct = MaksymalnyTjWGrupach(*whpo_);
        int32_t ctpz = Tpz();
        c_ = SaturatingAdd(ct, ctpz);
        do {
            const TOgraniczenie& ogr = *Ogr();
            b_ = NasyconeDoInt32(int64_t{ogr.tRozp} - lokalneOd_);
            if (b_ > 0) {
                if (pierwszyOczekuje_) {
                    wynik_.TBegin = lokalneOd_;
                    pierwszyOczekuje_ = false;
                    pierwszyWLuce = true;
                }
                Probuj(lokalneOd_, &ogr);
                const int32_t tj = SufitInt32(r_.tjZuzytyR);
                ct -= tj;
                ctpz -= r_.tpzZuzyty;
                const int32_t c1 = NasyconeDoInt32(int64_t{c_} - tj - r_.tpzZuzyty);
                if (r_.tjZuzyty > 0 || r_.tpzZuzyty > 0) {
                    if (c1 <= 0) {
                        Faza16();
                    } else if (op_.Preemption || (op_.Resumability && ogr.ResumPossible)) {
                        Kawalek(c1, ct, ctpz);
                    } else {
                        // The constraint may not interrupt the operation: its
                        // pieces so far join again and the search goes on.
                        kawalkiMozliwe = false;
                        pierwszyOczekuje_ = true;
                        Merge();
                    }
                } else if (pierwszyWLuce) {
                    pierwszyOczekuje_ = true;
                }
            }
            NastepnyPunkt();
            pierwszyWLuce = false;
        } while (dalej() && kawalkiMozliwe);
        if (!kawalkiMozliwe) {
            pierwszyOczekuje_ = true;
            Merge();
        }
    } while (op_.Resumability ? (dalej() || (!kawalkiMozliwe && Ogr())) : dalej());
}

// Phase 1.5: the part laid before the constraint becomes a placed piece
// before the field; the field keeps the rest.
void TWstawianieWPrzod::Kawalek(int32_t c1, int32_t ct, int32_t ctpz)
{
    static const TNapis k15(QStringLiteral("1.5. przed ograniczeniem, podzielna, przycięta"));
    c_ = c1;
    wynik_.opis = QStringLiteral(" 1.5. przed ograniczeniem, podzielna, przycięta");
    THPole* kawalek = PodzielHPole2(whpo_, 0, c1, ct, ctpz, r_.tpzZuzyty, r_.tjZuzyty, true, nullptr);
    if (!kawalek)
        return;
    Zatwierdz(*kawalek, lokalneOd_, Ogr());
    // The piece's mark is set after the commit, which marks what it books;
    // the commit also puts the piece on the workstation it booked.
    UstawZWyniku(*kawalek, 15, k15);
}

// Phase 1.6: the whole rest fits before the constraint.
void TWstawianieWPrzod::Faza16()
{
    static const TNapis k16(QStringLiteral("1.6. przed ograniczeniem, w całości lub końcówka"));
    const TOgraniczenie& ogr = *Ogr();
    Przepisz(r_, kBrakWyniku);
    CzasTrwaniaWydajnosc_wGrupie(*whpo_, false, true, lokalneOd_, ogr.tRozp, 0, c_, r_);
    wynik_.TEnd = r_.koniec;
    wynik_.opis = k16;
    znaleziono_ = true;
    Zatwierdz(*whpo_, lokalneOd_, &ogr);
    UstawZWyniku(*whpo_, 16, k16);
    c_ = NasyconeDoInt32(int64_t{c_} - r_.tjZuzyty - r_.tpzZuzyty);
}

// From behind the constraint just passed: the next constraint ahead.
void TWstawianieWPrzod::NastepnyPunkt()
{
    const TOgraniczenie& ogr = *Ogr();
    const bool jest = Szukaj(lokalneOd_).has_value();
    lokalneOd_ = jest ? ogr.tZak : ogr.tRozp;
    Najblizsze(lokalneOd_);
}

// Phase 1.3.1: an indivisible field after the last constraint.
void TWstawianieWPrzod::Faza131()
{
    static const TNapis k131(QStringLiteral("1.3.1 na koniec, niepodzielna"));
    LogujWstawianie(u"WHPo_FWD faza 2");
    const int32_t tpz = Tpz();
    wynik_.TBegin = int64_t{lokalneOd_} + tpz < minTRozp_ ? SaturatingAdd(minTRozp_, tpz) : lokalneOd_;
    // Past every constraint a field mostly goes where the correction trial
    // put it: that trial's map then serves the commit as it stands.
    bool zMapaKorekty = false;
    if (!WynikKorekty(wynik_.TBegin, zMapaKorekty))
        Probuj(wynik_.TBegin, nullptr);
    if (!r_.OK || int64_t{kMaxInt} - lokalneOd_ < r_.czasTrwania || r_.koniec <= r_.poczatekTj
        || r_.czasTrwania <= 0) {
        powod_ += QStringLiteral("Nie znaleziono dostępnego terminu do operacji niepodzielnej.");
        return;
    }
    wynik_.TEnd = r_.koniec;
    wynik_.opis = k131;
    znaleziono_ = true;
    if (zMapaKorekty)
        ZatwierdzZKorekty(wynik_.TBegin);
    else
        Zatwierdz(*whpo_, wynik_.TBegin, nullptr);
    UstawZWyniku(*whpo_, 13, k131);
    c_ = NasyconeDoInt32(int64_t{c_} - r_.tjZuzyty - r_.tpzZuzyty);
}

// Phase 1.7: the rest of a divisible field after the last constraint.
void TWstawianieWPrzod::Faza17()
{
    wynik_.opis = QStringLiteral("1.7. na koniec, podzielna");
    if (pierwszyOczekuje_)
        wynik_.TBegin = lokalneOd_;
    Probuj(lokalneOd_, nullptr);
    wynik_.TEnd = r_.koniec;
    // Only a trial that placed the rest is committed.
    if (!r_.OK)
        return;
    const int32_t start = SaturatingAdd(lokalneOd_, Tpz());
    if (start > whpo_->tRozp())
        whpo_->SettRozp(start);
    Zatwierdz(*whpo_, lokalneOd_, nullptr);
    whpo_->tZak = r_.koniec;
    whpo_->tjZuzyty = r_.tjZuzyty;
    whpo_->tjZuzytyR = r_.tjZuzytyR;
    whpo_->tpzZuzyty = r_.tpzZuzyty;
    whpo_->PozWstaw = 17;
    whpo_->PozOdniesienia = (QStringLiteral("1.7. na koniec, pmtn/resum, minTRozp:") + QString::number(minTRozp_)
                             + QStringLiteral(", whpoBP.tZak: ") + QString::number(lokalneOd_)
                             + QStringLiteral(", b: ") + QString::number(b_))
                                .left(255);
    whpo_->Ustawione = true;
    c_ = NasyconeDoInt32(int64_t{c_} - r_.tjZuzyty - r_.tpzZuzyty);
}

// The start window; a start outside it stops the whole run. It is judged
// for every placement, the pre-planned and zero ones too: another pass
// would only find the same start again.
void TWstawianieWPrzod::Okno()
{
    if (PozaOknem()) {
        wh_.Uwagi += QStringLiteral("<br>")
                     + Format(QStringLiteral("Nie udało się ustalić terminu rozpoczęcia operacji <op>%s w zadanym "
                                             "przedziale czasu. "),
                              {op_.Id})
                     + powod_;
        DodajProblem(wh_, kOkno, whpo_, nullptr, QString(),
                     {TimeUnitsToDateText(op_.WirtaLonDataStartMin), TimeUnitsToDateText(op_.WirtaLonDataStartMax),
                      TimeUnitsToDateText(wynik_.TBegin)});
        okno_ = true;
    }
    if (szukano_ && wynik_.TEnd < minTZak_)
        wynik_.CzasyOK = false;
}

// The next pass starts later by the shortfall, with the field whole and
// taken off the resources.
void TWstawianieWPrzod::PoNieudanym()
{
    ProcessMessages();
    minTRozp_ = NasyconeDoInt32(int64_t{minTRozp_} + minTZak_ - wynik_.TEnd);
    CofnijUstawienie(wh_, whpo_, op_, true);
}

} // namespace

TSprawdzanie& SprawdzanieKorekty()
{
    static TSprawdzanie sprawdzanie;
    return sprawdzanie;
}

TSprawdzanie& SprawdzanieDrogiDoLuki()
{
    static TSprawdzanie sprawdzanie;
    return sprawdzanie;
}

DWIE_LICZBY WstawHPoleWPrzodDoGrupyZasobow(THarm_RS& wh, THPole*& whpo, [[maybe_unused]] bool test, int32_t minTRozp,
                                           int32_t minTZak)
{
    if (!whpo || !whpo->wWariantu || !OperacjaTechHPola(*whpo) || !whpo->wHProcesu) {
        DWIE_LICZBY wynik;
        wynik.CzasyOK = false;
        return wynik;
    }
    const TPamiecPojemnosciGrup pojemnosciGrup;
    const TPamiecStanowiskWariantow stanowiskaWariantow;
    return TWstawianieWPrzod(wh, whpo, minTRozp, minTZak).Wykonaj();
}
