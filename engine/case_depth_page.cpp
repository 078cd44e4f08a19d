#include "engine/case_depth_page.h"

#include <cstddef>

#include "kernel/numtext.h"
#include "kernel/rounding.h"
#include "kernel/utf8.h"
#include "model/factor_set.h"

namespace tkz {

namespace pt = case_depth_page_text;

namespace {

constexpr std::size_t kNoteMax = 64;

// The note as the page shows it: more than 64 characters keep their first 63 and " ...".
std::string shownNote(const std::string& note) {
    std::size_t count = 0;
    std::size_t cut = 0;  // byte length of the first 63 characters
    for (std::size_t pos = 0; pos < note.size();) {
        char32_t cp = 0;
        const std::size_t len = utf8SequenceAt(note, pos, cp);
        pos += len == 0 ? 1 : len;
        ++count;
        if (count == kNoteMax - 1) cut = pos;
    }
    if (count <= kNoteMax) return note;
    return note.substr(0, cut) + " ...";
}

CaseDepthPageLine line(double step, std::vector<std::string> label) {
    CaseDepthPageLine l;
    l.step = step;
    l.label.texts = std::move(label);
    return l;
}

CaseDepthPageLine valued(double step, std::vector<std::string> label, double x,
                         std::vector<std::string> value, bool sigma = false) {
    CaseDepthPageLine l = line(step, std::move(label));
    l.hasValue = true;
    l.value.x = x;
    l.value.sigma = sigma;
    l.value.texts = std::move(value);
    return l;
}

void gearSection(CaseDepthPage& page, const CaseDepth& d, int g, double Mn, bool internal, int code,
                 double firstStep) {
    auto& out = page.lines;
    const char* name = g == 1 ? pt::kPinion : internal ? pt::kWheelInternal : pt::kWheelExternal;
    out.push_back(line(firstStep, {name, pt::kHeadingSeparator, d.heading[g]}));
    out.push_back(valued(1.25, {pt::kCurvature}, 109, {pt::kCurvatureValue, fVq(fq3(d.rC()))}));
    out.push_back(valued(1, {pt::kCorrection}, 109, {pt::kCorrectionValue, fVq(fq4(d.XX()))}));
    const std::string pH = numberText(fq0(d.pH()));
    if (d.levels > 1) {
        out.push_back(valued(1, {pt::kPressure, pt::kEquivalent}, 103, {pt::kPressureEqValue, pH}));
    } else {
        out.push_back(valued(1, {pt::kPressure}, 109.5, {pt::kPressureValue, pH}));
    }
    out.push_back(valued(1, {pt::kHalfWidth}, 109.5, {pt::kHalfWidthValue, fVq(fq3(d.bStar()))}));
    out.push_back(valued(1, {pt::kLimitPressure}, 103,
                         {pt::kLimitPressureValue, numberText(fq0(d.pHlim(g)))}));
    out.push_back(valued(1, {pt::kLimitStress}, 100,
                         {pt::kLimitStressValue, numberText(fq0(d.sigmaIdLim(g)))}, true));
    const bool limited = d.pH() > d.pHlim(g);
    if (limited)
        out.push_back(valued(1, {pt::kPermittedStress}, 102.5,
                             {pt::kPermittedStressValue, numberText(fq0(d.sigmaIdP(g)))}, true));
    std::vector<std::string> depthLabel{pt::kDepth};
    if (code == kCaseCarburised || code == kGasNitrided) depthLabel.push_back(pt::kEffective);
    depthLabel.push_back(pt::kForRH);
    depthLabel.push_back(limited ? pt::kLimited : pt::kUnlimited);
    depthLabel.push_back(pt::kPerMn);
    const double Si = d.Si(g);
    if (Si == 0.0) {
        out.push_back(valued(1.25, depthLabel, 104.5, {pt::kRatioNone}));
        out.push_back(line(1, {pt::kNotSevere}));
    } else {
        out.push_back(valued(1.25, depthLabel, 104.5, {pt::kRatioValue, fVq(fq2(Si / Mn))}));
        out.push_back(valued(1, {pt::kMinimumDepth}, 110, {pt::kMinimumDepthValue, fVq(fq2(Si))}));
    }
    // The NB lines never concern an induction-hardened case that stops short of the root.
    if (Si < 0.15 * Mn && code != kInductionHardened) {
        out.push_back(line(1, {pt::kNote1}));
        CaseDepthPageLine nb = line(1, {pt::kNote2, fVq(fq2(0.15 * Mn)), pt::kNote2End});
        nb.label.x = 2;
        nb.label.sigma = true;
        out.push_back(nb);
    }
}

}  // namespace

CaseDepthPage caseDepthResultPage(const CaseDepth& d, double Mn, bool internal,
                                  const Array1<int, 2>& codes) {
    CaseDepthPage page;
    const int selector = d.gearSelector;
    if (selector < 3) {
        page.firstY = 15;
    } else {
        page.firstY = d.Si(1) < 0.15 * Mn && codes[1] != kInductionHardened ? 2 : 12;
    }
    double step = 0.0;
    for (int g = 1; g <= 2; ++g) {
        if ((g == 1 && selector == 2) || (g == 2 && selector == 1)) continue;
        gearSection(page, d, g, Mn, internal, codes[g], step);
        step = 1.75;
    }
    if (!d.note.empty()) page.lines.push_back(line(1.25, {shownNote(d.note)}));
    return page;
}

std::string caseDepthPageText(const CaseDepthPage& page) {
    constexpr std::size_t kValueColumn = 72;
    auto text = [](const PagePiece& p) {
        std::string s = p.sigma ? "σ" : "";
        for (const std::string& t : p.texts) s += t;
        return s;
    };
    auto width = [](const std::string& s) {
        std::size_t n = 0;
        for (unsigned char c : s)
            if ((c & 0xC0) != 0x80) ++n;
        return n;
    };
    std::string out;
    for (const CaseDepthPageLine& l : page.lines) {
        if (l.step > 1.25 && !out.empty()) out += "\n";
        std::string s(l.label.x > 0 ? 2 : 0, ' ');
        s += text(l.label);
        if (l.hasValue) {
            const std::size_t w = width(s);
            s += std::string(w < kValueColumn ? kValueColumn - w : 1, ' ');
            s += text(l.value);
        }
        out += s + "\n";
    }
    return out;
}

}  // namespace tkz
