/*
 * Builds and wires up the running application. start checks for the session bus, registers the bus
 * service, then creates the tray, a hotkey and the calendar service, and sends each request into
 * the coordinator. The coordinator calls back through the CoordinatorSurface overrides for alerts,
 * the image picker and the review window.
 */
#include "app/AppDelegate.h"

#include "app/AccessibilityPrompt.h"
#include "app/Alerts.h"
#include "app/ApplicationService.h"
#include "app/MenuBarController.h"
#include "app/ReviewPicture.h"
#include "app/UserCalendars.h"
#include "review/EventReviewViewModel.h"

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QFileDialog>
#include <QImageReader>

namespace quorbel {

// Members are initialised in declaration order, and engine is declared before coordinator, so the
// engine exists by the time the coordinator receives it.
AppDelegate::AppDelegate() : coordinator(*this, engine) {}

AppDelegate::~AppDelegate() = default;

AppDelegate::Start AppDelegate::start() {
  // With no session bus, start returns before creating anything.
  if (!QDBusConnection::sessionBus().isConnected()) return Start::noSessionBus;
  service = std::make_unique<ApplicationService>(ApplicationRequests{
      .sendText = [this](const QString& text) { coordinator.processSelectedText(text); },
      .open = [this](const QString& path) { coordinator.openFile(path); },
      .sendSelection = [this] { sendSelectedText(); },
      .processClipboard = [this] { processClipboard(); },
      .openImage = [this] { coordinator.openImageFile(); },
  });
  // Failing to take the bus name means another instance owns it; start returns before making a
  // tray or hotkey, so this copy adds neither.
  if (!service->registerOnSessionBus()) return Start::alreadyRunning;

  menuBar = std::make_unique<MenuBarController>(MenuBarActions{
      .onOpenImage = [this] { coordinator.openImageFile(); },
      .onProcessClipboard = [this] { processClipboard(); },
      .onSendSelectedText = [this] { sendSelectedText(); },
      .onDropInput = [this](const DroppedInput& input) { coordinator.processDroppedInput(input); },
      .onQuit = [] { QApplication::quit(); },
  });
  hotkey = std::make_unique<GlobalTextHotkeyController>([this] { sendSelectedText(); });
  // Wayland lets no program grab keys; the desktop portal binds them instead.
  if (!hotkey->registerHotkey()) {
    // The portal binding is made only when grabbing the key directly fails; its own result is not
    // checked.
    portalHotkey = std::make_unique<PortalHotkeyController>([this] { sendSelectedText(); });
    portalHotkey->registerHotkey();
  }
  calendarService = std::make_shared<const CalendarService>(userCalendarService());
  return Start::started;
}

void AppDelegate::sendSelectedText() {
  // The capture finishes later. The continuation is tied to this object, and it hands the result
  // to the coordinator.
  selectedTextCapture.captureSelectedText().then(
      this, [this](const SelectedTextCapture::Result& selection) { coordinator.processCapturedSelection(selection); });
}

void AppDelegate::processClipboard() { coordinator.processClipboardImage(QApplication::clipboard()->mimeData()); }

void AppDelegate::showAlert(const QString& message, const QString& informative) {
  quorbel::showAlert(message, informative);
}

void AppDelegate::showAccessibilityPrompt() { quorbel::showAccessibilityPrompt(); }

std::optional<QString> AppDelegate::chooseImageFile() {
  QStringList patterns;
  // Builds one pattern per readable format, so the formats "png" and "jpeg" give the filter
  // "Images (*.png *.jpeg)".
  for (const QByteArray& format : QImageReader::supportedImageFormats()) patterns << "*." + QString::fromLatin1(format);
  QFileDialog dialog(nullptr, QStringLiteral("Open Image"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(QStringLiteral("Images (%1)").arg(patterns.join(QLatin1Char(' '))));
  dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Process"));
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
  // A cancelled dialog, or one with no file chosen, gives nullopt.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

void AppDelegate::presentReview(const ReviewRequest& request) {
  // Every review's view model shares the single calendar service made in start.
  presenter.present(std::make_unique<EventReviewViewModel>(reviewPicture(request.picture), request.document,
                                                           request.draft, calendarService));
}

}  // namespace quorbel
