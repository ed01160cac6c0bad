// Saving, opening and printing on the page, set up as the front end is installed.
#pragma once

namespace forms::web {

void installFiles();

} // namespace forms::web
