#include "coverage/listyzajetosci.h"

#include <cstddef>

#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"
#include "schedule/tuzupelnieniehpola.h"

namespace {

// Cuts the interval that holds chwila strictly inside in two: it keeps
// the part before chwila, a copy after it takes the rest.
void Przetnij(TListaZajetosci& lista, int32_t chwila)
{
    if (lista.empty())
        return;
    const std::size_t i = lista.IndeksChwili(chwila);
    THPole_B& b = *lista[i];
    if (!(b.tRozp < chwila && chwila < b.tZak))
        return;
    THPole_B& reszta = lista.Wstaw(i + 1, b);
    reszta.tRozp = chwila;
    lista[i]->tZak = chwila;
}

} // namespace

void CzyszczenieListyHPolB(TListaZajetosci& Lista, bool dodacPelnaDostepnosc)
{
    Lista.clear();
    if (dodacPelnaDostepnosc)
        Lista.Dopisz(0, kKoniecOsiCzasu, 1, 0, 0, true, false);
}

void KopiujListeHPolBDoListy(const TListaZajetosci& ZListy, TListaZajetosci& DoListy)
{
    for (const auto& b : ZListy)
        DoListy.Wstaw(DoListy.size(), *b);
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
    Przetnij(lista, a);
    Przetnij(lista, b);
    if (lista.empty() || a >= b)
        return;
    std::size_t i = lista.IndeksChwili(a);
    if (lista[i]->tRozp < a)
        ++i;
    for (; i < lista.size() && lista[i]->tZak <= b; ++i) {
        THPole_B& w = *lista[i];
        if (zKalendarza) {
            w.LiczbaZajPrzezKal += IleZajac;
        } else {
            w.LiczbaZajPrzezOp += IleZajac;
            w.OdKalendarza = false;
        }
    }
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
