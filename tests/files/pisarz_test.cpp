#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

#include "app/obslugaT.h"
#include "files/pisarz.h"
#include "fiksturaklas.h"
#include "model/tbazakalendarzy.h"
#include "model/tkalendarz.h"
#include "model/tokres.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/tzlecenieprod.h"
#include "support/programfolder.h"

namespace {

using zorv::test::TFxA;
using zorv::test::TFxB;

const TMapaModelu& Mapa()
{
    static const TMapaModelu mapa = zorv::test::MapaFikstury();
    return mapa;
}

TZakresPlikowJ Zakres(TFxA* korzen)
{
    TZakresPlikowJ z;
    z.Typy = &zorv::test::TypyFikstury();
    z.Mapa = &Mapa();
    z.Korzenie = [korzen] { return std::vector<void*>{korzen}; };
    return z;
}

struct TWynik {
    bool Ok = false;
    QString Tekst;
    QString Statystyka;
};

TWynik Zapisz(const TZakresPlikowJ& zakres)
{
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    TWynik w;
    w.Ok = WriteModelJson(bufor, w.Statystyka, zakres);
    w.Tekst = QString::fromUtf8(bufor.data());
    return w;
}

const char* const kNaglowek = "{\"format\":\"zorv-model\",\"wersjaFormatu\":1,\"wersjaMapy\":4,\r\n\"korzenie\":{\r\n";

QString Pusty(int nr, const QString& dalej = QString())
{
    return QStringLiteral("\"Id\":\"\",\"Nazwa\":\"\",\"Symbol\":\"\",\"Komentarz\":\"\",\"idw\":0,\"NrInstancji\":%1,"
                          "\"Liczba\":0,\"Rekord\":{\"Od\":0,\"Waga\":0},\"Dni\":[],\"Rodzaj\":\"Zmiana\"")
               .arg(nr) +
           dalej;
}

TEST(Pisarz, AnEmptyRootAndAMissingOne)
{
    TFxA a;
    a.NrInstancji = 3;
    TWynik w = Zapisz(Zakres(&a));
    EXPECT_TRUE(w.Ok);
    EXPECT_EQ(w.Tekst, QString::fromLatin1(kNaglowek) + "\"Korzen\":{" + Pusty(3) +
                           ",\"Lista\":[],\"wInny\":null}},\r\n\"kontrola\":{\"obiektow\":1,\"odwolan\":0,"
                           "\"pozaModelem\":0,\"podwojnaWlasnosc\":0,\"bledow\":0,\"polaBezObslugi\":[],"
                           "\"opisyBledow\":[]}}\r\n");
    EXPECT_TRUE(w.Statystyka.startsWith("ZAPIS;model;ok=1;bajty=" + QString::number(w.Tekst.toUtf8().size()) +
                                        ";obiekty=1;z_id=0;odwolania=0;poza=0;podwojne=0;bledy=0;bez_obslugi=0;klas=1;"))
        << w.Statystyka.toStdString();

    w = Zapisz(Zakres(nullptr));
    EXPECT_TRUE(w.Tekst.startsWith(QString::fromLatin1(kNaglowek) + "\"Korzen\":null},\r\n\"kontrola\":{\"obiektow\":0,"));
}

TEST(Pisarz, IdsReferencesOwnershipAndPlainValues)
{
    TFxA a;
    TFxA poza;
    auto* b = new TFxB;
    auto* c = new TFxA;
    a.Lista.emplace_back(b);
    a.Lista.emplace_back(c);
    a.Lista.emplace_back(nullptr);
    a.Lista.emplace_back(b); // owned twice: written once in full
    b->Liczba = QStringLiteral("a\"b\\c\td");
    b->wInny = c;            // before its target
    c->wInny = b;            // after it
    b->Odwolania = {c, nullptr, &poza};
    c->wInny = b;
    c->Rodzaj = static_cast<zorv::test::TFxRodzaj>(9);
    c->Rekord.Waga = std::numeric_limits<double>::quiet_NaN();
    c->Rekord.Od = -4;
    c->Dni = 0b101;
    a.wInny = &poza;
    a.NrInstancji = b->NrInstancji = c->NrInstancji = 0;

    const TWynik w = Zapisz(Zakres(&a));
    a.Lista.back().release();
    EXPECT_TRUE(w.Ok);
    const QString bTekst = "{\"$id\":1,\"$klasa\":\"TFxB\"," + Pusty(0) +
                           ",\"Lista\":[],\"wInny\":{\"$ref\":2},\"TFxB.Liczba\":\"a\\\"b\\\\c\\td\","
                           "\"Odwolania\":[{\"$ref\":2},null,{\"$poza\":\"TFxA\"}]}";
    const QString cTekst = "{\"$id\":2,\"Id\":\"\",\"Nazwa\":\"\",\"Symbol\":\"\",\"Komentarz\":\"\",\"idw\":0,"
                           "\"NrInstancji\":0,\"Liczba\":0,\"Rekord\":{\"Od\":-4,\"Waga\":\"NaN\"},"
                           "\"Dni\":[\"Zmiana\",\"Awaria\"],\"Rodzaj\":9,\"Lista\":[],\"wInny\":{\"$ref\":1}}";
    EXPECT_EQ(w.Tekst, QString::fromLatin1(kNaglowek) + "\"Korzen\":{" + Pusty(0) + ",\"Lista\":[\r\n" + bTekst +
                           ",\r\n" + cTekst + ",\r\nnull,\r\n{\"$ref\":1,\"$podwojna\":true}],\"wInny\":{\"$poza\":\"TFxA\"}}},"
                           "\r\n\"kontrola\":{\"obiektow\":3,\"odwolan\":3,\"pozaModelem\":2,\"podwojnaWlasnosc\":1,"
                           "\"bledow\":0,\"polaBezObslugi\":[],\"opisyBledow\":[]}}\r\n");
}

} // namespace
