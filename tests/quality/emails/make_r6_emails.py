#!/usr/bin/env python3
"""Writes the `r6-e` e-mail cases of the quality corpus: a fourth batch written after the rules
were tuned (a video meeting invitation with its dial-in block and calendar part, a reply that
settles on one of several offered slots, HTML newsletters with several dates, a webinar
registration with a UTC calendar part, a shared calendar notice, Italian and French invitations
from their own zones, a message forwarded as an attachment, an overnight flight, a booking with
add-to-calendar links, an all-day multi-day summit and a rescheduled appointment). Each message
is built byte by byte with the encodings its client uses, with the helpers of make_emails.py;
the expectations beside them are written by hand.

Run it from anywhere: python3 tests/quality/emails/make_r6_emails.py
"""

from make_emails import Batch, b64, qp, word_b, word_q, with_crlf, write
from make_m_emails import EASTERN_VTIMEZONE

message = Batch()


@message
def r6_e01_webex_invite_calendar_part():
    join = "https://harborline.webex.com/harborline/j.php?MTID=m4f2a9c1e7b3d5068a2c4e6f8b0d1a3c5"
    text = f"""Hi all,

Before we switch on single sign-on for the remaining business units, I'd like us to walk through the threat model and the rollback plan together. Please bring any open findings from your teams.

Thanks,
Anika

-- Do not delete or change any of the following text. --

When it's time, join the Webex meeting here.

Meeting number (access code): 2634 118 0957
Meeting password: Sso-Review26 (77673826 from phones and video systems)

Join meeting
{join}

Tap to join from a mobile device (attendees only)
+1-650-479-3208,,26341180957## Call-in toll number (US/Canada)
+1-408-418-9388,,26341180957## United States toll

Join by phone
+1-650-479-3208 Call-in toll number (US/Canada)
Global call-in numbers: https://harborline.webex.com/harborline/globalcallin.php?MTID=m4f2a9c1e7b3d5068a2c4e6f8b0d1a3c5

Join from a video system or application
Dial 26341180957@harborline.webex.com
You can also dial 173.243.2.68 and enter your meeting number.

If you are a host, click here to view host information:
https://harborline.webex.com/harborline/j.php?MTID=m9b8e7d6c5a4f3e2d1c0b9a8f7e6d5c4b

Need help? Go to https://help.webex.com
"""
    paragraphs = text.replace("&", "&amp;").split("\n\n")
    html = ("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head>"
            "<body lang=\"EN-US\"><div class=\"WordSection1\">\n"
            + "\n".join("<p class=\"MsoNormal\">" + p.replace("\n", "<br>\n") + "</p>" for p in paragraphs)
            .replace(f"Join meeting<br>\n{join}", f"<a href=\"{join}\"><b>Join meeting</b></a>")
            + "\n</div></body></html>\n")
    calendar = f"""BEGIN:VCALENDAR
METHOD:REQUEST
PRODID:Microsoft Exchange Server 2010
VERSION:2.0
{EASTERN_VTIMEZONE}
BEGIN:VEVENT
ORGANIZER;CN=Anika Sharma:mailto:anika.sharma@harborline.example.com
ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN=Jordan Lee:mailto:jordan.lee@example.com
ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN=Marco Diaz:mailto:marco.diaz@harborline.example.com
DESCRIPTION;LANGUAGE=en-US:Hi all\\,\\n\\nBefore we switch on single sign-on for the
  remaining business units\\, I'd like us to walk through the threat model an
 d the rollback plan together.\\n
UID:040000008200E00074C5B7101A82E00800000000B07A61C2F9AFDC01000000000000000
 0100000004A7C2E91D3F85B4C8E0A1F6D2B9C7E53
SUMMARY;LANGUAGE=en-US:Security review: SSO rollout
DTSTART;TZID=Eastern Standard Time:20260319T110000
DTEND;TZID=Eastern Standard Time:20260319T120000
CLASS:PUBLIC
PRIORITY:5
DTSTAMP:20260306T142211Z
TRANSP:OPAQUE
STATUS:CONFIRMED
SEQUENCE:0
LOCATION;LANGUAGE=en-US:{join[:50]}
 {join[50:]}
X-MICROSOFT-CDO-BUSYSTATUS:BUSY
END:VEVENT
END:VCALENDAR
"""
    write("r6-e01-webex-invite-calendar-part", f"""From: Anika Sharma <anika.sharma@harborline.example.com>
To: Jordan Lee <jordan.lee@example.com>, Marco Diaz <marco.diaz@harborline.example.com>
Subject: Security review: SSO rollout
Thread-Topic: Security review: SSO rollout
Thread-Index: AdqPc1F0x9m2QeR8T0iYk3B7uZq1sA==
Date: Fri, 6 Mar 2026 14:22:11 +0000
Message-ID: <CH2PR14MB41107C3E9A2B1D0F@CH2PR14MB4110.namprd14.prod.outlook.com>
Accept-Language: en-US
Content-Language: en-US
Content-Type: multipart/alternative;
	boundary="_000_CH2PR14MB41107C3E9A2B1D0FCH2PR14MB4110namp_"
MIME-Version: 1.0

--_000_CH2PR14MB41107C3E9A2B1D0FCH2PR14MB4110namp_
Content-Type: text/plain; charset="utf-8"
Content-Transfer-Encoding: quoted-printable

{qp(text)}
--_000_CH2PR14MB41107C3E9A2B1D0FCH2PR14MB4110namp_
Content-Type: text/html; charset="utf-8"
Content-Transfer-Encoding: quoted-printable

{qp(html)}
--_000_CH2PR14MB41107C3E9A2B1D0FCH2PR14MB4110namp_
Content-Type: text/calendar; charset="utf-8"; method=REQUEST
Content-Transfer-Encoding: base64

{b64(with_crlf(calendar))}

--_000_CH2PR14MB41107C3E9A2B1D0FCH2PR14MB4110namp_--
""")


@message
def r6_e02_outlook_reply_picks_slot_cp1252():
    text = """Hi Nadia,

Tuesday the 17th at 10:30 works for us \u2013 I\u2019ll send a Teams invite from our side shortly. Looking forward to it!

Best,
Jordan

Jordan Lee | Head of Operations
Harborline Logistics | 88 Black Falcon Ave, Boston, MA 02210
Note: I\u2019m out of the office March 23\u201327 with limited e-mail.

From: Nadia Brooks <nadia.brooks@lumenanalytics.example.com>
Sent: Friday, March 6, 2026 4:48 PM
To: Jordan Lee <jordan.lee@harborline.example.com>
Subject: Intro call with Lumen Analytics

Hi Jordan,

Thanks for your note at the conference last week. Would any of these work for a 30-minute intro call?

\u2022 Mon 3/16, 2\u20134pm
\u2022 Tue 3/17, 9\u201311:30am
\u2022 Wed 3/18, any time after 1pm

All times Eastern. Happy to adjust if none of these fit.

Nadia Brooks
Partnerships, Lumen Analytics
"""
    html = ("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\"></head><body>\n"
            + "".join(f"<p class=\"MsoNormal\">{line or '&nbsp;'}</p>\n" for line in text.split("\n")) + "</body></html>\n")
    write("r6-e02-outlook-reply-picks-slot-cp1252", f"""From: Jordan Lee <jordan.lee@harborline.example.com>
To: Nadia Brooks <nadia.brooks@lumenanalytics.example.com>
Subject: RE: Intro call with Lumen Analytics
Thread-Topic: Intro call with Lumen Analytics
Date: Mon, 9 Mar 2026 12:31:07 +0000
Message-ID: <MN0PR19MB63155E2F0A9C8B7D@MN0PR19MB6315.namprd19.prod.outlook.com>
In-Reply-To: <BY5PR20MB47021A2B3C4D5E6F@BY5PR20MB4702.namprd20.prod.outlook.com>
Content-Language: en-US
Content-Type: multipart/alternative;
	boundary="_000_MN0PR19MB63155E2F0A9C8B7DMN0PR19MB6315namp_"
MIME-Version: 1.0

--_000_MN0PR19MB63155E2F0A9C8B7DMN0PR19MB6315namp_
Content-Type: text/plain; charset="Windows-1252"
Content-Transfer-Encoding: quoted-printable

{qp(text, "cp1252")}
--_000_MN0PR19MB63155E2F0A9C8B7DMN0PR19MB6315namp_
Content-Type: text/html; charset="Windows-1252"
Content-Transfer-Encoding: quoted-printable

{qp(html, "cp1252")}
--_000_MN0PR19MB63155E2F0A9C8B7DMN0PR19MB6315namp_--
""")


@message
def r6_e03_school_newsletter_html_only():
    html = """<!DOCTYPE html><html><head><meta charset="utf-8"><title>Oak Hill News</title></head>
<body style="margin:0;background:#f1f4f8">
<table width="100%" cellpadding="0" cellspacing="0"><tr><td align="center">
<table width="600" cellpadding="0" cellspacing="0" style="background:#ffffff;font-family:Arial,sans-serif">
<tr><td style="font-size:11px;color:#888;padding:8px 16px" align="right">Having trouble reading this? <a href="https://oakhill.smore.example.com/n/9k2v7?ref=email">View it online</a></td></tr>
<tr><td style="background:#1d4e89;color:#fff;padding:20px 16px"><h1 style="margin:0">Oak Hill Elementary News</h1><div>Week of March 9, 2026</div></td></tr>
<tr><td style="padding:16px">
<h2>&#127926; Spring Concert</h2>
<p>Our 3rd, 4th and 5th graders have been rehearsing for weeks! Join us for the Spring Concert on <b>Thursday, April 16 at 6:30 PM</b> in the school gymnasium. Doors open at 6:00. Students should arrive by 6:10 in concert black &amp; white.</p>
<p>The concert will also be streamed for family who can&rsquo;t make it.</p>
<h2>Upcoming dates</h2>
<ul>
<li><b>Fri, March 13</b> &ndash; Early release, 12:15 PM dismissal</li>
<li><b>Tue, March 24</b> &ndash; PTO meeting, 7 PM, library</li>
<li><b>Mon, April 20 &ndash; Fri, April 24</b> &ndash; April vacation, no school</li>
<li><b>Sat, May 2</b> &ndash; Spring fair, 10 AM&ndash;2 PM</li>
</ul>
<h2>Lost &amp; found</h2>
<p>The lost &amp; found bin is overflowing. Anything left after March 27 will be donated.</p>
</td></tr>
<tr><td style="font-size:11px;color:#888;padding:16px;border-top:1px solid #ddd">
Oak Hill Elementary School &middot; 120 Oak Hill Rd, Newton, MA 02459<br>
You are receiving this because you are subscribed to Oak Hill News.<br>
<a href="https://oakhill.smore.example.com/unsubscribe?u=7f31c9&amp;n=9k2v7">Unsubscribe</a> &middot; <a href="https://oakhill.smore.example.com/prefs?u=7f31c9">Update preferences</a>
</td></tr></table></td></tr></table>
<img src="https://t.smore.example.com/o/9k2v7/7f31c9.gif" width="1" height="1" alt="">
</body></html>
"""
    write("r6-e03-school-newsletter-html-only", f"""Return-Path: <bounces+2284113-9c1f-jordan.lee=example.com@em4417.smore.example.com>
Date: Sun, 08 Mar 2026 22:00:14 +0000 (UTC)
From: Oak Hill Elementary <news@oakhill.smore.example.com>
Reply-To: office@oakhill.example.k12.ma.us
To: jordan.lee@example.com
Message-ID: <9k2v7.7f31c9.20260308220014@smore.example.com>
Subject: Oak Hill News: Spring Concert on April 16, upcoming dates
List-Unsubscribe: <https://oakhill.smore.example.com/unsubscribe?u=7f31c9&n=9k2v7>
MIME-Version: 1.0
Content-Type: text/html; charset=utf-8
Content-Transfer-Encoding: quoted-printable

{qp(html)}
""")


@message
def r6_e04_webinar_registration_utc_calendar():
    join = "https://app.brightwave.example.com/w/ux-research-at-scale/live?reg=Q7mKx2Lp9vRt"
    text = f"""Hi Jordan,

You're registered for UX Research at Scale: Running 50 Interviews a Month Without Burning Out.

When: Wednesday, April 8, 2026 \u00b7 1:00 PM \u2013 2:00 PM EDT
Where: Online

Join the live session:
{join}

This link is unique to you, please don't share it. A recording will be sent to all registrants within two days.

Can't make it? Cancel your registration: https://app.brightwave.example.com/w/ux-research-at-scale/cancel?reg=Q7mKx2Lp9vRt

See you there,
The Brightwave team

Brightwave Inc., 500 Harrison Ave, Boston, MA 02118
Unsubscribe from event emails: https://app.brightwave.example.com/u/Q7mKx2Lp9vRt
"""
    html = f"""<div style="font-family:Helvetica,Arial,sans-serif;max-width:560px">
<p>Hi Jordan,</p>
<p>You&#39;re registered for <b>UX Research at Scale: Running 50 Interviews a Month Without Burning Out</b>.</p>
<table><tr><td><b>When</b></td><td>Wednesday, April 8, 2026 &middot; 1:00 PM &ndash; 2:00 PM EDT</td></tr>
<tr><td><b>Where</b></td><td>Online</td></tr></table>
<p><a href="{join}" style="background:#5b3df5;color:#fff;padding:10px 18px;border-radius:6px;text-decoration:none">Join the live session</a></p>
<p>This link is unique to you, please don&#39;t share it. A recording will be sent to all registrants within two days.</p>
<p>Can&#39;t make it? <a href="https://app.brightwave.example.com/w/ux-research-at-scale/cancel?reg=Q7mKx2Lp9vRt">Cancel your registration</a></p>
<p>See you there,<br>The Brightwave team</p>
<p style="font-size:11px;color:#999">Brightwave Inc., 500 Harrison Ave, Boston, MA 02118<br><a href="https://app.brightwave.example.com/u/Q7mKx2Lp9vRt">Unsubscribe from event emails</a></p>
</div>
"""
    calendar = f"""BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Brightwave//Events//EN
CALSCALE:GREGORIAN
METHOD:PUBLISH
BEGIN:VEVENT
UID:evt-ux-research-at-scale-Q7mKx2Lp9vRt@brightwave.example.com
DTSTAMP:20260305T191204Z
DTSTART:20260408T170000Z
DTEND:20260408T180000Z
SUMMARY:UX Research at Scale: Running 50 Interviews a Month Without Burning
  Out
DESCRIPTION:Join the live session: {join}
URL:{join}
LOCATION:Online
END:VEVENT
END:VCALENDAR
"""
    write("r6-e04-webinar-registration-utc-calendar", f"""Date: Thu, 05 Mar 2026 19:12:04 +0000
From: Brightwave Events <events@brightwave.example.com>
To: Jordan Lee <jordan.lee@example.com>
Message-ID: <0100018e1f2a3b4c-5d6e7f80-9a1b-4c2d-8e3f-a4b5c6d7e8f9-000000@email.amazonses.com>
Subject: {word_q("You're registered: UX Research at Scale", "utf-8")}
MIME-Version: 1.0
Content-Type: multipart/mixed; boundary="----=_Part_4411_1290381742.1741201924001"

------=_Part_4411_1290381742.1741201924001
Content-Type: multipart/alternative; boundary="----=_Part_4412_88130542.1741201924001"

------=_Part_4412_88130542.1741201924001
Content-Type: text/plain; charset=UTF-8
Content-Transfer-Encoding: quoted-printable

{qp(text)}
------=_Part_4412_88130542.1741201924001
Content-Type: text/html; charset=UTF-8
Content-Transfer-Encoding: quoted-printable

{qp(html)}
------=_Part_4412_88130542.1741201924001--

------=_Part_4411_1290381742.1741201924001
Content-Type: text/calendar; charset=UTF-8; name="invite.ics"
Content-Disposition: attachment; filename="invite.ics"
Content-Transfer-Encoding: base64

{b64(with_crlf(calendar))}
------=_Part_4411_1290381742.1741201924001--
""")


@message
def r6_e05_shared_calendar_new_event():
    text = """Maya Chen added an event to the shared calendar \u201cKids\u2019 activities\u201d.

Piano recital \u2013 Lily
Sunday, April 19, 2026
2:00 PM \u2013 3:30 PM (Eastern Time)
Longy School of Music, Pickman Hall
27 Garden St, Cambridge, MA 02138

Notes: Lily plays third. Dress rehearsal is Saturday at 4, no need to come to that one.

View the calendar: https://calendars.familyhub.example.com/c/kids-activities-4f9a2

You're receiving this because Maya Chen shared \u201cKids\u2019 activities\u201d with you. Turn off notifications: https://calendars.familyhub.example.com/settings/notifications
"""
    html = """<table style="font-family:-apple-system,Helvetica,Arial,sans-serif;font-size:14px;color:#222" width="100%"><tr><td>
<p style="color:#666">Maya Chen added an event to the shared calendar &ldquo;Kids&rsquo; activities&rdquo;.</p>
<div style="border-left:4px solid #e07a1f;padding:8px 14px">
<div style="font-size:18px;font-weight:600">Piano recital &ndash; Lily</div>
<div>Sunday, April 19, 2026</div>
<div>2:00 PM &ndash; 3:30 PM (Eastern Time)</div>
<div>Longy School of Music, Pickman Hall<br>27 Garden St, Cambridge, MA 02138</div>
<div style="color:#555;margin-top:6px">Notes: Lily plays third. Dress rehearsal is Saturday at 4, no need to come to that one.</div>
</div>
<p><a href="https://calendars.familyhub.example.com/c/kids-activities-4f9a2">View the calendar</a></p>
<p style="font-size:11px;color:#999">You&#39;re receiving this because Maya Chen shared &ldquo;Kids&rsquo; activities&rdquo; with you. <a href="https://calendars.familyhub.example.com/settings/notifications">Turn off notifications</a></p>
</td></tr></table>
"""
    subject = word_b("New event in \u201cKids\u2019 activities\u201d: Piano recital \u2013 Lily")
    write("r6-e05-shared-calendar-new-event", f"""Date: Mon, 9 Mar 2026 11:47:20 +0000
From: FamilyHub Calendar <no-reply@familyhub.example.com>
To: jordan.lee@example.com
Message-ID: <cal.4f9a2.ev.88213.1773056840@familyhub.example.com>
Subject: {subject}
MIME-Version: 1.0
Content-Type: multipart/alternative; boundary="fh_alt_4f9a2_88213"

--fh_alt_4f9a2_88213
Content-Type: text/plain; charset=utf-8
Content-Transfer-Encoding: base64

{b64(with_crlf(text))}
--fh_alt_4f9a2_88213
Content-Type: text/html; charset=utf-8
Content-Transfer-Encoding: base64

{b64(with_crlf(html))}
--fh_alt_4f9a2_88213--
""")


@message
def r6_e06_cena_milano_latin1_it():
    text = """Ciao a tutti!

Dopo vent'anni dalla maturit\u00e0 \u00e8 ora di rivederci: abbiamo fissato la cena di classe per venerd\u00ec 17 aprile alle 20:30 alla Trattoria da Gino, via Solferino 14, Milano.

Menu fisso a 40 euro, bevande comprese. Per favore confermate entro sabato 4 aprile rispondendo a questa mail, cos\u00ec do il numero definitivo al ristorante.

Chi vuole pu\u00f2 portare qualche foto di quegli anni, faremo un piccolo album!

Un abbraccio,
Giulia
"""
    write("r6-e06-cena-milano-latin1-it", f"""Date: Sat, 07 Mar 2026 18:22:41 +0100
From: Giulia Ferri <giulia.ferri@libero.example.it>
To: 5B maturita 2006 <quintab2006@googlegroups.example.com>
Subject: {word_q("Cena di classe: c'è la data!", "iso-8859-1")}
Message-ID: <1772904161.55012.giulia.ferri@libero.example.it>
MIME-Version: 1.0
Content-Type: text/plain; charset=ISO-8859-1; format=flowed
Content-Transfer-Encoding: 8bit
User-Agent: Mozilla Thunderbird

{text}
""", charset="iso-8859-1")


@message
def r6_e07_assemblee_nantes_fr():
    text = """Chers parents,

L'association des parents d'\u00e9l\u00e8ves vous convie \u00e0 son assembl\u00e9e g\u00e9n\u00e9rale le mardi 31 mars 2026 \u00e0 19h00, dans la salle polyvalente de l'\u00e9cole Jules Ferry, 8 rue des \u00c9coles, 44000 Nantes.

Au programme : bilan de l'ann\u00e9e, pr\u00e9paration de la kermesse du samedi 20 juin et \u00e9lection du nouveau bureau. La r\u00e9union se terminera vers 20h30 autour d'un verre.

Une garderie sera assur\u00e9e pour les enfants dans la biblioth\u00e8que.

Bien cordialement,
Le bureau de l'APE Jules Ferry
"""
    html = "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\"></head><body style=\"font-family:Arial\">\n" + \
        "".join(f"<p>{line}</p>\n" for line in text.split("\n\n")) + "</body></html>\n"
    write("r6-e07-assemblee-nantes-fr", f"""Date: Wed, 4 Mar 2026 21:05:33 +0100
From: APE Jules Ferry <ape.julesferry@orange.example.fr>
To: parents-cm1@ape-julesferry.example.fr
Subject: {word_q("Assemblée générale de l'APE - mardi 31 mars", "windows-1252")}
Message-ID: <000b01dcac61$2f9e1a40$8eda4ec0$@orange.example.fr>
MIME-Version: 1.0
X-Mailer: Microsoft Outlook 16.0
Content-Language: fr
Content-Type: multipart/alternative;
	boundary="----=_NextPart_000_000C_01DCAC69.9162DA40"

This is a multipart message in MIME format.

------=_NextPart_000_000C_01DCAC69.9162DA40
Content-Type: text/plain;
	charset="windows-1252"
Content-Transfer-Encoding: quoted-printable

{qp(text, "cp1252")}
------=_NextPart_000_000C_01DCAC69.9162DA40
Content-Type: text/html;
	charset="windows-1252"
Content-Transfer-Encoding: quoted-printable

{qp(html, "cp1252")}
------=_NextPart_000_000C_01DCAC69.9162DA40--
""")


@message
def r6_e08_forwarded_as_attachment_lunch():
    outer = """Forwarding this since you weren't on the original list \u2013 hope you can make it! Details below.

Rosa
"""
    inner = """Hi team,

To celebrate shipping the new routing engine, we're doing a team lunch on Friday, March 20 at Mamma Maria, 3 North Square in the North End: we have their private room from 12:30 to 2:00. It's on the company, so please come hungry.

Let me know about any dietary restrictions by Wednesday.

Thanks,
Greg
"""
    write("r6-e08-forwarded-as-attachment-lunch", f"""Date: Mon, 9 Mar 2026 08:40:12 -0400
From: Rosa Delgado <rosa.delgado@harborline.example.com>
To: Jordan Lee <jordan.lee@example.com>
Subject: Fw: Team lunch to celebrate the launch
Message-ID: <d1f0e2a3-7b64-4c11-9f2e-5a8b7c6d4e3f@harborline.example.com>
MIME-Version: 1.0
User-Agent: Mozilla Thunderbird
Content-Type: multipart/mixed; boundary="------------Xq3vB7nR0tLmC2kZ9wYp5HsD"

This is a multi-part message in MIME format.
--------------Xq3vB7nR0tLmC2kZ9wYp5HsD
Content-Type: text/plain; charset=UTF-8; format=flowed
Content-Transfer-Encoding: 8bit

{outer}
--------------Xq3vB7nR0tLmC2kZ9wYp5HsD
Content-Type: message/rfc822; name="Team lunch to celebrate the launch.eml"
Content-Disposition: attachment; filename="Team lunch to celebrate the launch.eml"

Date: Fri, 6 Mar 2026 15:02:44 -0500
From: Greg Novak <greg.novak@harborline.example.com>
To: routing-team@harborline.example.com
Subject: Team lunch to celebrate the launch
Message-ID: <5c2e9a1b-0f3d-4e8a-b7c6-2d1f0e9a8b7c@harborline.example.com>
MIME-Version: 1.0
Content-Type: text/plain; charset=UTF-8; format=flowed
Content-Transfer-Encoding: 7bit

{inner}
--------------Xq3vB7nR0tLmC2kZ9wYp5HsD--
""")


@message
def r6_e09_running_club_newsletter_base64():
    register = "https://charlesriverrunners.example.org/spring10k/register?src=apr-news"
    html = f"""<!doctype html><html><head><meta charset="utf-8"></head><body style="margin:0;background:#eef2ee">
<center><table width="620" style="background:#fff;font-family:Georgia,serif;color:#233">
<tr><td style="padding:6px 18px;font-size:11px;color:#777">April news from Charles River Runners &middot; <a href="https://charlesriverrunners.example.org/news/2026-04">View in browser</a></td></tr>
<tr><td style="background:#2f6b3a;color:#fff;padding:22px 18px;font-size:26px">Charles River Runners &mdash; April</td></tr>
<tr><td style="padding:18px">
<h2 style="margin-top:0">Spring 10K is almost here</h2>
<p>Our club race is back on <b>Sunday, April 26</b>. The gun goes off at <b>8:00 AM</b> at Artesani Park, 1234 Soldiers Field Rd, Brighton, and the course follows the river out to the Eliot Bridge and back.</p>
<p>Packet pickup is Saturday, April 25, 10 AM&ndash;4 PM at Marathon Sports in Brighton, or race morning from 6:45.</p>
<p><a href="{register}" style="background:#e3a21a;color:#111;padding:10px 16px;text-decoration:none;font-weight:bold">Register for the Spring 10K</a></p>
<h3>Also this month</h3>
<p>&bull; Track Tuesdays restart April 7 at 6:30 PM, Harvard Stadium<br>
&bull; Trail run at Blue Hills, Saturday April 11, 9 AM<br>
&bull; Volunteer orientation, Thursday April 23, 7 PM (online)</p>
</td></tr>
<tr><td style="padding:14px 18px;font-size:11px;color:#777;border-top:1px solid #ddd">Charles River Runners, PO Box 380125, Cambridge, MA 02238<br>
<a href="https://charlesriverrunners.example.org/list/unsubscribe?e=am9yZGFu">Unsubscribe</a> | <a href="https://charlesriverrunners.example.org/list/prefs?e=am9yZGFu">Email preferences</a></td></tr>
</table></center></body></html>
"""
    text = f"""April news from Charles River Runners
View in browser: https://charlesriverrunners.example.org/news/2026-04

SPRING 10K IS ALMOST HERE

Our club race is back on Sunday, April 26. The gun goes off at 8:00 AM at Artesani Park, 1234 Soldiers Field Rd, Brighton, and the course follows the river out to the Eliot Bridge and back.

Packet pickup is Saturday, April 25, 10 AM-4 PM at Marathon Sports in Brighton, or race morning from 6:45.

Register for the Spring 10K: {register}

ALSO THIS MONTH
* Track Tuesdays restart April 7 at 6:30 PM, Harvard Stadium
* Trail run at Blue Hills, Saturday April 11, 9 AM
* Volunteer orientation, Thursday April 23, 7 PM (online)

Charles River Runners, PO Box 380125, Cambridge, MA 02238
Unsubscribe: https://charlesriverrunners.example.org/list/unsubscribe?e=am9yZGFu
"""
    write("r6-e09-running-club-newsletter-base64", f"""Date: Mon, 09 Mar 2026 10:30:00 +0000
From: Charles River Runners <news@charlesriverrunners.example.org>
To: jordan.lee@example.com
Subject: Spring 10K on April 26 + Track Tuesdays are back
Message-ID: <20260309103000.3a7f.news@charlesriverrunners.example.org>
List-Unsubscribe: <https://charlesriverrunners.example.org/list/unsubscribe?e=am9yZGFu>
MIME-Version: 1.0
Content-Type: multipart/alternative; boundary="=_crr_b7e1c0d9a8f2"

--=_crr_b7e1c0d9a8f2
Content-Type: text/plain; charset=utf-8
Content-Transfer-Encoding: quoted-printable

{qp(text)}
--=_crr_b7e1c0d9a8f2
Content-Type: text/html; charset=utf-8
Content-Transfer-Encoding: base64

{b64(with_crlf(html))}
--=_crr_b7e1c0d9a8f2--
""")


@message
def r6_e10_overnight_flight_dublin():
    manage = "https://www.skylinkair.example.com/manage-trip?pnr=ZK4P7Q&last=OKAFOR"
    text = f"""Your booking is confirmed

Booking reference: ZK4P7Q

Outbound flight
Saturday 11 April 2026
EI 138  Boston Logan (BOS) 21:10 \u2192 Dublin (DUB) 08:35 +1 day
Arrives Sunday 12 April 2026 \u00b7 Duration 6h 25m \u00b7 Airbus A321neo

Return flight
Sunday 19 April 2026
EI 139  Dublin (DUB) 15:40 \u2192 Boston Logan (BOS) 17:55

Passengers
Ms Ada Okafor \u00b7 Seat 18F (outbound)

All times are local. Online check-in opens 24 hours before departure.
Manage your trip: {manage}
"""
    html = f"""<table width="600" style="font-family:Arial,sans-serif;font-size:14px;color:#1b1b1b">
<tr><td style="background:#006272;color:#fff;padding:16px;font-size:20px">Your booking is confirmed</td></tr>
<tr><td style="padding:12px 16px">Booking reference: <b>ZK4P7Q</b></td></tr>
<tr><td style="padding:12px 16px;border-top:1px solid #ccc"><b>Outbound flight</b><br>Saturday 11 April 2026<br>
<b>EI 138</b> &nbsp;Boston Logan (BOS) <b>21:10</b> &rarr; Dublin (DUB) <b>08:35</b> <span style="color:#c00">+1 day</span><br>
Arrives Sunday 12 April 2026 &middot; Duration 6h 25m &middot; Airbus A321neo</td></tr>
<tr><td style="padding:12px 16px;border-top:1px solid #ccc"><b>Return flight</b><br>Sunday 19 April 2026<br>
<b>EI 139</b> &nbsp;Dublin (DUB) <b>15:40</b> &rarr; Boston Logan (BOS) <b>17:55</b></td></tr>
<tr><td style="padding:12px 16px;border-top:1px solid #ccc"><b>Passengers</b><br>Ms Ada Okafor &middot; Seat 18F (outbound)</td></tr>
<tr><td style="padding:12px 16px;font-size:12px;color:#555">All times are local. Online check-in opens 24 hours before departure.<br>
<a href="{manage.replace('&', '&amp;')}">Manage your trip</a></td></tr></table>
"""
    write("r6-e10-overnight-flight-dublin", f"""Date: Tue, 03 Mar 2026 23:51:09 +0000
From: SkyLink Air <bookings@skylinkair.example.com>
To: ada.okafor@example.com
Subject: Booking confirmation ZK4P7Q - Boston to Dublin
Message-ID: <ZK4P7Q.1772581869.conf@skylinkair.example.com>
MIME-Version: 1.0
Content-Type: multipart/alternative; boundary="b1_3f0a9e8d7c6b5a49"

--b1_3f0a9e8d7c6b5a49
Content-Type: text/plain; charset=UTF-8
Content-Transfer-Encoding: base64

{b64(with_crlf(text))}
--b1_3f0a9e8d7c6b5a49
Content-Type: text/html; charset=UTF-8
Content-Transfer-Encoding: base64

{b64(with_crlf(html))}
--b1_3f0a9e8d7c6b5a49--
""")


@message
def r6_e11_restaurant_booking_add_to_calendar():
    google = ("https://calendar.google.com/calendar/render?action=TEMPLATE&text=Dinner+at+Sarma"
              "&dates=20260322T001500Z/20260322T021500Z&location=249+Pearl+St,+Somerville,+MA")
    text = f"""Hi Jordan,

Your table is booked.

Sarma
Saturday, March 21, 2026 at 8:15 PM
Party of 4 \u00b7 Dining room
249 Pearl St, Somerville, MA 02145

We hold tables for 15 minutes. Please let us know if your plans change.

Add to Google Calendar: {google}
Add to Outlook / Apple Calendar: https://book.tablefinder.example.com/r/8K2M9Q/ics

Modify or cancel: https://book.tablefinder.example.com/r/8K2M9Q
"""
    html = f"""<div style="font-family:Helvetica,Arial,sans-serif;color:#222;max-width:540px">
<p>Hi Jordan,</p><h2>Your table is booked.</h2>
<div style="border:1px solid #ddd;padding:14px"><b style="font-size:18px">Sarma</b><br>
Saturday, March 21, 2026 at 8:15 PM<br>Party of 4 &middot; Dining room<br>249 Pearl St, Somerville, MA 02145</div>
<p>We hold tables for 15 minutes. Please let us know if your plans change.</p>
<p><a href="{google.replace('&', '&amp;')}">Add to Google Calendar</a> &middot; <a href="https://book.tablefinder.example.com/r/8K2M9Q/ics">Add to Outlook / Apple Calendar</a></p>
<p><a href="https://book.tablefinder.example.com/r/8K2M9Q">Modify or cancel</a></p></div>
"""
    subject = word_b("Booked \u2714 Sarma, Sat Mar 21 at 8:15 PM")
    write("r6-e11-restaurant-booking-add-to-calendar", f"""Date: Sun, 8 Mar 2026 19:05:44 +0000
From: TableFinder <reservations@tablefinder.example.com>
To: Jordan Lee <jordan.lee@example.com>
Subject: {subject}
Message-ID: <r.8K2M9Q.1772996744@tablefinder.example.com>
MIME-Version: 1.0
Content-Type: multipart/alternative; boundary="tf-8K2M9Q-alt"

--tf-8K2M9Q-alt
Content-Type: text/plain; charset=utf-8
Content-Transfer-Encoding: 8bit

{text}
--tf-8K2M9Q-alt
Content-Type: text/html; charset=utf-8
Content-Transfer-Encoding: quoted-printable

{qp(html)}
--tf-8K2M9Q-alt--
""")


@message
def r6_e12_google_all_day_summit_denver():
    text = """Leadership summit \u2013 Denver
Tuesday Apr 28, 2026 \u2013 Thursday Apr 30, 2026

Gaylord Rockies Resort, 6700 N Gaylord Rockies Blvd, Aurora, CO 80019, USA
View map: https://www.google.com/maps/search/Gaylord+Rockies+Resort

Three days with the regional leads. Travel on Monday the 27th; the agenda and hotel block code are in the shared folder.

Organizer
Helen Park - organizer
Guests
jordan.lee@example.com
View all guest info https://calendar.google.com/calendar/event?action=VIEW&eid=M2xkc3VtbWl0ZGVu&tok=MjAjaGVsZW4&ctz=America%2FNew_York&hl=en&es=0

Reply for jordan.lee@example.com
Yes https://calendar.google.com/calendar/event?action=RESPOND&eid=M2xkc3VtbWl0ZGVu&rst=1&tok=MjAjaGVsZW4&ctz=America%2FNew_York&hl=en&es=0
No https://calendar.google.com/calendar/event?action=RESPOND&eid=M2xkc3VtbWl0ZGVu&rst=2&tok=MjAjaGVsZW4&ctz=America%2FNew_York&hl=en&es=0

Invitation from Google Calendar: https://calendar.google.com/calendar/
"""
    calendar = """BEGIN:VCALENDAR
PRODID:-//Google Inc//Google Calendar 70.9054//EN
VERSION:2.0
CALSCALE:GREGORIAN
METHOD:REQUEST
BEGIN:VEVENT
DTSTART;VALUE=DATE:20260428
DTEND;VALUE=DATE:20260501
DTSTAMP:20260302T161502Z
ORGANIZER;CN=Helen Park:mailto:helen.park@harborline.example.com
UID:3ldsummitden0k8f2c7b1a9e6d@google.com
ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=
 TRUE;CN=jordan.lee@example.com;X-NUM-GUESTS=0:mailto:jordan.lee@example.com
DESCRIPTION:Three days with the regional leads. Travel on Monday the 27th\\;
  the agenda and hotel block code are in the shared folder.
LOCATION:Gaylord Rockies Resort\\, 6700 N Gaylord Rockies Blvd\\, Aurora\\, C
 O 80019\\, USA
SEQUENCE:0
STATUS:CONFIRMED
SUMMARY:Leadership summit \u2013 Denver
TRANSP:TRANSPARENT
END:VEVENT
END:VCALENDAR
"""
    subject = word_q("Invitation: Leadership summit \u2013 Denver @ Tue Apr 28 - Thu Apr 30, 2026 (jordan.lee@example.com)", "utf-8")
    write("r6-e12-google-all-day-summit-denver", f"""MIME-Version: 1.0
Date: Mon, 02 Mar 2026 16:15:02 +0000
Reply-To: Helen Park <helen.park@harborline.example.com>
Sender: Google Calendar <calendar-notification@google.com>
Message-ID: <calendar-6c1b2f0e-0d9a-4b7e-8f31-2c4d5e6f7a8b@google.com>
Subject: {subject}
From: Helen Park <helen.park@harborline.example.com>
To: jordan.lee@example.com
Content-Type: multipart/mixed; boundary="000000000000c41d7f0614b2a3e5"

--000000000000c41d7f0614b2a3e5
Content-Type: multipart/alternative; boundary="000000000000c41d7d0614b2a3e3"

--000000000000c41d7d0614b2a3e3
Content-Type: text/plain; charset="UTF-8"; format=flowed; delsp=yes
Content-Transfer-Encoding: quoted-printable

{qp(text)}
--000000000000c41d7d0614b2a3e3
Content-Type: text/calendar; charset="UTF-8"; method=REQUEST
Content-Transfer-Encoding: 7bit

{calendar.replace(chr(0x2013), "-")}
--000000000000c41d7d0614b2a3e3--

--000000000000c41d7f0614b2a3e5
Content-Type: application/ics; name="invite.ics"
Content-Disposition: attachment; filename="invite.ics"
Content-Transfer-Encoding: base64

{b64(with_crlf(calendar))}
--000000000000c41d7f0614b2a3e5--
""")


@message
def r6_e13_physio_rescheduled_latin1():
    text = """Dear Carlos,

Your appointment at Back Bay Physical Therapy has been rescheduled.

  WAS:  Thursday, March 12, 2026 at 4:00 PM
  NOW:  Friday, March 13, 2026 at 8:30 AM

Provider: Alex Chen, PT, DPT
Visit type: Follow-up treatment (45 min)
Location: Back Bay Physical Therapy, 500 Boylston St, Suite 310, Boston, MA 02116

Please wear comfortable clothing. If this time doesn't work, reply to this message or call 617-555-0163. Cancellations with less than 24 hours' notice may incur a $50 fee.

Back Bay Physical Therapy · Patient Services
"""
    write("r6-e13-physio-rescheduled-latin1", f"""Date: Mon, 09 Mar 2026 07:58:31 -0400
From: Back Bay Physical Therapy <noreply@backbaypt.example.com>
To: carlos.rivera@example.com
Subject: Your appointment has been rescheduled - Fri 3/13 8:30 AM
Message-ID: <appt-551902-resched-20260309T115831@backbaypt.example.com>
MIME-Version: 1.0
Content-Type: text/plain; charset=iso-8859-1
Content-Transfer-Encoding: quoted-printable
X-Mailer: ClinicDesk Notifications 4.2

{qp(text, "iso-8859-1")}
""")


if __name__ == "__main__":
    message.write_all()
