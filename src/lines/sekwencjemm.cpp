// The sequence readers: one vehicle per row of sheet 2 from row 2, each
// row with an order identifier becoming an order on the vehicle's
// process; the readers of the rotation family also pick the table of each
// vehicle in a fixed rotation and give the order its own copies of the
// assembly process and of the transport template.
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
#include <optional>
#include <vector>

namespace {

constexpr int32_t kKolumnSekwencjiMM = 7;
constexpr int32_t kTerminSekwencjiMM = 50000;
// The machine lines' orders are due later.
constexpr int32_t kTerminMaszynMM = 90000;

struct TWierszSekwencjiMM {
    int32_t r = 0;
    QString Nazwa;
    QString Typ;
};

void DodajZlecenieSekwencjiMM(TProcesTech* p, const QString& nazwa, int32_t termin)
{
    TZlecenieProd* z = ProgramProdukcji()->DodajZlecenieP(p, nullptr, true);
    z->Nazwa = nazwa;
    z->SetDueDate(termin);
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

// A reader of the rotation family: the templates it only looks up (to
// report missing ones; "%1" runs over the tables), what it builds first,
// the transport template each order copies with the processes below it,
// the tables in turn (none: every order keeps all the assembly variants)
// and the due date.
struct TRotacjaMM {
    std::vector<const char*> Szukane;
    void (TTovMM_Obsluga::*Przygotuj)() = nullptr;
    const char* Transport = "";
    std::vector<int32_t> Stoly;
    int32_t Termin = kTerminSekwencjiMM;
};

QString SymbolStoluMM(const char* wzor, int32_t t)
{
    const QString s = QString::fromLatin1(wzor);
    return s.contains(QStringLiteral("%1")) ? s.arg(t) : s;
}

int32_t LiczbaStolowMM(const TRotacjaMM& r)
{
    return r.Stoly.empty() ? 1 : static_cast<int32_t>(r.Stoly.size());
}

// The list positions of the transport templates of tables 1..L; -1 for one
// that is missing.
std::vector<int32_t> PrzygotujRotacjeMM(TTovMM_Obsluga& mm, const TRotacjaMM& r)
{
    const int32_t L = LiczbaStolowMM(r);
    for (const char* wzor : r.Szukane)
        for (int32_t t = 1; t <= (QString::fromLatin1(wzor).contains(QStringLiteral("%1")) ? L : 1); ++t)
            ProgramProdukcji()->ProcesBySymbol(SymbolStoluMM(wzor, t), true);
    if (r.Przygotuj)
        (mm.*r.Przygotuj)();
    std::vector<int32_t> stoly;
    for (int32_t t = 1; t <= L; ++t) {
        // After a missing one has been reported above, no second message.
        TProcesTech* p = ProgramProdukcji()->ProcesBySymbol(SymbolStoluMM(r.Transport, t), r.Przygotuj != nullptr);
        stoly.push_back(IndeksProcesuMM(p));
    }
    return stoly;
}

void CzytajRotacjeMM(TTovMM_Obsluga& mm, const TRotacjaMM& r, TStringGrid& SG, const QString& plik)
{
    std::vector<int32_t> stoly;
    std::optional<TIndeksProcesowMM> montaze;
    std::size_t k = 0;
    auto przygotuj = [&] {
        stoly = PrzygotujRotacjeMM(mm, r);
        montaze.emplace();
    };
    CzytajSekwencjeMM(mm, SG, plik, przygotuj, [&](const TWierszSekwencjiMM& w) {
        const int32_t t = r.Stoly.empty() ? 1 : r.Stoly[k % r.Stoly.size()];
        TProcesTech* montaz = montaze->ProcesBySymbol(w.Typ);
        if (!montaz)
            throw EOdczytMM(w.r, QString::fromUtf8("typ pojazdu \"%1\" nie ma procesu montażu").arg(w.Typ));
        const int32_t transport = stoly[static_cast<std::size_t>(r.Stoly.empty() ? 0 : t - 1)];
        if (transport < 0)
            throw EOdczytMM(w.r, QString::fromUtf8("brak procesu %1").arg(SymbolStoluMM(r.Transport, t)));
        TProcesTech* kopia = ProgramProdukcji()->DodajProcesT(montaz, true, true, true, -1);
        const QString numer = QString::number(w.r - 1);
        kopia->Nazwa = montaz->Nazwa + numer;
        kopia->Symbol = montaz->Symbol + numer;
        if (!r.Stoly.empty() && !kopia->ListaOperacjiTechnol.empty())
            ZostawWariantMM(*kopia->ListaOperacjiTechnol.front(), static_cast<std::size_t>(t - 1));
        TProcesTech* pr = ProgramProdukcji()->KopiujProcesTZProcesamiPodrzednymi(transport);
        pr->Symbol += "-" + kopia->Symbol;
        pr->Nazwa += "-" + kopia->Symbol;
        pr->ListaPoprzednikowProcesu.push_back(kopia);
        kopia->ListaNastepnikowProcesu.push_back(pr);
        DodajZlecenieSekwencjiMM(pr, w.Nazwa, r.Termin);
        ++k;
    });
}

} // namespace

void TTovMM_Obsluga::PobierzDane_Sekwencja(TStringGrid& SG, const QString& plik, const QString& prefiks, int32_t)
{
    std::optional<TIndeksProcesowMM> procesy;
    CzytajSekwencjeMM(*this, SG, plik, [&] { procesy.emplace(); }, [&](const TWierszSekwencjiMM& w) {
        TProcesTech* p = procesy->ProcesBySymbol(prefiks + w.Typ);
        if (!p && !ProgramProdukcji()->ListaProcesowT.empty())
            p = ProgramProdukcji()->ListaProcesowT.front().get();
        if (!p)
            throw EOdczytMM(w.r, QString::fromUtf8("program nie ma żadnego procesu"));
        DodajZlecenieSekwencjiMM(p, w.Nazwa, kTerminSekwencjiMM);
    });
}

void TTovMM_Obsluga::PobierzDane_Sekwencja_Luki_V2(TStringGrid& SG, const QString& plik, const QString&, int32_t)
{
    static const TRotacjaMM rotacja{{"WP0-S%1", "WPS%1-L"}, nullptr, "WPS%1-L", {6, 5, 4, 3, 2, 1}, kTerminSekwencjiMM};
    CzytajRotacjeMM(*this, rotacja, SG, plik);
}

void TTovMM_Obsluga::PobierzDane_Sekwencja_Luki_ZIR25(TStringGrid& SG, const QString& plik, const QString&, int32_t)
{
    static const TRotacjaMM rotacja{
        {"wP1-M%1", "wPM%1-L"}, nullptr, "wPM%1-L", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, kTerminMaszynMM};
    CzytajRotacjeMM(*this, rotacja, SG, plik);
}

void TTovMM_Obsluga::PobierzDane_Sekwencja_Luki_ZIR25v2(TStringGrid& SG, const QString& plik, const QString&, int32_t)
{
    static const TRotacjaMM rotacja{{"wP1-M", "wPM-L"}, nullptr, "wPM-L", {}, kTerminMaszynMM};
    CzytajRotacjeMM(*this, rotacja, SG, plik);
}

void TTovMM_Obsluga::PobierzDane_Sekwencja_Suwnice_V5(TStringGrid& SG, const QString& plik, const QString&, int32_t)
{
    static const TRotacjaMM rotacja{{"PrP1S", "PrSP1"},
                                    &TTovMM_Obsluga::TworzenieStrukturProcesow_Suwnice_V5,
                                    "PrS%1",
                                    {6, 2, 5, 3, 4, 1},
                                    kTerminSekwencjiMM};
    CzytajRotacjeMM(*this, rotacja, SG, plik);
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
        const TIndeksProcesowMM procesy;
        // No entries: nothing to read, not even the count's own row.
        for (int32_t i = 0; M > 0 && i <= M; ++i) {
            const QStringList w{x.Tekst(i + 1, 1), x.Tekst(i + 1, 2)};
            SG.SetRows(i, w);
            // A row naming no process (a header row can) makes no order.
            if (!w[1].isEmpty())
                if (TProcesTech* p = procesy.ProcesBySymbol("G" + w[1]))
                    ProgramProdukcji()->DodajZlecenieP(p, nullptr, true);
            PostepMM(Okno, i, M);
        }
    });
    OdswiezWidok(TWidokModelu::Zlecenia);
}
