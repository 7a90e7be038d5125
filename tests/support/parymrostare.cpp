/*
 * Builds a tiny planning model in memory, laid out as a chosen format version has it, as a pair of
 * streams: text lines and integers. StaraParaMro passes one TPisarz through the section writers,
 * which append their fields to it in turn. Version checks add, drop or replace fields, so one
 * model comes out in many shapes. Neither stream carries field names, so the order of the writes
 * is the layout. Identifiers tie the sections together: the process names workstation M1 and
 * competence Kp1, the order names process P1.
 */
#include "support/parymrostare.h"

#include <QtEndian>

#include "platform/cp1250codec.h"

namespace zorv::test {

namespace {

class TPisarz {
public:
    explicit TPisarz(int32_t wersja) : v(wersja) {}

    // The bound is inclusive: a field gated with Od(14) is present in version 14 and absent in 13.
    bool Od(int32_t wersja) const { return v >= wersja; }
    // Literals are UTF-8 here and cp1250 in the stream, so the "ń" of "Tydzień" shrinks from two
    // bytes to one. An empty text still adds its CRLF and so keeps its place.
    void T(const char* linia) { para.t += EncodeCp1250(QString::fromUtf8(linia)) + "\r\n"; }
    void I(int32_t wartosc)
    {
        char bajty[4];
        // Fixes the byte order whatever the host: 1 becomes 01 00 00 00. The append below needs
        // its explicit length, as zero bytes would end a C string.
        qToLittleEndian(wartosc, bajty);
        para.i.append(bajty, 4);
    }

    const int32_t v;
    TParaMro para;
};

void Naglowek(TPisarz& p)
{
    p.I(p.v);
    p.T(QByteArray::number(p.v).constData());
    if (p.Od(14))
        p.I(1);
    p.I(1);
    p.I(1);
    p.I(1);
    // The same setting changes stream: versions 11 to 28 hold a word among the texts, 29 and later
    // a number among the integers, and versions below 11 neither.
    if (p.Od(29))
        p.I(3);
    else if (p.Od(11))
        p.T("Hour");
    if (!p.Od(11))
        return;
    p.I(2);
    p.T("2025-01-06 08:00:00");
    if (p.Od(38))
        p.T("45663,25");
    if (p.Od(16)) {
        p.I(4);
        p.T("-");
        p.T("-");
        p.T("-");
        p.I(0);
        p.I(0);
        p.I(0);
    }
}

void Okres(TPisarz& p, const char* id, const char* wydajnosc)
{
    p.T(id);
    p.T("Tydzień");
    p.T("-1");
    p.T("-1");
    p.I(0);
    p.T("2025-01-06 08:00:00");
    p.I(480);
    p.T("2025-01-06 16:00:00");
    p.I(1);
    p.I(5);
    // A null efficiency writes no line at all, unlike an empty text, which would shift the lines
    // after it.
    if (wydajnosc)
        p.T(wydajnosc);
}

void Kalendarz(TPisarz& p)
{
    if (!p.Od(14))
        return;
    p.T("K1");
    if (p.Od(43))
        p.I(1);
    p.T("Kalendarz");
    p.T("KAL");
    p.T("-");
    p.I(7);
    p.I(0);
    p.I(1);
    Okres(p, "OC1", p.Od(21) ? "100" : nullptr);
    p.I(0);
    if (p.Od(27)) {
        p.I(1);
        Okres(p, "OW1", "50,5");
    }
}

// A resource's first buffer item (the workstation's output buffer, a
// placeholder 1 for a worker), its time buffers and its comment.
void BuforyIKomentarz(TPisarz& p)
{
    if (p.Od(48)) {
        p.I(1);
        p.I(0);
        p.I(0);
    }
    if (p.Od(52))
        p.T("");
}

void Stanowisko(TPisarz& p)
{
    if (p.Od(45))
        p.I(0);
    p.T("M1");
    if (p.Od(43))
        p.I(1);
    p.T("Tokarka");
    p.T("TK");
    p.T("WC1");
    if (p.Od(14))
        p.T("K1");
    if (p.Od(17))
        p.T("3");
    BuforyIKomentarz(p);
    if (!p.Od(12))
        return;
    p.I(1);
    // Both layouts describe one break. The newer gives 100 and 150 with dates, the older 100 and
    // 50, where 100 + 50 = 150.
    if (p.Od(16)) {
        p.T("Prz1");
        p.T("Przegląd");
        p.T("0");
        p.T("0");
        p.I(100);
        p.T("2025-01-06 11:20:00");
        p.I(150);
        p.T("2025-01-06 13:00:00");
        p.T("clRed");
    } else {
        p.I(100);
        p.I(50);
        p.I(0);
        p.I(0);
        p.T("Awaria");
        p.T("clRed");
    }
}

void Ludzie(TPisarz& p)
{
    p.I(1);
    p.T("G1");
    if (p.Od(43))
        p.I(1);
    p.T("Spawacze");
    p.T("SP");
    if (p.Od(49))
        p.T("clTeal");
    if (p.Od(52))
        p.T("");
    p.I(1);
    p.T("Pr1");
    if (p.Od(43))
        p.I(1);
    p.T("Jan");
    p.T("J");
    // Calendars exist from version 14. Before that a worker keeps an empty line here, while a
    // workstation leaves its calendar line out.
    p.T(p.Od(14) ? "K1" : "");
    BuforyIKomentarz(p);
    p.I(1);
    p.T("Kp1");
    if (p.Od(43))
        p.I(1);
    p.T("Spawanie");
    p.T("Spawacze");
    if (p.Od(28))
        p.I(3);
    p.I(2);
    if (p.Od(25))
        p.I(4);
    if (p.Od(40)) {
        p.I(-1);
        p.I(-1);
        p.T("0");
    }
    if (p.Od(50))
        p.I(0);
}

void Proces(TPisarz& p)
{
    p.T("Wałek");
    p.T("P1");
    if (p.Od(36))
        p.I(1);
    if (p.Od(18)) {
        p.T("WAL");
        p.T("P1");
    }
    p.T("clYellow");
    p.I(1);
    p.T("Toczenie");
    p.T("T1");
    p.I(1);
    p.T("0");
    if (p.Od(23)) {
        p.I(1);
        p.I(1);
    }
    if (p.Od(24))
        p.T("0");
    if (p.Od(32))
        p.I(0);
    if (p.Od(33))
        p.T("0");
    if (p.Od(34))
        p.T("0");
    if (p.Od(51))
        p.I(1);
    p.I(1);
    p.T("M1");
    p.I(30);
    p.I(5);
    p.I(7);
    p.I(100);
    if (p.Od(30))
        p.I(0);
    p.I(1);
    p.T("Kp1");
    p.T("Spawanie");
    p.T("Spawacze");
    p.I(0);
    if (p.Od(25))
        p.I(2);
    if (p.Od(20))
        p.I(-1);
    if (p.Od(39))
        p.I(-1);
    // Kept apart from the earlier check for 20: merged, version 39 would give -1, 0, -1 instead of
    // -1, -1, 0.
    if (p.Od(20))
        p.I(0);
    if (p.Od(26)) {
        p.T("0");
        p.T("0");
    }
    p.I(0);
    if (p.Od(46))
        p.I(0);
}

void Zlecenie(TPisarz& p)
{
    if (p.Od(14))
        p.T("P1");
    p.T("Zlecenie 1");
    p.T("Z1");
    if (p.Od(43))
        p.I(1);
    p.I(2);
    p.I(10);
    if (p.Od(15))
        p.I(5);
    p.I(60);
    p.I(600);
    // The dates restate the two numbers above in steps of two hours from 2025-01-06 08:00: 60
    // steps are 5 days, 600 are 50.
    if (p.Od(11)) {
        p.T("2025-01-11 08:00:00");
        p.T("2025-02-25 08:00:00");
    }
    p.I(1);
    p.T("P1");
    p.T("clAqua");
    if (p.Od(9))
        p.T("Forward");
    if (p.Od(15))
        p.I(1);
    if (p.Od(16))
        p.T("p");
    if (p.Od(42))
        p.I(1);
    if (!p.Od(10))
        return;
    p.I(1);
    p.T("P1");
    p.T("PZ1");
    p.T("Wałek");
    for (int i = 0; i < 4; ++i)
        p.T("-");
    p.I(60);
    if (p.Od(11))
        p.T("2025-01-11 08:00:00");
    if (p.Od(44)) {
        p.I(600);
        p.T("2025-02-25 08:00:00");
    }
    if (p.Od(31)) {
        p.I(1);
        p.I(70);
        p.I(80);
        if (p.Od(47)) {
            p.I(0);
            p.T("0");
        }
    }
    for (int i = 0; i < 5; ++i)
        p.I(0);
}

void Kryteria(TPisarz& p)
{
    if (p.Od(13)) {
        p.I(1);
        p.I(2);
        p.T("Ekspert");
        p.T("1");
        p.T("Cmax");
        p.T("0,75");
        p.T("Csr");
        p.T("0,25");
    }
    if (!p.Od(41))
        return;
    p.I(4);
    for (const char* nazwa : {"Forward", "Backward"}) {
        p.T(nazwa);
        p.T(nazwa);
        p.T("");
        p.T("");
        p.I(3);
        p.I(2);
        for (int i = 0; i < 16; ++i)
            p.T(i == 0 ? "-1" : "0");
    }
}

void Ustawienia(TPisarz& p)
{
    p.I(1);
    p.I(0);
    p.I(1);
    p.I(0);
    p.I(0);
    for (int i = 0; i < 5; ++i)
        p.I(0);
    if (p.Od(19))
        for (int i = 0; i < 24; ++i)
            p.I(i % 2);
    if (!p.Od(22))
        return;
    p.I(1);
    if (p.Od(35))
        p.I(0);
    for (int i = 0; i < 9; ++i)
        p.I(0);
    p.I(0);
    for (int i = 0; i < 3; ++i)
        p.I(0);
    p.I(100);
    for (int i = 0; i < 3; ++i)
        p.I(1);
    if (p.Od(37))
        p.T("");
}

} // namespace

// Versions below 9 differ only in the version number written, as do those from 52 up; no range is
// checked.
TParaMro StaraParaMro(int32_t wersja)
{
    TPisarz p(wersja);
    Naglowek(p);
    Kalendarz(p);
    Stanowisko(p);
    Ludzie(p);
    Proces(p);
    Zlecenie(p);
    Kryteria(p);
    Ustawienia(p);
    return p.para;
}

QString StaraParaMroWDanych(int32_t wersja)
{
    return QStringLiteral(ZORV_TEST_DATA "/wersja%1.mro").arg(wersja);
}

} // namespace zorv::test
