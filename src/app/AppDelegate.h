#pragma once

#include "app/ReviewWindowPresenter.h"
#include "calendar/CalendarService.h"
#include "coordination/CoordinatorSurface.h"
#include "coordination/ExtractionEngine.h"
#include "coordination/ProcessingCoordinator.h"
#include "input/GlobalTextHotkeyController.h"
#include "input/PortalHotkeyController.h"
#include "input/SelectedTextCapture.h"

#include <QObject>

#include <memory>

namespace quorbel {

class ApplicationService;
class MenuBarController;

// The running application: owns the coordinator, the tray with its drop
// window and the bus service, and connects every request to the coordinator.
class AppDelegate : public QObject, public CoordinatorSurface {
  Q_OBJECT

 public:
  AppDelegate();
  ~AppDelegate() override;

  // Takes the session's bus name and shows the tray (or the drop window).
  // False when another instance owns the name or there is no session bus.
  enum class Start { started, alreadyRunning, noSessionBus };
  Start start();

  ProcessingCoordinator& processingCoordinator() { return coordinator; }
  MenuBarController* menuBarController() const { return menuBar.get(); }

  // CoordinatorSurface
  void showAlert(const QString& message, const QString& informative) override;
  void showAccessibilityPrompt() override;
  std::optional<QString> chooseImageFile() override;
  void presentReview(const ReviewRequest& request) override;

 private:
  void sendSelectedText();
  void processClipboard();

  ExtractionEngine engine;
  ProcessingCoordinator coordinator;
  ReviewWindowPresenter presenter;
  // Made at start, so the desktop's calendars are being reached before the first review asks for them.
  std::shared_ptr<const CalendarService> calendarService;
  std::unique_ptr<ApplicationService> service;
  std::unique_ptr<MenuBarController> menuBar;
  SelectedTextCapture selectedTextCapture;
  std::unique_ptr<GlobalTextHotkeyController> hotkey;
  std::unique_ptr<PortalHotkeyController> portalHotkey;
};

}  // namespace quorbel
