/*
 * Turns a calendar's cyclic and non-cyclic periods into the derived lists used for scheduling. The
 * cyclic periods first become the breaks of one week in TydzienRoboczy;
 * TworzenieListyOkresowNegatywnych then repeats that week and applies the non-cyclic periods, so
 * the week has to be built before it. The efficiency list is built straight from the two source
 * lists and cut so that its periods do not overlap. Times are whole time units, and progress goes
 * to the shared O_S while messages are processed, so a build has effects outside the calendar. The
 * three public build methods turn a standard exception into false.
 */
#include "model/tkalendarz.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <limits>

#include <QHash>

#include "app/obslugaT.h"
#include "model/numeracjaseryjna.h"
#include "model/odswiezaniewidokow.h"
#include "model/polamodelu.h"
#include "model/procedury.h"
#include "platform/currency.h"
#include "platform/formattext.h"
#include "platform/pump.h"
#include "platform/resourcestrings.h"
#include "platform/rounding.h"
#include "platform/tstringgrid.h"

namespace {

// The end given to the open period that follows the last planned week. DodajKopieZBudowy also
// tests for it, so that no such period is added after a copy already ending there.
constexpr int32_t kKoniecCzasu = std::numeric_limits<int32_t>::max();

void Status(const QString& tekst)
{
    // The text is stored before messages are processed, so whatever they run already finds the new
    // step in O_S.
    O_S->CoJestTerazWykonywane = tekst;
    ProcessMessages();
}

// The break-name setting followed by "(start-end)". The setting is not used
// as a format pattern, so a "%" in it is just a character.
QString NazwaPrzerwy(int32_t poczatek, int32_t koniec)
{
    return O_S->UstawieniaINI_wykresy.Edit_strPrzerwa + Format(QStringLiteral("(%d-%d)"), {poczatek, koniec});
}

// Time units from a moment to a later one, to the nearest integer.
int32_t JednostkiMiedzy(TDateTime od, TDateTime doChwili)
{
    // A tie goes to the even number (2.5 gives 2), and a span too long for int32 is held at its
    // limit.
    return ClampToInt32(RoundHalfEven(O_S->JednostekCzasuBetween(od, doChwili)));
}

// Calls a setter only for a time that differs, so a period that already has the right times is not
// written again.
void UstawCzasy(TOkres& okres, int32_t poczatek, int32_t koniec)
{
    if (okres.PoczatekInt() != poczatek)
        okres.SetPoczatekInt(poczatek);
    if (okres.KoniecInt() != koniec)
        okres.SetKoniecInt(koniec);
}

// The name a run of merged periods gets: joined from the right, each name
// put in front of what follows unless it equals it.
QString NazwaPolaczona(const TListaOkresow& lista, std::size_t od, std::size_t doPozycji, const QString& separator)
{
    // Each name is compared with the whole text joined so far, not with its neighbour: B, B with A
    // in front gives A, separator, B, but A, A, B keeps both A's, since the second comparison is
    // with the joined "A, B". The range must hold at least one period.
    QString nazwa = lista[doPozycji - 1]->Nazwa;
    // The test comes before the decrement, so k runs from doPozycji - 2 down to od and the
    // unsigned index does not wrap when od is 0.
    for (std::size_t k = doPozycji - 1; k-- > od;) {
        if (lista[k]->Nazwa != nazwa)
            nazwa = lista[k]->Nazwa + separator + nazwa;
    }
    return nazwa;
}

// After a failure in the middle of a merge: the periods already taken into
// the result and those not yet reached form the list again, nothing lost.
void ZachowajPozostale(TListaOkresow& lista, TListaOkresow& wynik)
{
    // Entries already moved to the result are null here and are skipped. The rest is appended
    // behind the result, so the list may no longer be in order of start.
    for (auto& okres : lista) {
        if (okres)
            wynik.push_back(std::move(okres));
    }
    lista = std::move(wynik);
}

} // namespace

// Takes a sorted snapshot of the numbers in the list. Periods numbered by other means afterwards
// are unknown to it, so one numbering should serve a whole run of additions.
TKalendarz::TNumeracja::TNumeracja(const TListaOkresow& lista)
{
    zajete_.reserve(lista.size());
    for (const auto& okres : lista)
        zajete_.push_back(okres->NrInstancji);
    std::sort(zajete_.begin(), zajete_.end());
}

// Gives the next free number by walking the sorted snapshot and the counter forward together, so a
// long run of calls passes over the snapshot once. With 1, 2 and 4 taken and the counter at 1,
// successive calls give 3, 5 and 6. The inner loop also steps over duplicates and numbers below
// the counter.
int32_t TKalendarz::TNumeracja::Nastepny()
{
    for (;;) {
        while (i_ < zajete_.size() && zajete_[i_] < nastepny_)
            ++i_;
        if (i_ < zajete_.size() && zajete_[i_] == nastepny_) {
            ++nastepny_;
            continue;
        }
        return nastepny_++;
    }
}

// The list owns the new period. The returned pointer stays good when the list grows, since the
// vector moves its unique_ptr entries and not the periods themselves.
TOkres* TKalendarz::DodajOkres(TListaOkresow& DoListy, int32_t nr)
{
    auto okres = std::make_unique<TOkres>();
    NadajIdentyfikator(*okres, JestNiecykliczna(DoListy) ? QStringLiteral("ON") : QStringLiteral("OC"), nr);
    DoListy.push_back(std::move(okres));
    return DoListy.back().get();
}

TOkres* TKalendarz::DodajNowyOkres(const QString& Nazwa, bool Pozytywny, int32_t PoczatekInt, int32_t KoniecInt,
                                   TListaOkresow& DoListy)
{
    Q_UNUSED(Nazwa);
    // The number is found before the period is added, so the new period's own starting number has
    // no part in the choice.
    const int32_t nr = NowyNrInstancji(DoListy);
    TOkres* okres = DodajOkres(DoListy, nr);
    okres->Pozytywny = Pozytywny;
    // The kind follows from the address of the list: a period is cyclic just when it goes into
    // this calendar's own cyclic list, not into a temporary one.
    okres->Cykliczny = &DoListy == &ListaOkresowCyklicznych;
    okres->SetPoczatekInt(PoczatekInt);
    okres->SetKoniecInt(KoniecInt);
    // The name is made from the kind of list and the number; a caller that wants another one sets
    // it on the returned period, as KalendarzStandardowyNeg does.
    okres->Nazwa = (JestNiecykliczna(DoListy) ? ResStr("Okres Niecykl. ") : ResStr("Okres Cykliczny "))
                   + QString::number(nr);
    return okres;
}

// The number comes from the caller's numbering, which must cover the list where the copy ends up,
// even if the copy waits in a temporary list first, as in WytnijOkresPozytywny.
TOkres* TKalendarz::DodajKopie(const TOkres& wzor, TListaOkresow& DoListy, TNumeracja& numeracja)
{
    TOkres* okres = DodajOkres(DoListy, numeracja.Nastepny());
    okres->KopiujZ(wzor);
    okres->Nazwa = wzor.Nazwa;
    return okres;
}

// With a pattern this is a single numbered copy. Without one it makes a working period from 0 to
// seven days later in time units, which KalendarzStandardowyPoz uses as a blank and then gives its
// own times and name.
TOkres* TKalendarz::KopiujOkres_DodajPozytywny(const TOkres* wt0, TListaOkresow& DoListy)
{
    if (wt0 != nullptr) {
        TNumeracja numeracja(DoListy);
        return DodajKopie(*wt0, DoListy, numeracja);
    }
    const int32_t nr = NowyNrInstancji(DoListy);
    TOkres* okres = DodajOkres(DoListy, nr);
    const TDateTime teraz = Now();
    okres->Pozytywny = true;
    okres->Cykliczny = &DoListy == &ListaOkresowCyklicznych;
    okres->SetPoczatekInt(0);
    okres->SetKoniecInt(JednostkiMiedzy(teraz, IncDay(teraz, 7)));
    okres->Nazwa = (JestNiecykliczna(DoListy) ? ResStr("Okres Niecykl. ") : ResStr("Okres Cykliczny "))
                   + QString::number(nr);
    okres->DzienTygodniaPocz = 1;
    okres->DzienTygodniaKon = 1;
    return okres;
}

void TKalendarz::UsunTermin(TListaOkresow& Lista, int32_t iTerminu)
{
    // A position outside the list, such as -1, is ignored. Erasing an entry destroys the period,
    // because the list owns it.
    if (iTerminu < 0 || static_cast<std::size_t>(iTerminu) >= Lista.size())
        return;
    Lista.erase(Lista.begin() + iTerminu);
}

void TKalendarz::PrzesunOkresNaLiscie(TListaOkresow& Lista, TStringGrid& SG, bool wGore)
{
    // The grid's first row is not a period, so row and position differ by one. The selection is
    // set from the returned position and so follows the moved period.
    const int32_t pozycja = PrzesunGoraDolNaLiscie(wGore, Lista, SG.Row() - 1);
    SG.SetRow(pozycja + 1);
    OdswiezWidok(TWidokModelu::Kalendarze);
}

// Appends to DoListy and gives the copies new numbers there. The KopiaZBudowy mark is carried over
// because PrzejmijOkresyZDanych tells built periods from given ones by it; without it the copied
// calendar would take build results for given data. The two lists must differ, since the loop runs
// over one while the other grows.
void TKalendarz::KopiujListe(const TListaOkresow& z, TListaOkresow& DoListy)
{
    TNumeracja numeracja(DoListy);
    for (const auto& okres : z)
        DodajKopie(*okres, DoListy, numeracja)->KopiaZBudowy = okres->KopiaZBudowy;
}

void TKalendarz::KopiujZ(const TKalendarz& wk0)
{
    // Copying onto itself would make KopiujListe walk a list that it is extending.
    if (&wk0 == this)
        return;
    Nazwa = wk0.Nazwa;
    Kod = wk0.Kod;
    Komentarz = wk0.Komentarz;
    // The lists are extended, not replaced, so periods already in this calendar stay.
    // TydzienRoboczy is not copied; BudujTydzienRoboczy makes it anew from the cyclic periods.
    KopiujListe(wk0.ListaOkresowNegatywnych, ListaOkresowNegatywnych);
    KopiujListe(wk0.ListaOkresowCyklicznych, ListaOkresowCyklicznych);
    KopiujListe(wk0.ListaOkresowPozytywnych_Wydajnosci, ListaOkresowPozytywnych_Wydajnosci);
    KopiujListe(wk0.ListaOkresowNiecykl, ListaOkresowNiecykl);
    // The stored originals go along with the built list, so that the next build of the copy starts
    // from the same given periods.
    for (const auto& okres : wk0.okresyWydajnosciZDanych_) {
        okresyWydajnosciZDanych_.push_back(std::make_unique<TOkres>());
        okresyWydajnosciZDanych_.back()->KlonujZ(*okres);
    }
}

int32_t TKalendarz::KoniecCyklu() const
{
    // The days 1.0 and 2.0 just measure one day. The product is cut to an integer after
    // multiplying by 7, so fractions of a unit per day add up first: 1440 units a day give 10080,
    // and 0.5 a day gives 3.
    return ClampToInt32(Trunc(O_S->JednostekCzasuBetween(TDateTime(1.0), TDateTime(2.0)) * 7));
}

// Looks for the first period in list order that overlaps the range and has an efficiency above
// zero. If the overlapping ones have none, the value of the last of them is given, and -1 means
// that nothing overlaps. For 10-20, a period 0-10 merely touches and is passed over, 10-15 with 0
// is remembered, and 15-30 with 80 gives 80.
Currency TKalendarz::WydajnoscWOkresie(int32_t poczatek, int32_t koniec) const
{
    Currency wynik = -1;
    for (const auto& okres : ListaOkresowPozytywnych_Wydajnosci) {
        if (poczatek < okres->KoniecInt() && okres->PoczatekInt() < koniec) {
            if (okres->Wydajnosc > 0)
                return okres->Wydajnosc;
            wynik = okres->Wydajnosc;
        }
    }
    return wynik;
}

QString TKalendarz::Opis() const
{
    return ResStr("Kalendarz_") + QStringLiteral(": ") + Nazwa + QStringLiteral(", ListaOkresowNiecykl.Count: ")
           + QString::number(ListaOkresowNiecykl.size()) + QStringLiteral(", ListaOkresowCyklicznych.Count: ")
           + QString::number(ListaOkresowCyklicznych.size())
           + QStringLiteral(", ListaOkresowNegatywnych.Count (po wygenerowaniu kalendarza): ")
           + QString::number(ListaOkresowNegatywnych.size());
}

QString TKalendarz::ListaOkresowPozytywnych_WydajnosciOpis() const
{
    QString opis;
    for (const auto& okres : ListaOkresowPozytywnych_Wydajnosci)
        opis += QStringLiteral("[") + okres->Opis() + QStringLiteral("] ");
    return opis;
}

namespace {

// Time units of one hour and of one shift of the standard calendar; the
// shift is shortened when the shifts would not fit into a day.
struct TZmiany {
    int32_t godzina = 0;
    int32_t zmiana = 0;
    // Hours of one shift after the shortening; KalendarzStandardowyPoz needs it to choose the
    // starting hour.
    float dlugoscH = 0;
};

TZmiany ZmianyStandardowe(uint16_t LiczbaZmian, float dlg_zmiany_w_h)
{
    TZmiany z;
    z.dlugoscH = dlg_zmiany_w_h;
    // Three shifts of 10 hours would take 30, so each becomes 8 hours; at 60 units an hour, zmiana
    // is then 480. With no shifts the condition is false and there is no division by zero.
    if (static_cast<float>(LiczbaZmian) * z.dlugoscH > 24.0f)
        z.dlugoscH = 24.0f / static_cast<float>(LiczbaZmian);
    const TDateTime teraz = Now();
    z.godzina = JednostkiMiedzy(teraz, IncMinute(teraz, 60));
    z.zmiana = ClampToInt32(RoundHalfEven(static_cast<double>(z.godzina) * z.dlugoscH));
    return z;
}

} // namespace

void TKalendarz::KalendarzStandardowyPoz(uint16_t LiczbaZmian, float dlg_zmiany_w_h)
{
    // Time zero is shared through O_S, not kept by the calendar. It is moved to the start of its
    // week so that offset 0 of the cyclic periods falls on Monday.
    O_S->SetCzasZero(StartOfTheWeek(O_S->CzasZero()));
    ListaOkresowCyklicznych.clear();
    const TZmiany z = ZmianyStandardowe(LiczbaZmian, dlg_zmiany_w_h);
    const float godzinyPracy = static_cast<float>(LiczbaZmian) * z.dlugoscH;
    // Work starts at 7 unless it would run past midnight. Two shifts of 8 hours end at 23 and keep
    // the 7; three of 8 hours fill the day, so the start becomes 0.
    int32_t godzinaStartu = 7;
    if (7.0f + godzinyPracy > 24.0f)
        godzinaStartu = 24 - static_cast<int32_t>(Floor(godzinyPracy));
    for (int32_t d = 1; d <= 5; ++d) {
        TOkres* okres = KopiujOkres_DodajPozytywny(nullptr, ListaOkresowCyklicznych);
        // At 60 units an hour and a start at 7, day 2 begins at 420 + 1440 = 1860; two shifts of
        // 480 units then end at 2820.
        const int32_t poczatek = z.godzina * godzinaStartu + (d - 1) * 24 * z.godzina;
        okres->SetPoczatekInt(poczatek);
        okres->SetKoniecInt(poczatek + LiczbaZmian * z.zmiana);
        okres->Nazwa = QStringLiteral("praca");
    }
}

bool TKalendarz::KalendarzStandardowyNeg(uint16_t LiczbaZmian, float dlg_zmiany_w_h)
{
    const TZmiany z = ZmianyStandardowe(LiczbaZmian, dlg_zmiany_w_h);
    for (int32_t i = 0; i < 5; ++i) {
        DodajNowyOkres(QString(), false, 0, 7 * z.godzina, ListaOkresowCyklicznych)->Nazwa =
            QStringLiteral("przed pracą");
        DodajNowyOkres(QString(), false, 7 * z.godzina + LiczbaZmian * z.zmiana, 24 * z.godzina,
                       ListaOkresowCyklicznych)
            ->Nazwa = QStringLiteral("po pracy");
    }
    return false;
}

TOkres* TKalendarz::DodajPrzesunietaKopie(const TOkres& wzor, int32_t tydzien, TListaOkresow& DoListy,
                                          TNumeracja& numeracja)
{
    // Week 0 keeps the pattern's times. With a cycle of 10080, week 2 moves a period 420-900 to
    // 20580-21060. The saturating arithmetic holds a shift beyond int32 at the limit, where
    // wrapping would throw the period back to negative times.
    const int32_t przesuniecie = SaturatingMulInt32(tydzien, KoniecCyklu());
    TOkres* kopia = DodajKopie(wzor, DoListy, numeracja);
    UstawCzasy(*kopia, SaturatingAddInt32(wzor.PoczatekInt(), przesuniecie),
               SaturatingAddInt32(wzor.KoniecInt(), przesuniecie));
    return kopia;
}

bool TKalendarz::TworzenieTygodniaRoboczegoZCyklicznych()
{
    try {
        BudujTydzienRoboczy();
        return true;
    } catch (const std::exception&) {
        // The week is cleared when the build begins, so after a failure it may be empty or only
        // partly filled.
        return false;
    }
}

// Builds the breaks of one week as the gaps between its working periods, together with the cyclic
// periods that are breaks themselves. Working periods 420-900 and 1860-2340 in a cycle of 10080
// give the breaks 0-420, 900-1860 and 2340-10080.
void TKalendarz::BudujTydzienRoboczy()
{
    Status(QStringLiteral("Tworzenie Tygodnia Z Okresów Cyklicznych: 1."));
    TydzienRoboczy.clear();
    // This reorders the calendar's own list, not a copy, so later steps that walk the cyclic
    // periods meet them by start.
    SortujListe(ListaOkresowCyklicznych, ComparePeriodsByStart);
    TListaOkresow pozytywne;
    TNumeracja numeracjaPoz(pozytywne);
    TNumeracja numeracja(TydzienRoboczy);
    O_S->_count = static_cast<int32_t>(ListaOkresowCyklicznych.size());
    for (std::size_t i = 0; i < ListaOkresowCyklicznych.size(); ++i) {
        O_S->_poz = static_cast<int32_t>(i);
        const TOkres& okres = *ListaOkresowCyklicznych[i];
        if (okres.Pozytywny)
            DodajKopie(okres, pozytywne, numeracjaPoz);
        else
            DodajKopie(okres, TydzienRoboczy, numeracja);
    }
    // The gaps are right only between periods that are in order and do not overlap: 0-500 followed
    // by 400-900 would otherwise give a break from 500 to 400.
    SumowanieOkresow(pozytywne);
    Status(QStringLiteral("Tworzenie Tygodnia Z Okresów Cyklicznych: 3. Poz_Neg"));
    const auto dodajPrzerwe = [&](const TOkres& wzor, int32_t poczatek, int32_t koniec) {
        TOkres* przerwa = DodajKopie(wzor, TydzienRoboczy, numeracja);
        UstawCzasy(*przerwa, poczatek, koniec);
        przerwa->Nazwa = NazwaPrzerwy(poczatek, koniec);
    };
    // Without a working period no gaps are made, so such a week is not closed as a whole; it holds
    // just the cyclic breaks, if there are any.
    if (!pozytywne.empty()) {
        // Starting from 0 makes the time before the first working period a break; a period that
        // begins at 0 adds none.
        int32_t poprzedni = 0;
        for (const auto& okres : pozytywne) {
            if (poprzedni != okres->PoczatekInt())
                dodajPrzerwe(*okres, poprzedni, okres->PoczatekInt());
            poprzedni = okres->KoniecInt();
        }
        const TOkres& ostatni = *pozytywne.back();
        const int32_t cykl = KoniecCyklu();
        // The rest of the week is closed up to the end of the cycle, unless the last working
        // period reaches it.
        if (ostatni.KoniecInt() < cykl)
            dodajPrzerwe(ostatni, ostatni.KoniecInt(), cykl);
    }
    Status(QStringLiteral("Tworzenie Tygodnia Z Okresów Cyklicznych: 5. Sumowanie Okresow LoN2"));
    SumowanieOkresow(TydzienRoboczy);
}

bool TKalendarz::TworzenieListyOkresowNegatywnych(int32_t LiczbaTygodni)
{
    try {
        BudujListeOkresowNegatywnych(LiczbaTygodni);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Lays the week's breaks out over the planned weeks, applies the non-cyclic periods and then
// merges what overlaps or touches. It reads TydzienRoboczy as it stands and does not build it.
// With no weeks to plan, only the non-cyclic breaks can remain.
void TKalendarz::BudujListeOkresowNegatywnych(int32_t LiczbaTygodni)
{
    ListaOkresowNegatywnych.clear();
    Status(QStringLiteral(" Baza Kalendarzy: Tworzenie Listy Okresow Negatywnych cz1 ") + Nazwa);
    // One numbering serves the weekly copies, the non-cyclic breaks and the pieces cut off, so
    // their numbers do not clash.
    TNumeracja numeracja(ListaOkresowNegatywnych);
    for (const auto& przerwa : TydzienRoboczy) {
        for (int32_t tydzien = 0; tydzien < LiczbaTygodni; ++tydzien) {
            TOkres* kopia = DodajPrzesunietaKopie(*przerwa, tydzien, ListaOkresowNegatywnych, numeracja);
            // The copied name shows the times of the first week, so it is made again from the
            // shifted ones.
            kopia->Nazwa = NazwaPrzerwy(kopia->PoczatekInt(), kopia->KoniecInt());
        }
    }
    Status(QStringLiteral(" Baza Kalendarzy: Tworzenie Listy Okresow Negatywnych cz2 "));
    // List order matters, as a working period cuts just the breaks added before it. Working time
    // 100-200 followed by a break 150-300 leaves all of 150-300 closed; the other way round,
    // 200-300 remains.
    for (std::size_t i = 0; i < ListaOkresowNiecykl.size(); ++i) {
        O_S->_count = static_cast<int32_t>(i);
        ProcessMessages();
        const TOkres& okres = *ListaOkresowNiecykl[i];
        if (!okres.Pozytywny)
            DodajKopie(okres, ListaOkresowNegatywnych, numeracja);
        else if (!ListaOkresowNegatywnych.empty())
            WytnijOkresPozytywny(okres, numeracja);
    }
    Status(QStringLiteral(" Baza Kalendarzy: Tworzenie Listy Okresow Negatywnych cz3 "));
    // A break that runs to the end of one week touches the one that opens the next, and the two
    // become a single period here.
    SumowanieOkresow(ListaOkresowNegatywnych);
}

// Cuts the working time of P out of the negative periods that exist now,
// from the last to the first. Pieces split off are appended after the
// survivors; the list is rebuilt once instead of erasing in its middle.
void TKalendarz::WytnijOkresPozytywny(const TOkres& P, TNumeracja& numeracja)
{
    TListaOkresow& lista = ListaOkresowNegatywnych;
    // Pieces are kept apart during the loop, so the positions in usuniety go on matching the list.
    // They need no visit of their own, since each begins where P ends.
    TListaOkresow odciete;
    std::vector<bool> usuniety(lista.size(), false);
    const int32_t ps = P.PoczatekInt();
    const int32_t pe = P.KoniecInt();
    for (std::size_t j = lista.size(); j-- > 0;) {
        O_S->_poz = static_cast<int32_t>(j);
        TOkres& N = *lista[j];
        // The four tests run in turn on the current times of N. For P 100-200, a break 150-300
        // becomes 200-300, 50-150 becomes 50-100, 50-300 splits into 50-100 and 200-300, and
        // 120-180 is removed.
        if (N.PoczatekInt() >= ps && N.PoczatekInt() < pe && pe < N.KoniecInt())
            N.SetPoczatekInt(pe);
        if (N.PoczatekInt() < ps && ps < N.KoniecInt() && pe >= N.KoniecInt())
            N.SetKoniecInt(ps);
        if (N.PoczatekInt() < ps && pe < N.KoniecInt()) {
            // The copy must be made before N is shortened, because it takes the old end from N.
            TOkres* M = DodajKopie(N, odciete, numeracja);
            N.SetKoniecInt(ps);
            M->SetPoczatekInt(pe);
        }
        if (N.PoczatekInt() >= ps && pe >= N.KoniecInt())
            usuniety[j] = true;
    }
    TListaOkresow wynik;
    wynik.reserve(lista.size() + odciete.size());
    for (std::size_t j = 0; j < lista.size(); ++j) {
        if (!usuniety[j])
            wynik.push_back(std::move(lista[j]));
    }
    for (auto& M : odciete)
        wynik.push_back(std::move(M));
    lista = std::move(wynik);
}

bool TKalendarz::TworzenieListyOkresowPozytywnych_Wydajnosci(int32_t LiczbaTygodni)
{
    try {
        BudujListeOkresowPozytywnych(LiczbaTygodni);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Separates the periods given in the data from those a build has made, and refills the list with
// clones of the given ones. The clones can be cut and merged while the originals in
// okresyWydajnosciZDanych_ keep their times, so repeated builds start from the same periods.
void TKalendarz::PrzejmijOkresyZDanych(int32_t LiczbaTygodni)
{
    TListaOkresow& lista = ListaOkresowPozytywnych_Wydajnosci;
    // No mark at all means that the list was not left by a build in this object, so the stored
    // originals no longer apply. If some periods are marked, the unmarked ones were added since
    // that build and join the originals. An emptied list also counts as unmarked and drops the
    // originals.
    if (std::none_of(lista.begin(), lista.end(), [](const auto& okres) { return okres->KopiaZBudowy; })) {
        okresyWydajnosciZDanych_.clear();
        PominZapisaneKopieZBudowy(LiczbaTygodni);
    }
    for (auto& okres : lista) {
        if (!okres->KopiaZBudowy)
            okresyWydajnosciZDanych_.push_back(std::move(okres));
    }
    lista.clear();
    for (const auto& okres : okresyWydajnosciZDanych_) {
        lista.push_back(std::make_unique<TOkres>());
        lista.back()->KlonujZ(*okres);
    }
}

void TKalendarz::PominZapisaneKopieZBudowy(int32_t LiczbaTygodni)
{
    // A model file holds the list as the last build left it, without the
    // mark of its copies. Keeping those copies as reader periods would pile
    // up and renumber the list at every save, open and build, so a period
    // that lies inside a copy this calendar's build makes, with the same
    // name, kind and efficiency (a merge only cuts copies into pieces), is
    // taken for such a copy.
    TListaOkresow& lista = ListaOkresowPozytywnych_Wydajnosci;
    if (lista.empty())
        return;
    TListaOkresow proba;
    TNumeracja numeracja(proba);
    // The trial copies come from the same method as the real build, so the comparison follows any
    // change made there.
    DodajKopieZBudowy(LiczbaTygodni, proba, numeracja);
    const auto klucz = [](const TOkres& okres) {
        // The separator character keeps the end of a name from running into the fields after it.
        return okres.Nazwa + QChar(0x1f) + YesNoText(okres.Pozytywny) + YesNoText(okres.Cykliczny)
               + CurrToStr(okres.Wydajnosc);
    };
    // Per key: the copies' spans by start, each end raised to the largest
    // end so far, so one search tells whether a span lies inside a copy.
    QHash<QString, std::vector<std::pair<int32_t, int32_t>>> kopie;
    for (const auto& okres : proba)
        kopie[klucz(*okres)].emplace_back(okres->PoczatekInt(), okres->KoniecInt());
    for (auto& przedzialy : kopie) {
        std::sort(przedzialy.begin(), przedzialy.end());
        // Spans 0-100, 20-50 and 60-80 get the ends 100, 100 and 100. A period 65-90 is then
        // checked against the span starting at 60 and is rightly found to lie inside 0-100, which
        // the end 80 would have hidden.
        for (std::size_t i = 1; i < przedzialy.size(); ++i)
            przedzialy[i].second = std::max(przedzialy[i].second, przedzialy[i - 1].second);
    }
    std::erase_if(lista, [&](const auto& okres) {
        const auto it = kopie.constFind(klucz(*okres));
        if (it == kopie.cend())
            return false;
        // Finds the first span that starts after the period; the one before it holds the largest
        // end among those starting early enough. If there is none before it, the period is kept.
        const auto za = std::upper_bound(it->begin(), it->end(), okres->PoczatekInt(),
                                         [](int32_t p, const auto& przedzial) { return p < przedzial.first; });
        return za != it->begin() && std::prev(za)->second >= okres->KoniecInt();
    });
}

void TKalendarz::BudujListeOkresowPozytywnych(int32_t LiczbaTygodni)
{
    TListaOkresow& lista = ListaOkresowPozytywnych_Wydajnosci;
    Status(QStringLiteral(" Baza Kalendarzy: Tworzenie Listy wydajności ") + Nazwa);
    PrzejmijOkresyZDanych(LiczbaTygodni);
    // The numbering is taken after the list was refilled, so the copies avoid the numbers of the
    // given periods.
    TNumeracja numeracja(lista);
    DodajKopieZBudowy(LiczbaTygodni, lista, numeracja);
    SumowanieOkresowWydajnosc(lista);
    // Everything is marked, clones of given periods included, since their originals are stored
    // apart. Without the mark the next build would take these results for given data and add them
    // again.
    for (auto& okres : lista)
        okres->KopiaZBudowy = true;
}

// Adds the working periods in three steps: the cyclic ones once per planned week, an open period
// behind them if the setting asks for it, and the non-cyclic ones at their own times. Overlaps are
// left in place for SumowanieOkresowWydajnosc.
void TKalendarz::DodajKopieZBudowy(int32_t LiczbaTygodni, TListaOkresow& lista, TNumeracja& numeracja)
{
    const TOkres* ostatniaKopia = nullptr;
    for (std::size_t i = 0; i < ListaOkresowCyklicznych.size(); ++i) {
        O_S->_count = static_cast<int32_t>(i);
        const TOkres& okres = *ListaOkresowCyklicznych[i];
        if (LiczbaTygodni <= 0 || !okres.Pozytywny)
            continue;
        for (int32_t tydzien = 0; tydzien < LiczbaTygodni; ++tydzien) {
            O_S->_poz = tydzien;
            ostatniaKopia = DodajPrzesunietaKopie(okres, tydzien, lista, numeracja);
        }
    }
    if (O_S->UstawieniaINI.OkresPozytywnyZaKalendarzem && ostatniaKopia != nullptr
        && ostatniaKopia->KoniecInt() != kKoniecCzasu) {
        // The open period begins where the last added copy ends. For a single period 420-900 over
        // two weeks of 10080 units, that is 10980.
        const int32_t poczatek = ostatniaKopia->KoniecInt();
        UstawCzasy(*DodajKopie(*ListaOkresowCyklicznych.back(), lista, numeracja), poczatek, kKoniecCzasu);
    }
    for (const auto& okres : ListaOkresowNiecykl) {
        if (okres->Pozytywny)
            DodajKopie(*okres, lista, numeracja);
    }
}

// Sorts by start and joins each run of periods that overlap or touch into the first of the run, so
// 0-10, 10-20, 15-18 and 30-40 become 0-20 and 30-40.
bool TKalendarz::SumowanieOkresow(TListaOkresow& ListaOkr, const QString& separator)
{
    TListaOkresow wynik;
    try {
        SortujListe(ListaOkr, ComparePeriodsByStart);
        wynik.reserve(ListaOkr.size());
        std::size_t i = 0;
        while (i < ListaOkr.size()) {
            TOkres& A = *ListaOkr[i];
            int32_t koniec = A.KoniecInt();
            std::size_t j = i + 1;
            while (j < ListaOkr.size() && koniec >= ListaOkr[j]->PoczatekInt()) {
                // A period inside the run may end earlier than the run does, as 15-18 after 10-20,
                // and must not pull the end back.
                koniec = std::max(koniec, ListaOkr[j]->KoniecInt());
                ++j;
                ProcessMessages();
            }
            if (j > i + 1) {
                A.SetPoczatekInt(A.PoczatekInt());
                A.SetKoniecInt(koniec);
                // The names are read while the whole run is still in the list; once its first
                // period is moved out, that entry is null.
                A.Nazwa = NazwaPolaczona(ListaOkr, i, j, separator);
            }
            wynik.push_back(std::move(ListaOkr[i]));
            i = j;
        }
        // The periods joined into others are still in the old list and are destroyed with it here.
        ListaOkr = std::move(wynik);
        return true;
    } catch (const std::exception&) {
        ZachowajPozostale(ListaOkr, wynik);
        return false;
    }
}

namespace {

// The period that wins an overlap: non-cyclic over cyclic, else the later
// one in the sorted list (`aktywne` holds positions in that order).
std::size_t Zwyciezca(const std::vector<std::size_t>& aktywne, const std::vector<TOkres*>& okresy)
{
    // The list must not be empty. With a cyclic, a non-cyclic and another cyclic period active, in
    // that order, the second wins: a cyclic one can replace only a cyclic one.
    std::size_t wynik = aktywne.front();
    for (std::size_t a : aktywne) {
        const bool lepszy = okresy[a]->Cykliczny == okresy[wynik]->Cykliczny || !okresy[a]->Cykliczny;
        if (lepszy)
            wynik = a;
    }
    return wynik;
}

} // namespace

// Cuts the periods at every start and end and gives each stretch to one winner, so that no two
// overlap. A cyclic 0-100 with a non-cyclic 40-60 gives 0-40, 40-60 and 60-100, the last a clone
// of the cyclic period. Neighbouring pieces of one winner are not joined again.
bool TKalendarz::SumowanieOkresowWydajnosc(TListaOkresow& ListaOkr)
{
    TListaOkresow wynik;
    try {
        SortujListe(ListaOkr, ComparePeriodsByStart);
        if (ListaOkr.size() < 2)
            return true;
        O_S->_count = static_cast<int32_t>(ListaOkr.size());
        // The numbering reads each entry of the list, so it has to be made before the first period
        // is moved out and leaves a null behind.
        TNumeracja numeracja(ListaOkr);
        // Periods of no length take no part and stay as they are.
        std::vector<TOkres*> okresy;
        // Leads from an index in okresy back to the place in the list; the two differ once a
        // period of no length has been left out.
        std::vector<std::size_t> pozycje;
        // The original times are kept apart because the sweep rewrites the periods themselves
        // while their later stretches are still to come.
        std::vector<int32_t> poczatki, konce, granice;
        for (std::size_t i = 0; i < ListaOkr.size(); ++i) {
            auto& okres = ListaOkr[i];
            if (okres->KoniecInt() <= okres->PoczatekInt()) {
                wynik.push_back(std::move(okres));
                continue;
            }
            okresy.push_back(okres.get());
            pozycje.push_back(i);
            poczatki.push_back(okres->PoczatekInt());
            konce.push_back(okres->KoniecInt());
            granice.push_back(okres->PoczatekInt());
            granice.push_back(okres->KoniecInt());
        }
        std::sort(granice.begin(), granice.end());
        granice.erase(std::unique(granice.begin(), granice.end()), granice.end());

        std::vector<bool> uzyty(okresy.size(), false);
        std::vector<std::size_t> aktywne;
        std::size_t nastepny = 0;
        for (std::size_t g = 0; g + 1 < granice.size(); ++g) {
            O_S->_poz = static_cast<int32_t>(g);
            ProcessMessages();
            const int32_t x = granice[g];
            // Ends are exclusive, so a period ending at x is dropped before those starting at x
            // join. Both steps keep the sorted order that Zwyciezca relies on.
            std::erase_if(aktywne, [&](std::size_t a) { return konce[a] <= x; });
            while (nastepny < okresy.size() && poczatki[nastepny] <= x)
                aktywne.push_back(nastepny++);
            // A stretch that no period covers stays a gap.
            if (aktywne.empty())
                continue;
            const std::size_t w = Zwyciezca(aktywne, okresy);
            TOkres* kawalek = okresy[w];
            // The first stretch a period wins reuses the object with its identifier; each further
            // one gets a clone with a new number. The pointers in okresy stay valid, since moving
            // a unique_ptr does not move the period.
            if (uzyty[w]) {
                wynik.push_back(std::make_unique<TOkres>());
                kawalek = wynik.back().get();
                kawalek->KlonujZ(*okresy[w]);
                NadajIdentyfikator(*kawalek, QStringLiteral("OC"), numeracja.Nastepny());
            } else {
                uzyty[w] = true;
                wynik.push_back(std::move(ListaOkr[pozycje[w]]));
            }
            UstawCzasy(*kawalek, x, granice[g + 1]);
        }
        // Periods of no length were put in front, so the result has to be sorted again. Those that
        // won no stretch go with the old list in the next step.
        SortujListe(wynik, ComparePeriodsByStart);
        ListaOkr = std::move(wynik);
        return true;
    } catch (const std::exception&) {
        ZachowajPozostale(ListaOkr, wynik);
        return false;
    }
}

const TFieldTable<TKalendarz>& TKalendarz::Pola()
{
    static const TFieldTable<TKalendarz> pola = [] {
        // The table starts with the fields of the base class, to which the calendar's own are
        // added; the period lists appear only in OpisKlasy.
        TFieldTable<TKalendarz> t = PolaTBazowa<TKalendarz>();
        t.push_back(Field<TKalendarz>("Kod", "TKalendarz", &TKalendarz::Kod));
        t.push_back(PoleKoloru<TKalendarz>("KolorNaGancie", "TKalendarz", &TKalendarz::KolorNaGancie));
        return t;
    }();
    return pola;
}

TOpisKlasy TKalendarz::OpisKlasy()
{
    return TBudowaOpisuKlasy<TKalendarz, TBazowa>("TKalendarz", "TBazowa", "dziedzina")
        .Pole(ZORV_POLE_KLASY(TKalendarz, Kod))
        .Pole(ZORV_POLE_KLASY(TKalendarz, ListaOkresowNiecykl))
        .Pole(ZORV_POLE_KLASY(TKalendarz, ListaOkresowCyklicznych))
        .Pole(ZORV_POLE_KLASY(TKalendarz, ListaOkresowNegatywnych))
        .Pole(ZORV_POLE_KLASY(TKalendarz, ListaOkresowPozytywnych_Wydajnosci))
        .Pole(ZORV_POLE_KLASY(TKalendarz, TydzienRoboczy))
        .Pole(ZORV_POLE_KLASY(TKalendarz, KolorNaGancie), OpisTypuKoloru())
        .Pomocnicze(ZORV_POLE_KLASY(TKalendarz, okresyWydajnosciZDanych_))
        .Create(0)
        .Opis();
}
