#include "report/texts.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <unordered_map>

namespace tkz::report {

namespace {

constexpr TextSection kSections[] = {
    TextSection::Common,  TextSection::Geometry,  TextSection::General, TextSection::Pitting,
    TextSection::Bending, TextSection::CaseDepth, TextSection::Plots};

const char* sectionName(TextSection s) {
    switch (s) {
        case TextSection::Common: return "common";
        case TextSection::Geometry: return "geometry";
        case TextSection::General: return "general";
        case TextSection::Pitting: return "pitting";
        case TextSection::Bending: return "bending";
        case TextSection::CaseDepth: return "case depth";
        case TextSection::Plots: return "plots";
    }
    return "?";
}

std::span<const TextEntry> tableOf(TextSection s) {
    switch (s) {
        case TextSection::Common: return commonTexts();
        case TextSection::Geometry: return geometryTexts();
        case TextSection::General: return generalTexts();
        case TextSection::Pitting: return pittingTexts();
        case TextSection::Bending: return bendingTexts();
        case TextSection::CaseDepth: return caseDepthTexts();
        case TextSection::Plots: return plotTexts();
    }
    return {};
}

using Index = std::unordered_map<std::string_view, std::string_view>;

const Index& indexOf(TextSection s) {
    static const std::vector<Index> indexes = [] {
        std::vector<Index> out;
        for (TextSection section : kSections) {
            Index index;
            for (const TextEntry& e : tableOf(section)) index.emplace(e.italian, e.english);
            out.push_back(std::move(index));
        }
        return out;
    }();
    return indexes[static_cast<std::size_t>(s)];
}

struct Missing {
    std::mutex mutex;
    std::vector<std::string> order;
    std::set<std::string> seen;
};

Missing& missing() {
    static Missing m;
    return m;
}

void record(TextSection section, std::string_view italian) {
    Missing& m = missing();
    std::string key = std::string(sectionName(section)) + ": " + std::string(italian);
    std::lock_guard lock(m.mutex);
    if (m.seen.insert(key).second) m.order.push_back(std::move(key));
}

}  // namespace

std::string_view tr(Language lang, TextSection section, std::string_view italian) {
    const Index* tables[] = {&indexOf(section), &indexOf(TextSection::Common)};
    for (const Index* index : tables) {
        const auto it = index->find(italian);
        if (it != index->end()) return lang == Language::Italian ? italian : it->second;
    }
    record(section, italian);
    return italian;
}

std::vector<std::string> missingTexts() {
    Missing& m = missing();
    std::lock_guard lock(m.mutex);
    return m.order;
}

void clearMissingTexts() {
    Missing& m = missing();
    std::lock_guard lock(m.mutex);
    m.order.clear();
    m.seen.clear();
}

std::vector<std::string> duplicateTexts() {
    std::vector<std::string> out;
    for (TextSection section : kSections) {
        std::set<std::string_view> seen;
        for (const TextEntry& e : tableOf(section)) {
            if (!seen.insert(e.italian).second) {
                out.push_back(std::string(sectionName(section)) + ": " + std::string(e.italian));
            }
        }
    }
    return out;
}

}  // namespace tkz::report
