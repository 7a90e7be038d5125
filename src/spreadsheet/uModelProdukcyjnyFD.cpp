/*
 * Builds a new model from the staging tables and prepares it for scheduling. The entry function
 * makes sure that the program is idle and the template was read, then hands over to a short-lived
 * manager, which fills the global model objects and adds its progress to the read's memo.
 * Resources are built before processes and processes before orders; the settings follow once the
 * dates are recalculated.
 */
#include "spreadsheet/uModelProdukcyjnyFD.h"

#include "app/obslugaT.h"
#include "files/plikzorv.h"
#include "model/tprocesszlec.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/dialogservice.h"
#include "platform/pump.h"
#include "spreadsheet/procesyfd.h"
#include "spreadsheet/stanodczytuxls.h"
#include "spreadsheet/strukturyzexcela.h"
#include "spreadsheet/systemfd.h"
#include "spreadsheet/unit2DM.h"
#include "spreadsheet/zleceniafd.h"

TModelManager_FD::TModelManager_FD(TDataModule1& modul, QStringList& memo) : FModul(modul), FMemo(memo)
{
}

void TModelManager_FD::TworzenieModeluTradycyjnie()
{
    TO_S& os = *O_S;
    FMemo << QStringLiteral("Tworzenie modelu");
    os.SetCzasZero(Now());
    os.SetJednostkaCzasu(J_C{TO_S::kMinuta, 1});
    os.Stop = false;
    os.RPX_LikwidacjaStrukturObiektowych();
    os.RPX_TworzenieNowejStrukturyObiektowej(1, 1, 0, 0, 0, 0, 0, 0);
    // Fetched only after the old structures are cleared and the skeleton stands, so the references
    // belong to the new model.
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    TProgramProdukcji& pp = *ProgramProdukcji();
    // Must come before Zasoby_FD, which removes this first workstation once the table has added
    // others; "M00" remains when the table adds none.
    if (!sp.ListaStanowisk.empty())
        sp.ListaStanowisk.front()->Id = QStringLiteral("M00");
    Zasoby_FD(sp, FModul.FDMemTable_Zasoby, FMemo);
    GrupyP_FD(sp, FModul.FDMemTable_GrupyP, FMemo);
    Pracownicy_FD(sp, FModul.FDMemTable_Pracownicy, FMemo);
    ProcesyT_FD(pp, sp, FModul.FDMemTable_Operacje, FModul.FDMemTable_Relacje, FMemo);
    Zlecenia_FD(pp, FModul.FDMemTable_Zlecenia, FMemo);
    WypiszZlecenia();
    pp.PrzeliczDaty();
    UstawieniaModeluFD();
    FMemo << QStringLiteral("Zakończono tworzenie modelu") << QString(74, u'_');
    os.RPX_ObslugaGui(true);
    // The hook is optional; without one the build ends with no data check.
    if (HakKontrolaWszystkichDanych())
        HakKontrolaWszystkichDanych()(true);
}

void TModelManager_FD::WypiszZlecenia()
{
    const TProgramProdukcji& pp = *ProgramProdukcji();
    FMemo << QStringLiteral("Utworzono zlecenia (%1):").arg(pp.ListaZlecenP.size());
    for (const auto& z : pp.ListaZlecenP) {
        QString linia = z->Id + QStringLiteral(", ") + z->Nazwa;
        // The links are tested from the outside in, since either may be null; the order is then
        // listed without the note.
        if (z->Status == QLatin1Char('n') && z->wProcesuZ && z->wProcesuZ->wProcesuT)
            linia += QStringLiteral(" - nieaktywne (status = n), dla niezależnego procesu ") + z->wProcesuZ->wProcesuT->Id;
        FMemo << linia;
    }
}

void TModelManager_FD::UstawieniaModeluFD()
{
    UstawProfilModeluZArkusza(QStringLiteral("LuzCPM"), false, 5);
    Ustawienia_INI& u = O_S->UstawieniaINI;
    u.SposobWyboruWariantuOperacji = 0;
    u.OpcjaPriorytetuZasobuKtoryByl = 2;
    O_S->SetNazwaBazy(QStringLiteral("XLS_FD_Import"));
}

bool UtworzModelXLS(TStanOdczytuXLS& stan, TDataModule1& modul)
{
    bool zbudowany = false;
    // The block may not run at all when other work is going on, so the result starts as false and
    // turns true only after the build has returned.
    RunIfIdle([&] {
        if (!O_S->bXLSWczytanyOK) {
            ShowMessage(QStringLiteral("Plik XLS nie został poprawnie wczytany"));
            return;
        }
        // Taken after the check, so the refusal message appears outside the busy state; held until
        // the build ends.
        const TBusyGuard zajety;
        TModelManager_FD(modul, stan.Memo_OdczytXLS).TworzenieModeluTradycyjnie();
        zbudowany = true;
    });
    return zbudowany;
}
