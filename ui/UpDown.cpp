// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UpDown.h"

#include <QLineEdit>

#include <algorithm>

TUpDown::TUpDown(QWidget* parent)
    : TSpinButton(parent)
{
    connect(this, &TSpinButton::UpClick, this, [this] { step(+1); });
    connect(this, &TSpinButton::DownClick, this, [this] { step(-1); });
}

void TUpDown::SetRange(int min, int max)
{
    FMin = min;
    // A max below min collapses the range to a single value: SetRange(10, 5) gives 10..10. The
    // current position is then clamped into the new range.
    FMax = std::max(min, max);
    SetPosition(FPosition);
}

void TUpDown::SetPosition(int value)
{
    const int clamped = std::clamp(value, FMin, FMax);
    if (clamped == FPosition)
        return;
    FPosition = clamped;
    if (Associate())
        Associate()->setText(QString::number(FPosition));
}

void TUpDown::step(int delta)
{
    const int newValue = FPosition + delta;
    TUpDownDirection direction = delta > 0 ? TUpDownDirection::updUp : TUpDownDirection::updDown;
    // Stepping past a limit gives updNone, and the hook sees the out-of-range value. With Max 100
    // at position 100, an up click offers 101 with updNone. If the change is allowed, the clamp
    // leaves the position at 100.
    if (newValue > FMax || newValue < FMin)
        direction = TUpDownDirection::updNone;
    bool allow = true;
    if (FOnChangingEx)
        FOnChangingEx(allow, newValue, direction);
    if (!allow)
        return;
    const int clamped = std::clamp(newValue, FMin, FMax);
    if (clamped != FPosition) {
        FPosition = clamped;
        if (Associate())
            Associate()->setText(QString::number(FPosition));
    }
    // Click is emitted after any allowed step, even when clamping left the position unchanged.
    emit Click(direction);
}
