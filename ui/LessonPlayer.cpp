// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LessonPlayer.h"

#include "ui/OpenLessonDialog.h"
#include "ui/TrendRecorder.h"
#include "ui/UnitLowPres.h"

#include "platform/vcl/DesignScale.h"
#include "platform/vcl/Messages.h"
#include "scene/UnitRoomLayer.h"

#include "design/SceneGeometry.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSlider>
#include <QVBoxLayout>

#include <cstdlib>

// Lessons longer than the trend recorder can hold are turned away by CheckLessonForWindow in Read.
const int TLessonPlayer::MaxTicks = TTrendRecorder::DefaultCapacity;

namespace {

// A lesson is a page of text; anything far larger is not one.
constexpr qint64 MaxLessonBytes = 1024 * 1024;

// Where the caption strip lies, in design pixels over the scene: across the
// floor of the four rooms, like subtitles under a picture, leaving the loads'
// pictures and the air above it in view.
constexpr int StripLeft = Scene::Rooms[0].x, StripTop = 334;
// From the first room's left edge to the last room's right edge; the height runs from StripTop to
// the bottom of the scene.
constexpr int StripWidth = Scene::Rooms[Scene::RoomCount - 1].x + Scene::RoomWidth - StripLeft;
constexpr int StripHeight = Scene::Height - StripTop;

QString Located(const QString& path, int line, const std::string& what)
{
    return QStringLiteral("%1:%2: %3")
        .arg(QDir::toNativeSeparators(path), QString::number(line), QString::fromStdString(what));
}

} // namespace

TLessonPlayer::TLessonPlayer(TLowPresFrm& window)
    : FWindow(window)
{
    // The strip lies over the scene, hidden until a lesson or a recording runs.
    auto* strip = new QWidget(window.findChild<QWidget*>(QStringLiteral("MainImage")));
    strip->setObjectName(QStringLiteral("LessonStrip"));
    strip->setAutoFillBackground(true);
    QPalette palette = strip->palette();
    // A dark blue-grey at alpha 225 of 255, so the scene stays faintly visible behind white text.
    palette.setColor(QPalette::Window, QColor(32, 40, 52, 225));
    palette.setColor(QPalette::WindowText, Qt::white);
    strip->setPalette(palette);
    const TDesignScale s(window.ScaleFactor());
    // Design pixels are scaled by the window's scale factor, so the strip keeps its place over the
    // rooms at any size.
    s.place(strip, StripLeft, StripTop, StripWidth, StripHeight);

    FCaptionLabel = new QLabel(strip);
    FCaptionLabel->setObjectName(QStringLiteral("LessonCaption"));
    FCaptionLabel->setWordWrap(true);
    FCaptionLabel->setTextFormat(Qt::PlainText);
    FCaptionLabel->setFont(s.windowFont());
    FCaptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FProgressLabel = new QLabel(strip);
    FProgressLabel->setObjectName(QStringLiteral("LessonProgress"));
    FProgressLabel->setTextFormat(Qt::PlainText);
    FProgressLabel->setFont(s.windowFont());
    FProgressLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FStopButton = new QPushButton(tr("Stop Lesson"), strip);
    FStopButton->setObjectName(QStringLiteral("BtnStopLesson"));
    FStopButton->setFont(s.windowFont());
    // NoFocus keeps the button from taking keyboard focus away from the scene's controls.
    FStopButton->setFocusPolicy(Qt::NoFocus);
    connect(FStopButton, &QPushButton::clicked, this, &TLessonPlayer::Stop);

    auto* side = new QVBoxLayout;
    side->setSpacing(s.px(1));
    side->addWidget(FProgressLabel);
    side->addWidget(FStopButton, 0, Qt::AlignRight);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(s.px(8), s.px(2), s.px(4), s.px(2));
    row->setSpacing(s.px(8));
    row->addWidget(FCaptionLabel, 1);
    row->addLayout(side);
    strip->hide();
    FStrip = strip;

    // The File menu's lesson commands, named by the menu bar.
    const struct {
        const char* name;
        void (TLessonPlayer::*handler)();
    } actions[] = {{"ActionOpenLesson", &TLessonPlayer::OpenLessonClick},
                   {"ActionRecordLesson", &TLessonPlayer::RecordLessonClick},
                   {"ActionStopLesson", &TLessonPlayer::Stop}};
    // Actions the window lacks are skipped. Stop Lesson starts disabled, and ShowState enables it
    // while a lesson plays or a recording runs.
    for (const auto& a : actions)
        if (auto* action = window.findChild<QAction*>(QLatin1String(a.name))) {
            connect(action, &QAction::triggered, this, a.handler);
            action->setEnabled(a.handler != &TLessonPlayer::Stop);
        }

    // Every input that reaches the systems, for Record Lesson.
    FWindow.Session().SetInputObserver([this](const TSessionInput& input) {
        // Only while recording, so inputs during playback or idle time are never kept.
        if (!FRecording)
            return;
        // Checks for a reset and writes pending system or unit changes first, so within a tick
        // they come before the input.
        RestartRecordingAfterReset();
        RecordDisplayChanges();
        TLessonStep step;
        // Stamped with the tick about to run, the same number BeforeTick compares against, so the
        // replay applies the input at the tick where it was made.
        step.Tick = int(FWindow.Session().TickCount()) + 1;
        step.Command = input;
        Keep(step);
    });
}

TLessonPlayer::~TLessonPlayer()
{
    // The observer captures this, so it is cleared before the player goes away.
    FWindow.Session().SetInputObserver({});
}

bool TLessonPlayer::Read(const QString& path, TLesson& lesson, QString& error)
{
    QFile file(path);
    // Any failure fills error and returns false; the caller shows it and changes nothing.
    if (!file.open(QIODevice::ReadOnly)) {
        error = tr("%1: cannot open: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    if (file.size() > MaxLessonBytes) {
        error = tr("%1: is too large for a lesson").arg(QDir::toNativeSeparators(path));
        return false;
    }
    // Reads one byte beyond the limit, so a file that grew after the size check is still caught.
    const QByteArray text = file.read(MaxLessonBytes + 1);
    if (text.size() > MaxLessonBytes || file.error() != QFileDevice::NoError) {
        error = tr("%1: cannot read: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    TLessonError failure;
    if (!ParseLesson(std::string_view(text.constData(), size_t(text.size())), lesson, failure)
        || !CheckLessonForWindow(lesson, MaxTicks, failure)) {
        // Cleared so a half-parsed lesson is never left in the caller's variable.
        lesson = TLesson();
        error = Located(path, failure.Line, failure.What);
        return false;
    }
    return true;
}

bool TLessonPlayer::Open(const QString& path)
{
    TLesson lesson;
    QString error;
    // The file is read and checked before anything else, so a bad lesson leaves the running
    // simulation untouched.
    if (!Read(path, lesson, error)) {
        ShowMessage(tr("This lesson cannot be played; nothing was changed.\n\n%1").arg(error));
        return false;
    }
    // A recording running is offered for saving first.
    if (FRecording) {
        // Stop offers the recording for saving. If saving failed, FRecording is still set, and
        // Open gives up so the recording is not lost.
        Stop();
        if (FRecording)
            return false;
    }
    FLesson = std::move(lesson);
    FFile = path;
    FNext = 0;
    FFinished = false;
    FCaption.clear();
    // Every lesson plays from a fresh start, so it plays the same every time.
    FWindow.ResetAll();
    FPlaying = true;
    // The caption stays empty until the lesson's first say line.
    SetCaption(QString());
    FWindow.SetPaused(false);
    ShowState();
    return true;
}

void TLessonPlayer::Stop()
{
    // While recording, Stop offers to save. A failed save returns with the recording kept, while
    // Cancel, or a dialog closed with no file, discards it.
    if (FRecording) {
        QFileDialog dialog(&FWindow, tr("Save Lesson"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(tr("Lessons (*.cvlesson)"));
        dialog.setDefaultSuffix(QStringLiteral("cvlesson"));
        dialog.selectFile(QDir::home().filePath(QStringLiteral("my-lesson.cvlesson")));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            QString error;
            if (!SaveRecording(dialog.selectedFiles().first(), error)) {
                ShowMessage(error);
                return; // still recording: the user may try another place
            }
        }
        EndRecording();
        return;
    }
    // Idle: nothing to stop.
    if (!FPlaying)
        return;
    FPlaying = false;
    FLesson = TLesson();
    FCaption.clear();
    ShowState();
}

void TLessonPlayer::OpenLessonClick()
{
    TOpenLessonDialog dialog(DefaultLessonDirectory(), &FWindow);
    if (dialog.exec() == QDialog::Accepted && !dialog.SelectedFile().isEmpty())
        Open(dialog.SelectedFile());
}

void TLessonPlayer::RecordLessonClick()
{
    StartRecording();
}

bool TLessonPlayer::BeforeTick()
{
    // Recording also runs here, so Reset All and display changes are noticed even on ticks with no
    // input.
    if (FRecording) {
        RestartRecordingAfterReset();
        RecordDisplayChanges();
    }
    if (!FPlaying || FFinished)
        return true;
    // The tick about to run; steps carry these numbers, starting at 1.
    const int tick = int(FWindow.Session().TickCount()) + 1;
    // Reset All in the middle of a lesson ends it: its ticks start again.
    if (FNext > 0 && FLesson.Steps[FNext - 1].Tick > tick) {
        Stop();
        return true;
    }
    // FNext marks the first step not yet applied. All steps for this tick are applied in file
    // order, and a later tick waits.
    while (FNext < FLesson.Steps.size() && FLesson.Steps[FNext].Tick == tick) {
        const TLessonStep& step = FLesson.Steps[FNext++];
        // FNext already points past the Pause, so the next BeforeTick call applies the remaining
        // lines of this tick.
        if (step.Kind == TLessonStep::Pause) {
            // The rest of the tick's lines wait for the resume.
            FWindow.SetPaused(true);
            ShowState();
            return false;
        }
        Apply(step);
    }
    return true;
}

void TLessonPlayer::AfterTick()
{
    if (!FPlaying || FFinished)
        return;
    // Once the count reaches the lesson's last tick, FFinished makes BeforeTick and AfterTick
    // ignore the lesson, though it stays shown until stopped.
    if (FWindow.Session().TickCount() >= FLesson.LastTick()) {
        // The lesson ends paused on its last picture; Resume runs on freely.
        FFinished = true;
        FWindow.SetPaused(true);
    }
    ShowState();
}

void TLessonPlayer::Apply(const TLessonStep& step)
{
    switch (step.Kind) {
    case TLessonStep::Input:
        ApplyInput(step.Command);
        break;
    case TLessonStep::Say:
        SetCaption(QString::fromStdString(step.Text));
        break;
    case TLessonStep::Pause:
        break;
    case TLessonStep::System:
        // The system control is a toggle, so it is pressed only when the shown system differs from
        // the step's.
        if (FWindow.HighPressure() != step.Flag)
            FWindow.BtnToggleSystemsClick();
        break;
    case TLessonStep::Units: {
        // Checks the radio and calls its click handler as a user click would; nothing happens when
        // the radio is missing or those units are already shown.
        auto* radio = FWindow.findChild<QRadioButton*>(step.Flag ? QStringLiteral("RadioMetric")
                                                                 : QStringLiteral("RadioImperial"));
        if (radio && FWindow.Metric() != step.Flag) {
            radio->setChecked(true);
            step.Flag ? FWindow.RadioMetricClick() : FWindow.RadioImperialClick();
        }
        break;
    }
    }
}

// Each input through the handler its control calls, so the control shows it.
void TLessonPlayer::ApplyInput(const TSessionInput& in)
{
    const int room = in.Room;
    switch (in.Kind) {
    case TSessionInput::Load: {
        TRoomLayer* layer = FWindow.RoomLayers()[size_t(room)];
        // The sign chooses cold, and the size counts steps of 25. E.g. −50 gives cold at level 2,
        // while 60 gives level 2 by integer division and is sent as 50.
        const bool cold = in.Value < 0;
        const int level = std::abs(in.Value) / 25;
        bool sent = false;
        if (layer->ColdMode() != cold) {
            FWindow.ToggleLoadType(room);
            sent = true;
        }
        if (level != layer->GetLoad()) {
            // ChangeLoad takes a difference: going from level 1 to level 3 passes +2.
            FWindow.ChangeLoad(room, level - layer->GetLoad());
            sent = true;
        }
        // The systems hear the line even when the controls show it already.
        if (!sent)
            FWindow.SendLoad(room, cold, level * 25);
        break;
    }
    case TSessionInput::Setpoint: {
        const TRoomData& d = FWindow.RoomData()[size_t(room)];
        d.UpDownTempSetpoint->SetPosition(in.Value);
        FWindow.SetpointClick(d.EditTempSetpoint, d.UpDownTempSetpoint);
        break;
    }
    case TSessionInput::Temp:
        FWindow.SetInitialTemperature(room, in.Celsius);
        break;
    case TSessionInput::Supply:
        FWindow.SetStartupSupply(in.Value);
        break;
    case TSessionInput::Speed:
        // setValue emits nothing when the value is unchanged, so in that case, or with no slider,
        // the speed goes to the session directly.
        if (auto* slider = FWindow.findChild<QSlider*>(QStringLiteral("TrackBarAniSpd")); slider
            && slider->value() != in.Value)
            slider->setValue(in.Value);
        else
            FWindow.Session().SetSimulationSpeed(in.Value);
        break;
    }
}

void TLessonPlayer::SetCaption(const QString& text)
{
    // FCaption keeps the lesson's text, because ShowState overwrites the label while recording and
    // puts FCaption back while playing.
    FCaption = text;
    FCaptionLabel->setText(text);
}

void TLessonPlayer::ShowState()
{
    const bool shown = FPlaying || FRecording;
    if (FRecording) {
        FCaptionLabel->setText(tr("Recording a lesson: every input from the fresh start is written down. "
                                  "Stop Lesson saves it."));
        FProgressLabel->setText(tr("Recording, tick %1").arg(FWindow.Session().TickCount()));
    } else if (FPlaying) {
        FCaptionLabel->setText(FCaption);
        const auto tick = FWindow.Session().TickCount();
        // E.g. "tick 12 of 40", "paused, tick 12 of 40", or "end, tick 40" once finished.
        FProgressLabel->setText(FFinished           ? tr("end, tick %1").arg(tick)
                                : FWindow.Paused() ? tr("paused, tick %1 of %2").arg(tick).arg(FLesson.LastTick())
                                                   : tr("tick %1 of %2").arg(tick).arg(FLesson.LastTick()));
        // The lesson's title, or the file name without its extensions when the lesson has none.
        FProgressLabel->setToolTip(FLesson.Title.empty() ? QFileInfo(FFile).completeBaseName()
                                                         : QString::fromStdString(FLesson.Title));
    }
    if (auto* stop = FWindow.findChild<QAction*>(QStringLiteral("ActionStopLesson")))
        stop->setEnabled(shown);
    // raise() only when the strip appears, so it lies above the scene's other children.
    if (FStrip->isVisible() != shown) {
        FStrip->setVisible(shown);
        FStrip->raise();
    }
    // Emitted on every call, including each kept step and each tick.
    emit StateChanged();
}

// ---------------------------------------------------------------------------
// Record Lesson

void TLessonPlayer::StartRecording()
{
    // Ends a playing lesson, or offers a running recording for saving, before the fresh start.
    Stop();
    FWindow.ResetAll();
    FRecorded.clear();
    FRecording = true;
    // What the window shows at the start, so the replay shows it too.
    FRecordedHigh = !FWindow.HighPressure();
    FRecordedMetric = !FWindow.Metric();
    RecordDisplayChanges();
    FWindow.SetPaused(false);
    ShowState();
}

// Reset All while recording starts the recording again from that fresh start.
void TLessonPlayer::RestartRecordingAfterReset()
{
    // A reset shows as a kept step whose tick lies beyond the coming one. E.g. the last step was
    // at tick 120 and the count is back to 0, so the coming tick is 1. The steps are dropped, and
    // the starting display is written again.
    if (FRecorded.empty() || FRecorded.back().Tick <= int(FWindow.Session().TickCount()) + 1)
        return;
    FRecorded.clear();
    FRecordedHigh = !FWindow.HighPressure();
    FRecordedMetric = !FWindow.Metric();
}

void TLessonPlayer::RecordDisplayChanges()
{
    const int tick = int(FWindow.Session().TickCount()) + 1;
    const auto keepChange = [&](TLessonStep::TKind kind, bool shown, bool& recorded) {
        // A step is written only when what the window shows differs from what was last recorded.
        if (shown == recorded)
            return;
        recorded = shown;
        TLessonStep step;
        step.Kind = kind;
        step.Tick = tick;
        step.Flag = shown;
        Keep(step);
    };
    keepChange(TLessonStep::System, FWindow.HighPressure(), FRecordedHigh);
    keepChange(TLessonStep::Units, FWindow.Metric(), FRecordedMetric);
}

void TLessonPlayer::Keep(TLessonStep step)
{
    // Line numbers count from 1 in recording order; they are not the line numbers of the saved
    // text.
    step.Line = int(FRecorded.size()) + 1;
    FRecorded.push_back(std::move(step));
    ShowState();
}

std::string TLessonPlayer::RecordingText() const
{
    // Local time in ISO form, written into the description line.
    const QString when = QDateTime::currentDateTime().toString(Qt::ISODate);
    std::string text = "# Recorded in the simulator window; edit it freely (File > Open Lesson plays it).\n"
                       "title Recorded lesson\n"
                       "description Recorded on " + when.toStdString() + ".\n";
    for (const TLessonStep& step : FRecorded)
        text += LessonStepText(step) + '\n';
    // Ends where the recording ended, so the replay runs as long.
    const auto last = FWindow.Session().TickCount();
    // A recording stopped before any tick ran gets no closing line.
    if (last > 0)
        text += std::to_string(last) + " say End of the recording.\n";
    return text;
}

bool TLessonPlayer::SaveRecording(const QString& path, QString& error) const
{
    // Written beside the target and renamed over it only when complete.
    QSaveFile file(path);
    const std::string text = RecordingText();
    // A short write counts as a failure too. commit() replaces the target only when everything was
    // written, and otherwise leaves an existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size())
        || !file.commit()) {
        error = tr("The lesson was not saved to %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

void TLessonPlayer::EndRecording()
{
    // The kept steps are dropped whether or not they were saved.
    FRecording = false;
    FRecorded.clear();
    ShowState();
}
