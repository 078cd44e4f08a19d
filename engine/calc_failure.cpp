#include "engine/calc_failure.h"

#include <string_view>

#include "model/options.h"

namespace tkz {

const char* methodName(int methodCode) {
    switch (methodCode) {
        case kIsoHandbook:
            return "ISO K.P.";
        case kIso6336:
        case kCaseDepthReport:
            return "ISO 6336";
        case kAgmaHandbook:
            return "AGMA K.P.";
        case kAgma2001:
            return "ANSI/AGMA 2001";
        default:
            return "rating";
    }
}

std::string stageText(const RunStage& stage) {
    std::string text;
    if (stage.level > 0) text += "level " + std::to_string(stage.level) + ", ";
    if (stage.gear > 0) text += stage.gear == 1 ? "pinion, " : "wheel, ";
    return text + methodName(stage.method) + " " + stage.step;
}

std::string operationText(const std::string& what) {
    // The texts of the checked arithmetic and of the run's own guards.
    static const struct {
        std::string_view italian;
        const char* english;
    } kTexts[] = {
        {"radice quadrata di un numero negativo", "square root of a negative number"},
        {"divisione per zero", "division by zero"},
        {"divisione fuori campo", "a quotient out of range"},
        {"logaritmo di un numero non positivo", "logarithm of a number not above 0"},
        {"esponenziale fuori campo", "an exponential out of range"},
        {"potenza fuori campo", "a power out of range"},
        {"tangente fuori campo", "a tangent out of range"},
        {"arcoseno o arcocoseno fuori campo", "arcsine or arccosine of a value beyond 1"},
        {"arrotondamento fuori campo", "a rounding out of range"},
        {"numero intero non finito", "a whole number out of range"},
        {"numero intero fuori campo", "a whole number out of range"},
        {"valore non finito", "a value that is not finite"},
        {"risultato non finito", "a result that is not finite"},
        {"codice materiale non previsto", "a material code outside the table"},
        {"codice materiale senza fattore di dimensione", "no size factor for the material code"},
        {"codice materiale senza fattore d'intaglio statico",
         "no static notch factor for the material code"},
        {"codice materiale senza modulo elastico",
         "no modulus of elasticity for the material code"},
        {"sezione critica del piede non trovata", "the critical root section was not found"},
        {"raggio del centro di raccordo dell'utensile non convergente",
         "the search for the tool's fillet centre does not converge"},
        {"sezione della parabola di Lewis non trovata", "the Lewis parabola section was not found"},
        {"sezione della parabola di Lewis sul fianco non trovata",
         "the Lewis parabola section on the flank was not found"},
        {"durata voluta non raggiungibile", "the target life is not reached"},
    };
    for (const auto& t : kTexts) {
        if (what == t.italian) return t.english;
    }
    return what;
}

std::string calcFailureText(const CalcError& error) {
    const std::string operation = operationText(error.what());
    if (const auto* failure = dynamic_cast<const CalcFailure*>(&error)) {
        return stageText(failure->stage()) + ": " + operation;
    }
    return operation;
}

}  // namespace tkz
