// The two drawing layers of a surface as canvases at the screen's pixel density: the
// persistent one and the transparent screen-only one above it. Coordinates are logical
// pixels; whole coordinates are pixel centres.
mergeInto(LibraryManager.library, {
  $FormsSurfaces: {
    list: {},
    color: function(c) {
      return 'rgb(' + (c & 255) + ',' + ((c >> 8) & 255) + ',' + ((c >> 16) & 255) + ')';
    },
    // The layer's context, scaled to logical pixels.
    context: function(id, layer) {
      var surface = FormsSurfaces.list[id];
      var context = surface.contexts[layer];
      context.setTransform(surface.ratio, 0, 0, surface.ratio, 0, 0);
      return context;
    },
    // A crisp disc (or ring) in whole device pixels round the pixel nearest the centre: it
    // leaves no trace once the same circle is drawn over it in another colour. Each kind of
    // disc is drawn once into a small canvas of its own and copied from then on: the charges
    // are many and drawn often, and one copy costs the browser less than a fill per row.
    sprites: {},
    disc: function(context, x, y, radius, width, outline, filled, fill, ratio) {
      var r = Math.round(radius);
      var key = [r, width, filled, outline, fill, ratio].join();
      var sprite = FormsSurfaces.sprites[key];
      if (!sprite) sprite = FormsSurfaces.sprites[key] = FormsSurfaces.sprite(r, width, filled, outline, fill, ratio);
      context.setTransform(1, 0, 0, 1, 0, 0);
      context.drawImage(sprite, Math.floor((Math.round(x) - r) * ratio), Math.floor((Math.round(y) - r) * ratio));
    },
    sprite: function(r, width, filled, outline, fill, ratio) {
      var spans = FormsSurfaces.spans(r, width, filled, outline === fill, ratio);
      var canvas = document.createElement('canvas');
      canvas.width = canvas.height = Math.max(1, Math.ceil((2 * r + 1) * ratio));
      var context = canvas.getContext('2d');
      var styles = [FormsSurfaces.color(outline), FormsSurfaces.color(fill)];
      for (var i = 0; i < spans.length; i += 4) {
        context.fillStyle = styles[spans[i + 3]];
        context.fillRect(spans[i], spans[i + 1], spans[i + 2], 1);
      }
      return canvas;
    },
    // The disc of radius r (pixels) with its outline `width` wide, as rows of device pixels:
    // x, row, length and paint (0 the outline's colour, 1 the fill's), from the corner.
    spans: function(r, width, filled, oneColour, ratio) {
      var spans = [];
      var size = Math.ceil((2 * r + 1) * ratio);
      var centre = (r + 0.5) * ratio;
      var outer = (r + 0.5) * ratio, inner = outer - width * ratio;
      for (var row = 0; row < size; ++row) {
        var dy = row + 0.5 - centre;
        if (Math.abs(dy) >= outer) continue;
        var half = Math.sqrt(outer * outer - dy * dy);
        var x0 = Math.round(centre - half), x1 = Math.round(centre + half);
        if (filled && oneColour) {
          spans.push(x0, row, x1 - x0, 0);
          continue;
        }
        var i0 = x1, i1 = x1;
        if (inner > 0 && Math.abs(dy) < inner) {
          var innerHalf = Math.sqrt(inner * inner - dy * dy);
          i0 = Math.round(centre - innerHalf);
          i1 = Math.round(centre + innerHalf);
        }
        if (filled && i1 > i0) spans.push(i0, row, i1 - i0, 1);
        if (i0 > x0) spans.push(x0, row, i0 - x0, 0);
        if (x1 > i1) spans.push(i1, row, x1 - i1, 0);
      }
      return spans;
    },
    measurer: null,
    measure: function(text, font) {
      if (!FormsSurfaces.measurer) FormsSurfaces.measurer = document.createElement('canvas').getContext('2d');
      FormsSurfaces.measurer.font = font;
      return FormsSurfaces.measurer.measureText(text);
    }
  },

  web_surfaceCreate__deps: ['$FormsSurfaces', '$FormsFaults'],
  web_surfaceCreate: function(id) {
    FormsFaults.guard(function() {
      FormsSurfaces.list[id] = {canvases: [], contexts: [], ratio: 1};
    });
  },

  web_surfaceDestroy__deps: ['$FormsSurfaces', '$FormsFaults'],
  web_surfaceDestroy: function(id) {
    FormsFaults.guard(function() {
      delete FormsSurfaces.list[id];
    });
  },

  // Gives both layers a new size and density, keeping what they hold scaled; new area of the
  // persistent layer is the background.
  web_surfaceResize__deps: ['$FormsSurfaces', '$FormsFaults'],
  web_surfaceResize: function(id, width, height, ratio, background) {
    FormsFaults.guard(function() {
      var surface = FormsSurfaces.list[id];
      for (var layer = 0; layer < 2; ++layer) {
        var canvas = document.createElement('canvas');
        canvas.width = Math.max(1, Math.ceil(width * ratio));
        canvas.height = Math.max(1, Math.ceil(height * ratio));
        var context = canvas.getContext('2d');
        if (layer === 0) {
          context.fillStyle = FormsSurfaces.color(background);
          context.fillRect(0, 0, canvas.width, canvas.height);
        }
        var old = surface.canvases[layer];
        if (old) context.drawImage(old, 0, 0, old.width * ratio / surface.ratio, old.height * ratio / surface.ratio);
        surface.canvases[layer] = canvas;
        surface.contexts[layer] = context;
      }
      surface.ratio = ratio;
    });
  },

  web_surfaceClear__deps: ['$FormsSurfaces', '$FormsFaults'],
  web_surfaceClear: function(id, layer, background) {
    FormsFaults.guard(function() {
      var context = FormsSurfaces.context(id, layer);
      context.setTransform(1, 0, 0, 1, 0, 0);
      var canvas = context.canvas;
      if (layer === 0) {
        context.fillStyle = FormsSurfaces.color(background);
        context.fillRect(0, 0, canvas.width, canvas.height);
      } else {
        context.clearRect(0, 0, canvas.width, canvas.height);
      }
    });
  },

  // Makes a rectangle of the screen-only layer transparent again.
  web_surfaceErase__deps: ['$FormsSurfaces', '$FormsFaults'],
  web_surfaceErase: function(id, x, y, width, height) {
    FormsFaults.guard(function() {
      FormsSurfaces.context(id, 1).clearRect(x, y, width, height);
    });
  },

  web_surfaceLine__deps: ['$FormsSurfaces', '$FormsFaults'],
  web_surfaceLine: function(id, layer, x1, y1, x2, y2, width, color) {
    FormsFaults.guard(function() {
      var context = FormsSurfaces.context(id, layer);
      context.translate(0.5, 0.5);
      context.strokeStyle = FormsSurfaces.color(color);
      context.lineWidth = width;
      context.lineCap = 'round';
      context.lineJoin = 'round';
      context.beginPath();
      context.moveTo(x1, y1);
      context.lineTo(x2, y2);
      context.stroke();
    });
  },

  web_surfaceCircle__deps: ['$FormsSurfaces', '$FormsFaults'],
  web_surfaceCircle: function(id, layer, x, y, radius, width, outline, filled, fill) {
    FormsFaults.guard(function() {
      var context = FormsSurfaces.context(id, layer);
      context.translate(0.5, 0.5);
      context.beginPath();
      context.arc(x, y, radius, 0, 2 * Math.PI);
      if (filled) {
        context.fillStyle = FormsSurfaces.color(fill);
        context.fill();
      }
      context.strokeStyle = FormsSurfaces.color(outline);
      context.lineWidth = width;
      context.stroke();
    });
  },

  web_surfaceDisc__deps: ['$FormsSurfaces', '$FormsFaults'],
  web_surfaceDisc: function(id, layer, x, y, radius, width, outline, filled, fill) {
    FormsFaults.guard(function() {
      var surface = FormsSurfaces.list[id];
      FormsSurfaces.disc(surface.contexts[layer], x, y, radius, width, outline, filled, fill, surface.ratio);
    });
  },

  // Text with its top-left corner at (x, y); returns its width.
  web_surfaceText__deps: ['$FormsSurfaces', '$FormsFaults'],
  web_surfaceText: function(id, layer, x, y, text, font, color) {
    return FormsFaults.guard(function() {
      var context = FormsSurfaces.context(id, layer);
      var shown = UTF8ToString(text);
      context.font = UTF8ToString(font);
      context.fillStyle = FormsSurfaces.color(color);
      context.textBaseline = 'alphabetic';
      var metrics = context.measureText(shown);
      context.fillText(shown, x, y + metrics.fontBoundingBoxAscent);
      return metrics.width;
    }, 0);
  },

  web_fontHeight__deps: ['$FormsSurfaces', '$FormsFaults'],
  web_fontHeight: function(font) {
    return FormsFaults.guard(function() {
      var metrics = FormsSurfaces.measure('', UTF8ToString(font));
      return metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent;
    }, 0);
  }
});
