// Horizontal scroll bars: arrows step by the small change, the track by the large change
// (both repeating while held), the thumb is dragged by whole steps and its value reported on
// release only (a thumb that fills its track has no travel and keeps its value),
// the keys answer as a platform scroll bar's do, and each notch of the mouse wheel steps as an
// arrow does. A modal box that opens ends whatever the mouse was doing to a bar. What the
// student does is queued as an action; the program works the new value out and sends it back.
// The focused bar shows a dotted focus rectangle inside its thumb, or inside its track when
// the thumb has no room for one.
mergeInto(LibraryManager.library, {
  $FormsScrollBars__deps: ['$FormsQueue', '$FormsControls', '$FormsWindows'],
  $FormsScrollBars: {
    // One notch of a mouse wheel, in pixels; a wheel that counts in lines turns three a notch.
    notch: 100,
    linesPerNotch: 3,
    // The least room (logical pixels) inside a thumb's border for the focus rectangle.
    markRoom: 4,
    // Arrows as wide as the bar is high, at most a third of it each; the thumb's length
    // follows the large change's share of the range.
    geometry: function(bar) {
      var width = parseFloat(bar.element.style.width) || 0, height = parseFloat(bar.element.style.height) || 0;
      var arrow = Math.min(height, width / 3);
      var track = Math.max(0, width - 2 * arrow);
      var range = Math.max(0, bar.max - bar.min);
      var thumb = Math.min(track, Math.max(Math.min(height, track), track * bar.large / (range + bar.large)));
      var travel = track - thumb;
      var offset = range > 0 ? travel * (bar.value - bar.min) / range : 0;
      return {arrow: arrow, track: track, thumb: thumb, travel: travel, offset: offset, range: range};
    },
    layout: function(bar) {
      var g = FormsScrollBars.geometry(bar);
      bar.left.style.width = bar.right.style.width = g.arrow + 'px';
      bar.track.style.width = g.track + 'px';
      bar.thumb.style.width = g.thumb + 'px';
      if (!bar.dragging) bar.thumb.style.left = g.offset + 'px';
      var height = parseFloat(bar.element.style.height) || 0;
      var room = Math.min(g.thumb, height) - 2;
      bar.element.classList.toggle('mark-track', room < FormsScrollBars.markRoom);
      bar.element.classList.toggle('mark-tight', room < FormsScrollBars.markRoom + 4);
    },
    // The wheel's turn in notches, down and right positive, from a wheel event's deltas.
    notches: function(event) {
      var delta = Math.abs(event.deltaX) > Math.abs(event.deltaY) ? event.deltaX : event.deltaY;
      if (event.deltaMode === 1) return delta / FormsScrollBars.linesPerNotch;
      if (event.deltaMode === 2) return delta;
      return delta / FormsScrollBars.notch;
    },
    // The least size, in the page's pixels, of the area a bar takes presses in: a finger's.
    reachSize: 24,
    // Lets each bar of a window's client area take presses in an area at least reachSize high
    // (the bar drawn `scale` times its size), reaching above and below the bar as far as no
    // other control's element lies there; the bar's picture stays as it is.
    reachAll: function(client, scale) {
      var box = function(element) {
        var left = parseFloat(element.style.left) || 0, top = parseFloat(element.style.top) || 0;
        return {left: left, top: top, right: left + (parseFloat(element.style.width) || 0),
                bottom: top + (parseFloat(element.style.height) || 0)};
      };
      var others = Array.from(client.children).filter(function(element) {
        return element.tagName !== 'CANVAS' && !element.hidden;
      });
      Object.keys(FormsScrollBars.list).forEach(function(id) {
        var element = FormsScrollBars.list[id].element;
        if (element.parentNode !== client) return;
        var own = box(element);
        var room = {above: Infinity, below: Infinity};
        others.forEach(function(other) {
          if (other === element) return;
          var o = box(other);
          if (o.right <= own.left || o.left >= own.right) return;
          if (o.bottom <= own.top) room.above = Math.min(room.above, own.top - o.bottom);
          else if (o.top >= own.bottom) room.below = Math.min(room.below, o.top - own.bottom);
        });
        var lacking = Math.max(0, FormsScrollBars.reachSize / scale - (own.bottom - own.top));
        var above = Math.min(room.above, lacking / 2);
        var below = Math.min(room.below, lacking - above);
        above = Math.min(room.above, lacking - below);
        element.style.setProperty('--reach-above', above + 'px');
        element.style.setProperty('--reach-below', below + 'px');
      });
    },
    // Works the areas out again once the controls placed now are all in their places.
    reachLater: function(client) {
      if (FormsScrollBars.waiting.indexOf(client) >= 0) return;
      FormsScrollBars.waiting.push(client);
      Promise.resolve().then(function() {
        FormsScrollBars.waiting.splice(FormsScrollBars.waiting.indexOf(client), 1);
        FormsScrollBars.reachAll(client, FormsWindows.scale(client));
      });
    },
    waiting: [],
    act: function(bar, action, value) {
      FormsQueue.push(FormsProtocol.eventKinds.scroll, bar.id, action, value);
    },
    // Repeats an arrow or track action while the button is held, after the first delay.
    repeat: function(bar, action, sign, holds) {
      FormsScrollBars.act(bar, action, sign);
      bar.repeat = setTimeout(function again() {
        if (!holds()) return;
        FormsScrollBars.act(bar, action, sign);
        bar.repeat = setTimeout(again, 50);
      }, 400);
    },
    release: function(bar) {
      clearTimeout(bar.repeat);
      bar.repeat = null;
    },
    // A modal box opens: no bar goes on repeating or dragging, as a platform's scroll bar loses
    // the mouse to the box; a dragged thumb goes back to the value it had.
    cancelAll: function() {
      Object.keys(FormsScrollBars.list).forEach(function(id) { FormsScrollBars.list[id].cancel(); });
    },
    create: function(id) {
      var element = document.createElement('div');
      element.className = 'scrollbar';
      element.tabIndex = -1;
      element.setAttribute('aria-orientation', 'horizontal');
      element.innerHTML = '<div class="arrow left"></div><div class="track"><div class="thumb"></div></div>' +
        '<div class="arrow right"></div>';
      var bar = {id: id, element: element, min: 0, max: 0, value: 0, small: 1, large: 1, dragging: false, wheel: 0,
                 left: element.querySelector('.left'), right: element.querySelector('.right'),
                 track: element.querySelector('.track'), thumb: element.querySelector('.thumb')};
      var actions = FormsProtocol.scrollActions;
      // The held pointer's id and its latest event, or null.
      var held = null;
      var pointer = null;
      // Where a press falls is told by its place along the bar, so that a press above or below
      // the bar, in the area it takes presses in, counts as one on what it is beside.
      var along = function(event) {
        return (event.clientX - element.getBoundingClientRect().left) / FormsWindows.scale(element);
      };
      element.addEventListener('pointerdown', function(event) {
        if (event.button !== 0) return;
        event.preventDefault();
        element.focus();
        element.setPointerCapture(event.pointerId);
        held = event.pointerId;
        pointer = event;
        var g = FormsScrollBars.geometry(bar);
        var x = along(event) - g.arrow;
        if (x < 0 || x >= g.track) {
          FormsScrollBars.repeat(bar, actions.smallSteps, x < 0 ? -1 : 1,
                                 function() { return pointer !== null; });
        } else if (x >= g.offset && x < g.offset + g.thumb) {
          bar.dragging = {from: along(event), offset: g.offset, start: bar.value, value: bar.value};
        } else {
          var sign = x < g.offset ? -1 : 1;
          FormsScrollBars.repeat(bar, actions.largeSteps, sign, function() {
            if (pointer === null) return false;
            var now = FormsScrollBars.geometry(bar), at = along(pointer) - now.arrow;
            return sign < 0 ? at < now.offset : at > now.offset + now.thumb;
          });
        }
      });
      // The thumb follows the pointer within its travel; the value moves by the whole steps the
      // pointer has passed, none while the pointer is within the first step either way.
      element.addEventListener('pointermove', function(event) {
        if (pointer === null) return;
        pointer = event;
        if (!bar.dragging) return;
        var g = FormsScrollBars.geometry(bar);
        if (!(g.travel > 0)) return;
        var offset = Math.min(g.travel, Math.max(0, bar.dragging.offset + along(event) - bar.dragging.from));
        bar.thumb.style.left = offset + 'px';
        var steps = Math.trunc((offset - bar.dragging.offset) / g.travel * g.range + 1e-9 * Math.sign(offset - bar.dragging.offset));
        bar.dragging.value = Math.min(bar.max, Math.max(bar.min, bar.dragging.start + steps));
      });
      bar.cancel = function() {
        if (held !== null && element.hasPointerCapture(held)) element.releasePointerCapture(held);
        held = null;
        pointer = null;
        FormsScrollBars.release(bar);
        bar.dragging = false;
        FormsScrollBars.layout(bar);
      };
      var up = function() {
        held = null;
        pointer = null;
        FormsScrollBars.release(bar);
        if (!bar.dragging) return;
        var value = bar.dragging.value;
        bar.dragging = false;
        FormsScrollBars.layout(bar);
        if (value !== bar.value) FormsScrollBars.act(bar, actions.setValue, value);
      };
      element.addEventListener('pointerup', up);
      element.addEventListener('pointercancel', up);
      // Turning the wheel over a bar: each whole notch is one step, as an arrow's click; small
      // turns (a touchpad's) add up to notches, and a turn the other way starts afresh.
      element.addEventListener('wheel', function(event) {
        event.preventDefault();
        var turn = FormsScrollBars.notches(event);
        if (turn * bar.wheel < 0) bar.wheel = 0;
        bar.wheel += turn;
        var steps = Math.trunc(bar.wheel + (bar.wheel < 0 ? -1e-9 : 1e-9));
        bar.wheel -= steps;
        for (var i = 0; i < Math.abs(steps); ++i) FormsScrollBars.act(bar, actions.smallSteps, Math.sign(steps));
      }, {passive: false});
      element.addEventListener('keydown', function(event) {
        // The program answers the key as every slider does.
        var key = FormsProtocol.sliderKeys[event.key];
        if (key === undefined || event.altKey || event.ctrlKey || event.metaKey) return;
        event.preventDefault();
        FormsScrollBars.act(bar, actions.key, key);
      });
      element.layout_ = function() { FormsScrollBars.layout(bar); };
      return bar;
    },
    list: {}
  },

  web_scrollBarCreate__deps: ['$FormsScrollBars', '$FormsFaults'],
  web_scrollBarCreate: function(windowId, id) {
    FormsFaults.guard(function() {
      var bar = FormsScrollBars.create(id);
      FormsScrollBars.list[id] = bar;
      FormsControls.elements[id] = bar.element;
      FormsWindows.list[windowId].client.appendChild(bar.element);
    });
  },

  web_scrollBarSync__deps: ['$FormsScrollBars', '$FormsFaults'],
  web_scrollBarSync: function(id, min, max, value, small, large) {
    FormsFaults.guard(function() {
      var bar = FormsScrollBars.list[id];
      bar.min = min; bar.max = max; bar.value = value; bar.small = small; bar.large = large;
      bar.element.setAttribute('aria-valuemin', min);
      bar.element.setAttribute('aria-valuemax', max);
      bar.element.setAttribute('aria-valuenow', value);
      FormsScrollBars.layout(bar);
    });
  }
});
