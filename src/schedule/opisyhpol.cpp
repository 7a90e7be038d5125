#include "schedule/opisyhpol.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/cp1250codec.h"
#include "platform/formattext.h"
#include "platform/niezmiennik.h"
#include "schedule/skrottekstu.h"
#include "schedule/terminygraniczne.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzlecenie.h"
#include "schedule/tuzupelnieniehpola.h"
#include "schedule/wyszukiwanie.h"

namespace {

// What the texts of an operation field read, each nullptr when its link is
// missing.
struct TPowiazaniaHPola {
    const THZlecenie* hz = nullptr;
    const TZlecenieProd* zp = nullptr;
    const TProcesTech* pt = nullptr;
    const TWariantOperacji* ww = nullptr;
    const TOperacjaTech* ot = nullptr;
    const TStanowisko* ws = nullptr;

    explicit TPowiazaniaHPola(const THPole& whpo)
        : hz(HZlecenieHPola(whpo)), zp(ZleceniePHPola(whpo)), ww(whpo.wWariantu)
    {
        if (const THProces* hp = whpo.wHProcesu)
            pt = hp->wProcesuZ ? hp->wProcesuZ->wProcesuT : nullptr;
        if (ww) {
            ot = ww->wOpTech;
            ws = ww->wStanowiska;
        }
    }

    bool Komplet() const { return hz && zp && pt && ot && ws; }
};

bool JestOperacja(const THPole& whpo)
{
    return !whpo.JestPrzerwa() && whpo.wWariantu && whpo.wWariantu->wOpTech;
}

// Read for every field the build record takes: inlined where it is read.
inline QString IdLubPusty(const TBazowa* obiekt)
{
    return obiekt ? obiekt->Id : QString();
}

// kawalek put into bufor after its first n items; bufor is emptied into cel
// first when the piece does not fit, and a piece larger than bufor goes
// straight to cel.
template <class Znak, std::size_t N, class Widok, class Cel>
void DoBufora(std::array<Znak, N>& bufor, qsizetype& n, Widok kawalek, Cel& cel)
{
    constexpr auto kRozmiar = static_cast<qsizetype>(N);
    if (kawalek.size() > kRozmiar - n) {
        cel.append(Widok(bufor.data(), n));
        n = 0;
        if (kawalek.size() > kRozmiar) {
            cel.append(kawalek);
            return;
        }
    }
    std::copy(kawalek.begin(), kawalek.end(), bufor.begin() + n);
    n += kawalek.size();
}

// Takes a text's pieces in place and hands them to the string in a few
// large appends: the fingerprint describes every field of a schedule in some
// thirty pieces, and each append of its own would be paid for.
class TBuforTekstu {
public:
    explicit TBuforTekstu(QString& cel)
        : cel_(cel)
    {
    }
    ~TBuforTekstu() { Oproznij(); }
    TBuforTekstu(const TBuforTekstu&) = delete;
    TBuforTekstu& operator=(const TBuforTekstu&) = delete;

    void append(QStringView tekst) { DoBufora(znaki_, n_, tekst, cel_); }
    void append(QChar znak)
    {
        if (n_ == kRozmiar)
            Oproznij();
        znaki_[static_cast<std::size_t>(n_++)] = znak;
    }

private:
    void Oproznij()
    {
        cel_.append(QStringView(znaki_.data(), n_));
        n_ = 0;
    }

    static constexpr qsizetype kRozmiar = 256;
    QString& cel_;
    std::array<QChar, kRozmiar> znaki_;
    qsizetype n_ = 0;
};

// Takes a text's pieces as Windows-1250 bytes, narrowed in place while
// they are plain ASCII, and hands them to the array in a few large appends.
// Each piece is encoded on its own; a surrogate pair split between two
// pieces still gives the one '?' the whole text would.
class TBuforCp1250 {
public:
    explicit TBuforCp1250(QByteArray& cel)
        : cel_(cel)
    {
    }
    ~TBuforCp1250() { Oproznij(); }
    TBuforCp1250(const TBuforCp1250&) = delete;
    TBuforCp1250& operator=(const TBuforCp1250&) = delete;

    void append(QStringView tekst)
    {
        if (tekst.isEmpty())
            return;
        if (poWysokimZastepczym_ && tekst.front().isLowSurrogate())
            tekst = tekst.sliced(1);
        poWysokimZastepczym_ = !tekst.isEmpty() && tekst.back().isHighSurrogate();
        if (tekst.size() > kRozmiar - n_) {
            Oproznij();
            if (tekst.size() > kRozmiar) {
                DopiszZakodowany(tekst);
                return;
            }
        }
        char* const bajty = bajty_.data() + n_;
        char16_t wszystkie = 0;
        for (qsizetype i = 0; i < tekst.size(); ++i) {
            wszystkie |= tekst.utf16()[i];
            bajty[i] = static_cast<char>(tekst.utf16()[i]);
        }
        if (wszystkie < 0x80) {
            n_ += tekst.size();
            return;
        }
        EncodeCp1250(tekst, zakodowany());
        std::copy(zakodowany().cbegin(), zakodowany().cend(), bajty);
        n_ += zakodowany().size();
    }
    // A literal: its length is known here, so the narrowing unrolls.
    template <std::size_t N>
    void append(const char16_t (&literal)[N])
    {
        append(QStringView(literal, static_cast<qsizetype>(N - 1)));
    }
    void append(QChar znak)
    {
        if (znak.unicode() >= 0x80 || n_ == kRozmiar || poWysokimZastepczym_) {
            append(QStringView(&znak, 1));
            return;
        }
        bajty_[static_cast<std::size_t>(n_++)] = static_cast<char>(znak.unicode());
    }
    // The digits are written where they belong, with no copy between.
    void DopiszLiczbe(int64_t v);
    // Bytes this buffer wrote before, from a piece starting and ending in a
    // plain character.
    void DopiszBajty(QByteArrayView bajty)
    {
        poWysokimZastepczym_ = false;
        DoBufora(bajty_, n_, bajty, cel_);
    }

private:
    static QByteArray& zakodowany()
    {
        thread_local QByteArray bufor;
        return bufor;
    }
    void DopiszZakodowany(QStringView tekst)
    {
        EncodeCp1250(tekst, zakodowany());
        cel_.append(zakodowany());
    }
    // Once per field of every fingerprint: grown in place and copied, which
    // costs less than the general insertion append goes through.
    void Oproznij()
    {
        const qsizetype byl = cel_.size();
        cel_.resize(byl + n_);
        std::copy(bajty_.data(), bajty_.data() + n_, cel_.data() + byl);
        n_ = 0;
    }

    static constexpr qsizetype kRozmiar = 512;
    QByteArray& cel_;
    std::array<char, kRozmiar> bajty_;
    qsizetype n_ = 0;
    bool poWysokimZastepczym_ = false;
};

// "00" to "99", two characters a pair.
constexpr std::array<char, 200> kParyCyfr = [] {
    std::array<char, 200> pary{};
    for (int i = 0; i < 100; ++i) {
        pary[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pary[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pary;
}();

int LiczbaCyfr(uint64_t m)
{
    int n = 1;
    for (uint64_t potega = 10; n < 20 && m >= potega; potega *= 10)
        ++n;
    return n;
}

// The digits of m, ending at koniec (their number known beforehand),
// written pair by pair from the end, each pair taken whole from the table:
// the fingerprint writes some fifteen numbers for every field of every
// schedule.
template <class Znak, class Bez>
void CyfryParami(Bez m, Znak* koniec)
{
    while (m >= 100) {
        const auto para = static_cast<std::size_t>(2 * (m % 100));
        *--koniec = static_cast<Znak>(kParyCyfr[para + 1]);
        *--koniec = static_cast<Znak>(kParyCyfr[para]);
        m /= 100;
    }
    if (m >= 10) {
        koniec[-1] = static_cast<Znak>(kParyCyfr[static_cast<std::size_t>(2 * m + 1)]);
        koniec[-2] = static_cast<Znak>(kParyCyfr[static_cast<std::size_t>(2 * m)]);
    } else {
        koniec[-1] = static_cast<Znak>('0' + m);
    }
}

// v in decimal, sign first, from poczatek on (room for 20 characters);
// returns where it ends.
template <class Znak>
Znak* Cyfry(int64_t v, Znak* poczatek)
{
    // The magnitude as unsigned, so the smallest value needs no special case.
    const uint64_t m = v < 0 ? uint64_t{0} - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    if (v < 0)
        *poczatek++ = static_cast<Znak>('-');
    Znak* const koniec = poczatek + LiczbaCyfr(m);
    if (m <= std::numeric_limits<uint32_t>::max())
        CyfryParami(static_cast<uint32_t>(m), koniec);
    else
        CyfryParami(m, koniec);
    return koniec;
}

template <class Cel>
void DopiszLiczbe(Cel& cel, int64_t v)
{
    std::array<char16_t, 24> cyfry;
    cel.append(QStringView(cyfry.data(), Cyfry(v, cyfry.data())));
}

void TBuforCp1250::DopiszLiczbe(int64_t v)
{
    poWysokimZastepczym_ = false;
    constexpr qsizetype kNajdluzsza = 20;
    if (kRozmiar - n_ < kNajdluzsza)
        Oproznij();
    n_ = Cyfry(v, bajty_.data() + n_) - bajty_.data();
}

void DopiszLiczbe(TBuforCp1250& cel, int64_t v)
{
    cel.DopiszLiczbe(v);
}

// A literal and a number.
template <class Cel>
void Dopisz(Cel& cel, QStringView tekst, int64_t v)
{
    cel.append(tekst);
    DopiszLiczbe(cel, v);
}

// StanRealizacjiTekst with no prefix and the short description's words,
// written in place.
template <class Cel>
void DopiszStan(Cel& cel, int32_t stan)
{
    if (stan == -2) {
        cel.append(u"Oczekuje");
    } else if (stan == -1) {
        cel.append(u"Zakończona");
    } else if (stan > 0) {
        Dopisz(cel, u"Realizowana (", stan);
        cel.append(u"%)");
    }
}

// The two parts of an operation's line that stay the same from schedule to
// schedule of a search, around the start and end it is placed at: 0 what
// its order, process, operation and workstation give, 1 its times, counts
// and state. Each begins and ends with a plain character.
template <class Cel>
void DopiszCzescStala(Cel& cel, const THPole& whpo, const TPowiazaniaHPola& p, int czesc)
{
    if (czesc == 0) {
        cel.append(u" Operacja: ");
        cel.append(p.zp->Id.Tekst());
        Dopisz(cel, u"/", p.hz->NrPartiiTr);
        cel.append(u',');
        cel.append(p.pt->Id.Tekst());
        cel.append(u',');
        cel.append(p.ot->Id.Tekst());
        Dopisz(cel, u",nr", p.ot->NrOperacji);
        cel.append(u", ");
        cel.append(p.ws->Id.Tekst());
        cel.append(u'(');
        // An unset letter is the character 0 and stays in the text as such.
        cel.append(p.hz->MetodaHarm);
        cel.append(u')');
        cel.append(u", tRozp:");
        return;
    }
    Dopisz(cel, u", tpz:", p.ww->tpz);
    Dopisz(cel, u", t:", p.ww->t);
    Dopisz(cel, u", szt:", p.hz->LiczbaSztuk);
    Dopisz(cel, u", tTrw:", whpo.tTrwania(false));
    Dopisz(cel, u", tpzRed:", whpo.tpzRed);
    Dopisz(cel, u", tjRed:", whpo.tjRed);
    Dopisz(cel, u", tjZuzyty:", whpo.tjZuzyty);
    Dopisz(cel, u", tpzZuzyty:", whpo.tpzZuzyty);
    Dopisz(cel, u", Nast_%:", p.ww->NastepnaPoProcentach);
    Dopisz(cel, u", Nast_Opozn:", p.ww->NastepnaOpoznienie);
    Dopisz(cel, u", Nast_OperOd:", whpo.NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD);
    if (whpo.Wstrzymane)
        cel.append(u", W");
    cel.append(whpo.Ustawione ? QStringView(u", U") : QStringView(u", /U"));
    cel.append(u", Stan: ");
    DopiszStan(cel, whpo.StanRealizacji());
}

// czesc(cel, k) writes the k-th part DopiszCzescStala gives.
template <class Cel, class Czesc>
void DopiszOperacje(Cel& cel, const THPole& whpo, Czesc&& czesc)
{
    czesc(cel, 0);
    DopiszLiczbe(cel, whpo.tRozp());
    Dopisz(cel, u", tZak:", whpo.tZak);
    czesc(cel, 1);
}

template <class Cel>
void DopiszOperacje(Cel& cel, const THPole& whpo)
{
    const TPowiazaniaHPola p(whpo);
    if (!p.Komplet())
        return;
    DopiszOperacje(cel, whpo, [&](Cel& c, int czesc) { DopiszCzescStala(c, whpo, p, czesc); });
}

template <class Cel>
void DopiszPrzerwe(Cel& cel, const THPole& whpo)
{
    cel.append(whpo.wPrzerwy->Opis);
    Dopisz(cel, u", tRozpP:", whpo.tRozp());
    Dopisz(cel, u", t przerwy:", whpo.wPrzerwy->t);
    Dopisz(cel, u", tZakP:", whpo.tZak);
}

// One datum of OpisVeryShort; any other character stands for itself.
void DopiszDanaWzorca(QString& cel, QChar znak, const THPole& whpo, const TPowiazaniaHPola& p)
{
    switch (znak.unicode()) {
    case u'0': cel.append(IdLubPusty(p.zp)); break;
    case u'1': cel.append(IdLubPusty(p.pt)); break;
    case u'2':
        if (p.hz)
            DopiszLiczbe(cel, p.hz->NrPartiiTr);
        break;
    case u'3': DopiszLiczbe(cel, p.ot->NrOperacji); break;
    case u'4': cel.append(p.ot->Id.Tekst()); break;
    case u'5': cel.append(p.pt ? p.pt->Nazwa : QString()); break;
    case u'6': cel.append(p.ot->Kod); break;
    case u'7': cel.append(p.ot->Nazwa.Tekst()); break;
    case u'8': cel.append(whpo.MetodaHarm); break;
    case u'9': cel.append(p.zp ? p.zp->Nazwa : QString()); break;
    default: cel.append(znak); break;
    }
}

// The datum of an operation-label item; M names the workstation in place
// of the order.
QString DanaOznaczenia(int32_t NrOpcji, const THPole& whpo, const TPowiazaniaHPola& p, bool M)
{
    switch (NrOpcji) {
    case 1: return M ? IdLubPusty(p.ws) : IdLubPusty(p.zp);
    case 2: return M ? (p.ws ? p.ws->Nazwa : QString()) : (p.zp ? p.zp->Nazwa : QString());
    case 3: return IdLubPusty(p.pt);
    case 4: return p.pt ? p.pt->Nazwa : QString();
    case 5: return p.pt ? p.pt->Symbol : QString();
    case 6: return p.ot->Id;
    case 7: return QString::number(p.ot->NrOperacji);
    case 8: return p.ot->Nazwa;
    case 9: return p.ot->Kod;
    case 10: return QString::number(whpo.tjZuzyty);
    case 11: return QString(whpo.MetodaHarm);
    default: return QStringLiteral("?");
    }
}

QString OpisFullOperacji(const TFaktyOpisuFull& f, QStringView opisyUzupelnien)
{
    const QString wzor = QStringLiteral(
        "%s/%d, %s, %s, %s, kod:%s, IOp:%d, Op%d, M:%s, tRozpTpz:%d, tRozp:%d, tZak:%d, tzakonczenia:%d, tpz:%d, "
        "tj:%d; tpzZuzyty:%d, tjZuzyty:%d/R:%f, szt:%d, tp:%d, tpzRed:%d, tjRed:%d, ListaUzupełnień.count:%d, "
        "poz.odn:%d/%s, NastępneOp.od:%d ");
    QString wynik = Format(wzor, {f.zlecenie, f.NrPartiiTr, f.proces, f.symbol, f.operacja, f.kod, f.NrInstancji,
                                  f.NrOperacji, f.stanowisko, f.tRozpoczeciaTpz, f.tRozp, f.tZak, f.tZakonczenia, f.tpz,
                                  f.t, f.tpzZuzyty, f.tjZuzyty, f.tjZuzytyR, f.LiczbaSztuk, f.tTrwania, f.tpzRed,
                                  f.tjRed, f.uzupelnien, f.PozWstaw, f.PozOdniesienia, f.NastepneOd});
    wynik += f.Ustawione ? QStringLiteral(" U,") : QStringLiteral(" /U,");
    wynik += opisyUzupelnien;
    return wynik;
}

// Built in one go: the build record takes the facts of every field it
// places, and each text is copied straight into place.
TFaktyOpisuFull FaktyOperacji(const THPole& whpo)
{
    const TPowiazaniaHPola p(whpo);
    return {.rodzaj = TFaktyOpisuFull::TRodzaj::Operacja,
            .Ustawione = whpo.Ustawione,
            .stanowisko = IdLubPusty(p.ws),
            .zlecenie = IdLubPusty(p.zp),
            .proces = IdLubPusty(p.pt),
            .symbol = p.pt ? p.pt->Symbol : QString(),
            .operacja = p.ot->Id,
            .kod = p.ot->Kod,
            .PozOdniesienia = whpo.PozOdniesienia,
            .NrPartiiTr = p.hz ? p.hz->NrPartiiTr : 0,
            .NrInstancji = whpo.wOperacjiZ ? whpo.wOperacjiZ->NrInstancji : 0,
            .NrOperacji = p.ot->NrOperacji,
            .tRozpoczeciaTpz = whpo.tRozpoczeciaTpz(),
            .tRozp = whpo.tRozp(),
            .tZak = whpo.tZak,
            .tpz = p.ww->tpz,
            .t = p.ww->t,
            .tpzZuzyty = whpo.tpzZuzyty,
            .tjZuzyty = whpo.tjZuzyty,
            .LiczbaSztuk = p.hz ? p.hz->LiczbaSztuk : 0,
            .tTrwania = whpo.tTrwania(false),
            .tpzRed = whpo.tpzRed,
            .tjRed = whpo.tjRed,
            .uzupelnien = static_cast<int32_t>(whpo.ListaUzupelnien.size()),
            .PozWstaw = whpo.PozWstaw,
            .NastepneOd = whpo.NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD,
            .tjZuzytyR = whpo.tjZuzytyR};
}

template <class Bufor, class Tekst>
void DopiszOpisShortDo(Tekst& tekst, const THPole& whpo, const TUzupelnienieHPola* wuz)
{
    Bufor cel(tekst);
    // A break has no variant: only an operation field needs one.
    if ((wuz && wuz->ListaZajmowanychTerminow.empty()) || (!whpo.JestPrzerwa() && !JestOperacja(whpo))) {
        cel.append(u"--- nie przydzielone --- ");
        return;
    }
    if (wuz) {
        cel.append(u'<');
        cel.append(wuz->Opis());
        cel.append(u"> terminy: ");
        for (const auto& termin : wuz->ListaZajmowanychTerminow)
            cel.append(termin->OpisFull());
    }
    if (whpo.JestPrzerwa())
        DopiszPrzerwe(cel, whpo);
    else
        DopiszOperacje(cel, whpo);
}

// zapamietany := tekst, sharing its data where the text owns it; a text
// over data it does not own (a literal, raw data) may change under it, so
// that is copied.
void Zapamietaj(QString& zapamietany, const QString& tekst)
{
    zapamietany = tekst.data_ptr().isMutable() ? tekst : QStringView(tekst).toString();
}

// The rest of TenSamTekst: an equal text of other data is shared from then
// on.
[[gnu::noinline]] bool TenSamTekstInnychDanych(QString& zapamietany, const QString& tekst)
{
    if (QStringView(zapamietany) != QStringView(tekst))
        return false;
    if (tekst.data_ptr().isMutable())
        zapamietany = tekst;
    return true;
}

// True when zapamietany (kept by Zapamietaj) reads as tekst. Data that
// zapamietany shares cannot have changed since (a write to a shared text
// copies it first), so the common case is one compare of addresses, made
// where it is asked.
inline bool TenSamTekst(QString& zapamietany, const QString& tekst)
{
    if (zapamietany.data_ptr().isSharedWith(tekst.data_ptr()) && zapamietany.constData() == tekst.constData()
        && zapamietany.size() == tekst.size())
        return true;
    return TenSamTekstInnychDanych(zapamietany, tekst);
}

} // namespace

namespace {

// Compared number by number, with no call: asked for every field of every
// schedule fingerprinted.
template <std::size_t N>
bool TeSameLiczby(const std::array<int32_t, N>& a, const std::array<int32_t, N>& b)
{
    uint32_t rozne = 0;
    for (std::size_t i = 0; i < N; ++i)
        rozne |= static_cast<uint32_t>(a[i] ^ b[i]);
    return rozne == 0;
}

} // namespace

struct TPamiecOpisowCp1250::TStale {
    // Whose parts these are: the order, the variant and the batch.
    const void* zlecenie = nullptr;
    const void* wariant = nullptr;
    int32_t partia = 0;

    // What part 0 was written from: the Ids, NrPartiiTr, NrOperacji and the
    // method's letter.
    QString idZlecenia;
    QString proces;
    QString operacja;
    QString stanowisko;
    std::array<int32_t, 3> liczby0{};
    // What part 1 was written from, in its order.
    std::array<int32_t, 14> liczby1{};
    std::array<bool, 2> gotowe{};
    std::array<QByteArray, 2> bajty;
    // The quick hashes of the bytes, each worked out when first asked for
    // after its bytes were written.
    std::array<TSkrotTekstu, 2> skroty;
    std::array<bool, 2> skrotGotowy{};

    bool Czyje(const void* z, const void* w, int32_t nr) const
    {
        return zlecenie == z && wariant == w && partia == nr;
    }

    static std::array<int32_t, 3> Liczby0(const TPowiazaniaHPola& p)
    {
        return {p.hz->NrPartiiTr, p.ot->NrOperacji, p.hz->MetodaHarm.unicode()};
    }
    static std::array<int32_t, 14> Liczby1(const THPole& whpo, const TPowiazaniaHPola& p)
    {
        return {p.ww->tpz,
                p.ww->t,
                p.hz->LiczbaSztuk,
                whpo.tTrwania(false),
                whpo.tpzRed,
                whpo.tjRed,
                whpo.tjZuzyty,
                whpo.tpzZuzyty,
                p.ww->NastepnaPoProcentach,
                p.ww->NastepnaOpoznienie,
                whpo.NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD,
                whpo.Wstrzymane,
                whpo.Ustawione,
                whpo.StanRealizacji()};
    }

    bool Aktualna0(const TPowiazaniaHPola& p)
    {
        return gotowe[0] && TeSameLiczby(liczby0, Liczby0(p)) && TenSamTekst(idZlecenia, p.zp->Id)
               && TenSamTekst(proces, p.pt->Id) && TenSamTekst(operacja, p.ot->Id)
               && TenSamTekst(stanowisko, p.ws->Id);
    }

    // The bytes of part czesc of whpo's line, written again if they are
    // not its own.
    QByteArrayView Czesc(const THPole& whpo, const TPowiazaniaHPola& p, int czesc)
    {
        const auto k = static_cast<std::size_t>(czesc);
        if (czesc == 0 && !Aktualna0(p)) {
            Zapamietaj(idZlecenia, p.zp->Id);
            Zapamietaj(proces, p.pt->Id);
            Zapamietaj(operacja, p.ot->Id);
            Zapamietaj(stanowisko, p.ws->Id);
            liczby0 = Liczby0(p);
            gotowe[k] = false;
        } else if (czesc == 1) {
            const std::array<int32_t, 14> liczby = Liczby1(whpo, p);
            if (!TeSameLiczby(liczby, liczby1)) {
                liczby1 = liczby;
                gotowe[k] = false;
            }
        }
        if (!gotowe[k]) {
            bajty[k].resize(0);
            TBuforCp1250 cel(bajty[k]);
            DopiszCzescStala(cel, whpo, p, czesc);
            skrotGotowy[k] = false;
        }
        gotowe[k] = true;
        return bajty[k];
    }

    const TSkrotTekstu& SkrotCzesci(const THPole& whpo, const TPowiazaniaHPola& p, int czesc)
    {
        const QByteArrayView b = Czesc(whpo, p, czesc);
        const auto k = static_cast<std::size_t>(czesc);
        if (!skrotGotowy[k]) {
            skroty[k] = {};
            skroty[k].Dodaj(b);
            skrotGotowy[k] = true;
        }
        return skroty[k];
    }
};

namespace {

// The bytes of an operation's line between its kept parts (plain literals
// and numbers), hashed part by part in their place.
class TSkrotSrodka {
public:
    explicit TSkrotSrodka(TSkrotTekstu& skrot)
        : skrot_(skrot)
    {
    }

    // Every line has the same literal between its kept parts: its hash is
    // kept beside its characters and joined whole.
    void append(QStringView tekst)
    {
        if (tekst.size() > kDlugoscLiteralu) {
            Dopisz(tekst);
            return;
        }
        TLiteral& literal = OstatniLiteral();
        if (literal.n != tekst.size() || !std::equal(tekst.begin(), tekst.end(), literal.znaki.begin()))
            literal.Zapamietaj(tekst);
        Dolacz(literal.skrot);
    }
    void DopiszLiczbe(int64_t v)
    {
        constexpr qsizetype kNajdluzsza = 20;
        if (kRozmiar - n_ < kNajdluzsza)
            Wyslij();
        n_ = Cyfry(v, bajty_.data() + n_) - bajty_.data();
    }
    // The bytes so far, then those of a kept part.
    void Dolacz(const TSkrotTekstu& czesc)
    {
        Wyslij();
        skrot_.Dolacz(czesc);
    }

private:
    static constexpr qsizetype kDlugoscLiteralu = 16;
    struct TLiteral {
        std::array<QChar, kDlugoscLiteralu> znaki{};
        qsizetype n = -1;
        TSkrotTekstu skrot;

        void Zapamietaj(QStringView tekst)
        {
            std::array<char, kDlugoscLiteralu> bajty{};
            for (qsizetype i = 0; i < tekst.size(); ++i) {
                ZORV_NIEZMIENNIK(tekst[i].unicode() < 0x80, "only plain characters stand between the kept parts");
                znaki[static_cast<std::size_t>(i)] = tekst[i];
                bajty[static_cast<std::size_t>(i)] = static_cast<char>(tekst[i].unicode());
            }
            n = tekst.size();
            skrot = {};
            skrot.Dodaj(QByteArrayView(bajty.data(), n));
        }
    };
    static TLiteral& OstatniLiteral()
    {
        thread_local TLiteral literal;
        return literal;
    }

    void Dopisz(QStringView tekst)
    {
        // Room is made once for a literal that fits, as each one between
        // the parts does; the count stays local while the bytes go in.
        if (kRozmiar - n_ < tekst.size())
            Wyslij();
        qsizetype n = n_;
        for (const QChar znak : tekst) {
            ZORV_NIEZMIENNIK(znak.unicode() < 0x80, "only plain characters stand between the kept parts");
            if (n == kRozmiar) {
                n_ = n;
                Wyslij();
                n = 0;
            }
            bajty_[static_cast<std::size_t>(n++)] = static_cast<char>(znak.unicode());
        }
        n_ = n;
    }
    // The hash is the same however its text is cut.
    void Wyslij()
    {
        skrot_.Dodaj(QByteArrayView(bajty_.data(), n_));
        n_ = 0;
    }

    // Room for two numbers and a literal, the most that stands between.
    static constexpr qsizetype kRozmiar = 64;
    TSkrotTekstu& skrot_;
    // Only the first n_ are read.
    std::array<char, kRozmiar> bajty_;
    qsizetype n_ = 0;
};

void DopiszLiczbe(TSkrotSrodka& cel, int64_t v)
{
    cel.DopiszLiczbe(v);
}

} // namespace

TPamiecOpisowCp1250::TPamiecOpisowCp1250() = default;
TPamiecOpisowCp1250::~TPamiecOpisowCp1250() = default;

void TPamiecOpisowCp1250::Obchod(std::size_t pol)
{
    pol_ = pol;
    nastepne_ = 0;
}

TPamiecOpisowCp1250::TStale& TPamiecOpisowCp1250::Stale(const void* zlecenie, const void* wariant, int32_t partia)
{
    // Open addressing over indices into the kept parts, at most half full.
    // When full, everything starts again empty, the table grown only while
    // it is small for the walk, so the parts of fields no longer described
    // do not pile up. The parts expected next are taken without a look-up,
    // unless the table is due to start again.
    const bool pelna = 2 * (stale_.size() + 1) > indeksy_.size();
    if (!pelna && nastepne_ < stale_.size() && stale_[nastepne_].Czyje(zlecenie, wariant, partia))
        return stale_[nastepne_++];
    if (pelna) {
        const std::size_t rozmiar =
            std::max<std::size_t>({64, indeksy_.size(), std::bit_ceil(4 * std::max(pol_, stale_.size() + 1))});
        indeksy_.assign(rozmiar, 0);
        stale_.clear();
        stale_.reserve(pol_);
    }
    const std::size_t maska = indeksy_.size() - 1;
    const auto adres = [](const void* a) { return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(a)); };
    const std::size_t klucz = adres(zlecenie) ^ (adres(wariant) * 31) ^ static_cast<std::size_t>(partia);
    std::size_t i = ((klucz * std::size_t{0x9E3779B97F4A7C15}) >> 20) & maska;
    for (; indeksy_[i] != 0 && !stale_[indeksy_[i] - 1].Czyje(zlecenie, wariant, partia); i = (i + 1) & maska) {
    }
    if (indeksy_[i] == 0) {
        TStale& nowe = stale_.emplace_back();
        nowe.zlecenie = zlecenie;
        nowe.wariant = wariant;
        nowe.partia = partia;
        indeksy_[i] = static_cast<uint32_t>(stale_.size());
    }
    nastepne_ = indeksy_[i];
    return stale_[indeksy_[i] - 1];
}

void TPamiecOpisowCp1250::Dopisz(QByteArray& cel, const THPole& whpo)
{
    const TPowiazaniaHPola p(whpo);
    if (whpo.JestPrzerwa() || !JestOperacja(whpo) || !p.Komplet()) {
        DopiszOpisShortCp1250(cel, whpo, nullptr);
        return;
    }
    TStale& stale = Stale(p.zp, p.ww, p.hz->NrPartiiTr);
    TBuforCp1250 bufor(cel);
    DopiszOperacje(bufor, whpo, [&](TBuforCp1250& c, int czesc) { c.DopiszBajty(stale.Czesc(whpo, p, czesc)); });
}

void TPamiecOpisowCp1250::Skrot(TSkrotTekstu& skrot, const THPole& whpo)
{
    const TPowiazaniaHPola p(whpo);
    if (whpo.JestPrzerwa() || !JestOperacja(whpo) || !p.Komplet()) {
        thread_local QByteArray bajty;
        bajty.resize(0);
        DopiszOpisShortCp1250(bajty, whpo, nullptr);
        skrot.Dodaj(bajty);
        return;
    }
    TStale& stale = Stale(p.zp, p.ww, p.hz->NrPartiiTr);
    TSkrotSrodka cel(skrot);
    DopiszOperacje(cel, whpo, [&](TSkrotSrodka& c, int czesc) { c.Dolacz(stale.SkrotCzesci(whpo, p, czesc)); });
}

void DopiszOpisShort(QString& tekst, const THPole& whpo, const TUzupelnienieHPola* wuz)
{
    DopiszOpisShortDo<TBuforTekstu>(tekst, whpo, wuz);
}

void DopiszOpisShortCp1250(QByteArray& cel, const THPole& whpo, const TUzupelnienieHPola* wuz)
{
    DopiszOpisShortDo<TBuforCp1250>(cel, whpo, wuz);
}

QString OpisShort(const THPole& whpo, const TUzupelnienieHPola* wuz)
{
    QString wynik;
    DopiszOpisShort(wynik, whpo, wuz);
    return wynik;
}

TFaktyOpisuFull FaktyOpisuFull(const THPole& whpo)
{
    TFaktyOpisuFull f = FaktyOpisuFullBezZakonczenia(whpo);
    if (f.rodzaj == TFaktyOpisuFull::TRodzaj::Operacja)
        f.tZakonczenia = whpo.tZakonczenia();
    return f;
}

TFaktyOpisuFull FaktyOpisuFullBezZakonczenia(const THPole& whpo)
{
    if (JestOperacja(whpo))
        return FaktyOperacji(whpo);
    TFaktyOpisuFull f;
    if (whpo.JestPrzerwa()) {
        const TStanowisko* ws = whpo.wHStanowiska ? whpo.wHStanowiska->wStanowiska : nullptr;
        f.rodzaj = TFaktyOpisuFull::TRodzaj::Przerwa;
        f.stanowisko = ws ? ws->Id : QStringLiteral("Brak stanowiska");
        f.tRozp = whpo.tRozp();
        f.tZak = whpo.tZak;
    }
    return f;
}

QString OpisFullZFaktow(const TFaktyOpisuFull& f, QStringView opisyUzupelnien)
{
    switch (f.rodzaj) {
    case TFaktyOpisuFull::TRodzaj::Przerwa:
        return f.stanowisko + Format(QStringLiteral("(%d,%d) - przerwa"), {f.tRozp, f.tZak});
    case TFaktyOpisuFull::TRodzaj::Operacja: return OpisFullOperacji(f, opisyUzupelnien);
    case TFaktyOpisuFull::TRodzaj::Inne: break;
    }
    return QString();
}

QString OpisFull(const THPole& whpo)
{
    const TFaktyOpisuFull f = FaktyOpisuFull(whpo);
    QString opisyUzupelnien;
    if (f.rodzaj == TFaktyOpisuFull::TRodzaj::Operacja)
        for (const TUzupelnienieHPola* wuz : whpo.ListaUzupelnien)
            opisyUzupelnien += QStringLiteral("wuz:") + wuz->Opis();
    return OpisFullZFaktow(f, opisyUzupelnien);
}

QString OpisVeryShort(const THPole& whpo, QStringView s)
{
    QString wynik;
    if (whpo.JestPrzerwa()) {
        wynik.append(whpo.wPrzerwy->Opis);
        Dopisz(wynik, u"(", whpo.tRozp());
        Dopisz(wynik, u"-", whpo.tZak);
        Dopisz(wynik, u",", whpo.wPrzerwy->t);
        wynik.append(u')');
        return wynik;
    }
    if (!JestOperacja(whpo))
        return wynik;
    const TPowiazaniaHPola p(whpo);
    if (whpo.Zablokowane)
        wynik.append(u'#');
    for (const QChar znak : s)
        DopiszDanaWzorca(wynik, znak, whpo, p);
    return wynik;
}

int32_t NajwczesniejszyStartBezZmian(THPole& whpo)
{
    if (!whpo.wh)
        return whpo.tRozp();
    const QString uwagi = whpo.wh->Uwagi;
    const int32_t start = UstalMinTRozp(*whpo.wh, whpo, true).TBegin;
    whpo.wh->Uwagi = uwagi;
    return start;
}

QString OpisOgraniczeniaTRozp(THPole& whpo)
{
    const TPowiazaniaHPola p(whpo);
    if (p.zp && p.zp->StrategiaHarm == QStringLiteral("Forward"))
        return QStringLiteral("min.") + QString::number(NajwczesniejszyStartBezZmian(whpo));
    return QStringLiteral("tZak.") + QString::number(whpo.tZak);
}

QString OpisVeryShort_V2(const THPole& whpo, const QString&, bool M)
{
    if (whpo.JestPrzerwa()) {
        QString wynik = QStringLiteral("przerwa: ");
        DopiszPrzerwe(wynik, whpo);
        return wynik;
    }
    if (!JestOperacja(whpo))
        return QString();
    const TPowiazaniaHPola p(whpo);
    QString wynik = whpo.Zablokowane ? QStringLiteral("#") : QString();
    if (!O_S)
        return wynik;
    for (const TPozycjaOpisuOp* pozycja : O_S->ListaOznaczenOperacji) {
        wynik += DanaOznaczenia(pozycja->NrOpcji, whpo, p, M) + pozycja->Separator;
        if (pozycja->NowaLinia)
            wynik += QStringLiteral("\r\n");
    }
    return wynik;
}
