#!/usr/bin/env python3
"""Writes a minimal Windows program image (PE32, one section that returns)
to the given path: enough for osslsigncode to sign and verify."""
import struct, sys

dos = bytearray(64)
dos[0:2] = b"MZ"
struct.pack_into("<I", dos, 0x3C, 64)
coff = struct.pack("<HHIIIHH", 0x14C, 1, 0, 0, 0, 224, 0x0102)
opt = bytearray(224)
struct.pack_into("<H", opt, 0, 0x10B)       # PE32
struct.pack_into("<I", opt, 16, 0x1000)     # entry point
struct.pack_into("<I", opt, 28, 0x400000)   # image base
struct.pack_into("<I", opt, 32, 0x1000)     # section alignment
struct.pack_into("<I", opt, 36, 0x200)      # file alignment
struct.pack_into("<H", opt, 40, 4)          # operating system version
struct.pack_into("<H", opt, 48, 4)          # subsystem version
struct.pack_into("<I", opt, 56, 0x2000)     # size of image
struct.pack_into("<I", opt, 60, 0x200)      # size of headers
struct.pack_into("<H", opt, 68, 2)          # GUI subsystem
struct.pack_into("<I", opt, 92, 16)         # data directories
section = struct.pack("<8sIIIIIIHHI", b".text", 0x200, 0x1000, 0x200, 0x200, 0, 0, 0, 0, 0x60000020)
header = bytes(dos) + b"PE\0\0" + coff + bytes(opt) + section
header += bytes(0x200 - len(header))
with open(sys.argv[1], "wb") as f:
    f.write(header + b"\xC3" + bytes(0x1FF))
