"""Small painting helpers shared by the symbol pictures: colour shading, gradients and filters
collected per picture (every id carries the picture's own prefix, so that pictures packed into one
atlas never share an id), ribbons with a word, and text in DejaVu Sans."""
import math
from xml.sax.saxutils import escape

FONT = "DejaVu Sans"


def _rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def shade(c, k):
    """Lightens towards white (k > 0) or darkens towards black (k < 0) by |k| of the way."""
    r = _rgb(c)
    r = [v + (255 - v) * k if k > 0 else v * (1 + k) for v in r]
    return "#" + "".join(f"{max(0, min(255, round(v))):02x}" for v in r)


def text(x, y, s, size, fill="#fff", stroke=None, sw=None, weight="bold", spacing=None):
    st = f' stroke="{stroke}" stroke-width="{sw or max(1, size // 10)}" stroke-linejoin="round" paint-order="stroke"' if stroke else ""
    ls = f' letter-spacing="{spacing}"' if spacing is not None else ""
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" font-weight="{weight}" '
            f'text-anchor="middle" dominant-baseline="central" fill="{fill}"{st}{ls}>{escape(s)}</text>')


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


class Painter:
    """Collects the defs of one picture; each helper returns a fill reference."""

    def __init__(self, prefix):
        self.prefix = prefix.replace("/", "_")
        self.defs = []
        self.count = 0

    def _id(self):
        self.count += 1
        return f"{self.prefix}_{self.count}"

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self._id()
        s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' if len(st) == 2 else
                    f'<stop offset="{o}" stop-color="{c}" stop-opacity="{st[2]}"/>'
                    for st in stops for o, c in [st[:2]])
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        gid = self._id()
        s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' if len(st) == 2 else
                    f'<stop offset="{o}" stop-color="{c}" stop-opacity="{st[2]}"/>'
                    for st in stops for o, c in [st[:2]])
        f = f' fx="{fx}" fy="{fy}"' if fx is not None else ""
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{f}>{s}</radialGradient>')
        return f"url(#{gid})"

    def solid(self, c, light=0.55, dark=0.45):
        """A rounded body: bright at the top left, the colour, deep at the bottom right."""
        return self.lin([(0, shade(c, light)), (0.45, c), (1, shade(c, -dark))], 0.2, 0, 0.8, 1)

    def ball(self, c):
        """A sphere lit from the top left."""
        return self.rad([(0, shade(c, 0.7)), (0.35, shade(c, 0.15)), (0.8, c), (1, shade(c, -0.45))], 0.5, 0.5, 0.6, 0.35, 0.3)

    def metal(self, c):
        """Polished metal: bands of light and shade."""
        return self.lin([(0, shade(c, 0.6)), (0.3, c), (0.5, shade(c, 0.45)), (0.75, shade(c, -0.3)), (1, shade(c, 0.15))], 0, 0, 0.3, 1)

    def shadow(self, blur=3, dx=2, dy=5, alpha=0.55):
        fid = self._id()
        self.defs.append(f'<filter id="{fid}" x="-25%" y="-25%" width="150%" height="150%">'
                         f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/><feOffset dx="{dx}" dy="{dy}"/>'
                         f'<feComponentTransfer><feFuncA type="linear" slope="{alpha}"/></feComponentTransfer>'
                         f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>')
        return f"url(#{fid})"

    def glow(self, c, blur=5):
        """A coloured halo around the drawing, under it."""
        fid = self._id()
        self.defs.append(f'<filter id="{fid}" x="-40%" y="-40%" width="180%" height="180%">'
                         f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}" result="a"/>'
                         f'<feFlood flood-color="{c}"/><feComposite in2="a" operator="in" result="g"/>'
                         f'<feMerge><feMergeNode in="g"/><feMergeNode in="g"/><feMergeNode in="SourceGraphic"/></feMerge></filter>')
        return f"url(#{fid})"

    def blur(self, amount):
        fid = self._id()
        self.defs.append(f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
                         f'<feGaussianBlur stdDeviation="{amount}"/></filter>')
        return f"url(#{fid})"

    def ribbon(self, y, word, c, ink="#fff", w=140, h=32, size=None, cx=80):
        """A banner across the picture with folded ends, carrying a word."""
        x0, x1 = cx - w / 2, cx + w / 2
        tail = 14
        dark = shade(c, -0.55)
        ends = (f'<path d="M{x0 - 6},{y - h / 2 + 8} H{x0 + tail} V{y + h / 2 + 6} H{x0 - 6} L{x0 + 4},{y + 7}Z" fill="{shade(c, -0.3)}" stroke="{dark}" stroke-width="2.5" stroke-linejoin="round"/>'
                f'<path d="M{x1 + 6},{y - h / 2 + 8} H{x1 - tail} V{y + h / 2 + 6} H{x1 + 6} L{x1 - 4},{y + 7}Z" fill="{shade(c, -0.3)}" stroke="{dark}" stroke-width="2.5" stroke-linejoin="round"/>')
        band = (f'<path d="M{x0},{y - h / 2} Q{cx},{y - h / 2 - 6} {x1},{y - h / 2} V{y + h / 2} Q{cx},{y + h / 2 - 6} {x0},{y + h / 2}Z" '
                f'fill="{self.lin([(0, shade(c, 0.5)), (0.5, c), (1, shade(c, -0.35))])}" stroke="{dark}" stroke-width="3" stroke-linejoin="round"/>'
                f'<path d="M{x0 + 6},{y - h / 2 + 5} Q{cx},{y - h / 2 - 1} {x1 - 6},{y - h / 2 + 5}" stroke="#fff" stroke-opacity="0.45" stroke-width="2.5" fill="none"/>')
        size = size or min(int(h * 0.72), int((w - 12) / max(1, len(word)) * 1.45))
        return ends + band + text(cx, y - 2, word, size, fill=ink, stroke=dark, sw=max(2, size // 7))
