/*
 * Checks how a single field of a schedule, an operation or a break, is put into words: the short,
 * full and label texts, the Windows-1250 bytes of the short text, and the lines the build record
 * keeps. The fixture gives one operation field known data, and each test alters a few of them and
 * compares the result. Exact literals pin the texts themselves; the byte writers are then held to
 * EncodeCp1250(OpisShort(...)) under random data, so the text form serves as their reference.
 * Tests that break a link put it back when later checks need it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <limits>
#include <random>

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/tstanowisko.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/cp1250codec.h"
#include "schedule/opisyhpol.h"
#include "schedule/terminygraniczne.h"
#include "schedule/zapisukladania.h"
#include "support/harmonogramfixture.h"

using namespace zorv::test;

namespace {

// One operation field with every datum of its descriptions set apart from
// the others, placed 10-40 on M1 and running at time 25, and a break.
class OpisyPola : public HarmonogramTest {
protected:
    void SetUp() override
    {
        HarmonogramTest::SetUp();
        ws_ = System().DodajStanowisko(nullptr, nullptr);
        wh_.ListaHStanowisk.push_back(std::make_unique<THStanowisko>(ws_));
        whs_ = wh_.ListaHStanowisk.back().get();
        // The single operation takes 4 per piece and the batch below has 6 pieces, which the short
        // description shows as "t:4" and "szt:6".
        zp_ = ZlecenieP({4}, ws_);
        zp_->Id = QStringLiteral("Zł7");
        zp_->Nazwa = QStringLiteral("Rama");
        hz_ = DodajHZlecenie(wh_, zp_, 6);
        hz_->NrPartiiTr = 2;
        // Borrowed, like whs_ and hz_: the lists inside wh_ own these objects, so the pointers
        // hold only while those lists are left alone.
        pole_ = hz_->ListaHProcesow.front()->ListaHPol.front().get();
        TProcesTech* pt = zp_->wProcesuZ->wProcesuT;
        pt->Id = QStringLiteral("P3");
        pt->Nazwa = QStringLiteral("Koło");
        pt->Symbol = QStringLiteral("K");
        TWariantOperacji* ww = pole_->wWariantu;
        ww->tpz = 3;
        ww->NastepnaPoProcentach = 50;
        ww->NastepnaOpoznienie = 2;
        ww->wOpTech->Id = QStringLiteral("Op2");
        ww->wOpTech->NrOperacji = 5;
        ww->wOpTech->Kod = QStringLiteral("SP");
        ww->wOpTech->Nazwa = QStringLiteral("Spawanie");
        // Each number is chosen to be recognisable in the texts, so that two data written in each
        // other's place would be noticed.
        pole_->wOperacjiZ->NrInstancji = 9;
        pole_->tpzRed = 1;
        pole_->tjRed = 2;
        pole_->tjZuzyty = 20;
        pole_->tjZuzytyR = 20.5;
        pole_->tpzZuzyty = 3;
        pole_->Wstrzymane = true;
        // The field's own method letter. The short description shows the batch's letter instead,
        // which is still unset here, while the labels show this one.
        pole_->MetodaHarm = u'F';
        // Placing the field sets its times and gives its complement a first slot, 10-40, which the
        // tests on complements and slots rely on.
        Umiesc(*whs_, *pole_, 10, 40);
        UstawCzas(25);
    }

    // Makes a break from 100 to 120 that belongs to no station and is not added to wh_. The caller
    // owns it and must keep it alive while it is being described.
    std::unique_ptr<THPole> Przerwa()
    {
        auto przerwa = std::make_shared<TPrzerwa>();
        przerwa->Opis = QStringLiteral("Postój ś");
        przerwa->t = 20;
        std::unique_ptr<THPole> pole = THPole::CreateP(przerwa);
        pole->SettRozp(100);
        pole->tZak = 120;
        return pole;
    }

    TStanowisko* ws_ = nullptr;
    THarm_RS wh_;
    THStanowisko* whs_ = nullptr;
    TZlecenieProd* zp_ = nullptr;
    THZlecenie* hz_ = nullptr;
    THPole* pole_ = nullptr;
};

// The fingerprint's unit, byte for byte: "ł" is 0xB3 in Windows-1250 and
// the order's unset method letter is the byte 0.
TEST_F(OpisyPola, TheShortDescriptionOfAnOperationIsExact)
{
    // The literal is split after \xB3 because a hexadecimal escape takes in every hex digit that
    // follows, so the 7 would become part of it. The zero byte is added separately, since a
    // literal passed as char* ends at its first zero.
    const QByteArray oczekiwany =
        QByteArray(" Operacja: Z\xB3" "7/2,P3,Op2,nr5, M1(") + QByteArray(1, '\0')
        + QByteArray("), tRozp:10, tZak:40, tpz:3, t:4, szt:6, tTrw:22, tpzRed:1, tjRed:2, tjZuzyty:20, "
                     "tpzZuzyty:3, Nast_%:50, Nast_Opozn:2, Nast_OperOd:2147483647, W, U, Stan: Realizowana (68%)");
    // The 68% fits 15 elapsed units (25 - 10) over the duration tTrw of 22; measured over the
    // placed span of 30 it would be 50%.
    EXPECT_EQ(EncodeCp1250(OpisShort(*pole_, nullptr)), oczekiwany);

    // A held field shows "W, " and loses it when released, while an unset field shows "/U" in
    // place of "U".
    pole_->Wstrzymane = false;
    pole_->Ustawione = false;
    hz_->MetodaHarm = u'B';
    // Time 0 is before the start and 40 is exactly the end, so the two ends of the state range are
    // checked: waiting, and finished from tZak on.
    UstawCzas(0);
    EXPECT_TRUE(OpisShort(*pole_, nullptr)
                    .endsWith(QStringLiteral("Nast_OperOd:2147483647, /U, Stan: Oczekuje")));
    EXPECT_TRUE(OpisShort(*pole_, nullptr).contains(QStringLiteral(", M1(B), tRozp:10")));
    UstawCzas(40);
    EXPECT_TRUE(OpisShort(*pole_, nullptr).endsWith(QStringLiteral("Stan: Zakończona")));
}

// Numbers of every length and sign, the extremes too, read as their
// decimal texts.
TEST_F(OpisyPola, NumbersAreWrittenInDecimalAtEveryLengthAndSign)
{
    // Neighbours such as 9 and 10, 99 and 100, or 999 and 1000 stand where the number of digits
    // changes, which is where a hand-made conversion tends to slip.
    const int32_t kLiczby[] = {std::numeric_limits<int32_t>::min(), -1000000007, -100, -99, -10, -9, -1, 0, 1, 7,
                               9, 10, 11, 99, 100, 101, 999, 1000, 4096, 65535, 123456789, 1000000000,
                               std::numeric_limits<int32_t>::max()};
    for (const int32_t a : kLiczby)
        for (const int32_t b : {0, -5, 42}) {
            pole_->tpzRed = a;
            pole_->tjRed = b;
            pole_->tjZuzyty = -a / 3;
            // The separators on both sides belong to the searched text; without the closing comma
            // an expected 1 would also be found inside 10.
            const QString oczekiwane = QStringLiteral(", tpzRed:%1, tjRed:%2, tjZuzyty:%3, ")
                                           .arg(QString::number(a), QString::number(b), QString::number(-a / 3));
            EXPECT_TRUE(OpisShort(*pole_, nullptr).contains(oczekiwane)) << a << " " << b;
        }
}

TEST_F(OpisyPola, AComplementPutsItselfAndItsSlotsInFront)
{
    TUzupelnienieHPola* wuz = pole_->ListaUzupelnien.front();
    // Gives the complement a second slot, so the test shows that the slots are written one after
    // the other with nothing between them and in list order. The operation's text then follows
    // with its own leading space.
    wuz->DodajTermin(50, 55);
    const QString oczekiwany = QStringLiteral("<") + wuz->Opis() + QStringLiteral("> terminy: ")
                               + wuz->ListaZajmowanychTerminow[0]->OpisFull()
                               + wuz->ListaZajmowanychTerminow[1]->OpisFull() + OpisShort(*pole_, nullptr);
    EXPECT_EQ(OpisShort(*pole_, wuz), oczekiwany);
}

TEST_F(OpisyPola, WhatCannotBeDescribedIsNotAssigned)
{
    const QString brak = QStringLiteral("--- nie przydzielone --- ");
    TUzupelnienieHPola* wuz = pole_->ListaUzupelnien.front();
    // Takes away the only slot. A complement without slots counts as not assigned, although the
    // field itself could still be described.
    wuz->UsunTermin(0);
    EXPECT_EQ(OpisShort(*pole_, wuz), brak);

    // Kept so that the link can be put back. With no operation the three forms differ: the short
    // one gives the "not assigned" text, the full one and the pattern label give an empty string.
    TOperacjaTech* ot = pole_->wWariantu->wOpTech;
    pole_->wWariantu->wOpTech = nullptr;
    EXPECT_EQ(OpisShort(*pole_, nullptr), brak);
    EXPECT_EQ(OpisFull(*pole_), QString());
    EXPECT_EQ(OpisVeryShort(*pole_, u"0"), QString());
    pole_->wWariantu->wOpTech = ot;

    pole_->wWariantu = nullptr;
    EXPECT_EQ(OpisShort(*pole_, nullptr), brak);
}

// A missing order link empties the operation's part; a complement still
// stands in front of it.
TEST_F(OpisyPola, AMissingLinkLeavesTheOperationPartEmpty)
{
    // Unlike a missing operation, a missing order or station does not give the "not assigned"
    // text: the operation's part is simply empty, and the complement with its slots is still
    // written.
    TUzupelnienieHPola* wuz = pole_->ListaUzupelnien.front();
    hz_->wZleceniaP = nullptr;
    EXPECT_EQ(OpisShort(*pole_, nullptr), QString());
    EXPECT_EQ(OpisShort(*pole_, wuz), QStringLiteral("<") + wuz->Opis() + QStringLiteral("> terminy: ")
                                          + wuz->ListaZajmowanychTerminow[0]->OpisFull());
    // The order is linked again so that the missing station alone causes the next empty result.
    hz_->wZleceniaP = zp_;
    pole_->wWariantu->wStanowiska = nullptr;
    EXPECT_EQ(OpisShort(*pole_, nullptr), QString());
}

TEST_F(OpisyPola, ABreakIsDescribedByItsRecordAndTimes)
{
    const std::unique_ptr<THPole> przerwa = Przerwa();
    EXPECT_EQ(EncodeCp1250(OpisShort(*przerwa, nullptr)),
              QByteArray("Post\xF3j \x9C, tRozpP:100, t przerwy:20, tZakP:120"));
    EXPECT_EQ(OpisFull(*przerwa), QStringLiteral("Brak stanowiska(100,120) - przerwa"));
    // With a station linked, its label takes the place of "Brak stanowiska"; times and ending stay
    // the same.
    przerwa->wHStanowiska = whs_;
    EXPECT_EQ(OpisFull(*przerwa), QStringLiteral("M1(100,120) - przerwa"));
    // A break has none of the data the digits stand for, so the pattern has no effect and the
    // label is built from the break's text, its times and its length.
    EXPECT_EQ(OpisVeryShort(*przerwa, u"0,1,3"), QStringLiteral("Postój ś(100-120,20)"));
    EXPECT_EQ(OpisVeryShort_V2(*przerwa, QString(), true),
              QStringLiteral("przerwa: Postój ś, tRozpP:100, t przerwy:20, tZakP:120"));
}

TEST_F(OpisyPola, TheFullDescriptionOfAnOperationIsExact)
{
    const TUzupelnienieHPola* wuz = pole_->ListaUzupelnien.front();
    // The real-valued time 20.5 is written as "20,50", with two decimals and a comma, next to the
    // whole number 20.
    EXPECT_EQ(OpisFull(*pole_),
              QStringLiteral("Zł7/2, P3, K, Op2, kod:SP, IOp:9, Op5, M:M1, tRozpTpz:10, tRozp:10, tZak:40, "
                             "tzakonczenia:40, tpz:3, tj:4; tpzZuzyty:3, tjZuzyty:20/R:20,50, szt:6, tp:22, "
                             "tpzRed:1, tjRed:2, ListaUzupełnień.count:1, poz.odn:0/, NastępneOp.od:2147483647 "
                             " U,wuz:")
                  + wuz->Opis());
    // With no complement the count drops to 0 and the text ends after the flag, without the "wuz:"
    // part.
    pole_->Ustawione = false;
    pole_->ListaUzupelnien.clear();
    EXPECT_TRUE(OpisFull(*pole_).endsWith(QStringLiteral("count:0, poz.odn:0/, NastępneOp.od:2147483647  /U,")));
}

TEST_F(OpisyPola, ThePatternLabelNamesEachDatumByItsDigit)
{
    hz_->NrPartiiTr = 3;
    // The replaced texts contain digits themselves. If the result were scanned again, the 1 in
    // "Z1" would be taken for the process Id and give "ZP3".
    zp_->Id = QStringLiteral("Z1");
    // A locked field gets "#" in front of the whole label, once, whatever the pattern holds.
    pole_->Zablokowane = true;
    EXPECT_EQ(OpisVeryShort(*pole_, u"0/2"), QStringLiteral("#Z1/3"));
    pole_->Zablokowane = false;
    // Digits are replaced by data and other characters, such as the bars and the x, are copied as
    // they stand. Digit 2 gives the transport-independent example value 3 from NrPartiiTr, and
    // digit 3 the operation number 5.
    EXPECT_EQ(OpisVeryShort(*pole_, u"0|1|2|3|4|5|6|7|8|9|x"),
              QStringLiteral("Z1|P3|3|5|Op2|Koło|SP|Spawanie|F|Rama|x"));
    EXPECT_EQ(OpisVeryShort(*pole_, u""), QString());
}

TEST_F(OpisyPola, TheItemLabelFollowsTheOperationLabelItems)
{
    // The label is driven by the shared settings object O_S: old items are cleared, new ones
    // added, and UtworzListeOznaczenOperacji is called before any label is read. Each item brings
    // its own separator, and the true flag on item 2 puts a line break after its semicolon.
    O_S->WyczyscListeOznaczenOperacji();
    O_S->DodajPozycjeOznaczeniaOperacji(1, 1, false, QStringLiteral("/"));
    O_S->DodajPozycjeOznaczeniaOperacji(2, 2, true, QStringLiteral(";"));
    for (int32_t n = 3; n <= 11; ++n)
        O_S->DodajPozycjeOznaczeniaOperacji(n, n, false, QStringLiteral(","));
    O_S->DodajPozycjeOznaczeniaOperacji(12, 12, false, QString());
    O_S->UtworzListeOznaczenOperacji();
    ws_->Nazwa = QStringLiteral("Spawarka");
    pole_->Zablokowane = true;

    EXPECT_EQ(OpisVeryShort_V2(*pole_, QStringLiteral("not read"), false),
              QStringLiteral("#Zł7/Rama;\r\nP3,Koło,K,Op2,5,Spawanie,SP,20,F,?"));
    // With the last argument true, the first two items show the station's Id and name in place of
    // the order's; the rest is the same. Item 12 has no datum and is written as "?" in both
    // labels.
    EXPECT_EQ(OpisVeryShort_V2(*pole_, QString(), true),
              QStringLiteral("#M1/Spawarka;\r\nP3,Koło,K,Op2,5,Spawanie,SP,20,F,?"));
}

// A critical operation past its control point: computing its bound in test
// mode notes that in the schedule's remarks; showing the bound must not.
TEST_F(OpisyPola, TheStartBoundIsShownWithoutChangingTheSchedule)
{
    // The release date 50 lies after the placed start at 10, so the bound shown, "min.50", cannot
    // be confused with the field's present start.
    zp_->SetReleaseDate(50);
    pole_->wOperacjiZ->Krytyczna = true;
    pole_->wOperacjiZ->PunktKontrolny = 40;
    // A marker text: any remark added while the bound is being shown would change it.
    wh_.Uwagi = QStringLiteral("przed");

    EXPECT_EQ(OpisOgraniczeniaTRozp(*pole_), QStringLiteral("min.50"));
    EXPECT_EQ(NajwczesniejszyStartBezZmian(*pole_), 50);
    EXPECT_EQ(wh_.Uwagi, QStringLiteral("przed"));
    EXPECT_EQ(pole_->tRozp(), 10);
    EXPECT_TRUE(wh_.ListaProblemow.empty());
    // Run after the checks above because this call does change the remarks. It proves that the
    // chosen data really lead to a note, so the unchanged marker before it is meaningful.
    UstalMinTRozp(wh_, *pole_, true);
    EXPECT_NE(wh_.Uwagi, QStringLiteral("przed")) << "the case the bound is shown in leaves a note";

    // For an order planned backward the label names an end, "tZak.40", instead of a lowest start.
    zp_->StrategiaHarm = QStringLiteral("Backward");
    EXPECT_EQ(OpisOgraniczeniaTRozp(*pole_), QStringLiteral("tZak.40"));
}

} // namespace

// The fingerprint's bytes are written without the text: on random fields
// (Ids of plain, Polish, unmappable and surrogate characters, long Ids,
// numbers of every size and sign, every state, with and without a
// complement, a break, what cannot be described) they must be the encoded
// text, appended to what the buffer held.
TEST_F(OpisyPola, TheShortDescriptionsBytesAreItsEncodedText)
{
    // The two halves of a surrogate pair are separate entries, so Ids get lone halves as well as
    // whole pairs; the set also has a zero character and one that Windows-1250 cannot hold.
    const char16_t kZnaki[] = {u'A', u'z', u'7', u',', u'ł', u'Ż', u'€', u'\u4E2D', u'\0', u'\xD83D', u'\xDE00'};
    // The seed is fixed, so a failure repeats on the next run and the printed trial number leads
    // back to it.
    std::mt19937 los(20261215);
    const auto losowyId = [&] {
        // About one Id in eight may grow to 700 characters and the others stay within 6, so both
        // short and very long lines are written.
        std::uniform_int_distribution<int> dlugosc(0, los() % 8 == 0 ? 700 : 6);
        std::uniform_int_distribution<std::size_t> znak(0, std::size(kZnaki) - 1);
        QString id;
        for (int n = dlugosc(los); n > 0; --n)
            id.append(QChar(kZnaki[znak(los)]));
        return id;
    };
    // Four equally likely kinds: a single digit, zero or a negative number down to -99999, one of
    // the two extremes, and any 32-bit pattern. Plain random bits would hardly ever give short
    // numbers.
    const auto losowaLiczba = [&]() -> int32_t {
        switch (los() % 4) {
        case 0: return static_cast<int32_t>(los() % 10);
        case 1: return -static_cast<int32_t>(los() % 100000);
        case 2: return los() % 2 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
        default: return static_cast<int32_t>(los());
        }
    };
    const std::unique_ptr<THPole> przerwa = Przerwa();
    TUzupelnienieHPola* wuz = pole_->ListaUzupelnien.front();
    wuz->DodajTermin(50, 55);
    TWariantOperacji* ww = pole_->wWariantu;
    for (int proba = 0; proba < 400; ++proba) {
        zp_->Id = losowyId();
        zp_->wProcesuZ->wProcesuT->Id = losowyId();
        ww->wOpTech->Id = losowyId();
        ws_->Id = losowyId();
        przerwa->wPrzerwy->Opis = losowyId();
        hz_->MetodaHarm = QChar(kZnaki[los() % std::size(kZnaki)]);
        hz_->NrPartiiTr = losowaLiczba();
        ww->wOpTech->NrOperacji = losowaLiczba();
        ww->tpz = losowaLiczba();
        ww->t = losowaLiczba();
        pole_->tZak = losowaLiczba();
        pole_->tpzRed = losowaLiczba();
        pole_->tjRed = losowaLiczba();
        pole_->tjZuzyty = losowaLiczba();
        pole_->Ustawione = los() % 2;
        pole_->Wstrzymane = los() % 2;
        przerwa->tZak = losowaLiczba();
        UstawCzas(static_cast<int32_t>(los() % 50));
        // One trial in five describes the break and, independently, one in three passes the
        // complement, so a break is also tried together with a complement that belongs to another
        // field.
        const THPole& pole = los() % 5 == 0 ? *przerwa : *pole_;
        const TUzupelnienieHPola* uzupelnienie = los() % 3 == 0 ? wuz : nullptr;
        if (los() % 10 == 0)
            ww->wStanowiska = nullptr;

        // Random bytes already in the buffer show that the writer appends: it must neither
        // overwrite nor drop what was there.
        const QByteArray przed = losowyId().toLatin1();
        QByteArray bajty = przed;
        DopiszOpisShortCp1250(bajty, pole, uzupelnienie);
        ASSERT_EQ(bajty, przed + EncodeCp1250(OpisShort(pole, uzupelnienie))) << proba;
        // Undoes the missing station, which about one trial in ten sets; otherwise all operation
        // lines after the first such trial would be empty.
        ww->wStanowiska = ws_;
    }
}

// The fingerprint's writer keeps, from walk to walk, what the model and the
// field's times give a line. Between two walks of the same fields anything
// may change: an Id renamed, replaced, set to an equal text of
// other data, or over raw data changed underneath; a number of the batch,
// operation, variant or field; the field's flags or state. Two batches of one order share what is kept
// while their numbers agree, and many batch numbers fill the table until
// it starts again. A walk may meet the fields in another order than the
// walk before. Every walk must still give the encoded texts.
TEST_F(OpisyPola, KeptBytesOfAFieldFollowEveryChangeBetweenWalks)
{
    THZlecenie* hz2 = DodajHZlecenie(wh_, zp_, 3);
    // Equal batch numbers at the start let both batches of the order share kept bytes; one of the
    // changes below later separates and rejoins them.
    hz2->NrPartiiTr = hz_->NrPartiiTr;
    THPole* pole2 = hz2->ListaHProcesow.front()->ListaHPol.front().get();
    Umiesc(*whs_, *pole2, 40, 60);
    const std::unique_ptr<THPole> przerwa = Przerwa();
    TWariantOperacji* ww = pole_->wWariantu;
    TProcesTech* pt = zp_->wProcesuZ->wProcesuT;
    // QString::fromRawData does not copy, so writing to this array changes an Id without any
    // assignment to it. It is declared outside the loop because an Id may refer to it across many
    // walks.
    std::array<char16_t, 3> surowe{u'R', u'ą', u'w'};
    std::mt19937 los(20261216);
    // Gives -1, 0, 1 or 99999, 100000, 100001: few values, so that a number often returns to an
    // earlier one, but with different signs and lengths.
    const auto liczba = [&] { return static_cast<int32_t>(los() % 3) - 1 + (los() % 2 ? 0 : 100000); };
    // Returns a reference to one of the four Ids a line contains, so that a change reaches the
    // model itself and not a copy.
    const auto id = [&]() -> TNapis& {
        TNapis* ids[] = {&zp_->Id, &pt->Id, &ww->wOpTech->Id, &ws_->Id};
        return *ids[los() % std::size(ids)];
    };
    // The first entry does nothing, so unchanged fields are walked again too. The others each
    // alter one source of a line, and some touch only one batch, which must not show in the
    // other's line.
    const std::function<void()> zmiany[] = {
        [] {},
        [&] {
            TNapis& t = id();
            // The letter is replaced in a copy and assigned back, so the new Id has the old length
            // and only its content tells them apart. The check for an empty Id avoids a remainder
            // by zero.
            QString zmieniony = t;
            if (!zmieniony.isEmpty())
                zmieniony[los() % zmieniony.size()] = u'ż';
            t = zmieniony;
        },
        [&] { id().append(QChar(u'x')); },
        [&] { id() = QString::number(los() % 3); },
        [&] {
            TNapis& t = id();
            // Copies the characters into new storage: the text is equal but its address differs,
            // so kept bytes may be used again or rebuilt, with the same result.
            t = QString(t.Tekst().constData(), t.size());
        },
        [&] { id() = QStringLiteral("Stały"); },
        [&] { id() = QString::fromRawData(reinterpret_cast<const QChar*>(surowe.data()), 3); },
        [&] { surowe[los() % 3] = los() % 2 ? u'a' : u'\xD83D'; },
        [&] { hz2->NrPartiiTr = los() % 2 ? hz_->NrPartiiTr : static_cast<int32_t>(los() % 200); },
        [&] { hz2->MetodaHarm = QChar(los() % 2 ? u'F' : u'B'); },
        [&] { hz_->LiczbaSztuk = liczba(); },
        [&] { ww->wOpTech->NrOperacji = liczba(); },
        [&] { ww->tpz = liczba(); },
        [&] { ww->t = liczba(); },
        [&] { ww->NastepnaPoProcentach = liczba(); },
        [&] { ww->NastepnaOpoznienie = liczba(); },
        [&] { pole2->tZak = liczba(); },
        [&] { pole_->tpzRed = liczba(); },
        [&] { pole_->tjRed = liczba(); },
        [&] { pole2->tjZuzyty = liczba(); },
        [&] { pole2->tpzZuzyty = liczba(); },
        [&] { pole_->NajwczesniejszeRozpoczecieHPolNastepnych_przyBWD = liczba(); },
        [&] { pole_->Ustawione = !pole_->Ustawione; },
        [&] { pole2->Wstrzymane = !pole2->Wstrzymane; },
        [&] { UstawCzas(static_cast<int32_t>(los() % 70)); },
    };
    // Lives across all walks; created inside the loop it would start empty each time and nothing
    // kept could ever be out of date.
    TPamiecOpisowCp1250 pamiec;
    for (int proba = 0; proba < 1500; ++proba) {
        for (int n = static_cast<int>(los() % 3); n > 0; --n)
            zmiany[los() % std::size(zmiany)]();
        // Opens a walk before its first Dopisz; the 3 matches the number of fields in pola.
        pamiec.Obchod(3);
        QByteArray bajty;
        QString tekst;
        std::array<const THPole*, 3> pola{pole_, przerwa.get(), pole2};
        // One walk in four changes the order of the fields, so a line may not rely on the position
        // its field had before.
        if (los() % 4 == 0)
            std::shuffle(pola.begin(), pola.end(), los);
        for (const THPole* pole : pola) {
            pamiec.Dopisz(bajty, *pole);
            tekst += OpisShort(*pole, nullptr);
        }
        // The whole walk is compared at once, so a line that is missing, doubled or out of place
        // fails as well as a wrong one.
        ASSERT_EQ(bajty, EncodeCp1250(tekst)) << proba;
    }
}

// The build record keeps what a field's line is made of and formats it when
// read: the line shows the field as it stood when written, after the field
// moved, took another slot or lost its complement.
TEST_F(OpisyPola, TheBuildRecordShowsAFieldAsItStoodWhenItsLineWasWritten)
{
    TUzupelnienieHPola* wuz = pole_->ListaUzupelnien.front();
    wuz->DodajTermin(50, 55);
    const std::unique_ptr<THPole> przerwa = Przerwa();
    TZapisUkladania zapis;
    zapis << QStringLiteral("Zlecenie");
    zapis.DopiszHPole(QStringLiteral("      OK"), *pole_);
    zapis.DopiszHPole(QStringLiteral("-------! NOK"), *przerwa);
    // Taken before the changes below; the record itself is not read until after them, so its lines
    // must come from what was kept at writing.
    const QStringList oczekiwane{QStringLiteral("Zlecenie"),
                                 QStringLiteral("      OK - whpo: ") + OpisFull(*pole_),
                                 QStringLiteral("-------! NOK - whpo: ") + OpisFull(*przerwa)};
    ASSERT_TRUE(oczekiwane[1].contains(QStringLiteral("terminy: [10-40")));

    // Every change touches something the full text shows: the start, the end, the flag, a third
    // slot and the end of the break.
    pole_->SettRozp(12);
    pole_->tZak = 45;
    pole_->Ustawione = false;
    wuz->DodajTermin(60, 70);
    przerwa->tZak = 130;
    EXPECT_EQ(zapis, oczekiwane);
    // Done after the first read, so the older lines must still show the complement while the line
    // written next shows the field without one.
    pole_->ListaUzupelnien.clear();
    zapis.DopiszHPole(QStringLiteral("   OK"), *pole_);

    EXPECT_EQ(zapis.size(), 4);
    EXPECT_EQ(zapis.mid(0, 3), oczekiwane) << "what was read stays as it was";
    EXPECT_EQ(zapis.last(), QStringLiteral("   OK - whpo: ") + OpisFull(*pole_));
    zapis.clear();
    EXPECT_TRUE(zapis.isEmpty());
    EXPECT_EQ(zapis, QStringList());
}
