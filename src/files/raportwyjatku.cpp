/*
 * Builds the text of a problem report from whatever is at hand: the given exception, the stage
 * held by O_S, the code layout and the captured stacks. ExceptionReportText joins the sections in
 * a fixed order and leaves out those without a source: with no exception there is no class, nested
 * chain or stack of its own. The stacks of freed exceptions close the text in either case.
 * TraceException sends the class and message to the work trace and does not touch the report.
 */
#include "files/raportwyjatku.h"

#include <typeinfo>

#include "app/obslugaT.h"
#include "files/adresykodu.h"
#include "files/sladpracy.h"
#include "files/stoswyjatkow.h"
#include "platform/opiswyjatku.h"
#include "platform/wyjatekprogramu.h"

namespace {

const QString kKoniec = QStringLiteral("\r\n");

QString Komunikat(const std::exception& wyjatek)
{
    return QString::fromUtf8(wyjatek.what());
}

// "wewnetrzny: " lines for the chain of exceptions nested into this one.
QString Wewnetrzne(const std::exception& wyjatek)
{
    QString tekst;
    // The cast gives null for an exception that carries no other, and the loop is then skipped.
    const auto* zagniezdzony = dynamic_cast<const std::nested_exception*>(&wyjatek);
    while (zagniezdzony && zagniezdzony->nested_ptr()) {
        try {
            // A nested exception can be looked at only by throwing it again. Each turn catches it,
            // writes its line and takes the next link from the caught object.
            std::rethrow_exception(zagniezdzony->nested_ptr());
        } catch (const std::exception& wewnetrzny) {
            tekst += QStringLiteral("wewnetrzny: ") + KlasaWyjatku(wewnetrzny) + QStringLiteral(": ")
                     + Komunikat(wewnetrzny) + kKoniec;
            zagniezdzony = dynamic_cast<const std::nested_exception*>(&wewnetrzny);
            continue;
        } catch (...) {
        }
        // Reached only after the catch of everything else: an object that is no std::exception has
        // no message to read and no link to follow, so the chain ends without a line for it.
        break;
    }
    return tekst;
}

QString OpisKodu()
{
    const TKodProgramu& kod = KodProgramu();
    QString tekst = QStringLiteral("modul: ") + kod.Plik + QStringLiteral("  baza=") + HexAddressText(kod.Baza) + kKoniec;
    // Section 1 is written as 0001 and its name is filled with spaces to eight characters, which
    // keeps the addresses in one column for names up to that length.
    for (const TSekcjaKodu& s : kod.Sekcje)
        tekst += QStringLiteral("  sekcja %1 %2 ").arg(s.Nr, 4, 10, QLatin1Char('0')).arg(s.Nazwa, -8)
                 + HexAddressText(s.Od) + QStringLiteral("..") + HexAddressText(s.Koniec) + kKoniec;
    return tekst + QStringLiteral("(nazwy procedur: plik .map tej samej wersji programu, segment:przesuniecie z "
                                  "kolumny \"map\")")
           + kKoniec;
}

QString StosWyjatku(const std::exception& wyjatek)
{
    QString tekst = kKoniec + QStringLiteral("stos wywolan (pierwszy adres - miejsce zgloszenia; przeglad stosu,")
                    + kKoniec + QStringLiteral("mozliwe pojedyncze pozycje nadmiarowe):") + kKoniec;
    const EWyjatekProgramu* wlasny = WyjatekProgramu(wyjatek);
    // A stack is shown only for an exception of the program's own type that carries one; the
    // others get the line that says there is none.
    if (wlasny && wlasny->StackInfo())
        return tekst + StackInfoText(*wlasny->StackInfo());
    return tekst + QStringLiteral("  (brak - wyjatek zgloszony przed instalacja raportu albo bez haka)") + kKoniec;
}

QString Zwolnione()
{
    QString tekst = kKoniec + QStringLiteral("ostatnie zwolnione wyjatki (takze obsluzone lokalnie), od najnowszego:")
                    + kKoniec;
    // These are copies, so the texts below are made without holding the ring's lock.
    const std::vector<TRekordStosu> stosy = ZwolnioneStosy();
    if (stosy.empty())
        return tekst + QStringLiteral("  (brak)") + kKoniec;
    for (size_t i = 0; i < stosy.size(); ++i)
        tekst += kKoniec + QStringLiteral("-- %1. ").arg(i + 1) + StackInfoSummary(stosy[i]) + kKoniec
                 + StackInfoText(stosy[i]);
    return tekst;
}

} // namespace

void TraceException(const std::exception& wyjatek)
{
    AddTraceLine(QStringLiteral("WYJATEK: ") + KlasaWyjatku(wyjatek) + QStringLiteral(": ") + Komunikat(wyjatek));
}

QString ExceptionReportText(const std::exception* wyjatek)
{
    QString tekst = QStringLiteral("ZoRV - raport, ") + IsoLocalDateTime(Now()) + kKoniec + kKoniec;
    if (wyjatek)
        tekst += QStringLiteral("klasa:     ") + KlasaWyjatku(*wyjatek) + kKoniec + QStringLiteral("komunikat: ")
                 + Komunikat(*wyjatek) + kKoniec + Wewnetrzne(*wyjatek);
    else
        tekst += QStringLiteral("raport bez wyjatku (menu Pomoc)") + kKoniec;
    // The stage is left out when there is no central object, so the report can be made without it.
    if (O_S)
        tekst += QStringLiteral("etap (os.CoJestTerazWykonywane): ") + O_S->CoJestTerazWykonywane + kKoniec;
    tekst += kKoniec + OpisKodu();
    if (wyjatek)
        tekst += StosWyjatku(*wyjatek);
    return tekst + Zwolnione();
}
