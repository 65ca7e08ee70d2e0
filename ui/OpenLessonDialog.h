// SPDX-License-Identifier: GPL-3.0-or-later
// "Open Lesson": the lessons shipped with the program, each with its title
// and description, and any other lesson file the user picks.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;

// Lessons/ beside the program, in the build tree as when installed.
QString DefaultLessonDirectory();

class TOpenLessonDialog : public QDialog {
    Q_OBJECT
public:
    explicit TOpenLessonDialog(const QString& directory, QWidget* parent = nullptr);

    // The lesson file chosen, once accepted.
    QString SelectedFile() const { return FSelected; }
    QListWidget* List() const { return FList; }

private:
    void ShowDescription();
    void BrowseClick();

    QListWidget* FList = nullptr;
    QLabel* FDescription = nullptr;
    QString FSelected;
};
