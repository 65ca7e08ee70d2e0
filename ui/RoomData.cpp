// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RoomData.h"

#include "ui/SpinButton.h"
#include "ui/UpDown.h"

#include "design/SceneGeometry.h"

#include <QLineEdit>
#include <QPushButton>

TRoomData TRoomData::Find(const QWidget* window, int index)
{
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
    for (QObject* control : std::initializer_list<QObject*>{d.EditScratch, d.EditTempSetpoint, d.UpDownTempSetpoint,
                                                            d.EditTemp, d.EditLoad, d.EditDiscOpening, d.BtnHotCold})
        SetTag(control, index);
    return d;
}
