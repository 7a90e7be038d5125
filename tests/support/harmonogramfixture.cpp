/*
 * Offers two ways to schedules for tests: a model made through the programme's adders, and
 * schedules put together by hand without the history. For the second, DodajHZlecenie turns a
 * production order into scheduled processes and fields, and Umiesc places a field on a
 * workstation. HarmonogramJednejOperacji joins the two into a schedule with one placed field,
 * which JednaOperacjaTest keeps until Zaakceptuj hands it to the history.
 */
#include "support/harmonogramfixture.h"

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tprocestech.h"
#include "model/tstanowisko.h"
#include "model/tprocesszlec.h"
#include "model/tzlecenieprod.h"
#include "schedule/thistoriars.h"

namespace zorv::test {

void HarmonogramTest::SetUp()
{
    ModelTest::SetUp();
    // Reads czas_ at the time of the call, so a later UstawCzas takes effect without setting the
    // function again. It captures the fixture and may be called only while that lives.
    Program().Harmonogramy.CzasTablicyZdarzen = [this] { return czas_; };
}

void HarmonogramTest::UstawCzas(int32_t czas)
{
    czas_ = czas;
}

TZlecenieProd* HarmonogramTest::ZlecenieP(std::initializer_list<int32_t> czasy, TStanowisko* ws)
{
    TProcesTech* proces = DodajProces(Program(), czasy, ws);
    return Program().DodajZlecenieP(proces, nullptr, true);
}

TStanowisko* HarmonogramTest::DwaZlecenia()
{
    TStanowisko* ws = DodajStanowiska(System(), 1).front();
    ZlecenieP({2}, ws);
    ZlecenieP({3}, ws);
    return ws;
}

HarmonogramTest::TProgramPokazowy HarmonogramTest::ZbudujProgramPokazowy()
{
    TProgramPokazowy p;
    const auto stanowiska = DodajStanowiska(System(), 2);
    p.ws1 = stanowiska[0];
    p.ws2 = stanowiska[1];
    p.grupa = DodajGrupe(System(), 1);
    // The group's one worker is the last in the system's list, so this has to follow DodajGrupe
    // directly.
    p.pracownik = System().ListaPracownikow.back().get();
    p.ws1->Przerwy_Dodaj(System(), p.ws1, 100, 20, QStringLiteral("a"), QStringLiteral("clRed"));
    p.ws2->Przerwy_Dodaj(System(), p.ws2, 0, 10, QStringLiteral("b"), QStringLiteral("clRed"));
    p.ws2->Przerwy_Dodaj(System(), p.ws2, 200, 60, QStringLiteral("c"), QStringLiteral("clRed"));
    p.pracownik->Przerwy_Dodaj(System(), p.pracownik, 50, 5, QStringLiteral("d"), QStringLiteral("clRed"));

    TProcesTech* dwa = DodajProces(Program(), {3}, p.ws1);
    // The second operation gets a variant on ws2 with t 5, while the first runs on ws1 with 3. The
    // third, added next, is given no variant here.
    dwa->DodajOperacje(true)->DodajUsunWariant(p.ws2, true)->t = 5;
    dwa->DodajOperacje(true);
    TProcesTech* jeden = DodajProces(Program(), {2}, p.ws2);

    p.partiami = Program().DodajZlecenieP(dwa, nullptr, true);
    p.partiami->RodzajPrzeplywu = 2;
    // Neither order divides evenly into batches of 4: 10 pieces leave 2 over, and so do the 6 of
    // calosc.
    p.partiami->LiczbaSztuk_wZleceniu = 10;
    p.partiami->LiczbaSztuk_wPartii = 4;
    p.calosc = Program().DodajZlecenieP(jeden, nullptr, true);
    p.calosc->LiczbaSztuk_wZleceniu = 6;
    p.calosc->LiczbaSztuk_wPartii = 4;
    p.nieaktywne = Program().DodajZlecenieP(jeden, nullptr, true);
    p.nieaktywne->Status = QLatin1Char('n');
    return p;
}

// Makes one field for each operation that has a variant, always from its first one. The links back
// to the order, the process and the schedule are set by hand, since no other code here does it.
// The schedule owns the new order; the returned pointer only refers to it.
THZlecenie* DodajHZlecenie(THarm_RS& wh, TZlecenieProd* z, int32_t LiczbaSztuk)
{
    wh.ListaHZlecen.push_back(std::make_unique<THZlecenie>(z, LiczbaSztuk));
    THZlecenie* hz = wh.ListaHZlecen.back().get();
    hz->wZleceniaP = z;
    hz->wh = &wh;
    for (const auto& pz : z->ListaProcesowZ) {
        THProces* hp = hz->DodajHProces(pz.get(), nullptr);
        hp->wHZlecenia = hz;
        hp->wh = &wh;
        if (pz.get() == z->wProcesuZ)
            hz->wHProcesuGlownego = hp;
        for (const auto& oz : pz->ListaOperacjiZ) {
            // No variant, nothing to make a field from. Positions in ListaHPol can therefore
            // differ from those in ListaOperacjiZ.
            if (oz->ListaWariantowOZ.empty())
                continue;
            TWariantOperacjiZlec* wwz = oz->ListaWariantowOZ.front().get();
            hp->ListaHPol.push_back(std::make_unique<THPole>(wwz->wWariantuOperacji, wwz));
            hp->ListaHPol.back()->wHProcesu = hp;
            hp->ListaHPol.back()->wh = &wh;
        }
    }
    // Comes after the loop, when all processes of the order are in place to be linked.
    hz->RejestracjaPoprzednikowINastepnikowWHProcesach();
    return hz;
}

// The resource owns the complement and the field keeps a plain pointer to it, so removing it from
// the resource alone would leave that pointer dangling.
TUzupelnienieHPola* DodajUzupelnienie(THZasob& z, THPole& pole,
                                      std::initializer_list<std::pair<int32_t, int32_t>> terminy)
{
    z.ListaUzupelnienHPol.push_back(std::make_unique<TUzupelnienieHPola>(&pole, nullptr));
    TUzupelnienieHPola* wuz = z.ListaUzupelnienHPol.back().get();
    wuz->wHZasob = &z;
    for (const auto& [poczatek, koniec] : terminy)
        wuz->DodajTermin(poczatek, koniec);
    pole.ListaUzupelnien.push_back(wuz);
    return wuz;
}

// Sets both sides of the placing: the field knows its workstation, and the workstation lists the
// field and gets a complement for it. Times are taken as given, so the caller chooses ones that
// fit.
void Umiesc(THStanowisko& hs, THPole& pole, int32_t start, int32_t koniec)
{
    pole.SettRozp(start);
    pole.tZak = koniec;
    pole.Ustawione = true;
    pole.wHStanowiska = &hs;
    hs.ListaHPol.push_back(&pole);
    hs.DodajUzupelnienie(&pole, nullptr);
}

// The field goes on the first workstation given; the others stay empty. So stanowiska must not be
// empty, and the first process of z needs an operation with a variant.
TJednaOperacja HarmonogramJednejOperacji(const std::vector<TStanowisko*>& stanowiska, TZlecenieProd* z,
                                         int32_t LiczbaSztuk, int32_t start, int32_t koniec)
{
    TJednaOperacja h{std::make_unique<THarm_RS>()};
    for (TStanowisko* ws : stanowiska)
        h.wh->ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws));
    h.pole = DodajHZlecenie(*h.wh, z, LiczbaSztuk)->ListaHProcesow.front()->ListaHPol.front().get();
    Umiesc(*h.wh->ListaHStanowisk.front(), *h.pole, start, koniec);
    return h;
}

void JednaOperacjaTest::SetUp()
{
    HarmonogramTest::SetUp();
    ws_ = DodajStanowiska(System(), 1).front();
    // The times fit the work: 5 pieces of 3 take 15, from 10 to 25.
    auto h = HarmonogramJednejOperacji({ws_}, ZlecenieP({3}, ws_), 5, 10, 25);
    pole_ = h.pole;
    // Moving the unique_ptr leaves the schedule where it is, so pole_ stays valid.
    zaakceptowany_ = std::move(h.wh);
}

THarm_RS* JednaOperacjaTest::Zaakceptuj()
{
    // Fetched before the move, which empties zaakceptowany_. Call this once for each test: a
    // second call would add a null schedule to the history and return null.
    THarm_RS* wh = zaakceptowany_.get();
    HistoriaRS()->HistoriaZmianHarmonogramu.push_back(std::move(zaakceptowany_));
    return wh;
}

} // namespace zorv::test
