// The start-up limit: the least a Qt program with the calculator's 33 controls does, laid out
// like the calculator, without its calculation, settings, picture or preview. Escape ends it.
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

enum class Kind { Frame, Group, Label, Edit, Button, Toggle, Slider, Arrows };

struct Control {
    Kind kind;
    int x, y, w, h; // dialog units
    const char* text;
};

constexpr Control kControls[] = {
    {Kind::Frame, 7, 7, 240, 148, ""},
    {Kind::Group, 255, 7, 74, 61, "Scherm"},
    {Kind::Label, 259, 21, 28, 8, "Breedte"},
    {Kind::Edit, 287, 19, 24, 12, "300"},
    {Kind::Label, 313, 21, 10, 8, "cm"},
    {Kind::Label, 259, 35, 24, 8, "Hoogte"},
    {Kind::Edit, 287, 33, 24, 12, "200"},
    {Kind::Label, 313, 35, 10, 8, "cm"},
    {Kind::Button, 261, 50, 62, 14, "Standaardmaten..."},
    {Kind::Group, 255, 73, 74, 61, "Diaraampjes"},
    {Kind::Label, 259, 87, 28, 8, "Breedte"},
    {Kind::Edit, 287, 85, 24, 12, "34.8"},
    {Kind::Label, 313, 87, 12, 8, "mm"},
    {Kind::Label, 259, 101, 26, 8, "Hoogte"},
    {Kind::Edit, 287, 99, 24, 12, "23.4"},
    {Kind::Label, 313, 101, 12, 8, "mm"},
    {Kind::Button, 261, 116, 62, 14, "Standaardmaten..."},
    {Kind::Button, 255, 142, 74, 14, "Opties..."},
    {Kind::Group, 7, 162, 322, 29, "Brandpuntsafstand in mm"},
    {Kind::Slider, 12, 172, 230, 15, ""},
    {Kind::Edit, 247, 173, 27, 12, "90.0"},
    {Kind::Arrows, 274, 172, 11, 14, ""},
    {Kind::Group, 7, 196, 322, 29, "Projectie-afstand in m"},
    {Kind::Slider, 12, 206, 230, 15, ""},
    {Kind::Edit, 247, 207, 27, 12, "7.00"},
    {Kind::Arrows, 274, 206, 11, 14, ""},
    {Kind::Group, 7, 230, 322, 29, "Beeldbreedte in cm"},
    {Kind::Slider, 12, 240, 230, 15, ""},
    {Kind::Edit, 247, 241, 27, 12, "270"},
    {Kind::Arrows, 274, 240, 11, 14, ""},
    {Kind::Toggle, 290, 172, 34, 14, "Bepalen"},
    {Kind::Toggle, 290, 206, 34, 14, "Bepalen"},
    {Kind::Toggle, 290, 240, 34, 14, "Bepalen"},
};
static_assert(std::size(kControls) == 33);

// Two arrows, one above the other, as one control.
QWidget* Arrows(QWidget* parent) {
    auto* arrows = new QWidget(parent);
    auto* column = new QVBoxLayout(arrows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const Qt::ArrowType arrow : {Qt::UpArrow, Qt::DownArrow}) {
        auto* button = new QToolButton(arrows);
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        column->addWidget(button);
    }
    return arrows;
}

QWidget* Make(const Control& control, QWidget* parent) {
    const QString text = QString::fromUtf8(control.text);
    switch (control.kind) {
    case Kind::Frame: {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::Box);
        return frame;
    }
    case Kind::Group:
        return new QGroupBox(text, parent);
    case Kind::Label:
        return new QLabel(text, parent);
    case Kind::Edit: {
        auto* edit = new QLineEdit(text, parent);
        edit->setAlignment(Qt::AlignRight);
        return edit;
    }
    case Kind::Button:
        return new QPushButton(text, parent);
    case Kind::Toggle: {
        auto* toggle = new QPushButton(text, parent);
        toggle->setCheckable(true);
        toggle->setAutoExclusive(true);
        return toggle;
    }
    case Kind::Slider: {
        auto* slider = new QSlider(Qt::Horizontal, parent);
        slider->setRange(4, 1000);
        return slider;
    }
    case Kind::Arrows:
        return Arrows(parent);
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Vistamat reference dialog"));
    // Dialog units of an 8-point font, so the window has the calculator's size: a quarter
    // of the average letter's width horizontally, an eighth of the line height vertically.
    QFont font = dialog.font();
    font.setPointSize(8);
    dialog.setFont(font);
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const int cx = (letters / 26 + 1) / 2;
    const int cy = metrics.height();
    dialog.setFixedSize(336 * cx / 4, 266 * cy / 8);
    QWidget* firstEdit = nullptr;
    for (const Control& control : kControls) {
        QWidget* widget = Make(control, &dialog);
        widget->setGeometry(control.x * cx / 4, control.y * cy / 8, control.w * cx / 4,
                            control.h * cy / 8);
        if (control.kind == Kind::Edit && !firstEdit)
            firstEdit = widget;
    }
    // The calculator opens with the focus on its first field, so keys go through the input
    // method from the first one on; here too.
    firstEdit->setFocus();
    // Shown by exec, so modal like the calculator.
    return dialog.exec() == QDialog::Rejected ? 0 : 1;
}
