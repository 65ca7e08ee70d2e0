// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey at the keyboard and mouse: the program's windows, wired as the
// program wires them, get a seeded random stream of user actions (every
// button, spin button, up-down, radio button, the track bar, diffuser clicks,
// the close-up's controls, walkthrough clicks and buttons, the Trends
// window, keys with F1)
// interleaved with the ticks of the timers that are running. After every
// action the readouts must still make sense.
//
//   CORVAIR_MONKEY_SEED     the seed (default 1); a failure prints it
//   CORVAIR_MONKEY_ACTIONS  how many actions (default 20000)
//
// Timers never fire by themselves here: a tick is an action, taken only
// while its timer runs, so a seed replays exactly. (The one exception: a
// file dialog the user cancels runs its own event loop for a moment.)

#include "ui/TrendsWindow.h"
#include "ui/UnitHighCali.h"
#include "ui/UnitLowCali.h"
#include "ui/UnitLowPres.h"
#include "ui/UnitZoomDif.h"

#include "tests/common/MainWindowFixture.h"

#include "assets/GR32_Extra.h"
#include "platform/gr32/GR32.h"
#include "platform/vcl/Messages.h"
#include "platform/vcl/Rounding.h"
#include "platform/vcl/Screen.h"
#include "scene/UnitHotSpot.h"
#include "scene/UnitRoomLayer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <deque>
#include <functional>
#include <memory>

namespace {

using namespace fixture;

// Every topic the main window's help hook has received, in order. check() compares how far it grew
// during an action with expectHelp, and helpOnEveryF1 clears it before each row.
QStringList g_helpTopics;

// As the program hands the other windows' keys to the main window.
void ShowHelpFromOtherWindow(const QString& topic, int key)
{
    // Forwards a key from the close-up or a walkthrough to LowPresFrm's help handler, and does
    // nothing while LowPresFrm is not set.
    if (LowPresFrm)
        LowPresFrm->ShowHelpTopic(topic, key);
}

// Parses with the current locale first and falls back to the C locale, so both decimal marks are
// accepted. Empty or non-numeric text fails, and so does a parsed infinity or NaN, which check()
// then reports as an unreadable readout.
bool Parse(const QString& text, double& value)
{
    bool ok = false;
    const QString t = text.trimmed();
    value = QLocale().toDouble(t, &ok);
    if (!ok)
        value = QLocale::c().toDouble(t, &ok);
    return ok && std::isfinite(value);
}

// One kind of user action. The name appears in failure reports and in the final coverage check,
// and the weight is its share of each random draw.
struct Action {
    const char* name;
    int weight;
    std::function<void()> run;
};

// The user cancels every dialog (the Trends export and Save Chart ask for a
// file).
class TDialogCanceller : public QObject {
public:
    // How many dialogs have been rejected so far.
    int Cancelled = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter is installed on the whole application, so it sees the Show event of every
        // dialog, including file dialogs opened by Trends.
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QDialog*>(watched)) {
                ++Cancelled;
                // Queued so the dialog finishes showing and its own exec loop is running before
                // reject arrives; that loop then returns as cancelled. A direct call from inside
                // the Show event would run before the dialog had started.
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
            }
        // Never consumes the event, so every dialog still shows normally.
        return false;
    }
};

} // namespace

class TstMonkey : public QObject {
    Q_OBJECT

    std::unique_ptr<TLowPresFrm> f;
    std::unique_ptr<TVSDFrm> closeUp;
    std::unique_ptr<TLowCaliFrm> lowCali;
    std::unique_ptr<THighCaliFrm> highCali;
    std::unique_ptr<TMessageRecorder> messages;
    TDialogCanceller dialogs;
    // The only source of randomness. The action draw and every argument (button, point, key,
    // value) come from it, so one seed always gives the same sequence.
    QRandomGenerator rng;
    std::vector<Action> actions;
    // The sum of all weights. A draw in 0..totalWeight-1 falls into exactly one action's share.
    int totalWeight = 0;
    // What the last action expects of the help recorder: a topic, or nothing.
    QString expectHelp;
    // The size of g_helpTopics before the current action, so check() can tell how many topics that
    // action added.
    qsizetype helpBefore = 0;
    // Only used in the F1 failure text.
    QString keyTarget;  // where the last key went, for the failure message
    // The units each readout was written in. The plant and room readouts
    // take new units at the next control-loop tick, not at the switch.
    QHash<const QLineEdit*, bool> writtenMetric;

    // A uniform integer in 0..n-1 from the seeded generator.
    int pick(int n) { return int(rng.bounded(quint32(n))); }

    void click(QAbstractButton* b)
    {
        // A hidden or disabled button is skipped without error, as a user could not press it. The
        // action still counts as run.
        if (b->isVisible() && b->isEnabled())
            QTest::mouseClick(b, Qt::LeftButton);
    }

    // A press and release at pos, as a user's click.
    void clickAt(QWidget* w, QPoint pos)
    {
        // pos is in w's own coordinates.
        if (w->isVisible())
            QTest::mouseClick(w, Qt::LeftButton, {}, pos);
    }

    void moveTo(QWidget* w, QPoint pos)
    {
        if (!w->isVisible())
            return;
        // A bare hover with no button held, delivered synchronously with sendEvent rather than
        // posted.
        QMouseEvent move(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }

    // Any point inside w, from its own top-left corner.
    QPoint randomPoint(QWidget* w) { return QPoint(pick(w->width()), pick(w->height())); }

    // The main window, the close-up, both walkthroughs and, once opened, Trends.
    QList<QWidget*> programWindows() const
    {
        // The four fixed windows come first. Trends joins the list once the main window has
        // created it.
        QList<QWidget*> all = {f.get(), closeUp.get(), lowCali.get(), highCali.get()};
        if (f->TrendsWindow())
            all << f->TrendsWindow();
        return all;
    }

    // Returns nullptr when none of the program's windows is visible, and the actions that use it
    // then do nothing.
    QWidget* randomVisibleWindow()
    {
        QList<QWidget*> shown;
        for (QWidget* w : programWindows())
            if (w->isVisible())
                shown << w;
        return shown.isEmpty() ? nullptr : shown[pick(int(shown.size()))];
    }

    static QString HelpTopicOf(QWidget* w, TLowPresFrm* main, TVSDFrm* closeUp)
    {
        // The topic each window's F1 is expected to send. Any window that is not the main window,
        // the close-up or Trends is taken to be one of the two walkthroughs.
        if (w == main)
            return QStringLiteral("Main_System");
        if (w == closeUp)
            return QStringLiteral("Zoom");
        if (w == main->TrendsWindow())
            return TTrendsWindow::HelpTopic;
        return QStringLiteral("Calibration_Form");
    }

    void key(QWidget* window, Qt::Key k, Qt::KeyboardModifiers mods = {})
    {
        // The key goes where a real keyboard would send it: to the window's focus widget, or to
        // the window itself when nothing in it has focus.
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        keyTarget = QStringLiteral("%1 '%2' in %3").arg(QLatin1String(target->metaObject()->className()),
                                                       target->objectName(),
                                                       QLatin1String(window->metaObject()->className()));
        // Only F1 sets an expectation. For any other key, expectHelp stays cleared by the main
        // loop, so check() then demands that no help topic was added.
        if (k == Qt::Key_F1) {
            expectHelp = HelpTopicOf(window, f.get(), closeUp.get());
            helpBefore = g_helpTopics.size();
        }
        QTest::keyClick(target, k, mods);
    }

    // Clicks a shown target of the walkthrough's current step, or anywhere.
    void walkthroughClick(TCalibrationForm* w)
    {
        if (!w->isVisible())
            return;
        // A step with no layer group falls through to a click at a random point.
        if (TBitmapLayerList* group = w->Steps().CurrentLayers()) {
            QList<QPoint> targets;
            // Only active layers count as targets; their centres are where a user would aim.
            for (int i = 0; i < group->ChildCount(); ++i)
                if (IsLayerActive(group->Children(i)))
                    targets << group->Children(i)->Location().toQRectF().center().toPoint();
            // Three times in four a live target of the current step is clicked, so the
            // walkthroughs actually advance. Otherwise the click lands anywhere, including off
            // every target.
            if (!targets.isEmpty() && pick(4) != 0) {
                clickAt(w->MainImage, targets[pick(int(targets.size()))]);
                return;
            }
        }
        clickAt(w->MainImage, randomPoint(w->MainImage));
    }

    void add(const char* name, int weight, std::function<void()> run)
    {
        actions.push_back({name, weight, std::move(run)});
        // Action order matters only for the weighted walk in randomUserActions. The shares it
        // produces do not depend on the order.
        totalWeight += weight;
    }

    void buildActions()
    {
        TLowPresFrm* m = f.get();
        TVSDFrm* v = closeUp.get();
        // ---- main window
        const std::vector<std::pair<const char*, TSpinButton*>> spins = {
            {"load left", Spin(*m, "SpinBtnLeft")}, {"load centre left", Spin(*m, "SpinBtnMid1")},
            {"load centre right", Spin(*m, "SpinBtnMid2")}, {"load right", Spin(*m, "SpinBtnRight")},
            {"temperature left", Spin(*m, "SpinBtnTempLeft")}, {"temperature centre left", Spin(*m, "SpinBtnTempMid1")},
            {"temperature centre right", Spin(*m, "SpinBtnTempMid2")}, {"temperature right", Spin(*m, "SpinBtnTempRight")},
            {"setpoint 1", UpDown(*m, "UpDownTempSetpoint1")}, {"setpoint 2", UpDown(*m, "UpDownTempSetpoint2")},
            {"setpoint 3", UpDown(*m, "UpDownTempSetpoint3")}, {"setpoint 4", UpDown(*m, "UpDownTempSetpoint4")}};
        // Every load, temperature and setpoint control gets weight 6. Each use presses its up or
        // its down half with equal chance.
        for (const auto& [name, spin] : spins) {
            TSpinButton* s = spin;
            add(name, 6, [this, s] { click(pick(2) ? s->UpButton() : s->DownButton()); });
        }
        // The single buttons are each fetched by object name when the action runs, not when the
        // list is built.
        add("hot/cold left", 3, [this, m] { click(Button(*m, "BtnHotColdLeft")); });
        add("hot/cold right", 3, [this, m] { click(Button(*m, "BtnHotColdRight")); });
        add("start-up sequence", 3, [this, m] { click(Button(*m, "ButSpeedStart")); });
        add("system switch", 3, [this, m] { click(Button(*m, "BtnToggleSystems")); });
        add("calibration", 2, [this, m] { click(Button(*m, "BtnLowCali")); });
        add("imperial", 3, [this, m] { click(Radio(*m, "RadioImperial")); });
        add("metric", 3, [this, m] { click(Radio(*m, "RadioMetric")); });
        // Sets the value straight to 0..100 as the end of a drag would leave it, with no
        // intermediate moves.
        add("track bar drag", 3, [this, m] { if (Slider(*m, "TrackBarAniSpd")->isVisible()) Slider(*m, "TrackBarAniSpd")->setValue(pick(101)); });
        add("track bar key", 2, [this, m] {
            static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown,
                                           Qt::Key_Home, Qt::Key_End};
            // Goes to the slider even when it is hidden or unfocused.
            QTest::keyClick(Slider(*m, "TrackBarAniSpd"), keys[pick(6)]);
        });
        add("diffuser click", 8, [this, m] {
            // Skipped while there are no click regions. Otherwise it clicks the centre of a
            // randomly chosen region on the main scene.
            if (m->RoomClickRegions().empty())
                return;
            const TPositionedLayer* spot = m->RoomClickRegions()[size_t(pick(int(m->RoomClickRegions().size())))];
            clickAt(Image(*m), spot->Location().toQRectF().center().toPoint());
        });
        add("scene click", 3, [this, m] { clickAt(Image(*m), randomPoint(Image(*m))); });
        add("scene move", 3, [this, m] { moveTo(Image(*m), randomPoint(Image(*m))); });
        // Clicks just inside the top-left corner of one of four readouts; check() then sees
        // whether focus or a click changed its text.
        add("readout click", 2, [this, m] {
            QLineEdit* edits[] = {Edit(*m, "EditTemp2"), Edit(*m, "EditFanSpeed"), Edit(*m, "EditTempSetpoint1"), Edit(*m, "EditDiscOpening4")};
            clickAt(edits[pick(4)], QPoint(3, 3));
        });
        // ---- the close-up
        add("close-up manual", 3, [this, v] { click(v->CheckManual); });
        add("close-up animate", 3, [this, v] { click(v->CheckAnimate); });
        add("close-up heat", 3, [this, v] { click(v->CheckHeatMode); });
        add("close-up step", 4, [this, v] {
            // Steps by arrow key only while the close-up's spin box is shown.
            if (v->SpinDiscOpening->isVisible())
                QTest::keyClick(v->SpinDiscOpening, pick(2) ? Qt::Key_Up : Qt::Key_Down);
        });
        add("close-up type", 2, [this, v] {
            if (!v->SpinDiscOpening->isVisible())
                return;
            // Select all, type a number from 0 to 129 and confirm with Return. The typed number
            // can lie outside what the spin box accepts.
            QTest::keyClick(v->SpinDiscOpening, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(v->SpinDiscOpening, QString::number(pick(130)));
            QTest::keyClick(v->SpinDiscOpening, Qt::Key_Return);
        });
        add("close-up close", 2, [this, v] { click(v->BtnClose); });
        // ---- the walkthroughs
        for (TCalibrationForm* w : {static_cast<TCalibrationForm*>(lowCali.get()),
                                    static_cast<TCalibrationForm*>(highCali.get())}) {
            // Both walkthroughs get the same six action kinds and weights. Only their names and
            // buttons differ.
            const bool low = w == lowCali.get();
            add(low ? "low walkthrough click" : "high walkthrough click", 6,
                [this, w] { walkthroughClick(w); });
            add(low ? "low walkthrough move" : "high walkthrough move", 2,
                [this, w] { moveTo(w->MainImage, randomPoint(w->MainImage)); });
            QPushButton* prev = low ? lowCali->BtnPrev1 : highCali->BtnPrev2;
            QPushButton* next = low ? lowCali->BtnNext1 : highCali->BtnNext2;
            // Each walkthrough's switch button is the one that leads to the other walkthrough.
            QPushButton* other = low ? lowCali->BitBtn1 : highCali->BtnHighCali;
            add(low ? "low walkthrough previous" : "high walkthrough previous", 3, [this, prev] { click(prev); });
            add(low ? "low walkthrough next" : "high walkthrough next", 4, [this, next] { click(next); });
            add(low ? "low walkthrough switch" : "high walkthrough switch", 2, [this, other] { click(other); });
            add(low ? "low walkthrough close" : "high walkthrough close", 2, [this, w] { click(w->BtnClose); });
        }
        // ---- the Trends window
        add("trends", 2, [this, m] { click(Button(*m, "BtnTrends")); });
        // The Trends actions do nothing until the Trends button has created the window. Pause and
        // export still run on a hidden window, because click() skips it by visibility.
        add("trends pause", 2, [this, m] { if (m->TrendsWindow()) click(m->TrendsWindow()->BtnPause); });
        add("trends span", 2, [this, m] {
            if (m->TrendsWindow() && m->TrendsWindow()->ComboSpan->isVisible())
                m->TrendsWindow()->ComboSpan->setCurrentIndex(pick(m->TrendsWindow()->ComboSpan->count()));
        });
        // Export and Save Chart open a file dialog that TDialogCanceller rejects, so no file is
        // written.
        add("trends export", 1, [this, m] { if (m->TrendsWindow()) click(m->TrendsWindow()->BtnExport); });
        add("trends view", 2, [this, m] {
            if (m->TrendsWindow() && m->TrendsWindow()->isVisible()) {
                QTabBar* tabs = m->TrendsWindow()->Views->tabBar();
                // Clicks the centre of a random tab's rectangle, as a user choosing a view would.
                clickAt(tabs, tabs->tabRect(pick(tabs->count())).center());
            }
        });
        add("trends save chart", 1, [this, m] { if (m->TrendsWindow()) click(m->TrendsWindow()->BtnSaveChart); });
        // Closes the window as its title-bar button would, without going through any of its own
        // controls.
        add("trends close", 2, [m] { if (m->TrendsWindow()) m->TrendsWindow()->close(); });
        // ---- keys and windows
        add("F1", 3, [this] { if (QWidget* w = randomVisibleWindow()) key(w, Qt::Key_F1); });
        add("key", 4, [this] {
            static const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return,
                                           Qt::Key_Escape, Qt::Key_Up, Qt::Key_Down, Qt::Key_F2,
                                           Qt::Key_H, Qt::Key_5, Qt::Key_Delete};
            if (QWidget* w = randomVisibleWindow())
                key(w, keys[pick(int(std::size(keys)))], pick(5) == 0 ? Qt::AltModifier : Qt::NoModifier);
        });
        add("activate a window", 3, [this] {
            // Moves activation without any click, as switching windows from the system would.
            if (QWidget* w = randomVisibleWindow())
                QApplication::setActiveWindow(w);
        });
        // The screen is drawn from the windows as they are now.
        add("look", 3, [this] { if (QWidget* w = randomVisibleWindow()) (void)w->grab(); });
        // No window of the program is active afterwards, as when the user switches to another
        // program.
        add("leave the program", 1, [] { QApplication::setActiveWindow(nullptr); });
        // ---- timer ticks, only while their timer runs
        add("control-loop tick", 40, [m] { if (Timer(*m, "ControlLoopTimer")->isActive()) m->ControlLoopTimerTimer(); });
        add("arrow tick", 25, [m] { if (Timer(*m, "ArrowTimer")->isActive()) m->ArrowTimerTimer(); });
        add("fan tick", 10, [m] { if (Timer(*m, "FanTimer")->isActive()) m->FanTimerTimer(); });
        add("close-up tick", 10, [v] { if (v->Timer1->isActive()) v->Timer1Timer(); });
        // One action ticks every walkthrough whose fan timer is running, so both can advance on
        // the same draw.
        add("walkthrough fan tick", 5, [this] {
            for (TCalibrationForm* w : {static_cast<TCalibrationForm*>(lowCali.get()),
                                        static_cast<TCalibrationForm*>(highCali.get())})
                if (w->FanTimer->isActive())
                    w->FanTimerTimer();
        });
    }

    // Empty when all is well, else what is wrong.
    QString check()
    {
        TLowPresFrm& m = *f;
        const bool metric = m.Metric();
        // Exactly one radio button must be checked, and it must be the one for Metric().
        if (Radio(m, "RadioMetric")->isChecked() != metric || Radio(m, "RadioImperial")->isChecked() == metric)
            return QStringLiteral("the radio buttons disagree with the units");
        // The unit labels follow a switch at once, unlike the plant readouts.
        if (Label(m, "EditTempUnit")->text() != (metric ? QStringLiteral("( °C )") : QStringLiteral("( °F )"))
            || Label(m, "EditPressureUnit")->text() != (metric ? QStringLiteral("( Pa )") : QStringLiteral("( ins.wg )"))
            || Label(m, "EditEnergyUnit")->text() != (metric ? QStringLiteral("( kW )") : QStringLiteral("( Hp )")))
            return QStringLiteral("a unit text disagrees with the units");
        // Converts by the units in which that readout was last written, not the current ones,
        // because plant readouts lag a switch until the next tick. For example, a readout written
        // in Fahrenheit that shows 77 gives (77 - 32) / 1.8 = 25 °C.
        const auto toCelsius = [this](const QLineEdit* e, double shown) {
            return writtenMetric.value(e) ? shown : (shown - 32.0) / 1.8;
        };

        struct Readout {
            const QLineEdit* edit;
            const char* name;
        };
        const Readout all[] = {
            {Edit(m, "EditSupplyTemperature"), "supply temperature"}, {Edit(m, "EditFanSpeed"), "fan speed"},
            {Edit(m, "EditDuctPressure"), "fan pressure"}, {Edit(m, "EditEnergyConsumption"), "energy"},
            {Edit(m, "EditTemp1"), "temperature 1"}, {Edit(m, "EditTemp2"), "temperature 2"},
            {Edit(m, "EditTemp3"), "temperature 3"}, {Edit(m, "EditTemp4"), "temperature 4"},
            {Edit(m, "EditDiscOpening1"), "disc 1"}, {Edit(m, "EditDiscOpening2"), "disc 2"},
            {Edit(m, "EditDiscOpening3"), "disc 3"}, {Edit(m, "EditDiscOpening4"), "disc 4"},
            {Edit(m, "EditLoad1"), "load 1"}, {Edit(m, "EditLoad2"), "load 2"}, {Edit(m, "EditLoad3"), "load 3"},
            {Edit(m, "EditLoad4"), "load 4"}, {Edit(m, "EditTempSetpoint1"), "setpoint 1"},
            {Edit(m, "EditTempSetpoint2"), "setpoint 2"}, {Edit(m, "EditTempSetpoint3"), "setpoint 3"},
            {Edit(m, "EditTempSetpoint4"), "setpoint 4"}};
        // Each readout's parsed value, keyed by its edit, so the rules below can look it up.
        QMap<const QLineEdit*, double> value;
        for (const Readout& r : all) {
            double v = 0;
            // The first readout whose text does not parse ends the check.
            if (!Parse(r.edit->text(), v))
                return QStringLiteral("%1 reads '%2'").arg(QLatin1String(r.name), r.edit->text());
            value[r.edit] = v;
        }
        // The plant supplies at 15 or 26 degrees Celsius.
        const double supply = toCelsius(Edit(m, "EditSupplyTemperature"), value[Edit(m, "EditSupplyTemperature")]);
        // The supply temperature must be within half a degree of 15 or 26 °C. For example, 59 °F
        // converts to 15 °C and passes, but 20 °C fails both.
        if (std::fabs(supply - 15.0) > 0.5 && std::fabs(supply - 26.0) > 0.5)
            return QStringLiteral("supply temperature %1 in the unit shown").arg(Edit(m, "EditSupplyTemperature")->text());
        // Fan speed, pressure and energy may be zero but never negative.
        for (const QLineEdit* e : {Edit(m, "EditFanSpeed"), Edit(m, "EditDuctPressure"), Edit(m, "EditEnergyConsumption")})
            if (value[e] < 0)
                return QStringLiteral("%1 reads %2").arg(e->objectName(), e->text());
        for (const QLineEdit* e : {Edit(m, "EditTemp1"), Edit(m, "EditTemp2"), Edit(m, "EditTemp3"), Edit(m, "EditTemp4")}) {
            // Start temperatures stay within -21..51 °C and the plant pulls them towards 15..26.
            const double c = toCelsius(e, value[e]);
            // The band of -40..80 °C is deliberately wider than the start and target ranges, so
            // only nonsense readings fail.
            if (c < -40.0 || c > 80.0)
                return QStringLiteral("%1 reads %2 (%3 °C)").arg(e->objectName(), e->text()).arg(c);
        }
        // Disc openings must lie within 30..100, inclusive at both ends.
        for (const QLineEdit* e : {Edit(m, "EditDiscOpening1"), Edit(m, "EditDiscOpening2"), Edit(m, "EditDiscOpening3"), Edit(m, "EditDiscOpening4")})
            if (value[e] < 30.0 || value[e] > 100.0)
                return QStringLiteral("%1 reads %2").arg(e->objectName(), e->text());
        for (const QLineEdit* e : {Edit(m, "EditLoad1"), Edit(m, "EditLoad2"), Edit(m, "EditLoad3"), Edit(m, "EditLoad4")}) {
            const double l = value[e];
            // The comparison is exact: a load can only be 0, 25, 50, 75 or 100, and anything in
            // between fails.
            if (l != 0 && l != 25 && l != 50 && l != 75 && l != 100)
                return QStringLiteral("%1 reads %2").arg(e->objectName(), e->text());
        }
        // The setpoint text is the up-down's position in the units shown.
        for (const auto& d : m.RoomData()) {
            // Converted at once when the units change.
            if (writtenMetric.value(d.EditTempSetpoint) != metric)
                return QStringLiteral("%1 was left in the other units").arg(d.EditTempSetpoint->objectName());
            // A setpoint written in Fahrenheit is converted back before comparing it with the
            // up-down's position.
            const double c = toCelsius(d.EditTempSetpoint, value[d.EditTempSetpoint]);
            // The rounded Celsius value must equal the up-down position, within 15..29 °C and a
            // hundredth of a degree of slack. For example, 71.6 °F gives (71.6 - 32) / 1.8 = 22
            // °C, which needs position 22.
            if (RoundHalfEven(c) != d.UpDownTempSetpoint->Position() || c < 14.99 || c > 29.01)
                return QStringLiteral("%1 reads %2 for %3 °C")
                    .arg(d.EditTempSetpoint->objectName(), d.EditTempSetpoint->text())
                    .arg(d.UpDownTempSetpoint->Position());
        }
        // Exactly one duct must be shown, and it is the high-pressure duct exactly when
        // HighPressure() holds.
        if (m.LowPresDuct()->Visible() == m.HighPresDuct()->Visible()
            || m.HighPresDuct()->Visible() != m.HighPressure())
            return QStringLiteral("ducts shown: low %1, high %2 in the %3 system")
                .arg(m.LowPresDuct()->Visible())
                .arg(m.HighPresDuct()->Visible())
                .arg(m.HighPressure() ? QStringLiteral("high") : QStringLiteral("low"));

        const QList<QWidget*> ours = programWindows();
        // Apart from popups owned by the program's windows, any other visible top-level window
        // fails the check.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // A drop-down list open over one of the windows belongs to it.
            if (w->windowType() == Qt::Popup && w->parentWidget()
                && ours.contains(w->parentWidget()->window()))
                continue;
            if (w->isVisible() && !ours.contains(w))
                return QStringLiteral("an extra window is open: %1 '%2'")
                    .arg(QLatin1String(w->metaObject()->className()), w->windowTitle());
        }

        // An F1 must add exactly one topic, and it must be the expected one. Without F1, no topic
        // may be added at all.
        if (!expectHelp.isEmpty()) {
            if (g_helpTopics.size() != helpBefore + 1 || g_helpTopics.last() != expectHelp)
                return QStringLiteral("F1 on %3 opened '%1' instead of '%2'")
                    .arg(g_helpTopics.mid(helpBefore).join(QLatin1Char(',')), expectHelp, keyTarget);
        } else if (g_helpTopics.size() != helpBefore) {
            return QStringLiteral("help opened without F1: %1").arg(g_helpTopics.last());
        }
        // Any message box caught by the recorder fails the check, and all of them are listed.
        if (!messages->messages().isEmpty())
            return QStringLiteral("message shown: %1").arg(messages->messages().join(QLatin1Char('|')));
        // An empty string means every rule held.
        return {};
    }

private slots:
    void initTestCase()
    {
        // Fixed screen metrics keep layout and click positions the same on every machine.
        TScreen::SetMetrics(800, 600, 96);
        messages = std::make_unique<TMessageRecorder>();
        // Installed before any window exists, so no dialog can appear unseen.
        qApp->installEventFilter(&dialogs);

        // The program's windows, in the program's order and wiring.
        // F1 must not open a real help window that waits for nobody.
        f = std::make_unique<TLowPresFrm>(
            fixture::MainWindowSetup([](const QString&, const QString& topic) { g_helpTopics << topic; }));
        // The close-up is created and then closed so it starts hidden. From then on only the
        // program's own actions show it.
        closeUp = std::make_unique<TVSDFrm>();
        closeUp->SetHelpHook(ShowHelpFromOtherWindow);
        closeUp->close();
        // The walkthroughs share the main window's scale factor and images.
        lowCali = std::make_unique<TLowCaliFrm>(f->ScaleFactor(), f->EasyImages(), ShowHelpFromOtherWindow);
        highCali = std::make_unique<THighCaliFrm>(f->ScaleFactor(), f->EasyImages(), ShowHelpFromOtherWindow);
        // Closing any of these three windows does not count toward quitting the application.
        for (QWidget* w : {static_cast<QWidget*>(closeUp.get()), static_cast<QWidget*>(lowCali.get()),
                           static_cast<QWidget*>(highCali.get())})
            w->setAttribute(Qt::WA_QuitOnClose, false);
        TLowCaliFrm* low = lowCali.get();
        THighCaliFrm* high = highCali.get();
        // Each walkthrough comes with a callback that relabels its pressure units when the main
        // window switches units.
        f->SetCalibrationWindows({low, [low](bool metric) { low->SetPressureLabels(metric); }},
                                 {high, [high](bool metric) { high->SetPressureLabels(metric); }});
        f->show();
        QApplication::setActiveWindow(f.get());
        // Start-up must not raise any message box.
        QCOMPARE(messages->messages(), QStringList());
        // The readouts the designer left empty fill on the first tick.
        f->ControlLoopTimerTimer();
        // Delivers what the first tick posted before the readouts are recorded.
        QCoreApplication::sendPostedEvents();
        // Every line edit starts with the current units recorded. Each later text change records
        // the units in force at that moment, which is how check() detects a readout that missed a
        // switch.
        for (QLineEdit* e : f->findChildren<QLineEdit*>()) {
            writtenMetric[e] = f->Metric();
            connect(e, &QLineEdit::textChanged, this, [this, e] { writtenMetric[e] = f->Metric(); });
        }
    }

    void cleanupTestCase()
    {
        // Torn down in reverse order of creation, so the walkthroughs and the close-up go before
        // the main window they are wired to. The screen metrics are restored last.
        highCali.reset();
        lowCali.reset();
        closeUp.reset();
        f.reset();
        messages.reset();
        TScreen::ResetMetrics();
    }

    // Found by the monkey: the walkthroughs (and in one order the close-up)
    // took a new key for the previous one climbing to its parents when it
    // landed at the same address, and swallowed F1.
    void helpOnEveryF1_data()
    {
        // Twelve rows in all: four windows, each with three ways of pressing F1.
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("topic");
        const char* names[] = {"main window", "close-up", "low walkthrough", "high walkthrough"};
        const QString topics[] = {QStringLiteral("Main_System"), QStringLiteral("Zoom"),
                                  QStringLiteral("Calibration_Form"), QStringLiteral("Calibration_Form")};
        for (int w = 0; w < 4; ++w)
            for (const char* how : {"on the window", "on a control", "on the window after Space on a control"})
                QTest::newRow(QByteArray(names[w]) + ", " + how) << w << QString::fromLatin1(how) << topics[w];
    }

    void helpOnEveryF1()
    {
        QFETCH(int, window);
        QFETCH(QString, how);
        QFETCH(QString, topic);
        QWidget* windows[] = {f.get(), closeUp.get(), lowCali.get(), highCali.get()};
        QAbstractButton* controls[] = {Button(*f, "BtnToggleSystems"), closeUp->CheckManual, lowCali->BtnNext1,
                                       highCali->BtnNext2};
        QWidget* w = windows[window];
        w->show();
        // Only "on a control" sends F1 to the control; the other two ways send it to the window.
        QWidget* target = how == QLatin1String("on a control") ? controls[window] : w;
        g_helpTopics.clear();
        // F1 is pressed three times in a row and each press must deliver the topic. The Space
        // variant presses the control before every F1.
        for (int i = 0; i < 3; ++i) {
            if (how.endsWith(QLatin1String("Space on a control")))
                QTest::keyClick(controls[window], Qt::Key_Space);
            QTest::keyClick(target, Qt::Key_F1);
        }
        QCOMPARE(g_helpTopics, QStringList(3, topic));
        // The main window stays shown for randomUserActions, which runs next.
        if (w != f.get())
            w->close();
    }

    void randomUserActions()
    {
        bool ok = false;
        // An unset or unparsable seed falls back to 1. A negative value wraps through the quint32
        // cast, for example -1 becomes 4294967295.
        const quint32 seed = quint32(qEnvironmentVariableIntValue("CORVAIR_MONKEY_SEED", &ok));
        const quint32 useSeed = ok ? seed : 1;
        const int envCount = qEnvironmentVariableIntValue("CORVAIR_MONKEY_ACTIONS", &ok);
        // An unset, unparsable, zero or negative count falls back to 20000.
        const int count = ok && envCount > 0 ? envCount : 20000;
        rng.seed(useSeed);
        buildActions();
        expectHelp.clear();
        helpBefore = g_helpTopics.size();
        // The starting state must already pass before the first action.
        QVERIFY2(check().isEmpty(), qPrintable(check()));

        std::deque<QString> recent;
        QMap<QString, int> runs;
        for (int i = 0; i < count; ++i) {
            // Weighted draw: subtract weights in list order until r falls inside one. For example,
            // r = 80 passes the twelve spin actions (72), leaving 8, then both hot/cold buttons (3
            // each), leaving 2, which lands in start-up sequence.
            int r = pick(totalWeight);
            // A fallback only; since r is always below totalWeight, the loop always finds an
            // action.
            const Action* a = &actions.front();
            for (const Action& candidate : actions) {
                if (r < candidate.weight) {
                    a = &candidate;
                    break;
                }
                r -= candidate.weight;
            }
            // Cleared before each action, so only an F1 sent during this action sets an
            // expectation.
            expectHelp.clear();
            helpBefore = g_helpTopics.size();
            a->run();
            // What the event loop would deliver next: repaints, deferred deletes.
            QCoreApplication::sendPostedEvents();
            // Plain sendPostedEvents does not deliver deferred deletes; they must be asked for by
            // type.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ++runs[QLatin1String(a->name)];
            // Only the last 25 actions are kept, for the failure report.
            recent.push_back(QStringLiteral("#%1 %2").arg(i).arg(QLatin1String(a->name)));
            if (recent.size() > 25)
                recent.pop_front();
            const QString why = check();
            if (!why.isEmpty()) {
                QStringList last(recent.begin(), recent.end());
                // The replay count is i + 1, so rerunning with the same seed stops right after the
                // failing action.
                QFAIL(qPrintable(QStringLiteral("seed %1, action #%2 (%3): %4\nlast actions: %5\n"
                                                "replay: CORVAIR_MONKEY_SEED=%1 CORVAIR_MONKEY_ACTIONS=%6")
                                     .arg(useSeed)
                                     .arg(i)
                                     .arg(QLatin1String(a->name), why, last.join(QStringLiteral(", ")))
                                     .arg(i + 1)));
            }
        }
        // The summary reports how many help topics were recorded over the whole run, including
        // those from helpOnEveryF1.
        qInfo("seed %u: %d actions of %d kinds; help opened %d times; windows open at the end: close-up %d, "
              "walkthroughs %d/%d", useSeed, count, int(actions.size()), int(g_helpTopics.size()), int(closeUp->isVisible()),
              int(lowCali->isVisible()), int(highCali->isVisible()));
        // Every kind of action came up.
        for (const Action& a : actions)
            QVERIFY2(runs.value(QLatin1String(a.name)) > 0, a.name);
    }
};

// QtTest runs the private slots in declaration order: initTestCase, each helpOnEveryF1 row,
// randomUserActions, then cleanupTestCase.
QTEST_MAIN(TstMonkey)
#include "tst_monkey.moc"
