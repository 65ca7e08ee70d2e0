// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RoomData.h"

#include "ui/SpinButton.h"
#include "ui/UpDown.h"

#include "design/SceneGeometry.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <string_view>

namespace {

// The captions are stored untranslated and marked for the "Rooms" context, so RoomCaption
// translates them at each call and a change of language shows on the next call.
constexpr std::array<const char*, Scene::RoomCount> RoomCaptions = {
    QT_TRANSLATE_NOOP("Rooms", "Left Room"), QT_TRANSLATE_NOOP("Rooms", "Centre: Left"),
    QT_TRANSLATE_NOOP("Rooms", "Centre: Right"), QT_TRANSLATE_NOOP("Rooms", "Right Room")};

// The translated names are the design's.
constexpr bool SameAsDesign()
{
    for (size_t i = 0; i < RoomCaptions.size(); ++i)
        if (std::string_view(RoomCaptions[i]) != Scene::Rooms[i].caption)
            return false;
    return true;
}
// The comparison runs at compile time, so the build stops if any caption differs from the
// Scene::Rooms caption at the same index.
static_assert(SameAsDesign());

} // namespace

QString RoomCaption(int index)
{
    // There is no range check: `index` must lie in 0 .. Scene::RoomCount - 1.
    return QCoreApplication::translate("Rooms", RoomCaptions[size_t(index)]);
}

TRoomData TRoomData::Find(const QWidget* window, int index)
{
    // The edits and the up-down are named by the 1-based number (room 0 gives "EditTemp1"), while
    // the buttons are named by the room's side name from Scene::Rooms.
    const QString number = QString::number(index + 1);
    const QString side = QLatin1String(Scene::Rooms[size_t(index)].name);
    auto edit = [&](const char* name) { return window->findChild<QLineEdit*>(QLatin1String(name) + number); };
    TRoomData d;
    d.EditScratch = edit("EditScratch");
    d.EditTemp = edit("EditTemp");
    d.EditDiscOpening = edit("EditDiscOpening");
    d.EditLoad = edit("EditLoad");
    d.EditTempSetpoint = edit("EditTempSetpoint");
    d.UpDownTempSetpoint = window->findChild<TUpDown*>(QStringLiteral("UpDownTempSetpoint") + number);
    d.BtnHotCold = window->findChild<QPushButton*>(QStringLiteral("BtnHotCold") + side);
    d.SpinBtnTemp = window->findChild<TSpinButton*>(QStringLiteral("SpinBtnTemp") + side);
    d.SpinBtnLoad = window->findChild<TSpinButton*>(QStringLiteral("SpinBtn") + side);
    // Only these seven controls are tagged; the two spin buttons are not. A control not found
    // stays null in the result, and SetTag skips it.
    for (QObject* control : std::initializer_list<QObject*>{d.EditScratch, d.EditTempSetpoint, d.UpDownTempSetpoint,
                                                            d.EditTemp, d.EditLoad, d.EditDiscOpening, d.BtnHotCold})
        SetTag(control, index);
    return d;
}
