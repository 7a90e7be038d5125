// Routing of the edges between processes after the layout has placed the
// boxes and dummies: port offsets where edges share a node, waypoints
// through the layers around the other boxes, and a curve shape tried from
// the smoothest to the most angular until one avoids the boxes and keeps
// moving forward.
#pragma once
#include <QPoint>
#include <cstdint>
#include <vector>

#include "views/geometriakrzywych.h"
#include "views/siatkaprostokatow.h"
#include "views/warstwygrafu.h"

class TRysZlecenia;

// The boxes (and captions) an edge must avoid: every process box but the
// edge's own two, grown by the margin.
class TPrzeszkody {
public:
    explicit TPrzeszkody(const TRysZlecenia& rz);

    int32_t Margines = 10;
    // Boxes grow upward by the caption height and captions are obstacles.
    bool StrefaNapisu = true;

    bool Trafia(QPoint a, QPoint b, const TKrawedz& k) const;
    // Whether any chord between consecutive points hits.
    bool TrafiaLamana(const std::vector<QPoint>& punkty, const TKrawedz& k) const;
    // Points strictly inside the plain box of another process.
    int32_t PunktyWPudlach(const std::vector<QPoint>& punkty, const TKrawedz& k) const;

private:
    // Whether box i (or its caption) under the current margin and caption
    // zone meets the segment.
    bool TrafiaPudlo(std::size_t i, QPoint a, QPoint b) const;

    const TRysZlecenia& rz_;
    // Every box with the largest room it can take (margin 10 and caption).
    TSiatkaProstokatow siatka_;
};

// Centre of a node.
QPoint SrodekWezla(const TWezel& w, const TUstawieniaGrafu& u);
// The start and end points of a routed edge: node centres with the port
// offsets on the cross axis.
QPoint PoczatekKrawedzi(const TKrawedz& k, const TUstawieniaGrafu& u);
QPoint KoniecKrawedzi(const TKrawedz& k, const TUstawieniaGrafu& u);
// The edge's curve as the forward test samples it (a straight line as a
// curve of tension 0 between the plain centres).
std::vector<QPoint> ProbkiKrawedzi(const TKrawedz& k, const TUstawieniaGrafu& u);

// Cross-axis offsets of the edges that share a start or an end node.
void UstalPrzesunieciaPortow(const TUkladWarstw& uklad, const TUstawieniaGrafu& u);
// The shortcut rule: the farthest point reachable from each kept point in a
// straight segment, the inner points kept (the last point is not).
std::vector<QPoint> Skroty(const std::vector<QPoint>& u, const TPrzeszkody& przeszkody, const TKrawedz& k);
// Waypoints of edge k (index i of E) through its dummies, shortened and
// smoothed.
std::vector<QPoint> PunktyPosrednie(const TUkladWarstw& uklad, std::size_t i, const TUstawieniaGrafu& u,
                                    TPrzeszkody& przeszkody);
// The curve shape of edge k with its waypoints already in Punkty.
void WybierzKsztalt(TKrawedz& k, const TUkladWarstw& uklad, const TUstawieniaGrafu& u, TPrzeszkody& przeszkody);
// All of the above, for every edge of E in order.
void TrasujKrawedzie(const TRysZlecenia& rz, const TUkladWarstw& uklad);
