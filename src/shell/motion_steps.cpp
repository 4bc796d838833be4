/*
 * Turns a movement's direction into the list of positions or sizes a window takes on the way.
 * ParseDirection reads the direction from text, the four step functions pick start, end and stride
 * for it, and CountedLoop does the counting for them. Nothing here moves a window or keeps state
 * between calls.
 */
#include "shell/motion_steps.h"

#include <cctype>
#include <string>

namespace zandrel {

std::optional<Direction> ParseDirection(std::string_view text) {
    std::string upper;
    for (char c : text) {
        // toupper is undefined for negative values other than EOF, so the char is made unsigned
        // first.
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (upper == "UP")
        return Direction::Up;
    if (upper == "DOWN")
        return Direction::Down;
    if (upper == "LEFT")
        return Direction::Left;
    if (upper == "RIGHT")
        return Direction::Right;
    return std::nullopt;
}

std::vector<double> CountedLoop(double start, double end, double step) {
    std::vector<double> values;
    const bool up = step >= 0;
    // A counted loop whose step never reaches the end would run forever; the
    // movements always stop, so such a loop visits its start at most once.
    const bool stalled = step == 0;
    // The end is in the list just when a step lands on it. From 12000 to 3500 by -240 the last
    // value is 3600, because 3360 would pass the end.
    for (double v = start; up ? v <= end : v >= end; v += step) {
        values.push_back(v);
        if (stalled) {
            break;
        }
    }
    return values;
}

std::vector<double> SlideInSteps(const WindowFrame& window, double screenWidth, double screenHeight,
                                 Direction direction) {
    switch (direction) {
        case Direction::Up:
            return CountedLoop(screenHeight, window.top, -screenHeight / 50);
        case Direction::Down:
            return CountedLoop(-window.height, window.top, screenHeight / 50);
        case Direction::Left:
            return CountedLoop(screenWidth, window.left, -screenWidth / 50);
        case Direction::Right:
            return CountedLoop(-window.width, window.left, screenWidth / 50);
    }
    return {};
}

std::vector<double> SlideOutSteps(const WindowFrame& window, double screenWidth,
                                  double screenHeight, Direction direction) {
    switch (direction) {
        case Direction::Up:
            return CountedLoop(window.top, -window.height, -screenHeight / 25);
        case Direction::Down:
            // Runs 300 twips past the bottom edge of the screen, where the other directions stop
            // with the window just outside it.
            return CountedLoop(window.top, screenHeight + 300, screenHeight / 25);
        case Direction::Left:
            return CountedLoop(window.left, -window.width, -screenWidth / 25);
        case Direction::Right:
            return CountedLoop(window.left, screenWidth, screenWidth / 25);
    }
    return {};
}

std::vector<double> GrowSteps(const WindowFrame& window, Direction direction) {
    if (direction == Direction::Down) {
        // A height of 5000 gives steps of 100 and 51 values, from 0 to 5000; a height of 0 gives a
        // step of 0 and the single value 0.
        return CountedLoop(0, window.height, window.height / 50);
    }
    if (direction == Direction::Right) {
        return CountedLoop(0, window.width, window.width / 1000);
    }
    return {};
}

std::vector<double> ShrinkSteps(const WindowFrame& window, Direction direction) {
    if (direction == Direction::Up) {
        return CountedLoop(window.height, 0, -window.height / 20);
    }
    if (direction == Direction::Left) {
        return CountedLoop(window.width, 0, -window.width / 50);
    }
    return {};
}

}  // namespace zandrel
