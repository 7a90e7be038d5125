// Times the model build of the template import from staging tables of
// 5,000, 10,000 and 20,000 operation rows: 20 workstations, operations in
// chains of 10 joined by relations (each with a delay), every tenth chain
// also leading into the middle of the next one, and an order per chain on its last
// operation. Prints the time per row; it should stay about the same from
// row to row.
#include <QStringList>
#include <algorithm>
#include <cstdio>

#include "danepomiarow.h"
#include "model/tprogramprodukcji.h"
#include "platform/tabelapamieci.h"
#include "pomiar.h"
#include "spreadsheet/uModelProdukcyjnyFD.h"
#include "spreadsheet/unit2DM.h"

namespace {

constexpr int kStanowiskFD = 20;
constexpr int kLancuch = 10;

QString IdOperacji(int i)
{
    return QStringLiteral("Op%1").arg(i);
}

void Tabele(TDataModule1& m, int wierszy)
{
    m.OproznijTabele();
    for (int i = 0; i < kStanowiskFD; ++i) {
        const int r = m.FDMemTable_Zasoby.Dopisz();
        m.FDMemTable_Zasoby.UstawTekst(r, QStringLiteral("Id"), QStringLiteral("M%1").arg(i));
    }
    for (int i = 0; i < wierszy; ++i) {
        TTabelaPamieci& op = m.FDMemTable_Operacje;
        const int r = op.Dopisz();
        op.UstawTekst(r, QStringLiteral("Id"), IdOperacji(i));
        op.UstawTekst(r, QStringLiteral("Zasob_Id"), QStringLiteral("M%1").arg(i % kStanowiskFD));
        op.UstawLiczbe(r, QStringLiteral("Tj"), 10 + i % 7);
        TTabelaPamieci& rel = m.FDMemTable_Relacje;
        const bool koniec = i % kLancuch == kLancuch - 1;
        // In every tenth chain the last operation leads into the middle of
        // the next chain: an assembly there.
        const bool dalej = koniec && (i / kLancuch) % 10 == 0 && i + 1 < wierszy;
        if (!koniec || dalej) {
            const int s = rel.Dopisz();
            rel.UstawTekst(s, QStringLiteral("ID_Poprzednia"), IdOperacji(i));
            rel.UstawTekst(s, QStringLiteral("ID_Nastepna"), IdOperacji(dalej ? i + 5 : i + 1));
            rel.UstawLiczbe(s, QStringLiteral("Opoznienie"), i % 3);
        }
        if (koniec) {
            TTabelaPamieci& z = m.FDMemTable_Zlecenia;
            const int t = z.Dopisz();
            z.UstawTekst(t, QStringLiteral("Id"), QStringLiteral("Z%1").arg(i / kLancuch));
            z.UstawTekst(t, QStringLiteral("Last_Oper"), IdOperacji(i));
            z.UstawLiczbe(t, QStringLiteral("Liczba_Zlecen"), 1);
            z.UstawLiczbe(t, QStringLiteral("Liczba_Szt"), 1);
            z.UstawLiczbe(t, QStringLiteral("Szt_w_partii"), 1);
            z.UstawLiczbe(t, QStringLiteral("Termin_int"), 1000);
        }
    }
}

} // namespace

int main()
{
    TRdzenPomiaru rdzen;
    TDataModule1 modul;
    std::printf("%-8s %10s %12s %10s %10s\n", "rows", "ms", "us/row", "processes", "orders");
    double bazowy = 0;
    for (const int wierszy : {5000, 10000, 20000}) {
        Tabele(modul, wierszy);
        double ms = 0;
        for (int runda = 0; runda < 3; ++runda) {
            QStringList memo;
            WyczyscPamiecPodreczna();
            const double t = Czas([&] { TModelManager_FD(modul, memo).TworzenieModeluTradycyjnie(); });
            ms = runda == 0 ? t : std::min(ms, t);
        }
        const double naWiersz = ms / wierszy;
        if (bazowy == 0)
            bazowy = naWiersz;
        std::printf("%-8d %10.1f %12.3f %10zu %10zu   (%.2fx the first per row)\n", wierszy, ms, 1000 * naWiersz,
                    ProgramProdukcji()->ListaProcesowT.size(), ProgramProdukcji()->ListaZlecenP.size(),
                    naWiersz / bazowy);
    }
    return 0;
}
