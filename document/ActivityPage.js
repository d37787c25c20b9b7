(function () {
  'use strict';
  // The picture, the grid and the page's texts, put in by the program.
  var D = JSON.parse(document.getElementById('data').textContent);
  var T = D.t;
  var NS = 'http://www.w3.org/2000/svg';
  function el(id) { return document.getElementById(id); }

  // The grid's range and geometry, worked out as the program's own grid
  // drawing does it (32-bit floats, halves rounded to the even neighbour),
  // so that the lines lie on the same pixels as its picture export.
  var f = Math.fround;
  var X0 = f(D.grid[0]), X1 = f(D.grid[1]), Y0 = f(D.grid[2]), Y1 = f(D.grid[3]);
  var STEP = D.step;
  var TOL = STEP / 2 + 1e-6;
  var MARGIN = 20, PAD_LEFT = 44, PAD_BOTTOM = 30, MIN_CELL = 34, MAX_CELL = 48;
  function roundEven(v) {
    var lo = Math.floor(v), d = v - lo;
    if (d > 0.5) return lo + 1;
    if (d < 0.5) return lo;
    return lo % 2 === 0 ? lo : lo + 1;
  }
  var g = null;  // the geometry of the grid as drawn now
  function geometry(W, H) {
    var sx = f(f(W) / f(X1 - X0)), sy = f(f(H) / f(Y1 - Y0));
    return {
      W: W, H: H, sx: sx, sy: sy,
      xLines: Math.max(0, roundEven(X1 - X0) + 1), yLines: Math.max(0, roundEven(Y1 - Y0) + 1),
      X: function (i) { return roundEven(f(sx * i) + MARGIN); },
      Y: function (i) { return roundEven(f(sy * i) + MARGIN); },
      yAxisX: roundEven(sx * Math.abs(X0) + MARGIN), xAxisY: roundEven(sy * Math.abs(Y1) + MARGIN),
      px: function (vx) { return (vx - X0) * sx + MARGIN; },
      py: function (vy) { return (Y1 - vy) * sy + MARGIN; },
      vx: function (px) { return X0 + (px - MARGIN) / sx; },
      vy: function (py) { return Y1 - (py - MARGIN) / sy; }
    };
  }

  // Texts: "%1" and the like filled in one pass.
  function fmt(s) {
    var a = arguments;
    return s.replace(/%(\d)/g, function (m, i) { return a[+i] === undefined ? m : String(a[+i]); });
  }
  var N = D.notation;  // opening, separator, closing, decimal sign
  function num(v) { var s = String(v); return N[3] === '.' ? s : s.replace('.', N[3]); }
  function pt(x, y) { return N[0] + num(x) + N[1] + num(y) + N[2]; }
  function snap(v) {
    var r = Math.round(v / STEP);
    return STEP === 0.1 ? r / 10 : r * STEP;
  }
  function near(a, b) { return Math.abs(a - b) <= TOL; }

  // ---- The lines and the state of the pupil's work -----------------------
  var L = D.lines;
  var total = 0;
  for (var k = 0; k < L.length; ++k) total += L[k].length / 2;
  var li = 0, pi = 0;          // the point to plot: point pi of line li
  var stopDue = false, finished = false;
  var misses = 0;              // wrong tries at this point
  var firstRight = 0;
  var started = 0, ended = 0;
  var cursor = { x: snap(Math.min(Math.max(0, X0), X1)), y: snap(Math.min(Math.max(0, Y0), Y1)) };
  if (cursor.x < X0) cursor.x += STEP;
  if (cursor.y < Y0) cursor.y += STEP;
  var zoomed = false;

  var board = el('board'), gridSvg = el('grid'), canvas = el('drawing'), marks = el('marks');
  var task = el('task'), hint = el('hint'), say = el('say'), stopButton = el('stop'), zoomButton = el('zoom');
  var rows = el('rows');

  function svg(name, attrs, parent) {
    var e = document.createElementNS(NS, name);
    for (var a in attrs) e.setAttribute(a, attrs[a]);
    if (parent) parent.appendChild(e);
    return e;
  }

  // ---- The texts of the page ------------------------------------------------
  el('stop').textContent = T.stopButton;
  el('zoom').textContent = T.larger;
  el('typeHeading').textContent = T.typeHeading;
  el('typed').textContent = T.typeButton;
  el('help').textContent = T.help;
  el('print').textContent = T.print;
  el('rowsHeading').textContent = T.rows;
  board.setAttribute('aria-label', fmt(T.grid, num(X0), num(X1), num(Y0), num(Y1)));

  // ---- The rows, as on the worksheet ----------------------------------------
  var spans = [], stops = [];
  (function () {
    var box = document.createDocumentFragment();
    for (var k = 0; k < L.length; ++k) {
      var p = document.createElement('p'), b = document.createElement('b');
      b.textContent = fmt(T.line, k + 1);
      p.appendChild(b);
      var line = [];
      for (var j = 0; j < L[k].length / 2; ++j) {
        if (j > 0) p.appendChild(document.createTextNode(' \u2192 '));
        var s = document.createElement('span');
        s.className = 'pt';
        s.textContent = pt(L[k][2 * j], L[k][2 * j + 1]);
        p.appendChild(s);
        line.push(s);
      }
      p.appendChild(document.createTextNode(' '));
      var stop = document.createElement('span');
      stop.className = 'stop';
      stop.textContent = T.stop;
      p.appendChild(stop);
      spans.push(line);
      stops.push(stop);
      box.appendChild(p);
    }
    rows.appendChild(box);
  })();
  var marked = null;
  function mark(span) {
    if (marked) { marked.classList.remove('now'); marked.removeAttribute('aria-current'); }
    marked = span;
    if (!span) return;
    span.classList.add('now');
    span.setAttribute('aria-current', 'step');
    var top = span.offsetTop - rows.offsetTop;
    if (top < rows.scrollTop || top > rows.scrollTop + rows.clientHeight - span.offsetHeight)
      rows.scrollTop = Math.max(0, top - rows.clientHeight / 2);
  }

  // ---- Drawing -------------------------------------------------------------
  var PEN = '#1d3fbf';
  function surfaceX(vx) { return PAD_LEFT + g.px(vx); }
  function surfaceY(vy) { return g.py(vy); }
  var ctx = canvas.getContext('2d');
  function segment(x1, y1, x2, y2) {
    ctx.beginPath();
    ctx.moveTo(surfaceX(x1), surfaceY(y1));
    ctx.lineTo(surfaceX(x2), surfaceY(y2));
    ctx.stroke();
  }
  function dot(x, y) {
    ctx.beginPath();
    ctx.arc(surfaceX(x), surfaceY(y), 3.5, 0, 2 * Math.PI);
    ctx.fill();
  }
  function plotted(k, j) {  // draws point j of line k with its segment
    var line = L[k];
    if (j > 0) segment(line[2 * j - 2], line[2 * j - 1], line[2 * j], line[2 * j + 1]);
    if (!finished) dot(line[2 * j], line[2 * j + 1]);
  }
  function redrawPicture() {
    var dpr = window.devicePixelRatio || 1;
    ctx.setTransform(dpr, 0, 0, dpr, 0, 0);
    ctx.clearRect(0, 0, canvas.width, canvas.height);
    ctx.lineCap = 'round';
    ctx.lineJoin = 'round';
    ctx.strokeStyle = PEN;
    ctx.fillStyle = PEN;
    ctx.lineWidth = finished ? 3 : 2.5;
    if (finished) { wholePicture(); return; }
    var last = Math.min(li + 1, L.length);
    for (var k = 0; k < last; ++k) {
      var n = k < li ? L[k].length / 2 : pi;
      for (var j = 0; j < n; ++j) plotted(k, j);
    }
  }
  // The finished picture: the insides of its filled lines first, then each
  // line in one stroke, in its own colour where it has one.
  function trace(k) {
    var line = L[k], n = line.length / 2;
    ctx.beginPath();
    ctx.moveTo(surfaceX(line[0]), surfaceY(line[1]));
    for (var j = 1; j < n; ++j) ctx.lineTo(surfaceX(line[2 * j]), surfaceY(line[2 * j + 1]));
    if (n === 1) ctx.lineTo(surfaceX(line[0]) + 0.01, surfaceY(line[1]));
  }
  function wholePicture() {
    var C = D.colours || [];
    for (var k = 0; k < L.length; ++k) {
      if (!C[k] || !C[k][1]) continue;
      trace(k);
      ctx.fillStyle = C[k][1];
      // Lightly, so that the grid's lines still show through.
      ctx.globalAlpha = 0.6;
      ctx.fill();
      ctx.globalAlpha = 1;
    }
    for (var k2 = 0; k2 < L.length; ++k2) {
      trace(k2);
      ctx.strokeStyle = C[k2] && C[k2][0] ? C[k2][0] : PEN;
      ctx.stroke();
    }
  }

  var cursorMark, missMark, placeMark, lastMark, missTimer = 0;
  function placeMarks() {
    var show = !finished;
    function at(e, x, y, visible) {
      if (!visible) { e.setAttribute('visibility', 'hidden'); return; }
      e.setAttribute('visibility', 'visible');
      e.setAttribute('transform', 'translate(' + surfaceX(x) + ' ' + surfaceY(y) + ')');
    }
    at(cursorMark, cursor.x, cursor.y, show);
    var tx = target();
    at(placeMark, tx ? tx[0] : 0, tx ? tx[1] : 0, show && tx && misses >= 2 && !stopDue);
    var prev = previous();
    at(lastMark, prev ? prev[0] : 0, prev ? prev[1] : 0, show && !!prev);
  }

  // Lays the grid out for the room there is: squares as large as fit (up
  // to MAX_CELL), or at least MIN_CELL when zoomed.
  function layout() {
    var box = el('board-box');
    var roomW = Math.max(200, box.clientWidth - 4);
    var roomH = Math.max(240, window.innerHeight - box.getBoundingClientRect().top - 16);
    var ux = X1 - X0, uy = Y1 - Y0;
    var fit = Math.min((roomW - PAD_LEFT - 2 * MARGIN) / ux, (roomH - PAD_BOTTOM - 2 * MARGIN) / uy);
    fit = Math.max(4, Math.min(MAX_CELL, Math.floor(fit)));
    zoomButton.hidden = fit >= MIN_CELL;
    zoomButton.textContent = zoomed ? T.whole : T.larger;
    var cell = zoomed && fit < MIN_CELL ? MIN_CELL : fit;
    var W = Math.round(cell * ux), H = Math.round(cell * uy);
    g = geometry(W, H);
    var width = PAD_LEFT + W + 2 * MARGIN, height = H + 2 * MARGIN + PAD_BOTTOM;

    gridSvg.setAttribute('width', width);
    gridSvg.setAttribute('height', height);
    gridSvg.setAttribute('data-outer', (W + 2 * MARGIN) + ',' + (H + 2 * MARGIN));
    gridSvg.setAttribute('data-surface', PAD_LEFT + ',0');
    while (gridSvg.firstChild) gridSvg.removeChild(gridSvg.firstChild);
    var surface = svg('g', { transform: 'translate(' + PAD_LEFT + ' 0)' }, gridSvg);
    var top = MARGIN, bottom = H + MARGIN, left = MARGIN, right = W + MARGIN;
    var d = '';
    for (var i = 0; i < g.xLines; ++i) d += 'M' + (g.X(i) + 0.5) + ' ' + top + 'V' + (bottom + 1);
    for (var i2 = 0; i2 < g.yLines; ++i2) d += 'M' + left + ' ' + (g.Y(i2) + 0.5) + 'H' + (right + 1);
    svg('path', { d: d, stroke: '#c0c0ff', 'stroke-width': 1, fill: 'none', 'shape-rendering': 'crispEdges' }, surface);
    svg('path', {
      d: 'M' + g.yAxisX + ' ' + top + 'V' + (bottom + 1) + 'M' + left + ' ' + g.xAxisY + 'H' + (right + 1),
      stroke: '#000', 'stroke-width': 2, fill: 'none', 'shape-rendering': 'crispEdges'
    }, surface);

    // Numbers along the grid's left and bottom edges, every line where
    // there is room for them.
    function every(cellPx, room) {
      var steps = [1, 2, 5, 10, 20, 50];
      for (var s = 0; s < steps.length; ++s) if (steps[s] * cellPx >= room) return steps[s];
      return 100;
    }
    var xEvery = every(g.sx, 28), yEvery = every(g.sy, 20);
    var labels = svg('g', { 'font-size': 14, fill: '#223', 'font-family': 'system-ui, Liberation Sans, Arial, sans-serif' }, gridSvg);
    function labelled(v, i, each) { return Number.isInteger(v) ? v % each === 0 : i % each === 0; }
    for (var xi = 0; xi < g.xLines; ++xi) {
      var xv = f(X0 + xi);
      if (!labelled(xv, xi, xEvery)) continue;
      svg('text', { x: PAD_LEFT + g.X(xi), y: bottom + 20, 'text-anchor': 'middle' }, labels).textContent = num(xv);
    }
    for (var yi = 0; yi < g.yLines; ++yi) {
      var yv = f(Y1 - yi);
      if (!labelled(yv, yi, yEvery)) continue;
      svg('text', { x: PAD_LEFT + left - 6, y: g.Y(yi) + 5, 'text-anchor': 'end' }, labels).textContent = num(yv);
    }
    var names = svg('g', { 'font-size': 16, 'font-style': 'italic', 'font-weight': 'bold', fill: '#000' }, gridSvg);
    svg('text', { x: PAD_LEFT + right + 6, y: g.xAxisY + 5 }, names).textContent = 'x';
    svg('text', { x: PAD_LEFT + g.yAxisX + 6, y: top - 6 }, names).textContent = 'y';

    var dpr = window.devicePixelRatio || 1;
    canvas.width = Math.round(width * dpr);
    canvas.height = Math.round(height * dpr);
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    marks.setAttribute('width', width);
    marks.setAttribute('height', height);
    while (marks.firstChild) marks.removeChild(marks.firstChild);
    lastMark = svg('circle', { r: 7, fill: 'none', stroke: '#1d3fbf', 'stroke-width': 2 }, marks);
    placeMark = svg('circle', { r: Math.max(9, Math.min(g.sx, g.sy) * 0.6), fill: 'rgba(0,160,0,0.15)', stroke: '#080', 'stroke-width': 3, id: 'place' }, marks);
    missMark = svg('path', { d: 'M-7 -7L7 7M-7 7L7 -7', stroke: '#d00', 'stroke-width': 3, id: 'miss', visibility: 'hidden' }, marks);
    cursorMark = svg('g', { id: 'cursor' }, marks);
    svg('circle', { r: 9, fill: 'none', stroke: '#e67e00', 'stroke-width': 2.5 }, cursorMark);
    svg('path', { d: 'M-14 0H-5M5 0H14M0 -14V-5M0 5V14', stroke: '#e67e00', 'stroke-width': 2 }, cursorMark);
    redrawPicture();
    placeMarks();
  }

  // ---- The pupil's work ----------------------------------------------------
  function target() {
    if (finished || li >= L.length || stopDue) return null;
    return [L[li][2 * pi], L[li][2 * pi + 1]];
  }
  function previous() {
    if (li >= L.length) return null;
    var j = stopDue ? L[li].length / 2 - 1 : pi - 1;
    return j >= 0 ? [L[li][2 * j], L[li][2 * j + 1]] : null;
  }
  var spoken = '';
  function announce(text) {
    // The same words again are still read out.
    spoken = text === spoken ? text + '\u00a0' : text;
    say.textContent = spoken;
  }
  function setHint(text, good) {
    hint.textContent = text;
    hint.classList.toggle('good', !!good);
  }
  function showTask() {
    if (finished) { task.textContent = ''; return; }
    if (stopDue) {
      task.textContent = fmt(T.stopDue, li + 1);
      mark(stops[li]);
    } else {
      var t = target();
      task.textContent = fmt(T.plot, li + 1, pi + 1, L[li].length / 2, pt(t[0], t[1]));
      mark(spans[li][pi]);
    }
    stopButton.disabled = !stopDue;
  }

  function inside(x, y) { return x >= X0 - TOL && x <= X1 + TOL && y >= Y0 - TOL && y <= Y1 + TOL; }

  // One try at the point to plot, at the values x, y.
  function tryAt(x, y) {
    if (finished) return;
    if (!started) started = Date.now();
    if (stopDue) {
      setHint(fmt(T.stopDue, li + 1));
      announce(hint.textContent);
      return;
    }
    if (!inside(x, y)) {
      setHint(T.outside);
      announce(T.outside);
      return;
    }
    var t = target();
    var dx = x - t[0], dy = y - t[1];
    if (near(x, t[0]) && near(y, t[1])) {
      if (misses === 0) ++firstRight;
      misses = 0;
      hideMiss();
      spans[li][pi].classList.add('done');
      plotted(li, pi);
      cursor = { x: snap(t[0]), y: snap(t[1]) };
      ++pi;
      if (pi >= L[li].length / 2) {
        if (li === L.length - 1) { stops[li].classList.add('done'); finish(); return; }
        stopDue = true;
      }
      setHint(T.right, true);
      showTask();
      placeMarks();
      announce(T.right + ' ' + task.textContent);
      return;
    }
    ++misses;
    var words = fmt(T.both, near(x, t[0]) ? T.xRight : (dx > 0 ? T.xBig : T.xSmall),
                    near(y, t[1]) ? T.yRight : (dy > 0 ? T.yBig : T.ySmall));
    if (misses >= 2) words += ' ' + T.shown;
    setHint(words);
    announce(words);
    showMiss(x, y);
    placeMarks();
  }
  function showMiss(x, y) {
    missMark.setAttribute('visibility', 'visible');
    missMark.setAttribute('transform', 'translate(' + surfaceX(x) + ' ' + surfaceY(y) + ')');
    clearTimeout(missTimer);
    missTimer = setTimeout(hideMiss, 1800);
  }
  function hideMiss() { if (missMark) missMark.setAttribute('visibility', 'hidden'); }

  function stop() {
    if (!stopDue || finished) return;
    stopDue = false;
    stops[li].classList.add('done');
    ++li;
    pi = 0;
    misses = 0;
    setHint('');
    showTask();
    placeMarks();
    announce(task.textContent);
  }

  function finish() {
    finished = true;
    ended = Date.now();
    mark(null);
    hideMiss();
    redrawPicture();
    placeMarks();
    showTask();
    setHint('');
    stopButton.disabled = true;
    var name = el('name').value.trim();
    el('finished').textContent = name ? fmt(T.finishedName, name) : T.finished;
    el('firstTry').textContent = fmt(T.firstTry, firstRight, total);
    var seconds = Math.round((ended - started) / 1000);
    var s = seconds % 60;
    el('time').textContent = fmt(T.time, Math.floor(seconds / 60), (s < 10 ? '0' : '') + s);
    el('result').hidden = false;
    el('typing').hidden = true;
    announce(el('finished').textContent + ' ' + el('firstTry').textContent + '. ' + el('time').textContent + '.');
    el('print').focus();
  }

  // ---- Input: clicks and taps, keys, typing -------------------------------
  function valueAt(ev) {
    var r = gridSvg.getBoundingClientRect();
    return { x: snap(g.vx(ev.clientX - r.left - PAD_LEFT)), y: snap(g.vy(ev.clientY - r.top)) };
  }
  board.addEventListener('click', function (ev) {
    var v = valueAt(ev);
    if (inside(v.x, v.y)) { cursor = v; placeMarks(); }
    tryAt(v.x, v.y);
  });
  board.addEventListener('pointermove', function (ev) {
    if (ev.pointerType !== 'mouse' || finished) return;
    var v = valueAt(ev);
    if (!inside(v.x, v.y) || (v.x === cursor.x && v.y === cursor.y)) return;
    cursor = v;
    placeMarks();
  });
  function keepInView() {
    var box = el('board-box'), x = surfaceX(cursor.x), y = surfaceY(cursor.y);
    if (x < box.scrollLeft + 20 || x > box.scrollLeft + box.clientWidth - 20) box.scrollLeft = x - box.clientWidth / 2;
    if (y < box.scrollTop + 20 || y > box.scrollTop + box.clientHeight - 20) box.scrollTop = y - box.clientHeight / 2;
  }
  board.addEventListener('keydown', function (ev) {
    if (ev.altKey || ev.ctrlKey || ev.metaKey) return;
    var by = ev.shiftKey ? Math.max(1, STEP) : STEP;
    var moves = { ArrowLeft: [-by, 0], ArrowRight: [by, 0], ArrowUp: [0, by], ArrowDown: [0, -by] };
    var m = moves[ev.key];
    if (m) {
      ev.preventDefault();
      if (finished) return;
      var x = snap(cursor.x + m[0]), y = snap(cursor.y + m[1]);
      if (!inside(x, y)) return;
      cursor = { x: x, y: y };
      placeMarks();
      keepInView();
      announce(fmt(T.cursor, pt(x, y)));
    } else if (ev.key === 'Enter' || ev.key === ' ') {
      ev.preventDefault();
      tryAt(cursor.x, cursor.y);
    } else if (ev.key === 's' || ev.key === 'S') {
      ev.preventDefault();
      stop();
    }
  });
  function typedNumber(text) {
    var t = text.trim().replace(/\u2212/g, '-');
    if (N[3] !== '.') t = t.replace(N[3], '.');
    return /^-?(\d+(\.\d*)?|\.\d+)$/.test(t) ? parseFloat(t) : NaN;
  }
  function typed() {
    var x = typedNumber(el('tx').value), y = typedNumber(el('ty').value);
    if (isNaN(x) || isNaN(y)) { setHint(T.notNumber); announce(T.notNumber); return; }
    tryAt(x, y);
    if (!finished && hint.classList.contains('good')) {
      el('tx').value = '';
      el('ty').value = '';
      el('tx').focus();
    }
  }
  el('typed').addEventListener('click', typed);
  ['tx', 'ty'].forEach(function (id) {
    el(id).addEventListener('keydown', function (ev) { if (ev.key === 'Enter') { ev.preventDefault(); typed(); } });
  });
  stopButton.addEventListener('click', stop);
  zoomButton.addEventListener('click', function () { zoomed = !zoomed; layout(); keepInView(); });
  el('print').addEventListener('click', function () { window.print(); });
  var pending = 0;
  window.addEventListener('resize', function () {
    cancelAnimationFrame(pending);
    pending = requestAnimationFrame(layout);
  });

  layout();
  showTask();
})();
