/*
 * Checks the conversion between exchange object trees and their JSON text in both directions.
 * Writing is compared with literal texts that fix numbering, field order, escapes and number
 * format, and reading is checked by writing the result again. Helpers build full trees for the
 * round trips and small text fragments for the refused inputs. A refused text ends in one of two
 * ways, a null result or an EStrukturaJSONAPS with a message, and the parameterized test covers
 * both.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <limits>

#include "exchange/jsonserializer.h"
#include "platform/regionalsettings.h"
#include "support/drzewoerp.h"

using namespace zorv::test;

namespace {

// An input tree that uses every class and field kind of the input side.
std::unique_ptr<TDaneWejsciowe> PelneWejscie()
{
    // The tree is owned by the returned pointer, and the references taken below point into it.
    // Values are chosen to differ from the defaults, so a field lost on the way would change the
    // text.
    auto d = std::make_unique<TDaneWejsciowe>();
    d->DataStop = 480;
    TZasobKal& k = DodajKalendarzERP(*d, 1, {{0, 480}, {600, 960}}, 2);
    // A fractional efficiency makes the round trip cover a Currency with a decimal point.
    k.ZasobCzasyWolne->back()->Wydajnosc = Currency::FromDouble(87.5);
    DodajKalendarzERP(*d, 2, {{0, 960}});
    TZlecenie& z = DodajZlecenieERP(*d, 7, QStringLiteral("Backward"), 900);
    z.Priorytet = 3;
    TOperacja& o = DodajOperacjeERP(z, 71, {{1, 30}, {2, 45}});
    o.Podzielnosc = true;
    o.Krytyczna = true;
    o.PunktKontrolny = 2;
    o.Id_GrupaWiodaca = 1;
    o.DataStopMax = 700;
    // This group is added after the two that DodajOperacjeERP made, so it is the last one; the
    // round-trip test finds it with back().
    TGrupa& g = DodajGrupeERP(o.GrupyZasobow, 2, {9});
    // Backslash, quotes, carriage return and line feed are the characters that need an escape, so
    // they are all put into one string.
    g.IdentyfikatorKompetencji = QStringLiteral("spaw\\acz \"A\"\r\n");
    g.Min = 1;
    g.Max = 2;
    g.Zamienne = true;
    g.ZamienneWZleceniu = true;
    g.WydajnoscAuto = true;
    TZasob& zr = *o.GrupyZasobow->front()->Zasoby->front();
    zr.CzasTpz = 5;
    zr.BuforPrzed = 1;
    zr.BuforPo = 2;
    // A group nested in a resource makes the tree recursive: group, resource, group.
    zr.GrupaZalezna = std::make_unique<TGrupa>();
    zr.GrupaZalezna->Id = 3;
    DodajOperacjeERP(z, 72, {{2, 10}});
    DodajRelacjeERP(*d, 71, 72, 50);
    d->Relacje->back()->Opoznienie = 4;
    d->Relacje->back()->Typ = 1;
    DodajZaplanowanaERP(*d, 99, {{10, 20}, {30, 40}}, 2);
    return d;
}

// The remark holds markup and a Polish letter, so the output side also carries text beyond plain
// ASCII.
std::unique_ptr<TDaneWyjsciowe> PelneWyjscie()
{
    return WyjscieERP(QStringLiteral("<br>Zlecenie <zl>1 kończy się w <data>50"));
}

// Writes, reads and writes again, and compares the two texts. This saves a comparison of trees
// field by field, but a value altered alike in both writes would pass, so callers check critical
// strings on their own.
template <class T>
void SprawdzObieg(const T* drzewo)
{
    const QString tekst = ObjectToJsonText(drzewo);
    ASSERT_FALSE(tekst.isEmpty());
    const std::unique_ptr<T> odczytane = JsonTextToObject<T>(tekst);
    ASSERT_NE(odczytane, nullptr);
    EXPECT_EQ(ObjectToJsonText(odczytane.get()), tekst);
}

TEST(JsonAPS, NumbersObjectsDepthFirstWithEachListBeforeItsItems)
{
    TDaneWejsciowe d;
    TZlecenie& z = DodajZlecenieERP(d, 1);
    DodajOperacjeERP(z, 11, {{1, 10}});
    DodajOperacjeERP(z, 12, {{1, 20}});
    const QString tekst = ObjectToJsonText(&d);

    QStringList kolejnosc;
    // Matches the head of each object and captures its class name and id. An object written as a
    // reference has no "fields" part after an id and would not be counted.
    static const QRegularExpression obiekt(QStringLiteral("\\{\"type\":\"([A-Za-z.]+)\",\"id\":(\\d+),\"fields\":\\{"));
    for (const auto& m : obiekt.globalMatch(tekst))
        kolejnosc << m.captured(2) + QLatin1Char(' ') + m.captured(1).section(QLatin1Char('.'), 1);
    // Numbers are given on entry, depth first: the order is 3, its operation list 4, the first
    // operation 5. The second operation gets 10 only after the whole subtree of the first, 6 to 9,
    // is numbered.
    EXPECT_EQ(kolejnosc, (QStringList{"1 TDaneWejsciowe", "2 TWTObjectList", "3 TZlecenie", "4 TWTObjectList",
                                      "5 TOperacja", "6 TWTObjectList", "7 TGrupa", "8 TWTObjectList", "9 TZasob",
                                      "10 TOperacja", "11 TWTObjectList", "12 TGrupa", "13 TWTObjectList",
                                      "14 TZasob"}));
    // The start of the text fixes the order of the fields and the defaults of a new order, such as
    // "Forward" and 1000.
    EXPECT_TRUE(tekst.startsWith(QStringLiteral(
        "{\"type\":\"uStrukturaAPS.TDaneWejsciowe\",\"id\":1,\"fields\":{\"DataStop\":0,\"ZleceniaDoPlan\":"
        "{\"type\":\"JSONSerializer.TWTObjectList\",\"id\":2,\"fields\":{\"OwnsObject\":true,\"Items\":["
        "{\"type\":\"uStrukturaAPS.TZlecenie\",\"id\":3,\"fields\":{\"Id\":1,\"Strategia\":\"Forward\","
        "\"DataStopMax\":1000,\"Priorytet\":0,\"OperacjeDoPlanowania\":")));
    // Lists that were not created are written as null at the end, not left out.
    EXPECT_TRUE(tekst.endsWith(QStringLiteral(
        "]}}}}]}},\"OperacjeZaplanowane\":null,\"Relacje\":null,\"Kalendarz\":null}}")));
}

TEST(JsonAPS, WritesEmptyListsAsCarriersAndNilAsNullAndEscapesRemarks)
{
    TDaneWyjsciowe d;
    THarmonogram& h = DodajElement(d.Harmonogramy);
    // The quote and the line feed come out as /u0022 and /u000A, with a slash in place of the
    // usual JSON backslash.
    h.Nazwa = QStringLiteral("a\"b\n");
    // An empty list that exists must stay distinct from a list that is null: it is written as an
    // object with its own id 4 and an empty "Items".
    h.Operacje = std::make_unique<TObjectList<TOperacjaWy>>();
    h.Czesciowy = true;
    const QString tekst = ObjectToJsonText(&d);
    EXPECT_EQ(tekst, QStringLiteral(
                         "{\"type\":\"uStrukturaAPS.TDaneWyjsciowe\",\"id\":1,\"fields\":{\"Harmonogramy\":"
                         "{\"type\":\"JSONSerializer.TWTObjectList\",\"id\":2,\"fields\":{\"OwnsObject\":true,"
                         "\"Items\":[{\"type\":\"uStrukturaAPS.THarmonogram\",\"id\":3,\"fields\":{\"Nazwa\":"
                         "\"a/u0022b/u000A\",\"Operacje\":{\"type\":\"JSONSerializer.TWTObjectList\",\"id\":4,"
                         "\"fields\":{\"OwnsObject\":true,\"Items\":[]}},\"Poprawnosc\":false,\"Czesciowy\":true,"
                         "\"Uwagi\":\"\",\"Wskazniki\":null}}]}}}}"));

    const auto odczytane = JsonTextToObject<TDaneWyjsciowe>(tekst);
    ASSERT_NE(odczytane, nullptr);
    const THarmonogram& o = *odczytane->Harmonogramy->front();
    EXPECT_EQ(o.Nazwa, QStringLiteral("a\"b\n"));
    // The difference survives reading: Operacje comes back as an empty list and Wskazniki as null.
    ASSERT_NE(o.Operacje, nullptr);
    EXPECT_TRUE(o.Operacje->empty());
    EXPECT_EQ(o.Wskazniki, nullptr);

    // A tree with no lists at all must also come back with null lists, not with empty ones created
    // by the reader.
    TDaneWejsciowe brak;
    const auto pusty = JsonTextToObject<TDaneWejsciowe>(ObjectToJsonText(&brak));
    ASSERT_NE(pusty, nullptr);
    EXPECT_EQ(pusty->ZleceniaDoPlan, nullptr);
    EXPECT_EQ(pusty->Kalendarz, nullptr);
}

TEST(JsonAPS, EscapesInOrderAndRestoresEveryString)
{
    // Only the backslash, the quote, the line feed and the carriage return are replaced; the tab
    // and the letter ż pass through unchanged.
    EXPECT_EQ(EscapeStringAPS(QStringLiteral("\\\"\n\r\tż")), QStringLiteral("/u005C/u0022/u000A/u000D\tż"));
    EXPECT_EQ(RestoreEscapedString(QStringLiteral("/u005C/u0022/u000A/u000D")), QStringLiteral("\\\"\n\r"));
}

TEST(JsonAPS, WritesCurrencyWithAPointWhateverTheRegionalSettings)
{
    // Sets Polish number formatting, with its decimal comma, until the end of the test. A writer
    // that used the regional settings would put 0,5 into the text and break the JSON.
    const TScopedFormatSettings przecinek(PolishFormatSettings());
    TKryteriaOcen k;
    k.Cmax = 100;
    k.Csr = Currency::FromDouble(0.5);
    k.Fmax = Currency::FromDouble(12.5);
    // Currency counts ten-thousandths, so raw 1 is 0.0001 and raw -125000 is -12.5.
    k.Fsr = Currency::FromRaw(1);
    k.Lmax = Currency::FromRaw(-125000);
    // Raw 12345678901234567 stands for 1234567890123.4567, which has 17 digits. The text keeps 15
    // significant digits and rounds to 1234567890123.46.
    k.U = Currency::FromRaw(12345678901234567);
    const QString tekst = ObjectToJsonText(&k);
    EXPECT_TRUE(tekst.contains(QStringLiteral("\"Cmax\":100,\"Csr\":0.5,\"Fmax\":12.5,\"Fsr\":0.0001,\"Lmax\":-12.5,")))
        << tekst.toStdString();
    EXPECT_TRUE(tekst.endsWith(QStringLiteral("\"U\":1234567890123.46}}"))) << tekst.toStdString();
    const auto odczytane = JsonTextToObject<TKryteriaOcen>(tekst);
    ASSERT_NE(odczytane, nullptr);
    EXPECT_EQ(odczytane->Fsr, Currency::FromRaw(1));
    EXPECT_EQ(odczytane->Lmax, Currency::FromRaw(-125000));
    // Reading gives back the rounded value, so the last digits of such a large amount are lost in
    // a round trip.
    EXPECT_EQ(odczytane->U, Currency::FromRaw(12345678901234600));

    TKryteriaOcen najwieksze;
    // The largest amount is 922337203685477.5807; rounded to 15 digits it becomes 922337203685478,
    // with no decimals and no exponent.
    najwieksze.Cmax = Currency::FromRaw(std::numeric_limits<int64_t>::max());
    EXPECT_TRUE(ObjectToJsonText(&najwieksze).contains(QStringLiteral("\"Cmax\":922337203685478,")));
}

TEST(JsonAPS, WriteReadWriteIsByteIdentical)
{
    const auto we = PelneWejscie();
    SprawdzObieg(we.get());
    // The string with special characters is checked directly, because SprawdzObieg compares only
    // texts and would miss an escape that is never restored.
    const auto odczytane = JsonTextToObject<TDaneWejsciowe>(ObjectToJsonText(we.get()));
    ASSERT_NE(odczytane, nullptr);
    EXPECT_EQ(odczytane->ZleceniaDoPlan->front()->OperacjeDoPlanowania->front()->GrupyZasobow->back()
                  ->IdentyfikatorKompetencji,
              QStringLiteral("spaw\\acz \"A\"\r\n"));

    // Parameters and criteria are roots of their own, with switches, counts and amounts instead of
    // nested lists.
    TParametryHarmonogramu p;
    p.EDD = true;
    p.Losowe = true;
    p.LiczbaIteracjiLos = 250;
    SprawdzObieg(&p);
    TKryteriaOcen k;
    k.Cmax = Currency::FromDouble(0.5);
    k.Tsr = 3;
    SprawdzObieg(&k);
    const auto wy = PelneWyjscie();
    SprawdzObieg(wy.get());
}

TEST(JsonAPS, FreeObjectTreeFreesTheTreeOrOnlyWhatItReaches)
{
    // release() hands the tree to a raw pointer, so from here on only FreeObjectTree frees it.
    TDaneWejsciowe* d = PelneWejscie().release();
    // With true the root survives: its lists are freed and set to null, while a plain number such
    // as DataStop keeps its 480.
    FreeObjectTree(d, true);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ZleceniaDoPlan, nullptr);
    EXPECT_EQ(d->Relacje, nullptr);
    EXPECT_EQ(d->DataStop, 480);
    // Without the flag the root is freed too and the caller's pointer becomes null, so the
    // repeated call on null must do nothing.
    FreeObjectTree(d);
    EXPECT_EQ(d, nullptr);
    FreeObjectTree(d);
}

// The reader finds classes by the qualified names written in the text, so a class absent from the
// table could not be read back. An unknown name gives null and no exception.
TEST(JsonAPS, KnowsEveryExchangeClassByItsQualifiedName)
{
    for (const char* nazwa : {"uStrukturaAPS.TDaneWejsciowe", "uStrukturaAPS.TZlecenie", "uStrukturaAPS.TOperacja",
                              "uStrukturaAPS.TGrupa", "uStrukturaAPS.TZasob", "uStrukturaAPS.TOperacjaZaplanowana",
                              "uStrukturaAPS.TZasobZaplanowany", "uStrukturaAPS.TRelacja", "uStrukturaAPS.TZasobKal",
                              "uStrukturaAPS.TZasobCzasWolny", "uStrukturaAPS.TParametryHarmonogramu",
                              "uStrukturaAPS.TKryteriaOcen", "uStrukturaAPS.TDaneWyjsciowe",
                              "uStrukturaAPS.THarmonogram", "uStrukturaAPS.TWskazniki", "uStrukturaAPS.TOperacjaWy",
                              "uStrukturaAPS.TZasobWy", "JSONSerializer.TWTObjectList", "JSONSerializer.TWTList",
                              "JSONSerializer.TWTStringList"})
        EXPECT_NE(KlasaAPSPoNazwie(QString::fromLatin1(nazwa)), nullptr) << nazwa;
    EXPECT_EQ(KlasaAPSPoNazwie(QStringLiteral("uStrukturaAPS.TNic")), nullptr);
}

// --- Texts the reader refuses ---

QString Kryteria(const QString& pola)
{
    // Wraps fields into a criteria object; it serves as a well-formed text whose root has the
    // wrong class.
    return QStringLiteral("{\"type\":\"uStrukturaAPS.TKryteriaOcen\",\"id\":1,\"fields\":{") + pola +
           QStringLiteral("}}");
}

// Wraps fields into an input root with id 1. Objects placed inside it therefore count from 2.
QString Wejscie(const QString& pola)
{
    return QStringLiteral("{\"type\":\"uStrukturaAPS.TDaneWejsciowe\",\"id\":1,\"fields\":{") + pola +
           QStringLiteral("}}");
}

// Gives the field Relacje as a list with id 2, so the first item put into it takes id 3.
QString ListaRelacji(const QString& elementy)
{
    return QStringLiteral("\"Relacje\":{\"type\":\"JSONSerializer.TWTObjectList\",\"id\":2,\"fields\":{"
                          "\"OwnsObject\":true,\"Items\":[") +
           elementy + QStringLiteral("]}}");
}

// The fields are appended after arg() has filled in the id, so a percent sign in them would not be
// taken as a placeholder.
QString Relacja(int id, const QString& pola)
{
    return QStringLiteral("{\"type\":\"uStrukturaAPS.TRelacja\",\"id\":%1,\"fields\":{").arg(id) + pola +
           QStringLiteral("}}");
}

struct TZlyTekst {
    const char* opis;
    QString tekst;
    // Empty: the read gives nil; else the text the error holds.
    QString blad;
};

// Prints the description for GoogleTest, since some texts are 200000 characters long.
void PrintTo(const TZlyTekst& t, std::ostream* os)
{
    *os << t.opis;
}

class CzytnikAPS : public testing::TestWithParam<TZlyTekst> {};

// An empty blad asks for a null result without an exception; otherwise the read must throw, and
// the message must contain the given text.
TEST_P(CzytnikAPS, RefusesWithItsMessageAndKeepsNothing)
{
    const TZlyTekst& t = GetParam();
    if (t.blad.isEmpty()) {
        EXPECT_EQ(JsonTextToObject<TDaneWejsciowe>(t.tekst), nullptr);
        return;
    }
    // Reaching FAIL means that the text was accepted or only gave null, and both are wrong for a
    // case with a message.
    try {
        (void)JsonTextToObject<TDaneWejsciowe>(t.tekst);
        FAIL() << "no error";
    } catch (const EStrukturaJSONAPS& e) {
        // Only a part of the message is compared, so a case can name just the words that matter
        // for it.
        EXPECT_TRUE(e.Tekst().contains(t.blad)) << e.Tekst().toStdString();
    }
}

const QString kRelacja12 = QStringLiteral("\"OperacjaNad\":2,\"OperacjaPod\":1");

// Broken syntax, excessive depth and a wrong root give null; a readable tree with bad content
// throws. The truncated case loses its last three closing braces. The number 4294967297 is 2 to
// the power 32 plus 1, which would silently become 1 if it were cut to 32 bits, so it has to be
// refused by range. References are refused both to an earlier item and from the root to itself.
INSTANTIATE_TEST_SUITE_P(
    Teksty, CzytnikAPS,
    testing::Values(
        TZlyTekst{"root of another class", Kryteria(QStringLiteral("\"Cmax\":1")), {}},
        TZlyTekst{"not JSON", QStringLiteral("to nie JSON"), {}},
        TZlyTekst{"truncated", Wejscie(ListaRelacji(Relacja(3, kRelacja12))).chopped(3), {}},
        TZlyTekst{"two values", Wejscie({}) + Wejscie({}), {}},
        TZlyTekst{"100000 levels", QString(100000, u'[') + QString(100000, u']'), {}},
        TZlyTekst{"unknown type",
                  Wejscie(ListaRelacji(QStringLiteral(
                      "{\"type\":\"uStrukturaAPS.TNic\",\"id\":3,\"fields\":{}}"))),
                  QStringLiteral("nieznany typ \"uStrukturaAPS.TNic\"")},
        TZlyTekst{"unknown field", Wejscie(QStringLiteral("\"DataStart\":5")),
                  QStringLiteral("Internal: Field DataStart cannot be found in type uStrukturaAPS.TDaneWejsciowe")},
        TZlyTekst{"no id and no ref",
                  Wejscie(ListaRelacji(QStringLiteral("{\"type\":\"uStrukturaAPS.TRelacja\",\"fields\":{}}"))),
                  QStringLiteral("nie ma ani \"id\", ani \"ref\"")},
        TZlyTekst{"text for an integer", Wejscie(QStringLiteral("\"DataStop\":\"5\"")),
                  QStringLiteral("pole DataStop typu uStrukturaAPS.TDaneWejsciowe: wartość nie pasuje")},
        TZlyTekst{"real for an integer", Wejscie(QStringLiteral("\"DataStop\":1.5")),
                  QStringLiteral("wartość nie pasuje")},
        TZlyTekst{"an object of another class in a list",
                  Wejscie(ListaRelacji(QStringLiteral("{\"type\":\"uStrukturaAPS.TZasob\",\"id\":3,\"fields\":{}}"))),
                  QStringLiteral("obiekt typu uStrukturaAPS.TZasob w miejscu obiektu typu uStrukturaAPS.TRelacja")},
        TZlyTekst{"a list that is an array", Wejscie(QStringLiteral("\"Relacje\":[]")),
                  QStringLiteral("pole Relacje typu uStrukturaAPS.TDaneWejsciowe: wartość nie pasuje")},
        TZlyTekst{"a reference",
                  Wejscie(ListaRelacji(Relacja(3, kRelacja12) +
                                       QStringLiteral(",{\"type\":\"uStrukturaAPS.TRelacja\",\"ref\":3}"))),
                  QStringLiteral("odwołaniem \"ref\"")},
        TZlyTekst{"a reference to itself", QStringLiteral("{\"type\":\"uStrukturaAPS.TDaneWejsciowe\",\"ref\":1}"),
                  QStringLiteral("odwołaniem \"ref\"")},
        TZlyTekst{"integer out of range", Wejscie(QStringLiteral("\"DataStop\":4294967297")),
                  QStringLiteral("liczba 4294967297 poza zakresem")},
        TZlyTekst{"30-digit integer", Wejscie(QStringLiteral("\"DataStop\":123456789012345678901234567890")),
                  QStringLiteral("poza zakresem")},
        TZlyTekst{"30-digit Currency",
                  Wejscie(ListaRelacji(Relacja(3, QStringLiteral("\"Procent\":123456789012345678901234567890")))),
                  QStringLiteral("pole Procent typu uStrukturaAPS.TRelacja: liczba 123456789012345678901234567890 "
                                 "poza zakresem")}));

} // namespace
