// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ChartFile.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace {

bool WritePng(QCustomPlot& plot, QSaveFile& file, QString& error)
{
    // Rendered at twice the widget's size: a 600 by 400 plot gives a 1200 by 800 PNG.
    const QImage image = plot.toPixmap(plot.width(), plot.height(), 2.0).toImage();
    QImageWriter writer(&file, "png");
    if (image.isNull() || !writer.write(image)) {
        // The writer's message may be empty, for instance for a null image; SaveChart then falls
        // back to the file's error text.
        error = writer.errorString();
        return false;
    }
    return true;
}

bool WritePdf(QCustomPlot& plot, QSaveFile& file, const QString& title, QString& error)
{
    QPdfWriter pdf(&file);
    pdf.setCreator(QStringLiteral("Corvane-Air Calorift"));
    pdf.setTitle(title);
    // Screen resolution: the plot's pen widths and fonts keep their proportions.
    pdf.setResolution(96);
    // At 96 dpi the A4 landscape page less 10 mm margins is about 1047 by 718 pixels to paint in.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                  QPageLayout::Millimeter));
    QCPPainter painter;
    if (!painter.begin(&pdf)) {
        error = QCoreApplication::translate("ChartFile", "The PDF page could not be started.");
        return false;
    }
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    // Hairlines would all but vanish once the page is scaled.
    painter.setMode(QCPPainter::pmNonCosmetic);
    // The plot as laid out on screen, scaled to fill the page.
    const QRect page = pdf.pageLayout().paintRectPixels(pdf.resolution());
    // At least 1 pixel, so a widget of zero size cannot divide by zero.
    const int w = std::max(plot.width(), 1);
    const int h = std::max(plot.height(), 1);
    // The smaller ratio keeps the plot's proportions: an 800 by 600 plot on the page above gives
    // min(1.309, 1.197) and a viewport of about 957 by 718.
    const double scale = std::min(double(page.width()) / w, double(page.height()) / h);
    painter.setViewport(0, 0, int(w * scale), int(h * scale));
    // The window in plot pixels is mapped onto the scaled viewport, so the plot draws at its
    // screen layout.
    painter.setWindow(0, 0, w, h);
    plot.toPainter(&painter, w, h);
    painter.end();
    return true;
}

} // namespace

bool SaveChart(QCustomPlot& plot, const QString& path, const QString& title, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (path.isEmpty())
        return fail(QCoreApplication::translate("ChartFile", "No file name was given."));
    // The suffix is compared in lower case, so "Chart.PNG" counts as png.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("pdf"))
        return fail(QCoreApplication::translate(
            "ChartFile", "A chart is saved as a PNG picture or a PDF page: the name must end in .png or .pdf."));

    QSaveFile file(path);
    // Without fallback the save fails when no temporary file can be made, instead of writing over
    // the target directly.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    QString why;
    const bool written = suffix == QLatin1String("pdf") ? WritePdf(plot, file, title, why) : WritePng(plot, file, why);
    // A write that failed on the way shows in the file's error too.
    if (!written || file.error() != QFileDevice::NoError) {
        if (why.isEmpty())
            why = file.errorString();
        // Cancelling discards the temporary file, so a file already at the path stays untouched.
        file.cancelWriting();
        return fail(why);
    }
    // Only the commit replaces the target with the finished file.
    if (!file.commit())
        return fail(file.errorString());
    return true;
}
