/*
 * Checks the field tables of the production programme's classes: the names with their order, and
 * the kind given to each field type. Two small templates do the lookup for any record with a
 * static Pola() table, and the tests compare their results with literal lists. The names are
 * matched letter by letter, including one with a Polish letter, so renaming or moving a table
 * entry fails here even if the C++ member keeps its name.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "model/rzbiorwskaznikow.h"
#include "model/tprogramprodukcji.h"

namespace {

template <class Record>
QStringList Nazwy()
{
    // Names are gathered in table order, so comparing the result checks the order as well as the
    // set.
    QStringList nazwy;
    for (const TFieldDescriptor<Record>& d : Record::Pola())
        nazwy << d.Name;
    return nazwy;
}

template <class Record>
TFieldKind Rodzaj(const char* nazwa)
{
    // The name is decoded as UTF-8 because one of them contains a non-ASCII letter.
    const TFieldDescriptor<Record>* d = FindField(Record::Pola(), QString::fromUtf8(nazwa));
    // A fatal assertion cannot be used in a function that returns a value, so a missing field is
    // reported here and the fallback below avoids reading through null.
    EXPECT_NE(d, nullptr) << nazwa;
    return d ? d->Kind : TFieldKind::Text;
}

const QStringList PolaTBazowa = {"Id", "Nazwa", "Symbol", "Komentarz", "idw", "NrInstancji"};

TEST(PolaProgramu, TablesListTheDataFieldsInDeclarationOrder)
{
    EXPECT_EQ(Nazwy<TProcesTech>(), (PolaTBazowa + QStringList{"KolorNaGancie", "IloscWsadu"}));
    EXPECT_EQ(Nazwy<TSkladnikProcesuNieplanowany>(),
              (PolaTBazowa
                  + QStringList{"Ilosc", "Projekt", "NumerS", "NazwaCzesciGlownej", "Opis", "DoWyciecia", "Uwagi"}));
    // This table is long, so its first nine and last four names are compared and the total of 33
    // guards the twenty between them.
    const QStringList operacja = Nazwy<TOperacjaTech>();
    EXPECT_EQ(operacja.mid(0, 9),
              (PolaTBazowa + QStringList{"Id_GrupyOperacjiZlecenieWrtL", "KodStanowiska", "NrOperacji"}));
    EXPECT_EQ(operacja.mid(operacja.size() - 4),
              (QStringList{"OpcjaTpzBWD", "DataStart", "DataStop", "WirtaLonZlecenie"}));
    EXPECT_EQ(operacja.size(), 33);
    // The variant, the relation and the indicators list no base fields, so their tables start with
    // their own names.
    EXPECT_EQ(Nazwy<TWariantOperacji>(),
              (QStringList{"NastepnaPoProcentach", "NastepnaOpoznienie", "t", "tpz", "Koszt", "ID_zewnetrzny"}));
    EXPECT_EQ(Nazwy<TRelacjaOperacji>(), (QStringList{"OperacjaNad", "OperacjaPod", "Procent", "Opoznienie", "Typ"}));
    EXPECT_EQ(Nazwy<RZbiorWskaznikow>(),
              (QStringList{"Cmax", "CSr", "Fmax", "FSr", "Lmax", "LSr", "Tmax", "TSr", "Emax", "ESr", "U"}));
    EXPECT_EQ(Nazwy<TProgramProdukcji>(),
              (PolaTBazowa
                  + QStringList{"LiczbaInstancjiPrzerw", "LiczbaInstancjiZlecen", "IndexOstatniegoProcesu",
                                "LiczbaInstancjiOkresow", "WywlaszczanieProcesow", "Opis"}));
    EXPECT_EQ(Nazwy<TZlecenieProd>(),
              (PolaTBazowa
                  + QStringList{"StrategiaHarm", "Status", "Priorytet", "LiczbaSztuk_wZleceniu",
                                "LiczbaSztuk_wPartii", "Kara", "ZablokowaneDo", "WymuszonaDataZakonczenia", "CrPath",
                                "IdGrupyKryteriowOceny", "RodzajPrzepływu", "Usuniete", "KolorNaGancie", "RelDate",
                                "DDate", "RelDateDT", "DDateDT"}));
    EXPECT_EQ(Nazwy<TProcesZlec>(),
              (PolaTBazowa + QStringList{"IloscWsadu", "LuzCPM", "RelDate", "RelDateDT", "DDate", "DDateDT"}));
    // Position 6 is the first after the six base names, so these three open the class's own
    // fields.
    EXPECT_EQ(Nazwy<TOperacjaZlec>().mid(6, 3), (QStringList{"ReleaseDate", "DueDate", "TerminZazMin"}));
    EXPECT_EQ(Nazwy<TOperacjaZlec>().last(), QStringLiteral("DStMin"));
    EXPECT_EQ(Nazwy<TWariantOperacjiZlec>(), (PolaTBazowa + QStringList{"T", "Tpz", "koszt"}));
}

TEST(PolaProgramu, KindsFollowTheFieldTypes)
{
    // The table name has a Polish letter while the member written through it below,
    // RodzajPrzeplywu, is spelled without it; lookups must use the table's spelling.
    EXPECT_EQ(Rodzaj<TZlecenieProd>("RodzajPrzepływu"), TFieldKind::Word);
    EXPECT_EQ(Rodzaj<TZlecenieProd>("Status"), TFieldKind::Char);
    EXPECT_EQ(Rodzaj<TZlecenieProd>("RelDateDT"), TFieldKind::DateTime);
    EXPECT_EQ(Rodzaj<TRelacjaOperacji>("Procent"), TFieldKind::Currency);
    // The two indicators differ in kind: the first is a 64-bit integer, the second a
    // single-precision number.
    EXPECT_EQ(Rodzaj<RZbiorWskaznikow>("Cmax"), TFieldKind::Int64);
    EXPECT_EQ(Rodzaj<RZbiorWskaznikow>("CSr"), TFieldKind::Single);
    TZlecenieProd z;
    // The value goes in as int64_t although the field is a Word; the descriptor does the
    // conversion.
    FindField(TZlecenieProd::Pola(), QStringLiteral("RodzajPrzepływu"))->Set(z, int64_t{3});
    EXPECT_EQ(z.RodzajPrzeplywu, 3);
    // Declared before the order operation built on its address, so it is destroyed after it.
    TOperacjaTech op;
    TOperacjaZlec oz(&op);
    // Written under the table name DStMin and read back through DataStartMin(), which ties the two
    // together.
    FindField(TOperacjaZlec::Pola(), QStringLiteral("DStMin"))->Set(oz, int64_t{12});
    EXPECT_EQ(oz.DataStartMin(), 12);
}

} // namespace
