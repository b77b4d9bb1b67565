#pragma once

#include <QString>
#include <QStringList>

// What a program (pdftotext, say) writes on its standard output, or a text naming the program
// as failed when it cannot be run, takes over 30 s or ends with an error.
QString ProgramOutput(const QString& program, const QStringList& arguments);
