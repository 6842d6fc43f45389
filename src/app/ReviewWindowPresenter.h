#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>

namespace quorbel {

class EventReviewViewModel;

// Where a review window goes on a visible area: its first size, and the
// frame that keeps it inside with a margin.
QSize initialReviewWindowSize(const QRect& visibleArea);
QRect reviewWindowPlacement(const QRect& visibleArea, QSize current);

// One review window around its view model, which it owns. Closing the window
// (by the user or by the view model after a save) calls `onClose`.
class ReviewWindowController : public QObject {
 public:
  explicit ReviewWindowController(std::unique_ptr<EventReviewViewModel> viewModel);
  ~ReviewWindowController() override;

  QWidget* window() const { return window_; }
  // Shows the window on the primary screen, raised and active.
  void show();

  std::function<void()> onClose;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void place();

  QPointer<QWidget> window_;
};

// Opens review windows, several at once, and keeps each alive until it closes.
class ReviewWindowPresenter : public QObject {
  Q_OBJECT

 public:
  explicit ReviewWindowPresenter(QObject* parent = nullptr);

  void present(std::unique_ptr<EventReviewViewModel> viewModel);
  // The windows that are open, in opening order.
  const QList<ReviewWindowController*>& controllers() const { return controllers_; }

 signals:
  void windowClosed();

 private:
  QList<ReviewWindowController*> controllers_;
};

}  // namespace quorbel
