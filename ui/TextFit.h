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

// The pixels a control has for its one-line caption: a label's contents, a
// push button's face clear of its frame, the text beside a radio button's
// or check box's indicator, a group box's title; -1 for other controls and
// for labels that wrap or show rich text.
int CaptionRoom(const QWidget* control);

// The control's caption in its designed font, or in a smaller one where the
// caption (a translation) does not fit its room. Call again after the text
// changes: a shorter text gets the designed font back. In English nothing
// changes.
void FitText(QWidget* control);

// FitText for every control of a window.
void FitTexts(QWidget* window);
