#pragma once

#include "CDialog.h"
#include "KeyState.h"
#include "MessageBox.h"
#include "TestApp.h"

#include <QLineEdit>
#include <QString>
#include <string>
#include <vector>

// Ids of the test dialog's controls.
enum TestId {
    kNumber = 10, // integer edit, digits only
    kText = 11,   // text edit
    kSecond = 12, // integer edit after the text
    kFirstRadio = 20,
    kCheck = 30,
    kBar = 40,
    kSpin = 50,
    kButton = 60,
    kDefault = 61, // only in the template with a default button
};

const DialogTemplate& TestTemplate();
const DialogTemplate& TestTemplateWithDefault();

// A dialog that records every notification its map receives.
class TestDialog : public CDialog {
public:
    explicit TestDialog(const DialogTemplate& tmpl = TestTemplate());

    std::int32_t number = 0;
    std::string text;
    std::int32_t second = 0;
    std::int32_t radio = 0;
    std::int32_t check = 0;

    std::vector<std::string> log; // "kill 10", "click 60", "scroll 1 57", "spin 1", ...
    int okCount = 0;

    QLineEdit* Edit(int id) const { return GetDlgItemAs<QLineEdit>(id); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override { ++okCount; }
};
