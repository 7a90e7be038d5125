/*
 * Checks the functions that search a schedule, or one order in it, for a resource, an order, a
 * process, a field or a Gantt slot. The tests take the hand-placed orders A and B of the fixture
 * and compare addresses, so an equal copy would not pass for the object itself. Misses count as
 * much as hits: some look-ups answer nil silently, others also show a message, and the scripted
 * dialogs keep the texts shown. These texts add up until cleared, so a test either expects none at
 * all or counts those its misses cause.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/tgrupakompetencji.h"
#include "model/toperacjazlec.h"
#include "model/tpracownik.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/ttermin.h"
#include "model/tzlecenieprod.h"
#include "platform/resourcestrings.h"
#include "schedule/wyszukiwanie.h"
#include "support/harmonogramrecznyfixture.h"
#include "support/testenvironment.h"

namespace {

using zorv::test::ScriptedDialogs;

// What an event record offers the interrupted-field look-up.
struct Zdarzenie {
    // Decides which of the ids below is used: an operation event is looked up by order and
    // process, a machine breakdown by workstation. Another kind finds nothing, even when all the
    // ids fit.
    QString TypZaklocenia;
    // A field is hit from its start up to, but not including, its end.
    int32_t CzasWystapienia = 0;
    QString IdHStanowiska;
    QString IdHZlecenia;
    QString IdHProcesu;
};

// Ids and codes are read from the model objects at each call, so the expectations hold whatever
// ids the model gives out.
class WyszukiwanieWHarmonogramie : public zorv::test::HarmonogramRecznyTest {
protected:
    QString IdA() const { return zA_->Id; }
    QString IdProcesuA() const { return ProcesA().wProcesuZ->wProcesuT->Id; }
    QString IdWs(std::size_t i) const { return ws_[i]->Id; }
    // The index is the field's place in A's process, not a workstation number: 0 and 2 both run on
    // the first workstation.
    QString Kod(std::size_t i) const { return PoleA(i).wOperacjiZ->wOperacjiTech->Kod; }

    // Makes the worker in the model first, since the scheduled worker is built around it. The
    // schedule owns the result; the returned pointer stays good when the list grows, because only
    // the owning pointers move.
    THPracownik* DodajHPracownika()
    {
        TPracownik* wp = System().DodajPracownika(nullptr, nullptr, true);
        wh_.ListaHPracownikow.push_back(std::make_unique<THPracownik>(wp));
        return wh_.ListaHPracownikow.back().get();
    }
};

TEST_F(WyszukiwanieWHarmonogramie, ResourceAndOrderLookUpsAnswerTheFirstMatchOrNilSilently)
{
    // The array counts from zero and the fixture's names from one, so index 1 is whs2_.
    EXPECT_EQ(HStanowiskoByIDStanowiska(wh_, IdWs(1)), whs2_);
    EXPECT_EQ(HStanowiskoByIDStanowiska(wh_, QStringLiteral("M99")), nullptr);
    THPracownik* whp = DodajHPracownika();
    EXPECT_EQ(HPracownikByIDPracownika(wh_, whp->wPracownika->Id), whp);
    EXPECT_EQ(HPracownikByIDPracownika(wh_, IdWs(0)), nullptr) << "workers are not looked up among workstations";

    TGrupaKompetencji* grupa = zorv::test::DodajGrupe(System(), 1);
    // A group known to the model is not found until its scheduled counterpart is in the schedule's
    // list.
    EXPECT_EQ(HGrupaKompetencji(wh_, grupa), nullptr);
    wh_.ListaHGrupKompetencji.push_back(std::make_unique<THGrupaKompetencji>(grupa));
    EXPECT_EQ(HGrupaKompetencji(wh_, grupa), wh_.ListaHGrupKompetencji.back().get());
    EXPECT_EQ(HGrupaKompetencji(wh_, nullptr), nullptr);

    // A second batch of A: the first batch stays the answer.
    zorv::test::DodajHZlecenie(wh_, zA_, 1);
    EXPECT_EQ(HZlecenieByIdZlecenia(wh_, IdA()), hzA_);
    EXPECT_EQ(HZlecenieByIdZlecenia(wh_, zB_->Id), hzB_);
    EXPECT_EQ(HZlecenieByIdZlecenia(wh_, QStringLiteral("Z99")), nullptr);
    EXPECT_TRUE(ZleceniePCzyJestNaLiscieHZlecen(wh_, zB_));
    EXPECT_FALSE(ZleceniePCzyJestNaLiscieHZlecen(wh_, nullptr));

    // With nothing listed at all, the same ids that matched above must give nil or false.
    const THarm_RS pusty;
    EXPECT_EQ(HStanowiskoByIDStanowiska(pusty, IdWs(0)), nullptr);
    EXPECT_EQ(HZlecenieByIdZlecenia(pusty, IdA()), nullptr);
    EXPECT_FALSE(ZleceniePCzyJestNaLiscieHZlecen(pusty, zA_));
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

TEST_F(WyszukiwanieWHarmonogramie, AProcessOfAnOrderIsFoundByIdsOrReported)
{
    // The order id selects the order and the process id is then matched within it, so both have to
    // fit.
    EXPECT_EQ(HProcesByIdProcesuIZlecenia(wh_, IdA(), IdProcesuA()), &ProcesA());
    EXPECT_EQ(HProcesByIdProcesuIZlecenia(wh_, zB_->Id, diament_.srodek[1]->Id), &ProcesB(diament_.srodek[1]));
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());

    EXPECT_EQ(HProcesByIdProcesuIZlecenia(wh_, QStringLiteral("Z99"), IdProcesuA()), nullptr);
    EXPECT_EQ(HProcesByIdProcesuIZlecenia(wh_, IdA(), diament_.gora->Id), nullptr) << "a process of another order";
    // An unknown order and a process foreign to the order are reported alike, hence the same text
    // twice, once for each call above.
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList(2, QStringLiteral("THarm_RS.HProcesByIdProcesuIZlecenia = nil")));
}

TEST_F(WyszukiwanieWHarmonogramie, TheFieldRunningAtAMomentIncludesBothEnds)
{
    // Workstation and operation are indices that IdWs and Kod turn into texts.
    struct Przypadek {
        const char* opis;
        std::size_t stanowisko;
        std::size_t operacja;
        int32_t czas;
        int oczekiwane; // field of A, -1 none
    };
    // Op2 of A runs 10-25 on the second workstation, so 10 and 25 both hit and 9 misses. The last
    // two rows keep a moment inside that span and change one index each, so nothing but that index
    // can cause the miss.
    const Przypadek przypadki[] = {
        {"start", 1, 1, 10, 1},
        {"end", 1, 1, 25, 1},
        {"inside", 0, 2, 27, 2},
        {"before the start", 1, 1, 9, -1},
        {"another workstation", 0, 1, 15, -1},
        {"another operation", 1, 0, 15, -1},
    };
    for (const Przypadek& p : przypadki) {
        THPole* pole = HPole(wh_, IdWs(p.stanowisko), IdA(), IdProcesuA(), Kod(p.operacja), p.czas);
        // The cast is reached for indices from 0 up; -1 would become a huge index.
        EXPECT_EQ(pole, p.oczekiwane < 0 ? nullptr : &PoleA(static_cast<std::size_t>(p.oczekiwane))) << p.opis;
    }
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

TEST_F(WyszukiwanieWHarmonogramie, TheFieldLookUpStopsAtAHeldFieldAndSearchesNothingForAnEmptyText)
{
    // The workstation, order, process, operation and moment below gave field 2 in the test before.
    // With field 0 held, the walk along the workstation meets it first and answers it, although
    // neither the operation nor the moment was asked for.
    PoleA(0).Wstrzymane = true;
    EXPECT_EQ(HPole(wh_, IdWs(0), IdA(), IdProcesuA(), Kod(2), 27), &PoleA(0));

    const QString e;
    // Each call leaves out one of the four texts and keeps the others fitting A's first field.
    EXPECT_EQ(HPole(wh_, e, IdA(), IdProcesuA(), Kod(0), 5), nullptr);
    EXPECT_EQ(HPole(wh_, IdWs(0), e, IdProcesuA(), Kod(0), 5), nullptr);
    EXPECT_EQ(HPole(wh_, IdWs(0), IdA(), e, Kod(0), 5), nullptr);
    EXPECT_EQ(HPole(wh_, IdWs(0), IdA(), IdProcesuA(), e, 5), nullptr);
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty()) << "no process look-up, so no message";
}

TEST_F(WyszukiwanieWHarmonogramie, TheInterruptedFieldExcludesItsEndAndSkipsBreaks)
{
    // The kinds of event are resource texts, so they are fetched by key here and not written out.
    const QString operacja = ResStr("Operation dist.");
    const QString awaria = ResStr("Machine Breakdown");
    // A break field first on the first workstation, over A's first field.
    auto przerwa = std::make_shared<TPrzerwa>();
    // The length has to be there before the start is set, as the field's end follows from both: 0
    // + 10 = 10.
    przerwa->t = 10;
    THPole* polePrzerwy = whs1_->DodajPolePrzerwy(THPole::CreateP(przerwa));
    // The new break field is appended, and the rotation brings it to the front: [a, b, break]
    // becomes [break, a, b]. The search then meets it before A's first field, and a look-up that
    // did not skip breaks would answer it.
    whs1_->ListaHPol.Przestaw([](auto& pola) { std::rotate(pola.begin(), pola.end() - 1, pola.end()); });
    polePrzerwy->SettRozp(0);
    zorv::test::DodajUzupelnienie(*whs1_, *polePrzerwy, {{0, 10}});

    // Op2 runs 10-25, so 10 is its first moment and 24 its last. Moment 3 lies in both the break
    // and A's first field, and the field has to win. Each record fills in just the ids its kind
    // needs.
    const Zdarzenie przypadki[] = {
        {operacja, 10, QString(), IdA(), IdProcesuA()},
        {operacja, 24, QString(), IdA(), IdProcesuA()},
        {awaria, 3, IdWs(0), QString(), QString()},
        {awaria, 26, IdWs(0), QString(), QString()},
    };
    const THPole* oczekiwane[] = {&PoleA(1), &PoleA(1), &PoleA(0), &PoleA(2)};
    for (std::size_t i = 0; i < std::size(przypadki); ++i)
        EXPECT_EQ(PrzerwaneHPole(wh_, &przypadki[i]), oczekiwane[i]) << i;

    // At 30 A's last field is over. The third row has an unknown workstation; the last has ids
    // that all fit and a moment that hit above, so its kind alone makes it miss.
    const Zdarzenie nic[] = {
        {operacja, 30, QString(), IdA(), IdProcesuA()},
        {awaria, 30, IdWs(0), QString(), QString()},
        {awaria, 3, QStringLiteral("M99"), QString(), QString()},
        {QStringLiteral("inne"), 3, IdWs(0), IdA(), IdProcesuA()},
    };
    for (const Zdarzenie& z : nic)
        EXPECT_EQ(PrzerwaneHPole(wh_, &z), nullptr) << z.TypZaklocenia.toStdString() << " " << z.CzasWystapienia;
    // The function takes its record type from the argument, and a bare nullptr would not supply
    // one.
    EXPECT_EQ(PrzerwaneHPole(wh_, static_cast<const Zdarzenie*>(nullptr)), nullptr);
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

TEST_F(WyszukiwanieWHarmonogramie, AGanttBarIsFoundByItsNumberAndTheSlotKindOfItsSeries)
{
    // A's second field on the second workstation: set-up slot 4 (kind 2)
    // then processing slot 4 (kind 1); its first field: processing slot 7.
    TUzupelnienieHPola* wuz = PoleA(1).ListaUzupelnien.front();
    // The list hands out slots as const, so a change goes through ZmienTermin with the slot's
    // index.
    wuz->ZmienTermin(0, [](TTermin& ustawianie) {
        ustawianie.IdNaGancie = 4;
        ustawianie.Typ = 2;
    });
    wuz->DodajTermin(12, 25);
    // Read once both are there: the second slot may move the first.
    const TTermin* ustawianie = wuz->ListaZajmowanychTerminow.front();
    // Gets the same number as the set-up slot on purpose: the number alone is then ambiguous and
    // the kind has to decide.
    wuz->ZmienTermin(1, [](TTermin& praca) {
        praca.IdNaGancie = 4;
        praca.Typ = 1;
    });
    const TTermin* praca = wuz->ListaZajmowanychTerminow[1];
    PoleA(0).ListaUzupelnien.front()->ZmienTermin(0, [](TTermin& pierwszy) {
        pierwszy.IdNaGancie = 7;
        pierwszy.Typ = 1;
    });
    const TTermin* pierwszy = PoleA(0).ListaUzupelnien.front()->ListaZajmowanychTerminow.front();
    // A worker holding a slot 9 of no kind for B's top field.
    THPracownik* whp = DodajHPracownika();
    THPole& gora = *ProcesB(diament_.gora).ListaHPol.front();
    whp->ListaHPol.push_back(&gora);
    TUzupelnienieHPola* wuzP = zorv::test::DodajUzupelnienie(*whp, gora, {{0, 5}});
    wuzP->ZmienTermin(0, [&](TTermin& t) { t.IdNaGancie = 9; });

    // Its value is never used; its address stands for the series and must come back in the mark.
    int seria = 0;
    struct Przypadek {
        int32_t id;
        const char* nazwa;
        const TTermin* termin;
    };
    // For number 4, Series2 takes the slot of kind 1 and Series4 the one of kind 2. Series5 takes
    // either kind: it answers the set-up slot for 4, as that comes first in the list, and a
    // processing slot for 7.
    const Przypadek przypadki[] = {
        {4, "Series2", praca}, {4, "Series4", ustawianie}, {4, "Series5", ustawianie}, {7, "Series5", pierwszy},
    };
    for (const Przypadek& p : przypadki) {
        const auto znak = UzupelnienieByIdNaGancie(wh_, p.id, &seria, QString::fromLatin1(p.nazwa));
        EXPECT_EQ(znak->wt, p.termin) << p.nazwa << " " << p.id;
        EXPECT_EQ(znak->whs, p.termin == pierwszy ? whs1_ : whs2_);
        EXPECT_EQ(znak->whpo, p.termin == pierwszy ? &PoleA(0) : &PoleA(1));
        EXPECT_EQ(znak->wuz, p.termin == pierwszy ? PoleA(0).ListaUzupelnien.front() : wuz);
        EXPECT_EQ(znak->whp, nullptr);
        EXPECT_EQ(znak->ValueIndex, p.id);
        EXPECT_EQ(znak->SeriaDanychNaGancie, &seria);
    }
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());

    // Workers are searched with any kind, whatever the series.
    for (const char* nazwa : {"Series2", "Series1"}) {
        // Number 9 exists on the worker alone, so the mark names him and leaves the workstation
        // nil.
        const auto znak = UzupelnienieByIdNaGancie(wh_, 9, &seria, QString::fromLatin1(nazwa));
        EXPECT_EQ(znak->whp, whp) << nazwa;
        EXPECT_EQ(znak->whs, nullptr);
        EXPECT_EQ(znak->whpo, &gora);
        EXPECT_EQ(znak->wuz, wuzP);
    }
    // Another series name finds nothing on workstations.
    const auto brak = UzupelnienieByIdNaGancie(wh_, 7, &seria, QStringLiteral("Series3"));
    // Number 7 was found above through Series5, so the name causes this miss. The mark returned is
    // not nil: its pointers are, but it keeps the number asked for.
    EXPECT_EQ(brak->whpo, nullptr);
    EXPECT_EQ(brak->wt, nullptr);
    EXPECT_EQ(brak->whs, nullptr);
    EXPECT_EQ(brak->ValueIndex, 7);
    EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{QStringLiteral("element nieobsługiwany, id:7")});
}

TEST_F(WyszukiwanieWHarmonogramie, OrderLookUpsFindTheFirstMatchOverProcessesAndFields)
{
    THProces& srodek1 = ProcesB(diament_.srodek[1]);
    EXPECT_EQ(HProcesByIdProcesuT(*hzB_, diament_.srodek[1]->Id), &srodek1);
    EXPECT_EQ(HProcesByWProcesuT(*hzB_, diament_.srodek[1]), &srodek1);
    EXPECT_EQ(HProcesByWProcesuZ(*hzB_, srodek1.wProcesuZ), &srodek1);

    // Every process of B has an operation "Op1"; the first process answers.
    EXPECT_EQ(HPoleById(*hzB_, QStringLiteral("Op1")), hzB_->ListaHProcesow.front()->ListaHPol.front().get());
    EXPECT_EQ(HPoleById(*hzA_, Kod(2)), &PoleA(2));
    EXPECT_EQ(HPoleByHStanowisko(*hzA_, whs2_), &PoleA(1));
    // A has two fields on the first workstation, Op1 and Op3; the earlier one answers.
    EXPECT_EQ(HPoleByHStanowisko(*hzA_, whs1_), &PoleA(0));
    // Op3 is marked before Op2, yet once both are marked Op2 answers: the order of the fields
    // counts, not the order of marking.
    PoleA(2).wOperacjiZ->Krytyczna = true;
    EXPECT_EQ(HPole_Krytyczna(*hzA_), &PoleA(2));
    PoleA(1).wOperacjiZ->Krytyczna = true;
    EXPECT_EQ(HPole_Krytyczna(*hzA_), &PoleA(1));
    EXPECT_TRUE(ScriptedDialogs().Texts().isEmpty());
}

TEST_F(WyszukiwanieWHarmonogramie, OrderLookUpsReportWhatTheyMiss)
{
    // Sets the text that messages add to describe an order. Of the messages below, the one for a
    // missing wProcesuZ shows it, as the id in angle brackets.
    OpisHZleceniaWKomunikatach() = [](const THZlecenie& z) { return QStringLiteral(" <") + z.wZleceniaP->Id + ">"; };
    const QString idA = IdA();
    const QString nazwaGory = diament_.gora->Nazwa;
    const TProcesZlec* pzGory = ProcesB(diament_.gora).wProcesuZ;

    struct Przypadek {
        // Process and field look-ups return different pointer types; const void* lets them share
        // one table.
        std::function<const void*()> wywolanie;
        QString komunikat;
    };
    // The processes and the workstation sought each belong to the other order, and no operation is
    // marked critical, so each call misses.
    const Przypadek przypadki[] = {
        {[&] { return HProcesByIdProcesuT(*hzA_, diament_.gora->Id); },
         "THZlecenie.HProcesByIdProcesuT; podany IdProcesuT does not exist in THZlecenie"},
        {[&] { return HProcesByWProcesuT(*hzA_, diament_.gora); },
         "THZlecenie.HProcesByWProcesuT; podany wProcesuT does not exist in THZlecenie.ListaHProcesow"},
        {[&] { return HProcesByWProcesuZ(*hzA_, pzGory); },
         "THZlecenie.HProcesByWProcesuZ; podany wProcesuZ does not exist in THZlecenie.ListaHProcesow <" + idA +
             ">; poszukiwany proces: " + nazwaGory},
        {[&] { return HPoleById(*hzA_, QStringLiteral("Op9")); },
         "THZlecenie.HPoleById; nie znaleziono operacji o id = Op9"},
        {[&] { return HPoleByHStanowisko(*hzB_, whs1_); },
         "THZlecenie.HPoleByHStanowisko: nie znaleziono stanowiska = " + ws_[0]->Id},
        {[&] { return HPole_Krytyczna(*hzA_); },
         "THZlecenie.HPole_Krytyczna: nie znaleziono hpola od operacji krytycznej "},
    };
    for (const Przypadek& p : przypadki) {
        // Cleared before each call, so the comparison proves exactly one message, neither none nor
        // two.
        ScriptedDialogs().Clear();
        EXPECT_EQ(p.wywolanie(), nullptr) << p.komunikat.toStdString();
        EXPECT_EQ(ScriptedDialogs().Texts(), QStringList{p.komunikat});
    }
    // The setting outlives the test and would alter the messages of later ones. A failed EXPECT
    // does not leave the function, so this line is still reached.
    OpisHZleceniaWKomunikatach() = nullptr;
}

} // namespace
