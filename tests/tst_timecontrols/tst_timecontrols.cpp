// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's time controls and menu bar, driven as a user drives
// them, with the ticks run by calling the timer handlers: a pause freezes
// every timer's effect, Step runs exactly one tick, Reset All gives what a
// fresh program gives, every menu command reaches the handler of its
// control, and the framed window with its menu bar still fits the screen.

#include "ui/Licence.h"
#include "ui/TrendRecorder.h"
#include "ui/TrendsWindow.h"
#include "ui/UnitLowPres.h"
#include "ui/UnitZoomDif.h"

#include "tests/common/MainWindowFixture.h"

#include "model/SimulationSession.h"
#include "platform/i18n/Translations.h"
#include "model/UnitModel.h"
#include "platform/vcl/DesignScale.h"
#include "platform/vcl/Messages.h"
#include "platform/vcl/Screen.h"
#include "scene/UnitArrow.h"
#include "scene/UnitRoomLayer.h"

#include "design/Version.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <set>

namespace {

using namespace fixture;

// Collects the topic of every help request the windows make, in call order; init empties it before
// each test, and helpCommands compares it with the expected topics.
QStringList g_helpTopics;

// Builds the window setup through the fixture with a help callback that ignores its first argument
// and appends the topic to g_helpTopics.
TLowPresFrm::TSetup Setup()
{
    return MainWindowSetup([](const QString&, const QString& topic) { g_helpTopics.append(topic); });
}

// Builds and returns a main window for a screen of the given size at 96 pixels per inch, 800 x 600
// unless told otherwise; the caller owns it.
std::unique_ptr<TLowPresFrm> Shown(int width = 800, int height = 600)
{
    return MakeMainWindow(Setup(), width, height, 96, true);
}

// Looks up a QAction of the window by object name through the fixture's Find.
QAction* Action(const QWidget& w, const char* name)
{
    return Find<QAction>(w, name);
}

// Runs the control loop's timer handler n times directly, so a test decides how many ticks pass;
// the arrow and fan handlers are not called, and n of zero or less runs none.
void Ticks(TLowPresFrm& f, int n)
{
    for (int i = 0; i < n; ++i)
        f.ControlLoopTimerTimer();
}

// Loads of every kind, a cold outer wall, a setpoint, an initial
// temperature and a slower simulation: a building well away from the start.
void ChangeEverything(TLowPresFrm& f)
{
    // Two clicks on the left spinner raise that room's load by two steps.
    Spin(f, "SpinBtnLeft")->UpButton()->click();
    Spin(f, "SpinBtnLeft")->UpButton()->click();
    Spin(f, "SpinBtnMid2")->UpButton()->click();
    Button(f, "BtnHotColdRight")->click();
    Spin(f, "SpinBtnRight")->UpButton()->click();
    Spin(f, "SpinBtnTempMid1")->DownButton()->click();
    UpDown(f, "UpDownTempSetpoint4")->UpButton()->click();
    // The slider is set directly rather than dragged; 40 only has to differ from the starting
    // speed.
    Slider(f, "TrackBarAniSpd")->setValue(40);
}

// Everything the window shows in its readouts and inputs, by design name.
QStringList Readouts(const TLowPresFrm& f)
{
    // Builds one string per readout so that two windows compare with a single QCOMPARE; this
    // relies on two windows built the same way listing their edits in the same order.
    QStringList shown;
    for (const QLineEdit* e : f.ClientArea()->findChildren<QLineEdit*>()) {
        // Edits without a design name can't be matched between windows, so they are left out.
        if (e->objectName().isEmpty())
            continue;
        // Each edit gives its text, its text colour and whether it is visible, so a readout that
        // changes only colour or visibility still shows up as a difference.
        shown << QStringLiteral("%1=%2 %3 %4")
                     .arg(e->objectName(), e->text(), e->palette().color(QPalette::Text).name())
                     .arg(e->isVisible());
    }
    // The four toggle-like buttons give their caption and checked state, which covers the heat and
    // cool switches, the start-up sequence and the system shown.
    for (const char* name : {"BtnHotColdLeft", "BtnHotColdRight", "ButSpeedStart", "BtnToggleSystems"})
        shown << QStringLiteral("%1=%2 %3").arg(QLatin1String(name), Button(f, name)->text()).arg(Button(f, name)->isChecked());
    shown << QStringLiteral("speed=%1").arg(Slider(f, "TrackBarAniSpd")->value());
    // The first four rooms each give their load, modes, temperature and setpoint position; both
    // RoomLayers and RoomData are indexed up to 3, so each must hold at least four entries.
    for (int i = 0; i < 4; ++i) {
        const TRoomLayer* r = f.RoomLayers()[size_t(i)];
        shown << QStringLiteral("room%1 load=%2 cold=%3 hot=%4 t=%5 setpoint=%6")
                     .arg(i)
                     .arg(r->GetLoad())
                     .arg(r->ColdMode())
                     .arg(r->HotMode())
                     .arg(double(r->Temperature()))
                     .arg(f.RoomData()[size_t(i)].UpDownTempSetpoint->Position());
    }
    return shown;
}

// What each timer of the window moves, and its handler.
struct TTimerEffect {
    // Row name for the data-driven pause test.
    const char* name;
    // Runs one tick of that timer by calling its handler, as the timer would.
    std::function<void(TLowPresFrm&)> handler;
    // Returns a string of what the timer moves; equal strings before and after a call mean the
    // call changed nothing that the test watches.
    std::function<QString(const TLowPresFrm&)> probe;
};

// Lists the index of every airflow layer, each followed by a space; an empty string means there
// are no arrows.
QString ArrowPositions(const TLowPresFrm& f)
{
    QString positions;
    for (const TAirFlowLayer* a : f.AirFlowLayers())
        positions += QString::number(a->Index()) + QLatin1Char(' ');
    return positions;
}

// Four timers: one pauseFreezesEveryTimer row is made per entry. The close-up entries work on the
// global VSDFrm created in initTestCase, not on the window passed in.
const TTimerEffect kTimers[] = {
    {"control loop", [](TLowPresFrm& f) { f.ControlLoopTimerTimer(); },
     [](const TLowPresFrm& f) {
         // One control-loop tick can be seen in the session's tick count, the number of Trends
         // rows, the middle room's temperature and the tick counter, so the probe joins all four.
         return QStringLiteral("%1 %2 %3 %4")
             .arg(f.Session().TickCount())
             .arg(f.TrendRecorder().Count())
             .arg(Edit(f, "EditTemp2")->text(), Edit(f, "EditTicks")->text());
     }},
    {"arrows", [](TLowPresFrm& f) { f.ArrowTimerTimer(); }, ArrowPositions},
    {"fan", [](TLowPresFrm& f) { f.FanTimerTimer(); },
     [](const TLowPresFrm& f) { return QString::number(f.LowPresDuct()->FanPhase()); }},
    {"close-up animation", [](TLowPresFrm&) { VSDFrm->Timer1Timer(); },
     [](const TLowPresFrm&) { return QString::number(VSDFrm->FPictureIndex); }},
};

// The designed controls on the scene, but for the time controls.
bool IsTimeControl(const QString& name)
{
    // Built once on first call. Skipping these names also skips the control under test itself,
    // whose geometry would otherwise intersect its own.
    static const QStringList names = {QStringLiteral("BtnPause"), QStringLiteral("BtnStep"),
                                      QStringLiteral("BtnResetAll"), QStringLiteral("LblTicks"),
                                      QStringLiteral("EditTicks"), QStringLiteral("LblPaused")};
    return names.contains(name);
}

} // namespace

// Each test builds fresh main windows but shares one close-up window, VSDFrm, for the whole run.
class TstTimeControls : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The windows load their pictures from the generated database, so without it every test
        // would fail in a less clear way.
        QVERIFY2(QFileInfo::exists(GeneratedDatabase() + QStringLiteral("/BitmapTable.bdf")),
                 "the generated database must be built first");
        TScreen::SetMetrics(800, 600, 96);
        // Constructed once for all tests and hidden at once; it is deleted in cleanupTestCase.
        new TVSDFrm(); // becomes VSDFrm
        VSDFrm->close();
    }

    void cleanupTestCase()
    {
        delete VSDFrm;
        TScreen::ResetMetrics();
    }

    void init()
    {
        // VSDFrm outlives each test, so its pause flag and its state are put back here, or one
        // test's close-up would leak into the next.
        g_helpTopics.clear();
        VSDFrm->SetPaused(false);
        VSDFrm->ResetToStart();
    }

    // ---- the cluster ---------------------------------------------------------------

    void timeControlsInFreeSpace_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<float>("scale");
        // The scale is the smaller of width / 800 and height / 600: at 1024 x 768 both give 1.28;
        // at 1920 x 1080 they give 2.4 and 1.8, and 1.8 is taken.
        QTest::newRow("800x600") << 800 << 600 << 1.0f;
        QTest::newRow("1024x768") << 1024 << 768 << 1.28f;
        QTest::newRow("1920x1080") << 1920 << 1080 << 1.8f;
    }

    // Scaled as every control, on the scene, named, described, and over
    // none of the scene's other controls.
    void timeControlsInFreeSpace()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(float, scale);
        auto f = Shown(width, height);
        // Turns design coordinates and pixel sizes into screen ones at the row's scale.
        const TDesignScale s(scale);
        struct Place {
            const char* name;
            int l, t, w, h;
        };
        // Design rectangles at 800 x 600; each is scaled by s.rect before it is compared, and the
        // font's 13 design pixels by s.px.
        const Place places[] = {{"BtnPause", 156, 8, 76, 25},  {"BtnStep", 236, 8, 60, 25},
                                {"BtnResetAll", 300, 8, 92, 25}, {"LblTicks", 396, 12, 40, 17},
                                {"EditTicks", 440, 8, 64, 24},   {"LblPaused", 510, 8, 84, 25}};
        TImage32* scene = Image(*f);
        for (const Place& p : places) {
            auto* w = Find<QWidget>(*f, p.name);
            QCOMPARE(w->parentWidget(), scene);
            QCOMPARE(w->geometry(), s.rect(p.l, p.t, p.w, p.h));
            QVERIFY2(!w->accessibleName().isEmpty(), p.name);
            QVERIFY2(!w->toolTip().isEmpty(), p.name);
            QCOMPARE(w->font().pixelSize(), s.px(13));
            // Only visible direct children of the scene count; the time controls are skipped,
            // since they sit side by side in one cluster.
            for (QWidget* other : scene->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other->isHidden() || IsTimeControl(other->objectName()))
                    continue;
                QVERIFY2(!w->geometry().intersects(other->geometry()),
                         qPrintable(QStringLiteral("%1 over %2").arg(QLatin1String(p.name), other->objectName())));
            }
        }
    }

    // ---- pause and step -------------------------------------------------------------

    void pauseFreezesEveryTimer_data()
    {
        QTest::addColumn<int>("timer");
        // One row per kTimers entry, named after it, carrying its index.
        for (int i = 0; i < int(std::size(kTimers)); ++i)
            QTest::newRow(kTimers[i].name) << i;
    }

    void pauseFreezesEveryTimer()
    {
        QFETCH(int, timer);
        const TTimerEffect& t = kTimers[timer];
        auto f = Shown();
        ChangeEverything(*f);
        // A few ticks after changing every input give the control loop something to move.
        Ticks(*f, 3);
        // The close-up of the left room, its disc swinging by itself.
        f->MainImageMouseDown(nullptr, f->RoomClickRegions()[0]);
        VSDFrm->CheckManual->setChecked(true);
        VSDFrm->CheckAnimate->setChecked(true);
        // With manual and animate both checked the close-up runs its own timer, so the pause can
        // be seen to stop it too.
        QVERIFY(VSDFrm->Timer1->isActive());

        Button(*f, "BtnPause")->click();
        QVERIFY(f->Paused());
        for (const char* name : {"ControlLoopTimer", "ArrowTimer", "FanTimer"})
            QVERIFY2(!Timer(*f, name)->isActive(), name);
        QVERIFY(!VSDFrm->Timer1->isActive());
        // The handlers are called directly below, past the stopped timers, so the probe staying
        // put shows that each handler itself honours the pause.
        const QString before = t.probe(*f);
        for (int i = 0; i < 5; ++i)
            t.handler(*f);
        QCOMPARE(t.probe(*f), before);

        // Running again, the handler moves what it moves.
        Button(*f, "BtnPause")->click();
        QVERIFY(!f->Paused());
        QVERIFY(Timer(*f, "ControlLoopTimer")->isActive());
        QVERIFY(VSDFrm->Timer1->isActive());
        // After resuming, every timer is stopped again so that only the single direct call below
        // can move the probe.
        StopTimers(*f);
        VSDFrm->Timer1->stop();
        t.handler(*f);
        QVERIFY(t.probe(*f) != before);
    }

    void pausedWindowSaysSo()
    {
        auto f = Shown();
        QPushButton* pause = Button(*f, "BtnPause");
        QLabel* sign = Label(*f, "LblPaused");
        QCOMPARE(pause->text(), QStringLiteral("Pause"));
        QVERIFY(sign->isHidden());
        QVERIFY(!Button(*f, "BtnStep")->isEnabled());
        // Step is offered only while paused, on the button and in the menu alike.
        QVERIFY(!Action(*f, "ActionStep")->isEnabled());

        pause->click();
        QCOMPARE(pause->text(), QStringLiteral("Resume"));
        // The accessible name follows the caption, so screen readers announce the action the
        // button now takes.
        QCOMPARE(pause->accessibleName(), QStringLiteral("Resume"));
        QVERIFY(sign->isVisible());
        QCOMPARE(sign->text(), QStringLiteral("Paused"));
        QCOMPARE(Action(*f, "ActionPause")->text(), QStringLiteral("&Resume"));
        QVERIFY(Button(*f, "BtnStep")->isEnabled());
        QVERIFY(Action(*f, "ActionStep")->isEnabled());
    }

    // Step runs exactly the tick the control loop would have run: the same
    // readouts and the same Trends rows as a running window after one more
    // tick; the arrows and the fan stay where they were.
    void stepRunsExactlyOneTick()
    {
        auto stepped = Shown();
        auto running = Shown();
        // Both windows get the same inputs and the same four ticks, so they start the step from
        // the same state.
        for (TLowPresFrm* f : {stepped.get(), running.get()}) {
            ChangeEverything(*f);
            Ticks(*f, 4);
        }
        // The click on a disabled button must do nothing; the tick count staying at 4 proves it.
        Button(*stepped, "BtnStep")->click(); // disabled while running
        QCOMPARE(stepped->Session().TickCount(), 4);

        Button(*stepped, "BtnPause")->click();
        // The arrows and the fan are recorded before the step, since Step must run only the
        // control loop.
        const QString arrows = ArrowPositions(*stepped);
        const bool fan = stepped->LowPresDuct()->FanPhase();
        Button(*stepped, "BtnStep")->click();
        // The running window takes its one tick by the handler, matching the one tick Step gives.
        running->ControlLoopTimerTimer();
        QCOMPARE(stepped->Session().TickCount(), 5);
        QCOMPARE(Edit(*stepped, "EditTicks")->text(), QStringLiteral("5"));
        QCOMPARE(Readouts(*stepped), Readouts(*running));
        QCOMPARE(stepped->TrendRecorder().Csv(), running->TrendRecorder().Csv());
        QCOMPARE(ArrowPositions(*stepped), arrows);
        QCOMPARE(stepped->LowPresDuct()->FanPhase(), fan);
        QVERIFY(stepped->Paused());
    }

    // A paused window takes the user's inputs at once, and the systems
    // answer them from the next tick: as if they had been given running.
    void inputsWhilePausedCountFromTheNextTick()
    {
        auto paused = Shown();
        auto running = Shown();
        // Both windows reach the same state before one of them is paused.
        Ticks(*paused, 2);
        Ticks(*running, 2);
        Button(*paused, "BtnPause")->click();
        const QString temperature = Edit(*paused, "EditTemp2")->text();
        for (TLowPresFrm* f : {paused.get(), running.get()}) {
            Spin(*f, "SpinBtnMid1")->UpButton()->click();
            Spin(*f, "SpinBtnMid1")->UpButton()->click();
            Button(*f, "ButSpeedStart")->click();
        }
        // The load edit already shows the raised load while paused.
        QCOMPARE(Edit(*paused, "EditLoad2")->text(), QStringLiteral("50"));
        QVERIFY(Button(*paused, "ButSpeedStart")->isChecked());
        Ticks(*paused, 3);
        // Three handler calls while paused leave the temperature where it was: the inputs have not
        // yet reached the systems.
        QCOMPARE(Edit(*paused, "EditTemp2")->text(), temperature);

        // One step on the paused window against one tick on the running one: equal readouts show
        // the inputs took effect from that tick in both.
        Button(*paused, "BtnStep")->click();
        running->ControlLoopTimerTimer();
        QCOMPARE(Readouts(*paused), Readouts(*running));
    }

    // ---- reset ------------------------------------------------------------------------

    void resetAllGivesAFreshProgram_data()
    {
        QTest::addColumn<bool>("high");
        QTest::addColumn<bool>("metric");
        QTest::addColumn<bool>("paused");
        QTest::newRow("low pressure, imperial") << false << false << false;
        QTest::newRow("high pressure, metric") << true << true << false;
        // Reset while paused must keep the window paused.
        QTest::newRow("while paused") << false << true << true;
    }

    // Every input, both systems, the Trends history and the close-up as a
    // fresh program has them; the units and the system shown stay.
    void resetAllGivesAFreshProgram()
    {
        QFETCH(bool, high);
        QFETCH(bool, metric);
        QFETCH(bool, paused);
        auto used = Shown();
        auto fresh = Shown();
        ChangeEverything(*used);
        // Starting the sequence and running 25 ticks leaves history, readouts and running systems
        // that reset must clear.
        Button(*used, "ButSpeedStart")->click();
        Ticks(*used, 25);
        Button(*used, "BtnTrends")->click();
        // Opens the close-up of the room at index 2 and sets manual and heat mode, so reset must
        // also clear the close-up and give back room 0 as selected.
        used->MainImageMouseDown(nullptr, used->RoomClickRegions()[2]);
        VSDFrm->CheckManual->setChecked(true);
        VSDFrm->CheckHeatMode->setChecked(true);
        // The system shown and the units survive reset, so both windows get them before the reset.
        for (TLowPresFrm* f : {used.get(), fresh.get()}) {
            if (high)
                Button(*f, "BtnToggleSystems")->click();
            if (metric)
                Radio(*f, "RadioMetric")->click();
        }
        if (paused)
            Button(*used, "BtnPause")->click();

        Button(*used, "BtnResetAll")->click();
        QCOMPARE(used->Session().TickCount(), 0);
        QCOMPARE(used->TrendRecorder().Count(), 0);
        QCOMPARE(Edit(*used, "EditTicks")->text(), QStringLiteral("0"));
        QCOMPARE(used->Paused(), paused);
        QCOMPARE(used->HighPressure(), high);
        QCOMPARE(used->Metric(), metric);
        QVERIFY(!VSDFrm->isVisible());
        QVERIFY(!VSDFrm->CheckManual->isChecked());
        QVERIFY(!VSDFrm->CheckHeatMode->isChecked());
        QCOMPARE(VSDFrm->SpinDiscOpening->value(), 30);
        QCOMPARE(used->SelectedRoom(), 0);
        // The Trends window stays open; only its history is cleared.
        QVERIFY(used->TrendsWindow()->isVisible());
        for (const char* input : {"EditLoad1", "EditLoad3", "EditLoad4", "EditTempSetpoint4"})
            QCOMPARE(Edit(*used, input)->text(), Edit(*fresh, input)->text());
        // The fan speed readout is empty, as in a window that has not yet ticked.
        QCOMPARE(Edit(*used, "EditFanSpeed")->text(), QString());

        if (paused)
            Button(*used, "BtnPause")->click();
        // Thirty ticks on each window after reset must give the same readouts and the same Trends
        // history as a fresh program.
        Ticks(*used, 30);
        Ticks(*fresh, 30);
        QCOMPARE(Readouts(*used), Readouts(*fresh));
        QCOMPARE(used->TrendRecorder().Csv(), fresh->TrendRecorder().Csv());
        // The first Trends row after reset carries the time of a fresh start, 0.5, not a time
        // carried over from before the reset.
        QCOMPARE(used->TrendRecorder().At(0).Time, 0.5);
    }

    // ---- the menu bar ----------------------------------------------------------------

    void menuCommandsReachTheirControls_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("pausedFirst");
        QTest::addColumn<bool>("metricFirst");
        QTest::newRow("pause") << "ActionPause" << "BtnPause" << false << false;
        // Starting paused makes the same action resume instead of pause.
        QTest::newRow("resume") << "ActionPause" << "BtnPause" << true << false;
        // Step is enabled only while paused, so both windows are paused first.
        QTest::newRow("step") << "ActionStep" << "BtnStep" << true << false;
        QTest::newRow("reset all") << "ActionResetAll" << "BtnResetAll" << false << false;
        QTest::newRow("start-up") << "ActionStartupSequence" << "ButSpeedStart" << false << false;
        QTest::newRow("system") << "ActionToggleSystems" << "BtnToggleSystems" << false << false;
        QTest::newRow("trends") << "ActionTrends" << "BtnTrends" << false << false;
        QTest::newRow("metric") << "ActionMetric" << "RadioMetric" << false << false;
        // Starting metric makes the switch to imperial a visible change.
        QTest::newRow("imperial") << "ActionImperial" << "RadioImperial" << false << true;
    }

    // The same command from the menu and from the window's control leaves
    // two windows alike.
    void menuCommandsReachTheirControls()
    {
        QFETCH(QString, action);
        QFETCH(QString, control);
        QFETCH(bool, pausedFirst);
        QFETCH(bool, metricFirst);
        auto byMenu = Shown();
        auto byControl = Shown();
        for (TLowPresFrm* f : {byMenu.get(), byControl.get()}) {
            ChangeEverything(*f);
            Ticks(*f, 3);
            if (pausedFirst)
                f->SetPaused(true);
            if (metricFirst)
                Radio(*f, "RadioMetric")->click();
        }
        // Adds the pause, system, units, tick count, Trends visibility and title to the readouts;
        // TrendsWindow is null-checked before use.
        auto state = [](const TLowPresFrm& f) {
            return Readouts(f)
                << QStringLiteral("paused=%1 high=%2 metric=%3 ticks=%4 trends=%5 title=%6")
                       .arg(f.Paused())
                       .arg(f.HighPressure())
                       .arg(f.Metric())
                       .arg(f.Session().TickCount())
                       .arg(f.TrendsWindow() && f.TrendsWindow()->isVisible())
                       .arg(f.windowTitle());
        };
        const QStringList before = state(*byMenu);
        // The menu command goes to one window and the control's click to the other.
        byMenu->findChild<QAction*>(action)->trigger();
        byControl->findChild<QAbstractButton*>(control)->click();
        // One tick after the command catches effects that show only once the control loop runs.
        for (TLowPresFrm* f : {byMenu.get(), byControl.get()})
            Ticks(*f, 1);
        QCOMPARE(state(*byMenu), state(*byControl));
        // The command must change something, so an action wired to nothing can't pass by leaving
        // two windows equally untouched.
        QVERIFY(state(*byMenu) != before);
    }

    // The checked marks follow the controls, also when the control loop
    // releases the start-up button.
    void menuFollowsTheControls()
    {
        auto f = Shown();
        QAction* startup = Action(*f, "ActionStartupSequence");
        Button(*f, "ButSpeedStart")->click();
        QVERIFY(startup->isChecked());
        // Ticks until the control loop releases the start-up button, bounded at 2000 so a button
        // that never releases fails instead of hanging.
        for (int i = 0; i < 2000 && Button(*f, "ButSpeedStart")->isChecked(); ++i)
            f->ControlLoopTimerTimer();
        QVERIFY(!Button(*f, "ButSpeedStart")->isChecked());
        QVERIFY(!startup->isChecked());

        Radio(*f, "RadioMetric")->click();
        QVERIFY(Action(*f, "ActionMetric")->isChecked());
        QVERIFY(!Action(*f, "ActionImperial")->isChecked());

        QMenu* simulation = Find<QMenu>(*f, "MenuSimulation");
        Button(*f, "BtnToggleSystems")->click();
        // The menu text is refreshed only when the menu is about to open, so the signal is sent by
        // hand.
        emit simulation->aboutToShow();
        QCOMPARE(Action(*f, "ActionToggleSystems")->text(), QStringLiteral("&Low Pressure System"));
    }

    void keysDoNotClash_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"en_GB", "de_DE", "es_ES", "fr_FR"})
            QTest::newRow(locale) << QString::fromLatin1(locale);
    }

    // Alt and a letter reach one control or menu each, in every language;
    // no two commands share a key, and no command takes an Alt key.
    void keysDoNotClash()
    {
        QFETCH(QString, locale);
        // Installs the row's translations before the window is built, so every caption is in that
        // language.
        InstallTranslations(QLocale(locale));
        // English again for the next test, however this one ends.
        const std::unique_ptr<void, void (*)(void*)> english(this, [](void*) { RemoveTranslations(); });
        auto f = Shown();
        std::map<QChar, QString> letters;
        // Takes the first ampersand followed by a character other than an ampersand and records
        // its letter, lowercased so that Alt+A and Alt+a count as one.
        auto mnemonic = [&](const QString& owner, const QString& text) {
            static const QRegularExpression amp(QStringLiteral("&([^&])"));
            const QRegularExpressionMatch m = amp.match(text);
            if (!m.hasMatch())
                return;
            const QChar letter = m.captured(1).at(0).toLower();
            // A letter met twice fails and names both of its owners.
            QVERIFY2(!letters.count(letter),
                     qPrintable(QStringLiteral("Alt+%1: %2 and %3").arg(letter).arg(letters[letter], owner)));
            letters[letter] = owner;
        };
        for (QAbstractButton* b : f->ClientArea()->findChildren<QAbstractButton*>())
            mnemonic(b->objectName(), b->text());
        // The system switch names the other system after a switch.
        Button(*f, "BtnToggleSystems")->click();
        mnemonic(QStringLiteral("BtnToggleSystems, switched"), Button(*f, "BtnToggleSystems")->text());
        // Menu titles take Alt letters too, so each top-level menu is checked against the buttons.
        for (QAction* menu : f->MenuBar()->actions())
            mnemonic(menu->menu()->objectName(), menu->text());

        std::set<QString> keys;
        for (QAction* a : f->findChildren<QAction*>()) {
            for (const QKeySequence& k : a->shortcuts()) {
                const QString key = k.toString(QKeySequence::PortableText);
                // insert returns false for a key already held, which means two actions share it.
                QVERIFY2(keys.insert(key).second, qPrintable(key));
                // Only the first key of each sequence is checked for Alt, which keeps Alt and a
                // letter free for mnemonics.
                QVERIFY2(!(k[0].keyboardModifiers() & Qt::AltModifier), qPrintable(key));
            }
        }
        QCOMPARE(Action(*f, "ActionOpenLesson")->shortcut(), QKeySequence(QKeySequence::Open));
        QCOMPARE(Action(*f, "ActionQuit")->shortcut(), QKeySequence(QKeySequence::Quit));
        QCOMPARE(Action(*f, "ActionTrends")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    }

    // The lesson commands are in the File menu; Stop Lesson only while a
    // lesson or a recording runs (tst_lessons plays one).
    void lessonCommandsWaitForTheLessons()
    {
        auto f = Shown();
        QMenu* file = Find<QMenu>(*f, "MenuFile");
        for (const char* name : {"ActionOpenLesson", "ActionRecordLesson", "ActionStopLesson"}) {
            QAction* a = Action(*f, name);
            QVERIFY2(file->actions().contains(a), name);
            // Only Stop Lesson starts disabled; Open and Record are ready at once.
            QCOMPARE(a->isEnabled(), QByteArray(name) != "ActionStopLesson");
        }
    }

    void helpCommands_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("topic");
        QTest::newRow("contents") << "ActionHelpContents" << "Main_System";
        // Each help action asks for its own topic once.
        QTest::newRow("keyboard shortcuts") << "ActionKeyboardShortcuts" << "Keyboard_Shortcuts";
    }

    void helpCommands()
    {
        QFETCH(QString, action);
        QFETCH(QString, topic);
        auto f = Shown();
        f->findChild<QAction*>(action)->trigger();
        QCOMPARE(g_helpTopics, QStringList{topic});
        // F1 in the window still opens its topic once.
        g_helpTopics.clear();
        // F1 asks for the main topic whatever was asked before.
        QTest::keyClick(f.get(), Qt::Key_F1);
        QCOMPARE(g_helpTopics, QStringList{QStringLiteral("Main_System")});
    }

    void aboutNamesVersionAndLicence()
    {
        auto f = Shown();
        // The box is built without being shown, so its texts can be read without a modal loop.
        const std::unique_ptr<QMessageBox> box = f->CreateAboutBox();
        QVERIFY(box->text().contains(QLatin1String(Version::Number)));
        QVERIFY(box->informativeText().contains(QString::fromUtf8(LicenceName())));
        QVERIFY(box->informativeText().contains(QString::fromUtf8(CopyrightLine())));
        // The full licence text is the box's detailed text.
        QCOMPARE(box->detailedText(), QString::fromUtf8(LicenceText()));
    }

    void quitClosesTheWindow()
    {
        auto f = Shown();
        Action(*f, "ActionQuit")->trigger();
        // Quit hides the window; the unique_ptr still owns and frees it.
        QVERIFY(!f->isVisible());
    }

    void compareSystemsOpensTheComparison()
    {
        auto f = Shown();
        Action(*f, "ActionCompareSystems")->trigger();
        QVERIFY(f->TrendsWindow()->isVisible());
        // Compare Systems opens the Trends window in its comparison view.
        QCOMPARE(f->TrendsWindow()->View(), TTrendsWindow::CompareView);
    }

    // ---- the frame ---------------------------------------------------------------------

    void framedWindowWithItsMenuFits_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("framed");
        // Framed sizes include the frame: at 800 x 600, 747 x 584 less margins of 2 across and 21
        // down leaves a window of 745 x 563.
        QTest::newRow("800x600") << QSize(800, 600) << QSize(747, 584);
        QTest::newRow("1024x768") << QSize(1024, 768) << QSize(956, 740);
    }

    // The menu bar takes its height from the strip under the bottom row:
    // the framed window keeps its designed size, and every control below
    // the menu bar is whole.
    void framedWindowWithItsMenuFits()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, framed);
        // One pixel at the sides and the bottom and 20 at the top stand for a window frame.
        const QMargins openbox(1, 20, 1, 1);
        TScreen::SetMetrics(screen.width(), screen.height(), 96);
        TScreen::SetFrameMargins(openbox);
        TMessageRecorder recorder;
        // Built directly after the frame margins are set, so the window sizes itself with those
        // margins.
        auto f = std::make_unique<TLowPresFrm>(Setup());
        f->show();
        StopTimers(*f);
        // grownBy adds the margins to the window's size, giving its outer size with the frame.
        QCOMPARE(f->size().grownBy(openbox), framed);
        QVERIFY(f->MenuBar()->isVisible());
        QVERIFY(f->MenuBar()->height() > 0);
        // Geometry bottoms are inclusive, so the client area starts on the row just under the menu
        // bar.
        QCOMPARE(f->ClientArea()->geometry().top(), f->MenuBar()->geometry().bottom() + 1);
        QCOMPARE(f->ClientArea()->geometry().bottom(), f->rect().bottom());
        // Every visible direct child must lie wholly inside the client area, so no control is cut
        // by the menu bar or the bottom edge.
        for (QWidget* w : f->ClientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isHidden())
                QVERIFY2(f->ClientArea()->rect().contains(w->geometry()), qPrintable(w->objectName()));
        // Margins back to none for the tests that follow.
        TScreen::SetFrameMargins(QMargins());
    }
};

// Runs the test class under a QApplication, which the windows need.
QTEST_MAIN(TstTimeControls)
#include "tst_timecontrols.moc"
