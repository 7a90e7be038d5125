#include "coverage/listyzajetosci.h"

#include <cstddef>

#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"
#include "schedule/tuzupelnieniehpola.h"

void CzyszczenieListyHPolB(TListaZajetosci& Lista, bool dodacPelnaDostepnosc)
{
    Lista.clear();
    if (dodacPelnaDostepnosc)
        Lista.Dopisz(0, kKoniecOsiCzasu, 1, 0, 0, true, false);
}

void KopiujListeHPolBDoListy(const TListaZajetosci& ZListy, TListaZajetosci& DoListy)
{
    for (const auto& b : ZListy)
        DoListy.DopiszKopie(*b);
}

void AktualizujListeZajetosci(const TListaZajetosci& ListaBazowa, TListaZajetosci& ListaAktualizowana)
{
    if (&ListaBazowa == &ListaAktualizowana)
        return;
    ListaAktualizowana.Przygotuj(ListaBazowa.size());
    KopiujListeHPolBDoListy(ListaBazowa, ListaAktualizowana);
}

void ZajmijOdcinek(TListaZajetosci& lista, int32_t a, int32_t b, int32_t IleZajac, bool zKalendarza)
{
    lista.Przetnij(a);
    lista.Przetnij(b);
    if (a >= b)
        return;
    lista.DlaWpisowWPrzedziale(a, b, [&](THPole_B& w) {
        if (zKalendarza) {
            w.LiczbaZajPrzezKal += IleZajac;
        } else {
            w.LiczbaZajPrzezOp += IleZajac;
            w.OdKalendarza = false;
        }
    });
}

bool DodajHPoleBNaListe(TListaZajetosci& ListZaj, int32_t a, int32_t b, bool zKalendarza)
{
    ZajmijOdcinek(ListZaj, a, b, 1, zKalendarza);
    return true;
}

bool DodajDoListyZajetosci(const THPole& whpo, const TUzupelnienieHPola* wUzupHPola, TListaZajetosci& ListaHPolB,
                           int32_t IleZajac)
{
    const bool przerwa = whpo.JestPrzerwa();
    if (!wUzupHPola) {
        ZajmijOdcinek(ListaHPolB, whpo.tRozp(), whpo.tZak, IleZajac, przerwa);
        return true;
    }
    for (const auto& t : wUzupHPola->ListaZajmowanychTerminow)
        ZajmijOdcinek(ListaHPolB, t->Trozp, t->Tzak, IleZajac, przerwa);
    return true;
}

void DodajDoListyZajetosci(THGrupaKompetencji& whgk, const THPole& whpo, const TUzupelnienieHPola* wUzupHPola)
{
    if (!wUzupHPola || wUzupHPola->ListaZajmowanychTerminow.empty())
        DodajDoListyZajetosci(whpo, nullptr, whgk.ListaZajetosci, 1);
    else
        DodajDoListyZajetosci(whpo, wUzupHPola, whgk.ListaZajetosci, 1);
}

void AktualizujListyWzorcoweZajetosciZasobow_i_Grup_Z_ListZajetosci(THarm_RS& wh)
{
    for (const auto& z : wh.ListaHStanowisk)
        AktualizujListeZajetosci(z->ListaZajetosci, z->ListaZajetosci_Wzorcowa);
    for (const auto& z : wh.ListaHPracownikow)
        AktualizujListeZajetosci(z->ListaZajetosci, z->ListaZajetosci_Wzorcowa);
    for (const auto& z : wh.ListaHGrupKompetencji)
        AktualizujListeZajetosci(z->ListaZajetosci, z->ListaZajetosci_Wzorcowa);
}
