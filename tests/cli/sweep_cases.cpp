#include "tests/cli/sweep_cases.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <utility>

#include "formats/factor_set_file.h"
#include "formats/geometry_file.h"
#include "kernel/angles.h"
#include "kernel/checked.h"
#include "model/options.h"
#include "model/pair_checks.h"
#include "model/pair_derivation.h"

namespace tkz::test {

namespace {

// splitmix64: small, fast, and the same sequence on every compiler and library (the standard
// distributions are not).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double uniform(double lo, double hi) { return lo + (hi - lo) * unit(); }
    double logUniform(double lo, double hi) { return lo * std::pow(hi / lo, unit()); }
    int integer(int lo, int hi) {
        return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    bool chance(double p) { return unit() < p; }
    template <typename T>
    T pick(std::initializer_list<T> values) {
        return values.begin()[next() % values.size()];
    }

private:
    std::uint64_t state_;
};

// A value as typed: rounded to `decimals` places.
double typed(double v, int decimals) {
    const double f = std::pow(10.0, decimals);
    return std::round(v * f) / f;
}

// Three significant digits, as a designer writes a torque or a power.
double threeDigits(double v) {
    const int decimals = 2 - static_cast<int>(std::floor(std::log10(v)));
    if (decimals >= 0) return typed(v, decimals);
    const double f = std::pow(10.0, -decimals);
    return std::round(v / f) * f;
}

std::string num(double v) {
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

std::string boolText(bool b) {
    return b ? "true" : "false";
}

struct Material {
    int code;
    double hlim[2], flimT[2], sac[2], satT[2], say[2];  // ranges lo, hi
};

// Limits by material in ranges the editor's incompatibility page accepts.
constexpr Material kMaterials[] = {
    {10, {300, 500}, {50, 110}, {350, 550}, {60, 120}, {150, 300}},
    {15, {450, 700}, {180, 260}, {500, 750}, {170, 250}, {350, 550}},
    {20, {500, 900}, {200, 340}, {550, 900}, {200, 330}, {500, 850}},
    {26, {1100, 1250}, {250, 345}, {1150, 1300}, {250, 345}, {600, 880}},
    {28, {1100, 1250}, {350, 430}, {1150, 1300}, {350, 420}, {900, 1100}},
    {30, {1300, 1650}, {400, 525}, {1350, 1700}, {380, 520}, {900, 1300}},
    {40, {1100, 1300}, {360, 450}, {1100, 1350}, {350, 450}, {900, 1200}},
    {50, {1100, 1300}, {360, 450}, {1100, 1300}, {350, 450}, {900, 1200}},
};

double in(Rng& r, const double (&range)[2]) {
    return std::round(r.uniform(range[0], range[1]));
}

FactorSet makeFactorSet(Rng& r) {
    FactorSet f;
    f.setName = "Dhf";
    f.caption = "sweep";
    const Material* m[3] = {nullptr, &kMaterials[r.integer(0, 7)], &kMaterials[r.integer(0, 7)]};
    for (int g = 1; g <= 2; ++g) {
        f.materialCode[g] = m[g]->code;
        f.SigmaHlim[g] = in(r, m[g]->hlim);
        f.SigmaFlimT[g] = in(r, m[g]->flimT);
        f.SigmaFlim[g] = std::round(f.SigmaFlimT[g] * r.uniform(0.7, 0.9));
        f.AF[g] = typed(r.uniform(0.9, 1.0), 2);
        f.sac[g] = in(r, m[g]->sac);
        f.Cf[g] = typed(r.uniform(1.0, 1.1), 2);
        f.satT[g] = in(r, m[g]->satT);
        f.sat[g] = std::round(f.satT[g] * r.uniform(0.7, 0.9));
        f.say[g] = in(r, m[g]->say);
        f.Ky[g] = typed(r.uniform(0.6, 1.0), 2);
    }
    f.isoGrade = r.integer(4, 10);
    f.agmaQuality = 16 - f.isoGrade + r.pick({0, 0, 0, -1, 1});
    f.KHbeta = typed(r.uniform(1.0, 1.8), 2);
    f.Km = typed(r.uniform(1.0, 2.0), 2);
    f.ni40 = r.chance(0.2) ? 0.0 : std::round(r.logUniform(32, 460));
    if (r.chance(0.15)) {
        f.Ra = 0.0;
    } else {
        f.Ra = f.isoGrade < 7 ? typed(r.uniform(0.2, 0.9), 1) : typed(r.uniform(1.0, 3.2), 1);
    }
    f.A2H_iso = std::round(r.uniform(13, 16));
    f.A2F_iso = std::round(r.uniform(40, 50));
    f.A2H_agma = std::round(r.uniform(15, 22));
    f.A2F_agma = std::round(r.uniform(40, 56));
    // The hardness factor of a softer wheel run by a case-hardened pinion: HB_2, or the two
    // factors typed instead; otherwise the factors are 1.
    if (f.materialCode[2] < kInductionHardened && f.materialCode[1] >= kCaseCarburised) {
        if (r.chance(0.6)) {
            f.HB2 = std::round(r.uniform(200, 400));
        } else {
            f.ZW2 = typed(r.uniform(1.0, 1.15), 2);
            f.CH2 = typed(r.uniform(1.0, 1.15), 2);
        }
    } else {
        f.ZW2 = 1.0;
        f.CH2 = 1.0;
    }
    return f;
}

// The centre distance of profile-shifted gears (inv αwt = inv αt + 2 tan αn Σx / Σz).
double centreDistance(const GearPair& p) {
    const double alphaT = fat(ftn(p.alphaN) / fcs(p.beta));
    const double zSum = p.z2 + p.s * p.z1;
    const double xSum = p.gear[2].x + p.s * p.gear[1].x;
    const double alphaWt = sAlfa(fnv(alphaT) + 2.0 * ftn(p.alphaN) * xSum / zSum);
    return p.mn * zSum * fcs(alphaT) / (2.0 * fcs(p.beta) * fcs(alphaWt));
}

// The smallest profile shift that keeps a rack-cut gear of z teeth free of undercut.
double undercutLimit(const GearPair& p, double z, double ha0, double rho) {
    const double zn = z / std::pow(fcs(p.beta), 3);
    const double s = fsn(p.alphaN);
    return ha0 - rho * (1.0 - s) - zn * s * s / 2.0;
}

GearPair drawPair(Rng& r, std::string& kind) {
    GearPair p;
    const int form = r.integer(0, 2);  // spur, helical, double helical
    const bool internal = r.chance(0.25);
    p.s = internal ? -1.0 : 1.0;
    p.helices = form == 2 ? 2.0 : 1.0;
    p.beta = form == 0 ? 0.0 : typed(form == 1 ? r.uniform(5, 30) : r.uniform(20, 40), 1);
    p.alphaN = r.chance(0.7) ? 20.0 : r.pick({14.5, 17.5, 22.5, 25.0});
    p.haStar = r.chance(0.75) ? 1.0 : r.pick({0.8, 1.1, 1.2});
    p.mn = r.pick({1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0, 12.0, 16.0, 20.0});
    kind = std::string(internal ? "internal " : "external ") +
           (form == 0 ? "spur" : form == 1 ? "helical" : "double helical");

    p.z1 = r.integer(form == 0 ? 14 : 10, 45);
    const double u = r.logUniform(internal ? 2.0 : 1.0, internal ? 7.0 : 6.0);
    p.z2 = std::max(p.z1, std::round(p.z1 * u));
    if (internal) p.z2 = std::max(p.z2, p.z1 + 15.0);

    for (int g = 1; g <= 2; ++g) {
        GearData& d = p.gear[g];
        d.ha0 = typed(p.haStar + r.pick({0.25, 0.25, 0.3, 0.35, 0.4}), 2);
        d.rhoA0 = typed(r.uniform(0.2, 0.4), 2);
        d.t1 = typed(r.uniform(0.0, 0.05), 3);
        d.t2 = typed(r.uniform(0.0, 0.1), 3);
        d.spr = r.chance(0.2) ? typed(r.uniform(0.01, 0.04), 3) : 0.0;
    }
    const double x1min = std::max(-0.4, undercutLimit(p, p.z1, p.gear[1].ha0, p.gear[1].rhoA0));
    p.gear[1].x = typed(r.uniform(x1min, x1min + 0.7), 3);
    if (internal) {
        p.gear[2].x = typed(r.uniform(-0.2, 0.6), 3);
    } else {
        const double x2min =
            std::max(-0.5, undercutLimit(p, p.z2, p.gear[2].ha0, p.gear[2].rhoA0));
        p.gear[2].x = typed(r.uniform(x2min, x2min + 0.8), 3);
    }
    p.a = centreDistance(p);

    // Tip diameters: the addendum, less the tip shortening that keeps the bottom clearance
    // of an external pair; the limit of contact a chamfer inside the real tip.
    const double a0 = p.mn * (p.z2 + p.s * p.z1) / (2.0 * fcs(p.beta));
    const double k =
        internal ? 0.0 : std::max(0.0, p.gear[1].x + p.gear[2].x - (p.a - a0) / p.mn);
    for (int g = 1; g <= 2; ++g) {
        GearData& d = p.gear[g];
        const double sg = g == 1 ? 1.0 : p.s;
        const double dg = p.mn * p.teeth(g) / fcs(p.beta);
        d.Da = typed(dg + sg * 2.0 * p.mn * (p.haStar + sg * d.x - k), 3);
        d.da = typed(d.Da - sg * r.uniform(0.0, 0.15) * p.mn, 3);
    }

    const double d1 = p.mn * p.z1 / fcs(p.beta);
    const double width = r.uniform(0.2, 1.0) * d1 / p.helices;
    p.Bu = std::round(std::max(width, 5.0 * p.mn));
    p.q[3] = p.z1;
    p.q[4] = p.z2;
    p.q[5] = 2.0 * p.a / (p.z2 / p.z1 + p.s);
    return p;
}

// A pair the geometry program could have written: it passes the intake's check of a pair
// that can exist, derives, its tips stand clear of the base circles and it has at least the
// usual contact ratio.
bool plausible(const GearPair& decoded) {
    if (checkPairData(decoded)) return false;
    try {
        const GearPair p = derivePair(decoded).pair;
        for (int g = 1; g <= 2; ++g) {
            const double db = p.mn * p.teeth(g) / fcs(p.beta) * fcs(p.alphaT);
            if (p.gear[g].da < 1.02 * db || p.gear[g].Da < 1.02 * db) return false;
        }
        return p.epsAlpha >= 1.1 && p.eps1 > 0.2 && p.eps2 > 0.2;
    } catch (const CalcError&) {
        return false;
    }
}

struct CaseText {
    std::string text;
    void line(const std::string& s) { text += s + "\n"; }
};

int writeDuty(Rng& r, const GearPair& pair, CaseText& t) {
    const int levels = r.integer(1, 8);
    const bool planetary = r.chance(0.15);
    const bool powerMode = !planetary && r.chance(0.3);
    t.line("[duty]");
    t.line("ka = " + num(typed(r.uniform(1.0, 2.0), 2)));
    t.line("planetary = " + boolText(planetary));
    t.line(std::string("direction = ") +
           (r.chance(0.25) ? "\"bidirectional\"" : "\"unidirectional\""));

    // The heaviest level from a surface load intensity K = Ft/(b·d1)·(u+1)/u between a lightly
    // and an overloaded pair; pinion speeds from 1 rpm, pitch-line velocities up to 40 m/s.
    const double d1 = pair.mn * pair.z1 / fcs(pair.beta);
    const double u = pair.z2 / pair.z1;
    const double K = r.logUniform(0.1, 20.0);
    double T1 = threeDigits(K * pair.Bu * pair.helices * d1 * d1 / 2000.0 * u / (u + pair.s));
    const double vMax = 40.0;
    const double nMax = vMax * 60000.0 / (kPi * d1);
    const double n1 = typed(std::min(r.logUniform(1.0, 6000.0), nMax), 1);
    // With the power typed, one speed keeps the torques it gives falling with the powers.
    const bool oneSpeed = powerMode || r.chance(0.7);
    std::string list = "levels = [\n";
    for (int i = 1; i <= levels; ++i) {
        const double n = oneSpeed ? n1 : typed(n1 * r.uniform(0.5, 1.0), 1);
        const double hours =
            i > 1 && r.chance(0.1) ? 0.0 : typed(r.logUniform(1.0, 100000.0), 1);
        std::string load;
        if (powerMode) {
            // The torque the power gives must not rise from level to level.
            const double P = std::floor(T1 * n / 9549.297 * 1000.0) / 1000.0;
            load = "p1 = " + num(std::max(P, 0.001));
        } else {
            load = "t1 = " + num(T1);
        }
        list += "  { n1 = " + num(std::max(n, 0.1)) + ", " + load + ", hours = " + num(hours) +
                " },\n";
        if (r.chance(0.7)) T1 = threeDigits(T1 * r.uniform(0.3, 1.0));
    }
    t.line(list + "]");
    return levels;
}

void writeDrive(Rng& r, CaseText& t) {
    if (!r.chance(0.2)) return;
    t.line("[drive]");
    for (int g = 1; g <= 2; ++g) {
        const bool alt = r.chance(0.3);
        t.line(std::string(g == 1 ? "alt1 = " : "alt2 = ") + boolText(alt));
        t.line(std::string(g == 1 ? "c1 = " : "c2 = ") + num(alt ? 1 : r.integer(1, 3)));
    }
    if (r.chance(0.6)) t.line("ksh = " + num(typed(r.uniform(1.0, 1.3), 2)));
}

void writeIso(Rng& r, const GearPair& pair, CaseText& t) {
    t.line("[iso]");
    for (int g = 1; g <= 2; ++g) {
        const std::string n = std::to_string(g);
        if (r.chance(0.3)) t.line("bf" + n + " = " + num(pair.Bu + std::round(r.uniform(0, 10))));
        const double kind = r.unit();
        if (kind < 0.25) {
            t.line("rim" + n + " = " + num(typed(r.uniform(0.5, 5.0), 2)));
        } else if (kind < 0.4) {
            t.line("rim" + n + " = \"unknown\"");
        }
    }
    t.line(std::string("edition = ") + (r.chance(0.5) ? "2006" : "1996"));
    if (r.chance(0.1)) t.line("kh_alpha = " + num(typed(r.uniform(1.0, 2.0), 2)));
    t.line("fictitious_precision = " + boolText(r.chance(0.7)));
    if (r.chance(0.1)) t.line("km = " + num(typed(r.uniform(1.0, 2.0), 2)));
}

// Tooth thickness at the tip of a shaper cutter of z0 teeth and shift x0 whose addendum is
// ha0 + x0 (the gear's tool addendum), in units of mn.
double cutterTipThickness(double alphaN, double z0, double x0, double ha0) {
    const double da = z0 + 2.0 * (ha0 + x0);
    const double alphaA = fac(z0 * fcs(alphaN) / da);
    return da * (kPi / (2.0 * z0) + 2.0 * x0 * ftn(alphaN) / z0 + fnv(alphaN) - fnv(alphaA));
}

// Shaper cutters typed by the user; an internal wheel without one is cut by the default. A
// cutter for an internal wheel has clearly fewer teeth than the wheel, and a cutter's tip is
// wide enough for its tip round.
std::string writeTools(Rng& r, const GearPair& pair, CaseText& t) {
    if (!r.chance(0.4)) return "";
    std::string which;
    std::string lines;
    for (int g = 1; g <= 2; ++g) {
        const int most = g == 2 && pair.s < 0 ? std::min(60, static_cast<int>(pair.z2) - 15) : 60;
        if (most < 20 || !r.chance(0.6)) continue;
        const double z0 = r.integer(20, most);
        const double x0 = typed(r.uniform(-0.1, 0.2), 3);
        const double rho = typed(r.uniform(0.2, 0.35), 3);
        if (cutterTipThickness(pair.alphaN, z0, x0, pair.gear[g].ha0) < 2.0 * rho) continue;
        which += g == 1 ? "P" : "W";
        lines += std::string(g == 1 ? "pinion" : "wheel") + " = { z0 = " + num(z0) +
                 ", x0 = " + num(x0) + ", rho = " + num(rho) + " }\n";
    }
    if (lines.empty()) return "";
    t.line("[tools]");
    t.text += lines;
    return which;
}

}  // namespace

std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::strtoull(v, nullptr, 0) : fallback;
}

std::uint64_t sweepCaseSeed(std::uint64_t base, std::uint64_t k) {
    Rng r(base + k * 0x9E3779B97F4A7C15ull);
    return r.next();
}

SweepCase makeSweepCase(std::uint64_t seed) {
    Rng r(seed);
    SweepCase c;
    c.seed = seed;

    std::string kind;
    GearPair pair = drawPair(r, kind);
    while (!plausible(pair)) pair = drawPair(r, kind);
    pair.description = "sweep case " + std::to_string(seed);

    CaseText t;
    t.line("geometry = \"1\"");
    t.line("factors = 1");
    // Now and then a geometry file without Bu, given in the case instead.
    const bool buInCase = r.chance(0.05);
    if (buInCase) t.line("bu = " + num(pair.Bu));
    const int method = r.integer(kIsoHandbook, kAgma2001);
    t.line(std::string("method = ") + (isIsoMethod(method) ? "\"iso\"" : "\"agma\""));
    t.line(std::string("version = ") +
           (isHandbookMethod(method) ? "\"handbook\"" : "\"standard\""));
    c.levels = writeDuty(r, pair, t);
    writeDrive(r, t);
    writeIso(r, pair, t);
    const std::string cutters = writeTools(r, pair, t);

    c.files.geometry = pair;
    if (buInCase) c.files.geometry.Bu = 0.0;
    c.files.factorSet = makeFactorSet(r);
    c.caseToml = t.text;
    c.kind = kind;
    c.method = method;
    c.cutters = !cutters.empty();
    c.summary = kind + " z " + num(pair.z1) + "/" + num(pair.z2) + " mn " + num(pair.mn) +
                " beta " + num(pair.beta) + ", materials " +
                num(c.files.factorSet.materialCode[1]) + "/" +
                num(c.files.factorSet.materialCode[2]) + ", method " + num(method) +
                (cutters.empty() ? "" : ", cutters " + cutters);
    return c;
}

std::string describePair(const GearPair& p) {
    std::string s = "description = \"" + p.description + "\"\nz1 = " + num(p.z1) + "\nz2 = " + num(p.z2) + "\nmn = " + num(p.mn) +
                    "\nalpha_n = " + num(p.alphaN) + "\nbeta = " + num(p.beta) +
                    "\na = " + num(p.a) + "\nBu = " + num(p.Bu) + "\nhelices = " +
                    num(p.helices) + "\nha = " + num(p.haStar) + "\ns = " + num(p.s) + "\n";
    for (int g = 1; g <= 2; ++g) {
        const GearData& d = p.gear[g];
        s += std::string(g == 1 ? "[pinion]" : "[wheel]") + "\nx = " + num(d.x) +
             "\nda = " + num(d.da) + "\nDa = " + num(d.Da) + "\nt1 = " + num(d.t1) +
             "\nt2 = " + num(d.t2) + "\nha0 = " + num(d.ha0) + "\nrho_a0 = " + num(d.rhoA0) +
             "\nspr = " + num(d.spr) + "\n";
    }
    return s;
}

void writeSweepCase(const SweepCase& c, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::string text = c.caseToml;
    const std::string head = "geometry = \"1\"\nfactors = 1\n";
    text.replace(0, head.size(), "geometry = \"file1\"\nfactors = \"dhf\"\n");
    std::ofstream(folder / "case.toml", std::ios::binary) << text;
    std::ofstream(folder / "crosscheck.toml", std::ios::binary) << "pair = \"pair.toml\"\n" << text;
    std::ofstream(folder / "pair.toml", std::ios::binary) << describePair(c.files.geometry);
    writeGeometryFile(folder / "file1", geometryFileOf(c.files.geometry));
    writeFactorSet(folder / "dhf", c.files.factorSet);
}

}  // namespace tkz::test
