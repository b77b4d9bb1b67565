/*
 * Gives PushLikeRadio a radio-button face for assistive technology and a look that follows its
 * checked state. The constructor installs, once per process, a factory that Qt asks for accessible
 * interfaces by class name. The factory answers a PushLikeRadioAccessible only for PushLikeRadio,
 * and nullptr for anything else. Each toggle restyles the button through ShowState and tells
 * assistive technology that its checked state changed.
 */
#include "ButtonControls.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {
// What assistive technology sees of a push-like radio button: a radio button that can be
// checked, named like the button unless the dialog names it, which a press action clicks.
class PushLikeRadioAccessible : public QAccessibleWidget {
public:
    explicit PushLikeRadioAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        // Checked is read live from the button each time, so it never lags a click.
        state.checked = Button()->isChecked();
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty()) {
            // Ampersands mark the mnemonic letter, so "&Links" is named "Links".
            text = Button()->text().remove(u'&');
        }
        return text;
    }

    QStringList actionNames() const override {
        // The press action comes first, ahead of the widget's own actions.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == pressAction()) {
            Button()->click();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* AccessibleFor(const QString& className, QObject* object) {
    if (className == QLatin1String(PushLikeRadio::staticMetaObject.className())) {
        return new PushLikeRadioAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}
} // namespace

PushLikeRadio::PushLikeRadio(QWidget* parent) : AutoRadio<QPushButton>(parent) {
    // The static initialiser runs the install only once, however many buttons are built.
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleFor);
        return true;
    }();
    (void)installed;
    connect(this, &QAbstractButton::toggled, this, &PushLikeRadio::ShowState);
}

void PushLikeRadio::ShowState(bool pressed) {
    // Empty font and palette: everything as the dialog's, as when let out.
    QFont font;
    QPalette palette;
    if (pressed) {
        font.setBold(true);
        // Read from the parent when there is one, so the fill takes the dialog's highlight
        // colours.
        const QPalette inherited = parentWidget() ? parentWidget()->palette() : this->palette();
        palette.setBrush(QPalette::Button, inherited.brush(QPalette::Highlight));
        palette.setBrush(QPalette::ButtonText, inherited.brush(QPalette::HighlightedText));
    }
    setFont(font);
    setPalette(palette);
    // Only the checked flag is marked as changed; readers then ask state() for the new value.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}
