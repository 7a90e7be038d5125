// The program's windows where a planner can reach them: on screens of
// 1280 x 800 and 1600 x 1000 every registered window opens inside the
// screen's available area and is owned by the main window, every
// arrangement of the "Okna" menu and the tool bar keeps the windows on the
// screen and below the tool bars, and the "Okna" menu ticks the windows
// that are open.
//
// The offscreen platform takes its screens from a configuration file when
// it starts, so each screen size runs the inner tests in a process of its
// own.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QWindow>
#include <QTemporaryDir>

#include "app/stanoknaglownego.h"
#include "schedule/tharm_rs.h"
#include "support/oknoprogramufixture.h"
#include "ui/tform_zleceniadoharm.h"
#include "ui/tformproblemyharm.h"

namespace {

const char* const kZmiennaEkranu = "ZORV_TEST_EKRAN";

QString OpisProstokata(const QRect& r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

TEST(OknaNaEkranie, NaEkranach1280x800I1600x1000)
{
    for (const QSize rozmiar : {QSize(1280, 800), QSize(1600, 1000)}) {
        const QString opis = QStringLiteral("%1x%2").arg(rozmiar.width()).arg(rozmiar.height());
        SCOPED_TRACE(opis.toStdString());
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QFile konfiguracja(folder.filePath(QStringLiteral("ekran.json")));
        ASSERT_TRUE(konfiguracja.open(QIODevice::WriteOnly));
        konfiguracja.write(QStringLiteral(R"({"screens": [{"name": "Ekran", "x": 0, "y": 0, "width": %1,)"
                                          R"( "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                               .arg(rozmiar.width())
                               .arg(rozmiar.height())
                               .toUtf8());
        konfiguracja.close();
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"),
                          QStringLiteral("offscreen:configfile=") + konfiguracja.fileName());
        srodowisko.insert(QString::fromLatin1(kZmiennaEkranu), opis);
        QProcess proces;
        proces.setProcessEnvironment(srodowisko);
        proces.setProcessChannelMode(QProcess::MergedChannels);
        proces.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=OknaNaEkranieWewnatrz.*")});
        ASSERT_TRUE(proces.waitForFinished(180000));
        const QString wyjscie = QString::fromLocal8Bit(proces.readAll());
        EXPECT_EQ(proces.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(proces.exitCode(), 0) << wyjscie.toStdString();
        EXPECT_FALSE(wyjscie.contains(QStringLiteral("[  SKIPPED ]"))) << wyjscie.toStdString();
        EXPECT_TRUE(wyjscie.contains(QStringLiteral("[  PASSED  ]"))) << wyjscie.toStdString();
        EXPECT_FALSE(wyjscie.contains(QStringLiteral("[  PASSED  ] 0 tests"))) << wyjscie.toStdString();
    }
}

// Run by the test above in a process whose screen has the size named in
// ZORV_TEST_EKRAN; skipped in any other run.
class OknaNaEkranieWewnatrz : public zorv::test::OknoProgramuTest {
protected:
    void SetUp() override
    {
        const QString ekran = qEnvironmentVariable(kZmiennaEkranu);
        if (ekran.isEmpty())
            GTEST_SKIP() << "run with a screen of its own";
        const QStringList wymiary = ekran.split(QLatin1Char('x'));
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(),
                  QSize(wymiary.value(0).toInt(), wymiary.value(1).toInt()));
        OknoProgramuTest::SetUp();
        gotowe_ = true;
        // The main window as a model open shows it: maximised, with its
        // menus, tool bars and navigation panel.
        TStanOknaGlownego& stan = StanOknaGlownego();
        stan.MenuPakietuVisible = true;
        stan.PaskiNarzedziVisible = true;
        stan.PanelNawigacjiVisible = true;
        stan.Zmaksymalizowane = true;
        stan.Changed();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        if (gotowe_)
            OknoProgramuTest::TearDown();
    }

    static QRect Ekran() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Every window that shows lies inside the screen's available area.
    static void WszystkieNaEkranie(const char* kiedy)
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!JestOknem(w) || !w->isVisible())
                continue;
            EXPECT_TRUE(Ekran().contains(w->frameGeometry()))
                << kiedy << ": " << w->objectName().toStdString() << " at "
                << OpisProstokata(w->frameGeometry()).toStdString() << " off " << OpisProstokata(Ekran()).toStdString();
        }
    }

    QRect ObszarKlienta() const
    {
        const QWidget* klient = glowne->findChild<QWidget*>(QStringLiteral("PanelGlownyAlClient"));
        return {klient->mapToGlobal(QPoint(0, 0)), klient->size()};
    }

    // An X11 window manager keeps a window above its owner only when it is
    // transient for it, which Qt's xcb plugin sets only for dialog-type
    // windows; a plain top-level window sinks behind the maximised main window.
    void PrzedGlownymPodX11(QWidget* okno) const
    {
        const std::string nazwa = okno->objectName().toStdString();
        EXPECT_EQ(okno->windowType(), Qt::Dialog) << nazwa;
        okno->winId(); // a window not yet shown has no native window
        ASSERT_NE(okno->windowHandle(), nullptr) << nazwa;
        EXPECT_EQ(okno->windowHandle()->transientParent(), glowne->windowHandle()) << nazwa;
        EXPECT_TRUE(okno->windowFlags() & Qt::WindowCloseButtonHint) << nazwa;
    }

    bool gotowe_ = false;
};

TEST_F(OknaNaEkranieWewnatrz, KazdeOknoNaEkranieIPrzedGlownym)
{
    EXPECT_TRUE(Ekran().contains(glowne->frameGeometry())) << OpisProstokata(glowne->frameGeometry()).toStdString();
    for (uint16_t nr = 1; nr <= kLiczbaOkien; ++nr) {
        if (!JestZarejestrowane(nr))
            continue;
        SCOPED_TRACE(nr);
        UtworzFormeJesliNieMa(nr, true);
        QWidget* okno = FormaNr(nr);
        ASSERT_NE(okno, nullptr);
        EXPECT_TRUE(okno->isWindow());
        EXPECT_EQ(okno->parentWidget(), glowne) << "owned by the main window";
        QApplication::processEvents();
        PrzedGlownymPodX11(okno);
        WszystkieNaEkranie(KlasaOkna(nr).toLatin1().constData());
    }
    // The windows outside the registry.
    THarm_RS pusty;
    ShowScheduleProblems(&pusty);
    TForm_ZleceniaDoHarm* zlecenia = UtworzForm_ZleceniaDoHarm(Program());
    QApplication::processEvents();
    for (QWidget* okno : {static_cast<QWidget*>(FormProblemyHarm), static_cast<QWidget*>(zlecenia)}) {
        ASSERT_NE(okno, nullptr);
        EXPECT_EQ(okno->parentWidget(), glowne) << okno->objectName().toStdString();
        PrzedGlownymPodX11(okno);
    }
    WszystkieNaEkranie("problems and orders windows");
    // The generator's button can be reached however low the screen.
    UtworzFormeJesliNieMa(9, true);
    if (QWidget* generator = FormaNr(9)) {
        const QWidget* utworz = generator->findChild<QWidget*>(QStringLiteral("Button1"));
        ASSERT_NE(utworz, nullptr);
        EXPECT_TRUE(utworz->isVisible());
        EXPECT_TRUE(generator->rect().contains(QRect(utworz->mapTo(generator, QPoint(0, 0)), utworz->size())));
    }
    ShowScheduleProblems(nullptr);
}

TEST_F(OknaNaEkranieWewnatrz, UkladyOkienNaEkranieIPodPaskami)
{
    const char* const polecenia[] = {"N4W1", "N3W1", "N2W1", "MenuOkna_Cascade", "ToolButton18", "ToolButton11",
                                     "ToolButton13"};
    for (const char* polecenie : polecenia) {
        SCOPED_TRACE(polecenie);
        QAction* akcja = glowne->findChild<QAction*>(QString::fromLatin1(polecenie));
        ASSERT_NE(akcja, nullptr);
        akcja->trigger();
        QApplication::processEvents();
        WszystkieNaEkranie(polecenie);
        const int podPaskami = ObszarKlienta().top();
        for (uint16_t nr = 1; nr <= 4; ++nr) {
            const QWidget* okno = FormaNr(nr);
            if (!okno || !okno->isVisible())
                continue;
            EXPECT_GE(okno->frameGeometry().top(), podPaskami) << nr << " below the tool bars";
            EXPECT_GE(okno->width(), okno->minimumWidth()) << nr;
            EXPECT_GE(okno->height(), okno->minimumHeight()) << nr;
        }
    }
}

// The "Okna" menu ticks the windows that are open, however they were
// opened or closed, and its items open a closed window and close an open
// one.
TEST_F(OknaNaEkranieWewnatrz, MenuOknaZaznaczaOtwarte)
{
    QMenu* okna = glowne->findChild<QMenu*>(QStringLiteral("MenuG_Okna"));
    ASSERT_NE(okna, nullptr);
    const std::pair<const char*, uint16_t> pozycje[] = {
        {"MenuOkna_ProcesyZlecenia", 1}, {"MenuOkna_StanowiskaKalendarze", 2}, {"Scheduling1", 3}, {"Evaluation1", 4}};
    for (const auto& [nazwa, nr] : pozycje) {
        SCOPED_TRACE(nazwa);
        QAction* pozycja = glowne->findChild<QAction*>(QString::fromLatin1(nazwa));
        ASSERT_NE(pozycja, nullptr);
        UtworzFormeJesliNieMa(nr, true);
        emit okna->aboutToShow();
        EXPECT_TRUE(pozycja->isChecked()) << "opened elsewhere";
        FormaNr(nr)->close();
        QApplication::processEvents();
        emit okna->aboutToShow();
        EXPECT_FALSE(pozycja->isChecked()) << "closed elsewhere";
        pozycja->trigger();
        QApplication::processEvents();
        ASSERT_NE(FormaNr(nr), nullptr);
        EXPECT_TRUE(FormaNr(nr)->isVisible());
        EXPECT_TRUE(pozycja->isChecked()) << "opened by the item";
        pozycja->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(!FormaNr(nr) || !FormaNr(nr)->isVisible());
        EXPECT_FALSE(pozycja->isChecked()) << "closed by the item";
    }
}

} // namespace
