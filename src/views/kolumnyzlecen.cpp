#include "views/kolumnyzlecen.h"

#include <algorithm>

#include "app/obslugaT.h"
#include "model/tprocesszlec.h"
#include "model/tprocestech.h"
#include "model/tsystemprodukcyjny.h"
#include "model/tzlecenieprod.h"
#include "platform/dialogservice.h"
#include "platform/formatdatetime.h"
#include "platform/resourcestrings.h"
#include "platform/tcolor.h"

namespace {

using Z = TWierszZlecenia;
using PZ = TWierszProcesuZ;

template <class W, class F>
TKolumnaSG<W> Pokaz(const QString& naglowek, F pokaz)
{
    return {naglowek, [pokaz](const W& w) { return pokaz(*w.obiekt); }, {}};
}

template <class W, class T>
TKolumnaSG<W> KolumnaLiczby(const QString& naglowek, int32_t T::*pole, int32_t domyslna)
{
    return {naglowek, [pole](const W& w) { return QString::number((*w.obiekt).*pole); },
            [pole, domyslna](W& w, const QString& t) { (*w.obiekt).*pole = StrToIntDef(t, domyslna); }, false,
            OcenaLiczby, DozwolonaLiczba()};
}

// A count of pieces: text that is no number reads as 1, as for any integer
// column, but a count below one is refused, since an order of no pieces
// (or of minus five) cannot be placed.
template <class W, class T>
TKolumnaSG<W> KolumnaSztuk(const QString& naglowek, int32_t T::*pole)
{
    TKolumnaSG<W> k = KolumnaLiczby<W>(naglowek, pole, 1);
    k.Ocen = [](const QString& t) { return OcenaLiczbyOd(t, 1); };
    k.Dozwolone = DozwolonaLiczbaOd(1);
    return k;
}

// The status is one character; a cell without one keeps it.
void CzytajStatus(QChar& status, const QString& tekst)
{
    const QString t = tekst.trimmed();
    if (!t.isEmpty())
        status = tekst.at(0);
}

void CzytajZasobKrytyczny(TZlecenieProd& z, const QString& tekst)
{
    const TSystemProdukcyjny* sp = SystemProdukcyjny();
    if (!sp)
        return;
    z.wZasobuKrytycznego = sp->StanowiskoById(tekst, false);
    if (z.wZasobuKrytycznego)
        ShowMessage(QStringLiteral("maszyna: ") + z.wZasobuKrytycznego->Opis());
}

template <class T>
TDataWKolumnach<T> Rozpoczecie()
{
    return {[](const T& o) { return o.ReleaseDate(); },
            [](const T& o) { return std::optional<TDateTime>(o.ReleaseDateDT()); },
            [](T& o, int32_t v) { o.SetReleaseDate(v); }, [](T& o, TDateTime v) { o.SetReleaseDateDT(v); }};
}

template <class T>
TDataWKolumnach<T> Termin(bool czytaj)
{
    TDataWKolumnach<T> data{[](const T& o) { return o.DueDate(); },
                            [](const T& o) { return std::optional<TDateTime>(o.DueDateDT()); },
                            [](T& o, int32_t v) { o.SetDueDate(v); },
                            {}};
    if (czytaj)
        data.UstawDataCzas = [](T& o, TDateTime v) { o.SetDueDateDT(v); };
    return data;
}

QStringList Naglowki(std::initializer_list<const char*> teksty, bool zasoby)
{
    QStringList wynik;
    for (const char* t : teksty)
        wynik << TekstNaglowka(t, zasoby);
    return wynik;
}

std::vector<TKolumnaSG<Z>> ListaKolumnZlecen(bool zasoby)
{
    using T = TZlecenieProd;
    const auto n = [zasoby](const char* t) { return TekstNaglowka(t, zasoby); };
    const auto proces = [](const T& z) { return ProcesGlowny(z); };
    std::vector<TKolumnaSG<Z>> k{
        Pokaz<Z>(n("Id"), [](const T& z) { return z.Id; }),
        {n("Nazwa"), [](const Z& w) { return w.obiekt->Nazwa; },
         [](Z& w, const QString& t) { CzytajNazwe(w.obiekt->Nazwa, t); }, false, OcenaNazwy, DozwolonaNazwa()},
        Pokaz<Z>(n("Proces Gł."), [proces](const T& z) { return proces(z) ? proces(z)->Id : QString(); }),
        Pokaz<Z>(n("Nazwa proc."), [proces](const T& z) { return proces(z) ? proces(z)->Nazwa : QString(); }),
        Pokaz<Z>(n("Symbol proc."), [proces](const T& z) { return proces(z) ? proces(z)->Symbol : QString(); }),
        {n("Strategia"), [](const Z& w) { return w.obiekt->StrategiaHarm; },
         [](Z& w, const QString& t) { w.obiekt->StrategiaHarm = t; }},
        KolumnaSztuk<Z>(n("Liczba szt."), &T::LiczbaSztuk_wZleceniu),
        KolumnaSztuk<Z>(n("Szt.w partii"), &T::LiczbaSztuk_wPartii),
        {n("Przepływ"), [](const Z& w) { return FlowKindName(w.obiekt->RodzajPrzeplywu); },
         [](Z& w, const QString& t) { CzytajPrzeplyw(w.obiekt->RodzajPrzeplywu, t); }},
    };
    DodajKolumnyDaty<T>(k, Naglowki({"Rozp.(int.)", "Rozp.(Data)", "Rozp.(Godz)"}, zasoby), Rozpoczecie<T>(),
                        TOdczytLiczby::ChybaZeEdytowanaData);
    DodajKolumnyDaty<T>(k, Naglowki({"Termin (int.)", "Termin (Data)", "Termin (Godz)"}, zasoby), Termin<T>(true),
                        TOdczytLiczby::ChybaZeEdytowanaData);
    k.push_back(KolumnaLiczby<Z>(n("Priorytet"), &T::Priorytet, 0));
    k.push_back(KolumnaLiczby<Z>(n("Kara"), &T::Kara, 0));
    k.push_back(Pokaz<Z>(n("Kolor"), [](const T& z) { return ColorToString(z.KolorNaGancie); }));
    k.push_back({n("Status"), [](const Z& w) { return QString(w.obiekt->Status); },
                 [](Z& w, const QString& t) { CzytajStatus(w.obiekt->Status, t); }});
    k.push_back(KolumnaLiczby<Z>(n("Grupa Kr."), &T::IdGrupyKryteriowOceny, 1));
    k.push_back(Pokaz<Z>(n("CrPath"), [](const T& z) { return QString::number(z.CrPath); }));
    k.push_back({n("Zasób kryt."),
                 [](const Z& w) {
                     const auto* s = w.obiekt->wZasobuKrytycznego;
                     return s ? s->Id : QStringLiteral("-");
                 },
                 [](Z& w, const QString& t) { CzytajZasobKrytyczny(*w.obiekt, t); }});
    return k;
}

} // namespace

QString TekstNaglowka(const char* polski, bool zasoby)
{
    return zasoby ? ResStr(polski) : QString::fromUtf8(polski);
}

const QStringList& NazwyPrzeplywow()
{
    static const QStringList nazwy{QStringLiteral("Szeregowy"), QStringLiteral("Niezależny"),
                                   QStringLiteral("Szer.-Niezal.")};
    return nazwy;
}

QString FlowKindName(uint16_t rodzaj)
{
    return rodzaj >= 1 && rodzaj <= 3 ? NazwyPrzeplywow().at(rodzaj - 1) : QString::number(rodzaj);
}

void CzytajPrzeplyw(uint16_t& rodzaj, const QString& tekst)
{
    const int32_t pozycja = TBazowa::PozycjaWArray(NazwyPrzeplywow(), tekst);
    if (pozycja > 0)
        rodzaj = static_cast<uint16_t>(pozycja);
}

void CzytajNazwe(TNapis& nazwa, const QString& tekst)
{
    if (!tekst.isEmpty() && tekst != QStringLiteral(" "))
        nazwa = tekst;
}

const TProcesTech* ProcesGlowny(const TZlecenieProd& z)
{
    return z.wProcesuZ ? z.wProcesuZ->wProcesuT : nullptr;
}

int32_t WierszeListy(std::size_t n)
{
    return std::max(static_cast<int32_t>(n) + 1, 2);
}

QString DataICzas(TDateTime dt)
{
    return DateToStr(dt) + QLatin1Char(' ') + TimeToStr(dt);
}

QString DataKomorki(const std::optional<TDateTime>& dt)
{
    return dt ? DateToStr(*dt) : QString();
}

QString CzasKomorki(const std::optional<TDateTime>& dt)
{
    return dt ? TimeToStr(*dt) : QString();
}

TKolumnySG<TWierszZlecenia> KolumnyZlecenP(bool trybTestowy)
{
    return TKolumnySG<Z>(ListaKolumnZlecen(true), trybTestowy ? 22 : 21);
}

TKolumnySG<TWierszZlecenia> KolumnyZlecenTest()
{
    std::vector<TKolumnaSG<Z>> wszystkie = ListaKolumnZlecen(false);
    std::vector<TKolumnaSG<Z>> wybrane;
    for (const int32_t c : {0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) {
        TKolumnaSG<Z> kolumna = wszystkie[static_cast<std::size_t>(c)];
        kolumna.Czytaj = {};
        wybrane.push_back(std::move(kolumna));
    }
    wybrane.back().Naglowek = QStringLiteral("GrKryt");
    return TKolumnySG<Z>(std::move(wybrane));
}

TKolumnySG<TWierszProcesuZ> KolumnyProcesowZ(bool test)
{
    using T = TProcesZlec;
    const auto n = [](const char* t) { return ResStr(t); };
    std::vector<TKolumnaSG<PZ>> k{
        Pokaz<PZ>(n("ZL Id"), [](const T& pz) { return pz.wZleceniaP ? pz.wZleceniaP->Id : QString(); }),
        Pokaz<PZ>(n("Id"), [](const T& pz) { return pz.Id; }),
        {n("Nazwa"), [](const PZ& w) { return w.obiekt->Nazwa; },
         [](PZ& w, const QString& t) { w.obiekt->Nazwa = t; }},
        Pokaz<PZ>(n("Proc Id"), [](const T& pz) { return pz.wProcesuT ? pz.wProcesuT->Id : QString(); }),
        Pokaz<PZ>(n("Proc Nazwa"), [](const T& pz) { return pz.wProcesuT ? pz.wProcesuT->Nazwa : QString(); }),
    };
    DodajKolumnyDaty<T>(k, Naglowki({"Rozp.(int.)", "Rozp.(Data)", "Rozp.(Godz)"}, true), Rozpoczecie<T>(),
                        test ? TOdczytLiczby::ChybaZeEdytowanaData : TOdczytLiczby::GdyEdytowana);
    DodajKolumnyDaty<T>(k, Naglowki({"Zak. (int)", "Zak. (Data)", "Zak. (Godz)"}, true), Termin<T>(!test),
                        test ? TOdczytLiczby::Nigdy : TOdczytLiczby::GdyEdytowana);
    TKolumnaSG<PZ> wsad = KolumnaLiczby<PZ>(n("Ilość/wsad"), &T::IloscWsadu, 1);
    if (!test)
        wsad.Czytaj = {};
    k.push_back(std::move(wsad));
    return TKolumnySG<PZ>(std::move(k));
}
