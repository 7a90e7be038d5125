/*
 * Fills two workbook sheets: one lists the scheduled orders with the table where they start, the
 * other the operations of the programme's first order. The TTovMM_Obsluga export methods pass
 * EksportujSkoroszyt common settings and a callback that adds a sheet and has it filled. Rows are
 * written from row 2 under a heading row, then the ranges go to the formatting helpers. An order
 * or operation lacking the data its row needs raises EEksportSkoroszytu.
 */
#include "lines/zapissekwencjimm.h"

#include <algorithm>
#include <iterator>

#include "app/obslugaT.h"
#include "lines/UnitModeleZewnetrzne.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tprocesszlec.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/arkuszpamieci.h"
#include "platform/skoroszyt.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"
#include "spreadsheet/eksportskoroszytu.h"

namespace {


// Used by both exports, so a change here affects the order table and the cycle description alike.
TUstawieniaEksportu UstawieniaZSMM()
{
    TUstawieniaEksportu u;
    u.OtworzOknoDanych = true;
    u.ZerujWskaznik = true;
    u.KomunikatKoncowy = QString::fromUtf8("Zakończono tworzenie kart pracy: ");
    return u;
}

// The 1-based position of the field's workstation among all of the
// production system's; 0 when it is not listed.
QString StolZSMM(const THZlecenie& hz)
{
    if (hz.ListaHProcesow.empty() || hz.ListaHProcesow.front()->ListaHPol.empty())
        throw EEksportSkoroszytu(QString::fromUtf8("zlecenie %1 nie ma zaplanowanej operacji")
                                     .arg(hz.wZleceniaP ? hz.wZleceniaP->Nazwa : QString()));
    const THPole& pole = *hz.ListaHProcesow.front()->ListaHPol.front();
    // A field without a variant has no workstation and yields "0". The match is by object
    // identity, so the third workstation of the list gives "3" whatever its name.
    const TStanowisko* ws = pole.wWariantu ? pole.wWariantu->wStanowiska : nullptr;
    const auto& lista = SystemProdukcyjny()->ListaStanowisk;
    const auto it = std::find_if(lista.begin(), lista.end(), [ws](const auto& s) { return s.get() == ws; });
    return QString::number(ws && it != lista.end() ? it - lista.begin() + 1 : 0);
}

void WierszCykluZSMM(TArkuszPamieci& a, int wiersz, const TZlecenieProd& z, const TProcesZlec& pz,
                     const TOperacjaTech& op)
{
    // Checked before any cell of the row is written: the time comes from the first variant, and
    // front() on an empty list is undefined.
    if (op.ListaWariantow.empty())
        throw EEksportSkoroszytu(QString::fromUtf8("operacja %1 procesu %2 nie ma wariantów").arg(op.Nazwa, pz.Nazwa));
    const QString wartosci[] = {QString::number(op.NrOperacji), z.Nazwa, pz.Nazwa, op.Kod, op.Nazwa,
                                op.Opis_zasoby(), QString::number(op.ListaWariantow.front()->t)};
    for (int k = 0; k < static_cast<int>(std::size(wartosci)); ++k)
        a.UstawKomorke(wiersz, k + 1, wartosci[k]);
}

} // namespace

void WriteOrderTableSheet(const THarm_RS& wh, TArkuszPamieci& arkusz)
{
    arkusz.UstawKomorke(1, 1, QStringLiteral("Zlecenie"));
    arkusz.UstawKomorke(1, 2, QString::fromUtf8("Stół"));
    int wiersz = 2;
    for (const auto& hz : wh.ListaHZlecen) {
        arkusz.UstawKomorke(wiersz, 1, hz->wZleceniaP ? hz->wZleceniaP->Nazwa : QString());
        // An order without a main process keeps its row with the second cell unset; calling
        // StolZSMM for it could raise the exception and end the sheet.
        if (hz->wHProcesuGlownego)
            arkusz.UstawKomorke(wiersz, 2, StolZSMM(*hz));
        ++wiersz;
    }
    WypelnijKluczem(arkusz, {1, 1, 1, 2});
    // A2 to A(orders + 1); with no orders that runs up to A1.
    WypelnijKluczem(arkusz, {std::min(wiersz - 1, 2), 1, std::max(wiersz - 1, 2), 1});
    DopasujIWysrodkuj(arkusz, 1, 2);
}

// The flag is ignored. The callback holds wh by reference, so it must not run after wh is gone.
void TTovMM_Obsluga::SekwencjeZHarmonogramuDoXLS_wgStanowisk(const THarm_RS& wh, bool)
{
    EksportujSkoroszyt(UstawieniaZSMM(), [&wh](TSkoroszyt& s, QStringList&) {
        WriteOrderTableSheet(wh, s.DodajArkusz(QString::fromUtf8("Obciążenie stanowisk")));
    });
}

void TTovMM_Obsluga::OpisCyklu_ko_DoArkuszaXLS(TArkuszPamieci& xmlSheet)
{
    // Headings begin in column 2; column 1 holds the operation numbers that WierszCykluZSMM
    // writes.
    const char* const naglowki[] = {"Zlecenie", "Proces", "Operacja kod", "Operacja nazwa", "Zasoby", "Czas"};
    for (int k = 0; k < static_cast<int>(std::size(naglowki)); ++k)
        xmlSheet.UstawKomorke(1, k + 2, QString::fromUtf8(naglowki[k]));
    int wiersz = 2;
    const TProgramProdukcji* pp = ProgramProdukcji();
    // Without a programme or orders the sheet keeps its heading row alone. Order operations with
    // no technological operation are skipped and do not use up a row.
    if (pp && !pp->ListaZlecenP.empty()) {
        const TZlecenieProd& z = *pp->ListaZlecenP.front();
        for (const auto& pz : z.ListaProcesowZ)
            for (const auto& oz : pz->ListaOperacjiZ)
                if (oz->wOperacjiTech)
                    WierszCykluZSMM(xmlSheet, wiersz++, z, *pz, *oz->wOperacjiTech);
    }
    WypelnijKluczem(xmlSheet, {1, 1, 1, 7});
    DopasujIWysrodkuj(xmlSheet, 1, 7);
}

void TTovMM_Obsluga::OpisCykluDoXLS_wgOperacji()
{
    EksportujSkoroszyt(UstawieniaZSMM(), [this](TSkoroszyt& s, QStringList&) {
        OpisCyklu_ko_DoArkuszaXLS(s.DodajArkusz(QStringLiteral("Cykl")));
    });
}
