#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace zandrel {

enum class Direction { Up, Down, Left, Right };

// "UP", "down", ... without regard to case; any other text is no direction at all.
std::optional<Direction> ParseDirection(std::string_view text);

// The values a counted loop visits going from start towards end by step: every
// value that does not pass end. A step of 0, or one pointing away from end,
// visits only the start when it already lies at or before the end, like the
// counted loops the window movements were first written with.
std::vector<double> CountedLoop(double start, double end, double step);

// Where a window stands, in twips, and how big the screen is.
struct WindowFrame {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// The positions (Left or Top, in twips) a window passes through when it slides
// in or out, or the sizes (height or width) it passes through when it unrolls or
// rolls up. Empty when the direction does not apply to that movement.
std::vector<double> SlideInSteps(const WindowFrame& window, double screenWidth, double screenHeight,
                                 Direction direction);
std::vector<double> SlideOutSteps(const WindowFrame& window, double screenWidth,
                                  double screenHeight, Direction direction);
std::vector<double> GrowSteps(const WindowFrame& window, Direction direction);
std::vector<double> ShrinkSteps(const WindowFrame& window, Direction direction);

// Moves along the vertical axis for Up and Down, the horizontal one otherwise.
inline bool IsVertical(Direction direction) {
    return direction == Direction::Up || direction == Direction::Down;
}

}  // namespace zandrel
