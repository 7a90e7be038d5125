#include "schedule/tharm_rs.h"

#include "app/obslugaT.h"
#include "model/polamodelu.h"

namespace {

// Frees the items from the last to the first.
template <class Lista>
void ZwolnijOdKonca(Lista& lista)
{
    while (!lista.empty())
        lista.pop_back();
}

} // namespace

THarm_RS::THarm_RS()
{
    PrzydzialOsobnychZasobow = O_S && O_S->UstawieniaINI.PrzydzialOsobnychZasobow;
}

THarm_RS::~THarm_RS()
{
    ZwolnijOdKonca(ListaHStanowisk);
    ZwolnijOdKonca(ListaHPracownikow);
    ZwolnijOdKonca(ListaHGrupKompetencji);
    ZwolnijOdKonca(ListaHZlecen);
    ZwolnijOdKonca(ListaZajetosciGrupyHStanowisk);
    ZwolnijOdKonca(ListaZajetosciGrupyHStanowisk_Wzorcowa);
    ZwolnijOdKonca(ListaZaznaczonychNaGancie_Whut);
    ListaWybranychWariantow.clear();
    ListaWybranychKompetencji.clear();
    ListaHPolwgKolejnosciWstawiania.clear();
    ListaHProcesowWgKolejnosciWstawiania.clear();
    ZwolnijOdKonca(ListaProblemow);
}

#define POLE(field) ZORV_POLE_MODELU(THarm_RS, THarm_RS, field)

const TFieldTable<THarm_RS>& THarm_RS::Pola()
{
    static const TFieldTable<THarm_RS> pola = TabelaPolModelu<THarm_RS>({
        POLE(OcenaPorownawcza),
        POLE(OcenaZagregowana),
        POLE(PojemnoscZbiorczaGrupyHStanowisk),
        POLE(indeksKolejnosciGrupy),
        POLE(ObowiazujeOd),
        POLE(ObowiazujeDo),
        POLE(Nr),
        POLE(NrHist),
        POLE(NazwaAlgorytmu),
        POLE(Uwagi),
        POLE(UwagiHarmPoprawnego),
        POLE(Komentarz),
        POLE(KomentarzKrotki),
        POLE(MD5str),
        POLE(Poprawny),
        POLE(CzesciowoUlozony),
        POLE(PrzydzialOsobnychZasobow),
    });
    return pola;
}
#undef POLE
