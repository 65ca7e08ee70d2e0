// SPDX-License-Identifier: GPL-3.0-or-later
#include "CloseupShots.h"

#include "UnitZoomDif.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QSpinBox>

// Makes outDir first, including missing parent folders. It then shows one close-up window and
// saves four grabs of it in turn. It stops at the first file it cannot write, and files saved
// before that stay on disk.
bool SaveCloseupScreenshots(const QString& outDir, QString* error)
{
    if (!QDir().mkpath(outDir)) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(outDir);
        return false;
    }

    TVSDFrm closeUp;
    // A fixed caption, so all four pictures carry the same text.
    closeUp.lblCaption->setText(QStringLiteral("Centre: Left"));
    closeUp.show();

    struct Shot {
        int opening;
        bool heating;
        const char* file;
    };
    const Shot shots[] = {
        {30, false, "closeup-30.png"},
        {60, false, "closeup-60.png"},
        {100, false, "closeup-100.png"},
        {30, true, "closeup-heat.png"},
    };
    for (const Shot& shot : shots) {
        // What the control loop does for the room the close-up follows.
        closeUp.SpinDiscOpening->setValue(shot.opening);
        closeUp.CheckHeatMode->setChecked(shot.heating);
        // Handles the events queued by the two setters before the grab, so the picture shows the
        // new opening and heat mode.
        QCoreApplication::processEvents();
        const QString path = QDir(outDir).filePath(QString::fromLatin1(shot.file));
        // grab() renders the window into a pixmap; save() picks the format from the file's ending,
        // here PNG.
        if (!closeUp.grab().save(path)) {
            if (error)
                *error = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
    }
    return true;
}
