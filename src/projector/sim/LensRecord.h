#pragma once

#include <string>

namespace projector::sim {

// A lens's own catalogue figures, as the lens entry gives them: the throw-distance fits in metres and
// inches (per millimetre for an "mm" lens), the drawing dimensions with their inch texts and label
// positions, the image circle in percent, the flags, the extension list and the screen-size limits.
// The catalogue reader fills one per lens entry; the projector adds its own variant code and
// coefficients when it hands the record to the lens. Every figure starts as an entry without it reads.
struct LensRecord {
    int lens_id = 0;
    std::string model;
    double wide_slope = 0;
    double wide_intercept = 0;
    double tale_slope = 0;
    double tale_intercept = 0;
    double wide_slope_inch = 0;
    double wide_intercept_inch = 0;
    double tale_slope_inch = 0;
    double tale_intercept_inch = 0;
    double pi01 = 0;
    std::string pi01_inch;
    double pi01_inch_number = 0;
    int pi01_pos_x = 0;
    int pi01_pos_y = 0;
    double pi02 = 0;
    std::string pi02_inch;
    int pi02_pos_x = 0;
    int pi02_pos_y = 0;
    double pi03 = 0;
    std::string pi03_inch;
    int pi03_pos_x = 0;
    int pi03_pos_y = 0;
    std::string pi04;
    std::string pi04_inch;
    double pi05 = 0;
    double pi06 = 0;
    std::string pi06_inch;
    int pi06_pos_x = 0;
    int pi06_pos_y = 0;
    double image_circle_vertical_max = 0;    // percent of the image height, up
    double image_circle_vertical_min = 0;    // down, used by its absolute value
    double image_circle_horizontal_max = 0;  // percent of the image width, right
    double image_circle_horizontal_min = 0;  // left, with its sign
    bool is_short_focus_fixation = false;
    bool enable_lens_shift = false;
    std::string input_unit;
    std::string lens_adaptor;
    bool is_image_tetragon = false;
    std::string extension;
    std::string min_screen_size;
    std::string max_screen_size;
};

}  // namespace projector::sim
