#pragma once

#include "input/DroppedInput.h"

#include <QObject>

#include <functional>
#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace quorbel {

class DropWindow;

// What the user can ask of the tray icon and the drop window.
struct MenuBarActions {
  std::function<void()> onOpenImage;
  std::function<void()> onProcessClipboard;
  std::function<void()> onSendSelectedText;
  std::function<void(const DroppedInput&)> onDropInput;
  std::function<void()> onQuit;
};

// The application's lasting presence on screen: the tray icon with its menu
// of four commands, and the drop window, which a left click on the icon shows
// and hides. Where the desktop has no tray, the drop window is shown at once
// and closing it quits.
class MenuBarController : public QObject {
  Q_OBJECT

 public:
  explicit MenuBarController(MenuBarActions actions, QObject* parent = nullptr);
  ~MenuBarController() override;

  QMenu* menu() const { return statusMenu.get(); }
  QSystemTrayIcon* trayIcon() const { return tray; }
  // Null until the drop window is first shown.
  DropWindow* dropWindow() const { return window.get(); }

 private:
  void buildMenu();
  DropWindow& dropWindowMadeOnce();

  MenuBarActions actions;
  std::unique_ptr<QMenu> statusMenu;
  std::unique_ptr<DropWindow> window;
  QSystemTrayIcon* tray = nullptr;
};

}  // namespace quorbel
