/*
 * Carries values between a dialog's members and its controls, in the one direction that
 * m_bSaveAndValidate picks for the run. Each DDX function checks Failed() first, so once
 * FailInteger has marked the run, the later items of the same DoDataExchange are skipped. Controls
 * are found by id through the dialog, and a missing edit or check box is passed over without a
 * message.
 */
#include "DataExchange.h"

#include "EditControl.h"
#include "IntegerText.h"

#include <QAbstractButton>
#include <QCheckBox>

namespace {
EditControl* Field(CDataExchange* pDX, int id) {
    return pDX->m_pDlgWnd->GetDlgItemAs<EditControl>(id);
}
} // namespace

// The flag is what makes the remaining DDX calls of this run return early.
void CDataExchange::FailInteger(QWidget* field) {
    failed_ = true;
    AfxMessageBox(m_pDlgWnd, QStringLiteral("Tik een geheel getal in."),
                  MessageBoxIcon::Exclamation);
    m_pDlgWnd->GotoDlgCtrl(field);
}

void DDX_Text(CDataExchange* pDX, int id, std::string& value) {
    EditControl* field = Field(pDX, id);
    if (pDX->Failed() || !field) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        value = field->text().toStdString();
    } else {
        field->ShowText(QString::fromStdString(value));
    }
}

void DDX_Text(CDataExchange* pDX, int id, std::int32_t& value) {
    EditControl* field = Field(pDX, id);
    if (pDX->Failed() || !field) {
        return;
    }
    if (!pDX->m_bSaveAndValidate) {
        field->ShowText(QString::number(value));
        return;
    }
    // Example: "  42 " stores 42, while "abc" or an empty field leaves value as it was and fails
    // the run.
    if (const auto number = ReadDialogInteger(field->text().toStdString())) {
        value = *number;
    } else {
        pDX->FailInteger(field);
    }
}

void DDX_Radio(CDataExchange* pDX, int id, std::int32_t& value) {
    if (pDX->Failed()) {
        return;
    }
    const auto group = pDX->m_pDlgWnd->RadioGroup(id);
    if (pDX->m_bSaveAndValidate) {
        // Reset first, so that a group with no pressed button, or with no buttons at all, reads as
        // -1.
        value = -1;
    }
    for (std::size_t i = 0; i < group.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        if (pDX->m_bSaveAndValidate) {
            if (group[i]->isChecked()) {
                value = index;
            }
        } else {
            group[i]->setChecked(index == value);
        }
    }
}

void DDX_Check(CDataExchange* pDX, int id, std::int32_t& value) {
    auto* box = pDX->m_pDlgWnd->GetDlgItemAs<QCheckBox>(id);
    if (pDX->Failed() || !box) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        value = box->isChecked() ? 1 : 0;
        return;
    }
    // 1 and 2 show checked; a value outside 0..2 is no check state and is written as 0.
    if (value < 0 || value > 2) {
        value = 0;
    }
    box->setChecked(value != 0);
}
