// One schedule: a complete assignment of the production programme to time
// and resources.
//
// Ownership: the schedule owns its scheduled resources (workstations,
// workers, competence groups), its scheduled orders (which own their
// processes, which own their operation fields), the group occupancy lists,
// the Gantt selection marks and the problems. The insertion-order lists and
// the chosen variants and competences only refer. It points into the
// production model and never owns a model object; MapaTerminow belongs to
// placement.
//
// Made and kept by the schedule history; building a schedule from the
// programme or copying one belongs to the history, look-ups, neighbours and
// splits to their own operations.
#pragma once
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/rzbiorwskaznikow.h"
#include "model/tbazowa.h"
#include "model/ttermin.h"
#include "platform/fielddescriptor.h"
#include "platform/pulablokow.h"
#include "platform/sprawdzanie.h"
#include "schedule/thgrupakompetencji.h"
#include "schedule/thpracownik.h"
#include "schedule/thstanowisko.h"
#include "schedule/thzlecenie.h"
#include "schedule/tlistazajetosci.h"
#include "schedule/tproblemharm.h"
#include "schedule/zapisukladania.h"

class TWariantOperacji;
class TKompetencja;
class TMapaTerminow;
class TAlgorytm;
class TZdarzenie;

class THarm_RS : public TBazowa {
public:
    // A search makes and drops one for every try: the memory is reused.
    static void* operator new(std::size_t n) { return TPulaBlokow<THarm_RS>::Wez(n); }
    static void operator delete(void* p, std::size_t n) noexcept { TPulaBlokow<THarm_RS>::Oddaj(p, n); }

    std::vector<std::unique_ptr<THStanowisko>> ListaHStanowisk;
    std::vector<std::unique_ptr<THPracownik>> ListaHPracownikow;
    std::vector<std::unique_ptr<THGrupaKompetencji>> ListaHGrupKompetencji;
    std::vector<std::unique_ptr<THZlecenie>> ListaHZlecen;
    std::vector<THPole*> ListaHPolwgKolejnosciWstawiania;
    std::vector<THProces*> ListaHProcesowWgKolejnosciWstawiania;
    TListaZajetosci ListaZajetosciGrupyHStanowisk_Wzorcowa;
    TListaZajetosci ListaZajetosciGrupyHStanowisk;
    // While set, ListaZajetosciGrupyHStanowisk is summed from the lists of
    // GrupaHStanowiskSkladowe (the workstations chosen when the sum was
    // asked for) only over the intervals that meet [Od, Do); a search that
    // reads other moments sums again.
    bool GrupaHStanowiskCzesciowa = false;
    std::vector<const THStanowisko*> GrupaHStanowiskSkladowe;
    int32_t GrupaHStanowiskOd = 0;
    int32_t GrupaHStanowiskDo = 0;
    // An interval of a chosen workstation's list as the pass found it.
    struct TOdcinekSkladowej {
        int32_t tRozp = 0;
        int32_t tZak = 0;
        int32_t LiczbaZajPrzezOp = 0;
        int32_t LiczbaZajPrzezKal = 0;
        bool OdKalendarza = false;
    };
    // For each of GrupaHStanowiskSkladowe, in time order: the intervals of
    // its list that a booking made since the sum was asked for has changed,
    // as they were before it, so that the sum stays that of the lists the
    // pass found.
    std::vector<std::vector<TOdcinekSkladowej>> GrupaHStanowiskZachowane;
    // Whether ListaZajetosciGrupyHStanowisk holds the sum over [Od, Do):
    // while the sum equals one chosen workstation's own list
    // (GrupaHStanowiskJedyna, the others' lists being free throughout), the
    // searches read that list and the sum is written only when asked for.
    bool GrupaHStanowiskZapisana = false;
    const TListaZajetosci* GrupaHStanowiskJedyna = nullptr;
    // The content stamps of the chosen workstations' lists when the sum was
    // asked for.
    std::vector<uint64_t> GrupaHStanowiskWersje;
    // A window summed by an earlier pass and written nowhere, kept for a
    // report until a later window or a written list takes its place: the
    // lists it sums and, as above, what bookings since changed of them.
    // Nothing is kept while od >= do_.
    struct TOknoOpisu {
        std::vector<const THStanowisko*> skladowe;
        std::vector<std::vector<TOdcinekSkladowej>> zachowane;
        int32_t od = 0;
        int32_t do_ = 0;
    };
    TOknoOpisu GrupaHStanowiskOpis;
    std::vector<TWariantOperacji*> ListaWybranychWariantow;
    std::vector<TKompetencja*> ListaWybranychKompetencji;
    std::vector<std::unique_ptr<TWhpoWuzTermin>> ListaZaznaczonychNaGancie_Whut;
    // Made, stored and freed by placement.
    TMapaTerminow* MapaTerminow = nullptr;
    TAlgorytm* Algorytm = nullptr;
    float OcenaPorownawcza = 0;
    float OcenaZagregowana = 0;
    std::vector<float> OcenaCzastkowa;
    std::vector<float> OcenaCzastkowaWazona;
    std::vector<int32_t> SekwencjaOperacji;
    RZbiorWskaznikow wskaznikiOceny;
    int32_t PojemnoscZbiorczaGrupyHStanowisk = 0;
    int32_t indeksKolejnosciGrupy = 0;
    int32_t ObowiazujeOd = 0;
    int32_t ObowiazujeDo = 0;
    int32_t Nr = 0;
    int32_t NrHist = 0;
    THPole* HPoleOddzielonePoprzedniaLista = nullptr;
    THPole* HPoleOddzielone = nullptr;
    THPole* HPoleZmieniane = nullptr;
    TZdarzenie* wZdarzeniaKonczacego = nullptr;
    QString NazwaAlgorytmu;
    QString Uwagi;
    QString UwagiHarmPoprawnego;
    // The schedule's own comment: it hides TBazowa::Komentarz, and every
    // schedule operation uses this one.
    QString Komentarz;
    QString KomentarzKrotki;
    // Written by the fingerprinting only (odciskharmonogramu.h); one that is
    // owed is written when first read there, hence mutable.
    mutable QString MD5str;
    TZapisUkladania ZapisUkladaniaHarmonogramu;
    bool Poprawny = true;
    bool CzesciowoUlozony = false;
    std::vector<std::unique_ptr<TProblemHarm>> ListaProblemow;
    // The setting as it stood when the schedule was made.
    bool PrzydzialOsobnychZasobow = false;
    // Lists of fields that placing procedures keep outside the schedule
    // (candidate lists), registered while they live (zapominaniehpol.h): a
    // field the schedule frees leaves them too. Not schedule data.
    std::vector<std::vector<THPole*>*> ZgloszoneListyHPol;
    // The change stamp taken when unplaced fields were last swept off
    // every resource (usuwanienieustawionych.h); 0: never. Not schedule
    // data.
    uint64_t StempelPrzegladuNieustawionych = 0;
    // What the fingerprinting keeps beside MD5str: a quick hash of the same
    // bytes, whether it is known, and whether MD5str is still owed. Not
    // schedule data.
    mutable uint64_t SkrotOdcisku = 0;
    mutable bool SkrotOdciskuZnany = false;
    mutable bool OdciskOdlozony = false;

    THarm_RS();
    // Resources first, then orders (with their processes and fields), then
    // the occupancy lists, the marks and the problems.
    ~THarm_RS() override;
    // The schedule's complements and fields go together, so they drop their
    // links to each other before either goes, unasked of the registry of
    // live objects. While `sprawdzaj` is set the registry is asked whether
    // each complement's field is one of this schedule's.
    static TSprawdzanie& SprawdzanieRozbiorki();

    static const TFieldTable<THarm_RS>& Pola();
};
