#!/usr/bin/env python3
"""Independent cross-check of the TKZ rating run.

Usage: python3 crosscheck.py CASE.toml [--trace]

Reads the case (the same file `tkz rate` reads), the plain pair data named by its
key `pair` and the factor set named by `factors`; rates every load level and prints
one JSON object with the result vectors, the safety arrays, the cumulative lives and
the derived pair values. --trace also writes the intermediate values of every gear
pass to stderr (one JSON object per line) for hunting a disagreement.

Written from the suite's rules only, without looking at the C++ rating code; the
point is that two readings of the same rules give the same numbers.

Readings chosen where the rules are not plain (compare with the engine's):
 R1  alpha_t and beta_b are derived before db, k1, k2 and the contact ratios.
 R2  A set with HB_2 = ZW_2 = CH_2 = 0 loads as ZW_2 = CH_2 = 1 (then the "both
     not 0" rule sets ZW of the pinion and CH of the pinion to 1).
 R3  Zeps2, XB, XD, Xmin start each run from their intake values; an ISO run of a
     spur pair with eps_alpha > 2 changes them once before level 1; an AGMA run
     never does. XB', XD' keep the intake values.
 R4  ISO grade below 3 uses K1 of grade 3; the stored grade (x1000) is j as used.
 R5  Default cutter of an internal wheel: refused after 1000 rounds of its repeat
     rule without Rc >= Rt. A user cutter with Rc < Rt is refused at once.
 R6  AGMA bending mN of a helical pair uses Lr of the AGMA pitting step 2a formula
     in both versions.
 R7  Method 3 computes GH4 too; I = GH4/(1 + s z1/z2).
 R8  AGMA tool selection uses rn = z/(2 cos^3 beta_w); the tool goes into RF
     vector B only, RF vector A is not written by an AGMA run.
 R9  A tool tip radius coefficient >= 100 enters the root constructions as
     (value - 1000) and that is the stored tool radius (also for a user cutter).
 R10 Search loops: steps divided by 10 in double; each stage evaluates first at its
     start; the kept values are those of the last evaluated point. ISO searches end
     when theta_t - theta <= 1E-8 (checked after each stage); AGMA searches run
     stages while the step is below -1E-7. Every loop is capped.
 R11 RH vector Q: the AGMA pitting pass stores Cs, Cf_g, CT, CH_g; an ISO run
     leaves Q as the factor loading left it; an AGMA run leaves RH vector P so.
 R12 Products and quotients are evaluated left to right as written.
 R13 p = L/sum(L)*100; counts typed as numbers round halves to even; Z0 uses fq0.
 R14 RH record 2 items 7..10 (marker 2, ni_40, Ra, Ra10) are written by the ISO
     pitting pass only; an AGMA run leaves them 0. Ra10 stays 0 when Ra = 0.
 R15 RH record 3: XM, C_psi, Lr, mNH and I are written by the AGMA pitting pass
     only (0 in an ISO run); Xmin is the record's value the run used; Dm1 and xi_m
     come from the run set-up.
 R16 RF record 1: Y_beta is computed by the ISO bending pass only (0 after AGMA).
 R17 RF vector C [34+g] (root hardness from say) is stored only for the codes
     whose life-curve value is computed from it (15, 20, 26 ...).
 R18 The shaper's ra repetition keeps alpha0 and mu of its last evaluation and the
     last ra.
 R19 sFiles values are included: level vector A [90] (2 AGMA, 1 ISO with global
     Km, 11 ISO), A [93] = edition flag (any method), level vector B [45] =
     planetary flag.
 R20 The [iso] table's options (edition, kh_alpha, fictitious precision, km) are
     read for both methods; the refusal of the fictitious precision also acts on
     the AGMA quality. Rim ratios go into RF vector A [65], [66] whatever the
     method; Bf1, Bf2 default to Bu.
 R21 The flank search of an internal gear in the AGMA parabola construction runs
     stages from ry0 with step -1 divided by 10 while below -1E-7; an arccosine
     argument of 1 or more there is a calculation error.
 R22 With an alternating-load flag the contact count of that gear is 1.
 R23 AGMA parabola search in the fillet: a point whose tangent angle theta is 0 or
     less counts as reached (the parabola's height grows without bound as theta
     falls to 0), so a 10 degree step never carries the search into theta < 0.
"""

import json
import math
import sys
import tomllib
from pathlib import Path

DEG = 57.2957795130823
PI = 3.14159265358979
PI_2 = 1.570796326794895
PI_4 = 0.7853981633974475
LOOP_CAP = 1000000


class CalcError(Exception):
    """Arithmetic that the run's error handler would catch."""


class ToolRefused(Exception):
    """A cutter that cannot generate the root."""


class BadInput(Exception):
    pass


# ---------------------------------------------------------------- numbers

def _fq(x, p):
    return math.floor(x * p + 0.5) / p


def fq0(x):
    return float(math.floor(x + 0.5))


def fq3(x):
    return _fq(x, 1000.0)


def fq4(x):
    return _fq(x, 10000.0)


def fq5(x):
    return _fq(x, 100000.0)


def fq8(x):
    return _fq(x, 1e8)


def fs5(x):
    e = math.floor(math.log(abs(x + 1e-30)) / math.log(10))
    p = 10.0 ** e
    m = x / p
    m = fq4(m)
    return m * p


def fmax(a, b):
    return a if a > b else b


def fmin(a, b):
    return a if a < b else b


def ffp(x):
    return x - math.trunc(x)


def fvq(x):
    """Display text with a decimal comma."""
    if x == 0:
        return " 0"
    t = "%.15g" % abs(x)
    if "e" in t:
        mant, ex = t.split("e")
        t = mant + "E" + ex[0] + ex[1:].rjust(2, "0")
    if t.startswith("0."):
        t = t[1:]
    t = (" " if x > 0 else "-") + t
    if "." in t:
        t = t.replace(".", ",", 1)
        if abs(x) < 1:
            t = ("0" + t[1:])
            t = (" " if x > 0 else " -") + t
    if x <= -1:
        t = " " + t
    return t


def sqrt(x):
    if x < 0:
        raise CalcError("square root of %r" % x)
    return math.sqrt(x)


def ln(x):
    if x <= 0:
        raise CalcError("logarithm of %r" % x)
    return math.log(x)


def div(a, b):
    if b == 0:
        raise CalcError("division by zero")
    return a / b


def pw(a, b):
    try:
        r = a ** b
    except (OverflowError, ZeroDivisionError) as e:
        raise CalcError(str(e))
    if isinstance(r, complex) or math.isinf(r) or math.isnan(r):
        raise CalcError("power %r ** %r" % (a, b))
    return r


def ftn(a):
    return math.tan(a / DEG)


def fsn(a):
    return math.sin(a / DEG)


def fcs(a):
    return math.cos(a / DEG)


def fat(x):
    return math.atan(x) * DEG


def fas(x):
    if abs(x) >= 1:
        raise CalcError("arcsine of %r" % x)
    return math.atan(x / math.sqrt(1 - x * x)) * DEG


def fac(x):
    if abs(x) >= 1:
        raise CalcError("arccosine of %r" % x)
    return (PI_2 - math.atan(x / math.sqrt(1 - x * x))) * DEG


def fnv(a):
    return ftn(a) - a / DEG


def salfa(q):
    a = 0.0
    step = 10.0
    while True:
        for _ in range(100):
            a = a + step
            if q < fnv(a):
                break
        a = a - step
        step = step / 10
        if not step > 1e-14:
            break
    if a > 90:
        a = 90.0
    return a


# ---------------------------------------------------------------- inputs

def read_sequential(path):
    """Items of a sequential text file: quoted texts and numbers, in order."""
    text = Path(path).read_bytes().decode("utf-8", errors="replace")
    items = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c in " \t\r\n,":
            i += 1
            continue
        if c == '"':
            j = text.index('"', i + 1)
            items.append(text[i + 1:j])
            i = j + 1
            continue
        j = i
        while j < n and text[j] not in ",\r\n":
            j += 1
        items.append(float(text[i:j].strip()))
        i = j
    return items


def read_factor_set(path):
    it = iter(read_sequential(path))

    def nxt():
        try:
            return next(it)
        except StopIteration:
            raise BadInput("factor set %s ends before record 6" % path)

    f = {}
    f["name"] = nxt()
    f["caption"] = nxt()
    for k in ("code1", "code2", "HB2", "Q", "Qv", "KHb", "Km",
              "SHlim1", "SHlim2", "ni40", "Ra", "A2H_iso",
              "SFlimT1", "SFlimT2", "SFlim1", "SFlim2", "AF1", "AF2", "A2F_iso",
              "sac1", "sac2", "Cf1", "Cf2", "A2H_agma",
              "satT1", "satT2", "sat1", "sat2", "say1", "say2", "Ky1", "Ky2",
              "A2F_agma", "ZW2", "CH2"):
        f[k] = nxt()
    for k in ("code1", "code2", "Q", "Qv"):
        if f[k] != math.floor(f[k]):
            raise BadInput("factor set: %s must be an integer" % k)
        f[k] = int(f[k])
    return f


def need(tbl, key, where):
    if key not in tbl:
        raise BadInput("%s: missing key %s" % (where, key))
    return tbl[key]


# ---------------------------------------------------------------- the run

class Rating:
    def __init__(self, case_path):
        case_path = Path(case_path)
        base = case_path.parent
        with open(case_path, "rb") as fh:
            case = tomllib.load(fh)
        with open(base / need(case, "pair", "case"), "rb") as fh:
            pair = tomllib.load(fh)
        self.case = case
        self.pair = pair
        self.fs = read_factor_set(base / need(case, "factors", "case"))
        self.trace = []
        # result arrays, index 0 unused
        self.q = [0.0] * 16
        self.A = [0.0] * 100
        self.B = [0.0] * 100
        self.P = [0.0] * 13
        self.Q = [0.0] * 11
        self.L = [0.0] * 29
        self.rec2 = [0.0] * 14
        self.rec3 = [0.0] * 11
        self.rf1 = [0.0] * 13
        self.codes = [0] * 31
        self.rfA = [0.0] * 67
        self.rfB = [0.0] * 35
        self.rfC = [0.0] * 37
        self.intake()
        self.duty()
        self.options()
        self.load_factors()

    # ------------------------------------------------------------ intake
    def intake(self):
        p = self.pair
        w = "pair"
        self.z1 = float(need(p, "z1", w))
        self.z2 = float(need(p, "z2", w))
        self.mn = float(need(p, "mn", w))
        self.an = float(need(p, "alpha_n", w))
        self.beta = float(need(p, "beta", w))
        self.a = float(need(p, "a", w))
        self.Bu = float(need(p, "Bu", w))
        self.helices = float(p.get("helices", 1))
        self.ha = float(need(p, "ha", w))
        self.s = float(need(p, "s", w))
        if self.s not in (1.0, -1.0):
            raise BadInput("pair: s must be +1 or -1")
        self.gear = {}
        for g, key in ((1, "pinion"), (2, "wheel")):
            t = need(p, key, w)
            self.gear[g] = {k: float(need(t, k, w + "." + key))
                            for k in ("x", "da", "Da", "t1", "t2", "ha0", "rho_a0", "spr")}
        if self.z1 == 0:
            raise BadInput("single gear: no pair to rate")
        if self.Bu == 0:
            if "bu" not in self.case:
                raise BadInput("the pair has Bu = 0: the case must give bu")
            self.Bu = fq3(float(self.case["bu"]))
        self.Bf = {1: self.Bu, 2: self.Bu}
        q = self.q
        q[3] = fq0(self.z1)
        q[4] = fq0(self.z2)
        q[5] = float(p.get("q5", 0.0))
        q[7] = float(p.get("q7", 0.0))
        s, z1, z2 = self.s, self.z1, self.z2
        self.dw1 = 2 * self.a / (z2 / z1 + s)
        self.dw2 = self.dw1 * z2 / z1
        whole = all(z == fq5(z) and z == fq0(z) for z in (z1, z2))
        if whole or "q5" not in p:
            q[5] = self.dw1
        if self.beta == 0:
            self.B[1], self.B[4] = 14.0, 20.0
        else:
            self.B[1], self.B[4] = 13.1, 18.7
        # R1: the transverse angles come first, every diameter uses them
        self.at = fat(ftn(self.an) / fcs(self.beta))
        self.bb = fas(fsn(self.beta) * fcs(self.an))
        self.k = {}
        for g in (1, 2):
            self.select(g)
            self.k[g] = self.fk(self.cur["da"])
        self.awt = fac(fcs(self.at) * (self.mn / fcs(self.beta)) * (z2 + s * z1) / 2 / self.a)
        self.eps = {}
        for g in (1, 2):
            c = self.select(g)
            self.eps[g] = c["s"] * c["z"] * (sqrt((c["da"] / c["db"]) * (c["da"] / c["db"]) - 1)
                                             - ftn(self.awt)) / (2 * PI)
        self.ea = self.eps[1] + self.eps[2]
        self.eb = self.Bu * fsn(self.beta) / (PI * self.mn)
        if self.eb < 1:
            self.ze2 = (4 - self.ea) / 3 * (1 - self.eb) + self.eb / self.ea
        else:
            self.ze2 = 1 / self.ea
        if self.ea < 1:
            self.XB = self.fx9(-self.eps[2])
            self.XD = self.fx9(self.eps[1])
        else:
            self.XB = self.fx9(self.eps[1] - 1)
            self.XD = self.fx9(1 - self.eps[2])
        if self.ea > 2:
            self.XBp, self.XDp = self.XD, self.XB
        else:
            self.XBp, self.XDp = self.XB, self.XD
        self.Xmin = fmin(self.XB, self.XD)

    def select(self, g):
        gd = self.gear[g]
        c = dict(gd)
        c["g"] = g
        c["s"] = 1.0 if g == 1 else self.s
        c["z"] = self.z1 if g == 1 else self.z2
        c["d"] = self.mn * c["z"] / fcs(self.beta)
        c["db"] = c["d"] * fcs(self.at)
        self.cur = c
        return c

    def fk(self, D):
        c = self.cur
        return self.ha + c["s"] * c["x"] + c["s"] * (c["d"] - D) / (2 * self.mn)

    def fx(self, t):
        c = self.cur
        return c["x"] - c["s"] * t / (2 * fsn(self.an))

    def fnf1(self, xi):
        return 1 + 2 * PI * xi / (self.z1 * ftn(self.awt))

    def fnf2(self, xi):
        return 1 - self.s * 2 * PI * xi / (self.z2 * ftn(self.awt))

    def fx9(self, xi):
        return self.fnf1(xi) * self.fnf2(xi)

    # ------------------------------------------------------------ duty
    def duty(self):
        d = need(self.case, "duty", "case")
        self.KA = fq8(float(need(d, "ka", "duty")))
        self.planetary = 1 if d.get("planetary", False) else 0
        direction = d.get("direction", "unidirectional")
        if direction not in ("unidirectional", "bidirectional"):
            raise BadInput("duty.direction")
        self.D = 1 if direction == "unidirectional" else 2
        levels = need(d, "levels", "duty")
        if not 1 <= len(levels) <= 8:
            raise BadInput("duty: 1 to 8 levels")
        self.N = len(levels)
        self.lv = []
        for i, l in enumerate(levels):
            n1 = fq3(float(need(l, "n1", "level")))
            if "t1" in l:
                T1 = fq3(float(l["t1"]))
                P1 = fq3(T1 * n1 / 9549.297)
            elif "p1" in l:
                if self.planetary:
                    raise BadInput("a planetary train takes torques only")
                if n1 == 0:
                    raise BadInput("power at zero speed")
                P1 = fq3(float(l["p1"]))
                T1 = fq3(9549.297 * P1 / n1)
            else:
                raise BadInput("level %d: t1 or p1" % (i + 1))
            if self.planetary:
                P1 = 0.0
            if i > 0 and T1 > self.lv[-1]["T1"]:
                raise BadInput("loads must not increase from level to level")
            L = fq5(float(need(l, "hours", "level")))
            self.lv.append({"n1": n1, "T1": T1, "P1": P1, "L": L})
        sumL = 0.0
        for i, l in enumerate(self.lv):
            b = 11 * i
            self.A[b + 1] = l["T1"]
            self.A[b + 2] = l["n1"]
            self.A[b + 3] = l["L"]
            sumL = sumL + self.A[b + 3]
        if sumL == 0:
            raise BadInput("the hours add up to 0")
        for l in self.lv:
            l["p"] = l["L"] / sumL * 100
        self.q[9] = float(self.N)
        self.q[8] = 11.0 * self.N - 11
        dr = self.case.get("drive", {})
        c1 = float(round(float(dr.get("c1", 1))))
        c2 = float(round(float(dr.get("c2", 1))))
        alt1 = 1 if dr.get("alt1", False) else 0
        alt2 = 1 if dr.get("alt2", False) else 0
        ksh = fq3(float(dr.get("ksh", 1.0)))
        if ksh < 1:
            raise BadInput("Ksh below 1")
        if alt1:
            c1 = 1.0
        if alt2:
            c2 = 1.0
        if alt1 == 0 and alt2 == 0 and c1 + c2 < 3:
            c1, c2, ksh = 1.0, 1.0, 1.0
        self.c = {1: c1, 2: c2}
        self.alt = {1: alt1, 2: alt2}
        self.Ksh = ksh

    # ------------------------------------------------------------ options
    def options(self):
        case = self.case
        m = case.get("method", "iso")
        v = case.get("version", "standard")
        if m not in ("iso", "agma") or v not in ("standard", "handbook"):
            raise BadInput("method/version")
        self.M = {("iso", "handbook"): 1, ("iso", "standard"): 2,
                  ("agma", "handbook"): 3, ("agma", "standard"): 4}[(m, v)]
        iso = case.get("iso", {})
        ed = int(iso.get("edition", 2006))
        if ed not in (2006, 1996):
            raise BadInput("iso.edition")
        self.E06 = 1 if ed == 2006 else 0
        self.khuser_flag = 0
        self.khuser = 0.0
        if "kh_alpha" in iso:
            self.khuser = fq3(float(iso["kh_alpha"]))
            if self.khuser < 1:
                raise BadInput("KH_alfa below 1")
            self.khuser_flag = 1
        self.FPR = 0 if iso.get("fictitious_precision", True) else 1
        self.KmISO = fq3(float(iso.get("km", 0.0)))
        for g, key in ((1, "bf1"), (2, "bf2")):
            if key in iso:
                bf = fq3(float(iso[key]))
                if fq3(self.Bu) > bf:
                    raise BadInput("%s below Bu" % key)
                self.Bf[g] = bf
        for g, key in ((1, "rim1"), (2, "rim2")):
            r = iso.get(key, 0.0)
            self.rfA[64 + g] = 10000.0 if r == "unknown" else fq3(float(r))
        tools = case.get("tools", {})
        self.tool = {}
        for g, key in ((1, "pinion"), (2, "wheel")):
            t = tools.get(key, {})
            z0 = fq0(float(t.get("z0", 0)))
            self.tool[g] = {"z0": z0,
                            "x0": fq5(float(t.get("x0", 0.0))) if z0 != 0 else 0.0,
                            "rho": fq5(float(t.get("rho", 0.0))) if z0 != 0 else 0.0}

    # ------------------------------------------------------------ factors
    def load_factors(self):
        f = self.fs
        if f["HB2"] == 0 and f["ZW2"] == 0 and f["CH2"] == 0:
            f["ZW2"], f["CH2"] = 1.0, 1.0
        self.P[4] = f["ZW2"]
        self.Q[8] = f["CH2"]
        if f["ZW2"] != 0 and f["CH2"] != 0:
            f["HB2"] = 0.0
            self.P[3] = 1.0
            self.Q[7] = 1.0
        self.L[1], self.L[2] = f["SHlim1"], f["SHlim2"]
        self.L[3], self.L[4] = f["sac1"], f["sac2"]
        for i in list(range(5, 9)) + list(range(17, 21)):
            self.L[i] = 0.0
            self.rfC[i] = 0.0
        self.L[25] = self.L[26] = f["A2H_iso"]
        self.L[27] = self.L[28] = f["A2H_agma"]
        self.rfC[25] = self.rfC[26] = f["A2F_iso"]
        self.rfC[27] = self.rfC[28] = f["A2F_agma"]
        self.CH = {1: 1.0}
        self.Cs = self.CT = 1.0
        self.Q[9] = 0.0
        self.Q[10] = f["HB2"]
        if f["HB2"] == 0:
            self.CH[2] = f["CH2"]
            self.Rf = 0.0
        else:
            self.CH[2] = 1 + 7.5e-4 * math.exp(-0.3584) * (450 - f["HB2"])
            self.Rf = 32.0
        for i in range(1, 13):
            self.codes[i] = 1
        for i in range(15, 21):
            self.codes[i] = 0
        self.codes[21] = self.codes[22] = 1
        self.codes[23] = self.codes[24] = 0
        self.code = {1: f["code1"], 2: f["code2"]}

    # ------------------------------------------------------------ run
    def run(self):
        M = self.M
        iso = M <= 2
        # R3: each run starts from the intake values
        self.XB_run, self.XD_run, self.ze2_run = self.XB, self.XD, self.ze2
        self.Xmin_run = self.Xmin
        if iso and self.beta == 0 and self.ea > 2:
            self.ze2_run = 0.5
            x = self.fx9(self.eps[1] - 2)
            self.XB_run = self.XD_run = self.Xmin_run = x
        # set-up
        c = self.select(1)
        self.bw = fat(ftn(self.beta) * self.dw1 / c["d"])
        self.awn = fat(ftn(self.awt) * fcs(self.bw))
        cb3 = fcs(self.bw) * fcs(self.bw) * fcs(self.bw)
        self.znA = {1: self.z1 / cb3}
        self.ean = {1: self.eps_an(c)}
        self.Dm1 = self.s * (self.a - (self.gear[2]["da"] - self.s * self.gear[1]["da"]) / 2)
        self.xim = self.z1 / (2 * PI) * (sqrt((self.Dm1 / c["db"]) * (self.Dm1 / c["db"]) - 1)
                                         - ftn(self.awt))
        c = self.select(2)
        self.znA[2] = self.z2 / cb3
        self.ean[2] = self.eps_an(c)
        cbb2 = fcs(self.bb) * fcs(self.bb)
        self.en = {1: self.eps[1] / cbb2, 2: self.eps[2] / cbb2}
        self.zn = {1: self.z1 / (cbb2 * fcs(self.beta)), 2: self.z2 / (cbb2 * fcs(self.beta))}
        self.DH = {1: 0.0, 2: 0.0}
        self.DF = {1: 0.0, 2: 0.0}
        self.safety = {k: [[0.0] * self.N, [0.0] * self.N]
                       for k in ("SH2", "SH2stat", "SF", "SFstat")}
        self.Ybeta = None
        for i in range(self.N):
            self.level(i)
        self.cumulative()
        # sFiles
        self.B[45] = float(self.planetary)
        if not iso:
            self.A[90] = 2.0
        elif self.KmISO != 0:
            self.A[90] = 1.0
        else:
            self.A[90] = 11.0
        self.A[93] = float(self.E06)
        self.rf1[1:13] = [self.awn, self.znA[1], self.znA[2], self.ean[1], self.ean[2],
                          self.Dm1, self.xim, self.zn[1], self.zn[2], self.en[1], self.en[2],
                          self.Ybeta if self.Ybeta is not None else 0.0]
        self.rec2[1:7] = [self.XB_run, self.XD_run, self.XBp, self.XDp,
                          fmin(self.XB_run, self.XD_run), self.ze2_run]
        self.rec3[1] = self.Rf
        self.rec3[3] = self.Xmin_run
        self.rec3[4] = self.Dm1
        self.rec3[5] = self.xim

    def eps_an(self, c):
        dn = self.znA[c["g"]] * self.mn
        dbn = dn * fcs(self.an)
        dan = dn + c["da"] - c["d"]
        return c["s"] * self.znA[c["g"]] / (2 * PI) * (sqrt((dan / dbn) * (dan / dbn) - 1)
                                                      - ftn(self.awn))

    def level(self, i):
        M = self.M
        iso = M <= 2
        lv = self.lv[i]
        b = 11 * i
        tr = {"level": i + 1}
        self.n1 = lv["n1"]
        self.T1 = lv["T1"]
        self.n2 = self.n1 * self.z1 / self.z2
        self.v = PI * self.q[5] * self.n1 / 60000
        A = self.v * self.z1 / 100 * sqrt(1 / ((self.z1 / self.z2) * (self.z1 / self.z2) + 1))
        self.Ft = 2000 * self.T1 / self.q[5]
        f = self.fs
        j = f["Q"]
        qv = f["Qv"]
        if A >= 3 and self.FPR == 0:
            j += 1
            qv -= 1
        if A >= 10:
            j += 1
            qv -= 1
        tr.update(v=self.v, A=A, Ft=self.Ft)
        if iso:
            if j > 12:
                j = 12
            w = self.Ft * self.Ksh * self.KA / self.Bu
            if w < 100:
                w = 100.0
            f3 = -0.357 * A + 2.071 if A > 0.2 else 2.0
            if self.E06 == 0 or A > 3:
                f3 = 1.0
            K1 = [2.1, 3.9, 7.5, 14.9, 26.8, 39.1, 52.8, 76.6, 102.6, 146.3][max(j, 3) - 3]
            kvs = 1 + (K1 / w + 0.0193) * A * f3
            kvh = 1 + (0.8932 * K1 / w + 0.0087) * A * f3
            if self.eb > 1:
                self.Kv = fq3(kvh)
            else:
                self.Kv = fq3(kvs - self.eb * (kvs - kvh))
            self.A[b + 10] = j * 1000.0
            self.A[b + 11] = self.Kv
            self.q[12] = float(f["Q"])
            self.q[13] = 0.0
            tr.update(w=w, f3=f3, K1=K1, Kv=self.Kv)
        else:
            qv = min(max(qv, 5), 11)
            Bx = pw(12 - qv, 0.667) / 4
            Cx = 50 + 56 * (1 - Bx)
            self.KvA = fq3(pw((Cx + sqrt(197 * self.v)) / Cx, Bx))
            self.B[4 * i + 47] = qv * 100.0
            self.B[4 * i + 48] = self.KvA
            self.B[4 * i + 49] = self.KvA
            self.q[12] = 0.0
            self.q[13] = float(f["Qv"])
            tr.update(Qv_used=qv, KvA=self.KvA)
        self.q[1] = self.Ksh
        self.q[2] = self.KA
        if iso:
            KHb = f["KHb"]
            self.B[5 * i + 6] = KHb
            r = KHb * KHb / 2 if KHb > 2 else 2 * (KHb - 1)
            Fby = r * self.Ksh * self.KA * self.Kv * self.Ft / (self.Bu * self.B[4])
            if self.E06 == 1:
                Fby = Fby / 0.85
            self.B[5 * i + 5] = fq0(Fby)
            h1 = (self.gear[1]["ha0"] + self.ha - self.k[1]) * self.mn
            h2 = (self.gear[2]["ha0"] + self.ha - self.k[2]) * self.mn
            bh = fmax(fmin(self.Bu / h1, self.Bu / h2), 3.0)
            NF = bh * bh / (1 + bh + bh * bh)
            self.KFb = pw(KHb, NF)
            if self.khuser_flag:
                self.KHa = self.KFa = self.khuser
                self.B[5 * i + 7] = 10000.0
            else:
                fpb = self.sKHalfa()
                self.B[5 * i + 7] = fq0(fpb)
            self.B[5 * i + 8] = fq3(self.KHa)
            self.B[5 * i + 9] = fq3(self.KFa)
            tr.update(Fby=Fby, KFb=self.KFb, NF=NF, KHa=self.KHa, KFa=self.KFa)
        if not iso:
            VA = fq3(self.Ksh * self.KA * f["Km"] * self.KvA)
            self.VH = self.VF = VA
            self.A[b + 6] = VA
            self.A[b + 7] = VA
            self.B[99] = f["Km"]
        elif self.KmISO == 0:
            self.VH = fq3(self.Ksh * self.KA * f["KHb"] * self.KHa * self.Kv)
            self.VF = fq3(self.Ksh * self.KA * self.KFb * self.KFa * self.Kv)
            self.A[b + 4] = self.VH
            self.A[b + 5] = self.VF
            self.B[99] = 0.0
        else:
            self.VH = self.VF = fq3(self.Ksh * self.KA * self.KmISO * self.Kv)
            self.A[b + 4] = self.VH
            self.A[b + 5] = self.VH
            self.B[99] = self.KmISO
        tr.update(VH=self.VH, VF=self.VF)
        self.trace.append(tr)
        for g in (1, 2):
            c = self.select(g)
            n = self.n1 if g == 1 else self.n2
            tr = {"level": i + 1, "gear": g}
            if iso:
                if self.D == 1:
                    sF, code = f["SFlimT%d" % g], 0
                else:
                    sF, code = f["SFlim%d" % g], 1
                if self.alt[g]:
                    sF, code = 0.7 * f["SFlimT%d" % g], 2
                self.rfC[g] = sF
                self.codes[26 + g] = code
            else:
                if self.D == 1:
                    sF, code = f["satT%d" % g], 0
                else:
                    sF, code = f["sat%d" % g], 1
                if self.alt[g]:
                    sF, code = 0.7 * f["satT%d" % g], 2
                self.rfC[2 + g] = sF
                self.codes[24 + g] = code
            if self.alt[g]:
                cyc = 1.0
            else:
                cyc = self.c[g] / self.D
            if iso:
                ph = self.iso_pitting(c, b, tr)
                bd = self.iso_bending(c, sF, tr)
            else:
                ph = self.agma_pitting(c, tr)
                bd = self.agma_bending(c, sF, tr)
            self.lives(c, i, n, cyc, ph, bd, lv["p"], tr)
            self.trace.append(tr)

    def sKHalfa(self):
        f = self.fs
        c1, c2 = self.code[1], self.code[2]
        Q = f["Q"]
        if not (c1 > 50 or c1 < 20 or c2 > 50 or c2 < 20
                or (self.ea + self.eb > 2 and Q > 5) or Q > 6):
            self.KHa = self.KFa = 1.0
            return 0.0
        fpb = pw(2, (Q - 5) / 2) * (0.3 * (self.mn + 0.4 * pw(self.dw1 * self.dw2, 1 / 4)) + 4)
        if fpb == 0:
            self.KHa = self.KFa = 1.0
        if not fpb > 0:
            return fpb
        LH = (self.ea + self.eb) / (self.ea * self.ze2_run)
        LF = (self.ea + self.eb) / (self.ea * (0.25 + 0.75 / self.ea))
        cc = self.B[4] * fpb * self.Bu / (self.Ksh * self.KA * self.Kv * f["KHb"] * self.Ft)
        eg = self.ea + self.eb
        if eg > 2:
            a = 0.9 + cc * sqrt(0.32 * (1 - 1 / eg))
        else:
            a = eg * (0.45 + 0.2 * cc)
        a = fmax(a, 1.0)
        self.KHa = fmin(a, LH)
        self.KFa = fmin(a, LF)
        return fpb

    # ------------------------------------------------------------ ISO pitting
    def elastic(self):
        E = {}
        for g in (1, 2):
            code = self.code[g]
            if code > 19:
                E[g] = 206000.0
            elif code == 15:
                E[g] = 171000.0
            elif code == 10:
                E[g] = 120000.0
            else:
                raise BadInput("material code %d has no modulus" % code)
        Em = fq0(2 * E[1] * E[2] / (E[1] + E[2]))
        self.q[7] = Em
        ZE = fq0(sqrt(0.175 * Em))
        self.q[6] = ZE
        return ZE

    def iso_pitting(self, c, b, tr):
        g = c["g"]
        f = self.fs
        code = self.code[g]
        if g == 1:
            ZW = 1.0
            self.P[9] = 0.0
        elif self.code[2] < 21 and self.code[1] > 24:
            self.P[10] = f["HB2"]
            hb = f["HB2"]
            if hb > 0:
                if hb <= 130:
                    ZW = 1.2
                elif hb <= 400:
                    ZW = 1.2 - (hb - 130) / 1700
                else:
                    ZW = 1.0
            else:
                ZW = f["ZW2"]
        else:
            ZW = 1.0
        r = self.v / 10
        if code < 26:
            ZV = fmax(pw(r, 0.05), 0.85)
        else:
            ZV = fmax(pw(r, 0.025), 0.93)
        if f["ni40"] == 0:
            ZL = 1.0
        else:
            r = f["ni40"] / 167
            if code < 26:
                ZL = fmin(fmax(pw(r, 0.1), 0.83), 1.24)
            else:
                ZL = fmin(fmax(pw(r, 0.05), 0.91), 1.14)
        Ra10 = None
        if f["Ra"] == 0:
            ZR = 1.0
            CZR = None
        else:
            CZR = 0.15 if code < 26 else 0.08
            rho1 = 0.5 * self.dw1 * fsn(self.awt)
            rho2 = 0.5 * self.dw2 * fsn(self.awt)
            rred = rho1 * rho2 / (rho2 + self.s * rho1)
            Ra10 = f["Ra"] * pw(10 / rred, 1 / 3)
            ZR = fmin(pw(0.5 / Ra10, CZR), 1.0)
        AH = (ZW * ZV * ZL * ZR) * (ZW * ZV * ZL * ZR)
        self.P[g] = 1.0
        self.P[2 + g] = ZW
        self.P[4 + g] = ZL
        self.P[6 + g] = ZR
        if CZR is not None:
            self.P[10 + g] = CZR
        self.A[b + 7 + g] = ZV
        self.rec2[7] = 2.0
        self.rec2[8] = f["ni40"]
        self.rec2[9] = f["Ra"]
        if Ra10 is not None:
            self.rec2[10] = Ra10
        # geometry factor, both versions
        G0 = fsn(2 * self.awt) / (4 * fcs(self.bb) * fcs(self.beta) * self.ze2_run)
        GH1 = G0 * fmin(self.XB_run, self.XD_run) / 0.9
        if self.beta == 0 and self.ea > 2:
            X = self.XB_run
        elif self.eb >= 1:
            X = 1.0
        else:
            Xg = self.XB_run if g == 1 else self.XD_run
            Zg = sqrt(1 / Xg)
            Zp = Zg - self.eb * (Zg - 1)
            if Zp < 1:
                Zp = 1.0
            X = 1 / (Zp * Zp)
        GH2 = G0 * X
        GH = GH1 if self.M == 1 else GH2
        ZE = self.elastic()
        ZNs2 = 1.69 if (code > 39 or code == 10) else 2.56
        Qw = ZNs2 / AH
        if self.M == 2:
            Qw = Qw * ZW * ZW
        sH = f["SHlim%d" % g]
        Klim = GH * AH * (sH / ZE) * (sH / ZE) / self.VH
        K = self.Ft * (1 + self.s * self.z1 / self.z2) / (self.Bu * self.dw1)
        QH = K / Klim
        T1Hlim = self.T1 / QH
        T1Hy = T1Hlim * Qw
        tr.update(ZW=ZW, ZV=ZV, ZL=ZL, ZR=ZR, Ra10=Ra10, AH=AH, G0=G0, GH1=GH1, GH2=GH2,
                  ZE=ZE, Em=self.q[7], Qw=Qw, Klim=Klim, K=K, QH=QH, T1Hlim=T1Hlim, T1Hy=T1Hy)
        return {"QH": QH, "Qw": Qw, "T1Hlim": T1Hlim, "T1Hy": T1Hy}

    # ------------------------------------------------------------ root construction
    def choose_tool(self, c):
        g = c["g"]
        tl = self.tool[g]
        rho = c["rho_a0"]
        default_internal = False
        if tl["z0"] != 0:
            z0, x0, rho = tl["z0"], tl["x0"], tl["rho"]
        elif c["s"] > 0:
            z0, x0 = 1000000000.0, -self.fx(c["t2"])
        else:
            default_internal = True
            if self.z2 > 28:
                z0, x0 = 19.0, -0.4
            else:
                z0, x0 = 11.0, -0.8
            rho = 0.0
        if rho >= 100:
            rho = rho - 1000
        return z0, x0, rho, default_internal

    def generate(self, c, rn):
        """Tool of the root: rack or shaper data for the virtual radius rn."""
        z0, x0, rho, default_internal = self.choose_tool(c)
        zg, sg = c["z"], c["s"]
        xE = self.fx(c["t2"])
        rounds = 0
        while True:
            hr = c["ha0"] + x0 - rho
            t = {"z0": z0, "x0": x0, "rho": rho, "hr": hr, "rack": z0 > 1e8}
            if z0 > 1e8:
                t["E"] = (PI_4 + c["ha0"] * ftn(self.an) + rho * ftn((90 - self.an) / 2)
                          - c["spr"] / fcs(self.an))
                t["rg"] = rn
                t["Rt"] = 1e20
                t["aw0"] = self.an
                return t
            r0 = z0 * rn / zg
            Rc = r0 + hr
            ra = Rc
            for it in range(LOOP_CAP + 1):
                if it == LOOP_CAP:
                    raise CalcError("cutter tip repetition does not settle")
                a0 = fac(r0 * fcs(self.an) / ra)
                mu = fas(rho * fcs(a0) / Rc)
                ra_new = Rc * fcs(mu) + rho * fsn(a0)
                done = abs(ra_new - ra) <= 1e-9
                ra = ra_new
                if done:
                    break
            psi0 = DEG * ((PI_4 + x0 * ftn(self.an)) / r0 + fnv(self.an) - fnv(a0)
                          + c["spr"] / (fcs(a0) * ra))
            phic = psi0 - mu
            if phic < 0:
                raise ToolRefused("phi_c below 0")
            invw = fnv(self.an) + (xE + sg * x0) * ftn(self.an) / (rn + sg * r0)
            aw0 = salfa(invw)
            Rt = r0 * fcs(self.an) / fcs(aw0)
            rg = Rt * zg / z0
            if Rc < Rt:
                if not default_internal:
                    raise ToolRefused("user cutter: Rc below Rt")
                rounds += 1
                if rounds > 1000:
                    raise ToolRefused("default internal cutter: Rc below Rt")
                if z0 > 11:
                    z0 = 11.0
                else:
                    x0 = x0 + 0.01
                continue
            t.update(r0=r0, Rc=Rc, ra=ra, a0=a0, mu=mu, psi0=psi0, phic=phic,
                     aw0=aw0, Rt=Rt, rg=rg)
            return t

    def section(self, t, c, rn, th):
        """omega, theta, l at the generating angle th (degrees)."""
        sg = c["s"]
        if t["rack"]:
            om = DEG * (t["E"] / rn + t["hr"] / (rn * ftn(th)))
            theta = th - sg * om
            ell = t["hr"] / fsn(th)
            lam = None
        else:
            lam = 90 - th - fas(t["Rt"] * fcs(th) / t["Rc"])
            om = 90 / rn + (t["r0"] / rn) * (lam - t["phic"])
            theta = th - sg * om
            ell = sqrt(t["Rt"] * t["Rt"] + t["Rc"] * t["Rc"]
                       - 2 * t["Rt"] * t["Rc"] * fcs(lam))
        rhoc = ell + t["rho"]
        sF = 2 * (t["rg"] * fsn(om) - rhoc * fcs(theta))
        yF = t["rg"] * fcs(om) - sg * rhoc * fsn(theta)
        return {"th": th, "om": om, "theta": theta, "ell": ell, "lam": lam,
                "rhoc": rhoc, "sF": sF, "yF": yF}

    def iso_search(self, t, c, rn, thetat):
        th0, step = 85.0, -10.0
        evals = 0
        while True:
            th = th0
            while True:
                evals += 1
                if evals > LOOP_CAP:
                    raise CalcError("critical section search does not end")
                sec = self.section(t, c, rn, th)
                if sec["theta"] <= thetat:
                    break
                th = th + step
            if thetat - sec["theta"] <= 1e-8:
                return sec
            th0 = th - step
            step = step / 10

    def load_point(self, c, rn, slot_iso, cc):
        """alpha_Fen and rF for the load point: virtual gear (slot_iso) or the
        actual gear shifted to the virtual one."""
        sg = c["s"]
        if slot_iso:
            ens = self.en[1] + self.en[2]
            tae = ftn(self.awn) + sg * (PI / rn) * (cc - ens + self.en[c["g"]])
            re = rn * fcs(self.an) * sqrt(1 + tae * tae)
        else:
            tae = ftn(self.awt) + sg * 2 * PI * (cc - self.ea + self.eps[c["g"]]) / c["z"]
            re = (c["db"] / (2 * self.mn)) * sqrt(1 + tae * tae) + rn - c["d"] / (2 * self.mn)
        aen = fac(rn * fcs(self.an) / re)
        xE1 = self.fx(c["t1"])
        ge = DEG * ((PI_4 + sg * xE1 * ftn(self.an)) / rn + sg * (fnv(self.an) - fnv(aen)))
        aFen = aen - sg * ge
        rF = rn * fcs(self.an) / fcs(aFen)
        return {"tan_ae": tae, "re": re, "aen": aen, "ge": ge, "aFen": aFen, "rF": rF}

    # ------------------------------------------------------------ ISO bending
    def rim_deep(self):
        YB = {}
        for g in (1, 2):
            c = self.select(g)
            xE = self.fx(c["t2"])
            df = c["d"] - 2 * c["s"] * self.mn * (c["ha0"] - c["s"] * xE)
            h = abs(c["da"] - df) / 2
            R = self.rfA[64 + g]
            if R == 0:
                yb, code = 1.0, 0
            elif R > 9000:
                yb, code = 1.0, 1
            else:
                code = 2
                if c["s"] < 0:
                    h = 0.0
                    if R >= 3.5:
                        yb = 1.0
                    elif R > 1.75:
                        yb = 1.15 * ln(8.324001 / R)
                    else:
                        yb, code = 1.8, 3
                else:
                    if R >= 1.2:
                        yb = 1.0
                    elif R > 0.5:
                        yb = 1.6 * ln(2.242 / R)
                    else:
                        yb, code = 2.4, 3
            YB[g] = (yb, code, h)
        ean = self.ea / (fcs(self.bb) * fcs(self.bb))
        if ean <= 2.05 or self.q[12] > 4:
            YDT = 1.0
        elif ean <= 2.5:
            YDT = -0.66666667 * ean + 2.366666667
        else:
            YDT = 0.7
        return YB, YDT

    def iso_bending(self, c, sF, tr):
        g = c["g"]
        f = self.fs
        code = self.code[g]
        rn = self.zn[g] / 2
        t = self.generate(c, rn)
        thetat = 30.0 if c["s"] > 0 else 60.0
        rA = self.rfA
        rA[g] = t["z0"]
        rA[2 + g] = t["x0"]
        rA[4 + g] = thetat
        rA[62 + g] = t["rho"]
        sec = self.iso_search(t, c, rn, thetat)
        rhoF = sec["rhoc"] - 1 / (1 / sec["ell"] + (1 / t["Rt"] + c["s"] / t["rg"]) / fsn(sec["th"]))
        sFn, yF = sec["sF"], sec["yF"]
        qs = sFn / (2 * rhoF)
        flag = qs < 1 or qs >= 8
        Yb = 1 - fmin(self.eb, 1.0) * fmin(self.beta, 30.0) / 120
        self.Ybeta = Yb
        rA[9] = 0.25 + 0.75 / self.ea
        AF = f["AF%d" % g]
        tr.update(tool=t, section=sec, rhoF=rhoF, qs=qs, Ybeta=Yb)
        passes = []
        for ps in (1, 2, 3, 4):
            virtual = ps >= 3
            single = ps in (2, 4)
            k = 2 + g if virtual else g
            if ps == 3:
                rA[10] = 0.25 + 0.75 / (self.en[1] + self.en[2])
            rA[k + 50] = AF
            rA[k + 54] = 1.0
            rA[k + 58] = 1.0
            if ps == 1:
                YBs, YDT = self.rim_deep()
                c = self.select(g)
                YB = YBs[g][0]
                tr.update(YB=YBs[g], YDT=YDT)
            if virtual:
                cc = 1.0 if single else self.en[1] + self.en[2]
            else:
                cc = 1.0 if single else self.ea
            lp = self.load_point(c, rn, virtual, cc)
            hFe = abs(lp["rF"] - yF)
            L = sFn / hFe
            YS = (1.2 + 0.13 * L) * pw(qs, 1 / (1.21 + 2.3 / L))
            if single and flag:
                YS = 1.2 + 0.13 * L if qs < 1 else 4.0
            YF = 6 * hFe * fcs(lp["aFen"]) / (sFn * sFn * fcs(self.an))
            J0 = fcs(self.awt) / (fcs(self.an) * YF * Yb * YB * YDT)
            if virtual:
                Jn = J0 * fcs(self.an) / fcs(self.at)
                YFs = YF
            else:
                Jn = J0
                YFs = YF * fcs(self.an) / fcs(self.at)
            if not single:
                rA[k + 10] = YFs
                rA[k + 14] = YS
            else:
                rA[k + 18] = YFs
                rA[k + 22] = Jn
                rA[k + 26] = 2 * AF / YS
                rA[k + 30] = ftn(lp["aFen"]) * sFn / (6 * hFe)
            passes.append(dict(lp, hFe=hFe, L=L, YS=YS, YF=YF, J0=J0, Jn=Jn))
        tr["passes"] = passes
        self.rfC[28 + g] = f["SFlimT%d" % g]
        mn = self.mn
        if mn <= 5:
            YX = 1.0
        else:
            mp = fmin(mn, 30.0)
            if code > 27:
                YX = fmin(1 - 0.01 * (mp - 5), 1.0)
            elif 15 <= code <= 26:
                YX = fmin(1 - 0.006 * (mp - 5), 1.0)
            elif code == 10:
                YX = fmin(1 - 0.015 * (fmin(mn, 25.0) - 5), 1.0)
            else:
                raise BadInput("material code %d has no size factor" % code)
        rA[40 + g] = YX
        Dp = rA[2 + g + 26] / rA[2 + g + 50]
        if 28 <= code <= 30:
            Yds = 0.88 + 0.12 * Dp
        elif code > 39:
            Yds = 0.44 + 0.56 * Dp
        elif code < 16:
            Yds = Dp
        elif 20 <= code <= 26:
            Yds = 0.8 + 0.2 * Dp
        else:
            raise BadInput("material code %d has no notch factor" % code)
        rA[2 + g + 42] = Yds
        for k in (g, 2 + g):
            rA[k + 46] = rA[k + 26] * rA[k + 54] * rA[k + 58] * YX
        k = g if self.M == 1 else 2 + g
        UL0 = self.Ft / (self.Bf[g] * mn)
        UL = UL0 * self.VF / rA[k + 22]
        rA[34 + g] = self.Bf[g]
        QF = UL / (rA[k + 46] * sF)
        T1Flim = self.T1 / QF
        ZNsF = 1.6 if (code > 39 or code == 10) else 2.5
        if self.M == 1:
            QsF = ZNsF / (AF * YX)
            QwF = QsF * f["SFlimT%d" % g] / sF
        else:
            QsF = ZNsF * Yds / rA[2 + g + 46]
            QwF = QsF
        T1Fy = T1Flim * QwF
        tr.update(YX=YX, Yds=Yds, UL0=UL0, UL=UL, QF=QF, QsF=QsF, QwF=QwF,
                  T1Flim=T1Flim, T1Fy=T1Fy)
        return {"QF": QF, "QsF": QsF, "QwF": QwF, "T1Flim": T1Flim, "T1Fy": T1Fy}

    # ------------------------------------------------------------ AGMA
    def agma_lr(self):
        nr = ffp(self.ea)
        na = ffp(self.eb)
        return ((self.ea * math.trunc(self.eb) + math.trunc(self.ea) * na + fmax(nr + na - 1, 0.0))
                / (self.ea * self.eb))

    def agma_gh(self, M):
        S = fsn(2 * self.awt) / 4
        Xmin = fmin(self.XB, self.XD)
        XM = Cpsi = Lr = mNH = 1.0
        if self.beta != 0:
            c = self.select(1)
            self.Dm1 = self.s * (self.a - (self.gear[2]["da"] - self.s * self.gear[1]["da"]) / 2)
            self.xim = self.z1 / (2 * PI) * (sqrt((self.Dm1 / c["db"]) * (self.Dm1 / c["db"]) - 1)
                                             - ftn(self.awt))
            XM = self.fx9(self.xim)
            if self.eb > 1 or M == 3:
                Lr = self.agma_lr()
                mNH = fcs(self.bb) / (Lr * self.ea)
                if M == 4:
                    GH = S * XM / mNH
                else:
                    GH = S * (Xmin / 0.9) / mNH
            else:
                Cpsi = ((1 - self.eb) + XM * self.ea * PI * c["db"] / self.z1 * (self.eb * self.eb)
                        / (Xmin * self.Bu * fsn(self.bb)))
                GH = S * Xmin * Cpsi
        else:
            GH = S * Xmin
        return {"S": S, "Xmin": Xmin, "XM": XM, "Cpsi": Cpsi, "Lr": Lr, "mNH": mNH, "GH": GH}

    def agma_pitting(self, c, tr):
        g = c["g"]
        f = self.fs
        code = self.code[g]
        gh4 = self.agma_gh(4)
        gh = gh4 if self.M == 4 else self.agma_gh(3)
        c = self.select(g)
        I = gh4["GH"] / (1 + self.s * self.z1 / self.z2)
        self.rec3[2] = I
        self.rec3[6] = gh["XM"]
        self.rec3[7] = gh["Cpsi"]
        self.rec3[9] = gh["Lr"]
        self.rec3[10] = gh["mNH"]
        self.Q[g] = self.Cs
        self.Q[2 + g] = f["Cf%d" % g]
        self.Q[4 + g] = self.CT
        self.Q[6 + g] = self.CH[g]
        AH = self.CH[g] * self.CH[g] / (self.Cs * f["Cf%d" % g] * (self.CT * self.CT))
        ZE = self.elastic()
        sac = f["sac%d" % g]
        Klim = gh["GH"] * AH * (sac / ZE) * (sac / ZE) / self.VH
        K = self.Ft * (1 + self.s * self.z1 / self.z2) / (self.Bu * self.dw1)
        QH = K / Klim
        Qw = 2.1676 if code < 40 else 1.21
        T1Hlim = self.T1 / QH
        T1Hy = T1Hlim * Qw
        tr.update(gh=gh, I=I, AH=AH, ZE=ZE, Klim=Klim, K=K, QH=QH, Qw=Qw,
                  T1Hlim=T1Hlim, T1Hy=T1Hy)
        return {"QH": QH, "Qw": Qw, "T1Hlim": T1Hlim, "T1Hy": T1Hy}

    def parabola_search(self, t, c, rn, rF):
        sg = c["s"]
        th0, step = 81.0, -10.0
        evals = 0
        while True:
            th = th0
            while True:
                evals += 1
                if evals > LOOP_CAP:
                    raise CalcError("parabola search does not end")
                sec = self.section(t, c, rn, th)
                if sec["theta"] <= 0 or sec["sF"] / (4 * ftn(sec["theta"])) > sg * (rF - sec["yF"]):
                    break
                th = th + step
            th0 = th - step
            step = step / 10
            if not step < -1e-7:
                return sec

    def flank_search(self, c, rn, rF, sec0):
        xE = self.fx(c["t2"])
        ry0 = sqrt((sec0["sF"] / 2) * (sec0["sF"] / 2) + sec0["yF"] * sec0["yF"])
        step = -1.0
        evals = 0
        while True:
            ry = ry0
            while True:
                evals += 1
                if evals > LOOP_CAP:
                    raise CalcError("flank search does not end")
                arg = rn * fcs(self.an) / ry
                if arg >= 1:
                    raise CalcError("flank search reached the base circle")
                ay = fac(arg)
                psy = DEG * ((PI_4 - xE * ftn(self.an)) / rn - fnv(self.an) + fnv(ay))
                theta = ay + psy
                sF = 2 * ry * fsn(psy)
                yF = ry * fcs(psy)
                if sF / (4 * ftn(theta)) > yF - rF:
                    break
                ry = ry + step
            ry0 = ry - step
            step = step / 10
            if not step < -1e-7:
                return {"ry": ry, "ay": ay, "psy": psy, "theta": theta, "sF": sF, "yF": yF}

    def agma_bending(self, c, sat, tr):
        g = c["g"]
        f = self.fs
        code = self.code[g]
        sg = c["s"]
        cbw = fcs(self.bw)
        rn = c["z"] / (2 * (cbw * cbw * cbw))
        t = self.generate(c, rn)
        rB = self.rfB
        rB[g] = t["z0"]
        rB[2 + g] = t["x0"]
        rB[32 + g] = t["rho"]
        if t["rack"]:
            e = t["hr"]
        else:
            e = t["Rc"] - t["Rt"]
        rhoF = t["rho"] + e * e / (e + 1 / (1 / t["Rt"] + sg / t["rg"]))
        cc = 1.0 if self.beta == 0 else self.ea
        lp = self.load_point(c, rn, False, cc)
        rF, aFen = lp["rF"], lp["aFen"]
        sec = self.section(t, c, rn, t["aw0"])
        how = "parabola"
        if sg < 0 and sec["yF"] - rF > sec["sF"] / (4 * ftn(sec["theta"])):
            sec = self.flank_search(c, rn, rF, sec)
            how = "flank"
        else:
            sec = self.parabola_search(t, c, rn, rF)
        sF, yF = sec["sF"], sec["yF"]
        hF = abs(rF - yF)
        if self.beta == 0:
            Lr, mN, Ch = 1.0, 1.0, 1.0
        else:
            Lr = self.agma_lr()
            mN = fcs(self.bb) / (Lr * self.ea)
            om = fat(ftn(self.bw) * fsn(self.awn))
            Ch = 1 / (1 - sqrt(om / 100 - (om / 100) * (om / 100)))
        Kpsi = fcs(self.beta) * fcs(self.bw)
        Cpsi = 1.0
        Y = Kpsi * fcs(self.awn) / fcs(aFen) / (6 * hF / (sF * sF * Ch) - ftn(aFen) / sF)
        Jn = Y * Cpsi / (mN * fcs(self.beta))
        phi = self.awn
        if phi < 20:
            H = 0.18 + (0.04 / 5.5) * (20 - phi)
            Le = 0.15 + (0.05 / 5.5) * (20 - phi)
            Me = 0.45 - (0.05 / 5.5) * (20 - phi)
        else:
            H = 0.18 - 0.008 * (phi - 20)
            Le = 0.15 - 0.008 * (phi - 20)
            Me = 0.45 + 0.01 * (phi - 20)
        Kf = H + pw(sF / rhoF, Le) * pw(sF / hF, Me)
        J = fcs(self.beta) * Jn / Kf
        rB[4 + g] = 1.0
        rB[6 + g] = Ch
        rB[8 + g] = Kpsi
        rB[10 + g] = Y
        rB[12 + g] = Cpsi
        rB[14 + g] = Lr
        rB[16 + g] = mN
        rB[18 + g] = Jn
        rB[20 + g] = Kf
        rB[22 + g] = J
        rB[26 + g] = 1.0
        rB[28 + g] = f["Ky%d" % g]
        rB[30 + g] = 1.0
        UL0 = self.Ft / (self.Bu * self.mn)
        sig = UL0 * self.VF / Jn
        QF = sig * Kf / sat
        T1Flim = self.T1 / QF
        say = f["say%d" % g]
        QwF = (say / sat) * Kf * f["Ky%d" % g] * self.KA
        T1Fy = self.T1 / QF * (say / sat) * Kf * f["Ky%d" % g] * self.KA
        if code == 10:
            QsF = 1.6
        elif code == 28:
            QsF = 2.5
        elif code == 30:
            QsF = 2.7
        elif code in (40, 50):
            QsF = 2.0
        else:
            HBr = (say + 226.15) / 3.3233
            QsF = 1.9222 * ln(HBr) - 8.2121
            self.rfC[34 + g] = HBr
        self.rfC[30 + g] = say
        tr.update(tool=t, rn=rn, rhoF=rhoF, load=lp, section=sec, search=how, hF=hF,
                  Lr=Lr, mN=mN, Ch=Ch, Kpsi=Kpsi, Y=Y, Jn=Jn, H=H, Le=Le, Me=Me, Kf=Kf, J=J,
                  UL0=UL0, sigma=sig, QF=QF, QwF=QwF, QsF=QsF, T1Flim=T1Flim, T1Fy=T1Fy)
        return {"QF": QF, "QsF": QsF, "QwF": QwF, "T1Flim": T1Flim, "T1Fy": T1Fy}

    # ------------------------------------------------------------ lives
    def lives(self, c, i, n, cyc, ph, bd, p, tr):
        g = c["g"]
        iso = self.M <= 2
        code = self.code[g]
        f = self.fs
        v = 0 if iso else 2
        if iso:
            NLW = 100000.0
            NLV = 2000000.0 if (code > 39 or code == 10) else 50000000.0
            A2 = f["A2H_iso"]
        else:
            NLW, NLV = 10000.0, 10000000.0
            A2 = f["A2H_agma"]
        QH, Qw = ph["QH"], ph["Qw"]
        A1 = ln(NLV / NLW) / ln(Qw)
        Aexp = A2 if QH <= 1 else A1
        if QH <= 0:
            LfH = 100000000.0
        else:
            self.L[v + 20 + g] = cyc
            if ln(NLV) - Aexp * ln(QH) > 87:
                LfH = 100000000.0
            else:
                NLf = NLV / pw(QH, Aexp)
                LfH = NLf / (60 * n * cyc)
        self.L[v + 8 + g] = NLW
        self.L[v + 12 + g] = NLV
        if iso:
            NLWF = 10000.0 if 11 <= code <= 27 else 1000.0
            f0 = 1.0
            A2F = f["A2F_iso"]
        else:
            NLWF = 1000.0
            f0 = 1.0397
            A2F = f["A2F_agma"]
        NLVF = 3000000.0
        QF, QsF, QwF = bd["QF"], bd["QsF"], bd["QwF"]
        if QF <= 0:
            LfF = 100000000.0
        elif QF > QwF:
            LfF = 0.0
        else:
            self.rfC[v + 8 + g] = NLWF
            self.rfC[v + 12 + g] = NLVF
            if not iso:
                self.rfC[32 + g] = f0
            A1F = ln(NLVF / NLWF) / ln(QsF / f0)
            AexpF = A2F if QF <= f0 else A1F
            self.rfC[v + 20 + g] = cyc
            if ln(NLVF) - AexpF * ln(QF / f0) > 87:
                LfF = 100000000.0
            else:
                NLf = NLVF / pw(QF / f0, AexpF)
                LfF = NLf / (60 * n * cyc)
        DgH = p / LfH if LfH > 0.001 else 1000000000.0
        DgF = p / LfF if LfF > 0.001 else 1000000000.0
        self.DH[g] = self.DH[g] + DgH
        self.DF[g] = self.DF[g] + DgF
        T1 = self.T1
        self.safety["SH2"][g - 1][i] = fq3(ph["T1Hlim"] / T1)
        self.safety["SH2stat"][g - 1][i] = fq3(ph["T1Hy"] / T1)
        self.safety["SF"][g - 1][i] = fq3(bd["T1Flim"] / T1)
        self.safety["SFstat"][g - 1][i] = fq3(bd["T1Fy"] / T1)
        tr.update(n=n, cycles=cyc, LfH=LfH, LfF=LfF, DgH=DgH, DgF=DgF)

    def cumulative(self):
        self.LcH, self.LcF, self.texts = {}, {}, []
        for g in (1, 2):
            self.LcH[g] = 1000000000.0 if self.DH[g] < 1e-7 else 100 / self.DH[g]
            self.LcF[g] = 1000000000.0 if self.DF[g] < 1e-7 else 100 / self.DF[g]
            x = fq3(fs5(self.LcH[g]))
            th = " illimitata" if x >= 9999999 else fvq(fq0(x))
            x = fq3(fs5(self.LcF[g]))
            if x >= 9999999:
                tf = " illimitata"
            elif fq0(x) == 0:
                tf = "   -"
            else:
                tf = fvq(fq0(x))
            self.texts += [th, tf]

    # ------------------------------------------------------------ output
    def result(self):
        # RH record 2 ends with RH vector P [11] and [12] as they stand after the run.
        self.rec2[12], self.rec2[13] = self.P[11], self.P[12]
        return {
            "vectors": {
                "q": self.q[1:16], "A": self.A[1:100], "B": self.B[1:100],
                "rhP": self.P[1:13], "rhQ": self.Q[1:11], "rhL": self.L[1:29],
                "rhRecord2": self.rec2[1:14], "rhRecord3": self.rec3[1:11],
                "rfRecord1": self.rf1[1:13], "rfCodes": self.codes[1:31],
                "rfA": self.rfA[1:67], "rfB": self.rfB[1:35], "rfC": self.rfC[1:37],
            },
            "safety": self.safety,
            "lives": {"LcH": [self.LcH[1], self.LcH[2]], "LcF": [self.LcF[1], self.LcF[2]],
                      "DH": [self.DH[1], self.DH[2]], "DF": [self.DF[1], self.DF[2]],
                      "texts": self.texts},
            "pair": {"dw1": self.dw1, "dw2": self.dw2, "alphaT": self.at, "betaB": self.bb,
                     "alphaWt": self.awt, "eps1": self.eps[1], "eps2": self.eps[2],
                     "epsAlpha": self.ea, "epsBeta": self.eb, "zeps2": self.ze2_run,
                     "XB": self.XB_run, "XD": self.XD_run},
        }


def main(argv):
    args = [a for a in argv[1:] if a != "--trace"]
    if len(args) != 1:
        print("usage: crosscheck.py CASE.toml [--trace]", file=sys.stderr)
        return 2
    try:
        try:
            r = Rating(args[0])
        except (ValueError, TypeError, KeyError) as e:
            raise BadInput(str(e))
        r.run()
    except BadInput as e:
        print("bad input: %s" % e, file=sys.stderr)
        return 2
    except (OSError, tomllib.TOMLDecodeError) as e:
        print("cannot read: %s" % e, file=sys.stderr)
        return 1
    except (CalcError, ZeroDivisionError, ValueError, OverflowError) as e:
        print("calculation error: %s" % e, file=sys.stderr)
        return 3
    except ToolRefused as e:
        print("tool refused: %s" % e, file=sys.stderr)
        return 4
    if "--trace" in argv:
        for t in r.trace:
            print(json.dumps(t, default=str), file=sys.stderr)
    print(json.dumps(r.result(), indent=1))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
