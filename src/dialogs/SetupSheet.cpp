#include "SetupSheet.h"

#include "DisplayedValues.h"
#include "Numbers.h"
#include "PreviewImage.h"
#include "ProjectionTable.h"
#include "WholeFile.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <cstdint>

namespace {

const QUrl kPreviewUrl(QStringLiteral("vistamat:preview"));

// The preview pane's size in logical pixels, drawn at twice the detail for paper.
constexpr int kPreviewRatio = 2;
const QSize kPreviewPane(360 * kPreviewRatio + 1, 240 * kPreviewRatio + 1);

QString Text(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

// At most this many distance rows go on the sheet: more would not be legible on one page.
constexpr std::size_t kSheetDistanceRows = 50;

// The table's first rows (all of them without a limit).
QString HtmlTable(const TextTable& table, std::size_t maxRows = SIZE_MAX) {
    QString html = QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
        "style=\"border-collapse: collapse; font-size: 7pt; white-space: nowrap;\"><tr>");
    for (const std::string& cell : table.header)
        html += QStringLiteral("<th>%1</th>").arg(Text(cell));
    html += QStringLiteral("</tr>");
    for (std::size_t r = 0; r < std::min(maxRows, table.rows.size()); ++r) {
        const std::vector<std::string>& row = table.rows[r];
        html += QStringLiteral("<tr>");
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Numbers to the right, remarks (the last column) to the left.
            const bool remark = i + 1 == row.size() && i > 0;
            html +=
                QStringLiteral("<td align=\"%1\">%2</td>")
                    .arg(remark ? QStringLiteral("left") : QStringLiteral("right"), Text(row[i]));
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QImage PreviewOf(const SetupSheet& sheet) {
    // A cache of its own: the sheet leaves the calculator's preview untouched.
    PreviewCache cache;
    PreviewImage preview(qRgb(255, 255, 255), cache);
    preview.DrawPreview(kPreviewPane, PreviewInputs::Of(sheet.state), sheet.picture, std::nullopt,
                        true, kPreviewRatio);
    return preview.Image();
}

} // namespace

QString SetupSheetHtml(const SetupSheet& sheet) {
    const ProjectionState& s = sheet.state;
    const EditedValues shown = DisplayedValuesOf(s);
    const ImageAtDistance image = ImageOnScreen(s);
    const auto figure = [](const char* label, const QString& value) {
        return QStringLiteral("<tr><td>%1</td><td align=\"right\"><b>%2</b></td></tr>")
            .arg(QString::fromUtf8(label), value.toHtmlEscaped());
    };
    const auto size = [](const auto& width, const auto& height, const char* unit) {
        return QStringLiteral("%1 \u00d7 %2 %3")
            .arg(width)
            .arg(height)
            .arg(QString::fromUtf8(unit));
    };
    QString figures =
        QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" style=\"font-size: 9pt;\">");
    figures += figure("Scherm", size(shown.screenWidthCm, shown.screenHeightCm, "cm"));
    figures +=
        figure("Diaraampje", size(Text(shown.slideWidthText), Text(shown.slideHeightText), "mm"));
    figures += figure("Brandpuntsafstand", Text(shown.focalLengthText) + QStringLiteral(" mm"));
    figures += figure("Projectie-afstand", Text(shown.distanceText) + QStringLiteral(" m"));
    figures += figure("Beeld", size(shown.imageWidthCm, image.heightCm, "cm"));
    figures += figure("Scherm bedekt", QStringLiteral("%1 %").arg(image.coveragePercent));
    if (image.overflow)
        figures += figure("Let op", QStringLiteral("beeld groter dan scherm"));
    figures += QStringLiteral("</table>");

    // Two thirds of the pane's size on screen; the height follows the drawing.
    const int previewWidth = kPreviewPane.width() / kPreviewRatio / 3 * 2;
    QString html = QStringLiteral("<h2>AV Holvaro - Vistamat: opstelling</h2>");
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr><td valign=\"top\">") +
            figures +
            QStringLiteral("</td><td width=\"24\"></td><td><img src=\"%1\" width=\"%2\">"
                           "</td></tr></table>")
                .arg(kPreviewUrl.toString())
                .arg(previewWidth);
    html += QStringLiteral("<h3>Per objectief, bij %1 m</h3>").arg(Text(shown.distanceText));
    html += HtmlTable(sheet.lenses);
    html += QStringLiteral("<h3>Beeldbreedte in cm per afstand</h3>");
    html += HtmlTable(sheet.distances, kSheetDistanceRows);
    if (sheet.distances.rows.size() > kSheetDistanceRows)
        html += QStringLiteral("<p>En nog %1 afstanden; kies een grotere stap of een kleiner "
                               "bereik om ze af te drukken.</p>")
                    .arg(sheet.distances.rows.size() - kSheetDistanceRows);
    if (!sheet.distances.note.empty())
        html += QStringLiteral("<p>%1</p>").arg(Text(sheet.distances.note));
    return html;
}

void PaintSetupSheet(QPainter& painter, const QRectF& page, const SetupSheet& sheet) {
    QTextDocument document;
    document.documentLayout()->setPaintDevice(painter.device());
    document.setDocumentMargin(0);
    QFont font = document.defaultFont();
    font.setPointSizeF(9);
    document.setDefaultFont(font);
    document.addResource(QTextDocument::ImageResource, kPreviewUrl, PreviewOf(sheet));
    document.setHtml(SetupSheetHtml(sheet));

    // Shrink until the whole sheet fits: a narrower page at the shrunk size is wider in the
    // document's own units, which makes the document shorter again.
    double scale = 1.0;
    document.setTextWidth(page.width());
    for (int round = 0; round < 6; ++round) {
        const QSizeF size = document.size();
        const double fits = std::min(
            {1.0, page.height() / size.height(), page.width() / std::max(size.width(), 1.0)});
        if (fits >= scale)
            break;
        scale = fits;
        document.setTextWidth(page.width() / scale);
    }
    const QSizeF size = document.size();
    scale = std::min({scale, page.height() / size.height(), page.width() / size.width()});

    painter.save();
    painter.translate(page.topLeft());
    painter.scale(scale, scale);
    document.drawContents(&painter);
    painter.restore();
}

namespace {

// The sheet as PDF into an open device.
bool WritePdf(QIODevice& device, const SetupSheet& sheet, const QPageLayout& layout,
              int resolution) {
    QPdfWriter writer(&device);
    writer.setPageLayout(layout);
    writer.setResolution(resolution);
    writer.setTitle(QStringLiteral("Vistamat: opstelling"));
    writer.setCreator(QStringLiteral("Vistamat"));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    PaintSetupSheet(painter, QRectF(0, 0, writer.width(), writer.height()), sheet);
    return painter.end();
}

// Writes the sheet as a new file that takes path's place only when it is whole: a file that
// was there stays as it was when anything fails.
bool WritePdfFile(const QString& path, const SetupSheet& sheet, const QPageLayout& layout,
                  int resolution) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    return WritePdf(buffer, sheet, layout, resolution) && WriteWholeFile(path, pdf);
}

} // namespace

bool WriteSetupSheetPdf(const QString& path, const SetupSheet& sheet) {
    return WritePdfFile(path, sheet,
                        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter),
                        300);
}

bool PrintSetupSheet(QPrinter& printer, const SetupSheet& sheet) {
    // A printer that writes a PDF file writes it whole or not at all, as the PDF button does.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return WritePdfFile(printer.outputFileName(), sheet, printer.pageLayout(),
                            printer.resolution());
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    PaintSetupSheet(painter, QRectF(0, 0, printer.width(), printer.height()), sheet);
    return painter.end();
}
