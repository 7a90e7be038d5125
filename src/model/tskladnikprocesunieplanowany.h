// A component of a process that is not scheduled (bought or cut parts).
#pragma once
#include <QString>
#include <cstdint>

#include "model/tbazowa.h"
#include "platform/fielddescriptor.h"

class TSkladnikProcesuNieplanowany : public TBazowa {
public:
    static TOpisKlasy OpisKlasy();

    int32_t Ilosc = 0;
    QString Projekt;
    QString NumerS;
    QString NazwaCzesciGlownej;
    QString Opis;
    QString DoWyciecia;
    QString Uwagi;

    // Every field but the identity.
    void KopiujZ(const TSkladnikProcesuNieplanowany& wspn0);

    static const TFieldTable<TSkladnikProcesuNieplanowany>& Pola();
};
