// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a plot for handouts: a PNG picture or a PDF page, chosen by the
// file name's ending.
#pragma once

#include <QString>

class QCustomPlot;

// Writes `plot` as it is laid out on screen: PNG at twice its size (sharp on
// paper), PDF as vector graphics on a landscape A4 page. The file is written
// to a temporary file beside the target and takes its place only when
// complete, so a failure leaves no file behind (and an existing file as it
// was). False, with the reason in `error`, on failure.
bool SaveChart(QCustomPlot& plot, const QString& path, const QString& title, QString* error = nullptr);
