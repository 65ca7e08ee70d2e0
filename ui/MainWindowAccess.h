// SPDX-License-Identifier: GPL-3.0-or-later
// What the keyboard and assistive technology reach in the main window: the
// Tab order of the rooms' inputs, the close-up shortcuts, the names and
// descriptions of the controls (in the units and the system shown), and the
// building scene as one accessible part per room, said again when a room
// changes, at most once a control tick.
#pragma once

#include <QObject>
#include <QString>

#include <array>

class TLowPresFrm;
class TPictureParts;

class TMainWindowAccess : public QObject {
    Q_OBJECT
public:
    // Names the window's controls, orders its keys and gives its scene its
    // rooms. A child of the window.
    explicit TMainWindowAccess(TLowPresFrm* window);

    // The units or the system or a load type changed: the descriptions again.
    void Refresh();
    // After a control tick: each room whose state reads differently now is
    // said once. Costs nothing while no assistive technology listens.
    void Tick();

    // Room `index`'s state as a screen reader says it.
    QString RoomText(int index) const;
    QString RoomName(int index) const;
    TPictureParts* Rooms() const { return FRooms; }

private:
    void NameControls();
    void OrderKeys();

    TLowPresFrm* FWindow;
    TPictureParts* FRooms = nullptr;
    std::array<QString, 4> FSaid;
};
