/*
 * Fills the central object with one fixed model whose values are mostly distinct, so that a field
 * lost or swapped on the way through a file shows up in a comparison. ZbudujModelMro creates the
 * empty structure and then runs the builders in order of dependence: calendars, system, programme,
 * criteria and settings. Later builders reach earlier objects by their position in the lists, so
 * adding or reordering objects in one builder can change what another one picks up. Two helpers
 * read and write whole files for the tests.
 */
#include "support/modelmrofixture.h"

#include <QFile>

#include "app/obslugaT.h"
#include "generation/tbaza_kryteriow.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"

namespace zorv::test {

namespace {

// The bounds go through the setters, while name and sign are plain fields. Cyclic periods need
// Cykliczny and the weekdays set separately by the caller.
void UstawOkres(TOkres& o, const QString& nazwa, bool pozytywny, int32_t od, int32_t doKonca)
{
    o.Nazwa = nazwa;
    o.Pozytywny = pozytywny;
    o.SetPoczatekInt(od);
    o.SetKoniecInt(doKonca);
}

// Changes the calendar that is already in the base and appends a second one. The base must
// therefore hold a calendar with at least one cyclic period, or front() has nothing to return.
void ZbudujKalendarze(TBazaKalendarzy& bk)
{
    bk.LiczbaTygodni = 7;
    TKalendarz* k = bk.ListaKalendarzy.front().get();
    k->Nazwa = QStringLiteral("Zmiana ranna");
    k->Kod = QStringLiteral("ZR");
    TOkres* cykl = k->ListaOkresowCyklicznych.front().get();
    UstawOkres(*cykl, QStringLiteral("Pn-Pt"), true, 360, 840);
    cykl->Cykliczny = true;
    cykl->DzienTygodniaPocz = 1;
    cykl->DzienTygodniaKon = 5;
    // The same adder serves each period list; the list passed in decides which kind of period it
    // becomes. It adds a positive period, and UstawOkres then turns this one negative.
    TOkres* urlop = k->KopiujOkres_DodajPozytywny(nullptr, k->ListaOkresowNiecykl);
    UstawOkres(*urlop, QStringLiteral("Urlop zakładowy"), false, 20000, 21000);
    TOkres* wyd = k->KopiujOkres_DodajPozytywny(nullptr, k->ListaOkresowPozytywnych_Wydajnosci);
    UstawOkres(*wyd, QStringLiteral("Wolniej"), true, 1000, 2000);
    wyd->Wydajnosc = Currency::FromRaw(855000);
    TKalendarz* k2 = bk.DodajKalendarz(nullptr);
    k2->Nazwa = QStringLiteral("Całodobowy");
}

// Needs two workstations in sp and a second calendar in bk, which ZbudujKalendarze appends. The
// groups it adds are later looked up by index in ZbudujOperacje.
void ZbudujSystem(TSystemProdukcyjny& sp, TBazaKalendarzy& bk)
{
    TMacierzTpz* m = sp.DodajMacierzTpz(QStringLiteral("Farby"), 2);
    m->Symbol = QStringLiteral("FRB");
    m->Komentarz = QStringLiteral("od jasnych do ciemnych");
    // The counter runs on across groups, so no two relations share a set-up time: the first gets
    // 5, the next 6, and so on. A transposed matrix would then differ from the original.
    int32_t tpz = 5;
    for (const auto& g : m->ListaGrupTpz)
        for (const auto& r : g->ListaRelacjiTpz)
            r->Tpz = tpz++;
    TStanowisko* ws1 = sp.ListaStanowisk[0].get();
    TStanowisko* ws2 = sp.ListaStanowisk[1].get();
    ws1->Komentarz = QStringLiteral("tokarka");
    ws1->Pojemnosc = 2;
    ws1->BuforWyjsciowy = 3;
    ws1->BuforCzasowyPrzed = 4;
    ws1->BuforCzasowyPo = 6;
    // Only ws2 is given a calendar here, so the model has a workstation whose calendar is not the
    // first one.
    ws2->wKalendarza = bk.ListaKalendarzy[1].get();
    TOkres* przeglad = ws2->DodajOkres(nullptr, ws2->ListaOkresowN);
    UstawOkres(*przeglad, QStringLiteral("Przegląd"), false, 100, 160);
    przeglad->KolorNaGancie = clRed;
    TOkres* nadgodziny = ws2->DodajOkres(nullptr, ws2->ListaOkresowN);
    UstawOkres(*nadgodziny, QStringLiteral("Nadgodziny"), true, 900, 960);
    nadgodziny->KolorNaGancie = RGBToColor(1, 2, 3);
    TGrupaKompetencji* spawacze = sp.DodajGrupeKompetencji(nullptr);
    spawacze->Nazwa = QStringLiteral("Spawacze");
    spawacze->KolorNaGancie = clTeal;
    spawacze->Komentarz = QStringLiteral("uprawnienia UDT");
    TGrupaKompetencji* monterzy = sp.DodajGrupeKompetencji(nullptr);
    monterzy->Nazwa = QStringLiteral("Monterzy");
    monterzy->KolorNaGancie = clOlive;
    // Both workers join spawacze, with 3 and 4 as the last argument and buffers of 1 and 2. Only
    // the second also joins monterzy and gets a period of its own, so the lists differ in length
    // between workers and between groups.
    for (int i = 0; i < 2; ++i) {
        TPracownik* p = sp.DodajPracownika(nullptr, bk.ListaKalendarzy.front().get(), true);
        p->Nazwa = QStringLiteral("Pracownik %1").arg(i + 1);
        p->BuforCzasowyPrzed = i + 1;
        TKompetencja* k = p->DodajKompetencje(p, spawacze, 3 + i);
        k->LiczbaLubPriorytetMin = 1;
        k->LiczbaLubPriorytetMax = 7;
        k->tWlasny = 12;
        k->ZamianaZasobow = true;
        // Adding the competence to the worker is followed by an explicit entry in the group's
        // list; the group would otherwise be left without this member here.
        spawacze->ListaKompetencji.push_back(k);
        if (i == 1) {
            TKompetencja* km = p->DodajKompetencje(p, monterzy, 2);
            monterzy->ListaKompetencji.push_back(km);
            TOkres* wolne = p->DodajOkres(nullptr, p->ListaOkresowN);
            UstawOkres(*wolne, QStringLiteral("Wolne"), false, 3000, 3600);
        }
    }
}

// Adds a variant for each workstation of the system to each operation, then sets the less common
// fields on the first operation alone. The competence group at index 0 must exist, so ZbudujSystem
// has to run first.
void ZbudujOperacje(TProcesTech& p, TSystemProdukcyjny& sp, int32_t t)
{
    p.DodajUsunOperacje(2);
    for (const auto& op : p.ListaOperacjiTechnol) {
        for (const auto& ws : sp.ListaStanowisk) {
            TWariantOperacji* w = op->DodajUsunWariantDlaStanowiska(nullptr, ws.get(), true);
            // t moves on here, before Koszt is computed from it. Starting at 10, the first variant
            // has t = 10 and Koszt = 10 + 11 = 21, the next has 11 and 22.
            w->t = t++;
            w->tpz = 2;
            w->Koszt = 10 + t;
            w->NastepnaPoProcentach = 50;
            w->NastepnaOpoznienie = 1;
        }
    }
    TOperacjaTech& op = *p.ListaOperacjiTechnol.front();
    op.Preemption = true;
    op.LiczbaZasobowMax = 2;
    op.Relacja_z_Nastepna = 1;
    op.Priorytet = 4;
    op.WydajnoscAuto = true;
    TKompetencja* k = op.DodajKompetencje(nullptr, sp.ListaGrupKompetencji[0].get(), 1, 2, 15, 3, -2);
    k->WydajnoscAuto = true;
}

// The part is made before the product so that it can be its predecessor, and the order comes after
// the links and operations because its instances are edited straight away.
void ZbudujProgram(TProgramProdukcji& pp, TSystemProdukcyjny& sp)
{
    TProcesTech* czesc = pp.DodajProcesT(nullptr, true, false, true, -1);
    czesc->Nazwa = QStringLiteral("Wałek");
    czesc->KolorNaGancie = clYellow;
    ZbudujOperacje(*czesc, sp, 10);
    TProcesTech* wyrob = pp.DodajProcesT(nullptr, true, false, true, -1);
    wyrob->Nazwa = QStringLiteral("Przekładnia");
    wyrob->Symbol = QStringLiteral("PRZ-1");
    wyrob->KolorNaGancie = RGBToColor(200, 100, 50);
    ZbudujOperacje(*wyrob, sp, 20);
    // The link is stored on both processes by hand, one pointer in each list.
    wyrob->ListaPoprzednikowProcesu.push_back(czesc);
    czesc->ListaNastepnikowProcesu.push_back(wyrob);
    TSkladnikProcesuNieplanowany* s = wyrob->KopiujSkladnikNieplanowany(nullptr);
    s->Ilosc = 4;
    s->Projekt = QStringLiteral("PR-7");
    s->NumerS = QStringLiteral("S-1");
    s->Opis = QStringLiteral("śruba M8");
    s->Uwagi = QStringLiteral("z magazynu");

    TZlecenieProd* z = pp.DodajZlecenieP(wyrob, nullptr, true);
    z->Nazwa = QStringLiteral("Zlecenie ąę");
    z->Priorytet = 3;
    // 5 pieces in batches of 2 do not divide evenly.
    z->LiczbaSztuk_wZleceniu = 5;
    z->LiczbaSztuk_wPartii = 2;
    z->SetReleaseDate(60);
    z->SetDueDate(6000);
    z->Kara = 9;
    z->KolorNaGancie = clAqua;
    z->StrategiaHarm = QStringLiteral("Backward");
    z->RodzajPrzeplywu = 2;
    z->Status = QLatin1Char('b');
    z->IdGrupyKryteriowOceny = 3;
    // Takes the last process instance and its first operation unchecked, so the order must already
    // have been expanded into instances. The dates set here differ from the order's own due date
    // of 6000.
    TProcesZlec* pz = z->ListaProcesowZ.back().get();
    pz->SetDueDate(5000);
    TOperacjaZlec& oz = *pz->ListaOperacjiZ.front();
    oz.SetDataStartMin(70);
    oz.DataStartMax = 400;
    oz.PunktKontrolny = 2;
    oz.Krytyczna = true;

    // An order with no process covers the null link; nothing may assume that each order leads to a
    // process.
    TZlecenieProd* bezProcesu = pp.DodajZlecenieP(nullptr, nullptr, true);
    bezProcesu->Nazwa = QStringLiteral("Bez procesu");
    bezProcesu->SetReleaseDate(0);
    bezProcesu->KolorNaGancie = clWhite;
}

// 0.1F has no exact binary form, while 2.5F and 0.25 do, so the weights cover both cases. The base
// must already hold one expert.
void ZbudujKryteria(TBaza_Kryteriow& bk)
{
    bk.ListaEkspertow.front()->Waga = 0.1F;
    TEkspert* drugi = bk.DodajEksperta();
    drugi->Waga = 2.5F;
    drugi->ListaWszystkichKryteriow[1]->Waga = 0.25;
    drugi->ListaWszystkichKryteriow[1]->Nazwa = QStringLiteral("Średni czas");
    TGrupaKryteriowOceny::TPrzelaczniki przelaczniki{};
    przelaczniki[0] = true;
    przelaczniki[15] = true;
    bk.DodajGrupeKryteriowOceny(QStringLiteral("Pilne"), 7, przelaczniki);
    // This group has no switches set, in contrast to the one before, which has those at 0 and 15.
    TGrupaKryteriowOceny* ostatnia = bk.DodajGrupeKryteriowOceny(QStringLiteral("Eksport"), 8, {});
    ostatnia->Symbol = QStringLiteral("EXP");
    ostatnia->Komentarz = QStringLiteral("rynki zagraniczne");
}

void UstawUstawienia(TO_S& os)
{
    os.SetAlternativeMachines(false);
    os.SetFlowShop(true);
    os.UstawieniaINI_YV.InterfejsYV = true;
    os.UstawieniaPlikZDanymi.wybFsum = false;
    os.UstawieniaPlikZDanymi.wybYVSrPC = true;
    os.UstawieniaINI.Algorithm_List_OP = true;
    os.UstawieniaINI.Algorithm_Palmer = true;
    os.UstawieniaINI_YV.Algorithm_YV = true;
    os.UstawieniaINI.RandomLiczbaIteracji = 250;
    os.UstawieniaINI.UseCalendars = true;
    os.UstawieniaINI.MetodaSortowaniaProcesowPoprzednikow = QStringLiteral("LPT");
}

} // namespace

// Closing comes first so that a repeated call starts from an empty model. The time origin and unit
// are set before the new structure is created, and the settings come last, once the builders are
// done.
void ZbudujModelMro()
{
    O_S->RPX_Zamknij();
    O_S->SetCzasZero(EncodeDateTime(2026, 3, 2, 6, 30, 0, 0));
    O_S->SetJednostkaCzasu(J_C{TModelCzasu::kMinuta, 5});
    O_S->RPX_TworzenieNowejStrukturyObiektowej(1, 2, 0, 0, 0, 0, 0, 0);
    ZbudujKalendarze(*BazaKalendarzy());
    ZbudujSystem(*SystemProdukcyjny(), *BazaKalendarzy());
    ZbudujProgram(*ProgramProdukcji(), *SystemProdukcyjny());
    ZbudujKryteria(*BazaKryteriow());
    UstawUstawienia(*O_S);
}

void ModelMroTest::SetUp()
{
    // The base creates the central object that ZbudujModelMro dereferences, so it has to go first.
    CentralObjectTest::SetUp();
    ZbudujModelMro();
}

// A missing file and an empty one give the same result; a test that must tell them apart has to
// check for existence itself.
QByteArray ZawartoscPliku(const QString& sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

bool ZapiszPlikTestu(const QString& sciezka, const QByteArray& bajty)
{
    QFile plik(sciezka);
    // Opening for writing alone truncates an existing file, so the old content is gone even when
    // the write then fails. A short write also counts as failure.
    return plik.open(QIODevice::WriteOnly) && plik.write(bajty) == bajty.size();
}

} // namespace zorv::test
