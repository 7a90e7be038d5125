#include "model/trelacja.h"

const TFieldTable<TRelacja>& TRelacja::Pola()
{
    static const TFieldTable<TRelacja> pola = PolaTRelacja<TRelacja>();
    return pola;
}
