/*
 * Checks the picture of the main window that goes into a report: taking it, judging whether it is
 * blank, keeping it as PNG and packing it into the report archive. The image helpers are tested on
 * small painted images, the rest on a real TForm5 whose client area has two known colours.
 * ZrobZrzutOknaGlownego stores the picture in shared state that ZrzutOkna reads, so the fixture
 * releases it after each test. A window that is minimised or hidden must give no picture, and a
 * full report then says so.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>

#include "app/gui/tform5.h"
#include "files/diagnostykaraportu.h"
#include "files/gui/zrzutokna.h"
#include "platform/archiwumzip.h"
#include "support/programfolder.h"

namespace {

const QColor kTlo(200, 30, 40);
const QColor kPanel(20, 160, 60);

// The main window shown offscreen, the left half of its client area in one
// known colour and the right half in another, so the picture can be
// checked by pixels.
class ZrzutGlowny : public zorv::test::CentralObjectTest {
protected:
    // The panel is created before show(), so it becomes visible together with its parent. It gets
    // its geometry only after the window is exposed, when the client area has its real size to be
    // halved.
    void SetUp() override
    {
        CentralObjectTest::SetUp();
        okno_ = std::make_unique<TForm5>();
        QWidget* klient = okno_->centralWidget();
        QPalette paleta = klient->palette();
        paleta.setColor(QPalette::Window, kTlo);
        klient->setPalette(paleta);
        // A plain child widget does not paint its palette background by itself, so without this
        // the colour would not appear in the picture.
        klient->setAutoFillBackground(true);
        auto* panel = new QWidget(klient);
        paleta.setColor(QPalette::Window, kPanel);
        panel->setPalette(paleta);
        panel->setAutoFillBackground(true);
        okno_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno_.get()));
        panel->setGeometry(0, 0, klient->width() / 2, klient->height());
    }
    // The stored picture outlives the window, so it is released separately to keep it from
    // reaching the next test.
    void TearDown() override
    {
        okno_.reset();
        ZwolnijZrzutOkna();
        CentralObjectTest::TearDown();
    }

    // The centre of the right half of the client area, and of the left.
    QPoint SrodekKlienta() const
    {
        QWidget* klient = okno_->centralWidget();
        // Three quarters of the width is the middle of the right half, well away from the border
        // between the colours. mapTo() turns the point into window coordinates, because the
        // picture covers the whole window and not just the client area.
        return klient->mapTo(okno_.get(), QPoint(klient->width() * 3 / 4, klient->height() / 2));
    }
    QPoint SrodekPanelu() const
    {
        QWidget* klient = okno_->centralWidget();
        return klient->mapTo(okno_.get(), QPoint(klient->width() / 4, klient->height() / 2));
    }

    std::unique_ptr<TForm5> okno_;
};

QImage Obraz(int w, int h, QColor kolor)
{
    QImage obraz(w, h, QImage::Format_RGB888);
    obraz.fill(kolor);
    return obraz;
}

TEST(JednolityObraz, OneColourIsUniformTwoColoursAreNot)
{
    QImage polowy = Obraz(300, 200, Qt::white);
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // image is copied into the table.
    QPainter(&polowy).fillRect(150, 0, 150, 200, Qt::black);
    QImage sprawdzany = Obraz(100, 100, Qt::white); // (37, 53) is the first pixel compared
    sprawdzany.setPixelColor(37, 53, Qt::black);
    QImage pominiety = Obraz(100, 100, Qt::white); // (1, 1) is never compared
    pominiety.setPixelColor(1, 1, Qt::black);
    QImage srodek = Obraz(100, 100, Qt::white);
    // The point (50, 50) is the centre of a 100x100 image, and a single differing pixel there is
    // enough to make it not uniform.
    srodek.setPixelColor(50, 50, Qt::black);
    // Only some pixels are compared, so a differing pixel outside that set goes unnoticed. A null
    // image and a single pixel count as uniform.
    const struct {
        const char* opis;
        QImage obraz;
        bool jednolity;
    } przypadki[] = {
        {"null", QImage(), true},
        {"1x1", Obraz(1, 1, Qt::red), true},
        {"1x300", Obraz(1, 300, Qt::blue), true},
        {"one colour", Obraz(300, 200, Qt::gray), true},
        {"two halves", polowy, false},
        {"compared pixel", sprawdzany, false},
        {"pixel never compared", pominiety, true},
        {"odd centre", srodek, false},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(IsUniformImage(p.obraz), p.jednolity) << p.opis;
}

TEST(JednolityObraz, TheReportWarnsOfAMissingOrBlankPicture)
{
    QImage dobry = Obraz(50, 50, Qt::white);
    QPainter(&dobry).fillRect(0, 0, 25, 50, Qt::black);
    // A null image also counts as uniform for IsUniformImage, so the missing picture has to be
    // told apart before the blank one to get its own message.
    EXPECT_EQ(UwagaZrzutu(QImage()), "zrzut; UWAGA; brak (okno glowne zminimalizowane albo niewidoczne)\r\n");
    EXPECT_EQ(UwagaZrzutu(Obraz(50, 50, Qt::white)), "zrzut; UWAGA; obraz jednolity - pusty?\r\n");
    EXPECT_EQ(UwagaZrzutu(dobry), QString());
}

TEST_F(ZrzutGlowny, AShownWindowGivesAPictureOfItsSize)
{
    const QImage zrzut = MainWindowSnapshot(okno_.get());
    ASSERT_FALSE(zrzut.isNull());
    EXPECT_EQ(zrzut.size(), okno_->size());
    EXPECT_EQ(zrzut.format(), QImage::Format_RGB888);
    // The pixels prove that the content was really drawn, and at the right place, which the size
    // alone would not show.
    EXPECT_EQ(zrzut.pixelColor(SrodekKlienta()), kTlo);
    EXPECT_EQ(zrzut.pixelColor(SrodekPanelu()), kPanel);
    EXPECT_FALSE(IsUniformImage(zrzut));
}

TEST_F(ZrzutGlowny, AMinimisedOrHiddenWindowGivesNoPicture)
{
    // No window at all is treated like one that cannot be seen.
    EXPECT_TRUE(MainWindowSnapshot(nullptr).isNull());
    okno_->showMinimized();
    EXPECT_TRUE(MainWindowSnapshot(okno_.get()).isNull());
    // Once the window is restored a picture is available again, so the state is judged anew at
    // each call.
    okno_->showNormal();
    EXPECT_FALSE(MainWindowSnapshot(okno_.get()).isNull());
    okno_->hide();
    EXPECT_TRUE(MainWindowSnapshot(okno_.get()).isNull());
}

TEST_F(ZrzutGlowny, TheReportKeepsThePictureAsPng)
{
    // ZrobZrzutOknaGlownego takes no argument, so the checks below make sense only if the global
    // Form5 is the window of this fixture.
    ASSERT_EQ(Form5, okno_.get());
    EXPECT_FALSE(ZrobZrzutOknaGlownego().isNull());
    const QImage png = QImage::fromData(ZrzutOkna(), "PNG");
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), okno_->size());
    EXPECT_EQ(png.pixelColor(SrodekKlienta()), kTlo);

    // A later picture that cannot be taken drops the earlier one.
    okno_->showMinimized();
    EXPECT_TRUE(ZrobZrzutOknaGlownego().isNull());
    EXPECT_TRUE(ZrzutOkna().isEmpty());
}

TEST_F(ZrzutGlowny, AFullReportCarriesThePictureOfTheShownWindow)
{
    const QString plik = FolderPath(QStringLiteral("raport.zorv"));
    QString wynik;
    // The first argument selects an anonymised report. With false the picture is included, and
    // wynik receives a description of the parts.
    ASSERT_TRUE(WriteReportWithSnapshot(false, plik, wynik)) << wynik.toStdString();
    const QImage png = QImage::fromData(TZipOdczyt(plik).Czytaj(QStringLiteral("diagnostyka/zrzut.png")), "PNG");
    EXPECT_EQ(png.size(), okno_->size());
    EXPECT_EQ(png.pixelColor(SrodekPanelu()), kPanel);
    EXPECT_FALSE(IsUniformImage(png));
    EXPECT_FALSE(wynik.contains("UWAGA"));
    EXPECT_TRUE(ZrzutOkna().isEmpty()) << "the picture is freed after the report";
}

TEST_F(ZrzutGlowny, AMinimisedOrHiddenWindowGivesAReportWithoutAPicture)
{
    const struct {
        const char* opis;
        std::function<void(QWidget&)> ukryj;
    } przypadki[] = {{"minimised", [](QWidget& w) { w.showMinimized(); }}, {"hidden", [](QWidget& w) { w.hide(); }}};
    // Each report goes to its own file, raport_minimised.zorv or raport_hidden.zorv, so one case
    // cannot read the archive of the other.
    for (const auto& p : przypadki) {
        p.ukryj(*okno_);
        const QString plik = FolderPath(QStringLiteral("raport_%1.zorv").arg(p.opis));
        QString wynik;
        ASSERT_TRUE(WriteReportWithSnapshot(false, plik, wynik)) << wynik.toStdString();
        EXPECT_FALSE(TZipOdczyt(plik).Jest(QStringLiteral("diagnostyka/zrzut.png"))) << p.opis;
        // Both lines must close the description: first the archive entry that failed, then the
        // warning that gives the reason.
        EXPECT_TRUE(wynik.endsWith("diagnostyka/zrzut.png; BLAD; brak zrzutu\r\n"
                                   "zrzut; UWAGA; brak (okno glowne zminimalizowane albo niewidoczne)\r\n"))
            << wynik.toStdString();
        // The next case has to start from a visible window, otherwise hiding it would prove
        // nothing.
        okno_->showNormal();
    }
    // An anonymised report never carries a picture, and says nothing of it.
    QString wynik;
    ASSERT_TRUE(WriteReportWithSnapshot(true, FolderPath(QStringLiteral("raport_anonim.zorv")), wynik));
    EXPECT_FALSE(wynik.contains("UWAGA"));
}

} // namespace
