/*
 * Tells the user, in a modal box kept on top, that the program needs accessibility access, and
 * shows this program's own executable path so they know which copy to restart. A button on the box
 * opens the desktop's accessibility settings: GNOME's first, and KDE's only when GNOME's could not
 * be started.
 */
#include "app/AccessibilityPrompt.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

namespace quorbel {

void showAccessibilityPrompt() {
  const QString message = QStringLiteral("Quorbel needs Accessibility access");
  QMessageBox prompt(QMessageBox::Information, message, message);
  prompt.setInformativeText(
      QStringLiteral("Open Accessibility settings, turn on assistive technologies (the desktop's accessibility bus), "
                     "then quit and reopen Quorbel:") +
      QStringLiteral("\n\n") + QCoreApplication::applicationFilePath() + QStringLiteral("\n\n") +
      QStringLiteral("If you see more than one Quorbel running, quit the old ones and start this copy."));
  QPushButton* settings = prompt.addButton(QStringLiteral("Open Accessibility Settings"), QMessageBox::AcceptRole);
  prompt.addButton(QMessageBox::Ok);
  prompt.setObjectName(QStringLiteral("accessibilityPrompt"));
  // A tray application has no window of its own in front.
  prompt.setWindowFlag(Qt::WindowStaysOnTopHint);
  prompt.exec();
  // Only the added settings button opens the settings; the plain Ok button just closes the box.
  if (prompt.clickedButton() == settings) openAccessibilitySettings();
}

void openAccessibilitySettings() {
  // startDetached returns false when the program cannot be launched, and that is the only case in
  // which the KDE module is tried.
  if (QProcess::startDetached(QStringLiteral("gnome-control-center"), {QStringLiteral("universal-access")})) return;
  QProcess::startDetached(QStringLiteral("systemsettings"), {QStringLiteral("kcm_access")});
}

}  // namespace quorbel
