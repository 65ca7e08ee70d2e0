// SPDX-License-Identifier: GPL-3.0-or-later
// The Trends window and its recorder: the ring, both systems on every tick,
// the export against corvair-sim itself, write failures, the unit and system
// switches over the whole history, span and pause, lines to the right edge,
// the heating lane, headroom, colours, the comparison of the two systems,
// saving the chart, help key.

#include "ui/HeatingBand.h"
#include "ui/TrendCompare.h"
#include "ui/TrendRecorder.h"
#include "ui/TrendsWindow.h"

#include "model/SimulationSession.h"
#include "platform/vcl/Messages.h"
#include "ui/HelpViewer.h"

#include <qcustomplot.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

// Known plant values without stepping, so expected display values are exact.
void SetKnownValues(TModel& m, float celsius, float fan, float pascal, float kilowatt, float disc)
{
    // The supply temperature is always 15 °C, whatever `celsius` is, so the unit rows below expect
    // 15 °C or 59 °F (15 × 1.8 + 32) for it while the rooms carry `celsius`.
    m.SupplyTemperature = 15.0f;
    m.FanSpeed = fan;
    m.DuctPressure = pascal;
    m.EnergyConsumption = kilowatt;
    // All four rooms get the same temperature, opening and a setpoint of 22, so one expected value
    // per row covers every room's series.
    for (auto& room : m.Rooms) {
        room->Temperature = celsius;
        room->DiscOpening = disc;
        room->Setpoint = 22;
    }
}

// Runs the simulator whose path comes from the CORVAIR_SIM build macro and waits for it with no
// timeout (-1).
QByteArray RunSim(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(CORVAIR_SIM), args);
    // A run counts only when it finished, exited normally and returned 0. Otherwise the result
    // starts with "corvair-sim failed: " plus its standard error, which fails the caller's
    // `startsWith("tick,system,")` check and shows up as that check's message.
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QByteArray("corvair-sim failed: ") + p.readAllStandardError();
    return p.readAllStandardOutput();
}

// A file that cannot be opened reads as an empty array, so a missing file fails any comparison
// with non-empty content instead of aborting the test.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads a graph's value column in its data container's order, which is key order, so `first()` and
// `last()` are the oldest and newest points drawn.
QList<double> Ys(const QCPGraph* g)
{
    QList<double> ys;
    for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it)
        ys << it->value;
    return ys;
}

// Reads a graph's key (time) column in the same order as `Ys`, so `last()` is the time of the
// rightmost point.
QList<double> Keys(const QCPGraph* g)
{
    QList<double> keys;
    for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it)
        keys << it->key;
    return keys;
}

// Lists hidden entries too and leaves out "." and "..", so a leftover temporary or hidden file
// makes a before/after comparison differ.
QStringList Entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Pixels of exactly this colour.
int CountColour(const QImage& picture, const QColor& colour)
{
    // Converting to RGB32 gives every pixel an opaque alpha, as `QColor::rgb()` does, so only
    // pixels of exactly that colour match. Blended anti-aliased edge pixels do not count.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb wanted = colour.rgb();
    int found = 0;
    for (int y = 0; y < image.height(); ++y) {
        // An RGB32 scan line is one QRgb per pixel. Counting only `width()` entries ignores any
        // padding at the end of the line.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        found += int(std::count(line, line + image.width(), wanted));
    }
    return found;
}

// Records `ticks` half-second ticks with the given energies (kW): the first
// value of each pair until `change` seconds, the second from then on.
void RecordEnergies(TTrendRecorder& recorder, TSimulationSession& session, int ticks, double change, float lowBefore,
                    float lowAfter, float highBefore, float highAfter)
{
    // Ticks fall at 0.5, 1.0, 1.5 … s. With `change` 180 and 600 ticks, ticks 1–359 (t < 180) take
    // the "before" values and ticks 360–600 take the "after" values: 241 samples, which the
    // compare rows rely on.
    for (int tick = 1; tick <= ticks; ++tick) {
        const double t = tick * 0.5;
        session.LowModel().EnergyConsumption = t < change ? lowBefore : lowAfter;
        session.HighModel().EnergyConsumption = t < change ? highBefore : highAfter;
        recorder.Record(t, session);
    }
}

// The main window as the Trends window sees it.
struct FakeMainWindow {
    // The window reads these through the link's lambdas. Changing them and then calling
    // `SyncWithMainWindow` plays the main window switching units or system.
    bool metric = false;
    bool high = false;
    QList<QPair<QString, int>> keys;
    // The lambdas capture `this`, so the FakeMainWindow must outlive any window built from this
    // link. Each test declares it before the window for that reason. The third lambda logs every
    // forwarded help key with its topic.
    TTrendsLink Link()
    {
        return {[this] { return metric; }, [this] { return high; },
                [this](const QString& topic, int key) { keys.append({topic, key}); }};
    }
};

} // namespace

// Each private slot is one test. A slot ending in `_data` supplies its rows, and QtTest runs the
// matching slot once per row.
class TstTrends : public QObject {
    Q_OBJECT

private slots:
    // ---- recorder ---------------------------------------------------------------

    void fourHoursOfBothSystems()
    {
        // Default capacity is four hours at two ticks per second: 4 × 60 × 60 × 2 = 28 800
        // samples.
        TTrendRecorder recorder;
        QCOMPARE(recorder.Capacity(), 4 * 60 * 60 * 2);
    }

    void ringKeepsTheNewest_data()
    {
        // Rows give the ring size, the ticks recorded, how many are kept and the tick number of
        // the oldest kept. For example, 13 ticks into 5 slots keep ticks 9–13, and a ring of 1
        // keeps only the last tick, 4.
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("oldestTick");
        QTest::newRow("filling") << 5 << 3 << 3 << 1;
        QTest::newRow("just full") << 5 << 5 << 5 << 1;
        QTest::newRow("one over") << 5 << 6 << 5 << 2;
        QTest::newRow("wrapped twice and more") << 5 << 13 << 5 << 9;
        QTest::newRow("capacity 1") << 1 << 4 << 1 << 4;
    }

    void ringKeepsTheNewest()
    {
        QFETCH(int, capacity);
        QFETCH(int, ticks);
        QFETCH(int, kept);
        QFETCH(int, oldestTick);
        TSimulationSession session(0);
        // A small explicit capacity makes the ring wrap within a handful of ticks.
        TTrendRecorder recorder(capacity);
        for (int tick = 1; tick <= ticks; ++tick) {
            // Tells the samples apart: the left room's temperature is the tick.
            session.SetRoomTemperature(0, tick);
            // Time is half the tick, so both `Tick` and `Time` of each kept sample can be checked
            // against its position.
            recorder.Record(tick * 0.5, session);
        }
        // `Count` stops at the capacity, while `TotalTicks` keeps counting every call to `Record`.
        QCOMPARE(recorder.Count(), kept);
        QCOMPARE(recorder.TotalTicks(), std::int64_t(ticks));
        // `At(0)` is always the oldest kept sample and indices run forward in time, even after the
        // ring has wrapped and overwritten its start.
        for (int i = 0; i < kept; ++i) {
            const TTrendSample& s = recorder.At(i);
            QCOMPARE(s.Tick, std::int64_t(oldestTick + i));
            QCOMPARE(s.Time, (oldestTick + i) * 0.5);
            // Both systems carry the tick as room 0's temperature, which shows that
            // `SetRoomTemperature` reached both models.
            QCOMPARE(s.System[TTrendRecorder::Low].Values.temp[0], float(oldestTick + i));
            QCOMPARE(s.System[TTrendRecorder::High].Values.temp[0], float(oldestTick + i));
        }
        // `Last` is the newest sample, whose tick number equals the total recorded.
        QCOMPARE(recorder.Last().Tick, std::int64_t(ticks));
    }

    // Every tick holds both systems as they stood, in model units: the
    // window converts when it draws, the export writes them as they are.
    void bothSystemsInModelUnits()
    {
        // This session steps its models on `Tick()`, so the values change from tick to tick and
        // each sample must match the state right after its own step.
        TSimulationSession session;
        TTrendRecorder recorder;
        // A positive load on the left room, a negative one on the right room and a raised setpoint
        // make the rooms, and so the two systems, move apart.
        session.SetLoad(0, 100);
        session.SetLoad(3, -75);
        session.SetSetpoint(1, 24);
        for (int tick = 1; tick <= 40; ++tick) {
            session.Tick();
            recorder.Record(tick * 0.5, session);
            const TTrendSample& s = recorder.Last();
            // Indexed by the recorder's system constants, so `System[Low]` is checked against the
            // low model and `System[High]` against the high model.
            const TModel* models[2] = {&session.LowModel(), &session.HighModel()};
            for (int system : {TTrendRecorder::Low, TTrendRecorder::High}) {
                const TModel& m = *models[system];
                const TTrendSystemSample& got = s.System[system];
                QCOMPARE(got.Values.supply, m.SupplyTemperature);
                QCOMPARE(got.Values.fan, m.FanSpeed); // not the 1.5 the window shows
                QCOMPARE(got.Values.duct, m.DuctPressure);
                QCOMPARE(got.Values.energy, m.EnergyConsumption);
                for (int i = 0; i < 4; ++i) {
                    // Each room's reading is compared through its getters, and the setpoint
                    // directly. Temperature, opening, heating flag, heat rate and setpoint must
                    // all be the raw model values.
                    const TRoom& r = *m.Rooms[size_t(i)];
                    QCOMPARE(got.Values.temp[i], r.GetTemperature());
                    QCOMPARE(got.Values.disc[i], r.GetDiscOpening());
                    QCOMPARE(got.Values.heat[i], r.IsHeating());
                    QCOMPARE(got.Values.rate[i], r.GetHeatRate());
                    QCOMPARE(got.Setpoint[i], r.Setpoint);
                }
            }
        }
        // The systems really differ, so a mix-up would show.
        QVERIFY(recorder.Last().System[0].Values.fan != recorder.Last().System[1].Values.fan);
        // The setpoint of 24 set on room 1 is what was recorded, not the default 22.
        QCOMPARE(recorder.Last().System[0].Setpoint[1], 24);
    }

    void timeNeverRunsBackwards()
    {
        // Times are fed out of order on purpose. The second call goes back from 5.0 to 3.0.
        TSimulationSession session(0);
        TTrendRecorder recorder;
        recorder.Record(5.0, session);
        recorder.Record(3.0, session);
        recorder.Record(6.0, session);
        // The backward time is stored as 5.0, so times stay non-decreasing and a search over them
        // stays valid.
        QCOMPARE(recorder.At(1).Time, 5.0);
        // `FirstAtOrAfter` gives the index of the first sample at or after the time. With times 5,
        // 5, 6: 5.0 → 0, 5.5 → 2, and 7.0 → 3, which is the count, when no sample is that late.
        QCOMPARE(recorder.FirstAtOrAfter(5.0), 0);
        QCOMPARE(recorder.FirstAtOrAfter(5.5), 2);
        QCOMPARE(recorder.FirstAtOrAfter(7.0), 3);
    }

    // ---- export -------------------------------------------------------------------

    void exportEqualsCorvairSim_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("ticks");
        // 240 ticks fit in the default ring, so the export must equal the simulator's whole
        // output.
        QTest::newRow("whole run") << TTrendRecorder::DefaultCapacity << 240;
        // After the ring has wrapped the ticks keep their numbers.
        QTest::newRow("wrapped ring") << 50 << 240;
    }

    void exportEqualsCorvairSim()
    {
        QFETCH(int, capacity);
        QFETCH(int, ticks);
        // A class in miniature: loads on and off, a setpoint change, a
        // start-up, a room warmed by hand, the speed changed.
        struct Input {
            int tick;
            const char* script;
            std::function<void(TSimulationSession&)> apply;
        };
        // Two inputs share tick 3. They are applied in vector order here and written in that order
        // to the script.
        const std::vector<Input> inputs = {
            {3, "load 0 100", [](TSimulationSession& s) { s.SetLoad(0, 100); }},
            {3, "load 3 -75", [](TSimulationSession& s) { s.SetLoad(3, -75); }},
            {20, "setpoint 1 25", [](TSimulationSession& s) { s.SetSetpoint(1, 25); }},
            {60, "supply 26", [](TSimulationSession& s) { s.SetSupplyTemperature(26); }},
            {90, "temp 2 24.5", [](TSimulationSession& s) { s.SetRoomTemperature(2, 24.5); }},
            {120, "load 0 0", [](TSimulationSession& s) { s.SetLoad(0, 0); }},
            {150, "speed 40", [](TSimulationSession& s) { s.SetSimulationSpeed(40); }},
            {200, "load 2 50", [](TSimulationSession& s) { s.SetLoad(2, 50); }},
        };
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile script(dir.filePath(QStringLiteral("class.script")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        for (const Input& in : inputs)
            script.write(QByteArray::number(in.tick) + ' ' + in.script + '\n');
        script.close();
        const QByteArray expected = RunSim({QStringLiteral("--ticks"), QString::number(ticks),
                                            QStringLiteral("--script"), script.fileName()});
        // The simulator's CSV starts with a header beginning "tick,system,". Otherwise the failure
        // text from `RunSim` is printed.
        QVERIFY2(expected.startsWith("tick,system,"), expected.constData());

        TSimulationSession session;
        TTrendRecorder recorder(capacity);
        size_t next = 0;
        // Inputs for a tick are applied before that tick's step, which must be where the
        // simulator's script applies them for the outputs to agree.
        for (int tick = 1; tick <= ticks; ++tick) {
            for (; next < inputs.size() && inputs[next].tick == tick; ++next)
                inputs[next].apply(session);
            session.Tick();
            recorder.Record(tick * 0.5, session);
        }

        // The sim's header and its last `kept` ticks (two rows each).
        const QList<QByteArray> lines = expected.split('\n');
        const int kept = std::min(capacity, ticks);
        QByteArray tail = lines.first() + '\n';
        // `split('\n')` leaves an empty last element after the final newline. Skipping empty lines
        // drops it, so `tail` ends with exactly one newline, as the export does.
        for (qsizetype i = 1 + 2 * (ticks - kept); i < lines.size(); ++i)
            if (!lines[i].isEmpty())
                tail += lines[i] + '\n';

        const QString path = dir.filePath(QStringLiteral("trends.csv"));
        FakeMainWindow main;
        // Exporting goes through the window, which writes the recorder's ring in model units.
        TTrendsWindow window(recorder, main.Link());
        TMessageRecorder messages;
        QVERIFY(window.ExportTo(path));
        // A successful export shows no message.
        QCOMPARE(messages.messages(), QStringList());
        const QByteArray written = ReadAll(path);
        // Size is checked first so a mismatch reports lengths before the full byte comparison.
        QCOMPARE(written.size(), tail.size());
        QVERIFY(written == tail);
        // Nothing else appeared beside it (no temporary file left over).
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void exportReplacesAnOlderFile()
    {
        // The older file (100 000 'x' bytes) is far longer than the new CSV, so any bytes left
        // past the new end would show.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("trends.csv"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x'));
        old.close();
        TSimulationSession session(0);
        TTrendRecorder recorder;
        recorder.Record(0.5, session);
        QVERIFY(recorder.SaveCsv(path));
        // The file holds exactly `Csv()`, so the old content was replaced in full, not overwritten
        // in place.
        QCOMPARE(ReadAll(path), QByteArray::fromStdString(recorder.Csv()));
        // One tick gives three lines: the header plus one row per system.
        QCOMPARE(QByteArray::fromStdString(recorder.Csv()).count('\n'), 3);
    }

    // Export CSV and Save Chart aimed where nothing can be written: one
    // message saying what, where and why, and no file left anywhere.
    void unwritableTarget_data()
    {
        // Rows cover a folder path that is really a file, a missing folder and a target that is
        // itself a folder, for both commands, plus chart-only cases: a PDF into a missing folder,
        // an unsupported ending and no ending at all.
        QTest::addColumn<bool>("chart"); // Save Chart, else Export CSV
        QTest::addColumn<QString>("relative"); // inside a temporary folder
        QTest::addColumn<bool>("existed");
        for (bool chart : {false, true}) {
            const QString file = chart ? QStringLiteral("trends.png") : QStringLiteral("trends.csv");
            const char* kind = chart ? "chart" : "CSV";
            // Root can write anywhere, but not below a plain file.
            QTest::addRow("%s, folder is a file", kind) << chart << QStringLiteral("plain/") + file << false;
            QTest::addRow("%s, folder missing", kind) << chart << QStringLiteral("missing/") + file << false;
            // Only here does the target exist beforehand, as the empty folder made by the test
            // body.
            QTest::addRow("%s, target is a folder", kind) << chart << file << true;
        }
        QTest::newRow("chart, PDF, folder missing") << true << QStringLiteral("missing/trends.pdf") << false;
        QTest::newRow("chart, neither PNG nor PDF") << true << QStringLiteral("trends.jpg") << false;
        QTest::newRow("chart, no ending") << true << QStringLiteral("trends") << false;
    }

    void unwritableTarget()
    {
        QFETCH(bool, chart);
        QFETCH(QString, relative);
        QFETCH(bool, existed);
        QTemporaryDir dir;
        // A plain file named "plain" makes "plain/…" impossible to create.
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("not a folder");
        plain.close();
        // An empty folder named like the file.
        const QString folder = chart ? QStringLiteral("trends.png") : QStringLiteral("trends.csv");
        // A folder named like the target turns "target is a folder" rows into a write onto a
        // directory.
        QVERIFY(QDir(dir.path()).mkdir(folder));
        // The listing taken now must be unchanged after the failed save.
        const QStringList before = Entries(dir.path());
        const QString path = dir.filePath(relative);

        TSimulationSession session(0);
        TTrendRecorder recorder;
        for (int tick = 1; tick <= 10; ++tick)
            recorder.Record(tick * 0.5, session);
        FakeMainWindow main;
        TTrendsWindow window(recorder, main.Link());
        // Shown, so Save Chart has a laid-out plot to render.
        window.show();
        TMessageRecorder messages;
        // Whichever command the row picks must report failure.
        QVERIFY(!(chart ? window.SaveChartTo(path) : window.ExportTo(path)));

        QCOMPARE(messages.messages().size(), 1);
        const QString text = messages.messages().first();
        // The message names the thing ("chart" or "trends"), then the target in native separators,
        // and ends by saying nothing was written.
        QVERIFY2(text.startsWith(QStringLiteral("The %1 could not be saved to \"").arg(chart ? "chart" : "trends")),
                 qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(path)), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("No file was written.")), qPrintable(text));
        // A reason, not just a failure.
        QVERIFY2(text.section(QStringLiteral("\": "), 1).size() > QStringLiteral(". No file was written.").size() + 1,
                 qPrintable(text));
        // Only the pre-made folder is a directory. Nothing else got created at the target path.
        QCOMPARE(QFileInfo(path).isDir(), existed);
        // No file, partial or temporary, is left in the folder, the target folder stays empty and
        // the plain file keeps its content.
        QCOMPARE(Entries(dir.path()), before);
        QCOMPARE(Entries(dir.filePath(folder)), QStringList());
        QCOMPARE(ReadAll(plain.fileName()), QByteArray("not a folder"));
    }

    // ---- the window ---------------------------------------------------------------

    void unitsAndSystemOnTheWholeHistory_data()
    {
        // Imperial values convert model units for display: °F = °C × 1.8 + 32 (20 → 68, 22 →
        // 71.6), ins.wg = Pa / 249.1 (498.2 → 2.0), Hp = kW × 1.341 (10 → 13.41). The float casts
        // match float-precision results.
        QTest::addColumn<bool>("metric");
        QTest::addColumn<bool>("high");
        QTest::addColumn<QString>("temperatureTitle");
        QTest::addColumn<QString>("pressureTitle");
        QTest::addColumn<QString>("energyTitle");
        QTest::addColumn<QString>("supplyTitle");
        QTest::addColumn<QString>("discTitle");
        QTest::addColumn<double>("temperature"); // 20 °C
        QTest::addColumn<double>("setpoint");    // 22 °C
        QTest::addColumn<double>("supply");      // 15 °C
        QTest::addColumn<double>("pressure");    // 498.2 Pa
        QTest::addColumn<double>("energy");      // 10 kW
        // The high system shows the model's 1000 rpm as 1500 (× 1.5), so the fan column tells the
        // two systems apart.
        QTest::addColumn<double>("fan");         // 1000 rpm in the model
        QTest::newRow("imperial, low") << false << false << "Temperature (°F)" << "ins.wg" << "Hp" << "°F"
                                       << "Control Disc Opening" << double(float(20 * 1.8 + 32))
                                       << double(float(22 * 1.8 + 32)) << 59.0 << double(float(498.2f / 249.1))
                                       << double(float(10 * 1.341)) << 1000.0;
        QTest::newRow("metric, low") << true << false << "Temperature (°C)" << "Pa" << "kW" << "°C"
                                     << "Control Disc Opening" << 20.0 << 22.0 << 15.0 << double(498.2f) << 10.0
                                     << 1000.0;
        QTest::newRow("metric, high") << true << true << "Temperature (°C)" << "Pa" << "kW" << "°C"
                                      << "VAV Box Opening" << 20.0 << 22.0 << 15.0 << double(498.2f) << 10.0
                                      << 1500.0;
        QTest::newRow("imperial, high") << false << true << "Temperature (°F)" << "ins.wg" << "Hp" << "°F"
                                        << "VAV Box Opening" << double(float(20 * 1.8 + 32))
                                        << double(float(22 * 1.8 + 32)) << 59.0 << double(float(498.2f / 249.1))
                                        << double(float(10 * 1.341)) << 1500.0;
    }

    void unitsAndSystemOnTheWholeHistory()
    {
        QFETCH(bool, metric);
        QFETCH(bool, high);
        QFETCH(QString, temperatureTitle);
        QFETCH(QString, pressureTitle);
        QFETCH(QString, energyTitle);
        QFETCH(QString, supplyTitle);
        QFETCH(QString, discTitle);
        QFETCH(double, temperature);
        QFETCH(double, setpoint);
        QFETCH(double, supply);
        QFETCH(double, pressure);
        QFETCH(double, energy);
        QFETCH(double, fan);

        // The same values in both systems, so only the system's own rules
        // (the fan's 1.5) tell them apart.
        TSimulationSession session(0);
        SetKnownValues(session.LowModel(), 20.0f, 1000.0f, 498.2f, 10.0f, 40.0f);
        SetKnownValues(session.HighModel(), 20.0f, 1000.0f, 498.2f, 10.0f, 40.0f);
        TTrendRecorder recorder;
        // Thirty samples, each needed in every per-sample series below.
        for (int tick = 1; tick <= 30; ++tick)
            recorder.Record(tick * 0.5, session);

        // Opened in the other units and system, then the main window switches.
        FakeMainWindow main;
        // Opening with the opposite settings shows that the window reads the link when built and
        // then re-reads it on `SyncWithMainWindow`, redrawing what it had already drawn.
        main.metric = !metric;
        main.high = !high;
        TTrendsWindow window(recorder, main.Link());
        window.show();
        QCOMPARE(window.Metric(), !metric);
        main.metric = metric;
        main.high = high;
        window.SyncWithMainWindow();
        QCOMPARE(window.Metric(), metric);
        QCOMPARE(window.HighPressure(), high);

        QCOMPARE(window.TemperatureAxis->label(), temperatureTitle);
        QCOMPARE(window.PressureAxis->label(), pressureTitle);
        QCOMPARE(window.EnergyAxis->label(), energyTitle);
        QCOMPARE(window.SupplyAxis->label(), supplyTitle);
        QCOMPARE(window.DiscTitle->text(), discTitle);
        QCOMPARE(window.SystemTitle->text(),
                 high ? QStringLiteral("High Pressure System") : QStringLiteral("Low Pressure System"));

        // Every point of the history, not just the newest.
        auto allEqual = [](const QCPGraph* s, double y, int count) {
            const QList<double> ys = Ys(s);
            if (ys.size() < count)
                return false;
            for (double v : ys)
                if (float(v) != float(y))
                    return false;
            return true;
        };
        for (int i = 0; i < 4; ++i) {
            // Temperatures, openings, fan, pressure and energy need a point per sample (30).
            // Setpoints and supply need only two points.
            QVERIFY(allEqual(window.TemperatureSeries[size_t(i)], temperature, 30));
            QVERIFY(allEqual(window.DiscSeries[size_t(i)], 40.0, 30));
            QVERIFY(allEqual(window.SetpointSeries[size_t(i)], setpoint, 2));
        }
        QVERIFY(allEqual(window.FanSeries, fan, 30));
        QVERIFY(allEqual(window.PressureSeries, pressure, 30));
        QVERIFY(allEqual(window.EnergySeries, energy, 30));
        QVERIFY(allEqual(window.SupplySeries, supply, 2));
        // Each axis holds its values.
        auto holds = [](const QCPAxis* a, double v) { return a->range().contains(v); };
        QVERIFY(holds(window.TemperatureAxis, temperature) && holds(window.TemperatureAxis, setpoint));
        QVERIFY(holds(window.PressureAxis, pressure));
        QVERIFY(holds(window.EnergyAxis, energy));
        QVERIFY(holds(window.FanAxis, fan));
        QVERIFY(holds(window.SupplyAxis, supply));
        // The centre-right room shares the centre-left's box and thermostat
        // in the high-pressure system.
        QCOMPARE(window.DiscSeries[2]->visible(), !high);
        QCOMPARE(window.SetpointSeries[2]->visible(), !high);
        QVERIFY(window.TemperatureSeries[2]->visible());
    }

    // Heating shows as a band in the room's own lane, in a strip of its own
    // under the temperatures: never on the temperature axis, where it would
    // read as a temperature.
    void heatingBands()
    {
        TSimulationSession session(0);
        SetKnownValues(session.LowModel(), 20.0f, 1000.0f, 300.0f, 5.0f, 30.0f);
        TTrendRecorder recorder;
        // Reheat is non-zero on ticks 11–20 only, times 5.5 to 10.0 s.
        for (int tick = 1; tick <= 40; ++tick) {
            // The right room heats from tick 11 to tick 20.
            session.LowModel().Rooms[3]->Reheat = (tick > 10 && tick <= 20) ? 10.0f : 0.0f;
            recorder.Record(tick * 0.5, session);
        }
        FakeMainWindow main;
        main.metric = true;
        TTrendsWindow window(recorder, main.Link());
        window.show();
        const std::vector<THeatingBand::TInterval>& on = window.HeatingBands[3]->Intervals();
        QCOMPARE(on.size(), size_t(1));
        // The band runs from the first heating sample, 5.5 s, to the first sample with the heat
        // off, tick 21 at 10.5 s.
        QCOMPARE(on[0].From, 5.5);
        QCOMPARE(on[0].To, 10.5);
        // Rooms without reheat have no bands.
        for (int i = 0; i < 3; ++i)
            QVERIFY(window.HeatingBands[size_t(i)]->Intervals().empty());

        // The bands' own strip, between the temperatures and the openings,
        // on the same time axis.
        for (THeatingBand* band : window.HeatingBands) {
            // Every band lives in `LaneRect` and shares the temperature chart's time range, so
            // bands line up with the temperature curves above them.
            QCOMPARE(band->valueAxis()->axisRect(), window.LaneRect);
            QCOMPARE(band->keyAxis()->range(), window.TemperatureRect->axis(QCPAxis::atBottom)->range());
        }
        // The temperature chart holds only graphs, so no band has been placed on it.
        for (QCPAbstractPlottable* p : window.TemperatureRect->plottables())
            QVERIFY2(qobject_cast<QCPGraph*>(p), qPrintable(p->name()));
        // Eight graphs in the temperature chart.
        QCOMPARE(window.TemperatureRect->plottables().size(), 8);
        // Pixel y grows downwards, so a smaller bottom means the strip sits above: temperatures,
        // then lanes, then openings.
        QVERIFY(window.TemperatureRect->rect().bottom() < window.LaneRect->rect().top());
        QVERIFY(window.LaneRect->rect().bottom() < window.DiscRect->rect().top());
        // The lanes have the same left and right edges as the temperature chart, so times fall at
        // the same x.
        QCOMPARE(window.LaneRect->left(), window.TemperatureRect->left());
        QCOMPARE(window.LaneRect->right(), window.TemperatureRect->right());
        // The temperature axis holds the temperatures and setpoints, not
        // the bands: 20 and 22 °C, a little room around them.
        QVERIFY2(window.TemperatureAxis->range().lower > 17.0, qPrintable(QString::number(window.TemperatureAxis->range().lower)));
        // One lane per room, Left Room on top, none overlapping another.
        const QCPAxis* lanes = window.LaneRect->axis(QCPAxis::atLeft);
        // Starts at the pixel of the lane axis's upper end, the top of the strip.
        double above = lanes->coordToPixel(lanes->range().upper);
        // Walking the rooms in order, each lane's top is at or below the previous lane's bottom
        // and each lane is more than 2 px tall. The last must end within the axis range.
        for (THeatingBand* band : window.HeatingBands) {
            const double top = lanes->coordToPixel(band->LaneUpper());
            const double bottom = lanes->coordToPixel(band->LaneLower());
            QVERIFY(top >= above);
            QVERIFY(bottom > top + 2);
            above = bottom;
        }
        QVERIFY(above <= lanes->coordToPixel(lanes->range().lower));
    }

    // Heat-on samples become intervals, from the first sample with the heat
    // on to the first with it off; when thinned, stretches closer than one
    // pixel column join so a fast-cycling room draws one band per column.
    void heatingIntervals_data()
    {
        // Sample i is at 0.5 × (i + 1) s. For example, {0, 1, 1, 0, 0} is on at 1.0 and 1.5 s and
        // off at 2.0 s, giving one interval 1.0–2.0. A stretch still on at the end closes at the
        // last sample, even one sample long (2.0–2.0).
        QTest::addColumn<QList<int>>("on"); // heating per half-second sample from t = 0.5
        QTest::addColumn<double>("joinGap");
        QTest::addColumn<QList<double>>("expected"); // From, To, From, To, ...
        QTest::newRow("never") << QList<int>{0, 0, 0} << 0.0 << QList<double>{};
        QTest::newRow("one stretch") << QList<int>{0, 1, 1, 0, 0} << 0.0 << QList<double>{1.0, 2.0};
        QTest::newRow("on at the end") << QList<int>{0, 0, 1, 1} << 0.0 << QList<double>{1.5, 2.0};
        QTest::newRow("one sample at the end") << QList<int>{0, 0, 0, 1} << 0.0 << QList<double>{2.0, 2.0};
        QTest::newRow("on from the start") << QList<int>{1, 0} << 0.0 << QList<double>{0.5, 1.0};
        QTest::newRow("two stretches") << QList<int>{1, 0, 0, 1, 0} << 0.0 << QList<double>{0.5, 1.0, 2.0, 2.5};
        // Intervals 0.5–1.0 and 2.0–2.5 are 1.0 s apart. A gap equal to `joinGap` joins them into
        // 0.5–2.5.
        QTest::newRow("joined within a column") << QList<int>{1, 0, 0, 1, 0} << 1.0 << QList<double>{0.5, 2.5};
        // Here the gap is 2.5 − 1.0 = 1.5 s, more than `joinGap` 1.0, so the two stay apart.
        QTest::newRow("apart by more than a column") << QList<int>{1, 0, 0, 0, 1} << 1.0
                                                     << QList<double>{0.5, 1.0, 2.5, 2.5};
    }

    void heatingIntervals()
    {
        QFETCH(QList<int>, on);
        QFETCH(double, joinGap);
        QFETCH(QList<double>, expected);
        // Samples go in time order through `Add`. `Finish` returns the intervals, closing one
        // still open at the last sample.
        THeatingIntervals intervals(joinGap);
        for (qsizetype i = 0; i < on.size(); ++i)
            intervals.Add(0.5 * double(i + 1), on[i] != 0);
        QList<double> got;
        for (const THeatingBand::TInterval& interval : intervals.Finish())
            got << interval.From << interval.To;
        QCOMPARE(got, expected);
    }

    // A full four hours is thinned to about one point pair per pixel column,
    // and a one-sample spike still shows.
    void fullHistoryIsThinnedButKeepsItsPeaks()
    {
        TSimulationSession session(0);
        SetKnownValues(session.LowModel(), 22.0f, 1000.0f, 300.0f, 5.0f, 30.0f);
        TTrendRecorder recorder;
        // The spike tick lies deep in the history, so it would land inside a thinned column, not
        // at an edge.
        const int spike = 17'321;
        for (int tick = 1; tick <= recorder.Capacity(); ++tick) {
            // Background values cycle 22.0–22.6 °C (tick % 7 × 0.1), so only the spike reaches 35.
            session.LowModel().Rooms[0]->Temperature = tick == spike ? 35.0f : 22.0f + float(tick % 7) * 0.1f;
            recorder.Record(tick * 0.5, session);
        }
        FakeMainWindow main;
        main.metric = true;
        TTrendsWindow window(recorder, main.Link());
        // Index 3 is "all", the whole history.
        window.ComboSpan->setCurrentIndex(3); // all
        window.show();
        QCOMPARE(window.ViewEnd(), recorder.Last().Time);
        const QList<double> ys = Ys(window.TemperatureSeries[0]);
        // At most two points per pixel column (plus 4 spare), and at least one point per two
        // columns, so the history is thinned, not dropped.
        QVERIFY2(ys.size() <= 2 * window.TemperatureRect->width() + 4, qPrintable(QString::number(ys.size())));
        QVERIFY(ys.size() >= window.TemperatureRect->width() / 2);
        // The 35 °C spike survives thinning as the series' maximum and fits inside the axis.
        QCOMPARE(*std::max_element(ys.begin(), ys.end()), 35.0);
        QVERIFY(window.TemperatureAxis->range().upper >= 35.0);
        // A short history is drawn sample by sample.
        window.ComboSpan->setCurrentIndex(0); // two minutes: 241 samples
        QCOMPARE(window.TemperatureSeries[0]->dataCount(), 242); // and the one before, to the left edge
    }

    void spanAndPause()
    {
        TSimulationSession session(0);
        TTrendRecorder recorder;
        int tick = 0;
        // `run` records two ticks per second of simulated time, continuing the shared tick count,
        // so the recorder's newest time is always `tick × 0.5`.
        auto run = [&](int seconds) {
            for (int i = 0; i < 2 * seconds; ++i) {
                ++tick;
                recorder.Record(tick * 0.5, session);
            }
        };
        FakeMainWindow main;
        TTrendsWindow window(recorder, main.Link());
        window.show();
        // 30 s of history, shorter than any span.
        run(30);
        // A short run starts at zero and grows into the span.
        window.ComboSpan->setCurrentIndex(0);
        // Two minutes over 30 s of history: the view is fixed at 0–120 s and the lines grow from
        // the left.
        QCOMPARE(window.ViewStart(), 0.0);
        QCOMPARE(window.ViewEnd(), 120.0);
        run(900);
        QCOMPARE(window.ViewEnd(), 930.0);
        // After 930 s the two-minute view trails the newest sample: 810–930 s.
        QCOMPARE(window.ViewStart(), 930.0 - 120.0);
        window.ComboSpan->setCurrentIndex(1);
        // Ten minutes: 930 − 600 = 330 s.
        QCOMPARE(window.ViewStart(), 930.0 - 600.0);
        window.ComboSpan->setCurrentIndex(2);
        // Sixty minutes is longer than the 930 s recorded, so the view starts at 0 and ends at
        // 3600 s.
        QCOMPARE(window.ViewStart(), 0.0);
        QCOMPARE(window.ViewEnd(), 3600.0);
        // All of it: from the first sample to the newest, edge to edge.
        window.ComboSpan->setCurrentIndex(3);
        QCOMPARE(window.ViewStart(), 0.5);
        QCOMPARE(window.ViewEnd(), 930.0);

        // Paused: the recording goes on, the view stays, even through a
        // unit switch or a change of span.
        QTest::mouseClick(window.BtnPause, Qt::LeftButton);
        QVERIFY(window.Paused());
        QCOMPARE(window.BtnPause->text(), QStringLiteral("&Resume"));
        // The fan line ends at the newest time when pausing, 930 s.
        QCOMPARE(Keys(window.FanSeries).last(), 930.0);
        run(60);
        // Recording continued to 990 s while paused.
        QCOMPARE(recorder.Last().Time, 990.0);
        main.metric = true;
        window.SyncWithMainWindow();
        window.ComboSpan->setCurrentIndex(0);
        // A unit switch and a span change while paused still end the view at 930 s, but the axis
        // label does change to °C.
        QCOMPARE(window.ViewEnd(), 930.0);
        QCOMPARE(Keys(window.FanSeries).last(), 930.0);
        QCOMPARE(window.TemperatureAxis->label(), QStringLiteral("Temperature (°C)"));

        QTest::mouseClick(window.BtnPause, Qt::LeftButton);
        QVERIFY(!window.Paused());
        // Resuming jumps straight to the newest sample, 990 s.
        QCOMPARE(window.ViewEnd(), 990.0);
        QCOMPARE(Keys(window.FanSeries).last(), 990.0);
        // And it follows every new tick again, ending at the newest sample.
        run(1);
        // One more second (two ticks) moves both ends forward: 871–991 s.
        QCOMPARE(window.ViewEnd(), 991.0);
        QCOMPARE(window.ViewStart(), 991.0 - 120.0);
        QCOMPARE(Keys(window.FanSeries).last(), 991.0);
    }

    void roomColoursAndNames()
    {
        TSimulationSession session(0);
        TTrendRecorder recorder;
        FakeMainWindow main;
        TTrendsWindow window(recorder, main.Link());
        const QStringList names = {QStringLiteral("Left Room"), QStringLiteral("Centre: Left"),
                                   QStringLiteral("Centre: Right"), QStringLiteral("Right Room")};
        QSet<QRgb> distinct;
        // The legend lists only the four temperature series, one per room, in room order.
        QCOMPARE(window.Legend->itemCount(), 4);
        for (int i = 0; i < 4; ++i) {
            auto* item = qobject_cast<QCPPlottableLegendItem*>(window.Legend->item(i));
            QCOMPARE(item->plottable(), window.TemperatureSeries[size_t(i)]);
            const QColor swatch = item->plottable()->pen().color();
            QCOMPARE(item->plottable()->name(), names[i]);
            QCOMPARE(window.TemperatureSeries[size_t(i)]->pen().color(), swatch);
            // A room's temperature, setpoint and opening lines and its heating band share the
            // legend swatch's colour. Temperature is solid, setpoint dashed.
            QCOMPARE(window.SetpointSeries[size_t(i)]->pen().color(), swatch);
            QCOMPARE(window.DiscSeries[size_t(i)]->pen().color(), swatch);
            // Only the RGB of the band's brush is compared, so the band's alpha may differ.
            QCOMPARE(window.HeatingBands[size_t(i)]->brush().color().rgb(), swatch.rgb());
            QCOMPARE(window.TemperatureSeries[size_t(i)]->pen().style(), Qt::SolidLine);
            QCOMPARE(window.SetpointSeries[size_t(i)]->pen().style(), Qt::DashLine);
            distinct.insert(swatch.rgb());
        }
        // Four different swatches, one per room.
        QCOMPARE(distinct.size(), 4);
        QCOMPARE(window.windowTitle(), QStringLiteral("Trends"));
        QVERIFY(window.isWindow());
        // A maximum width above 4000 px serves as the check that the window can be resized.
        QVERIFY(window.maximumSize().width() > 4000); // resizable
    }

    void openedWithAParentItIsStillItsOwnWindow()
    {
        QWidget main;
        TTrendRecorder recorder;
        FakeMainWindow link;
        // A QPointer becomes null if the window is deleted, which the check after `close()` relies
        // on.
        QPointer<TTrendsWindow> window = new TTrendsWindow(recorder, link.Link(), &main);
        // Even with the main widget as parent, it is a top-level window.
        QVERIFY(window->isWindow());
        // Without WA_QuitOnClose, closing it does not end the application.
        QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose));
        window->show();
        window->close(); // hides, stays for the next opening
        QVERIFY(window);
    }

    // The newest sample ends every line at the right edge of its chart, in
    // every span, thinned or not, paused or not; a history shorter than the
    // span grows into it from the left.
    void linesReachTheRightEdge_data()
    {
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<int>("view");
        // 1234.5 s and 3888.5 s: not on any round number of the time ticks.
        const char* spans[] = {"2 minutes", "10 minutes", "60 minutes", "all"};
        for (int span = 0; span < 4; ++span)
            for (int view : {int(TTrendsWindow::RoomsView), int(TTrendsWindow::CompareView)})
                QTest::addRow("%s, %s", spans[span], view ? "compare" : "rooms")
                    << span << (span == 2 ? 7777 : 2469) << false << view;
        // Paused rows record more after pausing and must still end at the pause-time sample.
        QTest::newRow("paused, 10 minutes") << 1 << 2469 << true << int(TTrendsWindow::RoomsView);
        QTest::newRow("paused, compare") << 1 << 2469 << true << int(TTrendsWindow::CompareView);
        // A full ring shown as "all" is the thinned case.
        QTest::newRow("four hours, all") << 3 << TTrendRecorder::DefaultCapacity << false << int(TTrendsWindow::RoomsView);
    }

    void linesReachTheRightEdge()
    {
        QFETCH(int, span);
        QFETCH(int, ticks);
        QFETCH(bool, paused);
        QFETCH(int, view);
        TSimulationSession session(0);
        TTrendRecorder recorder;
        for (int tick = 1; tick <= ticks; ++tick) {
            // Values vary with the tick (mod 13, 7, 5, 11), so thinning has to choose points and
            // no line is flat.
            SetKnownValues(session.LowModel(), 20.0f + float(tick % 13) * 0.2f, 1000.0f + float(tick % 7), 300.0f,
                           5.0f + float(tick % 5), 40.0f + float(tick % 11));
            // The left room heats for 10 of every 40 ticks, so its band keeps opening and closing
            // up to the end.
            session.LowModel().Rooms[0]->Reheat = tick % 40 < 10 ? 10.0f : 0.0f;
            recorder.Record(tick * 0.5, session);
        }
        FakeMainWindow main;
        TTrendsWindow window(recorder, main.Link());
        window.SetView(TTrendsWindow::TView(view));
        window.ComboSpan->setCurrentIndex(span);
        window.show();
        // `end` is taken before any paused recording. The view must stay there.
        double end = recorder.Last().Time;
        if (paused) {
            QTest::mouseClick(window.BtnPause, Qt::LeftButton);
            // Fifteen more ticks arrive while paused, then a redraw that must not move the view.
            for (int tick = ticks + 1; tick <= ticks + 15; ++tick)
                recorder.Record(tick * 0.5, session);
            window.Redraw();
        }
        QCOMPARE(window.ViewEnd(), end);

        // `CurrentPlot` is the rooms plot or the compare plot, following the view set above.
        QCustomPlot* plot = window.CurrentPlot();
        QCOMPARE(plot, view == TTrendsWindow::CompareView ? window.ComparePlot : window.Plot);
        int lines = 0;
        for (int i = 0; i < plot->graphCount(); ++i) {
            QCPGraph* g = plot->graph(i);
            // Hidden series and the dashed average lines are skipped. Every other line must have
            // data ending at `end`.
            if (!g->visible() || g->name().endsWith(QStringLiteral(" average")))
                continue;
            QVERIFY2(!g->data()->isEmpty(), qPrintable(g->name()));
            const QCPRange shown = g->keyAxis()->range();
            QCOMPARE(shown.upper, end);
            QCOMPARE(Keys(g).last(), end);
            // On screen: the last point sits on the plot's right edge.
            const double x = g->keyAxis()->coordToPixel(Keys(g).last());
            // The last point's pixel is within half a pixel of the axis rect's right edge.
            QVERIFY2(std::abs(x - (g->keyAxis()->axisRect()->left() + g->keyAxis()->axisRect()->width())) < 0.5,
                     qPrintable(QStringLiteral("%1 ends at x = %2").arg(g->name()).arg(x)));
            ++lines;
        }
        // Sixteen drawn lines in the rooms view, four in the compare view: two energy lines and
        // two pressure lines.
        QCOMPARE(lines, view == TTrendsWindow::CompareView ? 4 : 16);
        if (view == TTrendsWindow::RoomsView) {
            // The left room's heat cycles; its band ends by the newest sample too.
            const auto& bands = window.HeatingBands[0]->Intervals();
            QVERIFY(!bands.empty());
            // The heating band never extends past the newest sample.
            QVERIFY(bands.back().To <= end);
        }
    }

    // A line at a round value (a disc at 100 %, energy at 10 kW) keeps a few
    // pixels from the edges of its chart, so it never runs along the frame.
    void headroom_data()
    {
        QTest::addColumn<float>("disc");
        QTest::addColumn<float>("kilowatt");
        QTest::addColumn<float>("fan");
        QTest::addColumn<float>("pascal");
        // Round values (100 %, 10 kW, 1000 rpm, 500 Pa) are where an axis could end exactly at the
        // value. The second row takes low values for the lower edge.
        QTest::newRow("all open, round plant values") << 100.0f << 10.0f << 1000.0f << 500.0f;
        QTest::newRow("all closed") << 30.0f << 2.0f << 700.0f << 100.0f;
    }

    void headroom()
    {
        QFETCH(float, disc);
        QFETCH(float, kilowatt);
        QFETCH(float, fan);
        QFETCH(float, pascal);
        TSimulationSession session(0);
        SetKnownValues(session.LowModel(), 22.0f, fan, pascal, kilowatt, disc);
        TTrendRecorder recorder;
        // 150 s of a constant state, so each line is flat at its value.
        for (int tick = 1; tick <= 300; ++tick)
            recorder.Record(tick * 0.5, session);
        FakeMainWindow main;
        main.metric = true;
        TTrendsWindow window(recorder, main.Link());
        window.show();
        struct Line {
            QCPGraph* graph;
            double value;
        };
        for (const Line& line : {Line{window.DiscSeries[0], disc}, Line{window.EnergySeries, kilowatt},
                                 Line{window.FanSeries, fan}, Line{window.PressureSeries, pascal},
                                 Line{window.TemperatureSeries[0], 22.0}}) {
            // In metric the first point is the set value itself, so the pixel test measures that
            // value.
            QCOMPARE(Ys(line.graph).first(), line.value);
            const QCPAxisRect* rect = line.graph->valueAxis()->axisRect();
            const double y = line.graph->valueAxis()->coordToPixel(line.value);
            // The line is at least 4 px from both the top and the bottom of its axis rect.
            QVERIFY2(y - rect->top() >= 4 && rect->bottom() - y >= 4,
                     qPrintable(QStringLiteral("%1 at y = %2 in %3..%4")
                                    .arg(line.graph->name())
                                    .arg(y)
                                    .arg(rect->top())
                                    .arg(rect->bottom())));
        }
        // The openings' scale keeps its ticks from 30 to 100 %.
        QVERIFY(window.DiscAxis->range().contains(30.0) && window.DiscAxis->range().contains(100.0));
        // The upper bound exceeds 100, so a fully open disc does not run along the frame.
        QVERIFY(window.DiscAxis->range().upper > 100.0);
    }

    // ---- the two systems compared -------------------------------------------------------

    // Averages of the ticks in the span, each tick counted once, and the
    // saving (high - low) / high, against hand-worked numbers.
    void compareSystems_data()
    {
        // Ticks here fall at whole seconds (1, 2, 3 … s), unlike the half-second ticks elsewhere.
        QTest::addColumn<QList<float>>("low");  // kW per tick, ticks at 1, 2, 3, ... s
        QTest::addColumn<QList<float>>("high");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<int>("samples");
        QTest::addColumn<double>("lowMean");
        QTest::addColumn<double>("highMean");
        QTest::addColumn<double>("saving"); // NaN: none
        const double none = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("half") << QList<float>{2, 4} << QList<float>{4, 8} << 0.0 << 10.0 << 2 << 3.0 << 6.0 << 50.0;
        QTest::newRow("uneven") << QList<float>{1, 2, 3, 4} << QList<float>{5, 5, 5, 5} << 0.0 << 10.0 << 4 << 2.5
                                << 5.0 << 50.0;
        QTest::newRow("a quarter") << QList<float>{3, 3, 3} << QList<float>{4, 4, 4} << 0.0 << 10.0 << 3 << 3.0 << 4.0
                                   << 25.0;
        QTest::newRow("span shorter than the history")
            << QList<float>{10, 10, 1, 3} << QList<float>{10, 10, 2, 6} << 3.0 << 4.0 << 2 << 2.0 << 4.0 << 50.0;
        // From 1.5 to 3.5 s takes the samples at 2 and 3 s: low (1 + 2) / 2 = 1.5, high 4, saving
        // (4 − 1.5) / 4 = 62.5 %.
        QTest::newRow("span inside the history")
            << QList<float>{9, 1, 2, 9} << QList<float>{9, 4, 4, 9} << 1.5 << 3.5 << 2 << 1.5 << 4.0 << 62.5;
        // From 2 to 3 s includes both ends, two samples: low 2, high 4, saving 50 %.
        QTest::newRow("span ends are inclusive")
            << QList<float>{9, 1, 3, 9} << QList<float>{9, 2, 6, 9} << 2.0 << 3.0 << 2 << 2.0 << 4.0 << 50.0;
        // (4 − 6) / 4 = −50 %: a negative saving when the low system uses more.
        QTest::newRow("low pressure uses more") << QList<float>{6} << QList<float>{4} << 0.0 << 10.0 << 1 << 6.0 << 4.0
                                                << -50.0;
        QTest::newRow("no energy at all") << QList<float>{0, 0} << QList<float>{0, 0} << 0.0 << 10.0 << 2 << 0.0
                                          << 0.0 << none;
        // With high energy zero there is no saving. With only low energy zero the saving is 100 %.
        QTest::newRow("no energy in the low system") << QList<float>{0, 0} << QList<float>{5, 3} << 0.0 << 10.0 << 2
                                                     << 0.0 << 4.0 << 100.0;
        QTest::newRow("no energy in the high system") << QList<float>{1, 1} << QList<float>{0, 0} << 0.0 << 10.0 << 2
                                                      << 1.0 << 0.0 << none;
        // A span with no samples, or no recording at all, gives zero samples, zero means and no
        // saving.
        QTest::newRow("nothing in the span") << QList<float>{1, 2} << QList<float>{3, 4} << 5.0 << 9.0 << 0 << 0.0
                                             << 0.0 << none;
        QTest::newRow("nothing recorded") << QList<float>{} << QList<float>{} << 0.0 << 10.0 << 0 << 0.0 << 0.0 << none;
    }

    void compareSystems()
    {
        QFETCH(QList<float>, low);
        QFETCH(QList<float>, high);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(int, samples);
        QFETCH(double, lowMean);
        QFETCH(double, highMean);
        QFETCH(double, saving);
        TSimulationSession session(0);
        TTrendRecorder recorder;
        for (qsizetype i = 0; i < low.size(); ++i) {
            session.LowModel().EnergyConsumption = low[i];
            session.HighModel().EnergyConsumption = high[i];
            // The energy set before each `Record` is what that sample holds, at time i + 1 s.
            recorder.Record(double(i + 1), session);
        }
        const TSystemComparison c = CompareSystems(recorder, from, to);
        QCOMPARE(c.Samples, samples);
        QCOMPARE(c.Energy[TTrendRecorder::Low], lowMean);
        QCOMPARE(c.Energy[TTrendRecorder::High], highMean);
        // NaN in a row stands for "no saving", which must show as an empty optional.
        QCOMPARE(c.SavingPercent.has_value(), !std::isnan(saving));
        if (c.SavingPercent)
            QCOMPARE(*c.SavingPercent, saving);
    }

    // The Compare Systems view over the span shown: both systems' energy and
    // fan pressure on the same axes, each system's average as a dashed line,
    // the averages and the saving in words, all in the main window's units
    // the moment they change.
    void compareView_data()
    {
        // Rows give the span index, units, the four step energies, the samples in the span, the
        // two means in kW, their expected text and the saving sentence.
        QTest::addColumn<int>("span");
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QList<float>>("energies"); // low before, low after, high before, high after
        QTest::addColumn<int>("samples");
        QTest::addColumn<double>("lowMean"); // kW
        QTest::addColumn<double>("highMean");
        QTest::addColumn<QString>("lowText");
        QTest::addColumn<QString>("highText");
        QTest::addColumn<QString>("saving");
        // 600 ticks, 300 s; the energies change at 180 s, where the two-minute span starts.
        const QList<float> step = {2, 3, 5, 6};
        // The two-minute span runs 180–300 s: 241 samples, all at the "after" values 3 and 6 kW,
        // so 50 %. Imperial: 3 × 1.341 = 4.023 Hp.
        QTest::newRow("2 minutes, metric") << 0 << true << step << 241 << 3.0 << 6.0 << "3.000 kW" << "6.000 kW"
                                           << "The low-pressure system saves 50.0 % of the energy.";
        QTest::newRow("2 minutes, imperial") << 0 << false << step << 241 << 3.0 << 6.0 << "4.023 Hp" << "8.046 Hp"
                                             << "The low-pressure system saves 50.0 % of the energy.";
        // (359 x 2 + 241 x 3) / 600 and (359 x 5 + 241 x 6) / 600; saving 1800 / 3241.
        QTest::newRow("all, metric") << 3 << true << step << 600 << 1441.0 / 600 << 3241.0 / 600 << "2.402 kW"
                                     << "5.402 kW" << "The low-pressure system saves 55.5 % of the energy.";
        // A ten-minute span over 300 s of history takes every sample, the same as "all".
        QTest::newRow("10 minutes: longer than the history") << 1 << true << step << 600 << 1441.0 / 600
                                                             << 3241.0 / 600 << "2.402 kW" << "5.402 kW"
                                                             << "The low-pressure system saves 55.5 % of the energy.";
        QTest::newRow("all, imperial") << 3 << false << step << 600 << 1441.0 / 600 << 3241.0 / 600 << "3.221 Hp"
                                       << "7.244 Hp" << "The low-pressure system saves 55.5 % of the energy.";
        QTest::newRow("no energy") << 0 << true << QList<float>{0, 0, 0, 0} << 241 << 0.0 << 0.0 << "0.000 kW"
                                   << "0.000 kW" << "No saving to show: the high-pressure system used no energy.";
        // 6 against 4 kW: (6 − 4) / 4 gives "50.0 % more".
        QTest::newRow("low pressure uses more") << 0 << true << QList<float>{1, 6, 1, 4} << 241 << 6.0 << 4.0
                                                << "6.000 kW" << "4.000 kW"
                                                << "The low-pressure system uses 50.0 % more energy.";
    }

    void compareView()
    {
        QFETCH(int, span);
        QFETCH(bool, metric);
        QFETCH(QList<float>, energies);
        QFETCH(int, samples);
        QFETCH(double, lowMean);
        QFETCH(double, highMean);
        QFETCH(QString, lowText);
        QFETCH(QString, highText);
        QFETCH(QString, saving);
        TSimulationSession session(0);
        SetKnownValues(session.LowModel(), 22.0f, 1000.0f, 150.0f, 0.0f, 40.0f);
        SetKnownValues(session.HighModel(), 22.0f, 1000.0f, 498.2f, 0.0f, 40.0f);
        TTrendRecorder recorder;
        // 600 ticks, 300 s, stepping the energies at 180 s.
        RecordEnergies(recorder, session, 600, 180.0, energies[0], energies[1], energies[2], energies[3]);

        // Opened in the other units; the main window then switches.
        FakeMainWindow main;
        main.metric = !metric;
        TTrendsWindow window(recorder, main.Link());
        window.ComboSpan->setCurrentIndex(span);
        window.show();
        // Clicks the tab whose index is `CompareView`, switching views through the tab bar rather
        // than `SetView`.
        QTest::mouseClick(window.Views->tabBar(), Qt::LeftButton, {},
                          window.Views->tabBar()->tabRect(TTrendsWindow::CompareView).center());
        QCOMPARE(window.View(), TTrendsWindow::CompareView);
        main.metric = metric;
        // The unit switch comes after the view switch, so the comparison text must redraw in the
        // new units.
        window.SyncWithMainWindow();

        const TSystemComparison& c = window.Comparison();
        QCOMPARE(c.Samples, samples);
        // The comparison ends at the newest sample, 300 s.
        QCOMPARE(c.To, 300.0);
        QCOMPARE(c.Energy[TTrendRecorder::Low], lowMean);
        QCOMPARE(c.Energy[TTrendRecorder::High], highMean);
        const QString averages = window.CompareAverages->text();
        QVERIFY2(averages.contains(QStringLiteral("Low Pressure System ") + lowText), qPrintable(averages));
        QVERIFY2(averages.contains(QStringLiteral("High Pressure System ") + highText), qPrintable(averages));
        // The text names the span taken: from 180 s for two minutes, otherwise from 0 s.
        QVERIFY2(averages.contains(QStringLiteral("from %1 s to 300 s").arg(span == 0 ? 180 : 0)), qPrintable(averages));
        QCOMPARE(window.CompareSaving->text(), saving);

        // The axes and the lines in the same units.
        const QString energyUnit = metric ? QStringLiteral("kW") : QStringLiteral("Hp");
        QCOMPARE(window.CompareEnergyAxis->label(), energyUnit);
        QCOMPARE(window.ComparePressureAxis->label(), metric ? QStringLiteral("Pa") : QStringLiteral("ins.wg"));
        // Energy shows as kW × 1.341 in Hp. Pressure shows as Pa / 249.1 in ins.wg, so 150 Pa ≈
        // 0.602 ins.wg.
        const double toShown = metric ? 1.0 : 1.341;
        // The newest points carry the "after" energies, converted at float precision.
        QCOMPARE(Ys(window.CompareEnergy[0]).last(), double(float(energies[1] * toShown)));
        QCOMPARE(Ys(window.CompareEnergy[1]).last(), double(float(energies[3] * toShown)));
        QCOMPARE(Ys(window.ComparePressure[0]).last(), double(metric ? 150.0f : float(150.0f / 249.1)));
        QCOMPARE(Ys(window.ComparePressure[1]).last(), double(metric ? 498.2f : float(498.2f / 249.1)));
        // Both systems on the same axes.
        QCOMPARE(window.CompareEnergy[0]->valueAxis(), window.CompareEnergy[1]->valueAxis());
        QCOMPARE(window.ComparePressure[0]->valueAxis(), window.ComparePressure[1]->valueAxis());
        // Each average a level line across the span it was taken over.
        for (int s : {0, 1}) {
            const double mean = double(float(c.Energy[s] * toShown));
            QCOMPARE(Keys(window.CompareAverage[size_t(s)]), (QList<double>{c.From, 300.0}));
            QCOMPARE(Ys(window.CompareAverage[size_t(s)]), (QList<double>{mean, mean}));
        }

        // Paused, the numbers stay with the view while the recording goes on.
        QTest::mouseClick(window.BtnPause, Qt::LeftButton);
        session.LowModel().EnergyConsumption = 9.0f;
        session.HighModel().EnergyConsumption = 1.0f;
        for (int tick = 601; tick <= 640; ++tick)
            recorder.Record(tick * 0.5, session);
        // Switching to another span and back while paused must not take in the new samples: the
        // count and the sentence stay as before.
        window.ComboSpan->setCurrentIndex(span == 0 ? 3 : 0);
        window.ComboSpan->setCurrentIndex(span);
        QCOMPARE(window.Comparison().Samples, samples);
        QCOMPARE(window.CompareSaving->text(), saving);
    }

    // ---- saving the chart -------------------------------------------------------------

    void saveChart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("view");
        QTest::addColumn<bool>("pdf");
        // Rows pick the file name, the view and whether a PDF is expected.
        QTest::newRow("PNG of the rooms") << "trends.png" << int(TTrendsWindow::RoomsView) << false;
        QTest::newRow("PNG of the comparison") << "compare.png" << int(TTrendsWindow::CompareView) << false;
        QTest::newRow("PDF of the rooms") << "trends.pdf" << int(TTrendsWindow::RoomsView) << true;
        QTest::newRow("PDF of the comparison") << "compare.pdf" << int(TTrendsWindow::CompareView) << true;
        // An upper-case ".PDF" ending still selects PDF.
        QTest::newRow("upper-case ending") << "HANDOUT.PDF" << int(TTrendsWindow::CompareView) << true;
    }

    void saveChart()
    {
        QFETCH(QString, file);
        QFETCH(int, view);
        QFETCH(bool, pdf);
        TSimulationSession session(0);
        SetKnownValues(session.LowModel(), 21.0f, 1000.0f, 150.0f, 4.0f, 60.0f);
        SetKnownValues(session.HighModel(), 21.0f, 1000.0f, 450.0f, 8.0f, 60.0f);
        TTrendRecorder recorder;
        for (int tick = 1; tick <= 240; ++tick)
            recorder.Record(tick * 0.5, session);
        FakeMainWindow main;
        TTrendsWindow window(recorder, main.Link());
        // A fixed size gives the plot a definite size for the doubled-image check.
        window.resize(800, 600);
        window.SetView(TTrendsWindow::TView(view));
        window.show();
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        TMessageRecorder messages;
        QVERIFY(window.SaveChartTo(path));
        QCOMPARE(messages.messages(), QStringList());
        // The folder holds only the saved file, with no temporary left beside it.
        QCOMPARE(Entries(dir.path()), QStringList{file});

        const QByteArray bytes = ReadAll(path);
        QCustomPlot* plot = window.CurrentPlot();
        if (pdf) {
            // A PDF starts with "%PDF-" and ends with the "%%EOF" trailer. "/Count 1" is the page
            // count of one page, and more than 5000 bytes means the chart was drawn into it.
            QVERIFY(bytes.startsWith("%PDF-"));
            QVERIFY(bytes.trimmed().endsWith("%%EOF"));
            QVERIFY(bytes.contains("/Count 1")); // one page
            QVERIFY(bytes.size() > 5000);
            return;
        }
        QImage image;
        QVERIFY(image.loadFromData(bytes, "PNG"));
        // Twice the size on screen, so it prints sharp.
        QCOMPARE(image.size(), plot->size() * 2);
        // The lines are in it, in their colours.
        const QList<QColor> expected = view == TTrendsWindow::CompareView
                                           ? QList<QColor>{TrendColours::System[0], TrendColours::System[1]}
                                           : QList<QColor>{TrendColours::Room[0], TrendColours::Plant};
        for (const QColor& colour : expected)
            QVERIFY2(CountColour(image, colour) > 100, qPrintable(colour.name()));
    }

    void helpKey_data()
    {
        // F2 rows show that keys other than F1 are forwarded as well, with F1 tried on both the
        // window and a child widget.
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("onChild");
        QTest::newRow("F1 on the window") << int(Qt::Key_F1) << false;
        QTest::newRow("F1 on the span choice") << int(Qt::Key_F1) << true;
        QTest::newRow("F2 on the window") << int(Qt::Key_F2) << false;
    }

    // Every released key goes once, with the window's topic, to the main
    // window's ShowHelpTopic, which opens help on F1.
    void helpKey()
    {
        QFETCH(int, key);
        QFETCH(bool, onChild);
        TTrendRecorder recorder;
        FakeMainWindow main;
        TTrendsWindow window(recorder, main.Link());
        window.show();
        // With the span combo box as target, a key pressed inside a child must still reach the
        // window's handler.
        QWidget* target = onChild ? static_cast<QWidget*>(window.ComboSpan) : &window;
        QTest::keyClick(target, Qt::Key(key));
        // Exactly one forwarded key: a key pressed on the child is not passed on twice.
        QCOMPARE(main.keys.size(), 1);
        QCOMPARE(main.keys[0].first, QStringLiteral("Trends"));
        QCOMPARE(main.keys[0].second, key);
    }

    void helpTopicExists()
    {
        // HELP_SOURCE is a build macro holding the help file's path.
        QFile file(QStringLiteral(HELP_SOURCE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTextDocument doc;
        doc.setHtml(QString::fromUtf8(file.readAll()));
        // `FindHelpAnchor` returns a non-negative position when the anchor is in the document.
        // "Trends" and the other topics named must all be found.
        QVERIFY(FindHelpAnchor(&doc, QStringLiteral("Trends")) >= 0);
        for (const char* topic : {"Main_System", "Zoom", "Calibration_Form"})
            QVERIFY2(FindHelpAnchor(&doc, QLatin1String(topic)) >= 0, topic);
        TMessageRecorder messages;
        // Opening the help at "Trends" must show no message and record "Trends" as the last topic
        // shown.
        ShowHelpFile(QStringLiteral(HELP_SOURCE), QStringLiteral("Trends"));
        QCOMPARE(messages.messages(), QStringList());
        QCOMPARE(LastShownHelpTopic(), QStringLiteral("Trends"));
    }
};

// QTEST_MAIN creates the application object and runs every private slot, feeding each its `_data`
// rows.
QTEST_MAIN(TstTrends)
#include "tst_trends.moc"
