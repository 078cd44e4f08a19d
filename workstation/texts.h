#pragma once
// Fixed texts of the workstation's window that more than one file uses.

#include "engine/failure_texts.h"

namespace tkz::workstation::text {

inline constexpr const char* kCaptionWithTargetLife = "    TKZaut_M";
inline constexpr const char* kCaptionBase = "    TKZaut";
inline constexpr const char* kMenuTitle = "TKZ con lettura automatica archivio fattori";

// Command captions that show a state.
inline constexpr const char* kApriFile = "apri file";
inline constexpr const char* kUnidirectional = "carico unidirez.";
inline constexpr const char* kBidirectional = "carico bidirez.";
inline constexpr const char* kSingleDrive = "azionam. singolo";
inline constexpr const char* kMultipleDrive = "azion. multipli";
inline constexpr const char* kStandardTools = "utensili standard";
inline constexpr const char* kDefinedTools = "utensili definiti";
inline constexpr const char* kMethodIso = "metodo ISO";
inline constexpr const char* kMethodAgma = "metodo AGMA";
inline constexpr const char* kVersionStandard = "vers. a norma";
inline constexpr const char* kVersionHandbook = "versione K.P.";
inline constexpr const char* kNoGeometryPrint = "no stampa geom.";
inline constexpr const char* kGeometryPrint = "sì stampa geom.";

// The banners of the splash.
inline constexpr const char* kBanner1 = "T K Z a u t    -     Tkz automatizzato";
inline constexpr const char* kBanner2 =
    "Suite TKZ  -  verifica di ingranaggi cilindrici a evolvente";
inline constexpr const char* kBanner3 = "Resistenza a pressione di Hertz e Flessione";
inline constexpr const char* kBanner4 = "Capacità  di  carico  ingranaggi  a  evolvente";
inline constexpr const char* kBanner5 = "Verifica  dei  denti  contro  pitting  e  rottura";

inline constexpr const char* kInformation =
    "Per informazioni specifiche sul programma Tkzaut si legga il file Rodaziv.pdf.";

// After a run that could not analyse the root, and after a calculation error.
inline constexpr const char* kCannotExamine = failure_text::kCannotExamine;
inline constexpr const char* kFellowsProposed = failure_text::kFellowsProposed;
inline constexpr const char* kInternalProposed = failure_text::kInternalProposed;
inline constexpr const char* kKeepsNoData = failure_text::kKeepsNoData;
inline constexpr const char* kCalcErrorExternal = failure_text::kCalcErrorExternal;
inline constexpr const char* kCalcErrorInternal = failure_text::kCalcErrorInternal;

// A rating refused before it runs: the value at fault follows on the next line.
inline constexpr const char* kRatingRefused =
    "I dati non consentono il calcolo: correggere il valore indicato.";
inline constexpr const char* kRatingRefusedFactors =
    "I dati TKZ scelti non consentono il calcolo con questo metodo: sceglierne altri "
    "(dati tkz) o correggerli.";

// The target-life entry (tkzaut_m).
inline constexpr const char* kTargetLifeTitle = "Modifica dei carichi per durata voluta.";
inline constexpr const char* kTargetLifeChoice =
    "Per prefissare durata:  1 RH pignone, 2 RH ruota, 3 RF pignone. 4 RF ruota";
inline constexpr const char* kTargetLifeNeedsOutput =
    "La subroutine per durata voluta si può attivare soltanto dopo aver fatto un Output";

// A dialogue that this build does not have yet.
inline constexpr const char* kNotAvailable = "non ancora disponibile";

}  // namespace tkz::workstation::text
