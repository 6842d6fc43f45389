#!/usr/bin/env python3
"""Writes the e-mail fixtures of the parser tests, shaped the way common mail
clients write their messages. Run it from anywhere; it rewrites the .eml files
beside itself."""

import base64
import pathlib
import quopri
import struct
import textwrap
import zlib

HERE = pathlib.Path(__file__).resolve().parent


def png(width=4, height=4, rgb=(200, 30, 30)):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    rows = b"".join(b"\x00" + bytes(rgb) * width for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def b64(data):
    return "\n".join(textwrap.wrap(base64.b64encode(data).decode("ascii"), 76))


def qp(text, charset="utf-8"):
    return quopri.encodestring(text.encode(charset)).decode("ascii")


def write(name, text, line_end="\r\n", encoding="utf-8"):
    data = text.replace("\n", line_end).encode(encoding)
    (HERE / name).write_bytes(data)


PLAIN = "Hi team,\n\nThe quarterly planning review is on Tuesday, March 4 at 14:30 in Room 4.12.\nJoin online: https://meet.example.com/q1-planning\n\nThanks,\nAnn\n"
HTML = ("<html><head><style>p { margin: 0 }</style></head><body>"
        "<p>Hi team,</p><p>The quarterly planning review is on <b>Tuesday, March 4</b> at 14:30 in Room&nbsp;4.12.</p>"
        "<p>Join online: <a href=\"https://meet.example.com/q1-planning\">meet.example.com/q1-planning</a></p>"
        "<p>Thanks,<br>Ann</p></body></html>\n")

# Thunderbird: multipart/alternative, quoted-printable, encoded-word subject, CRLF.
write("thunderbird_alternative.eml", f"""Message-ID: <6a1f@example.com>
Date: Mon, 24 Feb 2025 09:12:44 +0100
MIME-Version: 1.0
User-Agent: Mozilla Thunderbird
Content-Language: en-GB
To: team@example.com
From: =?UTF-8?Q?Ann_M=C3=BCller?= <ann@example.com>
Subject: =?UTF-8?Q?Quarterly_planning_=E2=80=93_Q1?=
Content-Type: multipart/alternative;
 boundary="------------0GzZp7rK3mWq8X1nY2b4"

This is a multi-part message in MIME format.
--------------0GzZp7rK3mWq8X1nY2b4
Content-Type: text/plain; charset=UTF-8; format=flowed
Content-Transfer-Encoding: quoted-printable

{qp(PLAIN)}
--------------0GzZp7rK3mWq8X1nY2b4
Content-Type: text/html; charset=UTF-8
Content-Transfer-Encoding: quoted-printable

{qp(HTML)}
--------------0GzZp7rK3mWq8X1nY2b4--
""")

# A newsletter-style HTML-only message, base64, with a link only in the markup.
HTML_ONLY = ("<!DOCTYPE html><html><body><div>Team offsite</div><div>Friday 6 June, 09:00&ndash;17:00</div>"
             "<div><a href=\"https://tickets.example.org/offsite?id=42&amp;ref=mail\">Register</a></div>"
             "<script>track('open')</script></body></html>")
write("html_only.eml", f"""From: Events <events@example.org>
To: ann@example.com
Subject: Team offsite
Date: Tue, 25 Feb 2025 10:00:00 +0000
MIME-Version: 1.0
Content-Type: text/html; charset="utf-8"
Content-Transfer-Encoding: base64

{b64(HTML_ONLY.encode())}
""", line_end="\n")

# Outlook: mixed > related > alternative, an inline PNG by Content-ID and a
# calendar invitation beside the body.
INLINE_PNG = png()
INVITATION = b"BEGIN:VCALENDAR\r\nMETHOD:REQUEST\r\nBEGIN:VEVENT\r\nSUMMARY:Budget review\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"
write("outlook_invitation.eml", f"""From: Bob Stone <bob@example.com>
To: Ann Muller <ann@example.com>
Subject: RE: Budget review
Thread-Topic: Budget review
Date: Wed, 26 Feb 2025 15:03:27 +0000
Content-Language: en-US
Content-Type: multipart/mixed;
\tboundary="_004_DB9PR01MB1234_"
MIME-Version: 1.0

--_004_DB9PR01MB1234_
Content-Type: multipart/related;
\tboundary="_003_DB9PR01MB1234_";
\ttype="multipart/alternative"

--_003_DB9PR01MB1234_
Content-Type: multipart/alternative;
\tboundary="_000_DB9PR01MB1234_"

--_000_DB9PR01MB1234_
Content-Type: text/plain; charset="us-ascii"
Content-Transfer-Encoding: quoted-printable

Budget review, Thursday 27 February 10:00-11:00.

[image001.png]

--_000_DB9PR01MB1234_
Content-Type: text/html; charset="us-ascii"
Content-Transfer-Encoding: quoted-printable

<html><body><p class=3D"MsoNormal">Budget review, Thursday 27 February 10:00-=
11:00.</p><p><img src=3D"cid:image001.png@01DB8862.5A4B3C20"></p></body></html>

--_000_DB9PR01MB1234_--

--_003_DB9PR01MB1234_
Content-Type: image/png; name="image001.png"
Content-Description: image001.png
Content-Disposition: inline; filename="image001.png"; size={len(INLINE_PNG)};
\tcreation-date="Wed, 26 Feb 2025 15:03:26 GMT"
Content-ID: <image001.png@01DB8862.5A4B3C20>
Content-Transfer-Encoding: base64

{b64(INLINE_PNG)}

--_003_DB9PR01MB1234_--

--_004_DB9PR01MB1234_
Content-Type: text/calendar; charset="utf-8"; method=REQUEST
Content-Transfer-Encoding: base64

{b64(INVITATION)}

--_004_DB9PR01MB1234_--
""")

# Apple Mail forwarding a message as an attachment, with a photo.
FORWARDED = f"""From: Carol <carol@example.net>
Subject: Dinner on Saturday
Date: Sat, 1 Mar 2025 18:20:00 +0100
Content-Type: multipart/alternative; boundary="Apple-Mail=_inner"

--Apple-Mail=_inner
Content-Transfer-Encoding: 7bit
Content-Type: text/plain; charset=us-ascii

Dinner at Luigi's, Saturday 8 March at 19:30.
Menu: https://luigis.example.net/menu

--Apple-Mail=_inner
Content-Transfer-Encoding: 7bit
Content-Type: text/html; charset=us-ascii

<html><body><div>Dinner at Luigi's, Saturday 8 March at 19:30.</div></body></html>
--Apple-Mail=_inner--
"""
PHOTO = png(8, 8, (10, 120, 40))
write("forwarded_message.eml", f"""From: Ann Muller <ann@example.com>
Content-Type: multipart/mixed; boundary="Apple-Mail=_outer"
Mime-Version: 1.0 (Mac OS X Mail 16.0)
Subject: Fwd: Dinner on Saturday
Date: Sun, 2 Mar 2025 08:00:00 +0100
To: Bob Stone <bob@example.com>

--Apple-Mail=_outer
Content-Transfer-Encoding: 7bit
Content-Type: text/plain; charset=us-ascii

See below.

--Apple-Mail=_outer
Content-Disposition: attachment; filename="Dinner on Saturday.eml"
Content-Type: message/rfc822; name="Dinner on Saturday.eml"

{FORWARDED}
--Apple-Mail=_outer
Content-Disposition: attachment; filename="table;window.png"
Content-Type: image/png; name="photo.png"
Content-Transfer-Encoding: base64

{b64(PHOTO)}
--Apple-Mail=_outer--
""", line_end="\n")

# An old client writing ISO Latin-1 in 8 bits, with a Latin-1 encoded word.
write("latin1_8bit.eml", """From: =?iso-8859-1?Q?Ren=E9?= Dupont <rene@example.fr>
To: ann@example.com
Subject: =?iso-8859-1?Q?R=E9union_de_l'=E9quipe?=
Date: Thu, 27 Feb 2025 08:00:00 +0100
MIME-Version: 1.0
Content-Type: text/plain; charset=iso-8859-1
Content-Transfer-Encoding: 8bit

Réunion de l'équipe le jeudi 6 mars à 10h, salle Émile.
""", line_end="\n", encoding="latin-1")

(HERE / "inline_png.png").write_bytes(INLINE_PNG)
(HERE / "photo.png").write_bytes(PHOTO)
