// The page's event queue. The page only queues what happens (presses, slider actions, timer
// ticks, menu choices, dialog answers); the program takes the events and runs their handlers
// on its own stack, so that handlers nest as they do on the desktop. No page callback ever
// runs a handler itself.
mergeInto(LibraryManager.library, {
  $FormsQueue: {
    events: [],
    wake: null,
    ended: false,
    // The text the event last taken carries (an edit's), for the program to ask for.
    text: '',
    // Queues an event and wakes the program if it waits; the pointer's hover position only
    // keeps its latest place. An edit carries its text: what was typed when it happened, not
    // what the element holds by the time the program takes it.
    push: function(kind, target, a, b, text) {
      if (FormsQueue.ended) return;
      var events = FormsQueue.events;
      var last = events[events.length - 1];
      if (kind === FormsProtocol.eventKinds.hover && last && last[0] === kind && last[1] === target) {
        last[2] = a;
        last[3] = b;
      } else {
        events.push([kind, target, a || 0, b || 0, text || '']);
      }
      FormsQueue.nudge();
    },
    // Wakes the program if it waits, with no event: it shows what it has drawn since it last did.
    nudge: function() {
      if (!FormsQueue.wake) return;
      var wake = FormsQueue.wake;
      FormsQueue.wake = null;
      wake();
    },
    has: function(kind, target) {
      return FormsQueue.events.some(function(e) { return e[0] === kind && e[1] === target; });
    },
    // Forgets the queued events of one kind for one target.
    drop: function(kind, target) {
      FormsQueue.events = FormsQueue.events.filter(function(e) { return e[0] !== kind || e[1] !== target; });
    },
    // Resolves once an event is queued.
    arrival: function() {
      if (FormsQueue.events.length) return Promise.resolve();
      return new Promise(function(resolve) { FormsQueue.wake = resolve; });
    }
  },

  web_takeEvent__deps: ['$FormsQueue', '$FormsFaults'],
  web_takeEvent: function(out) {
    return FormsFaults.guard(function() {
      var event = FormsQueue.events.shift();
      if (!event) return 0;
      for (var i = 0; i < 4; ++i) HEAPF64[(out >> 3) + i] = event[i];
      FormsQueue.text = event[4];
      return 1;
    }, 0);
  },

  web_eventTextLength__deps: ['$FormsQueue'],
  web_eventTextLength: function() {
    return lengthBytesUTF8(FormsQueue.text);
  },

  web_eventText__deps: ['$FormsQueue'],
  web_eventText: function(out, size) {
    stringToUTF8(FormsQueue.text, out, size);
  },

  web_awaitEvent__deps: ['$FormsQueue'],
  web_awaitEvent: function() {
    return Asyncify.handleAsync(function() { return FormsQueue.arrival(); });
  }
});
