// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TextFit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QString>
#include <QWidget>

void ShrinkToFit(QWidget* widget, const QString& text, int width)
{
    QFont font = widget->font();
    if (font.pixelSize() <= 0)
        font.setPixelSize(QFontInfo(font).pixelSize());
    // Mnemonic ampersands take no room on screen.
    QString shown = text;
    shown.remove(QLatin1Char('&'));
    bool changed = false;
    while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(shown) > width) {
        font.setPixelSize(font.pixelSize() - 1);
        changed = true;
    }
    if (changed)
        widget->setFont(font);
}

void FitCaption(QPushButton* button)
{
    // Four pixels of the button's face stay clear on either side, as with
    // the longest English caption.
    ShrinkToFit(button, button->text(), button->width() - 8);
}
