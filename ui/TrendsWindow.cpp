// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrendsWindow.h"

#include "ui/ChartFile.h"
#include "ui/FormEvents.h"
#include "ui/HeatingBand.h"
#include "ui/HelpViewer.h"
#include "ui/RoomData.h"
#include "ui/TrendRecorder.h"
#include "ui/Units.h"

#include "platform/vcl/Format.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Messages.h"
#include "platform/vcl/Screen.h"

#include <qcustomplot.h>

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The main window's display conversions: model values are metric.
float ShownTemperature(double celsius, bool metric) { return Units::Temperature(celsius, metric); }
float ShownPressure(double pascal, bool metric) { return Units::Pressure(pascal, metric); }
float ShownEnergy(double kilowatt, bool metric) { return Units::Energy(kilowatt, metric); }
QString EnergyUnit(bool metric) { return Units::EnergyName(metric); }
QString PressureUnit(bool metric) { return Units::PressureName(metric); }

using TPoints = QVector<QCPGraphData>;

// A level stretch needs only its two ends: each point costs drawing time
// however little it shows.
void PushPoint(TPoints& out, double t, float v)
{
    const qsizetype n = out.size();
    if (n >= 2 && out[n - 1].value == v && out[n - 2].value == v)
        out[n - 1].key = t;
    else
        out.append(QCPGraphData(t, v));
}

// The smallest and the largest value of one line within one pixel column,
// each at its own time, so no peak the eye could see is lost.
struct TMinMax {
    double minT = 0, maxT = 0;
    float min = 0, max = 0;
    bool any = false;
    // The newest sample ends the line, so it reaches the right edge.
    double lastT = 0;
    float last = 0;

    void add(double t, float v)
    {
        lastT = t;
        last = v;
        if (!any) {
            minT = maxT = t;
            min = max = v;
            any = true;
            return;
        }
        if (v < min) {
            min = v;
            minT = t;
        }
        if (v > max) {
            max = v;
            maxT = t;
        }
    }

    void flush(TPoints& out)
    {
        if (!any)
            return;
        if (minT == maxT) {
            PushPoint(out, minT, min);
        } else if (minT < maxT) {
            PushPoint(out, minT, min);
            PushPoint(out, maxT, max);
        } else {
            PushPoint(out, maxT, max);
            PushPoint(out, minT, min);
        }
        any = false;
    }
};

// The samples a view draws: the one just before the range too, so the lines
// reach the left edge; nothing after `end` (a paused view stays as it was).
struct TSampleRange {
    int first = 0;
    int stop = 0;
    int columns = 0;
    bool thin = false;
    // Many samples to each column: the lines become nearly upright strokes
    // two pixels apart.
    bool dense = false;
    double columnWidth = 0;
};

TSampleRange SamplesToDraw(const TTrendRecorder& recorder, double x0, double x1, double end, int plotWidth)
{
    TSampleRange r;
    r.first = recorder.FirstAtOrAfter(x0);
    if (r.first > 0)
        --r.first;
    r.stop = recorder.FirstAtOrAfter(std::nextafter(end, std::numeric_limits<double>::infinity()));
    // A minimum and a maximum per two pixels: about one point per pixel.
    r.columns = std::clamp(plotWidth / 2, 100, 2000);
    r.thin = r.stop - r.first > 2 * r.columns;
    r.dense = r.stop - r.first > 6 * r.columns;
    r.columnWidth = (x1 - x0) / r.columns;
    return r;
}

// A wide pen shows nothing more on dense lines and costs most of the
// drawing there, while a one-pixel pen takes the painter's fast path.
void SetLineWidth(QCPGraph* graph, bool dense, qreal full)
{
    const qreal width = dense ? 1.0 : full;
    if (graph->pen().widthF() != width) {
        QPen pen = graph->pen();
        pen.setWidthF(width);
        graph->setPen(pen);
    }
}

int PlotWidth(const QCPAxisRect* rect, const QCustomPlot* plot)
{
    // Before the first layout, an estimate from the plot's own width.
    return rect->width() > 20 ? rect->width() : plot->width() - 80;
}

// Lines that change with every sample (temperatures, openings, fan,
// pressure, energy). Thinned, each pixel column keeps its smallest and
// largest value; unthinned, every sample is a point.
class TLines {
public:
    TLines(int count, const TSampleRange& range, double x0)
        : FThin(range.thin)
        , FX0(x0)
        , FPerColumn(1.0 / range.columnWidth)
        , FColumns(range.columns)
        , FMinMax(size_t(count))
        , FPoints(size_t(count))
    {
        for (TPoints& p : FPoints)
            p.reserve(FThin ? 2 * qsizetype(FColumns) + 4 : range.stop - range.first);
    }

    // Starts the sample at time t; true when it opened a new pixel column
    // after an earlier one.
    bool Begin(double t)
    {
        FTime = t;
        // Samples come in time order: most of them lie before the next
        // column's start, which costs one comparison.
        if (!FThin || t < FNextColumn)
            return false;
        const int column = std::clamp(int((t - FX0) * FPerColumn), 0, FColumns - 1);
        FNextColumn = column + 1 < FColumns ? FX0 + (column + 1) / FPerColumn : std::numeric_limits<double>::infinity();
        if (column == FColumn)
            return false;
        const bool closed = FColumn >= 0;
        for (size_t i = 0; i < FMinMax.size(); ++i)
            FMinMax[i].flush(FPoints[i]);
        FColumn = column;
        return closed;
    }

    void Add(int line, float v)
    {
        if (FThin)
            FMinMax[size_t(line)].add(FTime, v);
        else
            FPoints[size_t(line)].append(QCPGraphData(FTime, v));
    }

    // Ends every line once the samples are in.
    void Finish()
    {
        for (size_t i = 0; i < FMinMax.size(); ++i) {
            TMinMax& m = FMinMax[i];
            TPoints& points = FPoints[i];
            m.flush(points);
            if (FThin && !points.isEmpty() && points.last().key != m.lastT)
                points.append(QCPGraphData(m.lastT, m.last));
        }
    }

    TPoints& Line(int line) { return FPoints[size_t(line)]; }

private:
    bool FThin;
    double FX0;
    double FPerColumn;
    int FColumns;
    int FColumn = -1;
    double FNextColumn = -std::numeric_limits<double>::infinity();
    double FTime = 0;
    std::vector<TMinMax> FMinMax;
    std::vector<TPoints> FPoints;
};

// A value that holds between changes (setpoint, supply): drawn as upright
// steps. Thinned, all changes within one pixel column become one upright
// stroke that still spans every value they passed through.
struct TSteps {
    float value = 0;
    double lastT = 0;
    bool started = false;
    // Changes in the current column.
    bool changed = false;
    double changeT = 0;
    float from = 0, low = 0, high = 0;
    TPoints out;

    void add(double t, float v, bool thinned)
    {
        lastT = t;
        if (!started) {
            out.append(QCPGraphData(t, v));
            started = true;
            value = v;
            return;
        }
        if (v == value)
            return;
        if (!thinned) {
            out.append(QCPGraphData(t, value));
            out.append(QCPGraphData(t, v));
        } else if (!changed) {
            changed = true;
            changeT = t;
            from = value;
            low = high = v;
        } else {
            low = std::min(low, v);
            high = std::max(high, v);
        }
        value = v;
    }

    void closeColumn()
    {
        if (!changed)
            return;
        out.append(QCPGraphData(changeT, from));
        if (low != from && low != value)
            out.append(QCPGraphData(changeT, low));
        if (high != from && high != value)
            out.append(QCPGraphData(changeT, high));
        out.append(QCPGraphData(changeT, value));
        changed = false;
    }

    void finish()
    {
        closeColumn();
        if (started && (out.isEmpty() || out.last().key != lastT))
            out.append(QCPGraphData(lastT, value));
    }
};

// Running minimum and maximum for an axis range.
struct TExtent {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();

    void add(double v)
    {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // The points at or after `from`: what lies inside the view. (The point
    // before the left edge only leads the line in.)
    void add(const TPoints& points, double from)
    {
        for (const QCPGraphData& p : points)
            if (p.key >= from)
                add(p.value);
    }
    bool empty() const { return lo > hi; }
};

// The lines are thinned in model units and converted afterwards: every
// display unit is a rising straight-line map of the model's, so each
// column keeps the same smallest and largest samples, and a switch of units
// converts a few points per pixel instead of the whole history.
template <typename Convert>
TPoints& Converted(TPoints& points, Convert convert)
{
    for (QCPGraphData& p : points)
        p.value = convert(p.value);
    return points;
}

struct TNiceRange {
    double lo, hi, step;
};

// An axis range on round numbers (1, 2 or 5 times a power of ten), with
// as many ticks as there is room to label.
TNiceRange NiceRange(TExtent e, double fallbackLo, double fallbackHi, double minSpan, int maxIntervals)
{
    double lo = e.empty() ? fallbackLo : e.lo;
    double hi = e.empty() ? fallbackHi : e.hi;
    if (hi - lo < minSpan) {
        const double mid = (lo + hi) / 2;
        lo = mid - minSpan / 2;
        hi = mid + minSpan / 2;
    }
    double power = std::pow(10.0, std::floor(std::log10((hi - lo) / maxIntervals)));
    for (;;) {
        for (double m : {1.0, 2.0, 5.0}) {
            const double step = m * power;
            const double a = std::floor(lo / step) * step;
            const double b = std::max(std::ceil(hi / step) * step, a + step);
            if ((b - a) / step <= maxIntervals + 1e-9)
                return {a, b, step};
        }
        power *= 10;
    }
}

// Tick intervals a value axis has room to label, about one per 24 pixels.
int RoomForIntervals(const QCPAxisRect* rect, int fallbackHeight)
{
    const int height = rect->height() > 10 ? rect->height() : fallbackHeight;
    return std::clamp(height / 24, 2, 6);
}

// Room above the highest and below the lowest tick, so a line at a round
// value (a disc at 100 %) never runs along the plot's edge.
constexpr double Headroom = 0.08;

// Ticks every `step` from `origin`, labelled with enough decimals to tell
// them apart; the range reaches a little beyond the outer ticks.
void SetValueScale(QCPAxis* axis, double lo, double hi, double step, double origin = 0)
{
    auto* ticker = static_cast<QCPAxisTickerFixed*>(axis->ticker().data());
    ticker->setTickStep(step);
    ticker->setTickOrigin(origin);
    axis->setNumberPrecision(step >= 1 ? 0 : step >= 0.1 ? 1 : 2);
    const double pad = (hi - lo) * Headroom;
    axis->setRange(lo - pad, hi + pad);
}

void SetValueScale(QCPAxis* axis, const TNiceRange& r)
{
    SetValueScale(axis, r.lo, r.hi, r.step);
}

// Time ticks on whole minutes and the like, at most six.
double TimeTickInterval(double span)
{
    for (double interval : {10.0, 15.0, 30.0, 60.0, 120.0, 300.0, 600.0, 900.0, 1800.0, 3600.0})
        if (span / interval <= 6)
            return interval;
    return 3600.0 * std::ceil(span / 3600.0 / 6);
}

QFont PixelFont(int px, bool bold = false)
{
    QFont f;
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

QPen LinePen(const QColor& colour, qreal width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour, width, style);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// A plot with this window's look: white, a light grid, no interaction.
QCustomPlot* NewPlot(QWidget* parent, const QString& name)
{
    auto* plot = new QCustomPlot(parent);
    plot->setObjectName(name);
    // Keys go to the window (F1), never into the plot.
    plot->setFocusPolicy(Qt::NoFocus);
    plot->setAutoAddPlottableToLegend(false);
    plot->setPlottingHints(QCP::phCacheLabels | QCP::phFastPolylines);
    plot->plotLayout()->clear();
    plot->plotLayout()->setRowSpacing(0);
    plot->setMinimumSize(300, 240);
    return plot;
}

void StyleAxis(QCPAxis* axis)
{
    const QPen line(QColor(0x70, 0x70, 0x70), 1);
    axis->setBasePen(line);
    axis->setTickPen(line);
    axis->setSubTicks(false);
    axis->setTickLength(0, 3);
    axis->setTickLabelFont(PixelFont(10));
    axis->setLabelFont(PixelFont(10));
    axis->setTickLabelPadding(2);
    axis->setLabelPadding(2);
    axis->setPadding(0);
    axis->grid()->setPen(QPen(TrendColours::Grid, 1));
    axis->grid()->setZeroLinePen(Qt::NoPen);
}

QCPAxisRect* AddRect(QCustomPlot* plot, QCPLayoutGrid* grid, int row, int column)
{
    auto* rect = new QCPAxisRect(plot);
    grid->addElement(row, column, rect);
    // Room on the right for the last time label, centred on the edge.
    rect->setMinimumMargins(QMargins(0, 0, 14, 0));
    for (QCPAxis* axis : rect->axes())
        StyleAxis(axis);
    rect->axis(QCPAxis::atLeft)->setTicker(QSharedPointer<QCPAxisTickerFixed>::create());
    rect->axis(QCPAxis::atLeft)->setNumberFormat(QStringLiteral("f"));
    // The time axes show only ticks and a grid where another chart below
    // carries the labels; the caller turns them on.
    rect->axis(QCPAxis::atBottom)->setTickLabels(false);
    return rect;
}

QCPTextElement* AddTitle(QCustomPlot* plot, QCPLayoutGrid* grid, int row, int column, const QString& text,
                         int px = 12, bool bold = true)
{
    auto* title = new QCPTextElement(plot, text, PixelFont(px, bold));
    title->setMargins(QMargins(0, 3, 0, 1));
    grid->addElement(row, column, title);
    grid->setRowStretchFactor(row, 0.001);
    return title;
}

QCPGraph* AddGraph(QCPAxisRect* rect, const QString& name, const QPen& pen)
{
    QCPGraph* graph = rect->parentPlot()->addGraph(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
    graph->setName(name);
    graph->setPen(pen);
    // The window thins the history itself, to the pixel.
    graph->setAdaptiveSampling(false);
    return graph;
}

// The plot's first row: a bold title on the left, the key in one line on
// the right. Both are drawn into a saved chart too.
QCPLegend* AddHeader(QCustomPlot* plot, QCPTextElement*& title, const QString& text)
{
    auto* header = new QCPLayoutGrid;
    plot->plotLayout()->addElement(0, 0, header);
    plot->plotLayout()->setRowStretchFactor(0, 0.001);
    title = new QCPTextElement(plot, text, PixelFont(13, true));
    title->setTextFlags(Qt::AlignLeft | Qt::AlignVCenter);
    title->setMargins(QMargins(6, 2, 6, 2));
    header->addElement(0, 0, title);

    auto* legend = new QCPLegend;
    header->addElement(0, 1, legend);
    header->setColumnStretchFactors({1.0, 0.001});
    legend->setLayer(QStringLiteral("legend"));
    legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
    legend->setBorderPen(Qt::NoPen);
    legend->setBrush(Qt::NoBrush);
    legend->setFont(PixelFont(11));
    legend->setIconSize(22, 10);
    legend->setColumnSpacing(10);
    legend->setMargins(QMargins(4, 2, 4, 2));
    return legend;
}

// Time axes that show the same seconds, with one ticker for all.
void ShareTimeTicks(const std::vector<QCPAxis*>& axes)
{
    auto ticker = QSharedPointer<QCPAxisTickerFixed>::create();
    for (QCPAxis* axis : axes)
        axis->setTicker(ticker);
}

template <size_t N>
void SetTimeScale(const std::array<QCPAxis*, N>& axes, double x0, double x1)
{
    for (QCPAxis* axis : axes)
        axis->setRange(x0, x1);
    static_cast<QCPAxisTickerFixed*>(axes[0]->ticker().data())->setTickStep(TimeTickInterval(x1 - x0));
}

} // namespace

TTrendsWindow::TTrendsWindow(const TTrendRecorder& recorder, TTrendsLink link, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , FRecorder(recorder)
    , FLink(std::move(link))
{
    setObjectName(QStringLiteral("TrendsWindow"));
    setWindowTitle(tr("Trends"));
    // Nothing but the main window keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    CreateControls();
    FMetric = FLink.Metric ? FLink.Metric() : false;
    FHighPressure = FLink.HighPressure ? FLink.HighPressure() : false;
    UpdateTexts();
    // Roomy, but never bigger than the screen (an 800 x 600 classroom projector).
    resize(std::min(860, TScreen::Width() * 9 / 10), std::min(760, TScreen::Height() * 9 / 10));
    connect(&FRecorder, &TTrendRecorder::Recorded, this, &TTrendsWindow::RecorderRecorded);
    FKeyPreview = std::make_unique<TKeyPreview>(this, [this](int key) { FormKeyUp(key); });
    Redraw();
}

TTrendsWindow::~TTrendsWindow() = default;

void TTrendsWindow::CreateRoomsPlot()
{
    Plot = NewPlot(this, QStringLiteral("Plot"));
    QCPLayoutGrid* layout = Plot->plotLayout();

    // The system shown and the rooms' colours.
    Legend = AddHeader(Plot, SystemTitle, QString());

    AddTitle(Plot, layout, 1, 0, tr("Room Temperatures  (dashed: setpoint)"));
    TemperatureRect = AddRect(Plot, layout, 2, 0);
    LaneRect = AddRect(Plot, layout, 3, 0);
    layout->setRowStretchFactor(3, 0.001);
    DiscTitle = AddTitle(Plot, layout, 4, 0, QString());
    DiscRect = AddRect(Plot, layout, 5, 0);

    auto* plant = new QCPLayoutGrid;
    plant->setRowSpacing(0);
    plant->setColumnSpacing(12);
    layout->addElement(6, 0, plant);
    AddTitle(Plot, plant, 0, 0, tr("Fan Speed"));
    AddTitle(Plot, plant, 0, 1, tr("Fan Pressure"));
    FanRect = AddRect(Plot, plant, 1, 0);
    PressureRect = AddRect(Plot, plant, 1, 1);
    AddTitle(Plot, plant, 2, 0, tr("Energy Consumption"));
    AddTitle(Plot, plant, 2, 1, tr("Supply Temperature"));
    EnergyRect = AddRect(Plot, plant, 3, 0);
    SupplyRect = AddRect(Plot, plant, 3, 1);
    layout->setRowStretchFactor(2, 5);
    layout->setRowStretchFactor(5, 3.5);
    layout->setRowStretchFactor(6, 7);

    // Left and right edges line up down the window.
    auto* left = new QCPMarginGroup(Plot);
    auto* right = new QCPMarginGroup(Plot);
    auto* middleLeft = new QCPMarginGroup(Plot);
    auto* middleRight = new QCPMarginGroup(Plot);
    for (QCPAxisRect* r : {TemperatureRect, LaneRect, DiscRect, FanRect, EnergyRect})
        r->setMarginGroup(QCP::msLeft, left);
    for (QCPAxisRect* r : {TemperatureRect, LaneRect, DiscRect, PressureRect, SupplyRect})
        r->setMarginGroup(QCP::msRight, right);
    for (QCPAxisRect* r : {FanRect, EnergyRect})
        r->setMarginGroup(QCP::msRight, middleLeft);
    for (QCPAxisRect* r : {PressureRect, SupplyRect})
        r->setMarginGroup(QCP::msLeft, middleRight);

    // The heating lane: four narrow lanes, Left Room on top, straight
    // under the temperatures and on their time axis.
    LaneRect->setAutoMargins(QCP::msLeft | QCP::msRight);
    LaneRect->setMargins(QMargins(0, 2, 0, 2));
    LaneRect->setMinimumSize(0, 4 * 8);
    LaneRect->setMaximumSize(QWIDGETSIZE_MAX, 4 * 8);
    QCPAxis* laneAxis = LaneRect->axis(QCPAxis::atLeft);
    laneAxis->setRange(0, 4);
    laneAxis->setTicks(false);
    //: The strip that shows when each room heats.
    laneAxis->setLabel(tr("Heat on"));
    LaneRect->axis(QCPAxis::atBottom)->setTickLength(0, 0);
    TemperatureRect->axis(QCPAxis::atBottom)->setTickLength(0, 0);

    TimeAxes = {TemperatureRect->axis(QCPAxis::atBottom), LaneRect->axis(QCPAxis::atBottom),
                DiscRect->axis(QCPAxis::atBottom),        FanRect->axis(QCPAxis::atBottom),
                PressureRect->axis(QCPAxis::atBottom),    EnergyRect->axis(QCPAxis::atBottom),
                SupplyRect->axis(QCPAxis::atBottom)};
    ShareTimeTicks({TimeAxes.begin(), TimeAxes.end()});
    // The charts above the labelled ones carry the same times.
    for (QCPAxis* axis : {DiscRect->axis(QCPAxis::atBottom), EnergyRect->axis(QCPAxis::atBottom),
                          SupplyRect->axis(QCPAxis::atBottom)})
        axis->setTickLabels(true);
    DiscRect->axis(QCPAxis::atBottom)->setLabel(tr("Seconds since start"));

    TemperatureAxis = TemperatureRect->axis(QCPAxis::atLeft);
    DiscAxis = DiscRect->axis(QCPAxis::atLeft);
    FanAxis = FanRect->axis(QCPAxis::atLeft);
    PressureAxis = PressureRect->axis(QCPAxis::atLeft);
    EnergyAxis = EnergyRect->axis(QCPAxis::atLeft);
    SupplyAxis = SupplyRect->axis(QCPAxis::atLeft);
    DiscAxis->setLabel(QStringLiteral("%"));
    //: Unit of the fan speed: revolutions per minute.
    FanAxis->setLabel(tr("RPM"));

    // Setpoints under the temperatures, so the solid lines lie on top.
    for (size_t i = 0; i < 4; ++i) {
        const QColor c = TrendColours::Room[i];
        // One pixel: a wider dashed pen costs more to draw than all the
        // solid lines together.
        SetpointSeries[i] = AddGraph(TemperatureRect, tr("%1 setpoint").arg(RoomCaption(int(i))), LinePen(c, 1.0, Qt::DashLine));
    }
    for (size_t i = 0; i < 4; ++i) {
        const QColor c = TrendColours::Room[i];
        TemperatureSeries[i] = AddGraph(TemperatureRect, RoomCaption(int(i)), LinePen(c, 2.0));
        TemperatureSeries[i]->addToLegend(Legend);
        DiscSeries[i] = AddGraph(DiscRect, RoomCaption(int(i)), LinePen(c, 2.0));

        HeatingBands[i] = new THeatingBand(LaneRect->axis(QCPAxis::atBottom), laneAxis);
        HeatingBands[i]->setName(tr("%1 heating").arg(RoomCaption(int(i))));
        QColor fill = c;
        fill.setAlpha(TrendColours::BandAlpha);
        HeatingBands[i]->setBrush(fill);
        const double lane = 3.0 - double(i);
        HeatingBands[i]->SetLane(lane + 0.12, lane + 0.88);
    }
    FanSeries = AddGraph(FanRect, tr("Fan Speed"), LinePen(TrendColours::Plant, 1.5));
    PressureSeries = AddGraph(PressureRect, tr("Fan Pressure"), LinePen(TrendColours::Plant, 1.5));
    EnergySeries = AddGraph(EnergyRect, tr("Energy Consumption"), LinePen(TrendColours::Plant, 1.5));
    SupplySeries = AddGraph(SupplyRect, tr("Supply Temperature"), LinePen(TrendColours::SupplyNormal, 1.5));
    connect(Plot, &QCustomPlot::afterLayout, this, &TTrendsWindow::ColourSupplyLine);
}

void TTrendsWindow::CreateComparePlot()
{
    ComparePlot = NewPlot(this, QStringLiteral("ComparePlot"));
    QCPLayoutGrid* layout = ComparePlot->plotLayout();

    QCPTextElement* title = nullptr;
    CompareLegend = AddHeader(ComparePlot, title, tr("Both Systems on the Same Inputs"));

    AddTitle(ComparePlot, layout, 1, 0, tr("Energy Consumption  (dashed: average over the span shown)"));
    CompareEnergyRect = AddRect(ComparePlot, layout, 2, 0);
    AddTitle(ComparePlot, layout, 3, 0, tr("Fan Pressure"));
    ComparePressureRect = AddRect(ComparePlot, layout, 4, 0);
    CompareAverages = AddTitle(ComparePlot, layout, 5, 0, QString(), 12, false);
    CompareAverages->setMargins(QMargins(6, 8, 6, 2));
    CompareSaving = AddTitle(ComparePlot, layout, 6, 0, QString(), 15, true);
    CompareSaving->setMargins(QMargins(6, 2, 6, 6));
    layout->setRowStretchFactor(2, 3);
    layout->setRowStretchFactor(4, 2);

    auto* left = new QCPMarginGroup(ComparePlot);
    auto* right = new QCPMarginGroup(ComparePlot);
    for (QCPAxisRect* r : {CompareEnergyRect, ComparePressureRect}) {
        r->setMarginGroup(QCP::msLeft, left);
        r->setMarginGroup(QCP::msRight, right);
    }
    CompareTimeAxes = {CompareEnergyRect->axis(QCPAxis::atBottom), ComparePressureRect->axis(QCPAxis::atBottom)};
    ShareTimeTicks({CompareTimeAxes.begin(), CompareTimeAxes.end()});
    CompareTimeAxes[1]->setTickLabels(true);
    CompareTimeAxes[1]->setLabel(tr("Seconds since start"));
    CompareEnergyAxis = CompareEnergyRect->axis(QCPAxis::atLeft);
    ComparePressureAxis = ComparePressureRect->axis(QCPAxis::atLeft);

    for (size_t s = 0; s < 2; ++s) {
        const QColor c = TrendColours::System[s];
        CompareAverage[s] = AddGraph(CompareEnergyRect, tr("%1 average").arg(SystemName(s)),
                                     LinePen(c, 1.5, Qt::DashLine));
        CompareEnergy[s] = AddGraph(CompareEnergyRect, SystemName(s), LinePen(c, 2.0));
        CompareEnergy[s]->addToLegend(CompareLegend);
        ComparePressure[s] = AddGraph(ComparePressureRect, SystemName(s), LinePen(c, 2.0));
    }
}

void TTrendsWindow::CreateControls()
{
    CreateRoomsPlot();
    CreateComparePlot();
    Views = new QTabWidget(this);
    Views->setObjectName(QStringLiteral("Views"));
    Views->setDocumentMode(true);
    Views->addTab(Plot, tr("R&ooms and Plant"));
    Views->addTab(ComparePlot, tr("&Compare Systems"));
    Views->setTabToolTip(RoomsView, tr("The rooms and the plant of the system the main window shows"));
    Views->setTabToolTip(CompareView, tr("Energy and fan pressure of both systems, and the saving"));
    connect(Views, &QTabWidget::currentChanged, this, &TTrendsWindow::ViewsChange);

    auto* bottom = new QHBoxLayout();
    auto* spanLabel = new QLabel(tr("Time &span:"), this);
    ComboSpan = new QComboBox(this);
    ComboSpan->setObjectName(QStringLiteral("ComboSpan"));
    //: Time span choice: the whole recording.
    ComboSpan->addItems({tr("2 minutes"), tr("10 minutes"), tr("60 minutes"), tr("All")});
    ComboSpan->setCurrentIndex(1);
    spanLabel->setBuddy(ComboSpan);
    BtnPause = new QPushButton(tr("&Pause"), this);
    BtnPause->setObjectName(QStringLiteral("BtnPause"));
    BtnPause->setToolTip(tr("Hold the view; the recording goes on"));
    BtnSaveChart = new QPushButton(tr("Save C&hart…"), this);
    BtnSaveChart->setObjectName(QStringLiteral("BtnSaveChart"));
    BtnSaveChart->setToolTip(tr("Save the view as a PNG picture or a PDF page for handouts"));
    BtnExport = new QPushButton(tr("&Export CSV…"), this);
    BtnExport->setObjectName(QStringLiteral("BtnExport"));
    BtnExport->setToolTip(tr("Save the history of both systems as corvair-sim writes it"));
    bottom->addWidget(spanLabel);
    bottom->addWidget(ComboSpan);
    bottom->addWidget(BtnPause);
    bottom->addStretch(1);
    bottom->addWidget(BtnSaveChart);
    bottom->addWidget(BtnExport);
    connect(ComboSpan, &QComboBox::currentIndexChanged, this, &TTrendsWindow::ComboSpanChange);
    connect(BtnPause, &QPushButton::clicked, this, &TTrendsWindow::PauseClick);
    connect(BtnSaveChart, &QPushButton::clicked, this, &TTrendsWindow::SaveChartClick);
    connect(BtnExport, &QPushButton::clicked, this, &TTrendsWindow::ExportClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(Views, 1);
    layout->addLayout(bottom);
}

void TTrendsWindow::UpdateTexts()
{
    SystemTitle->setText(SystemName(FHighPressure ? 1 : 0));
    DiscTitle->setText(FHighPressure ? tr("VAV Box Opening") : tr("Control Disc Opening"));
    const QString degrees = Units::TemperatureName(FMetric);
    TemperatureAxis->setLabel(tr("Temperature (%1)").arg(degrees));
    SupplyAxis->setLabel(degrees);
    PressureAxis->setLabel(PressureUnit(FMetric));
    EnergyAxis->setLabel(EnergyUnit(FMetric));
    ComparePressureAxis->setLabel(PressureUnit(FMetric));
    CompareEnergyAxis->setLabel(EnergyUnit(FMetric));
    // The centre-right room shares the centre-left room's VAV box and
    // thermostat in the high-pressure system, as in the main window.
    SetpointSeries[2]->setVisible(!FHighPressure);
    DiscSeries[2]->setVisible(!FHighPressure);
}

void TTrendsWindow::ColourSupplyLine()
{
    // The supply air is 15 or 26 °C: the pen turns from blue to red half-way
    // between them, wherever the axis puts that.
    const double middle = SupplyAxis->coordToPixel(ShownTemperature(20.5, FMetric));
    QLinearGradient colours(0, middle - 0.5, 0, middle + 0.5);
    colours.setColorAt(0, TrendColours::SupplyWarmUp);
    colours.setColorAt(1, TrendColours::SupplyNormal);
    QPen pen = SupplySeries->pen();
    pen.setBrush(colours);
    SupplySeries->setPen(pen);
}

bool TTrendsWindow::ReadMainWindow()
{
    const bool metric = FLink.Metric ? FLink.Metric() : FMetric;
    const bool high = FLink.HighPressure ? FLink.HighPressure() : FHighPressure;
    if (metric == FMetric && high == FHighPressure)
        return false;
    FMetric = metric;
    FHighPressure = high;
    UpdateTexts();
    return true;
}

void TTrendsWindow::SyncWithMainWindow()
{
    if (ReadMainWindow())
        Redraw();
}

TTrendsWindow::TView TTrendsWindow::View() const
{
    return Views->currentIndex() == CompareView ? CompareView : RoomsView;
}

void TTrendsWindow::SetView(TView view)
{
    Views->setCurrentIndex(view);
}

QCustomPlot* TTrendsWindow::CurrentPlot() const
{
    return View() == CompareView ? ComparePlot : Plot;
}

void TTrendsWindow::UpdateTimeRange()
{
    const int count = FRecorder.Count();
    const double last = count ? FRecorder.Last().Time : 0.0;
    const double end = FPaused ? FPausedAt : last;
    const int span = SpanSeconds[size_t(std::clamp(ComboSpan->currentIndex(), 0, 3))];
    // The axis ends at the newest sample, so the lines reach the right edge;
    // a history shorter than the span grows into it from the left.
    if (span > 0) {
        FViewEnd = std::max(double(span), end);
        FViewStart = FViewEnd - span;
    } else {
        FViewStart = count ? FRecorder.At(0).Time : 0.0;
        FViewEnd = std::max(end, FViewStart + 60.0);
    }
    FDataEnd = end;
}

void TTrendsWindow::Redraw()
{
    UpdateTimeRange();
    if (View() == CompareView)
        RedrawCompare();
    else
        RedrawRooms();
}


void TTrendsWindow::RedrawRooms()
{
    const double x0 = FViewStart;
    const double x1 = FViewEnd;
    const TSampleRange range = SamplesToDraw(FRecorder, x0, x1, FDataEnd, PlotWidth(TemperatureRect, Plot));
    const bool thin = range.thin;
    const int system = FHighPressure ? TTrendRecorder::High : TTrendRecorder::Low;
    const double fanFactor = FHighPressure ? 1.5 : 1.0;
    const bool metric = FMetric;

    enum { Temp0 = 0, Disc0 = 4, Fan = 8, Pressure = 9, Energy = 10, LineCount = 11 };
    enum { Setpoint0 = 0, Supply = 4, StepCount = 5 };
    TLines lines(LineCount, range, x0);
    std::array<TSteps, StepCount> steps;
    // Heating stretches closer than a column join, so a room that cycles
    // fast costs one rectangle per column at most.
    std::vector<THeatingIntervals> heating(4, THeatingIntervals(thin ? range.columnWidth : 0.0));

    for (int k = range.first; k < range.stop; ++k) {
        const TTrendSample& sample = FRecorder.At(k);
        const TTrendSystemSample& s = sample.System[system];
        const TSystemReadings& v = s.Values;
        const double t = sample.Time;

        if (lines.Begin(t))
            for (TSteps& st : steps)
                st.closeColumn();
        for (int i = 0; i < 4; ++i) {
            lines.Add(Temp0 + i, v.temp[i]);
            lines.Add(Disc0 + i, v.disc[i]);
            steps[size_t(Setpoint0 + i)].add(t, float(s.Setpoint[i]), thin);
            heating[size_t(i)].Add(t, v.heat[i]);
        }
        lines.Add(Fan, v.fan);
        lines.Add(Pressure, v.duct);
        lines.Add(Energy, v.energy);
        steps[Supply].add(t, v.supply, thin);
    }

    lines.Finish();
    for (TSteps& st : steps)
        st.finish();
    auto temperature = [metric](double c) { return ShownTemperature(c, metric); };
    TExtent tempExtent, fanExtent, pressureExtent, energyExtent;
    for (int i = 0; i < 4; ++i) {
        tempExtent.add(Converted(lines.Line(Temp0 + i), temperature), x0);
        const TPoints& setpoint = Converted(steps[size_t(Setpoint0 + i)].out, temperature);
        // The centre-right room shares the centre-left's thermostat in the
        // high-pressure system; its own setpoint is not drawn there.
        if (i != 2 || !FHighPressure)
            tempExtent.add(setpoint, x0);
    }
    fanExtent.add(Converted(lines.Line(Fan), [fanFactor](double rpm) { return float(fanFactor * rpm); }), x0);
    pressureExtent.add(Converted(lines.Line(Pressure), [metric](double pa) { return ShownPressure(pa, metric); }), x0);
    energyExtent.add(Converted(lines.Line(Energy), [metric](double kw) { return ShownEnergy(kw, metric); }), x0);
    Converted(steps[Supply].out, temperature);

    SetTimeScale(TimeAxes, x0, x1);

    const int chartHeight = Plot->height() / 6;
    SetValueScale(TemperatureAxis, NiceRange(tempExtent, ShownTemperature(15, metric), ShownTemperature(29, metric),
                                             metric ? 2.0 : 4.0, RoomForIntervals(TemperatureRect, 2 * chartHeight)));
    SetValueScale(FanAxis, NiceRange(fanExtent, 700 * fanFactor, 1800 * fanFactor, 100,
                                     RoomForIntervals(FanRect, chartHeight)));
    SetValueScale(PressureAxis, NiceRange(pressureExtent, ShownPressure(100, metric), ShownPressure(600, metric),
                                          metric ? 20.0 : 0.1, RoomForIntervals(PressureRect, chartHeight)));
    SetValueScale(EnergyAxis, NiceRange(energyExtent, ShownEnergy(1, metric), ShownEnergy(11, metric), 1.0,
                                        RoomForIntervals(EnergyRect, chartHeight)));
    // Only two supply temperatures exist (15 and 26 °C); keep both in view.
    const bool roomySupply = RoomForIntervals(SupplyRect, chartHeight) >= 4;
    if (metric)
        SetValueScale(SupplyAxis, 10, 30, roomySupply ? 5 : 10);
    else
        SetValueScale(SupplyAxis, 50, 90, roomySupply ? 10 : 20);
    // Openings run from 30 to 100 %; ticks from 30.
    SetValueScale(DiscAxis, 30, 100, RoomForIntervals(DiscRect, chartHeight) >= 7 ? 10 : 35, 30);

    for (size_t i = 0; i < 4; ++i) {
        SetLineWidth(TemperatureSeries[i], range.dense, 2.0);
        SetLineWidth(DiscSeries[i], range.dense, 2.0);
    }
    for (QCPGraph* graph : {FanSeries, PressureSeries, EnergySeries})
        SetLineWidth(graph, range.dense, 1.5);
    for (size_t i = 0; i < 4; ++i) {
        TemperatureSeries[i]->data()->set(lines.Line(Temp0 + int(i)), true);
        SetpointSeries[i]->data()->set(steps[Setpoint0 + i].out, true);
        DiscSeries[i]->data()->set(lines.Line(Disc0 + int(i)), true);
        HeatingBands[i]->SetIntervals(heating[i].Finish());
    }
    FanSeries->data()->set(lines.Line(Fan), true);
    PressureSeries->data()->set(lines.Line(Pressure), true);
    EnergySeries->data()->set(lines.Line(Energy), true);
    SupplySeries->data()->set(steps[Supply].out, true);
    Plot->replot(QCustomPlot::rpQueuedRefresh);
}

void TTrendsWindow::RedrawCompare()
{
    const double x0 = FViewStart;
    const double x1 = FViewEnd;
    const TSampleRange range = SamplesToDraw(FRecorder, x0, x1, FDataEnd, PlotWidth(CompareEnergyRect, ComparePlot));
    const bool metric = FMetric;

    enum { Energy0 = 0, Pressure0 = 2, LineCount = 4 };
    TLines lines(LineCount, range, x0);
    for (int k = range.first; k < range.stop; ++k) {
        const TTrendSample& sample = FRecorder.At(k);
        lines.Begin(sample.Time);
        for (int s = 0; s < 2; ++s) {
            lines.Add(Energy0 + s, sample.System[s].Values.energy);
            lines.Add(Pressure0 + s, sample.System[s].Values.duct);
        }
    }
    lines.Finish();
    TExtent energyExtent, pressureExtent;
    for (int s = 0; s < 2; ++s) {
        energyExtent.add(Converted(lines.Line(Energy0 + s), [metric](double kw) { return ShownEnergy(kw, metric); }), x0);
        pressureExtent.add(Converted(lines.Line(Pressure0 + s), [metric](double pa) { return ShownPressure(pa, metric); }),
                           x0);
    }

    // Averages over exactly what is shown: from the left edge to the
    // newest sample drawn.
    FComparison = CompareSystems(FRecorder, x0, FDataEnd);
    const TSystemComparison& c = FComparison;

    SetTimeScale(CompareTimeAxes, x0, x1);
    // Both from zero, so the gap between the lines reads as a proportion.
    energyExtent.add(0);
    pressureExtent.add(0);
    const int chartHeight = ComparePlot->height() / 3;
    SetValueScale(CompareEnergyAxis, NiceRange(energyExtent, 0, ShownEnergy(16, metric), 1.0,
                                               RoomForIntervals(CompareEnergyRect, chartHeight)));
    SetValueScale(ComparePressureAxis, NiceRange(pressureExtent, 0, ShownPressure(600, metric), metric ? 20.0 : 0.1,
                                                 RoomForIntervals(ComparePressureRect, chartHeight)));

    for (size_t s = 0; s < 2; ++s) {
        SetLineWidth(CompareEnergy[s], range.dense, 2.0);
        SetLineWidth(ComparePressure[s], range.dense, 2.0);
        CompareEnergy[s]->data()->set(lines.Line(Energy0 + int(s)), true);
        ComparePressure[s]->data()->set(lines.Line(Pressure0 + int(s)), true);
        TPoints average;
        if (c.Samples > 0) {
            const float mean = ShownEnergy(c.Energy[s], metric);
            average = {QCPGraphData(c.From, mean), QCPGraphData(c.To, mean)};
        }
        CompareAverage[s]->data()->set(average, true);
    }

    const QString unit = EnergyUnit(metric);
    auto energy = [&](int s) {
        return FormatFloat("%5.3f", ShownEnergy(c.Energy[s], metric)).trimmed() + QLatin1Char(' ') + unit;
    };
    if (c.Samples == 0) {
        CompareAverages->setText(tr("Average energy: nothing recorded in the span shown yet."));
        CompareSaving->setText(QString());
    } else {
        CompareAverages->setText(tr("Average energy from %1 s to %2 s:   %3 %4,   %5 %6")
                                     .arg(std::floor(c.From))
                                     .arg(std::ceil(c.To))
                                     .arg(SystemName(0), energy(TTrendRecorder::Low), SystemName(1),
                                          energy(TTrendRecorder::High)));
        if (!c.SavingPercent)
            CompareSaving->setText(tr("No saving to show: the high-pressure system used no energy."));
        else if (*c.SavingPercent >= 0)
            CompareSaving->setText(tr("The low-pressure system saves %1 % of the energy.")
                                       .arg(FormatFloat("%4.1f", *c.SavingPercent).trimmed()));
        else
            CompareSaving->setText(tr("The low-pressure system uses %1 % more energy.")
                                       .arg(FormatFloat("%4.1f", -*c.SavingPercent).trimmed()));
    }
    ComparePlot->replot(QCustomPlot::rpQueuedRefresh);
}

bool TTrendsWindow::ReportSaveFailure(const QString& message, const QString& path, const QString& error)
{
    QString reason = error.trimmed();
    if (!reason.endsWith(QLatin1Char('.')))
        reason += QLatin1Char('.');
    ShowMessage(message.arg(QDir::toNativeSeparators(path), reason));
    return false;
}

bool TTrendsWindow::ExportTo(const QString& path)
{
    QString error;
    if (FRecorder.SaveCsv(path, &error))
        return true;
    //: %1 is the file, %2 why it could not be written.
    return ReportSaveFailure(tr("The trends could not be saved to \"%1\": %2 No file was written."), path, error);
}

bool TTrendsWindow::SaveChartTo(const QString& path)
{
    const QString title = View() == CompareView ? tr("Trends: Compare Systems")
                                                : tr("Trends: %1").arg(SystemName(FHighPressure ? 1 : 0));
    QString error;
    if (SaveChart(*CurrentPlot(), path, title, &error))
        return true;
    //: %1 is the file, %2 why it could not be written.
    return ReportSaveFailure(tr("The chart could not be saved to \"%1\": %2 No file was written."), path, error);
}

void TTrendsWindow::ExportClick()
{
    QFileDialog dialog(this, tr("Export CSV"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("CSV files (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(QDir::home().filePath(QStringLiteral("corvair-trends.csv")));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    ExportTo(dialog.selectedFiles().first());
}

void TTrendsWindow::SaveChartClick()
{
    const QString png = tr("PNG pictures (*.png)");
    const QString pdf = tr("PDF documents (*.pdf)");
    QFileDialog dialog(this, tr("Save Chart"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({png, pdf});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // The name's ending follows the chosen kind of file.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, pdf](const QString& filter) {
        const QString suffix = filter == pdf ? QStringLiteral("pdf") : QStringLiteral("png");
        dialog.setDefaultSuffix(suffix);
        const QStringList typed = dialog.selectedFiles();
        if (!typed.isEmpty() && !QFileInfo(typed.first()).isDir()) {
            const QFileInfo name(typed.first());
            dialog.selectFile(name.dir().filePath(name.completeBaseName() + QLatin1Char('.') + suffix));
        }
    });
    dialog.selectFile(QDir::home().filePath(View() == CompareView ? QStringLiteral("corvair-compare.png")
                                                                   : QStringLiteral("corvair-trends.png")));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    SaveChartTo(dialog.selectedFiles().first());
}

void TTrendsWindow::PlaceOver(const QWidget* window)
{
    const QRect area = TScreen::AvailableGeometry();
    QRect frame(window->pos(), window->size().grownBy(TScreen::FrameMargins()));
    frame.setSize(frame.size().boundedTo(area.size()));
    frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() + 1 - frame.width()));
    frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() + 1 - frame.height()));
    resize(InsideForFramedSize(frame.size()));
    move(frame.topLeft());
}

void TTrendsWindow::PauseClick()
{
    FPaused = !FPaused;
    if (FPaused)
        FPausedAt = FRecorder.IsEmpty() ? 0.0 : FRecorder.Last().Time;
    BtnPause->setText(FPaused ? tr("&Resume") : tr("&Pause"));
    Redraw();
}

void TTrendsWindow::ComboSpanChange()
{
    Redraw();
}

void TTrendsWindow::ViewsChange()
{
    Redraw();
}

void TTrendsWindow::RecorderRecorded()
{
    if (!isVisible() || FPaused)
        return;
    ReadMainWindow();
    Redraw();
}

void TTrendsWindow::FormKeyUp(int key)
{
    ForwardHelpKey(FLink.HelpHook, HelpTopic, key);
}

void TTrendsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ReadMainWindow();
    Redraw();
}

void TTrendsWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isVisible())
        Redraw();
}
