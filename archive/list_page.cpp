#include "archive/list_page.h"

#include <exception>

#include "archive/data_page.h"
#include "archive/editor.h"
#include "formats/factor_set_file.h"

namespace tkz::archive {

Array1<std::string, 25> listEntries(const std::filesystem::path& folder) {
    Array1<std::string, 25> entries;
    for (const ArchiveEntry& e : listArchive(folder)) {
        if (!e.heading || e.number < 1 || e.number > kRows) continue;
        entries[e.number] =
            (e.number <= 9 ? "  " : "") + std::to_string(e.number) + "  -  " + e.heading->caption;
    }
    return entries;
}

void showListPage(Editor& e) {
    EditorState& s = e.state();
    e.clearHighlights();
    e.hidePrompts();
    e.setTextArea();
    e.textArea().clear();
    s.modified = 0;
    s.pageMode = kNormalPage;
    s.editState = kListState;
    e.showCells();
    const auto entries = listEntries(e.folder());
    for (int n = 1; n <= kRows; ++n) {
        s.cells[n] = entries[n];
        e.cell(n).text = entries[n];
    }
    e.focusKeyLine();
}

void loadSet(Editor& e, int n) {
    EditorState& s = e.state();
    const std::string name = archiveFileName(n);
    FactorSet set;
    try {
        set = readFactorSet(e.folder() / name);
    } catch (const std::exception&) {
        e.tell("   Il gruppo di dati " + name +
               " manca o non è leggibile!  Click su un altro codice.");
        return;
    }
    s.highlight = 0;
    s.set = std::move(set);
    s.setFileName = name;
    s.setNumber = setNumberText(s.set.setName);
    showDataPage(e);
}

}  // namespace tkz::archive
