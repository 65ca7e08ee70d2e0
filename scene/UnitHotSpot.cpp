// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/UnitHotSpot.h"

#include "assets/GR32_Extra.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>

THotSpotGroupList::~THotSpotGroupList() = default;

// Steps are numbered in call order, and nothing checks for duplicates.
void THotSpotGroupList::AddHotSpot(TBitmapLayerList* Layers, const QString& Action,
                                   const QString& Description, float X, float Y)
{
    auto spot = std::make_unique<THotSpot>();
    spot->SetDescription(Description);
    spot->SetAction(Action);
    spot->SetLayers(Layers);
    spot->SetX(X);
    spot->SetY(Y);
    FItems.push_back(std::move(spot));
}

QString THotSpotGroupList::MemoText(const QString& description)
{
    // The CR LF alternative comes first, so "a\r\nb" splits once and gives "a\nb" rather than an
    // empty line between.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return description.split(lineBreak).join(QLatin1Char('\n'));
}

void THotSpotGroupList::Select(int Index)
{
    // The clean-up runs only for a valid cursor, so the first Select after construction or Clear
    // hides nothing.
    if (FCurrent >= 0 && FCurrent < Count()) {
        if (TBitmapLayerList* old = FItems[size_t(FCurrent)]->Layers())
            old->SetChildrenActive(false);
        if (Memo)
            Memo->setPlainText(QString());
        if (ActionLabel)
            ActionLabel->setText(QString());
    }
    if (Index >= 0 && Index < Count()) {
        const THotSpot& spot = *FItems[size_t(Index)];
        if (TBitmapLayerList* layers = spot.Layers()) {
            layers->MoveTo(spot.X(), spot.Y());
            layers->SetChildrenActive(true);
        }
        if (Memo)
            Memo->setPlainText(MemoText(spot.Description()));
        if (ActionLabel)
            ActionLabel->setText(spot.Action());
    }
    // The cursor takes Index even when it is out of range: Select(-1) leaves nothing shown, and
    // CurrentLayers then returns null.
    FCurrent = Index;
}

void THotSpotGroupList::Next()
{
    // From -1, Next selects step 0.
    if (FCurrent + 1 < Count())
        Select(FCurrent + 1);
}

void THotSpotGroupList::Previous()
{
    if (FCurrent > 0)
        Select(FCurrent - 1);
}

TBitmapLayerList* THotSpotGroupList::CurrentLayers() const
{
    if (FCurrent < 0 || FCurrent >= Count())
        return nullptr;
    return FItems[size_t(FCurrent)]->Layers();
}

void THotSpotGroupList::Clear()
{
    // Freeing the steps leaves their layer groups, which are not owned, as they were, including
    // any still active.
    FItems.clear();
    FCurrent = -1;
}
