#include "model/pair_checks.h"

#include <cmath>
#include <string>

#include "kernel/angles.h"
#include "kernel/numtext.h"
#include "kernel/rounding.h"

namespace tkz {

namespace {

// A tip diameter may lie exactly on a limit of the line of action (the geometry program
// computes it there): the comparisons allow for the rounding of the file's values.
constexpr double kTolerance = 1e-9;

Refusal refuse(const char* item, double value, std::string reason, std::string text) {
    Refusal r;
    r.item = item;
    r.value = value;
    r.reason = std::move(reason);
    r.dialogueText = std::move(text);
    return r;
}

// Shown to 0.001, in the file convention of numbers (never through the C locale).
std::string ratio(double v) {
    return roundTripText(fq3(v));
}

std::string mm(double v) {
    return ratio(v) + " mm";
}

// The window's form: decimal comma, a blank in front.
std::string ratioIt(double v) {
    return fVq(fq3(v));
}

std::string mmIt(double v) {
    return ratioIt(v) + " mm";
}

// The values of the basic record: sign, module, angles, widths, tooth numbers, centre distance.
std::optional<Refusal> checkRecord(const GearPair& p) {
    if (p.s != 1.0 && p.s != -1.0) {
        return refuse("s", p.s, "the sign of the pair must be 1 (external) or -1 (internal wheel)",
                      "il segno della coppia deve essere 1 (esterna) o -1 (ruota interna)");
    }
    if (!(p.mn > 0.0)) {
        return refuse("mn", p.mn, "the normal module must be above 0",
                      "il modulo normale deve essere maggiore di 0");
    }
    if (!(p.alphaN > 0.0 && p.alphaN < 90.0)) {
        return refuse("alpha_n", p.alphaN,
                      "the normal pressure angle must be above 0 and below 90 degrees",
                      "l'angolo di pressione normale deve essere fra 0 e 90 gradi");
    }
    if (!(p.beta >= 0.0 && p.beta < 90.0)) {
        return refuse("beta", p.beta, "the helix angle must be from 0 to below 90 degrees",
                      "l'angolo d'elica deve essere da 0 a meno di 90 gradi");
    }
    if (!(p.Bu >= 0.0)) {
        return refuse("Bu", p.Bu, "the useful face width must not be negative (0: not given)",
                      "la larghezza di fascia utile non può essere negativa");
    }
    if (p.z1 == 0.0) return std::nullopt;  // a single gear: no pair to check
    if (!(p.z1 > 0.0)) {
        return refuse("z1", p.z1, "the number of teeth of the pinion must be above 0",
                      "il numero di denti del pignone deve essere maggiore di 0");
    }
    if (!(p.z2 > 0.0)) {
        return refuse("z2", p.z2, "the number of teeth of the wheel must be above 0",
                      "il numero di denti della ruota deve essere maggiore di 0");
    }
    if (p.s < 0.0 && !(p.z2 > p.z1)) {
        return refuse("z2", p.z2, "an internal wheel must have more teeth than its pinion",
                      "la ruota interna deve avere più denti del pignone");
    }
    if (!(p.a > 0.0)) {
        return refuse("a", p.a, "the centre distance must be above 0",
                      "l'interasse deve essere maggiore di 0");
    }
    return std::nullopt;
}

}  // namespace

std::optional<Refusal> checkPairData(const GearPair& p) {
    if (auto r = checkRecord(p)) return r;
    if (p.z1 == 0.0) return std::nullopt;

    const double rad = 1.0 / kDegPerRad;
    const double cosBeta = std::cos(p.beta * rad);
    const double alphaT = std::atan(std::tan(p.alphaN * rad) / cosBeta);
    const double mt = p.mn / cosBeta;
    const double db[3] = {0.0, mt * p.z1 * std::cos(alphaT), mt * p.z2 * std::cos(alphaT)};
    const char* daItem[3] = {"", "pinion.da", "wheel.da"};
    const char* gearName[3] = {"", "pinion", "wheel"};
    const char* gearNameIt[3] = {"", "del pignone", "della ruota"};

    // The tip circle (the limit of contact) must reach the line of action, which touches the
    // base circle.
    for (int g = 1; g <= 2; ++g) {
        const double da = p.gear[g].da;
        if (!(da > db[g] * (1.0 + kTolerance))) {
            return refuse(daItem[g], da,
                          std::string("the tip diameter of the ") + gearName[g] +
                              " must exceed its base diameter (" + mm(db[g]) +
                              "): the tip circle does not reach the line of action",
                          std::string("il diametro di testa ") + gearNameIt[g] +
                              " deve superare quello di base," + mmIt(db[g]));
        }
    }

    // The working pressure angle: the centre distance must exceed the distance at which the
    // base circles would touch (external) or the difference of their radii (internal).
    const double baseDistance = (db[2] + p.s * db[1]) / 2.0;
    const double cosAlphaWt = baseDistance / p.a;
    if (!(cosAlphaWt < 1.0)) {
        return refuse("a", p.a,
                      "the centre distance must exceed " + mm(baseDistance) +
                          ", where the base circles meet: there is no line of action",
                      "l'interasse deve superare" + mmIt(baseDistance) +
                          " (le circonferenze di base si toccano)");
    }
    const double tanAlphaWt = std::tan(std::acos(cosAlphaWt));

    // The path of contact in base pitches, from the pitch point: ε1 towards the pinion's tip,
    // ε2 towards the wheel's tip; each must stay on the line of action between the points of
    // tangency T1 and T2 (beyond them the tooth would cut into the other's root).
    double tanAlphaA[3] = {};
    for (int g = 1; g <= 2; ++g) {
        const double k = p.gear[g].da / db[g];
        tanAlphaA[g] = std::sqrt(k * k - 1.0);
    }
    const double twoPi = 2.0 * kPi;
    const double eps1 = p.z1 * (tanAlphaA[1] - tanAlphaWt) / twoPi;
    const double eps2 = p.s * p.z2 * (tanAlphaA[2] - tanAlphaWt) / twoPi;
    const double epsAlpha = eps1 + eps2;
    if (!(epsAlpha > 0.0)) {
        return refuse("a", p.a,
                      "the contact ratio comes out as " + ratio(epsAlpha) +
                          ": the tip circles do not meet on the line of action (the centre "
                          "distance is too large for the tip diameters)",
                      "il rapporto di condotta risulta" + ratioIt(epsAlpha) +
                          ": le circonferenze di testa non si incontrano sulla retta d'azione");
    }
    // Lengths from the pitch point to T1 and (external pair) to T2, in base pitches.
    const double toT1 = p.z1 * tanAlphaWt / twoPi;
    const double toT2 = p.z2 * tanAlphaWt / twoPi;
    const auto beyond = [](double eps, double limit) {
        return eps > limit * (1.0 + kTolerance) + kTolerance;
    };
    if (beyond(eps2, toT1)) {
        return refuse("wheel.da", p.gear[2].da,
                      "with the centre distance a = " + mm(p.a) +
                          " the contact of the wheel's tip runs past the pinion's base circle "
                          "(contact ratio " +
                          ratio(epsAlpha) +
                          "): the teeth would cut into each other, the pair cannot exist",
                      "con l'interasse dato la testa della ruota oltrepassa la circonferenza di "
                      "base del pignone: la coppia non può esistere");
    }
    if (p.s > 0.0 && beyond(eps1, toT2)) {
        return refuse("pinion.da", p.gear[1].da,
                      "with the centre distance a = " + mm(p.a) +
                          " the contact of the pinion's tip runs past the wheel's base circle "
                          "(contact ratio " +
                          ratio(epsAlpha) +
                          "): the teeth would cut into each other, the pair cannot exist",
                      "con l'interasse dato la testa del pignone oltrepassa la circonferenza di "
                      "base della ruota: la coppia non può esistere");
    }
    return std::nullopt;
}

}  // namespace tkz
