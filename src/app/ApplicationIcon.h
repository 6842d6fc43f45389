#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

namespace quorbel {

// The icon theme name of the application's symbolic icon (a calendar with a
// plus badge). Panels that know it recolour it to suit themselves.
inline constexpr char symbolicIconName[] = "org.quorbel.Quorbel-symbolic";

// Lets the icon theme find the icons of the build tree's data folder too, so
// the application looks the same before it is installed.
void addApplicationIconsToThemeSearch();

// The symbolic icon, by its theme name.
QIcon symbolicIcon();

// The symbolic icon drawn in one colour, for surfaces we draw ourselves.
QPixmap tintedSymbolicIcon(const QColor& color, int size, qreal devicePixelRatio);

}  // namespace quorbel
