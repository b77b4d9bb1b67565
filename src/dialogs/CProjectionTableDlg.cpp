/*
 * Shows the projection calculator's lens and distance tables in a two-tab dialog, lets the user
 * take a focal length from the lens table, and copies, saves, prints or writes the tables as a
 * PDF. Both tables are rebuilt from state_ and own_, and own_.Shown() picks the standard series or
 * the user's own lenses for both. FillLensTable must run before RebuildDistances, because only the
 * own-lens fill sets ownColumns_, which the distance table then reads. The constructor,
 * ChooseSeries and EditOwnLenses all keep that order. ShowProjectionTable runs the dialog modally
 * and returns the row the user took, if any.
 */
#include "CProjectionTableDlg.h"

#include "CLensListDlg.h"
#include "DisplayedValues.h"
#include "MessageBox.h"
#include "Numbers.h"
#include "OwnLensTableText.h"
#include "ProjectionTableIds.h"
#include "SaveFileDialog.h"
#include "SetupSheet.h"
#include "StoredRoomPlan.h"
#include "TableExport.h"
#include "WholeFile.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Distances in metres with two decimals and a full stop; a decimal comma is read as one.
class DistanceSpinBox : public QDoubleSpinBox {
public:
    // keyboardTracking off makes valueChanged fire only on the arrows, Enter or leaving the box,
    // not on each keystroke, so the distance table is not rebuilt mid-number.
    DistanceSpinBox(int id, double minimum, double maximum, double value) {
        setObjectName(QString::number(id));
        setLocale(QLocale::c());
        setDecimals(2);
        setRange(minimum, maximum);
        setSingleStep(1.0);
        setSuffix(QStringLiteral(" m"));
        setValue(value);
        setKeyboardTracking(false);
        setAccelerated(true);
    }

protected:
    // The comma is replaced in the text itself, so the box also shows the full stop the C locale
    // reads.
    QValidator::State validate(QString& text, int& pos) const override {
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        return QDoubleSpinBox::validate(text, pos);
    }
    // The text is const here, so a copy gets the same comma replacement before the base class
    // reads it.
    double valueFromText(const QString& text) const override {
        QString read = text;
        return QDoubleSpinBox::valueFromText(read.replace(QLatin1Char(','), QLatin1Char('.')));
    }
};

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// With autoDefault off, Enter on a focused button does not press it; the key reaches this dialog's
// keyPressEvent instead.
QPushButton* Button(int id, const char* text) {
    auto* button = new QPushButton(QString::fromUtf8(text));
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    return button;
}

// The colour marks the cell and the tooltip says why.
void Emphasise(QTableWidgetItem* item, const QColor& colour, const QString& why) {
    item->setForeground(colour);
    item->setToolTip(why);
}

const QColor kOutOfRange(190, 0, 0);
const QColor kOverflow(160, 0, 160); // the preview marks an image too large in magenta

// Centimetres in a spin box's metres.
std::int32_t Centimetres(const QDoubleSpinBox* box) {
    // The two-decimal metre value is scaled and rounded through AddHalfAndTruncate, because the
    // product can fall just below the whole number. For example, 3.25 m gives 325 cm.
    return AddHalfAndTruncate(box->value() * 100);
}

// Rows as high as a line of text, no row numbers; Tab leaves the table (and Ctrl+Tab reaches
// the other tab), the arrow keys move within it.
void Compact(QTableWidget& view) {
    // Without this, Tab would move from cell to cell and never leave the table.
    view.setTabKeyNavigation(false);
    view.verticalHeader()->hide();
    // The extra 6 pixels leave room above and below one line of text.
    view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + 6);
    view.setWordWrap(false);
}

// Each column as wide as its longest text, measured once in the bold font the current row may
// use (numbers take the same width per digit; measuring every cell costs far more).
void FitColumns(QTableWidget& view, const TextTable& table) {
    // The longest cell per column is chosen by byte count, and every row must have a cell for each
    // header column. When there are no rows, only the header sets the width.
    QFont bold = view.font();
    bold.setBold(true);
    const QFontMetrics cells(bold);
    QFont headerFont = view.horizontalHeader()->font();
    headerFont.setBold(true); // as styles commonly draw header texts
    const QFontMetrics header(headerFont);
    const int padding = 10; // the cell's margins
    for (std::size_t c = 0; c < table.header.size(); ++c) {
        std::size_t longest = 0;
        // Scanning starts at row 1 because row 0 is the first candidate.
        for (std::size_t r = 1; r < table.rows.size(); ++r) {
            if (table.rows[r][c].size() > table.rows[longest][c].size())
                longest = r;
        }
        int width = 0;
        // The header is measured word by word because FillTableWidget puts each word on its own
        // line. For example, "Beeld breedte" takes the width of "breedte".
        for (const QString& line : FromUtf8(table.header[c]).split(QLatin1Char(' ')))
            width = std::max(width, header.horizontalAdvance(line));
        if (!table.rows.empty())
            width = std::max(width, cells.horizontalAdvance(FromUtf8(table.rows[longest][c])));
        view.setColumnWidth(static_cast<int>(c), width + padding);
    }
}

// The text table in a view: header, cells (numbers to the right), read-only.
void FillTableWidget(QTableWidget& view, const TextTable& table) {
    // Updates are paused so the view is not repainted once per new item. clear() also drops the
    // old items and header labels.
    view.setUpdatesEnabled(false);
    view.clear();
    view.setColumnCount(static_cast<int>(table.header.size()));
    view.setRowCount(static_cast<int>(table.rows.size()));
    // A header takes a line per word, so the columns stay as narrow as their numbers.
    QStringList header;
    for (const std::string& text : table.header)
        header << FromUtf8(text).replace(QLatin1Char(' '), QLatin1Char('\n'));
    view.setHorizontalHeaderLabels(header);
    // The last column holds remarks and reads from the left. With no header this is -1, so no
    // column matches.
    const int remarks = static_cast<int>(table.header.size()) - 1;
    for (int r = 0; r < view.rowCount(); ++r) {
        const auto& cells = table.rows[static_cast<std::size_t>(r)];
        // A row with fewer cells than columns leaves the rest empty.
        for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
            auto* item = new QTableWidgetItem(FromUtf8(cells[static_cast<std::size_t>(c)]));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(c == remarks ? (Qt::AlignLeft | Qt::AlignVCenter)
                                                : (Qt::AlignRight | Qt::AlignVCenter));
            view.setItem(r, c, item);
        }
    }
    view.setUpdatesEnabled(true);
}

// Exports are for the user's spreadsheet: numbers with the system locale's decimal separator
// (the window keeps the calculator's full stop).
ExportFormat UsersFormat() {
    return ExportFormatFor(QLocale::system().decimalPoint().toStdString());
}

// Shift asks for the screen-filling distance as well.
LensTaking TakingFor(Qt::KeyboardModifiers modifiers) {
    // & binds tighter than ?:, so only the Shift bit decides.
    return modifiers & Qt::ShiftModifier ? LensTaking::FillScreen : LensTaking::AtDistance;
}

// The current lens in bold; a fill distance out of range in red, an image larger than the
// screen in magenta. offset: the columns before the standard ones.
void MarkRow(QTableWidget& view, int r, const LensRow& row, int offset) {
    // Every column of row r must already hold an item, which FillTableWidget guarantees for rows
    // with full cells.
    if (row.current) {
        for (int c = 0; c < view.columnCount(); ++c) {
            QFont bold = view.item(r, c)->font();
            bold.setBold(true);
            view.item(r, c)->setFont(bold);
        }
    }
    // The standard column indices are shifted by offset, which is 0 for the standard table and
    // kOwnColumnOffset for own lenses.
    if (!row.fitDistanceInRange)
        Emphasise(view.item(r, offset + LensFitDistance), kOutOfRange,
                  QStringLiteral("Buiten het bereik van de projectie-afstand"));
    if (row.landscape.overflow)
        Emphasise(view.item(r, offset + LensCoverage), kOverflow,
                  QStringLiteral("Het beeld is groter dan het scherm"));
    if (row.upright.overflow)
        Emphasise(view.item(r, offset + LensUprightCoverage), kOverflow,
                  QStringLiteral("Het staande beeld is groter dan het scherm"));
}

void NotWritten(QWidget* owner, const QString& path) {
    // The path is shown with the platform's separators.
    AfxMessageBox(owner, QStringLiteral("Het bestand %1 kon niet worden geschreven.")
                             .arg(QDir::toNativeSeparators(path)));
}

} // namespace

CProjectionTableDlg::CProjectionTableDlg(const ProjectionState& state, const PictureBuffer& picture,
                                         QWidget* owner, const DistanceRange& distances,
                                         const OwnLensList& own)
    : QDialog(owner), state_(state), picture_(picture), own_(own) {
    setWindowTitle(QStringLiteral("AV Holvaro - Projectietabel"));
    setSizeGripEnabled(true);

    // The lens page is made first, so ownColumns_ is set before the distance page builds its
    // table.
    tabs_ = new QTabWidget;
    tabs_->setObjectName(QString::number(IDC_TABLE_TABS));
    tabs_->addTab(MakeLensPage(), QStringLiteral("Per o&bjectief"));
    tabs_->addTab(MakeDistancePage(distances), QStringLiteral("Afstan&dstabel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(MakeButtons());
    // Wide enough for every column of the lens table, as far as the screen allows.
    int width = 0;
    for (int c = 0; c < lensTable_->columnCount(); ++c)
        width += lensTable_->columnWidth(c);
    // The table's and the tab page's frames and margins besides the layout's own.
    width += lensTable_->verticalScrollBar()->sizeHint().width() + 48 +
             2 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin) +
             2 * style()->pixelMetric(QStyle::PM_LayoutRightMargin);
    const QRect screen = owner ? owner->screen()->availableGeometry()
                               : QGuiApplication::primaryScreen()->availableGeometry();
    // The size is capped at 90% of the screen's free area; a 1920-pixel-wide screen allows at most
    // 1728 pixels. The height starts at 600 under the same cap.
    resize(std::min(width, screen.width() * 9 / 10), std::min(600, screen.height() * 9 / 10));
    // With the focus on the lens table, Enter and the arrow keys act on it at once.
    lensTable_->setFocus();
}

QWidget* CProjectionTableDlg::MakeLensPage() {
    // The table is single-row, read-only and selectable by whole rows, so the current row is what
    // Enter or the fill button takes.
    lensTable_ = new QTableWidget;
    lensTable_->setObjectName(QString::number(IDC_LENS_TABLE));
    lensTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lensTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    lensTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Compact(*lensTable_);
    // A double-click is seen here first, with the keys held (Shift asks for the fill).
    lensTable_->viewport()->installEventFilter(this);

    // The caption's values are read once, since state_ does not change while the dialog is open.
    const EditedValues shown = DisplayedValuesOf(state_);
    auto* caption = new QLabel(
        QStringLiteral("Bij de huidige projectie-afstand van %1 m op een scherm van %2 \u00d7 %3 "
                       "cm. Dubbelklik of Enter neemt de brandpuntsafstand over; Shift+dubbelklik, "
                       "Shift+Enter of Schermvullend ook de afstand waarbij het beeld het scherm "
                       "vult.")
            .arg(FromUtf8(shown.distanceText))
            .arg(shown.screenWidthCm)
            .arg(shown.screenHeightCm));
    caption->setWordWrap(true);

    QPushButton* fill = Button(IDC_TABLE_FILL_SCREEN, "Sc&hermvullend");
    fill->setToolTip(QStringLiteral("Neemt de brandpuntsafstand van de gekozen regel over met "
                                    "de afstand waarbij het beeld het scherm vult"));
    // If no row is current, the row is -1, RowFocalLength refuses it, and nothing happens.
    connect(fill, &QPushButton::clicked, this,
            [this] { ChooseRow(lensTable_->currentRow(), LensTaking::FillScreen); });
    QPushButton* own = Button(IDC_TABLE_OWN_LENSES, "&Mijn objectieven...");
    connect(own, &QPushButton::clicked, this, [this] { EditOwnLenses(); });
    // status_ must exist before FillLensTable runs, because that method clears and sets it.
    status_ = new QLabel;
    status_->setObjectName(QString::number(IDC_TABLE_STATUS));
    auto* take = new QHBoxLayout;
    take->addWidget(fill);
    take->addWidget(status_, 1);
    take->addWidget(own);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(caption);
    layout->addLayout(MakeSeriesChooser());
    layout->addWidget(lensTable_);
    layout->addLayout(take);
    FillLensTable();
    return page;
}

void CProjectionTableDlg::FillLensTable() {
    // Any message left from a previous series or a refused beamer row is cleared.
    status_->clear();
    if (own_.Shown() == LensSeries::Own) {
        FillOwnLensTable();
        return;
    }
    lensRows_ = BuildLensRows(state_);
    lensText_ = LensTableText(lensRows_);
    FillTableWidget(*lensTable_, lensText_);

    // The last row flagged current wins; with no flagged row, the first row becomes current.
    int currentRow = 0;
    for (int r = 0; r < static_cast<int>(lensRows_.size()); ++r) {
        const LensRow& row = lensRows_[static_cast<std::size_t>(r)];
        if (row.current)
            currentRow = r;
        MarkRow(*lensTable_, r, row, 0);
    }
    FitColumns(*lensTable_, lensText_);
    lensTable_->setCurrentCell(currentRow, 0);
}

QWidget* CProjectionTableDlg::MakeDistancePage(const DistanceRange& first) {
    // The range arrives in centimetres and is shown in metres: 0.05 to 500 m for the ends and 0.01
    // to 100 m for the step.
    from_ = new DistanceSpinBox(IDC_DISTANCE_FROM, 0.05, 500.0, first.fromCm * 0.01);
    to_ = new DistanceSpinBox(IDC_DISTANCE_TO, 0.05, 500.0, first.toCm * 0.01);
    step_ = new DistanceSpinBox(IDC_DISTANCE_STEP, 0.01, 100.0, first.stepCm * 0.01);
    // The step box moves in 5 cm steps, the ends in whole metres.
    step_->setSingleStep(0.05);
    distanceTable_ = new QTableWidget;
    distanceTable_->setObjectName(QString::number(IDC_DISTANCE_TABLE));
    distanceTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Compact(*distanceTable_);
    distanceNote_ = new QLabel;
    distanceNote_->setObjectName(QString::number(IDC_DISTANCE_NOTE));

    auto* range = new QHBoxLayout;
    // Labels and boxes are kept in pairs so each label's & mnemonic focuses its box.
    const struct {
        const char* label;
        QDoubleSpinBox* box;
    } fields[] = {{"&Van", from_}, {"&Tot", to_}, {"&Stap", step_}};
    for (const auto& field : fields) {
        auto* label = new QLabel(QString::fromUtf8(field.label));
        label->setBuddy(field.box);
        range->addWidget(label);
        range->addWidget(field.box);
        connect(field.box, &QDoubleSpinBox::valueChanged, this, [this] { RebuildDistances(); });
    }
    range->addStretch();

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Beeldbreedte in cm per objectief en afstand.")));
    layout->addLayout(range);
    layout->addWidget(distanceTable_);
    layout->addWidget(distanceNote_);
    RebuildDistances();
    return page;
}

QLayout* CProjectionTableDlg::MakeButtons() {
    QPushButton* copy = Button(IDC_TABLE_COPY, "&Kopi\u00ebren");
    QPushButton* save = Button(IDC_TABLE_SAVE, "&Opslaan...");
    QPushButton* print = Button(IDC_TABLE_PRINT, "&Afdrukken...");
    QPushButton* pdf = Button(IDC_TABLE_PDF, "&PDF...");
    QPushButton* close = Button(IDC_TABLE_CLOSE, "Sl&uiten");
    connect(copy, &QPushButton::clicked, this, [this] { Copy(); });
    connect(save, &QPushButton::clicked, this, [this] { Save(); });
    connect(print, &QPushButton::clicked, this, [this] { Print(); });
    connect(pdf, &QPushButton::clicked, this, [this] { WritePdf(); });
    // Close rejects, while taking a row accepts, so exec's result tells the two apart.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {copy, save, print, pdf})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(close);
    return buttons;
}

void CProjectionTableDlg::RebuildDistances() {
    // The metre boxes become centimetres. For example, 2.00, 10.00 and 0.50 m give {200, 1000,
    // 50}.
    const DistanceRange range{Centimetres(from_), Centimetres(to_), Centimetres(step_)};
    const bool own = own_.Shown() == LensSeries::Own;
    // The own-lens table uses the ownColumns_ set by the last FillOwnLensTable.
    const DistanceTable table =
        own ? BuildOwnDistanceTable(state_, ownColumns_, range) : BuildDistanceTable(state_, range);
    distanceText_ = own ? OwnDistanceTableText(ownColumns_, table) : DistanceTableText(table);
    FillTableWidget(*distanceTable_, distanceText_);
    for (int r = 0; r < static_cast<int>(table.rows.size()); ++r) {
        if (!table.rows[static_cast<std::size_t>(r)].inRange)
            Emphasise(distanceTable_->item(r, 0), kOutOfRange,
                      QStringLiteral("Buiten het bereik van de projectie-afstand"));
    }
    FitColumns(*distanceTable_, distanceText_);
    distanceNote_->setText(FromUtf8(distanceText_.note));
    // The note is hidden when it has no text, so an empty line does not take up space.
    distanceNote_->setVisible(!distanceText_.note.empty());
}

const TextTable& CProjectionTableDlg::VisibleText() const {
    // Copy and Save act on whichever tab is showing.
    return tabs_->currentIndex() == DistanceTab ? distanceText_ : lensText_;
}

void CProjectionTableDlg::keyPressEvent(QKeyEvent* event) {
    // Enter on the lens table takes its row; elsewhere it only finishes what was typed.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter is always consumed, so the dialog never closes on it. A spin box has already taken
        // its typed value by the time Enter arrives here.
        if (lensTable_->hasFocus())
            ChooseRow(lensTable_->currentRow(), TakingFor(event->modifiers()));
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool CProjectionTableDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lensTable_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() == Qt::LeftButton) {
            // rowAt gives -1 below the last row. The event is consumed only when a row was hit, so
            // other double-clicks go on as usual.
            const int row = lensTable_->rowAt(click->position().toPoint().y());
            ChooseRow(row, TakingFor(click->modifiers()));
            return row >= 0;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CProjectionTableDlg::ChooseRow(int row, LensTaking taking) {
    // A missing row or a beamer yields no focal length and leaves the dialog open.
    const std::optional<double> focalLength = RowFocalLength(row);
    if (!focalLength)
        return;
    // chosen_ is set before accept, so ShowProjectionTable finds it after exec returns.
    chosen_ = ChosenLens{*focalLength, taking};
    accept();
}

void CProjectionTableDlg::Copy() {
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(TabSeparated(VisibleText(), UsersFormat())));
}

void CProjectionTableDlg::Save() {
    const bool distances = tabs_->currentIndex() == DistanceTab;
    // The proposed file name follows the visible tab.
    const std::optional<QString> path =
        ChooseSaveFile(this, {QStringLiteral("Tabel opslaan"),
                              QStringLiteral("CSV-bestanden (*.csv)"), QStringLiteral("csv"),
                              distances ? QStringLiteral("afstandstabel.csv")
                                        : QStringLiteral("projectietabel.csv")});
    // The user cancelled, so nothing is written.
    if (!path)
        return;
    const std::string text = CommaSeparated(VisibleText(), UsersFormat());
    // The CSV text is written as the bytes CommaSeparated built, separators in the user's locale.
    if (!WriteWholeFile(*path, QByteArrayView(text.data(), static_cast<qsizetype>(text.size())))) {
        NotWritten(this, *path);
    }
}

void CProjectionTableDlg::Print() {
    QPrinter printer(QPrinter::HighResolution);
    // Besides naming the print job, this name is also proposed when printing to a file.
    printer.setDocName(QStringLiteral("opstelling")); // also the name proposed for a file
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The sheet always holds both tables, whichever tab is showing, and the lens table is in the
    // series currently chosen.
    if (!PrintSetupSheet(printer, {state_, picture_, lensText_, distanceText_, StoredRoomPlan()})) {
        AfxMessageBox(this, QStringLiteral("Het opstelblad kon niet worden afgedrukt."));
    }
}

void CProjectionTableDlg::WritePdf() {
    const std::optional<QString> path =
        ChooseSaveFile(this, {QStringLiteral("Opstelblad als PDF opslaan"),
                              QStringLiteral("PDF-bestanden (*.pdf)"), QStringLiteral("pdf"),
                              QStringLiteral("opstelling.pdf")});
    // A cancelled choice writes nothing and shows no message.
    if (path && !WriteSetupSheetPdf(
                    *path, {state_, picture_, lensText_, distanceText_, StoredRoomPlan()})) {
        NotWritten(this, *path);
    }
}

std::optional<ChosenLens> ShowProjectionTable(QWidget* owner, const ProjectionState& state,
                                              const PictureBuffer& picture, OwnLensList* own) {
    // Without a list from the caller, an empty one is edited and nothing is handed back.
    CProjectionTableDlg dialog(state, picture, owner, {}, own ? *own : OwnLensList{});
    dialog.exec();
    // The list is written back even when the dialog closes without a choice, because edits made in
    // "Mijn objectieven" have already been accepted there.
    if (own)
        *own = dialog.OwnLenses();
    // The keyboard goes back to the owner, whatever the window manager does.
    if (owner)
        owner->window()->activateWindow();
    return dialog.Chosen();
}

QLayout* CProjectionTableDlg::MakeSeriesChooser() {
    series_ = new QComboBox;
    series_->setObjectName(QString::number(IDC_LENS_SERIES));
    // The own lenses come first once there are any.
    const bool ownFirst = !own_.lenses.empty();
    // The standard series goes in front of the own lenses when the list is empty, and behind them
    // otherwise.
    series_->addItem(QStringLiteral("Mijn objectieven"), static_cast<int>(LensSeries::Own));
    series_->insertItem(ownFirst ? 1 : 0, QStringLiteral("Standaardreeks"),
                        static_cast<int>(LensSeries::Standard));
    // Items are found by their series value, so the insert order does not matter.
    series_->setCurrentIndex(series_->findData(static_cast<int>(own_.Shown())));
    // activated fires only on the user's choice, so setting the index from code in EditOwnLenses
    // does not call ChooseSeries.
    connect(series_, &QComboBox::activated, this, [this](int index) {
        ChooseSeries(static_cast<LensSeries>(series_->itemData(index).toInt()));
    });
    auto* label = new QLabel(QStringLiteral("&Reeks"));
    label->setBuddy(series_);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(series_);
    row->addStretch();
    return row;
}

void CProjectionTableDlg::FillOwnLensTable() {
    ownRows_ = BuildOwnLensRows(state_, own_.lenses);
    // ownColumns_ is set here for RebuildDistances to use.
    ownColumns_ = OwnDistanceColumns(state_, own_.lenses);
    // Standard rows are cleared so no stale row can be taken while own lenses are shown.
    lensRows_.clear();
    lensText_ = OwnLensTableText(ownRows_);
    FillTableWidget(*lensTable_, lensText_);
    for (int r = 0; r < lensTable_->rowCount(); ++r) // names read from the left
        lensTable_->item(r, kOwnNameColumn)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    int currentRow = 0;
    // Rows are walked backwards, so the first row flagged current wins.
    for (int r = static_cast<int>(ownRows_.size()) - 1; r >= 0; --r) {
        const OwnLensRow& row = ownRows_[static_cast<std::size_t>(r)];
        // A beamer has two ends, each marked on the same table row, and it is never made the
        // current row.
        if (row.lens.kind == LensKind::Beamer) {
            for (const LensRow& end : row.ends)
                MarkRow(*lensTable_, r, end, kOwnColumnOffset);
            continue;
        }
        if (row.setting.current)
            currentRow = r;
        MarkRow(*lensTable_, r, row.setting, kOwnColumnOffset);
    }
    FitColumns(*lensTable_, lensText_);
    lensTable_->setCurrentCell(currentRow, 0);
    if (own_.lenses.empty())
        status_->setText(QStringLiteral("Nog geen eigen objectieven: voeg ze toe met "
                                        "\"Mijn objectieven...\"."));
}

void CProjectionTableDlg::ChooseSeries(LensSeries series) {
    // The series is stored before refilling, because both fills read own_.Shown().
    own_.series = series;
    FillLensTable();
    RebuildDistances();
}

void CProjectionTableDlg::EditOwnLenses() {
    // The current focal length goes in tenths of a millimetre. For example, 90.0 mm gives 900.
    const LensListInput input{own_.lenses, ProjectionState::focalMin, state_.focalMax,
                              AddHalfAndTruncate(state_.focalLength * 10)};
    if (const auto lenses = EditLensList(this, input)) {
        own_.lenses = *lenses;
        // A first lens shows the own lenses, unless the user chose a series before.
        series_->setCurrentIndex(series_->findData(static_cast<int>(own_.Shown())));
        // The lens table is refilled first, so the distance table gets fresh own columns.
        FillLensTable();
        RebuildDistances();
    }
    // The focus goes back to the table whether the list dialog was accepted or cancelled.
    lensTable_->setFocus();
}

std::optional<double> CProjectionTableDlg::RowFocalLength(int row) {
    // Standard rows and own rows are kept apart, so the row index is checked against the list that
    // is shown.
    if (own_.Shown() == LensSeries::Standard) {
        if (row < 0 || row >= static_cast<int>(lensRows_.size()))
            return std::nullopt;
        return lensRows_[static_cast<std::size_t>(row)].focalLength;
    }
    if (row < 0 || row >= static_cast<int>(ownRows_.size()))
        return std::nullopt;
    const std::optional<double> focalLength = ownRows_[static_cast<std::size_t>(row)].FocalLength();
    // A beamer row has no single focal length; the status line says so, and the caller takes
    // nothing.
    if (!focalLength)
        status_->setText(QStringLiteral("Een beamer heeft geen brandpuntsafstand om over te "
                                        "nemen."));
    return focalLength;
}
