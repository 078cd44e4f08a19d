/*
 * Builds the summary in two steps. screenSummary gathers rounded values, fixed labels and result
 * texts from the pair, duty and results into a ScreenSummary. summaryText then lays that data out
 * as plain text in fixed columns. The wording choices (ISO or AGMA, single or cumulative life) are
 * made once in screenSummary, so summaryText only formats. Levels and gears are indexed from 1, as
 * in Duty and Results.
 */
#include "engine/summary.h"

#include <cstddef>

#include "kernel/numtext.h"
#include "kernel/rounding.h"
#include "model/options.h"

namespace tkz {

namespace st = summary_text;

const char* summaryMethodText(int methodCode) {
    switch (methodCode) {
        case kIsoHandbook:
            return st::kMethodIsoHandbook;
        case kIso6336:
            return st::kMethodIso6336;
        case kAgmaHandbook:
            return st::kMethodAgmaHandbook;
        case kAgma2001:
            return st::kMethodAgma2001;
        // An unknown method code gives an empty method text, not an error.
        default:
            return "";
    }
}

ScreenSummary screenSummary(const GearPair& pair, const Duty& duty, int methodCode,
                            const Results& results, const RunLabel& label) {
    ScreenSummary s;
    s.runLabel = label.text;
    s.descriptionLine1 = pair.descriptionLine1;
    s.descriptionLine2 = pair.descriptionLine2;
    s.method = methodCode;
    s.methodText = summaryMethodText(methodCode);
    s.ratio = fq2(pair.z2 / pair.z1);
    s.direction = duty.direction;
    // Only direction code 2 reads as bidirectional; any other value is shown as unidirectional.
    s.directionText = duty.direction == 2 ? st::kBidirectional : st::kUnidirectional;
    s.KA = fq6(duty.KA);
    s.planetary = duty.planetary != 0;

    const bool agma = isAgmaMethod(methodCode);
    s.pittingFatigueLabel = std::string(st::kPittingFatigue) +
                            (agma ? st::kPittingFatigueAgma : st::kPittingFatigueIso);
    s.pittingStaticLabel = st::kPittingStatic;
    s.bendingFatigueLabel = std::string(st::kBendingFatigue) +
                            (agma ? st::kBendingFatigueAgma : st::kBendingFatigueIso);
    s.bendingStaticLabel = st::kBendingStatic;

    // Each level 1..levelCount adds one SummaryLevel and one SummaryMargins, so both vectors end
    // the same length. Margins are copied as stored, while the duty values are rounded.
    for (int i = 1; i <= duty.levelCount; ++i) {
        SummaryLevel level;
        level.level = i;
        level.hours = fq4(duty.hours[i]);
        level.n1 = fq5(fs5(duty.n1[i]));
        level.T1 = fq5(fs5(duty.T1[i]));
        level.P1 = fq5(fs5(duty.P1[i]));
        s.levels.push_back(level);

        SummaryMargins m;
        m.level = i;
        for (int g = 1; g <= 2; ++g) {
            m.SH2[g] = results.SH2[g][i];
            m.SH2stat[g] = results.SH2stat[g][i];
            m.SF[g] = results.SF[g][i];
            m.SFstat[g] = results.SFstat[g][i];
        }
        s.margins.push_back(m);
    }

    // With levelCount 0 or 1 the plain life labels are used.
    const bool several = duty.levelCount > 1;
    s.pittingLifeLabel = several ? st::kPittingLifeCumulative : st::kPittingLife;
    s.breakageLifeLabel = several ? st::kBreakageLifeCumulative : st::kBreakageLife;
    for (int g = 1; g <= 2; ++g) {
        s.pittingLife[g] = results.LcHText[g];
        s.breakageLife[g] = results.LcFText[g];
    }
    return s;
}

namespace {

constexpr std::size_t kLabelWidth = 58;
constexpr std::size_t kValueWidth = 14;

// Width in characters, not bytes: the labels hold "²" and "·".
std::size_t displayWidth(const std::string& text) {
    std::size_t n = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have the pattern 10xxxxxx and are skipped, so "(SH)²", six
        // bytes, counts as five characters.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

std::string padded(std::string text, std::size_t width) {
    const std::size_t w = displayWidth(text);
    // Text already at or past the width is returned whole, never cut, so a long label pushes its
    // value to the right.
    if (w < width) text.append(width - w, ' ');
    return text;
}

std::string row(const std::string& label, const std::string& value) {
    return padded(label, kLabelWidth) + value + "\n";
}

std::string row(const std::string& label, const std::string& pinion, const std::string& wheel) {
    return padded(label, kLabelWidth) + padded(pinion, kValueWidth) + wheel + "\n";
}

std::string rule() {
    // 58 + 2·14 = 86 dashes: a label column and two value columns.
    return std::string(kLabelWidth + 2 * kValueWidth, '-') + "\n";
}

std::string levelHeading(int level) {
    // "Livello", the number and the text run on one line with a blank either side.
    return std::string(st::kLevel) + numberText(level) + " ";
}

}  // namespace

std::string summaryText(const ScreenSummary& s) {
    std::string out;
    out += std::string(st::kTitle) + "\n";
    out += s.runLabel + "\n";
    if (!s.descriptionLine1.empty()) out += s.descriptionLine1 + "\n";
    if (!s.descriptionLine2.empty()) out += s.descriptionLine2 + "\n";
    out += rule();
    out += std::string(st::kMethod) + s.methodText + "\n";
    out += rule();
    out += row(st::kRatio, fVq(s.ratio));
    out += std::string(st::kLoad) + s.directionText + "\n";
    out += row(st::kApplicationFactor, fVq(s.KA));
    out += rule();
    for (const SummaryLevel& l : s.levels) {
        out += row(levelHeading(l.level) + st::kDuration, fVq(l.hours) + st::kHours);
        // The pinion-shaft caption is padded to 26 characters so the speed, torque and power
        // labels start in one column.
        out += row(padded(std::string("  ") + st::kPinionShaft, 26) + st::kSpeed, fVq(l.n1));
        out += row(std::string(26, ' ') + st::kTorque, fVq(l.T1) + st::kNm);
        // A planetary train prints its note in place of the power row, with no value.
        if (s.planetary) {
            out += std::string(26, ' ') + st::kPlanetary + "\n";
        } else {
            out += row(std::string(26, ' ') + st::kPower, fVq(l.P1) + st::kKw);
        }
        out += rule();
    }
    out += "\n";
    out += row(st::kMarginsTitle, st::kPinion, st::kWheel);
    // The per-level heading appears only with more than one level.
    const bool several = s.levels.size() > 1;
    for (const SummaryMargins& m : s.margins) {
        if (several) out += levelHeading(m.level) + st::kMarginsLevelEnd + "\n";
        out += row(s.pittingFatigueLabel, fVq(m.SH2[1]), fVq(m.SH2[2]));
        out += row(s.pittingStaticLabel, fVq(m.SH2stat[1]), fVq(m.SH2stat[2]));
        out += row(s.bendingFatigueLabel, fVq(m.SF[1]), fVq(m.SF[2]));
        out += row(s.bendingStaticLabel, fVq(m.SFstat[1]), fVq(m.SFstat[2]));
    }
    out += rule();
    out += row(s.pittingLifeLabel, s.pittingLife[1], s.pittingLife[2]);
    out += row(s.breakageLifeLabel, s.breakageLife[1], s.breakageLife[2]);
    return out;
}

}  // namespace tkz
