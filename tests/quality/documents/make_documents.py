#!/usr/bin/env python3
"""Writes the `d` document cases of the quality corpus: tickets, boarding passes and
confirmations as the sites that send them print them (headless chromium's PDF output, a
real text layer with embedded fonts), and scans: pages that are only a picture, as a
scanner or a phone's "scan document" writes them, without any text layer.

Each expectation is the draft a careful person would enter.
Run it from anywhere: python3 tests/quality/documents/make_documents.py
"""

import json
import pathlib
import subprocess
import tempfile
import zlib

HERE = pathlib.Path(__file__).resolve().parent
BEFORE, AFTER = "before tuning", "after tuning"


def printed(html):
    with tempfile.TemporaryDirectory() as folder:
        page = pathlib.Path(folder) / "page.html"
        pdf = pathlib.Path(folder) / "page.pdf"
        page.write_text(html)
        subprocess.run(["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--no-pdf-header-footer",
                        f"--print-to-pdf={pdf}", page.as_uri()], check=True, capture_output=True)
        return pdf.read_bytes()


def pdf(objects):
    out = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    offsets = []
    for number, body in enumerate(objects, start=1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    out += b"".join(b"%010d 00000 n \n" % offset for offset in offsets)
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    return bytes(out)


def scanned(html, width, height):
    """A page that is only a grey picture of the document at 150 dots per inch."""
    with tempfile.TemporaryDirectory() as folder:
        page = pathlib.Path(folder) / "page.html"
        picture = pathlib.Path(folder) / "page.png"
        page.write_text(html)
        subprocess.run(["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                        f"--window-size={width},{height}", f"--screenshot={picture}", page.as_uri()],
                       check=True, capture_output=True)
        gray = subprocess.run(["convert", str(picture), "-colorspace", "Gray", "-depth", "8", "gray:-"],
                              check=True, capture_output=True).stdout
    points_wide, points_high = width * 72 // 150, height * 72 // 150
    image = zlib.compress(gray, 9)
    return pdf([
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %d %d] /Contents 4 0 R"
        b" /Resources << /XObject << /Scan 5 0 R >> >> >>" % (points_wide, points_high),
        b"<< /Length %d >>\nstream\n" % len(b"q %d 0 0 %d 0 0 cm /Scan Do Q" % (points_wide, points_high))
        + b"q %d 0 0 %d 0 0 cm /Scan Do Q" % (points_wide, points_high) + b"\nendstream",
        b"<< /Type /XObject /Subtype /Image /Width %d /Height %d /ColorSpace /DeviceGray /BitsPerComponent 8"
        b" /Filter /FlateDecode /Length %d >>\nstream\n" % (width, height, len(image)) + image + b"\nendstream",
    ])


CASES = []


def case(name, written, title, start, end, location, url, zone="America/New_York", all_day=False):
    def register(function):
        CASES.append((name, function, {"title": title, "start": start, "end": end, "allDay": all_day,
                                       "location": location, "url": url, "timeZone": zone, "written": written}))
        return function
    return register


STYLE = "<style>body{font-family:'DejaVu Sans';margin:40px;color:#111}td{padding:4px 12px 4px 0}</style>"


@case("d01-concert-ticket", BEFORE, ["norah jones"], "2026-04-11T20:00:00-04:00", "2026-04-11T21:00:00-04:00",
      ["beacon theatre"], None)
def d01():
    return printed(f"""<html><head>{STYLE}</head><body>
<div style="font-size:12px;letter-spacing:2px">ADMIT ONE &middot; PRINT-AT-HOME TICKET</div>
<h1>Norah Jones</h1><h3>Visions Tour 2026</h3>
<table><tr><td>Venue</td><td>Beacon Theatre, 2124 Broadway, New York, NY 10023</td></tr>
<tr><td>Date</td><td>Saturday, April 11, 2026</td></tr><tr><td>Show</td><td>8:00 PM (doors 7:00 PM)</td></tr>
<tr><td>Seat</td><td>Orchestra 3, Row K, Seat 104</td></tr></table>
<p style="font-size:11px">Order 8812-4471-09 &middot; Non-transferable. No re-entry.</p></body></html>""")


@case("d02-boarding-pass", BEFORE, ["ua 1187", "ua1187", "newark"], "2026-03-27T06:45:00-04:00",
      "2026-03-27T07:45:00-04:00", ["newark", "ewr"], None)
def d02():
    return printed(f"""<html><head>{STYLE}</head><body>
<h2>BOARDING PASS</h2><p>RIVERA/SAM &middot; Confirmation K7PL2Q</p>
<table><tr><td>Flight</td><td>UA 1187</td></tr><tr><td>From</td><td>Newark (EWR)</td></tr>
<tr><td>To</td><td>Chicago O'Hare (ORD)</td></tr><tr><td>Date</td><td>Fri, Mar 27, 2026</td></tr>
<tr><td>Departs</td><td>6:45 AM</td></tr><tr><td>Boarding</td><td>6:05 AM &middot; Group 3</td></tr>
<tr><td>Gate</td><td>C121</td></tr><tr><td>Seat</td><td>17A</td></tr></table></body></html>""")


@case("d03-hotel-confirmation", BEFORE, ["harborview inn"], "2026-05-08T00:00:00-04:00", "2026-05-11T00:00:00-04:00",
      ["harborview inn", "12 water street"], None, all_day=True)
def d03():
    return printed(f"""<html><head>{STYLE}</head><body>
<h1>Reservation Confirmation</h1><h2>Harborview Inn</h2><p>12 Water Street, Mystic, CT 06355</p>
<table><tr><td>Guest</td><td>Sam Rivera</td></tr><tr><td>Check-in</td><td>Friday, May 8, 2026</td></tr>
<tr><td>Check-out</td><td>Sunday, May 10, 2026</td></tr><tr><td>Room</td><td>King, harbor view</td></tr>
<tr><td>Confirmation</td><td>HV-30817</td></tr></table></body></html>""")


@case("d04-scanned-recital-flyer", BEFORE, ["spring piano recital", "piano recital"], "2026-03-29T15:00:00-04:00",
      "2026-03-29T16:00:00-04:00", ["st. mark's church", "st mark's church"], None)
def d04():
    return scanned("""<html><body style="font-family:DejaVu Serif;margin:60px;font-size:30px;background:#fbf8f1">
<h1 style="font-size:52px">Spring Piano Recital</h1>
<p>Students of the Elm Street Music School</p>
<p>Sunday, March 29, 2026 at 3:00 PM</p>
<p>St. Mark's Church, 15 Elm Street, Montclair</p>
<p>Free admission &middot; Reception to follow</p></body></html>""", 1100, 800)


@case("d05-train-ticket", BEFORE, ["acela 2153", "acela", "boston"], "2026-04-02T07:00:00-04:00",
      "2026-04-02T10:40:00-04:00", ["new york penn station", "penn station"], None)
def d05():
    return printed(f"""<html><head>{STYLE}</head><body>
<h2>eTicket</h2><p>Reservation number 5E1F0A &middot; Passenger: Sam Rivera</p>
<table><tr><td>Train</td><td>Acela 2153</td></tr><tr><td>Date</td><td>Thursday, April 2, 2026</td></tr>
<tr><td>Depart</td><td>New York Penn Station 7:00 AM</td></tr><tr><td>Arrive</td><td>Boston South Station 10:40 AM</td></tr>
<tr><td>Car / Seat</td><td>Business Class, Car 4</td></tr></table></body></html>""")


@case("d06-restaurant-booking", AFTER, ["le bernardin", "dinner"], "2026-03-21T20:15:00-04:00",
      "2026-03-21T21:15:00-04:00", ["le bernardin", "155 west 51st street"], None)
def d06():
    return printed(f"""<html><head>{STYLE}</head><body>
<h1>Le Bernardin</h1><p>155 West 51st Street, New York, NY 10019</p>
<h3>Your reservation is confirmed</h3>
<p>Saturday, March 21, 2026 at 8:15 PM &middot; Party of 2</p>
<p>Please arrive on time; we hold tables for 15 minutes. Jackets required.</p></body></html>""")


@case("d07-webinar-registration", AFTER, ["data privacy webinar", "privacy webinar"], "2026-03-31T12:00:00-04:00",
      "2026-03-31T13:00:00-04:00", None, "https://us02web.zoom.us/w/87744120033?tk=Qm9vaw.1")
def d07():
    return printed(f"""<html><head>{STYLE}</head><body>
<h1>Registration confirmed</h1><h2>Data Privacy Webinar: What Changes in 2026</h2>
<p>Date &amp; time: Tuesday, March 31, 2026, 12:00 PM &ndash; 1:00 PM Eastern Time</p>
<p>Join from a PC, Mac, iPad or Android:<br>https://us02web.zoom.us/w/87744120033?tk=Qm9vaw.1</p>
<p>Webinar ID: 877 4412 0033 &middot; Passcode: 408812</p></body></html>""")


@case("d08-scanned-school-notice", AFTER, ["science fair"], "2026-04-16T18:00:00-04:00", "2026-04-16T19:30:00-04:00",
      ["gymnasium"], None)
def d08():
    return scanned("""<html><body style="font-family:DejaVu Sans;margin:60px;font-size:28px;background:#fff">
<p>Lincoln Elementary School &middot; Family Notice</p>
<h1 style="font-size:46px">Science Fair Night</h1>
<p>Thursday, April 16, 2026, 6:00 to 7:30 PM</p>
<p>School Gymnasium</p>
<p>Every class shows its projects. Families welcome!</p></body></html>""", 1100, 800)


if __name__ == "__main__":
    for name, build, expected in CASES:
        (HERE / f"{name}.pdf").write_bytes(build())
        (HERE / f"{name}.expected.json").write_text(json.dumps(expected, ensure_ascii=False, indent=2) + "\n")
