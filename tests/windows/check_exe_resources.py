#!/usr/bin/python3
"""Checks the resources of the Windows executable, read back with icoutils' wrestool: the
icon Explorer shows is the generated ICO, image for image, and the version record carries
the project version, the names of the About window and the licence, and the language
Chinese (PRC) with the Unicode code page.

usage: check_exe_resources.py <corvantis.exe> <corvantis.ico> <version>
"""

import struct
import subprocess
import sys

failures = []


def check(condition, message):
    print(("PASS " if condition else "FAIL ") + message)
    if not condition:
        failures.append(message)


def resource(exe, kind, name):
    return subprocess.run(["wrestool", "-x", "--raw", "--type=%d" % kind, "--name=%s" % name, exe],
                          check=True, capture_output=True).stdout


def strings(blob):
    """The String entries (key, value) of a VS_VERSIONINFO block."""
    found = {}

    def walk(pos, end):
        while pos + 6 <= end:
            length, value_length, is_text = struct.unpack_from("<HHH", blob, pos)
            if length == 0:
                break
            key_end = pos + 6
            while blob[key_end:key_end + 2] != b"\0\0":
                key_end += 2
            key = blob[pos + 6:key_end].decode("utf-16-le")
            body = (key_end + 2 + 3) & ~3
            size = 2 * value_length if is_text else value_length
            if is_text and value_length:
                found[key] = blob[body:body + size].decode("utf-16-le").rstrip("\0")
            elif key == "Translation":
                found[key] = blob[body:body + size]
            walk((body + size + 3) & ~3, pos + length)
            pos = (pos + length + 3) & ~3

    walk(0, len(blob))
    return found


def main():
    exe, ico, version = sys.argv[1:4]
    major, minor, patch = (int(part) for part in version.split("."))

    info = resource(exe, 16, "1")
    fixed = info.find(struct.pack("<I", 0xFEEF04BD))
    check(fixed > 0, "the version record has its fixed part")
    file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<IIII", info, fixed + 8)
    expected = ((major << 16) | minor, patch << 16)
    check((file_ms, file_ls) == expected and (product_ms, product_ls) == expected,
          "file and product version %d.%d.%d.0" % (major, minor, patch))
    found = strings(info)
    shown = "%d.%02d" % (major, minor)
    check(found.get("FileVersion") == shown and found.get("ProductVersion") == shown,
          "version strings %s (%s, %s)" % (shown, found.get("FileVersion"),
                                           found.get("ProductVersion")))
    check(found.get("ProductName") == "Corvantis", "product name Corvantis")
    check(found.get("CompanyName") == "Corvantis 工作室",
          "company name as the About window names the maker (%s)" % found.get("CompanyName"))
    check("www.corvantis.example.com" in found.get("Comments", ""),
          "comments hold the maker's website host")
    check("The Corvantis developers" in found.get("LegalCopyright", ""),
          "copyright holder as in the licence")
    check(bool(found.get("FileDescription")), "a file description")
    check(found.get("Translation") == struct.pack("<HH", 0x0804, 0x04B0),
          "language 0x0804 with code page 0x04B0")

    # The icon group lists the images of the ICO in order; each image is stored as is.
    with open(ico, "rb") as f:
        data = f.read()
    count = struct.unpack_from("<H", data, 4)[0]
    images = []
    for i in range(count):
        size, offset = struct.unpack_from("<II", data, 6 + 16 * i + 8)
        images.append(data[offset:offset + size])
    group = resource(exe, 14, "IDI_ICON1")
    ids = [struct.unpack_from("<H", group, 6 + 14 * i + 12)[0]
           for i in range(struct.unpack_from("<H", group, 4)[0])]
    embedded = [resource(exe, 3, str(i)) for i in ids]
    check(embedded == images, "the program icon is the generated ICO (%d images)" % count)

    print("%d check(s) failed" % len(failures) if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
