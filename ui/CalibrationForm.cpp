// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CalibrationForm.h"

#include "ui/FormEvents.h"

#include "assets/GR32_Extra.h"
#include "platform/gr32/GR32.h"
#include "platform/i18n/Translations.h"
#include "platform/table/EasyTable.h"
#include "platform/vcl/DesignScale.h"
#include "platform/vcl/Rounding.h"
#include "platform/vcl/Screen.h"
#include "scene/UnitTextLayer.h"
#include "ui/HelpViewer.h"

#include "design/Version.h"
#include "platform/vcl/Forms.h"
#include "ui/ScaledStyle.h"
#include "ui/TextFit.h"
#include "ui/WindowPictures.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// The logo is drawn transparent: its bottom-left colour is the see-through one.
QPixmap TransparentLogo()
{
    // A logo that cannot be loaded gives an empty pixmap; Image1 then shows nothing and the window
    // height uses DesignLogoHeight.
    QPixmap pixmap = LoadWindowPicture(TCalibrationForm::LogoResource, TScreen::DevicePixelRatio());
    if (pixmap.isNull())
        return {};
    const QImage image = pixmap.toImage();
    const QColor key = QColor::fromRgb(image.pixel(0, image.height() - 1));
    // MaskInColor hides every pixel of the key colour, not only the connected border.
    pixmap.setMask(pixmap.createMaskFromColor(key, Qt::MaskInColor));
    return pixmap;
}

} // namespace

TCalibrationForm::TCalibrationForm(TDesign design, float scale, TEasyTable* images,
                                   THelpHook helpHook, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , FDesign(std::move(design))
    , FScale(scale)
    , FImages(images)
    , FHelpHook(std::move(helpHook))
{
    setWindowTitle(FDesign.Caption + QLatin1Char(' ') + QLatin1String(Version::Caption));
    // Only the main window ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    FFanPhase = true;

    CreateControls();
    UseScaledControls(this, FScale);

    // Room for the picture, the memo, the logo and the rows of buttons, frame
    // included: the frame takes its height from the strip under the logo. The
    // logo keeps its own size.
    const QSize logoSize = Image1->pixmap().deviceIndependentSize().toSize();
    // With a 352-pixel picture, an 89-pixel memo and a 47-pixel logo at scale 1 the height is 120
    // + 352 + 89 + RoundHalfEven(31.33) = 592, and the width is 23 + 472 = 495.
    const int logoHeight = Image1->pixmap().isNull() ? DesignLogoHeight : logoSize.height();
    const int height = RoundHalfEven(double(FScale) * 120.0) + MainImage->height()
        + FMemo->height() + RoundHalfEven(logoHeight / 1.5);
    const int width = RoundHalfEven(double(FScale) * 23.0) + MainImage->width();
    PlaceFramedWindow(this, QSize(width, height));
    if (!Image1->pixmap().isNull())
        Image1->resize(logoSize);

    // The window sees every key before its controls, and follows its
    // activation with the fan.
    FKeyPreview = std::make_unique<TKeyPreview>(this, [this](int key) { FormKeyUp(key); });
    // Both watchers call back into this object and are owned by it, so they go with the window.
    FActivationWatch = std::make_unique<TActivationWatch>(this, [this] { FormActivate(); },
                                                          [this] { FormDeactivate(); });
    // eventFilter then sees the memo's focus-in and hands the focus away through MemoEnter.
    FMemo->installEventFilter(this);
}

TCalibrationForm::~TCalibrationForm()
{
    FanTimer->stop();
    FSteps.Clear();
    FPressureLabels = nullptr;
    // The layers go with MainImage's layer collection.
}

void TCalibrationForm::CreateControls()
{
    const TDesignScale d(FScale);
    setFont(d.windowFont());
    setBackgroundRole(QPalette::Window);

    MainImage = new TImage32(this);
    MainImage->setObjectName(QStringLiteral("MainImage"));
    d.place(MainImage, 9, 9, 472, 352);
    MainImage->setToolTip(FDesign.ImageHint);
    connect(MainImage, &TImage32::MouseDown, this, &TCalibrationForm::MainImageMouseDown);
    connect(MainImage, &TImage32::MouseMove, this, &TCalibrationForm::MainImageMouseMove);

    auto button = [&](const QString& name, const QString& caption, const QString& hint, int l,
                      int t, int w, int h) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setAutoDefault(false);
        d.place(b, l, t, w, h);
        // A longer translation in a smaller font, within the designed size.
        FitCaption(b);
        return b;
    };
    FBtnPrev = button(FDesign.PrevName, tr("<< &Previous"), tr("Go back to previous Step"), 9, 368,
                      80, 25);
    // Starts disabled because the walkthrough opens at its first step.
    FBtnPrev->setEnabled(false);
    connect(FBtnPrev, &QPushButton::clicked, this, &TCalibrationForm::PrevClick);
    FBtnNext = button(FDesign.NextName, tr("&Next >>"), tr("Skip to next Step"), 96, 368, 81, 25);
    connect(FBtnNext, &QPushButton::clicked, this, &TCalibrationForm::NextClick);
    FBtnSwitch = button(FDesign.SwitchName, FDesign.SwitchCaption, FDesign.SwitchHint, 318, 368,
                        163, 25);
    connect(FBtnSwitch, &QPushButton::clicked, this, &TCalibrationForm::SwitchClick);

    FMemo = new QPlainTextEdit(this);
    FMemo->setObjectName(FDesign.MemoName);
    d.place(FMemo, 9, 396, 472, 89);
    FMemo->setReadOnly(true);
    FMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FMemo->setPlainText(FDesign.MemoName);
    FMemo->setToolTip(FDesign.MemoHint);
    // A read-only memo gets the arrow instead of the text cursor.
    FMemo->viewport()->setCursor(Qt::ArrowCursor);

    FLblAction = new QLabel(FDesign.ActionCaption, this);
    FLblAction->setObjectName(FDesign.ActionName);
    // Reaches from the left edge to the Close button.
    d.place(FLblAction, 9, 488, 390, 17);
    QPalette red = FLblAction->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    FLblAction->setPalette(red);
    // The red label paints its own background unless the design asks for it to be see-through.
    FLblAction->setAutoFillBackground(!FDesign.ActionTransparent);

    BtnClose = button(QStringLiteral("BtnClose"), tr("&Close"), QString(), 406, 488,
                      75, 25);
    connect(BtnClose, &QPushButton::clicked, this, &TCalibrationForm::BtnCloseClick);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Under the row of the Close button, in design pixels.
    Image1->move(d.px(10), d.px(507));
    const QPixmap logo = TransparentLogo();
    if (!logo.isNull()) {
        Image1->setPixmap(logo);
        Image1->resize(logo.deviceIndependentSize().toSize());
    }

    FanTimer = new QTimer(this);
    FanTimer->setObjectName(QStringLiteral("FanTimer"));
    // Each fan picture is shown for 100 ms, so one full turn of the two pictures takes 200 ms; the
    // timer runs only while the window is active.
    FanTimer->setInterval(100);
    connect(FanTimer, &QTimer::timeout, this, &TCalibrationForm::FanTimerTimer);

    // The chain runs Switch, Previous, Next, picture, memo, Close.
    setTabOrder(FBtnSwitch, FBtnPrev);
    setTabOrder(FBtnPrev, FBtnNext);
    setTabOrder(FBtnNext, MainImage);
    setTabOrder(MainImage, FMemo);
    setTabOrder(FMemo, BtnClose);
}

// ---------------------------------------------------------------- creation

void TCalibrationForm::FormCreate()
{
    // The pictures are read in one opening of the table, not one per picture.
    const TTableOpenScope open(FImages);
    // BuildScene must come before AddSteps, whose hot spots refer to the groups it creates.
    FSteps.Clear();
    BuildScene();
    AddSteps();
    // Memo and label are set before the first Next so that step 1 already writes its text into
    // them.
    FSteps.Memo = FMemo;
    FSteps.ActionLabel = FLblAction;
    FSteps.Next();
    // Built long before it is first shown.
    MainImage->PackForLater();
}

std::unique_ptr<TBitmap32> TCalibrationForm::LoadPicture(const QString& name) const
{
    // Pictures with words are drawn in every language.
    return LoadNamedBitmap(FImages, LocalizedBitmapName(FImages, name), DeviceScale(&MainImage->Layers(), FScale));
}

TBitmapLayerList* TCalibrationForm::AddBackground(const QString& picture, const QString& mask)
{
    const std::unique_ptr<TBitmap32> image = LoadPicture(picture);
    auto* group = new TBitmapLayerList(&MainImage->Layers(), 0, 0, image.get(), FScale);
    const std::unique_ptr<TBitmap32> alpha = LoadPicture(mask);
    // The mask picture becomes the background's alpha; blend mode makes that transparency count
    // when drawn.
    ApplyAlphaMask(&group->Bitmap(), alpha.get());
    group->Bitmap().SetDrawMode(TDrawMode::dmBlend);
    return group;
}

TBitmapLayerList* TCalibrationForm::AddGroup(int x, int y)
{
    return new TBitmapLayerList(&MainImage->Layers(), x, y, nullptr, FScale);
}

void TCalibrationForm::AddTarget(TBitmapLayerList* group, const QString& picture,
                                 const QString& mask, int x, int y)
{
    // The picture is released at the end of the block, before the mask is loaded; the index
    // AddChildAt returns puts the mask into that same child.
    int index = 0;
    {
        const std::unique_ptr<TBitmap32> image = LoadPicture(picture);
        index = group->AddChildAt(image.get(), 255, false, x, y);
    }
    const std::unique_ptr<TBitmap32> alpha = LoadPicture(mask);
    group->AddToChild(alpha.get(), index, 255, true);
}

void TCalibrationForm::AddFan()
{
    FFan = AddGroup(0, 0);
    // Both pictures sit on the same spot; FanTimerTimer shows child 0 and child 1 in turn.
    AddTarget(FFan, QStringLiteral("Fan1"), QStringLiteral("Fan1_Alpha"), 336, 31);
    AddTarget(FFan, QStringLiteral("Fan2"), QStringLiteral("Fan2_Alpha"), 336, 31);
}

void TCalibrationForm::AddStep(TBitmapLayerList* group, int x, int y, const QString& action,
                               const QString& description)
{
    // Design positions are scaled here, so x = 100 at scale 1.5 becomes 150.0.
    FSteps.AddHotSpot(group, action, description, float(x) * FScale, float(y) * FScale);
}

// ---------------------------------------------------------------- labels

void TCalibrationForm::SetPressureLabels(bool Metric)
{
    // The old set is removed first, so at most one set of figures exists.
    delete FPressureLabels;
    FPressureLabels = nullptr;
    // Created last, the layer covering the whole image sits above every layer made before it.
    auto* layer = new TTextLayer(&MainImage->Layers(), 0, 0, MainImage->width(),
                                 MainImage->height());
    for (const TPressureLabel& label : Metric ? FDesign.MetricLabels : FDesign.ImperialLabels)
        layer->AddLabel(label.X, label.Y, QString::fromUtf8(label.Text));
    FPressureLabels = layer;
}

// ---------------------------------------------------------------- steps

bool TCalibrationForm::IsCurrentTarget(TCustomLayer* layer) const
{
    const TBitmapLayerList* group = FSteps.CurrentLayers();
    // A clicked target has been made inactive, so it no longer counts as current.
    if (!group || !layer || !IsLayerActive(layer))
        return false;
    for (int i = 0; i < group->ChildCount(); ++i)
        if (group->Children(i) == layer)
            return true;
    return false;
}

void TCalibrationForm::UpdatePointer(TCustomLayer* layer)
{
    MainImage->setCursor(IsCurrentTarget(layer) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TCalibrationForm::RepaintNow()
{
    MainImage->ComposeNow();
    MainImage->repaint();
}

void TCalibrationForm::MainImageMouseDown(QMouseEvent* event, TCustomLayer* layer)
{
    // Any mouse button counts.
    TBitmapLayerList* group = FSteps.CurrentLayers();
    if (!group || !layer)
        return;
    // Clicks on layers outside the current step's group do nothing.
    for (int i = 0; i < group->ChildCount(); ++i) {
        TMultiBitmapLayer* child = group->Children(i);
        if (child != layer)
            continue;
        SetLayerActive(child, false);
        // The step advances only once its last shown target is clicked.
        if (group->AllChildrenInactive()) {
            FSteps.Next();
            MainImage->setToolTip(FLblAction->text());
            if (FSteps.Current() == FSteps.Count() - 1)
                FBtnNext->setEnabled(false);
            else
                FBtnPrev->setEnabled(true);
        }
        RepaintNow();
        // The target under the pointer may have gone.
        if (event)
            UpdatePointer(MainImage->LayerAt(event->position()));
        return;
    }
}

void TCalibrationForm::MainImageMouseMove(QMouseEvent*, TCustomLayer* layer)
{
    if (IsCurrentTarget(layer))
        MainImage->setCursor(Qt::PointingHandCursor);
}

// With 5 steps, the Next that reaches step index 4 (Count - 1) disables Next; Previous is enabled
// by any Next.
void TCalibrationForm::NextClick()
{
    FSteps.Next();
    FBtnPrev->setEnabled(true);
    if (FSteps.Current() == FSteps.Count() - 1)
        FBtnNext->setEnabled(false);
    RepaintNow();
    MainImage->setToolTip(FLblAction->text());
}

void TCalibrationForm::PrevClick()
{
    FSteps.Previous();
    FBtnNext->setEnabled(true);
    if (FSteps.Current() == 0)
        FBtnPrev->setEnabled(false);
    RepaintNow();
    MainImage->setToolTip(FLblAction->text());
}

// ---------------------------------------------------------------- fan

void TCalibrationForm::FanTimerTimer()
{
    // The phase toggles even without a fan, so FanPhase() keeps alternating.
    FFanPhase = !FFanPhase;
    if (!FFan || FFan->ChildCount() < 2)
        return;
    // Phase true shows the first fan picture, false the second.
    FFan->Children(0)->SetVisible(FFanPhase);
    FFan->Children(1)->SetVisible(!FFanPhase);
}

void TCalibrationForm::FormActivate()
{
    FanTimer->start();
}

void TCalibrationForm::FormDeactivate()
{
    FanTimer->stop();
}

// ---------------------------------------------------------------- windows

void TCalibrationForm::SwitchClick()
{
    // This window stays open behind the other one, which comes to the front
    // even when it is open already.
    ShowAndActivate(Partner());
}

void TCalibrationForm::BtnCloseClick()
{
    close();
}

void TCalibrationForm::closeEvent(QCloseEvent* event)
{
    // Closing either walkthrough closes both. The other one is hidden before
    // it is closed; its own close then hides this one, and the nested close
    // of this one (already closing) stops there.
    TCalibrationForm* other = Partner();
    if (other && other->isVisible()) {
        other->hide();
        other->close();
    }
    event->accept();
    // The image is packed again on close, as after creation.
    MainImage->PackForLater();
}

// ---------------------------------------------------------------- keys and focus

void TCalibrationForm::FormKeyUp(int key)
{
    ForwardHelpKey(FHelpHook, HelpTopic, key);
}

void TCalibrationForm::MemoEnter()
{
    // The memo only shows text; it never keeps the focus.
    FMemo->clearFocus();
}

bool TCalibrationForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FMemo && event->type() == QEvent::FocusIn)
        MemoEnter();
    // The event is passed on, so the memo still receives its focus-in before losing the focus.
    return QWidget::eventFilter(watched, event);
}
