/*
 * Holds two dialog templates, one with a full set of controls and one with a default button, plus
 * the TestDialog constructor. The constructor registers a message-map handler for each
 * notification it tests, and every handler appends a short text entry to log. The tests compare
 * those entries, such as "kill 10" or "click 60", with what they expect.
 */
#include "TestDialog.h"

#include "DataExchange.h"

#include <array>

namespace {
using namespace ControlStyle;
using K = ControlKind;

// Group on the first radio button and again on the check box keeps the radio group to the three
// consecutive ids from kFirstRadio. The static text has id -1, so it gets no handler.
constexpr std::array<ControlTemplate, 11> kControls{{
    {-1, K::StaticText, 0, 4, 4, 30, 8, "&Getal"},
    {kNumber, K::Edit, Number | Border | TabStop | RightAlign, 40, 4, 40, 12, ""},
    {kText, K::Edit, Border | TabStop, 40, 20, 40, 12, ""},
    {kSecond, K::Edit, Number | Border | TabStop, 40, 36, 40, 12, ""},
    {kFirstRadio, K::RadioButton, Group, 4, 52, 30, 14, "Een"},
    {kFirstRadio + 1, K::RadioButton, 0, 36, 52, 30, 14, "Twee"},
    {kFirstRadio + 2, K::RadioButton, 0, 68, 52, 30, 14, "Drie"},
    {kCheck, K::CheckBox, TabStop | Group, 4, 70, 60, 10, "Vinkje"},
    {kBar, K::Trackbar, TabStop, 4, 84, 120, 15, ""},
    {kSpin, K::UpDown, ArrowKeys, 126, 84, 11, 14, ""},
    {kButton, K::PushButton, TabStop, 4, 104, 50, 14, "Knop"},
}};

constexpr std::array<ControlTemplate, 3> kWithDefault{{
    {kNumber, K::Edit, Number | Border | TabStop, 4, 4, 40, 12, ""},
    {kDefault, K::PushButton, DefaultButton | TabStop, 4, 20, 50, 14, "Standaard"},
    {kButton, K::PushButton, TabStop, 60, 20, 50, 14, "Knop"},
}};

constexpr std::uint32_t kWindow = WindowStyle::SysMenu | WindowStyle::MinimizeBox;

constexpr DialogTemplate kTemplate{900, "Proef", 160, 124, "MS Sans Serif", 8, kWindow, kControls};
constexpr DialogTemplate kDefaultTemplate{901, "Proef", 120,         40, "MS Sans Serif",
                                          8,   kWindow, kWithDefault};
} // namespace

const DialogTemplate& TestTemplate() {
    return kTemplate;
}

const DialogTemplate& TestTemplateWithDefault() {
    return kDefaultTemplate;
}

TestDialog::TestDialog(const DialogTemplate& tmpl) : CDialog(tmpl) {
    // Each handler holds its own copy of record, and every copy writes to this dialog's log.
    auto record = [this](std::string entry) { log.push_back(std::move(entry)); };
    // The three edits log their focus loss with their own id; the stop tests expect "kill 10" from
    // the number edit.
    for (int id : {kNumber, kText, kSecond}) {
        Messages().KillFocus(id, [record, id] { record("kill " + std::to_string(id)); });
    }
    Messages().Command(kButton, [record] { record("click 60"); });
    Messages().Command(kDefault, [record] { record("click 61"); });
    // One handler serves ids 20 to 22 and logs the id that was clicked, so "click 21" means the
    // second button.
    Messages().CommandRange(kFirstRadio, kFirstRadio + 2, [record](int id) {
        record("click " + std::to_string(id));
        return true;
    });
    Messages().HScroll([record](int code, int position, QWidget*) {
        record("scroll " + std::to_string(code) + " " + std::to_string(position));
    });
    Messages().Spin(kSpin, [record](int delta) { record("spin " + std::to_string(delta)); });
    Messages().MouseWheel([record](unsigned flags, short zDelta, QPoint) {
        record("wheel " + std::to_string(zDelta) + " " + std::to_string(flags));
        return true;
    });
    // Every system command is logged. All except id 16 also get the default handling, so for that
    // id the log entry is the only effect.
    Messages().SysCommand([this, record](unsigned id, long) {
        record("syscommand " + std::to_string(id));
        if (id != 16) {
            DefaultSysCommand(id);
        }
    });
    // Destruction is logged last, which the stop tests use to show the window was really torn
    // down.
    Messages().Destroy([record] { record("destroy"); });
}

// Binds the two integer edits, the text edit, the radio group and the check box to the public
// fields in that order.
void TestDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, kNumber, number);
    DDX_Text(pDX, kText, text);
    DDX_Text(pDX, kSecond, second);
    DDX_Radio(pDX, kFirstRadio, radio);
    DDX_Check(pDX, kCheck, check);
}
