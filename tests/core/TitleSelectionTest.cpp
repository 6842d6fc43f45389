#include "core/OCRDocument.h"
#include "core/TitleSelection.h"

#include <gtest/gtest.h>

#include <span>

namespace quorbel {
namespace {

QString titleOf(const QString& text,
                const QList<std::optional<QString>>& excluded = {std::nullopt, std::nullopt, std::nullopt}) {
  return selectTitle(documentFromText(text).lines, excluded);
}

struct TitleCase {
  const char* text;
  const char* title;
};

void PrintTo(const TitleCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class TitleSelectionCases : public testing::TestWithParam<TitleCase> {};

TEST_P(TitleSelectionCases, TakesTheFirstTitleLikeLine) {
  EXPECT_EQ(titleOf(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TitleSelectionCases,
    testing::Values(
        // Wrapped title-case lines join; a time line ends the group.
        TitleCase{"Team Offsite\nPlanning Day\nFriday 3pm", "Team Offsite Planning Day"},
        // At most three lines join.
        TitleCase{"Annual General\nMeeting Of The\nBoard And Staff\nAnd Friends Too",
                  "Annual General Meeting Of The Board And Staff"},
        // Generic headings in any letter case and labels are skipped.
        TitleCase{"CALENDAR Invitation\nDesign Review", "Design Review"},
        TitleCase{"Agenda\nFrom: Anna\nFromage tasting", "Fromage tasting"},
        // Length limits count user-perceived characters.
        TitleCase{"ab\nabc", "abc"}, TitleCase{"e\u0301e\u0301\nOK!", "OK!"},
        // Addresses need leading digits and a street word.
        TitleCase{"10 Downing Street\n10 Ideas", "10 Ideas"}, TitleCase{"Main Street Cafe", "Main Street Cafe"},
        // Day and month names only count beside a digit, as whole words; a hedge is no title.
        TitleCase{"Meeting on Friday", "Meeting on Friday"},
        TitleCase{"Friday 12\nMaya turns 7\nKickoff", "Maya turns 7"},
        TitleCase{"Friday 12\nMarch 12 kickoff\nKickoff", "Kickoff"},
        TitleCase{"Friday 12\nMaybe 2 options\nKickoff", "Kickoff"}, TitleCase{"Perhaps we could\nKickoff", "Kickoff"},
        // A poster's announcement of their own news gives way to the event.
        TitleCase{"Thrilled to announce our new season!\nWinter Lantern Walk", "Winter Lantern Walk"},
        TitleCase{"Booking confirmation\nHarbour Kayak Tour", "Harbour Kayak Tour"},
        // Date fragments: digits without letters, and texts led by a fragment word.
        TitleCase{"12/03\nToday only\nPM sync\nTodays News", "Todays News"},
        // A following lower-case line does not continue the title.
        TitleCase{"Quarterly Review\nplease bring your laptop", "Quarterly Review"},
        // Lines apart by a blank line are not joined.
        TitleCase{"Quarterly Review\n\nBudget Planning Session", "Quarterly Review"},
        // Stray separators at both ends are trimmed away.
        TitleCase{" | -- Launch Party --: ", "Launch Party"},
        // A continuation with a colon or too few capitalised words stops the group.
        TitleCase{"Launch Party\nNote: Bring Snacks", "Launch Party"},
        TitleCase{"Launch Party\nWith the team and friends", "Launch Party"},
        // Upper-case words and numbers count as capitalised.
        TitleCase{"Release Party\nIOS 18 and macOS", "Release Party IOS 18 and macOS"}));

TEST(TitleSelectionTest, FallsBackToUntitledEvent) {
  EXPECT_EQ(selectTitle({}, {std::nullopt, std::nullopt, std::nullopt}), QStringLiteral("Untitled Event"));
  EXPECT_EQ(titleOf(QStringLiteral("Agenda\n10:00 - 11:00\nx")), QStringLiteral("Untitled Event"));
  EXPECT_EQ(titleOf(QString(91, u'a')), QStringLiteral("Untitled Event"));
  EXPECT_EQ(titleOf(QString(90, u'a')), QString(90, u'a'));
}

TEST(TitleSelectionTest, CutsExcludedTextsOutOfLinesIgnoringCase) {
  const QString text =
      QStringLiteral("Design Review - MARCH 4 at 10am | Room 4.2 - HTTPS://Zoom.us/j/123\nDetails follow");
  EXPECT_EQ(titleOf(text, {QStringLiteral("March 4 at 10am"), QStringLiteral("Room 4.2"),
                           QStringLiteral("https://zoom.us/j/123")}),
            QStringLiteral("Design Review"));
  // Each line of a multi-line excluded text is cut on its own; absent texts cut nothing.
  EXPECT_EQ(titleOf(QStringLiteral("Town Hall, Main Building, Floor 3"),
                    {std::nullopt, QStringLiteral(" Main Building\r\nFloor 3 "), std::nullopt}),
            QStringLiteral("Town Hall"));
}

TEST(TitleSelectionTest, JoinedTitleStaysWithin120Characters) {
  const QString first = QStringLiteral("Alpha ") + QString(54, u'B');   // 60 characters
  const QString second = QStringLiteral("Gamma ") + QString(53, u'D');  // 59 characters, 120 joined
  const QString third = QStringLiteral("Epsilon Zeta");
  EXPECT_EQ(titleOf(first + u'\n' + second), first + u' ' + second);
  EXPECT_EQ(titleOf(first + u'\n' + second + u'X'), first);
  EXPECT_EQ(titleOf(first + u'\n' + second + u'\n' + third), first + u' ' + second);
}

TEST(TitleSelectionTest, TitleContinuationCountsCapitalisedWords) {
  EXPECT_TRUE(isTitleContinuation(QStringLiteral("Big Day out")));
  EXPECT_FALSE(isTitleContinuation(QStringLiteral("Big day out now")));  // 1 of 4
  EXPECT_TRUE(isTitleContinuation(QString::fromUtf8("\u00c9cole Normale")));
  EXPECT_TRUE(isTitleContinuation(QStringLiteral("E\u0301cole Normale")));  // decomposed accent stays in the word
  EXPECT_FALSE(isTitleContinuation(QStringLiteral("--- ...")));
  EXPECT_FALSE(isTitleContinuation(QStringLiteral("Meet At 9am Sharp")));
  EXPECT_FALSE(isTitleContinuation(QStringLiteral("12 Rose Ave Entrance")));
}

}  // namespace
}  // namespace quorbel

namespace quorbel {
namespace {

void expectTitles(std::span<const TitleCase> cases) {
  for (const TitleCase& c : cases) {
    EXPECT_EQ(titleOf(QString::fromUtf8(c.text)), QString::fromUtf8(c.title))
        << c.text << " gave " << titleOf(QString::fromUtf8(c.text)).toStdString();
  }
}

TEST(TitleSelectionTest, BoilerplateAndApplicationChromeAreNeverTitles) {
  const TitleCase cases[] = {
      {"Hi Sam,\nQuarterly Planning", "Quarterly Planning"},
      {"Dear all\nHello team\nBudget review", "Budget review"},
      {"Thanks,\nThanksgiving potluck", "Thanksgiving potluck"},
      {"You're invited!\nSpring Gala", "Spring Gala"},
      {"Your reservation is confirmed\nTable for two at Nopa", "Table for two at Nopa"},
      {"Ana Lopez is inviting you to a scheduled Zoom meeting.\nDesign sync", "Design sync"},
      {"View this e-mail in your browser\nSchool fair", "School fair"},
      {"Inbox 24\nSearch mail\n# general\n12 members\nBoard game night", "Board game night"},
      {"Recent\nTEXT CHANNELS\nPostfacher\nEntw\u00fcrfe\nBo\u00eete de r\u00e9ception\nSommerfest", "Sommerfest"},
      {"Yes\nNo\nMaybe\nHackathon kickoff", "Hackathon kickoff"},
      {"Best regards\nAna", "Ana"},
      {"Receipt from Clay Studio\nOrder #10482\nOrder placed\nIntro to Wheel Throwing", "Intro to Wheel Throwing"},
      // A group chat's members and a site's menu bar.
      {"Ana, Ben, Lena, You\nBear Mountain hike", "Bear Mountain hike"},
      {"Museum of Science Visit Exhibitions Events Members\nFeathered Dinosaurs", "Feathered Dinosaurs"},
      {"Tickets Concerts Sports Arts Sign In\nSpring Tour", "Spring Tour"},
      {"Cambridge Public Library Events Books Services About\nLibrary Open Day", "Library Open Day"},
      // Notices that name only their kind, alone or with a date; with more they stay.
      {"Appointment reminder - 17/03/2026\nHygienist visit", "Hygienist visit"},
      {"Upcoming appointment reminder\nYou have an upcoming appointment.\nAnnual physical", "Annual physical"},
      {"Appointment reminder from Riverside Pediatrics: Mia sees Dr. Okafor",
       "Appointment reminder from Riverside Pediatrics: Mia sees Dr. Okafor"},
      {"Booked! Sunset kayak tour", "Sunset kayak tour"},
      {"Your e-tickets are attached.\nThe Lumineers", "The Lumineers"},
      {"Talk soon,\nGrace", "Grace"},
      // A name with one such word is a heading.
      {"Members Night at the Museum", "Members Night at the Museum"},
      {"Ana, Ben and you\nBrunch", "Ana, Ben and you"},
  };
  expectTitles(cases);
}

TEST(TitleSelectionTest, HeaderLinesStampsAndCalendarStripsAreNeverTitles) {
  const TitleCase cases[] = {
      {"Sent: Mon, Mar 2\nFree webinar: Privacy by design", "Free webinar: Privacy by design"},
      {"Time: Pacific Time\nDate & Time: Eastern Time\nForecasting with messy data", "Forecasting with messy data"},
      {"Mon 9 Tue 10 Wed 11 Thu 12 Fri 13\nWed 15 Thu 16\n1:1 Sam / Priya", "1:1 Sam / Priya"},
      {"My calendars\nOther calendars\nDate and time\nTeam volunteering day", "Team volunteering day"},
      // A sender beside the time the message came, as chats and message lists show it.
      {"Mods \u2014 Yesterday at 22:14\nKatrin Vogel Mon 09:12\nCharity stream", "Charity stream"},
      {"Delta Air Lines 7:02 AM\nJordan Lee Mar 6\nExpense report approved", "Expense report approved"},
      {"A D M I T  O N E \u00b7 P R I N T\nNorah Jones", "Norah Jones"},
      // A phone's status bar and what is left of an all-day date's line.
      {"9:41 A 87%\nBirthday party", "Birthday party"},
      {"08:47 eee A 91%\nFive-a-side", "Five-a-side"},
      {"All day\nTeam volunteering day", "Team volunteering day"},
      {"Document text:\nThe Lumineers", "The Lumineers"},
      // A street line, however its street word is written, neither titles nor carries on a title.
      {"3710 Washington St, Jamaica Plain, MA 02130\nWellness Exam", "Wellness Exam"},
      {"Quarry Hill Tennis Club\n112 Orchard Ln\nSpring Mixer", "Quarry Hill Tennis Club"},
      {"41 Harbour Road\n1200 Beacon Drive, Suite 4\nBoard Game Night", "Board Game Night"},
  };
  expectTitles(cases);
  // The date's own line is no sender's, however it looks.
  EXPECT_EQ(titleOf(QStringLiteral("Team Lunch Fri 12:30"), {QStringLiteral("Fri 12:30")}),
            QStringLiteral("Team Lunch"));
}

TEST(TitleSelectionTest, SendersAndMastheadsGiveWayToTheFeature) {
  const TitleCase cases[] = {
      {"Members bulletin\nFrom: Harbor Museum of Art <members@harbor.example>\nHARBOR MUSEUM OF ART\n"
       "Spring members night",
       "Spring members night"},
      {"From: Somerville High Athletics <a@shs.example>\nSOMERVILLE HIGH SCHOOL ATHLETICS\nGirls lacrosse opener",
       "Girls lacrosse opener"},
      {"Maplewood Elementary - Family Newsletter\nSPRING SCIENCE FAIR", "SPRING SCIENCE FAIR"},
      {"\xF0\x9F\x93\x85 Cloudline Monthly: cut your bill\nLive webinar: Cutting Kubernetes Costs",
       "Live webinar: Cutting Kubernetes Costs"},
      {"From: Ticketline <orders@ticketline.example>\nTicketline\nThe Lumineers", "The Lumineers"},
      // A platform booking on a venue's behalf: the venue's name is the event's.
      {"From: Oleana via Resy <no-reply@resy.example>\nOleana\n\nParty of 4", "Oleana"},
      // With nothing better the sender's name still stands.
      {"From: Ticketline <orders@ticketline.example>\nTicketline", "Ticketline"},
  };
  expectTitles(cases);
}

TEST(TitleSelectionTest, ANoticeOfItsOwnKindGivesWayToTheEvent) {
  const TitleCase cases[] = {
      {"Your table is booked.\n\nCasa Nova\nSaturday, March 21 at 8 PM", "Casa Nova"},
      {"Reminder: upcoming appointment on 4/2/2026\n\nHello Sam,\n\nYou have an upcoming appointment.\n\n"
       "Dental cleaning with Dr. Ruiz",
       "Dental cleaning with Dr. Ruiz"},
      {"Your visit is coming up\nTeeth cleaning with Dr. Park", "Teeth cleaning with Dr. Park"},
      {"Re: Your reservation for Sat 3/21\nHarbor Room tasting menu", "Harbor Room tasting menu"},
      // A notice before the event's name on one line leaves the name.
      {"You\u2019re in! Knife Skills for Beginners", "Knife Skills for Beginners"},
      {"Booking confirmed. Sunset Kayak Tour", "Sunset Kayak Tour"},
      // With nothing else, the notice stands; a line that names more than its kind is no notice.
      {"Your appointment on Wed 3/11", "Your appointment on Wed 3/11"},
      {"Your studio booking is set\nMonthly portfolio review", "Your studio booking is set"},
  };
  expectTitles(cases);
}

TEST(TitleSelectionTest, BoilerplateLabelsGiveTheirValueAndPassesTheirFields) {
  const TitleCase cases[] = {
      {"You're registered: Forecasting with messy data", "Forecasting with messy data"},
      {"Your tickets: The Importance of Being Earnest", "The Importance of Being Earnest"},
      {"You\u2019re all set!\nOleana", "Oleana"},
      // A code after the label names nothing; other labels keep the line.
      {"Booking reference: QXHTPL\nTrain 9014", "Train 9014"},
      {"Your booking confirmation 8XKQ2R - London Kings Cross to Edinburgh", "London Kings Cross to Edinburgh"},
      {"Your tickets for Comedy Night: Late Show\nThe Dugout", "The Dugout"},
      // A ticket's field label stands over its value.
      {"BOARDING PASS\nFlight\nUA 1187\nFrom\nNewark (EWR)", "UA 1187"},
      {"eTicket\nTrain\n\nAcela 2153", "Acela 2153"},
      {"Flight: DL 1127 to Atlanta", "DL 1127 to Atlanta"},
      // A greeting set off by a dash, then thanks, before the message.
      {"Hi Jordan - thanks for applying to Lumen! I've set up a call", "I've set up a call"},
      // Credits and the next message in a list continue no title.
      {"Boston TypeScript Meetup\nMarch Lightning Talks\nHosted by Priya R. and 2 others",
       "Boston TypeScript Meetup March Lightning Talks"},
  };
  expectTitles(cases);
}

TEST(TitleSelectionTest, SentencesAreTitledByTheWordsThatNameTheirEvent) {
  const struct {
    const char* text;
    const char* date;
    const char* title;
  } cases[] = {
      // The subject of a verb of scheduling, without mentions, fillers and what the date left.
      {"@here design crit for the onboarding flow is moving from Tuesday to Thursday, same time", "Tuesday to Thursday",
       "Design crit for the onboarding flow"},
      {"heads up \u2014 tomorrow's standup is pushed to 10:30 because of the all-company call", "tomorrow", "Standup"},
      {"Just confirming the design systems workshop runs Tue 14 \u2013 Thu 16 April at our office",
       "Tue 14 \u2013 Thu 16 April", "Design systems workshop"},
      {"Hi Sam, your furnace tune-up is scheduled for Wednesday, March 11.", "Wednesday, March 11", "Furnace tune-up"},
      // The object of one, up to the next preposition.
      {"Bright Smile Dental: Reminder of your cleaning appointment on Tue 3/17 at 10:40 AM with Dr. Patel.",
       "Tue 3/17 at 10:40 AM", "Cleaning appointment"},
      {"Can you come in at 9 tomorrow to go over the inventory before the auditors arrive?", "at 9 tomorrow",
       "Inventory"},
      {"Thanks everyone for pushing it over the line. Let's hold a short retro on it once the dust settles.", nullptr,
       "Short retro"},
      // A title in quotes, wherever the sentence stands.
      {"Dear Jordan,\nThank you for registering for \"Zero-Downtime Schema Migrations\".\nMarch 25, 2026 2 PM",
       "March 25, 2026 2 PM", "Zero-Downtime Schema Migrations"},
      {"Congratulations - your talk \u201cTesting the Untestable\u201d has been accepted!\nThursday 23 April",
       "Thursday 23 April", "Testing the Untestable"},
      // A notice's own kind is no event: the line stays as it is or gives way.
      {"Thanks for your purchase!\nPhoebe Lane\nFriday 8 PM", "Friday 8 PM", "Phoebe Lane"},
      {"It's time to check in for your flight to Fort Lauderdale tomorrow, so please do", "tomorrow",
       "It's time to check in for your flight to Fort Lauderdale, so please do"},
      // A heading on the date's line keeps its words.
      {"Dinner for the team Friday 7pm", "Friday 7pm", "Dinner for the team"},
      // Away from the date a sentence stays whole; the reader's name after thanks is none.
      {"quarterly planning is moving to the big room\nLunch Friday", "Friday",
       "quarterly planning is moving to the big room"},
      {"Thanks for booking with us, Jordan.\nOutward journey to Edinburgh", nullptr, "Outward journey to Edinburgh"},
      // Invitations in other languages name their event after the lead and its article.
      {"wir laden Sie herzlich zum Elternabend am Dienstag, 14.04.2026, ein.", "Dienstag, 14.04.2026", "Elternabend"},
      {"Am Freitag laden wir euch zur Saisoneröffnung mit Grillen ein", "Am Freitag", "Saisoneröffnung"},
      {"Pour lui dire au revoir, nous organisons son pot de départ le jeudi 2 avril au Café des Arts.", "jeudi 2 avril",
       "Pot de départ"},
      {"we're hosting a spring cleanup on Saturday at the park", "Saturday", "Spring cleanup"},
      {"Thanks all for pushing the billing migration over the line. Let's hold a short retro on it.", nullptr,
       "Short retro"},
      // A change names the event it moves.
      {"so we're moving the supplier review to Wed 25/03, UK time.", "Wed 25/03", "Supplier review"},
  };
  for (const auto& c : cases) {
    const std::optional<QString> date = c.date ? std::optional(QString::fromUtf8(c.date)) : std::nullopt;
    EXPECT_EQ(titleOf(QString::fromUtf8(c.text), {date, std::nullopt, std::nullopt}), QString::fromUtf8(c.title))
        << c.text << " gave " << titleOf(QString::fromUtf8(c.text), {date, std::nullopt, std::nullopt}).toStdString();
  }
}

TEST(TitleSelectionTest, MessagesAreTitledWithoutTheirSpeakerAndGreeting) {
  const TitleCase cases[] = {
      {"[9:12 AM] Priya Raman: Budget walkthrough?", "Budget walkthrough?"},
      {"[3/8/26, 6:47 PM] Salon Bella: Hi Jess! Confirming your cut with Marco. See you soon!",
       "Confirming your cut with Marco"},
      {"Hi, this is Dave from Quick Fix Plumbing. I can come by.", "this is Dave from Quick Fix Plumbing"},
      {"Good morning team, quarterly planning moved", "quarterly planning moved"},
      {"Thanks for your time so far! Your onsite interview is next", "Your onsite interview is next"},
      // A greeting alone is no title, and a word that begins like one stays.
      {"Hi Sam,\nQuarterly Planning", "Quarterly Planning"},
      {"Hiking club meetup", "Hiking club meetup"},
      // A bracket that is no chat stamp keeps the line whole.
      {"[Draft] Board retreat", "[Draft] Board retreat"},
      // A symbol between sentences still ends the first one.
      {"Book club is back! \xF0\x9F\x93\x9A We're reading next", "Book club is back!"},
      // The full stop of a name's title or initial ends no sentence.
      {"Cleaning with Dr. Amara Nwosu. Please arrive early", "Cleaning with Dr. Amara Nwosu"},
      {"Coffee with Ana K. Lee and Mrs. Ortiz", "Coffee with Ana K. Lee and Mrs. Ortiz"},
      {"Mass at St. Anne's. All welcome", "Mass at St. Anne's"},
      // Chat apps also write the speaker bare; a field's label is no speaker.
      {"Dana: Carpool to the game", "Carpool to the game"},
      {"Ana Lopez: Bear Mountain hike on Sunday!", "Bear Mountain hike on Sunday!"},
      {"Where: Cafe Vita\nNote: Bring snacks", "Note: Bring snacks"},
      {"Update: all hands moved", "Update: all hands moved"},
      // Greetings and sign-offs in the languages invitations come in, alone or before the message.
      {"Liebe Eltern der 3b,\nSommerfest der Kita", "Sommerfest der Kita"},
      {"Chers parents,\nKermesse de printemps", "Kermesse de printemps"},
      {"Dear team,\nOffsite planning", "Offsite planning"},
      {"Hallo zusammen! Grillabend im Hof", "Grillabend im Hof"},
      {"À très vite,\nMit freundlichen Grüßen\nCordialement\nPot de l'amitié", "Pot de l'amitié"},
      {"Morning Jordan!\nEvening all,\nTokyo sync", "Tokyo sync"},
      {"\u00a1Hola familia! \xF0\x9F\x8E\x89\nCena de fin de curso", "Cena de fin de curso"},
      {"Beste leden,\nVoorjaarsborrel", "Voorjaarsborrel"},
      {"Geachte ouders,\nKerstmarkt op school", "Kerstmarkt op school"},
      {"Cari amici, la festa d'estate", "la festa d'estate"},
      {"Estimados vecinos:\nAsamblea de primavera", "Asamblea de primavera"},
      // A chat's short replies and its mentions address people, not the event.
      {"ta, will do\nSounds good\nPasst, bin dabei.\nDanke!\nGreat Lakes cruise", "Great Lakes cruise"},
      {"@everyone Game night on voice!", "Game night on voice!"},
      {"Morning yoga in the park", "Morning yoga in the park"},
      // A text message's sender before its greeting goes with it; the reader's name after thanks too.
      {"Fade Lab Barbers: Hi Sam! You're booked for a Skin Fade", "You're booked for a Skin Fade"},
      {"Studio 9: Bonjour Léa, votre coupe est confirmée", "votre coupe est confirmée"},
      {"Thank you, Jordan! Your order is complete.\nMonet and the Sea", "Monet and the Sea"},
  };
  expectTitles(cases);
}

TEST(TitleSelectionTest, LabelledTitlesWinAndNoticePrefixesGo) {
  const TitleCase cases[] = {
      {"Hello from the events team\nTopic: Budget review", "Budget review"},
      {"Weekly digest\nWhat: Spring Gala\nWhen: Friday", "Spring Gala"},
      {"Newsletter\nSubject: Re: Fwd: Board meeting", "Board meeting"},
      // A label whose value is only a date gives way to the first title-like line.
      {"Garden party\nEvent: Friday 3pm", "Garden party"},
      {"Invitation: Team sync @ Thu Mar 12, 2026 2pm - 3pm (EDT)", "Team sync"},
      {"Reminder: Dentist appointment", "Dentist appointment"},
      {"Whiskers Animal Hospital\nService: Annual exam + vaccines", "Annual exam + vaccines"},
  };
  expectTitles(cases);
}

// Lines as recognition gives them from a picture of a window.
QList<OCRLine> recognised(const QStringList& texts) {
  QList<OCRLine> lines;
  for (const QString& text : texts) lines.append({text, {}, 0.9f, static_cast<int>(lines.size())});
  return lines;
}

TEST(TitleSelectionTest, InPicturesTheRepeatedSubjectAndTheLineAboveTheDateWin) {
  const QList<std::optional<QString>> date{QStringLiteral("Tuesday, March 10"), std::nullopt, std::nullopt};
  // A mail window lists the sender before the subject, then shows the subject again as its heading.
  EXPECT_EQ(selectTitle(recognised({"Maria Chen", "Security review", "Expense report", "Security review",
                                    "When: Tuesday, March 10"}),
                        date),
            QStringLiteral("Security review"));
  // A calendar pop-up puts the title right above the date; a sentence there does not count.
  EXPECT_EQ(selectTitle(recognised({"Northwind", "# general", "Board game night", "Tuesday, March 10"}), date),
            QStringLiteral("Board game night"));
  EXPECT_EQ(selectTitle(recognised({"Northwind", "# general", "We meet again.", "Tuesday, March 10"}), date),
            QStringLiteral("Northwind"));
  // Only the nearest heading above counts: a chat's speaker stands over the
  // message, while a subtitle is no heading.
  EXPECT_EQ(selectTitle(recognised({"Five-a-side", "Callum", "Pitch booked lads", "Tuesday, March 10"}), date),
            QStringLiteral("Pitch booked lads"));
  EXPECT_EQ(
      selectTitle(recognised({"MOBILE TICKET", "Halcyon Drift", "with special guest Mira Vale", "Tuesday, March 10"}),
                  date),
      QStringLiteral("Halcyon Drift"));
  // A chat message heads its own date once the date is cut out; an announcement may end in "!".
  EXPECT_EQ(selectTitle(recognised({"Northwind", "Priya Raman", "# nyc-office", "112 members", "Lena Fischer 10:15 AM",
                                    "Team lunch Tuesday, March 10 at noon,"}),
                        date),
            QStringLiteral("Team lunch at noon"));
  EXPECT_EQ(selectTitle(recognised({"Northwind", "# social", "Grace Kim 2:12 PM", "Farewell party for Ben!",
                                    "Tuesday, March 10"}),
                        date),
            QStringLiteral("Farewell party for Ben!"));
  // A pasted text keeps its first title-like line unless one by the date names a kind of event.
  EXPECT_EQ(titleOf(QStringLiteral("Northwind\nbring snacks\nTuesday, March 10"), date), QStringLiteral("Northwind"));
  EXPECT_EQ(titleOf(QStringLiteral("Northwind\nBoard game night\nTuesday, March 10"), date),
            QStringLiteral("Board game night"));
}

TEST(TitleSelectionTest, AnEventNamedByTheDateOutweighsHeadingsThatNameNone) {
  const struct {
    const char* text;
    const char* date;
    const char* title;
  } cases[] = {
      // A club's or a parish's heading and its kind of message give way to the event's heading or label.
      {"Maple Grove Rowing Club \u2014 Weekly Notes\nSpring Regatta Dinner\nFriday, April 3 at 7pm",
       "Friday, April 3 at 7pm", "Spring Regatta Dinner"},
      {"St. Mary's Parish \u2014 This Week\nPancake Breakfast: Sunday, March 15, 8 to 11 AM",
       "Sunday, March 15, 8 to 11 AM", "Pancake Breakfast"},
      {"Westbrook Animal Hospital\nBella's annual vaccination is due on 07/04/2026", "07/04/2026",
       "Bella's annual vaccination is due"},
      // A notice, or a subject that names no event, on the date's line gives way to the event it is about.
      {"Westbrook Animal Hospital\nThis is a reminder that Bella is booked in for her annual vaccination on "
       "07/04/2026 at 9:00.",
       "on 07/04/2026 at 9:00", "Annual vaccination"},
      {"Lakeside Dental\nMaya is booked in for a deep cleaning on Friday at 3.", "on Friday at 3", "Deep cleaning"},
      // In a sentence, the phrase that ends in the event's noun, back to its determiner or the clause's start.
      {"Harbor Chess Society \u2014 March update\n\nWell played last month, all! Next up: the Winter Blitz "
       "Tournament, Sat 14 March, in the library.",
       "Sat 14 March", "Winter Blitz Tournament"},
      {"Coro de Getafe\n\u00a1Qu\u00e9 ganas! Lo celebramos con una cena de cumplea\u00f1os el s\u00e1bado 18 de "
       "abril.",
       "el s\u00e1bado 18 de abril", "Cena de cumplea\u00f1os"},
      // Compounds name their kind: Dutch and German event words.
      {"Roeiclub Nereus\nVoorjaarsborrel: vrijdag 3 april, 17:00", "vrijdag 3 april, 17:00", "Voorjaarsborrel"},
      // A noun that says of no event which it is, a sentence's tail, a heading far
      // above the date or an event heading of its own keep the first line.
      {"Osteria Lupa\n\nParty of 4\nSaturday, March 14 at 7:30 PM", "Saturday, March 14 at 7:30 PM", "Osteria Lupa"},
      {"Intro to Wheel Throwing\n\nFirst class: Thursday, March 19", "Thursday, March 19", "Intro to Wheel Throwing"},
      {"Hannah & Daniel\n\nat the celebration of their marriage\nSaturday, June 20", "Saturday, June 20",
       "Hannah & Daniel"},
      {"Oak Street Choir\n\nSpring Gala\nTickets on sale now\nDoors open early\nTuesday, March 10", "Tuesday, March 10",
       "Oak Street Choir"},
      {"Spring Open House\n\nWinter Concert Rehearsal\nTuesday, March 10", "Tuesday, March 10", "Spring Open House"},
      // A sender's own name stays below the event even when it names a kind of one.
      {"Reminder: Pepper's dental cleaning\n\nFrom: \"Northside Animal Clinic\" <desk@northside.example.com>\n\n"
       "Hello Sam,\n\nNorthside Animal Clinic\nThursday, March 12 at 4 PM",
       "Thursday, March 12 at 4 PM", "Pepper's dental cleaning"},
      // "Next" says only that one comes, in any language: the sentence names no kind of event.
      {"Soir\u00e9e quiz\nLa prochaine soir\u00e9e quiz de l'Association des parents aura lieu le jeudi 2 avril "
       "\u00e0 19 h 30, \u00e0 la brasserie du coin, et les profits iront au voyage de fin d'ann\u00e9e.",
       "le jeudi 2 avril \u00e0 19 h 30", "Soir\u00e9e quiz"},
      {"Torneo de primavera\nLa pr\u00f3xima reuni\u00f3n es el martes 14 de abril.", "el martes 14 de abril",
       "Torneo de primavera"},
      {"Harbor Rowing Club news\nOur next meeting is on Tuesday, March 10.", "on Tuesday, March 10",
       "Harbor Rowing Club news"},
      // Addresses and links hold no words: "webinars@" names no event.
      {"Zero-Downtime Migrations\nQuestions to: webinars@tidewater.example.com\nMarch 25, 2 PM", "March 25, 2 PM",
       "Zero-Downtime Migrations"},
  };
  for (const auto& c : cases) {
    const QList<std::optional<QString>> excluded{QString::fromUtf8(c.date), std::nullopt, std::nullopt};
    EXPECT_EQ(titleOf(QString::fromUtf8(c.text), excluded), QString::fromUtf8(c.title))
        << c.text << " gave " << titleOf(QString::fromUtf8(c.text), excluded).toStdString();
  }
  // Without a date, a sentence is titled by the event it names.
  EXPECT_EQ(titleOf(QString::fromUtf8(
                        "Hello all \u2014 Mr. Okoro is starting lunchtime chess club sessions for "
                        "any fifth grader who wants extra practice before the spring tests.\n\nThanks,\nLincoln School "
                        "Office"))
                .toStdString(),
            "Starting lunchtime chess club sessions");
}

TEST(TitleSelectionTest, TheDatesOwnLineNamesItsEventInPictures) {
  const QList<std::optional<QString>> date{QStringLiteral("Friday 9:00-9:30 AM"), std::nullopt, std::nullopt};
  // A chat's sidebar names stand above the message; the message heads its own date.
  EXPECT_EQ(selectTitle(recognised({"Lumen Labs", "Direct messages", "Priya Raman", "Tom Okafor", "Ravi Patel 5:30 PM",
                                    "On-call handover Friday 9:00-9:30 AM"}),
                        date),
            QStringLiteral("On-call handover"));
  // A label before the date is the title, whatever follows the date.
  EXPECT_EQ(selectTitle(recognised({"Northwind", "Tom Okafor", "Hana Ito 9:48 AM",
                                    "Book club: Friday 9:00-9:30 AM at the Corner Cafe, 15 Brattle St."}),
                        date),
            QStringLiteral("Book club"));
  EXPECT_EQ(selectTitle(recognised({"Soccer Parents", "Dana: Game Friday 9:00-9:30 AM"}), date),
            QStringLiteral("Game"));
  // The rest of a sentence is no heading: the line above keeps its weight.
  EXPECT_EQ(selectTitle(recognised({"Haircut", "Friday 9:00-9:30 AM with Jess"}), date), QStringLiteral("Haircut"));
  // A date read from a date line and a time line is cut from both.
  EXPECT_EQ(titleOf(QStringLiteral("Pitch booked! Thursday 19:30"),
                    {QStringLiteral("Thursday + 19:30"), std::nullopt, std::nullopt}),
            QStringLiteral("Pitch booked!"));
}

TEST(TitleSelectionTest, CutsLeaveNoSeams) {
  EXPECT_EQ(titleOf(QStringLiteral("Lunch with Ana tomorrow at noon at Cafe Vita"),
                    {QStringLiteral("tomorrow at noon"), QStringLiteral("Cafe Vita"), std::nullopt}),
            QStringLiteral("Lunch with Ana"));
  EXPECT_EQ(titleOf(QStringLiteral("Drinks  on Friday  with the team"), {QStringLiteral("on Friday")}),
            QStringLiteral("Drinks with the team"));
  EXPECT_EQ(titleOf(QStringLiteral("Sunrise yoga at the Hatch Shell"), {std::nullopt, QStringLiteral("Hatch Shell")}),
            QStringLiteral("Sunrise yoga"));
  EXPECT_EQ(titleOf(QStringLiteral("Bear Mountain hike on Sunday!"), {QStringLiteral("on Sunday")}),
            QStringLiteral("Bear Mountain hike!"));
  // Without a cut, words at the ends stay: "check in" is a title.
  EXPECT_EQ(titleOf(QStringLiteral("Weekly check in")), QStringLiteral("Weekly check in"));
}

}  // namespace
}  // namespace quorbel
