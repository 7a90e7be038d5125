/*
 * Reads the native model pair into the central object's model: the text file and its companion
 * with "!" are loaded whole, and one reader then walks both in step with the file's version.
 * PobierzDane2 drives it, checking the pair and its version before anything in the model is
 * touched. It then calls the reader's sections in stored order, so each section must consume
 * exactly what its version wrote or later values shift. Sections read early fill lookup tables of
 * calendars, workstations and competence groups, which later sections use to turn stored ids and
 * names into pointers. Failures end in a message and a false result, except in the calendar
 * sections, which report their own errors and let reading go on.
 */
#include "files/pobierzdane2.h"

#include <QFile>
#include <QFileInfo>
#include <exception>

#include "app/obslugaT.h"
#include "files/czytnikmro.h"
#include "files/kodowaniemro.h"
#include "files/zapisdanych2.h"
#include "model/numeracjaseryjna.h"
#include "model/tbazakalendarzy.h"
#include "model/tsystemprodukcyjny.h"
#include "platform/dialogservice.h"
#include "platform/econverterror.h"
#include "platform/einouterror.h"
#include "platform/pump.h"
#include "platform/safewrite.h"
#include "platform/textparsing.h"

// The static local is built on the first call, so the hook can be set during start-up whatever
// order the program's other globals are initialised in.
std::function<void(const QString&)>& HakStatusuOdczytuMro()
{
    static std::function<void(const QString&)> hak;
    return hak;
}

namespace {

const QString kNieUdaloSie = QStringLiteral("Nie udalo sie pobrac wszystkich wymaganych danych z pliku");

// The index counts from 0 and the shown position from 1: i = 0 of 12 gives "1/12".
QString Pozycja(int32_t i, int32_t liczba)
{
    return QString::number(i + 1) + u'/' + QString::number(liczba);
}

// The base unit's name in files of versions 11 to 28.
int32_t KodJednostki(const QString& nazwa)
{
    static const QStringList nazwy = {QStringLiteral("mSec"), QStringLiteral("Second"), QStringLiteral("Minute"),
                                      QStringLiteral("Hour"), QStringLiteral("Day"),    QStringLiteral("Week"),
                                      QStringLiteral("Month"), QStringLiteral("Year")};
    // The code is the position in the list, so "Minute" gives 2. An unknown name makes indexOf
    // return -1, which is raised to 0, the same code as "mSec". The comparison is case-sensitive.
    return std::max<int32_t>(static_cast<int32_t>(nazwy.indexOf(nazwa)), 0);
}

// When the file can't be opened, `dane` stays as it was and the caller decides what to tell the
// user.
bool CzytajPlik(const QString& nazwa, QByteArray& dane)
{
    QFile plik(nazwa);
    if (!plik.open(QIODevice::ReadOnly))
        return false;
    dane = plik.readAll();
    return true;
}

// Maps ids to raw pointers into a list that keeps ownership, so the index is good only while those
// objects live. With a repeated id the first object in the list wins.
template <class Lista, class T>
void Indeksuj(QHash<QString, T*>& indeks, const Lista& lista)
{
    for (const auto& obiekt : lista) {
        if (!indeks.contains(obiekt->Id))
            indeks.insert(obiekt->Id, obiekt.get());
    }
}

// Names the file of the pair that is missing.
bool ObaPlikiSa(const QString& nazwa)
{
    // Both names are tested before the message is shown, so a user who lacks both files learns it
    // in one window.
    QStringList brak;
    for (const QString& plik : {nazwa, nazwa + u'!'}) {
        if (!QFileInfo(plik).isFile())
            brak << QStringLiteral("brak pliku ") + plik;
    }
    if (!brak.isEmpty())
        ShowMessage(brak.join(QStringLiteral("\r\n")));
    return brak.isEmpty();
}

} // namespace

// The hook may be empty, and calling an empty std::function throws, hence the test before each
// use.
void TCzytnikMro::Status(const QString& tekst) const
{
    if (HakStatusuOdczytuMro())
        HakStatusuOdczytuMro()(tekst);
}

// The counts come first in the file but are used much later, so they are kept in members until
// their sections are read. A calendar count exists from version 14 on.
void TCzytnikMro::Naglowek()
{
    if (Od(14))
        liczbaKalendarzy_ = we_.Liczba();
    liczbaStanowisk_ = we_.Liczba();
    liczbaZlecen_ = we_.Liczba();
    liczbaProcesow_ = we_.Liczba();
    // The file's values override what the settings file says.
    O_S->INI_Open();
    // Versions below 11 store neither a unit nor a start date. They get one minute as the unit and
    // the start of the current week as time zero, and nothing more is read for the header.
    if (!Od(11)) {
        O_S->SetJednostkaCzasu(J_C{TModelCzasu::kMinuta, 1});
        O_S->SetCzasZero(StartOfTheWeek(Now()));
        return;
    }
    J_C jednostka{0, 1};
    // From version 29 the base unit is an integer, before that a name. Reading the wrong kind
    // would leave one file a value ahead and the other a value behind.
    jednostka.Podstawowa = Od(29) ? we_.Int() : KodJednostki(we_.Tekst());
    O_S->SetJednostkaCzasu(jednostka);
    jednostka.Krotnosc = we_.Int();
    O_S->SetJednostkaCzasu(jednostka);
    O_S->SetCzasZero(ParseDateTimeWithFallback(we_.Tekst(), UstawieniaDatMro(), Now()));
    // From version 38 the start is also stored as a number, which replaces the one parsed from
    // text. The text must still be read first to keep the position.
    if (Od(38))
        O_S->SetCzasZero(TDateTime(we_.Real()));
}

// The pair stores both forms of a date. Where the text is exactly what the
// units give, the units stay: going through the date-time would move a date
// clamped at the end of the calendar (as "no due date" is) to another number.
bool TCzytnikMro::DataZTekstu(int32_t wartosc, TDateTime& dt)
{
    static const TFormatSettings ustawienia = UstawieniaDatMro();
    const QString tekst = we_.Tekst();
    const TDateTime zJednostek = O_S->IncJednostkeCzasu(O_S->CzasZero(), wartosc);
    if (tekst == TekstDatyMro(zJednostek))
        return false;
    dt = ParseDateTimeWithFallback(tekst, ustawienia, zJednostek);
    return true;
}

void TCzytnikMro::PodstawyKalendarzy()
{
    if (!Od(16))
        return;
    // Of this block only the number of weeks is kept; three texts and three integers are passed
    // over. An error is shown and does not leave the method, so the calendars are still attempted.
    try {
        BazaKalendarzy()->LiczbaTygodni = we_.Int();
        we_.PominTekst(3);
        we_.PominInt(3);
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("Błąd odczytu danych. Kalendarze - dane podstawowe"));
    }
}

// The start and end set through the units, which also set the date-times:
// their lines are not read.
void TCzytnikMro::OkresWspolne(TOkres& o)
{
    o.Id = we_.Tekst();
    o.Nazwa = we_.Tekst();
    o.Pozytywny = we_.Bool();
    o.Cykliczny = we_.Bool();
    o.SetPoczatekInt(we_.Int());
    we_.Tekst();
    o.SetKoniecInt(we_.Int());
    we_.Tekst();
}

void TCzytnikMro::ListaOkresowKalendarza(TKalendarz& k, int lista)
{
    // `lista` is an index into this array: 0 cyclic, 1 non-cyclic, 2 efficiency periods. Other
    // values would run past its end.
    TListaOkresow* listy[] = {&k.ListaOkresowCyklicznych, &k.ListaOkresowNiecykl,
                              &k.ListaOkresowPozytywnych_Wydajnosci};
    TListaOkresow& doListy = *listy[lista];
    try {
        const int32_t liczba = we_.Liczba();
        // Asks for six texts and four integers per period, which is what OkresWspolne and the two
        // weekday numbers take. Ten periods thus need 60 texts and 40 integers. The efficiency is
        // not counted, as old versions lack it.
        we_.Wymagaj(liczba, 6, 4);
        for (int32_t i = 0; i < liczba; ++i) {
            TOkres* o = k.KopiujOkres_DodajPozytywny(nullptr, doListy);
            OkresWspolne(*o);
            o->DzienTygodniaPocz = static_cast<uint16_t>(we_.Int());
            o->DzienTygodniaKon = static_cast<uint16_t>(we_.Int());
            if (Od(21) || lista == 2)
                o->Wydajnosc = WydajnoscZRealu(we_.Real());
        }
    } catch (const std::exception&) {
        ShowMessage(lista == 0 ? QStringLiteral("Błąd odczytu danych. Kalendarze wczytywanie Listy Okresow Cyklicznych")
                               : QStringLiteral("Błąd odczytu danych. Kalendarze wczytywanie Listy Okresow nieCyklicznych"));
    }
}

// The order of the three lists is the file's order, and the third is stored from version 27 on.
// The text and two integers after the identity are consumed without being used.
void TCzytnikMro::Kalendarz(TKalendarz& k)
{
    Tozsamosc(k);
    we_.Tekst();
    we_.PominInt(2);
    ListaOkresowKalendarza(k, 0);
    ListaOkresowKalendarza(k, 1);
    if (Od(27))
        ListaOkresowKalendarza(k, 2);
}

void TCzytnikMro::Kalendarze()
{
    const QString tytul = QStringLiteral("Pobieranie danych: kalendarze");
    Status(tytul);
    ProcessMessages();
    PodstawyKalendarzy();
    TBazaKalendarzy& bk = *BazaKalendarzy();
    try {
        for (int32_t i = 0; i < liczbaKalendarzy_; ++i) {
            Status(tytul + Pozycja(i, liczbaKalendarzy_));
            Kalendarz(*bk.DodajKalendarz(nullptr));
        }
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("Błąd odczytu danych. wczytywanie Listy Kalendarzy"));
    }
    // Done after the try block, so calendars added before a failure can still be found by id.
    Indeksuj(kalendarze_, bk.ListaKalendarzy);
}

TKalendarz* TCzytnikMro::KalendarzWgId(const QString& id) const
{
    // A resource stored without a calendar keeps none.
    if (id.isEmpty())
        return nullptr;
    // The index is asked first; the calendar base's own search is the fallback for an id that was
    // not in the list when it was indexed.
    if (TKalendarz* k = kalendarze_.value(id))
        return k;
    return BazaKalendarzy()->KalendarzById(id, true, true);
}

void TCzytnikMro::MacierzeTpz()
{
    if (!Od(45))
        return;
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    const int32_t liczba = we_.Liczba();
    we_.Wymagaj(liczba, 4, 1);
    for (int32_t i = 0; i < liczba; ++i) {
        const int32_t grup = we_.Liczba();
        // Every group holds a relation from every group: n * n integers.
        we_.Wymagaj(grup, 4, grup);
        const QString nazwa = we_.Tekst();
        // The matrix is created with its group count, so the count has to be read before the name
        // is used here. For 3 groups the check above asks for 3 * 3 = 9 integers.
        TMacierzTpz* m = sp.DodajMacierzTpz(nazwa, grup);
        m->Nazwa = nazwa;
        m->Id = we_.Tekst();
        m->Symbol = we_.Tekst();
        m->Komentarz = we_.Tekst();
        // The loops run over the groups and relations the new matrix already has; the file repeats
        // no counts for them.
        for (const auto& g : m->ListaGrupTpz) {
            g->Nazwa = we_.Tekst();
            g->Id = we_.Tekst();
            g->Symbol = we_.Tekst();
            g->Komentarz = we_.Tekst();
            for (const auto& r : g->ListaRelacjiTpz) {
                r->Tpz = we_.Int();
                r->Id = we_.Tekst();
            }
        }
    }
}

void TCzytnikMro::OkresZasobu(ZASOB& z)
{
    TOkres* o = z.DodajOkres(nullptr, z.ListaOkresowN);
    OkresWspolne(*o);
    o->KolorNaGancie = StringToColorDef(we_.Tekst(), clBlack);
}

// The older form of a resource's own time, stored as a start and a duration, where OkresZasobu has
// a start and an end. The two integers between the duration and the description are skipped.
void TCzytnikMro::PrzerwaZasobu(ZASOB& z)
{
    const int32_t poczatek = we_.Int();
    const int32_t trwanie = we_.Int();
    we_.PominInt(2);
    const QString opis = we_.Tekst();
    const QString kolor = we_.Tekst();
    z.Przerwy_Dodaj(*SystemProdukcyjny(), &z, poczatek, trwanie, opis, kolor);
}

void TCzytnikMro::OkresyWlasne(ZASOB& z, bool zPrzerwami)
{
    const int32_t liczba = we_.Liczba();
    // Two texts and two integers is a floor that fits both forms: a break takes two texts and four
    // integers, a period seven texts and two integers.
    we_.Wymagaj(liczba, 2, 2);
    for (int32_t i = 0; i < liczba; ++i) {
        if (zPrzerwami)
            PrzerwaZasobu(z);
        else
            OkresZasobu(z);
    }
}

void TCzytnikMro::Stanowiska()
{
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    TBazaKalendarzy& bk = *BazaKalendarzy();
    // Workstations are created with the first calendar because versions below 14 name none. It is
    // null when there are no calendars.
    TKalendarz* pierwszy = bk.ListaKalendarzy.empty() ? nullptr : bk.ListaKalendarzy.front().get();
    const QString tytul = QStringLiteral("Pobieranie danych: zasoby ");
    we_.Wymagaj(liczbaStanowisk_, 4, 0);
    for (int32_t i = 0; i < liczbaStanowisk_; ++i) {
        Status(tytul + Pozycja(i, liczbaStanowisk_));
        ProcessMessages();
        TStanowisko* ws = sp.DodajStanowisko(nullptr, pierwszy);
        if (sp.Program.KopiujUsunStanowisko)
            sp.Program.KopiujUsunStanowisko(nullptr, ws, true);
        Tozsamosc(*ws);
        ws->Workcenter = we_.Tekst();
        if (Od(14))
            ws->wKalendarza = KalendarzWgId(we_.Tekst());
        if (Od(17))
            ws->Pojemnosc = StrToIntDef(we_.Tekst(), 1);
        if (Od(48)) {
            ws->BuforWyjsciowy = we_.Int();
            ws->BuforCzasowyPrzed = we_.Int();
            ws->BuforCzasowyPo = we_.Int();
        }
        if (Od(52))
            ws->Komentarz = we_.Tekst();
        // Versions 12 to 15 store breaks here and versions from 16 on store periods, hence the
        // negated flag. Version 11 and below store neither.
        if (Od(12))
            OkresyWlasne(*ws, !Od(16));
        if (!stanowiska_.contains(ws->Id))
            stanowiska_.insert(ws->Id, ws);
    }
}

void TCzytnikMro::GrupyKompetencji()
{
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    const int32_t liczba = we_.Liczba();
    we_.Wymagaj(liczba, 3, 0);
    for (int32_t i = 0; i < liczba; ++i) {
        TGrupaKompetencji* g = sp.DodajGrupeKompetencji(nullptr);
        Tozsamosc(*g);
        if (Od(49))
            g->KolorNaGancie = StringToColorDef(we_.Tekst(), clBlack);
        if (Od(52))
            g->Komentarz = we_.Tekst();
        // Competences refer to their group by name, not by id, so the name is the key. Nameless
        // groups stay out of the index, and of two with the same name the first is used.
        if (!g->Nazwa.isEmpty() && !grupy_.contains(g->Nazwa))
            grupy_.insert(g->Nazwa, g);
    }
}

TGrupaKompetencji* TCzytnikMro::GrupaWgNazwy(const QString& nazwa) const
{
    return grupy_.value(nazwa);
}

// All values are read before the group is looked up, so that a competence which is then dropped
// still leaves both files at the next record.
void TCzytnikMro::KompetencjaPracownika(TPracownik& p)
{
    TKompetencja* k = p.DodajKompetencje(&p, nullptr, 0);
    k->Id = we_.Tekst();
    if (Od(43))
        k->NrInstancji = we_.Int();
    k->Nazwa = we_.Tekst();
    const QString grupa = we_.Tekst();
    if (Od(28))
        k->LiczbaLubPriorytet = we_.Int();
    k->LiczbaLubPriorytetMin = we_.Int();
    // Before version 28 one number serves as the value and the minimum, and before version 25 as
    // the maximum too. A version 24 record holding 3 gives 3, 3 and 3.
    if (!Od(28))
        k->LiczbaLubPriorytet = k->LiczbaLubPriorytetMin;
    k->LiczbaLubPriorytetMax = Od(25) ? we_.Int() : k->LiczbaLubPriorytetMin;
    if (Od(40)) {
        k->tWlasny = we_.Int();
        k->tpzWlasny = we_.Int();
        k->ZamianaZasobow = we_.Bool();
    }
    if (TGrupaKompetencji* g = GrupaWgNazwy(grupa)) {
        k->wGrupyKompetencji = g;
        // The group gets its pointer only once the competence is sure to stay; otherwise the
        // removal below would leave the group pointing at a dropped entry.
        g->ListaKompetencji.push_back(k);
        return;
    }
    O_S->LogAddText(QStringLiteral("PobierzDane2: pracownik ") + p.Id + QStringLiteral(" - brak grupy kompetencji [")
                    + grupa + QStringLiteral("], kompetencja ") + k->Id + QStringLiteral(" pominieta"));
    // Removes the entry added at the top of this method, which is still the last one. The log text
    // uses `k`, so it has to be built before this.
    p.ListaKompetencji.pop_back();
}

void TCzytnikMro::Pracownicy()
{
    TSystemProdukcyjny& sp = *SystemProdukcyjny();
    const int32_t liczba = we_.Liczba();
    we_.Wymagaj(liczba, 4, 1);
    for (int32_t i = 0; i < liczba; ++i) {
        TPracownik* p = sp.DodajPracownika(nullptr, nullptr, true);
        Tozsamosc(*p);
        p->wKalendarza = KalendarzWgId(we_.Tekst());
        if (Od(48)) {
            // Workstations keep their output buffer from this place; for an employee the number is
            // only stepped over.
            we_.Int();
            p->BuforCzasowyPrzed = we_.Int();
            p->BuforCzasowyPo = we_.Int();
        }
        if (Od(52))
            p->Komentarz = we_.Tekst();
        const int32_t kompetencji = we_.Liczba();
        we_.Wymagaj(kompetencji, 3, 1);
        for (int32_t j = 0; j < kompetencji; ++j)
            KompetencjaPracownika(*p);
        if (Od(50))
            OkresyWlasne(*p, false);
    }
}

bool PobierzDane2(const QString& NazwaPliku)
{
    if (HakStatusuOdczytuMro())
        HakStatusuOdczytuMro()(QStringLiteral("Pobieranie danych - struktury"));
    QByteArray plikT;
    QByteArray plikI;
    // A save of the pair that was cut off after it began replacing the files
    // is undone first, so the pair is the one saved before it.
    QString przerwany;
    // Comes before the check for both files, since a save cut off midway may have left one of them
    // missing until it is undone.
    if (!RecoverInterruptedWrite(NazwaPliku, &przerwany)) {
        ShowMessage(QStringLiteral("para plikow .mro jest uszkodzona (przerwany zapis): ") + NazwaPliku
                    + QStringLiteral("\r\n") + przerwany);
        return false;
    }
    if (!ObaPlikiSa(NazwaPliku))
        return false;
    ProcessMessages();
    const TBusyGuard zajety;
    if (!CzytajPlik(NazwaPliku, plikT) || !CzytajPlik(NazwaPliku + u'!', plikI)) {
        ShowMessage(kNieUdaloSie);
        return false;
    }
    // Both arrays are handed over here and must not be used afterwards.
    TOdczytMro we(std::move(plikT), std::move(plikI));
    try {
        const int32_t wersja = we.Int();
        const QString wersjaTekst = we.Tekst();
        // A version line that does not repeat the number says the files are
        // no pair at all (a text renamed, say), not a newer or a damaged one.
        if (wersja >= 1 && wersjaTekst.trimmed() != QString::number(wersja)) {
            ShowMessage(QStringLiteral("to nie jest plik modelu .mro (para .mro i .mro!): ") + NazwaPliku);
            return false;
        }
        if (wersja > kWersjaMro) {
            ShowMessage(QStringLiteral("Ten zbiór danych zapisano w nowszej wersji tego programu. W tej wersji nie "
                                       "można go poprawnie odczytać"));
            return false;
        }
        // No version of the format is below 1: such a pair holds nothing this
        // reader could place.
        if (wersja < 1) {
            ShowMessage(kNieUdaloSie);
            return false;
        }
        // The objects are only appended while the pair is read: they are
        // numbered without a scan of their lists.
        const TNumeracjaSeryjna numeracja;
        TCzytnikMro czytnik(we, wersja);
        czytnik.Naglowek();
        O_S->RPX_TworzenieNowejStrukturyObiektowej(0, 0, 0, 0, 0, 0, 0, 0);
        // Calendars come before the resources that name them, groups before the competences, and
        // processes before the orders. Moving a call would break both the reading position and
        // these lookups.
        czytnik.Kalendarze();
        czytnik.MacierzeTpz();
        czytnik.Stanowiska();
        czytnik.GrupyKompetencji();
        czytnik.Pracownicy();
        czytnik.Procesy();
        czytnik.Zlecenia();
        czytnik.Eksperci();
        czytnik.GrupyKryteriow();
        czytnik.Ustawienia();
    } catch (const EConvertError& e) {
        ShowMessage(kNieUdaloSie + QStringLiteral("\r\nEConvertError: ") + e.Message());
        return false;
    } catch (const EInOutError& e) {
        ShowMessage(kNieUdaloSie + QStringLiteral("\r\nEInOutError: ") + e.Message());
        return false;
    } catch (const std::exception&) {
        ShowMessage(kNieUdaloSie);
        return false;
    }
    return true;
}
