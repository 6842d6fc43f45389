/*
 * Tests the typed date and time readers and the DateTimeTextFields pair of line edits. Every
 * reading is relative to march10At1000Berlin, which the expectations place at 10:00 on March 10,
 * 2026 in Berlin. Widget tests type through QTest key events and watch valueEdited with a
 * QSignalSpy to see which edits publish a value.
 */
#include "ReviewTestSupport.h"
#include "review/DateTimeTextFields.h"
#include "review/DateTimeTextReading.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace quorbel {
namespace {

using testing::march10At1000Berlin;

const QString berlin = QStringLiteral("Europe/Berlin");
const QString tokyo = QStringLiteral("Asia/Tokyo");
constexpr Instant hour = 3600;

TEST(DateTimeTextReading, TypedDatesInTheirAcceptedForms) {
  struct Case {
    QString text;
    std::optional<CalendarDay> day;
  };
  const QList<Case> cases = {
      {QStringLiteral("3/14/2026"), CalendarDay{2026, 3, 14}},
      {QStringLiteral(" 3 / 14 / 2026 "), CalendarDay{2026, 3, 14}},
      {QStringLiteral("3 - 14 - 2026"), CalendarDay{2026, 3, 14}},
      {QStringLiteral("3/14"), CalendarDay{2026, 3, 14}},  // the year of "now"
      {QStringLiteral("Mar 14 2026"), CalendarDay{2026, 3, 14}},
      {QStringLiteral("March 14, 2026"), CalendarDay{2026, 3, 14}},
      {QStringLiteral("Mär 14 2026"), std::nullopt},  // not a month of the English locale
      {QStringLiteral("3/"), std::nullopt},
      {QStringLiteral("tomorrow"), std::nullopt},
  };
  for (const Case& c : cases) {
    // The reference instant supplies the year that the short forms leave out.
    EXPECT_EQ(parseTypedDate(c.text, berlin, march10At1000Berlin), c.day) << c.text.toStdString();
  }
}

TEST(DateTimeTextReading, TypedTimesAndTheFallbackForAnEmptyText) {
  struct Case {
    QString text;
    std::optional<ClockTime> time;
  };
  const QList<Case> cases = {
      {QStringLiteral("9:05 PM"), ClockTime{21, 5}}, {QStringLiteral("9 AM"), ClockTime{9, 0}},
      {QStringLiteral("9am"), ClockTime{9, 0}},      {QStringLiteral("21:30"), ClockTime{21, 30}},
      {QStringLiteral("7"), ClockTime{7, 0}},        {QStringLiteral(""), ClockTime{10, 0}},
      {QStringLiteral("noonish"), std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parseTypedTime(c.text, berlin, march10At1000Berlin), c.time) << c.text.toStdString();
  }
}

// The same wall time names different instants. 9:00 in Berlin is one hour before the reference,
// while 9:00 in Tokyo, eight hours ahead of Berlin in March, is 01:00 Berlin, nine hours before.
TEST(DateTimeTextReading, TextsNameAnInstantInTheControlsZone) {
  const std::optional<Instant> berlinNine =
      readTypedInstant(QStringLiteral("3/10/2026"), QStringLiteral("9:00 AM"), false, berlin, 0, march10At1000Berlin);
  EXPECT_EQ(berlinNine, march10At1000Berlin - hour);
  const std::optional<Instant> tokyoNine =
      readTypedInstant(QStringLiteral("3/10/2026"), QStringLiteral("9:00 AM"), false, tokyo, 0, march10At1000Berlin);
  EXPECT_EQ(tokyoNine, march10At1000Berlin - 9 * hour);
  // With the third argument true, the unreadable time is ignored and the day's Berlin midnight
  // comes back, ten hours before the reference. With it false, the same text gives nothing.
  EXPECT_EQ(readTypedInstant(QStringLiteral("3/10/2026"), QStringLiteral("junk"), true, berlin, 0, 0),
            march10At1000Berlin - 10 * hour);
  EXPECT_EQ(readTypedInstant(QStringLiteral("3/10/2026"), QStringLiteral("junk"), false, berlin, 0, 0), std::nullopt);
}

class DateTimeTextFieldsTest : public ::testing::Test {
 protected:
  DateTimeTextFields fields{QStringLiteral("startPicker"), false};
  QSignalSpy edited{&fields, &DateTimeTextFields::valueEdited};

  // Each test starts with no value, in Berlin and not all day.
  void SetUp() override { fields.setState(std::nullopt, march10At1000Berlin, false, berlin); }
  void bind(std::optional<Instant> value, const QString& zone = berlin, bool allDay = false) {
    fields.setState(value, march10At1000Berlin, allDay, zone);
  }
  // Select-all plus Backspace empties the field before typing. Each keystroke may emit
  // valueEdited, so tests require at least one emission and read the last one.
  void retype(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
  }
  std::optional<Instant> lastEdit() const { return edited.last().at(0).value<std::optional<Instant>>(); }
};

TEST_F(DateTimeTextFieldsTest, WithoutAValueTheDateIsEmptyAndTheTimeShowsTheFallback) {
  fields.show();
  EXPECT_EQ(fields.dateField()->text(), QString());
  EXPECT_EQ(fields.timeField()->text(), QStringLiteral("10:00 AM"));
  retype(fields.timeField(), QStringLiteral("9:00 AM"));
  // Without a date, the time text cannot name an instant, so nothing is published.
  EXPECT_EQ(edited.count(), 0);
}

TEST_F(DateTimeTextFieldsTest, TypingAMonthAndDayWritesTheInstantAndTakesTheFullFormWhenDone) {
  bind(march10At1000Berlin);
  retype(fields.dateField(), QStringLiteral("3/14"));
  ASSERT_GE(edited.count(), 1);
  // March 10 to March 14 is four whole days, and the 10:00 time is kept.
  EXPECT_EQ(lastEdit(), march10At1000Berlin + 4 * 24 * hour);
  EXPECT_EQ(fields.dateField()->text(), QStringLiteral("3/14"));  // not rewritten under the user's fingers
  QTest::keyClick(fields.dateField(), Qt::Key_Return);
  EXPECT_EQ(fields.dateField()->text(), QStringLiteral("3/14/2026"));
}

TEST_F(DateTimeTextFieldsTest, AHalfTypedTextLeavesTheValueAndClearingTheDateClearsIt) {
  bind(march10At1000Berlin);
  fields.dateField()->setFocus();
  // Moves the cursor to the end without selecting, so the x is appended rather than replacing the
  // text.
  fields.dateField()->end(false);
  QTest::keyClicks(fields.dateField(), QStringLiteral("x"));
  EXPECT_EQ(fields.value(), march10At1000Berlin);
  EXPECT_EQ(fields.dateField()->text(), QStringLiteral("3/10/2026x"));
  EXPECT_EQ(edited.count(), 0);
  retype(fields.dateField(), QString());
  ASSERT_GE(edited.count(), 1);
  EXPECT_EQ(lastEdit(), std::nullopt);
}

TEST_F(DateTimeTextFieldsTest, AnotherZoneRewritesTheTextsForTheSameInstant) {
  bind(march10At1000Berlin);
  // 10:00 in Berlin is 18:00 in Tokyo; the instant is unchanged, so no edit is published.
  bind(march10At1000Berlin, tokyo);
  EXPECT_EQ(fields.dateField()->text(), QStringLiteral("3/10/2026"));
  EXPECT_EQ(fields.timeField()->text(), QStringLiteral("6:00 PM"));
  EXPECT_EQ(edited.count(), 0);
}

TEST_F(DateTimeTextFieldsTest, AllDayHidesTheTimeAndMovesTheValueToMidnight) {
  // The 17 seconds show that all-day moves the value to the day's midnight rather than just
  // dropping the seconds: the result is ten hours before the reference.
  bind(march10At1000Berlin + 17);
  fields.show();
  bind(march10At1000Berlin + 17, berlin, true);
  EXPECT_TRUE(fields.timeField()->isHidden());
  ASSERT_GE(edited.count(), 1);
  EXPECT_EQ(lastEdit(), march10At1000Berlin - 10 * hour);
}

TEST(DateTimeTextFieldsFallback, AnEndWithoutValueTakesTheFallback) {
  // An end field with no value takes the reference instant as its value, shows its date and
  // publishes it.
  DateTimeTextFields end(QStringLiteral("endPicker"), true);
  QSignalSpy edited(&end, &DateTimeTextFields::valueEdited);
  end.setState(std::nullopt, march10At1000Berlin + hour, false, berlin);
  EXPECT_EQ(end.dateField()->text(), QStringLiteral("3/10/2026"));
  ASSERT_GE(edited.count(), 1);
  EXPECT_EQ(edited.last().at(0).value<std::optional<Instant>>(), march10At1000Berlin + hour);
}

}  // namespace
}  // namespace quorbel
