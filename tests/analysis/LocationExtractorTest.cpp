#include "analysis/InlineRoomCodes.h"
#include "analysis/LocationExtractor.h"

#include <gtest/gtest.h>

#include <span>

namespace quorbel {
namespace {

// Hands out fixed tokens and counts how often it was asked.
class FakeTagger final : public NameTagging {
 public:
  QList<NameToken> tokens;
  int calls = 0;

  QList<NameToken> tagNames(const QString&) override {
    ++calls;
    return tokens;
  }
};

NameToken place(const QString& text) { return {text, 0, NameKind::placeName}; }
NameToken organization(const QString& text) { return {text, 0, NameKind::organizationName}; }

class LocationExtractorTest : public ::testing::Test {
 protected:
  std::optional<LocationExtraction> extract(const QString& text, const QStringList& addresses = {}) {
    return LocationExtractor(tagger).extractLocation(text, addresses);
  }
  // Each text with the place found in it; nullptr for none.
  void expectPlaces(std::span<const std::pair<const char*, const char*>> cases) {
    for (const auto& [text, value] : cases) {
      SCOPED_TRACE(text);
      const auto found = extract(QString::fromUtf8(text));
      EXPECT_EQ(found ? found->value : QString(), QString::fromUtf8(value ? value : ""));
    }
  }
  FakeTagger tagger;
};

TEST_F(LocationExtractorTest, LabelledLineComesBeforeTheFirstAddress) {
  EXPECT_EQ(extract(u"Location: Main Hall"_qs, {u"1 Main Street, Springfield"_qs}),
            (LocationExtraction{u"Main Hall"_qs, FieldSource::heuristic(u"location"_qs, u"Main Hall"_qs)}));
  EXPECT_EQ(extract(u"Picnic by the lake"_qs, {u"1 Main Street, Springfield"_qs}),
            (LocationExtraction{u"1 Main Street, Springfield"_qs,
                                FieldSource::dataDetector(u"1 Main Street, Springfield"_qs)}));
  // Only the first address is looked at.
  EXPECT_EQ(extract(u"Picnic by the lake"_qs, {QString(), u"1 Main Street"_qs}), std::nullopt);
  EXPECT_EQ(tagger.calls, 1);
}

struct LabelCase {
  const char* text;
  const char* value;  // nullptr: nothing found
  const char* label;
};

TEST_F(LocationExtractorTest, LabelledLines) {
  const LabelCase cases[] = {
      {"Location: Main Hall", "Main Hall", "location"},
      {"  VENUE :  The Old Barn  ", "The Old Barn", "venue"},
      {"Where: Café Zürich: upstairs", "Café Zürich: upstairs", "where"},
      {"Meeting location: Main Hall", nullptr, nullptr},
      {"Location:\nMain Hall", "Main Hall", "location"},
      {"Where:\nWhen: Friday", nullptr, nullptr},
      {"Venue: Harbor Conference Center\n200 Seaport Blvd\nBoston, MA 02210\nDoors at 6",
       "Harbor Conference Center, 200 Seaport Blvd, Boston, MA 02210", "venue"},
      {"Address: The Old Mill\nParking behind the barn", "The Old Mill", "address"},
      {"Meeting point: North gate, London SW1A 2AA", "North gate, London SW1A 2AA", "meeting point"},
      {"Location: Microsoft Teams Meeting", nullptr, nullptr},
      {"Where: Zoom (link below)\nRoom: 4.12", "4.12", "room"},
      {"Location: A", nullptr, nullptr},
      {"Location: A\nVenue: Town Hall", "Town Hall", "venue"},
      {"Where is at Room 12", "Room 12", "where"},
      // One letter is too short for a label's value, yet a room's kind with its letter names a room.
      {"Room B", "Room B", "room"},
      {"Room Blue", "Blue", "room"},
      {"Where Blue", nullptr, nullptr},
      {"Building is HQ", "HQ", "building"},
      {"Location TBD", nullptr, nullptr},
      {"Where Downtown", nullptr, nullptr},
      {"Where 7pm", nullptr, nullptr},
      {"Where at 7 pm", nullptr, nullptr},
      {"Where 7 p.m.", nullptr, nullptr},
      {"Where 7 pm in Hall C", "7 pm in Hall C", "where"},
      {"Where 7:30 pm", nullptr, nullptr},
      {"Location - Main Hall", "- Main Hall", "location"},
      {"Venue the town hall", "the town hall", "venue"},
      {"Roomba 5000 demo", nullptr, nullptr},
      // A label alone on its line, without its colon, over the value.
      {"Location\nFenway room, 5th floor\nhttps://maps.example.com/?q=fenway", "Fenway room, 5th floor", "location"},
      {"Meeting point\nKayak dock, 66 Long Wharf\nBoston, MA 02110", "Kayak dock, 66 Long Wharf, Boston, MA 02110",
       "meeting point"},
      {"Location:\nThis is a Google Meet web conference.\nhttps://meet.google.com/abc", nullptr, nullptr},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto found = extract(QString::fromUtf8(c.text));
    if (!c.value) {
      EXPECT_EQ(found, std::nullopt);
      continue;
    }
    const QString value = QString::fromUtf8(c.value);
    EXPECT_EQ(found, (LocationExtraction{value, FieldSource::heuristic(QString::fromUtf8(c.label), value)}));
  }
}

TEST_F(LocationExtractorTest, OverlongValueIsRefusedAndTheScanGoesOn) {
  const QString text = u"Location: "_qs + QString(121, u'x') + u"\nWhere: Hall 3"_qs;
  EXPECT_EQ(extract(text), (LocationExtraction{u"Hall 3"_qs, FieldSource::heuristic(u"where"_qs, u"Hall 3"_qs)}));
  const QString longest = QString(120, u'y');
  EXPECT_EQ(extract(u"Venue: "_qs + longest)->value, longest);
}

TEST(InlineRoomCodesTest, CodesCountOnlyWhereTheLineSpeaksOfPlaces) {
  const std::pair<const char*, const char*> cases[] = {
      {"Meet in ENG 101", "ENG 101"},
      {"Lecture ENG 101", nullptr},
      {"ENG 101", nullptr},
      {"Rooms ENG 101 and ENG 102", "ENG 101, ENG 102"},
      {"Room ENG   101 or ENG 101", "ENG 101"},
      {"Room eng 101", nullptr},
      {"Labs: CS 12.5B, PHYS 3", "CS 12.5B, PHYS 3"},
      {"at BLDG 7", "BLDG 7"},
      {"Workshop inside SCI 204 today", "SCI 204"},
      {"Review of ENG 101\nTutorials for MATH 2", "MATH 2"},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    const auto found = inlineRoomCodes(QString::fromUtf8(text).split(u'\n'));
    if (!value) {
      EXPECT_EQ(found, std::nullopt);
      continue;
    }
    const QString expected = QString::fromUtf8(value);
    EXPECT_EQ(found, (LocationExtraction{expected, FieldSource::heuristic(u"inline room codes"_qs, expected)}));
  }
}

TEST_F(LocationExtractorTest, LabelledLinesComeBeforeRoomCodes) {
  EXPECT_EQ(extract(u"Room ENG 101 or ENG 102"_qs)->source.label, u"room"_qs);
  EXPECT_EQ(extract(u"Rooms ENG 101 and ENG 102"_qs)->source.label, u"inline room codes"_qs);
  EXPECT_EQ(extract(u"Meet in ENG 101\nVenue: Main Hall"_qs)->value, u"Main Hall"_qs);
}

TEST_F(LocationExtractorTest, TaggerIsAskedOnlyWhenTheRulesFoundNothing) {
  tagger.tokens = {place(u"Paris"_qs)};
  EXPECT_EQ(extract(u"Where: Room 5"_qs)->value, u"Room 5"_qs);
  EXPECT_EQ(tagger.calls, 0);
  EXPECT_EQ(extract(u"Dinner in Paris"_qs),
            (LocationExtraction{u"Paris"_qs, FieldSource::naturalLanguage(u"Paris"_qs)}));
  EXPECT_EQ(tagger.calls, 1);
}

TEST_F(LocationExtractorTest, NamedPlacesSkipShortNamesPlainWordsAndTimeLines) {
  tagger.tokens = {place(u"UN"_qs),       place(u"Pacific"_qs), {u"Dinner"_qs, 0, NameKind::none},
                   place(u" Berlin "_qs), place(u"London"_qs),  organization(u"Acme Corp"_qs),
                   place(u"Acme"_qs)};
  const QString text =
      u"Dinner at 7 pm Pacific\nThe UN office\nBerlin, tomorrow\nLondon (in your time zone)\nAcme HQ"_qs;
  // "Acme" opens its line; a place later on a line needs "in" or "at" before it.
  EXPECT_EQ(extract(text), (LocationExtraction{u"Acme"_qs, FieldSource::naturalLanguage(u"Acme"_qs)}));

  tagger.tokens = {place(u"Springfield"_qs)};  // on no line of the text: passes
  EXPECT_EQ(extract(u"Picnic"_qs)->value, u"Springfield"_qs);

  tagger.tokens = {place(u"Paris"_qs)};
  EXPECT_EQ(extract(u"Paris on Monday"_qs), std::nullopt);
  EXPECT_EQ(extract(u"Dial +33 1 70 in Paris area"_qs)->value, u"Paris"_qs);
  EXPECT_EQ(extract(u"+33 1 70 37 97 29 Paris"_qs), std::nullopt);
}

TEST_F(LocationExtractorTest, PlaceAfterAtOnALineAboutADay) {
  const std::pair<const char*, const char*> cases[] = {
      {"Lunch with Ana tomorrow at noon at Cafe Vita", "Cafe Vita"},
      {"Drinks at The Crown & Anchor on Friday", "The Crown & Anchor"},
      {"See you at 7pm at Museum of Modern Art Saturday", "Museum of Modern Art"},
      {"Party at 8 pm, bring snacks", nullptr},
      {"Sync on Friday at Zoom", nullptr},
      {"Look at Figma before the review", nullptr},  // no day or time on the line
      {"Meet at the Hatch Shell. Bring a mat!", "Hatch Shell"},
      {"Meet us @ Union Square", "Union Square"},
      {"Recital Friday 7pm at St. Mark's Church", "St. Mark's Church"},
      {"Meeting notes at Confluence", nullptr},
      // A visit or a trip names its place after the article.
      {"Our class will visit the Museum of Science on Friday, March 27", "Museum of Science"},
      {"On Friday the grade goes on a field trip to the New England Aquarium (all day)", "New England Aquarium"},
      {"Visit the museum shop on Friday", nullptr},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    const auto found = extract(QString::fromUtf8(text));
    if (!value) {
      EXPECT_EQ(found, std::nullopt);
      continue;
    }
    const QString expected = QString::fromUtf8(value);
    EXPECT_EQ(found, (LocationExtraction{expected, FieldSource::heuristic(u"at place"_qs, expected)}));
  }
}

TEST_F(LocationExtractorTest, VenueNamesWithTheirStreet) {
  const std::pair<const char*, const char*> cases[] = {
      {"Friday, April 24\nThe Langham, 250 Franklin St, Boston\nBlack tie", "The Langham, 250 Franklin St, Boston"},
      {"6:30 PM\n\nCIC Cambridge\n1 Broadway \u00b7 Cambridge, MA", "CIC Cambridge, 1 Broadway \u00b7 Cambridge, MA"},
      // The detector's address is taken with the venue named above it.
      {"Dinner\nHarbor Grill\n88 Water Street, Boston, MA 02109", "Harbor Grill, 88 Water Street, Boston, MA 02109"},
      // A line above that is no name: the street alone.
      {"Friday, March 13 at 7pm\n20 Drydock Ave, Boston", "20 Drydock Ave, Boston"},
      {"We meet on Friday.\n20 Drydock Ave", "20 Drydock Ave"},
      // In a sentence, the street after "at" up to the sentence's end.
      {"Mia sees Dr. Okafor on 03/18 at 2:15 PM at 75 Francis St, Boston. Reply Y to confirm.",
       "75 Francis St, Boston"},
      // Words before the street that name no venue: not this rule's.
      {"Bring 2 chairs, 3 Main Street needs them", nullptr},
      {"Parking is free, 40 Oak Road", nullptr},
      {"Meet at 40 Oak Road", "40 Oak Road"},
      // A street that opens a sentence, follows "address is" or stands in brackets.
      {"Cleaning on Tue 3/17 with Dr. Patel. 44 Elm St, Suite 2, Arlington. Reply C to confirm.",
       "44 Elm St, Suite 2, Arlington"},
      {"Our address is 830 Harrison Ave, Suite 2400. Thanks, bye.", "830 Harrison Ave, Suite 2400"},
      {"Thursday between 10 and 12? Address still 28 Linden Ave, Somerville?", "28 Linden Ave, Somerville"},
      {"grab him at ours around 5 (22 Maple Ave). Let me know!", "22 Maple Ave"},
      // A bracket that opens with the venue's name or floor before its street.
      {"Championships Fri\u2013Sun at the Boston University pool (FitRec, 915 Commonwealth Ave).",
       "FitRec, 915 Commonwealth Ave"},
      {"The workshop runs Tue 14 April at our Manchester office (Floor 5, 3 Hardman Street).",
       "Floor 5, 3 Hardman Street"},
      {"Drinks after (we said maybe the bar near the station, 12 Main Street)", nullptr},
      {"Gala Friday\nThe Langham, 250 Franklin St (enter on Avery St)",
       "The Langham, 250 Franklin St (enter on Avery St)"},
      // The venue after "at" just before its street.
      {"Pick up at CVS, 55 Central Sq, Cambridge. Open till 9", "CVS, 55 Central Sq, Cambridge"},
      {"Race starts 8:00 AM at Herter Park, Allston\nPacket pickup: Sat 10am at Marathon Sports, 1654 Mass Ave, "
       "Cambridge.",
       "Herter Park"},
      {"La retraite aura lieu du 24 au 26 avril au Domaine du Lac, 120 chemin Maple, Sutton (Qu\u00e9bec).",
       "Domaine du Lac, 120 chemin Maple, Sutton (Qu\u00e9bec)"},
      // European streets: the kind before the name, or the number after it.
      {"Auberge Rivi\u00e8re-Saint-Charles\n71, rue Saint-Vallier Est, Qu\u00e9bec (QC) G1K 3N7",
       "Auberge Rivi\u00e8re-Saint-Charles, 71, rue Saint-Vallier Est, Qu\u00e9bec (QC) G1K 3N7"},
      {"Rendez-vous au Bistrot Paul, 12 rue de l'\u00c9glise, Paris.", "Bistrot Paul, 12 rue de l'\u00c9glise, Paris"},
      {"Wir treffen uns im Musiksaal (Schopenhauerstra\u00dfe 79, 1180 Wien).",
       "Schopenhauerstra\u00dfe 79, 1180 Wien"},
      {"Sommerfest im Garten der Kita (Oderberger Str. 12, 10435 Berlin)", "Oderberger Str. 12, 10435 Berlin"},
      // The street's kind before its name and the number after it, behind the venue's name and a comma.
      {"cena venerd\u00ec alle 20:30 alla Trattoria da Gino, via Solferino 14, Milano.",
       "Trattoria da Gino, via Solferino 14, Milano"},
      {"cena a las 21:00 en el restaurante La Bodeguita, calle de Lavapi\u00e9s 12, Madrid. Despu\u00e9s, copas",
       "La Bodeguita, calle de Lavapi\u00e9s 12, Madrid"},
      {"Almo\u00e7o no Caf\u00e9 Lisboa, Rua Augusta 25", "Caf\u00e9 Lisboa, Rua Augusta 25"},
      {"we could go via Main Street 2 times", nullptr},
      {"Standup Friday at 10 via Zoom", nullptr},
      {"Spring 2026 schedule", nullptr},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    const QString written = QString::fromUtf8(text);
    const QStringList addresses =
        written.contains(u"MA 02109"_qs) ? QStringList{u"88 Water Street, Boston, MA 02109"_qs} : QStringList{};
    const auto found = extract(written, addresses);
    EXPECT_EQ(found ? found->value : QString(), QString::fromUtf8(value ? value : ""));
  }
}

TEST_F(LocationExtractorTest, PlaceNamedBesideTheDate) {
  const std::pair<const char*, const char*> cases[] = {
      {"Board meeting\nThursday, March 12\n9:00 AM - 11:00 AM\nBoardroom, 12th floor\nOrganizer: Helen Park",
       "Boardroom, 12th floor"},
      {"DevCon 2026\nApril 2-3, 2026\nHynes Convention Center, Boston\nTwo days of talks.",
       "Hynes Convention Center, Boston"},
      {"Health IT Summit\nMarch 24-26, 2026 \u00b7 Seaport World Trade Center, Boston",
       "Seaport World Trade Center, Boston"},
      // A sentence, a label or a day below the date is no place.
      {"Friday 3pm\nBring snacks, drinks and chairs.", nullptr},
      {"Friday 3pm\nNote: bring snacks, please", nullptr},
      {"Friday 3pm\nSaturday, March 14", nullptr},
      {"Friday 3pm\nThank you, Ms. Alvarez", nullptr},
      {"Yesterday 4:05 PM\nHi Jordan, your appointment", nullptr},
      // Several parts after the name; the figures of a date line are no words.
      {"Sunday, April 26 from 12:00 to 18:00\nHyde Square, Centre Street, Jamaica Plain",
       "Hyde Square, Centre Street, Jamaica Plain"},
      {"Sunday, March 29 \u00b7 1:00 PM \u2013 4:00 PM\nUnion Square Plaza, Somerville",
       "Union Square Plaza, Somerville"},
      // Below a long line that merely mentions a day: not the place.
      {"We will talk about the budget and the plan on Friday and then go home early\nAlice, Bob", nullptr},
  };
  expectPlaces(cases);
}

TEST_F(LocationExtractorTest, PhrasesEndingInAKindOfPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"Offsite planning in the big conference room (4th floor).", "big conference room"},
      {"Join us in celebrating at the Parish Hall", "Parish Hall"},
      {"Ms. Romero (Grade 3), Room 114", "Room 114"},
      {"Let us meet in person", nullptr},
      {"Picnic in the park", nullptr},
      // A name with its floor.
      {"sprint demo moves to 1:30pm, same room (Orion, 3rd floor)", "Orion, 3rd floor"},
      {"Can you come in at 9 tomorrow? Back office, 2nd floor.", "Back office, 2nd floor"},
      {"Wednesday at 11 in Pierce Hall, 3rd floor", "Pierce Hall, 3rd floor"},
      {"Parking is on the 2nd floor", nullptr},
      // Or its floor in brackets, written as it is in each language.
      {"Thursday, March 12 \u00b7 3:00 \u2013 4:00pm\nEverest (4th floor)\n3 guests", "Everest (4th floor)"},
      {"Donnerstag, 26.03., 14:00\u201315:30 Uhr\nRaum Spree (3. OG)", "Raum Spree (3. OG)"},
      {"R\u00e9union jeudi \u00e0 10h\nSalle Rivoli (2e \u00e9tage)", "Salle Rivoli (2e \u00e9tage)"},
      {"Demo Friday at 2 in Juniper (floor 3)", "Juniper (floor 3)"},
      {"Friday at 2 in Juniper (3 floors up)", nullptr},
      // Rooms named without "in" or "at", with their letter or number, or alone after "the".
      {"works for me, I'll book the Maple room", "Maple room"},
      {"moving to Thursday, same time, 2:00\u20133:00, Juniper room", "Juniper room"},
      {"we can book the Harbor Room at Legal Sea Foods", "Harbor Room"},
      {"Make-up class: Saturday 3/14, 10:30-11:45am in Studio B.", "Studio B"},
      {"Orientation, Room 12A, bring a pen", "Room 12A"},
      {"Track B, Room 3, Manchester Central", "Track B, Room 3, Manchester Central"},
      {"Let's move lab meeting to Wednesday at 11 in Pierce 301. Same agenda.", "Pierce 301"},
      {"team photos are Wednesday 3/18 at 5:30 PM at the rink, full uniform please.", "rink"},
      {"Thursday, March 12 \u00b7 6:00\u20137:30 PM \u00b7 Cafeteria and gym", "Cafeteria and gym"},
      // A room of an online meeting, a month or a year after "in", a lone letter in a sentence.
      {"Your Zoom Room is ready", nullptr},
      {"Launch in March 2026", nullptr},
      {"Meet in Boston 2026", nullptr},
      {"The room a few doors down", nullptr},
  };
  expectPlaces(cases);
}

TEST_F(LocationExtractorTest, AJourneysPlaceIsWhereItDeparts) {
  tagger.tokens = {place(u"Boston"_qs)};
  const std::pair<const char*, const char*> cases[] = {
      {"Friday, April 10\nDepart: 7:05 AM  Newark, NJ, US (EWR)\nArrive: 9:18 AM  Denver, CO, US (DEN)",
       "Newark, NJ, US (EWR)"},
      {"Departs: New York - Penn Station  Wed, Apr 1, 2026  6:00 AM\nArrives: Boston - South Station",
       "New York - Penn Station"},
      {"Depart\n\nNew York Penn Station 7:00 AM\nArrive\nBoston South Station 10:40 AM", "New York Penn Station"},
      {"My flight to Boston\ndeparts Newark 7:15 AM", "Newark"},
      {"Friday 3 April\nLondon Kings Cross 09:00 \u2192 Edinburgh 13:21", "London Kings Cross"},
      {"Boston - South Station (BOS) \u2192 New York - Penn Station (NYP)\nThursday, March 26",
       "Boston - South Station (BOS)"},
      {"Saturday 28 March\n08:01  London St Pancras\n11:20  Paris Gare du Nord", "London St Pancras"},
      {"Sat 04/04/2026\n09:30 London Kings Cross\n1h 53m \u00b7 Direct \u00b7 LNER\n11:23 York", "London Kings Cross"},
      {"Flight Depart Arrive\nBA 212 Fri 3 Apr 18:45\nBoston Logan (BOS) Terminal E", "Boston Logan (BOS)"},
      // A zone in brackets is no airport, an arrow between days no journey, a departure time no place.
      {"Flight review call 3pm (EDT)", "Boston"},
      {"Standup moves Tuesday \u2192 Thursday", "Boston"},
      {"Departure: Sunday, April 19, 2026", "Boston"},
      {"Departs 11:15 AM \u00b7 Arrives 3:22 PM", "Boston"},
      {"Kim\nGot it, thanks coach!\n7:10 PM\n7:14 PM", "Boston"},
  };
  expectPlaces(cases);
}

TEST_F(LocationExtractorTest, OnlineMeetingServicesAndOrganisationsAreNoPlace) {
  tagger.tokens = {place(u"Microsoft Teams"_qs), place(u"Google Meet"_qs), organization(u"Northwind"_qs),
                   place(u"Lisbon"_qs)};
  EXPECT_EQ(extract(u"Join on Microsoft Teams or Google Meet\nTeam offsite in Lisbon"_qs)->value, u"Lisbon"_qs);
}

TEST_F(LocationExtractorTest, TheSendersSignatureAndFooterGiveWayToTheEventsPlace) {
  const struct {
    const char* text;
    const char* address;  // what the detector found
    const char* value;    // nullptr: nothing found
  } cases[] = {
      // A place named in the message beats the address under the sign-off.
      {"Dear families,\nOur class will visit the Museum of Science at 9 on Friday.\nThank you!\nMs. Dana Ruiz\nGrade "
       "5\n"
       "Longfellow School | 359 Broadway, Cambridge, MA 02139",
       "359 Broadway, Cambridge, MA 02139", "Museum of Science"},
      // An online meeting has no place; the signature's address is the sender's office.
      {"Kickoff next week.\nLooking forward to it.\nThanks,\nKeisha\nBrightpath | 100 Summer St, Boston, MA 02110\n"
       "Join Zoom Meeting https://brightpath.zoom.us/j/930",
       "100 Summer St, Boston, MA 02110", nullptr},
      // An appointment with the sender is at the sender's.
      {"We moved your cleaning to Thursday 3/12 at 4 PM.\nSee you then.\nThank you,\nMarta\nBright Smile Dental\n"
       "1290 Commonwealth Ave, Allston, MA 02134",
       "1290 Commonwealth Ave, Allston, MA 02134", "Bright Smile Dental, 1290 Commonwealth Ave, Allston, MA 02134"},
      // A mailing's footer is never the place.
      {"Live webinar on Wednesday at 1 PM\nSave my seat\nCloudline Inc., 1 Main St, Cambridge MA 02142 \u00b7 "
       "Unsubscribe",
       "1 Main St, Cambridge MA 02142", nullptr},
      // A sentence after the signature is a forwarded message's; a long text message's closing mark is no footer.
      {"FYI, see below.\nPlease pass it on.\nThanks,\nGreg\nFire drill\nThere will be a building-wide fire drill on "
       "Wednesday at 10 AM, so please assemble in the north parking lot.",
       "", "north parking lot"},
      {"Fade Lab Barbers: Hi Sam! You're booked for a Skin Fade with Nico on Wed at 11:30 AM. Running late? Give us "
       "a call. Reply STOP to unsubscribe.",
       "", "Fade Lab"},
      // Thanks opening a message is no sign-off.
      {"Thanks!\nPicnic Saturday at noon\nHarbor Grill, 88 Water Street, Boston, MA 02109",
       "88 Water Street, Boston, MA 02109", "Harbor Grill, 88 Water Street, Boston, MA 02109"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto found = extract(QString::fromUtf8(c.text), {QString::fromUtf8(c.address)});
    EXPECT_EQ(found ? found->value : QString(), QString::fromUtf8(c.value ? c.value : ""));
  }
}

TEST_F(LocationExtractorTest, AnOnlineMeetingHasOnlyTheLabelledPlace) {
  tagger.tokens = {place(u"Lisbon"_qs)};
  const struct {
    const char* text;
    const char* address;  // what the detector found
    const char* value;    // nullptr: nothing found
  } cases[] = {
      // A label naming the service leaves no place to a footer, a signature or a name.
      {"Where: Online\nSee you there,\nThe team\nCloudline Inc., 500 Harrison Ave, Boston, MA 02118",
       "500 Harrison Ave, Boston, MA 02118", nullptr},
      {"Location:\nMicrosoft Teams Meeting\nSync with the Lisbon office", "", nullptr},
      {"Where: Zoom (link below)\nRoom: 4.12", "", "4.12"},
      // A meeting link or a service's invite: the signature's office and a city named aside are not the place.
      {"Hi Nadia,\nTuesday at 10:30 works, I'll send a Teams invite.\nBest,\nJordan\nHarborline | 88 Black Falcon Ave, "
       "Boston, MA 02210",
       "88 Black Falcon Ave, Boston, MA 02210", nullptr},
      {"Check-in Tue at 4pm\nhttps://meet.google.com/hvk-rqzd-mwe\nCheers,\nOllie\n--\nOliver Grant\nRelease "
       "Manager\nLisbon",
       "", nullptr},
      {"Board prep\nhttps://meet.goto.com/482915637\nLisbon: +351 21 000 0000", "", nullptr},
      {"Sprint demo on the Zoom call Friday, then drinks at Harbor Grill, 88 Water Street", "", "Harbor Grill"},
      // Without a meeting the same lines keep their place.
      {"Hi Nadia,\nTuesday at 10:30 works, see you at our office.\nBest,\nJordan\nHarborline | 88 Black Falcon Ave, "
       "Boston, MA "
       "02210",
       "88 Black Falcon Ave, Boston, MA 02210", "Harborline | 88 Black Falcon Ave, Boston, MA 02210"},
      {"Both teams meet Saturday\nLisbon", "", "Lisbon"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto found = extract(QString::fromUtf8(c.text), {QString::fromUtf8(c.address)});
    EXPECT_EQ(found ? found->value : QString(), QString::fromUtf8(c.value ? c.value : ""));
  }
}

TEST_F(LocationExtractorTest, EmptyTextGivesNothing) {
  EXPECT_EQ(extract(QString()), std::nullopt);
  EXPECT_EQ(extract(u" \n\r\n "_qs, {}), std::nullopt);
}

}  // namespace
}  // namespace quorbel
