// Times the program's own XML of a whole model: writing it
// (ZapiszDaneWe_XML_ZORV) and reading it into an emptied model
// (PobierzDane_XML_ZORV), on the model of bench_plikmro (1,000 orders of 10
// operations, each order with a process of its own, over 50 workstations on
// 5 calendars with 10 own periods each) at 1x, then 2x and 4x. Then the
// reading of PDM documents of 1,000 orders of 10 operations over 50
// workstations with a week of shifts each, at 1x, 2x and 4x. Every element
// is written and read once and every look-up by identifier goes through an
// index built once per read, so the time per operation should stay about
// the same from row to row.
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "danepomiarow.h"
#include "exchange/dane_xml.h"
#include "modelplikow.h"
#include "platform/formatdatetime.h"

namespace {

constexpr int32_t kStanowiskPdm = 50;

// A PDM document of `zlecen` orders to plan of 10 operations each.
QByteArray DokumentPdm(int32_t zlecen)
{
    const QByteArray dzis = DateToStr(Date()).toUtf8();
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kalvetra>\n<zasoby>\n";
    for (int32_t s = 0; s < kStanowiskPdm; ++s) {
        x += "<zasob><id>M" + QByteArray::number(s) + "</id><koszt_jednostkowy>1</koszt_jednostkowy>"
             "<waluta>PLN</waluta><kalendarze><pozytywne><cykliczne>";
        for (int32_t d = 2; d <= 6; ++d)
            x += "<kalendarz><dzien_tygodnia>" + QByteArray::number(d) + "</dzien_tygodnia><typ>#00CC33</typ><id>C"
                 + QByteArray::number(d) + "</id><godzina_rozpoczecia>" + TimeToStr(EncodeTime(6, 0, 0, 0)).toUtf8()
                 + "</godzina_rozpoczecia><godzina_zakonczenia>" + TimeToStr(EncodeTime(22, 0, 0, 0)).toUtf8()
                 + "</godzina_zakonczenia></kalendarz>";
        x += "</cykliczne></pozytywne></kalendarze></zasob>\n";
    }
    x += "</zasoby>\n<planowanie>\n";
    for (int32_t z = 0; z < zlecen; ++z) {
        x += "<zlecenie><id>Z" + QByteArray::number(z) + "</id><priorytet>1</priorytet><wielkosc_partii>5"
             "</wielkosc_partii><planowana_data_rozpoczecia>" + dzis + "</planowana_data_rozpoczecia>"
             "<planowana_data_zakonczenia>" + dzis + "</planowana_data_zakonczenia><operacje>\n";
        for (int32_t o = 0; o < kOperacji; ++o)
            x += "<operacja><id>Z" + QByteArray::number(z) + "/" + QByteArray::number(o) + "</id><nazwa_operacji>op"
                 "</nazwa_operacji><klucz>" + QByteArray::number(10 * (kOperacji - o)) + "</klucz>"
                 "<id_zasobu>M" + QByteArray::number((z + o) % kStanowiskPdm) + "</id_zasobu><tj>0.5</tj><tpz>0,25"
                 "</tpz></operacja>\n";
        x += "</operacje></zlecenie>\n";
    }
    x += "</planowanie>\n<produkcja/>\n</kalvetra>\n";
    return x;
}

modelplikow::TPomiarPliku ZmierzPdm(int32_t skala)
{
    using namespace modelplikow;
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("pdm.xml"));
    QFile f(plik);
    if (f.open(QIODevice::WriteOnly))
        f.write(DokumentPdm(kZlecen * skala));
    f.close();
    O_S->RPX_Zamknij();
    TPomiarPliku wynik;
    wynik.pol = static_cast<std::size_t>(kZlecen * skala * kOperacji);
    WyczyscPamiecPodreczna();
    bool ok = false;
    wynik.odczyt = Czas([&] { ok = CzytajDaneKalVeXML(plik); });
    if (!ok || ProgramProdukcji()->ListaZlecenP.size() != static_cast<std::size_t>(kZlecen * skala))
        std::printf("the PDM model did not come whole\n");
    return wynik;
}

} // namespace

int main()
{
    using namespace modelplikow;
    TRdzenPomiaru rdzen;
    DrukujPomiaryPlikow(
        [&](int32_t skala) {
            return ZmierzPlik(
                skala, QStringLiteral("model.xml"),
                [](const QString& p) { return DANE_XML().ZapiszDaneWe_XML_ZORV(p); },
                [](const QString& p) { return DANE_XML().PobierzDane_XML_ZORV(p); });
        },
        "write own XML", "read own XML");
    std::printf("\nPDM documents: %d orders of %d operations over %d workstations\n", kZlecen, kOperacji,
                kStanowiskPdm);
    DrukujKolumny(ZmierzWSkalach(ZmierzPdm), {{"read PDM", &TPomiarPliku::odczyt}});
    return 0;
}
