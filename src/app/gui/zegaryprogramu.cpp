/*
 * Drives the core's timer states with Qt timers. Powiaz makes one QTimer per state, and the
 * state's change callback then starts or stops it. Zegary() owns the timers until
 * UsunZegaryProgramu.
 */
#include "app/gui/zegaryprogramu.h"

#include <QTimer>
#include <memory>
#include <vector>

#include "app/postepgeneratora.h"
#include "app/zegaryobliczen.h"

namespace {

std::vector<std::unique_ptr<QTimer>>& Zegary()
{
    static std::vector<std::unique_ptr<QTimer>> zegary;
    return zegary;
}

void Powiaz(TStanZegara& stan, void (*obsluga)())
{
    auto zegar = std::make_unique<QTimer>();
    zegar->setInterval(stan.Interval());
    if (obsluga)
        QObject::connect(zegar.get(), &QTimer::timeout, obsluga);
    QTimer* wskaznik = zegar.get();
    const auto nadazaj = [wskaznik, &stan] {
        if (stan.Enabled())
            wskaznik->start();
        else
            wskaznik->stop();
    };
    stan.SetOnChange(nadazaj);
    // A state enabled before this point sends no change, so its timer is started here.
    nadazaj();
    Zegary().push_back(std::move(zegar));
}

} // namespace

void ZainstalujZegaryProgramu()
{
    // A repeated installation would otherwise leave the earlier timers running beside the new
    // ones.
    UsunZegaryProgramu();
    TZegaryDataModule1& zegary = ZegaryDataModule1();
    Powiaz(zegary.Timer1, ProceduraTimera);
    Powiaz(zegary.Timer_stop_obliczenia, SprawdzLimitCzasuObliczen);
    Powiaz(zegary.tmr1, nullptr);
}

void UsunZegaryProgramu()
{
    TZegaryDataModule1& zegary = ZegaryDataModule1();
    // The callbacks hold bare pointers to the timers, so they go before the timers do.
    for (TStanZegara* stan : {&zegary.Timer1, &zegary.Timer_stop_obliczenia, &zegary.tmr1})
        stan->SetOnChange(nullptr);
    Zegary().clear();
}
