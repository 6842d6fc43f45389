/*
 * Builds each word table as a function-local static QStringList and hands it out by const
 * reference. The list is constructed on its first call, once even if threads call concurrently,
 * and lives until the program ends, so callers may keep the reference and the call itself makes no
 * copy. The functions share no state and may be called in any order. Every entry is a lower-case
 * literal, accented letters included. Several strings sit in more than one table ('doors',
 * 'departure', 'agenda', 'social'), so editing one table leaves the other tables' copies
 * unchanged.
 */
#include "core/WordTables.h"

namespace quorbel {

const QStringList& dateLabels() {
  // Multi-word labels sit beside their shorter forms: 'doors open' beside 'doors', and 'event
  // date' beside 'date'. A line starting 'Doors open 7pm' therefore contains both entries. 'doors'
  // is also in entryPhrases, and 'starts' and 'begins' are also in eventVerbs, so one line can
  // hold words of three tables.
  static const QStringList labels{"when",   "date",       "dates", "time",     "day",  "starts",    "start",
                                  "begins", "doors open", "doors", "schedule", "held", "event date"};
  return labels;
}

const QStringList& messageHeaderLabels() {
  // Seven entries carry their trailing colon, so 'to:' is not found in 'today' or 'go to the
  // park'. 'sent on' is the one entry without a colon. 'to:' and 'cc:' also appear as whole lines
  // in applicationChromeLines.
  static const QStringList labels{"sent:", "from:", "to:", "cc:", "bcc:", "reply-to:", "received:", "sent on"};
  return labels;
}

const QStringList& messageStampPhrases() {
  // 'order placed' is also a line start in boilerplateLineStarts. Single common words such as
  // 'issue', 'placed' and 'posted' also occur as plain substrings of longer words, for example
  // 'issued', 'issues' and 'reposted'.
  static const QStringList phrases{"wrote:",    "posted",    "order placed", "order date", "ordered on",
                                   "purchased", "published", "placed",       "issue",      "last updated",
                                   "edited",    "sent from", "printed on"};
  return phrases;
}

const QStringList& deadlinePhrases() {
  // Nine entries end in 'by' or 'before', so the preposition is part of the phrase. 'deadline',
  // 'due', 'closes', 'expires' and 'no later than' stand alone. As plain text, 'due' also occurs
  // inside 'residue' and 'closes' inside 'encloses'.
  static const QStringList phrases{"rsvp by",     "register by",     "reply by",   "respond by",   "deadline",
                                   "due",         "closes",          "expires",    "cancel by",    "book by",
                                   "rsvp before", "register before", "sign up by", "no later than"};
  return phrases;
}

const QStringList& entryPhrases() {
  // 'doors' is shared with dateLabels, whose 'doors open' also contains it. The other four entries
  // are two words each, ending in 'open' or 'from'; 'Admission from 6:30' holds 'admission from'
  // just before the time.
  static const QStringList phrases{"doors", "gates open", "entry from", "admission from", "seating from"};
  return phrases;
}

const QStringList& formerValueWords() {
  // Five single words plus the pair 'instead of'. 'was' and 'were' are everyday verbs, so in 'the
  // talk was great' the word is followed by no time or date at all.
  static const QStringList words{"was", "were", "previously", "originally", "formerly", "instead of"};
  return words;
}

const QStringList& changeLeadPhrases() {
  // Each verb is listed in several forms, with and without 'it': 'push to', 'push it to', 'pushing
  // to', 'pushed to'. 'make it' is the only one of the fifteen entries without a closing 'to'. As
  // plain text it also sits in 'I can't make it', where no time follows. 'moved to' and 'pushed
  // to' are also in eventVerbs.
  static const QStringList phrases{"push to",    "push it to", "pushing to", "pushed to",   "move to",
                                   "move it to", "moving to",  "moved to",   "make it",     "change to",
                                   "changed to", "bump to",    "bumped to",  "shift it to", "shifted to"};
  return phrases;
}

const QStringList& openDatePhrases() {
  // Fourteen English entries come first, then ten in Spanish, French, Dutch, German, Italian and
  // Portuguese. The last four English entries leave out the negation, so both 'haven't set a date
  // yet' and 'we have not set a date yet' contain 'set a date yet'. 'date and time tbd' does not
  // contain 'date tbd', which is why it has its own entry. The French entries keep their accents,
  // so an unaccented 'date a confirmer' matches none of them.
  static const QStringList phrases{"date tbd",
                                   "date and time tbd",
                                   "date tba",
                                   "date to be decided",
                                   "date to be determined",
                                   "date to be confirmed",
                                   "date to be announced",
                                   "date is still open",
                                   "date not yet set",
                                   "date not set yet",
                                   "settled the date yet",
                                   "set a date yet",
                                   "picked a date yet",
                                   "chosen a date yet",
                                   "fecha por confirmar",
                                   "fecha por definir",
                                   "date à confirmer",
                                   "date à définir",
                                   "datum volgt",
                                   "termin folgt",
                                   "data da definire",
                                   "data da confermare",
                                   "data a definir",
                                   "data a confirmar"};
  return phrases;
}

const QStringList& arrivalWords() {
  // 'arr' is an abbreviation and also the first three letters of 'arrive', 'arrives', 'arriving'
  // and 'arrival'. A prefix test for 'arr' would therefore find those words too, while a
  // whole-word test would not. 'lands' and 'landing' are the only forms of that verb listed.
  static const QStringList words{"arrive", "arrives", "arriving", "arrival", "arr", "lands", "landing"};
  return words;
}

const QStringList& departureWords() {
  // 'dep' likewise begins 'depart' and its forms, and also unrelated words such as 'deposit' and
  // 'department'. 'departure' is shared with checkOutPhrases, so a hotel line 'Departure: 14 June'
  // holds a word of both tables.
  static const QStringList words{"depart", "departs",    "departing", "departure",
                                 "dep",    "departures", "outbound",  "outward"};
  return words;
}

const QStringList& checkOutPhrases() {
  // Hyphenated, spaced and joined spellings are each listed, since lower-casing alone does not
  // turn 'check out' into 'check-out'. 'départ' keeps its accent, so the plain 'depart' does not
  // equal it. 'departure' also appears in departureWords.
  static const QStringList phrases{"check-out", "check out", "checkout", "departure", "départ"};
  return phrases;
}

const QStringList& titleLabels() {
  // All thirteen entries end in a colon, so a bare 'What' or 'Topic' is not one of these labels.
  // fieldLabelWords holds 'topic', 'subject', 'what' and 'title' without a colon.
  static const QStringList labels{
      "topic:",      "event:",   "subject:",          "what:",       "session:",          "title:",
      "event name:", "service:", "appointment type:", "visit type:", "reason for visit:", "flight:",
      "train:"};
  return labels;
}

// Besides greetings and notices: a hedge only suggests ("Maybe 2 options"), and
// a poster's announcement of their own news ("Excited to share that...") frames the event.
const QStringList& boilerplateLineStarts() {
  // 'hi ', 'hey ' and 'dear ' keep a trailing space, and 'hi,' and 'best,' a trailing comma, so
  // that character must follow the word. 'best,' thus leaves out 'best seats left', while 'best
  // regards' is listed separately. Straight and curly apostrophe forms of 'you're invited',
  // 'you're registered' and 'you're all set' are both present, since lower-casing leaves
  // apostrophes unchanged. 'à bientôt' also appears unaccented as 'a bientot'. 'maybe' and 'rsvp'
  // are also whole lines in applicationChromeLines.
  static const QStringList starts{"hi ",
                                  "hi,",
                                  "hello",
                                  "hey ",
                                  "dear ",
                                  "good morning",
                                  "good afternoon",
                                  "good evening",
                                  "greetings",
                                  "thanks",
                                  "thank you",
                                  "many thanks",
                                  "regards",
                                  "best,",
                                  "best regards",
                                  "kind regards",
                                  "warm regards",
                                  "cheers",
                                  "sincerely",
                                  "see you",
                                  "looking forward",
                                  "maybe",
                                  "perhaps",
                                  "excited to",
                                  "thrilled to",
                                  "happy to announce",
                                  "happy to share",
                                  "proud to",
                                  "pleased to announce",
                                  "you're invited",
                                  "you are invited",
                                  "you’re invited",
                                  "you have been invited",
                                  "you've been invited",
                                  "rsvp",
                                  "please rsvp",
                                  "please respond",
                                  "please reply",
                                  "reply to this",
                                  "add to calendar",
                                  "add to google calendar",
                                  "view this e-mail",
                                  "view this email",
                                  "view in browser",
                                  "view online",
                                  "view it online",
                                  "having trouble viewing",
                                  "click here",
                                  "unsubscribe",
                                  "forwarded message",
                                  "---------- forwarded",
                                  "begin forwarded",
                                  "original message",
                                  "-----original",
                                  "sent from my",
                                  "join zoom meeting",
                                  "join the meeting",
                                  "join on your computer",
                                  "join with google meet",
                                  "join microsoft teams",
                                  "microsoft teams meeting",
                                  "click here to join",
                                  "meeting id",
                                  "passcode",
                                  "dial-in",
                                  "dial in",
                                  "one tap mobile",
                                  "your reservation",
                                  "your booking",
                                  "your order",
                                  "order #",
                                  "order no",
                                  "order number",
                                  "order placed",
                                  "receipt",
                                  "your appointment is confirmed",
                                  "your tickets",
                                  "booking confirmed",
                                  "reservation confirmed",
                                  "order confirmed",
                                  "confirmation",
                                  "this is a reminder",
                                  "just a reminder",
                                  "friendly reminder",
                                  "invitation from",
                                  "organizer",
                                  "organiser",
                                  "attendees",
                                  "guests",
                                  "required attendees",
                                  "talk soon",
                                  "all the best",
                                  "best wishes",
                                  "take care",
                                  "you have an upcoming",
                                  "your e-ticket",
                                  "your eticket",
                                  "your e-tickets",
                                  "your etickets",
                                  "your trip",
                                  "eticket",
                                  "e-ticket",
                                  "booking reference",
                                  "reservation number",
                                  "reservation code",
                                  "you're registered",
                                  "you’re registered",
                                  "you are registered",
                                  "document text",
                                  "see attached",
                                  "please see attached",
                                  "new voicemail",
                                  "can you",
                                  "could you",
                                  "would you",
                                  "hola",
                                  "bonjour",
                                  "réservation confirmée",
                                  "you're all set",
                                  "you’re all set",
                                  "à très vite",
                                  "à bientôt",
                                  "a bientot",
                                  "bien à vous",
                                  "cordialement",
                                  "bien cordialement",
                                  "amitiés",
                                  "bises",
                                  "mit freundlichen grüßen",
                                  "mit freundlichen grüssen",
                                  "viele grüße",
                                  "liebe grüße",
                                  "herzliche grüße",
                                  "beste grüße",
                                  "schöne grüße",
                                  "bis bald",
                                  "saludos",
                                  "un saludo",
                                  "atentamente",
                                  "cordiali saluti"};
  return starts;
}

const QStringList& greetingWords() {
  // Unlike boilerplateLineStarts, 'hi' and 'hey' carry no trailing space here. Gendered and plural
  // forms are listed one by one: 'liebe', 'lieber', 'liebes' and 'cher', 'chère', 'chers',
  // 'chères'. Two-word greetings such as 'sehr geehrte' and 'buenos días' are single entries.
  // 'hola' and 'bonjour' also appear in boilerplateLineStarts.
  static const QStringList words{
      "hi",           "hello",        "hey",           "hiya",    "dear",     "good morning", "good afternoon",
      "good evening", "liebe",        "lieber",        "liebes",  "hallo",    "guten morgen", "guten tag",
      "guten abend",  "sehr geehrte", "sehr geehrter", "bonjour", "bonsoir",  "salut",        "coucou",
      "cher",         "chère",        "chers",         "chères",  "hola",     "buenos días",  "querido",
      "querida",      "queridos",     "buongiorno",    "ciao",    "estimado", "estimada",     "estimados",
      "estimadas",    "cari",         "caro",          "gentile", "gentili",  "beste",        "geachte",
      "hoi"};
  return words;
}

const QStringList& noticeHeadings() {
  // 'booked!', 'you're registered!' and its curly-apostrophe twin keep their exclamation mark, so
  // a line reading just 'booked' does not equal them. Longer headings contain shorter ones:
  // 'upcoming appointment reminder' contains 'upcoming appointment', and 'calendar invitation'
  // ends with 'invitation'. 'eticket' and 'e-ticket' are also boilerplate line starts.
  static const QStringList headings{"calendar invitation",
                                    "event invitation",
                                    "invitation",
                                    "agenda",
                                    "details",
                                    "appointment reminder",
                                    "order confirmation",
                                    "booking confirmation",
                                    "reservation confirmation",
                                    "upcoming appointment reminder",
                                    "upcoming appointment",
                                    "booked!",
                                    "eticket",
                                    "e-ticket",
                                    "registration confirmed",
                                    "you're registered!",
                                    "you’re registered!"};
  return headings;
}

const QStringList& boilerplatePhrases() {
  // Sixteen phrases. 'is confirmed' and 'is scheduled' are also eventVerbs, so 'The gala is
  // scheduled for Friday' holds a phrase of each table, and the rules that read both decide
  // between them. 'invited you to' also occurs inside 'has invited you to'.
  static const QStringList phrases{
      "is inviting you to", "has invited you",       "invited you to",        "in your browser",
      "scheduled meeting",  "has shared a calendar", "shared a calendar",     "is confirmed",
      "has been confirmed", "we look forward",       "we're looking forward", "invites you to",
      "has been accepted",  "in your calendar",      "to your calendar",      "is scheduled"};
  return phrases;
}

const QStringList& titlePrefixes() {
  // All thirteen end in a colon, and both spellings 'canceled:' and 'cancelled:' are listed.
  // 'invitation:' is only the tail of 'updated invitation:', so a start-of-line test with
  // 'invitation:' alone would not match 'Updated invitation: Board sync'.
  static const QStringList prefixes{
      "invitation:",   "updated invitation:", "new event:", "reminder:",  "re:",       "fw:",       "fwd:",
      "confirmation:", "confirmed:",          "accepted:",  "tentative:", "canceled:", "cancelled:"};
  return prefixes;
}

const QStringList& mastheadWords() {
  // Only four words. Neither 'weekly' nor 'update' is among them, so 'Weekly Update' ends in no
  // masthead word.
  static const QStringList words{"newsletter", "bulletin", "digest", "monthly"};
  return words;
}

const QStringList& eventVerbs() {
  // Twenty-one entries. Passive and active forms are separate entries ('is moving', 'is moved',
  // 'has moved', 'moves'), so an unlisted form such as 'was moved' is in no entry. 'moved to' and
  // 'pushed to' also lead a new time in changeLeadPhrases, and 'starts' and 'begins' are also
  // dateLabels.
  static const QStringList verbs{
      "is moving",    "is moved",       "has moved",    "moves",     "moved to",  "is pushed",    "pushed to",
      "is postponed", "is rescheduled", "is locked in", "is on for", "is back",   "is scheduled", "is confirmed",
      "is booked",    "runs",           "starts",       "begins",    "kicks off", "takes place",  "is happening"};
  return verbs;
}

const QStringList& eventObjectLeads() {
  // Twenty-four entries. 'for' is a bare preposition, so as plain text it also sits inside
  // 'reminder for', 'down for', 'before' and 'format'. French conjugations 'organisons' and
  // 'organisent' stand as written beside the English 'organise' and 'organize'-free 'organising'.
  static const QStringList leads{
      "moving",    "move",    "moved",      "rescheduling", "reschedule",   "hold",       "holding",  "join us for",
      "scheduled", "booked",  "confirming", "reminder of",  "reminder for", "down for",   "for",      "go over",
      "discuss",   "hosting", "throwing",   "organizing",   "organising",   "organisons", "organise", "organisent"};
  return leads;
}

const QStringList& eventNouns() {
  // Words with everyday senses such as 'sale', 'show', 'service', 'mass', 'review', 'shift' and
  // 'social' are listed; 'social' is also a chrome line. Spelling variants stand separately:
  // 'checkup' and 'check-up', 'barbecue' and 'bbq', 'cumple' and 'cumpleaños'. The Dutch 'diner'
  // sits next to the French 'dîner'. Each of the seven compound endings is also a whole entry
  // here.
  static const QStringList nouns{
      // English
      "concert", "recital", "gala", "sale", "fair", "festival", "fest", "show", "performance", "rehearsal",
      "championship", "championships", "tournament", "match", "game", "race", "10k", "5k", "marathon", "meeting",
      "dinner", "lunch", "brunch", "breakfast", "party", "celebration", "reception", "potluck", "barbecue", "bbq",
      "picnic", "cookout", "housewarming", "birthday", "wedding", "shower", "reunion", "fundraiser", "auction",
      "workshop", "seminar", "webinar", "conference", "summit", "lecture", "class", "lesson", "session", "sessions",
      "office hours", "vaccination", "checkup", "check-up", "cleaning", "haircut", "interview", "demo", "retro",
      "standup", "sync", "tour", "hike", "yoga", "fry", "cleanup", "work day", "open house", "book club", "trivia",
      "bingo", "screening", "exhibition", "ceremony", "graduation", "playdate", "sleepover", "carpool", "pickup",
      "shift", "training", "orientation", "retreat", "service", "mass", "drinks", "happy hour", "science night",
      "game night", "movie night", "parade", "crawl", "swap", "mixer", "social", "clinic", "review", "walkthrough",
      // French
      "réunion", "dîner", "déjeuner", "fête", "soirée", "anniversaire", "apéro", "atelier", "conférence", "spectacle",
      "vernissage", "répétition", "kermesse", "pot", "assemblée",
      // German
      "treffen", "sitzung", "besprechung", "abendessen", "mittagessen", "feier", "geburtstag", "konzert", "probe",
      "vortrag", "schulung", "abnahme", "elternabend", "versammlung",
      // Spanish
      "reunión", "cena", "comida", "almuerzo", "fiesta", "cumpleaños", "cumple", "boda", "concierto", "taller",
      "partido", "ensayo", "asamblea",
      // Italian
      "riunione", "pranzo", "festa", "compleanno", "concerto", "incontro", "matrimonio", "assemblea",
      // Dutch
      "vergadering", "etentje", "diner", "feest", "verjaardag", "borrel", "bijeenkomst", "wedstrijd", "repetitie"};
  return nouns;
}

const QStringList& eventCompoundEndings() {
  // All seven also stand as whole words in eventNouns. Here they match as the tail of a longer
  // word: 'Sommerfest' ends in 'fest' and 'Ledenvergadering' in 'vergadering'. 'abend' is absent,
  // so both 'Elternabend' and 'Samstagabend' end in no entry.
  static const QStringList endings{"fest", "feier", "vergadering", "versammlung", "sitzung", "feest", "borrel"};
  return endings;
}

const QStringList& noticeKindWords() {
  // Twenty-one entries. 'next', 'new' and 'upcoming' qualify a kind rather than name one, as in
  // 'your next visit'. 'ticket' and 'tickets' are both listed, and 'meeting' is also an event
  // noun.
  static const QStringList words{"appointment", "reservation", "booking", "order",        "purchase",     "trip",
                                 "visit",       "ticket",      "tickets", "registration", "confirmation", "event",
                                 "meeting",     "invitation",  "invite",  "reminder",     "upcoming",     "next",
                                 "new",         "call",        "flight"};
  return words;
}

const QStringList& applicationChromeLines() {
  // Because a line must equal an entry, 'date' matches a line reading just 'Date' but never 'Date:
  // 14 May'. Only the weekday abbreviations 'mon' to 'sun' are listed, so a line 'Monday' is not
  // chrome. 'to:' and 'cc:' keep their colons while 'subject' has none. German and French mailbox
  // folder names close the list.
  static const QStringList lines{"inbox",
                                 "sent",
                                 "sent items",
                                 "drafts",
                                 "archive",
                                 "spam",
                                 "junk",
                                 "junk email",
                                 "trash",
                                 "deleted items",
                                 "starred",
                                 "important",
                                 "snoozed",
                                 "outbox",
                                 "favorites",
                                 "folders",
                                 "compose",
                                 "new message",
                                 "new mail",
                                 "reply",
                                 "reply all",
                                 "forward",
                                 "delete",
                                 "search",
                                 "search mail",
                                 "mail",
                                 "calendar",
                                 "contacts",
                                 "people",
                                 "chat",
                                 "chats",
                                 "home",
                                 "files",
                                 "settings",
                                 "threads",
                                 "mentions",
                                 "activity",
                                 "channels",
                                 "direct messages",
                                 "messages",
                                 "members",
                                 "notifications",
                                 "more",
                                 "today",
                                 "focused",
                                 "other",
                                 "all mail",
                                 "primary",
                                 "promotions",
                                 "social",
                                 "updates",
                                 "to:",
                                 "cc:",
                                 "subject",
                                 "message",
                                 "type a message",
                                 "write a message",
                                 "send",
                                 "online",
                                 "offline",
                                 "away",
                                 "active now",
                                 "week",
                                 "month",
                                 "day",
                                 "year",
                                 "agenda",
                                 "schedule",
                                 "mon",
                                 "tue",
                                 "wed",
                                 "thu",
                                 "fri",
                                 "sat",
                                 "sun",
                                 "new event",
                                 "text message",
                                 "imessage",
                                 "sign in",
                                 "log in",
                                 "sign up",
                                 "menu",
                                 "venue",
                                 "where",
                                 "when",
                                 "location",
                                 "date",
                                 "dates",
                                 "time",
                                 "address",
                                 "event details",
                                 "yes",
                                 "no",
                                 "maybe",
                                 "accept",
                                 "decline",
                                 "tentative",
                                 "going?",
                                 "rsvp",
                                 "my calendars",
                                 "other calendars",
                                 "birthdays",
                                 "us holidays",
                                 "date and time",
                                 "date & time",
                                 "recent",
                                 "huddles",
                                 "text channels",
                                 "voice channels",
                                 "posteingang",
                                 "postfächer",
                                 "eingang",
                                 "gesendet",
                                 "entwürfe",
                                 "archiv",
                                 "papierkorb",
                                 "boîte de réception",
                                 "envoyés",
                                 "brouillons",
                                 "corbeille"};
  return lines;
}

const QStringList& chatReplyWords() {
  // Twenty-nine entries. 'ta', 'ty' and 'np' are two letters long; 'ta' also sits inside 'table'
  // and 'data', so only a whole-word comparison tells 'ta, will do' apart from them. Both
  // apostrophe forms of 'i'm in' are listed. 'yes' is also a chrome line.
  static const QStringList words{"ta",          "sure",     "will do",   "sounds good", "sounds great", "works for me",
                                 "got it",      "noted",    "yep",       "yup",         "yes",          "no worries",
                                 "perfect",     "great",    "cool",      "thx",         "ty",           "np",
                                 "count me in", "i'm in",   "i’m in",    "on my way",   "passt",        "danke",
                                 "alles klar",  "d'accord", "ça marche", "parfait",     "merci"};
  return words;
}

const QStringList& siteNavigationWords() {
  // 'login' and 'log in' are both listed, as are 'theater' and 'theatre'. 'home', 'archive',
  // 'members', 'search', 'menu', 'sign in', 'log in' and 'sign up' also appear in
  // applicationChromeLines. A line 'Home About Events Contact' is made up entirely of these words.
  static const QStringList words{"home",        "about",  "contact", "events",  "calendar", "archive",    "news",
                                 "blog",        "shop",   "donate",  "visit",   "members",  "membership", "tickets",
                                 "concerts",    "sports", "arts",    "theater", "theatre",  "family",     "exhibitions",
                                 "collections", "help",   "faq",     "login",   "sign in",  "log in",     "sign up",
                                 "register",    "search", "menu",    "account", "support",  "services"};
  return words;
}

const QStringList& fieldLabelWords() {
  // No entry has a colon, unlike titleLabels. Mail header words ('from', 'to', 'cc', 'sent', 're',
  // 'fw', 'fwd') and travel fields ('seat', 'coach', 'gate', 'terminal') are included. So 'Gate:
  // B12' starts with a field label, while in 'Dana: game Saturday' the name before the colon is in
  // no entry.
  static const QStringList words{
      "where",        "location",  "venue",     "room",      "address", "place",   "meeting point",
      "when",         "date",      "time",      "day",       "starts",  "doors",   "topic",
      "subject",      "what",      "event",     "session",   "title",   "note",    "notes",
      "ps",           "join",      "link",      "phone",     "dial",    "dial-in", "meeting",
      "meeting id",   "passcode",  "password",  "tickets",   "ticket",  "price",   "cost",
      "host",         "hosted by", "organizer", "organiser", "speaker", "agenda",  "update",
      "reminder",     "attention", "important", "from",      "to",      "cc",      "sent",
      "re",           "fw",        "fwd",       "zoom",      "teams",   "webinar", "booking reference",
      "confirmation", "order",     "seat",      "coach",     "gate",    "terminal"};
  return words;
}

const QStringList& onlineMeetingNames() {
  // Longer names are listed alongside the shorter ones they contain: 'microsoft teams meeting',
  // 'microsoft teams', 'teams meeting', 'teams'. 'meet', 'online', 'virtual' and 'remote' are
  // generic words, and as plain text 'meet' also sits inside 'meeting' and 'meetup'. 'zoom' and
  // 'teams' are also field label words.
  static const QStringList names{"microsoft teams meeting",
                                 "microsoft teams",
                                 "teams meeting",
                                 "teams",
                                 "zoom meeting",
                                 "zoom",
                                 "google meet",
                                 "meet",
                                 "webex",
                                 "skype",
                                 "online",
                                 "online meeting",
                                 "virtual",
                                 "video call",
                                 "phone call",
                                 "conference call",
                                 "gotomeeting",
                                 "remote"};
  return names;
}

}  // namespace quorbel
