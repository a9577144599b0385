// The page's entry point (the web build's `wizzle`): the game handed to the browser's front end,
// which runs it from the page's animation frames, or runs the play scripts the page names.
#include "app/game_host.h"
#include "platform/backend/web/web_front_end.h"

int main() {
    static wz::game::GameHost host;  // the page outlives main, which returns at once
    wz::run_web_page(host);
    return 0;
}
