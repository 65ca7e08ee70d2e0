// SPDX-License-Identifier: GPL-3.0-or-later
// The walkthrough step list: which targets show where, and what the memo and
// the action label say, as the cursor moves.
#include "assets/GR32_Extra.h"
#include "platform/gr32/GR32.h"
#include "scene/UnitHotSpot.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <memory>

namespace {

// Builds a w by h bitmap filled with one opaque colour; the targets only need a size, so the
// colour itself is never checked.
TBitmap32 Solid(int w, int h)
{
    TBitmap32 b;
    b.SetSize(w, h);
    b.Clear(Color32(200, 30, 30));
    return b;
}

// A scene of two target groups on one image, a memo and a label.
struct Scene {
    TImage32 image;
    QPlainTextEdit memo;
    QLabel label;
    TBitmapLayerList* pair;  // two 10 x 10 targets 40 pixels apart, scale 2
    TBitmapLayerList* single;
    // The list under test; it has no memo or label until attach() runs, so steps can be added
    // before any control is attached.
    THotSpotGroupList steps;

    // Both groups are layers of image's collection, so they live as long as the image; steps refer
    // to them but never create them.
    Scene()
    {
        const TBitmap32 square = Solid(10, 10);
        pair = new TBitmapLayerList(&image.Layers(), 5, 5, nullptr, 2.0f);
        pair->AddChildAt(&square, 255, false, 5, 5);
        pair->AddChildAt(&square, 255, false, 25, 5);
        single = new TBitmapLayerList(&image.Layers(), 0, 0, nullptr, 2.0f);
        single->AddChildAt(&square, 255, false, 0, 0);
        // "initial" differs from every step's text, so a later match proves that a step wrote the
        // control.
        memo.setPlainText(QStringLiteral("initial"));
        label.setText(QStringLiteral("initial"));
    }

    void attach()
    {
        steps.Memo = &memo;
        steps.ActionLabel = &label;
    }
};

// True only for a non-empty group at exactly (left, top) with every child active; the emptiness
// check keeps a group without targets from passing vacuously.
bool AllShownAt(const TBitmapLayerList* group, float left, float top)
{
    if (group->ChildCount() == 0 || group->Location().Left != left || group->Location().Top != top)
        return false;
    for (int i = 0; i < group->ChildCount(); ++i)
        if (!IsLayerActive(group->Children(i)))
            return false;
    return true;
}

// Checks both visibility and mouse events, so a hidden target that still takes clicks counts as
// shown; an empty group passes.
bool NoneShown(const TBitmapLayerList* group)
{
    for (int i = 0; i < group->ChildCount(); ++i)
        if (group->Children(i)->Visible() || group->Children(i)->MouseEvents())
            return false;
    return true;
}

} // namespace

class TestHotSpot : public QObject {
    Q_OBJECT
private slots:
    void newListHasNoCurrentStep();
    void firstNextShowsStepZeroAtItsPlace();
    void cursorStopsAtBothEnds_data();
    void cursorStopsAtBothEnds();
    void sharedGroupMovesAndShowsEveryTargetAgain();
    void previousShowsClickedTargetsAgain();
    void descriptionLines_data();
    void descriptionLines();
    void closingStepShowsOnlyText();
    void clearDropsStepsButNotLayers();
};

void TestHotSpot::newListHasNoCurrentStep()
{
    // A bare list with no steps and no memo or label attached: stepping must neither fail nor move
    // the cursor off -1.
    THotSpotGroupList steps;
    QCOMPARE(steps.Current(), -1);
    QCOMPARE(steps.Count(), 0);
    QVERIFY(steps.CurrentLayers() == nullptr);
    // Nothing to step to and no controls attached: nothing happens.
    steps.Next();
    steps.Previous();
    QCOMPARE(steps.Current(), -1);
}

void TestHotSpot::firstNextShowsStepZeroAtItsPlace()
{
    Scene s;
    s.steps.AddHotSpot(s.pair, QStringLiteral("Click both"), QStringLiteral("First"), 100, 60);
    s.steps.AddHotSpot(s.single, QStringLiteral("Click one"), QStringLiteral("Second"), 8, 9);
    s.attach();
    QVERIFY(s.steps.CurrentLayers() == nullptr);
    QVERIFY(NoneShown(s.pair));

    // The place given to AddHotSpot, here (100,60), replaces the group's constructed corner (5,5).
    s.steps.Next();
    QCOMPARE(s.steps.Current(), 0);
    QVERIFY(s.steps.CurrentLayers() == s.pair);
    QVERIFY(AllShownAt(s.pair, 100, 60));
    // The children keep their offsets to the group's corner: (5,5) and (25,5) at scale 2.
    QCOMPARE(s.pair->Children(0)->Location(), (TFloatRect{100, 60, 120, 80}));
    // The second target sits 40 right of the first, the 40 from the scene's layout, and is 20 wide
    // because a 10-pixel square is drawn at scale 2.
    QCOMPARE(s.pair->Children(1)->Location(), (TFloatRect{140, 60, 160, 80}));
    QCOMPARE(s.memo.toPlainText(), QStringLiteral("First"));
    QCOMPARE(s.label.text(), QStringLiteral("Click both"));
    QVERIFY(NoneShown(s.single));
}

void TestHotSpot::cursorStopsAtBothEnds_data()
{
    // atEnd false: one Next, then Previous at step 0; true: two Next, then Next at step 1, the
    // last.
    QTest::addColumn<bool>("atEnd");
    QTest::newRow("Previous at the first step") << false;
    QTest::newRow("Next at the last step") << true;
}

void TestHotSpot::cursorStopsAtBothEnds()
{
    QFETCH(bool, atEnd);
    Scene s;
    s.steps.AddHotSpot(s.pair, QStringLiteral("A"), QStringLiteral("first"), 10, 10);
    s.steps.AddHotSpot(s.single, QStringLiteral("B"), QStringLiteral("last"), 20, 20);
    s.attach();
    s.steps.Next();
    if (atEnd)
        s.steps.Next();
    const int before = s.steps.Current();
    // A clicked target must stay clicked: nothing is selected again.
    TBitmapLayerList* group = s.steps.CurrentLayers();
    // If the refused move still re-showed the step, this child would be active again, and the
    // final check would catch it.
    SetLayerActive(group->Children(0), false);

    if (atEnd)
        s.steps.Next();
    else
        s.steps.Previous();

    QCOMPARE(s.steps.Current(), before);
    // The controls still hold the current step's text, written by the earlier Next.
    QCOMPARE(s.memo.toPlainText(), atEnd ? QStringLiteral("last") : QStringLiteral("first"));
    QCOMPARE(s.label.text(), atEnd ? QStringLiteral("B") : QStringLiteral("A"));
    QVERIFY(!IsLayerActive(group->Children(0)));
}

void TestHotSpot::sharedGroupMovesAndShowsEveryTargetAgain()
{
    Scene s;
    // Both steps use the same group at different places, so the move must reposition it rather
    // than show a second copy.
    s.steps.AddHotSpot(s.pair, QStringLiteral("A"), QStringLiteral("a"), 10, 300);
    s.steps.AddHotSpot(s.pair, QStringLiteral("B"), QStringLiteral("b"), 10, 40);
    s.attach();
    s.steps.Next();
    // The user clicks both targets away; the owner then moves on.
    SetLayerActive(s.pair->Children(0), false);
    SetLayerActive(s.pair->Children(1), false);
    QVERIFY(s.pair->AllChildrenInactive());

    // Even with every target clicked away, stepping on re-activates all children and moves the
    // group from (10,300) to (10,40); child 1's left edge 50 is 10 plus its 40 offset.
    s.steps.Next();
    QCOMPARE(s.steps.Current(), 1);
    QVERIFY(AllShownAt(s.pair, 10, 40));
    QCOMPARE(s.pair->Children(1)->Location(), (TFloatRect{50, 40, 70, 60}));
}

void TestHotSpot::previousShowsClickedTargetsAgain()
{
    Scene s;
    s.steps.AddHotSpot(s.pair, QStringLiteral("A"), QStringLiteral("a"), 30, 30);
    s.steps.AddHotSpot(s.single, QStringLiteral("B"), QStringLiteral("b"), 70, 90);
    s.attach();
    s.steps.Next();
    // Only the second target is clicked; stepping back must re-activate it too, not just the
    // untouched first one.
    SetLayerActive(s.pair->Children(1), false);
    s.steps.Next();
    QVERIFY(NoneShown(s.pair));
    QVERIFY(AllShownAt(s.single, 70, 90));

    s.steps.Previous();
    QVERIFY(AllShownAt(s.pair, 30, 30));
    QVERIFY(NoneShown(s.single));
    QCOMPARE(s.label.text(), QStringLiteral("A"));
}

void TestHotSpot::descriptionLines_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("one line") << QStringLiteral("Just one.") << QStringList{QStringLiteral("Just one.")};
    // Each CR LF pair ends one line, so two pairs in a row leave an empty line between the two
    // sentences.
    QTest::newRow("CR LF pairs with an empty line")
        << QStringLiteral("Set the static pressure.\r\n\r\nChoose a branch.")
        << QStringList{QStringLiteral("Set the static pressure."), QString(),
                       QStringLiteral("Choose a branch.")};
    // The space before the break is kept, not trimmed.
    QTest::newRow("blank before the break stays")
        << QStringLiteral("quantity. \r\nA few") << QStringList{QStringLiteral("quantity. "), QStringLiteral("A few")};
}

void TestHotSpot::descriptionLines()
{
    QFETCH(QString, description);
    QFETCH(QStringList, lines);
    Scene s;
    // A step without a group: only its text and label are shown.
    s.steps.AddHotSpot(nullptr, QStringLiteral("Done"), description, 0, 0);
    s.attach();
    s.steps.Next();
    // Equal block counts mean no stray carriage return made an extra line.
    QCOMPARE(s.memo.document()->blockCount(), lines.size());
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(s.memo.document()->findBlockByNumber(i).text(), lines[i]);
    // No carriage return survives into the memo.
    QVERIFY(!s.memo.toPlainText().contains(QLatin1Char('\r')));
}

void TestHotSpot::closingStepShowsOnlyText()
{
    Scene s;
    s.steps.AddHotSpot(s.single, QStringLiteral("Click"), QStringLiteral("measure"), 40, 40);
    s.steps.AddHotSpot(nullptr, QStringLiteral("Done"), QStringLiteral("self-balancing"), 0, 0);
    s.attach();
    s.steps.Next();
    // Taken while step 0 is current, to show that the closing step leaves the old group where it
    // was.
    const TFloatRect placed = s.single->Location();
    s.steps.Next();

    QCOMPARE(s.steps.Current(), 1);
    QVERIFY(s.steps.CurrentLayers() == nullptr);
    QVERIFY(NoneShown(s.single));
    QVERIFY(NoneShown(s.pair));
    QCOMPARE(s.single->Location(), placed);
    QCOMPARE(s.memo.toPlainText(), QStringLiteral("self-balancing"));
    QCOMPARE(s.label.text(), QStringLiteral("Done"));
}

void TestHotSpot::clearDropsStepsButNotLayers()
{
    Scene s;
    s.steps.AddHotSpot(s.pair, QStringLiteral("A"), QStringLiteral("a"), 1, 2);
    s.attach();
    s.steps.Next();
    // Counted after step 0 has shown its group, so Clear must drop the steps without removing any
    // layer from the image.
    const int layers = s.image.Layers().Count();
    s.steps.Clear();
    QCOMPARE(s.steps.Count(), 0);
    QCOMPARE(s.steps.Current(), -1);
    QVERIFY(s.steps.CurrentLayers() == nullptr);
    QCOMPARE(s.image.Layers().Count(), layers);
}

QTEST_MAIN(TestHotSpot)
#include "tst_hotspot.moc"
