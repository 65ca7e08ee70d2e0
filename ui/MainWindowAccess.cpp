// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainWindowAccess.h"

#include "ui/PictureParts.h"
#include "ui/RoomData.h"
#include "ui/SpinButton.h"
#include "ui/UnitLowPres.h"
#include "ui/Units.h"
#include "ui/UpDown.h"

#include "model/UnitModel.h"
#include "platform/gr32/GR32.h"
#include "platform/vcl/Format.h"
#include "scene/UnitRoomLayer.h"

#include "design/SceneGeometry.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

// Written only when it differs: each write is an event for assistive technology.
void SetName(QWidget* w, const QString& name)
{
    if (w && w->accessibleName() != name)
        w->setAccessibleName(name);
}

void SetDescription(QWidget* w, const QString& description)
{
    if (w && w->accessibleDescription() != description)
        w->setAccessibleDescription(description);
}

} // namespace

// The parts are built before the controls are named, keyed and described, so the scene has its
// rooms as soon as the window exists. FSaid starts empty, so the first Tick with a listener
// announces each room whose text is not empty.
TMainWindowAccess::TMainWindowAccess(TLowPresFrm* window)
    : QObject(window)
    , FWindow(window)
{
    setObjectName(QStringLiteral("MainWindowAccess"));
    // The room parts attach to the scene image, found by its object name, and become its children.
    auto* image = window->findChild<TImage32*>(QStringLiteral("MainImage"));
    FRooms = new TPictureParts(
        image, QAccessible::StaticText, [] { return Scene::RoomCount; },
        [this](int i) {
            // Each call reads the room's layer afresh, so a part's name, description and rectangle
            // follow the current state rather than a copy.
            const TRoomLayer* layer = FWindow->RoomLayers()[size_t(i)];
            TPictureParts::TPart part{RoomText(i), QString(), layer->Location().toQRectF().toAlignedRect()};
            // The Ctrl+N hint is only given in the low-pressure system.
            if (!FWindow->HighPressure())
                part.Description = tr("Ctrl+%1 opens the close-up of its diffuser.").arg(i + 1);
            return part;
        },
        [this](int i) { FWindow->OpenCloseUp(i, true); });
    NameControls();
    OrderKeys();
    Refresh();
}

QString TMainWindowAccess::RoomName(int index) const
{
    return RoomCaption(index);
}

QString TMainWindowAccess::RoomText(int index) const
{
    const TModel& model = FWindow->SelectedModel();
    // An index outside either the model's rooms or the window's layers gives an empty string, so
    // callers past the end get nothing to say.
    if (index < 0 || index >= int(model.Rooms.size()) || index >= int(FWindow->RoomLayers().size()))
        return {};
    const TRoom& room = *model.Rooms[size_t(index)];
    const TRoomLayer& layer = *FWindow->RoomLayers()[size_t(index)];
    const bool metric = FWindow->Metric();
    const QString degrees = Units::TemperatureName(metric);
    // The layer's load is scaled before it is spoken; a GetLoad() of 2 reads as 50.
    const int load = layer.GetLoad() * 25;
    // "%3.0f" pads to three places, and trimmed() removes the padding, so an opening of 42.6 reads
    // "43" and not " 43".
    const QString opening = FormatFloat("%3.0f", room.GetDiscOpening()).trimmed();
    // One short sentence for each fact, so each translates whole.
    QStringList s;
    s << RoomName(index) + QLatin1Char('.');
    s << tr("Temperature %1 %2.").arg(Units::TemperatureText(room.GetTemperature(), metric), degrees);
    s << tr("Setpoint %1 %2.").arg(Units::SetpointText(room.Setpoint, metric), degrees);
    // Rooms whose scene entry is not outer have a plain load; outer rooms say whether the layer's
    // load is cold or hot.
    if (!Scene::Rooms[size_t(index)].outer)
        s << tr("Load %1 %.").arg(load);
    else if (layer.ColdMode())
        s << tr("Cold load %1 %.").arg(load);
    else
        s << tr("Hot load %1 %.").arg(load);
    s << (FWindow->HighPressure() ? tr("VAV box %1 % open.") : tr("Control disc %1 % open.")).arg(opening);
    s << (room.IsHeating() ? tr("Heating.") : tr("Not heating."));
    return s.join(QLatin1Char(' '));
}

void TMainWindowAccess::Tick()
{
    // With nobody listening, FSaid is not updated. The first tick after a listener appears
    // therefore announces every room whose text differs from the last one said.
    if (!AccessibleListening())
        return;
    for (int i = 0; i < Scene::RoomCount; ++i) {
        QString text = RoomText(i);
        // Only changed text raises a NameChanged event, so a room in a steady state is said once
        // and not on every tick.
        if (text != FSaid[size_t(i)]) {
            FSaid[size_t(i)] = std::move(text);
            FRooms->NameChanged(i);
        }
    }
}

void TMainWindowAccess::NameControls()
{
    QWidget* w = FWindow;
    // Widgets are found by object name. SetName and SetDescription skip a null pointer, so a
    // control the window lacks is passed over.
    auto find = [w](const char* name) { return w->findChild<QWidget*>(QLatin1String(name)); };
    SetName(find("MainImage"), tr("Building"));
    SetDescription(find("MainImage"),
                   tr("The four rooms under the supply duct. Each room tells its temperature, setpoint, "
                      "load, opening and whether it is heating."));
    SetName(find("TrackBarAniSpd"), tr("Animation Speed"));
    SetName(find("Image1"), tr("Corvane Air logo"));
    SetName(find("EditSupplyTemperature"), tr("Supply Temperature"));
    SetName(find("EditFanSpeed"), tr("Fan Speed"));
    SetDescription(find("EditFanSpeed"), tr("Speed of the supply fan, in revolutions per minute."));
    SetName(find("EditEnergyConsumption"), tr("Energy Consumption"));
    SetName(find("EditDuctPressure"), tr("Fan Pressure"));
    for (int i = 0; i < int(FWindow->RoomData().size()); ++i) {
        const TRoomData& d = FWindow->RoomData()[size_t(i)];
        const QString room = RoomName(i);
        SetName(d.EditTemp, tr("%1: Temperature").arg(room));
        SetName(d.SpinBtnTemp, tr("%1: Starting Temperature").arg(room));
        SetName(d.EditTempSetpoint, tr("%1: Temperature Setpoint").arg(room));
        // The setpoint box and its arrows share one name; the arrows speak for the box, whose
        // readout stays out of the Tab order.
        SetName(d.UpDownTempSetpoint, tr("%1: Temperature Setpoint").arg(room));
        SetName(d.EditLoad, tr("%1: Load").arg(room));
        SetName(d.SpinBtnLoad, tr("%1: Load").arg(room));
        SetName(d.BtnHotCold, tr("%1: Load Type").arg(room));
        SetName(d.EditScratch, tr("%1: Heat Rate").arg(room));
        // A room with a load type button gets the description that mentions it; a room without
        // one, where BtnHotCold is null, is described as a heat load only.
        SetDescription(d.EditLoad, d.BtnHotCold ? tr("Load in the room, in percent of the full load. The Up and Down "
                                                     "arrow keys change it; the load type button beside it makes it "
                                                     "hot or cold.")
                                                : tr("Heat load in the room, in percent of the full load. The Up and "
                                                     "Down arrow keys change it."));
    }
}

void TMainWindowAccess::Refresh()
{
    QWidget* w = FWindow;
    auto find = [w](const char* name) { return w->findChild<QWidget*>(QLatin1String(name)); };
    const bool metric = FWindow->Metric();
    const bool high = FWindow->HighPressure();
    const QString degrees = Units::TemperatureName(metric);
    // These texts carry the unit names, so they are set here rather than in NameControls and are
    // set again whenever the units change.
    SetDescription(find("EditSupplyTemperature"), tr("Temperature of the supply air, in %1.").arg(degrees));
    SetDescription(find("EditEnergyConsumption"),
                   tr("Power the plant draws for the fan and the heating, in %1.").arg(Units::EnergyName(metric)));
    SetDescription(find("EditDuctPressure"),
                   tr("Pressure the fan delivers into the supply duct, in %1.").arg(Units::PressureName(metric)));
    for (int i = 0; i < int(FWindow->RoomData().size()); ++i) {
        const TRoomData& d = FWindow->RoomData()[size_t(i)];
        const QString room = RoomName(i);
        SetDescription(d.EditTemp, tr("Air temperature in the room, in %1, red while the room is heating. The Up and "
                                      "Down arrow keys set it as the room's starting temperature.")
                                       .arg(degrees));
        SetDescription(d.EditTempSetpoint, tr("The temperature the room's controller aims at, in %1. The Up and Down "
                                              "arrow keys change it by one degree Celsius.")
                                               .arg(degrees));
        // The opening's name depends on the system shown, VAV box or control disc, so it lives in
        // Refresh and not in NameControls.
        SetName(d.EditDiscOpening, high ? tr("%1: VAV Box Opening").arg(room) : tr("%1: Control Disc Opening").arg(room));
        SetDescription(d.EditDiscOpening, high ? tr("How far the VAV box serving the room is open, in percent.")
                                               : tr("How far the control disc of the room's diffuser is open, in "
                                                    "percent."));
        // Only rooms with a load type button describe it; the text names the current mode and the
        // mode a press gives.
        if (d.BtnHotCold) {
            const bool cold = FWindow->RoomLayers()[size_t(i)]->ColdMode();
            SetDescription(d.BtnHotCold, cold ? tr("A cold load; press for a hot one.")
                                              : tr("A hot load; press for a cold one."));
        }
    }
}

void TMainWindowAccess::OrderKeys()
{
    // The time controls over the scene first; then room by room, its inputs
    // from the top: the setpoint's arrows, the temperature's, the load's and
    // the load type. The readouts stay out of the order; the arrows say their
    // box's value.
    QList<QWidget*> order;
    for (const char* name : {"BtnPause", "BtnStep", "BtnResetAll"})
        order << FWindow->findChild<QWidget*>(QLatin1String(name));
    for (const TRoomData& d : FWindow->RoomData()) {
        order << d.UpDownTempSetpoint << d.SpinBtnTemp << d.SpinBtnLoad;
        if (d.BtnHotCold)
            order << d.BtnHotCold;
    }
    // Then the row below the rooms from left to right, the units and the speed.
    for (const char* name : {"BtnTrends", "ButSpeedStart", "BtnToggleSystems", "BtnLowCali", "RadioImperial",
                             "RadioMetric", "TrackBarAniSpd"})
        order << FWindow->findChild<QWidget*>(QLatin1String(name));
    // Consecutive pairs are chained, which makes each widget in the list follow the one before it.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // Ctrl+1 .. Ctrl+4: the close-up of a room's diffuser, as a click on it.
    for (int i = 0; i < Scene::RoomCount; ++i) {
        // Adding i to Key_1 gives the digit key, so i = 2 makes Ctrl+3.
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | (Qt::Key_1 + i)), FWindow);
        shortcut->setObjectName(QStringLiteral("ShortcutCloseUp%1").arg(i + 1));
        // The window is the connection's context, so the shortcut stops acting when the window
        // goes.
        connect(shortcut, &QShortcut::activated, FWindow, [this, i] { FWindow->OpenCloseUp(i, true); });
    }
}
