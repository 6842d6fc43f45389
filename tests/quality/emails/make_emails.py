#!/usr/bin/env python3
"""Writes the e-mail cases of the quality corpus byte by byte, as the clients named in each
message send them (line ends, transfer encodings, charsets, encoded words).

The committed .eml files are the cases; this script only saves typing the encodings.
Run it from anywhere: python3 tests/quality/emails/make_emails.py
"""

import base64
import pathlib
import quopri

HERE = pathlib.Path(__file__).resolve().parent


def qp(text, charset="utf-8"):
    return quopri.encodestring(text.replace("\r\n", "\n").encode(charset)).decode("ascii")


def b64(text, charset="utf-8"):
    data = text.encode(charset) if isinstance(text, str) else text
    encoded = base64.b64encode(data).decode("ascii")
    return "\n".join(encoded[i:i + 76] for i in range(0, len(encoded), 76))


def word_b(text, charset="utf-8"):
    return f"=?{charset}?B?{base64.b64encode(text.encode(charset)).decode('ascii')}?="


def word_q(text, charset="iso-8859-1"):
    encoded = "".join(c if c.isalnum() and ord(c) < 128 else "_" if c == " " else
                      "".join(f"={b:02X}" for b in c.encode(charset)) for c in text)
    return f"=?{charset}?Q?{encoded}?="


def write(name, text, crlf=True, charset="utf-8"):
    """Saves a message given with \\n line ends; 8-bit bodies are written in their charset."""
    lines = text.strip("\n").split("\n")
    data = ("\r\n" if crlf else "\n").join(lines) + ("\r\n" if crlf else "\n")
    (HERE / f"{name}.eml").write_bytes(data.encode(charset))


class Batch:
    """The messages of one script, in the order they are written; used as a decorator."""

    def __init__(self):
        self.messages = []

    def __call__(self, function):
        self.messages.append(function)
        return function

    def write_all(self):
        for make in self.messages:
            make()


def with_crlf(text):
    return text.replace("\n", "\r\n")


message = Batch()


@message
def e01_calendar_invitation():
    plain = """Vendor demo: Acme Analytics
Tuesday Mar 10, 2026 ⋅ 1pm – 2pm
Eastern Time - New York

Join with Google Meet
https://meet.google.com/qfr-bwzn-kea

Join by phone
(US) +1 929-277-4103 PIN: 410 229 384#

More phone numbers
https://tel.meet/qfr-bwzn-kea?pin=8410229384

Guests
Sam Rivera - organizer
jordan.lee@example.com
priya.raman@example.com
View all guest info https://calendar.google.com/calendar/event?action=VIEW&eid=NWtmM2JxZ2w5cXY&tok=MTkjc2Ft&ctz=America%2FNew_York&hl=en&es=0

Reply for jordan.lee@example.com
Yes https://calendar.google.com/calendar/event?action=RESPOND&eid=NWtmM2JxZ2w5cXY&rst=1&tok=MTkjc2Ft&ctz=America%2FNew_York&hl=en&es=0
No https://calendar.google.com/calendar/event?action=RESPOND&eid=NWtmM2JxZ2w5cXY&rst=2&tok=MTkjc2Ft&ctz=America%2FNew_York&hl=en&es=0

Invitation from Google Calendar: https://calendar.google.com/calendar/

You are receiving this email because you are an attendee on the event.
"""
    html = """<span itemscope itemtype="http://schema.org/InformAction"><span style="display:none" itemprop="about" itemscope itemtype="http://schema.org/Person"><meta itemprop="description" content="Invitation from Sam Rivera"/></span></span><div style="font-family:Roboto,sans-serif">
<h2 style="font-size:22px">Vendor demo: Acme Analytics</h2>
<table><tr><td style="color:#5f6368">When</td><td>Tuesday Mar 10, 2026 &#8901; 1pm &ndash; 2pm (Eastern Time - New York)</td></tr>
<tr><td style="color:#5f6368">Joining info</td><td><a href="https://meet.google.com/qfr-bwzn-kea" style="color:#1a73e8">Join with Google Meet</a><br>meet.google.com/qfr-bwzn-kea<br>Join by phone: (US) +1 929-277-4103 PIN: 410 229 384#</td></tr>
<tr><td style="color:#5f6368">Guests</td><td>Sam Rivera - organizer<br>jordan.lee@example.com<br>priya.raman@example.com</td></tr></table>
<p><a href="https://calendar.google.com/calendar/event?action=RESPOND&amp;eid=NWtmM2JxZ2w5cXY&amp;rst=1&amp;tok=MTkjc2Ft&amp;ctz=America%2FNew_York&amp;hl=en&amp;es=0">Yes</a> &middot; <a href="https://calendar.google.com/calendar/event?action=RESPOND&amp;eid=NWtmM2JxZ2w5cXY&amp;rst=2&amp;tok=MTkjc2Ft&amp;ctz=America%2FNew_York&amp;hl=en&amp;es=0">No</a></p>
<p style="font-size:11px;color:#70757a">Invitation from Google Calendar. You are receiving this email because you are an attendee on the event.</p></div>
"""
    calendar = """BEGIN:VCALENDAR
PRODID:-//Google Inc//Google Calendar 70.9054//EN
VERSION:2.0
CALSCALE:GREGORIAN
METHOD:REQUEST
BEGIN:VTIMEZONE
TZID:America/New_York
X-LIC-LOCATION:America/New_York
BEGIN:DAYLIGHT
TZOFFSETFROM:-0500
TZOFFSETTO:-0400
TZNAME:EDT
DTSTART:19700308T020000
RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU
END:DAYLIGHT
BEGIN:STANDARD
TZOFFSETFROM:-0400
TZOFFSETTO:-0500
TZNAME:EST
DTSTART:19701101T020000
RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU
END:STANDARD
END:VTIMEZONE
BEGIN:VEVENT
DTSTART;TZID=America/New_York:20260310T130000
DTEND;TZID=America/New_York:20260310T140000
DTSTAMP:20260305T151204Z
ORGANIZER;CN=Sam Rivera:mailto:sam.rivera@example.com
UID:5kf3bqgl9qv@google.com
ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=
 TRUE;CN=jordan.lee@example.com;X-NUM-GUESTS=0:mailto:jordan.lee@example.com
X-GOOGLE-CONFERENCE:https://meet.google.com/qfr-bwzn-kea
CREATED:20260305T151203Z
DESCRIPTION:Join with Google Meet: https://meet.google.com/qfr-bwzn-kea
LAST-MODIFIED:20260305T151203Z
LOCATION:
SEQUENCE:0
STATUS:CONFIRMED
SUMMARY:Vendor demo: Acme Analytics
TRANSP:OPAQUE
END:VEVENT
END:VCALENDAR
"""
    calendar_file = calendar.replace("\n", "\r\n")
    write("e01-calendar-invitation", f"""Return-Path: <sam.rivera@example.com>
MIME-Version: 1.0
Date: Thu, 05 Mar 2026 15:12:04 +0000
Reply-To: Sam Rivera <sam.rivera@example.com>
Sender: Google Calendar <calendar-notification@google.com>
Message-ID: <calendar-4e1f0b7a-2c7d-4b6f-9d77-0c2f4d8e1a55@google.com>
Subject: Invitation: Vendor demo: Acme Analytics @ Tue Mar 10, 2026 1pm - 2pm (EDT) (jordan.lee@example.com)
From: Sam Rivera <sam.rivera@example.com>
To: jordan.lee@example.com
Content-Type: multipart/mixed; boundary="000000000000a1c3f50613a9e2b1"

--000000000000a1c3f50613a9e2b1
Content-Type: multipart/alternative; boundary="000000000000a1c3f20613a9e2af"

--000000000000a1c3f20613a9e2af
Content-Type: text/plain; charset="UTF-8"; format=flowed; delsp=yes
Content-Transfer-Encoding: base64

{b64(plain)}
--000000000000a1c3f20613a9e2af
Content-Type: text/html; charset="UTF-8"
Content-Transfer-Encoding: quoted-printable

{qp(html)}
--000000000000a1c3f20613a9e2af
Content-Type: text/calendar; charset="UTF-8"; method=REQUEST
Content-Transfer-Encoding: 7bit

{calendar}
--000000000000a1c3f20613a9e2af--

--000000000000a1c3f50613a9e2b1
Content-Type: application/ics; name="invite.ics"
Content-Disposition: attachment; filename="invite.ics"
Content-Transfer-Encoding: base64

{b64(calendar_file)}
--000000000000a1c3f50613a9e2b1--
""")


@message
def e02_outlook_teams_review():
    plain = """Hi all,

Setting time aside for the Q1 business review with Northwind. Deck will be shared the day before.

Thanks,
Karen

________________________________________________________________________________
Microsoft Teams meeting
Join on your computer, mobile app or room device
Click here to join the meeting<https://teams.microsoft.com/l/meetup-join/19%3ameeting_Y2E3ZTI1NGQtOWM4Yi00ZjFjLWE2OTEtMzQ1ZmE3YjE5ZDAx%40thread.v2/0?context=%7b%22Tid%22%3a%22b1c3e5a7-0d2f-4e6a-8c9b-1a2b3c4d5e6f%22%2c%22Oid%22%3a%227f6e5d4c-3b2a-4190-8f7e-6d5c4b3a2910%22%7d>
Meeting ID: 231 554 910 286
Passcode: Qw3x8D
Download Teams<https://www.microsoft.com/en-us/microsoft-teams/download-app> | Join on the web<https://www.microsoft.com/microsoft-teams/join-a-meeting>
Or call in (audio only)
+1 929-352-1887,,708144219#   United States, New York City
Phone Conference ID: 708 144 219#
Find a local number<https://dialin.teams.microsoft.com/6f4b2a1e-9d3c-4e8f-a7b6-c5d4e3f2a1b0?id=708144219> | Reset PIN<https://dialin.teams.microsoft.com/usp/pstnconferencing>
Learn More<https://aka.ms/JoinTeamsMeeting> | Meeting options<https://teams.microsoft.com/meetingOptions/?organizerId=7f6e5d4c-3b2a-4190-8f7e-6d5c4b3a2910&tenantId=b1c3e5a7-0d2f-4e6a-8c9b-1a2b3c4d5e6f&threadId=19_meeting_Y2E3ZTI1NGQtOWM4Yi00ZjFjLWE2OTEtMzQ1ZmE3YjE5ZDAx@thread.v2&messageId=0&language=en-US>
________________________________________________________________________________

"""
    html = """<html xmlns:o="urn:schemas-microsoft-com:office:office"><head><meta http-equiv="Content-Type" content="text/html; charset=windows-1252"><style><!-- p.MsoNormal {margin:0in; font-size:11.0pt; font-family:"Calibri",sans-serif;} --></style></head>
<body lang="EN-US"><div class="WordSection1">
<p class="MsoNormal">Hi all,</p><p class="MsoNormal">&nbsp;</p>
<p class="MsoNormal">Setting time aside for the Q1 business review with Northwind. Deck will be shared the day before.</p><p class="MsoNormal">&nbsp;</p>
<p class="MsoNormal">Thanks,<br>Karen</p>
<div style="width:100%;height:20px"><span style="white-space:nowrap;color:#5F5F5F;opacity:.36">________________________________________________________________________________</span></div>
<div class="me-email-text" lang="en-US" style="color:#252424;font-family:'Segoe UI','Helvetica Neue',Helvetica,Arial,sans-serif">
<div style="margin-top:24px;margin-bottom:20px"><span style="font-size:24px;color:#252424">Microsoft Teams meeting</span></div>
<div style="margin-bottom:20px"><div style="margin-top:0px;margin-bottom:0px;font-weight:bold"><span style="font-size:14px;color:#252424">Join on your computer, mobile app or room device</span></div>
<a class="me-email-headline" style="font-size:14px;font-family:'Segoe UI Semibold','Segoe UI','Helvetica Neue',Helvetica,Arial,sans-serif;text-decoration:underline;color:#6264a7" href="https://teams.microsoft.com/l/meetup-join/19%3ameeting_Y2E3ZTI1NGQtOWM4Yi00ZjFjLWE2OTEtMzQ1ZmE3YjE5ZDAx%40thread.v2/0?context=%7b%22Tid%22%3a%22b1c3e5a7-0d2f-4e6a-8c9b-1a2b3c4d5e6f%22%2c%22Oid%22%3a%227f6e5d4c-3b2a-4190-8f7e-6d5c4b3a2910%22%7d" target="_blank" rel="noreferrer noopener">Click here to join the meeting</a></div>
<div style="margin-bottom:20px;margin-top:20px"><div style="margin-bottom:4px"><span style="font-size:14px;color:#252424">Meeting ID: <span style="font-size:16px;color:#252424">231 554 910 286</span></span><br><span style="font-size:14px;color:#252424">Passcode: </span><span style="font-size:16px;color:#252424">Qw3x8D</span></div></div>
<div style="margin-bottom:24px;overflow:hidden;white-space:nowrap">Or call in (audio only)<br>+1 929-352-1887,,708144219# United States, New York City<br>Phone Conference ID: 708 144 219#</div>
</div></div></body></html>
"""
    write("e02-outlook-teams-review", f"""Received: from BN8PR12MB3412.namprd12.prod.outlook.com (2603:10b6:408:63::24) by
 SN6PR12MB2718.namprd12.prod.outlook.com with HTTPS; Fri, 6 Mar 2026 14:20:33 +0000
From: Karen Holt <karen.holt@northwind-partners.com>
To: Jordan Lee <jordan.lee@example.com>, Priya Raman <priya.raman@example.com>
Subject: Q1 business review - Northwind
Thread-Topic: Q1 business review - Northwind
Thread-Index: AdqMe3Q8kT2v1u9bR0OC7TzM8mY2xQ==
Date: Fri, 6 Mar 2026 14:20:31 +0000
Message-ID: <BN8PR12MB34121C9E5A7D2F1B8E4C0B2AD1A92@BN8PR12MB3412.namprd12.prod.outlook.com>
Accept-Language: en-US
Content-Language: en-US
X-MS-Has-Attach:
X-MS-TNEF-Correlator:
Content-Type: multipart/alternative;
	boundary="_000_BN8PR12MB34121C9E5A7D2F1B8E4C0B2AD1A92BN8PR12MB3412namp_"
MIME-Version: 1.0

--_000_BN8PR12MB34121C9E5A7D2F1B8E4C0B2AD1A92BN8PR12MB3412namp_
Content-Type: text/plain; charset="us-ascii"
Content-Transfer-Encoding: quoted-printable

When: Thursday, March 12, 2026 2:00 PM-3:30 PM (UTC-05:00) Eastern Time (US & Canada).
Where: Microsoft Teams Meeting

{qp(plain, "ascii")}
--_000_BN8PR12MB34121C9E5A7D2F1B8E4C0B2AD1A92BN8PR12MB3412namp_
Content-Type: text/html; charset="windows-1252"
Content-Transfer-Encoding: quoted-printable

{qp(html.replace('<p class="MsoNormal">Hi all,', '<p class="MsoNormal">When: Thursday, March 12, 2026 2:00 PM-3:30 PM (UTC-05:00) Eastern Time (US &amp; Canada).<br>Where: Microsoft Teams Meeting</p><p class="MsoNormal">&nbsp;</p><p class="MsoNormal">Hi all,'), "cp1252")}
--_000_BN8PR12MB34121C9E5A7D2F1B8E4C0B2AD1A92BN8PR12MB3412namp_--
""")


@message
def e03_forwarded_zoom():
    body = """Can you cover this one for me? I'm out that afternoon.

---------- Forwarded message ---------
From: Elena Marsh <emarsh@brightwater.org>
Date: Thu, Mar 5, 2026 at 10:41 AM
Subject: Board prep call
To: Chris Doyle <chris@example.com>


Hi Chris,

Elena Marsh is inviting you to a scheduled Zoom meeting.

Topic: Board prep call
Time: Mar 16, 2026 04:00 PM Eastern Time (US and Canada)

Join Zoom Meeting
https://brightwater.zoom.us/j/91837465521?pwd=Q2hNdWx0aVBhc3MxMjM0NTY3ODkw.1

Meeting ID: 918 3746 5521
Passcode: 773310

---

One tap mobile
+16469313860,,91837465521#,,,,*773310# US
+13017158592,,91837465521#,,,,*773310# US (Washington DC)

Thanks,
Elena

--
Elena Marsh
Executive Director, Brightwater Foundation
(617) 555-0133 | brightwater.org
"""
    escaped = body.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    html = '<div dir="ltr">' + escaped.replace("\n", "<br>\n") + "</div>\n"
    write("e03-forwarded-zoom", f"""MIME-Version: 1.0
Date: Fri, 6 Mar 2026 08:03:52 -0500
Message-ID: <CAF9x2q+Lr8cT0mP7uD4wKk2n1vZ=QeY4gH5@mail.gmail.com>
Subject: Fwd: Board prep call
From: Chris Doyle <chris@example.com>
To: Jordan Lee <jordan.lee@example.com>
Content-Type: multipart/alternative; boundary="0000000000004f8c2b0613c1d7e5"

--0000000000004f8c2b0613c1d7e5
Content-Type: text/plain; charset="UTF-8"
Content-Transfer-Encoding: quoted-printable

{qp(body)}
--0000000000004f8c2b0613c1d7e5
Content-Type: text/html; charset="UTF-8"
Content-Transfer-Encoding: quoted-printable

{qp(html)}
--0000000000004f8c2b0613c1d7e5--
""")


@message
def e04_reservation_html_only():
    html = """<!DOCTYPE html><html><head><meta charset="utf-8"><title>Your reservation is confirmed</title></head>
<body style="margin:0;background:#f4f1ec">
<div style="display:none;max-height:0;overflow:hidden">Friday, March 13 at 8:15 PM for 2 &#847;&zwnj;&nbsp;&#847;&zwnj;&nbsp;</div>
<table width="100%" cellpadding="0" cellspacing="0"><tr><td align="center">
<p style="font-size:11px"><a href="https://click.mail.resy.example.com/ls/click?upn=u001.Vw3lq8ZkT2mP0-2F9xY&amp;v=view">View in browser</a></p>
<table width="600" style="background:#ffffff">
<tr><td><img src="https://img.resy.example.com/logo.png" alt="Reservations" width="120"></td></tr>
<tr><td style="font-size:26px;font-family:Georgia,serif">Your reservation is confirmed</td></tr>
<tr><td style="font-size:20px"><b>Pomodoro Rosso</b></td></tr>
<tr><td>Friday, March 13 at 8:15 PM<br>Party of 2 &middot; Dining room</td></tr>
<tr><td>319 Hanover St, Boston, MA 02113</td></tr>
<tr><td><a href="https://resy.example.com/reservations/7QK2M9?token=hx81Jd0aP" style="background:#e4002b;color:#fff;padding:12px 24px">Manage reservation</a></td></tr>
<tr><td style="font-size:12px;color:#777">Cancellation policy: cancel by Thursday, March 12 at 8:15 PM to avoid a $25 per person fee.</td></tr>
<tr><td style="font-size:11px;color:#999">You received this email because you booked a table. <a href="https://click.mail.resy.example.com/ls/click?upn=u001.Vw3lq8ZkT2mP0-2F9xY&amp;v=unsub">Unsubscribe</a> &middot; <a href="https://resy.example.com/privacy">Privacy</a><br>
<img src="https://click.mail.resy.example.com/wf/open?upn=u001.Vw3lq8ZkT2mP0-2F9xY" width="1" height="1" alt=""></td></tr>
</table></td></tr></table></body></html>
"""
    write("e04-reservation-html-only", f"""Delivered-To: jordan.lee@example.com
Date: Mon, 02 Mar 2026 19:22:10 +0000 (UTC)
From: Reservations <no-reply@resy.example.com>
Reply-To: no-reply@resy.example.com
To: jordan.lee@example.com
Message-ID: <f3a1c2b9.4d1e.4b5a.8f0e.6e2c9d1a0b7f@resy.example.com>
Subject: Your reservation at Pomodoro Rosso is confirmed
MIME-Version: 1.0
Content-Type: text/html; charset=utf-8
Content-Transfer-Encoding: quoted-printable
X-SG-EID: u001.5r2B6xwqNw8T1f9vY

{qp(html)}
""", crlf=True)


@message
def e05_school_newsletter():
    html = """<html><body style="font-family:Verdana,sans-serif;font-size:13px">
<p style="font-size:10px;text-align:center">Having trouble reading this? <a href="https://www.smore.example.com/v/k9a2b-lincoln-newsletter?ref=email">View it in your browser</a></p>
<h1 style="color:#1d4e89">Lincoln Middle School Weekly</h1>
<p><i>Issue 24 &middot; Sunday, March 8, 2026</i></p>
<p>Dear Lincoln families,</p>
<p>It\u2019s been a wonderful week! Congratulations to our robotics team on their second place finish at the regional tournament.</p>
<h2>&#9835; Spring Concert &#9835;</h2>
<p><b>Thursday, March 26 at 6:30 PM</b> in the Lincoln Auditorium. Band, chorus and orchestra perform. Students arrive by 6:00 PM in concert dress.</p>
<h2>Coming up</h2>
<ul>
<li>March 10 \u2013 PTO meeting, 7 PM, library</li>
<li>March 17 \u2013 Early release, 12:30 PM</li>
<li>March 20 \u2013 Report cards posted</li>
<li>April 20\u201324 \u2013 April vacation</li>
</ul>
<p>Questions? Reply to this email or call the front office at 781-555-0120.</p>
<p>Mrs. D\u00edaz, Principal</p>
<p style="font-size:10px;color:#888"><a href="https://www.smore.example.com/unsubscribe?e=Zm9vQGV4YW1wbGUuY29t">Unsubscribe</a></p>
</body></html>
"""
    write("e05-school-newsletter", f"""Date: Sun, 8 Mar 2026 18:00:04 -0400
From: Lincoln Middle School <newsletter@lincoln-ms.example.org>
To: families@lincoln-ms.example.org
Subject: Lincoln Weekly: Spring Concert, PTO meeting and more
MIME-Version: 1.0
Content-Type: text/html; charset="windows-1252"
Content-Transfer-Encoding: quoted-printable
Message-ID: <20260308220004.9f2c.lincoln@mailer.example.org>
List-Unsubscribe: <https://www.smore.example.com/unsubscribe?e=Zm9vQGV4YW1wbGUuY29t>

{qp(html, "cp1252")}
""")


@message
def e06_latin1_dental_london():
    body = """Dear Ms Bowen,

This is a reminder of your appointment at Clínica Dental Sonrisa:

  Date:   Tuesday 17 March 2026
  Time:   10:30
  With:   Dr Siân Hughes (hygienist)
  Where:  14 Gloucester Road, London SW7 4RB

Please arrive five minutes early. If you need to cancel, give us 24 hours' notice
so we can offer the slot to another patient (a £20 fee applies otherwise).

Kind regards,
Reception team
Clínica Dental Sonrisa · 020 7946 0321
"""
    write("e06-latin1-dental-london", f"""From: =?iso-8859-1?Q?Cl=EDnica_Dental_Sonrisa?= <reception@sonrisa-dental.example.co.uk>
To: Amy Bowen <amy.bowen@example.co.uk>
Subject: Appointment reminder - 17/03/2026 10:30
Date: Mon, 9 Mar 2026 08:00:00 +0000
MIME-Version: 1.0
Content-Type: text/plain; charset="iso-8859-1"
Content-Transfer-Encoding: quoted-printable
X-Mailer: Microsoft Outlook 16.0

{qp(body, "iso-8859-1")}
""")


@message
def e07_friend_dinner_iphone():
    write("e07-friend-dinner-iphone", """Content-Type: text/plain;
	charset=us-ascii
Content-Transfer-Encoding: 7bit
Mime-Version: 1.0 (1.0)
Subject: Saturday?
From: Nina Park <nina.park@example.com>
Date: Sun, 8 Mar 2026 21:14:37 -0400
Message-Id: <6B1D2F4A-88C3-4E0B-9A51-7D2E3C4B5A69@example.com>
To: Jordan Lee <jordan.lee@example.com>
X-Mailer: iPhone Mail (21D61)

Dinner at ours Saturday at 7? Tom is making his famous lasagna. Bring nothing but yourselves!

Sent from my iPhone
""", crlf=False)


@message
def e08_updated_invitation():
    plain = """This event has been updated
Changed: time

Team retro
Friday Mar 13, 2026 ⋅ 3:30pm – 4:30pm (Eastern Time - New York)
(was Thursday Mar 12, 2026 ⋅ 3:30pm – 4:30pm)

Location
Fenway room, 5th floor
https://www.google.com/maps/search/Fenway+room,+5th+floor?hl=en

Guests
Maya Feld - organizer
jordan.lee@example.com
alex.kim@example.com

View all guest info https://calendar.google.com/calendar/event?action=VIEW&eid=M3Q4cjJhcmV0cm8&tok=MTkjbWF5YQ&ctz=America%2FNew_York&hl=en&es=1

Invitation from Google Calendar: https://calendar.google.com/calendar/

You are receiving this email because you are an attendee on the event. To stop receiving future updates for this event, decline this event.
"""
    write("e08-updated-invitation", f"""MIME-Version: 1.0
Date: Mon, 09 Mar 2026 12:47:30 +0000
Reply-To: Maya Feld <maya.feld@example.com>
Sender: Google Calendar <calendar-notification@google.com>
Message-ID: <calendar-9b2e77c1-5f0a-4d2e-8c61-3e4f5a6b7c8d@google.com>
Subject: Updated invitation: Team retro @ Fri Mar 13, 2026 3:30pm - 4:30pm (EDT) (jordan.lee@example.com)
From: Maya Feld <maya.feld@example.com>
To: jordan.lee@example.com
Content-Type: multipart/alternative; boundary="000000000000c0ffee0613d2a4b7"

--000000000000c0ffee0613d2a4b7
Content-Type: text/plain; charset="UTF-8"; format=flowed; delsp=yes
Content-Transfer-Encoding: base64

{b64(plain)}
--000000000000c0ffee0613d2a4b7--
""")


@message
def e09_reply_thread_offsite():
    body = """Confirmed - we're booked at The Lenox for Thursday 3/19, 9 to 5. They'll have coffee out from 8:30.

Ben

On Fri, Mar 6, 2026 at 2:10 PM Priya Raman <priya.raman@example.com> wrote:

> Ben, could you check whether the Lenox has the Copley room free on Wed 3/18
> or Thu 3/19? Either works for the leads.
>
> Thanks!
> Priya
>
> On Thu, Mar 5, 2026 at 9:55 AM Ben Ortiz <ben.ortiz@example.com> wrote:
>
>> We need a day for the leadership offsite before the end of the month.
>> Ideas for a venue?
>>
"""
    write("e09-reply-thread-offsite", f"""MIME-Version: 1.0
Date: Sat, 7 Mar 2026 10:32:18 -0500
References: <CAH1x=b0Lk2@mail.gmail.com> <CAB7q9Zy+X4@mail.gmail.com>
In-Reply-To: <CAB7q9Zy+X4@mail.gmail.com>
Message-ID: <CAH1x=fa77Ty0Q@mail.gmail.com>
Subject: Re: Leadership offsite venue
From: Ben Ortiz <ben.ortiz@example.com>
To: Priya Raman <priya.raman@example.com>
Cc: Jordan Lee <jordan.lee@example.com>
Content-Type: text/plain; charset="UTF-8"
Content-Transfer-Encoding: quoted-printable

{qp(body)}
""")


@message
def e10_meetup_html():
    html = """<html><body style="font-family:Helvetica,Arial,sans-serif;background:#f6f7f8">
<table width="100%"><tr><td align="center"><table width="560" style="background:#fff;padding:24px">
<tr><td style="color:#707070;font-size:13px">Boston Women in Data</td></tr>
<tr><td><h1 style="font-size:24px">New event: Spring Networking Night &amp; Lightning Talks</h1></td></tr>
<tr><td style="font-size:15px"><b>Tuesday, March 31, 2026</b><br>6:00 PM to 8:30 PM EDT</td></tr>
<tr><td style="font-size:15px">Workbar Back Bay<br>420 Boylston St &middot; Boston, MA</td></tr>
<tr><td><a href="https://www.meetup.com/boston-women-in-data/events/306641127/?utm_medium=email&amp;utm_source=braze_canvas&amp;utm_campaign=mmrk_alleng_event_announcement_prod_v7_en" style="display:inline-block;background:#00798a;color:#fff;padding:12px 20px;border-radius:8px">Attend</a></td></tr>
<tr><td style="font-size:14px">Five speakers, five minutes each, then snacks and mingling. All levels welcome!</td></tr>
<tr><td style="font-size:11px;color:#999;padding-top:30px">Meetup, PO Box 4668 #37895, New York, NY 10163-4668<br>
<a href="https://www.meetup.com/account/comm/?utm_medium=email&amp;utm_source=braze_canvas">Manage notifications</a> &middot; <a href="https://www.meetup.com/unsubscribe/?t=eyJhbGciOi">Unsubscribe</a></td></tr>
</table></td></tr></table></body></html>
"""
    write("e10-meetup-html", f"""Date: Fri, 6 Mar 2026 16:05:11 +0000
From: Meetup <info@email.meetup.com>
To: jordan.lee@example.com
Subject: =?UTF-8?Q?New_event:_Spring_Networking_Night_&_Lightning_Talks?=
MIME-Version: 1.0
Content-Type: multipart/alternative; boundary="--==_mimepart_65e8a1f7c2d3a_2b9c1"
Message-ID: <65e8a1f7c2d3a.2b9c1@braze.example.com>

----==_mimepart_65e8a1f7c2d3a_2b9c1
Content-Type: text/html; charset=UTF-8
Content-Transfer-Encoding: quoted-printable

{qp(html)}
----==_mimepart_65e8a1f7c2d3a_2b9c1--
""")


@message
def e11_ticket_order_base64():
    html = """<html><body style="font-family:Arial,sans-serif">
<p style="font-size:12px;color:#6f7287">Order #5521904871 &middot; Placed on Wed, Mar 4, 2026 11:47 PM</p>
<h1>You're going to Comedy at the Dugout: Late Show</h1>
<table style="font-size:15px">
<tr><td><b>Date and time</b></td></tr><tr><td>Friday, March 20, 2026 &middot; 9:30 PM - 11:00 PM EDT</td></tr>
<tr><td><b>Location</b></td></tr><tr><td>The Dugout Lounge<br>722 Commonwealth Ave<br>Boston, MA 02215</td></tr>
<tr><td><b>Tickets</b></td></tr><tr><td>2 x General Admission &middot; $40.00</td></tr>
</table>
<p><a href="https://www.eventbrite.com/mytickets/5521904871?utm_source=eb_email&amp;utm_medium=email&amp;utm_campaign=order_confirmation_email">View tickets</a></p>
<p style="font-size:11px;color:#999">This email was sent to jordan.lee@example.com. <a href="https://www.eventbrite.com/support/">Help</a></p>
</body></html>
"""
    plain = """Order #5521904871 - Placed on Wed, Mar 4, 2026 11:47 PM

You're going to Comedy at the Dugout: Late Show

Date and time
Friday, March 20, 2026 - 9:30 PM - 11:00 PM EDT

Location
The Dugout Lounge
722 Commonwealth Ave
Boston, MA 02215

Tickets
2 x General Admission - $40.00

View tickets: https://www.eventbrite.com/mytickets/5521904871?utm_source=eb_email&utm_medium=email&utm_campaign=order_confirmation_email
"""
    write("e11-ticket-order-base64", f"""From: Eventbrite <orders@eventbrite.com>
To: jordan.lee@example.com
Date: Thu, 05 Mar 2026 04:47:52 +0000
Subject: Your tickets for Comedy at the Dugout: Late Show
MIME-Version: 1.0
Content-Type: multipart/alternative; boundary="===============7744283920571365103=="
Message-ID: <177268487223.19.4820713915@eventbrite.com>

--===============7744283920571365103==
Content-Type: text/plain; charset="utf-8"
Content-Transfer-Encoding: base64

{b64(plain)}
--===============7744283920571365103==
Content-Type: text/html; charset="utf-8"
Content-Transfer-Encoding: base64

{b64(html)}
--===============7744283920571365103==--
""")


@message
def e12_webinar_newsletter():
    html = """<!doctype html><html><body style="margin:0;padding:0;background:#eef2f7">
<center><table role="presentation" width="600" style="background:#fff;font-family:Arial,sans-serif">
<tr><td style="font-size:11px;color:#888;text-align:right;padding:8px"><a href="https://go.cloudline.example.com/webmail/718231/410223914/9a7b1c0e?utm_source=mktg">View this email in your browser</a></td></tr>
<tr><td style="padding:24px"><p style="font-size:12px;letter-spacing:2px;color:#3a6ea5">CLOUDLINE MONTHLY &middot; MARCH 2026</p>
<h1 style="font-size:28px">Live webinar: Cutting Kubernetes Costs Without Cutting Corners</h1>
<p style="font-size:16px"><b>Wednesday, March 18, 2026 &middot; 1:00 PM ET / 10:00 AM PT</b></p>
<p>Join our platform team for a 45-minute session on right-sizing, spot capacity and the autoscaler settings that actually matter.</p>
<p><a href="https://cloudline.example.com/webinars/k8s-costs/register?utm_source=newsletter&amp;utm_medium=email&amp;utm_campaign=march26" style="background:#3a6ea5;color:#fff;padding:14px 28px;text-decoration:none">Save my seat</a></p>
<hr>
<h2>Also this month</h2>
<p>&bull; Release notes: 4.12 ships log streaming &ndash; <a href="https://go.cloudline.example.com/e3t/Ctc/DI+113/cQJ6404/VVR9Tm5dM2sWW8y3Kfv">read more</a><br>
&bull; Customer story: how Fieldline cut build times by 40% &ndash; <a href="https://go.cloudline.example.com/e3t/Ctc/DI+113/cQJ6404/MWt0sxH6">read more</a></p>
</td></tr>
<tr><td style="font-size:10px;color:#999;padding:16px">Cloudline Inc., 1 Main St, Cambridge MA 02142 &middot; <a href="https://go.cloudline.example.com/hs/manage-preferences/unsubscribe?d=eyJlYSI6">Unsubscribe</a>
<img src="https://go.cloudline.example.com/e2t/to/VVR9Tm5dM2sW?si=71823" width="1" height="1"></td></tr>
</table></center></body></html>
"""
    write("e12-webinar-newsletter", f"""Return-Path: <bounce-718231-410223914@go.cloudline.example.com>
Date: Tue, 3 Mar 2026 15:02:44 +0000
From: Cloudline <news@cloudline.example.com>
To: jordan.lee@example.com
Subject: =?utf-8?Q?=F0=9F=93=85_Cloudline_Monthly:_cut_your_Kubernetes_bill?=
MIME-Version: 1.0
Content-Type: text/html; charset=utf-8
Content-Transfer-Encoding: quoted-printable
List-Unsubscribe: <https://go.cloudline.example.com/hs/manage-preferences/unsubscribe?d=eyJlYSI6>
Message-ID: <1709478164.718231@hubspot.example.com>

{qp(html)}
""")


@message
def e13_away_day_london():
    body = """Hi team,

Please save the date for our spring away day:

Thursday 2 April 2026, 09:30-16:30
The Old Library, 12 Queen Square, Bath BA1 2HN

Trains from Paddington get in at 09:05; we'll walk up together from the station.
Lunch is provided - let Hannah know about any dietary needs by 20/03.

Cheers,
Rob

--
Rob Ainsworth
Head of Delivery | Fernleaf Digital
"""
    write("e13-away-day-london", f"""From: Rob Ainsworth <rob.ainsworth@fernleaf.example.co.uk>
To: Delivery team <delivery@fernleaf.example.co.uk>
Subject: Save the date: spring away day
Date: Mon, 9 Mar 2026 11:48:02 +0000
Message-ID: <DB9PR08MB6762A1B2C3D4E5F6@DB9PR08MB6762.eurprd08.prod.outlook.com>
Content-Language: en-GB
Content-Type: text/plain; charset="utf-8"
Content-Transfer-Encoding: quoted-printable
MIME-Version: 1.0

{qp(body)}
""")


@message
def e14_paris_outlook_zone():
    plain = """When: Tuesday, March 17, 2026 4:00 PM-5:00 PM (UTC+01:00) Brussels, Copenhagen, Madrid, Paris.
Where: Salle Rivoli, 8 rue de Rivoli, 75004 Paris

Bonjour Jordan,

As discussed, here is the slot for the packaging supplier visit. Claire will meet you at reception.

Bien à vous,
Étienne Moreau
"""
    write("e14-paris-outlook-zone", f"""From: =?iso-8859-1?Q?=C9tienne_Moreau?= <e.moreau@atelier-lumen.example.fr>
To: Jordan Lee <jordan.lee@example.com>
Subject: =?windows-1252?Q?Visite_fournisseur_=96_packaging?=
Date: Thu, 5 Mar 2026 17:31:09 +0100
Message-ID: <PR3P192MB07240E5B7A9C1D2E@PR3P192MB0724.EURP192.PROD.OUTLOOK.COM>
Content-Type: text/plain; charset="iso-8859-1"
Content-Transfer-Encoding: quoted-printable
MIME-Version: 1.0

{qp(plain, "iso-8859-1")}
""")


@message
def e15_surprise_party_encoded_subject():
    body = """Hi everyone!

Nadia turns 40 next week and we're throwing her a surprise party 🎉

When: Saturday, March 21 at 7:30 pm (please be there by 7:15 - she arrives at 7:45!)
Where: Lauren's place, 48 Harvard Ave, Apt 3, Brookline

Please keep it quiet - she thinks we're just going to dinner.
Chip in for the gift here: https://www.venmo.example.com/u/lauren-k

xo Lauren
"""
    write("e15-surprise-party-encoded-subject", f"""MIME-Version: 1.0
Date: Tue, 3 Mar 2026 20:15:33 -0500
Message-ID: <CAJ7p3Q=WbN9kd2Hq@mail.gmail.com>
Subject: {word_b("🎂 Surprise party for Nadia — Saturday the 21st!")}
From: Lauren Kim <lauren.kim@example.com>
Bcc: jordan.lee@example.com
Content-Type: multipart/alternative; boundary="0000000000008a5d2a0613c2bb71"

--0000000000008a5d2a0613c2bb71
Content-Type: text/plain; charset="UTF-8"
Content-Transfer-Encoding: base64

{b64(body)}
--0000000000008a5d2a0613c2bb71
Content-Type: text/html; charset="UTF-8"
Content-Transfer-Encoding: base64

{b64('<div dir="ltr">' + body.replace("&", "&amp;").replace(chr(10), "<br>" + chr(10)) + "</div>")}
--0000000000008a5d2a0613c2bb71--
""")


@message
def e16_lunch_learn_cp1252():
    html = """<html><head><meta http-equiv="Content-Type" content="text/html; charset=windows-1252"></head><body>
<div class="WordSection1">
<p class="MsoNormal">Hi all,</p>
<p class="MsoNormal">Our next lunch &amp; learn is \u201cIntro to SQL for Analysts\u201d with Dev Patel \u2013 no experience needed.</p>
<p class="MsoNormal"><b>Wednesday, March 18, 12:00\u20131:00 PM</b><br>Room 4B (Cedar), 4th floor<br>Lunch is on us \u2013 sandwiches from Flour.</p>
<p class="MsoNormal">Can\u2019t make it? The recording will be on the wiki.</p>
<p class="MsoNormal">Thanks,<br>Helena</p>
<p class="MsoNormal"><span style="font-size:9pt;color:gray">Helena Strauss | People Ops | Tidewater Analytics<br>Office: 617-555-0177</span></p>
</div></body></html>
"""
    text = """Hi all,

Our next lunch & learn is \u201cIntro to SQL for Analysts\u201d with Dev Patel \u2013 no experience needed.

Wednesday, March 18, 12:00\u20131:00 PM
Room 4B (Cedar), 4th floor
Lunch is on us \u2013 sandwiches from Flour.

Can\u2019t make it? The recording will be on the wiki.

Thanks,
Helena

Helena Strauss | People Ops | Tidewater Analytics
Office: 617-555-0177
"""
    write("e16-lunch-learn-cp1252", f"""From: Helena Strauss <hstrauss@tidewater.example.com>
To: All Boston <boston-all@tidewater.example.com>
Subject: =?Windows-1252?Q?Lunch_&_learn:_=93Intro_to_SQL=94_next_Wednesday?=
Date: Mon, 9 Mar 2026 13:02:40 +0000
Message-ID: <MN2PR10MB4142B5C6D7E8F9A0@MN2PR10MB4142.namprd10.prod.outlook.com>
Content-Type: multipart/alternative;
	boundary="_000_MN2PR10MB4142B5C6D7E8F9A0MN2PR10MB4142namp_"
MIME-Version: 1.0

--_000_MN2PR10MB4142B5C6D7E8F9A0MN2PR10MB4142namp_
Content-Type: text/plain; charset="Windows-1252"
Content-Transfer-Encoding: quoted-printable

{qp(text, "cp1252")}
--_000_MN2PR10MB4142B5C6D7E8F9A0MN2PR10MB4142namp_
Content-Type: text/html; charset="Windows-1252"
Content-Transfer-Encoding: quoted-printable

{qp(html, "cp1252")}
--_000_MN2PR10MB4142B5C6D7E8F9A0MN2PR10MB4142namp_--
""")


@message
def e17_field_trip_all_day():
    body = """Dear 4th grade families,

On Friday, March 27 the whole grade goes on a field trip to the Museum of Science (all day - buses leave right after morning drop-off).
Please send a bag lunch and return the signed permission slip by Friday, March 20.

Chaperones: we still need three! Reply to this email if you can join.

Mr. Alvarez & Ms. Chen
Grade 4, Hillside Elementary
"""
    write("e17-field-trip-all-day", f"""From: "Alvarez, Daniel" <dalvarez@hillside.example.k12.ma.us>
To: grade4-families@hillside.example.k12.ma.us
Subject: Grade 4 field trip - Museum of Science
Date: Fri, 6 Mar 2026 19:44:12 +0000
Message-ID: <CY4PR0401MB3650F1E2D3C4B5A6@CY4PR0401MB3650.namprd04.prod.outlook.com>
MIME-Version: 1.0
Content-Type: text/plain; charset="us-ascii"
Content-Transfer-Encoding: 7bit

{body}
""")


@message
def e18_conference_london_multi_day():
    body = """Hi Amy,

You're all set for Frontend North 2026!

Dates: 22-23 April 2026
Venue: Manchester Central, Windmill Street, Manchester M2 3GX
Ticket: Conference pass (2 days) - reference FN26-4471

Your ticket: https://ti.to/frontend-north/2026/tickets/ti_p9XkQ2vL7mRa

Doors open at 08:30 both days; talks start at 09:30. Lanyards and the schedule
are at registration in the Exchange Hall.

See you in Manchester,
The Frontend North team
"""
    write("e18-conference-london-multi-day", f"""From: Frontend North <hello@frontendnorth.example.co.uk>
To: amy.bowen@example.co.uk
Subject: Your Frontend North 2026 ticket
Date: Wed, 4 Mar 2026 09:12:00 +0000
Message-ID: <01000189a1b2c3d4-e5f6a7b8-c9d0-4e1f-a2b3-c4d5e6f7a8b9-000000@email.tito.example>
MIME-Version: 1.0
Content-Type: text/plain; charset=UTF-8
Content-Transfer-Encoding: 8bit

{body}
""", crlf=True)


@message
def e19_coffee_no_date():
    body = """Hi Jordan,

Great meeting you at the housing panel! I'd love to grab coffee sometime and hear more
about the grant you mentioned. I'm usually around Kendall Square - let me know what works
for you and I'll find a spot.

Best,
Marisol

Marisol Vega
Program Officer, Bayside Community Trust
"""
    write("e19-coffee-no-date", f"""MIME-Version: 1.0
Date: Fri, 6 Mar 2026 17:20:41 -0500
Message-ID: <CAM2k8Rg4hT=vZ1q@mail.gmail.com>
Subject: Coffee soon?
From: Marisol Vega <mvega@bayside-trust.example.org>
To: Jordan Lee <jordan.lee@example.com>
Content-Type: text/plain; charset="UTF-8"
Content-Transfer-Encoding: quoted-printable

{qp(body)}
""")


@message
def e20_dentist_add_to_calendar():
    html = """<html><body style="font-family:Helvetica,sans-serif;color:#222">
<h2>Your appointment is confirmed</h2>
<table cellpadding="6">
<tr><td style="color:#666">Provider</td><td>Dr. Amara Nwosu, DDS</td></tr>
<tr><td style="color:#666">Visit</td><td>Dental exam &amp; cleaning</td></tr>
<tr><td style="color:#666">When</td><td>Tue, Mar 24, 2026 at 3:30 PM EDT</td></tr>
<tr><td style="color:#666">Where</td><td>Back Bay Family Dental<br>500 Boylston St, Suite 1120<br>Boston, MA 02116</td></tr>
</table>
<p><a href="https://calendar.google.com/calendar/render?action=TEMPLATE&amp;text=Dental%20exam&amp;dates=20260324T193000Z%2F20260324T203000Z&amp;location=500%20Boylston%20St">Add to Google Calendar</a> &middot;
<a href="https://book.zocdoc.example.com/appointments/88213/ics">Add to Apple/Outlook</a></p>
<p><a href="https://book.zocdoc.example.com/appointments/88213?token=Yk2p9Q">Manage appointment</a></p>
<p style="font-size:11px;color:#888">Booked on Mar 2, 2026. Please bring your insurance card.</p>
</body></html>
"""
    write("e20-dentist-add-to-calendar", f"""From: Back Bay Family Dental <appointments@book.zocdoc.example.com>
To: jordan.lee@example.com
Subject: Appointment confirmed: Dr. Amara Nwosu, Tue Mar 24
Date: Mon, 2 Mar 2026 14:55:20 +0000
Message-ID: <bk-88213-conf@book.zocdoc.example.com>
MIME-Version: 1.0
Content-Type: text/html; charset="UTF-8"
Content-Transfer-Encoding: quoted-printable

{qp(html)}
""")


@message
def e21_escape_room_base64():
    body = """BOOKING CONFIRMED

Game: The Vault
Date: Saturday, March 21, 2026
Time: 4:30 PM (60 minutes)
Players: 5

Escape Boston
2 Park Plaza, Suite 410, Boston, MA 02116

Please arrive 15 minutes before your game for the briefing.
Booking ref: EB-20417
"""
    write("e21-escape-room-base64", f"""From: Escape Boston <bookings@escapeboston.example.com>
To: jordan.lee@example.com
Subject: Booking confirmed - The Vault, Sat Mar 21
Date: Sun, 1 Mar 2026 22:08:13 -0500
MIME-Version: 1.0
Content-Type: text/plain; charset="utf-8"
Content-Transfer-Encoding: base64
Message-ID: <20260302030813.EB-20417@escapeboston.example.com>

{b64(body)}
""")


@message
def e22_apple_mail_hike_reply():
    text = """Let's meet at the Houghton's Pond parking lot at 8:30 on Saturday. Bring microspikes, the trails are still icy.

Nina

> On Mar 7, 2026, at 8:15 PM, Ben Ortiz <ben.ortiz@example.com> wrote:
>
> Anyone up for a Blue Hills hike this weekend or next? Skyline loop is about 3 hours.
"""
    html = """<html><head><meta http-equiv="content-type" content="text/html; charset=utf-8"></head><body dir="auto"><div dir="ltr">Let\u2019s meet at the Houghton\u2019s Pond parking lot at 8:30 on Saturday. Bring microspikes, the trails are still icy.</div><div dir="ltr"><br></div><div dir="ltr">Nina</div><div dir="ltr"><br><blockquote type="cite">On Mar 7, 2026, at 8:15\u202fPM, Ben Ortiz &lt;ben.ortiz@example.com&gt; wrote:<br><br></blockquote></div><blockquote type="cite"><div dir="ltr">Anyone up for a Blue Hills hike this weekend or next? Skyline loop is about 3 hours.</div></blockquote></body></html>
"""
    write("e22-apple-mail-hike-reply", f"""Content-Type: multipart/alternative; boundary=Apple-Mail-5E3B1F2A-7C4D-4E8B-9A61-2D3C4B5A6978
Content-Transfer-Encoding: 7bit
From: Nina Park <nina.park@example.com>
Mime-Version: 1.0 (1.0)
Subject: Re: Saturday hike
Date: Sun, 8 Mar 2026 09:41:02 -0400
Message-Id: <A1B2C3D4-E5F6-4789-ABCD-EF0123456789@example.com>
References: <CAB9z1Ht4@mail.gmail.com>
In-Reply-To: <CAB9z1Ht4@mail.gmail.com>
To: Ben Ortiz <ben.ortiz@example.com>
Cc: Jordan Lee <jordan.lee@example.com>
X-Mailer: iPhone Mail (21D61)


--Apple-Mail-5E3B1F2A-7C4D-4E8B-9A61-2D3C4B5A6978
Content-Type: text/plain;
	charset=utf-8
Content-Transfer-Encoding: quoted-printable

{qp(text)}
--Apple-Mail-5E3B1F2A-7C4D-4E8B-9A61-2D3C4B5A6978
Content-Type: text/html;
	charset=utf-8
Content-Transfer-Encoding: quoted-printable

{qp(html)}
--Apple-Mail-5E3B1F2A-7C4D-4E8B-9A61-2D3C4B5A6978--
""", crlf=False)


@message
def e23_outlook_forward_fire_drill():
    body = """FYI \u2013 see below. Please make sure visitors know where to go.

Thanks,
Greg

-----Original Message-----
From: Facilities <facilities@tidewater.example.com>
Sent: Friday, March 6, 2026 3:12 PM
To: All Boston <boston-all@tidewater.example.com>
Subject: Fire drill \u2013 Wednesday

All,

There will be a building-wide fire drill on Wednesday, March 11 at 10:00 AM. When the alarm sounds, leave by the nearest stairwell (not the elevators) and assemble in the north parking lot. The drill takes about 20 minutes.

Facilities Team
"""
    write("e23-outlook-forward-fire-drill", f"""From: Greg Hale <ghale@tidewater.example.com>
To: Front desk <frontdesk@tidewater.example.com>
Subject: =?Windows-1252?Q?FW:_Fire_drill_=96_Wednesday?=
Date: Mon, 9 Mar 2026 12:15:09 +0000
Message-ID: <MN2PR10MB41429A8B7C6D5E4F@MN2PR10MB4142.namprd10.prod.outlook.com>
Content-Type: text/plain; charset="Windows-1252"
Content-Transfer-Encoding: quoted-printable
MIME-Version: 1.0

{qp(body, "cp1252")}
""")


@message
def e24_booking_page_intro_call():
    body = """Hi Jordan,

A new event has been scheduled.

Event Type:
Intro call (30 min)

Invitee:
Dana Whitfield

Invitee Email:
dana@harborpta.org

Event Date/Time:
11:00am - Friday, March 20, 2026 (Eastern Time - US & Canada)

Location:
This is a Google Meet web conference.
https://meet.google.com/vho-pjzd-ssk

Questions:
What would you like to discuss?
Partnership on the spring reading drive.

View event in Calendly: https://calendly.example.com/scheduled_events/5a4b3c2d-1e0f/invitee/9f8e7d6c

Sent from Calendly
"""
    write("e24-booking-page-intro-call", f"""Date: Sat, 07 Mar 2026 14:03:27 +0000
From: Calendly <notifications@calendly.example.com>
To: jordan.lee@example.com
Message-ID: <6609b2a3e1f0c_3f2a1d@calendly-mailer.example.com>
Subject: New Event: Dana Whitfield - 11:00am Fri, Mar 20, 2026 - Intro call (30 min)
Mime-Version: 1.0
Content-Type: text/plain; charset=UTF-8
Content-Transfer-Encoding: quoted-printable

{qp(body)}
""")


@message
def e25_theater_tickets_html_base64():
    html = """<html><body style="font-family:Georgia,serif">
<p style="font-size:12px">Order FC-77120 &middot; Mar 1, 2026</p>
<h1>The Importance of Being Earnest</h1>
<p>Footlight Club &middot; Eliot Hall<br>7A Eliot St, Jamaica Plain, MA 02130</p>
<p><b>Sun, Mar 22, 2026 &middot; 2:00 PM matinee</b><br>Running time about 2 hours 15 minutes with one intermission.</p>
<p>Seats: Row F, seats 7&ndash;8</p>
<p><a href="https://footlight.example.org/tickets/FC-77120?k=8dd1a0">Print your tickets</a></p>
<p style="font-size:11px">Footlight Club &middot; America\u2019s oldest community theatre</p>
</body></html>
"""
    write("e25-theater-tickets-html-base64", f"""From: Footlight Club Box Office <boxoffice@footlight.example.org>
To: jordan.lee@example.com
Subject: Your tickets: The Importance of Being Earnest
Date: Sun, 01 Mar 2026 16:40:55 -0500
MIME-Version: 1.0
Content-Type: text/html; charset="utf-8"
Content-Transfer-Encoding: base64
Message-ID: <FC-77120.1772401255@footlight.example.org>

{b64(html)}
""")


@message
def e26_volunteer_signup():
    body = """Thank you for signing up!

Here are the details of your sign up:

Food Pantry Sorting - Bayside Community Trust
Date: 03/21/2026 (Sat.)
Time: 9:00am - 12:00pm
Slot: Sorting volunteer
Location: Greater Boston Food Bank, 70 South Bay Ave, Boston, MA 02118

Closed-toe shoes required. Parking is free in the back lot.

To change your sign up, go to: https://www.signupgenius.example.com/go/10C0F4AAFAB2BA0FE3-food
"""
    write("e26-volunteer-signup", f"""From: SignUpGenius <noreply@signupgenius.example.com>
To: jordan.lee@example.com
Subject: Confirmation: Food Pantry Sorting - Bayside Community Trust
Date: Thu, 5 Mar 2026 02:31:47 +0000
MIME-Version: 1.0
Content-Type: text/plain; charset="us-ascii"
Content-Transfer-Encoding: 7bit
Message-ID: <sug.20260305023147.77414@signupgenius.example.com>

{body}
""")


@message
def e27_seminar_mailing_list():
    body = """*** Theory of Computing Seminar ***

Speaker: Prof. Hana Okonkwo (Carnegie Mellon)
Title: Sublinear Algorithms for Dynamic Graph Connectivity
Date: Tuesday, March 24, 2026
Time: 4:00-5:00 PM (refreshments at 3:45)
Location: 32-G449 (Kiva), Stata Center

Abstract: We give a fully dynamic algorithm that maintains connectivity under edge
insertions and deletions with polylogarithmic worst-case update time ...

Host: Rafael Ortiz
_______________________________________________
Theory-seminars mailing list
theory-seminars@lists.example.edu
https://lists.example.edu/mailman/listinfo/theory-seminars
"""
    write("e27-seminar-mailing-list", f"""Return-Path: <theory-seminars-bounces@lists.example.edu>
From: Rafael Ortiz <rortiz@cs.example.edu>
To: theory-seminars@lists.example.edu
Subject: [Theory-seminars] TOC Seminar 3/24: Hana Okonkwo on dynamic connectivity
Date: Wed, 4 Mar 2026 11:20:09 -0500
Message-ID: <CAKx4Rt7Q@mail.gmail.com>
MIME-Version: 1.0
Content-Type: text/plain; charset="UTF-8"
Content-Transfer-Encoding: 7bit
List-Id: <theory-seminars.lists.example.edu>
List-Unsubscribe: <https://lists.example.edu/mailman/options/theory-seminars>,
 <mailto:theory-seminars-request@lists.example.edu?subject=unsubscribe>
Precedence: list

{body}
""")


@message
def e28_open_house_newsletter():
    html = """<html><body style="font-family:Arial,sans-serif">
<p style="font-size:11px;text-align:center"><a href="https://mailchi.example.com/campaign/view?u=8f1a2&amp;id=c91d3">View this email in your browser</a></p>
<h1 style="color:#2b4a3a">This Weekend\u2019s Open Houses</h1>
<table width="100%"><tr>
<td><img src="https://cdn.example.com/listings/77-oak-ridge.jpg" width="280" alt="77 Oak Ridge Rd"></td>
<td><h2>77 Oak Ridge Rd, Lexington</h2>
<p>4 bd &middot; 2.5 ba &middot; 2,640 sq ft &middot; $1,289,000</p>
<p><b>Open House: Sunday 3/15, 12:00\u20132:00 PM</b></p>
<p><a href="https://www.hollisrealty.example.com/listings/77-oak-ridge-rd-lexington?utm_source=mailchimp&amp;utm_campaign=openhouse0313">See the listing</a></p></td>
</tr></table>
<p>Thinking of selling this spring? Reply for a free market analysis.</p>
<p>Claire Hollis &middot; Hollis Realty Group &middot; 781-555-0166</p>
<p style="font-size:10px;color:#999">Sent Friday, March 6, 2026. <a href="https://mailchi.example.com/unsubscribe?u=8f1a2&amp;id=c91d3">Unsubscribe</a></p>
<img src="https://mailchi.example.com/track/open.php?u=8f1a2&amp;id=c91d3" height="1" width="1">
</body></html>
"""
    write("e28-open-house-newsletter", f"""From: Claire Hollis <claire@hollisrealty.example.com>
Reply-To: claire@hollisrealty.example.com
To: jordan.lee@example.com
Subject: =?utf-8?Q?This_weekend=E2=80=99s_open_houses_in_Lexington?=
Date: Fri, 6 Mar 2026 16:00:00 +0000
MIME-Version: 1.0
Content-Type: text/html; charset="utf-8"
Content-Transfer-Encoding: quoted-printable
List-Unsubscribe: <https://mailchi.example.com/unsubscribe?u=8f1a2&id=c91d3>

{qp(html)}
""")


@message
def e29_no_school_days():
    html = """<html><body style="font-family:Verdana,sans-serif;font-size:13px">
<p><a href="https://www.smore.example.com/v/p7q2r-hillside-pta">View online</a></p>
<h2>Hillside PTA Bulletin</h2>
<p><b>No school Thursday and Friday, March 26\u201327</b> (parent\u2013teacher conference days). The building is closed to students both days.</p>
<p>Conference sign-ups close March 19. Before and after care runs as usual on conference days for registered families.</p>
<p>Coming soon: the spring book fair (April 6\u201310) \u2013 volunteers wanted!</p>
<p style="font-size:10px"><a href="https://www.smore.example.com/unsubscribe?e=amxAZXhhbXBsZS5jb20">Unsubscribe</a></p>
</body></html>
"""
    write("e29-no-school-days", f"""From: Hillside PTA <pta@hillside.example.org>
To: families@hillside.example.org
Subject: PTA Bulletin: no school March 26-27
Date: Sat, 7 Mar 2026 13:30:00 +0000
MIME-Version: 1.0
Content-Type: text/html; charset="windows-1252"
Content-Transfer-Encoding: quoted-printable

{qp(html, "cp1252")}
""")


@message
def e30_flight_itinerary():
    html = """<html><body style="font-family:Arial,sans-serif">
<p>Booking reference: <b>X7PQ2L</b></p>
<h1>Your flight to London</h1>
<table border="0" cellpadding="4">
<tr><th align="left">Flight</th><th align="left">Depart</th><th align="left">Arrive</th></tr>
<tr><td>BA 212</td><td>Fri 3 Apr 2026 18:45<br>Boston Logan (BOS) Terminal E</td><td>Sat 4 Apr 2026 06:55<br>London Heathrow (LHR) Terminal 5</td></tr>
</table>
<p>Passenger: Mr Jordan Lee &middot; Economy (M) &middot; 1 checked bag</p>
<p>Online check-in opens 24 hours before departure: <a href="https://www.britishairways.example.com/travel/olcilandingpageauthreq/public/en_us?bookingRef=X7PQ2L">Check in</a></p>
<p style="font-size:11px">Booked on 27 February 2026.</p>
</body></html>
"""
    write("e30-flight-itinerary", f"""From: British Airways <BA@email.ba.example.com>
To: jordan.lee@example.com
Subject: Your booking confirmation X7PQ2L
Date: Fri, 27 Feb 2026 18:02:11 +0000
MIME-Version: 1.0
Content-Type: text/html; charset="utf-8"
Content-Transfer-Encoding: quoted-printable

{qp(html)}
""")


@message
def e31_webinar_registration():
    html = """<html><body style="font-family:Arial,sans-serif">
<p>Hi Jordan,</p>
<p>Thank you for registering for <b>Accessible Design Systems in Practice</b>.</p>
<p><b>Date &amp; Time:</b> Apr 8, 2026 12:00 PM Eastern Time (US and Canada)</p>
<p>Join from a PC, Mac, iPad, or Android:<br>
<a href="https://us06web.zoom.us/w/86612093345?tk=Qm9vc3Rvbl9kZXNpZ24uMTcwMTIz&amp;uuid=WN_x8Kp2Qv7R1e">Click Here to Join</a><br>
Note: This link should not be shared with others; it is unique to you.</p>
<p>Add to: <a href="https://us06web.zoom.us/webinar/tZwqdeCvrT0sGNI/ics?icsToken=98tyKuCqrj8pG9Q">Outlook Calendar (.ics)</a> &middot; <a href="https://www.google.com/calendar/event?action=TEMPLATE&amp;text=Accessible%20Design%20Systems&amp;dates=20260408T160000Z/20260408T170000Z">Google Calendar</a></p>
<p>Webinar ID: 866 1209 3345<br>Passcode: 482011</p>
<p>You can <a href="https://us06web.zoom.us/webinar/register/cancel?tk=Qm9vc3Rvbl9kZXNpZ24">cancel your registration</a> at any time.</p>
</body></html>
"""
    write("e31-webinar-registration", f"""From: Design Guild <no-reply@zoom.us>
Reply-To: events@designguild.example.org
To: jordan.lee@example.com
Subject: Accessible Design Systems in Practice Confirmation
Date: Tue, 3 Mar 2026 18:40:12 +0000
MIME-Version: 1.0
Content-Type: text/html; charset=utf-8
Content-Transfer-Encoding: quoted-printable

{qp(html)}
""")


@message
def e32_outlook_london_zone():
    text = """When: Wednesday, March 25, 2026 3:00 PM-4:00 PM (UTC+00:00) Dublin, Edinburgh, Lisbon, London.
Where: Microsoft Teams Meeting

Hi Jordan,

Let's walk through the UK launch plan together. I'll share the timeline.

Cheers,
Priya

________________________________________________________________________________
Microsoft Teams meeting
Join on your computer, mobile app or room device
Click here to join the meeting<https://teams.microsoft.com/l/meetup-join/19%3ameeting_ZDk4MzFiNWQtMjc4Ny00YjJkLWI1ZWQtNDI2MWQ0ZjA3YzE5%40thread.v2/0?context=%7b%22Tid%22%3a%22a1b2c3d4-e5f6-4a5b-8c7d-9e0f1a2b3c4d%22%2c%22Oid%22%3a%22f0e1d2c3-b4a5-4968-8776-655443322110%22%7d>
Meeting ID: 318 220 774 511
Passcode: Hy6uT2
________________________________________________________________________________
"""
    write("e32-outlook-london-zone", f"""From: Priya Shah <priya.shah@fernleaf.example.co.uk>
To: Jordan Lee <jordan.lee@example.com>
Subject: UK launch plan walkthrough
Date: Mon, 9 Mar 2026 10:05:44 +0000
Message-ID: <LO2P265MB5122C3D4E5F6A7B8@LO2P265MB5122.GBRP265.PROD.OUTLOOK.COM>
Content-Type: text/plain; charset="us-ascii"
Content-Transfer-Encoding: quoted-printable
MIME-Version: 1.0

{qp(text, "ascii")}
""")


@message
def e33_reply_all_reschedule():
    body = """Update: Dr. Chen can't do Tuesday, so the design review is now Thursday 3/12 from 1 to 2:30, same room (Beacon, 2nd floor).

Sorry for the shuffle!
Omar

On Mon, Mar 9, 2026 at 8:12 AM Omar Haddad <omar.haddad@example.com> wrote:
> Hi all - design review for the intake redesign: Tuesday 3/10, 10-11am in Beacon.
> Agenda to follow.
"""
    write("e33-reply-all-reschedule", f"""MIME-Version: 1.0
Date: Mon, 9 Mar 2026 08:47:03 -0400
Message-ID: <CAF2m9Qz7Vb@mail.gmail.com>
In-Reply-To: <CAF2m9Qa1Xy@mail.gmail.com>
Subject: Re: Design review - intake redesign
From: Omar Haddad <omar.haddad@example.com>
To: design-team@example.com
Content-Type: text/plain; charset="UTF-8"
Content-Transfer-Encoding: quoted-printable

{qp(body)}
""")


@message
def e34_patient_portal():
    html = """<html><body style="font-family:Segoe UI,Arial,sans-serif">
<p>Dear Jordan,</p>
<p>You have an upcoming appointment.</p>
<table><tr><td><b>Annual physical</b> with Rebecca Stone, MD</td></tr>
<tr><td>Monday, April 6, 2026 at 8:00 AM (arrive by 7:45 AM)</td></tr>
<tr><td>Harborview Primary Care, 1 Autumn St, 4th Floor, Boston, MA 02215</td></tr></table>
<p><a href="https://mychart.harborview.example.org/MyChart/Authentication/Login?mode=stdfile&amp;option=appointments">Log in to eCheck-In</a></p>
<p style="font-size:11px">This message was sent on 3/8/2026. Please do not reply.</p>
</body></html>
"""
    write("e34-patient-portal", f"""From: Harborview Health <donotreply@harborview.example.org>
To: jordan.lee@example.com
Subject: Upcoming appointment reminder
Date: Sun, 8 Mar 2026 13:00:00 +0000
MIME-Version: 1.0
Content-Type: text/html; charset="windows-1252"
Content-Transfer-Encoding: quoted-printable

{qp(html, "cp1252")}
""")


@message
def e35_experience_booking():
    plain = """Your experience is booked!

Sunset kayak tour of Boston Harbor
Hosted by Milo

Sat, Apr 11, 2026
6:00 PM - 8:00 PM EDT

Meeting point
Boston Harbor Kayak dock, Long Wharf North, 66 Long Wharf, Boston, MA 02110
Look for the red flag by the ferry ramp.

Guests: 2 · Total paid: $158.00
Reservation code: HM4KQ9ZP3T
"""
    write("e35-experience-booking", f"""From: Experiences <automated@experiences.example.com>
To: jordan.lee@example.com
Subject: =?UTF-8?B?{base64.b64encode("Booked! Sunset kayak tour of Boston Harbor – Apr 11".encode()).decode()}?=
Date: Wed, 4 Mar 2026 01:12:55 +0000
MIME-Version: 1.0
Content-Type: multipart/alternative; boundary="----=_Part_9217734_1182730651.1772586775000"

------=_Part_9217734_1182730651.1772586775000
Content-Type: text/plain; charset=UTF-8
Content-Transfer-Encoding: base64

{b64(plain)}
------=_Part_9217734_1182730651.1772586775000--
""")


@message
def e36_substack_event():
    html = """<html><body style="font-family:Georgia,serif">
<p style="font-size:12px"><a href="https://thecitydesk.substack.example.com/p/march-meetup?utm_source=email&amp;utm_campaign=email-post">Open in app or online</a></p>
<h1>Readers' meetup: The future of local news</h1>
<p>We're hosting our first in-person readers' night! Join reporters from The City Desk for drinks and an open conversation about what a newsroom owes its neighborhood.</p>
<p><b>Thursday, April 2, 7\u20139 PM</b><br>Aeronaut Brewing, 14 Tyler St, Somerville</p>
<p>It's free, but space is limited: <a href="https://lu.ma/citydesk-april">RSVP on Luma</a></p>
<p>\u2014 Renata</p>
<p style="font-size:11px"><a href="https://thecitydesk.substack.example.com/action/disable_email?token=eyJ1c2VyX2lk">Unsubscribe</a></p>
</body></html>
"""
    write("e36-substack-event", f"""From: The City Desk <thecitydesk@substack.example.com>
To: jordan.lee@example.com
Subject: Readers' meetup: The future of local news
Date: Thu, 5 Mar 2026 14:31:08 +0000
MIME-Version: 1.0
Content-Type: text/html; charset=utf-8
Content-Transfer-Encoding: base64
List-Unsubscribe: <https://thecitydesk.substack.example.com/action/disable_email?token=eyJ1c2VyX2lk>

{b64(html)}
""")


@message
def e37_latin1_festival():
    body = """Hola vecinos,

The São Paulo Street Festival is back! Música, comida and dancing for the whole family.

Sunday, April 26 from 12:00 to 18:00
Hyde Square, Centre Street, Jamaica Plain

Bring your appetite - José's empanadas are back.

Saludos,
Comité del Barrio
"""
    write("e37-latin1-festival", f"""From: =?ISO-8859-1?Q?Comit=E9_del_Barrio?= <comite@jpbarrio.example.org>
To: vecinos@jpbarrio.example.org
Subject: =?ISO-8859-1?Q?Festival_de_S=E3o_Paulo_=2D_April_26?=
Date: Sat, 7 Mar 2026 16:20:00 -0500
MIME-Version: 1.0
Content-Type: text/plain; charset=ISO-8859-1
Content-Transfer-Encoding: 8bit

{body}
""", charset="iso-8859-1")


@message
def e38_concert_doors_only():
    plain = """THANK YOU FOR YOUR ORDER

Order number: 40-18827/BOS
Order date: 03/01/2026 10:02 AM

Midnight Radio Club - The Long Night Tour
House of Blues Boston, 15 Lansdowne St, Boston, MA 02215
Doors open: Thursday, April 16, 2026 7:00 PM

Tickets: 2 x GA Floor  $49.50
Delivery: Mobile entry - your tickets are in the app.
Manage your order: https://www.ticketmaster.example.com/user/orders/40-18827
"""
    write("e38-concert-doors-only", f"""From: Ticketmaster <customer_support@email.ticketmaster.example.com>
To: jordan.lee@example.com
Subject: You Got Tickets To Midnight Radio Club
Date: Sun, 1 Mar 2026 15:02:31 +0000
MIME-Version: 1.0
Content-Type: text/plain; charset=us-ascii
Content-Transfer-Encoding: 7bit

{plain}
""")


@message
def e39_early_release():
    body = """Good afternoon families,

A reminder that Wednesday, March 18 is an early release day. Dismissal for all grades is at 12:15 PM; buses run 3 hours early.

After-school programs will run on their usual schedule.

Thank you,
Brookside Elementary Main Office
"""
    write("e39-early-release", f"""From: Brookside Elementary <office@brookside.example.k12.ma.us>
To: families@brookside.example.k12.ma.us
Subject: Early release Wednesday 3/18
Date: Mon, 9 Mar 2026 17:30:00 +0000
MIME-Version: 1.0
Content-Type: text/plain; charset="utf-8"
Content-Transfer-Encoding: quoted-printable

{qp(body)}
""")


@message
def e40_shared_event_notice():
    html = """<html><body style="font-family:Segoe UI,sans-serif">
<p><b>Alex Moreno</b> shared an event with you</p>
<table style="border:1px solid #ddd;padding:12px">
<tr><td style="font-size:20px">Neighborhood cleanup</td></tr>
<tr><td>Sat 3/28/2026 9:00 AM - 11:00 AM</td></tr>
<tr><td>Location: Rogers Park, Lake St entrance, Brighton</td></tr>
</table>
<p><a href="https://outlook.live.example.com/calendar/item/AQMkADAwATM0MDAAMS0xMQ%3D%3D?shared=1">View event</a> &middot; <a href="https://outlook.live.example.com/calendar/addevent?id=AQMkADAwATM0MDAAMS0xMQ%3D%3D">Add to my calendar</a></p>
<p style="font-size:11px;color:#666">Outlook.com &middot; Privacy statement</p>
</body></html>
"""
    write("e40-shared-event-notice", f"""From: Alex Moreno <alex.moreno@outlook.example.com>
To: jordan.lee@example.com
Subject: Alex Moreno shared "Neighborhood cleanup" with you
Date: Fri, 6 Mar 2026 22:10:00 +0000
MIME-Version: 1.0
Content-Type: text/html; charset="utf-8"
Content-Transfer-Encoding: quoted-printable

{qp(html)}
""")


@message
def e41_rail_eticket_base64():
    plain = """eTicket - Reservation Number 9C41B7

TRAIN 2159 Acela
Departs: New York, NY - Moynihan Train Hall at Penn Station  Wed, Apr 1, 2026  6:00 AM
Arrives: Boston, MA - South Station                          Wed, Apr 1, 2026  9:45 AM

Passenger: Jordan Lee (Adult)   Business Class   Car 3, Seat 12D
Purchased: Mar 2, 2026 8:14 PM
"""
    write("e41-rail-eticket-base64", f"""From: Amtrak <Amtrak_eTicket@amtrak.example.com>
To: jordan.lee@example.com
Subject: Amtrak: eTicket and Receipt for Your 04/01/2026 Trip - Reservation Number 9C41B7
Date: Tue, 3 Mar 2026 01:14:44 +0000
MIME-Version: 1.0
Content-Type: text/plain; charset="utf-8"
Content-Transfer-Encoding: base64

{b64(plain)}
""")


@message
def e42_begin_forwarded_apple():
    body = """Can you make this? I'll be traveling.

Begin forwarded message:

From: Brookline Library Friends <friends@brooklinelibrary.example.org>
Subject: Author talk: Ruth Ozeki
Date: March 4, 2026 at 10:00:00 AM EST
To: Lena Park <lena.park@example.com>

Join us for an evening with novelist Ruth Ozeki, in conversation about her new book.

Tuesday, March 31, 7:00-8:15 PM
Hunneman Hall, Brookline Village Library, 361 Washington St

Free; registration required: https://brooklinelibrary.example.org/events/ozeki-2026
"""
    write("e42-begin-forwarded-apple", f"""Content-Type: text/plain;
	charset=utf-8
Content-Transfer-Encoding: quoted-printable
Mime-Version: 1.0 (Mac OS X Mail 16.0 \\(3774.500.171.1.1\\))
Subject: Fwd: Author talk: Ruth Ozeki
From: Lena Park <lena.park@example.com>
Date: Thu, 5 Mar 2026 07:55:12 -0500
Message-Id: <9B3D6E21-4F8A-4C2B-A7D1-3E5F6A7B8C9D@example.com>
To: Jordan Lee <jordan.lee@example.com>
X-Mailer: Apple Mail (2.3774.500.171.1.1)

{qp(body)}
""", crlf=False)


@message
def e43_meetup_waitlist():
    plain = """You're on the waitlist for Intro to Lockpicking (hands-on!)

Boston Hackerspace Nights
Monday, March 23, 2026, 7:00 PM to 9:00 PM EDT
Artisan's Asylum, 96 Holland Ave, Somerville, MA

We'll let you know if a spot opens up.
Event details: https://www.meetup.com/boston-hackerspace-nights/events/306999140/
"""
    write("e43-meetup-waitlist", f"""From: Meetup <info@email.meetup.com>
To: jordan.lee@example.com
Subject: You're on the waitlist: Intro to Lockpicking (hands-on!)
Date: Sat, 7 Mar 2026 20:45:00 +0000
MIME-Version: 1.0
Content-Type: multipart/alternative; boundary="--==_mimepart_65ea2c9a8_77"

----==_mimepart_65ea2c9a8_77
Content-Type: text/plain; charset=UTF-8
Content-Transfer-Encoding: quoted-printable

{qp(plain)}
----==_mimepart_65ea2c9a8_77--
""")


@message
def e44_talk_accepted_bst():
    body = """Dear Jordan,

Congratulations - your talk "Testing the Untestable: Property-Based Tests for Legacy Code" has been accepted for DevNorth 2026!

Your slot: Day 2, Thursday 23 April, 14:30-15:00 BST
Track B, Room 3, Manchester Central

Please upload your slides by 16 April via the speaker portal: https://devnorth.example.co.uk/speakers/portal

Best wishes,
The DevNorth programme committee
"""
    write("e44-talk-accepted-bst", f"""From: DevNorth Programme <programme@devnorth.example.co.uk>
To: jordan.lee@example.com
Subject: [DevNorth 2026] Your talk has been accepted
Date: Fri, 6 Mar 2026 09:00:00 +0000
MIME-Version: 1.0
Content-Type: text/plain; charset="utf-8"
Content-Transfer-Encoding: quoted-printable

{qp(body)}
""")


@message
def e45_voicemail_transcript():
    body = """New voicemail from (617) 555-0199 - 0:42

Transcript: "Hi, this is Carla from Dr. Mehta's office calling for Jordan. We have you down for your follow-up on Friday the 13th at 11:45. Please call us back if that doesn't work. Our address is 830 Harrison Ave, Suite 2400. Thanks, bye."

Received Monday, March 9, 2026 at 8:31 AM
"""
    write("e45-voicemail-transcript", f"""From: Voicemail <voicemail@phone.example.com>
To: jordan.lee@example.com
Subject: New voicemail from (617) 555-0199
Date: Mon, 9 Mar 2026 12:31:40 +0000
MIME-Version: 1.0
Content-Type: text/plain; charset="utf-8"
Content-Transfer-Encoding: quoted-printable

{qp(body)}
""")

#MORE


if __name__ == "__main__":
    message.write_all()
