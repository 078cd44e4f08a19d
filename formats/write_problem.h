#pragma once
// Why a file could not be written, in the words the window programs show the user: the
// system's error number (FileWriteError::code(), errno) turned into a short clause that
// follows "non si è potuto scrivere: " (Italian) or "could not be written: " (English).
#include <exception>
#include <string>

namespace tkz {

std::string writeProblemItalian(int code);
std::string writeProblemEnglish(int code);

// The clause for an exception met while writing: the reason of a FileWriteError, else the
// exception's own text.
std::string writeProblemItalian(const std::exception& e);

}  // namespace tkz
