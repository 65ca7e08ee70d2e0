// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar. Every command that has a control in the window
// clicks that control, so the menu and the window cannot do different things.
// Menu titles take letters the window's own accelerators leave free.
#include "ui/UnitLowPres.h"

#include "ui/Licence.h"
#include "ui/TrendsWindow.h"

#include "platform/vcl/Forms.h"

#include "design/Version.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

// Builds the actions without connecting them. ConnectMenuBar must run afterwards and finds each
// action by the object name given here, so a name changed here must change there too.
// BtnToggleSystems must already exist, because its text is read below.
void TLowPresFrm::CreateMenuBar()
{
    FMenuBar = new QMenuBar(this);
    FMenuBar->setObjectName(QStringLiteral("MainMenu"));
    // Menus are windows of their own: they take the window's scaled font
    // only when given it.
    const QFont windowFont = font();
    auto menu = [&](const char* name, const QString& title) {
        QMenu* m = FMenuBar->addMenu(title);
        m->setObjectName(QLatin1String(name));
        m->setFont(windowFont);
        return m;
    };
    auto action = [&](QMenu* m, const char* name, const QString& text, const QKeySequence& keys = {}) {
        QAction* a = m->addAction(text);
        a->setObjectName(QLatin1String(name));
        // The default empty key sequence leaves the action with no shortcut.
        a->setShortcut(keys);
        return a;
    };

    QMenu* file = menu("MenuFile", tr("&File"));
    // Lessons connect and enable these three.
    action(file, "ActionOpenLesson", tr("&Open Lesson…"), QKeySequence::Open)->setEnabled(false);
    action(file, "ActionRecordLesson", tr("&Record Lesson…"))->setEnabled(false);
    action(file, "ActionStopLesson", tr("&Stop Lesson"))->setEnabled(false);
    file->addSeparator();
    action(file, "ActionExportCsv", tr("&Export CSV…"), QKeySequence(Qt::CTRL | Qt::Key_E));
    file->addSeparator();
    action(file, "ActionQuit", tr("&Quit"), QKeySequence::Quit);

    QMenu* simulation = menu("MenuSimulation", tr("Sim&ulation"));
    // setShortcuts gives Pause two keys, Ctrl+P and the Pause key. It replaces the empty shortcut
    // that action() set.
    action(simulation, "ActionPause", tr("&Pause"))
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_P), QKeySequence(Qt::Key_Pause)});
    action(simulation, "ActionStep", tr("S&tep"), QKeySequence(Qt::Key_F10));
    action(simulation, "ActionResetAll", tr("Reset &All"), QKeySequence(Qt::CTRL | Qt::Key_R));
    simulation->addSeparator();
    // Checkable so the menu item can show whether the start-up button is down; ConnectMenuBar
    // keeps the two in step.
    action(simulation, "ActionStartupSequence", tr("&Startup Sequence"))->setCheckable(true);
    action(simulation, "ActionToggleSystems", BtnToggleSystems->text());

    QMenu* view = menu("MenuView", tr("&View"));
    action(view, "ActionTrends", tr("&Trends"), QKeySequence(Qt::CTRL | Qt::Key_T));
    action(view, "ActionCompareSystems", tr("&Compare Systems"));
    view->addSeparator();
    // A new QActionGroup is exclusive, so checking Metric unchecks Imperial, as the two radio
    // buttons do.
    auto* units = new QActionGroup(view);
    for (QAction* a : {action(view, "ActionImperial", tr("&Imperial")), action(view, "ActionMetric", tr("&Metric"))}) {
        a->setCheckable(true);
        units->addAction(a);
    }

    QMenu* help = menu("MenuHelp", tr("H&elp"));
    // F1 is shown here but handled by the window's key preview, which opens
    // the help of whichever window has the key; as a shortcut it would open
    // it twice.
    QAction* contents = action(help, "ActionHelpContents", tr("&Contents"), QKeySequence(Qt::Key_F1));
    contents->setShortcutContext(Qt::WidgetShortcut);
    action(help, "ActionKeyboardShortcuts", tr("&Keyboard Shortcuts"));
    help->addSeparator();
    action(help, "ActionAbout", tr("&About Corvane-Air Calorift"));
}

// The find lambda's assertion catches, in debug builds, any name here that CreateMenuBar did not
// create.
void TLowPresFrm::ConnectMenuBar()
{
    auto find = [this](const char* name) {
        auto* a = findChild<QAction*>(QLatin1String(name));
        Q_ASSERT_X(a, name, "every action is made by CreateMenuBar");
        return a;
    };
    auto clicks = [&](const char* name, QAbstractButton* button) {
        // Routing through click() runs the button's own clicked and toggled handlers exactly as a
        // mouse click would. For the checkable start-up button it also flips its state. The button
        // is the context object, so the connection ends when the button is destroyed.
        connect(find(name), &QAction::triggered, button, [button] { button->click(); });
    };
    clicks("ActionPause", BtnPause);
    clicks("ActionStep", BtnStep);
    clicks("ActionResetAll", BtnResetAll);
    clicks("ActionStartupSequence", ButSpeedStart);
    clicks("ActionToggleSystems", BtnToggleSystems);
    clicks("ActionTrends", BtnTrends);
    clicks("ActionImperial", RadioImperial);
    clicks("ActionMetric", RadioMetric);
    connect(find("ActionExportCsv"), &QAction::triggered, this, &TLowPresFrm::ExportCsvClick);
    // Quit goes through QWidget::close, so whatever the window does when it closes also happens
    // for Quit.
    connect(find("ActionQuit"), &QAction::triggered, this, &QWidget::close);
    connect(find("ActionCompareSystems"), &QAction::triggered, this, &TLowPresFrm::CompareSystemsClick);
    connect(find("ActionHelpContents"), &QAction::triggered, this, &TLowPresFrm::HelpContentsClick);
    connect(find("ActionKeyboardShortcuts"), &QAction::triggered, this, &TLowPresFrm::KeyboardShortcutsClick);
    connect(find("ActionAbout"), &QAction::triggered, this, &TLowPresFrm::AboutClick);

    // The checked states follow the controls, whoever changes them (the
    // control loop releases the start-up button).
    QAction* startup = find("ActionStartupSequence");
    QAction* imperial = find("ActionImperial");
    QAction* metric = find("ActionMetric");
    // These initial copies are needed because toggled only reports later changes. RadioImperial is
    // created checked, so without the copy the Imperial item would start unchecked.
    startup->setChecked(ButSpeedStart->isChecked());
    imperial->setChecked(RadioImperial->isChecked());
    metric->setChecked(RadioMetric->isChecked());
    // No loop arises: QAction::setChecked emits the action's toggled, not triggered, so it never
    // clicks the control again.
    connect(ButSpeedStart, &QAbstractButton::toggled, startup, &QAction::setChecked);
    connect(RadioImperial, &QAbstractButton::toggled, imperial, &QAction::setChecked);
    connect(RadioMetric, &QAbstractButton::toggled, metric, &QAction::setChecked);
    // The system switch names the system it switches to.
    QAction* toggleSystems = find("ActionToggleSystems");
    // The text is read from the button just before the menu opens, so it matches the button
    // however the button's text was changed.
    connect(findChild<QMenu*>(QStringLiteral("MenuSimulation")), &QMenu::aboutToShow, toggleSystems,
            [this, toggleSystems] { toggleSystems->setText(BtnToggleSystems->text()); });
}

void TLowPresFrm::ExportCsvClick()
{
    // Export goes through the Trends window that EnsureTrendsWindow returns, so it works whether
    // or not Trends has been opened.
    EnsureTrendsWindow()->ExportClick();
}

void TLowPresFrm::CompareSystemsClick()
{
    TTrendsWindow* trends = EnsureTrendsWindow();
    // The view is set before the window is shown, so it appears already in the comparison.
    trends->SetView(TTrendsWindow::CompareView);
    ShowAndActivate(trends);
}

void TLowPresFrm::HelpContentsClick()
{
    // What F1 opens in this window.
    FormKeyUp(Qt::Key_F1);
}

void TLowPresFrm::KeyboardShortcutsClick()
{
    OpenHelp(KeyboardShortcutsTopic);
}

// Builds the box without showing it. The returned pointer owns it, and the window is also its
// parent.
std::unique_ptr<QMessageBox> TLowPresFrm::CreateAboutBox()
{
    auto box = std::make_unique<QMessageBox>(this);
    box->setObjectName(QStringLiteral("AboutBox"));
    box->setWindowTitle(tr("About Corvane-Air Calorift"));
    // The icon copies the logo's pixmap, so Image1 must already hold its picture.
    box->setIconPixmap(Image1->pixmap());
    box->setText(tr("Corvane-Air Calorift, version %1 (%2)")
                     .arg(QLatin1String(Version::Number), QLatin1String(Version::Caption)));
    const QString paragraph = QStringLiteral("\n\n");
    box->setInformativeText(
        tr("A simulator that teaches how a variable-air-volume system with self-balancing control-disc "
           "diffusers behaves.")
        + paragraph + QString::fromUtf8(CopyrightLine()) + paragraph
        + tr("Licence: %1 (%2).").arg(QString::fromUtf8(LicenceName()), QLatin1String(LicenceId())) + paragraph
        + QString::fromUtf8(LicenceNotice()));
    // The whole licence behind "Show Details…".
    box->setDetailedText(QString::fromUtf8(LicenceText()));
    box->setStandardButtons(QMessageBox::Close);
    return box;
}

void TLowPresFrm::AboutClick()
{
    // exec() blocks until the box is closed. The temporary unique_ptr is destroyed at the end of
    // the statement, which deletes the box.
    CreateAboutBox()->exec();
}
