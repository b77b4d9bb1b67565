#pragma once

#include "CDialog.h"
#include "EditedValues.h"
#include "LensListSection.h"
#include "PictureBuffer.h"
#include "PreviewImage.h"
#include "ProjectionState.h"

#include <QIcon>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CRoomPlanDlg;
struct ChosenLens;
class StaticFrame;
class Trackbar;
class UpDownControl;

// The calculator window: every quantity in a field, the three projection quantities also
// on a slider and a spin button, the "Bepalen" buttons that choose the computed quantity,
// and the preview pane. Every user action changes one input of the ProjectionState, which
// clamps and solves; UpdateDisplay shows the result and RedrawPreview draws it.
class CProjectionDlg : public CDialog {
public:
    explicit CProjectionDlg(QWidget* parent = nullptr);

    const ProjectionState& State() const { return state_; }
    const std::string& LastImagePath() const { return lastImagePath_; }
    const PictureBuffer& Picture() const { return picture_; }
    // The preview as last drawn, the pane grown by its margin on every side.
    const PreviewImage& Preview() const { return preview_; }
    // The room plan window while it is open.
    CRoomPlanDlg* RoomPlanWindow() const;

    // Called with the state after every change the calculator shows, for as long as context
    // lives.
    using StateListener = std::function<void(const ProjectionState&)>;
    void AddStateListener(QObject* context, StateListener listener);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool event(QEvent* event) override;

    // Draws the preview pane now. Unforced, it draws only when the image's pixel size or
    // its overflow of the screen changed since the last drawing.
    virtual void RedrawPreview(bool force);

    void SetSliderRanges();
    void UpdateDisplay();
    // Takes in what the user typed; control is the field that was edited or has the
    // focus, or none.
    void CommitEdits(QWidget* control);
    // CommitEdits for an edit field whose text the user changed; nothing otherwise.
    void CommitIfChanged(QWidget* control);
    static bool ChangedByUser(QWidget* control);

    void OnSysCommand(unsigned id, long lParam);
    // The dialog's paint shows the preview as last drawn; exposed is in dialog client
    // coordinates.
    void OnPaint(QPainter& painter, const QRect& exposed);
    void OnHScroll(int code, int position, QWidget* bar);
    void OnDestroy();
    void OnKillFocusSize(int id);
    void OnDetermineFocalLength();
    void OnDetermineDistance();
    void OnDetermineImageWidth();
    void OnKillFocusFocalLength();
    void OnKillFocusDistance();
    void OnKillFocusImageWidth();
    void OnSpinFocalLength(int delta);
    void OnSpinDistance(int delta);
    void OnSpinImageWidth(int delta);
    void OnDropFiles(const QStringList& paths);
    void OnLButtonDown(unsigned flags, QPoint point);
    void OnScreenSizes();
    void OnSlideMounts();
    void OnOptions();
    // The projection table: a lens chosen there is taken through TakeLens.
    void OnProjectionTable();
    // The room plan beside the calculator: opened, or raised when it is open.
    void OnRoomPlan();
    // A lens from the table: its focal length typed in with the distance kept and the image
    // width computed, or (FillScreen) then fitted to the screen as Ctrl+"Bepalen" of the
    // distance does.
    void TakeLens(const ChosenLens& lens);
    // The user's own lenses: a list changed there is kept and saved at once.
    void OnLensList();
    // Writes the user's lenses and the table's series to the store at once.
    void SaveLensList() const;
    bool OnMouseWheel(unsigned flags, short zDelta, QPoint point);

private:
    void MapMessages();
    void SetAccessibleNames();
    // Reads the fields back; like every read it also takes the result type from the
    // pressed result button.
    void ReadControls();
    // Writes the fields and the result buttons as EditedValues and the state hold them.
    void WriteControls();
    // A result button: plain, it only moves the computed role; with Ctrl it fits the image
    // to the screen.
    void DetermineResult(int button, bool ctrlHeld);
    // A spin step with the focus change inside it: the shift for the quantity, the focus to
    // its field (which may commit another field), then the rest of the step.
    void SpinStep(Quantity quantity, int fieldId, int delta);
    // Reads the picture file at path (UTF-8) for the preview; true when it is a picture.
    bool LoadPicture(const std::string& path);
    // The most pixels of a picture the preview can show, across and down.
    QSize PictureSize() const;
    // Draws the preview into its image, whole; true when it drew (see RedrawPreview).
    bool DrawPreviewImage(bool force);
    // The pane's own paint: it shows the preview as drawn, its frame included.
    void ShowPreview(QPainter& painter);
    // Draws the preview again when the window's pixel density is not the one it was drawn at.
    void OnScreenChanged();
    // Where the preview's frame lies, in dialog client coordinates (logical pixels).
    QRectF PreviewFrame() const;

    ProjectionState state_;
    EditedValues edited_;
    Trackbar* focalSlider = nullptr;
    Trackbar* distanceSlider = nullptr;
    Trackbar* imageWidthSlider = nullptr;
    UpDownControl* focalSpin = nullptr;
    UpDownControl* distanceSpin = nullptr;
    UpDownControl* imageWidthSpin = nullptr;
    StaticFrame* previewPane = nullptr;
    QIcon appIcon;
    std::string lastImagePath_;
    OwnLensList lensList_;
    PictureBuffer picture_;
    PreviewImage preview_;
    QPointer<CRoomPlanDlg> roomPlan_;
    std::vector<std::pair<QPointer<QObject>, StateListener>> stateListeners_;
};
