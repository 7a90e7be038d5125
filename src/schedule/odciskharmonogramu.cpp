#include "schedule/odciskharmonogramu.h"

#include <QByteArray>
#include <QString>
#include <cstddef>

#include "model/messagedigest_5.h"
#include "schedule/opisyhpol.h"
#include "schedule/tharm_rs.h"

void SetMD5(THarm_RS& wh)
{
    // A search fingerprints every schedule it makes: the fields' bytes are
    // written straight into one buffer that keeps its capacity from call to
    // call and is hashed a few kilobytes at a time, so no text of a field or
    // of the whole schedule is ever built. The digest of the parts equals
    // that of the joined text. What the model gives a field's line is kept
    // from the schedules before, which describe the same fields.
    constexpr qsizetype kPorcja = 8192;
    thread_local QByteArray bajty;
    thread_local TPamiecOpisowCp1250 pamiec;
    std::size_t pol = 0;
    for (const auto& hz : wh.ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow)
            pol += hp->ListaHPol.size();
    pamiec.Obchod(pol);
    bajty.resize(0);
    // One digest per thread, started over for each schedule, rather than a
    // new one with its own blocks each time.
    thread_local TMD5 md5;
    md5.Init();
    const auto wyslij = [&] {
        md5.Update(bajty, static_cast<uint32_t>(bajty.size()));
        bajty.resize(0);
    };
    for (const auto& hz : wh.ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow)
            for (const auto& pole : hp->ListaHPol) {
                pamiec.Dopisz(bajty, *pole);
                if (bajty.size() >= kPorcja)
                    wyslij();
            }
    wyslij();
    wh.MD5str = md5.AsString();
}
