// SPDX-License-Identifier: GPL-3.0-or-later
// Lessons in the simulator window: a lesson file played through the window's
// own handlers, so its controls move as if a trainer clicked them, with a
// caption strip over the floor of the rooms; and Record Lesson, which writes
// the user's inputs from a fresh start as a lesson file.
#pragma once

#include "model/Lesson.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class QLabel;
class QPushButton;
class QWidget;
class TLowPresFrm;

class TLessonPlayer : public QObject {
    Q_OBJECT
public:
    // The Trends history the window keeps: no lesson may run longer.
    static const int MaxTicks;

    explicit TLessonPlayer(TLowPresFrm& window);
    ~TLessonPlayer() override;

    // Reads, parses and checks a lesson for the window. On failure `error`
    // says "FILE:LINE: what" (or "FILE: why" when it cannot be read).
    static bool Read(const QString& path, TLesson& lesson, QString& error);

    // Plays a lesson from a fresh start (Reset All). A lesson the window
    // cannot play is refused with a message and changes nothing.
    bool Open(const QString& path);
    // Ends a lesson or a recording (asking where to save the recording).
    void Stop();

    // The File menu's commands.
    void OpenLessonClick();
    void RecordLessonClick();

    bool Playing() const { return FPlaying; }
    bool Finished() const { return FPlaying && FFinished; }
    const TLesson& Lesson() const { return FLesson; }
    QString FileName() const { return FFile; }
    QString Caption() const { return FCaption; }
    QWidget* Strip() const { return FStrip; }

    // The control loop's tick: BeforeTick applies the lesson's lines of the
    // coming tick and says whether the tick runs now (false: the lesson
    // paused the simulation first); AfterTick follows the progress.
    bool BeforeTick();
    void AfterTick();

    // ---- Record Lesson ---------------------------------------------------------------
    // From a fresh start (Reset All), every input the user gives is kept.
    void StartRecording();
    bool Recording() const { return FRecording; }
    // The recording as a lesson file's text.
    std::string RecordingText() const;
    // Writes the recording; false, with the reason, leaves no file (and an
    // existing one untouched).
    bool SaveRecording(const QString& path, QString& error) const;

signals:
    void StateChanged();

private:
    void Apply(const TLessonStep& step);
    void ApplyInput(const TSessionInput& input);
    void SetCaption(const QString& text);
    void ShowState();
    void RestartRecordingAfterReset();
    void RecordDisplayChanges();
    void Keep(TLessonStep step);
    void EndRecording();

    TLowPresFrm& FWindow;
    TLesson FLesson;
    QString FFile;
    bool FPlaying = false;
    bool FFinished = false;
    std::size_t FNext = 0;
    QString FCaption;

    bool FRecording = false;
    std::vector<TLessonStep> FRecorded;
    bool FRecordedHigh = false;
    bool FRecordedMetric = false;

    QPointer<QWidget> FStrip;
    QLabel* FCaptionLabel = nullptr;
    QLabel* FProgressLabel = nullptr;
    QPushButton* FStopButton = nullptr;
};
