// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Room for translated texts in windows laid out for the English ones.

class QPushButton;
class QString;
class QWidget;

// Makes the widget's font a pixel smaller at a time, down to 9 pixels,
// until `text` fits in `width` pixels. The English texts fit their designed
// controls, so only a longer translation changes a font.
void ShrinkToFit(QWidget* widget, const QString& text, int width);

// ShrinkToFit for a push button's caption, with four pixels to spare on
// either side.
void FitCaption(QPushButton* button);
