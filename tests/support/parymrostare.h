// Pairs of the native model format in older versions, written item by item
// from the layout of the format (not by the program's writer): one calendar,
// one workstation, one competence group, one worker with a competence, one
// process of one operation with a variant and a requirement, one order with
// its process instance, one expert and the settings block, each item only
// from the version that introduced it.
#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace zorv::test {

struct TParaMro {
    QByteArray t;
    QByteArray i;
};

TParaMro StaraParaMro(int32_t wersja);

// The pair's file names in the test data folder ("wersja10.mro" and its "!").
QString StaraParaMroWDanych(int32_t wersja);

} // namespace zorv::test
