/*
 * Keeps a date field and a time field in step with one optional instant. setState pushes in the
 * value, the fallback, the all-day mode and the zone. showValue writes them out as text, skipping
 * the field being typed in, and read parses the texts back and emits valueEdited when they name a
 * different instant. typingIn_ marks the field under edit from the first keystroke until editing
 * finishes; finishEditing then clears it, so both fields take their display form.
 */
#include "review/DateTimeTextFields.h"

#include "core/TextRules.h"
#include "core/TimeZones.h"
#include "review/DateTimeTextReading.h"
#include "review/ReviewFormatting.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLineEdit>

namespace quorbel {

namespace {

constexpr int dateFieldWidth = 116;
constexpr int timeFieldWidth = 96;
constexpr int spacing = 8;

// Seconds since the epoch with millisecond precision; it is passed as now so that a month and day
// alone get the current year.
Instant currentInstant() { return static_cast<Instant>(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }

QLineEdit* typedField(const QString& placeholder, const QString& name, int width, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setPlaceholderText(placeholder);
  field->setObjectName(name);
  field->setAccessibleName(name);
  field->setFixedWidth(width);
  return field;
}

}  // namespace

DateTimeTextFields::DateTimeTextFields(const QString& accessibilityIdentifier, bool showsFallbackWhenNil,
                                       QWidget* parent)
    : QWidget(parent),
      dateField_(typedField(QStringLiteral("M/D/YYYY"), accessibilityIdentifier + QStringLiteral("Date"),
                            dateFieldWidth, this)),
      timeField_(
          typedField(QStringLiteral("Time"), accessibilityIdentifier + QStringLiteral("Time"), timeFieldWidth, this)),
      showsFallbackWhenNil_(showsFallbackWhenNil),
      timeZone_(knownTimeZoneOrSystem(QString())) {
  setObjectName(accessibilityIdentifier);
  setAccessibleName(accessibilityIdentifier);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(spacing);
  row->addWidget(dateField_, 0, Qt::AlignVCenter);
  row->addWidget(timeField_, 0, Qt::AlignVCenter);
  row->addStretch();
  for (QLineEdit* field : {dateField_, timeField_}) {
    // textEdited fires only for user edits, not for setText, so showValue's own writes never mark
    // a field as being typed in.
    connect(field, &QLineEdit::textEdited, this, [this, field] {
      typingIn_ = field;
      read();
    });
    connect(field, &QLineEdit::editingFinished, this, &DateTimeTextFields::finishEditing);
  }
}

void DateTimeTextFields::showEvent(QShowEvent* event) {
  // The texts are refreshed whenever the widget is shown, including for state set while it was
  // hidden.
  QWidget::showEvent(event);
  showValue();
}

void DateTimeTextFields::setState(std::optional<Instant> value, Instant fallbackDate, bool allDay,
                                  const QString& timeZone) {
  const QString zone = knownTimeZoneOrSystem(timeZone);
  const bool valueChanged = value_ != value;
  const bool fallbackChanged = fallbackDate_ != fallbackDate;
  const bool allDayChanged = allDay_ != allDay;
  const bool zoneChanged = timeZone_ != zone;
  value_ = value;
  fallbackDate_ = fallbackDate;
  allDay_ = allDay;
  timeZone_ = zone;
  // A change of zone drops the typing mark, so the typed text is rewritten in the new zone.
  if (zoneChanged) typingIn_ = nullptr;
  timeField_->setVisible(!allDay);
  // The fallback matters only when there is no value, so a new fallback alone changes nothing
  // while a value is set.
  if (valueChanged || zoneChanged || allDayChanged || (fallbackChanged && !value_)) showValue();
  // The day stays, the time follows the new mode.
  if (allDayChanged) read();
}

void DateTimeTextFields::showValue() {
  // Shows the value, else the fallback when the flag allows it, else nothing. The time field
  // always shows some time, taken from the fallback when there is no value.
  const std::optional<Instant> shown = value_                  ? value_
                                       : showsFallbackWhenNil_ ? std::optional(fallbackDate_)
                                                               : std::nullopt;
  const QString date = shown ? dateDisplayText(*shown, timeZone_) : QString();
  const QString time = timeDisplayText(shown.value_or(fallbackDate_), timeZone_);
  bool changed = false;
  for (auto [field, text] : {std::pair{dateField_, date}, std::pair{timeField_, time}}) {
    if (field == typingIn_ || field->text() == text) continue;
    field->setText(text);
    changed = true;
  }
  // A show that changed a text is read back, as an edit would be.
  if (changed) read();
}

void DateTimeTextFields::read() {
  // Clearing the date clears the value, and the signal is emitted only once, on the change to
  // nothing.
  if (trimmed(dateField_->text()).isEmpty()) {
    if (value_) {
      value_ = std::nullopt;
      emit valueEdited(std::nullopt);
    }
    return;
  }
  const std::optional<Instant> typed =
      readTypedInstant(dateField_->text(), timeField_->text(), allDay_, timeZone_, fallbackDate_, currentInstant());
  // An unparsable text keeps the previous value and emits nothing.
  if (!typed || value_ == typed) return;
  value_ = typed;
  emit valueEdited(typed);
  showValue();
}

void DateTimeTextFields::finishEditing() {
  typingIn_ = nullptr;
  // read takes the text as typed first; showValue then rewrites both fields, for example "3/14"
  // becomes "3/14/2026".
  read();
  showValue();
}

}  // namespace quorbel
