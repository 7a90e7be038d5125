/*
 * Gathers what a file read met and turns it into one statistics line and a report for the user.
 * SprawdzNaglowek works on the root and throws when the document cannot be used at all.
 * SprawdzKontrole compares the count declared in the file with FObiektow, so it belongs after the
 * objects have been read. Statystyka and DoRaportu only read the counters, sets and remarks, and
 * may be called in either order.
 */
#include "files/raportodczytu.h"

#include <algorithm>
#include <limits>

#include "files/wartosciwezla.h"

namespace {

constexpr int kNierozwiazanychOpisanych = 5;
constexpr int kNieznanychWStatystyce = 5;
constexpr int kNieznanychWRaporcie = 50;

// The value of an integer member, or nothing when it is absent or no
// integer.
bool Calkowita(const TWezel* w, int64_t& wynik)
{
    // The null test lets callers pass the result of Pole unchecked; a missing member then simply
    // has no value.
    if (w == nullptr || w->Rodzaj != TRodzajJ::rjLiczba)
        return false;
    try {
        // A number that cannot be read as an integer ends in the catch below and counts as absent,
        // so an optional member does not stop the read.
        CzytajWezel(*w, wynik);
        return true;
    } catch (const EOdczytJSON&) {
        return false;
    }
}

} // namespace

void TRaportOdczytu::NotujNierozwiazane(int64_t id)
{
    // The counter rises on every call, but the error is noted only up to 5: the sixth call
    // compares 6 with 5 and adds none. The full number still reaches the statistics as
    // "nierozwiazane".
    if (++FNierozwiazanych <= kNierozwiazanychOpisanych)
        NotujBlad(QStringLiteral("$ref"),
                  QStringLiteral("brak obiektu o $id %1 - odwolanie zostaje puste").arg(id));
}

void TRaportOdczytu::SprawdzNaglowek(const TWezel& korzen, const QString& format)
{
    if (korzen.Rodzaj != TRodzajJ::rjObiekt)
        throw EOdczytJSON(QStringLiteral("dokument nie jest obiektem JSON"));
    const TWezel* f = korzen.Pole(QStringLiteral("format"));
    // The order of the tests matters: Rodzaj is read only from a node that was found, and Tekst
    // only from a string.
    if (f == nullptr || f->Rodzaj != TRodzajJ::rjNapis || f->Tekst != format)
        throw EOdczytJSON(QStringLiteral("to nie jest dokument ") + format);
    const TWezel* wersja = korzen.Pole(QStringLiteral("wersjaFormatu"));
    if (wersja == nullptr)
        throw EOdczytJSON(QStringLiteral("brak wersjaFormatu"));
    int64_t wersjaPliku = 0;
    // Called directly and not through Calkowita, so an EOdczytJSON for an unreadable version
    // leaves this method. An unreadable map version below is passed over instead.
    CzytajWezel(*wersja, wersjaPliku);
    // With kWersjaFormatu at 1, a file with 2 sets FNowszy and adds a remark, while 1 or less
    // passes without one.
    if (wersjaPliku > kWersjaFormatu) {
        FNowszy = true;
        FUwagi.append(QStringLiteral("plik z nowszej wersji programu (wersjaFormatu %1, ta wersja czyta %2)"
                                     " - wczytano, co sie dalo")
                          .arg(wersjaPliku)
                          .arg(kWersjaFormatu));
    }
    int64_t mapa = 0;
    // A newer map, such as 5 against 4, gives a remark only; FNowszy stays as the format version
    // left it.
    if (Calkowita(korzen.Pole(QStringLiteral("wersjaMapy")), mapa) && mapa > kWersjaMapy)
        FUwagi.append(QStringLiteral("mapa modelu w pliku: %1, w tej wersji: %2").arg(mapa).arg(kWersjaMapy));
}

void TRaportOdczytu::SprawdzKontrole(const TWezel* kontrola)
{
    // Without the section FWPliku keeps its -1, which the statistics line can tell from a declared
    // count of 0.
    if (kontrola == nullptr)
        return;
    int64_t liczba = 0;
    if (Calkowita(kontrola->Pole(QStringLiteral("obiektow")), liczba)) {
        // Clamped so that a count outside int stops at the limit and does not change into another
        // number. The comparison and the remark below use the full 64-bit value.
        FWPliku = static_cast<int>(std::clamp<int64_t>(liczba, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        if (liczba != FObiektow)
            FUwagi.append(QStringLiteral("obiektow w pliku %1, wczytanych %2").arg(liczba).arg(FObiektow));
    }
    // When "bledow" cannot be read, liczba may still hold the object count from above; the &&
    // keeps that value from being tested.
    if (Calkowita(kontrola->Pole(QStringLiteral("bledow")), liczba) && liczba > 0)
        FUwagi.append(QStringLiteral("zapis tego pliku mial bledy pol: %1").arg(liczba));
}

QString TRaportOdczytu::Statystyka(const QString& rodzaj, bool ok, int idow, int klas, int64_t czasMs) const
{
    QString linia = LiniaStatystyki(QStringLiteral("ODCZYT"), rodzaj, ok,
                                    {{"obiekty", FObiektow},
                                     {"obiekty_w_pliku", FWPliku},
                                     {"z_id", idow},
                                     {"odwolania", FOdwolan},
                                     {"nierozwiazane", FNierozwiazanych},
                                     {"poza", FPoza},
                                     {"pominiete", FPominietych},
                                     {"bledy", FBledy.Liczba()},
                                     {"nieznane_pola", static_cast<int64_t>(FNieznanePola.size())},
                                     {"nieznane_klasy", static_cast<int64_t>(FNieznaneKlasy.size())},
                                     {"nowszy", FNowszy ? 1 : 0},
                                     {"klas", klas},
                                     {"czas_ms", czasMs}});
    if (!FNieznanePola.empty()) {
        QStringList pierwsze;
        // The set is sorted, so these five names are the first in string order, not the first met
        // in the file.
        for (auto it = FNieznanePola.begin(); it != FNieznanePola.end() && pierwsze.size() < kNieznanychWStatystyce; ++it)
            pierwsze.append(*it);
        linia += QStringLiteral(";pierwsze_nieznane=") + DoStatystyki(pierwsze.join(u','));
    }
    return linia + FBledy.PierwszyBlad();
}

void TRaportOdczytu::DoRaportu(QStringList* raport) const
{
    if (raport == nullptr)
        return;
    for (const QString& uwaga : FUwagi)
        raport->append(QStringLiteral("UWAGA: ") + uwaga);
    if (!FNieznanePola.empty()) {
        raport->append(QStringLiteral("Pola nieznane tej wersji programu - pominiete (%1):").arg(FNieznanePola.size()));
        int wypisanych = 0;
        for (auto it = FNieznanePola.begin(); it != FNieznanePola.end() && wypisanych < kNieznanychWRaporcie;
             ++it, ++wypisanych)
            raport->append(QStringLiteral("  ") + *it);
        // Exactly 50 names end without dots; the 51st is not listed and brings them.
        if (FNieznanePola.size() > kNieznanychWRaporcie)
            raport->append(QStringLiteral("  ..."));
    }
    if (!FNieznaneKlasy.empty()) {
        raport->append(
            QStringLiteral("Klasy nieznane tej wersji programu - obiekty pominiete (%1):").arg(FNieznaneKlasy.size()));
        // The classes have no limit here, unlike the fields above.
        for (const QString& klasa : FNieznaneKlasy)
            raport->append(QStringLiteral("  ") + klasa);
    }
    if (FNierozwiazanych > 0)
        raport->append(QStringLiteral("Odwolania bez obiektu docelowego (zostaja puste): %1").arg(FNierozwiazanych));
    if (FBledy.Liczba() > 0) {
        raport->append(QStringLiteral("Bledy odczytu: %1").arg(FBledy.Liczba()));
        for (const QString& opis : FBledy.Opisy())
            raport->append(QStringLiteral("  ") + opis);
        // Fewer descriptions than errors means that some errors were only counted, and the dots
        // show it.
        if (FBledy.Opisy().size() < FBledy.Liczba())
            raport->append(QStringLiteral("  ..."));
    }
}
