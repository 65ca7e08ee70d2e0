// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/UnitRoomLayer.h"

#include "platform/table/EasyTable.h"
#include "platform/vcl/Rounding.h"

namespace {

// Rooms with either of these two names get no background picture, because roomBackground returns
// null for them.
const QString kLowPres = QStringLiteral("LowPres");
const QString kHighPres = QStringLiteral("HighPres");

// The tint reaches its full strength (170) 7.5 degrees from 22.5: 3/68 degree
// per alpha step, kept at extended precision.
constexpr long double kTintDivisor = 0.044117647058823529413L;
// At exactly 22.5, SetTemperature picks the cold tint with alpha 0, so no tint shows.
constexpr float kNeutral = 22.5f;
constexpr int kFullTint = 170;
// These are image indices inside the tint layer, in the order the constructor adds them: "Hot"
// first, then "Cold".
constexpr int kTintHot = 0;
constexpr int kTintCold = 1;

// Pictures are read as sharp as the layers of collection show them at scale.
std::unique_ptr<TBitmap32> load(TEasyTable* table, const QString& name,
                                const TLayerCollection* collection, float scale)
{
    // Every image of both layer classes is read through here, so it is decoded at the device scale
    // of collection rather than at the design scale.
    return LoadNamedBitmap(table, name, DeviceScale(collection, scale));
}

// Yields the "<Name>_Background" picture, or null for the two pressure names; the base constructor
// then receives whichever of these it gets.
std::unique_ptr<TBitmap32> roomBackground(TEasyTable* table, const QString& name,
                                          const TLayerCollection* collection, float scale)
{
    if (name == kLowPres || name == kHighPres)
        return nullptr;
    return load(table, name + QStringLiteral("_Background"), collection, scale);
}

// Shows the first count layers and hides the rest, so a level draws as a stack. With four
// overlays, count 2 shows entries 0 and 1. A count of 0 or below hides all, and a count at least
// the size shows all.
void showFirst(const std::vector<TMultiBitmapLayer*>& family, int count)
{
    for (size_t i = 0; i < family.size(); ++i)
        family[i]->SetVisible(int(i) < count);
}

float scaled(int designValue, float scale) { return float(double(designValue) * double(scale)); }

}  // namespace

// ---------------------------------------------------------------- TRoomLayer

TRoomLayer::TRoomLayer(TLayerCollection* Collection, int X, int Y, const QString& Name,
                       float Scale, bool OuterRoom, TEasyTable* Table)
    : TRoomLayer(Collection, X, Y, Name, Scale, OuterRoom, Table,
                 TTableOpenScope(Table))
{
}

// Reached only through the public constructor, whose TTableOpenScope temporary lives until this
// constructor finishes. It therefore spans the background load and every image load in this body.
TRoomLayer::TRoomLayer(TLayerCollection* Collection, int X, int Y, const QString& Name,
                       float Scale, bool OuterRoom, TEasyTable* Table,
                       const TTableOpenScope&)
    : TBitmapLayerList(Collection, X, Y, roomBackground(Table, Name, Collection, Scale).get(), Scale),
      FTable(Table),
      FOuterRoom(OuterRoom)
{
    FTemperature = kNeutral;
    FSunLevel = FHotLevel = FColdLevel = 0;
    FColdMode = false;
    FHotMode = false;

    // The click area over the diffuser, in the image's own pixels.
    FDiffuserSpot = new TPositionedLayer(Collection);
    // The rectangle runs from 25 to 140 design pixels right of X and from 10 above to 25 below Y,
    // each corner multiplied by Scale. With Scale 2 and X 100, left is 250 and right 480.
    FDiffuserSpot->SetLocation({scaled(X + 25, Scale), scaled(Y - 10, Scale),
                                scaled(X + 140, Scale), scaled(Y + 25, Scale)});
    FDiffuserSpot->SetMouseEvents(true);
    FDiffuserSpot->SetScaled(false);

    // Creation order is drawing order: cold, hot, sun, and the tint over all.
    static const char* const levels[] = {"25", "50", "75", "100"};
    // An inner room has no cold overlays and starts in hot mode, so SetLoad sends its level to the
    // hot overlays instead of the sun layer.
    if (OuterRoom) {
        for (const char* level : levels) {
            const QString image = Name + QStringLiteral("_Cold") + QLatin1String(level);
            FColdOverlays.push_back(Children(addOverlay(image, image + QStringLiteral("_Alpha"), 255, 255)));
        }
    } else {
        FHotMode = true;
    }
    for (const char* level : levels) {
        const QString image = Name + QStringLiteral("_Hot") + QLatin1String(level);
        FHotOverlays.push_back(Children(addOverlay(image, image + QStringLiteral("_Alpha"), 255, 255)));
    }

    if (OuterRoom) {
        // One yellow picture; each level shines through its own, stronger mask.
        const int i = AddNamedChild(QStringLiteral("Yellow"), 255, false);
        // These are the mask strengths for levels 1 to 4; SetSunLevel picks mask Level - 1, so a
        // higher level lets more yellow through.
        static const int strengths[] = {110, 130, 150, 170};
        for (int k = 0; k < 4; ++k)
            AddNamedToChild(Name + QStringLiteral("_Sun") + QLatin1String(levels[k])
                                + QStringLiteral("_Alpha"),
                            i, strengths[k], true);
        // FSunLayer stays null for inner rooms, which is how SetSunLevel knows to ignore them.
        FSunLayer = Children(i);
    }

    // One child holds two images, "Hot" at index 0 and "Cold" at index 1, under the one
    // "Hot_Alpha" mask. SetTemperature switches between them and sets the strength.
    const int t = AddNamedChild(QStringLiteral("Hot"), 0, false);
    AddNamedToChild(QStringLiteral("Cold"), t, 0, false);
    AddNamedToChild(QStringLiteral("Hot_Alpha"), t, 255, true);
    FTempLayer = Children(t);
    FTempLayer->SelectImage(kTintHot);
    // Master alpha 0: nothing shows until the first temperature arrives.
    FTempLayer->SetVisible(true);
}

TRoomLayer::~TRoomLayer() = default;

// Returns the new child's index, which the caller passes to Children() to keep the layer.
int TRoomLayer::addOverlay(const QString& imageName, const QString& maskName, int alpha,
                           int strength)
{
    const int i = AddNamedChild(imageName, alpha, false);
    AddNamedToChild(maskName, i, strength, true);
    return i;
}

int TRoomLayer::AddNamedChild(const QString& Name, int Alpha, bool AsMask)
{
    const std::unique_ptr<TBitmap32> bitmap = load(FTable, Name, FCollection, FScale);
    return AddChild(bitmap.get(), Alpha, AsMask);
}

void TRoomLayer::AddNamedToChild(const QString& Name, int Index, int Alpha, bool AsMask)
{
    const std::unique_ptr<TBitmap32> bitmap = load(FTable, Name, FCollection, FScale);
    AddToChild(bitmap.get(), Index, Alpha, AsMask);
}

// In cold mode the cold level is reported. Otherwise a sun level above zero wins over the hot
// level.
int TRoomLayer::GetLoad() const
{
    if (FColdMode)
        return FColdLevel;
    if (FSunLevel > 0)
        return FSunLevel;
    return FHotLevel;
}

// Only the target of the current mode is set; loads of the other kinds are left as they are.
void TRoomLayer::SetLoad(int Level)
{
    if (FColdMode)
        SetColdLevel(Level);
    else if (!FHotMode)
        SetSunLevel(Level);
    else
        SetHotLevel(Level);
}

void TRoomLayer::SetColdLevel(int Level)
{
    // An inner room has no cold overlays, so the call is dropped and FColdLevel stays 0.
    if (!FOuterRoom)
        return;
    FColdLevel = Level;
    showFirst(FColdOverlays, Level);
}

void TRoomLayer::SetHotLevel(int Level)
{
    FHotLevel = Level;
    showFirst(FHotOverlays, Level);
}

void TRoomLayer::SetSunLevel(int Level)
{
    // Without a sun layer, even FSunLevel is left unchanged.
    if (!FSunLayer)
        return;
    FSunLevel = Level;
    if (Level <= 0) {
        FSunLayer->SetVisible(false);
        return;
    }
    // Level 1 selects mask 0 (strength 110); level 4 selects mask 3 (strength 170).
    FSunLayer->SelectMask(Level - 1);
    if (!FSunLayer->Visible())
        FSunLayer->SetVisible(true);
}

// Unlike SetHotMode, this acts even when Value equals the current mode. Turning it off clears the
// cold overlays; turning it on clears both hot and sun.
void TRoomLayer::SetColdMode(bool Value)
{
    FColdMode = Value;
    if (!Value) {
        SetColdLevel(0);
    } else {
        SetHotLevel(0);
        SetSunLevel(0);
    }
}

void TRoomLayer::SetHotMode(bool Value)
{
    // Only the load of the mode being left is cleared: leaving hot mode hides the hot overlays,
    // and leaving sun mode (hot false) hides the sun layer.
    if (Value == FHotMode)
        return;
    if (FHotMode)
        SetHotLevel(0);
    else
        SetSunLevel(0);
    FHotMode = Value;
}

void TRoomLayer::SetTemperature(float Value)
{
    FTemperature = Value;
    // The arithmetic uses long double so the divisor keeps its precision. For example, 26 degrees
    // gives 3.5 / (3/68) = 79.33, rounded to 79; 20 degrees gives 56.67, rounded to 57.
    const long double t = Value;
    int alpha;
    // Selecting copies the stored tint and re-applies its mask, so do it only
    // when the temperature crosses 22.5.
    if (Value > kNeutral) {
        if (FTempLayer->ImageIndex() != kTintHot)
            FTempLayer->SelectImage(kTintHot);
        // From 30 upward the alpha is held at 170, the value the formula reaches at exactly 30.
        alpha = Value >= 30.0f ? kFullTint : RoundHalfEven(double((t - kNeutral) / kTintDivisor));
    } else {
        if (FTempLayer->ImageIndex() != kTintCold)
            FTempLayer->SelectImage(kTintCold);
        // At or below 15 the alpha is likewise held at 170.
        alpha = Value > 15.0f ? RoundHalfEven(double((kNeutral - t) / kTintDivisor)) : kFullTint;
    }
    FTempLayer->Bitmap().SetMasterAlpha(alpha);
}

// ---------------------------------------------------------------- TDuctLayer

TDuctLayer::TDuctLayer(TLayerCollection* Collection, int X, int Y, const QString& Name,
                       float Scale, TEasyTable* Table, int FanX, int FanY)
    : TDuctLayer(Collection, X, Y, Name, Scale, Table, FanX, FanY,
                 TTableOpenScope(Table))
{
}

// Like the room, this is reached only through the public constructor, so its TTableOpenScope lives
// across every load here.
TDuctLayer::TDuctLayer(TLayerCollection* Collection, int X, int Y, const QString& Name,
                       float Scale, TEasyTable* Table, int FanX, int FanY,
                       const TTableOpenScope&)
    : TBitmapLayerList(Collection, X, Y,
                       load(Table, Name + QStringLiteral("_Background"), Collection, Scale).get(), Scale),
      FTable(Table)
{
    {
        // The duct's own "_Alpha" image becomes the base bitmap's mask, and blend mode draws the
        // duct over the scene through it.
        const std::unique_ptr<TBitmap32> mask =
            load(FTable, Name + QStringLiteral("_Alpha"), FCollection, FScale);
        ApplyAlphaMask(&Bitmap(), mask.get());
        Bitmap().SetDrawMode(TDrawMode::dmBlend);
    }
    // Both frames sit at the same (FanX, FanY); NextFanFrame alternates between them.
    addFan(QStringLiteral("Fan1"), FanX, FanY);
    addFan(QStringLiteral("Fan2"), FanX, FanY);

    // Because the phase starts true, the first tick flips it to false and shows Fan2 first.
    FFanPhase = true;
    SetVisible(true);
    FFanRunning = true;
}

TDuctLayer::~TDuctLayer() = default;

void TDuctLayer::addFan(const QString& name, int fanX, int fanY)
{
    // The frame bitmap lives in its own block, so it is released before the mask is loaded.
    int i;
    {
        const std::unique_ptr<TBitmap32> frame = load(FTable, name, FCollection, FScale);
        i = AddChildAt(frame.get(), 255, false, fanX, fanY);
    }
    AddNamedToChild(name + QStringLiteral("_Alpha"), i, 255, true);
    // FFans[0] is Fan1 and FFans[1] is Fan2; NextFanFrame and SetActive index these two entries
    // directly.
    FFans.push_back(Children(i));
}

void TDuctLayer::AddNamedToChild(const QString& Name, int Index, int Alpha, bool AsMask)
{
    const std::unique_ptr<TBitmap32> bitmap = load(FTable, Name, FCollection, FScale);
    AddToChild(bitmap.get(), Index, Alpha, AsMask);
}

void TDuctLayer::NextFanFrame()
{
    if (!FFanRunning) {
        FFans[0]->SetVisible(false);
        FFans[1]->SetVisible(false);
        return;
    }
    FFanPhase = !FFanPhase;
    // Hide first, so the two frames never show together.
    if (FFanPhase) {
        FFans[1]->SetVisible(false);
        FFans[0]->SetVisible(true);
    } else {
        FFans[0]->SetVisible(false);
        FFans[1]->SetVisible(true);
    }
}

// Both frames are hidden on either change; for an active duct, the next NextFanFrame call shows
// one again.
void TDuctLayer::SetActive(bool Value)
{
    FActive = Value;
    SetVisible(Value);
    // The duct of the other system waits packed.
    if (!Value)
        Pack();
    FFans[0]->SetVisible(false);
    FFans[1]->SetVisible(false);
    FFanRunning = Value;
}
