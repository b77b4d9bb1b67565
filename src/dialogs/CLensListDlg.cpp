/*
 * Edits a working copy of the user's own lenses. lenses_ starts as the input's lenses, cut to
 * kMaxOwnLenses. Each list row shows LensListText, and choosing a row fills the fields through
 * ShowEntry. A field commits when its editing finishes or a choice box is used: the change goes as
 * a copy to Accept, which checks it against the focal limits with CheckLens. Accept either stores
 * the copy or restores the fields and shows why. Adding, removing and moving rebuild the whole
 * list through ShowList. EditLensList runs the dialog and hands back the copy only after OK.
 */
#include "CLensListDlg.h"

#include "LensListIds.h"
#include "MessageBox.h"
#include "Numbers.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The object name is the id as text, which is how the constructor finds OK and Cancel again with
// findChild.
template <class T> T* Named(T* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

QPushButton* Button(int id, const QString& text) {
    return Named(new QPushButton(text), id);
}

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Indexed by LensKind and BeamerFormat values, in the same order as the choice boxes are filled,
// so a box index casts straight to the enum.
const char* const kKindNames[] = {"Vast", "Zoom", "Beamer"};
const char* const kFormatNames[] = {"16:9", "16:10", "4:3", "1:1"};

bool IsBeamer(const OwnLens& lens) {
    return lens.kind == LensKind::Beamer;
}

// A lens value as its field shows it: millimetres with one decimal, ratios with two.
QString ValueText(const OwnLens& lens, std::int32_t value) {
    // Values are stored as integers: tenths of a millimetre, or hundredths of a ratio for a
    // beamer. So 815 means 81.5 mm and 150 means 1.50.
    return Text(IsBeamer(lens) ? FormatTwoDecimals(value * 0.01) : FormatOneDecimal(value * 0.1));
}

// A typed value in the lens's units, read as the calculator reads numbers.
std::int32_t ValueOf(const OwnLens& lens, const QString& text) {
    // Scaled by 10 or 100, then AddHalfAndTruncate turns it into the stored integer: 81.76 mm
    // gives 817.6, which is stored as 818.
    return AddHalfAndTruncate(ReadNumber(text.toStdString()) * (IsBeamer(lens) ? 100 : 10));
}

} // namespace

// Reads as label (kind, plus the format for a beamer, and values). Only non-beamers get mm, since
// a beamer's values are ratios.
QString LensListText(const OwnLens& lens) {
    QString kind = QString::fromUtf8(kKindNames[static_cast<int>(lens.kind)]);
    if (IsBeamer(lens))
        kind += ' ' + QString::fromUtf8(kFormatNames[static_cast<int>(lens.format)]);
    return QStringLiteral("%1 (%2, %3%4)")
        .arg(Text(LensLabel(lens)), kind, Text(LensValues(lens)),
             IsBeamer(lens) ? QString() : QStringLiteral(" mm"));
}

CLensListDlg::CLensListDlg(const LensListInput& input, QWidget* owner)
    : QDialog(owner), input_(input), lenses_(input.lenses) {
    setWindowTitle(QStringLiteral("AV Holvaro - Mijn objectieven"));
    // An input list that is too long is cut to the limit.
    if (lenses_.size() > static_cast<std::size_t>(kMaxOwnLenses))
        lenses_.resize(kMaxOwnLenses);

    list_ = Named(new QListWidget, IDC_LENS_LIST);
    auto* hint = Named(
        new QLabel(QStringLiteral(
            "Een eigen objectief ijken: projecteer een beeld, meet de projectie-afstand en de "
            "beeldbreedte, tik beide in de rekenmachine in en laat de brandpuntsafstand "
            "berekenen. \"Huidige toevoegen\" neemt die brandpuntsafstand hier op.")),
        IDC_LENS_HINT);
    hint->setWordWrap(true);

    auto* top = new QHBoxLayout;
    top->addWidget(list_, 1);
    top->addLayout(MakeListButtons());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(MakeEditor());
    layout->addWidget(hint);
    layout->addLayout(MakeCloseButtons());

    // Picking another row refills the fields from that lens.
    connect(list_, &QListWidget::currentRowChanged, this, [this] { ShowEntry(); });
    // From the list to its entry's fields, then the list's buttons, then OK and Cancel.
    QWidget* order[] = {list_,
                        name_,
                        kind_,
                        from_,
                        to_,
                        format_,
                        add_,
                        addCurrent_,
                        remove_,
                        up_,
                        down_,
                        findChild<QPushButton*>(QString::number(IDC_LENS_OK)),
                        findChild<QPushButton*>(QString::number(IDC_LENS_CANCEL))};
    // Chains each widget to the next in tab order.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Selects the first lens, or nothing when the list is empty.
    ShowList(lenses_.empty() ? -1 : 0);
    list_->setFocus();
    // At least 70 average characters wide.
    resize(sizeHint().expandedTo(QSize(fontMetrics().averageCharWidth() * 70, 0)));
}

// The fields' focus loss while the window goes finds the list gone: nothing to take then.
CLensListDlg::~CLensListDlg() {
    // Disconnects only this dialog's slots; any other connections of the fields remain.
    for (QLineEdit* field : {name_, from_, to_})
        field->disconnect(this);
}

QLayout* CLensListDlg::MakeListButtons() {
    add_ = Button(IDC_LENS_ADD, QStringLiteral("&Toevoegen"));
    addCurrent_ = Button(IDC_LENS_ADD_CURRENT, QStringLiteral("&Huidige toevoegen"));
    remove_ = Button(IDC_LENS_REMOVE, QStringLiteral("Verwij&deren"));
    up_ = Button(IDC_LENS_UP, QStringLiteral("Omhoo&g"));
    down_ = Button(IDC_LENS_DOWN, QStringLiteral("Om&laag"));
    connect(add_, &QPushButton::clicked, this, [this] {
        // A new lens of 90 mm, as far as the focal limits allow, its name ready for typing.
        const std::int32_t focal =
            std::clamp(900, input_.focalMin, std::max(input_.focalMin, input_.focalMax));
        Add({"Nieuw objectief", LensKind::Fixed, focal, focal});
    });
    connect(addCurrent_, &QPushButton::clicked, this, [this] {
        // The calculator's focal length at both ends, with an empty name.
        Add({std::string(), LensKind::Fixed, input_.currentFocal, input_.currentFocal});
    });
    connect(remove_, &QPushButton::clicked, this, [this] { Remove(); });
    connect(up_, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(down_, &QPushButton::clicked, this, [this] { Move(1); });
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {add_, addCurrent_, remove_, up_, down_}) {
        // Buttons that are not auto-default leave Enter to OK, which is the default button.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    return buttons;
}

QLayout* CLensListDlg::MakeEditor() {
    name_ = Named(new QLineEdit, IDC_LENS_NAME);
    name_->setMaxLength(kMaxLensNameLength);
    kind_ = Named(new QComboBox, IDC_LENS_KIND);
    for (const char* kind : kKindNames)
        kind_->addItem(QString::fromUtf8(kind));
    from_ = Named(new QLineEdit, IDC_LENS_FROM);
    to_ = Named(new QLineEdit, IDC_LENS_TO);
    unit_ = Named(new QLabel, IDC_LENS_UNIT);
    format_ = Named(new QComboBox, IDC_LENS_FORMAT);
    for (const char* format : kFormatNames)
        format_->addItem(QString::fromUtf8(format));

    // editingFinished fires on Enter and on focus loss, so leaving a field also commits it.
    connect(name_, &QLineEdit::editingFinished, this, [this] { CommitName(); });
    connect(from_, &QLineEdit::editingFinished, this, [this] { CommitValue(false); });
    connect(to_, &QLineEdit::editingFinished, this, [this] { CommitValue(true); });
    // activated fires only on the user's choice, not on ShowEntry's setCurrentIndex, so refilling
    // the fields never commits anything.
    connect(kind_, &QComboBox::activated, this, [this](int index) { ChooseKind(index); });
    connect(format_, &QComboBox::activated, this, [this](int index) { ChooseFormat(index); });

    auto* values = new QHBoxLayout;
    values->addWidget(from_);
    auto* toLabel = new QLabel(QStringLiteral("T&ot"));
    toLabel->setBuddy(to_);
    values->addWidget(toLabel);
    values->addWidget(to_);
    values->addWidget(unit_, 1);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Naam"), name_);
    form->addRow(QStringLiteral("&Soort"), kind_);
    auto* fromLabel = new QLabel(QStringLiteral("&Van"));
    fromLabel->setBuddy(from_);
    form->addRow(fromLabel, values);
    form->addRow(QStringLiteral("&Formaat"), format_);
    return form;
}

QLayout* CLensListDlg::MakeCloseButtons() {
    QPushButton* ok = Button(IDC_LENS_OK, QStringLiteral("OK"));
    QPushButton* cancel = Button(IDC_LENS_CANCEL, QStringLiteral("Annuleren"));
    ok->setDefault(true);
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    return buttons;
}

void CLensListDlg::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter in a field takes what was typed there; the window stays open.
    if (enter && (name_->hasFocus() || from_->hasFocus() || to_->hasFocus())) {
        event->accept();
        return;
    }
    // Delete removes the chosen lens, but only while the list has focus, so Delete in a field
    // still edits text.
    if (event->key() == Qt::Key_Delete && list_->hasFocus()) {
        Remove();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CLensListDlg::Add(const OwnLens& lens) {
    // A full list ignores the add. Otherwise the new lens is selected, and its name is selected so
    // that typing replaces it.
    if (lenses_.size() >= static_cast<std::size_t>(kMaxOwnLenses))
        return;
    lenses_.push_back(lens);
    ShowList(static_cast<int>(lenses_.size()) - 1);
    name_->setFocus();
    name_->selectAll();
}

void CLensListDlg::Remove() {
    const int row = list_->currentRow();
    if (!Selected())
        return;
    lenses_.erase(lenses_.begin() + row);
    // The row is kept, or moved to the new last row. Removing row 2 of 3 selects row 1, and
    // removing the only lens selects nothing (−1).
    ShowList(std::min(row, static_cast<int>(lenses_.size()) - 1));
}

void CLensListDlg::Move(int by) {
    const int row = list_->currentRow();
    const int to = row + by;
    // Does nothing without a selection or past either end; otherwise the selection follows the
    // moved lens.
    if (!Selected() || to < 0 || to >= static_cast<int>(lenses_.size()))
        return;
    std::swap(lenses_[static_cast<std::size_t>(row)], lenses_[static_cast<std::size_t>(to)]);
    ShowList(to);
}

// Returns a pointer into lenses_, valid only until the vector is next changed.
OwnLens* CLensListDlg::Selected() {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(lenses_.size()))
        return nullptr;
    return &lenses_[static_cast<std::size_t>(row)];
}

void CLensListDlg::CommitName() {
    OwnLens* lens = Selected();
    // Unchanged text is skipped. Names go through no CheckLens.
    if (!lens || name_->text().toStdString() == lens->name)
        return;
    lens->name = name_->text().toStdString();
    list_->currentItem()->setText(LensListText(*lens));
}

void CLensListDlg::CommitValue(bool toEnd) {
    OwnLens* lens = Selected();
    if (!lens)
        return;
    OwnLens changed = *lens;
    const std::int32_t value = ValueOf(changed, (toEnd ? to_ : from_)->text());
    // A fixed lens has one focal length, so either field sets both ends. Zoom and beamer change
    // only their own end.
    if (changed.kind == LensKind::Fixed)
        changed.from = changed.to = value;
    else
        (toEnd ? changed.to : changed.from) = value;
    if (changed != *lens)
        Accept(changed);
    else
        ShowEntry(); // the value as the list keeps it: "81,76" shows "81.8"
}

void CLensListDlg::ChooseKind(int index) {
    OwnLens* lens = Selected();
    if (!lens || index == static_cast<int>(lens->kind))
        return;
    OwnLens changed = *lens;
    changed.kind = static_cast<LensKind>(index);
    // A new beamer starts at ratios 1.50 to 2.00. Leaving beamer takes the calculator's focal
    // length, since ratios mean nothing as millimetres. A change to fixed collapses to from.
    if (IsBeamer(changed)) {
        changed.from = 150;
        changed.to = 200;
    } else if (IsBeamer(*lens)) {
        changed.from = changed.to = input_.currentFocal;
    } else if (changed.kind == LensKind::Fixed) {
        changed.to = changed.from;
    }
    // If this is refused, Accept's ShowEntry puts the old kind back in the box.
    Accept(changed);
}

void CLensListDlg::ChooseFormat(int index) {
    OwnLens* lens = Selected();
    if (!lens || !IsBeamer(*lens))
        return;
    OwnLens changed = *lens;
    changed.format = static_cast<BeamerFormat>(index);
    Accept(changed);
}

bool CLensListDlg::Accept(const OwnLens& changed) {
    // Every change is checked against the focal limits before it reaches lenses_.
    const LensProblem problem = CheckLens(changed, input_.focalMin, input_.focalMax);
    if (problem == LensProblem::None) {
        *Selected() = changed;
        // Only the one row's text is replaced, so the list keeps its selection.
        list_->currentItem()->setText(LensListText(changed));
        ShowEntry();
        return true;
    }
    // The entry as it was, before the message takes the keyboard.
    ShowEntry();
    QString why;
    switch (problem) {
    case LensProblem::FocalOutOfRange:
        why = QStringLiteral("Tik een brandpuntsafstand van %1 tot %2 mm in.")
                  .arg(Text(FormatOneDecimal(input_.focalMin * 0.1)),
                       Text(FormatOneDecimal(std::max(input_.focalMin, input_.focalMax) * 0.1)));
        break;
    case LensProblem::RatioOutOfRange:
        why = QStringLiteral("Tik een projectieverhouding van %1 tot %2 in.")
                  .arg(Text(FormatTwoDecimals(kRatioMin * 0.01)),
                       Text(FormatTwoDecimals(kRatioMax * 0.01)));
        break;
    case LensProblem::FromAboveTo:
        why = QStringLiteral("De waarde bij Van mag niet groter zijn dan die bij Tot.");
        break;
    default:
        why = QStringLiteral("Deze waarde kan niet worden gebruikt.");
        break;
    }
    AfxMessageBox(this, why);
    return false;
}

void CLensListDlg::ShowList(int select) {
    // Clearing leaves no row selected. ShowEntry runs again because setCurrentRow(-1) may change
    // nothing.
    list_->clear();
    for (const OwnLens& lens : lenses_)
        list_->addItem(LensListText(lens));
    list_->setCurrentRow(select);
    ShowEntry();
}

void CLensListDlg::ShowEntry() {
    const OwnLens* lens = Selected();
    const bool full = lenses_.size() >= static_cast<std::size_t>(kMaxOwnLenses);
    add_->setEnabled(!full);
    addCurrent_->setEnabled(!full);
    remove_->setEnabled(lens != nullptr);
    up_->setEnabled(lens != nullptr && list_->currentRow() > 0);
    down_->setEnabled(lens != nullptr &&
                      list_->currentRow() + 1 < static_cast<int>(lenses_.size()));
    // Name, kind and start value are open whenever a lens is chosen; To opens only for zoom and
    // beamer, and the format only for a beamer.
    for (QWidget* field : std::initializer_list<QWidget*>{name_, kind_, from_})
        field->setEnabled(lens != nullptr);
    to_->setEnabled(lens != nullptr && lens->kind != LensKind::Fixed);
    format_->setEnabled(lens != nullptr && IsBeamer(*lens));
    if (!lens) {
        for (QLineEdit* field : {name_, from_, to_})
            field->clear();
        unit_->clear();
        return;
    }
    name_->setText(Text(lens->name));
    kind_->setCurrentIndex(static_cast<int>(lens->kind));
    from_->setText(ValueText(*lens, lens->from));
    to_->setText(ValueText(*lens, lens->to));
    // A non-beamer shows the first format; its own format is kept but is not shown.
    format_->setCurrentIndex(IsBeamer(*lens) ? static_cast<int>(lens->format) : 0);
    unit_->setText(IsBeamer(*lens) ? QStringLiteral("afstand : beeldbreedte")
                                   : QStringLiteral("mm"));
}

std::optional<std::vector<OwnLens>> EditLensList(QWidget* owner, const LensListInput& input) {
    CLensListDlg dialog(input, owner);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // After the modal dialog closes, the owner's window is made active again.
    if (owner)
        owner->window()->activateWindow();
    if (!accepted)
        return std::nullopt;
    return dialog.Lenses();
}
