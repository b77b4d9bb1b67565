/*
 * Blocks on a QProcess for at most 30000 ms, then returns the standard output decoded as UTF-8, or
 * the failure text.
 */
#include "ProgramOutput.h"

#include <QProcess>

QString ProgramOutput(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("(%1 failed)").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}
