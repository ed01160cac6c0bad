// What assistive technology (a screen reader, a screen magnifier) learns of the bench: each
// control's element carries the role, the name and the value the program gives it, in the
// student's words. A slider reads its value with its unit, a button its state or position, a
// picture (the ammeter's display, the compass) what it shows; text shown on the canvas, such as
// the answers, stands in its element as text.
mergeInto(LibraryManager.library, {
  $BenchAccess: {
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
      if (text) element.textContent = name ? name + ': ' + value : value;
    }
  },

  web_controlAccess__deps: ['$BenchAccess', '$BenchControls', '$BenchFaults'],
  web_controlAccess: function(id, role, name, value, pressed) {
    BenchFaults.guard(function() {
      BenchAccess.describe(BenchControls.elements[id], UTF8ToString(role), UTF8ToString(name), UTF8ToString(value),
                           pressed);
    });
  }
});
