// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/vcl/Controls.h"

#include <QLineEdit>

void SetEditText(QLineEdit* edit, const QString& text)
{
    // Expects a non-null edit. The comparison is exact, so a difference only in case or spacing
    // still rewrites the text.
    if (edit->text() != text)
        edit->setText(text);
}

void SetTextColour(QWidget* control, QPalette::ColorRole role, const QColor& colour)
{
    if (control->palette().color(role) == colour)
        return;
    // The palette is copied, changed in this one role and set back, so the control's other roles
    // keep whatever they held.
    QPalette p = control->palette();
    p.setColor(role, colour);
    control->setPalette(p);
}
