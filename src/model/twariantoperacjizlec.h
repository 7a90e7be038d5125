// The instance of an operation variant in an order: the variant's times
// and cost as they stood when the instance was made.
#pragma once
#include <QString>
#include <cstdint>

#include "model/tbazowa.h"
#include "platform/fielddescriptor.h"

class TOperacjaZlec;
class TWariantOperacji;

class TWariantOperacjiZlec : public TBazowa {
public:
    static TOpisKlasy OpisKlasy();

    TOperacjaZlec* wOperacjiZlec = nullptr;
    TWariantOperacji* wWariantuOperacji = nullptr;
    int32_t T = 0;
    int32_t Tpz = 0;
    int32_t koszt = 0;

    TWariantOperacjiZlec(TWariantOperacji* ww, TOperacjaZlec* woz);

    QString Opis() const;

    static const TFieldTable<TWariantOperacjiZlec>& Pola();
};
