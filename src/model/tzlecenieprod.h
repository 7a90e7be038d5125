// A production order: a quantity of the product of its main process. It
// holds one instance of the main process and one of every direct or
// indirect predecessor, each with its operation instances.
#pragma once
#include <QChar>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/tbazowa.h"
#include "model/tprocesszlec.h"
#include "platform/fielddescriptor.h"
#include "platform/tcolor.h"
#include "platform/tdatetime.h"

class TProcesTech;
class TStanowisko;
class TOperacjaZlec;

using TListaProcesowZ = std::vector<std::unique_ptr<TProcesZlec>>;

class TZlecenieProd : public TBazowa {
public:
    static TOpisKlasy OpisKlasy();

    // The main instance first, then the predecessors' instances.
    TListaProcesowZ ListaProcesowZ;
    QString StrategiaHarm = QStringLiteral("Forward");
    // 'p' normal, 'n' inactive (never scheduled), 'b' blocked.
    QChar Status = QLatin1Char('p');
    TProcesZlec* wProcesuZ = nullptr;
    TStanowisko* wZasobuKrytycznego = nullptr;
    TOperacjaZlec* wOperacjiZ_Krytycznej = nullptr;
    int32_t Priorytet = 0;
    int32_t LiczbaSztuk_wZleceniu = 1;
    int32_t LiczbaSztuk_wPartii = 1;
    int32_t Kara = 1;
    int32_t ZablokowaneDo = 0;
    int32_t WymuszonaDataZakonczenia = 0;
    int32_t CrPath = -1;
    int32_t IdGrupyKryteriowOceny = 1;
    // 1 "Szeregowy", 2 "Niezależny" (split into transfer batches),
    // 3 "Szer.-Niezal.".
    uint16_t RodzajPrzeplywu = 1;
    bool Usuniete = false;
    TColor KolorNaGancie = clWhite;

    TZlecenieProd();
    ~TZlecenieProd() override;

    // Setting either form of a date sets its twin.
    int32_t ReleaseDate() const { return RelDate; }
    void SetReleaseDate(int32_t value);
    TDateTime ReleaseDateDT() const { return RelDateDT; }
    void SetReleaseDateDT(TDateTime value);
    int32_t DueDate() const { return DDate; }
    void SetDueDate(int32_t value);
    TDateTime DueDateDT() const { return DDateDT; }
    void SetDueDateDT(TDateTime value);

    // Rebuilds the instances from wpt (and computes the critical path) when
    // forced, when there is no main instance or it is of another process,
    // or when the structure of wpt has changed.
    void UaktualnienieProcesuGlownego(TProcesTech* wpt, bool wymuszona);
    // Whether the instances are no longer exactly one per process of wpt
    // and its predecessors; a change is reported in the report window.
    bool ZmienionaStruktura(TProcesTech* wpt);
    // A new instance of wpt at the end, with its operation instances.
    TProcesZlec* UtworzProcesZ(TProcesTech* wpt);
    // Frees every instance; the main instance and the critical operation
    // are cleared with them.
    void WyczyscListeProcesowZ();
    // Instances of every predecessor of wpZ's process, the deepest first,
    // linked like the processes.
    void UtworzListeProcesowZ(TProcesZlec* wpZ);
    // Copies of the instances of wz, linked like them.
    void KopiujListeProcesowZ(const TZlecenieProd& wz);
    // Links the instances as their processes are linked.
    static void UstalaniePowiazanProcesowZSkladowych(const TListaProcesowZ& ListaPZ);
    // The instances of wz and its data; not the identity, status, critical
    // path or critical operation.
    void KopiowanieZ(const TZlecenieProd& wz);
    // The programme's process with that Id; a message when none.
    TProcesTech* ProcesTByID(const QString& IdProcesuT) const;
    static TProcesZlec* ProcesZByProcesT(const TListaProcesowZ& ListaPZ, const TProcesTech* wskaznikProcesuT);
    QString Opis() const;
    // See sciezkakrytyczna.h.
    void ObliczSciezkeKrytyczna_i_Luzy();

    // The flow kind's name; empty outside 1 to 3.
    static QString NazwaPrzeplywu(uint16_t rodzaj);

    static const TFieldTable<TZlecenieProd>& Pola();

private:
    int32_t RelDate = 0;
    int32_t DDate = 0;
    TDateTime RelDateDT;
    TDateTime DDateDT;
};
