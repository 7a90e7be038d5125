#include "schedule/odciskharmonogramu.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "model/messagedigest_5.h"
#include "schedule/opisyhpol.h"
#include "schedule/skrottekstu.h"
#include "schedule/tharm_rs.h"

namespace {

constexpr qsizetype kDlugoscMD5 = 32;

TSprawdzanie sprawdzanieOdciskow_;
// In check mode: the digest of each schedule whose digest was owed, as it
// stood when owed.
std::unordered_map<const THarm_RS*, QString> odlozoneOdciski_;

// The fields in the fingerprint's order: order by order, process by
// process.
template <class Pole>
void ObejdzPola(const THarm_RS& wh, Pole&& pole)
{
    for (const auto& hz : wh.ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow)
            for (const auto& whpo : hp->ListaHPol)
                pole(*whpo);
}

// What the model gives a field's line is kept from the schedules before,
// which describe the same fields; the walks of a thread share it.
TPamiecOpisowCp1250& Pamiec(const THarm_RS& wh)
{
    thread_local TPamiecOpisowCp1250 pamiec;
    std::size_t pol = 0;
    for (const auto& hz : wh.ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow)
            pol += hp->ListaHPol.size();
    pamiec.Obchod(pol);
    return pamiec;
}

// The fingerprint's bytes of wh, handed to porcja a few kilobytes at a
// time: the fields' bytes are written straight into one buffer that keeps
// its capacity from call to call, and no text of a field or of the whole
// schedule is ever built.
template <class Porcja>
void ObejdzBajty(const THarm_RS& wh, Porcja&& porcja)
{
    constexpr qsizetype kPorcja = 8192;
    thread_local QByteArray bajty;
    TPamiecOpisowCp1250& pamiec = Pamiec(wh);
    bajty.resize(0);
    ObejdzPola(wh, [&](const THPole& pole) {
        pamiec.Dopisz(bajty, pole);
        if (bajty.size() >= kPorcja) {
            porcja(bajty);
            bajty.resize(0);
        }
    });
    porcja(bajty);
}

// The quick hash of the fingerprint's bytes, worked out without them.
uint64_t SkrotPol(const THarm_RS& wh)
{
    TPamiecOpisowCp1250& pamiec = Pamiec(wh);
    TSkrotTekstu skrot;
    ObejdzPola(wh, [&](const THPole& pole) { pamiec.Skrot(skrot, pole); });
    return skrot.Wynik();
}

// The same from the bytes themselves.
uint64_t SkrotBajtow(const THarm_RS& wh)
{
    TSkrotTekstu skrot;
    ObejdzBajty(wh, [&](const QByteArray& bajty) { skrot.Dodaj(bajty); });
    return skrot.Wynik();
}

// One digest per thread, started over for each schedule, rather than a new
// one with its own blocks each time. The digest of the parts equals that of
// the joined text.
QString MD5(const THarm_RS& wh)
{
    thread_local TMD5 md5;
    md5.Init();
    ObejdzBajty(wh, [&](const QByteArray& bajty) { md5.Update(bajty, static_cast<uint32_t>(bajty.size())); });
    return md5.AsString();
}

void PorownajOdciski(bool zgodne)
{
    ++sprawdzanieOdciskow_.porownane;
    if (!zgodne)
        ++sprawdzanieOdciskow_.bledne;
}

// A digest owed is 32 digits once worked out: against a final text of
// another length the answer is known without it.
bool InnaDlugosc(const THarm_RS& wh1, const THarm_RS& wh2)
{
    return wh1.OdciskOdlozony != wh2.OdciskOdlozony &&
           (wh1.OdciskOdlozony ? wh2 : wh1).MD5str.size() != kDlugoscMD5;
}

} // namespace

void SetMD5(THarm_RS& wh)
{
    wh.MD5str = MD5(wh);
    wh.SkrotOdciskuZnany = false;
    wh.OdciskOdlozony = false;
}

void OdlozMD5(THarm_RS& wh)
{
    wh.MD5str.clear();
    wh.SkrotOdcisku = SkrotPol(wh);
    wh.SkrotOdciskuZnany = true;
    wh.OdciskOdlozony = true;
    if (sprawdzanieOdciskow_.sprawdzaj) {
        PorownajOdciski(wh.SkrotOdcisku == SkrotBajtow(wh));
        odlozoneOdciski_[&wh] = MD5(wh);
    }
}

const QString& OdciskMD5(const THarm_RS& wh)
{
    if (wh.OdciskOdlozony) {
        wh.MD5str = MD5(wh);
        wh.OdciskOdlozony = false;
        if (sprawdzanieOdciskow_.sprawdzaj)
            if (const auto i = odlozoneOdciski_.find(&wh); i != odlozoneOdciski_.end()) {
                PorownajOdciski(i->second == wh.MD5str);
                odlozoneOdciski_.erase(i);
            }
    }
    return wh.MD5str;
}

bool TeSameOdciski(const THarm_RS& wh1, const THarm_RS& wh2)
{
    if (wh1.SkrotOdciskuZnany && wh2.SkrotOdciskuZnany && wh1.SkrotOdcisku != wh2.SkrotOdcisku) {
        if (sprawdzanieOdciskow_.sprawdzaj)
            PorownajOdciski(OdciskMD5(wh1) != OdciskMD5(wh2));
        return false;
    }
    if (InnaDlugosc(wh1, wh2))
        return false;
    return OdciskMD5(wh1) == OdciskMD5(wh2);
}

TSprawdzanie& SprawdzanieOdciskow()
{
    return sprawdzanieOdciskow_;
}
