#include "CRoomPlanDlg.h"
#include "CalculatorFixture.h"
#include "SystemMenu.h"
#include "Trackbar.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <cmath>
#include <numbers>

namespace {

// The room plan beside the calculator, as the user opens and uses it.
class CalculatorRoomPlanTest : public CalculatorTest {
protected:
    CRoomPlanDlg* Plan() const { return dialog->RoomPlanWindow(); }
    QString Figure(const char* key) const {
        return Plan()->findChild<QLabel*>(QStringLiteral("figuur-") + key)->text();
    }
    // The tilt the window should show for the distance the calculator shows, worked out
    // here: the lens at 1.20 m aimed at the screen's centre at 1.00 + 2.00 / 2 m.
    QString TiltFor(const QString& distanceText) const {
        const double d = distanceText.toDouble();
        const double degrees = std::atan((2.0 - 1.2) / d) * 180 / std::numbers::pi;
        return QString::number(degrees, 'f', 1) + QStringLiteral("\u00b0");
    }
    // The keyboard back in the calculator, as a click on it would do.
    void BackToCalculator() {
        dialog->activateWindow();
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return QApplication::activeWindow() == dialog.get(); }));
    }
    // Ctrl+R in the calculator; the room plan then has the keyboard.
    void OpenPlan() {
        BackToCalculator();
        QWidget* focus = dialog->GetFocus();
        QTest::keyClick(focus ? focus : dialog.get(), Qt::Key_R, Qt::ControlModifier);
        ASSERT_NE(Plan(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Plan(); }));
    }
    // Where the slider's handle is drawn, in the slider's coordinates.
    static QPoint Handle(Trackbar& slider) {
        QStyleOptionSlider option;
        option.initFrom(&slider);
        option.orientation = slider.orientation();
        option.minimum = slider.minimum();
        option.maximum = slider.maximum();
        option.sliderPosition = slider.sliderPosition();
        option.sliderValue = slider.value();
        option.upsideDown = slider.invertedAppearance();
        option.subControls = QStyle::SC_SliderHandle;
        return slider.style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider)
            .center();
    }
};

TEST_F(CalculatorRoomPlanTest, TheWindowMenuOffersTheRoomPlanBelowTheTable) {
    Open();
    QStringList texts;
    for (const QAction* action : dialog->GetSystemMenu()->Menu().actions())
        texts << action->text();
    const qsizetype table = texts.indexOf(QStringLiteral("&Projectietabel...\tCtrl+T"));
    ASSERT_GE(table, 0);
    EXPECT_EQ(texts.value(table + 1), QStringLiteral("&Zaalplan...\tCtrl+R"));
    dialog->SendSysCommand(IDM_ROOMPLAN);
    ASSERT_NE(Plan(), nullptr);
    EXPECT_TRUE(Plan()->isVisible());
    EXPECT_FALSE(Plan()->isModal());
}

TEST_F(CalculatorRoomPlanTest, OneWindowAtATimeClosedByEscapeAndWithTheCalculator) {
    Open();
    // Ctrl+R in an edit field opens the window and leaves the field as it was.
    ASSERT_EQ(FocusId(), IDC_SCREEN_WIDTH);
    OpenPlan();
    EXPECT_EQ(Text(IDC_SCREEN_WIDTH), QStringLiteral("300"));
    CRoomPlanDlg* first = Plan();
    OpenPlan();
    EXPECT_EQ(Plan(), first);
    EXPECT_EQ(dialog->findChildren<CRoomPlanDlg*>().size(), 1);

    // Escape closes it and lets it go; Ctrl+R opens a new one.
    QTest::keyClick(Plan()->findChild<QDoubleSpinBox*>(QStringLiteral("lengte")), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Plan() == nullptr; }));
    OpenPlan();
    QPointer<CRoomPlanDlg> plan = Plan();
    dialog.reset();
    EXPECT_TRUE(plan.isNull());
}

TEST_F(CalculatorRoomPlanTest, TheFiguresFollowTheCalculatorLive) {
    Open();
    OpenPlan();
    EXPECT_EQ(Figure("kantelhoek"), TiltFor(Text(IDC_DISTANCE)));
    EXPECT_EQ(Figure("kantelhoek"), QStringLiteral("6.5\u00b0"));

    // A drag of the distance slider: the figure changes while the handle moves.
    auto* slider = dialog->GetDlgItemAs<Trackbar>(IDC_DISTANCE_SLIDER);
    const QPoint from = Handle(*slider);
    QTest::mousePress(slider, Qt::LeftButton, {}, from);
    QTest::mouseMove(slider, from + QPoint(slider->width() / 5, 0));
    const QString during = Text(IDC_DISTANCE);
    EXPECT_NE(during, QStringLiteral("7.00"));
    EXPECT_EQ(Figure("kantelhoek"), TiltFor(during));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, from + QPoint(slider->width() / 5, 0));
    EXPECT_EQ(Figure("kantelhoek"), TiltFor(Text(IDC_DISTANCE)));

    // Typed into the calculator and taken with Tab: 2 m, atan(0.8 / 2) = 21.8 degrees.
    BackToCalculator();
    Type(IDC_DISTANCE, "2");
    Key(Qt::Key_Tab);
    EXPECT_EQ(Text(IDC_DISTANCE), QStringLiteral("2.00"));
    EXPECT_EQ(Figure("kantelhoek"), QStringLiteral("21.8\u00b0"));
    // 2 x 34.8 / 90 = 0.7733 m wide, 0.52 m high.
    EXPECT_EQ(Figure("beeld"), QStringLiteral("0.77 m \u00d7 0.52 m"));

    // A wheel step on the distance: 2.01 m, atan(0.8 / 2.01) = 21.70 degrees.
    dialog->GotoDlgCtrl(dialog->GetDlgItem(IDC_DISTANCE));
    Wheel(120);
    EXPECT_EQ(Text(IDC_DISTANCE), QStringLiteral("2.01"));
    EXPECT_EQ(Figure("kantelhoek"), QStringLiteral("21.7\u00b0"));
    EXPECT_EQ(Figure("kantelhoek"), TiltFor(Text(IDC_DISTANCE)));
}

TEST_F(CalculatorRoomPlanTest, InputsAreSavedInTheirOwnSectionAndComeBack) {
    Open();
    OpenPlan();
    auto* lens = Plan()->findChild<QDoubleSpinBox*>(QStringLiteral("objectiefhoogte"));
    lens->setFocus(Qt::TabFocusReason);
    lens->selectAll();
    QTest::keyClicks(lens, QStringLiteral("2,35"));
    QTest::keyClick(lens, Qt::Key_Return);
    EXPECT_EQ(store->Text("Room Plan", "Lens Height"), "235");
    const std::optional<std::string> distance = store->Text("Settings", "Distance");
    Plan()->reject();
    EXPECT_TRUE(QTest::qWaitFor([this] { return Plan() == nullptr; }));
    OpenPlan();
    EXPECT_DOUBLE_EQ(Plan()->findChild<QDoubleSpinBox*>(QStringLiteral("objectiefhoogte"))->value(),
                     2.35);
    // The calculator's own keys are left as they were.
    EXPECT_EQ(store->Text("Settings", "Distance"), distance);
}

} // namespace
