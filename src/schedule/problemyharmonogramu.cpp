#include "schedule/problemyharmonogramu.h"

#include <QSet>
#include <algorithm>
#include <exception>

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/formatdatetime.h"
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

    for (const auto& wpis : wh.ListaProblemow) {
        if (wpis->wOperacjiZ != k.wOpZ || wpis->IdZlecenia != k.IdZlecenia)
            continue;
        if (!Kod.isEmpty() && wpis->Kod.contains(Kod) && (k.wOpZ || wpis->Opis == Opis))
            return;
        if (k.wOpZ && ScalaSie(*wpis, Kod)) {
            Scal(*wpis, Waga, Kod, Opis, Przyczyna, Podpowiedz, k);
            return;
        }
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

int32_t LiczbaProblemow(const THarm_RS& wh, int32_t Waga)
{
    if (Waga == 0)
        return static_cast<int32_t>(wh.ListaProblemow.size());
    return static_cast<int32_t>(std::count_if(wh.ListaProblemow.begin(), wh.ListaProblemow.end(),
                                              [Waga](const auto& p) { return p->Waga == Waga; }));
}

QString TimeUnitsToDateText(int32_t Liczba)
{
    if (Liczba < 0)
        return {};
    if (!O_S)
        return QString::number(Liczba);
    try {
        return FormatDateTime(QStringLiteral("dd.mm.yyyy hh':'nn"), O_S->IncJednostkeCzasu(O_S->CzasZero(), Liczba));
    } catch (const std::exception&) {
        return QString::number(Liczba);
    }
}
