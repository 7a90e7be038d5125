/*
 * Compares a model map with the described classes, or walks a live object graph against that map,
 * and gathers the findings into one sorted text report. Each run builds a new guard, performs one
 * of the two checks and then asks for the report. Both checks work from class descriptions that
 * are built on first use and then cached, and both file findings through Problem, which folds
 * repeats into a count. The type check grows the list of model classes from the roots, and its
 * later steps need that list complete. The instance walk passes over the roots twice, because a
 * reference can be judged only after every owned object is registered.
 */
#include "files/straznikpokrycia.h"

#include <algorithm>
#include <exception>

#include "platform/opiswyjatku.h"

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// Semicolons part the report's columns and line breaks end its rows, so text from outside must
// hold neither. "a;b" becomes "a,b", and a CR LF pair becomes two blanks.
QString Oczysc(QString tekst)
{
    tekst.replace(QLatin1Char(';'), QLatin1Char(','));
    tekst.replace(QLatin1Char('\r'), QLatin1Char(' '));
    tekst.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return tekst;
}

bool MniejszyBezWielkosci(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

TRodzajPola RodzajStraznika(TRodzajPolaMapy r)
{
    // The conversion goes by number, so both enumerations must list their kinds in the same order;
    // a kind added to one alone would shift the meaning of those after it.
    return static_cast<TRodzajPola>(static_cast<int>(r));
}

QString Naglowek(const QString& tryb)
{
    return QStringLiteral("POKRYCIE;") + tryb + QStringLiteral(";mapa=") + QString::number(kWersjaMapy) + kCRLF;
}

} // namespace

// The argument is moved into zakres_ first, so the later initialisers must read zakres_ and not
// the emptied parameter. This relies on zakres_ being declared before the two references. Typy and
// Mapa must not be null and must outlive the guard.
TStraznik::TStraznik(TZakresStraznika zakres)
    : zakres_(std::move(zakres)),
      typy_(*zakres_.Typy),
      mapa_(*zakres_.Mapa),
      FUzyteWpisy(zakres_.Mapa->Wpisy.size(), false)
{
}

void TStraznik::Problem(TWaga waga, const QString& klucz, const QString& opis, const QString& przyklad)
{
    // The letters stand in the order of TWaga, whose value is the index. Raport picks findings by
    // this first character.
    static const char* litery[] = {"C", "Z", "I"};
    // Weight, key and description identify a finding, for example "C;K.p;x". The example path is
    // left out, so the same fault in a thousand objects stays one row.
    const QString tozsamosc = QString::fromLatin1(litery[static_cast<int>(waga)]) + QLatin1Char(';') + Oczysc(klucz) +
                              QLatin1Char(';') + Oczysc(opis);
    // A new entry starts at zero, so only the first hit stores its example. Three hits give the
    // count 3 and the path of the first.
    if (FProblemy[tozsamosc]++ == 0)
        FPrzyklady[tozsamosc] = Oczysc(przyklad);
}

void TStraznik::Statystyka(const QString& opis)
{
    Problem(TWaga::I, QStringLiteral("statystyka"), opis);
}

// --- class descriptions -----------------------------------------------------

const TOpisKlasyStraznika& TStraznik::Opis(const TOpisKlasy& klasa)
{
    // Callers hold the returned reference while further classes are described, and FObserwacje
    // uses the addresses of its fields as keys. A description must therefore not be rebuilt or
    // changed once it has been returned.
    auto& miejsce = FOpisy[&klasa];
    if (miejsce)
        return *miejsce;
    miejsce = std::make_unique<TOpisKlasyStraznika>();
    const std::vector<TPoleKlasy> pola = typy_.Pola(klasa);
    for (const TPoleKlasy& pole : pola)
        OpiszPole(pole, *miejsce);
    return *miejsce;
}

void TStraznik::OpiszPole(const TPoleKlasy& pole, TOpisKlasyStraznika& opis)
{
    // The key names the class given with the field, which need not be the class being described. A
    // field met again under the same key, through another class, is then counted and reported only
    // the first time.
    const QString klucz = pole.Klasa->Nazwa + QLatin1Char('.') + pole.Pole->Nazwa;
    const bool nowy = FPolaWidziane.insert(klucz).second;
    const TKlasyfikacjaPola k = KlasyfikujPole(typy_, mapa_, pole);
    TOpisPolaStraznika p;
    p.Nazwa = pole.Pole->Nazwa;
    p.Klucz = klucz;
    p.Rodzaj = RodzajStraznika(k.Rodzaj);
    p.Lista = k.Lista;
    p.Pewny = k.Pewny;
    p.Elementy = k.Elementy;
    p.Pole = pole;
    // A negative index means that no map entry applies. The entry counts as used even if it turns
    // out not to fit the field, so it is not reported a second time as an entry without a field.
    if (k.Wpis >= 0)
        FUzyteWpisy[static_cast<std::size_t>(k.Wpis)] = true;

    QString problem;
    const TOpisTypu* typ = pole.Pole->Typ;
    // At most one problem is kept per field, and the order of the branches decides which: a
    // missing entry first, then an unknown element class, then an entry of the wrong kind.
    if (k.Wpis < 0 && k.Rodzaj == TRodzajPolaMapy::BezObslugi) {
        if (k.Lista)
            problem = QStringLiteral("lista ") + typy_.NazwaTypu(*typ) + QStringLiteral(" bez wpisu w mapie");
        else if (typ != nullptr && typ->Rodzaj == TRodzajTypu::Klasa)
            problem = QStringLiteral("obiekt ") + typy_.NazwaTypu(*typ) +
                      QStringLiteral(" bez prefiksu w i bez wpisu w mapie");
        else
            problem = SprawdzTypWartosci(typy_, typ, 0, true) + QStringLiteral(" - wymaga wpisu w mapie");
    } else if (!k.NieznanaKlasa.isEmpty()) {
        problem = QStringLiteral("nieznana klasa elementu w mapie: ") + k.NieznanaKlasa;
    } else if (k.NiezgodnyWpis) {
        const TRodzajWpisu rodzaj = mapa_.Wpisy[static_cast<std::size_t>(k.Wpis)].Rodzaj;
        // Entries of these two kinds need a field that is an object; a misfit of another kind is
        // worded as a missing list.
        const bool rodzajObiektu = rodzaj == oOdwolanie || rodzaj == oWlasny;
        problem = QStringLiteral("wpis ") + MapKindName(rodzaj) +
                  (rodzajObiektu ? QStringLiteral(", a pole nie jest obiektem") : QStringLiteral(", a pole nie jest TList"));
    }

    // A field with a problem loses its mapped kind, so the instance walk reports it as skipped
    // instead of following it. The problem itself is filed only during the type check, which sets
    // FZglaszaj.
    if (!problem.isEmpty()) {
        p.Rodzaj = rpNieobslugiwane;
        if (nowy) {
            ++FPolBledne;
            if (FZglaszaj)
                Problem(TWaga::C, klucz, problem);
        }
    } else if (nowy) {
        // Each new field without a problem lands in exactly one counter. A map entry takes
        // precedence, so FPolW gets only fields that are neither simple nor mapped.
        if (k.Wpis >= 0)
            ++FPolZMapy;
        else if (p.Rodzaj == rpProste)
            ++FPolProstych;
        else
            ++FPolW;
    }
    // Simple fields are counted but not kept, as there is nothing in them to follow.
    if (p.Rodzaj != rpProste)
        opis.Pola.push_back(std::move(p));
}

// --- type check -------------------------------------------------------------

bool TStraznik::JestKlasaModelu(const TOpisKlasy* klasa) const
{
    return FZbiorKlasModelu.count(klasa) != 0;
}

void TStraznik::DodajKlaseModelu(const TOpisKlasy* klasa)
{
    // The insertion doubles as the test for a class already present, which ends the recursion and
    // keeps FKlasyModelu free of duplicates.
    if (klasa == nullptr || !FZbiorKlasModelu.insert(klasa).second)
        return;
    FKlasyModelu.push_back(klasa);
    // A place declared for a class can hold objects of its descendants, so the whole subtree
    // joins: each direct child is added and adds its own children in turn.
    for (const auto& k : typy_.Klasy())
        if (typy_.Rodzic(*k) == klasa)
            DodajKlaseModelu(k.get());
}

void TStraznik::KontrolaTypow()
{
    // This must precede the first call of Opis. Descriptions are cached and a field's problem is
    // filed only on first sight, so a later switch would lose findings.
    FZglaszaj = true;
    for (const TKorzenModelu& korzen : mapa_.Korzenie) {
        const TOpisKlasy* klasa = mapa_.KlasaModelu(typy_, korzen.Klasa);
        if (klasa == nullptr)
            Problem(TWaga::C, korzen.Klasa, QStringLiteral("nie znaleziono klasy korzenia modelu"));
        DodajKlaseModelu(klasa);
    }
    std::set<QString> zapamietane;
    // The list grows inside this loop, so it is walked by index and its size is read anew each
    // time; an iterator could be invalidated. If A owns B and B owns C, the list goes from A to A,
    // B and then A, B, C, and all three are described.
    for (std::size_t i = 0; i < FKlasyModelu.size(); ++i) {
        const TOpisKlasyStraznika& opis = Opis(*FKlasyModelu[i]);
        for (const TOpisPolaStraznika& p : opis.Pola) {
            // References do not bring their targets into the model. They are only noted here,
            // because whether a target belongs can be told once the list has stopped growing.
            if (p.Rodzaj == rpOdwolanie || p.Rodzaj == rpListaOdwolan) {
                if (zapamietane.insert(p.Klucz).second)
                    FCeleOdwolan.emplace_back(p.Klucz, p.Elementy);
            } else if (p.Rodzaj == rpListaWlasna || p.Rodzaj == rpObiektWlasny) {
                for (const TOpisKlasy* e : p.Elementy)
                    DodajKlaseModelu(e);
            }
        }
    }
    SprawdzOdwolaniaPozaModel();
    // The layout check also climbs to the ancestors, which need not be model classes themselves.
    // The set keeps a shared ancestor from being checked once per descendant.
    std::unordered_set<const TOpisKlasy*> sprawdzone;
    for (const TOpisKlasy* klasa : FKlasyModelu)
        for (const TOpisKlasy* k = klasa; k != nullptr; k = typy_.Rodzic(*k))
            if (sprawdzone.insert(k).second)
                SprawdzUklad(*k);
    SprawdzPolaOS();
    SprawdzKorzeniePominiete();
    // The flags are set while classes are described, so this has to come after the loop that
    // describes all the model classes.
    for (std::size_t i = 0; i < mapa_.Wpisy.size(); ++i)
        if (!FUzyteWpisy[i])
            Problem(TWaga::Z, mapa_.Wpisy[i].Pole,
                    QStringLiteral("wpis mapy nie trafil w zadne pole klas modelu (zmieniona nazwa? klasa poza modelem?)"));
    for (const TWpisMapy& w : mapa_.Wpisy)
        if (!w.Pewny)
            Problem(TWaga::I, w.Pole,
                    QStringLiteral("do potwierdzenia: ") + MapKindName(w.Rodzaj) + QLatin1Char(' ') + w.Elementy +
                        QStringLiteral(" - ") + w.Uwagi);
    const TOpisKlasy* bazowa = typy_.Klasa(QStringLiteral("TBazowa"));
    for (const auto& k : typy_.Klasy())
        if (typy_.JestPochodna(k.get(), bazowa) && !JestKlasaModelu(k.get()))
            Problem(TWaga::I, k->Nazwa, QStringLiteral("klasa pochodna TBazowa poza modelem"));
    Statystyka(QStringLiteral("klas w modelu: ") + QString::number(FKlasyModelu.size()));
    Statystyka(QStringLiteral("pol prostych: ") + QString::number(FPolProstych));
    Statystyka(QStringLiteral("odwolan w...: ") + QString::number(FPolW));
    Statystyka(QStringLiteral("pol z mapy: ") + QString::number(FPolZMapy));
    Statystyka(QStringLiteral("pol bez obslugi: ") + QString::number(FPolBledne));
}

void TStraznik::SprawdzOdwolaniaPozaModel()
{
    for (const auto& [klucz, elementy] : FCeleOdwolan)
        for (const TOpisKlasy* e : elementy) {
            // Kinship in either direction is enough. A field declared with a base class may point
            // to a model object of a derived class, and a field declared with a derived class is
            // covered by its base in the model.
            const bool wModelu = std::any_of(FKlasyModelu.begin(), FKlasyModelu.end(), [&](const TOpisKlasy* m) {
                return typy_.JestPochodna(m, e) || typy_.JestPochodna(e, m);
            });
            if (!wModelu)
                Problem(TWaga::C, klucz,
                        QStringLiteral("odwolanie do klasy spoza modelu: ") + e->Nazwa +
                            QStringLiteral(" - potrzebny wpis w mapie (lPomijana/oWlasny)"));
        }
}

// Searches the class for stretches of memory that no known field covers and that are too long to
// be alignment padding, the likely trace of a field missing from the description.
void TStraznik::SprawdzUklad(const TOpisKlasy& klasa)
{
    const std::vector<std::size_t> polozenia = typy_.Polozenia(klasa);
    // Without exactly one position per described field the layout cannot be judged, so the class
    // is passed over without a finding.
    if (polozenia.size() != klasa.Pola.size())
        return;
    struct TZajete {
        std::size_t Od;
        std::size_t Rozmiar;
        const TOpisPola* Pole;
        bool Opisane;
    };
    std::vector<TZajete> zajete;
    for (std::size_t i = 0; i < klasa.Pola.size(); ++i)
        zajete.push_back({polozenia[i], klasa.Pola[i].Rozmiar, &klasa.Pola[i], true});
    // Auxiliary fields take up room as well. They are added so that their bytes do not show up as
    // gaps.
    const std::vector<std::size_t> pomocnicze = typy_.PolozeniaPomocniczych(klasa);
    for (std::size_t i = 0; i < pomocnicze.size(); ++i)
        zajete.push_back({pomocnicze[i], klasa.PolaPomocnicze[i].Rozmiar, &klasa.PolaPomocnicze[i], false});
    std::sort(zajete.begin(), zajete.end(), [](const TZajete& a, const TZajete& b) { return a.Od < b.Od; });

    const TOpisKlasy* rodzic = typy_.Rodzic(klasa);
    // The class's own fields start after its parent's part. Without a parent they start after the
    // hidden pointer of a polymorphic class, or at 0.
    std::size_t koniec = rodzic ? rodzic->Rozmiar : (klasa.Polimorficzna ? sizeof(void*) : 0);
    for (const TZajete& z : zajete) {
        // One described field without a type ends the check of the whole class, including the test
        // behind the last field; gaps already found before it stay reported.
        if (z.Opisane && z.Pole->Typ == nullptr)
            return;
        // Up to 7 bytes pass as padding. With the previous end at 12, a field at 16 is accepted,
        // since 16 does not exceed 19, while a field at 24 is reported with a gap of 12 bytes.
        if (z.Od > koniec + 7)
            Problem(TWaga::Z, klasa.Nazwa,
                    QStringLiteral("luka ") + QString::number(z.Od - koniec) + QStringLiteral(" B przed polem ") +
                        z.Pole->Nazwa + QStringLiteral(" - pole bez RTTI?"));
        // The maximum keeps the end from moving back when a field lies inside the range of an
        // earlier, larger one.
        koniec = std::max(koniec, z.Od + z.Rozmiar);
    }
    if (klasa.Rozmiar > koniec + 7)
        Problem(TWaga::Z, klasa.Nazwa,
                QStringLiteral("luka ") + QString::number(klasa.Rozmiar - koniec) +
                    QStringLiteral(" B za ostatnim polem klasy - pole bez RTTI?"));
}

void TStraznik::SprawdzPolaOS()
{
    // Stands in for the field list when there is no central object; it is static because the
    // reference below may be bound to it.
    static const std::vector<TOpisPola> brak;
    const std::vector<TOpisPola>& pola = zakres_.PolaOS ? *zakres_.PolaOS : brak;
    const auto sprawdz = [&](const QString& nazwa, const QString& brakOpis) {
        const TOpisPola* p = ZnajdzPole(pola, nazwa);
        if (p == nullptr) {
            Problem(TWaga::C, QStringLiteral("O_S.") + nazwa, brakOpis);
            return false;
        }
        const QString typ = SprawdzTypWartosci(typy_, p->Typ, 0, true);
        if (!typ.isEmpty())
            Problem(TWaga::C, QStringLiteral("O_S.") + nazwa, typ);
        // The result tells only that the field exists. A field whose type was just reported still
        // returns true, so an unconfirmed state field also gets its note below.
        return true;
    };
    for (const QString& nazwa : mapa_.PolaUstawien)
        sprawdz(nazwa, QStringLiteral("brak pola ustawien w O_S"));
    for (const TPoleStanuOS& s : mapa_.PolaStanu)
        if (sprawdz(s.Pole, QStringLiteral("brak pola stanu sesji w O_S (zmieniona nazwa?)")) && !s.Pewny)
            Problem(TWaga::I, QStringLiteral("O_S.") + s.Pole, QStringLiteral("do potwierdzenia: stan sesji - ") + s.Uwagi);
}

void TStraznik::SprawdzKorzeniePominiete()
{
    for (const TKorzenModelu& korzen : mapa_.KorzeniePominiete) {
        // A root left out on purpose is still looked up, by both ways of finding a class. If
        // found, the omission stays visible as information; if not, the map's name for it is
        // probably out of date.
        if (mapa_.KlasaModelu(typy_, korzen.Klasa) != nullptr || typy_.Klasa(korzen.Klasa) != nullptr)
            Problem(TWaga::I, korzen.Nazwa, QStringLiteral("poza zapisem swiadomie: ") + korzen.Klasa);
        else
            Problem(TWaga::Z, korzen.Klasa,
                    QStringLiteral("nie znaleziono klasy korzenia pominietego (zmieniona nazwa?)"));
    }
}

// --- instance walk ------------------------------------------------------------

bool TStraznik::Pasuje(const TOpisKlasy* klasa, const TOpisPolaStraznika& pole) const
{
    // An empty element list means that the map sets no limit, so every class fits.
    if (pole.Elementy.empty())
        return true;
    return std::any_of(pole.Elementy.begin(), pole.Elementy.end(),
                       [&](const TOpisKlasy* e) { return typy_.JestPochodna(klasa, e); });
}

QString TStraznik::NazwyElementow(const TOpisPolaStraznika& pole) const
{
    if (pole.Elementy.empty())
        return QStringLiteral("(brak)");
    QStringList nazwy;
    for (const TOpisKlasy* e : pole.Elementy)
        nazwy << e->Nazwa;
    return nazwy.join(QLatin1Char(','));
}

void TStraznik::KontrolaInstancji()
{
    FZglaszaj = false;
    // Roots are matched to the map by index, so the provider must keep the map's order. A missing
    // provider or a short list makes the remaining roots count as nil.
    const std::vector<void*> korzenie = zakres_.Korzenie ? zakres_.Korzenie() : std::vector<void*>();
    // The first pass registers owned objects in FWlasne and the second checks references against
    // it. In a single pass, a reference from the first root to an object owned by the second would
    // be reported as leading outside the model.
    for (int przebieg = 1; przebieg <= 2; ++przebieg)
        for (std::size_t i = 0; i < mapa_.Korzenie.size(); ++i) {
            const QString& nazwa = mapa_.Korzenie[i].Nazwa;
            void* korzen = i < korzenie.size() ? korzenie[i] : nullptr;
            if (korzen == nullptr) {
                if (przebieg == 1)
                    Problem(TWaga::Z, nazwa, QStringLiteral("korzen modelu = nil"));
                continue;
            }
            Odwiedz(korzen, nazwa, nazwa, przebieg);
        }
    Statystyka(QStringLiteral("obiektow w modelu: ") + QString::number(FWlasne.Liczba()));
}

void TStraznik::Odwiedz(void* obiekt, const QString& sciezka, const QString& klucz, int przebieg)
{
    const TOpisKlasy* klasa = typy_.KlasaWskaznika(obiekt);
    // Without a known class the fields cannot be located, so the walk does not go into the object.
    if (klasa == nullptr) {
        if (przebieg == 1)
            Problem(TWaga::C, klucz, QStringLiteral("wskaznik nie na obiekt znanej klasy (wiszacy?)"), sciezka);
        return;
    }
    if (przebieg == 1) {
        // Arriving here again means a second owner. Returning also ends the walk when ownership
        // runs in a circle.
        if (FWlasne.Zawiera(obiekt)) {
            Problem(TWaga::C, klucz,
                    QStringLiteral("obiekt jest juz wlasnoscia innej listy lub pola (podwojna wlasnosc)"), sciezka);
            return;
        }
        FWlasne.Dodaj(obiekt);
        ++FLicznikKlas[klasa->Nazwa];
    } else if (FOdwiedzone2.Zawiera(obiekt)) {
        return;
    } else {
        FOdwiedzone2.Dodaj(obiekt);
    }
    PrzejdzPola(obiekt, *klasa, sciezka, przebieg);
}

void TStraznik::PrzejdzPola(void* obiekt, const TOpisKlasy& klasa, const QString& sciezka, int przebieg)
{
    for (const TOpisPolaStraznika& pole : Opis(klasa).Pola) {
        // Each field has its own guard, so an exception is noted against that field and the walk
        // goes on with the next. Nested objects pass through here too, so the innermost field gets
        // the blame.
        try {
            PrzejdzPole(obiekt, klasa, pole, sciezka, przebieg);
        } catch (const std::exception& e) {
            Problem(TWaga::C, pole.Klucz, QStringLiteral("wyjatek: ") + OpisWyjatku(e),
                    sciezka + QLatin1Char('.') + pole.Nazwa);
        }
    }
}

void TStraznik::PrzejdzPole(void* obiekt, const TOpisKlasy& klasa, const TOpisPolaStraznika& pole,
                            const QString& sciezka, int przebieg)
{
    void* adres = typy_.Adres(obiekt, klasa, pole.Pole);
    const TOpisTypu& typ = *pole.Pole.Pole->Typ;
    switch (pole.Rodzaj) {
    case rpOdwolanie:
        if (przebieg == 2) {
            // Membership is tested by address alone; the class is looked up only to word the
            // message, with "?" for an unknown one.
            const void* cel = typ.Obiekt ? typ.Obiekt(adres) : nullptr;
            if (cel != nullptr && !FWlasne.Zawiera(cel)) {
                const TOpisKlasy* k = typy_.KlasaWskaznika(cel);
                Problem(TWaga::C, pole.Klucz,
                        QStringLiteral("odwolanie do obiektu spoza modelu (klasa ") +
                            (k ? k->Nazwa : QStringLiteral("?")) + QLatin1Char(')'),
                        sciezka);
            }
        }
        break;
    case rpListaWlasna:
        PrzejdzListeWlasna(adres, pole, sciezka, przebieg);
        break;
    case rpListaOdwolan:
        PrzejdzListeOdwolan(adres, pole, sciezka, przebieg);
        break;
    case rpPomijane:
        // A skipped list is read only while its map entry is unconfirmed. The classes found go
        // into the report as evidence for settling the entry; the elements are neither checked nor
        // registered.
        if (przebieg == 1 && pole.Lista && !pole.Pewny) {
            const TOpisListy& lista = *typ.Lista;
            const int32_t n = lista.Liczba(adres);
            // Adding even a zero creates the key, which is how Raport later knows of lists that
            // were visited but empty.
            FListy[pole.Klucz] += n;
            for (int32_t i = 0; i < n; ++i)
                if (const void* e = lista.Element(adres, i))
                    Obserwuj(pole, typy_.KlasaWskaznika(e));
        }
        break;
    case rpObiektWlasny:
        // The path grows with the field name, as in "Korzen.Pole", while the key stays that of the
        // field, so findings from many objects fold together.
        if (void* cel = typ.Obiekt ? typ.Obiekt(adres) : nullptr)
            Odwiedz(cel, sciezka + QLatin1Char('.') + pole.Nazwa, pole.Klucz, przebieg);
        break;
    case rpNieobslugiwane:
        if (przebieg == 1)
            Problem(TWaga::Z, pole.Klucz,
                    QStringLiteral("pole bez obslugi (patrz kontrola typow) - pominiete w kontroli instancji"), sciezka);
        break;
    case rpProste:
        break;
    }
}

void TStraznik::Obserwuj(const TOpisPolaStraznika& pole, const TOpisKlasy* klasa)
{
    ++FObserwacje[&pole][klasa];
}

std::map<QString, int64_t> TStraznik::Obserwacje() const
{
    std::map<QString, int64_t> obserwacje;
    for (const auto& [pole, klasy] : FObserwacje)
        for (const auto& [klasa, liczba] : klasy)
            obserwacje[pole->Klucz + QLatin1Char(';') + (klasa ? klasa->Nazwa : QStringLiteral("?"))] += liczba;
    return obserwacje;
}

void TStraznik::PrzejdzListeWlasna(void* lista, const TOpisPolaStraznika& pole, const QString& sciezka, int przebieg)
{
    const TOpisListy& ops = *pole.Pole.Pole->Typ->Lista;
    const int32_t n = ops.Liczba(lista);
    // Both passes read the list, but only the first counts, or every total would double.
    if (przebieg == 1)
        FListy[pole.Klucz] += n;
    for (int32_t i = 0; i < n; ++i) {
        void* e = ops.Element(lista, i);
        const QString sciezkaE = sciezka + QLatin1Char('.') + pole.Nazwa + QLatin1Char('[') + QString::number(i) +
                                 QLatin1Char(']');
        // A nil is skipped without closing up the numbering, so the index in a path is the true
        // position in the list.
        if (e == nullptr) {
            if (przebieg == 1)
                Problem(TWaga::Z, pole.Klucz, QStringLiteral("nil na liscie wlasnej"), sciezkaE);
            continue;
        }
        const TOpisKlasy* k = typy_.KlasaWskaznika(e);
        if (k == nullptr) {
            if (przebieg == 1)
                Problem(TWaga::C, pole.Klucz, QStringLiteral("element nie jest obiektem znanej klasy (wiszacy?)"),
                        sciezkaE);
            continue;
        }
        if (przebieg == 1)
            Obserwuj(pole, k);
        // An element of an unfitting class is not visited and so not registered here. Unless
        // another owner registers it, references to it are reported in the second pass as leading
        // outside the model.
        if (Pasuje(k, pole))
            Odwiedz(e, sciezkaE, pole.Klucz, przebieg);
        else if (przebieg == 1)
            Problem(TWaga::C, pole.Klucz,
                    QStringLiteral("element klasy ") + k->Nazwa + QStringLiteral(", mapa podaje ") + NazwyElementow(pole),
                    sciezkaE);
    }
}

void TStraznik::PrzejdzListeOdwolan(void* lista, const TOpisPolaStraznika& pole, const QString& sciezka, int przebieg)
{
    const TOpisListy& ops = *pole.Pole.Pole->Typ->Lista;
    const int32_t n = ops.Liczba(lista);
    if (przebieg == 1)
        FListy[pole.Klucz] += n;
    for (int32_t i = 0; i < n; ++i) {
        const void* e = ops.Element(lista, i);
        // Unlike on an owning list, a nil here is passed over without a finding.
        if (e == nullptr)
            continue;
        // The first pass only gathers statistics, since the register of owned objects is not
        // complete yet.
        if (przebieg == 1) {
            Obserwuj(pole, typy_.KlasaWskaznika(e));
            continue;
        }
        const TOpisKlasy* k = typy_.KlasaWskaznika(e);
        const QString nazwa = k ? k->Nazwa : QStringLiteral("?");
        const QString sciezkaE = sciezka + QLatin1Char('.') + pole.Nazwa + QLatin1Char('[') + QString::number(i) +
                                 QLatin1Char(']');
        // The register is asked first. Odwiedz enters only objects of a known class, so the class
        // test below is reached for registered elements alone.
        if (!FWlasne.Zawiera(e))
            Problem(TWaga::C, pole.Klucz, QStringLiteral("odwolanie do obiektu spoza modelu (klasa ") + nazwa + QLatin1Char(')'),
                    sciezkaE);
        else if (!Pasuje(k, pole))
            Problem(TWaga::C, pole.Klucz,
                    QStringLiteral("element klasy ") + nazwa + QStringLiteral(", mapa podaje ") + NazwyElementow(pole),
                    sciezkaE);
    }
}

// --- report -------------------------------------------------------------------

QString TStraznik::Raport(const QString& ATryb) const
{
    QString tekst = Naglowek(ATryb);
    int liczbaC = 0;
    int liczbaZ = 0;
    // The outer loop puts the heaviest findings first; within a weight the rows are sorted without
    // regard to case.
    for (const QChar waga : {QLatin1Char('C'), QLatin1Char('Z'), QLatin1Char('I')}) {
        QStringList tozsamosci;
        for (const auto& [t, n] : FProblemy)
            if (t.at(0) == waga)
                tozsamosci << t;
        std::sort(tozsamosci.begin(), tozsamosci.end(), MniejszyBezWielkosci);
        // The identity already holds three columns, and count and example complete the row:
        // "C;K.p;x;2;Korzen.Lista[0]".
        for (const QString& t : tozsamosci)
            tekst += t + QLatin1Char(';') + QString::number(FProblemy.at(t)) + QLatin1Char(';') + FPrzyklady.at(t) + kCRLF;
        // The totals count distinct findings, not hits: one finding met 50 times adds 1.
        if (waga == QLatin1Char('C'))
            liczbaC = static_cast<int>(tozsamosci.size());
        else if (waga == QLatin1Char('Z'))
            liczbaZ = static_cast<int>(tozsamosci.size());
    }
    // The map's own order is case sensitive, so the keys are sorted again to match the order of
    // the findings.
    const auto posortowane = [](const std::map<QString, int64_t>& m) {
        QStringList klucze;
        for (const auto& [k, n] : m)
            klucze << k;
        std::sort(klucze.begin(), klucze.end(), MniejszyBezWielkosci);
        return klucze;
    };
    const std::map<QString, int64_t> obserwacje = Obserwacje();
    for (const QString& k : posortowane(obserwacje))
        tekst += QStringLiteral("E;") + k + QLatin1Char(';') + QString::number(obserwacje.at(k)) + kCRLF;
    // A list that was empty in every object visited has no observed class; it gets a row with "-"
    // and 0, so that it differs from a list never reached.
    for (const QString& k : posortowane(FListy))
        if (FListy.at(k) == 0)
            tekst += QStringLiteral("E;") + k + QStringLiteral(";-;0") + kCRLF;
    for (const QString& k : posortowane(FLicznikKlas))
        tekst += QStringLiteral("K;") + k + QLatin1Char(';') + QString::number(FLicznikKlas.at(k)) + kCRLF;
    tekst += QStringLiteral("KONIEC;C=") + QString::number(liczbaC) + QStringLiteral(";Z=") + QString::number(liczbaZ) +
             kCRLF;
    return tekst;
}

QString RunCoverageGuard(bool instancje, const std::function<TZakresStraznika()>& zakres)
{
    try {
        // The scope is built inside the try block, so a failure while gathering it also ends in a
        // report instead of reaching the caller.
        TStraznik straznik(zakres());
        if (instancje) {
            straznik.KontrolaInstancji();
            return straznik.Raport(QStringLiteral("instancje"));
        }
        straznik.KontrolaTypow();
        return straznik.Raport(QStringLiteral("typy"));
    } catch (const std::exception& e) {
        // The error report keeps the columns and the closing row of a normal one and counts the
        // exception as one finding of weight C.
        return QStringLiteral("POKRYCIE;blad;mapa=") + QString::number(kWersjaMapy) + kCRLF +
               QStringLiteral("C;-;wyjatek: ") + Oczysc(OpisWyjatku(e)) + QStringLiteral(";1;") + kCRLF +
               QStringLiteral("KONIEC;C=1;Z=0") + kCRLF;
    }
}

QString RunCoverageGuard(bool instancje)
{
    // The function is handed over uncalled, so that it runs under the other overload's exception
    // handling.
    return RunCoverageGuard(instancje, &TZakresStraznika::Program);
}
