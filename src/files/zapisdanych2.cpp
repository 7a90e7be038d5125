/*
 * Turns the whole production model and a set of working settings into the two files of the native
 * pair. ZapiszDane2Powod passes one TZapisMro through the section functions, which only append to
 * it, and then hands its two buffers to a single safe write. The order of the calls is the order
 * of the data, so a field added, dropped or moved here changes the format for the reader too.
 * Links between objects go out as an Id or a name, and an unset link as an empty text, which keeps
 * its place.
 */
#include "files/zapisdanych2.h"

#include <exception>

#include "app/obslugaT.h"
#include "files/strumienmro.h"
#include "generation/tbaza_kryteriow.h"
#include "model/tbazakalendarzy.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/dialogservice.h"
#include "platform/einouterror.h"
#include "platform/safewrite.h"

namespace {

// What a calendar's period and a resource's own period both store first.
void ZapiszOkresWspolne(TZapisMro& z, const TOkres& o)
{
    // Texts that must fit on one line go through Tekst with a field label, which lets the message
    // about a refused text name the field. The fixed dashes and formatted numbers written
    // elsewhere go without one, as they cannot hold a line break.
    z.Tekst(o.Id, "Id");
    z.TekstWolny(o.Nazwa);
    z.Bool(o.Pozytywny);
    z.Bool(o.Cykliczny);
    z.Int(o.PoczatekInt());
    z.Data(o.PoczatekDT());
    z.Int(o.KoniecInt());
    z.Data(o.KoniecDT());
}

void ZapiszOkres(TZapisMro& z, const TOkres& o)
{
    // The guard has a name so that it lives to the end of the function: it marks the object that a
    // refused text is reported against. An unnamed temporary would be gone before the first field.
    const TZapisMro::TObiekt obiekt(z, QStringLiteral("okres"), o.Id);
    ZapiszOkresWspolne(z, o);
    z.Int(o.DzienTygodniaPocz);
    z.Int(o.DzienTygodniaKon);
    z.Real(o.Wydajnosc.ToDouble());
}

// The count goes first because nothing marks the end of the records; an empty list is just a 0.
void ZapiszListeOkresow(TZapisMro& z, const TListaOkresow& lista)
{
    z.Liczba(lista.size());
    for (const auto& o : lista)
        ZapiszOkres(z, *o);
}

// A resource's own period: no weekdays or efficiency, but its colour.
void ZapiszOkresZasobu(TZapisMro& z, const TOkres& o)
{
    const TZapisMro::TObiekt obiekt(z, QStringLiteral("okres"), o.Id);
    ZapiszOkresWspolne(z, o);
    z.Kolor(o.KolorNaGancie);
}

void ZapiszOkresyZasobu(TZapisMro& z, const TListaOkresow& lista)
{
    z.Liczba(lista.size());
    for (const auto& o : lista)
        ZapiszOkresZasobu(z, *o);
}

QString IdKalendarza(const TKalendarz* k)
{
    return k ? k->Id : QString();
}

// The link to the group is its Nazwa, not its Id, and an empty text when the competence belongs to
// none.
QString NazwaGrupy(const TKompetencja& k)
{
    return k.wGrupyKompetencji ? k.wGrupyKompetencji->Nazwa : QString();
}

// What calendars, workstations, competence groups and workers store first.
template <class Obiekt>
void ZapiszTozsamosc(TZapisMro& z, const Obiekt& o)
{
    z.Tekst(o.Id, "Id");
    z.Int(o.NrInstancji);
    z.TekstWolny(o.Nazwa);
    z.TekstWolny(o.Kod);
}

void ZapiszNaglowek(TZapisMro& z)
{
    const TProgramProdukcji& pp = *ProgramProdukcji();
    // The version goes out as an integer and again as text, here 52 and "52".
    z.Int(kWersjaMro);
    z.Tekst(QString::number(kWersjaMro));
    // These four counts serve the calendar, workstation, order and process sections, which write
    // none of their own. They must come from the same lists that those sections walk.
    z.Liczba(BazaKalendarzy()->ListaKalendarzy.size());
    z.Liczba(SystemProdukcyjny()->ListaStanowisk.size());
    z.Liczba(pp.ListaZlecenP.size());
    z.Liczba(pp.ListaProcesowT.size());
    z.Int(O_S->JednostkaCzasu().Podstawowa);
    z.Int(O_S->JednostkaCzasu().Krotnosc);
    z.Data(O_S->CzasZero());
    z.Real(O_S->CzasZero().Value());
    z.Int(BazaKalendarzy()->LiczbaTygodni);
    // Three dashes and three zeros come from no part of the model; they hold places, and without
    // them all that follows would move.
    for (int i = 0; i < 3; ++i)
        z.Tekst(QStringLiteral("-"));
    for (int i = 0; i < 3; ++i)
        z.Int(0);
}

void ZapiszKalendarze(TZapisMro& z)
{
    for (const auto& k : BazaKalendarzy()->ListaKalendarzy) {
        const TZapisMro::TObiekt obiekt(z, QStringLiteral("kalendarz"), k->Id);
        ZapiszTozsamosc(z, *k);
        z.Tekst(QStringLiteral("-"));
        z.Int(7);
        z.Int(0);
        // Three separate lists, each with its own count, told apart only by their order: cyclic,
        // non-cyclic, then efficiency periods.
        ZapiszListeOkresow(z, k->ListaOkresowCyklicznych);
        ZapiszListeOkresow(z, k->ListaOkresowNiecykl);
        ZapiszListeOkresow(z, k->ListaOkresowPozytywnych_Wydajnosci);
    }
}

// Here the name goes before the Id, while ZapiszTozsamosc starts with the Id, so one cannot stand
// in for the other.
void ZapiszOpis(TZapisMro& z, const TBazowa& b)
{
    z.TekstWolny(b.Nazwa);
    z.Tekst(b.Id, "Id");
    z.TekstWolny(b.Symbol);
    z.TekstWolny(b.Komentarz);
}

void ZapiszMacierzeTpz(TZapisMro& z)
{
    const auto& macierze = SystemProdukcyjny()->ListaMacierzyTpz;
    z.Liczba(macierze.size());
    for (const auto& m : macierze) {
        const TZapisMro::TObiekt obiekt(z, QStringLiteral("macierz tpz"), m->Id);
        z.Liczba(m->ListaGrupTpz.size());
        ZapiszOpis(z, *m);
        for (const auto& g : m->ListaGrupTpz) {
            const TZapisMro::TObiekt grupa(z, QStringLiteral("grupa tpz"), g->Id);
            ZapiszOpis(z, *g);
            // The relations follow their group without a count, and in each the Tpz value precedes
            // the Id.
            for (const auto& r : g->ListaRelacjiTpz) {
                z.Int(r->Tpz);
                z.Tekst(r->Id, "Id relacji");
            }
        }
    }
}

void ZapiszStanowiska(TZapisMro& z)
{
    for (const auto& ws : SystemProdukcyjny()->ListaStanowisk) {
        const TZapisMro::TObiekt obiekt(z, QStringLiteral("stanowisko"), ws->Id);
        ZapiszTozsamosc(z, *ws);
        z.TekstWolny(ws->Workcenter);
        z.Tekst(IdKalendarza(ws->wKalendarza), "wKalendarza");
        z.Tekst(QString::number(ws->Pojemnosc));
        z.Int(ws->BuforWyjsciowy);
        z.Int(ws->BuforCzasowyPrzed);
        z.Int(ws->BuforCzasowyPo);
        z.TekstWolny(ws->Komentarz);
        ZapiszOkresyZasobu(z, ws->ListaOkresowN);
    }
}

void ZapiszGrupyKompetencji(TZapisMro& z)
{
    const auto& grupy = SystemProdukcyjny()->ListaGrupKompetencji;
    z.Liczba(grupy.size());
    for (const auto& g : grupy) {
        const TZapisMro::TObiekt obiekt(z, QStringLiteral("grupa kompetencji"), g->Id);
        ZapiszTozsamosc(z, *g);
        z.Kolor(g->KolorNaGancie);
        z.TekstWolny(g->Komentarz);
    }
}

void ZapiszPracownikow(TZapisMro& z)
{
    const auto& pracownicy = SystemProdukcyjny()->ListaPracownikow;
    z.Liczba(pracownicy.size());
    for (const auto& p : pracownicy) {
        const TZapisMro::TObiekt obiekt(z, QStringLiteral("pracownik"), p->Id);
        ZapiszTozsamosc(z, *p);
        z.Tekst(IdKalendarza(p->wKalendarza), "wKalendarza");
        z.Int(1);
        z.Int(p->BuforCzasowyPrzed);
        z.Int(p->BuforCzasowyPo);
        z.TekstWolny(p->Komentarz);
        z.Liczba(p->ListaKompetencji.size());
        for (const auto& k : p->ListaKompetencji) {
            const TZapisMro::TObiekt kompetencja(z, QStringLiteral("kompetencja"), k->Id);
            z.Tekst(k->Id, "Id");
            z.Int(k->NrInstancji);
            z.TekstWolny(k->Nazwa);
            z.TekstWolny(NazwaGrupy(*k));
            z.Int(k->LiczbaLubPriorytet);
            z.Int(k->LiczbaLubPriorytetMin);
            z.Int(k->LiczbaLubPriorytetMax);
            z.Int(k->tWlasny);
            z.Int(k->tpzWlasny);
            z.Bool(k->ZamianaZasobow);
        }
        ZapiszOkresyZasobu(z, p->ListaOkresowN);
    }
}

// The first of two passes over the processes: identity, colour and the number of operations.
// ZapiszProcesyDrugiPrzebieg writes the operations themselves without repeating that number, so
// both passes must see the same list in the same order.
void ZapiszProcesyPierwszyPrzebieg(TZapisMro& z)
{
    for (const auto& p : ProgramProdukcji()->ListaProcesowT) {
        const TZapisMro::TObiekt obiekt(z, QStringLiteral("proces"), p->Id);
        z.TekstWolny(p->Nazwa);
        z.Tekst(p->Id, "Id");
        z.Int(p->NrInstancji);
        z.TekstWolny(p->Symbol);
        z.Tekst(p->Id, "Id");
        z.Kolor(p->KolorNaGancie);
        z.Liczba(p->ListaOperacjiTechnol.size());
    }
}

// Close to a worker's competence but not the same record: NrInstancji and LiczbaLubPriorytet are
// left out, korektaRozpoczecia and WydajnoscAuto are added.
void ZapiszWymagania(TZapisMro& z, const TOperacjaTech& op)
{
    z.Liczba(op.ListaKompetencji.size());
    for (const auto& k : op.ListaKompetencji) {
        const TZapisMro::TObiekt kompetencja(z, QStringLiteral("kompetencja"), k->Id);
        z.Tekst(k->Id, "Id");
        z.TekstWolny(k->Nazwa);
        z.TekstWolny(NazwaGrupy(*k));
        z.Int(k->LiczbaLubPriorytetMin);
        z.Int(k->LiczbaLubPriorytetMax);
        z.Int(k->tWlasny);
        z.Int(k->tpzWlasny);
        z.Int(k->korektaRozpoczecia);
        z.Bool(k->ZamianaZasobow);
        z.Bool(k->WydajnoscAuto);
    }
}

void ZapiszOperacje(TZapisMro& z, const TOperacjaTech& op)
{
    const TZapisMro::TObiekt obiekt(z, QStringLiteral("operacja"), op.Kod);
    z.TekstWolny(op.Nazwa);
    z.TekstWolny(op.Kod);
    z.Int(op.NrOperacji);
    z.Bool(op.Preemption);
    z.Int(op.LiczbaZasobowMin);
    z.Int(op.LiczbaZasobowMax);
    z.Bool(op.ZamianaZasobow);
    z.Int(op.Relacja_z_Nastepna);
    z.Bool(op.Resumability);
    z.Bool(op.WydajnoscAuto);
    z.Int(op.Priorytet);
    z.Liczba(op.ListaWariantow.size());
    for (const auto& w : op.ListaWariantow) {
        // A variant without a workstation still writes an empty text and its five numbers, so the
        // variant count stays true.
        z.Tekst(w->wStanowiska ? w->wStanowiska->Id : QString(), "wStanowiska");
        z.Int(w->t);
        z.Int(w->tpz);
        z.Int(w->Koszt);
        z.Int(w->NastepnaPoProcentach);
        z.Int(w->NastepnaOpoznienie);
    }
    ZapiszWymagania(z, op);
}

// By now the Id of each listed process has gone out in the first pass, so a predecessor named here
// can stand later in the list than the process that names it.
void ZapiszProcesyDrugiPrzebieg(TZapisMro& z)
{
    for (const auto& p : ProgramProdukcji()->ListaProcesowT) {
        const TZapisMro::TObiekt obiekt(z, QStringLiteral("proces"), p->Id);
        for (const auto& op : p->ListaOperacjiTechnol)
            ZapiszOperacje(z, *op);
        z.Liczba(p->ListaPoprzednikowProcesu.size());
        for (const TProcesTech* poprzednik : p->ListaPoprzednikowProcesu)
            z.Tekst(poprzednik->Id, "ListaPoprzednikowProcesu");
        z.Liczba(p->ListaSkladnikowNieplanowanych.size());
        for (const auto& s : p->ListaSkladnikowNieplanowanych) {
            z.Int(s->Ilosc);
            for (const QString* tekst : {&s->Projekt, &s->NumerS, &s->NazwaCzesciGlownej, &s->Opis,
                                         &s->DoWyciecia, &s->Uwagi})
                z.TekstWolny(*tekst);
        }
    }
}

void ZapiszProcesZlecenia(TZapisMro& z, const TProcesZlec& pz)
{
    const TZapisMro::TObiekt obiekt(z, QStringLiteral("proces zlecenia"), pz.Id);
    z.Tekst(pz.wProcesuT ? pz.wProcesuT->Id : QString(), "wProcesuT");
    z.Tekst(pz.Id, "Id");
    z.TekstWolny(pz.Nazwa);
    for (int i = 0; i < 4; ++i)
        z.Tekst(QStringLiteral("-"));
    // Each date goes out as an integer and at once as a date, unlike in ZapiszZlecenia, where both
    // integers come before both dates.
    z.Int(pz.ReleaseDate());
    z.Data(pz.ReleaseDateDT());
    z.Int(pz.DueDate());
    z.Data(pz.DueDateDT());
    z.Liczba(pz.ListaOperacjiZ.size());
    for (const auto& oz : pz.ListaOperacjiZ) {
        z.Int(oz->DataStartMin());
        z.Int(oz->DataStartMax);
        z.Int(oz->PunktKontrolny);
        z.Bool(oz->Krytyczna);
    }
    for (int i = 0; i < 5; ++i)
        z.Int(0);
}

void ZapiszZlecenia(TZapisMro& z)
{
    for (const auto& zl : ProgramProdukcji()->ListaZlecenP) {
        const TZapisMro::TObiekt obiekt(z, QStringLiteral("zlecenie"), zl->Id);
        // Two links are followed, from the order to its main process and from there to the
        // technological process; if either is unset the text is empty. The same Id is written
        // twice below, first in the record and again after Kara.
        const QString procesGlowny =
            zl->wProcesuZ && zl->wProcesuZ->wProcesuT ? zl->wProcesuZ->wProcesuT->Id : QString();
        z.Tekst(procesGlowny, "wProcesuZ");
        z.TekstWolny(zl->Nazwa);
        z.Tekst(zl->Id, "Id");
        z.Int(zl->NrInstancji);
        z.Int(zl->Priorytet);
        z.Int(zl->LiczbaSztuk_wZleceniu);
        z.Int(zl->LiczbaSztuk_wPartii);
        z.Int(zl->ReleaseDate());
        z.Int(zl->DueDate());
        z.Data(zl->ReleaseDateDT());
        z.Data(zl->DueDateDT());
        z.Int(zl->Kara);
        z.Tekst(procesGlowny, "wProcesuZ");
        z.Kolor(zl->KolorNaGancie);
        z.Tekst(zl->StrategiaHarm, "StrategiaHarm");
        z.Int(zl->RodzajPrzeplywu);
        z.Tekst(QString(zl->Status), "Status");
        z.Int(zl->IdGrupyKryteriowOceny);
        z.Liczba(zl->ListaProcesowZ.size());
        for (const auto& pz : zl->ListaProcesowZ)
            ZapiszProcesZlecenia(z, *pz);
    }
}

// One criteria count, taken from the first expert, stands for all of them; with no experts both
// counts are 0.
void ZapiszEkspertow(TZapisMro& z)
{
    const auto& eksperci = BazaKryteriow()->ListaEkspertow;
    const std::size_t k = eksperci.empty() ? 0 : eksperci.front()->ListaWszystkichKryteriow.size();
    z.Liczba(eksperci.size());
    z.Liczba(k);
    for (const auto& e : eksperci) {
        // Each expert must supply exactly k criteria. With k = 3, an expert with 5 has the first 3
        // written, and one with 2 stops the save; ZapiszDane2Powod catches this before any file is
        // touched.
        if (e->ListaWszystkichKryteriow.size() < k)
            throw EInOutError(QStringLiteral("An expert has fewer criteria than the first expert"));
        z.TekstWolny(e->Nazwa);
        z.Real(e->Waga);
        for (std::size_t i = 0; i < k; ++i) {
            z.TekstWolny(e->ListaWszystkichKryteriow[i]->Nazwa);
            z.Real(e->ListaWszystkichKryteriow[i]->Waga);
        }
    }
}

void ZapiszGrupyKryteriow(TZapisMro& z)
{
    const auto& grupy = BazaKryteriow()->ListaGrupKryteriowOceny;
    // The count covers all groups, while the records start at index 2: with 5 groups it is 5 and 3
    // records follow, with 2 or fewer no record follows.
    z.Liczba(grupy.size());
    for (std::size_t i = 2; i < grupy.size(); ++i) {
        const TGrupaKryteriowOceny& g = *grupy[i];
        z.TekstWolny(g.Id);
        z.TekstWolny(g.Nazwa);
        z.TekstWolny(g.Symbol);
        z.TekstWolny(g.Komentarz);
        z.Int(g.NrInstancji);
        z.Int(g.Idi);
        for (bool przelacznik : g.Przelaczniki())
            z.Bool(przelacznik);
    }
}

void ZapiszUstawienia(TZapisMro& z)
{
    // The flags of this section go out as the integers 1 and 0, not through Bool.
    const auto flaga = [&z](bool b) { z.Int(b ? 1 : 0); };
    const Ustawienia_INI& ini = O_S->UstawieniaINI;
    const Ustawienia_PlikZDanymi& w = O_S->UstawieniaPlikZDanymi;
    z.Int(1);
    flaga(O_S->AlternativeMachines());
    flaga(O_S->ZazebianieOperacji());
    flaga(O_S->FlowShop());
    flaga(O_S->UstawieniaINI_YV.InterfejsYV);
    for (int i = 0; i < 5; ++i)
        z.Int(0);
    // The 24 flags carry no names, so the order of this list is what gives each its meaning; a new
    // one in the middle would shift the rest.
    for (bool b : {w.wybCmax, w.wybCsr, w.wybFmax, w.wybFsr, w.wybFsum, w.wybLmax, w.wybLsr, w.wybTmax,
                   w.wybTsr, w.wybTsum, w.wybEmax, w.wybEsr, w.wybU, w.wybTSTD, w.wybMovOp, w.wybCrOp,
                   w.wybmIddle, w.wybKsum, w.wybKLat, w.wybKTar, w.wybKEar, w.wybYVLPC, w.wybYVSumPC,
                   w.wybYVSrPC})
        flaga(b);
    flaga(ini.Algorithm_List);
    flaga(ini.Algorithm_List_OP);
    for (bool b : {ini.Algorithm_revList, ini.Algorithm_minPR, ini.Algorithm_maxPR, ini.Algorithm_EDD,
                   ini.Algorithm_LDD, ini.Algorithm_LPT, ini.Algorithm_SPT, ini.Algorithm_Gupta,
                   ini.Algorithm_Palmer})
        flaga(b);
    flaga(O_S->UstawieniaINI_YV.Algorithm_YV);
    flaga(ini.Algorithm_Random);
    flaga(ini.RandomUsunIdentyczneRozwiazania);
    flaga(ini.Random_Operacje);
    z.Int(ini.RandomLiczbaIteracji);
    flaga(ini.UseHRPlanning);
    flaga(ini.UseCalendars);
    flaga(ini.UseSetupTimes);
    z.Tekst(ini.MetodaSortowaniaProcesowPoprzednikow, "MetodaSortowaniaProcesowPoprzednikow (ustawienia)");
}

} // namespace

// The reason is dropped, but the user still sees the message, since ZapiszDane2Powod shows it.
bool ZapiszDane2(const QString& NazwaPliku)
{
    QString powod;
    return ZapiszDane2Powod(NazwaPliku, powod);
}

// Builds everything first and writes last, so an exception from a section leaves the files on disk
// alone. `powod` is set only on failure and keeps its old value on success.
bool ZapiszDane2Powod(const QString& NazwaPliku, QString& powod)
{
    QString blad;
    bool zapisano = false;
    try {
        TZapisMro z;
        ZapiszNaglowek(z);
        ZapiszKalendarze(z);
        ZapiszMacierzeTpz(z);
        ZapiszStanowiska(z);
        ZapiszGrupyKompetencji(z);
        ZapiszPracownikow(z);
        ZapiszProcesyPierwszyPrzebieg(z);
        ZapiszProcesyDrugiPrzebieg(z);
        ZapiszZlecenia(z);
        ZapiszEkspertow(z);
        ZapiszGrupyKryteriow(z);
        ZapiszUstawienia(z);
        // Both files go in one call so that they are replaced together: for model.mro the second
        // is model.mro!.
        zapisano = WriteFilesSafely({{NazwaPliku, z.PlikT()}, {NazwaPliku + u'!', z.PlikI()}}, &blad);
    } catch (const EInOutError& e) {
        blad = e.Message();
    } catch (const std::exception& e) {
        blad = QString::fromUtf8(e.what());
    }
    if (zapisano)
        return true;
    powod = blad;
    ShowMessage(QStringLiteral("can't save data to the file!"));
    return false;
}
