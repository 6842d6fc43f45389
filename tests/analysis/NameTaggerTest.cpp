/*
 * Exercises NameTagger, which returns a text's words as NameTokens with a start offset and a kind.
 * Most tests share one tagger loaded from the built bundle. Others build taggers from small test
 * scripts that fail to load or answer strangely. namesOnly drops tokens of kind none, so
 * expectations list only the tagged names. The last test gives the real tagger to a
 * LocationExtractor to see which name becomes an event's location.
 */
#include "analysis/LocationExtractor.h"
#include "analysis/NameTagger.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

// The data folder macro is a string literal, joined with the slash at compile time.
QString testScript(const char* name) { return QStringLiteral(QUORBEL_TEST_DATA_DIR "/") + QLatin1String(name); }

QList<NameToken> namesOnly(const QList<NameToken>& tokens) {
  QList<NameToken> names;
  for (const NameToken& token : tokens) {
    if (token.kind != NameKind::none) names.append(token);
  }
  return names;
}

// One tagger for the suite, as in the program: loading the bundle is the slow part.
NameTagger& bundledTagger() {
  // A function-local static is built on the first call and kept for the whole run, so every test
  // below reuses the one loaded bundle.
  static NameTagger tagger(QStringLiteral(QUORBEL_BUILD_DATA_DIR "/tagger.bundle.js"));
  return tagger;
}

TEST(NameTaggerTest, TagsPlacesAndOrganisationsJoiningAdjacentNameWords) {
  // Offsets count UTF-16 units from the start. "Team sync with " is 15 units, so Acme starts at
  // 15. The newline at 58 counts as one unit, which puts Paris at 68 and London at 75.
  const QString text = u"Team sync with Acme Corporation in New York City tomorrow.\nLunch in Paris, London"_qs;
  const QList<NameToken> expected = {
      {u"Acme Corporation"_qs, 15, NameKind::organizationName},
      {u"New York City"_qs, 35, NameKind::placeName},
      {u"Paris"_qs, 68, NameKind::placeName},
      {u"London"_qs, 75, NameKind::placeName},
  };
  EXPECT_EQ(namesOnly(bundledTagger().tagNames(text)), expected);
}

TEST(NameTaggerTest, TokensAreTheTextsWordsAtTheirPositions) {
  // Characters outside the basic plane take two code units in both languages.
  const QString text = u"🎉 Party 😀 in Berlin\r\nbring snacks"_qs;
  const QList<NameToken> tokens = bundledTagger().tagNames(text);
  ASSERT_FALSE(tokens.isEmpty());
  QStringList words;
  for (const NameToken& token : tokens) {
    // Each token's start and length must cut exactly its own text out of the QString, so offsets
    // have to be in UTF-16 units.
    EXPECT_EQ(text.mid(token.start, token.text.size()), token.text);
    words.append(token.text);
  }
  EXPECT_TRUE(words.contains(u"Party"_qs));
  EXPECT_TRUE(words.contains(u"snacks"_qs));
  // Berlin is at 15 because each emoji takes two units: 2 + " Party " (7) + 2 + " in " (4).
  EXPECT_EQ(namesOnly(tokens), (QList<NameToken>{{u"Berlin"_qs, 15, NameKind::placeName}}));
}

TEST(NameTaggerTest, EmptyTextHasNoTokens) { EXPECT_TRUE(bundledTagger().tagNames(QString()).isEmpty()); }

TEST(NameTaggerTest, ABundleThatDoesNotLoadLeavesEveryCallEmpty) {
  // Every one of these paths must leave the tagger answering nothing. The call is made twice to
  // show that a failed load stays empty on a later call too.
  for (const QString& path : {testScript("missing.js"), testScript("syntax-error.js"), testScript("no-tagger.js")}) {
    SCOPED_TRACE(path.toStdString());
    NameTagger tagger(path);
    EXPECT_TRUE(tagger.tagNames(u"Dinner in Paris"_qs).isEmpty());
    EXPECT_TRUE(tagger.tagNames(u"Dinner in Paris"_qs).isEmpty());
  }
}

TEST(NameTaggerTest, AnswersThatDoNotFitTheTextAreDropped) {
  NameTagger tagger(testScript("out-of-range.js"));
  // Of this script's answers only the token that fits the text is kept. "throw" is an input
  // expected to give nothing, and the call after it must still answer.
  EXPECT_EQ(tagger.tagNames(u"Oslo fjord"_qs), (QList<NameToken>{{u"Oslo"_qs, 0, NameKind::placeName}}));
  EXPECT_TRUE(tagger.tagNames(u"throw"_qs).isEmpty());
  EXPECT_EQ(tagger.tagNames(u"Oslo again"_qs).size(), 1);  // a thrown error does not break the tagger
}

TEST(NameTaggerTest, LocationFromTheRealTagger) {
  const LocationExtractor extractor(bundledTagger());
  // Both Globex Corporation and Chicago are names, but only the place is taken. Its source records
  // the word it came from.
  EXPECT_EQ(extractor.extractLocation(u"Quarterly review\nHosted by Globex Corporation in Chicago"_qs, {}),
            (LocationExtraction{u"Chicago"_qs, FieldSource::naturalLanguage(u"Chicago"_qs)}));
  // Seen only beside a time, the zone's city is no venue.
  EXPECT_EQ(extractor.extractLocation(u"Call at 9am London time\nbring notes"_qs, {}), std::nullopt);
}

}  // namespace
}  // namespace quorbel
