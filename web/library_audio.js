// SDL's sound in the browser starts its audio context through this, in place of emscripten's,
// which waits for a touch's start: a browser lets sound start only from a user's gesture, and a
// touch counts as one when it ends. Heard on every tap, not once: a phone may suspend the
// context (a call, another app's sound) and the next tap brings it back.
mergeInto(LibraryManager.library, {
  $autoResumeAudioContext: function (ctx) {
    ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (type) {
      window.addEventListener(type, function () {
        if (ctx.state === 'suspended' && document.visibilityState === 'visible') ctx.resume();
      }, true);
    });
  },
});
