// Runs twice: the DutchSystemLocale tests under LC_ALL=nl_NL.UTF-8, the CSystemLocale tests
// under LC_ALL=C (see CMakeLists.txt).
#include "CProjectionTableDlg.h"
#include "ProjectionTableIds.h"
#include "SaveFileDialog.h"

#include "TempDir.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

// What a spreadsheet reads from a cell: a number, or a text.
struct SheetCell {
    bool number = false;
    QString value;
};
using SheetCells = std::map<std::pair<int, int>, SheetCell>; // by row and column

// Runs a program; its standard output, or nothing when it failed.
std::optional<QByteArray> Run(const QString& program, const QStringList& arguments,
                              const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

// The CSV file opened by Gnumeric's ssconvert under the given locale, as Gnumeric's own file
// format tells its cells: ValueType 40 is a number, 60 a text. A Dutch locale is built into
// the test's folder, so the test does not depend on the locales installed.
SheetCells ReadWithGnumeric(const TempDir& dir, const QString& csv, const QString& locale) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (locale != QLatin1String("C")) {
        const QString locales = QString::fromStdString(dir.Utf8("locales"));
        QDir().mkpath(locales);
        if (!Run(QStringLiteral("localedef"),
                 {QStringLiteral("-i"), locale.section(QLatin1Char('.'), 0, 0),
                  QStringLiteral("-f"), QStringLiteral("UTF-8"),
                  locales + QLatin1Char('/') + locale},
                 environment))
            return {};
        environment.insert(QStringLiteral("LOCPATH"), locales);
    }
    environment.insert(QStringLiteral("LC_ALL"), locale);
    const QString sheet = QString::fromStdString(dir.Utf8("gelezen.gnumeric"));
    if (!Run(QStringLiteral("ssconvert"), {csv, sheet}, environment))
        return {};
    const std::optional<QByteArray> xml =
        Run(QStringLiteral("gzip"), {QStringLiteral("-dc"), sheet}, environment);
    if (!xml)
        return {};
    SheetCells cells;
    const QRegularExpression cell(QStringLiteral(
        R"re(<gnm:Cell Row="(\d+)" Col="(\d+)" ValueType="(\d+)"[^>]*>([^<]*)</gnm:Cell>)re"));
    for (const auto& match : cell.globalMatch(QString::fromUtf8(*xml))) {
        cells[{match.captured(1).toInt(), match.captured(2).toInt()}] = {
            match.captured(3) == QLatin1String("40"), match.captured(4)};
    }
    return cells;
}

class SystemLocaleExport : public ::testing::Test {
protected:
    void SetUp() override {
        // The distance computed from a typed image width of 103 cm: 2.663793 m, shown 2.66 m.
        state.resultType = ResultDistance;
        state.imageWidth = 1.03;
        state.Solve();
        dialog = std::make_unique<CProjectionTableDlg>(state, picture);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    void TearDown() override { SetSaveFileChooser({}); }
    void Press(int id) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QString::number(id)), Qt::LeftButton);
    }
    QString Copied() {
        Press(IDC_TABLE_COPY);
        return QApplication::clipboard()->text();
    }
    QString Saved() {
        SetSaveFileChooser([this](QWidget*, const SaveFileRequest&) {
            return std::optional<QString>(QString::fromStdString(dir.Utf8("tabel.csv")));
        });
        Press(IDC_TABLE_SAVE);
        QFile file(QString::fromStdString(dir.Utf8("tabel.csv")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The line of the 45 mm lens.
    static QString LineOf45(const QString& text, const QString& start) {
        for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r?\n")))) {
            if (line.startsWith(start))
                return line;
        }
        return {};
    }
    // Gnumeric reads every number of the saved lens table as the number the window shows,
    // every remark as a text.
    void ExpectNumbersInGnumeric(const QString& locale) {
        Saved();
        const SheetCells cells =
            ReadWithGnumeric(dir, QString::fromStdString(dir.Utf8("tabel.csv")), locale);
        const TextTable& table = dialog->LensText();
        ASSERT_EQ(cells.size(), (table.rows.size() + 1) * table.header.size() -
                                    // empty remarks are no cells
                                    static_cast<std::size_t>(std::count_if(
                                        table.rows.begin(), table.rows.end(),
                                        [](const auto& row) { return row.back().empty(); })));
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            for (std::size_t c = 0; c + 1 < table.header.size(); ++c) {
                SCOPED_TRACE("row " + std::to_string(r) + ", column " + std::to_string(c));
                const auto found = cells.find({static_cast<int>(r + 1), static_cast<int>(c)});
                ASSERT_NE(found, cells.end());
                EXPECT_TRUE(found->second.number) << found->second.value.toStdString();
                EXPECT_NEAR(found->second.value.toDouble(), std::stod(table.rows[r][c]), 1e-9);
            }
            const auto remark = cells.find({static_cast<int>(r + 1), LensRemarks});
            if (remark != cells.end()) {
                EXPECT_FALSE(remark->second.number);
                EXPECT_EQ(remark->second.value.toStdString(), table.rows[r][LensRemarks]);
            }
        }
    }

    ProjectionState state;
    PictureBuffer picture;
    std::unique_ptr<CProjectionTableDlg> dialog;
    TempDir dir;
};

// The 45 mm row at 2.66 m: fills the screen at 2.979359 x 45 / 34.8 = 3.85 m, throws 2.66 x
// 34.8 / 45 = 2.0571 m by 1.3832 m (47 % of the 3.00 x 2.00 m screen), upright 1.3832 by
// 2.0571 m (the screen's 2.00 m high: 46 %, too high).

TEST_F(SystemLocaleExport, DutchSystemLocale) {
    ASSERT_EQ(QLocale::system().decimalPoint(), QStringLiteral(","));
    EXPECT_EQ(LineOf45(Copied(), QStringLiteral("45,0")),
              QStringLiteral("45,0\t3,85\t205\t138\t47\t138\t205\t46\tstaand te groot"));
    const QString csv = Saved();
    EXPECT_TRUE(
        csv.startsWith(QStringLiteral("Brandpuntsafstand (mm);Afstand schermvullend (m);")));
    EXPECT_EQ(LineOf45(csv, QStringLiteral("45,0")),
              QStringLiteral("45,0;3,85;205;138;47;138;205;46;staand te groot"));
    EXPECT_EQ(LineOf45(csv, QStringLiteral("90,0")),
              QStringLiteral("90,0;7,71;103;69;11;69;102;11;huidig"));
    // The window keeps the calculator's full stop.
    EXPECT_EQ(dialog->LensText().rows[2][LensFitDistance], "3.85");
    ExpectNumbersInGnumeric(QStringLiteral("nl_NL.UTF-8"));
}

TEST_F(SystemLocaleExport, CSystemLocale) {
    ASSERT_EQ(QLocale::system().decimalPoint(), QStringLiteral("."));
    EXPECT_EQ(LineOf45(Copied(), QStringLiteral("45.0")),
              QStringLiteral("45.0\t3.85\t205\t138\t47\t138\t205\t46\tstaand te groot"));
    const QString csv = Saved();
    EXPECT_TRUE(
        csv.startsWith(QStringLiteral("Brandpuntsafstand (mm),Afstand schermvullend (m),")));
    EXPECT_EQ(LineOf45(csv, QStringLiteral("45.0")),
              QStringLiteral("45.0,3.85,205,138,47,138,205,46,staand te groot"));
    ExpectNumbersInGnumeric(QStringLiteral("C"));
}

} // namespace
