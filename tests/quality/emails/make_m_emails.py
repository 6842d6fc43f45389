#!/usr/bin/env python3
"""Writes the `m` e-mail cases of the quality corpus: invitations that state their event
exactly (calendar parts as Outlook, Google Calendar, Apple Calendar, Thunderbird and Zoom
send them; schema.org markup as ticket shops and booking sites send it), HTML full of
character references, replies, forwards, attached messages, a part without a subtype and a
PDF ticket. Each message is built byte by byte with the encodings those programs use; each
expectation is the draft a careful person would enter.

Run it from anywhere: python3 tests/quality/emails/make_m_emails.py
"""

import base64
import json
import pathlib
import quopri
import subprocess
import tempfile
import zlib

HERE = pathlib.Path(__file__).resolve().parent


def b64(data):
    data = data.encode("utf-8") if isinstance(data, str) else data
    encoded = base64.b64encode(data).decode("ascii")
    return "\n".join(encoded[i:i + 76] for i in range(0, len(encoded), 76))


def qp(text, charset="utf-8"):
    return quopri.encodestring(text.encode(charset)).decode("ascii")


def ics(lines):
    """iCalendar text with CR LF line ends, folded at 75 octets as calendar programs fold."""
    out = []
    for line in lines.strip("\n").split("\n"):
        data = line.encode("utf-8")
        while len(data) > 75:
            cut = 75
            while data[cut] & 0xC0 == 0x80:
                cut -= 1
            out.append(data[:cut].decode("utf-8"))
            data = b" " + data[cut:]
        out.append(data.decode("utf-8"))
    return "\r\n".join(out) + "\r\n"


EASTERN_VTIMEZONE = """BEGIN:VTIMEZONE
TZID:Eastern Standard Time
BEGIN:STANDARD
DTSTART:16010101T020000
TZOFFSETFROM:-0400
TZOFFSETTO:-0500
RRULE:FREQ=YEARLY;INTERVAL=1;BYDAY=1SU;BYMONTH=11
END:STANDARD
BEGIN:DAYLIGHT
DTSTART:16010101T020000
TZOFFSETFROM:-0500
TZOFFSETTO:-0400
RRULE:FREQ=YEARLY;INTERVAL=1;BYDAY=2SU;BYMONTH=3
END:DAYLIGHT
END:VTIMEZONE"""

PACIFIC_VTIMEZONE = EASTERN_VTIMEZONE.replace("Eastern", "Pacific").replace("-0400", "-0700").replace(
    "-0500", "-0800")

WEST_EUROPE_VTIMEZONE = """BEGIN:VTIMEZONE
TZID:W. Europe Standard Time
BEGIN:STANDARD
DTSTART:16010101T030000
TZOFFSETFROM:+0200
TZOFFSETTO:+0100
RRULE:FREQ=YEARLY;INTERVAL=1;BYDAY=-1SU;BYMONTH=10
END:STANDARD
BEGIN:DAYLIGHT
DTSTART:16010101T020000
TZOFFSETFROM:+0100
TZOFFSETTO:+0200
RRULE:FREQ=YEARLY;INTERVAL=1;BYDAY=-1SU;BYMONTH=3
END:DAYLIGHT
END:VTIMEZONE"""


def outlook_invitation(subject, organizer, date, plain, html, calendar, method="REQUEST"):
    """Outlook: multipart/alternative of text/plain, text/html and text/calendar, base64 calendar."""
    return f"""From: {organizer}
To: Sam Rivera <sam.rivera@example.com>
Subject: {subject}
Thread-Topic: {subject}
Date: {date}
Message-ID: <BN8PR11MB36{zlib.crc32(subject.encode()) % 10**8}@BN8PR11MB3634.namprd11.prod.outlook.com>
Accept-Language: en-US
Content-Language: en-US
X-MS-Has-Attach:
X-MS-TNEF-Correlator:
Content-Type: multipart/alternative;
\tboundary="_000_BN8PR11MB3634A1B2C3D4E5F6BN8PR11MB3634namp_"
MIME-Version: 1.0

--_000_BN8PR11MB3634A1B2C3D4E5F6BN8PR11MB3634namp_
Content-Type: text/plain; charset="us-ascii"
Content-Transfer-Encoding: quoted-printable

{qp(plain)}
--_000_BN8PR11MB3634A1B2C3D4E5F6BN8PR11MB3634namp_
Content-Type: text/html; charset="us-ascii"
Content-Transfer-Encoding: quoted-printable

{qp(html)}
--_000_BN8PR11MB3634A1B2C3D4E5F6BN8PR11MB3634namp_
Content-Type: text/calendar; charset="utf-8"; method={method}
Content-Transfer-Encoding: base64

{b64(calendar)}

--_000_BN8PR11MB3634A1B2C3D4E5F6BN8PR11MB3634namp_--
"""


def google_invitation(subject, organizer, date, plain, html, calendar):
    """Google Calendar: mixed(alternative(plain, html, calendar), invite.ics attachment)."""
    return f"""Received: by 2002:a05:6a10:a10b:b0:4f1:2c3:d4e5 with SMTP id p11csp123456pxb;
MIME-Version: 1.0
Date: {date}
Reply-To: {organizer}
Sender: Google Calendar <calendar-notification@google.com>
Message-ID: <calendar-8f3c2b1a-4d5e-4f60-9a7b-1c2d3e4f5a6b@google.com>
Subject: {subject}
From: {organizer}
To: sam.rivera@example.com
Content-Type: multipart/mixed; boundary="000000000000a1b2c3061f2e3d4c"

--000000000000a1b2c3061f2e3d4c
Content-Type: multipart/alternative; boundary="000000000000a1b2c1061f2e3d4a"

--000000000000a1b2c1061f2e3d4a
Content-Type: text/plain; charset="UTF-8"; format=flowed; delsp=yes
Content-Transfer-Encoding: base64

{b64(plain)}
--000000000000a1b2c1061f2e3d4a
Content-Type: text/html; charset="UTF-8"
Content-Transfer-Encoding: quoted-printable

{qp(html)}
--000000000000a1b2c1061f2e3d4a
Content-Type: text/calendar; charset="UTF-8"; method=REQUEST
Content-Transfer-Encoding: 7bit

{calendar}
--000000000000a1b2c1061f2e3d4a--

--000000000000a1b2c3061f2e3d4c
Content-Type: application/ics; name="invite.ics"
Content-Disposition: attachment; filename="invite.ics"
Content-Transfer-Encoding: base64

{b64(calendar)}
--000000000000a1b2c3061f2e3d4c--
"""


def html_only(subject, sender, date, html, extra_headers=""):
    """A bulk mailer's HTML-only message, quoted-printable."""
    return f"""Return-Path: <bounce-mc.us21_1234567.890-sam.rivera=example.com@mail123.suw11.mcdlv.net>
From: {sender}
Reply-To: {sender}
To: <sam.rivera@example.com>
Subject: {subject}
Date: {date}
Message-ID: <a1b2c3d4e5f6.{zlib.crc32(subject.encode()) % 10**6}@mail.example.net>
MIME-Version: 1.0
{extra_headers}Content-Type: text/html; charset="utf-8"
Content-Transfer-Encoding: quoted-printable

{qp(html)}
"""


def gmail_plain(subject, sender, date, plain, extra_headers=""):
    return f"""MIME-Version: 1.0
Date: {date}
Message-ID: <CAKx9{zlib.crc32(subject.encode()) % 10**9}Zq@mail.gmail.com>
Subject: {subject}
From: {sender}
To: Sam Rivera <sam.rivera@example.com>
{extra_headers}Content-Type: multipart/alternative; boundary="0000000000007c3e4d061f2e3d5b"

--0000000000007c3e4d061f2e3d5b
Content-Type: text/plain; charset="UTF-8"
Content-Transfer-Encoding: quoted-printable

{qp(plain)}
--0000000000007c3e4d061f2e3d5b
Content-Type: text/html; charset="UTF-8"
Content-Transfer-Encoding: quoted-printable

{qp('<div dir="ltr">' + plain.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace(chr(10), "<br>") + '</div>')}
--0000000000007c3e4d061f2e3d5b--
"""


def jsonld(data):
    return '<script type="application/ld+json">' + json.dumps(data, ensure_ascii=False, indent=1) + "</script>"


def printed_pdf(html):
    with tempfile.TemporaryDirectory() as folder:
        page = pathlib.Path(folder) / "ticket.html"
        pdf = pathlib.Path(folder) / "ticket.pdf"
        page.write_text(html)
        subprocess.run(["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--no-pdf-header-footer",
                        f"--print-to-pdf={pdf}", page.as_uri()], check=True, capture_output=True)
        return pdf.read_bytes()


CASES = []


def case(name, written, title, start, end, location, url, zone="America/New_York", all_day=False):
    def register(function):
        CASES.append((name, function, {"title": title, "start": start, "end": end, "allDay": all_day,
                                       "location": location, "url": url, "timeZone": zone, "written": written}))
        return function
    return register


BEFORE, AFTER = "before tuning", "after tuning"


TEAMS_Q2 = "https://teams.microsoft.com/l/meetup-join/19%3ameeting_NzQ2ZjY4YjAtMWQ5NC00%40thread.v2/0?context=%7b%22Tid%22%3a%2272f988bf%22%7d"


@case("m01-outlook-teams-roadmap", BEFORE, ["q2 roadmap review", "roadmap review"], "2026-03-12T14:00:00-04:00",
      "2026-03-12T15:00:00-04:00", ["conference room 5b"], TEAMS_Q2)
def m01():
    plain = f"""Walking through the Q2 roadmap before we commit dates.

________________________________________________________________________________
Microsoft Teams meeting
Join on your computer, mobile app or room device
Click here to join the meeting<{TEAMS_Q2}>
Meeting ID: 231 774 905 118
Passcode: xT7bQ2
________________________________________________________________________________
"""
    html = f"""<html><body><div>Walking through the Q2 roadmap before we commit dates.</div>
<div style="width:100%">________________________________________________________________________________</div>
<div><span style="font-size:24px;font-weight:600">Microsoft Teams meeting</span></div>
<div><b>Join on your computer, mobile app or room device</b></div>
<div><a href="{TEAMS_Q2}" target="_blank">Click here to join the meeting</a></div>
<div>Meeting ID: 231 774 905 118<br>Passcode: xT7bQ2</div></body></html>"""
    calendar = ics(f"""BEGIN:VCALENDAR
METHOD:REQUEST
PRODID:Microsoft Exchange Server 2010
VERSION:2.0
{EASTERN_VTIMEZONE}
BEGIN:VEVENT
ORGANIZER;CN=Priya Natarajan:mailto:priya.natarajan@contoso.com
ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN=Sam Rivera:mailto:sam.rivera@example.com
DESCRIPTION;LANGUAGE=en-US:Walking through the Q2 roadmap before we commit dates.\\n\\n____\\nMicrosoft Teams meeting\\nClick here to join the meeting<{TEAMS_Q2}>\\n
UID:040000008200E00074C5B7101A82E00800000000B0E3F2A1C9ADDC01000000000000000010000000
SUMMARY;LANGUAGE=en-US:Q2 roadmap review
DTSTART;TZID=Eastern Standard Time:20260312T140000
DTEND;TZID=Eastern Standard Time:20260312T150000
CLASS:PUBLIC
PRIORITY:5
DTSTAMP:20260305T171200Z
TRANSP:OPAQUE
STATUS:CONFIRMED
SEQUENCE:0
LOCATION;LANGUAGE=en-US:Conference Room 5B
X-MICROSOFT-CDO-BUSYSTATUS:TENTATIVE
X-MICROSOFT-SKYPETEAMSMEETINGURL:{TEAMS_Q2}
X-MICROSOFT-ONLINEMEETINGCONFLINK:conf:sip:sam.rivera@example.com\\;gruu\\;opaque=app:conf:focus:id:teams:2:0!19:meeting_NzQ2
BEGIN:VALARM
DESCRIPTION:REMINDER
TRIGGER;RELATED=START:-PT15M
ACTION:DISPLAY
END:VALARM
END:VEVENT
END:VCALENDAR""")
    return outlook_invitation("Q2 roadmap review", "Priya Natarajan <priya.natarajan@contoso.com>",
                              "Thu, 5 Mar 2026 17:12:09 +0000", plain, html, calendar)


@case("m02-google-design-sync", BEFORE, ["design sync"], "2026-03-11T11:00:00-04:00", "2026-03-11T11:30:00-04:00",
      None, "https://meet.google.com/wvd-hzpk-tra")
def m02():
    plain = """You have been invited to the following event.

Design sync
Wednesday Mar 11, 2026 ⋅ 11am – 11:30am
Eastern Time - New York

Join with Google Meet
https://meet.google.com/wvd-hzpk-tra

Organizer
Leah Okafor
leah@brightloop.io

View all guest info https://calendar.google.com/calendar/event?action=VIEW&eid=M2x0OWZk

Reply for sam.rivera@example.com

Invitation from Google Calendar: https://calendar.google.com/calendar/
"""
    html = """<html><body><table><tr><td><h2 style="font-size:20px">Design sync</h2>
<div>Wednesday Mar 11, 2026 &sdot; 11am &ndash; 11:30am (Eastern Time - New York)</div>
<div><a href="https://meet.google.com/wvd-hzpk-tra" style="background:#1a73e8;color:#fff">Join with Google Meet</a></div>
<div><a href="https://calendar.google.com/calendar/event?action=VIEW&amp;eid=M2x0OWZk">View all guest info</a></div>
<div>Invitation from <a href="https://calendar.google.com/calendar/">Google Calendar</a></div></td></tr></table></body></html>"""
    calendar = ics("""BEGIN:VCALENDAR
PRODID:-//Google Inc//Google Calendar 70.9054//EN
VERSION:2.0
CALSCALE:GREGORIAN
METHOD:REQUEST
BEGIN:VEVENT
DTSTART:20260311T150000Z
DTEND:20260311T153000Z
DTSTAMP:20260306T144512Z
ORGANIZER;CN=Leah Okafor:mailto:leah@brightloop.io
UID:3lt9fd2k1qbv8o0m6n4c2e5s7a@google.com
ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN=sam.rivera@example.com;X-NUM-GUESTS=0:mailto:sam.rivera@example.com
X-GOOGLE-CONFERENCE:https://meet.google.com/wvd-hzpk-tra
X-MICROSOFT-CDO-OWNERAPPTID:-1487262517
CREATED:20260306T144511Z
DESCRIPTION:-::~:~::~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~::~:~::-\\nJoin with Google Meet: https://meet.google.com/wvd-hzpk-tra\\n\\nLearn more about Meet at: https://support.google.com/a/users/answer/9282720\\n\\n-::~:~::~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~::~:~::-
LAST-MODIFIED:20260306T144511Z
LOCATION:
SEQUENCE:0
STATUS:CONFIRMED
SUMMARY:Design sync
TRANSP:OPAQUE
END:VEVENT
END:VCALENDAR""")
    return google_invitation("Invitation: Design sync @ Wed Mar 11, 2026 11am - 11:30am (EDT) (sam.rivera@example.com)",
                             "Leah Okafor <leah@brightloop.io>", "Fri, 06 Mar 2026 14:45:13 +0000", plain, html, calendar)


@case("m03-apple-london-supplier", BEFORE, ["supplier meeting"], "2026-03-18T10:00:00+00:00",
      "2026-03-18T11:00:00+00:00", ["harbour house"], None, zone="Europe/London")
def m03():
    calendar = ics("""BEGIN:VCALENDAR
METHOD:REQUEST
VERSION:2.0
PRODID:-//Apple Inc.//macOS 14.3//EN
BEGIN:VTIMEZONE
TZID:Europe/London
BEGIN:DAYLIGHT
TZOFFSETFROM:+0000
RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU
DTSTART:19810329T010000
TZNAME:BST
TZOFFSETTO:+0100
END:DAYLIGHT
BEGIN:STANDARD
TZOFFSETFROM:+0100
RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU
DTSTART:19961027T020000
TZNAME:GMT
TZOFFSETTO:+0000
END:STANDARD
END:VTIMEZONE
BEGIN:VEVENT
CREATED:20260304T101500Z
UID:6C0E3A4F-9B1D-4E2A-8C7F-2D5B9E1A3C40
DTEND;TZID=Europe/London:20260318T110000
TRANSP:OPAQUE
SUMMARY:Supplier meeting
LAST-MODIFIED:20260304T101522Z
DTSTAMP:20260304T101522Z
DTSTART;TZID=Europe/London:20260318T100000
LOCATION:Harbour House\\n3 Dock Street\\nLondon E1 8JN\\nUnited Kingdom
SEQUENCE:0
ORGANIZER;CN="Oliver Grant":mailto:oliver.grant@icloud.com
ATTENDEE;CN="Sam Rivera";CUTYPE=INDIVIDUAL;EMAIL="sam.rivera@example.com";PARTSTAT=NEEDS-ACTION;ROLE=REQ-PARTICIPANT;RSVP=TRUE:mailto:sam.rivera@example.com
END:VEVENT
END:VCALENDAR""")
    return f"""From: Oliver Grant <oliver.grant@icloud.com>
Content-Type: multipart/mixed; boundary="Apple-Mail=_7C1A2B3D-4E5F-4061-8273-94A5B6C7D8E9"
Mime-Version: 1.0 (Mac OS X Mail 16.0 \\(3774.400.31\\))
Subject: Supplier meeting
Date: Wed, 4 Mar 2026 10:15:30 +0000
Message-Id: <2B4C6D8E-0F1A-4B3C-9D5E-7F8A9B0C1D2E@icloud.com>
To: Sam Rivera <sam.rivera@example.com>

--Apple-Mail=_7C1A2B3D-4E5F-4061-8273-94A5B6C7D8E9
Content-Transfer-Encoding: 7bit
Content-Type: text/plain;
\tcharset=us-ascii

Hi Sam, invitation below for when you're over.

Oliver

--Apple-Mail=_7C1A2B3D-4E5F-4061-8273-94A5B6C7D8E9
Content-Disposition: attachment;
\tfilename=iCal-20260304-101530.ics
Content-Type: text/calendar;
\tx-unix-mode=0644;
\tname="iCal-20260304-101530.ics";
\tmethod=REQUEST
Content-Transfer-Encoding: quoted-printable

{qp(calendar)}
--Apple-Mail=_7C1A2B3D-4E5F-4061-8273-94A5B6C7D8E9--
"""


@case("m04-outlook-cancelled-sync", BEFORE, ["budget sync"], "2026-03-13T09:30:00-04:00", "2026-03-13T10:00:00-04:00",
      None, None)
def m04():
    calendar = ics(f"""BEGIN:VCALENDAR
METHOD:CANCEL
PRODID:Microsoft Exchange Server 2010
VERSION:2.0
{EASTERN_VTIMEZONE}
BEGIN:VEVENT
ORGANIZER;CN=Marcus Webb:mailto:marcus.webb@contoso.com
ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=FALSE;CN=Sam Rivera:mailto:sam.rivera@example.com
DESCRIPTION;LANGUAGE=en-US:Pushing this to next month.\\n
UID:040000008200E00074C5B7101A82E0080000000060A1D3F4C8ADDC01000000000000000010000000
SUMMARY;LANGUAGE=en-US:Canceled: Budget sync
DTSTART;TZID=Eastern Standard Time:20260313T093000
DTEND;TZID=Eastern Standard Time:20260313T100000
CLASS:PUBLIC
PRIORITY:1
DTSTAMP:20260306T201145Z
TRANSP:TRANSPARENT
STATUS:CANCELLED
SEQUENCE:1
LOCATION;LANGUAGE=en-US:
X-MICROSOFT-CDO-BUSYSTATUS:FREE
X-MICROSOFT-CDO-IMPORTANCE:2
END:VEVENT
END:VCALENDAR""")
    return outlook_invitation("Canceled: Budget sync", "Marcus Webb <marcus.webb@contoso.com>",
                              "Fri, 6 Mar 2026 20:11:45 +0000", "Pushing this to next month.\n",
                              "<html><body><div>Pushing this to next month.</div></body></html>", calendar, "CANCEL")


ZOOM = "https://us06web.zoom.us/j/84512397702?pwd=QmVhY2hIb3VzZTIwMjY.1"


@case("m05-zoom-onboarding-chicago", BEFORE, ["customer onboarding call", "onboarding call"],
      "2026-03-16T10:00:00-05:00", "2026-03-16T10:45:00-05:00", None, ZOOM, zone="America/Chicago")
def m05():
    calendar = ics(f"""BEGIN:VCALENDAR
PRODID:-//zoom.us//iCalendar Event//EN
VERSION:2.0
CALSCALE:GREGORIAN
METHOD:PUBLISH
CLASS:PUBLIC
BEGIN:VTIMEZONE
TZID:America/Chicago
LAST-MODIFIED:20231222T233358Z
TZURL:https://www.tzurl.org/zoneinfo-outlook/America/Chicago
X-LIC-LOCATION:America/Chicago
BEGIN:DAYLIGHT
TZNAME:CDT
TZOFFSETFROM:-0600
TZOFFSETTO:-0500
DTSTART:19700308T020000
RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU
END:DAYLIGHT
BEGIN:STANDARD
TZNAME:CST
TZOFFSETFROM:-0500
TZOFFSETTO:-0600
DTSTART:19701101T020000
RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU
END:STANDARD
END:VTIMEZONE
BEGIN:VEVENT
DTSTAMP:20260305T190442Z
DTSTART;TZID=America/Chicago:20260316T100000
DTEND;TZID=America/Chicago:20260316T104500
SUMMARY:Customer onboarding call
UID:20260305T190442Z-84512397702@fe80:0:0:0:1c:4aff:fe25:1f6ren0
TZID:America/Chicago
DESCRIPTION:Dana Whitfield is inviting you to a scheduled Zoom meeting.\\n\\nJoin Zoom Meeting\\n{ZOOM}\\n\\nMeeting ID: 845 1239 7702\\nPasscode: 552913\\n
LOCATION:{ZOOM}
BEGIN:VALARM
TRIGGER:-PT10M
ACTION:DISPLAY
DESCRIPTION:Reminder
END:VALARM
END:VEVENT
END:VCALENDAR""")
    plain = f"""Hi Sam,

Looking forward to getting you set up. The invite is attached.

Dana Whitfield is inviting you to a scheduled Zoom meeting.

Topic: Customer onboarding call
Time: Mar 16, 2026 10:00 AM Central Time (US and Canada)

Join Zoom Meeting
{ZOOM}

Meeting ID: 845 1239 7702
Passcode: 552913
"""
    return f"""From: Dana Whitfield <dana@fieldnote.io>
To: sam.rivera@example.com
Subject: Onboarding call next week
Date: Thu, 5 Mar 2026 13:04:45 -0600
MIME-Version: 1.0
Content-Type: multipart/mixed; boundary="----=_Part_118723_1620918742.1772737485213"

------=_Part_118723_1620918742.1772737485213
Content-Type: text/plain; charset=UTF-8
Content-Transfer-Encoding: 7bit

{plain}
------=_Part_118723_1620918742.1772737485213
Content-Type: application/octet-stream; name=zoom-meeting.ics
Content-Disposition: attachment; filename=zoom-meeting.ics
Content-Transfer-Encoding: base64

{b64(calendar)}
------=_Part_118723_1620918742.1772737485213--
"""


@case("m06-google-all-day-holiday", BEFORE, ["company holiday", "office closed"], "2026-04-03T00:00:00-04:00",
      "2026-04-04T00:00:00-04:00", None, None, all_day=True)
def m06():
    calendar = ics("""BEGIN:VCALENDAR
PRODID:-//Google Inc//Google Calendar 70.9054//EN
VERSION:2.0
CALSCALE:GREGORIAN
METHOD:REQUEST
BEGIN:VEVENT
DTSTART;VALUE=DATE:20260403
DTEND;VALUE=DATE:20260404
DTSTAMP:20260302T160301Z
ORGANIZER;CN=People Team:mailto:people@brightloop.io
UID:0v9k2m4n6p8r0t2v4x6z8b1d3f@google.com
ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN=sam.rivera@example.com;X-NUM-GUESTS=0:mailto:sam.rivera@example.com
DESCRIPTION:The office is closed for the spring holiday. Enjoy the long weekend!
LOCATION:
SEQUENCE:0
STATUS:CONFIRMED
SUMMARY:Company holiday (office closed)
TRANSP:TRANSPARENT
END:VEVENT
END:VCALENDAR""")
    plain = """You have been invited to the following event.

Company holiday (office closed)
Friday Apr 3, 2026

The office is closed for the spring holiday. Enjoy the long weekend!

Invitation from Google Calendar: https://calendar.google.com/calendar/
"""
    html = """<html><body><h2>Company holiday (office closed)</h2><div>Friday Apr 3, 2026</div>
<div>The office is closed for the spring holiday. Enjoy the long weekend!</div></body></html>"""
    return google_invitation("Invitation: Company holiday (office closed) @ Fri Apr 3, 2026 (sam.rivera@example.com)",
                             "People Team <people@brightloop.io>", "Mon, 02 Mar 2026 16:03:02 +0000", plain, html,
                             calendar)


@case("m07-thunderbird-berlin-kickoff", BEFORE, ["projekt-kickoff", "kickoff"], "2026-03-17T09:00:00+01:00",
      "2026-03-17T10:30:00+01:00", ["raum 2.14", "friedrichstraße 123"], None, zone="Europe/Berlin")
def m07():
    calendar = ics("""BEGIN:VCALENDAR
PRODID:-//Mozilla.org/NONSGML Mozilla Calendar V1.1//EN
VERSION:2.0
METHOD:REQUEST
BEGIN:VTIMEZONE
TZID:Europe/Berlin
X-TZINFO:Europe/Berlin[2024a]
BEGIN:STANDARD
TZOFFSETTO:+010000
TZOFFSETFROM:+010000
TZNAME:CET
DTSTART:20251026T030000
END:STANDARD
BEGIN:DAYLIGHT
TZOFFSETTO:+020000
TZOFFSETFROM:+010000
TZNAME:CEST
DTSTART:20260329T020000
END:DAYLIGHT
END:VTIMEZONE
BEGIN:VEVENT
CREATED:20260303T081203Z
LAST-MODIFIED:20260303T081255Z
DTSTAMP:20260303T081255Z
UID:5e1f0c7a-2b9d-4f3e-8a61-0c4d7e2b9f18
SUMMARY:Projekt-Kickoff Nordlicht
ORGANIZER;RSVP=TRUE;PARTSTAT=ACCEPTED;ROLE=CHAIR:mailto:j.becker@nordlicht.de
ATTENDEE;RSVP=TRUE;PARTSTAT=NEEDS-ACTION;ROLE=REQ-PARTICIPANT:mailto:sam.rivera@example.com
DTSTART;TZID=Europe/Berlin:20260317T090000
DTEND;TZID=Europe/Berlin:20260317T103000
LOCATION:Raum 2.14\\, Friedrichstraße 123\\, 10117 Berlin
DESCRIPTION:Kurzes Kennenlernen und Zeitplan für die ersten drei Sprints.
SEQUENCE:0
TRANSP:OPAQUE
END:VEVENT
END:VCALENDAR""")
    plain = "Hallo Sam,\n\nanbei die Einladung zum Kickoff am Dienstag.\n\nViele Grüße\nJulia Becker\n"
    return f"""Content-Type: multipart/mixed; boundary="------------Zx1Yb2Wc3Vd4Ue5Tf6Sg7R"
Message-ID: <8f2a1c3e-5b7d-4e9f-a0c2-4d6e8f0a2b4c@nordlicht.de>
Date: Tue, 3 Mar 2026 09:12:55 +0100
MIME-Version: 1.0
User-Agent: Mozilla Thunderbird
Content-Language: de-DE
To: sam.rivera@example.com
From: Julia Becker <j.becker@nordlicht.de>
Subject: =?UTF-8?Q?Einladung=3A_Projekt-Kickoff_Nordlicht_=40_Di_17=2E_M=C3=A4r_2026?=
 =?UTF-8?Q?_09=3A00_-_10=3A30_=28CET=29?=

This is a multi-part message in MIME format.
--------------Zx1Yb2Wc3Vd4Ue5Tf6Sg7R
Content-Type: text/plain; charset=UTF-8; format=flowed
Content-Transfer-Encoding: quoted-printable

{qp(plain)}
--------------Zx1Yb2Wc3Vd4Ue5Tf6Sg7R
Content-Type: text/calendar; charset=UTF-8; method=REQUEST
Content-Transfer-Encoding: quoted-printable

{qp(calendar)}
--------------Zx1Yb2Wc3Vd4Ue5Tf6Sg7R
Content-Type: application/ics; name="invite.ics"
Content-Disposition: attachment; filename="invite.ics"
Content-Transfer-Encoding: base64

{b64(calendar)}
--------------Zx1Yb2Wc3Vd4Ue5Tf6Sg7R--
"""


EVENTBRITE = "https://www.eventbrite.com/e/spring-makers-fair-tickets-864201357913"


@case("m08-ticket-order-jsonld", BEFORE, ["spring makers fair", "makers fair"], "2026-03-28T10:00:00-04:00",
      "2026-03-28T16:00:00-04:00", ["brooklyn navy yard", "63 flushing ave"], EVENTBRITE)
def m08():
    markup = jsonld({
        "@context": "http://schema.org", "@type": "EventReservation", "reservationNumber": "11820937465",
        "reservationStatus": "http://schema.org/ReservationConfirmed",
        "underName": {"@type": "Person", "name": "Sam Rivera"},
        "reservationFor": {"@type": "Event", "name": "Spring Makers Fair", "url": EVENTBRITE,
                           "startDate": "2026-03-28T10:00:00-04:00", "endDate": "2026-03-28T16:00:00-04:00",
                           "location": {"@type": "Place", "name": "Brooklyn Navy Yard",
                                        "address": {"@type": "PostalAddress", "streetAddress": "63 Flushing Ave",
                                                    "addressLocality": "Brooklyn", "addressRegion": "NY",
                                                    "postalCode": "11205", "addressCountry": "US"}}},
        "ticketToken": "qrCode:11820937465001", "numSeats": "2"})
    html = f"""<!DOCTYPE html><html><head><meta charset="utf-8">{markup}</head>
<body style="font-family:Helvetica,Arial"><table width="600" align="center"><tr><td>
<p style="font-size:12px"><a href="https://www.eventbrite.com/email/view/11820937465">View in browser</a></p>
<h1>You&#39;re going to Spring Makers Fair!</h1>
<p>Order #11820937465 &middot; 2 &times; General Admission</p>
<p><b>Saturday, March 28, 2026 from 10:00 AM to 4:00 PM (EDT)</b></p>
<p>Brooklyn Navy Yard<br>63 Flushing Ave<br>Brooklyn, NY 11205</p>
<p><a href="https://www.eventbrite.com/mytickets/11820937465" style="background:#d1410c;color:#fff;padding:12px">View tickets</a></p>
<p><a href="{EVENTBRITE}">Event details</a> &middot; <a href="https://www.eventbrite.com/support/contact-organizer?eid=864201357913">Contact the organizer</a></p>
<p style="font-size:11px;color:#6f7287">This email was sent to sam.rivera@example.com &middot;
<a href="https://www.eventbrite.com/account-settings/email-preferences">Manage preferences</a> &middot;
<a href="https://www.eventbrite.com/unsubscribe?u=8c2e">Unsubscribe</a><br>Eventbrite, 95 Third Street, San Francisco, CA 94103</p>
</td></tr></table></body></html>"""
    return html_only("Your tickets for Spring Makers Fair", "Eventbrite <noreply@order.eventbrite.com>",
                     "Sun, 1 Mar 2026 21:40:12 +0000", html)


@case("m09-restaurant-reservation-jsonld", BEFORE, ["trattoria lupa", "dinner"], "2026-03-14T19:30:00-04:00",
      "2026-03-14T20:30:00-04:00", ["trattoria lupa", "170 thompson st"], None)
def m09():
    markup = jsonld({
        "@context": "http://schema.org", "@type": "FoodEstablishmentReservation", "reservationNumber": "OT-58214",
        "reservationStatus": "http://schema.org/Confirmed", "underName": {"@type": "Person", "name": "Sam Rivera"},
        "reservationFor": {"@type": "FoodEstablishment", "name": "Trattoria Lupa",
                           "address": {"@type": "PostalAddress", "streetAddress": "170 Thompson St",
                                       "addressLocality": "New York", "addressRegion": "NY", "postalCode": "10012",
                                       "addressCountry": "US"}},
        "startTime": "2026-03-14T19:30:00", "partySize": "4"})
    html = f"""<html><head>{markup}</head><body>
<div style="max-width:560px;margin:auto;font-family:Arial">
<h2>Your table is booked</h2>
<p>Sam, you&rsquo;re all set for <b>4 people</b> at <b>Trattoria Lupa</b>.</p>
<p>Saturday, March 14, 2026 at 7:30 PM</p>
<p>170 Thompson St, New York, NY 10012 &middot; (212) 555-0143</p>
<p><a href="https://www.opentable.example/book/view?rid=58214&amp;confnumber=2211&amp;token=ab12">Modify</a> |
<a href="https://www.opentable.example/book/cancel?rid=58214&amp;confnumber=2211&amp;token=ab12">Cancel</a></p>
<p style="font-size:11px"><a href="https://www.opentable.example/privacy">Privacy policy</a></p></div></body></html>"""
    return html_only("Reservation confirmed: Trattoria Lupa, Sat Mar 14 at 7:30 PM",
                     "OpenTable <reservations@opentable.example>", "Tue, 3 Mar 2026 18:02:41 +0000", html)


MEETUP = "https://www.meetup.com/rust-nyc/events/301234567/"


@case("m10-meetup-microdata", BEFORE, ["async in practice", "rust meetup"], "2026-03-19T18:30:00-04:00",
      "2026-03-19T20:30:00-04:00", ["civic hall", "124 east 14th street"], MEETUP)
def m10():
    html = f"""<html><body style="font-family:Graphik,Helvetica">
<p>New event from <b>Rust NYC</b></p>
<div itemscope itemtype="https://schema.org/Event">
  <h1 itemprop="name">Rust Meetup: Async in Practice</h1>
  <p><time itemprop="startDate" datetime="2026-03-19T18:30:00-04:00">Thursday, March 19 &middot; 6:30 PM</time>
  to <time itemprop="endDate" datetime="2026-03-19T20:30:00-04:00">8:30 PM EDT</time></p>
  <div itemprop="location" itemscope itemtype="https://schema.org/Place">
    <span itemprop="name">Civic Hall</span>
    <div itemprop="address" itemscope itemtype="https://schema.org/PostalAddress">
      <span itemprop="streetAddress">124 East 14th Street</span>,
      <span itemprop="addressLocality">New York</span>, <span itemprop="addressRegion">NY</span>
    </div>
  </div>
  <p itemprop="description">Three short talks on async Rust in production, then pizza.</p>
  <a itemprop="url" href="{MEETUP}" style="background:#f65858;color:#fff">Attend</a>
</div>
<p style="font-size:11px"><a href="https://www.meetup.com/account/comm/">Manage notification settings</a> &middot;
<a href="https://www.meetup.com/unsubscribe/?token=x9">Unsubscribe</a></p></body></html>"""
    return html_only("New event: Rust Meetup: Async in Practice", "Meetup <info@meetup.com>",
                     "Wed, 4 Mar 2026 15:20:00 +0000", html)


@case("m11-flight-jsonld", BEFORE, ["dl402", "dl 402", "flight 402"], "2026-03-22T08:05:00-04:00",
      "2026-03-22T11:20:00-07:00", ["jfk", "john f. kennedy"], None)
def m11():
    markup = jsonld({
        "@context": "http://schema.org", "@type": "FlightReservation", "reservationNumber": "GX7Q2M",
        "reservationStatus": "http://schema.org/ReservationConfirmed",
        "underName": {"@type": "Person", "name": "Sam Rivera"},
        "reservationFor": {"@type": "Flight", "flightNumber": "402",
                           "airline": {"@type": "Airline", "name": "Delta Air Lines", "iataCode": "DL"},
                           "departureAirport": {"@type": "Airport", "name": "John F. Kennedy International Airport",
                                                "iataCode": "JFK"},
                           "departureTime": "2026-03-22T08:05:00-04:00",
                           "arrivalAirport": {"@type": "Airport", "name": "Los Angeles International Airport",
                                              "iataCode": "LAX"},
                           "arrivalTime": "2026-03-22T11:20:00-07:00"},
        "airplaneSeat": "23C"})
    html = f"""<html><head>{markup}</head><body style="font-family:Arial">
<h2>Your trip confirmation: GX7Q2M</h2>
<table><tr><td><b>SUN 22 MAR</b></td><td>DELTA 402</td></tr>
<tr><td>Depart 8:05am</td><td>NEW YORK-KENNEDY (JFK)</td></tr>
<tr><td>Arrive 11:20am</td><td>LOS ANGELES (LAX)</td></tr>
<tr><td>Seat 23C</td><td>Main Cabin (V)</td></tr></table>
<p><a href="https://www.delta.example/mytrips/findPnr?confirmationNo=GX7Q2M">Manage my trip</a></p>
<p style="font-size:10px">Please do not reply to this email. <a href="https://www.delta.example/privacy">Privacy</a></p>
</body></html>"""
    return html_only("Your Flight Receipt - SAM RIVERA 22MAR26", "Delta Air Lines <DeltaAirLines@t.delta.example>",
                     "Sat, 28 Feb 2026 22:14:09 +0000", html)


@case("m12-cafe-references", BEFORE, ["wine tasting"], "2026-03-20T18:00:00-04:00", "2026-03-20T20:00:00-04:00",
      ["café lumière"], "https://cafelumiere.example.com/rsvp?event=42&src=mail")
def m12():
    html = """<html><body style="font-family:Georgia">
<p style="font-size:11px;text-align:center"><a href="https://us21.campaign-archive.example.com/?u=5f3a&amp;id=9c1e">View this email in your browser</a></p>
<h1>Spring Wine Tasting at Caf&eacute; Lumi&egrave;re</h1>
<p>Join us Friday, March 20, 6:00&ndash;8:00&nbsp;pm for an evening of Loire whites &amp; Beaujolais.</p>
<p>We&#8217;ll pour six wines with small plates from our kitchen. Tickets are $35 &mdash; members half price.</p>
<p>Caf&eacute; Lumi&egrave;re &middot; 41 Orchard St, New York</p>
<p style="text-align:center"><a href="https://cafelumiere.example.com/rsvp?event=42&amp;src=mail" style="background:#7a1f3d;color:#fff;padding:10px 18px">RSVP</a></p>
<p style="font-size:11px;color:#777">You&#x2019;re receiving this because you joined our list.<br>
<a href="https://cafelumiere.us21.list-manage.example.com/unsubscribe?u=5f3a&amp;id=77b2">unsubscribe from this list</a> &middot;
<a href="https://cafelumiere.us21.list-manage.example.com/profile?u=5f3a&amp;id=77b2">update subscription preferences</a></p>
</body></html>"""
    return html_only("Spring wine tasting =?utf-8?Q?=E2=80=93?= Friday 3/20", "=?utf-8?Q?Caf=C3=A9_Lumi=C3=A8re?= <hello@cafelumiere.example.com>",
                     "Mon, 2 Mar 2026 14:00:00 +0000", html,
                     "List-Unsubscribe: <https://cafelumiere.us21.list-manage.example.com/unsubscribe?u=5f3a&id=77b2>\n")


@case("m13-gmail-reply-coffee", BEFORE, ["coffee chat", "coffee"], "2026-03-12T15:00:00-04:00",
      "2026-03-12T16:00:00-04:00", ["blue bottle"], None)
def m13():
    plain = """Thursday at 3 works for me, see you then!

Sam

On Fri, Mar 6, 2026 at 10:41 AM Nadia Haddad <nadia.haddad@gmail.com>
wrote:

> Hi Sam,
>
> How about Thursday at 3pm at Blue Bottle on 8th Ave? Or Friday morning if
> that's easier.
>
> Nadia
>
"""
    return gmail_plain("Re: Coffee chat", "Sam Rivera <sam.rivera@example.com>", "Fri, 6 Mar 2026 12:03:17 -0500",
                       plain, "In-Reply-To: <CAJx1nadia@mail.gmail.com>\nReferences: <CAJx1nadia@mail.gmail.com>\n")


@case("m14-outlook-reply-moved", BEFORE, ["budget review"], "2026-03-11T11:00:00-04:00", "2026-03-11T12:00:00-04:00",
      ["room 4"], None)
def m14():
    plain = """Can we move it to 11am Wednesday instead? Tuesday is full of interviews.

Thanks,
Sam

________________________________
From: Marcus Webb <marcus.webb@contoso.com>
Sent: Friday, March 6, 2026 9:14 AM
To: Sam Rivera <sam.rivera@example.com>
Subject: Budget review

Hi Sam,

Let's do the budget review Tuesday, March 10 at 10am in Room 4.

Marcus
"""
    return f"""From: Sam Rivera <sam.rivera@example.com>
To: Marcus Webb <marcus.webb@contoso.com>
Subject: RE: Budget review
Thread-Topic: Budget review
Thread-Index: AQHcrT2xk3b1c9zYQ0GUd2aW0XbL0A==
Date: Fri, 6 Mar 2026 15:02:33 +0000
Message-ID: <SA1PR11MB8470C2D3E4F5A6B7C8D9SA1PR11MB8470namp@SA1PR11MB8470.namprd11.prod.outlook.com>
In-Reply-To: <BN8PR11MB3634marcus@BN8PR11MB3634.namprd11.prod.outlook.com>
Content-Type: text/plain; charset="us-ascii"
Content-Transfer-Encoding: quoted-printable
MIME-Version: 1.0

{qp(plain)}
"""


@case("m15-gmail-forward-conference", BEFORE, ["parent-teacher conference", "parent teacher conference"],
      "2026-03-19T16:00:00-04:00", "2026-03-19T16:20:00-04:00", ["room 112"], None)
def m15():
    plain = """FYI - can you take this one?

---------- Forwarded message ---------
From: Ms. Alvarez <m.alvarez@lincoln-elementary.example.org>
Date: Mon, Mar 2, 2026 at 8:15 AM
Subject: Parent-teacher conference
To: Sam Rivera <sam.rivera@example.com>


Dear families,

Your parent-teacher conference is on Thursday, March 19 from 4:00 to 4:20 pm in Room 112.
Please let me know if you need another time.

Ms. Alvarez
"""
    return gmail_plain("Fwd: Parent-teacher conference", "Jordan Rivera <jordan.rivera@gmail.com>",
                       "Mon, 2 Mar 2026 19:31:05 -0500", plain)


@case("m16-apple-forward-tomorrow", BEFORE, ["dinner"], "2026-03-06T19:30:00-05:00", "2026-03-06T20:30:00-05:00",
      ["oliva"], None)
def m16():
    plain = """Look what Tom sent!

Begin forwarded message:

From: Tom Becker <tom.becker@me.com>
Subject: Dinner
Date: March 5, 2026 at 10:02:11 AM EST
To: Sam Rivera <sam.rivera@example.com>

Dinner tomorrow at 7:30pm at Oliva? I booked a table for four.

Tom
"""
    return f"""From: Sam Rivera <sam.rivera@example.com>
Content-Type: text/plain;
\tcharset=utf-8
Content-Transfer-Encoding: quoted-printable
Mime-Version: 1.0 (Mac OS X Mail 16.0 \\(3774.400.31\\))
Subject: Fwd: Dinner
Date: Thu, 5 Mar 2026 10:20:44 -0500
Message-Id: <A1B2C3D4-E5F6-4789-9ABC-DEF012345678@example.com>
To: Alex Kim <alex.kim@example.com>

{qp(plain)}
"""


@case("m17-attached-message-board", BEFORE, ["board meeting"], "2026-03-24T09:00:00-04:00", "2026-03-24T10:00:00-04:00",
      ["harbor room"], None)
def m17():
    inner = """From: Helen Park <helen.park@northwind.example>
To: Board <board@northwind.example>
Subject: Board meeting
Date: Tue, 3 Mar 2026 16:40:00 -0500
Message-ID: <20260303164000.1234@northwind.example>
MIME-Version: 1.0
Content-Type: text/plain; charset="utf-8"
Content-Transfer-Encoding: 7bit

The board meets on Tuesday, March 24 at 9:00 am in the Harbor Room.
Agenda to follow.

Helen
"""
    return f"""From: Chris Duval <chris.duval@northwind.example>
To: Sam Rivera <sam.rivera@example.com>
Subject: see attached
Date: Wed, 4 Mar 2026 09:05:00 -0500
MIME-Version: 1.0
Content-Type: multipart/mixed; boundary="=-b0aRdMeEtInG"

--=-b0aRdMeEtInG
Content-Type: text/plain; charset="utf-8"
Content-Transfer-Encoding: 7bit

Sam, please put this in your calendar.

--=-b0aRdMeEtInG
Content-Type: message/rfc822
Content-Disposition: attachment; filename="Board meeting.eml"

{inner}
--=-b0aRdMeEtInG--
"""


@case("m18-type-without-subtype", AFTER, ["volunteer shift"], "2026-03-14T09:00:00-04:00", "2026-03-14T13:00:00-04:00",
      ["food bank", "22 cedar st"], None)
def m18():
    # An old list server writes the type without its subtype.
    return """From: Volunteer Desk <volunteers@cedarfoodbank.example.org>
To: sam.rivera@example.com
Subject: Volunteer shift
Date: Mon, 2 Mar 2026 08:00:00 -0500
MIME-Version: 1.0
Content-Type: text
Content-Transfer-Encoding: 7bit

Hi Sam,

Your volunteer shift is Saturday March 14, 9am-1pm at the Food Bank, 22 Cedar St.
Wear closed shoes.

Thanks!
"""


TEAMS_QBR = "https://teams.microsoft.com/l/meetup-join/19%3ameeting_ZGQ4YzE5NTktOWFkNi00%40thread.v2/0?context=%7b%22Tid%22%3a%229a1b%22%7d"


@case("m19-outlook-pacific-qbr", AFTER, ["quarterly business review", "qbr"], "2026-03-18T09:00:00-07:00",
      "2026-03-18T10:00:00-07:00", None, TEAMS_QBR, zone="America/Los_Angeles")
def m19():
    calendar = ics(f"""BEGIN:VCALENDAR
METHOD:REQUEST
PRODID:Microsoft Exchange Server 2010
VERSION:2.0
{PACIFIC_VTIMEZONE}
BEGIN:VEVENT
ORGANIZER;CN=Grace Liu:mailto:grace.liu@fabrikam.com
ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN=Sam Rivera:mailto:sam.rivera@example.com
DESCRIPTION;LANGUAGE=en-US:Quarterly business review with the account team.\\n
UID:040000008200E00074C5B7101A82E0080000000090F1A2B3C4D5DC01000000000000000010000000
SUMMARY;LANGUAGE=en-US:Quarterly business review
DTSTART;TZID=Pacific Standard Time:20260318T090000
DTEND;TZID=Pacific Standard Time:20260318T100000
CLASS:PUBLIC
PRIORITY:5
DTSTAMP:20260304T230112Z
TRANSP:OPAQUE
STATUS:CONFIRMED
SEQUENCE:0
LOCATION;LANGUAGE=en-US:Microsoft Teams Meeting
X-MICROSOFT-SKYPETEAMSMEETINGURL:{TEAMS_QBR}
END:VEVENT
END:VCALENDAR""")
    plain = f"""Quarterly business review with the account team.

________________________________________________________________________________
Microsoft Teams Need help?<https://aka.ms/JoinTeamsMeeting?omkt=en-US>
Join the meeting now<{TEAMS_QBR}>
Meeting ID: 248 901 776 215
Passcode: Lm3pR8
________________________________________________________________________________
"""
    html = f"""<html><body><div>Quarterly business review with the account team.</div>
<div><a href="https://aka.ms/JoinTeamsMeeting?omkt=en-US">Need help?</a></div>
<div><a href="{TEAMS_QBR}">Join the meeting now</a></div><div>Meeting ID: 248 901 776 215</div></body></html>"""
    return outlook_invitation("Quarterly business review", "Grace Liu <grace.liu@fabrikam.com>",
                              "Wed, 4 Mar 2026 23:01:12 +0000", plain, html, calendar)


@case("m20-lunch-tomorrow-sent-friday", AFTER, ["lunch"], "2026-03-07T12:30:00-05:00", "2026-03-07T13:30:00-05:00",
      ["sweetgreen"], None)
def m20():
    return gmail_plain("Lunch tomorrow?", "Priya Shah <priya.shah@gmail.com>", "Fri, 6 Mar 2026 16:45:10 -0500",
                       "Lunch tomorrow at 12:30 at Sweetgreen on Broadway? My treat.\n\nPriya\n")


@case("m21-hotel-reservation-jsonld", AFTER, ["hotel alpina"], "2026-04-10T15:00:00+02:00", "2026-04-12T11:00:00+02:00",
      ["hotel alpina"], None)
def m21():
    markup = jsonld({
        "@context": "http://schema.org", "@type": "LodgingReservation", "reservationNumber": "4471-2290",
        "reservationStatus": "http://schema.org/ReservationConfirmed",
        "underName": {"@type": "Person", "name": "Sam Rivera"},
        "reservationFor": {"@type": "LodgingBusiness", "name": "Hotel Alpina",
                           "address": {"@type": "PostalAddress", "streetAddress": "Dorfstrasse 8",
                                       "addressLocality": "Grindelwald", "postalCode": "3818",
                                       "addressCountry": "CH"},
                           "telephone": "+41 33 555 01 22"},
        "checkinTime": "2026-04-10T15:00:00+02:00", "checkoutTime": "2026-04-12T11:00:00+02:00"})
    html = f"""<html><head>{markup}</head><body style="font-family:BlinkMacSystemFont,Arial">
<h2>Booking confirmed &ndash; Hotel Alpina</h2>
<p>Check-in: Fri 10 April 2026 (from 15:00)<br>Check-out: Sun 12 April 2026 (until 11:00)</p>
<p>Dorfstrasse 8, 3818 Grindelwald, Switzerland</p>
<p><a href="https://secure.booking.example/myreservations.html?bn=44712290&amp;pincode=1234">Manage booking</a></p>
</body></html>"""
    return html_only("Your booking is confirmed at Hotel Alpina", "Booking <noreply@booking.example>",
                     "Sat, 7 Mar 2026 11:22:33 +0000", html)


GOTO = "https://attendee.gotowebinar.com/register/5518203374629988438"


@case("m22-webinar-register-links", AFTER, ["cloud costs", "finops"], "2026-03-25T13:00:00-04:00",
      "2026-03-25T14:00:00-04:00", None, GOTO)
def m22():
    html = f"""<html><body><table width="640" align="center" style="font-family:Arial">
<tr><td style="font-size:11px;text-align:right"><a href="https://go.cloudwise.example/webmail/1234/5678/abc">View in browser</a></td></tr>
<tr><td><h1>Cutting cloud costs without cutting corners</h1>
<p>A live FinOps webinar &middot; Wednesday, March 25 &middot; 1:00&ndash;2:00 PM ET</p>
<p>Our engineers walk through the five changes that saved customers 30% last year.</p>
<p><a href="https://www.cloudwise.example/blog/finops-2026">Read the blog post</a></p>
<p style="text-align:center"><a href="{GOTO}" style="background:#0b5cff;color:#fff;padding:14px 28px">Register now</a></p>
<p style="font-size:11px;color:#888"><a href="https://go.cloudwise.example/hs/manage-preferences/unsubscribe?d=Vn">Manage preferences</a> &middot;
<a href="https://go.cloudwise.example/hs/manage-preferences/unsubscribe-all?d=Vn">Unsubscribe</a></p></td></tr></table></body></html>"""
    return html_only("Webinar: Cutting cloud costs without cutting corners (Mar 25)",
                     "Cloudwise Events <events@cloudwise.example>", "Tue, 3 Mar 2026 15:00:00 +0000", html)


@case("m23-google-multi-day-conference", AFTER, ["devopsdays boston", "devopsdays"], "2026-04-15T00:00:00-04:00",
      "2026-04-18T00:00:00-04:00", ["boston convention", "415 summer street"], None, all_day=True)
def m23():
    calendar = ics("""BEGIN:VCALENDAR
PRODID:-//Google Inc//Google Calendar 70.9054//EN
VERSION:2.0
CALSCALE:GREGORIAN
METHOD:REQUEST
BEGIN:VEVENT
DTSTART;VALUE=DATE:20260415
DTEND;VALUE=DATE:20260418
DTSTAMP:20260305T120501Z
ORGANIZER;CN=Leah Okafor:mailto:leah@brightloop.io
UID:1a3c5e7g9i2k4m6o8q0s2u4w6y@google.com
ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN=sam.rivera@example.com;X-NUM-GUESTS=0:mailto:sam.rivera@example.com
DESCRIPTION:Booth duty schedule to follow.
LOCATION:Boston Convention and Exhibition Center\\, 415 Summer Street\\, Boston\\, MA 02210\\, USA
SEQUENCE:0
STATUS:CONFIRMED
SUMMARY:DevOpsDays Boston
TRANSP:TRANSPARENT
END:VEVENT
END:VCALENDAR""")
    plain = """You have been invited to the following event.

DevOpsDays Boston
Wednesday Apr 15 – Friday Apr 17, 2026

Boston Convention and Exhibition Center, 415 Summer Street, Boston, MA 02210, USA
View map https://www.google.com/maps/search/Boston+Convention+and+Exhibition+Center

Booth duty schedule to follow.

Invitation from Google Calendar: https://calendar.google.com/calendar/
"""
    html = """<html><body><h2>DevOpsDays Boston</h2><div>Wednesday Apr 15 &ndash; Friday Apr 17, 2026</div>
<div>Boston Convention and Exhibition Center, 415 Summer Street, Boston, MA 02210, USA</div></body></html>"""
    return google_invitation("Invitation: DevOpsDays Boston @ Wed Apr 15 - Fri Apr 17, 2026 (sam.rivera@example.com)",
                             "Leah Okafor <leah@brightloop.io>", "Thu, 05 Mar 2026 12:05:02 +0000", plain, html,
                             calendar)


TICKET_HTML = """<html><body style="font-family:DejaVu Sans;margin:48px">
<div style="border:2px solid #222;padding:24px;width:620px">
<div style="font-size:13px;letter-spacing:2px">TICKETLINE &middot; MOBILE ENTRY</div>
<h1 style="font-size:34px;margin:12px 0">The Lumineers</h1>
<div style="font-size:20px">Madison Square Garden</div>
<div style="font-size:20px">Friday, April 24, 2026 &middot; 8:00 PM</div>
<p>Section 112 &middot; Row 8 &middot; Seat 5<br>Doors open 6:30 PM</p>
<p style="font-size:12px">Order 41-22917/NY1 &middot; Sam Rivera</p></div></body></html>"""


@case("m24-pdf-ticket-attachment", AFTER, ["lumineers"], "2026-04-24T20:00:00-04:00", "2026-04-24T21:00:00-04:00",
      ["madison square garden"], None)
def m24():
    return f"""From: Ticketline <orders@ticketline.example>
To: sam.rivera@example.com
Subject: Your tickets are ready
Date: Fri, 27 Feb 2026 18:00:00 +0000
MIME-Version: 1.0
Content-Type: multipart/mixed; boundary="----=_Part_5512_1029384756.1772215200000"

------=_Part_5512_1029384756.1772215200000
Content-Type: text/plain; charset=UTF-8
Content-Transfer-Encoding: 7bit

Hi Sam,

Your e-tickets are attached. Show the PDF at the door.

Ticketline

------=_Part_5512_1029384756.1772215200000
Content-Type: application/pdf; name=tickets-41-22917.pdf
Content-Transfer-Encoding: base64
Content-Disposition: attachment; filename=tickets-41-22917.pdf

{b64(printed_pdf(TICKET_HTML))}
------=_Part_5512_1029384756.1772215200000--
"""


@case("m25-outlook-cancel-berlin", AFTER, ["team offsite"], "2026-03-26T09:00:00+01:00", "2026-03-26T17:00:00+01:00",
      ["spreespeicher"], None, zone="Europe/Berlin")
def m25():
    calendar = ics(f"""BEGIN:VCALENDAR
METHOD:CANCEL
PRODID:Microsoft Exchange Server 2010
VERSION:2.0
{WEST_EUROPE_VTIMEZONE}
BEGIN:VEVENT
ORGANIZER;CN=Katrin Vogel:mailto:katrin.vogel@contoso.de
ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=FALSE;CN=Sam Rivera:mailto:sam.rivera@example.com
DESCRIPTION;LANGUAGE=de-DE:Leider verschoben.\\n
UID:040000008200E00074C5B7101A82E00800000000D0C1B2A3F4E5DC01000000000000000010000000
SUMMARY;LANGUAGE=de-DE:Abgesagt: Team offsite
DTSTART;TZID=W. Europe Standard Time:20260326T090000
DTEND;TZID=W. Europe Standard Time:20260326T170000
CLASS:PUBLIC
PRIORITY:1
DTSTAMP:20260306T090000Z
TRANSP:TRANSPARENT
STATUS:CANCELLED
SEQUENCE:2
LOCATION;LANGUAGE=de-DE:Spreespeicher\\, Stralauer Allee 2\\, Berlin
END:VEVENT
END:VCALENDAR""")
    return outlook_invitation("Abgesagt: Team offsite", "Katrin Vogel <katrin.vogel@contoso.de>",
                              "Fri, 6 Mar 2026 09:00:00 +0000", "Leider verschoben.\n",
                              "<html><body><div>Leider verschoben.</div></body></html>", calendar, "CANCEL")


def write(name, text):
    lines = text.strip("\n").split("\n")
    (HERE / f"{name}.eml").write_bytes(("\r\n".join(lines) + "\r\n").encode("utf-8"))


if __name__ == "__main__":
    for name, build, expected in CASES:
        write(name, build())
        (HERE / f"{name}.expected.json").write_text(json.dumps(expected, ensure_ascii=False, indent=2) + "\n")
