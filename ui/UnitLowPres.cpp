// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UnitLowPres.h"

#include "ui/FormEvents.h"
#include "ui/HelpViewer.h"
#include "ui/LessonPlayer.h"
#include "ui/LowPresDesign.h"
#include "ui/MainWindowAccess.h"
#include "ui/ScaledStyle.h"
#include "ui/SpinButton.h"
#include "ui/TextFit.h"
#include "ui/TrendsWindow.h"
#include "ui/UnitZoomDif.h"
#include "ui/Units.h"

#include "model/SimulationSession.h"
#include "platform/gr32/GR32.h"
#include "platform/table/EasyTable.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/DesignScale.h"
#include "platform/vcl/Format.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Messages.h"
#include "platform/vcl/Rounding.h"
#include "platform/vcl/Screen.h"
#include "scene/SystemScene.h"
#include "scene/UnitArrow.h"
#include "scene/UnitRoomLayer.h"
#include "scene/UnitTextLayer.h"

#include "design/Colours.h"
#include "design/SceneGeometry.h"
#include "design/Version.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

// Runs the main simulation window. It opens the CorvAir image and arrow tables, builds rooms,
// ducts and arrows from them, and owns a TSimulationSession holding a low- and a high-pressure
// model. ControlLoopTimer ticks the session every 500 ms through RunControlTick, which writes the
// model chosen by FHighPressure back into the room and plant readouts and records trends.
// ArrowTimer and FanTimer only animate, and run while the window is active and not paused. User
// inputs for loads, initial temperatures, setpoints, start-up and units update the scene layer,
// then the edit, then the session. BtnToggleSystemsClick switches the shown system, and
// UnitsRefresh rebuilds the unit-dependent texts when FMetric changes.
TLowPresFrm* LowPresFrm = nullptr;

namespace {

// The window's title names the system shown and the version.
QString Caption(const QString& system)
{
    // The system name, one blank, then Version::Caption.
    return system + QLatin1Char(' ') + QLatin1String(Version::Caption);
}

// The designed caption has two blanks after "Low"; the captions the system
// switch writes later have one.
QString DesignCaption()
{
    //: The window's first title: the two blanks are as designed; a translation needs only one.
    return TLowPresFrm::tr("Low  Pressure System");
}

QColor Colour(Colours::Rgb rgb)
{
    // Colours::Rgb is read as a packed ARGB value, so its alpha byte is kept.
    return QColor::fromRgba(rgb);
}

// A number written by this window: the user's decimal separator first, the
// C locale as a fallback.
bool ParseNumber(const QString& text, double& value)
{
    // Whitespace is trimmed first. With a comma-decimal locale, "21,5" parses on the first try and
    // "21.5" falls through to the C locale. When both fail the return is false, and callers go by
    // the return rather than by value.
    bool ok = false;
    const QString t = text.trimmed();
    value = QLocale().toDouble(t, &ok);
    if (!ok)
        value = QLocale::c().toDouble(t, &ok);
    return ok;
}

} // namespace

// ---------------------------------------------------------------------------
// Creation and destruction

TLowPresFrm::TLowPresFrm(TSetup setup, QWidget* parent)
    : QWidget(parent)
    , FSetup(std::move(setup))
{
    setObjectName(QStringLiteral("LowPresFrm"));
    setWindowTitle(Caption(DesignCaption()));

    // Both tables are opened through this one database object: images from BitmapTable, arrow
    // paths from ArrowTable_800x600 keyed by ArrowNr.
    FEasyCorvAirData = std::make_unique<TEasyDatabase>();
    FEasyCorvAirData->SetDirectory(FSetup.DatabaseDirectory);
    FEasyCorvAirData->SetDatabaseName(QStringLiteral("CorvAir"));
    FEasyImages = std::make_unique<TEasyTable>(FEasyCorvAirData.get(), QStringLiteral("BitmapTable"));
    FEasyPath = std::make_unique<TEasyTable>(FEasyCorvAirData.get(), QStringLiteral("ArrowTable_800x600"),
                                             QStringLiteral("ArrowNr"));
    FEasyImages->SetSmallRecordCache(true);
    FEasyPath->SetSmallRecordCache(true);

    Busy = false;
    SpeedBusy = false;
    // Taken once from the screen; every scaled size and position below uses this same factor.
    FScaleFactor = ScaleFactorForScreen();
    FAirFlowLayers.clear();
    FArrowsLoaded = false;

    const TDesignScale s(FScaleFactor);
    setFont(s.windowFont());
    // The menu bar on top; the designed controls below it, placed as designed.
    FClientArea = new QWidget(this);
    FClientArea->setObjectName(QStringLiteral("ClientArea"));
    // The controls exist only after this call, and FindControls binds the control members by
    // object name. Nothing before FindControls may touch a control member, since they are all null
    // until it runs.
    CreateDesignedControls(FClientArea, s, LowPresDesign());
    FindControls();
    CreateMenuBar();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(FMenuBar);
    layout->addWidget(FClientArea);
    UseScaledControls(this, FScaleFactor);
    FitDesignedCaptions(this, s);

    // The window, frame included, fits the scene and the row of controls
    // below it; the frame and the menu bar take their height from the blank
    // strip under that row. The logo is shown at its own size.
    const QSize logoSize = Image1->pixmap().deviceIndependentSize().toSize();
    // With no logo pixmap the height 47 is used. At FScaleFactor 1 that gives 23.5 + 180 = 203.5,
    // which RoundHalfEven makes 204, plus MainImage's height. The width adds 23 scaled pixels to
    // MainImage's width.
    const int logoHeight = Image1->pixmap().isNull() ? 47 : logoSize.height();
    const int height = RoundHalfEven(logoHeight / 2.0 + double(FScaleFactor) * 180.0) + MainImage->height();
    const int width = RoundHalfEven(double(FScaleFactor) * 23.0) + MainImage->width();
    PlaceFramedWindow(this, QSize(width, height));
    // Activates the layout so the widgets take their final geometry before the logo is resized to
    // its own size.
    layout->activate();
    if (!Image1->pixmap().isNull())
        Image1->resize(logoSize);

    // The scene, in drawing order: rooms and ducts now, the arrows after the
    // models, the pressure labels at the first show.
    FRoomClickRegions.clear();
    FRoomLayers.clear();
    const TSystemScene scene = BuildSystemScene(&MainImage->Layers(), FScaleFactor, FEasyImages.get());
    FRoomLayers = scene.Rooms;
    FLowPresDuct = scene.LowPresDuct;
    FHighPresDuct = scene.HighPresDuct;
    // Indexes FRoomData in the scene's room order, so the scene must give no more rooms than
    // FindControls found (Scene::RoomCount).
    for (size_t i = 0; i < FRoomLayers.size(); ++i)
        FRoomData[i].EditLoad->setText(QString::number(FRoomLayers[i]->GetLoad()));
    for (TRoomLayer* room : FRoomLayers)
        FRoomClickRegions.push_back(room->DiffuserSpot());

    FMetric = false;
    // Both systems, their rooms bound as the scene shows them, at the track
    // bar's speed.
    FSession = std::make_unique<TSimulationSession>(TrackBarAniSpd->value());
    // Runs after the scene is built, because ReadArrowPaths receives the room layers.
    LoadArrowPaths();
    FHighPressure = false;

    ConnectControls();
    FLessonPlayer = std::make_unique<TLessonPlayer>(*this);
    FAccess = new TMainWindowAccess(this);
    // Only the control loop starts here; the arrow and fan timers are started in FormActivate.
    ControlLoopTimer->start();

    // Only the first window to be constructed becomes LowPresFrm.
    if (!LowPresFrm)
        LowPresFrm = this;
}

TLowPresFrm::~TLowPresFrm()
{
    if (LowPresFrm == this)
        LowPresFrm = nullptr;
    delete FTrendsWindow; // before the recorder it draws from
    ArrowTimer->stop();
    FanTimer->stop();
    ControlLoopTimer->stop();

    FPressureLabels = nullptr;
    FRoomClickRegions.clear();
    FRoomLayers.clear();
    FAirFlowLayers.clear();
    FRoomData.clear();
    FLessonPlayer.reset(); // before the session it listens to
    FSession.reset();
    // The layers go with MainImage's layer collection.
}

template <class T>
T* TLowPresFrm::Control(const char* name) const
{
    // Searches children at any depth by object name. In a build without assertions a missing name
    // just returns null.
    T* control = findChild<T*>(QLatin1String(name));
    Q_ASSERT_X(control, name, "every control of the window is in its design");
    return control;
}

void TLowPresFrm::FindControls()
{
    MainImage = Control<TImage32>("MainImage");
    EditTempUnit = Control<QLabel>("EditTempUnit");
    EditSupplyTemperature = Control<QLineEdit>("EditSupplyTemperature");
    EditFanSpeed = Control<QLineEdit>("EditFanSpeed");
    EditEnergyUnit = Control<QLabel>("EditEnergyUnit");
    EditEnergyConsumption = Control<QLineEdit>("EditEnergyConsumption");
    EditPressureUnit = Control<QLabel>("EditPressureUnit");
    EditDuctPressure = Control<QLineEdit>("EditDuctPressure");
    RadioImperial = Control<QRadioButton>("RadioImperial");
    RadioMetric = Control<QRadioButton>("RadioMetric");
    TrackBarAniSpd = Control<QSlider>("TrackBarAniSpd");
    LblDiscOpening = Control<QLabel>("LblDiscOpening");
    Image1 = Control<QLabel>("Image1");
    ButSpeedStart = Control<QPushButton>("ButSpeedStart");
    BtnToggleSystems = Control<QPushButton>("BtnToggleSystems");
    BtnLowCali = Control<QPushButton>("BtnLowCali");
    BtnTrends = Control<QPushButton>("BtnTrends");
    BtnPause = Control<QPushButton>("BtnPause");
    BtnStep = Control<QPushButton>("BtnStep");
    BtnResetAll = Control<QPushButton>("BtnResetAll");
    EditTicks = Control<QLineEdit>("EditTicks");
    LblPaused = Control<QLabel>("LblPaused");

    // Timers are children of the window and are created stopped: arrows every 80 ms, the fan every
    // 100 ms, the control loop every 500 ms. ShowPlantState later changes the fan's interval.
    auto timer = [this](const char* name, int interval) {
        auto* t = new QTimer(this);
        t->setObjectName(QLatin1String(name));
        t->setInterval(interval);
        return t;
    };
    ArrowTimer = timer("ArrowTimer", 80);
    FanTimer = timer("FanTimer", 100);
    ControlLoopTimer = timer("ControlLoopTimer", 500);

    FRoomData.clear();
    // The vector's order is the room index used by every handler below.
    for (int i = 0; i < Scene::RoomCount; ++i)
        FRoomData.push_back(TRoomData::Find(this, i));
}

void TLowPresFrm::ConnectControls()
{
    connect(MainImage, &TImage32::MouseDown, this, &TLowPresFrm::MainImageMouseDown);
    connect(MainImage, &TImage32::MouseMove, this, &TLowPresFrm::MainImageMouseMove);
    connect(RadioImperial, &QRadioButton::clicked, this, &TLowPresFrm::RadioImperialClick);
    connect(RadioMetric, &QRadioButton::clicked, this, &TLowPresFrm::RadioMetricClick);
    connect(TrackBarAniSpd, &QSlider::valueChanged, this, &TLowPresFrm::TrackBarAniSpdChange);
    connect(ButSpeedStart, &QPushButton::clicked, this, &TLowPresFrm::ButSpeedStartClick);
    connect(BtnToggleSystems, &QPushButton::clicked, this, &TLowPresFrm::BtnToggleSystemsClick);
    connect(BtnLowCali, &QPushButton::clicked, this, &TLowPresFrm::BtnLowCaliClick);
    connect(BtnTrends, &QPushButton::clicked, this, &TLowPresFrm::BtnTrendsClick);
    connect(BtnPause, &QPushButton::clicked, this, &TLowPresFrm::BtnPauseClick);
    connect(BtnStep, &QPushButton::clicked, this, &TLowPresFrm::BtnStepClick);
    connect(BtnResetAll, &QPushButton::clicked, this, &TLowPresFrm::BtnResetAllClick);
    ConnectMenuBar();
    ShowTimeState();
    connect(ArrowTimer, &QTimer::timeout, this, &TLowPresFrm::ArrowTimerTimer);
    connect(FanTimer, &QTimer::timeout, this, &TLowPresFrm::FanTimerTimer);
    connect(ControlLoopTimer, &QTimer::timeout, this, &TLowPresFrm::ControlLoopTimerTimer);

    // Every room's controls, with the room's index.
    for (int i = 0; i < int(FRoomData.size()); ++i) {
        const TRoomData& d = FRoomData[size_t(i)];
        connect(d.SpinBtnLoad, &TSpinButton::UpClick, this, [this, i] { ChangeLoad(i, +1); });
        connect(d.SpinBtnLoad, &TSpinButton::DownClick, this, [this, i] { ChangeLoad(i, -1); });
        connect(d.SpinBtnTemp, &TSpinButton::UpClick, this,
                [this, i] { StepInitialTemperature(FRoomLayers[size_t(i)], FRoomData[size_t(i)].EditTemp, +1); });
        connect(d.SpinBtnTemp, &TSpinButton::DownClick, this,
                [this, i] { StepInitialTemperature(FRoomLayers[size_t(i)], FRoomData[size_t(i)].EditTemp, -1); });
        connect(d.UpDownTempSetpoint, &TUpDown::Click, this, [this, i] {
            SetpointClick(FRoomData[size_t(i)].EditTempSetpoint, FRoomData[size_t(i)].UpDownTempSetpoint);
        });
        // A callback rather than a signal; every room's up-down shares the one handler, which
        // refuses moves without a direction.
        d.UpDownTempSetpoint->SetOnChangingEx([this](bool& allow, int value, TUpDownDirection direction) {
            UpDownTempSetpoint1ChangingEx(allow, value, direction);
        });
        // Rooms without a hot/cold button have null here and are left unconnected.
        if (d.BtnHotCold)
            connect(d.BtnHotCold, &QPushButton::clicked, this, [this, i] { ToggleLoadType(i); });
        // Up and Down in a room's temperature or load box step the arrows beside it.
        d.SpinBtnTemp->SetAssociate(d.EditTemp);
        d.SpinBtnLoad->SetAssociate(d.EditLoad);
    }

    // The window previews its keys and follows its activation.
    FKeyPreview = std::make_unique<TKeyPreview>(this, [this](int key) { FormKeyUp(key); });
    FActivationWatch = std::make_unique<TActivationWatch>(this, [this] { FormActivate(); },
                                                          [this] { FormDeactivate(); });
}

// The handlers under the names of the rooms' controls.
void TLowPresFrm::SpinBtnLeftUpClick() { ChangeLoad(0, +1); }
void TLowPresFrm::SpinBtnLeftDownClick() { ChangeLoad(0, -1); }
void TLowPresFrm::SpinBtnMid1UpClick() { ChangeLoad(1, +1); }
void TLowPresFrm::SpinBtnMid1DownClick() { ChangeLoad(1, -1); }
void TLowPresFrm::SpinBtnMid2UpClick() { ChangeLoad(2, +1); }
void TLowPresFrm::SpinBtnMid2DownClick() { ChangeLoad(2, -1); }
void TLowPresFrm::SpinBtnRightUpClick() { ChangeLoad(3, +1); }
void TLowPresFrm::SpinBtnRightDownClick() { ChangeLoad(3, -1); }
// Only rooms 0 and 3 have a hot/cold load; ToggleLoadType ignores any other index.
void TLowPresFrm::BtnHotColdLeftClick() { ToggleLoadType(0); }
void TLowPresFrm::BtnHotColdRightClick() { ToggleLoadType(3); }
void TLowPresFrm::SpinBtnTempLeftUpClick() { StepInitialTemperature(LeftRoom(), FRoomData[0].EditTemp, +1); }
void TLowPresFrm::SpinBtnTempLeftDownClick() { StepInitialTemperature(LeftRoom(), FRoomData[0].EditTemp, -1); }
void TLowPresFrm::SpinBtnTempMid1UpClick() { StepInitialTemperature(Mid1Room(), FRoomData[1].EditTemp, +1); }
void TLowPresFrm::SpinBtnTempMid1DownClick() { StepInitialTemperature(Mid1Room(), FRoomData[1].EditTemp, -1); }
void TLowPresFrm::SpinBtnTempMid2UpClick() { StepInitialTemperature(Mid2Room(), FRoomData[2].EditTemp, +1); }
void TLowPresFrm::SpinBtnTempMid2DownClick() { StepInitialTemperature(Mid2Room(), FRoomData[2].EditTemp, -1); }
void TLowPresFrm::SpinBtnTempRightUpClick() { StepInitialTemperature(RightRoom(), FRoomData[3].EditTemp, +1); }
void TLowPresFrm::SpinBtnTempRightDownClick() { StepInitialTemperature(RightRoom(), FRoomData[3].EditTemp, -1); }
void TLowPresFrm::UpDownTempSetpoint1Click() { SetpointClick(FRoomData[0].EditTempSetpoint, FRoomData[0].UpDownTempSetpoint); }
void TLowPresFrm::UpDownTempSetpoint2Click() { SetpointClick(FRoomData[1].EditTempSetpoint, FRoomData[1].UpDownTempSetpoint); }
void TLowPresFrm::UpDownTempSetpoint3Click() { SetpointClick(FRoomData[2].EditTempSetpoint, FRoomData[2].UpDownTempSetpoint); }
void TLowPresFrm::UpDownTempSetpoint4Click() { SetpointClick(FRoomData[3].EditTempSetpoint, FRoomData[3].UpDownTempSetpoint); }

// ---------------------------------------------------------------------------
// Showing, activation, keys

void TLowPresFrm::showEvent(QShowEvent* event)
{
    // The base handler runs first; FormShow only answers shows made by the program.
    QWidget::showEvent(event);
    // A window restored by the window system is not shown anew.
    if (!event->spontaneous())
        FormShow();
}

void TLowPresFrm::FormShow()
{
    // Builds the pressure labels that the scene leaves for the first show. The intro is created at
    // most once, and only when a creator was supplied and MovieTable.bdf is in the database
    // directory. SetStartValues then resets each setpoint on every show made by the program.
    UnitsRefresh();
    if (!FMovieFrm && FSetup.CreateIntro
        && QFileInfo::exists(FEasyCorvAirData->Directory() + QStringLiteral("/MovieTable.bdf"))) {
        FMovieFrm = FSetup.CreateIntro(this);
        if (FMovieFrm)
            FMovieFrm->show();
    }
    SetStartValues();
    activateWindow();
}

void TLowPresFrm::FormActivate()
{
    // The arrows and the fan stand still while the intro plays, and while
    // the simulation is paused.
    if (IntroVisible()) {
        // While the intro is visible it takes activation and focus away from this window.
        FMovieFrm->activateWindow();
        FMovieFrm->setFocus();
    } else if (!FPaused) {
        ArrowTimer->start();
        FanTimer->start();
    }
    if (RadioImperial->hasFocus() || RadioMetric->hasFocus())
        BtnToggleSystems->setFocus();
}

void TLowPresFrm::FormDeactivate()
{
    // The control loop keeps running: the model advances while inactive.
    ArrowTimer->stop();
    FanTimer->stop();
}

void TLowPresFrm::FormKeyUp(int key)
{
    // F1 anywhere in the window opens the Main_System topic; any other key does nothing.
    ShowHelpTopic(QStringLiteral("Main_System"), key);
}

void TLowPresFrm::ShowHelpTopic(const QString& keyword, int key)
{
    if (key == Qt::Key_F1)
        OpenHelp(keyword);
}

void TLowPresFrm::OpenHelp(const QString& topic)
{
    // A help callback from the setup takes precedence over the built-in viewer.
    if (FSetup.ShowHelp)
        FSetup.ShowHelp(FSetup.HelpFile, topic);
    else
        ShowHelpFile(FSetup.HelpFile, topic);
}

bool TLowPresFrm::IntroVisible() const
{
    return FMovieFrm && FMovieFrm->isVisible();
}

void TLowPresFrm::SetCalibrationWindows(TCalibrationLink low, TCalibrationLink high)
{
    // UnitsRefresh and BtnLowCaliClick read these links. UnitsRefresh skips a link that has no
    // Window or no SetPressureLabels.
    FLowCali = std::move(low);
    FHighCali = std::move(high);
}

// ---------------------------------------------------------------------------
// Display conversions

float TLowPresFrm::DisplayTemperature(double celsius) const
{
    return Units::Temperature(celsius, FMetric);
}

float TLowPresFrm::DisplayPressure(double pascal) const
{
    return Units::Pressure(pascal, FMetric);
}

float TLowPresFrm::DisplayEnergy(double kilowatt) const
{
    return Units::Energy(kilowatt, FMetric);
}

TModel& TLowPresFrm::LowPresModel() const
{
    return FSession->LowModel();
}

THighPressureModel& TLowPresFrm::HighPresModel() const
{
    return FSession->HighModel();
}

TModel& TLowPresFrm::SelectedModel() const
{
    return FSession->Model(FHighPressure ? TSimulationSession::High : TSimulationSession::Low);
}

TTrendsWindow* TLowPresFrm::TrendsWindow() const
{
    return FTrendsWindow;
}

TRoom* TLowPresFrm::ModelRoom(const TModel& model, int index) const
{
    // An index outside the model's rooms gives null, and callers skip that room.
    if (index < 0 || index >= int(model.Rooms.size()))
        return nullptr;
    return model.Rooms[size_t(index)].get();
}

TAirFlowLayer* TLowPresFrm::FlowLayer(int index) const
{
    // A short arrow table leaves some of the sixteen paths missing.
    if (index < 0 || index >= int(FAirFlowLayers.size()))
        return nullptr;
    return FAirFlowLayers[size_t(index)];
}

// ---------------------------------------------------------------------------
// Control loop

void TLowPresFrm::ControlLoopTimerTimer()
{
    // While paused only Step runs a tick.
    if (!FPaused)
        RunControlTick();
}

void TLowPresFrm::RunControlTick()
{
    // A lesson's lines come before its tick; its pause holds the tick back.
    if (!FLessonPlayer->BeforeTick())
        return;
    // Order matters. The session advances first, then the readouts show the selected model's new
    // state, then the recorder samples it. Only after that do the lesson player and FAccess see
    // the finished tick.
    FSession->Tick();
    const TModel& m = SelectedModel();
    // Bounded by both counts, so a short FRoomData is never read past its end.
    for (int i = 0; i < Scene::RoomCount && i < int(FRoomData.size()); ++i)
        ShowRoomState(i, m);
    ShowPlantState(m);
    // Stamped with the building's time, so a pause leaves no gap in Trends.
    FTrendRecorder.Record(double(FSession->TickCount()) * ControlLoopTimer->interval() / 1000.0, *FSession);
    ShowTicks();
    FLessonPlayer->AfterTick();
    FAccess->Tick();
}

// The readouts are rewritten only where they change: most ticks change
// few of them, and each rewrite lays its text out and repaints it.
void TLowPresFrm::ShowRoomState(int index, const TModel& model)
{
    const TRoomData& d = FRoomData[size_t(index)];
    // The model room comes from the temperature box's tag, not from index. When the model has no
    // such room, the readouts keep their last text.
    const TRoom* r = ModelRoom(model, Tag(d.EditTemp));
    if (!r)
        return;
    const float t = r->GetTemperature();
    SetEditText(d.EditTemp, Units::TemperatureText(t, FMetric));
    FRoomLayers[size_t(index)]->SetTemperature(t);
    SetTextColour(d.EditTemp, QPalette::Text, Colour(r->IsHeating() ? Colours::Heating : Colours::NotHeating));
    SetEditText(d.EditScratch, FormatFloat("%4.2f", r->GetHeatRate()));
    SetEditText(d.EditDiscOpening, FormatFloat("%3.0f", r->GetDiscOpening()));
    // The close-up is fed only while neither manual nor animate is checked; otherwise its own
    // values would be overwritten on every tick.
    if (index == FSelectedRoom && VSDFrm && VSDFrm->isVisible() && !VSDFrm->CheckManual->isChecked()
        && !VSDFrm->CheckAnimate->isChecked()) {
        VSDFrm->SpinDiscOpening->setValue(RoundHalfEven(r->GetDiscOpening()));
        VSDFrm->CheckHeatMode->setChecked(r->IsHeating());
    }
}

void TLowPresFrm::ShowPlantState(const TModel& m)
{
    // The fan turns faster with its speed: 300 ms a frame at 750 rpm, 15 ms at 1720.
    const int fanInterval = std::max(1, RoundHalfEven(300.0 - (double(m.FanSpeed) - 750.0) / 970.0 * 285.0));
    if (FanTimer->interval() != fanInterval)
        FanTimer->setInterval(fanInterval);
    // The high-pressure fan is shown at 1.5 times the model's value, so 1000 in the model reads
    // 1500.
    const double shownSpeed = FHighPressure ? 1.5 * double(m.FanSpeed) : double(m.FanSpeed);
    SetEditText(EditFanSpeed, QString::number(RoundHalfEven(shownSpeed)));
    SetEditText(EditDuctPressure, FormatFloat("%5.2f", DisplayPressure(m.DuctPressure)));
    SetEditText(EditEnergyConsumption, FormatFloat("%5.3f", DisplayEnergy(m.EnergyConsumption)));
    SetEditText(EditSupplyTemperature, QString::number(RoundHalfEven(DisplayTemperature(m.SupplyTemperature))));
    // Exact float comparisons against 15 and 26, the two values SetStartupSupply sends; any other
    // supply keeps its last colour.
    if (m.SupplyTemperature == 15.0f) {
        SetTextColour(EditSupplyTemperature, QPalette::Text, Colour(Colours::NormalSupply));
        // The plant is back to normal: the start-up has ended.
        if (ButSpeedStart->isChecked())
            ShowStartupButton(false);
    } else if (m.SupplyTemperature == 26.0f) {
        SetTextColour(EditSupplyTemperature, QPalette::Text, Colour(Colours::WarmUpSupply));
    }
}

void TLowPresFrm::FanTimerTimer()
{
    if (FPaused)
        return;
    // Only the duct of the shown system animates its fan.
    TDuctLayer* duct = FHighPressure ? FHighPresDuct : FLowPresDuct;
    if (duct)
        duct->NextFanFrame();
}

// ---------------------------------------------------------------------------
// Room inputs

void TLowPresFrm::ChangeLoad(int index, int delta)
{
    // Indices 4 and above are refused even if more room layers exist.
    if (index < 0 || index >= 4 || index >= int(FRoomLayers.size()))
        return;
    TRoomLayer* l = FRoomLayers[size_t(index)];
    const int old = l->GetLoad();
    // The level is clamped to 0..4 and shown and sent as a percentage in steps of 25, so level 3
    // reads 75. When the clamp leaves the level unchanged, the method returns before redrawing or
    // sending anything.
    const int level = delta < 0 ? std::max(old + delta, 0) : std::min(old + delta, 4);
    l->SetLoad(level);
    if (l->GetLoad() == old)
        return;
    // Only outer rooms not in cold mode take part in the sun rule.
    if ((index == 0 || index == 3) && !l->ColdMode())
        UpdateSunSide();
    MainImage->update();
    const TRoomData& d = FRoomData[size_t(index)];
    d.EditLoad->setText(QString::number(l->GetLoad() * 25));
    // The session index is the load box's tag, the same lookup ShowRoomState uses.
    SendLoad(Tag(d.EditLoad), l->ColdMode(), l->GetLoad() * 25);
}

void TLowPresFrm::UpdateSunSide()
{
    // Only one outer room shows its heating load as sun.
    TRoomLayer* a = LeftRoom();
    TRoomLayer* b = RightRoom();
    // The left room is checked first. If it has a sun load the right room is forced hot, and the
    // reverse holds for the right room. Only when neither has a sun load does each room drop hot
    // mode, and only where it has no hot load left.
    if (a->HasSunLoad()) {
        if (!b->HotMode())
            b->SetHotMode(true);
        return;
    }
    if (b->HasSunLoad()) {
        if (!a->HotMode())
            a->SetHotMode(true);
        return;
    }
    if (a->HotMode() && !a->HasHotLoad())
        a->SetHotMode(false);
    if (b->HotMode() && !b->HasHotLoad())
        b->SetHotMode(false);
}

void TLowPresFrm::SendLoad(int index, bool cold, int load)
{
    // Cold loads go to the session negative, so a cold load of 50 is sent as −50.
    FSession->SetLoad(index, cold ? -load : load);
}

void TLowPresFrm::ToggleLoadType(int index)
{
    if (index != 0 && index != 3)
        return;
    TRoomLayer* l = FRoomLayers[size_t(index)];
    const TRoomData& d = FRoomData[size_t(index)];
    l->SetColdMode(!l->ColdMode());
    if (d.BtnHotCold) {
        d.BtnHotCold->setText(DesignText(l->ColdMode() ? ColdLoadLetter : HotLoadLetter));
        SetTextColour(d.BtnHotCold, QPalette::ButtonText,
                      Colour(l->ColdMode() ? Colours::ColdLoad : Colours::HotLoad));
    }
    // The load level itself is unchanged; only its sign to the session flips with the mode.
    d.EditLoad->setText(QString::number(l->GetLoad() * 25));
    SendLoad(Tag(d.EditLoad), l->ColdMode(), l->GetLoad() * 25);
    MainImage->update();
    FAccess->Refresh();
}

void TLowPresFrm::StepInitialTemperature(TRoomLayer* room, QLineEdit* edit, int delta)
{
    if (!room || !edit)
        return;
    const float t = room->Temperature();
    // Bounded before the step, so one step may go just beyond the bound.
    if (!(t > -20.0f && t < 50.0f))
        return;
    room->SetTemperature(float(double(t) + delta));
    edit->setText(Units::TemperatureText(room->Temperature(), FMetric));
    MainImage->update();
    SendRoomTemperature(Tag(edit), room->Temperature());
}

// No bound is checked here, unlike StepInitialTemperature; any index outside the room layers is
// ignored.
void TLowPresFrm::SetInitialTemperature(int index, double celsius)
{
    if (index < 0 || index >= int(FRoomLayers.size()))
        return;
    TRoomLayer* room = FRoomLayers[size_t(index)];
    QLineEdit* edit = FRoomData[size_t(index)].EditTemp;
    room->SetTemperature(float(celsius));
    edit->setText(Units::TemperatureText(room->Temperature(), FMetric));
    MainImage->update();
    SendRoomTemperature(Tag(edit), room->Temperature());
}

void TLowPresFrm::SendRoomTemperature(int index, float celsius)
{
    FSession->SetRoomTemperature(index, celsius);
}

void TLowPresFrm::SetpointClick(QLineEdit* edit, TUpDown* upDown)
{
    // The up-down has already written its new position (°C) into the edit.
    if (!FMetric)
        edit->setText(Units::SetpointText(upDown->Position(), FMetric));
    // The session always receives the up-down's position, whatever units the edit shows.
    FSession->SetSetpoint(Tag(edit), upDown->Position());
}

void TLowPresFrm::UpDownTempSetpoint1ChangingEx(bool& allowChange, int /*newValue*/,
                                                TUpDownDirection direction)
{
    // Refuses a change that has no direction, so only an up or down click moves the setpoint.
    allowChange = direction != TUpDownDirection::updNone;
}

void TLowPresFrm::SetStartValues()
{
    for (int i = 0; i < int(FRoomData.size()); ++i) {
        const TRoomData& d = FRoomData[size_t(i)];
        // Temperatures come from the low-pressure model whichever system is shown.
        if (const TRoom* r = ModelRoom(LowPresModel(), i))
            d.EditTemp->setText(FormatFloat("%5.2f", DisplayTemperature(r->GetTemperature())));
        TUpDown* ud = d.UpDownTempSetpoint;
        if (ud->Position() != TSimulationSession::StartSetpoint) {
            ud->SetPosition(TSimulationSession::StartSetpoint);
            // The up-down writes degrees Celsius; show them in the units in use.
            if (!FMetric)
                d.EditTempSetpoint->setText(Units::SetpointText(ud->Position(), FMetric));
        }
        // Sent for every room, even when the position already matched the start setpoint.
        FSession->SetSetpoint(Tag(ud), ud->Position());
    }
}

void TLowPresFrm::MainImageMouseDown(QMouseEvent* /*event*/, TCustomLayer* layer)
{
    // Room clicks are ignored while the high-pressure system is shown.
    if (FHighPressure || !layer)
        return;
    const auto it = std::find(FRoomClickRegions.begin(), FRoomClickRegions.end(), layer);
    if (it != FRoomClickRegions.end())
        OpenCloseUp(int(it - FRoomClickRegions.begin()));
}

void TLowPresFrm::OpenCloseUp(int index, bool activate)
{
    if (FHighPressure || index < 0 || index >= int(FRoomClickRegions.size()) || !VSDFrm)
        return;
    // The close-up goes to the side of the window away from the room.
    const QRect main = frameGeometry();
    // For a window 800 wide, a spot at x 200 is below 400, so the close-up's left edge goes to
    // main.left() + 800 − the close-up's frame width, the window's right side. Spots at x 400 and
    // beyond keep it at the left edge.
    const float spotLeft = FRoomClickRegions[size_t(index)]->Location().Left;
    int left = main.left();
    if (spotLeft < float(main.width() / 2))
        left = main.left() + main.width() - VSDFrm->frameGeometry().width();
    VSDFrm->move(left, VSDFrm->frameGeometry().top());
    // The caption is set only for indices that are real rooms.
    if (index < Scene::RoomCount)
        VSDFrm->lblCaption->setText(RoomCaption(index));
    if (activate)
        ShowAndActivate(VSDFrm);
    else
        VSDFrm->show();
    FSelectedRoom = index;
}

void TLowPresFrm::MainImageMouseMove(QMouseEvent* /*event*/, TCustomLayer* layer)
{
    if (FHighPressure || !layer)
        return;
    if (std::find(FRoomClickRegions.begin(), FRoomClickRegions.end(), layer) != FRoomClickRegions.end())
        MainImage->setCursor(Qt::PointingHandCursor);
}

// ---------------------------------------------------------------------------
// Arrow paths and air flow

void TLowPresFrm::LoadArrowPaths()
{
    // An empty result reports an error and leaves FArrowsLoaded false, so ArrowTimerTimer never
    // steps any arrow.
    ReadArrowPaths(FEasyPath.get(), &MainImage->Layers(), FScaleFactor, FRoomLayers, FAirFlowLayers);
    if (FAirFlowLayers.empty())
        ShowMessage(tr("Error. Could not load arrows"));
    else
        FArrowsLoaded = true;
    ShowArrowsForSystem();
}

void TLowPresFrm::ShowArrowsForSystem()
{
    // Paths 0–3 are shown only for the low-pressure system and 12–15 only for the high-pressure
    // one. Paths 4–11 are reset and updated by BtnToggleSystemsClick.
    for (int i = 0; i <= 3; ++i)
        if (TAirFlowLayer* f = FlowLayer(i))
            f->SetVisible(!FHighPressure);
    for (int i = 12; i <= 15; ++i)
        if (TAirFlowLayer* f = FlowLayer(i))
            f->SetVisible(FHighPressure);
}

void TLowPresFrm::ArrowTimerTimer()
{
    if (FPaused)
        return;
    if (FHighPressure) {
        const TModel& m = SelectedModel();
        for (int i = 0; i < 4 && i < int(FRoomData.size()); ++i) {
            const TRoom* r = ModelRoom(m, Tag(FRoomData[size_t(i)].EditTemp));
            if (!r)
                continue;
            // Weak air from a nearly closed box drops close to the diffuser.
            const float s = float(double(r->GetDiscOpening()) / 100.0);
            TRoomLayer* room = FRoomLayers[size_t(i)];
            if (room->RightFlow)
                room->RightFlow->SetStrength(s);
            if (room->LeftFlow)
                room->LeftFlow->SetStrength(s);
        }
    }
    if (FArrowsLoaded)
        for (TAirFlowLayer* f : FAirFlowLayers)
            f->Step();
}

void TLowPresFrm::TrackBarAniSpdChange()
{
    // SpeedBusy drops re-entrant calls while the session takes the new speed.
    if (SpeedBusy)
        return;
    SpeedBusy = true;
    // Sets how many model sub-steps a control-loop tick runs, not the arrows' pace.
    FSession->SetSimulationSpeed(TrackBarAniSpd->value());
    SpeedBusy = false;
}

// ---------------------------------------------------------------------------
// System switch, start-up, units, calibration

TTextLayer* TLowPresFrm::CreatePressureLabels()
{
    return ::CreatePressureLabels(&MainImage->Layers(), MainImage->width(), MainImage->height(), FHighPressure,
                                  FMetric);
}

void TLowPresFrm::BtnToggleSystemsClick()
{
    FHighPressure = !FHighPressure;
    if (VSDFrm && VSDFrm->isVisible())
        VSDFrm->close();
    // The high-pressure duct gets the opposite of what the low-pressure duct reports after its
    // change.
    FLowPresDuct->SetActive(!FHighPressure);
    FHighPresDuct->SetActive(!FLowPresDuct->Active());
    ShowArrowsForSystem();
    // The centre-right room shares the centre-left room's VAV box and thermostat.
    const TRoomData& shared = FRoomData[2];
    // Hidden while the high-pressure system is shown.
    shared.EditTempSetpoint->setVisible(!FHighPressure);
    shared.UpDownTempSetpoint->setVisible(!FHighPressure);
    shared.EditDiscOpening->setVisible(!FHighPressure);
    // The middle paths are reset on every switch. In high-pressure mode they are updated further
    // down, after ArrowTimerTimer has set the rooms' flow strengths.
    for (int i = 4; i <= 11; ++i)
        if (TAirFlowLayer* f = FlowLayer(i))
            f->ResetFlow();
    // The old labels carry the other system's values and are replaced for the new system below.
    delete FPressureLabels;
    FPressureLabels = nullptr;
    if (!FHighPressure) {
        setWindowTitle(Caption(tr("Low Pressure System")));
        BtnToggleSystems->setText(tr("&High Pressure System"));
        LblDiscOpening->setText(tr("Control Disc"));
        FPressureLabels = CreatePressureLabels();
    } else {
        setWindowTitle(Caption(tr("High Pressure System")));
        BtnToggleSystems->setText(tr("&Low Pressure System"));
        LblDiscOpening->setText(tr("VAV Box"));
        ArrowTimerTimer();
        for (int i = 4; i <= 11; ++i)
            if (TAirFlowLayer* f = FlowLayer(i))
                f->UpdateFlow();
        FPressureLabels = CreatePressureLabels();
    }
    FitText(BtnToggleSystems);
    FitText(LblDiscOpening);
    // Called directly so the new duct shows its fan frame at once, unless paused.
    FanTimerTimer();
    if (FTrendsWindow)
        FTrendsWindow->SyncWithMainWindow();
    FAccess->Refresh();
}

void TLowPresFrm::ButSpeedStartClick()
{
    if (Busy)
        return;
    Busy = true;
    // The button mirrors the low-pressure model's plant state.
    SetStartupSupply(LowPresModel().SupplyTemperature == 15.0f ? 26 : 15);
    Busy = false;
}

void TLowPresFrm::SetStartupSupply(int celsius)
{
    FSession->SetSupplyTemperature(celsius);
    // Only 26 counts as warming up; any other value shows the button unchecked.
    ShowStartupButton(celsius == 26);
}

void TLowPresFrm::ShowStartupButton(bool warmingUp)
{
    ButSpeedStart->setChecked(warmingUp);
    SetTextColour(ButSpeedStart, QPalette::ButtonText,
                  Colour(warmingUp ? Colours::WarmUpSupply : Colours::NormalSupply));
}

void TLowPresFrm::RadioImperialClick()
{
    // Busy blocks re-entry, and the handler acts only when the units actually change.
    if (Busy || !FMetric)
        return;
    Busy = true;
    FMetric = !RadioImperial->isChecked();
    UnitsRefresh();
    Busy = false;
}

void TLowPresFrm::RadioMetricClick()
{
    if (Busy || FMetric)
        return;
    Busy = true;
    FMetric = RadioMetric->isChecked();
    UnitsRefresh();
    Busy = false;
}

void TLowPresFrm::UnitsRefresh()
{
    // Rebuilt on every call, since the labels carry unit text.
    delete FPressureLabels;
    FPressureLabels = CreatePressureLabels();
    if (FLowCali.Window && FLowCali.SetPressureLabels)
        FLowCali.SetPressureLabels(FMetric);
    if (FHighCali.Window && FHighCali.SetPressureLabels)
        FHighCali.SetPressureLabels(FMetric);
    EditPressureUnit->setText(Units::Caption(Units::PressureName(FMetric)));
    EditEnergyUnit->setText(Units::Caption(Units::EnergyName(FMetric)));
    EditTempUnit->setText(Units::Caption(Units::TemperatureName(FMetric)));
    // Converted only when the units change, so showing the window again
    // does not convert a converted text a second time.
    if (FSetpointTextMetric != FMetric) {
        for (const TRoomData& d : FRoomData)
            ConvertSetpointText(d.EditTempSetpoint);
        FSetpointTextMetric = FMetric;
    }
    if (FTrendsWindow)
        FTrendsWindow->SyncWithMainWindow();
    if (FAccess)
        FAccess->Refresh();
}

void TLowPresFrm::ConvertSetpointText(QLineEdit* edit)
{
    double value = 0;
    // Converts toward the new FMetric. To metric it rounds °F to whole °C; to imperial it writes
    // °F with two decimals. For example, 70 becomes 21 and 21 becomes 69.80.
    if (!ParseNumber(edit->text(), value)) {
        // Not a number this window wrote: start again from the up-down (°C).
        const int index = Tag(edit);
        if (index < 0 || index >= int(FRoomData.size()))
            return;
        const int celsius = FRoomData[size_t(index)].UpDownTempSetpoint->Position();
        // The up-down's Celsius is first put in the old units, so the conversion below turns it
        // into the new ones.
        value = FMetric ? double(CelsiusToFahrenheit(celsius)) : celsius;
    }
    if (FMetric)
        edit->setText(QString::number(RoundHalfEven(FahrenheitToCelsius(value))));
    else
        edit->setText(FormatFloat("%4.2f", CelsiusToFahrenheit(value)));
}

void TLowPresFrm::BtnLowCaliClick()
{
    if (FHighPressure) {
        // The walkthrough shown follows the system on screen; only the low-pressure one closes the
        // close-up.
        ShowAndActivate(FHighCali.Window);
    } else {
        ShowAndActivate(FLowCali.Window);
        if (VSDFrm && VSDFrm->isVisible())
            VSDFrm->close();
    }
}

void TLowPresFrm::BtnTrendsClick()
{
    ShowAndActivate(EnsureTrendsWindow());
}

TTrendsWindow* TLowPresFrm::EnsureTrendsWindow()
{
    if (!FTrendsWindow) {
        // Created once on demand and then kept. Units, system and help reach it through callbacks,
        // so it reads the current FMetric and FHighPressure at each call.
        FTrendsWindow = new TTrendsWindow(FTrendRecorder,
                                          {[this] { return FMetric; }, [this] { return FHighPressure; },
                                           [this](const QString& topic, int key) { ShowHelpTopic(topic, key); }},
                                          this);
        FTrendsWindow->PlaceOver(this);
    }
    return FTrendsWindow;
}

// ---------------------------------------------------------------------------
// Lessons

bool TLowPresFrm::OpenLesson(const QString& path)
{
    // Returns the player's own result for the path.
    return FLessonPlayer->Open(path);
}
