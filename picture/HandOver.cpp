#include "picture/HandOver.h"

#include <algorithm>
#include <cmath>

namespace HandOver {

Place Geometry(int bw, int bh, int pw, int ph) {
    Place r;
    if (pw >= bw && ph >= bh) {
        r.width = bw;
        r.height = bh;
    } else if (pw > 0 && ph > 0 && bw > 0 && bh > 0) {
        // 80 % of the tighter side of the grid surface, keeping proportions.
        double w = 0, h = 0;
        if (double(bh) / ph < double(bw) / pw) {
            w = pw * 0.8;
            h = w / bw * bh;
        } else {
            h = ph * 0.8;
            w = h / bh * bw;
        }
        r.scaled = true;
        // Rounded to the nearest, halves to the even neighbour; a very thin
        // picture keeps one pixel across, where it would round to none and
        // lie on the grid unseen, out of reach of the mouse.
        r.width = std::max(1, int(std::nearbyint(w)));
        r.height = std::max(1, int(std::nearbyint(h)));
    } else {
        r.scaled = true;
    }
    r.left = (pw - r.width) / 2;
    r.top = (ph - r.height) / 2;
    return r;
}

}  // namespace HandOver
