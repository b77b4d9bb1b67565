#pragma once

#include "DialogTemplate.h"
#include "DialogUnits.h"
#include "MessageBox.h"
#include "MessageMap.h"

#include <QDialog>
#include <memory>
#include <vector>

class CDataExchange;
class QAbstractButton;
class SystemMenu;

// A dialog built from a template: its controls are found by id (each control's objectName
// is its decimal id), its events reach the handlers of its MessageMap, and its data
// exchange (DoDataExchange) runs through UpdateData.
//
// Keys: Enter presses the focused push button, otherwise sends the default button's id
// (IDOK when the template has none); Escape and the close box send IDCANCEL. IDOK and
// IDCANCEL run OnOK and OnCancel unless the map handles them. A wheel turn anywhere over
// the dialog is one MouseWheel message to the dialog; the control under the pointer never
// handles it itself. A right click outside the controls opens the window menu; the Menu
// key or Shift+F10 opens the focused edit's own menu, elsewhere the window menu.
class CDialog : public QDialog {
    Q_OBJECT
public:
    // The dialog without a parent is owned by the application's main window (if another
    // window is that) while it runs modally.
    explicit CDialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);
    ~CDialog() override;

    // Builds the window, runs OnInitDialog, and runs the dialog until EndDialog; then
    // destroys the window (the Destroy handler runs). Answers EndDialog's result.
    int DoModal();
    // Builds the window, runs OnInitDialog and shows it without a loop of its own: for
    // tests and modeless use. EndDialog then hides and destroys it.
    void Create();
    void EndDialog(int result);
    // Runs the Destroy handler once.
    void DestroyWindow();
    int Result() const { return result_; }

    // Writes the members into the controls (false) or reads them back (true). Answers
    // false when a read failed (the user has been told and the focus is on that field).
    bool UpdateData(bool saveAndValidate = true);

    QWidget* GetDlgItem(int id) const;
    template <class T> T* GetDlgItemAs(int id) const { return qobject_cast<T*>(GetDlgItem(id)); }
    // The template id of a control of this dialog, or 0.
    int GetDlgCtrlID(const QWidget* control) const;
    void CheckDlgButton(int id, int check);
    int IsDlgButtonChecked(int id) const;
    // The radio buttons of the group that starts at id, in template order.
    std::vector<QAbstractButton*> RadioGroup(int firstId) const;
    // The control of this dialog that has the keyboard focus, or none.
    QWidget* GetFocus() const;
    // Focus to control; an edit gets its whole text selected.
    void GotoDlgCtrl(QWidget* control);

    void DragAcceptFiles(bool accept);
    SystemMenu* GetSystemMenu();

    // Messages as the window system would send them.
    void SendCommand(int id);
    void SendSysCommand(unsigned id, long lParam = 0);
    // Answers whether the dialog handled the wheel message.
    bool SendMouseWheel(unsigned flags, short zDelta, QPoint point);

    QRect MapDialogRect(const QRect& units) const;

protected:
    // Default: writes the members into the controls; true gives the focus to the first
    // control with a tab stop.
    virtual bool OnInitDialog();
    // Default: reads the controls back and, if that worked, ends with IDOK.
    virtual void OnOK();
    // Default: ends with IDCANCEL.
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);
    // Minimise and close, for system commands a dialog does not handle itself.
    void DefaultSysCommand(unsigned id);

    MessageMap& Messages() { return messages_; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct Control {
        const ControlTemplate* item;
        QWidget* widget;
    };

    void BuildWindow();
    void AddControl(const ControlTemplate& item);
    void ConnectNotifications(const Control& control);
    void GroupRadioButtons();
    void InitialFocus();
    void FollowOwner();
    bool Notifying() const { return !lockout_ && !ending_; }
    void WatchWheel(QWidget* widget);
    void ContextMenuFromKeyboard();
    void ShowSystemMenu(QPoint globalPos);

    const DialogTemplate& template_;
    DialogBaseUnits baseUnits_{};
    std::vector<Control> controls_;
    MessageMap messages_;
    std::unique_ptr<SystemMenu> systemMenu_;
    bool built_ = false;
    bool modal_ = false;
    bool ending_ = false;
    bool destroyed_ = false;
    bool lockout_ = false;
    int result_ = 0;
};
