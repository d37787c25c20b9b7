#pragma once
// Lines in axis values made plottable on a grid: every point snapped to the
// point tolerance and the lines simplified in grid units, so that
// - no point repeats its neighbour,
// - no three running points lie on one straight line (a closed line is
//   taken round its start too, so it starts at a corner),
// - nothing steps back and forth ((43,14) (43,15) (43,14)),
// - no line crosses itself or a line before it, nor overlaps or touches one
//   (the line is refined, trimmed or left out instead),
// - the shape stays as close to the traced line as the lattice and the point
//   budget allow: refined until no segment strays more than a quarter step
//   from its traced stretch, each point then (Snapping::Closest) moved to
//   the lattice point beside it that brings its two segments closest, not
//   merely the nearest; a line that is close already uses no more points.
//
// Lines are taken in the order given, most telling first (an outline, then
// its holes, then the inside detail): each is refined as far as it needs
// before the next one gets any of the budget, and a line is left out when
// what is left cannot hold it, when it is smaller than one square step
// (closed) or shorter than two steps (open), or when snapping collapses it.
// The lines before it are never changed by it.
//
// Cost: an open line costs its points; a closed line its points plus one,
// the first point again at its end, as the picture plots it.

#include <QPointF>
#include <cstdint>
#include <vector>

namespace GridSimplify {

struct Polyline {
    std::vector<QPointF> points;  // axis values; a closed line lists each point once
    bool closed = false;          // the last point joins the first
};

// The snapping step of a point tolerance: 0.1, 0.5 or 1 (0, 1, 2).
double StepOf(int16_t tolerance);

// The lines, snapped with RoundToTolerance(v, 1, tolerance) and simplified to
// at most `budget` points in all (see Cost above). The kept lines come in
// the order given; each closed line starts at its top-most point (the
// left-most of several) and runs clockwise with y up, as the grid shows it.
// No point is added that would make a segment shorter than `shortest` (in
// axis units); the first points of a line are kept whatever their distance.
enum class Snapping {
    Closest,  // each point on the lattice point within a step that keeps the shape closest
    Nearest,  // each point on its nearest lattice point (RoundToTolerance), as a click there gives
};
std::vector<Polyline> Simplify(const std::vector<Polyline>& lines, int16_t tolerance, int budget, double shortest = 0,
                               Snapping snapping = Snapping::Closest);

// What a line costs of the budget (see Cost above).
int Cost(const Polyline& line);

// Checks on any lines in values, exact for values on a 0.001 grid:
// points equal to their neighbour (a closed line's last and first count as neighbours);
int RepeatedNeighbours(const Polyline& line);
// running triples on one straight line, a back-and-forth step included (a
// closed line's triples across its start count);
int CollinearTriples(const Polyline& line);
// pairs of segments, in one line or in two, that cross or overlap along a
// stretch (a line's neighbouring segments are not compared);
int Crossings(const std::vector<Polyline>& lines);
// how far the simplified line strays from the traced one: the largest
// distance of a traced point from the simplified line, in axis units.
double FarthestMiss(const Polyline& traced, const Polyline& simplified);

}  // namespace GridSimplify
