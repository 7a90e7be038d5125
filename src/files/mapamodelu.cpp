/*
 * Keeps the program's model map as a fixed table and decides from it how the model files treat a
 * field of a class. KlasyfikujPole first looks for an entry by declaring class and field name; an
 * entry whose kind fits the field's type decides the kind and the element classes. Without an
 * entry SprawdzTypWartosci tells whether the type is a plain value, and a naming rule catches
 * references. What remains is returned as unhandled, with the reason.
 */
#include "files/mapamodelu.h"

#include <array>

namespace {

// The braces fill TWpisMapy by position, so the order here must follow the struct's members. Keys
// and class names go through Latin-1, remarks through UTF-8, so a remark may hold other letters.
TWpisMapy W(const char* pole, TRodzajWpisu rodzaj, const char* elementy, const char* uwagi = "")
{
    return {QString::fromLatin1(pole), rodzaj, QString::fromLatin1(elementy), true, QString::fromUtf8(uwagi)};
}

std::vector<TWpisMapy> Wpisy()
{
    // Wpis returns the first match, so a second row with the same key would have no effect. Rows
    // count from zero: the remark "as entry 38" means TOperacjaTech.ListaRelacji_Poprzedniki, the
    // row just above it, and a row inserted or removed earlier makes that number wrong.
    return {
        W("TBazaKalendarzy.ListaKalendarzy", lWlasna, "TKalendarz"),
        W("TKalendarz.ListaOkresowNiecykl", lWlasna, "TOkres", "input data"),
        W("TKalendarz.ListaOkresowCyklicznych", lWlasna, "TOkres", "input data"),
        W("TKalendarz.ListaOkresowNegatywnych", lPomijana, "TOkres", "rebuilt from scratch at generation; empty after a read"),
        W("TKalendarz.ListaOkresowPozytywnych_Wydajnosci", lWlasna, "TOkres",
          "input data that generation extends; saved in its current state"),
        W("TKalendarz.TydzienRoboczy", lPomijana, "TOkres", "working week rebuilt from the cyclic periods"),
        W("ZASOB.ListaOkresowN", lWlasna, "TOkres", "the resource's own negative periods"),
        W("ZASOB.ListaOkresowNZbiorcza", lPomijana, "TOkres", "rebuilt at every scheduling"),
        W("ZASOB.ListaPrzerw", lPomijana, "TPrzerwa", "built at generation; empty after a read"),
        W("ZASOB.ListaHPolP", lPomijana, "THPole", "schedule"),
        W("ZASOB.ListaBC_Historia", lWlasna, "TBC_Block", "ledger blocks; the resource frees them"),
        W("TBC_Block.wOkresu", oWlasny, "",
          "owned despite the \"w\" prefix: the block creates and frees its period"),
        W("TSystemProdukcyjny.ListaStanowisk", lWlasna, "TStanowisko"),
        W("TSystemProdukcyjny.ListaPracownikow", lWlasna, "TPracownik"),
        W("TSystemProdukcyjny.ListaGrupKompetencji", lWlasna, "TGrupaKompetencji"),
        W("TSystemProdukcyjny.ListaHPolPZbiorcza", lPomijana, "THPole", "schedule"),
        W("TSystemProdukcyjny.ListaMacierzyTpz", lWlasna, "TMacierzTpz"),
        W("TMacierzTpz.ListaGrupTpz", lWlasna, "TGrupaTpz"),
        W("TGrupaTpz.ListaRelacjiTpz", lWlasna, "TRelacjaTpz"),
        W("TGrupaKompetencji.ListaKompetencji", lOdwolania, "TKompetencja", "owned by TPracownik.ListaKompetencji"),
        W("TGrupaKompetencji.ZasobNadrzedny", oOdwolanie, ""),
        W("TKompetencja.ListaZasobowZaleznych", lOdwolania, "ZASOB", "workers and workstations of the production system"),
        W("TPracownik.ListaKompetencji", lWlasna, "TKompetencja", "the worker frees them"),
        W("TProgramProdukcji.ListaZlecenP", lWlasna, "TZlecenieProd"),
        W("TProgramProdukcji.ListaZlecenDoHarmonogramowania", lWlasna, "TZlecenieDoHarm"),
        W("TProgramProdukcji.ListaProcesowT", lWlasna, "TProcesTech"),
        W("TProgramProdukcji.ListaRelacjiMiedzyOperacjami", lWlasna, "TRelacjaOperacji"),
        W("TZlecenieProd.ListaProcesowZ", lWlasna, "TProcesZlec"),
        W("TProcesZlec.ListaOperacjiZ", lWlasna, "TOperacjaZlec"),
        W("TProcesZlec.ListaPoprzednikowProcesuZ", lOdwolania, "TProcesZlec"),
        W("TProcesZlec.ListaNastepnikowProcesuZ", lOdwolania, "TProcesZlec"),
        W("TOperacjaZlec.ListaWariantowOZ", lWlasna, "TWariantOperacjiZlec"),
        W("TProcesTech.ListaPoprzednikowProcesu", lOdwolania, "TProcesTech"),
        W("TProcesTech.ListaNastepnikowProcesu", lOdwolania, "TProcesTech"),
        W("TProcesTech.ListaSkladnikowNieplanowanych", lWlasna, "TSkladnikProcesuNieplanowany"),
        W("TProcesTech.ListaOperacjiTechnol", lWlasna, "TOperacjaTech"),
        W("TOperacjaTech.ListaKompetencji", lWlasna, "TKompetencja", "the operation frees them"),
        W("TOperacjaTech.ListaWariantow", lWlasna, "TWariantOperacji"),
        W("TOperacjaTech.ListaRelacji_Poprzedniki", lOdwolania, "TRelacjaOperacji",
          "owned by TProgramProdukcji.ListaRelacjiMiedzyOperacjami"),
        W("TOperacjaTech.ListaRelacji_Nastepniki", lOdwolania, "TRelacjaOperacji", "as entry 38"),
        W("TWariantOperacji.ListaZasobowZaleznych", lOdwolania, "ZASOB", "workers and workstations"),
        W("TRelacjaOperacji.Poprzednia", oOdwolanie, ""),
        W("TRelacjaOperacji.Nastepna", oOdwolanie, ""),
        W("TZlecenieDoHarm.ListaProcesowDoHarmonogramowania", lWlasna, "TProcesDoHarm"),
        W("TTablicaZdarzen.ListaTypowZaklocen", lPominietaSwiadomie, "", "filled nowhere"),
        W("TTablicaZdarzen.ListaZdarzen", lWlasna, "TZdarzenie"),
        W("TBaza_Kryteriow.ListaEkspertow", lWlasna, "TEkspert"),
        W("TBaza_Kryteriow.ListaGrupKryteriowOceny", lWlasna, "TGrupaKryteriowOceny",
          "the first two groups are the system's"),
        W("TBaza_Kryteriow.OcenaHZagr", lPomijana, "", "ratings of schedules: results"),
        W("TEkspert.ListaWszystkichKryteriow", lWlasna, "TKryterium_Oceny",
          "the expert's constructor creates all 16 criteria; the reader replaces them"),
        W("TEkspert.ListaWybranychKryteriow", lOdwolania, "TKryterium_Oceny",
          "references into ListaWszystkichKryteriow"),
        W("TEkspert.OcenaHZagrE", lPomijana, "", "ratings: results"),
        W("TKryterium_Oceny.OcenaH", lPomijana, "", "ratings: results"),
        W("TGrupaKryteriowOceny.ListaZlecen", lPomijana, "THZlecenie", "schedule"),
    };
}

TMapaModelu ZbudujMapeProgramu()
{
    TMapaModelu m;
    // KlasaModelu tries the units in this order, so a class name found in two of them resolves to
    // the earlier one.
    m.Jednostki = {QStringLiteral("dziedzina"), QStringLiteral("uStrukturaAPS"), QStringLiteral("baza_wiedzy")};
    m.Korzenie = {{QStringLiteral("BazaKalendarzy"), QStringLiteral("TBazaKalendarzy")},
                  {QStringLiteral("SystemProdukcyjny"), QStringLiteral("TSystemProdukcyjny")},
                  {QStringLiteral("ProgramProdukcji"), QStringLiteral("TProgramProdukcji")},
                  {QStringLiteral("TablicaZdarzen"), QStringLiteral("TTablicaZdarzen")},
                  {QStringLiteral("BazaKryteriow"), QStringLiteral("TBaza_Kryteriow")}};
    m.KorzeniePominiete = {{QStringLiteral("BazaReakcji"), QStringLiteral("TBazaReakcji")},
                           {QStringLiteral("BazaAlgorytmow"), QStringLiteral("TBazaAlgorytmow")},
                           {QStringLiteral("HistoriaRS"), QStringLiteral("THistoriaRS")}};
    m.PolaUstawien = {QStringLiteral("UstawieniaINI_wykresy"), QStringLiteral("UstawieniaINI"),
                      QStringLiteral("UstawieniaINI_YV"),      QStringLiteral("UstawieniaINI_Mrowki"),
                      QStringLiteral("UstGenDanych"),          QStringLiteral("UstawieniaPlikZDanymi")};
    for (const char* pole : {"czas_zero", "jedn_czasu", "AltMach", "Zaz_Operacji", "FlSh", "Force_backward",
                             "WyszukiwanieWariantow", "WirtaLonDataStop", "UstawieniaNadpisaneZDanychWejsciowych",
                             "JsonWy_TylkoSkonczoneZlecenia", "TrybJSON", "SchedulingStrategy", "ReschedulingOffset"})
        m.PolaStanu.push_back({QString::fromLatin1(pole), true, QString()});
    m.Wpisy = Wpisy();
    return m;
}

bool RownyBezWielkosci(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// The local static is built on the first call, once even when threads race for it; later calls
// return the same object.
const TMapaModelu& TMapaModelu::Program()
{
    static const TMapaModelu mapa = ZbudujMapeProgramu();
    return mapa;
}

// Scans the table for "class.field" and returns a zero-based position that holds for this map's
// Wpisy alone. Wpis("TBC_Block", "wokresu") on the program's map gives 11.
int TMapaModelu::Wpis(const QString& klasa, const QString& pole) const
{
    const QString klucz = klasa + QLatin1Char('.') + pole;
    for (std::size_t i = 0; i < Wpisy.size(); ++i)
        if (RownyBezWielkosci(Wpisy[i].Pole, klucz))
            return static_cast<int>(i);
    return -1;
}

// Asks for "unit.name", for example "dziedzina.TOkres", unit by unit. A class outside Jednostki
// gives nullptr even if typy knows it.
const TOpisKlasy* TMapaModelu::KlasaModelu(const TTypyModelu& typy, const QString& nazwa) const
{
    for (const QString& jednostka : Jednostki)
        if (const TOpisKlasy* k = typy.KlasaKwalifikowana(jednostka + QLatin1Char('.') + nazwa))
            return k;
    return nullptr;
}

int FindMapEntry(const QString& klasa, const QString& pole)
{
    return TMapaModelu::Program().Wpis(klasa, pole);
}

QString MapKindName(int rodzaj)
{
    // Indexed by the enumerator's value, so the names must stand in the order of TRodzajWpisu: 4
    // gives "oOdwolanie". A new kind needs its name at the same position and a larger array size.
    static const std::array<const char*, 6> nazwy = {"lWlasna",    "lOdwolania", "lPomijana",
                                                     "lPominietaSwiadomie", "oOdwolanie", "oWlasny"};
    if (rodzaj < 0 || rodzaj >= static_cast<int>(nazwy.size()))
        return QStringLiteral("?");
    return QString::fromLatin1(nazwy[static_cast<std::size_t>(rodzaj)]);
}

// Goes by names alone: the first list matches in any class, the second only together with its
// class. The field's type is not looked at; TOpisyKlasJ::Opis adds the condition that it is a
// plain text.
bool IsPseudonymisedField(const QString& klasa, const QString& pole)
{
    for (const char* nazwa : {"Nazwa", "Symbol", "Komentarz", "Opis"})
        if (RownyBezWielkosci(pole, QString::fromLatin1(nazwa)))
            return true;
    const QString klucz = klasa + QLatin1Char('.') + pole;
    for (const char* k : {"TBC_Block.Owner", "TBC_Block.Info", "TSkladnikProcesuNieplanowany.Projekt",
                          "TSkladnikProcesuNieplanowany.NazwaCzesciGlownej", "TSkladnikProcesuNieplanowany.Uwagi"})
        if (RownyBezWielkosci(klucz, QString::fromLatin1(k)))
            return true;
    return false;
}

// Walks arrays and records down to their parts and returns at the first part that cannot be
// carried. Each level puts its own name in front on the way back, so the text reads from the
// outside in: "rekord R, pole P: typ X". zRodzajem only adds the kind to that last piece.
QString SprawdzTypWartosci(const TTypyModelu& typy, const TOpisTypu* typ, int glebokosc, bool zRodzajem)
{
    if (typ == nullptr)
        return QStringLiteral("brak informacji RTTI o typie pola");
    const QString nazwa = typy.NazwaTypu(*typ);
    // Levels 0 to 5 are examined; anything at level 6 is refused, even a plain number, so six
    // arrays nested in one another fail at the innermost element. The limit also ends the
    // recursion for a record that contains a dynamic array of itself.
    if (glebokosc >= 6)
        return QStringLiteral("typ zagniezdzony zbyt gleboko: ") + nazwa;
    switch (typ->Rodzaj) {
    case TRodzajTypu::Calkowity:
    case TRodzajTypu::Int64:
    case TRodzajTypu::Znak:
    case TRodzajTypu::ZnakSzeroki:
    case TRodzajTypu::Wyliczeniowy:
    case TRodzajTypu::Zmiennoprzecinkowy:
    case TRodzajTypu::KrotkiNapis:
    case TRodzajTypu::Zbior:
    case TRodzajTypu::NapisAnsi:
    case TRodzajTypu::NapisSzeroki:
    case TRodzajTypu::NapisUnicode:
        return {};
    case TRodzajTypu::Tablica: {
        const QString e = SprawdzTypWartosci(typy, typ->Element, glebokosc + 1, zRodzajem);
        return e.isEmpty() ? e : QStringLiteral("tablica ") + nazwa + QStringLiteral(": ") + e;
    }
    case TRodzajTypu::Rekord:
        for (const TOpisPola& p : typ->PolaRekordu) {
            const QString e = SprawdzTypWartosci(typy, p.Typ, glebokosc + 1, zRodzajem);
            if (!e.isEmpty())
                return QStringLiteral("rekord ") + nazwa + QStringLiteral(", pole ") + p.Nazwa + QStringLiteral(": ") + e;
        }
        return {};
    case TRodzajTypu::TablicaDynamiczna: {
        const QString e = SprawdzTypWartosci(typy, typ->Element, glebokosc + 1, zRodzajem);
        return e.isEmpty() ? e : QStringLiteral("tablica dynamiczna ") + nazwa + QStringLiteral(": ") + e;
    }
    // Class types end here, so a class field always yields a text; KlasyfikujPole relies on that
    // to reach its reference rule.
    default:
        if (zRodzajem)
            return QStringLiteral("typ ") + nazwa + QStringLiteral(" (") + NazwaRodzajuTypu(typ->Rodzaj) + QLatin1Char(')');
        return QStringLiteral("typ ") + nazwa;
    }
}

namespace {

// Element classes of an entry: the names of Elementy in order; the first
// that names no model class stops the list.
void RozwiazElementy(const TTypyModelu& typy, const TMapaModelu& mapa, const QString& elementy, TKlasyfikacjaPola& k)
{
    for (const QString& surowa : elementy.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString nazwa = surowa.trimmed();
        if (nazwa.isEmpty())
            continue;
        const TOpisKlasy* klasa = mapa.KlasaModelu(typy, nazwa);
        if (klasa == nullptr) {
            // Classes found before the unknown name stay in k.Elementy: "TOkres, X, TPrzerwa" with
            // X unknown leaves TOkres alone. NieznanaKlasa tells this from a complete list.
            k.NieznanaKlasa = nazwa;
            return;
        }
        k.Elementy.push_back(klasa);
    }
}

// True for a "w" followed by a capital A to Z: "wOkresu" passes, "waga" and "w" do not. The length
// test must come first, as at(1) needs a second character.
bool RegulaW(const QString& nazwa)
{
    return nazwa.size() >= 2 && nazwa.at(0) == QLatin1Char('w') && nazwa.at(1) >= QLatin1Char('A') &&
           nazwa.at(1) <= QLatin1Char('Z');
}

TRodzajPolaMapy RodzajWpisu(TRodzajWpisu r)
{
    switch (r) {
    case lWlasna: return TRodzajPolaMapy::ListaWlasna;
    case lOdwolania: return TRodzajPolaMapy::ListaOdwolan;
    case oOdwolanie: return TRodzajPolaMapy::Odwolanie;
    case oWlasny: return TRodzajPolaMapy::ObiektWlasny;
    // lPomijana and lPominietaSwiadomie both end here; a kind added to the enum without its own
    // case would be treated as skipped too.
    default: return TRodzajPolaMapy::Pomijane;
    }
}

} // namespace

// Needs both pole.Klasa and pole.Pole set. The result starts as BezObslugi and keeps that kind on
// two ways out: a field without an entry that no rule covers, with the reason in Problem, and an
// entry that does not fit, with NiezgodnyWpis set and Problem empty.
TKlasyfikacjaPola KlasyfikujPole(const TTypyModelu& typy, const TMapaModelu& mapa, const TPoleKlasy& pole)
{
    TKlasyfikacjaPola k;
    const TOpisTypu* typ = pole.Pole->Typ;
    k.Lista = typ != nullptr && typ->JestLista();
    const bool klasowy = typ != nullptr && typ->Rodzaj == TRodzajTypu::Klasa;
    k.Wpis = mapa.Wpis(pole.Klasa->Nazwa, pole.Pole->Nazwa);
    if (k.Wpis < 0) {
        const QString problem = SprawdzTypWartosci(typy, typ);
        if (problem.isEmpty()) {
            k.Rodzaj = TRodzajPolaMapy::Proste;
        } else if (klasowy && !k.Lista && RegulaW(pole.Pole->Nazwa)) {
            // The entry search came first, so an entry overrides this rule: TBC_Block.wOkresu is
            // named like a reference but is owned. If the declared class is not found, the field
            // is still a reference, with no element class.
            k.Rodzaj = TRodzajPolaMapy::Odwolanie;
            if (const TOpisKlasy* zadeklarowana = typy.KlasaTypu(*typ))
                k.Elementy.push_back(zadeklarowana);
        } else {
            k.Problem = problem;
        }
        return k;
    }
    const TWpisMapy& wpis = mapa.Wpisy[static_cast<std::size_t>(k.Wpis)];
    k.Pewny = wpis.Pewny;
    // List kinds, the two skipped ones included, need a list type, and the object kinds a class
    // type. An lPomijana entry on an integer field is thus a mismatch, not a skipped field.
    const bool rodzajListy = wpis.Rodzaj == lWlasna || wpis.Rodzaj == lOdwolania || wpis.Rodzaj == lPomijana ||
                             wpis.Rodzaj == lPominietaSwiadomie;
    if ((rodzajListy && !k.Lista) || (!rodzajListy && !klasowy)) {
        k.NiezgodnyWpis = true;
        return k;
    }
    k.Rodzaj = RodzajWpisu(wpis.Rodzaj);
    RozwiazElementy(typy, mapa, wpis.Elementy, k);
    const bool obiekt = k.Rodzaj == TRodzajPolaMapy::Odwolanie || k.Rodzaj == TRodzajPolaMapy::ObiektWlasny;
    // Falls back on the field's declared class when the entry names none; an entry with an unknown
    // name gets no fallback. typ cannot be null here, as the object kinds passed the class test
    // above.
    if (obiekt && k.Elementy.empty() && k.NieznanaKlasa.isEmpty() && wpis.Elementy.trimmed().isEmpty())
        if (const TOpisKlasy* zadeklarowana = typy.KlasaTypu(*typ))
            k.Elementy.push_back(zadeklarowana);
    return k;
}

const TOpisKlasy* KlasaOczekiwana(const TKlasyfikacjaPola& k)
{
    return k.Elementy.size() == 1 ? k.Elementy.front() : nullptr;
}
