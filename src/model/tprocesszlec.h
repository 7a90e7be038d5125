// The instance of a technological process in an order: its operation
// instances, its links to the other instances of the same order, its dates
// (each with a date-time twin) and its critical-path slack.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "model/tbazowa.h"
#include "model/toperacjazlec.h"
#include "platform/fielddescriptor.h"
#include "platform/tdatetime.h"

class TProcesTech;
class TOperacjaTech;
class TZlecenieProd;

class TProcesZlec : public TBazowa {
public:
    static TOpisKlasy OpisKlasy();

    TProcesTech* wProcesuT = nullptr;
    TZlecenieProd* wZleceniaP = nullptr;
    std::vector<std::unique_ptr<TOperacjaZlec>> ListaOperacjiZ;
    std::vector<TProcesZlec*> ListaPoprzednikowProcesuZ;
    std::vector<TProcesZlec*> ListaNastepnikowProcesuZ;
    int32_t IloscWsadu = 0;
    int32_t LuzCPM = 0;

    explicit TProcesZlec(TProcesTech* wpt);
    ~TProcesZlec() override;

    // Setting either form of a date sets its twin.
    int32_t ReleaseDate() const { return RelDate; }
    void SetReleaseDate(int32_t value);
    TDateTime ReleaseDateDT() const { return RelDateDT; }
    void SetReleaseDateDT(TDateTime value);
    int32_t DueDate() const { return DDate; }
    void SetDueDate(int32_t value);
    TDateTime DueDateDT() const { return DDateDT; }
    void SetDueDateDT(TDateTime value);

    // An operation instance of wot at the end, with one variant instance
    // per variant of wot.
    TOperacjaZlec* DodajOperacjeZ(TOperacjaTech* wot);
    // Name, Id, the release date (both forms), batch quantity, process and
    // rebuilt copies of the operation instances of wpz0; the order and the
    // due date stay.
    void KopiujWartosciZ(const TProcesZlec& wpz0);
    // Numbers the operation instances from nrOstatniejInstancji + 1 on;
    // returns the last number given (nrOstatniejInstancji when there is
    // none).
    int32_t NadajIndeksyGlobalneOperacjomZ(int32_t nrOstatniejInstancji);

    static const TFieldTable<TProcesZlec>& Pola();

private:
    int32_t RelDate = 0;
    TDateTime RelDateDT;
    int32_t DDate = 0;
    TDateTime DDateDT;
};
