#include "CDialog.h"
#include "CLensListDlg.h"
#include "CRoomPlanDlg.h"
#include "Template100.h"
#include "Template102.h"
#include "Template130.h"
#include "Template131.h"
#include "Template132.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

// Every text of every dialog, as its control draws it, inside the control. The test runs
// once per device pixel ratio (QT_SCALE_FACTOR, set by the build), since the glyphs are
// fitted to the device's pixels.
namespace {

// Where a control draws its text and how much room the text takes there, in the
// control's own coordinates.
struct Drawn {
    QRectF room;
    QSizeF text;
};

// The room a text takes when laid out in room with flags: its width as the glyphs are
// placed (fractional advances), its height in whole lines of the font's line height (the
// height the dialog units are built on).
QSizeF TextSize(const QFont& font, const QString& text, int flags, const QRectF& room) {
    const QFontMetricsF metrics(font);
    const QRectF laidOut = metrics.boundingRect(room, flags, text);
    const int lines = std::max(1, qRound(laidOut.height() / metrics.lineSpacing()));
    return {laidOut.width(), static_cast<qreal>(lines * QFontMetrics(font).height())};
}

Drawn ButtonText(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (button.isDefault()) {
        option.features |= QStyleOptionButton::DefaultButton;
    }
    if (button.autoDefault()) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    option.state |= button.isChecked() ? QStyle::State_On : QStyle::State_Off;
    const QRect room =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return {room,
            TextSize(button.font(), button.text(), Qt::AlignCenter | Qt::TextShowMnemonic, room)};
}

Drawn CheckBoxText(const QCheckBox& box) {
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    const QRect room = box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
    return {room, TextSize(box.font(), box.text(),
                           Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, room)};
}

Drawn LabelText(const QLabel& label) {
    // A wrapped text that needs more lines than the room holds is cut at the bottom.
    const QRectF room = label.contentsRect();
    // A label with a buddy underlines its mnemonic instead of drawing the ampersand.
    const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0) |
                      (label.buddy() ? Qt::TextShowMnemonic : 0);
    return {room, TextSize(label.font(), label.text(), flags, room)};
}

Drawn GroupBoxCaption(const QGroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    const QRect label =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    // The caption's place must lie inside the box, and the caption inside its place.
    const QRectF room = QRectF(label).intersected(QRectF(box.rect()));
    return {room,
            TextSize(box.font(), box.title(), int(box.alignment()) | Qt::TextShowMnemonic, room)};
}

// How the text of one control is drawn, or nothing for a control without text.
std::optional<Drawn> TextOf(const QWidget& control) {
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        return ButtonText(*button);
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(&control)) {
        return CheckBoxText(*box);
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control);
        label && label->pixmap().isNull()) {
        return label->text().isEmpty() ? std::nullopt : std::optional(LabelText(*label));
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
        return GroupBoxCaption(*box);
    }
    return std::nullopt;
}

QString Describe(const QRectF& r) {
    return QStringLiteral("%1 x %2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

const DialogTemplate& TemplateById(int id) {
    switch (id) {
    case 100:
        return Template100();
    case 102:
        return Template102();
    case 130:
        return Template130();
    case 131:
        return Template131();
    default:
        return Template132();
    }
}

class TextFitTest : public ::testing::TestWithParam<int> {};

TEST_P(TextFitTest, EveryTextFitsItsControl) {
    const DialogTemplate& tmpl = TemplateById(GetParam());
    ASSERT_EQ(tmpl.id, GetParam());
    CDialog dialog(tmpl);
    dialog.Create();
    const char* wanted = std::getenv("QT_SCALE_FACTOR");
    EXPECT_DOUBLE_EQ(dialog.devicePixelRatioF(), wanted ? std::atof(wanted) : 1.0);

    // The dialog's children are its controls, in template order.
    const QList<QWidget*> controls = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(static_cast<std::size_t>(controls.size()), tmpl.controls.size());
    int texts = 0;
    for (std::size_t i = 0; i < tmpl.controls.size(); ++i) {
        const ControlTemplate& item = tmpl.controls[i];
        QWidget* control = controls[static_cast<qsizetype>(i)];
        SCOPED_TRACE(testing::Message()
                     << "control " << i << " (id " << item.id << ") \"" << item.text << "\"");
        ASSERT_EQ(control->geometry(), dialog.MapDialogRect(QRect(item.x, item.y, item.w, item.h)));
        auto* button = qobject_cast<QPushButton*>(control);
        // A push-like radio button is measured pressed and let out: its look changes.
        const int states = button && button->isCheckable() ? 2 : 1;
        for (int state = 0; state < states; ++state) {
            if (states == 2) {
                button->setChecked(state == 1);
            }
            const std::optional<Drawn> drawn = TextOf(*control);
            if (!drawn) {
                continue;
            }
            ++texts;
            EXPECT_LE(drawn->text.width(), drawn->room.width())
                << "too wide: " << drawn->text.width() << " in "
                << Describe(drawn->room).toStdString() << (state ? " (pressed)" : "");
            EXPECT_LE(drawn->text.height(), drawn->room.height())
                << "too high: " << drawn->text.height() << " in "
                << Describe(drawn->room).toStdString() << (state ? " (pressed)" : "");
        }
    }
    EXPECT_GT(texts, 0) << "no text measured";
}

INSTANTIATE_TEST_SUITE_P(Templates, TextFitTest, ::testing::Values(100, 102, 130, 131, 132));

// The room plan window, laid out by Qt, at the size it opens with and at its smallest: every
// label, button and group caption whole, with the figures and warnings it shows for a room
// that warns of everything.
TEST(TextFitRoomPlan, EveryTextFitsItsControl) {
    ProjectionState state;
    const PictureBuffer picture;
    RoomPlanInputs inputs;
    inputs.roomLength = 3.0;
    inputs.ceilingHeight = 2.0;
    inputs.second = SecondProjector::SideBySide;
    for (const bool smallest : {false, true}) {
        SCOPED_TRACE(smallest ? "smallest" : "as opened");
        CRoomPlanDlg dialog(state, picture, inputs, {});
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const char* wanted = std::getenv("QT_SCALE_FACTOR");
        EXPECT_DOUBLE_EQ(dialog.devicePixelRatioF(), wanted ? std::atof(wanted) : 1.0);
        if (smallest) {
            dialog.resize(dialog.minimumSizeHint());
            QApplication::processEvents();
        }
        int texts = 0;
        for (QWidget* control : dialog.findChildren<QWidget*>()) {
            if (!control->isVisible())
                continue;
            std::optional<Drawn> drawn = TextOf(*control);
            if (!drawn)
                continue;
            // A label with a buddy shows its access key underlined, not as an ampersand.
            if (const auto* label = qobject_cast<QLabel*>(control); label && label->buddy()) {
                drawn->text = TextSize(label->font(), label->text(),
                                       int(label->alignment()) | Qt::TextShowMnemonic, drawn->room);
            }
            ++texts;
            SCOPED_TRACE(control->objectName().toStdString() + " \"" +
                         (qobject_cast<QLabel*>(control)
                              ? qobject_cast<QLabel*>(control)->text().toStdString()
                              : std::string()) +
                         "\"");
            EXPECT_LE(drawn->text.width(), drawn->room.width())
                << "too wide in " << Describe(drawn->room).toStdString();
            EXPECT_LE(drawn->text.height(), drawn->room.height())
                << "too high in " << Describe(drawn->room).toStdString();
        }
        EXPECT_GT(texts, 40);
    }
}

// The windows laid out by Qt: every text inside its widget as the window first opens.
void ExpectEveryTextFits(QWidget& window) {
    int texts = 0;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible())
            continue;
        const std::optional<Drawn> drawn = TextOf(*control);
        if (!drawn)
            continue;
        ++texts;
        SCOPED_TRACE(control->objectName().toStdString());
        // Without a buddy a label draws an access key's ampersand as it stands.
        if (const auto* label = qobject_cast<const QLabel*>(control); label && !label->buddy()) {
            EXPECT_FALSE(label->text().contains('&')) << label->text().toStdString();
        }
        EXPECT_LE(drawn->text.width(), drawn->room.width())
            << "too wide: " << drawn->text.width() << " in " << Describe(drawn->room).toStdString();
        EXPECT_LE(drawn->text.height(), drawn->room.height())
            << "too high: " << drawn->text.height() << " in "
            << Describe(drawn->room).toStdString();
    }
    EXPECT_GT(texts, 0) << "no text measured";
}

TEST(LayoutTextFit, LensListTextsFit) {
    CLensListDlg dialog({{{"Zoom", LensKind::Zoom, 700, 1200}}, 250, 3000, 900});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ExpectEveryTextFits(dialog);
}

} // namespace
