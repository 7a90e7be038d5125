// A worksheet held in memory: what a workbook reader fills and what tests
// write into and read back.
#pragma once
#include <QString>
#include <map>
#include <utility>

#include "platform/arkusz.h"

class TArkuszPamieci : public TArkusz {
public:
    QString Komorka(int wiersz, int kolumna) const override;
    void UstawKomorke(int wiersz, int kolumna, const QString& tekst) override;
    int OstatniWiersz() const override;
    int OstatniaKolumna() const override;

private:
    // Only non-empty cells, keyed by (row, column).
    std::map<std::pair<int, int>, QString> komorki_;
};
