// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/gr32/GR32.h"

#include <QString>

#include <memory>
#include <vector>

class TEasyTable;

// Reads the record called `name` from an image table and decodes it into a
// new 32-bit bitmap (alpha 255 everywhere, except that a 32-bit BMP keeps
// its stored alpha). When the name is missing, the type code is unknown or
// the data does not decode, a message is shown and the result is null.
// The table is left open or closed as it was found, with filtering off.
// Faults of the table itself (TTableError) pass through to the caller.
std::unique_ptr<TBitmap32> LoadNamedBitmap(TEasyTable* table, const QString& name);

// Whether the table holds a record called `name`; shows no message. The
// table is left as found; faults of the table itself pass through.
bool HasNamedBitmap(TEasyTable* table, const QString& name);

// The picture of `name` drawn for the UI language ("Frame_0001.de") when the
// table has one, else `name`: pictures with words in them exist per language
// (their larger variants are "Frame_0001.de@2x" ...).
QString LocalizedBitmapName(TEasyTable* table, const QString& name);

// The decoding half of LoadNamedBitmap: one record's blob and the text of its
// type field ("0" GIF, "1" BMP). Shows the loader's message and returns null
// for an unknown type or data that does not decode.
std::unique_ptr<TBitmap32> DecodeImageBlob(const QByteArray& data, const QString& typeText,
                                           const QString& name, const QString& tableName);

// Pictures also come at two and four times their design size, as the records
// Name@2x and Name@4x beside the design-size record Name; these may be PNG
// (type 2) as well. A database with only design-size records works as well,
// only less sharp on large screens.
constexpr int kVariantResolutions[] = {2, 4};
constexpr int kPngImageType = 2;
// "Name@2x" for resolution 2.
QString VariantName(const QString& name, int resolution);
// The resolution to read for a picture drawn at deviceScale device pixels per
// design pixel: the smallest one at least that large (1, 2 or 4), the largest
// beyond it.
int VariantResolutionFor(double deviceScale);
// The variants to try, in order, for the resolution VariantResolutionFor
// gave: it, the larger ones, then the smaller ones (none for 1). The design
// size comes after them all.
std::vector<int> VariantPreference(int wanted);

// LoadNamedBitmap for a picture shown at deviceScale device pixels per design
// pixel (scale factor x device pixel ratio). Reads the variant that
// VariantResolutionFor picks and, when it has far more pixels than needed,
// averages it down to deviceScale x the design size; the bitmap's
// Resolution() says how many pixels it has per design pixel.
// A variant that is missing, does not decode or does not have its design
// size times its resolution is passed over without a message, for a larger
// one, then a smaller one, and at last the design-size record, which is read
// exactly as LoadNamedBitmap reads it (messages included). Without a readable
// design-size record no variant is used.
std::unique_ptr<TBitmap32> LoadNamedBitmap(TEasyTable* table, const QString& name, double deviceScale);

// A variant record's blob decoded ("0" GIF, "1" BMP, "2" PNG); null, without a
// message, when the type is unknown or the data does not decode.
std::unique_ptr<TBitmap32> DecodeVariantBlob(const QByteArray& data, const QString& typeText);

// Device pixels per design pixel of a layer of collection placed at scale.
double DeviceScale(const TLayerCollection* collection, float scale);

// Replaces target's alpha channel by the intensity (R*61 + G*174 + B*21) >> 8
// of mask drawn stretched over it, with the mask's own draw mode and master
// alpha. Colours, size and settings of target stay. An empty target or an
// absent or empty mask shows "Empty BMP" and leaves target fully opaque.
void ApplyAlphaMask(TBitmap32* target, const TBitmap32* mask);

// A bitmap layer that keeps several prepared images and alpha masks and shows
// the selected image through the selected mask.
class TMultiBitmapLayer : public TBitmapLayer {
public:
    // Takes no mouse events; no images, no masks.
    explicit TMultiBitmapLayer(TLayerCollection* collection);
    ~TMultiBitmapLayer() override;

    // Stores a copy (null: an empty bitmap) with blend draw mode and the given
    // master alpha / strength. The first image and the first mask take effect
    // at once; later ones wait to be selected.
    void AddImage(const TBitmap32* bitmap, int alpha);
    void AddMask(const TBitmap32* bitmap, int strength);
    // Indices outside the lists are ignored.
    void SelectImage(int index);
    void SelectMask(int index);

    int ImageIndex() const { return FImageIndex; }
    int MaskIndex() const { return FMaskIndex; }
    int ImageCount() const { return int(FImages.size()); }
    int MaskCount() const { return int(FMasks.size()); }

private:
    void packWhileHidden();

    // Kept packed (TBitmap32::Pack) between selections.
    std::vector<std::unique_ptr<TBitmap32>> FMasks;
    int FMaskIndex = 0;
    std::vector<std::unique_ptr<TBitmap32>> FImages;
    int FImageIndex = 0;
};

// A new multi-bitmap layer (appended to collection, so on top) showing a copy
// of bitmap at design position (x, y): location (x, y, x + w, y + h) x scale,
// w and h the bitmap's design size. Blend draw mode, no mouse events, scaled,
// visible.
TMultiBitmapLayer* CreateMultiBitmapLayer(TLayerCollection* collection, int x, int y,
                                          const TBitmap32* bitmap, float scale);

// Visible and taking mouse events.
bool IsLayerActive(const TCustomLayer* layer);
// Sets both flags: visible first, then mouse events.
void SetLayerActive(TCustomLayer* layer, bool value);

// A background image at a design position with switchable overlays: child
// multi-bitmap layers of the same collection, created after it (so drawn over
// it). The collection owns the children; the list only refers to them, and
// hiding the list hides only its background.
class TBitmapLayerList : public TBitmapLayer {
public:
    // bitmap may be null: a list without background and an empty location at
    // (x, y) x scale. A bitmap is placed by its design size.
    TBitmapLayerList(TLayerCollection* collection, int x, int y, const TBitmap32* bitmap,
                     float scale);
    ~TBitmapLayerList() override;

    // A new hidden child at (FX, FY) or at design position (x, y), sized by
    // bitmap, holding bitmap as its first image or mask. Returns its index.
    int AddChild(const TBitmap32* bitmap, int alpha, bool asMask);
    int AddChildAt(const TBitmap32* bitmap, int alpha, bool asMask, int x, int y);
    // Adds bitmap to child index as image or mask; other indices are ignored.
    void AddToChild(const TBitmap32* bitmap, int index, int alpha, bool asMask);

    // index must be within 0 .. ChildCount() - 1.
    TMultiBitmapLayer* Children(int index) const { return FChildren.at(size_t(index)); }
    int ChildCount() const { return int(FChildren.size()); }
    // No child is both visible and taking mouse events.
    bool AllChildrenInactive() const;
    // Moves the list to (left, top) in background-bitmap pixels, size kept;
    // the children move by the same amount.
    void MoveTo(float left, float top);
    void SetChildrenActive(bool value);

    int X() const { return FX; }
    int Y() const { return FY; }
    float Scale() const { return FScale; }
    TLayerCollection* Collection() const { return FCollection; }

protected:
    TLayerCollection* FCollection;
    int FX;
    int FY;
    float FScale;
    std::vector<TMultiBitmapLayer*> FChildren;
};
