/*
 * Lays out the printed room plan page: a title, the scale drawing, and HTML tables of figures,
 * warnings and inputs. Both text blocks are QTextDocuments laid out on the painter's own device,
 * so their heights are measured in the same pixels as page. The drawing takes the height the text
 * leaves, within bounds, and the text is then scaled down to fit what remains below it.
 */
#include "RoomPlanSheet.h"

#include "RoomPlanDrawing.h"
#include "RoomPlanText.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>

namespace {

QString Rows(const std::vector<RoomPlanFigure>& figures) {
    QString html;
    for (const RoomPlanFigure& f : figures)
        html += QStringLiteral("<tr><td style=\"white-space: nowrap;\">%1</td>"
                               "<td style=\"white-space: nowrap;\"><b%3>%2</b></td></tr>")
                    .arg(f.label.toHtmlEscaped(), f.value.toHtmlEscaped(),
                         f.alarm ? QStringLiteral(" style=\"color: #be0000;\"") : QString());
    return html;
}

// A document laid out on the painter's device at the default sheet font.
void Prepare(QTextDocument& document, QPainter& painter, const QString& html) {
    // The document is tied to the painter's device, so the layout measures the 9-point font at
    // that device's resolution, on screen or on a printer.
    document.documentLayout()->setPaintDevice(painter.device());
    document.setDocumentMargin(0);
    QFont font = document.defaultFont();
    font.setPointSizeF(9);
    document.setDefaultFont(font);
    document.setHtml(html);
}

} // namespace

QString RoomPlanSheetHtml(const RoomPlan& plan) {
    // The figures, then the inputs they come from, each a table of its own at full size.
    QString html = QStringLiteral("<h3>Uitkomsten</h3><table cellspacing=\"0\" cellpadding=\"2\">");
    html += Rows(RoomPlanFigures(plan));
    html += QStringLiteral("</table>");
    for (const QString& warning : RoomPlanWarnings(plan))
        html += QStringLiteral("<p style=\"color: #be0000;\"><b>%1</b></p>")
                    .arg(warning.toHtmlEscaped());
    html += QStringLiteral("<h3>Invoer</h3><table cellspacing=\"0\" cellpadding=\"2\">");
    html += Rows(RoomPlanInputTexts(plan.inputs));
    html += QStringLiteral("</table>");
    return html;
}

void PaintRoomPlanPage(QPainter& painter, const QRectF& page, const RoomPlan& plan) {
    QTextDocument title;
    Prepare(title, painter, QStringLiteral("<h2>AV Holvaro - Vistamat: zaalplan</h2>"));
    title.setTextWidth(page.width());
    const double titleHeight = title.size().height();

    QTextDocument figures;
    Prepare(figures, painter, RoomPlanSheetHtml(plan));
    figures.setTextWidth(page.width());
    // The drawing takes what the text leaves, at most 60 per cent of the page.
    const double text = figures.size().height();
    // Example: page 1000, title 50 and text 300 give a drawing of 600, leaving 350, so the text
    // needs no shrinking. With 800 of text, the drawing still gets 300 and the text shrinks to
    // 650/800.
    const double drawing = std::max(
        page.height() * 0.3, std::min(page.height() * 0.6, page.height() - titleHeight - text));
    const QRectF rest(page.left(), page.top() + titleHeight + drawing, page.width(),
                      page.height() - titleHeight - drawing);
    // The text is never enlarged. The max with 1 keeps an empty document from being divided by
    // zero.
    const double scale = std::min({1.0, rest.height() / std::max(text, 1.0),
                                   rest.width() / std::max(figures.size().width(), 1.0)});

    painter.save();
    // drawContents paints at the origin, so the painter is moved to each block and restored
    // afterwards.
    painter.translate(page.topLeft());
    title.drawContents(&painter);
    painter.restore();
    PaintRoomPlan(painter, QRectF(page.left(), page.top() + titleHeight, page.width(), drawing),
                  plan);
    painter.save();
    painter.translate(rest.topLeft());
    painter.scale(scale, scale);
    figures.drawContents(&painter);
    painter.restore();
}
