// SPDX-License-Identifier: GPL-3.0-or-later
// The Trends window as the main window offers it: the "&Trends" button in
// the bottom row at both scales, Ctrl+T, a sample of both systems on every
// control-loop tick from the first, the window following the unit and
// system switches at once, and F1 in it reaching the main window's help.

#include "ui/TrendRecorder.h"
#include "ui/TrendsWindow.h"
#include "ui/UnitLowPres.h"

#include "tests/common/MainWindowFixture.h"

#include "model/UnitModel.h"
#include "platform/vcl/DesignScale.h"
#include "platform/vcl/Messages.h"
#include "platform/vcl/Screen.h"

#include <qcustomplot.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

QStringList g_helpTopics;

using namespace fixture;

// The frame a window manager adds, simulated.
const QMargins kFrame(1, 20, 1, 1);

// A window with that frame, where the user sees it.
QRect Framed(const QWidget* w)
{
    return QRect(w->pos(), w->size().grownBy(kFrame));
}

TLowPresFrm::TSetup Setup()
{
    return MainWindowSetup([](const QString&, const QString& topic) { g_helpTopics.append(topic); });
}

} // namespace

class TstTrendsMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TLowPresFrm> makeShown(int width = 800, int height = 600)
    {
        return MakeMainWindow(Setup(), width, height, 96, true);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo::exists(GeneratedDatabase() + QStringLiteral("/BitmapTable.bdf")),
                 "the generated database must be built first");
    }

    void cleanupTestCase()
    {
        TScreen::ResetMetrics();
    }

    void init() { g_helpTopics.clear(); }

    void buttonInTheBottomRow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<float>("scale");
        QTest::newRow("800x600") << 800 << 600 << 1.0f;
        QTest::newRow("1024x768") << 1024 << 768 << 1.28f;
    }

    void buttonInTheBottomRow()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(float, scale);
        auto f = makeShown(width, height);
        QCOMPARE(f->ScaleFactor(), scale);
        QPushButton* b = Button(*f, "BtnTrends");
        QVERIFY(b);
        QCOMPARE(b->objectName(), QStringLiteral("BtnTrends"));
        QCOMPARE(b->text(), QStringLiteral("&Trends"));
        QCOMPARE(b->parentWidget(), f->ClientArea());
        const TDesignScale s(scale);
        QCOMPARE(b->geometry(), s.rect(227, 480, 72, 25));
        // Same row, height and font as its neighbour; clear of the logo
        // (shown at its own size) and of the start-up button.
        QCOMPARE(b->y(), Button(*f, "ButSpeedStart")->y());
        QCOMPARE(b->height(), Button(*f, "ButSpeedStart")->height());
        QCOMPARE(b->font(), Button(*f, "ButSpeedStart")->font());
        QVERIFY(Label(*f, "Image1")->geometry().right() < b->geometry().left());
        QVERIFY(b->geometry().right() < Button(*f, "ButSpeedStart")->geometry().left());
        QVERIFY(f->ClientArea()->rect().contains(b->geometry()));
        QVERIFY(b->isVisible());
    }

    void buttonAndCtrlTOpenOneWindow()
    {
        auto f = makeShown();
        QVERIFY(!f->TrendsWindow());
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QTest::keyClick(f.get(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(f->TrendsWindow());
        TTrendsWindow* window = f->TrendsWindow();
        QVERIFY(window->isVisible());
        QVERIFY(window->isWindow());
        QCOMPARE(window->windowTitle(), QStringLiteral("Trends"));
        window->close();
        QTest::mouseClick(Button(*f, "BtnTrends"), Qt::LeftButton);
        QCOMPARE(f->TrendsWindow(), window);
        QVERIFY(window->isVisible());
        // Plain T does nothing.
        window->close();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QTest::keyClick(f.get(), Qt::Key_T);
        QVERIFY(!window->isVisible());
    }

    // Both systems on every tick from the first, whether the window is open
    // or not, as they stand after the tick's step.
    void everyTickRecordsBothSystems()
    {
        auto f = makeShown();
        QCOMPARE(f->TrendRecorder().Count(), 0);
        f->SpinBtnLeftUpClick();
        for (int tick = 1; tick <= 3; ++tick) {
            f->ControlLoopTimerTimer();
            QCOMPARE(f->TrendRecorder().Count(), tick);
            const TTrendSample& s = f->TrendRecorder().Last();
            QCOMPARE(s.Tick, std::int64_t(tick));
            QCOMPARE(s.System[TTrendRecorder::Low].Values.fan, f->LowPresModel().FanSpeed);
            QCOMPARE(s.System[TTrendRecorder::High].Values.fan, f->HighPresModel().FanSpeed);
            QCOMPARE(s.System[TTrendRecorder::Low].Values.temp[0], f->LowPresModel().Rooms[0]->GetTemperature());
        }
        QVERIFY(f->TrendRecorder().At(0).Time <= f->TrendRecorder().Last().Time);
    }

    void followsUnitsAndSystemAtOnce()
    {
        auto f = makeShown();
        for (int i = 0; i < 4; ++i)
            f->ControlLoopTimerTimer();
        QTest::mouseClick(Button(*f, "BtnTrends"), Qt::LeftButton);
        TTrendsWindow* window = f->TrendsWindow();
        QVERIFY(window);
        QCOMPARE(window->TemperatureAxis->label(), QStringLiteral("Temperature (°F)"));
        QTest::mouseClick(Radio(*f, "RadioMetric"), Qt::LeftButton);
        QVERIFY(f->Metric());
        QVERIFY(window->Metric());
        QCOMPARE(window->TemperatureAxis->label(), QStringLiteral("Temperature (°C)"));
        QCOMPARE((window->TemperatureSeries[0]->data()->constEnd() - 1)->value,
                 double(f->LowPresModel().Rooms[0]->GetTemperature()));
        QTest::mouseClick(Button(*f, "BtnToggleSystems"), Qt::LeftButton);
        QVERIFY(window->HighPressure());
        QCOMPARE(window->DiscTitle->text(), QStringLiteral("VAV Box Opening"));
        // The fan as the main window shows it in this system.
        QCOMPARE((window->FanSeries->data()->constEnd() - 1)->value,
                 double(float(1.5 * double(f->HighPresModel().FanSpeed))));
    }

    // The comparison shows both systems whichever one the main window
    // shows, and takes its units at once.
    void compareFollowsTheUnits()
    {
        auto f = makeShown();
        f->SpinBtnLeftUpClick();
        for (int i = 0; i < 6; ++i)
            f->ControlLoopTimerTimer();
        QTest::mouseClick(Button(*f, "BtnTrends"), Qt::LeftButton);
        TTrendsWindow* window = f->TrendsWindow();
        QVERIFY(window);
        window->SetView(TTrendsWindow::CompareView);
        QCOMPARE(window->Comparison().Samples, 6);
        QCOMPARE(window->CompareEnergyAxis->label(), QStringLiteral("Hp"));
        QVERIFY2(window->CompareAverages->text().endsWith(QStringLiteral(" Hp")), qPrintable(window->CompareAverages->text()));
        const double low = (window->CompareEnergy[0]->data()->constEnd() - 1)->value;
        const double high = (window->CompareEnergy[1]->data()->constEnd() - 1)->value;
        QCOMPARE(low, double(float(f->LowPresModel().EnergyConsumption * 1.341)));
        QCOMPARE(high, double(float(f->HighPresModel().EnergyConsumption * 1.341)));
        QVERIFY(low < high);

        QTest::mouseClick(Radio(*f, "RadioMetric"), Qt::LeftButton);
        QCOMPARE(window->CompareEnergyAxis->label(), QStringLiteral("kW"));
        QVERIFY2(window->CompareAverages->text().endsWith(QStringLiteral(" kW")), qPrintable(window->CompareAverages->text()));
        QCOMPARE((window->CompareEnergy[0]->data()->constEnd() - 1)->value, double(f->LowPresModel().EnergyConsumption));
        QTest::mouseClick(Button(*f, "BtnToggleSystems"), Qt::LeftButton);
        QCOMPARE((window->CompareEnergy[0]->data()->constEnd() - 1)->value, double(f->LowPresModel().EnergyConsumption));
        QCOMPARE((window->CompareEnergy[1]->data()->constEnd() - 1)->value, double(f->HighPresModel().EnergyConsumption));
        QVERIFY(window->CompareSaving->text().startsWith(QStringLiteral("The low-pressure system saves ")));
    }

    void opensOverTheMainWindow_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("mainAt"); // where the user left the main window; (-1, -1): centred
        QTest::newRow("800x600") << QSize(800, 600) << QPoint(-1, -1);
        QTest::newRow("1024x768") << QSize(1024, 768) << QPoint(-1, -1);
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(-1, -1);
        QTest::newRow("1920x1080, main window moved right") << QSize(1920, 1080) << QPoint(560, 20);
        QTest::newRow("1600x1200, main window half off the screen") << QSize(1600, 1200) << QPoint(900, 500);
    }

    // Trends opens on the main window, as large as it at every scale, and on
    // the screen.
    void opensOverTheMainWindow()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, mainAt);
        TScreen::SetMetrics(screen.width(), screen.height(), 96);
        TScreen::SetFrameMargins(kFrame);
        TMessageRecorder messages;
        auto f = std::make_unique<TLowPresFrm>(Setup());
        f->show();
        StopTimers(*f);
        if (mainAt != QPoint(-1, -1))
            f->move(mainAt);
        QTest::mouseClick(Button(*f, "BtnTrends"), Qt::LeftButton);
        TTrendsWindow* window = f->TrendsWindow();
        QVERIFY(window);
        const QRect main = Framed(f.get());
        const QRect trends = Framed(window);
        const QRect desk(QPoint(0, 0), screen);
        QVERIFY(desk.contains(trends));
        // Over the main window, as far as that is on the screen.
        const QRect shown = main.intersected(desk);
        const QRect common = trends.intersected(shown);
        QVERIFY(common.width() * common.height() >= shown.width() * shown.height() / 2);
        // It scales with the main window: nearly its size, or the screen's.
        const QSize room = main.size().boundedTo(screen);
        QVERIFY2(trends.width() >= room.width() * 9 / 10 && trends.height() >= room.height() * 9 / 10,
                 qPrintable(QStringLiteral("%1 x %2").arg(trends.width()).arg(trends.height())));
    }

    // The supply line in the colours of the main window's supply readout:
    // 15 °C in its blue, the 26 °C of a start-up in its red.
    void supplyLineInTheMainWindowsColours()
    {
        auto f = makeShown();
        // Half a minute of history in each state, half a second apart.
        double clock = 0;
        const auto run = [&] {
            for (int i = 0; i < 60; ++i) {
                f->Session().Tick();
                f->TrendRecorder().Record(clock += 0.5, f->Session());
            }
            f->ControlLoopTimerTimer();
        };
        run();
        const QColor normal = Edit(*f, "EditSupplyTemperature")->palette().color(QPalette::Text);
        QTest::mouseClick(Button(*f, "BtnTrends"), Qt::LeftButton);
        TTrendsWindow* window = f->TrendsWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->ComboSpan->setCurrentIndex(0); // two minutes
        // The supply chart as the window shows it.
        const auto supplyChart = [window] {
            window->Plot->replot();
            return window->Plot->toPixmap().toImage().copy(window->SupplyRect->outerRect());
        };

        // Pixels of a strong colour of the same hue as `c` (a line's
        // smoothed edge included).
        const auto count = [](const QImage& image, const QColor& c) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor p = image.pixelColor(x, y);
                    const int apart = std::abs(p.hsvHue() - c.hsvHue());
                    if (p.hsvSaturationF() > 0.5 && std::min(apart, 360 - apart) < 20)
                        ++n;
                }
            return n;
        };
        QImage chart = supplyChart();
        QVERIFY(count(chart, normal) > 20);

        QTest::mouseClick(Button(*f, "ButSpeedStart"), Qt::LeftButton);
        f->ControlLoopTimerTimer();
        const QColor warmUp = Edit(*f, "EditSupplyTemperature")->palette().color(QPalette::Text);
        QVERIFY(warmUp.hsvHue() != normal.hsvHue());
        QCOMPARE(count(chart, warmUp), 0);
        run();
        window->Redraw();
        chart = supplyChart();
        QVERIFY(count(chart, normal) > 20);
        QVERIFY(count(chart, warmUp) > 20);
    }

    void helpKeyInTheTrendsWindow()
    {
        auto f = makeShown();
        QTest::mouseClick(Button(*f, "BtnTrends"), Qt::LeftButton);
        TTrendsWindow* window = f->TrendsWindow();
        QVERIFY(window);
        QTest::keyClick(window->ComboSpan, Qt::Key_F2);
        QCOMPARE(g_helpTopics, QStringList());
        QTest::keyClick(window->ComboSpan, Qt::Key_F1);
        QCOMPARE(g_helpTopics, QStringList{QStringLiteral("Trends")});
    }
};

QTEST_MAIN(TstTrendsMainWindow)
#include "tst_trends_mainwindow.moc"
