// The controls' elements over a window's canvas (sliders, picture boxes, the stand-ins of
// lightweight controls): their places and tooltips, the keyboard focus and the tab order. The
// page's window lays its controls' elements out in its tab order, which Tab and Shift+Tab
// follow as the browser takes them through a page: past the last control (or before the first)
// the focus goes on to the rest of the page and to the browser.
mergeInto(LibraryManager.library, {
  $BenchControls__deps: ['$BenchWindows', '$BenchViews'],
  $BenchControls: {
    elements: {},
    order: [],
    visible: function(element) {
      return element && !element.hidden && element.isConnected;
    },
    // Hands the focus on from a control to the next visible one in the tab order (round to the
    // first after the last), as the desktop does when a control with the focus is hidden.
    handOn: function(from) {
      var order = BenchControls.order.map(function(id) { return BenchControls.elements[id]; });
      var at = order.indexOf(from);
      for (var n = 1; n <= order.length; ++n) {
        var next = order[(at + n) % order.length];
        if (BenchControls.visible(next)) {
          next.focus();
          return;
        }
      }
    }
  },

  web_controlPlace__deps: ['$BenchControls', '$BenchFaults'],
  web_controlPlace: function(id, x, y, width, height, visible, tip) {
    BenchFaults.guard(function() {
      var element = BenchControls.elements[id];
      element.style.left = x + 'px';
      element.style.top = y + 'px';
      element.style.width = width + 'px';
      element.style.height = height + 'px';
      element.title = UTF8ToString(tip);
      var hiding = !visible && !element.hidden;
      var focused = hiding && document.activeElement === element;
      element.hidden = !visible;
      // A control hidden while it has the focus hands it on, as on the desktop.
      if (focused) BenchControls.handOn(element);
      if (element.layout_) element.layout_();
    });
  },

  web_controlDestroy__deps: ['$BenchControls', '$BenchFaults'],
  web_controlDestroy: function(id) {
    BenchFaults.guard(function() {
      var element = BenchControls.elements[id];
      if (element) element.remove();
      delete BenchControls.elements[id];
      delete BenchViews.list[id];
    });
  },

  // The controls in the tab order take the focus from the keyboard, in that order; the
  // elements of what the bench only shows (the compass, the answers) are read after them.
  web_tabOrder__deps: ['$BenchControls', '$BenchFaults'],
  web_tabOrder: function(windowId, ids, count) {
    BenchFaults.guard(function() {
      var window_ = BenchWindows.list[windowId];
      if (!window_.onPage) return;
      BenchControls.order = Array.from(HEAP32.subarray(ids >> 2, (ids >> 2) + count));
      var ordered = BenchControls.order.map(function(id) { return BenchControls.elements[id]; });
      ordered.forEach(function(element) {
        element.tabIndex = 0;
        window_.client.appendChild(element);
      });
      Array.from(window_.client.children).forEach(function(element) {
        if (element !== window_.canvas && ordered.indexOf(element) < 0) window_.client.appendChild(element);
      });
    });
  },

  web_focus__deps: ['$BenchControls', '$BenchFaults'],
  web_focus: function(id) {
    BenchFaults.guard(function() {
      var element = BenchControls.elements[id];
      if (BenchControls.visible(element)) element.focus();
    });
  },

  web_hasFocus__deps: ['$BenchControls', '$BenchFaults'],
  web_hasFocus: function(id) {
    return BenchFaults.guard(function() {
      return document.activeElement === BenchControls.elements[id] ? 1 : 0;
    }, 0);
  },

  // A picture box: a sunken frame round its own visible canvas.
  web_pictureBoxCreate__deps: ['$BenchControls', '$BenchFaults'],
  web_pictureBoxCreate: function(windowId, id) {
    BenchFaults.guard(function() {
      var element = document.createElement('div');
      element.className = 'picturebox';
      element.tabIndex = -1;
      var canvas = document.createElement('canvas');
      element.appendChild(canvas);
      element.addEventListener('pointerdown', function() { element.focus(); });
      BenchWindows.list[windowId].client.appendChild(element);
      BenchControls.elements[id] = element;
      BenchViews.add(id, canvas);
    });
  },

  // A lightweight control's stand-in: an element over the control that paints nothing and
  // lets every pointer event through to the canvas beneath. A tab stop's is a button: Space or
  // Enter on it (not Enter held down), or assistive technology, activates it, which the program
  // takes as a click on the control.
  web_standInCreate__deps: ['$BenchControls', '$BenchQueue', '$BenchFaults'],
  web_standInCreate: function(windowId, id, tabStop) {
    BenchFaults.guard(function() {
      var element = document.createElement(tabStop ? 'button' : 'div');
      element.className = 'standin';
      if (tabStop) {
        element.type = 'button';
        element.tabIndex = -1;
        element.addEventListener('click', function() {
          BenchQueue.push(BenchProtocol.eventKinds.activate, id);
        });
        element.addEventListener('keydown', function(event) {
          if (event.repeat && event.key === 'Enter') event.preventDefault();
        });
      }
      BenchWindows.list[windowId].client.appendChild(element);
      BenchControls.elements[id] = element;
    });
  }
});
