#include "workstation/workstation.h"

#include <exception>

#include "engine/calc.h"
#include "engine/dynamic_factor.h"
#include "engine/tool_refused.h"
#include "formats/codici.h"
#include "formats/result_files.h"
#include "formats/write_problem.h"
#include "kernel/checked.h"
#include "kernel/numtext.h"
#include "model/duty_rules.h"
#include "ui/keys.h"
#include "ui/launcher.h"
#include "workstation/case_depth_files.h"
#include "workstation/help_page.h"
#include "workstation/layout.h"
#include "workstation/temp_files.h"
#include "workstation/texts.h"

namespace tkz::workstation {

namespace {

constexpr int kSplashMs = 4000;
constexpr double kLineHeight = 4.3;  // one text line in text-area units
// Marks a click on the window among the input that waits for the end of the splash.
constexpr int kWindowClick = -1;

int controlNumber(const std::string& name, ui::ControlKind kind) {
    const auto id = ui::parseControlName(name);
    return (id && id->kind == kind) ? id->number : 0;
}

// Whatever waited for a key (a summary page, the option menu, the archive list, a question of
// the output launch) is left, and the menu's dialogue code is back.
void leaveWaitingDialogue(WorkstationState& s) {
    s.dialogueCode = kMenu;
    s.outputPage = 0;
    s.helpFlag = 0;
    s.options().optionsFlag = 0;
    s.duty().faceWidthQuestion = 0;
    if (s.duty().rimState == 1) s.duty().rimState = 0;
}

}  // namespace

Workstation::Workstation(Variant variant, std::filesystem::path folder)
    : variant_(variant), folder_(std::move(folder)) {
    DialogueTable table = makeDialogueTable(*this);
    dialogues_ = std::move(table.byId);
    factors_ = table.factors;
}

Workstation::~Workstation() = default;

const char* Workstation::formName() const {
    return hasTargetLife() ? "TKZaut_M" : "TKZaut";
}

Dialogue& Workstation::dialogue(DialogueId id) {
    return *dialogues_[static_cast<int>(id)];
}

FactorDialogue& Workstation::factorDialogue() {
    return *factors_;
}

void Workstation::setDialogue(DialogueId id, std::unique_ptr<Dialogue> dialogue) {
    if (id == DialogueId::Factors) throw ui::UiError("the factor step takes a FactorDialogue");
    dialogues_[static_cast<int>(id)] = std::move(dialogue);
}

void Workstation::setFactorDialogue(std::unique_ptr<FactorDialogue> dialogue) {
    factors_ = dialogue.get();
    dialogues_[static_cast<int>(DialogueId::Factors)] = std::move(dialogue);
}

// ---- start-up ----------------------------------------------------------------------------

void Workstation::onStart() {
    startUp();
}

void Workstation::startUp() {
    WorkstationState& s = state_;
    // 1. Measures and layout.
    s.windowWidthPx = windowWidth();
    layOutControls(*this);
    setCaption(hasTargetLife() ? text::kCaptionWithTargetLife : text::kCaptionBase);
    // 2. Fonts.
    s.baseFontSize = applyFonts(*this, s.windowWidthPx);
    if (!narrowWindow()) textArea().setFontBold(true);
    // 3. The menu title.
    label(8).text = text::kMenuTitle;
    // 4. Initial state (the toggles' captions are the layout's).
    Duty& duty = s.duty();
    duty.contacts[1] = 1;
    duty.contacts[2] = 1;
    duty.direction = 1;
    duty.Ksh = 1.0;
    duty.multipleDrive = 0;
    s.options().methodCode = kIso6336;
    s.options().geometryPrint = 0;
    s.agmaFlag = 0;
    s.tools().mode = 0;
    // 5. The K1 table.
    for (int grade = 3; grade <= 12; ++grade) s.K1[grade] = isoK1(grade);
    // 6. The files of an earlier run, without ending.
    s.startupMarker = 1;
    sAllDelEnd();
    s.startupMarker = 0;
    // 7. The splash; the menu follows when its timer runs out.
    setFocus("Text88");
    sCommNo();
    sMaschera();
}

void Workstation::sMaschera() {
    ui::TextArea& a = textArea();
    a.setScale(0, 0, 210, 148.5);
    a.clear();
    a.setDrawWidth(2);
    a.setForeColor(ui::rgb(150, 255, 255));
    a.setBackColor(ui::kBlack);
    a.box(10, 10, 200, 138.5);
    a.fillBox(31, 35, 179, 113.5, ui::rgb(0, 0, 200));
    a.setForeColor(ui::rgb(255, 240, 0));
    a.box(31, 35, 179, 113.5);
    a.line(31, 60, 179, 60);
    for (int n = 14; n <= 18; ++n) show("Command" + std::to_string(n));
    // The window stays painted and input waits while the timer runs.
    state_.splash = 1;
    startTimer(kSplashTimer, kSplashMs);
}

void Workstation::onTimer(int id) {
    if (id == kTargetLifeTimer) {
        dialogue(DialogueId::TargetLife).timer(id);
        drawPendingNotice();
        return;
    }
    if (id != kSplashTimer || !state_.splash) return;
    stopTimer(kSplashTimer);
    endSplash();
}

void Workstation::endSplash() {
    ui::TextArea& a = textArea();
    a.setForeColor(ui::kBlack);
    // Giving the window its background back wipes what the splash drew.
    a.setBackColor(ui::kWindowFace);
    a.clear();
    for (int n = 14; n <= 18; ++n) show("Command" + std::to_string(n), false);
    state_.splash = 0;
    sCommSi();
    // What the user typed or clicked meanwhile.
    const auto waiting = std::move(waitingInput_);
    waitingInput_.clear();
    for (const auto& [name, key] : waiting) {
        if (quitRequested()) break;
        if (key == kWindowClick) {
            click(ui::kWindow);
        } else {
            this->key(name, key);
        }
    }
}

// ---- the shell's procedures --------------------------------------------------------------

void Workstation::sCommSi() {
    for (int n = 1; n <= 13; ++n) command(n).visible = true;
    command(20).visible = true;
    sLabTextNo();
    show("Label8");
    sCommDisEn();
    state_.dialogueCode = kMenu;
    if (state_.analysisFailureFlag) {
        sScalV();
        textArea().clear();
        state_.analysisFailureFlag = 0;
        setCursor(0, 80);
        put(text::kCannotExamine);
        put(state_.tools().mode == 1 ? text::kFellowsProposed : text::kInternalProposed);
        state_.lineStep = 1.0;
        sL0y();
        put(text::kKeepsNoData);
    }
    focusKeyLine();
}

void Workstation::sCommNo() {
    for (int n = 1; n <= 22; ++n)
        if (n < 14 || n > 18) command(n).visible = false;
    sLabTextNo();
    textArea().clear();
}

void Workstation::sCommDisEn() {
    WorkstationState& s = state_;
    for (int n : {2, 3, 4, 5, 6, 9, 10, 11, 12, 13}) command(n).enabled = false;
    command(19).visible = false;
    command(1).enabled = true;
    command(7).enabled = true;
    command(8).enabled = true;
    if (s.geometryFlag) command(2).enabled = true;
    if (s.geometryFlag && s.dutyFlag) command(3).enabled = true;
    if (s.allStepsDone()) {
        for (int n : {4, 5, 6, 9, 10, 11, 12, 13}) command(n).enabled = true;
        for (int n : {19, 21}) {
            command(n).visible = true;
            command(n).enabled = true;
        }
        s.caseDepthPhase = 0;
        const FactorSet& f = s.factors();
        if (f.materialCode[1] > 25 || f.materialCode[2] > 25) {
            command(22).visible = true;
            command(22).enabled = true;
        }
        command(19).enabled = s.options().KmIso == 0.0;
    }
}

void Workstation::sLabTextNo() {
    // The prescribed life's entry goes with its box: Text5 serves the next dialogue.
    state_.targetLifeInput = 0;
    for (int k = 1; k <= 7; ++k) {
        label(k).visible = false;
        ui::Control& box = textBox(k);
        box.text.clear();
        box.enabled = true;
        box.locked = false;
        box.visible = false;
    }
    for (const char* name : {"Text8", "Text9", "Text10", "Label8", "Label9", "Label10", "Label41"})
        show(name, false);
    for (int k = 11; k <= 35; ++k) {
        textBox(k).text.clear();
        textBox(k).visible = false;
    }
    textBox(41).text.clear();
    textBox(41).visible = false;
}

void Workstation::sScalV() {
    ui::TextArea& a = textArea();
    if (narrowWindow()) {
        a.setFont(ui::Font{"Times New Roman", 11, false});
    } else {
        a.setFont(ui::Font{"Times New Roman", double(state_.baseFontSize + 2), true});
    }
    a.setDrawWidth(2);
    a.setScale(-10, 0, 210, 125);
}

void Workstation::sL0y() {
    state_.y += state_.lineStep * kLineHeight;
    state_.x = 0;
    textArea().setCurrent(0, state_.y);
}

void Workstation::sLxy() {
    textArea().setCurrent(state_.x, state_.y);
}

void Workstation::sLq(std::string_view symbolLetter) {
    ui::TextArea& a = textArea();
    const bool bold = a.font().bold;
    a.setFontSize(narrowWindow() ? 12 : state_.baseFontSize + 3);
    a.setCurrent(state_.x, state_.y - 0.4);
    a.printSymbolRun(symbolLetter);
    a.setFont(
        ui::Font{"MS Sans Serif", double(narrowWindow() ? 10 : state_.baseFontSize + 2), bold});
    a.setCurrent(state_.x + 2.6, state_.y);
}

void Workstation::sAllDelEnd() {
    // A file that cannot be deleted is skipped: nothing is left to show it on.
    deleteTemporaryFiles(folder_);
    if (!state_.startupMarker) quit(0);
}

void Workstation::sCodici() {
    const CodiciOutcome outcome = tkz::sCodici(folder_, state_.caseDepth);
    state_.runLabel = outcome.label;
    if (outcome.notAFile) {
        pendingNotice_ =
            "Al posto del file CODICI c'è una cartella (o un file speciale): la numerazione delle "
            "elaborazioni non si può conservare.";
    } else if (!outcome.saved) {
        // Before the news of a fresh file: one that could not be written was not made.
        pendingNotice_ = "Il file CODICI non si è potuto aggiornare: " +
                         writeProblemItalian(outcome.writeCode) + ".";
    } else if (outcome.freshCodici && !freshCodiciTold_) {
        freshCodiciTold_ = true;
        pendingNotice_ =
            "Il file CODICI mancava o non era leggibile: ne è stato creato uno nuovo (numerazione "
            "da 1).";
    }
}

// ---- helpers -----------------------------------------------------------------------------

void Workstation::setCursor(double x, double y) {
    state_.x = x;
    state_.y = y;
    sLxy();
}

void Workstation::put(std::string_view text) {
    textArea().printRun(text);
}

void Workstation::putLine(std::string_view text, double step) {
    put(text);
    state_.lineStep = step;
    sL0y();
}

std::optional<double> Workstation::typedNumber(int k, double (*round)(double)) {
    std::string typed = textBox(k).text;
    try {
        return round(fp(typed));
    } catch (const CalcError&) {
        label(k).text = kNumberOutOfRangeText;
        textBox(k).text.clear();
        setFocus(textBox(k).name);
        return std::nullopt;
    }
}

void Workstation::focusKeyLine() {
    setFocus("Text88");
}

void Workstation::show(std::string_view name, bool visible) {
    control(name).visible = visible;
}

bool Workstation::runRating() {
    return guardRating([this] { sCalc(state_.rating); });
}

bool Workstation::guardRating(const std::function<void()>& rate) {
    WorkstationState& s = state_;
    // The same checks as the dialogues', over everything the run reads: a factor set whose
    // limits or exponents are not positive for this method is found here.
    if (const auto refused = checkRunInputs(s.rating)) {
        refuseRating(*refused);
        return false;
    }
    try {
        rate();
        return true;
    } catch (const ToolRefused&) {
        // The data cannot be kept: only a new file is of use now.
        s.geometryFlag = s.dutyFlag = s.factorFlag = 0;
        s.analysisFailureFlag = 1;
        sCommSi();
        return false;
    } catch (const std::exception&) {
        sCommSi();
        sScalV();
        textArea().clear();
        setCursor(10, 50);
        put(s.pair().s < 0 ? text::kCalcErrorInternal : text::kCalcErrorExternal);
        s.calcErrorFlag = 1;
        return false;
    }
}

void Workstation::refuseRating(const RunInputRefusal& refused) {
    WorkstationState& s = state_;
    // The data at fault must be given again before any output: a factor set is chosen anew.
    if (refused.what == RunInput::FactorSet) s.factorFlag = 0;
    sCommSi();
    sScalV();
    textArea().clear();
    setCursor(0, 50);
    putLine(refused.what == RunInput::FactorSet ? text::kRatingRefusedFactors
                                                : text::kRatingRefused,
            1.25);
    put("   " + refusalDialogueText(refused.refusal));
}

bool Workstation::writeResultFiles() {
    WorkstationState& s = state_;
    try {
        sFiles(folder_, ResultFilesState{s.pair(), s.duty(), s.factors(), s.options(), s.tools(),
                                         s.results(), s.runLabel});
        return true;
    } catch (const std::exception& e) {
        // The run itself was sound: back to the menu, the user can free the folder and retry.
        sCommSi();
        sScalV();
        textArea().clear();
        setCursor(0, 50);
        putLine("I file dei risultati non si sono potuti scrivere nella cartella di lavoro:", 1.0);
        put(writeProblemItalian(e) + ".");
        return false;
    }
}

bool Workstation::startProgram(std::string_view program) {
    if (launch(program)) return true;
    const std::string name = ui::siblingProgram(program).value_or(std::string(program));
    sScalV();
    setCursor(0, 100);
    put("Non è stato possibile avviare " + name +
        ": il programma deve trovarsi nella stessa cartella di questo.");
    return false;
}

void Workstation::notAvailable(DialogueId id) {
    WorkstationState& s = state_;
    // Nothing may keep routing keys to a dialogue that is not there.
    switch (id) {
        case DialogueId::Factors:
            s.factorCheckFlag = 0;
            break;
        case DialogueId::Options:
            s.options().optionsFlag = 0;
            break;
        case DialogueId::FaceWidths:
            s.duty().faceWidthQuestion = 0;
            break;
        case DialogueId::RimThickness:
            s.duty().rimState = 0;
            break;
        case DialogueId::CaseDepth:
            s.caseDepthPhase = 0;
            s.caseDepthInputFlag = 0;
            break;
        case DialogueId::TargetLife:
            s.targetLifeInput = 0;
            break;
        case DialogueId::Summary:
            s.outputPage = 0;
            break;
        default:
            break;
    }
    sCommSi();
    sScalV();
    textArea().clear();
    setCursor(0, 60);
    put(std::string(dialogueTitle(id)) + ":  ");
    put(text::kNotAvailable);
}

void Workstation::drawPendingNotice() {
    if (pendingNotice_.empty() || quitRequested()) return;
    ui::TextArea& a = textArea();
    const double x = a.currentX();
    const double y = a.currentY();
    const ui::Scale& sc = a.scale();
    a.textAt(sc.left + 0.05 * sc.width, sc.top + 0.95 * sc.height, pendingNotice_);
    a.setCurrent(x, y);
    pendingNotice_.clear();
}

// ---- output launch -----------------------------------------------------------------------

void Workstation::sOutOpz() {
    WorkstationState& s = state_;
    const int code = s.dialogueCode;
    if (code != kScreenSummary && code != kItalianReport && code != kEnglishReport) return;
    const bool iso = isIsoMethod(s.methodCode());
    if (iso && s.pair().Bf1 * s.pair().Bf2 == 0.0) {
        s.duty().faceWidthQuestion = 1;
        dialogue(DialogueId::FaceWidths).open();
        return;
    }
    if (iso && s.duty().rimState == 0) {
        s.duty().rimState = 1;
        sCommNo();
        sScalV();
        textArea().clear();
        dialogue(DialogueId::RimThickness).open();
        return;
    }
    // A screen output may go on past an open rim question (a click on the window): the
    // ratios as they stand are the answer, or the next page would ask again.
    if (iso && s.duty().rimState == 1) s.duty().rimState = 2;
    factorDialogue().sDatiTkz();
    if (!runRating()) return;
    deleteCaseDepthFiles(folder_);
    if (!writeResultFiles()) return;
    if (code == kScreenSummary) {
        dialogue(DialogueId::Summary).open();
        return;
    }
    const bool started = startProgram(code == kItalianReport ? "Vuvori.exe" : "Vidu.exe");
    sCommSi();
    // Nothing was printed when the printer could not start.
    if (started) s.outputFlag = 1;
}

void Workstation::screenPage(int key, bool fromWindow) {
    WorkstationState& s = state_;
    if (isIsoMethod(s.methodCode()) && (s.duty().rimState == 0 || s.duty().rimState == 1)) {
        sOutOpz();
        return;
    }
    if (s.outputPage == 4) {
        s.outputPage = 0;
        sScalV();
        textArea().clear();
        sCommSi();
        return;
    }
    Dialogue& summary = dialogue(DialogueId::Summary);
    if (fromWindow) {
        summary.windowClick();
    } else {
        summary.keyLine(key);
    }
}

// ---- events ------------------------------------------------------------------------------

void Workstation::onClick(const std::string& name) {
    if (state_.splash) {
        if (name == ui::kWindow) waitingInput_.emplace_back(name, kWindowClick);
        if (controlNumber(name, ui::ControlKind::Command) != 0) focusKeyLine();
        return;
    }
    if (name == ui::kWindow) {
        windowClick();
    } else if (const int n = controlNumber(name, ui::ControlKind::Command)) {
        runCommand(n);
        if (!quitRequested()) {
            // A command ends with the focus on the key line unless it opened a prompt box.
            const std::string f = focus();
            if (f.empty() || controlNumber(f, ui::ControlKind::Command) != 0) focusKeyLine();
        }
    } else if (controlNumber(name, ui::ControlKind::Text) != 0) {
        boxClick(name);
    }
    drawPendingNotice();
}

void Workstation::onKey(const std::string& name, int& key) {
    if (state_.splash) {
        waitingInput_.emplace_back(name, key);
        key = 0;
        return;
    }
    if (name == "Text88") {
        // The key line is a dispatcher, never an input: it keeps no text.
        const int k = key;
        key = 0;
        keyLine(k);
    } else if (controlNumber(name, ui::ControlKind::Text) != 0) {
        boxKey(name, key);
    }
    drawPendingNotice();
}

void Workstation::onMove(const std::string& name) {
    const int n = controlNumber(name, ui::ControlKind::Text);
    if (n >= 11 && n <= 35 && !state_.splash) dialogue(DialogueId::Factors).move(name);
}

void Workstation::onClose() {
    // Closing the window is an exit too: the temporary files go.
    deleteTemporaryFiles(folder_);
}

void Workstation::runCommand(int number) {
    WorkstationState& s = state_;
    switch (number) {
        case 1:
            commandOne();
            break;
        case 2:
            dialogue(DialogueId::Duty).open();
            break;
        case 3:
            dialogue(DialogueId::Factors).open();
            break;
        case 4:
            if (s.duty().direction == 1) {
                s.duty().direction = 2;
                command(4).text = text::kBidirectional;
            } else {
                s.duty().direction = 1;
                command(4).text = text::kUnidirectional;
            }
            break;
        case 5:
            dialogue(DialogueId::MultipleDrive).open();
            break;
        case 6:
            dialogue(DialogueId::Tools).open();
            break;
        case 7:
            information();
            break;
        case 8:
            helpPage();
            break;
        case 9:
            toggleMethod();
            break;
        case 10:
            toggleVersion();
            break;
        case 11:
            s.dialogueCode = kScreenSummary;
            s.outputPage = 1;
            sOutOpz();
            break;
        case 12:
            s.dialogueCode = kItalianReport;
            sOutOpz();
            break;
        case 13:
            s.dialogueCode = kEnglishReport;
            sOutOpz();
            break;
        case 19:
            factorDialogue().sDatiTkz();
            dialogue(DialogueId::Options).open();
            break;
        case 20:
            sAllDelEnd();
            break;
        case 21:
            if (s.options().geometryPrint == 0) {
                s.options().geometryPrint = 1;
                command(21).text = text::kGeometryPrint;
            } else {
                s.options().geometryPrint = 0;
                command(21).text = text::kNoGeometryPrint;
            }
            break;
        case 22:
            sCommNo();
            dialogue(DialogueId::CaseDepth).open();
            break;
        default:  // the banners
            focusKeyLine();
            break;
    }
}

void Workstation::commandOne() {
    WorkstationState& s = state_;
    for (int n : {19, 21, 22}) command(n).visible = false;
    sLabTextNo();
    show("Label8");
    sCodici();

    s.geometryFlag = s.dutyFlag = s.factorFlag = 0;
    s.factorMode = 0;
    Duty& duty = s.duty();
    duty.rimState = 0;
    s.options().resetIsoOptions();
    duty.direction = 1;
    command(4).text = text::kUnidirectional;
    duty.multipleDrive = 0;
    duty.contacts[1] = duty.contacts[2] = 1;
    duty.alternating[1] = duty.alternating[2] = 0;
    duty.Ksh = 1.0;
    command(5).text = text::kSingleDrive;
    s.tools().clear();
    command(6).text = text::kStandardTools;
    s.agmaFlag = 0;
    s.options().methodCode = kIso6336;
    command(9).text = text::kMethodIso;
    command(10).text = text::kVersionStandard;
    GearPair& pair = s.pair();
    pair.Bu = 0.0;
    pair.helices = 0.0;
    pair.Bf1 = pair.Bf2 = 0.0;
    for (int i = 1; i <= kMaxLevels; ++i) {
        duty.n1[i] = 0.0;
        duty.T1[i] = 0.0;
        duty.share[i] = 0.0;
    }

    sCommDisEn();
    sScalV();
    textArea().clear();
    dialogue(DialogueId::Geometry).open();
}

void Workstation::toggleMethod() {
    WorkstationState& s = state_;
    int base = 0;
    if (s.agmaFlag) {
        s.agmaFlag = 0;
        command(9).text = text::kMethodIso;
        base = kIso6336;
    } else {
        s.agmaFlag = 1;
        command(9).text = text::kMethodAgma;
        base = kAgma2001;
    }
    // The version in force stays: a handbook code stays a handbook code.
    const int old = s.methodCode();
    s.options().methodCode = isHandbookMethod(old) ? base - 1 : base;
}

void Workstation::toggleVersion() {
    WorkstationState& s = state_;
    if (isHandbookMethod(s.methodCode())) {
        s.options().methodCode = s.agmaFlag ? kAgma2001 : kIso6336;
        command(10).text = text::kVersionStandard;
    } else {
        s.options().methodCode = s.agmaFlag ? kAgmaHandbook : kIsoHandbook;
        command(10).text = text::kVersionHandbook;
    }
}

void Workstation::information() {
    sScalV();
    textArea().clear();
    setCursor(0, 55);
    put(text::kInformation);
}

void Workstation::helpPage() {
    sCommNo();
    sScalV();
    textArea().clear();
    setCursor(0, 4);
    for (const HelpLine& line : helpLines()) {
        put(line.text);
        if (line.sameLine) put(line.sameLine);
        if (line.step > 0) {
            state_.lineStep = line.step;
            sL0y();
        }
    }
    state_.helpFlag = 1;
}

// ---- the key line ------------------------------------------------------------------------

void Workstation::keyLine(int key) {
    WorkstationState& s = state_;
    // While the target-life search runs, its dialogue takes every key (Esc cancels it).
    if (s.targetLifeSearch) {
        dialogue(DialogueId::TargetLife).keyLine(key);
        return;
    }
    // 1. The target-life adjustment (tkzaut_m).
    if (hasTargetLife() && key == '\\' && s.allStepsDone()) {
        targetLifeKey();
        return;
    }
    // 2. The exit, also after a failed rating run.
    if (key == ui::kKeyEsc || s.calcErrorFlag) {
        sAllDelEnd();
        return;
    }
    // 3. The end of a factor check; the examination goes on.
    if (s.factorCheckFlag) {
        factorDialogue().completeCheck();
        if (quitRequested()) return;
    }
    // 4. The hardened-case depth check.
    if (s.caseDepthPhase != 0) {
        dialogue(DialogueId::CaseDepth).keyLine(key);
        return;
    }
    // 5. The ISO option menu.
    if (s.options().optionsFlag) {
        dialogue(DialogueId::Options).keyLine(key);
        return;
    }
    // 6. The face-width question of an ISO output.
    if (s.duty().faceWidthQuestion) {
        dialogue(DialogueId::FaceWidths).keyLine(key);
        return;
    }
    // 7. After a geometry file with its face width: back to the menu. The flag is the one
    // the file step left: it is set only when a pair with its face width was accepted, so a
    // key reaching the key line while the prompt is open (after "informazioni" or "Help")
    // cannot pass off an unread or incomplete pair as step 1 done.
    if (s.dialogueCode == kGeometryPrompt) {
        textArea().clear();
        sCommSi();
        return;
    }
    // 8. The help page.
    if (s.helpFlag) {
        s.helpFlag = 0;
        sCommSi();
        textArea().clear();
        return;
    }
    // 9. The train type of the duty dialogue.
    if (s.dialogueCode == kDutyDialogue) {
        dialogue(DialogueId::Duty).keyLine(key);
        return;
    }
    // 10. The tool dialogue closes.
    if (s.dialogueCode == kToolDialogue) {
        dialogue(DialogueId::Tools).keyLine(key);
        return;
    }
    // 11. The next page of the screen summary.
    if (s.dialogueCode == kScreenSummary) {
        screenPage(key, false);
        return;
    }
    // 12. Nothing else takes a key.
}

void Workstation::targetLifeKey() {
    WorkstationState& s = state_;
    sLabTextNo();
    sScalV();
    textArea().clear();
    s.y = 53;
    s.lineStep = 0;
    sL0y();
    if (s.outputFlag) {
        // Whatever waited for a key (a summary page, the option menu, a question of the
        // output launch) is left: the target-life dialogue takes over.
        leaveWaitingDialogue(s);
        for (int n : {11, 12, 13}) command(n).enabled = false;
        putLine(text::kTargetLifeTitle, 1.0);
        label(10).text = text::kTargetLifeChoice;
        textBox(10).text.clear();
        show("Label10");
        show("Text10");
        setFocus("Text10");
    } else {
        // With the prompts hidden, a dialogue that waited (the archive list, a question of the
        // output launch ...) could not go on and left no command: back to the menu.
        if (!command(1).visible) {
            leaveWaitingDialogue(s);
            s.caseDepthPhase = 0;
            s.caseDepthInputFlag = 0;
            sCommSi();
        }
        put(text::kTargetLifeNeedsOutput);
    }
}

// ---- prompt boxes and the window ---------------------------------------------------------

bool Workstation::boxOwner(const std::string& box, DialogueId& owner) const {
    const WorkstationState& s = state_;
    const int n = controlNumber(box, ui::ControlKind::Text);
    if (n == 9 || (n >= 11 && n <= 35)) {
        owner = DialogueId::Factors;
        return true;
    }
    if (n == 41) {
        owner = DialogueId::Options;
        return true;
    }
    if (n == 10) {
        owner = DialogueId::TargetLife;
        return hasTargetLife();
    }
    if (n < 1 || n > 7) return false;
    if (s.caseDepthInputFlag) {
        owner = DialogueId::CaseDepth;
        return true;
    }
    if (n == 5 && s.targetLifeInput && hasTargetLife()) {
        owner = DialogueId::TargetLife;
        return true;
    }
    if (n == 7 && s.rating.options.optionsFlag) {
        owner = DialogueId::Options;
        return true;
    }
    if ((n == 6 || n == 7) && s.rating.duty.faceWidthQuestion) {
        owner = DialogueId::FaceWidths;
        return true;
    }
    if ((n == 6 || n == 7) && s.rating.duty.rimState == 1) {
        owner = DialogueId::RimThickness;
        return true;
    }
    switch (s.dialogueCode) {
        case kMenu:
            owner = DialogueId::Geometry;
            return n == 2;
        case kGeometryPrompt:
            owner = DialogueId::Geometry;
            return true;
        case kDutyDialogue:
            owner = DialogueId::Duty;
            return true;
        case kMultipleDriveDialogue:
            owner = DialogueId::MultipleDrive;
            return true;
        case kToolDialogue:
            owner = DialogueId::Tools;
            return true;
        default:
            return false;
    }
}

void Workstation::boxKey(const std::string& box, int& key) {
    if (box == "Text10") {
        if (!hasTargetLife()) return;
        if (key == ui::kKeyEsc) {
            // Esc in the target-life prompt ends at once and keeps the files.
            key = 0;
            quit(0);
            return;
        }
    } else if (key == ui::kKeyEsc) {
        key = 0;  // Esc in a prompt box does nothing
        return;
    }
    DialogueId owner{};
    if (boxOwner(box, owner)) dialogue(owner).boxKey(box, key);
}

void Workstation::boxClick(const std::string& box) {
    DialogueId owner{};
    if (!boxOwner(box, owner)) return;
    // A click on Text7 counts only in the rim question and the case-depth input.
    if (box == "Text7" && owner != DialogueId::RimThickness && owner != DialogueId::CaseDepth)
        return;
    dialogue(owner).boxClick(box);
}

void Workstation::windowClick() {
    WorkstationState& s = state_;
    if (s.helpFlag) {
        s.helpFlag = 0;
        textArea().clear();
        sCommSi();
    }
    if (s.dialogueCode == kScreenSummary) screenPage(0, true);
}

}  // namespace tkz::workstation
