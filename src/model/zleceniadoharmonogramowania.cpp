/*
 * Fills the programme's list of orders for scheduling, checks the worker requirements of its
 * operations and computes the lowest reachable measures. The list is rebuilt whole from the
 * production orders, one entry per batch, or changed entry by entry, and it owns its entries. The
 * resource check lowers requirements in the model itself, while the measures are derived from each
 * order's minimal work content and do not read the list.
 */
#include "model/zleceniadoharmonogramowania.h"

#include <algorithm>

#include "model/partie.h"
#include "model/procedury.h"
#include "model/tgrupakompetencji.h"
#include "model/tprogramprodukcji.h"
#include "platform/dialogservice.h"
#include "platform/pump.h"
#include "platform/resourcestrings.h"

int32_t MinSumaCzasowOperacji(const TZlecenieProd& z)
{
    int32_t suma = 0;
    for (const auto& pz : z.ListaProcesowZ) {
        const TProcesTech* pt = pz->wProcesuT;
        if (!pt || pt->ListaOperacjiTechnol.empty())
            continue;
        // The saturating sum stays at 2147483647 once reached: an instance worth 2147483647
        // followed by one worth 5 still gives 2147483647 instead of wrapping negative.
        suma = SaturatingAdd(suma, pt->MinSumaCzasowOperacji(pt->ListaOperacjiTechnol.back().get(), true));
    }
    return suma;
}

// Destroys the entries from last to first; pointers obtained earlier from
// UtworzZlecenieDoHarmonogramowania dangle afterwards.
void TProgramProdukcji::CzyszczenieListyZlecenDoHarmonogramowania()
{
    while (!ListaZlecenDoHarmonogramowania.empty())
        ListaZlecenDoHarmonogramowania.pop_back();
}

void TProgramProdukcji::UsunZleceniaDoHarmZlecenia(const TZlecenieProd* wzp)
{
    // Matches by address, so every batch entry of the order goes, not just the first.
    std::erase_if(ListaZlecenDoHarmonogramowania, [wzp](const auto& zh) { return zh->wZleceniaP == wzp; });
}

TZlecenieDoHarm* TProgramProdukcji::UtworzZlecenieDoHarmonogramowania(TZlecenieProd* wzp)
{
    // The list keeps ownership and the caller gets a plain pointer. It survives growth of the
    // list, since only the unique_ptr moves, but not removal of the entry. A null order still
    // leaves a new entry behind.
    ListaZlecenDoHarmonogramowania.push_back(std::make_unique<TZlecenieDoHarm>());
    TZlecenieDoHarm* zh = ListaZlecenDoHarmonogramowania.back().get();
    if (!wzp)
        return zh;
    zh->wZleceniaP = wzp;
    zh->Id = QStringLiteral("Zh") + wzp->Id;
    zh->ReleaseDateZh = wzp->ReleaseDate();
    zh->DueDateZh = wzp->DueDate();
    for (const auto& pz : wzp->ListaProcesowZ)
        zh->DodajProcesDoHarm(pz.get());
    return zh;
}

void TProgramProdukcji::UtworzListeZlecenDoHarmonogramowania()
{
    CzyszczenieListyZlecenDoHarmonogramowania();
    for (const auto& z : ListaZlecenP)
        for (const TPartia& partia : PartieZlecenia(*z)) {
            TZlecenieDoHarm* zh = UtworzZlecenieDoHarmonogramowania(z.get());
            // Replaces the "Zh" identifier set on creation, which batches of one order would
            // otherwise share. Batches of 60 and 40 pieces give two entries, each with all the
            // order's processes.
            zh->Id = partia.Id(z->Id);
            zh->LiczbaSztuk = partia.LiczbaSztuk;
            zh->Wsad = partia.LiczbaSztuk;
        }
}

bool TProgramProdukcji::SprawdzanieZasobow()
{
    ProcessMessages();
    for (const auto& pt : ListaProcesowT)
        for (const auto& op : pt->ListaOperacjiTechnol)
            for (const auto& k : op->ListaKompetencji) {
                // A requirement without a group asks for no worker to count.
                if (!k->wGrupyKompetencji)
                    continue;
                const auto dostepni = static_cast<int32_t>(k->wGrupyKompetencji->ListaKompetencji.size());
                if (k->LiczbaLubPriorytet <= dostepni)
                    continue;
                const int32_t bylo = k->LiczbaLubPriorytet;
                // Lowers the stored requirement for good: 5 workers asked of a group of 3 becomes
                // 3, and a second check then passes silently.
                k->LiczbaLubPriorytet = dostepni;
                ShowMessage(op->Opis() + QStringLiteral("\r") + ResStr("Nie ma dostępnych tylu pracowników: ")
                            + k->wGrupyKompetencji->Nazwa + QStringLiteral(" - ") + QString::number(bylo)
                            + QStringLiteral(", ") + ResStr("poprawiono na") + QStringLiteral(":")
                            + QString::number(dostepni));
                ProcessMessages();
            }
    // Shortages are corrected rather than reported as failure, so the result is true in every
    // case.
    return true;
}

void TProgramProdukcji::WyznMinimalnychWskaznikow()
{
    WskMinMozliwe.Cmax = 0;
    // Leaves before the division by the number of orders; the measures other than Cmax keep their
    // previous values.
    if (ListaZlecenP.empty())
        return;
    // The sum of many contents outgrows 32 bits; the mean never does.
    int64_t suma = 0;
    for (const auto& z : ListaZlecenP) {
        const int64_t m = MinSumaCzasowOperacji(*z);
        // Contents of 10 and 20 give a Cmax of 20 and, below, a CSr of 15.
        WskMinMozliwe.Cmax = std::max(WskMinMozliwe.Cmax, m);
        suma += m;
    }
    WskMinMozliwe.CSr = static_cast<float>(static_cast<double>(suma) / static_cast<double>(ListaZlecenP.size()));
    WskMinMozliwe.Fmax = WskMinMozliwe.Cmax;
    WskMinMozliwe.FSr = WskMinMozliwe.CSr;
    for (float* w : {&WskMinMozliwe.Lmax, &WskMinMozliwe.LSr, &WskMinMozliwe.Tmax, &WskMinMozliwe.TSr,
                     &WskMinMozliwe.Emax, &WskMinMozliwe.ESr, &WskMinMozliwe.U})
        *w = 0.9f;
}
