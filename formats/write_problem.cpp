/*
 * Turns a system error number into the short clause shown after a failed write, in Italian or
 * English. Both switches group the same codes. Any other code falls back to the generic category's
 * message in parentheses. The exception overload takes the code from a FileWriteError and
 * otherwise passes the exception's text through unchanged.
 */
#include "formats/write_problem.h"

#include <cerrno>
#include <system_error>

#include "formats/format_error.h"

namespace tkz {

std::string writeProblemItalian(int code) {
    switch (code) {
        case EROFS: return "la cartella è di sola lettura";
        case EACCES:
        case EPERM: return "manca il permesso di scrivere nella cartella";
        case ENOENT:
        case ENOTDIR: return "la cartella non esiste";
        case ENOSPC:
        case EDQUOT: return "il disco è pieno";
        case EISDIR: return "al suo posto c'è una cartella o un file speciale";
        // A code of 0 has no message to add, so the bare clause is returned without parentheses.
        case 0: return "errore del sistema";
        // For example, EBUSY yields "errore del sistema (" followed by the library's text for
        // EBUSY and ")".
        default: return "errore del sistema (" + std::generic_category().message(code) + ")";
    }
}

std::string writeProblemEnglish(int code) {
    switch (code) {
        case EROFS: return "the folder is read-only";
        case EACCES:
        case EPERM: return "no permission to write in the folder";
        case ENOENT:
        case ENOTDIR: return "the folder does not exist";
        case ENOSPC:
        case EDQUOT: return "the disk is full";
        case EISDIR: return "a folder or a special file stands in its place";
        case 0: return "system error";
        default: return "system error (" + std::generic_category().message(code) + ")";
    }
}

std::string writeProblemItalian(const std::exception& e) {
    // Only a FileWriteError carries an error number; any other exception is shown with its own
    // what() text, whatever its language.
    if (const auto* w = dynamic_cast<const FileWriteError*>(&e))
        return writeProblemItalian(w->code());
    return e.what();
}

}  // namespace tkz
