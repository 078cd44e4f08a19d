#pragma once
// The fixed Italian messages of a failed rating run, shared by the workstation and the batch
// command so that both say the same.

namespace tkz::failure_text {

// A tool that cannot generate the root: two lines, the first ending with the subject.
inline constexpr const char* kCannotExamine = "   Il programma non è in grado di esaminare ";
inline constexpr const char* kFellowsProposed = "un utensile Fellows proposto.";
inline constexpr const char* kInternalProposed = "la dentatura interna proposta.";
inline constexpr const char* kKeepsNoData =
    "   Non conserva i dati. Resta attivo per eventuali diversi ingranaggi.";

// A calculation error (external pair, internal pair).
inline constexpr const char* kCalcErrorExternal =
    "Errore nel calcolo o file non trovato. Battendo un tasto qualunque si esce dal programma.";
inline constexpr const char* kCalcErrorInternal =
    "Errore nel calcolo o file non trovato. Può essere dentatura interna non analizzabile.";

}  // namespace tkz::failure_text
