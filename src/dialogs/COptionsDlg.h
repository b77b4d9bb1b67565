#pragma once

#include "CDialog.h"
#include "LensRaster.h"

#include <cstdint>

// Edits copies of the calculator's three changeable maxima, its lens raster and the snap
// flag. The opener fills the public members before DoModal and takes them back only when
// it answers IDOK. The maxima are shown in whole millimetres, metres and centimetres and
// kept within fixed ranges; the raster shows as one box per standard focal length.
class COptionsDlg : public CDialog {
public:
    explicit COptionsDlg(QWidget* parent = nullptr);

    std::int32_t focalMax = 0;      // tenths of a millimetre
    std::int32_t distanceMax = 0;   // centimetres
    std::int32_t imageWidthMax = 0; // centimetres
    LensSlots rasterSlots{};
    std::int32_t snapEnabled = 0; // box 1062: 0 off, 1 on

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnKillFocusMaxFocalLength();
    void OnKillFocusMaxDistance();
    void OnKillFocusMaxImageWidth();
    // Reads all fields, clamps the one that lost the focus, shows all again.
    void ClampOnFocusLoss(std::int32_t& shown, std::int32_t lower, std::int32_t upper);
    void ClampShownMaxima();

    std::int32_t shownImageWidthMax_ = 0; // centimetres
    std::int32_t shownDistanceMax_ = 0;   // metres
    std::int32_t shownFocalMax_ = 0;      // millimetres
    bool closing_ = false;
};
