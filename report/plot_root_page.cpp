#include "report/plot_root_page.h"

#include <algorithm>
#include <cmath>

#include "kernel/angles.h"
#include "kernel/rounding.h"
#include "report/texts.h"

namespace tkz::report {

namespace {

const ui::Rgb kSection = ui::rgb(190, 0, 0);
const ui::Rgb kLoad = ui::rgb(0, 90, 181);
const ui::Rgb kNeighbour = ui::rgb(150, 150, 150);
const ui::Rgb kAxis = ui::rgb(120, 120, 120);

ui::Font font(double points, bool bold = false) {
    return ui::Font{kTextFont, points, bold};
}

std::string tr(ReportPrinter& p, std::string_view italian) {
    return std::string(report::tr(p.language(), TextSection::Plots, italian));
}

// Picture coordinates (x across, y from the centre) to drawing coordinates (tip upwards).
DataPoint draw(const RootPicture& pic, PicturePoint p) {
    return {p.x, pic.sg * p.y};
}

// A point turned about the gear's centre by `degrees` (positive: to the right of the axis).
PicturePoint turned(PicturePoint p, double degrees) {
    const double a = degrees / kDegPerRad;
    return {p.x * std::cos(a) + p.y * std::sin(a), p.y * std::cos(a) - p.x * std::sin(a)};
}

std::vector<PicturePoint> rightSide(const RootPicture& pic) {
    std::vector<PicturePoint> side = pic.fillet;
    side.insert(side.end(), pic.flank.begin(), pic.flank.end());
    return side;
}

// The root circle from the bottom of the right fillet to the middle of the space.
std::vector<PicturePoint> rootArc(const RootPicture& pic) {
    std::vector<PicturePoint> arc;
    if (pic.fillet.empty()) return arc;
    const PicturePoint b = pic.fillet.front();
    const double R = std::hypot(b.x, b.y);
    const double from = std::atan2(b.x, b.y) * kDegPerRad;
    const double to = pic.pitchAngle / 2.0;
    const int steps = 24;
    for (int k = steps; k >= 0; --k) {
        const double a = (from + (to - from) * k / steps) / kDegPerRad;
        arc.push_back({R * std::sin(a), R * std::cos(a)});
    }
    return arc;  // from the middle of the space to the fillet
}

// One side of the tooth from the middle of the space to the tip: the arc, then the side.
std::vector<PicturePoint> halfOutline(const RootPicture& pic) {
    std::vector<PicturePoint> half = rootArc(pic);
    const std::vector<PicturePoint> side = rightSide(pic);
    half.insert(half.end(), side.begin(), side.end());
    return half;
}

PicturePoint mirrored(PicturePoint p) {
    return {-p.x, p.y};
}

}  // namespace

RootOutline rootOutline(const RootPicture& pic) {
    RootOutline o;
    const std::vector<PicturePoint> half = halfOutline(pic);
    // From the middle of the left space up the left side, across the tip, down the right side.
    for (const PicturePoint& p : half) o.tooth.push_back(draw(pic, mirrored(p)));
    for (auto it = half.rbegin(); it != half.rend(); ++it) o.tooth.push_back(draw(pic, *it));
    for (const PicturePoint& p : half) {
        o.leftNeighbour.push_back(draw(pic, turned(p, -pic.pitchAngle)));
        o.rightNeighbour.push_back(draw(pic, turned(mirrored(p), pic.pitchAngle)));
    }

    o.sectionRight = draw(pic, {pic.sF / 2.0, pic.yF});
    o.sectionLeft = draw(pic, {-pic.sF / 2.0, pic.yF});
    // The right fillet's direction at the section, upwards along the tooth: from the nearest
    // points of the fillet on either side of it.
    const std::vector<PicturePoint> side = rightSide(pic);
    std::size_t best = 0;
    double bestDistance = 1e300;
    for (std::size_t i = 0; i < side.size(); ++i) {
        const double d = std::hypot(side[i].x - pic.sF / 2.0, side[i].y - pic.yF);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    if (side.size() >= 2) {
        const std::size_t a = best > 0 ? best - 1 : 0;
        const std::size_t b = best + 1 < side.size() ? best + 1 : best;
        const DataPoint pa = draw(pic, side[a]);
        const DataPoint pb = draw(pic, side[b]);
        const double len = std::hypot(pb.x - pa.x, pb.y - pa.y);
        if (len > 0.0) o.tangentDirection = {(pb.x - pa.x) / len, (pb.y - pa.y) / len};
    }

    o.loadOnAxis = draw(pic, {0.0, pic.rF});
    if (pic.loadPointKnown) {
        o.loadPoint = draw(pic, pic.loadPoint);
    } else {
        // The line of the load from the axis under αFen, up to the flank.
        const double a = pic.alphaFen / kDegPerRad;
        const DataPoint d{std::cos(a), std::sin(a)};
        o.loadPoint = {o.loadOnAxis.x + d.x * pic.sF * 0.6, o.loadOnAxis.y + d.y * pic.sF * 0.6};
        for (std::size_t i = 1; i < side.size(); ++i) {
            const DataPoint p = draw(pic, side[i - 1]);
            const DataPoint q = draw(pic, side[i]);
            // Solve loadOnAxis + t·d = p + s·(q − p).
            const double ex = q.x - p.x, ey = q.y - p.y;
            const double det = d.x * (-ey) - d.y * (-ex);
            if (det == 0.0) continue;
            const double rx = p.x - o.loadOnAxis.x, ry = p.y - o.loadOnAxis.y;
            const double t = (rx * (-ey) - ry * (-ex)) / det;
            const double s = (d.x * ry - d.y * rx) / det;
            if (t > 0.0 && s >= 0.0 && s <= 1.0) {
                o.loadPoint = {o.loadOnAxis.x + t * d.x, o.loadOnAxis.y + t * d.y};
                break;
            }
        }
    }

    if (pic.agma) {
        const int steps = 40;
        const double vF = pic.sg * pic.yF, vR = pic.sg * pic.rF;
        for (int k = 0; k <= steps; ++k) {
            const double u = -pic.sF / 2.0 + pic.sF * k / steps;
            const double w = pic.sF != 0.0 ? 2.0 * u / pic.sF : 0.0;
            o.parabola.push_back({u, vR + (vF - vR) * w * w});
        }
    }
    return o;
}

namespace {

constexpr double kDrawLeft = 0.0;
constexpr double kDrawWidth = 96.0;
constexpr double kDrawHeight = 92.0;
constexpr double kColumnLeft = 102.0;
constexpr double kColumnRight = 154.0;

void arrowHead(PlotCanvas& c, DataPoint tip, DataPoint from, ui::Rgb colour) {
    const double px = c.pageX(tip.x), py = c.pageY(tip.y);
    const double fx = c.pageX(from.x), fy = c.pageY(from.y);
    const double len = std::hypot(px - fx, py - fy);
    if (len == 0.0) return;
    const double ux = (px - fx) / len, uy = (py - fy) / len;
    const double size = 1.8;
    for (double side : {1.0, -1.0}) {
        drawLine(c.page(), px, py, px - size * ux + side * 0.6 * size * uy,
                 py - size * uy - side * 0.6 * size * ux, colour, 2);
    }
}

// The picture of one gear with its top at `top`.
void drawGear(ReportPrinter& p, const RootPicture& pic, double top) {
    const Language lang = p.language();
    const RootOutline o = rootOutline(pic);
    if (o.tooth.empty()) return;

    // Scale: one pitch across, from below the root circle to the tip, the same in both ways.
    const double vRoot = pic.sg * pic.rootRadius;
    const double vTip = pic.sg * pic.tipRadius;
    const double span = 2.0 * pic.rootRadius * std::sin(pic.pitchAngle / 2.0 / kDegPerRad);
    const double v0 = std::min(vRoot, vTip) - 0.35 * pic.mn;
    const double height = std::fabs(vTip - vRoot) + 0.6 * pic.mn;
    const double k = std::min(kDrawWidth / (span * 1.05), kDrawHeight / height);
    PlotCanvas c(p, kDrawLeft, top, kDrawWidth, kDrawHeight);
    const double halfWidth = kDrawWidth / k / 2.0;
    c.setRange(-halfWidth, halfWidth, v0, v0 + kDrawHeight / k);
    c.frame(ui::kBlack, 1);

    // Tooth axis, neighbours, the tooth.
    c.line({0.0, c.y0()}, {0.0, c.y1()}, kAxis, 1, 0.8);
    c.polyline(o.leftNeighbour, kNeighbour, 2);
    c.polyline(o.rightNeighbour, kNeighbour, 2);
    c.polyline(o.tooth, ui::kBlack, 3);

    // The critical section.
    c.line(o.sectionLeft, o.sectionRight, kSection, 3);
    c.marker(o.sectionLeft, kSection, true, 1.2);
    c.marker(o.sectionRight, kSection, true, 1.2);
    if (pic.agma) {
        c.polyline(o.parabola, kSection, 2);
    } else if (o.tangentDirection.x != 0.0) {
        // The tangents of both sides, from below the section up to the axis.
        const double reach = std::fabs(o.sectionRight.x / o.tangentDirection.x);
        for (double side : {1.0, -1.0}) {
            const DataPoint s = side > 0 ? o.sectionRight : o.sectionLeft;
            const DataPoint d{side * o.tangentDirection.x, o.tangentDirection.y};
            c.line({s.x - 0.25 * reach * d.x, s.y - 0.25 * reach * d.y},
                   {s.x + reach * d.x, s.y + reach * d.y}, kSection, 1, 0.8);
        }
    }
    // hF: along the axis from the section to the load's crossing.
    const DataPoint chordMiddle{0.0, o.sectionRight.y};
    c.line(chordMiddle, o.loadOnAxis, kLoad, 2);
    // The line of the load, through the axis and on a little.
    const DataPoint beyond{o.loadOnAxis.x - 0.3 * (o.loadPoint.x - o.loadOnAxis.x),
                           o.loadOnAxis.y - 0.3 * (o.loadPoint.y - o.loadOnAxis.y)};
    c.line(o.loadPoint, beyond, kLoad, 2);
    arrowHead(c, o.loadOnAxis, o.loadPoint, kLoad);
    c.marker(o.loadOnAxis, kLoad, true, 1.0);

    // Symbols in the picture.
    const std::string sName = pic.agma ? "sF" : "sFn";
    const std::string hName = pic.agma ? "hF" : "hFe";
    placeText(p, c.pageX(0.0), c.pageY(o.sectionRight.y) + 2.4, sName, font(8), kSection,
              Align::Centre);
    placeText(p, c.pageX(0.0) - 1.0, (c.pageY(o.sectionRight.y) + c.pageY(o.loadOnAxis.y)) / 2.0,
              hName, font(8), kLoad, Align::Right);
    placeText(p, c.pageX(o.sectionRight.x) + 2.0, c.pageY(o.sectionRight.y) + 1.5, "ρF", font(8),
              kSection);
    placeText(p, c.pageX(o.loadPoint.x) + 1.5, c.pageY(o.loadPoint.y) - 1.5, "αFen", font(8),
              kLoad);

    // The values.
    double y = top + 1.5;
    const auto heading = [&](const std::string& text) {
        placeText(p, kColumnLeft, y, text, font(8, true));
        y += 4.0;
    };
    const auto row = [&](const std::string& name, const std::string& value,
                         ui::Rgb colour = ui::kBlack) {
        placeText(p, kColumnLeft, y, name, font(8), colour);
        placeText(p, kColumnRight, y, value, font(8), ui::kBlack, Align::Right);
        y += 3.8;
    };
    if (pic.agma) {
        heading(tr(p, "Parabola di Lewis inscritta"));
        if (pic.flankSection) heading(tr(p, "(sezione sul fianco)"));
    } else {
        heading(tr(p, "Tangenti a") + " " + plotNumber(lang, fq0(pic.tangentAngle)) + "° " +
                tr(p, "sull'asse del dente"));
    }
    row(sName, plotNumber(lang, fq2(pic.sF)) + " mm", kSection);
    row(hName, plotNumber(lang, fq2(pic.hF)) + " mm", kLoad);
    row("ρF", plotNumber(lang, fq2(pic.rhoF)) + " mm", kSection);
    row("αFen", plotNumber(lang, fq2(pic.alphaFen)) + "°", kLoad);
    y += 1.5;
    heading(tr(p, "Utensile"));
    if (pic.rack) {
        row(tr(p, "creatore"), "");
    } else {
        row(tr(p, "coltello") + "  z0", plotNumber(lang, fq0(pic.toolTeeth)));
    }
    row("ρa0", plotNumber(lang, fq3(pic.toolTipRadius)) + " mm");
    y += 1.5;
    heading(tr(p, "Ruota virtuale"));
    row("zn", plotNumber(lang, fq2(2.0 * pic.rn / pic.mn)));
    row("mn", plotNumber(lang, fq3(pic.mn)) + " mm");
    row(tr(p, "Scala"), plotNumber(lang, fq1(k)) + " : 1");
}

}  // namespace

void printRootPicturePage(ReportPrinter& p, const std::string& jobText,
                          const std::vector<RootPicture>& pictures) {
    const Language lang = p.language();
    p.setHeaderText(std::string(report::tr(
        lang, TextSection::Common,
        "         R F   -    R E S I S T E N Z A   I N G R A N A G G I   A   R O T T U R A")));
    p.sPag();
    p.text(jobText);
    const bool agma = !pictures.empty() && pictures.front().agma;
    placeText(p, 0.0, 29.0,
              tr(p, "Piede del dente: forma generata e sezione critica") + "  -  " +
                  (agma ? "ANSI/AGMA 2001-C95" : "ISO 6336"),
              font(11, true));
    double top = 34.0;
    for (const RootPicture& pic : pictures) {
        placeText(
            p, 0.0, top,
            std::string(report::tr(lang, TextSection::Common, pic.g == 1 ? "Pignone" : "Ruota")),
            font(10, true));
        drawGear(p, pic, top + 5.0);
        top += 109.0;
    }
    placeText(p, 0.0, 252.0,
              tr(p,
                 "Raccordo generato dalla testa arrotondata dell'utensile, fianco a evolvente; "
                 "ruota virtuale in scala."),
              font(7));
    placeText(p, 0.0, 255.4,
              tr(p,
                 "In rosso la sezione critica, in blu la retta del carico e la sua distanza "
                 "dalla sezione."),
              font(7));
    p.endPage();
}

}  // namespace tkz::report
