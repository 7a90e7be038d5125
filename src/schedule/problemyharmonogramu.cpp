#include "schedule/problemyharmonogramu.h"

#include <QHashFunctions>
#include <QSet>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/tdatetime.h"
#include "platform/sprawdzanie.h"
#include "schedule/tharm_rs.h"

namespace {

const QString kNiepodz = QStringLiteral("NIEPODZ");
const QString kErr3 = QStringLiteral("ERR3");
const QString kErr5 = QStringLiteral("ERR5");

bool JestSkutkiem(const QString& kod)
{
    return kod == kErr3 || kod == kErr5;
}

// The production order of the field's process, or an empty text.
QString IdZleceniaPola(const THPole* whpo)
{
    if (!whpo || !whpo->wHProcesu || !whpo->wHProcesu->wHZlecenia || !whpo->wHProcesu->wHZlecenia->wZleceniaP)
        return {};
    return whpo->wHProcesu->wHZlecenia->wZleceniaP->Id;
}

QString IdStanowiskaPola(const THPole* whpo)
{
    if (!whpo || !whpo->wWariantu || !whpo->wWariantu->wStanowiska)
        return {};
    return whpo->wWariantu->wStanowiska->Id;
}

// What a new problem knows beyond its arguments.
struct TKontekstProblemu {
    TOperacjaZlec* wOpZ = nullptr;
    QString IdZlecenia;
    QString IdStanowiska;
    int32_t Czas = -1;
};

// The cause and its effect in one entry: the indivisible operation stays
// the title, the failure it led to is told in the cause.
void Scal(TProblemHarm& wpis, int32_t Waga, const QString& Kod, const QString& Opis, const QString& Przyczyna,
          const QString& Podpowiedz, const TKontekstProblemu& k)
{
    const QString skutek = QStringLiteral(" Skutek: ");
    if (Kod == kNiepodz) {
        wpis.Przyczyna = Przyczyna + skutek + wpis.Opis + QLatin1Char('.');
        wpis.Opis = Opis;
        wpis.Podpowiedz = Podpowiedz;
    } else {
        wpis.Przyczyna = wpis.Przyczyna + skutek + Opis + QLatin1Char('.');
    }
    wpis.Kod = wpis.Kod + QStringLiteral(", ") + Kod;
    wpis.Waga = std::min(wpis.Waga, Waga);
    if (wpis.Czas < 0 && k.Czas >= 0)
        wpis.Czas = k.Czas;
    if (wpis.IdStanowiska.isEmpty() && !k.IdStanowiska.isEmpty())
        wpis.IdStanowiska = k.IdStanowiska;
}

bool ScalaSie(const TProblemHarm& wpis, const QString& Kod)
{
    if (Kod == kNiepodz)
        return wpis.Kod.contains(kErr3) || wpis.Kod.contains(kErr5);
    return JestSkutkiem(Kod) && wpis.Kod.contains(kNiepodz);
}

// What a new problem does with an entry before it.
enum class TWynikWpisu { Inny, Powtorka, Scalenie };

TWynikWpisu OcenWpis(const TProblemHarm& wpis, const QString& Kod, const QString& Opis, const TKontekstProblemu& k)
{
    if (wpis.wOperacjiZ != k.wOpZ || wpis.IdZlecenia != k.IdZlecenia)
        return TWynikWpisu::Inny;
    if (!Kod.isEmpty() && wpis.Kod.contains(Kod) && (k.wOpZ || wpis.Opis == Opis))
        return TWynikWpisu::Powtorka;
    if (k.wOpZ && ScalaSie(wpis, Kod))
        return TWynikWpisu::Scalenie;
    return TWynikWpisu::Inny;
}

// The first entry that is not Inny for the new problem, and what it is;
// the end of the list when every entry is.
struct TDecyzjaProblemu {
    std::size_t pozycja = 0;
    TWynikWpisu wynik = TWynikWpisu::Inny;
    bool operator==(const TDecyzjaProblemu&) const = default;
};

using TListaProblemow = std::vector<std::unique_ptr<TProblemHarm>>;

TDecyzjaProblemu PrzejrzyjWszystkie(const TListaProblemow& lista, const QString& Kod, const QString& Opis,
                                    const TKontekstProblemu& k)
{
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (const TWynikWpisu w = OcenWpis(*lista[i], Kod, Opis, k); w != TWynikWpisu::Inny)
            return {i, w};
    return {lista.size(), TWynikWpisu::Inny};
}

// Only an entry of the same operation and order is ever more than Inny.
std::size_t KluczProblemu(const TOperacjaZlec* wOpZ, const QString& IdZlecenia)
{
    return qHashMulti(0, wOpZ, IdZlecenia);
}

constexpr uint32_t kKoniecLancucha = UINT32_MAX;

// The entries of a long list chained by their key, in list order, so that
// a new problem reads only the entries of its own operation and order
// instead of every entry: the checks of a finished schedule add a problem
// for each late order.
//
// The list grows only by DodajProblem, which keeps the chains up to its
// end; CzyscProblemy and KopiujProblemy drop them, and a list seen short
// is chained again from its start once it is long, so that a schedule
// that takes the place of a freed one never meets its chains. Chains are
// otherwise taken while the list still holds, where they were, the first
// and the last entry chained (a live entry's address cannot be taken by a
// new one).
struct TLancuchyProblemow {
    const TListaProblemow* lista = nullptr;
    std::size_t ile = 0;
    const TProblemHarm* pierwszy = nullptr;
    const TProblemHarm* ostatni = nullptr;
    // Each entry's next in its chain.
    std::vector<uint32_t> nastepny;
    // A key's first and last entry.
    std::unordered_map<std::size_t, std::pair<uint32_t, uint32_t>> lancuchy;

    void Porzuc(const TListaProblemow* nowa)
    {
        lista = nowa;
        ile = 0;
        pierwszy = ostatni = nullptr;
        nastepny.clear();
        lancuchy.clear();
    }
    bool Aktualne(const TListaProblemow& l) const
    {
        return lista == &l && l.size() >= ile
               && (ile == 0 || (l.front().get() == pierwszy && l[ile - 1].get() == ostatni));
    }
    void Dolacz(const TListaProblemow& l)
    {
        for (; ile < l.size(); ++ile) {
            const TProblemHarm& p = *l[ile];
            const auto i = static_cast<uint32_t>(ile);
            nastepny.push_back(kKoniecLancucha);
            const auto [it, nowy] = lancuchy.try_emplace(KluczProblemu(p.wOperacjiZ, p.IdZlecenia), i, i);
            if (!nowy) {
                nastepny[it->second.second] = i;
                it->second.second = i;
            }
        }
        pierwszy = ile ? l.front().get() : nullptr;
        ostatni = ile ? l[ile - 1].get() : nullptr;
    }
    uint32_t Pierwszy(std::size_t klucz) const
    {
        const auto it = lancuchy.find(klucz);
        return it == lancuchy.end() ? kKoniecLancucha : it->second.first;
    }
};

// A few lists at a time per thread, told apart by their address.
std::array<TLancuchyProblemow, 4>& WszystkieLancuchy()
{
    thread_local std::array<TLancuchyProblemow, 4> wszystkie;
    return wszystkie;
}

void PorzucLancuchy(const TListaProblemow& lista)
{
    for (TLancuchyProblemow& l : WszystkieLancuchy())
        if (l.lista == &lista)
            l.Porzuc(nullptr);
}

TLancuchyProblemow& LancuchyListy(const TListaProblemow& lista)
{
    thread_local std::size_t nastepne = 0;
    auto& wszystkie = WszystkieLancuchy();
    for (TLancuchyProblemow& l : wszystkie)
        if (l.lista == &lista) {
            if (!l.Aktualne(lista))
                l.Porzuc(&lista);
            return l;
        }
    TLancuchyProblemow& l = wszystkie[nastepne];
    nastepne = (nastepne + 1) % wszystkie.size();
    l.Porzuc(&lista);
    return l;
}

TDecyzjaProblemu PrzejrzyjLancuch(const TListaProblemow& lista, const QString& Kod, const QString& Opis,
                                  const TKontekstProblemu& k)
{
    TLancuchyProblemow& l = LancuchyListy(lista);
    l.Dolacz(lista);
    for (uint32_t i = l.Pierwszy(KluczProblemu(k.wOpZ, k.IdZlecenia)); i != kKoniecLancucha; i = l.nastepny[i])
        if (const TWynikWpisu w = OcenWpis(*lista[i], Kod, Opis, k); w != TWynikWpisu::Inny)
            return {i, w};
    return {lista.size(), TWynikWpisu::Inny};
}

// A short list is read whole: that costs less than its chains.
constexpr std::size_t kKrotkaListaProblemow = 16;

TDecyzjaProblemu Decyzja(const TListaProblemow& lista, const QString& Kod, const QString& Opis,
                         const TKontekstProblemu& k)
{
    if (lista.size() <= kKrotkaListaProblemow) {
        PorzucLancuchy(lista);
        return PrzejrzyjWszystkie(lista, Kod, Opis, k);
    }
    const TDecyzjaProblemu decyzja = PrzejrzyjLancuch(lista, Kod, Opis, k);
    TSprawdzanie& sprawdzanie = SprawdzanieProblemow();
    if (sprawdzanie.sprawdzaj) {
        ++sprawdzanie.porownane;
        if (!(PrzejrzyjWszystkie(lista, Kod, Opis, k) == decyzja))
            ++sprawdzanie.bledne;
    }
    return decyzja;
}

} // namespace

void DodajProblem(THarm_RS& wh, int32_t Waga, const QString& Kod, THPole* whpo, TOperacjaZlec* wOpZ,
                  const QString& IdZlecenia, const QString& Opis, const QString& Przyczyna,
                  const QString& Podpowiedz)
{
    TKontekstProblemu k;
    k.wOpZ = (!wOpZ && whpo) ? whpo->wOperacjiZ : wOpZ;
    k.IdZlecenia = IdZlecenia.isEmpty() ? IdZleceniaPola(whpo) : IdZlecenia;
    if (whpo && whpo->Ustawione)
        k.Czas = whpo->tRozp();
    k.IdStanowiska = IdStanowiskaPola(whpo);

    const TDecyzjaProblemu decyzja = Decyzja(wh.ListaProblemow, Kod, Opis, k);
    if (decyzja.wynik == TWynikWpisu::Powtorka)
        return;
    if (decyzja.wynik == TWynikWpisu::Scalenie) {
        Scal(*wh.ListaProblemow[decyzja.pozycja], Waga, Kod, Opis, Przyczyna, Podpowiedz, k);
        return;
    }

    auto problem = std::make_unique<TProblemHarm>();
    problem->Waga = Waga;
    problem->Kod = Kod;
    problem->IdZlecenia = k.IdZlecenia;
    problem->wOperacjiZ = k.wOpZ;
    if (k.wOpZ && k.wOpZ->wOperacjiTech) {
        problem->IdOperacji = k.wOpZ->wOperacjiTech->Id;
        problem->KodOperacji = k.wOpZ->wOperacjiTech->Kod;
        problem->NazwaOperacji = k.wOpZ->wOperacjiTech->Nazwa;
    }
    problem->IdStanowiska = k.IdStanowiska;
    problem->Czas = k.Czas;
    problem->Opis = Opis;
    problem->Przyczyna = Przyczyna;
    problem->Podpowiedz = Podpowiedz;
    wh.ListaProblemow.push_back(std::move(problem));
}

void DodajProblem(THarm_RS& wh, const TRodzajProblemu& rodzaj, THPole* whpo, TOperacjaZlec* wOpZ,
                  const QString& IdZlecenia, std::initializer_list<TVarRec> argumenty)
{
    DodajProblem(wh, rodzaj.Waga, QString::fromUtf8(rodzaj.Kod), whpo, wOpZ, IdZlecenia, QString::fromUtf8(rodzaj.Opis),
                 Format(QString::fromUtf8(rodzaj.Przyczyna), argumenty), QString::fromUtf8(rodzaj.Podpowiedz));
}

void CzyscProblemy(THarm_RS& wh)
{
    PorzucLancuchy(wh.ListaProblemow);
    while (!wh.ListaProblemow.empty())
        wh.ListaProblemow.pop_back();
}

void KopiujProblemy(THarm_RS& wh, const THarm_RS& wh0)
{
    if (&wh == &wh0)
        return;
    CzyscProblemy(wh);
    for (const auto& problem : wh0.ListaProblemow)
        wh.ListaProblemow.push_back(std::make_unique<TProblemHarm>(*problem));
}

namespace {

// f(text) for every text of the problem.
template <class Problem, class F>
void DlaTekstowProblemu(Problem& p, F&& f)
{
    for (auto* t : {&p.Kod, &p.IdZlecenia, &p.IdOperacji, &p.KodOperacji, &p.NazwaOperacji, &p.IdStanowiska, &p.Opis,
                    &p.Przyczyna, &p.Podpowiedz})
        f(*t);
}

} // namespace

void WspoldzielTekstyProblemow(THarm_RS& wh, const THarm_RS& wzor)
{
    if (&wh == &wzor || wh.ListaProblemow.empty())
        return;
    QSet<QString> teksty;
    for (const auto& p : wzor.ListaProblemow)
        DlaTekstowProblemu(*p, [&teksty](const QString& t) {
            if (!t.isEmpty())
                teksty.insert(t);
        });
    for (const auto& p : wh.ListaProblemow)
        DlaTekstowProblemu(*p, [&teksty](QString& t) {
            const auto it = teksty.constFind(t);
            if (it != teksty.cend() && !it->isSharedWith(t))
                t = *it;
        });
}

TSprawdzanie& SprawdzanieProblemow()
{
    static TSprawdzanie sprawdzanie;
    return sprawdzanie;
}

int32_t LiczbaProblemow(const THarm_RS& wh, int32_t Waga)
{
    if (Waga == 0)
        return static_cast<int32_t>(wh.ListaProblemow.size());
    return static_cast<int32_t>(std::count_if(wh.ListaProblemow.begin(), wh.ListaProblemow.end(),
                                              [Waga](const auto& p) { return p->Waga == Waga; }));
}

namespace {

// The text of a moment, written as FormatDateTime writes numbers: each
// with at least its width in digits, zeros in front.
class TTekstChwili {
public:
    TTekstChwili& Liczba(uint16_t wartosc, int szerokosc)
    {
        char16_t cyfry[8];
        int n = 0;
        do {
            cyfry[n++] = static_cast<char16_t>(u'0' + wartosc % 10);
            wartosc /= 10;
        } while (wartosc != 0);
        while (n < szerokosc)
            cyfry[n++] = u'0';
        while (n > 0)
            znaki_[dlugosc_++] = cyfry[--n];
        return *this;
    }
    TTekstChwili& Znak(char16_t znak)
    {
        znaki_[dlugosc_++] = znak;
        return *this;
    }
    QString Tekst() const { return QString(reinterpret_cast<const QChar*>(znaki_), dlugosc_); }

private:
    // Five numbers of at most five digits and four separators.
    char16_t znaki_[32] = {};
    int dlugosc_ = 0;
};

} // namespace

QString TimeUnitsToDateText(int32_t Liczba)
{
    if (Liczba < 0)
        return {};
    if (!O_S)
        return QString::number(Liczba);
    try {
        // FormatDateTime(u"dd.mm.yyyy hh':'nn") written directly: the checks
        // of a finished schedule date two moments of every late order.
        uint16_t rok = 0, miesiac = 0, dzien = 0, godzina = 0, minuta = 0, sekunda = 0, ms = 0;
        DecodeDateTime(O_S->IncJednostkeCzasu(O_S->CzasZero(), Liczba), rok, miesiac, dzien, godzina, minuta,
                       sekunda, ms);
        TTekstChwili tekst;
        tekst.Liczba(dzien, 2).Znak(u'.').Liczba(miesiac, 2).Znak(u'.').Liczba(rok, 4);
        tekst.Znak(u' ').Liczba(godzina, 2).Znak(u':').Liczba(minuta, 2);
        return tekst.Tekst();
    } catch (const std::exception&) {
        return QString::number(Liczba);
    }
}
