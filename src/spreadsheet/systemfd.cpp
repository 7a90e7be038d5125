/*
 * Moves workstations, competence groups and workers from staging tables into the production
 * system. Each step indexes by Id what the system already holds, adds the records it does not find
 * and enters them in the index, so that repeated Ids are recognised within the same table. Groups
 * must be loaded before workers, because a worker's competences are attached to groups that exist
 * by then. Only the workers' step writes to the message list.
 */
#include "spreadsheet/systemfd.h"

#include <QHash>

#include "app/obslugaT.h"
#include "model/tbazakalendarzy.h"
#include "model/tkalendarz.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/tabelapamieci.h"
#include "spreadsheet/indeksyfd.h"

namespace {

// Null when there is no calendar base or it is empty; callers pass that on as it is.
TKalendarz* PierwszyKalendarzFD()
{
    const TBazaKalendarzy* baza = BazaKalendarzy();
    return baza && !baza->ListaKalendarzy.empty() ? baza->ListaKalendarzy.front().get() : nullptr;
}

// A field without a number reads as 0, which callers cannot tell from a real zero.
int32_t LiczbaFD(const TTabelaPamieci& t, int r, const char* pole)
{
    return t.Liczba(r, QString::fromLatin1(pole)).value_or(0);
}

QString TekstFD(const TTabelaPamieci& t, int r, const char* pole)
{
    return t.Tekst(r, QString::fromLatin1(pole));
}

} // namespace

void Zasoby_FD(TSystemProdukcyjny& sp, const TTabelaPamieci& mtZasoby, QStringList& /*ts*/)
{
    QHash<QString, TStanowisko*> indeks = PierwszeWgIdFD<TStanowisko>(sp.ListaStanowisk);
    for (int r = 0; r < mtZasoby.LiczbaRekordow(); ++r) {
        const QString id = TekstFD(mtZasoby, r, "Id");
        // The first record of an Id wins; the data of later ones is not compared or merged.
        if (indeks.contains(id))
            continue;
        TStanowisko* ws = sp.DodajStanowisko(nullptr, PierwszyKalendarzFD());
        ws->Id = id;
        ws->Nazwa = TekstFD(mtZasoby, r, "Nazwa");
        ws->Kod = TekstFD(mtZasoby, r, "Kod");
        ws->Workcenter = TekstFD(mtZasoby, r, "Workcenter");
        ws->Pojemnosc = LiczbaFD(mtZasoby, r, "Pojemnosc");
        indeks.insert(id, ws);
    }
    // The default workstation is referred to by nothing yet: it goes whole.
    if (sp.ListaStanowisk.size() > 1)
        sp.UsunZaznaczoneStanowisko(0);
}

void GrupyP_FD(TSystemProdukcyjny& sp, const TTabelaPamieci& mtGrupyP, QStringList& /*ts*/)
{
    QHash<QString, TGrupaKompetencji*> indeks = PierwszeWgIdFD<TGrupaKompetencji>(sp.ListaGrupKompetencji);
    for (int r = 0; r < mtGrupyP.LiczbaRekordow(); ++r) {
        const QString id = TekstFD(mtGrupyP, r, "Id");
        // The look-up by Id finds nothing for an empty one.
        if (!id.isEmpty() && indeks.contains(id))
            continue;
        TGrupaKompetencji* g = sp.DodajGrupeKompetencji(nullptr);
        g->Id = id;
        g->Nazwa = TekstFD(mtGrupyP, r, "Nazwa");
        g->Kod = TekstFD(mtGrupyP, r, "Symbol");
        // Records with an empty Id each make their own group, yet the index keeps the first, as a
        // plain insert would replace it.
        if (!indeks.contains(id))
            indeks.insert(id, g);
    }
    // Leaves at least one group, which the workers' step needs as its fallback.
    if (sp.ListaGrupKompetencji.empty())
        sp.DodajGrupeKompetencji(nullptr);
}

namespace {

// Runs only when a worker is created, so an unknown calendar is reported once per worker and not
// for each of his rows.
TKalendarz* KalendarzPracownikaFD(const TTabelaPamieci& t, int r, QStringList& ts)
{
    const QString id = TekstFD(t, r, "Kalendarz_Id");
    if (TKalendarz* k = BazaKalendarzy() ? BazaKalendarzy()->KalendarzById(id, false, false) : nullptr)
        return k;
    TKalendarz* pierwszy = PierwszyKalendarzFD();
    ts << QStringLiteral("XLS zakładka Pracownicy, wiersz ") + QString::number(LiczbaFD(t, r, "Wiersz_Excel"))
              + QStringLiteral(" - problem z odczytem komórki Kalendarz_Id: '") + id
              + QStringLiteral("' - przyjęto Kalendarz_Id = ") + (pierwszy ? pierwszy->Id : QString());
    return pierwszy;
}

} // namespace

// A worker may fill several rows, one per competence. The first row gives his name, symbol, work
// centre and calendar; each later row with the same Id adds only a competence.
void Pracownicy_FD(TSystemProdukcyjny& sp, const TTabelaPamieci& mtPracownicy, QStringList& ts)
{
    QHash<QString, TPracownik*> pracownicy = PierwszeWgIdFD<TPracownik>(sp.ListaPracownikow);
    const QHash<QString, TGrupaKompetencji*> grupy = PierwszeWgIdFD<TGrupaKompetencji>(sp.ListaGrupKompetencji);
    for (int r = 0; r < mtPracownicy.LiczbaRekordow(); ++r) {
        const QString id = TekstFD(mtPracownicy, r, "Id");
        TPracownik* wp = pracownicy.value(id);
        if (!wp) {
            wp = sp.DodajPracownika(nullptr, KalendarzPracownikaFD(mtPracownicy, r, ts), true);
            wp->Id = id;
            wp->Nazwa = TekstFD(mtPracownicy, r, "Nazwa");
            wp->Symbol = TekstFD(mtPracownicy, r, "Symbol");
            wp->Workcenter = TekstFD(mtPracownicy, r, "Gniazdo");
            pracownicy.insert(id, wp);
        }
        const QString grupaId = TekstFD(mtPracownicy, r, "Grupa_Id");
        TGrupaKompetencji* g = grupaId.isEmpty() ? nullptr : grupy.value(grupaId);
        // An empty or unknown group falls back to the first one, so the row's competence is kept.
        if (!g && !sp.ListaGrupKompetencji.empty())
            g = sp.ListaGrupKompetencji.front().get();
        if (!g)
            continue;
        const int32_t wartosc = LiczbaFD(mtPracownicy, r, "Wartosc");
        // A value that is missing, zero or negative becomes 1. The competence made through the
        // worker is listed with the group too, so it can be reached from both sides.
        g->ListaKompetencji.push_back(wp->DodajKompetencje(wp, g, wartosc > 0 ? wartosc : 1));
    }
    if (sp.ListaPracownikow.empty())
        sp.DodajPracownika(nullptr, PierwszyKalendarzFD(), true);
}
