/*
 * Checks the model map from lookup to classification: finding an entry by class and field, naming
 * the entry kinds, telling which fields are pseudonymised, explaining why a type is not supported,
 * and deciding how a field is treated. The type check is fed chains of nested records built by a
 * helper, which the calling test has to keep alive. The classification test registers a small
 * class next to the fixture classes and adds entries to a copy of the fixture map, some fitting
 * the fields and some contradicting them. A classification takes a field together with its
 * declaring class, and KlasaOczekiwana then works on the result.
 */
#include <gtest/gtest.h>

#include "fiksturaklas.h"
#include "files/mapamodelu.h"

namespace {

using namespace zorv::test;

TEST(MapaModelu, EntriesAreFoundByDeclaringClassAndFieldWithoutRegardToCase)
{
    // The expected indexes below lie in this list of 54, where 53 is the last one. Adding or
    // reordering entries shifts them.
    EXPECT_EQ(TMapaModelu::Program().Wpisy.size(), 54U);
    EXPECT_EQ(FindMapEntry(QStringLiteral("tbazakalendarzy"), QStringLiteral("LISTAKALENDARZY")), 0);
    EXPECT_EQ(FindMapEntry(QStringLiteral("ZASOB"), QStringLiteral("ListaOkresowN")), 6);
    // The inherited field is keyed by its declaring class only.
    EXPECT_EQ(FindMapEntry(QStringLiteral("TStanowisko"), QStringLiteral("ListaOkresowN")), -1);
    EXPECT_EQ(FindMapEntry(QStringLiteral("TGrupaKryteriowOceny"), QStringLiteral("ListaZlecen")), 53);
    // A lookup without a match gives -1, because 0 is the index of a real entry.
    EXPECT_EQ(FindMapEntry(QStringLiteral("TKalendarz"), QStringLiteral("ListaOkresow")), -1);
}

TEST(MapaModelu, KindNamesAndPseudonymisedFields)
{
    EXPECT_EQ(MapKindName(lWlasna), "lWlasna");
    EXPECT_EQ(MapKindName(oWlasny), "oWlasny");
    EXPECT_EQ(MapKindName(6), "?");
    EXPECT_EQ(MapKindName(-1), "?");

    // The class matters as well as the field: "OWNER" is pseudonymised in TBC_Block but not in
    // TOkres. "Komentarz" is accepted even under the class name "x". The mixed spellings show that
    // case is ignored in both names.
    struct TPrzypadek {
        const char* klasa;
        const char* pole;
        bool pseudonim;
    };
    const TPrzypadek przypadki[] = {
        {"TOkres", "nazwa", true},          {"TStanowisko", "SYMBOL", true},
        {"TZdarzenie", "Opis", true},       {"x", "Komentarz", true},
        {"tbc_block", "OWNER", true},       {"TBC_Block", "info", true},
        {"TSkladnikProcesuNieplanowany", "uwagi", true},
        {"TOkres", "Owner", false},         {"TBC_Block", "Hash", false},
        {"TStanowisko", "Id", false},
    };
    for (const TPrzypadek& p : przypadki)
        EXPECT_EQ(IsPseudonymisedField(QString::fromLatin1(p.klasa), QString::fromLatin1(p.pole)), p.pseudonim)
            << p.klasa << "." << p.pole;
}

// A record type whose member at the end of `glebokosc` nested records is t.
TOpisTypu* Zagniezdzony(std::vector<std::unique_ptr<TOpisTypu>>& typy, const TOpisTypu* t, int glebokosc)
{
    // The chain grows from the inside out, so the record made last is R0, the outermost, and it is
    // the one returned. With glebokosc 2 the first pass makes R1 around t and the second makes R0
    // around R1. glebokosc must be at least 1, since with 0 no record is made for back() to
    // return.
    const TOpisTypu* wewnetrzny = t;
    for (int i = glebokosc - 1; i >= 0; --i) {
        auto r = std::make_unique<TOpisTypu>();
        r->Nazwa = QStringLiteral("R%1").arg(i);
        r->Rodzaj = TRodzajTypu::Rekord;
        r->PolaRekordu.push_back({QStringLiteral("p"), r->Nazwa, wewnetrzny, 0, nullptr});
        // The plain pointer is taken before the move. Moving the unique_ptr does not move the
        // record, so the pointer stays valid for as long as typy holds its element.
        wewnetrzny = r.get();
        typy.push_back(std::move(r));
    }
    return typy.back().get();
}

TEST(MapaModelu, SupportedTypeCheckNamesWhatStopsAType)
{
    const TTypyModelu& typy = TypyFikstury();
    std::vector<std::unique_ptr<TOpisTypu>> wlasne;
    const TOpisTypu& klasa = *ZnajdzPole(typy.Klasa(QStringLiteral("TFxA"))->Pola, QStringLiteral("wInny"))->Typ;

    // The check gives an empty text for a supported type and otherwise the reason, preceded by the
    // records and fields that lead to the offending type.
    EXPECT_EQ(SprawdzTypWartosci(typy, nullptr), "brak informacji RTTI o typie pola");
    EXPECT_EQ(SprawdzTypWartosci(typy, &OpisTypuTFxRekord()), "");
    EXPECT_EQ(SprawdzTypWartosci(typy, &OpisTypuDni()), "");
    EXPECT_EQ(SprawdzTypWartosci(typy, &OpisTypu<std::vector<float>>()), "");
    EXPECT_EQ(SprawdzTypWartosci(typy, Zagniezdzony(wlasne, &klasa, 1)), "rekord R0, pole p: typ TFxA");
    // The last argument adds the kind of the type in parentheses after its name.
    EXPECT_EQ(SprawdzTypWartosci(typy, Zagniezdzony(wlasne, &klasa, 1), 0, true),
              "rekord R0, pole p: typ TFxA (class)");
    // Five levels of records hold a plain value at depth 5; six reach depth 6.
    EXPECT_EQ(SprawdzTypWartosci(typy, Zagniezdzony(wlasne, &OpisTypu<int32_t>(), 5)), "");
    EXPECT_EQ(SprawdzTypWartosci(typy, Zagniezdzony(wlasne, &OpisTypu<int32_t>(), 6)),
              "rekord R0, pole p: rekord R1, pole p: rekord R2, pole p: rekord R3, pole p: rekord R4, pole p: "
              "rekord R5, pole p: typ zagniezdzony zbyt gleboko: Integer");
}

// Fields on both sides of the rule that takes a pointer for a reference: of w, wxy and wA only wA
// passes, and the vector wLista does not. Inny, Zwykle and Wpisana get map entries in the test
// below.
struct TFxW : TBazowa {
    TFxA* w = nullptr;
    TFxA* wxy = nullptr;
    TFxA* wA = nullptr;
    TFxA* Inny = nullptr;
    std::vector<TFxA*> wLista;
    int32_t Zwykle = 0;
    std::vector<TFxA*> Wpisana;

    static TOpisKlasy OpisKlasy()
    {
        return TBudowaOpisuKlasy<TFxW, TBazowa>("TFxW", "TBazowa", "dziedzina")
            .Pole(ZORV_POLE_KLASY(TFxW, w))
            .Pole(ZORV_POLE_KLASY(TFxW, wxy))
            .Pole(ZORV_POLE_KLASY(TFxW, wA))
            .Pole(ZORV_POLE_KLASY(TFxW, Inny))
            .Pole(ZORV_POLE_KLASY(TFxW, wLista))
            .Pole(ZORV_POLE_KLASY(TFxW, Zwykle))
            .Pole(ZORV_POLE_KLASY(TFxW, Wpisana))
            .Opis();
    }
};

TEST(MapaModelu, FieldsAreClassifiedByTheirEntryOrByTheReferenceRule)
{
    // TFxZ is not registered, so the entry that names it further down refers to an unknown class.
    const TTypyModelu typy({TBazowa::OpisKlasy(), TFxA::OpisKlasy(), TFxW::OpisKlasy()});
    TMapaModelu mapa = MapaFikstury();
    // This entry calls an integer field a reference, and the next one gives lWlasna to a single
    // pointer. Both contradict the field's type, so the fields end as BezObslugi with
    // NiezgodnyWpis set.
    mapa.Wpisy.push_back({QStringLiteral("TFxW.Zwykle"), oOdwolanie, QString(), true, QString()});
    mapa.Wpisy.push_back({QStringLiteral("TFxW.Inny"), lWlasna, QStringLiteral("TFxA"), true, QString()});
    // The uneven spaces are part of the test: the names have to come out as TFxA, TFxW and TFxZ
    // without them.
    mapa.Wpisy.push_back({QStringLiteral("TFxW.Wpisana"), lOdwolania, QStringLiteral("TFxA, TFxW ,TFxZ"), true,
                          QString()});
    const TOpisKlasy& w = *typy.Klasa(QStringLiteral("TFxW"));
    const TOpisKlasy* a = typy.Klasa(QStringLiteral("TFxA"));
    // The second member is the declaring class, whose name forms the first half of the entry's
    // key, as in "TFxW.Inny".
    const auto klasyfikacja = [&](const char* nazwa) {
        return KlasyfikujPole(typy, mapa, {ZnajdzPole(w.Pola, QString::fromLatin1(nazwa)), &w});
    };
    struct TPrzypadek {
        const char* pole;
        TRodzajPolaMapy rodzaj;
    };
    const TPrzypadek przypadki[] = {
        {"w", TRodzajPolaMapy::BezObslugi},      {"wxy", TRodzajPolaMapy::BezObslugi},
        {"wA", TRodzajPolaMapy::Odwolanie},      {"Inny", TRodzajPolaMapy::BezObslugi},
        {"wLista", TRodzajPolaMapy::BezObslugi}, {"Zwykle", TRodzajPolaMapy::BezObslugi},
        {"Wpisana", TRodzajPolaMapy::ListaOdwolan},
    };
    for (const TPrzypadek& p : przypadki)
        EXPECT_EQ(klasyfikacja(p.pole).Rodzaj, p.rodzaj) << p.pole;

    EXPECT_EQ(klasyfikacja("wA").Elementy, std::vector<const TOpisKlasy*>{a});
    EXPECT_TRUE(klasyfikacja("Inny").NiezgodnyWpis);
    EXPECT_TRUE(klasyfikacja("Zwykle").NiezgodnyWpis);
    // The names after an unknown one are not resolved.
    const TKlasyfikacjaPola wpisana = klasyfikacja("Wpisana");
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(wpisana.Elementy, (std::vector<const TOpisKlasy*>{a, &w}));
    EXPECT_EQ(wpisana.NieznanaKlasa, "TFxZ");
    // Wpisana has two resolved classes and an unknown one, so no single class can be expected and
    // the result is null. The list in TFxA below gives its one class.
    EXPECT_EQ(KlasaOczekiwana(wpisana), nullptr);
    const TPoleKlasy lista{ZnajdzPole(a->Pola, QStringLiteral("Lista")), a};
    EXPECT_EQ(KlasaOczekiwana(KlasyfikujPole(typy, mapa, lista)), a);
}

} // namespace
