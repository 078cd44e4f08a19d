#include "model/factor_set.h"

namespace tkz {

const char* materialText(int code) {
    switch (code) {
        case kGreyCastIron:
            return "ghisa grigia";
        case kNodularCastIron:
            return "ghisa sferoidale";
        case kSteelNotSurfaceHardened:
            return "acciaio non indurito in superficie";
        case kInductionHardened:
            return "acciaio bonificato - tempra a induzione non estesa al piede";
        case kInductionHardenedRoot:
            return "acciaio bonificato - tempra a induzione estesa al piede";
        case kCaseCarburised:
            return "acciaio cementato";
        case kGasNitrided:
            return "acciaio con nitrurazione gassosa";
        case kOtherSurfaceTreatment:
            return "acciaio con trattamento di superficie";
        default:
            return "";
    }
}

void normalizeHardness(FactorSet& set) {
    if (set.HB2 + set.ZW2 + set.CH2 == 0.0) {
        set.ZW2 = 1.0;
        set.CH2 = 1.0;
    }
    if (set.HB2 != 0.0) {
        set.ZW2 = 0.0;
        set.CH2 = 0.0;
    }
    if (set.ZW2 != 0.0 && set.CH2 != 0.0) set.HB2 = 0.0;
}

}  // namespace tkz
