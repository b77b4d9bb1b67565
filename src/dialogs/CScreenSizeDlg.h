#pragma once

#include "CDialog.h"

#include <cstdint>

// Offers the standard mobile projection screens, one button each. A click on a size ends
// the dialog with IDCHOSEN and hands back the screen's usable size: the outer size on the
// button's label less 10 cm in width and in height.
class CScreenSizeDlg : public CDialog {
public:
    explicit CScreenSizeDlg(QWidget* parent = nullptr);

    // Centimetres; 0 until a size is chosen.
    std::int32_t ChosenWidth() const { return chosenWidth_; }
    std::int32_t ChosenHeight() const { return chosenHeight_; }

private:
    bool OnStandardScreen(int id);

    std::int32_t chosenWidth_ = 0;
    std::int32_t chosenHeight_ = 0;
};
