#!/usr/bin/env python3
"""Writes the `h` e-mail cases of the quality corpus: invitations written after the rules were
tuned (calendar invitations in other zones, forwards and replies that move an event, HTML-only
reminders and newsletters, itineraries and stays, Windows-1252 and ISO-8859-1 bodies). Each
message is built byte by byte with the encodings its client uses, with the helpers of
make_emails.py; the expectations beside them are written by hand.

Run it from anywhere: python3 tests/quality/emails/make_h_emails.py
"""

from make_emails import Batch, b64, qp, word_b, word_q, write

message = Batch()


@message
def h_e01_gcal_pacific_invite():
    plain = """Partner API walkthrough
Tuesday Mar 17, 2026 \u22c5 10am \u2013 10:45am
Pacific Time - Los Angeles

Walk through the v3 partner endpoints before the beta opens. Please skim the changelog first.

Join with Google Meet
https://meet.google.com/xvb-ptkq-dwe

Join by phone
(US) +1 650-449-2217 PIN: 305 118 762#

More phone numbers
https://tel.meet/xvb-ptkq-dwe?pin=4305118762

Guests
Marisol Vega - organizer
jordan.lee@example.com
dev.patel@example.com
View all guest info https://calendar.google.com/calendar/event?action=VIEW&eid=M2g4dDFxcnA3bWw&tok=MjAjbWFy&ctz=America%2FLos_Angeles&hl=en&es=0

Reply for jordan.lee@example.com
Yes https://calendar.google.com/calendar/event?action=RESPOND&eid=M2g4dDFxcnA3bWw&rst=1&tok=MjAjbWFy&ctz=America%2FLos_Angeles&hl=en&es=0
No https://calendar.google.com/calendar/event?action=RESPOND&eid=M2g4dDFxcnA3bWw&rst=2&tok=MjAjbWFy&ctz=America%2FLos_Angeles&hl=en&es=0

Invitation from Google Calendar: https://calendar.google.com/calendar/

You are receiving this email because you are an attendee on the event.
"""
    html = """<div style="font-family:Roboto,sans-serif">
<h2 style="font-size:22px">Partner API walkthrough</h2>
<table><tr><td style="color:#5f6368">When</td><td>Tuesday Mar 17, 2026 &#8901; 10am &ndash; 10:45am (Pacific Time - Los Angeles)</td></tr>
<tr><td style="color:#5f6368">Joining info</td><td><a href="https://meet.google.com/xvb-ptkq-dwe" style="color:#1a73e8">Join with Google Meet</a><br>meet.google.com/xvb-ptkq-dwe<br>Join by phone: (US) +1 650-449-2217 PIN: 305 118 762#</td></tr>
<tr><td style="color:#5f6368">Guests</td><td>Marisol Vega - organizer<br>jordan.lee@example.com<br>dev.patel@example.com</td></tr></table>
<p>Walk through the v3 partner endpoints before the beta opens. Please skim the changelog first.</p>
<p><a href="https://calendar.google.com/calendar/event?action=RESPOND&amp;eid=M2g4dDFxcnA3bWw&amp;rst=1&amp;tok=MjAjbWFy&amp;ctz=America%2FLos_Angeles&amp;hl=en&amp;es=0">Yes</a> &middot; <a href="https://calendar.google.com/calendar/event?action=RESPOND&amp;eid=M2g4dDFxcnA3bWw&amp;rst=2&amp;tok=MjAjbWFy&amp;ctz=America%2FLos_Angeles&amp;hl=en&amp;es=0">No</a></p>
<p style="font-size:11px;color:#70757a">Invitation from Google Calendar. You are receiving this email because you are an attendee on the event.</p></div>
"""
    calendar = """BEGIN:VCALENDAR
PRODID:-//Google Inc//Google Calendar 70.9054//EN
VERSION:2.0
CALSCALE:GREGORIAN
METHOD:REQUEST
BEGIN:VTIMEZONE
TZID:America/Los_Angeles
X-LIC-LOCATION:America/Los_Angeles
BEGIN:DAYLIGHT
TZOFFSETFROM:-0800
TZOFFSETTO:-0700
TZNAME:PDT
DTSTART:19700308T020000
RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU
END:DAYLIGHT
BEGIN:STANDARD
TZOFFSETFROM:-0700
TZOFFSETTO:-0800
TZNAME:PST
DTSTART:19701101T020000
RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU
END:STANDARD
END:VTIMEZONE
BEGIN:VEVENT
DTSTART;TZID=America/Los_Angeles:20260317T100000
DTEND;TZID=America/Los_Angeles:20260317T104500
DTSTAMP:20260304T182011Z
ORGANIZER;CN=Marisol Vega:mailto:marisol.vega@example.com
UID:3h8t1qrp7ml@google.com
ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=
 TRUE;CN=jordan.lee@example.com;X-NUM-GUESTS=0:mailto:jordan.lee@example.com
X-GOOGLE-CONFERENCE:https://meet.google.com/xvb-ptkq-dwe
CREATED:20260304T182010Z
DESCRIPTION:Walk through the v3 partner endpoints before the beta opens. Pl
 ease skim the changelog first.\\n\\nJoin with Google Meet: https://meet.goo
 gle.com/xvb-ptkq-dwe
LAST-MODIFIED:20260304T182010Z
LOCATION:
SEQUENCE:0
STATUS:CONFIRMED
SUMMARY:Partner API walkthrough
TRANSP:OPAQUE
END:VEVENT
END:VCALENDAR
"""
    write("h-e01-gcal-pacific-invite", f"""MIME-Version: 1.0
Date: Wed, 04 Mar 2026 18:20:11 +0000
Reply-To: Marisol Vega <marisol.vega@example.com>
Sender: Google Calendar <calendar-notification@google.com>
Message-ID: <calendar-9b2d4c1e-77a0-4f3e-8a15-2e6c0d9f4b31@google.com>
Subject: Invitation: Partner API walkthrough @ Tue Mar 17, 2026 10am - 10:45am (PDT) (jordan.lee@example.com)
From: Marisol Vega <marisol.vega@example.com>
To: jordan.lee@example.com
Content-Type: multipart/mixed; boundary="00000000000077e1b20614c3d9a8"

--00000000000077e1b20614c3d9a8
Content-Type: multipart/alternative; boundary="00000000000077e1af0614c3d9a6"

--00000000000077e1af0614c3d9a6
Content-Type: text/plain; charset="UTF-8"; format=flowed; delsp=yes
Content-Transfer-Encoding: base64

{b64(plain)}
--00000000000077e1af0614c3d9a6
Content-Type: text/html; charset="UTF-8"
Content-Transfer-Encoding: quoted-printable

{qp(html)}
--00000000000077e1af0614c3d9a6
Content-Type: text/calendar; charset="UTF-8"; method=REQUEST
Content-Transfer-Encoding: 7bit

{calendar}
--00000000000077e1af0614c3d9a6--

--00000000000077e1b20614c3d9a8
Content-Type: application/ics; name="invite.ics"
Content-Disposition: attachment; filename="invite.ics"
Content-Transfer-Encoding: base64

{b64(calendar.replace(chr(10), chr(13) + chr(10)))}
--00000000000077e1b20614c3d9a8--
""")


@message
def h_e02_outlook_teams_cp1252():
    text = """Hi Jordan,

Let\u2019s walk through the vendor contract redlines on Thursday at 11 \u2013 it should take 30 minutes. I\u2019ve put a Teams link below; Legal\u2019s \u201cmust-haves\u201d are in the attached PDF.

Thanks,
Beatriz

Beatriz Nunes | Procurement | Tidewater Analytics

________________________________________________________________________________
Microsoft Teams meeting
Join on your computer, mobile app or room device
Click here to join the meeting<https://teams.microsoft.com/l/meetup-join/19%3ameeting_NzVkYjI5MWEtMzg0Ny00ZDNlLWI0OTItOGE1ZTE3ZjYwYzQ4%40thread.v2/0?context=%7b%22Tid%22%3a%22b1c3e5a7-0d2f-4e6a-8c9b-1a2b3c4d5e6f%22%2c%22Oid%22%3a%2244e1c2b3-6a7f-4d1e-9b0c-5f3a2e1d0c9b%22%7d>
Meeting ID: 284 771 390 552
Passcode: Hq7TzB
________________________________________________________________________________
"""
    html = """<html><head><meta http-equiv="Content-Type" content="text/html; charset=windows-1252"></head><body lang="EN-US">
<div class="WordSection1">
<p class="MsoNormal">Hi Jordan,</p><p class="MsoNormal">&nbsp;</p>
<p class="MsoNormal">Let\u2019s walk through the vendor contract redlines on Thursday at 11 \u2013 it should take 30 minutes. I\u2019ve put a Teams link below; Legal\u2019s \u201cmust-haves\u201d are in the attached PDF.</p><p class="MsoNormal">&nbsp;</p>
<p class="MsoNormal">Thanks,<br>Beatriz</p><p class="MsoNormal">&nbsp;</p>
<p class="MsoNormal"><span style="font-size:9pt;color:gray">Beatriz Nunes | Procurement | Tidewater Analytics</span></p>
<div style="margin-bottom:.25in;overflow:hidden"><p class="MsoNormal"><span style="color:#5F5F5F">________________________________________________________________________________</span></p>
<p class="MsoNormal"><b><span style="font-size:18pt;color:#252424">Microsoft Teams meeting</span></b></p>
<p class="MsoNormal"><b><span style="font-size:10.5pt;color:#252424">Join on your computer, mobile app or room device</span></b></p>
<p class="MsoNormal"><a href="https://teams.microsoft.com/l/meetup-join/19%3ameeting_NzVkYjI5MWEtMzg0Ny00ZDNlLWI0OTItOGE1ZTE3ZjYwYzQ4%40thread.v2/0?context=%7b%22Tid%22%3a%22b1c3e5a7-0d2f-4e6a-8c9b-1a2b3c4d5e6f%22%2c%22Oid%22%3a%2244e1c2b3-6a7f-4d1e-9b0c-5f3a2e1d0c9b%22%7d" target="_blank"><span style="font-size:10.5pt;color:#6264A7">Click here to join the meeting</span></a></p>
<p class="MsoNormal"><span style="font-size:10.5pt;color:#252424">Meeting ID: 284 771 390 552<br>Passcode: Hq7TzB</span></p>
<p class="MsoNormal"><span style="color:#5F5F5F">________________________________________________________________________________</span></p></div>
</div></body></html>
"""
    subject = word_q("Contract redlines \u2013 quick walkthrough Thursday", "Windows-1252")
    write("h-e02-outlook-teams-cp1252", f"""From: Beatriz Nunes <bnunes@tidewater.example.com>
To: Jordan Lee <jordan.lee@example.com>
Subject: {subject}
Thread-Topic: Contract redlines - quick walkthrough Thursday
Date: Mon, 9 Mar 2026 12:48:05 +0000
Message-ID: <BN8PR10MB3327C1D2E3F4A5B6@BN8PR10MB3327.namprd10.prod.outlook.com>
Content-Language: en-US
Content-Type: multipart/alternative;
	boundary="_000_BN8PR10MB3327C1D2E3F4A5B6BN8PR10MB3327namp_"
MIME-Version: 1.0

--_000_BN8PR10MB3327C1D2E3F4A5B6BN8PR10MB3327namp_
Content-Type: text/plain; charset="Windows-1252"
Content-Transfer-Encoding: quoted-printable

{qp(text, "cp1252")}
--_000_BN8PR10MB3327C1D2E3F4A5B6BN8PR10MB3327namp_
Content-Type: text/html; charset="Windows-1252"
Content-Transfer-Encoding: quoted-printable

{qp(html, "cp1252")}
--_000_BN8PR10MB3327C1D2E3F4A5B6BN8PR10MB3327namp_--
""")


@message
def h_e03_gmail_forward_rescheduled():
    text = """Forwarding so it's on the family calendar.

---------- Forwarded message ---------
From: Harbor Roofing <office@harborroofing.example.com>
Date: Fri, Mar 6, 2026 at 4:52 PM
Subject: Roof inspection rescheduled
To: <alex.lee@example.com>


Hi Alex,

Because of the forecast we've moved your roof inspection from Wednesday 3/11 to Monday 3/16. Our inspector will arrive between 8:00 and 10:00 AM.

Address on file: 27 Linden Ave, Medford, MA

Thanks,
Harbor Roofing
(781) 555-0148
"""
    html = """<div dir="ltr">Forwarding so it's on the family calendar.<br><br><div class="gmail_quote"><div dir="ltr" class="gmail_attr">---------- Forwarded message ---------<br>From: <strong class="gmail_sendername" dir="auto">Harbor Roofing</strong> <span dir="auto">&lt;<a href="mailto:office@harborroofing.example.com">office@harborroofing.example.com</a>&gt;</span><br>Date: Fri, Mar 6, 2026 at 4:52&#8239;PM<br>Subject: Roof inspection rescheduled<br>To: &lt;<a href="mailto:alex.lee@example.com">alex.lee@example.com</a>&gt;<br></div><br><br><div>Hi Alex,<br><br>Because of the forecast we've moved your roof inspection from Wednesday 3/11 to Monday 3/16. Our inspector will arrive between 8:00 and 10:00 AM.<br><br>Address on file: 27 Linden Ave, Medford, MA<br><br>Thanks,<br>Harbor Roofing<br>(781) 555-0148</div></div></div>
"""
    write("h-e03-gmail-forward-rescheduled", f"""MIME-Version: 1.0
Date: Sat, 7 Mar 2026 10:15:42 -0500
Message-ID: <CAH7q2ZrJ0fR1kLw8mX3p9_vQeT4sN6bYd2uA5cHgKo1=wP8xZg@mail.gmail.com>
Subject: Fwd: Roof inspection rescheduled
From: Alex Lee <alex.lee@example.com>
To: Jordan Lee <jordan.lee@example.com>
Content-Type: multipart/alternative; boundary="000000000000c4f2e80614f0a6b3"

--000000000000c4f2e80614f0a6b3
Content-Type: text/plain; charset="UTF-8"
Content-Transfer-Encoding: quoted-printable

{qp(text)}
--000000000000c4f2e80614f0a6b3
Content-Type: text/html; charset="UTF-8"
Content-Transfer-Encoding: quoted-printable

{qp(html)}
--000000000000c4f2e80614f0a6b3--
""")


@message
def h_e04_outlook_reply_new_place():
    text = """Let\u2019s make it 12:30 at Tatte on Charles St instead \u2013 Thursday still works for me.

P.

From: Jordan Lee <jordan.lee@example.com>
Sent: Friday, March 6, 2026 3:14 PM
To: Priya Raman <priya.raman@example.com>
Subject: Lunch Thursday?

Want to grab lunch Thursday at noon at the Kendall food trucks? My treat for the launch.

Jordan
"""
    html = """<html><head><meta http-equiv="Content-Type" content="text/html; charset=utf-8"></head><body>
<div style="font-family:Aptos,sans-serif;font-size:12pt">Let\u2019s make it 12:30 at Tatte on Charles St instead \u2013 Thursday still works for me.</div>
<div style="font-family:Aptos,sans-serif;font-size:12pt"><br>P.</div>
<hr style="display:inline-block;width:98%">
<div id="divRplyFwdMsg" dir="ltr"><font face="Calibri, sans-serif" style="font-size:11pt" color="#000000"><b>From:</b> Jordan Lee &lt;jordan.lee@example.com&gt;<br><b>Sent:</b> Friday, March 6, 2026 3:14 PM<br><b>To:</b> Priya Raman &lt;priya.raman@example.com&gt;<br><b>Subject:</b> Lunch Thursday?</font><div>&nbsp;</div></div>
<div><p>Want to grab lunch Thursday at noon at the Kendall food trucks? My treat for the launch.</p><p>Jordan</p></div>
</body></html>
"""
    write("h-e04-outlook-reply-new-place", f"""From: Priya Raman <priya.raman@example.com>
To: Jordan Lee <jordan.lee@example.com>
Subject: RE: Lunch Thursday?
Thread-Topic: Lunch Thursday?
Thread-Index: AQHcrX1mT2h0bFc0Q0KxyA==
Date: Mon, 9 Mar 2026 13:21:09 +0000
Message-ID: <SA1PR10MB6542E0F1A2B3C4D5@SA1PR10MB6542.namprd10.prod.outlook.com>
In-Reply-To: <SA1PR10MB6542A9B8C7D6E5F4@SA1PR10MB6542.namprd10.prod.outlook.com>
Content-Language: en-US
Content-Type: multipart/alternative;
	boundary="_000_SA1PR10MB6542E0F1A2B3C4D5SA1PR10MB6542namp_"
MIME-Version: 1.0

--_000_SA1PR10MB6542E0F1A2B3C4D5SA1PR10MB6542namp_
Content-Type: text/plain; charset="utf-8"
Content-Transfer-Encoding: base64

{b64(text)}
--_000_SA1PR10MB6542E0F1A2B3C4D5SA1PR10MB6542namp_
Content-Type: text/html; charset="utf-8"
Content-Transfer-Encoding: base64

{b64(html)}
--_000_SA1PR10MB6542E0F1A2B3C4D5SA1PR10MB6542namp_--
""")


@message
def h_e05_clinic_reminder_html_only():
    html = """<!DOCTYPE html><html><head><meta charset="utf-8"><title>Appointment reminder</title></head>
<body style="margin:0;background:#f4f6f8">
<div style="display:none;max-height:0;overflow:hidden">Your upcoming visit on March 23 &#8212; please confirm.</div>
<table width="100%" cellpadding="0" cellspacing="0"><tr><td align="center">
<p style="font-size:11px;color:#8a94a0">Having trouble viewing this email? <a href="https://msg.brooklinepc.example.org/v/7Q2kLm9xWc?e=am9yZGFu">View it in your browser</a></p>
<table width="600" style="background:#ffffff;font-family:Arial,sans-serif;color:#1d2b36">
<tr><td style="padding:24px"><img src="https://msg.brooklinepc.example.org/img/logo.png" alt="Brookline Primary Care" width="180"></td></tr>
<tr><td style="padding:0 24px"><h1 style="font-size:22px">You have an upcoming appointment</h1>
<p>Hello Jordan,</p>
<p>This is a reminder of your upcoming visit. Please arrive 15 minutes early to check in.</p>
<table cellpadding="6" style="border:1px solid #dde3ea;width:100%">
<tr><td style="color:#6b7785;width:120px">Visit</td><td><b>Annual physical</b> with Elena Morales, MD</td></tr>
<tr><td style="color:#6b7785">Date</td><td>Monday, March 23, 2026</td></tr>
<tr><td style="color:#6b7785">Time</td><td>8:20 AM</td></tr>
<tr><td style="color:#6b7785">Location</td><td>Brookline Primary Care<br>1180 Beacon St, Suite 2B<br>Brookline, MA 02446</td></tr>
</table>
<p style="margin:24px 0"><a href="https://portal.brooklinepc.example.org/appointments/confirm?appt=5531087&amp;src=email" style="background:#0b6bcb;color:#fff;padding:12px 20px;border-radius:4px;text-decoration:none">Confirm or cancel</a></p>
<p>Need to reschedule? Call us at (617) 555-0162 at least 24 hours in advance.</p></td></tr>
<tr><td style="padding:24px;font-size:11px;color:#8a94a0">You are receiving this message because you are a patient of Brookline Primary Care. <a href="https://msg.brooklinepc.example.org/u/7Q2kLm9xWc">Manage notification preferences</a><br>&copy; 2026 Brookline Primary Care, 1180 Beacon St, Brookline, MA 02446</td></tr>
</table><img src="https://msg.brooklinepc.example.org/o/7Q2kLm9xWc.gif" width="1" height="1" alt="">
</td></tr></table></body></html>
"""
    write("h-e05-clinic-reminder-html-only", f"""Return-Path: <bounce-7Q2kLm9xWc@msg.brooklinepc.example.org>
From: Brookline Primary Care <noreply@brooklinepc.example.org>
To: jordan.lee@example.com
Subject: Reminder: your appointment on Monday, March 23
Date: Mon, 09 Mar 2026 11:00:03 +0000
Message-ID: <20260309110003.7Q2kLm9xWc@msg.brooklinepc.example.org>
List-Unsubscribe: <https://msg.brooklinepc.example.org/u/7Q2kLm9xWc>
MIME-Version: 1.0
Content-Type: text/html; charset=utf-8
Content-Transfer-Encoding: base64

{b64(html)}
""")


@message
def h_e06_museum_newsletter_html_only():
    html = """<html><head><meta http-equiv="Content-Type" content="text/html; charset=utf-8"></head>
<body style="margin:0;background:#efebe4">
<center><table width="640" cellpadding="0" cellspacing="0" style="font-family:Georgia,serif;color:#222;background:#fff">
<tr><td style="padding:8px 20px;font-size:11px;color:#777;text-align:right"><a href="https://click.harbormuseum.example.org/?qs=8f1c2b9a7e6d5c4b" style="color:#777">View this email in your browser</a></td></tr>
<tr><td style="padding:20px;border-bottom:3px solid #222"><span style="font-size:28px;letter-spacing:2px">HARBOR MUSEUM OF ART</span><br><span style="font-size:13px;color:#777">Members&#8217; Bulletin &middot; March 2026</span></td></tr>
<tr><td style="padding:20px"><h1 style="font-size:26px;margin:0 0 10px">Members&#8217; Night: Light &amp; Shadow</h1>
<p style="font-size:16px;line-height:1.5">Be the first to walk through our spring exhibition after hours, with the curators on hand, live jazz in the atrium and a cash bar.</p>
<p style="font-size:16px;line-height:1.5"><b>Thursday, April 9, 2026 &middot; 6&#8211;9 PM</b><br>Harbor Museum of Art, 25 Harbor Shore Drive, Boston</p>
<p><a href="https://harbormuseum.example.org/events/members-night-light-and-shadow?src=bulletin" style="background:#222;color:#fff;padding:12px 22px;text-decoration:none;font-family:Arial,sans-serif">RSVP for Members&#8217; Night</a></p></td></tr>
<tr><td style="padding:20px;border-top:1px solid #ddd"><h2 style="font-size:18px">Also this month</h2>
<p style="font-size:14px">The west galleries are closed March 16&#8211;20 while we install <i>Light &amp; Shadow</i>. <a href="https://click.harbormuseum.example.org/?qs=3d9e0a7b1c2f4e5d">Plan your visit</a></p>
<p style="font-size:14px">Family Art Lab returns every Saturday, 10 AM&#8211;noon. <a href="https://click.harbormuseum.example.org/?qs=6a5b4c3d2e1f0a9b">Learn more</a></p></td></tr>
<tr><td style="padding:20px;font-size:11px;color:#777;background:#f6f4f0">Harbor Museum of Art &middot; 25 Harbor Shore Drive &middot; Boston, MA 02210<br>You are receiving this because you are a member. <a href="https://click.harbormuseum.example.org/unsub?qs=8f1c2b9a7e6d5c4b" style="color:#777">Unsubscribe</a> &middot; <a href="https://click.harbormuseum.example.org/prefs?qs=8f1c2b9a7e6d5c4b" style="color:#777">Update preferences</a></td></tr>
</table></center>
<img src="https://click.harbormuseum.example.org/open.aspx?ffcb10-fe8a15727d61-fe2a1c7572660c7d7c1c76-fe9412727762037c7c-ff2c1c&amp;d=100208" width="1" height="1" alt="">
</body></html>
"""
    subject = word_b("You\u2019re invited: Members\u2019 Night, April 9")
    write("h-e06-museum-newsletter-html-only", f"""Return-Path: <bounce-1204_HTML-88120445-1029-100208-42@bounce.harbormuseum.example.org>
From: Harbor Museum of Art <members@harbormuseum.example.org>
To: <jordan.lee@example.com>
Subject: {subject}
Date: Tue, 3 Mar 2026 14:30:12 -0600
List-Unsubscribe: <https://click.harbormuseum.example.org/unsub?qs=8f1c2b9a7e6d5c4b>
Message-ID: <f3a1c9e2-7b4d-4e88-9c21-0d6e5b4a3f12@ind1s06mta1204.xt.local>
MIME-Version: 1.0
Content-Type: text/html;
	charset="utf-8"
Content-Transfer-Encoding: quoted-printable

{qp(html)}
""")


@message
def h_e07_rail_london_edinburgh():
    text = """Thanks for booking with us, Jordan.

Your booking reference is 8XKQ2R. Your e-tickets are attached; show them on your phone or print them.

OUTWARD JOURNEY
Friday 3 April 2026
London Kings Cross 09:00 \u2192 Edinburgh 13:21
Direct \u00b7 4h 21m \u00b7 Coach C, Seat 42 (table, forward facing)

RETURN JOURNEY
Sunday 5 April 2026
Edinburgh 16:00 \u2192 London Kings Cross 20:24
Direct \u00b7 4h 24m \u00b7 Coach C, Seat 15

Tickets: 2 x Advance Single, Standard
Total paid: \u00a3118.40

View or change your booking: https://www.northlinerail.example.co.uk/account/bookings/8XKQ2R

Please arrive at the station at least 15 minutes before departure.
"""
    write("h-e07-rail-london-edinburgh", f"""From: Northline Rail <tickets@northlinerail.example.co.uk>
To: jordan.lee@example.com
Subject: Your booking confirmation 8XKQ2R - London Kings Cross to Edinburgh
Date: Sat, 07 Mar 2026 19:41:27 +0000
Message-ID: <0102019c7a3e5f21-8XKQ2R-000000@eu-west-1.amazonses.com>
MIME-Version: 1.0
Content-Type: text/plain; charset=UTF-8
Content-Transfer-Encoding: quoted-printable

{qp(text)}
""")


@message
def h_e08_hotel_quebec_latin1():
    text = """Bonjour Jordan,

Merci d'avoir choisi l'Auberge Rivi\u00e8re-Saint-Charles! / Thank you for choosing us!

R\u00e9servation confirm\u00e9e / Reservation confirmed
Num\u00e9ro de confirmation / Confirmation number: 26-04418

Arriv\u00e9e / Arrival: Thursday, April 16, 2026
D\u00e9part / Departure: Sunday, April 19, 2026
Chambre / Room: Sup\u00e9rieure, lit queen - 2 adultes

Auberge Rivi\u00e8re-Saint-Charles
71, rue Saint-Vallier Est, Qu\u00e9bec (QC) G1K 3N7
T\u00e9l. 418 555-0137

\u00c0 bient\u00f4t!
La r\u00e9ception
"""
    sender = word_q("Auberge Rivi\u00e8re-Saint-Charles")
    subject = word_q("R\u00e9servation confirm\u00e9e / Reservation confirmed - 26-04418")
    write("h-e08-hotel-quebec-latin1", f"""From: {sender} <reception@auberge-rsc.example.ca>
To: Jordan Lee <jordan.lee@example.com>
Subject: {subject}
Date: Thu, 5 Mar 2026 16:02:51 -0500
Message-ID: <5f1e2d3c.4b5a6978@auberge-rsc.example.ca>
MIME-Version: 1.0
Content-Type: text/plain; charset=ISO-8859-1
Content-Transfer-Encoding: quoted-printable
X-Mailer: Microsoft Outlook 16.0

{qp(text, "iso-8859-1")}
""")


@message
def h_e09_lacrosse_home_opener():
    text = """SOMERVILLE HIGH SCHOOL ATHLETICS

Varsity Girls Lacrosse home opener vs. Newton North
Thursday, March 26, 4:00 PM
Dilboy Stadium, 110 Alewife Brook Pkwy, Somerville

The JV game follows at 5:30 PM. Seniors will be recognized before the opening draw \u2013 please arrive by 3:40 PM if you are walking with your athlete.

Tickets: $5 adults, students free with ID. Buy online: https://gofan.example.co/app/events/2205418

Go Highlanders!
Athletics Office \u00b7 (617) 555-0101

Unsubscribe: https://lists.example-schoolmessenger.com/unsubscribe?u=6b1f0e2d
"""
    html = """<html><body style="font-family:Helvetica,Arial,sans-serif">
<p style="font-weight:bold;letter-spacing:1px;color:#7a0019">SOMERVILLE HIGH SCHOOL ATHLETICS</p>
<h2>Varsity Girls Lacrosse home opener vs. Newton North</h2>
<p><b>Thursday, March 26, 4:00 PM</b><br>Dilboy Stadium, 110 Alewife Brook Pkwy, Somerville</p>
<p>The JV game follows at 5:30 PM. Seniors will be recognized before the opening draw &ndash; please arrive by 3:40 PM if you are walking with your athlete.</p>
<p>Tickets: $5 adults, students free with ID. <a href="https://gofan.example.co/app/events/2205418">Buy online</a></p>
<p>Go Highlanders!<br>Athletics Office &middot; (617) 555-0101</p>
<p style="font-size:11px;color:#888"><a href="https://lists.example-schoolmessenger.com/unsubscribe?u=6b1f0e2d">Unsubscribe</a></p>
</body></html>
"""
    write("h-e09-lacrosse-home-opener", f"""From: Somerville High Athletics <athletics@somerville-hs.example.org>
Reply-To: noreply@somerville-hs.example.org
To: jordan.lee@example.com
Subject: Girls Lacrosse home opener - Thursday 3/26
Date: Mon, 9 Mar 2026 07:30:00 -0400
Message-ID: <1773055800.2205418.athletics@lists.example-schoolmessenger.com>
MIME-Version: 1.0
Content-Type: multipart/alternative; boundary="----=_Part_4418207_1208819436.1773055800112"

------=_Part_4418207_1208819436.1773055800112
Content-Type: text/plain; charset=UTF-8
Content-Transfer-Encoding: quoted-printable

{qp(text)}
------=_Part_4418207_1208819436.1773055800112
Content-Type: text/html; charset=UTF-8
Content-Transfer-Encoding: quoted-printable

{qp(html)}
------=_Part_4418207_1208819436.1773055800112--
""")


@message
def h_e10_family_calendar_update():
    text = """Dana Lee updated an event in Lee Family

Swim lessons
Saturdays, 9:15 AM - 10:00 AM, starting Saturday, March 21, 2026
YMCA Hyde Park, 1137 River St, Hyde Park, MA

Changed: time (was 8:30 AM - 9:15 AM)

View event: https://family.calendarapp.example.com/e/Lc7Tq2wX9b?r=email
"""
    html = """<div style="font-family:-apple-system,Helvetica,Arial,sans-serif;color:#2d2d2d;max-width:520px">
<p style="color:#6d6d6d">Dana Lee updated an event in <b>Lee Family</b></p>
<div style="border-left:4px solid #2f9e8f;padding:8px 14px">
<p style="font-size:20px;margin:0">Swim lessons</p>
<p style="margin:6px 0">Saturdays, 9:15&nbsp;AM &ndash; 10:00&nbsp;AM, starting Saturday, March 21, 2026</p>
<p style="margin:6px 0">YMCA Hyde Park, 1137 River St, Hyde Park, MA</p>
<p style="margin:6px 0;color:#b3261e">Changed: time (was 8:30&nbsp;AM &ndash; 9:15&nbsp;AM)</p></div>
<p><a href="https://family.calendarapp.example.com/e/Lc7Tq2wX9b?r=email" style="color:#2f9e8f">View event</a></p>
<p style="font-size:11px;color:#9d9d9d">You get these e-mails because you share the Lee Family calendar. <a href="https://family.calendarapp.example.com/settings/notifications">Notification settings</a></p></div>
"""
    write("h-e10-family-calendar-update", f"""From: Family Calendar <notifications@calendarapp.example.com>
To: jordan.lee@example.com
Subject: Dana Lee updated "Swim lessons"
Date: Sun, 8 Mar 2026 21:04:33 +0000
Message-ID: <0100019c6f2a8b11-swim-lessons-update@email.calendarapp.example.com>
MIME-Version: 1.0
Content-Type: multipart/alternative; boundary="b1_2c8e4d7f0a3b9c6e1d5f"

--b1_2c8e4d7f0a3b9c6e1d5f
Content-Type: text/plain; charset=us-ascii
Content-Transfer-Encoding: 7bit

{text}
--b1_2c8e4d7f0a3b9c6e1d5f
Content-Type: text/html; charset=us-ascii
Content-Transfer-Encoding: quoted-printable

{qp(html, "ascii")}
--b1_2c8e4d7f0a3b9c6e1d5f--
""")


@message
def h_e11_library_talk_postponed():
    text = """POSTPONED: Author talk with Mara Quinlan

Dear patron,

Tonight's talk with Mara Quinlan (Monday, March 9) is postponed because the author is unwell. We're sorry for the short notice.

NEW DATE: Thursday, April 23, 7:00 PM
Community Room, West Roxbury Branch Library
1961 Centre St, West Roxbury, MA

Your registration does not carry over. Please register again: https://library.example.org/events/author-talk-mara-quinlan-april

West Roxbury Branch \u00b7 (617) 555-0195
"""
    html = """<html><body style="font-family:Verdana,sans-serif;font-size:14px">
<h2 style="color:#a61b1b">POSTPONED: Author talk with Mara Quinlan</h2>
<p>Dear patron,</p>
<p>Tonight&#39;s talk with Mara Quinlan (Monday, March 9) is postponed because the author is unwell. We&#39;re sorry for the short notice.</p>
<p><b>NEW DATE: Thursday, April 23, 7:00 PM</b><br>Community Room, West Roxbury Branch Library<br>1961 Centre St, West Roxbury, MA</p>
<p>Your registration does not carry over. <a href="https://library.example.org/events/author-talk-mara-quinlan-april">Please register again</a>.</p>
<p style="color:#666">West Roxbury Branch &middot; (617) 555-0195</p>
</body></html>
"""
    write("h-e11-library-talk-postponed", f"""From: Public Library Events <events@library.example.org>
To: jordan.lee@example.com
Subject: POSTPONED: Author talk with Mara Quinlan
Date: Mon, 9 Mar 2026 12:05:19 +0000
Message-ID: <evt-88214-postponed-20260309@library.example.org>
MIME-Version: 1.0
Content-Type: multipart/alternative; boundary="=_alt_5e2b7c1d9f"

--=_alt_5e2b7c1d9f
Content-Type: text/plain; charset=utf-8
Content-Transfer-Encoding: quoted-printable

{qp(text)}
--=_alt_5e2b7c1d9f
Content-Type: text/html; charset=utf-8
Content-Transfer-Encoding: quoted-printable

{qp(html)}
--=_alt_5e2b7c1d9f--
""")


@message
def h_e12_event_rsvp_ics_utc():
    text = """You're registered for Climate Tech Drinks Boston

Thursday, April 2
6:30 PM - 9:00 PM EDT

Lamplighter Brewing Co.
284 Broadway, Cambridge, MA 02139

Bring a friend and your business cards. First round is on our sponsors.

Event page: https://lu.ma/ctd-boston-apr26

Can't make it? Please cancel your registration on the event page so someone on the waitlist can come.
"""
    html = """<div style="font-family:Inter,Helvetica,Arial,sans-serif;color:#131517;max-width:560px;margin:0 auto">
<p style="font-size:13px;color:#737577">You&#39;re registered</p>
<h1 style="font-size:26px;margin:4px 0 16px">Climate Tech Drinks Boston</h1>
<p><b>Thursday, April 2</b><br>6:30 PM - 9:00 PM EDT</p>
<p><b>Lamplighter Brewing Co.</b><br>284 Broadway, Cambridge, MA 02139</p>
<p>Bring a friend and your business cards. First round is on our sponsors.</p>
<p><a href="https://lu.ma/ctd-boston-apr26" style="display:inline-block;background:#131517;color:#fff;padding:10px 18px;border-radius:8px;text-decoration:none">View event page</a></p>
<p style="font-size:12px;color:#737577">Can&#39;t make it? Please cancel your registration on the event page so someone on the waitlist can come.</p></div>
"""
    calendar = """BEGIN:VCALENDAR\r
VERSION:2.0\r
PRODID:-//Luma//Event//EN\r
METHOD:PUBLISH\r
BEGIN:VEVENT\r
UID:evt-Qm3x7TbL2k@lu.ma\r
DTSTAMP:20260306T150212Z\r
DTSTART:20260402T223000Z\r
DTEND:20260403T010000Z\r
SUMMARY:Climate Tech Drinks Boston\r
LOCATION:Lamplighter Brewing Co.\\, 284 Broadway\\, Cambridge\\, MA 02139\r
URL:https://lu.ma/ctd-boston-apr26\r
DESCRIPTION:Bring a friend and your business cards.\\n\\nEvent page: https:/\r
 /lu.ma/ctd-boston-apr26\r
END:VEVENT\r
END:VCALENDAR\r
"""
    write("h-e12-event-rsvp-ics-utc", f"""From: Luma <calendar@lu.ma>
To: jordan.lee@example.com
Subject: Registered: Climate Tech Drinks Boston
Date: Fri, 06 Mar 2026 15:02:12 +0000
Message-ID: <0100019c6d1e9f44-3b2a1c0d-registration@email.lu.ma>
MIME-Version: 1.0
Content-Type: multipart/mixed; boundary="--_NmP-4c1a9e7f2b3d5e60-Part_1"

----_NmP-4c1a9e7f2b3d5e60-Part_1
Content-Type: multipart/alternative; boundary="--_NmP-4c1a9e7f2b3d5e60-Part_2"

----_NmP-4c1a9e7f2b3d5e60-Part_2
Content-Type: text/plain; charset=utf-8
Content-Transfer-Encoding: quoted-printable

{qp(text)}
----_NmP-4c1a9e7f2b3d5e60-Part_2
Content-Type: text/html; charset=utf-8
Content-Transfer-Encoding: quoted-printable

{qp(html)}
----_NmP-4c1a9e7f2b3d5e60-Part_2--

----_NmP-4c1a9e7f2b3d5e60-Part_1
Content-Type: text/calendar; charset=utf-8; name=invite.ics; method=PUBLISH
Content-Disposition: attachment; filename=invite.ics
Content-Transfer-Encoding: base64

{b64(calendar)}
----_NmP-4c1a9e7f2b3d5e60-Part_1--
""")


@message
def h_e13_iphone_dinner_flowed():
    text = """Dinner at ours Saturday? Thinking 7ish. We\u2019re at 14 Lowell St now (the yellow house 
with the red door). Bring the kids, Theo has been asking all week!

Sent from my iPhone
"""
    write("h-e13-iphone-dinner-flowed", f"""From: Sofia Marin <sofia.marin@example.net>
Content-Type: text/plain;
	charset=utf-8;
	format=flowed;
	delsp=no
Content-Transfer-Encoding: quoted-printable
Mime-Version: 1.0 (1.0)
Subject: Dinner Saturday?
Message-Id: <7C1E2A90-44B1-4F3C-9D6E-1A2B3C4D5E6F@example.net>
Date: Mon, 9 Mar 2026 08:12:44 -0400
To: Jordan Lee <jordan.lee@example.com>
X-Mailer: iPhone Mail (22D72)

{qp(text)}
""")


@message
def h_e14_plant_sale_cp1252_8bit():
    text = """Dear Friends,

Our Spring Plant Sale is back! Join us on Saturday, April 25 \u2013 all day, until the last seedling is sold \u2013 on the Hunnewell Building lawn, 125 Arborway, Jamaica Plain.

You\u2019ll find:
\u2022 native perennials and pollinator favourites
\u2022 heirloom tomato and pepper seedlings
\u2022 our volunteers\u2019 famous \u201cmystery\u201d divisions

Members get 10% off \u2013 bring your card. Cash, cards and checks accepted.

With thanks,
Friends of the Arboretum Garden
"""
    write("h-e14-plant-sale-cp1252-8bit", f"""From: Friends of the Arboretum Garden <friends@arboretum-garden.example.org>
To: members@arboretum-garden.example.org
Subject: Spring Plant Sale - Saturday, April 25
Date: Wed, 4 Mar 2026 09:17:03 -0500
Message-ID: <000a01dcabc3$4e5f6a70$eb1a3f50$@arboretum-garden.example.org>
MIME-Version: 1.0
Content-Type: text/plain;
	charset="windows-1252"
Content-Transfer-Encoding: 8bit
X-Mailer: Microsoft Outlook 16.0
Content-Language: en-us

{text}
""", charset="cp1252")


@message
def h_e15_outlook_forward_london():
    text = """FYI \u2013 Oliver\u2019s review in London, in case you\u2019re over that week.

-----Original Appointment-----
From: Oliver Grant <oliver.grant@northwind.example.co.uk>
Sent: Thursday, March 5, 2026 10:02 AM
To: Oliver Grant; Amara Okafor; Dev Patel
Subject: Design partner review
When: Tuesday, March 31, 2026 3:00 PM-4:00 PM (UTC+00:00) Dublin, Edinburgh, Lisbon, London.
Where: Northwind London office, 20 Farringdon Rd, 4th floor


Quarterly review with our design partners. Tea and biscuits provided.
"""
    html = """<html><head><meta http-equiv="Content-Type" content="text/html; charset=utf-8"></head><body lang="EN-GB">
<div class="WordSection1"><p class="MsoNormal">FYI \u2013 Oliver\u2019s review in London, in case you\u2019re over that week.</p><p class="MsoNormal">&nbsp;</p>
<div><p class="MsoNormal">-----Original Appointment-----<br><b>From:</b> Oliver Grant &lt;oliver.grant@northwind.example.co.uk&gt; <br><b>Sent:</b> Thursday, March 5, 2026 10:02 AM<br><b>To:</b> Oliver Grant; Amara Okafor; Dev Patel<br><b>Subject:</b> Design partner review<br><b>When:</b> Tuesday, March 31, 2026 3:00 PM-4:00 PM (UTC+00:00) Dublin, Edinburgh, Lisbon, London.<br><b>Where:</b> Northwind London office, 20 Farringdon Rd, 4th floor</p></div>
<p class="MsoNormal">&nbsp;</p><p class="MsoNormal">Quarterly review with our design partners. Tea and biscuits provided.</p></div></body></html>
"""
    write("h-e15-outlook-forward-london", f"""From: Amara Okafor <amara.okafor@northwind.example.co.uk>
To: Jordan Lee <jordan.lee@example.com>
Subject: FW: Design partner review
Thread-Topic: Design partner review
Date: Fri, 6 Mar 2026 16:40:18 +0000
Message-ID: <LO2P265MB5123A1B2C3D4E5F6@LO2P265MB5123.GBRP265.PROD.OUTLOOK.COM>
Content-Language: en-GB
Content-Type: multipart/alternative;
	boundary="_000_LO2P265MB5123A1B2C3D4E5F6LO2P265MB5123GBRP_"
MIME-Version: 1.0

--_000_LO2P265MB5123A1B2C3D4E5F6LO2P265MB5123GBRP_
Content-Type: text/plain; charset="utf-8"
Content-Transfer-Encoding: quoted-printable

{qp(text)}
--_000_LO2P265MB5123A1B2C3D4E5F6LO2P265MB5123GBRP_
Content-Type: text/html; charset="utf-8"
Content-Transfer-Encoding: quoted-printable

{qp(html)}
--_000_LO2P265MB5123A1B2C3D4E5F6LO2P265MB5123GBRP_--
""")


if __name__ == "__main__":
    message.write_all()
