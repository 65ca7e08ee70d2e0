// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;
class TFocusFrame;

// A pair of small arrow buttons stacked on top of each other: the up arrow
// in the upper half, the down arrow in the lower half. Holding a button
// down repeats its click. Tab reaches the pair (a click does not take the
// keys); then Up and Down click the arrows and a frame shows the pair with
// its box. Assistive technology sees a spin box whose value is the box's text.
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
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void AssociateChanged();

    QToolButton* FUpButton;
    QToolButton* FDownButton;
    QLineEdit* FAssociate = nullptr;
    TFocusFrame* FFocusFrame = nullptr;
};
