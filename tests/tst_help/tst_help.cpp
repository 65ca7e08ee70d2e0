// SPDX-License-Identifier: GPL-3.0-or-later
// The in-program help window, on the real help file beside the program.

#include "platform/vcl/Messages.h"
#include "ui/HelpViewer.h"

#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCursor>
#include <QtTest>

class TestHelp : public QObject {
    Q_OBJECT

private:
    // True when the anchor's line lies inside the visible part of the page.
    static bool AnchorVisible(QTextBrowser* browser, const QString& topic)
    {
        // FindHelpAnchor returns a document position, or a negative value when the page has no
        // such anchor.
        const int position = FindHelpAnchor(browser->document(), topic);
        if (position < 0)
            return false;
        QTextCursor cursor(browser->document());
        cursor.setPosition(position);
        // cursorRect gives viewport coordinates, so the anchor counts as visible only if its line
        // lies within the viewport's rectangle.
        return browser->viewport()->rect().contains(browser->cursorRect(cursor));
    }

private slots:
    void init()
    {
        // Each test starts with the shared viewer hidden, so checks for visibility reflect only
        // that test's own calls.
        if (SharedHelpViewer())
            SharedHelpViewer()->hide();
    }

    void helpFileIsBesideTheProgram()
    {
        QVERIFY2(QFileInfo(DefaultHelpFilePath()).isFile(), qPrintable(DefaultHelpFilePath()));
        // The help file must sit in a folder named Help.
        QCOMPARE(QFileInfo(DefaultHelpFilePath()).dir().dirName(), QStringLiteral("Help"));
    }

    void opensAtTopic_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::newRow("main window") << QStringLiteral("Main_System");
        QTest::newRow("close-up") << QStringLiteral("Zoom");
        QTest::newRow("calibration") << QStringLiteral("Calibration_Form");
    }

    void opensAtTopic()
    {
        QFETCH(QString, topic);
        // Collects the messages shown while it exists. Any message here would mean the file or
        // topic failed to load, and the failure message lists them.
        TMessageRecorder recorder;
        ShowHelpFile(DefaultHelpFilePath(), topic);
        QVERIFY2(recorder.messages().isEmpty(), qPrintable(recorder.messages().join('\n')));

        THelpViewer* viewer = SharedHelpViewer();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QVERIFY(viewer->isWindow());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Help"));
        QCOMPARE(LastShownHelpTopic(), topic);
        QVERIFY(FindHelpAnchor(viewer->Browser->document(), topic) >= 0);
        // Finding the anchor is not enough: the page must also have been scrolled so that the
        // anchor shows.
        QVERIFY2(AnchorVisible(viewer->Browser, topic), "the page is not scrolled to the topic");
    }

    // The window system adds the program's name to every title; the help
    // window's own title does not name it again.
    void titleLeavesTheProgramNameToTheWindowSystem()
    {
        const QString program = QStringLiteral("Corvane-Air Calorift");
        QGuiApplication::setApplicationDisplayName(program);
        ShowHelpFile(DefaultHelpFilePath(), QStringLiteral("Main_System"));
        const QString title = SharedHelpViewer()->windowTitle();
        // The display name is cleared before the checks, so a failing check does not leave it set
        // for later tests.
        QGuiApplication::setApplicationDisplayName(QString());
        QVERIFY2(!title.contains(program), qPrintable(title));
        QVERIFY(title.contains(QStringLiteral("Help")));
    }

    // The same viewer, reused: a later topic scrolls back up to an earlier one.
    void oneViewerForAllTopics()
    {
        ShowHelpFile(DefaultHelpFilePath(), QStringLiteral("Calibration_Form"));
        THelpViewer* first = SharedHelpViewer();
        // The test expects Calibration_Form to lie further down the page than Main_System. Showing
        // Main_System in the same viewer must then lower the scroll position.
        const int low = first->Browser->verticalScrollBar()->value();
        ShowHelpFile(DefaultHelpFilePath(), QStringLiteral("Main_System"));
        QCOMPARE(SharedHelpViewer(), first);
        QVERIFY(first->Browser->verticalScrollBar()->value() < low);
        QVERIFY(AnchorVisible(first->Browser, QStringLiteral("Main_System")));
    }

    void backAndForward()
    {
        ShowHelpFile(DefaultHelpFilePath(), QStringLiteral("Zoom"));
        ShowHelpFile(DefaultHelpFilePath(), QStringLiteral("Calibration_Form"));
        THelpViewer* viewer = SharedHelpViewer();
        // Two topics shown one after the other make two history entries, so Back is enabled.
        QVERIFY(viewer->BtnBack->isEnabled());

        QTest::mouseClick(viewer->BtnBack, Qt::LeftButton);
        QCOMPARE(viewer->Browser->source().fragment(), QStringLiteral("Zoom"));
        QVERIFY(viewer->BtnForward->isEnabled());

        QTest::mouseClick(viewer->BtnForward, Qt::LeftButton);
        QCOMPARE(viewer->Browser->source().fragment(), QStringLiteral("Calibration_Form"));

        QTest::mouseClick(viewer->BtnClose, Qt::LeftButton);
        QVERIFY(!viewer->isVisible());
    }

    void missingFile_data()
    {
        // The rows cover a file in a folder that does not exist, a path that names a folder, and
        // an empty path. The message quotes each path as given, even when it is empty.
        QTest::addColumn<QString>("path");
        QTest::newRow("no such file") << QDir::temp().filePath(QStringLiteral("no-such-dir/Corv_Air.html"));
        QTest::newRow("a folder") << QDir::tempPath();
        QTest::newRow("empty path") << QString();
    }

    void missingFile()
    {
        QFETCH(QString, path);
        // A valid help file is shown first and then hidden, so the test checks that a failing call
        // does not show the viewer again.
        ShowHelpFile(DefaultHelpFilePath(), QStringLiteral("Zoom"));
        SharedHelpViewer()->hide();

        TMessageRecorder recorder;
        ShowHelpFile(path, QStringLiteral("Zoom"));
        QCOMPARE(recorder.messages(), QStringList{QStringLiteral("Help file not found: ") + path});
        QVERIFY(!SharedHelpViewer()->isVisible());
    }

    void missingTopic()
    {
        TMessageRecorder recorder;
        ShowHelpFile(DefaultHelpFilePath(), QStringLiteral("No_Such_Topic"));
        QCOMPARE(recorder.messages(), QStringList{QStringLiteral("Help topic not found: No_Such_Topic")});
        // The file is still there to read.
        QVERIFY(SharedHelpViewer()->isVisible());
        // After a missing topic the viewer still shows the file, but the last shown topic is empty
        // rather than the requested one.
        QVERIFY(LastShownHelpTopic().isEmpty());
    }

    // Another help file (a fixture) replaces the page, and its own topics count.
    void otherFileReplacesThePage()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Other.html"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A one-page fixture whose only anchor is "Only".
        file.write("<html><body><h1><a name=\"Only\">Only topic</a></h1><p>Text.</p></body></html>");
        file.close();

        TMessageRecorder recorder;
        ShowHelpFile(path, QStringLiteral("Zoom"));
        // The default file's topic Zoom is not in the fixture, which shows the viewer searches the
        // file it was given.
        QCOMPARE(recorder.messages(), QStringList{QStringLiteral("Help topic not found: Zoom")});
        // The recorder is cleared, so the next check sees only messages from the following call.
        recorder.clear();
        ShowHelpFile(path, QStringLiteral("Only"));
        QVERIFY(recorder.messages().isEmpty());
        QCOMPARE(LastShownHelpTopic(), QStringLiteral("Only"));

        // Going back to the default file must reload it, since Zoom was not found in the fixture
        // page.
        ShowHelpFile(DefaultHelpFilePath(), QStringLiteral("Zoom"));
        QVERIFY(recorder.messages().isEmpty());
        QCOMPARE(LastShownHelpTopic(), QStringLiteral("Zoom"));
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
