// What a write of the model or settings file counted: objects, references,
// references to objects outside the model, extra ownerships, errors and the
// keys of fields it cannot write. They close the model file as its
// "kontrola" section and make the statistics line.
#pragma once
#include <QString>
#include <cstdint>
#include <set>

#include "files/notatnikbledow.h"
#include "files/tekstzapisu.h"

class TLicznikiZapisu {
public:
    int FObiektow = 0;
    int FOdwolan = 0;
    int FPoza = 0;
    int FPodwojne = 0;
    TNotatnikBledow FBledy;
    std::set<QString> FBezObslugi;

    // `"kontrola":{"obiektow":N,...,"polaBezObslugi":[keys],"opisyBledow":[texts]}`
    void PiszKontrole(TTekstZapisu& sb) const;

    // "ZAPIS;kind;ok=...;bajty=...;...;czas_ms=..."; then the dictionary size
    // when `pseudonimow` is not negative, the keys not handled and the first
    // error when there are any.
    QString Statystyka(const QString& rodzaj, bool ok, int64_t bajtow, int idow, int klas, int64_t czasMs,
                       int pseudonimow = -1) const;
};

// `[` the texts as JSON strings separated by commas `]`.
template <class Teksty>
void PiszListeNapisow(TTekstZapisu& sb, const Teksty& teksty)
{
    sb.Dopisz(u'[');
    bool pierwszy = true;
    for (const QString& t : teksty) {
        if (!pierwszy)
            sb.Dopisz(u',');
        pierwszy = false;
        sb.DopiszNapis(t);
    }
    sb.Dopisz(u']');
}
