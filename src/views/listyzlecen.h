// Text listings of the production orders: a ";"-separated table in the
// report window and a listing of the orders with their process, operation
// and variant instances in a string list.
#pragma once
#include <QStringList>
#include <cstdint>

class TProgramProdukcji;

// A count line, then a heading line and one line per order, each value
// followed by ";".
void ZleceniaDoMemo(const TProgramProdukcji& pp);
// Appends the listing to tsl. Returns 1.
int32_t ZleceniaZProcesamiDoTStringList(const TProgramProdukcji& pp, QStringList& tsl);
