/*
 * Sets up one operation field that may go to any of three workstations, for tests that assign it.
 * SetUp makes the workstations, Pole orders the operation and records the choices in wh_, and Stan
 * turns the resources into text, so that a test can compare them around a call. Pracownicy adds a
 * worker group where a requirement needs one.
 */
#include "support/przydzialfixture.h"

#include "app/obslugaT.h"
#include "coverage/opisylistzajetosci.h"
#include "model/toperacjatech.h"
#include "schedule/wyszukiwanie.h"
#include "support/zajetoscfixture.h"

namespace zorv::test {

void PrzydzialTest::SetUp()
{
    WarsztatTest::SetUp();
    ws_ = Stanowiska({1, 1, 1});
    for (THStanowisko* ws : ws_)
        ws->ListaZajetosci = Zajetosc("0-*");
}

TOperacjaTech& PrzydzialTest::Pole(int32_t t, int32_t sztuk, std::vector<TWymaganieWarsztatu> wymagania, int32_t tpz)
{
    TOperacjaWarsztatu op{{}, wymagania};
    // One variant per workstation, all with the same times, so the variants differ just in where
    // the work is done.
    for (THStanowisko* ws : ws_)
        op.warianty.push_back({ws, t, tpz});
    pole_ = Zlecenie(sztuk, {op}).front();
    TOperacjaTech& wo = *OperacjaTechHPola(*pole_);
    // Emptied first, so a second call in one test leaves just the latest operation's choices.
    wh_.ListaWybranychWariantow.clear();
    for (const auto& v : wo.ListaWariantow)
        wh_.ListaWybranychWariantow.push_back(v.get());
    wh_.ListaWybranychKompetencji.clear();
    for (const auto& k : wo.ListaKompetencji)
        wh_.ListaWybranychKompetencji.push_back(k.get());
    return wo;
}

THGrupaKompetencji* PrzydzialTest::Pracownicy(const QString& zajetosc, const THStanowisko* nadrzedne)
{
    O_S->UstawieniaINI.UseHRPlanning = true;
    THGrupaKompetencji* gr = Grupa(1, nadrzedne);
    gr->ListaHPracownikow.front()->ListaZajetosci = Zajetosc(zajetosc);
    return gr;
}

QStringList PrzydzialTest::Stan() const
{
    // After the occupancy lists comes one "fields/complements" entry per resource, workstations
    // before workers; "1/2" means one field and two complements.
    QStringList stan = ListyZajetosciZasobow_i_GrupDoStringList(wh_);
    for (const auto& z : wh_.ListaHStanowisk)
        stan << QString::number(z->ListaHPol.size()) + u'/' + QString::number(z->ListaUzupelnienHPol.size());
    for (const auto& z : wh_.ListaHPracownikow)
        stan << QString::number(z->ListaHPol.size()) + u'/' + QString::number(z->ListaUzupelnienHPol.size());
    return stan;
}

} // namespace zorv::test
