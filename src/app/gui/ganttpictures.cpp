/*
 * Asks for a file name, suggesting the model's short comment or a fixed name, and saves the chart
 * there; a failed save shows its error text.
 */
#include "app/gui/ganttpictures.h"

#include "app/obslugaT.h"
#include "platform/dialogservice.h"
#include "platform/gui/chartpictures.h"
#include "platform/safefilename.h"

const char* const kChartPictureFilter = "*.svg|*.svg;|*.pdf|*.pdf;|*.bmp|*.bmp;|*.png|*.png;";

void ExportGanttPicture(TChart& chart)
{
    TFileDialogRequest request;
    const QString komentarz = O_S ? O_S->Komentarz_krotki : QString();
    request.FileName = komentarz.isEmpty() ? QStringLiteral("wykres gantta") : SafeFileNamePart(komentarz);
    request.Filter = QString::fromLatin1(kChartPictureFilter);
    request.DefaultExt = QStringLiteral("svg");
    const TFileDialogResult answer = Dialogs().SaveFile(request);
    if (!answer.Accepted || answer.FileName().isEmpty())
        return;
    // The format follows the chosen filter, not the extension of the name. FilterIndex counts from
    // 1 in the order of kChartPictureFilter, so 3 gives BMP, while 4 or any other value keeps PNG.
    TChartPictureFormat format = TChartPictureFormat::Png;
    switch (answer.FilterIndex) {
    case 1:
        format = TChartPictureFormat::Svg;
        break;
    case 2:
        format = TChartPictureFormat::Pdf;
        break;
    case 3:
        format = TChartPictureFormat::Bmp;
        break;
    default:
        break;
    }
    QString error;
    if (!SaveChartPicture(chart, answer.FileName(), format, &error))
        ShowMessage(error);
}
