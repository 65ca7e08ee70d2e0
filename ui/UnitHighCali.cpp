// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UnitHighCali.h"

#include "assets/GR32_Extra.h"
#include "ui/UnitLowCali.h"

// The one instance other code can reach; the constructor sets it only while it is empty, and the
// destructor clears it only when it still points to the dying form, so a second form never
// replaces the first and a destroyed form never stays reachable.
THighCaliFrm* HighCaliFrm = nullptr;

namespace {

// Descriptions, several of them shared by steps of different boxes.
const char* const D1 =
    QT_TRANSLATE_NOOP("THighCaliFrm", "Start with the VAV box that requires the maximum fan discharge pressure to satisfy the minimum pressure at the inlet to that box.\r\n\r\nAdjust the thermostat serving the VAV box to its minimum temperature set point to ensure the VAV box is supplying the maximum air to its downstream diffusers.");
// Used by steps 2 and 28, the two boxes with two diffusers; the boxes with one diffuser use D17
// instead.
const char* const D2 =
    QT_TRANSLATE_NOOP("THighCaliFrm", "Next, each diffuser balancing damper would be opened fully.");
const char* const D3 =
    QT_TRANSLATE_NOOP("THighCaliFrm", "Measure the flow through each diffuser to arrive at a total air volume downstream of the VAV box.");
// Shared by the MAX-dial steps of all four boxes (4, 20, 30, 46), as D14 is by the four MIN-dial
// steps.
const char* const D4 =
    QT_TRANSLATE_NOOP("THighCaliFrm", "Adjust the maximum flow dial of the VAV box up or down, depending on the result.");
const char* const D5 =
    QT_TRANSLATE_NOOP("THighCaliFrm", "Check the total flow again and repeat this procedure until the maximum flow rate is within 10% of the total design flow rate.");
// D6 to D11 describe the pair boxes only (steps 6-12 and 32-38), where the two dampers are set one
// after the other and then checked again.
const char* const D6 =
    QT_TRANSLATE_NOOP("THighCaliFrm", "Close one of the balancing damper until the diffuser delivers within 10% of the design air volume flow rate.");
const char* const D7 =
    QT_TRANSLATE_NOOP("THighCaliFrm", "Establish the volume of air now leaving the other diffuser...");
const char* const D8 =
    QT_TRANSLATE_NOOP("THighCaliFrm", "... And close its balancing damper until it delivers within 10% of the design air volume flow rate.");
const char* const D9 =
    QT_TRANSLATE_NOOP("THighCaliFrm", "Once the second damper has been adjusted, it is necessary to go back to the first to ensure that, having adjusted the second, its flow rate is still within 10% of design air volume flow rate.");
const char* const D10 =
    QT_TRANSLATE_NOOP("THighCaliFrm", "If the flow rate is not correct, the damper must be readjusted.");
// Serves two consecutive steps each time (11 and 12, 37 and 38), so the diffuser check and the
// damper adjustment show the same text.
const char* const D11 =
    QT_TRANSLATE_NOOP("THighCaliFrm", "This procedure could be repeated several times, until both are correct.");
// Shared by steps 13, 23, 39 and 49, the point in every box where the thermostat moves to its
// maximum set point.
const char* const D12 =
    QT_TRANSLATE_NOOP("THighCaliFrm", "Adjust the thermostat to the maximum temperature set point so that the VAV box delivers its minimum flow rate.");
const char* const D13 =
    QT_TRANSLATE_NOOP("THighCaliFrm", "The total flow of the diffusers down stream of the VAV box is again checked.");
const char* const D14 =
    QT_TRANSLATE_NOOP("THighCaliFrm", "Adjust the minimum flow Dial of the VAV box up or down, depending on the result.");
// Only step 16 uses this text, the end of the first box; it tells the user to go on to the other
// boxes.
const char* const D15 =
    QT_TRANSLATE_NOOP("THighCaliFrm", "This procedure is repeated until the total minimum flow rate is within 10% of the minimum design flow rate.\r\n\r\nNow repeat the procedure for each VAV box and it's associated diffusers.");
// D1 without its opening paragraph: step 1 introduces the procedure with D1, and steps 17, 27 and
// 43 start the later boxes with this text.
const char* const D16 =
    QT_TRANSLATE_NOOP("THighCaliFrm", "Adjust the thermostat serving the VAV box to its minimum temperature set point to ensure the VAV box is supplying the maximum air to its downstream diffusers.");
const char* const D17 =
    QT_TRANSLATE_NOOP("THighCaliFrm", "Next, fully open the diffuser balancing damper.");
const char* const D18 =
    QT_TRANSLATE_NOOP("THighCaliFrm", "Measure the flow through the diffuser.");
const char* const D19 =
    QT_TRANSLATE_NOOP("THighCaliFrm", "Check the flow again and repeat this procedure until the maximum flow rate is within 10% of the design flow rate.");
const char* const D20 =
    QT_TRANSLATE_NOOP("THighCaliFrm", "Close the balancing damper until the diffuser delivers within 10% of the design air volume flow rate.");
const char* const D21 =
    QT_TRANSLATE_NOOP("THighCaliFrm", "The flow of the diffuser down stream of the VAV box is again checked.");
// Ends the second and third boxes (steps 26 and 42); the fourth box ends with D23, which drops the
// move to a next box because none is left.
const char* const D22 =
    QT_TRANSLATE_NOOP("THighCaliFrm", "This procedure is repeated until the total minimum flow rate is within 10% of the minimum design flow rate.\r\n\r\nNow move to the next VAV box.");
const char* const D23 =
    QT_TRANSLATE_NOOP("THighCaliFrm", "This procedure is repeated until the total minimum flow rate is within 10% of the minimum design flow rate.");
// Only the closing step 53 shows this text.
const char* const D24 =
    QT_TRANSLATE_NOOP("THighCaliFrm", "As the balancing dampers have been set for the maximum airflow rate requirements, there is no further diffuser balancing required.");

// One row of the walkthrough. Group is a pointer to member because the table is a constant shared
// by every form, while the layer groups exist per instance; AddSteps resolves it against this.
struct TStep {
    // Points to one of the seven group fields that BuildScene fills, so those fields must hold
    // their groups by the time AddSteps reads them.
    TBitmapLayerList* THighCaliFrm::*Group; // null: a closing step without targets
    // Passed with the group to AddStep. The pair groups are created at the lower boxes' places,
    // (255, 322) and (266, 300); the upper right box's steps give 255, 184 and 266, 162 instead.
    int X;                                  // design pixels
    int Y;
    // Action and Description hold the untranslated source text; AddSteps passes both through tr,
    // whose lookup finds them only in the context these markers name, THighCaliFrm.
    const char* Action;
    const char* Description;
};

// Four boxes in turn: lower right (steps 1-16), lower left (17-26), upper
// right (27-42), upper left (43-52); then the closing step.
const TStep StepTable[] = {
    {&THighCaliFrm::FThermostat, 245, 273, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the thermostat"), D1}, // 1
    {&THighCaliFrm::FDamperPair, 266, 300, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on both the highlighted dampers"), D2}, // 2
    {&THighCaliFrm::FDiffuserPair, 255, 322, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on both the highlighted diffusers"), D3}, // 3
    //: MAX and MIN are printed on the box's two dials in the picture; keep them as they are.
    {&THighCaliFrm::FMaxDial, 237, 286, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the red square labeled MAX"), D4}, // 4
    {&THighCaliFrm::FDiffuserPair, 255, 322, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on both the highlighted diffusers"), D5}, // 5
    {&THighCaliFrm::FOneDamper, 410, 300, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted damper"), D6}, // 6
    {&THighCaliFrm::FOneDiffuser, 255, 322, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted diffuser"), D7}, // 7
    {&THighCaliFrm::FOneDamper, 266, 300, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted damper"), D8}, // 8
    {&THighCaliFrm::FOneDiffuser, 400, 322, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted diffuser"), D9}, // 9
    {&THighCaliFrm::FOneDamper, 410, 300, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted damper"), D10}, // 10
    {&THighCaliFrm::FOneDiffuser, 255, 322, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted diffuser"), D11}, // 11
    {&THighCaliFrm::FOneDamper, 266, 300, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted damper"), D11}, // 12
    {&THighCaliFrm::FThermostat, 245, 273, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the thermostat"), D12}, // 13
    {&THighCaliFrm::FDiffuserPair, 255, 322, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on both the highlighted diffusers"), D13}, // 14
    {&THighCaliFrm::FMinDial, 237, 286, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the red square labeled MIN"), D14}, // 15
    {&THighCaliFrm::FDiffuserPair, 255, 322, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on both the highlighted diffusers"), D15}, // 16
    {&THighCaliFrm::FThermostat, 103, 273, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the thermostat"), D16}, // 17
    {&THighCaliFrm::FOneDamper, 126, 300, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted damper"), D17}, // 18
    {&THighCaliFrm::FOneDiffuser, 114, 322, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted diffuser"), D18}, // 19
    {&THighCaliFrm::FMaxDial, 95, 286, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the red square labeled MAX"), D4}, // 20
    {&THighCaliFrm::FOneDiffuser, 114, 322, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted diffuser"), D19}, // 21
    {&THighCaliFrm::FOneDamper, 126, 300, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted damper"), D20}, // 22
    {&THighCaliFrm::FThermostat, 103, 273, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the thermostat"), D12}, // 23
    {&THighCaliFrm::FOneDiffuser, 114, 322, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted diffuser"), D21}, // 24
    {&THighCaliFrm::FMinDial, 95, 286, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the red square labeled MIN"), D14}, // 25
    {&THighCaliFrm::FOneDiffuser, 114, 322, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted diffuser"), D22}, // 26
    {&THighCaliFrm::FThermostat, 245, 140, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the thermostat"), D16}, // 27
    {&THighCaliFrm::FDamperPair, 266, 162, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on both the highlighted dampers"), D2}, // 28
    {&THighCaliFrm::FDiffuserPair, 255, 184, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on both the highlighted diffusers"), D3}, // 29
    {&THighCaliFrm::FMaxDial, 237, 149, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the red square labeled MAX"), D4}, // 30
    {&THighCaliFrm::FDiffuserPair, 255, 184, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on both the highlighted diffusers"), D5}, // 31
    {&THighCaliFrm::FOneDamper, 410, 162, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted damper"), D6}, // 32
    {&THighCaliFrm::FOneDiffuser, 255, 184, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted diffuser"), D7}, // 33
    {&THighCaliFrm::FOneDamper, 266, 162, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted damper"), D8}, // 34
    {&THighCaliFrm::FOneDiffuser, 400, 184, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted diffuser"), D9}, // 35
    {&THighCaliFrm::FOneDamper, 410, 162, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted damper"), D10}, // 36
    {&THighCaliFrm::FOneDiffuser, 255, 184, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted diffuser"), D11}, // 37
    {&THighCaliFrm::FOneDamper, 266, 162, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted damper"), D11}, // 38
    {&THighCaliFrm::FThermostat, 245, 140, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the thermostat"), D12}, // 39
    {&THighCaliFrm::FDiffuserPair, 255, 184, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on both the highlighted diffusers"), D13}, // 40
    {&THighCaliFrm::FMinDial, 237, 149, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the red square labeled MIN"), D14}, // 41
    {&THighCaliFrm::FDiffuserPair, 255, 184, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on both the highlighted diffusers"), D22}, // 42
    {&THighCaliFrm::FThermostat, 103, 140, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the thermostat"), D16}, // 43
    {&THighCaliFrm::FOneDamper, 126, 162, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted damper"), D17}, // 44
    {&THighCaliFrm::FOneDiffuser, 114, 184, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted diffuser"), D18}, // 45
    {&THighCaliFrm::FMaxDial, 95, 149, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the red square labeled MAX"), D4}, // 46
    {&THighCaliFrm::FOneDiffuser, 114, 184, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted diffuser"), D19}, // 47
    {&THighCaliFrm::FOneDamper, 126, 162, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted damper"), D20}, // 48
    {&THighCaliFrm::FThermostat, 103, 140, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the thermostat"), D12}, // 49
    {&THighCaliFrm::FOneDiffuser, 114, 184, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted diffuser"), D21}, // 50
    {&THighCaliFrm::FMinDial, 95, 149, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the red square labeled MIN"), D14}, // 51
    {&THighCaliFrm::FOneDiffuser, 114, 184, QT_TRANSLATE_NOOP("THighCaliFrm", "Click on the highlighted diffuser"), D23}, // 52
    //: The red line under the last step, which has nothing left to click.
    {nullptr, 0, 0, QT_TRANSLATE_NOOP("THighCaliFrm", "Done"), D24}, // 53
};
// The table has 53 rows; a row added or removed without changing StepCount stops the build instead
// of leaving the form and the table out of step.
static_assert(std::size(StepTable) == THighCaliFrm::StepCount);

} // namespace

// The design's first action text is the same as step 1's, and the metric and imperial pressure
// labels share their five y positions, so switching units moves only the two range labels from x
// 320 to 340.
THighCaliFrm::THighCaliFrm(float scale, TEasyTable* images, THelpHook helpHook, QWidget* parent)
    : TCalibrationForm(
          TDesign{
              //: Window title.
              tr("High Pressure System Calibration"),
              tr("Click on the thermostat"),
              QStringLiteral("BtnPrev2"),
              QStringLiteral("BtnNext2"),
              QStringLiteral("BtnHighCali"),
              //: Switches to the other walkthrough.
              tr("&Low Pressure System"),
              tr("Low Pressure System Calibration procedure"),
              QStringLiteral("MemoDescription2"),
              tr("Describes of the current step in the High Pressure Calibration Procedure"),
              QStringLiteral("LblAction2"),
              QStringLiteral("LblAction2"),
              true,
              {{270, 38, "1000 Pa"},
               {220, 127, "500 Pa"},
               {220, 265, "500 Pa"},
               {320, 153, "10 Pa - 60 Pa"},
               {320, 291, "10 Pa - 60 Pa"}},
              // The ranges stand further right: the imperial text is longer.
              {{270, 38, "4\""},
               {220, 127, "2\""},
               {220, 265, "2\""},
               {340, 153, "0.04\" - 0.24\""},
               {340, 291, "0.04\" - 0.24\""}},
          },
          scale, images, std::move(helpHook), parent)
{
    // The base class creates these controls; the copies under this form's own names are set before
    // FormCreate runs and before the form is published through HighCaliFrm.
    BtnPrev2 = FBtnPrev;
    BtnNext2 = FBtnNext;
    BtnHighCali = FBtnSwitch;
    MemoDescription2 = FMemo;
    LblAction2 = FLblAction;
    FormCreate();
    // Reachable only once it is complete.
    if (!HighCaliFrm)
        HighCaliFrm = this;
}

// A second form, which never took HighCaliFrm, leaves the first one's entry untouched when it is
// destroyed.
THighCaliFrm::~THighCaliFrm()
{
    if (HighCaliFrm == this)
        HighCaliFrm = nullptr;
}

// The seven groups are created in a fixed order, the diffuser and damper pairs first and the dials
// last, so the thermostat and the two dials lie above the dampers and diffusers where they
// overlap.
void THighCaliFrm::BuildScene()
{
    // Drawing order: later groups lie on top.
    FBackground = AddBackground(QStringLiteral("HighPres_Balance"),
                                QStringLiteral("HighPres_Balance_Alpha"));

    // The two diffusers lie 145 design pixels apart; steps 9 and 35 put the single-diffuser group
    // at x 400, over the second diffuser of this pair.
    FDiffuserPair = AddGroup(255, 322);
    AddTarget(FDiffuserPair, QStringLiteral("HP_Diff"), QStringLiteral("HP1_Diff_Alpha"), 255, 322);
    AddTarget(FDiffuserPair, QStringLiteral("HP_Diff"), QStringLiteral("HP1_Diff_Alpha"), 400, 322);

    // The dampers lie 144 design pixels apart; steps 6, 10, 32 and 36 put the single-damper group
    // at x 410, over the second damper.
    FDamperPair = AddGroup(266, 300);
    AddTarget(FDamperPair, QStringLiteral("HP_Damp"), QStringLiteral("HP1_Damp_Alpha"), 266, 300);
    AddTarget(FDamperPair, QStringLiteral("HP_Damp"), QStringLiteral("HP1_Damp_Alpha"), 410, 300);

    // Created at 0, 0 with its target at 0, 0; the steps that use it give the place, e.g. 410, 300
    // for step 6 and 266, 300 for step 8, so one group serves both dampers of every box.
    FOneDamper = AddGroup(0, 0);
    AddTarget(FOneDamper, QStringLiteral("HP_Damp"), QStringLiteral("HP1_Damp_Alpha"), 0, 0);

    // Steps using this group give 255 or 400 on the right boxes and 114 on the left ones, with y
    // 322 below and 184 above.
    FOneDiffuser = AddGroup(0, 0);
    AddTarget(FOneDiffuser, QStringLiteral("HP_Diff"), QStringLiteral("HP1_Diff_Alpha"), 0, 0);

    // Step coordinates place it at x 245 on the right boxes and x 103 on the left ones, at y 273
    // below and y 140 above.
    FThermostat = AddGroup(0, 0);
    AddTarget(FThermostat, QStringLiteral("HP_Thermo"), QStringLiteral("HP_Thermo_Alpha"), 0, 0);

    // The MAX and MIN dials are separate groups but the steps give both the same places, e.g. 237,
    // 286 in step 4 for MAX and in step 15 for MIN; which one a step names decides the image
    // shown.
    FMaxDial = AddGroup(0, 0);
    AddTarget(FMaxDial, QStringLiteral("HP_DialMax"), QStringLiteral("HP_DialMax_Alpha"), 0, 0);

    FMinDial = AddGroup(0, 0);
    AddTarget(FMinDial, QStringLiteral("HP_DialMin"), QStringLiteral("HP_DialMin_Alpha"), 0, 0);

    AddFan();
}

// Adds all 53 rows in table order, so the walkthrough follows the table; both texts are translated
// here, in the language active when the steps are added.
void THighCaliFrm::AddSteps()
{
    // Only the closing row has no group; the check keeps this->* from being applied to a null
    // member pointer, which is undefined.
    for (const TStep& step : StepTable)
        AddStep(step.Group ? this->*step.Group : nullptr, step.X, step.Y, tr(step.Action),
                tr(step.Description));
}

// Reads LowCaliFrm at each call instead of storing it, so the answer follows that form being
// created or destroyed and is null while none exists.
TCalibrationForm* THighCaliFrm::Partner() const
{
    return LowCaliFrm;
}
