// SPDX-License-Identifier: GPL-3.0-or-later
// Every window for the keyboard and for assistive technology: a name for each
// control the user can work, the building scene's rooms as accessible parts
// that follow the model, the changes said at most once a control tick, and
// runs done with the keyboard alone (the close-up, a walkthrough, the intro).
#include "../common/MainWindowFixture.h"

#include "ui/CalibrationForm.h"
#include "ui/HelpViewer.h"
#include "ui/MainWindowAccess.h"
#include "ui/OpenLessonDialog.h"
#include "ui/PictureParts.h"
#include "ui/RoomData.h"
#include "ui/TrendsWindow.h"
#include "ui/UnitHighCali.h"
#include "ui/UnitLowCali.h"
#include "ui/UnitMovie.h"
#include "ui/UnitZoomDif.h"
#include "ui/Units.h"

#include "assets/GR32_Extra.h"
#include "model/UnitModel.h"
#include "platform/table/EasyTable.h"
#include "platform/vcl/Format.h"
#include "scene/G32_Button.h"
#include "scene/UnitRoomLayer.h"

#include "design/Colours.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <map>
#include <memory>

using namespace fixture;

namespace {

// A control the user works with the mouse or the keyboard.
bool Interactive(const QWidget* w)
{
    // A widget counts when it is one of the listed control classes or takes focus in any way, so a
    // plain widget given a focus policy is checked too. QCustomPlot is matched by class name
    // through inherits(), which needs no header for it.
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSlider*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w)
        || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTabBar*>(w)
        || qobject_cast<const TImage32*>(w) || qobject_cast<const TPaintBox32*>(w) || w->inherits("QCustomPlot")
        || w->focusPolicy() != Qt::NoFocus;
}

// Qt's own inner parts of a control ("qt_spinbox_lineedit", the scroll bars
// of a text box), which Qt names itself.
bool InnerPart(const QWidget* w, const QWidget* window)
{
    // Walks from the widget itself up to the window but not into it, so the window's own name
    // never counts. A widget whose parent chain ends before the window is walked to the top and
    // judged the same way.
    for (const QWidget* p = w; p && p != window; p = p->parentWidget())
        if (p->objectName().startsWith(QLatin1String("qt_")))
            return true;
    // No "qt_" name on the way up, so the widget is the application's own and must carry a name.
    return false;
}

// Empty when Qt has no accessible interface for the object, so a missing interface fails a name
// check the same way a missing name does.
QString AccessibleText(QObject* o, QAccessible::Text t)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return i ? i->text(t) : QString();
}

// The accessible children of a widget that are parts of its picture, not widgets.
QList<QAccessibleInterface*> Parts(QWidget* w)
{
    QList<QAccessibleInterface*> parts;
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    // A child with no QObject behind it is a drawn part of the picture. Widget children and null
    // children are skipped. If w has no interface the loop does not run and the list is empty.
    for (int c = 0; i && c < i->childCount(); ++c)
        if (QAccessibleInterface* child = i->child(c); child && !child->object())
            parts << child;
    return parts;
}

// Assistive technology listening: every event said about a picture's parts is kept.
struct EventLog {
    // Every event is kept in arrival order with repeats, so Count can tell one announcement from
    // two.
    QList<std::pair<QAccessible::Event, QAccessibleInterface*>> Events;
    EventLog()
    {
        // The listener holds this log's address, so the log must stay in place for as long as it
        // listens.
        SetAccessibleListener([this](QAccessibleEvent* e) { Events << std::make_pair(e->type(), e->accessibleInterface()); });
    }
    // An empty function removes the listener before the log goes, so no later event reaches a
    // destroyed log.
    ~EventLog() { SetAccessibleListener({}); }
    int Count(QAccessible::Event type, QAccessibleInterface* part) const
    {
        // Matches both the event type and the very same interface pointer, so an event about
        // another part or another kind of change is not counted.
        return int(Events.count(std::make_pair(type, part)));
    }
};

// Both walkthroughs over the generated pictures.
struct Walkthroughs {
    // Members are built in this order, so the database outlives the table and the table outlives
    // both forms.
    TEasyDatabase database;
    std::unique_ptr<TEasyTable> images;
    std::unique_ptr<TLowCaliFrm> low;
    std::unique_ptr<THighCaliFrm> high;
    Walkthroughs()
    {
        // The directory is set before the table is opened on it.
        database.SetDirectory(GeneratedDatabase());
        images = std::make_unique<TEasyTable>(&database, QStringLiteral("BitmapTable"));
        // Both forms run at scale 1.0 on the same image table and get an empty help hook.
        low = std::make_unique<TLowCaliFrm>(1.0f, images.get(), TCalibrationForm::THelpHook());
        high = std::make_unique<THighCaliFrm>(1.0f, images.get(), TCalibrationForm::THelpHook());
    }
    // The forms are dropped first, high then low, while the image table they were given still
    // exists.
    ~Walkthroughs()
    {
        high.reset();
        low.reset();
    }
};

QPushButton* NextButton(TCalibrationForm* form)
{
    // The form's real class picks the name: "BtnNext1" on the low walkthrough, "BtnNext2" on any
    // other. The result is null if the form has no child of that name.
    return form->findChild<QPushButton*>(qobject_cast<TLowCaliFrm*>(form) ? QStringLiteral("BtnNext1")
                                                                          : QStringLiteral("BtnNext2"));
}

void ShowActive(QWidget* w)
{
    w->show();
    w->activateWindow();
    // On failure QVERIFY leaves only this helper. The failure is still recorded for the running
    // test, which goes on.
    QVERIFY(QTest::qWaitForWindowActive(w));
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyControlHasAName_data();
    void everyControlHasAName();
    void readoutsSayTheirUnits_data();
    void readoutsSayTheirUnits();

    void sceneRoomsFollowTheModel_data();
    void sceneRoomsFollowTheModel();
    void sceneRoomOpensItsCloseUp();
    void changesAreSaidOncePerTick();

    void closeUpFromTheKeyboard_data();
    void closeUpFromTheKeyboard();
    void roomInputsInTabOrder();
    void walkthroughStepsFromTheKeyboard_data();
    void walkthroughStepsFromTheKeyboard();
    void walkthroughTabLeavesThePicture();
    void walkthroughTargetsAreParts();
    void introFromTheKeyboard_data();
    void introFromTheKeyboard();
    void everyShortcutIsInTheHelp();

private:
    // Built afresh in init and dropped in cleanup, so no message from one test is seen by the
    // next.
    std::unique_ptr<TMessageRecorder> FMessages;
};

void TestAccessibility::init()
{
    // Every test starts with a 1024 by 768 screen at 96 dots per inch. Cleanup puts the default
    // metrics back.
    TScreen::SetMetrics(1024, 768, 96);
    FMessages = std::make_unique<TMessageRecorder>();
}

void TestAccessibility::cleanup()
{
    FMessages.reset();
    TScreen::ResetMetrics();
}

// ---------------------------------------------------------------- names

void TestAccessibility::everyControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    // "main high pressure" and "intro closing" are the main window and the intro in a second
    // state, each checked as a window of its own.
    for (const char* w : {"main", "main high pressure", "close-up", "low walkthrough", "high walkthrough", "intro",
                          "intro closing", "trends", "help", "open lesson"})
        QTest::newRow(w) << QString::fromLatin1(w);
}

void TestAccessibility::everyControlHasAName()
{
    QFETCH(QString, window);
    // Every window is built for every row, although only the one chosen below is checked.
    auto main = MakeMainWindow(MainWindowSetup(), 1024, 768, 96, true);
    TVSDFrm closeUp;
    Walkthroughs walkthroughs;
    TEasyDatabase database;
    database.SetDirectory(GeneratedDatabase());
    std::unique_ptr<TMovieFrm> intro;
    THelpViewer help;
    TOpenLessonDialog lessons(DefaultLessonDirectory());

    QWidget* w = main.get();
    if (window == QLatin1String("main high pressure")) {
        // The main window switches to its high-pressure system, and w stays on it.
        main->BtnToggleSystemsClick();
    } else if (window == QLatin1String("close-up")) {
        w = &closeUp;
    } else if (window == QLatin1String("low walkthrough")) {
        w = walkthroughs.low.get();
    } else if (window == QLatin1String("high walkthrough")) {
        w = walkthroughs.high.get();
    } else if (window.startsWith(QLatin1String("intro"))) {
        // The intro is built only for its own rows. Skip followed by one timer tick brings it to
        // its closing state.
        intro = std::make_unique<TMovieFrm>(&database);
        if (window.endsWith(QLatin1String("closing")))
            intro->ButSkipClick(), intro->MovieTimerTimer();
        w = intro.get();
    } else if (window == QLatin1String("trends")) {
        // The trends window is reached through the main window after its button is clicked.
        // QVERIFY below fails if it is still null.
        main->BtnTrendsClick();
        w = main->TrendsWindow();
    } else if (window == QLatin1String("help")) {
        w = &help;
    } else if (window == QLatin1String("open lesson")) {
        w = &lessons;
    }
    QVERIFY(w);

    QStringList nameless;
    // findChildren searches the whole tree. Widgets in another top-level window, Qt's inner parts
    // and passive widgets are skipped.
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (c->window() != w || InnerPart(c, w) || !Interactive(c))
            continue;
        // The name is trimmed, so a name of blanks counts as none. Each nameless control is listed
        // by object name and class, so one failure names every one of them.
        if (AccessibleText(c, QAccessible::Name).trimmed().isEmpty())
            nameless << QStringLiteral("%1 (%2)").arg(c->objectName(), QLatin1String(c->metaObject()->className()));
    }
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QLatin1String(", "))));
    // The parts of the pictures have names too.
    for (TPictureParts* parts : w->findChildren<TPictureParts*>())
        for (QAccessibleInterface* part : Parts(parts->Widget()))
            QVERIFY(!part->text(QAccessible::Name).isEmpty());
}

void TestAccessibility::readoutsSayTheirUnits_data()
{
    // Each row is one readout in one unit set: five readouts, each in imperial and in metric, give
    // ten rows.
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("unit");
    for (bool metric : {false, true}) {
        const char* set = metric ? "metric" : "imperial";
        // The expected unit name comes from Units itself, so the test follows whatever names that
        // module gives.
        QTest::addRow("%s supply", set) << metric << "EditSupplyTemperature" << Units::TemperatureName(metric);
        QTest::addRow("%s energy", set) << metric << "EditEnergyConsumption" << Units::EnergyName(metric);
        QTest::addRow("%s pressure", set) << metric << "EditDuctPressure" << Units::PressureName(metric);
        QTest::addRow("%s room", set) << metric << "EditTemp2" << Units::TemperatureName(metric);
        QTest::addRow("%s setpoint", set) << metric << "EditTempSetpoint4" << Units::TemperatureName(metric);
    }
}

void TestAccessibility::readoutsSayTheirUnits()
{
    QFETCH(bool, metric);
    QFETCH(QString, control);
    QFETCH(QString, unit);
    auto main = MakeMainWindow(MainWindowSetup(), 1024, 768, 96, true);
    if (metric) {
        // The radio is checked and its handler is run directly, the two steps a real click would
        // bring about here.
        Radio(*main, "RadioMetric")->setChecked(true);
        main->RadioMetricClick();
    }
    QLineEdit* edit = Edit(*main, qPrintable(control));
    // The name must exist, but the unit has to be in the description.
    QVERIFY(!AccessibleText(edit, QAccessible::Name).isEmpty());
    const QString description = AccessibleText(edit, QAccessible::Description);
    QVERIFY2(description.contains(unit), qPrintable(description));
    // Not the other set's unit.
    const QString other = control.contains(QLatin1String("Energy")) ? Units::EnergyName(!metric)
        : control.contains(QLatin1String("Pressure"))                 ? Units::PressureName(!metric)
                                                                      : Units::TemperatureName(!metric);
    // The other set's unit is picked from the control's name: "Energy" and "Pressure" choose their
    // own kind, and every other readout is a temperature. A metric EditDuctPressure row, for
    // example, must not mention PressureName(false).
    QVERIFY2(!description.contains(other), qPrintable(description));
}

// ---------------------------------------------------------------- the scene

void TestAccessibility::sceneRoomsFollowTheModel_data()
{
    QTest::addColumn<QString>("change");
    // The start row changes nothing, so the scene is checked as it first comes up.
    QTest::newRow("start") << "";
    QTest::newRow("load and ticks") << "load";
    QTest::newRow("cold load") << "cold";
    QTest::newRow("metric") << "metric";
    QTest::newRow("setpoint") << "setpoint";
    QTest::newRow("high pressure") << "high";
    QTest::newRow("startup heating") << "startup";
}

void TestAccessibility::sceneRoomsFollowTheModel()
{
    QFETCH(QString, change);
    auto main = MakeMainWindow(MainWindowSetup(), 1024, 768, 96, true);
    if (change == QLatin1String("load")) {
        // Two steps up on room 0. At 25 per step, the room part must read "Hot load 50 %".
        main->ChangeLoad(0, +2);
    } else if (change == QLatin1String("cold")) {
        // Room 3 is switched to a cold load and raised one step, which reads "Cold load 25 %".
        main->ToggleLoadType(3);
        main->ChangeLoad(3, +1);
    } else if (change == QLatin1String("metric")) {
        Radio(*main, "RadioMetric")->setChecked(true);
        main->RadioMetricClick();
    } else if (change == QLatin1String("setpoint")) {
        // One click up on room 2's setpoint arrows; the room text must follow that readout.
        UpDown(*main, "UpDownTempSetpoint2")->UpClick();
    } else if (change == QLatin1String("high")) {
        main->BtnToggleSystemsClick();
    } else if (change == QLatin1String("startup")) {
        main->ButSpeedStartClick();
    }
    // Thirty control ticks let each change reach the model and the room texts, which are renewed
    // on ticks.
    for (int t = 0; t < 30; ++t)
        main->ControlLoopTimerTimer();

    const QList<QAccessibleInterface*> rooms = Parts(Image(*main));
    // Exactly four room parts, indexed like the model's rooms.
    QCOMPARE(rooms.size(), 4);
    const TModel& model = main->SelectedModel();
    const bool metric = main->Metric();
    // Accessible rectangles are in screen coordinates, so the picture is mapped to the screen
    // before comparing.
    const QRect image(Image(*main)->mapToGlobal(QPoint(0, 0)), Image(*main)->size());
    for (int i = 0; i < 4; ++i) {
        const QString text = rooms[i]->text(QAccessible::Name);
        const TRoom& room = *model.Rooms[size_t(i)];
        // A layer's load counts steps. Times 25 gives the percentage, so 2 steps read "50 %".
        const int load = main->RoomLayers()[size_t(i)]->GetLoad() * 25;
        // What the readouts show, in the units shown.
        QVERIFY2(text.contains(Units::TemperatureText(room.GetTemperature(), metric)), qPrintable(text));
        QVERIFY2(text.contains(Units::SetpointText(room.Setpoint, metric) + QLatin1Char(' ')
                               + Units::TemperatureName(metric)),
                 qPrintable(text));
        // "oad" matches both "Hot load" and "Cold load" without caring which one it is.
        QVERIFY2(text.contains(QStringLiteral("oad %1 %").arg(load)), qPrintable(text));
        // "%3.0f" pads to three places and the padding is trimmed, so an opening of 7.4 reads "7 %
        // open".
        const QString opening = FormatFloat("%3.0f", room.GetDiscOpening()).trimmed() + QStringLiteral(" % open");
        // The same opening is named "VAV box" on the high-pressure system and "Control disc" on
        // the other.
        QVERIFY2(text.contains((main->HighPressure() ? QStringLiteral("VAV box ") : QStringLiteral("Control disc "))
                               + opening),
                 qPrintable(text));
        // " Heating." cannot be the end of " Not heating.", whose h is lower case, so the two
        // states are told apart.
        QVERIFY2(text.endsWith(room.IsHeating() ? QStringLiteral(" Heating.") : QStringLiteral(" Not heating.")),
                 qPrintable(text));
        // Each room's rectangle lies wholly inside the picture.
        QVERIFY(image.contains(rooms[i]->rect()));
    }
    if (change == QLatin1String("cold"))
        QVERIFY(rooms[3]->text(QAccessible::Name).contains(QLatin1String("Cold load 25 %")));
    if (change == QLatin1String("load"))
        QVERIFY(rooms[0]->text(QAccessible::Name).contains(QLatin1String("Hot load 50 %")));
    if (change == QLatin1String("startup"))
        QVERIFY(rooms[0]->text(QAccessible::Name).endsWith(QLatin1String(" Heating.")));
}

void TestAccessibility::sceneRoomOpensItsCloseUp()
{
    auto main = MakeMainWindow(MainWindowSetup(), 1024, 768, 96, true);
    TVSDFrm closeUp;
    const QList<QAccessibleInterface*> rooms = Parts(Image(*main));
    QCOMPARE(rooms.size(), 4);
    // Room 2's part must offer an action interface. QVERIFY stops the test here if it does not.
    QAccessibleActionInterface* action = rooms[2]->actionInterface();
    QVERIFY(action);
    // The press action stands for a click on the room in the picture.
    action->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(closeUp.isVisible());
    // Index 2 is the room captioned "Centre: Right".
    QCOMPARE(main->SelectedRoom(), 2);
    QCOMPARE(closeUp.lblCaption->text(), QStringLiteral("Centre: Right"));
}

void TestAccessibility::changesAreSaidOncePerTick()
{
    auto main = MakeMainWindow(MainWindowSetup(), 1024, 768, 96, true);
    // The log listens for the whole test and removes itself when it goes out of scope.
    EventLog log;
    // Each readout tells assistive technology of a new text by itself: count the texts.
    std::map<QObject*, int> writes;
    // Each line edit counts its own text changes. The edit is the connection's context, so the
    // count stops when the edit goes.
    for (QLineEdit* edit : main->findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, edit, [&writes, edit] { ++writes[edit]; });
    const QList<QAccessibleInterface*> rooms = Parts(Image(*main));
    // This first tick says every room once, before the loop, so the loop sees only what changes
    // from tick to tick.
    main->ControlLoopTimerTimer(); // the first tick says every room
    // Four load steps on room 1 and a fast start keep its temperature rising, so there is
    // something new to say on each of the five ticks.
    main->ChangeLoad(1, +4);
    main->ButSpeedStartClick();
    for (int tick = 0; tick < 5; ++tick) {
        // Both counts start over each tick, so what is checked belongs to that tick alone.
        writes.clear();
        log.Events.clear();
        const QString before = rooms[1]->text(QAccessible::Name);
        main->ControlLoopTimerTimer();
        // Only edits whose text changed appear in the map, and each must have changed exactly
        // once.
        for (const auto& [edit, count] : writes)
            QVERIFY2(count == 1, qPrintable(edit->objectName()));
        // No room part is announced twice in one tick, whatever changed.
        for (QAccessibleInterface* room : rooms)
            QVERIFY(log.Count(QAccessible::NameChanged, room) <= 1);
        // The loaded room warms up: its readout and its part change, and are said.
        QVERIFY(writes.count(Edit(*main, "EditTemp2")));
        // Room 1 warms, so its text differs from the text before the tick and is announced exactly
        // once.
        QVERIFY(rooms[1]->text(QAccessible::Name) != before);
        QCOMPARE(log.Count(QAccessible::NameChanged, rooms[1]), 1);
    }
    // Nothing said between ticks, however the inputs change.
    log.Events.clear();
    // Two load changes between ticks raise no announcement for room 0. The next tick gives exactly
    // one for both, so changes wait for the tick and are said together.
    main->ChangeLoad(0, +1);
    main->ChangeLoad(0, +1);
    QCOMPARE(log.Count(QAccessible::NameChanged, rooms[0]), 0);
    main->ControlLoopTimerTimer();
    QCOMPARE(log.Count(QAccessible::NameChanged, rooms[0]), 1);
}

// ---------------------------------------------------------------- keyboard

void TestAccessibility::closeUpFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("highPressure");
    QTest::addColumn<int>("room");
    // Ctrl with a digit opens the close-up for the room whose index is the digit minus one.
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << false << 0;
    QTest::newRow("Ctrl+2") << int(Qt::Key_2) << false << 1;
    QTest::newRow("Ctrl+3") << int(Qt::Key_3) << false << 2;
    QTest::newRow("Ctrl+4") << int(Qt::Key_4) << false << 3;
    // On the high-pressure system Ctrl+2 opens nothing; -1 marks that row.
    QTest::newRow("high pressure: none") << int(Qt::Key_2) << true << -1;
}

void TestAccessibility::closeUpFromTheKeyboard()
{
    QFETCH(int, key);
    QFETCH(bool, highPressure);
    QFETCH(int, room);
    auto main = MakeMainWindow(MainWindowSetup(), 1024, 768, 96, true);
    TVSDFrm closeUp;
    // The close-up starts closed, so any visibility afterwards comes from the key alone.
    closeUp.close();
    if (highPressure)
        main->BtnToggleSystemsClick();
    // Keys go to the active window, so the main window is shown and activated first.
    ShowActive(main.get());
    QTest::keyClick(main.get(), Qt::Key(key), Qt::ControlModifier);
    // Only the high-pressure row ends here, after confirming the close-up stayed shut.
    if (room < 0) {
        QVERIFY(!closeUp.isVisible());
        return;
    }
    QVERIFY(closeUp.isVisible());
    QCOMPARE(main->SelectedRoom(), room);
    // The caption must be the one RoomCaption gives for the chosen room.
    QCOMPARE(closeUp.lblCaption->text(), RoomCaption(room));
    // The close-up has the keys: Space ticks Manual Mode, Tab reaches Close, Space presses it.
    QVERIFY(QTest::qWaitForWindowActive(&closeUp));
    // The close-up opens with the keys on Manual Mode.
    QCOMPARE(QApplication::focusWidget(), closeUp.CheckManual);
    QTest::keyClick(closeUp.CheckManual, Qt::Key_Space);
    QVERIFY(closeUp.CheckManual->isChecked());
    // Tab is sent to whatever holds the keys. Two presses from Manual Mode must land on Close, so
    // exactly one focusable control lies between them.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), closeUp.BtnClose);
    // Space on Close shuts the close-up.
    QTest::keyClick(closeUp.BtnClose, Qt::Key_Space);
    QVERIFY(!closeUp.isVisible());
}

void TestAccessibility::roomInputsInTabOrder()
{
    auto main = MakeMainWindow(MainWindowSetup(), 1024, 768, 96, true);
    // Tab order is tested on a shown, active window, since Tab moves focus only there.
    ShowActive(main.get());
    // Step is off while the simulation runs.
    const char* order[] = {"BtnPause", "BtnResetAll",
                           "UpDownTempSetpoint1", "SpinBtnTempLeft", "SpinBtnLeft", "BtnHotColdLeft",
                           "UpDownTempSetpoint2", "SpinBtnTempMid1", "SpinBtnMid1",
                           "UpDownTempSetpoint3", "SpinBtnTempMid2", "SpinBtnMid2",
                           "UpDownTempSetpoint4", "SpinBtnTempRight", "SpinBtnRight", "BtnHotColdRight",
                           "BtnTrends", "ButSpeedStart", "BtnToggleSystems", "BtnLowCali", "RadioImperial",
                           "TrackBarAniSpd", "BtnPause"};
    // The walk starts on BtnPause and ends on it again, so the last Tab proves the chain wraps
    // round. Only the outer rooms have a hot-cold button in the list.
    main->findChild<QWidget*>(QLatin1String(order[0]))->setFocus(Qt::TabFocusReason);
    for (size_t i = 1; i < std::size(order); ++i) {
        // Each Tab goes to the widget that holds the keys now, and the next name in the list must
        // receive them.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(order[i]));
    }
    // Up and Down on the arrows click them, and a frame shows the arrows with their box.
    TSpinButton* load = Spin(*main, "SpinBtnMid1");
    load->setFocus(Qt::TabFocusReason);
    QWidget* frame = nullptr;
    // The last visible FocusMark is taken as the frame. The test fails if none shows.
    for (QWidget* mark : main->findChildren<QWidget*>(QStringLiteral("FocusMark")))
        if (mark->isVisible())
            frame = mark;
    QVERIFY(frame);
    // The frame must hold both the load arrows and their readout EditLoad2.
    QVERIFY(frame->geometry().contains(load->geometry().united(Edit(*main, "EditLoad2")->geometry())));
    // Up raises room index 1 by one load step: the readout shows 25, the layer holds 1, and the
    // accessible value agrees.
    QTest::keyClick(load, Qt::Key_Up);
    QCOMPARE(Edit(*main, "EditLoad2")->text(), QStringLiteral("25"));
    QCOMPARE(main->RoomLayers()[1]->GetLoad(), 1);
    QCOMPARE(AccessibleText(load, QAccessible::Value), QStringLiteral("25"));
    // The arrows present themselves as a spin box, so assistive technology offers them as one
    // control.
    QCOMPARE(QAccessible::queryAccessibleInterface(load)->role(), QAccessible::SpinBox);
    TUpDown* setpoint = UpDown(*main, "UpDownTempSetpoint2");
    setpoint->setFocus(Qt::TabFocusReason);
    // One Down on room 2's setpoint arrows must leave Rooms[1] at 21.
    QTest::keyClick(setpoint, Qt::Key_Down);
    QCOMPARE(main->SelectedModel().Rooms[1]->Setpoint, 21);
    // A click on an arrow leaves the keys where they were.
    QTest::mouseClick(Spin(*main, "SpinBtnTempMid2")->UpButton(), Qt::LeftButton);
    // A mouse click on another room's arrow leaves the focus on the setpoint arrows.
    QCOMPARE(QApplication::focusWidget(), setpoint);
}

void TestAccessibility::walkthroughStepsFromTheKeyboard_data()
{
    QTest::addColumn<bool>("high");
    QTest::addColumn<int>("key");
    // Space and Enter both click the low walkthrough's target; the high walkthrough is checked
    // with Space only.
    QTest::newRow("low, Space") << false << int(Qt::Key_Space);
    QTest::newRow("low, Enter") << false << int(Qt::Key_Return);
    QTest::newRow("high, Space") << true << int(Qt::Key_Space);
}

void TestAccessibility::walkthroughStepsFromTheKeyboard()
{
    QFETCH(bool, high);
    QFETCH(int, key);
    // Each Walkthroughs has its own database and forms, so the keyboard run and the mouse run
    // share no state.
    Walkthroughs w;
    TCalibrationForm* form = high ? static_cast<TCalibrationForm*>(w.high.get()) : w.low.get();
    // The same clicks with the mouse, on a second window, for comparison.
    Walkthroughs mouse;
    TCalibrationForm* other = high ? static_cast<TCalibrationForm*>(mouse.high.get()) : mouse.low.get();
    ShowActive(form);
    QWidget* next = NextButton(form);
    next->setFocus(Qt::TabFocusReason);
    // One Tab from Next enters the picture.
    QTest::keyClick(next, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->MainImage);

    // Three steps with targets, each compared with the mouse run.
    for (int step = 0; step < 3; ++step) {
        QCOMPARE(form->Steps().Current(), step);
        const std::vector<TMultiBitmapLayer*> targets = form->CurrentTargets();
        // A step without targets would leave the inner loop empty and test nothing.
        QVERIFY(!targets.empty());
        // The count is taken at the start of the step. Each key press clicks one target, so the
        // step's targets are used up one by one.
        for (size_t t = 0; t < targets.size(); ++t) {
            // The frame sits round the target the keys are on, drawn on the picture.
            QWidget* mark = form->Targets()->FocusMark();
            QVERIFY(mark->isVisible());
            // The frame is checked against the first target still left, where the keys sit after
            // each click.
            const QRect target = form->CurrentTargets().front()->Location().toQRectF().toAlignedRect();
            QVERIFY(mark->geometry().contains(target));
            const QImage shot = form->MainImage->grab().toImage();
            // The pixel one in from the frame's left edge, halfway down, must have the focus
            // colour in a grab of the picture, so the frame is drawn and not only placed. Alpha is
            // dropped from both colours before they are compared.
            QCOMPARE(QColor(shot.pixel(mark->geometry().topLeft() + QPoint(1, mark->height() / 2))).rgb(),
                     QColor::fromRgba(Colours::KeyboardFocus).rgb());
            // The key goes to the picture itself, which clicks its focused target.
            QTest::keyClick(form->MainImage, Qt::Key(key));
            // The mouse clicks the same target.
            other->MainImageMouseDown(nullptr, other->CurrentTargets().front());
            // After each click both runs are on the same step with the same number of targets
            // left.
            QCOMPARE(form->Steps().Current(), other->Steps().Current());
            QCOMPARE(form->CurrentTargets().size(), other->CurrentTargets().size());
        }
        // At the end of each step, the tooltip and the memo text match the mouse run, and the keys
        // stay on the picture.
        QCOMPARE(form->MainImage->toolTip(), other->MainImage->toolTip());
        QCOMPARE(form->findChild<QPlainTextEdit*>()->toPlainText(), other->findChild<QPlainTextEdit*>()->toPlainText());
        QCOMPARE(QApplication::focusWidget(), form->MainImage);
    }
    // Three completed steps leave the walkthrough on step 3.
    QCOMPARE(form->Steps().Current(), 3);
}

void TestAccessibility::walkthroughTabLeavesThePicture()
{
    Walkthroughs w;
    TCalibrationForm* form = w.low.get();
    // One Next click brings the step with three diffusers.
    NextButton(form)->click(); // step 2: three diffusers
    QCOMPARE(form->CurrentTargets().size(), size_t(3));
    ShowActive(form);
    // Focus that arrives by Tab starts on the first target.
    form->MainImage->setFocus(Qt::TabFocusReason);
    QCOMPARE(form->Targets()->Focused(), 0);
    // Tab moves among the targets inside the picture before it leaves it.
    QTest::keyClick(form->MainImage, Qt::Key_Tab);
    QCOMPARE(form->Targets()->Focused(), 1);
    QTest::keyClick(form->MainImage, Qt::Key_Tab);
    QCOMPARE(form->Targets()->Focused(), 2);
    // Past the last target to the next control (the memo only shows text).
    QTest::keyClick(form->MainImage, Qt::Key_Tab);
    // The third Tab skips the memo, which takes no focus, and lands on Close. The frame hides.
    QCOMPARE(QApplication::focusWidget(), form->BtnClose);
    QVERIFY(!form->Targets()->FocusMark()->isVisible());
    // Back onto the last target.
    QTest::keyClick(form->BtnClose, Qt::Key_Backtab);
    // Backtab returns to the picture, on the target it left.
    QCOMPARE(QApplication::focusWidget(), form->MainImage);
    QCOMPARE(form->Targets()->Focused(), 2);
    // The middle diffuser clicked: the keys stay where it was, on the last one.
    QTest::keyClick(form->MainImage, Qt::Key_Left);
    // Left moves from target 2 to target 1 and Space clicks it. The clicked target goes, and the
    // former last target becomes index 1 and keeps the keys.
    QTest::keyClick(form->MainImage, Qt::Key_Space);
    QCOMPARE(form->CurrentTargets().size(), size_t(2));
    QCOMPARE(form->Targets()->Focused(), 1);
    // The last step has no targets: the picture gives the keys to the next control.
    while (form->Steps().Current() < form->Steps().Count() - 2)
        NextButton(form)->click();
    // Next is clicked until one step before the last. Then the picture takes the keys to click
    // through that step.
    form->MainImage->setFocus(Qt::TabFocusReason);
    while (!form->CurrentTargets().empty())
        QTest::keyClick(form->MainImage, Qt::Key_Space);
    // Clicking every target moves to the last step, which has no targets. The keys pass to Close
    // and the picture stops taking focus.
    QCOMPARE(form->Steps().Current(), form->Steps().Count() - 1);
    QCOMPARE(QApplication::focusWidget(), form->BtnClose);
    QCOMPARE(form->MainImage->focusPolicy(), Qt::NoFocus);
}

void TestAccessibility::walkthroughTargetsAreParts()
{
    Walkthroughs w;
    TCalibrationForm* form = w.low.get();
    NextButton(form)->click();
    // After one Next click, the three diffusers are the picture's parts.
    const QList<QAccessibleInterface*> targets = Parts(form->MainImage);
    QCOMPARE(targets.size(), 3);
    // Each target's name is the step's hint plus its place among the targets.
    QCOMPARE(targets[1]->text(QAccessible::Name), QStringLiteral("Click on each of the highlighted diffusers (2 of 3)"));
    // The description repeats the memo, so the part alone carries the instructions.
    QCOMPARE(targets[1]->text(QAccessible::Description), form->findChild<QPlainTextEdit*>()->toPlainText());
    QCOMPARE(targets[1]->role(), QAccessible::Button);
    // The memo and the hint are readable.
    QCOMPARE(AccessibleText(form->findChild<QPlainTextEdit*>(), QAccessible::Value),
             QStringLiteral("Next, fully open all the diffusers on the branch duct."));
    QVERIFY(!AccessibleText(form->findChild<QPlainTextEdit*>(), QAccessible::Name).isEmpty());
    // The action label is read by its accessible name.
    QCOMPARE(AccessibleText(form->findChild<QLabel*>(QStringLiteral("LblAction")), QAccessible::Name),
             QStringLiteral("Click on each of the highlighted diffusers"));
    // Pressing a part is a click on its target.
    targets[0]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Pressing part 0 clicks its diffuser, which leaves two parts.
    QCOMPARE(Parts(form->MainImage).size(), 2);
}

void TestAccessibility::introFromTheKeyboard_data()
{
    QTest::addColumn<int>("skipKey");
    QTest::addColumn<int>("startKey");
    // Each row pairs a key that skips the movie with a key that then starts the program. Escape
    // does both in the last row.
    QTest::newRow("Space, Enter") << int(Qt::Key_Space) << int(Qt::Key_Return);
    QTest::newRow("Enter, Space") << int(Qt::Key_Return) << int(Qt::Key_Space);
    QTest::newRow("Escape, Escape") << int(Qt::Key_Escape) << int(Qt::Key_Escape);
}

void TestAccessibility::introFromTheKeyboard()
{
    QFETCH(int, skipKey);
    QFETCH(int, startKey);
    TEasyDatabase database;
    database.SetDirectory(GeneratedDatabase());
    // A QPointer watches the intro. If closing deletes it, the pointer becomes null and the final
    // delete does nothing.
    auto* intro = new TMovieFrm(&database);
    QPointer<TMovieFrm> guard(intro);
    ShowActive(intro);
    // The timer is stopped so the test drives each tick itself.
    intro->MovieTimer->stop();
    // Skip holds the keys as soon as the intro is shown.
    QCOMPARE(QApplication::focusWidget(), intro->ButSkip);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(skipKey));
    // The skip key alone does not reach the closing state; one tick after it does.
    intro->MovieTimerTimer();
    QVERIFY(intro->FClosing);
    // The start target has the keys, framed.
    QCOMPARE(QApplication::focusWidget(), intro->MainImage);
    QList<QAccessibleInterface*> parts = Parts(intro->MainImage);
    QCOMPARE(parts.size(), 1);
    QCOMPARE(parts[0]->text(QAccessible::Name), QStringLiteral("Click to start"));
    QVERIFY(intro->MainImage->findChild<QWidget*>(QStringLiteral("FocusMark"))->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(startKey));
    // The start key hides the intro.
    QVERIFY(!intro->isVisible());
    delete guard.data();
}

void TestAccessibility::everyShortcutIsInTheHelp()
{
    QFile file(DefaultHelpFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // The help topic starts at the "Keyboard_Shortcuts" anchor. A position of 0 fails just like a
    // missing anchor.
    const qsizetype start = html.indexOf(QLatin1String("name=\"Keyboard_Shortcuts\""));
    QVERIFY(start > 0);
    const qsizetype end = html.indexOf(QLatin1String("<h1"), start);
    // The topic runs to the next "<h1" after the anchor, or to the end of the file when there is
    // none (a length of -1).
    const QString topic = html.mid(start, end < 0 ? -1 : end - start);

    auto main = MakeMainWindow(MainWindowSetup(), 1024, 768, 96, true);
    main->BtnTrendsClick();
    TVSDFrm closeUp;
    Walkthroughs walkthroughs;
    QStringList missing;
    // The windows searched are main, trends (made by the click above), the close-up and both
    // walkthroughs.
    for (QWidget* w : std::initializer_list<QWidget*>{main.get(), main->TrendsWindow(), &closeUp,
                                                      walkthroughs.low.get(), walkthroughs.high.get()})
    {
        QList<QKeySequence> keys;
        // Shortcuts and every key of every action are gathered; an action can carry several keys.
        for (QShortcut* shortcut : w->findChildren<QShortcut*>())
            keys << shortcut->key();
        for (QAction* action : w->findChildren<QAction*>())
            keys << action->shortcuts();
        // Keys are compared in portable form such as "Ctrl+1", which must occur literally in the
        // topic. A key missing from several windows is listed once for each window.
        for (const QKeySequence& key : std::as_const(keys))
            if (!topic.contains(key.toString(QKeySequence::PortableText)))
                missing << key.toString(QKeySequence::PortableText);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
