/*
 * Builds the always-on-top window that holds a drop view, a hint and buttons mirroring the status
 * menu's first actions. Each button triggers its menu action, and those actions, plus the menu's
 * last one, are added to the window so their shortcuts work while it has focus. toggle shows or
 * hides the window, and a close emits closed.
 */
#include "app/DropWindow.h"

#include "app/ApplicationIcon.h"
#include "app/StatusItemDropView.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorbel {

namespace {

constexpr int commandButtons = 3;

QString withShortcut(const QAction* action) {
  const QString shortcut = action->shortcut().toString(QKeySequence::NativeText);
  // For example, a tooltip "Process clipboard" with shortcut Ctrl+Shift+V becomes "Process
  // clipboard (Ctrl+Shift+V)"; without a shortcut, only the tooltip is shown.
  return shortcut.isEmpty() ? action->toolTip() : QStringLiteral("%1 (%2)").arg(action->toolTip(), shortcut);
}

}  // namespace

DropWindow::DropWindow(QMenu* statusMenu, std::function<void(const DroppedInput&)> onDropInput)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint),
      view(new StatusItemDropView(statusMenu, std::move(onDropInput), this)) {
  setWindowTitle(QStringLiteral("Quorbel"));
  setObjectName(QStringLiteral("dropWindow"));
  setWindowIcon(symbolicIcon());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 16);
  layout->setSpacing(8);
  layout->addWidget(view, 0, Qt::AlignHCenter);
  auto* hint = new QLabel(QStringLiteral("Drop a screenshot or an e-mail here"), this);
  hint->setAlignment(Qt::AlignCenter);
  hint->setForegroundRole(QPalette::PlaceholderText);
  layout->addWidget(hint);
  layout->addSpacing(4);

  const QList<QAction*> actions = statusMenu->actions();
  // mid yields fewer buttons when the menu has fewer than three actions.
  for (QAction* action : actions.mid(0, commandButtons)) {
    auto* button = new QPushButton(action->text(), this);
    button->setToolTip(withShortcut(action));
    button->setAccessibleName(action->text());
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    layout->addWidget(button);
    // The shortcuts the menu shows work while this window has the focus.
    addAction(action);
  }
  // The menu's last action gets no button; it is added only so that its shortcut works in this
  // window.
  addAction(actions.last());
  // Called after every widget has been added, so the fixed size fits the complete layout.
  setFixedSize(sizeHint());
}

void DropWindow::toggle() {
  if (isVisible()) return hide();
  show();
  raise();
  // Raising and activating bring the window to the front and give it focus, so the added shortcuts
  // reach it.
  activateWindow();
}

void DropWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  // Tells listeners that the user closed the window.
  emit closed();
}

}  // namespace quorbel
