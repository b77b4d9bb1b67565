/*
 * Turns one control template entry into a widget owned by the dialog, picking the widget class
 * from the entry's kind and reading its style bits and UTF-8 text. CreateControl builds edits, the
 * button kinds, trackbars and up-down controls itself and passes every static kind to
 * CreateStatic. In CreateStatic, Frame and any kind no case matches become a StaticFrame.
 */
#include "ControlFactory.h"

#include "ButtonControls.h"
#include "EditControl.h"
#include "IconResources.h"
#include "StaticControls.h"
#include "Trackbar.h"
#include "UpDownControl.h"

#include <QCheckBox>
#include <QGroupBox>

namespace {
bool Has(const ControlTemplate& item, std::uint32_t style) {
    return (item.style & style) != 0;
}

QString Text(const ControlTemplate& item) {
    // The explicit length means the text needs no terminating zero.
    return QString::fromUtf8(item.text.data(), static_cast<qsizetype>(item.text.size()));
}

QWidget* CreateEdit(const ControlTemplate& item, QWidget* dialog) {
    auto* edit = new EditControl(Has(item, ControlStyle::Number), dialog);
    edit->setAlignment(Has(item, ControlStyle::RightAlign) ? Qt::AlignRight | Qt::AlignVCenter
                                                           : Qt::AlignLeft | Qt::AlignVCenter);
    edit->setFrame(Has(item, ControlStyle::Border));
    edit->setText(Text(item));
    return edit;
}

QWidget* CreateButton(const ControlTemplate& item, QWidget* dialog) {
    QAbstractButton* button = nullptr;
    switch (item.kind) {
    case ControlKind::PushButton: {
        auto* push = new QPushButton(dialog);
        // Enter is the dialog's affair: it presses the focused push button itself.
        push->setAutoDefault(false);
        push->setDefault(Has(item, ControlStyle::DefaultButton));
        button = push;
        break;
    }
    case ControlKind::RadioButton: {
        auto* radio = new PushLikeRadio(dialog);
        // Turned off for the same reason as push buttons, so Enter on a focused radio is left to
        // the dialog.
        radio->setAutoDefault(false);
        button = radio;
        break;
    }
    // CheckBox lands here, as would any other kind handed to this function.
    default:
        button = new QCheckBox(dialog);
        break;
    }
    button->setText(Text(item));
    return button;
}

QWidget* CreateStatic(const ControlTemplate& item, QWidget* dialog) {
    switch (item.kind) {
    case ControlKind::GroupBox: {
        // A caption always gets false for its second argument, so NoPrefix in a group box's style
        // has no effect.
        auto* group = new QGroupBox(StaticTextDisplay(Text(item), false), dialog);
        group->setAlignment(Has(item, ControlStyle::CenterCaption) ? Qt::AlignHCenter
                                                                   : Qt::AlignLeft);
        // Mouse presses pass through to what lies beneath, so a group box drawn around other
        // controls never takes their clicks.
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
        group->setFocusPolicy(Qt::NoFocus);
        return group;
    }
    case ControlKind::StaticText: {
        auto* label =
            new QLabel(StaticTextDisplay(Text(item), Has(item, ControlStyle::NoPrefix)), dialog);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        return label;
    }
    case ControlKind::EtchedLine:
        return new EtchedLine(dialog);
    case ControlKind::Icon: {
        auto* icon = new IconControl(dialog);
        // The icon's template text holds its resource number in decimal; text that is not a number
        // gives toInt's 0.
        icon->SetIcon(LoadIconResource(Text(item).toInt()));
        return icon;
    }
    default:
        return new StaticFrame(dialog);
    }
}
} // namespace

QWidget* CreateControl(const ControlTemplate& item, QWidget* dialog) {
    switch (item.kind) {
    case ControlKind::Edit:
        return CreateEdit(item, dialog);
    case ControlKind::PushButton:
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
        return CreateButton(item, dialog);
    case ControlKind::Trackbar:
        return new Trackbar(dialog);
    case ControlKind::UpDown:
        return new UpDownControl(Has(item, ControlStyle::ArrowKeys), dialog);
    case ControlKind::GroupBox:
    case ControlKind::StaticText:
    case ControlKind::EtchedLine:
    case ControlKind::Icon:
    case ControlKind::Frame:
        // Breaking out lets these kinds, and any value outside the switch, reach CreateStatic.
        break;
    }
    return CreateStatic(item, dialog);
}
