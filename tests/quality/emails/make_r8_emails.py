#!/usr/bin/env python3
"""Writes the `r8-e` e-mail cases of the quality corpus: a sixth batch written after the rules
were tuned (an Outlook Zoom invitation from the Pacific zone with its calendar part, an HTML-only
webinar registration in base64, a forwarded reply thread that moved a site visit, an astronomy
club newsletter in windows-1252, a parish list message in ISO-8859-1, an Italian condominium
meeting with its two calls, a French workshop booking, a round trip whose outbound flight lands
in Arizona, a car service confirmation forwarded as an attachment, an apartment viewing agreed
in a flowed reply, a hiking club RSVP, a London webinar with a calendar part in UTC and a
vacation week camp). Each message is built byte by byte with the encodings its client uses,
with the helpers of make_emails.py; the expectations beside them are written by hand.

Run it from anywhere: python3 tests/quality/emails/make_r8_emails.py
"""

from make_emails import Batch, b64, qp, word_b, word_q, with_crlf, write
from make_m_emails import PACIFIC_VTIMEZONE

message = Batch()


@message
def r8_e01_outlook_zoom_pacific_calendar_part():
    join = "https://cascadiafund.zoom.us/j/83307461925?pwd=Rk9xT2ZkWHhLc1p2aE1yYkVnN0lQdz09"
    text = f"""Hi all,

Let's use this slot to walk through the Q1 narrative report and the budget-to-actuals before the April 1 submission. Marisol will share the draft on screen.

Thanks,
Greg

________________________________________________________________________________

Greg Lindqvist is inviting you to a scheduled Zoom meeting.

Join Zoom Meeting
{join}

Meeting ID: 833 0746 1925
Passcode: 552817

---

One tap mobile
+12532158782,,83307461925#,,,,*552817# US (Tacoma)
+13462487799,,83307461925#,,,,*552817# US (Houston)

---

Dial by your location
• +1 253 215 8782 US (Tacoma)
• +1 346 248 7799 US (Houston)
• +1 646 558 8656 US (New York)

Meeting ID: 833 0746 1925
Passcode: 552817

Find your local number: https://cascadiafund.zoom.us/u/kdXq4bR2Vn

________________________________________________________________________________
"""
    html = ("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head>"
            "<body><div style=\"font-family:Calibri,Arial,sans-serif;font-size:11pt\">\n"
            "<p>Hi all,</p>\n<p>Let's use this slot to walk through the Q1 narrative report and the "
            "budget-to-actuals before the April 1 submission. Marisol will share the draft on screen.</p>\n"
            "<p>Thanks,<br>Greg</p>\n<div>________________________________________________________________________________</div>\n"
            "<p>Greg Lindqvist is inviting you to a scheduled Zoom meeting.</p>\n"
            f"<p><a href=\"{join}\">Join Zoom Meeting</a><br>{join}</p>\n"
            "<p>Meeting ID: 833 0746 1925<br>Passcode: 552817</p>\n"
            "<p>One tap mobile<br>+12532158782,,83307461925#,,,,*552817# US (Tacoma)<br>"
            "+13462487799,,83307461925#,,,,*552817# US (Houston)</p>\n"
            "<p>Find your local number: <a href=\"https://cascadiafund.zoom.us/u/kdXq4bR2Vn\">"
            "https://cascadiafund.zoom.us/u/kdXq4bR2Vn</a></p>\n"
            "</div></body></html>\n")
    description = text.replace("\\", "\\\\").replace(",", "\\,").replace(";", "\\;").replace("\n", "\\n")
    folded = "DESCRIPTION;LANGUAGE=en-US:" + description
    folded = "\n ".join(folded[i:i + 74] for i in range(0, len(folded), 74))
    calendar = f"""BEGIN:VCALENDAR
METHOD:REQUEST
PRODID:Microsoft Exchange Server 2010
VERSION:2.0
{PACIFIC_VTIMEZONE}
BEGIN:VEVENT
ORGANIZER;CN=Greg Lindqvist:mailto:greg.lindqvist@cascadiafund.example.org
ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN=Jordan Lee:
 mailto:jordan.lee@example.com
ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN=Marisol Ve
 ga:mailto:marisol.vega@cascadiafund.example.org
{folded}
UID:040000008200E00074C5B7101A82E0080000000090A1B3C2F9ADDC01000000000000000
 01000000071C2E7A4B9F3D04E8A6C1D2E3F4A5B6C
SUMMARY;LANGUAGE=en-US:Grant reporting check-in
DTSTART;TZID=Pacific Standard Time:20260318T110000
DTEND;TZID=Pacific Standard Time:20260318T114500
CLASS:PUBLIC
PRIORITY:5
DTSTAMP:20260306T223015Z
TRANSP:OPAQUE
STATUS:CONFIRMED
SEQUENCE:0
LOCATION;LANGUAGE=en-US:{join}
X-MICROSOFT-CDO-APPT-SEQUENCE:0
X-MICROSOFT-CDO-BUSYSTATUS:TENTATIVE
X-MICROSOFT-CDO-INTENDEDSTATUS:BUSY
X-MICROSOFT-CDO-ALLDAYEVENT:FALSE
X-MICROSOFT-CDO-IMPORTANCE:1
X-MICROSOFT-CDO-INSTTYPE:0
X-MICROSOFT-DONOTFORWARDMEETING:FALSE
X-MICROSOFT-DISALLOW-COUNTER:FALSE
BEGIN:VALARM
DESCRIPTION:REMINDER
TRIGGER;RELATED=START:-PT15M
ACTION:DISPLAY
END:VALARM
END:VEVENT
END:VCALENDAR
"""
    write("r8-e01-outlook-zoom-pacific-calendar-part", f"""From: Greg Lindqvist <greg.lindqvist@cascadiafund.example.org>
To: Jordan Lee <jordan.lee@example.com>, Marisol Vega
	<marisol.vega@cascadiafund.example.org>
Subject: Grant reporting check-in
Thread-Topic: Grant reporting check-in
Thread-Index: AdyvK3c0cR1x8M2hTkC3QmF0aW9u
Date: Fri, 6 Mar 2026 22:30:15 +0000
Message-ID: <SJ0PR07MB8841A2C3D4E5F6A7@SJ0PR07MB8841.namprd07.prod.outlook.com>
Accept-Language: en-US
Content-Language: en-US
X-MS-Has-Attach:
X-MS-TNEF-Correlator:
Content-Type: multipart/alternative;
	boundary="_000_SJ0PR07MB8841A2C3D4E5F6A7SJ0PR07MB8841namp_"
MIME-Version: 1.0

--_000_SJ0PR07MB8841A2C3D4E5F6A7SJ0PR07MB8841namp_
Content-Type: text/plain; charset="utf-8"
Content-Transfer-Encoding: base64

{b64(with_crlf(text))}

--_000_SJ0PR07MB8841A2C3D4E5F6A7SJ0PR07MB8841namp_
Content-Type: text/html; charset="utf-8"
Content-Transfer-Encoding: quoted-printable

{qp(html)}
--_000_SJ0PR07MB8841A2C3D4E5F6A7SJ0PR07MB8841namp_
Content-Type: text/calendar; charset="utf-8"; method=REQUEST
Content-Transfer-Encoding: base64

{b64(with_crlf(calendar))}

--_000_SJ0PR07MB8841A2C3D4E5F6A7SJ0PR07MB8841namp_--
""")


@message
def r8_e02_webinar_registration_html_only_base64():
    join = "https://attend.webcastly.example.com/j/4817263/9A0B1C2D3E?k=b7f1&src=confirm"
    google = ("https://calendar.google.com/calendar/render?action=TEMPLATE&text=Cold-Climate+Heat+Pumps"
              "%3A+Sizing+and+Rebates&dates=20260415T160000Z%2F20260415T170000Z&details=Join%3A+"
              "https%3A%2F%2Fattend.webcastly.example.com%2Fj%2F4817263%2F9A0B1C2D3E")
    html = f"""<!DOCTYPE html>
<html><head><meta charset="UTF-8"><meta name="viewport" content="width=device-width"><title>You're registered</title></head>
<body style="margin:0;padding:0;background:#eef2f5">
<div style="display:none;max-height:0;overflow:hidden">Your link to join Cold-Climate Heat Pumps: Sizing and Rebates on April 15.</div>
<table role="presentation" width="100%" cellspacing="0" cellpadding="0"><tr><td align="center">
<table role="presentation" width="600" cellspacing="0" cellpadding="0" style="background:#ffffff;font-family:'Segoe UI',Arial,sans-serif;color:#22313f">
<tr><td style="padding:10px 24px;font-size:11px;color:#7a8793" align="right"><a href="https://attend.webcastly.example.com/m/view/4817263?u=9A0B1C2D3E" style="color:#7a8793">View in browser</a></td></tr>
<tr><td style="padding:24px;background:#0d6e5f;color:#ffffff"><div style="font-size:13px;letter-spacing:1px">MASS HOME ENERGY ALLIANCE</div><div style="font-size:26px;font-weight:600;margin-top:6px">You&rsquo;re registered!</div></td></tr>
<tr><td style="padding:24px">
<p style="font-size:15px">Hi Jordan,</p>
<p style="font-size:15px">Thanks for registering for our free webinar:</p>
<p style="font-size:20px;font-weight:600;margin:8px 0">Cold-Climate Heat Pumps: Sizing and Rebates</p>
<table role="presentation" cellpadding="4" style="font-size:15px">
<tr><td style="color:#7a8793">Date</td><td>Wednesday, April 15, 2026</td></tr>
<tr><td style="color:#7a8793">Time</td><td>12:00 PM &ndash; 1:00 PM EDT</td></tr>
<tr><td style="color:#7a8793">Presenters</td><td>Dana Kowalczyk, P.E. &amp; Luis Ferreira</td></tr>
</table>
<p style="margin:22px 0"><a href="{join.replace('&', '&amp;')}" style="background:#0d6e5f;color:#ffffff;padding:12px 26px;border-radius:4px;text-decoration:none;font-weight:600">Join Webinar</a></p>
<p style="font-size:13px;color:#7a8793">This link is unique to you, please don&rsquo;t share it.</p>
<p style="font-size:14px">Add to calendar: <a href="{google.replace('&', '&amp;')}">Google</a> &middot; <a href="https://attend.webcastly.example.com/ics/4817263/9A0B1C2D3E.ics">Outlook / Apple (.ics)</a></p>
<p style="font-size:14px">Can&rsquo;t make it live? Everyone who registers gets the recording, available on demand until May 15. Questions for the panel can be submitted until Tuesday, April 14 at noon.</p>
</td></tr>
<tr><td style="padding:16px 24px;font-size:11px;color:#7a8793;border-top:1px solid #e3e8ec">Mass Home Energy Alliance &middot; 50 Milk St, 16th Floor, Boston, MA 02109<br>
<a href="https://attend.webcastly.example.com/m/unsubscribe?u=9A0B1C2D3E&amp;e=4817263" style="color:#7a8793">Unsubscribe</a> &middot; <a href="https://attend.webcastly.example.com/privacy" style="color:#7a8793">Privacy</a></td></tr>
</table></td></tr></table>
<img src="https://attend.webcastly.example.com/o/4817263/9A0B1C2D3E.gif" width="1" height="1" alt="">
</body></html>
"""
    subject = word_b("You\u2019re registered: Cold-Climate Heat Pumps: Sizing and Rebates")
    write("r8-e02-webinar-registration-html-only-base64", f"""Return-Path: <bounce-4817263-9A0B1C2D3E@mail.webcastly.example.com>
Date: Mon, 09 Mar 2026 12:04:51 +0000
From: Mass Home Energy Alliance <events@webcastly.example.com>
Reply-To: webinars@masshomeenergy.example.org
To: jordan.lee@example.com
Message-ID: <reg.4817263.9A0B1C2D3E@mail.webcastly.example.com>
Subject: {subject}
MIME-Version: 1.0
Content-Type: text/html; charset=UTF-8
Content-Transfer-Encoding: base64
List-Unsubscribe: <https://attend.webcastly.example.com/m/unsubscribe?u=9A0B1C2D3E&e=4817263>

{b64(with_crlf(html))}
""")


@message
def r8_e03_gmail_forward_reply_thread_site_visit():
    text = """Hi Ana, can you be there for this? Frank needs someone from our side to sign off on the roof access. Details below.

Thanks!
Bea

---------- Forwarded message ---------
From: Frank DeLuca <fdeluca@delucaroofing.example.com>
Date: Fri, Mar 6, 2026 at 4:18 PM
Subject: RE: Roof inspection - 40 Harbor Way
To: Beatrice Olsen <bolsen@harborprop.example.com>


Wednesday at 2 works for us. We'll need about an hour and a half up top. Have whoever is meeting us wait at the loading dock on the Congress St side, my guys will bring the lift.

Frank DeLuca
DeLuca Roofing & Sheet Metal
(617) 555-0119 | 77 Dorchester Ave, South Boston

From: Beatrice Olsen <bolsen@harborprop.example.com>
Sent: Friday, March 6, 2026 1:02 PM
To: Frank DeLuca <fdeluca@delucaroofing.example.com>
Subject: RE: Roof inspection - 40 Harbor Way

No problem. How about Wednesday 3/18 at 2:00 PM instead?

Bea

From: Frank DeLuca <fdeluca@delucaroofing.example.com>
Sent: Thursday, March 5, 2026 5:47 PM
To: Beatrice Olsen <bolsen@harborprop.example.com>
Subject: Roof inspection - 40 Harbor Way

Bea, we were going to do the site visit Tuesday 3/17 at 10 but the crane got pushed to that morning on another job. Can we move it?

Frank

--
Beatrice Olsen | Property Manager
Harbor Property Group
One Federal St, Suite 400, Boston, MA 02110
o: (617) 555-0152 | m: (857) 555-0178
"""
    html = ("<div dir=\"ltr\">" + text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace("\n", "<br>\n") + "</div>\n")
    write("r8-e03-gmail-forward-reply-thread-site-visit", f"""MIME-Version: 1.0
Date: Mon, 9 Mar 2026 08:21:06 -0400
References: <BN0PR19MB5120D8E6F1A2B3C4@BN0PR19MB5120.namprd19.prod.outlook.com>
In-Reply-To: <BN0PR19MB5120D8E6F1A2B3C4@BN0PR19MB5120.namprd19.prod.outlook.com>
Message-ID: <CAHx7mP9tQ2vWk3L+fR8yZs1_bN4eA6cD0jG5hK2uV7xY9pQ@mail.gmail.com>
Subject: Fwd: RE: Roof inspection - 40 Harbor Way
From: Beatrice Olsen <bolsen@harborprop.example.com>
To: Ana Souza <asouza@harborprop.example.com>
Content-Type: multipart/alternative; boundary="0000000000009c4d2e0614b1a7f3"

--0000000000009c4d2e0614b1a7f3
Content-Type: text/plain; charset="UTF-8"
Content-Transfer-Encoding: quoted-printable

{qp(text)}
--0000000000009c4d2e0614b1a7f3
Content-Type: text/html; charset="UTF-8"
Content-Transfer-Encoding: quoted-printable

{qp(html)}
--0000000000009c4d2e0614b1a7f3--
""")


@message
def r8_e04_astronomy_club_newsletter_cp1252():
    page = "https://capeannastro.example.org/news/2026-03?utm_source=newsletter&utm_medium=email"
    text = f"""View this email in your browser ({page})

CAPE ANN AMATEUR ASTRONOMERS \u2013 March Skies

** You\u2019re invited: Spring Public Star Party **
Saturday, April 18 \u2022 8:00 \u2013 11:00 PM
Halibut Point State Park, upper field (Gott Ave, Rockport)

Bring the family! Members will have a dozen telescopes pointed at Jupiter, the Orion Nebula and whatever else the sky gives us. Dress warmly \u2013 it\u2019s April on the water. If it\u2019s cloudy we\u2019ll try again on Sunday, April 19; check the website by 4 PM that day.

Also coming up
\u2022 Monthly meeting: Thursday, April 2, 7:30 PM, Sawyer Free Library \u2013 \u201cImaging on a budget\u201d with Ray Pak
\u2022 Messier marathon weekend: March 20\u201322 at the club dark site (members only)
\u2022 Dues for 2026 ($35) are due by March 31

Clear skies,
Nadia Ferreira, Outreach Chair

Cape Ann Amateur Astronomers \u00b7 PO Box 112 \u00b7 Gloucester, MA 01931
Unsubscribe: https://capeannastro.example.org/list/unsubscribe?m=77812
"""
    html = f"""<html><head><meta http-equiv="Content-Type" content="text/html; charset=windows-1252"></head>
<body style="background:#10172a;margin:0">
<table width="100%" cellpadding="0" cellspacing="0"><tr><td align="center">
<table width="600" cellpadding="0" cellspacing="0" style="background:#ffffff;font-family:Georgia,serif;color:#1d2433">
<tr><td style="padding:8px 20px;font-size:11px" align="center"><a href="{page.replace('&', '&amp;')}">View this email in your browser</a></td></tr>
<tr><td style="background:#10172a;color:#e8ecf5;padding:22px 20px"><div style="font-size:12px;letter-spacing:2px">CAPE ANN AMATEUR ASTRONOMERS</div><div style="font-size:28px">March Skies</div></td></tr>
<tr><td style="padding:20px">
<h2 style="margin-top:0">You\u2019re invited: Spring Public Star Party</h2>
<p style="font-size:17px"><b>Saturday, April 18 \u2022 8:00 \u2013 11:00 PM</b><br>Halibut Point State Park, upper field (Gott Ave, Rockport)</p>
<p>Bring the family! Members will have a dozen telescopes pointed at Jupiter, the Orion Nebula and whatever else the sky gives us. Dress warmly \u2013 it\u2019s April on the water. If it\u2019s cloudy we\u2019ll try again on Sunday, April 19; check the website by 4 PM that day.</p>
<h3>Also coming up</h3>
<ul>
<li>Monthly meeting: Thursday, April 2, 7:30 PM, Sawyer Free Library \u2013 \u201cImaging on a budget\u201d with Ray Pak</li>
<li>Messier marathon weekend: March 20\u201322 at the club dark site (members only)</li>
<li>Dues for 2026 ($35) are due by March 31</li>
</ul>
<p>Clear skies,<br>Nadia Ferreira, Outreach Chair</p>
</td></tr>
<tr><td style="padding:12px 20px;font-size:11px;color:#6b7385;border-top:1px solid #dde2ec">Cape Ann Amateur Astronomers \u00b7 PO Box 112 \u00b7 Gloucester, MA 01931<br><a href="https://capeannastro.example.org/list/unsubscribe?m=77812">Unsubscribe</a></td></tr>
</table></td></tr></table>
</body></html>
"""
    write("r8-e04-astronomy-club-newsletter-cp1252", f"""Date: Sun, 8 Mar 2026 19:00:00 -0400
From: Cape Ann Amateur Astronomers <news@capeannastro.example.org>
To: jordan.lee@example.com
Subject: March Skies: Spring Public Star Party, April meeting and more
Message-ID: <newsletter.2026-03.77812@capeannastro.example.org>
MIME-Version: 1.0
Content-Type: multipart/alternative;
	boundary="----=_Part_48812_1133902857.1741474800000"
List-Unsubscribe: <https://capeannastro.example.org/list/unsubscribe?m=77812>

------=_Part_48812_1133902857.1741474800000
Content-Type: text/plain; charset=windows-1252
Content-Transfer-Encoding: quoted-printable

{qp(text, "cp1252")}
------=_Part_48812_1133902857.1741474800000
Content-Type: text/html; charset=windows-1252
Content-Transfer-Encoding: quoted-printable

{qp(html, "cp1252")}
------=_Part_48812_1133902857.1741474800000--
""")


@message
def r8_e05_parish_list_pancake_breakfast_latin1():
    text = """Dear friends,

The Men's Club is flipping pancakes again! Join us for our Lenten Pancake Breakfast on Sunday, March 22, right after the 9:30 Mass (roughly 10:30 until noon) in the Parish Center, lower hall.

Adults $8, kids under 12 free. All proceeds go to the St. Vincent de Paul food pantry. Señora Núñez has promised to bring her café de olla again, and there will be gluten-free pancakes this year.

We still need a few helpers for set-up at 8:45 - just reply to this message.

God bless,
José Ibáñez
Men's Club, St. Columba Parish
_______________________________________________
Parish-news mailing list
Parish-news@lists.stcolumba.example.org
https://lists.stcolumba.example.org/mailman/listinfo/parish-news
"""
    write("r8-e05-parish-list-pancake-breakfast-latin1", f"""Return-Path: <parish-news-bounces@lists.stcolumba.example.org>
From: =?iso-8859-1?Q?Jos=E9_Ib=E1=F1ez?= <jibanez@example.net>
To: parish-news@lists.stcolumba.example.org
Date: Sun, 08 Mar 2026 21:14:33 -0400
Message-ID: <4f1c2b7e.7712@example.net>
Subject: [Parish-news] Lenten Pancake Breakfast - March 22
MIME-Version: 1.0
Content-Type: text/plain; charset=ISO-8859-1
Content-Transfer-Encoding: 8bit
User-Agent: Mozilla Thunderbird
List-Id: St. Columba parish news <parish-news.lists.stcolumba.example.org>
Sender: "Parish-news" <parish-news-bounces@lists.stcolumba.example.org>

{text}""", charset="iso-8859-1")


@message
def r8_e06_assemblea_condominio_milano_it():
    text = """Gentili Condomini,

con la presente si convoca l'Assemblea Ordinaria del Condominio di Via Lomellina 14, Milano, in prima convocazione per il giorno mercoledì 15 aprile 2026 alle ore 7:00 presso lo Studio Ferraris e, occorrendo, in

SECONDA CONVOCAZIONE
giovedì 16 aprile 2026 alle ore 20:45
presso la sala riunioni dello Studio Ferraris, Via Lomellina 14 (piano terra, scala B)

per discutere e deliberare sul seguente

ORDINE DEL GIORNO
1. Approvazione del rendiconto consuntivo 2025 e relativo riparto;
2. Approvazione del preventivo 2026;
3. Rifacimento della facciata cortile: esame dei preventivi;
4. Varie ed eventuali.

Si ricorda che in caso di impossibilità a partecipare è possibile delegare un altro condomino compilando il modulo allegato. Si prega di confermare la propria presenza entro venerdì 10 aprile.

Cordiali saluti,
Dott.ssa Paola Ferraris
Amministratore di condominio
Studio Ferraris - Via Lomellina 14 - 20133 Milano
Tel. 02 5551 8840
"""
    html = ("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\"></head><body>\n"
            + "".join(f"<p>{p.replace(chr(10), '<br>')}</p>\n" for p in text.split("\n\n"))
            .replace("giovedì 16 aprile 2026 alle ore 20:45", "<b>giovedì 16 aprile 2026 alle ore 20:45</b>")
            + "</body></html>\n")
    subject = word_q("Convocazione assemblea condominiale - gioved\u00ec 16 aprile")
    write("r8-e06-assemblea-condominio-milano-it", f"""Date: Fri, 6 Mar 2026 11:42:19 +0100
From: Studio Ferraris <amministrazione@studioferraris.example.it>
To: condomini.lomellina14@studioferraris.example.it
Subject: {subject}
Message-ID: <001b01dcad5f$7a3e1c20$6eba5460$@studioferraris.example.it>
MIME-Version: 1.0
Content-Type: multipart/alternative;
	boundary="----=_NextPart_000_001C_01DCAD67.DC029C20"
X-Mailer: Microsoft Outlook 16.0
Content-Language: it

Questo è un messaggio multiparte in formato MIME.

------=_NextPart_000_001C_01DCAD67.DC029C20
Content-Type: text/plain;
	charset="iso-8859-1"
Content-Transfer-Encoding: quoted-printable

{qp(text, "iso-8859-1")}
------=_NextPart_000_001C_01DCAD67.DC029C20
Content-Type: text/html;
	charset="iso-8859-1"
Content-Transfer-Encoding: quoted-printable

{qp(html, "iso-8859-1")}
------=_NextPart_000_001C_01DCAD67.DC029C20--
""", charset="iso-8859-1")


@message
def r8_e07_atelier_macarons_paris_fr_html_only():
    manage = "https://reservation.sucre-et-sel.example.fr/mon-compte/reservation?id=ASS-58213&cle=9f2c71"
    html = f"""<!DOCTYPE html>
<html lang="fr"><head><meta http-equiv="Content-Type" content="text/html; charset=windows-1252"><title>R\u00e9servation confirm\u00e9e</title></head>
<body style="margin:0;background:#fbf6f1;font-family:Helvetica,Arial,sans-serif;color:#3a2e2a">
<table width="100%" cellpadding="0" cellspacing="0"><tr><td align="center">
<table width="560" cellpadding="0" cellspacing="0" style="background:#ffffff">
<tr><td style="padding:22px;text-align:center;font-size:24px;letter-spacing:3px;border-bottom:2px solid #d9a5a0">ATELIER SUCRE &amp; SEL</td></tr>
<tr><td style="padding:22px">
<p>Bonjour Camille,</p>
<p>Merci pour votre r\u00e9servation ! Nous avons h\u00e2te de vous accueillir en cuisine.</p>
<table cellpadding="6" style="width:100%;background:#fbf6f1">
<tr><td style="width:120px;color:#8c7b75">Atelier</td><td><b>Macarons parisiens (niveau d\u00e9butant)</b></td></tr>
<tr><td style="color:#8c7b75">Date</td><td>Samedi 18 avril 2026</td></tr>
<tr><td style="color:#8c7b75">Horaire</td><td>14h00 &ndash; 16h30</td></tr>
<tr><td style="color:#8c7b75">Lieu</td><td>Atelier Sucre &amp; Sel, 12 rue de Bretagne, 75003 Paris</td></tr>
<tr><td style="color:#8c7b75">Participants</td><td>2 personnes</td></tr>
<tr><td style="color:#8c7b75">R\u00e9f\u00e9rence</td><td>ASS-58213</td></tr>
</table>
<p>Merci d\u2019arriver 10 minutes avant le d\u00e9but de l\u2019atelier. Tabliers et bo\u00eetes \u00e0 emporter sont fournis.</p>
<p style="text-align:center;margin:24px 0"><a href="{manage.replace('&', '&amp;')}" style="background:#d9a5a0;color:#ffffff;padding:11px 22px;text-decoration:none;border-radius:3px">G\u00e9rer ma r\u00e9servation</a></p>
<p style="font-size:13px">Annulation gratuite jusqu\u2019\u00e0 72 heures avant l\u2019atelier (soit le mercredi 15 avril \u00e0 14h00).</p>
<p>\u00c0 tr\u00e8s bient\u00f4t,<br>L\u2019\u00e9quipe Sucre &amp; Sel</p>
</td></tr>
<tr><td style="padding:14px 22px;font-size:11px;color:#8c7b75;border-top:1px solid #eee">Atelier Sucre &amp; Sel SARL &middot; 12 rue de Bretagne, 75003 Paris &middot; 01 42 55 08 17<br>
<a href="https://reservation.sucre-et-sel.example.fr/desinscription?e=camille.robert%40example.fr">Se d\u00e9sinscrire</a></td></tr>
</table></td></tr></table>
</body></html>
"""
    subject = word_q("R\u00e9servation confirm\u00e9e : Macarons parisiens, samedi 18 avril", "windows-1252")
    write("r8-e07-atelier-macarons-paris-fr-html-only", f"""Date: Sat, 07 Mar 2026 10:12:48 +0100
From: Atelier Sucre & Sel <bonjour@sucre-et-sel.example.fr>
To: Camille Robert <camille.robert@example.fr>
Subject: {subject}
Message-ID: <20260307091248.58213.ass@sucre-et-sel.example.fr>
MIME-Version: 1.0
Content-Type: text/html; charset="windows-1252"
Content-Transfer-Encoding: base64

{b64(with_crlf(html), "cp1252")}
""")


@message
def r8_e08_round_trip_ohare_phoenix():
    manage = "https://www.prairieair.example.com/manage-trip?conf=H9KQ4D&last=LEE"
    text = f"""Thanks for booking with Prairie Air, Jordan!

Confirmation number: H9KQ4D

Manage your trip: {manage}

OUTBOUND - Friday, April 10, 2026
PA 1482   Chicago, IL (ORD)  5:05 PM  ->  Phoenix, AZ (PHX)  7:10 PM
Economy (K) | Boeing 737-800 | Seat 19C

RETURN - Tuesday, April 14, 2026
PA 617    Phoenix, AZ (PHX)  8:00 AM  ->  Chicago, IL (ORD)  1:35 PM
Economy (K) | Boeing 737 MAX 8 | Seat 21C

Traveler: JORDAN LEE
Total paid: $412.60 (Visa ending 7719)

All times are local. Check-in opens 24 hours before departure on our app or at prairieair.example.com.
"""
    html = f"""<html><body style="font-family:Arial,sans-serif;color:#222">
<table width="620" cellpadding="0" cellspacing="0" align="center">
<tr><td style="background:#1f4e8c;color:#fff;padding:18px;font-size:22px">Prairie Air</td></tr>
<tr><td style="padding:18px">
<p>Thanks for booking with Prairie Air, Jordan!</p>
<p>Confirmation number: <b>H9KQ4D</b></p>
<p><a href="{manage.replace('&', '&amp;')}" style="background:#f2a900;color:#222;padding:8px 16px;text-decoration:none">Manage your trip</a></p>
<h3 style="border-bottom:1px solid #ccc">OUTBOUND &middot; Friday, April 10, 2026</h3>
<table cellpadding="4"><tr><td><b>PA 1482</b></td><td>Chicago, IL (ORD)<br><b>5:05 PM</b></td><td>&rarr;</td><td>Phoenix, AZ (PHX)<br><b>7:10 PM</b></td></tr>
<tr><td colspan="4" style="color:#666;font-size:13px">Economy (K) | Boeing 737-800 | Seat 19C</td></tr></table>
<h3 style="border-bottom:1px solid #ccc">RETURN &middot; Tuesday, April 14, 2026</h3>
<table cellpadding="4"><tr><td><b>PA 617</b></td><td>Phoenix, AZ (PHX)<br><b>8:00 AM</b></td><td>&rarr;</td><td>Chicago, IL (ORD)<br><b>1:35 PM</b></td></tr>
<tr><td colspan="4" style="color:#666;font-size:13px">Economy (K) | Boeing 737 MAX 8 | Seat 21C</td></tr></table>
<p>Traveler: JORDAN LEE<br>Total paid: $412.60 (Visa ending 7719)</p>
<p style="font-size:12px;color:#666">All times are local. Check-in opens 24 hours before departure on our app or at prairieair.example.com.</p>
</td></tr></table></body></html>
"""
    write("r8-e08-round-trip-ohare-phoenix", f"""Date: Sun, 08 Mar 2026 15:40:22 -0500
From: Prairie Air <reservations@prairieair.example.com>
To: JORDAN LEE <jordan.lee@example.com>
Subject: Your trip confirmation: Chicago to Phoenix (H9KQ4D)
Message-ID: <H9KQ4D.20260308204022@res.prairieair.example.com>
MIME-Version: 1.0
Content-Type: multipart/alternative; boundary="=_alt_7d21c0a9f3"

--=_alt_7d21c0a9f3
Content-Type: text/plain; charset=us-ascii
Content-Transfer-Encoding: 7bit

{text}
--=_alt_7d21c0a9f3
Content-Type: text/html; charset=utf-8
Content-Transfer-Encoding: quoted-printable

{qp(html)}
--=_alt_7d21c0a9f3--
""")


@message
def r8_e09_attached_message_car_service():
    manage = "https://service.baysideauto.example.com/appt/manage?id=SA-220917&z=02169"
    inner = f"""Hello Sofia,

Thank you for scheduling service with Bayside Auto Group. Your appointment is confirmed:

Date: Thursday, March 26, 2026
Drop-off time: 7:30 AM
Estimated completion: 10:00 AM
Vehicle: 2021 Honda CR-V EX (VIN ...4417)
Services: 30,000 mile maintenance, tire rotation, cabin air filter
Service advisor: Derek Wong, (617) 555-0163

Bayside Auto Group Service Center
500 Southern Artery, Quincy, MA 02169

Complimentary shuttle service is available within 10 miles. Need to reschedule? {manage}

We look forward to seeing you,
Bayside Auto Group
"""
    outer = """Hey, I can't get out of my 8am that day. Could you drop the car off? Confirmation attached. Thank you!!

Sofia
"""
    write("r8-e09-attached-message-car-service", f"""From: Sofia Marchetti <sofia.marchetti@example.com>
Content-Type: multipart/mixed;
	boundary="Apple-Mail=_3C8D2F41-7B6A-4E19-9A05-C1D2E3F4A5B6"
Mime-Version: 1.0 (Mac OS X Mail 16.0 \\(3826.400.131.1.6\\))
Subject: Fwd: Your service appointment is confirmed
Date: Mon, 9 Mar 2026 07:55:12 -0400
Message-Id: <9E4B1C2D-3F5A-4B6C-8D7E-0F1A2B3C4D5E@example.com>
To: Leo Marchetti <leo.marchetti@example.com>
X-Mailer: Apple Mail (2.3826.400.131.1.6)


--Apple-Mail=_3C8D2F41-7B6A-4E19-9A05-C1D2E3F4A5B6
Content-Transfer-Encoding: 7bit
Content-Type: text/plain;
	charset=us-ascii

{outer}
--Apple-Mail=_3C8D2F41-7B6A-4E19-9A05-C1D2E3F4A5B6
Content-Disposition: attachment;
	filename="Your service appointment is confirmed.eml"
Content-Type: message/rfc822;
	name="Your service appointment is confirmed.eml"

Return-Path: <noreply@baysideauto.example.com>
From: Bayside Auto Group <noreply@baysideauto.example.com>
To: sofia.marchetti@example.com
Subject: Your service appointment is confirmed
Date: Sat, 7 Mar 2026 14:03:55 -0500
Message-ID: <SA-220917.confirm@service.baysideauto.example.com>
MIME-Version: 1.0
Content-Type: text/plain; charset=utf-8
Content-Transfer-Encoding: quoted-printable

{qp(inner)}
--Apple-Mail=_3C8D2F41-7B6A-4E19-9A05-C1D2E3F4A5B6--
""")


@message
def r8_e10_apartment_viewing_flowed_reply():
    text = """Hi Jordan,

Saturday (3/14) at 11:15 works. I'll meet you out front of 88 Pleasant St, 
the unit is #3 on the top floor. Please bring a photo ID and, if you 
decide to apply, your last two pay stubs.

Street parking is resident-only on that side, there's a metered lot on 
Beacon St around the corner.

Best,
Marcus Bell
Licensed Salesperson | Hawthorne Realty Group
1432 Beacon St, Brookline MA 02446
c: 617-555-0127

On 3/8/26 6:02 PM, Jordan Lee wrote:
> Hi Marcus, thanks for sending the listing for 88 Pleasant St #3. Could 
> we see it this Saturday late morning? Anytime between 10 and 12 works 
> for us.
>
> Jordan
"""
    write("r8-e10-apartment-viewing-flowed-reply", f"""Date: Mon, 9 Mar 2026 08:12:44 -0400
From: Marcus Bell <mbell@hawthornerealty.example.com>
To: Jordan Lee <jordan.lee@example.com>
Subject: Re: 88 Pleasant St #3 - showing?
In-Reply-To: <CAK3nQx1r7Lp0T2vYe8Wd4s=9hFjM6uQbN5cZ@mail.gmail.com>
References: <CAK3nQx1r7Lp0T2vYe8Wd4s=9hFjM6uQbN5cZ@mail.gmail.com>
Message-ID: <7a1f3e2d-4c5b-46a7-9e8d-1b2c3d4e5f60@hawthornerealty.example.com>
MIME-Version: 1.0
Content-Type: text/plain; charset=UTF-8; format=flowed
Content-Transfer-Encoding: 7bit
User-Agent: Mozilla Thunderbird

{text}""")


@message
def r8_e11_hiking_club_rsvp():
    event = "https://hikes.granitetrails.example.org/events/3187-monadnock-sunrise"
    text = f"""You're going! \u26f0\ufe0f

Sunrise hike up Mt. Monadnock
Saturday, April 18, 2026
Meet 5:15 AM \u2013 back at the cars by about 10:30 AM

Meeting point: Old Toll Road trailhead parking, Poole Rd, Jaffrey, NH
Leader: Hank Ostrowski (cell 603-555-0191)

Headlamp, microspikes and warm layers are required \u2013 there is often ice above the tree line in April. Carpool list and gear notes: {event}

Can't make it anymore? Please change your RSVP so someone on the waitlist can take your spot.

Granite Trails Hiking Club
"""
    html = f"""<html><body style="margin:0;background:#f3f1ec;font-family:Helvetica,Arial,sans-serif">
<table width="560" align="center" cellpadding="0" cellspacing="0" style="background:#fff">
<tr><td style="padding:16px 20px;background:#3f5e3a;color:#fff;font-size:18px">Granite Trails Hiking Club</td></tr>
<tr><td style="padding:20px">
<p style="font-size:22px;margin:0 0 10px">You&#8217;re going! &#9968;&#65039;</p>
<p style="font-size:18px;margin:0"><b>Sunrise hike up Mt. Monadnock</b></p>
<p>Saturday, April 18, 2026<br>Meet 5:15 AM &ndash; back at the cars by about 10:30 AM</p>
<p><b>Meeting point:</b> Old Toll Road trailhead parking, Poole Rd, Jaffrey, NH<br><b>Leader:</b> Hank Ostrowski (cell 603-555-0191)</p>
<p>Headlamp, microspikes and warm layers are required &ndash; there is often ice above the tree line in April.</p>
<p><a href="{event}" style="background:#3f5e3a;color:#fff;padding:9px 18px;text-decoration:none">Carpool list and gear notes</a></p>
<p style="font-size:13px;color:#666">Can&#8217;t make it anymore? Please change your RSVP so someone on the waitlist can take your spot.</p>
</td></tr></table></body></html>
"""
    subject = word_b("RSVP confirmed \u2714 Sunrise hike up Mt. Monadnock (Sat Apr 18)")
    write("r8-e11-hiking-club-rsvp", f"""Date: Mon, 09 Mar 2026 12:48:09 +0000
From: Granite Trails Hiking Club <no-reply@granitetrails.example.org>
To: jordan.lee@example.com
Subject: {subject}
Message-ID: <rsvp-3187-55410@granitetrails.example.org>
MIME-Version: 1.0
Content-Type: multipart/alternative; boundary="b1_9f3c2a71d0e84b56"

--b1_9f3c2a71d0e84b56
Content-Type: text/plain; charset=utf-8
Content-Transfer-Encoding: 8bit

{text}
--b1_9f3c2a71d0e84b56
Content-Type: text/html; charset=utf-8
Content-Transfer-Encoding: quoted-printable

{qp(html)}
--b1_9f3c2a71d0e84b56--
""")


@message
def r8_e12_webinar_london_bst_calendar_utc():
    join = "https://events.oss-foundation.example.org.uk/live/maintainers-panel?reg=Q7WZ2K"
    text = f"""Hello Jordan,

Thank you for registering for:

Sustaining Open Source: a Maintainers' Panel
Tuesday 31 March 2026, 14:00\u201315:00 BST (London)

Join on the day: {join}

Panellists: Aisha Rahman, Tomasz Wi\u015bniewski and Claire O'Donnell. Bring your questions \u2013 the last 20 minutes are open Q&A.

An invitation is attached so you can add the session to your calendar. Please note the UK clocks go forward on 29 March, so the session is at a different time for many overseas attendees than our previous panels.

Kind regards,
The Open Source Foundation UK events team
"""
    calendar = f"""BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//OSF UK//Events Platform 3.2//EN
METHOD:REQUEST
BEGIN:VEVENT
UID:panel-2026-03-31-Q7WZ2K@oss-foundation.example.org.uk
DTSTAMP:20260309T101500Z
DTSTART:20260331T130000Z
DTEND:20260331T140000Z
SUMMARY:Sustaining Open Source: a Maintainers' Panel
DESCRIPTION:Join on the day: {join}
URL:{join}
LOCATION:Online
ORGANIZER;CN=OSF UK Events:mailto:events@oss-foundation.example.org.uk
ATTENDEE;CN=Jordan Lee;RSVP=FALSE:mailto:jordan.lee@example.com
STATUS:CONFIRMED
END:VEVENT
END:VCALENDAR
"""
    write("r8-e12-webinar-london-bst-calendar-utc", f"""Date: Mon, 9 Mar 2026 10:15:00 +0000
From: OSF UK Events <events@oss-foundation.example.org.uk>
To: Jordan Lee <jordan.lee@example.com>
Subject: Registration confirmed: Sustaining Open Source, 31 March
Message-ID: <reg-Q7WZ2K@oss-foundation.example.org.uk>
MIME-Version: 1.0
Content-Type: multipart/mixed; boundary="mixed_5f2e8d"

--mixed_5f2e8d
Content-Type: multipart/alternative; boundary="alt_5f2e8d"

--alt_5f2e8d
Content-Type: text/plain; charset=utf-8
Content-Transfer-Encoding: quoted-printable

{qp(text)}
--alt_5f2e8d
Content-Type: text/calendar; charset=utf-8; method=REQUEST
Content-Transfer-Encoding: 7bit

{calendar}
--alt_5f2e8d--

--mixed_5f2e8d
Content-Type: text/calendar; charset=utf-8; name="invite.ics"
Content-Disposition: attachment; filename="invite.ics"
Content-Transfer-Encoding: base64

{b64(with_crlf(calendar))}
--mixed_5f2e8d--
""")


@message
def r8_e13_april_vacation_camp_all_day():
    text = """Hi Jordan,

Thanks for signing Mia up for April Vacation Camp! Here's everything you need to know.

WHEN: Monday, April 20 \u2013 Friday, April 24, 2026
Drop-off 8:45\u20139:00 AM, pick-up 3:00 PM daily (extended day until 5:30 PM if you signed up for it)

WHERE: Waban Community Center, 1000 Beacon St, Newton (use the gym entrance on the side)

WHAT TO BRING: a nut-free lunch, two snacks, a water bottle, sneakers and clothes that can get messy. Thursday is our field trip to the science museum, so please pack a labeled bag lunch that day.

Questions? Reply here or call the front desk at 617-555-0170.

See you soon!
Coach Renee & the camp team
"""
    html = ("<html><body style=\"font-family:Verdana,sans-serif;font-size:14px;color:#333\">\n"
            "<div style=\"background:#ffb703;padding:14px;font-size:20px;font-weight:bold\">\U0001f3d5\ufe0f April Vacation Camp</div>\n"
            + "".join(f"<p>{p.replace(chr(10), '<br>')}</p>\n" for p in text.split("\n\n"))
            + "</body></html>\n")
    subject = word_b("\U0001f3d5\ufe0f You're in! April Vacation Camp (Apr 20\u201324)")
    write("r8-e13-april-vacation-camp-all-day", f"""Date: Mon, 9 Mar 2026 08:02:30 -0400
From: Waban Community Center <camps@wabancc.example.org>
To: Jordan Lee <jordan.lee@example.com>
Subject: {subject}
Message-ID: <camp.apr26.1187@wabancc.example.org>
MIME-Version: 1.0
Content-Type: multipart/alternative; boundary="--==_mimepart_67cd7a1e3b_2b1f"

----==_mimepart_67cd7a1e3b_2b1f
Content-Type: text/plain; charset=UTF-8
Content-Transfer-Encoding: quoted-printable

{qp(text)}
----==_mimepart_67cd7a1e3b_2b1f
Content-Type: text/html; charset=UTF-8
Content-Transfer-Encoding: quoted-printable

{qp(html)}
----==_mimepart_67cd7a1e3b_2b1f--
""")


if __name__ == "__main__":
    message.write_all()
