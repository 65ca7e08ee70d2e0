// SPDX-License-Identifier: GPL-3.0-or-later
// corvair-sim as a user runs it: options, CSV output, scripts and errors.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Column names of the CSV header, in order. rowsOf compares the first output line against this
// text exactly, so any change to the program's header must be made here too.
const QString Header = QStringLiteral(
    "tick,system,supply_c,fan_rpm,duct_pa,energy_kw,temp0,temp1,temp2,temp3,"
    "disc0,disc1,disc2,disc3,heat0,heat1,heat2,heat3,rate0,rate1,rate2,rate3");

// Indexes into a split CSV row, matching Header. The four temperature columns run from Temp0 at 6
// to 9, so Disc0 is 10, Heat0 is 14 and Rate0 is 18, and the 22 names make ColumnCount. A room's
// column is Temp0 + room, Rate0 + room and so on.
enum Column { Tick, System, Supply, Fan, Duct, Energy, Temp0, Disc0 = 10, Heat0 = 14, Rate0 = 18, ColumnCount = 22 };

// Outcome of one run of the program. exitCode stays -1 and both buffers stay empty when the
// process did not start, crashed or was killed.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Starts the program at the path given by CORVAIR_SIM with the arguments passed as they are,
// without a shell, and blocks until it ends.
Run runSim(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(CORVAIR_SIM), args);
    Run r;
    // waitForFinished(-1) has no timeout, so a hanging program hangs the test. A crash leaves
    // exitCode at -1, which neither the QCOMPARE against 0 nor the one against 2 accepts.
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    // Standard output and error are kept apart and read only after exit, so each buffer holds
    // everything the program wrote to it.
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// Rows of a successful run, header checked.
QList<QStringList> rowsOf(const Run &r)
{
    // SkipEmptyParts drops the empty piece after the final newline and any blank line.
    const QStringList lines = QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QList<QStringList> rows;
    // A missing or different header gives no rows at all, so the row-count checks fail instead of
    // parsing foreign output. Header-only output also gives an empty list.
    if (lines.isEmpty() || lines.first() != Header)
        return rows;
    for (qsizetype i = 1; i < lines.size(); ++i)
        rows << lines[i].split(QLatin1Char(','));
    return rows;
}

// The row of one system at one tick.
QStringList rowAt(const QList<QStringList> &rows, int tick, const QString &system)
{
    // Linear search over all rows. An empty list comes back when no row matches, and real() on it
    // reads 0.
    for (const auto &row : rows)
        if (row.value(Tick).toInt() == tick && row.value(System) == system)
            return row;
    return {};
}

double real(const QStringList &row, int column)
{
    return row.value(column).toDouble();
}

} // namespace

// QtTest runs the private slots in declaration order, initTestCase first. Each name_data slot
// supplies the rows for the slot of the same name.
class TestSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void versionAndHelp();
    void rowFormat();
    void rowCount_data();
    void rowCount();
    void defaultScenarioSettles();
    void scriptTakesEffectAtItsTick();
    void scriptOrderWithinATick();
    void speedCommand();
    void lessonLinesChangeNothing();
    void errors_data();
    void errors();

private:
    QString writeScript(const QByteArray &text);
    // One temporary directory holds every script of the run and is removed with the test object.
    QTemporaryDir m_dir;
    // Numbers the script files so that each call writes a new one: script1.txt, script2.txt, and
    // so on.
    int m_scripts = 0;
};

void TestSim::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Fails early, printing the expected path, when the program is not where the test looks for
    // it.
    QVERIFY2(QFileInfo::exists(QStringLiteral(CORVAIR_SIM)), CORVAIR_SIM);
}

QString TestSim::writeScript(const QByteArray &text)
{
    // The counter is incremented before use, so the first file is script1.txt.
    const QString path = m_dir.filePath(QStringLiteral("script%1.txt").arg(++m_scripts));
    QFile f(path);
    // An empty path signals failure, a short write included, and the callers check isEmpty.
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        return {};
    return path;
}

void TestSim::versionAndHelp()
{
    const Run version = runSim({QStringLiteral("--version")});
    QCOMPARE(version.exitCode, 0);
    // The whole of standard output is compared, trailing newline included.
    QCOMPARE(version.out, QByteArray("corvair-sim 1.0.1\n"));
    QVERIFY(version.err.isEmpty());

    const Run help = runSim({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    // Only the first line of the help text is fixed.
    QVERIFY(help.out.startsWith("Usage: corvair-sim [--ticks N] [--speed S] [--script FILE]"));
    QVERIFY(help.err.isEmpty());
}

void TestSim::rowFormat()
{
    const Run r = runSim({QStringLiteral("--ticks"), QStringLiteral("3")});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.err.isEmpty());
    // The header must be the first line, and the output must end in a newline so that the last row
    // is complete.
    QVERIFY(r.out.startsWith(Header.toUtf8() + '\n'));
    QVERIFY(r.out.endsWith('\n'));

    const auto rows = rowsOf(r);
    // Three ticks give six rows, one per system per tick.
    QCOMPARE(rows.size(), 6);
    // Accepts an optional minus, digits, an optional fraction and an optional signed lower-case
    // exponent. "-1.5e-07" passes, while "+1", ".5", "1E5" and "inf" do not.
    static const QRegularExpression realPattern(QStringLiteral("^-?\\d+(\\.\\d+)?(e[-+]\\d+)?$"));
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList &row = rows[i];
        QCOMPARE(row.size(), int(ColumnCount));
        // Rows come tick by tick, low before high. For example, i = 3 is tick 3/2 + 1 = 2 and,
        // being odd, the high system.
        QCOMPARE(row[Tick], QString::number(i / 2 + 1));
        QCOMPARE(row[System], i % 2 ? QStringLiteral("high") : QStringLiteral("low"));
        for (int c = Supply; c < ColumnCount; ++c) {
            // The heat columns are flags written as 0 or 1, and every other column from Supply on
            // must match the number pattern.
            if (c >= Heat0 && c < Rate0)
                QVERIFY2(row[c] == QLatin1String("0") || row[c] == QLatin1String("1"), qPrintable(row[c]));
            else
                QVERIFY2(realPattern.match(row[c]).hasMatch(), qPrintable(row[c]));
        }
    }

    // A new room's first sub-steps (speed 90 here): 15 °C supply, discs at the minimum,
    // and nine significant digits so 32-bit values come back exactly.
    const QStringList low = rowAt(rows, 1, QStringLiteral("low"));
    QCOMPARE(low[Supply], QStringLiteral("15"));
    QCOMPARE(low[Fan], QStringLiteral("750"));
    QCOMPARE(low[Disc0], QStringLiteral("30"));
    const QString temp = low[Temp0];
    // Reading the text as a float and printing it again with nine significant digits must give
    // back the same text, which pins the output to that form.
    QCOMPARE(QString::asprintf("%.9g", double(temp.toFloat())), temp);
}

void TestSim::rowCount_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("rows");
    // Each tick gives two rows, one per system, so the default of 120 ticks gives 240.
    QTest::newRow("default 120 ticks") << QStringList{} << 240;
    QTest::newRow("--ticks 0: header only") << QStringList{"--ticks", "0"} << 0;
    // The option also accepts the --name=value form.
    QTest::newRow("--ticks=7") << QStringList{"--ticks=7"} << 14;
}

void TestSim::rowCount()
{
    QFETCH(QStringList, args);
    QFETCH(int, rows);
    const Run r = runSim(args);
    QCOMPARE(r.exitCode, 0);
    // Only the header text is checked, without its newline, so the --ticks 0 case passes with
    // header-only output.
    QVERIFY(r.out.startsWith(Header.toUtf8()));
    QCOMPARE(int(rowsOf(r).size()), rows);
}

void TestSim::defaultScenarioSettles()
{
    // 240 ticks give time to settle, and only the second half is checked, ticks 120 through 240
    // inclusive.
    const Run r = runSim({QStringLiteral("--ticks"), QStringLiteral("240")});
    QCOMPARE(r.exitCode, 0);
    const auto rows = rowsOf(r);
    QCOMPARE(rows.size(), 480);
    for (int tick = 120; tick <= 240; ++tick) {
        const QStringList low = rowAt(rows, tick, QStringLiteral("low"));
        QCOMPARE(low[Supply], QStringLiteral("15"));
        for (int room = 0; room < 4; ++room) {
            const double t = real(low, Temp0 + room);
            // Every room of the low system must stay within 0.25 of 22.0 over that span, while
            // supply stays at 15.
            QVERIFY2(qAbs(t - 22.0) < 0.25, qPrintable(QStringLiteral("tick %1 room %2: %3").arg(tick).arg(room).arg(t)));
        }
    }
}

void TestSim::scriptTakesEffectAtItsTick()
{
    // Lines out of tick order, a blank line, and both whole-line and trailing comments are all
    // accepted. Commands act when their tick is reached, not in file order.
    const QString script = writeScript("# a hot left room from tick 5\n"
                                       "5 load 0 100\n"
                                       "\n"
                                       "3 temp 2 25.5   # initial temperature\n"
                                       "7 supply 26\n");
    QVERIFY(!script.isEmpty());
    // Speed 0 gives one sub-step per tick, so each row shows the effect of a single step.
    const Run r = runSim({"--speed", "0", "--ticks", "8", "--script", script});
    QCOMPARE(r.exitCode, 0);
    const auto rows = rowsOf(r);
    QCOMPARE(rows.size(), 16);

    for (const QString &system : {QStringLiteral("low"), QStringLiteral("high")}) {
        // load: room 0 starts warming at tick 5, not before
        QCOMPARE(rowAt(rows, 4, system)[Rate0], rowAt(rows, 4, system)[Rate0 + 3]);
        QVERIFY(real(rowAt(rows, 5, system), Rate0) > real(rowAt(rows, 5, system), Rate0 + 3) + 1.0);
        // temp: room 2 is near 25.5 from tick 3
        QVERIFY(qAbs(real(rowAt(rows, 2, system), Temp0 + 2) - 22.0) < 0.01);
        QVERIFY(qAbs(real(rowAt(rows, 3, system), Temp0 + 2) - 25.5) < 0.01);
        // supply: start-up from tick 7 puts every room at 15 °C
        QCOMPARE(rowAt(rows, 6, system)[Supply], QStringLiteral("15"));
        QCOMPARE(rowAt(rows, 7, system)[Supply], QStringLiteral("26"));
        // Room 1 stands as a sample of the rooms reset by the start-up at tick 7.
        QVERIFY(qAbs(real(rowAt(rows, 7, system), Temp0 + 1) - 15.0) < 0.01);
    }
}

void TestSim::scriptOrderWithinATick()
{
    // Lines in any tick order; within a tick the file order holds.
    const QString script = writeScript("3 temp 0 30\n"
                                       "1 temp 0 18\n"
                                       "3 temp 0 25\r\n"
                                       "2 setpoint 0 +24\n");
    const Run r = runSim({"--speed", "0", "--ticks", "3", "--script", script});
    QCOMPARE(r.exitCode, 0);
    const auto rows = rowsOf(r);
    // Tick 1 must show 18. At tick 3 both systems show 25, from the later of the two tick-3 lines,
    // so the CR before its newline does not spoil the value. The "+24" setpoint shows that an
    // explicit plus sign is accepted.
    QVERIFY(qAbs(real(rowAt(rows, 1, QStringLiteral("low")), Temp0) - 18.0) < 0.01);
    QVERIFY(qAbs(real(rowAt(rows, 3, QStringLiteral("low")), Temp0) - 25.0) < 0.01);
    QVERIFY(qAbs(real(rowAt(rows, 3, QStringLiteral("high")), Temp0) - 25.0) < 0.01);
}

void TestSim::speedCommand()
{
    // With a hot load the temperature climbs in proportion to the sub-steps per tick.
    const QString script = writeScript("1 load 0 100\n"
                                       "3 speed 8\n"
                                       "4 speed -1  # ignored: stays at 8\n");
    const Run r = runSim({"--speed", "0", "--ticks", "4", "--script", script});
    QCOMPARE(r.exitCode, 0);
    const auto rows = rowsOf(r);
    // Rise of room 0's temperature in the low system over one tick: its value at the tick minus
    // its value one tick earlier.
    auto rise = [&](int tick) {
        return real(rowAt(rows, tick, QStringLiteral("low")), Temp0)
             - real(rowAt(rows, tick - 1, QStringLiteral("low")), Temp0);
    };
    const double one = rise(2);  // 1 sub-step
    const double many = rise(3); // 201 sub-steps
    QVERIFY(one > 0.0);
    // A rise more than 50 times the single-step rise shows that speed 8 took effect at tick 3.
    QVERIFY2(many > 50 * one, qPrintable(QStringLiteral("%1 vs %2").arg(many).arg(one)));
    // Checking tick 4 against the same bound shows that the rejected line did not drop back to one
    // sub-step.
    QVERIFY2(rise(4) > 50 * one, qPrintable(QStringLiteral("%1 vs %2").arg(rise(4)).arg(one)));
}

void TestSim::lessonLinesChangeNothing()
{
    // A lesson is a script with lines for the window; here they are read and skipped.
    const QByteArray inputs = "5 load 0 100\n3 temp 2 25.5\n7 supply 26\n9 setpoint 1 24\n";
    // The plain script holds only the inputs. The lesson file holds the same inputs among
    // window-only lines, including text after # that belongs to the line, a bare say, and a line
    // past the last tick.
    const QString script = writeScript(inputs);
    const QString lesson = writeScript("title A hot left room\n"
                                       "description The sun reaches the west facade\n"
                                       "description  # and this is text, not a comment\n"
                                       "1 say The building at rest. # still the caption\n"
                                       "2 pause\n"
                                       "4 system high\n"
                                       + inputs +
                                       "6 units metric\n"
                                       "8 say\n"
                                       "12 say Beyond the last tick run: read, not played.\n");
    const QStringList args{"--speed", "20", "--ticks", "10", "--script"};
    // Both runs use the same options; only the script file differs.
    const Run plain = runSim(args + QStringList{script});
    const Run withLessonLines = runSim(args + QStringList{lesson});
    QCOMPARE(plain.exitCode, 0);
    QCOMPARE(withLessonLines.exitCode, 0);
    // Lesson lines are skipped without any warning.
    QVERIFY(withLessonLines.err.isEmpty());
    QCOMPARE(rowsOf(plain).size(), 20);
    // Byte-for-byte equal output shows that the lesson lines changed no value; ten ticks give 20
    // rows.
    QCOMPARE(withLessonLines.out, plain.out);
}

void TestSim::errors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("script");   // written to a file and passed with --script when set
    QTest::addColumn<int>("line");            // expected FILE:LINE, 0 for option errors
    QTest::addColumn<QString>("what");        // part of the message

    // A null QByteArray marks rows without a script. errors() tests isNull, so an empty but
    // non-null array would still be written to a file.
    const QByteArray none;
    QTest::newRow("unknown option") << QStringList{"--fast"} << none << 0 << "--fast";
    QTest::newRow("stray argument") << QStringList{"120"} << none << 0 << "120";
    QTest::newRow("--ticks without value") << QStringList{"--ticks"} << none << 0 << "--ticks";
    QTest::newRow("--ticks not a number") << QStringList{"--ticks", "ten"} << none << 0 << "ten";
    QTest::newRow("--ticks negative") << QStringList{"--ticks", "-1"} << none << 0 << "--ticks";
    QTest::newRow("--ticks too large") << QStringList{"--ticks", "99999999999"} << none << 0 << "99999999999";
    QTest::newRow("--speed real") << QStringList{"--speed", "1.5"} << none << 0 << "1.5";
    QTest::newRow("--speed negative") << QStringList{"--speed=-3"} << none << 0 << "--speed";
    QTest::newRow("--script without value") << QStringList{"--script"} << none << 0 << "--script";
    // An argument error is reported even when --help comes first, so no help is printed.
    QTest::newRow("error wins over --help") << QStringList{"--help", "--bogus"} << none << 0 << "--bogus";
    QTest::newRow("missing script file") << QStringList{"--script", "/nonexistent/x.txt"} << none << -1 << "/nonexistent/x.txt";
    QTest::newRow("script is a directory") << QStringList{"--script", "/"} << none << -1 << "/";

    QTest::newRow("unknown command") << QStringList{} << QByteArray("1 load 0 25\n# fine so far\n\n2 heat 0 25\n") << 4 << "heat";
    QTest::newRow("missing command") << QStringList{} << QByteArray("5\n") << 1 << "command";
    QTest::newRow("too few arguments") << QStringList{} << QByteArray("1 load 0\n") << 1 << "load";
    QTest::newRow("too many arguments") << QStringList{} << QByteArray("1 supply 26 1\n") << 1 << "supply";
    QTest::newRow("speed without value") << QStringList{} << QByteArray("1 speed\n") << 1 << "speed";
    QTest::newRow("tick not a number") << QStringList{} << QByteArray("x load 0 25\n") << 1 << "'x'";
    QTest::newRow("tick real") << QStringList{} << QByteArray("1.5 load 0 25\n") << 1 << "1.5";
    QTest::newRow("tick 0") << QStringList{} << QByteArray("0 load 0 25\n") << 1 << "below 1";
    // The first line is valid, so the reported line is the second.
    QTest::newRow("tick negative") << QStringList{} << QByteArray("3 load 1 0\n-2 load 0 25\n") << 2 << "below 1";
    QTest::newRow("room 4") << QStringList{} << QByteArray("1 load 4 25\n") << 1 << "0..3";
    QTest::newRow("room -1") << QStringList{} << QByteArray("1 temp -1 20\n") << 1 << "0..3";
    QTest::newRow("room not a number") << QStringList{} << QByteArray("1 setpoint left 20\n") << 1 << "left";
    QTest::newRow("load not a number") << QStringList{} << QByteArray("1 load 0 25%\n") << 1 << "25%";
    QTest::newRow("setpoint must be whole") << QStringList{} << QByteArray("1 setpoint 0 22.5\n") << 1 << "22.5";
    QTest::newRow("supply not a number") << QStringList{} << QByteArray("1 supply warm\n") << 1 << "warm";
    QTest::newRow("temp not a number") << QStringList{} << QByteArray("1 temp 0 2x\n") << 1 << "2x";
    QTest::newRow("temp nan") << QStringList{} << QByteArray("1 temp 0 nan\n") << 1 << "nan";
    QTest::newRow("temp beyond float") << QStringList{} << QByteArray("1 temp 0 1e39\n") << 1 << "1e39";
    QTest::newRow("title twice") << QStringList{} << QByteArray("title One\n1 say hi\ntitle Two\n") << 3 << "title";
    QTest::newRow("title without text") << QStringList{} << QByteArray("title   \n") << 1 << "title";
    QTest::newRow("pause with an argument") << QStringList{} << QByteArray("4 pause 10\n") << 1 << "pause";
    QTest::newRow("system neither low nor high") << QStringList{} << QByteArray("1 system medium\n") << 1 << "medium";
    QTest::newRow("units without a word") << QStringList{} << QByteArray("1 units\n") << 1 << "units";
    QTest::newRow("say without a tick") << QStringList{} << QByteArray("say hello\n") << 1 << "'say'";
    // The literal is split after \x0b because a hex escape would otherwise take the following 0 as
    // one of its digits. The message must show the escape character as '?' and still be one line.
    QTest::newRow("control characters stay on one line")
        << QStringList{} << QByteArray("1 lo\x1b[2Jad\x0b" "0 25\n") << 1 << "lo?[2Jad";
}

void TestSim::errors()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, script);
    QFETCH(int, line);
    QFETCH(QString, what);

    QString file;
    // Only a non-null script is written to a file and appended as --script after the other
    // arguments.
    if (!script.isNull()) {
        file = writeScript(script);
        QVERIFY(!file.isEmpty());
        args << QStringLiteral("--script") << file;
    }
    const Run r = runSim(args);
    // Every failure exits with code 2, writes nothing to standard output (not even the header),
    // and writes exactly one line to standard error.
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.out.isEmpty(), r.out.left(200).constData());

    const QString err = QString::fromUtf8(r.err);
    QVERIFY2(err.endsWith(QLatin1Char('\n')) && err.count(QLatin1Char('\n')) == 1, qPrintable(err));
    QString prefix = QStringLiteral("corvair-sim: ");
    // The expected prefix depends on the line. For example, the "tick 0" row expects "corvair-sim:
    // " then the script path, ":1: ", and later text containing "below 1". A -1 row expects the
    // last argument as the path, and 0 expects just "corvair-sim: ".
    if (line > 0)
        prefix += file + QLatin1Char(':') + QString::number(line) + QStringLiteral(": ");
    else if (line < 0)
        prefix += args.last() + QStringLiteral(": ");
    QVERIFY2(err.startsWith(prefix), qPrintable(err));
    QVERIFY2(err.size() > prefix.size() + 1, qPrintable(err)); // says what is wrong
    QVERIFY2(err.contains(what), qPrintable(err));
}

QTEST_GUILESS_MAIN(TestSim)
#include "tst_sim.moc"
