#include "input/PageLayout.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

// A line of words at the given left edges on a row at `top`, 20 pixels high,
// each word 10 pixels per character wide.
RecognizedLine line(int top, std::initializer_list<std::pair<int, const char*>> words) {
  RecognizedLine result;
  for (const auto& [left, text] : words) {
    const QString word = QString::fromUtf8(text);
    const QRect box(left, top, 10 * static_cast<int>(word.size()), 20);
    result.words.append({word, box, 0.9f});
    result.box = result.box.united(box);
    result.text += (result.text.isEmpty() ? "" : " ") + word;
  }
  result.confidence = 0.9f;
  return result;
}

QStringList textsOf(const QList<RecognizedLine>& lines) {
  QStringList texts;
  for (const RecognizedLine& line : lines) texts.append(line.text);
  return texts;
}

TEST(PageLayoutTest, PanesReadOneAfterTheOtherWithoutLinesAcrossThem) {
  // The engine ran two rows across the gap between a folder list and a message.
  const QList<RecognizedLine> engine = {
      line(10, {{10, "Inbox"}, {300, "Security"}, {390, "review"}}),
      line(40, {{10, "Sent"}, {300, "When:"}, {360, "Thursday"}}),
      line(70, {{10, "Drafts"}}),
      line(100, {{300, "Thanks,"}}),
      line(130, {{10, "Archive"}, {300, "Maria"}}),
  };
  EXPECT_EQ(textsOf(linesInReadingOrder(engine)), QStringList({"Inbox", "Sent", "Drafts", "Archive", "Security review",
                                                               "When: Thursday", "Thanks,", "Maria"}));
}

TEST(PageLayoutTest, TableCellsAndLoneEdgeTextsStayOnTheirRows) {
  // Labels and values on the same rows are one table; a lone time at the right
  // edge belongs to the sender's row.
  const QList<RecognizedLine> engine = {
      line(10, {{10, "Maria"}, {70, "Chen"}, {600, "Fri,"}, {650, "Mar"}, {690, "6"}}),
      line(40, {{10, "When:"}, {200, "Thursday"}}),
      line(70, {{10, "Where:"}, {200, "Room"}, {250, "4B"}}),
      line(100, {{10, "Who:"}, {200, "Everyone"}}),
      line(130, {{10, "Thanks"}}),
  };
  EXPECT_EQ(textsOf(linesInReadingOrder(engine)),
            QStringList({"Maria Chen Fri, Mar 6", "When: Thursday", "Where: Room 4B", "Who: Everyone", "Thanks"}));
}

TEST(PageLayoutTest, PaneHeadingsStayWithTheirPaneWhileATopBarSpansThePanes) {
  // A side bar beside a pane whose text starts after avatars, far from the band
  // between them; only the message box comes near it.
  const QList<RecognizedLine> panes = {
      line(60, {{10, "Chats"}}),
      line(70, {{390, "People"}, {460, "Ops"}}),
      line(90, {{10, "#design"}}),
      line(100, {{390, "Lunch"}, {450, "at"}, {480, "noon"}}),
      line(120, {{10, "#ops"}}),
      line(130, {{390, "Join:"}, {450, "link"}}),
      line(150, {{10, "Priya"}}),
      line(180, {{10, "Tom"}}),
      line(190, {{325, "Message"}, {405, "#announcements"}}),
  };
  const QStringList sideBar = {"Chats", "#design", "#ops", "Priya", "Tom"};
  const QStringList pane = {"People Ops", "Lunch at noon", "Join: link", "Message #announcements"};

  // The pane's heading starts at the band and belongs to the pane.
  QList<RecognizedLine> withHeading = panes;
  withHeading.prepend(line(10, {{10, "Northwind"}, {300, "#announcements"}, {900, "412"}, {940, "members"}}));
  EXPECT_EQ(textsOf(linesInReadingOrder(withHeading)),
            QStringList({"Northwind"}) + sideBar + QStringList({"#announcements 412 members"}) + pane);

  // A search field reaching far into the band is part of a bar over both panes.
  QList<RecognizedLine> withTopBar = panes;
  withTopBar.prepend(line(10, {{10, "Mail"}, {200, "Search"}, {270, "mail"}}));
  EXPECT_EQ(textsOf(linesInReadingOrder(withTopBar)), QStringList({"Mail Search mail"}) + sideBar + pane);
}

TEST(PageLayoutTest, PiecesKeepTheirWordsBoxesAndConfidence) {
  RecognizedLine engine = line(10, {{10, "Inbox"}, {300, "Security"}, {390, "review"}});
  engine.words[1].confidence = 0.5f;
  const QList<RecognizedLine> lines = linesInReadingOrder(
      {engine, line(40, {{10, "Sent"}}), line(70, {{10, "Spam"}}), line(55, {{300, "one"}}), line(85, {{300, "two"}})});
  ASSERT_EQ(lines.size(), 6);
  const RecognizedLine& right = lines[3];
  EXPECT_EQ(right.text, "Security review");
  EXPECT_EQ(right.box, QRect(300, 10, 150, 20));
  EXPECT_FLOAT_EQ(right.confidence, 0.7f);
  EXPECT_EQ(right.words.size(), 2);
  EXPECT_TRUE(linesInReadingOrder({}).isEmpty());
}

}  // namespace
}  // namespace quorbel
