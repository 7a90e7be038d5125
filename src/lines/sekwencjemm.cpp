// The sequence readers: one vehicle per row of sheet 2 from row 2, each
// row with an order identifier becoming an order on the vehicle's
// process; the crane line's reader also picks the table of each vehicle in
// a fixed rotation and gives the order its own copies of the processes.
#include "app/obslugaT.h"
#include "lines/UnitModeleZewnetrzne.h"
#include "lines/odczytskoroszytumm.h"
#include "model/odswiezaniewidokow.h"
#include "model/toperacjatech.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/arkuszpamieci.h"
#include "platform/textparsing.h"
#include "platform/tstringgrid.h"

#include <algorithm>
#include <array>

namespace {

constexpr int32_t kKolumnSekwencjiMM = 7;
constexpr int32_t kTerminSekwencjiMM = 50000;
constexpr std::array<int32_t, 6> kRotacjaSuwnicMM = {6, 2, 5, 3, 4, 1};

struct TWierszSekwencjiMM {
    int32_t r = 0;
    QString Nazwa;
    QString Typ;
};

void DodajZlecenieSekwencjiMM(TProcesTech* p, const QString& nazwa)
{
    TZlecenieProd* z = ProgramProdukcji()->DodajZlecenieP(p, nullptr, true);
    z->Nazwa = nazwa;
    z->SetDueDate(kTerminSekwencjiMM);
    z->StrategiaHarm = QStringLiteral("Backward");
}

// Reads sheet 2 into the grid and hands each row with an order identifier
// to utworz.
void CzytajSekwencjeMM(const TTovMM_Obsluga& mm, TStringGrid& SG, const QString& plik,
                       const std::function<void()>& przygotuj, const std::function<void(const TWierszSekwencjiMM&)>& utworz)
{
    CzytajSkoroszytMM(mm.Okno, SG, plik, 2, [&](const TOdczytSkoroszytuMM& x) {
        const int32_t N = std::max(mm.LiczbaWierszySekwencja, 0);
        const int32_t C = std::min(x.Arkusz().LiczbaKolumn(), kKolumnSekwencjiMM);
        // Row 0 holds the headers, so N rows read need N + 1.
        SG.SetRowCount(N + 1);
        SG.SetColCount(kKolumnSekwencjiMM);
        WyczyscSiatkeMM(SG);
        SG.SetRows(0, {QStringLiteral("Id DK"), QStringLiteral("Zlecenie"), QStringLiteral("liczba osi"),
                       QStringLiteral("PLAN_P-M1"), QString::fromUtf8("Długość"), QStringLiteral("MONT_TAKT"),
                       QStringLiteral("TYPNUM")});
        przygotuj();
        for (int32_t r = 1; r <= N; ++r) {
            QStringList w;
            for (int32_t c = 1; c <= kKolumnSekwencjiMM; ++c)
                w << (c <= C ? x.Tekst(r + 1, c) : QString());
            SG.SetRows(r, w);
            if (!w[1].isEmpty())
                utworz({r + 1, w[0], w[6]});
            PostepMM(mm.Okno, r, N);
        }
    });
    OdswiezWidok(TWidokModelu::Zlecenia);
}

// Keeps only the variant at position zostaje; the others are freed.
void ZostawWariantMM(TOperacjaTech& op, std::size_t zostaje)
{
    auto& w = op.ListaWariantow;
    if (zostaje >= w.size()) {
        w.clear();
        return;
    }
    std::unique_ptr<TWariantOperacji> ten = std::move(w[zostaje]);
    w.clear();
    w.push_back(std::move(ten));
}

int32_t IndeksProcesuMM(const TProcesTech* p)
{
    const auto& l = ProgramProdukcji()->ListaProcesowT;
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i].get() == p)
            return static_cast<int32_t>(i);
    return -1;
}

} // namespace

void TTovMM_Obsluga::PobierzDane_Sekwencja(TStringGrid& SG, const QString& plik, const QString& prefiks, int32_t)
{
    CzytajSekwencjeMM(*this, SG, plik, [] {}, [&](const TWierszSekwencjiMM& w) {
        TProcesTech* p = ProgramProdukcji()->ProcesBySymbol(prefiks + w.Typ, true);
        if (!p && !ProgramProdukcji()->ListaProcesowT.empty())
            p = ProgramProdukcji()->ListaProcesowT.front().get();
        if (!p)
            throw EOdczytMM(w.r, QString::fromUtf8("program nie ma żadnego procesu"));
        DodajZlecenieSekwencjiMM(p, w.Nazwa);
    });
}

void TTovMM_Obsluga::PobierzDane_Sekwencja_Suwnice_V5(TStringGrid& SG, const QString& plik, const QString&, int32_t)
{
    std::array<int32_t, 6> stoly{};
    std::size_t k = 0;
    auto przygotuj = [&] {
        ProgramProdukcji()->ProcesBySymbol(QStringLiteral("PrP1S"), true);
        ProgramProdukcji()->ProcesBySymbol(QStringLiteral("PrSP1"), true);
        TworzenieStrukturProcesow_Suwnice_V5();
        for (std::size_t t = 0; t < stoly.size(); ++t)
            stoly[t] = IndeksProcesuMM(
                ProgramProdukcji()->ProcesBySymbol(QStringLiteral("PrS%1").arg(t + 1), true));
    };
    CzytajSekwencjeMM(*this, SG, plik, przygotuj, [&](const TWierszSekwencjiMM& w) {
        const int32_t t = kRotacjaSuwnicMM[k % kRotacjaSuwnicMM.size()];
        TProcesTech* montaz = ProgramProdukcji()->ProcesBySymbol(w.Typ, true);
        if (!montaz)
            throw EOdczytMM(w.r, QString::fromUtf8("typ pojazdu \"%1\" nie ma procesu montażu").arg(w.Typ));
        const int32_t transport = stoly[static_cast<std::size_t>(t - 1)];
        if (transport < 0)
            throw EOdczytMM(w.r, QString::fromUtf8("brak procesu stołu PrS%1").arg(t));
        TProcesTech* kopia = ProgramProdukcji()->DodajProcesT(montaz, true, true, true, -1);
        const QString numer = QString::number(w.r - 1);
        kopia->Nazwa = montaz->Nazwa + numer;
        kopia->Symbol = montaz->Symbol + numer;
        if (!kopia->ListaOperacjiTechnol.empty())
            ZostawWariantMM(*kopia->ListaOperacjiTechnol.front(), static_cast<std::size_t>(t - 1));
        TProcesTech* pr = ProgramProdukcji()->KopiujProcesTZProcesamiPodrzednymi(transport);
        pr->Symbol += "-" + kopia->Symbol;
        pr->Nazwa += "-" + kopia->Symbol;
        pr->ListaPoprzednikowProcesu.push_back(kopia);
        kopia->ListaNastepnikowProcesu.push_back(pr);
        DodajZlecenieSekwencjiMM(pr, w.Nazwa);
        ++k;
    });
}

void TTovMM_Obsluga::PobierzDane_Niezalezna_Sekwencja_Zlecen_wg_Procesow(TStringGrid& SG, const QString& plik)
{
    CzytajSkoroszytMM(Okno, SG, plik, 1, [&](const TOdczytSkoroszytuMM& x) {
        // Rows beyond the sheet's last would only be empty: a count far
        // above it must not size the grid.
        const int32_t M = std::clamp(StrToIntDef(x.Tekst(1, 3), 0), 0, std::max(x.Arkusz().OstatniWiersz() - 1, 0));
        SG.SetRowCount(M + 1);
        SG.SetColCount(2);
        WyczyscSiatkeMM(SG);
        SG.SetRows(0, {QStringLiteral("poz."), QStringLiteral("Proces")});
        for (int32_t i = 0; i <= M; ++i) {
            const QStringList w{x.Tekst(i + 1, 1), x.Tekst(i + 1, 2)};
            SG.SetRows(i, w);
            // A row naming no process (a header row can) makes no order.
            if (!w[1].isEmpty())
                if (TProcesTech* p = ProgramProdukcji()->ProcesBySymbol("G" + w[1], true))
                    ProgramProdukcji()->DodajZlecenieP(p, nullptr, true);
            PostepMM(Okno, i, M);
        }
    });
    OdswiezWidok(TWidokModelu::Zlecenia);
}
