#!/usr/bin/env python3
"""Prints the colours of listed points of an xwd screen dump (24/32-bit
TrueColor), one "x,y r g b" line per point.

    xwd_pixels.py DUMP.xwd X,Y [X,Y ...]
"""
import struct
import sys


def read_xwd(path):
    data = open(path, 'rb').read()
    fields = struct.unpack('>25I', data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    ncolors = fields[19]
    masks = fields[14:17]
    if bits_per_pixel not in (24, 32):
        raise SystemExit('unsupported xwd depth %d' % bits_per_pixel)
    start = header_size + 12 * ncolors
    return data[start:], width, height, byte_order, bits_per_pixel // 8, bytes_per_line, masks


def pixel(dump, x, y):
    pixels, width, height, byte_order, step, stride, masks = dump
    if not (0 <= x < width and 0 <= y < height):
        raise SystemExit('point %d,%d is outside the %dx%d dump' % (x, y, width, height))
    raw = pixels[y * stride + x * step:y * stride + x * step + step]
    value = int.from_bytes(raw, 'little' if byte_order == 0 else 'big')
    out = []
    for mask in masks:
        shift = (mask & -mask).bit_length() - 1
        out.append((value & mask) >> shift)
    return out


def main():
    dump = read_xwd(sys.argv[1])
    for point in sys.argv[2:]:
        x, y = (int(v) for v in point.split(','))
        print('%d,%d %d %d %d' % ((x, y) + tuple(pixel(dump, x, y))))


if __name__ == '__main__':
    main()
