// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UnitZoomDif.h"

#include "platform/i18n/Translations.h"
#include "platform/vcl/DesignScale.h"
#include "platform/vcl/Screen.h"
#include "ui/FormEvents.h"
#include "ui/HelpViewer.h"
#include "ui/TextFit.h"
#include "ui/WindowPictures.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTimer>

// Set only by the first TVSDFrm constructed and cleared only by that same window's destructor, so
// a second window never takes it over.
TVSDFrm* VSDFrm = nullptr;

namespace {

// The picture's words are drawn in every language the program speaks.
QString PictureResource(int index)
{
    // HeatPicture (8) maps to ImageHeat.gif; any other index n maps to Image<n>.gif, e.g. 3 gives
    // Image3.gif.
    if (index == TVSDFrm::HeatPicture)
        return LocalizedFilePath(QStringLiteral(":/closeup/ImageHeat.gif"));
    return LocalizedFilePath(QStringLiteral(":/closeup/Image%1.gif").arg(index));
}

// A hidden store for one picture. A picture that cannot be read leaves the
// store empty, and showing it shows nothing.
QLabel* MakePictureStore(QWidget* parent, const QString& name, int index)
{
    // Every store sits at the same spot on PanelDiffuser. Its picture is loaded for the screen's
    // device pixel ratio, so a sharper variant may be chosen, and a failed load leaves the label
    // without a pixmap.
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(7, 9, 345, 190);
    const QPixmap picture = LoadWindowPicture(PictureResource(index), TScreen::DevicePixelRatio());
    if (!picture.isNull())
        label->setPixmap(picture);
    label->hide();
    return label;
}

} // namespace

// ---------------------------------------------------------------------------

TLeftCaptionCheckBox::TLeftCaptionCheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent)
{
}

// The indicator is drawn at the right edge and centred vertically. The caption gets the remaining
// width less a 4-pixel gap: with width 131 and a 13-pixel box, the box starts at x 118 and the
// text area is 114 wide. The focus frame hugs the caption's text, widened by one pixel on each
// side.
void TLeftCaptionCheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    const int boxWidth = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
    const int boxHeight = style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this);
    QStyleOptionButton box = option;
    box.rect = QRect(width() - boxWidth, (height() - boxHeight) / 2, boxWidth, boxHeight);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);

    const QRect textArea(0, 0, width() - boxWidth - 4, height());
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    painter.drawItemText(textArea, flags, option.palette, isEnabled(), text(),
                         QPalette::WindowText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = fontMetrics().boundingRect(textArea, flags, text()).adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool TLeftCaptionCheckBox::hitButton(const QPoint& pos) const
{
    // The whole control is clickable, caption included.
    return rect().contains(pos);
}

// ---------------------------------------------------------------------------

TBevelPanel::TBevelPanel(QWidget* parent)
    : QFrame(parent)
{
}

// The bevel is drawn in palette colours, so it follows the window's palette. Each ring i is inset
// by i on the top and left and by i + 1 on the bottom and right, which keeps rings 1 and 2 inside
// the flat border.
void TBevelPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& pal = palette();
    QRect r = rect();

    // Single flat border.
    painter.setPen(pal.color(QPalette::Shadow));
    painter.drawRect(r.adjusted(0, 0, -1, -1));

    // Lowered bevel, two pixels wide: shadow on top and left, light below
    // and right.
    for (int i = 1; i <= 2; ++i) {
        const QRect b = r.adjusted(i, i, -i - 1, -i - 1);
        painter.setPen(pal.color(QPalette::Dark));
        painter.drawLine(b.topLeft(), b.topRight());
        painter.drawLine(b.topLeft(), b.bottomLeft());
        painter.setPen(pal.color(QPalette::Light));
        painter.drawLine(b.bottomLeft(), b.bottomRight());
        painter.drawLine(b.topRight(), b.bottomRight());
    }
}

// ---------------------------------------------------------------------------

TVSDFrm::TVSDFrm(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("VSDFrm"));
    // Only the main window keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    // BuildControls must come first: FormCreate fills FPictures from the labels it creates.
    BuildControls();
    FormCreate();
    if (!VSDFrm)
        VSDFrm = this;
}

TVSDFrm::~TVSDFrm()
{
    // FPictures does not own the labels, so clearing it deletes nothing; they go away with their
    // parent panel.
    FormDestroy();
    if (VSDFrm == this)
        VSDFrm = nullptr;
}

void TVSDFrm::BuildControls()
{
    setFont(TDesignScale(1.0f).windowFont());
    // The button-face grey the close-up pictures were matted against.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    setPalette(pal);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    // The window comes out at its design size whatever the screen.
    setFixedSize(DesignWidth, DesignHeight);
    // The window is centred on the screen: a 1920 x 1080 screen gives (1920 - 361) / 2 = 779 and
    // (1080 - 301) / 2 = 389.
    move((TScreen::Width() - DesignWidth) / 2, (TScreen::Height() - DesignHeight) / 2);

    PanelDiffuser = new TBevelPanel(this);
    PanelDiffuser->setObjectName(QStringLiteral("PanelDiffuser"));
    // Both panels are DesignWidth wide. Panel1 starts at y 208 and overlaps the last row of this
    // panel, and its height of 93 ends it at y 300, inside DesignHeight.
    PanelDiffuser->setGeometry(0, 0, 361, 209);

    // Each store's position in FPictures matches its index here; FormCreate lists them in this
    // order, with ImageHeat last at HeatPicture.
    Image0 = MakePictureStore(PanelDiffuser, QStringLiteral("Image0"), 0);
    Image1 = MakePictureStore(PanelDiffuser, QStringLiteral("Image1"), 1);
    Image2 = MakePictureStore(PanelDiffuser, QStringLiteral("Image2"), 2);
    Image3 = MakePictureStore(PanelDiffuser, QStringLiteral("Image3"), 3);
    Image4 = MakePictureStore(PanelDiffuser, QStringLiteral("Image4"), 4);
    Image5 = MakePictureStore(PanelDiffuser, QStringLiteral("Image5"), 5);
    Image6 = MakePictureStore(PanelDiffuser, QStringLiteral("Image6"), 6);
    Image7 = MakePictureStore(PanelDiffuser, QStringLiteral("Image7"), 7);
    ImageHeat = MakePictureStore(PanelDiffuser, QStringLiteral("ImageHeat"), HeatPicture);

    ImageDiff = new QLabel(PanelDiffuser);
    ImageDiff->setObjectName(QStringLiteral("ImageDiff"));
    // This is only the starting size; ShowPicture resizes the label to each picture it shows.
    ImageDiff->setGeometry(7, 9, 343, 189);
    ImageDiff->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblCaption = new QLabel(tr("Room"), PanelDiffuser);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setFont(TDesignScale(1.0f).windowFont(true));
    // Wide enough for every room name; the label draws only its text.
    lblCaption->setGeometry(8, 8, 340, lblCaption->sizeHint().height());
    // Raising keeps the caption drawn over ImageDiff and the stores, which share the panel's
    // top-left corner.
    lblCaption->raise();

    Panel1 = new TBevelPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 208, 361, 93);

    CheckManual = new TLeftCaptionCheckBox(tr("Manual Mode"), Panel1);
    CheckManual->setObjectName(QStringLiteral("CheckManual"));
    CheckManual->setGeometry(20, 8, 123, 17);
    CheckManual->setToolTip(tr("Set the Manual Mode"));

    Label1 = new QLabel(tr("Disc Opening (%)"), Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(22, 34);
    // Clear of the spin box beside it.
    ShrinkToFit(Label1, Label1->text(), 130 - 22 - 4);
    Label1->adjustSize();

    SpinDiscOpening = new QSpinBox(Panel1);
    SpinDiscOpening->setObjectName(QStringLiteral("SpinDiscOpening"));
    SpinDiscOpening->setGeometry(130, 34, 53, 26);
    SpinDiscOpening->setToolTip(tr("Change the Disc Opening Up or Down"));
    // A range of 30..100 in steps of 10 gives eight values, one for each of Image0..Image7. The
    // value is set before the handlers are connected below, so it runs none of them.
    SpinDiscOpening->setRange(30, 100);
    SpinDiscOpening->setSingleStep(10);
    SpinDiscOpening->setValue(30);
    // Only the arrows change the value; the text cannot be typed. The spin box
    // itself stays writable so its arrows keep working.
    if (auto* text = SpinDiscOpening->findChild<QLineEdit*>()) {
        text->setMaxLength(3);
        text->setReadOnly(true);
    }
    // The spin box stays disabled until manual mode is ticked; see CheckManualClick.
    SpinDiscOpening->setEnabled(false);

    BtnClose = new QPushButton(tr("&Close"), Panel1);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnClose->setGeometry(264, 55, 75, 25);
    BtnClose->setAutoDefault(false);

    CheckAnimate = new TLeftCaptionCheckBox(tr("Animate Mode"), Panel1);
    CheckAnimate->setObjectName(QStringLiteral("CheckAnimate"));
    CheckAnimate->setGeometry(208, 34, 131, 16);
    CheckAnimate->setToolTip(tr("Set the Animate Mode"));
    CheckAnimate->setEnabled(false);

    CheckHeatMode = new TLeftCaptionCheckBox(tr("Heat Mode"), Panel1);
    CheckHeatMode->setObjectName(QStringLiteral("CheckHeatMode"));
    CheckHeatMode->setGeometry(208, 8, 131, 17);
    CheckHeatMode->setToolTip(tr("Set the Heat Mode"));
    CheckHeatMode->setEnabled(false);

    // Captions left of their boxes, within the designed widths.
    for (QCheckBox* check : {CheckManual, CheckAnimate, CheckHeatMode})
        ShrinkToFit(check, check->text(), check->width() - 20);

    setTabOrder(CheckManual, SpinDiscOpening);
    setTabOrder(SpinDiscOpening, BtnClose);
    setTabOrder(BtnClose, CheckAnimate);
    setTabOrder(CheckAnimate, CheckHeatMode);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // 200 ms per step, so a full swing 0 → 7 → 0 takes 14 ticks, or 2.8 s.
    Timer1->setInterval(200);

    // Programmatic changes run the same handlers as the user's, and only
    // when the state or the value really changes.
    connect(SpinDiscOpening, &QSpinBox::valueChanged, this, [this] { SpinDiscOpeningChange(); });
    connect(CheckManual, &QCheckBox::toggled, this, [this] { CheckManualClick(); });
    connect(CheckAnimate, &QCheckBox::toggled, this, [this] { CheckAnimateClick(); });
    connect(CheckHeatMode, &QCheckBox::toggled, this, [this] { CheckHeatModeClick(); });
    connect(BtnClose, &QPushButton::clicked, this, [this] { BtnCloseClick(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // The window previews every key released in it, and sees the spin
    // edit's focus changes.
    FKeyPreview = std::make_unique<TKeyPreview>(this, [this](int key) { FormKeyUp(key); });
    // Lets eventFilter see the spin box's focus changes, which decide whether a value change
    // counts as the user's.
    SpinDiscOpening->installEventFilter(this);
}

void TVSDFrm::SetHelpHook(THelpHook hook)
{
    FHelpHook = std::move(hook);
}

QPixmap TVSDFrm::StoredPicture(int index) const
{
    // Any index outside the list gives a null pixmap, including every index once FormDestroy has
    // emptied it.
    if (index < 0 || index >= FPictures.size())
        return {};
    return FPictures[index]->pixmap();
}

void TVSDFrm::ShowPicture(int index)
{
    // A copy of the stored picture; the stores themselves stay hidden.
    const QPixmap picture = StoredPicture(index);
    if (picture.isNull()) {
        ImageDiff->clear();
        return;
    }
    ImageDiff->setPixmap(picture);
    // The label is sized to the picture's logical size, so a high-resolution variant is shown at
    // the same size as the plain picture.
    ImageDiff->resize(picture.deviceIndependentSize().toSize());
}

void TVSDFrm::ResetAnimation()
{
    FPictureIndex = 0;
    FAnimationStep = 1;
    // This runs SpinDiscOpeningChange only when the value was not already 30.
    SpinDiscOpening->setValue(30);
}

void TVSDFrm::FormCreate()
{
    FPictures = {Image0, Image1, Image2, Image3, Image4, Image5, Image6, Image7, ImageHeat};
    FSpinFocused = false;
    FPictureIndex = 0;
    // An explicit call is needed here: ResetAnimation's setValue(30) does nothing when the value
    // is already 30, so it would not show a picture.
    ShowPicture(0);
    ResetAnimation();
}

void TVSDFrm::FormDestroy()
{
    Timer1->stop();
    FPictures.clear();
}

void TVSDFrm::FormKeyUp(int key)
{
    ForwardHelpKey(FHelpHook, HelpTopic, key);
}

void TVSDFrm::Timer1Timer()
{
    // A tick that arrives while paused changes nothing.
    if (FPaused)
        return;
    // This is a ping-pong between 0 and 7. From 6 with step +1 the index goes to 7 and the step
    // flips to -1. It then falls back to 0, where the step becomes +1 again.
    FPictureIndex += FAnimationStep;
    if (FPictureIndex == 0)
        FAnimationStep = 1;
    if (FPictureIndex == 7)
        FAnimationStep = -1;
    ShowPicture(FPictureIndex);
    // The value changes on every tick, so SpinDiscOpeningChange runs and maps it back to the same
    // index: index 3 gives 60, and (60 - 30) / 10 = 3.
    SpinDiscOpening->setValue(FPictureIndex * 10 + 30);
    FollowAnimateMode();
}

void TVSDFrm::FollowAnimateMode()
{
    if (CheckAnimate->isChecked() && !FPaused) {
        // QTimer::start restarts a timer that is already running. The check keeps an active swing
        // on its own beat.
        if (!Timer1->isActive())
            Timer1->start();
    } else {
        Timer1->stop();
    }
}

void TVSDFrm::SetPaused(bool paused)
{
    FPaused = paused;
    FollowAnimateMode();
}

void TVSDFrm::ResetToStart()
{
    // Leaving manual mode takes animate mode with it.
    CheckManual->setChecked(false);
    CheckHeatMode->setChecked(false);
    ShowPicture(0);
    ResetAnimation();
    close();
}

void TVSDFrm::SpinDiscOpeningChange()
{
    // FSpinFocused tells the user's arrow clicks apart from changes made by code, such as the
    // animation's own setValue calls.
    if (FSpinFocused) {
        // The user took the disc over with the arrows.
        Timer1->stop();
        CheckAnimate->setChecked(false);
        // Unticking heat mode shows picture 0 first; the ShowPicture below then replaces it with
        // the picture for the spin's value.
        CheckHeatMode->setChecked(false);
    }
    // The value maps to a picture index: 30 gives 0 and 100 gives 7. A value between steps, such
    // as 45, falls to the lower picture, 1.
    FPictureIndex = (SpinDiscOpening->value() - 30) / 10;
    if (FPictureIndex > 7)
        FPictureIndex = 7;
    ShowPicture(FPictureIndex);
}

void TVSDFrm::SpinDiscOpeningEnter()
{
    FSpinFocused = true;
}

void TVSDFrm::SpinDiscOpeningExit()
{
    FSpinFocused = false;
}

void TVSDFrm::CheckManualClick()
{
    if (CheckManual->isChecked()) {
        CheckAnimate->setEnabled(true);
        CheckHeatMode->setEnabled(true);
        SpinDiscOpening->setEnabled(true);
    } else {
        // Animate mode is unticked before it is disabled so that CheckAnimateClick runs and stops
        // the timer. Heat mode keeps its tick state.
        CheckAnimate->setChecked(false);
        CheckAnimate->setEnabled(false);
        CheckHeatMode->setEnabled(false);
        SpinDiscOpening->setEnabled(false);
    }
}

void TVSDFrm::CheckAnimateClick()
{
    if (CheckAnimate->isChecked()) {
        CheckHeatMode->setChecked(false);
        // Animate mode always starts its swing again from picture 0 at 30 %.
        ResetAnimation();
    }
    FollowAnimateMode();
}

void TVSDFrm::CheckHeatModeClick()
{
    if (CheckHeatMode->isChecked()) {
        Timer1->stop();
        CheckAnimate->setChecked(false);
        // setValue(30) may run SpinDiscOpeningChange, which shows picture 0. The heat picture is
        // therefore shown after it, so that it stays on screen.
        SpinDiscOpening->setValue(30);
        ShowPicture(HeatPicture);
    } else {
        // Unticking heat mode always shows picture 0, whatever the spin box holds.
        ShowPicture(0);
    }
}

void TVSDFrm::BtnCloseClick()
{
    close();
}

bool TVSDFrm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        if (watched == SpinDiscOpening)
            SpinDiscOpeningEnter();
        break;
    case QEvent::FocusOut:
        // Switching to another window leaves the spin edit the focused control
        // of this one; only a move to another control of this window leaves it.
        if (watched == SpinDiscOpening) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // A focus loss caused by another window becoming active, or by a popup, leaves
            // FSpinFocused set.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                SpinDiscOpeningExit();
        }
        break;
    default:
        break;
    }
    // The base result is returned, so the spin box still handles every event itself.
    return QWidget::eventFilter(watched, event);
}
