#include "app/Alerts.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace quorbel {

namespace {

constexpr int minimumTextWidth = 400;

}  // namespace

void showAlert(const QString& message, const QString& informative) {
  // The message is also the window's title, which is what a window list shows.
  QMessageBox alert(QMessageBox::Warning, message, message, QMessageBox::Ok);
  alert.setInformativeText(informative);
  // A message box sizes itself to its shortest line; the explanations read
  // better in a wider box than in a column of three words.
  if (auto* grid = qobject_cast<QGridLayout*>(alert.layout())) {
    grid->addItem(new QSpacerItem(minimumTextWidth, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(),
                  0, 1, grid->columnCount());
  }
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
