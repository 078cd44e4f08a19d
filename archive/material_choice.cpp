#include "archive/material_choice.h"

#include <iterator>

#include "archive/data_page.h"
#include "archive/editor.h"
#include "ui/control.h"

namespace tkz::archive {

namespace {

constexpr int kFirstChoiceRow = 6;
constexpr const char* kNotes[] = {
    "NB: per «acciaio con trattamento di superficie» il programma segue le stesse subroutine",
    "come per nitrurazione gassosa, più restrittive rispetto a quelle per acciaio non trattato.",
    "Si avvisa che nel caso della carbonitrurazione, per resistenza a tempo e snervamento,",
    "l'ISO propone valutazioni ancor più squalificanti, di dubbia validità secondo l'autore.",
};

class MaterialChoice final : public ui::Dialogue {
public:
    explicit MaterialChoice(Editor& e) : e_(e) {}

    void open() override {
        EditorState& s = e_.state();
        const bool pinion = s.row == 2;
        s.modified = 1;
        e_.hidePrompts();
        e_.showCells();
        s.editState = pinion ? kPinionMaterial : kWheelMaterial;
        e_.cell(4).text = pinion ? "   Click  sul  MATERIALE  DEL  PIGNONE"
                                 : "   Click  sul  MATERIALE  DELLA RUOTA";
        int row = kFirstChoiceRow;
        for (int code : kMaterialRows) e_.cell(row++).text = materialText(code);
        row = 15;
        for (const char* note : kNotes) e_.cell(row++).text = note;
        e_.focusKeyLine();
    }

    void boxClick(const std::string& box) override {
        EditorState& s = e_.state();
        const auto id = ui::parseControlName(box);
        if (!id) return;
        const int row = id->number - 10;
        const int choice = row - kFirstChoiceRow;
        if (choice < 0 || choice >= static_cast<int>(std::size(kMaterialRows))) return;
        s.set.materialCode[s.editState == kPinionMaterial ? 1 : 2] = kMaterialRows[choice];
        s.modified = 1;
        showDataPage(e_);
    }

private:
    Editor& e_;
};

}  // namespace

std::unique_ptr<ui::Dialogue> makeMaterialChoice(Editor& editor) {
    return std::make_unique<MaterialChoice>(editor);
}

}  // namespace tkz::archive
