// The reading of the native pair, section by section, shared by the units of
// the reader. Look-ups by identifier go through indexes built once per read.
#pragma once
#include <QHash>
#include <QString>
#include <cstdint>

#include "files/strumienmro.h"

class TKalendarz;
class TStanowisko;
class TProcesTech;
class TGrupaKompetencji;
class TKompetencja;
class ZASOB;
class TOkres;

class TCzytnikMro {
public:
    TCzytnikMro(TOdczytMro& we, int32_t wersja) : we_(we), v_(wersja) {}

    void Naglowek();
    void Kalendarze();
    void MacierzeTpz();
    void Stanowiska();
    void GrupyKompetencji();
    void Pracownicy();
    void Procesy();
    void Zlecenia();
    void Eksperci();
    void GrupyKryteriow();
    void Ustawienia();

private:
    bool Od(int32_t wersja) const { return v_ >= wersja; }
    void Status(const QString& tekst) const;
    void PodstawyKalendarzy();
    void Kalendarz(TKalendarz& k);
    void OkresWspolne(TOkres& o);
    // What calendars, workstations, competence groups and workers store
    // first.
    template <class Obiekt>
    void Tozsamosc(Obiekt& o)
    {
        o.Id = we_.Tekst();
        if (Od(43))
            o.NrInstancji = we_.Int();
        o.Nazwa = we_.Tekst();
        o.Kod = we_.Tekst();
    }
    void ListaOkresowKalendarza(TKalendarz& k, int lista);
    void OkresZasobu(ZASOB& z);
    void PrzerwaZasobu(ZASOB& z);
    void OkresyWlasne(ZASOB& z, bool zPrzerwami);
    TKalendarz* KalendarzWgId(const QString& id) const;
    TGrupaKompetencji* GrupaWgNazwy(const QString& nazwa) const;
    TProcesTech* ProcesWgId(const QString& id) const;
    void KompetencjaPracownika(class TPracownik& p);
    void Operacja(TProcesTech& p, class TOperacjaTech& op);
    void WymaganieOperacji(TProcesTech& p, class TOperacjaTech& op);
    void Powiazania(TProcesTech& p);
    void Zlecenie(class TZlecenieProd& z);
    void ProcesZlecenia(class TZlecenieProd& z, bool pierwszy);
    // Reads a date-time line stored with the units `wartosc`: false when it
    // says what the units say, else true with the date-time in `dt`.
    bool DataZTekstu(int32_t wartosc, TDateTime& dt);
    // The units, then the date-time line where it says otherwise.
    template <class Obiekt>
    void Data(Obiekt& o, void (Obiekt::*ustawInt)(int32_t), void (Obiekt::*ustawDT)(TDateTime), int32_t wartosc)
    {
        (o.*ustawInt)(wartosc);
        TDateTime dt;
        if (DataZTekstu(wartosc, dt))
            (o.*ustawDT)(dt);
    }

    TOdczytMro& we_;
    int32_t v_;
    int32_t liczbaKalendarzy_ = 0;
    int32_t liczbaStanowisk_ = 0;
    int32_t liczbaZlecen_ = 0;
    int32_t liczbaProcesow_ = 0;
    QHash<QString, TKalendarz*> kalendarze_;
    QHash<QString, TStanowisko*> stanowiska_;
    QHash<QString, TGrupaKompetencji*> grupy_;
    QHash<QString, TProcesTech*> procesy_;
};
