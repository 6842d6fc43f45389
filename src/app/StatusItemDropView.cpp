/*
 * Implements the drop target. Drag enter and drag move accept only data that DropInputLoader can
 * load or that carries an e-mail-like type, and the highlight they set is drawn by paintEvent. A
 * drop tries three routes in turn: loading the data directly, receiving an e-mail promised through
 * X Direct Save, and otherwise a failure alert. Hand-overs and alerts are deferred through
 * zero-delay timers, while the diagnostic log is written at once, while the drag data still
 * exists.
 */
#include "app/StatusItemDropView.h"

#include "app/Alerts.h"
#include "app/ApplicationIcon.h"
#include "input/DropInputLoader.h"
#include "input/XDirectSave.h"

#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace quorbel {

namespace {

// The widget asks for 112×112, with the 56-pixel icon centred and the highlight inset 4 from the
// edges.
constexpr int viewSize = 112;
constexpr int iconSize = 56;
constexpr qreal highlightInset = 4;
constexpr qreal highlightRadius = 12;
constexpr qreal highlightAlpha = 0.28;
constexpr qreal frameAlpha = 0.35;

}  // namespace

StatusItemDropView::StatusItemDropView(QMenu* statusMenu, std::function<void(const DroppedInput&)> onDropInput,
                                       QWidget* parent)
    : QWidget(parent), statusMenu(statusMenu), onDropInput(std::move(onDropInput)) {
  setAcceptDrops(true);
  setToolTip(QStringLiteral("Quorbel"));
  setObjectName(QStringLiteral("dropTarget"));
  setAccessibleName(QStringLiteral("Quorbel"));
  setCursor(Qt::PointingHandCursor);
}

QSize StatusItemDropView::sizeHint() const { return {viewSize, viewSize}; }

void StatusItemDropView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF area = QRectF(rect()).adjusted(highlightInset, highlightInset, -highlightInset, -highlightInset);
  // The text colour, faded: it shows on light and dark windows alike.
  QColor frame = palette().color(QPalette::WindowText);
  frame.setAlphaF(frameAlpha);
  // While a drag is targeted, the frame turns solid in the highlight colour over a translucent
  // highlight fill; otherwise only a dashed outline is drawn.
  if (dragTargeted) {
    QColor fill = palette().color(QPalette::Highlight);
    fill.setAlphaF(highlightAlpha);
    painter.setBrush(fill);
    frame = palette().color(QPalette::Highlight);
  }
  painter.setPen(QPen(frame, 1.5, dragTargeted ? Qt::SolidLine : Qt::DashLine));
  painter.drawRoundedRect(area, highlightRadius, highlightRadius);
  const QPixmap icon = tintedSymbolicIcon(palette().color(QPalette::WindowText), iconSize, devicePixelRatioF());
  // (width − 56, height − 56) / 2 centres the icon; at the hinted 112 it sits at (28, 28).
  painter.drawPixmap(QPointF(width() - iconSize, height() - iconSize) / 2, icon);
}

void StatusItemDropView::mousePressEvent(QMouseEvent* event) {
  // Other buttons get QWidget's default handling. The left button opens the status menu 4 pixels
  // below the widget's bottom edge.
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  statusMenu->popup(mapToGlobal(QPoint(0, height() + 4)));
}

bool StatusItemDropView::isAcceptable(const QMimeData& data) {
  return DropInputLoader::canLoadDrop(data) || DropInputLoader::hasEmailLikeType(data);
}

void StatusItemDropView::setDragTargeted(bool targeted) {
  dragTargeted = targeted;
  update();
}

void StatusItemDropView::dragEnterEvent(QDragEnterEvent* event) {
  if (!isAcceptable(*event->mimeData())) return event->ignore();
  // Only drag enter sets the highlight; drag move re-checks acceptance on each move but leaves the
  // highlight as it is.
  setDragTargeted(true);
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

void StatusItemDropView::dragMoveEvent(QDragMoveEvent* event) {
  if (!isAcceptable(*event->mimeData())) return event->ignore();
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

void StatusItemDropView::dragLeaveEvent(QDragLeaveEvent*) { setDragTargeted(false); }

void StatusItemDropView::dropEvent(QDropEvent* event) {
  // The highlight is cleared first, whatever the outcome of the drop.
  setDragTargeted(false);
  const QMimeData& data = *event->mimeData();
  event->setDropAction(Qt::CopyAction);
  const auto loaded = DropInputLoader::loadInput(data);
  if (!loaded) {
    // An image file that cannot be read: the drop is refused, with the reason.
    fail(data, description(loaded.error()));
    return event->ignore();
  }
  // A value inside means usable input. An empty optional means the data held nothing loadable, so
  // a promised e-mail is tried next.
  if (*loaded) {
    deliver(**loaded);
    return event->accept();
  }
  // Empty when the drag made no promise. Otherwise it holds the received file or the reason
  // receiving failed, and in both cases the drop is accepted.
  if (const auto promised = receivePromisedEmail(data)) {
    if (*promised) {
      deliver(DroppedEmailFile{**promised});
    } else {
      fail(data, description(promised->error()));
    }
    return event->accept();
  }
  // Data that was never acceptable is refused without an alert; acceptable data that yielded
  // nothing gets the generic alert with no reason.
  if (!isAcceptable(data)) return event->ignore();
  fail(data, std::nullopt);
  event->accept();
}

void StatusItemDropView::deliver(const DroppedInput& input) {
  // The input is captured by value, so the deferred call does not rely on the drop's data. With
  // `this` as the timer's context, the call is dropped if the widget is destroyed first.
  QTimer::singleShot(0, this, [this, input] { onDropInput(input); });
}

void StatusItemDropView::fail(const QMimeData& data, const std::optional<QString>& errorDescription) {
  // The log needs the drag's data, which is gone once the drop is answered.
  const std::expected<QString, PlatformError> log = DropInputLoader::writeDragDiagnosticLog(data);
  // A log that could not be written only leaves the path out of the alert.
  const std::optional<QString> logPath = log ? std::optional(*log) : std::nullopt;
  QTimer::singleShot(0, this, [errorDescription, logPath] { showDropFailure(errorDescription, logPath); });
}

void StatusItemDropView::showDropFailure(const std::optional<QString>& errorDescription,
                                         const std::optional<QString>& diagnosticLogPath) {
  QString text = QStringLiteral(
      "The drop window saw the drag, but the desktop did not provide a usable image or .eml file. Try dropping the "
      "email through the file manager, or send me the diagnostic log so I can map the mail client's drag type.");
  if (errorDescription) text += QStringLiteral("\n\n") + *errorDescription;
  if (diagnosticLogPath) text += QStringLiteral("\n\nA drag diagnostic log was written here:\n") + *diagnosticLogPath;
  showAlert(QStringLiteral("Quorbel could not read that drop"), text);
}

}  // namespace quorbel
