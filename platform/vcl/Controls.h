// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a control's text or colour only when it changes. Each change lays
// the text out again and repaints the control (and whatever lies under it),
// which costs far more than the comparison; readouts rewritten on every
// timer tick mostly show what they already show.
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>

class QLineEdit;
class QWidget;

void SetEditText(QLineEdit* edit, const QString& text);
void SetTextColour(QWidget* control, QPalette::ColorRole role, const QColor& colour);
