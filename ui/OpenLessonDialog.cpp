// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OpenLessonDialog.h"

#include "ui/LessonPlayer.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

QString DefaultLessonDirectory()
{
    // The directory is the executable's own directory joined with "Lessons", so a build tree and
    // an installed program both find the lessons beside the program.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Lessons"));
}

TOpenLessonDialog::TOpenLessonDialog(const QString& directory, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("OpenLessonDialog"));
    setWindowTitle(tr("Open Lesson"));
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(tr("Lessons for the class, each from a fresh start:"), this);
    layout->addWidget(caption);

    FList = new QListWidget(this);
    FList->setObjectName(QStringLiteral("LessonList"));
    // A screen reader names the list by its caption.
    FList->setAccessibleName(caption->text().remove(QRegularExpression(QStringLiteral("\\s*:$"))));
    const QDir dir(directory);
    // Only files ending in .cvlesson are listed, sorted by name.
    for (const QString& name : dir.entryList({QStringLiteral("*.cvlesson")}, QDir::Files, QDir::Name)) {
        TLesson lesson;
        QString error;
        const QString path = dir.filePath(name);
        // A lesson the window cannot play is not offered.
        if (!TLessonPlayer::Read(path, lesson, error))
            continue;
        // A lesson with an empty title is listed under its file name.
        auto* item = new QListWidgetItem(lesson.Title.empty() ? name : QString::fromStdString(lesson.Title), FList);
        // The path is kept under UserRole for accepting, and the description under UserRole + 1
        // for ShowDescription.
        item->setData(Qt::UserRole, path);
        item->setData(Qt::UserRole + 1, QString::fromStdString(lesson.Description));
        item->setToolTip(QString::fromStdString(lesson.Description));
    }
    layout->addWidget(FList, 1);

    FDescription = new QLabel(this);
    FDescription->setObjectName(QStringLiteral("LessonDescription"));
    FDescription->setWordWrap(true);
    FDescription->setTextFormat(Qt::PlainText);
    FDescription->setMinimumHeight(fontMetrics().lineSpacing() * 4);
    FDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(FDescription);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    QPushButton* browse = buttons->addButton(tr("Other &File…"), QDialogButtonBox::ActionRole);
    layout->addWidget(buttons);
    QPushButton* open = buttons->button(QDialogButtonBox::Open);
    // Open stays disabled until a row is current; selecting row 0 below enables it through
    // currentRowChanged.
    open->setEnabled(false);

    connect(FList, &QListWidget::currentRowChanged, this, [this, open] {
        open->setEnabled(FList->currentItem());
        ShowDescription();
    });
    connect(FList, &QListWidget::itemActivated, this, [this] {
        // Activating an item, with a double click or Enter, accepts the dialog at once with that
        // item's path.
        FSelected = FList->currentItem()->data(Qt::UserRole).toString();
        accept();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // With an empty list no item is current, so Open does nothing there.
        if (!FList->currentItem())
            return;
        FSelected = FList->currentItem()->data(Qt::UserRole).toString();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browse, &QPushButton::clicked, this, &TOpenLessonDialog::BrowseClick);

    if (FList->count() > 0)
        FList->setCurrentRow(0);
    // The size is set in font units, about 70 average characters wide and 20 lines tall, so it
    // scales with the font.
    resize(fontMetrics().averageCharWidth() * 70, fontMetrics().lineSpacing() * 20);
}

void TOpenLessonDialog::ShowDescription()
{
    const QListWidgetItem* item = FList->currentItem();
    // With no current item, the description label is cleared.
    FDescription->setText(item ? item->data(Qt::UserRole + 1).toString() : QString());
}

void TOpenLessonDialog::BrowseClick()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Open Lesson"), QDir::homePath(),
                                                      tr("Lessons (*.cvlesson);;All files (*)"));
    // A cancelled file dialog returns an empty name, and this dialog stays open.
    if (file.isEmpty())
        return;
    FSelected = file;
    accept();
}
