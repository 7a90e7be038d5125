#include "spreadsheet/rejestryzasobow.h"

#include <QStringList>
#include <vector>

#include "app/obslugaT.h"
#include "model/ksiegarezerwacjixls.h"
#include "model/tpracownik.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/wierszksiegi.h"
#include "platform/arkuszpamieci.h"
#include "platform/pump.h"
#include "platform/skoroszyt.h"
#include "spreadsheet/eksportskoroszytu.h"

namespace {

// The workstations, then the workers.
std::vector<const ZASOB*> ZasobyRejestru()
{
    std::vector<const ZASOB*> zasoby;
    if (const TSystemProdukcyjny* sp = SystemProdukcyjny()) {
        for (const auto& ws : sp->ListaStanowisk)
            zasoby.push_back(ws.get());
        for (const auto& pr : sp->ListaPracownikow)
            zasoby.push_back(pr.get());
    }
    return zasoby;
}

void NaglowekRejestru(TArkuszPamieci& arkusz, const QStringList& naglowki, int stylowanych)
{
    int kolumna = 1;
    for (const QString& n : naglowki)
        arkusz.UstawKomorke(1, kolumna++, n);
    StylujNaglowek(arkusz, {1, 1, 1, stylowanych});
}

void PoArkuszu(int wartosc)
{
    PokazWskaznikEksportu(wartosc);
    ProcessMessages();
}

} // namespace

void WriteBlockChainRecordsSheet(TArkuszPamieci& arkusz)
{
    NaglowekRejestru(arkusz, BC_NaglowkiKsiegi(), 15);
    int32_t r = 1;
    for (const ZASOB* z : ZasobyRejestru())
        r = BC_AllDoXLS(*z, arkusz, r);
    DopasujIWysrodkuj(arkusz, 1, 15);
    WypelnijKluczem(arkusz, {2, 1, r, 2});
    WypelnijKluczem(arkusz, {2, 15, r, 15});
}

void WriteCompetencesSheet(TArkuszPamieci& arkusz)
{
    NaglowekRejestru(arkusz,
                     {QStringLiteral("Resource id"), QStringLiteral("Resource name"), QStringLiteral("Group Id"),
                      QStringLiteral("Group name"), QStringLiteral("Value"), QStringLiteral("No. of periods"),
                      QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("sumaWag")},
                     6);
    int32_t r = 1;
    for (const ZASOB* z : ZasobyRejestru())
        r = BC_AllRatingDoXLS(*z, arkusz, r);
    DopasujIWysrodkuj(arkusz, 1, 6);
    WypelnijKluczem(arkusz, {2, 1, r, 2});
    WypelnijKluczem(arkusz, {2, 6, r, 6});
}

void WriteCompetenceDetailsSheet(TArkuszPamieci& arkusz)
{
    NaglowekRejestru(arkusz,
                     {QStringLiteral("Resource id"), QStringLiteral("Resource name"), QStringLiteral("Competence"),
                      QStringLiteral("Block_Id"), QStringLiteral("TimeStamp"), QStringLiteral("Owner"),
                      QStringLiteral("Begin"), QStringLiteral("End"), QStringLiteral("Length"),
                      QStringLiteral("Value"), QStringLiteral("μ(Te)"), QStringLiteral("θ(Te)")},
                     12);
    int32_t r = 2;
    for (const ZASOB* z : ZasobyRejestru())
        if (!z->ListaBC_Historia.empty())
            r = BC_AllRatingsDetailsDoXLS(*z, arkusz, r);
    DopasujIWysrodkuj(arkusz, 1, 12);
    WypelnijKluczem(arkusz, {2, 1, r, 2});
    WypelnijKluczem(arkusz, {2, 12, r, 12});
}

void BudujRejestryZasobow(TSkoroszyt& skoroszyt)
{
    TArkuszPamieci& szczegoly = skoroszyt.DodajArkusz(QStringLiteral("Competences details"));
    TArkuszPamieci& kompetencje = skoroszyt.DodajArkusz(QStringLiteral("Competences"));
    TArkuszPamieci& bloki = skoroszyt.DodajArkusz(QStringLiteral("BlockChain records"));
    PoArkuszu(10);
    WriteBlockChainRecordsSheet(bloki);
    PoArkuszu(40);
    WriteCompetencesSheet(kompetencje);
    PoArkuszu(70);
    WriteCompetenceDetailsSheet(szczegoly);
    PoArkuszu(100);
}

void ExportResourceRegisters()
{
    TUstawieniaEksportu ustawienia;
    ustawienia.OtworzOknoDanych = true;
    ustawienia.ZerujWskaznik = true;
    ustawienia.ZerujWskaznikPrzedDialogiem = true;
    ustawienia.KomunikatKoncowy = QStringLiteral("Zakończono tworzenie Rejestrów zasobów: ");
    EksportujSkoroszyt(ustawienia, [](TSkoroszyt& s, QStringList&) { BudujRejestryZasobow(s); });
}
