// SPDX-License-Identifier: GPL-3.0-or-later
// The Trends window: the recorded history of the system the main window
// shows, drawn against time, so a class can watch a load change travel
// through room temperature, disc opening, fan, pressure and energy; and the
// two systems side by side, with what the low-pressure system saves.
#pragma once

#include "ui/TrendCompare.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QCPAxis;
class QCPAxisRect;
class QCPGraph;
class QCPLegend;
class QCPTextElement;
class QCustomPlot;
class QPushButton;
class QTabWidget;
class THeatingBand;
class TKeyPreview;
class TTrendRecorder;

// The colours of the Trends window, in one place.
namespace TrendColours {
// One per room, shared by every chart and the legend. None of them is the
// red that marks a heating room in the main window.
inline const std::array<QColor, 4> Room = {QColor(0x1F, 0x6F, 0xD1), QColor(0xE0, 0x8A, 0x0B),
                                           QColor(0x1E, 0x9E, 0x4A), QColor(0x8E, 0x44, 0xAD)};
inline const QColor Plant(0x3A, 0x4A, 0x5A);
// The colours of the main window's supply readout: 15 °C air blue, the
// 26 °C air of a start-up red.
inline const QColor SupplyNormal(Qt::blue);
inline const QColor SupplyWarmUp(Qt::red);
inline constexpr int BandAlpha = 170;
// The two systems when compared: a pair that stays apart for colour-blind
// eyes and in grey print.
inline const std::array<QColor, 2> System = {QColor(0x0B, 0x7A, 0x96), QColor(0xD9, 0x6C, 0x06)};
inline const QColor Grid(0xE2, 0xE2, 0xE2);
} // namespace TrendColours

// What the Trends window needs of the main window.
struct TTrendsLink {
    std::function<bool()> Metric;       // units of the main window's readouts
    std::function<bool()> HighPressure; // the system the main window shows
    // Receives every released key with the window's help topic; the main
    // window's ShowHelpTopic opens the topic on F1.
    std::function<void(const QString& topic, int key)> HelpHook;
};

class TTrendsWindow : public QWidget {
    Q_OBJECT
public:
    static inline const QString HelpTopic = QStringLiteral("Trends");
    // In English; SystemName gives them in the UI language.
    static constexpr std::array<const char*, 2> SystemNames = {
        QT_TRANSLATE_NOOP("TTrendsWindow", "Low Pressure System"),
        QT_TRANSLATE_NOOP("TTrendsWindow", "High Pressure System")};
    static QString SystemName(size_t system) { return tr(SystemNames[system]); }
    // Choices of ComboSpan, in order; 0 = the whole history.
    static inline const std::array<int, 4> SpanSeconds = {2 * 60, 10 * 60, 60 * 60, 0};

    // The pages of Views.
    enum TView { RoomsView = 0, CompareView = 1 };

    // The recorder must outlive the window. A parent keeps the window on
    // its own (it stays a top-level window) and deletes it with itself.
    TTrendsWindow(const TTrendRecorder& recorder, TTrendsLink link, QWidget* parent = nullptr);
    ~TTrendsWindow() override;

    // Reads the main window's units and system again; a change relabels the
    // axes and redraws the whole history at once.
    void SyncWithMainWindow();
    // The first place: over the given window and as large as its frame, so
    // the window scales as the main window does; within the available area.
    void PlaceOver(const QWidget* window);
    // Draws the shown view from the history.
    void Redraw();
    // Writes the history as CSV; false after telling the user why.
    bool ExportTo(const QString& path);
    // Writes the shown view as a PNG picture or a PDF page (by the name's
    // ending); false after telling the user why.
    bool SaveChartTo(const QString& path);

    TView View() const;
    void SetView(TView view);
    // The plot of the shown view.
    QCustomPlot* CurrentPlot() const;

    bool Metric() const { return FMetric; }
    bool HighPressure() const { return FHighPressure; }
    bool Paused() const { return FPaused; }
    // Time range on the time axes, in seconds since the start.
    double ViewStart() const { return FViewStart; }
    double ViewEnd() const { return FViewEnd; }
    // The two systems over the span the comparison last showed.
    const TSystemComparison& Comparison() const { return FComparison; }

    // ---- controls -------------------------------------------------------------
    QTabWidget* Views = nullptr;
    QComboBox* ComboSpan = nullptr;
    QPushButton* BtnPause = nullptr;
    QPushButton* BtnSaveChart = nullptr;
    QPushButton* BtnExport = nullptr;

    // ---- the rooms and the plant of one system ------------------------------------
    QCustomPlot* Plot = nullptr;
    QCPTextElement* SystemTitle = nullptr;
    QCPLegend* Legend = nullptr; // the four rooms
    QCPTextElement* DiscTitle = nullptr;
    QCPAxisRect* TemperatureRect = nullptr;
    QCPAxisRect* LaneRect = nullptr; // heating bands, one lane per room
    QCPAxisRect* DiscRect = nullptr;
    QCPAxisRect* FanRect = nullptr;
    QCPAxisRect* PressureRect = nullptr;
    QCPAxisRect* EnergyRect = nullptr;
    QCPAxisRect* SupplyRect = nullptr;

    std::array<QCPGraph*, 4> TemperatureSeries{};
    std::array<QCPGraph*, 4> SetpointSeries{};
    std::array<THeatingBand*, 4> HeatingBands{};
    std::array<QCPGraph*, 4> DiscSeries{};
    QCPGraph* FanSeries = nullptr;
    QCPGraph* PressureSeries = nullptr;
    QCPGraph* EnergySeries = nullptr;
    QCPGraph* SupplySeries = nullptr;

    QCPAxis* TemperatureAxis = nullptr;
    QCPAxis* DiscAxis = nullptr;
    QCPAxis* FanAxis = nullptr;
    QCPAxis* PressureAxis = nullptr;
    QCPAxis* EnergyAxis = nullptr;
    QCPAxis* SupplyAxis = nullptr;
    std::array<QCPAxis*, 7> TimeAxes{};

    // ---- both systems compared ------------------------------------------------------
    QCustomPlot* ComparePlot = nullptr;
    QCPLegend* CompareLegend = nullptr;
    QCPAxisRect* CompareEnergyRect = nullptr;
    QCPAxisRect* ComparePressureRect = nullptr;
    std::array<QCPGraph*, 2> CompareEnergy{};  // by TTrendRecorder::TSystem
    std::array<QCPGraph*, 2> CompareAverage{}; // each system's mean over the span
    std::array<QCPGraph*, 2> ComparePressure{};
    QCPAxis* CompareEnergyAxis = nullptr;
    QCPAxis* ComparePressureAxis = nullptr;
    std::array<QCPAxis*, 2> CompareTimeAxes{};
    QCPTextElement* CompareAverages = nullptr; // the means in the current units
    QCPTextElement* CompareSaving = nullptr;   // the saving in percent

public slots:
    void ExportClick();
    void SaveChartClick();
    void PauseClick();
    void ComboSpanChange();
    void ViewsChange();
    void RecorderRecorded();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void CreateRoomsPlot();
    void CreateComparePlot();
    void FormKeyUp(int key);
    void UpdateTexts();
    void ColourSupplyLine();
    // Takes over the main window's units and system; true when either changed.
    bool ReadMainWindow();
    // The time range of the axes and the newest sample drawn.
    void UpdateTimeRange();
    void RedrawRooms();
    void RedrawCompare();
    // Shows message (%1 the file, %2 the reason) and returns false.
    bool ReportSaveFailure(const QString& message, const QString& path, const QString& error);

    const TTrendRecorder& FRecorder;
    TTrendsLink FLink;
    bool FMetric = false;
    bool FHighPressure = false;
    bool FPaused = false;
    double FPausedAt = 0.0; // last sample time when the view was paused
    double FViewStart = 0.0;
    double FViewEnd = 0.0;
    double FDataEnd = 0.0; // time of the newest sample drawn
    TSystemComparison FComparison;
    std::unique_ptr<TKeyPreview> FKeyPreview;
};
