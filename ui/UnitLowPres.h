// SPDX-License-Identifier: GPL-3.0-or-later
// The system simulator window: the animated building cross-section with its
// readouts and inputs over both air systems, and the services the other
// windows use (help key, scale factor, image table).
//
// What it is made of lives elsewhere: its controls and their places in
// LowPresDesign, the scene in scene/SystemScene, both systems in the
// session of model/, the units in Units. This file is the window's
// behaviour: its handlers, named after their control and event.
#pragma once

#include "ui/RoomData.h"
#include "ui/TrendRecorder.h"
#include "ui/UpDown.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;
class QMessageBox;
class QMouseEvent;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;

class TActivationWatch;
class TAirFlowLayer;
class TCustomLayer;
class TDuctLayer;
class TEasyDatabase;
class TEasyTable;
class THighPressureModel;
class TImage32;
class TKeyPreview;
class TLessonPlayer;
class TMainWindowAccess;
class TModel;
class TPositionedLayer;
class TRoom;
class TRoomLayer;
class TSimulationSession;
class TTextLayer;
class TTrendsWindow;

// A walkthrough window as the main window sees it: something to show, and
// its pressure labels to switch between units.
struct TCalibrationLink {
    QPointer<QWidget> Window;
    std::function<void(bool metric)> SetPressureLabels;
};

class TLowPresFrm : public QWidget {
    Q_OBJECT
public:
    // What the window takes from the program around it.
    struct TSetup {
        QString DatabaseDirectory; // the asset tables
        QString HelpFile;
        // Opens the help file at a topic; null: the program's help viewer.
        std::function<void(const QString& helpFile, const QString& topic)> ShowHelp;
        // Creates the intro on the first show when MovieTable.bdf exists;
        // null: no intro.
        std::function<QWidget*(TLowPresFrm* mainWindow)> CreateIntro;
    };

    // Builds the whole window, its scene and both systems. Throws TTableError
    // when the asset database itself cannot be read.
    explicit TLowPresFrm(TSetup setup, QWidget* parent = nullptr);
    ~TLowPresFrm() override;

    // ---- services for the other windows -------------------------------------------
    // F1 (Qt::Key_F1) opens the help at the keyword's topic; other keys do nothing.
    void ShowHelpTopic(const QString& keyword, int key);
    void SetCalibrationWindows(TCalibrationLink low, TCalibrationLink high);
    float ScaleFactor() const { return FScaleFactor; }
    TEasyDatabase* EasyCorvAirData() const { return FEasyCorvAirData.get(); }
    TEasyTable* EasyImages() const { return FEasyImages.get(); } // BitmapTable
    QWidget* MovieFrm() const { return FMovieFrm; }

    // ---- state, read by the other windows and by tests ------------------------------
    // Both systems: every input goes to both, every tick steps both.
    TSimulationSession& Session() const { return *FSession; }
    TModel& LowPresModel() const;
    THighPressureModel& HighPresModel() const;
    // The model shown: the high-pressure one when HighPressure is set.
    TModel& SelectedModel() const;
    bool HighPressure() const { return FHighPressure; }
    bool Metric() const { return FMetric; }
    int SelectedRoom() const { return FSelectedRoom; }
    TDuctLayer* LowPresDuct() const { return FLowPresDuct; }
    TDuctLayer* HighPresDuct() const { return FHighPresDuct; }
    bool ArrowsLoaded() const { return FArrowsLoaded; }
    const std::vector<TAirFlowLayer*>& AirFlowLayers() const { return FAirFlowLayers; }
    TTextLayer* PressureLabels() const { return FPressureLabels; }
    const std::vector<TPositionedLayer*>& RoomClickRegions() const { return FRoomClickRegions; }
    // Room index order: LeftRoom, Mid1Room, Mid2Room, RightRoom.
    const std::vector<TRoomLayer*>& RoomLayers() const { return FRoomLayers; }
    TRoomLayer* LeftRoom() const { return FRoomLayers[0]; }
    TRoomLayer* Mid1Room() const { return FRoomLayers[1]; }
    TRoomLayer* Mid2Room() const { return FRoomLayers[2]; }
    TRoomLayer* RightRoom() const { return FRoomLayers[3]; }
    const std::vector<TRoomData>& RoomData() const { return FRoomData; }
    // Both systems, every control-loop tick, for the Trends window.
    const TTrendRecorder& TrendRecorder() const { return FTrendRecorder; }
    TTrendRecorder& TrendRecorder() { return FTrendRecorder; }
    TTrendsWindow* TrendsWindow() const;

    // Re-entrancy guards of the start-up, unit and speed handlers.
    bool Busy = false;
    bool SpeedBusy = false;

    // ---- the window's own operations ------------------------------------------------
    float DisplayTemperature(double celsius) const;
    float DisplayPressure(double pascal) const;
    float DisplayEnergy(double kilowatt) const;

    void ChangeLoad(int index, int delta);
    void UpdateSunSide();
    void SendLoad(int index, bool cold, int load);
    void ToggleLoadType(int index);
    void StepInitialTemperature(TRoomLayer* room, QLineEdit* edit, int delta);
    void SendRoomTemperature(int index, float celsius);
    void SetpointClick(QLineEdit* edit, TUpDown* upDown);
    // A room's initial temperature set at once, as its spin buttons set it
    // one degree at a time.
    void SetInitialTemperature(int index, double celsius);
    // What the start-up button sends: 26 starts the warm-up, 15 ends it.
    void SetStartupSupply(int celsius);
    void SetStartValues();

    void LoadArrowPaths();
    void ShowArrowsForSystem();

    void UnitsRefresh();
    void ConvertSetpointText(QLineEdit* edit);
    TTextLayer* CreatePressureLabels();

    // ---- handlers ---------------------------------------------------------------------
    void FormShow();
    void FormActivate();
    void FormDeactivate();
    void FormKeyUp(int key);

    void ControlLoopTimerTimer();
    void FanTimerTimer();
    void ArrowTimerTimer();
    void TrackBarAniSpdChange();

    // The rooms' controls are connected room by room with the index; these
    // are the same handlers under the names of the controls.
    void SpinBtnLeftUpClick();
    void SpinBtnLeftDownClick();
    void SpinBtnMid1UpClick();
    void SpinBtnMid1DownClick();
    void SpinBtnMid2UpClick();
    void SpinBtnMid2DownClick();
    void SpinBtnRightUpClick();
    void SpinBtnRightDownClick();
    void BtnHotColdLeftClick();
    void BtnHotColdRightClick();
    void SpinBtnTempLeftUpClick();
    void SpinBtnTempLeftDownClick();
    void SpinBtnTempMid1UpClick();
    void SpinBtnTempMid1DownClick();
    void SpinBtnTempMid2UpClick();
    void SpinBtnTempMid2DownClick();
    void SpinBtnTempRightUpClick();
    void SpinBtnTempRightDownClick();
    void UpDownTempSetpoint1Click();
    void UpDownTempSetpoint2Click();
    void UpDownTempSetpoint3Click();
    void UpDownTempSetpoint4Click();
    void UpDownTempSetpoint1ChangingEx(bool& allowChange, int newValue, TUpDownDirection direction);
    void MainImageMouseDown(QMouseEvent* event, TCustomLayer* layer);
    // Room `index`'s diffuser close-up, as a click on the diffuser opens it
    // (low-pressure system only); `activate` gives it the keys as well.
    void OpenCloseUp(int index, bool activate = false);
    void MainImageMouseMove(QMouseEvent* event, TCustomLayer* layer);

    void BtnToggleSystemsClick();
    void ButSpeedStartClick();
    void RadioImperialClick();
    void RadioMetricClick();
    void BtnLowCaliClick();
    void BtnTrendsClick();

    // ---- lessons (ui/LessonPlayer) ----------------------------------------------------
    TLessonPlayer& LessonPlayer() const { return *FLessonPlayer; }
    // Plays a lesson file; refused with a message when the window cannot play it.
    bool OpenLesson(const QString& path);

    // ---- time controls (ui/TimeControls.cpp) ------------------------------------------
    // While paused the control loop, the arrows, the fan and the close-up's
    // animation stand still; inputs are still taken and count from the next tick.
    bool Paused() const { return FPaused; }
    void SetPaused(bool paused);
    // Every input, both systems, the Trends history and the close-up back to
    // a fresh start (the intro is not played again). The units, the system
    // shown and the pause stay as they are.
    void ResetAll();
    void BtnPauseClick();
    void BtnStepClick(); // exactly one control tick, only while paused
    void BtnResetAllClick();

    // ---- menu bar (ui/LowPresMenu.cpp) --------------------------------------------------
    // The window's commands by name ("ActionPause", "ActionOpenLesson" …). The
    // three lesson actions exist disabled: the lessons feature connects and
    // enables them.
    QMenuBar* MenuBar() const { return FMenuBar; }
    // Everything but the menu bar: the controls' design places are relative to it.
    QWidget* ClientArea() const { return FClientArea; }
    // The help topic that lists the keys.
    static inline const QString KeyboardShortcutsTopic = QStringLiteral("Keyboard_Shortcuts");
    void ExportCsvClick();
    void CompareSystemsClick();
    void HelpContentsClick();
    void KeyboardShortcutsClick();
    void AboutClick();
    // The About box: the program, its version and its licence (in full
    // behind "Show Details…").
    std::unique_ptr<QMessageBox> CreateAboutBox();

protected:
    void showEvent(QShowEvent* event) override;

private:
    template <class T>
    T* Control(const char* name) const;
    void FindControls();
    void ConnectControls();
    void BuildRoomData();
    // The room of a model at an index, or null.
    TRoom* ModelRoom(const TModel& model, int index) const;
    TAirFlowLayer* FlowLayer(int index) const;
    void ShowRoomState(int index, const TModel& model);
    void ShowPlantState(const TModel& model);
    // The tick the control loop runs, and Step.
    void RunControlTick();
    bool IntroVisible() const;
    void OpenHelp(const QString& topic);
    TTrendsWindow* EnsureTrendsWindow();
    void CreateMenuBar();
    void ConnectMenuBar();
    // The menu's and the time controls' texts and states for the pause.
    void ShowTimeState();
    void ShowTicks();
    // The start-up button pressed (warm-up colour) or released.
    void ShowStartupButton(bool warmingUp);

    TSetup FSetup;
    float FScaleFactor = 1.0f;
    std::unique_ptr<TEasyDatabase> FEasyCorvAirData;
    std::unique_ptr<TEasyTable> FEasyImages; // BitmapTable
    std::unique_ptr<TEasyTable> FEasyPath;   // ArrowTable_800x600, ordered by ArrowNr

    // Controls the handlers use; every control is also found by its name.
    TImage32* MainImage = nullptr;
    QLabel* EditTempUnit = nullptr;
    QLineEdit* EditSupplyTemperature = nullptr;
    QLineEdit* EditFanSpeed = nullptr;
    QLabel* EditEnergyUnit = nullptr;
    QLineEdit* EditEnergyConsumption = nullptr;
    QLabel* EditPressureUnit = nullptr;
    QLineEdit* EditDuctPressure = nullptr;
    QRadioButton* RadioImperial = nullptr;
    QRadioButton* RadioMetric = nullptr;
    QSlider* TrackBarAniSpd = nullptr;
    QLabel* LblDiscOpening = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* ButSpeedStart = nullptr;
    QPushButton* BtnToggleSystems = nullptr;
    QPushButton* BtnLowCali = nullptr;
    QPushButton* BtnTrends = nullptr;
    QPushButton* BtnPause = nullptr;
    QPushButton* BtnStep = nullptr;
    QPushButton* BtnResetAll = nullptr;
    QLineEdit* EditTicks = nullptr;
    QLabel* LblPaused = nullptr;
    QTimer* ArrowTimer = nullptr;
    QTimer* FanTimer = nullptr;
    QTimer* ControlLoopTimer = nullptr;

    TDuctLayer* FLowPresDuct = nullptr;
    TDuctLayer* FHighPresDuct = nullptr;
    bool FArrowsLoaded = false;
    std::vector<TAirFlowLayer*> FAirFlowLayers;
    TTextLayer* FPressureLabels = nullptr;
    std::vector<TPositionedLayer*> FRoomClickRegions;
    int FSelectedRoom = 0;
    std::unique_ptr<TSimulationSession> FSession;
    bool FMetric = false;
    std::vector<TRoomLayer*> FRoomLayers;
    std::vector<TRoomData> FRoomData;
    bool FHighPressure = false;

    QWidget* FClientArea = nullptr;
    QMenuBar* FMenuBar = nullptr;
    bool FPaused = false;

    TTrendRecorder FTrendRecorder;
    QPointer<TTrendsWindow> FTrendsWindow;
    // The units the setpoint edits are written in; the designed "22" is °C.
    bool FSetpointTextMetric = true;
    QPointer<QWidget> FMovieFrm;
    TCalibrationLink FLowCali;
    TCalibrationLink FHighCali;
    std::unique_ptr<TKeyPreview> FKeyPreview;
    std::unique_ptr<TActivationWatch> FActivationWatch;
    std::unique_ptr<TLessonPlayer> FLessonPlayer;
    TMainWindowAccess* FAccess = nullptr;
};

// The one main window, once created.
extern TLowPresFrm* LowPresFrm;
