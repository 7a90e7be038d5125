// Grid tests over the whole model: a central object (time zero Monday
// 2024-01-01, unit one minute) with a model that uses every grid, the
// production-system, programme, test and scheduling-selection windows open,
// the grid views answering the model's redisplay requests, and one
// accepted schedule in the history.
//
// The model is made to catch readings that are not the inverse of their
// display: a workstation without calendar, a calendar colour shown by its
// name, periods whose efficiency a reading would reset, an operation
// allowing more resources than it has variants, a structure in which a
// predecessor is also reached through another, two critical operation
// instances, a critical workstation whose reading shows a message, links
// with values the grid does not show.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "support/kalendarzfixture.h"

class TGrupaKompetencji;
class TKalendarz;
class TKompetencja;
class TOkres;
class TOperacjaTech;
class TPracownik;
class TProcesTech;
class TStanowisko;
class TZlecenieProd;
class THarm_RS;

namespace zorv::test {

// One group of grids of a window as the window applies it: filled, then
// (Enter or Ctrl+S) read back and filled again.
struct TGrupaSiatek {
    QString nazwa;
    std::function<void()> wypelnij;
    std::function<void()> zastosuj;
};

class OknaModeluTest : public KalendarzTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Every grid group of the production-system, programme, test and
    // scheduling-selection windows. The station's placed breaks come before
    // the production system, which shows its own breaks in the same grid.
    std::vector<TGrupaSiatek> GrupySiatek();
    // Fills every group, then applies every group.
    void WypelnijWszystkie();
    void ZastosujWszystkie();
    // Every grid of the open windows gets the current cell (col, row).
    static void WybierzKomorke(int32_t col, int32_t row);
    static void WybierzKolumne(int32_t col);

    // The accepted schedule, and whether the history still holds it alone.
    bool HistoriaNietknieta() const;

    TKalendarz* k1 = nullptr;
    TKalendarz* k2 = nullptr;
    TStanowisko* s1 = nullptr;
    TStanowisko* s2 = nullptr;
    TStanowisko* s3 = nullptr;
    TGrupaKompetencji* g1 = nullptr;
    TGrupaKompetencji* g2 = nullptr;
    TGrupaKompetencji* g3 = nullptr;
    TPracownik* p1 = nullptr;
    TPracownik* p2 = nullptr;
    TKompetencja* linkG1 = nullptr;
    TKompetencja* linkG2 = nullptr;
    TProcesTech* gora = nullptr;
    TProcesTech* dol = nullptr;
    TOperacjaTech* operacja = nullptr;
    TZlecenieProd* z1 = nullptr;
    TZlecenieProd* z2 = nullptr;
    const THarm_RS* harmonogram = nullptr;

private:
    void ZbudujKalendarze();
    void ZbudujSystem();
    void ZbudujProgram();
};

} // namespace zorv::test
