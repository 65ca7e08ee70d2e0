// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UnitLowCali.h"

#include "assets/GR32_Extra.h"
#include "ui/UnitHighCali.h"

// Drives the low-pressure balancing walkthrough from a table of twelve steps. Each step names a
// target group, where its highlight sits, and the action and description texts. The constructor
// gives TCalibrationForm the design texts and two sets of pressure labels, one in pascals and one
// in inches. It then points the design-named members at the base class's controls, calls
// FormCreate and publishes itself through LowCaliFrm. AddSteps reads the group members that
// BuildScene fills on the background image, and Partner links to the high-pressure walkthrough
// through HighCaliFrm.
TLowCaliFrm* LowCaliFrm = nullptr;

namespace {

// One row of the walkthrough. Group is a pointer to a member of TLowCaliFrm, not a group pointer,
// because the table is static and exists before any form; AddSteps resolves it against the form
// being built.
struct TStep {
    TBitmapLayerList* TLowCaliFrm::*Group; // null: a closing step without targets
    int X;                                 // design pixels
    int Y;
    const char* Action;
    const char* Description;
};

// Rows in the order they are shown. The texts are only marked under the TLowCaliFrm context, so
// tr() in AddSteps finds their translations. A group may recur at new spots: FStaticControl serves
// at (0, 89), (209, 238), (0, 89) again and (209, 103).
const TStep StepTable[] = {
    {&TLowCaliFrm::FDamper, 67, 258, QT_TRANSLATE_NOOP("TLowCaliFrm", "Click in the red square"),
     QT_TRANSLATE_NOOP("TLowCaliFrm", "The first task is to fully open the damper on the \"index\" branch duct (This is usually the branch duct that is furthest from the AHU, or the one that is most likely to be starved if the fan does not supply sufficient air).")},
    {&TLowCaliFrm::FDiffuserRow, 107, 326, QT_TRANSLATE_NOOP("TLowCaliFrm", "Click on each of the highlighted diffusers"),
     QT_TRANSLATE_NOOP("TLowCaliFrm", "Next, fully open all the diffusers on the branch duct.")},
    {&TLowCaliFrm::FStaticControl, 0, 89, QT_TRANSLATE_NOOP("TLowCaliFrm", "Click in the red square"),
     QT_TRANSLATE_NOOP("TLowCaliFrm", "Now adjust the static pressure in the main duct to the point where the diffuser requiring the highest pressure to satisfy its design volume meets the design airflow requirement.")},
    {&TLowCaliFrm::FStaticControl, 209, 238, QT_TRANSLATE_NOOP("TLowCaliFrm", "Click in the red square"),
     QT_TRANSLATE_NOOP("TLowCaliFrm", "Without changing anything in the branch duct, adjust the branch duct static pressure controller so that the pressure in that branch will be controlled at the level which exists when these measurements are made.")},
    {&TLowCaliFrm::FDamper, 67, 123, QT_TRANSLATE_NOOP("TLowCaliFrm", "Click in the red square"),
     QT_TRANSLATE_NOOP("TLowCaliFrm", "With the main duct static pressure now set, each of the branch duct static pressure controllers may be adjusted according to the following procedure.\r\n\r\nChoose a branch to ballance. Fully open the damper on the branch being ballanced.")},
    {&TLowCaliFrm::FDiffuserRow, 107, 191, QT_TRANSLATE_NOOP("TLowCaliFrm", "Click on each of the highlighted diffusers"),
     QT_TRANSLATE_NOOP("TLowCaliFrm", "Now, fully open all the diffusers on the branch duct.")},
    {&TLowCaliFrm::FOneDiffuser, 322, 191, QT_TRANSLATE_NOOP("TLowCaliFrm", "Click on the highlighted diffuser"),
     QT_TRANSLATE_NOOP("TLowCaliFrm", "Measure the supply air volume from the diffuser requiring the highest pressure to satisfy its design volume using a correctly sized balancing hood.")},
    {&TLowCaliFrm::FStaticControl, 0, 89, QT_TRANSLATE_NOOP("TLowCaliFrm", "Click in the red square"),
     QT_TRANSLATE_NOOP("TLowCaliFrm", "If there is not sufficient pressure, the static pressure in the main duct will have to be adjusted upwards.")},
    {&TLowCaliFrm::FOneDiffuser, 322, 191, QT_TRANSLATE_NOOP("TLowCaliFrm", "Click on the highlighted diffuser"),
     QT_TRANSLATE_NOOP("TLowCaliFrm", "Measure the supply air volume from the diffuser again.")},
    {&TLowCaliFrm::FStaticControl, 209, 103, QT_TRANSLATE_NOOP("TLowCaliFrm", "Click in the red square"),
     QT_TRANSLATE_NOOP("TLowCaliFrm", "Adjust the static pressure in the duct until the desired air volume from this diffuser has been achieved.")},
    {&TLowCaliFrm::FOneDiffuser, 107, 191, QT_TRANSLATE_NOOP("TLowCaliFrm", "Click on the highlighted diffuser"),
     QT_TRANSLATE_NOOP("TLowCaliFrm", "Once this diffuser is satisfied, it is safe to assume that all diffusers further upstream will deliver no less than the design air quantity. \r\nA few random spot checks should confirm this.")},
    //: The red line under the last step, which has nothing left to click.
    {nullptr, 0, 0, QT_TRANSLATE_NOOP("TLowCaliFrm", "Done"),
     QT_TRANSLATE_NOOP("TLowCaliFrm", "In operation the system becomes self-balancing as each diffuser adjusts to the required room load.")},
};
// Ties the table to StepCount (12), so adding or dropping a row without changing StepCount fails
// to compile.
static_assert(std::size(StepTable) == TLowCaliFrm::StepCount);

} // namespace

TLowCaliFrm::TLowCaliFrm(float scale, TEasyTable* images, THelpHook helpHook, QWidget* parent)
    : TCalibrationForm(
          TDesign{
              //: Window title; the English has two blanks after "Low".
              tr("Low  Pressure System Calibration"),
              tr("Click in the red square"),
              QStringLiteral("BtnPrev1"),
              QStringLiteral("BtnNext1"),
              QStringLiteral("BitBtn1"),
              //: Switches to the other walkthrough.
              tr("&High Pressure System"),
              tr("High Pressure System Calibration procedure"),
              QStringLiteral("MemoDescription"),
              tr("Describes the current step of the Low Pressure Calibration procedure"),
              QStringLiteral("LblAction"),
              QStringLiteral("LblAction"),
              false,
              {{270, 38, "250 Pa"},
               {60, 38, "200 Pa"},
               {30, 130, "150 Pa"},
               {31, 170, "170 Pa"},
               {31, 245, "150 Pa"},
               {130, 129, "60 Pa"},
               {340, 129, "60 Pa"},
               {130, 268, "60 Pa"},
               {340, 268, "60 Pa"}},
              {{270, 38, "1\""},
               {60, 38, "0.8\""},
               {30, 130, "0.6\""},
               {31, 170, "0.68\""},
               {31, 245, "0.6\""},
               {130, 129, "0.24\""},
               {340, 129, "0.24\""},
               {130, 268, "0.24\""},
               {340, 268, "0.24\""}},
          },
          scale, images, std::move(helpHook), parent)
{
    // The base class makes the controls; these members point at the same widgets under their
    // design names and own nothing.
    BtnPrev1 = FBtnPrev;
    BtnNext1 = FBtnNext;
    BitBtn1 = FBtnSwitch;
    MemoDescription = FMemo;
    LblAction = FLblAction;
    FormCreate();
    // Reachable only once it is complete.
    if (!LowCaliFrm)
        LowCaliFrm = this;
}

TLowCaliFrm::~TLowCaliFrm()
{
    // Clears the global only when it points here, so destroying a second instance leaves the first
    // one reachable.
    if (LowCaliFrm == this)
        LowCaliFrm = nullptr;
}

void TLowCaliFrm::BuildScene()
{
    // Drawing order: later groups lie on top.
    FBackground = AddBackground(QStringLiteral("LowPres_Balance"),
                                QStringLiteral("LowPres_Balance_Alpha"));

    // A row of three diffusers at x 107, 215 and 322, all at y 326, sharing one image and one
    // mask.
    FDiffuserRow = AddGroup(107, 326);
    for (int x : {107, 215, 322})
        AddTarget(FDiffuserRow, QStringLiteral("LP_Diff"), QStringLiteral("LP1_Diff_Alpha"), x, 326);

    // The single-target groups are created at (0, 0); each step gives the X and Y that go with the
    // group.
    FDamper = AddGroup(0, 0);
    AddTarget(FDamper, QStringLiteral("LP_Damp"), QStringLiteral("LP_Damp_Alpha"), 0, 0);

    // The static-pressure square has the damper square's shape, so it shares its mask.
    FStaticControl = AddGroup(0, 0);
    AddTarget(FStaticControl, QStringLiteral("LP_Static"), QStringLiteral("LP_Damp_Alpha"), 0, 0);

    FOneDiffuser = AddGroup(0, 0);
    AddTarget(FOneDiffuser, QStringLiteral("LP_Diff"), QStringLiteral("LP1_Diff_Alpha"), 0, 0);

    // Added after every group, so by the drawing order the fan lies on top of all of them.
    AddFan();
}

void TLowCaliFrm::AddSteps()
{
    // Group is null only for the closing "Done" row, which passes a null target. Otherwise
    // this->*step.Group reads the member BuildScene filled, and it is still null if BuildScene has
    // not run. Texts are translated here, at run time, from the marked literals.
    for (const TStep& step : StepTable)
        AddStep(step.Group ? this->*step.Group : nullptr, step.X, step.Y, tr(step.Action),
                tr(step.Description));
}

TCalibrationForm* TLowCaliFrm::Partner() const
{
    // HighCaliFrm as it stands at the call, which is null while no high-pressure walkthrough has
    // been published.
    return HighCaliFrm;
}
