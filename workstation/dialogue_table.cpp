// Which object serves each dialogue: the real one when its header exists, else a stand-in
// that tells the user the function is not there yet and gives the menu back.
#include <memory>

#include "workstation/dialogue.h"
#include "workstation/workstation.h"

#if __has_include("workstation/dialog_geometry.h")
#include "workstation/dialog_geometry.h"
#define TKZ_HAVE_GEOMETRY 1
#endif
#if __has_include("workstation/dialog_duty.h")
#include "workstation/dialog_duty.h"
#define TKZ_HAVE_DUTY 1
#endif
#if __has_include("workstation/dialog_duty_multiple.h")
#include "workstation/dialog_duty_multiple.h"
#define TKZ_HAVE_MULTIPLE_DRIVE 1
#endif
#if __has_include("workstation/dialog_duty_face_widths.h")
#include "workstation/dialog_duty_face_widths.h"
#define TKZ_HAVE_FACE_WIDTHS 1
#endif
#if __has_include("workstation/dialog_duty_rim.h")
#include "workstation/dialog_duty_rim.h"
#define TKZ_HAVE_RIM 1
#endif
#if __has_include("workstation/dialog_factors.h")
#include "workstation/dialog_factors.h"
#define TKZ_HAVE_FACTORS 1
#endif
#if __has_include("workstation/dialog_tools.h")
#include "workstation/dialog_tools.h"
#define TKZ_HAVE_TOOLS 1
#endif
#if __has_include("workstation/dialog_options.h")
#include "workstation/dialog_options.h"
#define TKZ_HAVE_OPTIONS 1
#endif
#if __has_include("workstation/dialog_summary.h")
#include "workstation/dialog_summary.h"
#define TKZ_HAVE_SUMMARY 1
#endif
#if __has_include("workstation/dialog_case_depth.h")
#include "workstation/dialog_case_depth.h"
#define TKZ_HAVE_CASE_DEPTH 1
#endif
#if __has_include("workstation/dialog_target_life.h")
#include "workstation/dialog_target_life.h"
#define TKZ_HAVE_TARGET_LIFE 1
#endif

namespace tkz::workstation {

const char* dialogueTitle(DialogueId id) {
    switch (id) {
        case DialogueId::Geometry:
            return "apri file";
        case DialogueId::Duty:
            return "prestazioni";
        case DialogueId::MultipleDrive:
            return "azionamenti multipli";
        case DialogueId::FaceWidths:
            return "larghezze di fascia";
        case DialogueId::RimThickness:
            return "spessore della corona";
        case DialogueId::Factors:
            return "dati tkz";
        case DialogueId::Tools:
            return "utensili definiti";
        case DialogueId::Options:
            return "opzioni ISO";
        case DialogueId::Summary:
            return "output video sintetico";
        case DialogueId::CaseDepth:
            return "spessore d'indurimento";
        case DialogueId::TargetLife:
            return "durata voluta";
    }
    return "";
}

namespace {

// Every entry ends the dialogue at once: nothing is left waiting for a key.
class StandIn : public FactorDialogue {
public:
    StandIn(Workstation& ws, DialogueId id) : ws_(ws), id_(id) {}
    void open() override { ws_.notAvailable(id_); }
    void keyLine(int) override { ws_.notAvailable(id_); }
    void boxKey(const std::string&, int& key) override {
        key = 0;
        ws_.notAvailable(id_);
    }
    void boxClick(const std::string&) override { ws_.notAvailable(id_); }
    void windowClick() override { ws_.notAvailable(id_); }
    // Nothing is pending without the factor step: the rating goes on with what it has.
    void sDatiTkz() override {}
    void completeCheck() override { ws_.notAvailable(id_); }

private:
    Workstation& ws_;
    DialogueId id_;
};

template <typename D>
void put(DialogueTable& t, DialogueId id, std::unique_ptr<D> d) {
    t.byId[static_cast<int>(id)] = std::move(d);
}

}  // namespace

DialogueTable makeDialogueTable(Workstation& ws) {
    DialogueTable t;
    for (int i = 0; i < kDialogueCount; ++i)
        t.byId[i] = std::make_unique<StandIn>(ws, static_cast<DialogueId>(i));
#ifdef TKZ_HAVE_GEOMETRY
    put(t, DialogueId::Geometry, makeGeometryDialogue(ws));
#endif
#ifdef TKZ_HAVE_DUTY
    put(t, DialogueId::Duty, makeDutyDialogue(ws));
#endif
#ifdef TKZ_HAVE_MULTIPLE_DRIVE
    put(t, DialogueId::MultipleDrive, makeMultipleDriveDialogue(ws));
#endif
#ifdef TKZ_HAVE_FACE_WIDTHS
    put(t, DialogueId::FaceWidths, makeFaceWidthDialogue(ws));
#endif
#ifdef TKZ_HAVE_RIM
    put(t, DialogueId::RimThickness, makeRimDialogue(ws));
#endif
#ifdef TKZ_HAVE_FACTORS
    {
        std::unique_ptr<FactorDialogue> f = makeFactorDialogue(ws);
        t.factors = f.get();
        put(t, DialogueId::Factors, std::move(f));
    }
#else
    t.factors = static_cast<StandIn*>(t.byId[static_cast<int>(DialogueId::Factors)].get());
#endif
#ifdef TKZ_HAVE_TOOLS
    put(t, DialogueId::Tools, makeToolsDialogue(ws));
#endif
#ifdef TKZ_HAVE_OPTIONS
    put(t, DialogueId::Options, makeOptionsDialogue(ws));
#endif
#ifdef TKZ_HAVE_SUMMARY
    put(t, DialogueId::Summary, makeSummaryDialogue(ws));
#endif
#ifdef TKZ_HAVE_CASE_DEPTH
    put(t, DialogueId::CaseDepth, makeCaseDepthDialogue(ws));
#endif
#ifdef TKZ_HAVE_TARGET_LIFE
    put(t, DialogueId::TargetLife, makeTargetLifeDialogue(ws));
#endif
    return t;
}

}  // namespace tkz::workstation
