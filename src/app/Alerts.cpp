#include "app/Alerts.h"

#include <QMessageBox>

namespace quorbel {

void showAlert(const QString& message, const QString& informative) {
  // The message is also the window's title, which is what a window list shows.
  QMessageBox alert(QMessageBox::Warning, message, message, QMessageBox::Ok);
  alert.setInformativeText(informative);
  alert.setObjectName(QStringLiteral("quorbelAlert"));
  // A tray application has no window of its own in front: the alert must come
  // forward by itself.
  alert.setWindowFlag(Qt::WindowStaysOnTopHint);
  alert.show();
  alert.raise();
  alert.activateWindow();
  alert.exec();
}

}  // namespace quorbel
