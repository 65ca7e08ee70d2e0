// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LowPresDesign.h"

#include "ui/SpinButton.h"
#include "ui/TextFit.h"
#include "ui/UpDown.h"
#include "ui/WindowPictures.h"

#include "model/SimulationSession.h"
#include "platform/gr32/GR32.h"
#include "platform/i18n/Translations.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/DesignScale.h"
#include "platform/vcl/Screen.h"

#include "design/Colours.h"
#include "design/WindowFont.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>

namespace {

using K = TControlKind;

// Texts and hints are in English; the window shows them translated (context
// TLowPresFrm). Numbers and unit names stay as they are.
constexpr const char* SetpointHint = QT_TRANSLATE_NOOP("TLowPresFrm", "Set required room temperature");
constexpr const char* TemperatureHint = QT_TRANSLATE_NOOP("TLowPresFrm", "Set the initial room temperature");
constexpr const char* LoadHint = QT_TRANSLATE_NOOP("TLowPresFrm", "Set Load in room");
constexpr const char* LoadTypeHint = QT_TRANSLATE_NOOP("TLowPresFrm", "Toggle Load Type");
constexpr const char* TicksHint =
    QT_TRANSLATE_NOOP("TLowPresFrm", "Control ticks since the start; one tick is half a second of the building's time");

// In the order the window creates them, which is also the keyboard's order.
constexpr TControlDesign Design[] = {
    {"MainImage", K::SceneImage, nullptr, 5, 4, 724, 380, nullptr, nullptr},
    // Plant readouts over the scene.
    {"RichEdit1", K::SceneLabel, "MainImage", 192, 40, 126, 17,
     QT_TRANSLATE_NOOP("TLowPresFrm", "Supply Temperature"), nullptr},
    {"EditTempUnit", K::SceneLabel, "MainImage", 277, 56, 41, 17, "( °F )", nullptr},
    {"EditSupplyTemperature", K::Readout, "MainImage", 320, 40, 41, 24, "15", nullptr},
    {"RichEdit3", K::SceneLabel, "MainImage", 248, 79, 70, 17,
     QT_TRANSLATE_NOOP("TLowPresFrm", "Fan Speed"), nullptr},
    //: The fan speed's unit under its caption: revolutions per minute.
    {"EditFanSpeedUnit", K::SceneLabel, "MainImage", 269, 95, 49, 17,
     QT_TRANSLATE_NOOP("TLowPresFrm", "( RPM )"), nullptr},
    {"EditFanSpeed", K::Readout, "MainImage", 320, 80, 49, 24, "", nullptr},
    // Two lines in the design ("Energy " and "Consumption") in a box one line
    // high; shown as the one line they read as.
    {"RichEdit2", K::SceneLabel, "MainImage", 376, 40, 126, 17,
     QT_TRANSLATE_NOOP("TLowPresFrm", "Energy Consumption"), nullptr},
    {"EditEnergyUnit", K::SceneLabel, "MainImage", 461, 56, 41, 17, "( Hp )", nullptr},
    {"EditEnergyConsumption", K::Readout, "MainImage", 505, 41, 56, 24, "200", nullptr},
    {"RichEdit4", K::SceneLabel, "MainImage", 416, 79, 86, 17,
     QT_TRANSLATE_NOOP("TLowPresFrm", "Fan Pressure"), nullptr},
    {"EditPressureUnit", K::SceneLabel, "MainImage", 448, 95, 54, 17, "( ins.wg )", nullptr},
    {"EditDuctPressure", K::Readout, "MainImage", 505, 80, 56, 24, "", nullptr},
    // Units and the simulation speed.
    {"GroupBox1", K::GroupBox, "MainImage", 601, 8, 113, 80, QT_TRANSLATE_NOOP("TLowPresFrm", "Units"), nullptr},
    {"RadioImperial", K::SelectedRadio, "GroupBox1", 16, 24, 73, 17,
     QT_TRANSLATE_NOOP("TLowPresFrm", "&Imperial"), nullptr},
    {"RadioMetric", K::Radio, "GroupBox1", 16, 48, 73, 17, QT_TRANSLATE_NOOP("TLowPresFrm", "&Metric"), nullptr},
    {"Edit5", K::EditLabel, "MainImage", 606, 93, 104, 16,
     QT_TRANSLATE_NOOP("TLowPresFrm", "Animation Speed"), nullptr},
    {"TrackBarAniSpd", K::TrackBar, "MainImage", 601, 110, 113, 32,
     nullptr, QT_TRANSLATE_NOOP("TLowPresFrm", "Animation Speed")},
    // Setpoints over the scene.
    {"Edit1", K::EditLabel, "MainImage", 32, 190, 137, 18,
     QT_TRANSLATE_NOOP("TLowPresFrm", "Temperature Setpoint"), nullptr},
    {"EditTempSetpoint1", K::Readout, "MainImage", 207, 183, 40, 24, "22", SetpointHint},
    {"UpDownTempSetpoint1", K::UpDown, "MainImage", 247, 183, 19, 24, nullptr, SetpointHint},
    {"EditTempSetpoint2", K::Readout, "MainImage", 341, 183, 40, 24, "22", nullptr},
    {"UpDownTempSetpoint2", K::UpDown, "MainImage", 381, 183, 19, 24, nullptr, SetpointHint},
    {"EditTempSetpoint3", K::Readout, "MainImage", 490, 183, 40, 24, "22", nullptr},
    {"UpDownTempSetpoint3", K::UpDown, "MainImage", 530, 183, 19, 24, nullptr, SetpointHint},
    {"EditTempSetpoint4", K::Readout, "MainImage", 639, 183, 40, 24, "22", nullptr},
    {"UpDownTempSetpoint4", K::UpDown, "MainImage", 679, 183, 19, 24, nullptr, SetpointHint},
    // Row captions below the scene.
    //: Row caption below the scene, first line of "Room Temperature": the two
    //: lines read as one caption, split where the language splits it.
    {"Label4", K::Label, nullptr, 16, 384, 37, 16, QT_TRANSLATE_NOOP("TLowPresFrm", "Room"), nullptr},
    //: Row caption below the scene, second line of "Room Temperature".
    {"Label5", K::Label, nullptr, 16, 398, 78, 16, QT_TRANSLATE_NOOP("TLowPresFrm", "Temperature"), nullptr},
    //: A room's heat load (the row of load readouts).
    {"Label2", K::Label, nullptr, 16, 422, 31, 16, QT_TRANSLATE_NOOP("TLowPresFrm", "Load"), nullptr},
    //: First line of the row caption "Control Disc Opening"; the high-pressure
    //: system writes "VAV Box" there.
    {"LblDiscOpening", K::Label, nullptr, 16, 448, 72, 16,
     QT_TRANSLATE_NOOP("TLowPresFrm", "Control Disc"), nullptr},
    //: Second line of the row caption "Control Disc Opening" or "VAV Box Opening".
    {"Label7", K::Label, nullptr, 16, 462, 51, 16, QT_TRANSLATE_NOOP("TLowPresFrm", "Opening"), nullptr},
    // Each room's readouts below the scene.
    {"EditTemp1", K::Readout, nullptr, 137, 384, 40, 24, "22.5", nullptr},
    {"EditLoad1", K::Readout, nullptr, 137, 416, 40, 24, "0", nullptr},
    {"EditDiscOpening1", K::Readout, nullptr, 137, 448, 40, 24, "30", nullptr},
    {"EditScratch1", K::HiddenReadout, nullptr, 199, 384, 49, 24, "", nullptr},
    {"EditTemp2", K::Readout, nullptr, 305, 384, 40, 24, "22.5", nullptr},
    {"EditLoad2", K::Readout, nullptr, 305, 416, 40, 24, "0", nullptr},
    {"EditDiscOpening2", K::Readout, nullptr, 305, 448, 40, 24, "30", nullptr},
    {"EditScratch2", K::HiddenReadout, nullptr, 367, 384, 49, 24, "", nullptr},
    {"EditTemp3", K::Readout, nullptr, 464, 384, 41, 24, "22.5", nullptr},
    {"EditLoad3", K::Readout, nullptr, 464, 416, 41, 24, "0", nullptr},
    {"EditDiscOpening3", K::Readout, nullptr, 464, 448, 41, 24, "30", nullptr},
    {"EditScratch3", K::HiddenReadout, nullptr, 527, 384, 49, 24, "", nullptr},
    {"EditTemp4", K::Readout, nullptr, 624, 384, 41, 24, "22.5", nullptr},
    {"EditLoad4", K::Readout, nullptr, 624, 416, 41, 24, "0", nullptr},
    {"EditDiscOpening4", K::Readout, nullptr, 624, 448, 41, 24, "30", nullptr},
    {"EditScratch4", K::HiddenReadout, nullptr, 687, 384, 49, 24, "", nullptr},
    // Each room's inputs.
    {"SpinBtnTempLeft", K::SpinButton, nullptr, 178, 385, 20, 22, nullptr, TemperatureHint},
    {"SpinBtnTempMid1", K::SpinButton, nullptr, 346, 385, 20, 22, nullptr, TemperatureHint},
    {"SpinBtnTempMid2", K::SpinButton, nullptr, 506, 385, 20, 22, nullptr, TemperatureHint},
    {"SpinBtnTempRight", K::SpinButton, nullptr, 666, 385, 20, 22, nullptr, TemperatureHint},
    {"SpinBtnLeft", K::SpinButton, nullptr, 178, 417, 20, 22, nullptr, LoadHint},
    {"SpinBtnMid1", K::SpinButton, nullptr, 346, 417, 20, 22, nullptr, LoadHint},
    {"SpinBtnMid2", K::SpinButton, nullptr, 506, 417, 20, 22, nullptr, LoadHint},
    {"SpinBtnRight", K::SpinButton, nullptr, 666, 417, 20, 22, nullptr, LoadHint},
    {"BtnHotColdLeft", K::LoadType, nullptr, 105, 414, 28, 29, HotLoadLetter, LoadTypeHint},
    {"BtnHotColdRight", K::LoadType, nullptr, 592, 414, 30, 29, HotLoadLetter, LoadTypeHint},
    // The logo and the bottom row.
    {"Image1", K::Logo, nullptr, 13, 482, 208, 49, nullptr, nullptr},
    {"ButSpeedStart", K::ToggleButton, nullptr, 305, 480, 144, 25,
     QT_TRANSLATE_NOOP("TLowPresFrm", "&Startup Sequence"),
     QT_TRANSLATE_NOOP("TLowPresFrm", "Start the Central Plant Heating")},
    {"BtnToggleSystems", K::Button, nullptr, 464, 480, 161, 25,
     QT_TRANSLATE_NOOP("TLowPresFrm", "&High Pressure System"), nullptr},
    {"BtnLowCali", K::Button, nullptr, 641, 480, 88, 25,
     QT_TRANSLATE_NOOP("TLowPresFrm", "&Calibration"),
     QT_TRANSLATE_NOOP("TLowPresFrm", "Low Pressure Calibration procedure")},
    // In the free space between the logo and the start-up button.
    {"BtnTrends", K::Button, nullptr, 227, 480, 72, 25,
     QT_TRANSLATE_NOOP("TLowPresFrm", "&Trends"),
     QT_TRANSLATE_NOOP("TLowPresFrm", "Show the rooms and the plant over time")},
    // The time controls, in the free strip over the scene between the intake
    // and the plant readouts. No accelerators: the window's letters are taken.
    {"BtnPause", K::Button, "MainImage", 156, 8, 76, 25, QT_TRANSLATE_NOOP("TLowPresFrm", "Pause"),
     QT_TRANSLATE_NOOP("TLowPresFrm", "Pause the simulation")},
    {"BtnStep", K::Button, "MainImage", 236, 8, 60, 25, QT_TRANSLATE_NOOP("TLowPresFrm", "Step"),
     QT_TRANSLATE_NOOP("TLowPresFrm", "Run one control tick (while paused)")},
    {"BtnResetAll", K::Button, "MainImage", 300, 8, 92, 25, QT_TRANSLATE_NOOP("TLowPresFrm", "Reset All"),
     QT_TRANSLATE_NOOP("TLowPresFrm", "Every input, both systems and the Trends history back to a fresh start")},
    {"LblTicks", K::SceneLabel, "MainImage", 396, 12, 40, 17, QT_TRANSLATE_NOOP("TLowPresFrm", "Ticks"), TicksHint},
    {"EditTicks", K::Readout, "MainImage", 440, 8, 64, 24, "0", TicksHint},
    {"LblPaused", K::PausedSign, "MainImage", 510, 8, 84, 25, QT_TRANSLATE_NOOP("TLowPresFrm", "Paused"),
     QT_TRANSLATE_NOOP("TLowPresFrm", "The simulation stands still: Resume lets it run, Step runs one tick")},
};

// The free page beside a caption, in design pixels of its parent. A
// translation longer than the English text (which fits its control as
// designed) may take it: the caption grows away from its aligned side.
struct TCaptionRoom {
    const char* Name;
    int FreeLeft, FreeRight;
};

constexpr TCaptionRoom CaptionRooms[] = {
    // Plant readouts: between the plant picture, or the readout to the left,
    // and the caption's own readout.
    {"RichEdit1", 130, 318},
    {"RichEdit3", 130, 318},
    {"EditFanSpeedUnit", 130, 318},
    {"RichEdit2", 372, 502},
    {"RichEdit4", 372, 502},
    // Clear of the left room's diffuser neck.
    {"Edit1", 8, 160},
    // Under the units box, within the scene.
    {"Edit5", 603, 721},
    // Row captions: up to the first room's readouts; in the load row, up to
    // the load-type button.
    {"Label4", 16, 135},
    {"Label5", 16, 135},
    {"Label2", 16, 103},
    {"LblDiscOpening", 16, 135},
    {"Label7", 16, 135},
};

void Grow(QLabel* label, const TDesignScale& scale, const TCaptionRoom& room)
{
    const int need = QFontMetrics(label->font()).horizontalAdvance(label->text());
    const QRect r = label->geometry();
    if (need <= r.width())
        return;
    const int freeLeft = scale.px(room.FreeLeft);
    const int freeRight = scale.px(room.FreeRight);
    int left = r.left();
    int right = r.left() + r.width();
    if (label->alignment() & Qt::AlignRight) {
        left = std::max(freeLeft, right - need);
        right = std::min(freeRight, std::max(right, left + need));
    } else {
        right = std::min(freeRight, left + need);
        left = std::max(freeLeft, std::min(left, right - need));
    }
    label->setGeometry(left, r.top(), right - left, r.height());
}

QWidget* Create(const TControlDesign& d, QWidget* parent, QWidget* previous, const TDesignScale& scale)
{
    const QString text = d.Text ? DesignText(d.Text) : QString();
    auto label = [&](Qt::Alignment alignment) {
        auto* l = new QLabel(text, parent);
        l->setAlignment(alignment);
        return l;
    };
    switch (d.Kind) {
    case K::SceneImage: {
        auto* image = new TImage32(parent);
        const QColor page = QColor::fromRgba(Colours::ScenePage);
        image->SetBackColor(page);
        // The label boxes, the units box and the slider over the scene share its page colour.
        QPalette palette = image->palette();
        palette.setColor(QPalette::Window, page);
        image->setPalette(palette);
        // A click in the scene takes the keys away from the last control used.
        image->setFocusPolicy(Qt::ClickFocus);
        return image;
    }
    case K::SceneLabel: {
        QLabel* l = label(Qt::AlignRight | Qt::AlignTop);
        l->setAutoFillBackground(true);
        l->setCursor(Qt::ArrowCursor);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        return l;
    }
    case K::EditLabel: {
        QLabel* l = label(Qt::AlignLeft | Qt::AlignVCenter);
        l->setAutoFillBackground(true);
        l->setCursor(Qt::ArrowCursor);
        return l;
    }
    case K::Label:
        return label(Qt::AlignLeft | Qt::AlignTop);
    case K::Readout:
    case K::HiddenReadout: {
        // Read-only; a click on one takes the keys, so they go where the
        // user looks.
        auto* e = new QLineEdit(text, parent);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        e->setCursor(Qt::ArrowCursor);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        if (d.Kind == K::HiddenReadout)
            e->hide();
        return e;
    }
    case K::GroupBox: {
        auto* g = new QGroupBox(text, parent);
        g->setAutoFillBackground(true);
        return g;
    }
    case K::Radio:
    case K::SelectedRadio: {
        auto* r = new QRadioButton(text, parent);
        r->setChecked(d.Kind == K::SelectedRadio);
        return r;
    }
    case K::TrackBar: {
        auto* t = new QSlider(Qt::Horizontal, parent);
        t->setRange(0, 100);
        t->setTickInterval(10);
        t->setTickPosition(QSlider::TicksBelow);
        t->setSingleStep(1);
        t->setPageStep(10);
        t->setValue(TSimulationSession::DefaultSpeed);
        t->setAutoFillBackground(true);
        return t;
    }
    case K::UpDown: {
        auto* u = new TUpDown(parent);
        u->SetRange(15, 29);
        u->SetPosition(TSimulationSession::StartSetpoint);
        u->SetAssociate(qobject_cast<QLineEdit*>(previous));
        return u;
    }
    case K::SpinButton:
        return new TSpinButton(parent);
    case K::Button:
    case K::ToggleButton: {
        auto* b = new QPushButton(text, parent);
        b->setCheckable(d.Kind == K::ToggleButton);
        // Released, the start-up button reads blue.
        if (d.Kind == K::ToggleButton)
            SetTextColour(b, QPalette::ButtonText, QColor::fromRgba(Colours::NormalSupply));
        return b;
    }
    case K::LoadType: {
        auto* b = new QPushButton(text, parent);
        b->setFont(scale.font(QLatin1String(WindowFont::LoadTypeFamily), WindowFont::LoadTypePixelSize, true));
        SetTextColour(b, QPalette::ButtonText, QColor::fromRgba(Colours::HotLoad));
        return b;
    }
    case K::PausedSign: {
        // Hidden until the simulation is paused; then it stands out from the page.
        QLabel* l = label(Qt::AlignCenter);
        l->setFont(scale.windowFont(true));
        l->setAutoFillBackground(true);
        l->setFrameShape(QFrame::Box);
        QPalette palette = l->palette();
        palette.setColor(QPalette::Window, QColor::fromRgba(Colours::PausedSign));
        palette.setColor(QPalette::WindowText, QColor::fromRgba(Colours::PausedText));
        l->setPalette(palette);
        l->hide();
        return l;
    }
    case K::Logo: {
        auto* l = new QLabel(parent);
        l->setPixmap(LoadWindowPicture(QStringLiteral(":/closeup/Logo.bmp"), TScreen::DevicePixelRatio()));
        l->setAttribute(Qt::WA_TranslucentBackground);
        return l;
    }
    }
    return nullptr;
}

} // namespace

void FitDesignedCaptions(QWidget* form, const TDesignScale& scale)
{
    // English stays as designed, to the pixel.
    if (UiLanguage().isEmpty())
        return;
    for (const TCaptionRoom& room : CaptionRooms)
        if (auto* label = form->findChild<QLabel*>(QLatin1String(room.Name)))
            Grow(label, scale, room);
    FitTexts(form);
}

QString DesignText(const char* text)
{
    return QCoreApplication::translate("TLowPresFrm", text);
}

std::span<const TControlDesign> LowPresDesign()
{
    return Design;
}

void CreateDesignedControls(QWidget* form, const TDesignScale& scale, std::span<const TControlDesign> design)
{
    QWidget* previous = nullptr;
    for (const TControlDesign& d : design) {
        QWidget* parent = d.Parent ? form->findChild<QWidget*>(QLatin1String(d.Parent)) : form;
        Q_ASSERT_X(parent, d.Name, "the parent comes earlier in the table");
        QWidget* control = Create(d, parent, previous, scale);
        control->setObjectName(QLatin1String(d.Name));
        if (d.Hint)
            control->setToolTip(DesignText(d.Hint));
        scale.place(control, d.Left, d.Top, d.Width, d.Height);
        previous = control;
    }
}
