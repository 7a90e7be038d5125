// Times the model built from ERP data: from an input tree (calendars,
// production system, processes, joint processes, orders) and from the ERP's
// XML input, on 1,000 orders of 10 chained operations (every fifth order
// with a branch, every tenth first operation with an additional resource)
// over 50 resources of 20 available windows each, at 1x, then 2x and 4x the
// orders. Every look-up goes through an index built once per step and every
// chain is walked once, so the time per operation should stay about the same
// from row to row. Then one chain of 20,000 operations, built without
// exhausting the stack.
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "danepomiarow.h"
#include "wejscieerp.h"
#include "exchange/budowaerp.h"
#include "exchange/dane_xml.h"
#include "exchange/procesyerp.h"
#include "exchange/ustrukturaaps.h"
#include "exchange/zleceniaerp.h"
#include "pomiar.h"
#include "platform/regionalsettings.h"

namespace {

using namespace zorv::bench;

std::unique_ptr<TDaneWejsciowe> Drzewo(int32_t zlecen, int32_t operacji)
{
    auto d = std::make_unique<TDaneWejsciowe>();
    DodajKalendarze(*d);
    d->Relacje = std::make_unique<TObjectList<TRelacja>>();
    for (int32_t z = 1; z <= zlecen; ++z) {
        TZlecenie& zl = DodajElement(d->ZleceniaDoPlan);
        zl.Id = z;
        zl.Strategia = QStringLiteral("Forward");
        zl.DataStopMax = 20000;
        for (int32_t i = 0; i < operacji; ++i) {
            TOperacja& o = DodajElement(zl.OperacjeDoPlanowania);
            o.Id = z * 100000 + i;
            DodajGrupeZasobow(o, z, i);
            if (i == 0 && z % 10 == 0) {
                TGrupa& dod = DodajElement(o.GrupyZasobow);
                dod.Id = 2;
                DodajElement(dod.Zasoby).Id = z % kZasobow + 1;
            }
            if (i > 0)
                DodajRelacje(*d, o.Id - 1, o.Id);
        }
        if (z % 5 == 0 && operacji > 5)
            DodajRelacje(*d, z * 100000, z * 100000 + 5);
    }
    return d;
}

// The same input as the ERP's XML (no additional resources).
QByteArray Dokument(const TDaneWejsciowe& d)
{
    QByteArray x = "<?xml version=\"1.0\"?>\n<WE>\n<DataStart>01.01.2024 06:00</DataStart>\n<Kalendarz>\n";
    for (const auto& zk : *d.Kalendarz) {
        x += "<Zasob ID=\"" + QByteArray::number(zk->Id) + "\"><Pojemnosc>1</Pojemnosc>";
        for (const auto& w : *zk->ZasobCzasyWolne)
            x += "<CzasWolny Od=\"" + QByteArray::number(w->CzasOd) + "\" Do=\"" + QByteArray::number(w->CzasDo)
                 + "\"/>";
        x += "</Zasob>\n";
    }
    x += "</Kalendarz>\n<ZleceniaDoPlanowania>\n";
    for (const auto& z : *d.ZleceniaDoPlan) {
        x += "<Zlecenie ID=\"" + QByteArray::number(z->Id) + "\"><Strategia>Forward</Strategia>";
        for (const auto& o : *z->OperacjeDoPlanowania) {
            x += "<Operacja ID=\"" + QByteArray::number(o->Id) + "\"><Grupa ID=\"1\">";
            for (const auto& r : *(*o->GrupyZasobow)[0]->Zasoby)
                x += "<Zasob ID=\"" + QByteArray::number(r->Id) + "\"><Czas>" + QByteArray::number(r->Czas)
                     + "</Czas></Zasob>";
            x += "</Grupa></Operacja>\n";
        }
        x += "</Zlecenie>\n";
    }
    x += "</ZleceniaDoPlanowania>\n<Relacje>\n";
    for (const auto& r : *d.Relacje)
        x += "<Relacja><OperacjaNad>" + QByteArray::number(r->OperacjaNad) + "</OperacjaNad><OperacjaPod>"
             + QByteArray::number(r->OperacjaPod) + "</OperacjaPod><Procent>100</Procent></Relacja>\n";
    x += "</Relacje>\n</WE>\n";
    return x;
}

void NowyModel()
{
    O_S->RPX_Zamknij();
    O_S->RPX_TworzenieNowejStrukturyObiektowej(1, 0, 0, 0, 0, 0, 0, 0);
}

bool ZbudujZDrzewa(const TDaneWejsciowe& d)
{
    return DaneZ_JSON_Wirtalon(d) && DaneZ_JSON_WirtaLon(d) >= 0 && ProcesyT_JSON_Wirtalon(d)
           && ProcesyT_Wirtalon_UzupelnianieStruktur(d) && ZleceniaP_JSON_Wirtalon(d);
}

struct TPomiar {
    double drzewo = 0;
    double xml = 0;
    std::size_t pol = 0;
};

TPomiar ZmierzRaz(int32_t skala)
{
    const auto d = Drzewo(kZlecen * skala, kOperacjiZlecenia);
    TPomiar p;
    p.pol = static_cast<std::size_t>(kZlecen * skala * kOperacjiZlecenia);
    NowyModel();
    WyczyscPamiecPodreczna();
    bool ok = true;
    p.drzewo = Czas([&] { ok = ZbudujZDrzewa(*d); });
    if (!ok || ProgramProdukcji()->ListaZlecenP.empty())
        std::printf("the tree did not build\n");
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("we.xml"));
    QFile f(plik);
    f.open(QIODevice::WriteOnly);
    f.write(Dokument(*d));
    f.close();
    O_S->RPX_Zamknij();
    WyczyscPamiecPodreczna();
    DANE_XML dane;
    p.xml = Czas([&] { ok = dane.PobierzDane_WirtaXML(plik); });
    if (!ok || ProgramProdukcji()->ListaZlecenP.empty())
        std::printf("the XML did not read\n");
    return p;
}

// The best of three rounds: the first run of a process pays for memory the
// later ones reuse.
TPomiar Zmierz(int32_t skala)
{
    TPomiar najlepszy = ZmierzRaz(skala);
    for (int runda = 1; runda < 3; ++runda) {
        const TPomiar p = ZmierzRaz(skala);
        najlepszy.drzewo = std::min(najlepszy.drzewo, p.drzewo);
        najlepszy.xml = std::min(najlepszy.xml, p.xml);
    }
    return najlepszy;
}

} // namespace

int main()
{
    TRdzenPomiaru rdzen;
    SetFormatSettings(PolishFormatSettings());
    const auto pomiary = ZmierzWSkalach(Zmierz);
    std::printf("operations: %d orders of %d at 1x\n", kZlecen, kOperacjiZlecenia);
    DrukujKolumny(pomiary, {{"build from the input tree", &TPomiar::drzewo}, {"read from the ERP's XML", &TPomiar::xml}});

    const auto lancuch = Drzewo(1, 20000);
    NowyModel();
    bool ok = false;
    const double ms = Czas([&] { ok = ZbudujZDrzewa(*lancuch); });
    std::printf("\nchain of 20,000 operations: %s in %.1f ms, %zu process(es), %zu operations in the first\n",
                ok ? "built" : "FAILED", ms, ProgramProdukcji()->ListaProcesowT.size(),
                ProgramProdukcji()->ListaProcesowT.empty()
                    ? std::size_t{0}
                    : ProgramProdukcji()->ListaProcesowT.front()->ListaOperacjiTechnol.size());
    return 0;
}
