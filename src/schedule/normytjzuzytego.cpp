/*
 * Sums the processing time booked in the complements of each operation and checks it against a
 * range worked out from the batch size, unit times and resource counts. For every operation the
 * checker visits each work group, derives its norm, adds up the matching complements over all the
 * operation's fields and reports a sum outside the range. Workstations of an operation in
 * substitute units get a second check with weighted times. All findings pass through one reporting
 * step, which alone turns the result false.
 */
#include "schedule/normytjzuzytego.h"

#include "model/tgrupakompetencji.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/twariantoperacji.h"
#include "platform/rounding.h"
#include "schedule/jednostkizamienne.h"
#include "schedule/operacjeprocesu.h"
#include "schedule/problemyharmonogramu.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzlecenie.h"

namespace {

// The placeholders take, in order, who did the work, the consumed time and the two bounds; an
// argument list passed with this kind must keep that order and number.
constexpr TRodzajProblemu kErr5{
    "ERR5", kWagaBlad, "Czas wykonania operacji niezgodny z normą (ERR 5)", "%s: zaplanowano %d, a norma to %d - %d.",
    "Zwykle operacja nie zmieściła się w kalendarzu albo w zakresie harmonogramowania - sprawdź kalendarz i przerwy "
    "stanowisk oraz to, czy operację można przerywać."};
// Takes three arguments, without the name of who did the work, unlike the kind above.
constexpr TRodzajProblemu kErr5Zamienna{
    "ERR5", kWagaBlad, "Czas wykonania operacji niezgodny z normą (ERR 5)",
    "grupa zamienna stanowisk: wykonano %d, a norma to %d - %d (w jednostkach najdłuższego wariantu).",
    "Operacja mogła zostać wykonana częściowo na dwóch maszynach - sprawdź warianty stanowisk i ich kalendarze."};

// A real sum this close above an integer still counts as that integer: the
// slots' real amounts carry rounding noise.
constexpr double kTolerancja = 0.000001;

// The norm of one group's work, and the ERP id of the group it stands for.
struct TNorma {
    int64_t lo = 0;
    int64_t hi = 0;
    // Stays -1 when the operation has no variants to take an id from.
    int32_t idWiodacej = -1;
};

// Batch quantities and unit times reach billions of units together: all
// products of the norms are 64-bit.
TNorma NormaGrupy(const TOperacjaZlec& O, const TOperacjaTech& T, const TGrupaPracy& g, int64_t n)
{
    const int64_t minT = O.MinT();
    const int64_t maxT = O.MaxT();
    TNorma norma;
    // A group without H stands for the workstations, so its bounds come from the operation itself
    // and its id from the first variant.
    if (!g.H) {
        norma.idWiodacej = T.ListaWariantow.empty() ? -1 : T.ListaWariantow.front()->ID_zewnetrzny;
        const bool auto_ = T.WydajnoscAuto;
        // The automatic setting leaves the resource count out: with MinT 5, 100 pieces and at
        // least 2 resources the lower bound is 1000, or 500 when automatic.
        norma.lo = minT * n * (auto_ ? 1 : T.LiczbaZasobowMin);
        norma.hi = maxT * n * (auto_ ? 1 : T.LiczbaZasobowMax);
        return norma;
    }
    const TKompetencja& k = *g.k;
    norma.idWiodacej = k.wGrupyKompetencji->Id_zewnetrzny;
    const int64_t kMin = k.WydajnoscAuto ? 1 : k.LiczbaLubPriorytetMin;
    const int64_t kMax = k.WydajnoscAuto ? 1 : k.LiczbaLubPriorytetMax;
    // A negative own time means none is set, while 0 counts as set. An own time replaces both unit
    // times, so only the counts spread the range: time 4, 10 pieces and counts 1 to 3 give 40 to
    // 120.
    const int64_t tMin = k.tWlasny < 0 ? minT : k.tWlasny;
    const int64_t tMax = k.tWlasny < 0 ? maxT : k.tWlasny;
    norma.lo = tMin * n * kMin;
    norma.hi = tMax * n * kMax;
    return norma;
}

// Checks one process and keeps references to it and to the caller's text, so both must outlive the
// object. The result starts true and never returns to true after a finding.
class TSprawdzenieNorm {
public:
    // A process without an order is weighed as a batch of one piece.
    TSprawdzenieNorm(const THProces& whp, QString& s)
        : whp_(whp), s_(s), n_(whp.wHZlecenia ? whp.wHZlecenia->LiczbaSztuk : 1)
    {
    }

    bool Wykonaj()
    {
        DlaOperacjiProcesu(whp_, [&](TOperacjaZlec& O, const TPolaOperacji& F) {
            // An operation the ERP system planned keeps its booked times,
            // which hold no consumed work to weigh against a norm.
            if (!O.wOperacjiTech || O.wOperacjiTech->WirtaLonZaplanowana)
                return;
            DlaGrupPracy(whp_.wh, O.wOperacjiTech, [&](const TGrupaPracy& g) { SprawdzGrupe(O, F, g); });
        });
        return wynik_;
    }

private:
    void SprawdzGrupe(TOperacjaZlec& O, const TPolaOperacji& F, const TGrupaPracy& g)
    {
        const TOperacjaTech& T = *O.wOperacjiTech;
        const TNorma norma = NormaGrupy(O, T, g, n_);
        // A negative leading group lets every group report. Otherwise a deviation in a group with
        // another id is dropped entirely and does not make the result false.
        const bool zgloszona = T.WirtaLonId_GrupaWiodaca < 0 || T.WirtaLonId_GrupaWiodaca == norma.idWiodacej;
        double SR = 0.0;
        F.DlaKazdego([&](THPole& pole) {
            for (const TUzupelnienieHPola* uz : pole.ListaUzupelnien)
                if (NalezyDoGrupy(*uz, g))
                    SR += uz->TjRSum();
        });
        // The sum is rounded up after the tolerance is taken off: 100.0000004 counts as 100, but
        // 100.2 as 101.
        const int64_t wykonano = Ceil(SR - kTolerancja);
        if ((wykonano < norma.lo || wykonano > norma.hi) && zgloszona) {
            const QString kto = g.H ? QStringLiteral("zasoby grupy ") + g.k->wGrupyKompetencji->Id
                                    : QStringLiteral("stanowiska");
            Zglos(O, F, kErr5, {kto, wykonano, norma.lo, norma.hi});
        }
        // This runs even when the check above has already reported, and its finding then replaces
        // the text and the remarks.
        if (!g.H && ZamiennaWJednostkachOperacji(&T))
            SprawdzJednostkiZamienne(O, F, zgloszona);
    }

    // The work of the workstations in units of the slowest variant.
    void SprawdzJednostkiZamienne(TOperacjaZlec& O, const TPolaOperacji& F, bool zgloszona)
    {
        const TOperacjaTech& T = *O.wOperacjiTech;
        double E = 0.0;
        F.DlaKazdego([&](THPole& pole) {
            for (const TUzupelnienieHPola* uz : pole.ListaUzupelnien) {
                const auto* whs = dynamic_cast<const THStanowisko*>(uz->wHZasob);
                // Complements booked for a competence group, and resources that are not
                // workstations, stay out of the sum.
                if (!uz->whGrupyKompetencji && whs)
                    E += uz->TjRSum() * WspZamiennej(pole, T.WariantByWStanowiska(whs->wStanowiska));
            }
        });
        const int64_t L = T.NajdluzszyMozliwyCzasOperacji();
        const int64_t lo = L * n_ * T.LiczbaZasobowMin;
        const int64_t hi = L * n_ * T.LiczbaZasobowMax;
        // The weighted sum is compared unrounded with one unit of slack on each side: for a lower
        // bound of 100, 99 passes and 98.9 is reported. Rounding serves only the message.
        if ((E < lo - 1 || E > hi + 1) && zgloszona)
            Zglos(O, F, kErr5Zamienna, {RoundHalfEven(E), lo, hi});
    }

    void Zglos(TOperacjaZlec& O, const TPolaOperacji& F, const TRodzajProblemu& rodzaj,
               std::initializer_list<TVarRec> argumenty)
    {
        // Set before the schedule is looked at, so a process without one still fails the check
        // although no problem is stored.
        wynik_ = false;
        // Assigned rather than appended, so the operation keeps only this remark.
        O.Uwagi = QStringLiteral("Niezgodność czasu tj operacji <op>") + O.wOperacjiTech->Id
                         + QStringLiteral("\r\n");
        s_ = Format(QString::fromUtf8(rodzaj.Przyczyna), argumenty);
        if (whp_.wh)
            DodajProblem(*whp_.wh, rodzaj, F.Pierwsze(), &O, QString(), argumenty);
    }

    const THProces& whp_;
    QString& s_;
    const int64_t n_;
    bool wynik_ = true;
};

} // namespace

// With no finding the result is true and s keeps whatever the caller had in it.
bool SprawdzTjZuzytyOperacji(const THProces& whp, QString& s)
{
    return TSprawdzenieNorm(whp, s).Wykonaj();
}
