#pragma once

#include "core/Instant.h"

#include <QString>
#include <QWidget>

#include <optional>

class QLineEdit;

namespace quorbel {

// A typed date and a typed time side by side, bound to one instant that may
// be absent. Shows the instant in the control's zone and writes back the
// instant the texts name as soon as they parse. While the user types, the
// field being typed in keeps the text as typed; it takes its display form
// ("3/14" becomes "3/14/2026") when editing finishes.
class DateTimeTextFields : public QWidget {
  Q_OBJECT

 public:
  // Without a value the date text stays empty unless `showsFallbackWhenNil`,
  // in which case it shows the fallback date.
  DateTimeTextFields(const QString& accessibilityIdentifier, bool showsFallbackWhenNil, QWidget* parent = nullptr);

  // Takes the bound value and its surroundings at once, so the texts are
  // never shown for a mix of old and new settings.
  void setState(std::optional<Instant> value, Instant fallbackDate, bool allDay, const QString& timeZone);

  std::optional<Instant> value() const { return value_; }
  QLineEdit* dateField() const { return dateField_; }
  QLineEdit* timeField() const { return timeField_; }

 protected:
  void showEvent(QShowEvent* event) override;

 signals:
  // The instant the user's texts name, or nothing when the date was cleared.
  void valueEdited(std::optional<Instant> value);

 private:
  // Instant to texts; a field the user is typing in is left as typed.
  void showValue();
  // Texts to instant.
  void read();
  void finishEditing();

  QLineEdit* dateField_;
  QLineEdit* timeField_;
  std::optional<Instant> value_;
  Instant fallbackDate_ = 0;
  bool showsFallbackWhenNil_;
  bool allDay_ = false;
  QString timeZone_;
  QLineEdit* typingIn_ = nullptr;
};

}  // namespace quorbel
