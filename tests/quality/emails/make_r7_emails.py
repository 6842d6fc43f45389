#!/usr/bin/env python3
"""Writes the `r7-e` e-mail cases of the quality corpus: a fifth batch written after the rules
were tuned (a calendar invitation for a video meeting from another zone, an HTML webinar
registration with add-to-calendar links, a reply thread that moves the time, a parish newsletter
with several dates, a vet reminder in windows-1252, Spanish and French invitations from their own
zones, an overnight flight to Europe, a club notice forwarded as an attachment, an HTML-only
save-the-date for a weekend, a London booking with day-first dates, a party whose date is still
open and an updated meeting request). Each message is built byte by byte with the encodings its
client uses, with the helpers of make_emails.py; the expectations beside them are written by hand.

Run it from anywhere: python3 tests/quality/emails/make_r7_emails.py
"""

from make_emails import Batch, b64, qp, word_b, word_q, with_crlf, write
from make_m_emails import EASTERN_VTIMEZONE

message = Batch()


@message
def r7_e01_gcal_zoom_chicago_calendar_part():
    join = "https://northfieldhealth.zoom.us/j/96318840572?pwd=aHRkR0VvTnhSZ3lBMVd6cUtYcUJmUT09"
    text = f"""Vendor security questionnaire walkthrough
Wednesday Mar 25, 2026 \u22c5 1:30pm \u2013 2:15pm
Central Time - Chicago

Join Zoom Meeting
{join}

Meeting ID: 963 1884 0572
Passcode: 771204

One tap mobile
+13126266799,,96318840572#,,,,*771204# US (Chicago)
+16469313860,,96318840572#,,,,*771204# US

Hi Jordan, we'll go through sections 4 to 7 of the SIG questionnaire (access control, encryption, incident response). Please bring someone who can speak to your key management.

Organizer
Tom\u00e1s Herrera - organizer
Guests
Tom\u00e1s Herrera - organizer
jordan.lee@example.com
priya.natarajan@northfieldhealth.example.com
View all guest info https://calendar.google.com/calendar/event?action=VIEW&eid=NXZzcXdhbGt0aHJ1&tok=MjYjdG9tYXM&ctz=America%2FChicago&hl=en&es=0

Reply for jordan.lee@example.com
Yes https://calendar.google.com/calendar/event?action=RESPOND&eid=NXZzcXdhbGt0aHJ1&rst=1&tok=MjYjdG9tYXM&ctz=America%2FChicago&hl=en&es=0
No https://calendar.google.com/calendar/event?action=RESPOND&eid=NXZzcXdhbGt0aHJ1&rst=2&tok=MjYjdG9tYXM&ctz=America%2FChicago&hl=en&es=0
Maybe https://calendar.google.com/calendar/event?action=RESPOND&eid=NXZzcXdhbGt0aHJ1&rst=3&tok=MjYjdG9tYXM&ctz=America%2FChicago&hl=en&es=0

Invitation from Google Calendar: https://calendar.google.com/calendar/

You are receiving this email because you are an attendee on the event. To stop receiving future updates for this event, decline this event.
"""
    html = f"""<span itemscope itemtype="http://schema.org/InformAction"><span style="display:none" itemprop="about" itemscope itemtype="http://schema.org/Person"><meta itemprop="description" content="Invitation from Tom\u00e1s Herrera"/></span></span>
<div style="font-family:Roboto,Helvetica,Arial,sans-serif;color:#3c4043">
<h2 style="font-size:22px;font-weight:400;margin:0 0 12px">Vendor security questionnaire walkthrough</h2>
<table cellpadding="0" cellspacing="0"><tr><td style="padding-bottom:8px"><div>Wednesday Mar 25, 2026 &#8901; 1:30pm &ndash; 2:15pm</div><div style="color:#70757a">Central Time - Chicago</div></td></tr></table>
<div style="margin:12px 0"><a href="{join.replace('&', '&amp;')}" style="background:#0b5cff;color:#fff;padding:8px 14px;border-radius:4px;text-decoration:none">Join Zoom Meeting</a></div>
<div>Meeting ID: 963 1884 0572<br>Passcode: 771204</div>
<p>Hi Jordan, we&#39;ll go through sections 4 to 7 of the SIG questionnaire (access control, encryption, incident response). Please bring someone who can speak to your key management.</p>
<div><b>Guests</b><br>Tom&aacute;s Herrera - organizer<br>jordan.lee@example.com<br>priya.natarajan@northfieldhealth.example.com</div>
<p style="font-size:11px;color:#70757a">Invitation from <a href="https://calendar.google.com/calendar/">Google Calendar</a></p>
</div>
"""
    calendar = f"""BEGIN:VCALENDAR
PRODID:-//Google Inc//Google Calendar 70.9054//EN
VERSION:2.0
CALSCALE:GREGORIAN
METHOD:REQUEST
BEGIN:VTIMEZONE
TZID:America/Chicago
X-LIC-LOCATION:America/Chicago
BEGIN:DAYLIGHT
TZOFFSETFROM:-0600
TZOFFSETTO:-0500
TZNAME:CDT
DTSTART:19700308T020000
RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU
END:DAYLIGHT
BEGIN:STANDARD
TZOFFSETFROM:-0500
TZOFFSETTO:-0600
TZNAME:CST
DTSTART:19701101T020000
RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU
END:STANDARD
END:VTIMEZONE
BEGIN:VEVENT
DTSTART;TZID=America/Chicago:20260325T133000
DTEND;TZID=America/Chicago:20260325T141500
DTSTAMP:20260306T201744Z
ORGANIZER;CN=Tom\u00e1s Herrera:mailto:tomas.herrera@northfieldhealth.example.com
UID:5vsqwalkthru3k1m8q2d7c0a4b@google.com
ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=
 TRUE;CN=jordan.lee@example.com;X-NUM-GUESTS=0:mailto:jordan.lee@example.com
X-GOOGLE-CONFERENCE:{join}
DESCRIPTION:Join Zoom Meeting\\n{join}\\n\\nMeeting ID: 963 1884 0572\\nPassco
 de: 771204\\n\\nHi Jordan\\, we'll go through sections 4 to 7 of the SIG quest
 ionnaire.
LOCATION:{join[:60]}
 {join[60:]}
SEQUENCE:0
STATUS:CONFIRMED
SUMMARY:Vendor security questionnaire walkthrough
TRANSP:OPAQUE
END:VEVENT
END:VCALENDAR
"""
    subject = word_b("Invitation: Vendor security questionnaire walkthrough @ Wed Mar 25, 2026 1:30pm - 2:15pm (CDT) (jordan.lee@example.com)")
    write("r7-e01-gcal-zoom-chicago-calendar-part", f"""MIME-Version: 1.0
Date: Fri, 06 Mar 2026 20:17:44 +0000
Reply-To: =?UTF-8?Q?Tom=C3=A1s_Herrera?= <tomas.herrera@northfieldhealth.example.com>
Sender: Google Calendar <calendar-notification@google.com>
Message-ID: <calendar-9a4e1c27-5b3f-4d8e-a0c6-71f2e9d8b3a5@google.com>
Subject: {subject}
From: =?UTF-8?Q?Tom=C3=A1s_Herrera?= <tomas.herrera@northfieldhealth.example.com>
To: jordan.lee@example.com
Content-Type: multipart/mixed; boundary="000000000000a7e3b20614c5d1f8"

--000000000000a7e3b20614c5d1f8
Content-Type: multipart/alternative; boundary="000000000000a7e3af0614c5d1f6"

--000000000000a7e3af0614c5d1f6
Content-Type: text/plain; charset="UTF-8"; format=flowed; delsp=yes
Content-Transfer-Encoding: quoted-printable

{qp(text)}
--000000000000a7e3af0614c5d1f6
Content-Type: text/html; charset="UTF-8"
Content-Transfer-Encoding: quoted-printable

{qp(html)}
--000000000000a7e3af0614c5d1f6
Content-Type: text/calendar; charset="UTF-8"; method=REQUEST
Content-Transfer-Encoding: base64

{b64(with_crlf(calendar))}
--000000000000a7e3af0614c5d1f6--

--000000000000a7e3b20614c5d1f8
Content-Type: application/ics; name="invite.ics"
Content-Disposition: attachment; filename="invite.ics"
Content-Transfer-Encoding: base64

{b64(with_crlf(calendar))}
--000000000000a7e3b20614c5d1f8--
""")


@message
def r7_e02_webinar_registration_add_to_calendar():
    join = "https://event.webcasts.example.com/starthere.jsp?ei=1718842&tp_key=6c2e0a9f1b&sti=jlee"
    gcal = ("https://calendar.google.com/calendar/render?action=TEMPLATE&text=Heat+Pumps+101+for+Older+Homes"
            "&dates=20260409T180000Z/20260409T190000Z&details=Join:+https://event.webcasts.example.com/starthere.jsp?ei%3D1718842")
    ics = "https://event.webcasts.example.com/ics/1718842.ics?sti=jlee"
    text = f"""Thank you for registering!

Heat Pumps 101 for Older Homes: Sizing, Rebates and What to Ask Your Installer

Date: Thursday, April 9, 2026
Time: 2:00 PM Eastern Daylight Time
Duration: 1 hour

Presented by Mass Home Energy Collaborative with guest speakers from two local installers. Bring your questions: the last 20 minutes are open Q&A.

To join the webinar on the day, use your personal link:
{join}

Add to calendar:
Google: {gcal}
Outlook / Apple (.ics): {ics}

System test: https://event.webcasts.example.com/test
You can log in 15 minutes before the start.

Mass Home Energy Collaborative | 75 Federal St, 5th Floor, Boston, MA 02110
Unsubscribe: https://masshomeenergy.example.org/unsubscribe?c=81ff3
"""
    amp = lambda url: url.replace("&", "&amp;")
    html = f"""<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Registration confirmation</title></head>
<body style="margin:0;background:#f3f5f7;font-family:Arial,Helvetica,sans-serif">
<table width="100%" cellpadding="0" cellspacing="0"><tr><td align="center">
<table width="600" cellpadding="0" cellspacing="0" style="background:#ffffff">
<tr><td style="background:#0f5c4c;padding:18px 24px;color:#ffffff;font-size:13px">MASS HOME ENERGY COLLABORATIVE</td></tr>
<tr><td style="padding:24px">
<p style="font-size:20px;margin:0 0 12px">Thank you for registering!</p>
<p style="font-size:17px;font-weight:bold">Heat Pumps 101 for Older Homes: Sizing, Rebates and What to Ask Your Installer</p>
<table cellpadding="4">
<tr><td><b>Date:</b></td><td>Thursday, April 9, 2026</td></tr>
<tr><td><b>Time:</b></td><td>2:00 PM Eastern Daylight Time</td></tr>
<tr><td><b>Duration:</b></td><td>1 hour</td></tr>
</table>
<p>Presented by Mass Home Energy Collaborative with guest speakers from two local installers. Bring your questions: the last 20 minutes are open Q&amp;A.</p>
<p><a href="{amp(join)}" style="display:inline-block;background:#f29f05;color:#111;padding:12px 20px;text-decoration:none;font-weight:bold">Join the webinar</a></p>
<p style="font-size:13px">Add to calendar: <a href="{amp(gcal)}">Google</a> | <a href="{amp(ics)}">Outlook</a> | <a href="{amp(ics)}">Apple</a></p>
<p style="font-size:13px"><a href="https://event.webcasts.example.com/test">Test your system</a>. You can log in 15 minutes before the start.</p>
</td></tr>
<tr><td style="padding:16px 24px;font-size:11px;color:#888;border-top:1px solid #e5e5e5">Mass Home Energy Collaborative | 75 Federal St, 5th Floor, Boston, MA 02110<br>
<a href="https://masshomeenergy.example.org/unsubscribe?c=81ff3">Unsubscribe</a></td></tr>
</table></td></tr></table>
</body></html>
"""
    write("r7-e02-webinar-registration-add-to-calendar", f"""Return-Path: <bounce-1718842-jlee@mail.webcasts.example.com>
Date: Tue, 3 Mar 2026 15:41:09 -0500 (EST)
From: Mass Home Energy Collaborative <noreply@webcasts.example.com>
Reply-To: events@masshomeenergy.example.org
To: jordan.lee@example.com
Message-ID: <1718842.jlee.1772570469@webcasts.example.com>
Subject: Registration Confirmation: Heat Pumps 101 for Older Homes
MIME-Version: 1.0
Content-Type: multipart/alternative;
	boundary="----=_Part_88412_1029384756.1772570469118"

------=_Part_88412_1029384756.1772570469118
Content-Type: text/plain; charset=UTF-8
Content-Transfer-Encoding: 7bit

{text}
------=_Part_88412_1029384756.1772570469118
Content-Type: text/html; charset=UTF-8
Content-Transfer-Encoding: base64

{b64(with_crlf(html))}
------=_Part_88412_1029384756.1772570469118--
""")


@message
def r7_e03_iphone_reply_thread_time_moved():
    text = """Perfect, 6:30 it is. I\u2019ll grab a table by the window if I get there first\U0001f642

Sent from my iPhone

> On Mar 8, 2026, at 9:47 PM, Jordan Lee <jordan.lee@example.com> wrote:
>\u0020
> \ufeffCould we do 6:30 instead of 6? I have a call that might run over.
>\u0020
>> On Mar 8, 2026, at 6:15 PM, Priya Natarajan <priya.nat@example.com> wrote:
>>\u0020
>> Hey! It\u2019s been way too long. Drinks on Thursday at 6 at Lone Star Taco Bar in Allston (479 Cambridge St)? My treat this time.
>>\u0020
>> P
"""
    write("r7-e03-iphone-reply-thread-time-moved", f"""Content-Type: text/plain;
\tcharset=utf-8
Content-Transfer-Encoding: quoted-printable
Mime-Version: 1.0 (1.0)
Subject: Re: Catch up next week?
From: Priya Natarajan <priya.nat@example.com>
In-Reply-To: <7D1B0C44-22E1-4B7A-9E2C-55F1A0C3D9E8@example.com>
Date: Mon, 9 Mar 2026 08:02:37 -0400
Message-Id: <A3F9E2B1-6C0D-4E57-8B3A-1D2C4F6E8A90@example.com>
References: <C0FFEE12-3456-4789-ABCD-0123456789AB@example.com> <7D1B0C44-22E1-4B7A-9E2C-55F1A0C3D9E8@example.com>
To: Jordan Lee <jordan.lee@example.com>
X-Mailer: iPhone Mail (22D82)

{qp(text)}
""")


@message
def r7_e04_parish_newsletter_several_dates():
    html = """<!DOCTYPE html><html><head><meta charset="utf-8"><title>St. Brendan Parish Weekly</title></head>
<body style="margin:0;background:#efe9df">
<table width="100%" cellpadding="0" cellspacing="0"><tr><td align="center">
<table width="620" cellpadding="0" cellspacing="0" style="background:#fffdf8;font-family:Georgia,'Times New Roman',serif;color:#2b2b2b">
<tr><td style="font-size:11px;color:#8a7f70;padding:8px 18px" align="center">Is this email not displaying correctly? <a href="https://stbrendanparish.example.org/weekly/2026-03-08?utm_source=email">View it in your browser</a>.</td></tr>
<tr><td style="background:#5a2a27;color:#fff;padding:20px 18px"><div style="font-size:26px">St. Brendan Parish Weekly</div><div style="font-size:13px">Third Sunday of Lent &middot; March 8, 2026</div></td></tr>
<tr><td style="padding:18px">
<h2 style="color:#5a2a27;margin-top:0">&#128035; Easter Egg Hunt</h2>
<p>Children up to 5th grade are invited to our annual Easter Egg Hunt on <b>Saturday, April 4</b>, from <b>10:00 to 11:30 AM</b> on the parish lawn behind the school (rain location: Fr. Walsh Hall). Bring a basket! The Knights of Columbus will serve coffee and donuts for the grown-ups.</p>
<p>We need 15 volunteers to hide eggs at 8:30. <a href="https://signup.example.com/go/10C0E4BA9AD2BA3F8C52-egghunt">Sign up here</a>.</p>
<h2 style="color:#5a2a27">Holy Week schedule</h2>
<table cellpadding="3" style="font-size:14px">
<tr><td><b>Palm Sunday, March 29</b></td><td>Masses at 8:00, 10:00 and 12:00</td></tr>
<tr><td><b>Holy Thursday, April 2</b></td><td>Mass of the Lord&rsquo;s Supper, 7:00 PM</td></tr>
<tr><td><b>Good Friday, April 3</b></td><td>Stations of the Cross 3:00 PM; Service 7:00 PM</td></tr>
<tr><td><b>Easter Vigil, April 4</b></td><td>8:00 PM</td></tr>
<tr><td><b>Easter Sunday, April 5</b></td><td>Masses at 7:30, 9:00, 10:30 and 12:00</td></tr>
</table>
<h2 style="color:#5a2a27">Also this month</h2>
<p>Lenten fish fry every Friday through March 27, 5&ndash;7 PM in Fr. Walsh Hall. Reconciliation Monday, March 23, 3&ndash;9 PM.</p>
</td></tr>
<tr><td style="padding:14px 18px;font-size:11px;color:#8a7f70;border-top:1px solid #e2d9cc">St. Brendan Parish &middot; 589 Hancock St, Dorchester, MA 02125 &middot; (617) 555-0134<br>
You are receiving this email because you registered as a parishioner. <a href="https://stbrendanparish.example.org/list/unsubscribe?id=a81c2f&amp;l=weekly">Unsubscribe</a> | <a href="https://stbrendanparish.example.org/list/profile?id=a81c2f">Update your profile</a></td></tr>
</table></td></tr></table>
<img src="https://stbrendanparish.example.org/list/open.gif?id=a81c2f&amp;c=2026-03-08" width="1" height="1" alt="">
</body></html>
"""
    text = """View it in your browser: https://stbrendanparish.example.org/weekly/2026-03-08?utm_source=email

ST. BRENDAN PARISH WEEKLY
Third Sunday of Lent \u00b7 March 8, 2026

EASTER EGG HUNT
Children up to 5th grade are invited to our annual Easter Egg Hunt on Saturday, April 4, from 10:00 to 11:30 AM on the parish lawn behind the school (rain location: Fr. Walsh Hall). Bring a basket! The Knights of Columbus will serve coffee and donuts for the grown-ups.

We need 15 volunteers to hide eggs at 8:30. Sign up here: https://signup.example.com/go/10C0E4BA9AD2BA3F8C52-egghunt

HOLY WEEK SCHEDULE
Palm Sunday, March 29: Masses at 8:00, 10:00 and 12:00
Holy Thursday, April 2: Mass of the Lord\u2019s Supper, 7:00 PM
Good Friday, April 3: Stations of the Cross 3:00 PM; Service 7:00 PM
Easter Vigil, April 4: 8:00 PM
Easter Sunday, April 5: Masses at 7:30, 9:00, 10:30 and 12:00

ALSO THIS MONTH
Lenten fish fry every Friday through March 27, 5\u20137 PM in Fr. Walsh Hall. Reconciliation Monday, March 23, 3\u20139 PM.

St. Brendan Parish \u00b7 589 Hancock St, Dorchester, MA 02125 \u00b7 (617) 555-0134
Unsubscribe: https://stbrendanparish.example.org/list/unsubscribe?id=a81c2f&l=weekly
"""
    subject = word_q("St. Brendan Weekly: Easter Egg Hunt Sat 4/4 + Holy Week schedule \U0001f423", "utf-8")
    write("r7-e04-parish-newsletter-several-dates", f"""Return-Path: <bounce-mc.us14_88120431.2291-jordan.lee=example.com@mail127.atl61.mcsv.example.net>
Date: Sun, 08 Mar 2026 11:00:21 +0000
From: St. Brendan Parish <office@stbrendanparish.example.org>
Reply-To: St. Brendan Parish <office@stbrendanparish.example.org>
To: <jordan.lee@example.com>
Message-ID: <8e71d2a9c4f0b3e5a6d7c8b9.a81c2f.20260308110021@mail127.atl61.mcsv.example.net>
Subject: {subject}
List-Unsubscribe: <https://stbrendanparish.example.org/list/unsubscribe?id=a81c2f&l=weekly>
MIME-Version: 1.0
Content-Type: multipart/alternative; boundary="_----------=_MCPart_1948271635"

This is a multi-part message in MIME format

--_----------=_MCPart_1948271635
Content-Type: text/plain; charset="utf-8"; format="fixed"
Content-Transfer-Encoding: quoted-printable

{qp(text)}
--_----------=_MCPart_1948271635
Content-Type: text/html; charset="utf-8"
Content-Transfer-Encoding: quoted-printable

{qp(html)}
--_----------=_MCPart_1948271635--
""")


@message
def r7_e05_vet_wellness_exam_cp1252():
    text = """Hello Morgan,

This is a friendly reminder that Luna is due for her annual wellness exam. We have her scheduled for:

Tuesday, March 17, 2026 \u2013 5:20 PM
with Dr. Anjali Patel (30 minutes)

Jamaica Plain Animal Clinic
3710 Washington St, Jamaica Plain, MA 02130

Please bring a fresh stool sample (within 12 hours) and any medications Luna is currently taking. Cats should arrive in a closed carrier \u2013 our waiting room can get busy after 5!

To confirm, reply \u201cYES\u201d to this e-mail or call us at (617) 555-0187. If you need to reschedule, please give us at least 24 hours\u2019 notice.

Warm regards,
The team at Jamaica Plain Animal Clinic
"""
    html = ("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\"></head>"
            "<body style=\"font-family:Verdana;font-size:10pt\">\n"
            + "".join(f"<p>{p.replace(chr(10), '<br>')}</p>\n" for p in text.split("\n\n"))
            .replace("Tuesday, March 17, 2026 \u2013 5:20 PM", "<b>Tuesday, March 17, 2026 \u2013 5:20 PM</b>")
            + "</body></html>\n")
    write("r7-e05-vet-wellness-exam-cp1252", f"""Date: Mon, 9 Mar 2026 09:30:02 -0400
From: "Jamaica Plain Animal Clinic" <reminders@jpanimalclinic.example.com>
To: "Morgan Ellis" <morgan.ellis@example.com>
Subject: Reminder: Luna's wellness exam on 3/17
Message-ID: <20260309133002.4471.88213@vetconnect.example.com>
MIME-Version: 1.0
Content-Type: multipart/alternative;
	boundary="----=_NextPart_000_0041_01DCAFB2.6A3C1E20"
X-Mailer: VetConnect Reminders 7.1

This is a multi-part message in MIME format.

------=_NextPart_000_0041_01DCAFB2.6A3C1E20
Content-Type: text/plain;
	charset="windows-1252"
Content-Transfer-Encoding: quoted-printable

{qp(text, "cp1252")}
------=_NextPart_000_0041_01DCAFB2.6A3C1E20
Content-Type: text/html;
	charset="windows-1252"
Content-Transfer-Encoding: quoted-printable

{qp(html, "cp1252")}
------=_NextPart_000_0041_01DCAFB2.6A3C1E20--
""")


@message
def r7_e06_bautizo_cdmx_latin1_es():
    text = """Queridos t\u00edos y primos:

Con mucha alegr\u00eda les compartimos que nuestro hijo Mateo ser\u00e1 bautizado el domingo 26 de abril a las 12:00 hrs. en la Parroquia de San Juan Bautista, Jard\u00edn Hidalgo 1, Coyoac\u00e1n.

Al terminar la ceremonia los esperamos a comer en casa de los abuelos (Av. Universidad 1810, col. Oxtopulco). Habr\u00e1 mole y pastel, \u00a1no falten!

Les pedimos que nos confirmen su asistencia antes del 15 de abril para calcular la comida.

Con cari\u00f1o,
Ana y Rodrigo
"""
    write("r7-e06-bautizo-cdmx-latin1-es", f"""Return-Path: <ana.cortes@prodigy.example.mx>
Date: Sat, 7 Mar 2026 19:14:55 -0600
From: =?iso-8859-1?Q?Ana_Cort=E9s?= <ana.cortes@prodigy.example.mx>
To: familia-cortes-ibarra@googlegroups.example.com
Subject: {word_q("Invitación: bautizo de Mateo, domingo 26 de abril", "iso-8859-1")}
Message-ID: <1a2b3c4d5e6f$7a8b9c0d$e1f2a3b4@prodigy.example.mx>
MIME-Version: 1.0
Content-Type: text/plain; charset="iso-8859-1"
Content-Transfer-Encoding: quoted-printable
X-Mailer: Microsoft Outlook 16.0
Content-Language: es-mx

{qp(text, "iso-8859-1")}
""")


@message
def r7_e07_soiree_quiz_montreal_fr():
    text = """Bonjour \u00e0 toutes et \u00e0 tous,

La prochaine soir\u00e9e quiz de l\u2019Association des parents du Plateau aura lieu le jeudi 2 avril \u00e0 19 h 30, \u00e0 la Brasserie Beaubien (73, rue Beaubien Est, Montr\u00e9al). Les profits iront au voyage de fin d\u2019ann\u00e9e des 6e ann\u00e9e.

Formez une \u00e9quipe de 4 \u00e0 6 personnes et inscrivez-la ici : https://apdp.example.ca/quiz-avril

Inscription : 10 $ par personne, payable sur place.

Au plaisir de vous y voir!
Genevi\u00e8ve Tremblay
Comit\u00e9 des activit\u00e9s
"""
    write("r7-e07-soiree-quiz-montreal-fr", f"""From: =?utf-8?Q?Genevi=C3=A8ve_Tremblay?= <gen.tremblay@videotron.example.ca>
Content-Type: text/plain;
	charset=utf-8
Content-Transfer-Encoding: base64
Mime-Version: 1.0 (Mac OS X Mail 16.0 \\(3826.400.131.1.6\\))
Subject: {word_b("Soirée quiz – jeudi 2 avril")}
Message-Id: <5E8F2A71-0B3C-4D9E-A6F1-27C8B4D0E3A9@videotron.example.ca>
Date: Mon, 9 Mar 2026 07:12:48 -0400
To: parents@apdp.example.ca
X-Mailer: Apple Mail (2.3826.400.131.1.6)

{b64(with_crlf(text))}
""")


@message
def r7_e08_overnight_flight_newark_zurich():
    manage = "https://www.alpenair.example.com/en/manage-booking?pnr=M4TZH8&name=LEE"
    text = f"""Booking confirmation
Booking reference: M4TZH8

Dear Mr Jordan Lee,

thank you for booking with us. Here is your itinerary.

OUTBOUND  Tuesday, 14 April 2026
LX 19  Newark (EWR) 18:05  \u2192  Zurich (ZRH) 08:05 +1 (Wednesday, 15 April 2026)
Airbus A330-300 \u00b7 Economy Classic \u00b7 Duration 8h 00m

RETURN  Sunday, 26 April 2026
LX 18  Zurich (ZRH) 13:00  \u2192  Newark (EWR) 15:55
Airbus A330-300 \u00b7 Economy Classic \u00b7 Duration 8h 55m

Passenger: LEE/JORDAN MR
E-ticket: 724-2418830917

Manage your booking: {manage}

Check-in opens 23 hours before departure.
"""
    html = f"""<html><head><meta charset="utf-8"></head><body style="font-family:Helvetica,Arial,sans-serif;color:#222">
<table width="640" align="center" cellpadding="0" cellspacing="0">
<tr><td style="background:#d52b1e;color:#fff;padding:16px 20px;font-size:18px">Booking confirmation</td></tr>
<tr><td style="padding:16px 20px">Booking reference: <b>M4TZH8</b></td></tr>
<tr><td style="padding:0 20px">Dear Mr Jordan Lee,<br><br>thank you for booking with us. Here is your itinerary.</td></tr>
<tr><td style="padding:16px 20px">
<div style="font-size:12px;color:#777">OUTBOUND &middot; Tuesday, 14 April 2026</div>
<table width="100%"><tr><td><b>18:05</b><br>Newark (EWR)</td><td align="center">LX 19<br>8h 00m</td><td align="right"><b>08:05 <sup>+1</sup></b><br>Zurich (ZRH)</td></tr></table>
<div style="font-size:12px;color:#777;margin-top:14px">RETURN &middot; Sunday, 26 April 2026</div>
<table width="100%"><tr><td><b>13:00</b><br>Zurich (ZRH)</td><td align="center">LX 18<br>8h 55m</td><td align="right"><b>15:55</b><br>Newark (EWR)</td></tr></table>
</td></tr>
<tr><td style="padding:0 20px">Passenger: LEE/JORDAN MR &middot; E-ticket: 724-2418830917</td></tr>
<tr><td style="padding:16px 20px"><a href="{manage.replace('&', '&amp;')}" style="background:#222;color:#fff;padding:10px 16px;text-decoration:none">Manage your booking</a></td></tr>
<tr><td style="padding:0 20px 20px;font-size:12px;color:#777">Check-in opens 23 hours before departure.</td></tr>
</table></body></html>
"""
    write("r7-e08-overnight-flight-newark-zurich", f"""Date: Thu, 5 Mar 2026 22:48:10 +0100
From: AlpenAir <noreply@booking.alpenair.example.com>
To: jordan.lee@example.com
Subject: Your booking confirmation M4TZH8 - Newark - Zurich
Message-ID: <bkg.M4TZH8.20260305214810@booking.alpenair.example.com>
MIME-Version: 1.0
Content-Type: multipart/alternative; boundary="=_alt_M4TZH8_0305"

--=_alt_M4TZH8_0305
Content-Type: text/plain; charset=utf-8
Content-Transfer-Encoding: quoted-printable

{qp(text)}
--=_alt_M4TZH8_0305
Content-Type: text/html; charset=utf-8
Content-Transfer-Encoding: base64

{b64(with_crlf(html))}
--=_alt_M4TZH8_0305--
""")


@message
def r7_e09_attached_message_little_league_opening_day():
    outer = """Hi Coach,

Forwarding the league's note about opening day since it only went to board members. Can you pass it on to the Pirates parents?

Thanks,
Kerry
"""
    inner = """Dear Board Members and Managers,

Opening Day for the 2026 season is Saturday, April 11! The parade steps off at 9:00 AM from the Westinghouse Plaza lot and ends at Cunningham Park, 176 Edgehill Rd, Milton, where the ceremony starts at 9:30 (first pitch by Mayor Chen). T-ball and minors games follow from 11:00.

Players wear full uniforms and march with their team banner. Managers, please pick up banners at the snack shack on Thursday 4/9 between 6 and 8 PM.

Play ball!
Dave Russo
President, Milton Little League
"""
    inner_html = ("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\"></head><body>\n"
                  + "".join(f"<p>{p.replace(chr(10), '<br>')}</p>\n" for p in inner.split("\n\n")) + "</body></html>\n")
    write("r7-e09-attached-message-little-league-opening-day", f"""Date: Sun, 8 Mar 2026 20:31:55 -0400
From: Kerry Walsh <kerry.walsh@example.com>
To: Coach Mike Duarte <mike.duarte@example.com>
Subject: Fw: Opening Day 2026
Message-ID: <DM6PR11MB4507C8F1A2B3D4E5@DM6PR11MB4507.namprd11.prod.outlook.com>
MIME-Version: 1.0
Content-Type: multipart/mixed;
	boundary="_004_DM6PR11MB4507C8F1A2B3D4E5DM6PR11MB4507namp_"

--_004_DM6PR11MB4507C8F1A2B3D4E5DM6PR11MB4507namp_
Content-Type: text/plain; charset="us-ascii"
Content-Transfer-Encoding: quoted-printable

{qp(outer)}
--_004_DM6PR11MB4507C8F1A2B3D4E5DM6PR11MB4507namp_
Content-Type: message/rfc822
Content-Disposition: attachment;
	creation-date="Mon, 09 Mar 2026 00:31:40 GMT";
	modification-date="Mon, 09 Mar 2026 00:31:40 GMT"

From: Dave Russo <president@miltonll.example.org>
To: "board@miltonll.example.org" <board@miltonll.example.org>
Subject: Opening Day 2026
Date: Fri, 6 Mar 2026 21:10:03 -0500
Message-ID: <BN8PR04MB6322F0E1D2C3B4A5@BN8PR04MB6322.namprd04.prod.outlook.com>
Content-Type: multipart/alternative;
	boundary="_000_BN8PR04MB6322F0E1D2C3B4A5BN8PR04MB6322namp_"
MIME-Version: 1.0

--_000_BN8PR04MB6322F0E1D2C3B4A5BN8PR04MB6322namp_
Content-Type: text/plain; charset="Windows-1252"
Content-Transfer-Encoding: quoted-printable

{qp(inner, "cp1252")}
--_000_BN8PR04MB6322F0E1D2C3B4A5BN8PR04MB6322namp_
Content-Type: text/html; charset="Windows-1252"
Content-Transfer-Encoding: quoted-printable

{qp(inner_html, "cp1252")}
--_000_BN8PR04MB6322F0E1D2C3B4A5BN8PR04MB6322namp_--

--_004_DM6PR11MB4507C8F1A2B3D4E5DM6PR11MB4507namp_--
""")


@message
def r7_e10_reunion_weekend_html_only():
    rsvp = "https://rsvp.paperless.example.com/e/okafor-family-reunion-2026?g=8812"
    html = f"""<!DOCTYPE html><html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width"></head>
<body style="margin:0;background:#faf6ef">
<div style="display:none;max-height:0;overflow:hidden">Friday, June 26 to Sunday, June 28 &middot; Wolfeboro, NH</div>
<table width="100%" cellpadding="0" cellspacing="0"><tr><td align="center" style="padding:24px 0">
<table width="560" cellpadding="0" cellspacing="0" style="background:#ffffff;border:1px solid #eadfcd;font-family:'Palatino Linotype',Palatino,serif;color:#3d3326;text-align:center">
<tr><td style="padding:32px 24px 8px;font-size:13px;letter-spacing:3px;color:#a08660">SAVE THE DATE</td></tr>
<tr><td style="padding:0 24px;font-size:34px">Okafor Family Reunion</td></tr>
<tr><td style="padding:14px 24px;font-size:18px">Friday, June 26 &ndash; Sunday, June 28, 2026</td></tr>
<tr><td style="padding:0 24px 18px;font-size:16px">Camp Belknap Lodge<br>282 Lake Shore Dr, Wolfeboro, NH</td></tr>
<tr><td style="padding:0 32px 18px;font-size:15px;line-height:1.5">Three days on the lake with cousins, aunties and uncles from five states. Cabins are reserved for the whole weekend; the big cookout is Saturday afternoon. Formal invitation with the full schedule to follow.</td></tr>
<tr><td style="padding:0 24px 28px"><a href="{rsvp}" style="display:inline-block;background:#3d3326;color:#fff;padding:12px 26px;text-decoration:none;font-family:Arial,sans-serif;font-size:14px">Let us know you&rsquo;re coming</a></td></tr>
<tr><td style="padding:14px;font-size:11px;color:#999;font-family:Arial,sans-serif;border-top:1px solid #f0e8da">Sent with Paperless Cards on behalf of Grace Okafor. <a href="https://paperless.example.com/unsubscribe?g=8812">Unsubscribe</a></td></tr>
</table></td></tr></table></body></html>
"""
    write("r7-e10-reunion-weekend-html-only", f"""Date: Wed, 04 Mar 2026 17:26:40 +0000
From: Grace Okafor via Paperless Cards <cards@paperless.example.com>
Reply-To: grace.okafor@example.com
To: jordan.lee@example.com
Subject: Save the Date: Okafor Family Reunion
Message-ID: <e.okafor-family-reunion-2026.8812@paperless.example.com>
MIME-Version: 1.0
Content-Type: text/html; charset=utf-8
Content-Transfer-Encoding: quoted-printable

{qp(html)}
""")


@message
def r7_e11_restaurant_booking_london_html_only():
    manage = "https://book.tableberry.example.co.uk/manage/GK-40417?token=f3a9c1d7"
    html = f"""<!DOCTYPE html><html lang="en-GB"><head><meta charset="utf-8"><title>Booking confirmed</title></head>
<body style="margin:0;background:#f2f2f2;font-family:Arial,Helvetica,sans-serif;color:#1b1b1b">
<table width="100%" cellpadding="0" cellspacing="0"><tr><td align="center">
<table width="580" cellpadding="0" cellspacing="0" style="background:#fff">
<tr><td style="padding:20px 24px;border-bottom:3px solid #c8102e;font-size:22px;font-weight:bold">The Granary Kitchen</td></tr>
<tr><td style="padding:20px 24px">
<p>Hi Hannah,</p>
<p>Your booking is confirmed. We look forward to welcoming you!</p>
<table cellpadding="6" style="background:#f8f8f8;width:100%">
<tr><td style="color:#666">Date</td><td><b>Sat 04/04/2026</b></td></tr>
<tr><td style="color:#666">Time</td><td><b>19:45</b></td></tr>
<tr><td style="color:#666">Guests</td><td>4 people</td></tr>
<tr><td style="color:#666">Reference</td><td>GK-40417</td></tr>
</table>
<p>The Granary Kitchen<br>1 Granary Square, King&#39;s Cross, London N1C 4AA</p>
<p style="font-size:13px">Please note we hold tables for 15 minutes. Our full menu is available on the day; let us know about allergies in advance.</p>
<p><a href="{manage}" style="background:#c8102e;color:#fff;padding:10px 18px;text-decoration:none">Manage booking</a></p>
</td></tr>
<tr><td style="padding:14px 24px;font-size:11px;color:#888;border-top:1px solid #eee">Bookings powered by Tableberry. You received this because you booked a table. <a href="https://book.tableberry.example.co.uk/privacy">Privacy</a></td></tr>
</table></td></tr></table></body></html>
"""
    write("r7-e11-restaurant-booking-london-html-only", f"""Date: Sat, 7 Mar 2026 10:05:22 +0000
From: The Granary Kitchen <bookings@tableberry.example.co.uk>
To: hannah.price@example.co.uk
Subject: Booking confirmed: The Granary Kitchen, Sat 04/04 at 19:45
Message-ID: <GK-40417.conf.1772877922@tableberry.example.co.uk>
MIME-Version: 1.0
Content-Type: text/html; charset=UTF-8
Content-Transfer-Encoding: base64

{b64(with_crlf(html))}
""")


@message
def r7_e12_retirement_party_date_open_cp1252():
    text = """Hi all,

As most of you know, Carol is retiring at the end of April after 31 years with the district \u2013 so we\u2019re throwing her a proper send-off!

We\u2019ve reserved the back room at The Haven (2 Perkins St, Jamaica Plain) for an evening in early May, but haven\u2019t settled the date yet. Please fill in the poll by Friday with the evenings that work for you and we\u2019ll lock it in next week: https://poll.example.com/p/carol-sendoff-7f2k

And please keep it a surprise!

Thanks,
Denise

Denise Alvarez
Office Manager | Westbrook Public Schools
\u201cThe best way out is always through.\u201d
"""
    subject = word_q("Carol\u2019s send-off \u2013 save the evening (date TBD)", "windows-1252")
    write("r7-e12-retirement-party-date-open-cp1252", f"""Date: Mon, 9 Mar 2026 08:44:19 -0400
From: Denise Alvarez <dalvarez@westbrookps.example.org>
To: central-office-staff@westbrookps.example.org
Subject: {subject}
Message-ID: <SA1PR19MB5433A7E9C2D1F0B8@SA1PR19MB5433.namprd19.prod.outlook.com>
Content-Language: en-US
MIME-Version: 1.0
Content-Type: text/plain; charset="Windows-1252"
Content-Transfer-Encoding: quoted-printable

{qp(text, "cp1252")}
""")


@message
def r7_e13_outlook_updated_teams_budget_review():
    join = ("https://teams.microsoft.com/l/meetup-join/19%3ameeting_ZTlhNDc2MjEtM2E4Zi00ZDJlLWIxYzUtNmY3ZjA4MTJhOTNk"
            "%40thread.v2/0?context=%7b%22Tid%22%3a%2272f988bf-86f1-41af-91ab-2d7cd011db47%22%2c%22Oid%22%3a%22"
            "3c1f0e2a-9b8d-4c6e-a7f5-1d2e3b4c5a69%22%7d")
    text = f"""When: Thursday, March 26, 2026 10:00 AM-11:00 AM (UTC-05:00) Eastern Time (US & Canada).
Where: Microsoft Teams Meeting; Conf Room 4B (Harbor)

Moving this to Thursday since the forecast numbers won\u2019t be final until Wednesday night. Same agenda: Q2 budget by cost center, hiring plan, software renewals.

Marcus

________________________________________________________________________________
Microsoft Teams meeting
Join on your computer, mobile app or room device
Click here to join the meeting<{join}>
Meeting ID: 248 903 716 552
Passcode: Hq7Z9k
Download Teams<https://www.microsoft.com/en-us/microsoft-teams/download-app> | Join on the web<https://www.microsoft.com/microsoft-teams/join-a-meeting>
Or call in (audio only)
+1 617-555-0110,,889214306#<tel:+16175550110,,889214306#> United States, Boston
Phone Conference ID: 889 214 306#
Find a local number<https://dialin.teams.microsoft.com/8f1e2d3c-4b5a-6978-8a9b-0c1d2e3f4a5b?id=889214306> | Reset PIN<https://dialin.teams.microsoft.com/usp/pstnconferencing>
Learn More<https://aka.ms/JoinTeamsMeeting> | Meeting options<https://teams.microsoft.com/meetingOptions/?organizerId=3c1f0e2a&tenantId=72f988bf&threadId=19_meeting_ZTlhNDc2MjEt@thread.v2&messageId=0&language=en-US>
________________________________________________________________________________
"""
    html = ("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head><body lang=\"EN-US\">\n"
            "<div class=\"WordSection1\">\n"
            "<p class=\"MsoNormal\">Moving this to Thursday since the forecast numbers won&#8217;t be final until Wednesday night. "
            "Same agenda: Q2 budget by cost center, hiring plan, software renewals.</p>\n"
            "<p class=\"MsoNormal\">Marcus</p>\n"
            "<div style=\"width:100%;height:20px\"><span style=\"white-space:nowrap;color:#5F5F5F\">________________________________________________________________________________</span></div>\n"
            "<div style=\"margin-bottom:24px\"><span style=\"font-size:24px;font-weight:600\">Microsoft Teams meeting</span></div>\n"
            "<div><b>Join on your computer, mobile app or room device</b></div>\n"
            f"<div><a href=\"{join}\" style=\"font-size:14px;text-decoration:underline;color:#6264a7\">Click here to join the meeting</a></div>\n"
            "<div>Meeting ID: <b>248 903 716 552</b><br>Passcode: <b>Hq7Z9k</b></div>\n"
            "<div><b>Or call in (audio only)</b><br>+1 617-555-0110,,889214306# United States, Boston<br>Phone Conference ID: 889 214 306#</div>\n"
            "</div></body></html>\n")
    calendar = f"""BEGIN:VCALENDAR
METHOD:REQUEST
PRODID:Microsoft Exchange Server 2010
VERSION:2.0
{EASTERN_VTIMEZONE}
BEGIN:VEVENT
ORGANIZER;CN=Marcus Webb:mailto:marcus.webb@harborline.example.com
ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN=Jordan Lee:mailto:jordan.lee@harborline.example.com
ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN=Conf Room 4B (Harbor):mailto:confroom4b@harborline.example.com
DESCRIPTION;LANGUAGE=en-US:Moving this to Thursday since the forecast numbers
  won't be final until Wednesday night.\\n
UID:040000008200E00074C5B7101A82E00800000000D1C4B2A8E7AEDC01000000000000000
 01000000085E2B7C4A1D9F3468B0C2E4A6F8D1B3C
SUMMARY;LANGUAGE=en-US:Q2 budget review
DTSTART;TZID=Eastern Standard Time:20260326T100000
DTEND;TZID=Eastern Standard Time:20260326T110000
CLASS:PUBLIC
PRIORITY:5
DTSTAMP:20260309T122715Z
TRANSP:OPAQUE
STATUS:CONFIRMED
SEQUENCE:1
LOCATION;LANGUAGE=en-US:Microsoft Teams Meeting\\; Conf Room 4B (Harbor)
X-MICROSOFT-CDO-BUSYSTATUS:BUSY
X-MICROSOFT-SKYPETEAMSMEETINGURL:{join[:40]}
 {join[40:110]}
 {join[110:]}
END:VEVENT
END:VCALENDAR
"""
    write("r7-e13-outlook-updated-teams-budget-review", f"""From: Marcus Webb <marcus.webb@harborline.example.com>
To: Jordan Lee <jordan.lee@harborline.example.com>, "Conf Room 4B (Harbor)"
	<confroom4b@harborline.example.com>
Subject: Updated: Q2 budget review
Thread-Topic: Q2 budget review
Thread-Index: AQHaPq7c2B4mRk9tS0C3yX5oE1nUwQ==
Date: Mon, 9 Mar 2026 12:27:15 +0000
Message-ID: <BL1PR11MB5382E4F7A9C2D0B1@BL1PR11MB5382.namprd11.prod.outlook.com>
Accept-Language: en-US
Content-Language: en-US
Content-Type: multipart/alternative;
	boundary="_000_BL1PR11MB5382E4F7A9C2D0B1BL1PR11MB5382namp_"
MIME-Version: 1.0

--_000_BL1PR11MB5382E4F7A9C2D0B1BL1PR11MB5382namp_
Content-Type: text/plain; charset="utf-8"
Content-Transfer-Encoding: base64

{b64(with_crlf(text))}
--_000_BL1PR11MB5382E4F7A9C2D0B1BL1PR11MB5382namp_
Content-Type: text/html; charset="utf-8"
Content-Transfer-Encoding: quoted-printable

{qp(html)}
--_000_BL1PR11MB5382E4F7A9C2D0B1BL1PR11MB5382namp_
Content-Type: text/calendar; charset="utf-8"; method=REQUEST
Content-Transfer-Encoding: base64

{b64(with_crlf(calendar))}

--_000_BL1PR11MB5382E4F7A9C2D0B1BL1PR11MB5382namp_--
""")


if __name__ == "__main__":
    message.write_all()
