/*
 * Tests how a second reading language is chosen from a page's common small words, and how that
 * second reading is merged into the English one. The merge keeps only the accented letters and
 * typographic quotes that the English pass could not read.
 */
#include "input/OtherLanguages.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

QList<RecognizedLine> linesOf(const QStringList& texts) {
  QList<RecognizedLine> lines;
  // Only the text matters here; the box and the words stay empty and the confidence is 1.
  for (const QString& text : texts) lines.append({text, {}, 1.0f, {}});
  return lines;
}

TEST(OtherLanguagesTest, APageIsFrenchOrGermanByItsSmallWords) {
  using Language = TesseractEngine::Language;
  const struct {
    QStringList lines;
    std::optional<Language> language;
  } cases[] = {
      {{"Nous vous invitons a la Soiree des Lumieres", "le vendredi 12 juin"}, Language::french},
      {{"am Donnerstag um 19:30 Uhr", "Fur Getranke und Geback ist gesorgt"}, Language::german},
      {{"Team offsite at Le Pain Quotidien, Tuesday 10:00 AM", "Lunch is covered"}, std::nullopt},
      {{"Meet Ana de la Cruz at 3 PM"}, std::nullopt},
  };
  // A French place name in an English line, or "de la" in a name, must not make the page French;
  // those cases expect nothing.
  for (const auto& c : cases)
    EXPECT_EQ(otherLanguageOf(linesOf(c.lines)), c.language) << c.lines.join(" / ").toStdString();
}

TEST(OtherLanguagesTest, TheSecondReadingOnlyAddsLettersTheFirstCouldNotRead) {
  const struct {
    const char* english;
    const char* other;
    const char* kept;
  } cases[] = {
      {"Féte des Lumiéres a la médiathéque", "Fête des Lumières à la médiathèque",
       "Fête des Lumières à la médiathèque"},
      {"Nous vous invitons a la Soirée", "Nous vous invitons à la « Soirée", "Nous vous invitons à la « Soirée"},
      {"Viele GriiBe, Schriftfiihrerin Barbel Miller", "Viele Grüße, Schriftführerin Bärbel Müller",
       "Viele Grüße, Schriftführerin Bärbel Müller"},
      {"an: ,,Konzert & Grillabend”.", "an: „Konzert & Grillabend“.", "an: „Konzert & Grillabend“."},
      // A digit, a letter or a sign of ASCII changed, or a digit dropped: the first reading stays.
      {"am 21. Mai 2026, um 19:30 Uhr", "am 21. Mai 2025, um 19:30 Uhr", "am 21. Mai 2026, um 19:30 Uhr"},
      {"le vendredi 12 juin", "le vendredi 1è juin", "le vendredi 12 juin"},
      {"Boite a4 idées", "Boîte à idées", "Boite a4 idées"},
      {"Salle B", "Salle 8", "Salle B"},
      {"2026", "20 26", "2026"},
  };
  // "GriiBe" becomes "Grüße", since ASCII gives way to letters outside it. "Salle B" against
  // "Salle 8" keeps B, and "2026" against "20 26" keeps the first reading whole.
  for (const auto& c : cases)
    EXPECT_EQ(withLettersOfOtherLanguage(QString::fromUtf8(c.english), QString::fromUtf8(c.other)),
              QString::fromUtf8(c.kept))
        << c.english;
}

}  // namespace
}  // namespace quorbel
