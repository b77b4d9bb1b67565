/*
 * Exercises the projection table window as a user would: choosing a lens row, moving with the
 * keyboard, changing the distance range, and copying, saving and printing the tables. The fixture
 * builds a CProjectionTableDlg over a ProjectionState and a PictureBuffer. It points the save-file
 * chooser at a temporary directory and records every request and message box. Expected cells are
 * built with BuildLensRows and BuildDistanceTable and compared with what is parsed back from
 * clipboard text, CSV files or pdftotext output. A temporary file-size limit makes overwrites
 * fail, so the tests can check that the old files survive.
 */
#include "CProjectionTableDlg.h"
#include "LoadPicture.h"
#include "MessageBox.h"
#include "Numbers.h"
#include "ProgramOutput.h"
#include "ProjectionTableIds.h"
#include "SaveFileDialog.h"
#include "SetupSheet.h"
#include "TableExport.h"
#include "TableTextParse.h"

#include "BmpWriter.h"
#include "TempDir.h"
#include "TestApp.h"

#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

template <class T> T* Control(QWidget& dialog, int id) {
    return dialog.findChild<T*>(QString::number(id));
}

// The projection table over a calculator state, shown as the user sees it.
class ProjectionTableWindow : public ::testing::Test {
public:
    // Clears the chooser that SaveAs installed, whose lambda captures this fixture and its
    // directory, so no later test calls into a destroyed fixture.
    ~ProjectionTableWindow() override { SetSaveFileChooser({}); }

    void Open() {
        // Reassigning destroys any dialog from an earlier case, so each case opens a fresh window
        // on the current state.
        dialog = std::make_unique<CProjectionTableDlg>(state, picture);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    QTableWidget* Lenses() { return Control<QTableWidget>(*dialog, IDC_LENS_TABLE); }
    QTableWidget* Distances() { return Control<QTableWidget>(*dialog, IDC_DISTANCE_TABLE); }
    // Finds the lens row whose focal length cell shows exactly this text, such as "150.0"; it
    // returns -1 when there is none.
    int RowOf(const char* focalLength) {
        for (int r = 0; r < Lenses()->rowCount(); ++r) {
            if (Lenses()->item(r, LensFocalLength)->text() == QLatin1String(focalLength))
                return r;
        }
        return -1;
    }
    void Press(int id) { QTest::mouseClick(Control<QPushButton>(*dialog, id), Qt::LeftButton); }
    void SetRange(double from, double to, double step) {
        Control<QDoubleSpinBox>(*dialog, IDC_DISTANCE_FROM)->setValue(from);
        Control<QDoubleSpinBox>(*dialog, IDC_DISTANCE_TO)->setValue(to);
        Control<QDoubleSpinBox>(*dialog, IDC_DISTANCE_STEP)->setValue(step);
    }
    // Saves and writes the PDF to dir / name.
    void SaveAs(const std::string& name) {
        // Only installs the chooser. The next press of a save or PDF button writes the file,
        // receives this path and has its request recorded.
        SetSaveFileChooser([this, name](QWidget*, const SaveFileRequest& request) {
            requests.push_back(request);
            return std::optional<QString>(QString::fromStdString(dir.Utf8(name)));
        });
    }
    QByteArray Read(const std::string& name) {
        QFile file(QString::fromStdString(dir.Utf8(name)));
        // Returns an empty array for a file that cannot be opened, so a missing file compares
        // unequal to any real content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ProjectionState state;
    PictureBuffer picture;
    std::unique_ptr<CProjectionTableDlg> dialog;
    TempDir dir;
    std::vector<SaveFileRequest> requests;
    MessageBoxRecorder boxes;
};

TEST_F(ProjectionTableWindow, ALensRowIsHandedBackByEnterOrDoubleClickAndEscapeHandsBackNothing) {
    struct Case {
        const char* name;
        std::function<void(ProjectionTableWindow&)> act;
        std::optional<double> chosen;
        LensTaking taking = LensTaking::AtDistance;
    };
    // Clicks once to make the row current, then double-clicks the centre of its column-2 cell; the
    // modifiers go with the double-click only.
    const auto doubleClick = [](ProjectionTableWindow& t, const char* row,
                                Qt::KeyboardModifiers modifiers) {
        QTableWidget* lenses = t.Lenses();
        const QRect cell = lenses->visualItemRect(lenses->item(t.RowOf(row), 2));
        QTest::mouseClick(lenses->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(lenses->viewport(), Qt::LeftButton, modifiers, cell.center());
    };
    // Around the preselected 90 mm row the list runs 85, 90, 105, 120 mm, so Up gives 85, Down
    // gives 105 and two Downs give 120.
    const Case cases[] = {
        {"Enter takes the current lens, selected at the start",
         [](ProjectionTableWindow& t) { QTest::keyClick(t.Lenses(), Qt::Key_Return); }, 90.0},
        {"two rows down and Enter",
         [](ProjectionTableWindow& t) {
             QTest::keyClick(t.Lenses(), Qt::Key_Down);
             QTest::keyClick(t.Lenses(), Qt::Key_Down);
             QTest::keyClick(t.Lenses(), Qt::Key_Enter);
         },
         120.0},
        {"double-click on the 150 mm row",
         [doubleClick](ProjectionTableWindow& t) { doubleClick(t, "150.0", {}); }, 150.0},
        {"Shift+Enter asks for the filled screen",
         [](ProjectionTableWindow& t) {
             QTest::keyClick(t.Lenses(), Qt::Key_Up);
             QTest::keyClick(t.Lenses(), Qt::Key_Return, Qt::ShiftModifier);
         },
         85.0, LensTaking::FillScreen},
        {"Shift+double-click on the 150 mm row",
         [doubleClick](ProjectionTableWindow& t) { doubleClick(t, "150.0", Qt::ShiftModifier); },
         150.0, LensTaking::FillScreen},
        {"\"Schermvullend\" on the row below the current one",
         [](ProjectionTableWindow& t) {
             QTest::keyClick(t.Lenses(), Qt::Key_Down);
             t.Press(IDC_TABLE_FILL_SCREEN);
         },
         105.0, LensTaking::FillScreen},
        {"Escape", [](ProjectionTableWindow& t) { QTest::keyClick(t.Lenses(), Qt::Key_Escape); },
         std::nullopt},
        {"a row chosen, then Escape",
         [](ProjectionTableWindow& t) {
             QTest::keyClick(t.Lenses(), Qt::Key_Up);
             QTest::keyClick(t.Lenses(), Qt::Key_Escape);
         },
         std::nullopt},
        {"the close button", [](ProjectionTableWindow& t) { t.Press(IDC_TABLE_CLOSE); },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        // Every case hides the window: choosing a row accepts it, and any way out without a choice
        // rejects it.
        c.act(*this);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->ChosenFocalLength(), c.chosen);
        if (c.chosen) {
            ASSERT_TRUE(dialog->Chosen());
            EXPECT_EQ(dialog->Chosen()->taking, c.taking);
        }
        EXPECT_EQ(dialog->result(), c.chosen ? QDialog::Accepted : QDialog::Rejected);
    }
}

TEST_F(ProjectionTableWindow, TheKeyboardReachesTheDistanceTableAndTheButtons) {
    Open();
    auto* tabs = Control<QTabWidget>(*dialog, IDC_TABLE_TABS);
    // Tab leaves the lens table for the buttons below it, then the window's first button; the
    // arrows stay inside the table. Shift+Tab reaches the series above the table.
    QTest::keyClick(Lenses(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Control<QPushButton>(*dialog, IDC_TABLE_FILL_SCREEN));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Control<QPushButton>(*dialog, IDC_TABLE_OWN_LENSES));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Control<QPushButton>(*dialog, IDC_TABLE_COPY));
    Lenses()->setFocus();
    QTest::keyClick(Lenses(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Control<QWidget>(*dialog, IDC_LENS_SERIES));
    Lenses()->setFocus();
    // Ctrl+Tab switches the tab page while the focus is in the table, and the Alt mnemonic of the
    // lens tab's label switches back.
    QTest::keyClick(Lenses(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), DistanceTab);
    QTest::keyClick(dialog.get(), Qt::Key_B, Qt::AltModifier); // "Per o&bjectief"
    EXPECT_EQ(tabs->currentIndex(), LensTab);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ProjectionTableWindow, EnterInTheDistanceRangeTakesTheNumberAndKeepsTheWindowOpen) {
    Open();
    Control<QTabWidget>(*dialog, IDC_TABLE_TABS)->setCurrentIndex(DistanceTab);
    auto* from = Control<QDoubleSpinBox>(*dialog, IDC_DISTANCE_FROM);
    from->setFocus();
    from->selectAll();
    QTest::keyClicks(from, "4,5"); // a decimal comma reads as a full stop
    QTest::keyClick(from, Qt::Key_Return);
    // Return in the spin box does not accept the dialog, so no lens is chosen.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->ChosenFocalLength(), std::nullopt);
    ASSERT_GT(Distances()->rowCount(), 0);
    EXPECT_EQ(Distances()->item(0, 0)->text(), QStringLiteral("4.50"));
    // 4.50 .. 19.50 m in steps of 1 m
    EXPECT_EQ(Distances()->rowCount(), 16);
}

TEST_F(ProjectionTableWindow, TheWindowShowsTheTablesOfTheCalculation) {
    // distanceMax is in centimetres, so 1000 is the 10 m maximum the remarks below refer to.
    state.distanceMax = 1000;
    state.FitImageToScreen(
        FocalLengthButton); // the focal length is computed: 81.76 mm, not in the list
    Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("AV Holvaro - Projectietabel"));
    EXPECT_TRUE(dialog->isSizeGripEnabled());
    // The window's lens table must match the text table built from the same state, cell for cell.
    const TextTable lenses = LensTableText(BuildLensRows(state));
    ASSERT_EQ(Lenses()->rowCount(), static_cast<int>(lenses.rows.size()));
    ASSERT_EQ(Lenses()->columnCount(), static_cast<int>(lenses.header.size()));
    for (int r = 0; r < Lenses()->rowCount(); ++r) {
        for (int c = 0; c < Lenses()->columnCount(); ++c) {
            EXPECT_EQ(Lenses()->item(r, c)->text().toStdString(), lenses.rows[r][c]);
        }
    }
    const int last = Lenses()->rowCount() - 1;
    EXPECT_EQ(Lenses()->item(last, LensFocalLength)->text(), QStringLiteral("81.8"));
    EXPECT_EQ(Lenses()->item(last, LensRemarks)->text(),
              QStringLiteral("huidig; niet in de lijst; staand te groot"));
    EXPECT_TRUE(Lenses()->item(last, LensFocalLength)->font().bold());
    // The computed lens is the selected row at the start.
    EXPECT_EQ(Lenses()->currentRow(), last);
    // 300 mm fills the screen at 25.68 m, beyond the 10 m maximum: shown, and marked.
    const int longest = RowOf("300.0");
    EXPECT_EQ(Lenses()->item(longest, LensFitDistance)->text(), QStringLiteral("25.68"));
    EXPECT_EQ(Lenses()->item(longest, LensRemarks)->text(),
              QStringLiteral("afstand buiten bereik"));
    EXPECT_FALSE(Lenses()->item(longest, LensFitDistance)->toolTip().isEmpty());

    // The distance table: 2 to 20 m, one column per listed lens and one of remarks.
    EXPECT_EQ(Distances()->rowCount(), 19);
    EXPECT_EQ(Distances()->columnCount(), 16 + 2);
    EXPECT_EQ(Distances()->horizontalHeaderItem(1)->text(), QStringLiteral("25.0\nmm"));
    // Row 5 is 2 + 5 = 7 m, and column 8 is the eighth lens, 90 mm. Its width is 7 × 34.8 / 90 =
    // 2.707 m, shown as 270, so widths are cut to whole centimetres.
    EXPECT_EQ(Distances()->item(5, 0)->text(), QStringLiteral("7.00"));
    EXPECT_EQ(Distances()->item(5, 8)->text(), QStringLiteral("270")); // 90 mm at 7 m
    // Row 9 is 11 m, past the 10 m maximum, and column 17 holds the remarks.
    EXPECT_EQ(Distances()->item(9, 17)->text(), QStringLiteral("afstand buiten bereik")); // 11 m
}

// Exported numbers read back as the rows' numbers.
void ExpectLensNumbers(const std::vector<std::vector<std::string>>& lines,
                       const std::vector<LensRow>& rows) {
    // One header line plus one line per row; the header must equal the text table's header
    // exactly.
    ASSERT_EQ(lines.size(), rows.size() + 1);
    EXPECT_EQ(lines[0], LensTableText(rows).header);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string>& cells = lines[i + 1];
        const LensRow& row = rows[i];
        SCOPED_TRACE(cells[0]);
        ASSERT_EQ(cells.size(), static_cast<std::size_t>(LensColumnCount));
        // The tolerances are half the last shown digit (one decimal for focal lengths, two for
        // distances) plus slack for floating point; the centimetre columns must match exactly.
        EXPECT_NEAR(std::stod(cells[LensFocalLength]), row.focalLength, 0.05 + 1e-9);
        EXPECT_NEAR(std::stod(cells[LensFitDistance]), row.fitDistance, 0.005 + 1e-9);
        EXPECT_EQ(std::stoi(cells[LensWidth]), row.landscape.widthCm);
        EXPECT_EQ(std::stoi(cells[LensHeight]), row.landscape.heightCm);
        EXPECT_EQ(std::stoi(cells[LensCoverage]), row.landscape.coveragePercent);
        EXPECT_EQ(std::stoi(cells[LensUprightWidth]), row.upright.widthCm);
        EXPECT_EQ(std::stoi(cells[LensUprightHeight]), row.upright.heightCm);
        EXPECT_EQ(std::stoi(cells[LensUprightCoverage]), row.upright.coveragePercent);
        const std::string& remarks = cells[LensRemarks];
        // The remarks are checked only for the out-of-range and current markers, and each must be
        // present exactly when its flag says so.
        EXPECT_EQ(remarks.find("buiten bereik") != std::string::npos, !row.fitDistanceInRange);
        EXPECT_EQ(remarks.find("huidig") != std::string::npos, row.current);
    }
}

void ExpectDistanceNumbers(const std::vector<std::vector<std::string>>& lines,
                           const DistanceTable& table) {
    ASSERT_EQ(lines.size(), table.rows.size() + 1);
    ASSERT_EQ(lines[0].size(), table.focalLengths.size() + 2);
    for (std::size_t l = 0; l < table.focalLengths.size(); ++l) {
        // std::stod reads only the leading number, so a unit after the value in a header cell does
        // no harm; the focal lengths must then match exactly.
        EXPECT_NEAR(std::stod(lines[0][l + 1]), table.focalLengths[l], 1e-9);
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const std::vector<std::string>& cells = lines[r + 1];
        ASSERT_EQ(cells.size(), table.focalLengths.size() + 2);
        EXPECT_NEAR(std::stod(cells[0]), table.rows[r].distance, 1e-9);
        for (std::size_t l = 0; l < table.focalLengths.size(); ++l) {
            EXPECT_EQ(std::stoi(cells[l + 1]), table.rows[r].widthsCm[l]);
        }
        // The remarks cell is empty exactly for rows inside the distance range.
        EXPECT_EQ(cells.back().empty(), table.rows[r].inRange);
    }
}

TEST_F(ProjectionTableWindow, CopyAndSaveGiveTheVisibleTableAsNumbersThatReadBack) {
    struct Case {
        const char* name;
        std::function<void(ProjectionState&)> setUp;
    };
    const Case cases[] = {
        {"defaults", [](ProjectionState&) {}},
        {"computed focal length, lowered distance maximum, upright slide",
         [](ProjectionState& s) {
             s.slideWidth = 24.0;
             s.slideHeight = 36.0;
             s.distanceMax = 1000;
             s.FitImageToScreen(FocalLengthButton);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // State is reset before each case applies its changes, so the second case does not build
        // on the first.
        state = ProjectionState{};
        c.setUp(state);
        Open();
        const std::vector<LensRow> rows = BuildLensRows(state);

        Press(IDC_TABLE_COPY);
        // The clipboard holds tab-separated text, while the saved file below is comma-separated.
        ExpectLensNumbers(ParseTabSeparated(QApplication::clipboard()->text().toStdString()), rows);
        SaveAs("lenzen.csv");
        Press(IDC_TABLE_SAVE);
        ASSERT_EQ(requests.size(), 1u);
        // The save chooser is asked for CSV files only.
        EXPECT_EQ(requests[0].filter, QStringLiteral("CSV-bestanden (*.csv)"));
        ExpectLensNumbers(ParseCommaSeparated(Read("lenzen.csv").toStdString()), rows);

        Control<QTabWidget>(*dialog, IDC_TABLE_TABS)->setCurrentIndex(DistanceTab);
        SetRange(0.1, 12.5, 0.75);
        // The range is in centimetres: 0.1, 12.5 and 0.75 m become 10, 1250 and 75.
        const DistanceTable distances = BuildDistanceTable(state, {10, 1250, 75});
        Press(IDC_TABLE_COPY);
        ExpectDistanceNumbers(ParseTabSeparated(QApplication::clipboard()->text().toStdString()),
                              distances);
        SaveAs("afstanden.csv");
        Press(IDC_TABLE_SAVE);
        ExpectDistanceNumbers(ParseCommaSeparated(Read("afstanden.csv").toStdString()), distances);
        // Cleared so that the next case's check for exactly one request holds.
        requests.clear();
        EXPECT_TRUE(boxes.shown.empty());
        // Closes the window before the next case opens another.
        dialog->reject();
    }
}

TEST_F(ProjectionTableWindow, ASaveThatCannotBeWrittenSaysSoAndACancelledOneWritesNothing) {
    Open();
    // The folder "geen map" does not exist in the temporary directory, so both writes fail.
    SaveAs("geen map/tabel.csv");
    Press(IDC_TABLE_SAVE);
    Press(IDC_TABLE_PDF);
    // One box each for the CSV save and for the PDF.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Het bestand ")));
    EXPECT_TRUE(boxes.shown[0].text.endsWith(QStringLiteral("kon niet worden geschreven.")));

    // A chooser that returns no path is a cancelled save: no box, no file, and the window stays
    // open.
    SetSaveFileChooser([](QWidget*, const SaveFileRequest&) { return std::optional<QString>(); });
    Press(IDC_TABLE_SAVE);
    Press(IDC_TABLE_PDF);
    EXPECT_EQ(boxes.shown.size(), 2u);
    // The failed writes above left nothing behind either.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    EXPECT_TRUE(dialog->isVisible());
}

// Writes that grow a file beyond a size fail (EFBIG), for root as for anyone, while the
// limit lasts.
class FileSizeLimit {
public:
    // Keeps the old limits so they can be restored, and lowers only the soft limit rlim_cur.
    // SIGXFSZ is ignored because its default action ends the process when a write passes the
    // limit; with it ignored, the write fails with EFBIG instead.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit before the signal handler, so no write in between can raise an unignored
    // SIGXFSZ.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }
    // Not copyable, because a copy's destructor would restore the limits a second time.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*previous_)(int) = SIG_DFL;
};

// A file that cannot be written whole (the disk full, here: a file size limit) leaves the
// file that was there as it was, whether the PDF button, a printer writing a file or the CSV
// save wrote it.
TEST_F(ProjectionTableWindow, AFailedOverwriteLeavesTheOldFileWhole) {
    // The same old content is written under all three names before the window opens.
    const QByteArray old("%PDF-1.4 the set-up sheet of yesterday\n");
    const char* const names[] = {"blad.pdf", "druk.pdf", "tabel.csv"};
    for (const char* name : names) {
        QFile file(QString::fromStdString(dir.Utf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    Open();
    const TextTable& lenses = dialog->LensText();
    const TextTable& distances = dialog->DistanceText();
    // Prints the set-up sheet straight to a PDF file through QPrinter, apart from the window's
    // buttons, and returns whether printing succeeded.
    const auto print = [&] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(dir.Utf8("druk.pdf")));
        return PrintSetupSheet(printer, {state, picture, lenses, distances, RoomPlanInputs{}});
    };
    // A thousand distances make a CSV file of far more than 4096 bytes.
    Control<QTabWidget>(*dialog, IDC_TABLE_TABS)->setCurrentIndex(DistanceTab);
    // 0.05 to 500 m in 0.05 m steps asks for 10000 distances, and the window keeps the first 1000.
    SetRange(0.05, 500, 0.05);
    const auto write = [this] {
        // Each SaveAs sets the path for the button press that follows it.
        SaveAs("blad.pdf");
        Press(IDC_TABLE_PDF);
        SaveAs("tabel.csv");
        Press(IDC_TABLE_SAVE);
    };
    {
        // The limit holds only inside this block, and all three writes happen under it.
        const FileSizeLimit limit(4096);
        write();
        EXPECT_FALSE(print());
    }
    // The PDF button and the CSV save each report their failure in a box; the direct print reports
    // only through its return value.
    ASSERT_EQ(boxes.shown.size(), 2u);
    for (const auto& box : boxes.shown)
        EXPECT_TRUE(box.text.endsWith(QStringLiteral("kon niet worden geschreven.")));
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Read(name), old);
    }
    // Nothing half-written is left beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              3);

    // Without the limit they become whole files: sheets of one page, the table to its note.
    write();
    // Repeats the three writes without the limit; no new box appears.
    EXPECT_TRUE(print());
    EXPECT_EQ(boxes.shown.size(), 2u);
    for (const char* name : {"blad.pdf", "druk.pdf"}) {
        SCOPED_TRACE(name);
        // Each file is over 4096 bytes, so these writes could not have succeeded under the limit.
        EXPECT_GT(Read(name).size(), 4096);
        EXPECT_TRUE(Read(name).trimmed().endsWith("%%EOF"));
    }
    // The CSV ends with the cut note and a CRLF line end.
    EXPECT_TRUE(Read("tabel.csv").endsWith("Alleen de eerste 1000 afstanden worden getoond.\r\n"));
}

// A distance table cut at its thousandth row says so wherever it goes.
TEST_F(ProjectionTableWindow, ACutTableSaysSoInTheWindowTheClipboardAndTheCsv) {
    const QString note = QStringLiteral("Alleen de eerste 1000 afstanden worden getoond.");
    Open();
    Control<QTabWidget>(*dialog, IDC_TABLE_TABS)->setCurrentIndex(DistanceTab);
    // The same range again: 10000 distances cut to 1000, so the note appears below the table.
    SetRange(0.05, 500, 0.05);
    auto* shown = Control<QLabel>(*dialog, IDC_DISTANCE_NOTE);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->text(), note);
    Press(IDC_TABLE_COPY);
    const QStringList copied = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(copied.size(), 1 + 1000 + 1 + 1); // header, rows, note, and after the last break
    // 0.05 m × 1000 = 50.00 m is the last row kept.
    EXPECT_TRUE(copied[1000].startsWith(QStringLiteral("50.00\t"))); // the thousandth row
    EXPECT_EQ(copied[1001], note);
    SaveAs("afstanden.csv");
    Press(IDC_TABLE_SAVE);
    const QStringList saved =
        QString::fromUtf8(Read("afstanden.csv")).split(QStringLiteral("\r\n"));
    ASSERT_EQ(saved.size(), 1 + 1000 + 1 + 1);
    EXPECT_TRUE(saved[1000].startsWith(QStringLiteral("50.00,")));
    EXPECT_EQ(saved[1001], note);

    // A table that is not cut has no note.
    SetRange(2, 20, 1);
    EXPECT_FALSE(shown->isVisible());
    Press(IDC_TABLE_COPY);
    EXPECT_FALSE(QApplication::clipboard()->text().contains(note));
}

// A printer that cannot start (here: printing to a file in a folder that does not exist)
// is a failure the window can report; a printer that can start prints the sheet.
TEST(SetupSheetPrint, APrinterThatCannotStartIsAFailure) {
    TempDir dir;
    const ProjectionState state;
    const PictureBuffer picture;
    const TextTable lenses = LensTableText(BuildLensRows(state));
    const TextTable distances = DistanceTableText(BuildDistanceTable(state, {}));
    for (const bool folderExists : {false, true}) {
        SCOPED_TRACE(folderExists);
        const QString path = QString::fromStdString(
            (dir.Path() / (folderExists ? "blad.pdf" : "geen map/blad.pdf")).string());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        EXPECT_EQ(PrintSetupSheet(printer, {state, picture, lenses, distances, RoomPlanInputs{}}),
                  folderExists);
        // A printer that cannot start leaves no file behind.
        EXPECT_EQ(QFile::exists(path), folderExists);
    }
}

TEST_F(ProjectionTableWindow, ThePdfIsTheSetUpSheetHoldingTheFigures) {
    // A picture in the preview: 4 x 3 pixels of one blue.
    BmpFile bmp;
    // A 4 × 3 picture of twelve equal pixels, written as a BMP and loaded so that the preview has
    // an image.
    bmp.width = 4;
    bmp.height = 3;
    bmp.pixels.assign(12, 0x3366CC);
    WriteFileBytes(dir.Path() / "dia.bmp", MakeBmp(bmp));
    std::string lastImagePath;
    ASSERT_TRUE(LoadPicture(picture, lastImagePath, dir.Utf8("dia.bmp")));

    struct Case {
        const char* name;
        double from, to, step;
        std::vector<const char*> texts;
        std::vector<const char*> absent;
    };
    // In the defaults case, 90 mm at 7 m gives 270 × 182 cm (7 × 23.4 / 90 = 1.82 m), 150 mm fills
    // the screen at 12.84 m, and the default range ends at 20.00.
    const Case cases[] = {
        {"defaults",
         2,
         20,
         1,
         {"AV Holvaro - Vistamat: opstelling", "300 \u00d7 200 cm", "34.8 \u00d7 23.4 mm",
          "90.0 mm", "7.00 m", "270 \u00d7 182 cm", "Brandpuntsafstand (mm)", "150.0", "12.84",
          "Beeldbreedte in cm per afstand", "20.00", "huidig"},
         {"En nog"}},
        {"of a thousand distances the first fifty, and how many more",
         0.05,
         500,
         0.05,
         {"90.0 mm", "0.05 6 4 3", "2.50", "afstand buiten bereik", "En nog 950 afstanden",
          "Alleen de eerste 1000 afstanden worden getoond."},
         {"2.55"}},
    };
    // In the cut case the first row reads 0.05 6 4 3: at 0.05 m the 25, 35 and 45 mm lenses give
    // 6, 4 and 3 cm. The sheet lists 50 rows up to 2.50 m, so 2.55 is absent and 1000 - 50 = 950
    // are counted as more.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        SetRange(c.from, c.to, c.step);
        const std::string name = std::string(c.name) + ".pdf";
        SaveAs(name);
        Press(IDC_TABLE_PDF);
        EXPECT_TRUE(boxes.shown.empty());
        const QString path = QString::fromStdString(dir.Utf8(name));
        ASSERT_TRUE(QFile::exists(path));
        // Two pages, matched as a whole line of the pdfinfo output.
        EXPECT_TRUE(ProgramOutput(QStringLiteral("pdfinfo"), {path})
                        .contains(QRegularExpression(QStringLiteral("^Pages: +2$"),
                                                     QRegularExpression::MultilineOption)));
        // The "-" argument sends the text to standard output, which ProgramOutput returns.
        const QString text = ProgramOutput(QStringLiteral("pdftotext"),
                                           {QStringLiteral("-raw"), path, QStringLiteral("-")});
        for (const char* expected : c.texts) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected)))
                << expected << " not in:\n"
                << text.left(2000).toStdString();
        }
        for (const char* unexpected : c.absent) {
            EXPECT_FALSE(text.contains(QString::fromUtf8(unexpected))) << unexpected;
        }
        // The preview with the picture is drawn into the sheet.
        EXPECT_TRUE(ProgramOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                        .contains(QStringLiteral("image")));
        // Setting KEEP_PDF copies each sheet to that prefix plus the case's file name for
        // inspection.
        if (qEnvironmentVariableIsSet("KEEP_PDF"))
            QFile::copy(path, qEnvironmentVariable("KEEP_PDF") + QString::fromStdString(name));
        // Rejected, so the next case's Open replaces a closed window.
        dialog->reject();
    }
}

} // namespace
