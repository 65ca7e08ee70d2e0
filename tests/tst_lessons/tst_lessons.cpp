// SPDX-License-Identifier: GPL-3.0-or-later
// Lessons in the real main window, its ticks run by calling the control
// loop's handler: the shipped lessons play to their end and export what
// corvair-sim prints for the same file, broken lessons are refused naming
// their line and change nothing, and a recording replays to the same readouts.
#include "tests/common/MainWindowFixture.h"

#include "ui/LessonPlayer.h"
#include "ui/OpenLessonDialog.h"
#include "ui/TrendsWindow.h"

#include "scene/UnitRoomLayer.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace fixture;

namespace {

// Runs the command-line simulator on the lesson file for `ticks` ticks and returns what it
// printed. If the process fails to finish, crashes or exits non-zero, it returns a message with
// the process's stderr instead, so the caller's byte comparison fails and shows that text.
QByteArray SimOutput(const QString& lesson, int ticks)
{
    QProcess p;
    p.start(QStringLiteral(CORVAIR_SIM), {QStringLiteral("--ticks"), QString::number(ticks),
                                          QStringLiteral("--script"), lesson});
    // waitForFinished(-1) waits with no time limit, so a simulator that hangs holds up the test
    // rather than cutting its output short.
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return "corvair-sim failed: " + p.readAllStandardError();
    return p.readAllStandardOutput();
}

// Runs the control loop until the lesson ends, resuming after each of its
// pauses as a trainer would. Returns the pauses it met; `cutOff` gets each
// caption the strip could not show whole.
int PlayToTheEnd(TLowPresFrm& f, QStringList* cutOff = nullptr)
{
    int pauses = 0;
    // Bounds the loop so a lesson that never reports Finished ends the test instead of spinning
    // forever. For example, a lesson whose last tick is 23 gets at most 1023 handler calls.
    const int limit = f.LessonPlayer().Lesson().LastTick() + 1000;
    const auto* caption = f.findChild<QLabel*>(QStringLiteral("LessonCaption"));
    for (int i = 0; i < limit && !f.LessonPlayer().Finished(); ++i) {
        // The check runs before each handler call, so a pause set by the previous tick is counted
        // once and cleared before time moves on; the caller compares this count with the lesson's
        // Pause steps.
        if (f.Paused()) {
            ++pauses;
            f.SetPaused(false);
            StopTimers(f); // the test runs the ticks
        }
        f.ControlLoopTimerTimer();
        // A caption counts as cut off when the label needs more height at its current width than
        // it has. Each text is listed once, even if it stays on the strip for many ticks.
        if (cutOff && caption->heightForWidth(caption->width()) > caption->height()
            && !cutOff->contains(caption->text()))
            *cutOff << caption->text();
    }
    return pauses;
}

// What the window shows of both systems' rooms and plant.
QStringList Readouts(const TLowPresFrm& f)
{
    // Order matters to the callers, which compare whole lists: four edits per room in RoomData
    // order, then the four plant edits, then the two flags as "0" or "1".
    QStringList out;
    for (const TRoomData& d : f.RoomData())
        out << d.EditTemp->text() << d.EditLoad->text() << d.EditDiscOpening->text() << d.EditTempSetpoint->text();
    for (const char* name : {"EditSupplyTemperature", "EditFanSpeed", "EditDuctPressure", "EditEnergyConsumption"})
        out << Edit(f, name)->text();
    out << QString::number(f.HighPressure()) << QString::number(f.Metric());
    return out;
}

// Returns the written file's path, or an empty string if the file could not be opened or not every
// byte was written; callers check for the empty result.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    return path;
}

} // namespace

class TestLessons : public QObject {
    Q_OBJECT

private slots:
    void shippedLessonsPlayToTheirEnd_data();
    void shippedLessonsPlayToTheirEnd();
    void openLessonListsTheShippedLessons();
    void brokenLessonsAreRefused_data();
    void brokenLessonsAreRefused();
    void pauseWaitsForTheUser();
    void recordingReplaysToTheSameReadouts();
    void failedSaveLeavesNoFile();

private:
    // Every test builds its window through here, so all of them see the same 800 x 600 window that
    // the caption check relies on.
    std::unique_ptr<TLowPresFrm> MakeWindow() { return MakeMainWindow(MainWindowSetup(), 800, 600, 96, true); }
    // One temporary folder for the whole test object: exported CSVs and written lessons collect
    // here, and each broken-lesson row overwrites the same broken.cvlesson.
    QTemporaryDir FDir;
};

// One row per .cvlesson file in the default lesson folder, sorted by name.
void TestLessons::shippedLessonsPlayToTheirEnd_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(DefaultLessonDirectory());
    const QStringList names = dir.entryList({QStringLiteral("*.cvlesson")}, QDir::Files, QDir::Name);
    // Requiring at least five files makes a wrong or empty folder fail here, instead of passing
    // with no rows run.
    QVERIFY2(names.size() >= 5, qPrintable(dir.path()));
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

void TestLessons::shippedLessonsPlayToTheirEnd()
{
    QFETCH(QString, path);
    auto f = MakeWindow();
    // Some playing about first: the lesson starts from a fresh start anyway.
    f->ChangeLoad(1, +3);
    f->BtnToggleSystemsClick();
    for (int i = 0; i < 5; ++i)
        f->ControlLoopTimerTimer();

    // Created before OpenLesson so that any message raised while opening is caught; a shipped
    // lesson must open without one.
    TMessageRecorder messages;
    QVERIFY(f->OpenLesson(path));
    QVERIFY(messages.messages().isEmpty());
    const TLesson lesson = f->LessonPlayer().Lesson();
    QVERIFY(!lesson.Title.empty() && !lesson.Description.empty());
    QVERIFY(f->LessonPlayer().Strip()->isVisible());

    QStringList cutOff;
    const int pauses = PlayToTheEnd(*f, &cutOff);
    QVERIFY(f->LessonPlayer().Finished());
    // At 800 x 600 every caption fits the strip.
    QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(QLatin1Char('\n'))));
    // The lesson stops exactly at its last timed tick, neither short of it nor past it.
    QCOMPARE(f->Session().TickCount(), std::int64_t(lesson.LastTick()));
    QCOMPARE(pauses, int(std::count_if(lesson.Steps.begin(), lesson.Steps.end(),
                                       [](const TLessonStep& s) { return s.Kind == TLessonStep::Pause; })));
    // The lesson ends paused on its last picture, with its last caption.
    QVERIFY(f->Paused());
    // Walks the steps in file order to work out the expected end state: the last Say, the last
    // System flag and the last Load per room. A load keeps its sign, so a step setting room 0 to
    // -25 expects the edit to show "25" and the room layer to be in cold mode.
    std::string lastSay;
    std::array<int, 4> loads{};
    bool high = false;
    for (const TLessonStep& s : lesson.Steps) {
        if (s.Kind == TLessonStep::Say)
            lastSay = s.Text;
        if (s.Kind == TLessonStep::System)
            high = s.Flag;
        if (s.Kind == TLessonStep::Input && s.Command.Kind == TSessionInput::Load)
            loads[size_t(s.Command.Room)] = s.Command.Value;
    }
    QCOMPARE(f->LessonPlayer().Caption(), QString::fromStdString(lastSay));
    QCOMPARE(f->HighPressure(), high);
    // The controls moved as if clicked.
    for (int room = 0; room < 4; ++room) {
        QCOMPARE(f->RoomData()[size_t(room)].EditLoad->text(), QString::number(std::abs(loads[size_t(room)])));
        QCOMPARE(f->RoomLayers()[size_t(room)]->ColdMode(), loads[size_t(room)] < 0);
    }

    // Exported from Trends, the history is corvair-sim's output for the file.
    f->BtnTrendsClick();
    QVERIFY(f->TrendsWindow());
    // The CSV is named after the lesson, so 01-morning-startup.cvlesson exports to
    // 01-morning-startup.csv inside FDir.
    const QString csv = FDir.filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".csv"));
    QVERIFY(f->TrendsWindow()->ExportTo(csv));
    QFile exported(csv);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    // The simulator runs for the same LastTick ticks the window ran, so the export and its output
    // cover the same history byte for byte.
    const QByteArray sim = SimOutput(path, lesson.LastTick());
    QCOMPARE(exported.readAll(), sim);
}

void TestLessons::openLessonListsTheShippedLessons()
{
    // The dialog lists lesson titles, not file names; the check two lines down makes sure a file
    // name never shows in the list.
    TOpenLessonDialog dialog(DefaultLessonDirectory());
    QListWidget* list = dialog.List();
    QVERIFY(list->count() >= 5);
    QStringList titles;
    for (int i = 0; i < list->count(); ++i)
        titles << list->item(i)->text();
    QVERIFY2(titles.contains(QStringLiteral("Morning start-up")), qPrintable(titles.join(QLatin1Char('|'))));
    QVERIFY(!titles.contains(QStringLiteral("01-morning-startup.cvlesson")));
    // Selecting the second row must fill the description label with more than a stub, and with the
    // same text as that item's tooltip.
    list->setCurrentRow(1);
    const auto* description = dialog.findChild<QLabel*>(QStringLiteral("LessonDescription"));
    QVERIFY(description->text().size() > 40);
    QCOMPARE(description->text(), list->item(1)->toolTip());
}

void TestLessons::brokenLessonsAreRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("what");

    const QByteArray head = "title Broken\n1 say Hello\n";
    QTest::newRow("not a lesson") << QByteArray("Dear class,\n") << 1 << "'Dear'";
    QTest::newRow("unknown command") << head + "3 open 1\n" << 3 << "'open'";
    QTest::newRow("load between steps") << head + "2 load 1 30\n" << 3 << "load 30";
    QTest::newRow("load beyond 100") << head + "2 load 0 125\n" << 3 << "load 125";
    QTest::newRow("cold load in an inner room") << head + "2 load 2 -25\n" << 3 << "room 2";
    QTest::newRow("setpoint below the window's") << head + "2 setpoint 1 14\n" << 3 << "setpoint 14";
    QTest::newRow("setpoint above the window's") << head + "2 setpoint 3 30\n" << 3 << "setpoint 30";
    QTest::newRow("supply the button cannot give") << head + "2 supply 20\n" << 3 << "supply 20";
    QTest::newRow("speed beyond the slider") << head + "2 speed 101\n" << 3 << "speed 101";
    QTest::newRow("negative speed") << head + "2 speed -1\n" << 3 << "speed -1";
    QTest::newRow("room temperature too hot") << head + "2 temp 0 50.5\n" << 3 << "50.5";
    QTest::newRow("beyond the Trends history") << head + "28801 say Too late\n" << 3 << "28801";
    QTest::newRow("first bad line in the file, not in tick order")
        << head + "9 load 0 10\n4 speed 200\n" << 3 << "load 10";
    QTest::newRow("system misspelt") << head + "2 system hi\n" << 3 << "'hi'";
    QTest::newRow("no timed lines") << QByteArray("title Empty\ndescription Nothing\n") << 1 << "no timed lines";
    QTest::newRow("second title") << head + "title Again\n" << 3 << "title";
}

void TestLessons::brokenLessonsAreRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, what);
    const QString path = WriteFile(FDir, QStringLiteral("broken.cvlesson"), text);
    QVERIFY(!path.isEmpty());

    auto f = MakeWindow();
    // The window is moved away from its fresh start and snapshotted first, so the checks below
    // show that a failed open neither resets nor pauses it.
    f->ChangeLoad(1, +2);
    f->BtnToggleSystemsClick();
    for (int i = 0; i < 3; ++i)
        f->ControlLoopTimerTimer();
    const QStringList before = Readouts(*f);
    const auto ticks = f->Session().TickCount();
    const int rows = f->TrendRecorder().Count();

    TMessageRecorder messages;
    QVERIFY(!f->OpenLesson(path));
    QCOMPARE(messages.messages().size(), 1);
    const QString message = messages.messages().first();
    // The expected location is the native path, a colon, the line number and a colon, for example
    // ".../broken.cvlesson:3:".
    const QString located = QDir::toNativeSeparators(path) + QLatin1Char(':') + QString::number(line) + QLatin1Char(':');
    QVERIFY2(message.contains(located), qPrintable(message));
    QVERIFY2(message.contains(what), qPrintable(message));

    // Nothing changed: no lesson, the same inputs and history, time runs on.
    QVERIFY(!f->LessonPlayer().Playing());
    QVERIFY(!f->LessonPlayer().Strip()->isVisible());
    QCOMPARE(Readouts(*f), before);
    QCOMPARE(f->Session().TickCount(), ticks);
    QCOMPARE(f->TrendRecorder().Count(), rows);
    QVERIFY(!f->Paused());
}

void TestLessons::pauseWaitsForTheUser()
{
    // Four lines share tick 3, with the pause second among them. Two ticks reach tick 2. The third
    // call stops at the pause before tick 3 is counted: only "Before the pause" has run, and room
    // 1's load still reads "0".
    const QString path = WriteFile(FDir, QStringLiteral("pause.cvlesson"),
                                   "3 say Before the pause\n3 pause\n3 load 1 50\n3 say After the pause\n5 say End\n");
    auto f = MakeWindow();
    QVERIFY(f->OpenLesson(path));
    f->ControlLoopTimerTimer();
    f->ControlLoopTimerTimer();
    QCOMPARE(f->Session().TickCount(), 2);
    // Tick 3 stops at its pause: the lines before it are shown, the rest wait.
    f->ControlLoopTimerTimer();
    QVERIFY(f->Paused());
    QCOMPARE(f->Session().TickCount(), 2);
    QCOMPARE(f->LessonPlayer().Caption(), QStringLiteral("Before the pause"));
    QCOMPARE(f->RoomData()[1].EditLoad->text(), QStringLiteral("0"));
    // While the lesson is paused, further timer calls do not advance the tick count.
    for (int i = 0; i < 3; ++i)
        f->ControlLoopTimerTimer();
    QCOMPARE(f->Session().TickCount(), 2);

    // Step runs the held tick with the rest of its lines, and stays paused.
    f->BtnStepClick();
    QVERIFY(f->Paused());
    QCOMPARE(f->Session().TickCount(), 3);
    QCOMPARE(f->RoomData()[1].EditLoad->text(), QStringLiteral("50"));
    QCOMPARE(f->LessonPlayer().Caption(), QStringLiteral("After the pause"));
    f->SetPaused(false);
    StopTimers(*f);
    // Ticks 4 and 5 run the final say, after which the player reports the lesson finished.
    f->ControlLoopTimerTimer();
    f->ControlLoopTimerTimer();
    QVERIFY(f->LessonPlayer().Finished());
    QCOMPARE(f->LessonPlayer().Caption(), QStringLiteral("End"));

    // Stop Lesson, from the File menu, takes the strip away.
    auto* stop = f->findChild<QAction*>(QStringLiteral("ActionStopLesson"));
    QVERIFY(stop && stop->isEnabled());
    stop->trigger();
    QVERIFY(!stop->isEnabled());
    QVERIFY(!f->LessonPlayer().Playing());
    QVERIFY(!f->LessonPlayer().Strip()->isVisible());
}

void TestLessons::recordingReplaysToTheSameReadouts()
{
    auto f = MakeWindow();
    f->ChangeLoad(2, +4); // before the recording: gone with its fresh start
    f->ControlLoopTimerTimer();
    // Starting a recording brings the window to a fresh start, which is why the tick count reads 0
    // straight after.
    f->LessonPlayer().StartRecording();
    QVERIFY(f->LessonPlayer().Recording());
    QCOMPARE(f->Session().TickCount(), 0);

    // A trainer's clicks, a few ticks apart.
    const auto ticks = [&](int n) {
        for (int i = 0; i < n; ++i)
            f->ControlLoopTimerTimer();
    };
    // Reset All during a recording starts it again from that fresh start.
    Spin(*f, "SpinBtnMid2")->UpButton()->click();
    // These four ticks come before Reset All, so they drop out of the recording. The ticks after
    // it add up to 2 + 3 + 4 + 3 + 6 + 5 = 23, the last tick the saved lesson must have.
    ticks(4);
    f->ResetAll();
    ticks(2);
    Spin(*f, "SpinBtnLeft")->UpButton()->click();
    Spin(*f, "SpinBtnLeft")->UpButton()->click();
    ticks(3);
    Button(*f, "BtnHotColdRight")->click();
    Spin(*f, "SpinBtnRight")->UpButton()->click();
    UpDown(*f, "UpDownTempSetpoint2")->DownButton()->click();
    ticks(4);
    Spin(*f, "SpinBtnTempMid2")->UpButton()->click();
    Radio(*f, "RadioMetric")->click();
    Slider(*f, "TrackBarAniSpd")->setValue(40);
    ticks(3);
    Button(*f, "BtnToggleSystems")->click();
    Button(*f, "ButSpeedStart")->click();
    ticks(6);
    Spin(*f, "SpinBtnMid1")->UpButton()->click();
    ticks(5);
    const QStringList recorded = Readouts(*f);
    // The full Trends history is kept as well as the readouts, so the replay must match at every
    // tick, not only at the end.
    const std::string csv = f->TrendRecorder().Csv();

    const QString path = FDir.filePath(QStringLiteral("recorded.cvlesson"));
    QString error;
    QVERIFY2(f->LessonPlayer().SaveRecording(path, error), qPrintable(error));
    TLesson lesson;
    // Reading the saved file back through the static reader checks that it parses on its own,
    // apart from any window.
    QVERIFY2(TLessonPlayer::Read(path, lesson, error), qPrintable(error));
    QCOMPARE(lesson.LastTick(), 23);

    // Replayed in a new window from its fresh start.
    f.reset();
    auto g = MakeWindow();
    QVERIFY(g->OpenLesson(path));
    PlayToTheEnd(*g);
    QCOMPARE(Readouts(*g), recorded);
    QCOMPARE(g->TrendRecorder().Csv(), csv);
}

void TestLessons::failedSaveLeavesNoFile()
{
    auto f = MakeWindow();
    // One load change and one tick give the recording something to save.
    f->LessonPlayer().StartRecording();
    f->ChangeLoad(0, +1);
    f->ControlLoopTimerTimer();
    // A folder in the way of the file: nothing may be left behind.
    QTemporaryDir dir;
    const QString blocked = dir.filePath(QStringLiteral("taken.cvlesson"));
    // Creating a child inside taken.cvlesson makes that path a folder with contents, so it can be
    // neither opened as a file nor removed in passing.
    QVERIFY(QDir().mkpath(blocked + QStringLiteral("/inside")));
    QString error;
    QVERIFY(!f->LessonPlayer().SaveRecording(blocked, error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(blocked)), qPrintable(error));
    // The failed save leaves the folder in place, and the error names the native path.
    QVERIFY(QFileInfo(blocked).isDir());
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/lesson.cvlesson"));
    QVERIFY(!f->LessonPlayer().SaveRecording(missing, error));
    QVERIFY(!QFileInfo::exists(missing));
    // Hidden files count too, so a half-written leftover file would fail this check.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    // A failed save does not end the recording.
    QVERIFY(f->LessonPlayer().Recording());
}

QTEST_MAIN(TestLessons)
#include "tst_lessons.moc"
