// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// A pair of small arrow buttons stacked on top of each other: the up arrow
// in the upper half, the down arrow in the lower half. Holding a button
// down repeats its click.
class TSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit TSpinButton(QWidget* parent = nullptr);

    QToolButton* UpButton() const { return FUpButton; }
    QToolButton* DownButton() const { return FDownButton; }

    // The box the arrows belong to: the Up and Down keys in it click them.
    QLineEdit* Associate() const { return FAssociate; }
    void SetAssociate(QLineEdit* edit);

signals:
    void UpClick();
    void DownClick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* FUpButton;
    QToolButton* FDownButton;
    QLineEdit* FAssociate = nullptr;
};
