/*
 * Builds plain-text listings of a geometry file and of its derived pair. Lines appends "[name]"
 * section headers and key–value lines with the value starting at a fixed column. File values use
 * roundTripText and derived values use numberText.
 */
#include "formats/geometry_listing.h"

#include <string_view>

#include "kernel/numtext.h"
#include "model/working_set.h"

namespace tkz {

namespace {

constexpr std::size_t kKeyWidth = 16;

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. So "αwt"
// counts as 3 characters, not 4 bytes, and aligns like other keys.
std::size_t characters(std::string_view s) {
    std::size_t n = 0;
    for (const char c : s) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

class Lines {
public:
    void section(std::string_view name) {
        out_ += '[';
        out_ += name;
        out_ += "]\n";
    }
    void raw(std::string_view key, std::string_view value) {
        out_ += key;
        const std::size_t n = characters(key);
        // A key shorter than 16 characters is padded to column 16. A longer key still gets one
        // space. For example, "manufacturing" (13 characters) gets 3 spaces.
        out_.append(n < kKeyWidth ? kKeyWidth - n : 1, ' ');
        out_ += value;
        out_ += '\n';
    }
    // A file value: exact.
    void exact(std::string_view key, double v) { raw(key, roundTripText(v)); }
    // A derived value: the plain number form (its leading blank keeps signs aligned).
    void plain(std::string_view key, double v) { raw(key, numberText(v)); }
    void text(std::string_view key, std::string_view v) {
        std::string quoted = "\"";
        quoted += v;
        quoted += '"';
        raw(key, quoted);
    }
    void whole(std::string_view key, long long v) { raw(key, numberText(static_cast<double>(v))); }
    template <typename Range>
    void exactList(std::string_view key, const Range& values) {
        std::string joined;
        for (const auto& v : values) {
            if (!joined.empty()) joined += ", ";
            // Integer lists go through double so that every entry uses the same round-trip form.
            joined += roundTripText(static_cast<double>(v));
        }
        raw(key, joined);
    }
    // The rvalue qualifier moves the buffer out, which is why it is called as std::move(l).str().
    std::string str() && { return std::move(out_); }

private:
    std::string out_;
};

void gearValues(Lines& l, const char* name, const GearData& g) {
    l.section(name);
    l.exact("x", g.x);
    l.exact("da", g.da);
    l.exact("Da", g.Da);
    l.exact("t1", g.t1);
    l.exact("t2", g.t2);
    l.exact("ha0", g.ha0);
    l.exact("rho_a0", g.rhoA0);
    l.exact("spr", g.spr);
    l.text("manufacturing", g.manufacturing);
}

}  // namespace

std::string geometryFileListing(const GeometryFile& file) {
    const GearPair& p = file.pair;
    Lines l;
    l.section("pair");
    l.exact("z1", p.z1);
    l.exact("z2", p.z2);
    l.exact("mn", p.mn);
    l.exact("alpha_n", p.alphaN);
    l.exact("beta", p.beta);
    l.exact("a", p.a);
    l.exact("Bu", p.Bu);
    l.exact("helices", p.helices);
    l.exact("ha", p.haStar);
    l.exact("s", p.s);
    l.exact("q3", p.q[3]);
    l.exact("q4", p.q[4]);
    l.exact("q5", p.q[5]);
    l.exact("q7", p.q[7]);
    l.exact("P", file.P);
    l.text("description", p.description);
    l.text("memo", p.memo);
    l.text("text5", p.record6Text5);
    gearValues(l, "pinion", p.gear[1]);
    gearValues(l, "wheel", p.gear[2]);

    l.section("suppl");
    l.exactList("suppl6", p.supplDoubles);
    // This line shows record 7 as the file holds it. The to_suppl line further down shows the
    // integers in effect after the defaults and record 9.
    if (p.hasRecord7) {
        l.exactList("suppl_ints", file.record7);
    } else {
        l.raw("suppl_ints", "(no record 7)");
    }
    if (p.hasRecord8) {
        for (int row = 1; row <= 10; ++row) {
            l.exactList("suppl_table[" + roundTripText(row) + "]", p.supplTable[row]);
        }
    } else {
        l.raw("suppl_table", "(no record 8)");
    }
    if (p.hasRecord9) {
        l.exactList("record9", file.record9);
    } else {
        l.raw("record9", "(no record 9)");
    }
    l.exactList("to_suppl", p.supplInts);
    return std::move(l).str();
}

std::string derivedPairListing(const DerivedPair& derived) {
    Lines l;
    l.section("derived");
    // For a single gear, only the message line is listed and no derived values follow.
    if (derived.kind == PairKind::SingleGear) {
        l.raw("single_gear",
              "E' stato chiamato un file di ruota singola! Non si può calcolare la resistenza.");
        return std::move(l).str();
    }
    const GearPair& p = derived.pair;
    const CurrentGear pinion = s54900(p);
    const CurrentGear wheel = s55000(p);
    l.plain("d1", pinion.d);
    l.plain("d2", wheel.d);
    l.plain("db1", pinion.db);
    l.plain("db2", wheel.db);
    l.plain("dw1", p.dw1);
    l.plain("dw2", p.dw2);
    l.plain("αt", p.alphaT);
    l.plain("βb", p.betaB);
    l.plain("αwt", p.alphaWt);
    l.plain("k1", p.k1);
    l.plain("k2", p.k2);
    l.plain("ε1", p.eps1);
    l.plain("ε2", p.eps2);
    l.plain("εα", p.epsAlpha);
    l.plain("εβ", p.epsBeta);
    l.plain("Zε²", p.zeps2);
    l.whole("contact_class", p.contactClass);
    l.plain("XB", p.XB);
    l.plain("XD", p.XD);
    l.plain("XB'", p.XBp);
    l.plain("XD'", p.XDp);
    l.plain("Xmin", p.Xmin);
    l.plain("c'", p.levelB[1]);
    l.plain("cγ", p.levelB[4]);
    l.plain("q(3)", p.q[3]);
    l.plain("q(4)", p.q[4]);
    l.plain("q(5)", p.q[5]);
    l.plain("q(7)", p.q[7]);
    l.plain("Bf1", p.Bf1);
    l.plain("Bf2", p.Bf2);
    l.text("description_1", p.descriptionLine1);
    l.text("description_2", p.descriptionLine2);
    return std::move(l).str();
}

}  // namespace tkz
