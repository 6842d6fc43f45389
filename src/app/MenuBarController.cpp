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
  window = std::make_unique<DropWindow>(statusMenu.get(), this->actions.onDropInput);

  if (!QSystemTrayIcon::isSystemTrayAvailable()) {
    connect(window.get(), &DropWindow::closed, this, [this] { this->actions.onQuit(); });
    window->show();
    return;
  }
  tray = new QSystemTrayIcon(symbolicIcon(), this);
  tray->setToolTip(QStringLiteral("Quorbel"));
  tray->setContextMenu(statusMenu.get());
  connect(tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger) window->toggle();
  });
  tray->show();
}

MenuBarController::~MenuBarController() = default;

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
    if (item.callback == &MenuBarActions::onQuit) statusMenu->addSeparator();
    QAction* action = statusMenu->addAction(QString::fromUtf8(item.title));
    action->setObjectName(QString::fromUtf8(item.objectName));
    action->setShortcut(item.shortcut);
    action->setShortcutVisibleInContextMenu(true);
    const std::function<void()> callback = actions.*item.callback;
    connect(action, &QAction::triggered, this, [callback] { callback(); });
  }
}

}  // namespace quorbel
