// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation session: both systems built and started as the program
// starts them, every input reaching both, ticks counted, a reset that is a
// fresh start, and samples that are exactly the rows corvair-sim writes.
#include "model/SampleCsv.h"
#include "model/SimulationSession.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <functional>

namespace {

using TInputs = std::function<void(TSimulationSession&, int tick)>;

// Every field of both systems, bit for bit (a NaN or a -0.0 would show).
bool SameSample(const TSystemSample& a, const TSystemSample& b, QString& why)
{
    // Raw bit pattern of a float, copied with memcpy, so two NaNs with the same bits match while
    // 0.0 and -0.0 do not.
    auto bits = [](float v) {
        std::uint32_t u;
        std::memcpy(&u, &v, sizeof u);
        return u;
    };
    // Keeps only the first mismatch, both values at nine significant digits; room is -1 for
    // system-wide fields.
    auto check = [&](const char* what, int room, float x, float y) {
        if (bits(x) != bits(y) && why.isEmpty())
            why = QStringLiteral("%1 %2: %3 vs %4").arg(QLatin1String(what)).arg(room).arg(x, 0, 'g', 9).arg(y, 0, 'g', 9);
    };
    const TSystemReadings& p = a.Values;
    const TSystemReadings& q = b.Values;
    check("supply", -1, p.supply, q.supply);
    check("fan", -1, p.fan, q.fan);
    check("duct", -1, p.duct, q.duct);
    check("energy", -1, p.energy, q.energy);
    // Four rooms per system; heating flags and setpoints are compared as plain values.
    for (int i = 0; i < 4; ++i) {
        check("temperature", i, p.temp[i], q.temp[i]);
        check("disc", i, p.disc[i], q.disc[i]);
        check("rate", i, p.rate[i], q.rate[i]);
        if (p.heat[i] != q.heat[i] && why.isEmpty())
            why = QStringLiteral("heating %1").arg(i);
        if (a.Setpoint[i] != b.Setpoint[i] && why.isEmpty())
            why = QStringLiteral("setpoint %1: %2 vs %3").arg(i).arg(a.Setpoint[i]).arg(b.Setpoint[i]);
    }
    // why stays empty exactly when every field matched.
    return why.isEmpty();
}

// Every room field of a model, so a reset that left one behind would show.
QString RoomState(const TModel& m)
{
    // Rooms' fields joined by slashes and rooms by spaces, then the model-wide values after a bar;
    // tests compare two models by comparing these strings.
    QStringList parts;
    for (const auto& r : m.Rooms)
        parts << QStringLiteral("%1/%2/%3/%4/%5/%6/%7/%8/%9/%10/%11")
                     .arg(r->Airflow)
                     .arg(r->Load)
                     .arg(r->Setpoint)
                     .arg(r->DiscOpening)
                     .arg(r->TempError)
                     .arg(r->Temperature)
                     .arg(r->SupplyTemperature)
                     .arg(r->Reheat)
                     .arg(r->HeatRate)
                     .arg(r->Mode)
                     .arg(r->HeatStage);
    return parts.join(QLatin1Char(' '))
        + QStringLiteral(" | %1 %2 %3 %4 %5 %6 %7")
              .arg(m.SimulationSpeed)
              .arg(m.TotalAirflow)
              .arg(m.FanSpeed)
              .arg(m.EnergyConsumption)
              .arg(m.DuctPressure)
              .arg(m.FanDemand)
              .arg(m.SupplyTemperature);
}

// Two rows for one tick, Low first then High, each labelled by SystemName, in the form
// sampleRowsAreCorvairSimRows compares with the program's output.
QByteArray CsvOf(const TSimulationSession& session, long long tick)
{
    std::string out;
    for (const auto system : {TSimulationSession::Low, TSimulationSession::High})
        AppendSampleCsvRow(out, tick, TSimulationSession::SystemName(system), session.Sample(system).Values);
    return QByteArray::fromStdString(out);
}

} // namespace

// Registered so QTest data columns can hold the input callbacks and session inputs that QFETCH
// reads back.
Q_DECLARE_METATYPE(TInputs)
Q_DECLARE_METATYPE(TSessionInput)

class TestSession : public QObject {
    Q_OBJECT

private slots:
    void startsAsTheProgramStarts_data()
    {
        // Each row builds a session at that speed, and both models must carry it.
        QTest::addColumn<int>("speed");
        QTest::newRow("the track bar's 90") << 90;
        QTest::newRow("speed 0") << 0;
        QTest::newRow("speed 100") << 100;
    }

    void startsAsTheProgramStarts()
    {
        QFETCH(int, speed);
        TSimulationSession s(speed);
        QCOMPARE(s.TickCount(), std::int64_t(0));
        for (const auto system : {TSimulationSession::Low, TSimulationSession::High}) {
            const TModel& m = s.Model(system);
            // Each system starts with four rooms at setpoint 22 and 22.0 degrees, and a supply
            // temperature of 15.
            QCOMPARE(int(m.Rooms.size()), 4);
            QCOMPARE(m.SimulationSpeed, speed);
            QCOMPARE(m.SupplyTemperature, 15.0f);
            for (const auto& r : m.Rooms) {
                QCOMPARE(r->Setpoint, 22);
                QCOMPARE(r->Temperature, 22.0f);
            }
        }
        // Low pressure: a diffuser of its own in every room.
        for (const auto& r : s.LowModel().Rooms)
            QVERIFY(!dynamic_cast<const TCombinedRoom*>(r.get()));
        // High pressure: the centre rooms share one VAV box, the left one leads.
        const auto& rooms = s.HighModel().Rooms;
        // Rooms 0 and 3 stand alone; rooms 1 and 2 are TCombinedRoom partners pointing at each
        // other, and only room 1 has Leads set.
        QVERIFY(!dynamic_cast<const TCombinedRoom*>(rooms[0].get()));
        QVERIFY(!dynamic_cast<const TCombinedRoom*>(rooms[3].get()));
        auto* leading = dynamic_cast<const TCombinedRoom*>(rooms[1].get());
        auto* following = dynamic_cast<const TCombinedRoom*>(rooms[2].get());
        QVERIFY(leading && following);
        QCOMPARE(leading->Partner, following);
        QCOMPARE(following->Partner, leading);
        QVERIFY(leading->Leads);
        QVERIFY(!following->Leads);
    }

    void inputsReachBothSystems_data()
    {
        // Each row is one input and what room 2 and the model must show afterwards in both
        // systems; values equal to the start (load 0, setpoint 22, 22.0 degrees, supply 15, speed
        // 90) mean the input changed nothing.
        QTest::addColumn<TSessionInput>("input");
        // What each model must show afterwards.
        QTest::addColumn<int>("load2");
        QTest::addColumn<int>("setpoint2");
        QTest::addColumn<float>("temperature2");
        QTest::addColumn<float>("supply");
        QTest::addColumn<int>("speed");
        // Builds a TSessionInput; only the Temp case below reads Celsius.
        const auto in = [](TSessionInput::TKind kind, int room, int value, double celsius = 0.0) {
            TSessionInput i;
            i.Kind = kind;
            i.Room = room;
            i.Value = value;
            i.Celsius = celsius;
            return i;
        };
        QTest::newRow("hot load") << in(TSessionInput::Load, 2, 75) << 75 << 22 << 22.0f << 15.0f << 90;
        // A negative load is a cooling load, kept as given.
        QTest::newRow("cold load") << in(TSessionInput::Load, 2, -50) << -50 << 22 << 22.0f << 15.0f << 90;
        QTest::newRow("setpoint") << in(TSessionInput::Setpoint, 2, 27) << 0 << 27 << 22.0f << 15.0f << 90;
        QTest::newRow("room temperature") << in(TSessionInput::Temp, 2, 0, 24.5) << 0 << 22 << 24.5f << 15.0f << 90;
        // A start-up puts every room at 15 °C.
        QTest::newRow("start-up") << in(TSessionInput::Supply, 0, 26) << 0 << 22 << 15.0f << 26.0f << 90;
        QTest::newRow("speed") << in(TSessionInput::Speed, 0, 7) << 0 << 22 << 22.0f << 15.0f << 7;
        // From here on, a negative speed and rooms outside 0..3 must be dropped with nothing
        // changed.
        QTest::newRow("negative speed is ignored") << in(TSessionInput::Speed, 0, -1) << 0 << 22 << 22.0f << 15.0f << 90;
        QTest::newRow("room beyond the building") << in(TSessionInput::Load, 4, 100) << 0 << 22 << 22.0f << 15.0f << 90;
        QTest::newRow("negative room") << in(TSessionInput::Setpoint, -1, 29) << 0 << 22 << 22.0f << 15.0f << 90;
    }

    void inputsReachBothSystems()
    {
        QFETCH(TSessionInput, input);
        QFETCH(int, load2);
        QFETCH(int, setpoint2);
        QFETCH(float, temperature2);
        QFETCH(float, supply);
        QFETCH(int, speed);

        // Once as a script gives it, once through the named operation.
        TSimulationSession applied;
        applied.Apply(input);
        TSimulationSession called;
        switch (input.Kind) {
        case TSessionInput::Load: called.SetLoad(input.Room, input.Value); break;
        case TSessionInput::Setpoint: called.SetSetpoint(input.Room, input.Value); break;
        case TSessionInput::Temp: called.SetRoomTemperature(input.Room, input.Celsius); break;
        case TSessionInput::Supply: called.SetSupplyTemperature(input.Value); break;
        case TSessionInput::Speed: called.SetSimulationSpeed(input.Value); break;
        }

        // For both sessions and both systems, room 2 and the model-wide values must match the row
        // while room 0 keeps its start.
        for (TSimulationSession* s : {&applied, &called}) {
            for (const auto system : {TSimulationSession::Low, TSimulationSession::High}) {
                const TModel& m = s->Model(system);
                const TRoom& r = *m.Rooms[2];
                const char* name = TSimulationSession::SystemName(system);
                QVERIFY2(r.Load == load2, name);
                QVERIFY2(r.Setpoint == setpoint2, name);
                QVERIFY2(r.GetTemperature() == temperature2, name);
                QVERIFY2(m.SupplyTemperature == supply, name);
                QVERIFY2(m.SimulationSpeed == speed, name);
                // Nothing else moved: the other rooms keep their start.
                QVERIFY2(m.Rooms[0]->Load == 0 && m.Rooms[0]->Setpoint == 22, name);
            }
            // Inputs do not step the models: the tick count stays 0.
            QCOMPARE(s->TickCount(), std::int64_t(0));
        }
        // The whole room state must also agree between Apply and the named call, so neither path
        // may change more than the other.
        QCOMPARE(RoomState(applied.LowModel()), RoomState(called.LowModel()));
        QCOMPARE(RoomState(applied.HighModel()), RoomState(called.HighModel()));
    }

    void tickStepsBothAndCounts()
    {
        // Session at speed 0 with a load of 100 in room 1.
        TSimulationSession s(0);
        s.SetLoad(1, 100);
        // A low-pressure model built by hand the same way: four rooms, speed 0, setpoints 22 and
        // the same load; after each tick its room state must equal the session's low model.
        TModel low;
        for (int i = 0; i < 4; ++i)
            low.AddRoom();
        low.SetSimulationSpeed(0);
        for (int i = 0; i < 4; ++i)
            low.SetSetpoint(i, 22);
        low.SetLoad(1, 100);
        for (int tick = 1; tick <= 5; ++tick) {
            s.Tick();
            low.Step();
            QCOMPARE(s.TickCount(), std::int64_t(tick));
            QCOMPARE(RoomState(s.LowModel()), RoomState(low));
        }
        // The high-pressure system stepped too: its shared box opened.
        QVERIFY(s.HighModel().Rooms[1]->GetTemperature() != 22.0f);
        // Rooms 1 and 2 share one box, so their disc openings stay equal.
        QCOMPARE(s.HighModel().Rooms[2]->DiscOpening, s.HighModel().Rooms[1]->DiscOpening);
    }

    void resetIsAFreshStart_data()
    {
        // ticksBefore ticks are run, each preceded by inputs called with the 1-based tick number.
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("ticksBefore");
        QTest::addColumn<TInputs>("inputs");
        QTest::newRow("untouched") << 90 << 0 << TInputs([](TSimulationSession&, int) {});
        QTest::newRow("loads and setpoints") << 90 << 60 << TInputs([](TSimulationSession& s, int tick) {
            if (tick == 1) {
                s.SetLoad(0, 100);
                s.SetLoad(3, -75);
                s.SetSetpoint(1, 26);
            }
        });
        // Heat mode and the heat stages are state a reset must clear too.
        QTest::newRow("start-up and heat") << 40 << 120 << TInputs([](TSimulationSession& s, int tick) {
            if (tick == 5)
                s.SetSupplyTemperature(26);
            if (tick == 50)
                s.SetRoomTemperature(2, 30.0);
        });
        // Sets the speed to 1 .. 10 in turn, so the reset must bring back the speed the session
        // was built with, not the last one set.
        QTest::newRow("speed changed") << 90 << 10 << TInputs([](TSimulationSession& s, int tick) {
            s.SetSimulationSpeed(tick);
        });
    }

    void resetIsAFreshStart()
    {
        QFETCH(int, speed);
        QFETCH(int, ticksBefore);
        QFETCH(TInputs, inputs);
        TSimulationSession used(speed);
        for (int tick = 1; tick <= ticksBefore; ++tick) {
            inputs(used, tick);
            used.Tick();
        }
        // Reset zeroes the tick count and must leave both models equal to a newly built session at
        // the same speed.
        used.Reset();
        QCOMPARE(used.TickCount(), std::int64_t(0));

        TSimulationSession fresh(speed);
        QCOMPARE(RoomState(used.LowModel()), RoomState(fresh.LowModel()));
        QCOMPARE(RoomState(used.HighModel()), RoomState(fresh.HighModel()));
        // The same first rows, whatever came before; the partner links are
        // those of the new rooms.
        used.SetLoad(1, 50);
        fresh.SetLoad(1, 50);
        for (int tick = 1; tick <= 30; ++tick) {
            used.Tick();
            fresh.Tick();
            for (const auto system : {TSimulationSession::Low, TSimulationSession::High}) {
                QString why;
                QVERIFY2(SameSample(used.Sample(system), fresh.Sample(system), why),
                         qPrintable(QStringLiteral("tick %1 %2: %3").arg(tick).arg(TSimulationSession::SystemName(system)).arg(why)));
            }
        }
        QCOMPARE(used.TickCount(), std::int64_t(30));
    }

    // The setpoints a sample carries are the rooms' own: the following
    // centre room of the high-pressure system aims at its partner's.
    void sampleCarriesTheSetpoints()
    {
        // Room 3 set to 19 and room 1 to 25, then one tick so the samples follow a step.
        TSimulationSession s;
        s.SetSetpoint(3, 19);
        s.SetSetpoint(1, 25);
        s.Tick();
        const TSystemSample low = s.Sample(TSimulationSession::Low);
        const TSystemSample high = s.Sample(TSimulationSession::High);
        QCOMPARE((QList<int>{low.Setpoint[0], low.Setpoint[1], low.Setpoint[2], low.Setpoint[3]}),
                 (QList<int>{22, 25, 22, 19}));
        // High room 2 shows 25, its leading partner's setpoint, while low room 2 keeps 22.
        QCOMPARE((QList<int>{high.Setpoint[0], high.Setpoint[1], high.Setpoint[2], high.Setpoint[3]}),
                 (QList<int>{22, 25, 25, 19}));
    }

    void sampleRowsAreCorvairSimRows_data()
    {
        // Program options, a script of "tick verb args" lines, the speed those options give (90
        // where none are given) and the number of ticks to compare.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("ticks");
        QTest::newRow("no inputs") << QStringList{} << QByteArray() << 90 << 30;
        QTest::newRow("a morning")
            << QStringList{QStringLiteral("--speed"), QStringLiteral("40")}
            << QByteArray("2 load 0 100\n2 load 1 50\n20 load 3 -75\n40 setpoint 1 20\n"
                          "60 temp 2 25.25\n90 supply 26\n130 speed 100\n")
            << 40 << 160;
        QTest::newRow("one sub-step a tick") << QStringList{QStringLiteral("--speed"), QStringLiteral("0")}
                                             << QByteArray("1 load 2 25\n3 setpoint 2 29\n") << 0 << 12;
    }

    void sampleRowsAreCorvairSimRows()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, script);
        QFETCH(int, speed);
        QFETCH(int, ticks);

        // The script goes to a temporary file passed with --script; --ticks sets how long the
        // program runs.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList args = options;
        args << QStringLiteral("--ticks") << QString::number(ticks);
        if (!script.isEmpty()) {
            QFile f(dir.filePath(QStringLiteral("inputs.script")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(script);
            f.close();
            args << QStringLiteral("--script") << f.fileName();
        }
        QProcess sim;
        // CORVAIR_SIM is a macro holding the program path; waitForFinished(-1) waits with no time
        // limit.
        sim.start(QStringLiteral(CORVAIR_SIM), args);
        QVERIFY(sim.waitForFinished(-1));
        QCOMPARE(sim.exitCode(), 0);
        const QList<QByteArray> lines = sim.readAllStandardOutput().split('\n');
        // The header ends in a newline, which split removed.
        QCOMPARE(lines.first() + '\n', QByteArray(SampleCsvHeader()));

        // The same inputs given by hand, the rows written from the samples.
        TSimulationSession s(speed);
        for (int tick = 1; tick <= ticks; ++tick) {
            // Replays each script line whose first word is this tick before stepping; e.g. "90
            // supply 26" calls SetSupplyTemperature(26) just before tick 90. Lines under three
            // words, such as the empty one after the last newline, are skipped.
            for (const QByteArray& line : script.split('\n')) {
                const QList<QByteArray> w = line.split(' ');
                if (w.size() < 3 || w[0].toInt() != tick)
                    continue;
                if (w[1] == "load")
                    s.SetLoad(w[2].toInt(), w[3].toInt());
                else if (w[1] == "setpoint")
                    s.SetSetpoint(w[2].toInt(), w[3].toInt());
                else if (w[1] == "temp")
                    s.SetRoomTemperature(w[2].toInt(), w[3].toDouble());
                else if (w[1] == "supply")
                    s.SetSupplyTemperature(w[2].toInt());
                else if (w[1] == "speed")
                    s.SetSimulationSpeed(w[2].toInt());
            }
            s.Tick();
            // The program's two rows for this tick with the newlines split removed put back.
            const QByteArray expected = lines[2 * tick - 1] + '\n' + lines[2 * tick] + '\n';
            QCOMPARE(CsvOf(s, s.TickCount()), expected);
        }
    }

    void rowsReadBackExactly()
    {
        // A load and a room temperature, then seven ticks, so the values differ from the start.
        TSimulationSession s;
        s.SetLoad(0, 75);
        s.SetRoomTemperature(3, 17.3);
        for (int tick = 0; tick < 7; ++tick)
            s.Tick();
        const TSystemSample sample = s.Sample(TSimulationSession::High);
        std::string row;
        AppendSampleCsvRow(row, 7, "high", sample.Values);
        // trimmed drops the trailing newline before splitting into 22 columns: tick, system name,
        // four plant values, then four room temperatures, four disc openings, four heating flags
        // written 1 or 0, and four rates.
        const QList<QByteArray> c = QByteArray::fromStdString(row).trimmed().split(',');
        QCOMPARE(c.size(), 22);
        QCOMPARE(c[0], QByteArray("7"));
        QCOMPARE(c[1], QByteArray("high"));
        const float plant[] = {sample.Values.supply, sample.Values.fan, sample.Values.duct, sample.Values.energy};
        for (int k = 0; k < 4; ++k)
            QCOMPARE(c[2 + k].toFloat(), plant[k]);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(c[6 + i].toFloat(), sample.Values.temp[i]);
            QCOMPARE(c[10 + i].toFloat(), sample.Values.disc[i]);
            QCOMPARE(c[14 + i], QByteArray(sample.Values.heat[i] ? "1" : "0"));
            QCOMPARE(c[18 + i].toFloat(), sample.Values.rate[i]);
        }
    }
};

// Runs the tests without a Qt application object.
QTEST_APPLESS_MAIN(TestSession)
#include "tst_session.moc"
