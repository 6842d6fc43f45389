/*
 * Builds the card that edits one event draft: a header with a symbol tile, the title and location
 * fields, then labelled rows for all-day, start, end, calendar, time zone and the online meeting
 * toggle, and a zone preview below them. Each control sends only its user edits to the matching
 * EventReviewViewModel setter, and refresh() reads the model back into every control. While
 * showing state, the toggles and pickers have their signals blocked and a focused text field is
 * left alone, so showing the model does not echo back into it as an edit. refresh() guards against
 * re-entry with refreshing_ and refreshAgain_, running showState again when a nested refresh was
 * asked for.
 */
#include "review/EventCard.h"

#include "core/TimeZones.h"
#include "review/CalendarSwatchDot.h"
#include "review/DateTimeTextFields.h"
#include "review/EventReviewViewModel.h"
#include "review/ReviewFormatting.h"
#include "review/TimeZoneChoices.h"
#include "review/TimeZonePreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace quorbel {

namespace {

// Width of the label column shared by every eventRow, so the controls of all rows start at the
// same horizontal position.
constexpr int labelColumnWidth = 88;
// Side of the square SymbolTile; the symbol inside it is sized separately, from the title2 font
// height.
constexpr int tileSize = 44;

// The calendar symbol on its faint square tile.
class SymbolTile : public QLabel {
 public:
  explicit SymbolTile(QWidget* parent) : QLabel(parent) {
    setFixedSize(tileSize, tileSize);
    setAlignment(Qt::AlignCenter);
    // The symbol follows the line height of the title2 font, so it scales with the title text
    // beside the tile.
    const int symbol = QFontMetrics(reviewFont(TextStyle::title2)).height();
    setPixmap(tintedSymbol(QStringLiteral("appointment-new"), symbol, reviewColors::secondary(palette()), this));
  }

 protected:
  // Fills the rounded square first, then lets QLabel draw the pixmap over it; the painter is ended
  // before QLabel::paintEvent so that two painters are not active on the widget at once.
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(rect()), 8, 8);
    painter.fillPath(tile, reviewColors::quaternaryFill(palette(), 0.22));
    painter.end();
    QLabel::paintEvent(event);
  }
};

// Gives the field the identifier as both object name and accessible name, so it can be found by
// that one string in the widget tree and through accessibility.
QLineEdit* plainField(const QString& placeholder, const QString& identifier, const QFont& font, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setPlaceholderText(placeholder);
  field->setObjectName(identifier);
  field->setAccessibleName(identifier);
  field->setFrame(false);
  field->setFont(font);
  // Plain style: the text sits on the card itself.
  QPalette palette = field->palette();
  // A transparent Base colour lets the card's background show through instead of an input box
  // fill.
  palette.setColor(QPalette::Base, Qt::transparent);
  field->setPalette(palette);
  return field;
}

// The checkbox has no text of its own; the label of the eventRow it sits in names it on screen.
QCheckBox* hiddenLabelToggle(const QString& identifier, QWidget* parent) {
  auto* toggle = new QCheckBox(parent);
  toggle->setObjectName(identifier);
  toggle->setAccessibleName(identifier);
  return toggle;
}

// The title is the row's label; AT-SPI in Qt 6.4 names a combo box after its
// value, so the identifier also goes into the description, where clients
// can find it.
QComboBox* menuPicker(const QString& identifier, QWidget* parent) {
  auto* picker = new QComboBox(parent);
  picker->setObjectName(identifier);
  picker->setAccessibleName(identifier);
  picker->setAccessibleDescription(identifier);
  // AdjustToContents keeps the picker as wide as its longest entry, which matters because its
  // items are rebuilt on refresh.
  picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return picker;
}

// A focused field is skipped so a refresh during typing never replaces the text under the cursor;
// equal text is skipped so the cursor and selection are not reset for nothing.
void setTextUnlessEditing(QLineEdit* field, const QString& text) {
  if (!field->hasFocus() && field->text() != text) field->setText(text);
}

}  // namespace

// The label takes a fixed-width, right-aligned column and the trailing stretch lets the content
// keep its own width instead of filling the row; setBuddy ties the label to its content widget.
QWidget* eventRow(const QString& label, QWidget* content, QWidget* parent) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(14);
  auto* name = styledLabel(label, TextStyle::body, row, QFont::DemiBold);
  name->setFixedWidth(labelColumnWidth);
  name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  name->setBuddy(content);
  layout->addWidget(name);
  layout->addWidget(content, 0, Qt::AlignVCenter);
  layout->addStretch(1);
  return row;
}

// Creates the controls in the initialisers, lays them out, connects each control's user-edit
// signal to the model, then refreshes once so every control starts from the model's draft.
EventCard::EventCard(EventReviewViewModel& viewModel, Instant defaultStartDate, QWidget* parent)
    : ReviewCard(parent),
      viewModel_(viewModel),
      defaultStartDate_(defaultStartDate),
      titleField_(plainField(QStringLiteral("Event title"), QStringLiteral("titleField"),
                             reviewFont(TextStyle::title2, QFont::DemiBold), this)),
      locationField_(
          plainField(QStringLiteral("Location"), QStringLiteral("locationField"), reviewFont(TextStyle::body), this)),
      allDayToggle_(hiddenLabelToggle(QStringLiteral("allDayToggle"), this)),
      startPicker_(new DateTimeTextFields(QStringLiteral("startPicker"), false, this)),
      endPicker_(new DateTimeTextFields(QStringLiteral("endPicker"), true, this)),
      swatchDot_(new CalendarSwatchDot(this)),
      calendarPicker_(menuPicker(QStringLiteral("calendarPicker"), this)),
      timeZonePicker_(menuPicker(QStringLiteral("timeZonePicker"), this)),
      teamsMeetingToggle_(hiddenLabelToggle(QStringLiteral("teamsMeetingToggle"), this)),
      timeZonePreview_(new TimeZonePreview(this)) {
  setTextColor(locationField_, reviewColors::secondary(palette()));

  auto* column = new QVBoxLayout(this);
  column->setSpacing(12);
  // Moves the card's margins onto the layout and zeroes the widget's own, so the padding is
  // applied once.
  column->setContentsMargins(contentsMargins());
  setContentsMargins(0, 0, 0, 0);

  auto* header = new QHBoxLayout;
  header->setSpacing(14);
  header->addWidget(new SymbolTile(this), 0, Qt::AlignTop);
  auto* names = new QVBoxLayout;
  names->setSpacing(6);
  names->addWidget(titleField_);
  names->addWidget(locationField_);
  header->addLayout(names, 1);
  column->addLayout(header);

  column->addWidget(divider(this));

  // The swatch dot and picker share one row widget, so eventRow treats them as a single content
  // item.
  auto* calendarRow = new QWidget(this);
  auto* calendarLayout = new QHBoxLayout(calendarRow);
  calendarLayout->setContentsMargins(0, 0, 0, 0);
  calendarLayout->setSpacing(8);
  calendarLayout->addWidget(swatchDot_, 0, Qt::AlignVCenter);
  calendarLayout->addWidget(calendarPicker_, 0, Qt::AlignVCenter);
  swatchDot_->setParent(calendarRow);
  calendarPicker_->setParent(calendarRow);

  auto* rows = new QVBoxLayout;
  rows->setSpacing(12);
  rows->addWidget(eventRow(QStringLiteral("all-day"), allDayToggle_, this));
  rows->addWidget(eventRow(QStringLiteral("starts"), startPicker_, this));
  rows->addWidget(eventRow(QStringLiteral("ends"), endPicker_, this));
  rows->addWidget(eventRow(QStringLiteral("calendar"), calendarRow, this));
  rows->addWidget(eventRow(QStringLiteral("time zone"), timeZonePicker_, this));
  rows->addWidget(eventRow(QStringLiteral("Teams"), teamsMeetingToggle_, this));
  column->addLayout(rows);
  column->addWidget(timeZonePreview_);

  // textEdited fires only for user typing, not for setText, so refresh writing these fields does
  // not call back into the model.
  connect(titleField_, &QLineEdit::textEdited, &viewModel_, &EventReviewViewModel::setTitle);
  connect(locationField_, &QLineEdit::textEdited, &viewModel_, &EventReviewViewModel::setLocation);
  // toggled also fires on programmatic setChecked, which is why showState blocks these toggles'
  // signals while it writes them.
  connect(allDayToggle_, &QCheckBox::toggled, &viewModel_, &EventReviewViewModel::setAllDay);
  connect(teamsMeetingToggle_, &QCheckBox::toggled, &viewModel_, &EventReviewViewModel::setCreateTeamsMeeting);
  connect(startPicker_, &DateTimeTextFields::valueEdited, &viewModel_, &EventReviewViewModel::setStart);
  connect(endPicker_, &DateTimeTextFields::valueEdited, &viewModel_, &EventReviewViewModel::setEnd);
  // activated fires only on a user choice; the item data is the calendar id, and the placeholder
  // entry's empty id becomes no selection in setCalendarID.
  connect(calendarPicker_, &QComboBox::activated, this,
          [this](int index) { viewModel_.setCalendarID(calendarPicker_->itemData(index).toString()); });
  connect(timeZonePicker_, &QComboBox::activated, this,
          [this](int index) { viewModel_.setTimeZoneIdentifier(timeZonePicker_->itemData(index).toString()); });
  // Once a field has lost focus, this refresh swaps the typed text for the model's value, e.g. "
  // Room 4 " becomes "Room 4" after setLocation trims it; after Return the field keeps focus and
  // keeps its text.
  for (QLineEdit* field : {titleField_, locationField_}) {
    connect(field, &QLineEdit::editingFinished, this, &EventCard::refresh);
  }
  refresh();
}

// The default start is shown when the draft has none and is also the basis of the end fallback and
// the zone offsets, so the card is refreshed at once.
void EventCard::setDefaultStartDate(Instant defaultStartDate) {
  defaultStartDate_ = defaultStartDate;
  refresh();
}

void EventCard::refresh() {
  // A refresh asked for while one runs is only recorded and replayed by the loop below, rather
  // than re-entering showState.
  if (refreshing_) {
    refreshAgain_ = true;
    return;
  }
  refreshing_ = true;
  // Bounded: shows and reads settle after one round, the rest is a guard.
  for (int round = 0; round < 4; ++round) {
    refreshAgain_ = false;
    showState();
    // Stops after the first round that asked for no further refresh; at most four rounds run even
    // if each asks again.
    if (!refreshAgain_) break;
  }
  refreshing_ = false;
}

void EventCard::showState() {
  const EventDraft& draft = viewModel_.draft();
  setTextUnlessEditing(titleField_, draft.title);
  setTextUnlessEditing(locationField_, viewModel_.locationText());
  {
    const QSignalBlocker quiet(allDayToggle_);
    allDayToggle_->setChecked(draft.allDay);
  }
  {
    const QSignalBlocker quiet(teamsMeetingToggle_);
    teamsMeetingToggle_->setChecked(draft.createTeamsMeeting);
  }
  // Both date pickers get the same zone, resolved from the draft's identifier; the draft itself is
  // not changed here.
  const QString zone = knownTimeZoneOrSystem(draft.timeZoneIdentifier);
  // The end fallback is derived by defaultEnd from the start the card shows, which is the default
  // start when the draft has none.
  const Instant endFallback = defaultEnd(draft.start.value_or(defaultStartDate_), draft.allDay);
  startPicker_->setState(draft.start, defaultStartDate_, draft.allDay, zone);
  endPicker_->setState(viewModel_.draft().end, endFallback, viewModel_.draft().allDay, zone);
  refreshCalendarPicker();
  refreshTimeZonePicker();
  timeZonePreview_->showDraft(viewModel_.draft());
}

// Rebuilds the whole list on every refresh with its signals blocked, so clearing and re-adding
// emit no change signals.
void EventCard::refreshCalendarPicker() {
  const std::optional<CalendarChoice> selected = viewModel_.selectedCalendar();
  swatchDot_->setSwatch(selected ? selected->swatch : std::nullopt);
  const QSignalBlocker quiet(calendarPicker_);
  calendarPicker_->clear();
  // With no calendars a single placeholder with empty data stands in, reading "Loading
  // calendars..." while loading; the picker is then disabled below.
  if (viewModel_.calendars().isEmpty()) {
    calendarPicker_->addItem(
        viewModel_.isLoadingCalendars() ? QStringLiteral("Loading calendars...") : QStringLiteral("Default calendar"),
        QString());
  }
  for (const CalendarChoice& choice : viewModel_.calendars()) calendarPicker_->addItem(choice.displayName(), choice.id);
  // findData gives -1 when the selected id is not listed, e.g. no selection among three calendars;
  // std::max turns that into the first entry.
  calendarPicker_->setCurrentIndex(std::max(0, calendarPicker_->findData(viewModel_.calendarText())));
  calendarPicker_->setEnabled(!viewModel_.calendars().isEmpty());
}

void EventCard::refreshTimeZonePicker() {
  const EventDraft& draft = viewModel_.draft();
  const QString zone = draft.timeZoneIdentifier;
  // Offsets as they are on the event's day, not today's.
  const Instant at = draft.start.value_or(defaultStartDate_);
  const QSignalBlocker quiet(timeZonePicker_);
  // A zone chosen from the list keeps the list as it is, so stepping through
  // it with the arrow keys does not reorder it under the user; only the
  // labels follow the date.
  if (const int listed = timeZonePicker_->findData(zone); listed >= 0) {
    for (int index = 0; index < timeZonePicker_->count(); ++index) {
      timeZonePicker_->setItemText(index, timeZoneLabel(timeZonePicker_->itemData(index).toString(), at));
    }
    timeZonePicker_->setCurrentIndex(listed);
    return;
  }
  // The zone is not in the current list, so the list is rebuilt from timeZoneChoices for that zone
  // and date.
  timeZonePicker_->clear();
  for (const TimeZoneChoice& choice : timeZoneChoices(zone, at)) timeZonePicker_->addItem(choice.title, choice.id);
  timeZonePicker_->setCurrentIndex(timeZonePicker_->findData(zone));
}

}  // namespace quorbel
