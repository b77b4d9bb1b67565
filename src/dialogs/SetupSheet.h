#pragma once

#include "PictureBuffer.h"
#include "ProjectionState.h"
#include "ProjectionTableText.h"

#include <QRectF>
#include <QString>

class QPainter;
class QPrinter;

// What the set-up sheet shows: the calculator's figures and preview, and both tables.
struct SetupSheet {
    const ProjectionState& state;
    const PictureBuffer& picture; // drawn in the preview when loaded
    const TextTable& lenses;
    const TextTable& distances;
};

// The sheet as a rich-text page (HTML): the figures, the preview as the image resource
// "vistamat:preview", and the two tables, the distance table up to its first 50 rows and
// its note.
QString SetupSheetHtml(const SetupSheet& sheet);

// Paints the sheet on the painter's device, in the rectangle page (device pixels), shrunk
// as far as needed to fit on that one page.
void PaintSetupSheet(QPainter& painter, const QRectF& page, const SetupSheet& sheet);

// Writes the sheet as a one-page A4 PDF file, through a new file that takes the old one's
// place only when whole; false when the file cannot be written (the old one stays).
bool WriteSetupSheetPdf(const QString& path, const SetupSheet& sheet);

// Prints the sheet on one page of the printer; false when the printer cannot be started (a
// print to a file that cannot be written, say). A printer that writes a PDF file writes it
// as WriteSetupSheetPdf does, in the printer's page layout and resolution.
bool PrintSetupSheet(QPrinter& printer, const SetupSheet& sheet);
