#!/usr/bin/env python3
"""Fails when a Windows program needs a DLL that a plain Windows 10 installation lacks: reads the
import tables (and delay-load tables) of each program, or of each .exe inside a zip, and compares
every DLL named there with windows-dlls.txt. Wine has DLLs of its own that Windows lacks, so a
program that runs under Wine proves nothing about this.
Usage: check-windows-imports.py program.exe|package.zip..."""
import pathlib
import struct
import sys
import zipfile

ALLOWED_FILE = pathlib.Path(__file__).with_name("windows-dlls.txt")


def allowed_dlls():
    lines = ALLOWED_FILE.read_text().splitlines()
    return {line.strip().lower() for line in lines if line.strip() and not line.startswith("#")}


def imported_dlls(image):
    """The DLL names in a PE image's import and delay-load import tables."""
    if image[:2] != b"MZ":
        raise ValueError("not a Windows program")
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    if image[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE image")
    sections, optional_size = struct.unpack_from("<H12xH", image, pe + 6)
    optional = pe + 24
    magic = struct.unpack_from("<H", image, optional)[0]
    directories = optional + (112 if magic == 0x20B else 96)
    section_table = optional + optional_size

    def offset(rva):
        for i in range(sections):
            size, address, _, raw = struct.unpack_from("<IIII", image, section_table + 40 * i + 8)
            if address <= rva < address + max(size, 1):
                return rva - address + raw
        raise ValueError(f"address {rva:#x} lies in no section")

    def name_at(rva):
        start = offset(rva)
        return image[start:image.index(b"\0", start)].decode("ascii")

    names = []
    for directory, entry_size, name_field in ((1, 20, 12), (13, 32, 4)):
        rva = struct.unpack_from("<I", image, directories + 8 * directory)[0]
        if rva == 0:
            continue
        entry = offset(rva)
        while any(image[entry:entry + entry_size]):
            names.append(name_at(struct.unpack_from("<I", image, entry + name_field)[0]))
            entry += entry_size
    return names


def programs(path):
    if zipfile.is_zipfile(path):
        with zipfile.ZipFile(path) as archive:
            for member in archive.namelist():
                if member.lower().endswith(".exe"):
                    yield f"{path}:{member}", archive.read(member)
    else:
        yield str(path), pathlib.Path(path).read_bytes()


def main(paths):
    allowed = allowed_dlls()
    failed = False
    checked = 0
    for path in paths:
        for name, image in programs(path):
            checked += 1
            for dll in imported_dlls(image):
                if dll.lower() not in allowed and not dll.lower().startswith("api-ms-win-"):
                    print(f"{name} needs {dll}, which Windows does not have", file=sys.stderr)
                    failed = True
    if checked == 0:
        print("no Windows program to check", file=sys.stderr)
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
