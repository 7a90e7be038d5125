/*
 * Checks the list of problems kept with a schedule and the text in which moments are written. A
 * new problem is either appended, dropped as a repeat, or merged with an entry for the same order
 * and operation when one is an indivisible operation and the other its effect. Later tests count,
 * clear and copy the list, compare the fast look-up with a reading of every entry, and let two
 * schedules share the storage of equal texts. The last fixture changes the time zero and time unit
 * of the central object and compares the date texts.
 */
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tstanowisko.h"
#include "model/tzlecenieprod.h"
#include "schedule/problemyharmonogramu.h"
#include "platform/formatdatetime.h"
#include "platform/regionalsettings.h"
#include "platform/sprawdzanie.h"
#include "support/harmonogramfixture.h"
#include "support/programfolder.h"

namespace {

using zorv::test::DodajHZlecenie;

// Two batches of one order (two operations each) and a second order, on
// one workstation.
class ListaProblemow : public zorv::test::HarmonogramTest {
protected:
    // Both batches come from the same order, so fields at the same index in them name the same
    // operation. The merging tests rely on this.
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        ws_ = System().DodajStanowisko(nullptr, nullptr);
        z_ = ZlecenieP({5, 7}, ws_);
        inne_ = ZlecenieP({3}, ws_);
        partia1_ = DodajHZlecenie(wh_, z_, 2);
        partia2_ = DodajHZlecenie(wh_, z_, 2);
        // Added last, because PoleInnego takes the last order of the schedule.
        DodajHZlecenie(wh_, inne_, 1);
    }

    THPole* Pole(THZlecenie* hz, std::size_t i) const { return hz->ListaHProcesow.front()->ListaHPol[i].get(); }
    THPole* PoleInnego() const { return wh_.ListaHZlecen.back()->ListaHProcesow.front()->ListaHPol.front().get(); }

    void Niepodz(THPole* pole)
    {
        DodajProblem(wh_, 1, QStringLiteral("NIEPODZ"), pole, nullptr, z_->Id, QStringLiteral("Tytul N"),
                     QStringLiteral("przyczyna N"), QStringLiteral("rada N"));
    }
    // The order Id is left empty, so the problem has to take it from the field's order.
    void Skutek(const char* kod, THPole* pole, int32_t waga = 1)
    {
        DodajProblem(wh_, waga, QString::fromLatin1(kod), pole, nullptr, QString(),
                     QStringLiteral("Tytul ") + QString::fromLatin1(kod), QStringLiteral("przyczyna E"),
                     QStringLiteral("rada E"));
    }
    // With neither field nor operation, only the code, the order and the title can tell two such
    // problems apart.
    void BezOperacji(const char* kod, const char* opis)
    {
        DodajProblem(wh_, 2, QString::fromLatin1(kod), nullptr, nullptr, z_->Id, QString::fromUtf8(opis),
                     QString(), QString());
    }

    TStanowisko* ws_ = nullptr;
    TZlecenieProd* z_ = nullptr;
    TZlecenieProd* inne_ = nullptr;
    THarm_RS wh_;
    THZlecenie* partia1_ = nullptr;
    THZlecenie* partia2_ = nullptr;
};

// Two codes on one field make two entries. The first is reported before the field is placed and
// the second after, to show both values of the moment.
TEST_F(ListaProblemow, ANewProblemNamesTheOrderOperationWorkstationAndPlacedStart)
{
    THPole* pole = Pole(partia1_, 1);
    Skutek("ERR3", pole, 1);
    pole->SettRozp(40);
    // The start alone is not enough for a moment: the field must also count as placed.
    pole->Ustawione = true;
    Skutek("ERR2", pole, 1);

    ASSERT_EQ(wh_.ListaProblemow.size(), 2u);
    const TProblemHarm& nieustawione = *wh_.ListaProblemow[0];
    EXPECT_EQ(nieustawione.IdZlecenia, z_->Id) << "from the field's order";
    EXPECT_EQ(nieustawione.wOperacjiZ, pole->wOperacjiZ);
    EXPECT_EQ(nieustawione.IdOperacji, pole->wOperacjiZ->wOperacjiTech->Id);
    EXPECT_EQ(nieustawione.KodOperacji, pole->wOperacjiZ->wOperacjiTech->Kod);
    EXPECT_EQ(nieustawione.NazwaOperacji, pole->wOperacjiZ->wOperacjiTech->Nazwa);
    EXPECT_EQ(nieustawione.IdStanowiska, ws_->Id);
    EXPECT_EQ(nieustawione.Czas, -1) << "an unplaced field has no moment";
    EXPECT_EQ(nieustawione.Opis, "Tytul ERR3");
    EXPECT_EQ(nieustawione.Przyczyna, "przyczyna E");
    EXPECT_EQ(nieustawione.Podpowiedz, "rada E");
    EXPECT_EQ(wh_.ListaProblemow[1]->Czas, 40);
}

// The first effect comes from the other batch and still joins, since the order and the operation
// match. The second finds its code already in the entry and changes nothing.
TEST_F(ListaProblemow, AnEffectOnAnIndivisibleOperationJoinsItsEntryOnceAcrossBatches)
{
    Niepodz(Pole(partia1_, 0));
    Skutek("ERR3", Pole(partia2_, 0), 1);
    Skutek("ERR3", Pole(partia1_, 0), 1);

    ASSERT_EQ(wh_.ListaProblemow.size(), 1u) << "batches of one order share the entry; a repeat is dropped";
    const TProblemHarm& p = *wh_.ListaProblemow.front();
    EXPECT_EQ(p.Kod, "NIEPODZ, ERR3");
    EXPECT_EQ(p.Opis, "Tytul N");
    // Only the effect's title is added to the cause; its own cause and hint are dropped.
    EXPECT_EQ(p.Przyczyna, "przyczyna N Skutek: Tytul ERR3.");
    EXPECT_EQ(p.Podpowiedz, "rada N");
    EXPECT_EQ(p.Waga, 1);
}

// The reverse order of arrival: the codes stay in the order they came, but title, cause and hint
// are those of the indivisible operation, and the effect's title moves into the cause.
TEST_F(ListaProblemow, AnIndivisibleOperationAfterItsEffectTakesOverTitleAndHint)
{
    THPole* pole = Pole(partia1_, 0);
    Skutek("ERR5", pole, 2);
    pole->SettRozp(25);
    pole->Ustawione = true;
    Niepodz(pole);

    ASSERT_EQ(wh_.ListaProblemow.size(), 1u);
    const TProblemHarm& p = *wh_.ListaProblemow.front();
    EXPECT_EQ(p.Kod, "ERR5, NIEPODZ");
    EXPECT_EQ(p.Opis, "Tytul N");
    EXPECT_EQ(p.Przyczyna, "przyczyna N Skutek: Tytul ERR5.");
    EXPECT_EQ(p.Podpowiedz, "rada N");
    // The smaller of 2 and 1 is kept, so merging can only lower the number.
    EXPECT_EQ(p.Waga, 1) << "the smaller weight";
    EXPECT_EQ(p.Czas, 25) << "the moment fills an entry that had none";
}

// Each of the three effects misses one condition for joining: the same operation, the same order,
// or a code that counts as an effect.
TEST_F(ListaProblemow, EffectsOfOtherOperationsOrOrdersStaySeparate)
{
    Niepodz(Pole(partia1_, 0));
    Skutek("ERR3", Pole(partia1_, 1), 1);
    Skutek("ERR3", PoleInnego(), 1);
    Skutek("ERR2", Pole(partia1_, 0), 1);

    ASSERT_EQ(wh_.ListaProblemow.size(), 4u);
    EXPECT_EQ(wh_.ListaProblemow[0]->Kod, "NIEPODZ") << "ERR2 is no effect of an indivisible operation";
}

// The same code and order with another title is a new problem here, unlike the case with an
// operation, where the title plays no part.
TEST_F(ListaProblemow, ProblemsWithoutOperationAreRepeatsOnlyWithTheSameTitle)
{
    BezOperacji("TERMIN", "po terminie");
    BezOperacji("TERMIN", "po terminie");
    BezOperacji("TERMIN", "inny tytuł");

    ASSERT_EQ(wh_.ListaProblemow.size(), 2u);
    EXPECT_EQ(wh_.ListaProblemow[1]->Opis, "inny tytuł");
    EXPECT_EQ(wh_.ListaProblemow[1]->wOperacjiZ, nullptr);
    EXPECT_EQ(wh_.ListaProblemow[1]->Czas, -1);
}

TEST_F(ListaProblemow, WithAnOperationACodeInsideAnEntrysCodeIsARepeat)
{
    THPole* pole = Pole(partia1_, 0);
    DodajProblem(wh_, 2, QStringLiteral("CZAS0_PR"), pole, nullptr, QString(), QStringLiteral("a"), {}, {});
    // CZAS0 is contained in CZAS0_PR, so it is dropped in spite of its different title.
    DodajProblem(wh_, 2, QStringLiteral("CZAS0"), pole, nullptr, QString(), QStringLiteral("b"), {}, {});
    // An empty text is contained in every text, so without a rule of its own this problem would be
    // lost as a repeat.
    DodajProblem(wh_, 2, QString(), pole, nullptr, QString(), QStringLiteral("c"), {}, {});

    ASSERT_EQ(wh_.ListaProblemow.size(), 2u) << "an empty code is never a repeat";
    EXPECT_EQ(wh_.ListaProblemow[1]->Opis, "c");
}

TEST_F(ListaProblemow, CountsByWeightClearsAndCopies)
{
    BezOperacji("A", "a");
    Skutek("ERR3", Pole(partia1_, 0), 1);
    Skutek("ERR2", Pole(partia1_, 1), 1);
    DodajProblem(wh_, 3, QStringLiteral("TERMIN"), nullptr, nullptr, inne_->Id, {}, {}, {});

    // Weight 0 counts every problem; the other values count only entries of exactly that weight,
    // here 2 + 1 + 1 = 4.
    EXPECT_EQ(LiczbaProblemow(wh_, 0), 4);
    EXPECT_EQ(LiczbaProblemow(wh_, 1), 2);
    EXPECT_EQ(LiczbaProblemow(wh_, 2), 1);
    EXPECT_EQ(LiczbaProblemow(wh_, 3), 1);

    THarm_RS kopia;
    // An entry already in the target, to show that copying replaces the list and does not add to
    // it.
    DodajProblem(kopia, 1, QStringLiteral("STARY"), nullptr, nullptr, {}, {}, {}, {});
    KopiujProblemy(kopia, wh_);
    ASSERT_EQ(kopia.ListaProblemow.size(), 4u) << "the copy replaces what was there";
    EXPECT_EQ(kopia.ListaProblemow[1]->Kod, "ERR3");
    EXPECT_EQ(kopia.ListaProblemow[1]->wOperacjiZ, Pole(partia1_, 0)->wOperacjiZ);
    // The copy has entries of its own, so clearing the source below leaves it whole; the
    // operations they point to are shared.
    EXPECT_NE(kopia.ListaProblemow[1].get(), wh_.ListaProblemow[1].get());

    CzyscProblemy(wh_);
    EXPECT_EQ(LiczbaProblemow(wh_, 0), 0);
    EXPECT_EQ(kopia.ListaProblemow.size(), 4u);
}

// The check of the look-up by operation and order, on while it lives; the
// counts it made.
class TSprawdzanieWpisow {
public:
    // The counters are copied before the check is switched on, so that they serve as the starting
    // point for the differences below.
    TSprawdzanieWpisow()
        : przed_(SprawdzanieProblemow())
    {
        SprawdzanieProblemow().sprawdzaj = true;
    }
    // Only the switch goes back to its old value. The shared counters run on, which is why the
    // counts are read as differences.
    ~TSprawdzanieWpisow() { SprawdzanieProblemow().sprawdzaj = przed_.sprawdzaj; }
    uint64_t Porownane() const { return SprawdzanieProblemow().porownane - przed_.porownane; }
    uint64_t Bledne() const { return SprawdzanieProblemow().bledne - przed_.bledne; }

private:
    TSprawdzanie przed_;
};

// Orders of nothing but their Id, apart from the fixture's.
QString IdZleceniaNr(int i)
{
    return QStringLiteral("X%1").arg(i);
}

// Has no operation, so a repeat is recognised by order and title; tests choose these two to get a
// new entry or a dropped one.
void ProblemTerminu(THarm_RS& wh, const QString& IdZlecenia, const char* opis)
{
    DodajProblem(wh, 3, QStringLiteral("TERMIN"), nullptr, nullptr, IdZlecenia, QString::fromUtf8(opis), {}, {});
}

// Past a few entries a new problem looks only at the entries of its own
// operation and order, and finds there what reading every entry finds.
TEST_F(ListaProblemow, InALongListRepeatsAndMergesAreFoundAsByReadingEveryEntry)
{
    const TSprawdzanieWpisow sprawdzanie;
    Niepodz(Pole(partia1_, 0));
    for (int i = 0; i < 40; ++i)
        ProblemTerminu(wh_, IdZleceniaNr(i), "po terminie");
    // Joins entry 0, because the batch differs but the operation does not. The next one is for the
    // second operation and is appended as entry 41.
    Skutek("ERR3", Pole(partia2_, 0), 1);
    Skutek("ERR3", Pole(partia1_, 1), 1);
    // The 14 values 0, 3, ..., 39 each give one repeat, which is dropped, and one new title, which
    // is appended. They fill entries 42 to 55.
    for (int i = 0; i < 40; i += 3) {
        ProblemTerminu(wh_, IdZleceniaNr(i), "po terminie");
        ProblemTerminu(wh_, IdZleceniaNr(i), "inny tytuł");
    }
    BezOperacji("TERMIN", "po terminie");
    BezOperacji("TERMIN", "po terminie");

    // The cause, 40 orders, the effect on the other operation, 14 new titles and one problem of
    // the fixture's order, whose second copy is dropped.
    ASSERT_EQ(wh_.ListaProblemow.size(), 1u + 40u + 1u + 14u + 1u);
    EXPECT_EQ(wh_.ListaProblemow[0]->Kod, "NIEPODZ, ERR3") << "the effect 41 entries later still joins its cause";
    EXPECT_EQ(wh_.ListaProblemow[41]->Kod, "ERR3") << "another operation of the order";
    for (std::size_t i = 42; i < 56; ++i) {
        EXPECT_EQ(wh_.ListaProblemow[i]->Opis, "inny tytuł") << i;
        EXPECT_EQ(wh_.ListaProblemow[i]->IdZlecenia, IdZleceniaNr(static_cast<int>(i - 42) * 3)) << i;
    }
    EXPECT_EQ(wh_.ListaProblemow.back()->IdZlecenia, z_->Id);
    // Shows that the check did compare something; without it, zero errors would also be the result
    // of a check that never ran.
    EXPECT_GT(sprawdzanie.Porownane(), 0u);
    EXPECT_EQ(sprawdzanie.Bledne(), 0u);
}

// A list emptied, or a schedule freed and another made (most likely where
// it stood), starts afresh: the problems of before neither repeat nor hide
// the new ones.
TEST_F(ListaProblemow, AListEmptiedOrTakenOverStartsAfresh)
{
    using TOproznienie = std::function<void(std::unique_ptr<THarm_RS>&)>;
    // Each way takes the owning pointer by reference, because the last one replaces the schedule
    // itself and not just its list.
    const std::vector<std::pair<const char*, TOproznienie>> sposoby = {
        {"cleared", [](auto& wh) { CzyscProblemy(*wh); }},
        {"emptied in place", [](auto& wh) { wh->ListaProblemow.clear(); }},
        {"copied over", [](auto& wh) { KopiujProblemy(*wh, THarm_RS()); }},
        {"schedule freed",
         [](auto& wh) {
             // The old schedule is freed before the new one is made, so the new one can get the
             // same address. Anything remembered by address alone would then show up as stale.
             wh.reset();
             wh = std::make_unique<THarm_RS>();
         }},
    };
    for (const auto& [jak, oproznij] : sposoby) {
        // Made anew for each way, so that the counts below belong to that way alone.
        const TSprawdzanieWpisow sprawdzanie;
        auto wh = std::make_unique<THarm_RS>();
        for (int i = 0; i < 30; ++i)
            ProblemTerminu(*wh, IdZleceniaNr(i), "przed");
        oproznij(wh);
        // Orders 15 to 44 are new to the emptied list and take entries 0 to 29, though 15 to 29
        // were also in the list before.
        for (int i = 0; i < 30; ++i)
            ProblemTerminu(*wh, IdZleceniaNr(i + 15), "po");
        // Of orders 0 to 29, the last 15 are repeats of the round above and are dropped. Orders 0
        // to 14 become entries 30 to 44, which makes 45 in all.
        for (int i = 0; i < 30; ++i)
            ProblemTerminu(*wh, IdZleceniaNr(i), "po");

        ASSERT_EQ(wh->ListaProblemow.size(), 45u) << jak;
        EXPECT_EQ(wh->ListaProblemow[30]->IdZlecenia, IdZleceniaNr(0)) << jak;
        EXPECT_EQ(wh->ListaProblemow[44]->IdZlecenia, IdZleceniaNr(14)) << jak;
        EXPECT_GT(sprawdzanie.Porownane(), 0u) << jak;
        EXPECT_EQ(sprawdzanie.Bledne(), 0u) << jak;
    }
}

// A schedule kept beside another takes the other's storage for each text
// of its problems that reads the same, wherever it stands there; every
// text still reads as it did.
TEST_F(ListaProblemow, TextsEqualToAnotherSchedulesShareItsStorageAndReadTheSame)
{
    // The source has its matching texts in a different order from wh_: the title of the
    // indivisible operation stands in its second problem, and the late order in its first.
    THarm_RS wzor;
    DodajProblem(wzor, 2, QStringLiteral("TERMIN"), nullptr, nullptr, inne_->Id, QStringLiteral("spozniony"),
                 QStringLiteral("za pozno"), QStringLiteral("wczesniej"));
    DodajProblem(wzor, 1, QStringLiteral("CZAS"), nullptr, nullptr, z_->Id, QStringLiteral("Tytul N"), QString(),
                 QStringLiteral("inna rada"));
    Niepodz(Pole(partia1_, 0));
    DodajProblem(wh_, 2, QStringLiteral("TERMIN"), nullptr, nullptr, inne_->Id, QStringLiteral("spozniony"),
                 QStringLiteral("za wczesnie"), QString());
    // Built apart, so that nothing is shared before.
    for (const auto& p : wh_.ListaProblemow)
        for (QString* t : {&p->Kod, &p->Opis, &p->Przyczyna, &p->Podpowiedz, &p->IdZlecenia})
            *t = QString(t->constData(), t->size());
    // Copies of the problems as they read before the sharing. Replacing a string in wh_ does not
    // touch them, so they serve as the expected values.
    std::vector<TProblemHarm> przed;
    for (const auto& p : wh_.ListaProblemow)
        przed.push_back(*p);

    WspoldzielTekstyProblemow(wh_, wzor);
    // A schedule given as its own source. It runs after the first call, so the address checks
    // below also show that it did not undo the sharing.
    WspoldzielTekstyProblemow(wzor, wzor);

    ASSERT_EQ(wh_.ListaProblemow.size(), przed.size());
    const TProblemHarm& n = *wh_.ListaProblemow[0];
    const TProblemHarm& t = *wh_.ListaProblemow[1];
    for (std::size_t i = 0; i < przed.size(); ++i) {
        const TProblemHarm& p = *wh_.ListaProblemow[i];
        // The texts are compared through member pointers, so a failure in one of them does not
        // stop the rest from being checked.
        for (auto pole : {&TProblemHarm::Kod, &TProblemHarm::IdZlecenia, &TProblemHarm::IdOperacji,
                          &TProblemHarm::KodOperacji, &TProblemHarm::NazwaOperacji, &TProblemHarm::IdStanowiska,
                          &TProblemHarm::Opis, &TProblemHarm::Przyczyna, &TProblemHarm::Podpowiedz})
            EXPECT_EQ(p.*pole, przed[i].*pole) << i;
        EXPECT_EQ(p.Waga, przed[i].Waga);
        EXPECT_EQ(p.wOperacjiZ, przed[i].wOperacjiZ);
    }
    const TProblemHarm& w0 = *wzor.ListaProblemow[0];
    const TProblemHarm& w1 = *wzor.ListaProblemow[1];
    // One storage: the same characters at the same address.
    const auto wspolne = [](const QString& a, const QString& b) { return a.constData() == b.constData(); };
    // constData never detaches a QString, so comparing the addresses cannot itself break the
    // sharing.
    EXPECT_TRUE(wspolne(n.Opis, w1.Opis)) << "found in another problem of the other schedule";
    EXPECT_TRUE(wspolne(n.IdZlecenia, w1.IdZlecenia));
    EXPECT_FALSE(wspolne(n.Podpowiedz, w1.Podpowiedz));
    EXPECT_TRUE(wspolne(t.Kod, w0.Kod));
    EXPECT_TRUE(wspolne(t.Opis, w0.Opis));
    // The causes differ, so each schedule keeps its own text even though the other texts of the
    // same two problems are shared.
    EXPECT_FALSE(wspolne(t.Przyczyna, w0.Przyczyna));
    EXPECT_TRUE(t.Podpowiedz.isEmpty());
}

// Time zero is 5 March 2024, 07:00, and one unit is a minute, so 30 units read as 07:30 the same
// day.
class TekstDaty : public zorv::test::CentralObjectTest {
protected:
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        O_S->SetCzasZero(EncodeDateTime(2024, 3, 5, 7, 0, 0, 0));
        O_S->SetJednostkaCzasu({TModelCzasu::kMinuta, 1});
    }
};

TEST_F(TekstDaty, AMomentIsWrittenWithFixedSeparatorsUnderAnyRegionalSettings)
{
    TFormatSettings kropki = EnglishFormatSettings();
    // Separators that differ from those of the text: had the settings any say, 30 units would read
    // with dashes and a dot between hour and minute.
    kropki.TimeSeparator = u'.';
    kropki.DateSeparator = u'-';
    for (const TFormatSettings& ustawienia : {PolishFormatSettings(), EnglishFormatSettings(), kropki}) {
        TScopedFormatSettings zakres(ustawienia);
        EXPECT_EQ(TimeUnitsToDateText(30), "05.03.2024 07:30");
        EXPECT_EQ(TimeUnitsToDateText(0), "05.03.2024 07:00") << "time zero itself";
        // 43200 minutes are 30 days; March has 31, so 5 March becomes 4 April.
        EXPECT_EQ(TimeUnitsToDateText(24 * 60 * 30), "04.04.2024 07:00");
    }
    // A negative count gives an empty text. Problems of unplaced fields carry -1 as their moment.
    EXPECT_EQ(TimeUnitsToDateText(-1), "");
    EXPECT_EQ(TimeUnitsToDateText(-500), "");
}

// The pattern written out by the general formatter, as moments were once
// written.
QString JakFormatDateTime(int32_t Liczba)
{
    try {
        // The colon is quoted, so the formatter copies it and does not put the regional time
        // separator there. In this pattern mm is the month and nn the minutes.
        return FormatDateTime(QStringLiteral("dd.mm.yyyy hh':'nn"), O_S->IncJednostkeCzasu(O_S->CzasZero(), Liczba));
    } catch (const std::exception&) {
        // When the date cannot be worked out or written, the expected text is the plain count.
        return QString::number(Liczba);
    }
}

TEST_F(TekstDaty, AMomentReadsAsTheGeneralFormatterWritesItsPattern)
{
    // The second zero lies 15 seconds before a new year: counted in seconds, 14 still reads
    // 31.12.1999 23:59 and 15 reads 01.01.2000 00:00.
    const std::vector<TDateTime> zera = {EncodeDateTime(2024, 3, 5, 7, 0, 0, 0),
                                         EncodeDateTime(1999, 12, 31, 23, 59, 45, 0)};
    const std::vector<J_C> jednostki = {{TModelCzasu::kSekunda, 1}, {TModelCzasu::kMinuta, 1},
                                        {TModelCzasu::kMinuta, 15}, {TModelCzasu::kGodzina, 1},
                                        {TModelCzasu::kDzien, 1},   {TModelCzasu::kMiesiac, 1}};
    // The counts lie on and around the ends of an hour and a day. The largest, taken in months, go
    // far past the year 9999 and test where the two ways stop giving a date.
    const std::vector<int32_t> liczby = {0, 1, 14, 15, 59, 60, 1439, 1440, 43200, 525600, 1000000, 99999999,
                                         std::numeric_limits<int32_t>::max()};
    for (const TDateTime zero : zera)
        for (const J_C& jednostka : jednostki) {
            // Zero and unit change between rounds, so a text or a factor kept from the previous
            // round would show as a difference.
            O_S->SetCzasZero(zero);
            O_S->SetJednostkaCzasu(jednostka);
            for (const int32_t liczba : liczby)
                EXPECT_EQ(TimeUnitsToDateText(liczba), JakFormatDateTime(liczba))
                    << liczba << " of unit " << jednostka.Podstawowa;
        }
}

} // namespace
