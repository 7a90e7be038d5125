/*
 * Writes the model's objects and the settings object as JSON by walking descriptions of their
 * classes and fields. The model takes two passes: Zbierz follows ownership from the roots and
 * notes which objects are owned and which are pointed at, NadajIdy numbers those that are both,
 * and PiszObiekt then writes an object at its first owner while other places refer to it by
 * number. Ids must be complete before the first object is written, since a reference may point
 * forward. Errors and counts gather in FL and end up in the file's control section and in the
 * statistics line that the entry functions return.
 */
#include "files/pisarz.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <cmath>
#include <stdexcept>

#include "files/liczbyj.h"
#include "platform/opiswyjatku.h"
#include "platform/programpaths.h"
#include "platform/safewrite.h"

namespace {

const TOpisKlasy* Oczekiwana(const TPoleJ& pole)
{
    // With exactly one possible class the reader can know it from the field. Otherwise nullptr
    // makes PiszObiekt name the class in the file.
    return pole.Elementy.size() == 1 ? pole.Elementy.front() : nullptr;
}

QString NapisWartosci(const TFieldValue& v)
{
    if (const QString* s = std::get_if<QString>(&v))
        return *s;
    // A character arrives as its code: 65 becomes "A", and 0 becomes an empty string rather than a
    // string holding a null character.
    if (const int64_t* i = std::get_if<int64_t>(&v))
        return *i == 0 ? QString() : QString(QChar(static_cast<char16_t>(*i)));
    return {};
}

int64_t CalkowitaWartosci(const TFieldValue& v)
{
    if (const int64_t* i = std::get_if<int64_t>(&v))
        return *i;
    if (const bool* b = std::get_if<bool>(&v))
        return *b ? 1 : 0;
    if (const long double* r = std::get_if<long double>(&v))
        return static_cast<int64_t>(*r);
    return 0;
}

QString TekstRzeczywistej(const TOpisTypu& typ, const TFieldValue& v)
{
    // Currency and TDateTime are tested by the value they hold, before the type's number kind,
    // because each has its own text form.
    if (const Currency* c = std::get_if<Currency>(&v))
        return TekstLiczbyJ(*c);
    if (const TDateTime* d = std::get_if<TDateTime>(&v))
        return TekstLiczbyJ(*d);
    const long double r = std::holds_alternative<long double>(v) ? std::get<long double>(v)
                                                                  : static_cast<long double>(CalkowitaWartosci(v));
    // The casts choose the overload of TekstLiczbyJ for the field's own width, so a Single that
    // was read as long double is not written with the digits of the wider type. Comp is written as
    // a whole number.
    switch (typ.RodzajLiczby) {
    case TRodzajLiczby::Single: return TekstLiczbyJ(static_cast<float>(r));
    case TRodzajLiczby::Extended: return TekstLiczbyJ(r);
    case TRodzajLiczby::Comp: return QString::number(static_cast<qlonglong>(r));
    default: return TekstLiczbyJ(static_cast<double>(r));
    }
}

} // namespace

TPisarz::TPisarz(QIODevice& strumien, TZakresPlikowJ zakres)
    : FSb(strumien), FZakres(std::move(zakres)), FTypy(*FZakres.Typy), FOpisy(*FZakres.Typy, *FZakres.Mapa)
{
}

void TPisarz::Anonimizuj(QStringList& slownik)
{
    // To be called before the model is written: without this object descriptive texts go out as
    // they are.
    FAnonim = std::make_unique<TPseudonimy>(slownik);
}

QString TPisarz::Id(const void* obiekt) const
{
    // An empty result means the object has no number, either because nothing refers to it or
    // because it is not owned by anything reached from the roots.
    const auto it = FIdy.find(obiekt);
    return it == FIdy.end() ? QString() : QString::number(it->second);
}

// ---- the id pre-pass ----

void TPisarz::Zbierz(void* obiekt)
{
    const TOpisKlasy* klasa = FTypy.KlasaWskaznika(obiekt);
    // A pointer to no known class is passed over silently here; PiszObiekt notes the error when it
    // comes to the same place.
    if (klasa == nullptr)
        return;
    // The second owner of an object only counts it and makes it a target, so that it gets an id
    // and the second place can be written as a reference. Returning here also ends the recursion
    // when ownership runs in a circle.
    if (!FWlasne.insert(obiekt).second) {
        ++FL.FPodwojne;
        FCele.insert(obiekt);
        return;
    }
    // Noted before its fields are followed, so an owner comes before its parts and ids rise in the
    // order of first visits.
    FKolejnosc.push_back(obiekt);
    ZbierzPola(obiekt, *klasa);
}

void TPisarz::ZbierzPola(void* obiekt, const TOpisKlasy& klasa)
{
    for (const TPoleJ& pole : FOpisy.Opis(klasa).Pola) {
        // Fields of these kinds contribute neither owned objects nor targets.
        if (pole.Rodzaj == TRodzajPolaMapy::Proste || pole.Rodzaj == TRodzajPolaMapy::Pomijane ||
            pole.Rodzaj == TRodzajPolaMapy::BezObslugi)
            continue;
        void* adres = FTypy.Adres(obiekt, klasa, pole.Pole);
        const TOpisTypu& typ = *pole.Typ;
        if (typ.JestLista()) {
            const TOpisListy& ops = *typ.Lista;
            const int32_t n = ops.Liczba(adres);
            for (int32_t i = 0; i < n; ++i) {
                void* e = ops.Element(adres, i);
                if (e == nullptr)
                    continue;
                // Only ownership is followed further. A mere reference is noted as a target, and
                // its object is collected when its owner is reached, if it has one.
                if (pole.Rodzaj == TRodzajPolaMapy::ListaWlasna)
                    Zbierz(e);
                else
                    FCele.insert(e);
            }
        } else if (void* cel = typ.Obiekt ? typ.Obiekt(adres) : nullptr) {
            if (pole.Rodzaj == TRodzajPolaMapy::ObiektWlasny)
                Zbierz(cel);
            else
                FCele.insert(cel);
        }
    }
}

void TPisarz::NadajIdy()
{
    // With the order A, B, C and the targets A, C and X, A gets 1 and C gets 2. B has no id
    // because nothing refers to it, and X has none because nobody owns it.
    int id = 0;
    for (const void* o : FKolejnosc)
        if (FCele.count(o) != 0)
            FIdy.emplace(o, ++id);
}

// ---- objects and fields ----

void TPisarz::PiszBlad(const QString& tekst)
{
    // The error takes the place of the value as an object of its own, so the text around it
    // remains valid JSON.
    FSb.Dopisz(QLatin1StringView("{\"$blad\":"));
    FSb.DopiszNapis(tekst);
    FSb.Dopisz(u'}');
}

void TPisarz::PiszObiekt(void* obiekt, const TOpisKlasy* oczekiwana)
{
    // The class is looked up before any field is touched, because a dangling pointer must not be
    // followed.
    const TOpisKlasy* klasa = FTypy.KlasaWskaznika(obiekt);
    if (klasa == nullptr) {
        FL.FBledy.Notuj(FSciezka.Tekst(), QStringLiteral("wskaznik nie na obiekt znanej klasy (wiszacy?)"));
        PiszBlad(QStringLiteral("wskaznik nie na obiekt znanej klasy"));
        return;
    }
    const QString id = Id(obiekt);
    // Marked as written before its fields, so an object that owns itself through others is met as
    // a repeat and not written without end.
    if (!FZapisane.insert(obiekt).second) {
        // The pre-pass gives an id to an object it meets twice. This branch is for one that is met
        // twice now but was not then.
        if (id.isEmpty()) {
            PiszBlad(QStringLiteral("podwojna wlasnosc bez $id"));
        } else {
            FSb.Dopisz(QLatin1StringView("{\"$ref\":"));
            FSb.Dopisz(id);
            FSb.Dopisz(QLatin1StringView(",\"$podwojna\":true}"));
        }
        return;
    }
    ++FL.FObiektow;
    FSb.Dopisz(u'{');
    bool przecinek = false;
    if (!id.isEmpty()) {
        FSb.Dopisz(QLatin1StringView("\"$id\":"));
        FSb.Dopisz(id);
        przecinek = true;
    }
    // The class is named only where it differs from the one expected at this place, for example
    // for a derived class, or where no single class is expected.
    if (klasa != oczekiwana) {
        if (przecinek)
            FSb.Dopisz(u',');
        FSb.Dopisz(QLatin1StringView("\"$klasa\":"));
        FSb.DopiszNapis(klasa->Nazwa);
        przecinek = true;
    }
    PiszPola(obiekt, *klasa, przecinek);
    FSb.Dopisz(u'}');
}

void TPisarz::PiszPola(void* obiekt, const TOpisKlasy& klasa, bool zPrzecinkiem)
{
    // The path stands at this object's level again whenever a field fails:
    // the levels below come off as the failure unwinds.
    const TSciezkaBledu sciezka = [this] { return FSciezka.Tekst(); };
    for (const TPoleJ& pole : FOpisy.Opis(klasa).Pola) {
        // A skipped field leaves no key at all, not even a null.
        if (pole.Rodzaj == TRodzajPolaMapy::Pomijane || pole.Rodzaj == TRodzajPolaMapy::BezObslugi)
            continue;
        // On entry zPrzecinkiem tells whether "$id" or "$klasa" already stands in the object;
        // after the first field a comma is due every time.
        if (zPrzecinkiem)
            FSb.Dopisz(u',');
        zPrzecinkiem = true;
        PiszPoleChronione(FSb, FL.FBledy, sciezka, pole.Nazwa, pole.Klucz,
                          [&] { PiszPole(obiekt, klasa, pole); });
    }
}

void TPisarz::PiszPole(void* obiekt, const TOpisKlasy& klasa, const TPoleJ& pole)
{
    void* adres = FTypy.Adres(obiekt, klasa, pole.Pole);
    const TOpisTypu& typ = *pole.Typ;
    switch (pole.Rodzaj) {
    case TRodzajPolaMapy::Proste:
        // Only plain fields marked Opisowe get a pseudonym. It is asked for with the class name
        // and the text, and the dictionary grows as the model is written.
        if (FAnonim && pole.Opisowe)
            FSb.DopiszNapis(FAnonim->Pseudonim(klasa.Nazwa, NapisWartosci(typ.Czytaj(adres))));
        else
            PiszWartosc(adres, typ);
        return;
    case TRodzajPolaMapy::Odwolanie:
        PiszOdwolanie(typ.Obiekt ? typ.Obiekt(adres) : nullptr);
        return;
    case TRodzajPolaMapy::ListaWlasna:
        PiszListeWlasna(adres, pole);
        return;
    case TRodzajPolaMapy::ListaOdwolan: {
        const TOpisListy& ops = *typ.Lista;
        const int32_t n = ops.Liczba(adres);
        FSb.Dopisz(u'[');
        for (int32_t i = 0; i < n; ++i) {
            if (i > 0)
                FSb.Dopisz(u',');
            // A null element is written as null, so the positions in the file match those in the
            // list.
            PiszOdwolanie(ops.Element(adres, i));
        }
        FSb.Dopisz(u']');
        return;
    }
    case TRodzajPolaMapy::ObiektWlasny: {
        void* cel = typ.Obiekt ? typ.Obiekt(adres) : nullptr;
        if (cel == nullptr) {
            FSb.Dopisz(QLatin1StringView("null"));
            return;
        }
        // Names this field in the error path for as long as the object is being written; -1 means
        // there is no index.
        const TPoziomSciezki poziom(FSciezka, pole.Nazwa, -1);
        PiszObiekt(cel, Oczekiwana(pole));
        return;
    }
    // PiszPola filters out the kinds that would land here. One that got through would leave its
    // key without a value.
    default:
        return;
    }
}

void TPisarz::PiszOdwolanie(const void* cel)
{
    if (cel == nullptr) {
        FSb.Dopisz(QLatin1StringView("null"));
        return;
    }
    const QString id = Id(cel);
    // The ids come from the pre-pass, so this also works for an object that is written only later
    // in the file.
    if (!id.isEmpty()) {
        ++FL.FOdwolan;
        FSb.Dopisz(QLatin1StringView("{\"$ref\":"));
        FSb.Dopisz(id);
        FSb.Dopisz(u'}');
        return;
    }
    // The target is not owned by anything reached from the roots, so it is not in the file and
    // only its class name can be given, or "?" for a pointer to no known class.
    ++FL.FPoza;
    const TOpisKlasy* klasa = FTypy.KlasaWskaznika(cel);
    FSb.Dopisz(QLatin1StringView("{\"$poza\":"));
    FSb.DopiszNapis(klasa ? klasa->Nazwa : QStringLiteral("?"));
    FSb.Dopisz(u'}');
}

void TPisarz::PiszListeWlasna(void* lista, const TPoleJ& pole)
{
    const TOpisListy& ops = *pole.Typ->Lista;
    const TOpisKlasy* oczekiwana = Oczekiwana(pole);
    FSb.Dopisz(u'[');
    const int32_t n = ops.Liczba(lista);
    for (int32_t i = 0; i < n; ++i) {
        if (i > 0)
            FSb.Dopisz(u',');
        FSb.Dopisz(QLatin1StringView("\r\n"));
        void* e = ops.Element(lista, i);
        // The null keeps the place of the element, so later indexes do not shift.
        if (e == nullptr) {
            FSb.Dopisz(QLatin1StringView("null"));
            continue;
        }
        // Adds the field name and the index to the error path, so that a failure inside the
        // element can be traced to it. The level comes off at the end of each turn.
        const TPoziomSciezki poziom(FSciezka, pole.Nazwa, i);
        PiszElementChroniony(FSb, FL.FBledy, [this] { return FSciezka.Tekst(); }, [&] { PiszObiekt(e, oczekiwana); });
    }
    FSb.Dopisz(u']');
}

// ---- plain values ----

void TPisarz::PiszWartosc(const void* adres, const TOpisTypu& typ)
{
    // The functions that give the address of an element or a record field are passed a non-const
    // pointer; nothing is written through it here.
    void* a = const_cast<void*>(adres);
    switch (typ.Rodzaj) {
    case TRodzajTypu::Calkowity:
    case TRodzajTypu::Int64:
        FSb.Dopisz(QString::number(CalkowitaWartosci(typ.Czytaj(adres))));
        return;
    case TRodzajTypu::Znak:
    case TRodzajTypu::ZnakSzeroki:
    case TRodzajTypu::KrotkiNapis:
    case TRodzajTypu::NapisAnsi:
    case TRodzajTypu::NapisSzeroki:
    case TRodzajTypu::NapisUnicode:
        FSb.DopiszNapis(NapisWartosci(typ.Czytaj(adres)));
        return;
    case TRodzajTypu::Wyliczeniowy: {
        const int64_t v = CalkowitaWartosci(typ.Czytaj(adres));
        // A logical type becomes true or false, with any non-zero value as true. Others are
        // written by name, but a value outside Min to Max has no name and goes out as its number,
        // so the odd value stays visible in the file.
        if (typ.Logiczny)
            FSb.Dopisz(v != 0 ? QLatin1StringView("true") : QLatin1StringView("false"));
        else if (v >= typ.Min && v <= typ.Max)
            FSb.DopiszNapis(NazwaWartosci(typ, v));
        else
            FSb.Dopisz(QString::number(v));
        return;
    }
    case TRodzajTypu::Zmiennoprzecinkowy:
        FSb.Dopisz(TekstRzeczywistej(typ, typ.Czytaj(adres)));
        return;
    case TRodzajTypu::Zbior: {
        const TOpisTypu* e = typ.Element;
        const bool nazwy = e != nullptr && e->Rodzaj == TRodzajTypu::Wyliczeniowy;
        FSb.Dopisz(u'[');
        bool pierwszy = true;
        // Asks for each possible value in rising order: with a range of 0 to 3 and members 1 and 3
        // the result is [1,3], or the two names when the element type is an enumeration.
        for (int64_t v = typ.Min; v <= typ.Max; ++v) {
            if (!typ.Zawiera(adres, v))
                continue;
            if (!pierwszy)
                FSb.Dopisz(u',');
            pierwszy = false;
            if (nazwy)
                FSb.DopiszNapis(NazwaWartosci(*e, v));
            else
                FSb.Dopisz(QString::number(v));
        }
        FSb.Dopisz(u']');
        return;
    }
    case TRodzajTypu::Tablica:
    case TRodzajTypu::TablicaDynamiczna: {
        const int32_t n = typ.Dlugosc(adres);
        FSb.Dopisz(u'[');
        for (int32_t i = 0; i < n; ++i) {
            if (i > 0)
                FSb.Dopisz(u',');
            // Calls itself for the element type, so arrays of arrays and of records work at any
            // depth. A length of 0 gives [].
            PiszWartosc(typ.AdresElementu(a, i), *typ.Element);
        }
        FSb.Dopisz(u']');
        return;
    }
    case TRodzajTypu::Rekord: {
        FSb.Dopisz(u'{');
        bool pierwszy = true;
        // Records are written in full, in the order of their description, without the map that
        // selects the fields of a class.
        for (const TOpisPola& p : typ.PolaRekordu) {
            if (!pierwszy)
                FSb.Dopisz(u',');
            pierwszy = false;
            FSb.DopiszNapis(p.Nazwa);
            FSb.Dopisz(u':');
            PiszWartosc(p.Adres(a), *p.Typ);
        }
        FSb.Dopisz(u'}');
        return;
    }
    default:
        // Throws instead of writing nothing, which would leave a key or a comma without a value.
        throw std::runtime_error(
            (QStringLiteral("typ bez obslugi w PiszWartosc: ") + FTypy.NazwaTypu(typ)).toStdString());
    }
}

// ---- the files ----

void TPisarz::PiszModel()
{
    const TMapaModelu& mapa = *FZakres.Mapa;
    const std::vector<void*> korzenie = FZakres.Korzenie ? FZakres.Korzenie() : std::vector<void*>();
    // Roots are matched to the map by position, so FZakres.Korzenie must return them in the map's
    // order. A list that is too short counts as null roots at its end.
    const auto korzen = [&](std::size_t i) { return i < korzenie.size() ? korzenie[i] : nullptr; };
    // Covers all the roots before any output, because an object under the first may refer to one
    // under the last.
    for (std::size_t i = 0; i < mapa.Korzenie.size(); ++i)
        if (void* k = korzen(i))
            Zbierz(k);
    NadajIdy();

    FSb.Dopisz(QLatin1StringView("{\"format\":\"zorv-model\",\"wersjaFormatu\":1,\"wersjaMapy\":"));
    FSb.Dopisz(QString::number(kWersjaMapy));
    FSb.Dopisz(QLatin1StringView(",\r\n\"korzenie\":{"));
    for (std::size_t i = 0; i < mapa.Korzenie.size(); ++i) {
        const TKorzenModelu& opis = mapa.Korzenie[i];
        if (i > 0)
            FSb.Dopisz(u',');
        FSb.Dopisz(QLatin1StringView("\r\n"));
        FSb.DopiszNapis(opis.Nazwa);
        FSb.Dopisz(u':');
        void* k = korzen(i);
        if (k == nullptr) {
            // The key is written for a missing root too, so the file names each root of the map.
            FSb.Dopisz(QLatin1StringView("null"));
            continue;
        }
        // Each root starts with an empty path, so that its errors are not reported under the one
        // before.
        FSciezka.Wyczysc();
        const TPoziomSciezki poziom(FSciezka, opis.Nazwa, -1);
        PiszKorzenChroniony(FL.FBledy, opis.Nazwa, [&] { PiszObiekt(k, FTypy.Klasa(opis.Klasa)); });
    }
    FSb.Dopisz(QLatin1StringView("},\r\n"));
    FL.FBezObslugi = FOpisy.BezObslugi();
    // Has to follow the roots, since it reports the counts and errors gathered while they were
    // written.
    FL.PiszKontrole(FSb);
    FSb.Dopisz(QLatin1StringView("}\r\n"));
    FSb.Zrzuc();
}

void TPisarz::PiszSekcjeOS(void* os, const QString& nazwa, const QStringList& pola)
{
    FSb.DopiszNapis(nazwa);
    FSb.Dopisz(QLatin1StringView(":{"));
    bool pierwszy = true;
    for (const QString& p : pola) {
        if (!pierwszy)
            FSb.Dopisz(u',');
        pierwszy = false;
        FSb.Dopisz(QLatin1StringView("\r\n"));
        const TOpisPola* pole = FZakres.PolaOS ? ZnajdzPole(*FZakres.PolaOS, p) : nullptr;
        // The type is checked before anything is written for the field, so an unsupported one is
        // replaced by an error object under its own name instead of breaking off inside its value.
        const QString problem = pole == nullptr ? QStringLiteral("brak pola w O_S") : SprawdzTypWartosci(FTypy, pole->Typ);
        if (!problem.isEmpty()) {
            FL.FBledy.Notuj(QStringLiteral("O_S.") + p, problem);
            FSb.DopiszNapis(p);
            FSb.Dopisz(u':');
            PiszBlad(problem);
            continue;
        }
        // The key and value are left to the guarded writer, which is given "O_S" as the path and
        // "O_S.name" to call the field by.
        PiszPoleChronione(FSb, FL.FBledy, [] { return QStringLiteral("O_S"); }, p, QStringLiteral("O_S.") + p,
                          [&] { PiszWartosc(pole->Adres(os), *pole->Typ); });
    }
    FSb.Dopisz(u'}');
}

void TPisarz::PiszUstawienia()
{
    FSb.Dopisz(QLatin1StringView("{\"format\":\"zorv-ustawienia\",\"wersjaFormatu\":1,\"wersjaMapy\":"));
    FSb.Dopisz(QString::number(kWersjaMapy));
    FSb.Dopisz(u',');
    // Without the object both sections are written as null and an error is noted, so the two keys
    // are present either way.
    void* os = FZakres.OS ? FZakres.OS() : nullptr;
    if (os != nullptr) {
        const TMapaModelu& mapa = *FZakres.Mapa;
        QStringList stan;
        for (const TPoleStanuOS& s : mapa.PolaStanu)
            stan << s.Pole;
        FSb.Dopisz(QLatin1StringView("\r\n"));
        PiszSekcjeOS(os, QStringLiteral("ustawienia"), mapa.PolaUstawien);
        FSb.Dopisz(QLatin1StringView(",\r\n"));
        PiszSekcjeOS(os, QStringLiteral("stan"), stan);
    } else {
        FL.FBledy.Notuj(QStringLiteral("os"), QStringLiteral("obiekt os = nil"));
        FSb.Dopisz(QLatin1StringView("\"ustawienia\":null,\"stan\":null"));
    }
    FSb.Dopisz(QLatin1StringView(",\r\n\"kontrola\":{\"bledow\":"));
    // The errors are read only now because both sections may add to them.
    FSb.Dopisz(QString::number(FL.FBledy.Liczba()));
    FSb.Dopisz(QLatin1StringView(",\"opisyBledow\":"));
    PiszListeNapisow(FSb, FL.FBledy.Opisy());
    FSb.Dopisz(QLatin1StringView("}}\r\n"));
    FSb.Zrzuc();
}

QString TPisarz::Statystyka(const QString& rodzaj, bool ok, int64_t czasMs) const
{
    // -1 tells a plain file from an anonymised one whose dictionary happens to be empty, which
    // gives 0.
    return FL.Statystyka(rodzaj, ok, FSb.Bajtow(), static_cast<int>(FIdy.size()), FOpisy.Liczba(), czasMs,
                         FAnonim ? FAnonim->Rozmiar() : -1);
}

// ---- entry functions ----

namespace {

enum class TPlikJ { Model, Ustawienia };

bool Zapisz(QIODevice& strumien, QString& statystyka, const TZakresPlikowJ& zakres, TPlikJ plik,
            const QString& rodzaj, QStringList* slownik)
{
    // Two levels of catching. An exception during writing is noted in the writer, which is still
    // alive, so the statistics line keeps its counters. The outer level handles a failure to build
    // the writer or the line, when only the exception itself can be reported.
    try {
        TPisarz pisarz(strumien, zakres);
        if (slownik != nullptr)
            pisarz.Anonimizuj(*slownik);
        QElapsedTimer czas;
        czas.start();
        // Turns false only when an exception gets as far as this function. Errors noted for single
        // fields leave it true and show in the statistics line and the control section.
        bool ok = true;
        try {
            if (plik == TPlikJ::Model)
                pisarz.PiszModel();
            else
                pisarz.PiszUstawienia();
        } catch (const std::exception& e) {
            pisarz.Liczniki().FBledy.Notuj(QStringLiteral("zapis przerwany"), OpisWyjatku(e));
            ok = false;
        }
        statystyka = pisarz.Statystyka(rodzaj, ok, czas.elapsed());
        return ok;
    } catch (const std::exception& e) {
        statystyka = StatystykaWyjatku(QStringLiteral("ZAPIS"), rodzaj, e);
        return false;
    }
}

} // namespace

bool WriteModelJson(QIODevice& strumien, QString& statystyka, const TZakresPlikowJ& zakres)
{
    return Zapisz(strumien, statystyka, zakres, TPlikJ::Model, QStringLiteral("model"), nullptr);
}

bool WriteSettingsJson(QIODevice& strumien, QString& statystyka, const TZakresPlikowJ& zakres)
{
    return Zapisz(strumien, statystyka, zakres, TPlikJ::Ustawienia, QStringLiteral("ustawienia"), nullptr);
}

bool WriteAnonymisedModelJson(QIODevice& strumien, QStringList* slownik, QString& statystyka,
                              const TZakresPlikowJ& zakres)
{
    // Must be refused here: for Zapisz a null dictionary means a plain file, so the model would go
    // out with its real texts.
    if (slownik == nullptr) {
        statystyka = QStringLiteral("ZAPIS;model_anonim;ok=0;pierwszy_blad=brak listy na slownik");
        return false;
    }
    return Zapisz(strumien, statystyka, zakres, TPlikJ::Model, QStringLiteral("model_anonim"), slownik);
}

bool WriteModelJson(QIODevice& strumien, QString& statystyka)
{
    return WriteModelJson(strumien, statystyka, TZakresPlikowJ::Program());
}

bool WriteSettingsJson(QIODevice& strumien, QString& statystyka)
{
    return WriteSettingsJson(strumien, statystyka, TZakresPlikowJ::Program());
}

bool WriteAnonymisedModelJson(QIODevice& strumien, QStringList* slownik, QString& statystyka)
{
    return WriteAnonymisedModelJson(strumien, slownik, statystyka, TZakresPlikowJ::Program());
}

void DumpModelFiles(const QString& folder, QString& tekst)
{
    QString katalog = folder;
    // The time in the default name goes down to the second, so dumps made at different times get
    // folders of their own.
    if (katalog.isEmpty())
        katalog = DocumentsFolder() + QStringLiteral("/ZoRV/Raporty/zorv_") +
                  QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    try {
        if (!QDir().mkpath(katalog))
            throw std::runtime_error((QStringLiteral("nie mozna utworzyc katalogu: ") + katalog).toStdString());
        const QDir dir(katalog);
        QStringList linie;
        QStringList slownik;
        const auto zapisz = [&](const QString& nazwa, const std::function<bool(QIODevice&, QString&)>& pisz) {
            QString linia;
            QString blad;
            // The writer's own result is ignored and the file kept, since its statistics line
            // already tells of the failure. Only a failure to write the file ends the dump.
            if (!WriteFileSafely(dir.filePath(nazwa), [&](QIODevice& d) { pisz(d, linia); return true; }, &blad))
                throw std::runtime_error(blad.toStdString());
            linie << linia;
        };
        zapisz(QStringLiteral("model.json"), [](QIODevice& d, QString& l) { return WriteModelJson(d, l); });
        zapisz(QStringLiteral("ustawienia.json"), [](QIODevice& d, QString& l) { return WriteSettingsJson(d, l); });
        zapisz(QStringLiteral("model_anonim.json"),
               [&](QIODevice& d, QString& l) { return WriteAnonymisedModelJson(d, &slownik, l); });
        // The dictionary is complete only after the anonymised model above has been written. It is
        // saved as UTF-8 with a byte-order mark and CRLF line ends.
        QByteArray bajty("\xEF\xBB\xBF");
        for (const QString& l : slownik)
            bajty += l.toUtf8() + "\r\n";
        QString blad;
        if (!WriteFileSafely(dir.filePath(QStringLiteral("slownik_anonim.txt")), bajty, &blad))
            throw std::runtime_error(blad.toStdString());
        tekst.clear();
        for (const QString& l : linie)
            tekst += l + QStringLiteral("\r\n");
        tekst += QStringLiteral("KATALOG;") + katalog;
    } catch (const std::exception& e) {
        // Replaces the lines gathered so far with a single error line. The folder is still named,
        // because files written before the failure stay in it.
        tekst = StatystykaWyjatku(QStringLiteral("ZAPIS"), QStringLiteral("blad"), e) + QStringLiteral("\r\n") +
                QStringLiteral("KATALOG;") + katalog;
    }
}
