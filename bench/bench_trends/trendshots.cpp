// SPDX-License-Identifier: GPL-3.0-or-later
// corvair-trendshots OUTDIR: the Trends window after a ten-minute lesson at
// the main window's speed, once for each system, and its comparison of the
// two systems as the window opens on 800 x 600 and 1024 x 768 screens,
// rendered offscreen.
#include "bench/bench_trends/TrendScenario.h"
#include "ui/TrendRecorder.h"
#include "ui/TrendsWindow.h"

#include "platform/vcl/Screen.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPixmap>

#include <cstdio>
#include <tuple>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: corvair-trendshots OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "corvair-trendshots: cannot create %s\n", argv[1]);
        return 1;
    }

    TTrendRecorder recorder;
    trendscenario::RunClass(recorder, trendscenario::ClassTicks, 90);

    auto save = [&out](QWidget& w, const char* file) {
        const QString path = QDir(out).filePath(QLatin1String(file));
        if (!w.grab().save(path)) {
            std::fprintf(stderr, "corvair-trendshots: cannot write %s\n", qPrintable(path));
            return false;
        }
        std::printf("%s\n", qPrintable(path));
        return true;
    };

    bool metric = false;
    bool high = false;
    TTrendsWindow window(recorder, {[&] { return metric; }, [&] { return high; }, nullptr});
    window.ComboSpan->setCurrentIndex(1); // ten minutes: the whole lesson
    window.resize(900, 820);
    window.show();

    struct Shot {
        const char* file;
        bool metric, high;
    };
    // The low-pressure system in the program's first units, the
    // high-pressure one in metric units.
    for (const Shot& s : {Shot{"trends-low.png", false, false}, Shot{"trends-high.png", true, true}}) {
        metric = s.metric;
        high = s.high;
        window.SyncWithMainWindow();
        QApplication::processEvents();
        window.Redraw(); // with the plot areas laid out
        if (!save(window, s.file))
            return 1;
    }
    window.hide();

    // The comparison, in the program's first units, in a window opened on
    // each screen.
    metric = false;
    high = false;
    for (const auto& [w, h, file] : {std::tuple{800, 600, "trends-compare-800x600.png"},
                                     std::tuple{1024, 768, "trends-compare-1024x768.png"}}) {
        TScreen::SetMetrics(w, h, 96);
        TTrendsWindow opened(recorder, {[&] { return metric; }, [&] { return high; }, nullptr});
        opened.SetView(TTrendsWindow::CompareView);
        opened.show();
        QApplication::processEvents();
        opened.Redraw();
        if (!save(opened, file))
            return 1;
    }
    return 0;
}
