#!/usr/bin/env python3
"""Writes the `r5-e` e-mail cases of the quality corpus: a third batch written after the rules
were tuned (meeting invitations with dial-in blocks and calendar parts, forwards and replies
whose quoted history sets or moves the event, HTML-only and multipart newsletters with several
dates, school and club notices, appointments, an overnight flight, other zones, German,
ISO-8859-1 and Windows-1252 bodies). Each message is built byte by byte with the encodings its
client uses, with the helpers of make_emails.py; the expectations beside them are written by
hand.

Run it from anywhere: python3 tests/quality/emails/make_r5_emails.py
"""

from make_emails import Batch, b64, qp, word_b, word_q, with_crlf, write
from make_m_emails import EASTERN_VTIMEZONE

message = Batch()


@message
def r5_e01_outlook_zoom_calendar():
    subject = word_q("Vendor onboarding kickoff \u2013 Brightpath", "utf-8")
    join = "https://brightpath.zoom.us/j/93018274561?pwd=bXZ4Q2NhVjR0ZUhSa3FXcFd0N1pLdz09"
    text = f"""Hi Owen, Jordan,

Looking forward to getting started. I've set aside 45 minutes to walk through the onboarding plan, data migration and who owns what on each side.

Thanks,
Keisha

Keisha Morgan | Implementation Lead
Brightpath Software | 100 Summer St, Floor 14, Boston, MA 02110
+1 617-555-0131

______________________________________________________________________

Keisha Morgan is inviting you to a scheduled Zoom meeting.

Join Zoom Meeting
{join}

Meeting ID: 930 1827 4561
Passcode: 718204

---

One tap mobile
+13052241968,,93018274561#,,,,*718204# US
+13092053325,,93018274561#,,,,*718204# US

---

Dial by your location
• +1 305 224 1968 US
• +1 309 205 3325 US
• +1 646 931 3860 US

Meeting ID: 930 1827 4561
Passcode: 718204

Find your local number: https://brightpath.zoom.us/u/ab3XyQ7kLm
"""
    html = f"""<html><head><meta http-equiv="Content-Type" content="text/html; charset=utf-8"></head><body>
<div class="WordSection1">
<p class="MsoNormal">Hi Owen, Jordan,</p><p class="MsoNormal">&nbsp;</p>
<p class="MsoNormal">Looking forward to getting started. I\u2019ve set aside 45 minutes to walk through the onboarding plan, data migration and who owns what on each side.</p>
<p class="MsoNormal">&nbsp;</p><p class="MsoNormal">Thanks,<br>Keisha</p><p class="MsoNormal">&nbsp;</p>
<p class="MsoNormal"><b>Keisha Morgan</b> | Implementation Lead<br>Brightpath Software | 100 Summer St, Floor 14, Boston, MA 02110<br>+1 617-555-0131</p>
<div><p class="MsoNormal">______________________________________________________________________</p>
<p class="MsoNormal">Keisha Morgan is inviting you to a scheduled Zoom meeting.</p>
<p class="MsoNormal"><a href="{join}">Join Zoom Meeting</a></p>
<p class="MsoNormal">Meeting ID: 930 1827 4561<br>Passcode: 718204</p>
<p class="MsoNormal">One tap mobile<br>+13052241968,,93018274561#,,,,*718204# US<br>+13092053325,,93018274561#,,,,*718204# US</p>
<p class="MsoNormal">Dial by your location<br>\u2022 +1 305 224 1968 US<br>\u2022 +1 309 205 3325 US<br>\u2022 +1 646 931 3860 US</p>
<p class="MsoNormal">Find your local number: <a href="https://brightpath.zoom.us/u/ab3XyQ7kLm">https://brightpath.zoom.us/u/ab3XyQ7kLm</a></p></div>
</div></body></html>
"""
    calendar = f"""BEGIN:VCALENDAR
METHOD:REQUEST
PRODID:Microsoft Exchange Server 2010
VERSION:2.0
{EASTERN_VTIMEZONE}
BEGIN:VEVENT
ORGANIZER;CN=Keisha Morgan:mailto:keisha.morgan@brightpath.example.com
ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN=Owen Walsh:mai
 lto:owen.walsh@harborline.example.com
ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN=Jordan Lee:ma
 ilto:jordan.lee@example.com
DESCRIPTION;LANGUAGE=en-US:Hi Owen\\, Jordan\\,\\n\\nLooking forward to getting st
 arted.\\n\\nJoin Zoom Meeting\\n{join[:40]}
 {join[40:]}\\n
UID:040000008200E00074C5B7101A82E0080000000010A4C2D9B4AFDC01000000000000000
 010000000F1E2D3C4B5A69788796A5B4C3D2E1F00
SUMMARY;LANGUAGE=en-US:Vendor onboarding kickoff \u2013 Brightpath
DTSTART;TZID=Eastern Standard Time:20260317T140000
DTEND;TZID=Eastern Standard Time:20260317T144500
CLASS:PUBLIC
PRIORITY:5
DTSTAMP:20260305T155230Z
TRANSP:OPAQUE
STATUS:CONFIRMED
SEQUENCE:0
LOCATION;LANGUAGE=en-US:{join[:50]}
 {join[50:]}
X-MICROSOFT-CDO-BUSYSTATUS:BUSY
BEGIN:VALARM
DESCRIPTION:REMINDER
TRIGGER;RELATED=START:-PT15M
ACTION:DISPLAY
END:VALARM
END:VEVENT
END:VCALENDAR
"""
    write("r5-e01-outlook-zoom-calendar", f"""From: Keisha Morgan <keisha.morgan@brightpath.example.com>
To: Owen Walsh <owen.walsh@harborline.example.com>, Jordan Lee <jordan.lee@example.com>
Subject: {subject}
Thread-Topic: Vendor onboarding kickoff - Brightpath
Thread-Index: AdqNb3kK8xq2VY1cR0uQ1m9y0zBv2w==
Date: Thu, 5 Mar 2026 15:52:30 +0000
Message-ID: <BN8PR11MB36424F0A1B2C3D4E@BN8PR11MB3642.namprd11.prod.outlook.com>
Accept-Language: en-US
Content-Language: en-US
Content-Type: multipart/alternative;
	boundary="_000_BN8PR11MB36424F0A1B2C3D4EBN8PR11MB3642namp_"
MIME-Version: 1.0

--_000_BN8PR11MB36424F0A1B2C3D4EBN8PR11MB3642namp_
Content-Type: text/plain; charset="utf-8"
Content-Transfer-Encoding: base64

{b64(with_crlf(text))}

--_000_BN8PR11MB36424F0A1B2C3D4EBN8PR11MB3642namp_
Content-Type: text/html; charset="utf-8"
Content-Transfer-Encoding: base64

{b64(with_crlf(html))}

--_000_BN8PR11MB36424F0A1B2C3D4EBN8PR11MB3642namp_
Content-Type: text/calendar; charset="utf-8"; method=REQUEST
Content-Transfer-Encoding: base64

{b64(with_crlf(calendar))}

--_000_BN8PR11MB36424F0A1B2C3D4EBN8PR11MB3642namp_--
""")


@message
def r5_e02_gmail_forward_brunch_moved():
    text = """Are you around Sunday? Would love for you to come, it's been ages.

---------- Forwarded message ---------
From: Hannah Gold <hannah.gold@example.com>
Date: Sat, Mar 7, 2026 at 10:41 PM
Subject: Re: brunch this weekend?
To: Leah Cohen <leah.cohen@example.com>


Sunday works way better for me actually. Same time, same place?

On Sat, Mar 7, 2026 at 4:15 PM Leah Cohen <leah.cohen@example.com> wrote:

> Ok let's push brunch to Sunday 3/15 then \u2013 11am at Tatte on Beacon (1003
> Beacon St). I'll grab a table for 4.
>
> On Sat, Mar 7, 2026 at 2:02 PM Hannah Gold <hannah.gold@example.com> wrote:
>
>> Ugh I have a thing Saturday morning now, can we do Sunday instead?
>>
>> On Fri, Mar 6, 2026 at 9:30 AM Leah Cohen <leah.cohen@example.com>
>> wrote:
>>
>>> Brunch Saturday the 14th at 11? Tatte on Beacon?
>>>
>>
>
"""
    html = """<div dir="ltr">Are you around Sunday? Would love for you to come, it&#39;s been ages.<br><br><div class="gmail_quote"><div dir="ltr" class="gmail_attr">---------- Forwarded message ---------<br>From: <strong class="gmail_sendername" dir="auto">Hannah Gold</strong> <span dir="auto">&lt;<a href="mailto:hannah.gold@example.com">hannah.gold@example.com</a>&gt;</span><br>Date: Sat, Mar 7, 2026 at 10:41 PM<br>Subject: Re: brunch this weekend?<br>To: Leah Cohen &lt;<a href="mailto:leah.cohen@example.com">leah.cohen@example.com</a>&gt;<br></div><br><br><div dir="ltr">Sunday works way better for me actually. Same time, same place?</div><br><div class="gmail_quote"><div dir="ltr" class="gmail_attr">On Sat, Mar 7, 2026 at 4:15 PM Leah Cohen &lt;<a href="mailto:leah.cohen@example.com">leah.cohen@example.com</a>&gt; wrote:<br></div><blockquote class="gmail_quote" style="margin:0px 0px 0px 0.8ex;border-left:1px solid rgb(204,204,204);padding-left:1ex"><div dir="ltr">Ok let&#39;s push brunch to Sunday 3/15 then \u2013 11am at Tatte on Beacon (1003 Beacon St). I&#39;ll grab a table for 4.</div><br><div class="gmail_quote"><div dir="ltr" class="gmail_attr">On Sat, Mar 7, 2026 at 2:02 PM Hannah Gold &lt;<a href="mailto:hannah.gold@example.com">hannah.gold@example.com</a>&gt; wrote:<br></div><blockquote class="gmail_quote" style="margin:0px 0px 0px 0.8ex;border-left:1px solid rgb(204,204,204);padding-left:1ex"><div dir="ltr">Ugh I have a thing Saturday morning now, can we do Sunday instead?</div><br><div class="gmail_quote"><div dir="ltr" class="gmail_attr">On Fri, Mar 6, 2026 at 9:30 AM Leah Cohen &lt;<a href="mailto:leah.cohen@example.com">leah.cohen@example.com</a>&gt; wrote:<br></div><blockquote class="gmail_quote" style="margin:0px 0px 0px 0.8ex;border-left:1px solid rgb(204,204,204);padding-left:1ex"><div dir="ltr">Brunch Saturday the 14th at 11? Tatte on Beacon?</div></blockquote></div></blockquote></div></blockquote></div></div></div>
"""
    write("r5-e02-gmail-forward-brunch-moved", f"""MIME-Version: 1.0
Date: Sun, 8 Mar 2026 11:03:52 -0400
Message-ID: <CAM7q2+Lp3VnZq0d1xY8RkW9s4nE5tJ6hG2bC1aF0eD_xYz@mail.gmail.com>
Subject: Fwd: Re: brunch this weekend?
From: Leah Cohen <leah.cohen@example.com>
To: Jordan Lee <jordan.lee@example.com>
Content-Type: multipart/alternative; boundary="0000000000008f3c2a0614a7b2d1"

--0000000000008f3c2a0614a7b2d1
Content-Type: text/plain; charset="UTF-8"
Content-Transfer-Encoding: quoted-printable

{qp(text)}
--0000000000008f3c2a0614a7b2d1
Content-Type: text/html; charset="UTF-8"
Content-Transfer-Encoding: quoted-printable

{qp(html)}
--0000000000008f3c2a0614a7b2d1--
""")


@message
def r5_e03_museum_newsletter_html_only():
    subject = word_q("You're invited: Luminous members' preview \u2728", "utf-8")
    rsvp = "https://www.harborartmuseum.example.org/members/rsvp?event=luminous-preview&mid=88213&utm_source=newsletter&utm_medium=email"
    amp = rsvp.replace("&", "&amp;")
    html = f"""<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>Members' News \u2013 March 2026</title></head>
<body style="margin:0;padding:0;background:#efece6">
<div style="display:none;max-height:0;overflow:hidden">You're invited: an evening preview of Luminous, just for members.&zwnj;&nbsp;&zwnj;&nbsp;&zwnj;&nbsp;</div>
<table role="presentation" width="100%" cellpadding="0" cellspacing="0"><tr><td align="center">
<table role="presentation" width="600" cellpadding="0" cellspacing="0" style="background:#ffffff;font-family:Georgia,serif;color:#222">
<tr><td style="padding:10px 24px;font-size:11px;color:#888;text-align:right"><a href="https://mailchi.mp/harborartmuseum/members-news-march-2026?e=5c1d2a" style="color:#888">View this email in your browser</a></td></tr>
<tr><td style="padding:0 24px"><img src="https://mcusercontent.com/7a1b2c/images/hdr-luminous.jpg" width="552" alt="Harbor Art Museum"></td></tr>
<tr><td style="padding:20px 24px 4px;font-size:13px;letter-spacing:2px;color:#a05a2c">MEMBERS' NEWS \u00b7 MARCH 2026</td></tr>
<tr><td style="padding:4px 24px"><h1 style="font-size:28px;margin:0 0 10px">Luminous: Members' Evening Preview</h1>
<p style="font-size:16px;line-height:1.5">Be among the first to see <i>Luminous: Light and Glass, 1890\u20131930</i> before it opens to the public on Saturday, April 25.</p>
<p style="font-size:16px;line-height:1.5"><b>Thursday, April 23 \u00b7 6:00\u20138:30 PM</b><br>Harbor Art Museum, Lantern Hall<br>465 Seaport Blvd, Boston</p>
<p style="font-size:16px;line-height:1.5">Light bites and a cash bar; curator remarks at 7:00 PM. Members may bring one guest.</p>
<p><a href="{amp}" style="background:#a05a2c;color:#fff;padding:12px 22px;text-decoration:none;display:inline-block">RSVP now</a></p></td></tr>
<tr><td style="padding:16px 24px;border-top:1px solid #ddd"><h2 style="font-size:18px">Also this spring</h2>
<p style="font-size:14px">Family Sketch Sundays return March 29 (11 AM \u2013 1 PM, free with admission).<br>Spring lecture: \u201cGlass after Tiffany,\u201d Wednesday, May 6 at 6:30 PM.<br>Member renewal: save 10% through March 31.</p></td></tr>
<tr><td style="padding:16px 24px;font-size:11px;color:#888">Harbor Art Museum \u00b7 465 Seaport Blvd \u00b7 Boston, MA 02210<br>You are receiving this email because you are a member.<br><a href="https://harborartmuseum.us12.list-manage.com/unsubscribe?u=7a1b2c3d4e&amp;id=9f8e7d6c5b&amp;e=5c1d2a" style="color:#888">Unsubscribe</a> \u00b7 <a href="https://harborartmuseum.us12.list-manage.com/profile?u=7a1b2c3d4e&amp;id=9f8e7d6c5b&amp;e=5c1d2a" style="color:#888">Update preferences</a></td></tr>
</table></td></tr></table></body></html>
"""
    write("r5-e03-museum-newsletter-html-only", f"""Return-Path: <bounce-mc.us12_1188420.776120-jordan.lee=example.com@mail73.atl11.mcsv.net>
Date: Fri, 6 Mar 2026 14:00:41 +0000
From: Harbor Art Museum <members@harborartmuseum.example.org>
Reply-To: Harbor Art Museum <members@harborartmuseum.example.org>
To: <jordan.lee@example.com>
Subject: {subject}
Message-ID: <e3c1f0a9b2d84c7e9a1b2c3d4e5f6a7b.20260306140041@mail73.atl11.mcsv.net>
List-Unsubscribe: <https://harborartmuseum.us12.list-manage.com/unsubscribe?u=7a1b2c3d4e&id=9f8e7d6c5b&e=5c1d2a>
Precedence: bulk
MIME-Version: 1.0
Content-Type: text/html; charset="utf-8"
Content-Transfer-Encoding: base64

{b64(with_crlf(html))}
""")


@message
def r5_e04_school_field_trip_cp1252():
    text = """Dear Grade 5 Families,

Our class will visit the Museum of Science on Friday, March 27 as part of our unit on simple machines. Buses leave school at 8:45 AM and will be back by 2:30 PM, in time for regular dismissal.

\u2022 Students should bring a bag lunch (no glass containers) and wear their school T\u2011shirt.
\u2022 The cost is $18 per student; please send cash or a check payable to \u201cLongfellow PTO\u201d.
\u2022 Permission slips are due Wednesday, March 18.

We\u2019re still looking for 3 chaperones \u2013 if you can join us, please reply to this e-mail.

Thank you!
Ms. Dana Ruiz
Grade 5, Room 204
Longfellow Elementary School | 359 Broadway, Cambridge, MA 02139
"""
    text_cp = text.replace("\u2011", "-")
    html = "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\"></head><body>\n" + \
        "".join(f"<p class=\"MsoNormal\">{line or '&nbsp;'}</p>\n" for line in text_cp.split("\n")) + "</body></html>\n"
    write("r5-e04-school-field-trip-cp1252", f"""From: "Ruiz, Dana" <druiz@longfellow.example.k12.ma.us>
To: "Ruiz, Dana" <druiz@longfellow.example.k12.ma.us>
Bcc: jordan.lee@example.com
Subject: Grade 5 field trip - Museum of Science (permission slip inside)
Date: Mon, 9 Mar 2026 12:05:18 +0000
Message-ID: <SA1PR19MB5102A1B2C3D4E5F6@SA1PR19MB5102.namprd19.prod.outlook.com>
Content-Language: en-US
Content-Type: multipart/alternative;
	boundary="_000_SA1PR19MB5102A1B2C3D4E5F6SA1PR19MB5102namp_"
MIME-Version: 1.0

--_000_SA1PR19MB5102A1B2C3D4E5F6SA1PR19MB5102namp_
Content-Type: text/plain; charset="Windows-1252"
Content-Transfer-Encoding: quoted-printable

{qp(text_cp, "cp1252")}
--_000_SA1PR19MB5102A1B2C3D4E5F6SA1PR19MB5102namp_
Content-Type: text/html; charset="Windows-1252"
Content-Transfer-Encoding: quoted-printable

{qp(html, "cp1252")}
--_000_SA1PR19MB5102A1B2C3D4E5F6SA1PR19MB5102namp_--
""")


@message
def r5_e05_iphone_reply_dental_moved():
    text = """Thursday at 4 is perfect, thank you! See you then.

Sent from my iPhone

> On Mar 8, 2026, at 6:02\u202fPM, Bright Smile Dental <frontdesk@brightsmile.example.com> wrote:
>
> \ufeffHi Jordan,
>
> Dr. Lin is out on Wednesday, so we need to move your cleaning on Wed 3/11 at 9:00 AM. We can offer Thursday 3/12 at 4:00 PM or Friday 3/13 at 8:30 AM. Just reply and let us know which works.
>
> Thank you,
> Marta
> Bright Smile Dental
> 1290 Commonwealth Ave, Suite 3, Allston, MA 02134
> (617) 555-0122
"""
    write("r5-e05-iphone-reply-dental-moved", f"""From: Jordan Lee <jordan.lee@example.com>
Content-Type: text/plain;
	charset=utf-8
Content-Transfer-Encoding: quoted-printable
Mime-Version: 1.0 (1.0)
Subject: Re: Your appointment on Wed 3/11
Date: Sun, 8 Mar 2026 19:12:44 -0400
Message-Id: <1A2B3C4D-5E6F-4071-8293-A4B5C6D7E8F9@example.com>
References: <20260308220211.4411.frontdesk@brightsmile.example.com>
In-Reply-To: <20260308220211.4411.frontdesk@brightsmile.example.com>
To: Bright Smile Dental <frontdesk@brightsmile.example.com>
X-Mailer: iPhone Mail (22D72)

{qp(text)}
""", crlf=False)


@message
def r5_e06_latin1_zurich_rowing_club():
    subject = word_q("Einladung zur Generalversammlung 2026 - Seeclub W\u00e4denswil")
    text = """Liebe Mitglieder

Der Vorstand l\u00e4dt euch herzlich zur ordentlichen Generalversammlung 2026 ein:

Samstag, 18. April 2026, 14.00 Uhr
Bootshaus Seeclub W\u00e4denswil, Seestrasse 112, 8820 W\u00e4denswil

Traktanden:
1. Begr\u00fcssung und Wahl der Stimmenz\u00e4hler
2. Protokoll der GV vom 12. April 2025
3. Jahresbericht und Jahresrechnung
4. Wahlen
5. Verschiedenes

Im Anschluss an die Versammlung offerieren wir einen Ap\u00e9ro auf der Terrasse.
Anmeldung bitte bis 4. April an die Aktuarin.

Sportliche Gr\u00fcsse
Beat M\u00fcller, Pr\u00e4sident
"""
    write("r5-e06-latin1-zurich-rowing-club", f"""Date: Tue, 03 Mar 2026 20:17:09 +0100
From: =?ISO-8859-1?Q?Beat_M=FCller?= <praesident@seeclub-waedenswil.example.ch>
To: mitglieder@seeclub-waedenswil.example.ch
Subject: {subject}
Message-ID: <5f1e2d3c-4b5a-6978-8a9b-0c1d2e3f4a5b@seeclub-waedenswil.example.ch>
User-Agent: Mozilla Thunderbird
Content-Language: de-CH
MIME-Version: 1.0
Content-Type: text/plain; charset=ISO-8859-1; format=flowed
Content-Transfer-Encoding: quoted-printable

{qp(text, "iso-8859-1")}
""")


@message
def r5_e07_conference_registration_multi_day():
    subject = word_b("Registration confirmed \u2013 Northeast Data Summit 2026")
    text = """Registration confirmed \u2013 Northeast Data Summit 2026

Hi Jordan,

You're registered for Northeast Data Summit 2026. We can't wait to see you in Providence!

WHEN
Tuesday, May 5 \u2013 Thursday, May 7, 2026
Doors open at 8:00 AM each day

WHERE
Rhode Island Convention Center
1 Sabin St, Providence, RI 02903

YOUR PASS
Full Conference \u00b7 Order #NDS-40771
Badge pick-up starts Monday, May 4 at 4:00 PM in the main lobby.

Manage your registration: https://nedatasummit.example.com/attendee/portal?order=NDS-40771
Hotel block (closes April 10): https://book.passkey.example.com/go/NDS2026

See you soon,
The NEDS team
"""
    html = """<html><body style="font-family:Arial,Helvetica,sans-serif;background:#f3f5f9;margin:0">
<table width="100%" cellpadding="0" cellspacing="0"><tr><td align="center">
<table width="580" cellpadding="0" cellspacing="0" style="background:#fff;margin:20px 0">
<tr><td style="background:#14284b;color:#fff;padding:22px 28px;font-size:22px">Registration confirmed \u2013 Northeast Data Summit 2026</td></tr>
<tr><td style="padding:24px 28px;font-size:15px;line-height:1.5">
<p>Hi Jordan,</p>
<p>You&#8217;re registered for Northeast Data Summit 2026. We can&#8217;t wait to see you in Providence!</p>
<p style="font-size:12px;color:#6b7a90;margin-bottom:0">WHEN</p>
<p style="margin-top:2px"><b>Tuesday, May 5 &ndash; Thursday, May 7, 2026</b><br>Doors open at 8:00 AM each day</p>
<p style="font-size:12px;color:#6b7a90;margin-bottom:0">WHERE</p>
<p style="margin-top:2px"><b>Rhode Island Convention Center</b><br>1 Sabin St, Providence, RI 02903</p>
<p style="font-size:12px;color:#6b7a90;margin-bottom:0">YOUR PASS</p>
<p style="margin-top:2px">Full Conference &middot; Order #NDS-40771<br>Badge pick-up starts Monday, May 4 at 4:00 PM in the main lobby.</p>
<p><a href="https://nedatasummit.example.com/attendee/portal?order=NDS-40771" style="background:#e4572e;color:#fff;padding:10px 20px;text-decoration:none;display:inline-block">Manage your registration</a></p>
<p style="font-size:13px">Hotel block (closes April 10): <a href="https://book.passkey.example.com/go/NDS2026">book.passkey.example.com/go/NDS2026</a></p>
<p>See you soon,<br>The NEDS team</p>
</td></tr></table></td></tr></table></body></html>
"""
    write("r5-e07-conference-registration-multi-day", f"""Date: Wed, 04 Mar 2026 16:45:02 +0000
From: Northeast Data Summit <registration@nedatasummit.example.com>
To: Jordan Lee <jordan.lee@example.com>
Subject: {subject}
Message-ID: <0102018e0a1b2c3d-4e5f6a7b-8c9d-4e0f-a1b2-c3d4e5f6a7b8-000000@us-east-1.amazonses.com>
MIME-Version: 1.0
Content-Type: multipart/alternative; boundary="b1_Zq8pK2mN4vX7yR0tL3wE"

--b1_Zq8pK2mN4vX7yR0tL3wE
Content-Type: text/plain; charset=utf-8
Content-Transfer-Encoding: base64

{b64(text)}

--b1_Zq8pK2mN4vX7yR0tL3wE
Content-Type: text/html; charset=utf-8
Content-Transfer-Encoding: base64

{b64(html)}

--b1_Zq8pK2mN4vX7yR0tL3wE--
""")


@message
def r5_e08_overnight_flight_lisbon():
    manage = "https://www.flytap.example.com/en-us/manage-booking?pnr=R7XK2Q&lastName=LEE"
    html = f"""<!DOCTYPE html><html><head><meta charset="UTF-8"></head>
<body style="margin:0;background:#f2f2f2;font-family:Helvetica,Arial,sans-serif">
<table width="100%" cellpadding="0" cellspacing="0"><tr><td align="center">
<table width="620" cellpadding="0" cellspacing="0" style="background:#ffffff">
<tr><td style="padding:18px 24px;background:#0b3d2c;color:#fff;font-size:20px">Your booking is confirmed</td></tr>
<tr><td style="padding:20px 24px;font-size:14px;color:#333">Dear Mr Jordan Lee,<br><br>Thank you for flying with us. Your booking reference is <b>R7XK2Q</b>.</td></tr>
<tr><td style="padding:0 24px"><table width="100%" cellpadding="6" style="border:1px solid #ddd;font-size:14px">
<tr><td colspan="3" style="background:#f7f7f7"><b>Outbound</b> &middot; Friday, 24 April 2026 &middot; TP 202</td></tr>
<tr><td><b>21:50</b><br>Newark (EWR)<br>Terminal B</td><td style="text-align:center;color:#888">7h 15m<br>Non-stop</td><td style="text-align:right"><b>10:05</b> <sup>+1</sup><br>Lisbon (LIS)<br>Terminal 1</td></tr>
<tr><td colspan="3" style="color:#666;font-size:12px">Airbus A330-900neo &middot; Economy Classic &middot; Operated by TAP Air Portugal</td></tr>
</table></td></tr>
<tr><td style="padding:16px 24px;font-size:14px;color:#333">Online check-in opens 36 hours before departure.<br><br><a href="{manage}" style="color:#0b3d2c">Manage your booking</a></td></tr>
<tr><td style="padding:16px 24px;font-size:11px;color:#999">Times shown are local. Please do not reply to this e-mail.</td></tr>
</table></td></tr></table></body></html>
"""
    write("r5-e08-overnight-flight-lisbon", f"""Date: Sat, 7 Mar 2026 03:22:10 +0000
From: TAP Air Portugal <noreply@booking.flytap.example.com>
To: JORDAN.LEE@EXAMPLE.COM
Subject: Booking confirmation R7XK2Q - Newark / Lisbon
Message-ID: <20260307032210.R7XK2Q.7731@booking.flytap.example.com>
MIME-Version: 1.0
Content-Type: text/html; charset=UTF-8
Content-Transfer-Encoding: base64

{b64(with_crlf(html))}
""")


@message
def r5_e09_webinar_pacific_newsletter():
    join = "https://attendee.gotowebinar.com/join/6083371240485516556/812447093"
    text = f"""View this email in your browser (https://us5.campaign-archive.com/?u=b2c1d0e9f8&id=3a4b5c6d7e)

BAY AREA COMPOST NETWORK \u2013 SPRING UPDATE

Hi Jordan,

Thanks for signing up! Here are the details for your webinar:

Home Composting 101: From Scraps to Soil
Tuesday, March 31, 2026
12:00 PM \u2013 1:00 PM PDT

Join the webinar: {join}
Webinar ID: 812-447-093

Can't make it live? Everyone who registers gets the recording by Thursday, April 2.

Coming up next: our bin sale at the Eastside Farmers Market, Saturday April 18 (while supplies last).

\u2014 The Compost Network team

You are receiving this because you registered at compostnetwork.example.org.
Unsubscribe (https://compostnetwork.us5.list-manage.com/unsubscribe?u=b2c1d0e9f8&id=77aa88bb99)
"""
    html = f"""<html><body style="font-family:Verdana,sans-serif;font-size:14px;color:#2d3a2e">
<p style="font-size:11px;text-align:center"><a href="https://us5.campaign-archive.com/?u=b2c1d0e9f8&amp;id=3a4b5c6d7e">View this email in your browser</a></p>
<h2 style="color:#3b7a3f">Bay Area Compost Network &ndash; Spring Update</h2>
<p>Hi Jordan,</p><p>Thanks for signing up! Here are the details for your webinar:</p>
<div style="border-left:4px solid #3b7a3f;padding:8px 14px;background:#f1f7ef">
<p style="font-size:18px;margin:0"><b>Home Composting 101: From Scraps to Soil</b></p>
<p style="margin:6px 0 0">Tuesday, March 31, 2026<br>12:00 PM &ndash; 1:00 PM PDT</p>
<p><a href="{join}" style="background:#3b7a3f;color:#fff;padding:8px 16px;text-decoration:none">Join the webinar</a></p>
<p style="font-size:12px">Webinar ID: 812-447-093</p></div>
<p>Can&rsquo;t make it live? Everyone who registers gets the recording by Thursday, April 2.</p>
<p>Coming up next: our bin sale at the Eastside Farmers Market, Saturday April 18 (while supplies last).</p>
<p>&mdash; The Compost Network team</p>
<p style="font-size:11px;color:#888">You are receiving this because you registered at compostnetwork.example.org.<br><a href="https://compostnetwork.us5.list-manage.com/unsubscribe?u=b2c1d0e9f8&amp;id=77aa88bb99">Unsubscribe</a></p>
</body></html>
"""
    write("r5-e09-webinar-pacific-newsletter", f"""Date: Mon, 02 Mar 2026 17:30:12 +0000
From: Compost Network <hello@compostnetwork.example.org>
To: Jordan <jordan.lee@example.com>
Subject: =?utf-8?Q?You=E2=80=99re_in!_Home_Composting_101_=F0=9F=8C=B1?=
Message-ID: <4e9b7c1a2d3f.2026030217301201@compostnetwork.example.org>
MIME-Version: 1.0
Content-Type: multipart/alternative; boundary="_----------=_MCPart_1839205521"

This is a multi-part message in MIME format

--_----------=_MCPart_1839205521
Content-Type: text/plain; charset="utf-8"; format="fixed"
Content-Transfer-Encoding: quoted-printable

{qp(text)}
--_----------=_MCPart_1839205521
Content-Type: text/html; charset="utf-8"
Content-Transfer-Encoding: quoted-printable

{qp(html)}
--_----------=_MCPart_1839205521--
""")


@message
def r5_e10_google_calendar_invite_room():
    meet = "https://meet.google.com/bvx-qkna-jdw"
    text = f"""Offsite planning
Friday Mar 20, 2026 \u22c5 1pm \u2013 2:30pm
Eastern Time - New York

Location
Cambridge-5-Fennel (8)

Let's nail down the venue shortlist and agenda for the June offsite.

Join with Google Meet
{meet}

Join by phone
(US) +1 563-655-0177
PIN: 718 331 206#

More phone numbers
https://tel.meet/bvx-qkna-jdw?pin=7183312060944

Organizer
Priya Raman
priya.raman@harborline.example.com

Guests
Priya Raman - organizer
Jordan Lee
Marcus Bell
View all guest info https://calendar.google.com/calendar/event?action=VIEW&eid=NWJ0cTJkMG5yZ2NsZGQ2amQ2dDNvOGc0aGQganRvcmRhbi5sZWVAZXhhbXBsZS5jb20

Reply for jordan.lee@example.com
Yes https://calendar.google.com/calendar/event?action=RESPOND&eid=NWJ0cTJkMG5yZ2NsZGQ2amQ2dDNvOGc0aGQ&rst=1
No https://calendar.google.com/calendar/event?action=RESPOND&eid=NWJ0cTJkMG5yZ2NsZGQ2amQ2dDNvOGc0aGQ&rst=2
Maybe https://calendar.google.com/calendar/event?action=RESPOND&eid=NWJ0cTJkMG5yZ2NsZGQ2amQ2dDNvOGc0aGQ&rst=3

Invitation from Google Calendar

You are receiving this email because you are an attendee on the event.
"""
    calendar = f"""BEGIN:VCALENDAR
PRODID:-//Google Inc//Google Calendar 70.9054//EN
VERSION:2.0
CALSCALE:GREGORIAN
METHOD:REQUEST
BEGIN:VEVENT
DTSTART:20260320T170000Z
DTEND:20260320T183000Z
DTSTAMP:20260306T150412Z
ORGANIZER;CN=Priya Raman:mailto:priya.raman@harborline.example.com
UID:5btq2d0nrgcldd6jd6t3o8g4hd@google.com
ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=
 TRUE;CN=jordan.lee@example.com;X-NUM-GUESTS=0:mailto:jordan.lee@example.com
ATTENDEE;CUTYPE=RESOURCE;ROLE=REQ-PARTICIPANT;PARTSTAT=ACCEPTED;CN=Cambridge
 -5-Fennel (8);X-NUM-GUESTS=0:mailto:c_1889a7b2f3@resource.calendar.google.com
X-GOOGLE-CONFERENCE:{meet}
CREATED:20260306T150411Z
DESCRIPTION:Let's nail down the venue shortlist and agenda for the June offs
 ite.\\n\\n-::~:~::~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:~:
 ~:~:~:~:~:~:~::~:~::-\\nJoin with Google Meet: {meet}\\nOr dial:
  (US) +1 563-655-0177 PIN: 718331206#\\n
LAST-MODIFIED:20260306T150411Z
LOCATION:Cambridge-5-Fennel (8)
SEQUENCE:0
STATUS:CONFIRMED
SUMMARY:Offsite planning
TRANSP:OPAQUE
END:VEVENT
END:VCALENDAR
"""
    write("r5-e10-google-calendar-invite-room", f"""MIME-Version: 1.0
Reply-To: Priya Raman <priya.raman@harborline.example.com>
Sender: Google Calendar <calendar-notification@google.com>
Message-ID: <calendar-4d1e2f3a-5b6c-4d7e-8f90-a1b2c3d4e5f6@google.com>
Date: Fri, 06 Mar 2026 15:04:12 +0000
Subject: Invitation: Offsite planning @ Fri Mar 20, 2026 1pm - 2:30pm (EDT) (jordan.lee@example.com)
From: Priya Raman <priya.raman@harborline.example.com>
To: jordan.lee@example.com
Content-Type: multipart/mixed; boundary="000000000000a7b6c50614c1d2e3"

--000000000000a7b6c50614c1d2e3
Content-Type: multipart/alternative; boundary="000000000000a7b6c40614c1d2e1"

--000000000000a7b6c40614c1d2e1
Content-Type: text/plain; charset="UTF-8"; format=flowed; delsp=yes
Content-Transfer-Encoding: base64

{b64(with_crlf(text))}
--000000000000a7b6c40614c1d2e1
Content-Type: text/calendar; charset="UTF-8"; method=REQUEST
Content-Transfer-Encoding: 7bit

{calendar}
--000000000000a7b6c40614c1d2e1--

--000000000000a7b6c50614c1d2e3
Content-Type: application/ics; name="invite.ics"
Content-Disposition: attachment; filename="invite.ics"
Content-Transfer-Encoding: base64

{b64(with_crlf(calendar))}
--000000000000a7b6c50614c1d2e3--
""")


@message
def r5_e11_salon_booking_emoji_subject():
    subject = word_b("\u2702\ufe0f Appointment confirmed: Salon Verde, Tue Mar 31")
    manage = "https://www.vagaro.example.com/salonverde/appointments/confirm?a=7Q2LK9&c=jordanlee"
    text = f"""Hi Jordan,

Your appointment is confirmed.

Salon Verde
Tue, Mar 31, 2026 at 5:15 PM
Color & Cut with Bea \u00b7 2 hr
$185.00 (pay at salon)

Salon Verde
77 Harvard St, Brookline, MA 02445
(617) 555-0190

Need to reschedule? Please give us 24 hours' notice: {manage}

See you soon!
"""
    html = f"""<html><body style="font-family:'Helvetica Neue',Arial,sans-serif;color:#333;background:#fafafa">
<div style="max-width:520px;margin:0 auto;background:#fff;padding:24px">
<p>Hi Jordan,</p><p>Your appointment is confirmed.</p>
<table cellpadding="4" style="font-size:15px">
<tr><td style="color:#888">Business</td><td><b>Salon Verde</b></td></tr>
<tr><td style="color:#888">When</td><td>Tue, Mar 31, 2026 at 5:15 PM</td></tr>
<tr><td style="color:#888">Service</td><td>Color &amp; Cut with Bea &middot; 2 hr</td></tr>
<tr><td style="color:#888">Price</td><td>$185.00 (pay at salon)</td></tr>
<tr><td style="color:#888">Address</td><td>77 Harvard St, Brookline, MA 02445<br>(617) 555-0190</td></tr>
</table>
<p><a href="{manage.replace('&', '&amp;')}" style="background:#2f8f6f;color:#fff;padding:10px 18px;text-decoration:none;border-radius:4px">Manage appointment</a></p>
<p style="font-size:12px;color:#888">Need to reschedule? Please give us 24 hours&#39; notice.</p>
</div></body></html>
"""
    text_ascii = text.replace("\u00b7", "-")
    write("r5-e11-salon-booking-emoji-subject", f"""Date: Sat, 7 Mar 2026 22:48:31 +0000 (UTC)
From: Salon Verde <notifications@vagaro.example.com>
To: jordan.lee@example.com
Subject: {subject}
Message-ID: <bc81f2a3.7Q2LK9.20260307224831@vagaro.example.com>
MIME-Version: 1.0
Content-Type: multipart/alternative;
	boundary="----=_Part_88211_902114563.1772923711402"

------=_Part_88211_902114563.1772923711402
Content-Type: text/plain; charset=UTF-8
Content-Transfer-Encoding: 7bit

{text_ascii}
------=_Part_88211_902114563.1772923711402
Content-Type: text/html; charset=UTF-8
Content-Transfer-Encoding: quoted-printable

{qp(html)}
------=_Part_88211_902114563.1772923711402--
""")


@message
def r5_e12_outlook_forward_all_hands_cp1252():
    subject = word_q("FW: Q1 all-hands \u2013 new date", "windows-1252")
    stream = "https://harborline.example.com/townhall/live?event=q1-all-hands-2026"
    text = f"""FYI in case this got buried \u2013 the all-hands moved. I\u2019ll be in the Atrium, save you a seat.

Tom

Tom Becker
Senior Account Manager | Harborline
200 Clarendon St, 22nd Floor, Boston, MA 02116
M: +1 857-555-0117

From: Internal Communications <comms@harborline.example.com>
Sent: Friday, March 6, 2026 4:58 PM
To: All Staff <allstaff@harborline.example.com>
Subject: Q1 all-hands \u2013 new date

Hi everyone,

The Q1 all-hands originally planned for Thursday, March 26 has moved to Wednesday, April 1, 10:00\u201311:30 AM ET, so that our new CFO can join us.

We\u2019ll meet in the Atrium (1st floor) at 200 Clarendon St. Remote colleagues can watch the livestream: {stream}

Please submit questions in advance through the form on the intranet by Monday, March 30.

Thank you,
Internal Communications
"""
    html = "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\"></head><body lang=\"EN-US\"><div class=\"WordSection1\">\n" + \
        "".join(f"<p class=\"MsoNormal\">{line or '&nbsp;'}</p>\n" for line in text.split("\n")).replace(
            stream, f'<a href="{stream}">{stream}</a>') + "</div></body></html>\n"
    write("r5-e12-outlook-forward-all-hands-cp1252", f"""From: Tom Becker <tom.becker@harborline.example.com>
To: Jordan Lee <jordan.lee@example.com>
Subject: {subject}
Thread-Topic: Q1 all-hands - new date
Thread-Index: AQHaj1x2c3VwZGF0ZWQ=
Date: Mon, 9 Mar 2026 13:21:40 +0000
Message-ID: <MN2PR08MB59912C3D4E5F6A7B@MN2PR08MB5991.namprd08.prod.outlook.com>
Accept-Language: en-US
Content-Language: en-US
Content-Type: multipart/alternative;
	boundary="_000_MN2PR08MB59912C3D4E5F6A7BMN2PR08MB5991namp_"
MIME-Version: 1.0

--_000_MN2PR08MB59912C3D4E5F6A7BMN2PR08MB5991namp_
Content-Type: text/plain; charset="Windows-1252"
Content-Transfer-Encoding: quoted-printable

{qp(text, "cp1252")}
--_000_MN2PR08MB59912C3D4E5F6A7BMN2PR08MB5991namp_
Content-Type: text/html; charset="Windows-1252"
Content-Transfer-Encoding: quoted-printable

{qp(html, "cp1252")}
--_000_MN2PR08MB59912C3D4E5F6A7BMN2PR08MB5991namp_--
""")


@message
def r5_e13_scouts_derby_ascii():
    text = """PACK 41 NEWS - March 2026
View in browser: https://pack41.example.org/news/2026-03

PINEWOOD DERBY IS HERE!

Saturday, March 28, 9:30 AM - 12:30 PM
St. Mark's Parish Hall, 1725 Massachusetts Ave, Lexington

Cars must pass inspection at the final weigh-in the Thursday before
(March 26, 6-7 PM, same place). Max weight 5.0 oz, no liquid
lubricants. Siblings race in the open division after the den heats.

Parents: we still need 2 timers and a snack table volunteer. Reply to
this email if you can help.

Yours in Scouting,
Mike Donnelly, Cubmaster

To stop receiving these emails, unsubscribe:
https://pack41.example.org/unsubscribe?m=jordan.lee%40example.com
"""
    html = """<html><body style="font-family:Arial,sans-serif">
<p style="font-size:11px"><a href="https://pack41.example.org/news/2026-03">View in browser</a></p>
<h2 style="color:#003f87">Pack 41 News - March 2026</h2>
<h1 style="color:#ce1126">Pinewood Derby is here!</h1>
<p><b>Saturday, March 28, 9:30 AM - 12:30 PM</b><br>St. Mark's Parish Hall, 1725 Massachusetts Ave, Lexington</p>
<p>Cars must pass inspection at the final weigh-in the Thursday before (March 26, 6-7 PM, same place). Max weight 5.0 oz, no liquid lubricants. Siblings race in the open division after the den heats.</p>
<p>Parents: we still need 2 timers and a snack table volunteer. Reply to this email if you can help.</p>
<p>Yours in Scouting,<br>Mike Donnelly, Cubmaster</p>
<p style="font-size:11px;color:#777"><a href="https://pack41.example.org/unsubscribe?m=jordan.lee%40example.com">Unsubscribe</a></p>
</body></html>
"""
    write("r5-e13-scouts-derby-ascii", f"""Date: Sun, 08 Mar 2026 18:00:03 -0400
From: Pack 41 Lexington <news@pack41.example.org>
To: jordan.lee@example.com
Subject: Pack 41 News - Pinewood Derby March 28
Message-ID: <20260308220003.31827@pack41.example.org>
MIME-Version: 1.0
Content-Type: multipart/alternative; boundary="=_pack41_5f2a"

--=_pack41_5f2a
Content-Type: text/plain; charset=us-ascii
Content-Transfer-Encoding: 7bit

{text}
--=_pack41_5f2a
Content-Type: text/html; charset=us-ascii
Content-Transfer-Encoding: 7bit

{html}
--=_pack41_5f2a--
""")


@message
def r5_e14_tokyo_sync_moved_flowed():
    text = """Hi Jordan,

Small change: the Osaka distributor can't make Tuesday, so let's move our 
sync to Wednesday 3/18 at 9:30 (Tokyo time) instead. Still in meeting room 
12B.

I've updated the agenda doc as well.

Thanks,
Haruto

On 2026/03/09 10:12, Haruto Sato wrote:
> Let's do our monthly sync on Tue 3/17 at 10:00 in meeting room 12B.
"""
    write("r5-e14-tokyo-sync-moved-flowed", f"""Message-ID: <b7e0c1d2-3f4a-5b6c-7d8e-9f0a1b2c3d4e@example.co.jp>
Date: Mon, 9 Mar 2026 11:47:20 +0900
MIME-Version: 1.0
User-Agent: Mozilla Thunderbird
Content-Language: en-US
To: Jordan Lee <jordan.lee@example.com>
From: Haruto Sato <haruto.sato@example.co.jp>
Subject: Re: monthly sync
Content-Type: text/plain; charset=UTF-8; format=flowed
Content-Transfer-Encoding: 7bit

{text}
""")


if __name__ == "__main__":
    message.write_all()
