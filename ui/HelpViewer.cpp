// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpViewer.h"

#include "platform/i18n/Translations.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Messages.h"
#include "platform/vcl/Screen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The single help window shared by every ShowHelpFile call. It is created on the first call and
// deleted by DeleteSharedViewer at application shutdown.
THelpViewer* g_viewer = nullptr;

void DeleteSharedViewer()
{
    // Runs while the application object still exists, so the widget can go.
    delete g_viewer;
    // Reset so SharedHelpViewer and LastShownHelpTopic report no window after deletion.
    g_viewer = nullptr;
}

} // namespace

QString DefaultHelpFilePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Help/Corv_Air.html"));
}

int FindHelpAnchor(const QTextDocument* document, const QString& name)
{
    // A null document or an empty name gives -1 without searching.
    if (!document || name.isEmpty())
        return -1;
    // Walks every fragment of every block and returns the position of the first one whose
    // character format lists the anchor name.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().anchorNames().contains(name))
                return fragment.position();
        }
    }
    return -1;
}

THelpViewer::THelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    // Only the main window keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);

    Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->setOpenExternalLinks(true);

    BtnBack = new QPushButton(this);
    BtnForward = new QPushButton(this);
    BtnClose = new QPushButton(this);
    // Called after the buttons exist, because it sets their texts; changeEvent calls it again
    // whenever the language changes.
    RetranslateUi();
    BtnClose->setShortcut(QKeySequence(Qt::Key_Escape));
    // Back and Forward start disabled; the browser's backwardAvailable and forwardAvailable
    // signals, connected below, switch them on and off.
    BtnBack->setEnabled(false);
    BtnForward->setEnabled(false);
    for (QPushButton* b : {BtnBack, BtnForward, BtnClose})
        b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnBack);
    buttons->addWidget(BtnForward);
    buttons->addStretch(1);
    buttons->addWidget(BtnClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(Browser, 1);

    connect(BtnBack, &QPushButton::clicked, Browser, &QTextBrowser::backward);
    connect(BtnForward, &QPushButton::clicked, Browser, &QTextBrowser::forward);
    connect(BtnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(Browser, &QTextBrowser::backwardAvailable, BtnBack, &QWidget::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, BtnForward, &QWidget::setEnabled);

    // A comfortable reading size that still fits small screens.
    const int w = std::min(680, TScreen::Width() - 40);
    const int h = std::min(620, TScreen::Height() - 80);
    // On an 800×600 screen: w = min(680, 760) = 680 and h = min(620, 520) = 520. The window is
    // then placed at ((800−680)/2, (600−520)/2) = (60, 40). On a very small screen the size is
    // held at least 320×240 and the position at 0 or more.
    resize(std::max(320, w), std::max(240, h));
    move(std::max(0, (TScreen::Width() - width()) / 2), std::max(0, (TScreen::Height() - height()) / 2));
}

void THelpViewer::RetranslateUi()
{
    setWindowTitle(tr(Title));
    BtnBack->setText(tr("&Back"));
    BtnForward->setText(tr("&Forward"));
    BtnClose->setText(tr("&Close"));
}

void THelpViewer::changeEvent(QEvent* event)
{
    // The one help window outlives a change of the translation.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

bool THelpViewer::ShowTopic(const QString& helpFilePath, const QString& topic)
{
    // The check uses the language's variant of the file, while the message names the path as
    // given.
    const QFileInfo info(LocalizedFilePath(helpFilePath));
    if (!info.isFile() || !info.isReadable()) {
        ShowMessage(tr("Help file not found: %1").arg(helpFilePath));
        return false;
    }

    // Shown first, so the page is laid out at its real width before scrolling.
    ShowAndActivate(this);

    const QUrl fileUrl = QUrl::fromLocalFile(info.absoluteFilePath());
    // Loads the file only when a different file is shown, ignoring the fragment, so a new topic in
    // the open file does not load it again.
    if (Browser->source().adjusted(QUrl::RemoveFragment) != fileUrl)
        Browser->setSource(fileUrl);

    // The anchor is looked up in the loaded document before navigating. An unknown topic clears
    // m_lastTopic, so LastShownHelpTopic reports none.
    if (FindHelpAnchor(Browser->document(), topic) < 0) {
        m_lastTopic.clear();
        ShowMessage(tr("Help topic not found: %1").arg(topic));
        return false;
    }

    QUrl target = fileUrl;
    // Setting the source with the topic as fragment navigates to it as a link would, so Back can
    // return to the previous topic.
    target.setFragment(topic);
    Browser->setSource(target);
    // Also when the same topic is asked for again after the user scrolled.
    Browser->scrollToAnchor(topic);
    m_lastTopic = topic;
    return true;
}

THelpViewer* SharedHelpViewer()
{
    return g_viewer;
}

QString LastShownHelpTopic()
{
    return g_viewer ? g_viewer->LastTopic() : QString();
}

void ShowHelpFile(const QString& helpFilePath, const QString& topic)
{
    // Checks the path as given before any window exists; ShowTopic then checks the language's
    // variant.
    if (!QFileInfo(helpFilePath).isFile()) {
        // No window for a help file that is not there.
        ShowMessage(THelpViewer::tr("Help file not found: %1").arg(helpFilePath));
        return;
    }
    if (!g_viewer) {
        // No parent, so it stands apart from the window that asked for help. The cleanup is
        // registered only here, once, because the window is created only once.
        g_viewer = new THelpViewer;
        qAddPostRoutine(DeleteSharedViewer);
    }
    g_viewer->ShowTopic(helpFilePath, topic);
}

void ForwardHelpKey(const THelpKeyHook& hook, const QString& topic, int key)
{
    // With a hook, every key goes to it; without one, only F1 opens help and other keys are
    // dropped.
    if (hook)
        hook(topic, key);
    else if (key == Qt::Key_F1)
        ShowHelpFile(DefaultHelpFilePath(), topic);
}
