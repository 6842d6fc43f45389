/*
 * Builds the menu's four actions from the given callbacks. It then either puts up a tray icon
 * whose left click toggles a drop window made on first use, or, with no tray, shows that window at
 * once and ties its closing to quitting. The menu is owned here and shared by the icon and the
 * window.
 */
#include "app/MenuBarController.h"

#include "app/ApplicationIcon.h"
#include "app/DropWindow.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

namespace quorbel {

MenuBarController::MenuBarController(MenuBarActions actions, QObject* parent)
    : QObject(parent), actions(std::move(actions)), statusMenu(std::make_unique<QMenu>()) {
  buildMenu();

  // Without a tray there is nothing else to click, so the window is made and shown here and tray
  // stays null.
  if (!QSystemTrayIcon::isSystemTrayAvailable()) {
    DropWindow& shown = dropWindowMadeOnce();
    connect(&shown, &DropWindow::closed, this, [this] { this->actions.onQuit(); });
    shown.show();
    return;
  }
  // The icon is parented to the controller, so it is deleted along with it.
  tray = new QSystemTrayIcon(symbolicIcon(), this);
  tray->setToolTip(QStringLiteral("Quorbel"));
  tray->setContextMenu(statusMenu.get());
  connect(tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    // Only a left click (Trigger) toggles the window; other activations do nothing here.
    if (reason == QSystemTrayIcon::Trigger) dropWindowMadeOnce().toggle();
  });
  tray->show();
}

MenuBarController::~MenuBarController() = default;

DropWindow& MenuBarController::dropWindowMadeOnce() {
  // Laying out the window's text loads the fonts, the larger part of starting
  // to the tray icon: with a tray that waits for the first click.
  if (!window) window = std::make_unique<DropWindow>(statusMenu.get(), actions.onDropInput);
  return *window;
}

void MenuBarController::buildMenu() {
  const struct {
    const char* title;
    QKeySequence shortcut;
    std::function<void()> MenuBarActions::*callback;
    const char* objectName;
  } items[] = {
      {"Open Image...", QKeySequence(Qt::CTRL | Qt::Key_O), &MenuBarActions::onOpenImage, "openImageAction"},
      {"Process Clipboard Image", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), &MenuBarActions::onProcessClipboard,
       "processClipboardAction"},
      {"Send Selected Text", QKeySequence(Qt::CTRL | Qt::ALT | Qt::META | Qt::Key_C),
       &MenuBarActions::onSendSelectedText, "sendSelectedTextAction"},
      {"Quit Quorbel", QKeySequence(Qt::CTRL | Qt::Key_Q), &MenuBarActions::onQuit, "quitAction"},
  };
  for (const auto& item : items) {
    // The separator depends on the quit callback, not on its position, so it stays just above Quit
    // wherever that entry is placed.
    if (item.callback == &MenuBarActions::onQuit) statusMenu->addSeparator();
    QAction* action = statusMenu->addAction(QString::fromUtf8(item.title));
    action->setObjectName(QString::fromUtf8(item.objectName));
    action->setShortcut(item.shortcut);
    action->setShortcutVisibleInContextMenu(true);
    // The callback is copied out of actions when the menu is built, so each action holds its own
    // copy.
    const std::function<void()> callback = actions.*item.callback;
    connect(action, &QAction::triggered, this, [callback] { callback(); });
  }
}

}  // namespace quorbel
