// The instance of a technological operation in an order's process
// instance: the order-specific dates and limits, the variant instances and
// the critical-path values.
#pragma once
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/tbazowa.h"
#include "model/twariantoperacjizlec.h"
#include "platform/fielddescriptor.h"

class TProcesZlec;
class TOperacjaTech;
class TWariantOperacji;

class TOperacjaZlec : public TBazowa {
public:
    static TOpisKlasy OpisKlasy();

    int32_t ReleaseDate = -1;
    int32_t DueDate = -1;
    int32_t TerminZazMin = -1;
    int32_t TerminZazMax = -1;
    int32_t DataStartMax = 0;
    int32_t DataStopMax = 0;
    int32_t IdGrupyWiodacej = 0;
    int32_t PunktKontrolny = 0;
    bool Krytyczna = false;
    TProcesZlec* wProcesZlec = nullptr;
    TOperacjaTech* wOperacjiTech = nullptr;
    std::vector<std::unique_ptr<TWariantOperacjiZlec>> ListaWariantowOZ;
    QString Uwagi;
    int32_t ES = -1;
    int32_t EF = -1;
    int32_t LS = -1;
    int32_t LF = -1;
    int32_t Luz = -1;
    bool CzyKrytyczna = false;

    // The last serial number given to an operation instance. It is never
    // reset; a model reader raises it to the largest number it reads.
    static int32_t LiczbaInstancjiOperacjiZ;
    // Raises the counter to nr when below it, so that instances made after a
    // read are numbered above every read one.
    static void PodniesLiczbeInstancji(int32_t nr);

    // Takes the next serial number and the limits of wot's ERP data; the
    // latest start is raised to the earliest when lower.
    explicit TOperacjaZlec(TOperacjaTech* wot);

    int32_t DataStartMin() const { return DStMin; }
    void SetDataStartMin(int32_t value) { DStMin = value; }

    // The operation, the dates, limits and flags of woz; the remark is
    // marked as a copy. Start limits and critical-path values stay.
    void KopiujWartosciZ(const TOperacjaZlec& woz);
    TWariantOperacjiZlec* WariantZ(const TWariantOperacji* ww) const;
    // Over the technological variants: the largest t, tpz or cost (0
    // without variants) and the smallest t or cost (2147483647 without).
    int32_t MaxT() const;
    int32_t MaxTpz() const;
    int32_t MaxK() const;
    int32_t MinT() const;
    int32_t MinK() const;

    static const TFieldTable<TOperacjaZlec>& Pola();

private:
    int32_t DStMin = 0;
};
