/*
 * Builds, copies and frees schedule fields, each standing for a part of an operation or for a
 * break, and answers when they start, when they end and how far they have come. The start is a
 * stored number set through SettRozp, while the end is worked out at each call from the slots of
 * the listed complements. Dates, the state and its text all derive from these two. The duration
 * methods only forward to free functions that take the field as their first argument.
 */
#include "schedule/thpole.h"

#include <algorithm>
#include <limits>

#include "app/obslugaT.h"
#include "model/polamodelu.h"
#include "model/tprogramprodukcji.h"
#include "model/twariantoperacjizlec.h"
#include "platform/dopiszliczbe.h"
#include "platform/resourcestrings.h"
#include "platform/rounding.h"
#include "schedule/czasytrwania.h"
#include "schedule/czasytrwaniawydajnosc.h"
#include "schedule/licznikihistoriirs.h"
#include "schedule/tuzupelnieniehpola.h"
#include "schedule/zazebienie.h"

THPole::THPole() = default;

THPole::THPole(TWariantOperacji* ww, TWariantOperacjiZlec* wwz)
{
    // The index is raised before it is read, so after an index of 41 the new field gets 42.
    if (O_S)
        idw = ++O_S->IndeksOstatniegoHPola;
    wWariantu = ww;
    wWariantuOperacjiZ = wwz;
    wOperacjiZ = wwz ? wwz->wOperacjiZlec : nullptr;
    // Both the start and the correction are still 0 here, so this changes nothing and writes no
    // journal entry.
    SettRozp(0);
    MetodaHarm = u'-';
    pierwszaCzescOperacji = true;
    MozliwaZmianaWariantu = true;
    // An operation field starts at the top of the 32-bit range, whereas a break field from CreateP
    // keeps the member default of 0.
    NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD = std::numeric_limits<int32_t>::max();
    Wskaznik_1 = -1.0;
    ++LicznikiHistoriiRS().LiczbaHOperacji;
}

// The copy lists no complements, so its tZakonczenia gives 0 until some are added, even though
// tZak is carried over. wHProcesu, wHStanowiska and wh stay null.
std::unique_ptr<THPole> THPole::CreateK(const THPole& whpo)
{
    // The default constructor is private, so std::make_unique could not call it.
    std::unique_ptr<THPole> kopia(new THPole());
    kopia->KopiujCechyBezUzupelnien(whpo);
    kopia->wOperacjiZ = whpo.wOperacjiZ;
    kopia->wWariantuOperacjiZ = whpo.wWariantuOperacjiZ;
    kopia->tjZuzyty = whpo.tjZuzyty;
    kopia->tpzZuzyty = whpo.tpzZuzyty;
    ++LicznikiHistoriiRS().LiczbaHOperacji;
    return kopia;
}

std::unique_ptr<THPole> THPole::CreateP(std::shared_ptr<TPrzerwa> wp)
{
    std::unique_ptr<THPole> pole(new THPole());
    // Without a programme there is no counter to draw from, and the break record keeps the Id it
    // came with.
    if (TProgramProdukcji* pp = ProgramProdukcji())
        wp->Id = QStringLiteral("B.") + QString::number(++pp->LiczbaInstancjiPrzerw);
    // Moved only after the Id is written, because the move leaves wp empty.
    pole->wPrzerwy = std::move(wp);
    return pole;
}

THPolePrzerwy UtworzHPolePrzerwy(const std::shared_ptr<TPrzerwa>& przerwa, int32_t TRozp, int32_t TTrwania)
{
    // The deleter is made here, where THPole is a complete type, so that a holder knowing only the
    // class name can free the field through it.
    THPolePrzerwy pole(THPole::CreateP(przerwa).release(), [](THPole* p) { delete p; });
    przerwa->wHPola = pole.get();
    // A break ignores any corrected start, so TRozp is stored as given. A start of 480 and a
    // length of 30 put tZak at 510; with no complements listed, tZakonczenia stays 0.
    pole->SettRozp(TRozp);
    pole->tZak = TRozp + TTrwania;
    return pole;
}

// Several fields can share one break record, so its back pointer is cleared only when it names
// this very field; destroying a copy leaves the link to the other field intact.
THPole::~THPole()
{
    // Nothing that outlives the field keeps pointing at it.
    if (wPrzerwy && wPrzerwy->wHPola == this)
        wPrzerwy->wHPola = nullptr;
    // The registry is asked before a complement is read, since a list filled by KopiujCechy may
    // still hold freed ones. Complements that name another field keep their link.
    for (TUzupelnienieHPola* wuz : ListaUzupelnien)
        if (LiveAs<TUzupelnienieHPola>(wuz) && wuz->whPole == this)
            wuz->whPole = nullptr;
}

void THPole::KopiujCechyBezUzupelnien(const THPole& whpo)
{
    wWariantu = whpo.wWariantu;
    // Must precede SettRozp, which reads this pointer through JestPrzerwa to decide whether a
    // corrected start may override the written one.
    wPrzerwy = whpo.wPrzerwy;
    // The target's own corrected start applies: it is copied only below.
    SettRozp(whpo.ustalonyTRozp);
    tZak = whpo.tZak;
    indeksGlobalny = whpo.indeksGlobalny;
    // An operation field already corrected to 300 keeps 300 when a source start of 200 is written
    // above, and only now takes over the source's correction. A fresh copy has 0 here and so gets
    // the 200.
    skorygowanyTRozp = whpo.skorygowanyTRozp;
    Zakonczone = whpo.Zakonczone;
    Zablokowane = whpo.Zablokowane;
    Ustawione = whpo.Ustawione;
    Wstrzymane = whpo.Wstrzymane;
    MozliwaZmianaWariantu = whpo.MozliwaZmianaWariantu;
    pierwszaCzescOperacji = whpo.pierwszaCzescOperacji;
    tjRed = whpo.tjRed;
    tpzRed = whpo.tpzRed;
    RUW = whpo.RUW;
    WstrzymaneDo = whpo.WstrzymaneDo;
    wZaklocenia = whpo.wZaklocenia;
    // This and the next member are reset, not copied, whatever either field held.
    PozWstaw = 0;
    PozOdniesienia.clear();
    PrzesunieteNaStanowisku = whpo.PrzesunieteNaStanowisku;
    NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD = whpo.NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD;
    Wskaznik_1 = whpo.Wskaznik_1;
    Wskaznik_WyboruOP = whpo.Wskaznik_WyboruOP;
}

void THPole::KopiujCechy(const THPole& whpo)
{
    KopiujCechyBezUzupelnien(whpo);
    // The entries are added to those already listed, and their whPole is left alone, so they go on
    // naming their former field.
    ListaUzupelnien.insert(ListaUzupelnien.end(), whpo.ListaUzupelnien.begin(), whpo.ListaUzupelnien.end());
    // From here on tZakonczenia asks the registry, because a complement naming another field does
    // not leave this list when freed. An empty source leaves the flag as it was.
    if (!whpo.ListaUzupelnien.empty())
        ListujeCudzeUzupelnienia = true;
}

namespace {

// Shared by all fields: sprawdzaj turns the extra check on, porownane counts the checks made and
// bledne those that met a freed complement.
TSprawdzanie sprawdzanieZywychUzupelnien_;

// The latest slot end of one complement; 0 without any slot.
int32_t KoniecTerminow(const TUzupelnienieHPola& wuz)
{
    // Every slot is looked at, so their order does not matter: ends of 120, 300 and 240 give 300.
    int32_t koniec = 0;
    for (const auto& termin : wuz.ListaZajmowanychTerminow)
        koniec = std::max(koniec, termin->Tzak);
    return koniec;
}

// Whether every complement whpo lists is alive, asked of the registry.
bool WszystkieZywe(const THPole& whpo)
{
    return std::all_of(whpo.ListaUzupelnien.begin(), whpo.ListaUzupelnien.end(),
                       [](const TUzupelnienieHPola* wuz) { return LiveAs<TUzupelnienieHPola>(wuz) != nullptr; });
}

} // namespace

TSprawdzanie& THPole::SprawdzanieZywychUzupelnien()
{
    return sprawdzanieZywychUzupelnien_;
}

namespace {

// The end with each complement asked of the registry first: a freed one
// would be read as garbage, so it is skipped (the end still covers every
// complement that is there) and leaves a trace. In check mode a field that
// lists only its own complements is asked whether they all live.
[[gnu::noinline]] int32_t KoniecZywychTerminow(const THPole& whpo, bool sprawdzaj)
{
    // Fields listing foreign complements are not counted, since a freed entry can occur there. In
    // the others it would break the rule that lets tZakonczenia read them directly.
    if (!whpo.ListujeCudzeUzupelnienia && sprawdzaj) {
        ++sprawdzanieZywychUzupelnien_.porownane;
        if (!WszystkieZywe(whpo))
            ++sprawdzanieZywychUzupelnien_.bledne;
    }
    int32_t koniec = 0;
    for (const TUzupelnienieHPola* wuz : whpo.ListaUzupelnien) {
        if (!LiveAs<TUzupelnienieHPola>(wuz)) {
            // Only the trace depends on O_S; the freed complement is skipped either way.
            if (O_S)
                O_S->tslG << QStringLiteral("---------- THPole.TZakonczenia błąd ----------")
                          << QStringLiteral("idw: ") + QString::number(whpo.idw);
            continue;
        }
        koniec = std::max(koniec, KoniecTerminow(*wuz));
    }
    return koniec;
}

} // namespace

int32_t THPole::tZakonczenia() const
{
    // The common case, nothing to ask of the registry, makes no call, so it
    // saves no registers either.
    const bool sprawdzaj = sprawdzanieZywychUzupelnien_.sprawdzaj;
    if (ListujeCudzeUzupelnienia || sprawdzaj)
        return KoniecZywychTerminow(*this, sprawdzaj);
    int32_t koniec = 0;
    for (const TUzupelnienieHPola* wuz : ListaUzupelnien)
        koniec = std::max(koniec, KoniecTerminow(*wuz));
    return koniec;
}

TDateTime THPole::TerminRozpoczecia() const
{
    // Field times count time units from CzasZero. Without O_S there is no zero point, and the
    // default date is returned.
    return O_S ? O_S->IncJednostkeCzasu(O_S->CzasZero(), tRozp()) : TDateTime();
}

TDateTime THPole::TerminZakonczenia() const
{
    return O_S ? O_S->IncJednostkeCzasu(O_S->CzasZero(), tZakonczenia()) : TDateTime();
}

int32_t THPole::StanRealizacji() const
{
    const int32_t c = CzasTablicyZdarzen();
    const int32_t s = tRozp();
    const int32_t e = tZakonczenia();
    // The end is tested first, so a field satisfying both conditions counts as finished. At time
    // 100, a field from 100 to 200 waits (-2) and one from 20 to 100 is finished (-1).
    if (s >= c || c >= e)
        return c >= e ? -1 : -2;
    // This is the nominal length without set-up, not the span from start to end, so the result can
    // pass 100: 150 units elapsed against a nominal 100 give 150.
    const int32_t trwanie = tTrwania(false);
    // A running field of no nominal length counts as just begun.
    if (trwanie == 0)
        return 0;
    // The product is formed in double, so it cannot overflow 32 bits. Ties go to the even number:
    // 1 of 8 units is 12.5 and gives 12.
    return static_cast<int32_t>(RoundHalfEven(static_cast<double>(c - s) * 100 / trwanie));
}

QString THPole::StanRealizacjiToSTR() const
{
    return StanRealizacjiTekst(StanRealizacji(), QString(), ResStr("oczekuje"), ResStr("realizowana"),
                               ResStr("zakonczona"));
}

int32_t THPole::tTrwania(bool ZTpz) const
{
    // The leading :: is needed in these forwarders, because the member of the same name hides the
    // free function.
    return ::tTrwania(*this, ZTpz);
}

int32_t THPole::tTrwaniaNormatywny(bool ZTpz) const
{
    return ::tTrwaniaNormatywny(*this, ZTpz);
}

int32_t THPole::tTrwaniaRzeczywisty(bool ZTpz) const
{
    return ::tTrwaniaRzeczywisty(*this, ZTpz);
}

int32_t THPole::tTrwaniaLotSizeNormatywny() const
{
    return ::tTrwaniaLotSizeNormatywny(*this);
}

int32_t THPole::tTrwaniaZaZ() const
{
    return ::tTrwaniaZaZ(*this);
}

int32_t THPole::tzGupt() const
{
    return ::tzGupt(*this);
}

int32_t THPole::tRozpoczeciaTpz() const
{
    return ::tRozpoczeciaTpz(*this);
}

int32_t THPole::TZakonczeniaZaz(const THPole& whpoNastepne) const
{
    return ::TZakonczeniaZazOperacji(*this, whpoNastepne);
}

void THPole::CzasTrwaniaWydajnosc(bool ZTpz, bool w_przod, int32_t CzasRozp, int32_t CzasZak,
                                  int32_t tjDoZuzyciaZamiastCzasRozp, int32_t tjDoZuzyciaZamiastCzasZak,
                                  bool RaportWyjatkowy, ResultOf_whpo_tTrwania& wynik) const
{
    ::CzasTrwaniaWydajnosc(*this, ZTpz, w_przod, CzasRozp, CzasZak, tjDoZuzyciaZamiastCzasRozp,
                           tjDoZuzyciaZamiastCzasZak, RaportWyjatkowy, wynik);
}

// Many neighbouring parameters share a type, so a swapped pair would still compile; keep the order
// in step with the free function.
void THPole::CzasTrwaniaWydajnoscNaZasobie_Stanow_lub_Prac(
    const THStanowisko* whs, const THPracownik* whprac, const TKalendarz* wkalWiod, bool ZTpz, bool w_przod,
    int32_t tjDoWykonania, double tjDoWykonaniaR, int32_t CzasRozp, int32_t CzasZak,
    int32_t tjDoZuzyciaZamiastCzasRozp, int32_t tjDoZuzyciaZamiastCzasZak, double tjDoZuzyciaZamiastCzasRozpR,
    double tjDoZuzyciaZamiastCzasZakR, bool RaportWyjatkowy, ResultOf_whpo_tTrwania& wynik) const
{
    ::CzasTrwaniaWydajnoscNaZasobie_Stanow_lub_Prac(*this, whs, whprac, wkalWiod, ZTpz, w_przod, tjDoWykonania,
                                                    tjDoWykonaniaR, CzasRozp, CzasZak, tjDoZuzyciaZamiastCzasRozp,
                                                    tjDoZuzyciaZamiastCzasZak, tjDoZuzyciaZamiastCzasRozpR,
                                                    tjDoZuzyciaZamiastCzasZakR, RaportWyjatkowy, wynik);
}

int32_t CzasTablicyZdarzen()
{
    const TProgramProdukcji* pp = ProgramProdukcji();
    // The hook is tested before the call because it may be unset. At the resulting time 0, a field
    // with a start of 0 or more and a positive end counts as waiting.
    return pp && pp->Harmonogramy.CzasTablicyZdarzen ? pp->Harmonogramy.CzasTablicyZdarzen() : 0;
}

QString StanRealizacjiTekst(int32_t stan, const QString& prefix, const QString& oczekuje, const QString& realizowana,
                            const QString& zakonczona)
{
    QString w;
    DopiszStanRealizacji(w, stan, prefix, oczekuje, realizowana, zakonczona);
    return w;
}

void DopiszStanRealizacji(QString& tekst, int32_t stan, QStringView prefix, QStringView oczekuje,
                          QStringView realizowana, QStringView zakonczona)
{
    // The prefix goes in before the state is looked at, so a state of 0 still leaves the prefix.
    tekst.append(prefix);
    if (stan == -2)
        tekst.append(oczekuje);
    else if (stan == -1)
        tekst.append(zakonczona);
    else if (stan > 0) {
        // With the prefix "Stan:", the text "realizowany" and a state of 40, this yields
        // "Stan:realizowany (40%)".
        tekst.append(realizowana).append(u" (");
        DopiszLiczbe(tekst, stan);
        tekst.append(u"%)");
    }
}

#define POLE(field) ZORV_POLE_MODELU(THPole, THPole, field)

const TFieldTable<THPole>& THPole::Pola()
{
    // Built once, on the first call. Pointers, the complement list, its flag and the position
    // hints are left out.
    static const TFieldTable<THPole> pola = TabelaPolModelu<THPole>({
        POLE(tjRed),
        POLE(tpzRed),
        POLE(skorygowanyTRozp),
        POLE(tjZuzyty),
        POLE(tpzZuzyty),
        POLE(tZak),
        POLE(MetodaHarm),
        POLE(indeksGlobalny),
        POLE(PozWstaw),
        POLE(NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD),
        POLE(IdNaGancie),
        POLE(PrzesunieteNaStanowisku),
        POLE(WstrzymaneDo),
        POLE(tjRedR),
        POLE(tjZuzytyR),
        POLE(Wskaznik_1),
        POLE(Wskaznik_WyboruOP),
        POLE(MozliwaZmianaWariantu),
        POLE(Zakonczone),
        POLE(Wstrzymane),
        POLE(Ustawione),
        POLE(Zablokowane),
        POLE(pierwszaCzescOperacji),
        POLE(RUW),
        POLE(PozOdniesienia),
        POLE(ustalonyTRozp),
    });
    return pola;
}
#undef POLE
