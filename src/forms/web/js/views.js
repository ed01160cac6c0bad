// What the student sees of a surface: a visible canvas on which the two layers are composited
// patch by patch, with the lightweight controls (labels, pictures, line shapes) painted over
// them in stacking order.
mergeInto(LibraryManager.library, {
  $FormsViews__deps: ['$FormsSurfaces'],
  $FormsViews: {
    list: {},
    // Pictures as the page loaded them, and renderings of them for a place and density.
    pictures: {},
    rendered: [],
    // A desynchronized canvas reaches the screen without a commit of the page's own frame,
    // which halves what the browser spends on each move of the running charges.
    add: function(id, canvas) {
      FormsViews.list[id] = {canvas: canvas, context: canvas.getContext('2d', {desynchronized: true}), ratio: 1,
                             open: false};
    },
    // Draws with the context's state saved and restored round `draw`, even if it throws: a
    // state left saved would keep its clip and transform on everything painted after it.
    drawing: function(context, draw) {
      context.save();
      try {
        draw();
      } finally {
        context.restore();
      }
    },
    // The picture rendered once for its size in device pixels: patches are repainted often
    // (the moving charges), and drawing the vector picture anew each time would cost more.
    // A picture smaller than a device pixel either way (in a window a few pixels small) has
    // nothing to show, and a canvas of no pixels cannot be drawn: there is no rendering.
    rendering: function(source, width, height) {
      if (!(width >= 1 && height >= 1)) return null;
      var rendered = FormsViews.rendered;
      for (var i = 0; i < rendered.length; ++i)
        if (rendered[i].source === source && rendered[i].width === width && rendered[i].height === height)
          return rendered[i].canvas;
      var picture = FormsViews.pictures[source];
      if (!picture || !picture.complete || !picture.naturalWidth) return null;
      var canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      canvas.getContext('2d').drawImage(picture, 0, 0, width, height);
      if (rendered.length >= 64) rendered.shift();
      rendered.push({source: source, width: width, height: height, canvas: canvas});
      return canvas;
    }
  },

  // Sizes the visible canvas in logical pixels at the screen's density.
  web_viewResize__deps: ['$FormsViews', '$FormsFaults'],
  web_viewResize: function(id, width, height, ratio) {
    FormsFaults.guard(function() {
      var view = FormsViews.list[id];
      view.canvas.style.width = width + 'px';
      view.canvas.style.height = height + 'px';
      view.canvas.width = Math.max(1, Math.ceil(width * ratio));
      view.canvas.height = Math.max(1, Math.ceil(height * ratio));
      // A canvas given a size starts afresh, with no state saved.
      view.ratio = ratio;
      view.open = false;
    });
  },

  // Starts repainting one patch, widened to whole device pixels at any density: everything
  // drawn until web_viewEnd stays inside it.
  web_viewBegin__deps: ['$FormsViews', '$FormsFaults'],
  web_viewBegin: function(id, x, y, width, height) {
    FormsFaults.guard(function() {
      var view = FormsViews.list[id];
      var context = view.context;
      var r = view.ratio;
      var left = Math.floor(x * r), top = Math.floor(y * r);
      // A patch that a fault left open is closed first, so that its clip goes with it.
      if (view.open) context.restore();
      context.save();
      view.open = true;
      context.setTransform(1, 0, 0, 1, 0, 0);
      context.beginPath();
      context.rect(left, top, Math.ceil((x + width) * r) - left, Math.ceil((y + height) * r) - top);
      context.clip();
      context.setTransform(r, 0, 0, r, 0, 0);
    });
  },

  web_viewEnd__deps: ['$FormsViews', '$FormsFaults'],
  web_viewEnd: function(id) {
    FormsFaults.guard(function() {
      var view = FormsViews.list[id];
      if (!view.open) return;
      view.open = false;
      view.context.restore();
    });
  },

  // The persistent layer, then the screen-only one, over the patch.
  web_viewCompose__deps: ['$FormsViews', '$FormsFaults'],
  web_viewCompose: function(id, surfaceId, x, y, width, height) {
    FormsFaults.guard(function() {
      var view = FormsViews.list[id];
      var surface = FormsSurfaces.list[surfaceId];
      var r = surface.ratio;
      var sx = Math.floor(x * r), sy = Math.floor(y * r);
      var sw = Math.min(Math.ceil((x + width) * r), surface.canvases[0].width) - sx;
      var sh = Math.min(Math.ceil((y + height) * r), surface.canvases[0].height) - sy;
      if (sw <= 0 || sh <= 0) return;
      var context = view.context;
      FormsViews.drawing(context, function() {
        context.setTransform(1, 0, 0, 1, 0, 0);
        context.drawImage(surface.canvases[0], sx, sy, sw, sh, sx, sy, sw, sh);
        context.drawImage(surface.canvases[1], sx, sy, sw, sh, sx, sy, sw, sh);
      });
    });
  },

  // A label: its background unless transparent (-1), a single-line border, and its lines of
  // text aligned left (0), right (1) or centred (2), clipped to the label.
  web_viewLabel__deps: ['$FormsViews', '$FormsFaults'],
  web_viewLabel: function(id, x, y, width, height, background, border, text, font, color, alignment) {
    FormsFaults.guard(function() {
      var context = FormsViews.list[id].context;
      if (background === -2) {
        context.fillStyle = 'ButtonFace';
        context.fillRect(x, y, width, height);
      } else if (background >= 0) {
        context.fillStyle = FormsSurfaces.color(background);
        context.fillRect(x, y, width, height);
      }
      if (border) {
        context.strokeStyle = '#000';
        context.lineWidth = 1;
        context.strokeRect(x + 0.5, y + 0.5, width - 1, height - 1);
        x += 1; y += 1; width -= 2; height -= 2;
      }
      var lines = UTF8ToString(text).replace(/\r\n/g, '\n').split('\n');
      if (lines.length === 1 && lines[0] === '') return;
      FormsViews.drawing(context, function() {
        context.beginPath();
        context.rect(x, y, width, height);
        context.clip();
        context.font = UTF8ToString(font);
        context.fillStyle = FormsSurfaces.color(color);
        context.textAlign = ['left', 'right', 'center'][alignment] || 'left';
        context.textBaseline = 'alphabetic';
        var metrics = context.measureText(lines[0]);
        // Lines as far apart as the font asks, or closer where the font (another browser's
        // fallback for the desktop's) is taller than the label has room for: every line shows.
        var ascent = metrics.fontBoundingBoxAscent, line = ascent + metrics.fontBoundingBoxDescent;
        var step = lines.length > 1 ? Math.min(line, (height - line) / (lines.length - 1)) : line;
        var anchor = alignment === 1 ? x + width : alignment === 2 ? x + width / 2 : x;
        for (var i = 0; i < lines.length; ++i) context.fillText(lines[i], anchor, y + ascent + i * step);
      });
    });
  },

  // A picture stretched to its rectangle, or at its own size from the rectangle's corner.
  web_viewPicture__deps: ['$FormsViews', '$FormsFaults'],
  web_viewPicture: function(id, source, x, y, width, height, stretch) {
    FormsFaults.guard(function() {
      var view = FormsViews.list[id];
      var name = UTF8ToString(source);
      var picture = FormsViews.pictures[name];
      if (!picture) return;
      if (!stretch) {
        width = picture.naturalWidth;
        height = picture.naturalHeight;
      }
      var r = view.ratio;
      var left = Math.floor(x * r), top = Math.floor(y * r);
      var rendering = FormsViews.rendering(name, Math.round(width * r), Math.round(height * r));
      if (!rendering) return;
      var context = view.context;
      FormsViews.drawing(context, function() {
        context.setTransform(1, 0, 0, 1, 0, 0);
        context.drawImage(rendering, left, top);
      });
    });
  },

  web_viewLine__deps: ['$FormsViews', '$FormsFaults'],
  web_viewLine: function(id, x1, y1, x2, y2, width, color) {
    FormsFaults.guard(function() {
      var context = FormsViews.list[id].context;
      FormsViews.drawing(context, function() {
        context.translate(0.5, 0.5);
        context.strokeStyle = FormsSurfaces.color(color);
        context.lineWidth = width;
        context.lineCap = 'round';
        context.beginPath();
        context.moveTo(x1, y1);
        context.lineTo(x2, y2);
        context.stroke();
      });
    });
  }
});
