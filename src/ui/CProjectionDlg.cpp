/*
 * Implements the calculator window's setup, display and teardown. MapMessages routes system
 * commands, paints, slider, spin and focus events, buttons, dropped files, clicks and the wheel to
 * handler methods, and the constructor adds Ctrl+T and Ctrl+R as system commands. OnInitDialog
 * loads the saved settings unless defaults were asked for, loads the own-lens list in every case,
 * sizes the preview pane and draws the first display. Edits pass from the controls through
 * UpdateData into edited_ and state_.CommitEdits, then come back through UpdateDisplay, which also
 * calls every listener whose context still lives; OnDestroy saves the settings.
 */
#include "CProjectionDlg.h"

#include "AppIcon.h"
#include "CWinApp.h"
#include "DataExchange.h"
#include "DisplayedValues.h"
#include "EditControl.h"
#include "KeyState.h"
#include "SettingsSection.h"
#include "StaticControls.h"
#include "StringTable.h"
#include "SystemMenu.h"
#include "Template102.h"
#include "Template102Ids.h"
#include "Trackbar.h"
#include "UpDownControl.h"

#include <QAbstractButton>
#include <QShortcut>

CProjectionDlg::CProjectionDlg(QWidget* parent) : CDialog(Template102(), parent) {
    appIcon = LoadAppIcon();
    MapMessages();
    // The shortcuts go through SendSysCommand, so they take the same path as their system menu
    // entries.
    auto* table = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
    connect(table, &QShortcut::activated, this, [this] { SendSysCommand(IDM_PROJECTIONTABLE); });
    auto* room = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    connect(room, &QShortcut::activated, this, [this] { SendSysCommand(IDM_ROOMPLAN); });
}

void CProjectionDlg::MapMessages() {
    MessageMap& map = Messages();
    map.SysCommand([this](unsigned id, long lParam) { OnSysCommand(id, lParam); });
    // Id 0 paints the dialog itself, and IDC_PREVIEW paints the pane.
    map.Paint(0, [this](QPainter& painter, const QRect& exposed) { OnPaint(painter, exposed); });
    map.Paint(IDC_PREVIEW, [this](QPainter& painter, const QRect&) { ShowPreview(painter); });
    map.HScroll([this](int code, int position, QWidget* bar) { OnHScroll(code, position, bar); });
    map.Destroy([this] { OnDestroy(); });
    // The four size fields share one handler, which is told the field's id.
    for (int id : {IDC_SCREEN_WIDTH, IDC_SCREEN_HEIGHT, IDC_SLIDE_WIDTH, IDC_SLIDE_HEIGHT}) {
        map.KillFocus(id, [this, id] { OnKillFocusSize(id); });
    }
    map.Command(IDC_DETERMINE_FOCAL_LENGTH, [this] { OnDetermineFocalLength(); });
    map.Command(IDC_DETERMINE_DISTANCE, [this] { OnDetermineDistance(); });
    map.Command(IDC_DETERMINE_IMAGE_WIDTH, [this] { OnDetermineImageWidth(); });
    map.KillFocus(IDC_FOCAL_LENGTH, [this] { OnKillFocusFocalLength(); });
    map.KillFocus(IDC_DISTANCE, [this] { OnKillFocusDistance(); });
    map.KillFocus(IDC_IMAGE_WIDTH, [this] { OnKillFocusImageWidth(); });
    map.Spin(IDC_FOCAL_SPIN, [this](int delta) { OnSpinFocalLength(delta); });
    map.Spin(IDC_DISTANCE_SPIN, [this](int delta) { OnSpinDistance(delta); });
    map.Spin(IDC_IMAGE_WIDTH_SPIN, [this](int delta) { OnSpinImageWidth(delta); });
    map.DropFiles([this](const QStringList& paths) { OnDropFiles(paths); });
    map.LButtonDown([this](unsigned flags, QPoint point) { OnLButtonDown(flags, point); });
    map.Command(IDC_SCREEN_SIZES, [this] { OnScreenSizes(); });
    map.Command(IDC_SLIDE_MOUNTS, [this] { OnSlideMounts(); });
    map.Command(IDC_OPTIONS, [this] { OnOptions(); });
    map.MouseWheel([this](unsigned flags, short zDelta, QPoint point) {
        return OnMouseWheel(flags, zDelta, point);
    });
}

void CProjectionDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_DISTANCE_SLIDER, distanceSlider);
    DDX_Control(pDX, IDC_IMAGE_WIDTH_SPIN, imageWidthSpin);
    DDX_Control(pDX, IDC_FOCAL_SPIN, focalSpin);
    DDX_Control(pDX, IDC_FOCAL_SLIDER, focalSlider);
    DDX_Control(pDX, IDC_IMAGE_WIDTH_SLIDER, imageWidthSlider);
    DDX_Control(pDX, IDC_DISTANCE_SPIN, distanceSpin);
    DDX_Control(pDX, IDC_PREVIEW, previewPane);
    DDX_Text(pDX, IDC_DISTANCE, edited_.distanceText);
    DDX_Text(pDX, IDC_FOCAL_LENGTH, edited_.focalLengthText);
    DDX_Text(pDX, IDC_SCREEN_HEIGHT, edited_.screenHeightCm);
    DDX_Text(pDX, IDC_SCREEN_WIDTH, edited_.screenWidthCm);
    DDX_Text(pDX, IDC_SLIDE_HEIGHT, edited_.slideHeightText);
    DDX_Text(pDX, IDC_SLIDE_WIDTH, edited_.slideWidthText);
    // The radio group starting at IDC_DETERMINE_FOCAL_LENGTH maps to an index in resultSelection.
    DDX_Radio(pDX, IDC_DETERMINE_FOCAL_LENGTH, edited_.resultSelection);
    DDX_Text(pDX, IDC_IMAGE_WIDTH, edited_.imageWidthCm);
}

bool CProjectionDlg::OnInitDialog() {
    // Shift is sampled first, so it reflects the keys held as the window opens.
    const bool shiftHeld = (AsyncKeyModifiers() & Qt::ShiftModifier) != 0;
    // This runs DoDataExchange, whose DDX_Control calls bind the slider, spin and pane members
    // used further down.
    WriteControls();
    SetAccessibleNames();

    if (SystemMenu* menu = GetSystemMenu()) {
        menu->AppendMenu(MF_STRING, IDM_PROJECTIONTABLE,
                         QStringLiteral("&Projectietabel...\tCtrl+T"));
        menu->AppendMenu(MF_STRING, IDM_ROOMPLAN, QStringLiteral("&Zaalplan...\tCtrl+R"));
        menu->AppendMenu(MF_STRING, IDM_LENSLIST, QStringLiteral("&Mijn objectieven..."));
        // The About entry and its separator appear only when the string resource is non-empty.
        const std::string_view about = LoadStringResource(IDS_ABOUTBOX);
        if (!about.empty()) {
            menu->AppendMenu(MF_SEPARATOR);
            menu->AppendMenu(MF_STRING, IDM_ABOUTBOX,
                             QString::fromUtf8(about.data(), static_cast<qsizetype>(about.size())));
        }
    }
    setWindowIcon(appIcon);

    // --standaardwaarden asks for what Shift held at the start does.
    CWinApp* app = AfxGetApp();
    const bool defaults = shiftHeld || (app && app->StartWithDefaults());
    // When defaults are wanted the store is not read, and state_ keeps its constructed values.
    if (app && app->GetProfileStore() && !defaults) {
        LoadSettings(*app->GetProfileStore(), state_, lastImagePath_);
    }
    // The user's own lenses are theirs, also when the calculator starts with its defaults.
    if (app && app->GetProfileStore())
        lensList_ = LoadLensList(*app->GetProfileStore(), state_.focalMax);
    DragAcceptFiles(true);

    // An odd-sized pane has a centre pixel.
    const QSize pane = previewPane->size();
    // This rounds each side to an odd number; for example, 300x200 becomes 301x201.
    previewPane->resize(pane.width() / 2 * 2 + 1, pane.height() / 2 * 2 + 1);

    SetSliderRanges();
    // The copy keeps the argument intact should LoadPicture assign lastImagePath_.
    const std::string lastImage = lastImagePath_;
    LoadPicture(lastImage);
    UpdateDisplay();
    // Forced, so the first drawing does not depend on the change test.
    DrawPreviewImage(true); // what the first paint shows
    return true;
}

void CProjectionDlg::SetAccessibleNames() {
    struct Name {
        int id;
        const char* name;
    };
    static constexpr Name kNames[] = {
        {IDC_SCREEN_WIDTH, "Scherm Breedte"},
        {IDC_SCREEN_HEIGHT, "Scherm Hoogte"},
        {IDC_SCREEN_SIZES, "Scherm Standaardmaten..."},
        {IDC_SLIDE_WIDTH, "Diaraampjes Breedte"},
        {IDC_SLIDE_HEIGHT, "Diaraampjes Hoogte"},
        {IDC_SLIDE_MOUNTS, "Diaraampjes Standaardmaten..."},
        {IDC_OPTIONS, "Opties..."},
        {IDC_FOCAL_SLIDER, "Brandpuntsafstand in mm"},
        {IDC_FOCAL_LENGTH, "Brandpuntsafstand in mm"},
        {IDC_FOCAL_SPIN, "Brandpuntsafstand in mm"},
        {IDC_DETERMINE_FOCAL_LENGTH, "Brandpuntsafstand in mm Bepalen"},
        {IDC_DISTANCE_SLIDER, "Projectie-afstand in m"},
        {IDC_DISTANCE, "Projectie-afstand in m"},
        {IDC_DISTANCE_SPIN, "Projectie-afstand in m"},
        {IDC_DETERMINE_DISTANCE, "Projectie-afstand in m Bepalen"},
        {IDC_IMAGE_WIDTH_SLIDER, "Beeldbreedte in cm"},
        {IDC_IMAGE_WIDTH, "Beeldbreedte in cm"},
        {IDC_IMAGE_WIDTH_SPIN, "Beeldbreedte in cm"},
        {IDC_DETERMINE_IMAGE_WIDTH, "Beeldbreedte in cm Bepalen"},
        {IDC_PREVIEW, "Voorbeeld"},
    };
    for (const Name& entry : kNames) {
        // An id with no control is skipped.
        if (QWidget* control = GetDlgItem(entry.id)) {
            control->setAccessibleName(QString::fromUtf8(entry.name));
        }
    }
}

void CProjectionDlg::SetSliderRanges() {
    const struct {
        Trackbar* bar;
        SliderScale scale;
    } sliders[] = {
        {focalSlider, state_.FocalSliderScale()},
        {distanceSlider, state_.DistanceSliderScale()},
        {imageWidthSlider, state_.ImageWidthSliderScale()},
    };
    for (const auto& slider : sliders) {
        slider.bar->SetRangeMin(slider.scale.minimum);
        slider.bar->SetRangeMax(slider.scale.maximum);
        slider.bar->SetLineSize(slider.scale.lineSize);
        slider.bar->SetPageSize(slider.scale.pageSize);
    }
}

void CProjectionDlg::UpdateDisplay() {
    // Rebuilding edited_ from state_ replaces any field text that was not read in.
    edited_ = DisplayedValuesOf(state_);
    state_.lastFocalPosition = state_.FocalSliderPosition();
    focalSlider->SetPos(state_.lastFocalPosition);
    distanceSlider->SetPos(state_.DistanceSliderPosition());
    imageWidthSlider->SetPos(state_.ImageWidthSliderPosition());
    WriteControls();
    // Whoever follows the calculator hears of every change it shows.
    std::erase_if(stateListeners_, [](const auto& entry) { return entry.first.isNull(); });
    for (const auto& [context, listener] : stateListeners_)
        listener(state_);
}

void CProjectionDlg::AddStateListener(QObject* context, StateListener listener) {
    // A listener is removed only when its context dies; adding one twice calls it twice.
    stateListeners_.emplace_back(context, std::move(listener));
}

void CProjectionDlg::ReadControls() {
    // This fills edited_ from the fields, then takes the pressed radio index as the result type.
    UpdateData(true);
    state_.resultType = edited_.resultSelection;
}

void CProjectionDlg::WriteControls() {
    // The selection is set first so that UpdateData(false) presses the matching result button.
    edited_.resultSelection = state_.resultType;
    UpdateData(false);
}

void CProjectionDlg::CommitEdits(QWidget* control) {
    std::optional<Quantity> edited;
    // A null control maps to 0, so no projection quantity counts as edited.
    switch (control ? GetDlgCtrlID(control) : 0) {
    case IDC_FOCAL_LENGTH:
        edited = Quantity::FocalLength;
        break;
    case IDC_DISTANCE:
        edited = Quantity::Distance;
        break;
    case IDC_IMAGE_WIDTH:
        edited = Quantity::ImageWidth;
        break;
    default:
        break;
    }
    // A field that holds no whole number has told the user; its old value stands.
    UpdateData(true);
    // edited names the projection quantity the user typed, and is nullopt for the size fields or
    // any other control.
    state_.CommitEdits(edited, edited_);
    UpdateDisplay();
    RedrawPreview(true);
}

void CProjectionDlg::OnOK() {
    // Enter takes in the focused field when the user changed it, and commits from any other
    // control; the window stays open.
    QWidget* focus = GetFocus();
    // An edit field commits only when its text changed, while any other focused control commits in
    // every case.
    if (qobject_cast<EditControl*>(focus)) {
        CommitIfChanged(focus);
    } else {
        CommitEdits(focus);
    }
}

void CProjectionDlg::OnDestroy() {
    CWinApp* app = AfxGetApp();
    if (app && app->GetProfileStore()) {
        // Only the calculator's section is written here; the own-lens list is not.
        SaveSettings(*app->GetProfileStore(), state_, lastImagePath_);
    }
    picture_.Release();
}
