// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramSetup.h"

#include "ui/HelpViewer.h"
#include "ui/UnitMovie.h"

#include "platform/table/EasyTable.h"
#include "platform/vcl/Messages.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The intro plays on the main window's first show when its table exists.
// A broken intro table only costs the intro.
QWidget* CreateIntro(TLowPresFrm* main)
{
    try {
        auto* intro = new TMovieFrm(main->EasyCorvAirData(), main);
        // Without a window manager the main window may never be activated
        // again, so the end of the intro starts its animation itself.
        QObject::connect(intro, &TMovieFrm::IntroHidden, main, [main] {
            if (main->isActiveWindow())
                main->FormActivate();
            else
                main->activateWindow();
        });
        return intro;
    } catch (const TTableError& e) {
        ShowMessage(e.message());
        return nullptr;
    }
}

} // namespace

TLowPresFrm::TSetup ProgramSetup(bool withIntro)
{
    TLowPresFrm::TSetup setup;
    setup.DatabaseDirectory = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("DataBase"));
    setup.HelpFile = DefaultHelpFilePath();
    if (withIntro)
        setup.CreateIntro = CreateIntro;
    return setup;
}

void ShowHelpFromOtherWindow(const QString& topic, int key)
{
    if (LowPresFrm)
        LowPresFrm->ShowHelpTopic(topic, key);
}
