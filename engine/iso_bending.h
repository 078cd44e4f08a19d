#pragma once
// ISO 6336 bending rating of one gear at one level, on the gear's root geometry.
#include "engine/iso_root.h"

namespace tkz {

struct IsoBendingInputs {
    int method = 0;  // 1 handbook slot, 2 ISO 6336 slot
    int materialCode = 0;
    double Ft = 0.0;
    double Bf = 0.0;  // Bf_g
    double mn = 0.0;
    double VF = 0.0;
    double T1 = 0.0;
    double sigmaF = 0.0;      // the chosen bending limit
    double SigmaFlimT = 0.0;  // the unidirectional limit of the gear
    double AF = 0.0;          // AF_g
};

struct IsoBending {
    double UL0 = 0.0;
    double UL = 0.0;
    double QF = 0.0;
    double T1Flim = 0.0;
    double QsF = 0.0;  // static load factor of the life curve
    double QwF = 0.0;  // static limit
    double T1Fy = 0.0;
};

IsoBending isoBending(const IsoRootGeometry& geo, const IsoBendingInputs& in);

}  // namespace tkz
