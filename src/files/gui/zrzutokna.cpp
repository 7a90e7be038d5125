/*
 * Grabs the main window, stores it as PNG for the report and judges whether it shows anything.
 * ZrobZrzutOknaGlownego fills the shared snapshot, which its caller must release with
 * ZwolnijZrzutOkna. An exception during the grab ends as a null image.
 */
#include "files/gui/zrzutokna.h"

#include <QBuffer>
#include <QWidget>

#include "app/gui/tform5.h"
#include "files/diagnostykaraportu.h"
#include "files/zapisraportu.h"

QImage MainWindowSnapshot(const QWidget* okno)
{
    try {
        if (!okno || !okno->windowHandle() || okno->isMinimized() || !okno->isVisible() || okno->width() <= 0
            || okno->height() <= 0)
            return {};
        return const_cast<QWidget*>(okno)->grab().toImage().convertToFormat(QImage::Format_RGB888);
    } catch (...) {
        return {};
    }
}

QImage ZrobZrzutOknaGlownego()
{
    // Dropped first, so a failed grab leaves no older picture behind.
    ZwolnijZrzutOkna();
    const QImage zrzut = MainWindowSnapshot(Form5);
    if (zrzut.isNull())
        return {};
    QByteArray png;
    QBuffer bufor(&png);
    if (!bufor.open(QIODevice::WriteOnly) || !zrzut.save(&bufor, "PNG"))
        return {};
    UstawZrzutOkna(std::move(png));
    return zrzut;
}

bool IsUniformImage(const QImage& obraz)
{
    if (obraz.isNull())
        return true;
    const int w = obraz.width();
    const int h = obraz.height();
    const QRgb srodek = obraz.pixel(w / 2, h / 2);
    // The remainders keep every sample inside the picture: at 100 x 100 the first are 37,53, then
    // 74,6 and 11,59. One different pixel ends the search.
    for (int i = 1; i <= 100; ++i)
        if (obraz.pixel((i * 37) % w, (i * 53) % h) != srodek)
            return false;
    return true;
}

QString UwagaZrzutu(const QImage& zrzut)
{
    if (zrzut.isNull())
        return QStringLiteral("zrzut; UWAGA; brak (okno glowne zminimalizowane albo niewidoczne)\r\n");
    if (IsUniformImage(zrzut))
        return QStringLiteral("zrzut; UWAGA; obraz jednolity - pusty?\r\n");
    return {};
}

bool WriteReportWithSnapshot(bool anonimowy, const QString& plik, QString& wynik)
{
    const QImage zrzut = ZrobZrzutOknaGlownego();
    const bool ok = WriteProblemReport(nullptr, anonimowy, plik, wynik);
    // An anonymised report gets no remark about the picture.
    if (!anonimowy)
        wynik += UwagaZrzutu(zrzut);
    ZwolnijZrzutOkna();
    return ok;
}
