#pragma once

#include "input/DroppedInput.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QMenu;
class QMimeData;

namespace quorbel {

// The application's icon as a drop target: it takes images, e-mail files,
// messages handed over by mail clients and files promised through the X
// Direct Save protocol, highlights itself while an acceptable drag hovers
// and opens the menu when clicked.
class StatusItemDropView : public QWidget {
  Q_OBJECT

 public:
  StatusItemDropView(QMenu* statusMenu, std::function<void(const DroppedInput&)> onDropInput,
                     QWidget* parent = nullptr);

  bool isDragTargeted() const { return dragTargeted; }
  QSize sizeHint() const override;

  // The alert for a drop that looked usable but gave nothing; names the
  // reason when there is one and the drag diagnostic log when it was written.
  static void showDropFailure(const std::optional<QString>& errorDescription,
                              const std::optional<QString>& diagnosticLogPath);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  static bool isAcceptable(const QMimeData& data);
  void setDragTargeted(bool targeted);
  // Alerts and hand-overs run after the drop has been answered, so that the
  // drag source is never kept waiting on a dialog.
  void deliver(const DroppedInput& input);
  void fail(const QMimeData& data, const std::optional<QString>& errorDescription);

  QMenu* statusMenu;
  std::function<void(const DroppedInput&)> onDropInput;
  bool dragTargeted = false;
};

}  // namespace quorbel
