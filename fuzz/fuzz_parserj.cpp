// The JSON parser of the model and settings files, the plain value readings
// of every node it builds, and the header and control-section checks.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "files/parserj.h"
#include "files/raportodczytu.h"
#include "files/wartosciwezla.h"

namespace {

template <class T>
void Przeczytaj(const TWezel& w)
{
    // Each reading has its own try, so a type the node refuses does not stop the readings of the
    // other types.
    T wartosc{};
    try {
        CzytajWezel(w, wartosc);
    } catch (const EOdczytJSON&) {
    }
}

void Przejdz(const TWezel& korzen)
{
    // An explicit stack replaces recursion, so deep nesting does not use up the call stack here.
    // The pointers are borrowed: the tree must outlive the walk.
    std::vector<const TWezel*> doPrzejscia{&korzen};
    while (!doPrzejscia.empty()) {
        const TWezel* w = doPrzejscia.back();
        doPrzejscia.pop_back();
        Przeczytaj<int64_t>(*w);
        Przeczytaj<float>(*w);
        Przeczytaj<double>(*w);
        Przeczytaj<long double>(*w);
        Przeczytaj<Currency>(*w);
        Przeczytaj<bool>(*w);
        Przeczytaj<QChar>(*w);
        // Looking up the first name must give the first child; were a name repeated, as in
        // {"a":1,"a":2}, the first would have to win. The trap ends the process, so a mismatch
        // counts as a crash.
        if (!w->Nazwy.isEmpty() && w->Pole(w->Nazwy.front()) != w->Dzieci.front().get())
            __builtin_trap();
        for (const auto& dziecko : w->Dzieci)
            doPrzejscia.push_back(dziecko.get());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bajty(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // EOdczytJSON is an expected outcome and skips the steps left; another exception type would
    // escape.
    try {
        TParserJ parser;
        const auto korzen = parser.Parsuj(TekstJ(bajty));
        Przejdz(*korzen);
        TRaportOdczytu raport;
        raport.SprawdzKontrole(korzen->Pole(QStringLiteral("kontrola")));
        raport.SprawdzNaglowek(*korzen, QStringLiteral("zorv-model"));
        (void)raport.Statystyka(QStringLiteral("model"), true, 0, 0, 0);
    } catch (const EOdczytJSON&) {
    }
    return 0;
}
