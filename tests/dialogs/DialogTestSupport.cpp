/*
 * Implements the shared dialog test helpers. Each way of opening goes through UseTestApp, so the
 * application and the program icon exist before a dialog is built. OwnerWindowTest gives modal
 * tests a shown, active owner window whose button counts clicks.
 */
#include "DialogTestSupport.h"

#include "AppIcon.h"
#include "IconResources.h"

void UseTestApp() {
    TestApp();
    RegisterIconResource(IDI_APPICON, [] { return LoadAppIcon(); });
}

bool OpenForTest(CDialog& dialog) {
    UseTestApp();
    dialog.Create();
    return QTest::qWaitForWindowActive(&dialog);
}

void TypeInto(CDialog& dialog, int id, const char* text) {
    auto* field = dialog.GetDlgItemAs<QLineEdit>(id);
    dialog.GotoDlgCtrl(field);
    // An empty text is typed as Delete, which clears the selected contents, since typing nothing
    // would leave them in place.
    if (*text == '\0') {
        QTest::keyClick(field, Qt::Key_Delete);
    } else {
        QTest::keyClicks(field, text);
    }
}

void ClickOn(CDialog& dialog, int id) {
    QTest::mouseClick(dialog.GetDlgItem(id), Qt::LeftButton);
}

const std::vector<std::function<void(CDialog&)>>& CancelWays() {
    // Built once on first use and shared by every test that loops over the cancel ways.
    static const std::vector<std::function<void(CDialog&)>> ways = {
        [](CDialog& d) { ClickOn(d, IDCANCEL); },
        [](CDialog& d) { QTest::keyClick(d.GetFocus(), Qt::Key_Escape); },
        [](CDialog& d) { d.close(); },
    };
    return ways;
}

void OwnerWindowTest::SetUp() {
    UseTestApp();
    owner = std::make_unique<QWidget>();
    ownerButton = new QPushButton(QStringLiteral("Opener"), owner.get());
    QObject::connect(ownerButton, &QPushButton::clicked, owner.get(), [this] { ++ownerClicks; });
    owner->show();
    // A failed assertion here ends SetUp, so the test body never runs with an inactive owner.
    ASSERT_TRUE(QTest::qWaitForWindowActive(owner.get()));
}

void OwnerWindowTest::ClickOwnerButton() {
    // The click goes to the owner's window handle, at the button's centre in owner coordinates,
    // rather than straight to the button.
    QTest::mouseClick(owner->windowHandle(), Qt::LeftButton, {},
                      ownerButton->mapTo(owner.get(), ownerButton->rect().center()));
}
