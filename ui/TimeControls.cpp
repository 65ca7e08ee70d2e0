// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's time controls: pause and resume, one tick at a time,
// and everything back to a fresh start. A trainer stops the building at the
// moment worth talking about, steps it, and starts over.
#include "ui/UnitLowPres.h"

#include "ui/TrendsWindow.h"
#include "ui/UnitZoomDif.h"

#include "model/SimulationSession.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Rounding.h"
#include "scene/UnitRoomLayer.h"

#include "design/Colours.h"
#include "design/SceneGeometry.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

void TLowPresFrm::SetPaused(bool paused)
{
    if (FPaused == paused)
        return;
    FPaused = paused;
    if (FPaused) {
        ControlLoopTimer->stop();
        ArrowTimer->stop();
        FanTimer->stop();
    } else {
        ControlLoopTimer->start();
        if (isActiveWindow() && !IntroVisible()) {
            ArrowTimer->start();
            FanTimer->start();
        }
    }
    if (VSDFrm)
        VSDFrm->SetPaused(FPaused);
    ShowTimeState();
}

void TLowPresFrm::BtnPauseClick()
{
    SetPaused(!FPaused);
}

void TLowPresFrm::BtnStepClick()
{
    if (FPaused)
        RunControlTick();
}

void TLowPresFrm::BtnResetAllClick()
{
    ResetAll();
}

void TLowPresFrm::ResetAll()
{
    if (VSDFrm)
        VSDFrm->ResetToStart();
    FSelectedRoom = 0;

    // The inputs as designed, through the window's own handlers; what they
    // send goes to the systems that are replaced below.
    for (int i = 0; i < int(FRoomLayers.size()); ++i) {
        if (FRoomLayers[size_t(i)]->ColdMode())
            ToggleLoadType(i);
        ChangeLoad(i, -4);
    }
    UpdateSunSide();
    if (ButSpeedStart->isChecked())
        ShowStartupButton(false);
    TrackBarAniSpd->setValue(TSimulationSession::DefaultSpeed);

    FSession->Reset();

    // The rooms as the fresh systems have them; the plant's figures come
    // with the first tick, as at the start.
    const TModel& m = SelectedModel();
    for (int i = 0; i < Scene::RoomCount && i < int(FRoomData.size()); ++i)
        ShowRoomState(i, m);
    SetStartValues();
    SetTextColour(EditSupplyTemperature, QPalette::Text, QColor::fromRgba(Colours::NormalSupply));
    SetEditText(EditSupplyTemperature, QString::number(RoundHalfEven(DisplayTemperature(m.SupplyTemperature))));
    for (QLineEdit* e : {EditFanSpeed, EditDuctPressure, EditEnergyConsumption})
        SetEditText(e, QString());
    MainImage->update();

    FTrendRecorder.Clear();
    if (FTrendsWindow)
        FTrendsWindow->Redraw();
    ShowTicks();
}

void TLowPresFrm::ShowTicks()
{
    SetEditText(EditTicks, QString::number(FSession->TickCount()));
}

void TLowPresFrm::ShowTimeState()
{
    BtnPause->setText(FPaused ? tr("Resume") : tr("Pause"));
    BtnPause->setToolTip(FPaused ? tr("Let the simulation run again") : tr("Pause the simulation"));
    BtnPause->setAccessibleName(BtnPause->text());
    BtnStep->setAccessibleName(tr("Step one tick"));
    BtnResetAll->setAccessibleName(tr("Reset All"));
    EditTicks->setAccessibleName(tr("Elapsed ticks"));
    findChild<QLabel*>(QStringLiteral("LblTicks"))->setAccessibleName(tr("Ticks"));
    LblPaused->setAccessibleName(tr("Paused"));
    BtnStep->setEnabled(FPaused);
    LblPaused->setVisible(FPaused);
    if (auto* pause = findChild<QAction*>(QStringLiteral("ActionPause")))
        pause->setText(FPaused ? tr("&Resume") : tr("&Pause"));
    if (auto* step = findChild<QAction*>(QStringLiteral("ActionStep")))
        step->setEnabled(FPaused);
}
