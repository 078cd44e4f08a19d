#pragma once
// The tooth root of a gear as the run rated it, for a picture (model/root_picture.h): the fillet
// as the tool generates it (rootPoint, from the bottom of the root up to where the tool's tip
// round hands over to its flank), the involute flank above it up to the tip (flankHalfAngle),
// and the critical section, the load and the fillet radius exactly as the root search found
// them. Lengths in millimetres.
#include <vector>

#include "engine/agma_root.h"
#include "engine/iso_root.h"
#include "engine/rating_state.h"
#include "model/root_picture.h"

namespace tkz {

// ISO: the load at the outer point of single contact, of the handbook slot or of the
// ISO 6336 slot.
RootPicture isoRootPicture(const GearPair& pair, const CurrentGear& cur, const IsoRootGeometry& geo,
                           bool handbook);
RootPicture agmaRootPicture(const GearPair& pair, const CurrentGear& cur,
                            const AgmaRootGeometry& geo);

// Both gears of the last run of st, by the method it rated with. Preconditions: sCalc has run.
std::vector<RootPicture> runRootPictures(const RatingState& st);

}  // namespace tkz
