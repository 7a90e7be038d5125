/*
 * Checks how TSkoroszyt finds its sheets and which sheet names it turns down. DodajArkusz returns
 * a reference to the new sheet, and a lookup by number or name must give that same object or null.
 * Refusals arrive as ENazwaArkusza, whose whole message is compared.
 */
#include <gtest/gtest.h>

#include "platform/skoroszyt.h"

TEST(TSkoroszyt, SheetsByNumberAndByNameIgnoringCase)
{
    TSkoroszyt s;
    TArkuszPamieci& pierwszy = s.DodajArkusz(QStringLiteral("DANE_OPERACJE"));
    TArkuszPamieci& drugi = s.DodajArkusz(QStringLiteral("Zażółć"));
    EXPECT_EQ(s.LiczbaArkuszy(), 2);
    // Numbers start at 1, so with two sheets 0 and 3 give null. Comparing addresses also shows
    // that the first reference survives adding the second sheet.
    EXPECT_EQ(s.Arkusz(1), &pierwszy);
    EXPECT_EQ(s.Arkusz(2), &drugi);
    EXPECT_EQ(s.Arkusz(0), nullptr);
    EXPECT_EQ(s.Arkusz(3), nullptr);
    EXPECT_EQ(s.Arkusz(QStringLiteral("dane_operacje")), &pierwszy);
    EXPECT_EQ(s.Arkusz(QStringLiteral("ZAŻÓŁĆ")), &drugi);
    // The whole name has to match; the beginning of "DANE_OPERACJE" is not enough.
    EXPECT_EQ(s.Arkusz(QStringLiteral("dane")), nullptr);
    EXPECT_EQ(s.NazwaArkusza(2), QStringLiteral("Zażółć"));
}

TEST(TSkoroszyt, RefusedSheetNamesAreNamedInTheError)
{
    TSkoroszyt s;
    // Needed for the "ARKUSZ" case below, a duplicate that differs only in case.
    s.DodajArkusz(QStringLiteral("Arkusz"));
    struct Przypadek {
        QString nazwa;
        QString blad;
    };
    const Przypadek przypadki[] = {
        {QString(32, u'x'), QStringLiteral("Nazwa arkusza \"") + QString(32, u'x') + QStringLiteral("\" ma więcej niż 31 znaków.")},
        {QStringLiteral("a/b"), QStringLiteral("Nazwa arkusza \"a/b\" zawiera niedozwolony znak /.")},
        {QStringLiteral("[x]"), QStringLiteral("Nazwa arkusza \"[x]\" zawiera niedozwolony znak [.")},
        {QStringLiteral("a:b"), QStringLiteral("Nazwa arkusza \"a:b\" zawiera niedozwolony znak :.")},
        {QStringLiteral("a*"), QStringLiteral("Nazwa arkusza \"a*\" zawiera niedozwolony znak *.")},
        {QStringLiteral("a?"), QStringLiteral("Nazwa arkusza \"a?\" zawiera niedozwolony znak ?.")},
        {QStringLiteral("a\\b"), QStringLiteral("Nazwa arkusza \"a\\b\" zawiera niedozwolony znak \\.")},
        {QStringLiteral("'x"), QStringLiteral("Nazwa arkusza \"'x\" zaczyna się lub kończy apostrofem.")},
        {QStringLiteral("x'"), QStringLiteral("Nazwa arkusza \"x'\" zaczyna się lub kończy apostrofem.")},
        {QStringLiteral("ARKUSZ"), QStringLiteral("Nazwa arkusza \"ARKUSZ\" już jest w skoroszycie.")},
        {QString(), QStringLiteral("Nazwa arkusza jest pusta.")},
    };
    for (const Przypadek& p : przypadki) {
        try {
            s.DodajArkusz(p.nazwa);
            ADD_FAILURE() << "accepted: " << p.nazwa.toStdString();
        } catch (const ENazwaArkusza& e) {
            EXPECT_EQ(e.Message(), p.blad);
        }
    }
    // None of the refused names left a sheet behind.
    EXPECT_EQ(s.LiczbaArkuszy(), 1);
    // The limits themselves are allowed.
    EXPECT_NO_THROW(s.DodajArkusz(QString(31, u'y')));
    // An apostrophe is refused only at either end of a name.
    EXPECT_NO_THROW(s.DodajArkusz(QStringLiteral("x'y")));
}
