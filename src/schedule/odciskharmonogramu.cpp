#include "schedule/odciskharmonogramu.h"

#include <QByteArray>
#include <QString>

#include "model/messagedigest_5.h"
#include "platform/cp1250codec.h"
#include "schedule/opisyhpol.h"
#include "schedule/tharm_rs.h"

void SetMD5(THarm_RS& wh)
{
    // A search fingerprints every schedule it makes: the digest is fed field
    // by field through two buffers that keep their capacity from call to
    // call, so no text of the whole schedule is ever built or copied. The
    // digest of the parts equals that of the joined text.
    thread_local QString tekst;
    thread_local QByteArray bajty;
    const std::shared_ptr<IMD5> md5 = CreateMD5Digest();
    for (const auto& hz : wh.ListaHZlecen)
        for (const auto& hp : hz->ListaHProcesow)
            for (const auto& pole : hp->ListaHPol) {
                tekst.resize(0);
                DopiszOpisShort(tekst, *pole, nullptr);
                EncodeCp1250(tekst, bajty);
                md5->Update(bajty, static_cast<uint32_t>(bajty.size()));
            }
    wh.MD5str = md5->AsString();
}
