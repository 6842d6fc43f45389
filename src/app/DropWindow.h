#pragma once

#include "input/DroppedInput.h"

#include <QWidget>

#include <functional>

class QMenu;

namespace quorbel {

class StatusItemDropView;

// The small always-on-top window that stands in for dropping on a tray icon,
// which Linux trays do not allow: the drop target with the menu's three
// commands as buttons.
class DropWindow : public QWidget {
  Q_OBJECT

 public:
  // The menu's first three actions become the buttons.
  DropWindow(QMenu* statusMenu, std::function<void(const DroppedInput&)> onDropInput);

  StatusItemDropView* dropView() const { return view; }
  void toggle();

 signals:
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  StatusItemDropView* view;
};

}  // namespace quorbel
