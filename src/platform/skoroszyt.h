// A workbook in memory: its worksheets in order, each a TArkuszPamieci under
// its name. The reader fills one from a file, the exports fill one and the
// writer saves it. Chart sheets are not worksheets: a workbook read from a
// file leaves them out, so they take no number.
#pragma once
#include <QString>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/arkuszpamieci.h"

// A sheet name the workbook refuses; the message names the sheet.
class ENazwaArkusza : public std::runtime_error {
public:
    explicit ENazwaArkusza(const QString& message);
    QString Message() const;
};

class TSkoroszyt {
public:
    // Sheet numbers run from 1 in workbook order.
    int LiczbaArkuszy() const { return static_cast<int>(FArkusze.size()); }
    // nullptr for a number outside 1..LiczbaArkuszy.
    TArkuszPamieci* Arkusz(int numer) const;
    // The sheet of that name, letter case ignored; nullptr when none.
    TArkuszPamieci* Arkusz(const QString& nazwa) const;
    QString NazwaArkusza(int numer) const;

    // A new empty sheet after the others. ENazwaArkusza when the name is
    // empty or longer than 31 characters, holds one of []:*?/\, starts or
    // ends with an apostrophe, or is taken (letter case ignored).
    TArkuszPamieci& DodajArkusz(const QString& nazwa);
    // The empty text for an acceptable name, else why it is refused.
    QString BladNazwy(const QString& nazwa) const;

    // The sheet shown when the file is opened (a number from 1); 1 unless set.
    int AktywnyArkusz() const { return FAktywny; }
    void UstawAktywnyArkusz(int numer) { FAktywny = numer; }
    // Dates in the file count from 1904 instead of 1900.
    bool System1904 = false;

private:
    struct TPozycja {
        QString Nazwa;
        std::unique_ptr<TArkuszPamieci> Arkusz;
    };
    std::vector<TPozycja> FArkusze;
    int FAktywny = 1;
};
