// The fixture of the insertion tests, forward and backward: the shop of
// WarsztatTest with worker planning on and set-up times off, a message
// pump that counts its calls (and runs pompa_ when set), the field under
// test as the first operation of a one-process order, busy time of other
// orders, and what the insertion left: the parts of the field's operation
// and the problems raised.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

#include "platform/pump.h"
#include "support/warsztatfixture.h"

class TOperacjaTech;

namespace zorv::test {

// A part of the field's operation: start, end and placement mark (-1 for
// an unplaced part).
using Czesc = std::tuple<int32_t, int32_t, int32_t>;

class WstawianieTest : public WarsztatTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The field of a new order of one piece with these operations (its
    // first one).
    THPole* Pole(const std::vector<TOperacjaWarsztatu>& operacje);
    TOperacjaTech& Op() const;

    // Busy time of another order's field on whs from b to e.
    THPole* Zajete(THStanowisko& whs, int32_t b, int32_t e);

    // The fields of the field's operation in its process, in process order.
    std::vector<Czesc> Czesci() const;
    // The problems whose code contains kod.
    int32_t Problemy(const QString& kod) const;

    THPole* pole_ = nullptr;
    int32_t pompowan_ = 0;
    std::function<void()> pompa_;

private:
    TPumpHook poprzedniaPompa_;
};

} // namespace zorv::test
