// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding, number formats, screen metrics, design scaling and the message hook.
#include "platform/vcl/DesignScale.h"
#include "platform/vcl/Format.h"
#include "platform/vcl/Messages.h"
#include "platform/vcl/Rounding.h"
#include "platform/vcl/Screen.h"

#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTemporaryFile>
#include <QWidget>
#include <QtTest>

#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <unistd.h>

class TestVcl : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function. It restores the C locale and drops any screen-metrics
    // override, so a German decimal comma or faked metrics cannot leak into the next test.
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        TScreen::ResetMetrics();
    }

    // Ties go to the even integer for both signs. Values off the tie round to the nearest integer.
    // Values beyond int's range saturate at its limits, and NaN gives 0.
    void roundHalfEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("0.5 down to 0") << 0.5 << 0;
        QTest::newRow("1.5 up to 2") << 1.5 << 2;
        QTest::newRow("2.5 down to 2") << 2.5 << 2;
        QTest::newRow("3.5 up to 4") << 3.5 << 4;
        QTest::newRow("-0.5 to 0") << -0.5 << 0;
        QTest::newRow("-1.5 to -2") << -1.5 << -2;
        QTest::newRow("-2.5 to -2") << -2.5 << -2;
        QTest::newRow("just below half") << 2.4999999 << 2;
        QTest::newRow("just above half") << 2.5000001 << 3;
        QTest::newRow("-2.6") << -2.6 << -3;
        // 10 × 1.28 + 74 × 1.28 is about 12.8 + 94.72 = 107.52, which is not a tie, so the result
        // is 108.
        QTest::newRow("arrow point at 1024") << 10 * 1.28 + 74 * 1.28 << 108;
        QTest::newRow("saturates high") << 1e12 << INT_MAX;
        QTest::newRow("saturates low") << -1e12 << INT_MIN;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void roundHalfEven()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(RoundHalfEven(value), expected);
    }

    // The width is a minimum. Shorter results are padded with spaces on the left ("  2"), and
    // longer ones are never cut ("123.46", "1500").
    void formatFloat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("4.2 fits") << "%4.2f" << 3.14159 << "3.14";
        QTest::newRow("4.2 too wide is not cut") << "%4.2f" << 123.456 << "123.46";
        // -0.001 rounds to zero at two places but keeps its minus sign, giving "-0.00".
        QTest::newRow("4.2 negative zero") << "%4.2f" << -0.001 << "-0.00";
        QTest::newRow("5.2 padded") << "%5.2f" << 1.0 << " 1.00";
        QTest::newRow("5.2 negative") << "%5.2f" << -1.234 << "-1.23";
        QTest::newRow("5.3 padded") << "%5.3f" << 0.5 << "0.500";
        QTest::newRow("5.3 rounds") << "%5.3f" << 0.98765 << "0.988";
        QTest::newRow("3.0 padded") << "%3.0f" << 22.0 << " 22";
        // With no decimals, ties round to even as in RoundHalfEven: 2.5 becomes 2, 3.5 becomes 4
        // and -2.5 becomes -2.
        QTest::newRow("3.0 half to even down") << "%3.0f" << 2.5 << "  2";
        QTest::newRow("3.0 half to even up") << "%3.0f" << 3.5 << "  4";
        QTest::newRow("3.0 negative half") << "%3.0f" << -2.5 << " -2";
        QTest::newRow("3.0 wider than width") << "%3.0f" << 1500.4 << "1500";
        QTest::newRow("3.0 rounds up") << "%3.0f" << 99.6 << "100";
    }
    void formatFloat()
    {
        QFETCH(QString, format);
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(FormatFloat(format.toLatin1().constData(), value), expected);
    }

    // The decimal separator comes from the default locale. No thousands grouping is added:
    // 12345.678 becomes "12345,68".
    void formatFloatUsesTheUsersDecimalSeparator_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("4.2") << "%4.2f" << 3.14159 << "3,14";
        QTest::newRow("5.2") << "%5.2f" << -1.5 << "-1,50";
        QTest::newRow("5.3") << "%5.3f" << 0.25 << "0,250";
        QTest::newRow("3.0 has none") << "%3.0f" << 7.0 << "  7";
        QTest::newRow("no grouping") << "%5.2f" << 12345.678 << "12345,68";
    }
    void formatFloatUsesTheUsersDecimalSeparator()
    {
        QFETCH(QString, format);
        QFETCH(double, value);
        QFETCH(QString, expected);
        // cleanup puts the C locale back after this test.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(FormatFloat(format.toLatin1().constData(), value), expected);
    }

    // Anything but a lone %W.Pf throws std::invalid_argument. That includes other conversions, a
    // missing conversion or percent sign, trailing text and an empty format.
    void formatFloatRefusesOtherFormats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("integer") << "%d";
        QTest::newRow("no conversion") << "%4.2";
        QTest::newRow("no percent") << "4.2f";
        QTest::newRow("trailing text") << "%4.2f m";
        QTest::newRow("empty") << "";
    }
    void formatFloatRefusesOtherFormats()
    {
        QFETCH(QString, format);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 FormatFloat(format.toLatin1().constData(), 1.0));
    }

    // Every row fits the smaller of width/800 and height/600, with the effective width being 800
    // times that factor. For 1280×1024: 1280/800 = 1.6 is below 1024/600 ≈ 1.71. For 1920×1080:
    // 1080/600 = 1.8 is below 2.4, and 800 × 1.8 = 1440.
    void scaleFactor_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<float>("scale");
        QTest::addColumn<float>("effectiveWidth");
        QTest::newRow("800x600") << 800 << 600 << 1.0f << 800.0f;
        QTest::newRow("1024x768") << 1024 << 768 << 1.28f << 1024.0f;
        QTest::newRow("1280x1024 limited by width") << 1280 << 1024 << 1.6f << 1280.0f;
        QTest::newRow("1920x1080 limited by height") << 1920 << 1080 << 1.8f << 1440.0f;
    }
    void scaleFactor()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(float, scale);
        QFETCH(float, effectiveWidth);
        // The third argument is pixels per inch. It is read back unchanged and does not enter the
        // factor.
        TScreen::SetMetrics(width, height, 120);
        QCOMPARE(TScreen::Width(), width);
        QCOMPARE(TScreen::Height(), height);
        QCOMPARE(TScreen::PixelsPerInch(), 120);
        QCOMPARE(ScaleFactorForScreen(), scale);
        QCOMPARE(EffectiveScreenWidth(), effectiveWidth);
    }

    // After ResetMetrics the override is gone, and Width and Height come from the primary screen's
    // geometry again.
    void resetMetricsReturnsToThePrimaryScreen()
    {
        TScreen::SetMetrics(1024, 768, 96);
        TScreen::ResetMetrics();
        QVERIFY(!TScreen::HasOverride());
        const QRect g = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(TScreen::Width(), g.width());
        QCOMPARE(TScreen::Height(), g.height());
    }

    // px multiplies by the factor and rounds half to even. 1.28 × 724 = 926.72 gives 927; 1.5 × 3
    // = 4.5 gives 4; 1.5 × 5 = 7.5 gives 8.
    void designScale_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<double>("design");
        QTest::addColumn<int>("pixels");
        QTest::newRow("1.0 keeps") << 1.0f << 724.0 << 724;
        QTest::newRow("1.28 of 25") << 1.28f << 25.0 << 32;
        QTest::newRow("1.28 of 724") << 1.28f << 724.0 << 927;
        QTest::newRow("1.5 of 1: half up to even") << 1.5f << 1.0 << 2;
        QTest::newRow("1.5 of 3: half down to even") << 1.5f << 3.0 << 4;
        QTest::newRow("1.5 of 5") << 1.5f << 5.0 << 8;
        QTest::newRow("1.8 of 180") << 1.8f << 180.0 << 324;
    }
    void designScale()
    {
        QFETCH(float, scale);
        QFETCH(double, design);
        QFETCH(int, pixels);
        QCOMPARE(TDesignScale(scale).px(design), pixels);
    }

    void designScalePlacesControlsAndFonts()
    {
        const TDesignScale s(1.28f);
        QWidget parent;
        auto* child = new QWidget(&parent);
        s.place(child, 5, 4, 724, 380);
        // Each number is scaled on its own: 6.4, 5.12, 926.72, 486.4.
        QCOMPARE(child->geometry(), QRect(6, 5, 927, 486));
        // 748 × 1.28 = 957.44 gives 957, and 564 × 1.28 = 721.92 gives 722.
        QCOMPARE(s.size(748, 564), QSize(957, 722));
        const QFont f = s.font(QStringLiteral("Arial Black"), 20, true);
        // 20 × 1.28 = 25.6 rounds to a pixel size of 26.
        QCOMPARE(f.pixelSize(), 26);
        QVERIFY(f.bold());
        // 13 × 0.01 = 0.13 would round to 0, yet the expected pixel size is 1.
        QCOMPARE(TDesignScale(0.01f).font(QStringLiteral("Arial"), 13).pixelSize(), 1);
    }

    // A newer recorder takes the messages while it lives. Once it is destroyed, the outer one
    // receives again, and nothing the inner one caught reaches the outer.
    void recorderCatchesMessagesAndNests()
    {
        TMessageRecorder outer;
        ShowMessage(QStringLiteral("first"));
        {
            TMessageRecorder inner;
            ShowMessage(QStringLiteral("second"));
            QCOMPARE(inner.messages(), QStringList{QStringLiteral("second")});
        }
        ShowMessage(QStringLiteral("third"));
        QCOMPARE(outer.messages(), (QStringList{QStringLiteral("first"), QStringLiteral("third")}));
    }

    // Nobody can press OK on the offscreen platform: the text goes to stderr
    // instead of a dialog that would wait for ever.
    void messageWithoutRecorderGoesToStderrOffscreen()
    {
        // The test only holds on the offscreen platform. This comparison fails elsewhere before
        // any dialog can open.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        QTemporaryFile capture;
        QVERIFY(capture.open());
        // Flushing first keeps earlier buffered stderr output out of the capture file.
        std::fflush(stderr);
        // A duplicate of the real stderr is kept so it can be restored after the message.
        const int saved = dup(fileno(stderr));
        QVERIFY(saved >= 0);
        QVERIFY(dup2(capture.handle(), fileno(stderr)) >= 0);
        ShowMessage(QStringLiteral("Bitmap Fan1 not in BitmapTable"));
        // Flushing again puts the message into the file before stderr is pointed back.
        std::fflush(stderr);
        dup2(saved, fileno(stderr));
        close(saved);
        QFile read(capture.fileName());
        QVERIFY(read.open(QIODevice::ReadOnly));
        // The exact text plus one newline, with nothing added around it.
        QCOMPARE(read.readAll(), QByteArray("Bitmap Fan1 not in BitmapTable\n"));
    }
};

// A full application object is created, since the tests build widgets.
QTEST_MAIN(TestVcl)
#include "tst_vcl.moc"
