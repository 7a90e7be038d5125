// The programme's part of the native pair: processes, orders, experts,
// criteria groups and the settings block.
#include <exception>

#include "app/obslugaT.h"
#include "files/czytnikmro.h"
#include "generation/tbaza_kryteriow.h"
#include "model/tprogramprodukcji.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/dialogservice.h"
#include "platform/einouterror.h"
#include "platform/pump.h"

namespace {

QString Pozycja(int32_t i, int32_t liczba)
{
    return QString::number(i + 1) + u'/' + QString::number(liczba);
}

} // namespace

// The index holds the processes of this file by id. Only an id it lacks goes to the programme's
// own search, whose result may be null, so callers test it.
TProcesTech* TCzytnikMro::ProcesWgId(const QString& id) const
{
    if (TProcesTech* p = procesy_.value(id))
        return p;
    return ProgramProdukcji()->ProcesById(id, true);
}

// Adds one competence requirement to an operation. As with an employee's competences, the whole
// record is read before the group is looked up, so dropping it does not disturb the records that
// follow.
void TCzytnikMro::WymaganieOperacji(TProcesTech& p, TOperacjaTech& op)
{
    TKompetencja* k = op.DodajKompetencje(nullptr, nullptr, 0, 0, -1, -1, 0);
    k->Id = we_.Tekst();
    k->Nazwa = we_.Tekst();
    const QString grupa = we_.Tekst();
    // A requirement of no resource means one.
    k->LiczbaLubPriorytetMin = we_.Int();
    // Has to happen before the two assignments below, which copy the minimum. A version 24 record
    // with 0 becomes 1, 1 and 1; from version 25 the maximum is taken from the file as it stands.
    if (k->LiczbaLubPriorytetMin == 0)
        k->LiczbaLubPriorytetMin = 1;
    k->LiczbaLubPriorytet = k->LiczbaLubPriorytetMin;
    k->LiczbaLubPriorytetMax = Od(25) ? we_.Int() : k->LiczbaLubPriorytetMin;
    if (Od(20))
        k->tWlasny = we_.Int();
    if (Od(39))
        k->tpzWlasny = we_.Int();
    // Shares its version with tWlasny but can't be joined to it: from version 39 tpzWlasny is
    // stored between the two.
    if (Od(20))
        k->korektaRozpoczecia = we_.Int();
    if (Od(26)) {
        k->ZamianaZasobow = we_.Bool();
        k->WydajnoscAuto = we_.Bool();
    }
    if (TGrupaKompetencji* g = GrupaWgNazwy(grupa)) {
        k->wGrupyKompetencji = g;
        return;
    }
    O_S->LogAddText(QStringLiteral("PobierzDane2: operacja ") + p.Id + u'/' + op.Kod
                    + QStringLiteral(" - brak grupy kompetencji [") + grupa + QStringLiteral("], kompetencja ")
                    + k->Id + QStringLiteral(" pominieta"));
    // The dropped requirement is the last entry, added at the start of this method. Nothing else
    // has been given a pointer to it on this path.
    op.ListaKompetencji.pop_back();
}

// Fills an operation that the first pass of Procesy created empty. Each version test stands where
// its value was inserted in the format, so the tests must keep their order even where two could be
// merged.
void TCzytnikMro::Operacja(TProcesTech& p, TOperacjaTech& op)
{
    op.Nazwa = we_.Tekst();
    op.Kod = we_.Tekst();
    op.NrOperacji = we_.Int();
    op.Preemption = we_.Bool();
    if (Od(23)) {
        op.LiczbaZasobowMin = we_.Int();
        op.LiczbaZasobowMax = we_.Int();
    }
    if (Od(24))
        op.ZamianaZasobow = we_.Bool();
    if (Od(32))
        op.Relacja_z_Nastepna = we_.Int();
    if (Od(33))
        op.Resumability = we_.Bool();
    if (Od(34))
        op.WydajnoscAuto = we_.Bool();
    if (Od(51))
        op.Priorytet = we_.Int();
    const int32_t wariantow = we_.Liczba();
    we_.Wymagaj(wariantow, 1, 4);
    // Existing variants are cleared only when the file brings its own; with a count of 0 the
    // operation keeps what it was created with. The requirements below follow the same rule.
    if (wariantow > 0)
        op.UsunWszystkieWarianty();
    for (int32_t i = 0; i < wariantow; ++i) {
        const QString id = we_.Tekst();
        // The index of workstations read from this file is tried first, then the production
        // system's own search, which reports an id it can't find.
        TStanowisko* ws = stanowiska_.value(id);
        if (!ws)
            ws = SystemProdukcyjny()->StanowiskoById(id, true);
        // A variant needs its workstation: one the file names but does not
        // hold was reported above, and its values are passed over.
        TWariantOperacji pominiety(nullptr);
        // The values go into the operation's variant or into the throwaway one, so the four or
        // five integers are consumed either way. Skipping the reads would give the next variant
        // this one's numbers.
        TWariantOperacji* w = ws ? op.DodajUsunWariantDlaStanowiska(nullptr, ws, true) : &pominiety;
        w->t = we_.Int();
        w->tpz = we_.Int();
        w->Koszt = we_.Int();
        w->NastepnaPoProcentach = we_.Int();
        // Versions below 30 store no delay, which counts as 0.
        w->NastepnaOpoznienie = Od(30) ? we_.Int() : 0;
    }
    const int32_t wymagan = we_.Liczba();
    we_.Wymagaj(wymagan, 3, 1);
    if (wymagan > 0)
        op.ListaKompetencji.clear();
    for (int32_t i = 0; i < wymagan; ++i)
        WymaganieOperacji(p, op);
}

void TCzytnikMro::Powiazania(TProcesTech& p)
{
    const int32_t poprzednikow = we_.Liczba();
    we_.Wymagaj(poprzednikow, 1, 0);
    // Only the predecessors are cleared. Processes handled earlier may already have entered
    // themselves among the successors of `p`, and clearing that list here would lose those links.
    p.ListaPoprzednikowProcesu.clear();
    for (int32_t i = 0; i < poprzednikow; ++i) {
        // A predecessor the file names but does not hold is reported and
        // left out, so no link points nowhere.
        if (TProcesTech* poprzednik = ProcesWgId(we_.Tekst())) {
            p.ListaPoprzednikowProcesu.push_back(poprzednik);
            // Each link is kept on both sides, so both lists must change together.
            poprzednik->ListaNastepnikowProcesu.push_back(&p);
        }
    }
    if (!Od(46))
        return;
    const int32_t skladnikow = we_.Liczba();
    we_.Wymagaj(skladnikow, 6, 1);
    for (int32_t i = 0; i < skladnikow; ++i) {
        TSkladnikProcesuNieplanowany* s = p.KopiujSkladnikNieplanowany(nullptr);
        s->Ilosc = we_.Int();
        // The order of the pointers is the order of the six texts in the file; rearranging them
        // would put texts in the wrong fields.
        for (QString* tekst : {&s->Projekt, &s->NumerS, &s->NazwaCzesciGlownej, &s->Opis, &s->DoWyciecia, &s->Uwagi})
            *tekst = we_.Tekst();
    }
}

// Works in two passes because the file does. The first stores each process's identity and number
// of operations, the second the contents of the operations and the links. A process may name a
// predecessor that comes later in the file, so all of them must be in the index before any link is
// resolved.
void TCzytnikMro::Procesy()
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    const QString tytul = QStringLiteral("Pobieranie danych: procesy ");
    we_.Wymagaj(liczbaProcesow_, 3, 1);
    // Remembers the processes read here in file order, so the second pass visits just these and in
    // the order their details are stored.
    std::vector<TProcesTech*> procesy;
    for (int32_t i = 0; i < liczbaProcesow_; ++i) {
        Status(tytul + Pozycja(i, liczbaProcesow_));
        TProcesTech* p = pp.DodajProcesT(nullptr, true, false, true, -1);
        p->Nazwa = we_.Tekst();
        p->Id = we_.Tekst();
        if (Od(36)) {
            p->NrInstancji = we_.Int();
            // Keeps the highest instance number seen: with 4, 9 and 7 in the file and a start of 0
            // it ends at 9.
            pp.IndexOstatniegoProcesu = std::max(pp.IndexOstatniegoProcesu, p->NrInstancji);
        }
        if (Od(18)) {
            p->Symbol = we_.Tekst();
            we_.Tekst();
        }
        p->KolorNaGancie = StringToColorDef(we_.Tekst(), clBlack);
        const int32_t operacji = we_.Liczba();
        // Each operation takes at least six lines in the second pass.
        we_.Wymagaj(operacji, 6, 1);
        // Makes empty operations, one per call, for the second pass to fill.
        for (int32_t j = 0; j < operacji; ++j)
            p->DodajUsunOperacje(1);
        procesy.push_back(p);
        if (!procesy_.contains(p->Id))
            procesy_.insert(p->Id, p);
    }
    for (TProcesTech* p : procesy) {
        for (const auto& op : p->ListaOperacjiTechnol)
            Operacja(*p, *op);
        Powiazania(*p);
    }
}

void TCzytnikMro::ProcesZlecenia(TZlecenieProd& z, bool pierwszy)
{
    const QString idProcesu = we_.Tekst();
    TProcesTech* pt = procesy_.value(idProcesu);
    if (!pt)
        pt = z.ProcesTByID(idProcesu);
    // An order can't get its process instance without the process, so reading stops here. The
    // exception ends in PobierzDane2, which shows the text and returns false.
    if (!pt)
        throw EInOutError(QStringLiteral("No process ") + idProcesu + QStringLiteral(" for order ") + z.Id);
    TProcesZlec* pz = z.UtworzProcesZ(pt);
    pz->Id = we_.Tekst();
    pz->Nazwa = we_.Tekst();
    we_.PominTekst(4);
    // The number is read ahead of the date's text form, which is stored from version 11 on; older
    // files have the number alone.
    const int32_t poczatek = we_.Int();
    if (Od(11))
        Data(*pz, &TProcesZlec::SetReleaseDate, &TProcesZlec::SetReleaseDateDT, poczatek);
    else
        pz->SetReleaseDate(poczatek);
    if (Od(44))
        Data(*pz, &TProcesZlec::SetDueDate, &TProcesZlec::SetDueDateDT, we_.Int());
    // The first process stored for an order becomes its main one; the caller passes true for index
    // 0 only.
    if (pierwszy)
        z.wProcesuZ = pz;
    if (Od(31)) {
        const int32_t zapisanych = we_.Liczba();
        const auto utworzonych = static_cast<int32_t>(pz->ListaOperacjiZ.size());
        // A differing count is always reported, but only an excess is fatal, as there would be no
        // operation to take the values. With 2 stored and 3 created the third keeps its own
        // values; with 3 stored and 2 created reading stops.
        if (zapisanych != utworzonych)
            ShowMessage(QStringLiteral("błąd w zapisanej strukturze, poz. zl/opZ"));
        if (zapisanych > utworzonych)
            throw EInOutError(QStringLiteral("More operation instances stored than the process has"));
        for (int32_t i = 0; i < zapisanych; ++i) {
            TOperacjaZlec& oz = *pz->ListaOperacjiZ[static_cast<std::size_t>(i)];
            oz.SetDataStartMin(we_.Int());
            oz.DataStartMax = we_.Int();
            if (Od(47)) {
                oz.PunktKontrolny = we_.Int();
                oz.Krytyczna = we_.Bool();
            }
        }
    }
    // Five integers close each process record. They are not used, but the next record starts after
    // them.
    we_.PominInt(5);
}

void TCzytnikMro::Zlecenie(TZlecenieProd& z)
{
    if (Od(14)) {
        const QString idProcesu = we_.Tekst();
        if (!idProcesu.isEmpty() && !procesy_.contains(idProcesu))
            z.ProcesTByID(idProcesu);
    }
    z.Nazwa = we_.Tekst();
    z.Id = we_.Tekst();
    if (Od(43))
        z.NrInstancji = we_.Int();
    z.Priorytet = we_.Int();
    z.LiczbaSztuk_wZleceniu = we_.Int();
    if (Od(15))
        z.LiczbaSztuk_wPartii = we_.Int();
    const int32_t poczatek = we_.Int();
    const int32_t termin = we_.Int();
    // Both numbers have been read by now, and the texts are taken here in the same order, start
    // before due date.
    if (Od(11)) {
        Data(z, &TZlecenieProd::SetReleaseDate, &TZlecenieProd::SetReleaseDateDT, poczatek);
        Data(z, &TZlecenieProd::SetDueDate, &TZlecenieProd::SetDueDateDT, termin);
    } else {
        z.SetReleaseDate(poczatek);
        z.SetDueDate(termin);
    }
    z.Kara = we_.Int();
    // A text that is stepped over; the colour is on the line after it.
    we_.Tekst();
    z.KolorNaGancie = StringToColorDef(we_.Tekst(), clBlack);
    if (Od(9))
        z.StrategiaHarm = we_.Tekst();
    if (Od(15))
        z.RodzajPrzeplywu = static_cast<uint16_t>(we_.Int());
    if (Od(16))
        z.Status = we_.Znak();
    if (Od(42))
        z.IdGrupyKryteriowOceny = we_.Int();
    // Versions below 10 store no processes for an order, so it keeps those it was created with.
    if (!Od(10))
        return;
    // The processes the order already has would otherwise stand beside those from the file.
    z.WyczyscListeProcesowZ();
    const int32_t procesow = we_.Liczba();
    we_.Wymagaj(procesow, 7, 2);
    for (int32_t i = 0; i < procesow; ++i)
        ProcesZlecenia(z, i == 0);
}

void TCzytnikMro::Zlecenia()
{
    TProgramProdukcji& pp = *ProgramProdukcji();
    const QString tytul = QStringLiteral("Pobieranie danych: zlecenia ");
    // Four texts and five integers is what an order takes in the oldest versions; the later
    // additions are left out so that old files pass.
    we_.Wymagaj(liczbaZlecen_, 4, 5);
    for (int32_t i = 0; i < liczbaZlecen_; ++i) {
        Status(tytul + Pozycja(i, liczbaZlecen_));
        ProcessMessages();
        Zlecenie(*pp.DodajZlecenieP(nullptr, nullptr, true));
    }
    // Runs after all orders are read. For each order the links between its processes are set up
    // first, then the critical path and slacks are computed.
    for (const auto& z : pp.ListaZlecenP) {
        TZlecenieProd::UstalaniePowiazanProcesowZSkladowych(z->ListaProcesowZ);
        z->ObliczSciezkeKrytyczna_i_Luzy();
    }
}

void TCzytnikMro::Eksperci()
{
    if (!Od(13))
        return;
    TBaza_Kryteriow& bk = *BazaKryteriow();
    const int32_t ekspertow = we_.Liczba();
    const int32_t kryteriow = we_.Liczba();
    // Each expert takes a name, a weight and two texts per criterion. The sum is done in 64 bits:
    // a damaged count of 2000000000 gives 4000000002, which would overflow 32 bits.
    we_.Wymagaj(ekspertow, 2 + 2 * int64_t{kryteriow}, 0);
    // Only adds what is lacking: with 1 expert present and 3 stored, two are added. Experts beyond
    // the stored number are left as they are.
    while (static_cast<int32_t>(bk.ListaEkspertow.size()) < ekspertow)
        bk.DodajEksperta();
    for (int32_t i = 0; i < ekspertow; ++i) {
        TEkspert& e = *bk.ListaEkspertow[static_cast<std::size_t>(i)];
        e.Nazwa = we_.Tekst();
        e.Waga = static_cast<float>(we_.Real());
        // The criteria are filled in place by index and none are created, so a larger stored
        // number has to be refused before the loop.
        if (static_cast<std::size_t>(kryteriow) > e.ListaWszystkichKryteriow.size())
            throw EInOutError(QStringLiteral("More criteria stored than an expert has"));
        for (int32_t j = 0; j < kryteriow; ++j) {
            TKryterium_Oceny& k = *e.ListaWszystkichKryteriow[static_cast<std::size_t>(j)];
            k.Nazwa = we_.Tekst();
            k.Waga = we_.Real();
        }
    }
}

void TCzytnikMro::GrupyKryteriow()
{
    if (!Od(41))
        return;
    TBaza_Kryteriow& bk = *BazaKryteriow();
    auto& grupy = bk.ListaGrupKryteriowOceny;
    const int32_t liczba = we_.Liczba();
    // The stored count includes the first two groups, but their contents are not in the file. A
    // count of 5 therefore means three records, for indexes 2 to 4.
    we_.Wymagaj(int64_t{liczba} - 2, 20, 2);
    for (int32_t i = static_cast<int32_t>(grupy.size()); i < liczba; ++i)
        bk.DodajGrupeKryteriowOceny(QStringLiteral("zzz"), 0, TGrupaKryteriowOceny::TPrzelaczniki{});
    // Goes from the end so that a removal does not shift the groups still to be visited. At most
    // one of these two loops does anything.
    for (int32_t i = static_cast<int32_t>(grupy.size()) - 1; i >= liczba; --i)
        bk.UsunGrupeKryteriowOceny(i);
    for (std::size_t i = 2; i < grupy.size(); ++i) {
        TGrupaKryteriowOceny& g = *grupy[i];
        g.Id = we_.Tekst();
        g.Nazwa = we_.Tekst();
        g.Symbol = we_.Tekst();
        g.Komentarz = we_.Tekst();
        g.NrInstancji = we_.Int();
        g.Idi = we_.Int();
        // The switches are gathered first and handed to the group as a whole set.
        TGrupaKryteriowOceny::TPrzelaczniki przelaczniki{};
        for (bool& b : przelaczniki)
            b = we_.Bool();
        g.UstawPrzelaczniki(przelaczniki);
    }
}

void TCzytnikMro::Ustawienia()
{
    // Only 1 counts as true; 0 and every other number give false.
    const auto flaga = [this] { return we_.Int() == 1; };
    Ustawienia_INI& ini = O_S->UstawieniaINI;
    Ustawienia_PlikZDanymi& w = O_S->UstawieniaPlikZDanymi;
    we_.Int();
    O_S->SetAlternativeMachines(flaga());
    O_S->SetZazebianieOperacji(flaga());
    O_S->SetFlowShop(flaga());
    O_S->UstawieniaINI_YV.InterfejsYV = flaga();
    // These five integers, like the first one of the block, are consumed without being kept.
    we_.PominInt(5);
    if (Od(19)) {
        // The list follows the file's order of 24 flags. A field added or moved here would shift
        // all the flags after it.
        for (bool* b : {&w.wybCmax, &w.wybCsr, &w.wybFmax, &w.wybFsr, &w.wybFsum, &w.wybLmax, &w.wybLsr,
                        &w.wybTmax, &w.wybTsr, &w.wybTsum, &w.wybEmax, &w.wybEsr, &w.wybU, &w.wybTSTD, &w.wybMovOp,
                        &w.wybCrOp, &w.wybmIddle, &w.wybKsum, &w.wybKLat, &w.wybKTar, &w.wybKEar, &w.wybYVLPC,
                        &w.wybYVSumPC, &w.wybYVSrPC})
            *b = flaga();
    }
    // Settings that an older file does not store are not reset; they stay as they were before this
    // method ran.
    if (!Od(22))
        return;
    ini.Algorithm_List = flaga();
    // Stored between two older flags, so it has to be read here and not after the list below.
    if (Od(35))
        ini.Algorithm_List_OP = flaga();
    for (bool* b : {&ini.Algorithm_revList, &ini.Algorithm_minPR, &ini.Algorithm_maxPR, &ini.Algorithm_EDD,
                    &ini.Algorithm_LDD, &ini.Algorithm_LPT, &ini.Algorithm_SPT, &ini.Algorithm_Gupta,
                    &ini.Algorithm_Palmer})
        *b = flaga();
    O_S->UstawieniaINI_YV.Algorithm_YV = flaga();
    ini.Algorithm_Random = flaga();
    ini.RandomUsunIdentyczneRozwiazania = flaga();
    ini.Random_Operacje = flaga();
    ini.RandomLiczbaIteracji = we_.Int();
    ini.UseHRPlanning = flaga();
    ini.UseCalendars = flaga();
    ini.UseSetupTimes = flaga();
    if (Od(37))
        ini.MetodaSortowaniaProcesowPoprzednikow = we_.Tekst();
}
