// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/SystemScene.h"

#include "platform/table/EasyTable.h"
#include "platform/vcl/Messages.h"
#include "platform/vcl/Rounding.h"
#include "scene/UnitArrow.h"
#include "scene/UnitRoomLayer.h"
#include "scene/UnitTextLayer.h"

#include "design/SceneGeometry.h"

#include <QCoreApplication>
#include <QString>

namespace {

// Only numbers that pass this test are used to index Scene::PathOrigins in ReadArrowPaths, so that
// table must reach at least index 23.
bool IsPathNumberUsed(int n)
{
    return (n >= 0 && n <= 11) || (n >= 20 && n <= 23);
}

// A room path lands with its room, by name (case matters: "mid2L").
void GiveToRoom(const QString& pathName, TAirFlowLayer* flow, const std::vector<TRoomLayer*>& rooms)
{
    // Room r is paired with name pair r, so rooms and Scene::RoomPathNames must share one order;
    // the loop stops at the shorter list. A name matching neither slot leaves the path unowned.
    for (size_t r = 0; r < rooms.size() && r < Scene::RoomPathNames.size(); ++r) {
        if (pathName == QLatin1String(Scene::RoomPathNames[r][0]))
            rooms[r]->LeftFlow = flow;
        else if (pathName == QLatin1String(Scene::RoomPathNames[r][1]))
            rooms[r]->RightFlow = flow;
    }
}

} // namespace

TSystemScene BuildSystemScene(TLayerCollection* layers, float scale, TEasyTable* images)
{
    TSystemScene scene;
    // Rooms are created in Scene::Rooms order, and GiveToRoom relies on that order by index.
    for (const Scene::Room& room : Scene::Rooms)
        scene.Rooms.push_back(new TRoomLayer(layers, room.x, Scene::RoomTop, QLatin1String(room.name), scale,
                                             room.outer, images));
    scene.LowPresDuct = new TDuctLayer(layers, Scene::LowDuctX, Scene::LowDuctY,
                                       QLatin1String(Scene::LowDuctName), scale, images, Scene::LowFanX,
                                       Scene::LowFanY);
    scene.HighPresDuct = new TDuctLayer(layers, Scene::HighDuctX, Scene::HighDuctY,
                                        QLatin1String(Scene::HighDuctName), scale, images, Scene::HighFanX,
                                        Scene::HighFanY);
    scene.HighPresDuct->SetVisible(false);
    scene.HighPresDuct->Pack(); // shown only when the system is switched
    return scene;
}

void ReadArrowPaths(TEasyTable* paths, TLayerCollection* layers, float scale,
                    const std::vector<TRoomLayer*>& rooms, std::vector<TAirFlowLayer*>& flows)
{
    const TTableOpenScope open(paths);
    // Both Eof and Bof means no records: return before anything is cleared, so the current arrows
    // and the rooms' links stay as they were.
    if (paths->Eof() && paths->Bof()) {
        ShowMessage(QCoreApplication::translate("SystemScene",
                                                "The Database table containing the arrow path is empty."));
        return;
    }
    // The rooms' links are cleared before the old layers are deleted, so no room is left pointing
    // at a freed layer.
    for (TRoomLayer* room : rooms) {
        room->LeftFlow = nullptr;
        room->RightFlow = nullptr;
    }
    for (TAirFlowLayer* flow : flows)
        delete flow;
    flows.clear();

    QString currentName;
    int pathNumber = -1;
    TAirFlowLayer* current = nullptr;
    const double sf = double(scale);
    paths->First();
    while (!paths->Eof()) {
        const int n = paths->AsInteger(0);
        if (IsPathNumberUsed(n)) {
            // A path runs as long as the name stays the same; its points
            // keep the origin of its first record's number.
            const QString pathName = paths->AsString(4);
            // The `!current` test lets the first record start a path even when its name is empty,
            // which is the starting value of currentName. A name that comes back later starts a
            // new path: names A, A, B, A give three layers.
            if (pathName != currentName || !current) {
                currentName = pathName;
                current = new TAirFlowLayer(layers);
                flows.push_back(current);
                pathNumber = n;
                GiveToRoom(pathName, current, rooms);
            }
            // pathNumber comes from the path's first record, so a later record with another number
            // in the same path still uses the first origin.
            const Scene::Origin origin = Scene::PathOrigins[size_t(pathNumber)];
            // The offset and the origin are both scaled before rounding. For example, raw 3,
            // origin 2 and scale 1.5 give 4.5 + 3 = 7.5, which rounds to 8.
            const int x = RoundHalfEven(paths->AsInteger(1) * sf + origin.x * sf);
            const int y = RoundHalfEven(paths->AsInteger(2) * sf + origin.y * sf);
            current->AddPoint(x, y, paths->AsInteger(3));
        }
        paths->Next();
    }
    // Each arrow waits at the start of its path for the first step, not in
    // the corner of the scene.
    for (TAirFlowLayer* flow : flows)
        flow->Restart();
}

TTextLayer* CreatePressureLabels(TLayerCollection* layers, int width, int height, bool highPressure,
                                 bool metric)
{
    // The layer spans the whole scene from (0, 0), so label positions are scene coordinates.
    auto* labels = new TTextLayer(layers, 0, 0, width, height);
    if (!highPressure) {
        static const char* const metricTexts[] = {"80 Pa", "60 Pa", "70 Pa", "60 Pa"};
        static const char* const imperialTexts[] = {"0.32\"", "0.24\"", "0.28\"", "0.24\""};
        // The loop is bounded by LowPressureLabels, yet it indexes the four-entry text arrays, so
        // that list must hold at most four points.
        for (size_t i = 0; i < Scene::LowPressureLabels.size(); ++i)
            labels->AddLabel(Scene::LowPressureLabels[i].x, Scene::LowPressureLabels[i].y,
                             QLatin1String(metric ? metricTexts[i] : imperialTexts[i]));
    } else {
        labels->AddLabel(Scene::HighPressureLabel.x, Scene::HighPressureLabel.y,
                         metric ? QStringLiteral("10 Pa - 60 Pa") : QStringLiteral("0.04\" - 0.24\""));
    }
    return labels;
}
