// What the programme prepares for generation: the orders chosen for
// scheduling, the resource check and the lower bounds of the measures. The
// operations of the programme are declared in tprogramprodukcji.h (block
// "Orders for scheduling"); this unit adds what belongs to one order.
#pragma once
#include <cstdint>

class TZlecenieProd;

// The order's minimal work content: the sum of the shortest unit times of
// all operations of all its process instances (an operation without
// variants counts 2147483647); quantities are not counted. Held at
// 2147483647 when larger.
int32_t MinSumaCzasowOperacji(const TZlecenieProd& z);
