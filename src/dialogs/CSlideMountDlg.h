#pragma once

#include "CDialog.h"

#include <cstdint>

// Offers the standard slide mounts, one button each, and the box "Staande dia's" for
// portrait slides. A click on a mount ends the dialog with IDCHOSEN and hands back the
// mount's window, turned upright when the box is ticked.
class CSlideMountDlg : public CDialog {
public:
    explicit CSlideMountDlg(QWidget* parent = nullptr);

    // Tenths of a millimetre; 0 until a mount is chosen.
    std::int32_t ChosenWidth() const { return chosenWidth_; }
    std::int32_t ChosenHeight() const { return chosenHeight_; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    bool OnStandardMount(int id);

    std::int32_t portrait_ = 0; // box 1041: 0 landscape, 1 portrait
    std::int32_t chosenWidth_ = 0;
    std::int32_t chosenHeight_ = 0;
};
