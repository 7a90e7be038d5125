// Lines added to the report window show it, in front of the main window,
// whichever window wrote them: it opens when it is closed and comes up when
// it is hidden.
#include <gtest/gtest.h>

#include <QAction>
#include <QPlainTextEdit>

#include "app/stringgridroutines.h"
#include "schedule/tharm_rs.h"
#include "schedule/thistoriars.h"
#include "support/oknoprogramufixture.h"

namespace {

class PokazanieRaportu : public zorv::test::OknoProgramuTest {
protected:
    static constexpr uint16_t kRaport = 6;

    static QWidget* Raport() { return FormaNr(kRaport); }
    static QString Tekst()
    {
        const auto* memo = Raport() ? Raport()->findChild<QPlainTextEdit*>(QStringLiteral("Memo1")) : nullptr;
        return memo ? memo->toPlainText() : QString();
    }
};

TEST_F(PokazanieRaportu, LinesFromAnyWhereOpenOrBringUpTheReportWindow)
{
    struct Przypadek {
        const char* opis;
        std::function<void()> przygotuj;
    };
    const Przypadek przypadki[] = {
        {"closed", [] {}},
        {"hidden", [] { Raport()->hide(); }},
        {"behind the main window", [this] { glowne->raise(); }},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        p.przygotuj();
        const QString linia = QStringLiteral("linia: ") + QString::fromLatin1(p.opis);
        AppendToReportWindow(QStringList{linia});
        QApplication::processEvents();
        ASSERT_NE(Raport(), nullptr);
        EXPECT_TRUE(Raport()->isVisible());
        EXPECT_EQ(Raport()->parentWidget(), glowne) << "owned by the main window, so in front of it";
        EXPECT_TRUE(Tekst().contains(linia));
    }
}

// The schedule window's check writes its verdict into the report window,
// which shows itself with it.
TEST_F(PokazanieRaportu, TheScheduleWindowsCheckShowsItsVerdict)
{
    THarm_RS harmonogram;
    HistoriaRS()->WyswietlanyHarmonogram = &harmonogram;
    UtworzFormeJesliNieMa(3, true);
    ASSERT_EQ(Raport(), nullptr);
    auto* sprawdz = FormaNr(3)->findChild<QAction*>(QStringLiteral("Checkschedule1"));
    ASSERT_NE(sprawdz, nullptr);
    sprawdz->trigger();
    QApplication::processEvents();
    HistoriaRS()->WyswietlanyHarmonogram = nullptr;
    ASSERT_NE(Raport(), nullptr);
    EXPECT_TRUE(Raport()->isVisible());
    EXPECT_TRUE(Tekst().contains(QStringLiteral("seems to be correct")) || Tekst().contains(QStringLiteral("is incorrect")))
        << Tekst().toStdString();
}

} // namespace
