/*
 * Builds the room-plan window: a column of inputs for room, screen, projector and audience, a
 * panel of computed figures and warnings, the two drawings, and print and PDF buttons. Every input
 * change runs TakeInputs, which reads all boxes back into inputs_, clamps them, recomputes plan_
 * and hands the inputs to the saver. FollowState does the same with a new calculator state.
 * Recompute reassigns plan_ in place, and RoomPlanView holds it by reference, so the view only
 * needs update(). figures_ is filled once by MakeFigures and read with at(), which throws for a
 * key that a later plan brings and the first did not.
 */
#include "CRoomPlanDlg.h"

#include "DecimalSpinBox.h"
#include "MessageBox.h"
#include "ProjectionTable.h"
#include "ProjectionTableText.h"
#include "RoomPlanDrawing.h"
#include "RoomPlanText.h"
#include "SaveFileDialog.h"
#include "SetupSheet.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

// The two views, drawn anew at the widget's size and pixel density on every paint.
class RoomPlanView : public QWidget {
public:
    explicit RoomPlanView(const RoomPlan& plan) : plan_(plan) {
        setObjectName(QStringLiteral("tekening"));
        setMinimumSize(360, 320);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setAccessibleName(QStringLiteral("Zijaanzicht en bovenaanzicht van de zaal"));
    }

protected:
    // Redraws the whole widget rectangle each time, so a resize needs no extra handling.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        PaintRoomPlan(painter, QRectF(rect()), plan_);
    }

private:
    // Refers to the dialog's plan_, which Recompute overwrites in place; it stays valid while the
    // dialog, the view's owner, lives.
    const RoomPlan& plan_;
};

namespace {

// A limit as short as it reads exactly: 0.5, 2, 100000.
QString Limit(double value) {
    QString text = QString::number(value, 'f', 2);
    // Only zeros after the point go: the loop stops at the '.', so 100000 turns "100000.00" into
    // "100000." and then "100000", and 0.5 turns "0.50" into "0.5".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QPushButton* Button(const char* name, const char* text) {
    auto* button = new QPushButton(QString::fromUtf8(text));
    button->setObjectName(QString::fromUtf8(name));
    // Not auto-default, so focusing a button does not make it the one that Enter presses.
    button->setAutoDefault(false);
    return button;
}

const QColor kAlarm(190, 0, 0);

// A figure that needs the user's attention in bold red; changed only when it changes, since
// the figures follow every step of a slider.
void ShowAlarm(QLabel& label, bool alarm) {
    // The property is invalid on a label's first call, so that call always sets palette and font,
    // even when alarm is false.
    if (label.property("alarm").toBool() == alarm && label.property("alarm").isValid())
        return;
    label.setProperty("alarm", alarm);
    // Without the alarm the label takes its window's colours and font again.
    QPalette palette;
    QFont font;
    if (alarm) {
        // With the alarm, the label's own palette and font are the base, so only the text colour
        // and the weight change.
        palette = label.palette();
        palette.setColor(QPalette::WindowText, kAlarm);
        font = label.font();
        font.setBold(true);
    }
    label.setPalette(palette);
    label.setFont(font);
}

} // namespace

CRoomPlanDlg::CRoomPlanDlg(const ProjectionState& state, const PictureBuffer& picture,
                           const RoomPlanInputs& inputs, Saver saver, QWidget* owner)
    : QDialog(owner), state_(state), picture_(picture), inputs_(Clamped(inputs)),
      saver_(std::move(saver)) {
    setWindowTitle(QStringLiteral("AV Holvaro - Zaalplan"));
    setObjectName(QStringLiteral("zaalplan"));
    setSizeGripEnabled(true);
    setModal(false);
    // Computed before the figures and the view are made, since MakeFigures takes its rows from
    // RoomPlanFigures(plan_).
    plan_ = ComputeRoomPlan(state_, inputs_);

    view_ = new RoomPlanView(plan_);
    auto* right = new QVBoxLayout;
    right->addWidget(MakeFigures());
    right->addWidget(view_, 1);
    auto* columns = new QHBoxLayout;
    columns->addWidget(MakeInputs());
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(MakeButtons());
    // Fills the figure labels and warnings, which MakeFigures leaves empty. It needs spacing_,
    // view_ and figures_, all of which are created above.
    Recompute();
    // Roomy for the drawings, as far as the screen allows.
    const QRect screen = owner ? owner->screen()->availableGeometry()
                               : QGuiApplication::primaryScreen()->availableGeometry();
    // Example: on a 1280 by 720 free area the window becomes min(1100, 1152) = 1100 wide and
    // min(780, 648) = 648 high.
    resize(std::min(1100, screen.width() * 9 / 10), std::min(780, screen.height() * 9 / 10));
}

DecimalSpinBox* CRoomPlanDlg::AddInput(QFormLayout& form, double RoomPlanInputs::*field,
                                       const char* name, const char* label, const char* unit,
                                       int decimals, double step) {
    double minimum = 0.0, maximum = 0.0;
    // Looks up the range by member pointer. If no entry matches, both ends stay 0; if several
    // match, the last one wins.
    for (const InputLimit& limit : kRoomPlanLimits) {
        if (limit.field == field) {
            minimum = limit.minimum;
            maximum = limit.maximum;
        }
    }
    auto* box = new DecimalSpinBox(QString::fromUtf8(name), decimals, minimum, maximum, step);
    // Set before the connect below, so the first value does not run TakeInputs while second_ and
    // lastRow_ are still null.
    box->setValue(inputs_.*field);
    // The unit and the range in the label: what is typed beyond the range becomes its end.
    const QString range = QStringLiteral("%1\u2013%2").arg(Limit(minimum), Limit(maximum));
    // An empty unit, as for the gain, leaves the unit out, and the label then reads "label
    // (min–max)".
    const QString text = *unit ? QStringLiteral("%1 (%2, %3)")
                                     .arg(QString::fromUtf8(label), QString::fromUtf8(unit), range)
                               : QStringLiteral("%1 (%2)").arg(QString::fromUtf8(label), range);
    auto* caption = new QLabel(text);
    caption->setBuddy(box);
    // The accessible name drops the '&' that marks the mnemonic letter.
    box->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    form.addRow(caption, box);
    // Records which field the box feeds, so TakeInputs can write every value back.
    boxes_.emplace_back(field, box);
    connect(box, &QDoubleSpinBox::valueChanged, this, [this] { TakeInputs(); });
    return box;
}

QComboBox* CRoomPlanDlg::AddChoice(QFormLayout& form, const char* name, const char* label,
                                   const std::vector<std::pair<QString, int>>& items, int current) {
    auto* box = new QComboBox;
    box->setObjectName(QString::fromUtf8(name));
    // Each item's data carries its id. The item whose id equals current is selected; with no match
    // the first item, made current by the first addItem, stays selected.
    for (const auto& [text, id] : items) {
        box->addItem(text, id);
        if (id == current)
            box->setCurrentIndex(box->count() - 1);
    }
    auto* caption = new QLabel(QString::fromUtf8(label));
    caption->setBuddy(box);
    box->setAccessibleName(QString::fromUtf8(label).remove(QLatin1Char('&')));
    form.addRow(caption, box);
    // Connected after filling, so adding the items and selecting one does not run TakeInputs.
    connect(box, &QComboBox::currentIndexChanged, this, [this] { TakeInputs(); });
    return box;
}

QWidget* CRoomPlanDlg::MakeInputs() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto group = [layout](const char* title) {
        auto* box = new QGroupBox(QString::fromUtf8(title));
        auto* form = new QFormLayout(box);
        layout->addWidget(box);
        return form;
    };
    using In = RoomPlanInputs;
    QFormLayout* room = group("Zaal");
    AddInput(*room, &In::roomLength, "lengte", "&Lengte", "m", 2, 0.5);
    AddInput(*room, &In::roomWidth, "breedte", "&Breedte", "m", 2, 0.5);
    AddInput(*room, &In::ceilingHeight, "plafondhoogte", "Plafond&hoogte", "m", 2, 0.1);
    QFormLayout* screen = group("Scherm");
    AddInput(*screen, &In::screenBottom, "onderkant", "&Onderkant boven de vloer", "m", 2, 0.05);
    AddInput(*screen, &In::screenGain, "winst", "&Winst (gain)", "", 2, 0.1);
    QFormLayout* projector = group("Projector");
    AddInput(*projector, &In::lensHeight, "objectiefhoogte", "Hoogte ob&jectief boven de vloer",
             "m", 2, 0.05);
    AddInput(*projector, &In::lumen, "lichtstroom", "Licht&stroom", "lumen", 0, 100);
    // Made before spacing_ and lastRow_; TakeInputs reads both combo boxes, so every box must
    // exist before the first change can arrive.
    second_ = AddChoice(*projector, "tweede", "&Tweede projector",
                        {{QStringLiteral("geen"), int(SecondProjector::None)},
                         {QStringLiteral("boven elkaar"), int(SecondProjector::Stacked)},
                         {QStringLiteral("naast elkaar"), int(SecondProjector::SideBySide)}},
                        int(inputs_.second));
    spacing_ = AddInput(*projector, &In::lensSpacingCm, "lensafstand",
                        "Afstand tussen de objecti&even", "cm", 1, 1);
    QFormLayout* audience = group("Publiek");
    // The item id is the factor itself: 8, 6 or 4 times the image height.
    lastRow_ = AddChoice(*audience, "laatsterij", "Laatste &rij op",
                         {{QStringLiteral("8 \u00d7 de beeldhoogte"), 8},
                          {QStringLiteral("6 \u00d7 de beeldhoogte"), 6},
                          {QStringLiteral("4 \u00d7 de beeldhoogte"), 4}},
                         inputs_.lastRowFactor);
    AddInput(*audience, &In::headHeight, "hoofdhoogte", "Hoo&fdhoogte zittend", "m", 2, 0.05);
    AddInput(*audience, &In::rowPitch, "rijafstand", "Rij&afstand", "m", 2, 0.05);
    AddInput(*audience, &In::seatWidth, "stoelbreedte", "Stoelbree&dte", "m", 2, 0.05);
    layout->addStretch();
    return column;
}

QWidget* CRoomPlanDlg::MakeFigures() {
    // On the window's own background, which the figures fill: no box panel behind them.
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("Uitkomsten"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);
    auto* form = new QFormLayout;
    column->addLayout(form);
    for (const RoomPlanFigure& figure : RoomPlanFigures(plan_)) {
        auto* value = new QLabel;
        value->setObjectName(QStringLiteral("figuur-") + QString::fromUtf8(figure.key));
        // Opaque: a changed figure repaints itself alone, not what lies behind it.
        value->setAutoFillBackground(true);
        form->addRow(figure.label + QLatin1Char(':'), value);
        // One label per figure of the first plan, keyed as RoomPlanFigures names it; Recompute
        // finds them again by that key.
        figures_[figure.key] = value;
    }
    warnings_ = new QLabel;
    warnings_->setObjectName(QStringLiteral("waarschuwingen"));
    // One warning a line, each whole: the window is as wide as its longest line.
    ShowAlarm(*warnings_, true);
    form->addRow(warnings_);
    return box;
}

QLayout* CRoomPlanDlg::MakeButtons() {
    QPushButton* print = Button("afdrukken", "&Afdrukken...");
    QPushButton* pdf = Button("pdf", "&PDF...");
    QPushButton* close = Button("sluiten", "Sl&uiten");
    connect(print, &QPushButton::clicked, this, [this] { Print(); });
    connect(pdf, &QPushButton::clicked, this, [this] { WritePdf(); });
    // Closing rejects; the window is modeless, so this only hides it.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addWidget(pdf);
    buttons->addStretch();
    buttons->addWidget(close);
    return buttons;
}

void CRoomPlanDlg::FollowState(const ProjectionState& state) {
    state_ = state;
    Recompute();
}

void CRoomPlanDlg::TakeInputs() {
    for (const auto& [field, box] : boxes_)
        inputs_.*field = box->value();
    inputs_.second = static_cast<SecondProjector>(second_->currentData().toInt());
    inputs_.lastRowFactor = lastRow_->currentData().toInt();
    // Clamped before Recompute and before the saver, so both see values within the limits.
    inputs_ = Clamped(inputs_);
    Recompute();
    if (saver_)
        saver_(inputs_);
}

void CRoomPlanDlg::Recompute() {
    plan_ = ComputeRoomPlan(state_, inputs_);
    // The lens spacing only matters with a second projector, so the box is off for None.
    spacing_->setEnabled(inputs_.second != SecondProjector::None);
    for (const RoomPlanFigure& figure : RoomPlanFigures(plan_)) {
        QLabel* label = figures_.at(figure.key);
        label->setText(figure.value);
        ShowAlarm(*label, figure.alarm);
    }
    QStringList warnings;
    for (const QString& warning : RoomPlanWarnings(plan_))
        warnings << warning;
    warnings_->setText(warnings.join(QLatin1Char('\n')));
    // Hidden when there are no warnings, so the empty label takes no room in the form.
    warnings_->setVisible(!warnings.isEmpty());
    view_->update();
}

void CRoomPlanDlg::Print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("opstelling"));
    QPrintDialog dialog(&printer, this);
    // Cancelling the print dialog prints nothing and shows no message.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TextTable lenses = LensTableText(BuildLensRows(state_));
    // The sheet's tables come from state_ with a default DistanceRange.
    const TextTable distances = DistanceTableText(BuildDistanceTable(state_, DistanceRange{}));
    if (!PrintSetupSheet(printer, {state_, picture_, lenses, distances, inputs_}))
        AfxMessageBox(this, QStringLiteral("Het opstelblad kon niet worden afgedrukt."));
}

void CRoomPlanDlg::WritePdf() {
    const std::optional<QString> path =
        ChooseSaveFile(this, {QStringLiteral("Opstelblad als PDF opslaan"),
                              QStringLiteral("PDF-bestanden (*.pdf)"), QStringLiteral("pdf"),
                              QStringLiteral("opstelling.pdf")});
    // An empty optional means the user cancelled the file dialog; nothing is written.
    if (!path)
        return;
    const TextTable lenses = LensTableText(BuildLensRows(state_));
    const TextTable distances = DistanceTableText(BuildDistanceTable(state_, DistanceRange{}));
    if (!WriteSetupSheetPdf(*path, {state_, picture_, lenses, distances, inputs_}))
        AfxMessageBox(this, QStringLiteral("Het bestand %1 kon niet worden geschreven.")
                                .arg(QDir::toNativeSeparators(*path)));
}
