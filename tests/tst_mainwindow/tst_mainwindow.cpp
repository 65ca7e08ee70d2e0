// SPDX-License-Identifier: GPL-3.0-or-later
// The system simulator window, driven through its real controls on the
// generated asset database: layout and scaling, help key, scene bindings,
// control loop, room inputs, arrow loading, system switch, start-up and
// units. Timer ticks are run by calling the handlers.

#include "tests/common/AssetFixture.h"
#include "tests/common/MainWindowFixture.h"
#include "tests/common/Sharpness.h"

#include "ui/HelpViewer.h"
#include "ui/TrendsWindow.h"
#include "ui/UnitHighCali.h"
#include "ui/UnitLowCali.h"
#include "ui/UnitLowPres.h"
#include "ui/UnitMovie.h"
#include "ui/UnitZoomDif.h"

#include "assets/GR32_Extra.h"
#include "model/UnitModel.h"
#include "platform/gr32/GR32.h"
#include "platform/table/EasyTable.h"
#include "platform/vcl/DesignScale.h"
#include "platform/vcl/Format.h"
#include "platform/vcl/Messages.h"
#include "platform/vcl/Rounding.h"
#include "platform/vcl/Screen.h"
#include "scene/UnitArrow.h"
#include "scene/UnitRoomLayer.h"
#include "scene/UnitTextLayer.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QStyle>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Drives the simulator's main window, TLowPresFrm, through its real widgets and handlers, against
// the generated asset database or small database folders built per case. Each case builds a fresh
// window with make (not shown) or makeShown (shown, timers held). Effects are read back from
// widgets, scene layers and the two models. Handlers such as ControlLoopTimerTimer are called
// directly, so ticks are counted exactly. One close-up window, VSDFrm, is created in initTestCase
// and reset before each case. g_helpCalls collects help requests. The last case checks each tick
// against the command-line simulator's CSV output. The metatype declaration lets arrow rows serve
// as a data column.
Q_DECLARE_METATYPE(std::vector<fixture::ArrowRow>)

namespace {

// One help request as the window passed it to the setup's help callback: the help file path and
// the topic name.
struct HelpCall {
    QString file;
    QString topic;
};
// Filled by the lambda in setup() and emptied in init(), so each case sees only its own help
// requests.
QList<HelpCall> g_helpCalls;

using namespace fixture;

// Reads the colour the palette holds for a role, which is how the window marks state (red, blue,
// black) on edits and buttons.
QColor TextColour(const QWidget* w, QPalette::ColorRole role = QPalette::Text)
{
    return w->palette().color(role);
}

// A real left click, so the button's own clicked and toggled signals drive the window, as a user's
// click would.
void Click(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton);
}

// Runs n control-loop ticks by calling the handler itself; the timer stays stopped, so the count
// is exact and no real time passes.
void Ticks(TLowPresFrm& f, int n)
{
    for (int i = 0; i < n; ++i)
        f.ControlLoopTimerTimer();
}

// Sees the application asked to quit.
struct TQuitWatch : QObject {
    // Set once a Quit event reaches the application object; it is never cleared, so each watch
    // serves a single run of the loop.
    bool asked = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the application's own Quit event counts; events to widgets pass unremarked.
        if (watched == qApp && event->type() == QEvent::Quit)
            asked = true;
        // Returning false lets every event, the Quit included, go on to its receiver, so watching
        // does not change how the program ends.
        return false;
    }
};

// Degrees Celsius as the imperial readouts show them.
float Fahrenheit(double c)
{
    // Returns float so the expected text is formatted from a float, as the readouts are. For
    // example, 22 °C gives 22 × 1.8 + 32 = 71.6, shown as "71.60".
    return float(c * 1.8 + 32.0);
}

// A database folder holding the generated image table and an arrow table of
// our own.
struct FixtureDatabase {
    // The folder and everything copied into it is deleted when this object goes out of scope, at
    // the end of the case.
    QTemporaryDir dir;
    // Takes only BitmapTable.bdf from the generated database, so the window's pictures are the
    // real ones. The arrow table is written from the given rows, so a case controls the arrow
    // paths exactly.
    explicit FixtureDatabase(const std::vector<fixture::ArrowRow>& arrows)
    {
        // The copy's result is not checked here; a missing image table shows up later as a failed
        // window build.
        QFile::copy(GeneratedDatabase() + QStringLiteral("/BitmapTable.bdf"),
                    dir.filePath(QStringLiteral("BitmapTable.bdf")));
        fixture::writeArrowTable(dir.path(), arrows);
    }
    // Passed to setup() as the database folder of the window under test.
    QString path() const { return dir.path(); }
};

// One control's design rectangle (left, top, width, height) in pixels of the 800 x 600 design. The
// scaling case scales it by the window's factor and compares it with the real geometry.
struct DesignPlace {
    const char* name;
    // The scaling case resolves a null parent to the window's ClientArea(), the part below the
    // menu bar, not to the window widget.
    const char* parent; // nullptr: the window itself
    // Design pixels; TDesignScale::rect turns them into the scaled rectangle the control must
    // have.
    int l, t, w, h;
};

// Every control of the window at its design place (800-pixel screen).
const DesignPlace kDesign[] = {
    {"MainImage", nullptr, 5, 4, 724, 380},
    {"RichEdit1", "MainImage", 192, 40, 126, 17},
    {"EditTempUnit", "MainImage", 277, 56, 41, 17},
    {"EditSupplyTemperature", "MainImage", 320, 40, 41, 24},
    {"RichEdit3", "MainImage", 248, 79, 70, 17},
    {"EditFanSpeedUnit", "MainImage", 269, 95, 49, 17},
    {"EditFanSpeed", "MainImage", 320, 80, 49, 24},
    {"RichEdit2", "MainImage", 376, 40, 126, 17},
    {"EditEnergyUnit", "MainImage", 461, 56, 41, 17},
    {"EditEnergyConsumption", "MainImage", 505, 41, 56, 24},
    {"RichEdit4", "MainImage", 416, 79, 86, 17},
    {"EditPressureUnit", "MainImage", 448, 95, 54, 17},
    {"EditDuctPressure", "MainImage", 505, 80, 56, 24},
    {"GroupBox1", "MainImage", 601, 8, 113, 80},
    {"RadioImperial", "GroupBox1", 16, 24, 73, 17},
    {"RadioMetric", "GroupBox1", 16, 48, 73, 17},
    {"Edit5", "MainImage", 606, 93, 104, 16},
    {"TrackBarAniSpd", "MainImage", 601, 110, 113, 32},
    {"Edit1", "MainImage", 32, 190, 137, 18},
    {"EditTempSetpoint1", "MainImage", 207, 183, 40, 24},
    {"EditTempSetpoint2", "MainImage", 341, 183, 40, 24},
    {"EditTempSetpoint3", "MainImage", 490, 183, 40, 24},
    {"EditTempSetpoint4", "MainImage", 639, 183, 40, 24},
    {"UpDownTempSetpoint1", "MainImage", 247, 183, 19, 24},
    {"UpDownTempSetpoint2", "MainImage", 381, 183, 19, 24},
    {"UpDownTempSetpoint3", "MainImage", 530, 183, 19, 24},
    {"UpDownTempSetpoint4", "MainImage", 679, 183, 19, 24},
    {"Label4", nullptr, 16, 384, 37, 16},
    {"Label5", nullptr, 16, 398, 78, 16},
    {"Label2", nullptr, 16, 422, 31, 16},
    {"LblDiscOpening", nullptr, 16, 448, 72, 16},
    {"Label7", nullptr, 16, 462, 51, 16},
    {"EditTemp1", nullptr, 137, 384, 40, 24},
    {"EditTemp2", nullptr, 305, 384, 40, 24},
    {"EditTemp3", nullptr, 464, 384, 41, 24},
    {"EditTemp4", nullptr, 624, 384, 41, 24},
    {"SpinBtnTempLeft", nullptr, 178, 385, 20, 22},
    {"SpinBtnTempMid1", nullptr, 346, 385, 20, 22},
    {"SpinBtnTempMid2", nullptr, 506, 385, 20, 22},
    {"SpinBtnTempRight", nullptr, 666, 385, 20, 22},
    {"EditLoad1", nullptr, 137, 416, 40, 24},
    {"EditLoad2", nullptr, 305, 416, 40, 24},
    {"EditLoad3", nullptr, 464, 416, 41, 24},
    {"EditLoad4", nullptr, 624, 416, 41, 24},
    {"SpinBtnLeft", nullptr, 178, 417, 20, 22},
    {"SpinBtnMid1", nullptr, 346, 417, 20, 22},
    {"SpinBtnMid2", nullptr, 506, 417, 20, 22},
    {"SpinBtnRight", nullptr, 666, 417, 20, 22},
    {"BtnHotColdLeft", nullptr, 105, 414, 28, 29},
    {"BtnHotColdRight", nullptr, 592, 414, 30, 29},
    {"EditDiscOpening1", nullptr, 137, 448, 40, 24},
    {"EditDiscOpening2", nullptr, 305, 448, 40, 24},
    {"EditDiscOpening3", nullptr, 464, 448, 41, 24},
    {"EditDiscOpening4", nullptr, 624, 448, 41, 24},
    {"EditScratch1", nullptr, 199, 384, 49, 24},
    {"EditScratch2", nullptr, 367, 384, 49, 24},
    {"EditScratch3", nullptr, 527, 384, 49, 24},
    {"EditScratch4", nullptr, 687, 384, 49, 24},
    {"ButSpeedStart", nullptr, 305, 480, 144, 25},
    {"BtnToggleSystems", nullptr, 464, 480, 161, 25},
    {"BtnLowCali", nullptr, 641, 480, 88, 25},
};

} // namespace

// Each test slot builds its own window. m_messages is refilled by every make/makeShown, so a case
// reads the messages of its own window only.
class TstMainWindow : public QObject {
    Q_OBJECT

    QStringList m_messages; // recorded while the last window was built

    // The help goes to g_helpCalls.
    static TLowPresFrm::TSetup setup(const QString& database = GeneratedDatabase())
    {
        // The help callback records into g_helpCalls instead of opening a viewer. The database
        // folder defaults to the generated one, and a case passes its own folder to test faults or
        // custom arrow tables.
        return MainWindowSetup([](const QString& file, const QString& topic) { g_helpCalls.append({file, topic}); },
                               database);
    }

    // The defaults are the 800 x 600 design screen at 96 ppi and device pixel ratio 1, where the
    // scale factor is 1.0 and the window is 747 x 584.
    std::unique_ptr<TLowPresFrm> make(int width = 800, int height = 600, int ppi = 96, double dpr = 1.0,
                                      TLowPresFrm::TSetup with = setup())
    {
        // The false asks MakeMainWindow not to show the window. The messages raised while it is
        // built are stored in m_messages.
        return MakeMainWindow(std::move(with), width, height, ppi, false, &m_messages, dpr);
    }

    // Shown as the program shows it (unit texts, start values), timers held.
    std::unique_ptr<TLowPresFrm> makeShown(int width = 800, int height = 600, int ppi = 96, double dpr = 1.0,
                                           TLowPresFrm::TSetup with = setup())
    {
        // The only difference from make() is the true, which shows the window, so unit texts and
        // start values are written before the case reads them.
        return MakeMainWindow(std::move(with), width, height, ppi, true, &m_messages, dpr);
    }

private slots:
    // Fails the whole run at once if the generated database is missing; otherwise every case would
    // fail with a less clear message.
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(GeneratedDatabase() + QStringLiteral("/BitmapTable.bdf")),
                 "the generated database must be built first");
        // Fixes the screen the window sees, so the sizes below do not depend on the machine
        // running the tests.
        TScreen::SetMetrics(800, 600, 96);
        // The close-up window is created once. Its constructor publishes it as VSDFrm, and the
        // main window shows and places it on diffuser clicks.
        new TVSDFrm(); // becomes VSDFrm; lives for the whole run
        // Starts hidden, so a case that expects the close-up to open sees a real change.
        VSDFrm->close();
    }

    void cleanupTestCase()
    {
        // Deleted last, after every window that could refer to it is gone.
        delete VSDFrm;
        TScreen::ResetMetrics();
    }

    // Runs before every case and undoes what earlier cases left in shared state.
    void init()
    {
        g_helpCalls.clear();
        if (VSDFrm) {
            // Cases assert that the close-up opens or stays closed, so it must start hidden.
            VSDFrm->close();
            // Manual and animate modes make the close-up stop following the room. Clearing them
            // keeps one case's settings out of the next.
            VSDFrm->CheckManual->setChecked(false);
            VSDFrm->CheckAnimate->setChecked(false);
        }
    }

    // ---- frame ------------------------------------------------------------------

    void buildsFromTheGeneratedDatabaseWithoutMessages()
    {
        // A window built from the generated database raises no message at all; any warning would
        // be recorded in m_messages.
        auto f = make();
        QCOMPARE(m_messages, QStringList());
        // The constructor publishes the window as LowPresFrm, and the reset below must clear it
        // again.
        QCOMPARE(LowPresFrm, f.get());
        QVERIFY(f->ArrowsLoaded());
        // The generated arrow table yields 16 arrow layers. Elsewhere indices 0 to 3 show only in
        // the low-pressure system, 4 to 11 in both, and 12 to 15 only in the high-pressure one.
        QCOMPARE(int(f->AirFlowLayers().size()), 16);
        QVERIFY(!Label(*f, "Image1")->pixmap().isNull());
        // The logo keeps its picture's own 207 x 47 size, unscaled, at every factor.
        QCOMPARE(Label(*f, "Image1")->size(), QSize(207, 47));
        f.reset();
        // Destroying the window must clear the global pointer, so later code cannot reach a
        // deleted window.
        QCOMPARE(LowPresFrm, nullptr);
    }

    void scaling_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("ppi");
        // The expected factor: it grows with the screen, not with its ppi, and is limited by the
        // height. For example, 1024 x 768 gives 768 / 600 = 1.28.
        QTest::addColumn<float>("scale");
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("800x600") << 800 << 600 << 96 << 1.0f << QSize(747, 584);
        // A higher ppi alone does not scale the window: the design size stays at 747 x 584.
        QTest::newRow("800x600@120") << 800 << 600 << 120 << 1.0f << QSize(747, 584);
        // 29 + 927 wide; Round(23.5 + 230.4) + 486 high.
        QTest::newRow("1024x768@96") << 1024 << 768 << 96 << 1.28f << QSize(956, 740);
        QTest::newRow("1024x768@120") << 1024 << 768 << 120 << 1.28f << QSize(956, 740);
        // A wide screen is limited by its height.
        QTest::newRow("1920x600") << 1920 << 600 << 96 << 1.0f << QSize(747, 584);
    }

    void scaling()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, ppi);
        QFETCH(float, scale);
        QFETCH(QSize, windowSize);
        auto f = make(width, height, ppi);
        // An exact float comparison: the factor must be exactly the value the data row names.
        QCOMPARE(f->ScaleFactor(), scale);
        QCOMPARE(f->size(), windowSize);
        // Scales design pixels by the expected factor, so each control's expected rectangle comes
        // from the same arithmetic as the window's.
        const TDesignScale s(scale);
        for (const DesignPlace& d : kDesign) {
            // Looked up by object name, so a renamed control fails here with its name in the
            // message.
            auto* w = f->findChild<QWidget*>(QLatin1String(d.name));
            QVERIFY2(w, d.name);
            // Below the menu bar: the window's controls lie in its client area.
            QWidget* parent = d.parent ? f->findChild<QWidget*>(QLatin1String(d.parent)) : f->ClientArea();
            // A control parented elsewhere would be placed relative to another origin, so its
            // geometry check would be meaningless.
            QVERIFY2(w->parentWidget() == parent, d.name);
            // An exact rectangle match: at 1.28, for example, MainImage at (5, 4, 724, 380) must
            // land at the scaled rectangle s.rect gives for those numbers.
            QCOMPARE(w->geometry(), s.rect(d.l, d.t, d.w, d.h));
            // Nothing reaches beyond the control that holds it.
            QVERIFY2(parent->rect().contains(w->geometry()), d.name);
        }
        // The logo keeps its own size at its scaled place.
        QCOMPARE(Label(*f, "Image1")->geometry(), QRect(s.px(13), s.px(482), 207, 47));
        QVERIFY(f->ClientArea()->rect().contains(Label(*f, "Image1")->geometry()));
        // Fonts scale too: the 13-pixel design font becomes s.px(13), and the hot/cold buttons use
        // a bold 20-pixel design font.
        QCOMPARE(f->font().pixelSize(), s.px(13));
        QCOMPARE(Button(*f, "BtnHotColdLeft")->font().pixelSize(), s.px(20));
        QVERIFY(Button(*f, "BtnHotColdLeft")->font().bold());
    }

    // At 200 % the scene is composed in device pixels from the sharper
    // pictures: many of the edges of the duct, the fan, the walls and the
    // loads fall inside an image pixel. With only design-size pictures it
    // still builds, in the same places, without a message, only doubled.
    void sceneAtDevicePixelRatio2_data()
    {
        // True keeps the sharper '@' pictures of the generated table; false deletes them, leaving
        // only design-size pictures.
        QTest::addColumn<bool>("variants");
        QTest::newRow("generated database") << true;
        QTest::newRow("design-size pictures only") << false;
    }
    void sceneAtDevicePixelRatio2()
    {
        QFETCH(bool, variants);
        QTemporaryDir dir;
        // Both the image table and the 800 x 600 arrow table are copied, so the window finds all
        // it needs in the temporary folder.
        for (const char* table : {"BitmapTable.bdf", "ArrowTable_800x600.bdf"})
            QVERIFY(QFile::copy(GeneratedDatabase() + QLatin1Char('/') + QLatin1String(table),
                                dir.filePath(QLatin1String(table))));
        if (!variants)
            fixture::writeDatabase(dir.filePath(QStringLiteral("BitmapTable.bdf")), [](QSqlDatabase& db) {
                // Deletes every row whose name contains '@'. The window must then fall back to the
                // design-size pictures without raising a message.
                fixture::exec(db, QStringLiteral("DELETE FROM BitmapTable WHERE Name LIKE '%@%'"));
            });
        // Device pixel ratio 2 on an 800 x 600 screen: the scale factor stays 1.0, and only the
        // drawing resolution doubles.
        auto f = make(800, 600, 96, 2.0, setup(dir.path()));
        QCOMPARE(m_messages, QStringList());
        QCOMPARE(f->ScaleFactor(), 1.0f);
        for (TAirFlowLayer* arrow : f->AirFlowLayers())
            arrow->SetVisible(false);
        // Loads on two rooms make their load pictures visible, so the measured room area includes
        // them.
        f->LeftRoom()->SetLoad(2);
        f->Mid1Room()->SetLoad(3);
        const QImage shot = Image(*f)->Snapshot();
        // The snapshot is taken in device pixels, so it is exactly twice the scene's size in each
        // direction.
        QCOMPARE(shot.size(), Image(*f)->size() * 2);

        // Same places as at 100 %.
        QCOMPARE(f->LeftRoom()->Location(), (TFloatRect{74, 212, 236, 380}));
        QCOMPARE(f->LowPresDuct()->Location(), (TFloatRect{45, 26, 724, 224}));
        // The first hot overlay covers exactly the left room's rectangle.
        QCOMPARE(f->LeftRoom()->HotOverlays()[0]->Location(), (TFloatRect{74, 212, 236, 380}));

        // The duct picture with its fan and diffusers; the rooms with their walls and loads.
        for (const QRect& area : {QRect(45, 26, 679, 198), QRect(74, 212, 648, 167)}) {
            // The measure is the share of picture edges that fall inside an image pixel of the
            // snapshot. Doubled design-size pictures put every edge on a pixel boundary, hence
            // exactly 0.0.
            const double share = fixture::ShareOfEdgesWithinImagePixels(shot, area);
            if (variants)
                QVERIFY2(share > 0.1, qPrintable(QString::number(share)));
            else
                QCOMPARE(share, 0.0);
        }
    }

    // From a scale factor of 1.5 on a screen without a device pixel ratio of
    // its own, the radio buttons, the slider's handle and the spin buttons'
    // arrows grow with the window, as on the 800 x 600 design.
    void controlsInProportion_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("dpr");
        // The expected growth of the style metrics over the plain application style: 1.0 up to
        // 1024 x 768, then 1200 / 600 = 2.0 and 2160 / 600 = 3.6.
        QTest::addColumn<double>("factor");
        QTest::newRow("800x600") << 800 << 600 << 1.0 << 1.0;
        QTest::newRow("1024x768") << 1024 << 768 << 1.0 << 1.0;
        QTest::newRow("1600x1200") << 1600 << 1200 << 1.0 << 2.0;
        QTest::newRow("3840x2160") << 3840 << 2160 << 1.0 << 3.6;
        // At 200 % the platform draws the controls twice as large already.
        QTest::newRow("3840x2160 at 200 %") << 1920 << 1080 << 2.0 << 1.0;
    }
    void controlsInProportion()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, dpr);
        QFETCH(double, factor);
        auto f = make(width, height, 96, dpr);
        // The application's own style is the reference: each widget's metric must equal its value
        // times factor, rounded with std::lround.
        const QStyle* plain = QApplication::style();
        const struct {
            QStyle::PixelMetric metric;
            QWidget* widget;
        } sizes[] = {
            {QStyle::PM_ExclusiveIndicatorWidth, Radio(*f, "RadioImperial")},
            {QStyle::PM_ExclusiveIndicatorHeight, Radio(*f, "RadioMetric")},
            {QStyle::PM_SliderLength, Slider(*f, "TrackBarAniSpd")},
            {QStyle::PM_SliderThickness, Slider(*f, "TrackBarAniSpd")},
            {QStyle::PM_IndicatorWidth, Find<QGroupBox>(*f, "GroupBox1")},
            {QStyle::PM_ScrollBarExtent, Image(*f)},
        };
        // For example, at factor 2.0 a plain indicator width of 13 must become 26 on
        // RadioImperial.
        for (const auto& s : sizes)
            QCOMPARE(s.widget->style()->pixelMetric(s.metric, nullptr, s.widget),
                     int(std::lround(plain->pixelMetric(s.metric) * factor)));
        // The radio button still fits its place.
        QVERIFY(Radio(*f, "RadioImperial")->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, Radio(*f, "RadioImperial"))
                <= Radio(*f, "RadioImperial")->height());

        // The up arrow of a spin button (7 pixels wide in the design), by its dark pixels.
        QToolButton* up = Spin(*f, "SpinBtnLeft")->UpButton();
        // Grabs the button as drawn, so the arrow's size is measured from real pixels, not from
        // metrics.
        const QImage arrow = up->grab().toImage();
        QRect ink;
        for (int y = 0; y < arrow.height(); ++y)
            for (int x = 0; x < arrow.width(); ++x)
                if (qGray(arrow.pixel(x, y)) < 160)
                    ink |= QRect(x, y, 1, 1);
        QVERIFY(!ink.isEmpty());
        // Allows 5 to 8 design pixels times the factor, plus 2 for rounding and antialiasing. At
        // 3.6 that is 18 to 30 pixels.
        QVERIFY2(ink.width() >= int(5 * factor) && ink.width() <= int(8 * factor) + 2,
                 qPrintable(QStringLiteral("arrow %1 wide in a button %2 wide").arg(ink.width()).arg(up->width())));
    }

    // The logo keeps its 207 x 47 at 200 %, drawn from the picture twice its size.
    void logoSharpAtDevicePixelRatio2()
    {
        auto f = make(800, 600, 96, 2.0);
        const QPixmap logo = Label(*f, "Image1")->pixmap();
        // The pixmap carries ratio 2, so Qt draws its 414 x 94 pixels into the label's 207 x 47
        // logical area.
        QCOMPARE(logo.devicePixelRatio(), 2.0);
        QCOMPARE(logo.size(), QSize(414, 94));
        QCOMPARE(Label(*f, "Image1")->size(), QSize(207, 47));
        // The window size does not change with the device pixel ratio: still 747 x 584.
        QCOMPARE(f->size(), QSize(747, 584));
    }

    void designTextsAndSettings()
    {
        auto f = make();
        // The design title contains two blanks between "Low" and "Pressure"; systemSwitch shows
        // that the switch back writes it with one.
        QCOMPARE(f->windowTitle(), QStringLiteral("Low  Pressure System v1.01a"));
        QCOMPARE(Label(*f, "RichEdit1")->text(), QStringLiteral("Supply Temperature"));
        // Design texts before any tick or show: the supply temperature is a bare 15, not yet
        // converted to the imperial units the radio buttons start in.
        QCOMPARE(Edit(*f, "EditSupplyTemperature")->text(), QStringLiteral("15"));
        QCOMPARE(Edit(*f, "EditEnergyConsumption")->text(), QStringLiteral("200"));
        QCOMPARE(Edit(*f, "EditTemp3")->text(), QStringLiteral("22.5"));
        QCOMPARE(Edit(*f, "EditDiscOpening2")->text(), QStringLiteral("30"));
        QCOMPARE(Edit(*f, "EditTempSetpoint4")->text(), QStringLiteral("22"));
        QVERIFY(Radio(*f, "RadioImperial")->isChecked());
        QCOMPARE(Slider(*f, "TrackBarAniSpd")->minimum(), 0);
        QCOMPARE(Slider(*f, "TrackBarAniSpd")->maximum(), 100);
        QCOMPARE(Slider(*f, "TrackBarAniSpd")->value(), 90);
        QCOMPARE(Slider(*f, "TrackBarAniSpd")->tickInterval(), 10);
        // Every setpoint up/down runs from 15 to 29 and starts at 22; setpointUpDown checks that
        // clicks stop at these limits.
        for (TUpDown* ud : {UpDown(*f, "UpDownTempSetpoint1"), UpDown(*f, "UpDownTempSetpoint4")}) {
            QCOMPARE(ud->Min(), 15);
            QCOMPARE(ud->Max(), 29);
            QCOMPARE(ud->Position(), 22);
        }
        // The start-up button is checkable: being checked marks a running start-up, and its text
        // colour turns from blue to red.
        QVERIFY(Button(*f, "ButSpeedStart")->isCheckable());
        QCOMPARE(TextColour(Button(*f, "ButSpeedStart"), QPalette::ButtonText), QColor(Qt::blue));
        QCOMPARE(TextColour(Button(*f, "BtnHotColdRight"), QPalette::ButtonText), QColor(Qt::red));
        // Design intervals in milliseconds. The control tick later rewrites FanTimer's interval
        // from the fan speed, which is why readoutsFollowTheShownModel checks it again after a
        // tick.
        QCOMPARE(Timer(*f, "ArrowTimer")->interval(), 80);
        QCOMPARE(Timer(*f, "FanTimer")->interval(), 100);
        QCOMPARE(Timer(*f, "ControlLoopTimer")->interval(), 500);
        // The scratch boxes exist but stay hidden; heatingRoomsShowRed shows they are written with
        // each room's heat rate.
        QVERIFY(Edit(*f, "EditScratch2")->isHidden());
        QCOMPARE(Spin(*f, "SpinBtnLeft")->toolTip(), QStringLiteral("Set Load in room"));
        QCOMPARE(Button(*f, "BtnLowCali")->toolTip(), QStringLiteral("Low Pressure Calibration procedure"));
    }

    void controlLoopRunsFromCreation()
    {
        // Built here directly, not through make(), to see the timers just as the constructor
        // leaves them.
        TScreen::SetMetrics(800, 600, 96);
        // Records any message the constructor raises, so none pops up as a dialog in the test run.
        TMessageRecorder recorder;
        TLowPresFrm f(setup());
        // The control loop starts in the constructor. The arrow and fan timers wait for the
        // window's activation, as animationTimersFollowActivationAndIntro shows.
        QVERIFY(Timer(f, "ControlLoopTimer")->isActive());
        QVERIFY(!Timer(f, "ArrowTimer")->isActive());
        QVERIFY(!Timer(f, "FanTimer")->isActive());
    }

    // Read-only, and Tab passes them by: only a click puts the keys in a box.
    void readoutsStayOutOfTheTabOrder()
    {
        auto f = makeShown();
        f->activateWindow();
        // Key clicks need an active window, or Tab would not move the focus.
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        const QList<QLineEdit*> readouts = f->findChildren<QLineEdit*>();
        for (QLineEdit* e : readouts)
            QVERIFY(e->isReadOnly());
        // Starts from a button, so the Tab chain is walked from a normal control.
        Button(*f, "BtnToggleSystems")->setFocus(Qt::TabFocusReason);
        // Forty Tabs are more than the window's focusable controls, so the chain wraps at least
        // once and every control is passed.
        for (int i = 0; i < 40; ++i) {
            // A null widget sends the key to whatever widget has focus now, as a real key press
            // would.
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Tab);
            QVERIFY2(!qobject_cast<QLineEdit*>(QApplication::focusWidget()),
                     qPrintable(QApplication::focusWidget()->objectName()));
        }
    }

    void keysGoToTheClickedBox_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<int>("key");
        // Names the value the key must change: a room's setpoint, temperature or load, numbered 1
        // to 4. "nothing" expects no change, and change is then 0.
        QTest::addColumn<QString>("watched"); // what the key must change
        QTest::addColumn<int>("change");
        QTest::newRow("setpoint, Up") << "EditTempSetpoint2" << int(Qt::Key_Up) << "setpoint 2" << 1;
        QTest::newRow("setpoint, Down") << "EditTempSetpoint2" << int(Qt::Key_Down) << "setpoint 2" << -1;
        // Page Up on a setpoint box changes nothing, but the key must still not reach the slider.
        QTest::newRow("setpoint, Page Up") << "EditTempSetpoint2" << int(Qt::Key_PageUp) << "setpoint 2" << 0;
        QTest::newRow("room temperature, Up") << "EditTemp1" << int(Qt::Key_Up) << "temperature 1" << 1;
        QTest::newRow("room temperature, Down") << "EditTemp4" << int(Qt::Key_Down) << "temperature 4" << -1;
        QTest::newRow("load, Up") << "EditLoad3" << int(Qt::Key_Up) << "load 3" << 1;
        QTest::newRow("disc opening, Up") << "EditDiscOpening1" << int(Qt::Key_Up) << "nothing" << 0;
        QTest::newRow("fan speed, Page Up") << "EditFanSpeed" << int(Qt::Key_PageUp) << "nothing" << 0;
        QTest::newRow("scene, Page Up") << "MainImage" << int(Qt::Key_PageUp) << "nothing" << 0;
        QTest::newRow("scene, End") << "MainImage" << int(Qt::Key_End) << "nothing" << 0;
    }

    // After the speed slider was used, a click on a box and a key: the key
    // goes to the box, never to the slider.
    void keysGoToTheClickedBox()
    {
        QFETCH(QString, clicked);
        QFETCH(int, key);
        QFETCH(QString, watched);
        QFETCH(int, change);
        auto f = makeShown();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        // One load level, so a load can go both ways.
        f->ChangeLoad(2, +1);
        // Reads the watched value. The last character of watched is the room number, minus 1 for
        // the index. For "nothing" the index is never used and 0 comes back, so change must be 0.
        const auto value = [&]() -> float {
            const int room = watched.right(1).toInt() - 1;
            if (watched.startsWith(QLatin1String("setpoint")))
                return float(f->RoomData()[size_t(room)].UpDownTempSetpoint->Position());
            if (watched.startsWith(QLatin1String("temperature")))
                return f->RoomLayers()[size_t(room)]->Temperature();
            if (watched.startsWith(QLatin1String("load")))
                return float(f->RoomLayers()[size_t(room)]->GetLoad());
            return 0.0f;
        };
        // Focus on the slider as after using it with the mouse: the key below must not stay with
        // the slider.
        Slider(*f, "TrackBarAniSpd")->setFocus(Qt::MouseFocusReason);
        QVERIFY(Slider(*f, "TrackBarAniSpd")->hasFocus());
        const int speed = Slider(*f, "TrackBarAniSpd")->value();
        const float before = value();

        auto* box = f->findChild<QWidget*>(clicked);
        QVERIFY(box);
        // Clicked near the left edge at half height, inside the box's text area, where a click
        // gives the box focus.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, box->height() / 2));
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key(key));
        // The slider's value is untouched, so the key never reached it.
        QCOMPARE(Slider(*f, "TrackBarAniSpd")->value(), speed);
        QCOMPARE(value(), before + float(change));
        // Focus stays on the box after the key, so a second key would go to the same box.
        QCOMPARE(QApplication::focusWidget(), box);
    }

    // ---- help key ---------------------------------------------------------------

    void helpKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("onChild");
        QTest::addColumn<int>("calls");
        QTest::newRow("F1 on the window") << int(Qt::Key_F1) << false << 1;
        // F1 counts on a child control too: the window sees the key wherever the focus is.
        QTest::newRow("F1 on a button") << int(Qt::Key_F1) << true << 1;
        QTest::newRow("F2") << int(Qt::Key_F2) << false << 0;
        // An ordinary letter on a button neither opens help nor is mistaken for F1.
        QTest::newRow("P on a button") << int(Qt::Key_P) << true << 0;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false << 0;
    }

    void helpKey()
    {
        QFETCH(int, key);
        QFETCH(bool, onChild);
        QFETCH(int, calls);
        auto f = makeShown();
        // Either the window itself or a button inside it receives the key.
        QWidget* target = onChild ? static_cast<QWidget*>(Button(*f, "BtnLowCali")) : f.get();
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(g_helpCalls.size(), calls);
        if (calls) {
            // F1 on the main window always asks for the Main_System topic in the help file under
            // BinDir()/Help.
            QCOMPARE(g_helpCalls[0].topic, QStringLiteral("Main_System"));
            QCOMPARE(g_helpCalls[0].file, BinDir() + QStringLiteral("/Help/Corv_Air.html"));
        }
    }

    void helpTopicOfOtherWindows()
    {
        auto f = make();
        // Other windows pass their own topic and the key they received; only F1 leads to a help
        // call, so the F2 request is dropped.
        f->ShowHelpTopic(QStringLiteral("Zoom"), Qt::Key_F1);
        f->ShowHelpTopic(QStringLiteral("Calibration_Form"), Qt::Key_F2);
        QCOMPARE(g_helpCalls.size(), 1);
        QCOMPARE(g_helpCalls[0].topic, QStringLiteral("Zoom"));
    }

    // ---- scene and bindings -----------------------------------------------------

    void sceneOrderAndBindings()
    {
        auto f = make();
        // The expected room order, left to right: RoomLayers, the click regions and room indices
        // in other cases all follow it.
        const std::vector<TRoomLayer*> rooms = {f->LeftRoom(), f->Mid1Room(), f->Mid2Room(), f->RightRoom()};
        QVERIFY(f->RoomLayers() == rooms);
        QCOMPARE(int(f->RoomClickRegions().size()), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f->RoomClickRegions()[size_t(i)], rooms[size_t(i)]->DiffuserSpot());
        // Only the two end rooms count as outer rooms; sunGoesToOneOuterRoom shows the sun load
        // goes to one of them.
        QVERIFY(f->LeftRoom()->OuterRoom() && f->RightRoom()->OuterRoom());
        QVERIFY(!f->Mid1Room()->OuterRoom() && !f->Mid2Room()->OuterRoom());

        // Drawing order: rooms, low-pressure duct, high-pressure duct, arrows.
        TLayerCollection& c = Image(*f)->Layers();
        int last = -1;
        // Each layer must sit above the one before it in the collection; a later index means it is
        // drawn on top.
        for (TCustomLayer* l : std::initializer_list<TCustomLayer*>{
                 f->LeftRoom(), f->Mid1Room(), f->Mid2Room(), f->RightRoom(), f->LowPresDuct(), f->HighPresDuct(),
                 f->AirFlowLayers().front(), f->AirFlowLayers().back()}) {
            QVERIFY(c.IndexOf(l) > last);
            last = c.IndexOf(l);
        }
        QVERIFY(f->LowPresDuct()->Visible());
        // The high-pressure duct exists from the start but stays hidden until the system switch.
        QVERIFY(!f->HighPresDuct()->Visible());

        // Room arrows of the table land with their rooms.
        QCOMPARE(f->LeftRoom()->LeftFlow, f->AirFlowLayers()[4]);
        QCOMPARE(f->LeftRoom()->RightFlow, f->AirFlowLayers()[5]);
        QCOMPARE(f->Mid2Room()->LeftFlow, f->AirFlowLayers()[8]);
        QCOMPARE(f->RightRoom()->RightFlow, f->AirFlowLayers()[11]);
        for (int i = 0; i < 16; ++i)
            QCOMPARE(f->AirFlowLayers()[size_t(i)]->Visible(), i >= 4 ? i <= 11 : true);
    }

    void modelsAndRoomData()
    {
        auto f = make();
        // Both models have four rooms. In the low-pressure model none is combined, and in the
        // high-pressure model the two middle ones are.
        QCOMPARE(int(f->LowPresModel().Rooms.size()), 4);
        QCOMPARE(int(f->HighPresModel().Rooms.size()), 4);
        for (const auto& r : f->LowPresModel().Rooms)
            QVERIFY(!dynamic_cast<TCombinedRoom*>(r.get()));
        QVERIFY(!dynamic_cast<TCombinedRoom*>(f->HighPresModel().Rooms[0].get()));
        QVERIFY(!dynamic_cast<TCombinedRoom*>(f->HighPresModel().Rooms[3].get()));
        auto* first = dynamic_cast<TCombinedRoom*>(f->HighPresModel().Rooms[1].get());
        auto* second = dynamic_cast<TCombinedRoom*>(f->HighPresModel().Rooms[2].get());
        QVERIFY(first && second);
        // The middle pair points to each other, and only the first of them leads.
        QCOMPARE(first->Partner, second);
        QVERIFY(first->Leads);
        QCOMPARE(second->Partner, first);
        QVERIFY(!second->Leads);
        // Both models start at the slider's design value of 90.
        QCOMPARE(f->LowPresModel().SimulationSpeed, 90);
        QCOMPARE(f->HighPresModel().SimulationSpeed, 90);

        // One entry per room, in room order, tying the room's controls together.
        QCOMPARE(int(f->RoomData().size()), 4);
        const QLineEdit* temps[] = {Edit(*f, "EditTemp1"), Edit(*f, "EditTemp2"), Edit(*f, "EditTemp3"), Edit(*f, "EditTemp4")};
        const QLineEdit* loads[] = {Edit(*f, "EditLoad1"), Edit(*f, "EditLoad2"), Edit(*f, "EditLoad3"), Edit(*f, "EditLoad4")};
        const TUpDown* upDowns[] = {UpDown(*f, "UpDownTempSetpoint1"), UpDown(*f, "UpDownTempSetpoint2"),
                                    UpDown(*f, "UpDownTempSetpoint3"), UpDown(*f, "UpDownTempSetpoint4")};
        for (int i = 0; i < 4; ++i) {
            const TRoomData& d = f->RoomData()[size_t(i)];
            QCOMPARE(d.EditTemp, temps[i]);
            QCOMPARE(d.EditLoad, loads[i]);
            QCOMPARE(d.UpDownTempSetpoint, upDowns[i]);
            // The up/down's associate is the room's setpoint edit, so each click writes the new
            // setpoint into that edit.
            QCOMPARE(d.UpDownTempSetpoint->Associate(), d.EditTempSetpoint);
            for (const QObject* o : std::initializer_list<const QObject*>{
                     d.EditScratch, d.EditTemp, d.EditDiscOpening, d.EditLoad, d.EditTempSetpoint,
                     d.UpDownTempSetpoint})
                QCOMPARE(Tag(o), i);
        }
        QCOMPARE(f->RoomData()[0].BtnHotCold, Button(*f, "BtnHotColdLeft"));
        // Only the two outer rooms have a hot/cold button; the middle rooms' entries hold null.
        QCOMPARE(f->RoomData()[1].BtnHotCold, nullptr);
        QCOMPARE(f->RoomData()[2].BtnHotCold, nullptr);
        QCOMPARE(f->RoomData()[3].BtnHotCold, Button(*f, "BtnHotColdRight"));
        QCOMPARE(Tag(Button(*f, "BtnHotColdRight")), 3);
    }

    // ---- control loop -----------------------------------------------------------

    void readoutsFollowTheShownModel_data()
    {
        QTest::addColumn<bool>("high");
        QTest::addColumn<bool>("metric");
        QTest::newRow("low, imperial") << false << false;
        QTest::newRow("low, metric") << false << true;
        QTest::newRow("high, imperial") << true << false;
        QTest::newRow("high, metric") << true << true;
    }

    void readoutsFollowTheShownModel()
    {
        QFETCH(bool, high);
        QFETCH(bool, metric);
        auto f = makeShown();
        // The system is switched and the units chosen before the tick, so the single tick writes
        // the readouts for that combination.
        if (high)
            Click(Button(*f, "BtnToggleSystems"));
        if (metric)
            Click(Radio(*f, "RadioMetric"));
        QCOMPARE(f->HighPressure(), high);
        QCOMPARE(f->Metric(), metric);
        Ticks(*f, 1);
        // The model behind the readouts is the one the window shows; the other keeps running
        // unseen, as hiddenSystemKeepsRunning shows.
        const TModel& m = high ? static_cast<const TModel&>(f->HighPresModel()) : f->LowPresModel();
        const TModel& other = high ? static_cast<const TModel&>(f->LowPresModel()) : f->HighPresModel();
        // The two plants differ, so the readouts show which model is shown.
        QVERIFY(m.FanSpeed != other.FanSpeed);
        const float t = m.Rooms[1]->GetTemperature();
        // Room temperatures are shown with two decimals, in Fahrenheit unless metric: 22 °C gives
        // "71.60".
        QCOMPARE(Edit(*f, "EditTemp2")->text(), FormatFloat("%4.2f", metric ? t : Fahrenheit(t)));
        // No load yet: every disc stays at 30 %, shown with a leading blank.
        QCOMPARE(Edit(*f, "EditDiscOpening3")->text(), QStringLiteral(" 30"));
        // The high-pressure fan turns 1.5 times as fast as its model says.
        QCOMPARE(Edit(*f, "EditFanSpeed")->text(),
                 QString::number(RoundHalfEven((high ? 1.5 : 1.0) * double(m.FanSpeed))));
        if (!high)
            QCOMPARE(Edit(*f, "EditFanSpeed")->text(), QStringLiteral("750"));
        QCOMPARE(Timer(*f, "FanTimer")->interval(),
                 RoundHalfEven(300.0 - (double(m.FanSpeed) - 750.0) / 970.0 * 285.0));
        // The supply readout is a whole number: 15 °C, or 15 × 1.8 + 32 = 59 °F.
        QCOMPARE(Edit(*f, "EditSupplyTemperature")->text(), metric ? QStringLiteral("15") : QStringLiteral("59"));
        QCOMPARE(TextColour(Edit(*f, "EditSupplyTemperature")), QColor(Qt::blue));
        // The imperial pressure is the model's pascals divided by 249.1. The imperial energy is
        // the kilowatts times 1.341, the factor the "( Hp )" readout uses.
        const float pressure = metric ? m.DuctPressure : float(m.DuctPressure / 249.1);
        const float energy = metric ? m.EnergyConsumption : float(m.EnergyConsumption * 1.341);
        QCOMPARE(Edit(*f, "EditDuctPressure")->text(), FormatFloat("%5.2f", pressure));
        QCOMPARE(Edit(*f, "EditEnergyConsumption")->text(), FormatFloat("%5.3f", energy));
        // The unit labels follow the radio buttons as soon as they are clicked.
        QCOMPARE(Label(*f, "EditTempUnit")->text(), metric ? QStringLiteral("( °C )") : QStringLiteral("( °F )"));
        QCOMPARE(Label(*f, "EditPressureUnit")->text(), metric ? QStringLiteral("( Pa )") : QStringLiteral("( ins.wg )"));
        QCOMPARE(Label(*f, "EditEnergyUnit")->text(), metric ? QStringLiteral("( kW )") : QStringLiteral("( Hp )"));
    }

    void fanTurnsAtItsOwnInterval_data()
    {
        QTest::addColumn<bool>("highPressure");
        QTest::newRow("low-pressure fan") << false;
        QTest::newRow("high-pressure fan") << true;
    }

    // The fan's frames come at the interval the control tick gives the fan
    // timer, however often the tick comes: both timers run for real and the
    // frames are counted.
    void fanTurnsAtItsOwnInterval()
    {
        QFETCH(bool, highPressure);
        auto f = makeShown();
        if (highPressure)
            Click(Button(*f, "BtnToggleSystems"));
        // One tick sets the fan timer's interval from the shown model's fan speed.
        f->ControlLoopTimerTimer();
        const int interval = Timer(*f, "FanTimer")->interval();
        // A fan at rest turns slowest, a frame now and then between two ticks.
        QVERIFY(interval > Timer(*f, "ControlLoopTimer")->interval() / 2);

        // Both timers now run for real and each timeout is counted, not called directly.
        QSignalSpy ticks(Timer(*f, "ControlLoopTimer"), &QTimer::timeout);
        QSignalSpy frames(Timer(*f, "FanTimer"), &QTimer::timeout);
        Timer(*f, "ControlLoopTimer")->start();
        Timer(*f, "FanTimer")->start();
        // Counting starts at the first tick, so the time before it does not count.
        while (ticks.count() < 1)
            QTest::qWait(10);
        const int framesAtFirstTick = int(frames.count());
        // Six more ticks, about 3 s at 500 ms each.
        while (ticks.count() < 7)
            QTest::qWait(10);
        const int turned = int(frames.count()) - framesAtFirstTick;
        StopTimers(*f);
        // The ticks have not changed the interval, so the expected count below is still valid.
        QCOMPARE(Timer(*f, "FanTimer")->interval(), interval);
        // Six ticks of 500 ms: ten frames at 300 ms, where a timer started
        // again by every tick gives six.
        const double expected = 6.0 * Timer(*f, "ControlLoopTimer")->interval() / interval;
        QVERIFY2(turned >= 0.8 * expected,
                 qPrintable(QStringLiteral("%1 frames, %2 expected").arg(turned).arg(expected)));
    }

    void hiddenSystemKeepsRunning()
    {
        auto f = makeShown();
        // Two clicks give the centre-left room a load of two levels in both models, the shown
        // low-pressure one and the hidden high-pressure one.
        Click(Spin(*f, "SpinBtnMid1")->UpButton());
        Click(Spin(*f, "SpinBtnMid1")->UpButton());
        // Twenty ticks while only the low-pressure system is shown.
        Ticks(*f, 20);
        // The high-pressure model moved although the low-pressure one was shown.
        const float highTemp = f->HighPresModel().Rooms[1]->GetTemperature();
        // 22.0 is the rooms' start temperature; any other value means the hidden model was stepped
        // too.
        QVERIFY(highTemp != 22.0f);
        Click(Button(*f, "BtnToggleSystems"));
        // Read after the switch, so the check below proves the next tick still moves the now-shown
        // high-pressure model.
        const float before = f->HighPresModel().Rooms[1]->GetTemperature();
        Ticks(*f, 1);
        // The imperial units are still selected, so the high-pressure room's temperature is shown
        // in Fahrenheit.
        QCOMPARE(Edit(*f, "EditTemp2")->text(),
                 FormatFloat("%4.2f", Fahrenheit(f->HighPresModel().Rooms[1]->GetTemperature())));
        QVERIFY(f->HighPresModel().Rooms[1]->GetTemperature() != before);
    }

    void heatingRoomsShowRed()
    {
        auto f = makeShown();
        // A full hot load keeps the centre-left room from heating.
        for (int i = 0; i < 4; ++i)
            Click(Spin(*f, "SpinBtnMid1")->UpButton());
        // Forty ticks let the room temperatures move far enough that heating is on in the left
        // room and off in the centre-left one.
        Ticks(*f, 40);
        const TModel& m = f->LowPresModel();
        QVERIFY(!m.Rooms[1]->IsHeating());
        QVERIFY(m.Rooms[0]->IsHeating());
        for (int i = 0; i < 4; ++i) {
            const TRoomData& d = f->RoomData()[size_t(i)];
            // Heating rooms show their temperature in red, the others in black, room by room.
            QCOMPARE(TextColour(d.EditTemp), QColor(m.Rooms[size_t(i)]->IsHeating() ? Qt::red : Qt::black));
            // The hidden scratch box of each room holds its heat rate with two decimals.
            QCOMPARE(d.EditScratch->text(), FormatFloat("%4.2f", m.Rooms[size_t(i)]->GetHeatRate()));
        }
    }

    // ---- start-up ---------------------------------------------------------------

    void startupSequence()
    {
        auto f = makeShown();
        // Checking the button starts the warm-up: both models get a 26 °C supply at once, before
        // any tick.
        Click(Button(*f, "ButSpeedStart"));
        QVERIFY(Button(*f, "ButSpeedStart")->isChecked());
        QCOMPARE(TextColour(Button(*f, "ButSpeedStart"), QPalette::ButtonText), QColor(Qt::red));
        QCOMPARE(f->LowPresModel().SupplyTemperature, 26.0f);
        QCOMPARE(f->HighPresModel().SupplyTemperature, 26.0f);
        Ticks(*f, 1);
        // 26 °C is 26 × 1.8 + 32 = 78.8, rounded to 79 °F. The readout turns red while the supply
        // is at 26.
        QCOMPARE(Edit(*f, "EditSupplyTemperature")->text(), QStringLiteral("79"));
        QCOMPARE(TextColour(Edit(*f, "EditSupplyTemperature")), QColor(Qt::red));
        // The plant warms the building until a room reaches its setpoint; the
        // tick then releases the button.
        int n = 0;
        // Bounded at 5000 ticks so a start-up that never ends fails the case instead of hanging
        // it; the button stays checked on every tick until then.
        while (f->LowPresModel().SupplyTemperature != 15.0f && n++ < 5000) {
            QVERIFY(Button(*f, "ButSpeedStart")->isChecked());
            Ticks(*f, 1);
        }
        QCOMPARE(f->LowPresModel().SupplyTemperature, 15.0f);
        // Releasing is done by the tick, not by a click: the button unchecks and turns blue again
        // when the supply returns to 15 °C.
        QVERIFY(!Button(*f, "ButSpeedStart")->isChecked());
        QCOMPARE(TextColour(Button(*f, "ButSpeedStart"), QPalette::ButtonText), QColor(Qt::blue));
        QCOMPARE(Edit(*f, "EditSupplyTemperature")->text(), QStringLiteral("59"));
        QCOMPARE(TextColour(Edit(*f, "EditSupplyTemperature")), QColor(Qt::blue));
    }

    void startupStopsBothWhenTheShownSystemHasEnded()
    {
        auto f = makeShown();
        // The high-pressure system is shown first, so the tick judges the start-up by the
        // high-pressure model.
        Click(Button(*f, "BtnToggleSystems"));
        Click(Button(*f, "ButSpeedStart"));
        // The high-pressure plant ends its start-up first; the tick releases
        // the button while the low-pressure one is still warming up.
        f->HighPresModel().SetSupplyTemperature(15);
        for (int i = 0; i < 4; ++i)
            f->HighPresModel().SetRoomTemperature(i, 22.0);
        Ticks(*f, 1);
        QCOMPARE(f->HighPresModel().SupplyTemperature, 15.0f);
        // The low-pressure plant is still warming up with its 26 °C supply at that point.
        QCOMPARE(f->LowPresModel().SupplyTemperature, 26.0f);
        QVERIFY(!Button(*f, "ButSpeedStart")->isChecked());
        // Clicking the released button again does not restart the warm-up: it sets the
        // low-pressure supply back to 15 °C too, and the button stays unchecked.
        Click(Button(*f, "ButSpeedStart"));
        QCOMPARE(f->LowPresModel().SupplyTemperature, 15.0f);
        QCOMPARE(f->HighPresModel().SupplyTemperature, 15.0f);
        QVERIFY(!Button(*f, "ButSpeedStart")->isChecked());
        QCOMPARE(TextColour(Button(*f, "ButSpeedStart"), QPalette::ButtonText), QColor(Qt::blue));
    }

    void supplyColourChangesOnlyAtItsTwoValues()
    {
        auto f = makeShown();
        Click(Button(*f, "BtnToggleSystems"));
        Click(Button(*f, "ButSpeedStart"));
        Ticks(*f, 1);
        QCOMPARE(TextColour(Edit(*f, "EditSupplyTemperature")), QColor(Qt::red));
        // Neither value: warm rooms, so the plant does not restart its warm-up.
        f->HighPresModel().SupplyTemperature = 20.0f;
        for (int i = 0; i < 4; ++i)
            f->HighPresModel().SetRoomTemperature(i, 22.0);
        // Speed 0 stops the models from moving during the tick, so the readout shows exactly the
        // 20 °C just set.
        f->HighPresModel().SetSimulationSpeed(0);
        f->LowPresModel().SetSimulationSpeed(0);
        Ticks(*f, 1);
        // 20 °C is 68 °F. The readout keeps the red it had at 26 °C, because only the two values
        // 15 and 26 change the colour.
        QCOMPARE(Edit(*f, "EditSupplyTemperature")->text(), QStringLiteral("68"));
        QCOMPARE(TextColour(Edit(*f, "EditSupplyTemperature")), QColor(Qt::red));
    }

    // ---- room inputs ------------------------------------------------------------

    void coldLoadOfLevelThree()
    {
        auto f = makeShown();
        // Switching the right room to cold: the button reads "C" in blue.
        Click(Button(*f, "BtnHotColdRight"));
        QCOMPARE(Button(*f, "BtnHotColdRight")->text(), QStringLiteral("C"));
        QCOMPARE(TextColour(Button(*f, "BtnHotColdRight"), QPalette::ButtonText), QColor(Qt::blue));
        for (int i = 0; i < 3; ++i)
            Click(Spin(*f, "SpinBtnRight")->UpButton());
        // Three levels of 25 give 75; the readout shows the size, and the models get −75 for a
        // cold load.
        QCOMPARE(Edit(*f, "EditLoad4")->text(), QStringLiteral("75"));
        QCOMPARE(f->LowPresModel().Rooms[3]->Load, -75);
        QCOMPARE(f->HighPresModel().Rooms[3]->Load, -75);
        // The room layer counts cold levels separately from hot ones.
        QCOMPARE(f->RightRoom()->ColdLevel(), 3);

        // Back to hot: the load starts again from 0 and the models hear it.
        Click(Button(*f, "BtnHotColdRight"));
        QCOMPARE(Button(*f, "BtnHotColdRight")->text(), QStringLiteral("H"));
        QCOMPARE(TextColour(Button(*f, "BtnHotColdRight"), QPalette::ButtonText), QColor(Qt::red));
        // Switching back to hot zeroes the load in the readout and in both models.
        QCOMPARE(Edit(*f, "EditLoad4")->text(), QStringLiteral("0"));
        QCOMPARE(f->LowPresModel().Rooms[3]->Load, 0);
        QCOMPARE(f->HighPresModel().Rooms[3]->Load, 0);
    }

    void loadStopsAtItsLimits()
    {
        auto f = makeShown();
        // A Down at load 0 stays at 0.
        Click(Spin(*f, "SpinBtnMid2")->DownButton());
        QCOMPARE(Edit(*f, "EditLoad3")->text(), QStringLiteral("0"));
        for (int i = 0; i < 4; ++i)
            Click(Spin(*f, "SpinBtnMid2")->UpButton());
        // Four levels of 25 reach the 100 limit.
        QCOMPARE(Edit(*f, "EditLoad3")->text(), QStringLiteral("100"));
        // A model change at the limit would show here: the window must not send.
        f->LowPresModel().Rooms[2]->Load = 7;
        Click(Spin(*f, "SpinBtnMid2")->UpButton());
        QCOMPARE(Edit(*f, "EditLoad3")->text(), QStringLiteral("100"));
        QCOMPARE(f->LowPresModel().Rooms[2]->Load, 7);
        // The high-pressure model still holds the 100 sent before the limit, so no message reached
        // either model.
        QCOMPARE(f->HighPresModel().Rooms[2]->Load, 100);
        // Four hot levels are the room layer's maximum.
        QCOMPARE(f->Mid2Room()->HotLevel(), 4);
    }

    void sunGoesToOneOuterRoom_data()
    {
        QTest::addColumn<int>("rightLoadWhenLeftClears");
        QTest::addColumn<bool>("rightShowsSunAfterwards");
        QTest::newRow("right without load takes the sun back") << 0 << false;
        QTest::newRow("right with a hot load keeps its overlays") << 2 << true;
    }

    void sunGoesToOneOuterRoom()
    {
        QFETCH(int, rightLoadWhenLeftClears);
        QFETCH(bool, rightShowsSunAfterwards);
        auto f = makeShown();
        // One level on the left room gives it the sun load; the right room then shows hot
        // overlays, not sun.
        Click(Spin(*f, "SpinBtnLeft")->UpButton());
        QVERIFY(f->LeftRoom()->HasSunLoad());
        QVERIFY(f->RightRoom()->HotMode());
        for (int i = 0; i < 2; ++i)
            Click(Spin(*f, "SpinBtnRight")->UpButton());
        QVERIFY(f->RightRoom()->HasHotLoad());
        QVERIFY(!f->RightRoom()->HasSunLoad());
        // Lowers the right room to the data row's load: two Downs for 0, none for 2.
        for (int i = rightLoadWhenLeftClears; i < 2; ++i)
            Click(Spin(*f, "SpinBtnRight")->DownButton());
        QCOMPARE(f->RightRoom()->GetLoad(), rightLoadWhenLeftClears);
        // Clearing the left room's load frees the sun for the right room.
        Click(Spin(*f, "SpinBtnLeft")->DownButton());
        QCOMPARE(f->LeftRoom()->GetLoad(), 0);
        // Without a hot load the right room goes back to sun mode at once;
        // with one it keeps the hot overlays.
        QCOMPARE(f->RightRoom()->HotMode(), rightShowsSunAfterwards);
        QCOMPARE(f->RightRoom()->GetLoad(), rightLoadWhenLeftClears);
        if (!rightShowsSunAfterwards) {
            // With the right room back in sun mode, one level puts the sun on it, and the model
            // receives 25, one level's worth.
            Click(Spin(*f, "SpinBtnRight")->UpButton());
            QVERIFY(f->RightRoom()->HasSunLoad());
            QCOMPARE(f->LowPresModel().Rooms[3]->Load, 25);
        }
    }

    void initialTemperatureBound()
    {
        auto f = makeShown();
        // The last temperature the control loop gave the room.
        f->LeftRoom()->SetTemperature(49.5f);
        Click(Spin(*f, "SpinBtnTempLeft")->UpButton());
        // One Up adds a degree: 50.5 °C, shown as 50.5 × 1.8 + 32 = 122.90 °F, and sent to both
        // models.
        QCOMPARE(f->LeftRoom()->Temperature(), 50.5f);
        QCOMPARE(Edit(*f, "EditTemp1")->text(), QStringLiteral("122.90"));
        QCOMPARE(f->LowPresModel().Rooms[0]->GetTemperature(), 50.5f);
        QCOMPARE(f->HighPresModel().Rooms[0]->GetTemperature(), 50.5f);
        Click(Spin(*f, "SpinBtnTempLeft")->UpButton());
        // After this Up and Down, the room and model keep 50.5, as the checks below show.
        Click(Spin(*f, "SpinBtnTempLeft")->DownButton());
        QCOMPARE(f->LeftRoom()->Temperature(), 50.5f);
        QCOMPARE(f->LowPresModel().Rooms[0]->GetTemperature(), 50.5f);

        // The same at the low end: from −19.5, a Down gives −20.5, and the Up after it leaves
        // −20.5.
        f->RightRoom()->SetTemperature(-19.5f);
        Click(Spin(*f, "SpinBtnTempRight")->DownButton());
        QCOMPARE(f->RightRoom()->Temperature(), -20.5f);
        Click(Spin(*f, "SpinBtnTempRight")->UpButton());
        QCOMPARE(f->RightRoom()->Temperature(), -20.5f);

        // The models do not recalculate: the readouts wait for the next tick.
        Click(Radio(*f, "RadioMetric"));
        f->Mid1Room()->SetTemperature(22.0f);
        Click(Spin(*f, "SpinBtnTempMid1")->DownButton());
        QCOMPARE(Edit(*f, "EditTemp2")->text(), QStringLiteral("21.00"));
        QCOMPARE(f->LowPresModel().Rooms[1]->GetTemperature(), 21.0f);
    }

    void setpointTexts()
    {
        auto f = makeShown();
        // Shown in imperial units at start.
        QCOMPARE(Edit(*f, "EditTempSetpoint1")->text(), QStringLiteral("71.60"));
        QCOMPARE(f->LowPresModel().Rooms[0]->Setpoint, 22);
        Click(Radio(*f, "RadioMetric"));
        // Metric setpoints are shown as bare whole numbers, without decimals.
        QCOMPARE(Edit(*f, "EditTempSetpoint1")->text(), QStringLiteral("22"));
        Click(Radio(*f, "RadioImperial"));
        QCOMPARE(Edit(*f, "EditTempSetpoint1")->text(), QStringLiteral("71.60"));
        // Imperial is selected already: nothing changes.
        Edit(*f, "EditTempSetpoint2")->setText(QStringLiteral("marker"));
        Click(Radio(*f, "RadioImperial"));
        QCOMPARE(Edit(*f, "EditTempSetpoint2")->text(), QStringLiteral("marker"));
        QVERIFY(!f->Metric());
    }

    void setpointUpDown_data()
    {
        QTest::addColumn<bool>("metric");
        QTest::addColumn<int>("ups");
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("setpoint");
        QTest::addColumn<QString>("text");
        // One step from 22 to 23: 23 × 1.8 + 32 = 73.4 °F, shown as "73.40".
        QTest::newRow("22 to 23 imperial") << false << 1 << 0 << 23 << QStringLiteral("73.40");
        QTest::newRow("22 to 23 metric") << true << 1 << 0 << 23 << QStringLiteral("23");
        // Nine Ups from 22 stop at 29 after seven steps; nine Downs stop at 15 after seven, and 15
        // °C is "59.00".
        QTest::newRow("stops at 29") << true << 9 << 0 << 29 << QStringLiteral("29");
        QTest::newRow("stops at 15") << false << 0 << 9 << 15 << QStringLiteral("59.00");
    }

    void setpointUpDown()
    {
        QFETCH(bool, metric);
        QFETCH(int, ups);
        QFETCH(int, downs);
        QFETCH(int, setpoint);
        QFETCH(QString, text);
        auto f = makeShown();
        if (metric)
            Click(Radio(*f, "RadioMetric"));
        int clicks = 0;
        // Counts the Click signals that get past the up/down, as the window's handler would
        // receive them.
        connect(UpDown(*f, "UpDownTempSetpoint3"), &TUpDown::Click, this, [&clicks] { ++clicks; });
        for (int i = 0; i < ups; ++i)
            Click(UpDown(*f, "UpDownTempSetpoint3")->UpButton());
        for (int i = 0; i < downs; ++i)
            Click(UpDown(*f, "UpDownTempSetpoint3")->DownButton());
        QCOMPARE(UpDown(*f, "UpDownTempSetpoint3")->Position(), setpoint);
        QCOMPARE(Edit(*f, "EditTempSetpoint3")->text(), text);
        // Both models get the new setpoint, whichever system is shown.
        QCOMPARE(f->LowPresModel().Rooms[2]->Setpoint, setpoint);
        QCOMPARE(f->HighPresModel().Rooms[2]->Setpoint, setpoint);
        // Clicks beyond the range are refused before they reach the window.
        QCOMPARE(clicks, std::abs(setpoint - 22));
    }

    void startValuesOnEveryShow()
    {
        auto f = makeShown();
        // At the first show the room temperature is 22 °C, shown as 71.60 °F.
        QCOMPARE(Edit(*f, "EditTemp1")->text(), QStringLiteral("71.60"));
        Click(UpDown(*f, "UpDownTempSetpoint2")->UpButton());
        Click(Radio(*f, "RadioMetric"));
        // Hiding and showing again runs the show handler a second time; it starts timers, which
        // are stopped again below.
        f->hide();
        f->show();
        StopTimers(*f);
        // The second show resets temperatures and setpoints to 22, written in the metric units
        // then selected.
        QCOMPARE(Edit(*f, "EditTemp1")->text(), QStringLiteral("22.00"));
        QCOMPARE(UpDown(*f, "UpDownTempSetpoint2")->Position(), 22);
        QCOMPARE(Edit(*f, "EditTempSetpoint2")->text(), QStringLiteral("22"));
        // The reset reaches the model too, not just the readout.
        QCOMPARE(f->LowPresModel().Rooms[1]->Setpoint, 22);
        Click(UpDown(*f, "UpDownTempSetpoint4")->UpButton());
        Click(Radio(*f, "RadioImperial"));
        f->hide();
        f->show();
        StopTimers(*f);
        // Rewritten in the units on show, not as bare degrees Celsius, and
        // texts already in these units are not converted again.
        QCOMPARE(Edit(*f, "EditTempSetpoint4")->text(), QStringLiteral("71.60"));
        QCOMPARE(Edit(*f, "EditTempSetpoint1")->text(), QStringLiteral("71.60"));
    }

    void trackBarSetsTheSimulationSpeed()
    {
        auto f = makeShown();
        // A slider move sets both models' simulation speed at once.
        Slider(*f, "TrackBarAniSpd")->setValue(0);
        QCOMPARE(f->LowPresModel().SimulationSpeed, 0);
        QCOMPARE(f->HighPresModel().SimulationSpeed, 0);
        // The arrow timer's interval does not follow the speed.
        QCOMPARE(Timer(*f, "ArrowTimer")->interval(), 80);
        // While SpeedBusy is set, slider moves do not reach the models, so the speed stays 0.
        f->SpeedBusy = true;
        Slider(*f, "TrackBarAniSpd")->setValue(50);
        QCOMPARE(f->LowPresModel().SimulationSpeed, 0);
    }

    // ---- diffuser close-up ------------------------------------------------------

    void diffuserClickPlacesTheCloseUp_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("caption");
        // True for the two left rooms, whose close-up lines up with the main window's right edge;
        // for the two right rooms it lines up with the left edge.
        QTest::addColumn<bool>("atMainRightEdge");
        QTest::newRow("left") << 0 << QStringLiteral("Left Room") << true;
        QTest::newRow("centre left") << 1 << QStringLiteral("Centre: Left") << true;
        QTest::newRow("centre right") << 2 << QStringLiteral("Centre: Right") << false;
        QTest::newRow("right") << 3 << QStringLiteral("Right Room") << false;
    }

    void diffuserClickPlacesTheCloseUp()
    {
        QFETCH(int, room);
        QFETCH(QString, caption);
        QFETCH(bool, atMainRightEdge);
        auto f = make();
        // A known position for the main window, so the close-up's edges can be compared with it.
        f->move(30, 40);
        f->show();
        StopTimers(*f);
        // The close-up's top is set beforehand; placing it must keep this top and change only its
        // horizontal position.
        VSDFrm->move(500, 77);
        // The centre of the room's diffuser spot, in scene coordinates, as a user would click it.
        const QPoint spot = f->RoomClickRegions()[size_t(room)]->Location().toQRectF().center().toPoint();
        QTest::mouseClick(Image(*f), Qt::LeftButton, {}, spot);
        QVERIFY(VSDFrm->isVisible());
        QCOMPARE(VSDFrm->lblCaption->text(), caption);
        // The click also selects the room, which the control tick then uses to refresh the
        // close-up.
        QCOMPARE(f->SelectedRoom(), room);
        // Frame geometry, so the title bar and borders are included on both windows.
        const QRect main = f->frameGeometry();
        const QRect closeUp = VSDFrm->frameGeometry();
        if (atMainRightEdge)
            QCOMPARE(closeUp.right(), main.right());
        else
            QCOMPARE(closeUp.left(), main.left());
        QCOMPARE(closeUp.top(), 77);
    }

    void diffuserClickAndCursorOnlyInTheLowPressureSystem()
    {
        auto f = makeShown();
        // The centre of the centre-left room's diffuser.
        const QPoint spot = f->RoomClickRegions()[1]->Location().toQRectF().center().toPoint();
        QTest::mouseMove(Image(*f), spot);
        // Over a diffuser the cursor becomes a pointing hand; elsewhere in the scene it is the
        // arrow.
        QCOMPARE(Image(*f)->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(Image(*f), QPoint(2, 2));
        QCOMPARE(Image(*f)->cursor().shape(), Qt::ArrowCursor);

        // In the high-pressure system the diffusers are neither marked by the cursor nor
        // clickable: the close-up stays hidden.
        Click(Button(*f, "BtnToggleSystems"));
        QTest::mouseMove(Image(*f), spot);
        QCOMPARE(Image(*f)->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseClick(Image(*f), Qt::LeftButton, {}, spot);
        QVERIFY(!VSDFrm->isVisible());
    }

    void closeUpFollowsItsRoom()
    {
        auto f = makeShown();
        const QPoint spot = f->RoomClickRegions()[0]->Location().toQRectF().center().toPoint();
        QTest::mouseClick(Image(*f), Qt::LeftButton, {}, spot);
        QVERIFY(VSDFrm->isVisible());
        // A full hot load opens the left room's disc.
        for (int i = 0; i < 4; ++i)
            Click(Spin(*f, "SpinBtnLeft")->UpButton());
        int n = 0;
        // Bounded at 2000 ticks, so a disc that never reaches 60 % fails the case instead of
        // hanging.
        while (f->LowPresModel().Rooms[0]->GetDiscOpening() < 60.0f && n++ < 2000)
            Ticks(*f, 1);
        const TRoom& r = *f->LowPresModel().Rooms[0];
        QVERIFY(r.GetDiscOpening() >= 60.0f);
        // Each tick copies the selected room's disc opening, rounded half to even, and its heating
        // state into the close-up.
        QCOMPARE(VSDFrm->SpinDiscOpening->value(), RoundHalfEven(r.GetDiscOpening()));
        QCOMPARE(VSDFrm->CheckHeatMode->isChecked(), r.IsHeating());

        // In manual mode, and while animating, the close-up is left alone.
        VSDFrm->CheckManual->setChecked(true);
        VSDFrm->SpinDiscOpening->setValue(40);
        Ticks(*f, 1);
        QCOMPARE(VSDFrm->SpinDiscOpening->value(), 40);
        VSDFrm->CheckAnimate->setChecked(true);
        // The animation's timer is stopped, so the value cannot move by itself between the two
        // reads below.
        VSDFrm->Timer1->stop();
        const int animated = VSDFrm->SpinDiscOpening->value();
        Ticks(*f, 1);
        QCOMPARE(VSDFrm->SpinDiscOpening->value(), animated);
        // Leaving manual mode makes the next tick overwrite the close-up with the room's value
        // again.
        VSDFrm->CheckManual->setChecked(false);
        Ticks(*f, 1);
        QCOMPARE(VSDFrm->SpinDiscOpening->value(), RoundHalfEven(r.GetDiscOpening()));

        // It follows the room opened last, not the others.
        const QPoint otherSpot = f->RoomClickRegions()[2]->Location().toQRectF().center().toPoint();
        QTest::mouseClick(Image(*f), Qt::LeftButton, {}, otherSpot);
        QCOMPARE(f->SelectedRoom(), 2);
        Ticks(*f, 1);
        const TRoom& other = *f->LowPresModel().Rooms[2];
        // The two openings must differ when rounded, or following the wrong room would go
        // unnoticed.
        QVERIFY(RoundHalfEven(other.GetDiscOpening()) != RoundHalfEven(r.GetDiscOpening()));
        QCOMPARE(VSDFrm->SpinDiscOpening->value(), RoundHalfEven(other.GetDiscOpening()));
        QCOMPARE(VSDFrm->CheckHeatMode->isChecked(), other.IsHeating());
    }

    void switchAndCalibrationCloseTheCloseUp()
    {
        auto f = makeShown();
        const QPoint spot = f->RoomClickRegions()[2]->Location().toQRectF().center().toPoint();
        QTest::mouseClick(Image(*f), Qt::LeftButton, {}, spot);
        QVERIFY(VSDFrm->isVisible());
        // Switching the system hides the close-up; switching back and clicking opens it again.
        Click(Button(*f, "BtnToggleSystems"));
        QVERIFY(!VSDFrm->isVisible());
        Click(Button(*f, "BtnToggleSystems"));
        QTest::mouseClick(Image(*f), Qt::LeftButton, {}, spot);
        QVERIFY(VSDFrm->isVisible());

        // The low-pressure walkthrough takes the close-up's place.
        QWidget low;
        QWidget high;
        QList<bool> labels;
        f->SetCalibrationWindows({&low, [&](bool m) { labels.append(m); }}, {&high, {}});
        // In the low-pressure system the calibration button shows the low-pressure walkthrough and
        // closes the close-up.
        Click(Button(*f, "BtnLowCali"));
        QVERIFY(low.isVisible());
        QVERIFY(!high.isVisible());
        QVERIFY(!VSDFrm->isVisible());
        Click(Radio(*f, "RadioMetric"));
        // Only the low-pressure pair has a callback, and it received the single change to metric.
        QCOMPARE(labels, QList<bool>{true});
        // Hidden first, so the next check can prove the high-pressure walkthrough opens alone.
        low.hide();
        Click(Button(*f, "BtnToggleSystems"));
        Click(Button(*f, "BtnLowCali"));
        QVERIFY(high.isVisible());
        QVERIFY(!low.isVisible());
    }

    // ---- system switch and units ------------------------------------------------

    void systemSwitch()
    {
        auto f = makeShown();
        Click(Button(*f, "BtnToggleSystems"));
        QVERIFY(f->HighPressure());
        // The switch rewrites the title, and the button now names the system it would switch back
        // to.
        QCOMPARE(f->windowTitle(), QStringLiteral("High Pressure System v1.01a"));
        QCOMPARE(Button(*f, "BtnToggleSystems")->text(), QStringLiteral("&Low Pressure System"));
        // The disc row's label follows the system: "VAV Box" for high pressure, "Control Disc" for
        // low.
        QCOMPARE(Label(*f, "LblDiscOpening")->text(), QStringLiteral("VAV Box"));
        // The third room's setpoint controls and disc readout are hidden in the high-pressure
        // system, where that room is combined with the second.
        QVERIFY(Edit(*f, "EditTempSetpoint3")->isHidden());
        QVERIFY(UpDown(*f, "UpDownTempSetpoint3")->isHidden());
        QVERIFY(Edit(*f, "EditDiscOpening3")->isHidden());
        QVERIFY(!f->LowPresDuct()->Visible());
        // The high-pressure duct is shown and active, and only arrow layers 4 to 15 are visible.
        QVERIFY(f->HighPresDuct()->Visible() && f->HighPresDuct()->Active());
        for (int i = 0; i < 16; ++i)
            QCOMPARE(f->AirFlowLayers()[size_t(i)]->Visible(), i >= 4);
        // Room arrows take their strength from the box openings at once.
        QCOMPARE(f->LeftRoom()->LeftFlow->Strength(), 0.3f);
        QCOMPARE(f->RightRoom()->RightFlow->Strength(), 0.3f);
        QCOMPARE(f->RightRoom()->RightFlow->Points(), f->RightRoom()->RightFlow->FullPoints() / 2);
        // Set directly at the switch, so the flag that a later tick reads to change the strength
        // stays clear.
        QVERIFY(!f->RightRoom()->RightFlow->StrengthChanged());
        // The fan of the duct in use shows a frame at once.
        QVERIFY(f->HighPresDuct()->Fans()[0]->Visible() || f->HighPresDuct()->Fans()[1]->Visible());

        Click(Button(*f, "BtnToggleSystems"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Low Pressure System v1.01a"));
        QCOMPARE(Button(*f, "BtnToggleSystems")->text(), QStringLiteral("&High Pressure System"));
        QCOMPARE(Label(*f, "LblDiscOpening")->text(), QStringLiteral("Control Disc"));
        QVERIFY(!Edit(*f, "EditTempSetpoint3")->isHidden());
        QVERIFY(f->LowPresDuct()->Visible());
        QVERIFY(!f->HighPresDuct()->Visible());
        // Back in the low-pressure system the room arrows return to full strength, all points and
        // the path's start.
        QCOMPARE(f->LeftRoom()->LeftFlow->Strength(), 1.0f);
        QCOMPARE(f->LeftRoom()->LeftFlow->Points(), f->LeftRoom()->LeftFlow->FullPoints());
        QCOMPARE(f->LeftRoom()->LeftFlow->Index(), 0);
        for (int i = 0; i < 16; ++i)
            QCOMPARE(f->AirFlowLayers()[size_t(i)]->Visible(), i < 12);
    }

    void arrowTickSetsStrengthOnlyInTheHighPressureSystem()
    {
        auto f = makeShown();
        TAirFlowLayer* flow = f->Mid1Room()->RightFlow;
        const int index = flow->Index();
        // One arrow tick in the low-pressure system moves each arrow one point along its path and
        // leaves the strength at 0.
        f->ArrowTimerTimer();
        QCOMPARE(flow->Strength(), 0.0f);
        // The index wraps around: after the last point comes point 0 again.
        QCOMPARE(flow->Index(), (index + 1) % flow->Points());
        Click(Button(*f, "BtnToggleSystems"));
        // In the high-pressure system the tick reads the room's box opening: 70 % gives strength
        // 0.7 on both of the room's arrows.
        f->HighPresModel().Rooms[1]->DiscOpening = 70.0f;
        f->ArrowTimerTimer();
        QCOMPARE(flow->Strength(), 0.7f);
        QCOMPARE(f->Mid1Room()->LeftFlow->Strength(), 0.7f);
    }

    void pressureLabels_data()
    {
        QTest::addColumn<bool>("high");
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("low imperial") << false << false
            << QStringList{"0.32\"", "0.24\"", "0.28\"", "0.24\""};
        QTest::newRow("low metric") << false << true << QStringList{"80 Pa", "60 Pa", "70 Pa", "60 Pa"};
        // The high-pressure system has one label giving a range, 10 to 60 Pa, with 10 / 249.1 =
        // 0.04".
        QTest::newRow("high imperial") << true << false << QStringList{"0.04\" - 0.24\""};
        QTest::newRow("high metric") << true << true << QStringList{"10 Pa - 60 Pa"};
    }

    void pressureLabels()
    {
        QFETCH(bool, high);
        QFETCH(bool, metric);
        QFETCH(QStringList, texts);
        auto f = makeShown();
        // Units first, then the system, so the labels must be rebuilt in the selected units by the
        // switch itself.
        if (metric)
            Click(Radio(*f, "RadioMetric"));
        if (high)
            Click(Button(*f, "BtnToggleSystems"));
        QVERIFY(f->PressureLabels());
        QStringList shown;
        for (int i = 0; i < f->PressureLabels()->LabelCount(); ++i)
            shown << f->PressureLabels()->Label(i).Text;
        QCOMPARE(shown, texts);
        // One label layer at a time, drawn over everything else.
        TLayerCollection& c = Image(*f)->Layers();
        // The label layer is the last in the collection, drawn above everything.
        QCOMPARE(c.IndexOf(f->PressureLabels()), c.Count() - 1);
        int textLayers = 0;
        for (int i = 0; i < c.Count(); ++i)
            textLayers += dynamic_cast<TTextLayer*>(c.Items(i)) ? 1 : 0;
        // Changing system or units replaces the label layer instead of adding a second one.
        QCOMPARE(textLayers, 1);
        QCOMPARE(f->PressureLabels()->Location(),
                 (TFloatRect{0, 0, float(Image(*f)->width()), float(Image(*f)->height())}));
    }

    // ---- activation -------------------------------------------------------------

    void animationTimersFollowActivationAndIntro()
    {
        // One duct arrow row is enough for a working window; the case is about the intro, not the
        // arrows.
        FixtureDatabase db({{0, 0, 0, 0, QStringLiteral("Duct")}});
        // An empty MovieTable.bdf is enough: the table's presence makes the window create the
        // intro.
        QFile movie(db.dir.filePath(QStringLiteral("MovieTable.bdf")));
        QVERIFY(movie.open(QIODevice::WriteOnly));
        movie.close();
        int created = 0;
        QPointer<QWidget> intro;
        TLowPresFrm::TSetup withIntro = setup(db.path());
        // Counts intro creations and keeps a guarded pointer, so the case can hide and delete the
        // intro itself.
        withIntro.CreateIntro = [&](TLowPresFrm*) {
            ++created;
            intro = new QWidget;
            return intro.data();
        };
        auto f = make(800, 600, 96, 1.0, withIntro);
        f->show();

        // The intro is created at the first show and is visible over the window.
        QCOMPARE(created, 1);
        QVERIFY(intro && intro->isVisible());
        // While the intro is visible, activation leaves the arrow and fan timers stopped, so the
        // scene holds still behind it.
        f->FormActivate();
        QVERIFY(!Timer(*f, "ArrowTimer")->isActive());
        QVERIFY(!Timer(*f, "FanTimer")->isActive());
        intro->hide();
        // With the intro hidden, activation starts both animation timers.
        f->FormActivate();
        QVERIFY(Timer(*f, "ArrowTimer")->isActive());
        QVERIFY(Timer(*f, "FanTimer")->isActive());
        Timer(*f, "ControlLoopTimer")->start();
        // Deactivation stops only the animation timers; the control loop keeps running in the
        // background.
        f->FormDeactivate();
        QVERIFY(!Timer(*f, "ArrowTimer")->isActive());
        QVERIFY(!Timer(*f, "FanTimer")->isActive());
        QVERIFY(Timer(*f, "ControlLoopTimer")->isActive());
        f->hide();
        f->show();
        // A second show does not create the intro again.
        QCOMPARE(created, 1);
        StopTimers(*f);
        // The intro was created without a parent here, so the case deletes it.
        delete intro;
    }

    void noIntroWithoutItsTable()
    {
        // No MovieTable.bdf in this folder, unlike the case above.
        FixtureDatabase db({{0, 0, 0, 0, QStringLiteral("Duct")}});
        int created = 0;
        TLowPresFrm::TSetup withIntro = setup(db.path());
        withIntro.CreateIntro = [&](TLowPresFrm*) {
            ++created;
            return nullptr;
        };
        auto f = makeShown(800, 600, 96, 1.0, withIntro);
        // Without the table the intro factory is never called, and the window holds no movie
        // window.
        QCOMPARE(created, 0);
        QCOMPARE(f->MovieFrm(), nullptr);
        f->FormActivate();
        // With no intro in the way, activation starts the animation timers at once.
        QVERIFY(Timer(*f, "ArrowTimer")->isActive());
        QVERIFY(Timer(*f, "FanTimer")->isActive());
        StopTimers(*f);
    }

    // ---- arrow table ------------------------------------------------------------

    void arrowTable_data()
    {
        using Rows = std::vector<fixture::ArrowRow>;
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QList<int>>("pointsPerPath");
        // Texts of the two messages the loader can raise. An empty table raises both, the specific
        // one first.
        const QString empty = QStringLiteral("The Database table containing the arrow path is empty.");
        const QString none = QStringLiteral("Error. Could not load arrows");
        // Each row is {number, x, y, heading, path name}, as arrowPointsAreScaledFromTheirOrigin
        // uses them.
        QTest::newRow("empty") << Rows{} << QStringList{empty, none} << QList<int>{};
        // Numbers 12 and 30 give no path here, so no arrows load and only the general message
        // appears.
        QTest::newRow("no usable path number")
            << Rows{{12, 1, 1, 0, "A"}, {30, 1, 1, 0, "B"}} << QStringList{none} << QList<int>{};
        // Path "A" has three records but yields one path of two points, and the record of path "B"
        // yields none.
        QTest::newRow("unused numbers skipped inside a path")
            << Rows{{11, 1, 1, 0, "A"}, {12, 5, 5, 0, "A"}, {19, 5, 5, 0, "B"}, {20, 2, 2, 0, "A"}}
            << QStringList{} << QList<int>{2};
        // Records sharing a name form one path: "A" gets two points, "LeftL" one.
        QTest::newRow("same name twice is one path")
            << Rows{{2, 1, 1, 0, "A"}, {3, 2, 2, 0, "A"}, {4, 3, 3, 0, "LeftL"}}
            << QStringList{} << QList<int>{2, 1};
        // Three names give three layers instead of sixteen, and the window must run with them.
        QTest::newRow("fewer than sixteen paths")
            << Rows{{0, 0, 0, 0, "D0"}, {0, 10, 0, 0, "D0"}, {5, 3, 4, 90, "LeftR"}, {21, 7, 7, 0, "H1"}}
            << QStringList{} << QList<int>{2, 1, 1};
    }

    void arrowTable()
    {
        using Rows = std::vector<fixture::ArrowRow>;
        QFETCH(Rows, rows);
        QFETCH(QStringList, messages);
        QFETCH(QList<int>, pointsPerPath);
        FixtureDatabase db(rows);
        auto f = makeShown(800, 600, 96, 1.0, setup(db.path()));
        QCOMPARE(m_messages, messages);
        // Arrows count as loaded exactly when at least one path was built.
        QCOMPARE(f->ArrowsLoaded(), !pointsPerPath.isEmpty());
        QList<int> points;
        for (TAirFlowLayer* l : f->AirFlowLayers())
            points << l->Points();
        // Points per layer, in layer order, compared with the data row.
        QCOMPARE(points, pointsPerPath);

        // The window keeps working with whatever arrows it has.
        Click(Button(*f, "BtnToggleSystems"));
        f->ArrowTimerTimer();
        Ticks(*f, 2);
        Click(Button(*f, "BtnToggleSystems"));
        f->ArrowTimerTimer();
        f->FanTimerTimer();
        // Composing the scene at once draws every layer, including any partial arrow set.
        Image(*f)->ComposeNow();
        QCOMPARE(f->windowTitle(), QStringLiteral("Low Pressure System v1.01a"));
    }

    void arrowPointsAreScaledFromTheirOrigin_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<QList<int>>("first"); // x, y, heading of the first point
        // 10 x 1.28 + 74 x 1.28 = 107.52 -> 108; 212 x 1.28 = 271.36 -> 271.
        QTest::newRow("1024") << 1024 << QList<int>{108, 271, 45};
        // At factor 1.0 the first record lands at 10 + 74 = 84 and 0 + 212 = 212, with its heading
        // of 45 unchanged.
        QTest::newRow("800") << 800 << QList<int>{84, 212, 45};
    }

    void arrowPointsAreScaledFromTheirOrigin()
    {
        QFETCH(int, screenWidth);
        QFETCH(QList<int>, first);
        // The second record carries number 11 but continues path "LeftL" of
        // number 4, so it keeps the left room's origin, not the right room's.
        FixtureDatabase db({{4, 10, 0, 45, "LeftL"}, {11, 487, 2, 0, "LeftL"}});
        // A 4:3 screen of the given width, so the factor is width / 800: 1.28 at 1024.
        auto f = make(screenWidth, screenWidth * 3 / 4, 96, 1.0, setup(db.path()));
        QCOMPARE(int(f->AirFlowLayers().size()), 1);
        QCOMPARE(f->LeftRoom()->LeftFlow, f->AirFlowLayers()[0]);
        // Only one arrow record name is present, so the left room gets its left arrow and no right
        // arrow.
        QCOMPARE(f->LeftRoom()->RightFlow, nullptr);
        const auto& items = f->AirFlowLayers()[0]->Items();
        QCOMPARE(int(items.size()), 2);
        QCOMPARE((QList<int>{items[0].X, items[0].Y, items[0].Angle}), first);
        const double s = double(f->ScaleFactor());
        // The second point uses the same origin. At 1.28 that is 487 × 1.28 + 74 × 1.28 = 718.08,
        // so 718, and 2 × 1.28 + 212 × 1.28 = 273.92, so 274.
        QCOMPARE(items[1].X, RoundHalfEven(487 * s + 74 * s));
        QCOMPARE(items[1].Y, RoundHalfEven(2 * s + 212 * s));
    }

    void noArrowBeforeItsPath_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("800x600") << 800 << 600;
        QTest::newRow("1024x768") << 1024 << 768;
    }

    // Before the first step (the window never active, or the intro playing)
    // every arrow waits at the start of its path: nothing is drawn in the
    // corner above and left of every path of the shown system.
    void noArrowBeforeItsPath()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        // make() does not show or activate the window, so no arrow tick has run.
        auto f = make(width, height);
        const TDesignScale s(f->ScaleFactor());
        // A 33 x 22 design-pixel corner, scaled; at 1.28 that is s.px(33) by s.px(22).
        const QRect corner(0, 0, s.px(33), s.px(22));
        const QImage withArrows = Image(*f)->Snapshot().copy(corner);
        for (TAirFlowLayer* flow : f->AirFlowLayers())
            flow->SetVisible(false);
        // Hiding every arrow leaves the corner's pixels unchanged, so no arrow was drawn there.
        QCOMPARE(Image(*f)->Snapshot().copy(corner), withArrows);
        // And each arrow stands on the first point of its path.
        for (TAirFlowLayer* flow : f->AirFlowLayers()) {
            const TArrowPoint& first = flow->Items().front();
            // Each arrow's top-left is the first point of its path, the place it waits before the
            // first step.
            QCOMPARE(flow->Location().Left, float(first.X));
            QCOMPARE(flow->Location().Top, float(first.Y));
        }
    }

    // ---- under a window manager -------------------------------------------------

    void framedWindowFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("framed");
        // Frame margins as (left, top, right, bottom): one-pixel borders and a 20-pixel title bar.
        const QMargins openbox(1, 20, 1, 1);
        QTest::newRow("800x600") << QSize(800, 600) << QRect(0, 0, 800, 600) << openbox << QSize(747, 584);
        QTest::newRow("1024x768") << QSize(1024, 768) << QRect(0, 0, 1024, 768) << openbox << QSize(956, 740);
        // Thicker borders do not change the outer size; the inside shrinks instead.
        QTest::newRow("thick borders") << QSize(800, 600) << QRect(0, 0, 800, 600) << QMargins(6, 30, 6, 6)
                                       << QSize(747, 584);
        // A panel along the bottom leaves less than the design.
        QTest::newRow("800x600 with a panel") << QSize(800, 600) << QRect(0, 0, 800, 570) << openbox
                                              << QSize(747, 570);
        // A panel on the left moves the available area but leaves room for the full 956 x 740.
        QTest::newRow("panel on the left") << QSize(1024, 768) << QRect(64, 0, 960, 768) << openbox
                                           << QSize(956, 740);
    }

    // The designed size is that of the whole window, frame and title bar
    // included; the framed window lies on the available area, centred, and
    // nothing inside is cut off.
    void framedWindowFitsTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QSize, framed);
        TScreen::SetMetrics(screen.width(), screen.height(), 96);
        TScreen::SetAvailableGeometry(available);
        // The margins the window learns before it is built; frameLearnedBeforeTheShow covers the
        // case where they become known later.
        TScreen::SetFrameMargins(frame);
        TMessageRecorder recorder;
        TLowPresFrm f(setup());
        StopTimers(f);
        // The outer rectangle: the window's inside grown by the frame. With the openbox margins at
        // 800 x 600, the inside is 745 x 563 and the outside 747 x 584.
        const QRect outer(f.pos(), f.size().grownBy(frame));
        QCOMPARE(outer.size(), framed);
        QVERIFY(available.contains(outer));
        // Centred to within a pixel, which allows odd differences between the available size and
        // the outer size.
        QVERIFY(std::abs(outer.center().x() - available.center().x()) <= 1);
        QVERIFY(std::abs(outer.center().y() - available.center().y()) <= 1);
        // Only direct, non-hidden children: each must lie inside the window's inside rectangle
        // after the frame was taken off.
        for (QWidget* w : f.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->isHidden())
                QVERIFY2(f.rect().contains(w->geometry()), qPrintable(w->objectName()));
    }

    // The frame becomes known only when the window manager has framed a
    // window; a window shown after that takes it off its inside.
    void frameLearnedBeforeTheShow()
    {
        TScreen::SetMetrics(800, 600, 96);
        TMessageRecorder recorder;
        TLowPresFrm f(setup());
        StopTimers(f);
        // No frame known yet, so the inside takes the whole design size.
        QCOMPARE(f.size(), QSize(747, 584));
        // The margins become known only now, before the first show.
        TScreen::SetFrameMargins(QMargins(2, 24, 2, 2));
        f.show();
        StopTimers(f);
        // At the show the frame is taken off the inside: 747 − 2 − 2 = 743 wide and 584 − 24 − 2 =
        // 558 high.
        QCOMPARE(f.size(), QSize(743, 558));
        // Restores the plain 800 x 600 metrics, so the cases after this one start from the design
        // screen.
        TScreen::SetMetrics(800, 600, 96);
    }

    void labelBoxesOnThePageColour_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"RichEdit1", "RichEdit2", "RichEdit3", "RichEdit4", "EditTempUnit", "GroupBox1",
                                 "Edit5", "TrackBarAniSpd", "Edit1"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // The boxes over the scene are filled with the scene's own page colour
    // (a group box's frame, drawn by the style, lies inside that fill).
    void labelBoxesOnThePageColour()
    {
        QFETCH(QString, name);
        auto f = makeShown();
        // Looked up under the scene, the parent these boxes have in the design table.
        auto* box = Image(*f)->findChild<QWidget*>(name);
        QVERIFY(box);
        const QImage image = box->grab().toImage();
        // The colour most of the box's top edge shows.
        QHash<QRgb, int> counts;
        // The top two rows of the grab, where a box's own fill shows most plainly.
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < image.width(); ++x)
                ++counts[image.pixel(x, y) | 0xFF000000u];
        // Starts from 0, which counts as 0 when absent, so the first colour seen with any count
        // takes over.
        QRgb fill = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(fill))
                fill = it.key();
        // The most frequent colour must be the scene's own background colour.
        QCOMPARE(QColor(fill), Image(*f)->BackColor());
    }

    // ---- windows in front -------------------------------------------------------

    void showingAShownWindowBringsItToTheFront_data()
    {
        QTest::addColumn<bool>("highPressure");
        QTest::addColumn<QString>("behind"); // shown first, then covered
        QTest::addColumn<QString>("front");  // whose button asks for `behind`
        QTest::newRow("Calibration, low-pressure walkthrough") << false << "low" << "main";
        QTest::newRow("Calibration, high-pressure walkthrough") << true << "high" << "main";
        QTest::newRow("back to the low-pressure walkthrough") << false << "low" << "high";
        // A row with highPressure false and "low" in front: the low-pressure walkthrough's button
        // must bring the high-pressure one back to the front.
        QTest::newRow("back to the high-pressure walkthrough") << false << "high" << "low";
    }

    void showingAShownWindowBringsItToTheFront()
    {
        QFETCH(bool, highPressure);
        QFETCH(QString, behind);
        QFETCH(QString, front);
        auto f = makeShown();
        // Real walkthrough windows built with the main window's factor and images, so their own
        // buttons can be clicked.
        TLowCaliFrm low(f->ScaleFactor(), f->EasyImages());
        THighCaliFrm high(f->ScaleFactor(), f->EasyImages());
        f->SetCalibrationWindows({&low, {}}, {&high, {}});
        if (highPressure)
            Click(Button(*f, "BtnToggleSystems"));
        const QHash<QString, QWidget*> windows{{"main", f.get()}, {"low", &low}, {"high", &high}};
        // Shows the window that will end up behind first, then the one in front, each waiting
        // until it is active.
        for (QWidget* w : {windows[behind], windows[front]}) {
            w->show();
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
        }
        QVERIFY(windows[behind]->isVisible());
        // Clicks the button of the window in front that asks for the window behind.
        if (front == QLatin1String("main"))
            Click(Button(*f, "BtnLowCali"));
        else if (front == QLatin1String("low"))
            Click(low.BitBtn1);
        else
            Click(high.BtnHighCali);
        // The window behind, though already visible, must become the active window again.
        QVERIFY(QTest::qWaitForWindowActive(windows[behind]));
        QCOMPARE(QApplication::activeWindow(), windows[behind]);
        // Showing the main window started timers, which are stopped before the case ends.
        StopTimers(*f);
    }

    // ---- the end of the program -------------------------------------------------

    void closingTheMainWindowEndsTheProgram_data()
    {
        QTest::addColumn<QString>("open");
        QTest::newRow("help") << "help";
        QTest::newRow("Trends") << "trends";
        QTest::newRow("close-up") << "close-up";
        QTest::newRow("low-pressure walkthrough") << "low";
        QTest::newRow("high-pressure walkthrough") << "high";
        QTest::newRow("intro") << "intro";
    }

    // Closing the main window ends the message loop whatever else is open.
    void closingTheMainWindowEndsTheProgram()
    {
        QFETCH(QString, open);
        auto f = makeShown();
        TLowCaliFrm low(f->ScaleFactor(), f->EasyImages());
        THighCaliFrm high(f->ScaleFactor(), f->EasyImages());
        std::unique_ptr<TMovieFrm> intro;
        QWidget* other = nullptr;
        if (open == QLatin1String("help")) {
            // Opens the shared help viewer directly with the main topic.
            ShowHelpFile(DefaultHelpFilePath(), QStringLiteral("Main_System"));
            other = SharedHelpViewer();
        } else if (open == QLatin1String("trends")) {
            // The Trends window is opened by its button and held by the main window.
            Click(Button(*f, "BtnTrends"));
            other = f->TrendsWindow();
        } else if (open == QLatin1String("close-up")) {
            other = VSDFrm;
        } else if (open == QLatin1String("low")) {
            other = &low;
        } else if (open == QLatin1String("high")) {
            other = &high;
        } else {
            // As the program makes it: over the main window.
            intro = std::make_unique<TMovieFrm>(f->EasyCorvAirData(), f.get());
            other = intro.get();
        }
        QVERIFY(other);
        // A window left open would keep the next case's program alive.
        const auto hideOther = qScopeGuard([other] { other->hide(); });
        other->show();
        if (intro)
            intro->MovieTimer->stop();
        QVERIFY(other->isVisible());

        // Closed in the program's own message loop, Qt's quit-on-close reports
        // the last window gone and asks the application to quit. The loop's
        // next event ends the loop either way.
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        // Watches the application for the Quit event that quit-on-close sends.
        TQuitWatch quit;
        qApp->installEventFilter(&quit);
        QObject stopper;
        // Queued to the loop started below, so the close happens inside the program's own message
        // loop.
        QTimer::singleShot(0, f.get(), [&] {
            f->close();
            // Queued after the close, so the loop ends even if quit-on-close never asks for it;
            // the assertions, not the loop's return, decide the case.
            QMetaObject::invokeMethod(&stopper, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        });
        // Runs until one of the two exits ends the loop.
        QApplication::exec();
        qApp->removeEventFilter(&quit);
        // The last window closed exactly once, although another window was visible.
        QCOMPARE(lastClosed.count(), 1);
        QVERIFY(quit.asked);
    }

    // ---- database faults --------------------------------------------------------

    void databaseFaultsStopTheWindow_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("named"); // the message names it
        // Each row names the fault and the word the error must contain: the folder itself, the
        // arrow table file, or the image table file.
        QTest::newRow("no folder") << QStringLiteral("folder") << QStringLiteral("DataBase");
        QTest::newRow("no arrow table") << QStringLiteral("arrows") << QStringLiteral("ArrowTable_800x600.bdf");
        QTest::newRow("image table is not a database") << QStringLiteral("garbage") << QStringLiteral("BitmapTable.bdf");
    }

    void databaseFaultsStopTheWindow()
    {
        QFETCH(QString, what);
        QFETCH(QString, named);
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(QStringLiteral("DataBase"));
        // For "folder" nothing is created, so the database folder is missing altogether.
        if (what != QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(dir));
            if (what == QLatin1String("garbage")) {
                QFile f(dir + QStringLiteral("/BitmapTable.bdf"));
                QVERIFY(f.open(QIODevice::WriteOnly));
                // 4096 bytes of 'x' in place of the image table, a file that cannot be opened as a
                // database.
                f.write(QByteArray(4096, 'x'));
            } else {
                // For "arrows" the real image table is copied but no arrow table is written.
                QFile::copy(GeneratedDatabase() + QStringLiteral("/BitmapTable.bdf"),
                            dir + QStringLiteral("/BitmapTable.bdf"));
            }
        }
        // Keeps any message the constructor raises from opening a dialog.
        TMessageRecorder recorder;
        QString error;
        try {
            // Construction must throw a TTableError; reaching the end of try without one leaves
            // error empty and fails the check below.
            TLowPresFrm f(setup(dir));
        } catch (const TTableError& e) {
            error = e.message();
        }
        QVERIFY2(!error.isEmpty(), "a broken database must stop the window");
        QVERIFY2(error.contains(named), qPrintable(error));
        // The failed construction leaves no window published in LowPresFrm.
        QCOMPARE(LowPresFrm, nullptr);

        // The program itself says so and ends with status 1.
        QProcess p;
        // Runs the program in its own process against the temporary folder, so its exit path can
        // be checked.
        QVERIFY(StartProgramBeside(p, tmp.path()));
        QVERIFY(p.waitForFinished(-1));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        // A normal exit with status 1, not a crash, and with the faulty item named on standard
        // error.
        QCOMPARE(p.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(err.contains(named), qPrintable(err));
    }

    // ---- one model, one truth ---------------------------------------------------

    void readoutsMatchTheCommandLineSimulator();
};

namespace {

// One system's state after one tick, as the command-line simulator prints it; the four-element
// arrays are in room order.
struct SimRow {
    float supply, fan, pressure, energy;
    float temp[4], disc[4], rate[4];
    bool heat[4];
};

// tick -> (low row, high row)
QMap<int, QPair<SimRow, SimRow>> ParseSimCsv(const QByteArray& csv)
{
    // Keyed by tick; each tick holds the low-pressure row first and the high-pressure row second.
    QMap<int, QPair<SimRow, SimRow>> rows;
    const QList<QByteArray> lines = csv.split('\n');
    // Starts at 1, skipping the CSV header line.
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> c = lines[i].split(',');
        // Rows without exactly 22 fields are skipped, including the empty piece after the last
        // newline.
        if (c.size() != 22)
            continue;
        SimRow r{};
        // Column k converted to float, as the models hold their values.
        auto num = [&](int k) { return float(c[k].toDouble()); };
        // The layout: 0 tick, 1 system, 2 supply, 3 fan, 4 pressure, 5 energy, 6–9 temperatures,
        // 10–13 disc openings, 14–17 heating flags, 18–21 heat rates.
        r.supply = num(2);
        r.fan = num(3);
        r.pressure = num(4);
        r.energy = num(5);
        for (int k = 0; k < 4; ++k) {
            r.temp[k] = num(6 + k);
            r.disc[k] = num(10 + k);
            // Only "1" means heating; any other text means not heating.
            r.heat[k] = c[14 + k] == "1";
            r.rate[k] = num(18 + k);
        }
        const int tick = c[0].toInt();
        // Any system text other than "low" fills the high-pressure half, and a later row for the
        // same tick and system replaces an earlier one.
        if (c[1] == "low")
            rows[tick].first = r;
        else
            rows[tick].second = r;
    }
    return rows;
}

// Compares a model with a simulator row field by field, with exact float equality, since both run
// the same model code. Only the first difference is described in why.
bool SameState(const TModel& m, const SimRow& r, QString& why)
{
    // Records a difference only while why is empty, so the message names the first field that
    // differs, with nine digits on each side.
    auto check = [&](const char* what, float a, float b) {
        if (a != b && why.isEmpty())
            why = QStringLiteral("%1: window %2, simulator %3").arg(QLatin1String(what)).arg(a, 0, 'g', 9).arg(b, 0, 'g', 9);
    };
    check("supply", m.SupplyTemperature, r.supply);
    check("fan", m.FanSpeed, r.fan);
    check("pressure", m.DuctPressure, r.pressure);
    check("energy", m.EnergyConsumption, r.energy);
    for (int k = 0; k < 4; ++k) {
        check("temperature", m.Rooms[size_t(k)]->GetTemperature(), r.temp[k]);
        check("disc", m.Rooms[size_t(k)]->GetDiscOpening(), r.disc[k]);
        check("heat rate", m.Rooms[size_t(k)]->GetHeatRate(), r.rate[k]);
        if (m.Rooms[size_t(k)]->IsHeating() != r.heat[k] && why.isEmpty())
            why = QStringLiteral("heating of room %1").arg(k);
    }
    // True only if no field differed.
    return why.isEmpty();
}

} // namespace

// Runs the command-line simulator for 200 ticks with a script of inputs, then gives the window the
// same inputs through its controls. Both models and every readout must match the simulator's rows
// tick by tick.
void TstMainWindow::readoutsMatchTheCommandLineSimulator()
{
    // The window's inputs, tick by tick, and the same inputs as a script.
    const QByteArray script =
        "1 load 0 50\n"
        "1 load 3 -75\n"
        "1 temp 2 23.5\n"
        "30 setpoint 1 24\n"
        "30 load 1 100\n"
        "60 supply 26\n"
        "80 speed 40\n"
        "150 load 0 0\n"
        "150 setpoint 3 19\n";
    // Two hundred ticks; the simulator must print one row per tick for each system.
    constexpr int kTicks = 200;
    QTemporaryDir tmp;
    const QString scriptPath = tmp.filePath(QStringLiteral("inputs.txt"));
    {
        QFile s(scriptPath);
        QVERIFY(s.open(QIODevice::WriteOnly));
        s.write(script);
    }
    QProcess sim;
    // The simulator is found beside the test binary.
    sim.start(BinDir() + QStringLiteral("/corvair-sim"),
              {QStringLiteral("--ticks"), QString::number(kTicks), QStringLiteral("--script"), scriptPath});
    QVERIFY(sim.waitForFinished(-1));
    QCOMPARE(sim.exitCode(), 0);
    const auto rows = ParseSimCsv(sim.readAllStandardOutput());
    // One map entry per tick from 1 to 200, each holding the two systems' rows.
    QCOMPARE(rows.size(), kTicks);

    auto f = makeShown();
    for (int tick = 1; tick <= kTicks; ++tick) {
        switch (tick) {
        case 1:
            // Two levels on the left room give 50, the script's "load 0 50".
            Click(Spin(*f, "SpinBtnLeft")->UpButton());
            Click(Spin(*f, "SpinBtnLeft")->UpButton());
            // Cold, then three levels on the right room, give −75, the script's "load 3 −75".
            Click(Button(*f, "BtnHotColdRight"));
            for (int i = 0; i < 3; ++i)
                Click(Spin(*f, "SpinBtnRight")->UpButton());
            Click(Spin(*f, "SpinBtnTempMid2")->UpButton()); // 22.5 (the tint's start) + 1
            break;
        case 30:
            // Two clicks raise setpoint 2 from 22 to 24, the script's "setpoint 1 24".
            Click(UpDown(*f, "UpDownTempSetpoint2")->UpButton());
            Click(UpDown(*f, "UpDownTempSetpoint2")->UpButton());
            // Four levels on the centre-left room give 100, the script's "load 1 100".
            for (int i = 0; i < 4; ++i)
                Click(Spin(*f, "SpinBtnMid1")->UpButton());
            break;
        case 60:
            // The plant has ended any earlier warm-up by tick 60, so the click below starts a new
            // warm-up at a 26 °C supply, the script's "supply 26".
            QCOMPARE(f->LowPresModel().SupplyTemperature, 15.0f);
            Click(Button(*f, "ButSpeedStart"));
            break;
        case 80:
            // Speed 40 on both models, the script's "speed 40".
            Slider(*f, "TrackBarAniSpd")->setValue(40);
            break;
        case 100:
            // The switches at 100 and 170 and the units at 120 change only what is shown, so the
            // script has no line for them. The readouts then follow the shown model.
            Click(Button(*f, "BtnToggleSystems"));
            break;
        case 120:
            Click(Radio(*f, "RadioMetric"));
            break;
        case 150:
            // Two Downs clear the left room's load, the script's "load 0 0"; three Downs take
            // setpoint 4 from 22 to 19, the script's "setpoint 3 19".
            Click(Spin(*f, "SpinBtnLeft")->DownButton());
            Click(Spin(*f, "SpinBtnLeft")->DownButton());
            for (int i = 0; i < 3; ++i)
                Click(UpDown(*f, "UpDownTempSetpoint4")->DownButton());
            break;
        case 170:
            Click(Button(*f, "BtnToggleSystems"));
            break;
        default:
            break;
        }
        // The tick runs after the inputs, as the simulator applies a tick's script lines before
        // stepping.
        f->ControlLoopTimerTimer();

        QString why;
        // Both models are checked every tick, whether shown or hidden.
        QVERIFY2(SameState(f->LowPresModel(), rows[tick].first, why),
                 qPrintable(QStringLiteral("tick %1, low: %2").arg(tick).arg(why)));
        QVERIFY2(SameState(f->HighPresModel(), rows[tick].second, why),
                 qPrintable(QStringLiteral("tick %1, high: %2").arg(tick).arg(why)));

        const bool high = f->HighPressure();
        const bool metric = f->Metric();
        // The readouts are compared with the row of the system shown at this tick.
        const SimRow& r = high ? rows[tick].second : rows[tick].first;
        auto temp = [&](float c) { return metric ? c : Fahrenheit(c); };
        // The whole-number supply readout: 15 °C gives 59 °F in imperial units.
        QCOMPARE(Edit(*f, "EditSupplyTemperature")->text(), QString::number(RoundHalfEven(temp(r.supply))));
        QCOMPARE(Edit(*f, "EditFanSpeed")->text(),
                 QString::number(RoundHalfEven(high ? 1.5 * double(r.fan) : double(r.fan))));
        QCOMPARE(Edit(*f, "EditDuctPressure")->text(),
                 FormatFloat("%5.2f", metric ? r.pressure : float(r.pressure / 249.1)));
        QCOMPARE(Edit(*f, "EditEnergyConsumption")->text(),
                 FormatFloat("%5.3f", metric ? r.energy : float(r.energy * 1.341)));
        for (int k = 0; k < 4; ++k) {
            const TRoomData& d = f->RoomData()[size_t(k)];
            QCOMPARE(d.EditTemp->text(), FormatFloat("%4.2f", temp(r.temp[k])));
            // The simulator's disc opening, formatted with %3.0f as the window formats it.
            QCOMPARE(d.EditDiscOpening->text(), FormatFloat("%3.0f", r.disc[k]));
            QCOMPARE(d.EditScratch->text(), FormatFloat("%4.2f", r.rate[k]));
            // The room layer holds the model's temperature in °C whatever units are shown.
            QCOMPARE(f->RoomLayers()[size_t(k)]->Temperature(), r.temp[k]);
        }
    }
}

// Creates the QApplication that the window tests need and runs every private slot in order.
QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
