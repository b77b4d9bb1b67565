/*
 * Builds a Qt dialog from a dialog template and routes its controls' signals, keys, mouse, wheel,
 * paint and drop events to handlers found in the message map messages_. BuildWindow runs once,
 * before OnInitDialog, from either DoModal or Create. It sizes the window in dialog units, creates
 * each control, groups the radio buttons and filters wheel events. DoModal runs exec and then
 * DestroyWindow; a modeless dialog ends through EndDialog, which hides and destroys it. The flag
 * ending_ is set by every way of ending, and closeEvent lets a close through only once it is set.
 */
#include "CDialog.h"

#include "ButtonControls.h"
#include "CWinApp.h"
#include "ControlFactory.h"
#include "DataExchange.h"
#include "EditControl.h"
#include "StaticControls.h"
#include "SystemMenu.h"
#include "Trackbar.h"
#include "UpDownControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>

namespace {
QString TemplateText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Maps held mouse buttons and Shift and Ctrl to the MK_ bit flags that mouse and wheel handlers
// get; Alt has no flag and is dropped.
unsigned KeyFlags(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    unsigned flags = 0;
    flags |= (buttons & Qt::LeftButton) ? MK_LBUTTON : 0;
    flags |= (buttons & Qt::RightButton) ? MK_RBUTTON : 0;
    flags |= (buttons & Qt::MiddleButton) ? MK_MBUTTON : 0;
    flags |= (modifiers & Qt::ShiftModifier) ? MK_SHIFT : 0;
    flags |= (modifiers & Qt::ControlModifier) ? MK_CONTROL : 0;
    return flags;
}

// A plain push button, not a radio or check box drawn as one.
bool IsPushButton(const QWidget* widget) {
    const auto* button = qobject_cast<const QPushButton*>(widget);
    return button && !button->isCheckable();
}

// Only local files count: a drag that carries web links alone gives an empty list, and so is
// refused.
QStringList LocalFiles(const QMimeData* data) {
    QStringList files;
    if (data) {
        for (const QUrl& url : data->urls()) {
            if (url.isLocalFile()) {
                files << url.toLocalFile();
            }
        }
    }
    return files;
}
} // namespace

CDialog::CDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent), template_(dialogTemplate) {}

CDialog::~CDialog() {
    // The controls outlive the derived dialog's members: they must notify nobody now.
    ending_ = true;
    for (const Control& control : controls_) {
        control.widget->disconnect(this);
        if (auto* frame = qobject_cast<StaticFrame*>(control.widget)) {
            // An empty handler, so a frame that paints later does not call into this dialog's
            // message map.
            frame->SetPaintHandler({});
        }
    }
}

void CDialog::BuildWindow() {
    // A second call, from DoModal after Create or the other way round, does nothing, so the
    // controls are never made twice.
    if (built_) {
        return;
    }
    built_ = true;
    // Widths follow the template font's letters, heights the lines the texts are drawn in.
    const QFont font = TemplateFont(template_);
    const QFont textFont = DialogTextFont(font, template_);
    // MapDialogRect converts every template rectangle with this pair of units.
    baseUnits_ = {BaseUnitsOf(font).x, BaseUnitsOf(textFont).y};
    setFont(textFont);
    setWindowTitle(TemplateText(template_.caption));

    // AppWindow makes a plain window, otherwise a dialog; CustomizeWindowHint keeps only the
    // title-bar buttons added below.
    Qt::WindowFlags flags = (template_.style & WindowStyle::AppWindow) ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (template_.style & WindowStyle::SysMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (template_.style & WindowStyle::MinimizeBox) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    setWindowFlags(flags);
    // The template's width and height in dialog units, turned into pixels; the size is fixed, so
    // the user cannot resize the window.
    setFixedSize(MapDialogRect(QRect(0, 0, template_.width, template_.height)).size());

    controls_.reserve(template_.controls.size());
    for (const ControlTemplate& item : template_.controls) {
        AddControl(item);
    }
    GroupRadioButtons();
    WatchWheel(this);
}

void CDialog::AddControl(const ControlTemplate& item) {
    QWidget* widget = CreateControl(item, this);
    widget->setGeometry(MapDialogRect(QRect(item.x, item.y, item.w, item.h)));
    // An id of -1 leaves the object name empty; any other id becomes the name as text.
    widget->setObjectName(item.id == -1 ? QString() : QString::number(item.id));
    const bool clickable = item.kind == ControlKind::PushButton ||
                           item.kind == ControlKind::RadioButton ||
                           item.kind == ControlKind::CheckBox;
    // A tab stop takes focus by Tab and by click. Buttons, edits and trackbars without one take
    // focus only by click, and every other control never takes focus.
    if (item.style & ControlStyle::TabStop) {
        widget->setFocusPolicy(Qt::StrongFocus);
    } else if (clickable) {
        widget->setFocusPolicy(Qt::ClickFocus);
    } else if (item.kind != ControlKind::Edit && item.kind != ControlKind::Trackbar) {
        widget->setFocusPolicy(Qt::NoFocus);
    } else {
        widget->setFocusPolicy(Qt::ClickFocus);
    }
    // controls_ was reserved to the template's size, so this reference stays valid while more
    // controls are added. item points into template_'s controls.
    const Control& control = controls_.emplace_back(Control{&item, widget});
    ConnectNotifications(control);
    WatchWheel(widget);
}

// Connects each control by its kind: an edit reports focus loss, a button sends its id as a
// command, a trackbar calls the shared scroll handler, a spin control sends its delta, and a frame
// calls the paint handler of its id.
void CDialog::ConnectNotifications(const Control& control) {
    QWidget* widget = control.widget;
    const int id = control.item->id;
    if (auto* edit = qobject_cast<EditControl*>(widget)) {
        connect(edit, &EditControl::focusLost, this, [this, id] {
            if (const auto* handler = Notifying() ? messages_.Find<MessageMap::Action>(
                                                        MessageMap::Event::KillFocus, id)
                                                  : nullptr) {
                (*handler)();
            }
        });
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, id] {
            if (Notifying()) {
                SendCommand(id);
            }
        });
    } else if (auto* bar = qobject_cast<Trackbar*>(widget)) {
        connect(bar, &Trackbar::scrolled, this, [this, bar](int code) {
            // Trackbars share one scroll handler looked up without an id; the bar itself is
            // passed, so the handler can tell the bars apart.
            if (const auto* handler = Notifying() ? messages_.Find<MessageMap::ScrollAction>(
                                                        MessageMap::Event::HScroll)
                                                  : nullptr) {
                (*handler)(code, bar->GetPos(), bar);
            }
        });
    } else if (auto* spin = qobject_cast<UpDownControl*>(widget)) {
        connect(spin, &UpDownControl::deltaPos, this, [this, id](int delta) {
            if (const auto* handler = Notifying() ? messages_.Find<MessageMap::SpinAction>(
                                                        MessageMap::Event::Spin, id)
                                                  : nullptr) {
                (*handler)(delta);
            }
        });
    } else if (auto* frame = qobject_cast<StaticFrame*>(widget)) {
        // Painting does not ask Notifying, so frames keep painting while the dialog ends, until
        // the destructor clears the handler.
        frame->SetPaintHandler([this, id](QPainter& painter, const QRect& exposed) {
            if (const auto* handler =
                    messages_.Find<MessageMap::PaintAction>(MessageMap::Event::Paint, id)) {
                (*handler)(painter, exposed);
            }
        });
    }
}

// Walks the controls in template order: a control with the Group style closes the current group,
// and each radio button joins the open one. Example: radio A with Group, radio B, a label with
// Group, radio C gives the groups {A, B} and {C}. Each member is handed the whole group for its
// arrow keys.
void CDialog::GroupRadioButtons() {
    std::vector<QAbstractButton*> group;
    auto close = [&group] {
        for (QAbstractButton* button : group) {
            static_cast<PushLikeRadio*>(button)->SetGroup(group);
        }
        group.clear();
    };
    for (const Control& control : controls_) {
        if (control.item->style & ControlStyle::Group) {
            // Closing an empty group does nothing.
            close();
        }
        if (control.item->kind == ControlKind::RadioButton) {
            group.push_back(qobject_cast<QAbstractButton*>(control.widget));
        }
    }
    close();
}

void CDialog::WatchWheel(QWidget* widget) {
    // Filters the widget and the children it has now; children made later are not watched.
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

QRect CDialog::MapDialogRect(const QRect& units) const {
    return DialogUnitsToPixels(units, baseUnits_);
}

// A dialog with no parent is put under the main window and keeps its flags; the main window itself
// is skipped.
void CDialog::FollowOwner() {
    if (parentWidget()) {
        return;
    }
    CWinApp* app = AfxGetApp();
    QWidget* owner = app ? app->m_pMainWnd : nullptr;
    if (owner && owner != this) {
        setParent(owner, windowFlags());
    }
}

// Focuses the first enabled tab-stop control in template order; when there is none, the focus is
// left alone.
void CDialog::InitialFocus() {
    for (const Control& control : controls_) {
        if ((control.item->style & ControlStyle::TabStop) && control.widget->isEnabled()) {
            GotoDlgCtrl(control.widget);
            return;
        }
    }
}

int CDialog::DoModal() {
    BuildWindow();
    FollowOwner();
    // When OnInitDialog answers false, the default focus is skipped.
    if (OnInitDialog()) {
        InitialFocus();
    }
    // OnInitDialog may already have ended the dialog; then exec is skipped, and result_ keeps what
    // EndDialog stored.
    modal_ = !ending_;
    if (modal_) {
        result_ = exec();
        // The keyboard goes back to the owner, whatever the window manager does.
        if (QWidget* owner = parentWidget()) {
            owner->window()->activateWindow();
        }
    }
    modal_ = false;
    // The Destroy handler runs here unless it has already run.
    DestroyWindow();
    return result_;
}

void CDialog::Create() {
    BuildWindow();
    if (OnInitDialog()) {
        InitialFocus();
    }
    show();
}

void CDialog::EndDialog(int result) {
    result_ = result;
    // The focus leaves the controls first, as it does when the window system ends a
    // dialog, so the field being edited reports its focus loss once while still visible.
    if (GetFocus() && GetFocus() != this) {
        setFocus(Qt::OtherFocusReason);
    }
    // Set only after the focus move, so that the focus loss above is reported first; from here on,
    // closeEvent accepts any close.
    ending_ = true;
    if (modal_) {
        done(result);
    } else {
        hide();
        DestroyWindow();
    }
}

void CDialog::DestroyWindow() {
    // Guarded so that the Destroy handler runs at most once, since both EndDialog and DoModal call
    // here.
    if (destroyed_) {
        return;
    }
    destroyed_ = true;
    ending_ = true;
    if (const auto* handler = messages_.Find<MessageMap::Action>(MessageMap::Event::Destroy)) {
        (*handler)();
    }
}

bool CDialog::UpdateData(bool saveAndValidate) {
    // The previous lockout is restored rather than cleared, so a nested exchange does not lift an
    // outer one.
    const bool previous = lockout_;
    lockout_ = true;
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    lockout_ = previous;
    // A failed exchange gives false, and OnOK then keeps the dialog open.
    return !exchange.Failed();
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    if (UpdateData(true)) {
        EndDialog(IDOK);
    }
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

QWidget* CDialog::GetDlgItem(int id) const {
    for (const Control& control : controls_) {
        if (control.item->id == id) {
            return control.widget;
        }
    }
    return nullptr;
}

int CDialog::GetDlgCtrlID(const QWidget* widget) const {
    for (const Control& control : controls_) {
        if (control.widget == widget) {
            return control.item->id;
        }
    }
    // A widget that is not one of the template's controls gives 0.
    return 0;
}

void CDialog::CheckDlgButton(int id, int check) {
    if (auto* button = GetDlgItemAs<QAbstractButton>(id)) {
        button->setChecked(check != 0);
    }
}

int CDialog::IsDlgButtonChecked(int id) const {
    const auto* button = GetDlgItemAs<QAbstractButton>(id);
    return button && button->isChecked() ? 1 : 0;
}

// Collects the radio buttons from the control with firstId up to the next control after it that
// has the Group style. The first control's own Group style does not stop the walk, and an unknown
// id gives an empty list.
std::vector<QAbstractButton*> CDialog::RadioGroup(int firstId) const {
    std::vector<QAbstractButton*> group;
    bool inGroup = false;
    for (const Control& control : controls_) {
        if (inGroup && (control.item->style & ControlStyle::Group)) {
            break;
        }
        inGroup = inGroup || control.item->id == firstId;
        if (inGroup && control.item->kind == ControlKind::RadioButton) {
            group.push_back(qobject_cast<QAbstractButton*>(control.widget));
        }
    }
    return group;
}

QWidget* CDialog::GetFocus() const {
    QWidget* focus = QApplication::focusWidget();
    // Null when the application's focus is outside this dialog.
    return focus && (focus == this || isAncestorOf(focus)) ? focus : nullptr;
}

void CDialog::GotoDlgCtrl(QWidget* control) {
    if (!control) {
        return;
    }
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // A line edit gets all its text selected, so typing replaces it.
        edit->selectAll();
    }
}

void CDialog::DragAcceptFiles(bool accept) {
    setAcceptDrops(accept);
}

SystemMenu* CDialog::GetSystemMenu() {
    if (!(template_.style & WindowStyle::SysMenu)) {
        return nullptr;
    }
    // Made on first request, with a minimize entry only when the template has a minimize box; its
    // choices go to SendSysCommand.
    if (!systemMenu_) {
        systemMenu_ =
            std::make_unique<SystemMenu>(this, (template_.style & WindowStyle::MinimizeBox) != 0,
                                         [this](unsigned id) { SendSysCommand(id); });
    }
    return systemMenu_.get();
}

void CDialog::SendCommand(int id) {
    // The message map's handler wins; without one, only OK and Cancel have a default action, and
    // any other id does nothing.
    if (messages_.DispatchCommand(id)) {
        return;
    }
    if (id == IDOK) {
        OnOK();
    } else if (id == IDCANCEL) {
        OnCancel();
    }
}

void CDialog::SendSysCommand(unsigned id, long lParam) {
    if (const auto* handler =
            messages_.Find<MessageMap::SysCommandAction>(MessageMap::Event::SysCommand)) {
        (*handler)(id, lParam);
    } else {
        DefaultSysCommand(id);
    }
}

void CDialog::DefaultSysCommand(unsigned id) {
    // Compared with the low four bits cleared. SC_CLOSE becomes a Cancel command, so closing from
    // the menu acts like Escape.
    switch (id & 0xFFF0) {
    case SC_MINIMIZE:
        showMinimized();
        break;
    case SC_CLOSE:
        SendCommand(IDCANCEL);
        break;
    default:
        break;
    }
}

bool CDialog::SendMouseWheel(unsigned flags, short zDelta, QPoint point) {
    const auto* handler = messages_.Find<MessageMap::WheelAction>(MessageMap::Event::MouseWheel);
    return handler && (*handler)(flags, zDelta, point);
}

// Every wheel event on a watched widget is eaten, so controls never scroll by themselves. A
// vertical turn goes to the dialog's wheel handler.
bool CDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // Only a vertical turn is a wheel message; nothing else scrolls a control either.
        const int dy = wheel->angleDelta().y();
        if (dy != 0) {
            SendMouseWheel(KeyFlags(wheel->modifiers(), wheel->buttons()),
                           static_cast<short>(std::clamp(dy, -32768, 32767)),
                           wheel->globalPosition().toPoint());
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        QWidget* focus = GetFocus();
        // A focused plain push button takes Enter as its own click. Otherwise the last push button
        // with the DefaultButton style, in template order, gets the command, or OK when there is
        // none.
        if (IsPushButton(focus)) {
            static_cast<QPushButton*>(focus)->click();
        } else {
            int id = IDOK;
            for (const Control& control : controls_) {
                if (control.item->kind == ControlKind::PushButton &&
                    (control.item->style & ControlStyle::DefaultButton)) {
                    id = control.item->id;
                }
            }
            SendCommand(id);
        }
        event->accept();
        return;
    }
    case Qt::Key_Escape:
        // Escape sends Cancel, whatever has the focus.
        SendCommand(IDCANCEL);
        event->accept();
        return;
    case Qt::Key_F1:
        // No help belongs to the program.
        event->accept();
        return;
    case Qt::Key_F10:
        // Shift+F10 is the Menu key for keyboards without one. The window system turns only
        // the Menu key itself into a context menu request, so the dialog does it here.
        if (event->modifiers() == Qt::ShiftModifier) {
            ContextMenuFromKeyboard();
            event->accept();
            return;
        }
        QWidget::keyPressEvent(event);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void CDialog::closeEvent(QCloseEvent* event) {
    if (ending_) {
        event->accept();
        return;
    }
    // A close from the title bar is refused here and sent on as SC_CLOSE, which becomes Cancel by
    // default; the handler decides whether EndDialog follows.
    event->ignore();
    SendSysCommand(SC_CLOSE);
}

void CDialog::contextMenuEvent(QContextMenuEvent* event) {
    // A mouse request over a control that takes mouse events is ignored here. Any other request
    // opens the system menu, if the template has one.
    const QWidget* under = childAt(event->pos());
    const bool onControl =
        under && under != this && !under->testAttribute(Qt::WA_TransparentForMouseEvents);
    if (event->reason() == QContextMenuEvent::Mouse && onControl) {
        event->ignore();
        return;
    }
    ShowSystemMenu(event->globalPos());
    event->accept();
}

void CDialog::ContextMenuFromKeyboard() {
    // As for the Menu key: the focused control gets the request at its text cursor (the
    // middle of a control without one); one that has no menu passes it on to the dialog.
    QWidget* target = GetFocus() ? GetFocus() : this;
    const QPoint at = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at),
                              Qt::NoModifier);
    // The request goes straight to the target, in the target's own coordinates.
    QApplication::sendEvent(target, &request);
}

void CDialog::ShowSystemMenu(QPoint globalPos) {
    if (SystemMenu* menu = GetSystemMenu()) {
        menu->Menu().popup(globalPos);
    }
}

void CDialog::mousePressEvent(QMouseEvent* event) {
    // Only a left press is taken, and only when there is a LButtonDown handler; every other press
    // goes to QDialog.
    if (event->button() == Qt::LeftButton) {
        if (const auto* handler =
                messages_.Find<MessageMap::MouseAction>(MessageMap::Event::LButtonDown)) {
            (*handler)(KeyFlags(event->modifiers(), event->buttons()), event->position().toPoint());
            event->accept();
            return;
        }
    }
    QDialog::mousePressEvent(event);
}

void CDialog::paintEvent(QPaintEvent* event) {
    // The paint handler under id 0 draws the dialog itself; without one, the paint event does
    // nothing.
    if (const auto* handler =
            messages_.Find<MessageMap::PaintAction>(MessageMap::Event::Paint, 0)) {
        QPainter painter(this);
        (*handler)(painter, event->rect());
    }
}

void CDialog::dragEnterEvent(QDragEnterEvent* event) {
    // The drag is accepted only when drops are on and it carries at least one local file.
    if (acceptDrops() && !LocalFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void CDialog::dropEvent(QDropEvent* event) {
    const QStringList files = LocalFiles(event->mimeData());
    const auto* handler = messages_.Find<MessageMap::DropAction>(MessageMap::Event::DropFiles);
    // With no handler or no local files, the drop is left unaccepted.
    if (!handler || files.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    (*handler)(files);
}
