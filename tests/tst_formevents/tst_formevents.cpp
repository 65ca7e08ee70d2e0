// SPDX-License-Identifier: GPL-3.0-or-later
// What every window does with its events the same way: its released keys
// reach it once, wherever they land in it and from no other window, and its
// activation starts and stops what it animates.
#include "ui/FormEvents.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// A window with a control at the top, one nested in a group box, and a label
// that takes no focus.
struct TWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPushButton* button = new QPushButton(QStringLiteral("Button"), window.get());
    QGroupBox* group = new QGroupBox(QStringLiteral("Group"), window.get());
    QLineEdit* nested = new QLineEdit(group);
    QList<int> keys;
    std::unique_ptr<TKeyPreview> preview;

    TWindow()
    {
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(button);
        layout->addWidget(group);
        new QVBoxLayout(group);
        group->layout()->addWidget(nested);
        preview = std::make_unique<TKeyPreview>(window.get(), [this](int key) { keys.append(key); });
    }

    QWidget* target(const QString& name) const
    {
        if (name == QLatin1String("button"))
            return button;
        if (name == QLatin1String("group"))
            return group;
        if (name == QLatin1String("nested"))
            return nested;
        return window.get();
    }
};

} // namespace

class TestFormEvents : public QObject {
    Q_OBJECT

private slots:
    void releasedKeyReachesTheWindowOnce_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("key");
        QTest::newRow("F1 on the window") << "window" << int(Qt::Key_F1);
        // A button leaves F1 alone: it climbs to the window, still once.
        QTest::newRow("F1 on a button") << "button" << int(Qt::Key_F1);
        QTest::newRow("F1 two levels down") << "nested" << int(Qt::Key_F1);
        QTest::newRow("a letter in an edit") << "nested" << int(Qt::Key_A);
        QTest::newRow("Escape on a group box") << "group" << int(Qt::Key_Escape);
    }

    void releasedKeyReachesTheWindowOnce()
    {
        QFETCH(QString, target);
        QFETCH(int, key);
        TWindow w;
        w.window->show();
        QWidget* receiver = w.target(target);
        QTest::keyPress(receiver, Qt::Key(key));
        QVERIFY(w.keys.isEmpty()); // a press alone is no key up
        QTest::keyRelease(receiver, Qt::Key(key));
        QCOMPARE(w.keys, QList<int>{key});
        // The same key again, at the same place, is a new key.
        QTest::keyClick(receiver, Qt::Key(key));
        QCOMPARE(w.keys, (QList<int>{key, key}));
    }

    void autoRepeatAndOtherWindowsAreLeftOut()
    {
        TWindow w;
        TWindow other;
        w.window->show();
        other.window->show();
        QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(w.button, &repeated);
        QVERIFY(w.keys.isEmpty());
        QTest::keyClick(other.nested, Qt::Key_F1);
        QVERIFY(w.keys.isEmpty());
        QCOMPARE(other.keys, QList<int>{Qt::Key_F1});
    }

    void previewEndsWithItsWindow()
    {
        auto w = std::make_unique<TWindow>();
        TWindow other;
        other.window->show();
        w.reset();
        QTest::keyClick(other.button, Qt::Key_F1);
        QCOMPARE(other.keys, QList<int>{Qt::Key_F1});
    }

    void activationStartsAndStops()
    {
        QWidget window;
        QStringList calls;
        TActivationWatch watch(&window, [&] { calls << QStringLiteral("activate"); },
                               [&] { calls << QStringLiteral("deactivate"); });
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(calls, QStringList{QStringLiteral("activate")});
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(calls, (QStringList{QStringLiteral("activate"), QStringLiteral("deactivate")}));
    }

    // A window loses its activation while its base class destroys it; by
    // then its own handlers must no longer run.
    void noHandlerDuringDestruction()
    {
        struct TActiveWindow : QWidget {
            QStringList* calls;
            std::unique_ptr<TActivationWatch> watch;
            explicit TActiveWindow(QStringList* log)
                : calls(log)
                , watch(std::make_unique<TActivationWatch>(this, [] {}, [this] { calls->append(QStringLiteral("deactivate")); }))
            {
            }
            ~TActiveWindow() override { calls->append(QStringLiteral("destroyed")); }
        };
        QStringList calls;
        auto window = std::make_unique<TActiveWindow>(&calls);
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window.reset();
        QCOMPARE(calls.last(), QStringLiteral("destroyed"));
    }
};

QTEST_MAIN(TestFormEvents)
#include "tst_formevents.moc"
