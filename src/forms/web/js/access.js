// What assistive technology (a screen reader, a screen magnifier) learns of the program: each
// control's element carries the role, the name and the value the program gives it, in the
// student's words. A slider reads its value with its unit, a button its state or position, a
// picture (a display, a dial) what it shows; text shown on the canvas, such as
// the answers, stands in its element as text. What the program comes to show is announced in the
// page's polite live region (#announcements) as it happens.
mergeInto(LibraryManager.library, {
  $FormsAccess: {
    // The latest announcements the live region keeps.
    kept: 4,
    // What one event of the program makes it announce goes into the region as one paragraph,
    // a line of its own for each: a screen reader told of several paragraphs added at once
    // reads only one of them (Orca drops a change of the region that a newer one follows).
    // A control is told of as it stands once the event is done, with the name and the value
    // the event left it, however many of its properties changed on the way.
    changed: [],
    // What the program's controls say themselves, after them.
    said: [],
    say: function(text) {
      if (!FormsAccess.changed.length && !FormsAccess.said.length) setTimeout(FormsAccess.flush, 0);
      FormsAccess.said.push(text);
    },
    // Announces a control of the shown window that shows a new value, or shows again: a
    // reading, a pointer, a switch's position, a text as it appears. A
    // slider's new value is read from the slider itself, which has the focus as it changes.
    tell: function(element, role, name, value) {
      if (!FormsAccess.changed.length && !FormsAccess.said.length) setTimeout(FormsAccess.flush, 0);
      if (FormsAccess.changed.indexOf(element) < 0) {
        element.before_ = element.told_;
        FormsAccess.changed.push(element);
      }
      element.told_ = {role: role, name: name, value: value, hidden: element.hidden};
    },
    flush: function() {
      var lines = [];
      FormsAccess.changed.forEach(function(element) {
        var before = element.before_, now = element.told_;
        if (!before || !now.role || now.role === 'slider' || !now.value || !element.getClientRects().length) return;
        if (now.value !== before.value || before.hidden) lines.push(FormsAccess.text(now.name, now.value));
      });
      lines = lines.concat(FormsAccess.said);
      FormsAccess.changed = [];
      FormsAccess.said = [];
      if (!lines.length) return;
      var region = document.getElementById('announcements');
      var paragraph = document.createElement('p');
      lines.forEach(function(text, i) {
        if (i > 0) paragraph.appendChild(document.createTextNode('. '));
        var line = document.createElement('span');
        line.textContent = text;
        paragraph.appendChild(line);
      });
      region.appendChild(paragraph);
      while (region.childElementCount > FormsAccess.kept) region.firstElementChild.remove();
    },
    // A control's name and value as read; a text named by its own words is read once.
    text: function(name, value) {
      return name && name !== value ? name + ': ' + value : value;
    },
    // The element's attributes, set afresh (a control without a role keeps none of them), and a
    // paragraph's text: its name and value.
    describe: function(element, role, name, value, pressed) {
      var text = role === 'paragraph';
      var attributes = {
        // A button's own element needs no role to be one.
        'role': role && role !== element.localName ? role : null,
        'aria-label': role && !text && name ? name : null,
        'aria-valuetext': role === 'slider' ? value : null,
        'aria-description': role && !text && role !== 'slider' && value ? value : null,
        'aria-pressed': role && pressed >= 0 ? String(!!pressed) : null
      };
      Object.keys(attributes).forEach(function(attribute) {
        if (attributes[attribute] === null) element.removeAttribute(attribute);
        else element.setAttribute(attribute, attributes[attribute]);
      });
      if (text) element.textContent = FormsAccess.text(name, value);
    }
  },

  web_controlAccess__deps: ['$FormsAccess', '$FormsControls', '$FormsFaults'],
  web_controlAccess: function(id, role, name, value, pressed) {
    FormsFaults.guard(function() {
      var element = FormsControls.elements[id];
      role = UTF8ToString(role);
      name = UTF8ToString(name);
      value = UTF8ToString(value);
      FormsAccess.describe(element, role, name, value, pressed);
      FormsAccess.tell(element, role, name, value);
    });
  }
});
