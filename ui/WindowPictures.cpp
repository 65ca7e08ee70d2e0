// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowPictures.h"

#include "assets/GR32_Extra.h"

QPixmap LoadWindowPicture(const QString& design, double devicePixelRatio)
{
    const QPixmap plain(design);
    if (plain.isNull())
        return plain;
    const QString stem = design.left(design.lastIndexOf(QLatin1Char('.')));
    for (int k : VariantPreference(VariantResolutionFor(devicePixelRatio))) {
        QPixmap variant(stem + QStringLiteral("@%1x.png").arg(k));
        // A variant is used only when it is exactly k times the plain size. Otherwise the next
        // candidate is tried, and the plain picture is the last resort.
        if (variant.isNull() || variant.size() != plain.size() * k)
            continue;
        variant.setDevicePixelRatio(k);
        return variant;
    }
    return plain;
}
