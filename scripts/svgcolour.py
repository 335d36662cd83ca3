"""Numbers and colours as the art generators write them into SVG (shared by make_*_art.py)."""

import colorsys


def n(x):
    """A number as short SVG text: at most two decimals, no trailing zeros, no negative zero."""
    text = f"{x:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def hexc(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v * 255))))
    return "#%02X%02X%02X" % (clamp(r), clamp(g), clamp(b))


def shade(colour, dl, ds=0.0):
    """The colour with its HLS lightness moved by dl and its saturation by ds (both -1..1)."""
    h, l, s = colorsys.rgb_to_hls(*rgb(colour))
    return hexc(*colorsys.hls_to_rgb(h, max(0.0, min(1.0, l + dl)), max(0.0, min(1.0, s + ds))))


def mix(a, b, t):
    """The colour a fraction t of the way from a to b."""
    ca, cb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ca, cb)))
