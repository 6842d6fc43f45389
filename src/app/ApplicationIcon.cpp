/*
 * Makes the application's icons reachable through the icon theme and offers the symbolic icon,
 * either as it is or recoloured. addApplicationIconsToThemeSearch must run before any lookup by
 * theme name.
 */
#include "app/ApplicationIcon.h"

#include "core/ApplicationData.h"

#include <QDir>
#include <QPainter>

namespace quorbel {

void addApplicationIconsToThemeSearch() {
  const QString icons = QDir(applicationDataDirectory()).filePath(QStringLiteral("icons"));
  QStringList paths = QIcon::themeSearchPaths();
  // The contains check keeps repeated calls from adding the folder twice.
  if (!paths.contains(icons)) QIcon::setThemeSearchPaths(paths << icons);
}

QIcon symbolicIcon() { return QIcon::fromTheme(QLatin1String(symbolicIconName)); }

QPixmap tintedSymbolicIcon(const QColor& color, int size, qreal devicePixelRatio) {
  QPixmap pixmap = symbolicIcon().pixmap(QSize(size, size), devicePixelRatio);
  // A theme without the icon gives a null pixmap, which is returned untinted.
  if (pixmap.isNull()) return pixmap;
  QPainter painter(&pixmap);
  // SourceIn keeps the pixmap's alpha and replaces its colour, so the shape stays and every
  // visible pixel takes the given colour.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(pixmap.rect(), color);
  return pixmap;
}

}  // namespace quorbel
