#include "flow/run_sequence.h"

#include "flow/print_at.h"
#include "flow/run_state.h"
#include "flow/title.h"
#include "map/show_map.h"
#include "platform/graphics.h"
#include "platform/timing.h"

void record_start_time() {
    start_seed = static_cast<int16_t>(calendar_time_s() & 0xFFFF);
}

namespace {

void show_intro_line() {
    setcolor(15);
    settextstyle(SMALL_FONT, HORIZ_DIR, 7);
    pen_x = 0;
    pen_y = 320;
    print_at(pen_x, pen_y, "The EARTH has 7 main land masses called continents.");
}

} // namespace

void run_sequence() {
    initgraph(graph_driver, graph_mode, "");
    show_title();
    clearviewport();
    show_map();
    show_intro_line();
    pause_ms(2000);
    clearviewport();
    closegraph();
}
