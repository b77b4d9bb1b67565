#pragma once

#include "CDialog.h"

#include <cstdint>
#include <string>

// One run of a dialog's DoDataExchange: writing members into controls, or reading the
// controls back (save and validate). A failed read stops the run: the items after it are
// neither read nor written.
class CDataExchange {
public:
    CDataExchange(CDialog* dialog, bool saveAndValidate)
        : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    CDialog* const m_pDlgWnd;
    const bool m_bSaveAndValidate;

    bool Failed() const { return failed_; }
    // Tells the user that field does not hold a whole number, puts the focus back on it
    // with its text selected, and stops the run.
    void FailInteger(QWidget* field);

private:
    bool failed_ = false;
};

// Attaches member to control id at the first exchange; later exchanges leave it.
template <class T> void DDX_Control(CDataExchange* pDX, int id, T*& member) {
    if (!pDX->Failed() && member == nullptr) {
        member = pDX->m_pDlgWnd->GetDlgItemAs<T>(id);
    }
}

// The field's whole text.
void DDX_Text(CDataExchange* pDX, int id, std::string& value);
// The field as a whole number (ReadDialogInteger); written in plain decimal.
void DDX_Text(CDataExchange* pDX, int id, std::int32_t& value);
// The index of the pressed button of the radio group starting at id, -1 for none. Writing
// presses button i exactly when i equals value.
void DDX_Radio(CDataExchange* pDX, int id, std::int32_t& value);
// 0 unchecked, 1 checked (2 undetermined for a three-state box); a value outside 0..2 is
// written as 0.
void DDX_Check(CDataExchange* pDX, int id, std::int32_t& value);
