// SPDX-License-Identifier: GPL-3.0-or-later
// Corvane-Air Calorift: starts the windows in their fixed order and runs the
// message loop until the main window closes.
#include "app/CommandLine.h"
#include "app/ProgramSetup.h"
#include "ui/UnitHighCali.h"
#include "ui/UnitLowCali.h"
#include "ui/UnitLowPres.h"
#include "ui/UnitZoomDif.h"

#include "platform/i18n/Translations.h"
#include "platform/table/EasyTable.h"
#include "platform/vcl/Messages.h"

#include <QApplication>
#include <QIcon>

#include <exception>
#include <memory>

int main(int argc, char* argv[])
{
    std::string lessonFile;
    if (const int status = HandleCommandLine(argc, argv, lessonFile); status >= 0)
        return status;
    QApplication app(argc, argv);
    // The windows speak the user's language when there is a translation.
    InstallTranslations();
    ArmQuitAfterShow();
    const QString title = QStringLiteral("Corvane-Air Calorift");
    QApplication::setApplicationName(title);
    QApplication::setApplicationDisplayName(title);
    QGuiApplication::setDesktopFileName(QStringLiteral("corvair"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("corvair")));

    std::unique_ptr<TLowPresFrm> mainWindow;
    std::unique_ptr<TVSDFrm> closeUp;
    std::unique_ptr<TLowCaliFrm> lowCali;
    std::unique_ptr<THighCaliFrm> highCali;
    // The windows read the asset database while they are built. When it
    // cannot be read, say which file and why, and stop before any window
    // appears.
    try {
        // A lesson starts at once, without the intro.
        mainWindow = std::make_unique<TLowPresFrm>(ProgramSetup(lessonFile.empty()));

        // The close-up starts hidden.
        closeUp = std::make_unique<TVSDFrm>();
        closeUp->SetHelpHook(ShowHelpFromOtherWindow);
        closeUp->close();

        lowCali = std::make_unique<TLowCaliFrm>(mainWindow->ScaleFactor(), mainWindow->EasyImages(),
                                                ShowHelpFromOtherWindow);
        highCali = std::make_unique<THighCaliFrm>(mainWindow->ScaleFactor(), mainWindow->EasyImages(),
                                                  ShowHelpFromOtherWindow);
    } catch (const TTableError& e) {
        ShowMessage(e.message());
        return 1;
    } catch (const std::exception& e) {
        ShowMessage(QCoreApplication::translate("main", "The program could not start: %1")
                        .arg(QString::fromLocal8Bit(e.what())));
        return 1;
    }

    TLowCaliFrm* low = lowCali.get();
    THighCaliFrm* high = highCali.get();
    mainWindow->SetCalibrationWindows({low, [low](bool metric) { low->SetPressureLabels(metric); }},
                                      {high, [high](bool metric) { high->SetPressureLabels(metric); }});

    // The first show refreshes the units of all windows, so it comes after
    // they all exist.
    mainWindow->show();
    if (!lessonFile.empty())
        mainWindow->OpenLesson(QString::fromLocal8Bit(lessonFile.c_str()));
    const int result = app.exec();
    highCali.reset();
    lowCali.reset();
    closeUp.reset();
    mainWindow.reset();
    return result;
}
