#include "CRoomPlanDlg.h"
#include "ProgramOutput.h"
#include "SaveFileDialog.h"

#include "TempDir.h"
#include "TestApp.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

// The room plan window alone, over the calculator's default state (90 mm, 7 m, a 300 x 200
// cm screen, a 34.8 x 23.4 mm slide: the image 2.7067 x 1.82 m) and the default room.
namespace {

class RoomPlanWindow : public ::testing::Test {
protected:
    ~RoomPlanWindow() override { SetSaveFileChooser({}); }

    void Open(const RoomPlanInputs& inputs = {}) {
        dialog = std::make_unique<CRoomPlanDlg>(
            state, picture, inputs, [this](const RoomPlanInputs& in) { saved.push_back(in); });
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    QString Figure(const char* key) const {
        const auto* label = dialog->findChild<QLabel*>(QStringLiteral("figuur-") + key);
        return label ? label->text() : QStringLiteral("(geen label %1)").arg(key);
    }
    bool Red(const char* key) const {
        const QLabel* label = dialog->findChild<QLabel*>(QStringLiteral("figuur-") + key);
        return label->palette().color(QPalette::WindowText) == QColor(190, 0, 0) &&
               label->font().bold();
    }
    QString Warnings() const {
        const auto* label = dialog->findChild<QLabel*>(QStringLiteral("waarschuwingen"));
        return label->isVisible() ? label->text() : QString();
    }
    QDoubleSpinBox* Box(const char* name) const {
        return dialog->findChild<QDoubleSpinBox*>(QString::fromUtf8(name));
    }
    // Focuses the field, selects what it holds, types over it and presses Enter.
    void Type(const char* name, const char* text) {
        QDoubleSpinBox* box = Box(name);
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(text));
        QTest::keyClick(box, Qt::Key_Return);
    }

    ProjectionState state;
    PictureBuffer picture;
    std::vector<RoomPlanInputs> saved;
    std::unique_ptr<CRoomPlanDlg> dialog;
};

TEST_F(RoomPlanWindow, TheDefaultRoomInFigures) {
    Open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("AV Holvaro - Zaalplan"));
    EXPECT_FALSE(dialog->isModal());
    // atan((2.00 - 1.20) / 7) = 6.52 degrees, aimed up.
    EXPECT_EQ(Figure("kantelhoek"), QStringLiteral("6.5\u00b0"));
    // 1000 lm on 2.7067 x 1.82 = 4.926 m2: 203 lx, 203 / pi = 65 cd/m2.
    EXPECT_EQ(Figure("helderheid"), QStringLiteral("203 lx, 65 cd/m\u00b2: verduisterde zaal"));
    // 100 lx from 1000 lm: W^2 x 23.4 / 34.8 = 10 m2, W = 3.856 m.
    EXPECT_EQ(Figure("grootste"), QStringLiteral("3.86 m"));
    // Rows from 2 x 1.82 = 3.64 m every 0.90 m to the 12 m wall: ten, the lens after four.
    EXPECT_EQ(Figure("rijen"), QStringLiteral("10 rijen, eerste op 3.64 m, laatste op 11.74 m"));
    EXPECT_EQ(Figure("projector"), QStringLiteral("tussen rij 4 en 5"));
    EXPECT_EQ(Figure("zitplaatsen"), QStringLiteral("140"));
    // The lens at 1.20 m sits below the seated heads at 1.30 m: hit from the first row.
    EXPECT_TRUE(
        Figure("bundel").endsWith(QStringLiteral("de bundel raakt de hoofden vanaf 3.64 m")))
        << Figure("bundel").toStdString();
    EXPECT_TRUE(Red("bundel"));
    EXPECT_FALSE(Red("kantelhoek"));
    EXPECT_EQ(Figure("overvloei"), QStringLiteral("geen tweede projector"));
    EXPECT_EQ(Warnings(), QString());
    EXPECT_FALSE(Box("lensafstand")->isEnabled());
}

TEST_F(RoomPlanWindow, TypedInputsAreClampedSavedAndChangeTheFigures) {
    struct Case {
        const char* box;
        const char* typed;
        double value; // as the box holds it after Enter
        const char* figure;
        const char* shows; // the figure (or, for "", the warnings) holds this
    };
    const Case cases[] = {
        {"objectiefhoogte", "2,00", 2.0, "kantelhoek", "0.0\u00b0"},
        {"objectiefhoogte", "2,00", 2.0, "trapezium", "verschil 0.0 cm"},
        {"objectiefhoogte", "2,00", 2.0, "remedie", "niet nodig"},
        // 1.2 m lens, 3.00 m image centre: atan(1.8 / 7) = 14.42 degrees.
        {"onderkant", "2", 2.0, "kantelhoek", "14.4\u00b0"},
        {"lengte", "999", 100.0, "rijen", "laatste op 14.44 m"},
        {"lengte", "5", 5.0, "rijen", "2 rijen"},
        {"lengte", "5", 5.0, "",
         "De projector staat buiten de zaal: 7.00 m van het scherm in "
         "een zaal van 5.00 m."},
        {"lengte", "0,5", 2.0, "", "De eerste rij ligt achter de laatste."},
        {"plafondhoogte", "2,5", 2.5, "", "De bovenkant van het scherm komt boven het plafond."},
        // 100 lm: 20 lx.
        {"lichtstroom", "100", 100.0, "helderheid", "20 lx, 6 cd/m\u00b2: te donker"},
        {"lichtstroom", "3000", 3000.0, "helderheid", "609 lx, 194 cd/m\u00b2: ook met licht"},
        {"winst", "0", 0.1, "helderheid", "203 lx, 6 cd/m\u00b2"},
        // Seats 1.5 m wide at most: 2 x min(x tan 30, 4) / 1.5 whole per row: 2 + 3 + 4 + 4 + 6
        // x 5.
        {"stoelbreedte", "7", 1.5, "zitplaatsen", "43"},
        // Heads at 1.0 m stay below the whole beam: the least clearance over the first row,
        // 1.148 m beam there.
        {"hoofdhoogte", "1", 1.0, "bundel", "14.8 cm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        saved.clear();
        Open();
        Type(c.box, c.typed);
        EXPECT_DOUBLE_EQ(Box(c.box)->value(), c.value);
        const QString shown = *c.figure ? Figure(c.figure) : Warnings();
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.shows))) << shown.toStdString();
        ASSERT_FALSE(saved.empty());
        EXPECT_DOUBLE_EQ(dialog->Inputs().lensHeight, saved.back().lensHeight);
        EXPECT_DOUBLE_EQ(saved.back().roomLength, Box("lengte")->value());
    }
}

TEST_F(RoomPlanWindow, TheChoicesByKeyboard) {
    Open();
    auto* second = dialog->findChild<QComboBox*>(QStringLiteral("tweede"));
    second->setFocus(Qt::TabFocusReason);
    QTest::keyClick(second, Qt::Key_Down); // boven elkaar
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.back().second, SecondProjector::Stacked);
    EXPECT_TRUE(Box("lensafstand")->isEnabled());
    // Lenses at 1.30 and 1.10 m, 7 m out, aimed at 2.00 m: the top corners lie 13.6 mm
    // apart (worked by the angle sum, as in the geometry's test).
    EXPECT_EQ(Figure("overvloei"),
              QStringLiteral("hoeken tot 13.6 mm uit elkaar, aan de bovenrand"));

    auto* lastRow = dialog->findChild<QComboBox*>(QStringLiteral("laatsterij"));
    lastRow->setFocus(Qt::TabFocusReason);
    QTest::keyClick(lastRow, Qt::Key_Down); // 6 x: the last row by 10.92 m
    EXPECT_EQ(saved.back().lastRowFactor, 6);
    EXPECT_EQ(Figure("rijen"), QStringLiteral("9 rijen, eerste op 3.64 m, laatste op 10.84 m"));
}

TEST_F(RoomPlanWindow, FollowsTheStateItIsGiven) {
    Open();
    ProjectionState nearer = state;
    nearer.distance = 4.0;
    nearer.Solve(); // 4 x 34.8 / 90 = 1.5467 m wide, 1.04 m high
    dialog->FollowState(nearer);
    // atan(0.8 / 4) = 11.31 degrees.
    EXPECT_EQ(Figure("kantelhoek"), QStringLiteral("11.3\u00b0"));
    EXPECT_EQ(Figure("beeld"), QStringLiteral("1.55 m \u00d7 1.04 m"));
}

TEST_F(RoomPlanWindow, EveryInputIsNamedAndReachedByTab) {
    Open();
    QWidget* first = Box("lengte");
    first->setFocus(Qt::TabFocusReason);
    std::vector<QString> reached;
    QWidget* at = first;
    for (int step = 0; step < 40; ++step) {
        if (qobject_cast<QAbstractSpinBox*>(at) || qobject_cast<QComboBox*>(at)) {
            EXPECT_FALSE(at->accessibleName().isEmpty()) << at->objectName().toStdString();
            reached.push_back(at->objectName());
        }
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        if (at == first)
            break;
    }
    // Every input but the lens spacing, disabled without a second projector.
    EXPECT_EQ(reached.size(), 12u);
    EXPECT_EQ(Box("lengte")->accessibleName(), QStringLiteral("Lengte (m, 2\u2013100)"));
}

TEST_F(RoomPlanWindow, EscapeAndTheCloseButtonCloseIt) {
    Open();
    QTest::keyClick(Box("lengte"), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    Open();
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("sluiten")), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(RoomPlanWindow, ThePdfHoldsTheRoomPlanOnItsSecondPage) {
    TempDir dir;
    const QString path = QString::fromStdString(dir.Utf8("opstelling.pdf"));
    SetSaveFileChooser([&](QWidget*, const SaveFileRequest&) { return std::optional(path); });
    MessageBoxRecorder boxes;
    RoomPlanInputs inputs;
    inputs.second = SecondProjector::Stacked;
    Open(inputs);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pdf")), Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty());
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(ProgramOutput(QStringLiteral("pdfinfo"), {path})
                    .contains(QRegularExpression(QStringLiteral("^Pages: +2$"),
                                                 QRegularExpression::MultilineOption)));
    const QString first = ProgramOutput(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-raw"), QStringLiteral("-l"),
                                         QStringLiteral("1"), path, QStringLiteral("-")});
    EXPECT_TRUE(first.contains(QStringLiteral("opstelling")));
    EXPECT_FALSE(first.contains(QStringLiteral("Kantelhoek")));
    const QString second = ProgramOutput(QStringLiteral("pdftotext"),
                                         {QStringLiteral("-raw"), QStringLiteral("-f"),
                                          QStringLiteral("2"), path, QStringLiteral("-")});
    for (const char* expected :
         {"zaalplan", "Kantelhoek 6.5\u00b0", "Zitplaatsen 140", "203 lx", "13.6 mm", "bovenrand",
          "Objectief boven de vloer 1.20 m", "Lichtstroom 1000 lm",
          "12.00 m \u00d7 8.00 m \u00d7 3.00 m", "zijaanzicht", "bovenaanzicht"}) {
        EXPECT_TRUE(second.contains(QString::fromUtf8(expected))) << expected << " not in:\n"
                                                                  << second.toStdString();
    }
    if (qEnvironmentVariableIsSet("KEEP_PDF"))
        QFile::copy(path, qEnvironmentVariable("KEEP_PDF") + QStringLiteral("zaalplan.pdf"));
}

} // namespace
