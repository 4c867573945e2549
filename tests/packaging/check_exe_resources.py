#!/usr/bin/python3
"""Checks the resources of the Windows executable, read back with pefile: the icon Explorer
shows is the generated ICO, image for image, and the version record carries the project
version, the names of the About window and the licence, and the language Chinese (PRC)
with the Unicode code page.

usage: check_exe_resources.py <corvantis.exe> <corvantis.ico> <version>
"""

import struct
import sys

import pefile

failures = []


def check(condition, message):
    print(("PASS " if condition else "FAIL ") + message)
    if not condition:
        failures.append(message)


def resources(pe, kind):
    """The resources of one type, by name or id: {name: bytes} of their first language."""
    found = {}
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id != kind:
            continue
        for named in entry.directory.entries:
            name = str(named.name) if named.name is not None else str(named.id)
            data = named.directory.entries[0].data.struct
            found[name] = pe.get_data(data.OffsetToData, data.Size)
    return found


def version_strings(pe):
    """The String entries (key, value) and the Translation of the version record."""
    found = {}
    for info in pe.FileInfo[0]:
        if info.Key == b"StringFileInfo":
            for table in info.StringTable:
                for key, value in table.entries.items():
                    found[key.decode()] = value.decode()
        elif info.Key == b"VarFileInfo":
            for var in info.Var:
                found["Translation"] = var.entry.get(b"Translation")
    return found


def main():
    exe, ico, version = sys.argv[1:4]
    major, minor, patch = (int(part) for part in version.split("."))
    pe = pefile.PE(exe)

    check(hasattr(pe, "VS_FIXEDFILEINFO") and bool(pe.VS_FIXEDFILEINFO),
          "the version record has its fixed part")
    fixed = pe.VS_FIXEDFILEINFO[0]
    expected = ((major << 16) | minor, patch << 16)
    check((fixed.FileVersionMS, fixed.FileVersionLS) == expected and
          (fixed.ProductVersionMS, fixed.ProductVersionLS) == expected,
          "file and product version %d.%d.%d.0" % (major, minor, patch))
    found = version_strings(pe)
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
    check(found.get("Translation") == "0x0804 0x04b0",
          "language 0x0804 with code page 0x04B0 (%s)" % found.get("Translation"))

    # The icon group lists the images of the ICO in order; each image is stored as is.
    with open(ico, "rb") as f:
        data = f.read()
    count = struct.unpack_from("<H", data, 4)[0]
    images = []
    for i in range(count):
        size, offset = struct.unpack_from("<II", data, 6 + 16 * i + 8)
        images.append(data[offset:offset + size])
    group = resources(pe, pefile.RESOURCE_TYPE["RT_GROUP_ICON"]).get("IDI_ICON1", b"")
    check(len(group) >= 6, "an icon group IDI_ICON1")
    ids = [struct.unpack_from("<H", group, 6 + 14 * i + 12)[0]
           for i in range(struct.unpack_from("<H", group, 4)[0] if len(group) >= 6 else 0)]
    icons = resources(pe, pefile.RESOURCE_TYPE["RT_ICON"])
    embedded = [icons.get(str(i)) for i in ids]
    check(embedded == images, "the program icon is the generated ICO (%d images)" % count)

    print("%d check(s) failed" % len(failures) if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
