#pragma once
// The page of tooth-root pictures: it follows the bending section with `tkz report --plots`, and
// `tkz plot` writes it as a picture. Per gear, to scale, the tooth of the virtual gear near its
// root as the rating generated it (the fillet cut by the tool's tip round, the involute flank,
// the root circle, the neighbouring teeth), the critical section of the method (ISO: the chord
// between the points whose tangents make 30° with the tooth axis, 60° on an internal wheel, with
// sFn and hFe; AGMA: the inscribed Lewis parabola with sF and hF), the line of the load, and
// beside it the values with their symbols.
#include <string>
#include <vector>

#include "model/root_picture.h"
#include "report/page.h"
#include "report/plot_canvas.h"

namespace tkz::report {

// The outline of one gear's picture in its drawing coordinates (u across the tooth, v along its
// axis towards the tip; millimetres): what the page draws.
struct RootOutline {
    std::vector<DataPoint> tooth;  // left side, root arcs, right side: one line
    std::vector<DataPoint> leftNeighbour;
    std::vector<DataPoint> rightNeighbour;
    DataPoint sectionLeft, sectionRight;  // the critical section's ends
    DataPoint tangentDirection;           // unit direction of the right fillet at its section point
    DataPoint loadOnAxis;                 // where the line of the load crosses the tooth axis
    DataPoint loadPoint;                  // where the load acts (on the flank)
    std::vector<DataPoint> parabola;      // AGMA
};

RootOutline rootOutline(const RootPicture& picture);

// One page with the pictures given (one or two gears).
void printRootPicturePage(ReportPrinter& p, const std::string& jobText,
                          const std::vector<RootPicture>& pictures);

}  // namespace tkz::report
