#!/usr/bin/env python3
"""Writes the `r4-e` e-mail cases of the quality corpus: a second batch written after the rules
were tuned (webinar and video-meeting invitations with calendar parts, forwards and replies that
set or move an event, an HTML-only school newsletter with tracking links, a shared-calendar
notice, an itinerary, event markup, a patient portal, other zones, ISO-8859-1 and Windows-1252
bodies). Each message is built byte by byte with the encodings its client uses, with the helpers
of make_emails.py; the expectations beside them are written by hand.

Run it from anywhere: python3 tests/quality/emails/make_r4_emails.py
"""

from make_emails import Batch, b64, qp, word_b, word_q, write
from make_m_emails import EASTERN_VTIMEZONE

message = Batch()


@message
def r4_e01_zoom_webinar_registration():
    join = ("https://us02web.zoom.us/w/85512093374?tk=Xq3vT0cLm8Yp2RZkN7dWfGHsAqJ4uBe1oV6iKt9yPz0"
            ".DQcAAAAT6Hk3PhZ3UmFuZG9tVG9rZW5fMTIzNDU2AAAAAAAAAAAAAAAA&uuid=WN_p4QmX2rZTe6yH1vLkAq9Zw")
    google = ("https://www.google.com/calendar/render?action=TEMPLATE&text=Grant+writing+for+small+nonprofits"
              "&dates=20260325T170000Z/20260325T180000Z&location=https%3A%2F%2Fus02web.zoom.us%2Fw%2F85512093374")
    ics = "https://us02web.zoom.us/webinar/tZ0sce2hqj8iHNGvqLm7yN3x/ics?icsToken=98tyKuCrqD4oHtaRtB2ARpw"
    plain = f"""Hi Jordan,

Thank you for registering for "Grant writing for small nonprofits".

Please submit any questions to: events@cityfoundation.example.org

Date & Time: Mar 25, 2026 01:00 PM Eastern Time (US and Canada)

Join from PC, Mac, iPad, or Android:
{join}

Passcode: 204417

Add to: Google Calendar({google}) | Yahoo Calendar | iCal({ics})

Or One tap mobile:
+16465588656,,85512093374#,,,,*204417# US (New York)
+13017158592,,85512093374#,,,,*204417# US (Washington DC)

Or join by phone:
+1 646 558 8656 US (New York)
Webinar ID: 855 1209 3374
Passcode: 204417

You can cancel your registration at any time.
"""
    amp = lambda url: url.replace("&", "&amp;")
    html = f"""<!DOCTYPE html><html><head><meta charset="utf-8"></head><body style="font-family:Lato,Helvetica,Arial,sans-serif;color:#232333">
<table width="600" align="center" cellpadding="0" cellspacing="0"><tr><td style="padding:24px">
<p>Hi Jordan,</p>
<p>Thank you for registering for &quot;Grant writing for small nonprofits&quot;.</p>
<p>Please submit any questions to: <a href="mailto:events@cityfoundation.example.org">events@cityfoundation.example.org</a></p>
<p><b>Date &amp; Time:</b> Mar 25, 2026 01:00 PM Eastern Time (US and Canada)</p>
<p><b>Join from PC, Mac, iPad, or Android:</b><br><a href="{amp(join)}" style="background:#0e72ed;color:#fff;padding:10px 18px;border-radius:8px;display:inline-block">Join Webinar</a></p>
<p><b>Passcode:</b> 204417</p>
<p>Add to: <a href="{amp(google)}">Google Calendar</a> | <a href="https://calendar.yahoo.com/?v=60&amp;title=Grant+writing">Yahoo Calendar</a> | <a href="{amp(ics)}">iCal</a></p>
<p><b>Or join by phone:</b><br>+1 646 558 8656 US (New York)<br>Webinar ID: 855 1209 3374<br>Passcode: 204417</p>
<p style="font-size:12px;color:#747487">You can <a href="https://us02web.zoom.us/webinar/cancel?tk=Xq3vT0cLm8Yp2RZk">cancel</a> your registration at any time.</p>
</td></tr></table></body></html>
"""
    write("r4-e01-zoom-webinar-registration", f"""Date: Thu, 5 Mar 2026 19:02:47 +0000 (UTC)
From: City Foundation Learning <no-reply@zoom.us>
Reply-To: events@cityfoundation.example.org
To: jordan.lee@example.com
Message-ID: <ZZb1yq7eQ1WcJ9m3cVwq2A@ismtpd0104p1mdw1.sendgrid.net>
Subject: Grant writing for small nonprofits Confirmation
MIME-Version: 1.0
Content-Type: multipart/alternative;
	boundary="----=_Part_1184402_1730519447.1772737367201"

------=_Part_1184402_1730519447.1772737367201
Content-Type: text/plain; charset=UTF-8
Content-Transfer-Encoding: quoted-printable

{qp(plain)}
------=_Part_1184402_1730519447.1772737367201
Content-Type: text/html; charset=UTF-8
Content-Transfer-Encoding: quoted-printable

{qp(html)}
------=_Part_1184402_1730519447.1772737367201--
""")


@message
def r4_e02_outlook_teams_calendar_cp1252():
    join = ("https://teams.microsoft.com/l/meetup-join/19%3ameeting_ODdkNWQ1ZTItYjM0Zi00NjFhLTk0MzEtZTYxNzQ2YWJhMGNl"
            "%40thread.v2/0?context=%7b%22Tid%22%3a%22e4a1b2c3-5d6e-4f70-8a9b-0c1d2e3f4a5b%22%2c%22Oid%22%3a"
            "%2219f2e3d4-7a8b-4c9d-8e0f-1a2b3c4d5e6f%22%7d")
    text = f"""When: Thursday, March 12, 2026 10:30 AM-11:30 AM (UTC-05:00) Eastern Time (US & Canada).
Where: Microsoft Teams Meeting

Hi all \u2013 let\u2019s lock the Q2 reforecast before Friday\u2019s close. Finance\u2019s \u201cbase case\u201d deck is in the channel.

Gr\u00e1inne

________________________________________________________________________________
Microsoft Teams meeting
Join on your computer, mobile app or room device
Click here to join the meeting<{join}>
Meeting ID: 261 904 558 317
Passcode: Tq9vXe
Download Teams<https://www.microsoft.com/en-us/microsoft-teams/download-app> | Join on the web<https://www.microsoft.com/microsoft-teams/join-a-meeting>
Or call in (audio only)
+1 617-555-0186,,482913577#<tel:+16175550186,,482913577#>   United States, Boston
Phone Conference ID: 482 913 577#
Find a local number<https://dialin.teams.microsoft.com/2b7c0f1e-91aa-4c6d-b0e2-0f1d8e7a6c55?id=482913577> | Reset PIN<https://dialin.teams.microsoft.com/usp/pstnconferencing>
________________________________________________________________________________
"""
    html = f"""<html><head><meta http-equiv="Content-Type" content="text/html; charset=windows-1252"></head><body lang="EN-US">
<div class="WordSection1">
<p class="MsoNormal">Hi all \u2013 let\u2019s lock the Q2 reforecast before Friday\u2019s close. Finance\u2019s \u201cbase case\u201d deck is in the channel.</p><p class="MsoNormal">&nbsp;</p>
<p class="MsoNormal">Gr\u00e1inne</p>
<div style="margin-bottom:.25in;overflow:hidden"><p class="MsoNormal"><span style="color:#5F5F5F">________________________________________________________________________________</span></p>
<p class="MsoNormal"><b><span style="font-size:18pt;color:#252424">Microsoft Teams meeting</span></b></p>
<p class="MsoNormal"><b><span style="font-size:10.5pt;color:#252424">Join on your computer, mobile app or room device</span></b></p>
<p class="MsoNormal"><a href="{join}" target="_blank"><span style="font-size:10.5pt;color:#6264A7">Click here to join the meeting</span></a></p>
<p class="MsoNormal"><span style="font-size:10.5pt;color:#252424">Meeting ID: 261 904 558 317<br>Passcode: Tq9vXe</span></p>
<p class="MsoNormal"><b><span style="font-size:10.5pt;color:#252424">Or call in (audio only)</span></b><br><a href="tel:+16175550186,,482913577#">+1 617-555-0186,,482913577#</a> United States, Boston<br>Phone Conference ID: 482 913 577#</p>
<p class="MsoNormal"><span style="color:#5F5F5F">________________________________________________________________________________</span></p></div>
</div></body></html>
"""
    calendar = f"""BEGIN:VCALENDAR
METHOD:REQUEST
PRODID:Microsoft Exchange Server 2010
VERSION:2.0
{EASTERN_VTIMEZONE}
BEGIN:VEVENT
ORGANIZER;CN=Gr\u00e1inne Byrne:mailto:grainne.byrne@harborline.example.com
ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN=Jordan Lee:
 mailto:jordan.lee@example.com
DESCRIPTION;LANGUAGE=en-US:Hi all \u2013 let\u2019s lock the Q2 reforecast before Fr
 iday\u2019s close.\\n
UID:040000008200E00074C5B7101A82E00800000000C0D2F1A8E3AEDC01000000000000000
 01000000089B2E2A7C1F4D745A0E3E1F0B9C2D4E6
SUMMARY;LANGUAGE=en-US:Budget reforecast \u2013 Q2
DTSTART;TZID=Eastern Standard Time:20260312T103000
DTEND;TZID=Eastern Standard Time:20260312T113000
CLASS:PUBLIC
PRIORITY:5
DTSTAMP:20260306T211402Z
TRANSP:OPAQUE
STATUS:CONFIRMED
SEQUENCE:0
LOCATION;LANGUAGE=en-US:Microsoft Teams Meeting
X-MICROSOFT-CDO-BUSYSTATUS:BUSY
X-MICROSOFT-SKYPETEAMSMEETINGURL:{join}
BEGIN:VALARM
DESCRIPTION:REMINDER
TRIGGER;RELATED=START:-PT15M
ACTION:DISPLAY
END:VALARM
END:VEVENT
END:VCALENDAR
"""
    subject = word_q("Budget reforecast \u2013 Q2", "Windows-1252")
    write("r4-e02-outlook-teams-calendar-cp1252", f"""From: =?Windows-1252?Q?Gr=E1inne_Byrne?= <grainne.byrne@harborline.example.com>
To: Finance Leads <finance-leads@harborline.example.com>
CC: Jordan Lee <jordan.lee@example.com>
Subject: {subject}
Thread-Topic: Budget reforecast - Q2
Date: Fri, 6 Mar 2026 21:14:02 +0000
Message-ID: <DM6PR04MB6011E5F6A7B8C9D0@DM6PR04MB6011.namprd04.prod.outlook.com>
Content-Language: en-US
Content-Type: multipart/alternative;
	boundary="_000_DM6PR04MB6011E5F6A7B8C9D0DM6PR04MB6011namp_"
MIME-Version: 1.0

--_000_DM6PR04MB6011E5F6A7B8C9D0DM6PR04MB6011namp_
Content-Type: text/plain; charset="Windows-1252"
Content-Transfer-Encoding: quoted-printable

{qp(text, "cp1252")}
--_000_DM6PR04MB6011E5F6A7B8C9D0DM6PR04MB6011namp_
Content-Type: text/html; charset="Windows-1252"
Content-Transfer-Encoding: quoted-printable

{qp(html, "cp1252")}
--_000_DM6PR04MB6011E5F6A7B8C9D0DM6PR04MB6011namp_
Content-Type: text/calendar; charset="utf-8"; method=REQUEST
Content-Transfer-Encoding: base64

{b64(calendar.replace(chr(10), chr(13) + chr(10)))}
--_000_DM6PR04MB6011E5F6A7B8C9D0DM6PR04MB6011namp_--
""")


@message
def r4_e03_gmail_forward_birthday_dinner():
    text = """Can you make this? Ana's turning 40 \U0001f642

---------- Forwarded message ---------
From: Lucia Ortiz <lucia.ortiz@example.net>
Date: Fri, Mar 6, 2026 at 5:22\u202fPM
Subject: Ana's birthday dinner
To: <marco.ruiz@example.com>, <priya.raman@example.com>, <sam.rivera@example.com>


Hi everyone!

I booked a table for 8 at Little Saigon Kitchen for Ana\u2019s birthday dinner \u2014 Thursday the 19th at 7:15. It\u2019s at 240 Tremont St, right by the Boylston stop.

Please don't tell her!! \U0001f382

Lucia
"""
    html = """<div dir="ltr">Can you make this? Ana's turning 40 \U0001f642<br><br><div class="gmail_quote"><div dir="ltr" class="gmail_attr">---------- Forwarded message ---------<br>From: <strong class="gmail_sendername" dir="auto">Lucia Ortiz</strong> <span dir="auto">&lt;<a href="mailto:lucia.ortiz@example.net">lucia.ortiz@example.net</a>&gt;</span><br>Date: Fri, Mar 6, 2026 at 5:22\u202fPM<br>Subject: Ana's birthday dinner<br>To: &lt;<a href="mailto:marco.ruiz@example.com">marco.ruiz@example.com</a>&gt;, &lt;<a href="mailto:priya.raman@example.com">priya.raman@example.com</a>&gt;, &lt;<a href="mailto:sam.rivera@example.com">sam.rivera@example.com</a>&gt;<br></div><br><br><div dir="ltr"><div>Hi everyone!</div><div><br></div><div>I booked a table for 8 at Little Saigon Kitchen for Ana\u2019s birthday dinner \u2014 Thursday the 19th at 7:15. It\u2019s at 240 Tremont St, right by the Boylston stop.</div><div><br></div><div>Please don't tell her!! \U0001f382</div><div><br></div><div>Lucia</div></div>
</div></div>
"""
    write("r4-e03-gmail-forward-birthday-dinner", f"""MIME-Version: 1.0
Date: Sat, 7 Mar 2026 10:16:33 -0500
Message-ID: <CAK7pQ2xW0fZ8nB3=Yt5JvR1mLc9sD4eHq6uGk2aTbN7oP1rS0w@mail.gmail.com>
Subject: Fwd: Ana's birthday dinner
From: Marco Ruiz <marco.ruiz@example.com>
To: Jordan Lee <jordan.lee@example.com>
Content-Type: multipart/alternative; boundary="0000000000008c4e1b0614b2f7a3"

--0000000000008c4e1b0614b2f7a3
Content-Type: text/plain; charset="UTF-8"
Content-Transfer-Encoding: quoted-printable

{qp(text)}
--0000000000008c4e1b0614b2f7a3
Content-Type: text/html; charset="UTF-8"
Content-Transfer-Encoding: quoted-printable

{qp(html)}
--0000000000008c4e1b0614b2f7a3--
""")


@message
def r4_e04_outlook_reply_moved_room():
    text = """Hi all,

Conflict on my side - moving this to Wednesday 3/18 at 2:30 in conference room 4B. Same agenda.

Thanks,
Raj

Raj Malhotra
IT Security Lead | Fenwick Health
Office: (617) 555-0143 | Mobile: (617) 555-0199
www.fenwickhealth.example.org

From: Raj Malhotra <rmalhotra@fenwickhealth.example.org>
Sent: Friday, March 6, 2026 4:12 PM
To: IT-Leads <it-leads@fenwickhealth.example.org>
Subject: Quarterly access review

Hi team,

Please join the quarterly access review on Tuesday 3/17 at 11:00 in room 2A. Bring your team's list of access exceptions and the owners who signed off on them.

Thanks,
Raj
"""
    html = """<html><head><meta http-equiv="Content-Type" content="text/html; charset=utf-8"></head><body lang="EN-US">
<div class="WordSection1">
<p class="MsoNormal">Hi all,</p><p class="MsoNormal">&nbsp;</p>
<p class="MsoNormal">Conflict on my side - moving this to Wednesday 3/18 at 2:30 in conference room 4B. Same agenda.</p><p class="MsoNormal">&nbsp;</p>
<p class="MsoNormal">Thanks,<br>Raj</p><p class="MsoNormal">&nbsp;</p>
<p class="MsoNormal"><b>Raj Malhotra</b><br><span style="color:#7F7F7F">IT Security Lead | Fenwick Health<br>Office: (617) 555-0143 | Mobile: (617) 555-0199<br><a href="https://www.fenwickhealth.example.org/">www.fenwickhealth.example.org</a></span></p>
<p class="MsoNormal">&nbsp;</p>
<div style="border:none;border-top:solid #E1E1E1 1.0pt;padding:3.0pt 0in 0in 0in">
<p class="MsoNormal"><b>From:</b> Raj Malhotra &lt;rmalhotra@fenwickhealth.example.org&gt;<br><b>Sent:</b> Friday, March 6, 2026 4:12 PM<br><b>To:</b> IT-Leads &lt;it-leads@fenwickhealth.example.org&gt;<br><b>Subject:</b> Quarterly access review</p></div>
<p class="MsoNormal">&nbsp;</p>
<p class="MsoNormal">Hi team,</p><p class="MsoNormal">&nbsp;</p>
<p class="MsoNormal">Please join the quarterly access review on Tuesday 3/17 at 11:00 in room 2A. Bring your team's list of access exceptions and the owners who signed off on them.</p><p class="MsoNormal">&nbsp;</p>
<p class="MsoNormal">Thanks,<br>Raj</p>
</div></body></html>
"""
    write("r4-e04-outlook-reply-moved-room", f"""From: Raj Malhotra <rmalhotra@fenwickhealth.example.org>
To: IT-Leads <it-leads@fenwickhealth.example.org>
Subject: RE: Quarterly access review
Thread-Topic: Quarterly access review
Thread-Index: AQHcrT3kZ2l0bG9va2Zvcm1lAAMXk8A=
Date: Mon, 9 Mar 2026 12:31:44 +0000
Message-ID: <SA1PR08MB7420B3C4D5E6F7A8@SA1PR08MB7420.namprd08.prod.outlook.com>
References: <SA1PR08MB74209A8B7C6D5E4F@SA1PR08MB7420.namprd08.prod.outlook.com>
In-Reply-To: <SA1PR08MB74209A8B7C6D5E4F@SA1PR08MB7420.namprd08.prod.outlook.com>
Content-Language: en-US
Content-Type: multipart/alternative;
	boundary="_000_SA1PR08MB7420B3C4D5E6F7A8SA1PR08MB7420namp_"
MIME-Version: 1.0

--_000_SA1PR08MB7420B3C4D5E6F7A8SA1PR08MB7420namp_
Content-Type: text/plain; charset="utf-8"
Content-Transfer-Encoding: quoted-printable

{qp(text)}
--_000_SA1PR08MB7420B3C4D5E6F7A8SA1PR08MB7420namp_
Content-Type: text/html; charset="utf-8"
Content-Transfer-Encoding: quoted-printable

{qp(html)}
--_000_SA1PR08MB7420B3C4D5E6F7A8SA1PR08MB7420namp_--
""")


@message
def r4_e05_school_newsletter_tracking():
    track = "https://click.schoolnews.example.com/ls/click?upn=u001.Hk7pZ3qXw9Lm2RtV8yNc"
    html = f"""<!DOCTYPE html><html><head><meta charset="utf-8"><title>Lincoln Lines</title></head>
<body style="margin:0;background:#eef2f5;font-family:Arial,Helvetica,sans-serif">
<div style="display:none;max-height:0;overflow:hidden">Spring concert, yearbook orders and April dates inside &#8199;&#847;&#8199;&#847;&#8199;&#847;</div>
<table width="100%" cellpadding="0" cellspacing="0"><tr><td align="center">
<table width="600" cellpadding="0" cellspacing="0" style="background:#ffffff">
<tr><td style="font-size:11px;color:#888;padding:8px 20px;text-align:right"><a href="{track}-2FvIeW-2Fbrowser-3Fid-3D88213&amp;data=04%7C01%7C" style="color:#888">View this email in your browser</a></td></tr>
<tr><td style="background:#1f4e79;color:#fff;padding:18px 20px"><span style="font-size:26px;font-weight:bold">Lincoln Lines</span><br><span style="font-size:13px">Lincoln Middle School &middot; March 6, 2026 &middot; Vol. 7, No. 22</span></td></tr>
<tr><td style="padding:20px">
<h2 style="color:#1f4e79;margin:0 0 8px">&#127926; Spring Concert</h2>
<p style="font-size:15px;margin:0 0 6px"><b>Thursday, March 26 at 6:30 PM</b><br>Lincoln Middle School Auditorium, 40 Elm Street</p>
<p style="font-size:14px">Our 6th, 7th and 8th grade bands and the chorus share the stage. Performers arrive by 5:45 PM in concert black. The concert is free and no tickets are needed &ndash; bring the whole family!</p>
</td></tr>
<tr><td style="padding:0 20px 20px">
<h3 style="color:#1f4e79">Mark your calendar</h3>
<table style="font-size:14px" cellpadding="4">
<tr><td><b>Fri 3/20</b></td><td>Yearbook orders due (<a href="{track}-2FyEaRbOoK-3Fs-3D7&amp;data=04%7C01%7C">order online</a>)</td></tr>
<tr><td><b>Tue 3/31</b></td><td>MCAS ELA, grades 6&ndash;8 (morning)</td></tr>
<tr><td><b>Apr 20&ndash;24</b></td><td>April vacation &ndash; no school</td></tr>
</table></td></tr>
<tr><td style="padding:0 20px 20px;font-size:14px"><h3 style="color:#1f4e79">From the nurse</h3>Please send in updated physical forms for 7th graders. Forms are on the <a href="{track}-2FnUrSe-2Fforms&amp;data=04%7C01%7C">health office page</a>.</td></tr>
<tr><td style="background:#f4f4f4;padding:16px 20px;font-size:11px;color:#777">Lincoln Middle School &middot; 40 Elm Street, Arlington, MA 02474 &middot; (781) 555-0110<br>
<a href="{track}-2FfAcEbOoK&amp;data=04%7C01%7C" style="color:#777">Facebook</a> &middot; <a href="{track}-2FiNsTa&amp;data=04%7C01%7C" style="color:#777">Instagram</a><br>
You are receiving this because you are a Lincoln family. <a href="https://click.schoolnews.example.com/ls/unsub?upn=u001.Qw8eR7tY6uI5oP4" style="color:#777">Unsubscribe</a></td></tr>
</table></td></tr></table>
<img src="https://click.schoolnews.example.com/wf/open?upn=u001.Zx9cV8bN7mL6kJ5" width="1" height="1" alt="">
</body></html>
"""
    write("r4-e05-school-newsletter-tracking", f"""Return-Path: <bounces+2214031-8f3a-jordan.lee=example.com@em4412.schoolnews.example.com>
Date: Fri, 06 Mar 2026 20:30:12 +0000 (UTC)
From: Lincoln Middle School <news@schoolnews.example.com>
To: jordan.lee@example.com
Message-ID: <Qx7r2yTgS_2kP9wFvLmN3g@geopod-ismtpd-5>
Subject: =?UTF-8?Q?Lincoln_Lines_=E2=80=93_Spring_Concert,_yearbooks_&_more?=
MIME-Version: 1.0
Content-Type: text/html; charset=utf-8
Content-Transfer-Encoding: quoted-printable
List-Unsubscribe: <https://click.schoolnews.example.com/ls/unsub?upn=u001.Qw8eR7tY6uI5oP4>

{qp(html)}
""")


@message
def r4_e06_latin1_munich_workshop():
    text = """Hallo zusammen, hi Jordan,

as agreed on the call, the requirements workshop for the new warehouse app will 
take place on Tuesday, 14.04.2026, from 09:30 to 16:00.

Ort: K\u00fchne Logistik GmbH, Leopoldstra\u00dfe 42, 80802 M\u00fcnchen
Raum 3.12 (3. OG), please sign in at reception.

Lunch will be provided. Please bring your laptops and the current process 
maps.

Viele Gr\u00fc\u00dfe
J\u00fcrgen B\u00f6\u00dfler

-- 
J\u00fcrgen B\u00f6\u00dfler | Head of IT | K\u00fchne Logistik GmbH
Tel. +49 89 555 0172
"""
    subject = word_q("Requirements-Workshop am 14.04. in M\u00fcnchen")
    write("r4-e06-latin1-munich-workshop", f"""Message-ID: <7c1e2f4a-9b3d-4e6a-b8c1-2d3e4f5a6b7c@kuehne-logistik.example.de>
Date: Fri, 6 Mar 2026 14:03:11 +0100
MIME-Version: 1.0
User-Agent: Mozilla Thunderbird
Content-Language: de-DE
To: Jordan Lee <jordan.lee@example.com>, Team Lager <lager-it@kuehne-logistik.example.de>
From: =?ISO-8859-1?Q?J=FCrgen_B=F6=DFler?= <j.boessler@kuehne-logistik.example.de>
Subject: {subject}
Content-Type: text/plain; charset=ISO-8859-1; format=flowed
Content-Transfer-Encoding: 8bit

{text}
""", charset="iso-8859-1")


@message
def r4_e07_shared_calendar_notice():
    text = """Maya Feld added an event to the shared calendar \u201cFamily\u201d.

Swim lessons
Saturday, March 21, 2026
9:00 AM to 9:45 AM
Oak Square YMCA, 615 Washington St, Brighton, MA

Notes: Lane 3. Bring goggles and a lock for the locker.

You received this email because you are a member of the shared calendar \u201cFamily\u201d.
"""
    html = """<html><body style="font-family:-apple-system,Helvetica Neue,Helvetica,sans-serif;color:#1d1d1f">
<div style="max-width:520px;margin:0 auto;padding:24px">
<p style="font-size:14px;color:#6e6e73">Maya Feld added an event to the shared calendar \u201cFamily\u201d.</p>
<div style="border-left:4px solid #34c759;padding:8px 14px;margin:16px 0">
<div style="font-size:20px;font-weight:600">Swim lessons</div>
<div style="font-size:14px">Saturday, March 21, 2026</div>
<div style="font-size:14px">9:00 AM to 9:45 AM</div>
<div style="font-size:14px;color:#6e6e73">Oak Square YMCA, 615 Washington St, Brighton, MA</div>
</div>
<p style="font-size:14px">Notes: Lane 3. Bring goggles and a lock for the locker.</p>
<p style="font-size:11px;color:#86868b">You received this email because you are a member of the shared calendar \u201cFamily\u201d.</p>
</div></body></html>
"""
    write("r4-e07-shared-calendar-notice", f"""From: Calendar <noreply@email.apple.com>
To: jordan.lee@example.com
Subject: =?utf-8?Q?Maya_Feld_added_=E2=80=9CSwim_lessons=E2=80=9D_to_=E2=80=9CFamily=E2=80=9D?=
Date: Sun, 08 Mar 2026 21:47:09 +0000 (GMT)
Message-ID: <1772995629118.4417.shared@email.apple.com>
MIME-Version: 1.0
Content-Type: multipart/alternative; boundary="----=_Part_22071_998731450.1772995629118"

------=_Part_22071_998731450.1772995629118
Content-Type: text/plain; charset=utf-8
Content-Transfer-Encoding: quoted-printable

{qp(text)}
------=_Part_22071_998731450.1772995629118
Content-Type: text/html; charset=utf-8
Content-Transfer-Encoding: quoted-printable

{qp(html)}
------=_Part_22071_998731450.1772995629118--
""")


@message
def r4_e08_all_day_offsite_ics():
    text = """Leadership offsite

When: Wed 15 Apr 2026 \u2013 Thu 16 Apr 2026 (all day)
Where: Hudson Valley Lodge, 12 River Rd, Beacon, NY 12508
Organizer: Tom\u00e1s Herrera

Two days away from the office to set the H2 priorities. Rooms are booked for the night of the 15th; the bus leaves the office at 7:30 on Wednesday.

Accept, decline or propose a new time from your calendar.
"""
    calendar = """BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Fastmail/2020.5/EN
METHOD:REQUEST
BEGIN:VEVENT
UID:5b0e1c9a-3f7d-4a2e-8c61-7d9e0f1a2b3c
SEQUENCE:0
DTSTAMP:20260305T143318Z
CREATED:20260305T143301Z
LAST-MODIFIED:20260305T143318Z
DTSTART;VALUE=DATE:20260415
DTEND;VALUE=DATE:20260417
SUMMARY:Leadership offsite
LOCATION:Hudson Valley Lodge\\, 12 River Rd\\, Beacon\\, NY 12508
DESCRIPTION:Two days away from the office to set the H2 priorities. Rooms a
 re booked for the night of the 15th\\; the bus leaves the office at 7:30 on
  Wednesday.
TRANSP:TRANSPARENT
ORGANIZER;CN=Tom\u00e1s Herrera:mailto:tomas@herrera.example.com
ATTENDEE;CN=Jordan Lee;PARTSTAT=NEEDS-ACTION;RSVP=TRUE:mailto:jordan.lee@ex
 ample.com
END:VEVENT
END:VCALENDAR
"""
    write("r4-e08-all-day-offsite-ics", f"""Return-Path: <tomas@herrera.example.com>
From: =?utf-8?Q?Tom=C3=A1s_Herrera?= <tomas@herrera.example.com>
To: jordan.lee@example.com
Subject: Invitation: Leadership offsite @ Wed Apr 15 - Thu Apr 16, 2026
Date: Thu, 05 Mar 2026 09:33:18 -0500
Message-Id: <5b0e1c9a-3f7d-4a2e-8c61-7d9e0f1a2b3c-invite@herrera.example.com>
MIME-Version: 1.0
Content-Type: multipart/mixed; boundary="1772721198-invite-fm"

--1772721198-invite-fm
Content-Type: text/plain; charset=utf-8
Content-Transfer-Encoding: quoted-printable

{qp(text)}
--1772721198-invite-fm
Content-Type: text/calendar; charset=utf-8; method=REQUEST
Content-Transfer-Encoding: quoted-printable

{qp(calendar.replace(chr(10), chr(13) + chr(10)))}
--1772721198-invite-fm
Content-Type: application/ics; name="invite.ics"
Content-Disposition: attachment; filename="invite.ics"
Content-Transfer-Encoding: base64

{b64(calendar.replace(chr(10), chr(13) + chr(10)))}
--1772721198-invite-fm--
""")


@message
def r4_e09_train_itinerary_base64():
    html = """<!DOCTYPE html><html><head><meta charset="utf-8"></head><body style="font-family:Arial,sans-serif;color:#1a1a1a;background:#f2f4f7">
<table width="640" align="center" style="background:#fff"><tr><td style="padding:20px">
<p style="font-size:12px;color:#555">Purchased March 5, 2026 &middot; Reservation number 7A2C91</p>
<h1 style="font-size:22px;color:#005a96">Your eTicket</h1>
<p>Thank you for traveling with us, Jordan.</p>
<table width="100%" style="border:1px solid #d0d7de;font-size:15px" cellpadding="8">
<tr style="background:#eaf2f8"><td colspan="2"><b>Acela 2153</b> &middot; Thursday, March 26, 2026</td></tr>
<tr><td>Depart</td><td><b>6:15 AM</b> Boston, MA &ndash; South Station (BOS)</td></tr>
<tr><td>Arrive</td><td><b>9:52 AM</b> New York, NY &ndash; Penn Station (NYP)</td></tr>
<tr><td>Class</td><td>Business Class &middot; Car 4, Seat 12A</td></tr>
<tr><td>Passenger</td><td>JORDAN LEE</td></tr>
</table>
<p><a href="https://www.amtrak.com/mytrip/manage?res=7A2C91&amp;lastName=LEE" style="background:#005a96;color:#fff;padding:10px 16px;display:inline-block;text-decoration:none">Manage trip</a></p>
<p style="font-size:12px;color:#555">Please arrive 30 minutes before departure. Boarding closes 2 minutes before departure. Fare rules: refundable up to 24 hours before departure.</p>
<p style="font-size:11px;color:#888">Total charged: $187.00 &middot; Visa ending 4417 &middot; 03/05/2026 08:41 PM</p>
</td></tr></table></body></html>
"""
    write("r4-e09-train-itinerary-base64", f"""Date: Thu, 5 Mar 2026 20:41:55 -0500 (EST)
From: Amtrak <Amtrak@mail.amtrak.com>
To: JORDAN.LEE@EXAMPLE.COM
Message-ID: <1503927745.118723.1772761315901@mail.amtrak.com>
Subject: Amtrak: eTicket and Receipt for Your 03/26/2026 Trip - 7A2C91
MIME-Version: 1.0
Content-Type: text/html; charset=UTF-8
Content-Transfer-Encoding: base64

{b64(html)}
""")


@message
def r4_e10_meetup_event_markup():
    url = "https://www.meetup.com/boston-rust/events/306512877/"
    markup = f"""{{"@context":"https://schema.org","@type":"Event","name":"Async in practice: lessons from production","startDate":"2026-03-25T18:30:00-04:00","endDate":"2026-03-25T20:30:00-04:00","eventAttendanceMode":"https://schema.org/OfflineEventAttendanceMode","eventStatus":"https://schema.org/EventScheduled","location":{{"@type":"Place","name":"CIC Boston","address":{{"@type":"PostalAddress","streetAddress":"50 Milk St, 20th floor","addressLocality":"Boston","addressRegion":"MA","postalCode":"02109"}}}},"url":"{url}","organizer":{{"@type":"Organization","name":"Boston Rust Meetup"}}}}"""
    plain = f"""Boston Rust Meetup

New event: Async in practice: lessons from production
Wednesday, March 25, 2026
6:30 PM to 8:30 PM EDT
CIC Boston, 50 Milk St, 20th floor, Boston, MA

Two talks on running async Rust in production (cancellation, back-pressure, tracing), then pizza.

RSVP: {url}

Manage notifications: https://www.meetup.com/account/comm/
"""
    html = f"""<html><head><script type="application/ld+json">{markup}</script></head>
<body style="font-family:Helvetica,Arial,sans-serif;background:#f6f7f8">
<table width="100%"><tr><td align="center"><table width="560" style="background:#fff;padding:24px">
<tr><td style="color:#707070;font-size:13px">Boston Rust Meetup</td></tr>
<tr><td><h1 style="font-size:24px">New event: Async in practice: lessons from production</h1></td></tr>
<tr><td style="font-size:15px"><b>Wednesday, March 25, 2026</b><br>6:30 PM to 8:30 PM EDT</td></tr>
<tr><td style="font-size:15px">CIC Boston<br>50 Milk St, 20th floor &middot; Boston, MA</td></tr>
<tr><td style="font-size:14px">Two talks on running async Rust in production (cancellation, back-pressure, tracing), then pizza.</td></tr>
<tr><td><a href="{url}" style="display:inline-block;background:#00798a;color:#fff;padding:12px 20px;border-radius:8px">RSVP</a></td></tr>
<tr><td style="font-size:11px;color:#999;padding-top:30px"><a href="https://www.meetup.com/account/comm/">Manage notifications</a></td></tr>
</table></td></tr></table></body></html>
"""
    write("r4-e10-meetup-event-markup", f"""Date: Sat, 7 Mar 2026 15:12:40 +0000
From: Boston Rust Meetup <info@email.meetup.com>
To: jordan.lee@example.com
Subject: =?UTF-8?Q?New_event:_Async_in_practice:_lessons_from_production?=
MIME-Version: 1.0
Message-ID: <69ac4b28e1f0a.77c3d@braze.example.com>
Content-Type: multipart/alternative; boundary="--==_mimepart_69ac4b28e1f0a_77c3d"

----==_mimepart_69ac4b28e1f0a_77c3d
Content-Type: text/plain; charset=UTF-8
Content-Transfer-Encoding: 7bit

{plain}
----==_mimepart_69ac4b28e1f0a_77c3d
Content-Type: text/html; charset=UTF-8
Content-Transfer-Encoding: quoted-printable

{qp(html)}
----==_mimepart_69ac4b28e1f0a_77c3d--
""")


@message
def r4_e11_iphone_reply_tennis():
    text = """Yes! 9:30 works. I\u2019ll bring a new can of balls.

Sent from my iPhone

> On Mar 8, 2026, at 8:14\u202fPM, Ben Carter <ben.carter@example.com> wrote:
>
> \ufeffCourt 3 at the Cambridge Rindge courts is ours Sat 9:30\u201311. Loser buys coffee \u2615\ufe0f
"""
    write("r4-e11-iphone-reply-tennis", f"""From: Nina Park <nina.park@example.com>
Content-Type: text/plain;
	charset=utf-8
Content-Transfer-Encoding: quoted-printable
Mime-Version: 1.0 (1.0)
Subject: Re: tennis this weekend?
Date: Sun, 8 Mar 2026 20:31:07 -0400
Message-Id: <9F8E7D6C-5B4A-4321-9A8B-7C6D5E4F3A2B@example.com>
References: <3C2B1A09-8F7E-4D6C-B5A4-938271605F4E@example.com>
In-Reply-To: <3C2B1A09-8F7E-4D6C-B5A4-938271605F4E@example.com>
To: Ben Carter <ben.carter@example.com>
Cc: Jordan Lee <jordan.lee@example.com>
X-Mailer: iPhone Mail (22D72)

{qp(text)}
""", crlf=False)


@message
def r4_e12_patient_portal_reminder():
    checkin = "https://mychart.brooklinehealth.example.org/MyChart/echeckin?appt=88120455&src=email"
    text = f"""Appointment reminder

Hello Jordan,

You have an upcoming appointment.

Annual physical with Alicia Moreno, MD
Tuesday, March 31, 2026 at 8:40 AM
Please arrive by 8:25 AM.

Brookline Primary Care
1 Brookline Pl, Suite 300
Brookline, MA 02445

Save time: complete eCheck-In before your visit.
{checkin}

To cancel or reschedule, call (617) 555-0130 at least 24 hours ahead.

This message was sent on 3/6/2026 7:02 AM. Please do not reply to this email.
"""
    html = f"""<html><body style="font-family:Segoe UI,Arial,sans-serif;color:#222">
<div style="max-width:600px;margin:0 auto;border:1px solid #ddd">
<div style="background:#6a1b9a;color:#fff;padding:14px 20px;font-size:20px">Appointment reminder</div>
<div style="padding:20px">
<p>Hello Jordan,</p><p>You have an upcoming appointment.</p>
<p style="font-size:17px"><b>Annual physical</b> with Alicia Moreno, MD<br><b>Tuesday, March 31, 2026 at 8:40 AM</b><br>Please arrive by 8:25 AM.</p>
<p>Brookline Primary Care<br>1 Brookline Pl, Suite 300<br>Brookline, MA 02445</p>
<p><a href="{checkin.replace('&', '&amp;')}" style="background:#6a1b9a;color:#fff;padding:10px 16px;text-decoration:none;display:inline-block">eCheck-In</a></p>
<p style="font-size:13px">To cancel or reschedule, call (617) 555-0130 at least 24 hours ahead.</p>
<p style="font-size:11px;color:#888">This message was sent on 3/6/2026 7:02 AM. Please do not reply to this email.</p>
</div></div></body></html>
"""
    write("r4-e12-patient-portal-reminder", f"""Date: Fri, 6 Mar 2026 07:02:19 -0500
From: Brookline Health MyChart <noreply@mychart.brooklinehealth.example.org>
To: jordan.lee@example.com
Subject: Reminder: upcoming appointment on 3/31/2026
Message-ID: <20260306120219.4F2A9C10@mychart.brooklinehealth.example.org>
MIME-Version: 1.0
Content-Type: multipart/alternative; boundary="=_alt_5f1c9e2b7d"

--=_alt_5f1c9e2b7d
Content-Type: text/plain; charset=us-ascii
Content-Transfer-Encoding: 7bit

{text}
--=_alt_5f1c9e2b7d
Content-Type: text/html; charset=us-ascii
Content-Transfer-Encoding: quoted-printable

{qp(html, "ascii")}
--=_alt_5f1c9e2b7d--
""")


@message
def r4_e13_gmail_london_after_clock_change():
    text = """Hi Jordan,

Can we do the release readiness check-in on Tue 31 March at 4pm UK time? Our clocks go forward on the 29th, so that should be 11am for you in Boston.

Google Meet: https://meet.google.com/hvk-rqzd-mwe

Agenda: open P1s, rollout plan for the EU region, support rota over Easter.

Cheers,
Ollie

--
Oliver Grant
Release Manager, Tessellate Ltd
London
"""
    html = """<div dir="ltr">Hi Jordan,<div><br></div><div>Can we do the release readiness check-in on Tue 31 March at 4pm UK time? Our clocks go forward on the 29th, so that should be 11am for you in Boston.</div><div><br></div><div>Google Meet: <a href="https://meet.google.com/hvk-rqzd-mwe">https://meet.google.com/hvk-rqzd-mwe</a></div><div><br></div><div>Agenda: open P1s, rollout plan for the EU region, support rota over Easter.</div><div><br></div><div>Cheers,</div><div>Ollie</div><div><br></div><span class="gmail_signature_prefix">-- </span><br><div dir="ltr" class="gmail_signature"><div dir="ltr">Oliver Grant<div>Release Manager, Tessellate Ltd</div><div>London</div></div></div></div>
"""
    write("r4-e13-gmail-london-after-clock-change", f"""MIME-Version: 1.0
Date: Fri, 6 Mar 2026 11:48:02 +0000
Message-ID: <CAF3mQ9zL2k8Vb7=Rx4pWn1sTy6Hd0cJu5eGa9oKi3fMb2Nq7Ew@mail.gmail.com>
Subject: Release readiness check-in
From: Oliver Grant <oliver.grant@tessellate.example.co.uk>
To: Jordan Lee <jordan.lee@example.com>
Content-Type: multipart/alternative; boundary="00000000000051a7f30614c1e8b2"

--00000000000051a7f30614c1e8b2
Content-Type: text/plain; charset="UTF-8"

{text}
--00000000000051a7f30614c1e8b2
Content-Type: text/html; charset="UTF-8"

{html}
--00000000000051a7f30614c1e8b2--
""")


@message
def r4_e14_ticket_order_cp1252():
    link = "https://www.eventbrite.com/e/pottery-basics-wheel-throwing-tickets-914203377521"
    text = f"""You\u2019re going to Pottery Basics: Wheel Throwing!

Order #11873390412 \u2013 placed March 5, 2026 9:18 PM

Pottery Basics: Wheel Throwing
Sunday, March 29, 2026 \u00b7 1:00 PM \u2013 3:30 PM EDT

Clay Corner Studio
77 Beacon St, Somerville, MA 02143

1 \u00d7 Beginner seat (clay and firing included)   $65.00

View event: {link}
Contact the organizer: Clay Corner Studio

Wear clothes that can get muddy \u2013 aprons are provided.
"""
    html = f"""<html><head><meta http-equiv="Content-Type" content="text/html; charset=windows-1252"></head>
<body style="font-family:'Neue Plak',Helvetica,Arial,sans-serif;color:#1e0a3c">
<table width="600" align="center"><tr><td style="padding:24px">
<h1 style="font-size:26px">You\u2019re going to Pottery Basics: Wheel Throwing!</h1>
<p style="color:#6f7287;font-size:13px">Order #11873390412 \u2013 placed March 5, 2026 9:18 PM</p>
<h2 style="font-size:20px">Pottery Basics: Wheel Throwing</h2>
<p><b>Sunday, March 29, 2026 \u00b7 1:00 PM \u2013 3:30 PM EDT</b></p>
<p>Clay Corner Studio<br>77 Beacon St, Somerville, MA 02143</p>
<p>1 \u00d7 Beginner seat (clay and firing included) &nbsp; $65.00</p>
<p><a href="{link}" style="background:#d1410c;color:#fff;padding:10px 18px;display:inline-block;text-decoration:none">View event</a></p>
<p style="font-size:13px">Wear clothes that can get muddy \u2013 aprons are provided.</p>
</td></tr></table></body></html>
"""
    write("r4-e14-ticket-order-cp1252", f"""Date: Fri, 06 Mar 2026 02:18:44 +0000
From: Eventbrite <noreply@order.eventbrite.com>
To: jordan.lee@example.com
Subject: {word_q("Your tickets for Pottery Basics: Wheel Throwing", "windows-1252")}
Message-ID: <0100018f2c3b4d5e-7a8b9c0d-1e2f-4a5b-8c6d-7e8f9a0b1c2d-000000@email.amazonses.com>
MIME-Version: 1.0
Content-Type: multipart/alternative; boundary="===============5514862037729810431=="

--===============5514862037729810431==
Content-Type: text/plain; charset="windows-1252"
Content-Transfer-Encoding: quoted-printable

{qp(text, "cp1252")}
--===============5514862037729810431==
Content-Type: text/html; charset="windows-1252"
Content-Transfer-Encoding: quoted-printable

{qp(html, "cp1252")}
--===============5514862037729810431==--
""")


if __name__ == "__main__":
    message.write_all()
