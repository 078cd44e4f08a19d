#include "report/section_geometry.h"

#include <charconv>
#include <cmath>

#include "kernel/numtext.h"
#include "kernel/rounding.h"
#include "ui/utf8.h"

namespace tkz::report {

namespace {

constexpr TextSection kSec = TextSection::Geometry;

// Characters from..from+count-1 (1-based) of a text; fewer at its end.
std::u32string midChars(const std::u32string& text, int from, int count) {
    const auto start = static_cast<std::size_t>(from - 1);
    if (start >= text.size()) return {};
    return text.substr(start, static_cast<std::size_t>(count));
}

std::string encode(std::u32string_view chars) {
    std::string out;
    for (const char32_t c : chars) out += ui::utf8Of(c);
    return out;
}

// The number text of x, but never in the exponent form: the helix-angle conversion reads
// digits at fixed places of it, and "5E-05" would read as five hundred minutes.
std::string decimalText(double x, int decimals) {
    std::string text = numberText(x);
    if (text.find('E') == std::string::npos) return text;
    char buf[400];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::fixed, decimals);
    std::string digits(buf, res.ptr);
    if (digits.find('.') != std::string::npos) {
        while (digits.back() == '0') digits.pop_back();
        if (digits.back() == '.') digits.pop_back();
    }
    if (digits.rfind("0.", 0) == 0) digits.erase(0, 1);
    if (digits == "0") digits.clear();
    return (x < 0 ? "-" : " ") + digits;
}

std::string wholeDigits(double v) {
    std::string t = numberText(v);
    if (!t.empty() && t.front() == ' ') t.erase(0, 1);
    return t;
}

std::string twoDigits(double v) {
    std::string t = wholeDigits(v);
    return t.size() < 2 ? "0" + t : t;
}

// Label at x = 0, then the cursor to the value column.
void labelAt(Report& r, double spacing, std::string_view italian, double valueX) {
    r.page.sL0y(spacing);
    r.page.text(r.tr(kSec, italian));
    r.page.sLxy(valueX);
}

void printPairLine(Report& r) {
    ReportPrinter& p = r.page;
    const GeocarFile& f = r.data.geocar;
    p.sL0y(1.2);
    if (r.english()) {
        // The English report names the pair in one phrase: "GENERAL DATA  -  Spur External
        // Gear Pair".
        std::string line = "GENERAL DATA  -  ";
        line += f.beta == 0.0 ? "Spur" : (f.helices < 1.5 ? "Helical" : "Herringbone");
        line += f.s > 0 ? " External" : " Internal";
        line += " Gear Pair";
        p.text(line);
        return;
    }
    std::string line = "DATI DI COPPIA :";
    line += "  Ingranaggio ";
    line += f.s > 0 ? "esterno" : "interno";
    line += " a denti ";
    line += f.beta == 0.0 ? "diritti" : (f.helices < 1.5 ? "elicoidali" : "bielicoidali");
    p.text(line);
}

void printPairData(Report& r) {
    ReportPrinter& p = r.page;
    const GeocarFile& f = r.data.geocar;
    printPairLine(r);

    labelAt(r, 2.0, "Interasse di funzionamento", 109);
    p.text("A'  =" + r.fVq(fq6(f.a())));

    p.sL0y(1.0);
    p.text(r.tr(kSec, "Larghezza utile di dentatura"));
    p.text(f.helices >= 1.5 ? r.tr(kSec, " (di una fascia)") : std::string_view(" "));
    p.sLxy(109);
    p.text("Bu =" + r.fVq(fq3(f.Bu)));

    labelAt(r, 1.0, "Modulo normale di riferimento", 109);
    p.text("Mn =" + r.fVq(fq6(f.mn)));

    labelAt(r, 1.0, "Angolo di pressione normale di riferimento", 109);
    p.sLq('a');
    p.text("n =" + r.fVq(fq6(f.alphaN)));

    if (f.beta != 0.0) {
        labelAt(r, 1.0, "Angolo d'elica di riferimento", 109);
        p.text(" ß  =" + r.fVq(fq6(f.beta)));
        if (std::fabs(ffp(f.beta)) > 1e-7) {
            p.sL0y(1.0);
            p.sLxy(109);
            p.text(" ß  =" + helixAngleDms(f.beta));
        }
    }

    labelAt(r, 1.5, "Angolo di pressione trasversale di funzionamento", 109);
    p.sLq('a');
    p.text("t'  =" + r.fVq(fq6(f.alphaWt())));

    labelAt(r, 1.0, "Diametro primitivo di funzionamento del pignone", 109);
    p.text("D1' =" + r.fVq(fq3(f.dw1())));
    labelAt(r, 1.0, "Diametro primitivo di funzionamento della ruota", 109);
    p.text("D2' =" + r.fVq(fq3(f.dw2())));

    const double dm1 = f.q[5];
    if (fq3(dm1) != fq3(f.dw1())) {
        labelAt(r, 1.5, "Ruote virtuali - Diam. primit. (medio) del pignone reale", 106);
        p.text("Dm1 =" + r.fVq(fq3(dm1)));
    }

    labelAt(r, 1.5, "Rapp. di condotta di addendum risp. per ruota e pignone", 109);
    p.sLq('e');
    p.text("2 =" + r.fVq(fq3(f.eps2())) + " ,");
    p.sLxy(134);
    p.sLq('e');
    p.text("1 =" + r.fVq(fq3(f.eps1())));

    labelAt(r, 1.0, "Rapp. di condotta trasversale e risp. di ricopr. di fascia", 109);
    p.sLq('e');
    p.sLxy(111.6);
    p.sLq('a');
    p.text(" =" + r.fVq(fq3(f.epsAlpha())) + " ,");
    p.sLxy(134);
    p.sLq('e');
    p.text("ß =" + r.fVq(fq3(f.epsBeta())));
    p.rule(Rule::Inner);
}

void printToolRadius(Report& r, double code) {
    ReportPrinter& p = r.page;
    const bool tip = code < 100;
    const double value = tip ? code : code - 1000;
    p.sL0y(1.0);
    p.text(r.tr(kSec, tip ? "Raggio di arrotondamento di testa dell'utensile: "
                          : "Raccordo di piede in sez. trasversale di raggio: "));
    if (value == 0) {
        p.text(r.tr(kSec, "nullo"));
        return;
    }
    p.text(r.tr(kSec, value < 0.2 ? "stretto" : (value < 0.3 ? "medio" : "ampio")));
    p.sLxy(108);
    p.sLq('r');
    p.text(std::string(tip ? "a0 =" : "ft =") + r.fVq(fq4(value)) + " · Mn");
}

void printGearBlock(Report& r, const ReportGear& gear) {
    ReportPrinter& p = r.page;
    const GeocarFile& f = r.data.geocar;
    p.sL0y(1.2);
    p.text(r.tr(kSec, gear.label));

    labelAt(r, 2.0, "Numero di denti", 110);
    p.text("Z  =" + r.fVq(fq6(gear.z)));
    labelAt(r, 1.0, "Coefficiente di spostamento", 110);
    p.text("X  =" + r.fVq(fq8(gear.x)));
    if (gear.sg < 0) {
        p.sL0y(1.0);
        p.text("  ( X =" + r.fVq(fq8(-gear.x)) + std::string(r.tr(kSec, "  secondo DIN 3960)")));
    }
    labelAt(r, 1.0, "Diametro di testa", 109);
    p.text("Da =" + r.fVq(fq3(gear.Da)));
    if (fq3(gear.da) != fq3(gear.Da)) {
        labelAt(r, 1.0, "Diametro Limite di contatto in testa", 108);
        p.text("DaL =" + r.fVq(fq3(gear.da)));
    }
    labelAt(r, 1.5, "Addendum di utensile", 108);
    p.text("Ha0 =" + r.fVq(fq4(gear.ha0)) + " · Mn");

    printToolRadius(r, gear.rhoA0);

    p.sL0y(1.0);
    p.text(toolProfileLine(r, gear.name, gear.spr != 0, fq3(f.dw1()) != fq3(f.q[5])));
    const std::string tail = toolTextTail(gear.name);
    if (!tail.empty()) {
        p.sL0y(1.0);
        p.text(tail);
    }

    p.sL0y(1.5);
    std::string material(r.tr(kSec, "Materiale: "));
    const std::string_view key = materialText(gear.materialCode, hardSteelOf(r.data, gear.g));
    if (!key.empty()) material += r.tr(kSec, key);
    p.text(material);
}

void printElasticity(Report& r) {
    ReportPrinter& p = r.page;
    const GeocarFile& f = r.data.geocar;
    p.sL0y(1.2);
    p.text(r.tr(kSec, "Dati di elasticità della coppia:"));
    labelAt(r, 1.5, "Modulo di elasticità longitudinale", 109);
    p.text("Em =" + r.plain(f.q[7]));
    labelAt(r, 1.0, "Fattore di elasticità per la pressione di Hertz", 109);
    p.text("ZE  =" + r.fVq(fq3(f.q[6])));
    p.rule(Rule::Full);
}

}  // namespace

void printGeometrySection(Report& r) {
    printPairData(r);
    printGearBlock(r, r.data.s54900());
    r.page.rule(Rule::Inner);
    printGearBlock(r, r.data.s55000());
    r.page.rule(Rule::Inner);
    printElasticity(r);
    r.page.endPage();
}

std::string helixAngleDms(double betaDeg) {
    const double q = fq12(betaDeg);
    const std::string sign = q < 0 ? "-" : " ";
    const std::string number = decimalText(std::fabs(q), 12);
    const std::size_t point = number.find('.');
    if (point == std::string::npos) return sign + wholeDigits(std::fabs(q)) + "°00'00\"";

    const std::string padded = number + "00000000";
    double degrees = lenientNumber(std::string_view(padded).substr(0, point));
    const double fraction = lenientNumber(std::string_view(padded).substr(point));

    // m carries the minutes in its first two decimals and the seconds (as a fraction of a
    // minute) in the rest.
    const double m = fq8(fraction * 60 / 100);
    const std::string mt = decimalText(m, 8);
    double minutes = fq0(100 * lenientNumber(std::string_view(mt).substr(0, 4)));
    const std::string rest = mt.size() > 4 ? mt.substr(4) : std::string();
    double seconds = fq0(60 * lenientNumber("." + rest));

    if (seconds == 60) {
        seconds = 0;
        minutes += 1;
    }
    if (minutes == 60) {
        minutes = 0;
        degrees += 1;
    }
    return sign + wholeDigits(degrees) + "° " + twoDigits(minutes) + "' " + twoDigits(seconds) +
           "''";
}

std::string_view materialText(int code, bool hardSteel, bool shortNodular) {
    switch (code) {
        case 10: return "ghisa grigia.";
        case 15:
            return shortNodular ? "ghisa sferoidale." : "ghisa sferoidale perlitica o bainitica.";
        case 20: return hardSteel ? "acciaio legato bonificato." : "acciaio non indurito in superficie.";
        case 26: return "acciaio bonificato - tempra a induzione non estesa al piede.";
        case 28: return "acciaio bonificato - tempra a induzione estesa al piede.";
        case 30: return "acciaio cementato.";
        case 40: return "acciaio con nitrurazione gassosa.";
        case 50: return "acciaio con trattamento di superficie.";
        default: return {};
    }
}

bool hardSteelOf(const ReportData& d, int g) {
    if (!d.rh) return false;
    return d.rh->L[g] > 699 || d.rh->L[2 + g] > 699;
}

std::string toolProfileLine(const Report& r, std::string_view toolText, bool protuberance,
                            bool fictitious) {
    const std::u32string chars = ui::decodeUtf8(toolText);
    std::string line;
    if (protuberance) line += r.tr(kSec, "Utensile con protuberanza. ");
    if (midChars(chars, 10, 5) == U" arbi") {
        line += r.tr(kSec, "Profilo utensile: speciale - ");
        if (fictitious) line += r.tr(kSec, "Dati fittizi - ");
    } else {
        std::string cls;
        if (midChars(chars, 10, 3) == U" I ") {
            cls = "I";
        } else if (midChars(chars, 10, 4) == U" II ") {
            cls = "II";
        } else if (midChars(chars, 10, 4) == U" IV ") {
            cls = "IV";
        } else if (midChars(chars, 10, 5) == U" III ") {
            cls = "III";
        }
        line += r.tr(kSec, "Profilo: ");
        line += cls + " DIN 3972 - ";
    }
    for (int at = 14; at <= 35; ++at) {
        const std::u32string group = midChars(chars, at, 4);
        std::string_view finish;
        if (group == U"fini") finish = "Finitura d'utensile.";
        if (group == U"rett") finish = "Rettifica o skiving.";
        if (group == U"sbar") finish = "Sbarbatura.";
        if (!finish.empty()) {
            line += r.tr(kSec, finish);
            break;
        }
    }
    return line;
}

std::string toolTextTail(std::string_view toolText) {
    const std::u32string chars = ui::decodeUtf8(toolText);
    if (chars.size() < 49) return {};
    return encode(std::u32string_view(chars).substr(48));
}

}  // namespace tkz::report
