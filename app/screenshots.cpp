// SPDX-License-Identifier: GPL-3.0-or-later
// corvair-screenshots OUTDIR: pictures of the main window for the docs,
// rendered offscreen on pretend screens, with the simulation run ahead by
// calling the timer handlers.
//
// corvair-screenshots --screen WIDTHxHEIGHT[@RATIO] OUTDIR: the window with
// loads in its rooms on a screen of that many device pixels, RATIO of them
// to the pixel (2 for a screen scaled to 200 %), as main-WIDTHxHEIGHT.png
// (or main-WIDTHxHEIGHT-RATIOx.png).
//
// In another language (LANG=de_DE.UTF-8 ...) it draws the windows in that
// language at 1024 x 768 instead, the walkthroughs and the close-up too, into
// files named *.de.png.
#include "app/ProgramSetup.h"
#include "ui/LessonPlayer.h"
#include "ui/OpenLessonDialog.h"
#include "ui/SpinButton.h"
#include "ui/UnitHighCali.h"
#include "ui/UnitLowCali.h"
#include "ui/UnitLowPres.h"
#include "ui/UnitZoomDif.h"

#include "assets/GR32_Extra.h"
#include "platform/gr32/GR32.h"
#include "platform/i18n/Translations.h"
#include "platform/table/EasyTable.h"
#include "platform/vcl/Messages.h"
#include "platform/vcl/Screen.h"
#include "scene/UnitArrow.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

void hold(TLowPresFrm& f)
{
    for (QTimer* timer : f.findChildren<QTimer*>())
        timer->stop();
}

// A control of the window, by its design name.
template <class T = QAbstractButton>
T* control(TLowPresFrm& f, const char* name)
{
    return f.findChild<T*>(QLatin1String(name));
}

QAbstractButton* up(TLowPresFrm& f, const char* spinButton)
{
    return control<TSpinButton>(f, spinButton)->UpButton();
}

std::unique_ptr<TLowPresFrm> shownWindow(int width, int height, double ratio = 1.0)
{
    TScreen::SetMetrics(width, height, 96, ratio);
    auto f = std::make_unique<TLowPresFrm>(ProgramSetup(false));
    f->show();
    hold(*f);
    return f;
}

// Moves the arrows and the fan along, as the window's timers would.
void animate(TLowPresFrm& f, int arrowSteps)
{
    for (int i = 0; i < arrowSteps; ++i) {
        f.ArrowTimerTimer();
        if (i % 3 == 0)
            f.FanTimerTimer();
    }
}

// The window as it stands, the scene composed.
QPixmap picture(TLowPresFrm& f)
{
    QApplication::processEvents();
    hold(f);
    control<TImage32>(f, "MainImage")->ComposeNow();
    return f.grab();
}

bool write(const QPixmap& shot, const QString& dir, const QString& name)
{
    // In the UI language's name: main-1024x768.de.png.
    const QString path = QDir(dir).filePath(LocalizedName(name, UiLanguage()));
    if (!shot.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool saveWidget(QWidget& w, const QString& dir, const QString& name)
{
    return write(w.grab(), dir, name);
}

bool save(TLowPresFrm& f, const QString& dir, const QString& name)
{
    return write(picture(f), dir, name);
}

// The window with one of its menus open, drawn where it drops down.
bool saveWithMenu(TLowPresFrm& f, const QString& dir, const QString& menuName, const QString& name)
{
    auto* menu = f.findChild<QMenu*>(menuName);
    const QPoint below = f.MenuBar()->actionGeometry(menu->menuAction()).bottomLeft();
    menu->popup(f.MenuBar()->mapToGlobal(below));
    QPixmap shot = picture(f);
    QPainter painter(&shot);
    painter.drawPixmap(f.MenuBar()->mapTo(&f, below), menu->grab());
    painter.end();
    menu->hide();
    return write(shot, dir, name);
}

void press(QAbstractButton* b, int times = 1)
{
    for (int i = 0; i < times; ++i)
        b->click();
}

// Loads in every room and three minutes of simulated time.
void loadRooms(TLowPresFrm& f)
{
    press(up(f, "SpinBtnLeft"), 3);           // sun, 75 %
    press(up(f, "SpinBtnMid1"), 2);           // people and machines, 50 %
    press(up(f, "SpinBtnMid2"), 4);           // 100 %
    press(control(f, "BtnHotColdRight"));     // cold outer wall
    press(up(f, "SpinBtnRight"), 2);          // 50 %
    press(up(f, "UpDownTempSetpoint2"), 1);
}

void runAhead(TLowPresFrm& f)
{
    for (int tick = 0; tick < 360; ++tick)
        f.ControlLoopTimerTimer();
    animate(f, 23);
}

// The windows in the UI language, with their longest texts on show: the
// main window fresh and under load in both systems, both walkthroughs at a
// step with a long description, and the close-up in heat mode.
bool saveTranslated(const QString& out)
{
    bool ok = true;
    auto f = shownWindow(1024, 768);
    f->ControlLoopTimerTimer();
    animate(*f, 7);
    ok &= save(*f, out, QStringLiteral("main-1024x768.png"));

    press(control(*f, "RadioMetric"));
    loadRooms(*f);
    runAhead(*f);
    ok &= save(*f, out, QStringLiteral("main-lowpressure-metric.png"));
    press(control(*f, "BtnToggleSystems"));
    animate(*f, 23);
    ok &= save(*f, out, QStringLiteral("main-highpressure-metric.png"));
    press(control(*f, "BtnToggleSystems"));

    TLowCaliFrm low(f->ScaleFactor(), f->EasyImages());
    THighCaliFrm high(f->ScaleFactor(), f->EasyImages());
    for (TCalibrationForm* w : {static_cast<TCalibrationForm*>(&low), static_cast<TCalibrationForm*>(&high)}) {
        w->SetPressureLabels(true);
        w->FanTimerTimer();
    }
    press(low.BtnNext1, 4);
    for (TCalibrationForm* w : {static_cast<TCalibrationForm*>(&low), static_cast<TCalibrationForm*>(&high)}) {
        w->show();
        w->MainImage->ComposeAll();
    }
    ok &= saveWidget(low, out, QStringLiteral("calibration-low.png"));
    ok &= saveWidget(high, out, QStringLiteral("calibration-high.png"));

    // The centre-left room's diffuser, clicked, in heat mode by hand.
    f->MainImageMouseDown(nullptr, f->RoomClickRegions()[1]);
    if (VSDFrm) {
        VSDFrm->CheckManual->setChecked(true);
        VSDFrm->CheckHeatMode->setChecked(true);
        QApplication::processEvents();
        ok &= saveWidget(*VSDFrm, out, QStringLiteral("closeup-heat.png"));
    }
    return ok;
}

struct Screen {
    int width = 0;   // device pixels
    int height = 0;
    int ratio = 1;
};

// "3840x2160@2"
bool parseScreen(const QString& text, Screen& screen)
{
    static const QRegularExpression form(QStringLiteral("^(\\d+)x(\\d+)(?:@([1-4]))?$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    screen.width = m.captured(1).toInt();
    screen.height = m.captured(2).toInt();
    screen.ratio = m.captured(3).isEmpty() ? 1 : m.captured(3).toInt();
    return screen.width >= 800 && screen.height >= 600 && screen.width % screen.ratio == 0
        && screen.height % screen.ratio == 0;
}

// The offscreen platform shows one screen of that size and ratio.
bool useScreen(const Screen& screen, QTemporaryFile& config)
{
    if (!config.open())
        return false;
    config.write(QStringLiteral(R"({"screens": [{"name": "shot", "x": 0, "y": 0, "width": %1, "height": %2,
        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": %3}]})")
                     .arg(screen.width / screen.ratio)
                     .arg(screen.height / screen.ratio)
                     .arg(screen.ratio)
                     .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    Screen screen;
    QTemporaryFile config;
    const bool oneScreen = argc == 4 && QByteArray(argv[1]) == "--screen";
    if (oneScreen) {
        if (!parseScreen(QString::fromLocal8Bit(argv[2]), screen) || !useScreen(screen, config)) {
            std::fprintf(stderr, "corvair-screenshots: no screen %s\n", argv[2]);
            return 2;
        }
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane-Air Calorift"));
    InstallTranslations();
    if (argc != 2 && !oneScreen) {
        std::fprintf(stderr, "usage: corvair-screenshots [--screen WIDTHxHEIGHT[@RATIO]] OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[argc - 1]);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    try {
        TScreen::SetMetrics(800, 600, 96);
        TVSDFrm closeUp;
        closeUp.close();
        if (!UiLanguage().isEmpty() && !oneScreen)
            return saveTranslated(out) ? 0 : 1;

        if (oneScreen) {
            auto f = shownWindow(screen.width / screen.ratio, screen.height / screen.ratio, screen.ratio);
            loadRooms(*f);
            runAhead(*f);
            QString name = QStringLiteral("main-%1x%2").arg(screen.width).arg(screen.height);
            if (screen.ratio != 1)
                name += QStringLiteral("-%1x").arg(screen.ratio);
            return save(*f, out, name + QStringLiteral(".png")) ? 0 : 1;
        }

        // Fresh windows, as they open.
        {
            auto f = shownWindow(800, 600);
            f->ControlLoopTimerTimer();
            animate(*f, 7);
            ok &= save(*f, out, QStringLiteral("main-800x600.png"));
        }
        {
            auto f = shownWindow(1024, 768);
            f->ControlLoopTimerTimer();
            animate(*f, 7);
            ok &= save(*f, out, QStringLiteral("main-1024x768.png"));
        }

        // Loads in every room, three minutes of simulated time, then each
        // system in each unit system.
        for (bool high : {false, true}) {
            for (bool metric : {false, true}) {
                auto f = shownWindow(1024, 768);
                loadRooms(*f);
                if (high)
                    press(control(*f, "BtnToggleSystems"));
                if (metric)
                    press(control(*f, "RadioMetric"));
                runAhead(*f);
                const QString name = QStringLiteral("main-%1-%2.png")
                                         .arg(high ? QStringLiteral("highpressure") : QStringLiteral("lowpressure"),
                                              metric ? QStringLiteral("metric") : QStringLiteral("imperial"));
                ok &= save(*f, out, name);
            }
        }

        // Paused in front of a class, the Simulation menu open over it.
        for (const QSize size : {QSize(800, 600), QSize(1024, 768)}) {
            auto f = shownWindow(size.width(), size.height());
            loadRooms(*f);
            runAhead(*f);
            press(control(*f, "BtnPause"));
            ok &= saveWithMenu(*f, out, QStringLiteral("MenuSimulation"),
                               QStringLiteral("time-controls-%1x%2.png").arg(size.width()).arg(size.height()));
        }

        // The start-up sequence under way.
        {
            auto f = shownWindow(1024, 768);
            press(up(*f, "SpinBtnMid1"), 1);
            press(control(*f, "ButSpeedStart"));
            for (int tick = 0; tick < 4; ++tick)
                f->ControlLoopTimerTimer();
            animate(*f, 11);
            ok &= save(*f, out, QStringLiteral("main-startup.png"));
        }

        // A lesson with its caption, stopped at its pause as the class sees it.
        for (const auto& size : {QSize(800, 600), QSize(1024, 768)}) {
            auto f = shownWindow(size.width(), size.height());
            if (!f->OpenLesson(QDir(DefaultLessonDirectory()).filePath(QStringLiteral("04-shared-vav-box.cvlesson"))))
                return 1;
            for (int tick = 0; tick < 120 && !f->Paused(); ++tick)
                f->ControlLoopTimerTimer();
            hold(*f);
            animate(*f, 17);
            ok &= save(*f, out, QStringLiteral("lesson-%1x%2.png").arg(size.width()).arg(size.height()));
        }
        // Open Lesson with the shipped lessons.
        {
            auto f = shownWindow(1024, 768);
            TOpenLessonDialog dialog(DefaultLessonDirectory(), f.get());
            dialog.show();
            QApplication::processEvents();
            const QString path = QDir(out).filePath(QStringLiteral("open-lesson.png"));
            ok &= dialog.grab().save(path);
            std::printf("%s\n", qPrintable(path));
        }
    } catch (const TTableError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return ok ? 0 : 1;
}
