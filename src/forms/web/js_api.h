// The page's side of the web front end: the functions of the page scripts (src/forms/web/js)
// that the program calls. Identifiers are the program's own numbers for its windows,
// surfaces, controls, timers and dialogs; texts are UTF-8; colours are packed RGB. None of them
// throws into the program: an error in the page's code is reported on the page and the function
// returns 0 (the pixel ratio 1), leaving what it should have written out as it was.
#pragma once

extern "C" {

// queue.js: takes the oldest queued event into out[0..3] (kind, target, a, b); 0 if none.
int web_takeEvent(double* out);
// queue.js: suspends the program until the page queues an event.
void web_awaitEvent();

// surfaces.js: the two layers of a surface (layer 0 persistent, 1 screen-only).
void web_surfaceCreate(int id);
void web_surfaceDestroy(int id);
void web_surfaceResize(int id, double width, double height, double ratio, int background);
void web_surfaceClear(int id, int layer, int background);
void web_surfaceErase(int id, double x, double y, double width, double height);
void web_surfaceLine(int id, int layer, double x1, double y1, double x2, double y2, int width, int color);
void web_surfaceCircle(int id, int layer, double x, double y, double radius, int width, int outline, int filled,
                       int fill);
void web_surfaceDisc(int id, int layer, double x, double y, double radius, int width, int outline, int filled,
                     int fill);
double web_surfaceText(int id, int layer, double x, double y, const char* text, const char* font, int color);
double web_fontHeight(const char* font);

// views.js: the visible canvases, repainted patch by patch. A label's background is a colour,
// -1 for none or -2 for the platform's button face.
void web_viewResize(int id, double width, double height, double ratio);
void web_viewBegin(int id, double x, double y, double width, double height);
void web_viewEnd(int id);
void web_viewCompose(int id, int surface, double x, double y, double width, double height);
void web_viewLabel(int id, double x, double y, double width, double height, int background, int border,
                   const char* text, const char* font, int color, int alignment);
void web_viewPicture(int id, const char* source, double x, double y, double width, double height, int stretch);
void web_viewLine(int id, double x1, double y1, double x2, double y2, int width, int color);

// windows.js: the page's own window and the in-page windows over it.
void web_windowCreate(int id, int onPage);
void web_windowDestroy(int id);
void web_windowCaption(int id, const char* caption);
void web_windowIcon(int id, const char* url);
void web_windowSizable(int id, int sizable);
// Writes left, top, width and height of the window's frame on the page into out[0..3].
void web_windowFrame(int id, double* out);
void web_windowMove(int id, double left, double top);
void web_windowClientResize(int id, double width, double height);
// A shown in-page window that asks for it is closed by Escape (a close request to the program).
void web_windowShow(int id, int shown, int escapeCloses);
void web_windowTip(int id, const char* tip);
// Makes in-page window `id` the companion of the page's window: docked on the right of the page
// (or at its foot) where the page holds the page's window at its smallest size and this one's
// client area at `width` × `height`, else a sheet over the whole page, one at a time, with a
// control that reads `swapCaption` and swaps the two. The page's window then takes the rest.
void web_windowCompanion(int id, double width, double height, const char* swapCaption);
// Writes the client area's width and height the page gives a companion into out[0..1].
void web_companionRoom(int id, double* out);
// Brings the window to the front (a sheet over the page, or the page's window back from under
// it) with the keyboard focus in it; whether the focus is in it.
void web_windowActivate(int id);
int web_windowActive(int id);
// Writes the width and height the page gives its own window's client area into out[0..1]: never
// less than the smallest size given, which the page draws scaled down where it has less room.
void web_pageRoom(double* out, double smallestWidth, double smallestHeight);

// menus.js: the menu bar; item `index` under `parent` (-1 for the bar itself), "-" a separator.
void web_menuClear(int windowId);
// `shortcut`: the item's key from anywhere in its window ("Ctrl+J"), or ""; `second`: another
// key that chooses it ("F6"), not shown, or "". The page's window's keys work from every window.
void web_menuAdd(int windowId, int index, int parent, const char* caption, const char* shortcut,
                 const char* second);
// Whether item `index` carries a check mark: −1 it cannot, 0 it does not, 1 it does.
void web_menuCheck(int windowId, int index, int checked);

// controls.js: the controls' elements, their places, focus and tab order.
void web_controlPlace(int id, double x, double y, double width, double height, int visible, const char* tip);
// access.js: what assistive technology reads of a control's element: its role ("slider",
// "button", "img", "paragraph" for text read in place, or "" for none), name and value, and a
// toggle button's state (1 pressed, 0 not, -1 not a toggle button). A control that shows a new
// value, or shows again, is announced.
void web_controlAccess(int id, const char* role, const char* name, const char* value, int pressed);
void web_controlDestroy(int id);
void web_tabOrder(int windowId, const int* ids, int count);
void web_focus(int id);
int web_hasFocus(int id);

// scrollbars.js and controls.js: sliders and picture boxes.
void web_scrollBarCreate(int windowId, int id);
void web_scrollBarSync(int id, int min, int max, int value, int smallChange, int largeChange);
void web_pictureBoxCreate(int windowId, int id);
// controls.js: the element that stands in for a lightweight control, a button if it is a tab stop.
void web_standInCreate(int windowId, int id, int tabStop);

// timers.js
void web_timerStart(int id, int milliseconds);
void web_timerStop(int id);

// dialogs.js: a modal box; style 0 OK, 3 Yes, No and Cancel, 4 Yes and No; the buttons' captions.
void web_dialogShow(int id, const char* title, const char* text, int style, const char* ok, const char* yes,
                    const char* no, const char* cancel);

// page.js
double web_pixelRatio();
double web_screenWidth();
double web_screenHeight();
// 1 while the page is hidden (a tab behind another, a minimised browser).
int web_pageHidden();
void web_decimalSeparator(char* out, int size);
// The browser's preferred languages, a comma between each, in at most size bytes.
void web_preferredLanguages(char* out, int size);
int web_openDocument(const char* name);
void web_end();
}
