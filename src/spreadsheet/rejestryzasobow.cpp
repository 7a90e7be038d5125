/*
 * Builds a workbook of three register sheets from the ledgers of the resources. The sheets share
 * one routine, PiszArkuszRejestru, and differ in the TArkuszRejestru description they pass to it,
 * which holds the headers, the formatting limits and the row writer. ExportResourceRegisters hands
 * BudujRejestryZasobow to the export frame, and that function creates the sheets, fills them and
 * moves the gauge between them.
 */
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
    // The pointers are borrowed from the production system, so the list must not outlive it.
    // Without a system the list is empty and a sheet gets its headers but no resource rows.
    std::vector<const ZASOB*> zasoby;
    if (const TSystemProdukcyjny* sp = SystemProdukcyjny()) {
        for (const auto& ws : sp->ListaStanowisk)
            zasoby.push_back(ws.get());
        for (const auto& pr : sp->ListaPracownikow)
            zasoby.push_back(pr.get());
    }
    return zasoby;
}

void PoArkuszu(int wartosc)
{
    PokazWskaznikEksportu(wartosc);
    // Pumping the queue lets the window show the new gauge value before the next sheet is written.
    ProcessMessages();
}

// One register sheet: its headers, the first of them styled; the rows of
// each resource from the row writer, starting after (or, for the details,
// at) wiersz; the fitting of the styled columns; the key fill of A and B and
// of column kluczowa down to the row the writers end at.
struct TArkuszRejestru {
    QStringList Naglowki;
    int Stylowanych = 0;
    // The fields are filled by position in the Write functions below, so a change of their order
    // must be made there too.
    int Kluczowa = 0;
    int32_t Wiersz = 1;
    bool TylkoZBlokami = false;
    int32_t (*Wiersze)(const ZASOB&, TArkusz&, int32_t) = nullptr;
};

void PiszArkuszRejestru(TArkuszPamieci& arkusz, const TArkuszRejestru& a)
{
    int kolumna = 1;
    for (const QString& n : a.Naglowki)
        arkusz.UstawKomorke(1, kolumna++, n);
    StylujNaglowek(arkusz, {1, 1, 1, a.Stylowanych});
    // The row number is handed along the chain: a writer gets the value the previous one returned,
    // so the blocks of rows follow one another. A resource passed over by the filter leaves it
    // unchanged.
    int32_t r = a.Wiersz;
    for (const ZASOB* z : ZasobyRejestru())
        if (!a.TylkoZBlokami || !z->ListaBC_Historia.empty())
            r = a.Wiersze(*z, arkusz, r);
    // Fitting waits until the rows are written, so that the widths can follow the contents and not
    // just the headers.
    DopasujIWysrodkuj(arkusz, 1, a.Stylowanych);
    WypelnijKluczem(arkusz, {2, 1, r, 2});
    WypelnijKluczem(arkusz, {2, a.Kluczowa, r, a.Kluczowa});
}

} // namespace

void WriteBlockChainRecordsSheet(TArkuszPamieci& arkusz)
{
    PiszArkuszRejestru(arkusz, {BC_NaglowkiKsiegi(), 15, 15, 1, false, BC_AllDoXLS});
}

void WriteCompetencesSheet(TArkuszPamieci& arkusz)
{
    // Nine headers are written but six are styled and fitted, so "T1", "T2" and "sumaWag" stay
    // plain. The key column is the sixth, "No. of periods".
    PiszArkuszRejestru(arkusz,
                       {{QStringLiteral("Resource id"), QStringLiteral("Resource name"), QStringLiteral("Group Id"),
                         QStringLiteral("Group name"), QStringLiteral("Value"), QStringLiteral("No. of periods"),
                         QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("sumaWag")},
                        6,
                        6,
                        1,
                        false,
                        BC_AllRatingDoXLS});
}

void WriteCompetenceDetailsSheet(TArkuszPamieci& arkusz)
{
    // Rows start at 2 here instead of 1, because this row writer puts its first row at the number
    // it is given. Resources with an empty history are left out, and the key column is the
    // twelfth, the last.
    PiszArkuszRejestru(arkusz,
                       {{QStringLiteral("Resource id"), QStringLiteral("Resource name"), QStringLiteral("Competence"),
                         QStringLiteral("Block_Id"), QStringLiteral("TimeStamp"), QStringLiteral("Owner"),
                         QStringLiteral("Begin"), QStringLiteral("End"), QStringLiteral("Length"),
                         QStringLiteral("Value"), QStringLiteral("μ(Te)"), QStringLiteral("θ(Te)")},
                        12,
                        12,
                        2,
                        true,
                        BC_AllRatingsDetailsDoXLS});
}

void BudujRejestryZasobow(TSkoroszyt& skoroszyt)
{
    // The sheets are added in tab order but filled from the last to the first. The three
    // references are held across the later DodajArkusz calls, so a sheet must stay where it is
    // when another one is added.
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
    // The frame also hands over a string list, which these sheets do not use.
    EksportujSkoroszyt(ustawienia, [](TSkoroszyt& s, QStringList&) { BudujRejestryZasobow(s); });
}
