// Splitting, copying, renumbering and removing processes of the programme
// (declared in tprogramprodukcji.h).
#include <algorithm>

#include "model/odswiezaniewidokow.h"
#include "model/tprogramprodukcji.h"
#include "platform/dialogservice.h"

namespace {

// Compares addresses, not Ids, and gives -1 when the process is not in the list.
int32_t PozycjaProcesu(const TListaProcesowT& lista, const TProcesTech* wpt)
{
    const auto it = std::find_if(lista.begin(), lista.end(), [wpt](const auto& p) { return p.get() == wpt; });
    return it == lista.end() ? -1 : static_cast<int32_t>(it - lista.begin());
}

// The windows show the processes again, the copy in the operation grids.
void PokazKopieProcesu(const TListaProcesowT& lista, const TProcesTech* kopia)
{
    // A failed copy changed nothing, so no window is refreshed.
    if (!kopia)
        return;
    OdswiezWidok(TWidokModelu::SystemProdukcyjny);
    OdswiezWidok(TWidokModelu::Procesy);
    // The position is looked up because the copy may stand right after its template or at the end.
    OdswiezWidok(TWidokModelu::OperacjeProcesu, PozycjaProcesu(lista, kopia));
}

} // namespace

TProcesTech* TProgramProdukcji::PodzielProcesT(TProcesTech* wProcesuTdoPodzielenia, TOperacjaTech* Operacja,
                                               bool OdOperacji)
{
    if (!wProcesuTdoPodzielenia)
        return nullptr;
    auto& operacje = wProcesuTdoPodzielenia->ListaOperacjiTechnol;
    // The operation is matched by address, so an equal copy from another process does not count.
    const auto it =
        std::find_if(operacje.begin(), operacje.end(), [Operacja](const auto& op) { return op.get() == Operacja; });
    // An operation outside the process would otherwise move every operation
    // and leave the process empty.
    if (it == operacje.end())
        return nullptr;
    // k is the first operation to move. With five operations and Operacja at index 2, OdOperacji
    // gives k = 2 (two stay, three move), otherwise k = 3 (three stay, two move). k = 0 would
    // empty the old process and k = 5 the new one.
    const auto k = static_cast<std::size_t>(it - operacje.begin()) + (OdOperacji ? 0 : 1);
    if (k == 0 || k >= operacje.size())
        return nullptr;
    // Created only after the checks, so a refused split uses up no process number. The reference
    // operacje survives the growth of the process list, since that list holds pointers.
    TProcesTech* nowy = DodajProcesT(nullptr, true, false, false, -1);
    const auto od = operacje.begin() + static_cast<std::ptrdiff_t>(k);
    // The owner is changed before the move, because afterwards the slot no longer points to the
    // operation.
    for (auto i = od; i != operacje.end(); ++i) {
        (*i)->wProcesuT = nowy;
        nowy->ListaOperacjiTechnol.push_back(std::move(*i));
    }
    // Removes the slots emptied by the moves, which would otherwise stay in the old process as
    // null operations.
    operacje.erase(od, operacje.end());
    return nowy;
}

// P2, P5 and P7 become P1, P2 and P3, but with the counter at 7 the next new process is still P8.
void TProgramProdukcji::NadajNoweNumeryProcesomT()
{
    for (std::size_t i = 0; i < ListaProcesowT.size(); ++i)
        ListaProcesowT[i]->Id = QStringLiteral("P") + QString::number(i + 1);
}

TProcesTech* TProgramProdukcji::KopiujProcesT(int32_t IndexProcesuT, bool NaKoniecListy)
{
    TProcesTech* wzor = nullptr;
    // With an empty list the index is not checked, and the null template makes DodajProcesT
    // generate a process.
    if (!ListaProcesowT.empty()) {
        if (IndexProcesuT < 0 || static_cast<std::size_t>(IndexProcesuT) >= ListaProcesowT.size())
            return nullptr;
        wzor = ListaProcesowT[static_cast<std::size_t>(IndexProcesuT)].get();
    }
    return DodajProcesT(wzor, true, false, NaKoniecListy, -1);
}

TProcesTech* TProgramProdukcji::KopiujZaznaczonyProcesT(int32_t IndexProcesuT, bool NaKoniecListy)
{
    TProcesTech* kopia = KopiujProcesT(IndexProcesuT, NaKoniecListy);
    PokazKopieProcesu(ListaProcesowT, kopia);
    return kopia;
}

TProcesTech* TProgramProdukcji::KopiujZaznaczonyProcesTZProcesamiPodrzednymi(int32_t IndexProcesuT)
{
    TProcesTech* kopia = KopiujProcesTZProcesamiPodrzednymi(IndexProcesuT);
    PokazKopieProcesu(ListaProcesowT, kopia);
    return kopia;
}

void TProgramProdukcji::UsunZaznaczonyProcesT(int32_t iProcesuT)
{
    if (iProcesuT >= 0 && static_cast<std::size_t>(iProcesuT) < ListaProcesowT.size()) {
        const auto i = static_cast<std::size_t>(iProcesuT);
        // The pointer stays usable through the steps below, as OdlaczProces runs last and keeps
        // the process alive. The orders and the structure links are found through it.
        const TProcesTech* p = ListaProcesowT[i].get();
        const QString pytanie = QStringLiteral("Z procesem ") + p->Id
                                + QStringLiteral(" zostaną usunięte zlecenia z nim związane i relacje z innymi "
                                                 "procesami w strukturach (jeśli są). ");
        const TModalResult odp = MessageDlg(pytanie, TMsgDlgType::mtInformation, mbOKCancel);
        if (odp == TModalResult::mrOk) {
            UsunZleceniaDlaProcesu(p);
            UsunSladProcesuTZeSrukturProcesow(p);
            OdlaczProces(i);
            // Shows the operations of the process now last in the list: index 1 when two remain,
            // -1 when none does.
            OdswiezWidok(TWidokModelu::OperacjeProcesu, static_cast<int32_t>(ListaProcesowT.size()) - 1);
            OdswiezWidok(TWidokModelu::SystemProdukcyjny);
            OdswiezWidok(TWidokModelu::Procesy);
            OdswiezWidok(TWidokModelu::Zlecenia);
        }
    }
    // Stands outside the index check, so even a call with an invalid index restarts the numbering
    // of an empty list.
    if (ListaProcesowT.empty())
        IndexOstatniegoProcesu = 0;
}

void TProgramProdukcji::KorektaListPoprzednichProcesow(int32_t) {}

void TProgramProdukcji::KopiujUsunPracownika(TPracownik* wPracownika0, TPracownik* wPracownika, bool dodaj)
{
    // Goes through the listed processes only; detached ones are not visited, unlike in
    // ZaKazdaOperacja.
    for (const auto& p : ListaProcesowT)
        for (const auto& op : p->ListaOperacjiTechnol)
            op->DodajUsunPracownika(wPracownika0, wPracownika, dodaj);
}
