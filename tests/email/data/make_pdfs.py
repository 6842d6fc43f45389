#!/usr/bin/env python3
"""Writes the PDF fixtures of the PDF reader tests beside itself: a scanned
ticket (a page image without a text layer, rendered by headless chromium from
HTML), the ticket as text, the same locked with a password (needs qpdf), and
a 500-page document whose pages all say the same."""

import pathlib
import subprocess
import tempfile
import zlib

HERE = pathlib.Path(__file__).resolve().parent

TICKET = """<html><body style="margin:40px;font-family:DejaVu Serif;font-size:28px;background:#f4f1ea">
<h2>Riverside Jazz Night</h2>
<p>Saturday, March 21, 2026 &middot; Doors 7:30 PM</p>
<p>Blue Door Hall, 48 Mill Street, Portland</p>
<p>Admit one &middot; Row F Seat 12</p></body></html>"""


def pdf(objects):
    """A PDF of the numbered objects (1 is the catalog), with a correct xref."""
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


def stream(dictionary, data):
    return b"<< " + dictionary + b" /Length %d >>\nstream\n" % len(data) + data + b"\nendstream"


def image_pdf(gray, width, height):
    """One page showing a grey image, as a scanner writes it: no text at all."""
    page_width, page_height = width * 72 // 150, height * 72 // 150
    content = b"q %d 0 0 %d 0 0 cm /Scan Do Q" % (page_width, page_height)
    return pdf([
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %d %d] /Contents 4 0 R"
        b" /Resources << /XObject << /Scan 5 0 R >> >> >>" % (page_width, page_height),
        stream(b"", content),
        stream(b"/Type /XObject /Subtype /Image /Width %d /Height %d /ColorSpace /DeviceGray"
               b" /BitsPerComponent 8 /Filter /FlateDecode" % (width, height), zlib.compress(gray, 9)),
    ])


def text_pdf(lines, pages=1):
    """Letter-size pages of Helvetica lines, all alike."""
    text = b"BT /F1 14 Tf 72 720 Td 18 TL " + b" ".join(
        b"(" + line.encode("latin-1").replace(b"(", b"\\(").replace(b")", b"\\)") + b") '" for line in lines) + b" ET"
    page = (b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 3 0 R"
            b" /Resources << /Font << /F1 4 0 R >> >> >>")
    kids = b" ".join(b"%d 0 R" % (5 + index) for index in range(pages))
    return pdf([
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [" + kids + b"] /Count %d >>" % pages,
        stream(b"", text),
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
    ] + [page] * pages)


def screenshot_gray(html, width, height):
    with tempfile.TemporaryDirectory() as folder:
        page = pathlib.Path(folder) / "page.html"
        picture = pathlib.Path(folder) / "page.png"
        page.write_text(html)
        subprocess.run(["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                        f"--window-size={width},{height}", f"--screenshot={picture}", page.as_uri()],
                       check=True, capture_output=True)
        return subprocess.run(["convert", str(picture), "-colorspace", "Gray", "-depth", "8", "gray:-"],
                              check=True, capture_output=True).stdout


if __name__ == "__main__":
    (HERE / "scanned_ticket.pdf").write_bytes(image_pdf(screenshot_gray(TICKET, 900, 500), 900, 500))
    plain = HERE / "text_ticket.pdf"
    plain.write_bytes(text_pdf(["Riverside Jazz Night", "Saturday, March 21, 2026 7:30 PM", "Blue Door Hall (Portland)"]))
    subprocess.run(["qpdf", "--encrypt", "guest", "owner", "256", "--", str(plain), str(HERE / "encrypted_ticket.pdf")],
                   check=True)
    (HERE / "many_pages.pdf").write_bytes(text_pdf(["Terms and conditions, page after page."], pages=500))
