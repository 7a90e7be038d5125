/*
 * Adds the diagnostics, and for an anonymised report the dictionary file, to the package that
 * WritePackage builds, by handing it two callbacks.
 */
#include "files/zapisraportu.h"

#include "files/anonimizacja.h"
#include "files/diagnostykaraportu.h"
#include "files/pakietzorv.h"
#include "platform/einouterror.h"

bool WriteProblemReport(const std::exception* wyjatek, bool anonimowy, const QString& plik, QString& wynik)
{
    TCzesciRaportu raport;
    raport.Diagnostyka = [wyjatek, anonimowy](TZapisPakietu& p) {
        TParyPseudonimow pary;
        if (anonimowy) {
            // The pairs come from the package's own dictionary; in a full report `pary` stays
            // empty.
            pary = ParsePseudonymDictionary(p.Slownik);
            p.KomunikatWyjatku = AnonymiseText(p.KomunikatWyjatku, pary);
        }
        for (const TWpisDiagnostyki& wpis : DiagnosticEntries(wyjatek, anonimowy, pary)) {
            if (wpis.Dodany)
                p.Dodaj(wpis.Plik, wpis.Dane);
            // An entry left out of the package is still recorded with its outcome.
            p.Zapisz(wpis.Plik, wpis.Ok, wpis.Opis);
        }
    };
    if (anonimowy)
        raport.PoZapisie = [&plik](TZapisPakietu& p) {
            QString blad;
            if (!WriteDictionaryFile(plik, p.Slownik, &blad))
                throw EInOutError(blad);
        };
    return WritePackage(wyjatek, false, anonimowy, wynik, plik, raport);
}
