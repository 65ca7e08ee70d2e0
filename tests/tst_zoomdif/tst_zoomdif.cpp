// SPDX-License-Identifier: GPL-3.0-or-later
// The diffuser close-up, driven through its real controls: the main window's
// assignments, the user's clicks and arrows, the animation tick (called
// directly) and the keys.

#include "platform/vcl/Messages.h"
#include "platform/vcl/Screen.h"
#include "ui/HelpViewer.h"
#include "ui/UnitZoomDif.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Which stored picture ImageDiff shows: its index, -1 for none, -2 when the
// shown picture matches more than one store.
int ShownPicture(const TVSDFrm& w)
{
    // Converting to QImage lets the pixels be compared directly with each store's picture.
    const QImage shown = w.ImageDiff->pixmap().toImage();
    // A null pixmap means nothing is shown, for example after an empty store.
    if (shown.isNull())
        return -1;
    int found = -1;
    // Every store is compared rather than stopping at the first match, so a shown picture equal to
    // two stores comes back as -2 instead of the lower index.
    for (int i = 0; i < TVSDFrm::PictureCount; ++i) {
        if (w.StoredPicture(i).toImage() == shown) {
            if (found != -1)
                return -2;
            found = i;
        }
    }
    return found;
}

// Builds the style option the spin box paints with, so subControlRect returns the arrow's
// rectangle in the current style. Both steps are marked enabled so the style lays out both arrows
// whatever the value.
QPoint ArrowPoint(QSpinBox* spin, QStyle::SubControl which)
{
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = spin->buttonSymbols();
    option.frame = spin->hasFrame();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return spin->style()->subControlRect(QStyle::CC_SpinBox, &option, which, spin).center();
}

// A real mouse click on the arrow, so the spin box handles it as the user's step and takes the
// focus. setValue would do neither.
void ClickArrow(QSpinBox* spin, QStyle::SubControl which)
{
    QTest::mouseClick(spin, Qt::LeftButton, {}, ArrowPoint(spin, which));
}

// One call the help hook received: the topic and the key code.
struct KeyCall {
    QString topic;
    int key;
};

} // namespace

// init builds a fresh window for every test under faked 800×600, 96 ppi metrics. cleanup destroys
// it before the real metrics return.
class TestZoomDif : public QObject {
    Q_OBJECT

private:
    // Owns the window under test. Replacing it (as picturesAtDevicePixelRatio2 does) builds a
    // window under new metrics.
    std::unique_ptr<TVSDFrm> w;
    // Filled by the help hook lambda in keysGoToHelpHook and cleared in init.
    QList<KeyCall> keyCalls;

    // Shows the window as the active one, so controls can take the focus.
    void Activate()
    {
        w->show();
        // The window must be active for setFocus and key events to reach its controls.
        QApplication::setActiveWindow(w.get());
        QCOMPARE(QApplication::activeWindow(), w.get());
    }

    // Keeps the real 200 ms timer from firing while a test spins events;
    // the tests run the animation tick themselves.
    void HoldRealTimer() { w->Timer1->setInterval(24 * 3600 * 1000); }

    // Manual has to be checked first, because Animate is disabled until then (see creationState).
    // Checking Animate is what starts Timer1.
    void StartAnimation()
    {
        QTest::mouseClick(w->CheckManual, Qt::LeftButton);
        QVERIFY(w->CheckManual->isChecked());
        QTest::mouseClick(w->CheckAnimate, Qt::LeftButton);
        QVERIFY(w->CheckAnimate->isChecked());
        QVERIFY(w->Timer1->isActive());
    }

private slots:
    void init()
    {
        // The metrics are set before the window is built, because the window takes its position
        // from them.
        TScreen::SetMetrics(800, 600, 96);
        w = std::make_unique<TVSDFrm>();
        keyCalls.clear();
    }

    void cleanup()
    {
        // The window goes first, while the faked metrics still hold.
        w.reset();
        TScreen::ResetMetrics();
    }

    void windowIsBorderlessOnTopAndAtDesignSize()
    {
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(w->isWindow());
        // The design size, unchanged because 800×600 gives a scale factor of 1.0.
        QCOMPARE(w->size(), QSize(361, 301));
        // Centred with integer division: (800 - 361) / 2 = 219 and (600 - 301) / 2 = 149.
        QCOMPARE(w->pos(), QPoint((800 - 361) / 2, (600 - 301) / 2));
        // The global VSDFrm points at the window just built.
        QCOMPARE(VSDFrm, w.get());
        QCOMPARE(w->Timer1->interval(), 200);
        // Thirty to 100 in steps of 10 gives eight disc openings, pictures 0 to 7, by (value - 30)
        // / 10.
        QCOMPARE(w->SpinDiscOpening->minimum(), 30);
        QCOMPARE(w->SpinDiscOpening->maximum(), 100);
        QCOMPARE(w->SpinDiscOpening->singleStep(), 10);
        // The longest room name fits the caption.
        w->lblCaption->setText(QStringLiteral("Centre: Right"));
        QVERIFY(w->lblCaption->width()
                >= w->lblCaption->fontMetrics().horizontalAdvance(w->lblCaption->text()));
        // The caption is drawn over the picture, not under it.
        QVERIFY(w->ImageDiff->geometry().intersects(w->lblCaption->geometry()));
        // Qt paints later siblings over earlier ones, so the caption has to come after ImageDiff
        // among the panel's children.
        QVERIFY(w->PanelDiffuser->children().indexOf(w->lblCaption)
                > w->PanelDiffuser->children().indexOf(w->ImageDiff));
    }

    void storedPicturesAreNineDistinctTransparentPictures()
    {
        QCOMPARE(w->FPictures.size(), TVSDFrm::PictureCount);
        for (int i = 0; i < TVSDFrm::PictureCount; ++i) {
            const QImage picture = w->StoredPicture(i).toImage();
            QVERIFY2(!picture.isNull(), qPrintable(QStringLiteral("picture %1 missing").arg(i)));
            QCOMPARE(picture.size(), QSize(345, 190));
            QVERIFY(picture.hasAlphaChannel());
            // The stores stay hidden. Only ImageDiff shows a picture.
            QVERIFY(w->FPictures[i]->isHidden());
            // Each picture is compared with every earlier one, so no two stores match and
            // ShownPicture never has to return -2 for a real picture.
            for (int j = 0; j < i; ++j)
                QVERIFY2(picture != w->StoredPicture(j).toImage(),
                         qPrintable(QStringLiteral("pictures %1 and %2 are the same").arg(j).arg(i)));
        }
    }

    // At 200 % the stored pictures are the close-up pictures drawn at twice
    // the size, shown in the design-size place.
    void picturesAtDevicePixelRatio2()
    {
        // The pictures are made when the window is built, so the window is rebuilt after the
        // metrics change to a pixel ratio of 2.
        w.reset();
        TScreen::SetMetrics(800, 600, 96, 2.0);
        w = std::make_unique<TVSDFrm>();
        for (int i = 0; i < TVSDFrm::PictureCount; ++i) {
            const QPixmap picture = w->StoredPicture(i);
            QCOMPARE(picture.devicePixelRatio(), 2.0);
            // The pixel size is doubled to 690×380, while the device-independent size stays at
            // 345×190.
            QCOMPARE(picture.size(), QSize(690, 380));
            QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(345, 190));
        }
        QTest::mouseClick(w->CheckManual, Qt::LeftButton);
        w->SpinDiscOpening->setValue(60);
        // At 60 the index is (60 - 30) / 10 = 3. The label keeps its design size.
        QCOMPARE(w->ImageDiff->size(), QSize(345, 190));
        QCOMPARE(w->ImageDiff->pixmap().toImage(), w->StoredPicture(3).toImage());
    }

    void creationState()
    {
        // A new window starts at the lowest opening, picture 0, moving up, with no user hold and
        // only Manual enabled.
        QCOMPARE(w->SpinDiscOpening->value(), 30);
        QCOMPARE(w->FPictureIndex, 0);
        QCOMPARE(w->FAnimationStep, 1);
        QCOMPARE(w->FSpinFocused, false);
        QCOMPARE(ShownPicture(*w), 0);
        QCOMPARE(w->lblCaption->text(), QStringLiteral("Room"));
        QVERIFY(!w->CheckManual->isChecked());
        QVERIFY(w->CheckManual->isEnabled());
        QVERIFY(!w->SpinDiscOpening->isEnabled());
        QVERIFY(!w->CheckAnimate->isEnabled());
        QVERIFY(!w->CheckHeatMode->isEnabled());
        QVERIFY(!w->Timer1->isActive());
    }

    // The main window sets the rounded opening; the picture is the 10 % step
    // at or below it.
    void followingShowsStepAtOrBelow_data()
    {
        // The expected picture is (value - 30) / 10 rounded down: 47 gives 1 and 99 gives 6.
        // Openings outside 30..100 are clamped by the spin range first: 130 becomes 100 (picture
        // 7) and 12 becomes 30 (picture 0).
        QTest::addColumn<int>("opening");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("picture");
        QTest::newRow("30") << 30 << 30 << 0;
        QTest::newRow("39") << 39 << 39 << 0;
        QTest::newRow("47") << 47 << 47 << 1;
        QTest::newRow("48") << 48 << 48 << 1;
        QTest::newRow("70") << 70 << 70 << 4;
        QTest::newRow("99") << 99 << 99 << 6;
        QTest::newRow("100") << 100 << 100 << 7;
        QTest::newRow("above range clamps") << 130 << 100 << 7;
        QTest::newRow("below range clamps") << 12 << 30 << 0;
    }

    void followingShowsStepAtOrBelow()
    {
        QFETCH(int, opening);
        QFETCH(int, value);
        QFETCH(int, picture);
        // Start away from the target so the change handler has to run.
        w->SpinDiscOpening->setValue(opening > 60 ? 40 : 80);
        w->SpinDiscOpening->setValue(opening);
        // The main window assigns in this order, the opening and then the heat state. The picture
        // is checked only after both.
        w->CheckHeatMode->setChecked(false);
        QCOMPARE(w->SpinDiscOpening->value(), value);
        QCOMPARE(w->FPictureIndex, picture);
        QCOMPARE(ShownPicture(*w), picture);
        // Following the main window never turns on manual mode.
        QVERIFY(!w->CheckManual->isChecked());
    }

    // A store left empty (a picture that could not be read) shows nothing.
    void emptyStoreShowsNoPicture()
    {
        // Image3 is the store for index 3, the picture for 60.
        w->Image3->clear();
        w->SpinDiscOpening->setValue(60);
        QCOMPARE(w->FPictureIndex, 3);
        QVERIFY(w->ImageDiff->pixmap().isNull());
        w->SpinDiscOpening->setValue(70);
        // The other stores are unaffected by the empty one.
        QCOMPARE(ShownPicture(*w), 4);
    }

    void followingHeatState()
    {
        w->SpinDiscOpening->setValue(70);
        w->CheckHeatMode->setChecked(false);
        QCOMPARE(ShownPicture(*w), 4);

        // The room starts heating: heat picture, value back to 30.
        w->SpinDiscOpening->setValue(70);
        w->CheckHeatMode->setChecked(true);
        QCOMPARE(w->SpinDiscOpening->value(), 30);
        QCOMPARE(ShownPicture(*w), TVSDFrm::HeatPicture);

        // Still heating, the disc opens: the disc picture shows again.
        w->SpinDiscOpening->setValue(60);
        w->CheckHeatMode->setChecked(true);
        // The opening moved from 30 to 60 while heat stayed on, so the disc picture (60 - 30) / 10
        // = 3 replaces the heat picture.
        QCOMPARE(ShownPicture(*w), 3);

        // Still heating, same opening: nothing changes.
        w->SpinDiscOpening->setValue(60);
        w->CheckHeatMode->setChecked(true);
        QCOMPARE(ShownPicture(*w), 3);

        // Heating stops: the 30 % picture, whatever the value.
        w->SpinDiscOpening->setValue(60);
        w->CheckHeatMode->setChecked(false);
        QCOMPARE(w->SpinDiscOpening->value(), 60);
        // The value stays at 60, yet picture 0 shows. The picture does not follow the value here.
        QCOMPARE(ShownPicture(*w), 0);
    }

    void manualModeEnablesTheThree()
    {
        w->show();
        QTest::mouseClick(w->CheckManual, Qt::LeftButton);
        QVERIFY(w->CheckManual->isChecked());
        QVERIFY(w->SpinDiscOpening->isEnabled());
        QVERIFY(w->CheckAnimate->isEnabled());
        QVERIFY(w->CheckHeatMode->isEnabled());
        // Enabling the controls leaves the picture as it was.
        QCOMPARE(ShownPicture(*w), 0);
    }

    void heatModeByHand()
    {
        Activate();
        HoldRealTimer();
        QTest::mouseClick(w->CheckManual, Qt::LeftButton);
        // Four clicks of 10 each take 30 to 70, which is picture 4.
        for (int i = 0; i < 4; ++i)
            ClickArrow(w->SpinDiscOpening, QStyle::SC_SpinBoxUp);
        QCOMPARE(w->SpinDiscOpening->value(), 70);
        QCOMPARE(ShownPicture(*w), 4);

        QTest::mouseClick(w->CheckHeatMode, Qt::LeftButton);
        QVERIFY(w->CheckHeatMode->isChecked());
        // Turning heat on by hand sets the opening to 30 and the index to 0, and shows the heat
        // picture instead of picture 0.
        QCOMPARE(w->SpinDiscOpening->value(), 30);
        QCOMPARE(w->FPictureIndex, 0);
        QCOMPARE(ShownPicture(*w), TVSDFrm::HeatPicture);
        QVERIFY(!w->CheckAnimate->isChecked());
        QVERIFY(!w->Timer1->isActive());

        QTest::mouseClick(w->CheckHeatMode, Qt::LeftButton);
        QVERIFY(!w->CheckHeatMode->isChecked());
        // Turning heat off shows the picture for the current index, 0.
        QCOMPARE(ShownPicture(*w), 0);
    }

    void heatModeStopsAnimation()
    {
        w->show();
        HoldRealTimer();
        StartAnimation();
        // Two ticks take the opening from 30 to 50 before heat mode cuts in.
        w->Timer1Timer();
        w->Timer1Timer();
        QTest::mouseClick(w->CheckHeatMode, Qt::LeftButton);
        QVERIFY(!w->CheckAnimate->isChecked());
        QVERIFY(!w->Timer1->isActive());
        // Heat mode stops the timer and puts the opening back to 30 as it does by hand.
        QCOMPARE(w->SpinDiscOpening->value(), 30);
        QCOMPARE(ShownPicture(*w), TVSDFrm::HeatPicture);
    }

    void animateClearsHeatAndSwings()
    {
        w->show();
        HoldRealTimer();
        QTest::mouseClick(w->CheckManual, Qt::LeftButton);
        w->SpinDiscOpening->setValue(80);
        QTest::mouseClick(w->CheckHeatMode, Qt::LeftButton);
        QVERIFY(w->CheckHeatMode->isChecked());

        // Animate clears heat mode and starts from 30, going up (step +1).
        QTest::mouseClick(w->CheckAnimate, Qt::LeftButton);
        QVERIFY(w->CheckAnimate->isChecked());
        QVERIFY(!w->CheckHeatMode->isChecked());
        QVERIFY(w->Timer1->isActive());
        QCOMPARE(w->SpinDiscOpening->value(), 30);
        QCOMPARE(w->FAnimationStep, 1);
        QCOMPARE(ShownPicture(*w), 0);

        // Up to 100 %, down to 30 %, and up again: a full swing is 14 steps.
        const QList<int> expected = {40, 50, 60, 70, 80, 90, 100, 90, 80, 70, 60, 50, 40, 30, 40, 50};
        for (int step = 0; step < expected.size(); ++step) {
            w->Timer1Timer();
            const int value = expected[step];
            QCOMPARE(w->SpinDiscOpening->value(), value);
            // For example, 90 gives index (90 - 30) / 10 = 6.
            QCOMPARE(w->FPictureIndex, (value - 30) / 10);
            QCOMPARE(ShownPicture(*w), (value - 30) / 10);
            QVERIFY(w->CheckAnimate->isChecked());
            QVERIFY(w->Timer1->isActive());
        }
    }

    void animateRestartsFromThirty()
    {
        w->show();
        HoldRealTimer();
        StartAnimation();
        // Seven ticks reach 100, and two more give 90 and 80, with the step now -1.
        for (int i = 0; i < 9; ++i)   // up to 100 and back to 80, moving down
            w->Timer1Timer();
        QCOMPARE(w->SpinDiscOpening->value(), 80);
        QCOMPARE(w->FAnimationStep, -1);

        QTest::mouseClick(w->CheckAnimate, Qt::LeftButton);   // stops where it stands
        QVERIFY(!w->Timer1->isActive());
        QCOMPARE(w->SpinDiscOpening->value(), 80);
        // Stopping keeps 80, which is picture (80 - 30) / 10 = 5.
        QCOMPARE(ShownPicture(*w), 5);

        // Starting again does not resume at 80: the opening and the direction are reset.
        QTest::mouseClick(w->CheckAnimate, Qt::LeftButton);   // starts over at 30, going up
        QCOMPARE(w->SpinDiscOpening->value(), 30);
        QCOMPARE(w->FAnimationStep, 1);
        w->Timer1Timer();
        QCOMPARE(w->SpinDiscOpening->value(), 40);
    }

    // The user's arrows take the disc over from the animation and from heat mode.
    void userArrowStopsAnimation_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("value");
        // Three ticks leave the opening at 60, so one step up gives 70 and one step down gives 50.
        QTest::newRow("mouse on up arrow") << QStringLiteral("mouse up") << 70;
        QTest::newRow("mouse on down arrow") << QStringLiteral("mouse down") << 50;
        QTest::newRow("up key") << QStringLiteral("key up") << 70;
        QTest::newRow("down key") << QStringLiteral("key down") << 50;
    }

    void userArrowStopsAnimation()
    {
        QFETCH(QString, how);
        QFETCH(int, value);
        Activate();
        HoldRealTimer();
        StartAnimation();
        for (int i = 0; i < 3; ++i)
            w->Timer1Timer();
        QCOMPARE(w->SpinDiscOpening->value(), 60);
        // The ticks change the value without counting as the user's hold.
        QVERIFY(!w->FSpinFocused);

        if (how == QLatin1String("mouse up"))
            ClickArrow(w->SpinDiscOpening, QStyle::SC_SpinBoxUp);
        else if (how == QLatin1String("mouse down"))
            ClickArrow(w->SpinDiscOpening, QStyle::SC_SpinBoxDown);
        else {
            // Arrow keys reach the spin box only while it has the focus.
            w->SpinDiscOpening->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w->SpinDiscOpening, how == QLatin1String("key up") ? Qt::Key_Up : Qt::Key_Down);
        }

        // The mouse click and the focused key both count as the user taking over.
        QVERIFY(w->FSpinFocused);
        QCOMPARE(w->SpinDiscOpening->value(), value);
        QVERIFY(!w->Timer1->isActive());
        QVERIFY(!w->CheckAnimate->isChecked());
        QVERIFY(!w->CheckHeatMode->isChecked());
        // The new value's picture shows, for example (70 - 30) / 10 = 4.
        QCOMPARE(ShownPicture(*w), (value - 30) / 10);
    }

    void userArrowLeavesHeatMode()
    {
        Activate();
        QTest::mouseClick(w->CheckManual, Qt::LeftButton);
        QTest::mouseClick(w->CheckHeatMode, Qt::LeftButton);
        QCOMPARE(ShownPicture(*w), TVSDFrm::HeatPicture);
        // Heat mode had set 30, so one step up gives 40 and picture 1, and heat mode is cleared.
        ClickArrow(w->SpinDiscOpening, QStyle::SC_SpinBoxUp);
        QVERIFY(!w->CheckHeatMode->isChecked());
        QCOMPARE(w->SpinDiscOpening->value(), 40);
        QCOMPARE(ShownPicture(*w), 1);
    }

    void spinTextCannotBeTyped()
    {
        Activate();
        QTest::mouseClick(w->CheckManual, Qt::LeftButton);
        w->SpinDiscOpening->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w->SpinDiscOpening, QStringLiteral("95"));
        QTest::keyClick(w->SpinDiscOpening, Qt::Key_Backspace);
        QTest::keyClick(w->SpinDiscOpening, Qt::Key_Return);
        // The typed digits, Backspace and Return leave both the value and the text at 30. The edit
        // takes no typing.
        QCOMPARE(w->SpinDiscOpening->value(), 30);
        QCOMPARE(w->SpinDiscOpening->text(), QStringLiteral("30"));
    }

    // Holding the focus in the spin edit stops the animation at its next step.
    void focusedSpinStopsAnimationAtNextStep()
    {
        Activate();
        HoldRealTimer();
        StartAnimation();
        // Taking the focus by Tab, with no value change, is already the user's hold.
        w->SpinDiscOpening->setFocus(Qt::TabFocusReason);
        QVERIFY(w->FSpinFocused);
        // The pending tick still runs once (30 to 40) and then stops the animation.
        w->Timer1Timer();
        QCOMPARE(w->SpinDiscOpening->value(), 40);
        QCOMPARE(ShownPicture(*w), 1);
        QVERIFY(!w->CheckAnimate->isChecked());
        QVERIFY(!w->Timer1->isActive());

        // Moving on to another control ends the user's hold.
        w->BtnClose->setFocus(Qt::TabFocusReason);
        // The hold is cleared on the focus moving away, not on a value change.
        QVERIFY(!w->FSpinFocused);
    }

    void clearingManualStopsAnimation()
    {
        w->show();
        HoldRealTimer();
        StartAnimation();
        // Two ticks: 30, then 40, then 50, which is picture 2.
        w->Timer1Timer();
        w->Timer1Timer();
        QCOMPARE(ShownPicture(*w), 2);

        QTest::mouseClick(w->CheckManual, Qt::LeftButton);
        QVERIFY(!w->CheckManual->isChecked());
        QVERIFY(!w->CheckAnimate->isChecked());
        QVERIFY(!w->Timer1->isActive());
        QVERIFY(!w->SpinDiscOpening->isEnabled());
        QVERIFY(!w->CheckAnimate->isEnabled());
        QVERIFY(!w->CheckHeatMode->isEnabled());
        // Leaving manual mode keeps the opening and the picture where the animation left them.
        QCOMPARE(w->SpinDiscOpening->value(), 50);
        QCOMPARE(ShownPicture(*w), 2);
    }

    void clearingManualKeepsHeatMode()
    {
        w->show();
        QTest::mouseClick(w->CheckManual, Qt::LeftButton);
        QTest::mouseClick(w->CheckHeatMode, Qt::LeftButton);
        QTest::mouseClick(w->CheckManual, Qt::LeftButton);
        // Heat mode stays checked and its picture stays, although the box is now disabled.
        QVERIFY(w->CheckHeatMode->isChecked());
        QVERIFY(!w->CheckHeatMode->isEnabled());
        QCOMPARE(ShownPicture(*w), TVSDFrm::HeatPicture);
    }

    void clearingManualWithFocusInSpinEndsUserHold()
    {
        Activate();
        QTest::mouseClick(w->CheckManual, Qt::LeftButton);
        ClickArrow(w->SpinDiscOpening, QStyle::SC_SpinBoxUp);
        QVERIFY(w->FSpinFocused);
        // Disabling the spin edit takes its focus away; the main window's
        // next assignment must not count as the user's.
        w->CheckManual->setChecked(false);
        // Disabling the spin box moved its focus away, and that ended the hold.
        QVERIFY(!w->FSpinFocused);
        w->SpinDiscOpening->setValue(30);
        w->CheckHeatMode->setChecked(true);
        QVERIFY(w->CheckHeatMode->isChecked());
        // With the hold ended, the main window's assignment switches heat mode on.
        QCOMPARE(ShownPicture(*w), TVSDFrm::HeatPicture);
    }

    // Every released key goes once, with the topic "Zoom", to the help hook,
    // wherever the focus is.
    void keysGoToHelpHook_data()
    {
        // The target names which control receives the key: the window itself, a check box, the
        // spin box, a label or the Close button.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("target");
        QTest::newRow("F1 on the window") << int(Qt::Key_F1) << QStringLiteral("window");
        QTest::newRow("F1 on a check box") << int(Qt::Key_F1) << QStringLiteral("check");
        QTest::newRow("F1 on the spin edit") << int(Qt::Key_F1) << QStringLiteral("spin");
        QTest::newRow("F1 on a label") << int(Qt::Key_F1) << QStringLiteral("label");
        QTest::newRow("A on the window") << int(Qt::Key_A) << QStringLiteral("window");
        QTest::newRow("Escape on the button") << int(Qt::Key_Escape) << QStringLiteral("button");
    }

    void keysGoToHelpHook()
    {
        QFETCH(int, key);
        QFETCH(QString, target);
        Activate();
        // With a hook set, keys go to the hook rather than to the help viewer.
        w->SetHelpHook([this](const QString& topic, int k) { keyCalls.append({topic, k}); });
        // Manual mode is switched on so the spin box and Animate are enabled and can take the
        // focus.
        QTest::mouseClick(w->CheckManual, Qt::LeftButton);

        QWidget* receiver = w.get();
        if (target == QLatin1String("check"))
            receiver = w->CheckAnimate;
        else if (target == QLatin1String("spin"))
            receiver = w->SpinDiscOpening;
        else if (target == QLatin1String("label"))
            receiver = w->Label1;
        else if (target == QLatin1String("button"))
            receiver = w->BtnClose;
        // A control with NoFocus, such as a label, gets the key events directly without being
        // focused.
        if (receiver != w.get() && receiver->focusPolicy() != Qt::NoFocus)
            receiver->setFocus(Qt::TabFocusReason);

        QTest::keyPress(receiver, Qt::Key(key));
        QVERIFY(keyCalls.isEmpty());   // the press alone does nothing
        QTest::keyRelease(receiver, Qt::Key(key));
        // Exactly one call per press and release, with the same key code, so the window and the
        // focused control do not both report it.
        QCOMPARE(keyCalls.size(), 1);
        QCOMPARE(keyCalls[0].topic, QStringLiteral("Zoom"));
        QCOMPARE(keyCalls[0].key, key);
        QVERIFY(w->isVisible());
    }

    void f1WithoutHookOpensHelpAtZoom()
    {
        // The default help file has to exist. On failure its path is printed.
        QVERIFY2(QFileInfo::exists(DefaultHelpFilePath()), qPrintable(DefaultHelpFilePath()));
        // The recorder catches any message, such as a failure to open help, so the test can
        // require none and no dialog waits.
        TMessageRecorder recorder;
        Activate();
        QTest::keyClick(w.get(), Qt::Key_A);
        // The viewer may not exist yet, so the test checks for it before asking whether it is
        // visible.
        QVERIFY(!SharedHelpViewer() || !SharedHelpViewer()->isVisible());

        QTest::keyClick(w.get(), Qt::Key_F1);
        QVERIFY(SharedHelpViewer());
        QVERIFY(SharedHelpViewer()->isVisible());
        QCOMPARE(LastShownHelpTopic(), QStringLiteral("Zoom"));
        QVERIFY(recorder.messages().isEmpty());
        // The shared viewer outlives this window, so it is closed here.
        SharedHelpViewer()->close();
    }

    void closeHidesAndKeepsState()
    {
        Activate();
        HoldRealTimer();
        QTest::mouseClick(w->CheckManual, Qt::LeftButton);
        // Two clicks take the opening to 50. Animate then starts over at 30, and three ticks reach
        // 60.
        ClickArrow(w->SpinDiscOpening, QStyle::SC_SpinBoxUp);
        ClickArrow(w->SpinDiscOpening, QStyle::SC_SpinBoxUp);
        QTest::mouseClick(w->CheckAnimate, Qt::LeftButton);
        w->Timer1Timer();
        w->Timer1Timer();
        w->Timer1Timer();
        w->lblCaption->setText(QStringLiteral("Right Room"));
        QCOMPARE(w->SpinDiscOpening->value(), 60);

        QTest::mouseClick(w->BtnClose, Qt::LeftButton);
        // Close hides the window rather than destroying it, so w stays valid.
        QVERIFY(!w->isVisible());

        w->show();
        QVERIFY(w->isVisible());
        QCOMPARE(w->lblCaption->text(), QStringLiteral("Right Room"));
        QVERIFY(w->CheckManual->isChecked());
        QVERIFY(w->CheckAnimate->isChecked());
        QVERIFY(!w->CheckHeatMode->isChecked());
        QCOMPARE(w->SpinDiscOpening->value(), 60);
        // 60 gives picture (60 - 30) / 10 = 3.
        QCOMPARE(ShownPicture(*w), 3);
        // The timer keeps running through hide and show.
        QVERIFY(w->Timer1->isActive());
    }
};

// A full application object is created, since the tests build and click widgets.
QTEST_MAIN(TestZoomDif)
#include "tst_zoomdif.moc"
