#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QPalette>

class QLabel;
class QWidget;

namespace quorbel {

// The review window's type scale, relative to the desktop's font so that it
// follows the user's size and scale settings.
enum class TextStyle { title2, headline, body, subheadline, caption, caption2 };
QFont reviewFont(TextStyle style, QFont::Weight weight = QFont::Normal);

// Colours drawn from the desktop's palette, so light and dark themes both work.
namespace reviewColors {
QColor secondary(const QPalette& palette);
QColor orange(const QPalette& palette);
QColor accent(const QPalette& palette);
// A faint fill of the text colour, as behind tiles and conflict rows.
QColor quaternaryFill(const QPalette& palette, double opacity);
// The window colour with red laid over it at the given opacity.
QColor withRedTint(const QColor& base, double opacity);
}  // namespace reviewColors

// A label in one of the text styles and a colour role of the palette.
QLabel* styledLabel(const QString& text, TextStyle style, QWidget* parent, QFont::Weight weight = QFont::Normal);
void setTextColor(QWidget* widget, const QColor& color);

// A thin horizontal line in a faint shade of the text colour.
QFrame* divider(QWidget* parent);

// A freedesktop icon from the desktop's theme, or our own drawing of it,
// drawn in one colour like a symbol, at the widget's scale.
QPixmap tintedSymbol(const QString& freedesktopName, int size, const QColor& color, const QWidget* widget);

// The rounded card behind each section of the window.
class ReviewCard : public QFrame {
 public:
  explicit ReviewCard(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorbel
