/*
 * Opens one always-on-top review window per view model and keeps one controller for each window. A
 * controller sizes its window from the primary screen, centres it and places it again after the
 * first layout. When the window closes, the controller reports the Close event through onClose.
 * The presenter then drops the controller and emits windowClosed.
 */
#include "app/ReviewWindowPresenter.h"

#include "review/EventReviewView.h"
#include "review/EventReviewViewModel.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace quorbel {

namespace {

constexpr int edgeMargin = 20;
constexpr int placedMaximumWidth = 700;
constexpr int placedMaximumHeight = 840;

QRect primaryVisibleArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, a 1280 by 800 area at the origin is used.
  return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
}

}  // namespace

QSize initialReviewWindowSize(const QRect& visibleArea) {
  // Width is 42% of the area, clamped to 560 to 680, and height is 74%, clamped to 640 to 820. A
  // 1920 by 1080 area gives 806, clamped to 680, by 799.
  const int width = std::clamp(qRound(0.42 * visibleArea.width()), 560, 680);
  const int height = std::clamp(qRound(0.74 * visibleArea.height()), 640, 820);
  return {width, height};
}

QRect reviewWindowPlacement(const QRect& visibleArea, QSize current) {
  // Placement never enlarges the window. Each side is the least of the area minus both margins,
  // the cap, and the current size.
  const int width = std::min({visibleArea.width() - 2 * edgeMargin, placedMaximumWidth, current.width()});
  const int height = std::min({visibleArea.height() - 2 * edgeMargin, placedMaximumHeight, current.height()});
  const int centredX = visibleArea.left() + (visibleArea.width() - width) / 2;
  const int centredY = visibleArea.top() + (visibleArea.height() - height) / 2;
  // Should the window not fit, the right and the top margin win.
  const int x = std::min(visibleArea.left() + visibleArea.width() - width - edgeMargin,
                         std::max(centredX, visibleArea.left() + edgeMargin));
  const int y = std::max(visibleArea.top() + edgeMargin,
                         std::min(centredY, visibleArea.top() + visibleArea.height() - height - edgeMargin));
  return {x, y, width, height};
}

ReviewWindowController::ReviewWindowController(std::unique_ptr<EventReviewViewModel> viewModel)
    : window_(new QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint)) {
  // The model becomes a QObject child of the window, so it is deleted along with the window.
  EventReviewViewModel* model = viewModel.release();
  model->setParent(window_);
  window_->setWindowTitle(QStringLiteral("Review Event"));
  // Qt deletes the window when it closes. That is why the lambdas and the destructor check their
  // copy of window_ before using it.
  window_->setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(window_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new EventReviewView(*model, window_));

  const QRect visible = primaryVisibleArea();
  const QSize size = initialReviewWindowSize(visible);
  // The smallest window is the view's own minimum, which is above 520 by 600.
  window_->resize(size);
  window_->move(visible.left() + (visible.width() - size.width()) / 2,
                visible.top() + (visible.height() - size.height()) / 2);
  window_->installEventFilter(this);
  model->closeWindow = [window = window_] {
    if (window) window->close();
  };
}

ReviewWindowController::~ReviewWindowController() {
  if (window_) window_->deleteLater();
}

void ReviewWindowController::show() {
  window_->show();
  // The window is placed once it is shown, which also shrinks it to fit within the margins and
  // caps.
  place();
  window_->raise();
  window_->activateWindow();
  // Once more after the first layout, when the window has its real size.
  QTimer::singleShot(0, window_, [this, window = window_] {
    if (window) place();
  });
}

void ReviewWindowController::place() {
  window_->setGeometry(reviewWindowPlacement(primaryVisibleArea(), window_->size()));
}

bool ReviewWindowController::eventFilter(QObject* watched, QEvent* event) {
  // Only the watched window's Close calls onClose, and the event is always passed on, never
  // filtered out.
  if (watched == window_ && event->type() == QEvent::Close && onClose) onClose();
  return QObject::eventFilter(watched, event);
}

ReviewWindowPresenter::ReviewWindowPresenter(QObject* parent) : QObject(parent) {}

void ReviewWindowPresenter::present(std::unique_ptr<EventReviewViewModel> viewModel) {
  auto* controller = new ReviewWindowController(std::move(viewModel));
  // Parenting makes the presenter own every controller not yet closed, while controllers_ lists
  // the windows still open.
  controller->setParent(this);
  controllers_.append(controller);
  controller->onClose = [this, controller] {
    controllers_.removeAll(controller);
    // deleteLater is used because this runs inside the controller's own eventFilter.
    controller->deleteLater();
    emit windowClosed();
  };
  controller->show();
}

}  // namespace quorbel
